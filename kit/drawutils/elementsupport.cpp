/*
 * Decides which look a control is drawn in and gives the painters clipped element drawing and
 * translucent layers. A TClipScope saves the DC, narrows its clip and restores the DC when the
 * scope ends. A TAlphaLayer is first filled, with colours or through Paint, and then put on the
 * target with Blend; BlendStyleElement and BlendColor do both steps in one call.
 */
#include "kit/drawutils/elementsupport.h"
#include <algorithm>
#include <cstring>
#include "kit/drawutils/stylecolors.h"

namespace zk::elementpaint {

TLook LookOf(const TControl* Control) {
    if (IsCustomStyle(Control))
        return TLook::Styled;
    return StyleServices(Control)->Enabled() ? TLook::Themed : TLook::Classic;
}

bool DrawStyleElement(TCanvas* Canvas, const TControl* Control, const TThemedElementDetails& Details,
                      const TRect& R, int DPI, const TRect* Clip) {
    HDC dc = Canvas->Handle();
    // Themes stretch their images by sizing margins and may paint outside a rectangle smaller
    // than those margins (or an empty one); nothing of an element may show outside R.
    TClipScope inside(dc, R);
    return StyleServices(Control)->DrawElement(dc, Details, R, Clip, DPI);
}

TClipScope::TClipScope(HDC DC, const TRect& R) : FDC(DC), FSaved(SaveDC(DC)) {
    // This can shrink the clip but not widen it, so nested scopes keep to the overlap of their
    // rectangles. The later restore also undoes other DC state set within the scope, such as a
    // selected pen.
    IntersectClipRect(DC, R.Left, R.Top, R.Right, R.Bottom);
}

TClipScope::~TClipScope() {
    if (FSaved)
        RestoreDC(FDC, FSaved);
}

namespace {

std::uint32_t* Row(TBitmap& Bitmap, int Y) {
    return static_cast<std::uint32_t*>(Bitmap.ScanLine(Y));
}

void FillPixels(TBitmap& Bitmap, std::uint32_t Value) {
    for (int y = 0; y < Bitmap.Height(); ++y)
        std::fill_n(Row(Bitmap, y), Bitmap.Width(), Value);
}

} // namespace

TAlphaLayer::TAlphaLayer(int Width, int Height) {
    FBitmap.SetPixelFormat(pf32bit);
    // A negative size counts as 0, so an inverted rectangle gives an empty layer.
    FBitmap.SetSize(std::max(Width, 0), std::max(Height, 0));
    FBitmap.SetAlphaFormat(afPremultiplied);
}

void TAlphaLayer::Fill(TColor Color) {
    FillPixels(FBitmap, ColorToPixel(Color, 255));
}

void TAlphaLayer::FillColumn(int X, TColor Color) {
    if (X < 0 || X >= Width())
        return;
    std::uint32_t value = ColorToPixel(Color, 255);
    for (int y = 0; y < Height(); ++y)
        Row(FBitmap, y)[X] = value;
}

void TAlphaLayer::FillRow(int Y, TColor Color) {
    if (Y < 0 || Y >= Height())
        return;
    std::fill_n(Row(FBitmap, Y), Width(), ColorToPixel(Color, 255));
}

void TAlphaLayer::Paint(const std::function<void(HDC, const TRect&)>& Draw) {
    if (FBitmap.Empty())
        return;
    int w = Width(), h = Height();
    TBitmap black, white;
    for (TBitmap* b : {&black, &white}) {
        b->SetPixelFormat(pf32bit);
        b->SetSize(w, h);
    }
    FillPixels(black, 0);
    FillPixels(white, 0x00FFFFFF);
    // Draw runs twice and must paint the same both times, since any difference between the results
    // is read as transparency.
    Draw(black.Canvas()->Handle(), {0, 0, w, h});
    Draw(white.Canvas()->Handle(), {0, 0, w, h});
    for (int y = 0; y < h; ++y) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(Row(black, y));
        const auto* wt = reinterpret_cast<const std::uint8_t*>(Row(white, y));
        auto* out = reinterpret_cast<std::uint8_t*>(Row(FBitmap, y));
        for (int x = 0; x < w; ++x, b += 4, wt += 4, out += 4) {
            // Over black a pixel shows colour x coverage; over white that plus the uncovered part.
            int uncovered =
                (std::max(wt[0] - b[0], 0) + std::max(wt[1] - b[1], 0) + std::max(wt[2] - b[2], 0) + 1) / 3;
            // Red at half coverage gives (128, 0, 0) over black and (255, 127, 127) over white;
            // the differences of 127 make alpha 128. An untouched pixel differs by 255 and gets
            // alpha 0.
            int alpha = 255 - std::min(uncovered, 255);
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(std::min<int>(b[c], alpha));
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
}

void TAlphaLayer::Blend(HDC DC, int X, int Y, std::uint8_t Alpha) {
    if (FBitmap.Empty())
        return;
    BLENDFUNCTION bf{AC_SRC_OVER, 0, Alpha, AC_SRC_ALPHA};
    GdiAlphaBlend(DC, X, Y, Width(), Height(), FBitmap.Canvas()->Handle(), 0, 0, Width(), Height(), bf);
}

void BlendStyleElement(TCanvas* Canvas, const TRect& R, const TThemedElementDetails& Details,
                       std::uint8_t Alpha, const TControl* Control) {
    TCustomStyleServices* style = StyleServices(Control);
    int dpi = ControlDpi(Control);
    TAlphaLayer layer(R.Width(), R.Height());
    // The element is drawn at the layer's origin; R's position comes in with the blend.
    layer.Paint([&](HDC dc, const TRect& r) { style->DrawElement(dc, Details, r, nullptr, dpi); });
    layer.Blend(Canvas->Handle(), R.Left, R.Top, Alpha);
}

void BlendColor(TCanvas* Canvas, const TRect& R, TColor Color, std::uint8_t Alpha) {
    TAlphaLayer layer(R.Width(), R.Height());
    // The layer is opaque, so Alpha alone sets how much of the canvas shows through.
    layer.Fill(Color);
    layer.Blend(Canvas->Handle(), R.Left, R.Top, Alpha);
}

} // namespace zk::elementpaint
