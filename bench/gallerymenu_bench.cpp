// Opening a 48-item gallery menu to the end of its first paint, against opening a native popup menu
// of 48 items to the end of its first paint (the ratio is the figure to watch), and the windows that
// paint when the hot item moves to the next cell (the popup once, nothing else).
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>
#include "bench/benchmark.h"
#include "bench/paintcounter.h"
#include "kit/kit.h"
#include "kit/controls/gallerymenupopup.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/menus/menus.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

using clock_type = std::chrono::steady_clock;
clock_type::time_point PaintDone;
bool Painted = false;
HWND Watched = nullptr; // the gallery popup, or nil for the system's menu window

bool IsMenuWindow(HWND Wnd) {
    wchar_t name[16] = {};
    GetClassNameW(Wnd, name, 16);
    return std::wcscmp(name, L"#32768") == 0;
}

// The end of a window's WM_PAINT: the first one of the menu window ends the opening.
LRESULT CALLBACK Watch(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HC_ACTION) {
        auto* msg = reinterpret_cast<CWPRETSTRUCT*>(LParam);
        if (msg->message == WM_PAINT) {
            if (!Painted && (Watched ? msg->hwnd == Watched : IsMenuWindow(msg->hwnd))) {
                PaintDone = clock_type::now();
                Painted = true;
            }
        } else if (msg->message == WM_ENTERIDLE && Painted && !Watched) {
            EndMenu();
        }
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

double Median(std::vector<double> Values) {
    if (Values.empty())
        return 0;
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

double NativeOpenTime(HMENU Menu, HWND Owner, int Runs) {
    std::vector<double> times;
    Watched = nullptr;
    for (int i = 0; i < Runs + 2; ++i) {
        Painted = false;
        auto start = clock_type::now();
        TrackPopupMenuEx(Menu, TPM_RETURNCMD | TPM_NONOTIFY, 100, 100, Owner, nullptr);
        PumpMessages(200);
        if (i >= 2 && Painted) // the first openings load fonts and theme data
            times.push_back(std::chrono::duration<double, std::milli>(PaintDone - start).count());
    }
    return Median(times);
}

// The popup paints from inside Popup (the repaint after showing): the clock stops at the end of that
// WM_PAINT, or at Popup's return when the paint came without one.
double GalleryOpenTime(TzkGalleryMenu* Menu, int Runs) {
    std::vector<double> times;
    for (int i = 0; i < Runs + 2; ++i) {
        Painted = false;
        Watched = HWND(-1);
        auto start = clock_type::now();
        Menu->Popup(100, 100);
        auto returned = clock_type::now();
        if (!Menu->PopupWindow())
            return 0;
        Watched = Menu->PopupWindow()->Handle();
        PumpMessages(200);
        auto end = Painted ? std::max(PaintDone, returned) : returned;
        if (i >= 2)
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        Menu->Hide();
        PumpMessages(200);
    }
    return Median(times);
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    THostForm host(400, 300);
    host.Show();
    TWindowsHookGuard hook(WH_CALLWNDPROCRET, &Watch, GetCurrentThreadId());

    // 48 items each: images in eight columns with two headers and two button rows, and a plain menu.
    auto* images = new TCustomImageList(host.Form(), 32, 32);
    for (int i = 0; i < 8; ++i) {
        TBitmap bmp(32, 32);
        bmp.SetPixelFormat(pf24bit);
        bmp.Canvas()->Brush()->SetColor(RGB(30 * i, 200 - 20 * i, 120));
        bmp.Canvas()->FillRect(TRect(0, 0, 32, 32));
        images->AddMasked(&bmp, clFuchsia);
    }
    auto* gallery = new TzkGalleryMenu(host.Form());
    gallery->SetImages(images);
    gallery->SetColumnsCount(8);
    for (int i = 0; i < 48; ++i) {
        TzkGalleryMenuItem* item = gallery->Items()->Add();
        item->SetImageIndex(i % 8);
        item->SetCaption(L"Item " + std::to_wstring(i + 1));
        item->SetHeader(i == 0 || i == 24);
        item->SetButton(i == 23 || i == 47);
    }
    auto& popup = *new TPopupMenu(host.Form());
    for (int i = 0; i < 48; ++i) {
        auto* item = new TMenuItem(&popup);
        item->SetCaption(L"Menu item " + std::to_wstring(i + 1));
        popup.Items()->Add(item);
    }
    const double native = NativeOpenTime(popup.Handle(), host->Handle(), 15);
    const double opened = GalleryOpenTime(gallery, 15);

    // One hot-item change: the mouse moves from one cell to the next.
    gallery->Popup(100, 100);
    PumpMessages();
    TzkGalleryMenuPopupWindow* window = gallery->PopupWindow();
    const TRect a = gallery->Items()->Items(1)->ItemRect, b = gallery->Items()->Items(2)->ItemRect;
    SendMouse(window, WM_MOUSEMOVE, (a.Left + a.Right) / 2, (a.Top + a.Bottom) / 2);
    PumpMessages();
    int popupPaints = 0, otherPaints = 0;
    {
        TPaintCounter counter;
        SendMouse(window, WM_MOUSEMOVE, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
        PumpMessages();
        for (auto [wnd, n] : counter.Counts)
            (wnd == window->Handle() ? popupPaints : otherPaints) += n;
    }
    gallery->Hide();
    PumpMessages();

    Report("gallerymenu_open_48", opened, "ms");
    Report("native_popup_open_48", native, "ms");
    Report("gallerymenu_open_ratio", native > 0 ? opened / native : 0, "x");
    Report("gallerymenu_hot_change_popup_paints", popupPaints, "paints");
    Report("gallerymenu_hot_change_other_paints", otherPaints, "paints");
    return 0;
}
