#include "tests/kit/images/imagetestutils.h"

using namespace imagetest;
using zktest::PixelAt;

namespace {

constexpr TColor kGray = 0x808080;

// (2M + 6) square, opaque: corners red, green (top right), blue (bottom left), yellow; each edge
// black for its first three pixels along it and grey for the next three; centre cyan on its left half,
// fuchsia on its right half.
std::unique_ptr<TBitmap> Pattern(int M, bool Bits32 = true) {
    const int n = 2 * M + 6;
    auto bmp = SolidBitmap(n, n, 0xFF000000);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool left = x < M, right = x >= n - M, top = y < M, bottom = y >= n - M;
            std::uint32_t p;
            if (top && left)
                p = Opaque(clRed);
            else if (top && right)
                p = Opaque(clLime);
            else if (bottom && left)
                p = Opaque(clBlue);
            else if (bottom && right)
                p = Opaque(clYellow);
            else if (top || bottom)
                p = x - M < 3 ? Opaque(clBlack) : Opaque(kGray);
            else if (left || right)
                p = y - M < 3 ? Opaque(clBlack) : Opaque(kGray);
            else
                p = x - M < 3 ? Opaque(clAqua) : Opaque(clFuchsia);
            At(bmp.get(), x, y) = p;
        }
    if (Bits32)
        return bmp;
    auto rgb = std::make_unique<TBitmap>();
    rgb->SetPixelFormat(pf24bit);
    rgb->SetSize(n, n);
    rgb->Canvas()->Draw(0, 0, bmp.get());
    return rgb;
}

struct TProbe {
    int X, Y;
    TColor Color;
};

struct TNineCase {
    const char* Name;
    bool Stretch, StretchBorder, DrawOnlyBorder;
    std::vector<TProbe> Probes;
};

} // namespace

