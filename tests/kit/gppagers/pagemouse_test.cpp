// The mouse on the tab row: a press selects and focuses, a release clicks, close buttons close only
// the tab they were pressed on, drags reorder, and no hot, pressed or dragged tab outlives its place.
#include "tests/kit/gppagers/pagerfixture.h"

namespace zktest {
namespace {

class TPageMouse : public TPagerFixture {
  protected:
    void SetUp() override {
        TPagerFixture::SetUp();
        P->SetTabWidth(80);
        AddTabs(3);
    }
    TPoint CloseCentre(int I) const { return Centre(P->Layout().CloseRects.at(I)); }
    void Press(TPoint Pt) {
        MouseMoveTo(P, Pt.X, Pt.Y);
        SendMouse(P, WM_LBUTTONDOWN, Pt.X, Pt.Y, MK_LBUTTON);
    }
    void Release(TPoint Pt) { SendMouse(P, WM_LBUTTONUP, Pt.X, Pt.Y); }
    void DragTo(TPoint Pt) { SendMouse(P, WM_MOUSEMOVE, Pt.X, Pt.Y, MK_LBUTTON); }
};

TEST_F(TPageMouse, APressSelectsAndFocusesAReleaseClicksTheSelectedTab) {
    int areaClicks = 0, clicks = 0;
    P->OnTabsAreaClick = [&](TObject*) { ++areaClicks; };
    Tab(0)->OnClick = [&](TObject*) { ++clicks; };
    MouseMoveTo(P, Centre(TabRect(0)).X, 10);
    EXPECT_EQ(P->HotTabIndex(), 0);
    EXPECT_EQ(P->TabState(0), zksHot);
    Click(Centre(TabRect(0)));
    EXPECT_EQ(P->TabIndex(), 0);
    EXPECT_TRUE(P->Focused());
    EXPECT_EQ(P->TabState(0), zksFocused);
    EXPECT_EQ(areaClicks, 1);
    EXPECT_EQ(clicks, 1);
    // Outside every tab, in the row: only the row's click.
    Click({300, 10});
    EXPECT_EQ(P->TabIndex(), 0);
    EXPECT_EQ(areaClicks, 2);
    EXPECT_EQ(clicks, 1);
    // A disabled tab is neither hot nor chosen.
    Tab(1)->SetEnabled(false);
    Click(Centre(TabRect(1)));
    EXPECT_EQ(P->TabIndex(), 0);
    EXPECT_EQ(P->HotTabIndex(), -1);
    EXPECT_EQ(P->TabState(1), zksDisabled);
    // Without CanFocused the control leaves the focus where it is.
    P->SetCanFocused(false);
    Host->SetFocus();
    Click(Centre(TabRect(2)));
    EXPECT_EQ(P->TabIndex(), 2);
    EXPECT_FALSE(P->Focused());
}

TEST_F(TPageMouse, ACloseButtonClosesOnAReleaseOverIt) {
    P->SetShowCloseButtons(true);
    P->SetFreeOnClose(true);
    Press(CloseCentre(2));
    EXPECT_EQ(P->ClosePressedTabIndex(), 2);
    EXPECT_EQ(P->CloseButtonState(2), zksPressed);
    // Released elsewhere: nothing closes and nothing stays pressed.
    Release(Centre(TabRect(0)));
    EXPECT_EQ(P->Tabs()->Count(), 3);
    EXPECT_EQ(P->ClosePressedTabIndex(), -1);
    Press(CloseCentre(2));
    Release(CloseCentre(2));
    PumpMessages();
    EXPECT_EQ(Captions(), L"AB");
    EXPECT_EQ(P->TabIndex(), 1);
    EXPECT_EQ(P->HotTabIndex(), -1);
    EXPECT_EQ(P->CloseHotTabIndex(), -1);
}

TEST_F(TPageMouse, ACloseButtonOnATabThatCouldNotBeSelectedClosesOnlyThatTab) {
    P->SetShowCloseButtons(true);
    P->SetFreeOnClose(true);
    ASSERT_EQ(P->TabIndex(), 2);
    P->OnCanChangePage = [](TObject*, int, bool& CanChange) { CanChange = false; };
    TObject* closing = nullptr;
    P->OnClose = [&](TObject*, TObject* Page, bool&) { closing = Page; };
    TzkGPPageControlPage* first = Page(0);
    Press(CloseCentre(0));
    EXPECT_EQ(P->TabIndex(), 2);
    Release(CloseCentre(0));
    PumpMessages();
    // The active page stays; the tab whose button was pressed goes.
    EXPECT_EQ(closing, first);
    EXPECT_EQ(Captions(), L"BC");
    EXPECT_EQ(Tab(P->TabIndex())->Caption(), L"C");
    EXPECT_EQ(P->ClosePressedTabIndex(), -1);
}

TEST_F(TPageMouse, WithCloseButtonsOnTheActiveTabOnlyTheFirstClickOnlySelects) {
    P->SetShowCloseButtons(true);
    P->SetShowCloseButtonOnActiveTabOnly(true);
    // Where tab A's button will be once it is active.
    const TRect a = TabRect(0);
    const TPoint where{a.Right - (16 + 15) / 2, Centre(a).Y + 2};
    EXPECT_TRUE(P->Layout().CloseRects.at(0).IsEmpty());
    Click(where);
    EXPECT_EQ(P->TabIndex(), 0);
    EXPECT_EQ(P->Tabs()->Count(), 3);
    EXPECT_TRUE(Tab(0)->Visible());
    ASSERT_TRUE(P->Layout().CloseRects.at(0).Contains(where));
    // The second click closes it.
    Click(where);
    EXPECT_FALSE(Tab(0)->Visible());
    EXPECT_EQ(P->TabIndex(), 1);
}

TEST_F(TPageMouse, ADraggedTabMovesToTheTabItIsDroppedOn) {
    P->SetEnableDragReorderTabs(true);
    const TPoint a = Centre(TabRect(0)), c = Centre(TabRect(2));
    Press(a);
    EXPECT_EQ(P->TabIndex(), 0);
    // A move within the system's drag distance is no drag.
    DragTo({a.X + 1, a.Y});
    EXPECT_EQ(P->DraggedTabIndex(), -1);
    DragTo({a.X + 20, a.Y});
    EXPECT_EQ(P->DraggedTabIndex(), 0);
    DragTo(c);
    Release(c);
    PumpMessages();
    EXPECT_EQ(Captions(), L"BCA");
    EXPECT_EQ(P->TabIndex(), 2);
    EXPECT_EQ(P->ActivePage(), Page(2));
    EXPECT_EQ(P->DraggedTabIndex(), -1);
    // Dropped outside every tab: the order stays.
    Press(Centre(TabRect(2)));
    DragTo({330, 10});
    Release({330, 10});
    EXPECT_EQ(Captions(), L"BCA");
    // Without the option no drag starts.
    P->SetEnableDragReorderTabs(false);
    Press(Centre(TabRect(0)));
    DragTo(Centre(TabRect(2)));
    EXPECT_EQ(P->DraggedTabIndex(), -1);
    Release(Centre(TabRect(2)));
    EXPECT_EQ(Captions(), L"BCA");
}

TEST_F(TPageMouse, MovedAndDeletedTabsTakeTheirStateWithThem) {
    P->SetShowCloseButtons(true);
    P->SetEnableDragReorderTabs(true);
    // B hot, its close button hot.
    MouseMoveTo(P, CloseCentre(1).X, CloseCentre(1).Y);
    EXPECT_EQ(P->HotTabIndex(), 1);
    EXPECT_EQ(P->CloseHotTabIndex(), 1);
    P->MoveTab(1, 0);
    EXPECT_EQ(Captions(), L"BAC");
    EXPECT_EQ(P->HotTabIndex(), 0);
    EXPECT_EQ(P->CloseHotTabIndex(), 0);
    EXPECT_EQ(Tab(P->TabIndex())->Caption(), L"C");
    delete Tab(1); // A
    EXPECT_EQ(P->HotTabIndex(), 0);
    delete Tab(0); // B, the hot one
    EXPECT_EQ(P->HotTabIndex(), -1);
    EXPECT_EQ(P->CloseHotTabIndex(), -1);
    EXPECT_EQ(Tab(P->TabIndex())->Caption(), L"C");

    // A tab dragged and deleted mid-drag leaves no drag behind. (A new tab may take the memory of
    // the one deleted: it is not hot for that.)
    AddTabs(1);
    EXPECT_EQ(P->HotTabIndex(), -1);
    EXPECT_EQ(P->CloseHotTabIndex(), -1);
    const TPoint d = Centre(TabRect(1));
    Press(d);
    DragTo({d.X - 30, d.Y});
    ASSERT_EQ(P->DraggedTabIndex(), 1);
    delete Tab(1);
    EXPECT_EQ(P->DraggedTabIndex(), -1);
    Release(Centre(TabRect(0)));
    EXPECT_EQ(Captions(), L"C");
}

} // namespace
} // namespace zktest
