/*
 * Pins the exact pixels of the arrow, chevron, bullet and check mark routines. A drawing call is
 * wrapped in a TDraw, run on a new 40 x 40 bitmap by Render, and turned into a text picture
 * (MaskOf), a bounding box with a pixel count (BoxOf) or a comparison with a second rendering.
 * Pictures fix the shape at scale 1, boxes follow it through other scales. The look can depend on
 * the Windows version, the active style and KitModernArrows, so tests of such a look set these
 * before rendering. The last two tests check which pen a routine leaves behind.
 */
#include "kit/drawutils/arrows.h"
#include <functional>
#include "kit/drawutils/systemchecks.h"
#include "tests/kit/drawutils/elementpaint_fixtures.h"

using namespace zk;
using namespace zktest;

namespace {

// Every arrow is drawn in black on white into (0, 0, 40, 40): its centre is (20, 20).
constexpr TRect Cell{0, 0, 40, 40};
constexpr int C = 20;

using TDraw = std::function<void(TCanvas*)>;

// The bitmap is new for every call, so two renderings never mix, and its size has to match Cell.
// The caller owns it.
std::unique_ptr<TBitmap> Render(const TDraw& Draw) {
    auto bmp = Blank(40, 40);
    Draw(bmp->Canvas());
    return bmp;
}

std::string MaskOf(const TDraw& Draw, int Left, int Top, int Right, int Bottom) {
    auto bmp = Render(Draw);
    return Mask(bmp.get(), Left, Top, Right, Bottom, clBlack);
}

TPixelBox BoxOf(const TDraw& Draw) {
    auto bmp = Render(Draw);
    // Qualified because the BoxOf being defined hides the fixture's two-argument overload in this
    // namespace.
    return zktest::BoxOf(bmp.get(), clBlack);
}

// Inclusive bounds relative to the centre.
TPixelBox Around(int Left, int Top, int Right, int Bottom, int Count) {
    // With C = 20, Around(-4, -2, 4, 2, 16) is the box from (16, 18) to (24, 22) holding 16
    // pixels.
    return {C + Left, C + Top, C + Right, C + Bottom, Count};
}

// Painted pixels in the centre column.
int CenterColumn(const TDraw& Draw) {
    // A chevron pointing down is built from copies shifted by one row, so its centre column holds
    // one pixel per pass and the count is its thickness: the modern look at scale 1 has cy + 1 and
    // cy + 2 there, which gives 2.
    auto bmp = Render(Draw);
    int n = 0;
    for (int y = 0; y < 40; ++y)
        n += PixelAt(bmp.get(), C, y) == clBlack;
    return n;
}

TDraw DropDown(double Scale, const TControl* Control = nullptr) {
    // Captures by value, since the returned function runs after this one has ended. The version
    // and style that count are those in force when it is run, not when it is made.
    return [=](TCanvas* c) { DrawDropDownArrow(c, Cell, clBlack, Scale, Control); };
}

// The pictures here leave a blank border of one pixel around the shape, so a stray pixel beside
// the arrow breaks the comparison too. The window has to match the picture: this one starts at
// (15, 17) and ends at (25, 23), both inclusive, and the arrow itself covers columns 16 to 24 and
// rows 18 to 22.
const std::string ModernAtOne = Rows({
    "...........",
    ".##.....##.",
    "..##...##..",
    "...##.##...",
    "....###....",
    ".....#.....",
    "...........",
});
const std::string ClassicAtOne = Rows({
    ".........",
    ".#######.",
    "..#####..",
    "...###...",
    "....#....",
    ".........",
});
// Three rows thick where the modern chevron has two, and seven columns wide instead of nine; its
// point is at row 23, one row below the other two looks.
const std::string Windows8AtOne = Rows({
    ".........",
    ".#.....#.",
    ".##...##.",
    ".###.###.",
    "..#####..",
    "...###...",
    "....#....",
    ".........",
});

} // namespace

TEST(DrawDropDownArrow, ModernLookIsATwoPixelChevronNinePixelsWide) {
    TWindowsVersionGuard win10(10, 0, 19045);
    EXPECT_EQ(MaskOf(DropDown(1), 15, 17, 25, 23), ModernAtOne);
}

