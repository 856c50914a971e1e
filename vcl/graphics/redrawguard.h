// A window's redraw switched off for a scope (WM_SETREDRAW), released on every path like the GDI
// guards in gdiguards.h.
#pragma once
#include <windows.h>

namespace vcl {

// Switches a window's redraw off (WM_SETREDRAW 0) for the scope and on again at its end, on every
// path. A null or hidden window is left alone (switching redraw on would show it).
class TRedrawOffGuard {
  public:
    explicit TRedrawOffGuard(HWND wnd)
        : FWnd(wnd && (GetWindowLongW(wnd, GWL_STYLE) & WS_VISIBLE) ? wnd : nullptr) {
        if (FWnd)
            SendMessageW(FWnd, WM_SETREDRAW, FALSE, 0);
    }
    ~TRedrawOffGuard() {
        if (FWnd && IsWindow(FWnd))
            SendMessageW(FWnd, WM_SETREDRAW, TRUE, 0);
    }
    TRedrawOffGuard(const TRedrawOffGuard&) = delete;
    TRedrawOffGuard& operator=(const TRedrawOffGuard&) = delete;

  private:
    HWND FWnd;
};

} // namespace vcl
