// TzkGPImageCollection: GDI+ bitmaps built from PNG images and bitmaps, placement by draw style and
// scale, nine slices with a virtual size, recolouring, and loaders that refuse what they cannot decode.
#include "kit/images/gpimagecollection.h"
#include <functional>
#include "tests/kit/images/imagetestutils.h"

using namespace zk;
using namespace imagetest;

namespace {

constexpr std::uint32_t Red = 0xFFFF0000u, Blue = 0xFF0000FFu;

std::unique_ptr<TPngImage> PngOf(TBitmap* Premultiplied) {
    const std::string bytes = PngBytes(Premultiplied);
    auto png = std::make_unique<TPngImage>();
    png->LoadFromMemory(bytes.data(), bytes.size());
    return png;
}

// A W x H image framed by Border pixels of Frame around a Centre fill.
std::unique_ptr<TBitmap> FramedBitmap(int W, int H, int Border, std::uint32_t Frame, std::uint32_t Centre) {
    auto bmp = SolidBitmap(W, H, Frame);
    for (int y = Border; y < H - Border; ++y)
        for (int x = Border; x < W - Border; ++x)
            At(bmp.get(), x, y) = Centre;
    return bmp;
}

class GPImageCollection : public ::testing::Test {
  protected:
    TzkGPImageCollection Images{nullptr};
    TzkGPImageCollectionItem* AddPng(TBitmap* Pixels) {
        TzkGPImageCollectionItem* item = Images.Images()->Add();
        item->SetPngImage(PngOf(Pixels).get());
        return item;
    }
    std::unique_ptr<TBitmap> Render(int W, int H, int Index, double Scale, TColor Back = clWhite) {
        auto canvas = WhiteCanvas(W, H);
        canvas->Canvas()->Brush()->SetColor(Back);
        canvas->Canvas()->FillRect(Rect(0, 0, W, H));
        Images.Draw(canvas->Canvas(), Rect(0, 0, W, H), Index, Scale);
        return canvas;
    }
};

// Premultiplied pixels must not be read as straight alpha: a half-transparent white stays
// half-transparent white over black (about 128), where straight reading would give about 64.
TEST_F(GPImageCollection, PremultipliedPixelsKeepTheirBrightness) {
    auto half = SolidBitmap(8, 8, 0x80808080u); // white at alpha 128, premultiplied
    TzkGPImageCollectionItem* fromBitmap = Images.Images()->Add();
    fromBitmap->SetBitmap(half.get());
    fromBitmap->SetDrawStyle(idsStretch);
    AddPng(half.get())->SetDrawStyle(idsStretch);

    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        auto out = Render(16, 16, index, 1.0, clBlack);
        const TColor c = ColorAt(out.get(), 8, 8);
        EXPECT_NEAR(GetRValue(c), 128, 6);
        EXPECT_NEAR(GetGValue(c), 128, 6);
        auto overWhite = Render(16, 16, index, 1.0, clWhite);
        EXPECT_EQ(ColorAt(overWhite.get(), 8, 8), clWhite);
    }
}

