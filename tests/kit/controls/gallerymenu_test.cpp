// The gallery menu in a real window: its grid, where it opens, the keys and the mouse, what it fires
// when it closes, and how it survives its owner, its handlers and activation changes.
#include <string>
#include "kit/stylemanager/hint.h"
#include "tests/demos/gdicount.h"
#include "tests/kit/controls/gallerymenufixture.h"

using namespace zktest;

namespace {

std::vector<TzkGalleryCell> Cells(std::string_view Pattern) {
    std::vector<TzkGalleryCell> cells;
    for (char k : Pattern)
        cells.push_back({k == 'h', k == 'b', k != 'h' && k != 'd'});
    return cells;
}

TRect WindowRect(HWND Wnd) {
    RECT r;
    GetWindowRect(Wnd, &r);
    return TRect(r);
}

// Adds the gallery popups among the thread's windows to the int at Count.
BOOL CALLBACK CountPopupWindows(HWND Wnd, LPARAM Count) {
    wchar_t name[64] = {};
    GetClassNameW(Wnd, name, 64);
    *reinterpret_cast<int*>(Count) += std::wstring(name) == L"TzkGalleryMenuPopupWindow";
    return TRUE;
}

TRect WorkArea() {
    RECT r;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return TRect(r);
}

// ---------------------------------------------------------------- layout

TEST(GalleryMenuLayout, RowsOfCellsWithHeadersAndButtonsOnRowsOfTheirOwn) {
    struct TCase {
        const char* Pattern;
        int Columns, Image;
        double Scale;
        std::vector<TRect> Rects;
        int Width, Height;
    } cases[] = {
        // 32-pixel images at 96 dpi: cells of 42 x 42, rows 43 apart, rows of 3, 3 and 2.
        {"nnnnnnnn", 3, 32, 1.0,
         {{2, 2, 44, 44}, {44, 2, 86, 44}, {86, 2, 128, 44}, {2, 45, 44, 87}, {44, 45, 86, 87},
          {86, 45, 128, 87}, {2, 88, 44, 130}, {44, 88, 86, 130}},
         130, 132},
        // A header after two items starts a row; the next item starts at the left below it.
        {"nnhn", 3, 32, 1.0, {{2, 2, 44, 44}, {44, 2, 86, 44}, {2, 45, 128, 70}, {2, 71, 44, 113}}, 130, 115},
        // 144 dpi: a 15-pixel padding around 48-pixel images, a button takes a whole row.
        {"nbn", 2, 48, 1.5, {{2, 2, 65, 65}, {2, 66, 128, 129}, {2, 130, 65, 193}}, 130, 195},
        // The 25-pixel header at 144 dpi is 38 pixels high (37.5 rounded to even).
        {"hn", 1, 48, 1.5, {{2, 2, 65, 40}, {2, 41, 65, 104}}, 67, 106},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Pattern);
        TzkGalleryLayout layout =
            LayoutGalleryMenu(Cells(c.Pattern), c.Image, c.Image, c.Columns, 25, c.Scale);
        EXPECT_EQ(layout.Rects, c.Rects);
        EXPECT_EQ(layout.Width, c.Width);
        EXPECT_EQ(layout.Height, c.Height);
    }
}

using TGalleryMenuTest = TGalleryMenuFixture;

