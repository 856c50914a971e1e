// Selecting tabs and pages: the events and their veto, a tab without a page, a page freed from
// outside, closing (hidden or freed) and where the selection goes, keys, the wheel and Ctrl+Tab.
#include <vector>
#include "kit/controls/scrollinghooks.h"
#include "tests/kit/gppagers/pagerfixture.h"
#include "tests/support/fakestyle.h"
#include "vcl/stdctrls/edits.h"

namespace zktest {
namespace {

// Drives the page control's selection through its own calls and through key, wheel and dialog-key
// messages, then checks the selected index, the active page and which pages are visible. Most
// tests begin with AddTabs, which leaves the last tab selected, so every starting index follows
// from the number of tabs. Listen is called only once the tabs exist, which keeps the events of
// their creation out of Log. VisiblePages asks the pages themselves, so a page left showing after
// a switch is caught even when the index is right.
class TPageSelection : public TPagerFixture {
  protected:
    // Each entry holds TabIndex as read inside the handler, so the log shows the order of the
    // events and also when the index moves: going from 2 to 0 gives "changing2 change0 ".
    void Listen() {
        P->OnChangingPage = [this](TObject*) { Log += L"changing" + std::to_wstring(P->TabIndex()) + L" "; };
        P->OnChangePage = [this](TObject*) { Log += L"change" + std::to_wstring(P->TabIndex()) + L" "; };
    }
    // The indexes of the tabs whose pages are visible.
    std::wstring VisiblePages() const {
        // Tabs without a page are skipped. An empty result means no page shows, and "02" would
        // mean two pages show at once.
        std::wstring s;
        for (int i = 0; i < P->Tabs()->Count(); ++i)
            if (Page(i) && Page(i)->Visible())
                s += std::to_wstring(i);
        return s;
    }
    std::wstring Log;
};

TEST_F(TPageSelection, CreatedPagesAreNamedSelectedAndFillThePageRectangle) {
    // Takes the second page's name under the same owner, so that page has to move on to number 3.
    // The form owns this component, so the test does not delete it.
    auto* taken = new TComponent(Host.Form());
    taken->SetName(L"zkGPPageControlPage2");
    AddTabs(3);
    EXPECT_EQ(Page(0)->Name(), L"zkGPPageControlPage1");
    EXPECT_EQ(Page(1)->Name(), L"zkGPPageControlPage3");
    EXPECT_EQ(Page(0)->Owner(), Host.Form());
    EXPECT_EQ(P->TabIndex(), 2);
    EXPECT_EQ(P->ActivePage(), Page(2));
    EXPECT_EQ(VisiblePages(), L"2");
    // Below the 30-pixel row, inside the 2-pixel frame.
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(2, 32, 398, 198));
    P->SetBorderStyle(zkgpbsLine);
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(0, 32, 400, 200));
    P->SetBorderStyle(zkgpbsLineTopBottom);
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(0, 32, 400, 198));
    P->SetBorderStyle(zkgpbsNone);
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(0, 30, 400, 200));
    P->SetBorderStyle(zkgpbsFrame);
    P->SetFrameRadius(6);
    // The area inside the frame is 396 by 166 at (2, 32). A radius of 6 moves the corner in by 3
    // and takes 6 off each dimension, giving (5, 35, 395, 195).
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(5, 35, 5 + 396 - 6, 35 + 166 - 6));
    // Whatever bounds it is given.
    Page(2)->SetBounds(0, 0, 10, 10);
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(5, 35, 5 + 390, 35 + 160));
}

