/*
 * Draws one-colour images into a fixed rectangle on a white canvas and compares the pixels with
 * landing areas worked out by hand. A static table holds those areas and the expected
 * NeedFullUpdate answer for each style. The shared checker walks the table for item 0 of the
 * collection it is given, so a test has to add and fill that item first. The last two tests leave
 * the table aside and sample single points, for tile steps below one and for an image larger than
 * its target.
 */
#include "tests/kit/images/imagetestutils.h"

using namespace imagetest;
using zktest::PixelAt;

namespace {

// A 16 x 12 image in R = (10, 10, 70, 50) with tile offsets (4, 2): steps 20 and 14, centre (32, 24).
constexpr TRect kR{10, 10, 70, 50};
constexpr int kW = 16, kH = 12, kOffX = 4, kOffY = 2;

// The stretch-tile rows override one size: bands as high as R (40) step to the right, bands as
// wide as R (60) step down.
std::vector<TRect> Grid(std::initializer_list<int> Xs, std::initializer_list<int> Ys, int W = kW,
                        int H = kH) {
    std::vector<TRect> r;
    for (int x : Xs)
        for (int y : Ys)
            r.push_back(Bounds(x, y, W, H));
    return r;
}

struct TStyleCase {
    TzkImageDrawStyle Style;
    // Far edges come from R less the image size: 70 - 16 = 54 and 50 - 12 = 38. A run across has a
    // fourth tile at 70, just past R's right edge, so it shows only when drawing is not clipped.
    std::vector<TRect> Expected; // where the image lands (the last tile of a run may overhang R)
    // False just for the four styles placed from R's left and top alone; the others also depend on
    // its width or height.
    bool NeedFullUpdate;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<TStyleCase>& StyleCases() {
    static const std::vector<TStyleCase> cases = {
        {idsTile, Grid({10, 30, 50, 70}, {10, 24, 38}), false},
        {idsStretch, {kR}, true},
        {idsCenter, {Bounds(32, 24, kW, kH)}, true},
        {idsTopLeft, {Bounds(10, 10, kW, kH)}, false},
        {idsTopRight, {Bounds(54, 10, kW, kH)}, true},
        {idsBottomLeft, {Bounds(10, 38, kW, kH)}, true},
        {idsBottomRight, {Bounds(54, 38, kW, kH)}, true},
        {idsTopTile, Grid({10, 30, 50, 70}, {10}), false},
        {idsLeftTile, Grid({10}, {10, 24, 38}), false},
        {idsRightTile, Grid({54}, {10, 24, 38}), true},
        {idsBottomTile, Grid({10, 30, 50, 70}, {38}), true},
        {idsTopStretch, {Rect(10, 10, 70, 22)}, true},
        {idsLeftStretch, {Rect(10, 10, 26, 50)}, true},
        {idsRightStretch, {Rect(54, 10, 70, 50)}, true},
        {idsBottomStretch, {Rect(10, 38, 70, 50)}, true},
        {idsHorzStretchTile, Grid({10, 30, 50, 70}, {10}, kW, 40), true},
        {idsVertStretchTile, Grid({10}, {10, 24, 38}, 60, kH), true},
        {idsHorzCenterStretch, {Rect(10, 24, 70, 36)}, true},
        {idsVertCenterStretch, {Rect(32, 10, 48, 50)}, true},
        {idsLeftCenter, {Bounds(10, 24, kW, kH)}, true},
        {idsTopCenter, {Bounds(32, 10, kW, kH)}, true},
        {idsRightCenter, {Bounds(54, 24, kW, kH)}, true},
        {idsBottomCenter, {Bounds(32, 38, kW, kH)}, true},
        {idsHorzCenterTile, Grid({10, 30, 50, 70}, {24}), true},
        {idsVertCenterTile, Grid({32}, {10, 24, 38}), true},
    };
    return cases;
}

bool Covered(const std::vector<TRect>& Rects, int X, int Y, bool ClipToR) {
    // With clipping, a point outside R counts as background even if a tile reaches it: (75, 15) is
    // in the tile at 70, but not in R.
    if (ClipToR && !kR.Contains({X, Y}))
        return false;
    for (auto& r : Rects)
        if (r.Contains({X, Y}))
            return true;
    return false;
}

// Draws item 0 by every style onto a white 100 x 70 canvas and compares every pixel whose 3 x 3
// neighbourhood is wholly inside or outside the expected area.
void CheckEveryStyle(TzkImageCollection* Collection, TColor ImageColor, bool Clipped) {
    TzkImageCollectionItem* item = Collection->Images()->Items(0);
    item->SetTileOffsetX(kOffX);
    item->SetTileOffsetY(kOffY);
    // A style dropped from the table would otherwise go untested without notice. The assertion
    // leaves only this function, not the calling test.
    ASSERT_EQ(StyleCases().size(), 25u);
    for (auto& c : StyleCases()) {
        SCOPED_TRACE(static_cast<int>(c.Style));
        item->SetDrawStyle(c.Style);
        EXPECT_EQ(Collection->NeedFullUpdate(0), c.NeedFullUpdate);
        auto canvas = WhiteCanvas(100, 70);
        // The collections passed in are not Scaled, so the factor 2.0 must have no effect and the
        // image stays 16 x 12.
        Collection->Draw(canvas->Canvas(), kR, 0, 2.0);
        int mismatches = 0;
        // The outermost canvas pixels are skipped, so that each 3 x 3 neighbourhood lies on the
        // canvas.
        for (int y = 1; y < 69; ++y)
            for (int x = 1; x < 99; ++x) {
                bool in = Covered(c.Expected, x, y, Clipped);
                // Pixels beside an edge are not compared. For idsTopLeft the image spans x = 10 ..
                // 25, so columns 9, 10, 25 and 26 are passed over, while 8 and 11 are checked.
                bool sure = true;
                for (int dy = -1; dy <= 1 && sure; ++dy)
                    for (int dx = -1; dx <= 1 && sure; ++dx)
                        sure = Covered(c.Expected, x + dx, y + dy, Clipped) == in;
                // The counter comes last in the condition, so it grows only on a real mismatch;
                // after three messages the style's remaining ones stay silent.
                if (sure && PixelAt(canvas.get(), x, y) != (in ? ImageColor : clWhite) && ++mismatches <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") should be "
                                  << (in ? "image" : "background");
            }
    }
}

} // namespace

TEST(DrawStyles, BitmapItemsLandWhereTheirStyleSays) {
    TzkImageCollection collection(nullptr);
    collection.Images()->Add()->SetBitmap(SolidBitmap(kW, kH, 0xFF0000FF, false).get());
    CheckEveryStyle(&collection, clBlue, false);
}

TEST(DrawStyles, AlphaBitmapItemsLandTheSameAndClipWhenAsked) {
    TzkImageCollection collection(nullptr);
    collection.Images()->Add()->SetBitmap(SolidBitmap(kW, kH, 0xFF00FF00).get());
    // The landing rectangles are those of the unclipped test; only the parts outside R must now
    // stay white.
    collection.Images()->Items(0)->BitmapOptions()->SetDrawInClipRect(true);
    CheckEveryStyle(&collection, clLime, true);
}

TEST(DrawStyles, PictureItemsAreAlwaysClipped) {
    TzkImageCollection collection(nullptr);
    TPngImage png;
    png.Assign(SolidBitmap(kW, kH, 0xFFFF0000).get());
    TPicture picture;
    picture.SetGraphic(&png);
    collection.Images()->Add()->SetPicture(&picture);
    // With no bitmap in the item, what is drawn can only come from the picture. DrawInClipRect is
    // not set here, yet the clipped areas are expected.
    ASSERT_TRUE(collection.Images()->Items(0)->Bitmap()->Empty());
    CheckEveryStyle(&collection, clRed, true);
}

TEST(DrawStyles, TileStepsBelowOneDrawNothing) {
    // Offsets that cancel the image size (step 0) or exceed it (negative step) once divided by zero.
    const TzkImageDrawStyle runs[] = {
        idsTile,          idsTopTile,         idsLeftTile,        idsRightTile,
        idsBottomTile,    idsHorzStretchTile, idsVertStretchTile, idsHorzCenterTile,
        idsVertCenterTile};
    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* item = collection.Images()->Add();
    item->SetBitmap(SolidBitmap(kW, kH, 0xFF0000FF, false).get());
    for (int extra : {0, -3}) {
        // For extra = -3 the offsets are -19 and -15, so both steps are -3: 16 - 19 and 12 - 15.
        item->SetTileOffsetX(-kW + extra);
        item->SetTileOffsetY(-kH + extra);
        for (auto style : runs) {
            SCOPED_TRACE(static_cast<int>(style));
            item->SetDrawStyle(style);
            auto canvas = WhiteCanvas(100, 70);
            collection.Draw(canvas->Canvas(), kR, 0, 1.0);
            // The points lie where the runs would paint: (12, 12) in the top and left ones, (60,
            // 45) in the bottom and right ones, (33, 25) in the centred ones.
            for (auto [x, y] : {std::pair{12, 12}, {40, 30}, {60, 45}, {33, 25}})
                EXPECT_EQ(PixelAt(canvas.get(), x, y), clWhite);
        }
        EXPECT_FALSE(collection.IsSolidDrawing(0));
    }
    // Three-slice bands repeat by the same step.
    item->BitmapOptions()->SetLeftMargin(4);
    item->BitmapOptions()->SetRightMargin(4);
    // The offsets from the last loop pass still hold, so this band would move by -3 down R.
    item->SetDrawStyle(idsVertStretchTile);
    auto canvas = WhiteCanvas(100, 70);
    collection.Draw(canvas->Canvas(), kR, 0, 1.0);
    EXPECT_EQ(PixelAt(canvas.get(), 40, 15), clWhite);
    // Left goes back to 0 so that the four margins are never all set, which would mean nine slices
    // instead of a band.
    item->BitmapOptions()->SetLeftMargin(0);
    item->BitmapOptions()->SetTopMargin(4);
    item->BitmapOptions()->SetBottomMargin(4);
    item->SetDrawStyle(idsHorzStretchTile);
    // The canvas is not repainted in between, so this draw lands on the result of the one before.
    collection.Draw(canvas->Canvas(), kR, 0, 1.0);
    EXPECT_EQ(PixelAt(canvas.get(), 15, 30), clWhite);
}

TEST(DrawStyles, CenterOverhangsAnImageLargerThanTheRectangle) {
    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* item = collection.Images()->Add();
    item->SetBitmap(SolidBitmap(40, 30, 0xFF0000FF, false).get());
    // Half the size difference is negative here: 40 + (20 - 40) / 2 = 30 and 30 + (10 - 30) / 2 =
    // 20.
    item->SetDrawStyle(idsCenter);
    auto canvas = WhiteCanvas(100, 70);
    collection.Draw(canvas->Canvas(), Rect(40, 30, 60, 40), 0, 1.0); // image at (30, 20, 70, 50)
    EXPECT_EQ(PixelAt(canvas.get(), 31, 21), clBlue);
    EXPECT_EQ(PixelAt(canvas.get(), 68, 48), clBlue);
    EXPECT_EQ(PixelAt(canvas.get(), 28, 35), clWhite);
    EXPECT_EQ(PixelAt(canvas.get(), 71, 35), clWhite);
    // The margin-less DrawBitmap centres too, but never left of or above the rectangle.
    auto second = WhiteCanvas(100, 70);
    // Held at the corner (40, 30), the 40 x 30 image spans 40 .. 79 by 30 .. 59 and overhangs only
    // to the right and below.
    collection.DrawBitmap(second->Canvas(), Rect(40, 30, 60, 40), 0, 255);
    EXPECT_EQ(PixelAt(second.get(), 41, 31), clBlue);
    EXPECT_EQ(PixelAt(second.get(), 38, 35), clWhite);
    EXPECT_EQ(PixelAt(second.get(), 78, 58), clBlue);
}
