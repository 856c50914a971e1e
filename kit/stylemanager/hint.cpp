#include "kit/stylemanager/hint.h"
#include <algorithm>
#include "kit/drawutils/highcontrast.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

namespace {

// A hint window is translucent when its component asks for it, except under high contrast.
bool Translucent(const TzkHint* Hint) {
    return Hint && Hint->AlphaBlend() && KitEffectsShown();
}

// Every occurrence of Separator in Text becomes a line feed and carriage return.
std::wstring ReplaceSeparator(const std::wstring& Text, const std::wstring& Separator) {
    // An empty separator would be found at every position without moving forward, so the loop
    // below would not end.
    if (Separator.empty())
        return Text;
    std::wstring result;
    std::size_t from = 0;
    for (std::size_t at = Text.find(Separator); at != std::wstring::npos; at = Text.find(Separator, from)) {
        result.append(Text, from, at - from);
        result += L"\n\r";
        // Continues behind the separator: for "a@@b" and "@@" the match is at 1, "a" is copied,
        // from becomes 3, and the tail "b" is added after the loop.
        from = at + Separator.size();
    }
    result.append(Text, from, std::wstring::npos);
    return result;
}

// The extent of Text in the font selected into DC: the widest of its lines and all their heights.
TSize TextSize(HDC DC, const std::wstring& Text) {
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only fills in the rectangle and draws nothing. Without DT_WORDBREAK the lines
    // end just at the breaks in the text, and DT_NOPREFIX counts an ampersand as a character, as
    // Paint draws it.
    DrawTextW(DC, Text.c_str(), static_cast<int>(Text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
    return {r.right - r.left, r.bottom - r.top};
}

TSize MeasureWith(TFont* Font, const std::wstring& Text) {
    TMemoryDC dc;
    TSelectGuard select(dc, Font->Handle());
    return TextSize(dc, Text);
}

// The two vertices are opposite corners of R. Their colour channels are 16 bits wide, so each
// 8-bit value moves to the high byte: 0x80 becomes 0x8000.
void FillVerticalGradient(HDC DC, const TRect& R, TColor From, TColor To) {
    COLORREF a = static_cast<COLORREF>(ColorToRGB(From)), b = static_cast<COLORREF>(ColorToRGB(To));
    TRIVERTEX v[2] = {{R.Left, R.Top, static_cast<COLOR16>(GetRValue(a) << 8),
                       static_cast<COLOR16>(GetGValue(a) << 8), static_cast<COLOR16>(GetBValue(a) << 8), 0},
                      {R.Right, R.Bottom, static_cast<COLOR16>(GetRValue(b) << 8),
                       static_cast<COLOR16>(GetGValue(b) << 8), static_cast<COLOR16>(GetBValue(b) << 8), 0}};
    GRADIENT_RECT g{0, 1};
    GradientFill(DC, v, 2, &g, 1, GRADIENT_FILL_RECT_V);
}

TCustomForm* ActiveForm() {
    return Screen ? Screen->ActiveForm() : nullptr;
}

// The hint of the application's main form that serves the application's control hints.
TzkHint* ApplicationHintComponent() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main)
        return nullptr;
    // The first active component in the form's component order wins if there are several.
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto h = dynamic_cast<TzkHint*>(main->Components(i)); h && h->ActiveForApplication())
            return h;
    return nullptr;
}

// How many live hint components are active for the application: when the last one goes, the
// application's hint window class goes back to the plain one.
int g_ApplicationHintComponents = 0;

// Writes the style only when the bit really changes. Clearing it also drops the window's alpha, so
// ShowAt sets the alpha again after turning it on.
void SetLayered(HWND Wnd, bool On) {
    LONG_PTR ex = GetWindowLongPtrW(Wnd, GWL_EXSTYLE);
    LONG_PTR wanted = On ? (ex | WS_EX_LAYERED) : (ex & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    if (wanted != ex)
        SetWindowLongPtrW(Wnd, GWL_EXSTYLE, wanted);
}

} // namespace

// ---------------------------------------------------------------- TzkHintWindow

TzkHintWindow::TzkHintWindow(TComponent* AOwner)
    : THintWindow(AOwner), FHint(dynamic_cast<TzkHint*>(AOwner)) {}

// The fade timer is stopped here, while the window handle can still exist, so that no tick reaches
// a half-destroyed object.
TzkHintWindow::~TzkHintWindow() {
    Destroying();
    StopFade();
}

