// Stack blur: a triangular kernel over 2r + 1 pixels (weight r + 1 - |i| at distance i), kept as
// running sums, so the cost per pixel does not depend on the radius. Pixels beyond the edges
// repeat the edge pixel. One horizontal pass over the rows, then one vertical pass that runs all
// columns together, row by row, so that memory is read in order.
//
// The sums are divided by (r + 1)^2 through a multiply and a shift instead of a table of
// 256 * (r + 1)^2 quotients: the reciprocal is exact for every sum a channel can reach while
// (r + 1)^2 < 2^20, which holds for radii up to MaxStackBlurRadius.
//
// With SSE2 (always there on x86-64) a pixel's three sums are one vector and the division is two
// 32 x 32-bit multiplies; other targets run the same steps one channel at a time. Where the CPU
// has AVX2 (asked once at run time; only stackblur_avx2.cpp is compiled for it) one vector holds
// two pixels: two rows at a time in the first pass, two columns in the second. Every path computes
// the exact floor, so all give the same bytes (stackblurpasses.h holds the passes). Images of
// StackBlurThreadPixels or more are split in two: rows for the first pass, columns for the second,
// one half on a second thread.
#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/stackblurpasses.h"
#if ZK_STACKBLUR_AVX2 && defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#include <immintrin.h>
#endif

namespace zk {

namespace {

#if ZK_STACKBLUR_AVX2
bool CpuHasAvx2() {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#elif defined(_MSC_VER)
    // AVX2 in the CPU, and the system saving the vector registers (OSXSAVE, then XCR0's SSE and AVX bits).
    int info[4];
    __cpuid(info, 0);
    if (info[0] < 7)
        return false;
    __cpuid(info, 1);
    const bool osSavesAvx = (info[2] & (1 << 27)) && (info[2] & (1 << 28)) && (_xgetbv(0) & 6) == 6;
    __cpuidex(info, 7, 0);
    return osSavesAvx && (info[1] & (1 << 5));
#else
    return false;
#endif
}
#endif

// Runs Part(0, N / 2) on a second thread and Part(N / 2, N) here when Split, else Part(0, N).
template <class F> void InHalves(bool Split, int N, F&& Part) {
    if (!Split || N < 2) {
        Part(0, N);
        return;
    }
    std::thread first([&] { Part(0, N / 2); });
    Part(N / 2, N);
    first.join();
}

} // namespace

void StackBlurWithThreads(TBitmap* Bitmap, int Radius, int Threads, bool AllowAvx2) {
    if (!Bitmap || Radius <= 0 || Bitmap->Empty() || Bitmap->BitsPerPixel() != 32)
        return;
    Radius = std::min(Radius, MaxStackBlurRadius);
    const TStackBlurImage image{static_cast<std::uint8_t*>(Bitmap->ScanLine(0)),
                                -static_cast<std::ptrdiff_t>(Bitmap->RowBytes()), Bitmap->Width(), Bitmap->Height()};
    const bool avx2 = AllowAvx2 && StackBlurHasAvx2();
    const bool split = Threads >= 2;
    InHalves(split, image.Height, [&](int Y0, int Y1) {
#if ZK_STACKBLUR_AVX2
        if (avx2)
            return StackBlurRowsAvx2(image, Y0, Y1, Radius);
#endif
        BlurRows<TOnePixelLanes>(image, Y0, Y1, Radius);
    });
    const std::uint8_t* bottom = RowOf(image, image.Height - 1);
    const std::vector<std::uint8_t> lastRow(bottom, bottom + std::size_t(image.Width) * 4);
    InHalves(split, image.Width, [&](int X0, int X1) {
#if ZK_STACKBLUR_AVX2
        if (avx2)
            return StackBlurColumnsAvx2(image, X0, X1, Radius, lastRow.data());
#endif
        BlurColumns<TOnePixelLanes>(image, X0, X1, Radius, lastRow.data());
    });
    (void)avx2;
}

void StackBlur(TBitmap* Bitmap, int Radius) {
    static const bool twoCores = std::thread::hardware_concurrency() >= 2;
    const bool large = Bitmap && static_cast<long long>(Bitmap->Width()) * Bitmap->Height() >= StackBlurThreadPixels;
    StackBlurWithThreads(Bitmap, Radius, large && twoCores ? 2 : 1);
}

bool StackBlurHasAvx2() {
#if ZK_STACKBLUR_AVX2
    static const bool has = CpuHasAvx2();
    return has;
#else
    return false;
#endif
}

} // namespace zk
