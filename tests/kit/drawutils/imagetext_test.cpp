/*
 * Draws images with captions onto small 32-bit bitmaps and checks the result by reading pixels
 * back. The layout arithmetic is pinned first, by a table of numbers without any drawing. Later
 * tests then use CalcImageTextLayout, together with MeasureText, to work out where image and text
 * must be, so a fault in the layout can make them fail as well. Other tests compare two whole
 * sheets that must, or must not, come out the same. Such pairs have to start from the same Sheet
 * setup, since font and background are part of the comparison.
 */
#include <cstring>
#include "kit/drawutils/bitmaps.h"
#include "kit/drawutils/imagetext.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Drawn disabled with alpha 80 instead of greyed, as the routines treat lists of that class name.
class TVirtualImageList : public TCustomImageList {
    // The disabled-image test relies on this class name: under another one its image would be
    // expected to come out grey, not faded.
    VCL_CLASS(TVirtualImageList, TCustomImageList)
  public:
    using TCustomImageList::TCustomImageList;
};

std::unique_ptr<TBitmap> Bitmap32(int W, int H, std::uint32_t Fill) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(W, H);
    FillBitmapPixels(bmp.get(), Fill);
    return bmp;
}

// A white page with a fixed font, so that text measured on one sheet fits the text drawn on
// another. The clear brush keeps text output from painting a background box behind the letters.
std::unique_ptr<TBitmap> Sheet(int W = 160, int H = 60) {
    auto bmp = Bitmap32(W, H, 0xFFFFFFFF);
    bmp->Canvas()->Font()->SetName(L"Tahoma");
    bmp->Canvas()->Font()->SetHeight(-12);
    bmp->Canvas()->Font()->SetColor(clBlack);
    bmp->Canvas()->Brush()->SetStyle(bsClear);
    return bmp;
}

// The cast takes four bytes per pixel, so the bitmap must be pf32bit. X is not checked here and
// must lie within the row.
std::uint32_t& At(TBitmap* Bmp, int X, int Y) {
    return static_cast<std::uint32_t*>(Bmp->ScanLine(Y))[X];
}

// Both bitmaps must be 32-bit and of equal size, because A alone sets the bounds. The alpha byte
// is compared along with the colour.
bool SamePixels(TBitmap* A, TBitmap* B) {
    for (int y = 0; y < A->Height(); ++y)
        if (std::memcmp(A->ScanLine(y), B->ScanLine(y), A->Width() * 4) != 0)
            return false;
    return true;
}

// Blue is not looked at: the red image and the lime marker are not ink, but a solid blue pixel is.
bool IsInk(TColor C) {
    return GetRValue(C) < 160 && GetGValue(C) < 160;
}

// The bounding box of the dark text ink, or an empty rectangle.
TRect InkBox(TBitmap* Bmp) {
    // The box starts inside out, so the first ink pixel sets all four sides through min and max.
    // Right and Bottom are exclusive: a single pixel at (3, 7) gives 3, 7, 4, 8.
    TRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < Bmp->Height(); ++y)
        for (int x = 0; x < Bmp->Width(); ++x)
            if (IsInk(PixelAt(Bmp, x, y))) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    // Left still at INT_MAX means that no pixel was ink.
    return box.Left == INT_MAX ? TRect{} : box;
}

// A 16 x 16 list holding one opaque red square.
std::unique_ptr<TImageList> RedList() {
    auto list = std::make_unique<TImageList>(nullptr, 16, 16);
    list->Add(Bitmap32(16, 16, 0xFFFF0000).get());
    return list;
}

// Returns the size DrawTextW would need. DT_CALCRECT only adjusts the rectangle and draws nothing;
// W is the width at which lines break when Flags has DT_WORDBREAK. The canvas must already have
// the font that the drawing will use.
TSize MeasureText(TCanvas* Canvas, const std::wstring& Text, int W, int H, UINT Flags) {
    TRect r(0, 0, W, H);
    DrawTextW(Canvas->Handle(), Text.c_str(), -1, r.AsRECT(), DT_CALCRECT | DT_EXPANDTABS | Flags);
    return {r.Width(), r.Height()};
}

} // namespace

