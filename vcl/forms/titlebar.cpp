/*
 * Runs a form's custom title bar: it applies the bar's settings, takes over part of the form's
 * frame messages and paints the strip with its window buttons. TitleBarFormMessage turns the
 * caption into client area and answers hits there, while the panel passes hits outside its buttons
 * through to the form. ButtonRect is the single source of button geometry, used by both hit
 * testing and painting. A press travels from MouseDown through MouseMove to WM_LBUTTONUP, with
 * FPressedButton and FHotButton as the shared state, and ends as a posted WM_SYSCOMMAND.
 */
#include "vcl/forms/titlebar.h"
#include <algorithm>
#include "vcl/graphics/gdiguards.h"
#include "vcl/themes/themes.h"

namespace vcl {

namespace {

// Falls back to 96, the unscaled DPI, when there is no window or the query returns 0.
int WindowDpiOf(HWND Wnd) {
    UINT dpi = Wnd ? GetDpiForWindow(Wnd) : 0;
    return dpi ? static_cast<int>(dpi) : 96;
}

// Blends each 8-bit channel separately with integer division, which rounds down. Channels 200 and
// 100 at 15 percent give (200 * 85 + 100 * 15) / 100 = 185. PercentOfB must stay within 0 to 100,
// or a channel could spill into its neighbour.
TColor Mix(TColor A, TColor B, int PercentOfB) {
    COLORREF a = ColorToRGB(A), b = ColorToRGB(B);
    auto channel = [&](int shift) {
        int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<COLORREF>((ca * (100 - PercentOfB) + cb * PercentOfB) / 100) << shift;
    };
    return static_cast<TColor>(channel(0) | channel(8) | channel(16));
}

} // namespace

// ---------------------------------------------------------------- TTitleBar

void TTitleBar::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    // Stored before SetWindowPos, because the WM_NCCALCSIZE it triggers reads Enabled() through
    // TitleBarActive.
    FEnabled = Value;
    // The frame changes shape: the system asks for the client area again.
    if (FForm && FForm->HandleAllocated() && !FForm->Parent())
        SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Changed();
}

// Null detaches the panel. A new panel takes the bar's height at once, and the frame is
// recalculated only when the bar is enabled on a top-level form that has a window, since the
// presence of a panel decides whether the caption is removed.
void TTitleBar::SetControl(TTitleBarPanel* Value) {
    if (Value == FControl)
        return;
    FControl = Value;
    if (FControl && FControl->Height() != FHeight)
        FControl->SetHeight(FHeight);
    bool framed = FForm && FForm->HandleAllocated() && !FForm->Parent() && FEnabled;
    if (framed)
        SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Changed();
}

