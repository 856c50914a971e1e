/*
 * Renders a GDI+ button into bitmaps or on screen and samples single pixels, so that a colour at a
 * chosen point tells which state, fill, outline or decoration was drawn. The probe subclass writes
 * the button's state flags directly, and the fixture gives the normal, hot and pressed fills
 * clearly different colours. State and drawing tests set flags or options, call Render and look at
 * pixels. Mouse, focus and keyboard tests show the host form and send messages instead, where the
 * order of moving the cursor, pumping messages and reading the state matters. Near ignores the
 * small differences that blending and smoothing leave.
 */
#include "kit/gpcontrols/gpbutton.h"
#include <algorithm>
#include <set>
#include "kit/gpcontrols/gptext.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"

using namespace zk;
using namespace zktest;

namespace {

// Reaches the button machine's state that tests cannot produce through messages alone.
class TGPProbe : public TzkGPButton {
    VCL_CLASS(TGPProbe, TzkGPButton)
  public:
    using TzkGPButton::TzkGPButton;
    // These setters write the fields and do nothing else: no message is sent and no repaint is
    // requested, so a test must call GetCtrlState or Render afterwards to see an effect.
    void SetMouseIn(bool V) { FMouseIn = V; }
    void SetPressedFlag(bool V) { FPressed = V; }
    void SetIsDown(bool V) { FIsDown = V; }
    void SetMenuDroppedDown(bool V) { FMenuDroppedDown = V; }
    void SetDownFlag(bool V) { FDown = V; }
    // Raises the inherited mouse handler without a window message, which lets the hover light get
    // its position on a button that was never shown.
    void MoveMouse(int X, int Y) { MouseMove(TShiftState{}, X, Y); }
};

// A TColor holds red in the lowest byte, then green, then blue, so shifts 0, 8 and 16 pick them in
// that order: clBlue is $FF0000 and gives 255 at shift 16.
int Channel(TColor C, int Shift) {
    return (C >> Shift) & 0xFF;
}
// The plain sum of the channels, from 0 for black to 765 for white. Pure red counts 255, so the
// usual limit of 200 for dark ink leaves the fixture's red fill out.
int Brightness(TColor C) {
    return Channel(C, 0) + Channel(C, 8) + Channel(C, 16);
}
// Compares channel by channel, and the tolerance itself still passes. Both colours must be real
// RGB values: a system colour carries an index instead of channels, so callers run it through
// ColorToRGB first.
bool Near(TColor A, TColor B, int Tolerance = 8) {
    for (int s : {0, 8, 16})
        if (std::abs(Channel(A, s) - Channel(B, s)) > Tolerance)
            return false;
    return true;
}
// Returns an assertion result rather than a bool so that a failing EXPECT_TRUE prints both
// colours.
testing::AssertionResult NearColor(TColor Actual, TColor Expected, int Tolerance = 8) {
    if (Near(Actual, Expected, Tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hex << "colour $" << Actual << ", expected $" << Expected;
}

// Red, lime and blue each fill a single channel, so one sample names the state that was drawn. The
// normal and hot frames are both black; only the pressed frame, fuchsia, can be told apart by
// colour.
struct TGPButtonFixture : testing::Test {
    THostForm Host{400, 200};
    TGPProbe* B = nullptr;
    void SetUp() override {
        // The form is the button's owner and frees it, so the fixture has no teardown and tests
        // must not delete B.
        B = new TGPProbe(Host.Form());
        B->SetBounds(10, 10, 100, 40);
        B->SetParent(Host.Form());
        TzkGPButtonOptions* o = B->Options();
        o->SetStyleColors(false);
        o->SetNormalColor(clRed);
        o->SetHotColor(clLime);
        o->SetPressedColor(clBlue);
        o->SetFrameNormalColor(clBlack);
        o->SetFrameHotColor(clBlack);
        o->SetFramePressedColor(clFuchsia);
        o->SetFrameWidth(2);
    }
    // The button's painting of a state over white.
    std::unique_ptr<TBitmap> Render(TzksCtrlState State = zksNormal) {
        auto bmp = std::make_unique<TBitmap>(B->Width(), B->Height());
        // White goes down first so that any pixel the button leaves alone reads as white. The
        // outline tests rely on this for points outside the shape, and the translucent frame test
        // for the colour it blends with.
        bmp->Canvas()->Brush()->SetColor(clWhite);
        bmp->Canvas()->FillRect(TRect(0, 0, B->Width(), B->Height()));
        B->DrawControl(bmp->Canvas(), State);
        return bmp;
    }
};

// Each row leaves several flags set where it matters, so the result shows which rule wins. Down
// comes before disabled (third row), disabled before the mouse (fourth), and an open menu gives
// hot although the pressed flag is set (fifth). A pressed flag counts only with the mouse inside,
// while IsDown counts without it.
TEST_F(TGPButtonFixture, StateRuleFollowsItsOrder) {
    struct TCase {
        bool Down, MouseIn, PressedHot, Enabled, Menu, Pressed, IsDown, Default;
        TzksCtrlState Expected;
    } cases[] = {
        {true, true, true, true, false, false, false, false, zksHot},
        {true, true, false, true, false, false, false, false, zksPressed},
        {true, false, true, false, false, false, false, false, zksPressed},
        {false, true, false, false, false, false, false, false, zksDisabled},
        {false, false, false, true, true, true, false, false, zksHot},
        {false, true, false, true, false, true, false, false, zksPressed},
        {false, false, false, true, false, false, true, false, zksPressed},
        {false, false, false, true, false, true, false, false, zksNormal}, // pressed but dragged off
        {false, true, false, true, false, false, false, false, zksHot},
        {false, false, false, true, false, false, false, true, zksHot}, // the form's default button
        {false, false, false, true, false, false, false, false, zksNormal},
    };
    for (const auto& c : cases) {
        B->SetDownFlag(c.Down);
        B->SetMouseIn(c.MouseIn);
        B->Options()->SetPressedHotColors(c.PressedHot);
        B->SetEnabled(c.Enabled);
        // Written again after SetEnabled so that the state is read with the row's own value,
        // whatever enabling or disabling did to the flag.
        B->SetMouseIn(c.MouseIn);
        B->SetMenuDroppedDown(c.Menu);
        B->SetPressedFlag(c.Pressed);
        B->SetIsDown(c.IsDown);
        B->SetDefault(c.Default);
        // Tells the button that no GDI+ button has the focus. The default button needs this to
        // become active, which the row with only Default set depends on to get hot.
        B->FocusChanged(nullptr);
        // The loop variable is a reference into the array, so the pointer difference is the number
        // of the failing row.
        EXPECT_EQ(B->GetCtrlState(), c.Expected) << (&c - cases);
        // Puts back the two properties that go through real setters, so no row starts from a
        // default or disabled button left by the one before.
        B->SetDefault(false);
        B->SetEnabled(true);
    }
}

// Where each outline puts its fill (F), its frame (K) or nothing (W), with a 2-pixel opaque frame on
// a 100 x 40 button (radius 10).
TEST_F(TGPButtonFixture, EveryShapeFillsItsInsideAndFramesItsOutline) {
    // Coordinates are pixels of the 100 x 40 bitmap, so 99 and 39 are the last column and row.
    struct TProbe {
        int X, Y;
        char What;
    };
    struct TCase {
        TzkGPButtonShapeStyle Shape;
        std::vector<TProbe> Probes;
    };
    // Most probes sit on the middle of an edge: (0, 20) left, (99, 20) right, (50, 0) top, (50,
    // 39) bottom. An F there means that the outline is open on that side, as on the right of
    // zkgpTabLeft. A W near a corner shows rounding, and an F in the corner of a margins shape
    // shows that the line stops short of it.
    const std::vector<TCase> cases = {
        {zkgpRect, {{0, 20, 'K'}, {99, 20, 'K'}, {50, 0, 'K'}, {3, 3, 'F'}}},
        {zkgpRoundedRect, {{0, 0, 'W'}, {0, 20, 'K'}, {50, 39, 'K'}}},
        {zkgpRoundedLeftRight, {{3, 3, 'W'}, {50, 0, 'K'}}},
        {zkgpSegmentedLeft, {{0, 20, 'K'}, {99, 20, 'K'}, {0, 0, 'W'}}},
        {zkgpSegmentedLeftRounded, {{2, 2, 'W'}, {99, 20, 'K'}}},
        {zkgpSegmentedRight, {{0, 20, 'K'}, {99, 20, 'K'}, {99, 0, 'W'}}},
        {zkgpSegmentedRightRounded, {{97, 2, 'W'}, {0, 20, 'K'}}},
        {zkgpSegmentedMiddle, {{0, 20, 'K'}, {99, 20, 'K'}, {50, 0, 'K'}}},
        {zkgpTabLeft, {{0, 20, 'K'}, {99, 20, 'F'}, {50, 0, 'K'}}},
        {zkgpTabLeftRounded, {{99, 20, 'F'}, {2, 2, 'W'}}},
        {zkgpTabRight, {{0, 20, 'F'}, {99, 20, 'K'}}},
        {zkgpTabRightRounded, {{0, 20, 'F'}, {97, 2, 'W'}}},
        {zkgpTabTop, {{50, 0, 'K'}, {50, 39, 'F'}, {0, 0, 'W'}}},
        {zkgpTabBottom, {{50, 0, 'F'}, {50, 39, 'K'}, {0, 39, 'W'}}},
        {zkgpEllipse, {{1, 1, 'W'}, {98, 38, 'W'}, {50, 1, 'K'}}},
        {zkgpLeftLine, {{0, 20, 'K'}, {99, 20, 'F'}, {50, 0, 'F'}, {0, 0, 'K'}}},
        {zkgpRightLine, {{99, 20, 'K'}, {0, 20, 'F'}}},
        {zkgpTopLine, {{50, 0, 'K'}, {50, 39, 'F'}}},
        {zkgpBottomLine, {{50, 39, 'K'}, {50, 0, 'F'}}},
        {zkgpLeftLineMargins, {{0, 20, 'K'}, {0, 0, 'F'}, {0, 39, 'F'}}},
        {zkgpRightLineMargins, {{99, 20, 'K'}, {99, 0, 'F'}}},
        {zkgpTopLineMargins, {{50, 0, 'K'}, {0, 0, 'F'}}},
        {zkgpBottomLineMargins, {{50, 39, 'K'}, {99, 39, 'F'}}},
        {zkgpLeftRightLine, {{0, 20, 'K'}, {99, 20, 'K'}, {50, 0, 'F'}}},
        {zkgpTopBottomLine, {{50, 0, 'K'}, {50, 39, 'K'}, {0, 20, 'F'}}},
        {zkgpLeftRoundedLine, {{0, 20, 'K'}, {0, 1, 'W'}, {99, 20, 'F'}}},
        {zkgpTopRoundedLine, {{50, 0, 'K'}, {1, 0, 'W'}, {50, 39, 'F'}}},
        {zkgpRightRoundedLine, {{99, 20, 'K'}, {0, 20, 'F'}}},
        // A full-length capsule from the radius to Width - radius, like the other three.
        {zkgpBottomRoundedLine, {{50, 39, 'K'}, {12, 39, 'K'}, {87, 39, 'K'}, {3, 39, 'W'}, {50, 0, 'F'}}},
        {zkgpSegmentedTop, {{50, 0, 'K'}, {50, 39, 'K'}, {0, 0, 'W'}, {0, 39, 'K'}}},
        {zkgpSegmentedBottom, {{50, 0, 'K'}, {50, 39, 'K'}, {0, 39, 'W'}}},
        {zkgpSegmentedTopRounded, {{50, 1, 'K'}, {50, 39, 'K'}, {5, 5, 'W'}}},
        {zkgpSegmentedBottomRounded, {{50, 0, 'K'}, {50, 39, 'K'}, {5, 34, 'W'}}},
        {zkgpSegmentedMiddleVertical, {{50, 0, 'K'}, {50, 39, 'K'}, {0, 20, 'K'}}},
    };
    // A shape added to the enumeration without a row here fails at this line instead of going
    // untested.
    ASSERT_EQ(static_cast<int>(cases.size()), GPButtonShapeStyleCount - 1); // zkgpRounded has its own test
    for (const auto& c : cases) {
        B->Options()->SetShapeStyle(c.Shape);
        auto bmp = Render();
        const int shape = static_cast<int>(c.Shape);
        // The centre lies inside each of these outlines, so it must be filled before the edge
        // probes mean anything.
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 20), clRed)) << "shape " << shape;
        for (const auto& p : c.Probes) {
            const TColor expected = p.What == 'F' ? clRed : p.What == 'K' ? clBlack : clWhite;
            EXPECT_TRUE(NearColor(PixelAt(bmp.get(), p.X, p.Y), expected))
                << "shape " << shape << " at " << p.X << "," << p.Y << " expected " << p.What;
        }
    }
}