void TzkHintWindow::CreateParams(TCreateParams& Params) {
    THintWindow::CreateParams(Params);
    // Paint draws the frame itself inside the client area, so the window gets no border of its
    // own.
    Params.Style &= ~static_cast<DWORD>(WS_BORDER);
}

void TzkHintWindow::Notification(TComponent* AComponent, TOperation Operation) {
    THintWindow::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FImages)
        FImages = nullptr;
    // Drops a borrowed application hint when it is freed, and the next ActivateHint searches
    // again. A hint that owns this window is left in place.
    if (AComponent == FHint && FHint != Owner())
        FHint = nullptr;
}

void TzkHintWindow::SetImages(TCustomImageList* Value) {
    ReplaceReference(FImages, Value);
}

// Gives AFont the screen's hint font, scaled to the monitor of the active form. Assign resets the
// height and style first, so repeated calls on one font do not add up. A height of -12 at 96 dpi
// becomes -18 on a 144 dpi monitor.
void TzkHintWindow::PrepareFont(TFont* AFont, bool Bold) const {
    if (!Screen)
        return;
    AFont->Assign(Screen->HintFont());
    if (TCustomForm* form = ActiveForm(); form && form->HandleAllocated()) {
        int dpi = Screen->MonitorFromWindow(form->Handle()).PixelsPerInch;
        if (dpi != Screen->PixelsPerInch())
            AFont->SetHeight(MulDiv(AFont->Height(), dpi, Screen->PixelsPerInch()));
    }
    if (Bold)
        AFont->SetStyle(AFont->Style() + TFontStyles{fsBold});
}

// Measures with the same PrepareFont that Paint uses, so the sizes match what is drawn. The text
// is measured before the font turns bold for the title.
TzkHintWindow::TMeasures TzkHintWindow::Measure(bool Extended) {
    TMeasures m;
    TFont font;
    PrepareFont(&font, false);
    m.Text = MeasureWith(&font, Caption());
    if (!Extended)
        return m;
    if (!FTitle.empty()) {
        PrepareFont(&font, true);
        m.Title = MeasureWith(&font, FTitle);
    }
    // An index outside the list counts as no image, and the layout then leaves no room for one.
    m.HasImage = FImages && FImageIndex >= 0 && FImageIndex < FImages->Count();
    if (m.HasImage)
        m.Image = {FImages->Width(), FImages->Height()};
    return m;
}

TSize TzkHintWindow::PlainSize() {
    TMeasures m = Measure(false);
    // The margins must agree with Paint, which starts the text 2 pixels in, and with the wrapping
    // in ShowAt, which takes the same 6 and 4 into account.
    return {m.Text.cx + 6, m.Text.cy + 4};
}

// The title stands above the text and the image to the left of it. With a text of 100x16, a title
// of 60x16 and no image, the result is 110x46. A 32x32 image makes it 148x57: 100 + 42 + 6 wide,
// and 32 + 16 + 5 + 4 high.
TSize TzkHintWindow::ExtendedSize() {
    TMeasures m = Measure(true);
    int w = m.Text.cx, h = m.Text.cy;
    if (!FTitle.empty()) {
        h += m.Title.cy + 10;
        w = std::max(w, static_cast<int>(m.Title.cx));
    }
    if (m.HasImage) {
        w += m.Image.cx + 10;
        h = std::max(h, static_cast<int>(m.Image.cy + m.Title.cy + 5));
    } else {
        w += 4;
    }
    return {w + 6, h + 4};
}

void TzkHintWindow::SetContent(const std::wstring& AHint, bool AExtended, const std::wstring& ATitle,
                               int AImageIndex, TCustomImageList* AImageList) {
    // A layered window from an earlier showing is made plain again before it is measured and moved.
    bool alphaBlend = Translucent(FHint);
    StopFade();
    if ((FPrevAlphaBlend || alphaBlend) && HandleAllocated())
        SetLayered(Handle(), false);
    FPrevAlphaBlend = alphaBlend;
    FExtended = AExtended;
    FTitle = AExtended ? ATitle : std::wstring();
    FImageIndex = AExtended ? AImageIndex : 0;
    SetImages(AExtended ? AImageList : nullptr);
    SetCaption(ReplaceSeparator(AHint, FHint ? FHint->LineSeparator() : std::wstring(L"@@")));
}