TEST(DrawDropDownArrow, ClassicTriangleAndWindows8Chevron) {
    {
        // The inner scope ends this version before the next guard sets another one.
        TWindowsVersionGuard win7(6, 1, 0);
        EXPECT_EQ(MaskOf(DropDown(1), 16, 18, 24, 23), ClassicAtOne);
    }
    TWindowsVersionGuard win8(6, 3, 0);
    EXPECT_EQ(MaskOf(DropDown(1), 16, 17, 24, 24), Windows8AtOne);
}

TEST(DrawDropDownArrow, GrowsWithTheScale) {
    struct TCase {
        double Scale;
        TPixelBox Modern;
        int ModernThickness;
        TPixelBox Classic;
    };
    // Modern: a = Round(5s), g = Round(2s), t = Round(s + 1); x within cx -/+ (a - 1), y from
    // cy + g - a + 1 to the outer tip cy + g + t - 2; 2a - 3 pixels in the first pass, 2a - 1 in
    // each further one. Classic: s' = s + 0.1, f = Round(2s'),
    // n = Round(3s'): rows cy + f - n .. cy + f, (n + 1)^2 pixels.
    const TCase cases[] = {
        {0.5, Around(-4, -2, 4, 2, 16), 2, Around(-3, -1, 3, 2, 16)}, // as 1
        {1.0, Around(-4, -2, 4, 2, 16), 2, Around(-3, -1, 3, 2, 16)},
        {1.25, Around(-5, -3, 5, 2, 20), 2, Around(-4, -1, 4, 3, 25)},
        {1.5, Around(-7, -4, 7, 3, 28), 2, Around(-5, -2, 5, 3, 36)},
        {2.0, Around(-9, -5, 9, 5, 55), 3, Around(-6, -2, 6, 4, 49)},
    };
    // Halves round to the even number, which decides several rows. Modern at 1.25: a = Round(6.25)
    // = 6, g = Round(2.5) = 2, t = Round(2.25) = 2, so x runs over cx -/+ 5, y from cy - 3 to cy +
    // 2, with 9 + 11 = 20 pixels. At 1.5, a = Round(7.5) = 8 but t = Round(2.5) = 2. Classic at
    // 1.25: s' = 1.35, f = Round(2.7) = 3, n = Round(4.05) = 4, so rows cy - 1 to cy + 3 and 25
    // pixels.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Scale);
        {
            TWindowsVersionGuard win10(10, 0, 19045);
            EXPECT_EQ(BoxOf(DropDown(c.Scale)), c.Modern);
            EXPECT_EQ(CenterColumn(DropDown(c.Scale)), c.ModernThickness);
        }
        TWindowsVersionGuard win7(6, 1, 0);
        EXPECT_EQ(BoxOf(DropDown(c.Scale)), c.Classic);
    }
}

// The rows show the order of the choice. The kit setting or the style named "Windows Recording"
// gives the modern arrow even on Windows 7. Another custom style gives the classic triangle, on
// Windows 8 and 10 as well. The version decides just when no style is active: modern on 10, the
// thick chevron on 8, the triangle on 7.
TEST(DrawDropDownArrow, LookFollowsVersionStyleAndKitSetting) {
    struct TLookMask {
        const std::string* Mask;
        int Left, Top, Right, Bottom;
    };
    const TLookMask modern{&ModernAtOne, 15, 17, 25, 23}, classic{&ClassicAtOne, 16, 18, 24, 23},
        windows8{&Windows8AtOne, 16, 17, 24, 24};
    struct TCase {
        const char* Name;
        int Major, Minor;
        const wchar_t* Style; // nullptr: the system style
        bool KitModern;
        TLookMask Expected;
    };
    const TCase cases[] = {
        {"Windows 10, no style", 10, 0, nullptr, false, modern},
        {"Windows 7, no style", 6, 1, nullptr, false, classic},
        {"Windows 8, no style", 6, 2, nullptr, false, windows8},
        {"Windows 8, a style", 6, 2, L"Recording", false, classic},
        {"Windows 10, a style", 10, 0, L"Recording", false, classic},
        {"a style, modern arrows", 6, 1, L"Recording", true, modern},
        {"a Windows-named style", 6, 1, L"Windows Recording", false, modern},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWindowsVersionGuard version(c.Major, c.Minor, c.Major >= 10 ? 19045 : 0);
        // Stays empty for the rows without a style, so the system style remains active there. As
        // it is declared after the version guard, it is destroyed first at the end of each pass.
        std::optional<TRecordingStyleGuard> style;
        if (c.Style)
            style.emplace(c.Style);
        // KitModernArrows is a global shared with the other tests, so it is put back before the
        // comparison and a failing row cannot pass its value on.
        bool saved = KitModernArrows;
        KitModernArrows = c.KitModern;
        const TLookMask& e = c.Expected;
        std::string mask = MaskOf(DropDown(1), e.Left, e.Top, e.Right, e.Bottom);
        KitModernArrows = saved;
        EXPECT_EQ(mask, *e.Mask);
    }
}