// Passing is mainly a matter of getting through each shape at sizes 0, 1 and 8 with badge, split
// part and arrow switched on. The frame, 30 wide, is larger than any of these sizes, so insets
// computed from it turn negative.
TEST_F(TGPButtonFixture, TinyButtonsAndFramesWiderThanTheButtonDrawWithoutFault) {
    TPopupMenu menu(Host.Form());
    B->SetDropDownMenu(&menu);
    B->SetSplitButton(true);
    B->Badge()->SetText(L"9");
    B->Badge()->SetVisible(true);
    B->Options()->SetFrameWidth(30);
    B->Options()->SetFrameHotColorAlpha(100);
    for (int i = 0; i < GPButtonShapeStyleCount; ++i) {
        const auto shape = static_cast<TzkGPButtonShapeStyle>(i);
        B->Options()->SetShapeStyle(shape);
        for (int size : {0, 1, 8}) {
            B->SetBounds(0, 0, size, size);
            auto bmp = Render(zksHot);
            // The fill rect inside a translucent 30-pixel frame is inside out: no fill at all.
            if (size == 8 && (shape == zkgpRect || shape == zkgpRoundedRect || shape == zkgpEllipse)) {
                const TColor c = PixelAt(bmp.get(), 4, 4);
                // Black at alpha 100 over white gives about 155 in each channel, and 155 is below
                // 155 + 20. Were the lime hot fill under the frame, green would still be about 155
                // but red 0, and the check would fail.
                EXPECT_LT(Channel(c, 8), Channel(c, 0) + 20) << i << std::hex << " $" << c;
            }
        }
    }
}

