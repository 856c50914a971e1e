// modernapp's costs: the whole window's repaint at 96, 120, 144 and 192 dpi against a plain form
// holding as many native controls, the two taking turns; the windows one navigation-button hover paints; and the
// paints of a page switch, per window of the new page.
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>
#include "bench/benchmark.h"
#include "bench/paintcounter.h"
#include "demos/modernapp/mainform.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace modernapp;
using namespace zkbench;
using namespace zktest;

namespace {

double RepaintMs(HWND Wnd) {
    auto start = std::chrono::steady_clock::now();
    RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

int CountChildWindows(HWND Wnd) {
    int count = 0;
    EnumChildWindows(
        Wnd,
        [](HWND, LPARAM P) -> BOOL {
            ++*reinterpret_cast<int*>(P);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// A form of the same client size with Count native push buttons in a grid.
TForm* MakePlainForm(int Count, int PPI) {
    auto* form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(0, 0, 300, 300);
    form->Show();
    form->SetClientSize(MulDiv(DesignClientWidth, PPI, 96), MulDiv(DesignClientHeight, PPI, 96));
    const int w = MulDiv(90, PPI, 96), h = MulDiv(26, PPI, 96), columns = 8;
    for (int i = 0; i < Count; ++i)
        CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                        (i % columns) * (w + 4), (i / columns) * (h + 4), w, h, form->Handle(), nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    PumpMessages();
    return form;
}

// The whole window's repaint against the plain form's, the two taking turns (medians of Rounds
// each, after a few rounds that fill the caches of the system and the kit).
void ReportRepaint(TForm1* Form, int PPI) {
    TForm* plain = MakePlainForm(CountChildWindows(Form->Handle()), Form->CurrentPPI());
    std::vector<double> app, reference;
    for (int i = 0; i < 3; ++i) {
        RepaintMs(Form->Handle());
        RepaintMs(plain->Handle());
    }
    for (int i = 0; i < 40; ++i) {
        app.push_back(RepaintMs(Form->Handle()));
        reference.push_back(RepaintMs(plain->Handle()));
    }
    delete plain;
    PumpMessages();
    // The windows that cost most, each repainted on its own (the form's own paint with its frame).
    std::vector<std::pair<double, HWND>> windows;
    std::vector<HWND> all{Form->Handle()};
    EnumChildWindows(
        Form->Handle(),
        [](HWND W, LPARAM P) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(P)->push_back(W);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    for (HWND w : all) {
        std::vector<double> t;
        for (int i = 0; i < 7; ++i) {
            auto start = std::chrono::steady_clock::now();
            RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
            t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        windows.push_back({Median(t), w});
    }
    std::sort(windows.rbegin(), windows.rend());
    for (std::size_t i = 0; i < std::min<std::size_t>(6, windows.size()); ++i) {
        wchar_t cls[64];
        GetClassNameW(windows[i].second, cls, 64);
        RECT r;
        GetClientRect(windows[i].second, &r);
        std::printf("# %d dpi: %ls %ldx%ld alone %.3f ms\n", PPI, cls, r.right, r.bottom, windows[i].first);
    }
    char name[96];
    std::snprintf(name, sizeof name, "full_repaint_%ddpi_median", PPI);
    Report(name, Median(app), "ms");
    std::snprintf(name, sizeof name, "full_repaint_%ddpi_native_form_median", PPI);
    Report(name, Median(reference), "ms");
    std::snprintf(name, sizeof name, "full_repaint_%ddpi_ratio_to_native_form", PPI);
    Report(name, Median(app) / Median(reference), "x");
}

} // namespace

int main() {
    zk::TzkKit kit;
    TApplication application;
    auto* form = application.CreateForm<TForm1>();
    form->SetPosition(poDesigned);
    form->SetLeft(0);
    form->SetTop(0);
    form->Show();
    PumpMessages();
    std::printf("# %d windows in the form\n", CountChildWindows(form->Handle()));

    ReportRepaint(form, 96);

    // One hover: the mouse enters a navigation button and rests there until the cross-fade ends.
    {
        TzkGPButton* button = form->zkGPButton3;
        PumpFor(200);
        TPaintCounter counter;
        MouseMoveTo(button, 30, button->Height() / 2);
        PumpFor(500);
        int own = 0, others = 0;
        for (auto& [wnd, n] : counter.Counts)
            (wnd == button->Handle() ? own : others) += n;
        Report("hover_paints_of_the_button", own, "paints");
        Report("hover_paints_of_other_windows", others, "paints");
        SendMessageW(button->Handle(), WM_MOUSELEAVE, 0, 0);
        PumpFor(500);
    }

    // A page switch: Settings to About. Every window of the new page should paint once.
    {
        TPaintCounter counter;
        form->zkGPButton1Click(form->zkGPButton2);
        PumpMessages();
        TzkPageViewerPage* page = form->zkPageViewerPage4;
        int pageWindows = 1, paintedOnce = 0, most = 0, total = 0;
        paintedOnce += counter.Counts[page->Handle()] == 1;
        for (int i = 0; i < page->ControlCount(); ++i)
            if (auto* c = dynamic_cast<TWinControl*>(page->Controls(i)); c && c->HandleAllocated()) {
                ++pageWindows;
                paintedOnce += counter.Counts[c->Handle()] == 1;
            }
        for (auto& [wnd, n] : counter.Counts) {
            most = std::max(most, n);
            total += n;
        }
        Report("page_switch_windows_of_the_new_page", pageWindows, "windows");
        Report("page_switch_windows_of_the_new_page_painted_once", paintedOnce, "windows");
        Report("page_switch_paints_in_all", total, "paints");
        Report("page_switch_most_paints_of_one_window", most, "paints");
    }

    for (int ppi : {120, 144, 192}) {
        form->ScaleForPPI(ppi);
        PumpMessages();
        ReportRepaint(form, ppi);
    }
    return 0;
}
