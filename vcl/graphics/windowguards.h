// RAII guards for window state (the companions of gdiguards.h): a whole-window DC, a moved
// viewport origin, a windows hook, WM_SETREDRAW 0, LockWindowUpdate, the mouse capture, a window
// timer and a buffered animation, each undone on every path.
#pragma once
#include <windows.h>
#include <uxtheme.h>
#include "vcl/graphics/gdiguards.h"

namespace vcl {

// Gives a window its region (SetWindowRgn): the system owns the region once it took it; when it
// did not, the region is freed here. A null region gives the window its whole rectangle back.
inline bool SetWindowRegion(HWND Wnd, TRegionHandle Region, bool Redraw) {
    if (!SetWindowRgn(Wnd, Region.Get(), Redraw ? TRUE : FALSE))
        return false;
    Region.Release();
    return true;
}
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

// A window's drawing switched on or off as a state that outlasts the call (a control's SetRedraw,
// undone by a later message). Code that turns drawing off for a scope uses TRedrawOffGuard.
inline void SetWindowRedraw(HWND Wnd, bool Redraw) {
    SendMessageW(Wnd, WM_SETREDRAW, Redraw ? TRUE : FALSE, 0);
}

// What TRedrawOffGuard redraws at its end to show the whole window at once, frame and children.
inline constexpr UINT RedrawWholeWindowNow =
    RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE;

// A window's drawing switched off (WM_SETREDRAW 0) for the scope and on again at its end, on every
// path; then the window is redrawn with RedrawFlags (0: left to the next paint). A null or hidden
// window is left alone (switching drawing on would show it), and so is one destroyed meanwhile.
class TRedrawOffGuard {
  public:
    explicit TRedrawOffGuard(HWND Wnd, UINT RedrawFlags = 0)
        : FWnd(Wnd && (GetWindowLongW(Wnd, GWL_STYLE) & WS_VISIBLE) ? Wnd : nullptr), FFlags(RedrawFlags) {
        if (FWnd)
            SetWindowRedraw(FWnd, false);
    }
    ~TRedrawOffGuard() {
        if (!FWnd || !IsWindow(FWnd))
            return;
        SetWindowRedraw(FWnd, true);
        if (FFlags)
            RedrawWindow(FWnd, nullptr, nullptr, FFlags);
    }
    TRedrawOffGuard(const TRedrawOffGuard&) = delete;
    TRedrawOffGuard& operator=(const TRedrawOffGuard&) = delete;

  private:
    HWND FWnd;
    UINT FFlags;
};

// The redraw-off guard that shows the whole window again at once when it ends.
class TRedrawGuard : public TRedrawOffGuard {
  public:
    explicit TRedrawGuard(HWND Wnd, UINT RedrawFlags = RedrawWholeWindowNow)
        : TRedrawOffGuard(Wnd, RedrawFlags) {}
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

// The mouse captured by a window for the scope (or for the life of the member holding it), and
// released at its end unless another window has taken it meanwhile.
class TMouseCaptureGuard {
  public:
    explicit TMouseCaptureGuard(HWND Wnd) : FWnd(Wnd) { SetCapture(Wnd); }
    ~TMouseCaptureGuard() {
        if (FWnd && GetCapture() == FWnd)
            ReleaseCapture();
    }
    TMouseCaptureGuard(const TMouseCaptureGuard&) = delete;
    TMouseCaptureGuard& operator=(const TMouseCaptureGuard&) = delete;
    // The window still has the capture.
    bool Held() const { return FWnd && GetCapture() == FWnd; }

  private:
    HWND FWnd;
};

// A window timer, killed at the end of the scope (a window destroyed meanwhile took it along).
class TWindowTimerGuard {
  public:
    TWindowTimerGuard(HWND Wnd, UINT_PTR Id, UINT Milliseconds) : FWnd(Wnd), FId(Id) {
        Restart(Milliseconds);
    }
    ~TWindowTimerGuard() {
        if (FStarted && IsWindow(FWnd))
            KillTimer(FWnd, FId);
    }
    TWindowTimerGuard(const TWindowTimerGuard&) = delete;
    TWindowTimerGuard& operator=(const TWindowTimerGuard&) = delete;
    // Starts the timer again with a new period.
    void Restart(UINT Milliseconds) {
        FStarted = SetTimer(FWnd, FId, Milliseconds, nullptr) != 0 || FStarted;
    }
    UINT_PTR Id() const { return FId; }

  private:
    HWND FWnd;
    UINT_PTR FId;
    bool FStarted = false;
};

// A buffered animation (BeginBufferedAnimation) ended with its frames shown (EndBufferedAnimation
// with TRUE) at the end of the scope. The procedures are passed in: the system binds them at run
// time where it has them.
class TBufferedAnimationGuard {
  public:
    using TBeginProc = HANIMATIONBUFFER(WINAPI*)(HWND, HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*,
                                                 BP_ANIMATIONPARAMS*, HDC*, HDC*);
    using TEndProc = HRESULT(WINAPI*)(HANIMATIONBUFFER, BOOL);
    TBufferedAnimationGuard(TBeginProc Begin, TEndProc End, HWND Wnd, HDC Target, const RECT& Area,
                            BP_BUFFERFORMAT Format, BP_ANIMATIONPARAMS& Params)
        : FEnd(End) {
        if (Begin && End)
            FBuffer = Begin(Wnd, Target, &Area, Format, nullptr, &Params, &FFrom, &FTo);
    }
    ~TBufferedAnimationGuard() {
        if (FBuffer)
            FEnd(FBuffer, TRUE);
    }
    TBufferedAnimationGuard(const TBufferedAnimationGuard&) = delete;
    TBufferedAnimationGuard& operator=(const TBufferedAnimationGuard&) = delete;
    explicit operator bool() const { return FBuffer != nullptr; }
    // The DCs to draw the animation's first and last frames into (null when the system has none).
    HDC From() const { return FFrom; }
    HDC To() const { return FTo; }

  private:
    TEndProc FEnd;
    HANIMATIONBUFFER FBuffer = nullptr;
    HDC FFrom = nullptr;
    HDC FTo = nullptr;
};

} // namespace vcl
