/*
 * Builds a halo as a white-on-black mask, turns it into coloured alpha and blends it under sharp
 * text or an image. Text masks come from BuildTextGlow and image masks from MakeImageGlow; both
 * finish in ColorizeGlowMask. A glow bitmap has a margin of GlowSize on each side for the blur to
 * spread into, so the drawing routines place it GlowSize further left and up. The caller owns the
 * cached bitmap, and it is not compared with the arguments: new text, colour or size shows only
 * after Recreate. The text or image itself is drawn last, even when KitEffectsShown returns false.
 */
#include "kit/drawutils/glow.h"
#include <algorithm>
#include <cstring>
#include "kit/drawutils/bitmaps.h"
#include "kit/drawutils/highcontrast.h"
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

namespace {

constexpr std::uint32_t OpaqueBlack = 0xFF000000u;
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFFu;

// The rectangle of the text and its glow: at least 2 x GlowSize each way.
TRect GlowTextRect(const TRect& R, int GlowSize) {
    // Only the right and bottom edges move, so the text origin stays put: with GlowSize 10, a
    // rectangle 12 wide becomes 20 wide.
    TRect r = R;
    if (r.Width() < 2 * GlowSize)
        r.Right = r.Left + 2 * GlowSize;
    if (r.Height() < 2 * GlowSize)
        r.Bottom = r.Top + 2 * GlowSize;
    return r;
}

std::unique_ptr<TBitmap> BuildTextGlow(TCanvas* Canvas, const TRect& R, std::wstring_view Text, UINT Flags,
                                       TColor GlowColor, int GlowSize, bool Intensive) {
    auto glow = std::make_unique<TBitmap>();
    glow->SetPixelFormat(pf32bit);
    glow->SetSize(R.Width() + 2 * GlowSize, R.Height() + 2 * GlowSize);
    if (glow->Empty())
        return glow;
    TCanvas* c = glow->Canvas();
    // White text on black makes brightness the measure of coverage, so smoothed edges become
    // partial alpha later. The colour must be set after Assign, which would overwrite it.
    c->Font()->Assign(Canvas->Font());
    c->Font()->SetColor(clWhite);
    FillBitmapPixels(glow.get(), OpaqueBlack);
    c->Brush()->SetStyle(bsClear);
    // As large as R itself, so wrapping and alignment match the sharp text drawn later with the
    // same Flags.
    const TRect box(GlowSize, GlowSize, glow->Width() - GlowSize, glow->Height() - GlowSize);
    HDC dc = c->Handle();
    auto draw = [&](int dx, int dy) {
        TRect r = box;
        r.Offset(dx, dy);
        ::DrawTextW(dc, Text.data(), static_cast<int>(Text.size()), r.AsRECT(), Flags);
    };
    // Four copies, each a pixel off centre, thicken the strokes, which leaves more white after the
    // blur and so a stronger glow.
    if (Intensive) {
        draw(-1, 0);
        draw(1, 0);
        draw(0, -1);
        draw(0, 1);
    } else {
        draw(0, 0);
    }
    // GDI leaves the alpha of the text pixels at 0.
    SetBitmapAlpha(glow.get(), 255);
    ColorizeGlowMask(glow.get(), GlowSize, GlowColor);
    return glow;
}

// The part of a premultiplied glow that has some alpha: blending the clear rest changes nothing,
// and a caption's glow is mostly clear margin.
TRect VisibleBounds(TBitmap* Glow) {
    if (!Glow || Glow->Empty())
        return {};
    const int w = Glow->Width(), h = Glow->Height();
    // The last scan line is the lowest address of a bottom-up bitmap, and 32-bit rows have no
    // padding. Row y therefore starts (h - 1 - y) x w pixels in: with h = 10, row 0 is 9 x w
    // pixels from the start.
    const auto* block = static_cast<const std::uint32_t*>(Glow->ScanLine(h - 1));
    auto row = [&](int y) { return block + static_cast<std::size_t>(h - 1 - y) * w; };
    auto clearRow = [&](int y) {
        const std::uint32_t* p = row(y);
        return std::all_of(p, p + w, [](std::uint32_t v) { return (v >> 24) == 0; });
    };
    int top = 0, bottom = h;
    while (top < bottom && clearRow(top))
        ++top;
    if (top == bottom)
        return {};
    while (clearRow(bottom - 1))
        --bottom;
    // Both bounds start inverted and only widen. Each row is searched just outside the bounds
    // found so far: once left is 5, later rows test only x = 0 to 4.
    int left = w, right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* p = row(y);
        for (int x = 0; x < left; ++x)
            if (p[x] >> 24) {
                left = x;
                break;
            }
        for (int x = w - 1; x >= right; --x)
            if (p[x] >> 24) {
                right = x + 1;
                break;
            }
    }
    // Right and bottom are exclusive, as x + 1 and the trimmed bottom give them.
    return {left, top, right, bottom};
}

} // namespace

