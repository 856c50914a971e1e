// The mouse on the bar: a press activates a tab's form, the close button closes it on release
// over it, a dragged tab changes places, and a truncated caption shows in a hint.
#include "tests/kit/formtabsbar/tabsfixture.h"

namespace zktest {
namespace {

class TTabMouse : public TTabsFixture {
  protected:
    void SetUp() override {
        TTabsFixture::SetUp();
        A = NewDocument(L"One", true);
        B = NewDocument(L"Two", true);
        C = NewDocument(L"Three", true);
        PumpMessages();
    }
    // The cursor really goes there, so the bar's leave checks see it inside.
    void Move(int X, int Y) {
        const TPoint p = Bar->ClientToScreen({X, Y});
        SetCursorPos(p.X, p.Y);
        MouseMoveTo(Bar, X, Y);
    }
    TForm *A = nullptr, *B = nullptr, *C = nullptr;
};

TEST_F(TTabMouse, APressActivatesTheTabsForm) {
    EXPECT_EQ(SelectedForm(), C);
    // Tabs are 80 pixels wide from x = 2.
    Move(40, 15);
    EXPECT_EQ(Bar->TabHotIndex(), 0);
    EXPECT_EQ(Bar->Tabs()->GetItem(0)->State(), zkftdsHot);
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    EXPECT_EQ(SelectedForm(), A);
    SendMouse(Bar, WM_LBUTTONUP, 40, 15);
    EXPECT_EQ(Host->Controls(Host->ControlCount() - 1), A);
    // A press outside every tab changes nothing.
    SendMouse(Bar, WM_LBUTTONDOWN, 600, 15, MK_LBUTTON);
    SendMouse(Bar, WM_LBUTTONUP, 600, 15);
    EXPECT_EQ(SelectedForm(), A);
}

TEST_F(TTabMouse, TheCloseButtonClosesOnlyOnAReleaseOverIt) {
    Bar->TabOptions()->SetShowCloseButton(true);
    const TRect close = Bar->GetCloseButtonRect(Bar->Tabs()->GetItem(0)->BoundsRect());
    const int x = (close.Left + close.Right) / 2, y = (close.Top + close.Bottom) / 2;
    Move(x, y);
    EXPECT_TRUE(Bar->Tabs()->GetItem(0)->CloseButtonMouseIn());
    SendMouse(Bar, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    EXPECT_TRUE(Bar->Tabs()->GetItem(0)->CloseButtonMouseDown());
    // The press on the close button does not activate the tab.
    EXPECT_EQ(SelectedForm(), C);
    Move(30, y);
    SendMouse(Bar, WM_LBUTTONUP, 30, y);
    PumpMessages();
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{A, B, C}));
    EXPECT_FALSE(Bar->Tabs()->GetItem(0)->CloseButtonMouseDown());

    Move(x, y);
    SendMouse(Bar, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    SendMouse(Bar, WM_LBUTTONUP, x, y);
    PumpMessages();
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{B, C}));
}

TEST_F(TTabMouse, DraggingATabReordersAndTheFirstTabKeepsItsSlot) {
    TThemesGuard classic(false);
    // The first tab dragged left stays drawn in its slot.
    Move(40, 15);
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    Move(20, 15);
    Move(5, 15);
    auto bmp = PaintToBitmap(Bar);
    EXPECT_EQ(PixelAt(bmp.get(), 2, 15), ColorToRGB(clBtnShadow)); // the selected tab's left edge
    SendMouse(Bar, WM_LBUTTONUP, 5, 15);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{A, B, C}));

    // Dragged right past the next tab's centre, it takes that place.
    Move(40, 15);
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    for (int x = 50; x <= 130; x += 10)
        Move(x, 15);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{B, A, C}));
    SendMouse(Bar, WM_LBUTTONUP, 130, 15);
    EXPECT_EQ(SelectedForm(), A);

    // Not draggable: the order stays.
    Bar->TabOptions()->SetDraggable(false);
    Move(40, 15);
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    for (int x = 50; x <= 200; x += 10)
        Move(x, 15);
    SendMouse(Bar, WM_LBUTTONUP, 200, 15);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{B, A, C}));
}

TEST_F(TTabMouse, ATruncatedCaptionShowsInFullInAHint) {
    Bar->TabOptions()->SetShowHintForTruncatedCaption(true);
    Bar->SetTabMaxWidth(100);
    A->SetCaption(L"A caption far too long for one hundred pixels of tab");
    Bar->CalcTabRects();
    ASSERT_TRUE(Bar->Tabs()->GetItem(0)->TextTruncated());
    Move(40, 15);
    EXPECT_FALSE(Bar->TabHintShowing());
    PumpFor(800);
    EXPECT_TRUE(Bar->TabHintShowing());
    // A press hides it; a tab whose caption fits starts none.
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    SendMouse(Bar, WM_LBUTTONUP, 40, 15);
    EXPECT_FALSE(Bar->TabHintShowing());
    Move(130, 15);
    PumpFor(800);
    EXPECT_FALSE(Bar->TabHintShowing());
}

} // namespace
} // namespace zktest

namespace zktest {
namespace {

using TTabKeys = TTabMouse;

TEST_F(TTabKeys, ArrowsMoveTheFocusedTabAndEnterShowsItsForm) {
    EXPECT_EQ(SendMessageW(Bar->Handle(), WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    EXPECT_EQ(Bar->FocusedTabIndex(), 2);
    SendKey(Bar, VK_LEFT);
    EXPECT_EQ(Bar->FocusedTabIndex(), 1);
    SendKey(Bar, VK_HOME);
    EXPECT_EQ(Bar->FocusedTabIndex(), 0);
    SendKey(Bar, VK_LEFT);
    EXPECT_EQ(Bar->FocusedTabIndex(), 0);
    // Enter on a focused tab that is not selected shows its form; the selection follows.
    SendKey(Bar, VK_RETURN, false);
    EXPECT_EQ(SelectedForm(), A);
    SendKey(Bar, VK_END);
    EXPECT_EQ(Bar->FocusedTabIndex(), 2);
    SendKey(Bar, VK_RIGHT);
    EXPECT_EQ(Bar->FocusedTabIndex(), 2);
    SendKey(Bar, VK_SPACE, false);
    EXPECT_EQ(SelectedForm(), C);
}

} // namespace
} // namespace zktest
