#include "kit/gputils/glyphs.h"
#include "kit/gputils/glyphroutines.h"
#include <set>
#include <vector>
#include "tests/kit/gputils/gpcanvas.h"

using namespace zk;
using namespace zktest;
using namespace Gdiplus;

namespace {

constexpr TGPColor Red = 0xFFFF0000;

TzkGPButtonGlyphKind KindAt(int Ordinal) {
    return static_cast<TzkGPButtonGlyphKind>(Ordinal);
}

// The pixels of one glyph drawn alone in red on black.
std::vector<TColor> GlyphPixels(TzkGPButtonGlyphKind Kind, const TGPRectF& R, double Scale,
                                std::uint8_t Thickness, int Size = 64) {
    TGPCanvas canvas(Size, Size);
    DrawGPButtonGlyph(canvas.G(), R, Kind, Red, Scale, Thickness, clBlue);
    std::vector<TColor> pixels;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

bool Painted(TGPCanvas& Canvas, int X, int Y) {
    return Canvas.Pixel(X, Y) != clBlack;
}

} // namespace

TEST(GPGlyphs, PenWidth) {
    EXPECT_EQ(GlyphPenWidth(1.5, 1), 1); // Trunc(1.5)
    EXPECT_EQ(GlyphPenWidth(1.5, 2), 3);
    EXPECT_EQ(GlyphPenWidth(1.0, 0), 1); // thickness 0 counts as 1
    EXPECT_EQ(GlyphPenWidth(2.0, 0), 2);
    EXPECT_EQ(GlyphPenWidth(1.75, 3), 5);

    // The rows a horizontal stroke covers.
    struct Case {
        double Scale;
        int Thickness, Rows;
    } cases[] = {{1.5, 1, 1}, {1.5, 2, 3}, {1.0, 0, 1}, {3.0, 0, 3}, {1.0, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.Scale << " thickness " << c.Thickness);
        TGPCanvas canvas(40, 40);
        canvas.G()->SetPixelOffsetMode(PixelOffsetModeHalf);
        DrawGPButtonGlyph(canvas.G(), {10, 10, 20, 21}, zkgpbgkMinus, Red, c.Scale,
                          static_cast<std::uint8_t>(c.Thickness));
        int rows = 0;
        for (int y = 0; y < 40; ++y)
            rows += Painted(canvas, 20, y);
        EXPECT_EQ(rows, c.Rows);
    }
}

TEST(GPGlyphs, RotateGPPoint) {
    TGPPointF dst;
    RotateGPPoint({10, 0}, {0, 0}, true, dst, 90); // clockwise on screen: +x turns to +y
    EXPECT_NEAR(dst.X, 0, 1e-4);
    EXPECT_NEAR(dst.Y, 10, 1e-4);
    RotateGPPoint({5, 0}, {5, 5}, true, dst, 90);
    EXPECT_NEAR(dst.X, 10, 1e-4);
    EXPECT_NEAR(dst.Y, 5, 1e-4);
    RotateGPPoint({5, 0}, {5, 5}, true, dst, -45);
    EXPECT_NEAR(dst.X, 5 - 5 / std::sqrt(2.0), 1e-4);
    EXPECT_NEAR(dst.Y, 5 - 5 / std::sqrt(2.0), 1e-4);
    RotateGPPoint({5, 0}, {5, 5}, false, dst, 90); // the turned offset only
    EXPECT_NEAR(dst.X, 5, 1e-4);
    EXPECT_NEAR(dst.Y, 0, 1e-4);
}

// Every kind draws inside its rectangle (with room for the stroke and its joins) and nothing else,
// at two sizes; only the colour markers show the colour value.
TEST(GPGlyphs, EveryKindDrawsInsideItsRectangle) {
    for (int size : {24, 48}) {
        const int margin = 4; // two pen widths: the stroke's half, miter joins and small overhangs
        const int origin = 12, extent = size + 2 * origin;
        for (int k = 0; k < GPButtonGlyphKindCount; ++k) {
            SCOPED_TRACE(testing::Message() << "kind " << k << " size " << size);
            TGPCanvas canvas(extent, extent);
            const bool marker = KindAt(k) == zkgpbgkColorMarker || KindAt(k) == zkgpbgkFontColorMarker ||
                                KindAt(k) == zkgpbgkFillColorMarker;
            DrawGPButtonGlyph(canvas.G(), TGPRectF(origin, origin, size, size), KindAt(k), Red, 1.0, 2,
                              clBlue);
            int inside = 0, outside = 0, blue = 0;
            for (int y = 0; y < extent; ++y) {
                for (int x = 0; x < extent; ++x) {
                    TColor c = canvas.Pixel(x, y);
                    if (c == clBlack)
                        continue;
                    blue += c == clBlue;
                    bool in = x >= origin && x < origin + size && y >= origin && y < origin + size;
                    bool close = x >= origin - margin && x < origin + size + margin && y >= origin - margin &&
                                 y < origin + size + margin;
                    inside += in;
                    outside += !close;
                }
            }
            EXPECT_GE(inside, size);
            EXPECT_EQ(outside, 0);
            EXPECT_EQ(blue > 0, marker);
        }
    }
}

TEST(GPGlyphs, EveryKindLeavesTheGraphicsStateAlone) {
    TGPCanvas canvas(80, 80);
    Graphics* g = canvas.G();
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    g->SetPixelOffsetMode(PixelOffsetModeHalf);
    g->SetClip(TGPRectF(5, 6, 60, 50));
    g->TranslateTransform(3, 4);
    for (int k = 0; k < GPButtonGlyphKindCount; ++k) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        DrawGPButtonGlyph(g, {8, 8, 40, 40}, KindAt(k), Red, 2.0, 1, clBlue);
        EXPECT_EQ(g->GetSmoothingMode(), SmoothingModeAntiAlias);
        EXPECT_EQ(g->GetPixelOffsetMode(), PixelOffsetModeHalf);
        RectF clip;
        g->GetClipBounds(&clip);
        EXPECT_FLOAT_EQ(clip.X, 2); // in the translated space
        EXPECT_FLOAT_EQ(clip.Y, 2);
        EXPECT_FLOAT_EQ(clip.Width, 60);
        EXPECT_FLOAT_EQ(clip.Height, 50);
        Matrix m;
        g->GetTransform(&m);
        REAL e[6];
        m.GetElements(e);
        EXPECT_FLOAT_EQ(e[4], 3);
        EXPECT_FLOAT_EQ(e[5], 4);
    }
}

