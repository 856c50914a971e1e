/*
 * Gives a borderless form its desktop effects: a compositor shadow, a blurred or acrylic
 * background, an almost invisible resizing window around it, its own maximizing and dragging, and
 * a tinted picture over an inactive client area. UpdateDWMClient is the centre: it sets the window
 * style bits, the accent and the frame margins, and runs again when the shadow or the maximized
 * state changes. FDWMClientShadow is a condition of the fluent backgrounds, and
 * FDWMClientMaximized decides borders and margins. The resizing window moves the form through
 * UpdateFormPosition and follows it through UpdatePosition. Flags set around its showing, hiding
 * and dragging tell the form's window procedure which activation changes to keep quiet about.
 */
#include "kit/styledform/windoweffects.h"
#include <algorithm>
#include <cmath>
#include "kit/controls/customcontrol.h"
#include "kit/drawutils/bitmaps.h"
#include "kit/drawutils/highcontrast.h"
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

// ---------------------------------------------------------------- fluent backgrounds

TzkFluentUIBackground TzkStyledForm::EffectiveFluentUIBackground() const {
    // The automatic choice is resolved at each call and the property keeps its value, so code that
    // needs the actual kind must ask here and not read the field.
    if (FFluentUIBackground == zkfuibAcrylicBlurAuto)
        return IsWindows11() ? zkfuibAcrylic : zkfuibBlur;
    return FFluentUIBackground;
}

bool TzkStyledForm::IsFluentUIAvailable() const {
    // FDWMClientShadow is part of the test, so dropping the shadow also turns the fluent effects
    // off while the chosen background stays stored. The function pointer is null where the system
    // lacks the call.
    return IsWindows10OrLater() && FDWMClientShadow && GetWindowsBuildNumber() > 17133 &&
           sysapi::SetWindowCompositionAttribute != nullptr && KitEffectsShown();
}

bool TzkStyledForm::IsFluentUIEnabled() const {
    return FFluentUIBackground != zkfuibNone && IsFluentUIAvailable();
}

bool TzkStyledForm::IsFluentUIAcrylicBackground() const {
    return IsFluentUIEnabled() && EffectiveFluentUIBackground() == zkfuibAcrylic;
}

// Applies the accent record; false when the call failed (or there is no window to apply it to).
bool TzkStyledForm::ApplyAccent(TzkFluentUIBackground Kind, bool OpaqueTint) {
    if (!FormUsable() || !FForm->HandleAllocated() || !sysapi::SetWindowCompositionAttribute)
        return false;
    TzkAccentPolicy accent{};
    const bool acrylic = Kind == zkfuibAcrylic;
    accent.AccentState = acrylic ? ZK_ACCENT_ENABLE_ACRYLICBLURBEHIND : ZK_ACCENT_ENABLE_BLURBEHIND;
    accent.AccentFlags = FFluentUIBorder && !FDWMClientMaximized ? ZK_ACCENT_DRAW_ALL_BORDERS : 0;
    if (acrylic) {
        const TColor tint = ColorToRGB(GetStyleSystemColor(FFluentUIAcrylicColor, FForm));
        const DWORD alpha = OpaqueTint ? 255 : FFluentUIAcrylicColorAlpha;
        // The alpha goes into the top byte above the 24 colour bits: white (0xFFFFFF) with alpha
        // 128 gives 0x80FFFFFF. The mask clears the top byte of the colour first.
        accent.GradientColor = (static_cast<DWORD>(tint) & 0xFFFFFF) | (alpha << 24);
    }
    sysapi::WINDOWCOMPOSITIONATTRIBDATA data{ZK_WCA_ACCENT_POLICY, &accent, sizeof(accent)};
    return sysapi::SetWindowCompositionAttribute(FForm->Handle(), &data) != FALSE;
}

void TzkStyledForm::UpdateFluentAcrylicColor() {
    if (EffectiveFluentUIBackground() != zkfuibAcrylic || !IsFluentUIEnabled() || Loading())
        return;
    // The tint is opaque just while the form is inactive and the option is on. On WM_ACTIVATE the
    // window procedure updates FFormActive before it calls this, except for the owner of an open
    // drop-down, which keeps its state.
    const bool opaque = FFluentUIInactiveAcrylicColorOpaque && !FFormActive;
    FFluentUIApplied = ApplyAccent(zkfuibAcrylic, opaque);
}

