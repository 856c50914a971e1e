// Image collections: images by index that controls draw as wallpapers or custom images, the draw
// styles that place an image in a rectangle, and the GDI collection with its items.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "kit/drawutils/kitbase.h"
#include "kit/images/ninepatch.h"
#include "vcl/core/collections.h"
#include "vcl/graphics/picture.h"

namespace zk {

enum class TzkImageDrawStyle {
    idsTile,
    idsStretch,
    idsCenter,
    idsTopLeft,
    idsTopRight,
    idsBottomLeft,
    idsBottomRight,
    idsTopTile,
    idsLeftTile,
    idsRightTile,
    idsBottomTile,
    idsTopStretch,
    idsLeftStretch,
    idsRightStretch,
    idsBottomStretch,
    idsHorzStretchTile,
    idsVertStretchTile,
    idsHorzCenterStretch,
    idsVertCenterStretch,
    idsLeftCenter,
    idsTopCenter,
    idsRightCenter,
    idsBottomCenter,
    idsHorzCenterTile,
    idsVertCenterTile
};
using enum TzkImageDrawStyle;

// Calls Place with every destination rectangle of a W x H image placed in R by Style; OffX and OffY
// widen the tile steps. A run whose step is below one pixel places nothing.
void ForEachImagePlacement(TzkImageDrawStyle Style, const TRect& R, int W, int H, int OffX, int OffY,
                           const std::function<void(const TRect&)>& Place);

// What every control calls, whatever collection it holds. The base answers 0, empty or False and
// draws nothing.
class TzkCustomImageCollection : public TComponent {
    VCL_CLASS(TzkCustomImageCollection, TComponent)
  public:
    explicit TzkCustomImageCollection(TComponent* AOwner) : TComponent(AOwner) {}

    // When False, sizes and margins ignore the scale factor they are given.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }

    virtual int GetWidth(int AIndex, double AScaleFactor) { return 0; }
    virtual int GetHeight(int AIndex, double AScaleFactor) { return 0; }
    // Margins in the rectangle's fields: Left = left margin, Top = top margin, and so on.
    virtual TRect GetContentMargins(int AIndex, double AScaleFactor) { return {}; }
    virtual TRect GetMargins(int AIndex, double AScaleFactor) { return {}; }
    // The drawn image changes as a whole when the target rectangle changes size.
    virtual bool NeedFullUpdate(int AIndex) { return false; }
    virtual bool IsIndexAvailable(int AIndex) { return false; }
    // The image covers its whole target opaquely.
    virtual bool IsSolidDrawing(int AIndex) { return false; }
    virtual bool IsStretchTileDrawing(int AIndex) { return false; }
    virtual void Draw(TCanvas* ACanvas, const TRect& ARect, int AIndex, double AScaleFactor) {}

  protected:
    bool FScaled = false;
};

class TzkImageCollection;

class TzkImageCollectionItem : public TCollectionItem {
    VCL_CLASS(TzkImageCollectionItem, TCollectionItem)
  public:
    explicit TzkImageCollectionItem(TCollection* ACollection);
    ~TzkImageCollectionItem() override;
    // From another item: the images, options, placement, description and colour.
    bool Assign(const TPersistent* Source) override;

    // The image; when empty, the picture's graphic is.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(const TBitmap* Value);
    TzkBitmapOptions* BitmapOptions() const { return FBitmapOptions.get(); }
    void SetBitmapOptions(const TzkBitmapOptions* Value);
    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(const TPicture* Value);
    TzkImageDrawStyle DrawStyle() const { return FDrawStyle; }
    void SetDrawStyle(TzkImageDrawStyle Value) { FDrawStyle = Value; }
    int TileOffsetX() const { return FTileOffsetX; }
    void SetTileOffsetX(int Value) { FTileOffsetX = Value; }
    int TileOffsetY() const { return FTileOffsetY; }
    void SetTileOffsetY(int Value) { FTileOffsetY = Value; }
    const std::wstring& Description() const { return FDescription; }
    void SetDescription(const std::wstring& Value) { FDescription = Value; }
    // Recolours a 32-bit bitmap, keeping its alpha; clFuchsia means its own colours.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // A 32-bit bitmap, or a picture holding a transparent PNG image.
    bool Transparent() const;
    bool NeedFullUpdate() const;
    // Recomputes the alpha flags of BitmapOptions from the bitmap's pixels.
    void CheckBitmapOptions();

