/*
 * Fills, tests, blends and resizes bitmaps, with 32-bit pixels as the common ground. The fills and
 * the alpha test take the image as one flat run of pixels from PixelBlock, so a bitmap that is
 * nil, empty or of another depth falls out at that single check. Blending works through GDI
 * handles instead and leaves the stretching to GdiAlphaBlend. DrawBitmapScaled joins the two
 * halves: at scale 1 it blends directly, otherwise it resizes into a temporary bitmap with
 * SmoothResizeBitmap and blends that.
 */
#include "kit/drawutils/bitmaps.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace zk {

namespace {

// The pixel block of a 32-bit bitmap: rows have no padding, and the last row's scan line is the
// lowest address, so the whole image is one run of Width x Height pixels. Nil when there is none.
std::uint32_t* PixelBlock(TBitmap* Bitmap) {
    if (!Bitmap || Bitmap->Empty() || Bitmap->BitsPerPixel() != 32)
        return nullptr;
    return static_cast<std::uint32_t*>(Bitmap->ScanLine(Bitmap->Height() - 1));
}

std::size_t PixelCount(const TBitmap* Bitmap) {
    // Both sides are widened before the multiplication, so a large image cannot overflow int.
    return static_cast<std::size_t>(Bitmap->Width()) * static_cast<std::size_t>(Bitmap->Height());
}

} // namespace

void SetBitmapAlpha(TBitmap* Bitmap, std::uint8_t Alpha) {
    std::uint32_t* p = PixelBlock(Bitmap);
    if (!p)
        return;
    const std::uint32_t a = std::uint32_t(Alpha) << 24;
    for (std::size_t i = 0, n = PixelCount(Bitmap); i < n; ++i)
        p[i] = (p[i] & 0x00FFFFFFu) | a;
}

void SetBitmapColor(TBitmap* Bitmap, TColor Color) {
    std::uint32_t* p = PixelBlock(Bitmap);
    if (!p)
        return;
    // A COLORREF keeps red in its lowest byte while the pixels keep blue there, so red and blue
    // change places: pure red, 0x000000FF, becomes 0x00FF0000.
    const COLORREF c = static_cast<COLORREF>(ColorToRGB(Color));
    const std::uint32_t rgb =
        (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
    for (std::size_t i = 0, n = PixelCount(Bitmap); i < n; ++i)
        p[i] = (p[i] & 0xFF000000u) | rgb;
}

void FillBitmapPixels(TBitmap* Bitmap, std::uint32_t Value) {
    std::uint32_t* p = PixelBlock(Bitmap);
    if (!p)
        return;
    std::fill(p, p + PixelCount(Bitmap), Value);
}

bool HasAlphaChannel(TBitmap* Bitmap) {
    const std::uint32_t* p = PixelBlock(Bitmap);
    if (!p)
        return false;
    // The search stops at the first pixel that is not opaque. A bitmap whose alpha bytes were
    // never set and are all zero therefore counts as having an alpha channel.
    return std::any_of(p, p + PixelCount(Bitmap), [](std::uint32_t v) { return (v >> 24) != 255; });
}

void AlphaBlendRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, const TRect& DstRect,
                    std::uint8_t Alpha) {
    if (!Bitmap || !Canvas || Bitmap->Empty() || SrcRect.IsEmpty() || DstRect.IsEmpty())
        return;
    BLENDFUNCTION bf{AC_SRC_OVER, 0, Alpha, AC_SRC_ALPHA};
    GdiAlphaBlend(Canvas->Handle(), DstRect.Left, DstRect.Top, DstRect.Width(), DstRect.Height(),
                  Bitmap->Canvas()->Handle(), SrcRect.Left, SrcRect.Top, SrcRect.Width(), SrcRect.Height(),
                  bf);
}

void AlphaBlendBitmap(TBitmap* Bitmap, TCanvas* Canvas, int X, int Y, std::uint8_t Alpha) {
    if (!Bitmap)
        return;
    AlphaBlendRect(Bitmap, Canvas, Rect(0, 0, Bitmap->Width(), Bitmap->Height()),
                   Bounds(X, Y, Bitmap->Width(), Bitmap->Height()), Alpha);
}

