// Counting pixels by colour in a captured bitmap, for paint tests that look for a colour in a
// region rather than at one exact pixel (text, anti-aliased shapes).
#pragma once
#include <algorithm>
#include <cstdlib>
#include "tests/support/testsupport.h"

namespace zktest {

// The largest difference of the red, green and blue channels of two RGB colours.
inline int ChannelDistance(vcl::TColor A, vcl::TColor B) {
    int d = 0;
    for (int s : {0, 8, 16})
        d = std::max(d, std::abs(static_cast<int>((A >> s) & 0xFF) - static_cast<int>((B >> s) & 0xFF)));
    return d;
}

// The pixels of R (clipped to the bitmap) within Tolerance of Color.
inline int CountNear(vcl::TBitmap* Bmp, const vcl::TRect& R, vcl::TColor Color, int Tolerance = 40) {
    int n = 0;
    for (int y = std::max(R.Top, 0); y < std::min(R.Bottom, Bmp->Height()); ++y)
        for (int x = std::max(R.Left, 0); x < std::min(R.Right, Bmp->Width()); ++x)
            if (ChannelDistance(PixelAt(Bmp, x, y), Color) <= Tolerance)
                ++n;
    return n;
}

} // namespace zktest
