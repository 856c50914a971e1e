// Image lists: equally sized images kept by index, drawn enabled or greyed, with change links for
// the controls that show them.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <cstdint>
#include <memory>
#include <vector>
#include "vcl/core/classes.h"
#include "vcl/graphics/graphics.h"

namespace vcl {

// cd32Bit keeps each image's alpha channel; every other depth has opaque and transparent pixels only.
enum class TColorDepth { cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit };
using enum TColorDepth;

class TCustomImageList;

// One client's subscription to a list's changes; several controls can share a list this way.
// Destroying the link unregisters it.
class TChangeLink : public TObject {
    VCL_CLASS(TChangeLink, TObject)
  public:
    TChangeLink() = default;
    ~TChangeLink() override;
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;

    TCustomImageList* Sender() const { return FSender; }
    TNotifyEvent OnChange;
    virtual void Change();

  private:
    TCustomImageList* FSender = nullptr;
    friend class TCustomImageList;
};

class TCustomImageList : public TComponent {
    VCL_CLASS(TCustomImageList, TComponent)
  public:
    explicit TCustomImageList(TComponent* AOwner);
    TCustomImageList(TComponent* AOwner, int AWidth, int AHeight);
    ~TCustomImageList() override;
    bool Assign(const TPersistent* Source) override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // A new size (at least 1 x 1) clears the list.
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    void SetSize(int AWidth, int AHeight);
    int Count() const { return static_cast<int>(FImages.size()); }
    TColorDepth ColorDepth() const { return FColorDepth; }
    // A new depth clears the list, as the images were stored for the old one.
    void SetColorDepth(TColorDepth Value);
    // The system handle is shared with others: the list does not destroy it.
    bool ShareImages() const { return FShareImages; }
    void SetShareImages(bool Value) { FShareImages = Value; }

    // Adds Image cut into pieces of Width (a narrower image adds nothing); returns the index of the
    // first new image or -1. With cd32Bit a 32-bit image whose alpha is not all zero keeps its alpha;
    // otherwise the pixels are opaque except where Mask (when given) is not black.
    int Add(TBitmap* Image, TBitmap* Mask = nullptr);
    // The same, with the pixels of MaskColor transparent.
    int AddMasked(TBitmap* Image, TColor MaskColor);
    void Delete(int Index);
    void Clear();
    // A copy of the image in a 32-bit bitmap of the list's size: colours with straight alpha,
    // transparent pixels black with alpha 0. False (and Image unchanged) for a bad index.
    bool GetBitmap(int Index, TBitmap* Image) const;
    // Draws the image blended by its alpha; disabled images are grey and half transparent.
    void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);

    // The images as a system image list (32-bit colour with alpha), made on first use and kept in
    // step with the list. Destroyed with the list unless ShareImages is set.
    HIMAGELIST Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }

    // Changes between BeginUpdate and EndUpdate are reported once, at the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    void RegisterChanges(TChangeLink* Link);
    void UnRegisterChanges(TChangeLink* Link);
    TNotifyEvent OnChange;

  protected:
    // Tells the change links, then OnChange.
    virtual void Change();

  private:
    using TPixels = std::vector<std::uint32_t>; // Width x Height, top row first, $AARRGGBB straight
    void Changed();
    void FreeHandle();
    void AddToHandle(const TPixels& Pixels);
    TBitmap* Strip(bool Enabled);

    int FWidth = 16;
    int FHeight = 16;
    TColorDepth FColorDepth = cd32Bit;
    bool FShareImages = false;
    std::vector<TPixels> FImages;
    HIMAGELIST FHandle = nullptr;
    // The images side by side, premultiplied, as drawn (enabled and greyed); rebuilt after changes.
    std::unique_ptr<TBitmap> FEnabledStrip;
    std::unique_ptr<TBitmap> FDisabledStrip;
    std::vector<TChangeLink*> FLinks;
    int FUpdateCount = 0;
    bool FChangedWhileUpdating = false;
};

class TImageList : public TCustomImageList {
    VCL_CLASS(TImageList, TCustomImageList)
  public:
    using TCustomImageList::TCustomImageList;
};

} // namespace vcl
