// One animated open of a frame bar's middle item (five items; the first open above it, the last
// open below it; each frame holds three kit controls that count their paints): how many frames the
// slide shows, and how many paints each frame costs, for the windows that move (the opening
// frame, the headers and the frame below it) and for those that stay (the headers and the frame
// above). Also the time of one frame of the slide against one full redraw of the same bar.
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <vector>
#include "bench/benchmark.h"
#include "bench/paintcounter.h"
#include "kit/extcontrols/framebar.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

struct TFrameBarRig {
    THostForm Host{340, 720};
    TzkFrameBar* Bar;
    std::vector<TFrame*> Frames{5, nullptr};

    TFrameBarRig() {
        Bar = new TzkFrameBar(Host.Form());
        Bar->SetBorderStyle(bsNone);
        Bar->SetBounds(0, 0, 320, 700);
        Bar->SetParent(Host.Form());
        for (int i = 0; i < 5; ++i) {
            TzkFrameBarItem* item = Bar->Items()->Add();
            item->SetCaption(L"Item " + std::to_wstring(i + 1));
            item->OnFrameCreate = [this, i](TzkFrameBarItem*, TFrame*& Frame) {
                auto* frame = new TFrame(Host.Form());
                frame->SetHeight(150);
                for (int k = 0; k < 3; ++k) {
                    auto* c = new TCountingControl(Host.Form());
                    c->SetBounds(10, 10 + k * 45, 280, 40);
                    c->SetParent(frame);
                }
                Frames[i] = Frame = frame;
            };
        }
        Host.Show();
        Bar->SetAnimation(false);
        Bar->OpenFrame(0);
        Bar->OpenFrame(4);
        Bar->SetAnimation(true);
        PumpMessages();
    }
    // The windows of the bar that a slide of item 2 moves.
    bool Moves(HWND Wnd) {
        for (int i = 2; i < 5; ++i) {
            if (Wnd == Bar->Items()->Items(i)->Button()->Handle())
                return true;
            if (TFrame* f = Frames[i]; f && (Wnd == f->Handle() || IsChild(f->Handle(), Wnd)))
                return true;
        }
        return false;
    }
};

void OpenAnimation() {
    TFrameBarRig rig;
    int frames = 0;
    std::map<HWND, int> paints;
    {
        TPaintCounter counter;
        const int passes = rig.Bar->LayoutPassCount();
        rig.Bar->OpenFrame(2);
        PumpUntil([&] { return !rig.Bar->Animating(); }, 5000);
        PumpMessages();
        frames = rig.Bar->LayoutPassCount() - passes;
        paints = counter.Counts;
    }
    int moving = 0, still = 0, bar = 0;
    for (const auto& [wnd, count] : paints) {
        if (wnd == rig.Bar->Handle())
            bar += count;
        else if (IsChild(rig.Bar->Handle(), wnd))
            (rig.Moves(wnd) ? moving : still) += count;
    }
    Report("framebar_open_frames", frames, "frames");
    Report("framebar_open_paints_per_frame_moving", static_cast<double>(moving) / frames, "paints");
    Report("framebar_open_paints_per_frame_still", static_cast<double>(still) / frames, "paints");
    Report("framebar_open_bar_paints_per_frame", static_cast<double>(bar) / frames, "paints");

    // One frame of the slide (layout and the repaint of what moved) against one full redraw of the
    // bar, interleaved round by round after three unmeasured rounds; medians of the rounds.
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point From) {
        return std::chrono::duration<double, std::milli>(clock::now() - From).count();
    };
    std::vector<double> frameMs, ratios;
    for (int round = 0; round < 23; ++round) {
        rig.Bar->SetAnimation(false);
        rig.Bar->CloseFrame(2);
        rig.Bar->SetAnimation(true);
        auto start = clock::now();
        rig.Bar->OpenFrame(2);      // the first step now
        rig.Bar->FinishAnimation(); // the other six and the end, without waiting for the timer
        const double open = ms(start) / frames;
        start = clock::now();
        rig.Bar->FullRedraw();
        const double full = ms(start);
        if (round < 3)
            continue;
        frameMs.push_back(open);
        ratios.push_back(open / full);
    }
    Report("framebar_open_frame_ms", Median(frameMs), "ms");
    Report("framebar_open_frame_vs_full_redraw", Median(ratios), "ratio");
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    OpenAnimation();
    return 0;
}