// The height decides: choosing the shape alone shrinks the 100 x 40 button to 40 wide, and a
// requested 60 x 50 ends as 50 x 50.
TEST_F(TGPButtonFixture, RoundedStaysSquareAtEveryResize) {
    B->Options()->SetShapeStyle(zkgpRounded);
    EXPECT_EQ(B->Width(), 40);
    B->SetBounds(10, 10, 60, 40);
    EXPECT_EQ(B->Width(), 40);
    B->SetBounds(10, 10, 60, 50);
    EXPECT_EQ(B->Width(), 50);
    auto bmp = Render();
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 25, 25), clRed));
    // In the 50-pixel circle this point is about 32 pixels from the centre, beyond the radius of
    // 25, so it stays as the background left it.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 2, 2), clWhite));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 25, 1), clBlack));
    // An opaque button paints the style's face colour around its outline.
    B->SetTransparentBackground(false);
    EXPECT_TRUE(NearColor(PixelAt(Render().get(), 2, 2), ColorToRGB(GetStyleSystemColor(clBtnFace, B))));
}

TEST_F(TGPButtonFixture, WithoutAFrameTheFillCoversTheClientRect) {
    // The frame width is still 2, so it is the missing colour that removes the frame. The fill
    // then has to reach the outermost corner pixels instead of starting 2 pixels in.
    B->Options()->SetFrameNormalColor(clNone);
    auto bmp = Render();
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 0, 0), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 99, 39), clRed));
}

TEST_F(TGPButtonFixture, ATranslucentFrameDoesNotOverlapTheFill) {
    B->Options()->SetShapeStyle(zkgpRoundedRect);
    B->Options()->SetFrameWidth(4);
    // Black at alpha 128 leaves 127 of white's 255 in each channel, hence the grey below. Over the
    // red fill the same frame would read about (127, 0, 0).
    B->Options()->SetFrameNormalColorAlpha(128);
    auto bmp = Render();
    const TColor grey = RGB(127, 127, 127);
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 1, 20), grey, 10));
    // Column 3 is the last one of the 4-pixel frame, where a fill reaching too far outwards would
    // show first; column 5 is already plain fill.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 3, 20), grey, 10)); // no red under the frame
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 5, 20), clRed));
    // In the corner too the frame lies over white only.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 5, 5), grey, 10));
}

TEST_F(TGPButtonFixture, ADownButtonUnderTheMouseWithPressedHotColorsTakesHotFillAndPressedFrame) {
    // With this option the button's state is hot although it is down, so the state alone does not
    // settle the colours: the fill follows the state and the frame follows the down flag.
    B->Options()->SetPressedHotColors(true);
    B->SetDownFlag(true);
    B->SetMouseIn(true);
    ASSERT_EQ(B->GetCtrlState(), zksHot);
    auto bmp = Render(B->GetCtrlState());
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 20), clLime));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 0, 20), clFuchsia));
    B->SetMouseIn(false);
    bmp = Render(B->GetCtrlState());
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 20), clBlue));
}