// Margins 3 around a 6 x 6 centre, drawn into (5, 5, 65, 45): corners stay 3 x 3, edges and centre
// cover the rest, stretched (9x across, 34/6 down) or tiled every 6 pixels.
TEST(NineSlice, CornersStayEdgesAndCentreStretchOrTile) {
    const std::vector<TProbe> corners = {
        {6, 6, clRed},      {7, 7, clRed},   {63, 6, clLime}, {64, 7, clLime},   {6, 43, clBlue},
        {63, 43, clYellow}, {9, 6, clBlack}, {6, 9, clBlack}, {66, 20, clWhite}, {20, 46, clWhite}};
    const std::vector<TNineCase> cases = {
        {"tiled edges, stretched centre",
         true,
         false,
         false,
         {{12, 6, kGray},
          {15, 6, clBlack},
          {50, 6, clBlack},
          {12, 43, kGray},
          {6, 12, kGray},
          {6, 38, clBlack},
          {63, 12, kGray},
          {20, 25, clAqua},
          {50, 25, clFuchsia},
          {12, 25, clAqua}}},
        {"stretched edges, tiled centre",
         false,
         true,
         false,
         {{12, 6, clBlack},
          {50, 6, kGray},
          {50, 43, kGray},
          {6, 12, clBlack},
          {6, 38, kGray},
          {63, 38, kGray},
          {12, 25, clFuchsia},
          {50, 25, clAqua},
          {9, 9, clAqua}}},
        {"only the border", true, false, true, {{12, 6, kGray}, {20, 25, clWhite}, {50, 25, clWhite}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto bmp = Pattern(3);
        TzkBitmapOptions options;
        options.SetLeftMargin(3);
        options.SetTopMargin(3);
        options.SetRightMargin(3);
        options.SetBottomMargin(3);
        options.SetStretch(c.Stretch);
        options.SetStretchBorder(c.StretchBorder);
        options.SetDrawOnlyBorder(c.DrawOnlyBorder);
        auto canvas = WhiteCanvas(80, 60);
        DrawBitmapWithOptions(bmp.get(), &options, canvas->Canvas(), 255, Rect(5, 5, 65, 45));
        for (auto& p : corners)
            EXPECT_EQ(PixelAt(canvas.get(), p.X, p.Y), p.Color) << p.X << ", " << p.Y;
        for (auto& p : c.Probes)
            EXPECT_EQ(PixelAt(canvas.get(), p.X, p.Y), p.Color) << p.X << ", " << p.Y;
    }
}

TEST(NineSlice, ATargetSmallerThanTheCornersTrimsThemWithoutOverlap) {
    auto bmp = Pattern(2); // 10 x 10, margins 2
    TzkBitmapOptions options;
    for (auto set : {&TzkBitmapOptions::SetLeftMargin, &TzkBitmapOptions::SetTopMargin,
                     &TzkBitmapOptions::SetRightMargin, &TzkBitmapOptions::SetBottomMargin})
        (options.*set)(2);
    auto canvas = WhiteCanvas(12, 12);
    DrawBitmapWithOptions(bmp.get(), &options, canvas->Canvas(), 255, Rect(4, 4, 7, 7));
    const TColor expected[3][3] = {
        {clRed, clRed, clLime}, {clRed, clRed, clLime}, {clBlue, clBlue, clYellow}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(PixelAt(canvas.get(), 4 + x, 4 + y), expected[y][x]) << x << ", " << y;
    EXPECT_EQ(PixelAt(canvas.get(), 7, 5), clWhite);
    EXPECT_EQ(PixelAt(canvas.get(), 5, 7), clWhite);
}

TEST(NineSlice, ThreeSliceBandsFollowTheDrawStyle) {
    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* item = collection.Images()->Add();
    item->SetBitmap(Pattern(3).get());

    // Top and bottom margins: a column of the bitmap's width at the left, its middle stretched down.
    item->BitmapOptions()->SetTopMargin(3);
    item->BitmapOptions()->SetBottomMargin(3);
    item->SetDrawStyle(idsLeftStretch);
    auto canvas = WhiteCanvas(80, 60);
    collection.Draw(canvas->Canvas(), Rect(5, 5, 65, 45), 0, 1.0);
    for (auto& p : std::vector<TProbe>{{6, 6, clRed},
                                       {16, 6, clLime},
                                       {6, 43, clBlue},
                                       {16, 43, clYellow},
                                       {10, 25, clAqua},
                                       {13, 25, clFuchsia},
                                       {30, 25, clWhite},
                                       {18, 6, clWhite}})
        EXPECT_EQ(PixelAt(canvas.get(), p.X, p.Y), p.Color) << p.X << ", " << p.Y;

    // Left and right margins: bands of the bitmap's height every 12 + 4 pixels, stretched across.
    item->BitmapOptions()->SetTopMargin(0);
    item->BitmapOptions()->SetBottomMargin(0);
    item->BitmapOptions()->SetLeftMargin(3);
    item->BitmapOptions()->SetRightMargin(3);
    item->SetDrawStyle(idsVertStretchTile);
    item->SetTileOffsetY(4);
    canvas = WhiteCanvas(80, 60);
    collection.Draw(canvas->Canvas(), Rect(5, 5, 65, 45), 0, 1.0);
    for (int top : {5, 21, 37})
        for (auto& p : std::vector<TProbe>{{6, top + 1, clRed},
                                           {63, top + 1, clLime},
                                           {6, top + 10, clBlue},
                                           {20, top + 7, clAqua},
                                           {50, top + 7, clFuchsia},
                                           {20, top + 13, clWhite}})
            EXPECT_EQ(PixelAt(canvas.get(), p.X, p.Y), p.Color) << p.X << ", " << p.Y;

    // An incomplete pair: Draw falls back to the plain style, DrawBitmap draws nothing.
    item->BitmapOptions()->SetRightMargin(0);
    item->SetDrawStyle(idsTopLeft);
    canvas = WhiteCanvas(80, 60);
    collection.Draw(canvas->Canvas(), Rect(5, 5, 65, 45), 0, 1.0);
    EXPECT_EQ(PixelAt(canvas.get(), 6, 6), clRed);
    EXPECT_EQ(PixelAt(canvas.get(), 15, 15), clYellow);
    canvas = WhiteCanvas(80, 60);
    collection.DrawBitmap(canvas->Canvas(), Rect(5, 5, 65, 45), 0, 255);
    EXPECT_EQ(PixelAt(canvas.get(), 6, 6), clWhite);
    EXPECT_EQ(PixelAt(canvas.get(), 35, 25), clWhite);
}

TEST(NineSlice, AlphaPathsNeedThirtyTwoBits) {
    for (bool bits32 : {true, false}) {
        SCOPED_TRACE(bits32);
        auto bmp = Pattern(3, bits32);
        TzkBitmapOptions options;
        options.SetLeftMargin(3);
        options.SetTopMargin(3);
        options.SetRightMargin(3);
        options.SetBottomMargin(3);
        options.SetAlphaBlend(true);
        options.SetAlphaBlendBorder(true);
        options.SetAlphaBlendCorners(true);
        auto canvas = WhiteCanvas(80, 60);
        DrawBitmapWithOptions(bmp.get(), &options, canvas->Canvas(), 128, Rect(5, 5, 65, 45));
        // Half the constant alpha over white only where the alpha path is taken.
        TColor corner = PixelAt(canvas.get(), 6, 6), edge = PixelAt(canvas.get(), 20, 6),
               centre = PixelAt(canvas.get(), 20, 25);
        if (bits32) {
            EXPECT_NEAR(GetGValue(corner), 127, 2);
            EXPECT_NEAR(GetRValue(edge), 127, 2);
            EXPECT_NEAR(GetRValue(centre), 127, 2);
        } else {
            EXPECT_EQ(corner, clRed);
            EXPECT_TRUE(edge == clBlack || edge == kGray);
            EXPECT_EQ(centre, clAqua);
        }
    }
}

TEST(NineSlice, TilesRepeatAndCutTheLastOne) {
    auto bmp = Pattern(3); // top edge, columns 3 .. 8: black black black grey grey grey
    auto canvas = WhiteCanvas(40, 10);
    TileBitmapRect(bmp.get(), canvas->Canvas(), Rect(3, 0, 9, 3), Rect(2, 2, 16, 4)); // tiles 6, 6, 2
    const TColor row[14] = {clBlack, clBlack, clBlack, kGray, kGray, kGray,   clBlack,
                            clBlack, clBlack, kGray,   kGray, kGray, clBlack, clBlack};
    for (int x = 0; x < 14; ++x)
        EXPECT_EQ(PixelAt(canvas.get(), 2 + x, 3), row[x]) << x;
    EXPECT_EQ(PixelAt(canvas.get(), 16, 3), clWhite);
    EXPECT_EQ(PixelAt(canvas.get(), 5, 4), clWhite);
    // An empty source draws nothing (and divides by nothing).
    auto blank = WhiteCanvas(40, 10);
    TileBitmapRect(bmp.get(), blank->Canvas(), Rect(3, 0, 3, 3), Rect(0, 0, 40, 10));
    AlphaTileBitmapRect(bmp.get(), blank->Canvas(), Rect(3, 3, 9, 3), 255, Rect(0, 0, 40, 10));
    EXPECT_EQ(PixelAt(blank.get(), 1, 1), clWhite);
}

namespace {

struct TFlagCase {
    int L, T, R, B;
    int X, Y; // the one translucent pixel of a 12 x 12 bitmap
    bool Centre, Border, Corners;
};

} // namespace

// Each flag looks exactly at the slices it governs: a translucent pixel on a slice's first or last
// row or column counts for that slice only.
TEST(BitmapOptions, AlphaFlagsScanExactlyTheirSlices) {
    const TFlagCase cases[] = {
        {3, 3, 3, 3, 3, 0, false, true, false},  // first column of the top edge
        {3, 3, 3, 3, 8, 11, false, true, false}, // last column of the bottom edge
        {3, 3, 3, 3, 0, 3, false, true, false},  // first row of the left edge
        {3, 3, 3, 3, 3, 3, true, false, false},  // the centre's top-left pixel
        {3, 3, 3, 3, 8, 8, true, false, false},  // the centre's bottom-right pixel
        {3, 3, 3, 3, 2, 2, false, false, true},  // the top-left corner's inner pixel
        {3, 3, 3, 3, 9, 9, false, false, true},  // the bottom-right corner's inner pixel
        {0, 3, 0, 3, 5, 3, true, true, false},   // middle band, first row
        {0, 3, 0, 3, 5, 2, false, false, true},  // top piece, last row
        {3, 0, 3, 0, 3, 5, true, true, false},   // middle band, first column
        {3, 0, 3, 0, 2, 5, false, false, true},  // left piece, last column
        {0, 0, 0, 0, 11, 0, true, false, false}, // no margins: anywhere
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.L << c.T << c.R << c.B << " at " << c.X << ", " << c.Y);
        TzkImageCollection collection(nullptr);
        TzkImageCollectionItem* item = collection.Images()->Add();
        auto bmp = SolidBitmap(12, 12, 0xFFFFFFFF);
        At(bmp.get(), c.X, c.Y) = 0x80808080;
        item->SetBitmap(bmp.get());
        TzkBitmapOptions* o = item->BitmapOptions();
        o->SetLeftMargin(c.L); // each margin setter rescans
        o->SetTopMargin(c.T);
        o->SetRightMargin(c.R);
        o->SetBottomMargin(c.B);
        EXPECT_EQ(o->AlphaBlend(), c.Centre);
        EXPECT_EQ(o->AlphaBlendBorder(), c.Border);
        EXPECT_EQ(o->AlphaBlendCorners(), c.Corners);
    }
}

TEST(BitmapOptions, MarginsRescanEvenUnchangedAndAssignCopiesTheSlicesOnly) {
    TzkImageCollection collection(nullptr);
    TzkImageCollectionItem* item = collection.Images()->Add();
    item->SetBitmap(SolidBitmap(12, 12, 0x80808080).get());
    TzkBitmapOptions* o = item->BitmapOptions();
    o->SetLeftMargin(3); // no complete pair: the flags keep their values
    EXPECT_FALSE(o->AlphaBlend());
    o->SetAlphaBlend(true);
    o->SetAlphaBlendCorners(true);
    o->SetLeftMargin(3);
    EXPECT_TRUE(o->AlphaBlend());
    o->SetRightMargin(3);
    EXPECT_TRUE(o->AlphaBlendBorder());
    item->SetBitmap(SolidBitmap(12, 12, 0xFFFFFFFF).get());
    o->SetRightMargin(3); // same value, new pixels
    EXPECT_FALSE(o->AlphaBlend());
    EXPECT_FALSE(o->AlphaBlendCorners());

    o->SetAlphaBlend(true);
    o->SetAlphaBlendBorder(true);
    item->SetBitmap(SolidBitmap(12, 12, 0x80808080, false).get()); // 24-bit: never blended
    o->SetTopMargin(0);
    EXPECT_FALSE(o->AlphaBlend());
    EXPECT_FALSE(o->AlphaBlendBorder());

    TzkBitmapOptions source;
    int changes = 0;
    o->OnChange = [&](TObject*) { ++changes; };
    source.SetLeftMargin(1);
    source.SetTopMargin(2);
    source.SetRightMargin(3);
    source.SetBottomMargin(4);
    source.SetAlphaBlendCorners(true);
    source.SetStretch(false);
    source.SetStretchBorder(true);
    source.SetDrawOnlyBorder(true);
    source.SetDrawInClipRect(true);
    source.SetContentLeftMargin(7);
    EXPECT_TRUE(o->Assign(&source));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(TRect(o->LeftMargin(), o->TopMargin(), o->RightMargin(), o->BottomMargin()), TRect(1, 2, 3, 4));
    EXPECT_TRUE(o->AlphaBlendCorners());
    EXPECT_FALSE(o->Stretch());
    EXPECT_TRUE(o->StretchBorder());
    EXPECT_TRUE(o->DrawOnlyBorder());
    EXPECT_FALSE(o->DrawInClipRect());
    EXPECT_EQ(o->ContentLeftMargin(), 0);
    TBitmap other;
    EXPECT_FALSE(o->Assign(&other));
}
