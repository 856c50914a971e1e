// TzkPageViewer in a real window: pages added, removed and switched, names made unique, the list
// kept in step when a page is freed from outside, and the background of an empty viewer.
#include "kit/moderncontrols/pageviewer.h"
#include <string>
#include <vector>
#include "kit/controls/scrollinghooks.h"
#include "tests/support/fakestyle.h"
#include "vcl/stdctrls/edits.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

struct PageViewerFixture : testing::Test {
    THostForm Host{400, 300};
    TzkPageViewer* V = nullptr;
    std::wstring Log;
    void SetUp() override {
        V = new TzkPageViewer(Host.Form());
        V->SetBounds(10, 10, 200, 150);
        V->SetParent(Host.Form());
        Host.Show();
        PumpMessages();
    }
    void AddPages(int N) {
        for (int i = 0; i < N; ++i)
            V->Pages()->Add();
    }
    TzkPageViewerPage* Page(int I) const { return V->Pages()->GetItem(I)->Page(); }
    void Listen() {
        V->OnChangingPage = [this](TObject*) { Log += L"changing" + std::to_wstring(V->PageIndex()) + L" "; };
        V->OnChangePage = [this](TObject*) { Log += L"change" + std::to_wstring(V->PageIndex()) + L" "; };
    }
    // The visible pages, as their indexes.
    std::wstring Visible() const {
        std::wstring s;
        for (int i = 0; i < V->Pages()->Count(); ++i)
            if (Page(i) && Page(i)->Visible())
                s += std::to_wstring(i);
        return s;
    }
};

TEST_F(PageViewerFixture, AddedPagesAreNamedFilledAndShownOneAtATime) {
    auto* taken = new TComponent(Host.Form());
    taken->SetName(L"zkPageViewerPage2");
    AddPages(3);
    ASSERT_EQ(V->Pages()->Count(), 3);
    EXPECT_EQ(Page(0)->Name(), L"zkPageViewerPage1");
    EXPECT_EQ(Page(1)->Name(), L"zkPageViewerPage3");
    EXPECT_EQ(Page(2)->Name(), L"zkPageViewerPage4");
    EXPECT_EQ(Page(0)->Owner(), Host.Form());
    EXPECT_EQ(V->PageIndex(), 2);
    EXPECT_EQ(V->ActivePage(), Page(2));
    EXPECT_EQ(Visible(), L"2");
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(0, 0, 200, 150));
    V->SetBounds(10, 10, 250, 120);
    EXPECT_EQ(Page(2)->BoundsRect(), TRect(0, 0, 250, 120));

    V->SetActivePage(Page(0));
    EXPECT_EQ(V->PageIndex(), 0);
    EXPECT_EQ(Visible(), L"0");
    V->SetActivePage(nullptr);
    EXPECT_EQ(V->PageIndex(), 0);
}

