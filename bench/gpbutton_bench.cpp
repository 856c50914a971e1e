// The GDI+ button's costs: what a hover repaint draws, one frame of the hover cross-fade, and a
// full paint against a native themed BUTTON of the same size.
#include <windows.h>
#include <chrono>
#include <cstdio>
#include "kit/gpcontrols/gpbutton.h"
#include "bench/benchmark.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

using clock_type = std::chrono::steady_clock;

// A GDI+ button that counts its draws and times the paints made while it cross-fades.
class TCountingGPButton : public TzkGPButton {
    VCL_CLASS(TCountingGPButton, TzkGPButton)
  public:
    using TzkGPButton::TzkGPButton;
    int DrawCount = 0;
    int Paints = 0;
    int FadePaints = 0;
    double FadePaintMicroseconds = 0;
    // Counts the call, then lets the base class draw, so the button looks and costs the same as an
    // uncounted one apart from the increment.
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override {
        ++DrawCount;
        TzkGPButton::DrawControl(Canvas, CtrlState);
    }
    void Paint() override {
        ++Paints;
        // Read before the base class paints, so a paint is classed by the state it started in,
        // even if the fade ends meanwhile.
        bool fading = CrossFading();
        auto start = clock_type::now();
        TzkGPButton::Paint();
        if (fading) {
            ++FadePaints;
            FadePaintMicroseconds +=
                std::chrono::duration<double, std::micro>(clock_type::now() - start).count();
        }
    }
};

void HoverRepaint() {
    THostForm host(400, 300);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(0, 0, 400, 300);
    panel->SetParent(host.Form());
    auto* button = new TCountingGPButton(host.Form());
    button->SetBounds(50, 50, 120, 36);
    button->SetCaption(L"Hover me");
    button->SetParent(panel);
    host.Show();
    PumpMessages();

    // Without animation: entering repaints once.
    button->SetAnimation(false);
    // Showing the form has already painted both controls. Clearing the counters here leaves only
    // what the hover below causes.
    button->DrawCount = button->Paints = 0;
    panel->PaintCount = 0;
    // The message goes straight to the button, without a real mouse. PumpMessages then delivers
    // the paints it queued, which must happen before the counters are read.
    button->Perform(CM_MOUSEENTER);
    PumpMessages();
    Report("gpbutton_hover_drawcontrol", button->DrawCount, "calls");
    Report("gpbutton_hover_paints", button->Paints, "paints");
    Report("gpbutton_hover_parent_paints", panel->PaintCount, "paints");
    // The point (500, 500) lies far outside the 120 x 36 button, which tells it that the mouse has
    // gone.
    button->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(500, 500));
    PumpMessages();

    // With animation: the fade draws both states once, then only blends its frames.
    POINT over = button->ClientToScreen({60, 18});
    // Puts the real cursor at the centre of the button, so that its position agrees with the
    // CM_MOUSEENTER messages sent in the loop.
    SetCursorPos(over.x, over.y);
    button->SetAnimation(true);
    double fadeMicroseconds = 0;
    int fadeFrames = 0, draws = 0, parentPaints = 0, rounds = 0;
    for (; rounds < 10; ++rounds) {
        // Cleared in every round, which also discards the paints of the previous round's leave.
        // The sums below are taken before the next leave, so they cover entering only.
        button->DrawCount = button->Paints = button->FadePaints = 0;
        button->FadePaintMicroseconds = 0;
        panel->PaintCount = 0;
        button->Perform(CM_MOUSEENTER);
        PumpFor(250);
        fadeFrames += button->FadePaints;
        fadeMicroseconds += button->FadePaintMicroseconds;
        draws += button->DrawCount;
        parentPaints += panel->PaintCount;
        button->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(500, 500));
        PumpFor(250);
    }
    // The cast keeps the fraction: 37 frames in 10 rounds give 3.7, where integer division would
    // give 3.
    Report("gpbutton_fade_frames", static_cast<double>(fadeFrames) / rounds, "frames/hover");
    Report("gpbutton_fade_drawcontrol", static_cast<double>(draws) / rounds, "calls/hover");
    Report("gpbutton_fade_parent_paints", static_cast<double>(parentPaints) / rounds, "paints/hover");
    // With no paint during a fade there is no mean to take, so the line is left out rather than
    // dividing by zero.
    if (fadeFrames > 0)
        Report("gpbutton_fade_frame", fadeMicroseconds / fadeFrames, "us");
}

// One full paint (background and face) into a memory bitmap, GDI+ button against a native
// themed push button of the same size and caption.
void PaintAgainstNativeButton() {
    THostForm host(400, 200);
    auto* button = new TzkGPButton(host.Form());
    button->SetBounds(10, 10, 120, 36);
    button->SetCaption(L"Button");
    button->SetParent(host.Form());
    HWND native =
        CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 150, 10, 120, 36,
                        host.Form()->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // A window made with CreateWindowExW starts with the system font. Giving it the form's font
    // makes both buttons draw comparable text.
    SendMessageW(native, WM_SETFONT, reinterpret_cast<WPARAM>(host.Form()->Font()->Handle()), TRUE);
    host.Show();
    PumpMessages();

    TBitmap target;
    target.SetPixelFormat(pf32bit);
    target.SetSize(120, 36);
    HDC dc = target.Canvas()->Handle();
    const int runs = 2000;
    double kit = MicrosecondsPerRun(
        [&] {
            // The memory DC travels in wParam, so the button paints into the bitmap and not on the
            // screen. Both messages are needed: the first draws the background, the second the
            // face.
            button->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
            button->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        },
        runs);
    double system = MicrosecondsPerRun(
        [&] {
            // Asks the native button for the same two parts, background and face, in a single
            // message.
            SendMessageW(native, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        },
        runs);
    Report("gpbutton_paint", kit, "us");
    Report("native_button_paint", system, "us");
    // Above 1 the GDI+ button is the slower one: 300 us against 100 us reports 3.
    Report("gpbutton_vs_native_button", kit / system, "x");
    // The native button was created through the API and has no C++ object to free it, so it is
    // destroyed here while its parent still exists.
    DestroyWindow(native);
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    HoverRepaint();
    PaintAgainstNativeButton();
    return 0;
}
