// What one child window costs in a full repaint of a window of 60, step by step: Wine's floor
// (children that only validate), the same with WS_CLIPSIBLINGS, children that fill their erase
// or copy one kept bitmap in WM_PAINT (the least any custom-drawn child does), the class layer's
// control painting nothing, the kit's base control painting nothing (opaque, then capturing its
// parent), the kit's buttons, and native BUTTONs. All windows take turns, RedrawWindow with erase
// and all children, update now; the medians are printed with each window's cost above the floor
// and the messages one child saw. Then one paint through the class layer's paint entry into a
// memory DC (the kit's own cost, no window system), and the GDI calls that cost most in it.
#include <windows.h>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "bench/benchmark.h"
#include "bench/quietchild.h"
#include "kit/controls/button.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

using clock_type = std::chrono::steady_clock;

// Messages and paints seen by the children of one window during one full repaint.
struct TChildCounts {
    int Erase = 0, ErasePaints = 0, WmPaint = 0, Paints = 0;
};
TChildCounts* Counting = nullptr;

// The class layer's control: its WM_PAINT path, a canvas, and nothing drawn.
class TQuietControl : public TCustomControl {
  public:
    using TCustomControl::TCustomControl;
    void Paint() override {
        if (Counting)
            ++Counting->Paints;
    }
    void Dispatch(TMessage& Message) override {
        if (Counting && Message.Msg == WM_ERASEBKGND)
            ++Counting->Erase;
        if (Counting && Message.Msg == WM_PAINT && !Message.WParam)
            ++Counting->WmPaint;
        TCustomControl::Dispatch(Message);
    }
};

// The kit's base control with the whole pipeline and nothing of its own drawn; T is the kit class.
template <class T> class TCounted : public T {
  public:
    using T::T;
    void Paint() override {
        if (Counting) {
            ++Counting->Paints;
            if (InErase)
                ++Counting->ErasePaints;
        }
        T::Paint();
    }
    void Dispatch(TMessage& Message) override {
        if (Counting && Message.Msg == WM_ERASEBKGND)
            ++Counting->Erase;
        if (Counting && Message.Msg == WM_PAINT && !Message.WParam)
            ++Counting->WmPaint;
        const bool erase = Message.Msg == WM_ERASEBKGND;
        InErase = erase || InErase;
        T::Dispatch(Message);
        if (erase)
            InErase = false;
    }
    bool InErase = false;
};

class TOpaqueKitControl : public TCounted<TzkCustomControl> {
  public:
    explicit TOpaqueKitControl(TComponent* AOwner) : TCounted<TzkCustomControl>(AOwner) {
        SetTransparentBackground(false);
    }
};

struct TRow {
    std::string Name;
    std::unique_ptr<THostForm> Host;
    std::vector<double> Times;
    TChildCounts Counts;
};

template <class T> std::unique_ptr<THostForm> KitWindow() {
    auto host = std::make_unique<THostForm>(980, 220);
    for (int i = 0; i < 60; ++i) {
        auto* c = new T(host->Form());
        const TRect r = Cell(i);
        c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        c->SetCaption(L"Button");
        c->SetParent(host->Form());
    }
    return host;
}

TBitmap* BlitSource() {
    static TBitmap bmp;
    if (bmp.Empty()) {
        bmp.SetSize(90, 26);
        bmp.Canvas()->Brush()->SetColor(clSilver);
        bmp.Canvas()->FillRect(TRect(0, 0, 90, 26));
    }
    return &bmp;
}

