// The stack blur's passes with two pixels a vector: compiled for AVX2 (the build gives this file
// alone the flag) and called by stackblur.cpp only once the CPU has said it has AVX2. Each lane
// does the same integer steps as the SSE2 path, so the bytes are the same.
#include "kit/drawutils/stackblurpasses.h"
#if ZK_STACKBLUR_AVX2
#include <immintrin.h>

namespace zk {
namespace {

// Two pixels' blue, green, red (and alpha) sums: the first pixel in the low half.
struct TTwoPixelLanes {
    static constexpr int Pixels = 2;
    using TPacked = std::uint64_t;
    static constexpr TPacked OpaqueAlpha = 0xFF000000FF000000ull;
    __m256i V = _mm256_setzero_si256();

    static TTwoPixelLanes Across(const std::uint8_t* P) {
        return {_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(P)))};
    }
    static TTwoPixelLanes Down(const std::uint8_t* P, std::ptrdiff_t Stride) {
        std::int32_t first, second;
        std::memcpy(&first, P, 4);
        std::memcpy(&second, P + Stride, 4);
        return {_mm256_cvtepu8_epi32(_mm_insert_epi32(_mm_cvtsi32_si128(first), second, 1))};
    }
    void Add(const TTwoPixelLanes& O) { V = _mm256_add_epi32(V, O.V); }
    void Sub(const TTwoPixelLanes& O) { V = _mm256_sub_epi32(V, O.V); }
    void AddWeighted(const TTwoPixelLanes& P, int Weight) {
        V = _mm256_add_epi32(V, _mm256_madd_epi16(P.V, _mm256_set1_epi32(Weight)));
    }

    // The SSE2 divider's multiply and shift (stackblurpasses.h shows why they are exact), on eight lanes.
    struct TDivider {
        __m256i Multiplier;
        __m128i Shift;
        explicit TDivider(std::uint32_t Divisor) {
            const TOnePixelLanes::TDivider narrow(Divisor);
            Multiplier = _mm256_broadcastsi128_si256(narrow.Multiplier);
            Shift = narrow.Shift;
        }
        // Both pixels' quotients as bytes, the first pixel in the low 32 bits.
        TPacked operator()(const TTwoPixelLanes& S) const {
            const __m256i even = _mm256_srl_epi64(_mm256_mul_epu32(S.V, Multiplier), Shift);
            const __m256i odd = _mm256_srl_epi64(_mm256_mul_epu32(_mm256_srli_epi64(S.V, 32), Multiplier), Shift);
            const __m256i q = _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
            const __m256i words = _mm256_packs_epi32(q, q);
            const __m256i bytes = _mm256_packus_epi16(words, words); // each half: its pixel four times
            const __m256i pair = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 0, 4, 0, 4, 0, 4));
            return static_cast<TPacked>(_mm_cvtsi128_si64(_mm256_castsi256_si128(pair)));
        }
    };
};

} // namespace

void StackBlurRowsAvx2(const TStackBlurImage& Image, int Y0, int Y1, int Radius) {
    BlurRows<TTwoPixelLanes>(Image, Y0, Y1, Radius);
}

void StackBlurColumnsAvx2(const TStackBlurImage& Image, int X0, int X1, int Radius, const std::uint8_t* LastRow) {
    const int paired = X0 + (X1 - X0) / 2 * 2;
    BlurColumns<TTwoPixelLanes>(Image, X0, paired, Radius, LastRow);
    if (paired < X1)
        BlurColumns<TOnePixelLanes>(Image, paired, X1, Radius, LastRow);
}

} // namespace zk
#endif
