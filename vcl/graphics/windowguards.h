// RAII guards for window state (the companions of gdiguards.h): a whole-window DC, a moved
// viewport origin, a windows hook, WM_SETREDRAW 0 and LockWindowUpdate, each undone on every path.
#pragma once
#include <windows.h>

namespace vcl {
// The DC of a whole window, frame included (GetWindowDC), released with ReleaseDC.
class TWholeWindowDC {
  public:
    explicit TWholeWindowDC(HWND wnd) : FWnd(wnd), FDC(GetWindowDC(wnd)) {}
    ~TWholeWindowDC() {
        if (FDC)
            ReleaseDC(FWnd, FDC);
    }
    TWholeWindowDC(const TWholeWindowDC&) = delete;
    TWholeWindowDC& operator=(const TWholeWindowDC&) = delete;
    HDC Get() const { return FDC; }
    operator HDC() const { return FDC; }

  private:
    HWND FWnd;
    HDC FDC;
};

// A DC's viewport origin, moved for the scope and put back.
class TViewportOrgGuard {
  public:
    TViewportOrgGuard(HDC dc, int X, int Y) : FDC(dc) { SetViewportOrgEx(dc, X, Y, &FOld); }
    ~TViewportOrgGuard() { SetViewportOrgEx(FDC, FOld.x, FOld.y, nullptr); }
    TViewportOrgGuard(const TViewportOrgGuard&) = delete;
    TViewportOrgGuard& operator=(const TViewportOrgGuard&) = delete;

  private:
    HDC FDC;
    POINT FOld{};
};

// A windows hook (SetWindowsHookEx), unhooked at the end of its life.
class TWindowsHookGuard {
  public:
    TWindowsHookGuard(int IdHook, HOOKPROC Proc, DWORD ThreadId)
        : FHook(SetWindowsHookExW(IdHook, Proc, nullptr, ThreadId)) {}
    ~TWindowsHookGuard() {
        if (FHook)
            UnhookWindowsHookEx(FHook);
    }
    TWindowsHookGuard(const TWindowsHookGuard&) = delete;
    TWindowsHookGuard& operator=(const TWindowsHookGuard&) = delete;
    HHOOK Get() const { return FHook; }

  private:
    HHOOK FHook;
};

// A window's drawing switched off (WM_SETREDRAW 0) for the scope and on again at its end, on every
// path. A null or hidden window is left alone (switching drawing on would show it).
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

// Suspends a window's drawing (WM_SETREDRAW 0) for the scope; at its end drawing resumes and the
// window is redrawn at once with RedrawFlags (0: left to the next paint).
class TRedrawGuard {
  public:
    explicit TRedrawGuard(HWND Wnd, UINT RedrawFlags = RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN |
                                                       RDW_ERASE | RDW_INVALIDATE)
        : FWnd(Wnd), FFlags(RedrawFlags) {
        if (FWnd)
            SendMessageW(FWnd, WM_SETREDRAW, FALSE, 0);
    }
    ~TRedrawGuard() {
        if (!FWnd || !IsWindow(FWnd))
            return;
        SendMessageW(FWnd, WM_SETREDRAW, TRUE, 0);
        if (FFlags)
            RedrawWindow(FWnd, nullptr, nullptr, FFlags);
    }
    TRedrawGuard(const TRedrawGuard&) = delete;
    TRedrawGuard& operator=(const TRedrawGuard&) = delete;

  private:
    HWND FWnd;
    UINT FFlags;
};

// LockWindowUpdate for the scope (only when the lock was granted is it released).
class TWindowUpdateLock {
  public:
    explicit TWindowUpdateLock(HWND wnd) : FLocked(LockWindowUpdate(wnd) != FALSE) {}
    ~TWindowUpdateLock() {
        if (FLocked)
            LockWindowUpdate(nullptr);
    }
    TWindowUpdateLock(const TWindowUpdateLock&) = delete;
    TWindowUpdateLock& operator=(const TWindowUpdateLock&) = delete;

  private:
    bool FLocked;
};

} // namespace vcl
