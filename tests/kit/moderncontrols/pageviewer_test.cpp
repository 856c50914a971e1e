// TzkPageViewer in a real window: pages added, removed and switched, names made unique, the list
// kept in step when a page is freed from outside, and the background of an empty viewer.
#include "kit/moderncontrols/pageviewer.h"
#include <string>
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

TEST_F(PageViewerFixture, InsertKeepsTheSelectedPageAndShowsTheNewOne) {
    AddPages(2);
    V->SetPageIndex(0);
    TzkPageViewerItem* item = V->Pages()->Insert(0);
    EXPECT_EQ(V->Pages()->Count(), 3);
    EXPECT_EQ(V->ActivePage(), item->Page());
    EXPECT_EQ(V->PageIndex(), 0);
    EXPECT_EQ(Visible(), L"0");
}

TEST_F(PageViewerFixture, EmptyViewerPaintsItsColourAndAPageCoversIt) {
    V->SetColor(clRed);
    auto bmp = PaintToBitmap(V);
    EXPECT_EQ(PixelAt(bmp.get(), 100, 75), clRed);
    AddPages(1);
    Page(0)->SetColor(clLime);
    PumpMessages();
    auto screen = CaptureClient(V);
    EXPECT_EQ(PixelAt(screen.get(), 100, 75), clLime);
}

TEST_F(PageViewerFixture, FreeingTheViewerTakesItsPages) {
    AddPages(2);
    delete V;
    V = nullptr;
    EXPECT_EQ(Host->FindComponent(L"zkPageViewerPage1"), nullptr);
}

} // namespace
