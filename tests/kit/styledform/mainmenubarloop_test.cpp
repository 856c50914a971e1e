// The main menu bar's loop in a real window: keys walk the ring of bar entries, the loop waits for
// messages and stays one loop across drop-downs, it ends on every path (also for an item without
// sub-items), and it survives the bar being freed inside it. Commands reach their items, a merged
// MDI child's item in its child; what is no command id is nothing chosen. A maximized child's icon
// is not rebuilt into new handles paint after paint.
#include "tests/demos/gdicount.h"
#include "tests/kit/styledform/menubarfixture.h"
#include "tests/support/mdisupport.h"

using namespace zktest;

namespace {

class MenuBarLoop : public TMenuBarFixture {};

TEST_F(MenuBarLoop, KeysWalkTheRingThroughTheSystemMenu) {
    // File, Edit, a disabled Tools, Help: Tools is skipped, and past Help comes the system menu.
    MakeMenuForm({L"&File", L"&Edit", L"&Tools", L"&Help"});
    Menu->Items()->Items(2)->SetEnabled(false);
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    struct TStep {
        WORD Key;
        int Item;     // active item after the key
        bool SysMenu; // the form's system menu highlighted
    };
    const std::vector<TStep> steps{{VK_RIGHT, 1, false}, {VK_RIGHT, 3, false}, {VK_RIGHT, 3, true},
                                   {VK_RIGHT, 0, false}, {VK_LEFT, 0, true},   {VK_LEFT, 3, false},
                                   {VK_LEFT, 1, false}};
    std::vector<TStep> seen;
    size_t next = 0;
    bool started = false;
    WithTicker(
        [&] {
            if (!started) {
                started = true;
                PostKey(steps[0].Key);
                return true;
            }
            seen.push_back({0, Bar()->ActiveItem(), Bar()->SysMenuActive()});
            if (++next < steps.size()) {
                PostKey(steps[next].Key);
                return true;
            }
            PostKey(VK_ESCAPE);
            return false;
        },
        [&] {
            Bar()->SetEnterWithKeyboard(true);
            Bar()->MenuEnter(false);
        });
    ASSERT_EQ(seen.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(seen[i].Item, steps[i].Item) << "after key " << i;
        EXPECT_EQ(seen[i].SysMenu, steps[i].SysMenu) << "after key " << i;
    }
    // Escape left the menu state.
    EXPECT_FALSE(Bar()->InMenuLoop());
    EXPECT_FALSE(Bar()->MenuActive());
    EXPECT_FALSE(Bar()->EnterWithKeyboard());
}

TEST_F(MenuBarLoop, WaitsForMessagesAndStaysOneLoopAcrossDropDowns) {
    MakeMenuForm({L"&File", L"&Edit"});
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    // Each drop-down is closed without a command, the next opened with Down: the stack under the
    // open menu stays where it was (a loop nested in the last would sink it each time).
    std::vector<std::uintptr_t> depths;
    int ticks = 0;
    WithTicker(
        [&] {
            ++ticks;
            if (TzkMainMenuBarStyleHook::TrackingMenuBar()) {
                int marker = 0;
                depths.push_back(reinterpret_cast<std::uintptr_t>(&marker));
                EndMenu();
                return true;
            }
            if (depths.size() < 4) {
                PostKey(VK_DOWN);
                return true;
            }
            // Idle in keyboard mode for a few ticks before Escape.
            if (ticks < 40)
                return true;
            PostKey(VK_ESCAPE);
            return false;
        },
        [&] {
            Bar()->SetEnterWithKeyboard(true);
            Bar()->MenuEnter(false);
        });
    ASSERT_EQ(depths.size(), 4u);
    for (std::uintptr_t d : depths)
        EXPECT_EQ(d, depths.front());
    EXPECT_FALSE(Bar()->InMenuLoop());
    // About forty timer messages and a few keys and paints: a loop that polls would have made
    // millions of passes meanwhile.
    EXPECT_LT(Bar()->LoopPasses(), 400);
}

TEST_F(MenuBarLoop, EndsForAnItemWithoutSubItemsAndOnReleaseAndClose) {
    MakeMenuForm({L"!&Run", L"&File"});
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    // Entered on an item that opens nothing: the call returns (the loop does not spin).
    int runs = 0;
    Menu->Items()->Items(0)->OnClick = [&](TObject*) { ++runs; };
    const TRect run = Bar()->Items(0).ItemRect;
    Bar()->MouseDown(run.Left + 3, 3);
    EXPECT_FALSE(Bar()->InMenuLoop());
    Bar()->MouseUp(run.Left + 3, 3);
    EXPECT_EQ(runs, 1);
    // The loop ends on a click, and on a quit request, which it hands on.
    PostMessageW(Wnd(), WM_LBUTTONDOWN, 0, 0);
    Bar()->MenuEnter(false);
    EXPECT_FALSE(Bar()->InMenuLoop());
    PostQuitMessage(7);
    Bar()->MenuEnter(false);
    EXPECT_FALSE(Bar()->InMenuLoop());
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    // Alt + an accelerator runs an item without sub-items at once.
    EXPECT_TRUE(Bar()->CheckHotKeyItem(L'r'));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(Bar()->CheckHotKeyItem(L'q'));
}

TEST_F(MenuBarLoop, SurvivesTheBarFreedInsideIt) {
    MakeMenuForm({L"!&Clear", L"&File"});
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    // A command that empties the menu frees the bar in the middle of its own loop.
    Menu->Items()->Items(0)->OnClick = [&](TObject*) { Menu->Items()->Clear(); };
    PostKey('C');
    Bar()->SetEnterWithKeyboard(true);
    Bar()->MenuEnter(false);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(Menu->Items()->Count(), 0);

    // Freed while its drop-down is open: the tracking bar is cleared at once.
    TMenuItem* file = Add(Menu->Items(), L"&File");
    Add(file, L"&Open");
    PumpMessages();
    ASSERT_NE(Bar(), nullptr);
    bool clearedWhileOpen = false;
    WithTicker(
        [&] {
            if (!TzkMainMenuBarStyleHook::TrackingMenuBar())
                return true;
            Menu->Items()->Clear();
            clearedWhileOpen = TzkMainMenuBarStyleHook::TrackingMenuBar() == nullptr;
            EndMenu();
            return false;
        },
        [&] {
            const TRect r = Bar()->Items(0).ItemRect;
            Bar()->MouseDown(r.Left + 3, 3);
        });
    EXPECT_TRUE(clearedWhileOpen);
    EXPECT_EQ(Bar(), nullptr);

    // The form released while the loop runs: it goes once the loop is over.
    Add(Menu->Items(), L"&File");
    PumpMessages();
    ASSERT_NE(Bar(), nullptr);
    const HWND window = Wnd();
    PostMessageW(window, CM_RELEASE, 0, 0);
    Bar()->MenuEnter(false);
    EXPECT_TRUE(IsWindow(window));
    PumpMessages();
    EXPECT_FALSE(IsWindow(window));
    Form = nullptr;
}

TEST(MenuBarCommand, OnlyCommandIdsAreChosen) {
    struct TCase {
        UINT_PTR Result;
        UINT Command;
    } cases[] = {{0, 0}, {105, 105}, {0xEFFF, 0xEFFF}, {0xFFFFFFFE, 0}, {0x10000, 0}};
    for (const TCase& c : cases)
        EXPECT_EQ(TzkMainMenuBarStyleHook::ChosenCommand(c.Result), c.Command) << c.Result;
}

class MDIMenuBar : public TMenuBarFixture {
  protected:
    void MakeFrame() {
        MakeMenuForm({L"&File", L"&Window"}, 640);
        Form->SetFormStyle(fsMDIForm);
        Menu->Items()->Items(1)->SetGroupIndex(9);
        Form->SetWindowMenu(Menu->Items()->Items(1));
        ShowForm();
    }
    TForm* NewChild(const wchar_t* Caption) { return NewMDIChild(Form, Caption); }
};

TEST_F(MDIMenuBar, MaximizedChildShowsItsIconAndButtonsThatWork) {
    MakeFrame();
    TForm* child = NewChild(L"Doc");
    ASSERT_NE(Bar(), nullptr);
    EXPECT_FALSE(Bar()->ShowMDIButtons());
    const int width = Bar()->BoundsRect().Width();
    const int r = Row();
    SendMessageW(Form->ClientHandle(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child->Handle()), 0);
    PumpMessages();
    ASSERT_TRUE(Bar()->ShowMDIButtons());
    // The icon's square first, the buttons at the right end: close, restore, minimize.
    EXPECT_EQ(Bar()->Items(0).ItemRect.Left, r);
    EXPECT_EQ(Bar()->MDIButtonRect(TzkMainMenuBarStyleHook::mbClose), (TRect{width - r, 0, width, r}));
    EXPECT_EQ(Bar()->MDIButtonRect(TzkMainMenuBarStyleHook::mbRestore),
              (TRect{width - 2 * r, 0, width - r, r}));
    EXPECT_EQ(Bar()->MDIButtonRect(TzkMainMenuBarStyleHook::mbMinimize),
              (TRect{width - 3 * r, 0, width - 2 * r, r}));
    // Too narrow for the buttons beside the items: they get a row of their own at the bottom.
    const int tight = r + ItemWidth(L"&File") + ItemWidth(L"&Window") + r;
    EXPECT_EQ(Bar()->GetMenuHeight(tight), 2 * r);
    EXPECT_EQ(Bar()->MDIButtonRect(TzkMainMenuBarStyleHook::mbClose).Top, r);
    Bar()->GetMenuHeight(width);

    // Painting again and again does not pile up copies of the icon.
    RECT wr;
    GetWindowRect(Wnd(), &wr);
    TBitmap target(wr.right - wr.left, wr.bottom - wr.top);
    Bar()->Paint(target.Canvas());
    const int before = GdiObjectCount();
    for (int i = 0; i < 1000; ++i)
        Bar()->Paint(target.Canvas());
    EXPECT_LT(GdiObjectCount() - before, 10);

    // Hot and pressed, then released on the restore button: the child is restored.
    const TRect restore = Bar()->MDIButtonRect(TzkMainMenuBarStyleHook::mbRestore);
    Bar()->MouseMove(restore.Left + 3, restore.Top + 3);
    EXPECT_EQ(Bar()->HotMDIButton(), TzkMainMenuBarStyleHook::mbRestore);
    Bar()->MouseDown(restore.Left + 3, restore.Top + 3);
    EXPECT_EQ(Bar()->PressedMDIButton(), TzkMainMenuBarStyleHook::mbRestore);
    Bar()->MouseUp(restore.Left + 3, restore.Top + 3);
    PumpMessages();
    EXPECT_FALSE(IsZoomed(child->Handle()));
    EXPECT_FALSE(Bar()->ShowMDIButtons());
}

TEST_F(MDIMenuBar, MergedChildItemRunsInTheChild) {
    MakeFrame();
    TForm* child = NewChild(L"Doc");
    auto* childMenu = new TMainMenu(child);
    auto* format = new TMenuItem(child);
    format->SetCaption(L"F&ormat");
    format->SetGroupIndex(5);
    childMenu->Items()->Add(format);
    auto* wrap = new TMenuItem(child);
    wrap->SetCaption(L"&Wrap");
    format->Add(wrap);
    child->SetMenu(childMenu);
    PumpMessages();
    ASSERT_NE(Bar(), nullptr);
    ASSERT_EQ(Bar()->ItemCount(), 3);
    EXPECT_EQ(Bar()->Items(1).MenuItem, format);
    // Alt+O opens the child's drop-down with its first entry selected; Return chooses it.
    TObject* sender = nullptr;
    wrap->OnClick = [&](TObject* S) { sender = S; };
    WithTicker(
        [&] {
            if (!TzkMainMenuBarStyleHook::TrackingMenuBar())
                return true;
            PostMessageW(Wnd(), WM_KEYDOWN, VK_RETURN, 0);
            return false;
        },
        [&] { EXPECT_TRUE(Bar()->CheckHotKeyItem(L'o')); });
    EXPECT_EQ(sender, wrap);
    EXPECT_FALSE(Bar()->InMenuLoop());
}

} // namespace

