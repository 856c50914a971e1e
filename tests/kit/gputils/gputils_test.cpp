/*
 * Checks the GDI+ drawing helpers from two sides: the geometry of the paths they build and the
 * pixels they leave on a memory bitmap. Path tests collect a path's points and compare the rounded
 * figure arc by arc with the expected diameters. Painting tests draw on a fresh or cleared canvas
 * and sample a few telling pixels, where one colour channel stands for the strength of a white
 * light or grey shadow. The last tests need no canvas: they cover the bitmap options, namely their
 * defaults, which setters notify, and how values are copied.
 */
#include "kit/gputils/gputils.h"
#include <cmath>
#include <vector>
#include "tests/kit/gputils/gpcanvas.h"

using namespace zk;
using namespace zktest;
using namespace Gdiplus;

namespace {

// A TColor holds red in its lowest byte, the reverse of the GDI+ order. For white light on black,
// red alone gives the strength: alpha 70 reads as about 70.
std::uint8_t Red(TColor C) {
    return static_cast<std::uint8_t>(C & 0xFF);
}
std::uint8_t Green(TColor C) {
    return static_cast<std::uint8_t>((C >> 8) & 0xFF);
}

// An empty path gives an empty vector and GetPathPoints is not called, so callers can test the
// size before they index.
std::vector<PointF> PathPoints(GraphicsPath& Path) {
    std::vector<PointF> points(Path.GetPointCount());
    if (!points.empty())
        Path.GetPathPoints(points.data(), static_cast<INT>(points.size()));
    return points;
}

// A rounded-rectangle figure is four 90-degree arcs: checks, in order, where each arc starts and
// ends for arc boxes of diameter UpperD above and LowerD below, and that the figure is closed. (GDI+
// drops the joining point when an arc starts where the previous one ended.)
void ExpectRoundRectFigure(GraphicsPath& Path, const TGPRectF& R, float UpperD, float LowerD) {
    const float x = R.X, y = R.Y, w = R.Width, h = R.Height;
    // For {0, 0, 100, 40} with diameters 10 and 11 the eight points are (0, 5), (5, 0), (95, 0),
    // (100, 5), (100, 34.5), (94.5, 40), (5.5, 40), (0, 34.5): the start and end of each arc in
    // drawing order.
    const PointF expected[8] = {
        {x, y + UpperD / 2},         {x + UpperD / 2, y},         // top left, 180 -> 270
        {x + w - UpperD / 2, y},     {x + w, y + UpperD / 2},     // top right, 270 -> 360
        {x + w, y + h - LowerD / 2}, {x + w - LowerD / 2, y + h}, // bottom right, 0 -> 90
        {x + LowerD / 2, y + h},     {x, y + h - LowerD / 2},     // bottom left, 90 -> 180
    };
    std::vector<PointF> points = PathPoints(Path);
    // Each 90-degree arc is one Bezier curve of 4 points, so four arcs give 16. Up to three joints
    // between them can be merged, which leaves 13. The check must be fatal, because front() and
    // back() below need a non-empty vector.
    ASSERT_GE(points.size(), 13u);
    ASSERT_LE(points.size(), 16u);
    auto same = [](const PointF& a, const PointF& b) {
        return std::abs(a.X - b.X) < 1e-3 && std::abs(a.Y - b.Y) < 1e-3;
    };
    EXPECT_TRUE(same(points.front(), expected[0]));
    EXPECT_TRUE(same(points.back(), expected[7]));
    // The search position never moves back, so the points must come in order. It also stays on a
    // match, so that one merged point can serve as the end of one arc and the start of the next.
    // After a miss it stands at the end and the later points fail as well.
    std::size_t at = 0;
    for (int i = 0; i < 8; ++i) {
        while (at < points.size() && !same(points[at], expected[i]))
            ++at;
        EXPECT_LT(at, points.size()) << "arc " << i / 2 + 1 << (i % 2 ? " end " : " start ") << expected[i].X
                                     << "," << expected[i].Y;
    }
    // This includes the Bezier control points. A curve stays within the hull of its control
    // points, so the whole outline is then inside R.
    for (const PointF& p : points) {
        EXPECT_TRUE(p.X >= x - 1e-3 && p.X <= x + w + 1e-3 && p.Y >= y - 1e-3 && p.Y <= y + h + 1e-3)
            << p.X << "," << p.Y;
    }
    std::vector<BYTE> types(points.size());
    Path.GetPathTypes(types.data(), static_cast<INT>(types.size()));
    EXPECT_TRUE(types.back() & PathPointTypeCloseSubpath);
}

} // namespace