TEST_F(TGPButtonFixture, GradientRunsFromLighterToDarkerAndTurnsWhenPressed) {
    TzkGPButtonOptions* o = B->Options();
    o->SetShapeFillStyle(zkgpsfGradient);
    // Both states get the same mid grey, so a difference between the two renderings can come only
    // from the direction of the gradient.
    o->SetNormalColor(RGB(128, 128, 128));
    o->SetPressedColor(RGB(128, 128, 128));
    auto normal = Render(zksNormal);
    // The samples are near the two ends but clear of the 2-pixel frame. A margin of 60 in the
    // channel sum is 20 per channel.
    EXPECT_GT(Brightness(PixelAt(normal.get(), 50, 4)), Brightness(PixelAt(normal.get(), 50, 35)) + 60);
    auto pressed = Render(zksPressed);
    EXPECT_LT(Brightness(PixelAt(pressed.get(), 50, 4)), Brightness(PixelAt(pressed.get(), 50, 35)) - 60);
    // A second colour replaces the derived pair.
    o->SetNormalColor2(clBlue);
    o->SetNormalColor(clRed);
    auto two = Render(zksNormal);
    // The state colour is at the top and the second colour at the bottom, so red must dominate at
    // row 3 and blue at row 36.
    EXPECT_GT(Channel(PixelAt(two.get(), 50, 3), 0), 180);
    EXPECT_GT(Channel(PixelAt(two.get(), 50, 36), 16), 180);
}

TEST_F(TGPButtonFixture, DropDownArrowIsATriangleInTheArrowColour) {
    TPopupMenu menu(Host.Form());
    B->SetBounds(10, 10, 120, 40);
    B->Options()->SetArrowNormalColor(clBlack);
    B->Options()->SetArrowNormalColorAlpha(255);
    auto plain = Render();
    // Without a menu there is no arrow, so this pixel is fill. That makes the black found at the
    // same place later the arrow's doing.
    EXPECT_TRUE(NearColor(PixelAt(plain.get(), 106, 21), clRed));
    B->SetDropDownMenu(&menu);
    // Box (102, 15) 9 x 9: pointing down its tip is at the bottom centre.
    auto down = Render();
    // The box comes from the arrow size of 9: its left edge is 120 - 2 * 9 = 102 and its top (40 -
    // 9) / 2 = 15. Column 106 is its middle; (103, 23) is a bottom corner that a downward triangle
    // leaves free.
    EXPECT_TRUE(NearColor(PixelAt(down.get(), 106, 21), clBlack));
    EXPECT_TRUE(NearColor(PixelAt(down.get(), 103, 23), clRed));
    B->SetArrowDirection(zkadRight);
    auto right = Render();
    // Turned right, the tip lies on the middle row near the right edge of the box, while (103, 19)
    // is still left of the triangle's base.
    EXPECT_TRUE(NearColor(PixelAt(right.get(), 108, 19), clBlack));
    EXPECT_TRUE(NearColor(PixelAt(right.get(), 103, 19), clRed));
    // The menu stays assigned; only the arrow is switched off, so the former tip shows the fill
    // again.
    B->SetShowMenuArrow(false);
    EXPECT_TRUE(NearColor(PixelAt(Render().get(), 108, 19), clRed));
}

TEST_F(TGPButtonFixture, OpenSplitMenuShowsHotMainPartPressedArrowPartAndASeparator) {
    TPopupMenu menu(Host.Form());
    B->SetBounds(10, 10, 120, 40);
    B->SetDropDownMenu(&menu);
    B->SetSplitButton(true);
    B->Options()->SetFontNormalColor(clBlack);
    B->Options()->SetFontHotColor(clBlack);
    // An open menu makes GetCtrlState answer hot, and that state colours the main part. The arrow
    // part takes the pressed colour because of the flag itself.
    B->SetMenuDroppedDown(true);
    auto bmp = Render(B->GetCtrlState());
    // With an arrow size of 9 the split part is 25 wide, so on a 120-pixel button the separator is
    // at x = 95. The samples at 93 and 97 lie just left and right of it.
    EXPECT_EQ(B->SplitWidth(), 3 * 9 - 2);
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 40, 20), clLime));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 97, 5), clBlue));
    const TColor strip = PixelAt(bmp.get(), 120 - 25, 20);
    // The separator's exact colour is left open; it only has to differ from the fills on both
    // sides.
    EXPECT_FALSE(Near(strip, clLime) || Near(strip, clBlue)) << std::hex << strip;
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 93, 20), clLime));
    // Hot without the menu: the whole button hot, with the strip.
    B->SetMenuDroppedDown(false);
    auto hot = Render(zksHot);
    EXPECT_TRUE(NearColor(PixelAt(hot.get(), 97, 5), clLime));
    EXPECT_FALSE(Near(PixelAt(hot.get(), 95, 20), clLime));
    // In the normal state there is no separator: its column shows plain fill.
    EXPECT_TRUE(NearColor(PixelAt(Render(zksNormal).get(), 95, 20), clRed));
}

TEST_F(TGPButtonFixture, OneCharacterBadgeIsACircleInTheTopRightCorner) {
    B->Badge()->SetText(L"5");
    B->Badge()->SetVisible(true);
    auto bmp = Render();
    // Read only after a rendering, so that the rectangle belongs to the current text and
    // direction.
    const TRect r = B->Badge()->ControlRect;
    EXPECT_EQ(r.Width(), r.Height());
    // The badge's font is 11 pixels high before scaling, so the circle must be larger than the
    // text it holds.
    EXPECT_GT(r.Height(), 11);
    EXPECT_EQ(r.Right, 100);
    EXPECT_EQ(r.Top, 0);
    // A circle: the corner of its box is not painted, its left middle is.
    EXPECT_FALSE(Near(PixelAt(bmp.get(), r.Left + 2, r.Height() / 2), clBlack));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), r.Left + 2, r.Height() / 2), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), r.Left, 0), clBlack)); // the button's frame shows there
    // Longer text widens it; right-to-left moves it to the left corner.
    B->Badge()->SetText(L"12345");
    B->SetRightToLeft(true);
    // The bitmap is thrown away: the call is there to lay out the badge again for the longer text
    // and the left corner.
    Render();
    EXPECT_GT(B->Badge()->ControlRect.Width(), B->Badge()->ControlRect.Height());
    EXPECT_EQ(B->Badge()->ControlRect.Left, 0);
}

