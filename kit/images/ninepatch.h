// Nine-slice and three-slice drawing of bitmaps: fixed corners, stretched or tiled edges and centre.
#pragma once
#include <cstdint>
#include "kit/drawutils/kitbase.h"

namespace zk {

// The slice margins of a bitmap and how its slices are drawn.
class TzkBitmapOptions : public TPersistent {
    VCL_CLASS(TzkBitmapOptions, TPersistent)
  public:
    // Copies the four margins and the six drawing flags (not DrawInClipRect, not the content
    // margins); fires nothing.
    bool Assign(const TPersistent* Source) override;

    // Setting a margin fires OnChange, even with the same value: the owner rescans its pixels.
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int Value);
    int TopMargin() const { return FTopMargin; }
    void SetTopMargin(int Value);
    int RightMargin() const { return FRightMargin; }
    void SetRightMargin(int Value);
    int BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int Value);

    // The centre (AlphaBlend), the edges (AlphaBlendBorder) or the corners (AlphaBlendCorners) hold
    // pixels that are not opaque and must be blended.
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool Value) { FAlphaBlend = Value; }
    bool AlphaBlendBorder() const { return FAlphaBlendBorder; }
    void SetAlphaBlendBorder(bool Value) { FAlphaBlendBorder = Value; }
    bool AlphaBlendCorners() const { return FAlphaBlendCorners; }
    void SetAlphaBlendCorners(bool Value) { FAlphaBlendCorners = Value; }
    // Centre stretched (else tiled); edges stretched (else tiled).
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value) { FStretch = Value; }
    bool StretchBorder() const { return FStretchBorder; }
    void SetStretchBorder(bool Value) { FStretchBorder = Value; }
    bool DrawOnlyBorder() const { return FDrawOnlyBorder; }
    void SetDrawOnlyBorder(bool Value) { FDrawOnlyBorder = Value; }
    bool DrawInClipRect() const { return FDrawInClipRect; }
    void SetDrawInClipRect(bool Value) { FDrawInClipRect = Value; }

    // Space that controls keep free of their content when drawing over the image.
    int ContentLeftMargin() const { return FContentLeftMargin; }
    void SetContentLeftMargin(int Value) { FContentLeftMargin = Value; }
    int ContentTopMargin() const { return FContentTopMargin; }
    void SetContentTopMargin(int Value) { FContentTopMargin = Value; }
    int ContentRightMargin() const { return FContentRightMargin; }
    void SetContentRightMargin(int Value) { FContentRightMargin = Value; }
    int ContentBottomMargin() const { return FContentBottomMargin; }
    void SetContentBottomMargin(int Value) { FContentBottomMargin = Value; }

    TNotifyEvent OnChange;

  private:
    int FLeftMargin = 0, FTopMargin = 0, FRightMargin = 0, FBottomMargin = 0;
    bool FAlphaBlend = false, FAlphaBlendBorder = false, FAlphaBlendCorners = false;
    bool FStretch = true, FStretchBorder = false, FDrawOnlyBorder = false, FDrawInClipRect = false;
    int FContentLeftMargin = 0, FContentTopMargin = 0, FContentRightMargin = 0, FContentBottomMargin = 0;
};

// StretchBlt (SRCCOPY) of SrcRect of the bitmap onto DstRect of Canvas.
void StretchBitmapRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, const TRect& DstRect);
// Repeats SrcRect over DstRect from its top-left corner, each tile at its own size; the tiles of the
// last row and column are cut at DstRect. Nothing for an empty SrcRect.
void TileBitmapRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, const TRect& DstRect);
// The same, each tile blended with its pixel alpha and the constant Alpha.
void AlphaTileBitmapRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, std::uint8_t Alpha,
                         const TRect& DstRect);

// Draws the bitmap into R by its margins: centred without margins, three slices with one complete
// pair (left and right, or top and bottom), nine slices with all four; nothing otherwise.
void DrawBitmapWithOptions(TBitmap* Bitmap, TzkBitmapOptions* Options, TCanvas* Canvas, std::uint8_t Alpha,
                           const TRect& R);

// Sets the three alpha flags of Options from the bitmap's pixels, scanning exactly the slices each
// flag governs. A bitmap that is empty or not 32-bit clears them; margins without a complete pair
// leave them as they are.
void CheckBitmapAlphaFlags(TBitmap* Bitmap, TzkBitmapOptions* Options);

} // namespace zk
