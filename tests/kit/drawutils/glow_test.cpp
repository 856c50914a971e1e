#include <cstring>
#include "kit/drawutils/bitmaps.h"
#include "kit/drawutils/glow.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

std::unique_ptr<TBitmap> Bitmap32(int W, int H, std::uint32_t Fill) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(W, H);
    FillBitmapPixels(bmp.get(), Fill);
    return bmp;
}

std::unique_ptr<TBitmap> Sheet(int W, int H) {
    auto bmp = Bitmap32(W, H, 0xFFFFFFFF);
    bmp->Canvas()->Font()->SetName(L"Tahoma");
    bmp->Canvas()->Font()->SetHeight(-14);
    bmp->Canvas()->Font()->SetColor(clBlack);
    return bmp;
}

std::uint32_t& At(TBitmap* Bmp, int X, int Y) {
    return static_cast<std::uint32_t*>(Bmp->ScanLine(Y))[X];
}

bool SamePixels(TBitmap* A, TBitmap* B) {
    if (A->Width() != B->Width() || A->Height() != B->Height())
        return false;
    for (int y = 0; y < A->Height(); ++y)
        if (std::memcmp(A->ScanLine(y), B->ScanLine(y), A->Width() * 4) != 0)
            return false;
    return true;
}

// Reddish: the glow colour shows over white.
bool IsGlow(TColor C) {
    return GetRValue(C) > 200 && GetGValue(C) < 235 && GetBValue(C) < 235;
}

} // namespace

TEST(Glow, ColorizeGlowMaskMakesTheBlurredRedTheAlpha) {
    auto mask = Bitmap32(6, 5, 0xFF808080); // uniform: the blur changes nothing
    ColorizeGlowMask(mask.get(), 3, clRed);
    EXPECT_EQ(mask->AlphaFormat(), afPremultiplied);
    EXPECT_EQ(At(mask.get(), 2, 2), 0x80800000u); // red 255 at alpha 128, premultiplied
    EXPECT_EQ(At(mask.get(), 5, 4), 0x80800000u);

    // A bitmap that is premultiplied already gets premultiplied values once.
    auto again = Bitmap32(2, 2, 0xFFFFFFFF);
    again->SetAlphaFormat(afPremultiplied);
    At(again.get(), 0, 0) = 0xFF404040;
    ColorizeGlowMask(again.get(), 0, RGBColor(0, 0, 255));
    EXPECT_EQ(At(again.get(), 0, 0), 0x40000040u);
    EXPECT_EQ(At(again.get(), 1, 1), 0xFF0000FFu);
}

TEST(Glow, TextGlowBitmapGrowsTheRectangleFirst) {
    auto sheet = Sheet(60, 60);
    std::unique_ptr<TBitmap> cache;
    DrawTextWithGlow(cache, false, sheet->Canvas(), Bounds(20, 20, 10, 8), L"A", DT_SINGLELINE, 0, clRed, 7,
                     true, 255, false, false);
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->Width(), 28); // 10 x 8 grows to 14 x 14
    EXPECT_EQ(cache->Height(), 28);
    std::unique_ptr<TBitmap> wide;
    DrawTextWithGlow(wide, false, sheet->Canvas(), Bounds(0, 0, 40, 20), L"A", DT_SINGLELINE, 0, clRed, 3,
                     false, 255, false, false);
    EXPECT_EQ(wide->Width(), 46);
    EXPECT_EQ(wide->Height(), 26);
}

TEST(Glow, TextGlowSurroundsTheTextAndFollowsTheOffset) {
    const TRect r(30, 20, 90, 40);
    auto render = [&](int Offset, std::uint8_t Alpha) {
        auto sheet = Sheet(140, 70);
        DrawTextWithGlowNoCache(sheet->Canvas(), r, L"Glow", DT_SINGLELINE | DT_VCENTER | DT_CENTER, Offset,
                                clRed, 6, true, Alpha, false, false);
        return sheet;
    };
    auto plain = render(0, 255);
    // The text in the canvas's colour, the glow around it, nothing far away.
    int inkLeft = -1, inkRight = -1;
    const int cy = r.Top + r.Height() / 2;
    for (int x = 0; x < 140; ++x)
        if (GetRValue(PixelAt(plain.get(), x, cy)) < 100) {
            if (inkLeft < 0)
                inkLeft = x;
            inkRight = x;
        }
    ASSERT_GT(inkLeft, r.Left);
    ASSERT_LT(inkRight, r.Right);
    EXPECT_TRUE(IsGlow(PixelAt(plain.get(), inkLeft - 2, cy)));
    EXPECT_TRUE(IsGlow(PixelAt(plain.get(), inkRight + 2, cy)));
    EXPECT_EQ(PixelAt(plain.get(), inkLeft - 10, cy), clWhite);
    EXPECT_EQ(PixelAt(plain.get(), inkRight + 10, cy), clWhite);
    EXPECT_EQ(PixelAt(plain.get(), 5, 5), clWhite);

    // Shifted right and down by 8: glow where there was none, and none where it was faint.
    auto shifted = render(8, 255);
    EXPECT_TRUE(IsGlow(PixelAt(shifted.get(), inkRight + 8, cy + 8)));
    EXPECT_EQ(PixelAt(shifted.get(), inkLeft - 5, cy - 8), clWhite);

    // The constant alpha weakens the glow.
    auto faint = render(0, 60);
    EXPECT_GT(GetGValue(PixelAt(faint.get(), inkLeft - 2, cy)),
              GetGValue(PixelAt(plain.get(), inkLeft - 2, cy)));
}

