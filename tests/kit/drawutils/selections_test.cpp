/*
 * Checks the selection, separator and dotted-line painters under the classic, themed, Windows XP
 * and custom-styled looks. Each test sets up a look with scoped guards, draws on a blank bitmap
 * and compares pixels with a colour worked out separately, either a plain blend over the
 * background or what the system style draws for the same element. The recording style gives every
 * element a known fill and logs the calls, so styled results can be predicted. The dotted shapes
 * are compared as text pictures instead of single pixels.
 */
#include "kit/drawutils/selections.h"
#include "kit/drawutils/systemchecks.h"
#include "tests/kit/drawutils/elementpaint_fixtures.h"

using namespace zk;
using namespace zktest;

namespace {

// The rectangle is 20 by 10 with exclusive right and bottom edges, so columns 3 and 24 are the
// nearest ones outside it. The tests probe them to catch painting that spills over.
constexpr TRect Sel{4, 4, 24, 14};
constexpr TColor Back = clWhite;

// The colour the system style gives an element, drawn opaque on the background.
template <class E> TColor SystemElementColor(E Element) {
    // The sample has the size of Sel and is read at its centre, away from any border the element
    // draws.
    auto bmp = Blank(20, 10, Back);
    StyleServices()->DrawElement(bmp->Canvas()->Handle(), ThemedDetails(Element), {0, 0, 20, 10}, nullptr,
                                 96);
    return PixelAt(bmp.get(), 10, 5);
}

} // namespace

TEST(DrawSelectionRect, DrawsNothingWithoutWidthOrHeight) {
    // A negative width times a negative height is positive: the sides themselves decide.
    const TRect empty[] = {{5, 5, 5, 9}, {5, 5, 9, 5}, {9, 9, 5, 5}, {9, 5, 5, 9}, {5, 9, 9, 5}};
    for (bool styled : {false, true}) {
        // Optionals let one loop body hold either guard; the chosen one lives until all five
        // rectangles have been tried and is undone before the next look starts.
        std::optional<TRecordingStyleGuard> style;
        std::optional<TThemesGuard> classic;
        if (styled)
            style.emplace();
        else
            classic.emplace(false);
        for (const TRect& r : empty) {
            SCOPED_TRACE(std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
                         std::to_string(r.Right) + "," + std::to_string(r.Bottom) +
                         (styled ? " styled" : " classic"));
            auto bmp = Blank(20, 20);
            // Red makes a stray fill visible on the white bitmap, where all 20 x 20 = 400 pixels
            // must stay white.
            bmp->Canvas()->Brush()->SetColor(clRed);
            DrawSelectionRect(bmp->Canvas(), r, 255, nullptr);
            DrawSelection(bmp->Canvas(), r, false, false, nullptr);
            DrawSelection(bmp->Canvas(), r, true, false, nullptr);
            DrawMenuItemSelection(bmp->Canvas(), r, 255, nullptr);
            // The calls above may leave another colour in the brush, and FillAlphaRect takes its
            // colour from there.
            bmp->Canvas()->Brush()->SetColor(clRed);
            FillAlphaRect(bmp->Canvas(), r, 255);
            EXPECT_EQ(zktest::BoxOf(bmp.get(), clWhite).Count, 400);
            if (styled) {
                // An empty rectangle must be rejected before the style is asked for an element,
                // not merely give an invisible result.
                EXPECT_EQ(style.value()->Calls.size(), 0u);
            }
        }
    }
}

