// The class layer's hooks for plain native controls: under a custom style an edit, a memo, a list
// box and a scroll box take their client and text colours and their frame from the style.
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"
#include "vcl/stdctrls/lists.h"
#include "vcl/stdctrls/scrollbox.h"
#include "vcl/themes/stdhooks.h"

using namespace vcl;
using namespace zktest;

namespace {

// Each test runs under a style of its own. SetUp registers and selects it before the test body
// makes its controls, and TearDown removes it. Host is a member, so it is built before SetUp and
// destroyed after TearDown, and thus lives through both style changes.
struct TFakeStyleFixture : testing::Test {
    THostForm Host{400, 300, clWhite};
    // Does not own the style: SetUp hands the owning pointer to RegisterStyle, so this one must
    // not be used once the style is unregistered.
    TFakeStyle* Style = nullptr;

    void SetUp() override {
        auto style = std::make_unique<TFakeStyle>(L"Standard hooks");
        Style = style.get();
        // The colours set here all differ, so an answer taken from the wrong entry shows up as a
        // wrong colour.
        Style->StyleColors[scEdit] = clNavy;
        Style->StyleColors[scEditDisabled] = clGray;
        Style->StyleColors[scListBox] = clTeal;
        Style->FontColors[sfEditBoxTextNormal] = clYellow;
        Style->FontColors[sfEditBoxTextDisabled] = clSilver;
        Style->FontColors[sfListItemTextNormal] = clLime;
        Style->SystemColors[clBtnFace] = clMaroon;
        Style->ElementFill = clOlive;
        TStyleManager::RegisterStyle(std::move(style));
        TStyleManager::TrySetStyle(L"Standard hooks");
    }
    void TearDown() override {
        // The switch back comes first, so the style is no longer the active one when it is
        // unregistered.
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Standard hooks");
    }
    // The answer to a colour request: the brush's colour, the text colour and the back colour.
    struct TAnswer {
        COLORREF Brush, Text, Back;
    };
    // Performs a colour request the way a parent passes it on, with a device context as WPARAM.
    // The answer comes back in two ways: the brush as the result, the text and back colours set on
    // the context. GetObjectW then turns the brush into its colour.
    TAnswer Ask(TWinControl* Control, UINT Msg) {
        TMemoryDC dc;
        auto brush = reinterpret_cast<HBRUSH>(Control->Perform(Msg, reinterpret_cast<WPARAM>(dc.Get()), 0));
        LOGBRUSH lb{};
        GetObjectW(brush, sizeof(lb), &lb);
        return {lb.lbColor, GetTextColor(dc), GetBkColor(dc)};
    }
};

} // namespace

TEST_F(TFakeStyleFixture, EditAndMemoTakeTheEditColoursAndTheStyledFrame) {
    auto* edit = new TEdit(Host.Form());
    edit->SetBounds(10, 10, 150, 26);
    edit->SetParent(Host.Form());
    auto* memo = new TMemo(Host.Form());
    memo->SetBounds(10, 50, 150, 80);
    memo->SetParent(Host.Form());
    Host.Show();
    ASSERT_NE(dynamic_cast<TEditStyleHook*>(TStyleEngine::HookOf(edit)), nullptr);
    ASSERT_NE(dynamic_cast<TMemoStyleHook*>(TStyleEngine::HookOf(memo)), nullptr);
    for (TWinControl* c : {static_cast<TWinControl*>(edit), static_cast<TWinControl*>(memo)}) {
        TAnswer a = Ask(c, CN_CTLCOLOREDIT);
        EXPECT_EQ(a.Brush, static_cast<COLORREF>(clNavy));
        EXPECT_EQ(a.Text, static_cast<COLORREF>(clYellow));
        EXPECT_EQ(a.Back, static_cast<COLORREF>(clNavy));
    }
    // On the screen: the client in the edit colour, the frame from the style.
    HDC screen = GetDC(Host->Handle());
    // Both points are in the form's coordinates. (85, 30) lies in the middle of the edit's client
    // area, (10, 23) in its leftmost column, which belongs to the frame.
    EXPECT_EQ(GetPixel(screen, 10 + 75, 10 + 20), static_cast<COLORREF>(clNavy));
    EXPECT_EQ(GetPixel(screen, 10, 10 + 13), static_cast<COLORREF>(clOlive));
    ReleaseDC(Host->Handle(), screen);

    edit->SetEnabled(false);
    // A disabled edit asks for its colours with the static message instead of the edit one.
    TAnswer disabled = Ask(edit, CN_CTLCOLORSTATIC);
    EXPECT_EQ(disabled.Brush, static_cast<COLORREF>(clGray));
    EXPECT_EQ(disabled.Text, static_cast<COLORREF>(clSilver));

    // Without seClient and seFont the control's own colours, the client through the style.
    memo->SetColor(clBtnFace);
    // Red is a plain colour and must come back unchanged, while clBtnFace is a system colour that
    // the style maps to clMaroon.
    memo->Font()->SetColor(clRed);
    memo->SetStyleElements(TStyleElements{seBorder});
    // WPARAM 1 asks for the whole frame to be painted, here with seBorder as the only element left
    // to the style.
    memo->Perform(WM_NCPAINT, 1, 0);
    TAnswer own = Ask(memo, CN_CTLCOLOREDIT);
    EXPECT_EQ(own.Brush, static_cast<COLORREF>(clMaroon));
    EXPECT_EQ(own.Text, static_cast<COLORREF>(clRed));
}

TEST_F(TFakeStyleFixture, ListBoxTakesTheListColours) {
    auto* list = new TListBox(Host.Form());
    list->SetBounds(10, 10, 150, 100);
    list->SetParent(Host.Form());
    list->Items()->Add(L"One");
    Host.Show();
    TAnswer a = Ask(list, CN_CTLCOLORLISTBOX);
    EXPECT_EQ(a.Brush, static_cast<COLORREF>(clTeal));
    EXPECT_EQ(a.Text, static_cast<COLORREF>(clLime));
    HDC screen = GetDC(Host->Handle());
    // The point is 80 pixels down in the list, below its single item, so it shows the empty client
    // area.
    EXPECT_EQ(GetPixel(screen, 10 + 100, 10 + 80), static_cast<COLORREF>(clTeal));
    ReleaseDC(Host->Handle(), screen);
}

TEST_F(TFakeStyleFixture, ScrollBoxFillsItsClientInTheStylesColour) {
    auto* box = new TScrollBox(Host.Form());
    box->SetBounds(10, 10, 200, 150);
    box->SetColor(clBtnFace);
    box->SetParent(Host.Form());
    Host.Show();
    ASSERT_NE(dynamic_cast<TScrollBoxStyleHook*>(TStyleEngine::HookOf(box)), nullptr);
    // A point well inside the box. The maroon comes from the style's entry for clBtnFace, the
    // colour set on the box above.
    EXPECT_EQ(PixelAt(CaptureClient(box).get(), 100, 70), clMaroon);
}
