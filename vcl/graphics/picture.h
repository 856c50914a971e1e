// A picture: holds one graphic of any class (bitmap or PNG image) and tells when it changes.
#pragma once
#include <memory>
#include <string>
#include "vcl/graphics/graphics.h"
#include "vcl/graphics/pngimage.h"

namespace vcl {

class TPicture : public TPersistent {
    VCL_CLASS(TPicture, TPersistent)
  public:
    TPicture();
    ~TPicture() override;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // From another picture, a graphic (copied) or nil (cleared).
    bool Assign(const TPersistent* Source) override;

    // Nil when the picture holds nothing.
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Stores a copy of Value (nil clears); EInvalidGraphic for a class it cannot copy.
    void SetGraphic(const TGraphic* Value);
    // The graphic as a bitmap or a PNG image, nil when it is of another class or absent.
    TBitmap* Bitmap() const { return dynamic_cast<TBitmap*>(FGraphic.get()); }
    TPngImage* PngImage() const { return dynamic_cast<TPngImage*>(FGraphic.get()); }

    // By the file's extension: .png is a PNG image, .bmp/.dib a bitmap; any other extension raises
    // EInvalidGraphic. The picture keeps its graphic when loading fails.
    void LoadFromFile(const std::wstring& FileName);

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    TNotifyEvent OnChange;

  protected:
    void Changed();

  private:
    std::unique_ptr<TGraphic> FGraphic;
};

// A new graphic of the same class holding a copy of Source (nil for nil); EInvalidGraphic for a class
// it does not know.
std::unique_ptr<TGraphic> CopyGraphic(const TGraphic* Source);

} // namespace vcl