TEST(GPGlyphs, SharedRoutinesDrawTheSamePixels) {
    const TGPRectF r(8, 8, 40, 40);
    EXPECT_EQ(GlyphPixels(zkgpbgkPriorArrow, r, 1, 2), GlyphPixels(zkgpbgkNaviLeft, r, 1, 2));
    EXPECT_EQ(GlyphPixels(zkgpbgkNextArrow, r, 1, 2), GlyphPixels(zkgpbgkNaviRight, r, 1, 2));
    auto cross = GlyphPixels(zkgpbgkCancel, r, 1, 2);
    EXPECT_EQ(cross, GlyphPixels(zkgpbgkClear, r, 1, 2));
    EXPECT_EQ(cross, GlyphPixels(zkgpbgkClose, r, 1, 2));
    EXPECT_NE(cross, GlyphPixels(zkgpbgkPriorArrow, r, 1, 2));
}

TEST(GPGlyphs, MaximizeAndRestoreFollowWindows11) {
    // Scale 4: a 4-pixel pen and corners of radius 2, so that the two looks differ.
    const TGPRectF r(8, 8, 40, 40);
    auto roundedMax = GlyphPixels(zkgpbgkMaximizeRounded, r, 4, 1);
    auto rectMax = GlyphPixels(zkgpbgkMaximizeRect, r, 4, 1);
    auto roundedRestore = GlyphPixels(zkgpbgkRestoreRounded, r, 4, 1);
    auto rectRestore = GlyphPixels(zkgpbgkRestoreRect, r, 4, 1);
    ASSERT_NE(roundedMax, rectMax);
    ASSERT_NE(roundedRestore, rectRestore);
    {
        TWindowsVersionGuard windows11(10, 0, 22000);
        EXPECT_EQ(GlyphPixels(zkgpbgkMaximize, r, 4, 1), roundedMax);
        EXPECT_EQ(GlyphPixels(zkgpbgkRestore, r, 4, 1), roundedRestore);
    }
    {
        TWindowsVersionGuard windows10(10, 0, 21999);
        EXPECT_EQ(GlyphPixels(zkgpbgkMaximize, r, 4, 1), rectMax);
        EXPECT_EQ(GlyphPixels(zkgpbgkRestore, r, 4, 1), rectRestore);
    }
}

TEST(GPGlyphs, MoreUsesRoundedDiameterAndGaps) {
    // 24 pixels: circles of diameter 4 centred at cx - 8, cx, cx + 8, leaving 4-pixel gaps.
    TGPCanvas canvas(44, 44);
    DrawGPButtonGlyph(canvas.G(), {10, 10, 24, 24}, zkgpbgkMore, Red, 1, 2);
    for (int x : {14, 22, 30})
        EXPECT_TRUE(Painted(canvas, x, 22)) << x;
    for (int x : {11, 18, 26, 33})
        EXPECT_FALSE(Painted(canvas, x, 22)) << x;
    EXPECT_FALSE(Painted(canvas, 22, 19));
    EXPECT_FALSE(Painted(canvas, 22, 25));
    // The same dots stacked on the vertical centre line.
    TGPCanvas column(44, 44);
    DrawGPButtonGlyph(column.G(), {10, 10, 24, 24}, zkgpbgkDetailPoints, Red, 1, 2);
    for (int y : {14, 22, 30})
        EXPECT_TRUE(Painted(column, 22, y)) << y;
    for (int y : {18, 26})
        EXPECT_FALSE(Painted(column, 22, y)) << y;
}