// In "left centred" the block is 16 + 4 + 40 = 60 wide: the image starts at 50 - 30 = 20 and the
// text ends at 50 + 30 = 80, so it starts at 40. Half sizes are rounded down, which can cost a
// pixel of the gap: in "top centred" the block of 33 counts as 16 either way from 25, giving image
// 9 and text 28, only 3 apart.
TEST(ImageTextLayout, EveryLayoutMarginAndSpacing) {
    struct Case {
        const char* Name;
        TButtonLayout Layout;
        TRect R;
        // Spacing -101 centres the text in what the image leaves free: in "left rest" the image
        // ends at 28, and 40 wide text between 28 and 110 starts at 49. A negative Margin centres
        // the whole block, while 0 or more is the image's distance from its edge of R.
        int IW, IH, TW, TH, Spacing, Margin;
        int TextX, TextY, ImageX, ImageY;
    } cases[] = {
        {"left centred", blGlyphLeft, {0, 0, 100, 30}, 16, 16, 40, 13, 4, -1, 40, 9, 20, 7},
        {"left too narrow", blGlyphLeft, {0, 0, 50, 30}, 16, 16, 40, 13, 4, -1, 20, 9, 0, 7},
        {"right centred", blGlyphRight, {0, 0, 100, 30}, 16, 16, 40, 13, 4, -1, 20, 9, 64, 7},
        {"top centred", blGlyphTop, {0, 0, 60, 50}, 16, 16, 40, 13, 4, -1, 10, 28, 22, 9},
        {"bottom centred", blGlyphBottom, {0, 0, 60, 50}, 16, 16, 40, 13, 4, -1, 10, 9, 22, 25},
        {"top too low", blGlyphTop, {0, 0, 60, 30}, 16, 16, 40, 13, 4, -1, 10, 20, 22, 0},
        {"left margin", blGlyphLeft, {10, 20, 110, 50}, 16, 16, 40, 13, 4, 5, 35, 29, 15, 27},
        {"right margin", blGlyphRight, {10, 20, 110, 50}, 16, 16, 40, 13, 4, 5, 45, 29, 89, 27},
        {"top margin", blGlyphTop, {10, 20, 70, 80}, 16, 16, 40, 13, 4, 3, 20, 43, 32, 23},
        {"bottom margin", blGlyphBottom, {10, 20, 70, 80}, 16, 16, 40, 13, 4, 3, 20, 44, 32, 61},
        {"left rest", blGlyphLeft, {10, 20, 110, 50}, 16, 16, 40, 13, -101, 2, 49, 29, 12, 27},
        {"right rest", blGlyphRight, {10, 20, 110, 50}, 16, 16, 40, 13, -101, 2, 30, 29, 92, 27},
        // Centred between the image and R's bottom, also when R does not start at 0.
        {"top rest", blGlyphTop, {10, 20, 70, 80}, 16, 16, 40, 13, -101, 2, 20, 53, 32, 22},
        {"top rest at 0", blGlyphTop, {10, 0, 70, 60}, 16, 16, 40, 13, -101, 2, 20, 33, 32, 2},
        {"bottom rest", blGlyphBottom, {10, 20, 70, 80}, 16, 16, 40, 13, -101, 2, 20, 33, 32, 62},
        {"no image, no spacing", blGlyphLeft, {0, 0, 100, 30}, 0, 0, 40, 13, 4, -1, 30, 9, 30, 15},
        {"margin below -1", blGlyphLeft, {0, 0, 100, 30}, 16, 16, 40, 13, 4, -7, 40, 9, 20, 7},
        {"no text never falls back", blGlyphLeft, {0, 0, 10, 30}, 16, 16, 0, 0, 4, -1, 15, 15, -5, 7},
    };
    for (const Case& c : cases) {
        // No row expects -999, so an output that the routine fails to write shows up as a failure.
        int tx = -999, ty = -999, ix = -999, iy = -999;
        CalcImageTextLayout(c.Layout, c.R, c.IW, c.IH, c.TW, c.TH, c.Spacing, c.Margin, tx, ty, ix, iy);
        EXPECT_EQ(tx, c.TextX) << c.Name;
        EXPECT_EQ(ty, c.TextY) << c.Name;
        EXPECT_EQ(ix, c.ImageX) << c.Name;
        EXPECT_EQ(iy, c.ImageY) << c.Name;
    }
}

