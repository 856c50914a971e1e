// The page control painted into a bitmap, at 96 and 144 dpi: tab fills per state (a disabled tab at
// half alpha), the page border open under the active shape tab, the line looks, close buttons of
// both shapes and separators. Colours are set without the style so that the expected pixels follow
// from the alphas alone.
#include <algorithm>
#include "tests/kit/gppagers/pagerfixture.h"

namespace zktest {
namespace {

// Over white: a colour at Alpha.
TColor OverWhite(TColor C, int Alpha) {
    auto mix = [&](int V) { return (V * Alpha + 255 * (255 - Alpha) + 127) / 255; };
    return RGBColor(mix(GetRValue(C)), mix(GetGValue(C)), mix(GetBValue(C)));
}

bool Near(TColor A, TColor B, int Tolerance = 3) {
    return std::abs(GetRValue(A) - GetRValue(B)) <= Tolerance &&
           std::abs(GetGValue(A) - GetGValue(B)) <= Tolerance &&
           std::abs(GetBValue(A) - GetBValue(B)) <= Tolerance;
}

class TPagePaint : public TPagerFixture, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        TPagerFixture::SetUp();
        if (GetParam() != 96)
            P->ScaleForPPI(GetParam());
        P->SetColor(clWhite);
        P->SetTabWidth(S(80));
        TzkGPTabOptions* o = P->TabOptions();
        o->SetStyleColors(false);
        o->SetNormalColor(clBlue);
        o->SetNormalColorAlpha(200);
        o->SetActiveColor(clRed);
        o->SetActiveColorAlpha(255);
        o->SetFocusedColor(clRed);
        o->SetFocusedColorAlpha(255);
        o->SetMouseInColor(clLime);
        o->SetMouseInColorAlpha(255);
        P->SetFrameColor(clBlack);
        P->SetFrameColorAlpha(255);
        AddTabs(3);
        P->SetTabIndex(1);
        for (int i = 0; i < 3; ++i)
            Tab(i)->SetCaption(L"");
    }
    int S(int V) const { return MulDiv(V, GetParam(), 96); }
    TColor At(int X, int Y) {
        auto bmp = PaintToBitmap(P);
        return PixelAt(bmp.get(), X, Y);
    }
    // A point inside a tab, clear of its frame and caption, near its bottom.
    TPoint InTab(int I) const { return {TabRect(I).Left + S(6), TabRect(I).Bottom - S(4)}; }
};

TEST_P(TPagePaint, TabsAreFilledPerStateAndADisabledTabAtHalfAlpha) {
    const int h = P->TabHeight();
    EXPECT_EQ(h, S(30));
    EXPECT_TRUE(Near(At(InTab(0).X, InTab(0).Y), OverWhite(clBlue, 200)))
        << std::hex << At(InTab(0).X, InTab(0).Y);
    EXPECT_TRUE(Near(At(InTab(1).X, InTab(1).Y), clRed));
    Tab(0)->SetEnabled(false);
    EXPECT_TRUE(Near(At(InTab(0).X, InTab(0).Y), OverWhite(clBlue, 100)));
    // Inactive tabs drawn without their shape show the control's background.
    Tab(0)->SetEnabled(true);
    P->SetShowInActiveTab(false);
    EXPECT_EQ(At(InTab(0).X, InTab(0).Y), clWhite);
    EXPECT_TRUE(Near(At(InTab(1).X, InTab(1).Y), clRed));
    // The hot tab is drawn in its state.
    MouseMoveTo(P, Centre(TabRect(2)).X, Centre(TabRect(2)).Y);
    EXPECT_TRUE(Near(At(InTab(2).X, InTab(2).Y), clLime));
}

TEST_P(TPagePaint, TheBorderOpensUnderTheActiveShapeTab) {
    // The border's top line: 2 pixels from the bottom of the tab row.
    const int y = P->TabHeight() + 1;
    EXPECT_EQ(At(Centre(TabRect(0)).X, y), clBlack);
    EXPECT_TRUE(Near(At(Centre(TabRect(1)).X, y), clRed));
    EXPECT_EQ(At(S(200), P->Height() - 1), clBlack);
    // Open, not covered: a clear active tab shows the background there, not the border.
    P->TabOptions()->SetActiveColorAlpha(0);
    P->TabOptions()->SetFocusedColorAlpha(0);
    EXPECT_EQ(At(Centre(TabRect(1)).X, y), clWhite);
    P->TabOptions()->SetActiveColorAlpha(255);
    P->TabOptions()->SetFocusedColorAlpha(255);
    // The line looks draw no opening.
    P->TabOptions()->SetTabStyle(gptsBottomLine);
    EXPECT_EQ(At(Centre(TabRect(1)).X, y), clBlack);
    P->SetBorderStyle(zkgpbsNone);
    EXPECT_EQ(At(Centre(TabRect(0)).X, y), clWhite);
}

