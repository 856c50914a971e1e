/*
 * Turns each item's bitmap or PNG into one GDI+ bitmap (GPB) and paints it scaled, tiled,
 * stretched or cut into slices. A change of image goes through ImageChanged, which rebuilds GPB
 * and empties the item's cache of finished faces; a recolouring then works on GPB's own pixels.
 * Draw looks up or makes a cached face and leaves the painting to DrawToGraphic, which hands
 * images with a pair of margins to DrawGPBitmapWithOptions and places the others by draw style.
 * GPB can point into the memory of the item's bitmap, so it has to be released before that bitmap
 * is replaced or freed.
 */
#include "kit/images/gpimagecollection.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>
#include "kit/controls/controlhelpers.h"
#include "vcl/graphics/resourcebitmaps.h"

namespace zk {

using namespace Gdiplus;

namespace {

// Nearest integer, halves to even.
int Rnd(double Value) {
    // nearbyint follows the current floating-point rounding mode, so halves go to even only under
    // the default mode: 2.5 gives 2 and 3.5 gives 4. The face key in Draw counts on this.
    return static_cast<int>(std::nearbyint(Value));
}

// One margin below 1 is enough for a no. NeedFullUpdate asks this because an image with all four
// margins is drawn as nine slices even when its style is idsTile.
bool HasAllMargins(const TzkGPBitmapOptions* O) {
    return O->LeftMargin() >= 1 && O->TopMargin() >= 1 && O->RightMargin() >= 1 && O->BottomMargin() >= 1;
}

// Edge pixels of a scaled image are interpolated against its mirror instead of against nothing, so
// that stretched pieces keep solid edges.
class TEdgeAttributes {
  public:
    TEdgeAttributes() { FAttributes.SetWrapMode(WrapModeTileFlipXY); }
    // The pointer is into this object, so the object has to live until the DrawImage call that
    // uses it has returned.
    ImageAttributes* Get() { return &FAttributes; }

