/*
 * Checks the collection's answers about size, margins and coverage, and how its items recolour,
 * copy and load their images. Each test builds its own collection, sets up items and reads the
 * outcome through index-based queries, through the pixels of an item's bitmap or from a small
 * white canvas. An item keeps its margins, style, offsets and colour from step to step, so the
 * order of the calls inside a test matters: many expectations rest on what an earlier line left
 * behind. Expected values of 32-bit bitmaps are premultiplied ARGB.
 */
#include <type_traits>
#include "tests/kit/images/imagetestutils.h"

using namespace imagetest;
using zktest::AlphaAt;
using zktest::PixelAt;

// Resources are found through a module handle: a 32-bit integer would cut 64-bit handles.
static_assert(std::is_same_v<decltype(&TzkImageCollectionItem::LoadFromResourceName),
                             void (TzkImageCollectionItem::*)(HMODULE, const std::wstring&, double)>);
static_assert(std::is_same_v<decltype(&TzkImageCollectionItem::LoadPngFromResourceName),
                             void (TzkImageCollectionItem::*)(HMODULE, const std::wstring&, double)>);

// Item 0 holds a bitmap, item 1 only a picture and item 2 nothing, so the same queries run against
// both image sources and an empty item.
TEST(ImageCollection, AnswersSizesMarginsAndAvailability) {
    TzkImageCollection collection(nullptr);
    EXPECT_FALSE(collection.Scaled());
    TzkImageCollectionItem* bitmapItem = collection.Images()->Add();
    bitmapItem->SetBitmap(SolidBitmap(5, 3, 0xFFFFFFFF, false).get());
    TzkBitmapOptions* o = bitmapItem->BitmapOptions();
    // Four different odd margins make a swapped side visible, and at factor 1.5 each of them lands
    // on a half, which tests the rounding.
    o->SetLeftMargin(1);
    o->SetTopMargin(3);
    o->SetRightMargin(5);
    o->SetBottomMargin(7);
    o->SetContentLeftMargin(2);
    o->SetContentBottomMargin(9);
    TzkImageCollectionItem* pictureItem = collection.Images()->Add();
    TPicture picture;
    TPngImage png;
    png.Assign(SolidBitmap(7, 9, 0x80000000).get());
    picture.SetGraphic(&png);
    pictureItem->SetPicture(&picture);
    collection.Images()->Add(); // neither bitmap nor picture
    ASSERT_EQ(collection.Images()->Count(), 3);
    EXPECT_EQ(collection.Images()->GetOwner(), &collection);

    EXPECT_TRUE(collection.IsIndexAvailable(0));
    EXPECT_TRUE(collection.IsIndexAvailable(1));
    // Index 2 is in range but has no image; it must answer just like the indexes outside the list,
    // with zeros and false instead of an exception.
    for (int i : {-1, 2, 3}) {
        EXPECT_FALSE(collection.IsIndexAvailable(i));
        EXPECT_EQ(collection.GetWidth(i, 1), 0);
        EXPECT_EQ(collection.GetMargins(i, 1), TRect());
        EXPECT_FALSE(collection.IsStretchTileDrawing(i));
        EXPECT_FALSE(collection.NeedFullUpdate(i));
    }
    // Not scaled: the factor is ignored.
    EXPECT_EQ(collection.GetWidth(0, 2.0), 5);
    EXPECT_EQ(collection.GetHeight(1, 2.0), 9);
    // The rectangle only carries four margins as left, top, right and bottom; it is not an area.
    EXPECT_EQ(collection.GetMargins(0, 2.0), TRect(1, 3, 5, 7));
    // Scaled: Round with halves to even (7.5 -> 8, 4.5 -> 4, 1.5 -> 2, 10.5 -> 10, 13.5 -> 14).
    collection.SetScaled(true);
    EXPECT_EQ(collection.GetWidth(0, 1.5), 8);
    EXPECT_EQ(collection.GetHeight(0, 1.5), 4);
    EXPECT_EQ(collection.GetWidth(1, 1.5), 10);
    EXPECT_EQ(collection.GetMargins(0, 1.5), TRect(2, 4, 8, 10));
    // Only the left and bottom content margins were set: 2 * 1.5 = 3 and 9 * 1.5 = 13.5, which
    // goes to 14. The other two stay 0.
    EXPECT_EQ(collection.GetContentMargins(0, 1.5), TRect(3, 0, 0, 14));

    // The base interface answers nothing.
    TzkCustomImageCollection base(nullptr);
    EXPECT_FALSE(base.IsIndexAvailable(0));
    EXPECT_EQ(base.GetWidth(0, 1), 0);
    auto canvas = WhiteCanvas(10, 10);
    base.Draw(canvas->Canvas(), Rect(0, 0, 10, 10), 0, 1);
    // Both draws share one canvas, so the single white pixel below vouches for the base class and
    // for the empty item.
    collection.Draw(canvas->Canvas(), Rect(0, 0, 10, 10), 2, 1);
    EXPECT_EQ(PixelAt(canvas.get(), 5, 5), clWhite);

    // The direct drawers do not check the index.
    EXPECT_THROW(collection.DrawBitmap(canvas->Canvas(), Rect(0, 0, 10, 10), 3, 255), EListError);
    // Index 3 is one past the last item and -1 one before the first. Unlike the queries above,
    // these calls raise, so a caller has to check the index beforehand.
    EXPECT_THROW(collection.DrawBitmapRect(canvas->Canvas(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), -1),
                 EListError);
}