TEST(GPUtils, ColorToGPColor) {
    // clNone gives 0 even at alpha 255, so "no colour" can't turn into an opaque one.
    for (int alpha : {0, 1, 128, 255})
        EXPECT_EQ(ColorToGPColor(clNone, alpha), 0u) << alpha;
    EXPECT_EQ(ColorToGPColor(clRed, 255), 0xFFFF0000u);
    EXPECT_EQ(ColorToGPColor(0x336699, 0x80), 0x80996633u); // $00BBGGRR in, $AARRGGBB out
    // clBtnFace is a system colour index, not an RGB value. The expected channels are read at run
    // time, so the result doesn't depend on the desktop theme.
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(ColorToGPColor(clBtnFace, 77),
              Color::MakeARGB(77, GetRValue(face), GetGValue(face), GetBValue(face)));
}

TEST(GPUtils, RectConversionAndInflation) {
    TGPRectF r = RectToGPRectF(TRect{10, 20, 35, 60});
    EXPECT_EQ(r.X, 10);
    EXPECT_EQ(r.Y, 20);
    EXPECT_EQ(r.Width, 25);
    EXPECT_EQ(r.Height, 40);
    // Each side moves by the given amount, so the size changes by twice that: X 10 - 2.5 = 7.5 and
    // width 25 + 5 = 30. A negative amount shrinks: Y 20 + 3 = 23 and height 40 - 6 = 34.
    InflateGPRectF(r, 2.5f, -3);
    EXPECT_FLOAT_EQ(r.X, 7.5f);
    EXPECT_FLOAT_EQ(r.Y, 23);
    EXPECT_FLOAT_EQ(r.Width, 30);
    EXPECT_FLOAT_EQ(r.Height, 34);
}

TEST(GPUtils, RoundRectPathCorners) {
    // With a radius of 0 or less the upper diameter is the shorter side less 0.5: 20 gives 19.5,
    // and 20.5 below. Otherwise it is twice the radius: 5 gives 10, and 11 below. With H = 10 a
    // lower arc of 11 would be taller than the rectangle, so it stays at 10.
    struct Case {
        TGPRectF R;
        int Radius;
        float UpperD, LowerD;
    } cases[] = {
        {{0, 0, 100, 20}, 0, 19.5f, 20.5f}, // capsule
        {{0, 0, 100, 40}, 5, 10, 11},       // lower arcs one pixel larger
        {{10, 5, 30, 30}, 0, 29.5f, 30.5f}, // a square gives a circle
        {{0, 0, 50, 10}, 5, 10, 10},        // not taller than the corner: equal arcs
        {{0, 0, 20, 60}, -3, 19.5f, 20.5f}, // negative radius: capsule on the width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.R.Width << "x" << c.R.Height << " radius " << c.Radius);
        GraphicsPath path;
        AddRoundRectPath(&path, c.R, c.Radius);
        EXPECT_EQ(path.GetFillMode(), FillModeAlternate);
        ExpectRoundRectFigure(path, c.R, c.UpperD, c.LowerD);
    }
}

TEST(GPUtils, RoundRectPathFloatRadius) {
    // The fraction of the radius must survive: 0.75 gives a diameter of 1.5, where a radius cut to
    // a whole number would give 0.
    struct Case {
        TGPRectF R;
        float Radius;
        float UpperD, LowerD;
    } cases[] = {
        {{0, 0, 50, 40}, 2.5f, 5, 6},
        {{3, 4, 50, 10}, 5, 10, 10}, // d = H: lower arcs unchanged
        {{0, 0, 30, 30}, 0.75f, 1.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.R.Width << "x" << c.R.Height << " radius " << c.Radius);
        GraphicsPath path;
        AddRoundRectPathF(&path, c.R, c.Radius);
        ExpectRoundRectFigure(path, c.R, c.UpperD, c.LowerD);
    }
}

