// PNG images decoded by GDI+, held as 32-bit premultiplied pixels.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <cstddef>
#include <string>
#include "vcl/graphics/graphics.h"
#include "vcl/graphics/resourcebitmaps.h"

namespace vcl {

// ptmNone: every pixel opaque; ptmBit: a palette image with fully transparent entries;
// ptmPartial: an image with an alpha channel and some pixel not opaque.
enum class TPngTransparencyMode { ptmNone, ptmBit, ptmPartial };
using enum TPngTransparencyMode;

class TPngImage : public TGraphic {
    VCL_CLASS(TPngImage, TGraphic)
  public:
    TPngImage();
    ~TPngImage() override;
    // From another PNG image, or from a bitmap (a 32-bit bitmap keeps its alpha unless its alpha
    // format is afIgnored; other bitmaps become opaque).
    bool Assign(const TPersistent* Source) override;

    int Width() const override { return FBitmap.Width(); }
    int Height() const override { return FBitmap.Height(); }
    bool Empty() const override { return FBitmap.Empty(); }
    // Blends the image, stretched onto Rect, with its per-pixel alpha.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;

    // The largest image the decoders take: no side over MaxSide pixels and no more than MaxPixels in
    // all (256 MB of 32-bit pixels). Larger ones are refused from their header, before decoding.
    static constexpr int MaxSide = 16384;
    static constexpr long long MaxPixels = 64ll * 1024 * 1024;

    // Decoders: EInvalidGraphic for data that is no PNG image (empty, no PNG header, too large or no
    // size, or damaged so that GDI+ cannot decode it), saying which; from a file the message names
    // the file. EFOpenError for a file that cannot be read, EResNotFound for a resource (RCDATA
    // first, then type "PNG"). The image is unchanged when they fail.
    void LoadFromFile(const std::wstring& FileName);
    void LoadFromStream(IStream* Stream);
    void LoadFromMemory(const void* Data, std::size_t Size);
    void LoadFromResourceName(HMODULE Instance, const std::wstring& ResName);
    // Encodes the image as PNG (straight alpha).
    std::string SaveToMemory() const;
    void SaveToFile(const std::wstring& FileName) const;

    TPngTransparencyMode TransparencyMode() const { return FTransparencyMode; }
    bool Transparent() const { return FTransparencyMode != ptmNone; }
    // The pixels: 32-bit, alpha format afPremultiplied.
    TBitmap* Bitmap() { return &FBitmap; }
    const TBitmap* Bitmap() const { return &FBitmap; }

  private:
    TBitmap FBitmap;
    TPngTransparencyMode FTransparencyMode = ptmNone;
};

} // namespace vcl