// Without an image the text goes into the box the layout gives it, with the routine's flags.
TEST(ImageText, TextIsMeasuredAndDrawnWithItsFlags) {
    // R does not start at 0, so a routine that forgot to add its origin would draw in the wrong
    // place.
    const TRect r(10, 5, 150, 55);
    struct Case {
        const char* Name;
        std::wstring Text;
        bool NoPrefix, WordWrap, RightToLeft;
        UINT Flags;
    } cases[] = {
        {"prefix and tab", L"&File\tName", false, false, false, 0},
        {"no prefix", L"&File\tName", true, false, false, DT_NOPREFIX},
        {"lines centred", L"ab\nlonger line", false, true, false, DT_WORDBREAK},
        {"right to left", L"ab\nlonger line", false, false, true, DT_RTLREADING},
    };
    for (const Case& c : cases) {
        auto drawn = Sheet();
        DrawImageAndText(drawn->Canvas(), r, -1, 4, blGlyphLeft, c.Text, 0, nullptr, true, false, clNone,
                         false, c.RightToLeft, c.NoPrefix, 1.0, c.WordWrap);
        auto expected = Sheet();
        TCanvas* e = expected->Canvas();
        // The reading direction is left out of the measuring and used only for drawing.
        // MeasureText adds DT_EXPANDTABS itself.
        TSize size = MeasureText(e, c.Text, r.Width(), r.Height(), c.Flags & (DT_NOPREFIX | DT_WORDBREAK));
        int tx, ty, ix, iy;
        // Spacing is 0 here although the routine was given 4: without an image there is no gap to
        // keep.
        CalcImageTextLayout(blGlyphLeft, r, 0, 0, size.cx, size.cy, 0, -1, tx, ty, ix, iy);
        TRect box = Bounds(tx, ty, size.cx, size.cy);
        DrawTextW(e->Handle(), c.Text.c_str(), -1, box.AsRECT(),
                  DT_NOCLIP | DT_EXPANDTABS | DT_VCENTER | DT_CENTER | c.Flags);
        EXPECT_TRUE(SamePixels(drawn.get(), expected.get())) << c.Name;
        // Guards against two blank sheets passing as equal.
        EXPECT_FALSE(InkBox(drawn.get()).IsEmpty()) << c.Name;
    }
}

TEST(ImageText, ImageAndTextAreWhereTheLayoutPutsThem) {
    auto list = RedList();
    const TRect r(10, 5, 150, 55);
    const std::wstring text = L"Caption";
    for (TButtonLayout layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
        auto sheet = Sheet();
        DrawImageAndText(sheet->Canvas(), r, -1, 4, layout, text, 0, list.get(), true, false, clNone, false,
                         false, false, 1.0, false);
        const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
        // The image and its gap, 16 + 4 = 20, are taken off the space for the text, in width when
        // they stand side by side and in height when they are stacked.
        TSize size = MeasureText(sheet->Canvas(), text, r.Width() - (horizontal ? 20 : 0),
                                 r.Height() - (horizontal ? 0 : 20), 0);
        int tx, ty, ix, iy;
        CalcImageTextLayout(layout, r, 16, 16, size.cx, size.cy, 4, -1, tx, ty, ix, iy);
        const int n = static_cast<int>(layout);
        // Two opposite corners of the 16 x 16 square are red and the pixels beside them are not,
        // which fixes both its place and its width.
        EXPECT_EQ(PixelAt(sheet.get(), ix, iy), clRed) << n;
        EXPECT_EQ(PixelAt(sheet.get(), ix + 15, iy + 15), clRed) << n;
        EXPECT_NE(PixelAt(sheet.get(), ix - 1, iy), clRed) << n;
        EXPECT_NE(PixelAt(sheet.get(), ix + 16, iy + 15), clRed) << n;
        TRect ink = InkBox(sheet.get());
        // The ink need only lie inside the measured box, as glyphs seldom fill it to the edges.
        EXPECT_GE(ink.Left, tx) << n;
        EXPECT_LE(ink.Right, tx + size.cx) << n;
        EXPECT_GE(ink.Top, ty) << n;
        EXPECT_LE(ink.Bottom, ty + size.cy) << n;
    }
}

