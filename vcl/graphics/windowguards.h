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

// A window's drawing switched off (WM_SETREDRAW 0) for the scope and on again at its end.
class TRedrawOffGuard {
  public:
    explicit TRedrawOffGuard(HWND wnd) : FWnd(wnd) { SendMessageW(wnd, WM_SETREDRAW, FALSE, 0); }
    ~TRedrawOffGuard() { SendMessageW(FWnd, WM_SETREDRAW, TRUE, 0); }
    TRedrawOffGuard(const TRedrawOffGuard&) = delete;
    TRedrawOffGuard& operator=(const TRedrawOffGuard&) = delete;

  private:
    HWND FWnd;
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