TEST(DrawSelectionRect, BlendsTheStyledCellKeepingItsCoverage) {
    TRecordingStyleGuard style;
    // The element covers only its inside: what it leaves must stay untouched.
    style->Inset = ThemedDetails(tgCellSelected);
    style->InsetBy = 3;
    auto bmp = Blank(30, 20, Back);
    DrawSelectionRect(bmp->Canvas(), Sel, 100, nullptr);
    // The element is drawn at the origin of a buffer the size of Sel, not at Sel's place on the
    // canvas. The number of draws is left open, so the check after the loop is needed to keep it
    // from passing with no calls at all.
    for (const auto& call : style->Calls) {
        EXPECT_EQ(call.Details, ThemedDetails(tgCellSelected));
        EXPECT_EQ(call.R, TRect(0, 0, 20, 10));
    }
    EXPECT_FALSE(style->Calls.empty());
    TColor fill = TRecordingStyle::FillOf(ThemedDetails(tgCellSelected));
    // This is the centre of Sel. Pixel (5, 5) lies only one pixel inside Sel and so falls in the
    // 3-pixel margin the element leaves bare; blending the whole buffer without regard to coverage
    // would tint it.
    EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 14, 9), Blended(fill, Back, 100));
    EXPECT_EQ(PixelAt(bmp.get(), 5, 5), Back); // inside R, outside the element's cover
    EXPECT_EQ(PixelAt(bmp.get(), 2, 2), Back); // outside R
    EXPECT_EQ(PixelAt(bmp.get(), 24, 9), Back);
}

TEST(DrawSelectionRect, HighlightWithoutThemesOrOnXPElseTheThemedCell) {
    struct TCase {
        const char* Name;
        bool Themed;
        int Major, Minor;
        TColor Expected;
    };
    // The themed colour is sampled while this table is built, before the loop's guards change the
    // themes or the reported Windows version.
    const TCase cases[] = {
        {"classic", false, 10, 0, ColorToRGB(clHighlight)},
        {"Windows XP", true, 5, 1, ColorToRGB(clHighlight)},
        {"themed", true, 10, 0, SystemElementColor(tmcGridCellBackgroundSelected)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TThemesGuard themes(c.Themed);
        TWindowsVersionGuard version(c.Major, c.Minor, c.Major >= 10 ? 19045 : 0);
        auto bmp = Blank(30, 20, Back);
        DrawSelectionRect(bmp->Canvas(), Sel, 90, nullptr);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8), Blended(c.Expected, Back, 90));
        EXPECT_EQ(PixelAt(bmp.get(), 3, 8), Back);
    }
}

TEST(FillAlphaRect, BlendsTheBrushColourAndCoversTheDestinationAlpha) {
    auto bmp = Blank(30, 20, Back);
    bmp->Canvas()->Brush()->SetColor(clRed);
    FillAlphaRect(bmp->Canvas(), Sel, 128);
    // Red over white at 128 of 255 keeps the red channel at 255 and brings green and blue down to
    // about 127; the comparison allows for rounding.
    EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8), Blended(clRed, Back, 128));
    EXPECT_EQ(PixelAt(bmp.get(), 24, 8), Back);
    // At 255 the destination becomes opaque too (a glass surface shows the colour).
    FillAlphaRect(bmp->Canvas(), {0, 0, 30, 1}, 255);
    EXPECT_EQ(PixelAt(bmp.get(), 5, 0), clRed);
    EXPECT_EQ(AlphaAt(bmp.get(), 5, 0), 255);
    // A clNone brush means no fill, even at full alpha.
    bmp->Canvas()->Brush()->SetColor(clNone);
    FillAlphaRect(bmp->Canvas(), {0, 15, 30, 20}, 255);
    EXPECT_EQ(PixelAt(bmp.get(), 5, 17), Back);
}