  private:
    ImageAttributes FAttributes;
};

// The slice Src of Image as an image of its own, so that interpolation at its edges mirrors the slice
// rather than sampling its neighbours (which draws seams between scaled slices). Nil when Src is
// the whole image.
std::unique_ptr<Bitmap> Slice(Bitmap* Image, const RectF& Src) {
    // The exact comparison of floats holds because both sides come from whole pixel counts.
    // DrawWhole passes just these values, so drawing a whole image copies no pixels.
    if (Src.X == 0 && Src.Y == 0 && Src.Width == REAL(Image->GetWidth()) &&
        Src.Height == REAL(Image->GetHeight()))
        return nullptr;
    // Clone gives a new bitmap that the caller owns, hence the unique_ptr. A clone that failed is
    // turned into nil, and DrawSlice then reads Src straight from the full image.
    std::unique_ptr<Bitmap> slice(Image->Clone(Src, PixelFormat32bppPARGB));
    if (slice && slice->GetLastStatus() != Ok)
        slice.reset();
    return slice;
}

// Draws Src of Image onto Dst; Piece is Src already cut out (or nil).
void DrawSlice(Graphics* G, Bitmap* Image, Bitmap* Piece, const RectF& Dst, const RectF& Src) {
    if (Dst.Width <= 0 || Dst.Height <= 0 || Src.Width <= 0 || Src.Height <= 0)
        return;
    // The mirroring acts at the borders of the bitmap being drawn. That is why a cut-out piece is
    // drawn from 0, 0 over its own full size, while without a piece Src is addressed inside Image.
    TEdgeAttributes attributes;
    if (Piece)
        G->DrawImage(Piece, Dst, 0, 0, REAL(Piece->GetWidth()), REAL(Piece->GetHeight()), UnitPixel,
                     attributes.Get());
    else
        G->DrawImage(Image, Dst, Src.X, Src.Y, Src.Width, Src.Height, UnitPixel, attributes.Get());
}

// The sizes are tested here as well as in DrawSlice, so that Slice is not asked to clone an empty
// area.
void DrawPiece(Graphics* G, Bitmap* Image, const RectF& Dst, const RectF& Src) {
    if (Dst.Width <= 0 || Dst.Height <= 0 || Src.Width <= 0 || Src.Height <= 0)
        return;
    std::unique_ptr<Bitmap> piece = Slice(Image, Src);
    DrawSlice(G, Image, piece.get(), Dst, Src);
}

// The source rectangle is the full image in its own pixels; only W and H decide the scaling. A W
// or H of 0 or less draws nothing.
void DrawWhole(Graphics* G, Bitmap* Image, REAL X, REAL Y, REAL W, REAL H) {
    DrawPiece(G, Image, RectF(X, Y, W, H),
              RectF(0, 0, static_cast<REAL>(Image->GetWidth()), static_cast<REAL>(Image->GetHeight())));
}

// Fills Dst with Src repeated from Dst's top-left corner, each repetition TW x TH: one texture fill
// instead of a drawing per tile. Across a run of edge tiles (Wrap flips the other way) the slice is
// mirrored, so that its inner side is not interpolated against its outer side (a clear rim would
// draw a light seam where the edge meets the centre).
void FillTiled(Graphics* G, Bitmap* Image, const RectF& Dst, const RectF& Src, REAL TW, REAL TH,
               WrapMode Wrap) {
    // The slice is declared before the brush and so is destroyed after it. The brush repeats
    // whatever bitmap it is given from edge to edge, so the part to repeat has to be a bitmap of
    // its own.
    std::unique_ptr<Bitmap> slice = Slice(Image, Src);
    Bitmap* piece = slice ? slice.get() : Image;
    TextureBrush brush(piece, Wrap);
    if (brush.GetLastStatus() != Ok)
        return;
    // GDI+ puts each new transform in front of the earlier ones, so the texture is scaled first
    // and then moved. With a 10 pixel slice, TW 25 and Dst.X 100 the factor is 2.5 and the first
    // tile covers 100 to 125; with the two calls swapped the offset would be scaled too and the
    // tiling would start at 250.
    brush.TranslateTransform(Dst.X, Dst.Y);
    brush.ScaleTransform(TW / REAL(piece->GetWidth()), TH / REAL(piece->GetHeight()));
    G->FillRectangle(&brush, Dst);
}

// Tiles Src along Dst (horizontally when Horz) with tiles Tile long, cut at Dst's end. A tile below
// one pixel draws nothing.
void TileAlong(Graphics* G, Bitmap* Image, const RectF& Dst, const RectF& Src, int Tile, bool Horz) {
    if (Tile < 1 || Dst.Width <= 0 || Dst.Height <= 0 || Src.Width <= 0 || Src.Height <= 0)
        return;
    // Across the run a tile is exactly as thick as Dst, so a single row or column fills it. With
    // Dst 100 wide and Tile 30 there are three whole tiles and the first 10 pixels of a fourth.
    FillTiled(G, Image, Dst, Src, Horz ? REAL(Tile) : Dst.Width, Horz ? Dst.Height : REAL(Tile),
              Horz ? WrapModeTileFlipY : WrapModeTileFlipX);
}

// Src stretched onto Dst as one mirrored texture: every side of the slice, left and top included,
// is covered whole (a scaled DrawImage of a slice left its first row and column part-transparent,
// which drew light seams where the slices of a nine-slice image meet).
void StretchSlice(Graphics* G, Bitmap* Image, const RectF& Dst, const RectF& Src) {
    if (Dst.Width <= 0 || Dst.Height <= 0 || Src.Width <= 0 || Src.Height <= 0)
        return;
    // The tile has the size of Dst, so one copy fills it and the repetition only serves the
    // interpolation at the rim.
    FillTiled(G, Image, Dst, Src, Dst.Width, Dst.Height, WrapModeTileFlipXY);
}

// Stretches a slice with the clip narrowed to Clip for that slice only.
void DrawClipped(Graphics* G, Bitmap* Image, const RectF& Dst, const RectF& Src, const RectF& Clip) {
    if (Clip.Width <= 0 || Clip.Height <= 0)
        return;
    // Intersecting keeps whatever clip the caller has set, and the guard brings it back
    // afterwards. Dst itself is not trimmed: the slice keeps its scale and just loses the part
    // outside Clip.
    TGPStateGuard state(G);
    G->SetClip(Clip, CombineModeIntersect);
    StretchSlice(G, Image, Dst, Src);
}

// Repeats in both directions from Dst's top-left corner, without mirroring, and the last column
// and row are cut at Dst's edges. A tile size that rounds to 0 draws nothing.
void TileGrid(Graphics* G, Bitmap* Image, const RectF& Dst, const RectF& Src, int TW, int TH) {
    if (TW < 1 || TH < 1 || Dst.Width <= 0 || Dst.Height <= 0 || Src.Width <= 0 || Src.Height <= 0)
        return;
    FillTiled(G, Image, Dst, Src, REAL(TW), REAL(TH), WrapModeTile);
}

// Edges in the wrong order give a negative width or height. The drawing helpers and the edge code
// below treat that as empty, so callers need not check the order first.
RectF Between(REAL Left, REAL Top, REAL Right, REAL Bottom) {
    return RectF(Left, Top, Right - Left, Bottom - Top);
}

RectF Intersection(const RectF& A, const RectF& B) {
    RectF r;
    // Without an overlap the result is a zero rectangle, so a caller can decide by the size alone.
    if (!RectF::Intersect(r, A, B))
        return RectF(0, 0, 0, 0);
    return r;
}

// Runs of tiles: positions 0, Step ... for i = 0 .. Extent div Step; nothing for a step below 1 or
// a negative count.
void Run(int Extent, int Step, const std::function<void(int)>& Place) {
    if (Step < 1)
        return;
    // Both ends are included: Extent 100 with Step 30 places 0, 30, 60 and 90. The last tile can
    // reach beyond Extent, for Run cuts nothing itself, and a Step larger than Extent still places
    // one tile at 0.
    const int n = Extent / Step;
    for (int i = 0; i <= n; ++i)
        Place(i * Step);
}

// A decoded PNG from its bytes (refused before decoding when it is no PNG or too large).
std::unique_ptr<TPngImage> DecodePng(const void* Data, std::size_t Size) {
    auto png = std::make_unique<TPngImage>();
    png->LoadFromMemory(Data, Size);
    return png;
}

// Unlocks when the scope ends, also when an exception leaves it. It owns neither pointer, so the
// bitmap and the BitmapData must be declared before it.
struct TUnlockBits {
    Bitmap* Image;
    BitmapData* Data;
    ~TUnlockBits() { Image->UnlockBits(Data); }
};

// A new GDI+ bitmap of the given format holding a copy of Rows (top-down, 4 bytes per pixel written
// by Copy); nil when GDI+ cannot make it.
std::unique_ptr<Bitmap> NewGPBitmap(int W, int H, PixelFormat Format,
                                    const std::function<void(int, std::uint32_t*)>& CopyRow) {
    // GDI+ constructors do not throw; a failure shows only in the status, which is why it is asked
    // before the bitmap is used.
    auto image = std::make_unique<Bitmap>(W, H, Format);
    if (image->GetLastStatus() != Ok)
        return nullptr;
    Gdiplus::Rect area(0, 0, W, H);
    BitmapData data{};
    // Locked for writing only: the old contents are not to be relied on, so CopyRow must fill all
    // W pixels of each row.
    if (image->LockBits(&area, ImageLockModeWrite, Format, &data) != Ok)
        return nullptr;
    {
        // The inner block ends the lock before the bitmap is handed out. Rows are found through
        // Stride, which need not equal W x 4, and the ptrdiff_t keeps the product from being
        // worked out in int.
        TUnlockBits unlock{image.get(), &data};
        for (int y = 0; y < H; ++y)
            CopyRow(y, reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(data.Scan0) +
                                                        std::ptrdiff_t(y) * data.Stride));
    }
    return image;
}

} // namespace

// ---------------------------------------------------------------- nine slices

