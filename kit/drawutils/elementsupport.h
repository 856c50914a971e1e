// Pieces shared by the element painters (arrows, faces, selections): the scale rules, the three
// looks, the DC pen and translucent layers. Not meant for the kit's controls.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include "kit/drawutils/kitbase.h"

namespace zk::elementpaint {

// A scale below 1 (or not a number) counts as 1.
inline double ClampScale(double Scale) {
    return std::isnan(Scale) || Scale < 1.0 ? 1.0 : Scale;
}
// Nearest integer, halves to even (the default rounding mode).
inline int RoundEven(double Value) {
    return static_cast<int>(std::nearbyint(Value));
}
// What the style engine gets for a scale.
inline int DpiOf(double Scale) {
    return RoundEven(ClampScale(Scale) * 96);
}
// For routines without a scale: the control's own DPI (0 lets the style assume 96).
inline int ControlDpi(const TControl* Control) {
    return Control ? Control->CurrentPPI() : 0;
}

inline int CenterX(const TRect& R) {
    return R.Left + R.Width() / 2;
}
inline int CenterY(const TRect& R) {
    return R.Top + R.Height() / 2;
}

// Styled: a custom style is active for the control; themed: the system style with themes on;
// classic: neither.
enum class TLook { Styled, Themed, Classic };
TLook LookOf(const TControl* Control);

// Draws an element of the control's style on the canvas, never outside R (nor outside Clip).
bool DrawStyleElement(TCanvas* Canvas, const TControl* Control, const TThemedElementDetails& Details,
                      const TRect& R, int DPI, const TRect* Clip = nullptr);

// MoveTo(x1, y1), LineTo(x2, y2): the end point is not painted.
inline void Line(HDC DC, int X1, int Y1, int X2, int Y2) {
    MoveToEx(DC, X1, Y1, nullptr);
    LineTo(DC, X2, Y2);
}
// Runs with both ends painted.
inline void HorzRun(HDC DC, int X1, int X2, int Y) {
    Line(DC, X1, Y, X2 + 1, Y);
}
inline void VertRun(HDC DC, int X, int Y1, int Y2) {
    Line(DC, X, Y1, X, Y2 + 1);
}

// Limits drawing to R (within the clip already set) until the scope ends.
class TClipScope {
  public:
    TClipScope(HDC DC, const TRect& R);
    ~TClipScope();
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

  private:
    HDC FDC;
    int FSaved;
};

// A premultiplied 32-bit image, blended onto a DC with a constant alpha while each pixel keeps its
// own alpha.
class TAlphaLayer {
  public:
    TAlphaLayer(int Width, int Height);
    int Width() const { return FBitmap.Width(); }
    int Height() const { return FBitmap.Height(); }
    // Opaque pixels of one colour.
    void Fill(TColor Color);
    void FillColumn(int X, TColor Color);
    void FillRow(int Y, TColor Color);
    // Whatever Draw paints into (0, 0, Width, Height), style elements included. GDI does not keep
    // alpha, so the drawing is made over black and over white: what changes between the two is
    // uncovered, and the two results give each pixel its coverage and premultiplied colour.
    void Paint(const std::function<void(HDC, const TRect&)>& Draw);
    void Blend(HDC DC, int X, int Y, std::uint8_t Alpha);

  private:
    TBitmap FBitmap;
};

// An element of the control's style drawn into a layer of R's size and blended at R's top-left.
void BlendStyleElement(TCanvas* Canvas, const TRect& R, const TThemedElementDetails& Details,
                       std::uint8_t Alpha, const TControl* Control);
// R in one colour, blended.
void BlendColor(TCanvas* Canvas, const TRect& R, TColor Color, std::uint8_t Alpha);

} // namespace zk::elementpaint
