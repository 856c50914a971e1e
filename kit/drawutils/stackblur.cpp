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
// 32 x 32-bit multiplies; other targets run the same steps one channel at a time. Either way the
// quotient is the exact floor, so both give the same bytes. Images of StackBlurThreadPixels or more
// are split in two: rows for the first pass, columns for the second, one half on a second thread.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>
#include "kit/drawutils/parentbackground.h"
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define ZK_STACKBLUR_SSE2 1
#endif

namespace zk {

namespace {

constexpr int MaxStackBlurRadius = 1022;

#if ZK_STACKBLUR_SSE2

// A pixel's blue, green, red (and alpha) sums, one 32-bit lane each.
struct TSums {
    __m128i V = _mm_setzero_si128();
    static TSums Of(const std::uint8_t* P) {
        std::uint32_t bits;
        std::memcpy(&bits, P, 4);
        const __m128i zero = _mm_setzero_si128();
        return {_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), zero), zero)};
    }
    void Add(const TSums& O) { V = _mm_add_epi32(V, O.V); }
    void Sub(const TSums& O) { V = _mm_sub_epi32(V, O.V); }
    // Lanes below 2^15 read as 16-bit pairs (value, 0), so one multiply-add scales them all.
    void AddWeighted(const TSums& P, std::uint32_t Weight) {
        V = _mm_add_epi32(V, _mm_madd_epi16(P.V, _mm_set1_epi32(static_cast<int>(Weight))));
    }
};

// Floor division of every lane by (r + 1)^2: a multiply by m = ceil(2^s / d) with s = 31 + ceil(log2 d)
// and a shift by s. m < 2^32, and with d < 2^20 the error m d - 2^s < d keeps S m / 2^s below the next
// integer for every sum S <= 255 d; the quotient is exact.
struct TDivider {
    __m128i Multiplier, Shift;
    explicit TDivider(std::uint32_t Divisor) {
        int bits = 0;
        while ((std::uint64_t(1) << bits) < Divisor)
            ++bits;
        const int shift = 31 + bits;
        const std::uint64_t m = ((std::uint64_t(1) << shift) + Divisor - 1) / Divisor;
        Multiplier = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(m)));
        Shift = _mm_cvtsi32_si128(shift);
    }
    // The quotients packed as bytes: blue, green, red, then the alpha lane's.
    std::uint32_t operator()(const TSums& S) const {
        const __m128i even = _mm_srl_epi64(_mm_mul_epu32(S.V, Multiplier), Shift);
        const __m128i odd = _mm_srl_epi64(_mm_mul_epu32(_mm_srli_epi64(S.V, 32), Multiplier), Shift);
        const __m128i q = _mm_or_si128(even, _mm_slli_epi64(odd, 32));
        const __m128i words = _mm_packs_epi32(q, q);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
};

#else

struct TSums {
    std::uint32_t B = 0, G = 0, R = 0;
    static TSums Of(const std::uint8_t* P) { return {P[0], P[1], P[2]}; }
    void Add(const TSums& O) {
        B += O.B;
        G += O.G;
        R += O.R;
    }
    void Sub(const TSums& O) {
        B -= O.B;
        G -= O.G;
        R -= O.R;
    }
    void AddWeighted(const TSums& P, std::uint32_t Weight) {
        B += P.B * Weight;
        G += P.G * Weight;
        R += P.R * Weight;
    }
};

// Floor division by a multiply and a 48-bit shift, exact for every sum a channel reaches.
struct TDivider {
    static constexpr int DivisionShift = 48;
    std::uint64_t Multiplier;
    explicit TDivider(std::uint32_t Divisor)
        : Multiplier(((std::uint64_t(1) << DivisionShift) + Divisor - 1) / Divisor) {}
    std::uint32_t One(std::uint32_t Sum) const {
        return static_cast<std::uint32_t>((Sum * Multiplier) >> DivisionShift);
    }
    std::uint32_t operator()(const TSums& S) const { return One(S.B) | (One(S.G) << 8) | (One(S.R) << 16); }
};

#endif

// Writes the blurred colour and the given alpha byte.
inline void Store(std::uint8_t* Out, std::uint32_t Colour, std::uint32_t Alpha) {
    const std::uint32_t pixel = (Colour & 0x00FFFFFFu) | (Alpha << 24);
    std::memcpy(Out, &pixel, 4);
}

// Blurs one line of Count pixels. Line holds a copy of the source pixels; the result goes to Out
// (pixel stride 4 bytes), each pixel keeping its alpha. Stack is scratch of 2r + 1 entries.
void BlurLine(const std::uint8_t* Line, int Count, std::uint8_t* Out, int Radius, const TDivider& Divide,
              std::vector<TSums>& Stack) {
    const int div = 2 * Radius + 1;
    const int last = Count - 1;
    TSums sum, sumIn, sumOut;
    for (int i = -Radius; i <= Radius; ++i) {
        TSums p = TSums::Of(Line + 4 * std::clamp(i, 0, last));
        Stack[i + Radius] = p;
        sum.AddWeighted(p, static_cast<std::uint32_t>(Radius + 1 - std::abs(i)));
        if (i > 0)
            sumIn.Add(p);
        else
            sumOut.Add(p);
    }
    int stackPointer = Radius;
    for (int x = 0; x < Count; ++x) {
        Store(Out + 4 * x, Divide(sum), Line[4 * x + 3]);
        sum.Sub(sumOut);
        int stackStart = stackPointer + div - Radius;
        if (stackStart >= div)
            stackStart -= div;
        TSums& slot = Stack[stackStart];
        sumOut.Sub(slot);
        slot = TSums::Of(Line + 4 * std::min(x + Radius + 1, last));
        sumIn.Add(slot);
        sum.Add(sumIn);
        if (++stackPointer == div)
            stackPointer = 0;
        const TSums& next = Stack[stackPointer];
        sumOut.Add(next);
        sumIn.Sub(next);
    }
}