TEST_F(TGalleryMenuTest, TheOpenWindowHasTheGridsSizeAndTheItemsTheirRectangles) {
    Build("nnhnnnnn");
    ASSERT_TRUE(Open());
    EXPECT_EQ(WindowRect(Popup()->Handle()).Width(), 130);
    // Rows at 2 and 45, the header 25 high at 45, then two rows of three: 71 and 114.
    EXPECT_EQ(WindowRect(Popup()->Handle()).Height(), 114 + 42 + 2);
    EXPECT_EQ(Menu->Items()->Items(2)->ItemRect, TRect(2, 45, 128, 70));
    EXPECT_EQ(Menu->Items()->Items(7)->ItemRect, TRect(44, 114, 86, 156));
    // A top-most popup that did not take the activation, with the mouse.
    EXPECT_TRUE(GetWindowLongW(Popup()->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_NE(GetActiveWindow(), Popup()->Handle());
    EXPECT_EQ(GetCapture(), Popup()->Handle());
    EXPECT_EQ(SendMessageW(Popup()->Handle(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
}

// ---------------------------------------------------------------- placement

TEST_F(TGalleryMenuTest, OpensInsideTheWorkAreaOnAllFourSides) {
    Build("nnn"); // 130 x 46
    const TRect w = WorkArea();
    struct TCase {
        const char* What;
        TRect Anchor;
        bool Ext, FromTop, FromRight;
        TPoint Expected;
    } cases[] = {
        {"below", {100, 100, 200, 130}, false, false, false, {100, 130}},
        {"no room below: above", {100, w.Bottom - 20, 200, w.Bottom - 5}, false, false, false,
         {100, w.Bottom - 20 - 46}},
        {"right edge", {w.Right - 50, 100, w.Right - 10, 130}, false, false, false, {w.Right - 130, 130}},
        {"left edge", {w.Left - 40, 100, w.Left + 10, 130}, false, false, false, {w.Left, 130}},
        {"point at the bottom right", {w.Right - 5, w.Bottom - 5, w.Right - 5, w.Bottom - 5}, false, false,
         false, {w.Right - 130, w.Bottom - 5 - 46}},
        {"from top", {100, 300, 200, 330}, true, true, false, {100, 300 - 46}},
        {"from top at the top edge: below", {100, w.Top + 5, 200, w.Top + 30}, true, true, false,
         {100, w.Top + 30}},
        {"from right", {300, 100, 400, 130}, true, false, true, {400 - 130, 130}},
        {"from right at the left edge", {w.Left + 10, 100, w.Left + 60, 130}, true, false, true,
         {w.Left + 10, 130}},
        {"from top and right at the bottom", {300, w.Bottom - 10, 400, w.Bottom}, true, true, true,
         {270, w.Bottom - 10 - 46}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Ext)
            Menu->PopupFromRectExt(c.Anchor, c.FromTop, c.FromRight);
        else
            Menu->PopupFromRect(c.Anchor);
        PumpMessages();
        ASSERT_TRUE(IsOpen());
        TRect r = WindowRect(Popup()->Handle());
        EXPECT_EQ(r.TopLeft(), c.Expected);
        EXPECT_TRUE(r.Left >= w.Left && r.Top >= w.Top && r.Right <= w.Right && r.Bottom <= w.Bottom);
        Menu->Hide();
        PumpMessages();
    }
}

// ---------------------------------------------------------------- keys

TEST_F(TGalleryMenuTest, ArrowKeysWalkTheGridAndNeverLandOnHeadersOrDisabledItems) {
    struct TCase {
        const char* Pattern;
        int Columns;
        std::vector<WORD> Keys;
        int Hot;
    } cases[] = {
        {"hnnn", 3, {VK_DOWN}, 1},
        {"hnnn", 3, {VK_RIGHT}, 1},
        {"h", 3, {VK_RIGHT}, -1}, // one header: nothing to make hot
        {"h", 3, {VK_DOWN}, -1},
        {"h", 3, {VK_LEFT}, -1},
        {"nnd", 3, {VK_LEFT}, 1}, // the wrap to the end skips the disabled item
        {"nnd", 3, {VK_UP}, 1},
        {"dnn", 3, {VK_RIGHT}, 1},
        {"dnn", 3, {VK_DOWN}, 1},
        {"nnhn", 3, {VK_RIGHT, VK_RIGHT, VK_RIGHT}, 3},
        {"nnnnnn", 3, {VK_RIGHT, VK_RIGHT, VK_DOWN}, 4},
        {"nnnnnn", 3, {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_UP}, 1},
        {"nnnnnn", 3, {VK_RIGHT, VK_LEFT}, 5}, // from the first item Left wraps to the last
        {"nnnnnn", 3, {VK_LEFT, VK_RIGHT}, 0}, // and back
        {"nnnb", 3, {VK_RIGHT, VK_RIGHT, VK_DOWN}, 3}, // a button row is below every column
        {"nnnb", 3, {VK_UP, VK_UP}, 0},                // above a button: the first column
        {"nnndn", 3, {VK_RIGHT, VK_DOWN}, 0},          // nothing selectable below: it stays
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Pattern) + " after " + std::to_string(c.Keys.size()) + " keys");
        Build(c.Pattern, c.Columns);
        ASSERT_TRUE(Open());
        for (WORD k : c.Keys)
            Key(k);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(Popup()->MouseInItem(), c.Hot);
        Key(VK_RETURN);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Menu->ItemIndex(), c.Hot);
        Menu->SetItemIndex(-1);
    }
}

TEST_F(TGalleryMenuTest, EnterWithoutAHotItemChoosesTheSelectedOneAndEscapeChoosesNothing) {
    Build("nnnn");
    int itemClicks = 0, menuItemClicks = 0, changes = 0, closes = 0;
    Menu->Items()->Items(2)->OnClick = [&](TObject*) { ++itemClicks; };
    Menu->OnItemClick = [&](TObject*) { ++menuItemClicks; };
    Menu->OnChange = [&](TObject*) { ++changes; };
    Menu->OnMenuClose = [&](TObject*) { ++closes; };
    Menu->SetItemIndex(2);
    changes = 0;
    ASSERT_TRUE(Open());
    Key(VK_RETURN);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(menuItemClicks, 1);
    EXPECT_EQ(changes, 0) << "the same item as at opening";
    EXPECT_EQ(closes, 1);

    ASSERT_TRUE(Open());
    Key(VK_RIGHT);
    Key(VK_ESCAPE);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->ItemIndex(), 2);
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(menuItemClicks, 1);
    EXPECT_EQ(closes, 2);
}

// ---------------------------------------------------------------- mouse

TEST_F(TGalleryMenuTest, ChoosingWithTheMouseFiresTheEventsOfAChangeAndOfTheSameItem) {
    Build("nnnn");
    int itemClicks = 0, menuItemClicks = 0, changes = 0;
    Menu->Items()->Items(1)->OnClick = [&](TObject*) { ++itemClicks; };
    Menu->OnItemClick = [&](TObject*) { ++menuItemClicks; };
    Menu->OnChange = [&](TObject*) { ++changes; };
    ASSERT_TRUE(Open());
    SendMouse(Popup(), WM_MOUSEMOVE, Centre(1).X, Centre(1).Y);
    EXPECT_EQ(Popup()->MouseInItem(), 1);
    Click(Centre(1));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->ItemIndex(), 1);
    EXPECT_EQ(changes, 2) << "from the setter and at closing";
    EXPECT_EQ(menuItemClicks, 1);
    EXPECT_EQ(itemClicks, 1);

    ASSERT_TRUE(Open());
    Click(Centre(1));
    EXPECT_EQ(changes, 2) << "the selected item again: no change";
    EXPECT_EQ(menuItemClicks, 2);
    EXPECT_EQ(itemClicks, 2);
}