void TzkStyledForm::UpdateFluentForm() {
    if (!IsFluentUIEnabled() || !FormUsable())
        return;
    const int build = GetWindowsBuildNumber();
    // Builds 18362 to 21999, the same range in which the window procedure resets the frame on
    // WM_MOVE and WM_SIZE.
    if (EffectiveFluentUIBackground() == zkfuibAcrylic && build > 18361 && build < 22000)
        ResetDWMFrame();
    for (int i = 0; i < FForm->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TzkCustomControl*>(FForm->Components(i)))
            if (c->FluentUIOpaque() && c->HandleAllocated() && IsWindowVisible(c->Handle())) {
                // Hiding and showing again makes the control redraw on the changed background. The
                // visibility test above matters: without it, Show would reveal controls that were
                // hidden.
                c->Hide();
                c->Show();
            }
}

void TzkStyledForm::SetFluentUIBackground(TzkFluentUIBackground Value) {
    if (FFluentUIBackground == Value)
        return;
    FFluentUIBackground = Value;
    if (FForm && Designing() && Value != zkfuibNone)
        FForm->SetStyleElements(TStyleElements{seFont});
    // The accent is not applied here: the recreated window gets it when WM_CREATE leads to
    // UpdateDWMClient. At design time and while loading the value is just stored, but the event
    // below is raised all the same.
    if (FormUsable() && !Designing() && !Loading() && FForm->HandleAllocated())
        FForm->RecreateWnd();
    OnChangeFluentUIBackground(this);
}

void TzkStyledForm::SetFluentUIAcrylicColor(TColor Value) {
    if (FFluentUIAcrylicColor == Value)
        return;
    FFluentUIAcrylicColor = Value;
    UpdateFluentAcrylicColor();
}

void TzkStyledForm::SetFluentUIAcrylicColorAlpha(std::uint8_t Value) {
    if (FFluentUIAcrylicColorAlpha == Value)
        return;
    FFluentUIAcrylicColorAlpha = Value;
    UpdateFluentAcrylicColor();
}

// ---------------------------------------------------------------- DWM client mode

void TzkStyledForm::SetCornerPreference(int Value) {
    if (!FormUsable() || !FForm->HandleAllocated() || !sysapi::DwmSetWindowAttribute)
        return;
    DWORD v = static_cast<DWORD>(Value);
    sysapi::DwmSetWindowAttribute(FForm->Handle(), ZK_DWMWA_WINDOW_CORNER_PREFERENCE, &v, sizeof(v));
}

// Can be called repeatedly: style bits already present are not written again, and the form's own
// colour is saved in a way that survives a second call.
void TzkStyledForm::UpdateDWMClient() {
    if (!FormUsable() || !FForm->HandleAllocated())
        return;
    if (!IsDwmCompositionActive()) {
        // Without composition there is no frame to extend. Clearing the flag also ends the
        // WM_NCCALCSIZE handling that makes the client area cover the whole window.
        FDWMClientShadow = false;
        return;
    }
    if (!sysapi::DwmExtendFrameIntoClientArea)
        return;
    HWND h = FForm->Handle();
    const LONG style = GetWindowLongW(h, GWL_STYLE);
    const LONG wanted = style | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX;
    // SetWindowLongW sends WM_STYLECHANGED, whose handler calls this method again. Writing only
    // when a bit is missing ends that: the nested call finds wanted equal to style. The caption
    // bits show no caption, because the WM_NCCALCSIZE handler leaves no non-client area.
    if (wanted != style)
        SetWindowLongW(h, GWL_STYLE, wanted);
    bool applied = false;
    if (IsFluentUIEnabled()) {
        const TzkFluentUIBackground kind = EffectiveFluentUIBackground();
        // The form turns black (the compositor's transparent key) only once the accent is in place:
        // a failed call leaves it opaque in its own colour.
        if (ApplyAccent(kind, FFluentUIInactiveAcrylicColorOpaque && !FFormActive)) {
            // Once the accent is on, black is normally the colour set below, not the form's own,
            // so it must not overwrite the saved one. A form that was white saves white on the
            // first call; the second finds black and keeps white. Another colour set in between is
            // saved instead.
            if (!FFluentUIApplied || FForm->Color() != clBlack)
                FColorBeforeFluent = FForm->Color();
            FForm->SetColor(clBlack);
            FFluentUIApplied = true;
            // True when the accent itself gives the form an edge: acrylic does, plain blur just
            // with its borders drawn.
            applied = kind == zkfuibAcrylic || (FFluentUIBorder && !FDWMClientMaximized);
        } else {
            // Goes back to the saved colour only if the accent had been on and the form is still
            // black; a colour set since then is left alone.
            if (FFluentUIApplied && FForm->Color() == clBlack && FColorBeforeFluent != clNone)
                FForm->SetColor(FColorBeforeFluent);
            FFluentUIApplied = false;
        }
    }
    // Below build 22000 the accent stands in for the extended frame, so the margins are left as
    // they are.
    if (applied && FFluentUIBackground != zkfuibNone && GetWindowsBuildNumber() < 22000)
        return;
    if (IsWindows11() && FDWMClientRoundedCornersType == zkDWMRoundedCornersOff)
        SetCornerPreference(1);
    // The order in MARGINS is left, right, top, bottom, so this extends the frame by one row at
    // the top. WM_ERASEBKGND in the window procedure paints that row on Windows 10. A maximized
    // form gets no extended row.
    MARGINS margins{0, 0, FDWMClientMaximized ? 0 : 1, 0};
    sysapi::DwmExtendFrameIntoClientArea(h, &margins);
}

