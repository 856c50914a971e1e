/*
 * Keeps images as a bitmap or a picture with a draw style, and paints them into the rectangle a
 * caller gives. The item's loaders fill the bitmap, already scaled; measuring and Draw prefer that
 * bitmap and use the picture only while it is empty. Draw lets the bitmap's margins decide first:
 * a complete pair or all four give slices, otherwise ForEachImagePlacement turns the style into
 * rectangles. NeedFullUpdate and IsSolidDrawing answer from the same styles, margins and offsets
 * without drawing, so a change to Draw has to be carried over to them.
 */
#include "kit/images/imagecollection.h"
#include <cmath>
#include "kit/drawutils/bitmaps.h"

namespace zk {

namespace {

// In the default rounding mode an exact half goes to the even neighbour: at scale 1.5 a value of
// 33 gives 49.5 and so 50, while 35 gives 52.5 and so 52.
int RoundScaled(double Scale, int Value) {
    return static_cast<int>(std::nearbyint(Scale * Value));
}

// Positions 0, Step, 2 Step ... covering Extent (one more than Extent div Step); none for a step below 1.
template <class F> void Run(int Extent, int Step, F Place) {
    if (Step < 1)
        return;
    // The last position may lie on or near the far edge: an extent of 100 with step 30 gives 0,
    // 30, 60 and 90, so an image 30 wide ends at 120. Keeping that overhang out of sight is left
    // to the caller's clipping.
    for (int i = 0, n = Extent / Step; i <= n; ++i)
        Place(i * Step);
}

// True only for the nine-slice case. Draw makes the same test through its two pairs, so both have
// to use the same threshold of 1.
bool HasAllMargins(const TzkBitmapOptions* O) {
    return O->LeftMargin() >= 1 && O->TopMargin() >= 1 && O->RightMargin() >= 1 && O->BottomMargin() >= 1;
}

} // namespace

// Works on geometry alone and paints nothing, so the bitmap and the picture branches of Draw share
// it. W and H are the image size; OffX and OffY are added to it to get the tile step and have no
// effect on styles that do not repeat. Place may be called many times, or not at all when a step
// is below 1.
void ForEachImagePlacement(TzkImageDrawStyle Style, const TRect& R, int W, int H, int OffX, int OffY,
                           const std::function<void(const TRect&)>& Place) {
    const int rw = R.Width(), rh = R.Height();
    // The halves are truncated separately, which can differ by a pixel from halving the
    // difference: for a width of 10 and an image of 5 the offset is 5 - 2 = 3, not 2. An image
    // larger than R gets a start before R and sticks out on both sides.
    const int cx = R.Left + rw / 2 - W / 2, cy = R.Top + rh / 2 - H / 2;
    const int sx = W + OffX, sy = H + OffY;
    auto at = [&](int x, int y) { Place(Bounds(x, y, W, H)); };
    switch (Style) {
    case idsTile:
        // Tiles go column by column. A 100 by 50 rectangle with 40 by 40 tiles and no offsets gets
        // x at 0, 40, 80 and y at 0, 40, six tiles in all. Each keeps its full size, so a positive
        // offset leaves a gap and a negative one makes tiles overlap.
        Run(rw, sx, [&](int dx) { Run(rh, sy, [&](int dy) { at(R.Left + dx, R.Top + dy); }); });
        break;
    case idsStretch:
        Place(R);
        break;
    case idsCenter:
        at(cx, cy);
        break;
    case idsTopLeft:
        at(R.Left, R.Top);
        break;
    case idsTopRight:
        at(R.Right - W, R.Top);
        break;
    case idsBottomLeft:
        at(R.Left, R.Bottom - H);
        break;
    case idsBottomRight:
        at(R.Right - W, R.Bottom - H);
        break;
    case idsTopTile:
        Run(rw, sx, [&](int dx) { at(R.Left + dx, R.Top); });
        break;
    case idsLeftTile:
        Run(rh, sy, [&](int dy) { at(R.Left, R.Top + dy); });
        break;
    case idsRightTile:
        Run(rh, sy, [&](int dy) { at(R.Right - W, R.Top + dy); });
        break;
    case idsBottomTile:
        Run(rw, sx, [&](int dx) { at(R.Left + dx, R.Bottom - H); });
        break;
    case idsTopStretch:
        Place({R.Left, R.Top, R.Right, R.Top + H});
        break;
    case idsLeftStretch:
        Place({R.Left, R.Top, R.Left + W, R.Bottom});
        break;
    case idsRightStretch:
        Place({R.Right - W, R.Top, R.Right, R.Bottom});
        break;
    case idsBottomStretch:
        Place({R.Left, R.Bottom - H, R.Right, R.Bottom});
        break;
    case idsHorzStretchTile:
        // Only the width repeats here; each column is stretched to the full height of R, so H and
        // OffY play no part.
        Run(rw, sx, [&](int dx) { Place({R.Left + dx, R.Top, R.Left + dx + W, R.Bottom}); });
        break;
    case idsVertStretchTile:
        Run(rh, sy, [&](int dy) { Place({R.Left, R.Top + dy, R.Right, R.Top + dy + H}); });
        break;
    case idsHorzCenterStretch:
        Place({R.Left, cy, R.Right, cy + H});
        break;
    case idsVertCenterStretch:
        Place({cx, R.Top, cx + W, R.Bottom});
        break;
    case idsLeftCenter:
        at(R.Left, cy);
        break;
    case idsTopCenter:
        at(cx, R.Top);
        break;
    case idsRightCenter:
        at(R.Right - W, cy);
        break;
    case idsBottomCenter:
        at(cx, R.Bottom - H);
        break;
    case idsHorzCenterTile:
        Run(rw, sx, [&](int dx) { at(R.Left + dx, cy); });
        break;
    case idsVertCenterTile:
        Run(rh, sy, [&](int dy) { at(cx, R.Top + dy); });
        break;
    }
}

// ---------------------------------------------------------------- item

TzkImageCollectionItem::TzkImageCollectionItem(TCollection* ACollection)
    : TCollectionItem(ACollection), FBitmap(std::make_unique<TBitmap>()),
      FPicture(std::make_unique<TPicture>()), FBitmapOptions(std::make_unique<TzkBitmapOptions>()) {
    // The handler captures this, so the item has to stay at its address for as long as its options
    // can raise OnChange. It passes the current bitmap along with the options, whichever of the
    // options was changed.
    FBitmapOptions->OnChange = [this](TObject*) { CheckBitmapOptions(); };
}

TzkImageCollectionItem::~TzkImageCollectionItem() = default;

// A source of another class, or null, fails the cast and is left to the base class. Copying an
// item onto itself is cut short before its own objects are assigned to themselves.
bool TzkImageCollectionItem::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkImageCollectionItem*>(Source);
    if (!src)
        return inherited::Assign(Source);
    if (src == this)
        return true;
    FPicture->Assign(src->FPicture.get());
    // The bitmap is copied ahead of the options, so an OnChange raised while they are copied
    // checks them against the new bitmap rather than the old one.
    FBitmap->Assign(src->FBitmap.get());
    FBitmapOptions->Assign(src->FBitmapOptions.get());
    const TzkBitmapOptions* o = src->FBitmapOptions.get();
    // These five are set one by one after the options' Assign, so the copy has them whether or not
    // Assign carries them.
    FBitmapOptions->SetDrawInClipRect(o->DrawInClipRect());
    FBitmapOptions->SetContentLeftMargin(o->ContentLeftMargin());
    FBitmapOptions->SetContentTopMargin(o->ContentTopMargin());
    FBitmapOptions->SetContentRightMargin(o->ContentRightMargin());
    FBitmapOptions->SetContentBottomMargin(o->ContentBottomMargin());
    FDrawStyle = src->FDrawStyle;
    FTileOffsetX = src->FTileOffsetX;
    FTileOffsetY = src->FTileOffsetY;
    FDescription = src->FDescription;
    FColor = src->FColor; // the copied pixels already carry the colour
    return true;
}