// The canvas and the DC routine must give the same picture. At scale 2 the formula gives b = 8, y0
// = cy + 3 and t = 3: the 43 pixels are 2b - 3 = 13 and twice 2b - 1 = 15, and the lowest row is
// y0 + t - 1 = cy + 5.
TEST(DrawChevronDown, TwoPassesAtScaleOne) {
    const std::string expected = Rows({
        ".........",
        ".##...##.",
        "..##.##..",
        "...###...",
        "....#....",
        ".........",
    });
    EXPECT_EQ(MaskOf([](TCanvas* c) { DrawChevronDown(c, Cell, clBlack, 1); }, 16, 18, 24, 23), expected);
    EXPECT_EQ(MaskOf([](TCanvas* c) { DrawChevronDownDC(c, Cell, clBlack, 1); }, 16, 18, 24, 23), expected);
    // b = Round(4s), y0 = cy + Round(2s) - 1, t = Round(s + 1).
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawChevronDownDC(c, Cell, clBlack, 2); }), Around(-7, -3, 7, 5, 43));
}

// Both routines are rendered under the Windows 7 look, because DrawDropDownArrow draws this
// triangle only in its classic look. FirstDifference returns an empty string for equal bitmaps and
// otherwise names the first pixel that differs.
TEST(DrawTriangleDownDC, IsTheClassicDropDownTriangle) {
    TWindowsVersionGuard win7(6, 1, 0);
    for (double scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        auto dc = Render([=](TCanvas* c) { DrawTriangleDownDC(c, Cell, clBlack, scale); });
        auto canvas = Render(DropDown(scale));
        EXPECT_EQ(FirstDifference(dc.get(), canvas.get()), "");
    }
}

TEST(DrawTriangleArrow, PointsTwoPixelsFromTheCentreAtScaleOne) {
    const std::string left = Rows({
        "......",
        "....#.",
        "...##.",
        "..###.",
        ".####.",
        "..###.",
        "...##.",
        "....#.",
        "......",
    });
    // Direction codes here are 1 left, 2 right, 3 up and 4 down; 0 and 5 stand for values out of
    // range, which must paint nothing. The point is at x = 18, two left of the centre, and the
    // base at x = 21 is 7 pixels high.
    EXPECT_EQ(MaskOf([](TCanvas* c) { DrawTriangleArrow(c, Cell, clBlack, 1, 1); }, 17, 16, 22, 24), left);
    // The other directions are the same triangle turned: its point h = 2 from the centre, its
    // base (7 pixels) at n = 3 rows or columns behind the point.
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawTriangleArrow(c, Cell, clBlack, 2, 1); }), Around(-1, -3, 2, 3, 16));
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawTriangleArrow(c, Cell, clBlack, 3, 1); }), Around(-3, -2, 3, 1, 16));
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawTriangleArrow(c, Cell, clBlack, 4, 1); }), Around(-3, -1, 3, 2, 16));
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawTriangleArrow(c, Cell, clBlack, 5, 1); }).Count, 0);
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawTriangleArrow(c, Cell, clBlack, 0, 1); }).Count, 0);
}

