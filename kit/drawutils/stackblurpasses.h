// The stack blur's two passes (stackblur.cpp explains the kernel), written once over a group of
// lanes: the pixels that one vector register holds. stackblur.cpp instantiates them with SSE2 (one
// pixel a vector) and stackblur_avx2.cpp, compiled for AVX2, with two pixels a vector.
//
// Included by those two files only. Everything but the image description lives in an unnamed
// namespace, so each file gets its own copy compiled for its own instruction set: no inline
// function compiled for AVX2 can be picked by the linker for code that runs without it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define ZK_STACKBLUR_SSE2 1
#endif
#if defined(__x86_64__) || defined(_M_X64)
#define ZK_STACKBLUR_AVX2 1
#endif

namespace zk {

// A 32-bit image: Top is the first pixel of the top row, Stride the bytes from a row to the one below.
struct TStackBlurImage {
    std::uint8_t* Top;
    std::ptrdiff_t Stride;
    int Width, Height;
};

constexpr int MaxStackBlurRadius = 1022;

#if ZK_STACKBLUR_AVX2
// The passes with two pixels a vector (stackblur_avx2.cpp); call them only where the CPU has AVX2.
void StackBlurRowsAvx2(const TStackBlurImage& Image, int Y0, int Y1, int Radius);
void StackBlurColumnsAvx2(const TStackBlurImage& Image, int X0, int X1, int Radius, const std::uint8_t* LastRow);
#endif

namespace {

inline std::uint8_t* RowOf(const TStackBlurImage& Image, int Y) { return Image.Top + Image.Stride * Y; }
inline int ClampIndex(int I, int Last) { return I < 0 ? 0 : (I > Last ? Last : I); }
inline int KernelWeight(int Radius, int Distance) { return Radius + 1 - (Distance < 0 ? -Distance : Distance); }

// Zeroed scratch memory of this file's own types (no std::vector of a shared type, see above).
template <class T> class TScratch {
public:
    explicit TScratch(std::size_t Count) : FItems(new T[Count]()) {}
    T& operator[](std::size_t I) { return FItems[I]; }
    T* Data() { return FItems.get(); }

private:
    std::unique_ptr<T[]> FItems;
};

struct TPixelWord {
    std::uint32_t Bits;
};

#if ZK_STACKBLUR_SSE2

// One pixel's blue, green, red (and alpha) sums, one 32-bit lane each.
struct TOnePixelLanes {
    static constexpr int Pixels = 1;
    using TPacked = std::uint32_t;
    static constexpr TPacked OpaqueAlpha = 0xFF000000u;
    __m128i V = _mm_setzero_si128();

    static TOnePixelLanes Across(const std::uint8_t* P) {
        std::uint32_t bits;
        std::memcpy(&bits, P, 4);
        const __m128i zero = _mm_setzero_si128();
        return {_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), zero), zero)};
    }
    static TOnePixelLanes Down(const std::uint8_t* P, std::ptrdiff_t) { return Across(P); }
    void Add(const TOnePixelLanes& O) { V = _mm_add_epi32(V, O.V); }
    void Sub(const TOnePixelLanes& O) { V = _mm_sub_epi32(V, O.V); }
    // Lanes below 2^15 read as 16-bit pairs (value, 0), so one multiply-add scales them all.
    void AddWeighted(const TOnePixelLanes& P, int Weight) { V = _mm_add_epi32(V, _mm_madd_epi16(P.V, _mm_set1_epi32(Weight))); }

    // Floor division of every lane by (r + 1)^2: a multiply by m = ceil(2^s / d) with
    // s = 31 + ceil(log2 d) and a shift by s. m < 2^32, and with d < 2^20 the error m d - 2^s < d
    // keeps S m / 2^s below the next integer for every sum S <= 255 d; the quotient is exact.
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
        TPacked operator()(const TOnePixelLanes& S) const {
            const __m128i even = _mm_srl_epi64(_mm_mul_epu32(S.V, Multiplier), Shift);
            const __m128i odd = _mm_srl_epi64(_mm_mul_epu32(_mm_srli_epi64(S.V, 32), Multiplier), Shift);
            const __m128i q = _mm_or_si128(even, _mm_slli_epi64(odd, 32));
            const __m128i words = _mm_packs_epi32(q, q);
            return static_cast<TPacked>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
        }
    };
};