// Null empties the item by putting a new bitmap in place, because the other methods use FBitmap
// without a null test. A pointer taken to the previous bitmap is then no longer valid, whereas a
// non-null Value keeps the same object and replaces its content.
void TzkImageCollectionItem::SetBitmap(const TBitmap* Value) {
    if (Value)
        FBitmap->Assign(Value);
    else
        FBitmap = std::make_unique<TBitmap>();
}

void TzkImageCollectionItem::SetBitmapOptions(const TzkBitmapOptions* Value) {
    FBitmapOptions->Assign(Value);
}

void TzkImageCollectionItem::SetPicture(const TPicture* Value) {
    FPicture->Assign(Value);
}

void TzkImageCollectionItem::SetColor(TColor Value) {
    // Comparing resolved colours makes a system colour equal to the plain RGB value it stands for,
    // so such a change neither recolours nor updates FColor.
    if (ColorToRGB(Value) == ColorToRGB(FColor))
        return;
    FColor = Value;
    // clFuchsia means no recolouring: it is stored, but pixels already recoloured stay as they
    // are. A bitmap that is not 32-bit has no alpha to keep, so it is left alone too.
    if (!FBitmap->Empty() && FBitmap->BitsPerPixel() == 32 && ColorToRGB(Value) != clFuchsia) {
        // The alpha format is set to ignored while the colour is written and to premultiplied
        // afterwards, since alpha blending expects colour channels already multiplied by alpha.
        FBitmap->SetAlphaFormat(afIgnored);
        SetBitmapColor(FBitmap.get(), Value);
        FBitmap->SetAlphaFormat(afPremultiplied);
    }
}

