/*
 * Takes over the painting of a native edit control. WndProc turns most messages that change the
 * picture into FullRepaint, which goes through RepaintWindow to PaintTo. PaintTo sends the erase
 * and paint messages back to the memo with a memory DC, and FStopDraw tells WndProc that they
 * belong to this pass and must draw rather than start another repaint. FStopGetParentBG lets a
 * repaint reuse the captured parent image, and whatever may change that image has to clear it.
 * FStopRedraw records that window redraw is off during a native scroll, until a posted message or
 * a later event switches it on.
 */
#include "kit/controls/memo.h"
#include <algorithm>
#include "kit/controls/controlhelpers.h"
#include "kit/controls/customcontrol.h"
#include "kit/drawutils/storedbackground.h"
#include "kit/drawutils/highcontrast.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace {

// Posted after the memo scrolled by itself (a scroll notification): once the scroll is done, the
// redraw goes on again and the memo is painted in its final state.
UINT RepaintMessage() {
    // Registering the same string yields the same number for the whole session, outside the range
    // of ordinary control messages; the static asks for it once.
    static const UINT message = RegisterWindowMessageW(L"ZelkovaMemoRepaint");
    return message;
}

// Posted by a colour request of a memo on a title bar panel: the native control has just drawn
// there without alpha, so the memo paints itself again, opaque, once the drawing is done.
UINT TitleBarRepaintMessage() {
    static const UINT message = RegisterWindowMessageW(L"ZelkovaMemoTitleBarRepaint");
    return message;
}

// Hides the caret for the scope (a caret drawn into the screen must not be copied over).
class THiddenCaret {
  public:
    // HideCaret fails when this window does not own the caret. Hides are counted by the system, so
    // only a successful one may be paired with ShowCaret.
    explicit THiddenCaret(HWND Wnd) : FWnd(Wnd), FHidden(HideCaret(Wnd) != FALSE) {}
    ~THiddenCaret() {
        if (FHidden)
            ShowCaret(FWnd);
    }
    // A copy would show the caret a second time for one hide.
    THiddenCaret(const THiddenCaret&) = delete;
    THiddenCaret& operator=(const THiddenCaret&) = delete;

  private:
    HWND FWnd;
    bool FHidden;
};

} // namespace

TzkMemo::TzkMemo(TComponent* AOwner) : TMemo(AOwner) {}

TzkMemo::~TzkMemo() {
    // Marks the memo as being destroyed while its own members still exist; the base destructors
    // run only after they are gone.
    Destroying();
}

bool TzkMemo::IsFluentOpaqueActive() const {
    return FluentOpaqueActive(this, FFluentUIOpaque);
}

// ---------------------------------------------------------------- properties

void TzkMemo::Changed() {
    // During loading the properties arrive one by one, and painting between them would show
    // half-set states.
    if (!ComponentState().Contains(csLoading))
        FullRepaint();
}

void TzkMemo::SetTransparent(bool Value) {
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    FStopGetParentBG = false;
    // Turning transparency off frees the image. Turned on without a window, the capture is left to
    // the first paint, which finds no image.
    if (!Value)
        FParentBG.reset();
    else if (HandleAllocated())
        CaptureParentBackground();
    Changed();
}

void TzkMemo::SetPromptText(const std::wstring& Value) {
    if (Value == FPromptText)
        return;
    FPromptText = Value;
    Changed();
}

void TzkMemo::SetPromptTextColor(TColor Value) {
    if (Value == FPromptTextColor)
        return;
    FPromptTextColor = Value;
    Changed();
}

void TzkMemo::SetHidePromptTextIfFocused(bool Value) {
    if (Value == FHidePromptTextIfFocused)
        return;
    FHidePromptTextIfFocused = Value;
    Changed();
}

void TzkMemo::SetWallpapers(TzkCustomImageCollection* Value) {
    if (ReplaceReference(FWallpapers, Value))
        Changed();
}