void TzkHintWindow::ShowAt(TRect R) {
    // The work area of the monitor the hint goes to.
    TRect work;
    MONITORINFO info{sizeof(info)};
    if (GetMonitorInfoW(MonitorFromRect(R.AsRECT(), MONITOR_DEFAULTTONEAREST), &info))
        work = TRect(info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom);
    if (work.IsEmpty())
        work = TRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const int w = std::min(R.Width(), work.Width());
    if (w < R.Width() && !FExtended) {
        // Too wide for the monitor: a plain hint wraps its text at the narrower width.
        TFont font;
        PrepareFont(&font, false);
        TMemoryDC dc;
        TSelectGuard select(dc, font.Handle());
        RECT t{0, 0, w - 6, 0};
        DrawTextW(dc, Caption().c_str(), static_cast<int>(Caption().size()), &t,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        R.Bottom = R.Top + t.bottom + 4;
    }
    const int h = std::min(R.Height(), work.Height());
    // Past the right or bottom edge it first moves to the other side of its anchor, as under the
    // cursor; then it is kept inside on all four sides.
    if (work.Right < R.Right)
        R.Offset(-(R.Width() + 2), 0);
    if (work.Bottom < R.Bottom)
        R.Offset(0, -(R.Height() + 2));
    R.Left = std::clamp(R.Left, work.Left, work.Right - w);
    R.Top = std::clamp(R.Top, work.Top, work.Bottom - h);
    R.Right = R.Left + w;
    R.Bottom = R.Top + h;

    HandleNeeded();
    HWND wnd = Handle();
    SetBounds(R.Left, R.Top, w, h);
    bool alphaBlend = Translucent(FHint);
    bool fade = alphaBlend && FHint->AlphaBlendAnimation();
    FCurrentAlpha = alphaBlend ? (fade ? 0 : FHint->AlphaBlendValue()) : 255;
    if (alphaBlend) {
        SetLayered(wnd, true);
        SetLayeredWindowAttributes(wnd, 0, static_cast<BYTE>(FCurrentAlpha), LWA_ALPHA);
    }
    SetWindowPos(wnd, HWND_TOPMOST, R.Left, R.Top, w, h, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetVisible(true);
    Repaint();
    if (fade) {
        FAlphaStep = std::max(FHint->AlphaBlendValue() / 7, 1);
        FFading = SetTimer(wnd, FadeTimerId, FadeInterval, nullptr) != 0;
    }
}

void TzkHintWindow::FadeTick() {
    if (!FHint || !HandleAllocated()) {
        StopFade();
        return;
    }
    // Read again on each tick, so a value changed during the fade becomes the new limit.
    int target = FHint->AlphaBlendValue();
    FCurrentAlpha = std::min(FCurrentAlpha + FAlphaStep, target);
    Repaint();
    SetLayeredWindowAttributes(Handle(), 0, static_cast<BYTE>(FCurrentAlpha), LWA_ALPHA);
    if (FCurrentAlpha >= target || !IsWindowVisible(Handle()))
        StopFade();
}

// Can be called at any time, also when no fade is running.
void TzkHintWindow::StopFade() {
    if (FFading && HandleAllocated())
        KillTimer(Handle(), FadeTimerId);
    FFading = false;
}

// Chooses between three cases: no component, one borrowed from the main form, and the window's
// own. Only the window's own component can supply a title and images.
void TzkHintWindow::ActivateHint(const TRect& Rect, const std::wstring& AHint) {
    FExtended = false;
    // Reached by a window whose owner is not a hint component, as when the application creates it
    // from its hint window class. FAppHint records that the component found is borrowed.
    if (!FHint) {
        ReplaceReference(FHint, ApplicationHintComponent());
        FAppHint = FHint != nullptr;
    }
    TPoint anchor{Rect.Left, Rect.Top};
    bool extended = false;
    if (!FHint) {
        // No component to follow (none active for the application on the main form, or it was
        // freed): the hint still shows, plain, where the caller placed it.
        SetContent(AHint, false, {}, 0, nullptr);
    } else if (FAppHint) {
        POINT cursor{};
        GetCursorPos(&cursor);
        // An application hint keeps the caller's horizontal position, but its top follows the
        // cursor's present position and height.
        anchor.Y = cursor.y + CursorHeightMargin();
        SetContent(AHint, false, {}, 0, nullptr);
    } else {
        extended = !FHint->HintTitle().empty() || FHint->HintImages();
        SetContent(AHint, extended, FHint->HintTitle(), FHint->HintImageIndex(), FHint->HintImages());
    }
    // Must come after SetContent, since both size methods measure the stored caption and title.
    TSize size = extended ? ExtendedSize() : PlainSize();
    ShowAt(TRect(anchor.X, anchor.Y, anchor.X + size.cx, anchor.Y + size.cy));
}

void TzkHintWindow::ActivateHintEx(const TRect& Rect, const std::wstring& AHintTitle,
                                   const std::wstring& AHint, int AImageIndex, TCustomImageList* AImageList) {
    // The extended layout is used even with an empty title and no images, unlike in ActivateHint.
    SetContent(AHint, true, AHintTitle, AImageIndex, AImageList);
    TSize size = ExtendedSize();
    ShowAt(TRect(Rect.Left, Rect.Top, Rect.Left + size.cx, Rect.Top + size.cy));
}

void TzkHintWindow::ActivateHintFromRect(const TRect& ARect, const std::wstring& AHint, bool ATop) {
    SetContent(AHint, false, {}, 0, nullptr);
    TSize size = PlainSize();
    // Centres the hint on the rectangle: for one from 100 to 200 and a hint 60 wide, x is 100 + 50
    // - 30 = 120. ShowAt may still move it to keep it on the monitor.
    int x = ARect.Left + ARect.Width() / 2 - size.cx / 2;
    int y = ATop ? ARect.Top - size.cy : ARect.Bottom;
    ShowAt(TRect(x, y, x + size.cx, y + size.cy));
}

void TzkHintWindow::Paint() {
    TRect r = ClientRect();
    if (r.IsEmpty())
        return;
    // Everything is drawn into a bitmap and copied in one step at the end, so the repaints of a
    // fade do not flicker.
    TBitmap buffer(r.Width(), r.Height());
    TCanvas* c = buffer.Canvas();
    // The classic look: the window's own info colour, framed below.
    c->Brush()->SetColor(Color());
    c->FillRect(r);
    TCustomStyleServices* ss = StyleServices(ActiveForm());
    bool themed = ss && ss->Enabled();
    TColor textColor = Screen ? Screen->HintFont()->Color() : clInfoText;
    HDC dc = c->Handle();
    TRect grown = r;
    grown.Inflate(4, 4);
    if (themed && ss->IsSystemStyle() && !IsWindowsXP()) {
        // The system tooltip without its own edge: drawn larger and cut to the window.
        ss->DrawElement(dc, ss->GetElementDetails(tttStandardNormal), grown, &r);
    } else if (themed) {
        TThemedElementDetails hint = ss->GetElementDetails(thHintNormal);
        TColor from = clNone, to = clNone, text = clNone;
        // A style that does not define a gradient colour falls back to the system's hint
        // background, for each end separately.
        if (!ss->GetElementColor(hint, ecGradientColor1, from) || from == clNone)
            from = clInfoBk;
        if (!ss->GetElementColor(hint, ecGradientColor2, to) || to == clNone)
            to = clInfoBk;
        if (ss->GetElementColor(hint, ecTextColor, text) && text != clNone)
            textColor = text;
        FillVerticalGradient(dc, grown, ss->GetSystemColor(from), ss->GetSystemColor(to));
    }
    // Resolved last, so it covers both the style's text colour and the one from the screen's hint
    // font.
    if (themed)
        textColor = ss->GetSystemColor(textColor);

    // The canvas applies its font's colour and its brush's mode whenever it selects a new font.
    c->Brush()->SetStyle(bsClear);
    // Refreshes dc as well, because the drawing calls below use it directly. It has to be called
    // again after drawing through the canvas, as is done after the image.
    auto useFont = [&](bool Bold) {
        PrepareFont(c->Font(), Bold);
        c->Font()->SetColor(textColor);
        dc = c->Handle();
        SetBkMode(dc, TRANSPARENT);
    };
    useFont(false);
    UINT reading = UseRightToLeftReading() ? DT_RTLREADING : 0;
    const std::wstring& text = Caption();
    // The text area here is 2 pixels narrower than the window, while ShowAt wrapped at 6 less, so
    // the text needs no more lines than were measured.
    if (!FExtended) {
        TRect t = r;
        t.Left += 2;
        t.Top += 2;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), t.AsRECT(),
                  DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | reading);
    } else {
        TMeasures m = Measure(true);
        int top = r.Top;
        if (!FTitle.empty()) {
            useFont(true);
            TRect t(r.Left + 5, r.Top + 3, r.Left + 5 + m.Title.cx, r.Top + 3 + m.Title.cy);
            DrawTextW(dc, FTitle.c_str(), static_cast<int>(FTitle.size()), t.AsRECT(),
                      DT_LEFT | DT_NOPREFIX | DT_NOCLIP | reading);
            // What follows is centred in the space below the title. For a text and title 16 high
            // in a window 46 high, top is 23 and the text starts at 23 + 11 - 8 - 2 = 24.
            top = r.Top + m.Title.cy + 7;
            useFont(false);
        }
        int textX = r.Left + 5;
        if (m.HasImage) {
            FImages->Draw(c, r.Left + 5, top + (r.Bottom - top) / 2 - m.Image.cy / 2, FImageIndex);
            // The image starts 5 pixels in, so this leaves a gap of 5 between it and the text.
            textX = r.Left + m.Image.cx + 10;
            useFont(false);
        }
        int textY = top + (r.Bottom - top) / 2 - m.Text.cy / 2 - (FTitle.empty() ? 0 : 2);
        TRect t(textX, textY, textX + m.Text.cx, textY + m.Text.cy);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), t.AsRECT(),
                  DT_LEFT | DT_NOPREFIX | DT_NOCLIP | reading);
    }

    // The frame comes last so that it lies over the background and the content.
    if (themed)
        ss->DrawEdge(dc, ss->GetElementDetails(twWindowRoot), r, BDR_RAISEDOUTER, BF_RECT);
    else
        ::DrawEdge(dc, r.AsRECT(), BDR_RAISEDOUTER, BF_RECT);
    BitBlt(Canvas()->Handle(), 0, 0, r.Width(), r.Height(), dc, 0, 0, SRCCOPY);
}