TEST_F(GPImageCollection, StraightAlphaBitmapIsReadAsStraight) {
    TBitmap straight;
    straight.SetPixelFormat(pf32bit);
    straight.SetAlphaFormat(afDefined);
    straight.SetSize(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            At(&straight, x, y) = 0x80FFFFFFu; // white at alpha 128, not multiplied
    TzkGPImageCollectionItem* item = Images.Images()->Add();
    item->SetBitmap(&straight);
    item->SetDrawStyle(idsStretch);
    auto out = Render(16, 16, 0, 1.0, clBlack);
    EXPECT_NEAR(GetRValue(ColorAt(out.get(), 8, 8)), 128, 6);
}

// The demo's wallpaper: no margins, bottom centre, at scale 1.5.
TEST_F(GPImageCollection, BottomCenterAtScaleOneAndAHalf) {
    auto red = SolidBitmap(20, 10, Red);
    AddPng(red.get())->SetDrawStyle(idsBottomCenter);
    EXPECT_EQ(Images.GetWidth(0, 1.5), 30);
    EXPECT_EQ(Images.GetHeight(0, 1.5), 15);
    // cx = Round(101 / 2 - 30 / 2) = Round(35.5) = 36; the image spans 36 .. 65, 45 .. 59.
    auto out = Render(101, 60, 0, 1.5);
    EXPECT_EQ(ColorAt(out.get(), 38, 58), clRed);
    EXPECT_EQ(ColorAt(out.get(), 63, 47), clRed);
    EXPECT_EQ(ColorAt(out.get(), 34, 52), clWhite);
    EXPECT_EQ(ColorAt(out.get(), 67, 52), clWhite);
    EXPECT_EQ(ColorAt(out.get(), 50, 43), clWhite);
}

// Opaque tiles are drawn one pixel wider than their step (no seams when scaled); transparent ones
// are not, so the gap that TileOffsetX leaves starts right after the image.
TEST_F(GPImageCollection, OpaqueTilesOverlapTransparentOnesDoNot) {
    auto opaque = SolidBitmap(4, 4, Red);
    auto translucent = SolidBitmap(4, 4, Red);
    At(translucent.get(), 0, 0) = 0x80800000u; // one pixel not opaque: an alpha channel
    for (TBitmap* b : {opaque.get(), translucent.get()}) {
        TzkGPImageCollectionItem* item = AddPng(b);
        item->SetTileOffsetX(3);
        item->SetTileOffsetY(3);
    }
    auto out = Render(20, 20, 0, 1.0);
    EXPECT_EQ(ColorAt(out.get(), 2, 2), clRed);
    EXPECT_EQ(ColorAt(out.get(), 4, 2), clRed); // the fifth column, drawn by the first tile
    EXPECT_EQ(ColorAt(out.get(), 6, 2), clWhite);
    out = Render(20, 20, 1, 1.0);
    EXPECT_EQ(ColorAt(out.get(), 2, 2), clRed);
    EXPECT_EQ(ColorAt(out.get(), 4, 2), clWhite);
    EXPECT_EQ(ColorAt(out.get(), 8, 2), clRed); // the second tile starts at 7
}

// A 200 x 100 image with a virtual size of 100 x 50 at scale 2 is drawn 200 x 100; its 10-pixel
// nine-slice border stays 10 pixels.
TEST_F(GPImageCollection, VirtualSizeAndNineSlices) {
    auto framed = FramedBitmap(200, 100, 10, Red, Blue);
    TzkGPImageCollectionItem* item = AddPng(framed.get());
    item->SetVirtualWidth(100);
    item->SetVirtualHeight(50);
    EXPECT_EQ(Images.GetWidth(0, 2.0), 200);
    EXPECT_EQ(Images.GetHeight(0, 2.0), 100);
    item->Options()->SetLeftMargin(10);
    item->Options()->SetTopMargin(10);
    item->Options()->SetRightMargin(10);
    item->Options()->SetBottomMargin(10);
    auto out = Render(300, 160, 0, 2.0);
    EXPECT_EQ(ColorAt(out.get(), 4, 80), clRed);
    EXPECT_EQ(ColorAt(out.get(), 150, 4), clRed);
    EXPECT_EQ(ColorAt(out.get(), 295, 155), clRed);
    EXPECT_EQ(ColorAt(out.get(), 14, 80), clBlue);
    EXPECT_EQ(ColorAt(out.get(), 150, 14), clBlue);
    EXPECT_EQ(ColorAt(out.get(), 285, 145), clBlue);

    item->Options()->SetDrawOnlyBorder(true);
    out = Render(300, 160, 0, 2.0);
    EXPECT_EQ(ColorAt(out.get(), 4, 80), clRed);
    EXPECT_EQ(ColorAt(out.get(), 150, 80), clWhite);
}

// Tiled edges and centre at a fractional scale: no seam between the tiles or from the neighbouring
// slices.
TEST_F(GPImageCollection, ScaledTilesShowNoSeams) {
    auto framed = FramedBitmap(30, 30, 10, Red, Blue);
    TzkGPImageCollectionItem* item = AddPng(framed.get());
    item->Options()->SetLeftMargin(10);
    item->Options()->SetTopMargin(10);
    item->Options()->SetRightMargin(10);
    item->Options()->SetBottomMargin(10);
    item->Options()->SetStretch(false);
    auto out = Render(200, 100, 0, 1.5);
    int seams = 0;
    for (int x = 16; x < 184; ++x) {
        seams += ColorAt(out.get(), x, 7) != clRed;
        seams += ColorAt(out.get(), x, 50) != clBlue;
    }
    for (int y = 16; y < 84; ++y)
        seams += ColorAt(out.get(), 7, y) != clRed;
    EXPECT_EQ(seams, 0);

    // A clear outer ring (a card with soft edges): where the slices meet (edges and centre, corners
    // and edges), the rows and columns stay the frame's colour, not blended with anything clear.
    for (int i = 0; i < 30; ++i)
        for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, 29}, std::pair{0, i}, std::pair{29, i}})
            At(framed.get(), x, y) = 0;
    AddPng(framed.get())->Options()->Assign(item->Options());
    out = Render(200, 100, 1, 1.5);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {14, 50}, {185, 50}, {100, 14}, {100, 85}, {185, 7}, {7, 85}, {185, 85}})
        EXPECT_EQ(ColorAt(out.get(), x, y), clRed) << x << ", " << y;
}