TEST_F(TGalleryMenuTest, HeadersAndDisabledItemsIgnoreTheMouseAndAClickOutsideCloses) {
    Build("hnd");
    int menuItemClicks = 0, closes = 0;
    Menu->OnItemClick = [&](TObject*) { ++menuItemClicks; };
    Menu->OnMenuClose = [&](TObject*) { ++closes; };
    ASSERT_TRUE(Open());
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        SendMouse(Popup(), WM_MOUSEMOVE, Centre(i).X, Centre(i).Y);
        EXPECT_EQ(Popup()->MouseInItem(), -1);
        Click(Centre(i));
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(GetCapture(), Popup()->Handle()) << "it keeps the mouse for the next click";
    }
    EXPECT_EQ(Menu->ItemIndex(), -1);
    // With the capture the press outside comes to the popup, in its client coordinates.
    Click({-30, 200});
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(menuItemClicks, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_NE(GetCapture(), Menu->PopupWindow() ? Menu->PopupWindow()->Handle() : HWND(1));
}

TEST_F(TGalleryMenuTest, AnItemsHintShowsWhileTheMouseIsOverIt) {
    Build("nnh");
    Menu->Items()->Items(0)->SetHint(L"The first");
    auto* hint = new TzkHint(Host->Form());
    Menu->SetHintComponent(hint);
    ASSERT_TRUE(Open());
    SendMouse(Popup(), WM_MOUSEMOVE, Centre(0).X, Centre(0).Y);
    EXPECT_TRUE(hint->Pending() || hint->IsVisible());
    // An item without a hint, a header, a press: no hint.
    for (int i : {1, 2, 0}) {
        SCOPED_TRACE(i);
        SendMouse(Popup(), WM_MOUSEMOVE, Centre(i).X, Centre(i).Y);
        if (i == 0)
            SendMouse(Popup(), WM_LBUTTONDOWN, Centre(0).X, Centre(0).Y, MK_LBUTTON);
        EXPECT_FALSE(hint->Pending() || hint->IsVisible());
    }
    SendMouse(Popup(), WM_LBUTTONUP, -20, -20);
    Menu->SetShowHints(false);
    SendMouse(Popup(), WM_MOUSEMOVE, Centre(1).X, Centre(1).Y);
    SendMouse(Popup(), WM_MOUSEMOVE, Centre(0).X, Centre(0).Y);
    EXPECT_FALSE(hint->Pending() || hint->IsVisible());
}

