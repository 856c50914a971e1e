// The paint pipeline's costs: how often a repaint draws, captures and copies, and the blur's speed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>
#include "bench/benchmark.h"
#include "kit/kit.h"
#include "tests/support/referenceblur.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

// The fixed seed gives the same pixels on every run, so timings of one size stay comparable. Each
// value fills all 32 bits, so alpha is random too and the colours are not premultiplied. The
// 32-bit format is what lets a row be written as one std::uint32_t per pixel.
std::unique_ptr<TBitmap> NoiseBitmap(int w, int h) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(w, h);
    std::mt19937 rng(42);
    for (int y = 0; y < h; ++y) {
        auto* p = static_cast<std::uint32_t*>(bmp->ScanLine(y));
        for (int x = 0; x < w; ++x)
            p[x] = rng();
    }
    return bmp;
}

// Each measurement zeroes the counters, does one action and pumps the messages before reading
// them, so paints that are still queued count towards the action that caused them.
void PaintCounts() {
    THostForm host(400, 300);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(0, 0, 400, 300);
    panel->SetColor(clGreen);
    panel->SetParent(host.Form());
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(50, 50, 120, 40);
    control->SetParent(panel);
    host.Show();

    control->ResetCounts();
    panel->PaintCount = 0;
    control->RePaintControl();
    PumpMessages();
    Report("hover_repaint_drawcontrol", control->DrawCount, "calls");
    Report("hover_repaint_parent_paints", panel->PaintCount, "paints");
    Report("hover_repaint_copies", control->PaintCount, "copies");

    // Only Left changes, from 50 to 51, and the size stays 120 x 40, so the counts belong to the
    // move alone.
    control->ResetCounts();
    panel->PaintCount = 0;
    control->SetBounds(51, 50, 120, 40);
    PumpMessages();
    Report("move_1px_captures", control->CaptureCount, "captures");
    Report("move_1px_drawcontrol", control->DrawCount, "calls");

    // FullUpdateControl over three levels of transparent controls under an opaque container.
    auto* container = new TCountingControl(host.Form());
    container->SetTransparentBackground(false);
    container->SetBounds(0, 100, 400, 200);
    container->SetParent(panel);
    std::vector<TCountingControl*> chain;
    TWinControl* parent = container;
    for (int depth = 0; depth < 3; ++depth) {
        auto* c = new TCountingControl(host.Form());
        // Each level is smaller than its parent and sits at 10, 10 inside it: 300 x 150, then 240
        // x 110, then 180 x 70. No level is clipped away by the one above.
        c->SetBounds(10, 10, 300 - 60 * depth, 150 - 40 * depth);
        c->SetParent(parent);
        chain.push_back(c);
        parent = c;
    }
    // Paints left over from creating the controls must run before the reset, or they would be
    // counted as part of the full update.
    PumpMessages();
    for (auto* c : chain)
        c->ResetCounts();
    container->FullUpdateControl();
    PumpMessages();
    for (int depth = 0; depth < 3; ++depth) {
        char name[64];
        std::snprintf(name, sizeof name, "full_update_depth%d_drawcontrol", depth + 1);
        Report(name, chain[depth]->DrawCount, "calls");
    }
    // The sum covers the three nested controls, not the container they stand in.
    int copies = 0;
    for (auto* c : chain)
        copies += c->CopyDrawCount;
    Report("full_update_copy_paints_for_captures", copies, "calls");
}

void BlurSpeed() {
    // 1000 x 1000 is one megapixel, so the time of one run is already in ms per megapixel.
    auto big = NoiseBitmap(1000, 1000);
    double fastMs = MillisecondsPerRun([&] { StackBlur(big.get(), 16); }, 5, 300);
    Report("stackblur_r16", fastMs, "ms/megapixel");
    // Against the straightforward blur on one image of 500 x 400, the three taking turns (medians):
    // the blur as it runs on this CPU, and kept to its SSE2 path.
    auto image = NoiseBitmap(500, 400);
    std::vector<double> fast, sse2, reference;
    for (int round = 0; round < 15; ++round) {
        fast.push_back(MillisecondsPerRun([&] { StackBlur(image.get(), 16); }, 5, 0));
        sse2.push_back(MillisecondsPerRun([&] { StackBlurWithThreads(image.get(), 16, 1, false); }, 5, 0));
        reference.push_back(MillisecondsPerRun([&] { ReferenceStackBlur(image.get(), 16); }, 1, 0));
    }
    const double f = Median(fast), s = Median(sse2), r = Median(reference);
    // 500 x 400 is a fifth of a megapixel, hence the factor 5: a median of 8 ms is reported as 40.
    Report("stackblur_r16_straightforward", r * 5, "ms/megapixel");
    Report("stackblur_r16_uses_avx2", StackBlurHasAvx2() ? 1 : 0, "");
    // The reference time is on top, so a value above 1 means the kit's blur is faster.
    Report("stackblur_r16_speedup", r / f, "x");
    Report("stackblur_r16_sse2_speedup", r / s, "x");
    // One thread against two by size, in turns: where sharing the work starts to pay.
    for (int side : {256, 512, 1000, 1448, 2048}) {
        auto bmp = NoiseBitmap(side, side);
        double one = 0, two = 0;
        for (int round = 0; round < 5; ++round) {
            one += MillisecondsPerRun([&] { StackBlurWithThreads(bmp.get(), 16, 1); }, 3, 20);
            two += MillisecondsPerRun([&] { StackBlurWithThreads(bmp.get(), 16, 2); }, 3, 20);
        }
        char name[64];
        std::snprintf(name, sizeof name, "stackblur_r16_%dx%d_two_threads_vs_one", side, side);
        // Both sums hold five rounds, so their ratio needs no averaging. Here a value below 1
        // means two threads win: 6 ms against 10 ms gives 0.6.
        Report(name, two / one, "x");
    }
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    PaintCounts();
    BlurSpeed();
    return 0;
}