void TzkMemo::SetWallpaperIndex(int Value) {
    if (Value == FWallpaperIndex)
        return;
    FWallpaperIndex = Value;
    Changed();
}

void TzkMemo::SetCustomImages(TzkCustomImageCollection* Value) {
    if (ReplaceReference(FCustomImages, Value))
        Changed();
}

void TzkMemo::SetImageIndex(int Slot, int Value) {
    if (Value == FImageIndex[Slot])
        return;
    // Slot must be 0 to 2 and is not checked here; the public setters pass fixed values.
    FImageIndex[Slot] = Value;
    Changed();
}

void TzkMemo::SetUseFontColorToStyleColor(bool Value) {
    if (Value == FUseFontColorToStyleColor)
        return;
    FUseFontColorToStyleColor = Value;
    Changed();
}

void TzkMemo::SetFluentUIOpaque(bool Value) {
    SetFluentOpaque(this, FFluentUIOpaque, Value);
}

void TzkMemo::Notification(TComponent* AComponent, TOperation Operation) {
    TMemo::Notification(AComponent, Operation);
    // Either collection can be freed before the memo, and DrawBackground would then draw through a
    // dead pointer.
    if (Operation == opRemove)
        ForgetRemovedCollections(AComponent, FWallpapers, FCustomImages);
}

// ---------------------------------------------------------------- window

void TzkMemo::CreateParams(TCreateParams& Params) {
    TMemo::CreateParams(Params);
    // Transparency comes from a captured copy of the parent, not from the window style. The redraw
    // class styles would invalidate the whole window at every change of size.
    Params.ExStyle &= ~static_cast<DWORD>(WS_EX_TRANSPARENT);
    Params.WindowClass.style &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
    // CreateWnd sets layered attributes, which work only on a window that has this style.
    if (IsFluentOpaqueActive())
        Params.ExStyle |= WS_EX_LAYERED;
}

void TzkMemo::CreateWnd() {
    TMemo::CreateWnd();
    if (!IsFluentOpaqueActive())
        return;
    // The field is written directly, so no repaint runs while the window is still being set up.
    if (!IsTitleBarPanelChild(this))
        FTransparent = false;
    // A layered window stays invisible until its attributes are set; alpha 255 makes it fully
    // opaque.
    SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    // Serves as a single shot: the WM_TIMER handler kills the timer and redraws the window with
    // its frame.
    if (Visible())
        SetTimer(Handle(), FluentOpaqueTimerId, 10, nullptr);
}

void TzkMemo::ChangeScale(int M, int D, bool isDpiChange) {
    TMemo::ChangeScale(M, D, isDpiChange);
    // The captured image has the old scale, so the next paint must take a new one.
    FStopGetParentBG = false;
}

void TzkMemo::Change() {
    SetRedraw(true);
    // Editing the text does not alter what lies behind the memo, so the captured image is reused.
    FStopGetParentBG = true;
    FullRepaint();
    // The inherited call raises OnChange, so a handler runs with the memo already repainted.
    TMemo::Change();
}

void TzkMemo::SetRedraw(bool Value) {
    // The last test means the window is already in the requested state: with redraw on,
    // FStopRedraw is false and a call with true returns.
    if (FSizeChanging || !HandleAllocated() || Value == !FStopRedraw)
        return;
    // Only a shown window is switched: switching redraw on would show a hidden one.
    if (!Value && !(GetWindowLongW(Handle(), GWL_STYLE) & WS_VISIBLE))
        return;
    // Set only when the switch really happens, so a caller can read FStopRedraw afterwards to
    // learn whether the request was refused.
    FStopRedraw = !Value;
    SetWindowRedraw(Handle(), Value);
}

// ---------------------------------------------------------------- painting

bool TzkMemo::ShowsPrompt() {
    // Asking the window for its length avoids copying the whole text at every paint.
    if (FPromptText.empty() || GetWindowTextLengthW(Handle()) > 0)
        return false;
    return !(FHidePromptTextIfFocused && GetFocus() == Handle());
}

