/*
 * Creates cleared premultiplied bitmaps, measures what has been painted into them, and draws them
 * with as little blending as possible. A bitmap comes from NewClearBitmap, is painted, then
 * Measure records its covered rectangle and row bands, which the TzkFace overload of
 * DrawPremultiplied relies on. Painting after Measure leaves those records stale.
 */
#include "kit/gputils/facecache.h"
#include <algorithm>
#include <cstring>

namespace zk {

void DrawPremultiplied(HDC DC, int X, int Y, TBitmap* Face) {
    if (!Face || Face->Empty())
        return;
    // The constant alpha 255 adds no fading, so only the pixels' own alpha counts.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(DC, X, Y, Face->Width(), Face->Height(), Face->Canvas()->Handle(), 0, 0, Face->Width(),
               Face->Height(), blend);
}

void TzkFace::Measure() {
    Covered = TRect();
    Bands.clear();
    const int w = Bitmap->Width(), h = Bitmap->Height();
    auto row = [&](int Y) { return static_cast<const BYTE*>(Bitmap->ScanLine(Y)) + 3; }; // alpha bytes, 4 apart
    // Starting from inverted bounds leaves left >= right when no pixel shows.
    int left = w, right = 0, top = h, bottom = 0;
    for (int y = 0; y < h; ++y) {
        const BYTE* a = row(y);
        int x = 0;
        while (x < w && a[4 * x] == 0)
            ++x;
        if (x == w)
            continue;
        int last = w - 1;
        // Needs no bounds test, because pixel x is already known to be non-zero. Alphas 0 0 9 0
        // give x = 2 and last = 2, so columns 2 to 3, the right end exclusive.
        while (a[4 * last] == 0)
            --last;
        left = std::min(left, x);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right)
        return; // nothing shows
    Covered = TRect(left, top, right, bottom);
    for (int y = top; y < bottom; ++y) {
        const BYTE* a = row(y);
        int x = left;
        while (x < right && a[4 * x] == 255)
            ++x;
        // A fully transparent row between top and bottom counts as not opaque and is blended.
        const bool opaque = x == right;
        if (!Bands.empty() && Bands.back().Opaque == opaque)
            Bands.back().Bottom = y + 1;
        else
            Bands.push_back({y, y + 1, opaque});
    }
}

void DrawPremultiplied(HDC DC, int X, int Y, const TzkFace* Face) {
    // Bands are empty for an unmeasured face as well as for one that shows nothing.
    if (!Face || Face->Bands.empty())
        return;
    HDC source = Face->Bitmap->Canvas()->Handle();
    const TRect& c = Face->Covered;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    for (const TzkFace::TBand& band : Face->Bands) {
        const int h = band.Bottom - band.Top;
        // An opaque premultiplied pixel blends to itself, alpha 255 included: a copy is the same.
        if (band.Opaque)
            BitBlt(DC, X + c.Left, Y + band.Top, c.Width(), h, source, c.Left, band.Top, SRCCOPY);
        else
            AlphaBlend(DC, X + c.Left, Y + band.Top, c.Width(), h, source, c.Left, band.Top, c.Width(), h, blend);
    }
}

// W and H must be positive, which TzkFaceCache::Get checks first: clearing starts from row H - 1.
std::unique_ptr<TBitmap> NewClearBitmap(int W, int H) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(W, H);
    // Rows are contiguous, the last one lowest in memory.
    std::memset(bitmap->ScanLine(H - 1), 0, static_cast<std::size_t>(bitmap->RowBytes()) * H);
    bitmap->SetAlphaFormat(afPremultiplied);
    return bitmap;
}

} // namespace zk