void TzkStyledForm::ResetDWMFrame() {
    if (!FormUsable() || !FForm->HandleAllocated() || !sysapi::DwmExtendFrameIntoClientArea)
        return;
    MARGINS margins{0, 0, 0, 0};
    sysapi::DwmExtendFrameIntoClientArea(FForm->Handle(), &margins);
}

void TzkStyledForm::SetDWMClientShadow(bool Value) {
    // With no form yet the value is just remembered; AfterMessage acts on it when the window is
    // created.
    if (!FForm) {
        FDWMClientShadow = Value;
        return;
    }
    if (Value) {
        FDWMClientShadow = true;
        FForm->SetBorderStyle(bsNone);
        TStyleElements e = FForm->StyleElements();
        // With neither a border style nor seBorder, the style hook has no frame to draw. This is
        // done at design time too, unlike the window calls further down.
        e.Exclude(seBorder);
        FForm->SetStyleElements(e);
        if (Designing() || Loading())
            return;
        if (IsWindowsXP()) {
            FDWMClientShadow = false;
            return;
        }
        UpdateDWMClient();
        // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE now; with the flag set, the client
        // area then takes up the whole window.
        if (FForm->HandleAllocated())
            SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const bool was = FDWMClientShadow;
        // Cleared before the style bits are removed: SetWindowLongW sends WM_STYLECHANGED, and
        // with the flag still set its handler would call UpdateDWMClient, which puts the bits
        // back.
        FDWMClientShadow = false;
        if (was && !Designing() && !Loading() && !IsWindowsXP() && FForm->HandleAllocated()) {
            HWND h = FForm->Handle();
            SetWindowLongW(h, GWL_STYLE,
                           GetWindowLongW(h, GWL_STYLE) & ~(WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX));
            SetWindowPos(h, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

void TzkStyledForm::SetDWMClientRoundedCornersType(TzkDWMRoundedCornersType Value) {
    if (FDWMClientRoundedCornersType == Value)
        return;
    FDWMClientRoundedCornersType = Value;
    if (Designing() || Loading() || !FormUsable())
        return;
    if (IsWindows11() && FDWMClientShadow)
        SetCornerPreference(Value == zkDWMRoundedCornersOff ? 1 : 0);
}

void TzkStyledForm::SetDWMClientShadowHitTest(bool Value) {
    FDWMClientShadowHitTest = Value;
    // At design time or while loading the value is only stored. The window procedure shows the
    // window later, on WM_WINDOWPOSCHANGED, if the shadow is on as well.
    if (Designing() || Loading() || !FormUsable())
        return;
    if (Value)
        ShowHitTestWindow();
    else
        HideHitTestWindow();
}

// ---------------------------------------------------------------- the hit-test window

void TzkStyledForm::ShowHitTestWindow() {
    if (!FormUsable())
        return;
    // This flag and FHitTestWndShowing hold back the acrylic update and OnChangeActive while the
    // window appears. They stay set after this method returns, until HitTestTimerExpired clears
    // them about 100 ms later.
    FStopUpdateFluentColor = true;
    // When the window was hidden because the form was minimized, activation on its return is a
    // real change and is reported.
    if (!FWasMinimized)
        FHitTestWndShowing = true;
    FWasMinimized = false;
    // Created on first use and then kept: HideHitTestWindow hides it without deleting it.
    if (!FDWMHitTestWnd)
        FDWMHitTestWnd = new TzkHitTestWnd(nullptr, this);
    FDWMHitTestWnd->UpdatePosition();
    StartTimer(ZK_TIMER_HITTESTWND, 100);
}

void TzkStyledForm::HitTestTimerExpired() {
    StopTimer(ZK_TIMER_HITTESTWND);
    if (FDWMHitTestWnd && FDWMHitTestWnd->HandleAllocated() && IsWindowVisible(FDWMHitTestWnd->Handle())) {
        HWND h = FDWMHitTestWnd->Handle();
        // Alpha 1 of 255 is practically invisible but lets the window receive the mouse; at alpha
        // 0 a layered window lets mouse messages through to what lies below.
        SetLayeredWindowAttributes(h, 0, 1, LWA_ALPHA);
        if (IsDwmCompositionActive() && IsWindows7() && sysapi::DwmSetWindowAttribute) {
            BOOL exclude = TRUE;
            sysapi::DwmSetWindowAttribute(h, ZK_DWMWA_EXCLUDED_FROM_PEEK, &exclude, sizeof(exclude));
        }
    }
    FHitTestWndShowing = false;
    FStopUpdateFluentColor = false;
}

void TzkStyledForm::HideHitTestWindow() {
    if (!FDWMHitTestWnd)
        return;
    FStopUpdateFluentColor = true;
    // Read by the next ShowHitTestWindow, which clears it again.
    FWasMinimized = FormUsable() && FForm->HandleAllocated() && IsIconic(FForm->Handle());
    FHitTestWndShowing = false;
    // Set before the window is hidden, so that an activation message caused by the hiding finds
    // it. The window procedure clears it at the next activation message.
    FStopActivateEvents = true;
    if (FDWMHitTestWnd->HandleAllocated()) {
        ShowWindow(FDWMHitTestWnd->Handle(), SW_HIDE);
        // Back to alpha 0, so that the next showing starts invisible and stays so until the timer
        // fires.
        SetLayeredWindowAttributes(FDWMHitTestWnd->Handle(), 0, 0, LWA_ALPHA);
    }
    FStopUpdateFluentColor = false;
}

TzkHitTestWnd::TzkHitTestWnd(TComponent* AOwner, TzkStyledForm* AStyledForm)
    : TForm(AOwner), FStyledForm(AStyledForm) {
    SetStyleElements(TStyleElements{}); // no style hook: the window paints itself
    SetBorderStyle(bsNone);
    SetPosition(poDesigned);
    SetColor(clBlack);
}

void TzkHitTestWnd::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    // Replaces the inherited styles instead of adding to them. WS_EX_LAYERED is needed for the
    // alpha calls, and WS_EX_TOOLWINDOW keeps the window off the taskbar and out of Alt+Tab.
    Params.Style = WS_POPUP;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_LAYERED;
    // Unowned: an owned window could not sit behind its owner.
    Params.WndParent = nullptr;
}

void TzkHitTestWnd::CreateWnd() {
    TForm::CreateWnd();
    // A layered window is not drawn until its attributes are set; alpha 0 keeps it invisible from
    // the start.
    SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
}

void TzkHitTestWnd::UpdateRegion() {
    if (!HandleAllocated())
        return;
    RECT wr;
    GetWindowRect(Handle(), &wr);
    const int w = wr.right - wr.left, h = wr.bottom - wr.top;
    TRegionHandle outer = RectRegion(0, 0, w, h);
    // The region is a ring: with border 5 and a window of 410 by 310, the hole runs from 5 to 405
    // and 5 to 305. The max calls keep the hole from turning inside out when the window is
    // narrower than two borders.
    TRegionHandle inner = RectRegion(FBorderSize, FBorderSize, std::max(FBorderSize, w - FBorderSize),
                                     std::max(FBorderSize, h - FBorderSize));
    CombineRgn(outer, outer, inner, RGN_DIFF);
    // Moved in because the system owns a region once it is set on a window; it must not be used or
    // freed afterwards.
    SetWindowRegion(Handle(), std::move(outer), true);
}

void TzkHitTestWnd::UpdatePosition() {
    TCustomForm* form = FStyledForm->Form();
    // During a drag the form follows this window, so moving it to the form here would work against
    // the user.
    if (FDragging || !form || !form->HandleAllocated() || !IsWindowVisible(form->Handle()))
        return;
    const int old = FBorderSize;
    // Truncated to whole pixels: 5 at factor 1.0, and 7 (from 7.5) at factor 1.5.
    FBorderSize = static_cast<int>(FStyledForm->ScaleFactor() * 5);
    RECT fr;
    GetWindowRect(form->Handle(), &fr);
    HWND h = Handle();
    // One border larger on each side: a 400 by 300 form at (100, 100) with border 5 gives 410 by
    // 310 at (95, 95).
    SetWindowPos(h, nullptr, fr.left - FBorderSize, fr.top - FBorderSize,
                 fr.right - fr.left + 2 * FBorderSize, fr.bottom - fr.top + 2 * FBorderSize,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // WM_SIZE rebuilds the ring on a size change; this covers a new border width that leaves the
    // size as it was.
    if (old != FBorderSize)
        UpdateRegion();
    UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
    if (GetActiveWindow() != form->Handle())
        flags |= SWP_NOREDRAW;
    // Placed directly behind the form and shown without taking the activation.
    SetWindowPos(h, form->Handle(), 0, 0, 0, 0, flags);
}

int TzkHitTestWnd::HitTest(TPoint P) const {
    RECT wr{};
    if (HandleAllocated())
        GetWindowRect(const_cast<TzkHitTestWnd*>(this)->Handle(), &wr);
    // P is relative to the window's corner. With 410 by 310 and border 5, (2, 2) is the top left
    // corner, (200, 2) the top edge, (408, 150) the right edge, and (200, 150) lies in the hole
    // and gives HTNOWHERE.
    const int w = wr.right - wr.left, h = wr.bottom - wr.top, b = FBorderSize;
    if (TRect{0, 0, b, b}.Contains(P))
        return HTTOPLEFT;
    if (TRect{w - b, 0, w, b}.Contains(P))
        return HTTOPRIGHT;
    if (TRect{0, h - b, b, h}.Contains(P))
        return HTBOTTOMLEFT;
    if (TRect{w - b, h - b, w, h}.Contains(P))
        return HTBOTTOMRIGHT;
    if (TRect{0, b, b, h - b}.Contains(P))
        return HTLEFT;
    if (TRect{w - b, b, w, h - b}.Contains(P))
        return HTRIGHT;
    if (TRect{b, h - b, w - b, h}.Contains(P))
        return HTBOTTOM;
    if (TRect{b, 0, w - b, b}.Contains(P))
        return HTTOP;
    return HTNOWHERE;
}

void TzkHitTestWnd::UpdateFormPosition(int X, int Y, int W, int H) {
    TCustomForm* form = FStyledForm->Form();
    if (!form || !form->HandleAllocated())
        return;
    // The form's track limits (its constraints among them) bound the size; an edge that moves
    // stops where the limit is reached, so the opposite edge stays in place.
    MINMAXINFO mmi{};
    mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    // The system limits filled in above are defaults that the form may change while handling the
    // message.
    SendMessageW(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    const TRect old = form->BoundsRect();
    auto limit = [](int Size, LONG Min, LONG Max) {
        // If the maximum is below the minimum, the minimum wins.
        return std::max<int>(std::min<int>(Size, std::max(Min, Max)), Min);
    };
    const int w = limit(W, mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
    const int h = limit(H, mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
    // A changed X means the left edge is being dragged, so the right edge is the fixed one. With
    // the form from 100 to 500, a minimum width of 136 and the edge pulled to 450, w is 136 and X
    // becomes 364 instead of 450. Y works the same way with the bottom edge.
    if (X != old.Left)
        X = old.Right - w;
    if (Y != old.Top)
        Y = old.Bottom - h;
    form->SetBounds(X, Y, w, h);
}

void TzkHitTestWnd::WndProc(TMessage& Message) {
    TCustomForm* form = FStyledForm->Form();
    HWND formWnd = form && form->HandleAllocated() ? form->Handle() : nullptr;
    switch (Message.Msg) {
    case WM_NCHITTEST: {
        RECT wr;
        GetWindowRect(Handle(), &wr);
        // The casts keep the sign: left of or above the primary monitor the coordinates are
        // negative, and -10 would read as 65526 without them.
        const TPoint p{static_cast<short>(LOWORD(Message.LParam)) - wr.left,
                       static_cast<short>(HIWORD(Message.LParam)) - wr.top};
        Message.Result = HitTest(p);
        return;
    }
    case WM_NCCALCSIZE: {
        // The parameter points to a RECT or to a structure that begins with one, so the same cast
        // serves both forms of the message. The border becomes non-client area, which is where
        // sizing by hit code applies.
        auto* r = reinterpret_cast<RECT*>(Message.LParam);
        InflateRect(r, -FBorderSize, -FBorderSize);
        if (r->right < r->left)
            r->right = r->left;
        if (r->bottom < r->top)
            r->bottom = r->top;
        Message.Result = 0;
        return;
    }
    case WM_NCPAINT: {
        vcl::TWholeWindowDC dc(Handle());
        RECT wr;
        GetWindowRect(Handle(), &wr);
        RECT r{0, 0, wr.right - wr.left, wr.bottom - wr.top};
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        Message.Result = 0;
        return;
    }
    case WM_ERASEBKGND:
        Message.Result = 1;
        return;
    case WM_SIZE:
        TForm::WndProc(Message);
        // After the inherited handling, so that the ring is cut for the new size.
        UpdateRegion();
        return;
    case WM_MOUSEACTIVATE:
    case WM_SETFOCUS:
        // A click or focus that lands here is passed on to the form, and MA_NOACTIVATE keeps this
        // window from becoming active itself.
        if (formWnd && IsWindowVisible(formWnd) && GetActiveWindow() != formWnd)
            SetActiveWindow(formWnd);
        Message.Result = Message.Msg == WM_MOUSEACTIVATE ? MA_NOACTIVATE : 1;
        return;
    case WM_NCLBUTTONDOWN:
        // Set before the inherited handling enters the system's sizing loop, so that its first
        // position messages already find them. FHitTestWndDown makes the form answer its next
        // WM_NCACTIVATE without repainting the caption as inactive.
        FDragging = FIsResizing = true;
        FStyledForm->FStopActivateEvents = true;
        FStyledForm->FHitTestWndDown = true;
        break;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: {
        const bool active = Message.Msg == WM_WINDOWPOSCHANGING ? FDragging : FIsResizing;
        auto* wp = reinterpret_cast<WINDOWPOS*>(Message.LParam);
        if (active && form && !(wp->flags & SWP_NOSIZE)) {
            RECT wr;
            GetWindowRect(Handle(), &wr);
            if (wp->cx != wr.right - wr.left || wp->cy != wr.bottom - wr.top ||
                Message.Msg == WM_WINDOWPOSCHANGED) {
                // Cleared before the form moves, so later WM_WINDOWPOSCHANGED messages of this
                // drag leave the form alone; WM_WINDOWPOSCHANGING goes on moving it while
                // FDragging holds.
                if (Message.Msg == WM_WINDOWPOSCHANGED)
                    FIsResizing = false;
                UpdateFormPosition(wp->x + FBorderSize, wp->y + FBorderSize, wp->cx - 2 * FBorderSize,
                                   wp->cy - 2 * FBorderSize);
                const TRect b = form->BoundsRect();
                // The form may have stopped at its size limits, so its actual bounds are written
                // back and the ring stays around it.
                wp->x = b.Left - FBorderSize;
                wp->y = b.Top - FBorderSize;
                wp->cx = b.Width() + 2 * FBorderSize;
                wp->cy = b.Height() + 2 * FBorderSize;
            }
        }
        break;
    }
    case WM_EXITSIZEMOVE:
        FDragging = false;
        // FDragging has to be false by the time this fires, or UpdatePosition would return at
        // once. The 50 ms delay lets the last position messages pass before the final alignment.
        SetTimer(Handle(), 1, 50, nullptr);
        break;
    case WM_TIMER:
        if (Message.WParam == 1) {
            FIsResizing = false;
            KillTimer(Handle(), 1);
            UpdatePosition();
            return;
        }
        break;
    }
    TForm::WndProc(Message);
}

// ---------------------------------------------------------------- maximize and drag

TRect TzkStyledForm::GetMaximizeBounds() const {
    if (!FForm || !Screen)
        return {};
    const TRect b = FForm->BoundsRect();
    // The centre decides, so a window lying across two monitors goes to the one that holds its
    // middle.
    const TMonitor m = Screen->MonitorFromPoint({b.Left + b.Width() / 2, b.Top + b.Height() / 2});
    TRect r = m.WorkareaRect;
    // A work area smaller than the monitor already leaves room for the taskbar; just the primary
    // monitor is examined further.
    if (!(r == m.BoundsRect) || !m.Primary)
        return r;
    // An auto-hiding taskbar: keep a 2-pixel strip free on its side so that it can be reached.
    HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT t;
    if (!tray || !GetWindowRect(tray, &t))
        return r;
    TRect inner = r;
    // The 10-pixel inset recognises a bar that is hidden except for a sliver: on 1920 by 1080,
    // inner ends at 1070, so a bar whose top is at 1078 counts as being at the bottom. The paired
    // tests below keep a full-height side bar from passing as a top one.
    inner.Inflate(-10, -10);
    if (t.top > inner.Bottom)
        r.Bottom -= 2;
    else if (t.top < inner.Top && t.bottom < inner.Bottom)
        r.Top += 2;
    else if (t.left < inner.Left && t.right < inner.Right)
        r.Left += 2;
    else if (t.left > inner.Right)
        r.Right -= 2;
    return r;
}

void TzkStyledForm::DWMClientMaximize() {
    if (FDWMClientMaximized || !FormUsable())
        return;
    FHitTestWndShowing = true;
    DWMClientEndDrag();
    FDWMClientNormalRect = FForm->BoundsRect();
    // Must come before the flag is set: while FDWMClientMaximized holds, the WM_WINDOWPOSCHANGING
    // handler forces the window to keep its present bounds. The normal bounds are saved first
    // because this overwrites them.
    FForm->SetBoundsRect(GetMaximizeBounds());
    FDWMClientMaximized = true;
    OnDWMClientMaximize(this);
    if (FDWMHitTestWnd && FDWMHitTestWnd->HandleAllocated())
        ShowWindow(FDWMHitTestWnd->Handle(), SW_HIDE);
    FHitTestWndShowing = false;
    // Runs after the flag is set, since the margins and accent borders depend on it.
    UpdateDWMClient();
}

void TzkStyledForm::DWMClientRestore() {
    if (!FDWMClientMaximized || !FormUsable())
        return;
    FHitTestWndShowing = true;
    DWMClientEndDrag();
    // Cleared before the bounds are set, or the WM_WINDOWPOSCHANGING handler would hold the window
    // at its maximized size.
    FDWMClientMaximized = false;
    UpdateDWMClient();
    FForm->SetBoundsRect(FDWMClientNormalRect);
    OnDWMClientRestore(this);
    FHitTestWndShowing = false;
}

void TzkStyledForm::DWMClientStartDrag() {
    POINT p;
    GetCursorPos(&p);
    FDWMClientDownPoint = {p.x, p.y};
    FDWMClientDown = true;
}

void TzkStyledForm::DWMClientDrag() {
    if (!FDWMClientDown || !FormUsable())
        return;
    POINT c;
    GetCursorPos(&c);
    const TPoint p{c.x, c.y};
    const TRect b = FForm->BoundsRect();
    // A maximized window whose cursor has not moved also comes here; the offset is then zero, so a
    // plain click does not restore it. Otherwise the window moves by the distance since the last
    // point, which becomes the new reference.
    if (!FDWMClientMaximized || p == FDWMClientDownPoint) {
        FForm->SetBounds(b.Left + p.X - FDWMClientDownPoint.X, b.Top + p.Y - FDWMClientDownPoint.Y, b.Width(),
                         b.Height());
        FDWMClientDownPoint = p;
        return;
    }
    // Dragging a maximized window restores it under the cursor, at the same relative position.
    const int w = FDWMClientNormalRect.Width(), h = FDWMClientNormalRect.Height();
    // With the window maximized from 0 to 1920, a normal width of 800 and the cursor at 960, left
    // is 960 - 400 = 560, so the cursor stays at the middle.
    const int left =
        b.Width() > 0 ? p.X - RoundHalfEven(static_cast<double>(p.X - b.Left) * w / b.Width()) : p.X - w / 2;
    // DWMClientRestore uses this rectangle, so the new place has to be stored first.
    FDWMClientNormalRect = {left, b.Top, left + w, b.Top + h};
    DWMClientRestore();
}

// ---------------------------------------------------------------- inactive overlay

void TzkStyledForm::ShowClientInActiveEffect() {
    // Keeps it to one panel at a time, and takes the old one away before the form is pictured
    // again.
    HideClientInActiveEffect();
    if (!FormUsable())
        return;
    FInActivePanel = new TzkClientInActivePanel(this);
    FInActivePanel->ShowPanel(FForm, GetStyleSystemColor(FInActiveClientColor, FForm),
                              FInActiveClientColorAlpha, FInActiveClientBlurAmount);
}

void TzkStyledForm::HideClientInActiveEffect() {
    if (!FInActivePanel)
        return;
    TzkClientInActivePanel* panel = FInActivePanel;
    // Cleared before the panel is hidden and deleted, so a nested call meanwhile finds nothing to
    // delete twice.
    FInActivePanel = nullptr;
    panel->HidePanel();
    delete panel;
}

TzkClientInActivePanel::TzkClientInActivePanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetVisible(false);
    SetStyleElements(TStyleElements{});
}

void TzkClientInActivePanel::ShowPanel(TCustomForm* AForm, TColor AColor, std::uint8_t AColorAlpha,
                                       int ABlurAmount) {
    // The picture comes from what the form shows on screen, so a hidden form or an empty client
    // area gives no panel.
    if (!AForm || !AForm->HandleAllocated() || !IsWindowVisible(AForm->Handle()))
        return;
    RECT cr;
    GetClientRect(AForm->Handle(), &cr);
    if (cr.right <= 0 || cr.bottom <= 0)
        return;
    // Hidden before the copy below, so that the panel is not part of its own picture.
    SetVisible(false);
    SetParent(AForm);
    SetBounds(0, 0, cr.right, cr.bottom);
    FBuffer = std::make_unique<TBitmap>(cr.right, cr.bottom);
    SetBitmapAlpha(FBuffer.get(), 255);
    {
        // What the form shows now, read through a DC of its client area (not a paint DC: this runs
        // outside WM_PAINT).
        TWindowDC dc(AForm->Handle());
        BitBlt(FBuffer->Canvas()->Handle(), 0, 0, cr.right, cr.bottom, dc, 0, 0, SRCCOPY);
    }
    // Set again because the GDI copy brings no usable alpha; the blur and the tint are to work on
    // opaque pixels.
    SetBitmapAlpha(FBuffer.get(), 255);
    if (ABlurAmount > 0)
        StackBlur(FBuffer.get(), ABlurAmount);
    FBuffer->Canvas()->Brush()->SetColor(AColor);
    // The tint goes on after the blur, so it covers the picture evenly.
    FillAlphaRect(FBuffer->Canvas(), TRect{0, 0, cr.right, cr.bottom}, AColorAlpha);
    SetVisible(true);
    // The last child is the topmost one, so the panel covers its siblings; the SetWindowPos below
    // does the same for the window order.
    if (Parent())
        Parent()->SetChildOrder(this, Parent()->ControlCount() - 1);
    if (HandleAllocated())
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Repaint();
}

void TzkClientInActivePanel::HidePanel() {
    SetVisible(false);
    // Paint checks for the missing buffer, so a late paint draws nothing.
    FBuffer.reset();
}

void TzkClientInActivePanel::Paint() {
    if (FBuffer)
        BitBlt(Canvas()->Handle(), 0, 0, FBuffer->Width(), FBuffer->Height(), FBuffer->Canvas()->Handle(), 0,
               0, SRCCOPY);
}

void TzkClientInActivePanel::WndProc(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        // Reported as erased because Paint covers the whole panel; erasing first would flicker.
        Message.Result = 1;
        return;
    }
    TCustomControl::WndProc(Message);
}

} // namespace zk