TEST(ImageText, AMissingImageDrawsNothingAndTakesNoSpace) {
    auto list = RedList();
    const TRect r(10, 5, 150, 55);
    auto without = Sheet();
    DrawImageAndText(without->Canvas(), r, -1, 8, blGlyphLeft, L"Text", -1, nullptr, true, false, clNone,
                     false, false, false, 1.0, false);
    // Index 1 is just past the single image and -1 stands for none. If either still reserved 16
    // pixels or the spacing of 8, the text would move and the sheets would differ.
    for (int index : {1, -1}) {
        auto sheet = Sheet();
        DrawImageAndText(sheet->Canvas(), r, -1, 8, blGlyphLeft, L"Text", index, list.get(), true, false,
                         clNone, false, false, false, 1.0, false);
        EXPECT_TRUE(SamePixels(sheet.get(), without.get())) << index;
    }
    // The counter-check: a valid index does change the picture, so the equality above means
    // something.
    auto with = Sheet();
    DrawImageAndText(with->Canvas(), r, -1, 8, blGlyphLeft, L"Text", 0, list.get(), true, false, clNone,
                     false, false, false, 1.0, false);
    EXPECT_FALSE(SamePixels(with.get(), without.get()));
}

TEST(ImageText, DisabledImagesByKindOfList) {
    const TRect r(0, 0, 16, 16);
    // Adds the red square and then draws index 0, so the list must be empty on entry. Image,
    // rectangle and sheet are all 16 x 16, which makes (8, 8) the middle of the image.
    auto draw = [&](TCustomImageList* List, bool Enabled) {
        List->Add(Bitmap32(16, 16, 0xFFFF0000).get());
        auto sheet = Sheet(16, 16);
        DrawImageAndText(sheet->Canvas(), r, 0, 0, blGlyphLeft, L"", 0, List, Enabled, false, clNone, false,
                         false, false, 1.0, false);
        return PixelAt(sheet.get(), 8, 8);
    };
    TImageList plain(nullptr, 16, 16);
    TColor greyed = draw(&plain, false);
    EXPECT_EQ(GetRValue(greyed), GetGValue(greyed));
    EXPECT_EQ(GetGValue(greyed), GetBValue(greyed));
    // Equal channels alone would also fit the white sheet with nothing drawn on it.
    EXPECT_LT(GetRValue(greyed), 255);

    TVirtualImageList virtualList(nullptr, 16, 16);
    TColor faded = draw(&virtualList, false); // red at alpha 80 over white
    EXPECT_EQ(GetRValue(faded), 255);
    // Red over white leaves the red channel at 255, while green falls by the alpha: 255 - 80 =
    // 175, give or take rounding.
    EXPECT_NEAR(GetGValue(faded), 255 - 80, 2);

    TImageList shared(nullptr, 16, 16);
    shared.SetShareImages(true);
    EXPECT_EQ(draw(&shared, true), clRed); // through the system list
    // Emptied so that index 0 is again the square the next call adds.
    shared.Clear();
    EXPECT_NE(draw(&shared, false), clRed);
    EXPECT_TRUE(shared.HandleAllocated());
    ImageList_Destroy(shared.Handle()); // shared: not the list's to destroy
}