TEST(GPUtils, DegenerateRoundRects) {
    // An empty rectangle adds no figure at all (no stray lower arcs).
    for (TGPRectF r : {TGPRectF(0, 0, 100, 0), TGPRectF(0, 0, 0, 30), TGPRectF(0, 0, -5, 30)}) {
        // One path takes both whole-number calls, so a count of 0 at the end covers the capsule
        // and the fixed radius together.
        GraphicsPath path, pathF;
        AddRoundRectPath(&path, r, 0);
        AddRoundRectPath(&path, r, 4);
        AddRoundRectPathF(&pathF, r, 4);
        EXPECT_EQ(path.GetPointCount(), 0);
        EXPECT_EQ(pathF.GetPointCount(), 0);
    }
    // Without a radius the float variant is the plain rectangle.
    GraphicsPath path;
    // Radius 0 means different things in the two variants: a capsule in AddRoundRectPath, square
    // corners here.
    AddRoundRectPathF(&path, {2, 3, 20, 10}, 0);
    std::vector<PointF> points = PathPoints(path);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].X, 2);
    EXPECT_FLOAT_EQ(points[0].Y, 3);
    EXPECT_FLOAT_EQ(points[2].X, 22);
    EXPECT_FLOAT_EQ(points[2].Y, 13);
}

TEST(GPUtils, CapsuleLTRBSubstitutesMinSize) {
    struct Case {
        float Left, Top, Right, Bottom;
        TGPRectF Expected;
    } cases[] = {
        {10, 20, 90, 30, {10, 20, 80, 10}},
        {10, 20, 10, 50, {10, 20, 6, 30}}, // no width
        {10, 20, 40, 15, {10, 20, 30, 6}}, // bottom above top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Left << "," << c.Top << "," << c.Right << "," << c.Bottom);
        GraphicsPath path;
        AddCapsulePathLTRB(&path, 6, c.Left, c.Top, c.Right, c.Bottom);
        // The capsule rule applied to the corrected rectangle. In the second case the width 10 -
        // 10 = 0 becomes 6, so the diameters are 5.5 and 6.5. Left and Top stay where they were.
        float d = std::min(c.Expected.Width, c.Expected.Height) - 0.5f;
        ExpectRoundRectFigure(path, c.Expected, d, d + 1);
    }
}

TEST(GPUtils, FillsAndStrokesRoundRects) {
    TGPCanvas canvas(120, 60);
    FillCapsuleLTRB(canvas.G(), 0xFFFF0000, 4, 10, 10, 90, 30);
    EXPECT_EQ(canvas.Pixel(50, 20), clRed);
    EXPECT_EQ(canvas.Pixel(13, 20), clRed);   // inside the round end
    EXPECT_EQ(canvas.Pixel(11, 11), clBlack); // cut off by it
    EXPECT_EQ(canvas.Pixel(88, 28), clBlack);
    EXPECT_EQ(canvas.Pixel(50, 33), clBlack);

    // Clear paints through GDI on the bitmap that GDI+ also draws on. The Pixel calls above have
    // already flushed GDI+, so no pending drawing can land on the cleared background.
    canvas.Clear(clBlack);
    Pen pen(Color(0xFF00FF00), 1);
    DrawRoundRect(canvas.G(), {10, 10, 80, 40}, &pen, 6);
    EXPECT_EQ(canvas.Pixel(50, 10), clLime);  // straight top edge
    EXPECT_EQ(canvas.Pixel(10, 30), clLime);  // straight left edge
    EXPECT_EQ(canvas.Pixel(10, 10), clBlack); // the corner is rounded away
    EXPECT_EQ(canvas.Pixel(50, 30), clBlack); // stroked, not filled

    canvas.Clear(clBlack);
    SolidBrush brush(Color(0xFF0000FF));
    FillRoundRect(canvas.G(), {10, 10, 80, 40}, &brush, 10);
    EXPECT_EQ(canvas.Pixel(50, 30), clBlue);
    EXPECT_EQ(canvas.Pixel(15, 30), clBlue);
    EXPECT_EQ(canvas.Pixel(11, 11), clBlack);
}

TEST(GPUtils, FocusRectPenFollowsScale) {
    // Columns painted along the left side of the frame, which lies 1 pixel inside R.
    auto leftColumns = [](double Scale, bool& Dotted) {
        TGPCanvas canvas(80, 60);
        DrawGPFocusRect(canvas.G(), {10, 10, 60, 40}, 0xFFFFFFFF, Scale);
        int columns = 0;
        for (int x = 5; x < 20; ++x) {
            // A dotted line has gaps, so a column counts as soon as one pixel in its height is
            // painted.
            bool any = false;
            for (int y = 15; y < 45; ++y)
                any = any || canvas.Pixel(x, y) != clBlack;
            columns += any;
        }
        int painted = 0;
        // Row 11 is the frame's top side, 1 pixel inside R. Of the 40 pixels sampled a solid line
        // would paint 40 and a missing one 0, so a count from 6 to 34 shows both dots and gaps.
        for (int x = 20; x < 60; ++x)
            painted += canvas.Pixel(x, 11) != clBlack;
        Dotted = painted > 5 && painted < 35;
        EXPECT_EQ(canvas.Pixel(40, 30), clBlack);
        return columns;
    };
    bool dotted = false;
    EXPECT_EQ(leftColumns(1.0, dotted), 1);
    EXPECT_TRUE(dotted);
    // The pen width drops the fraction of the scale: 1.5 still gives 1 column, 2.0 gives 2.
    EXPECT_EQ(leftColumns(1.5, dotted), 1);
    EXPECT_EQ(leftColumns(2.0, dotted), 2);
    EXPECT_TRUE(dotted);
}

