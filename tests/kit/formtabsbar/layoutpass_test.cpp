// The layout pass: run by the change, never by the paint. No window comes or goes while the bar
// paints, hit tests are right before any paint, a style or DPI change costs one pass, and hover is
// kept apart from the selection.
#include <windows.h>
#include <commctrl.h>
#include <functional>
#include "tests/kit/formtabsbar/tabsfixture.h"
#include "tests/support/fakestyle.h"
#include "vcl/graphics/windowguards.h"

namespace zktest {
namespace {

// Watches the bar's WM_PAINT (through a subclass) and the thread's window creations and
// destructions (through a CBT hook): a window made or destroyed inside a paint is counted, and so
// is a paint that finds a layout made for another size.
class TPaintWatch {
  public:
    explicit TPaintWatch(TzkFormTabsBar* Bar) : FBar(Bar), FHook(WH_CBT, &Cbt, GetCurrentThreadId()) {
        InPaint = false;
        Paints = WindowsInPaint = StaleLayoutPaints = 0;
        SetWindowSubclass(FBar->Handle(), &Paint, 1, reinterpret_cast<DWORD_PTR>(FBar));
    }
    ~TPaintWatch() { RemoveWindowSubclass(FBar->Handle(), &Paint, 1); }
    TPaintWatch(const TPaintWatch&) = delete;
    TPaintWatch& operator=(const TPaintWatch&) = delete;

    static inline bool InPaint = false;
    static inline int Paints = 0;
    static inline int WindowsInPaint = 0;
    static inline int StaleLayoutPaints = 0;