void TzkHintWindow::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_NCPAINT:
    case WM_ERASEBKGND:
        // Reported as handled without calling the base, since Paint covers the whole client area,
        // frame included.
        Message.Result = 1;
        return;
    case WM_TIMER:
        // The base sees every timer message first, and only the fade's own id leads to a step.
        THintWindow::Dispatch(Message);
        if (Message.WParam == FadeTimerId)
            FadeTick();
        return;
    default:
        THintWindow::Dispatch(Message);
    }
}

// ---------------------------------------------------------------- TzkHint

TzkHint::TzkHint(TComponent* AOwner) : TComponent(AOwner) {
    // The window is owned by this component, and its constructor takes that owner as its FHint, so
    // it does not search for an application hint.
    FHintWindow = new TzkHintWindow(this);
}

TzkHint::~TzkHint() {
    Destroying();
    if (FTimer)
        FTimer->SetEnabled(false);
    if (FActiveForApplication)
        --g_ApplicationHintComponents;
    // The class name is compared so that a hint window class set by someone else is not
    // overwritten.
    if (g_ApplicationHintComponents == 0 && HintWindowClass.ClassName == TzkHintWindow::StaticClassName())
        HintWindowClass = HintWindowClassOf<THintWindow>();
}

void TzkHint::Loaded() {
    TComponent::Loaded();
    // Makes up for SetActiveForApplication, which does not install the class while the component
    // is being loaded.
    if (FActiveForApplication)
        MakeApplicationHintClass();
}

