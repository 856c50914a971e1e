// Tab widths within the bar's limits, the tabs' places, and scrolling when they do not fit.
#include <algorithm>
#include "tests/kit/formtabsbar/tabsfixture.h"
#include "vcl/stdctrls/edits.h"

namespace zktest {
namespace {

using TTabLayout = TTabsFixture;

TEST_F(TTabLayout, TabWidthsFollowTheCaptionWithinTheLimits) {
    const std::wstring shortText = L"abc", mid = L"A rather long caption for a tab",
                       longText =
                           L"A very long caption that cannot possibly fit into two hundred and fifty pixels";
    struct TCase {
        const wchar_t* Name;
        std::wstring Caption;
        int TabWidth, MinWidth, MaxWidth;
        bool CloseButton;
        int Expected; // -1: the caption's own width plus the margins
        bool Truncated;
    };
    const TCase cases[] = {
        {L"short caption", shortText, 0, 0, 0, false, 80, false},
        {L"TabWidth at or below 80 ignored", shortText, 50, 0, 0, false, 80, false},
        {L"fixed TabWidth", longText, 120, 0, 0, false, 120, false},
        {L"caption width", mid, 0, 0, 0, false, -1, false},
        {L"minimum", shortText, 0, 150, 0, false, 150, false},
        {L"maximum", longText, 0, 0, 250, false, 250, true},
        {L"close button adds room", mid, 0, 0, 0, true, -2, false},
    };
    TForm* form = NewDocument(L"", false, false);
    TzkFormTabsBarTab* tab = Bar->Tabs()->AddForm(form);
    for (const TCase& c : cases) {
        form->SetCaption(c.Caption);
        Bar->SetTabWidth(c.TabWidth);
        Bar->SetTabMinWidth(c.MinWidth);
        Bar->SetTabMaxWidth(c.MaxWidth);
        Bar->TabOptions()->SetShowCloseButton(c.CloseButton);
        const int text = TextWidth(Bar, c.Caption) + 12;
        const int expected = c.Expected == -1 ? text : c.Expected == -2 ? text + 20 : c.Expected;
        EXPECT_EQ(Bar->GetTabWidth(tab), expected) << std::string(c.Name, c.Name + wcslen(c.Name));
        EXPECT_EQ(tab->TextTruncated(), c.Truncated) << std::string(c.Name, c.Name + wcslen(c.Name));
    }
    // Negative limits are ignored.
    Bar->SetTabMaxWidth(-5);
    EXPECT_EQ(Bar->TabMaxWidth(), 0);

    // At 144 dpi the floor is 120 pixels and the limits scale with the bar.
    Bar->TabOptions()->SetShowCloseButton(false);
    form->SetCaption(shortText);
    Bar->SetTabMinWidth(100);
    Bar->ScaleForPPI(144);
    EXPECT_EQ(Bar->TabMinWidth(), 150);
    EXPECT_EQ(Bar->GetTabWidth(tab), 150);
    Bar->SetTabMinWidth(0);
    EXPECT_EQ(Bar->GetTabWidth(tab), 120);
}

TEST_F(TTabLayout, TabsLineUpAndScrollWhenTheyDoNotFit) {
    Bar->SetTabWidth(120);
    std::vector<TForm*> forms;
    auto add = [&] {
        forms.push_back(NewDocument(std::to_wstring(forms.size()), false, false));
        Bar->Tabs()->AddForm(forms.back());
        Bar->ActivateFormTab(forms.back());
        Bar->CalcTabRects();
    };
    for (int i = 0; i < 5; ++i)
        add();
    // 5 × 120 from x = 2 fit in 640: no scroll control.
    EXPECT_EQ(Bar->UpDown(), nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Bar->Tabs()->GetItem(i)->BoundsRect(), TRect(2 + 120 * i, 0, 122 + 120 * i, 29)) << i;

    add();
    ASSERT_NE(Bar->UpDown(), nullptr);
    // The scroll control (45 pixels) covers the right end; the selected last tab is scrolled in.
    EXPECT_EQ(Bar->GetTabsRect().Right, 640);
    EXPECT_EQ(Bar->FirstDrawIndex(), 2);
    EXPECT_EQ(Bar->LastContainsIndex(), 5);
    EXPECT_EQ(Bar->Tabs()->GetItem(2)->BoundsRect().Left, 2);
    EXPECT_EQ(Bar->TabIndexAtPos({10, 10}), 2);

    // The wheel scrolls one tab at a time, within the range.
    SendMessageW(Bar->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(Bar->FirstDrawIndex(), 1);
    SendMessageW(Bar->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(Bar->FirstDrawIndex(), 2);
    SendMessageW(Bar->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(Bar->FirstDrawIndex(), 2);

    // Making the first tab visible scrolls back to it.
    Bar->MakeTabVisible(0);
    Bar->CalcTabRects();
    EXPECT_EQ(Bar->FirstDrawIndex(), 0);
    EXPECT_EQ(Bar->LastContainsIndex(), 3);

    // Closing tabs until all fit from the first one removes the scroll control.
    Bar->MakeTabVisible(5);
    for (int i = 0; i < 2; ++i) {
        delete forms.back();
        forms.pop_back();
        Bar->CalcTabRects();
    }
    EXPECT_EQ(Bar->FirstDrawIndex(), 0);
    EXPECT_EQ(Bar->UpDown(), nullptr);
}

TEST_F(TTabLayout, TheScrollControlMovesWithTheTabsMenuButton) {
    Bar->SetTabWidth(120);
    for (int i = 0; i < 6; ++i)
        NewDocument(std::to_wstring(i), true);
    Bar->CalcTabRects();
    ASSERT_NE(Bar->UpDown(), nullptr);
    for (bool shown : {true, false, true}) {
        Bar->SetShowTabsMenuButton(shown);
        TControl* panel = Bar->UpDown() ? Bar->UpDown()->Parent() : nullptr;
        ASSERT_NE(panel, nullptr) << shown;
        // Right against the tabs area's end: not over the button, no gap before it.
        EXPECT_EQ(panel->Left() + panel->Width(), Bar->GetTabsRect().Right) << shown;
        EXPECT_EQ(Bar->GetTabsRect().Right, shown ? Bar->GetTabsMenuButtonRect().Left : 640) << shown;
    }
}

TEST_F(TTabLayout, TheScrollArrowsScrollAndARealignKeepsTheirScroll) {
    Bar->SetTabWidth(120);
    for (int i = 0; i < 6; ++i)
        NewDocument(std::to_wstring(i), true);
    Bar->CalcTabRects();
    ASSERT_NE(Bar->UpDown(), nullptr);
    ASSERT_EQ(Bar->FirstDrawIndex(), 2); // the selected last tab in view
    // A press and release on the left arrow of the scroll control.
    HWND arrows = Bar->UpDown()->Handle();
    RECT r;
    GetClientRect(arrows, &r);
    const LPARAM left = MAKELPARAM(r.right / 4, r.bottom / 2);
    SendMessageW(arrows, WM_MOUSEMOVE, 0, left);
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, left);
    SendMessageW(arrows, WM_LBUTTONUP, 0, left);
    PumpMessages();
    EXPECT_EQ(Bar->FirstDrawIndex(), 1);
    // Whatever realigns the window around the bar without resizing it leaves the scroll as it is.
    Main->Realign();
    Bar->SetBounds(Bar->Left(), Bar->Top(), Bar->Width(), Bar->Height());
    PumpMessages();
    EXPECT_EQ(Bar->FirstDrawIndex(), 1);
    EXPECT_EQ(Bar->Tabs()->GetItem(1)->BoundsRect().Left, 2);
}

TEST_F(TTabLayout, TheWheelOverTheBarScrollsItWhileAnEditHasTheFocus) {
    Bar->SetTabWidth(120);
    for (int i = 0; i < 6; ++i)
        NewDocument(std::to_wstring(i), true);
    auto* edit = new TEdit(Main);
    edit->SetBounds(10, 300, 100, 24);
    edit->SetParent(Main);
    PumpMessages();
    edit->SetFocus();
    Bar->CalcTabRects();
    ASSERT_EQ(Bar->FirstDrawIndex(), 2);
    const TPoint over = Bar->ClientToScreen({200, 15});
    SetCursorPos(over.X, over.Y);
    PumpMessages();
    // The wheel message goes to the focused window; the application hands it to the bar.
    PostMessageW(edit->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)),
                 MAKELPARAM(over.X, over.Y));
    Application->ProcessMessages();
    EXPECT_EQ(Bar->FirstDrawIndex(), 1);
    EXPECT_EQ(FindControl(GetFocus()), edit); // the focus stays
    // Over the edit, the wheel stays with the edit.
    const TPoint overEdit = edit->ClientToScreen({5, 5});
    PostMessageW(edit->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(overEdit.X, overEdit.Y));
    Application->ProcessMessages();
    EXPECT_EQ(Bar->FirstDrawIndex(), 1);
}

TEST_F(TTabLayout, ATabDraggedPastTheLeftEdgeScrollsAndTravelsWithIt) {
    Bar->SetTabWidth(120);
    std::vector<TForm*> forms;
    for (int i = 0; i < 6; ++i)
        forms.push_back(NewDocument(std::to_wstring(i), true));
    Bar->CalcTabRects();
    ASSERT_NE(Bar->UpDown(), nullptr);
    ASSERT_EQ(Bar->FirstDrawIndex(), 2);
    const TPoint p = Bar->ClientToScreen({60, 15});
    SetCursorPos(p.X, p.Y);
    MouseMoveTo(Bar, 60, 15);
    PumpMessages();
    // The drag's moves carry the held button (the real one is up: the system would report so).
    SendMouse(Bar, WM_LBUTTONDOWN, 60, 15, MK_LBUTTON);
    SendMouse(Bar, WM_MOUSEMOVE, 50, 15, MK_LBUTTON);
    SendMouse(Bar, WM_MOUSEMOVE, 20, 15, MK_LBUTTON);
    PumpFor(500);
    EXPECT_EQ(Bar->FirstDrawIndex(), 0);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{forms[2], forms[0], forms[1], forms[3], forms[4], forms[5]}));
    SendMouse(Bar, WM_LBUTTONUP, 20, 15);
    // Released, the scrolling stops.
    Bar->MakeTabVisible(5);
    PumpFor(300);
    EXPECT_EQ(Bar->FirstDrawIndex(), 2);
}

} // namespace
} // namespace zktest