TEST_F(TGalleryMenuTest, TheButtonOpensItAndIsItselfAgainWhenItCloses) {
    Build("nnn");
    Button->SetGalleryMenu(Menu);
    SendMouse(Button, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    SendMouse(Button, WM_LBUTTONUP, 10, 10);
    PumpMessages();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Menu->OwnerControl(), Button);
    TPoint below = Button->ClientToScreen({0, Button->Height()});
    EXPECT_EQ(WindowRect(Popup()->Handle()).TopLeft(), below);
    EXPECT_EQ(GetWindow(Popup()->Handle(), GW_OWNER), Host->Form()->Handle());
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->ItemIndex(), 0);
    EXPECT_FALSE(Button->MenuTracking());
    EXPECT_FALSE(Button->MenuDroppedDown());
}

TEST_F(TGalleryMenuTest, TheKeyThatChoosesAnItemIsNotAlsoTheSplitButtonsClick) {
    Build("nnn");
    Button->SetGalleryMenu(Menu);
    Button->SetSplitButton(true);
    int clicks = 0;
    Button->OnClick = [&](TObject*) { ++clicks; };
    for (WORD key : {VK_SPACE, VK_RETURN}) {
        SCOPED_TRACE(key);
        Key(VK_DOWN); // opens the split part's menu
        ASSERT_TRUE(IsOpen());
        Key(VK_RIGHT);
        Key(key); // down and up
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Menu->ItemIndex(), 0);
        EXPECT_EQ(clicks, 0);
        Menu->SetItemIndex(-1);
    }
    // The next press of the key is the button's again.
    Key(VK_SPACE);
    EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------- selection kept valid