TEST_P(TPagePaint, LineLooksDrawTheirLineAlongTheBottom) {
    TzkGPTabOptions* o = P->TabOptions();
    o->SetFrameActiveColor(clGreen);
    o->SetFrameActiveColorAlpha(255);
    o->SetFrameFocusedColor(clGreen);
    o->SetFrameFocusedColorAlpha(255);
    const TRect r = TabRect(1);
    const int fw = o->FrameWidth();
    struct Case {
        TzkGPTabStyle Look;
        int LineWidth;
        bool AtEnd; // the line reaches 2 pixels from the tab's left edge
    } cases[] = {{gptsBottomLine, 0, true},
                 {gptsLine, 0, true},
                 {gptsRoundedLine, 0, false},
                 {gptsBottomLine, 20, false}};
    for (const Case& c : cases) {
        o->SetTabStyle(c.Look);
        o->SetLineWidth(c.LineWidth);
        const int y = r.Bottom - (fw + 1) / 2;
        EXPECT_EQ(At((r.Left + r.Right) / 2, y), clGreen) << int(c.Look);
        EXPECT_EQ(At(r.Left + 2, y) == clGreen, c.AtEnd) << int(c.Look) << " " << c.LineWidth;
        // Above the line the tab's fill.
        EXPECT_TRUE(Near(At(r.Left + S(6), r.Top + S(6)), clRed));
    }
}

TEST_P(TPagePaint, CloseButtonsShowTheirStateInBothShapes) {
    P->SetShowCloseButtons(true);
    TzkGPTabCloseButtonOptions* c = P->TabCloseButtonOptions();
    c->SetStyleColors(false);
    c->SetHotColor(clYellow);
    c->SetHotColorAlpha(255);
    const TRect cr = P->Layout().CloseRects.at(1);
    EXPECT_EQ(cr.Width(), S(16));
    // Centred in the last size + 15 pixels, one page frame width (2) below the middle.
    const int size = S(16), room = size + 15;
    EXPECT_EQ(cr.Left, TabRect(1).Right - room + (room - size) / 2);
    EXPECT_EQ(cr.Top, (P->TabHeight() - size) / 2 + 2);
    const TPoint side{cr.Left + 3, (cr.Top + cr.Bottom) / 2};
    const TPoint corner{cr.Left + 1, cr.Top + 1};
    // Normal: no background.
    EXPECT_TRUE(Near(At(side.X, side.Y), clRed));
    MouseMoveTo(P, (cr.Left + cr.Right) / 2, (cr.Top + cr.Bottom) / 2);
    ASSERT_EQ(P->CloseHotTabIndex(), 1);
    EXPECT_EQ(At(side.X, side.Y), clYellow);
    EXPECT_TRUE(Near(At(corner.X, corner.Y), clRed)); // outside the round button
    c->SetShapeKind(zkgptcbRect);
    EXPECT_EQ(At(corner.X, corner.Y), clYellow);
}

TEST_P(TPagePaint, SeparatorsStandBetweenTabsButNotNextToTheActiveOne) {
    P->SetShowInActiveTab(false);
    P->SetShowTabSeparator(true);
    TzkGPTabOptions* o = P->TabOptions();
    o->SetSeparatorColor(clBlack);
    o->SetSeparatorColorNormalAlpha(255);
    AddTabs(1); // D, selected
    P->SetTabIndex(1);
    const int y = Centre(TabRect(0)).Y;
    // After A, before the active B: none; after B (active): none; after C: one; D is last.
    EXPECT_EQ(At(TabRect(0).Right - 1, y), clWhite);
    EXPECT_NE(At(TabRect(1).Right - 1, y), clBlack);
    EXPECT_EQ(At(TabRect(2).Right - 1, y), clBlack);
    EXPECT_EQ(At(TabRect(3).Right - 1, y), clWhite);
    // Not beyond the middle half of the tab's height.
    EXPECT_EQ(At(TabRect(2).Right - 1, TabRect(2).Top + 2), clWhite);
    o->SetSeparatorColorActiveAlpha(255);
    EXPECT_EQ(At(TabRect(0).Right - 1, y), clBlack);
}

// Pixels of R that pass Test.
template <class F> int Count(TBitmap* Bmp, const TRect& R, F&& Test) {
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x)
            if (Test(PixelAt(Bmp, x, y)))
                ++n;
    return n;
}

TEST_P(TPagePaint, TheSelectedCaptionGlowsAndADisabledCaptionIsLighter) {
    Tab(0)->SetCaption(L"WWW");
    Tab(1)->SetCaption(L"WWW");
    P->TabOptions()->SetActiveColor(clWhite);
    P->TabOptions()->SetFocusedColor(clWhite);
    auto greenish = [](TColor C) {
        return GetGValue(C) > GetRValue(C) + 40 && GetGValue(C) > GetBValue(C) + 40;
    };
    auto veryDark = [](TColor C) { return GetRValue(C) + GetGValue(C) + GetBValue(C) < 150; };
    auto bmp = PaintToBitmap(P);
    EXPECT_EQ(Count(bmp.get(), TabRect(1), greenish), 0);
    const int darkText = Count(bmp.get(), TabRect(0), veryDark);
    EXPECT_GT(darkText, 5);

    TzkButtonGlowEffect* glow = P->TabGlowEffect();
    glow->SetStyleColors(false);
    glow->SetColor(clLime);
    glow->SetStates({zksPressed, zksFocused});
    glow->SetEnabled(true);
    bmp = PaintToBitmap(P);
    EXPECT_GT(Count(bmp.get(), TabRect(1), greenish), 20);
    EXPECT_EQ(Count(bmp.get(), TabRect(0), greenish), 0); // not in the normal state

    // Black captions of a disabled tab are 40 % lighter: nothing very dark is left.
    Tab(0)->SetEnabled(false);
    bmp = PaintToBitmap(P);
    EXPECT_EQ(Count(bmp.get(), TabRect(0), veryDark), 0);
}

INSTANTIATE_TEST_SUITE_P(Dpi, TPagePaint, testing::Values(96, 144));

} // namespace
} // namespace zktest