  private:
    static LRESULT CALLBACK Cbt(int Code, WPARAM W, LPARAM L) {
        if (InPaint && (Code == HCBT_CREATEWND || Code == HCBT_DESTROYWND))
            ++WindowsInPaint;
        return CallNextHookEx(nullptr, Code, W, L);
    }
    static LRESULT CALLBACK Paint(HWND W, UINT M, WPARAM P, LPARAM L, UINT_PTR, DWORD_PTR Data) {
        if (M != WM_PAINT)
            return DefSubclassProc(W, M, P, L);
        ++Paints;
        auto bar = reinterpret_cast<TzkFormTabsBar*>(Data);
        if (!(bar->Layout().Area == bar->GetTabsRect()))
            ++StaleLayoutPaints;
        InPaint = true;
        const LRESULT result = DefSubclassProc(W, M, P, L);
        InPaint = false;
        return result;
    }
    TzkFormTabsBar* FBar;
    TWindowsHookGuard FHook;
};

// The fixture at 96 or 144 dpi: the main form scaled as a DPI change scales it.
class TLayoutPass : public TTabsFixture, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        TTabsFixture::SetUp();
        ChangeDpi(GetParam());
    }
    void ChangeDpi(int Dpi) {
        RECT r{};
        GetWindowRect(Main->Handle(), &r);
        const int from = Main->CurrentPPI();
        RECT suggested{r.left, r.top, r.left + MulDiv(r.right - r.left, Dpi, from),
                       r.top + MulDiv(r.bottom - r.top, Dpi, from)};
        SendMessageW(Main->Handle(), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        PumpMessages();
    }
    // A length in pixels at the bar's DPI (the values used scale exactly).
    int S(int Value) const { return Value * Bar->CurrentPPI() / 96; }
    int CentreY() const { return Bar->Height() / 2; }
    // The message a mouse at a client point of the bar gets as its hit test.
    LRESULT HitTest(int X, int Y) const {
        const TPoint p = Bar->ClientToScreen({X, Y});
        return SendMessageW(Bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(p.X, p.Y));
    }
};

TEST_P(TLayoutPass, NoWindowComesOrGoesWhileTheBarPaints) {
    ASSERT_EQ(Bar->CurrentPPI(), GetParam());
    // Keeping its paint buffer, the bar repaints a new size at once, from within its WM_SIZE.
    Bar->SetStorePaintBuffer(true);
    // Short captions: every tab is 80 logical pixels wide.
    const int fit = (Bar->Width() - S(2)) / S(80);
    const std::wstring longCaption(80, L'W');
    std::vector<TForm*> forms;
    struct TStep {
        const char* Name;
        std::function<void()> Change;
        bool ScrollShown; // the scroll control afterwards
    };
    const int width = Main->Width();
    const TStep steps[] = {
        {"tabs that fit added",
         [&] {
             for (int i = 0; i < fit; ++i)
                 forms.push_back(NewDocument(std::to_wstring(i), true));
         },
         false},
        {"a caption grows", [&] { forms[0]->SetCaption(longCaption); }, true},
        {"the caption shrinks", [&] { forms[0]->SetCaption(L"0"); }, false},
        {"the bar narrows", [&] { Main->SetWidth(width - S(100)); }, true},
        {"the bar widens", [&] { Main->SetWidth(width); }, false},
        {"a tab too many added", [&] { forms.push_back(NewDocument(L"last", true)); }, true},
        {"that tab removed",
         [&] {
             delete forms.back();
             forms.pop_back();
         },
         false},
    };
    for (const TStep& step : steps) {
        TPaintWatch watch(Bar);
        step.Change();
        PumpMessages();
        EXPECT_EQ(Bar->UpDown() != nullptr, step.ScrollShown) << step.Name;
        EXPECT_GT(TPaintWatch::Paints, 0) << step.Name;
        EXPECT_EQ(TPaintWatch::WindowsInPaint, 0) << step.Name;
        EXPECT_EQ(TPaintWatch::StaleLayoutPaints, 0) << step.Name;
    }
}

TEST_P(TLayoutPass, HitTestsAreRightBeforeTheFirstPaint) {
    Bar->SetHitTestTransparent(true);
    TForm* forms[] = {NewDocument(L"One", false, false), NewDocument(L"Two", false, false),
                      NewDocument(L"Three", false, false)};
    PumpMessages();
    TPaintWatch watch(Bar);
    // Their windows made, the forms get their tabs; nothing is painted meanwhile.
    for (TForm* form : forms)
        form->HandleNeeded();
    ASSERT_EQ(TabForms(), (std::vector<TForm*>{forms[0], forms[1], forms[2]}));
    // Short captions: tabs 80 logical pixels wide from 2 on.
    for (int i = 0; i < 3; ++i) {
        const int x = S(2) + S(80) * i + S(40);
        EXPECT_EQ(Bar->TabIndexAtPos({x, CentreY()}), i) << i;
        EXPECT_NE(HitTest(x, CentreY()), HTTRANSPARENT) << i;
    }
    const int past = S(2) + S(240) + S(10);
    EXPECT_EQ(Bar->TabIndexAtPos({past, CentreY()}), -1);
    EXPECT_EQ(HitTest(past, CentreY()), HTTRANSPARENT);

    // A caption that grows moves the tabs after it at once: a tab is its caption's width and 6
    // logical pixels each side.
    const std::wstring caption = L"A caption long enough to widen its tab";
    forms[0]->SetCaption(caption);
    const int first = TextWidth(Bar, caption) + S(12);
    ASSERT_GT(first, S(80));
    EXPECT_EQ(Bar->TabIndexAtPos({S(2) + first - 2, CentreY()}), 0);
    EXPECT_EQ(Bar->TabIndexAtPos({S(2) + first + 2, CentreY()}), 1);
    EXPECT_EQ(Bar->TabIndexAtPos({S(2) + first + S(80) + 2, CentreY()}), 2);
    EXPECT_EQ(HitTest(S(2) + first + S(160) + 2, CentreY()), HTTRANSPARENT);
    EXPECT_EQ(TPaintWatch::Paints, 0);

    // A press there shows that tab's form.
    SendMouse(Bar, WM_LBUTTONDOWN, S(2) + first + 2, CentreY(), MK_LBUTTON);
    SendMouse(Bar, WM_LBUTTONUP, S(2) + first + 2, CentreY());
    PumpMessages();
    EXPECT_EQ(SelectedForm(), forms[1]);
}

TEST_P(TLayoutPass, AStyleOrDpiChangeLaysOutOnce) {
    Bar->SetTabWidth(S(100));
    for (const wchar_t* caption : {L"One", L"Two", L"Three"})
        NewDocument(caption, true);
    unsigned passes = Bar->LayoutPasses();
    {
        TFakeStyleGuard style(L"Tabs layout test");
        EXPECT_EQ(Bar->LayoutPasses() - passes, 1u) << "style on";
        passes = Bar->LayoutPasses();
    }
    EXPECT_EQ(Bar->LayoutPasses() - passes, 1u) << "style off";

    const int other = GetParam() == 96 ? 144 : 96;
    passes = Bar->LayoutPasses();
    ChangeDpi(other);
    ASSERT_EQ(Bar->CurrentPPI(), other);
    EXPECT_EQ(Bar->LayoutPasses() - passes, 1u) << "dpi " << other;
    // That one pass laid the tabs out at the new scale.
    EXPECT_EQ(Bar->Tabs()->GetItem(1)->BoundsRect().Left, S(2) + S(100));
    EXPECT_EQ(Bar->TabIndexAtPos({S(2) + S(250), CentreY()}), 2);
}

INSTANTIATE_TEST_SUITE_P(Dpi, TLayoutPass, testing::Values(96, 144));

class THoverAndSelection : public TTabsFixture {
  protected:
    void Move(int X, int Y) {
        const TPoint p = Bar->ClientToScreen({X, Y});
        SetCursorPos(p.X, p.Y);
        MouseMoveTo(Bar, X, Y);
    }
};

TEST_F(THoverAndSelection, TheHotTabFollowsTheMouseWhateverIsSelected) {
    TForm* a = NewDocument(L"One", true);
    NewDocument(L"Two", true);
    TForm* c = NewDocument(L"Three", true);
    TzkFormTabsBarTab* first = Bar->Tabs()->GetItem(0);
    // 80-pixel tabs from x = 2: the mouse on the first.
    Move(40, 15);
    EXPECT_EQ(first->State(), zkftdsHot);
    // Selected while the mouse is on it, then another tab selected: it is hot again.
    Bar->ActivateFormTab(a);
    EXPECT_EQ(first->State(), zkftdsSelected);
    EXPECT_EQ(Bar->TabHotIndex(), 0);
    Bar->ActivateFormTab(c);
    EXPECT_EQ(first->State(), zkftdsHot);
    // The mouse on to the second tab: the first is normal, the third stays selected.
    Move(120, 15);
    EXPECT_EQ(first->State(), zkftdsNormal);
    EXPECT_EQ(Bar->Tabs()->GetItem(1)->State(), zkftdsHot);
    EXPECT_EQ(SelectedForm(), c);
    // A tab set to hot by code is not selected, and hover stays with the mouse.
    Bar->Tabs()->GetItem(2)->SetState(zkftdsHot);
    EXPECT_EQ(Bar->GetActiveTabIndex(), -1);
    EXPECT_EQ(Bar->Tabs()->GetItem(2)->State(), zkftdsNormal);
    EXPECT_EQ(Bar->Tabs()->GetItem(1)->State(), zkftdsHot);
    // Gone from the bar: nothing is hot.
    SendMessageW(Bar->Handle(), CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Bar->TabHotIndex(), -1);
    EXPECT_EQ(Bar->Tabs()->GetItem(1)->State(), zkftdsNormal);
}

// The layout value from measured widths alone: six 120-pixel tabs fill a 638-pixel area with
// a 45-pixel scroll control.
TEST(TTabsLayoutValue, PlacesScrollsAndScrollsBack) {
    struct TCase {
        const char* Name;
        int Count, First;
        bool Scaling;
        int ExpectedFirst, LastDraw, LastContains;
        bool ScrollShown;
        int ScrollMax;
    };
    const TCase cases[] = {
        {"all fit", 5, 0, false, 0, 4, 4, false, 0},
        // Tab 5 starts at 602, inside; tab 3 ends at 482, the last one left of 595.
        {"one too many", 6, 0, false, 0, 5, 3, true, 2},
        // From tab 2 the last ends at 482: tab 1 back in would end at 602, beyond 595.
        {"scrolled to the end", 6, 2, false, 2, 5, 5, true, 2},
        // Four tabs from tab 3: all come back, and from the first they fit without scrolling.
        {"room at the end", 4, 3, false, 0, 3, 3, false, 0},
        {"room kept while scaling", 4, 3, true, 3, 3, 3, true, 3},
        {"first past the end", 3, 9, false, 0, 2, 2, false, 0},
        {"no tabs", 0, 0, false, 0, -1, -1, false, 0},
    };
    for (const TCase& c : cases) {
        TzkTabsLayoutInput in;
        in.Area = {2, 0, 640, 29};
        in.ScrollWidth = 45;
        in.Widths.assign(c.Count, 120);
        in.Scaling = c.Scaling;
        const TzkTabsLayout layout = LayoutTabs(in, c.First);
        EXPECT_EQ(layout.FirstDrawIndex, c.ExpectedFirst) << c.Name;
        EXPECT_EQ(layout.LastDrawIndex, c.LastDraw) << c.Name;
        EXPECT_EQ(layout.LastContainsIndex, c.LastContains) << c.Name;
        EXPECT_EQ(layout.ScrollShown, c.ScrollShown) << c.Name;
        EXPECT_EQ(layout.ScrollMax, c.ScrollMax) << c.Name;
        EXPECT_EQ(layout.ScrollRect, c.ScrollShown ? TRect(595, 0, 640, 29) : TRect()) << c.Name;
        for (int i = 0; i < c.Count; ++i) {
            const TRect expected = layout.Drawn(i) ? TRect(2 + 120 * (i - c.ExpectedFirst), 0,
                                                           122 + 120 * (i - c.ExpectedFirst), 29)
                                                   : TRect();
            EXPECT_EQ(layout.TabRect(i), expected) << c.Name << " tab " << i;
        }
    }

    // The first tab to draw so that a tab shows whole.
    TzkTabsLayoutInput in;
    in.Area = {2, 0, 640, 29};
    in.ScrollWidth = 45;
    in.Widths.assign(6, 120);
    const TzkTabsLayout start = LayoutTabs(in, 0), end = LayoutTabs(in, 2);
    EXPECT_EQ(FirstIndexShowing(in, start, 5), 2); // 2 + 4 × 120 = 482 fits left of 595; 602 does not
    EXPECT_EQ(FirstIndexShowing(in, start, 4), 1);
    EXPECT_EQ(FirstIndexShowing(in, start, 1), 0);
    EXPECT_EQ(FirstIndexShowing(in, end, 0), 0);
    EXPECT_EQ(FirstIndexShowing(in, end, 4), 2);
    in.Widths.assign(3, 120);
    EXPECT_EQ(FirstIndexShowing(in, LayoutTabs(in, 0), 2), 0); // nothing scrolls
}

} // namespace
} // namespace zktest
