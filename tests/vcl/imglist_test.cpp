/*
 * Checks an image list by adding bitmaps built pixel by pixel, then reading images back with
 * GetBitmap or drawing them on a white bitmap. Pixel values are written as $AARRGGBB and stay in
 * straight, not premultiplied, form on the way in and out. The later tests cover the list's
 * surroundings: change notices to the handler and to registered links, batching of updates, and
 * the system image list behind Handle.
 */
#include <memory>
#include "tests/support/testsupport.h"
#include "vcl/imglist/imglist.h"

using namespace vcl;
using zktest::AlphaAt;
using zktest::PixelAt;

namespace {

// A 32-bit bitmap filled with one $AARRGGBB value.
std::unique_ptr<TBitmap> Filled(int W, int H, std::uint32_t Pixel, TPixelFormat Format = pf32bit) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(Format);
    bmp->SetSize(W, H);
    for (int y = 0; y < H; ++y) {
        auto* row = static_cast<std::uint8_t*>(bmp->ScanLine(y));
        for (int x = 0; x < W; ++x) {
            // A 24-bit pixel takes three bytes and has no alpha byte, so the step differs and the
            // fourth write is skipped. Each row start comes from ScanLine, so row padding needs no
            // care here.
            std::uint8_t* p = row + x * (Format == pf24bit ? 3 : 4);
            p[0] = Pixel & 0xFF;
            p[1] = (Pixel >> 8) & 0xFF;
            p[2] = (Pixel >> 16) & 0xFF;
            if (Format != pf24bit)
                p[3] = Pixel >> 24;
        }
    }
    return bmp;
}

void SetPixel32(TBitmap* Bmp, int X, int Y, std::uint32_t Pixel) {
    static_cast<std::uint32_t*>(Bmp->ScanLine(Y))[X] = Pixel;
}

std::uint32_t Pixel32(TBitmap* Bmp, int X, int Y) {
    return static_cast<std::uint32_t*>(Bmp->ScanLine(Y))[X];
}

std::unique_ptr<TBitmap> WhiteCanvas(int W, int H) {
    return Filled(W, H, 0xFFFFFFFF);
}

} // namespace

TEST(ImageList, AddCutsThirtyTwoBitImagesAndKeepsTheirAlpha) {
    TImageList list(nullptr);
    EXPECT_EQ(list.Width(), 16);
    EXPECT_EQ(list.Height(), 16);
    EXPECT_EQ(list.ColorDepth(), cd32Bit);
    list.SetSize(4, 3);
    auto strip = Filled(9, 3, 0x00000000); // two images and a column left over
    SetPixel32(strip.get(), 0, 0, 0x80FF0000);
    // Column 5 belongs to the second image, which begins at column 4, so the pixel is found at (1,
    // 2) of image 1 below.
    SetPixel32(strip.get(), 5, 2, 0xFF00FF00);
    EXPECT_EQ(list.Add(strip.get()), 0);
    EXPECT_EQ(list.Count(), 2);

    TBitmap copy;
    ASSERT_TRUE(list.GetBitmap(0, &copy));
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Height(), 3);
    EXPECT_EQ(Pixel32(&copy, 0, 0), 0x80FF0000u); // straight alpha kept
    EXPECT_EQ(Pixel32(&copy, 1, 0), 0u);          // transparent stays clear
    ASSERT_TRUE(list.GetBitmap(1, &copy));
    EXPECT_EQ(Pixel32(&copy, 1, 2), 0xFF00FF00u);
    // Index 2 is past the end although the strip had a ninth column: 9 / 4 gives two whole images
    // and the rest is dropped.
    EXPECT_FALSE(list.GetBitmap(2, &copy));

    EXPECT_EQ(list.Add(Filled(3, 3, 0xFF0000FF).get()), -1); // narrower than an image
    EXPECT_EQ(list.Add(nullptr), -1);
    // Add returns the index of the first new image. Two images were there, so the strip's pair
    // gets 2 and 3; the failed calls above took no index.
    EXPECT_EQ(list.Add(strip.get()), 2);
    EXPECT_EQ(list.Count(), 4);
}