// A drawing is solid when no background can show through, which takes both an opaque bitmap and a
// layout that fills the target. The steps below break one of these conditions at a time.
TEST(ImageCollection, SolidDrawingNeedsAnOpaqueCoveringImage) {
    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* item = collection.Images()->Add();
    item->SetBitmap(SolidBitmap(8, 8, 0xFFFFFFFF, false).get());
    EXPECT_TRUE(collection.IsSolidDrawing(0)); // idsTile
    item->SetDrawStyle(idsCenter);
    EXPECT_FALSE(collection.IsSolidDrawing(0));
    EXPECT_FALSE(collection.IsStretchTileDrawing(0));
    item->SetDrawStyle(idsStretch);
    EXPECT_TRUE(collection.IsSolidDrawing(0));
    EXPECT_TRUE(collection.IsStretchTileDrawing(0));
    // Spaced tiles leave gaps of background.
    item->SetDrawStyle(idsTile);
    // The 8-pixel tiles now start 10 pixels apart, which leaves 2-pixel columns of background. The
    // style still counts as stretch or tile drawing, since that answer does not look at the gaps.
    item->SetTileOffsetX(2);
    EXPECT_FALSE(collection.IsSolidDrawing(0));
    EXPECT_TRUE(collection.IsStretchTileDrawing(0));
    // Without this reset the gaps alone would keep the next answers false, and the margins would
    // not be tested.
    item->SetTileOffsetX(0);
    // A single three-slice band does not cover the target; nine slices do, unless hollow.
    item->BitmapOptions()->SetLeftMargin(2);
    item->BitmapOptions()->SetRightMargin(2);
    EXPECT_FALSE(collection.IsSolidDrawing(0));
    item->BitmapOptions()->SetTopMargin(2);
    item->BitmapOptions()->SetBottomMargin(2);
    EXPECT_TRUE(collection.IsSolidDrawing(0));
    // A border without its centre leaves the background visible in the middle.
    item->BitmapOptions()->SetDrawOnlyBorder(true);
    EXPECT_FALSE(collection.IsSolidDrawing(0));
    // 32-bit bitmaps count as transparent.
    item->SetBitmap(SolidBitmap(8, 8, 0xFFFFFFFF).get());
    // The hollow centre is switched off again so that only the bitmap can make the answer false.
    // Its pixels all have alpha 0xFF, so it is the 32-bit format that counts, not the contents.
    item->BitmapOptions()->SetDrawOnlyBorder(false);
    EXPECT_TRUE(item->Transparent());
    EXPECT_FALSE(collection.IsSolidDrawing(0));
    // NeedFullUpdate of idsTile: only with all four margins.
    EXPECT_TRUE(collection.NeedFullUpdate(0));
    // One missing margin ends the nine-slice case, and idsTile goes back to its usual answer,
    // false.
    item->BitmapOptions()->SetTopMargin(0);
    EXPECT_FALSE(collection.NeedFullUpdate(0));
}

