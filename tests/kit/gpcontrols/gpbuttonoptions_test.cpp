/*
 * Exercises button options and a button badge by calling their setters, reading the values back
 * and counting OnChange calls. The options tests share a fixture whose counter starts at zero with
 * style colours off, and where a state matters they write FState directly instead of driving a
 * real button. Assign is checked against a second options object, while the badge test builds its
 * own object and counter.
 */
#include "kit/gpcontrols/gpbuttonoptions.h"
#include <gtest/gtest.h>

using namespace zk;

namespace {

struct TOptionsFixture : testing::Test {
    TzkGPButtonOptions Options;
    int Changes = 0;
    // The handler goes in after SetStyleColors, so that call cannot be counted and each test
    // starts with Changes at 0.
    void SetUp() override {
        Options.SetStyleColors(false);
        Options.OnChange = [this](TObject*) { ++Changes; };
    }
};

TEST_F(TOptionsFixture, GettersAnswerForTheStateTheyAreSetTo) {
    Options.SetNormalColor(clRed);
    Options.SetHotColor(clLime);
    Options.SetPressedColor(clBlue);
    Options.SetFocusedColor(clYellow);
    Options.SetDisabledColor(clGray);
    Options.SetFramePressedColorAlpha(7);
    Options.SetArrowDisabledColor(clAqua);
    const TColor expected[] = {clRed, clLime, clBlue, clYellow, clGray};
    // The index doubles as the state value, so expected has to follow the enum order: 0 must give
    // the normal red and 4 the disabled gray.
    for (int s = 0; s < 5; ++s) {
        Options.FState = static_cast<TzksCtrlState>(s);
        EXPECT_EQ(Options.GetColor(), expected[s]) << s;
    }
    Options.FState = zksPressed;
    EXPECT_EQ(Options.GetFrameColorAlpha(), 7);
    Options.FState = zksDisabled;
    EXPECT_EQ(Options.GetArrowColor(), clAqua);
    EXPECT_EQ(Options.GetArrowColorAlpha(), 125);
    EXPECT_EQ(Options.GetFontColor(), clBtnShadow);
}

TEST_F(TOptionsFixture, OutOfRangeValuesAreIgnoredAndOnlyRealChangesNotify) {
    Options.SetFrameWidth(0);
    Options.SetShapeCornerRadius(0);
    Options.SetShapeStyleLineSize(-1);
    // 6 is refused here and leaves 9 in place, while 7 is accepted further down, so the lower
    // limit lies between them.
    Options.SetArrowSize(6);
    Options.SetArrowAreaSize(-1);
    Options.SetArrowThickness(0);
    Options.SetShapeFillGradientAngle(361);
    Options.SetNormalColor(clBtnFace); // unchanged
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Options.FrameWidth(), 1);
    EXPECT_EQ(Options.ShapeCornerRadius(), 10);
    EXPECT_EQ(Options.ArrowSize(), 9);
    EXPECT_EQ(Options.ShapeFillGradientAngle(), 90);
    Options.SetArrowSize(7);
    Options.SetFrameWidth(3);
    EXPECT_EQ(Changes, 2);
}

TEST_F(TOptionsFixture, GradientAndArrowThicknessRepaintOnlyWhenTheyShow) {
    Options.SetShapeFillGradientAngle(45);
    Options.SetShapeFillGradientPressedAngle(-45);
    Options.SetShapeFillGradientColorOffset(200);
    Options.SetArrowThickness(3);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Options.ShapeFillGradientAngle(), 45);
    EXPECT_EQ(Options.ShapeFillGradientColorOffset(), 100); // clamped
    EXPECT_EQ(Options.ArrowThickness(), 3);
    Options.SetShapeFillStyle(zkgpsfGradient);
    Options.SetArrowType(zkgpatModern);
    // The two calls above may notify by themselves, so counting restarts here. The next three
    // values differ from the stored 45, 100 and 3, and each adds one.
    Changes = 0;
    Options.SetShapeFillGradientAngle(30);
    Options.SetShapeFillGradientColorOffset(10);
    Options.SetArrowThickness(4);
    EXPECT_EQ(Changes, 3);
}

TEST_F(TOptionsFixture, AssignCopiesTheLookButNotTheGradientOrArrowLook) {
    TzkGPButtonOptions src;
    src.SetHotColor(clRed);
    src.SetFrameFocusedColor(clBlue);
    src.SetDisabledColorAlpha(9);
    src.SetFrameWidth(5);
    src.SetShapeStyle(zkgpEllipse);
    // The fixture switched this off in Options, so reading true after Assign shows that it was
    // copied.
    src.SetStyleColors(true);
    src.SetArrowNormalColorAlpha(1);
    src.SetShapeStyleLineSize(12);
    src.SetHotColor2(clLime);
    src.SetShapeFillStyle(zkgpsfGradient);
    src.SetShapeFillGradientAngle(10);
    src.SetArrowType(zkgpatModern);
    src.SetPressedHotColors(true);
    Options.Assign(&src);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Options.HotColor(), clRed);
    EXPECT_EQ(Options.FrameFocusedColor(), clBlue);
    EXPECT_EQ(Options.DisabledColorAlpha(), 9);
    EXPECT_EQ(Options.FrameWidth(), 5);
    EXPECT_EQ(Options.ShapeStyle(), zkgpEllipse);
    EXPECT_TRUE(Options.StyleColors());
    EXPECT_EQ(Options.ArrowNormalColorAlpha(), 1);
    EXPECT_EQ(Options.ShapeStyleLineSize(), 12);
    // The fill style is copied although the gradient's details are not: the angle stays at 90
    // instead of becoming 10.
    EXPECT_EQ(Options.ShapeFillStyle(), zkgpsfGradient);
    EXPECT_EQ(Options.HotColor2(), clNone);
    EXPECT_EQ(Options.ShapeFillGradientAngle(), 90);
    EXPECT_EQ(Options.ArrowType(), zkgpatDefault);
    EXPECT_FALSE(Options.PressedHotColors());
}

TEST(GPButtonBadge, NotifiesOnlyWhileVisibleExceptForVisibleItself) {
    TzkGPButtonBadge badge;
    int changes = 0;
    badge.OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(badge.Font()->Name(), L"Tahoma");
    EXPECT_EQ(badge.Font()->Height(), -11);
    EXPECT_TRUE(badge.Font()->Style().Contains(fsBold));
    badge.SetText(L"3");
    badge.SetColor(clBlue);
    badge.Font()->SetHeight(-14);
    EXPECT_EQ(changes, 0);
    badge.SetVisible(true);
    EXPECT_EQ(changes, 1);
    badge.SetText(L"4");
    badge.SetColorAlpha(100);
    badge.Font()->SetColor(clBlack);
    // One call from SetVisible plus three from the text, the alpha and the font, whose changes are
    // passed on through the badge.
    EXPECT_EQ(changes, 4);
    badge.SetVisible(false);
    EXPECT_EQ(changes, 5);
}

} // namespace
