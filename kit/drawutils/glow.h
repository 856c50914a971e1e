// The glow effect: a blurred coloured halo behind text or behind an image's shape. Building a glow
// (mask, blur, colouring) is the expensive part, so the cached variants keep the glow bitmap in a
// variable of the caller, who passes Recreate whenever text, font, size or glow options changed.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include "kit/drawutils/kitbase.h"
#include "vcl/imglist/imglist.h"

namespace zk {

// Draws Text into R (DrawText Flags, plus DT_NOPREFIX when NoPrefix) over its glow. R grows to at
// least 2 x GlowSize each way first. The glow bitmap is built when Cache is empty or Recreate is
// set, and kept in Cache; it is blended AlphaValue-strong, shifted by Offset right and down.
void DrawTextWithGlow(std::unique_ptr<TBitmap>& Cache, bool Recreate, TCanvas* Canvas, const TRect& R,
                      std::wstring_view Text, UINT Flags, int Offset, TColor GlowColor, int GlowSize,
                      bool Intensive, std::uint8_t AlphaValue, bool RightToLeft, bool NoPrefix);
// The same with a glow bitmap built for this call only.
void DrawTextWithGlowNoCache(TCanvas* Canvas, const TRect& R, std::wstring_view Text, UINT Flags, int Offset,
                             TColor GlowColor, int GlowSize, bool Intensive, std::uint8_t AlphaValue,
                             bool RightToLeft, bool NoPrefix);

// Dest becomes the glow of Image's shape, GlowSize larger on every side, premultiplied. The shape is
// the pixels with some alpha when Image has an alpha channel, else those that differ from its first
// pixel (the bottom-left one, taken as the transparent colour).
void MakeImageGlow(TBitmap* Dest, TBitmap* Image, int GlowSize, TColor Color);
// The glow of an image of the list; Dest is left alone for a bad index.
void MakeImageListGlow(TBitmap* Dest, TCustomImageList* ImageList, int Index, int GlowSize, TColor Color);
// The image at (X, Y) over its glow, which is blended Alpha-strong and shifted by Offset.
void DrawImageWithGlow(TCanvas* Canvas, int X, int Y, TCustomImageList* ImageList, int Index, int Offset,
                       TColor Color, int GlowSize, std::uint8_t Alpha);
void DrawImageWithGlowCached(std::unique_ptr<TBitmap>& Cache, bool Recreate, TCanvas* Canvas, int X, int Y,
                             TCustomImageList* ImageList, int Index, int Offset, TColor Color, int GlowSize,
                             std::uint8_t Alpha);

// Blurs a white-on-black mask by GlowSize, then gives every pixel the glow colour with the blurred
// red byte as its alpha, premultiplied.
void ColorizeGlowMask(TBitmap* Bitmap, int GlowSize, TColor Color);

} // namespace zk