void SmoothResizeBitmap(TBitmap* Source, TBitmap* Dest) {
    // An empty side would leave nothing to sample or divide by.
    if (!Source || !Dest || Source->Empty() || Dest->Empty() || Source == Dest)
        return;
    // Source itself is never converted; a copy takes the 32-bit format, and this pointer keeps the
    // copy alive while its pixels are read below.
    std::unique_ptr<TBitmap> converted;
    TBitmap* src = Source;
    if (Source->BitsPerPixel() != 32) {
        converted = std::make_unique<TBitmap>();
        converted->Assign(Source);
        converted->SetPixelFormat(pf32bit);
        src = converted.get();
    }
    // The format must be settled before PixelBlock is called: the change can replace the pixel
    // memory, and PixelBlock returns nil for any other depth.
    Dest->SetPixelFormat(pf32bit);

    const std::int64_t sw = src->Width(), sh = src->Height();
    const std::int64_t dw = Dest->Width(), dh = Dest->Height();
    const std::uint32_t* s = PixelBlock(src);
    std::uint32_t* d = PixelBlock(Dest);
    if (sw == dw && sh == dh) {
        std::memcpy(d, s, PixelCount(Dest) * 4);
        return;
    }
    // Row y from the top starts at (height - 1 - y) * width in the block.
    auto srcRow = [&](std::int64_t y) { return s + (sh - 1 - y) * sw; };
    auto dstRow = [&](std::int64_t y) { return d + (dh - 1 - y) * dw; };

    // 16.16 steps. Enlarging divides by a slightly larger count, so that the last destination
    // pixel lands near the last source pixel instead of beyond it; each axis by its own sizes.
    const std::int64_t stepX = dw > sw ? sw * 65536 / (dw + dw / sw - 1) : sw * 65536 / dw;
    const std::int64_t stepY = dh > sh ? sh * 65536 / (dh + dh / sh - 1) : sh * 65536 / dh;

    struct TSample {
        std::int64_t I0, I1;
        std::uint64_t F; // weight of I1, 0..65535
    };
    // Both indices are held at the last pixel, so at the edge I0 and I1 coincide and the fraction
    // has no effect; nothing is read past the row.
    auto sample = [](std::int64_t Pos, std::int64_t Size) {
        std::int64_t i = std::min(Pos >> 16, Size - 1);
        return TSample{i, std::min(i + 1, Size - 1), static_cast<std::uint64_t>(Pos & 0xFFFF)};
    };
    // The horizontal samples are the same for every row, so they are worked out once.
    std::vector<TSample> columns(static_cast<std::size_t>(dw));
    for (std::int64_t x = 0; x < dw; ++x)
        columns[static_cast<std::size_t>(x)] = sample(x * stepX, sw);

    for (std::int64_t y = 0; y < dh; ++y) {
        const TSample row = sample(y * stepY, sh);
        const std::uint32_t* r0 = srcRow(row.I0);
        const std::uint32_t* r1 = srcRow(row.I1);
        const std::uint64_t fy = row.F, gy = 65536 - fy;
        std::uint32_t* out = dstRow(y);
        for (std::int64_t x = 0; x < dw; ++x) {
            const TSample& c = columns[static_cast<std::size_t>(x)];
            const std::uint64_t fx = c.F, gx = 65536 - fx;
            const std::uint32_t p00 = r0[c.I0], p01 = r0[c.I1], p10 = r1[c.I0], p11 = r1[c.I1];
            std::uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint64_t top = ((p00 >> shift) & 0xFF) * gx + ((p01 >> shift) & 0xFF) * fx;
                const std::uint64_t bottom = ((p10 >> shift) & 0xFF) * gx + ((p11 >> shift) & 0xFF) * fx;
                // Each pair of weights adds up to 65536, so the four products add up to at most
                // 255 x 2^32. That needs the 64-bit type, and the shift by 32 brings the value
                // back to 0..255, rounded down.
                result |= static_cast<std::uint32_t>((top * gy + bottom * fy) >> 32) << shift;
            }
            out[x] = result;
        }
    }
}

void DrawBitmapScaled(TBitmap* Bitmap, TCanvas* Canvas, int X, int Y, std::uint8_t Alpha, double Scale) {
    if (!Bitmap || Bitmap->Empty())
        return;
    if (Scale == 1.0) {
        AlphaBlendBitmap(Bitmap, Canvas, X, Y, Alpha);
        return;
    }
    const double fw = std::nearbyint(Scale * Bitmap->Width()), fh = std::nearbyint(Scale * Bitmap->Height());
    // The test is written as a negation so that a scale that is not a number fails it too. The
    // upper bound keeps the conversion to int within range.
    if (!(fw >= 1 && fh >= 1 && fw <= 16777216 && fh <= 16777216))
        return;
    const int w = static_cast<int>(fw), h = static_cast<int>(fh);
    TBitmap scaled;
    scaled.SetPixelFormat(pf32bit);
    scaled.SetSize(w, h);
    SmoothResizeBitmap(Bitmap, &scaled);
    AlphaBlendBitmap(&scaled, Canvas, X, Y, Alpha);
}

} // namespace zk