TEST(ImageList, OpaqueImagesAreClearedByMaskOrMaskColour) {
    TImageList list(nullptr, 2, 2);
    // A 32-bit image without any alpha is opaque; the mask's white pixels are clear.
    auto image = Filled(2, 2, 0x00123456);
    auto mask = Filled(2, 2, 0x00000000);
    // The mask works by colour: its alpha byte is 0 in every pixel, and only the white one clears
    // the image.
    SetPixel32(mask.get(), 1, 1, 0x00FFFFFF);
    list.Add(image.get(), mask.get());
    TBitmap copy;
    list.GetBitmap(0, &copy);
    EXPECT_EQ(Pixel32(&copy, 0, 0), 0xFF123456u);
    EXPECT_EQ(Pixel32(&copy, 1, 1), 0u);

    auto rgb = Filled(2, 2, 0x00FF00FF, pf24bit);           // fuchsia
    // Byte 0 is blue, so FF00FF becomes FF0010. That pixel no longer matches the mask colour and
    // must come back opaque, while its fuchsia neighbours turn clear.
    static_cast<std::uint8_t*>(rgb->ScanLine(0))[0] = 0x10; // one pixel of another colour
    list.AddMasked(rgb.get(), clFuchsia);
    list.GetBitmap(1, &copy);
    EXPECT_EQ(Pixel32(&copy, 0, 0), 0xFFFF0010u);
    EXPECT_EQ(Pixel32(&copy, 1, 0), 0u);
    EXPECT_EQ(Pixel32(&copy, 0, 1), 0u);
}

TEST(ImageList, OtherDepthsDropAlphaAndChangingTheDepthClears) {
    TImageList list(nullptr, 2, 1);
    list.Add(Filled(2, 1, 0x40FF0000).get());
    list.SetColorDepth(cd24Bit);
    EXPECT_EQ(list.Count(), 0);
    list.Add(Filled(2, 1, 0x40FF0000).get());
    TBitmap copy;
    list.GetBitmap(0, &copy);
    // At 24 bits the alpha 40 is not kept: the red comes back fully opaque instead of a quarter
    // visible.
    EXPECT_EQ(Pixel32(&copy, 1, 0), 0xFFFF0000u);
}

TEST(ImageList, DrawsEnabledByAlphaAndDisabledGreyed) {
    TImageList list(nullptr, 4, 1);
    auto image = Filled(4, 1, 0xFFFF0000); // opaque red, then half red, then clear
    SetPixel32(image.get(), 2, 0, 0x80FF0000);
    SetPixel32(image.get(), 3, 0, 0x00000000);
    list.Add(image.get());

    auto canvas = WhiteCanvas(12, 3);
    list.Draw(canvas->Canvas(), 1, 1, 0, true);
    EXPECT_EQ(PixelAt(canvas.get(), 1, 1), clRed);
    // Drawn at x = 1, image pixel 2 lands on x = 3. Red stays 255 because both layers have it in
    // full; green comes from the white alone, 255 * 127 / 255 = 127.
    TColor half = PixelAt(canvas.get(), 3, 1);
    EXPECT_EQ(GetRValue(half), 255);
    EXPECT_NEAR(GetGValue(half), 127, 2);
    EXPECT_EQ(PixelAt(canvas.get(), 4, 1), clWhite);
    EXPECT_EQ(PixelAt(canvas.get(), 0, 0), clWhite);

    // The second drawing covers x = 6 to 9, clear of the first one at 1 to 4, so both results can
    // be read from one bitmap.
    list.Draw(canvas->Canvas(), 6, 1, 0, false);
    TColor grey = PixelAt(canvas.get(), 6, 1);
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    EXPECT_EQ(GetGValue(grey), GetBValue(grey));
    // The grey of red (77) half over white.
    EXPECT_NEAR(GetRValue(grey), (77 + 255) / 2, 3);
    // The clear pixel, image column 3, must stay clear when greyed; x = 9 keeps the background.
    EXPECT_EQ(PixelAt(canvas.get(), 9, 1), clWhite);

    list.Draw(canvas->Canvas(), 0, 0, 5, true); // no such image: nothing
    EXPECT_EQ(PixelAt(canvas.get(), 0, 0), clWhite);
}