void ColorizeGlowMask(TBitmap* Bitmap, int GlowSize, TColor Color) {
    if (!Bitmap || Bitmap->Empty() || Bitmap->BitsPerPixel() != 32)
        return;
    StackBlur(Bitmap, GlowSize);
    // Read before the pixels are replaced: a bitmap already marked premultiplied gets its colours
    // scaled here, any other gets plain colours and is converted by SetAlphaFormat at the end.
    const bool premultiplied = Bitmap->AlphaFormat() == afPremultiplied;
    const COLORREF rgb = static_cast<COLORREF>(ColorToRGB(Color));
    // Every pixel is one of 256 values: the colour at each alpha.
    std::uint32_t table[256];
    for (std::uint32_t a = 0; a < 256; ++a) {
        // A red of 200 at alpha 128 is stored as 200 x 128 / 255 = 100.
        if (premultiplied)
            table[a] = (a << 24) | ((GetRValue(rgb) * a / 255) << 16) | ((GetGValue(rgb) * a / 255) << 8) |
                       (GetBValue(rgb) * a / 255);
        else
            table[a] = ColorToPixel(static_cast<TColor>(rgb), static_cast<std::uint8_t>(a));
    }
    auto* p = static_cast<std::uint32_t*>(Bitmap->ScanLine(Bitmap->Height() - 1));
    for (std::size_t i = 0, n = static_cast<std::size_t>(Bitmap->Width()) * Bitmap->Height(); i < n; ++i)
        p[i] = table[(p[i] >> 16) & 0xFF];
    if (!premultiplied)
        Bitmap->SetAlphaFormat(afPremultiplied);
}

void DrawTextWithGlow(std::unique_ptr<TBitmap>& Cache, bool Recreate, TCanvas* Canvas, const TRect& R,
                      std::wstring_view Text, UINT Flags, int Offset, TColor GlowColor, int GlowSize,
                      bool Intensive, std::uint8_t AlphaValue, bool RightToLeft, bool NoPrefix) {
    if (!Canvas)
        return;
    GlowSize = std::max(GlowSize, 0);
    if (NoPrefix)
        Flags |= DT_NOPREFIX;
    Flags = BiDiDrawTextFlags(Flags, RightToLeft);
    const TRect r = GlowTextRect(R, GlowSize);
    // Done before the effects check, so an outdated glow is dropped even while effects are off and
    // is rebuilt when they return.
    if (Recreate)
        Cache.reset();
    if (KitEffectsShown()) {
        if (!Cache)
            Cache = BuildTextGlow(Canvas, r, Text, Flags, GlowColor, GlowSize, Intensive);
        const TRect visible = VisibleBounds(Cache.get());
        TRect target = visible;
        // The visible part keeps its place within the bitmap, whose corner lies GlowSize before
        // the text. With r.Left 50, Offset 2 and GlowSize 8 the corner is at 44, and the glow's
        // text starts at 44 + 8 = 52, 2 right of the sharp text.
        target.Offset(r.Left + Offset - GlowSize, r.Top + Offset - GlowSize);
        AlphaBlendRect(Cache.get(), Canvas, visible, target, AlphaValue);
    }
    if (Text.empty())
        return;
    Canvas->Brush()->SetStyle(bsClear);
    // DrawText takes a writable rectangle, so it gets a copy.
    TRect box = r;
    ::DrawTextW(Canvas->Handle(), Text.data(), static_cast<int>(Text.size()), box.AsRECT(), Flags);
}

