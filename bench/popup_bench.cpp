// Opening a 20-item popup menu: the time from the call to the end of the menu window's first
// paint, styled (the kit's popup hook under "Windows10 Dark") against the unstyled system menu;
// and, steadier on a loaded machine, the time the styled hook takes to paint the open menu whole.
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>
#include "bench/benchmark.h"
#include "kit/kit.h"
#include "kit/stylemanager/syspopuphook.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/menus/menus.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

using clock_type = std::chrono::steady_clock;
clock_type::time_point PaintDone;
bool Painted = false;
bool MeasurePaint = false;
std::vector<double> PaintTimes;

bool IsMenuWindow(HWND Wnd) {
    wchar_t name[16] = {};
    GetClassNameW(Wnd, name, 16);
    return std::wcscmp(name, L"#32768") == 0;
}

TzkSysPopupStyleHook* HookOf(HWND Wnd) {
    for (TzkSysPopupStyleHook* hook : TzkSysPopupStyleHook::Hooks())
        if (hook->Handle() == Wnd)
            return hook;
    return nullptr;
}

// The hook's whole paint into a memory DC, as it paints the screen, timed over a few paints.
void MeasureHookPaint(TzkSysPopupStyleHook* Hook) {
    TBitmap target(400, 600);
    HDC dc = target.Canvas()->Handle();
    constexpr int Paints = 10;
    auto start = clock_type::now();
    for (int i = 0; i < Paints; ++i)
        Hook->PaintWindow(dc);
    PaintTimes.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - start).count() /
                         Paints);
}

// The first complete paint of a menu window ends here: the system's WM_PAINT of an unstyled menu,
// or whichever message the styled hook first painted the whole menu in. The menu closes once its
// loop is idle.
LRESULT CALLBACK Watch(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HC_ACTION) {
        auto* msg = reinterpret_cast<CWPRETSTRUCT*>(LParam);
        if ((msg->message == WM_PAINT || msg->message == WM_NCPAINT) && !Painted && IsMenuWindow(msg->hwnd)) {
            TzkSysPopupStyleHook* hook = HookOf(msg->hwnd);
            if (hook ? hook->ItemsPainted() : msg->message == WM_PAINT) {
                PaintDone = clock_type::now();
                Painted = true;
                if (hook && MeasurePaint)
                    MeasureHookPaint(hook);
            }
        } else if (msg->message == WM_ENTERIDLE && Painted) {
            EndMenu();
        }
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Mean milliseconds from TrackPopupMenuEx to the end of the first paint, over Runs openings.
double OpenTime(HMENU Menu, HWND Owner, int Runs) {
    TWindowsHookGuard hook(WH_CALLWNDPROCRET, &Watch, GetCurrentThreadId());
    std::vector<double> times;
    for (int i = 0; i < Runs + 2; ++i) {
        Painted = false;
        auto start = clock_type::now();
        TrackPopupMenuEx(Menu, TPM_RETURNCMD | TPM_NONOTIFY, 100, 100, Owner, nullptr);
        PumpMessages(200);
        if (i < 2 || !Painted)
            continue; // the first openings load fonts and theme data
        times.push_back(std::chrono::duration<double, std::milli>(PaintDone - start).count());
    }
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    THostForm host(400, 300);
    host.Show();
    // Owned (and freed) by the form, like any menu of a form.
    auto& popup = *new TPopupMenu(host.Form());
    for (int i = 0; i < 20; ++i) {
        auto* item = new TMenuItem(&popup);
        item->SetCaption(i % 7 == 6 ? L"-" : L"Menu item " + std::to_wstring(i + 1));
        item->SetChecked(i % 5 == 1);
        if (i % 4 == 0)
            item->SetShortCut(scCtrl | ('A' + i));
        popup.Items()->Add(item);
    }
    HMENU menu = popup.Handle();
    TStyleManager::TrySetStyle(L"Windows");
    double plain = OpenTime(menu, host->Handle(), 15);
    TStyleManager::TrySetStyle(L"Windows10 Dark");
    PumpMessages();
    MeasurePaint = true;
    double styled = OpenTime(menu, host->Handle(), 15);
    MeasurePaint = false;
    TStyleManager::TrySetStyle(L"Windows");
    std::sort(PaintTimes.begin(), PaintTimes.end());
    Report("popup_open_unstyled", plain, "ms");
    Report("popup_open_styled", styled, "ms");
    Report("popup_open_styled_ratio", plain > 0 ? styled / plain : 0, "x");
    Report("popup_paint_styled", PaintTimes.empty() ? 0 : PaintTimes[PaintTimes.size() / 2], "ms");
    return 0;
}
