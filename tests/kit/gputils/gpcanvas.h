// A 32-bit memory bitmap with a GDI+ graphics object on its canvas, for the GDI+ painting tests.
#pragma once
#include <memory>
#include "kit/gputils/gputils.h"
#include "tests/support/testsupport.h"

namespace zktest {

class TGPCanvas {
  public:
    TGPCanvas(int Width, int Height, TColor Background = clBlack) : FBitmap(Width, Height) {
        FBitmap.SetPixelFormat(pf32bit);
        Clear(Background);
        FGraphics = std::make_unique<Gdiplus::Graphics>(FBitmap.Canvas()->Handle());
    }
    Gdiplus::Graphics* G() { return FGraphics.get(); }
    TBitmap* Bitmap() {
        FGraphics->Flush(Gdiplus::FlushIntentionSync);
        return &FBitmap;
    }
    int Width() const { return FBitmap.Width(); }
    int Height() const { return FBitmap.Height(); }
    // The pixel as RGB ($00BBGGRR), after GDI+ has finished drawing.
    TColor Pixel(int X, int Y) { return PixelAt(Bitmap(), X, Y); }
    void Clear(TColor Color) {
        FBitmap.Canvas()->Brush()->SetColor(Color);
        FBitmap.Canvas()->FillRect({0, 0, FBitmap.Width(), FBitmap.Height()});
    }

  private:
    TBitmap FBitmap;
    std::unique_ptr<Gdiplus::Graphics> FGraphics;
};

} // namespace zktest