TEST_F(TGalleryMenuTest, ItemIndexRefusesWhatNamesNoItemAndFollowsItsItem) {
    Build("nnhnn");
    for (int bad : {-5, -2, 2, 5, 99}) {
        SCOPED_TRACE(bad);
        Menu->SetItemIndex(bad);
        EXPECT_EQ(Menu->ItemIndex(), -1);
    }
    Menu->SetItemIndex(3);
    int changes = 0, itemClicks = 0;
    Menu->OnChange = [&](TObject*) { ++changes; };
    Menu->OnItemClick = [&](TObject*) { ++itemClicks; };
    // An item before it goes: the same item stays selected at its new index.
    Menu->Items()->Delete(0);
    EXPECT_EQ(Menu->ItemIndex(), 2);
    EXPECT_EQ(Menu->SelectedItem()->Caption(), L"Item 3");
    EXPECT_EQ(changes, 0);
    // The selected item goes: nothing is selected.
    Menu->Items()->Delete(2);
    EXPECT_EQ(Menu->ItemIndex(), -1);
    EXPECT_EQ(Menu->SelectedItem(), nullptr);
    EXPECT_EQ(changes, 1);
    // An item that becomes a header is no longer selected.
    Menu->SetItemIndex(2);
    Menu->Items()->Items(2)->SetHeader(true);
    EXPECT_EQ(Menu->ItemIndex(), -1);
    // Closing with Enter and nothing selected fires no item event.
    ASSERT_TRUE(Open());
    Key(VK_RETURN);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(itemClicks, 0);
    Menu->SetItemIndex(0);
    Menu->Items()->Clear();
    EXPECT_EQ(Menu->ItemIndex(), -1);
}

TEST_F(TGalleryMenuTest, ItemsThatChangeWhileItIsOpenAreLaidOutAgain) {
    Build("nnnn");
    ASSERT_TRUE(Open());
    EXPECT_EQ(WindowRect(Popup()->Handle()).Height(), 2 + 42 + 1 + 42 + 2);
    Key(VK_LEFT); // the last item
    ASSERT_EQ(Popup()->MouseInItem(), 3);
    Menu->Items()->Delete(3);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Popup()->MouseInItem(), -1);
    EXPECT_EQ(WindowRect(Popup()->Handle()).Height(), 2 + 42 + 2);
    // A hot item that becomes disabled is hot no more.
    Key(VK_RIGHT);
    ASSERT_EQ(Popup()->MouseInItem(), 0);
    Menu->Items()->Items(0)->SetEnabled(false);
    EXPECT_EQ(Popup()->MouseInItem(), -1);
    Key(VK_RETURN);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->ItemIndex(), -1);
}

TEST_F(TGalleryMenuTest, WithoutItemsOrImagesItDoesNotOpenButTellsItTried) {
    int popups = 0;
    Menu->OnMenuPopup = [&](TObject*) { ++popups; };
    Build("");
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(popups, 1);
    Build("nn");
    Menu->SetImages(nullptr);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(popups, 2);
    // An image list that goes while the menu is open closes it.
    Menu->SetImages(Images);
    ASSERT_TRUE(Open());
    delete Images;
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->Images(), nullptr);
    PumpMessages();
}

// ---------------------------------------------------------------- lifetime