// The bitmap alone decides while it has content: a 24-bit bitmap makes the item opaque even if its
// picture holds a transparent PNG.
bool TzkImageCollectionItem::Transparent() const {
    if (!FBitmap->Empty())
        return FBitmap->BitsPerPixel() == 32;
    TPngImage* png = FPicture->PngImage();
    return png && !png->Empty() && png->Transparent();
}

bool TzkImageCollectionItem::NeedFullUpdate() const {
    switch (FDrawStyle) {
    case idsTile:
        // Plain tiles are anchored at the top left, so those already painted stay right when the
        // rectangle grows. With all four margins Draw stretches nine slices instead, and every
        // size change moves them.
        return FBitmapOptions->LeftMargin() > 0 && FBitmapOptions->TopMargin() > 0 &&
               FBitmapOptions->RightMargin() > 0 && FBitmapOptions->BottomMargin() > 0;
    case idsTopLeft:
    case idsTopTile:
    case idsLeftTile:
        return false;
    default: // the image moves or stretches with the rectangle (the centred tile runs too)
        return true;
    }
}

void TzkImageCollectionItem::CheckBitmapOptions() {
    CheckBitmapAlphaFlags(FBitmap.get(), FBitmapOptions.get());
}

void TzkImageCollectionItem::LoadFromResourceName(HMODULE Instance, const std::wstring& ResName,
                                                  double AScaleFactor) {
    // Newly loaded pixels carry no colour. Without this reset, SetColor with the colour used
    // before would find it unchanged and skip the new image.
    FColor = clFuchsia;
    // Factors below 1 count as 1, so loading never shrinks an image.
    const double s = std::max(AScaleFactor, 1.0);
    TBitmap source;
    LoadBitmapFromResourceName(&source, Instance, ResName);
    if (s == 1.0) {
        FBitmap->Assign(&source);
        FBitmap->SetAlphaFormat(afPremultiplied);
        return;
    }
    TBitmap scaled;
    if (source.BitsPerPixel() == 32) {
        scaled.SetPixelFormat(pf32bit);
        scaled.SetSize(RoundScaled(s, source.Width()), RoundScaled(s, source.Height()));
        SetBitmapAlpha(&scaled, 0);
        SmoothResizeBitmap(&source, &scaled);
        scaled.SetAlphaFormat(afPremultiplied);
    } else {
        // 24-bit like its source: a 32-bit copy would count as transparent with GDI's zero alpha.
        scaled.SetPixelFormat(pf24bit);
        scaled.SetSize(RoundScaled(s, source.Width()), RoundScaled(s, source.Height()));
        scaled.Canvas()->StretchDraw(Rect(0, 0, scaled.Width(), scaled.Height()), &source);
    }
    // The result is built in a local bitmap and assigned last, so an exception during loading or
    // resizing leaves the former bitmap's content in place.
    FBitmap->Assign(&scaled);
}