std::unique_ptr<THostForm> RawWindow(const wchar_t* Class, DWORD Style, bool Fill = false, bool Blit = false) {
    auto host = std::make_unique<THostForm>(980, 220);
    for (int i = 0; i < 60; ++i) {
        const TRect r = Cell(i);
        HWND w = CreateWindowExW(0, Class, L"Button", WS_CHILD | WS_VISIBLE | Style, r.Left, r.Top, r.Width(), r.Height(),
                        host->Form()->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (Fill)
            SetPropW(w, L"fill", reinterpret_cast<HANDLE>(1));
        if (Blit)
            SetPropW(w, L"blit", BlitSource());
    }
    return host;
}

void Rows(const wchar_t* Style, const char* Tag) {
    TStyleManager::TrySetStyle(Style);
    std::vector<TRow> rows;
    rows.push_back({"empty_children", RawWindow(QuietChildClass(), 0)});
    rows.push_back({"empty_clipsiblings_children", RawWindow(QuietChildClass(), WS_CLIPSIBLINGS)});
    rows.push_back({"erase_fill_children", RawWindow(QuietChildClass(), 0, true)});
    rows.push_back({"one_copy_children", RawWindow(QuietChildClass(), 0, false, true)});
    rows.push_back({"class_layer_controls", KitWindow<TQuietControl>()});
    rows.push_back({"kit_base_opaque", KitWindow<TOpaqueKitControl>()});
    rows.push_back({"kit_base_transparent", KitWindow<TCounted<TzkCustomControl>>()});
    rows.push_back({"zkbuttons", KitWindow<TCounted<TzkButton>>()});
    rows.push_back({"gpbuttons", KitWindow<TCounted<TzkGPButton>>()});
    rows.push_back({"native_buttons", RawWindow(L"BUTTON", BS_PUSHBUTTON)});
    for (auto& row : rows)
        row.Host->Show();
    PumpMessages();
    const UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;
    for (int round = 0; round < 63; ++round)
        for (auto& row : rows) {
            const auto t = clock_type::now();
            RedrawWindow(row.Host->Form()->Handle(), nullptr, nullptr, flags);
            if (round >= 3)
                row.Times.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t).count());
        }
    for (auto& row : rows) { // one counted round, apart from the timed ones
        Counting = &row.Counts;
        RedrawWindow(row.Host->Form()->Handle(), nullptr, nullptr, flags);
        Counting = nullptr;
    }
    const double floor = Median(rows.front().Times), native = Median(rows.back().Times);
    for (auto& row : rows) {
        const double ms = Median(row.Times);
        auto report = [&](const char* What, double Value, const char* Unit) {
            Report(("child_cost_" + std::string(Tag) + "_" + row.Name + What).c_str(), Value, Unit);
        };
        report("", ms, "ms");
        report("_above_floor", ms - floor, "ms");
        report("_vs_native", ms / native, "x");
        if (&row != &rows.front() && &row != &rows.back()) {
            report("_erase_messages", row.Counts.Erase / 60.0, "per child");
            report("_paints_in_erase", row.Counts.ErasePaints / 60.0, "per child");
            report("_wm_paints", row.Counts.WmPaint / 60.0, "per child");
            report("_paints", row.Counts.Paints / 60.0, "per child");
        }
    }
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
}

} // namespace

// One paint of a child into a memory DC through the class layer's paint entry, without the
// window system's part (no BeginPaint, no window DC): the kit's own cost per paint, in us.
template <class T> void PaintEntry(const char* Name) {
    THostForm host(200, 100);
    auto* c = new T(host.Form());
    c->SetBounds(8, 8, 90, 26);
    c->SetCaption(L"Button");
    c->SetParent(host.Form());
    host.Show();
    PumpMessages();
    TBitmap target;
    target.SetSize(90, 26);
    HDC dc = target.Canvas()->Handle();
    std::vector<double> times;
    for (int round = 0; round < 21; ++round) {
        const auto t = clock_type::now();
        for (int i = 0; i < 200; ++i)
            c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        times.push_back(std::chrono::duration<double, std::micro>(clock_type::now() - t).count() / 200);
    }
    Report((std::string("child_cost_paint_entry_") + Name).c_str(), Median(times), "us");
}

// A GDI call's cost on a memory DC, in us: the median of rounds of 50.
template <class F> void GdiCall(const char* Name, F&& Step) {
    std::vector<double> times;
    for (int round = 0; round < 21; ++round) {
        const auto t = clock_type::now();
        for (int i = 0; i < 50; ++i)
            Step();
        times.push_back(std::chrono::duration<double, std::micro>(clock_type::now() - t).count() / 50);
    }
    Report((std::string("child_cost_gdi_call_") + Name).c_str(), Median(times), "us");
}

