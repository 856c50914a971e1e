// Scrolling a 600 x 400 kit scroll box that holds 30 kit controls by one line: how often each
// control paints, and the time of one scroll with the box's full redraw against the library's
// own scrolling of the same box (children moved, the uncovered parts painted as they come).
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <vector>
#include "bench/benchmark.h"
#include "kit/controls/scrollbox.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/windowguards.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

struct TScrollRig {
    THostForm Host{620, 420};
    TzkScrollBox* Box;
    std::vector<TCountingControl*> Controls;

    TScrollRig() {
        Box = new TzkScrollBox(Host.Form());
        Box->SetBounds(0, 0, 600, 400);
        Box->SetStorePaintBuffer(true);
        Box->VertScrollBar()->SetIncrement(8);
        Box->SetParent(Host.Form());
        // Three columns of ten, 40 pixels apart: 800 pixels of content, the upper half on view.
        for (int i = 0; i < 30; ++i) {
            auto* c = new TCountingControl(Host.Form());
            c->SetBounds(20 + (i % 3) * 190, 10 + (i / 3) * 80, 170, 60);
            c->SetParent(Box);
            Controls.push_back(c);
        }
        Host.Show();
        PumpMessages();
    }
    // One line down and back up, every pending paint done.
    void ScrollOneLine(int Code) {
        SendMessageW(Box->Handle(), WM_VSCROLL, Code, 0);
        RedrawWindow(Box->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    int VisibleCount() {
        int n = 0;
        for (auto* c : Controls)
            if (c->Top() < Box->ClientHeight() && c->Top() + c->Height() > 0)
                ++n;
        return n;
    }
};

void ScrollByOneLine() {
    TScrollRig rig;
    for (bool full : {true, false}) {
        rig.Box->SetFullUpdate(full);
        for (auto* c : rig.Controls)
            c->ResetCounts();
        rig.ScrollOneLine(SB_LINEDOWN);
        int paints = 0, draws = 0;
        for (auto* c : rig.Controls) {
            paints += c->PaintCount;
            draws += c->DrawCount;
        }
        const int visible = rig.VisibleCount();
        Report(full ? "scrollbox_line_paints_per_control" : "scrollbox_line_paints_per_control_library",
               static_cast<double>(paints) / visible, "paints");
        Report(full ? "scrollbox_line_drawcontrol_per_control"
                    : "scrollbox_line_drawcontrol_per_control_library",
               static_cast<double>(draws) / visible, "calls");
        rig.ScrollOneLine(SB_LINEUP);
    }

    // The two ways take turns, one line down and back up each, so that the load of the machine
    // falls on both alike; the median of each way's single scrolls is reported.
    std::vector<double> runs[2];
    for (int i = 0; i < 40; ++i)
        for (bool full : {true, false}) {
            rig.Box->SetFullUpdate(full);
            for (int code : {SB_LINEDOWN, SB_LINEUP})
                runs[full ? 0 : 1].push_back(MillisecondsPerRun([&] { rig.ScrollOneLine(code); }, 1, 0));
        }
    const double times[2] = {Median(runs[0]), Median(runs[1])};
    Report("scrollbox_line_full_redraw", times[0], "ms");
    Report("scrollbox_line_library_scroll", times[1], "ms");
    Report("scrollbox_line_full_vs_library", times[0] / times[1], "ratio");
}

// Where the full redraw's time goes: the same steps as the box takes, timed one by one.
void FullRedrawPieces() {
    TScrollRig rig;
    rig.Box->SetFullUpdate(false); // the steps are taken here, one at a time
    HWND box = rig.Box->Handle();
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point from) {
        return std::chrono::duration<double, std::milli>(clock::now() - from).count();
    };
    std::vector<double> moved, redraw, frame;
    double captures = 0;
    const int runs = 40;
    for (int i = 0; i < runs; ++i) {
        for (auto* c : rig.Controls)
            c->ResetCounts();
        auto t = clock::now();
        {
            TRedrawOffGuard off(box);
            SendMessageW(box, WM_VSCROLL, i % 2 == 0 ? SB_LINEDOWN : SB_LINEUP, 0);
        }
        moved.push_back(ms(t));
        t = clock::now();
        RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        redraw.push_back(ms(t));
        t = clock::now();
        rig.Box->Perform(WM_NCPAINT, 0, 0);
        frame.push_back(ms(t));
        for (auto* c : rig.Controls)
            captures += c->CaptureCount;
    }
    Report("scrollbox_line_piece_move_redraw_off", Median(moved), "ms");
    Report("scrollbox_line_piece_redraw_all", Median(redraw), "ms");
    Report("scrollbox_line_piece_frame", Median(frame), "ms");
    // Parent-background captures of all 30 controls in one scroll, per control.
    Report("scrollbox_line_piece_captures_per_control", captures / runs / rig.Controls.size(), "captures");
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    ScrollByOneLine();
    FullRedrawPieces();
    return 0;
}