// Shared by both PNG loaders. The pixels end up in FBitmap and FPicture is not touched, so the
// loaded image takes precedence over a picture the item already holds.
void TzkImageCollectionItem::LoadPng(TPngImage* Png, double AScaleFactor) {
    const double s = std::max(AScaleFactor, 1.0);
    const int w = RoundScaled(s, Png->Width()), h = RoundScaled(s, Png->Height());
    TBitmap result;
    if (Png->Transparent()) {
        if (s == 1.0) {
            result.Assign(Png->Bitmap());
        } else {
            // Resized premultiplied, so transparent pixels lend no colour to their neighbours.
            result.SetPixelFormat(pf32bit);
            result.SetAlphaFormat(afPremultiplied);
            result.SetSize(w, h);
            SmoothResizeBitmap(Png->Bitmap(), &result);
        }
    } else {
        // Opaque images are kept at 24 bits because Transparent takes 32 bits as the sign of an
        // alpha channel, and IsSolidDrawing would then refuse them.
        result.SetPixelFormat(pf24bit);
        result.SetSize(w, h);
        result.Canvas()->StretchDraw(Rect(0, 0, w, h), Png);
    }
    FBitmap->Assign(&result);
}

void TzkImageCollectionItem::LoadPngFromResourceName(HMODULE Instance, const std::wstring& ResName,
                                                     double AScaleFactor) {
    FColor = clFuchsia;
    TPngImage png;
    png.LoadFromResourceName(Instance, ResName);
    LoadPng(&png, AScaleFactor);
}

void TzkImageCollectionItem::LoadPngFromFile(const std::wstring& AFileName) {
    FColor = clFuchsia;
    TPngImage png;
    png.LoadFromFile(AFileName);
    LoadPng(&png, 1.0);
}

// ---------------------------------------------------------------- items

TzkImageCollectionItems::TzkImageCollectionItems(TzkImageCollection* AOwner)
    : TCollection([](TCollection* c) { return new TzkImageCollectionItem(c); }), FOwner(AOwner) {}

TPersistent* TzkImageCollectionItems::GetOwner() const {
    return FOwner;
}

// ---------------------------------------------------------------- collection

TzkImageCollection::TzkImageCollection(TComponent* AOwner)
    : TzkCustomImageCollection(AOwner), FImages(std::make_unique<TzkImageCollectionItems>(this)) {}

TzkImageCollection::~TzkImageCollection() = default;

// The gate for the measuring, query and Draw methods: after it the index is in range and either
// the bitmap or the picture's graphic has content. That is why Draw can use the graphic without a
// null test once the bitmap is empty.
bool TzkImageCollection::IsIndexAvailable(int AIndex) {
    if (AIndex < 0 || AIndex >= FImages->Count())
        return false;
    TzkImageCollectionItem* item = FImages->Items(AIndex);
    if (!item->Bitmap()->Empty())
        return true;
    TGraphic* g = item->Picture()->Graphic();
    return g && !g->Empty();
}

// Zero for an unavailable image. The source is chosen as in Draw, bitmap before picture, so the
// size belongs to the image that is painted.
int TzkImageCollection::GetWidth(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return 0;
    TzkImageCollectionItem* item = FImages->Items(AIndex);
    int w = item->Bitmap()->Empty() ? item->Picture()->Width() : item->Bitmap()->Width();
    return RoundScaled(Scale(AScaleFactor), w);
}

int TzkImageCollection::GetHeight(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return 0;
    TzkImageCollectionItem* item = FImages->Items(AIndex);
    int h = item->Bitmap()->Empty() ? item->Picture()->Height() : item->Bitmap()->Height();
    return RoundScaled(Scale(AScaleFactor), h);
}

// The rectangle carries four distances from the edges, not two corners, so its Width and Height
// mean nothing. Each margin is rounded on its own.
TRect TzkImageCollection::GetMargins(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return {};
    const TzkBitmapOptions* o = FImages->Items(AIndex)->BitmapOptions();
    const double s = Scale(AScaleFactor);
    return {RoundScaled(s, o->LeftMargin()), RoundScaled(s, o->TopMargin()), RoundScaled(s, o->RightMargin()),
            RoundScaled(s, o->BottomMargin())};
}