TEST(DrawTriangleArrow, ScaleRoundsToWholeFromOneHalf) {
    // h = Round(2s), n = Round(2s + 1); down: rows cy + h - n .. cy + h, (n + 1)^2 pixels.
    struct TCase {
        double Scale;
        TPixelBox Down;
    };
    const TCase cases[] = {
        {1.0, Around(-3, -1, 3, 2, 16)},
        {1.25, Around(-4, -2, 4, 2, 25)}, // keeps 1.25: h = 2, n = 4
        {1.5, Around(-5, -1, 5, 4, 36)},  // becomes 2: h = 4, n = 5
        {2.0, Around(-5, -1, 5, 4, 36)},
    };
    // At 1.25, Round(2.5) = 2 and Round(3.5) = 4, so the rows run from cy - 2 to cy + 2 and hold 5
    // x 5 = 25 pixels. 1.5 must equal 2.0 exactly. The DC routine is compared with the pen routine
    // in direction 2, so a change to one has to be made in both.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Scale);
        EXPECT_EQ(BoxOf([&](TCanvas* cv) { DrawTriangleArrow(cv, Cell, clBlack, 4, c.Scale); }), c.Down);
        auto dc = Render([&](TCanvas* cv) { DrawTriangleArrowDC(cv, Cell, clBlack, 2, c.Scale); });
        auto pen = Render([&](TCanvas* cv) { DrawTriangleArrow(cv, Cell, clBlack, 2, c.Scale); });
        EXPECT_EQ(FirstDifference(dc.get(), pen.get()), "");
    }
}

TEST(DrawChevronArrowDC, RightAndLeftAtScaleOne) {
    const std::string right = Rows({
        ".......",
        ".##....",
        "..##...",
        "...##..",
        "....##.",
        "...##..",
        "..##...",
        ".##....",
        ".......",
    });
    const std::string left = Rows({
        ".......",
        "....##.",
        "...##..",
        "..##...",
        ".##....",
        "..##...",
        "...##..",
        "....##.",
        ".......",
    });
    // The codes are the reverse of DrawTriangleArrow: 1 points right and 2 left, and 3 paints
    // nothing. The two chevrons do not mirror each other about the centre: right covers columns 17
    // to 21 and left 16 to 20, which is why the second window starts one column earlier.
    EXPECT_EQ(MaskOf([](TCanvas* c) { DrawChevronArrowDC(c, Cell, clBlack, 1, 1); }, 16, 16, 22, 24), right);
    EXPECT_EQ(MaskOf([](TCanvas* c) { DrawChevronArrowDC(c, Cell, clBlack, 2, 1); }, 15, 16, 21, 24), left);
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawChevronArrowDC(c, Cell, clBlack, 3, 1); }).Count, 0);
}

TEST(DrawChevronArrowDC, ScaleRoundsLikeTheTriangles) {
    auto at = [](double s) {
        return Render([=](TCanvas* c) { DrawChevronArrowDC(c, Cell, clBlack, 1, s); });
    };
    // The temporary bitmaps live until the end of the full expression, so the raw pointers stay
    // valid during the comparison. The counts below are t passes of 2f - 1 pixels: 2 x 9 = 18 at
    // 1.25 and 3 x 15 = 45 at 2.
    EXPECT_EQ(FirstDifference(at(1.5).get(), at(2).get()), "");
    // 1.25 stays: f = 5, l = 2, t = 2; 2: f = 8, l = 4, t = 3.
    EXPECT_EQ(zktest::BoxOf(at(1.25).get(), clBlack), Around(-4, -4, 1, 4, 18));
    EXPECT_EQ(zktest::BoxOf(at(2).get(), clBlack), Around(-6, -7, 3, 7, 45));
}