TEST_F(TGPButtonFixture, CaptionIsDrawnByBothRenderersInTheStateFontColour) {
    B->Options()->SetNormalColor(clWhite);
    B->Options()->SetFontNormalColor(clBlack);
    B->SetCaption(L"MMMM");
    // Counts dark pixels from 8 pixels inside the edges, which keeps the black 2-pixel frame out.
    // On the white fill only the caption can be counted.
    auto countDark = [](TBitmap* Bmp) {
        int n = 0;
        for (int y = 8; y < 32; ++y)
            for (int x = 8; x < 92; ++x)
                n += Brightness(PixelAt(Bmp, x, y)) < 200;
        return n;
    };
    EXPECT_GT(countDark(Render().get()), 20);
    B->SetDrawTextMode(zkdtmGDIPlus);
    EXPECT_GT(countDark(Render().get()), 20);
    B->SetShowCaption(false);
    EXPECT_EQ(countDark(Render().get()), 0);
    bool called = false;
    B->SetShowCaption(true);
    // The caption has been switched on again, so the count of 0 below shows that the handler's
    // painting takes the caption's place and is not added to it.
    B->OnPaintContent = [&](TCanvas*, const TRect& R, TzksCtrlState) {
        called = true;
        EXPECT_EQ(R, TRect(5, 5, 95, 35)); // deflated by frame width + 3
    };
    EXPECT_EQ(countDark(Render().get()), 0);
    EXPECT_TRUE(called);
}

TEST_F(TGPButtonFixture, StateImagesFallBackAndImageMarginFixesTheImageColumn) {
    TCustomImageList list(Host.Form(), 16, 16);
    for (TColor c : {clGreen, clYellow, clAqua}) {
        TBitmap bmp(16, 16);
        bmp.SetPixelFormat(pf24bit);
        bmp.Canvas()->Brush()->SetColor(c);
        bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
        // Fuchsia is the transparent colour and occurs in none of these bitmaps, so each image
        // stays a solid 16 x 16 square.
        list.AddMasked(&bmp, clFuchsia);
    }
    B->SetImages(&list);
    B->SetImageIndex(0);
    B->SetHotImageIndex(1);
    struct TCase {
        TzksCtrlState State;
        // Only the normal and hot images are set at this point. Pressed and focused therefore fall
        // back to the hot image, yellow, and not to the normal one.
        TColor Expected;
    } cases[] = {{zksNormal, clGreen}, {zksHot, clYellow}, {zksPressed, clYellow}, {zksFocused, clYellow}};
    for (auto mode : {zkdtmGDI, zkdtmGDIPlus}) {
        B->SetDrawTextMode(mode);
        for (const auto& c : cases)
            EXPECT_TRUE(NearColor(PixelAt(Render(c.State).get(), 50, 20), c.Expected))
                << static_cast<int>(c.State) << " mode " << static_cast<int>(mode);
    }
    // An image of its own ends the fallback for the pressed state.
    B->SetPressedImageIndex(2);
    EXPECT_TRUE(NearColor(PixelAt(Render(zksPressed).get(), 50, 20), clAqua));
    B->SetDrawTextMode(zkdtmGDI);
    // A 40-pixel column: the image centred in it (margin 40/2 - 8 - 3 inside the content rect at 5).
    B->SetImageMargin(40);
    B->SetCaption(L"Text");
    auto bmp = Render();
    // The left edge is 5 + 9 = 14, so 16 pixels of image cover columns 14 to 29. The samples take
    // the first and last of these and, two pixels further out, the fill on either side.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 14, 20), clGreen));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 29, 20), clGreen));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 12, 20), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 31, 20), clRed));
}

TEST_F(TGPButtonFixture, GlowShowsBehindTheCaptionInTheGlowStatesOnly) {
    // Normal and hot fills are both white, so the change of state brings no blue of its own and
    // only the glow can be counted.
    B->Options()->SetNormalColor(clWhite);
    B->Options()->SetHotColor(clWhite);
    B->SetCaption(L"MMMM");
    B->GlowEffect()->SetStyleColors(false);
    B->GlowEffect()->SetColor(clBlue);
    B->GlowEffect()->SetEnabled(true);
    auto countBluish = [](TBitmap* Bmp) {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) {
                const TColor c = PixelAt(Bmp, x, y);
                // White, black and grey have equal channels and do not count; only pixels where
                // blue exceeds red by more than 30 do.
                n += Channel(c, 16) > Channel(c, 0) + 30;
            }
        return n;
    };
    EXPECT_GT(countBluish(Render(zksHot).get()), 30);
    EXPECT_EQ(countBluish(Render(zksNormal).get()), 0);
}

TEST(GPDrawText, MeasuresLikeDrawTextAndAnEmptyTextIsNothing) {
    TBitmap bmp(200, 50);
    TCanvas* c = bmp.Canvas();
    c->Font()->SetName(L"Tahoma");
    // A negative height sets the character height in pixels without the internal leading.
    c->Font()->SetHeight(-12);
    TRect r(10, 10, 200, 50);
    GPDrawText(nullptr, nullptr, c, 255, DT_CALCRECT, L"", r);
    // Empty text clears the whole rectangle, its position included, whereas measured text keeps
    // the left edge it was given, as the check on a.Left shows.
    EXPECT_EQ(r, TRect(0, 0, 0, 0));
    TRect a(10, 10, 200, 50), b(10, 10, 200, 50);
    GPDrawText(nullptr, nullptr, c, 255, DT_CALCRECT, L"Hi", a);
    GPDrawText(nullptr, nullptr, c, 255, DT_CALCRECT, L"Hi there, longer", b);
    EXPECT_EQ(a.Left, 10);
    EXPECT_GT(a.Width(), 5);
    EXPECT_GT(a.Height(), 8);
    // Sixteen characters against two. Narrow letters keep the ratio below eight, so only a factor
    // of three is asked for.
    EXPECT_GT(b.Width(), a.Width() * 3);
}