TEST_F(GPImageCollection, ProportionalStretchFitsAndCentres) {
    auto red = SolidBitmap(100, 50, Red);
    TzkGPImageCollectionItem* item = AddPng(red.get());
    item->SetDrawStyle(idsStretch);
    item->SetProportional(true);
    auto out = Render(80, 80, 0, 1.0); // 80 x 40 at y = 20
    EXPECT_EQ(ColorAt(out.get(), 40, 17), clWhite);
    EXPECT_EQ(ColorAt(out.get(), 40, 23), clRed);
    EXPECT_EQ(ColorAt(out.get(), 40, 57), clRed);
    EXPECT_EQ(ColorAt(out.get(), 40, 63), clWhite);
    EXPECT_EQ(ColorAt(out.get(), 2, 40), clRed);
}

TEST_F(GPImageCollection, ScaleFollowsCollectionAndItem) {
    auto red = SolidBitmap(10, 6, Red);
    TzkGPImageCollectionItem* item = AddPng(red.get());
    EXPECT_EQ(Images.GetWidth(0, 2.0), 20);
    item->SetScaled(false);
    EXPECT_EQ(Images.GetWidth(0, 2.0), 10);
    item->SetScaled(true);
    Images.SetScaled(false);
    EXPECT_EQ(Images.GetHeight(0, 2.0), 6);
    EXPECT_EQ(Images.GetWidth(5, 1.0), 0);
    EXPECT_FALSE(Images.IsIndexAvailable(1));
}

TEST_F(GPImageCollection, ColorRecoloursTransparentImagesKeepingAlpha) {
    auto white = SolidBitmap(8, 8, 0xFFFFFFFFu);
    At(white.get(), 0, 0) = 0; // an alpha channel
    TzkGPImageCollectionItem* item = AddPng(white.get());
    item->SetDrawStyle(idsStretch);
    item->SetColor(clBlue);
    auto out = Render(16, 16, 0, 1.0, clBlack);
    EXPECT_EQ(ColorAt(out.get(), 10, 10), clBlue);
    // An opaque image keeps its colours.
    auto red = SolidBitmap(8, 8, Red);
    TzkGPImageCollectionItem* opaque = AddPng(red.get());
    opaque->SetDrawStyle(idsStretch);
    opaque->SetColor(clBlue);
    out = Render(16, 16, 1, 1.0);
    EXPECT_EQ(ColorAt(out.get(), 10, 10), clRed);
}