TEST(ImageText, ColourMarkerUnderImageOrTextOrFillingTheRectangle) {
    auto list = RedList();
    const TRect r(10, 5, 150, 55);
    for (double scale : {1.0, 1.5}) {
        // The marker is 3 lines high at scale 1. At 1.5 that would be 4.5, and 4 lines are
        // expected.
        const int lines = scale == 1.0 ? 3 : 4;
        auto sheet = Sheet();
        DrawImageAndText(sheet->Canvas(), r, 2, 4, blGlyphLeft, L"Caption", 0, list.get(), true, true, clLime,
                         false, false, false, scale, false);
        // Margin 2 puts the image at x 10 + 2. R is centred on y 30, so the image covers rows 22
        // to 37 and the marker starts at row 38.
        const int ix = 12, bottom = 30 - 8 + 16; // image at (12, 22), 16 high
        for (int i = 0; i < lines; ++i) {
            EXPECT_EQ(PixelAt(sheet.get(), ix, bottom + i), clLime) << scale;
            EXPECT_EQ(PixelAt(sheet.get(), ix + 15, bottom + i), clLime) << scale;
            EXPECT_NE(PixelAt(sheet.get(), ix + 16, bottom + i), clLime) << scale;
        }
        // The first row below the marker stays clear: row 41 at scale 1, row 42 at 1.5.
        EXPECT_NE(PixelAt(sheet.get(), ix, bottom + lines), clLime) << scale;
    }

    // No image: under the text box.
    auto textOnly = Sheet();
    DrawImageAndText(textOnly->Canvas(), r, -1, 4, blGlyphLeft, L"Caption", 0, nullptr, true, true, clLime,
                     false, false, false, 1.0, false);
    TSize size = MeasureText(textOnly->Canvas(), L"Caption", r.Width(), r.Height(), 0);
    int tx, ty, ix, iy;
    CalcImageTextLayout(blGlyphLeft, r, 0, 0, size.cx, size.cy, 0, -1, tx, ty, ix, iy);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PixelAt(textOnly.get(), tx, ty + size.cy + i), clLime);
        EXPECT_EQ(PixelAt(textOnly.get(), tx + size.cx - 1, ty + size.cy + i), clLime);
    }
    EXPECT_NE(PixelAt(textOnly.get(), tx + size.cx, ty + size.cy), clLime);

    // Neither: the rectangle, inset, is filled.
    auto nothing = Sheet();
    DrawImageAndText(nothing->Canvas(), r, -1, 4, blGlyphLeft, L"", 0, nullptr, true, true, clLime, false,
                     false, false, 1.0, false);
    // The fill reaches from x 14 to 147 and down to row 50. The inset is thus 4 on the left and at
    // the bottom but 2 on the right, and the three white pixels below lie just outside it.
    EXPECT_EQ(PixelAt(nothing.get(), r.Left + 4, r.Top + 4), clLime);
    EXPECT_EQ(PixelAt(nothing.get(), r.Right - 3, r.Bottom - 5), clLime);
    EXPECT_EQ(PixelAt(nothing.get(), r.Left + 3, r.Top + 4), clWhite);
    EXPECT_EQ(PixelAt(nothing.get(), r.Right - 2, r.Top + 10), clWhite);
    EXPECT_EQ(PixelAt(nothing.get(), r.Left + 10, r.Bottom - 4), clWhite);
}

