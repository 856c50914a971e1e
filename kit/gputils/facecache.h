// TzkFaceCache: painted faces kept between paints as premultiplied 32-bit bitmaps, each under a key
// that holds every value the face was drawn from, and drawn back with its own alpha. A face is
// drawn again only when its key is new; the least recently used face makes room for it. The GDI+
// controls (button body, panel frame and fill, nine-slice results) keep one cache each.
//
// A kept face knows which bands of its rows show nothing, which are opaque and which are neither:
// drawing it skips the first, copies the second and blends only the third. In software a blend
// costs many times a copy (about 40 times under Wine), and most faces are mostly one or the other.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>
#include "kit/drawutils/kitbase.h"

namespace zk {

// Runs Draw with a GDI+ graphics object on the pixels of a 32-bit bitmap, as premultiplied ARGB
// (what AlphaBlend with a source alpha reads).
template <class F> void DrawGPOnPremultiplied(TBitmap* Bitmap, F&& Draw) {
    auto* top = static_cast<BYTE*>(Bitmap->ScanLine(0));
    Gdiplus::Bitmap pixels(Bitmap->Width(), Bitmap->Height(), -Bitmap->RowBytes(), PixelFormat32bppPARGB, top);
    if (pixels.GetLastStatus() != Gdiplus::Ok)
        return;
    Gdiplus::Graphics g(&pixels);
    Draw(g);
}

// Draws a premultiplied 32-bit bitmap at (X, Y) with its own alpha.
void DrawPremultiplied(HDC DC, int X, int Y, TBitmap* Face);

// A premultiplied face and what its pixels cover: Covered bounds the pixels that are not fully
// transparent; each band of rows in it is opaque (every pixel of the band within Covered's
// columns) or blended. Measure() fills both from the pixels.
struct TzkFace {
    struct TBand {
        int Top, Bottom;
        bool Opaque;
    };
    std::unique_ptr<TBitmap> Bitmap;
    TRect Covered;
    std::vector<TBand> Bands;
    void Measure();
};

// Draws a measured face at (X, Y): the same pixels as DrawPremultiplied of its bitmap.
void DrawPremultiplied(HDC DC, int X, int Y, const TzkFace* Face);

// A new 32-bit bitmap of W x H, every pixel (0, 0, 0, 0).
std::unique_ptr<TBitmap> NewClearBitmap(int W, int H);

template <class Key> class TzkFaceCache {
  public:
    explicit TzkFaceCache(std::size_t Capacity) : FCapacity(Capacity) {}

    // The face for K, drawn by Render(TBitmap*) into a cleared W x H bitmap and measured when it is
    // not kept; nil when W or H is not positive. The pointer holds until the next Get.
    template <class F> const TzkFace* Get(const Key& K, int W, int H, F&& Render) {
        if (W <= 0 || H <= 0)
            return nullptr;
        for (std::size_t i = 0; i < FEntries.size(); ++i)
            if (FEntries[i].first == K) {
                if (i != 0)
                    std::rotate(FEntries.begin(), FEntries.begin() + i, FEntries.begin() + i + 1);
                return &FEntries.front().second;
            }
        TzkFace face{NewClearBitmap(W, H), {}, {}};
        Render(face.Bitmap.get());
        face.Measure();
        if (FEntries.size() >= FCapacity)
            FEntries.pop_back();
        FEntries.insert(FEntries.begin(), {K, std::move(face)});
        ++FRenders;
        return &FEntries.front().second;
    }
    void Clear() { FEntries.clear(); }
    std::size_t Count() const { return FEntries.size(); }
    // The faces drawn since the cache was made (for tests and benchmarks).
    int Renders() const { return FRenders; }
    std::size_t Bytes() const {
        std::size_t n = 0;
        for (auto& [k, face] : FEntries)
            n += static_cast<std::size_t>(face.Bitmap->Width()) * face.Bitmap->Height() * 4;
        return n;
    }

  private:
    std::size_t FCapacity;
    std::vector<std::pair<Key, TzkFace>> FEntries;
    int FRenders = 0;
};

} // namespace zk
