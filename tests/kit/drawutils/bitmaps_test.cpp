/*
 * Checks the 32-bit bitmap helpers by reading raw pixels or colours back. Bitmap32 makes a bitmap
 * filled with one value and At reaches a single pixel as 0xAARRGGBB, so a test can plant an odd
 * pixel, run a helper and compare numbers. Fills, alpha detection, blending, resizing and scaled
 * drawing follow in turn. Bitmaps that are empty, or not 32-bit where the fills need that, have to
 * come through unchanged.
 */
#include "kit/drawutils/bitmaps.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Fills row by row through ScanLine, so it does not depend on the order of rows in memory. The
// format is set first because the writes need four bytes per pixel.
std::unique_ptr<TBitmap> Bitmap32(int W, int H, std::uint32_t Fill) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            static_cast<std::uint32_t*>(bmp->ScanLine(y))[x] = Fill;
    return bmp;
}

// Refers straight into the bitmap's memory: X and Y are not checked, the bitmap must be 32-bit,
// and the reference is good only while the bitmap keeps its size and format.
std::uint32_t& At(TBitmap* Bmp, int X, int Y) {
    return static_cast<std::uint32_t*>(Bmp->ScanLine(Y))[X];
}

} // namespace

TEST(Bitmaps, FillsCoverEveryPixelAndKeepTheOtherBytes) {
    auto bmp = Bitmap32(3, 2, 0x11223344);
    At(bmp.get(), 2, 1) = 0x55667788;
    SetBitmapAlpha(bmp.get(), 0x9A);
    EXPECT_EQ(At(bmp.get(), 0, 0), 0x9A223344u);
    EXPECT_EQ(At(bmp.get(), 2, 1), 0x9A667788u);
    SetBitmapColor(bmp.get(), RGBColor(1, 2, 3));
    EXPECT_EQ(At(bmp.get(), 0, 0), 0x9A010203u);
    EXPECT_EQ(At(bmp.get(), 2, 1), 0x9A010203u);
    SetBitmapColor(bmp.get(), clWindow); // system colours are resolved
    COLORREF window = GetSysColor(COLOR_WINDOW);
    // A COLORREF holds red in its lowest byte and the pixel holds it in bits 16 to 23, so the
    // expected value swaps red and blue.
    EXPECT_EQ(At(bmp.get(), 1, 1) & 0xFFFFFF,
              (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window));

    FillBitmapPixels(bmp.get(), 0xFFFFFFFF);
    // Full opacity everywhere counts as no alpha channel; a single pixel below 0xFF is enough to
    // change the answer, at either end of the bitmap.
    EXPECT_FALSE(HasAlphaChannel(bmp.get()));
    At(bmp.get(), 2, 1) = 0xFEFFFFFF; // the last pixel in memory order
    EXPECT_TRUE(HasAlphaChannel(bmp.get()));
    At(bmp.get(), 2, 1) = 0xFFFFFFFF;
    At(bmp.get(), 0, 0) = 0x00FFFFFF; // the first
    EXPECT_TRUE(HasAlphaChannel(bmp.get()));

    // Not 32-bit, or empty: left alone.
    TBitmap rgb;
    rgb.SetPixelFormat(pf24bit);
    rgb.SetSize(2, 2);
    // Two 24-bit pixels take 6 bytes, so byte 5 is the last of the row, and a fill with four bytes
    // per pixel would have overwritten it.
    std::memset(rgb.ScanLine(0), 0x42, 6);
    FillBitmapPixels(&rgb, 0);
    SetBitmapAlpha(&rgb, 0);
    EXPECT_EQ(static_cast<std::uint8_t*>(rgb.ScanLine(0))[5], 0x42);
    EXPECT_FALSE(HasAlphaChannel(&rgb));
    TBitmap empty;
    FillBitmapPixels(&empty, 0);
    EXPECT_FALSE(HasAlphaChannel(&empty));
}

TEST(Bitmaps, AlphaBlendUsesPixelAndConstantAlpha) {
    auto canvas = Bitmap32(10, 10, 0xFFFFFFFF);
    auto blue = Bitmap32(2, 2, 0xFF0000FF); // premultiplied opaque blue
    At(blue.get(), 1, 1) = 0x00000000;      // one clear pixel
    AlphaBlendBitmap(blue.get(), canvas->Canvas(), 3, 4, 255);
    EXPECT_EQ(PixelAt(canvas.get(), 3, 4), clBlue);
    EXPECT_EQ(PixelAt(canvas.get(), 4, 5), clWhite);
    EXPECT_EQ(PixelAt(canvas.get(), 5, 4), clWhite); // nothing outside

    // White under blue at 128: red and green become 255 x 127 / 255 = 127, while blue gets 128 +
    // 127 = 255. The tolerance allows for rounding in the blend.
    AlphaBlendBitmap(blue.get(), canvas->Canvas(), 6, 6, 128);
    TColor half = PixelAt(canvas.get(), 6, 6);
    EXPECT_NEAR(GetRValue(half), 127, 2);
    EXPECT_NEAR(GetGValue(half), 127, 2);
    EXPECT_EQ(GetBValue(half), 255);

    // Stretched: 2 x 2 onto 6 x 4.
    auto stretched = Bitmap32(10, 10, 0xFFFFFFFF);
    // Each source pixel covers 3 x 2 target pixels, so the clear one lands on columns 4 to 6 and
    // rows 3 to 4. Column 7 is outside, as Right is exclusive.
    AlphaBlendRect(blue.get(), stretched->Canvas(), Rect(0, 0, 2, 2), Rect(1, 1, 7, 5), 255);
    EXPECT_EQ(PixelAt(stretched.get(), 1, 1), clBlue);
    EXPECT_EQ(PixelAt(stretched.get(), 6, 2), clBlue);
    EXPECT_EQ(PixelAt(stretched.get(), 6, 4), clWhite); // the clear quarter
    EXPECT_EQ(PixelAt(stretched.get(), 7, 1), clWhite);
}