TEST(GPGlyphs, DetailsBarsRoundHalvesToEven) {
    // cy = 22 and a 3-pixel pen: the middle bar's top is Round(20.5) = 20; H/4 = 6.5 rounds to 6.
    TGPCanvas canvas(50, 50);
    canvas.G()->SetPixelOffsetMode(PixelOffsetModeHalf);
    DrawGPButtonGlyph(canvas.G(), {10, 9, 26, 26}, zkgpbgkDetails, Red, 1, 3);
    std::set<int> rows;
    for (int y = 0; y < 50; ++y)
        if (Painted(canvas, 20, y))
            rows.insert(y);
    EXPECT_EQ(rows, (std::set<int>{14, 15, 16, 20, 21, 22, 26, 27, 28}));
    EXPECT_TRUE(Painted(canvas, 10, 21)); // as wide as R
    EXPECT_TRUE(Painted(canvas, 35, 21));
    EXPECT_FALSE(Painted(canvas, 9, 21));
    EXPECT_FALSE(Painted(canvas, 36, 21));
}

TEST(GPGlyphs, MediaGeometry) {
    TGPCanvas pause(44, 44);
    DrawGPButtonGlyph(pause.G(), {10, 10, 24, 24}, zkgpbgkPause, Red, 1, 2);
    EXPECT_TRUE(Painted(pause, 16, 22)); // cx - H/4
    EXPECT_TRUE(Painted(pause, 28, 22)); // cx + H/4
    EXPECT_FALSE(Painted(pause, 22, 22));
    EXPECT_TRUE(Painted(pause, 16, 11));
    EXPECT_FALSE(Painted(pause, 16, 7));

    TGPCanvas stop(44, 44);
    DrawGPButtonGlyph(stop.G(), {10, 10, 24, 24}, zkgpbgkStop, Red, 1, 2); // outline of (14, 14, 16, 16)
    EXPECT_TRUE(Painted(stop, 14, 22));
    EXPECT_TRUE(Painted(stop, 22, 14));
    EXPECT_TRUE(Painted(stop, 30, 22));
    EXPECT_TRUE(Painted(stop, 22, 30));
    EXPECT_FALSE(Painted(stop, 22, 22));
    EXPECT_FALSE(Painted(stop, 11, 22));

    TGPCanvas rec(44, 44), recOn(44, 44);
    DrawGPButtonGlyph(rec.G(), {10, 10, 24, 24}, zkgpbgkRec, Red, 1, 2);
    DrawGPButtonGlyph(recOn.G(), {10, 10, 24, 24}, zkgpbgkRecOn, Red, 1, 2);
    EXPECT_FALSE(Painted(rec, 22, 22));
    EXPECT_TRUE(Painted(recOn, 22, 22));
    EXPECT_TRUE(Painted(rec, 14, 22));
    EXPECT_FALSE(Painted(rec, 11, 22));
}

TEST(GPGlyphs, MaximizeRectIsShrunkRoundedAndRaised) {
    // H = 27: Round(4.5) = 4 on each side, one pixel up: the outline of (14, 13, 19, 19) on whole pixels.
    TGPCanvas canvas(50, 50);
    canvas.G()->SetPixelOffsetMode(PixelOffsetModeHalf); // the glyph uses its own
    DrawGPButtonGlyph(canvas.G(), {10, 10, 27, 27}, zkgpbgkMaximizeRect, Red, 1, 1);
    EXPECT_TRUE(Painted(canvas, 14, 22));
    EXPECT_FALSE(Painted(canvas, 15, 22));
    EXPECT_FALSE(Painted(canvas, 13, 22));
    EXPECT_TRUE(Painted(canvas, 33, 22));
    EXPECT_FALSE(Painted(canvas, 32, 22));
    EXPECT_TRUE(Painted(canvas, 22, 13));
    EXPECT_FALSE(Painted(canvas, 22, 14));
    EXPECT_TRUE(Painted(canvas, 22, 32));
    EXPECT_FALSE(Painted(canvas, 22, 33));
}