TEST(DrawSelection, TranslucentOrSolidByLookAndFocus) {
    TColor highlight = ColorToRGB(clHighlight);
    TColor cell = TRecordingStyle::FillOf(ThemedDetails(tgCellSelected));
    struct TCase {
        const char* Name;
        int Look; // 0 classic, 1 Windows XP themed, 2 styled
        bool Focused, ForceSolid;
        TColor Expected;
    };
    // Either focus or ForceSolid alone gives the full colour. With neither, the selection is
    // blended at alpha 175 under a style and at 200 with the plain highlight.
    const TCase cases[] = {
        {"styled, not focused", 2, false, false, Blended(cell, Back, 175)},
        {"styled, focused", 2, true, false, cell},
        {"styled, forced solid", 2, false, true, cell},
        {"classic, not focused", 0, false, false, Blended(highlight, Back, 200)},
        {"classic, focused", 0, true, false, highlight},
        {"classic, forced solid", 0, false, true, highlight},
        {"Windows XP, not focused", 1, false, false, Blended(highlight, Back, 200)},
        {"Windows XP, focused", 1, true, false, highlight},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TThemesGuard themes(c.Look != 0);
        // Only look 1 reports version 5.1; the classic and styled cases report 10.0, so their
        // results don't come from the Windows XP branch.
        TWindowsVersionGuard version(c.Look == 1 ? 5 : 10, c.Look == 1 ? 1 : 0, c.Look == 1 ? 0 : 19045);
        std::optional<TRecordingStyleGuard> style;
        if (c.Look == 2)
            style.emplace();
        auto bmp = Blank(30, 20, Back);
        DrawSelection(bmp->Canvas(), Sel, c.Focused, c.ForceSolid, nullptr);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8), c.Expected);
        EXPECT_EQ(PixelAt(bmp.get(), 3, 8), Back);
    }
}

TEST(DrawSelection, ThemedDrawsTheFocusedOrUnfocusedCell) {
    TThemesGuard themed(true);
    for (bool focused : {true, false}) {
        SCOPED_TRACE(focused);
        auto bmp = Blank(30, 20, Back);
        DrawSelection(bmp->Canvas(), Sel, focused, false, nullptr);
        // The reference is the same element drawn straight onto an equal background. Comparing
        // whole pictures covers borders too, and shows that the unfocused look comes from its own
        // element state and not from an added blend.
        auto expected = Blank(30, 20, Back);
        StyleServices()->DrawElement(expected->Canvas()->Handle(),
                                     focused ? ThemedDetails(tmcGridCellBackgroundSelected)
                                             : ThemedDetails(tmcGridCellBackgroundSelectedNotFocused),
                                     Sel, nullptr, 96);
        EXPECT_EQ(FirstDifference(bmp.get(), expected.get()), "");
    }
}

TEST(DrawSelectionAlpha, SelectionRectUnlessPlainHighlight) {
    {
        TRecordingStyleGuard style;
        auto bmp = Blank(30, 20, Back);
        DrawSelectionAlpha(bmp->Canvas(), Sel, 60, nullptr);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8),
                          Blended(TRecordingStyle::FillOf(ThemedDetails(tgCellSelected)), Back, 60));
    }
    // The style guard's scope has ended by now, so this part runs with system themes under a
    // reported Windows XP, where the plain highlight is used.
    TThemesGuard themed(true);
    TWindowsVersionGuard xp(5, 1, 0);
    auto bmp = Blank(30, 20, Back);
    DrawSelectionAlpha(bmp->Canvas(), Sel, 60, nullptr);
    EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8), Blended(clHighlight, Back, 60));
    // The call leaves its highlight colour in the caller's brush; code that draws with this canvas
    // afterwards has to set its own.
    EXPECT_EQ(bmp->Canvas()->Brush()->Color(), clHighlight);
}

TEST(DrawMenuItemSelection, HotPopupItemOrHighlightBlended) {
    {
        TRecordingStyleGuard style;
        auto bmp = Blank(30, 20, Back);
        DrawMenuItemSelection(bmp->Canvas(), Sel, 80, nullptr);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8),
                          Blended(TRecordingStyle::FillOf(ThemedDetails(tmPopupItemHot)), Back, 80));
    }
    {
        TThemesGuard themed(true);
        auto bmp = Blank(30, 20, Back);
        DrawMenuItemSelection(bmp->Canvas(), Sel, 80, nullptr);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8), Blended(SystemElementColor(tmPopupItemHot), Back, 80));
    }
    // Without themes there is no popup item to draw, so the highlight colour is blended at the
    // same alpha.
    TThemesGuard classic(false);
    auto bmp = Blank(30, 20, Back);
    DrawMenuItemSelection(bmp->Canvas(), Sel, 80, nullptr);
    EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, 8), Blended(clHighlight, Back, 80));
}