TEST_F(PageViewerFixture, SwitchingFiresEventsOrIsRefused) {
    AddPages(3);
    Listen();
    V->SetPageIndex(5);
    V->SetPageIndex(-1);
    EXPECT_EQ(V->PageIndex(), 2);
    EXPECT_EQ(Log, L"");

    V->SetPageIndex(1);
    EXPECT_EQ(Log, L"changing1 change1 ");
    EXPECT_EQ(Visible(), L"1");

    Log.clear();
    int asked = -1;
    V->OnCanChangePage = [&](TObject*, int Index, bool& CanChange) {
        asked = Index;
        CanChange = false;
    };
    V->SetPageIndex(0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(V->PageIndex(), 1);
    EXPECT_EQ(Visible(), L"1");
    EXPECT_EQ(Log, L"");
}

TEST_F(PageViewerFixture, FreedPagesLeaveTheListAndTheSelectionMovesOn) {
    AddPages(3);
    TzkPageViewerPage* last = Page(2);
    V->SetPageIndex(1);
    delete Page(1);
    ASSERT_EQ(V->Pages()->Count(), 2);
    EXPECT_EQ(V->PageIndex(), 1);
    EXPECT_EQ(V->ActivePage(), last);
    EXPECT_EQ(Visible(), L"1");

    TzkPageViewerPage* first = Page(0);
    delete last;
    ASSERT_EQ(V->Pages()->Count(), 1);
    EXPECT_EQ(V->ActivePage(), first);
    EXPECT_TRUE(first->Visible());

    // A page before the selected one: the selection keeps its page.
    AddPages(1);
    TzkPageViewerPage* selected = Page(1);
    delete Page(0);
    EXPECT_EQ(V->PageIndex(), 0);
    EXPECT_EQ(V->ActivePage(), selected);

    V->Pages()->Delete(0);
    EXPECT_EQ(V->Pages()->Count(), 0);
    EXPECT_EQ(V->ActivePage(), nullptr);
    EXPECT_EQ(Host->FindComponent(L"zkPageViewerPage2"), nullptr);
}

// Every way a page comes or goes ends with exactly one page showing, the selected one, and every
// page in the list: a page made by CreatePage itself, and the selected page freed while
// OnCanChangePage refuses every change.
TEST_F(PageViewerFixture, EveryPageIsListedAndOneAlwaysShows) {
    AddPages(2);
    Listen();
    TzkPageViewerPage* made = V->CreatePage();
    ASSERT_EQ(V->Pages()->Count(), 3);
    EXPECT_EQ(Page(2), made);
    EXPECT_EQ(V->IndexOfPage(made), 2);
    EXPECT_EQ(V->PageIndex(), 2);
    EXPECT_EQ(V->ActivePage(), made);
    EXPECT_EQ(Visible(), L"2");
    EXPECT_EQ(Log, L"changing2 change2 ");

    V->SetPageIndex(1);
    V->OnCanChangePage = [](TObject*, int, bool& CanChange) { CanChange = false; };
    TzkPageViewerPage* next = Page(2);
    delete Page(1);
    ASSERT_EQ(V->Pages()->Count(), 2);
    EXPECT_EQ(V->PageIndex(), 1);
    EXPECT_EQ(V->ActivePage(), next);
    EXPECT_EQ(Visible(), L"1");
    // The refusal still holds for changes asked for.
    V->SetPageIndex(0);
    EXPECT_EQ(V->PageIndex(), 1);
}

// Moving items reorders the pages: the selected index follows the visible page, and selecting an
// index afterwards shows the page now at that index.
TEST_F(PageViewerFixture, MovingItemsKeepsTheSelectionOnItsPage) {
    AddPages(3);
    TzkPageViewerPage* a = Page(0);
    TzkPageViewerPage* b = Page(1);
    TzkPageViewerPage* c = Page(2);
    V->SetPageIndex(1);
    Listen();
    struct Move {
        TzkPageViewerPage* Page;
        int To;
        std::vector<TzkPageViewerPage*> Order;
        int Selected;
    };
    const Move moves[] = {
        {b, 0, {b, a, c}, 0}, // the selected page moves
        {c, 0, {c, b, a}, 1}, // another page moves over it
        {c, 2, {b, a, c}, 0}, // and back past it
        {a, 2, {b, c, a}, 0}, // a page behind it moves further back
    };
    for (const Move& m : moves) {
        V->Pages()->GetItem(V->IndexOfPage(m.Page))->SetIndex(m.To);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Page(i), m.Order[i]) << "moving to " << m.To << ", item " << i;
        EXPECT_EQ(V->PageIndex(), m.Selected);
        EXPECT_EQ(V->ActivePage(), b);
        EXPECT_EQ(Visible(), std::to_wstring(m.Selected));
    }
    EXPECT_EQ(Log, L""); // the visible page never changed

    for (int i : {2, 1, 0}) {
        V->SetPageIndex(i);
        EXPECT_EQ(V->ActivePage(), Page(i));
        EXPECT_EQ(Visible(), std::to_wstring(i));
    }
    // Freeing a page after the move still selects the one that followed it.
    delete Page(0);
    EXPECT_EQ(V->ActivePage(), c);
    EXPECT_EQ(V->PageIndex(), 0);
}