struct TImage {
    std::uint8_t* Top;
    std::ptrdiff_t Stride; // from a row to the one below it
    int Width, Height;
    std::uint8_t* Row(int Y) const { return Top + Stride * Y; }
};

// The horizontal pass over rows [Y0, Y1): each row from a copy of itself.
void BlurRows(const TImage& Image, int Y0, int Y1, int Radius, const TDivider& Divide) {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(Image.Width) * 4);
    std::vector<TSums> stack(2 * Radius + 1);
    for (int y = Y0; y < Y1; ++y) {
        std::copy_n(Image.Row(y), line.size(), line.data());
        BlurLine(line.data(), Image.Width, Image.Row(y), Radius, Divide, stack);
    }
}

// The vertical pass over columns [X0, X1): the same running sums, one set per column, all columns
// going down together row by row so that memory is read in order; the stack holds 2r + 1 source rows.
// LastRow is a copy of the bottom row, which may be overwritten before it is read again.
void BlurColumns(const TImage& Image, int X0, int X1, int Radius, const TDivider& Divide,
                 const std::uint8_t* LastRow) {
    const int w = X1 - X0, h = Image.Height;
    const int div = 2 * Radius + 1;
    std::vector<TSums> sum(w), sumIn(w), sumOut(w);
    // The stack keeps source pixels (a quarter of the memory of their sums), unpacked as they are used.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(div) * w);
    auto stackRow = [&](int i) { return rows.data() + static_cast<std::size_t>(i) * w; };
    auto sums = [](const std::uint32_t& Pixel) { return TSums::Of(reinterpret_cast<const std::uint8_t*>(&Pixel)); };
    // Source rows are read ahead of the rows being written; keep the ones not yet read intact by
    // reading row y + r + 1 before row y is written (it always lies below y).
    for (int i = -Radius; i <= Radius; ++i) {
        const std::uint8_t* src = Image.Row(std::clamp(i, 0, h - 1)) + 4 * X0;
        std::uint32_t* slot = stackRow(i + Radius);
        std::memcpy(slot, src, std::size_t(w) * 4);
        const auto weight = static_cast<std::uint32_t>(Radius + 1 - std::abs(i));
        for (int x = 0; x < w; ++x) {
            TSums p = TSums::Of(src + 4 * x);
            sum[x].AddWeighted(p, weight);
            if (i > 0)
                sumIn[x].Add(p);
            else
                sumOut[x].Add(p);
        }
    }
    int stackPointer = Radius;
    for (int y = 0; y < h; ++y) {
        int ahead = y + Radius + 1;
        const std::uint8_t* src = (ahead >= h - 1 ? LastRow : Image.Row(ahead)) + 4 * X0;
        int stackStart = stackPointer + div - Radius;
        if (stackStart >= div)
            stackStart -= div;
        std::uint32_t* slot = stackRow(stackStart);
        if (++stackPointer == div)
            stackPointer = 0;
        const std::uint32_t* next = stackRow(stackPointer);
        std::uint8_t* out = Image.Row(y) + 4 * X0;
        for (int x = 0; x < w; ++x) {
            Store(out + 4 * x, Divide(sum[x]), 255);
            sum[x].Sub(sumOut[x]);
            sumOut[x].Sub(sums(slot[x]));
            std::memcpy(&slot[x], src + 4 * x, 4);
            const TSums incoming = sums(slot[x]);
            sumIn[x].Add(incoming);
            sum[x].Add(sumIn[x]);
            const TSums leaving = sums(next[x]);
            sumOut[x].Add(leaving);
            sumIn[x].Sub(leaving);
        }
    }
}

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

void StackBlurWithThreads(TBitmap* Bitmap, int Radius, int Threads) {
    if (!Bitmap || Radius <= 0 || Bitmap->Empty() || Bitmap->BitsPerPixel() != 32)
        return;
    Radius = std::min(Radius, MaxStackBlurRadius);
    const TImage image{static_cast<std::uint8_t*>(Bitmap->ScanLine(0)),
                       -static_cast<std::ptrdiff_t>(Bitmap->RowBytes()), Bitmap->Width(), Bitmap->Height()};
    const TDivider divide(static_cast<std::uint32_t>((Radius + 1) * (Radius + 1)));
    const bool split = Threads >= 2;
    InHalves(split, image.Height, [&](int Y0, int Y1) { BlurRows(image, Y0, Y1, Radius, divide); });
    const std::vector<std::uint8_t> lastRow(image.Row(image.Height - 1),
                                            image.Row(image.Height - 1) + std::size_t(image.Width) * 4);
    InHalves(split, image.Width,
             [&](int X0, int X1) { BlurColumns(image, X0, X1, Radius, divide, lastRow.data()); });
}

void StackBlur(TBitmap* Bitmap, int Radius) {
    static const bool twoCores = std::thread::hardware_concurrency() >= 2;
    const bool large = Bitmap && static_cast<long long>(Bitmap->Width()) * Bitmap->Height() >= StackBlurThreadPixels;
    StackBlurWithThreads(Bitmap, Radius, large && twoCores ? 2 : 1);
}

} // namespace zk