TEST(GPUtils, LightSpotIsACircleOfTheWidth) {
    TGPCanvas canvas(100, 100);
    // R's centre is (50, 50) and half its width is 30. The sample at y = 75 is past R's bottom
    // edge at 70 but only 25 from the centre; those at (50, 85) and (15, 50) are 35 away and stay
    // black.
    FillLightSpot(canvas.G(), {20, 30, 60, 40}, 255);
    int centre = Red(canvas.Pixel(50, 50));
    int inner = Red(canvas.Pixel(50, 60));
    int outer = Red(canvas.Pixel(50, 75));
    EXPECT_GT(centre, 200);
    EXPECT_LT(inner, centre);
    EXPECT_GT(outer, 0); // below R, but within the circle of R's width
    EXPECT_LT(outer, inner);
    EXPECT_EQ(canvas.Pixel(50, 85), clBlack);
    EXPECT_EQ(canvas.Pixel(15, 50), clBlack);
    TColor c = canvas.Pixel(50, 55);
    EXPECT_TRUE(Red(c) == Green(c) && Green(c) == ((c >> 16) & 0xFF)) << "white light";
}

TEST(GPUtils, HotLightCentresOnTheMouse) {
    TGPCanvas canvas(200, 40);
    TGPRectF r(0, 0, 40, 20);
    // R supplies the size and the vertical centre, y = 10, while its X is replaced: the light is
    // centred on x = 100, is still visible 10 pixels away and has ended 30 pixels away.
    DrawHotLight(canvas.G(), r, 100);
    EXPECT_NEAR(Red(canvas.Pixel(100, 10)), 50, 6);
    EXPECT_GT(Red(canvas.Pixel(110, 10)), 0);
    EXPECT_EQ(canvas.Pixel(70, 10), clBlack);
    EXPECT_EQ(canvas.Pixel(20, 10), clBlack); // not where R was
}

TEST(GPUtils, PressLightGrowsAndFades) {
    // The centre fades evenly from 70 to nothing over ten steps: 70 * (10 - 5) / 10 = 35 and 70 *
    // 1 / 10 = 7. From step 10 on nothing may be drawn; the same formula would go negative at 11
    // or 255.
    struct Case {
        int Step;
        int CentreAlpha; // 0: nothing drawn
        bool ReachesOut; // shows 25 pixels from the press point (the spot is wider than 50)
    } cases[] = {{0, 70, false}, {5, 35, true},  {9, 7, true},
                 {10, 0, false}, {11, 0, false}, {255, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.Step);
        TGPCanvas canvas(200, 100);
        DrawPressLight(canvas.G(), {0, 0, 80, 40}, 100, static_cast<std::uint8_t>(c.Step), 50);
        if (c.CentreAlpha == 0) {
            EXPECT_EQ(canvas.Pixel(100, 50), clBlack);
        } else {
            EXPECT_NEAR(Red(canvas.Pixel(100, 50)), c.CentreAlpha, 5);
        }
        // Step 9 is left out because its centre is only about 7 of 255, so the light 25 pixels
        // away can round to black.
        if (c.Step < 9) {
            EXPECT_EQ(Red(canvas.Pixel(125, 50)) > 0, c.ReachesOut);
        }
        EXPECT_EQ(canvas.Pixel(100, 50 - 45), clBlack);
    }
}