TColor TzkMemo::PromptColor() const {
    // An explicit colour wins, then the style's disabled text colour, then the system gray. A
    // transparent memo shows its parent behind the text, so it takes the check box colour rather
    // than the edit colour.
    if (FPromptTextColor != clNone)
        return GetStyleSystemColor(FPromptTextColor, this);
    if (StyleElements().Contains(seFont) && IsCustomStyle(this))
        return FTransparent ? GetCheckBoxTextColor(zksDisabled, this) : GetEditTextColor(zksDisabled, this);
    return clGrayText;
}

TColor TzkMemo::TextColor() const {
    TzkMemo* self = const_cast<TzkMemo*>(this);
    if (!StyleElements().Contains(seFont) || !IsCustomStyle(this))
        return self->Font()->Color();
    // The font's own colour is mapped only while enabled; a disabled memo falls through to the
    // style's colours.
    if (FUseFontColorToStyleColor && Enabled())
        return GetStyleSystemColor(self->Font()->Color(), this);
    return FTransparent ? GetCheckBoxTextColor(zksNormal, this) : GetStyleSystemColor(clWindowText, this);
}

LRESULT TzkMemo::TextColors(HDC DC) {
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, static_cast<COLORREF>(ColorToRGB(TextColor())));
    // The null brush and transparent mode keep the native control from filling over the background
    // already drawn in the bitmap. A stock brush needs no deleting.
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

void TzkMemo::CaptureParentBackground() {
    const TRect client = ClientRect();
    if (client.IsEmpty() || !Parent())
        return;
    if (!FParentBG)
        FParentBG = std::make_unique<TBitmap>();
    FParentBG->SetSize(client.Width(), client.Height());
    TCanvas* canvas = FParentBG->Canvas();
    auto* zkParent = dynamic_cast<TzkCustomControl*>(Parent());
    // Restores the parent's previous flag on each way out of the function, so a capture nested in
    // another does not clear the outer one's flag.
    struct TGetting {
        TzkCustomControl* Parent;
        bool Old;
        ~TGetting() {
            if (Parent)
                Parent->SetGettingControlBG(Old);
        }
    } getting{zkParent, zkParent && zkParent->GettingControlBG()};
    if (zkParent)
        zkParent->SetGettingControlBG(true);

    // Three sources are tried in turn: a stored background, the parent's paint buffer, and last
    // the parent painting itself into the bitmap.
    if (CopyStoredParentBackground(this, canvas))
        return;
    // The buffer is used only if it has the parent's current size; one left from before a resize
    // would show the wrong part.
    TBitmap* stored = zkParent ? zkParent->PaintBuffer() : nullptr;
    if (zkParent && zkParent->StorePaintBuffer() && stored && stored->Width() == zkParent->Width() &&
        stored->Height() == zkParent->Height()) {
        TPoint origin = ClientToParent({0, 0}, zkParent);
        BitBlt(canvas->Handle(), 0, 0, client.Width(), client.Height(), stored->Canvas()->Handle(), origin.X,
               origin.Y, SRCCOPY);
        return;
    }
    PaintParentBackground(this, canvas);
}