TEST(Glow, CacheIsBuiltOnceAndRebuiltOnRecreate) {
    auto sheet = Sheet(100, 40);
    const TRect r(10, 5, 90, 35);
    std::unique_ptr<TBitmap> cache;
    DrawTextWithGlow(cache, false, sheet->Canvas(), r, L"One", DT_SINGLELINE, 0, clRed, 5, true, 255, false,
                     false);
    ASSERT_TRUE(cache);
    TBitmap first;
    first.Assign(cache.get());
    TBitmap* kept = cache.get();

    // Without Recreate the glow of the old text stays, whatever the text now is.
    DrawTextWithGlow(cache, false, sheet->Canvas(), r, L"Different", DT_SINGLELINE, 0, clRed, 5, true, 255,
                     false, false);
    EXPECT_EQ(cache.get(), kept);
    EXPECT_TRUE(SamePixels(cache.get(), &first));

    DrawTextWithGlow(cache, true, sheet->Canvas(), r, L"Different", DT_SINGLELINE, 0, clRed, 5, true, 255,
                     false, false);
    ASSERT_TRUE(cache);
    EXPECT_FALSE(SamePixels(cache.get(), &first));

    // Intensive draws the mask four times around the text instead of once on it.
    std::unique_ptr<TBitmap> once;
    DrawTextWithGlow(once, false, sheet->Canvas(), r, L"Different", DT_SINGLELINE, 0, clRed, 5, false, 255,
                     false, false);
    EXPECT_FALSE(SamePixels(cache.get(), once.get()));
}

TEST(Glow, EmptyTextDrawsAnInvisibleGlow) {
    auto sheet = Sheet(50, 30);
    std::unique_ptr<TBitmap> cache;
    DrawTextWithGlow(cache, false, sheet->Canvas(), Rect(5, 5, 45, 25), L"", DT_SINGLELINE, 0, clRed, 4, true,
                     255, false, false);
    EXPECT_TRUE(cache);
    EXPECT_TRUE(SamePixels(sheet.get(), Sheet(50, 30).get()));
}

TEST(Glow, MakeImageGlowFollowsTheImagesShape) {
    // With an alpha channel: the pixels with some alpha are the shape.
    auto image = Bitmap32(12, 12, 0x00000000);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            At(image.get(), x, y) = 0x10203040; // an 8 x 8 block, top left
    TBitmap glow;
    MakeImageGlow(&glow, image.get(), 3, clBlue);
    ASSERT_EQ(glow.Width(), 18);
    ASSERT_EQ(glow.Height(), 18);
    EXPECT_EQ(glow.AlphaFormat(), afPremultiplied);
    EXPECT_EQ(AlphaAt(&glow, 7, 7), 255);    // the block's middle, moved by 3
    EXPECT_EQ(At(&glow, 7, 7), 0xFF0000FFu); // blue
    EXPECT_EQ(AlphaAt(&glow, 16, 16), 0);    // far from it
    // Fading out over the margin, which is as wide as the blur reaches.
    EXPECT_GT(AlphaAt(&glow, 0, 7), 0);
    EXPECT_LT(AlphaAt(&glow, 0, 7), AlphaAt(&glow, 2, 7));
    EXPECT_LT(AlphaAt(&glow, 2, 7), 255);

    // Without alpha: the first pixel (bottom-left) is the transparent colour.
    auto opaque = Bitmap32(8, 8, 0xFF00FF00);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            At(opaque.get(), x, y) = 0xFF000000; // the two top rows differ
    MakeImageGlow(&glow, opaque.get(), 2, clRed);
    EXPECT_GT(AlphaAt(&glow, 5, 2), 100);
    EXPECT_EQ(AlphaAt(&glow, 5, 10), 0);
}

TEST(Glow, ImageGlowIsPlacedByOffsetAndSizeAndCached) {
    TImageList list(nullptr, 6, 6);
    auto red = Bitmap32(6, 6, 0xFFFF0000);
    At(red.get(), 0, 5) = 0x00000000; // some alpha: the shape is the opaque pixels
    list.Add(red.get());
    auto sheet = Bitmap32(40, 40, 0xFFFFFFFF);
    std::unique_ptr<TBitmap> cache;
    DrawImageWithGlowCached(cache, false, sheet->Canvas(), 10, 10, &list, 0, 4, clBlue, 3, 255);
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->Width(), 12);
    EXPECT_EQ(PixelAt(sheet.get(), 12, 12), clRed); // the image on top
    // The glow, shifted by 4, shows right of and below the image, not above or left of it.
    EXPECT_LT(GetRValue(PixelAt(sheet.get(), 17, 17)), 200);
    EXPECT_GT(GetBValue(PixelAt(sheet.get(), 17, 17)), 200);
    EXPECT_EQ(PixelAt(sheet.get(), 8, 8), clWhite);

    // The cached glow is used as it is: another index without Recreate keeps it.
    TBitmap* kept = cache.get();
    DrawImageWithGlowCached(cache, false, sheet->Canvas(), 10, 10, &list, 0, 4, clLime, 9, 255);
    EXPECT_EQ(cache.get(), kept);
    EXPECT_EQ(cache->Width(), 12);
    DrawImageWithGlowCached(cache, true, sheet->Canvas(), 10, 10, &list, 0, 4, clLime, 9, 255);
    EXPECT_EQ(cache->Width(), 24);

    // A bad index draws nothing.
    auto blank = Bitmap32(40, 40, 0xFFFFFFFF);
    DrawImageWithGlow(blank->Canvas(), 10, 10, &list, 1, 0, clBlue, 3, 255);
    DrawImageWithGlow(blank->Canvas(), 10, 10, nullptr, 0, 0, clBlue, 3, 255);
    EXPECT_TRUE(SamePixels(blank.get(), Bitmap32(40, 40, 0xFFFFFFFF).get()));
}