TEST_F(TGPButtonFixture, HoverLightBrightensUnderTheMouseOnly) {
    B->Options()->SetNormalColor(clNavy);
    B->Options()->SetHotColor(clNavy);
    // The light needs the mouse inside and a position. Both are set before the effect is switched
    // on, so the first rendering shows that neither changes the colour by itself.
    B->SetMouseIn(true);
    B->MoveMouse(20, 20);
    EXPECT_TRUE(NearColor(PixelAt(Render(zksHot).get(), 20, 20), clNavy));
    B->SetFluentLightEffect(true);
    auto bmp = Render(zksHot);
    // Navy has a channel sum of 128, so the lit pixel must exceed 188.
    EXPECT_GT(Brightness(PixelAt(bmp.get(), 20, 20)), Brightness(clNavy) + 60);
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 85, 20), clNavy, 12)); // beyond the spot's radius
}

// Moves the real cursor and waits until the system reports it there (the X server moves it later).
void MoveCursor(TPoint P) {
    SetCursorPos(P.X, P.Y);
    // The wait ends after 100 rounds even if the cursor never arrives, and nothing is reported;
    // the caller's own checks have to show it.
    for (int i = 0; i < 100; ++i) {
        POINT c;
        GetCursorPos(&c);
        if (c.x == P.X && c.y == P.Y)
            return;
        PumpFor(10);
    }
}

TEST_F(TGPButtonFixture, HeldPressRipplesElevenFramesThenOnlyTheHoverLightStays) {
    B->SetFluentLightEffect(true);
    Host.Show();
    PumpMessages();
    // The real cursor has to be over the button, not just the message coordinates, because the
    // button also asks the system where the mouse is and would treat it as having left.
    MoveCursor(B->ClientToScreen({50, 20}));
    std::set<int> steps;
    std::vector<int> painted; // the steps in the order they were painted
    // The paint handler serves as a recorder: it notes a step only when that step is really
    // painted, not when a timer merely passes it.
    B->OnPaintContent = [&](TCanvas*, const TRect&, TzksCtrlState) {
        if (B->FluentRippleRunning()) {
            steps.insert(B->FluentRippleStep());
            painted.push_back(B->FluentRippleStep());
        }
    };
    B->Perform(CM_MOUSEENTER);
    SendMouse(B, WM_LBUTTONDOWN, 50, 20, MK_LBUTTON);
    EXPECT_TRUE(B->FluentRippleRunning());
    // The button stays held throughout, so the ripple ends by running out of steps and not because
    // of the release.
    PumpFor(600);
    EXPECT_FALSE(B->FluentRippleRunning());
    // A set, because a step may be painted more than once. The sorted check below allows such
    // repeats too, but no step back.
    EXPECT_EQ(steps, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // One frame after another, never back.
    EXPECT_TRUE(std::is_sorted(painted.begin(), painted.end()));
    EXPECT_TRUE(B->MouseIn());
    SendMouse(B, WM_LBUTTONUP, 50, 20);
    // Leaving stops a running ripple at once.
    SendMouse(B, WM_LBUTTONDOWN, 50, 20, MK_LBUTTON);
    ASSERT_TRUE(B->FluentRippleRunning());
    // No messages are pumped between leaving and the check, so the ripple has to be stopped by the
    // message itself and not by a later timer tick.
    B->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(B->FluentRippleRunning());
    SendMouse(B, WM_LBUTTONUP, 50, 20);
}

TEST_F(TGPButtonFixture, OnScreenTheButtonFollowsTheMouseIntoHotAndPressed) {
    // Without animation each capture shows the final colour of a state and not a shade on the way
    // to it.
    B->SetAnimation(false);
    Host.Show();
    PumpMessages();
    MoveCursor(B->ClientToScreen({50, 20})); // the leave poll must find the mouse over the button
    PumpFor(300);
    // Moving the cursor over the button may already have made it hot, so the test forces the mouse
    // out to begin from the normal colour.
    B->Perform(CM_MOUSELEAVE);
    PumpMessages();
    EXPECT_TRUE(NearColor(PixelAt(CaptureClient(B).get(), 50, 20), clRed));
    B->Perform(CM_MOUSEENTER);
    PumpMessages();
    EXPECT_TRUE(NearColor(PixelAt(CaptureClient(B).get(), 50, 20), clLime));
    SendMouse(B, WM_LBUTTONDOWN, 50, 20, MK_LBUTTON);
    PumpMessages();
    auto pressed = CaptureClient(B);
    EXPECT_TRUE(NearColor(PixelAt(pressed.get(), 50, 20), clBlue));
    EXPECT_TRUE(NearColor(PixelAt(pressed.get(), 0, 20), clFuchsia));
    SendMouse(B, WM_LBUTTONUP, 50, 20);
    PumpMessages();
    // Releasing over the button leads back to hot, not to normal, as the mouse is still inside.
    EXPECT_TRUE(NearColor(PixelAt(CaptureClient(B).get(), 50, 20), clLime));
}

TEST_F(TGPButtonFixture, DefaultAndCancelButtonsAnswerEnterAndEscape) {
    int clicks = 0;
    B->OnClick = [&](TObject*) { ++clicks; };
    Host.Show();
    PumpMessages();
    // The result tells whether the key was taken: 0 passes it on, 1 means that the button clicked.
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0); // not the default button
    B->SetDefault(true);
    B->FocusChanged(nullptr); // the focus went to a control that is no GDI+ button
    EXPECT_TRUE(B->Active());
    EXPECT_EQ(B->GetCtrlState(), zksHot);
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
    EXPECT_TRUE(B->DialogKey(VK_RETURN, TShiftState{ssShift})); // Enter reads no shift keys
    auto* other = new TzkGPButton(Host.Form());
    other->SetParent(Host.Form());
    // Called by hand, with no real focus change: any other GDI+ button as the argument takes the
    // active state from the default button, and Enter is then left alone.
    B->FocusChanged(other); // another GDI+ button took the focus
    EXPECT_FALSE(B->Active());
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0);
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 0);
    B->SetCancel(true);
    B->SetModalSetting(true);
    // The click made by Escape also hands this result to the form, which is checked below.
    B->SetModalResult(mrCancel);
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 1);
    // The three are Enter through Perform, Enter through DialogKey and Escape; the refused keys in
    // between added nothing.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Host.Form()->ModalResult(), mrCancel);
    // With clicks disabled even a direct ButtonClick does not reach the handler, so the count
    // stays at 3.
    B->SetDisableClick(true);
    B->ButtonClick();
    EXPECT_EQ(clicks, 3);
}

