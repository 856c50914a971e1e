// Painting elements: inside their rectangle, within the clip, at the DPI asked for, in each look.
#include "tests/support/testsupport.h"
#include "vcl/themes/styleengine.h"

using namespace vcl;
using namespace zktest;

namespace {

// Marks untouched pixels: Canvas fills the bitmap with this colour and Changed counts whatever no
// longer has it. A pixel painted in exactly this colour would count as unpainted.
constexpr TColor Sentinel = RGBColor(0x12, 0x34, 0x56);

// The caller owns the bitmap. It is 32-bit so that the sentinel and the painted colours can be
// compared exactly, with no rounding to a smaller colour depth.
std::unique_ptr<TBitmap> Canvas(int w, int h) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(w, h);
    bmp->Canvas()->Brush()->SetColor(Sentinel);
    bmp->Canvas()->FillRect({0, 0, w, h});
    return bmp;
}

// How many pixels of the bitmap inside (or outside) R differ from the sentinel.
int Changed(TBitmap* bmp, const TRect& R, bool Inside) {
    // Comparing Contains with Inside lets one loop serve both questions: with true it counts
    // painted pixels within R, with false the ones that spilled over its edge.
    int n = 0;
    for (int y = 0; y < bmp->Height(); ++y)
        for (int x = 0; x < bmp->Width(); ++x)
            if (R.Contains({x, y}) == Inside && PixelAt(bmp, x, y) != Sentinel)
                ++n;
    return n;
}

// A template because the elements come from many enum types; the ThemedDetails overload for the
// type of e is picked at compile time.
template <class E> TThemedElementDetails D(E e) {
    return ThemedDetails(e);
}

} // namespace

// Runs 24 elements through two styles and paints each pair twice, once free and once clipped, so a
// new element in the list gets both checks without further code.
TEST(StyleEngine, ElementsPaintInsideTheirRectangleAndTheClip) {
    const TThemedElementDetails elements[] = {D(tbPushButtonHot),
                                              D(tbCheckBoxCheckedNormal),
                                              D(tbRadioButtonCheckedHot),
                                              D(tcDropDownButtonNormal),
                                              D(teEditBorderNoScrollFocused),
                                              D(thHeaderItemPressed),
                                              D(ttTabItemSelected),
                                              D(ttbButtonChecked),
                                              D(tsArrowBtnLeftHot),
                                              D(tsThumbBtnVertPressed),
                                              D(tsDownNormal),
                                              D(twCaptionActive),
                                              D(twCloseButtonHot),
                                              D(twMaxButtonNormal),
                                              D(tmPopupItemHot),
                                              D(tmPopupSubMenuNormal),
                                              D(tttStandardNormal),
                                              D(tpChunk),
                                              D(tsGripper),
                                              D(ttsTrackOnNormal),
                                              D(ttsThumbNormal),
                                              D(tgCellSelected),
                                              D(ttGlyphOpened),
                                              D(tpPanelBevel)};
    for (const wchar_t* name : {L"Tablet Dark", L"Sky"}) {
        TCustomStyleServices* style = TStyleManager::Style(name);
        ASSERT_NE(style, nullptr);
        for (const TThemedElementDetails& e : elements) {
            // Adds the element's name to a failure message, since the expectations below are
            // shared by the whole list.
            SCOPED_TRACE(ThemedElementName(e));
            auto bmp = Canvas(60, 40);
            // Leaves a margin of 10 pixels left and right and 8 above and below in the 60 by 40
            // bitmap, so paint that leaves the rectangle lands where Changed can see it.
            TRect r{10, 8, 50, 32};
            ASSERT_TRUE(style->DrawElement(bmp->Canvas()->Handle(), e, r, nullptr, 96));
            // Both counts are needed: an element that draws nothing would pass the second, and one
            // that floods the bitmap would pass the first.
            EXPECT_GT(Changed(bmp.get(), r, true), 0);
            EXPECT_EQ(Changed(bmp.get(), r, false), 0);
            // A fresh bitmap, because the first one already carries paint outside the smaller
            // clip.
            auto clipped = Canvas(60, 40);
            // Covers the top left 20 by 12 pixels of r, so the element has to be cut off. Nothing
            // is asked about the inside, as an element may leave this corner blank.
            TRect clip{10, 8, 30, 20};
            style->DrawElement(clipped->Canvas()->Handle(), e, r, &clip, 96);
            EXPECT_EQ(Changed(clipped.get(), clip, false), 0);
        }
    }
}