TEST(DrawExpandArrow, ModernChevronsThreePixelsThick) {
    const std::string right = Rows({
        "........",
        ".##.....",
        ".###....",
        "..###...",
        "...###..",
        "....###.",
        "...###..",
        "..###...",
        ".###....",
        ".##.....",
        "........",
    });
    auto draw = [](int Direction, double Scale) {
        return [=](TCanvas* c) { DrawExpandArrow(c, Cell, clBlack, clRed, Direction, Scale, true); };
    };
    // The first colour draws the chevron; red, the second, is for the outline of the triangle
    // look. Passing true for Modern makes the result independent of the Windows version.
    EXPECT_EQ(MaskOf(draw(1, 1), 16, 15, 23, 25), right);
    // Down is the same chevron turned: a = 5, g = 1, t = 3.
    EXPECT_EQ(BoxOf(draw(2, 1)), Around(-4, -3, 4, 2, BoxOf(draw(1, 1)).Count));
    // Above 1.5 the scale loses 0.5, but not below 1.5.
    auto at = [&](double s) { return Render(draw(1, s)); };
    // 1.75 - 0.5 would be 1.25, so the result is held at 1.5; 2 also becomes 1.5, and 2.5 becomes
    // 2. With 1.5 in force, a = Round(7.5) = 8 and g = Round(1.5) = 2, which puts the left edge at
    // cx + g - a + 1 = cx - 5.
    EXPECT_EQ(FirstDifference(at(1.75).get(), at(1.5).get()), "");
    EXPECT_EQ(FirstDifference(at(2).get(), at(1.5).get()), "");
    EXPECT_EQ(FirstDifference(at(2.5).get(), at(2).get()).empty(), false);
    EXPECT_EQ(zktest::BoxOf(at(2).get(), clBlack).Left, C - 5); // a = 8, g = 2
}

TEST(DrawExpandArrow, OutlinedTrianglesBeforeWindows10) {
    TWindowsVersionGuard win7(6, 1, 0);
    // Renders on each call, so the version guard in force at that moment chooses the look. The
    // last check of the test relies on this.
    auto draw = [](int Direction) {
        return Render([=](TCanvas* c) { DrawExpandArrow(c, Cell, clBlack, clRed, Direction, 1, false); });
    };
    // 'o' outline, '#' fill.
    const std::string right = Rows({
        ".......",
        ".o.....",
        ".oo....",
        ".o#o...",
        ".o##o..",
        ".o###o.",
        ".o##o..",
        ".o#o...",
        ".oo....",
        ".o.....",
        ".......",
    });
    // Not the right-hand triangle turned: this one has a right angle at its bottom right corner,
    // pixel (20, 23), and its long side runs up from (14, 23) to (20, 17).
    const std::string down = Rows({
        ".........",
        ".......o.",
        "......oo.",
        ".....o#o.",
        "....o##o.",
        "...o###o.",
        "..o####o.",
        ".ooooooo.",
        ".........",
    });
    EXPECT_EQ(Mask(draw(1).get(), 17, 15, 23, 25, clBlack, clRed), right);
    EXPECT_EQ(Mask(draw(2).get(), 13, 16, 21, 24, clBlack, clRed), down);
    // On Windows 10 and later the chevron is drawn even when Modern is not asked for.
    TWindowsVersionGuard win10(10, 0, 19045);
    // Red is the outline colour, and the chevron has no outline.
    EXPECT_EQ(zktest::BoxOf(draw(1).get(), clRed).Count, 0);
}

TEST(DrawMenuBullet, DiscSixPixelsAcrossAtScaleOne) {
    const std::string disc = Rows({
        "........",
        "..####..",
        ".######.",
        ".######.",
        ".######.",
        ".######.",
        "..####..",
        "........",
    });
    // At scale 1, d = Round(6.6) = 7 and n = 3, so the disc covers 17 to 22. Its width is always
    // even, which leaves it one pixel further to the left of and above the centre than to the
    // right of and below it.
    EXPECT_EQ(MaskOf([](TCanvas* c) { DrawMenuBullet(c, Cell, clBlack, 1); }, 16, 16, 23, 23), disc);
    // d = Round((s + 0.1) x 6), n = d div 2: 2n pixels across from cx - n.
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawMenuBullet(c, Cell, clBlack, 1.25); }), Around(-4, -4, 3, 3, 52));
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawMenuBullet(c, Cell, clBlack, 1.5); }), Around(-5, -5, 4, 4, 76));
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawMenuBullet(c, Cell, clBlack, 2); }), Around(-6, -6, 5, 5, 104));
}

