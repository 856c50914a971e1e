// RAII guards for GDI handles and device-context state: released on every path. The window-side
// companions (a whole-window DC, capture, timers, hooks, redraw) are in windowguards.h; a check in
// the test suite (tools/check-guards) keeps the raw calls inside these two headers.
#pragma once
#include <windows.h>
#include <utility>

namespace vcl {

// Owns a GDI object (pen, brush, font, bitmap, region) and deletes it.
template <class H> class TGdiHandle {
  public:
    TGdiHandle() = default;
    explicit TGdiHandle(H h) : FHandle(h) {}
    ~TGdiHandle() { Reset(); }
    TGdiHandle(TGdiHandle&& o) noexcept : FHandle(std::exchange(o.FHandle, nullptr)) {}
    TGdiHandle& operator=(TGdiHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            FHandle = std::exchange(o.FHandle, nullptr);
        }
        return *this;
    }
    TGdiHandle(const TGdiHandle&) = delete;
    TGdiHandle& operator=(const TGdiHandle&) = delete;

    H Get() const { return FHandle; }
    operator H() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }
    void Reset(H h = nullptr) {
        if (FHandle)
            DeleteObject(FHandle);
        FHandle = h;
    }
    H Release() { return std::exchange(FHandle, nullptr); }

  private:
    H FHandle = nullptr;
};

using TPenHandle = TGdiHandle<HPEN>;
using TBrushHandle = TGdiHandle<HBRUSH>;
using TFontHandle = TGdiHandle<HFONT>;
using TBitmapHandle = TGdiHandle<HBITMAP>;
using TRegionHandle = TGdiHandle<HRGN>;

// A rectangular region, owned.
inline TRegionHandle RectRegion(int Left, int Top, int Right, int Bottom) {
    return TRegionHandle(CreateRectRgn(Left, Top, Right, Bottom));
}
inline TRegionHandle RectRegion(const RECT& R) {
    return RectRegion(R.left, R.top, R.right, R.bottom);
}

// Selects an object into a DC and selects the previous one back.
class TSelectGuard {
  public:
    TSelectGuard(HDC dc, HGDIOBJ obj) : FDC(dc), FOld(obj ? SelectObject(dc, obj) : nullptr) {}
    ~TSelectGuard() {
        if (FOld)
            SelectObject(FDC, FOld);
    }
    TSelectGuard(const TSelectGuard&) = delete;
    TSelectGuard& operator=(const TSelectGuard&) = delete;

  private:
    HDC FDC;
    HGDIOBJ FOld;
};

// SaveDC / RestoreDC.
class TSaveDCGuard {
  public:
    explicit TSaveDCGuard(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {}
    ~TSaveDCGuard() {
        if (FSaved)
            RestoreDC(FDC, FSaved);
    }
    TSaveDCGuard(const TSaveDCGuard&) = delete;
    TSaveDCGuard& operator=(const TSaveDCGuard&) = delete;

  private:
    HDC FDC;
    int FSaved;
};

// Draws with the stock DC pen in a colour for the scope; the DC's whole state (the previous pen
// included) comes back at its end. A canvas's own objects are selected before (Canvas->Handle()), so
// that the canvas finds them again afterwards.
class TDCPenGuard {
  public:
    TDCPenGuard(HDC DC, COLORREF Color) : FDC(DC), FSaved(DC) {
        SelectObject(DC, GetStockObject(DC_PEN));
        SetColor(Color);
    }
    void SetColor(COLORREF Color) { SetDCPenColor(FDC, Color); }
    HDC DC() const { return FDC; }

  private:
    HDC FDC;
    TSaveDCGuard FSaved;
};

// Keeps a DC's clip region and puts it back at the end of the scope. Only the region is saved:
// RestoreDC would also swap the selected pen, brush and font behind a canvas's back.
class TClipRegionGuard {
  public:
    explicit TClipRegionGuard(HDC DC) : FDC(DC), FSaved(RectRegion(0, 0, 0, 0)) {
        FHad = GetClipRgn(DC, FSaved) == 1;
    }
    ~TClipRegionGuard() { SelectClipRgn(FDC, FHad ? FSaved.Get() : nullptr); }
    TClipRegionGuard(const TClipRegionGuard&) = delete;
    TClipRegionGuard& operator=(const TClipRegionGuard&) = delete;

  private:
    HDC FDC;
    TRegionHandle FSaved;
    bool FHad = false;
};

// A window's DC from GetDC (the screen's for a null window), released with ReleaseDC.
class TWindowDC {
  public:
    explicit TWindowDC(HWND wnd) : FWnd(wnd), FDC(GetDC(wnd)) {}
    ~TWindowDC() {
        if (FDC)
            ReleaseDC(FWnd, FDC);
    }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;
    HDC Get() const { return FDC; }
    operator HDC() const { return FDC; }

  private:
    HWND FWnd;
    HDC FDC;
};

// A memory DC compatible with another DC (or the screen), deleted on exit.
class TMemoryDC {
  public:
    explicit TMemoryDC(HDC compatible = nullptr) : FDC(CreateCompatibleDC(compatible)) {}
    ~TMemoryDC() {
        if (FDC)
            DeleteDC(FDC);
    }
    TMemoryDC(const TMemoryDC&) = delete;
    TMemoryDC& operator=(const TMemoryDC&) = delete;
    HDC Get() const { return FDC; }
    operator HDC() const { return FDC; }

  private:
    HDC FDC;
};

// BeginPaint / EndPaint.
class TPaintGuard {
  public:
    explicit TPaintGuard(HWND wnd) : FWnd(wnd) { FDC = BeginPaint(wnd, &FPS); }
    ~TPaintGuard() { EndPaint(FWnd, &FPS); }
    TPaintGuard(const TPaintGuard&) = delete;
    TPaintGuard& operator=(const TPaintGuard&) = delete;
    HDC DC() const { return FDC; }
    const PAINTSTRUCT& PS() const { return FPS; }

  private:
    HWND FWnd;
    HDC FDC;
    PAINTSTRUCT FPS{};
};

class TCanvas;

// Lends a DC to a canvas for the scope: the canvas draws on it (and is locked) until the end of the
// scope, then gets back the DC it had before, so that a paint nested in another leaves the outer
// paint's canvas intact.
template <class C = TCanvas> class TCanvasDCGuard {
  public:
    TCanvasDCGuard(C& Canvas, HDC DC) : FCanvas(Canvas), FOuter(Canvas.CurrentHandle()) {
        FCanvas.Lock();
        FCanvas.SetHandle(DC);
    }
    ~TCanvasDCGuard() {
        FCanvas.SetHandle(FOuter);
        FCanvas.Unlock();
    }
    TCanvasDCGuard(const TCanvasDCGuard&) = delete;
    TCanvasDCGuard& operator=(const TCanvasDCGuard&) = delete;

  private:
    C& FCanvas;
    HDC FOuter;
};

// A canvas of its own on a DC it does not own, for the time of one call.
template <class Base = TCanvas> class TDCCanvasOn : public Base {
  public:
    explicit TDCCanvasOn(HDC DC) { Base::SetHandle(DC); }
    ~TDCCanvasOn() override { Base::SetHandle(nullptr); }
    TDCCanvasOn(const TDCCanvasOn&) = delete;
    TDCCanvasOn& operator=(const TDCCanvasOn&) = delete;
};
using TDCCanvas = TDCCanvasOn<>;

} // namespace vcl