TEST_F(TGPButtonFixture, ADefaultButtonAnswersEnterWhenTheFocusStartsInAnEdit) {
    int clicks = 0;
    B->OnClick = [&](TObject*) { ++clicks; };
    auto* edit = new TEdit(Host.Form());
    edit->SetBounds(10, 100, 100, 24);
    edit->SetParent(Host.Form());
    B->SetDefault(true);
    Host.Show();
    edit->SetFocus(); // no GDI+ button ever had the focus
    PumpMessages();
    EXPECT_TRUE(B->Active());
    // Rules out the mouse as the reason, so hot can come only from being the active default
    // button.
    B->SetMouseIn(false);
    EXPECT_EQ(B->GetCtrlState(), zksHot);
    // Posted, not sent, so that the key passes through the application's message loop as a typed
    // one does. The focus stays in the edit, and the button must still get the click.
    PostMessageW(edit->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    Application->ProcessMessages();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TGPButtonFixture, TheDefaultButtonShowsHotUnlessAnotherGPButtonHasTheFocus) {
    B->SetDefault(true);
    auto* other = new TzkGPButton(Host.Form());
    other->SetBounds(150, 10, 100, 40);
    other->SetParent(Host.Form());
    Host.Show();
    PumpMessages();
    MoveCursor(Host.Form()->ClientToScreen({300, 150})); // away from the buttons
    PumpFor(300);
    // Clears a hot state that the mouse may have left, since the checks below are to see only the
    // effect of the focus.
    B->Perform(CM_MOUSELEAVE);
    other->SetFocus();
    PumpMessages();
    EXPECT_FALSE(B->Active());
    EXPECT_EQ(B->GetCtrlState(), zksNormal);
    B->SetFocus();
    PumpMessages();
    EXPECT_TRUE(B->Active());
    // The Windows function, given the form's own handle: no control has the focus afterwards, and
    // the default button is active again without being focused itself.
    SetFocus(Host.Form()->Handle()); // the focus leaves the GDI+ buttons
    PumpMessages();
    EXPECT_TRUE(B->Active());
    EXPECT_EQ(B->GetCtrlState(), zksHot);
    EXPECT_TRUE(NearColor(PixelAt(PaintToBitmap(B).get(), 50, 20), clLime));
}

TEST_F(TGPButtonFixture, GroupsReleaseOnlyOtherGPButtons) {
    auto* other = new TGPProbe(Host.Form());
    other->SetParent(Host.Form());
    other->SetGroupIndex(1);
    // Both buttons share group 1, so pressing B must release the other one, which was pressed
    // first.
    B->SetGroupIndex(1);
    other->SetDown(true);
    B->SetDown(true);
    EXPECT_FALSE(other->Down());
    EXPECT_TRUE(B->Down());
}

TEST_F(TGPButtonFixture, ScalingUsesMulDivAndTheScaleSwitches) {
    B->SetWidthWithCaption(100);
    B->SetMargin(3);
    // A factor of 3/2. MulDiv rounds halves away from zero, which the arrow size shows (9 becomes
    // 13.5, then 14) and the font height too (-11 becomes -16.5, then -17); integer division would
    // give 13 and -16.
    B->ChangeScale(3, 2, true);
    TzkGPButtonOptions* o = B->Options();
    EXPECT_EQ(o->FrameWidth(), 3); // 2 x 1.5
    EXPECT_EQ(o->ShapeCornerRadius(), 15);
    EXPECT_EQ(o->ArrowSize(), 14);                // 13.5 away from zero
    EXPECT_EQ(o->ArrowThickness(), 2);            // not scaled unless asked
    EXPECT_EQ(B->Badge()->Font()->Height(), -17); // -16.5 away from zero
    EXPECT_EQ(B->WidthWithCaption(), 150);
    // A width that was never set stays 0 after scaling.
    EXPECT_EQ(B->WidthWithoutCaption(), 0);
    EXPECT_EQ(B->Margin(), 3); // ScaleMarginAndSpacing is off
}

TEST_F(TGPButtonFixture, ShowCaptionSwitchesToTheConfiguredWidths) {
    // Both widths differ from the fixture's 100 and from each other, so each check below proves a
    // real change.
    B->SetWidthWithCaption(120);
    B->SetWidthWithoutCaption(40);
    B->SetShowCaption(false);
    EXPECT_EQ(B->Width(), 40);
    B->SetShowCaption(true);
    EXPECT_EQ(B->Width(), 120);
}

} // namespace

namespace {
// A gallery menu that only answers for its selected item.
class TFakeGallery : public TzkGalleryMenuBase {
    VCL_CLASS(TFakeGallery, TzkGalleryMenuBase)
  public:
    using TzkGalleryMenuBase::TzkGalleryMenuBase;
    void PopupFromRect(const TRect&) override {}
    void PopupFromRectExt(const TRect&, bool, bool) override {}
    int ItemIndex() const override { return Selected; }
    int ItemCount() const override { return 2; }
    // One letter against eight of the same, so the amount of ink tells which caption was drawn.
    std::wstring ItemCaption(int Index) const override { return Index == 0 ? L"W" : L"WWWWWWWW"; }
    int ItemImageIndex(int Index) const override { return Index; }
    TCustomImageList* Images() const override { return List; }
    // -1 means that no item is selected, and the button then keeps its own caption and image.
    int Selected = -1;
    // Not owned: the test keeps the list in a unique_ptr declared before the menu, so it outlives
    // the menu.
    TCustomImageList* List = nullptr;
};

// One solid 16 x 16 image per colour, in the order given, so an image index is the position of its
// colour. The returned pointer frees the list before the owner would.
std::unique_ptr<TCustomImageList> SolidList(TComponent* Owner, std::initializer_list<TColor> Colors) {
    auto list = std::make_unique<TCustomImageList>(Owner, 16, 16);
    for (TColor c : Colors) {
        TBitmap bmp(16, 16);
        bmp.SetPixelFormat(pf24bit);
        bmp.Canvas()->Brush()->SetColor(c);
        bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
        list->AddMasked(&bmp, clFuchsia);
    }
    return list;
}
} // namespace