void TzkMemo::DrawBackground(HDC DC) {
    const TRect client = ClientRect();
    TDCCanvas canvas(DC);
    if (FTransparent) {
        // Capturing does not set FStopGetParentBG, so while it is clear each paint captures again;
        // a key press or focus change sets it. A missing image or one of another size forces a
        // capture even when it is set.
        if (!FStopGetParentBG || !FParentBG || FParentBG->Width() != client.Width() ||
            FParentBG->Height() != client.Height())
            CaptureParentBackground();
        // The capture leaves no image when the memo has no parent yet.
        if (FParentBG)
            BitBlt(DC, 0, 0, client.Width(), client.Height(), FParentBG->Canvas()->Handle(), 0, 0, SRCCOPY);
    } else {
        const bool styled = StyleElements().Contains(seClient) && IsCustomStyle(this);
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(styled ? GetStyleSystemColor(clWindow, this) : Color());
        canvas.FillRect(client);
    }
    const double scale = ScaleFactor();
    // Disabled is tested before focus, so index 2 wins whenever the memo is disabled.
    const int slot = !Enabled() ? 2 : GetFocus() == Handle() ? 1 : 0;
    if (ShowsBackgroundImage(FCustomImages, FImageIndex[slot]))
        FCustomImages->Draw(&canvas, client, FImageIndex[slot], scale);
    // Drawn after the state image, so the wallpaper covers it wherever it is opaque.
    if (ShowsBackgroundImage(FWallpapers, FWallpaperIndex))
        FWallpapers->Draw(&canvas, client, FWallpaperIndex, scale);
    if (ShowsPrompt()) {
        // Negative values shrink the box: a bordered client of 100 by 40 leaves 4 to 96 across and
        // 1 to 39 down.
        TRect r = client;
        if (BorderStyle() == bsSingle)
            r.Inflate(-4, -1);
        else
            r.Inflate(-3, 0);
        canvas.Font()->Assign(Font());
        canvas.Font()->SetColor(PromptColor());
        canvas.Brush()->SetStyle(bsClear);
        DrawWrappedText(&canvas, FPromptText, r, Alignment(), UseRightToLeftReading());
    }
}

