// An image collection with one image (index 0) that fills its rectangle with one colour and counts
// its draws: a wallpaper or background image whose pixels tests can recognise.
#pragma once
#include "kit/images/imagecollection.h"

namespace zktest {

using namespace zk;

class TFillCollection : public TzkCustomImageCollection {
    VCL_CLASS(TFillCollection, TzkCustomImageCollection)
  public:
    TFillCollection(TComponent* AOwner, TColor Fill, bool Solid)
        : TzkCustomImageCollection(AOwner), Fill(Fill), Solid(Solid) {}
    bool IsIndexAvailable(int AIndex) override { return AIndex == 0; }
    bool IsSolidDrawing(int) override { return Solid; }
    void Draw(TCanvas* ACanvas, const TRect& ARect, int, double) override {
        ++DrawCount;
        ACanvas->Brush()->SetStyle(bsSolid);
        ACanvas->Brush()->SetColor(Fill);
        ACanvas->FillRect(ARect);
    }
    TColor Fill;
    bool Solid;
    int DrawCount = 0;
};

} // namespace zktest