// Zero and negative heights are ignored, so FHeight is not overwritten by them.
void TTitleBar::SetHeight(int Value) {
    if (Value <= 0)
        return;
    // The panel follows even when the height stays: a change of DPI scales the panel on its own.
    if (FControl && FControl->Height() != Value)
        FControl->SetHeight(Value);
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

void TTitleBar::Changed() {
    if (FControl && FControl->HandleAllocated())
        FControl->Invalidate();
}

// ---------------------------------------------------------------- colours and metrics

TTitleBarColors TitleBarColors(const TTitleBar* Bar, bool Active) {
    // A non-system style wins if either StyleColors or SystemColors is on; otherwise the bar's own
    // colours apply.
    TTitleBarColors c{};
    TCustomStyleServices* style = TStyleManager::ActiveStyle();
    if (style && !style->IsSystemStyle() && (Bar->StyleColors() || Bar->SystemColors())) {
        c.Background = style->GetSystemColor(Active ? clActiveCaption : clInactiveCaption);
        c.Foreground = style->GetSystemColor(Active ? clCaptionText : clInactiveCaptionText);
        c.ButtonBackground = c.Background;
        c.ButtonForeground = c.Foreground;
        // The style branch derives the hover and pressed shades by moving the background towards
        // the text colour. White under black text gives 216 per channel for hover and 183 for
        // pressed.
        c.HoverBackground = Mix(c.Background, c.Foreground, 15);
        c.PressedBackground = Mix(c.Background, c.Foreground, 28);
        c.HoverForeground = c.PressedForeground = c.Foreground;
        return c;
    }
    c.Background = Active ? Bar->BackgroundColor() : Bar->InactiveBackgroundColor();
    c.Foreground = Active ? Bar->ForegroundColor() : Bar->InactiveForegroundColor();
    c.ButtonBackground = Active ? Bar->ButtonBackgroundColor() : Bar->ButtonInactiveBackgroundColor();
    c.ButtonForeground = Active ? Bar->ButtonForegroundColor() : Bar->ButtonInactiveForegroundColor();
    // Hover and pressed colours have no inactive variant here, so Active does not affect them.
    c.HoverBackground = Bar->ButtonHoverBackgroundColor();
    c.HoverForeground = Bar->ButtonHoverForegroundColor();
    c.PressedBackground = Bar->ButtonPressedBackgroundColor();
    c.PressedForeground = Bar->ButtonPressedForegroundColor();
    return c;
}

// Sums the sizing frame and the padded border for the given DPI, without looking at the window's
// state. The callers do that: the hit test uses 0 for a maximized window, while WM_NCCALCSIZE adds
// the border only for a maximized one.
int TitleBarResizeBorder(int Dpi) {
    return GetSystemMetricsForDpi(SM_CYFRAME, Dpi) + GetSystemMetricsForDpi(SM_CXPADDEDBORDER, Dpi);
}

bool TitleBarActive(TCustomForm* Form) {
    TTitleBar* bar = Form->CustomTitleBar();
    return bar->Enabled() && bar->Control() && !Form->Parent() && Form->BorderStyle() != bsNone;
}

// ---------------------------------------------------------------- the form's messages

bool TitleBarFormMessage(TCustomForm* Form, TMessage& Message) {
    switch (Message.Msg) {
    case WM_NCCALCSIZE:
    case WM_NCHITTEST:
    case WM_ACTIVATE:
    case WM_SIZE:
    case WM_DPICHANGED:
        break;
    default:
        return false;
    }
    if (!Form->HandleAllocated() || !TitleBarActive(Form))
        return false;
    HWND h = Form->Handle();
    TTitleBar* bar = Form->CustomTitleBar();
    switch (Message.Msg) {
    case WM_NCCALCSIZE: {
        // With a zero WParam, LParam points to a plain RECT instead of NCCALCSIZE_PARAMS, so the
        // cast below would be wrong.
        if (!Message.WParam)
            return false;
        // The system's frame on three sides; on top the caption goes, and with it the top border,
        // which the hit test gives back inside the strip. A maximized window hangs its frame
        // outside the monitor, so its client area starts below that.
        auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(Message.LParam);
        // DefWindowProc replaces the proposed window rectangle in rgrc[0] with the client
        // rectangle, so the original top must be saved first. A normal window at top 100 gets its
        // client top at 100; a maximized one at -8 with an 8-pixel border gets 0.
        const LONG top = params->rgrc[0].top;
        Message.Result = DefWindowProcW(h, WM_NCCALCSIZE, Message.WParam, Message.LParam);
        params->rgrc[0].top = top + (IsZoomed(h) ? TitleBarResizeBorder(WindowDpiOf(h)) : 0);
        return true;
    }
    case WM_NCHITTEST: {
        LRESULT code = DefWindowProcW(h, WM_NCHITTEST, Message.WParam, Message.LParam);
        // The side and bottom borders are already recognised by DefWindowProc; only points it
        // calls client area need sorting out.
        if (code == HTCLIENT) {
            // The casts to short keep the sign: screen coordinates are negative on monitors left
            // of or above the primary one.
            POINT p{static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))};
            ScreenToClient(h, &p);
            RECT client{};
            GetClientRect(h, &client);
            const int dpi = WindowDpiOf(h);
            const int border = IsZoomed(h) ? 0 : TitleBarResizeBorder(dpi);
            const int corner = GetSystemMetricsForDpi(SM_CXSIZE, dpi);
            const bool sizeable = (GetWindowLongW(h, GWL_STYLE) & WS_THICKFRAME) != 0;
            // The resize row is tested before the caption, since both lie in the strip. With a
            // border of 8, a corner of 36 and a client width of 800, a point at y 3 is top-left at
            // x 20, top at x 400 and top-right from x 764.
            if (sizeable && p.y < border)
                code = p.x < corner ? HTTOPLEFT : p.x >= client.right - corner ? HTTOPRIGHT : HTTOP;
            else if (p.y < bar->Control()->Top() + bar->Control()->Height())
                code = HTCAPTION;
        }
        Message.Result = code;
        return true;
    }
    case WM_ACTIVATE:
        // The strip and the controls on it take the colours of the new activation.
        if (bar->Control()->HandleAllocated())
            RedrawWindow(bar->Control()->Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
        return false;
    case WM_SIZE:
    case WM_DPICHANGED:
        // The maximize glyph follows the window's state.
        bar->Control()->Invalidate();
        return false;
    }
    return false;
}

// ---------------------------------------------------------------- TTitleBarPanel

TTitleBarPanel::TTitleBarPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csOpaque});
}

