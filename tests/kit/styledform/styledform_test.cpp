// The styled form component: its items and collections, the hook registration, the styles submenu
// in the system menu, the designed client size, the close rule and the caption's repaint timer.
#include <set>
#include <vector>
#include "tests/kit/styledform/styledformfixture.h"

using namespace zktest;

namespace {

// Adds nothing to the fixture; gtest takes the suite's name from it. A test that needs a custom
// style holds a TStyleGuard as a local, so the platform style is back before TearDown deletes the
// form.
class StyledForm : public TStyledFormFixture {};

// FALSE asks for the window's own copy of the system menu. TRUE would reset that menu to the
// default and throw away the entries under test.
int SystemMenuCount(HWND Wnd) {
    return GetMenuItemCount(GetSystemMenu(Wnd, FALSE));
}

// The buffer starts zeroed, so an entry without text, such as a separator, gives an empty string.
// Text beyond 127 characters is cut.
std::wstring MenuText(HMENU Menu, int Position) {
    wchar_t text[128] = {};
    GetMenuStringW(Menu, Position, text, 128, MF_BYPOSITION);
    return text;
}

} // namespace

// The form is shown first because the paint counter belongs to the hook, which exists only while a
// custom style frames the window.
TEST_F(StyledForm, ButtonItemIgnoresOutOfRangeValuesAndRepaintsOnlyOnChange) {
    TStyleGuard style(L"Sky");
    MakeForm();
    ShowForm();
    TzkNCButtonItem* item = Styled->Buttons()->Add();
    PumpMessages();
    ASSERT_NE(Hook(), nullptr);

    // Pointers to the setter and getter let one loop put each property through the same steps:
    // refused value, accepted value, same value again.
    struct TCase {
        const char* Name;
        void (TzkNCButtonItem::*Set)(int);
        int (TzkNCButtonItem::*Get)() const;
        int Rejected, Accepted;
    };
    const TCase cases[] = {
        {"Width", &TzkNCButtonItem::SetWidth, &TzkNCButtonItem::Width, -1, 40},
        {"Height", &TzkNCButtonItem::SetHeight, &TzkNCButtonItem::Height, -5, 20},
        {"Spacing", &TzkNCButtonItem::SetSpacing, &TzkNCButtonItem::Spacing, -1, 0},
        {"ContentMargin", &TzkNCButtonItem::SetContentMargin, &TzkNCButtonItem::ContentMargin, -2, 3},
        {"Margin", &TzkNCButtonItem::SetMargin, &TzkNCButtonItem::Margin, -2, -1 + 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The refused value is compared with whatever was there before, so the test does not
        // depend on the property's default.
        const int before = (item->*c.Get)();
        (item->*c.Set)(c.Rejected);
        EXPECT_EQ((item->*c.Get)(), before);
        (item->*c.Set)(c.Accepted);
        EXPECT_EQ((item->*c.Get)(), c.Accepted);
        // Read after the accepted value is set, so the repaint caused by that change is not
        // counted against the repeated call.
        const int paints = Hook()->PaintNCCount;
        (item->*c.Set)(c.Accepted); // unchanged: no repaint
        EXPECT_EQ(Hook()->PaintNCCount, paints);
    }
    const int paints = Hook()->PaintNCCount;
    item->SetCaption(L"Go");
    // No messages are pumped between the setter and this check, so the repaint has to happen
    // inside SetCaption, and exactly once.
    EXPECT_EQ(Hook()->PaintNCCount, paints + 1);
}

// The order of the SetDown calls matters: c latches first, then a, then b. Latching b has to
// release a, while c, in group 2, must survive both. The form is never shown, so the rule works on
// the items alone.
TEST_F(StyledForm, DownReleasesTheRestOfItsGroup) {
    MakeForm();
    auto* a = Styled->Buttons()->Add();
    auto* b = Styled->Buttons()->Add();
    auto* c = Styled->Buttons()->Add();
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    c->SetGroupIndex(2);
    c->SetDown(true);
    a->SetDown(true);
    b->SetDown(true);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(c->Down()); // another group
    // Group 0 is a group too.
    auto* d = Styled->Buttons()->Add();
    // d and e keep their default group index, so they share group 0 and latching e releases d.
    auto* e = Styled->Buttons()->Add();
    d->SetDown(true);
    e->SetDown(true);
    EXPECT_FALSE(d->Down());
    EXPECT_TRUE(e->Down());
}

// The source gets a value other than the default for each property checked, so a property that
// Assign skips shows up as a default in the copy.
TEST_F(StyledForm, AssignCopiesTheLookButNotTheLatchOrTheEvents) {
    MakeForm();
    auto* src = Styled->Buttons()->Add();
    src->SetCaption(L"Src");
    src->SetImageIndex(2);
    src->SetStyle(zkncPushButton);
    src->SetPosition(zkbpRight);
    src->SetWidth(44);
    src->SetMarginLeft(3);
    src->SetHint(L"tip");
    src->SetContentMargin(4);
    src->SetGroupIndex(3);
    src->SetDown(true);
    src->OnClick = [](TObject*) {};
    auto* dst = Styled->Buttons()->Add();
    dst->Assign(src);
    EXPECT_EQ(dst->Caption(), L"Src");
    EXPECT_EQ(dst->ImageIndex(), 2);
    EXPECT_EQ(dst->Style(), zkncPushButton);
    EXPECT_EQ(dst->Position(), zkbpRight);
    EXPECT_EQ(dst->Width(), 44);
    EXPECT_EQ(dst->MarginLeft(), 3);
    EXPECT_EQ(dst->Hint(), L"tip");
    // The source holds 4 here and 3 as its group, yet the copy keeps 0 for both: the content
    // margin and the group stay behind along with the latch and the handler.
    EXPECT_EQ(dst->ContentMargin(), 0);
    EXPECT_EQ(dst->GroupIndex(), 0);
    EXPECT_FALSE(dst->Down());
    EXPECT_FALSE(dst->OnClick.Assigned());

    // Tabs follow the same split as buttons: the caption and the outer margin are copied, the
    // content margin of 2 is not.
    auto* tab = Styled->Tabs()->Add();
    tab->SetCaption(L"One");
    tab->SetMarginTop(6);
    tab->SetContentMargin(2);
    auto* copy = Styled->Tabs()->Add();
    copy->Assign(tab);
    EXPECT_EQ(copy->Caption(), L"One");
    EXPECT_EQ(copy->MarginTop(), 6);
    EXPECT_EQ(copy->ContentMargin(), 0);
}

// Two items share one menu, and it is deleted while both still live. Each has to clear its own
// pointer; clearing just one would leave the other pointing at freed memory.
TEST_F(StyledForm, DestroyedPopupMenuIsDroppedByEveryItem) {
    MakeForm();
    auto* menu = new TPopupMenu(Form);
    auto* a = Styled->Buttons()->Add();
    auto* b = Styled->Buttons()->Add();
    a->SetPopupMenu(menu);
    b->SetPopupMenu(menu);
    delete menu;
    EXPECT_EQ(a->PopupMenu(), nullptr);
    EXPECT_EQ(b->PopupMenu(), nullptr);
}

TEST_F(StyledForm, HookIsRegisteredOncePerFormClassAndAttachesUnderAStyle) {
    TStyleGuard style(L"Windows10 Dark");
    MakeForm();
    // Read after MakeForm, when TForm already has its registration. Comparing with this count
    // instead of a fixed number keeps the test independent of form classes registered by earlier
    // tests.
    const int registered = HookedFormClassCount();
    auto* other = new TForm(Application);
    new TzkStyledForm(other);
    EXPECT_EQ(HookedFormClassCount(), registered);
    delete other;
    ShowForm();
    EXPECT_NE(Hook(), nullptr);
    // Without a style the platform's own frame is back.
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
    EXPECT_EQ(Hook(), nullptr);
}

// With 7 entries before, the separator goes to position 5 and the submenu to 6, and the old
// entries 5 and 6 move to 7 and 8. The checks below use the same sums relative to the count
// before.
TEST_F(StyledForm, StylesSubmenuGoesBeforeTheLastTwoEntriesAndListsEveryStyle) {
    TStyleGuard style(L"Sky");
    MakeForm();
    ShowForm();
    HMENU sys = GetSystemMenu(Wnd(), FALSE);
    const int before = GetMenuItemCount(sys);
    ASSERT_GT(before, 3); // the position rule below is the one for longer menus
    const std::wstring last = MenuText(sys, before - 1);
    Styled->SetStylesMenuCaption(L"Looks");
    Styled->SetShowStylesMenu(true);
    ASSERT_NE(Styled->StylesMenuHandle(), nullptr);
    EXPECT_EQ(GetMenuItemCount(sys), before + 2);
    // The reported index is that of the separator, the first of the two added entries; the submenu
    // itself sits one further.
    EXPECT_EQ(Styled->StylesSubMenuIndex(), before - 2);
    EXPECT_TRUE(GetMenuState(sys, before - 2, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(GetSubMenu(sys, before - 1), Styled->StylesMenuHandle());
    EXPECT_EQ(MenuText(sys, before - 1), L"Looks");
    EXPECT_EQ(MenuText(sys, before + 1), last); // the last entry stays last

    const auto names = TStyleManager::StyleNames();
    HMENU styles = Styled->StylesMenuHandle();
    ASSERT_EQ(GetMenuItemCount(styles), static_cast<int>(names.size()));
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        EXPECT_EQ(MenuText(styles, i), names[i]);
        // The submenu lists the styles in the order of StyleNames, and the check mark belongs to
        // the active style alone.
        EXPECT_EQ((GetMenuState(styles, i, MF_BYPOSITION) & MF_CHECKED) != 0, names[i] == L"Sky") << i;
    }

    Styled->SetStylesMenuCaption(L"Themes"); // renamed in place
    EXPECT_EQ(MenuText(sys, before - 1), L"Themes");

    Styled->SetShowStylesMenu(false);
    // Hiding takes away the separator as well as the submenu, so the count falls by two and the
    // old last entry is back at its old position.
    EXPECT_EQ(GetMenuItemCount(sys), before);
    EXPECT_EQ(Styled->StylesMenuHandle(), nullptr);
    EXPECT_EQ(Styled->StylesSubMenuIndex(), -1);
    EXPECT_EQ(MenuText(sys, before - 1), last);
}

TEST_F(StyledForm, RemovingTheSubmenuFindsItWhereTheProgramMovedIt) {
    TStyleGuard style(L"Sky");
    MakeForm();
    ShowForm();
    HMENU sys = GetSystemMenu(Wnd(), FALSE);
    const int before = GetMenuItemCount(sys);
    Styled->SetShowStylesMenu(true);
    // The program puts an entry of its own at the top: the recorded positions are stale now.
    InsertMenuW(sys, 0, MF_BYPOSITION | MF_STRING, 0x7770, L"Mine");
    // Removal by the recorded positions would now hit the wrong entries. With 7 entries before,
    // the separator was recorded at 5 but sits at 6, so it has to be found by what it is. Only the
    // program's own entry may remain on top of the original ones.
    Styled->SetShowStylesMenu(false);
    EXPECT_EQ(GetMenuItemCount(sys), before + 1);
    EXPECT_EQ(MenuText(sys, 0), L"Mine");
    for (int i = 0; i < GetMenuItemCount(sys); ++i)
        EXPECT_EQ(GetSubMenu(sys, i), nullptr) << i;
}

TEST_F(StyledForm, DestroyingTheComponentLeavesNoEntryBehind) {
    TStyleGuard style(L"Sky");
    MakeForm();
    ShowForm();
    const int before = SystemMenuCount(Wnd());
    Styled->SetShowStylesMenu(true);
    // Only the component goes; the form and its window live on. Clearing the pointer afterwards
    // keeps the fixture from holding a freed object.
    delete Styled;
    Styled = nullptr;
    EXPECT_EQ(SystemMenuCount(Wnd()), before);
    // The form's window procedure is its own again.
    EXPECT_EQ(SendMessageW(Wnd(), WM_SYSCOMMAND, 1525, 0), 0);
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Sky");
}

// The id is the base plus one plus the style's index, so base + 3 picks names[2]. With n styles
// the last valid id is base + n, which makes base + n + 1 the first one beyond.
TEST_F(StyledForm, StyleCommandsSelectByIndexAndOthersPassOn) {
    TStyleGuard style(L"Sky");
    MakeForm();
    ShowForm();
    Styled->SetShowStylesMenu(true);
    const auto names = TStyleManager::StyleNames();
    ASSERT_GE(names.size(), 3u);
    SendMessageW(Wnd(), WM_SYSCOMMAND, ZK_STYLESMENU_ID + 1 + 2, 0);
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), names[2]);
    SendMessageW(Wnd(), WM_SYSCOMMAND, ZK_STYLESMENU_ID, 0); // the submenu's own id: the first style
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), names[0]);
    // Back to a known style, so that the ignored command below can be told from one that selects
    // something.
    TStyleManager::TrySetStyle(L"Sky");
    PumpMessages();
    SendMessageW(Wnd(), WM_SYSCOMMAND, ZK_STYLESMENU_ID + names.size() + 1, 0); // beyond: not ours
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Sky");

    // Wine's menu loop sends a submenu's choice as WM_COMMAND: taken when the styles submenu was
    // the menu in use (its closing notice in between), and not otherwise.
    const size_t other = names[2] == L"Sky" ? 1 : 2;
    // The chosen style must not be Sky, because selecting the active style again would look the
    // same as ignoring the command.
    const WPARAM second = ZK_STYLESMENU_ID + 1 + other;
    // A command straight after the loop starts, with no selection in the styles submenu, has to be
    // left alone.
    SendMessageW(Wnd(), WM_ENTERMENULOOP, TRUE, 0);
    SendMessageW(Wnd(), WM_COMMAND, second, 0);
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Sky");
    SendMessageW(Wnd(), WM_MENUSELECT, MAKEWPARAM(second, MF_MOUSESELECT),
                 reinterpret_cast<LPARAM>(Styled->StylesMenuHandle()));
    // This is the system's notice that the menu has closed: flags 0xFFFF and no menu handle. It
    // arrives before the command, so it must not wipe out the memory of which submenu was in use.
    SendMessageW(Wnd(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageW(Wnd(), WM_COMMAND, second, 0);
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), names[other]);
}