void GdiCalls() {
    TBitmap a, b;
    a.SetSize(90, 26);
    b.SetSize(90, 26);
    HDC da = a.Canvas()->Handle(), db = b.Canvas()->Handle();
    GdiCall("bitblt", [&] { BitBlt(da, 0, 0, 90, 26, db, 0, 0, SRCCOPY); });
    GdiCall("savedc_restoredc", [&] { int s = SaveDC(da); RestoreDC(da, s); });
    HFONT f = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    GdiCall("select_font_pair", [&] { HGDIOBJ o = SelectObject(da, f); SelectObject(da, o); });
    GdiCall("canvas_reset_and_handle", [&] { a.Canvas()->ResetTools(); a.Canvas()->Handle(); });
    GdiCall("memset", [&] { std::memset(a.ScanLine(25), 0, a.RowBytes() * 26); });
}

// A transparent child of 396 x 90 capturing what lies under it on a GDI+ panel of 401 x 922 (the
// navigation column of a window at 200 %), in us.
void CaptureFromALargePanel() {
    THostForm host(500, 1000);
    auto* panel = new TzkGPPanel(host.Form());
    panel->SetBounds(0, 0, 401, 922);
    panel->SetFillColor(clWindow);
    panel->SetFillColorAlpha(255);
    panel->SetFrameSides({gppfsRight});
    panel->SetParent(host.Form());
    auto* child = new TzkGPButton(host.Form());
    child->SetBounds(2, 300, 396, 90);
    child->SetParent(panel);
    host.Show();
    PumpMessages();
    std::vector<double> times;
    for (int round = 0; round < 21; ++round) {
        const auto t = clock_type::now();
        for (int i = 0; i < 20; ++i)
            child->GetParentBG();
        times.push_back(std::chrono::duration<double, std::micro>(clock_type::now() - t).count() / 20);
    }
    Report("child_cost_capture_from_a_401x922_gppanel", Median(times), "us");
    TBitmap target;
    target.SetSize(401, 922);
    HDC dc = target.Canvas()->Handle();
    auto paint = [&](const char* Name) {
        std::vector<double> t;
        for (int round = 0; round < 11; ++round) {
            const auto start = clock_type::now();
            for (int i = 0; i < 10; ++i)
                panel->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
            t.push_back(std::chrono::duration<double, std::micro>(clock_type::now() - start).count() / 10);
        }
        Report((std::string("child_cost_401x922_gppanel_paint_") + Name).c_str(), Median(t), "us");
    };
    paint("fill_and_frame");
    panel->SetFillColorAlpha(0);
    paint("frame_only");
    panel->SetFrameSides({});
    paint("nothing");
    TBitmap a, b;
    a.SetSize(401, 922);
    b.SetPixelFormat(pf32bit);
    b.SetSize(401, 922);
    b.SetAlphaFormat(afPremultiplied);
    GdiCall("bitblt_401x922", [&] { BitBlt(dc, 0, 0, 401, 922, a.Canvas()->Handle(), 0, 0, SRCCOPY); });
    GdiCall("alphablend_401x922", [&] {
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(dc, 0, 0, 401, 922, b.Canvas()->Handle(), 0, 0, 401, 922, blend);
    });
    GdiCall("fillrect_401x922", [&] { target.Canvas()->FillRect(TRect(0, 0, 401, 922)); });
}

int main() {
    TzkKit kit;
    CaptureFromALargePanel();
    GdiCalls();
    TApplication application;
    PaintEntry<TQuietControl>("class_layer_control");
    PaintEntry<TOpaqueKitControl>("kit_base_opaque");
    PaintEntry<TCounted<TzkCustomControl>>("kit_base_transparent");
    PaintEntry<TCounted<TzkButton>>("zkbutton");
    PaintEntry<TCounted<TzkGPButton>>("gpbutton");
    Rows(L"Windows", "windows");
    Rows(L"Windows10 Dark", "windows10dark");
    return 0;
}