namespace {

// Right on an entry with a submenu opens the submenu; on one without, it moves along the bar. The
// loop knows which is selected from WM_MENUSELECT, wherever the system delivers it.
TEST_F(MenuBarLoop, RightOpensASubmenuBeforeItMovesAlongTheBar) {
    MakeMenuForm({L"&File", L"&Edit"});
    TMenuItem* file = Menu->Items()->Items(0);
    TMenuItem* recent = Add(file, L"&Recent");
    Add(recent, L"&1 notes.txt");
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    // File opens with its first entry selected; Down selects Recent, Right opens its submenu (the
    // bar stays on File); Escape closes the submenu, Up and Right then move to Edit.
    const std::vector<WORD> keys{VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RIGHT};
    std::vector<int> active;
    std::vector<TMenuItem*> tracked;
    size_t next = 0;
    int settle = 0;
    WithMenuTicker(
        [&] {
            if (++settle < 3)
                return true; // the menu window first shows
            active.push_back(Bar()->ActiveItem());
            tracked.push_back(TzkMainMenuBarStyleHook::TrackingMenuItem());
            if (next < keys.size()) {
                PostKey(keys[next++]);
                return true;
            }
            EndMenu();
            PostKey(VK_ESCAPE);
            return false;
        },
        [&] { EXPECT_TRUE(Bar()->CheckHotKeyItem(L'f')); });
    ASSERT_EQ(active.size(), keys.size() + 1);
    EXPECT_EQ(tracked[1], recent);  // after Down
    EXPECT_EQ(active[2], 0);        // after Right: still File, its submenu open
    EXPECT_EQ(active.back(), 1);    // Up to the first entry, Right: Edit's drop-down
    EXPECT_FALSE(Bar()->InMenuLoop());
}

} // namespace

