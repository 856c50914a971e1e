// The bar's paint: background and bottom line, selected and normal tabs, separators, close
// buttons and captions, in the classic look (exact colours) and in the themed system look.
#include <algorithm>
#include "tests/kit/formtabsbar/tabsfixture.h"

namespace zktest {
namespace {

using TTabPaint = TTabsFixture;

bool IsDarkerThan(TColor A, TColor B) {
    return GetRValue(A) + GetGValue(A) + GetBValue(A) < GetRValue(B) + GetGValue(B) + GetBValue(B);
}

int CountPixels(TBitmap* Bmp, const TRect& R, TColor Color) {
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x)
            n += PixelAt(Bmp, x, y) == Color;
    return n;
}

TEST_F(TTabPaint, ClassicLookDrawsTheSelectedTabOverTheBottomLine) {
    TThemesGuard classic(false);
    Bar->SetTabWidth(120);
    for (const wchar_t* caption : {L"One", L"Two", L"Three"})
        Bar->Tabs()->AddForm(NewDocument(caption, false, false));
    Bar->ActivateFormTab(Bar->Tabs()->GetItem(1)->Form());
    Bar->TabOptions()->SetShowCloseButton(true);
    auto bmp = PaintToBitmap(Bar);
    const TColor face = ColorToRGB(clBtnFace), shadow = ColorToRGB(clBtnShadow), text = ColorToRGB(clBtnText);

    EXPECT_EQ(PixelAt(bmp.get(), 620, 10), face);   // background
    EXPECT_EQ(PixelAt(bmp.get(), 620, 29), shadow); // bottom line
    EXPECT_EQ(PixelAt(bmp.get(), 60, 29), shadow);  // under a normal tab
    // The selected tab (122 .. 242): shadow edges left, top and right, open at the bottom where
    // it covers the line.
    EXPECT_EQ(PixelAt(bmp.get(), 122, 15), shadow);
    EXPECT_EQ(PixelAt(bmp.get(), 180, 0), shadow);
    EXPECT_EQ(PixelAt(bmp.get(), 241, 15), shadow);
    EXPECT_EQ(PixelAt(bmp.get(), 180, 29), face);
    // A normal tab ends in a faint separator (text colour at alpha 50 over the face).
    const TColor separator = PixelAt(bmp.get(), 362, 15);
    EXPECT_TRUE(IsDarkerThan(separator, face));
    EXPECT_TRUE(IsDarkerThan(text + 0x202020, separator));
    EXPECT_EQ(PixelAt(bmp.get(), 362, 2), face); // the separator stops 4 pixels short
    // Caption text lies left of the close button.
    EXPECT_GT(CountPixels(bmp.get(), {8, 8, 90, 22}, text), 5);
    // Close button of tab 0: an 18-pixel square 6 pixels from the right edge, a black cross in it.
    const TRect close = Bar->GetCloseButtonRect(Bar->Tabs()->GetItem(0)->BoundsRect());
    EXPECT_EQ(close, TRect(98, 5, 116, 23));
    EXPECT_EQ(PixelAt(bmp.get(), close.Left + 4 + 4, close.Top + 5 + 4), text);
    EXPECT_EQ(PixelAt(bmp.get(), close.Left + 4, close.Top + 5 + 7), text); // lower-left arm end

    // Without the bottom line the tabs reach the bar's bottom.
    Bar->SetShowBottomLine(false);
    bmp = PaintToBitmap(Bar);
    EXPECT_EQ(PixelAt(bmp.get(), 620, 29), face);
    EXPECT_EQ(Bar->Tabs()->GetItem(0)->BoundsRect().Bottom, 30);
}

TEST_F(TTabPaint, CloseButtonsOnlyOnActiveTabsWhenAsked) {
    TThemesGuard classic(false);
    Bar->SetTabWidth(120);
    for (const wchar_t* caption : {L"One", L"Two"})
        Bar->Tabs()->AddForm(NewDocument(caption, false, false));
    Bar->ActivateFormTab(Bar->Tabs()->GetItem(1)->Form());
    Bar->TabOptions()->SetShowCloseButton(true);
    Bar->TabOptions()->SetShowCloseButtonForActiveStateOnly(true);
    auto bmp = PaintToBitmap(Bar);
    const TColor text = ColorToRGB(clBtnText);
    const TRect normal = Bar->GetCloseButtonRect(Bar->Tabs()->GetItem(0)->BoundsRect());
    const TRect selected = Bar->GetCloseButtonRect(Bar->Tabs()->GetItem(1)->BoundsRect());
    EXPECT_EQ(CountPixels(bmp.get(), normal, text), 0);
    EXPECT_GT(CountPixels(bmp.get(), selected, text), 10);
}

TEST_F(TTabPaint, ThemedLookMarksTheSelectedTabWithTheTabElement) {
    TThemesGuard themed(true);
    Bar->SetTabWidth(120);
    for (const wchar_t* caption : {L"One", L"Two"})
        Bar->Tabs()->AddForm(NewDocument(caption, false, false));
    auto plain = PaintToBitmap(Bar);
    Bar->ActivateFormTab(Bar->Tabs()->GetItem(1)->Form());
    auto bmp = PaintToBitmap(Bar);
    // The selected tab's area changes; the normal tab's stays.
    int changed = 0;
    for (int x = 124; x < 240; x += 4)
        changed += PixelAt(bmp.get(), x, 3) != PixelAt(plain.get(), x, 3);
    EXPECT_GT(changed, 20);
    EXPECT_EQ(PixelAt(bmp.get(), 60, 3), PixelAt(plain.get(), 60, 3));
}

TEST_F(TTabPaint, TheTabsMenuButtonEndsTheTabsAreaAndShowsThreeBars) {
    TThemesGuard classic(false);
    Bar->SetShowTabsMenuButton(true);
    const TRect button = Bar->GetTabsMenuButtonRect();
    // Four fifths of the bar's 30 pixels: 24, narrower than two scroll-bar arrows.
    ASSERT_GT(2 * GetSystemMetricsForDpi(SM_CYVSCROLL, 96), 24);
    EXPECT_EQ(button, TRect(640 - 24 - 1, 0, 639, 29));
    EXPECT_EQ(Bar->GetTabsRect(), TRect(2, 0, 640 - 24 - 1, 29));
    auto bmp = PaintToBitmap(Bar);
    const TColor face = ColorToRGB(clBtnFace), text = ColorToRGB(clBtnText);
    const int cx = (button.Left + button.Right) / 2, cy = (button.Top + button.Bottom) / 2;
    for (int dy : {-4, 0, 4})
        EXPECT_EQ(PixelAt(bmp.get(), cx, button.Top + cy + dy), text) << dy;
    EXPECT_EQ(PixelAt(bmp.get(), cx, button.Top + cy + 2), face);
    // Hot, the classic look frames it as a push button.
    const TColor edgeBefore = PixelAt(bmp.get(), button.Left, cy);
    Bar->Tabs()->AddForm(NewDocument(L"One", false, false));
    const TPoint p = Bar->ClientToScreen({cx, cy});
    SetCursorPos(p.X, p.Y);
    MouseMoveTo(Bar, cx, cy);
    bmp = PaintToBitmap(Bar);
    EXPECT_NE(PixelAt(bmp.get(), button.Left, cy), edgeBefore);
    EXPECT_EQ(PixelAt(bmp.get(), cx, button.Top + cy), text);
    // Switched off, the menu goes and the tabs take the whole width.
    Bar->SetShowTabsMenuButton(false);
    EXPECT_EQ(Bar->TabsMenu(), nullptr);
    EXPECT_EQ(Bar->GetTabsRect().Right, 640);
    // At 144 dpi the bar is 45 high: the button four fifths of it, 36 pixels; the tabs 3 pixels in.
    Bar->SetShowTabsMenuButton(true);
    Bar->ScaleForPPI(144);
    ASSERT_EQ(Bar->Height(), 45);
    const int w = Bar->Width();
    ASSERT_GT(2 * GetSystemMetricsForDpi(SM_CYVSCROLL, 144), 36);
    EXPECT_EQ(Bar->GetTabsMenuButtonRect(), TRect(w - 36 - 1, 0, w - 1, 44));
    EXPECT_EQ(Bar->GetTabsRect(), TRect(3, 0, w - 36 - 1, 44));
}

} // namespace
} // namespace zktest
