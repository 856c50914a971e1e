// The icon-font button: where the glyph and caption go, which colour the glyph takes in each state
// and kind, the options' setters and Assign, and scaling.
#include <gtest/gtest.h>
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

constexpr int SquareGlyph = 0xC8; // a filled square: its middle shows the glyph colour

// Compares the three low bytes one by one and leaves the top byte out. A difference equal to
// Tolerance still counts as near.
bool Near(TColor A, TColor B, int Tolerance) {
    for (int s : {0, 8, 16})
        if (std::abs(static_cast<int>((A >> s) & 0xFF) - static_cast<int>((B >> s) & 0xFF)) > Tolerance)
            return false;
    return true;
}

// Colour C at Alpha over white.
TColor OverWhite(TColor C, int Alpha) {
    // Integer blend per channel, rounded down. Red at alpha 200 keeps 255 in its red channel and
    // gets 255 * 55 / 255 = 55 in the other two.
    auto mix = [Alpha](int v) { return (v * Alpha + 255 * (255 - Alpha)) / 255; };
    return RGB(mix(GetRValue(C)), mix(GetGValue(C)), mix(GetBValue(C)));
}

struct TCharGlyphButtonFixture : testing::Test {
    THostForm Host{300, 200};
    TzkGPThemedCharGlyphButton* B = nullptr;
    void SetUp() override {
        // The form is passed as owner and set as parent, and the fixture itself never deletes B.
        B = new TzkGPThemedCharGlyphButton(Host.Form());
        B->SetBounds(10, 10, 60, 60);
        B->SetParent(Host.Form());
        TzkGPCharGlyphOptions* o = B->GlyphOptions();
        o->SetIndex(SquareGlyph);
        o->SetNormalColor(clRed);
        o->SetHotColor(clLime);
        // Hot, pressed and focused share lime, so a lime pixel cannot come from the normal red or
        // the disabled blue.
        o->SetPressedColor(clLime);
        o->SetFocusedColor(clLime);
        o->SetDisabledColor(clBlue);
    }
    // The glyph's middle when the button paints State over white.
    TColor GlyphMiddle(TzksCtrlState State) {
        // A fresh white bitmap gives translucent glyphs a known background, and passing State
        // straight to DrawControl avoids having to simulate mouse or focus. The sampled pixel,
        // (30, 30) for the fixture's size, lies on the glyph only while no caption moves it aside.
        TBitmap bmp(B->Width(), B->Height());
        bmp.Canvas()->Brush()->SetColor(clWhite);
        bmp.Canvas()->FillRect(TRect(0, 0, B->Width(), B->Height()));
        B->DrawControl(bmp.Canvas(), State);
        return PixelAt(&bmp, B->Width() / 2, B->Height() / 2);
    }
};

} // namespace

TEST(CalcCharGlyphBoxes, PlacesTheGlyphSquareAndTheCaptionBesideIt) {
    // Without a caption the square takes the shorter side: 24 of 24 by 28, moved down by (28 - 24)
    // / 2 = 2. Beside a caption it is as tall as the box; above or below one it takes 40 of the 60
    // pixels and leaves 20 for the text.
    struct TCase {
        const char* Name;
        TRect C;
        bool Caption;
        TButtonLayout Layout;
        int Margin;
        // Margin lies between the glyph and the outer edge: on the right, 100 - 4 - 30 puts the
        // glyph at 66, where the text ends. In the narrow row the glyph is not shrunk, so the
        // text's left edge, 30, passes its right edge, 20.
        TRect Glyph, Text;
    } cases[] = {
        {"no caption: square centred", {0, 0, 24, 28}, false, blGlyphLeft, 0, {0, 2, 24, 26}, {0, 0, 24, 28}},
        {"left", {0, 0, 100, 30}, true, blGlyphLeft, 0, {0, 0, 30, 30}, {30, 0, 100, 30}},
        {"top", {0, 0, 60, 60}, true, blGlyphTop, 0, {10, 0, 50, 40}, {0, 40, 60, 60}},
        {"bottom", {0, 0, 60, 60}, true, blGlyphBottom, 0, {10, 20, 50, 60}, {0, 0, 60, 20}},
        {"narrow: as tall as the box", {0, 0, 20, 30}, true, blGlyphLeft, 0, {0, 0, 30, 30}, {30, 0, 20, 30}},
        {"right with margin 4", {0, 0, 100, 30}, true, blGlyphRight, 4, {66, 0, 96, 30}, {0, 0, 66, 30}},
        {"offset rectangle", {5, 7, 105, 37}, true, blGlyphLeft, 2, {7, 7, 37, 37}, {37, 7, 105, 37}},
    };
    for (const TCase& c : cases) {
        // Adds the row's name to a failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.Name);
        TzkCharGlyphBoxes boxes = CalcCharGlyphBoxes(c.C, c.Caption, c.Layout, c.Margin);
        EXPECT_EQ(boxes.Glyph, c.Glyph);
        EXPECT_EQ(boxes.Text, c.Text);
    }
}