// The item's bitmap reshaped in place (through Bitmap()) gets a new GDI+ bitmap at once: the old one
// shared the freed pixels. Each row changes the bitmap one way and draws what it now holds.
TEST_F(GPImageCollection, ABitmapChangedInPlaceIsDrawnAsItIsNow) {
    const struct {
        const char* Name;
        std::function<void(TBitmap*)> Change;
        int Width;
        TColor Shown;
    } cases[] = {
        {"new size, new pixels blue",
         [](TBitmap* B) {
             B->SetSize(16, 4);
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 16; ++x)
                     At(B, x, y) = Blue;
         },
         16, clBlue},
        {"24 bits", [](TBitmap* B) { B->SetPixelFormat(pf24bit); }, 8, clRed},
        {"emptied", [](TBitmap* B) { B->SetSize(0, 0); }, 0, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Images.Images()->Clear();
        auto red = SolidBitmap(8, 8, Red);
        TzkGPImageCollectionItem* item = Images.Images()->Add();
        item->SetBitmap(red.get());
        item->SetDrawStyle(idsStretch);
        ASSERT_EQ(ColorAt(Render(16, 16, 0, 1.0).get(), 8, 8), clRed);
        c.Change(item->Bitmap());
        EXPECT_EQ(item->GPB() ? static_cast<int>(item->GPB()->GetWidth()) : 0, c.Width);
        EXPECT_EQ(ColorAt(Render(16, 16, 0, 1.0).get(), 8, 8), c.Shown);
    }
    // A recoloured image keeps its colour through the change.
    auto white = SolidBitmap(8, 8, 0xFFFFFFFFu);
    At(white.get(), 0, 0) = 0;
    Images.Images()->Clear();
    TzkGPImageCollectionItem* tinted = Images.Images()->Add();
    tinted->SetBitmap(white.get());
    tinted->SetDrawStyle(idsStretch);
    tinted->SetColor(clLime);
    tinted->Bitmap()->SetSize(12, 12);
    EXPECT_EQ(static_cast<int>(tinted->GPB()->GetWidth()), 12);
    EXPECT_EQ(ColorAt(Render(16, 16, 0, 1.0, clBlack).get(), 3, 3), clLime);
}

// Data that cannot be decoded is refused with a clear error; the item keeps its image.
TEST_F(GPImageCollection, UndecodableFilesAreRefusedAndChangeNothing) {
    auto red = SolidBitmap(6, 4, Red);
    const std::string good = PngBytes(red.get());
    std::string huge = good; // the same PNG claiming 30000 x 30000 pixels
    for (int offset : {16, 20}) {
        huge[offset] = 0;
        huge[offset + 1] = 0;
        huge[offset + 2] = char(30000 >> 8);
        huge[offset + 3] = char(30000 & 0xFF);
    }
    const struct {
        const wchar_t* Name;
        std::string Bytes;
        const wchar_t* Says;
    } cases[] = {
        {L"truncated.png", good.substr(0, good.size() / 2), L"cannot be decoded"},
        {L"text.png", "This is a text file, not a picture.\n", L"not a PNG"},
        {L"empty.png", "", L"empty"},
        {L"huge.png", huge, L"too large"},
    };
    auto blue = SolidBitmap(3, 5, Blue);
    TzkGPImageCollectionItem* item = AddPng(blue.get());
    Gdiplus::Bitmap* before = item->GPB();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Bytes.size() << " bytes");
        const std::wstring path = TempPath(c.Name);
        WriteBytes(path, c.Bytes);
        try {
            item->LoadPngFromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(c.Says), std::wstring::npos);
            EXPECT_NE(e.Message().find(c.Name), std::wstring::npos);
        }
        DeleteFileW(path.c_str());
        EXPECT_EQ(item->GPB(), before);
        EXPECT_EQ(Images.GetWidth(0, 1.0), 3);
        EXPECT_EQ(item->PngImage()->Width(), 3);
    }
    EXPECT_THROW(item->LoadPngFromFile(TempPath(L"missing.png")), EFOpenError);
    EXPECT_EQ(item->GPB(), before);

    const std::wstring path = TempPath(L"good.png");
    WriteBytes(path, good);
    item->LoadPngFromFile(path);
    DeleteFileW(path.c_str());
    EXPECT_EQ(Images.GetWidth(0, 1.0), 6);
}

