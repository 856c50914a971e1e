// A page control on a visible host form, with tabs that have pages (made as CreatePage makes them)
// and helpers that drive it with real messages.
#pragma once
#include <string>
#include "kit/gppagers/gppagecontrol.h"
#include "tests/support/testsupport.h"

namespace zktest {

class TPagerFixture : public testing::Test {
  protected:
    void SetUp() override {
        P = new TzkGPPageControl(Host.Form());
        P->SetBounds(10, 10, 400, 200);
        P->SetParent(Host.Form());
        Host.Show();
    }
    // N tabs captioned "A", "B", ..., each with its page; the last one made is selected.
    void AddTabs(int N, bool WithPages = true) {
        for (int i = 0; i < N; ++i) {
            if (WithPages)
                P->CreatePage();
            else
                P->Tabs()->Add();
            Tab(P->Tabs()->Count() - 1)->SetCaption(std::wstring(1, wchar_t(L'A' + P->Tabs()->Count() - 1)));
        }
        PumpMessages();
    }
    TzkGPPageControlTab* Tab(int I) const { return P->Tabs()->GetItem(I); }
    TzkGPPageControlPage* Page(int I) const { return Tab(I)->Page(); }
    TRect TabRect(int I) const { return P->Layout().TabRects.at(I); }
    TPoint Centre(const TRect& R) const { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
    // The captions of the tabs in list order.
    std::wstring Captions() const {
        std::wstring s;
        for (int i = 0; i < P->Tabs()->Count(); ++i)
            s += Tab(i)->Caption();
        return s;
    }
    // A left click at a client point.
    void Click(TPoint Pt) {
        MouseMoveTo(P, Pt.X, Pt.Y);
        SendMouse(P, WM_LBUTTONDOWN, Pt.X, Pt.Y, MK_LBUTTON);
        SendMouse(P, WM_LBUTTONUP, Pt.X, Pt.Y);
        PumpMessages();
    }

    THostForm Host{500, 300};
    TzkGPPageControl* P = nullptr;
};

} // namespace zktest