TEST_F(TCharGlyphButtonFixture, TransparentToolButtonTakesTheFaceColourOnlyWhereAFaceIsDrawn) {
    B->SetStyleKind(zkbsToolButtonTransparent);
    EXPECT_TRUE(Near(GlyphMiddle(zksNormal), OverWhite(clRed, 200), 6));
    // The fixture sets no alphas, so 200 and 100 are the values the options start with. Blue at
    // 100 over white comes to (155, 155, 255).
    EXPECT_TRUE(Near(GlyphMiddle(zksDisabled), OverWhite(clBlue, 100), 6));
    // Hot: the face's text colour, opaque; never the options' hot colour.
    TColor hot = GlyphMiddle(zksHot);
    EXPECT_FALSE(Near(hot, clLime, 60));
    // The face's text colour is not fixed here, so the test only says what it must not be. Ruling
    // out white also catches a glyph that was not drawn at all.
    EXPECT_FALSE(Near(hot, clWhite, 30));
}

TEST_F(TCharGlyphButtonFixture, LinkAndTransparentKindsAlwaysUseTheOptions) {
    for (TzkButtonStyleKind kind : {zkbsLink, zkbsTransparent}) {
        B->SetStyleKind(kind);
        EXPECT_TRUE(Near(GlyphMiddle(zksNormal), OverWhite(clRed, 200), 6));
        // Compared with plain lime, not a blend, so the hot glyph has to be practically opaque.
        EXPECT_TRUE(Near(GlyphMiddle(zksHot), clLime, 6));
        EXPECT_TRUE(Near(GlyphMiddle(zksDisabled), OverWhite(clBlue, 100), 6));
    }
}

TEST_F(TCharGlyphButtonFixture, WithoutStyleColorsAFacedKindUsesTheOptionsToo) {
    B->SetStyleKind(zkbsPushButton);
    // This switch decides the hot colour on a kind with a face: the transparent tool button above,
    // with the option left as constructed, refuses the lime expected here.
    B->GlyphOptions()->SetStyleColors(false);
    EXPECT_TRUE(Near(GlyphMiddle(zksHot), clLime, 6));
}

TEST_F(TCharGlyphButtonFixture, CaptionIsDrawnBesideTheGlyphOnlyWhenShown) {
    B->SetStyleKind(zkbsTransparent);
    // In 160 by 40 a lone glyph is a 40-pixel square spanning columns 60 to 100. The ranges below
    // split at 55 and 105, which leaves five pixels of slack on each side.
    B->SetBounds(10, 10, 160, 40);
    // Wide letters make the caption long enough to leave ink beyond column 110, well clear of the
    // glyph's square.
    B->SetCaption(L"WWWWW");
    B->Font()->SetColor(clBlack);
    B->GlyphOptions()->SetNormalColorAlpha(255);
    // Pixels of ink in the columns [X0, X1).
    auto inkIn = [&](int X0, int X1) {
        TBitmap bmp(B->Width(), B->Height());
        bmp.Canvas()->Brush()->SetColor(clWhite);
        bmp.Canvas()->FillRect(TRect(0, 0, B->Width(), B->Height()));
        B->DrawControl(bmp.Canvas(), zksNormal);
        // A pixel counts as ink when some channel is more than 40 away from white, so faint edge
        // smoothing is ignored.
        int ink = 0;
        for (int x = X0; x < X1; ++x)
            for (int y = 0; y < B->Height(); ++y)
                ink += !Near(PixelAt(&bmp, x, y), clWhite, 40);
        return ink;
    };
    // Without a caption the glyph is alone in the middle.
    EXPECT_EQ(inkIn(0, 55), 0);
    EXPECT_GT(inkIn(55, 105), 0);
    EXPECT_EQ(inkIn(105, 160), 0);
    // With one, the glyph moves to its square at the left and the text fills the rest.
    B->SetShowCaption(true);
    EXPECT_GT(inkIn(0, 40), 0);
    EXPECT_GT(inkIn(110, 160), 0);
}

