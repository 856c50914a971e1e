// GDI+ drawing primitives shared by the kit's GDI+ controls: colour and rectangle conversion,
// rounded-rectangle and capsule paths, the dotted focus frame, light spots, the ellipse shadow,
// and the nine-slice options of GDI+ image collection items.
//
// Every routine takes the caller's graphics object and leaves its smoothing, pixel offset, clip
// and transform as it found them. Pens, brushes and paths live on the stack of each call.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include <cstdint>
#include "kit/drawutils/kitbase.h"

namespace zk {

using TGPRectF = Gdiplus::RectF;
using TGPPointF = Gdiplus::PointF;
using TGPColor = Gdiplus::ARGB;

// Saves the graphics state on construction and restores it on destruction, so that every exit
// path (exceptions included) gives the caller back its smoothing, offset, clip and transform.
class TGPStateGuard {
  public:
    explicit TGPStateGuard(Gdiplus::Graphics* G) : FGraphics(G), FState(G->Save()) {}
    ~TGPStateGuard() { FGraphics->Restore(FState); }
    TGPStateGuard(const TGPStateGuard&) = delete;
    TGPStateGuard& operator=(const TGPStateGuard&) = delete;

  private:
    Gdiplus::Graphics* FGraphics;
    Gdiplus::GraphicsState FState;
};

// A kit colour with alpha as ARGB; clNone is fully transparent whatever the alpha. System colours
// are resolved by the operating system (resolve style colours first with GetStyleSystemColor).
TGPColor ColorToGPColor(TColor Color, std::uint8_t Alpha);
// No half-pixel offset is applied.
TGPRectF RectToGPRectF(const TRect& R);
// Grows R by DX and DY on each side (negative values shrink it).
void InflateGPRectF(TGPRectF& R, float DX, float DY);

// Adds one closed figure: a rectangle whose corners are arcs of diameter 2 x Radius; with
// Radius <= 0 a capsule (or circle) whose ends take the shorter side. The lower arcs use a
// diameter one pixel larger. An empty rectangle adds nothing.
void AddRoundRectPath(Gdiplus::GraphicsPath* Path, const TGPRectF& R, int Radius);
// The same with a fractional radius and no capsule case; the lower arcs grow only when the
// rectangle is taller than the corner.
void AddRoundRectPathF(Gdiplus::GraphicsPath* Path, const TGPRectF& R, float Radius);
void DrawRoundRect(Gdiplus::Graphics* G, const TGPRectF& R, const Gdiplus::Pen* Pen, int Radius);
void DrawRoundRectF(Gdiplus::Graphics* G, const TGPRectF& R, const Gdiplus::Pen* Pen, float Radius);
void FillRoundRect(Gdiplus::Graphics* G, const TGPRectF& R, const Gdiplus::Brush* Brush, int Radius);
// A capsule between the given edges; a width or height that would not be positive becomes MinSize.
void AddCapsulePathLTRB(Gdiplus::GraphicsPath* Path, float MinSize, float Left, float Top, float Right,
                        float Bottom);
void FillCapsuleLTRB(Gdiplus::Graphics* G, TGPColor Color, float MinSize, float Left, float Top, float Right,
                     float Bottom);

// A dotted frame 1 pixel inside R: a 1-pixel pen below scale 2, a 2-pixel pen from there.
void DrawGPFocusRect(Gdiplus::Graphics* G, const TGPRectF& R, TGPColor Color, double Scale);
// A soft white circle of R's width centred on R's centre, from Alpha in the middle to nothing at
// its edge.
void FillLightSpot(Gdiplus::Graphics* G, const TGPRectF& R, std::uint8_t Alpha);
// The hover light: a spot of R's width centred horizontally on X, alpha 50.
void DrawHotLight(Gdiplus::Graphics* G, TGPRectF R, int X);
// One frame (Step 0..10) of the click ripple around (X, Y): it grows from half to all of R's
// width while fading from alpha 70 to 0; steps above 10 draw nothing.
void DrawPressLight(Gdiplus::Graphics* G, const TGPRectF& R, int X, std::uint8_t Step, int Y);
// A dark halo of Size around the ellipse in (X, Y, W, H), heavier below it; Size <= 0 draws nothing.
void DrawEllipseShadow(Gdiplus::Graphics* G, int Size, std::uint8_t Alpha, float X, float Y, float W,
                       float H);

// The nine-slice options of one image of a GDI+ image collection. Setting a margin fires
// OnChange (also when the value is the same); the switches only store their value.
class TzkGPBitmapOptions : public TPersistent {
    VCL_CLASS(TzkGPBitmapOptions, TPersistent)
  public:
    TzkGPBitmapOptions() = default;
    // Copies the eight values from another TzkGPBitmapOptions without firing OnChange.
    bool Assign(const TPersistent* Source) override;

    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int Value);
    int TopMargin() const { return FTopMargin; }
    void SetTopMargin(int Value);
    int RightMargin() const { return FRightMargin; }
    void SetRightMargin(int Value);
    int BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int Value);
    // The centre slice is stretched (else tiled).
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value) { FStretch = Value; }
    // The edge slices are stretched (else tiled).
    bool StretchBorder() const { return FStretchBorder; }
    void SetStretchBorder(bool Value) { FStretchBorder = Value; }
    bool DrawOnlyBorder() const { return FDrawOnlyBorder; }
    void SetDrawOnlyBorder(bool Value) { FDrawOnlyBorder = Value; }
    bool DrawOnlyClient() const { return FDrawOnlyClient; }
    void SetDrawOnlyClient(bool Value) { FDrawOnlyClient = Value; }

    TNotifyEvent OnChange;

  private:
    void Changed() { OnChange(this); }

    int FLeftMargin = 0;
    int FTopMargin = 0;
    int FRightMargin = 0;
    int FBottomMargin = 0;
    bool FStretch = true;
    bool FStretchBorder = false;
    bool FDrawOnlyBorder = false;
    bool FDrawOnlyClient = false;
};

} // namespace zk