TEST(GPUtils, EllipseShadowIsAHaloHeavierBelow) {
    TGPCanvas canvas(140, 140, clWhite);
    // The ellipse spans 50 to 90 both ways. The samples at y = 92 and y = 48 lie 2 pixels outside
    // its bottom and top, so they compare like with like; on white, a lower value means a heavier
    // shadow.
    DrawEllipseShadow(canvas.G(), 4, 170, 50, 50, 40, 40);
    EXPECT_EQ(canvas.Pixel(70, 70), clWhite); // the ellipse itself stays clear
    EXPECT_EQ(canvas.Pixel(5, 5), clWhite);
    EXPECT_EQ(canvas.Pixel(70, 100), clWhite); // beyond the gradient region
    int below = Red(canvas.Pixel(70, 92));
    int above = Red(canvas.Pixel(70, 48));
    EXPECT_LT(below, 250);
    EXPECT_LT(below, above);
    TColor c = canvas.Pixel(70, 92);
    EXPECT_TRUE(Red(c) == Green(c)) << "grey shadow";

    TGPCanvas none(140, 140, clWhite);
    // With 0 as the first number no shadow appears: the column through the centre is sampled from
    // above the ellipse to below it.
    DrawEllipseShadow(none.G(), 0, 170, 50, 50, 40, 40);
    for (int y = 40; y < 100; y += 2)
        EXPECT_EQ(none.Pixel(70, y), clWhite) << y;
}

TEST(GPUtils, BitmapOptionsDefaultsAndChanges) {
    TzkGPBitmapOptions options;
    EXPECT_EQ(options.LeftMargin(), 0);
    EXPECT_EQ(options.TopMargin(), 0);
    EXPECT_EQ(options.RightMargin(), 0);
    EXPECT_EQ(options.BottomMargin(), 0);
    EXPECT_TRUE(options.Stretch());
    EXPECT_FALSE(options.StretchBorder());
    EXPECT_FALSE(options.DrawOnlyBorder());
    EXPECT_FALSE(options.DrawOnlyClient());
    EXPECT_FALSE(options.OnChange.Assigned());

    int changes = 0;
    TObject* sender = nullptr;
    // The handler is attached only after the defaults are checked, since one of them is that
    // OnChange is unassigned.
    options.OnChange = [&](TObject* Sender) {
        ++changes;
        sender = Sender;
    };
    options.SetLeftMargin(3);
    options.SetTopMargin(4);
    options.SetRightMargin(5);
    options.SetBottomMargin(6);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(sender, &options);
    options.SetLeftMargin(3); // the same value notifies too
    EXPECT_EQ(changes, 5);
    // These four setters store their value without calling OnChange, unlike the margins, so the
    // count stays at 5.
    options.SetStretch(false);
    options.SetStretchBorder(true);
    options.SetDrawOnlyBorder(true);
    options.SetDrawOnlyClient(true);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(options.LeftMargin(), 3);
    EXPECT_EQ(options.TopMargin(), 4);
    EXPECT_EQ(options.RightMargin(), 5);
    EXPECT_EQ(options.BottomMargin(), 6);
    EXPECT_FALSE(options.Stretch());
    EXPECT_TRUE(options.StretchBorder());
    EXPECT_TRUE(options.DrawOnlyBorder());
    EXPECT_TRUE(options.DrawOnlyClient());
}

TEST(GPUtils, BitmapOptionsAssign) {
    TzkGPBitmapOptions source;
    // Each value differs from its default and the four margins differ from one another, so a field
    // that is skipped or swapped in the copy shows up.
    source.SetLeftMargin(1);
    source.SetTopMargin(2);
    source.SetRightMargin(3);
    source.SetBottomMargin(4);
    source.SetStretch(false);
    source.SetStretchBorder(true);
    source.SetDrawOnlyBorder(true);
    source.SetDrawOnlyClient(true);

    TzkGPBitmapOptions target;
    int changes = 0;
    target.OnChange = [&](TObject*) { ++changes; };
    EXPECT_TRUE(target.Assign(&source));
    // Assign copies the margins without notifying, although setting them one by one would. Code
    // that repaints on OnChange gets no signal from it.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(target.LeftMargin(), 1);
    EXPECT_EQ(target.TopMargin(), 2);
    EXPECT_EQ(target.RightMargin(), 3);
    EXPECT_EQ(target.BottomMargin(), 4);
    EXPECT_FALSE(target.Stretch());
    EXPECT_TRUE(target.StretchBorder());
    EXPECT_TRUE(target.DrawOnlyBorder());
    EXPECT_TRUE(target.DrawOnlyClient());

    // Any other source goes to the inherited assignment, which refuses it.
    TPersistent other;
    TzkGPBitmapOptions untouched;
    EXPECT_FALSE(untouched.Assign(&other));
    EXPECT_EQ(untouched.LeftMargin(), 0);
    EXPECT_TRUE(untouched.Stretch());
}