void DrawGPBitmapWithOptions(Graphics* G, Bitmap* Image, const TzkGPBitmapOptions* Options, const TGPRectF& R,
                             int VirtualWidth, int VirtualHeight, double Scale) {
    // Margins count in pixels of the image, R in pixels of the target. Without margins the image
    // is drawn whole; with one opposite pair it is cut into three slices, with both pairs into
    // nine. The corners keep their scaled size and only the parts between them are stretched or
    // tiled to fit R.
    if (!G || !Image || !Options)
        return;
    const int iw = static_cast<int>(Image->GetWidth()), ih = static_cast<int>(Image->GetHeight());
    if (iw < 1 || ih < 1)
        return;
    const int L = Options->LeftMargin(), T = Options->TopMargin(), Rm = Options->RightMargin(),
              B = Options->BottomMargin();
    // The virtual size replaces the real one only when both of its values are at least 1; one
    // alone is ignored here.
    const bool virtualSize = VirtualWidth >= 1 && VirtualHeight >= 1;

    if (L <= 0 && T <= 0 && Rm <= 0 && B <= 0) {
        const int w = virtualSize ? Rnd(Scale * VirtualWidth) : Rnd(Scale * iw);
        const int h = virtualSize ? Rnd(Scale * VirtualHeight) : Rnd(Scale * ih);
        // Centred in R, but not further left than R's left edge. With R.X 10, R.Width 50 and w 80
        // the centre position would be -5, so x becomes 10 and the excess hangs out on the right.
        // The next line does the same for the top.
        const REAL x = std::max(R.X, REAL(Rnd(R.X + R.Width / 2 - w / 2.0)));
        const REAL y = std::max(R.Y, REAL(Rnd(R.Y + R.Height / 2 - h / 2.0)));
        DrawWhole(G, Image, x, y, REAL(w), REAL(h));
        return;
    }
    const bool horzPair = L >= 1 && Rm >= 1, vertPair = T >= 1 && B >= 1;
    // A margin counts only together with its opposite: a left margin without a right one, and no
    // top and bottom pair, ends here with nothing drawn.
    if (!horzPair && !vertPair)
        return;

    // Virtual pixels per image pixel, cast to double to avoid an integer division. An image 100
    // wide with a virtual width of 50 gives 0.5, so a left margin of 10 at Scale 2 becomes 20 and
    // then 10 on the target. The source slices go on using the unscaled margins.
    const double px = virtualSize ? double(VirtualWidth) / iw : 1.0;
    const double py = virtualSize ? double(VirtualHeight) / ih : 1.0;
    int l = Rnd(Scale * L), t = Rnd(Scale * T), r = Rnd(Scale * Rm), b = Rnd(Scale * B);
    if (virtualSize) {
        l = Rnd(l * px);
        r = Rnd(r * px);
        t = Rnd(t * py);
        b = Rnd(b * py);
    }
    // Client only skips the border and lets the centre take all of R; border only skips the
    // centre. With both set nothing is drawn. The branch without margins has already returned, so
    // it takes no notice of either.
    const bool onlyClient = Options->DrawOnlyClient(), onlyBorder = Options->DrawOnlyBorder();
    const REAL right = R.X + R.Width, bottom = R.Y + R.Height;

    // Three slices one above the other, each as wide as the image and drawn over the full width of
    // R.
    if (vertPair && !horzPair) {
        const RectF srcTop(0, 0, REAL(iw), REAL(T)), srcBottom(0, REAL(ih - B), REAL(iw), REAL(B)),
            srcMid(0, REAL(T), REAL(iw), REAL(ih - T - B));
        const RectF dstTop(R.X, R.Y, R.Width, REAL(t)), dstBottom(R.X, bottom - b, R.Width, REAL(b));
        const RectF mid = onlyClient ? R : RectF(R.X, R.Y + t, R.Width, R.Height - t - b);
        if (!onlyClient) {
            DrawClipped(G, Image, dstTop, srcTop, Between(R.X, R.Y, right, std::min(bottom, R.Y + t)));
            // When R is too low for both, the top slice wins and the bottom one loses its upper
            // part. With R from 0 to 15 and t and b both 10, the bottom slice lies at 5 to 15 but
            // shows only from 10 on.
            DrawClipped(G, Image, dstBottom, srcBottom,
                        Between(R.X, std::max(dstBottom.Y, std::min(bottom, R.Y + t)), right, bottom));
        }
        // Nothing is left for the middle when R is no higher than both borders, or when the
        // margins use up the image's whole height; the borders are drawn all the same.
        if (mid.Height > 0 && !onlyBorder && ih - T - B > 0) {
            if (Options->Stretch())
                StretchSlice(G, Image, mid, srcMid);
            else
                TileAlong(G, Image, mid, srcMid, Rnd(Scale * (ih - T - B) * py), false);
        }
        return;
    }
    // The same with the slices side by side: the left slice wins over the right one where R is too
    // narrow, and the middle is tiled horizontally.
    if (horzPair && !vertPair) {
        const RectF srcLeft(0, 0, REAL(L), REAL(ih)), srcRight(REAL(iw - Rm), 0, REAL(Rm), REAL(ih)),
            srcMid(REAL(L), 0, REAL(iw - L - Rm), REAL(ih));
        const RectF dstLeft(R.X, R.Y, REAL(l), R.Height), dstRight(right - r, R.Y, REAL(r), R.Height);
        const RectF mid = onlyClient ? R : RectF(R.X + l, R.Y, R.Width - l - r, R.Height);
        if (!onlyClient) {
            DrawClipped(G, Image, dstLeft, srcLeft, Between(R.X, R.Y, std::min(right, R.X + l), bottom));
            DrawClipped(G, Image, dstRight, srcRight,
                        Between(std::max(dstRight.X, std::min(right, R.X + l)), R.Y, right, bottom));
        }
        if (mid.Width > 0 && !onlyBorder && iw - L - Rm > 0) {
            if (Options->Stretch())
                StretchSlice(G, Image, mid, srcMid);
            else
                TileAlong(G, Image, mid, srcMid, Rnd(Scale * (iw - L - Rm) * px), true);
        }
        return;
    }

    // Nine slices.
    const REAL cw = REAL(iw - L - Rm), ch = REAL(ih - T - B);
    // Source rectangles in image pixels. When the margins meet or overlap in the image, cw or ch
    // is 0 or less: the corners are still drawn, while the edges and the centre that depend on it
    // drop out.
    const RectF sTL(0, 0, REAL(L), REAL(T)), sTR(REAL(iw - Rm), 0, REAL(Rm), REAL(T)),
        sBL(0, REAL(ih - B), REAL(L), REAL(B)), sBR(REAL(iw - Rm), REAL(ih - B), REAL(Rm), REAL(B)),
        sTop(REAL(L), 0, cw, REAL(T)), sBottom(REAL(L), REAL(ih - B), cw, REAL(B)),
        sLeft(0, REAL(T), REAL(L), ch), sRight(REAL(iw - Rm), REAL(T), REAL(Rm), ch),
        sCentre(REAL(L), REAL(T), cw, ch);
    const RectF dTL(R.X, R.Y, REAL(l), REAL(t)), dTR(right - r, R.Y, REAL(r), REAL(t)),
        dBL(R.X, bottom - b, REAL(l), REAL(b)), dBR(right - r, bottom - b, REAL(r), REAL(b));
    // The edges run from corner to corner. In an R smaller than its two borders their length turns
    // negative, and the edge lambda skips them.
    const RectF dTop = Between(R.X + l, R.Y, right - r, R.Y + t),
                dBottom = Between(R.X + l, bottom - b, right - r, bottom),
                dLeft = Between(R.X, R.Y + t, R.X + l, bottom - b),
                dRight = Between(right - r, R.Y + t, right, bottom - b);
    const RectF centre = onlyClient ? R : Between(R.X + l, R.Y + t, right - r, bottom - b);

    if (!onlyClient) {
        // Each piece stays inside R and starts where the piece before it ends.
        const REAL tlRight = std::min(right, R.X + l), tlBottom = std::min(bottom, R.Y + t);
        DrawClipped(G, Image, dTL, sTL, Between(R.X, R.Y, tlRight, tlBottom));
        DrawClipped(G, Image, dTR, sTR, Between(std::max(dTR.X, tlRight), R.Y, right, tlBottom));
        const REAL blRight = std::min(right, R.X + l);
        DrawClipped(G, Image, dBL, sBL, Between(R.X, std::max(dBL.Y, tlBottom), blRight, bottom));
        DrawClipped(G, Image, dBR, sBR,
                    Between(std::max(dBR.X, blRight), std::max(dBR.Y, tlBottom), right, bottom));

        // Clip keeps an edge off the border opposite it, by the same rule as for the corners. Only
        // the clip is narrowed and Dst stays whole, so the scale of a stretched edge and the
        // starting point of a tiled one do not shift when part of it is hidden.
        auto edge = [&](const RectF& Dst, const RectF& Src, const RectF& Clip, bool Horz) {
            const REAL length = Horz ? Dst.Width : Dst.Height;
            if (length <= 0)
                return;
            const RectF visible = Intersection(Dst, Clip);
            if (visible.Width <= 0 || visible.Height <= 0)
                return;
            if (Options->StretchBorder()) {
                DrawClipped(G, Image, Dst, Src, visible);
            } else {
                // A tile is as long as its source slice after scaling: a slice 20 wide at Scale
                // 1.5 and px 1 gives tiles of 30.
                const int tile = Horz ? Rnd(Scale * Src.Width * px) : Rnd(Scale * Src.Height * py);
                TGPStateGuard state(G);
                G->SetClip(visible, CombineModeIntersect);
                TileAlong(G, Image, Dst, Src, tile, Horz);
            }
        };
        const REAL topBottom = std::min(bottom, R.Y + t);
        edge(dTop, sTop, Between(R.X, R.Y, right, topBottom), true);
        edge(dBottom, sBottom, Between(R.X, std::max(dBottom.Y, topBottom), right, bottom), true);
        const REAL leftRight = std::min(right, R.X + l);
        edge(dLeft, sLeft, Between(R.X, R.Y, leftRight, bottom), false);
        edge(dRight, sRight, Between(std::max(dRight.X, leftRight), R.Y, right, bottom), false);
    }
    // With client only, centre is the whole of R, yet its source is still just the middle slice,
    // without the margins.
    if (centre.Width > 0 && centre.Height > 0 && !onlyBorder && cw > 0 && ch > 0) {
        if (Options->Stretch())
            StretchSlice(G, Image, centre, sCentre);
        else
            TileGrid(G, Image, centre, sCentre, Rnd(Scale * cw * px), Rnd(Scale * ch * py));
    }
}