TRect TzkImageCollection::GetContentMargins(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return {};
    const TzkBitmapOptions* o = FImages->Items(AIndex)->BitmapOptions();
    const double s = Scale(AScaleFactor);
    return {RoundScaled(s, o->ContentLeftMargin()), RoundScaled(s, o->ContentTopMargin()),
            RoundScaled(s, o->ContentRightMargin()), RoundScaled(s, o->ContentBottomMargin())};
}

bool TzkImageCollection::NeedFullUpdate(int AIndex) {
    return IsIndexAvailable(AIndex) && FImages->Items(AIndex)->NeedFullUpdate();
}

// Only these two styles spread over both directions of the rectangle; styles that tile or stretch
// along one edge, or tile one way and stretch the other, do not count.
bool TzkImageCollection::IsStretchTileDrawing(int AIndex) {
    if (!IsIndexAvailable(AIndex))
        return false;
    TzkImageDrawStyle style = FImages->Items(AIndex)->DrawStyle();
    return style == idsTile || style == idsStretch;
}

// True means the whole rectangle gets opaque pixels, so nothing behind it can show through. An
// unavailable index already fails the first test.
bool TzkImageCollection::IsSolidDrawing(int AIndex) {
    if (!IsStretchTileDrawing(AIndex))
        return false;
    TzkImageCollectionItem* item = FImages->Items(AIndex);
    if (item->Transparent())
        return false;
    const TzkBitmapOptions* o = item->BitmapOptions();
    // Margins matter only for a bitmap, because Draw places a picture by its style alone.
    if (!item->Bitmap()->Empty()) {
        // Nine slices cover the target unless the centre is left out; a single three-slice band does not.
        if (HasAllMargins(o))
            return !o->DrawOnlyBorder();
        if ((o->LeftMargin() >= 1 && o->RightMargin() >= 1) ||
            (o->TopMargin() >= 1 && o->BottomMargin() >= 1))
            return false;
    }
    if (item->DrawStyle() == idsStretch)
        return true;
    // Tiles leave gaps between them when spaced out, and none are drawn for a step below 1.
    const int w = GetWidth(AIndex, 1), h = GetHeight(AIndex, 1);
    // With a 20 pixel wide image, an offset of -5 gives a step of 15 and overlapping tiles, which
    // is solid; 5 leaves gaps, and -20 gives a step of 0, for which no tile is placed.
    return item->TileOffsetX() <= 0 && item->TileOffsetY() <= 0 && w + item->TileOffsetX() >= 1 &&
           h + item->TileOffsetY() >= 1;
}

