// The mouse on the bar: a press activates a tab's form, the close button closes it on release
// over it, a dragged tab changes places, and a truncated caption shows in a hint.
#include <functional>
#include <optional>
#include "kit/formtabsbar/tabhint.h"
#include "tests/kit/formtabsbar/tabsfixture.h"

namespace zktest {
namespace {

BOOL CALLBACK FindTabHint(HWND Wnd, LPARAM Data) {
    if (dynamic_cast<TzkTabHintWindow*>(FindControl(Wnd)) && IsWindowVisible(Wnd)) {
        *reinterpret_cast<HWND*>(Data) = Wnd;
        return FALSE;
    }
    return TRUE;
}

// Keeps WM_CAPTURECHANGED from a window while it lives, so that a cancel reaches the window alone,
// with no capture-loss notice that would end a drag on its own.
class TCaptureNoticeFilter {
  public:
    explicit TCaptureNoticeFilter(HWND Wnd)
        : FWnd(Wnd), FOld(reinterpret_cast<WNDPROC>(
                         SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)))) {
        Original = FOld;
    }
    ~TCaptureNoticeFilter() { SetWindowLongPtrW(FWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FOld)); }
    TCaptureNoticeFilter(const TCaptureNoticeFilter&) = delete;
    TCaptureNoticeFilter& operator=(const TCaptureNoticeFilter&) = delete;

  private:
    static LRESULT CALLBACK Proc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
        return Msg == WM_CAPTURECHANGED ? 0 : CallWindowProcW(Original, Wnd, Msg, W, L);
    }
    static inline WNDPROC Original = nullptr;
    HWND FWnd;
    WNDPROC FOld;
};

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
    // A move with the left button held (the real cursor stays: the system would report it up).
    void Drag(int X, int Y) { SendMouse(Bar, WM_MOUSEMOVE, X, Y, MK_LBUTTON); }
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

TEST_F(TTabMouse, ThePressOnTheIconOfAFormWithoutSystemMenuSwitchesTheTab) {
    Bar->TabOptions()->SetShowFormIcon(true);
    Bar->TabOptions()->SetShowFormSystemMenu(true);
    PumpMessages();
    ASSERT_FALSE(GetWindowLongW(A->Handle(), GWL_STYLE) & WS_SYSMENU); // borderless: none
    const TRect icon = Bar->GetIconRect(Bar->Tabs()->GetItem(0), Bar->Tabs()->GetItem(0)->BoundsRect());
    ASSERT_FALSE(icon.IsEmpty());
    const int x = (icon.Left + icon.Right) / 2, y = (icon.Top + icon.Bottom) / 2;
    Move(x, y);
    SendMouse(Bar, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    SendMouse(Bar, WM_LBUTTONUP, x, y);
    PumpMessages();
    EXPECT_EQ(SelectedForm(), A);
    EXPECT_TRUE(IsWindowVisible(A->Handle()));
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
    PumpMessages();
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    Drag(20, 15);
    Drag(5, 15);
    auto bmp = PaintToBitmap(Bar);
    EXPECT_EQ(PixelAt(bmp.get(), 2, 15), ColorToRGB(clBtnShadow)); // the selected tab's left edge
    SendMouse(Bar, WM_LBUTTONUP, 5, 15);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{A, B, C}));

    // Dragged right past the next tab's centre, it takes that place.
    Move(40, 15);
    PumpMessages();
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    for (int x = 50; x <= 130; x += 10)
        Drag(x, 15);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{B, A, C}));
    SendMouse(Bar, WM_LBUTTONUP, 130, 15);
    EXPECT_EQ(SelectedForm(), A);

    // Not draggable: the order stays.
    Bar->TabOptions()->SetDraggable(false);
    Move(40, 15);
    PumpMessages();
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    for (int x = 50; x <= 200; x += 10)
        Drag(x, 15);
    SendMouse(Bar, WM_LBUTTONUP, 200, 15);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{B, A, C}));
}

