// The gallery popup painted into a bitmap: images centred in their cells, hot, pressed and selected
// faces, disabled images, header looks, at 96 and 144 dpi and under a dark style.
#include <cstdlib>
#include "kit/drawutils/stylecolors.h"
#include "tests/kit/controls/gallerymenufixture.h"

using namespace zktest;

namespace {

bool Near(TColor A, TColor B, int Tolerance = 8) {
    return std::abs(GetRValue(A) - GetRValue(B)) <= Tolerance &&
           std::abs(GetGValue(A) - GetGValue(B)) <= Tolerance &&
           std::abs(GetBValue(A) - GetBValue(B)) <= Tolerance;
}

class TGalleryMenuPaint : public TGalleryMenuFixture {
  protected:
    std::unique_ptr<TBitmap> Paint() { return PaintToBitmap(Popup()); }
    // A point in the padding of a cell, left of the image and clear of the face's rounded edge.
    TPoint Padding(int Index) const {
        const TRect& r = Menu->Items()->Items(Index)->ItemRect;
        return {r.Left + 3, (r.Top + r.Bottom) / 2};
    }
};

TEST_F(TGalleryMenuPaint, ImagesAreCentredInTheirCellsAt96And144Dpi) {
    for (auto [scale, size] : {std::pair{1.0, 32}, std::pair{1.5, 48}}) {
        SCOPED_TRACE(scale);
        SetImageSize(size);
        Menu->ScaleFactor = static_cast<float>(scale);
        Build("nnnnn");
        ASSERT_TRUE(Open());
        auto bmp = Paint();
        const TColor background = PixelAt(bmp.get(), Padding(0).X, Padding(0).Y);
        const int half = size / 2;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const TRect& r = Menu->Items()->Items(i)->ItemRect;
            const TPoint c = {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
            // The image's corners and centre, two pixels inside it; the padding outside it is background.
            for (TPoint p :
                 {c, TPoint{c.X - half + 2, c.Y - half + 2}, TPoint{c.X + half - 3, c.Y + half - 3}})
                EXPECT_EQ(PixelAt(bmp.get(), p.X, p.Y), GalleryPalette[i]);
            EXPECT_EQ(PixelAt(bmp.get(), c.X - half - 2, c.Y), background);
            EXPECT_EQ(PixelAt(bmp.get(), c.X, c.Y + half + 2), background);
        }
        Menu->Hide();
        PumpMessages();
    }
}

TEST_F(TGalleryMenuPaint, HotPressedAndSelectedItemsShowAFace) {
    Build("nnnn");
    Menu->SetItemIndex(3);
    ASSERT_TRUE(Open());
    auto before = Paint();
    const TColor background = PixelAt(before.get(), Padding(0).X, Padding(0).Y);
    EXPECT_NE(PixelAt(before.get(), Padding(3).X, Padding(3).Y), background) << "selected";

    SendMouse(Popup(), WM_MOUSEMOVE, Centre(1).X, Centre(1).Y);
    auto hot = Paint();
    const TColor hotFace = PixelAt(hot.get(), Padding(1).X, Padding(1).Y);
    EXPECT_NE(hotFace, background);
    EXPECT_EQ(PixelAt(hot.get(), Padding(2).X, Padding(2).Y), background);

    // While the press is on an item it is pressed, and the selected one shows normal.
    SendMouse(Popup(), WM_LBUTTONDOWN, Centre(1).X, Centre(1).Y, MK_LBUTTON);
    auto pressed = Paint();
    EXPECT_NE(PixelAt(pressed.get(), Padding(1).X, Padding(1).Y), background);
    EXPECT_EQ(PixelAt(pressed.get(), Padding(3).X, Padding(3).Y), background);
    SendMouse(Popup(), WM_LBUTTONUP, -20, -20);
    Menu->Hide();
    PumpMessages();

    Menu->SetShowSelectedItem(false);
    ASSERT_TRUE(Open());
    auto plain = Paint();
    EXPECT_EQ(PixelAt(plain.get(), Padding(3).X, Padding(3).Y), background);
}

TEST_F(TGalleryMenuPaint, ADisabledItemsImageIsGrey) {
    Build("ndn");
    ASSERT_TRUE(Open());
    auto bmp = Paint();
    const TColor c = PixelAt(bmp.get(), Centre(1).X, Centre(1).Y);
    EXPECT_FALSE(Near(c, GalleryPalette[1], 40));
    EXPECT_TRUE(Near(RGBColor(GetRValue(c), GetRValue(c), GetRValue(c)), c, 12)) << std::hex << c;
    EXPECT_EQ(PixelAt(bmp.get(), Centre(2).X, Centre(2).Y), GalleryPalette[2]);
}

TEST_F(TGalleryMenuPaint, HeaderLooksAndButtonRows) {
    Build("hbn", 2);
    Menu->SetHeaderStyle(zkmhsBottomLine);
    ASSERT_TRUE(Open());
    auto bmp = Paint();
    const TRect header = Menu->Items()->Items(0)->ItemRect;
    // Two lines halfway between the text and face colours along the bottom of the header.
    const COLORREF text = GetSysColor(COLOR_BTNTEXT), face = GetSysColor(COLOR_BTNFACE);
    const TColor line = RGBColor((GetRValue(text) + GetRValue(face)) / 2,
                                 (GetGValue(text) + GetGValue(face)) / 2,
                                 (GetBValue(text) + GetBValue(face)) / 2);
    for (int y : {header.Bottom - 1, header.Bottom - 2})
        for (int x : {header.Left + 2, header.Right / 2, header.Right - 3})
            EXPECT_EQ(PixelAt(bmp.get(), x, y), line) << x << "," << y;
    EXPECT_NE(PixelAt(bmp.get(), header.Right - 3, header.Bottom - 3), line);
    EXPECT_NE(PixelAt(bmp.get(), header.Left + 1, header.Bottom - 1), line);
    // The caption's glyphs are in the line's colour, on the popup's background: the text box above
    // the lines keeps background pixels among them.
    const TColor background = PixelAt(bmp.get(), header.Right - 3, header.Bottom - 4);
    int backgroundPixels = 0, glyphPixels = 0;
    for (int y = header.Top + 2; y < header.Bottom - 3; ++y)
        for (int x = header.Left + 5; x < header.Left + 40; ++x) {
            const TColor c = PixelAt(bmp.get(), x, y);
            backgroundPixels += c == background;
            glyphPixels += c != background;
        }
    EXPECT_GT(backgroundPixels, glyphPixels);
    EXPECT_GT(glyphPixels, 10);

    // The default look is the style's header section: not the line's colour at its bottom.
    Menu->Hide();
    Menu->SetHeaderStyle(zkmhsDefault);
    ASSERT_TRUE(Open());
    auto section = Paint();
    EXPECT_NE(PixelAt(section.get(), header.Right / 2, header.Bottom - 2), line);

    // The button row shows its image at the left of the centred caption: its colour is in the row.
    const TRect button = Menu->Items()->Items(1)->ItemRect;
    int imagePixels = 0;
    for (int x = button.Left; x < button.Right; ++x)
        imagePixels += PixelAt(section.get(), x, (button.Top + button.Bottom) / 2) == GalleryPalette[1];
    EXPECT_GE(imagePixels, 28);
    EXPECT_LE(imagePixels, 32);
}

TEST_F(TGalleryMenuPaint, ADarkStylePaintsTheBackgroundDark) {
    Build("nn");
    ASSERT_TRUE(TStyleManager::TrySetStyle(L"Windows10 Dark"));
    struct TRestore {
        ~TRestore() { TStyleManager::TrySetStyle(L"Windows"); }
    } restore;
    ASSERT_TRUE(Open());
    auto bmp = Paint();
    const TColor bg = PixelAt(bmp.get(), Padding(0).X, Padding(0).Y);
    EXPECT_LT(GetRValue(bg) + GetGValue(bg) + GetBValue(bg), 3 * 90) << std::hex << bg;
    EXPECT_EQ(PixelAt(bmp.get(), Centre(1).X, Centre(1).Y), GalleryPalette[1]);
}

} // namespace
