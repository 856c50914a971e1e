// The DC of a whole window, frame included (GetWindowDC), released with ReleaseDC: what the
// styled form's frame painters draw on outside WM_NCPAINT.
#pragma once
#include <windows.h>

namespace zk {

class TNonClientDC {
  public:
    explicit TNonClientDC(HWND Wnd) : FWnd(Wnd), FDC(GetWindowDC(Wnd)) {}
    ~TNonClientDC() {
        if (FDC)
            ReleaseDC(FWnd, FDC);
    }
    TNonClientDC(const TNonClientDC&) = delete;
    TNonClientDC& operator=(const TNonClientDC&) = delete;
    HDC Get() const { return FDC; }
    operator HDC() const { return FDC; }

  private:
    HWND FWnd;
    HDC FDC;
};

} // namespace zk