// Setting a colour rewrites the bitmap's own pixels, with the alpha kept and the old red, green
// and blue lost. clFuchsia is the value that means no recolouring.
TEST(ImageCollection, ColorRecoloursKeepingAlpha) {
    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* item = collection.Images()->Add();
    item->SetBitmap(SolidBitmap(4, 4, 0x80404040).get()); // premultiplied half grey
    EXPECT_EQ(item->Color(), clFuchsia);
    item->SetColor(clRed);
    // Alpha 0x80 stays, and full red times that alpha gives 0xFF * 0x80 / 0xFF = 0x80; the grey's
    // 0x40 plays no part.
    EXPECT_EQ(At(item->Bitmap(), 1, 1), 0x80800000u); // red premultiplied by half
    EXPECT_EQ(item->Bitmap()->AlphaFormat(), afPremultiplied);
    item->SetColor(clFuchsia); // stored only: the old colours do not come back
    EXPECT_EQ(item->Color(), clFuchsia);
    EXPECT_EQ(At(item->Bitmap(), 1, 1), 0x80800000u);
    // The same colour written differently does nothing.
    item->SetColor(ColorToRGB(clBtnFace));
    // A marker pixel: another recolouring would overwrite it, so its survival shows that the next
    // call returned early. The comparison has to be made on the resolved RGB value, as the system
    // colour constant itself differs.
    At(item->Bitmap(), 2, 2) = 0xFF123456;
    item->SetColor(clBtnFace);
    EXPECT_EQ(item->Color(), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(item->Bitmap(), 2, 2), 0xFF123456u);
    // 24-bit bitmaps are left alone.
    item->SetBitmap(SolidBitmap(4, 4, 0xFF102030, false).get());
    // A 24-bit bitmap has no alpha to keep, so recolouring would turn it into one flat block of
    // colour.
    item->SetColor(clBlue);
    EXPECT_EQ(ColorAt(item->Bitmap(), 1, 1), RGBColor(0x10, 0x20, 0x30));
}

TEST(ImageCollection, DrawBitmapRectStretchesAPart) {
    TzkImageCollection collection(nullptr);
    auto bmp = SolidBitmap(4, 4, 0xFF0000FF);
    At(bmp.get(), 3, 3) = Opaque(clRed);
    collection.Images()->Add()->SetBitmap(bmp.get());
    auto canvas = WhiteCanvas(20, 20);
    // The destination comes first, then the source. The 2 x 2 source part grows five times to fill
    // 2 .. 11, so its red pixel (3, 3) covers 7 .. 11 both ways, and (14, 14) lies outside.
    collection.DrawBitmapRect(canvas->Canvas(), Rect(2, 2, 12, 12), Rect(2, 2, 4, 4), 0);
    EXPECT_EQ(PixelAt(canvas.get(), 4, 4), clBlue);
    EXPECT_EQ(PixelAt(canvas.get(), 10, 10), clRed);
    EXPECT_EQ(PixelAt(canvas.get(), 14, 14), clWhite);
}

