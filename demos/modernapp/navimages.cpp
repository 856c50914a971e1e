/*
 * Draws coloured icon-font glyphs into an image list at the size a DPI calls for, and finds an
 * image's index by name. Both go through the same table in order, so the index found is the
 * image's position in a filled list.
 */
#include "demos/modernapp/navimages.h"
#include <cwchar>
#include "kit/gpcontrols/gpfontawesome.h"

namespace modernapp {

// Colours that read on the light and the dark styles alike.
const TNavImage NavImages[NavImageCount] = {
    {L"database", 0x1C0, RGBColor(33, 150, 243)},        // database
    {L"combo_chart", 0x080, RGBColor(255, 152, 0)},      // bar-chart
    {L"conference_call", 0x0C0, RGBColor(103, 58, 183)}, // users
    {L"settings", 0x013, RGBColor(96, 125, 139)},        // cog
    {L"info", 0x05A, RGBColor(3, 169, 244)},             // info-circle
    {L"exit", 0x08B, RGBColor(229, 57, 53)},             // sign-out
};

int NavImageIndex(const wchar_t* Name) {
    for (int i = 0; i < NavImageCount; ++i)
        if (std::wcscmp(NavImages[i].Name, Name) == 0)
            return i;
    return -1;
}

void FillNavImages(TCustomImageList* List, int PPI) {
    // At 144 PPI the size is 24 * 144 / 96 = 36; a PPI of zero or less counts as 96.
    const int size = MulDiv(NavImageSize, PPI > 0 ? PPI : 96, 96);
    List->BeginUpdate();
    List->SetSize(size, size);
    List->SetColorDepth(cd32Bit);
    List->Clear();
    TzkGPFontAwesome* font = GPFontAwesome();
    if (!font || !font->FontLoaded()) {
        List->EndUpdate();
        return;
    }
    for (const TNavImage& image : NavImages) {
        TBitmap bmp;
        bmp.SetPixelFormat(pf32bit);
        bmp.SetSize(size, size);
        {
            // The inner scope ends the Graphics before the bitmap goes into the list, so all
            // drawing has reached the pixels by then.
            Gdiplus::Graphics g(bmp.Canvas()->Handle());
            g.Clear(Gdiplus::Color(0, 0, 0, 0));
            font->Draw(&g, ColorToGPColor(image.Color, 255), TGPRectF(0, 0, float(size), float(size)), 0,
                       image.Glyph);
        }
        // GDI+ on a DIB section leaves premultiplied pixels.
        bmp.SetAlphaFormat(afPremultiplied);
        List->Add(&bmp);
    }
    List->EndUpdate();
}

} // namespace modernapp