TEST(DrawMenuCheckMark, TwoPassesAtScaleOne) {
    const std::string mark = Rows({
        "............",
        ".........##.",
        "........###.",
        ".......###..",
        ".##...###...",
        ".###.###....",
        "..#####.....",
        "...###......",
        "....#.......",
        "............",
    });
    // The mark is b columns wide: 10 at scale 1, from 15 to 24, and 20 at scale 2, from 11 to 30.
    EXPECT_EQ(MaskOf([](TCanvas* c) { DrawMenuCheckMark(c, Cell, clBlack, 1); }, 14, 15, 25, 24), mark);
    // b = Round(10s), e = Round(2s), 2 x Round(s) passes.
    EXPECT_EQ(BoxOf([](TCanvas* c) { DrawMenuCheckMark(c, Cell, clBlack, 2); }), Around(-9, -9, 10, 7, 98));
}

TEST(DCPenRoutines, LeaveTheCanvasPenAndTheDCStateAsTheyFoundThem) {
    const std::pair<const char*, std::function<void(TCanvas*)>> routines[] = {
        {"DrawChevronDownDC", [](TCanvas* c) { DrawChevronDownDC(c, Cell, clBlue, 1.5); }},
        {"DrawTriangleDownDC", [](TCanvas* c) { DrawTriangleDownDC(c, Cell, clBlue, 1.5); }},
        {"DrawTriangleArrowDC", [](TCanvas* c) { DrawTriangleArrowDC(c, Cell, clBlue, 1, 1.5); }},
        {"DrawChevronArrowDC", [](TCanvas* c) { DrawChevronArrowDC(c, Cell, clBlue, 2, 1.5); }},
        {"DrawMenuBullet", [](TCanvas* c) { DrawMenuBullet(c, Cell, clBlue, 1.5); }},
        {"DrawMenuCheckMark", [](TCanvas* c) { DrawMenuCheckMark(c, Cell, clBlue, 1.5); }},
    };
    for (const auto& [name, draw] : routines) {
        SCOPED_TRACE(name);
        auto bmp = Blank(40, 40);
        TCanvas* canvas = bmp->Canvas();
        canvas->Pen()->SetColor(clRed);
        HDC dc = canvas->Handle();
        // A marker colour different from the pen and the drawing colour. The DC pen colour is part
        // of the device context, so a routine that changes it has to put the old one back.
        SetDCPenColor(dc, RGB(1, 2, 3));
        draw(canvas);
        EXPECT_EQ(canvas->Pen()->Color(), clRed);
        // The canvas pen must still be the object selected in the device context; an unchanged
        // Color() alone would not show that.
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), canvas->Pen()->Handle());
        EXPECT_EQ(GetDCPenColor(dc), RGB(1, 2, 3));
        // Makes sure the routine did paint, as one that does nothing would pass the checks above.
        EXPECT_GT(zktest::BoxOf(bmp.get(), clBlue).Count, 0);
        // Row 39 is clear of the shapes around the centre. A red line shows that later canvas
        // drawing still uses the canvas pen.
        canvas->MoveTo(0, 39);
        canvas->LineTo(5, 39);
        EXPECT_EQ(PixelAt(bmp.get(), 2, 39), clRed);
    }
}

// The opposite rule to the DC routines: these two set the canvas pen and leave it so, and a caller
// that needs its former colour has to set it again.
TEST(CanvasPenRoutines, LeaveThePenInTheArrowColour) {
    auto bmp = Blank(40, 40);
    bmp->Canvas()->Pen()->SetColor(clRed);
    DrawDropDownArrow(bmp->Canvas(), Cell, clBlue, 1, nullptr);
    EXPECT_EQ(bmp->Canvas()->Pen()->Color(), clBlue);
    DrawExpandArrow(bmp->Canvas(), Cell, clLime, clRed, 1, 1, true);
    EXPECT_EQ(bmp->Canvas()->Pen()->Color(), clLime);
}