TEST(Bitmaps, SmoothResizeCopiesShrinksAndEnlarges) {
    // Equal sizes copy all four bytes.
    auto src = Bitmap32(3, 2, 0x80402010);
    At(src.get(), 2, 1) = 0x01020304;
    auto dst = Bitmap32(3, 2, 0);
    SmoothResizeBitmap(src.get(), dst.get());
    EXPECT_EQ(At(dst.get(), 0, 0), 0x80402010u);
    EXPECT_EQ(At(dst.get(), 2, 1), 0x01020304u);

    // Halving takes every other pixel exactly.
    auto row = Bitmap32(4, 1, 0);
    // The factor 0x01010101 repeats the value in all four bytes; the largest, 180, fits a byte, so
    // nothing carries over. Pixels 0, 60, 120, 180 halve to 0 and 120.
    for (int x = 0; x < 4; ++x)
        At(row.get(), x, 0) = 0x01010101u * (x * 60);
    auto half = Bitmap32(2, 1, 0xFFFFFFFF);
    SmoothResizeBitmap(row.get(), half.get());
    EXPECT_EQ(At(half.get(), 0, 0), 0u);
    EXPECT_EQ(At(half.get(), 1, 0), 0x01010101u * 120);

    // Enlarging interpolates every byte and ends on the last source pixel.
    auto pair = Bitmap32(2, 1, 0);
    At(pair.get(), 1, 0) = 0xFAFAFAFA; // 250 in every byte
    auto wide = Bitmap32(4, 1, 0);
    SmoothResizeBitmap(pair.get(), wide.get());
    // 100 and 200 lie 0.4 and 0.8 of the way from 0 to 250; the last pixel is held at the source's
    // end.
    const int expected[] = {0, 100, 200, 250};
    for (int x = 0; x < 4; ++x)
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(static_cast<int>((At(wide.get(), x, 0) >> shift) & 0xFF), expected[x], 1) << x;
}

TEST(Bitmaps, SmoothResizeKeepsTheEdgesOfANonUniformEnlargement) {
    // One column, white over black, made 16 times wider but only 4 times higher: the vertical step
    // comes from the heights alone, so the last row is the source's last row.
    auto src = Bitmap32(1, 2, 0xFFFFFFFF);
    At(src.get(), 0, 1) = 0xFF000000;
    auto dst = Bitmap32(16, 8, 0x12345678);
    SmoothResizeBitmap(src.get(), dst.get());
    // Both outer columns are read. Going down, the values may stay equal but never rise, so no row
    // wraps round or reads past the source.
    for (int x : {0, 15}) {
        EXPECT_EQ(At(dst.get(), x, 0), 0xFFFFFFFFu);
        EXPECT_EQ(At(dst.get(), x, 7), 0xFF000000u);
        for (int y = 1; y < 8; ++y)
            EXPECT_LE(At(dst.get(), x, y) & 0xFF, At(dst.get(), x, y - 1) & 0xFF);
    }
}

TEST(Bitmaps, SmoothResizeOfEmptyBitmapsDoesNothing) {
    auto src = Bitmap32(4, 4, 0xFF112233);
    TBitmap empty;
    auto dst = Bitmap32(2, 2, 0x01010101);
    EXPECT_NO_THROW(SmoothResizeBitmap(&empty, dst.get()));
    EXPECT_EQ(At(dst.get(), 0, 0), 0x01010101u);
    EXPECT_NO_THROW(SmoothResizeBitmap(src.get(), &empty));
    EXPECT_TRUE(empty.Empty());
    // Has a width but no rows, so a test of the width alone would not catch it.
    TBitmap flat;
    flat.SetPixelFormat(pf32bit);
    flat.SetSize(5, 0);
    EXPECT_NO_THROW(SmoothResizeBitmap(src.get(), &flat));
}

TEST(Bitmaps, DrawBitmapScaled) {
    auto red = Bitmap32(4, 2, 0xFFFF0000);
    struct Case {
        double Scale;
        int W, H;
    } cases[] = {{1.0, 4, 2}, {2.0, 8, 4}, {1.25, 5, 2}, {0.5, 2, 1}, {0.1, 0, 0}};
    // The sizes round to whole pixels: at 1.25 the height 2.5 becomes 2, and at 0.1 both sides
    // become 0 and nothing is painted. The largest case, 8 x 4 at (2, 3), still leaves white on
    // every side, so an overrun would show.
    for (const Case& c : cases) {
        auto canvas = Bitmap32(20, 10, 0xFFFFFFFF);
        DrawBitmapScaled(red.get(), canvas->Canvas(), 2, 3, 255, c.Scale);
        // The red covers exactly W x H pixels at (2, 3).
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                bool inside = x >= 2 && x < 2 + c.W && y >= 3 && y < 3 + c.H;
                EXPECT_EQ(PixelAt(canvas.get(), x, y), inside ? clRed : clWhite)
                    << c.Scale << " at " << x << "," << y;
            }
    }
}
