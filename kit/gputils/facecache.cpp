#include "kit/gputils/facecache.h"
#include <cstring>

namespace zk {

void DrawPremultiplied(HDC DC, int X, int Y, TBitmap* Face) {
    if (!Face || Face->Empty())
        return;
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(DC, X, Y, Face->Width(), Face->Height(), Face->Canvas()->Handle(), 0, 0, Face->Width(),
               Face->Height(), blend);
}

std::unique_ptr<TBitmap> NewClearBitmap(int W, int H) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(W, H);
    // Rows are contiguous, the last one lowest in memory.
    std::memset(bitmap->ScanLine(H - 1), 0, static_cast<std::size_t>(bitmap->RowBytes()) * H);
    bitmap->SetAlphaFormat(afPremultiplied);
    return bitmap;
}

} // namespace zk
