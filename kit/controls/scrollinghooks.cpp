/*
 * Draws a control's frame and scroll bars through the inherited hook into one bitmap, then shares
 * it out between the control's own frame and up to two small windows lying over the bars.
 * AfterMessage follows moves, size changes and visibility and calls UpdateBarWindows, which
 * creates or drops the windows and has each one placed. The area kept by each window, in the
 * control's window coordinates, ties the parts together: placing sets it, and painting uses it
 * both to clip the frame and to pick the piece of the bitmap to copy. Mouse hits pass through to
 * the control and are noted on the way.
 */
#include "kit/controls/scrollinghooks.h"
#include "kit/controls/memo.h"
#include "kit/controls/scrollbox.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

namespace {

constexpr const wchar_t* BarWindowClass = L"ZelkovaScrollBarWindow";

// A child window that carries WS_EX_TOOLWINDOW counts as a pop-up here too, so its bar windows are
// owned pop-ups placed in screen coordinates.
bool IsPopupControl(HWND Control) {
    return !(GetWindowLongW(Control, GWL_STYLE) & WS_CHILD) ||
           (GetWindowLongW(Control, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
}

} // namespace

// ---------------------------------------------------------------- TzkScrollBarWindow

TzkScrollBarWindow::TzkScrollBarWindow(TzkScrollingStyleHook* Hook, int Bar) : FHook(Hook), FBar(Bar) {
    // Registered once, by the first object made. If that fails, the atom stays 0 for the rest of
    // the run and no later object gets a window.
    static const ATOM atom = [] {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = BarWindowClass;
        return RegisterClassExW(&wc);
    }();
    HWND control = Hook->Handle();
    // FHandle stays null on this path, and both Place and the destructor return early on a null
    // handle.
    if (!atom || !control)
        return;
    DWORD style = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_NOPARENTNOTIFY;
    HWND parent;
    if (IsPopupControl(control)) {
        // Over a pop-up or a tool window the bars stay on top of it, owned by it.
        style |= WS_POPUP;
        exStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
        parent = control;
    } else {
        style |= WS_CHILD;
        parent = GetParent(control);
    }
    // Created hidden and with no size; Place supplies both later. The last argument reaches
    // WindowProc in WM_NCCREATE, before FHandle is assigned here.
    FHandle = CreateWindowExW(exStyle, BarWindowClass, L"", style, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), this);
}

TzkScrollBarWindow::~TzkScrollBarWindow() {
    if (!FHandle)
        return;
    // The window may already have gone with its parent; then WM_NCDESTROY cleared FHandle.
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, 0);
    // With the user data already cleared, the messages sent during destruction find no object and
    // leave this one alone.
    DestroyWindow(FHandle);
}

void TzkScrollBarWindow::Place(const TRect& Area, bool Show) {
    HWND control = FHook->Handle();
    if (!FHandle || !control)
        return;
    const UINT common = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    // The emptied area makes the paint code skip this window, and it makes the next showing count
    // as a size change.
    if (!Show || Area.IsEmpty()) {
        FArea = TRect{};
        // Its own flag: a window under a parent not shown yet counts as invisible, yet would show.
        if (GetWindowLongW(FHandle, GWL_STYLE) & WS_VISIBLE)
            SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                         common | SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        return;
    }
    RECT wr{};
    GetWindowRect(control, &wr);
    // Area is relative to the control's window: with the control at screen x 200 and Area.Left
    // 283, the bar starts at 483. A child window needs this turned into its parent's client
    // coordinates below.
    POINT at{wr.left + Area.Left, wr.top + Area.Top};
    // For a pop-up this stays as it is and SWP_NOZORDER is never set, so the early return below
    // does not apply and each call puts the window on top again.
    HWND after = HWND_TOPMOST;
    UINT flags = common | SWP_SHOWWINDOW;
    if (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) {
        ScreenToClient(GetParent(FHandle), &at);
        // Just above the control (or the other bar's window), so that other siblings keep their
        // order over both.
        after = GetWindow(control, GW_HWNDPREV);
        // With the order horizontal bar, vertical bar, control from the top, placing the
        // horizontal one finds the vertical one first and steps past it to itself, so the order is
        // kept. Without this step the two windows would change places at every call.
        if (HWND other = FHook->BarWindow(FBar == SB_VERT ? SB_HORZ : SB_VERT); other && after == other)
            after = GetWindow(other, GW_HWNDPREV);
        if (after == FHandle)
            flags |= SWP_NOZORDER;
        else if (!after)
            after = HWND_TOP;
    }
    // Already there: nothing to move, nothing to repaint.
    RECT now{};
    GetWindowRect(FHandle, &now);
    // The stored area alone is not enough: the control may have moved while the bar kept its place
    // inside it, so the real screen position is compared as well.
    if (Area == FArea && (flags & SWP_NOZORDER) && IsWindowVisible(FHandle) &&
        now.left == wr.left + Area.Left && now.top == wr.top + Area.Top)
        return;
    // A new size shows other parts of the frame: paint it whole.
    if (Area.Width() != FArea.Width() || Area.Height() != FArea.Height())
        flags |= SWP_NOCOPYBITS;
    // Stored before the window moves, so that a paint caused by the move already reads the new
    // area.
    FArea = Area;
    SetWindowPos(FHandle, after, at.x, at.y, Area.Width(), Area.Height(), flags);
}

