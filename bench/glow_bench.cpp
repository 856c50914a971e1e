// The glow's costs: a caption drawn with its glow, with the glow kept between paints and rebuilt for
// each, and the bilinear resize per megapixel.
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include "kit/drawutils/bitmaps.h"
#include "kit/drawutils/glow.h"
#include "bench/benchmark.h"
#include "kit/kit.h"

using namespace zk;
using namespace zkbench;

namespace {

// The caller owns the bitmap. Noise relies on the 32-bit format, because it writes each pixel as
// one std::uint32_t.
std::unique_ptr<TBitmap> Bitmap32(int w, int h) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(w, h);
    return bmp;
}

std::unique_ptr<TBitmap> Noise(int w, int h) {
    auto bmp = Bitmap32(w, h);
    // The fixed seed gives the same pixels on every run of the benchmark, so figures from two runs
    // compare the same work.
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y) {
        auto* p = static_cast<std::uint32_t*>(bmp->ScanLine(y));
        for (int x = 0; x < w; ++x)
            p[x] = rng();
    }
    return bmp;
}

void TextGlow() {
    // A button caption: 160 x 40 with a glow of 7, as the controls draw it.
    auto target = Bitmap32(200, 80);
    TCanvas* canvas = target->Canvas();
    canvas->Font()->SetName(L"Tahoma");
    canvas->Font()->SetHeight(-15);
    const TRect r(20, 20, 180, 60);
    const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    // Starts empty and is shared by all calls of paint. The rebuilding runs go first, so the
    // cached runs begin with whatever those left here.
    std::unique_ptr<TBitmap> cache;
    auto paint = [&](bool recreate) {
        DrawTextWithGlow(cache, recreate, canvas, r, L"Glowing caption", flags, 0, clHighlight, 7, true, 255,
                         false, false);
        // GDI may queue drawing calls and return early. Flushing inside the timed lambda charges
        // each run for its own drawing.
        GdiFlush();
    };
    double rebuilt = MillisecondsPerRun([&] { paint(true); }, 50, 500);
    double cached = MillisecondsPerRun([&] { paint(false); }, 200, 500);
    double uncached = MillisecondsPerRun(
        [&] {
            DrawTextWithGlowNoCache(canvas, r, L"Glowing caption", flags, 0, clHighlight, 7, true, 255, false,
                                    false);
            GdiFlush();
        },
        50, 500);
    // The timings are in milliseconds, so 0.25 ms is reported as 250 us.
    Report("glow_text_paint_rebuilt", rebuilt * 1000, "us");
    Report("glow_text_paint_nocache", uncached * 1000, "us");
    Report("glow_text_paint_cached", cached * 1000, "us");
    Report("glow_text_cache_speedup", rebuilt / cached, "x");
}

void Resize() {
    auto small = Noise(256, 256);
    auto large = Noise(1024, 1024);
    auto enlarged = Bitmap32(1024, 1024);
    auto shrunk = Bitmap32(256, 256);
    // From 256 x 256 this stretches 6.25 times across but 2.5 times down, so the two axes need
    // different steps.
    auto skewed = Bitmap32(1600, 640);
    double up = MillisecondsPerRun([&] { SmoothResizeBitmap(small.get(), enlarged.get()); }, 5, 500);
    double down = MillisecondsPerRun([&] { SmoothResizeBitmap(large.get(), shrunk.get()); }, 20, 500);
    double odd = MillisecondsPerRun([&] { SmoothResizeBitmap(small.get(), skewed.get()); }, 5, 500);
    // Per megapixel of the destination, which is what the resize walks.
    Report("smooth_resize_enlarge", up / (1024.0 * 1024 / 1e6), "ms/Mpx");
    // The destination is 0.065536 megapixels, so a run of 1 ms is reported as about 15.3 ms/Mpx.
    // Dividing by the source size instead would make shrinking look 16 times cheaper.
    Report("smooth_resize_shrink", down / (256.0 * 256 / 1e6), "ms/Mpx");
    Report("smooth_resize_nonuniform", odd / (1600.0 * 640 / 1e6), "ms/Mpx");
}

} // namespace

int main() {
    zk::TzkKit kit;
    vcl::TApplication application;
    TextGlow();
    Resize();
    return 0;
}