// ---------------------------------------------------------------- item

TzkGPImageCollectionItem::TzkGPImageCollectionItem(TCollection* ACollection)
    : TCollectionItem(ACollection), FBitmap(std::make_unique<TBitmap>()),
      FPngImage(std::make_unique<TPngImage>()), FOptions(std::make_unique<TzkGPBitmapOptions>()) {
    WatchBitmap();
}

// The handler belongs to the bitmap object, not to the item, so it has to be attached again each
// time FBitmap is replaced by a new object.
void TzkGPImageCollectionItem::WatchBitmap() {
    // GPB may share the bitmap's pixels: a bitmap reshaped in place (a new size or format) gets a
    // new GPB at once, before anything can draw from the old pixels.
    FBitmap->OnChange = [this](TObject*) {
        // Assign and SetBitmap hold this flag while they copy pixels. They call ImageChanged
        // themselves once the copying is done, so reacting here would build GPB in the middle of
        // their work.
        if (FSettingBitmap)
            return;
        // The rebuilt GPB may show the bitmap's plain colours, so the item's colour is applied
        // after it and not before.
        ImageChanged();
        ReapplyColor();
    };
}

// SetColor ignores a colour equal to the current one, so FColor is first put to clFuchsia, which
// stands for no recolouring here. A colour that resolves to the same RGB as clFuchsia leaves the
// pixels as they were built.
void TzkGPImageCollectionItem::ReapplyColor() {
    const TColor color = FColor;
    FColor = clFuchsia;
    if (ColorToRGB(color) != ColorToRGB(FColor))
        SetColor(color);
    // Needed when SetColor was skipped: FColor would otherwise be left as clFuchsia although
    // another TColor value with the same RGB had been set.
    FColor = color;
}

TzkGPImageCollectionItem::~TzkGPImageCollectionItem() {
    // GPB may share the bitmap's pixels: it goes first.
    FGPB.reset();
}

// Another type of source is left to the inherited method. Assigning an item to itself ends before
// anything is released.
bool TzkGPImageCollectionItem::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkGPImageCollectionItem*>(Source);
    if (!src)
        return inherited::Assign(Source);
    if (src == this)
        return true;
    // Released before the bitmap receives new contents, because GPB may still be reading the old
    // pixel memory.
    FGPB.reset();
    {
        TFlagScope setting(FSettingBitmap);
        FBitmap->Assign(src->FBitmap.get());
    }
    FPngImage->Assign(src->FPngImage.get());
    FOptions->Assign(src->FOptions.get());
    FDrawStyle = src->FDrawStyle;
    FTileOffsetX = src->FTileOffsetX;
    FTileOffsetY = src->FTileOffsetY;
    FVirtualWidth = src->FVirtualWidth;
    FVirtualHeight = src->FVirtualHeight;
    FProportional = src->FProportional;
    FScaled = src->FScaled;
    FPixelOffsetModeHighQuality = src->FPixelOffsetModeHighQuality;
    FInterpolationModeHighQuality = src->FInterpolationModeHighQuality;
    FContentLeftMargin = src->FContentLeftMargin;
    FContentTopMargin = src->FContentTopMargin;
    FContentRightMargin = src->FContentRightMargin;
    FContentBottomMargin = src->FContentBottomMargin;
    FDescription = src->FDescription;
    // The copy is built from the source's own images and then recoloured like it.
    ImageChanged();
    // Stored directly and not through SetColor, which would return early if both items had the
    // same colour, though the pixels have just been built afresh and still need recolouring.
    FColor = src->FColor;
    ReapplyColor();
    return true;
}

// Nil stands for an empty bitmap, after which ImageChanged falls back to the PNG if there is one.
// The copy in the other branch keeps the existing object, and with it the change handler.
void TzkGPImageCollectionItem::SetBitmap(const TBitmap* Value) {
    FGPB.reset();
    if (Value) {
        TFlagScope setting(FSettingBitmap);
        FBitmap->Assign(Value);
    } else {
        FBitmap = std::make_unique<TBitmap>();
        WatchBitmap();
    }
    ImageChanged();
}