TEST_F(GPImageCollection, DrawRectStretchesPartOfTheImage) {
    auto framed = SolidBitmap(20, 20, Red); // left half red, right half blue
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            At(framed.get(), x, y) = Blue;
    AddPng(framed.get());
    auto out = WhiteCanvas(40, 40);
    Images.DrawRect(out->Canvas(), Rect(0, 0, 40, 40), Rect(10, 0, 20, 20), 0);
    EXPECT_EQ(ColorAt(out.get(), 5, 20), clBlue);
    EXPECT_EQ(ColorAt(out.get(), 35, 20), clBlue);
}

} // namespace

namespace {

// A 30 x 30 translucent-edged image: a red frame of 10 around a centre half blue, half green (so
// that stretching and tiling the centre differ), one corner pixel half transparent.
std::unique_ptr<TBitmap> SplitCentreImage() {
    auto bmp = FramedBitmap(30, 30, 10, Red, Blue);
    for (int y = 10; y < 20; ++y)
        for (int x = 15; x < 20; ++x)
            At(bmp.get(), x, y) = 0xFF00FF00u;
    At(bmp.get(), 0, 0) = 0x80800000u;
    return bmp;
}

void SetMargins(TzkGPImageCollectionItem* Item, int M) {
    Item->Options()->SetLeftMargin(M);
    Item->Options()->SetTopMargin(M);
    Item->Options()->SetRightMargin(M);
    Item->Options()->SetBottomMargin(M);
}

std::unique_ptr<TBitmap> DrawOnWhite(TzkGPImageCollection& Images, const TRect& R, double Scale) {
    auto canvas = WhiteCanvas(R.Right + 2, R.Bottom + 2);
    Images.Draw(canvas->Canvas(), R, 0, Scale);
    return canvas;
}

int DifferingPixels(TBitmap* A, TBitmap* B) {
    int n = 0;
    for (int y = 0; y < std::min(A->Height(), B->Height()); ++y)
        for (int x = 0; x < std::min(A->Width(), B->Width()); ++x)
            n += ColorAt(A, x, y) != ColorAt(B, x, y);
    return n;
}

} // namespace

