// The icon-font renderer: Font Awesome 4.7.0, carried by the program as the RCDATA resource
// FONTAWESOME, kept in a GDI+ private font collection and drawn one glyph at a time, anti-aliased,
// in any colour, alpha and pixel size. One shared renderer serves the whole process; it lives from
// the kit's start-up to its shut-down (see kit/kit.cpp).
#pragma once
#include <memory>
#include "kit/gputils/gputils.h"
#include "vcl/graphics/graphics.h"

namespace zk {

class TzkGPFontAwesome : public TObject {
    VCL_CLASS(TzkGPFontAwesome, TObject)
  public:
    // Glyph N is the character U+F000 + N.
    static constexpr wchar_t FirstGlyphChar = 0xF000;
    static constexpr const wchar_t* FamilyName = L"FontAwesome";

    // Loads the font from the program's own module.
    TzkGPFontAwesome();
    // Loads the font from Module's FONTAWESOME resource (tests pass a module of their choosing).
    explicit TzkGPFontAwesome(HMODULE Module);
    ~TzkGPFontAwesome() override;

    // True when the font was found and GDI+ took it: without it no glyph is drawn.
    bool FontLoaded() const { return FFamily != nullptr; }

    // Draws glyph AIndex into ARect on the canvas: AFontHeight pixels high, or 90 % of the shorter
    // side when 0; centred horizontally, and vertically by its height.
    void Draw(TCanvas* ACanvas, TColor AColor, std::uint8_t AColorAlpha, const TRect& ARect, int AFontHeight,
              int AIndex);
    // The same on a graphics object the caller owns, with an ARGB colour.
    void Draw(Gdiplus::Graphics* AGraphics, TGPColor AColor, const TGPRectF& ARect, int AFontHeight,
              int AIndex);

    // The character glyph AIndex stands for, or 0 when it falls outside the private-use area (such
    // an index would draw an ordinary letter or nothing at all, so it draws nothing).
    static wchar_t GlyphChar(int AIndex);

  private:
    // Called by the constructors only: the font is loaded once per renderer, never per paint.
    void LoadFont(HMODULE Module);

    std::unique_ptr<Gdiplus::PrivateFontCollection> FPrivateFontCollection;
    std::unique_ptr<Gdiplus::FontFamily> FFamily;
};

// The process's renderer; null before the kit starts and after it stops.
TzkGPFontAwesome* GPFontAwesome();

void InitGPFontControls();
void DoneGPFontControls();

} // namespace zk