TEST_F(TGalleryMenuTest, FreeingTheOwnerControlWhileOpenClosesIt) {
    Build("nnn");
    Button->SetGalleryMenu(Menu);
    SendMouse(Button, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    PumpMessages();
    ASSERT_TRUE(IsOpen());
    int closes = 0;
    Menu->OnMenuClose = [&](TObject*) { ++closes; };
    delete Button;
    Button = nullptr;
    EXPECT_EQ(Menu->PopupWindow(), nullptr);
    EXPECT_EQ(Menu->OwnerControl(), nullptr);
    EXPECT_EQ(closes, 1);
    PumpMessages();
    EXPECT_EQ(GetCapture(), nullptr);
    // The menu still opens for code.
    Menu->Popup(100, 100);
    PumpMessages();
    EXPECT_TRUE(IsOpen());
}

TEST_F(TGalleryMenuTest, HandlersMayOpenTheMenuAgainOrFreeIt) {
    Build("nnn");
    // Reopened from the item event: the closed popup goes later, the new one works.
    bool reopen = true;
    Menu->OnItemClick = [&](TObject*) {
        if (std::exchange(reopen, false))
            Menu->Popup(200, 200);
    };
    ASSERT_TRUE(Open());
    TzkGalleryMenuPopupWindow* first = Popup();
    Click(Centre(0));
    ASSERT_TRUE(IsOpen());
    EXPECT_NE(Popup(), first);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_RETURN);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->ItemIndex(), 1);

    // Freed by each handler in turn, by the mouse and by the keys.
    struct TCase {
        const char* What;
        bool Mouse;
        int Handler; // 0 OnChange (the popup is still open), 1 the item's OnClick, 2 OnMenuClose
    } cases[] = {{"OnChange, mouse", true, 0}, {"OnClick, mouse", true, 1}, {"OnMenuClose, keys", false, 2},
                 {"OnChange, keys", false, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Menu = new TzkGalleryMenu(Host->Form());
        Menu->SetImages(Images);
        Build("nnn");
        HWND wnd = nullptr;
        bool windowLivedOn = false;
        auto free = [&](TObject*) {
            delete Menu;
            Menu = nullptr;
            // Never destroyed inside the handler of its own message.
            windowLivedOn = IsWindow(wnd) != FALSE;
        };
        if (c.Handler == 0)
            Menu->OnChange = free;
        else if (c.Handler == 1)
            Menu->Items()->Items(2)->OnClick = free;
        else
            Menu->OnMenuClose = free;
        ASSERT_TRUE(Open());
        wnd = Popup()->Handle();
        if (c.Mouse) {
            TPoint p = Centre(2);
            TzkGalleryMenuPopupWindow* popup = Popup();
            SendMouse(popup, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
            SendMouse(popup, WM_LBUTTONUP, p.X, p.Y);
        } else {
            PostMessageW(Button->Handle(), WM_KEYDOWN, VK_LEFT, 1);
            PostMessageW(Button->Handle(), WM_KEYDOWN, VK_RETURN, 1);
            PostMessageW(Button->Handle(), WM_KEYUP, VK_RETURN, 0xC0000001);
        }
        PumpMessages();
        EXPECT_EQ(Menu, nullptr);
        EXPECT_TRUE(windowLivedOn);
        EXPECT_FALSE(IsWindow(wnd)) << "the popup went with the next message";
        EXPECT_EQ(TMessageFilter::Current(), nullptr);
    }
}

TEST_F(TGalleryMenuTest, OpeningAndClosingLeaksNoWindowsOrGdiObjects) {
    Build("hnnbnd");
    auto cycle = [this](int I) {
        ASSERT_TRUE(Open());
        SendMouse(Popup(), WM_MOUSEMOVE, Centre(1 + I % 2).X, Centre(1 + I % 2).Y);
        Key(I % 3 == 0 ? VK_RETURN : VK_ESCAPE);
        ASSERT_FALSE(IsOpen());
        PumpMessages();
    };
    for (int i = 0; i < 5; ++i)
        cycle(i); // fonts, theme data and the window class come with the first ones
    const int gdi = GdiObjectCount();
    for (int i = 0; i < 60; ++i)
        cycle(i);
    EXPECT_LE(GdiObjectCount(), gdi + 2);
    int popups = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountPopupWindows, reinterpret_cast<LPARAM>(&popups));
    EXPECT_EQ(popups, 0);
}

TEST_F(TGalleryMenuTest, AnActivationChangeClosesIt) {
    Build("nnn");
    struct TCase {
        const char* What;
        UINT Msg;
        WPARAM WParam;
    } cases[] = {{"another application", WM_ACTIVATEAPP, FALSE},
                 {"another window", WM_ACTIVATE, WA_INACTIVE},
                 {"cancel mode", WM_CANCELMODE, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(Open());
        // Sent, as the system does, to the form.
        SendMessageW(Host->Form()->Handle(), c.Msg, c.WParam, 0);
        PumpMessages();
        EXPECT_FALSE(IsOpen());
    }
    // A posted one too (through the filter).
    ASSERT_TRUE(Open());
    PostMessageW(Button->Handle(), WM_RBUTTONDOWN, 0, 0);
    PumpMessages();
    EXPECT_FALSE(IsOpen());
}

} // namespace