namespace {

// A drop-down opened from the keyboard under a pointer that does not move: the move the system
// reports when the menu window maps under the pointer leaves the first entry selected, so Up
// reaches the last entry.
TEST_F(MenuBarLoop, AStillPointerOverTheDropDownLeavesTheKeyboardSelection) {
    MakeMenuForm({L"&File", L"&Edit"});
    TMenuItem* file = Menu->Items()->Items(0);
    int second = 0, last = 0, first = 0;
    file->Items(0)->OnClick = [&](TObject*) { ++first; };
    Add(file, L"&Two")->OnClick = [&](TObject*) { ++second; };
    Add(file, L"T&hree")->OnClick = [&](TObject*) { ++last; };
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    // Where the drop-down shows its second entry: opened once to see.
    RECT secondRect{};
    WithTicker(
        [&] {
            if (!TzkMainMenuBarStyleHook::TrackingMenuBar())
                return true;
            GetMenuItemRect(nullptr, file->Handle(), 1, &secondRect);
            EndMenu();
            PostKey(VK_ESCAPE);
            return false;
        },
        [&] { EXPECT_TRUE(Bar()->CheckHotKeyItem(L'f')); });
    ASSERT_GT(secondRect.bottom, secondRect.top);
    const POINT still{(secondRect.left + secondRect.right) / 2, (secondRect.top + secondRect.bottom) / 2};
    SetCursorPos(still.x, still.y);
    PumpMessages();
    // Opened again from the keyboard with the pointer resting over the second entry.
    int ticks = 0;
    WithMenuTicker(
        [&] {
            switch (++ticks) {
            case 3:
                // The move the system sends when a window appears under a still pointer.
                if (HWND menu = FindWindowW(L"#32768", nullptr))
                    PostMessageW(menu, WM_MOUSEMOVE, 0, MAKELPARAM(still.x, still.y));
                return true;
            case 6:
                PostKey(VK_UP);
                return true;
            case 9:
                PostKey(VK_RETURN);
                return false;
            }
            return true;
        },
        [&] { EXPECT_TRUE(Bar()->CheckHotKeyItem(L'f')); });
    PumpMessages();
    EXPECT_EQ(last, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(Bar()->InMenuLoop());
}

} // namespace
