// TzkGPImageCollection: an image collection that keeps its PNG images and bitmaps as GDI+ bitmaps and
// draws them with GDI+ (high-quality scaling to the control's scale factor, aspect ratio, a virtual
// size, nine- and three-slice drawing by TzkGPBitmapOptions). The draw styles and the collection
// interface every control calls are in imagecollection.h.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include <objidl.h>
#include <memory>
#include <string>
#include "kit/gputils/facecache.h"
#include "kit/gputils/gputils.h"
#include "kit/images/imagecollection.h"

namespace zk {

class TzkGPImageCollection;

// Everything one drawing of an item through TzkGPImageCollection::Draw depends on besides the
// image itself (a changed image empties the item's cache).
struct TzkGPImageFaceKey {
    int Width = 0, Height = 0, DrawWidth = 0, DrawHeight = 0;
    int LeftParity = 0, TopParity = 0; // halves round to even: the position's parity can move a pixel
    double Scale = 1;
    TzkImageDrawStyle DrawStyle = idsTile;
    int TileOffsetX = 0, TileOffsetY = 0, VirtualWidth = 0, VirtualHeight = 0;
    int LeftMargin = 0, TopMargin = 0, RightMargin = 0, BottomMargin = 0;
    bool Stretch = false, StretchBorder = false, DrawOnlyBorder = false, DrawOnlyClient = false;
    bool Proportional = false, Transparent = false, PixelOffsetHighQuality = false, InterpolationHighQuality = false;
    friend bool operator==(const TzkGPImageFaceKey&, const TzkGPImageFaceKey&) = default;
};

// The largest image an item accepts, in pixels per side and in all: the PNG decoder's limits (a
// decoded image this size already takes 256 MB).
constexpr int GPImageMaxSide = TPngImage::MaxSide;
constexpr long long GPImageMaxPixels = TPngImage::MaxPixels;
// Draw keeps its results as faces up to this many pixels (16 MB each, four per item); larger
// destinations are drawn directly every time.
constexpr long long MaxCachedFacePixels = 4LL << 20;

class TzkGPImageCollectionItem : public TCollectionItem {
    VCL_CLASS(TzkGPImageCollectionItem, TCollectionItem)
  public:
    explicit TzkGPImageCollectionItem(TCollection* ACollection);
    ~TzkGPImageCollectionItem() override;
    // From another item: images, options, placement, flags, margins, description and colour.
    bool Assign(const TPersistent* Source) override;

    // Used in preference to PngImage when not empty. The setter copies and rebuilds GPB; so does a
    // change of the bitmap's size or format made through this pointer. Pixels drawn in place show
    // in a 32-bit bitmap at once; after drawing on another, call ImageChanged.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(const TBitmap* Value);
    // Used when Bitmap is empty. The setter copies and rebuilds GPB.
    TPngImage* PngImage() const { return FPngImage.get(); }
    void SetPngImage(const TPngImage* Value);
    TzkGPBitmapOptions* Options() const { return FOptions.get(); }
    void SetOptions(const TzkGPBitmapOptions* Value) { FOptions->Assign(Value); }