void TzkGPImageCollectionItem::SetPngImage(const TPngImage* Value) {
    FGPB.reset();
    // The copy is finished before it replaces the old PNG, so an exception while copying leaves
    // FPngImage as it was; GPB is then missing until CheckGPB builds it again. The item's bitmap,
    // if not empty, still takes precedence over the new PNG.
    auto png = std::make_unique<TPngImage>();
    if (Value)
        png->Assign(Value);
    FPngImage = std::move(png);
    ImageChanged();
}

// The bitmap decides whenever there is one, and by its format alone: 32 bits count as transparent
// even if each alpha is 255. The answer controls recolouring, the overlap of tiles and
// IsSolidDrawing.
bool TzkGPImageCollectionItem::Transparent() const {
    if (!FBitmap->Empty())
        return FBitmap->PixelFormat() == pf32bit;
    return !FPngImage->Empty() && FPngImage->TransparencyMode() == ptmPartial;
}

// The styles that answer no start at the top-left corner, so what is already painted stays in
// place when the rectangle grows. Nine slices do not: their right and bottom parts move with the
// edges.
bool TzkGPImageCollectionItem::NeedFullUpdate() const {
    switch (FDrawStyle) {
    case idsTile:
        return HasAllMargins(FOptions.get());
    case idsTopLeft:
    case idsTopTile:
    case idsLeftTile:
        return false;
    default:
        return true;
    }
}

void TzkGPImageCollectionItem::BuildFromBitmap() {
    // The cached faces were painted from the old pixels, so they go together with GPB.
    FGPB.reset();
    FFaces.Clear();
    if (FBitmap->Empty())
        return;
    const int w = FBitmap->Width(), h = FBitmap->Height();
    if (FBitmap->PixelFormat() == pf32bit) {
        // Shares the bitmap's pixels: its top row first, rows going up in memory. Premultiplied
        // pixels are wrapped as premultiplied, so that soft edges keep their brightness.
        const PixelFormat format =
            FBitmap->AlphaFormat() == afPremultiplied ? PixelFormat32bppPARGB : PixelFormat32bppARGB;
        // A negative stride makes GDI+ step backwards in memory from the top row. GDI+ neither
        // copies nor owns this memory: FBitmap has to outlive GPB, and whatever is written through
        // GPB, as SetColor does, lands in FBitmap's pixels.
        auto* top = static_cast<BYTE*>(FBitmap->ScanLine(0));
        FGPB = std::make_unique<Gdiplus::Bitmap>(w, h, -FBitmap->RowBytes(), format, top);
        if (FGPB->GetLastStatus() != Ok)
            FGPB.reset();
        return;
    }
    // Any other bitmap is copied as opaque pixels.
    const bool bits24 = FBitmap->BitsPerPixel() == 24;
    FGPB = NewGPBitmap(w, h, PixelFormat32bppRGB, [&](int y, std::uint32_t* out) {
        const auto* in = static_cast<const std::uint8_t*>(FBitmap->ScanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = in + x * (bits24 ? 3 : 4);
            out[x] = 0xFF000000u | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
        }
    });
}

void TzkGPImageCollectionItem::BuildFromPng() {
    FGPB.reset();
    FFaces.Clear();
    if (FPngImage->Empty())
        return;
    // The PNG's pixels are premultiplied: copied once as such, so GPB does not depend on the image.
    TBitmap* source = FPngImage->Bitmap();
    const int w = source->Width();
    // The pixels are copied row by row, 4 bytes each, through ScanLine, so neither the order of
    // the rows in memory nor the stride of the target matters.
    FGPB = NewGPBitmap(w, source->Height(), PixelFormat32bppPARGB, [&](int y, std::uint32_t* out) {
        std::memcpy(out, source->ScanLine(y), std::size_t(w) * 4);
    });
}

// The bitmap comes before the PNG, and with both empty there is no GPB. A build discards earlier
// recolouring of a PNG's pixels, so a caller that must keep the colour follows with ReapplyColor.
void TzkGPImageCollectionItem::ImageChanged() {
    FFaces.Clear();
    if (!FBitmap->Empty())
        BuildFromBitmap();
    else if (!FPngImage->Empty())
        BuildFromPng();
    else
        FGPB.reset();
}

// Builds GPB only when there is none, so it costs little to call before each drawing. If building
// failed, the next call tries again.
void TzkGPImageCollectionItem::CheckGPB() {
    if (!FGPB)
        ImageChanged();
}

// Takes over the image. The loaders decode before they call this, so a decoding error is thrown
// while the item still has its old PNG and GPB.
void TzkGPImageCollectionItem::TakePng(std::unique_ptr<TPngImage> Png) {
    FGPB.reset();
    FPngImage = std::move(Png);
    BuildFromPng();
}

void TzkGPImageCollectionItem::LoadPngFromFile(const std::wstring& AFileName) {
    // Read outside the try block, so an error in reading the file passes through unchanged; only
    // decoding errors are thrown again with the file name added.
    const std::string bytes = ReadFileBytes(AFileName);
    try {
        TakePng(DecodePng(bytes.data(), bytes.size()));
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(L"Cannot load \"" + AFileName + L"\": " + e.Message());
    }
}

void TzkGPImageCollectionItem::LoadPngFromStream(IStream* AStream) {
    if (!AStream)
        throw EInvalidGraphic(L"No stream to load a PNG image from");
    // Reads from the stream's current position in blocks of 65536 bytes and takes a short block as
    // the end. A stream of 150000 bytes needs three reads, the last of 18928; one of exactly 65536
    // bytes needs a second read that returns 0.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ULONG read = 0;
        const HRESULT hr = AStream->Read(buffer, sizeof(buffer), &read);
        if (FAILED(hr))
            throw EInvalidGraphic(L"The stream cannot be read");
        bytes.append(buffer, read);
        if (read < sizeof(buffer))
            break;
    }
    TakePng(DecodePng(bytes.data(), bytes.size()));
}

void TzkGPImageCollectionItem::LoadPngFromResourceName(HMODULE Instance, const std::wstring& ResName) {
    // The name is looked up as raw data first and under the type PNG only if that fails, so a raw
    // data resource wins when both exist.
    HRSRC res = FindResourceW(Instance, ResName.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!res)
        res = FindResourceW(Instance, ResName.c_str(), L"PNG");
    // Each step passes a nil on to the next, so one test covers a missing resource and a failed
    // load. The memory belongs to the module and is not to be freed here.
    HGLOBAL data = res ? LoadResource(Instance, res) : nullptr;
    const void* p = data ? LockResource(data) : nullptr;
    if (!p)
        throw EResNotFound(L"Resource " + ResName + L" not found");
    TakePng(DecodePng(p, SizeofResource(Instance, res)));
}