TEST(ImageText, FocusRectangleAroundTextOrImage) {
    auto list = RedList();
    const TRect r(10, 5, 150, 55);
    // Counts the pure blue pixels of one row from X0 up to but not including X1. The sheets set
    // the font to blue, which is also the colour the focus dots are expected in.
    auto countOnRow = [](TBitmap* Bmp, int Y, int X0, int X1) {
        int n = 0;
        for (int x = X0; x < X1; ++x)
            n += PixelAt(Bmp, x, Y) == clBlue;
        return n;
    };
    // Around the text box grown by 2: dots along its top edge, none just outside.
    auto sheet = Sheet();
    sheet->Canvas()->Font()->SetColor(clBlue);
    DrawImageAndText(sheet->Canvas(), r, -1, 4, blGlyphLeft, L"Caption", -1, nullptr, true, false, clNone,
                     true, false, false, 1.0, false);
    TSize size = MeasureText(sheet->Canvas(), L"Caption", r.Width(), r.Height(), 0);
    int tx, ty, ix, iy;
    CalcImageTextLayout(blGlyphLeft, r, 0, 0, size.cx, size.cy, 0, -1, tx, ty, ix, iy);
    // The box grows by 2 on both sides, hence 4 wider than the text. Every other pixel is a dot,
    // so about half of that width is blue; the tolerance of 1 covers odd widths and the starting
    // pixel.
    const int w = size.cx + 4;
    EXPECT_NEAR(countOnRow(sheet.get(), ty - 2, tx - 2, tx + size.cx + 2), w / 2, 1);
    EXPECT_NEAR(countOnRow(sheet.get(), ty + size.cy + 1, tx - 2, tx + size.cx + 2), w / 2, 1);
    EXPECT_EQ(countOnRow(sheet.get(), ty - 3, 0, 160), 0);
    EXPECT_EQ(countOnRow(sheet.get(), ty + size.cy + 2, 0, 160), 0);

    // No text: around the image.
    auto image = Sheet();
    image->Canvas()->Font()->SetColor(clBlue);
    DrawImageAndText(image->Canvas(), r, 0, 4, blGlyphLeft, L"", 0, list.get(), true, false, clNone, true,
                     false, false, 1.0, false);
    // The image starts at row 22, so the frame's top edge is row 20. It is 16 + 2 + 2 = 20 wide,
    // which gives 10 dots.
    EXPECT_NEAR(countOnRow(image.get(), 30 - 8 - 2, 0, 160), 10, 1); // 20 wide
    EXPECT_EQ(countOnRow(image.get(), 30 - 8 - 3, 0, 160), 0);
}

TEST(ImageText, EllipsisKeepsTheTextInsideRAndClearOfTheImage) {
    auto list = RedList();
    const std::wstring text = L"A caption far too long for its button";
    // At 110 pixels wide this is too narrow for the caption beside an image, which forces the cut.
    const TRect r(10, 10, 120, 40);
    for (TButtonLayout layout : {blGlyphLeft, blGlyphRight}) {
        auto sheet = Sheet();
        DrawImageAndTextEllipsis(sheet->Canvas(), r, -1, 0, layout, text, 0, list.get(), true, false, clNone,
                                 false, false, false, 1.0, false, true);
        TRect ink = InkBox(sheet.get());
        ASSERT_FALSE(ink.IsEmpty());
        if (layout == blGlyphLeft) {
            // Spacing is 0, yet the ink has to stay 4 clear of the image, from x 30 on. It must
            // also end within 12 pixels of the right edge at 120, so that a text cut far too early
            // fails.
            EXPECT_GE(ink.Left, r.Left + 16 + 4); // the image sits at R.Left: Margin fell to 0
            EXPECT_LE(ink.Right, r.Right);
            EXPECT_GE(ink.Right, r.Right - 12);
        } else {
            EXPECT_LE(ink.Right, r.Right - 16 - 4 + 1); // a glyph may overhang its box by a pixel
            EXPECT_GE(ink.Left, r.Left);                // cut with "..." rather than running out on the left
        }
    }
    // Without EndEllipsis the text runs on.
    auto long_ = Sheet();
    DrawImageAndTextEllipsis(long_->Canvas(), r, -1, 0, blGlyphLeft, text, 0, list.get(), true, false, clNone,
                             false, false, false, 1.0, false, false);
    EXPECT_GT(InkBox(long_.get()).Right, r.Right);

    // The text is left-aligned in its box: the short line starts where the long one does.
    auto left = Sheet();
    DrawImageAndTextEllipsis(left->Canvas(), Rect(0, 0, 160, 60), -1, 0, blGlyphLeft, L"ab\nlonger line", -1,
                             nullptr, true, false, clNone, false, false, false, 1.0, true, false);
    auto centred = Sheet();
    DrawImageAndText(centred->Canvas(), Rect(0, 0, 160, 60), -1, 0, blGlyphLeft, L"ab\nlonger line", -1,
                     nullptr, true, false, clNone, false, false, false, 1.0, true);
    // The box is as wide as the longer line, so centring moves only the short "ab" and the overall
    // left edge hardly tells the two apart. The pixel comparison below shows the difference.
    EXPECT_LT(InkBox(left.get()).Left, InkBox(centred.get()).Left + 1);
    EXPECT_FALSE(SamePixels(left.get(), centred.get()));
}