#else

struct TOnePixelLanes {
    static constexpr int Pixels = 1;
    using TPacked = std::uint32_t;
    static constexpr TPacked OpaqueAlpha = 0xFF000000u;
    std::uint32_t B = 0, G = 0, R = 0;

    static TOnePixelLanes Across(const std::uint8_t* P) { return {P[0], P[1], P[2]}; }
    static TOnePixelLanes Down(const std::uint8_t* P, std::ptrdiff_t) { return Across(P); }
    void Add(const TOnePixelLanes& O) {
        B += O.B;
        G += O.G;
        R += O.R;
    }
    void Sub(const TOnePixelLanes& O) {
        B -= O.B;
        G -= O.G;
        R -= O.R;
    }
    void AddWeighted(const TOnePixelLanes& P, int Weight) {
        const auto w = static_cast<std::uint32_t>(Weight);
        B += P.B * w;
        G += P.G * w;
        R += P.R * w;
    }

    // Floor division by a multiply and a 48-bit shift, exact for every sum a channel reaches.
    struct TDivider {
        static constexpr int DivisionShift = 48;
        std::uint64_t Multiplier;
        explicit TDivider(std::uint32_t Divisor)
            : Multiplier(((std::uint64_t(1) << DivisionShift) + Divisor - 1) / Divisor) {}
        std::uint32_t One(std::uint32_t Sum) const { return static_cast<std::uint32_t>((Sum * Multiplier) >> DivisionShift); }
        TPacked operator()(const TOnePixelLanes& S) const { return One(S.B) | (One(S.G) << 8) | (One(S.R) << 16); }
    };
};

#endif

// Blurs a group of TLanes::Pixels lines of Count pixels each, one line a lane. Lines holds a copy
// of the source lines, LineStride bytes apart; the results go to Out, OutStride bytes apart, each
// pixel keeping its alpha. A stride of 0 runs one line in every lane. Stack holds 2r + 1 entries.
template <class TLanes>
void BlurLineGroup(const std::uint8_t* Lines, std::ptrdiff_t LineStride, int Count, std::uint8_t* Out,
                   std::ptrdiff_t OutStride, int Radius, const typename TLanes::TDivider& Divide, TLanes* Stack) {
    const int div = 2 * Radius + 1;
    const int last = Count - 1;
    TLanes sum, sumIn, sumOut;
    for (int i = -Radius; i <= Radius; ++i) {
        TLanes p = TLanes::Down(Lines + 4 * ClampIndex(i, last), LineStride);
        Stack[i + Radius] = p;
        sum.AddWeighted(p, KernelWeight(Radius, i));
        if (i > 0)
            sumIn.Add(p);
        else
            sumOut.Add(p);
    }
    int stackPointer = Radius;
    for (int x = 0; x < Count; ++x) {
        const typename TLanes::TPacked colours = Divide(sum);
        for (int k = 0; k < TLanes::Pixels; ++k) {
            const std::uint32_t pixel = (static_cast<std::uint32_t>(colours >> (32 * k)) & 0x00FFFFFFu) |
                                        (std::uint32_t(Lines[LineStride * k + 4 * x + 3]) << 24);
            std::memcpy(Out + OutStride * k + 4 * x, &pixel, 4);
        }
        sum.Sub(sumOut);
        int stackStart = stackPointer + div - Radius;
        if (stackStart >= div)
            stackStart -= div;
        TLanes& slot = Stack[stackStart];
        sumOut.Sub(slot);
        slot = TLanes::Down(Lines + 4 * (x + Radius + 1 < last ? x + Radius + 1 : last), LineStride);
        sumIn.Add(slot);
        sum.Add(sumIn);
        if (++stackPointer == div)
            stackPointer = 0;
        const TLanes& next = Stack[stackPointer];
        sumOut.Add(next);
        sumIn.Sub(next);
    }
}