TEST(ImageList, ReportsChangesToItsHandlerAndLinks) {
    TImageList list(nullptr, 2, 2);
    int changes = 0, linked = 0;
    TObject* sender = nullptr;
    list.OnChange = [&](TObject*) { ++changes; };
    auto link = std::make_unique<TChangeLink>();
    link->OnChange = [&](TObject* s) {
        ++linked;
        sender = s;
    };
    list.RegisterChanges(link.get());
    EXPECT_EQ(link->Sender(), &list);

    auto image = Filled(4, 2, 0xFF0000FF);
    list.Add(image.get()); // two images, one change
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(sender, &list);
    list.Delete(1);
    list.Delete(7); // nothing to delete, nothing to report
    EXPECT_EQ(changes, 2);
    list.SetSize(2, 2); // unchanged
    EXPECT_EQ(changes, 2);
    // Changes between BeginUpdate and EndUpdate are held back and reported once at the end, so the
    // Add and the Clear together raise the count by one, from 2 to 3.
    list.BeginUpdate();
    list.Add(image.get());
    list.Clear();
    EXPECT_EQ(changes, 2);
    list.EndUpdate();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(linked, 3);
    list.SetSize(3, 3); // a new size clears the list
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 4);

    link.reset(); // the link unregisters itself
    list.Add(Filled(3, 3, 0xFF000000).get());
    // The size change made this the fourth notice. The Add after the link was freed reaches only
    // the list's own handler, whose count goes on to 5.
    EXPECT_EQ(linked, 4);
    EXPECT_EQ(changes, 5);

    // The opposite order of destruction: the link outlives the list, and the dying list must reset
    // the link's sender so that it doesn't point at a freed object.
    TChangeLink orphan;
    {
        TImageList shortLived(nullptr);
        shortLived.RegisterChanges(&orphan);
    }
    EXPECT_EQ(orphan.Sender(), nullptr);
}

TEST(ImageList, TheSystemHandleFollowsTheList) {
    TImageList list(nullptr, 3, 2);
    list.Add(Filled(6, 2, 0xFF0000FF).get());
    HIMAGELIST handle = list.Handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(handle), 2);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(handle, &cx, &cy);
    EXPECT_EQ(cx, 3);
    EXPECT_EQ(cy, 2);
    list.Delete(0);
    // The handle fetched before the deletion is asked again, so the list has to update the same
    // system list rather than build another.
    EXPECT_EQ(ImageList_GetImageCount(handle), 1);

    auto canvas = WhiteCanvas(6, 4);
    ImageList_Draw(handle, 0, canvas->Canvas()->Handle(), 1, 1, ILD_NORMAL);
    // The 3 x 2 image drawn at (1, 1) covers x 1 to 3 and y 1 to 2. (2, 2) is inside it and (4, 2)
    // is the first column to its right.
    EXPECT_EQ(PixelAt(canvas.get(), 2, 2), clBlue);
    EXPECT_EQ(PixelAt(canvas.get(), 4, 2), clWhite);

    TImageList copy(nullptr);
    EXPECT_TRUE(copy.Assign(&list));
    // The copy started at the default size of 16 x 16, so Assign has to take over the image size
    // along with the images.
    EXPECT_EQ(copy.Width(), 3);
    EXPECT_EQ(copy.Count(), 1);
}
