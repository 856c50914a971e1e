// A form's main menu in a real window: the native bar built from the items and rebuilt on their
// changes, command routing, short cuts, the border icons and the screen's menu font.
#include <string>
#include "tests/support/testsupport.h"
#include "vcl/menus/menus.h"

using namespace zktest;

namespace {

std::wstring NativeText(HMENU Menu, int Position) {
    wchar_t text[128] = {};
    GetMenuStringW(Menu, Position, text, 128, MF_BYPOSITION);
    return text;
}

UINT NativeType(HMENU Menu, int Position) {
    MENUITEMINFOW info{sizeof(info)};
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(Menu, Position, TRUE, &info);
    return info.fType;
}

class MainMenuForm : public testing::Test {
  protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetPosition(poDesigned);
        Form->SetBounds(60, 60, 420, 260);
        Menu = new TMainMenu(Form);
        File = Add(Menu->Items(), L"&File");
        Open = Add(File, L"&Open");
        Add(Menu->Items(), L"&Edit");
        Help = Add(Menu->Items(), L"&Help");
        Add(Help, L"&About");
        Form->SetMenu(Menu);
    }
    void TearDown() override {
        delete Form;
        PumpMessages();
    }
    static TMenuItem* Add(TMenuItem* Parent, const wchar_t* Caption) {
        auto* item = new TMenuItem(Parent->Owner() ? Parent->Owner() : nullptr);
        item->SetCaption(Caption);
        Parent->Add(item);
        return item;
    }
    HMENU Bar() { return GetMenu(Form->Handle()); }

    TForm* Form = nullptr;
    TMainMenu* Menu = nullptr;
    TMenuItem *File = nullptr, *Open = nullptr, *Help = nullptr;
};

TEST_F(MainMenuForm, NativeBarFollowsTheItems) {
    Form->Show();
    PumpMessages();
    HMENU bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(NativeText(bar, 0), L"&File");
    EXPECT_EQ(NativeText(bar, 2), L"&Help");
    EXPECT_EQ(GetSubMenu(bar, 0), File->Handle());
    EXPECT_EQ(NativeType(bar, 2) & MFT_RIGHTJUSTIFY, 0u);
    // The client area starts below the bar.
    RECT wr;
    GetWindowRect(Form->Handle(), &wr);
    POINT o{0, 0};
    ClientToScreen(Form->Handle(), &o);
    const int top = o.y - wr.top;
    EXPECT_GE(top, GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU));

    // Changes reach the window: a caption, a right-justified item, a hidden item, a new item.
    Help->SetRightJustify(true);
    Menu->Items()->Items(1)->SetCaption(L"&Change");
    EXPECT_EQ(NativeText(Bar(), 1), L"&Change");
    EXPECT_NE(NativeType(Bar(), 2) & MFT_RIGHTJUSTIFY, 0u);
    Menu->Items()->Items(1)->SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(Bar()), 2);
    Add(Menu->Items(), L"&Tools");
    EXPECT_EQ(GetMenuItemCount(Bar()), 3);
    EXPECT_EQ(NativeText(Bar(), 2), L"&Tools");

    // Without a menu the window has no bar and its client area moves up.
    Form->SetMenu(nullptr);
    EXPECT_EQ(Bar(), nullptr);
    o = {0, 0};
    ClientToScreen(Form->Handle(), &o);
    GetWindowRect(Form->Handle(), &wr);
    EXPECT_LT(o.y - wr.top, top);
    Form->SetMenu(Menu);
    EXPECT_NE(Bar(), nullptr);
    // The menu destroyed: the form forgets it.
    delete Menu;
    Menu = nullptr;
    EXPECT_EQ(Form->Menu(), nullptr);
    EXPECT_EQ(Bar(), nullptr);
}

TEST_F(MainMenuForm, CommandsRunTheirItems) {
    int opened = 0;
    Open->OnClick = [&](TObject*) { ++opened; };
    Form->Show();
    SendMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(Open->Command(), 0), 0);
    EXPECT_EQ(opened, 1);
    // An accelerator's command (high word 1) too; an id no item has does nothing.
    SendMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(Open->Command(), 1), 0);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(Form->DispatchMenuCommand(0xEFF0));
    // A short cut of the menu runs its item; a disabled item's does not.
    Open->SetShortCut(static_cast<TShortCut>('O' | scCtrl));
    EXPECT_TRUE(Form->IsShortCut(Open->ShortCut()));
    EXPECT_EQ(opened, 3);
    Open->SetEnabled(false);
    EXPECT_FALSE(Form->IsShortCut(Open->ShortCut()));
    EXPECT_EQ(opened, 3);
}

TEST(FormBorderIcons, WindowStyleFollowsTheIcons) {
    struct TCase {
        TBorderIcons Icons;
        TFormBorderStyle Border;
        DWORD Present, Absent, ExPresent;
    } cases[] = {
        {{biSystemMenu, biMinimize, biMaximize},
         bsSizeable,
         WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
         0,
         0},
        {{biSystemMenu}, bsSizeable, WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
        {{}, bsSizeable, 0, WS_SYSMENU, 0},
        {{biSystemMenu, biMinimize}, bsSizeable, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, 0},
        {{biSystemMenu, biHelp}, bsSizeable, WS_SYSMENU, WS_MINIMIZEBOX, WS_EX_CONTEXTHELP},
        {{biSystemMenu, biHelp}, bsDialog, WS_SYSMENU, 0, WS_EX_CONTEXTHELP},
    };
    for (const TCase& c : cases) {
        TForm form(nullptr);
        form.SetBorderStyle(c.Border);
        form.SetBorderIcons(c.Icons);
        const DWORD style = GetWindowLongW(form.Handle(), GWL_STYLE);
        const DWORD ex = GetWindowLongW(form.Handle(), GWL_EXSTYLE);
        EXPECT_EQ(style & c.Present, c.Present);
        EXPECT_EQ(style & c.Absent, 0u);
        EXPECT_EQ(ex & c.ExPresent, c.ExPresent);
        // A change after the window exists takes effect on the window.
        form.SetBorderIcons({});
        EXPECT_EQ(GetWindowLongW(form.Handle(), GWL_STYLE) & WS_SYSMENU, 0u);
    }
}

TEST(ScreenMenuFont, IsTheSystemMenuFont) {
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    EXPECT_EQ(Screen->MenuFont()->Name(), std::wstring(metrics.lfMenuFont.lfFaceName));
    EXPECT_EQ(Screen->MenuFont()->Height(), metrics.lfMenuFont.lfHeight);
}

} // namespace