TEST(ImageText, CaptionTextSitsOnePixelHigher) {
    auto list = RedList();
    const TRect r(10, 5, 150, 55);
    auto caption = Sheet();
    DrawCaptionImageAndText(caption->Canvas(), r, 2, 4, L"&Caption", 0, list.get(), true, false, true);
    auto plain = Sheet();
    // NoPrefix is true here, so the ampersand is drawn as a character and adds no underline to the
    // ink box.
    DrawImageAndText(plain->Canvas(), r, 2, 4, blGlyphLeft, L"&Caption", 0, list.get(), true, false, clNone,
                     false, false, true, 1.0, false);
    TRect a = InkBox(caption.get()), b = InkBox(plain.get());
    ASSERT_FALSE(b.IsEmpty());
    EXPECT_EQ(a.Top, b.Top - 1);
    EXPECT_EQ(a.Left, b.Left);
    // Only the text moves up: the image stays at 10 + 2 and 30 - 8.
    EXPECT_EQ(PixelAt(caption.get(), 12, 22), clRed);
}

TEST(ImageText, GlowVariantsDrawTheGlowAndKeepTheirCaches) {
    // Some alpha, so that the glow follows the opaque pixels (a fully opaque square has no shape).
    auto list = std::make_unique<TImageList>(nullptr, 16, 16);
    auto icon = Bitmap32(16, 16, 0xFFFF0000);
    At(icon.get(), 15, 0) = 0;
    list->Add(icon.get());
    const TRect r(10, 5, 150, 55);
    std::unique_ptr<TBitmap> textGlow, imageGlow;
    auto cached = Sheet();
    // Both caches start out empty, so they are built although Recreate is false. The caller owns
    // them and passes the same two in again for later drawing.
    DrawImageAndTextGlow(textGlow, imageGlow, false, cached->Canvas(), r, 2, 4, blGlyphLeft, L"Glow", 0,
                         list.get(), true, false, clNone, false, false, false, 1.0, false, clBlue, 5, 255, 0,
                         true);
    ASSERT_TRUE(textGlow);
    ASSERT_TRUE(imageGlow);
    // The glow bitmap has a margin of the glow size on each side: 16 + 2 * 5 = 26.
    EXPECT_EQ(imageGlow->Width(), 26);
    EXPECT_EQ(PixelAt(cached.get(), 12, 22), clRed);
    TColor nearImage = PixelAt(cached.get(), 11, 30); // just left of the image
    EXPECT_GT(GetBValue(nearImage), 200);
    EXPECT_LT(GetRValue(nearImage), 230);

    auto uncached = Sheet();
    DrawImageAndTextGlowNoCache(uncached->Canvas(), r, 2, 4, blGlyphLeft, L"Glow", 0, list.get(), true, false,
                                clNone, false, false, false, 1.0, false, clBlue, 5, 255, 0, true);
    // Caching must not show in the picture: the same arguments give the same pixels either way.
    EXPECT_TRUE(SamePixels(cached.get(), uncached.get()));

    // Kept without Recreate: the glow of a larger size is not built.
    TBitmap* keptText = textGlow.get();
    TBitmap* keptImage = imageGlow.get();
    auto again = Sheet();
    DrawImageAndTextGlow(textGlow, imageGlow, false, again->Canvas(), r, 2, 4, blGlyphLeft, L"Glow", 0,
                         list.get(), true, false, clNone, false, false, false, 1.0, false, clBlue, 9, 255, 0,
                         true);
    EXPECT_EQ(textGlow.get(), keptText);
    EXPECT_EQ(imageGlow.get(), keptImage);
    EXPECT_EQ(imageGlow->Width(), 26);
    DrawImageAndTextGlow(textGlow, imageGlow, true, again->Canvas(), r, 2, 4, blGlyphLeft, L"Glow", 0,
                         list.get(), true, false, clNone, false, false, false, 1.0, false, clBlue, 9, 255, 0,
                         true);
    // Now size 9 takes effect: 16 + 2 * 9 = 34. The width is checked rather than the pointer, as a
    // new bitmap may get the old one's address.
    EXPECT_EQ(imageGlow->Width(), 34);

    // The left variant does not centre the lines.
    std::unique_ptr<TBitmap> t1, i1, t2, i2;
    auto centred = Sheet();
    DrawImageAndTextGlow(t1, i1, false, centred->Canvas(), r, -1, 4, blGlyphLeft, L"ab\nlonger line", -1,
                         nullptr, true, false, clNone, false, false, false, 1.0, true, clBlue, 3, 255, 0,
                         false);
    auto left = Sheet();
    DrawImageAndTextGlowLeft(t2, i2, false, left->Canvas(), r, -1, 4, blGlyphLeft, L"ab\nlonger line", -1,
                             nullptr, true, false, clNone, false, false, false, 1.0, true, clBlue, 3, 255, 0,
                             false);
    EXPECT_FALSE(SamePixels(centred.get(), left.get()));
    // The longer line fills the box in both variants and sets the same left edge; the sheets
    // differ because the short line moves.
    EXPECT_EQ(InkBox(centred.get()).Left, InkBox(left.get()).Left);
}