void TzkHint::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FImages)
        FImages = nullptr;
    // The window and the timer are components that can go before this one, so the other methods
    // test both pointers before use.
    if (AComponent == FHintWindow)
        FHintWindow = nullptr;
    if (AComponent == FTimer)
        FTimer = nullptr;
}

void TzkHint::SetImages(TCustomImageList* Value) {
    ReplaceReference(FImages, Value);
}

void TzkHint::SetActiveForApplication(bool Value) {
    // Setting the same value again must not change the shared count, which the destructor relies
    // on.
    if (Value == FActiveForApplication)
        return;
    FActiveForApplication = Value;
    g_ApplicationHintComponents += Value ? 1 : -1;
    if (Value && !ComponentState().Contains(csLoading))
        MakeApplicationHintClass();
}

void TzkHint::MakeApplicationHintClass() {
    // At design time the hint window class of the designer is left alone.
    if (!ComponentState().Contains(csDesigning))
        HintWindowClass = HintWindowClassOf<TzkHintWindow>();
}

bool TzkHint::Pending() const {
    return FTimer && FTimer->Enabled();
}

bool TzkHint::IsVisible() const {
    return FHintWindow && FHintWindow->HandleAllocated() && IsWindowVisible(FHintWindow->Handle());
}

// Starts the first phase of the timer. The caller must already have stored the title, image or
// rectangle that belongs to Kind, because TimerExpired reads them later.
void TzkHint::StartDelay(TPendingKind Kind, const std::wstring& AHint) {
    if (!FTimer) {
        FTimer = new TTimer(this);
        FTimer->SetEnabled(false);
        FTimer->SetOnTimer(TNotifyEvent::Bind(this, &TzkHint::TimerExpired));
    }
    // One timer serves every request: a new one replaces what was pending.
    FTimer->SetEnabled(false);
    FKind = Kind;
    FHintText = AHint;
    FTimerShows = true;
    // At least 1, because a timer with an interval of 0 does not fire.
    FTimer->SetInterval(static_cast<unsigned>(std::max(Application ? Application->HintPause() : 500, 1)));
    FTimer->SetEnabled(true);
}