TEST(ImageCollection, AssignCopiesAnItem) {
    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* source = collection.Images()->Add();
    source->SetBitmap(SolidBitmap(6, 6, 0xFF00FF00).get());
    source->BitmapOptions()->SetLeftMargin(2);
    source->BitmapOptions()->SetDrawInClipRect(true);
    source->BitmapOptions()->SetContentTopMargin(3);
    source->SetDrawStyle(idsCenter);
    source->SetTileOffsetX(4);
    // A negative offset is a valid value, for overlapping tiles, and has to survive the copy.
    source->SetTileOffsetY(-1);
    source->SetDescription(L"grass");
    TPicture picture;
    TPngImage png;
    png.Assign(SolidBitmap(2, 3, 0xFFFFFFFF).get());
    picture.SetGraphic(&png);
    source->SetPicture(&picture);

    TzkImageCollectionItem* copy = collection.Images()->Add();
    // Setting an item by index copies the values into the object already there, so the pointer
    // taken from Add stays usable.
    collection.Images()->SetItems(1, source);
    EXPECT_EQ(copy->Bitmap()->Width(), 6);
    // Different handles show that the copy has a bitmap of its own and does not share the
    // source's.
    EXPECT_NE(copy->Bitmap()->Handle(), source->Bitmap()->Handle());
    EXPECT_EQ(copy->Picture()->Height(), 3);
    EXPECT_EQ(copy->BitmapOptions()->LeftMargin(), 2);
    EXPECT_TRUE(copy->BitmapOptions()->DrawInClipRect());
    EXPECT_EQ(copy->BitmapOptions()->ContentTopMargin(), 3);
    EXPECT_EQ(copy->DrawStyle(), idsCenter);
    EXPECT_EQ(copy->TileOffsetX(), 4);
    EXPECT_EQ(copy->TileOffsetY(), -1);
    EXPECT_EQ(copy->Description(), L"grass");
}