    // Loaders (Color goes back to clFuchsia first). Scale factors below 1 load at natural size.
    void LoadFromResourceName(HMODULE Instance, const std::wstring& ResName, double AScaleFactor);
    void LoadPngFromResourceName(HMODULE Instance, const std::wstring& ResName, double AScaleFactor);
    void LoadPngFromFile(const std::wstring& AFileName);

  private:
    void LoadPng(TPngImage* Png, double AScaleFactor);

    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TPicture> FPicture;
    std::unique_ptr<TzkBitmapOptions> FBitmapOptions;
    TzkImageDrawStyle FDrawStyle = idsTile;
    int FTileOffsetX = 0;
    int FTileOffsetY = 0;
    std::wstring FDescription;
    TColor FColor = clFuchsia;
};

class TzkImageCollectionItems : public TCollection {
    VCL_CLASS(TzkImageCollectionItems, TCollection)
  public:
    explicit TzkImageCollectionItems(TzkImageCollection* AOwner);
    TzkImageCollectionItem* Add() { return static_cast<TzkImageCollectionItem*>(TCollection::Add()); }
    // EListError outside 0 .. Count - 1.
    TzkImageCollectionItem* Items(int Index) const {
        return static_cast<TzkImageCollectionItem*>(TCollection::Items(Index));
    }
    void SetItems(int Index, TzkImageCollectionItem* Value) { TCollection::SetItems(Index, Value); }
    TPersistent* GetOwner() const override;
    TzkImageCollection* Collection() const { return FOwner; }

  protected:
    // A changed item repaints nothing by itself: controls repaint when their own properties change.
    void Update(TCollectionItem* Item) override { inherited::Update(Item); }

  private:
    TzkImageCollection* FOwner;
};

// Images drawn through GDI: bitmaps at their stored size (scaled when loaded), or pictures.
class TzkImageCollection : public TzkCustomImageCollection {
    VCL_CLASS(TzkImageCollection, TzkCustomImageCollection)
  public:
    explicit TzkImageCollection(TComponent* AOwner);
    ~TzkImageCollection() override;

    TzkImageCollectionItems* Images() const { return FImages.get(); }
    void SetImages(const TzkImageCollectionItems* Value) { FImages->Assign(Value); }

    int GetWidth(int AIndex, double AScaleFactor) override;
    int GetHeight(int AIndex, double AScaleFactor) override;
    TRect GetContentMargins(int AIndex, double AScaleFactor) override;
    TRect GetMargins(int AIndex, double AScaleFactor) override;
    bool NeedFullUpdate(int AIndex) override;
    bool IsIndexAvailable(int AIndex) override;
    bool IsSolidDrawing(int AIndex) override;
    bool IsStretchTileDrawing(int AIndex) override;
    void Draw(TCanvas* ACanvas, const TRect& ARect, int AIndex, double AScaleFactor) override;

    // The item's bitmap by its margins with the constant alpha (no draw style, no clipping). An index
    // outside the collection raises EListError.
    void DrawBitmap(TCanvas* ACanvas, const TRect& ARect, int AIndex, std::uint8_t AAlphaValue);
    // Part of the item's 32-bit bitmap, stretched onto ADestRect and blended. EListError as above.
    void DrawBitmapRect(TCanvas* ACanvas, const TRect& ADestRect, const TRect& ASrcRect, int AIndex);

  private:
    double Scale(double AScaleFactor) const { return FScaled ? AScaleFactor : 1.0; }
    std::unique_ptr<TzkImageCollectionItems> FImages;
};

} // namespace zk