// The horizontal pass over rows [Y0, Y1), TLanes::Pixels rows at a time, each from a copy of itself.
template <class TLanes> void BlurRows(const TStackBlurImage& Image, int Y0, int Y1, int Radius) {
    static_assert(TLanes::Pixels <= 2, "a short last group runs its one row in every lane");
    const typename TLanes::TDivider divide(static_cast<std::uint32_t>((Radius + 1) * (Radius + 1)));
    const std::size_t lineBytes = static_cast<std::size_t>(Image.Width) * 4;
    TScratch<TPixelWord> lines(static_cast<std::size_t>(Image.Width) * TLanes::Pixels);
    TScratch<TLanes> stack(2 * Radius + 1);
    auto* copy = reinterpret_cast<std::uint8_t*>(lines.Data());
    for (int y = Y0; y < Y1; y += TLanes::Pixels) {
        const bool whole = y + TLanes::Pixels <= Y1;
        const int rows = whole ? TLanes::Pixels : 1;
        for (int k = 0; k < rows; ++k)
            std::memcpy(copy + lineBytes * k, RowOf(Image, y + k), lineBytes);
        const auto stride = static_cast<std::ptrdiff_t>(whole ? lineBytes : 0);
        BlurLineGroup<TLanes>(copy, stride, Image.Width, RowOf(Image, y), whole ? Image.Stride : 0, Radius,
                              divide, stack.Data());
    }
}

// The vertical pass over columns [X0, X1), whose count is a multiple of TLanes::Pixels: the same
// running sums, one set per group of columns, all going down together row by row so that memory
// is read in order; the stack holds 2r + 1 source rows. LastRow is a copy of the bottom row, which
// may be overwritten before it is read again.
template <class TLanes>
void BlurColumns(const TStackBlurImage& Image, int X0, int X1, int Radius, const std::uint8_t* LastRow) {
    const typename TLanes::TDivider divide(static_cast<std::uint32_t>((Radius + 1) * (Radius + 1)));
    const int w = X1 - X0, h = Image.Height, groups = w / TLanes::Pixels;
    const int div = 2 * Radius + 1;
    constexpr int groupBytes = 4 * TLanes::Pixels;
    TScratch<TLanes> sum(groups), sumIn(groups), sumOut(groups);
    // The stack keeps source pixels (a quarter of the memory of their sums), unpacked as they are used.
    TScratch<TPixelWord> rows(static_cast<std::size_t>(div) * w);
    auto stackRow = [&](int i) { return reinterpret_cast<std::uint8_t*>(rows.Data() + static_cast<std::size_t>(i) * w); };
    for (int i = -Radius; i <= Radius; ++i) {
        const std::uint8_t* src = RowOf(Image, ClampIndex(i, h - 1)) + 4 * X0;
        std::memcpy(stackRow(i + Radius), src, std::size_t(w) * 4);
        const int weight = KernelWeight(Radius, i);
        for (int g = 0; g < groups; ++g) {
            TLanes p = TLanes::Across(src + groupBytes * g);
            sum[g].AddWeighted(p, weight);
            if (i > 0)
                sumIn[g].Add(p);
            else
                sumOut[g].Add(p);
        }
    }
    // Source rows are read ahead of the rows being written; keep the ones not yet read intact by
    // reading row y + r + 1 before row y is written (it always lies below y).
    int stackPointer = Radius;
    for (int y = 0; y < h; ++y) {
        const int ahead = y + Radius + 1;
        const std::uint8_t* src = (ahead >= h - 1 ? LastRow : RowOf(Image, ahead)) + 4 * X0;
        int stackStart = stackPointer + div - Radius;
        if (stackStart >= div)
            stackStart -= div;
        std::uint8_t* slot = stackRow(stackStart);
        if (++stackPointer == div)
            stackPointer = 0;
        const std::uint8_t* next = stackRow(stackPointer);
        std::uint8_t* out = RowOf(Image, y) + 4 * X0;
        for (int g = 0; g < groups; ++g) {
            const std::ptrdiff_t at = std::ptrdiff_t(groupBytes) * g;
            const typename TLanes::TPacked pixels = divide(sum[g]) | TLanes::OpaqueAlpha;
            std::memcpy(out + at, &pixels, groupBytes);
            sum[g].Sub(sumOut[g]);
            sumOut[g].Sub(TLanes::Across(slot + at));
            std::memcpy(slot + at, src + at, groupBytes);
            sumIn[g].Add(TLanes::Across(slot + at));
            sum[g].Add(sumIn[g]);
            const TLanes leaving = TLanes::Across(next + at);
            sumOut[g].Add(leaving);
            sumIn[g].Sub(leaving);
        }
    }
}

} // namespace
} // namespace zk