TEST(ImageText, DrawImageListImageAlpha) {
    auto image = Bitmap32(4, 4, 0xFFFF0000);
    At(image.get(), 3, 0) = 0x00000000;
    TImageList deep(nullptr, 4, 4);
    deep.Add(image.get());
    auto sheet = Bitmap32(10, 10, 0xFFFFFFFF);
    // The image lands at (2, 2), so its clear corner (3, 0) is sheet pixel (5, 2). Alpha 128
    // leaves 255 - 128 = 127 of the white in the green channel.
    DrawImageListImageAlpha(sheet->Canvas(), 2, 2, &deep, 0, 128);
    TColor half = PixelAt(sheet.get(), 2, 2);
    EXPECT_EQ(GetRValue(half), 255);
    EXPECT_NEAR(GetGValue(half), 127, 2);
    EXPECT_EQ(PixelAt(sheet.get(), 5, 2), clWhite); // its own alpha: clear
    EXPECT_EQ(PixelAt(sheet.get(), 1, 2), clWhite);

    // Without 32-bit colour the first (bottom-left) pixel's colour is the clear one.
    auto opaque = Bitmap32(4, 4, 0xFF00FF00);
    // Image pixel (1, 1) is the only one that is not green and appears at (3, 3). The green around
    // it matches the bottom-left pixel and must leave the sheet white, even at alpha 255.
    At(opaque.get(), 1, 1) = 0xFFFF0000;
    TImageList flat(nullptr, 4, 4);
    flat.SetColorDepth(cd24Bit);
    flat.Add(opaque.get());
    auto flatSheet = Bitmap32(10, 10, 0xFFFFFFFF);
    DrawImageListImageAlpha(flatSheet->Canvas(), 2, 2, &flat, 0, 255);
    EXPECT_EQ(PixelAt(flatSheet.get(), 3, 3), clRed);
    EXPECT_EQ(PixelAt(flatSheet.get(), 2, 2), clWhite);
    EXPECT_EQ(PixelAt(flatSheet.get(), 5, 5), clWhite);

    // An index past the end and a null list must both return without drawing.
    DrawImageListImageAlpha(flatSheet->Canvas(), 2, 2, &flat, 3, 255); // no such image
    DrawImageListImageAlpha(flatSheet->Canvas(), 2, 2, nullptr, 0, 255);
    EXPECT_EQ(PixelAt(flatSheet.get(), 2, 2), clWhite);
}