// The component keeps its own designed size apart from the form's. Resizing the form to 320 x 200
// leaves 300 and 180 recorded, so setting 300 again counts as unchanged and does not pull the form
// back.
TEST_F(StyledForm, ClientSizeIgnoresNegativeAndUnchangedValues) {
    MakeForm();
    ShowForm();
    Styled->SetClientWidth(300);
    Styled->SetClientHeight(180);
    EXPECT_EQ(Form->ClientWidth(), 300);
    EXPECT_EQ(Form->ClientHeight(), 180);
    Form->SetClientSize(320, 200);
    Styled->SetClientWidth(300); // unchanged: the form keeps its size
    Styled->SetClientHeight(-4);
    EXPECT_EQ(Styled->ClientHeight(), 180);
    EXPECT_EQ(Form->ClientWidth(), 320);
    EXPECT_EQ(Form->ClientHeight(), 200);
    Styled->SetClientWidth(0); // management ends, no resize
    EXPECT_EQ(Form->ClientWidth(), 320);
}

// One form goes through the three rows, so their order matters: the two that must leave it visible
// come first and the one that hides it comes last.
TEST_F(StyledForm, TheCloseCommandAsksOnceAndHidesOnlyAnAcceptedClose) {
    TStyleGuard style(L"Sky");
    MakeForm();
    Form->SetFormStyle(fsMDIChild);
    ShowForm();
    struct TCase {
        bool Allow;
        TCloseAction Action;
        bool VisibleAfter;
    } cases[] = {
        {false, caHide, true}, // refused: still on screen with its data
        {true, caNone, true},  // accepted, but the form keeps itself open
        {true, caHide, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "allow " << c.Allow << ", action " << int(c.Action));
        int asked = 0;
        Form->OnCloseQuery = [&](TObject*, bool& CanClose) {
            ++asked;
            EXPECT_TRUE(IsWindowVisible(Wnd())); // nothing hides the form before it is asked
            CanClose = c.Allow;
        };
        Form->OnClose = [&](TObject*, TCloseAction& Action) { Action = c.Action; };
        SendMessageW(Wnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        PumpMessages();
        // Exactly one question for each command. A count of two would mean that both the component
        // and the form's own handling had asked.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(IsWindowVisible(Wnd()) != FALSE, c.VisibleAfter);
    }
}

TEST_F(StyledForm, CaptionRepaintTimerIsKilledWhenItFires) {
    TStyleGuard style(L"Sky");
    MakeForm();
    ShowForm();
    // Armed while no menu is tracked: its one run still ends it.
    SetTimer(Wnd(), ZK_TIMER_MENUTRACKING, 10, nullptr);
    PumpFor(120);
    // KillTimer fails when the timer no longer exists, so FALSE is the wanted answer. The 120 ms
    // wait is long enough for a 10 ms timer to have fired.
    EXPECT_FALSE(KillTimer(Wnd(), ZK_TIMER_MENUTRACKING));
}

// The handler is set before the form is shown so that it catches a change made on showing. At 144
// dpi the factor is 1.5 and 20 scales to 30; at 72 dpi the quotient 0.75 is raised to 1. At a
// factor of 1 no event is required.
TEST_F(StyledForm, ScaleFollowsTheMonitorAndNeverDropsBelowOne) {
    MakeForm();
    double reported = 0;
    Styled->OnChangeScale = [&](TObject*, double F) { reported = F; };
    ShowForm();
    const UINT dpi = GetDpiForWindow(Wnd());
    const double expected = std::max(1.0, dpi / 96.0);
    EXPECT_DOUBLE_EQ(Styled->ScaleFactor(), expected);
    EXPECT_EQ(Styled->ScaleInt(20), static_cast<int>(std::nearbyint(20 * expected)));
    if (expected > 1.0) {
        EXPECT_DOUBLE_EQ(reported, expected);
    }
}

TEST_F(StyledForm, ScaleFollowsAFormScaledTo144Dpi) {
    // A scaled form at 144 dpi: 150 %, told once; under a custom style the designed client size
    // is laid out at that scale when the form shows.
    TStyleGuard style(L"Sky");
    MakeForm();
    Form->ScaleForPPI(144);
    Styled->SetClientWidth(300);
    Styled->SetClientHeight(200);
    std::vector<double> reported;
    Styled->OnChangeScale = [&](TObject*, double F) { reported.push_back(F); };
    ShowForm();
    EXPECT_DOUBLE_EQ(Styled->ScaleFactor(), 1.5);
    EXPECT_EQ(Styled->ScalePercent(), 150);
    EXPECT_EQ(Styled->ScaleInt(20), 30);
    EXPECT_EQ(reported, std::vector<double>{1.5});
    EXPECT_EQ(Form->ClientWidth(), 450);
    EXPECT_EQ(Form->ClientHeight(), 300);
}