// Showing or focusing a control on a hidden page brings that page up; a refused change keeps it
// hidden and the focus where it was.
TEST_F(PageViewerFixture, ShowingOrFocusingAControlOnAHiddenPageShowsItsPage) {
    AddPages(3);
    auto* edit = new TEdit(Host.Form());
    edit->SetParent(Page(0));
    auto* block = new TColorBlock(Host.Form(), clRed);
    block->SetParent(Page(1));
    block->Hide();
    PumpMessages();
    ASSERT_EQ(V->PageIndex(), 2);

    block->Show();
    EXPECT_EQ(V->PageIndex(), 1);
    EXPECT_EQ(Visible(), L"1");
    EXPECT_TRUE(block->Visible());

    bool allow = false;
    V->OnCanChangePage = [&](TObject*, int, bool& CanChange) { CanChange = allow; };
    edit->SetFocus();
    EXPECT_EQ(V->PageIndex(), 1);
    EXPECT_NE(GetFocus(), edit->Handle());

    allow = true;
    edit->SetFocus();
    EXPECT_EQ(V->PageIndex(), 0);
    EXPECT_EQ(Visible(), L"0");
    EXPECT_EQ(GetFocus(), edit->Handle());
}

TEST_F(PageViewerFixture, InsertKeepsTheSelectedPageAndShowsTheNewOne) {
    AddPages(2);
    V->SetPageIndex(0);
    TzkPageViewerItem* item = V->Pages()->Insert(0);
    EXPECT_EQ(V->Pages()->Count(), 3);
    EXPECT_EQ(V->ActivePage(), item->Page());
    EXPECT_EQ(V->PageIndex(), 0);
    EXPECT_EQ(Visible(), L"0");
}

// The viewer's Color shows only while it has no pages. A page is a styled scroll box with the box's
// default background, the style's form background, so it matches the form or panel it sits on in
// every style; its own Color shows once it is asked for the panel background.
TEST_F(PageViewerFixture, EmptyViewerPaintsItsColourAndAPageCoversItWithTheFormBackground) {
    V->SetColor(clRed);
    auto bmp = PaintToBitmap(V);
    EXPECT_EQ(PixelAt(bmp.get(), 100, 75), clRed);

    AddPages(1);
    Page(0)->SetColor(clLime);
    EXPECT_EQ(Page(0)->BackgroundStyle(), zksbsFormBackground);
    PumpMessages();
    EXPECT_EQ(PixelAt(CaptureClient(V).get(), 100, 75), ColorToRGB(clBtnFace));
    {
        TFakeStyleGuard style(L"Page style");
        style->ElementFill = clNavy; // the window root element
        style->SystemColors[clLime] = clTeal;
        Page(0)->FullRedraw();
        PumpMessages();
        EXPECT_EQ(PixelAt(CaptureClient(V).get(), 100, 75), clNavy);
        EXPECT_NE(dynamic_cast<TzkScrollBoxStyleHook*>(TStyleEngine::HookOf(Page(0))), nullptr);

        Page(0)->SetBackgroundStyle(zksbsPanel);
        PumpMessages();
        EXPECT_EQ(PixelAt(CaptureClient(V).get(), 100, 75), clTeal);
    }
    PumpMessages();
    EXPECT_EQ(PixelAt(CaptureClient(V).get(), 100, 75), clLime);
}

TEST_F(PageViewerFixture, FreeingTheViewerTakesItsPages) {
    AddPages(2);
    delete V;
    V = nullptr;
    EXPECT_EQ(Host->FindComponent(L"zkPageViewerPage1"), nullptr);
}

} // namespace
