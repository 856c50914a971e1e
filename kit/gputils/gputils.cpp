/*
 * Converts colours and rectangles to their GDI+ forms, draws rounded shapes, light spots, shadows
 * and focus frames with them, and holds the margin and stretch options of a bitmap. The rounded
 * shapes end in AddCornerArcs, and a capsule is a rounded rectangle requested with radius 0. Both
 * light effects compute a box and leave the painting to FillLightSpot. The drawing functions keep
 * no state between calls; their paths, brushes and pens are locals.
 */
#include "kit/gputils/gputils.h"
#include <algorithm>
#include <cmath>

namespace zk {

using namespace Gdiplus;

TGPColor ColorToGPColor(TColor Color, std::uint8_t Alpha) {
    // clNone gives 0, fully transparent, whatever Alpha says.
    if (Color == clNone)
        return 0;
    TColor rgb = ColorToRGB(Color);
    return Gdiplus::Color::MakeARGB(Alpha, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TGPRectF RectToGPRectF(const TRect& R) {
    return TGPRectF(static_cast<REAL>(R.Left), static_cast<REAL>(R.Top), static_cast<REAL>(R.Right - R.Left),
                    static_cast<REAL>(R.Bottom - R.Top));
}

void InflateGPRectF(TGPRectF& R, float DX, float DY) {
    // Growing the size by twice the shift keeps the centre in place; negative values shrink.
    // Nothing stops the size from going below 0.
    R.X -= DX;
    R.Y -= DY;
    R.Width += 2 * DX;
    R.Height += 2 * DY;
}

namespace {

// The four corner arcs of a rounded rectangle; the lower two use LowerD.
void AddCornerArcs(GraphicsPath* Path, const TGPRectF& R, REAL UpperD, REAL LowerD) {
    const REAL x = R.X, y = R.Y, w = R.Width, h = R.Height;
    // A new figure keeps the arcs from being joined to whatever the caller left open in the path.
    // The arcs run clockwise, and the path adds the straight sides between them.
    Path->StartFigure();
    Path->AddArc(x, y, UpperD, UpperD, 180, 90);
    Path->AddArc(x + w - UpperD, y, UpperD, UpperD, 270, 90);
    Path->AddArc(x + w - LowerD, y + h - LowerD, LowerD, LowerD, 0, 90);
    Path->AddArc(x, y + h - LowerD, LowerD, LowerD, 90, 90);
    Path->CloseFigure();
}

} // namespace

void AddRoundRectPath(GraphicsPath* Path, const TGPRectF& R, int Radius) {
    // An empty rectangle would leave arcs of no or negative size, which GDI+ rejects one by
    // one, and the survivors would draw a stray figure.
    if (R.Width <= 0 || R.Height <= 0)
        return;
    // Radius 0 or less means a capsule: for 100 by 20, d is 19.5 and the lower arcs get 20.5.
    // Radius 4 gives 8 and 9.
    REAL d = Radius > 0 ? 2.0f * Radius : std::min(R.Width, R.Height);
    if (Radius <= 0)
        d -= 0.5f;
    REAL lower = (R.Height > d || Radius <= 0) ? d + 1 : d;
    if (d <= 0) {
        // A sliver at most half a pixel thin: its outline is the rectangle itself.
        Path->AddRectangle(R);
        return;
    }
    AddCornerArcs(Path, R, d, lower);
}

void AddRoundRectPathF(GraphicsPath* Path, const TGPRectF& R, float Radius) {
    if (R.Width <= 0 || R.Height <= 0)
        return;
    // Without a radius there are no corner arcs to draw (GDI+ refuses arcs of size 0).
    if (Radius <= 0) {
        Path->AddRectangle(R);
        return;
    }
    // Radius 0 means square corners here but a capsule in AddRoundRectPath, so the two cannot be
    // swapped.
    REAL d = 2 * Radius;
    AddCornerArcs(Path, R, d, d < R.Height ? d + 1 : d);
}

void DrawRoundRect(Graphics* G, const TGPRectF& R, const Pen* Pen, int Radius) {
    GraphicsPath path(FillModeAlternate);
    AddRoundRectPath(&path, R, Radius);
    G->DrawPath(Pen, &path);
}

void DrawRoundRectF(Graphics* G, const TGPRectF& R, const Pen* Pen, float Radius) {
    GraphicsPath path(FillModeAlternate);
    AddRoundRectPathF(&path, R, Radius);
    G->DrawPath(Pen, &path);
}

void FillRoundRect(Graphics* G, const TGPRectF& R, const Brush* Brush, int Radius) {
    GraphicsPath path(FillModeAlternate);
    AddRoundRectPath(&path, R, Radius);
    G->FillPath(Brush, &path);
}

namespace {

// MinSize replaces only an empty or reversed extent and is no lower limit: a width of 2 stays 2
// with MinSize 6.
TGPRectF CapsuleRect(float MinSize, float Left, float Top, float Right, float Bottom) {
    return TGPRectF(Left, Top, Right > Left ? Right - Left : MinSize, Bottom > Top ? Bottom - Top : MinSize);
}

} // namespace

void AddCapsulePathLTRB(GraphicsPath* Path, float MinSize, float Left, float Top, float Right, float Bottom) {
    AddRoundRectPath(Path, CapsuleRect(MinSize, Left, Top, Right, Bottom), 0);
}

void FillCapsuleLTRB(Graphics* G, TGPColor Color, float MinSize, float Left, float Top, float Right,
                     float Bottom) {
    // The braces matter: with parentheses this line would declare a function.
    SolidBrush brush{Gdiplus::Color(Color)};
    FillRoundRect(G, CapsuleRect(MinSize, Left, Top, Right, Bottom), &brush, 0);
}

void DrawGPFocusRect(Graphics* G, const TGPRectF& R, TGPColor Color, double Scale) {
    TGPRectF r = R;
    // The pen is centred on the outline, so a stroke up to 2 wide stays inside R.
    InflateGPRectF(r, -1, -1);
    Pen pen(Gdiplus::Color(Color), Scale < 2 ? 1.0f : 2.0f);
    pen.SetDashStyle(DashStyleDot);
    G->DrawRectangle(&pen, r);
}

void FillLightSpot(Graphics* G, const TGPRectF& R, std::uint8_t Alpha) {
    // A circle of no size has no gradient to build.
    if (R.Width <= 0)
        return;
    // Only the width sets the circle's size; the height just places its centre.
    const REAL cx = R.X + R.Width / 2, cy = R.Y + R.Height / 2, d = R.Width;
    GraphicsPath path(FillModeAlternate);
    path.AddEllipse(cx - d / 2, cy - d / 2, d, d);
    PathGradientBrush brush(&path);
    brush.SetCenterColor(Gdiplus::Color((static_cast<ARGB>(Alpha) << 24) | 0xFFFFFF));
    brush.SetCenterPoint(PointF(cx, cy));
    // White with alpha 0, so that only the opacity fades towards the rim.
    Gdiplus::Color surround(0x00FFFFFF);
    INT count = 1;
    brush.SetSurroundColors(&surround, &count);
    G->FillPath(&brush, &path);
}

void DrawHotLight(Graphics* G, TGPRectF R, int X) {
    R.X = X - R.Width / 2;
    FillLightSpot(G, R, 50);
}

void DrawPressLight(Graphics* G, const TGPRectF& R, int X, std::uint8_t Step, int Y) {
    if (Step > 10)
        return;
    // The spot grows as it fades: for width 100, step 0 gives 50 at alpha 70, step 5 gives 75 at
    // 35, and step 10 gives 100 at 0.
    const double e = (10 - Step) / 10.0;
    const REAL f = static_cast<REAL>(R.Width / 2 * (1 - e) + R.Width / 2);
    TGPRectF spot(X - f / 2, Y - R.Height / 2, f, R.Height);
    FillLightSpot(G, spot, static_cast<std::uint8_t>(std::nearbyint(e * 70)));
}

void DrawEllipseShadow(Graphics* G, int Size, std::uint8_t Alpha, float X, float Y, float W, float H) {
    // A pen of width 0 is a hairline in GDI+, not no shadow.
    if (Size <= 0)
        return;
    const REAL s = static_cast<REAL>(Size);
    GraphicsPath region(FillModeAlternate);
    region.AddEllipse(X - s / 2, Y - s / 2, W + s, H + 2 * s);
    PathGradientBrush brush(&region);
    brush.SetCenterColor(Gdiplus::Color(static_cast<ARGB>(Alpha) << 24));
    Gdiplus::Color surround(0);
    INT count = 1;
    brush.SetSurroundColors(&surround, &count);
    // The stroke starts at the ellipse's edge and reaches 4 s outwards, but the gradient covers
    // only s / 2 of that at the top and sides and 1.5 s below: 2 and 6 for Size 4.
    Pen pen(&brush, 4 * s);
    G->DrawEllipse(&pen, X - 2 * s, Y - 2 * s, W + 4 * s, H + 4 * s);
}

bool TzkGPBitmapOptions::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkGPBitmapOptions*>(Source);
    if (!src)
        return inherited::Assign(Source);
    // A new option has to be added to this list, or Assign loses it.
    FLeftMargin = src->FLeftMargin;
    FTopMargin = src->FTopMargin;
    FRightMargin = src->FRightMargin;
    FBottomMargin = src->FBottomMargin;
    FStretch = src->FStretch;
    FStretchBorder = src->FStretchBorder;
    FDrawOnlyBorder = src->FDrawOnlyBorder;
    FDrawOnlyClient = src->FDrawOnlyClient;
    return true;
}

void TzkGPBitmapOptions::SetLeftMargin(int Value) {
    // Each setter stores first, so Changed already finds the new value; it is also called when the
    // value stays the same.
    FLeftMargin = Value;
    Changed();
}

void TzkGPBitmapOptions::SetTopMargin(int Value) {
    FTopMargin = Value;
    Changed();
}

void TzkGPBitmapOptions::SetRightMargin(int Value) {
    FRightMargin = Value;
    Changed();
}

void TzkGPBitmapOptions::SetBottomMargin(int Value) {
    FBottomMargin = Value;
    Changed();
}

} // namespace zk