TEST(TzkGPCharGlyphOptions, SettersIgnoreNegativeSizesAndFireOncePerChange) {
    TzkGPCharGlyphOptions o;
    int changes = 0;
    o.OnChange = [&](TObject*) { ++changes; };
    o.SetSize(17);
    o.SetSize(17);
    o.SetSize(-3);
    o.SetMargin(-1);
    o.SetIndex(-5); // any index is taken
    EXPECT_EQ(o.Size(), 17);
    EXPECT_EQ(o.Margin(), 0);
    EXPECT_EQ(o.Index(), -5);
    // One for the first SetSize and one for SetIndex; the repeated 17 and the two negative sizes
    // add nothing.
    EXPECT_EQ(changes, 2);
}

TEST(TzkGPCharGlyphOptions, AssignLeavesSizeAndMarginAndFiresNothing) {
    TzkGPCharGlyphOptions source, target;
    source.SetIndex(40);
    source.SetHotColor(clRed);
    source.SetDisabledColorAlpha(7);
    source.SetStyleColors(false);
    source.SetSize(30);
    source.SetMargin(6);
    // Set before the handler is attached, so it is not counted, and different from the source's
    // 30, so a copied size would show.
    target.SetSize(12);
    int changes = 0;
    target.OnChange = [&](TObject*) { ++changes; };
    target.Assign(&source);
    EXPECT_EQ(target.Index(), 40);
    EXPECT_EQ(target.HotColor(), clRed);
    EXPECT_EQ(target.DisabledColorAlpha(), 7);
    EXPECT_FALSE(target.StyleColors());
    EXPECT_EQ(target.Size(), 12);
    EXPECT_EQ(target.Margin(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(TCharGlyphButtonFixture, ScalingDoublesSetSizesAndKeepsAutomaticOnes) {
    B->GlyphOptions()->SetSize(17);
    B->SetTextMargin(5);
    // Multiplies by 2 / 1, so 17 becomes 34 and 5 becomes 10.
    B->ChangeScale(2, 1, true);
    EXPECT_EQ(B->GlyphOptions()->Size(), 34);
    EXPECT_EQ(B->TextMargin(), 10);

    B->GlyphOptions()->SetSize(0);
    // Zero and -1 mean automatic and must survive scaling. The margin is the telling case, because
    // plain doubling would turn -1 into -2 while 0 stays 0 either way.
    B->SetTextMargin(-1);
    B->ChangeScale(2, 1, true);
    EXPECT_EQ(B->GlyphOptions()->Size(), 0);
    EXPECT_EQ(B->TextMargin(), -1);
}

TEST_F(TCharGlyphButtonFixture, NewButtonIsFiftySquareWithoutCaptionAndDrawsGlyphTwoByDefault) {
    // A separate button is needed because the fixture has already changed the size and index of B.
    // It has no owner and is destroyed at the end of the test.
    TzkGPThemedCharGlyphButton fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 50);
    EXPECT_EQ(fresh.Height(), 50);
    EXPECT_FALSE(fresh.ShowCaption());
    EXPECT_EQ(fresh.GlyphOptions()->Index(), 2);
    EXPECT_EQ(fresh.TextMargin(), -1);
}