LRESULT CALLBACK TzkScrollBarWindow::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Messages that come before this one find null user data, which is why the cases below test
    // self.
    if (Msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(LParam);
        SetWindowLongPtrW(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return DefWindowProcW(Wnd, Msg, WParam, LParam);
    }
    auto* self = reinterpret_cast<TzkScrollBarWindow*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
    switch (Msg) {
    case WM_NCHITTEST:
        // The control beneath takes the mouse: its frame knows the bar's parts.
        if (self)
            self->FHook->BarWindowHit();
        return HTTRANSPARENT;
    // Reported as erased without drawing anything: WM_PAINT copies over the whole area, and an
    // erase before it would only flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        TPaintGuard paint(Wnd);
        if (self)
            self->FHook->PaintBarWindow(*self, paint.DC());
        return 0;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    // Also reached when the parent takes the window down with it. The null handle then tells
    // UpdateBarWindows to make a new one.
    case WM_NCDESTROY:
        if (self)
            self->FHandle = nullptr;
        break;
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

// ---------------------------------------------------------------- TzkScrollingStyleHook

TzkScrollingStyleHook::TzkScrollingStyleHook(TWinControl* AControl) : TScrollingStyleHook(AControl) {}

// The bar windows go with the hook through FBarWindows, so their pointer back to it does not
// outlive it.
TzkScrollingStyleHook::~TzkScrollingStyleHook() = default;

// Slot 0 is the horizontal bar and slot 1 the vertical one. The result is also null when the
// object exists but its window has gone.
HWND TzkScrollingStyleHook::BarWindow(int Bar) const {
    const auto& window = FBarWindows[Bar == SB_VERT ? 1 : 0];
    return window ? window->Handle() : nullptr;
}

// With a vertical bar ending at 183 and a horizontal one ending at 200, the vertical area is
// stretched down to 200. Without a horizontal bar it stays as laid out.
TRect TzkScrollingStyleHook::BarArea(int Bar) const {
    TRect area = Layout(Bar).Bar;
    if (Bar == SB_VERT && !area.IsEmpty()) {
        const TRect horz = Layout(SB_HORZ).Bar;
        if (!horz.IsEmpty())
            area.Bottom = horz.Bottom; // the corner between the bars
    }
    return area;
}

void TzkScrollingStyleHook::UpdateBarWindows() {
    HWND h = Handle();
    if (!h)
        return;
    // Set before any window is made, so that a message reaching the hook meanwhile does not start
    // the first placing again from AfterMessage.
    FBarWindowsPlaced = true;
    const bool show = Control()->Visible() && !Control()->ComponentState().Contains(csDestroying);
    for (int bar : {SB_HORZ, SB_VERT}) {
        auto& window = FBarWindows[bar == SB_VERT ? 1 : 0];
        const TRect area = BarArea(bar);
        // A window is made only once its bar has an area. When the bar goes, the window is hidden
        // and kept for the next time.
        if (area.IsEmpty()) {
            if (window)
                window->Place(area, false);
            continue;
        }
        // A window that went with its parent, or lies in the control's former parent, is made anew.
        if (window && (!window->Handle() || ((GetWindowLongW(window->Handle(), GWL_STYLE) & WS_CHILD) &&
                                             GetParent(window->Handle()) != GetParent(h))))
            window.reset();
        // The parent comparison above is limited to child windows, because GetParent of a pop-up
        // returns its owner, here the control itself.
        if (!window)
            window = std::make_unique<TzkScrollBarWindow>(this, bar);
        window->Place(area, show);
    }
}

// Only the first hit since the mouse last left the frame gets past the flag. It is set before
// SetWindowPos, so a hit arriving during the frame change returns at once.
void TzkScrollingStyleHook::BarWindowHit() {
    if (FMouseInScrollBars)
        return;
    FMouseInScrollBars = true;
    if (HWND h = Handle())
        SetWindowPos(h, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The bitmap has the size of the whole window, so its coordinates match those of the bar areas.
// The qualified call is needed: a plain PaintNC would come back here through the override without
// end.
std::unique_ptr<TBitmap> TzkScrollingStyleHook::RenderFrame() {
    HWND h = Handle();
    RECT wr{};
    if (!h || !GetWindowRect(h, &wr) || wr.right <= wr.left || wr.bottom <= wr.top)
        return nullptr;
    auto image = std::make_unique<TBitmap>(wr.right - wr.left, wr.bottom - wr.top);
    TScrollingStyleHook::PaintNC(image->Canvas());
    return image;
}

// Serves a bar window's own WM_PAINT by rendering the frame afresh. The pixel at the area's left
// and top lands at 0, 0 of the bar window.
void TzkScrollingStyleHook::PaintBarWindow(const TzkScrollBarWindow& Window, HDC DC) {
    const TRect& area = Window.Area();
    if (area.IsEmpty())
        return;
    if (auto image = RenderFrame())
        BitBlt(DC, 0, 0, area.Width(), area.Height(), image->Canvas()->Handle(), area.Left, area.Top,
               SRCCOPY);
}

void TzkScrollingStyleHook::PaintNC(TCanvas* Canvas) {
    auto image = RenderFrame();
    if (!image)
        return;
    HDC source = image->Canvas()->Handle();
    {
        // The control's own frame, less its client area and what the bar windows cover.
        HDC target = Canvas->Handle();
        // Limits the exclusions below to this block, so the caller gets its device context back
        // with its former clipping.
        TSaveDCGuard saved(target);
        RECT wr{}, cr{};
        HWND h = Handle();
        GetWindowRect(h, &wr);
        GetClientRect(h, &cr);
        // Goes by way of the screen: a client edge at 202 in a window that starts at 200 becomes 2
        // in window coordinates.
        MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&cr), 2);
        ExcludeClipRect(target, cr.left - wr.left, cr.top - wr.top, cr.right - wr.left, cr.bottom - wr.top);
        for (const auto& window : FBarWindows)
            if (window && !window->Area().IsEmpty()) {
                const TRect& a = window->Area();
                ExcludeClipRect(target, a.Left, a.Top, a.Right, a.Bottom);
            }
        BitBlt(target, 0, 0, image->Width(), image->Height(), source, 0, 0, SRCCOPY);
    }
    // The bars themselves, in the windows over them: shown at once, nothing left pending.
    for (const auto& window : FBarWindows) {
        if (!window || !window->Handle() || window->Area().IsEmpty())
            continue;
        const TRect& a = window->Area();
        {
            TWindowDC dc(window->Handle());
            BitBlt(dc, 0, 0, a.Width(), a.Height(), source, a.Left, a.Top, SRCCOPY);
        }
        // Drops a paint still waiting for this window, which would otherwise render the whole
        // frame a second time.
        ValidateRect(window->Handle(), nullptr);
    }
}

void TzkScrollingStyleHook::WndProc(TMessage& Message) {
    if (Message.Msg == WM_NCMOUSELEAVE)
        FMouseInScrollBars = false;
    TScrollingStyleHook::WndProc(Message);
}

// The inherited handling comes first, so the layout is read after the message has taken effect.
// The two destroy messages never trigger the first placing, as that would make windows for a
// control about to go.
void TzkScrollingStyleHook::AfterMessage(TMessage& Message) {
    TScrollingStyleHook::AfterMessage(Message);
    switch (Message.Msg) {
    case WM_WINDOWPOSCHANGED: // moves, sizes, shows, hides, and bars shown or hidden (frame changes)
    case WM_SHOWWINDOW:
    case WM_STYLECHANGED:
    case CM_VISIBLECHANGED:
        UpdateBarWindows();
        return;
    }
    // The first message the hook sees places the windows.
    if (!FBarWindowsPlaced && Message.Msg != WM_NCDESTROY && Message.Msg != WM_DESTROY)
        UpdateBarWindows();
}

// ---------------------------------------------------------------- TzkScrollBoxStyleHook

TzkScrollBoxStyleHook::TzkScrollBoxStyleHook(TWinControl* AControl) : TzkScrollingStyleHook(AControl) {
    OverrideEraseBkgnd = true;
}

TColor TzkScrollBoxStyleHook::BrushColor() const {
    if (Control()->StyleElements().Contains(seClient))
        return StyleServices()->GetStyleColor(scPanel);
    return StyleServices()->GetSystemColor(Control()->Color());
}

void TzkScrollBoxStyleHook::PaintBackground(TCanvas* Canvas) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(BrushColor());
    Canvas->FillRect(Control()->ClientRect());
}

// SB_ENDSCROLL comes once, when the user lets go of the bar. The frame change moves nothing but
// has the frame, and the bars with it, drawn in their final state.
void TzkScrollBoxStyleHook::AfterMessage(TMessage& Message) {
    TzkScrollingStyleHook::AfterMessage(Message);
    if ((Message.Msg == WM_HSCROLL || Message.Msg == WM_VSCROLL) && LOWORD(Message.WParam) == SB_ENDSCROLL)
        if (HWND h = Handle())
            SetWindowPos(h, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void RegisterScrollingStyleHooks() {
    TStyleEngine::RegisterStyleHook<TzkMemo, TzkScrollingStyleHook>();
    TStyleEngine::RegisterStyleHook<TzkScrollBox, TzkScrollBoxStyleHook>();
}

void UnRegisterScrollingStyleHooks() {
    TStyleEngine::UnRegisterStyleHook(TzkScrollBox::StaticClassName());
    TStyleEngine::UnRegisterStyleHook(TzkMemo::StaticClassName());
}

} // namespace zk
