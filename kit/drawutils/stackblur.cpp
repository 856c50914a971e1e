// Stack blur: a triangular kernel over 2r + 1 pixels (weight r + 1 - |i| at distance i), kept as
// running sums, so the cost per pixel does not depend on the radius. Pixels beyond the edges
// repeat the edge pixel. One horizontal pass over the rows, then one vertical pass that runs all
// columns together, row by row, so that memory is read in order.
//
// The sums are divided by (r + 1)^2 through a multiply and a shift instead of a table of
// 256 * (r + 1)^2 quotients: the reciprocal is exact for every sum a channel can reach while
// (r + 1)^2 < 2^20, which holds for radii up to MaxStackBlurRadius.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <vector>
#include "kit/drawutils/parentbackground.h"

namespace zk {

namespace {

constexpr int MaxStackBlurRadius = 1022;
constexpr int DivisionShift = 48;

struct TDivider {
    std::uint64_t Multiplier;
    explicit TDivider(std::uint32_t Divisor)
        : Multiplier(((std::uint64_t(1) << DivisionShift) + Divisor - 1) / Divisor) {}
    std::uint8_t operator()(std::uint32_t Sum) const {
        return static_cast<std::uint8_t>((Sum * Multiplier) >> DivisionShift);
    }
};

struct TRgb {
    std::uint32_t B = 0, G = 0, R = 0;
    void Add(const std::uint8_t* p, std::uint32_t w = 1) {
        B += p[0] * w;
        G += p[1] * w;
        R += p[2] * w;
    }
    void Add(const TRgb& o) {
        B += o.B;
        G += o.G;
        R += o.R;
    }
    void Sub(const TRgb& o) {
        B -= o.B;
        G -= o.G;
        R -= o.R;
    }
};

inline TRgb Pixel(const std::uint8_t* p) {
    return {p[0], p[1], p[2]};
}

// Blurs one line of Count pixels. Line holds a copy of the source pixels; the result goes to Out
// (pixel stride 4 bytes). Stack is scratch of 2r + 1 entries.
void BlurLine(const std::uint8_t* Line, int Count, std::uint8_t* Out, int Radius, const TDivider& Divide,
              std::vector<TRgb>& Stack) {
    const int div = 2 * Radius + 1;
    const int last = Count - 1;
    TRgb sum, sumIn, sumOut;
    for (int i = -Radius; i <= Radius; ++i) {
        TRgb p = Pixel(Line + 4 * std::clamp(i, 0, last));
        Stack[i + Radius] = p;
        std::uint32_t weight = static_cast<std::uint32_t>(Radius + 1 - std::abs(i));
        sum.B += p.B * weight;
        sum.G += p.G * weight;
        sum.R += p.R * weight;
        if (i > 0)
            sumIn.Add(p);
        else
            sumOut.Add(p);
    }
    int stackPointer = Radius;
    for (int x = 0; x < Count; ++x) {
        std::uint8_t* o = Out + 4 * x;
        o[0] = Divide(sum.B);
        o[1] = Divide(sum.G);
        o[2] = Divide(sum.R);
        sum.Sub(sumOut);
        int stackStart = stackPointer + div - Radius;
        if (stackStart >= div)
            stackStart -= div;
        TRgb& slot = Stack[stackStart];
        sumOut.Sub(slot);
        slot = Pixel(Line + 4 * std::min(x + Radius + 1, last));
        sumIn.Add(slot);
        sum.Add(sumIn);
        if (++stackPointer == div)
            stackPointer = 0;
        const TRgb& next = Stack[stackPointer];
        sumOut.Add(next);
        sumIn.Sub(next);
    }
}

} // namespace

void StackBlur(TBitmap* Bitmap, int Radius) {
    if (!Bitmap || Radius <= 0 || Bitmap->Empty() || Bitmap->BitsPerPixel() != 32)
        return;
    Radius = std::min(Radius, MaxStackBlurRadius);
    const int w = Bitmap->Width(), h = Bitmap->Height();
    const int div = 2 * Radius + 1;
    const TDivider divide(static_cast<std::uint32_t>((Radius + 1) * (Radius + 1)));
    const std::ptrdiff_t stride = -static_cast<std::ptrdiff_t>(Bitmap->RowBytes()); // bottom-up
    std::uint8_t* top = static_cast<std::uint8_t*>(Bitmap->ScanLine(0));
    auto row = [&](int y) { return top + stride * y; };

    // Horizontal: each row from a copy of itself.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(w) * 4);
    std::vector<TRgb> stack(div);
    for (int y = 0; y < h; ++y) {
        std::copy_n(row(y), line.size(), line.data());
        BlurLine(line.data(), w, row(y), Radius, divide, stack);
    }

    // Vertical: the same running sums, one set per column; the stack holds 2r + 1 source rows.
    std::vector<TRgb> sum(w), sumIn(w), sumOut(w);
    std::vector<TRgb> rows(static_cast<std::size_t>(div) * w);
    auto stackRow = [&](int i) { return rows.data() + static_cast<std::size_t>(i) * w; };
    // Source rows are read ahead of the rows being written; keep the ones not yet read intact by
    // reading row y + r + 1 before row y is written (it always lies below y).
    for (int i = -Radius; i <= Radius; ++i) {
        const std::uint8_t* src = row(std::clamp(i, 0, h - 1));
        TRgb* slot = stackRow(i + Radius);
        std::uint32_t weight = static_cast<std::uint32_t>(Radius + 1 - std::abs(i));
        for (int x = 0; x < w; ++x) {
            TRgb p = Pixel(src + 4 * x);
            slot[x] = p;
            sum[x].B += p.B * weight;
            sum[x].G += p.G * weight;
            sum[x].R += p.R * weight;
            if (i > 0)
                sumIn[x].Add(p);
            else
                sumOut[x].Add(p);
        }
    }
    int stackPointer = Radius;
    std::vector<std::uint8_t> lastRow(row(h - 1), row(h - 1) + static_cast<std::size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        int ahead = y + Radius + 1;
        // The clamped bottom row may be overwritten before it is read again: use its copy.
        const std::uint8_t* src = ahead >= h - 1 ? lastRow.data() : row(ahead);
        int stackStart = stackPointer + div - Radius;
        if (stackStart >= div)
            stackStart -= div;
        TRgb* slot = stackRow(stackStart);
        if (++stackPointer == div)
            stackPointer = 0;
        const TRgb* next = stackRow(stackPointer);
        std::uint8_t* out = row(y);
        for (int x = 0; x < w; ++x) {
            std::uint8_t* o = out + 4 * x;
            o[0] = divide(sum[x].B);
            o[1] = divide(sum[x].G);
            o[2] = divide(sum[x].R);
            o[3] = 255;
            sum[x].Sub(sumOut[x]);
            sumOut[x].Sub(slot[x]);
            slot[x] = Pixel(src + 4 * x);
            sumIn[x].Add(slot[x]);
            sum[x].Add(sumIn[x]);
            sumOut[x].Add(next[x]);
            sumIn[x].Sub(next[x]);
        }
    }
}

} // namespace zk