TEST_F(TTabMouse, ADragNeedsTheLeftButtonAndEndsWithTheCapture) {
    struct TCase {
        const char* Name;
        std::function<void(TzkFormTabsBar*)> Cut; // what happens after the press
        // The moves after the cut still carry the held button: only the cut itself can end the drag.
        bool Held;
        // The bar sees no capture-loss notice (the cancel alone must end the drag).
        bool NoCaptureNotice;
    } cases[] = {
        {"release lost", [](TzkFormTabsBar* Bar) { MouseMoveTo(Bar, 45, 15); }, false, false},
        {"cancel mode", [](TzkFormTabsBar* Bar) { SendMessageW(Bar->Handle(), WM_CANCELMODE, 0, 0); }, true,
         true},
        // Another window takes the capture, and no cancel comes.
        {"capture lost", [](TzkFormTabsBar* Bar) { SetCapture(Bar->Parent()->Handle()); }, true, false},
    };
    Move(40, 15);
    PumpMessages();
    for (const TCase& c : cases) {
        std::optional<TCaptureNoticeFilter> filter;
        SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
        if (c.NoCaptureNotice)
            filter.emplace(Bar->Handle());
        c.Cut(Bar);
        ReleaseCapture();
        // The button is up, or the drag was cut: moving over the bar drags nothing.
        for (int x = 50; x <= 200; x += 10) {
            if (c.Held)
                Drag(x, 15);
            else
                MouseMoveTo(Bar, x, 15);
        }
        EXPECT_EQ(TabForms(), (std::vector<TForm*>{A, B, C})) << c.Name;
        filter.reset();
        // A later press and drag with the button held still works... and is undone for the next case.
        SendMouse(Bar, WM_LBUTTONUP, 200, 15);
    }
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    for (int x = 50; x <= 130; x += 10)
        Drag(x, 15);
    SendMouse(Bar, WM_LBUTTONUP, 130, 15);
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

TEST_F(TTabMouse, TheProgramMayGiveATabAHintOfItsOwn) {
    Bar->OnGetTabHint = [this](TForm* Form, std::wstring& Hint) {
        if (Form == B)
            Hint = L"Two has a note";
    };
    Move(120, 15); // over B, whose caption fits
    PumpFor(800);
    ASSERT_TRUE(Bar->TabHintShowing());
    HWND hint = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindTabHint, reinterpret_cast<LPARAM>(&hint));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(dynamic_cast<TzkTabHintWindow*>(FindControl(hint))->Caption(), L"Two has a note");
    Move(40, 15); // over A: no hint of its own, caption not cut
    PumpFor(800);
    EXPECT_FALSE(Bar->TabHintShowing());
}

TEST_F(TTabMouse, TheTabHintShowsOncePerEntryAndGoesWhenTheMouseLeavesTheTab) {
    Application->SetHintPause(100);
    Application->SetHintHidePause(300);
    Bar->TabOptions()->SetShowHintForTruncatedCaption(true);
    Bar->SetShowTabsMenuButton(true);
    Bar->SetTabMaxWidth(100);
    A->SetCaption(L"A caption far too long for one hundred pixels of tab");
    Bar->CalcTabRects();
    const int button = (Bar->GetTabsMenuButtonRect().Left + Bar->GetTabsMenuButtonRect().Right) / 2;
    struct TCase {
        const char* Name;
        TPoint To; // where the mouse goes from the tab
    } cases[] = {{"empty bar", {400, 15}}, {"menu button", {button, 15}}};
    for (const TCase& c : cases) {
        Move(40, 15);
        PumpFor(200); // the application's pause, not a fixed one
        ASSERT_TRUE(Bar->TabHintShowing()) << c.Name;
        Move(c.To.X, c.To.Y);
        EXPECT_FALSE(Bar->TabHintShowing()) << c.Name;
        PumpFor(200);
        EXPECT_FALSE(Bar->TabHintShowing()) << c.Name;
    }
    // Within the tab: shown once, hidden after the hide pause, not again while the mouse stays.
    Move(40, 15);
    PumpFor(200);
    ASSERT_TRUE(Bar->TabHintShowing());
    PumpFor(350);
    EXPECT_FALSE(Bar->TabHintShowing());
    for (int x = 30; x < 60; x += 5) {
        Move(x, 15);
        PumpFor(40);
    }
    PumpFor(200);
    EXPECT_FALSE(Bar->TabHintShowing());
    // Nor after a click on it.
    SendMouse(Bar, WM_LBUTTONDOWN, 40, 15, MK_LBUTTON);
    SendMouse(Bar, WM_LBUTTONUP, 40, 15);
    Move(42, 15);
    PumpFor(200);
    EXPECT_FALSE(Bar->TabHintShowing());
}

TEST_F(TTabMouse, TheTabHintIsTheKitsHintWindowFramedInTheButtonShadow) {
    TThemesGuard classic(false);
    Application->SetHintPause(50);
    Bar->TabOptions()->SetShowHintForTruncatedCaption(true);
    Bar->SetTabMaxWidth(100);
    A->SetCaption(L"A caption far too long for one hundred pixels of tab");
    Bar->CalcTabRects();
    Move(40, 15);
    PumpFor(200);
    ASSERT_TRUE(Bar->TabHintShowing());
    HWND hint = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindTabHint, reinterpret_cast<LPARAM>(&hint));
    ASSERT_NE(hint, nullptr);
    // Its top-left corner is below the tab's bottom-left corner; the frame is one pixel of shadow.
    RECT r{};
    GetWindowRect(hint, &r);
    const TPoint corner = Bar->ClientToScreen(
        {Bar->Tabs()->GetItem(0)->BoundsRect().Left, Bar->Tabs()->GetItem(0)->BoundsRect().Bottom});
    EXPECT_EQ(r.left, corner.X);
    EXPECT_EQ(r.top, corner.Y);
    TWindowDC screen(nullptr);
    EXPECT_EQ(static_cast<TColor>(GetPixel(screen, r.left + 20, r.top)), ColorToRGB(clBtnShadow));
    EXPECT_EQ(static_cast<TColor>(GetPixel(screen, r.left + 20, r.top + 1)), ColorToRGB(clInfoBk));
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