// Stands in for the native paint of a disabled memo, which would use its own gray. It asks the
// control where the lines break and draws each visible one itself, so wrapping stays that of the
// control.
void TzkMemo::DrawDisabledText(HDC DC) {
    TDCCanvas canvas(DC);
    canvas.Font()->Assign(Font());
    canvas.Font()->SetColor(StyleElements().Contains(seFont) && IsCustomStyle(this)
                                ? GetEditTextColor(zksDisabled, this)
                                : GetStyleSystemColor(clGrayText, this));
    canvas.Brush()->SetStyle(bsClear);
    HWND h = Handle();
    TRect r = ClientRect();
    r.Inflate(-1, -1);
    // Together with the inset above, the text starts 4 pixels from the left edge but ends 1 pixel
    // from the right.
    r.Left += 3;
    TEXTMETRICW metrics{};
    GetTextMetricsW(canvas.Handle(), &metrics);
    // Should the metrics call fail, the height stays 0 and is raised to 1, so each line still
    // moves down.
    const int lineHeight = std::max<int>(1, metrics.tmHeight);
    static constexpr UINT aligns[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    // Line breaks are already known, so each line is drawn as a single one, and an & in the text
    // stays an ordinary character.
    const UINT flags = DrawTextBiDiModeFlags(aligns[static_cast<int>(Alignment())] | DT_NOPREFIX |
                                             DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP);
    const std::wstring text = Text();
    const int count = static_cast<int>(SendMessageW(h, EM_GETLINECOUNT, 0, 0));
    int line = static_cast<int>(SendMessageW(h, EM_GETFIRSTVISIBLELINE, 0, 0));
    for (int top = r.Top; line < count && top < r.Bottom; ++line, top += lineHeight) {
        const int start = static_cast<int>(SendMessageW(h, EM_LINEINDEX, line, 0));
        // EM_LINELENGTH expects a character index, not a line number, hence start.
        const int length = static_cast<int>(SendMessageW(h, EM_LINELENGTH, start, 0));
        // A start equal to the text's size is valid: after a final line break the last line is
        // empty and begins there. The length is then clamped to what remains.
        if (start < 0 || start > static_cast<int>(text.size()))
            break;
        std::wstring_view s(text.data() + start, std::min<size_t>(length, text.size() - start));
        RECT lr{r.Left, top, r.Right, top + lineHeight};
        ::DrawTextW(canvas.Handle(), s.data(), static_cast<int>(s.size()), &lr, flags);
    }
}

void TzkMemo::PaintTo(HDC Target) {
    const TRect client = ClientRect();
    if (client.IsEmpty())
        return;
    // Without this flag the WM_ERASEBKGND sent below would call FullRepaint again instead of
    // drawing into the memory DC.
    TFlagScope drawing(FStopDraw);
    TMemoryDC memory(Target);
    TBitmapHandle bitmap(CreateCompatibleBitmap(Target, client.Width() + 1, client.Height() + 1));
    // Declared after the bitmap so that it is destroyed first; GDI does not delete a bitmap still
    // selected into a DC.
    TSelectGuard select(memory, bitmap.Get());
    // The background must come first: the native text is drawn over it with a transparent
    // background.
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
    if (Enabled())
        Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);
    else
        DrawDisabledText(memory);
    BitBlt(Target, 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
}

void TzkMemo::RepaintWindow(bool Opaque) {
    // A repaint requested from inside a running one is dropped, since the running one covers the
    // whole client area.
    if (!HandleAllocated() || FStopDraw)
        return;
    HWND h = Handle();
    THiddenCaret caret(h);
    TWindowDC dc(h);
    if (Opaque) {
        TOpaqueBufferedPaint buffer(dc, RECT(ClientRect()));
        // If no buffered paint could be started, the memo is painted straight to the window.
        PaintTo(buffer.DC() ? buffer.DC() : dc.Get());
    } else {
        PaintTo(dc);
    }
    // What the native control had pending is now on the screen.
    ValidateRect(h, nullptr);
}

void TzkMemo::FullRepaint() {
    RepaintWindow(false);
}

// ---------------------------------------------------------------- messages

void TzkMemo::WndProc(TMessage& Message) {
    const UINT msg = Message.Msg;
    if (AnswerAccessibilityMessage(this, this, Message))
        return;
    // Registered numbers are known only at run time, so they are compared here rather than as case
    // labels.
    if (msg == TitleBarRepaintMessage()) {
        FTitleBarRepaintPosted = false;
        RepaintWindow(true);
        return;
    }
    if (msg == RepaintMessage()) {
        FRepaintPosted = false;
        // A key press or an edit may have switched redraw on and repainted since the message was
        // posted; then nothing is left to do.
        if (FStopRedraw) {
            SetRedraw(true);
            FStopGetParentBG = true;
            FullRepaint();
        }
        return;
    }
    switch (msg) {
    case WM_ERASEBKGND:
        // Inside PaintTo the background goes into the given DC. Outside any paint of the memo's
        // own, an erase request becomes a full repaint. Between those, while WM_PAINT is starting,
        // nothing is drawn because PaintTo is about to cover everything. The result 1 reports the
        // background as erased in all three cases.
        if (FStopDraw)
            DrawBackground(Message.DC());
        else if (!FInPaint)
            FullRepaint();
        Message.Result = 1;
        return;
    case WM_PAINT:
        // A DC in WParam asks for the native text to be drawn there, which is how PaintTo gets it
        // into its bitmap.
        if (FStopDraw || Message.WParam) {
            TMemo::WndProc(Message);
            return;
        }
        {
            // Set before painting begins, because BeginPaint can itself send WM_ERASEBKGND.
            TFlagScope inPaint(FInPaint);
            TPaintGuard paint(Handle());
            THiddenCaret caret(Handle());
            PaintTo(paint.DC());
        }
        Message.Result = 0;
        return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
        // Read-only and disabled edits ask with the static message, so both requests get the same
        // colours. The posted flag below is set only if posting succeeded, so a failure does not
        // block later attempts.
        Message.Result = TextColors(Message.DC());
        // Not for the requests of the memo's own repaint, which would post it again and again.
        if (!FStopDraw && !FTitleBarRepaintPosted && IsTitleBarPanelChild(this) &&
            PostMessageW(Handle(), TitleBarRepaintMessage(), 0, 0))
            FTitleBarRepaintPosted = true;
        return;
    // The scroll message sent here comes back through the WM_VSCROLL case, which does the
    // repainting.
    case WM_MOUSEWHEEL:
        // One line per message, whatever the delta.
        SendMessageW(Handle(), WM_VSCROLL,
                     GET_WHEEL_DELTA_WPARAM(Message.WParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        Message.Result = 0;
        return;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case EM_LINESCROLL:
    case EM_SCROLL:
    case EM_SCROLLCARET: {
        {
            // Keeps the native scroll from shifting screen pixels, which would drag the fixed
            // background along. If redraw is already off no window is passed, and SetRedraw below
            // switches it on. The inner block must end before the repaint.
            TRedrawOffGuard redrawOff(HandleAllocated() && !FStopRedraw ? Handle() : nullptr);
            TMemo::WndProc(Message);
        }
        SetRedraw(true);
        FullRepaint();
        return;
    }
    case CN_COMMAND:
        if (HIWORD(Message.WParam) == EN_HSCROLL || HIWORD(Message.WParam) == EN_VSCROLL) {
            FullRepaint();
            // The control sends this notification before it updates the screen, so redraw goes off
            // ahead of the actual scroll. SetRedraw may refuse, for a hidden window for instance,
            // and then no message is posted.
            SetRedraw(false);
            // The scroll that follows the notification must not leave the memo unpainted.
            if (FStopRedraw && !FRepaintPosted && PostMessageW(Handle(), RepaintMessage(), 0, 0))
                FRepaintPosted = true;
            Message.Result = 0;
            return;
        }
        break;
    case WM_NCPAINT:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        TMemo::WndProc(Message);
        SetRedraw(true);
        // Keys do not change what lies behind the memo. A frame paint may follow such a change, so
        // it leaves the flag as it was.
        if (msg != WM_NCPAINT)
            FStopGetParentBG = true;
        FullRepaint();
        return;
    case WM_MOUSEMOVE:
        TMemo::WndProc(Message);
        // Capture means a selection is being dragged. Only a changed selection repaints: moving
        // within one character keeps, say, start 3 and length 2 and costs nothing.
        if (HandleAllocated() && GetCapture() == Handle()) {
            const int start = SelStart(), length = SelLength();
            if (start != FLastSelStart || length != FLastSelLength) {
                FLastSelStart = start;
                FLastSelLength = length;
                SetRedraw(true);
                FStopGetParentBG = true;
                FullRepaint();
            }
        }
        return;
    case WM_LBUTTONUP:
        // No real selection has these values, so the first move of the next drag always repaints.
        FLastSelStart = FLastSelLength = -1;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TMemo::WndProc(Message);
        // The focused image and the prompt may change with the focus.
        FStopGetParentBG = true;
        FullRepaint();
        return;
    case WM_SIZE: {
        // Must come before the sizing scope, inside which SetRedraw returns without doing
        // anything.
        if (FStopRedraw)
            SetRedraw(true);
        {
            TFlagScope sizing(FSizeChanging);
            TMemo::WndProc(Message);
        }
        FStopGetParentBG = false;
        return;
    }
    case WM_MOVE:
        TMemo::WndProc(Message);
        // An opaque memo looks the same anywhere; a transparent one now lies over another part of
        // its parent.
        if (FTransparent) {
            FStopGetParentBG = false;
            FullRepaint();
        }
        return;
    case WM_TIMER:
        if (Message.WParam == FluentOpaqueTimerId && IsFluentOpaqueActive()) {
            KillTimer(Handle(), FluentOpaqueTimerId);
            RedrawWindow(Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return;
        }
        break;
    case CM_ENABLEDCHANGED:
        TMemo::WndProc(Message);
        // Enabling switches PaintTo between the native text and DrawDisabledText, and
        // DrawBackground to another image index.
        FullRepaint();
        return;
    default:
        if (msg == WM_CHECKPARENTBG) {
            // An opaque memo shows nothing of its parent and ignores the message; a transparent
            // one captures again and repaints at once.
            if (FTransparent) {
                FStopGetParentBG = false;
                FullRepaint();
            }
            return;
        }
        break;
    }
    TMemo::WndProc(Message);
}

} // namespace zk
