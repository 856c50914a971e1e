// The GDI+ page control's costs: laying out and painting 200 tabs (against 4 in the same run), what
// one tab hover paints (the tab row once, the page not at all), and what a tab switch paints (each
// window of the new page once).
#include <windows.h>
#include <string>
#include <vector>
#include "bench/benchmark.h"
#include "bench/paintcounter.h"
#include "kit/controls/label.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gppagers/gppagecontrol.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

TzkGPPageControl* MakePager(TForm* Host, int Tabs) {
    auto* p = new TzkGPPageControl(Host);
    p->SetBounds(0, 0, 1000, 300);
    p->SetShowCloseButtons(true);
    p->SetParent(Host);
    for (int i = 0; i < Tabs; ++i)
        p->Tabs()->Add()->SetCaption(L"Document " + std::to_wstring(i + 1));
    p->SetTabIndex(Tabs / 2);
    return p;
}

void LayoutAndPaint() {
    THostForm host(1000, 300);
    TzkGPPageControl* few = MakePager(host.Form(), 4);
    TzkGPPageControl* many = MakePager(host.Form(), 200);
    host.Show();
    PumpMessages();
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(1000, 300);
    auto run = [&](TzkGPPageControl* P) {
        P->UpdateTabs(); // the layout pass (and a repaint on the screen)
        P->DrawControl(bmp->Canvas(), zksNormal);
    };
    const double fewMs = MillisecondsPerRun([&] { run(few); }, 20, 300);
    const double manyMs = MillisecondsPerRun([&] { run(many); }, 20, 300);
    Report("pager_layout_paint_200_tabs", manyMs, "ms");
    Report("pager_layout_paint_4_tabs", fewMs, "ms");
    Report("pager_200_vs_4_tabs", manyMs / fewMs, "ratio");
    Report("pager_200_tabs_of_a_frame", manyMs / 16.0, "ratio");
}

void HoverAndSwitch() {
    THostForm host(800, 300);
    auto* p = new TzkGPPageControl(host.Form());
    p->SetBounds(0, 0, 800, 300);
    p->SetParent(host.Form());
    std::vector<std::vector<TWinControl*>> windows;
    for (int i = 0; i < 3; ++i) {
        TzkGPPageControlPage* page = p->CreatePage();
        auto* label = new TzkLabel(host.Form());
        label->SetCaption(L"A label");
        label->SetBounds(10, 10, 200, 20);
        label->SetParent(page);
        auto* button = new TzkGPButton(host.Form());
        button->SetCaption(L"A button");
        button->SetBounds(10, 40, 120, 30);
        button->SetParent(page);
        windows.push_back({page, label, button});
    }
    p->SetTabIndex(0);
    host.Show();
    PumpMessages();

    TPaintCounter counter;
    auto paints = [&](TWinControl* W) { return counter.Counts[W->Handle()]; };
    auto reset = [&] { counter.Counts.clear(); };

    // One hover onto the second tab.
    const TRect second = p->Layout().TabRects[1];
    MouseMoveTo(p, 5, 200); // over the page area first: no tab hot
    PumpMessages();
    reset();
    MouseMoveTo(p, (second.Left + second.Right) / 2, 15);
    PumpMessages();
    int pagePaints = 0;
    for (TWinControl* w : windows[0])
        pagePaints += paints(w);
    Report("pager_hover_tab_row_paints", paints(p), "paints");
    Report("pager_hover_page_paints", pagePaints, "paints");

    // A switch to the third tab.
    reset();
    p->SetTabIndex(2);
    PumpMessages();
    int most = 0, least = 1 << 30;
    for (TWinControl* w : windows[2]) {
        most = std::max(most, paints(w));
        least = std::min(least, paints(w));
    }
    Report("pager_switch_new_page_window_paints_max", most, "paints");
    Report("pager_switch_new_page_window_paints_min", least, "paints");
    Report("pager_switch_pager_paints", paints(p), "paints");
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    LayoutAndPaint();
    HoverAndSwitch();
    return 0;
}