TEST(ImageCollection, LoadersScaleAndKeepAlpha) {
    auto alpha = SolidBitmap(4, 2, 0x80008000); // half-transparent green, premultiplied
    // One opaque pixel among half-transparent ones shows that alpha is kept pixel by pixel.
    At(alpha.get(), 0, 0) = 0xFFFF0000;
    auto opaque = SolidBitmap(4, 2, 0xFF0000FF);
    // BITMAP resources hold straight alpha.
    auto straight = SolidBitmap(4, 2, 0x8000FF00);
    auto rgb = SolidBitmap(4, 2, 0xFF0000FF, false);
    // The PNG loader is given the entries stored under type 10, the bitmap loader those under type
    // 2.
    TResourceModule module({{MAKEINTRESOURCEW(10), L"ALPHAPNG", PngBytes(alpha.get())},
                            {MAKEINTRESOURCEW(10), L"OPAQUEPNG", PngBytes(opaque.get())},
                            {MAKEINTRESOURCEW(2), L"ALPHABMP", PackedDib(straight.get())},
                            {MAKEINTRESOURCEW(2), L"RGBBMP", PackedDib(rgb.get())}});
    ASSERT_NE(module.Handle(), nullptr);

    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* item = collection.Images()->Add();
    item->SetBitmap(SolidBitmap(4, 4, 0x80404040).get());
    // Leaves a colour behind on purpose: a load must set it back to clFuchsia and keep the new
    // image's own colours.
    item->SetColor(clRed);

    item->LoadPngFromResourceName(module.Handle(), L"ALPHAPNG", 0.5); // below 1: natural size
    EXPECT_EQ(item->Color(), clFuchsia);
    ASSERT_EQ(item->Bitmap()->Width(), 4);
    EXPECT_EQ(item->Bitmap()->BitsPerPixel(), 32);
    EXPECT_EQ(item->Bitmap()->AlphaFormat(), afPremultiplied);
    EXPECT_EQ(At(item->Bitmap(), 0, 0), 0xFFFF0000u);
    // A second multiplication would halve the green again, 0x80 * 0x80 / 0xFF = 0x40, and give
    // 0x80004000.
    EXPECT_EQ(At(item->Bitmap(), 2, 1), 0x80008000u); // not multiplied twice

    item->LoadPngFromResourceName(module.Handle(), L"ALPHAPNG", 2.0);
    ASSERT_EQ(item->Bitmap()->Width(), 8);
    EXPECT_EQ(item->Bitmap()->Height(), 4);
    EXPECT_EQ(At(item->Bitmap(), 7, 3), 0x80008000u);

    // The height 2 * 1.25 = 2.5 rounds to the even 2. As no pixel of this PNG is transparent, the
    // result is stored with 24 bits and the item counts as opaque.
    item->LoadPngFromResourceName(module.Handle(), L"OPAQUEPNG", 1.25); // 5 x 2.5 -> 5 x 2
    EXPECT_EQ(item->Bitmap()->BitsPerPixel(), 24);
    EXPECT_EQ(item->Bitmap()->Width(), 5);
    EXPECT_EQ(item->Bitmap()->Height(), 2);
    EXPECT_EQ(ColorAt(item->Bitmap(), 4, 1), clBlue);
    EXPECT_FALSE(item->Transparent());

    item->LoadFromResourceName(module.Handle(), L"ALPHABMP", 1.0);
    EXPECT_EQ(item->Bitmap()->BitsPerPixel(), 32);
    EXPECT_EQ(item->Bitmap()->AlphaFormat(), afPremultiplied);
    // Straight 0x8000FF00 becomes 0xFF * 0x80 / 0xFF = 0x80 in green.
    EXPECT_EQ(At(item->Bitmap(), 1, 1), 0x80008000u);              // straight alpha premultiplied once
    // Scaling runs on pixels with alpha, so the result must still be marked premultiplied and hold
    // the alpha 0x80.
    item->LoadFromResourceName(module.Handle(), L"ALPHABMP", 1.5); // 6 x 3
    ASSERT_EQ(item->Bitmap()->Width(), 6);
    EXPECT_EQ(item->Bitmap()->Height(), 3);
    EXPECT_EQ(AlphaAt(item->Bitmap(), 3, 1), 0x80);
    EXPECT_EQ(item->Bitmap()->AlphaFormat(), afPremultiplied);

    item->LoadFromResourceName(module.Handle(), L"RGBBMP", 2.0); // stays 24-bit, so it stays opaque
    EXPECT_EQ(item->Bitmap()->BitsPerPixel(), 24);
    EXPECT_EQ(item->Bitmap()->Width(), 8);
    EXPECT_EQ(ColorAt(item->Bitmap(), 6, 3), clBlue);
    auto canvas = WhiteCanvas(20, 20);
    item->SetDrawStyle(idsTopLeft);
    // The loader has already enlarged the bitmap to 8 x 4, and the unscaled collection draws it at
    // that size from the corner, so (3, 2) is inside.
    collection.Draw(canvas->Canvas(), Rect(0, 0, 20, 20), 0, 1);
    EXPECT_EQ(PixelAt(canvas.get(), 3, 2), clBlue);

    // Failures raise and keep the bitmap.
    EXPECT_THROW(item->LoadFromResourceName(module.Handle(), L"MISSING", 1), EResNotFound);
    // The name exists, but only under type 2, so the PNG loader must not find it.
    EXPECT_THROW(item->LoadPngFromResourceName(module.Handle(), L"RGBBMP", 1), EResNotFound);
    // Width 8 is that of the last successful load, RGBBMP at factor 2.0.
    EXPECT_EQ(item->Bitmap()->Width(), 8);

    std::wstring path = TempPath(L"item.png");
    WriteBytes(path, PngBytes(alpha.get()));
    // Loading from a file takes no factor, so the image keeps its natural width of 4.
    item->LoadPngFromFile(path);
    EXPECT_EQ(item->Bitmap()->Width(), 4);
    EXPECT_EQ(At(item->Bitmap(), 2, 1), 0x80008000u);
    // Once the file is deleted, the same path serves as the missing file for the last check.
    DeleteFileW(path.c_str());
    EXPECT_THROW(item->LoadPngFromFile(path), EFOpenError);
}