TTitleBarPanel::~TTitleBarPanel() {
    // Clears the form's pointer to this panel, which TitleBarFormMessage would otherwise go on
    // dereferencing.
    if (TCustomForm* form = GetParentForm(this); form && form->CustomTitleBar()->Control() == this)
        form->CustomTitleBar()->SetControl(nullptr);
}

bool TTitleBarPanel::ProvidesDwmBufferedPaint() {
    TCustomForm* form = GetParentForm(this);
    return form && form->CustomTitleBar()->Enabled();
}

// Returns the button's rectangle in panel coordinates, or an empty one if the window style lacks
// that button or this panel is not the control of a working title bar.
TRect TTitleBarPanel::ButtonRect(int HitCode) const {
    TCustomForm* form = GetParentForm(const_cast<TTitleBarPanel*>(this));
    if (!form || !TitleBarActive(form) || form->CustomTitleBar()->Control() != this ||
        !form->HandleAllocated())
        return {};
    const LONG style = GetWindowLongW(form->Handle(), GWL_STYLE);
    const int width = ScaleValue(46);
    int right = Width();
    // Hands out slots from the right edge inwards. An absent button takes no slot, so the order of
    // the three calls is the layout. With a width of 400 and 46-pixel buttons, close spans 354 to
    // 400, maximize 308 to 354 and minimize 262 to 308; without a maximize box, minimize moves to
    // 308.
    auto take = [&](int code, bool present) -> TRect {
        if (!present)
            return {};
        TRect r{right - width, 0, right, Height()};
        right -= width;
        return code == HitCode ? r : TRect{};
    };
    TRect close = take(HTCLOSE, (style & WS_SYSMENU) != 0);
    TRect max = take(HTMAXBUTTON, (style & WS_MAXIMIZEBOX) != 0);
    TRect min = take(HTMINBUTTON, (style & WS_MINIMIZEBOX) != 0);
    return HitCode == HTCLOSE ? close : HitCode == HTMAXBUTTON ? max : min;
}

int TTitleBarPanel::ButtonAt(TPoint P) const {
    for (int code : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON})
        if (TRect r = ButtonRect(code); !r.IsEmpty() && r.Contains(P))
            return code;
    return HTNOWHERE;
}

void TTitleBarPanel::SetHotButton(int Value) {
    // Mouse moves within the same button end here without a repaint.
    if (Value == FHotButton)
        return;
    FHotButton = Value;
    Invalidate();
}

void TTitleBarPanel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_NCHITTEST: {
        // Only the buttons are the panel's own: the rest of the strip is the form's caption.
        TPoint p = ScreenToClient(
            {static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))});
        TCustomForm* form = GetParentForm(this);
        if (form && TitleBarActive(form) && ButtonAt(p) == HTNOWHERE) {
            // Makes the system ask the form beneath, whose own WM_NCHITTEST then answers with
            // caption or resize border.
            Message.Result = HTTRANSPARENT;
            return;
        }
        break;
    }
    case WM_ERASEBKGND:
        // Reports the background as erased, because Paint covers the whole panel itself.
        Message.Result = 1;
        return;
    case WM_LBUTTONUP: {
        // Handled before the base class lets the capture go, which would count as a lost press.
        if (FPressedButton == HTNOWHERE)
            break;
        const int code = FPressedButton;
        const bool over = ButtonAt({Message.XPos(), Message.YPos()}) == code;
        // Cleared before the base class runs, so the WM_CAPTURECHANGED caused by releasing the
        // capture finds no press to cancel.
        FPressedButton = HTNOWHERE;
        FHotButton = over ? code : HTNOWHERE;
        Invalidate();
        TCustomControl::Dispatch(Message);
        if (GetCapture() == Handle())
            SetCaptureControl(nullptr);
        TCustomForm* form = GetParentForm(this);
        // Letting go away from the pressed button cancels the click.
        if (!over || !form || !form->HandleAllocated())
            return;
        HWND h = form->Handle();
        WPARAM command = code == HTCLOSE       ? SC_CLOSE
                         : code == HTMINBUTTON ? SC_MINIMIZE
                         : IsZoomed(h)         ? SC_RESTORE
                                               : SC_MAXIMIZE;
        // Posted: the command may destroy or hide this panel's window.
        PostMessageW(h, WM_SYSCOMMAND, command, 0);
        return;
    }
    case CM_MOUSELEAVE:
        TCustomControl::Dispatch(Message);
        // During a press the hot state is left to MouseMove, which still receives moves through
        // the capture.
        if (FPressedButton == HTNOWHERE)
            SetHotButton(HTNOWHERE);
        return;
    case WM_CAPTURECHANGED:
        TCustomControl::Dispatch(Message);
        // Lost to another window (taking it again ourselves is no loss).
        if (FPressedButton != HTNOWHERE && reinterpret_cast<HWND>(Message.LParam) != Handle()) {
            FPressedButton = HTNOWHERE;
            Invalidate();
        }
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TTitleBarPanel::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    int hot = ButtonAt({X, Y});
    // While a button is held, only that button may light up. Dragging from close onto maximize
    // shows neither as hot, and coming back lights close again.
    if (FPressedButton != HTNOWHERE && hot != FPressedButton)
        hot = HTNOWHERE;
    SetHotButton(hot);
}

void TTitleBarPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    int code = ButtonAt({X, Y});
    if (code == HTNOWHERE)
        return;
    // Set before the capture is taken, so moves and the release are tied to this button from the
    // start.
    FPressedButton = FHotButton = code;
    SetMouseCapture(true);
    Invalidate();
}

void TTitleBarPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The window buttons are released in Dispatch, before the capture goes.
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TTitleBarPanel::Paint() {
    TCustomForm* form = GetParentForm(this);
    const int w = Width(), h = Height();
    if (!form || w <= 0 || h <= 0)
        return;
    const bool active = form->Active();
    TTitleBarColors colors = TitleBarColors(form->CustomTitleBar(), active);
    // A panel on a form whose title bar is off is an ordinary strip in its own colour.
    if (!form->CustomTitleBar()->Enabled())
        colors.Background = Color();
    HDC target = Canvas()->Handle();
    // One bitmap, one copy: the strip never flickers under its buttons.
    TMemoryDC dc(target);
    TBitmapHandle bitmap(CreateCompatibleBitmap(target, w, h));
    TSelectGuard selectBitmap(dc, bitmap.Get());
    {
        TBrushHandle brush(CreateSolidBrush(ColorToRGB(colors.Background)));
        RECT all{0, 0, w, h};
        FillRect(dc, &all, brush);
    }
    const bool zoomed = form->HandleAllocated() && IsZoomed(form->Handle());
    const int glyph = ScaleValue(10);
    // At least one pixel, even if scaling rounds down to 0.
    const int pen = std::max(1, ScaleValue(1));
    for (int code : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE}) {
        TRect r = ButtonRect(code);
        if (r.IsEmpty())
            continue;
        // A held button looks pressed only while the pointer is over it.
        const bool pressed = FPressedButton == code && FHotButton == code;
        const bool hot = FHotButton == code;
        TColor back = pressed ? colors.PressedBackground
                      : hot   ? colors.HoverBackground
                              : colors.ButtonBackground;
        TColor fore = pressed ? colors.PressedForeground
                      : hot   ? colors.HoverForeground
                              : colors.ButtonForeground;
        TBrushHandle brush(CreateSolidBrush(ColorToRGB(back)));
        RECT rr = r;
        FillRect(dc, &rr, brush);
        TPenHandle linePen(CreatePen(PS_SOLID, pen, ColorToRGB(fore)));
        // Keep the guard declared after the pen: destructors run in reverse order, and GDI does
        // not delete a pen that is still selected into a DC.
        TSelectGuard selectPen(dc, linePen.Get());
        // The hollow brush makes Rectangle draw outlines only.
        TSelectGuard selectBrush(dc, GetStockObject(NULL_BRUSH));
        const int x = r.Left + (r.Width() - glyph) / 2, y = r.Top + (r.Height() - glyph) / 2;
        switch (code) {
        case HTMINBUTTON:
            MoveToEx(dc, x, y + glyph / 2, nullptr);
            LineTo(dc, x + glyph, y + glyph / 2);
            break;
        case HTMAXBUTTON:
            if (zoomed) {
                // Draws the front square in full and only the visible edges of the one behind it.
                // With a glyph of 10, d is 2: the front square is 8 by 8 at the lower left, and
                // the other shows 2 pixels above and to its right.
                const int d = std::max(2, glyph / 5);
                Rectangle(dc, x, y + d, x + glyph - d, y + glyph);
                MoveToEx(dc, x + d, y + d, nullptr);
                LineTo(dc, x + d, y);
                LineTo(dc, x + glyph, y);
                LineTo(dc, x + glyph, y + glyph - d);
                LineTo(dc, x + glyph - d, y + glyph - d);
            } else {
                Rectangle(dc, x, y, x + glyph, y + glyph);
            }
            break;
        case HTCLOSE:
            MoveToEx(dc, x, y, nullptr);
            // LineTo leaves out its end point, so both diagonals aim one pixel further to make
            // their ends match.
            LineTo(dc, x + glyph + 1, y + glyph + 1);
            MoveToEx(dc, x + glyph, y, nullptr);
            LineTo(dc, x - 1, y + glyph + 1);
            break;
        }
    }
    BitBlt(target, 0, 0, w, h, dc, 0, 0, SRCCOPY);
}

} // namespace vcl