TEST(StyleEngine, StatesResolveAlongTheirChain) {
    // The cast gives access to Data(), so expected colours come from the style's own palette by
    // name and the test survives a change of the palette's values.
    auto* style = dynamic_cast<TStyleEngineServices*>(TStyleManager::Style(L"Tablet Dark"));
    ASSERT_NE(style, nullptr);
    const auto& palette = style->Data().Palette;
    // Reused by the queries below. ASSERT_TRUE ends the test when a query fails, so a colour left
    // from the one before is not compared by mistake.
    TColor c;
    // A checked, hot box: the checked fill, the hot state's own border where it has one.
    ASSERT_TRUE(style->GetElementColor(D(tbCheckBoxCheckedHot), ecFillColor, c));
    EXPECT_EQ(c, palette.at("accent"));
    ASSERT_TRUE(style->GetElementColor(D(tbCheckBoxMixedHot), ecFillColor, c));
    EXPECT_EQ(c, palette.at("accent"));
    // The close button takes its hot fill from its own recipes, the others from the shared ones.
    ASSERT_TRUE(style->GetElementColor(D(twCloseButtonHot), ecFillColor, c));
    EXPECT_EQ(c, palette.at("closeHot"));
    ASSERT_TRUE(style->GetElementColor(D(twMinButtonHot), ecFillColor, c));
    EXPECT_EQ(c, palette.at("captionButtonHot"));
    // A part-level element uses "normal"; an element the style does not know answers nothing.
    ASSERT_TRUE(style->GetElementColor(D(tsStatusRoot), ecFillColor, c));
    EXPECT_FALSE(style->GetElementColor(D(tbButtonRoot), ecTextColor, c));
}

TEST(StyleEngine, SizesAndShapesScaleWithTheDpi) {
    TCustomStyleServices* style = TStyleManager::Style(L"Tablet Light");
    // Supplies a device context for the queries; nothing is painted on it, so its size does not
    // matter.
    TBitmap bmp(4, 4);
    HDC dc = bmp.Canvas()->Handle();
    TSize size;
    ASSERT_TRUE(style->GetElementSize(dc, D(tbCheckBoxCheckedNormal), esActual, size, 96));
    EXPECT_EQ(size, (TSize{13, 13}));
    ASSERT_TRUE(style->GetElementSize(dc, D(tbCheckBoxCheckedNormal), esActual, size, 144));
    // 13 * 144 / 96 is 19.5, which must round up to 20.
    EXPECT_EQ(size, (TSize{20, 20}));
    // A push button takes whatever size it is given, so the style reports no size for it.
    EXPECT_FALSE(style->GetElementSize(dc, D(tbPushButtonNormal), esActual, size, 96));

    HRGN region = nullptr;
    // The region comes back as a GDI handle that the caller must delete. With rounded corners the
    // pixel at 0, 0 falls outside it while the middle stays inside.
    ASSERT_TRUE(style->GetElementRegion(dc, D(tbPushButtonNormal), {0, 0, 40, 20}, region, 96)); // radius 4
    EXPECT_FALSE(PtInRegion(region, 0, 0));
    EXPECT_TRUE(PtInRegion(region, 20, 10));
    DeleteObject(region);
    TRect content;
    ASSERT_TRUE(style->GetElementContentRect(dc, D(tbPushButtonDefaulted), {0, 0, 40, 20}, content, 192));
    // The border scales but the given rectangle does not: 2 * 192 / 96 is 4 pixels off each side,
    // so 40 by 20 leaves 4..36 and 4..16.
    EXPECT_EQ(content, TRect(4, 4, 36, 16)); // a 2-pixel default border at 200 %
}