void TzkImageCollection::Draw(TCanvas* ACanvas, const TRect& ARect, int AIndex, double AScaleFactor) {
    if (!ACanvas || !IsIndexAvailable(AIndex))
        return;
    TzkImageCollectionItem* item = FImages->Items(AIndex);
    const TRect R = ARect;
    const int offX = item->TileOffsetX(), offY = item->TileOffsetY();
    const TzkImageDrawStyle style = item->DrawStyle();
    HDC dc = ACanvas->Handle();
    // The clip regions narrowed below belong to this call only; the guard gives the device context
    // its former state back on every return path.
    TSaveDCGuard saved(dc);

    TBitmap* bmp = item->Bitmap();
    if (bmp->Empty()) {
        // Pictures are always kept inside the rectangle.
        IntersectClipRect(dc, R.Left, R.Top, R.Right, R.Bottom);
        TGraphic* graphic = item->Picture()->Graphic();
        ForEachImagePlacement(style, R, graphic->Width(), graphic->Height(), offX, offY,
                              [&](const TRect& d) { ACanvas->StretchDraw(d, graphic); });
        return;
    }

    TzkBitmapOptions* o = item->BitmapOptions();
    // For bitmaps clipping is a choice of the options. Without it, tiles running past the right or
    // bottom edge and images larger than R paint outside it.
    if (o->DrawInClipRect())
        IntersectClipRect(dc, R.Left, R.Top, R.Right, R.Bottom);
    const int bw = bmp->Width(), bh = bmp->Height();
    // A pair needs both opposite margins; a left margin without a right one counts as none, and
    // the bitmap is then placed whole.
    const bool horzPair = o->LeftMargin() >= 1 && o->RightMargin() >= 1;
    const bool vertPair = o->TopMargin() >= 1 && o->BottomMargin() >= 1;
    // Nine slices fill R whatever the draw style is.
    if (horzPair && vertPair) {
        DrawBitmapWithOptions(bmp, o, ACanvas, 255, R);
    } else if (horzPair) {
        // A band of the bitmap's height, stretched across by its middle slice.
        if (style == idsVertStretchTile) {
            // Bands repeat downwards at the bitmap's height plus the vertical offset, each as wide
            // as R.
            Run(R.Height(), bh + offY, [&](int dy) {
                DrawBitmapWithOptions(bmp, o, ACanvas, 255,
                                      Rect(R.Left, R.Top + dy, R.Right, R.Top + dy + bh));
            });
            return;
        }
        // Styles not named below keep the whole of R, so the slices stretch in height as well.
        // With R from 0 to 100 and a bitmap 24 high, the top styles get 0 to 24 and the bottom
        // styles 76 to 100.
        TRect band = R;
        if (style == idsTopLeft || style == idsTopRight || style == idsTopTile || style == idsTopStretch)
            band.Bottom = R.Top + bh;
        else if (style == idsBottomLeft || style == idsBottomRight || style == idsBottomTile ||
                 style == idsBottomStretch)
            band.Top = R.Bottom - bh;
        DrawBitmapWithOptions(bmp, o, ACanvas, 255, band);
    } else if (vertPair) {
        if (style == idsHorzStretchTile) {
            Run(R.Width(), bw + offX, [&](int dx) {
                DrawBitmapWithOptions(bmp, o, ACanvas, 255,
                                      Rect(R.Left + dx, R.Top, R.Left + dx + bw, R.Bottom));
            });
            return;
        }
        // The same choice turned sideways: left styles keep the left edge and right styles the
        // right edge, at the bitmap's own width. A corner style such as idsTopLeft is therefore
        // read by its vertical edge here and by its horizontal edge above.
        TRect band = R;
        if (style == idsTopLeft || style == idsBottomLeft || style == idsLeftTile || style == idsLeftStretch)
            band.Right = R.Left + bw;
        else if (style == idsTopRight || style == idsBottomRight || style == idsRightTile ||
                 style == idsRightStretch)
            band.Left = R.Right - bw;
        DrawBitmapWithOptions(bmp, o, ACanvas, 255, band);
    } else {
        const bool is32 = bmp->BitsPerPixel() == 32;
        const TRect whole = Rect(0, 0, bw, bh);
        // A 32-bit bitmap is blended so that its alpha counts; any other depth has none and is
        // simply stretched onto the target.
        ForEachImagePlacement(style, R, bw, bh, offX, offY, [&](const TRect& d) {
            if (is32)
                AlphaBlendRect(bmp, ACanvas, whole, d, 255);
            else
                ACanvas->StretchDraw(d, bmp);
        });
    }
}

// Draws the bitmap by its margins with an overall alpha, ignoring the draw style and tile offsets.
// The index is not tested here, so it must be one the collection holds; an item with only a
// picture draws nothing.
void TzkImageCollection::DrawBitmap(TCanvas* ACanvas, const TRect& ARect, int AIndex,
                                    std::uint8_t AAlphaValue) {
    TzkImageCollectionItem* item = FImages->Items(AIndex);
    if (item->Bitmap()->Empty())
        return;
    DrawBitmapWithOptions(item->Bitmap(), item->BitmapOptions(), ACanvas, AAlphaValue, ARect);
}

// ASrcRect is in the bitmap's own pixels and is stretched onto ADestRect without slices or style.
// The index must be valid here too. AlphaBlendRect takes the source rectangle before the target,
// the reverse of this method's order.
void TzkImageCollection::DrawBitmapRect(TCanvas* ACanvas, const TRect& ADestRect, const TRect& ASrcRect,
                                        int AIndex) {
    AlphaBlendRect(FImages->Items(AIndex)->Bitmap(), ACanvas, ASrcRect, ADestRect, 255);
}

} // namespace zk