namespace {

// Rings at distance 0 (and 1) from R's edge; painted pixels alternate, so their parity relative
// to R's top-left is fixed.
std::string DottedExpected(const TRect& R, int Rings, int PaintedParity) {
    std::string s;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            bool onRing = false;
            for (int d = 0; d < Rings; ++d) {
                // The edge test alone would match whole rows and columns of the bitmap; this
                // limits it to the ring's own sides. An empty rectangle has no inside and so gives
                // a picture of dots only.
                bool inside =
                    x >= R.Left + d && x <= R.Right - 1 - d && y >= R.Top + d && y <= R.Bottom - 1 - d;
                bool edge =
                    x == R.Left + d || x == R.Right - 1 - d || y == R.Top + d || y == R.Bottom - 1 - d;
                onRing = onRing || (inside && edge);
            }
            // Parity is counted from R's corner for both rings, so they form one checkerboard. For
            // R at (2, 2) and parity 0, (2, 2) and (3, 3) are painted but (3, 2) is not. Pixels
            // off the rings never reach the remainder, which could be negative there.
            s += onRing && (x - R.Left + y - R.Top) % 2 == PaintedParity ? '#' : '.';
        }
        s += '\n';
    }
    return s;
}

// The dots take the font's colour, so the mask looks for that red. It spans all 20 rows and
// columns to match the layout of DottedExpected, which also exposes dots outside R.
std::string DottedActual(const TRect& R, double Scale) {
    auto bmp = Blank(20, 20);
    bmp->Canvas()->Font()->SetColor(clRed);
    DrawFocusRectDotted(bmp->Canvas(), R, Scale);
    return Mask(bmp.get(), 0, 0, 19, 19, clRed);
}

} // namespace

TEST(DrawFocusRectDotted, CornersPaintedWhenBothSidesAreEven) {
    // Inclusive 4 x 4 (both even): the corners and every second pixel from them.
    EXPECT_EQ(DottedActual({2, 2, 7, 7}, 1), DottedExpected({2, 2, 7, 7}, 1, 0));
    // Inclusive 5 x 4: the phase starts the other way, the top-left corner is skipped.
    EXPECT_EQ(DottedActual({2, 2, 8, 7}, 1), DottedExpected({2, 2, 8, 7}, 1, 1));
    // Inclusive 5 x 6: one odd side is enough to skip the corner.
    EXPECT_EQ(DottedActual({3, 1, 9, 8}, 1), DottedExpected({3, 1, 9, 8}, 1, 1));
    // A single pixel is a corner of an even rectangle.
    EXPECT_EQ(DottedActual({4, 4, 5, 5}, 1), DottedExpected({4, 4, 5, 5}, 1, 0));
    // Zero width draws nothing; the empty rectangle on the expected side yields a blank picture.
    EXPECT_EQ(DottedActual({4, 4, 4, 9}, 1), DottedExpected({0, 0, 0, 0}, 1, 0));
}

TEST(DrawFocusRectDotted, TwoRingsFromScaleOneAndAHalf) {
    // Inclusive 10 x 8, both even, so the corners are painted and parity 0 applies to both rings.
    const TRect r{2, 3, 13, 12};
    EXPECT_EQ(DottedActual(r, 1.5), DottedExpected(r, 2, 0));
    EXPECT_EQ(DottedActual(r, 2), DottedExpected(r, 2, 0));
    EXPECT_EQ(DottedActual(r, 1.49), DottedExpected(r, 1, 0));
    // Too small for a second ring.
    EXPECT_EQ(DottedActual({4, 4, 5, 5}, 2), DottedExpected({4, 4, 5, 5}, 1, 0));
}