TEST_F(TPageSelection, SwitchingFiresEventsAndCanBeRefused) {
    AddTabs(3);
    Listen();
    // With three tabs only -1 to 2 are accepted; other indexes are ignored without an event.
    P->SetTabIndex(5);
    P->SetTabIndex(-2);
    EXPECT_EQ(P->TabIndex(), 2);
    EXPECT_EQ(Log, L"");
    P->SetTabIndex(0);
    EXPECT_EQ(Log, L"changing2 change0 ");
    EXPECT_EQ(VisiblePages(), L"0");

    int asked = -1;
    P->OnCanChangePage = [&](TObject*, int Index, bool& CanChange) {
        asked = Index;
        CanChange = false;
    };
    Log.clear();
    P->SetTabIndex(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(P->TabIndex(), 0);
    // The veto is asked before OnChangingPage, so a refused switch logs nothing.
    EXPECT_EQ(Log, L"");
    P->OnCanChangePage = nullptr;

    // -1 clears the selection and hides the page.
    P->SetTabIndex(-1);
    EXPECT_EQ(P->ActivePage(), nullptr);
    EXPECT_EQ(VisiblePages(), L"");
    // A hidden tab chosen is shown again.
    Tab(1)->SetVisible(false);
    P->SetTabIndex(1);
    EXPECT_TRUE(Tab(1)->Visible());
    EXPECT_EQ(VisiblePages(), L"1");
}

TEST_F(TPageSelection, ATabWithoutAPageSelectsAndShowsNoPage) {
    AddTabs(2);
    // Add neither makes a page nor selects the tab, so tab 1 is still selected when the switch
    // below logs "changing1".
    P->Tabs()->Add()->SetCaption(L"no page");
    ASSERT_EQ(Tab(2)->Page(), nullptr);
    Listen();
    P->SetTabIndex(2);
    EXPECT_EQ(P->TabIndex(), 2);
    EXPECT_EQ(P->ActivePage(), nullptr);
    EXPECT_EQ(VisiblePages(), L"");
    EXPECT_EQ(Log, L"changing1 change2 ");
    PumpMessages();
    P->SetTabIndex(0);
    EXPECT_EQ(P->ActivePage(), Page(0));
    EXPECT_EQ(VisiblePages(), L"0");
}

TEST_F(TPageSelection, APageFreedByTheApplicationLeavesNoTabPointingAtIt) {
    AddTabs(3);
    P->SetTabIndex(1);
    delete Page(1);
    EXPECT_EQ(Tab(1)->Page(), nullptr);
    EXPECT_EQ(P->ActivePage(), nullptr);
    // Losing its page does not deselect a tab: the index stays while ActivePage becomes null.
    EXPECT_EQ(P->TabIndex(), 1);
    PumpMessages();
    // An inactive page too; then the tabs still switch.
    delete Page(0);
    EXPECT_EQ(Tab(0)->Page(), nullptr);
    P->SetTabIndex(0);
    P->SetTabIndex(2);
    EXPECT_EQ(P->ActivePage(), Page(2));
    EXPECT_EQ(P->GetPageIndex(Page(2)), 2);
    // A page given to another tab leaves the first.
    auto* page = P->CreatePage();
    // CreatePage has appended a fourth tab, index 3. Tab 0 lost its page above, so once selected
    // it must show the page it is given as the active one.
    P->SetTabIndex(0);
    Tab(0)->SetPage(page);
    EXPECT_EQ(P->ActivePage(), page);
    EXPECT_EQ(Tab(3)->Page(), nullptr);
    delete page;
    EXPECT_EQ(Tab(0)->Page(), nullptr);
}

TEST_F(TPageSelection, ClosingSelectsTheNextTabElseTheOneBefore) {
    struct Case {
        int Active;
        bool FreeOnClose;
        const wchar_t* Shown; // the captions of the visible tabs afterwards
        const wchar_t* Selected;
    } cases[] = {
        {1, false, L"AC", L"C"}, {2, false, L"AB", L"B"}, {0, false, L"BC", L"B"},
        {1, true, L"AC", L"C"},  {2, true, L"AB", L"B"},  {0, true, L"BC", L"B"},
    };
    for (const Case& c : cases) {
        while (P->Tabs()->Count() > 0) {
            // The page is reached through its tab, so it goes first; after deleting the tab,
            // Page(0) would mean the next tab's page. Emptying the list also makes AddTabs start
            // again at "A".
            delete Page(0);
            delete Tab(0);
        }
        AddTabs(3);
        P->SetFreeOnClose(c.FreeOnClose);
        P->SetTabIndex(c.Active);
        // Kept before closing, because the selection moves on and Page(c.Active) may then name
        // another page.
        TzkGPPageControlPage* closed = Page(c.Active);
        P->DoClose();
        std::wstring shown;
        for (int i = 0; i < P->Tabs()->Count(); ++i)
            if (Tab(i)->Visible())
                shown += Tab(i)->Caption();
        EXPECT_EQ(shown, c.Shown) << c.Active << c.FreeOnClose;
        // Stops the test here, since -1 would be no valid index for Tab below.
        ASSERT_GE(P->TabIndex(), 0);
        EXPECT_EQ(Tab(P->TabIndex())->Caption(), c.Selected) << c.Active << c.FreeOnClose;
        EXPECT_EQ(P->Tabs()->Count(), c.FreeOnClose ? 2 : 3);
        // With FreeOnClose the pointer may dangle, so it is followed only when the tab was merely
        // hidden.
        if (!c.FreeOnClose) {
            EXPECT_FALSE(closed->Visible());
        }
        EXPECT_EQ(P->ActivePage(), Page(P->TabIndex()));
    }
    // The last tab closed clears the selection.
    P->SetFreeOnClose(true);
    // The last case left B and C, so two calls empty the list.
    P->DoClose();
    P->DoClose();
    EXPECT_EQ(P->Tabs()->Count(), 0);
    EXPECT_EQ(P->TabIndex(), -1);
    EXPECT_EQ(P->ActivePage(), nullptr);
}

TEST_F(TPageSelection, OnCloseCanRefuse) {
    AddTabs(2);
    TObject* asked = nullptr;
    // Inside the lambda the parameter Page hides the fixture's method of that name; the check
    // after DoClose uses the method again.
    P->OnClose = [&](TObject*, TObject* Page, bool& CanClose) {
        asked = Page;
        CanClose = false;
    };
    P->DoClose();
    EXPECT_EQ(asked, Page(1));
    EXPECT_TRUE(Tab(1)->Visible());
    EXPECT_EQ(P->TabIndex(), 1);
}

TEST_F(TPageSelection, KeysAndTheWheelMoveThroughEnabledTabsAndStopAtTheEnds) {
    AddTabs(5);
    // With D disabled and E hidden, C at index 2 is the last tab that keys and wheel can reach.
    Tab(3)->SetEnabled(false);
    Tab(4)->SetVisible(false);
    // Reverse order mirrors the keys: from 1, VK_RIGHT goes to 0 and VK_LEFT to 2, while VK_NEXT
    // jumps to 0 and VK_PRIOR to 2.
    struct Case {
        int From;
        WORD Key;
        bool Reverse;
        int To;
    } cases[] = {
        {0, VK_RIGHT, false, 1}, {1, VK_DOWN, false, 2}, {2, VK_RIGHT, false, 2}, // C is the last one
        {2, VK_LEFT, false, 1},  {0, VK_UP, false, 0},   {2, VK_PRIOR, false, 0}, {0, VK_NEXT, false, 2},
        {0, VK_RIGHT, true, 0},  {1, VK_RIGHT, true, 0}, {1, VK_LEFT, true, 2},   {0, VK_NEXT, true, 0},
        {2, VK_NEXT, true, 0},   {0, VK_PRIOR, true, 2},
    };
    P->SetFocus();
    for (const Case& c : cases) {
        P->SetTabSequence(c.Reverse ? zkgptsReverse : zkgptsDefault);
        P->SetTabIndex(c.From);
        SendKey(P, c.Key);
        EXPECT_EQ(P->TabIndex(), c.To) << c.From << " key " << c.Key << " reverse " << c.Reverse;
    }
    P->SetTabSequence(zkgptsDefault);
    // The disabled tab is never chosen by the wheel either; down is next, up is prior.
    P->SetTabIndex(1);
    // The high word carries the signed delta; a negative one is a notch towards the user. The
    // second such notch finds C already selected and stays there.
    SendMessageW(P->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(P->TabIndex(), 2);
    SendMessageW(P->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(P->TabIndex(), 2);
    SendMessageW(P->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(P->TabIndex(), 1);
    // Mirrored in reverse order: down goes to the prior tab.
    P->SetTabSequence(zkgptsReverse);
    SendMessageW(P->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(P->TabIndex(), 0);
    SendMessageW(P->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(P->TabIndex(), 1);
    P->SetTabSequence(zkgptsDefault);
    P->SetMouseWheelSupport(false);
    // This notch would go from 1 to 0 in default order, so an unchanged index shows that the wheel
    // is off.
    SendMessageW(P->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(P->TabIndex(), 1);

    // Enter and Space click the selected tab.
    int clicks = 0;
    Tab(1)->OnClick = [&](TObject*) { ++clicks; };
    SendKey(P, VK_RETURN);
    SendKey(P, VK_SPACE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TPageSelection, CtrlTabSwitchesPagesFromAControlOnThePage) {
    AddTabs(3);
    P->SetTabIndex(0);
    auto* edit = new TEdit(Host.Form());
    edit->SetParent(Page(0));
    edit->SetFocus();
    PumpMessages();
    ASSERT_EQ(GetFocus(), edit->Handle());
    BYTE keys[256];
    GetKeyboardState(keys);
    // Puts both key bytes back however the test ends, because the thread's keyboard state would
    // otherwise carry over into later tests. The array is declared earlier and so outlives this
    // object.
    struct TRestore {
        BYTE* Keys;
        BYTE Ctrl, Shift;
        ~TRestore() {
            Keys[VK_CONTROL] = Ctrl;
            Keys[VK_SHIFT] = Shift;
            SetKeyboardState(Keys);
        }
    } restore{keys, keys[VK_CONTROL], keys[VK_SHIFT]};
    // The high bit marks a key as down.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    // The message goes to the form while the edit has the focus; 1 means it was handled.
    EXPECT_EQ(Host->Perform(CM_DIALOGKEY, VK_TAB, 0), 1);
    EXPECT_EQ(P->TabIndex(), 1);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    Host->Perform(CM_DIALOGKEY, VK_TAB, 0);
    EXPECT_EQ(P->TabIndex(), 0);
    // Without Ctrl, Tab moves the focus as before.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    P->SetFocus();
    // Only the selection is checked: plain Tab must leave it alone.
    Host->Perform(CM_DIALOGKEY, VK_TAB, 0);
    EXPECT_EQ(P->TabIndex(), 0);
}

TEST_F(TPageSelection, PagesTakeTheScrollBoxHookUnderACustomStyle) {
    AddTabs(1);
    TFakeStyleGuard style(L"Pager style");
    PumpMessages();
    Page(0)->Perform(WM_NCPAINT, 0, 0);
    // The cast gives null for a missing hook as well as for one of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<TzkScrollBoxStyleHook*>(TStyleEngine::HookOf(Page(0))), nullptr);
}

} // namespace
} // namespace zktest
