#include "kit/gpcontrols/gpfontawesome.h"
#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// Unicode's private-use area of the basic plane, where the icon font keeps its glyphs.
constexpr int PrivateUseFirst = 0xE000;
constexpr int PrivateUseLast = 0xF8FF;

TzkGPFontAwesome* SharedRenderer = nullptr;

} // namespace

TzkGPFontAwesome::TzkGPFontAwesome() : TzkGPFontAwesome(GetModuleHandleW(nullptr)) {}

TzkGPFontAwesome::TzkGPFontAwesome(HMODULE Module) {
    LoadFont(Module);
}

TzkGPFontAwesome::~TzkGPFontAwesome() = default;

void TzkGPFontAwesome::LoadFont(HMODULE Module) {
    // Resource names match without regard to case. A program that does not carry the font still
    // runs: it simply draws no icon glyphs.
    HRSRC info = FindResourceW(Module, L"FONTAWESOME", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!info)
        return;
    HGLOBAL handle = LoadResource(Module, info);
    const void* data = handle ? LockResource(handle) : nullptr;
    DWORD size = SizeofResource(Module, info);
    if (!data || size == 0)
        return;
    // Resource memory stays mapped for the module's lifetime, so GDI+ may keep pointing into it.
    FPrivateFontCollection = std::make_unique<Gdiplus::PrivateFontCollection>();
    FPrivateFontCollection->AddMemoryFont(data, static_cast<INT>(size));
    auto family = std::make_unique<Gdiplus::FontFamily>(FamilyName, FPrivateFontCollection.get());
    if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable())
        FFamily = std::move(family);
}

wchar_t TzkGPFontAwesome::GlyphChar(int AIndex) {
    const long long code = static_cast<long long>(FirstGlyphChar) + AIndex;
    if (code < PrivateUseFirst || code > PrivateUseLast)
        return 0;
    return static_cast<wchar_t>(code);
}

void TzkGPFontAwesome::Draw(TCanvas* ACanvas, TColor AColor, std::uint8_t AColorAlpha, const TRect& ARect,
                            int AFontHeight, int AIndex) {
    Gdiplus::Graphics graphics(ACanvas->Handle());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    Draw(&graphics, ColorToGPColor(AColor, AColorAlpha), RectToGPRectF(ARect), AFontHeight, AIndex);
}

void TzkGPFontAwesome::Draw(Gdiplus::Graphics* AGraphics, TGPColor AColor, const TGPRectF& ARect,
                            int AFontHeight, int AIndex) {
    const wchar_t glyph = GlyphChar(AIndex);
    if (!FFamily || !glyph)
        return;
    TGPRectF r = ARect;
    const int h = AFontHeight == 0
                      ? static_cast<int>(std::min(std::trunc(r.Width), std::trunc(r.Height)) * 0.9)
                      : AFontHeight;
    if (h <= 0)
        return;
    AGraphics->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    Gdiplus::Font font(FFamily.get(), static_cast<Gdiplus::REAL>(h), Gdiplus::FontStyleRegular,
                       Gdiplus::UnitPixel);
    Gdiplus::SolidBrush brush{Gdiplus::Color(AColor)};
    Gdiplus::StringFormat format;
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoClip);
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    // The line alignment stays near: the glyph is centred by its pixel height instead.
    r.Y += (r.Height - static_cast<Gdiplus::REAL>(h)) / 2;
    r.Height = static_cast<Gdiplus::REAL>(h);
    // A layout box narrower than the glyph plus the font's side padding makes some GDI+ builds drop
    // the character instead of overhanging; widening it around the same centre draws the glyph in
    // the same place everywhere.
    const Gdiplus::REAL minWidth = 2.0f * static_cast<Gdiplus::REAL>(h);
    if (r.Width < minWidth) {
        r.X -= (minWidth - r.Width) / 2;
        r.Width = minWidth;
    }
    AGraphics->DrawString(&glyph, 1, &font, r, &format, &brush);
}

TzkGPFontAwesome* GPFontAwesome() {
    return SharedRenderer;
}

void InitGPFontControls() {
    if (!SharedRenderer)
        SharedRenderer = new TzkGPFontAwesome();
}

void DoneGPFontControls() {
    delete SharedRenderer;
    SharedRenderer = nullptr;
}

} // namespace zk