TEST(DrawDottedLine, EveryOtherPixelFromTheFirstEndExcluded) {
    auto bmp = Blank(20, 20);
    bmp->Canvas()->Font()->SetColor(clGreen);
    DrawDottedLine(bmp->Canvas(), 3, 2, 10, 2, clRed);
    // Drawn backwards, the dots still start at the first point: 12, 10, 8 and 6 are painted and
    // the end at 4 is left out.
    DrawDottedLine(bmp->Canvas(), 12, 15, 4, 15, clRed);
    DrawDottedLine(bmp->Canvas(), 17, 3, 17, 9, clRed);
    DrawDottedLine(bmp->Canvas(), 1, 1, 8, 8, clRed); // neither: nothing
    EXPECT_EQ(Mask(bmp.get(), 2, 2, 11, 2, clRed), ".#.#.#.#..\n");
    EXPECT_EQ(Mask(bmp.get(), 3, 15, 12, 15, clRed), "...#.#.#.#\n");
    EXPECT_EQ(Mask(bmp.get(), 17, 2, 17, 10, clRed), ".\n#\n.\n#\n.\n#\n.\n.\n.\n");
    EXPECT_EQ(zktest::BoxOf(bmp.get(), clRed).Count, 4 + 4 + 3);
    // The pen ends up with the font's colour, not with the red passed for the line.
    EXPECT_EQ(bmp->Canvas()->Pen()->Color(), clGreen);
}

TEST(DrawSeparator, ShadowThenHighlightAtHalfAlpha) {
    // Grey lets both lines show; a white highlight would vanish on a white background.
    const TColor back = clGray;
    struct TCase {
        const char* Name;
        bool Styled;
        TColor Shadow, Highlight;
    };
    const TCase cases[] = {
        {"classic", false, ColorToRGB(clBtnShadow), ColorToRGB(clBtnHighlight)},
        {"styled", true, clRed, clLime},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<TThemesGuard> classic;
        std::optional<TRecordingStyleGuard> style;
        if (c.Styled) {
            style.emplace();
            // Colours unlike the usual system ones prove that the separator asks the style for
            // them.
            style.value()->SystemColors[clBtnShadow] = clRed;
            style.value()->SystemColors[clBtnHighlight] = clLime;
        } else {
            classic.emplace(false);
        }
        auto bmp = Blank(30, 30, back);
        DrawSeparator(bmp->Canvas(), {5, 2, 15, 12}, false, nullptr);
        // The flag moves the pair of lines to the right edge: columns 13 and 14 here, against 5
        // and 6 in the call above.
        DrawSeparator(bmp->Canvas(), {5, 14, 15, 20}, true, nullptr);
        DrawHorzSeparator(bmp->Canvas(), {18, 4, 28, 9}, nullptr);
        // In the styled case, red over grey 128 at alpha 125 gives about 190 in red and 65 in
        // green and blue.
        TColor shadow = Blended(c.Shadow, back, 125), highlight = Blended(c.Highlight, back, 125);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 5, 2), shadow);
        // Row 11 is the last one of {5, 2, 15, 12}, so the line runs the full height, while row 12
        // must stay clear.
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 6, 11), highlight);
        EXPECT_EQ(PixelAt(bmp.get(), 7, 5), back);
        EXPECT_EQ(PixelAt(bmp.get(), 5, 12), back);
        EXPECT_EQ(PixelAt(bmp.get(), 5, 15), back); // at the right edge instead
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 13, 15), shadow);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 14, 19), highlight);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 18, 4), shadow);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 27, 5), highlight);
        EXPECT_EQ(PixelAt(bmp.get(), 22, 6), back);
        EXPECT_EQ(PixelAt(bmp.get(), 28, 4), back);
    }
}
