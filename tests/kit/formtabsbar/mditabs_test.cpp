// A tabs bar on an MDI frame: one tab per document, a maximized document's tab selected, a
// minimized one hidden, and the client's redraw switched off while another document comes up
// behind a maximized one.
#include <windows.h>
#include <commctrl.h>
#include <vector>
#include "kit/formtabsbar/formtabsbar.h"
#include "tests/support/testsupport.h"
#include "tests/support/mdisupport.h"

using namespace zktest;

namespace {

class MDITabs : public testing::Test {
  protected:
    void SetUp() override {
        Frame = Application->CreateForm<TForm>();
        Frame->SetFormStyle(fsMDIForm);
        Frame->SetPosition(poDesigned);
        Frame->SetBounds(20, 20, 700, 480);
        Bar = new TzkFormTabsBar(Frame);
        Bar->SetAlign(alTop);
        Bar->SetHeight(30);
        Bar->SetParent(Frame);
        Frame->SetVisualManager(Bar);
        Frame->Show();
        PumpMessages();
    }
    void TearDown() override {
        delete Frame;
        PumpMessages();
    }
    TForm* NewChild(const wchar_t* Caption) { return NewMDIChild(Frame, Caption); }
    TForm* Selected() const {
        const int i = Bar->GetActiveTabIndex();
        return i >= 0 ? Bar->Tabs()->GetItem(i)->Form() : nullptr;
    }
    TForm* Frame = nullptr;
    TzkFormTabsBar* Bar = nullptr;
};

// Counts WM_SETREDRAW 0 reaching a window.
int RedrawOffs = 0;
LRESULT CALLBACK CountRedraw(HWND W, UINT M, WPARAM P, LPARAM L, UINT_PTR, DWORD_PTR) {
    if (M == WM_SETREDRAW && !P)
        ++RedrawOffs;
    return DefSubclassProc(W, M, P, L);
}

TEST_F(MDITabs, DocumentsAreTabsThatFollowMaximizeMinimizeAndShow) {
    TForm* a = NewChild(L"A");
    TForm* b = NewChild(L"B");
    TForm* c = NewChild(L"C");
    ASSERT_EQ(Bar->Tabs()->Count(), 3);
    EXPECT_EQ(Selected(), c);
    // The bar sits above the client, which fills the rest.
    RECT client;
    GetWindowRect(Frame->ClientHandle(), &client);
    POINT o{client.left, client.top};
    ScreenToClient(Frame->Handle(), &o);
    EXPECT_EQ(o.y, Bar->Height());

    SendMessageW(a->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpMessages();
    EXPECT_TRUE(IsZoomed(a->Handle()));
    EXPECT_EQ(Selected(), a);

    // Another document shown behind the maximized one: the client does not draw meanwhile.
    SetWindowSubclass(Frame->ClientHandle(), CountRedraw, 1, 0);
    RedrawOffs = 0;
    Bar->ShowTabForm(Bar->Tabs()->GetTab(b));
    PumpMessages();
    EXPECT_GE(RedrawOffs, 1);
    EXPECT_EQ(Frame->ActiveMDIChild(), b);
    RemoveWindowSubclass(Frame->ClientHandle(), CountRedraw, 1);
    // Maximizing the active document selects its tab, whichever was selected.
    Bar->Tabs()->GetTab(b)->SetState(zkftdsNormal);
    Bar->Tabs()->GetTab(c)->SetState(zkftdsSelected);
    SendMessageW(b->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpMessages();
    EXPECT_EQ(Selected(), b);

    // Minimized: hidden, its tab kept.
    SendMessageW(c->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    SendMessageW(c->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(c->Handle()));
    EXPECT_EQ(Bar->Tabs()->Count(), 3);
}

} // namespace