void TzkGPImageCollectionItem::SetColor(TColor Value) {
    // Compared after resolving, so a system colour and a plain colour with the same RGB count as
    // equal and the stored value stays.
    if (ColorToRGB(Value) == ColorToRGB(FColor))
        return;
    // Stored before the tests below, so that an item without an image yet, or with an opaque one,
    // remembers its colour. Opaque images keep their pixels: replacing the colour throughout would
    // leave a plain block.
    FColor = Value;
    FFaces.Clear();
    if (!Transparent() || !FGPB || FGPB->GetWidth() == 0 || FGPB->GetHeight() == 0)
        return;
    // A TColor holds red in its lowest byte and ARGB holds it in bits 16 to 23, so the bytes
    // change places: 0000FF, pure red as a TColor, becomes FF0000.
    const TColor rgb = ColorToRGB(Value);
    const std::uint32_t colour =
        (std::uint32_t(GetRValue(rgb)) << 16) | (std::uint32_t(GetGValue(rgb)) << 8) | GetBValue(rgb);
    const int w = static_cast<int>(FGPB->GetWidth()), h = static_cast<int>(FGPB->GetHeight());
    Gdiplus::Rect area(0, 0, w, h);
    BitmapData data{};
    // Read and written as straight ARGB: GDI+ converts to and from the bitmap's own format.
    if (FGPB->LockBits(&area, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data) != Ok)
        return;
    // The changed rows reach GPB when this unlocks them at the end of the method.
    TUnlockBits unlock{FGPB.get(), &data};
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(data.Scan0) +
                                                     std::ptrdiff_t(y) * data.Stride);
        // Only the alpha survives, so the image becomes a silhouette in one colour: 80112233
        // recoloured with pure red gives 80FF0000, and clear pixels stay clear.
        for (int x = 0; x < w; ++x)
            row[x] = (row[x] & 0xFF000000u) | colour;
    }
}

// ---------------------------------------------------------------- items

TzkGPImageCollectionItems::TzkGPImageCollectionItems(TzkGPImageCollection* AOwner)
    : TCollection([](TCollection* c) { return new TzkGPImageCollectionItem(c); }), FOwner(AOwner) {}

TPersistent* TzkGPImageCollectionItems::GetOwner() const {
    return FOwner;
}

// ---------------------------------------------------------------- collection

TzkGPImageCollection::TzkGPImageCollection(TComponent* AOwner)
    : TzkCustomImageCollection(AOwner), FImages(std::make_unique<TzkGPImageCollectionItems>(this)) {
    FScaled = true;
}

TzkGPImageCollection::~TzkGPImageCollection() = default;

// The collection and the item must both allow scaling; if either does not, the item is measured
// and drawn at factor 1.
double TzkGPImageCollection::ItemScale(const TzkGPImageCollectionItem* Item, double AScaleFactor) const {
    return FScaled && Item->Scaled() ? AScaleFactor : 1.0;
}

// The other methods ask this first and answer with 0, false or an empty rectangle, or draw
// nothing, when it fails. That is what makes their later Items(AIndex) valid.
bool TzkGPImageCollection::IsIndexAvailable(int AIndex) {
    return AIndex >= 0 && AIndex < FImages->Count() && FImages->Items(AIndex)->Available();
}

int TzkGPImageCollection::GetWidth(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return 0;
    TzkGPImageCollectionItem* item = FImages->Items(AIndex);
    if (!item->GPB())
        return 0;
    const double s = ItemScale(item, AScaleFactor);
    // The virtual width stands in for the real one on this axis alone, whatever the virtual height
    // is. A virtual width of 24 at factor 1.5 gives 36, no matter how wide the image itself is.
    return Rnd(s * (item->VirtualWidth() > 0 ? item->VirtualWidth() : int(item->GPB()->GetWidth())));
}

int TzkGPImageCollection::GetHeight(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return 0;
    TzkGPImageCollectionItem* item = FImages->Items(AIndex);
    if (!item->GPB())
        return 0;
    const double s = ItemScale(item, AScaleFactor);
    return Rnd(s * (item->VirtualHeight() > 0 ? item->VirtualHeight() : int(item->GPB()->GetHeight())));
}

TRect TzkGPImageCollection::GetMargins(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return {};
    TzkGPImageCollectionItem* item = FImages->Items(AIndex);
    const TzkGPBitmapOptions* o = item->Options();
    const double s = ItemScale(item, AScaleFactor);
    // The rectangle carries four separate margins, not the corners of an area, so its Width and
    // Height mean nothing.
    return {Rnd(s * o->LeftMargin()), Rnd(s * o->TopMargin()), Rnd(s * o->RightMargin()),
            Rnd(s * o->BottomMargin())};
}

TRect TzkGPImageCollection::GetContentMargins(int AIndex, double AScaleFactor) {
    if (!IsIndexAvailable(AIndex))
        return {};
    TzkGPImageCollectionItem* item = FImages->Items(AIndex);
    const double s = ItemScale(item, AScaleFactor);
    return {Rnd(s * item->ContentLeftMargin()), Rnd(s * item->ContentTopMargin()),
            Rnd(s * item->ContentRightMargin()), Rnd(s * item->ContentBottomMargin())};
}

bool TzkGPImageCollection::NeedFullUpdate(int AIndex) {
    return IsIndexAvailable(AIndex) && FImages->Items(AIndex)->NeedFullUpdate();
}

bool TzkGPImageCollection::IsStretchTileDrawing(int AIndex) {
    if (!IsIndexAvailable(AIndex))
        return false;
    const TzkImageDrawStyle style = FImages->Items(AIndex)->DrawStyle();
    return style == idsTile || style == idsStretch;
}

bool TzkGPImageCollection::IsSolidDrawing(int AIndex) {
    // The order matters: IsStretchTileDrawing has checked the index before the item is touched.
    return IsStretchTileDrawing(AIndex) && !FImages->Items(AIndex)->Transparent();
}

// Builds the bitmaps once the properties have been read in, so that the first drawing does not
// have to.
void TzkGPImageCollection::Loaded() {
    TzkCustomImageCollection::Loaded();
    for (int i = 0; i < FImages->Count(); ++i)
        FImages->Items(i)->CheckGPB();
}

