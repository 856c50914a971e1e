// A straightforward stack blur: for each pixel, the triangular kernel summed out in full, edges
// repeated, a horizontal pass then a vertical one, each quotient truncated. Slow and obviously
// right: the reference the optimised blur is checked and measured against.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>
#include "vcl/graphics/graphics.h"

namespace zktest {

inline void ReferenceStackBlur(vcl::TBitmap* Bitmap, int Radius) {
    if (Radius <= 0 || Bitmap->Empty())
        return;
    const int w = Bitmap->Width(), h = Bitmap->Height();
    const std::uint32_t divisor = static_cast<std::uint32_t>((Radius + 1) * (Radius + 1));
    std::vector<std::uint8_t> src(static_cast<std::size_t>(w) * h * 4), dst(src.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(static_cast<std::uint8_t*>(Bitmap->ScanLine(y)), w * 4,
                    src.data() + static_cast<std::size_t>(y) * w * 4);
    auto at = [&](std::vector<std::uint8_t>& v, int x, int y) {
        return v.data() + (static_cast<std::size_t>(y) * w + x) * 4;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t sum[3] = {0, 0, 0};
                for (int i = -Radius; i <= Radius; ++i) {
                    int sx = pass == 0 ? std::clamp(x + i, 0, w - 1) : x;
                    int sy = pass == 1 ? std::clamp(y + i, 0, h - 1) : y;
                    std::uint32_t weight = static_cast<std::uint32_t>(Radius + 1 - std::abs(i));
                    const std::uint8_t* p = at(src, sx, sy);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c] * weight;
                }
                std::uint8_t* o = at(dst, x, y);
                for (int c = 0; c < 3; ++c)
                    o[c] = static_cast<std::uint8_t>(sum[c] / divisor);
                o[3] = pass == 1 ? 255 : at(src, x, y)[3];
            }
        src.swap(dst);
    }
    for (int y = 0; y < h; ++y)
        std::copy_n(src.data() + static_cast<std::size_t>(y) * w * 4, w * 4,
                    static_cast<std::uint8_t*>(Bitmap->ScanLine(y)));
}

} // namespace zktest