// Ends either phase. After the delay it shows the stored request and starts the timer again for
// the hide pause; after that pause it hides the hint.
void TzkHint::TimerExpired(TObject*) {
    FTimer->SetEnabled(false);
    if (!FTimerShows) {
        HideHint();
        return;
    }
    if (FHintWindow) {
        if (FKind == TPendingKind::pkFromRect) {
            FHintWindow->ActivateHintFromRect(FFromRect, FHintText, FFromRectTop);
        } else {
            // The cursor is read when the delay is over, so the hint appears where the mouse is
            // then and not where it was at the request.
            POINT p{};
            GetCursorPos(&p);
            FCursorHeight = CursorHeightMargin();
            TRect at(p.x, p.y + FCursorHeight, p.x, p.y + FCursorHeight);
            if (FKind == TPendingKind::pkCursorEx)
                FHintWindow->ActivateHintEx(at, FHintTitle, FHintText, FImageIndex, FImages);
            else
                FHintWindow->ActivateHint(at, FHintText);
        }
    }
    FTimerShows = false;
    FTimer->SetInterval(
        static_cast<unsigned>(std::max(Application ? Application->HintHidePause() : 2500, 1)));
    FTimer->SetEnabled(true);
}

void TzkHint::ActivateHint(const std::wstring& AHint) {
    // The window's ActivateHint picks the extended layout when it finds a title or images here, so
    // leftovers from an earlier request have to go.
    FHintTitle.clear();
    SetImages(nullptr);
    FImageIndex = 0;
    StartDelay(TPendingKind::pkCursor, AHint);
}

// Shows at once and cancels whatever was pending. The timer stays off, so this hint is not hidden
// after the pause but stays until HideHint or a later request.
void TzkHint::ActivateHint(TPoint P, const std::wstring& AHint) {
    if (FTimer)
        FTimer->SetEnabled(false);
    FHintText = AHint;
    FHintTitle.clear();
    SetImages(nullptr);
    FImageIndex = 0;
    if (FHintWindow)
        FHintWindow->ActivateHint(TRect(P.X, P.Y, P.X, P.Y), AHint);
}

void TzkHint::ActivateHint(const TRect& AFromRect, const std::wstring& AHint, bool ATop) {
    FHintTitle.clear();
    SetImages(nullptr);
    FImageIndex = 0;
    FFromRect = AFromRect;
    FFromRectTop = ATop;
    StartDelay(TPendingKind::pkFromRect, AHint);
}

void TzkHint::ActivateHintEx(const std::wstring& AHintTitle, const std::wstring& AHint, int AImageIndex,
                             TCustomImageList* AImageList) {
    FHintTitle = AHintTitle;
    SetImages(AImageList);
    FImageIndex = AImageIndex;
    StartDelay(TPendingKind::pkCursorEx, AHint);
}

// The immediate form of the extended hint: no delay, and no automatic hiding either.
void TzkHint::ActivateHintEx(TPoint P, const std::wstring& AHintTitle, const std::wstring& AHint,
                             int AImageIndex, TCustomImageList* AImageList) {
    if (FTimer)
        FTimer->SetEnabled(false);
    FHintText = AHint;
    FHintTitle = AHintTitle;
    SetImages(AImageList);
    FImageIndex = AImageIndex;
    if (FHintWindow)
        FHintWindow->ActivateHintEx(TRect(P.X, P.Y, P.X, P.Y), AHintTitle, AHint, AImageIndex, AImageList);
}

void TzkHint::HideHint() {
    // Comes before the visibility test, so a request still waiting for its delay is cancelled too.
    if (FTimer)
        FTimer->SetEnabled(false);
    if (!IsVisible())
        return;
    // The fade ends before the window is hidden. The window itself is kept for the next showing.
    FHintWindow->StopFade();
    FHintWindow->SetVisible(false);
    SetWindowPos(FHintWindow->Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    FHintTitle.clear();
    SetImages(nullptr);
    FImageIndex = 0;
}

} // namespace zk
