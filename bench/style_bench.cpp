// The style engine's costs: switching the style of a busy window, and painting one element
// against the system theme painting the same part.
#include <windows.h>
#include <uxtheme.h>
#include <chrono>
#include <cstdio>
#include "bench/benchmark.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

// A control that paints itself in the style's face colour with a styled button on it.
class TStyledTile : public TzkCustomControl {
    VCL_CLASS(TStyledTile, TzkCustomControl)
  public:
    using TzkCustomControl::TzkCustomControl;
    // Services and element details are looked up on each paint, so after a switch a tile draws
    // with the style then in force and keeps nothing from the old one.
    void DrawControl(TCanvas* Canvas, TzksCtrlState) override {
        TCustomStyleServices* style = StyleServices(this);
        style->DrawElement(Canvas->Handle(), style->GetElementDetails(tbPushButtonNormal),
                           {0, 0, Width(), Height()}, nullptr, CurrentPPI());
    }
};

// Times 3 rounds of 4 styles, 12 switches, and reports their mean. PumpMessages stays inside the
// timed span, so that the messages a switch leaves waiting, repaints among them, count towards its
// cost.
void SwitchTime() {
    THostForm host(1000, 800);
    // Twenty tiles to a row and ten rows, in cells of 50 x 40 with a gap of 4 pixels: tile 45
    // lands at 250, 80.
    for (int i = 0; i < 200; ++i) {
        auto* tile = new TStyledTile(host.Form());
        tile->SetBounds((i % 20) * 50, (i / 20) * 40, 46, 36);
        tile->SetParent(host.Form());
    }
    host.Show();
    // No style follows itself, not even where the list wraps round or after the untimed switch
    // below, so each timed call asks for a real change.
    const wchar_t* styles[] = {L"Tablet Dark", L"Sky", L"Windows10 Blue", L"Windows"};
    TStyleManager::TrySetStyle(L"Windows10 Dark"); // the first switch loads what later ones reuse
    PumpMessages();
    double total = 0;
    int switches = 0;
    for (int round = 0; round < 3; ++round)
        for (const wchar_t* name : styles) {
            auto start = std::chrono::steady_clock::now();
            TStyleManager::TrySetStyle(name);
            PumpMessages();
            total +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++switches;
        }
    Report("style_switch_200_controls", total / switches, "ms");
}

// Both painters draw into the same bitmap at the same size, 5000 times. Element details are
// fetched and theme handles opened outside the timed lambdas, so the figures compare drawing
// alone.
void ElementCost() {
    TBitmap bmp(120, 40);
    HDC dc = bmp.Canvas()->Handle();
    TRect r{0, 0, 100, 30};
    TCustomStyleServices* style = TStyleManager::Style(L"Tablet Dark");
    auto details = style->GetElementDetails(tbPushButtonHot);
    double engine = MicrosecondsPerRun([&] { style->DrawElement(dc, details, r, nullptr, 96); }, 5000);
    HTHEME theme = OpenThemeData(nullptr, L"BUTTON");
    RECT rc = r;
    double uxtheme = MicrosecondsPerRun(
        [&] { DrawThemeBackground(theme, dc, BP_PUSHBUTTON, PBS_HOT, &rc, nullptr); }, 5000);
    CloseThemeData(theme);
    auto check = style->GetElementDetails(tbCheckBoxCheckedHot);
    RECT box{0, 0, 13, 13};
    double engineCheck = MicrosecondsPerRun(
        [&] {
            style->DrawElement(dc, check, {0, 0, 13, 13}, nullptr, 96);
        },
        5000);
    theme = OpenThemeData(nullptr, L"BUTTON");
    double uxthemeCheck = MicrosecondsPerRun(
        [&] { DrawThemeBackground(theme, dc, BP_CHECKBOX, CBS_CHECKEDHOT, &box, nullptr); }, 5000);
    CloseThemeData(theme);
    Report("drawelement_push_button", engine, "us");
    Report("drawthemebackground_push_button", uxtheme, "us");
    Report("drawelement_check_box", engineCheck, "us");
    Report("drawthemebackground_check_box", uxthemeCheck, "us");
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    SwitchTime();
    ElementCost();
    return 0;
}
