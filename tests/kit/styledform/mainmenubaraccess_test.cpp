// The styled form's menu bar as a screen reader finds it: the window's menu bar object (OBJID_MENU)
// with its items as menu items (names without the accelerator mark, drop-downs, unavailable items,
// the hot and the focused item, where they are), whose default action opens or runs them.
#include "tests/kit/controls/accessibleprobe.h"
#include "tests/kit/styledform/menubarfixture.h"

using namespace zktest;

namespace {

class MenuBarAccess : public TMenuBarFixture {};

TEST_F(MenuBarAccess, TheBarIsTheWindowsMenuBarWithItsItems) {
    MakeMenuForm({L"&File", L"!E&xit now", L"&Tools", L"Fish && chips"});
    Menu->Items()->Items(2)->SetEnabled(false);
    int exits = 0;
    Menu->Items()->Items(1)->OnClick = [&](TObject*) { ++exits; };
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    TAcc bar(Wnd(), OBJID_MENU);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar.Role(), ROLE_SYSTEM_MENUBAR);
    ASSERT_EQ(bar.ChildCount(), 4);
    struct TCase {
        const wchar_t* Name;
        bool Popup, Unavailable;
        const wchar_t* Action;
    } cases[] = {{L"File", true, false, L"Open"},
                 {L"Exit now", false, false, L"Execute"},
                 {L"Tools", true, true, L"Open"},
                 {L"Fish & chips", true, false, L"Open"}};
    RECT wr{};
    GetWindowRect(Wnd(), &wr);
    for (LONG i = 1; i <= 4; ++i) {
        const TCase& c = cases[i - 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(bar.Role(i), ROLE_SYSTEM_MENUITEM);
        EXPECT_EQ(bar.Name(i), c.Name);
        EXPECT_EQ((bar.State(i) & STATE_SYSTEM_HASPOPUP) != 0, c.Popup);
        EXPECT_EQ((bar.State(i) & STATE_SYSTEM_UNAVAILABLE) != 0, c.Unavailable);
        EXPECT_EQ(bar.State(i) & (STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED), 0);
        EXPECT_EQ(bar.Action(i), c.Action);
        // On the screen where the bar draws it.
        long x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(bar->accLocation(&x, &y, &w, &h, TAcc::Child(i)), S_OK);
        const TRect item = Bar()->Items(i - 1).ItemRect;
        const TRect bounds = Bar()->BoundsRect();
        EXPECT_EQ(x, wr.left + bounds.Left + item.Left);
        EXPECT_EQ(y, wr.top + bounds.Top + item.Top);
        EXPECT_EQ(w, item.Width());
        EXPECT_EQ(h, Row());
        VARIANT hit;
        ASSERT_EQ(bar->accHitTest(x + w / 2, y + h / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, i);
    }
    // The item under the mouse is hot.
    const TRect exit = Bar()->Items(1).ItemRect;
    Bar()->MouseMove(exit.Left + 3, exit.Top + 3);
    EXPECT_NE(bar.State(2) & STATE_SYSTEM_HOTTRACKED, 0);
    EXPECT_EQ(bar.State(1) & STATE_SYSTEM_HOTTRACKED, 0);
    Bar()->MouseMove(-1, -1);

    // The default action opens a drop-down: its item is hot, focused and reported as the focus.
    LONG openState = 0, focus = -1;
    bool opened = false;
    WithTicker(
        [&] {
            if (!TzkMainMenuBarStyleHook::TrackingMenuBar())
                return true;
            opened = true;
            openState = bar.State(1);
            VARIANT f;
            if (bar->get_accFocus(&f) == S_OK && f.vt == VT_I4)
                focus = f.lVal;
            EndMenu();
            PostKey(VK_ESCAPE);
            return false;
        },
        [&] {
            ASSERT_EQ(bar.DoDefault(1), S_OK);
            PumpMessages(1000);
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(openState & (STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED),
              STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(focus, 1);
    EXPECT_FALSE(Bar()->InMenuLoop());
    // An item without sub-items runs; an unavailable one has no action.
    ASSERT_EQ(bar.DoDefault(2), S_OK);
    PumpMessages();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(bar.DoDefault(3), DISP_E_MEMBERNOTFOUND);
}

struct TMenuEvent {
    DWORD Event;
    HWND Wnd;
    LONG Object, Child;
};
std::vector<TMenuEvent>* GMenuEvents = nullptr;

void CALLBACK RecordMenuEvent(HWINEVENTHOOK, DWORD Event, HWND Wnd, LONG Object, LONG Child, DWORD, DWORD) {
    if (GMenuEvents && Object == OBJID_MENU)
        GMenuEvents->push_back({Event, Wnd, Object, Child});
}

// The bar's menu mode and the item the keyboard is on reach a reader as WinEvents.
TEST_F(MenuBarAccess, MenuModeAndTheKeyboardsItemRaiseWinEvents) {
    MakeMenuForm({L"&File", L"&Edit", L"&View"});
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    std::vector<TMenuEvent> seen;
    GMenuEvents = &seen;
    HWINEVENTHOOK start = SetWinEventHook(EVENT_SYSTEM_MENUSTART, EVENT_SYSTEM_MENUEND, nullptr, RecordMenuEvent,
                                          GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    HWINEVENTHOOK focus = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, RecordMenuEvent,
                                          GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    // Entered from the keyboard on File; Right to Edit and View; Escape.
    PostKey(VK_RIGHT);
    PostKey(VK_RIGHT);
    PostKey(VK_ESCAPE);
    Bar()->SetEnterWithKeyboard(true);
    Bar()->MenuEnter(false);
    PumpMessages();
    UnhookWinEvent(start);
    UnhookWinEvent(focus);
    GMenuEvents = nullptr;
    std::vector<DWORD> events;
    std::vector<LONG> items;
    for (const TMenuEvent& e : seen) {
        EXPECT_EQ(e.Wnd, Wnd());
        events.push_back(e.Event);
        if (e.Event == EVENT_OBJECT_FOCUS)
            items.push_back(e.Child);
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), static_cast<DWORD>(EVENT_SYSTEM_MENUSTART));
    EXPECT_EQ(events.back(), static_cast<DWORD>(EVENT_SYSTEM_MENUEND));
    EXPECT_EQ(items, (std::vector<LONG>{1, 2, 3}));
}

} // namespace