TEST_F(TGPButtonFixture, GalleryMenuLendsItsSelectedItemsCaptionAndImage) {
    auto own = SolidList(Host.Form(), {clGreen});
    auto gallery = SolidList(Host.Form(), {clYellow, clAqua});
    TFakeGallery menu(Host.Form());
    menu.List = gallery.get();
    B->SetBounds(10, 10, 200, 40);
    B->SetImages(own.get());
    B->SetImageIndex(0);
    B->SetCaption(L"W");
    B->SetGalleryMenu(&menu);
    // An arrow in the scanned area could be counted as caption ink.
    B->SetShowMenuArrow(false);
    B->Font()->SetColor(clBlack);
    B->Options()->SetFontNormalColor(clBlack);
    // The image's colour and the amount of caption ink on the row through the middle.
    struct TSeen {
        TColor Image = clNone;
        int Ink = 0;
    };
    auto seen = [this] {
        auto bmp = Render();
        TSeen s;
        // Scans the inside of the button, columns 4 to 195 and rows 8 to 31, which leaves out the
        // black frame.
        for (int x = 4; x < 196; ++x)
            for (int y = 8; y < 32; ++y) {
                const TColor c = PixelAt(bmp.get(), x, y);
                // The image colours must be tested first: clGreen has a brightness of only 128 and
                // would otherwise count as ink. The red fill, at 255, matches neither branch.
                if (c == ColorToRGB(clGreen) || c == ColorToRGB(clAqua) || c == ColorToRGB(clYellow))
                    s.Image = c;
                else if (Brightness(c) < 200)
                    ++s.Ink;
            }
        return s;
    };
    B->SetUseGalleryMenuImage(true);
    B->SetUseGalleryMenuCaption(true);
    const TSeen own1 = seen(); // no item selected: its own
    EXPECT_EQ(own1.Image, ColorToRGB(clGreen));
    menu.Selected = 1;
    const TSeen lent = seen();
    // Aqua is image 1 of the gallery's list, the selected item's index. Yellow would mean the
    // wrong item, and green the button's own list.
    EXPECT_EQ(lent.Image, ColorToRGB(clAqua));
    EXPECT_GT(lent.Ink, own1.Ink * 4); // eight letters instead of one
    B->SetUseGalleryMenuImage(false);
    B->SetUseGalleryMenuCaption(false);
    const TSeen back = seen();
    EXPECT_EQ(back.Image, ColorToRGB(clGreen));
    EXPECT_LT(back.Ink, lent.Ink / 4);
}

TEST_F(TGPButtonFixture, SegmentedBottomEndsWithAWholeBottomLine) {
    // The mirror image of the top segment: a half line along the top edge, a whole one at the bottom.
    B->Options()->SetFrameWidth(4);
    for (auto shape : {zkgpSegmentedBottom, zkgpSegmentedBottomRounded, zkgpSegmentedTop}) {
        B->Options()->SetShapeStyle(shape);
        auto bmp = Render();
        // The probes for the top segment are those of the bottom segments mirrored by y = 39 - y:
        // 36 becomes 3, 3 becomes 36 and 1 becomes 38.
        const bool bottom = shape != zkgpSegmentedTop;
        const int s = static_cast<int>(shape);
        // The whole line is 4 pixels: its inner rows are frame; the shared edge shows 2 rows.
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, bottom ? 36 : 3), clBlack)) << s;
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, bottom ? 3 : 36), clRed)) << s;
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, bottom ? 1 : 38), clBlack)) << s;
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 20), clRed)) << s;
    }
}

TEST_F(TGPButtonFixture, AGradientWithoutAStateColourFillsNothing) {
    B->Options()->SetShapeFillStyle(zkgpsfGradient);
    B->Options()->SetNormalColor(clNone);
    auto bmp = Render();
    // Rows 6 and 33 are near the two ends, where a gradient derived from some stand-by colour
    // would differ most from white.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 6), clWhite, 2));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 33), clWhite, 2));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 0, 20), clBlack)); // the frame stays
}

TEST_F(TGPButtonFixture, TheModernRightArrowSitsInItsBoxLikeTheRightArrowGlyph) {
    TPopupMenu menu(Host.Form());
    B->SetBounds(10, 10, 120, 40);
    B->SetDropDownMenu(&menu);
    B->SetArrowDirection(zkadRight);
    B->Options()->SetArrowType(zkgpatModern);
    B->Options()->SetArrowSize(16);
    B->Options()->SetArrowNormalColor(clBlack);
    B->Options()->SetArrowNormalColorAlpha(255);
    auto bmp = Render();
    // The ink's horizontal extent is centred in the arrow's column, as the glyph's is in its box.
    int minX = INT_MAX, maxX = -1;
    // The scan stops at column 115 to keep clear of the right frame. The limit of 120 excludes the
    // red fill, whose sum is 255, so only the black arrow is measured.
    for (int y = 4; y < 36; ++y) // inside the frame
        for (int x = 80; x < 116; ++x)
            if (Brightness(PixelAt(bmp.get(), x, y)) < 120) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    // maxX is still -1 if no arrow was drawn at all; stopping here keeps the checks below from
    // computing with the start values.
    ASSERT_GE(maxX, 0);
    // The box is 16 wide: the glyph spans its middle half (4 + thickness either side).
    EXPECT_LE(maxX - minX, 12);
    // This gives 88, so the ink should be centred near 96. The 2 pixels of tolerance allow for
    // smoothed edges that fall on either side of the brightness limit.
    const int boxLeft = 120 - 2 * 16; // the arrow column of a 0 arrow-area button
    EXPECT_NEAR((minX + maxX) / 2.0, boxLeft + 8, 2.0);
}
