// What painting costs against the system's own controls, measured in one run with the kit and the
// reference taking turns (median of each): windows of 60 buttons in two styles, the GDI+ nine-slice
// against the GDI one, the GDI+ panel against the panel, a style switch against a forced full repaint
// (with the paints per window), and where one GDI+ button paint spends its time.
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>
#include "bench/benchmark.h"
#include "bench/paintcounter.h"
#include "bench/quietchild.h"
#include "kit/controls/button.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/images/gpimagecollection.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/windowguards.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

using clock_type = std::chrono::steady_clock;

double Since(clock_type::time_point From) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - From).count();
}

// Runs A and B in turns, Rounds times each; the medians of A's and B's single runs, in ms.
std::pair<double, double> Interleaved(const std::function<void()>& A, const std::function<void()>& B,
                                      int Rounds) {
    std::vector<double> a, b;
    for (int i = 0; i < 3; ++i) { // caches of the system and the kit filled first
        A();
        B();
    }
    for (int i = 0; i < Rounds; ++i) {
        auto t = clock_type::now();
        A();
        a.push_back(Since(t));
        t = clock_type::now();
        B();
        b.push_back(Since(t));
    }
    return {Median(a), Median(b)};
}

void FullRepaint(HWND Wnd) {
    RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A window of 60 kit buttons of type T against a window of 60 native BUTTONs, in the given style;
// a window of 60 empty-painting children beside them gives Wine's own cost per child.
template <class T> void WindowOf60(const char* Kind, const wchar_t* Style, const char* StyleTag) {
    TStyleManager::TrySetStyle(Style);
    THostForm kit(980, 220), native(980, 220), empty(980, 220);
    for (int i = 0; i < 60; ++i) {
        auto* b = new T(kit.Form());
        const TRect r = Cell(i);
        b->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        b->SetCaption(L"Button");
        b->SetParent(kit.Form());
        CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, r.Left, r.Top,
                        r.Width(), r.Height(), native.Form()->Handle(), nullptr, GetModuleHandleW(nullptr),
                        nullptr);
        CreateWindowExW(0, QuietChildClass(), L"", WS_CHILD | WS_VISIBLE, r.Left, r.Top, r.Width(),
                        r.Height(), empty.Form()->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    kit.Show();
    native.Show();
    empty.Show();
    PumpMessages();
    std::vector<double> ks, ns, es;
    for (int i = 0; i < 43; ++i) { // three rounds first fill the caches
        auto t = clock_type::now();
        FullRepaint(kit.Form()->Handle());
        const double kt = Since(t);
        t = clock_type::now();
        FullRepaint(native.Form()->Handle());
        const double nt = Since(t);
        t = clock_type::now();
        FullRepaint(empty.Form()->Handle());
        const double et = Since(t);
        if (i >= 3) {
            ks.push_back(kt);
            ns.push_back(nt);
            es.push_back(et);
        }
    }
    const double k = Median(ks), n = Median(ns), e = Median(es);
    char name[96];
    std::snprintf(name, sizeof name, "window_60_%s_%s", Kind, StyleTag);
    Report(name, k, "ms");
    std::snprintf(name, sizeof name, "window_60_native_buttons_%s", StyleTag);
    Report(name, n, "ms");
    std::snprintf(name, sizeof name, "window_60_%s_vs_native_%s", Kind, StyleTag);
    Report(name, k / n, "x");
    std::snprintf(name, sizeof name, "window_60_empty_children_%s", StyleTag);
    Report(name, e, "ms");
    // What each window costs above Wine's floor, kit against native.
    std::snprintf(name, sizeof name, "window_60_%s_above_empty_vs_native_%s", Kind, StyleTag);
    Report(name, n > e ? (k - e) / (n - e) : 0, "x");
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
}

// A 48 x 48 frame image with 12-pixel slices and a translucent inside, premultiplied.
void FrameImage(TBitmap& Bmp) {
    Bmp.SetPixelFormat(pf32bit);
    Bmp.SetSize(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool edge = x < 12 || y < 12 || x >= 36 || y >= 36;
            const std::uint32_t alpha = edge ? 0xFF : 0x80, c = (edge ? 0x30u : 0xC0u) * alpha / 255;
            static_cast<std::uint32_t*>(Bmp.ScanLine(y))[x] = (alpha << 24) | (c << 16) | (c << 8) | c;
        }
    Bmp.SetAlphaFormat(afPremultiplied);
}

void NineSlices() {
    TBitmap frame;
    FrameImage(frame);
    TzkImageCollection gdi(nullptr);
    TzkImageCollectionItem* item = gdi.Images()->Add();
    item->SetBitmap(&frame);
    TzkGPImageCollection gp(nullptr);
    TzkGPImageCollectionItem* gpItem = gp.Images()->Add();
    gpItem->SetBitmap(&frame);
    item->BitmapOptions()->SetLeftMargin(12);
    item->BitmapOptions()->SetTopMargin(12);
    item->BitmapOptions()->SetRightMargin(12);
    item->BitmapOptions()->SetBottomMargin(12);
    gpItem->Options()->SetLeftMargin(12);
    gpItem->Options()->SetTopMargin(12);
    gpItem->Options()->SetRightMargin(12);
    gpItem->Options()->SetBottomMargin(12);
    TBitmap target;
    target.SetPixelFormat(pf32bit);
    target.SetSize(400, 300);
    const TRect r(0, 0, 400, 300);
    auto [g, d] = Interleaved(
        [&] {
            for (int i = 0; i < 20; ++i)
                gp.Draw(target.Canvas(), r, 0, 1.0);
            GdiFlush();
        },
        [&] {
            for (int i = 0; i < 20; ++i)
                gdi.Draw(target.Canvas(), r, 0, 1.0);
            GdiFlush();
        },
        30);
    Report("gp_nineslice_400x300", g * 1000 / 20, "us");
    Report("nineslice_400x300", d * 1000 / 20, "us");
    Report("gp_nineslice_vs_nineslice", g / d, "x");
}

void Panels() {
    THostForm host(860, 340);
    auto* gp = new TzkGPPanel(host.Form());
    gp->SetBounds(10, 10, 400, 300);
    gp->SetCaption(L"Panel");
    gp->SetParent(host.Form());
    auto* panel = new TzkPanel(host.Form());
    panel->SetBounds(440, 10, 400, 300);
    panel->SetCaption(L"Panel");
    panel->SetParent(host.Form());
    host.Show();
    PumpMessages();
    auto [g, p] = Interleaved([&] { FullRepaint(gp->Handle()); }, [&] { FullRepaint(panel->Handle()); }, 60);
    Report("gppanel_repaint", g, "ms");
    Report("panel_repaint", p, "ms");
    Report("gppanel_vs_panel", g / p, "x");
}

// A style switch of a window of 200 kit controls against one forced full repaint of it, taking turns;
// Kinds picks the controls in turn (0 a button, 1 a GDI+ button, 2 a panel). Prefix names the rows.
// The paints are counted in rounds of their own: the counter's message hooks cost every sent message
// something, which the repaint it is set against would not pay.
void StyleSwitchOf(const char* Prefix, std::initializer_list<int> Kinds, bool Steps) {
    THostForm host(1000, 820);
    const std::vector<int> kinds(Kinds);
    for (int i = 0; i < 200; ++i) {
        const TRect r(8 + (i % 10) * 98, 8 + (i / 10) * 40, 8 + (i % 10) * 98 + 92, 8 + (i / 10) * 40 + 34);
        TzkCustomControl* c = nullptr;
        switch (kinds[i % kinds.size()]) {
        case 0:
            c = new TzkButton(host.Form());
            break;
        case 1:
            c = new TzkGPButton(host.Form());
            break;
        default:
            c = new TzkPanel(host.Form());
            break;
        }
        c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        c->SetCaption(L"Control");
        c->SetParent(host.Form());
    }
    host.Show();
    TStyleManager::TrySetStyle(L"Windows10 Dark"); // the first switch loads what later ones reuse
    PumpMessages();
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
    const HWND form = host.Form()->Handle();
    auto report = [&](const char* Name, double Value, const char* Unit) {
        Report((std::string(Prefix) + Name).c_str(), Value, Unit);
    };
    int windows = 0, most = 0, total = 0, rounds = 0;
    for (int round = 0; round < 2; ++round)
        for (const wchar_t* name : {L"Windows10 Dark", L"Windows"}) {
            TPaintCounter counter;
            TStyleManager::TrySetStyle(name);
            PumpMessages();
            for (auto& [wnd, n] : counter.Counts) {
                most = std::max(most, n);
                total += n;
            }
            windows += static_cast<int>(counter.Counts.size());
            ++rounds;
        }
    std::vector<double> switches, repaints, calls, queued;
    for (int round = 0; round < 6; ++round)
        for (const wchar_t* name : {L"Windows10 Dark", L"Windows"}) {
            auto t = clock_type::now();
            TStyleManager::TrySetStyle(name);
            const double call = Since(t);
            PumpMessages();
            switches.push_back(Since(t));
            calls.push_back(call);
            queued.push_back(switches.back() - call);
            t = clock_type::now();
            FullRepaint(form);
            repaints.push_back(Since(t));
        }
    if (Steps) {
        // Where a switch goes besides the one repaint: every control told of the change with the
        // window's redraw off (as the switch does); the same with the repaint request each control
        // used to make although its window could not be seen (an invalidation and an update that
        // paint nothing).
        auto notify = [&](bool Repaints) {
            vcl::TRedrawOffGuard redrawOff(form);
            for (int i = 0; i < host.Form()->ControlCount(); ++i) {
                TControl* c = host.Form()->Controls(i);
                c->Perform(CM_STYLECHANGED);
                if (Repaints)
                    c->Repaint();
            }
        };
        std::vector<double> notifies, repaintingNotifies;
        for (int round = 0; round < 8; ++round) {
            auto t = clock_type::now();
            notify(false);
            notifies.push_back(Since(t));
            t = clock_type::now();
            notify(true);
            repaintingNotifies.push_back(Since(t));
        }
        FullRepaint(form);
        // The repaint after the controls were told of a style (what being told costs the next paint)
        // against a plain one, taking turns.
        auto [told, plain] = Interleaved(
            [&] {
                notify(false);
                FullRepaint(form);
            },
            [&] { FullRepaint(form); }, 8);
        report("step_repaint_after_told", told, "ms");
        report("step_plain_repaint", plain, "ms");
        report("step_notify_200_controls", Median(notifies), "ms");
        report("step_notify_with_hidden_repaints", Median(repaintingNotifies), "ms");
        // The switch call itself (it repaints every window once), then the messages it leaves queued.
        report("step_call", Median(calls), "ms");
        report("step_queued_messages", Median(queued), "ms");
    }
    const double s = Median(switches), f = Median(repaints);
    report("200_controls_median", s, "ms");
    report("full_repaint_median", f, "ms");
    report("vs_full_repaint", s / f, "x");
    report("windows_painted", static_cast<double>(windows) / rounds, "windows");
    report("paints_per_window", windows ? static_cast<double>(total) / windows : 0, "paints");
    report("most_paints_of_one_window", most, "paints");
}

// The mixed window, step by step, then the same with one kind of control only.
void StyleSwitch() {
    StyleSwitchOf("style_switch_", {0, 1, 2}, true);
    StyleSwitchOf("style_switch_buttons_only_", {0}, false);
    StyleSwitchOf("style_switch_gpbuttons_only_", {1}, false);
    StyleSwitchOf("style_switch_panels_only_", {2}, false);
}

// Where one full paint of a GDI+ button goes: the background capture, the background copy, the face
// (DrawControl), the copy to the target; and the paint of a native button of the same size.
class TStepButton : public TzkGPButton {
    VCL_CLASS(TStepButton, TzkGPButton)
  public:
    using TzkGPButton::TzkGPButton;
    double Capture = 0, Background = 0, Face = 0, Copy = 0;
    int Paints = 0;
    TBitmap buffer; // kept between paints, as the pipeline keeps its own
    void Paint() override {
        const int w = Width(), h = Height();
        buffer.SetSize(w, h);
        auto t = clock_type::now();
        GetParentBG();
        Capture += Since(t);
        t = clock_type::now();
        DrawBackground(buffer.Canvas());
        Background += Since(t);
        t = clock_type::now();
        DrawControl(buffer.Canvas(), GetCtrlState());
        GdiFlush();
        Face += Since(t);
        t = clock_type::now();
        BitBlt(Canvas()->Handle(), 0, 0, w, h, buffer.Canvas()->Handle(), 0, 0, SRCCOPY);
        GdiFlush();
        Copy += Since(t);
        ++Paints;
    }
};

// A 32-bit bitmap the size of the buttons below, for painting them into.
std::unique_ptr<TBitmap> ButtonTarget() {
    auto target = std::make_unique<TBitmap>();
    target->SetPixelFormat(pf32bit);
    target->SetSize(120, 36);
    return target;
}

void GPButtonSteps() {
    THostForm host(400, 200);
    auto* button = new TStepButton(host.Form());
    button->SetBounds(10, 10, 120, 36);
    button->SetCaption(L"Button");
    button->SetParent(host.Form());
    host.Show();
    PumpMessages();
    auto target = ButtonTarget();
    HDC dc = target->Canvas()->Handle();
    button->Capture = button->Background = button->Face = button->Copy = 0;
    button->Paints = 0;
    for (int i = 0; i < 1000; ++i)
        button->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    const double n = button->Paints;
    Report("gpbutton_step_capture", button->Capture * 1000 / n, "us");
    Report("gpbutton_step_background_copy", button->Background * 1000 / n, "us");
    Report("gpbutton_step_face", button->Face * 1000 / n, "us");
    Report("gpbutton_step_copy_out", button->Copy * 1000 / n, "us");
}

// The pipeline as it was: a new off-screen bitmap and DC for every paint.
template <class T> class TFreshBuffer : public T {
  public:
    using T::T;
    void Paint() override {
        const int w = this->Width(), h = this->Height();
        TBitmap buffer;
        buffer.SetSize(w, h);
        this->GetParentBG();
        this->DrawBackground(buffer.Canvas());
        this->DrawControl(buffer.Canvas(), this->GetCtrlState());
        BitBlt(this->Canvas()->Handle(), 0, 0, w, h, buffer.Canvas()->Handle(), 0, 0, SRCCOPY);
    }
};

// One full paint (capture, background, face, copy) with the kept off-screen bitmap against a new
// bitmap per paint, the two controls taking turns.
template <class T> void KeptAgainstFreshBuffer(const char* Kind) {
    THostForm host(400, 200);
    auto* kept = new T(host.Form());
    auto* fresh = new TFreshBuffer<T>(host.Form());
    for (auto [c, top] : {std::pair<TzkCustomControl*, int>{kept, 10}, {fresh, 60}}) {
        c->SetBounds(10, top, 120, 36);
        c->SetCaption(L"Button");
        c->SetParent(host.Form());
    }
    host.Show();
    PumpMessages();
    auto target = ButtonTarget();
    HDC dc = target->Canvas()->Handle();
    auto paints = [dc](TzkCustomControl* C) {
        return [C, dc] {
            for (int i = 0; i < 100; ++i)
                C->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
            GdiFlush();
        };
    };
    auto [k, f] = Interleaved(paints(kept), paints(fresh), 30);
    char name[96];
    std::snprintf(name, sizeof name, "%s_paint_kept_buffer", Kind);
    Report(name, k * 10, "us");
    std::snprintf(name, sizeof name, "%s_paint_new_buffer", Kind);
    Report(name, f * 10, "us");
    std::snprintf(name, sizeof name, "%s_paint_kept_vs_new_buffer", Kind);
    Report(name, k / f, "x");
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    GPButtonSteps();
    KeptAgainstFreshBuffer<TzkGPButton>("gpbutton");
    KeptAgainstFreshBuffer<TzkButton>("zkbutton");
    for (auto [style, tag] : {std::pair{L"Windows", "windows"}, std::pair{L"Windows10 Dark", "windows10dark"}}) {
        WindowOf60<TzkButton>("zkbuttons", style, tag);
        WindowOf60<TzkGPButton>("gpbuttons", style, tag);
    }
    NineSlices();
    Panels();
    StyleSwitch();
    return 0;
}