TEST(GPGlyphs, MaximizeRoundedOutlinesTheMaximizeBox) {
    // The same box as the rectangular look; the pen takes whole columns at its left side (x = 14).
    struct Case {
        double Scale;
        std::set<int> Columns;
    } cases[] = {{1, {14}}, {2, {13, 14}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.Scale);
        TGPCanvas canvas(50, 50);
        DrawGPButtonGlyph(canvas.G(), {10, 10, 27, 27}, zkgpbgkMaximizeRounded, Red, c.Scale, 1);
        std::set<int> columns;
        for (int x = 8; x < 20; ++x)
            if (Painted(canvas, x, 22))
                columns.insert(x);
        EXPECT_EQ(columns, c.Columns);
        EXPECT_TRUE(Painted(canvas, 22, 13));
        EXPECT_FALSE(Painted(canvas, 22, 22));
    }
}

TEST(GPGlyphs, RoundedOutlinesChooseThePixelOffsetByPenParity) {
    // Wine's GDI+ ignores the pixel offset when it strokes, so the rule is checked where it is made.
    EXPECT_EQ(glyphs::PenPixelOffsetMode(1), PixelOffsetModeDefault);
    EXPECT_EQ(glyphs::PenPixelOffsetMode(3), PixelOffsetModeDefault);
    EXPECT_EQ(glyphs::PenPixelOffsetMode(2), PixelOffsetModeHighQuality);
    EXPECT_EQ(glyphs::PenPixelOffsetMode(4), PixelOffsetModeHighQuality);
}

TEST(GPGlyphs, RestoreRectHidesTheBackWindowBehindTheFront) {
    // H = 41: H' = 40, each window (X + 8 -/+ 3.33, Y + 8 +/- 3.33, 24, 24) rounded: front (15, 21, 24,
    // 24), back (21, 15, 24, 24).
    TGPCanvas canvas(70, 70);
    DrawGPButtonGlyph(canvas.G(), {10, 10, 41, 41}, zkgpbgkRestoreRect, Red, 1, 1);
    EXPECT_TRUE(Painted(canvas, 15, 30));  // front, left side
    EXPECT_TRUE(Painted(canvas, 30, 21));  // front, top
    EXPECT_TRUE(Painted(canvas, 45, 18));  // back, right side above the front
    EXPECT_TRUE(Painted(canvas, 30, 15));  // back, top
    EXPECT_FALSE(Painted(canvas, 21, 30)); // back's left side, inside the front
    EXPECT_FALSE(Painted(canvas, 30, 39)); // back's bottom, inside the front
    EXPECT_TRUE(Painted(canvas, 21, 18));  // back's left side above the front
}

TEST(GPGlyphs, ChevronDownIsTheLowerHalfOfR) {
    // (10, 20) -> (25, 30) -> (40, 20); the pen ignores any scale.
    auto tipRows = [](std::uint8_t Thickness) {
        TGPCanvas canvas(50, 50);
        canvas.G()->SetPixelOffsetMode(PixelOffsetModeHalf);
        DrawGPChevronDown(canvas.G(), {10, 10, 30, 20}, Red, Thickness);
        EXPECT_TRUE(Painted(canvas, 25, 30));
        EXPECT_TRUE(Painted(canvas, 14, 23));
        EXPECT_TRUE(Painted(canvas, 36, 23));
        EXPECT_FALSE(Painted(canvas, 25, 24));
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 50; ++x)
                EXPECT_FALSE(Painted(canvas, x, y)) << x << "," << y;
        int rows = 0;
        for (int y = 0; y < 50; ++y)
            rows += Painted(canvas, 25, y);
        return rows;
    };
    EXPECT_EQ(tipRows(1), 1);
    EXPECT_EQ(tipRows(3), 3);
}

TEST(GPGlyphs, ColorMarkerShowsTheValueOpaque) {
    TGPCanvas canvas(60, 60);
    DrawGPButtonGlyph(canvas.G(), {10, 10, 40, 40}, zkgpbgkColorMarker, 0x80FF0000, 1, 2, clLime);
    EXPECT_EQ(canvas.Pixel(30, 30), clLime); // the value at full alpha, whatever the glyph's alpha
    TColor ring = canvas.Pixel(15, 30);      // the outline in half-transparent red
    EXPECT_GT(ring & 0xFF, 100);
    EXPECT_LT(ring & 0xFF, 160);
}

TEST(GPGlyphs, InsetKinds) {
    int count = 0;
    for (int k = 0; k < GPButtonGlyphKindCount; ++k)
        count += IsInsetGlyphKind(KindAt(k));
    EXPECT_EQ(count, 62);
    EXPECT_TRUE(IsInsetGlyphKind(zkgpbgkClose));
    EXPECT_TRUE(IsInsetGlyphKind(zkgpbgkSizeCompact));
    EXPECT_FALSE(IsInsetGlyphKind(zkgpbgkPriorArrow));
    EXPECT_FALSE(IsInsetGlyphKind(zkgpbgkMaximize));
    EXPECT_FALSE(IsInsetGlyphKind(zkgpbgkColorMarker));
}
