// 32-bit bitmap routines the effects rest on: whole-bitmap fills, constant-alpha blending with
// per-pixel alpha, and a bilinear resize.
#pragma once
#include <cstdint>
#include "kit/drawutils/kitbase.h"

namespace zk {

// The fills work on 32-bit bitmaps only (others are left alone) and cover every pixel.
void SetBitmapAlpha(TBitmap* Bitmap, std::uint8_t Alpha);
// Blue, green and red of every pixel become the colour's (an RGB or system colour); alpha stays.
void SetBitmapColor(TBitmap* Bitmap, TColor Color);
// Every pixel becomes Value ($AARRGGBB).
void FillBitmapPixels(TBitmap* Bitmap, std::uint32_t Value);
// Some pixel of a 32-bit bitmap has an alpha other than 255.
bool HasAlphaChannel(TBitmap* Bitmap);

// Blends SrcRect of the bitmap (premultiplied, per-pixel alpha) stretched onto DstRect of Canvas,
// with the constant Alpha on top.
void AlphaBlendRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, const TRect& DstRect,
                    std::uint8_t Alpha);
// The whole bitmap at (X, Y), unscaled.
void AlphaBlendBitmap(TBitmap* Bitmap, TCanvas* Canvas, int X, int Y, std::uint8_t Alpha);

// Resizes Source into Dest's size (Dest becomes 32-bit) by bilinear interpolation of all four
// bytes; equal sizes copy. Nothing happens when either bitmap is empty.
void SmoothResizeBitmap(TBitmap* Source, TBitmap* Dest);
// AlphaBlendBitmap at Scale (1 unscaled; otherwise resized to Round(Scale x size) first).
void DrawBitmapScaled(TBitmap* Bitmap, TCanvas* Canvas, int X, int Y, std::uint8_t Alpha, double Scale);

} // namespace zk