// Draw keeps its result; every value the result depends on, changed after a draw, gives the same
// pixels as a collection that never drew, and different ones from before the change.
TEST(GPImageCollectionCache, EveryKeyChangeDrawsAnew) {
    auto image = SplitCentreImage();
    auto other = FramedBitmap(30, 30, 10, Blue, Red);
    struct TCase {
        const char* Name;
        std::function<void(TzkGPImageCollectionItem*)> Change;
        TRect Rect = TRect(0, 0, 70, 50);
        double Scale = 1.0;
        TRect BaseRect = TRect(0, 0, 70, 50);
        std::function<void(TzkGPImageCollectionItem*)> SetUp = nullptr;
    };
    auto centred = [](TzkGPImageCollectionItem* I) {
        SetMargins(I, 0);
        I->SetDrawStyle(idsCenter);
    };
    const TCase cases[] = {
        {"size", nullptr, TRect(0, 0, 90, 60)},
        {"position", nullptr, TRect(5, 3, 75, 53)},
        // Centred in 71: x = Round(L + 20.5), 20 at L = 0 and 22 at L = 1 (halves to even).
        {"odd position", nullptr, TRect(1, 0, 72, 50), 1.0, TRect(0, 0, 71, 50), centred},
        {"scale", nullptr, TRect(0, 0, 70, 50), 1.5},
        {"margins", [](TzkGPImageCollectionItem* I) { SetMargins(I, 5); }},
        {"border only", [](TzkGPImageCollectionItem* I) { I->Options()->SetDrawOnlyBorder(true); }},
        {"tiled centre", [](TzkGPImageCollectionItem* I) { I->Options()->SetStretch(false); }},
        {"draw style", [](TzkGPImageCollectionItem* I) {
             SetMargins(I, 0);
             I->SetDrawStyle(idsCenter);
         }},
        {"virtual size", [](TzkGPImageCollectionItem* I) {
             I->SetVirtualWidth(15);
             I->SetVirtualHeight(15);
         }},
        {"colour", [](TzkGPImageCollectionItem* I) { I->SetColor(clYellow); }},
        {"bitmap", [&](TzkGPImageCollectionItem* I) { I->SetBitmap(other.get()); }},
        {"pixels changed in place", [](TzkGPImageCollectionItem* I) {
             for (int y = 0; y < 30; ++y)
                 for (int x = 0; x < 10; ++x)
                     At(I->Bitmap(), x, y) = Blue;
             I->ImageChanged();
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto setUp = [&](TzkGPImageCollection& Images) {
            TzkGPImageCollectionItem* item = Images.Images()->Add();
            item->SetBitmap(image.get());
            SetMargins(item, 10);
            if (c.SetUp)
                c.SetUp(item);
            return item;
        };
        TzkGPImageCollection used(nullptr), fresh(nullptr);
        TzkGPImageCollectionItem* item = setUp(used);
        const TRect base = c.BaseRect;
        auto before = DrawOnWhite(used, base, 1.0);
        EXPECT_EQ(DifferingPixels(before.get(), DrawOnWhite(used, base, 1.0).get()), 0);
        EXPECT_EQ(item->Faces().Renders(), 1); // the second draw was the kept face
        if (c.Change) {
            c.Change(item);
            c.Change(setUp(fresh));
        } else {
            setUp(fresh);
        }
        auto after = DrawOnWhite(used, c.Rect, c.Scale);
        auto expected = DrawOnWhite(fresh, c.Rect, c.Scale);
        EXPECT_EQ(DifferingPixels(after.get(), expected.get()), 0);
        EXPECT_GT(DifferingPixels(after.get(), before.get()), 0);
    }
}

// The kept result is the image drawn straight onto the canvas: nine slices over a coloured
// background at an odd position, at 144 dpi, probed inside each slice.
TEST(GPImageCollectionCache, KeptResultBlendsOverTheCanvasAt144Dpi) {
    auto image = SplitCentreImage();
    TzkGPImageCollection images(nullptr);
    TzkGPImageCollectionItem* item = images.Images()->Add();
    item->SetBitmap(image.get());
    SetMargins(item, 10);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto canvas = WhiteCanvas(130, 90);
        canvas->Canvas()->Brush()->SetColor(clBlack);
        canvas->Canvas()->FillRect(Rect(0, 0, 130, 90));
        images.Draw(canvas->Canvas(), Rect(11, 7, 121, 87), 0, 1.5); // borders of 15
        EXPECT_EQ(ColorAt(canvas.get(), 5, 40), clBlack);    // outside
        EXPECT_EQ(ColorAt(canvas.get(), 18, 47), clRed);      // left edge
        EXPECT_EQ(ColorAt(canvas.get(), 66, 80), clRed);      // bottom edge
        EXPECT_EQ(ColorAt(canvas.get(), 35, 47), clBlue);     // left half of the centre
        EXPECT_EQ(ColorAt(canvas.get(), 95, 47), clLime);     // right half of the centre
        EXPECT_EQ(ColorAt(canvas.get(), 22, 18), clRed);      // top-left corner
    }
    EXPECT_EQ(item->Faces().Renders(), 1);
}