void TzkGPImageCollection::Draw(TCanvas* ACanvas, const TRect& ARect, int AIndex, double AScaleFactor) {
    if (!ACanvas || !IsIndexAvailable(AIndex))
        return;
    TzkGPImageCollectionItem* item = FImages->Items(AIndex);
    item->CheckGPB();
    const int W = ARect.Width(), H = ARect.Height();
    // Shared by the direct and the cached path, so that both paint with the same quality.
    auto setModes = [item](Graphics& g) {
        g.SetPixelOffsetMode(item->PixelOffsetModeHighQuality() ? PixelOffsetModeHighQuality
                                                                : PixelOffsetModeDefault);
        g.SetInterpolationMode(item->InterpolationModeHighQuality() ? InterpolationModeHighQuality
                                                                    : InterpolationModeDefault);
    };
    // Large areas bypass the cache. The product is worked out in 64 bits because 60000 x 60000
    // would not fit in an int. An empty rectangle also goes this way, since styles such as
    // idsTopLeft draw at the image's own size whatever the rectangle's.
    if (W <= 0 || H <= 0 || static_cast<long long>(W) * H > MaxCachedFacePixels) {
        Graphics g(ACanvas->Handle());
        setModes(g);
        DrawToGraphic(&g, ARect, AIndex, AScaleFactor);
        return;
    }
    // Drawn once per key into a premultiplied face at the same position (so that every rounding
    // falls as it would on the canvas), then blended in with one AlphaBlend.
    const TzkGPBitmapOptions* o = item->Options();
    // Holds the values besides pixels and colour that the painting depends on; a change of those
    // two empties FFaces instead. A new property that affects the painting must be added here, or
    // old faces would go on being shown. The odd or even position matters because Rnd goes to
    // even: an image 5 wide centred in 10 lands at 2.5, so 2, when Left is 0, but at 3.5, so 4,
    // when Left is 1, which is one pixel further in.
    const TzkGPImageFaceKey key{W,
                                H,
                                GetWidth(AIndex, AScaleFactor),
                                GetHeight(AIndex, AScaleFactor),
                                ARect.Left & 1,
                                ARect.Top & 1,
                                ItemScale(item, AScaleFactor),
                                item->DrawStyle(),
                                item->TileOffsetX(),
                                item->TileOffsetY(),
                                item->VirtualWidth(),
                                item->VirtualHeight(),
                                o->LeftMargin(),
                                o->TopMargin(),
                                o->RightMargin(),
                                o->BottomMargin(),
                                o->Stretch(),
                                o->StretchBorder(),
                                o->DrawOnlyBorder(),
                                o->DrawOnlyClient(),
                                item->Proportional(),
                                item->Transparent(),
                                item->PixelOffsetModeHighQuality(),
                                item->InterpolationModeHighQuality()};
    const TzkFace* face = item->FFaces.Get(key, W, H, [&](TBitmap* Face) {
        DrawGPOnPremultiplied(Face, [&](Graphics& g) {
            setModes(g);
            // DrawToGraphic goes on working in canvas coordinates, and this shift brings ARect's
            // corner to the face's origin. Tiles that reach beyond ARect are cut by the size of
            // the face.
            g.TranslateTransform(REAL(-ARect.Left), REAL(-ARect.Top));
            DrawToGraphic(&g, ARect, AIndex, AScaleFactor);
        });
    });
    DrawPremultiplied(ACanvas->Handle(), ARect.Left, ARect.Top, face);
}

