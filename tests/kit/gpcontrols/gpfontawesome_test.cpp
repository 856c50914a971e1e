// The icon-font renderer: loading the carried font, glyph size and placement, colour and alpha, and
// the indices and programs for which nothing may be drawn.
#include <gtest/gtest.h>
#include <climits>
#include "kit/gpcontrols/gpfontawesome.h"
#include "tests/kit/gputils/gpcanvas.h"

using namespace zk;
using zktest::TGPCanvas;

namespace {

constexpr int SquareGlyph = 0xC8; // a filled square: its ink is easy to measure

struct TInk {
    int Left = INT_MAX, Top = INT_MAX, Right = -1, Bottom = -1;
    bool Empty() const { return Right < 0; }
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
};

// Pixels that differ clearly from the white background.
TInk InkOf(TGPCanvas& C) {
    TInk ink;
    for (int y = 0; y < C.Height(); ++y)
        for (int x = 0; x < C.Width(); ++x) {
            TColor p = C.Pixel(x, y);
            if (GetRValue(p) < 200 || GetGValue(p) < 200 || GetBValue(p) < 200) {
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
        }
    return ink;
}

TzkGPFontAwesome& Renderer() {
    TzkGPFontAwesome* r = GPFontAwesome();
    EXPECT_NE(r, nullptr);
    return *r;
}

} // namespace

TEST(TzkGPFontAwesome, TheSharedRendererHoldsTheCarriedFont) {
    ASSERT_NE(GPFontAwesome(), nullptr);
    EXPECT_TRUE(GPFontAwesome()->FontLoaded());
}

TEST(TzkGPFontAwesome, AutomaticSizeIsNinetyPercentOfTheShorterSideCentredInTheBox) {
    TGPCanvas c(80, 80, clWhite);
    // Box (10, 10)-(70, 50): 60 x 40, so the glyph is Trunc(40 x 0.9) = 36 pixels high.
    Renderer().Draw(c.G(), 0xFF000000, TGPRectF(10, 10, 60, 40), 0, SquareGlyph);
    TInk ink = InkOf(c);
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 40.0, 1.5);
    EXPECT_GE(ink.Height(), 36 * 6 / 10);
    EXPECT_LE(ink.Height(), 36);
    EXPECT_GE(ink.Top, 10);
    EXPECT_LE(ink.Bottom, 50);
}

TEST(TzkGPFontAwesome, AFixedHeightIsKeptWhateverTheBox) {
    TGPCanvas small(80, 80, clWhite), large(80, 80, clWhite);
    Renderer().Draw(small.G(), 0xFF000000, TGPRectF(0, 0, 80, 80), 17, SquareGlyph);
    Renderer().Draw(large.G(), 0xFF000000, TGPRectF(0, 0, 80, 80), 34, SquareGlyph);
    TInk a = InkOf(small), b = InkOf(large);
    ASSERT_FALSE(a.Empty());
    ASSERT_FALSE(b.Empty());
    EXPECT_LE(a.Height(), 17);
    EXPECT_NEAR(static_cast<double>(b.Height()) / a.Height(), 2.0, 0.3);
    // Centred vertically by (80 - 17) / 2: the ink lies in that band.
    EXPECT_GE(a.Top, 31);
    EXPECT_LE(a.Bottom, 31 + 17);
}

TEST(TzkGPFontAwesome, DrawsInTheColourWithItsAlpha) {
    TGPCanvas opaque(60, 60, clWhite), half(60, 60, clWhite);
    Renderer().Draw(opaque.G(), 0xFFFF0000, TGPRectF(0, 0, 60, 60), 0, SquareGlyph);
    Renderer().Draw(half.G(), 0x80FF0000, TGPRectF(0, 0, 60, 60), 0, SquareGlyph);
    TInk ink = InkOf(opaque);
    ASSERT_FALSE(ink.Empty());
    const int cx = (ink.Left + ink.Right) / 2, cy = (ink.Top + ink.Bottom) / 2;
    EXPECT_EQ(opaque.Pixel(cx, cy), RGB(255, 0, 0));
    TColor p = half.Pixel(cx, cy);
    EXPECT_EQ(GetRValue(p), 255);
    EXPECT_NEAR(GetGValue(p), 127, 3);
}

TEST(TzkGPFontAwesome, TheCanvasOverloadDrawsTheSameGlyph) {
    TBitmap bitmap(40, 40);
    bitmap.SetPixelFormat(pf32bit);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect({0, 0, 40, 40});
    Renderer().Draw(bitmap.Canvas(), clBlue, 255, TRect{0, 0, 40, 40}, 0, SquareGlyph);
    EXPECT_EQ(zktest::PixelAt(&bitmap, 20, 20), RGB(0, 0, 255));
}

// An index whose character leaves the private-use area would draw an ordinary character (or
// overflow): nothing is drawn.
TEST(TzkGPFontAwesome, IndicesOutsideThePrivateUseAreaDrawNothing) {
    for (int index : {0x900, 0x1000, -0x1001, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(TzkGPFontAwesome::GlyphChar(index), 0);
        TGPCanvas c(40, 40, clWhite);
        Renderer().Draw(c.G(), 0xFF000000, TGPRectF(0, 0, 40, 40), 0, index);
        EXPECT_TRUE(InkOf(c).Empty());
    }
    EXPECT_EQ(TzkGPFontAwesome::GlyphChar(0x8FF), wchar_t(0xF8FF));
    EXPECT_EQ(TzkGPFontAwesome::GlyphChar(-0x1000), wchar_t(0xE000));
}

// Every other test program carries no icon font and starts all the same; a renderer loaded from
// such a module draws nothing.
TEST(TzkGPFontAwesome, AModuleWithoutTheFontDrawsNothing) {
    TzkGPFontAwesome missing(GetModuleHandleW(L"kernel32.dll"));
    EXPECT_FALSE(missing.FontLoaded());
    TGPCanvas c(40, 40, clWhite);
    missing.Draw(c.G(), 0xFF000000, TGPRectF(0, 0, 40, 40), 0, SquareGlyph);
    EXPECT_TRUE(InkOf(c).Empty());
}