TEST(StyleEngine, ClassicAndThemedLooksOfTheSystemStyle) {
    TCustomStyleServices* system = TStyleManager::SystemStyle();
    {
        // Lives in its own block so that this guard ends before the themed one is made; the two
        // modes must not overlap.
        TThemesGuard classic(false);
        EXPECT_FALSE(system->Enabled());
        auto bmp = Canvas(40, 24);
        ASSERT_TRUE(system->DrawElement(bmp->Canvas()->Handle(), D(tbPushButtonNormal), {0, 0, 40, 24}));
        EXPECT_EQ(PixelAt(bmp.get(), 20, 12), ColorToRGB(clBtnFace)); // a frame-control face
        // The light colour in the top left corner shows a raised edge, so the face was drawn as a
        // button and not just filled.
        EXPECT_EQ(PixelAt(bmp.get(), 0, 0), ColorToRGB(clBtnHighlight));
        TColor c;
        // The classic look answers no element colours, yet it still answers sizes: 13 * 192 / 96
        // gives the 26 checked below.
        EXPECT_FALSE(system->GetElementColor(D(tbPushButtonNormal), ecTextColor, c));
        TSize size;
        ASSERT_TRUE(
            system->GetElementSize(bmp->Canvas()->Handle(), D(tbCheckBoxCheckedNormal), esActual, size, 192));
        EXPECT_EQ(size, (TSize{26, 26}));
    }
    TThemesGuard themed(true);
    EXPECT_TRUE(system->Enabled());
    auto bmp = Canvas(40, 24);
    ASSERT_TRUE(system->DrawElement(bmp->Canvas()->Handle(), D(tbPushButtonNormal), {0, 0, 40, 24}));
    // Asks merely that something was painted, because the pixels themselves depend on the Windows
    // theme in use.
    EXPECT_GT(Changed(bmp.get(), {0, 0, 40, 24}, true), 0);
    TColor text;
    EXPECT_TRUE(system->GetElementColor(D(tbPushButtonNormal), ecTextColor, text));
}

TEST(StyleEngine, TextInTheElementsColour) {
    TCustomStyleServices* style = TStyleManager::Style(L"Windows10 Blue");
    auto bmp = Canvas(80, 30);
    HDC dc = bmp->Canvas()->Handle();
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TRect r{0, 0, 80, 30};
    // DT_VCENTER has an effect only together with DT_SINGLELINE. Centring also keeps the letters
    // away from the corner that is sampled at the end.
    style->DrawText(dc, D(tbPushButtonNormal), L"WWWW", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    TColor expected;
    ASSERT_TRUE(style->GetElementColor(D(tbPushButtonNormal), ecTextColor, expected));
    // One exact match is enough, since smoothed letter edges may hold blends of text and
    // background. Both loop conditions test found, so the first hit ends the whole scan.
    bool found = false;
    for (int y = 0; y < 30 && !found; ++y)
        for (int x = 0; x < 80 && !found; ++x)
            found = PixelAt(bmp.get(), x, y) == expected;
    EXPECT_TRUE(found);
    EXPECT_EQ(PixelAt(bmp.get(), 1, 1), Sentinel); // transparent background
}

// A mixed box shows a bar across its middle in the glyph colour, also where the box is filled.
TEST(StyleEngine, MixedCheckBoxShowsABarAcrossTheMiddle) {
    // In Tablet Dark the mixed box is filled, so the bar must also stand out from a fill there.
    for (const wchar_t* name : {L"Sky", L"Tablet Dark"}) {
        SCOPED_TRACE(std::string(name, name + wcslen(name)));
        TCustomStyleServices* style = TStyleManager::Style(name);
        auto bmp = Canvas(26, 26);
        // A 13 pixel box at 192 DPI is 26 pixels, so it fills the bitmap and the sample points
        // below are positions in the box itself.
        ASSERT_TRUE(style->DrawElement(bmp->Canvas()->Handle(), D(tbCheckBoxMixedNormal), {0, 0, 26, 26},
                                       nullptr, 192));
        const TColor middle = PixelAt(bmp.get(), 13, 13);
        EXPECT_NE(middle, PixelAt(bmp.get(), 13, 7)) << "the bar stops short of the upper half";
        EXPECT_EQ(middle, PixelAt(bmp.get(), 8, 13)) << "the bar runs across";
        // Rows 7 and 19 lie 6 pixels above and below the middle. Equal colours there, different
        // from the middle, mean a bar and not a filled half.
        EXPECT_EQ(PixelAt(bmp.get(), 13, 7), PixelAt(bmp.get(), 13, 19));
    }
}