    TzkImageDrawStyle DrawStyle() const { return FDrawStyle; }
    void SetDrawStyle(TzkImageDrawStyle Value) { FDrawStyle = Value; }
    int TileOffsetX() const { return FTileOffsetX; }
    void SetTileOffsetX(int Value) { FTileOffsetX = Value; }
    int TileOffsetY() const { return FTileOffsetY; }
    void SetTileOffsetY(int Value) { FTileOffsetY = Value; }
    // Logical size at scale 1; 0 means the image's own pixel size.
    int VirtualWidth() const { return FVirtualWidth; }
    void SetVirtualWidth(int Value) { FVirtualWidth = Value; }
    int VirtualHeight() const { return FVirtualHeight; }
    void SetVirtualHeight(int Value) { FVirtualHeight = Value; }
    bool Proportional() const { return FProportional; }
    void SetProportional(bool Value) { FProportional = Value; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    bool PixelOffsetModeHighQuality() const { return FPixelOffsetModeHighQuality; }
    void SetPixelOffsetModeHighQuality(bool Value) { FPixelOffsetModeHighQuality = Value; }
    bool InterpolationModeHighQuality() const { return FInterpolationModeHighQuality; }
    void SetInterpolationModeHighQuality(bool Value) { FInterpolationModeHighQuality = Value; }
    int ContentLeftMargin() const { return FContentLeftMargin; }
    void SetContentLeftMargin(int Value) { FContentLeftMargin = Value; }
    int ContentTopMargin() const { return FContentTopMargin; }
    void SetContentTopMargin(int Value) { FContentTopMargin = Value; }
    int ContentRightMargin() const { return FContentRightMargin; }
    void SetContentRightMargin(int Value) { FContentRightMargin = Value; }
    int ContentBottomMargin() const { return FContentBottomMargin; }
    void SetContentBottomMargin(int Value) { FContentBottomMargin = Value; }
    const std::wstring& Description() const { return FDescription; }
    void SetDescription(const std::wstring& Value) { FDescription = Value; }
    // Recolours a transparent image: every pixel of GPB takes the colour, keeping its alpha.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // A 32-bit Bitmap, or (without one) a PngImage with an alpha channel.
    bool Transparent() const;
    bool NeedFullUpdate() const;
    bool Available() const { return !FBitmap->Empty() || !FPngImage->Empty(); }

    // Loaders: EInvalidGraphic for data that is no PNG image GDI+ can decode, or an image larger than
    // GPImageMaxSide per side or GPImageMaxPixels in all; EFOpenError / EResNotFound for a missing file
    // or resource. The item is unchanged when they fail.
    void LoadPngFromFile(const std::wstring& AFileName);
    void LoadPngFromStream(IStream* AStream);
    void LoadPngFromResourceName(HMODULE Instance, const std::wstring& ResName);
    // Rebuilds GPB from Bitmap, else from PngImage (after their content was changed directly).
    void ImageChanged();
    // Builds GPB when it is missing (what loading, drawing and DrawRect do).
    void CheckGPB();

    // The cached GDI+ bitmap the item draws; nil until built. A 32-bit Bitmap shares its pixels.
    Gdiplus::Bitmap* GPB() const { return FGPB.get(); }
    // The results of Draw kept as premultiplied faces (a few sizes; emptied when the image changes).
    const TzkFaceCache<TzkGPImageFaceKey>& Faces() const { return FFaces; }

  private:
    void WatchBitmap();
    // Colours the rebuilt GPB again (a recolouring lives in GPB's pixels).
    void ReapplyColor();
    void BuildFromBitmap();
    void BuildFromPng();
    void TakePng(std::unique_ptr<TPngImage> Png);

    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TPngImage> FPngImage;
    std::unique_ptr<TzkGPBitmapOptions> FOptions;
    std::unique_ptr<Gdiplus::Bitmap> FGPB;
    TzkFaceCache<TzkGPImageFaceKey> FFaces{4};
    friend class TzkGPImageCollection;
    TzkImageDrawStyle FDrawStyle = idsTile;
    int FTileOffsetX = 0, FTileOffsetY = 0;
    int FVirtualWidth = 0, FVirtualHeight = 0;
    bool FProportional = false;
    bool FScaled = true;
    bool FPixelOffsetModeHighQuality = true;
    bool FInterpolationModeHighQuality = true;
    int FContentLeftMargin = 0, FContentTopMargin = 0, FContentRightMargin = 0, FContentBottomMargin = 0;
    std::wstring FDescription;
    TColor FColor = clFuchsia;
    // Inside a setter that rebuilds GPB itself once the bitmap is set.
    bool FSettingBitmap = false;
};

class TzkGPImageCollectionItems : public TCollection {
    VCL_CLASS(TzkGPImageCollectionItems, TCollection)
  public:
    explicit TzkGPImageCollectionItems(TzkGPImageCollection* AOwner);
    TzkGPImageCollectionItem* Add() { return static_cast<TzkGPImageCollectionItem*>(TCollection::Add()); }
    // EListError outside 0 .. Count - 1.
    TzkGPImageCollectionItem* Items(int Index) const {
        return static_cast<TzkGPImageCollectionItem*>(TCollection::Items(Index));
    }
    void SetItems(int Index, TzkGPImageCollectionItem* Value) { TCollection::SetItems(Index, Value); }
    TPersistent* GetOwner() const override;
    TzkGPImageCollection* Collection() const { return FOwner; }

  protected:
    void Update(TCollectionItem* Item) override { inherited::Update(Item); }

  private:
    TzkGPImageCollection* FOwner;
};

class TzkGPImageCollection : public TzkCustomImageCollection {
    VCL_CLASS(TzkGPImageCollection, TzkCustomImageCollection)
  public:
    explicit TzkGPImageCollection(TComponent* AOwner);
    ~TzkGPImageCollection() override;

    TzkGPImageCollectionItems* Images() const { return FImages.get(); }
    void SetImages(const TzkGPImageCollectionItems* Value) { FImages->Assign(Value); }

    int GetWidth(int AIndex, double AScaleFactor) override;
    int GetHeight(int AIndex, double AScaleFactor) override;
    TRect GetContentMargins(int AIndex, double AScaleFactor) override;
    TRect GetMargins(int AIndex, double AScaleFactor) override;
    bool NeedFullUpdate(int AIndex) override;
    bool IsIndexAvailable(int AIndex) override;
    bool IsSolidDrawing(int AIndex) override;
    bool IsStretchTileDrawing(int AIndex) override;
    // A GDI+ graphics object on the canvas with the item's pixel offset and interpolation modes.
    void Draw(TCanvas* ACanvas, const TRect& ARect, int AIndex, double AScaleFactor) override;
    // Draws into G without changing its modes.
    void DrawToGraphic(Gdiplus::Graphics* G, const TRect& ARect, int AIndex, double AScaleFactor);
    // ASrcRect of the item's image (pixels) stretched onto ADestRect.
    void DrawRect(TCanvas* ACanvas, const TRect& ADestRect, const TRect& ASrcRect, int AIndex);
    void Loaded() override;

  private:
    double ItemScale(const TzkGPImageCollectionItem* Item, double AScaleFactor) const;
    std::unique_ptr<TzkGPImageCollectionItems> FImages;
};

// Draws Image over R by the margins of Options: centred without margins, three slices with one
// complete pair, nine slices with all four, nothing otherwise. Borders follow Scale and, when both
// virtual sizes are >= 1, the ratio of the virtual to the pixel size.
void DrawGPBitmapWithOptions(Gdiplus::Graphics* G, Gdiplus::Bitmap* Image, const TzkGPBitmapOptions* Options,
                             const TGPRectF& R, int VirtualWidth, int VirtualHeight, double Scale);

} // namespace zk
