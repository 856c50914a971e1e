// Opening a 20-item popup menu: the time from the call to the end of the menu window's first
// paint, styled (the kit's popup hook under "Windows10 Dark") against the unstyled system menu.
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>
#include "bench/benchmark.h"
#include "kit/kit.h"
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

bool IsMenuWindow(HWND Wnd) {
    wchar_t name[16] = {};
    GetClassNameW(Wnd, name, 16);
    return std::wcscmp(name, L"#32768") == 0;
}

// The first paint of a menu window ends here; the menu closes once its loop is idle.
LRESULT CALLBACK Watch(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HC_ACTION) {
        auto* msg = reinterpret_cast<CWPRETSTRUCT*>(LParam);
        if (msg->message == WM_PAINT && !Painted && IsMenuWindow(msg->hwnd)) {
            PaintDone = clock_type::now();
            Painted = true;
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
    TPopupMenu popup(host.Form());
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
    double styled = OpenTime(menu, host->Handle(), 15);
    TStyleManager::TrySetStyle(L"Windows");
    Report("popup_open_unstyled", plain, "ms");
    Report("popup_open_styled", styled, "ms");
    Report("popup_open_styled_ratio", plain > 0 ? styled / plain : 0, "x");
    return 0;
}