void DrawTextWithGlowNoCache(TCanvas* Canvas, const TRect& R, std::wstring_view Text, UINT Flags, int Offset,
                             TColor GlowColor, int GlowSize, bool Intensive, std::uint8_t AlphaValue,
                             bool RightToLeft, bool NoPrefix) {
    std::unique_ptr<TBitmap> glow;
    DrawTextWithGlow(glow, true, Canvas, R, Text, Flags, Offset, GlowColor, GlowSize, Intensive, AlphaValue,
                     RightToLeft, NoPrefix);
}

void MakeImageGlow(TBitmap* Dest, TBitmap* Image, int GlowSize, TColor Color) {
    if (!Dest)
        return;
    GlowSize = std::max(GlowSize, 0);
    // A null Image counts as 0 x 0 and leaves a fully black mask, which becomes a clear glow.
    const int w = Image ? Image->Width() : 0, h = Image ? Image->Height() : 0;
    Dest->SetPixelFormat(pf32bit);
    Dest->SetSize(w + 2 * GlowSize, h + 2 * GlowSize);
    if (Dest->Empty())
        return;
    FillBitmapPixels(Dest, OpaqueBlack);
    if (w > 0 && h > 0) {
        const int bytes = Image->BitsPerPixel() / 8;
        const bool byAlpha = bytes == 4 && HasAlphaChannel(Image);
        // The first pixel in memory: the bottom row's first.
        std::uint32_t first = 0;
        // Three bytes are compared and the top one stays 0 on both sides, so a stray fourth byte
        // in a 32-bit image can't make equal colours differ.
        std::memcpy(&first, Image->ScanLine(h - 1), 3);
        for (int y = 0; y < h; ++y) {
            const auto* src = static_cast<const std::uint8_t*>(Image->ScanLine(y));
            // Skips the margin: with GlowSize 4, image pixel (0, 0) lands at (4, 4).
            auto* dst = static_cast<std::uint32_t*>(Dest->ScanLine(y + GlowSize)) + GlowSize;
            for (int x = 0; x < w; ++x, src += bytes) {
                bool shape;
                if (byAlpha) {
                    // Alpha 1 counts as much as 255, so faint edges cast a full glow.
                    shape = src[3] != 0;
                } else {
                    std::uint32_t colour = 0;
                    std::memcpy(&colour, src, 3);
                    shape = colour != first;
                }
                if (shape)
                    dst[x] = OpaqueWhite;
            }
        }
    }
    ColorizeGlowMask(Dest, GlowSize, Color);
}

void MakeImageListGlow(TBitmap* Dest, TCustomImageList* ImageList, int Index, int GlowSize, TColor Color) {
    if (!Dest || !ImageList || Index < 0 || Index >= ImageList->Count())
        return;
    TBitmap image;
    if (ImageList->GetBitmap(Index, &image))
        MakeImageGlow(Dest, &image, GlowSize, Color);
}

void DrawImageWithGlow(TCanvas* Canvas, int X, int Y, TCustomImageList* ImageList, int Index, int Offset,
                       TColor Color, int GlowSize, std::uint8_t Alpha) {
    std::unique_ptr<TBitmap> glow;
    DrawImageWithGlowCached(glow, true, Canvas, X, Y, ImageList, Index, Offset, Color, GlowSize, Alpha);
}

void DrawImageWithGlowCached(std::unique_ptr<TBitmap>& Cache, bool Recreate, TCanvas* Canvas, int X, int Y,
                             TCustomImageList* ImageList, int Index, int Offset, TColor Color, int GlowSize,
                             std::uint8_t Alpha) {
    if (!Canvas || !ImageList || Index < 0 || Index >= ImageList->Count())
        return;
    GlowSize = std::max(GlowSize, 0);
    if (Recreate)
        Cache.reset();
    if (KitEffectsShown()) {
        if (!Cache) {
            // The cache counts as filled from here on, even if the list yields no image, so
            // another attempt needs Recreate.
            Cache = std::make_unique<TBitmap>();
            MakeImageListGlow(Cache.get(), ImageList, Index, GlowSize, Color);
        }
        AlphaBlendBitmap(Cache.get(), Canvas, X + Offset - GlowSize, Y + Offset - GlowSize, Alpha);
    }
    ImageList->Draw(Canvas, X, Y, Index, true);
}

} // namespace zk
