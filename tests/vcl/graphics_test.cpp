/*
 * Drives bitmaps, canvases and colour helpers through one cycle: draw or write raw pixels, then
 * read them back. Raw access goes through ScanLine, whose 32-bit pixels keep blue in the lowest
 * byte and alpha in the highest, while PixelAt gives a TColor to compare with the named colours.
 * Changing the alpha format rewrites the stored pixels, so the order of writing pixels and setting
 * the format decides the result.
 */
#include "vcl/graphics/graphics.h"
#include "vcl/core/sysutils.h"
#include "tests/support/testsupport.h"

using namespace vcl;
using zktest::AlphaAt;
using zktest::PixelAt;

TEST(Bitmap, BottomUpScanLinesMatchTheCanvas) {
    TBitmap bmp;
    bmp.SetPixelFormat(pf32bit);
    bmp.SetSize(8, 6);
    bmp.Canvas()->SetPixel(2, 0, clRed);
    bmp.Canvas()->SetPixel(3, 5, clBlue);
    auto* top = static_cast<std::uint8_t*>(bmp.ScanLine(0));
    auto* bottom = static_cast<std::uint8_t*>(bmp.ScanLine(5));
    EXPECT_GT(top, bottom); // row 0 lies at the highest address
    // Pixel 2 starts at byte 2 * 4 and red is the third byte of a pixel; blue, checked next, is
    // the first.
    EXPECT_EQ(top[2 * 4 + 2], 255);
    EXPECT_EQ(bottom[3 * 4 + 0], 255);
    EXPECT_THROW(bmp.ScanLine(6), EInvalidOperation);
}

TEST(Bitmap, ResizingKeepsTheTopLeftPart) {
    TBitmap bmp(10, 10);
    bmp.Canvas()->Brush()->SetColor(clLime);
    bmp.Canvas()->FillRect({0, 0, 10, 10});
    bmp.SetSize(20, 15);
    EXPECT_EQ(PixelAt(&bmp, 9, 9), clLime);
    // (15, 12) lies in the part added by growing from 10 x 10, which starts out black.
    EXPECT_EQ(PixelAt(&bmp, 15, 12), clBlack);
    bmp.SetSize(0, 0);
    EXPECT_TRUE(bmp.Empty());
}

TEST(Bitmap, PremultipliesWhenTheAlphaFormatSaysSo) {
    TBitmap bmp(2, 1);
    auto* p = static_cast<std::uint32_t*>(bmp.ScanLine(0));
    p[0] = 0x80FF8040; // alpha 128
    p[1] = 0x00FFFFFF; // alpha 0
    bmp.SetAlphaFormat(afDefined);
    EXPECT_EQ(p[0], 0x80FF8040u);
    bmp.SetAlphaFormat(afPremultiplied);
    // Each colour is scaled by 128/255: FF becomes 80, 80 becomes 40 and 40 becomes 20, while
    // alpha stays. With alpha 0 the white pixel loses its colour for good.
    EXPECT_EQ(p[0], 0x80804020u);
    EXPECT_EQ(p[1], 0x00000000u);
    bmp.SetAlphaFormat(afDefined);
    EXPECT_EQ(p[0] & 0xFF000000u, 0x80000000u);
    // Dividing back gives 0x80 * 255 / 128 = 255; the tolerance allows for rounding in both
    // directions.
    EXPECT_NEAR(static_cast<int>((p[0] >> 16) & 0xFF), 255, 2);
}

TEST(Bitmap, DrawBlendsAnAlphaBitmap) {
    TBitmap dest(4, 4);
    dest.Canvas()->Brush()->SetColor(clWhite);
    dest.Canvas()->FillRect({0, 0, 4, 4});
    TBitmap src(4, 4);
    for (int y = 0; y < 4; ++y) {
        auto* p = static_cast<std::uint32_t*>(src.ScanLine(y));
        std::fill_n(p, 4, 0x80000000u); // black at half alpha
    }
    src.SetAlphaFormat(afDefined);
    dest.Canvas()->Draw(0, 0, &src);
    int r = GetRValue(PixelAt(&dest, 1, 1));
    // Black adds nothing, so what remains is the white scaled by (255 - 128) / 255, which is 127.
    EXPECT_NEAR(r, 127, 2);
}

TEST(Canvas, ObjectsFollowChangesAndAreDeselected) {
    TBitmap bmp(20, 20);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(clRed);
    c->FillRect({0, 0, 10, 10});
    c->Brush()->SetColor(clBlue); // a new brush handle: the old one must not stay selected
    c->FillRect({10, 10, 20, 20});
    EXPECT_EQ(PixelAt(&bmp, 5, 5), clRed);
    EXPECT_EQ(PixelAt(&bmp, 15, 15), clBlue);
    c->Font()->SetHeight(-30);
    int tall = c->TextHeight(L"X");
    c->Font()->SetHeight(-10);
    EXPECT_GT(tall, c->TextHeight(L"X"));
    // Through Handle() the selected font is the canvas's.
    HFONT selected = static_cast<HFONT>(GetCurrentObject(c->Handle(), OBJ_FONT));
    EXPECT_EQ(selected, c->Font()->Handle());
}

TEST(Canvas, SettingTheBrushColourMakesAClearBrushSolid) {
    TBitmap bmp(10, 10);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(clRed);
    c->Brush()->SetStyle(bsClear);
    c->Brush()->SetColor(clRed); // the same colour: still a fill again
    EXPECT_EQ(c->Brush()->Style(), bsSolid);
    c->FillRect({0, 0, 10, 10});
    EXPECT_EQ(PixelAt(&bmp, 5, 5), clRed);
}

TEST(Colors, SystemColoursResolve) {
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    EXPECT_EQ(ColorToRGB(clBtnFace), static_cast<TColor>(GetSysColor(COLOR_BTNFACE)));
    EXPECT_TRUE(IsSystemColor(clWindow));
    EXPECT_FALSE(IsSystemColor(clNone));
}