void TzkGPImageCollection::DrawToGraphic(Graphics* G, const TRect& ARect, int AIndex, double AScaleFactor) {
    if (!G || !IsIndexAvailable(AIndex))
        return;
    TzkGPImageCollectionItem* item = FImages->Items(AIndex);
    item->CheckGPB();
    Bitmap* image = item->GPB();
    // GPB can still be nil after CheckGPB when GDI+ could not make it. The size test also protects
    // the divisions by iw and ih below.
    if (!image || image->GetWidth() == 0 || image->GetHeight() == 0)
        return;
    const double s = ItemScale(item, AScaleFactor);
    const TGPRectF R = RectToGPRectF(ARect);
    const int W = ARect.Width(), H = ARect.Height();
    const int iw = static_cast<int>(image->GetWidth()), ih = static_cast<int>(image->GetHeight());
    const int dw = GetWidth(AIndex, AScaleFactor), dh = GetHeight(AIndex, AScaleFactor);
    // Opaque tiles overlap their scaled neighbours so that no hairline gap shows between them.
    const bool opaque = !item->Transparent();
    // The overlap is about one source pixel after scaling: an image of 16 drawn as 32 gets 2, so
    // tiles 34 wide stand 32 apart. Transparent images get none, because their soft pixels would
    // be blended twice in the overlap.
    const int ox = opaque ? Rnd(double(dw) / iw) : 0, oy = opaque ? Rnd(double(dh) / ih) : 0;
    const TzkGPBitmapOptions* o = item->Options();
    const TzkImageDrawStyle style = item->DrawStyle();
    const int vw = item->VirtualWidth(), vh = item->VirtualHeight();
    // A margin without its opposite does not count, and such an image is drawn by its style like
    // one without margins.
    const bool lr = o->LeftMargin() >= 1 && o->RightMargin() >= 1;
    const bool tb = o->TopMargin() >= 1 && o->BottomMargin() >= 1;

    // With both pairs the image fills all of ARect and the draw style plays no part.
    if (lr && tb) {
        DrawGPBitmapWithOptions(G, image, o, R, vw, vh, s);
        return;
    }
    if (tb) {
        // A vertically stretchable image: a band dw wide.
        TGPRectF band = R;
        // The slices take care of the height, so the style only chooses where the band stands.
        // Styles not listed keep the full width, and the image is then stretched across it.
        switch (style) {
        case idsCenter:
        case idsVertCenterStretch:
            band = TGPRectF(REAL(Rnd(ARect.Left + W / 2 - dw / 2.0)), R.Y, REAL(dw), R.Height);
            break;
        case idsTopLeft:
        case idsBottomLeft:
        case idsLeftTile:
        case idsLeftStretch:
            band.Width = REAL(dw);
            break;
        case idsTopRight:
        case idsBottomRight:
        case idsRightTile:
        case idsRightStretch:
            band = TGPRectF(REAL(ARect.Right - dw), R.Y, REAL(dw), R.Height);
            break;
        default:
            break;
        }
        DrawGPBitmapWithOptions(G, image, o, band, vw, vh, s);
        return;
    }
    // The counterpart for a left and right pair: a band dh high whose vertical position comes from
    // the style, or the full height for styles not listed.
    if (lr) {
        TGPRectF band = R;
        switch (style) {
        case idsCenter:
        case idsHorzCenterStretch:
            band = TGPRectF(R.X, REAL(Rnd(ARect.Top + H / 2 - dh / 2.0)), R.Width, REAL(dh));
            break;
        case idsTopLeft:
        case idsTopRight:
        case idsTopTile:
        case idsTopStretch:
            band.Height = REAL(dh);
            break;
        case idsBottomLeft:
        case idsBottomRight:
        case idsBottomTile:
        case idsBottomStretch:
            band = TGPRectF(R.X, REAL(ARect.Bottom - dh), R.Width, REAL(dh));
            break;
        default:
            break;
        }
        DrawGPBitmapWithOptions(G, image, o, band, vw, vh, s);
        return;
    }

    auto draw = [&](double x, double y, double w, double h) {
        DrawWhole(G, image, REAL(x), REAL(y), REAL(w), REAL(h));
    };
    // Not held at the edge of the rectangle: an image larger than it hangs out on both sides.
    const int cx = Rnd(R.X + R.Width / 2 - dw / 2.0), cy = Rnd(R.Y + R.Height / 2 - dh / 2.0);
    // The distance from one tile to the next. With TileOffsetX 4, s 1.5 and dw 24 it is 30. A
    // negative offset that brings it below 1 makes Run place no tile.
    const int sx = Rnd(s * item->TileOffsetX() + dw), sy = Rnd(s * item->TileOffsetY() + dh);
    const int tw = dw + ox, th = dh + oy;
    // Tiles advance by sx but are drawn tw wide, so each opaque tile covers the seam to the one
    // before it.
    auto horzRun = [&](double y, double h) { Run(W, sx, [&](int dx) { draw(R.X + dx, y, tw, h); }); };
    auto vertRun = [&](double x, double w) { Run(H, sy, [&](int dy) { draw(x, R.Y + dy, w, th); }); };
    const bool prop = item->Proportional();
    switch (style) {
    case idsTile:
        Run(W, sx, [&](int dx) { Run(H, sy, [&](int dy) { draw(R.X + dx, R.Y + dy, tw, th); }); });
        break;
    case idsStretch:
        if (!prop) {
            draw(R.X, R.Y, R.Width, R.Height);
        } else {
            // Fits the image in the rectangle with its proportions, enlarging it if need be. The
            // longer side is tried first and the other takes over if the result does not fit: 200
            // x 100 in W 100, H 30 gives 100 x 50, too high, and so 60 x 30. A dw or dh of 0
            // leaves the full rectangle.
            int fw = W, fh = H;
            if (dw > 0 && dh > 0) {
                const double a = double(dw) / dh;
                if (dw > dh) {
                    fw = W;
                    fh = static_cast<int>(W / a);
                    if (fh > H) {
                        fh = H;
                        fw = static_cast<int>(H * a);
                    }
                } else {
                    fh = H;
                    fw = static_cast<int>(H * a);
                    if (fw > W) {
                        fw = W;
                        fh = static_cast<int>(W / a);
                    }
                }
            }
            // The side that does not fill the rectangle is centred in it.
            draw(Rnd(W / 2.0 + ARect.Left - fw / 2.0), Rnd(H / 2.0 + ARect.Top - fh / 2.0), fw, fh);
        }
        break;
    case idsCenter:
        draw(cx, cy, dw, dh);
        break;
    case idsTopLeft:
        draw(R.X, R.Y, dw, dh);
        break;
    case idsTopRight:
        draw(ARect.Right - dw, R.Y, dw, dh);
        break;
    case idsBottomLeft:
        draw(R.X, ARect.Bottom - dh, dw, dh);
        break;
    case idsBottomRight:
        draw(ARect.Right - dw, ARect.Bottom - dh, dw, dh);
        break;
    case idsTopTile:
        horzRun(R.Y, th);
        break;
    case idsLeftTile:
        vertRun(R.X, tw);
        break;
    case idsRightTile:
        vertRun(ARect.Right - dw, tw);
        break;
    case idsBottomTile:
        horzRun(ARect.Bottom - dh, th);
        break;
    case idsTopStretch:
    case idsBottomStretch: {
        // When proportional, the height follows the width: 100 x 20 stretched to a width of 250
        // becomes 50 high. The bottom style subtracts this same h, so the image stays on the lower
        // edge. A dw of 0 keeps dh and avoids the division.
        const int h = prop && dw > 0 ? static_cast<int>(double(dh) * R.Width / dw) : dh;
        draw(R.X, style == idsTopStretch ? R.Y : ARect.Bottom - h, R.Width, h);
        break;
    }
    case idsLeftStretch:
    case idsRightStretch: {
        // The same sideways, with the width following the height and the right style keeping to
        // the right edge.
        const int w = prop && dh > 0 ? static_cast<int>(double(dw) * R.Height / dh) : dw;
        draw(style == idsLeftStretch ? R.X : ARect.Right - w, R.Y, w, R.Height);
        break;
    }
    case idsHorzStretchTile:
        // Tiles keep their width and take the full height, plus the overlap for opaque images.
        horzRun(R.Y, R.Height + oy);
        break;
    case idsVertStretchTile:
        vertRun(R.X, R.Width + ox);
        break;
    case idsHorzCenterStretch:
        if (prop && dw > 0) {
            // cy was worked out for dh and does not suit the new height, so the position is
            // computed again from fh.
            const int fh = static_cast<int>(double(dh) * R.Width / dw);
            draw(R.X, Rnd(H / 2.0 + ARect.Top - fh / 2.0), R.Width, fh);
        } else {
            draw(R.X, cy, R.Width, dh);
        }
        break;
    case idsVertCenterStretch:
        if (prop && dh > 0) {
            const int fw = static_cast<int>(double(dw) * R.Height / dh);
            draw(Rnd(W / 2.0 + ARect.Left - fw / 2.0), R.Y, fw, R.Height);
        } else {
            draw(cx, R.Y, dw, R.Height);
        }
        break;
    case idsLeftCenter:
        draw(R.X, cy, dw, dh);
        break;
    case idsTopCenter:
        draw(cx, R.Y, dw, dh);
        break;
    case idsRightCenter:
        draw(ARect.Right - dw, cy, dw, dh);
        break;
    case idsBottomCenter:
        draw(cx, ARect.Bottom - dh, dw, dh);
        break;
    case idsHorzCenterTile:
        horzRun(cy, th);
        break;
    case idsVertCenterTile:
        vertRun(cx, tw);
        break;
    }
}

void TzkGPImageCollection::DrawRect(TCanvas* ACanvas, const TRect& ADestRect, const TRect& ASrcRect,
                                    int AIndex) {
    // Draws a part of the image, given in its own pixels, stretched onto the target. Scale,
    // virtual size, margins, draw style and the face cache play no part here.
    if (!ACanvas || !IsIndexAvailable(AIndex) || ASrcRect.Width() == 0 || ASrcRect.Height() == 0)
        return;
    TzkGPImageCollectionItem* item = FImages->Items(AIndex);
    item->CheckGPB();
    Bitmap* image = item->GPB();
    if (!image || image->GetWidth() == 0 || image->GetHeight() == 0)
        return;
    Graphics g(ACanvas->Handle());
    g.SetSmoothingMode(SmoothingModeHighQuality);
    if (item->InterpolationModeHighQuality())
        g.SetInterpolationMode(InterpolationModeHighQuality);
    // The part is cut out first, so that enlarging it does not mix in pixels from just outside
    // ASrcRect.
    DrawPiece(&g, image, RectToGPRectF(ADestRect), RectToGPRectF(ASrcRect));
}

} // namespace zk
