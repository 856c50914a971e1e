// The styled form's main menu bar: painting the bar of a 10-item menu against the system drawing
// its own bar of the same menu (DrawMenuBar, painted at once), as a ratio within this run; and the
// CPU that 2 s with the bar's menus open cost (a drop-down, then the bar active for the keyboard),
// in per cent of one core by GetProcessTimes.
#include <windows.h>
#include "bench/benchmark.h"
#include "kit/kit.h"
#include "kit/styledform/formstylehook.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/menus/menus.h"
#include "vcl/themes/stylehooks.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

TForm* MakeMenuForm(bool Styled) {
    auto* form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(10, 10, 900, 300);
    form->SetCaption(L"Menu bar");
    if (Styled)
        new TzkStyledForm(form);
    auto* menu = new TMainMenu(form);
    for (const wchar_t* c : {L"&File", L"&Edit", L"&View", L"&Insert", L"F&ormat", L"&Tools", L"&Table",
                             L"&Window", L"&Options", L"&Help"}) {
        auto* item = new TMenuItem(form);
        item->SetCaption(c);
        menu->Items()->Add(item);
        for (const wchar_t* s : {L"&First", L"&Second", L"T&hird"}) {
            auto* sub = new TMenuItem(form);
            sub->SetCaption(s);
            item->Add(sub);
        }
    }
    form->SetMenu(menu);
    form->Show();
    PumpMessages();
    return form;
}

double CpuMilliseconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ms = [](FILETIME t) {
        return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

// Per cent of one core used while Body runs for Seconds (a timer ends it).
template <class F> double CpuPercent(F&& Body) {
    const double cpu = CpuMilliseconds();
    const DWORD start = GetTickCount();
    Body();
    const double wall = GetTickCount() - start;
    return wall > 0 ? 100.0 * (CpuMilliseconds() - cpu) / wall : 0;
}

HWND Target = nullptr;
// The timers that end each measured period.
void CALLBACK CloseDropDown(HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    EndMenu();
    PostMessageW(Target, WM_KEYDOWN, VK_ESCAPE, 0);
}
void CALLBACK LeaveBar(HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    PostMessageW(Target, WM_KEYDOWN, VK_ESCAPE, 0);
}

TzkMainMenuBarStyleHook* BarOf(TForm* Form) {
    auto* hook = dynamic_cast<TzkFormStyleHook*>(TStyleEngine::HookOf(Form));
    return hook ? hook->MainMenuBarHook() : nullptr;
}

void Run() {
    // The system's bar: the system style, a plain form.
    TStyleManager::TrySetStyle(L"Windows");
    TForm* plain = MakeMenuForm(false);
    HWND ph = plain->Handle();
    const double systemUs = MicrosecondsPerRun(
        [&] {
            DrawMenuBar(ph);
            UpdateWindow(ph);
        },
        300);
    delete plain;

    TStyleManager::TrySetStyle(L"Windows10 Dark");
    TForm* form = MakeMenuForm(true);
    TzkMainMenuBarStyleHook* bar = BarOf(form);
    if (!bar) {
        Report("menubar_missing", 1, "");
        return;
    }
    HWND h = form->Handle();
    const double barUs = MicrosecondsPerRun(
        [&] {
            TWholeWindowDC dc(h);
            TCanvas canvas;
            canvas.SetHandle(dc);
            bar->Paint(&canvas);
            canvas.SetHandle(nullptr);
        },
        300);
    Report("menubar_paint_10_items", barUs, "us");
    Report("menubar_system_drawmenubar_10_items", systemUs, "us");
    Report("menubar_paint_ratio_to_system", barUs / systemUs, "x");

    // 2 s with File's drop-down open (closed without a command, then Escape leaves the bar), then
    // 2 s with the bar active for the keyboard.
    Target = h;
    SetTimer(nullptr, 0, 2000, &CloseDropDown);
    const double dropDown = CpuPercent([&] {
        const TRect file = bar->Items(0).ItemRect;
        bar->MouseDown(file.Left + 3, 3);
    });
    Report("menubar_cpu_dropdown_2s", dropDown, "% of one core");
    SetTimer(nullptr, 0, 2000, &LeaveBar);
    const double keyboard = CpuPercent([&] {
        bar->SetEnterWithKeyboard(true);
        bar->MenuEnter(false);
    });
    Report("menubar_cpu_keyboard_2s", keyboard, "% of one core");
    delete form;
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    Run();
    return 0;
}
