/*
 * Draws the button glyphs with GDI+ so that they scale to any rectangle. DrawGPButtonGlyph turns a
 * kind into one routine and calls it; ZK_GLYPH(Name) opens the definition of the routine that the
 * switch calls DrawGPGlyphName. The routines here start by building a TGlyph, which unpacks R into
 * edges, size and centre and makes the pen and brush, and then place their points as fractions of
 * R or multiples of the pen width. Figures that several glyphs need come from small helpers, and
 * some glyphs call another glyph's routine on a smaller rectangle. The window buttons also change
 * the modes or clip of the caller's Graphics, so they take a state guard first.
 */
#include "kit/gputils/glyphs.h"
#include <cmath>
#include "kit/drawutils/systemchecks.h"
#include "kit/gputils/glyphroutines.h"

namespace zk {

using namespace Gdiplus;

// Truncation keeps the width a whole number, which the pixel alignment of several glyphs builds
// on: Scale 1.25 with Thickness 3 is 3.75 and gives 3. A Scale below 1 with Thickness 0 or 1 gives
// 0.
int GlyphPenWidth(double Scale, std::uint8_t Thickness) {
    return static_cast<int>(std::trunc(Scale * (Thickness == 0 ? 1 : Thickness)));
}

void RotateGPPoint(const TGPPointF& Src, const TGPPointF& Centre, bool AroundCentre, TGPPointF& Dst,
                   double AngleDegrees) {
    // The offset is turned in doubles and narrowed to REAL only at the end. With y growing
    // downwards, turning (10, 0) by 90 degrees around (0, 0) gives (0, 10), a point below the
    // centre, hence clockwise on screen.
    const double a = AngleDegrees * 3.14159265358979323846 / 180;
    const double dx = Src.X - Centre.X, dy = Src.Y - Centre.Y;
    const double x = std::cos(a) * dx - std::sin(a) * dy, y = std::cos(a) * dy + std::sin(a) * dx;
    // Dst is written last, after Src and Centre have been read, so a caller may pass the same
    // point as source and result.
    Dst = AroundCentre ? TGPPointF(static_cast<REAL>(Centre.X + x), static_cast<REAL>(Centre.Y + y))
                       : TGPPointF(static_cast<REAL>(x), static_cast<REAL>(y));
}

namespace glyphs {

// The pen's initialiser reads the member w, and members are initialised in the order of their
// declaration, so w must stay declared before Pen in the class. The centre is taken from R itself
// and is not rounded, so it can fall between two pixels.
TGlyph::TGlyph(Graphics* G, const TGPRectF& R, TGPColor Color, double Scale, std::uint8_t Thickness)
    : G(G), X(R.X), Y(R.Y), W(R.Width), H(R.Height), cx(R.X + R.Width / 2), cy(R.Y + R.Height / 2),
      w(static_cast<REAL>(GlyphPenWidth(Scale, Thickness))), Pen(Gdiplus::Color(Color), w),
      Brush(Gdiplus::Color(Color)) {}

// Strokes an open polyline in one call. The corners get proper line joins and a translucent colour
// is laid once there, which separate lines sharing an end point would not give.
void TGlyph::Lines(std::initializer_list<PointF> Points) {
    G->DrawLines(&Pen, Points.begin(), static_cast<INT>(Points.size()));
}

// Like Lines, but GDI+ adds the side from the last point back to the first, so callers need not
// repeat the starting point.
void TGlyph::Polygon(std::initializer_list<PointF> Points) {
    G->DrawPolygon(&Pen, Points.begin(), static_cast<INT>(Points.size()));
}

TGPRectF Shifted(const TGPRectF& R, REAL DX, REAL DY) {
    return TGPRectF(R.X + DX, R.Y + DY, R.Width, R.Height);
}

// SX and SY are taken off on both sides, so the centre stays put: a width of 24 shrunk by 4 starts
// 4 further right and is 16 wide. An inset above half the size makes the width or height negative;
// nothing here clamps it.
TGPRectF Shrunk(const TGPRectF& R, REAL SX, REAL SY) {
    return TGPRectF(R.X + SX, R.Y + SY, R.Width - 2 * SX, R.Height - 2 * SY);
}

// Angle 0 is the rightmost point and 90 the lowest. The angle is the ellipse's parameter, which
// matches the direction seen from the centre only in a square box: in a box of 20 by 10, 45 gives
// a point 7.07 right of the centre but only 3.54 below it.
PointF EllipsePoint(const TGPRectF& Box, REAL Angle) {
    const double a = Angle * 3.14159265358979323846 / 180;
    return PointF(static_cast<REAL>(Box.X + Box.Width / 2 * (1 + std::cos(a))),
                  static_cast<REAL>(Box.Y + Box.Height / 2 * (1 + std::sin(a))));
}

// Wraps RotateGPPoint with AroundCentre set, so the result is an absolute position that can go
// straight into a point list.
PointF Turned(REAL PX, REAL PY, const PointF& Centre, REAL Angle) {
    TGPPointF result;
    RotateGPPoint(TGPPointF(PX, PY), Centre, true, result, Angle);
    return result;
}

// The vertical side stands at X and the tip points right at half height, so the outline fills the
// box BW by BH exactly, apart from the pen's own width.
void RightTriangle(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH) {
    g.Polygon({{X, Y}, {X, Y + BH}, {X + BW, Y + BH / 2}});
}

void LeftTriangle(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH) {
    g.Polygon({{X, Y + BH / 2}, {X + BW, Y}, {X + BW, Y + BH}});
}

// The check sits about a tenth of BH higher than its box and starts BW/8 left of it. With Y 0 and
// BH 20, t is -2 and b is 18: the short arm starts near 11.3, the elbow is at 18 and the long arm
// ends at 3. Callers must leave room for the overhang on the left.
void CheckFigure(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH) {
    const REAL t = static_cast<REAL>(std::nearbyint(Y - BH / 10)), b = t + BH;
    g.Lines({{X - BW / 8, b - BH / 3}, {X + BW / 3, b}, {X + BW, t + BH / 4}});
}

// The head's arms go BH/2 sideways and BH/2 down, which keeps them at 45 degrees whatever BW is.
// BW only sets the middle, so in a box narrower than it is high the head reaches past the sides.
void UpArrowFigure(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH) {
    const REAL mx = X + BW / 2;
    g.Lines({{mx - BH / 2, Y + BH / 2}, {mx, Y}, {mx + BH / 2, Y + BH / 2}});
    g.Line(mx, Y, mx, Y + BH);
}

// Keeps straight edges on whole pixels for shapes with whole coordinates. In the default mode such
// a coordinate is a pixel's centre, so a pen of 3 covers 1.5 to each side, three full pixels. The
// high quality mode shifts by half a pixel, putting the coordinate on a pixel's edge, where a pen
// of 2 covers one full pixel to each side.
PixelOffsetMode PenPixelOffsetMode(REAL PenWidth) {
    return static_cast<int>(PenWidth) % 2 == 1 ? PixelOffsetModeDefault : PixelOffsetModeHighQuality;
}

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
REAL Round(double V) {
    return static_cast<REAL>(std::nearbyint(V));
}

// The window rectangle of the maximize glyphs: R shrunk by Round(H/6), one pixel higher, on whole pixels.
TGPRectF MaximizeBox(const TGlyph& g) {
    // The margin comes from the height on both axes. For R at (0, 0) sized 24 by 24, k is 4 and
    // the box is (4, 3) sized 16 by 16.
    const REAL k = Round(g.H / 6);
    return TGPRectF(Round(g.X + k), Round(g.Y + k - 1), Round(g.W - 2 * k), Round(g.H - 2 * k));
}

// The front and back windows of the restore glyphs, on whole pixels.
void RestoreBoxes(const TGlyph& g, TGPRectF& Front, TGPRectF& Back) {
    // The front window moves down and left by o, the back one up and right by o. Both use the same
    // bw and bh, so rounding cannot make their sizes differ. For R at (0, 0) sized 25 by 25, s is
    // 4.8 and o is 2: both are 14 by 14, the front at (3, 7), the back at (7, 3).
    const REAL w1 = g.W - 1, h1 = g.H - 1, s = h1 / 5, o = h1 / 12;
    const REAL x = g.X + s, y = g.Y + s, bw = Round(w1 - 2 * s), bh = Round(h1 - 2 * s);
    Front = TGPRectF(Round(x - o), Round(y + o), bw, bh);
    Back = TGPRectF(Round(x + o), Round(y - o), bw, bh);
}

// The lens and handle of the search and zoom glyphs; returns the lens box.
TGPRectF MagnifierFigure(TGlyph& g) {
    const TGPRectF lens(g.X, g.Y, 0.65f * g.W + g.w / 2, 0.65f * g.H + g.w / 2);
    GraphicsPath path;
    // The handle runs from R's bottom right corner towards the lens. The arc starts at -315, the
    // same direction as 45 degrees, and AddArc links the path's current point to that start, so
    // the handle always reaches the rim. Stroking everything as one path keeps a translucent
    // colour even where they meet.
    path.AddLine(g.X + g.W, g.Y + g.H, g.X + 0.65f * g.W, g.Y + 0.65f * g.H);
    path.AddArc(lens, -315, 359.99f);
    g.Stroke(path);
    return lens;
}

// Five text lines; lines 1 and 3 span ShortLeft to ShortRight, the others all of R.
void TextLines(TGlyph& g, REAL ShortLeft, REAL ShortRight) {
    // R is cut into five equal bands with a line through the middle of each: a height of 20 puts
    // them at 2, 6, 10, 14 and 18. Counting starts at 0, so the odd lines are the second and the
    // fourth.
    const REAL e = g.H / 5;
    for (int k = 0; k < 5; ++k) {
        const REAL y = g.Y + e / 2 + k * e;
        if (k % 2 == 1) {
            g.Line(ShortLeft, y, ShortRight, y);
        } else {
            g.Line(g.X, y, g.X + g.W, y);
        }
    }
}

// The corner arrows: arms from the corner (CX, CY) along both sides, the diagonal to the opposite
// corner. SX and SY point from the corner into R.
void NaviCorner(TGlyph& g, REAL CX, REAL CY, REAL SX, REAL SY) {
    // Both arms are H/2 long, even the horizontal one, so the head stays symmetrical when R is not
    // square. The diagonal uses W and H separately and then no longer halves the angle between the
    // arms.
    g.Lines({{CX, CY + SY * g.H / 2}, {CX, CY}, {CX + SX * g.H / 2, CY}});
    g.Line(CX, CY, CX + SX * g.W, CY + SY * g.H);
}

} // namespace

// Arrows and navigation.

ZK_GLYPH(LeftArrow) {
    // The chevron takes the middle half of the width, from W/4 to 3W/4, and the full height. The
    // up and down arrows do the same with the axes swapped.
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Lines({{g.X + 3 * g.W / 4, g.Y}, {g.X + g.W / 4, g.cy}, {g.X + 3 * g.W / 4, g.Y + g.H}});
}

ZK_GLYPH(RightArrow) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Lines({{g.X + g.W / 4, g.Y}, {g.X + 3 * g.W / 4, g.cy}, {g.X + g.W / 4, g.Y + g.H}});
}

ZK_GLYPH(UpArrow) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Lines({{g.X, g.Y + 3 * g.H / 4}, {g.cx, g.Y + g.H / 4}, {g.X + g.W, g.Y + 3 * g.H / 4}});
}

ZK_GLYPH(DownArrow) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Lines({{g.X, g.Y + g.H / 4}, {g.cx, g.Y + 3 * g.H / 4}, {g.X + g.W, g.Y + g.H / 4}});
}

ZK_GLYPH(PriorArrow) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The head's size comes from the height alone on both axes, so its arms stay at 45 degrees in
    // a wide R and only the shaft grows longer.
    const REAL h = g.H / 3;
    g.Lines({{g.X + h, g.cy - h}, {g.X, g.cy}, {g.X + h, g.cy + h}});
    // The shaft stops short of the tip, which stays pointed.
    g.Line(g.X + g.W, g.cy, g.X + 0.75f * g.w, g.cy);
}

ZK_GLYPH(NextArrow) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The tip lies exactly on R's right edge. The Exit glyph relies on this when it places the
    // arrow.
    const REAL h = g.H / 3, right = g.X + g.W;
    g.Lines({{right - h, g.cy - h}, {right, g.cy}, {right - h, g.cy + h}});
    g.Line(g.X, g.cy, right, g.cy);
}

ZK_GLYPH(NaviTop) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL h = g.H / 3;
    g.Lines({{g.cx - h, g.Y + h}, {g.cx, g.Y}, {g.cx + h, g.Y + h}});
    g.Line(g.cx, g.Y + g.H, g.cx, g.Y);
}

ZK_GLYPH(NaviBottom) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL h = g.H / 3, bottom = g.Y + g.H;
    g.Lines({{g.cx - h, bottom - h}, {g.cx, bottom}, {g.cx + h, bottom - h}});
    g.Line(g.cx, g.Y, g.cx, bottom);
}

ZK_GLYPH(NaviTopLeft) {
    TGlyph g(G, R, Color, Scale, Thickness);
    NaviCorner(g, g.X, g.Y, 1, 1);
}

ZK_GLYPH(NaviTopRight) {
    TGlyph g(G, R, Color, Scale, Thickness);
    NaviCorner(g, g.X + g.W, g.Y, -1, 1);
}

ZK_GLYPH(NaviBottomLeft) {
    TGlyph g(G, R, Color, Scale, Thickness);
    NaviCorner(g, g.X, g.Y + g.H, 1, -1);
}

ZK_GLYPH(NaviBottomRight) {
    TGlyph g(G, R, Color, Scale, Thickness);
    NaviCorner(g, g.X + g.W, g.Y + g.H, -1, -1);
}

ZK_GLYPH(SizeFull) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // Each side keeps a gap of 2q around its middle. For 16 by 16, q is 2, so the brackets are 6
    // long with gaps of 4. The vertical gaps also use q from the width.
    const REAL q = g.W / 8, right = g.X + g.W, bottom = g.Y + g.H;
    g.Lines({{g.cx - q, g.Y}, {g.X, g.Y}, {g.X, g.cy - q}});
    g.Lines({{g.cx + q, g.Y}, {right, g.Y}, {right, g.cy - q}});
    g.Lines({{g.cx + q, bottom}, {right, bottom}, {right, g.cy + q}});
    g.Lines({{g.cx - q, bottom}, {g.X, bottom}, {g.X, g.cy + q}});
}

ZK_GLYPH(SizeCompact) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // Each bracket bends inwards at a third of the width, since cx - f is X + W/3. For 24 by 24, f
    // is 4 and the top left one runs from (8, 0) to (8, 8) to (0, 8).
    const REAL f = g.W / 6, right = g.X + g.W, bottom = g.Y + g.H;
    g.Lines({{g.cx - f, g.Y}, {g.cx - f, g.Y + 2 * f}, {g.X, g.Y + 2 * f}});
    g.Lines({{g.cx + f, g.Y}, {g.cx + f, g.Y + 2 * f}, {right, g.Y + 2 * f}});
    g.Lines({{g.cx - f, bottom}, {g.cx - f, bottom - 2 * f}, {g.X, bottom - 2 * f}});
    g.Lines({{g.cx + f, bottom}, {g.cx + f, bottom - 2 * f}, {right, bottom - 2 * f}});
}

// Symbols.

ZK_GLYPH(More) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The rounded diameter makes the three dots equal, and a pitch of 2d leaves gaps as wide as a
    // dot. With a width of 24, d is 4 and the dots cover 2 to 6, 10 to 14 and 18 to 22.
    const REAL d = Round(g.W / 6);
    for (int i = -1; i <= 1; ++i)
        g.FillEllipse(g.cx + 2 * d * i - d / 2, g.cy - d / 2, d, d);
}

ZK_GLYPH(DetailPoints) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The diameter and pitch come from the width here too, although the dots are stacked
    // vertically, so the column is 5d high whatever R's height is.
    const REAL d = Round(g.W / 6);
    for (int i = -1; i <= 1; ++i)
        g.FillEllipse(g.cx - d / 2, g.cy + 2 * d * i - d / 2, d, d);
}

ZK_GLYPH(Details) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The bars are filled rectangles, not pen strokes. Rounding the first position and the step
    // puts their tops on whole pixels at equal distances: with Y 0, height 20 and w 1, the tops
    // are 5, 10 and 15. Their height w is already whole.
    const REAL y0 = Round(g.cy - g.w / 2), step = Round(g.H / 4);
    for (int i = -1; i <= 1; ++i)
        g.FillRect(g.X, y0 + i * step, g.W, g.w);
}

ZK_GLYPH(Search) {
    TGlyph g(G, R, Color, Scale, Thickness);
    MagnifierFigure(g);
}

ZK_GLYPH(ZoomPlus) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The sign goes inside the box MagnifierFigure returns, inset by a sixth of its width so that
    // its ends stay off the rim. The nested routine builds its own TGlyph from the same Scale and
    // Thickness, so sign and lens have equal pen widths.
    const TGPRectF lens = MagnifierFigure(g);
    DrawGPGlyphPlus(G, Shrunk(lens, lens.Width / 6), Color, Scale, Thickness);
}

ZK_GLYPH(ZoomMinus) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const TGPRectF lens = MagnifierFigure(g);
    DrawGPGlyphMinus(G, Shrunk(lens, lens.Width / 6), Color, Scale, Thickness);
}

ZK_GLYPH(Plus) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Line(g.cx, g.Y, g.cx, g.Y + g.H);
    g.Line(g.X, g.cy, g.X + g.W, g.cy);
}

ZK_GLYPH(Minus) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Line(g.X, g.cy, g.X + g.W, g.cy);
}

ZK_GLYPH(Options) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL d = Round(g.H / 4), bottom = g.Y + g.H;
    // The outer tracks are moved in by half a knob, so that the knobs touch R's sides from within.
    const REAL xs[3] = {g.X + d / 2, g.cx, g.X + g.W - d / 2};
    for (int i = 0; i < 3; ++i) {
        // The middle knob sits as far from the bottom as the outer ones from the top. With height
        // 20, d is 5: the outer knobs start at 3.5, and the middle one covers 11.5 to 16.5,
        // leaving 3.5 below. The track is drawn in two parts so that it does not cross the open
        // knob.
        const REAL top = i == 1 ? bottom - 1.7f * d : g.Y + 0.7f * d;
        g.Line(xs[i], g.Y, xs[i], top);
        g.Ellipse(xs[i] - d / 2, top, d, d);
        g.Line(xs[i], top + d, xs[i], bottom);
    }
}

ZK_GLYPH(Ok) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The proportions are those of CheckFigure, except that the short arm starts at R's left edge
    // instead of W/8 before it, so the check does not leave R sideways.
    const REAL t = Round(g.Y - g.H / 10), b = t + g.H;
    g.Lines({{g.X, b - g.H / 3}, {g.X + g.W / 3, b}, {g.X + g.W, t + g.H / 4}});
}

ZK_GLYPH(Cross) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Line(g.X, g.Y, g.X + g.W, g.Y + g.H);
    g.Line(g.X + g.W, g.Y, g.X, g.Y + g.H);
}

ZK_GLYPH(Refresh) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL b = g.H / 12, right = g.X + g.W - b, tip = g.cy + b / 2;
    GraphicsPath path;
    // The arc starts at 45 degrees, lower right, and runs clockwise for 315 to end at 0, the
    // rightmost point. The path then goes b/2 down from there to the arrow's tip, and the eighth
    // left open gives the head its room. The head's right arm ends b/2 outside R: with height 24,
    // b is 2 and it sticks out by 1.
    path.AddArc(Shrunk(R, b), -315, 315);
    path.AddLine(right, g.cy, right, tip);
    g.Stroke(path);
    g.Lines({{right - 1.5f * b, tip - 1.5f * b}, {right, tip}, {right + 1.5f * b, tip - 1.5f * b}});
}

ZK_GLYPH(Edit) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL c = g.H / 8, left = g.X + c, top = g.Y + c, right = g.X + g.W - c, bottom = g.Y + g.H - c;
    // These two points are the edge shared by the pencil's shaft and its nib, so both polygons
    // must use them to meet without a gap. For 24 by 24 at (0, 0), c is 3 and they are (4.5, 16.5)
    // and (7.5, 19.5), with the nib's point at (3, 21).
    const PointF end1(left + c / 2, bottom - 1.5f * c), end2(left + 1.5f * c, bottom - c / 2);
    g.Polygon({{right - c, top}, end1, end2, {right, top + c}});
    g.Polygon({end1, {left, bottom}, end2});
    g.Line(right - 2 * c, top + c, right - c, top + 2 * c);
}

ZK_GLYPH(Star) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const PointF centre(g.cx, g.cy);
    PointF points[10];
    // Outer and inner corners alternate, which the polygon needs to trace the outline without
    // crossing itself. The outer ones start at the top and turn in steps of 72 degrees at radius
    // H/2; the inner ones lie 36 degrees further at radius H/4. The width plays no part in the
    // star's size.
    for (int k = 0; k < 5; ++k) {
        points[2 * k] = Turned(g.cx, g.Y, centre, 72.0f * k);
        points[2 * k + 1] = Turned(g.cx, g.Y + g.H / 4, centre, 36.0f + 72.0f * k);
    }
    // The points sit in an array, so this calls GDI+ directly instead of TGlyph::Polygon, which
    // takes an initializer list.
    G->DrawPolygon(&g.Pen, points, 10);
}

ZK_GLYPH(Info) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Ellipse(R);
    // The dot is two pen widths across and the stem starts H/8 below it. With Y 0, height 24 and w
    // 1, the dot covers 4 to 6 and the stem runs from 9 to 19.2.
    const REAL dotTop = g.Y + g.H / 6;
    g.FillEllipse(g.cx - g.w, dotTop, 2 * g.w, 2 * g.w);
    g.Line(g.cx, dotTop + 2 * g.w + g.H / 8, g.cx, g.Y + 4 * g.H / 5);
}

ZK_GLYPH(CheckOptions) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL q = g.H / 4;
    g.Rect(Shrunk(R, q));
    // The check leans out over the box's top right corner; its long arm ends at R's corner.
    const TGPRectF check = Shifted(Shrunk(R, 0.3f * q), 0.3f * q, -0.8f * q);
    // The shift to the right equals the inset, so check's right edge is R's own. CheckFigure
    // starts BW/8 before check.X, and the shift makes room for that: for 20 by 20 at (0, 0),
    // check.X is 3, its width 17, and the short arm starts at 0.875.
    CheckFigure(g, check.X, check.Y, check.Width, check.Height);
}

ZK_GLYPH(TextAlignLeft) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TextLines(g, g.X, g.X + 2 * g.W / 3);
}

ZK_GLYPH(TextAlignRight) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TextLines(g, g.X + g.W / 3, g.X + g.W);
}

ZK_GLYPH(TextAlignCenter) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TextLines(g, g.X + g.W / 4, g.X + 3 * g.W / 4);
}

ZK_GLYPH(TextAlignJustified) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TextLines(g, g.X, g.X + g.W);
}

// Media.

ZK_GLYPH(Play) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Polygon({{g.X + g.W / 4, g.Y}, {g.X + g.W, g.cy}, {g.X + g.W / 4, g.Y + g.H}});
}

ZK_GLYPH(Pause) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The bars' distance comes from the height, so they stay H/2 apart in a wide R instead of
    // drifting away from each other.
    g.Line(g.cx - g.H / 4, g.Y, g.cx - g.H / 4, g.Y + g.H);
    g.Line(g.cx + g.H / 4, g.Y, g.cx + g.H / 4, g.Y + g.H);
}

ZK_GLYPH(Stop) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Rect(Shrunk(R, g.H / 6));
}

ZK_GLYPH(Rec) {
    TGlyph g(G, R, Color, Scale, Thickness);
    g.Ellipse(Shrunk(R, g.H / 6));
}

ZK_GLYPH(RecOn) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // Uses the same inset as Rec, so the filled disc takes the place of the ring when a button
    // switches between the two kinds.
    G->FillEllipse(&g.Brush, Shrunk(R, g.H / 6));
}

ZK_GLYPH(First) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The bar stands left of the triangle, so the whole figure is moved right by 1.25 pen widths
    // to look centred. With X 0, width 24 and w 1, the bar is at 5.25, the tip at 7.25 and the
    // base at 19.25. Last mirrors these numbers, so change both together.
    const REAL e = g.X + 1.25f * g.w, tip = e + g.W / 4;
    g.Polygon({{tip, g.cy}, {e + 3 * g.W / 4, g.Y}, {e + 3 * g.W / 4, g.Y + g.H}});
    g.Line(tip - 2 * g.w, g.Y, tip - 2 * g.w, g.Y + g.H);
}

ZK_GLYPH(Last) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL e = g.X - 1.25f * g.w, tip = e + 3 * g.W / 4;
    g.Polygon({{e + g.W / 4, g.Y}, {e + g.W / 4, g.Y + g.H}, {tip, g.cy}});
    g.Line(tip + 2 * g.w, g.Y, tip + 2 * g.w, g.Y + g.H);
}

ZK_GLYPH(Rewind) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL bw = g.H / 2.5f, bh = g.H / 1.5f, y = g.cy - bh / 2;
    LeftTriangle(g, g.X, y, bw, bh);
    LeftTriangle(g, g.X + bw + g.w / 2, y, bw, bh);
}

ZK_GLYPH(Forward) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The second triangle starts half a pen width after the first one's box, and the start of 0.4
    // bw pushes the pair towards the right edge. With X 0, width and height 30 and w 2, they start
    // at 4.8 and 17.8 and end at 29.8. Rewind starts flush with the left edge instead.
    const REAL bw = g.H / 2.5f, bh = g.H / 1.5f, y = g.cy - bh / 2, x = g.X + 0.4f * bw;
    RightTriangle(g, x, y, bw, bh);
    RightTriangle(g, x + bw + g.w / 2, y, bw, bh);
}

ZK_GLYPH(SkipToStart) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // Only the triangle is centred in R. The bar is added one pen width outside its tip, so the
    // figure as a whole lies a little to the left; SkipToEnd lies as far to the right.
    const REAL bw = g.H / 2.5f, bh = g.H / 1.5f, x = g.cx - bw / 2, y = g.cy - bh / 2;
    LeftTriangle(g, x, y, bw, bh);
    g.Line(x - g.w, y, x - g.w, y + bh);
}

ZK_GLYPH(SkipToEnd) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL bw = g.H / 2.5f, bh = g.H / 1.5f, x = g.cx - bw / 2, y = g.cy - bh / 2;
    RightTriangle(g, x, y, bw, bh);
    g.Line(x + bw + g.w, y, x + bw + g.w, y + bh);
}

// Exit, home, power, transfers.

ZK_GLYPH(Exit) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL f = g.H / 6, side = g.X + g.W - f;
    // The arrow leaves through the gap in the door; its tip ends on R's right edge.
    DrawGPGlyphNextArrow(G, Shifted(Shrunk(R, f), f, 0), Color, Scale, Thickness);
    // The door is one open polyline that begins and ends on its right side, leaving the middle
    // half of that side free. For 24 by 24, the side is at 20 and the gap runs from 6 to 18, with
    // the arrow through its centre at 12.
    g.Lines({{side, g.Y + g.H / 4},
             {side, g.Y},
             {g.X, g.Y},
             {g.X, g.Y + g.H},
             {side, g.Y + g.H},
             {side, g.Y + 3 * g.H / 4}});
}

ZK_GLYPH(Home) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL s = g.H / 6;
    // The walls: R shrunk by s/2 with room for the roof above them (the apex lands on R's top).
    const REAL x = g.X + s / 2, y = g.Y + 2 * s, w = g.W - s, h = g.H - 2 * s;
    // One closed outline: down the left wall, around the door, up the right wall, back along the
    // ceiling to the left eave, over the roof and to the right wall. For 24 by 24 at (0, 0), s is
    // 4: the walls span 2 to 22 from 8 down to 24, the eaves reach 0 and 24, and the apex is (12,
    // 0).
    g.Polygon({{x, y},
               {x, y + h},
               {x + w / 3, y + h},
               {x + w / 3, y + h / 2},
               {x + 2 * w / 3, y + h / 2},
               {x + 2 * w / 3, y + h},
               {x + w, y + h},
               {x + w, y},
               {x - s / 2, y},
               {x + w / 2, y - 2 * s},
               {x + w + s / 2, y},
               {x + w, y}});
}

ZK_GLYPH(ShutDown) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The arc runs clockwise from -60 to 240 degrees, which leaves 60 degrees open around the top,
    // where the vertical bar goes in.
    g.Arc(R, -60, 300);
    g.Line(g.cx, g.Y, g.cx, g.cy);
}

ZK_GLYPH(Download) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The tip stops one pen width before the tray's line, so that arrow and tray stay apart as the
    // pen grows. Upload is the same figure upside down.
    const REAL l = g.H / 3, tip = g.Y + g.H - g.w;
    g.Lines({{g.cx - l, tip - l}, {g.cx, tip}, {g.cx + l, tip - l}});
    g.Line(g.cx, g.Y, g.cx, tip);
    g.Line(g.cx - l, g.Y + g.H, g.cx + l, g.Y + g.H);
}

ZK_GLYPH(Upload) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL l = g.H / 3, tip = g.Y + g.w;
    g.Lines({{g.cx - l, tip + l}, {g.cx, tip}, {g.cx + l, tip + l}});
    g.Line(g.cx, tip, g.cx, g.Y + g.H);
    g.Line(g.cx - l, g.Y, g.cx + l, g.Y);
}

// Window buttons.

ZK_GLYPH(Minimize) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // A smoothing mode set on a Graphics stays in force for later drawing, so the guard has to
    // stand before the first change. Without smoothing the bar has hard edges instead of a grey
    // fringe.
    TGPStateGuard state(G);
    G->SetSmoothingMode(SmoothingModeNone);
    g.Line(g.X + g.W / 6, g.cy, g.X + g.W - g.W / 6, g.cy);
}

ZK_GLYPH(MaximizeRect) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TGPStateGuard state(G);
    G->SetSmoothingMode(SmoothingModeNone);
    G->SetPixelOffsetMode(PixelOffsetModeNone);
    // MaximizeBox gives whole coordinates, and with both modes off the frame falls on full pixels.
    g.Rect(MaximizeBox(g));
}

ZK_GLYPH(MaximizeRounded) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TGPStateGuard state(G);
    G->SetSmoothingMode(SmoothingModeHighQuality);
    // The round corners need smoothing, which would blur the straight sides too. Choosing the
    // offset mode by the pen's width keeps those sides on whole pixels.
    G->SetPixelOffsetMode(PenPixelOffsetMode(g.w));
    DrawRoundRectF(G, MaximizeBox(g), &g.Pen, static_cast<float>(Scale / 2));
}

ZK_GLYPH(RestoreRect) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TGPRectF front, back;
    RestoreBoxes(g, front, back);
    TGPStateGuard state(G);
    G->SetSmoothingMode(SmoothingModeNone);
    G->SetPixelOffsetMode(PixelOffsetModeNone);
    g.Rect(front);
    // The order matters: the front window is drawn first and its area then cut from the clip, so
    // the back window shows only where it sticks out. Cutting earlier would also remove the inner
    // half of the front window's own stroke.
    G->ExcludeClip(front);
    g.Rect(back);
}

ZK_GLYPH(RestoreRounded) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TGPRectF front, back;
    RestoreBoxes(g, front, back);
    TGPStateGuard state(G);
    G->SetSmoothingMode(SmoothingModeHighQuality);
    G->SetPixelOffsetMode(PenPixelOffsetMode(g.w));
    const float radius = static_cast<float>(Scale / 2);
    DrawRoundRectF(G, front, &g.Pen, radius);
    // The back window stays clear of the front one's whole stroke, so that a translucent colour is
    // not laid twice where the outlines meet.
    TGPRectF hidden = front;
    // A stroke straddles its outline, so half the pen width lies outside front and has to be added
    // to the excluded area.
    InflateGPRectF(hidden, g.w / 2, g.w / 2);
    G->ExcludeClip(hidden);
    DrawRoundRectF(G, back, &g.Pen, radius);
}

// Colour markers.

void DrawGPGlyphColorMarker(Graphics* G, const TGPRectF& R, TGPColor Color, double Scale,
                            std::uint8_t Thickness, TColor ColorValue) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const TGPRectF r1 = Shrunk(R, g.H / 10);
    SolidBrush value{Gdiplus::Color(ColorToGPColor(ColorValue, 255))};
    // The ring's stroke, set in by w/2, covers the first w inside r1, while the disc begins at 0.9
    // w. That overlap of a tenth of the pen width avoids a seam between them, and drawing the ring
    // last lets it cover the disc's edge.
    G->FillEllipse(&value, Shrunk(r1, 0.9f * g.w));
    g.Ellipse(Shrunk(r1, g.w / 2));
}

namespace {

// The colour bar under the font and fill markers.
void ColorBar(TGlyph& g, TColor ColorValue) {
    // The bar takes the lowest fifth of R. It is filled first and framed afterwards, so the frame
    // in the glyph's colour stays visible around any ColorValue.
    const TGPRectF bar(g.X, g.Y + 0.8f * g.H, g.W, 0.2f * g.H);
    SolidBrush value{Gdiplus::Color(ColorToGPColor(ColorValue, 255))};
    g.G->FillRectangle(&value, bar);
    g.Rect(bar);
}

} // namespace

void DrawGPGlyphFontColorMarker(Graphics* G, const TGPRectF& R, TGPColor Color, double Scale,
                                std::uint8_t Thickness, TColor ColorValue) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The letter gets the upper 65 percent and the middle three quarters of the width. The bar
    // starts at 80 percent, so with height 20 the letter ends at 13 and the bar begins at 16. The
    // fill marker uses the same split.
    DrawGPGlyphFont(G, TGPRectF(g.X + g.W / 8, g.Y, 3 * g.W / 4, 0.65f * g.H), Color, Scale, Thickness);
    ColorBar(g, ColorValue);
}

void DrawGPGlyphFillColorMarker(Graphics* G, const TGPRectF& R, TGPColor Color, double Scale,
                                std::uint8_t Thickness, TColor ColorValue) {
    TGlyph g(G, R, Color, Scale, Thickness);
    DrawGPGlyphFill(G, TGPRectF(g.X + g.W / 8, g.Y, 3 * g.W / 4, 0.65f * g.H), Color, Scale, Thickness);
    ColorBar(g, ColorValue);
}

} // namespace glyphs

void DrawGPChevronDown(Graphics* G, const TGPRectF& R, TGPColor Color, std::uint8_t Thickness) {
    // With a scale of 1 the pen is exactly Thickness wide, or 1 when that is 0, so a caller that
    // wants scaling must put it into Thickness.
    glyphs::TGlyph g(G, R, Color, 1.0, Thickness);
    g.Lines({{g.X, g.cy}, {g.cx, g.Y + g.H}, {g.X + g.W, g.cy}});
}

void DrawGPButtonGlyph(Graphics* G, const TGPRectF& R, TzkGPButtonGlyphKind Kind, TGPColor Color,
                       double Scale, std::uint8_t Thickness, TColor ColorValue) {
    using namespace glyphs;
    using Routine = void (*)(Graphics*, const TGPRectF&, TGPColor, double, std::uint8_t);
    // Stays null for a value that no case handles, and then nothing is drawn. Since the switch has
    // no default, compilers can warn about a new enumerator that was not added here.
    Routine routine = nullptr;
    // clang-format off
    switch (Kind) {
        case zkgpbgkPriorArrow: case zkgpbgkNaviLeft: routine = DrawGPGlyphPriorArrow; break;
        case zkgpbgkNextArrow: case zkgpbgkNaviRight: routine = DrawGPGlyphNextArrow; break;
        case zkgpbgkLeftArrow: routine = DrawGPGlyphLeftArrow; break;
        case zkgpbgkRightArrow: routine = DrawGPGlyphRightArrow; break;
        case zkgpbgkUpArrow: routine = DrawGPGlyphUpArrow; break;
        case zkgpbgkDownArrow: routine = DrawGPGlyphDownArrow; break;
        case zkgpbgkMore: routine = DrawGPGlyphMore; break;
        case zkgpbgkDetails: routine = DrawGPGlyphDetails; break;
        case zkgpbgkDetailPoints: routine = DrawGPGlyphDetailPoints; break;
        case zkgpbgkSearch: routine = DrawGPGlyphSearch; break;
        case zkgpbgkPlus: routine = DrawGPGlyphPlus; break;
        case zkgpbgkMinus: routine = DrawGPGlyphMinus; break;
        case zkgpbgkOptions: routine = DrawGPGlyphOptions; break;
        case zkgpbgkOk: routine = DrawGPGlyphOk; break;
        case zkgpbgkCancel: case zkgpbgkClear: case zkgpbgkClose: routine = DrawGPGlyphCross; break;
        case zkgpbgkRefresh: routine = DrawGPGlyphRefresh; break;
        case zkgpbgkEdit: routine = DrawGPGlyphEdit; break;
        case zkgpbgkFirst: routine = DrawGPGlyphFirst; break;
        case zkgpbgkLast: routine = DrawGPGlyphLast; break;
        case zkgpbgkPlay: routine = DrawGPGlyphPlay; break;
        case zkgpbgkPause: routine = DrawGPGlyphPause; break;
        case zkgpbgkStop: routine = DrawGPGlyphStop; break;
        case zkgpbgkRewind: routine = DrawGPGlyphRewind; break;
        case zkgpbgkForward: routine = DrawGPGlyphForward; break;
        case zkgpbgkSkipToStart: routine = DrawGPGlyphSkipToStart; break;
        case zkgpbgkSkipToEnd: routine = DrawGPGlyphSkipToEnd; break;
        case zkgpbgkExit: routine = DrawGPGlyphExit; break;
        case zkgpbgkHome: routine = DrawGPGlyphHome; break;
        case zkgpbgkShutDown: routine = DrawGPGlyphShutDown; break;
        case zkgpbgkCheckOptions: routine = DrawGPGlyphCheckOptions; break;
        case zkgpbgkInfo: routine = DrawGPGlyphInfo; break;
        case zkgpbgkDownload: routine = DrawGPGlyphDownload; break;
        case zkgpbgkUpload: routine = DrawGPGlyphUpload; break;
        case zkgpbgkMinimize: routine = DrawGPGlyphMinimize; break;
        // The Windows version is asked on each draw. The kinds with Rounded or Rect in their names
        // further down pick a look directly, whatever the system.
        case zkgpbgkMaximize: routine = IsWindows11() ? DrawGPGlyphMaximizeRounded : DrawGPGlyphMaximizeRect; break;
        case zkgpbgkRestore: routine = IsWindows11() ? DrawGPGlyphRestoreRounded : DrawGPGlyphRestoreRect; break;
        case zkgpbgkFileNew: routine = DrawGPGlyphFileNew; break;
        case zkgpbgkFileOpen: routine = DrawGPGlyphFileOpen; break;
        case zkgpbgkFileSave: routine = DrawGPGlyphFileSave; break;
        case zkgpbgkFileSaveAs: routine = DrawGPGlyphFileSaveAs; break;
        case zkgpbgkFolder: routine = DrawGPGlyphFolder; break;
        case zkgpbgkPrint: routine = DrawGPGlyphPrint; break;
        case zkgpbgkMic: routine = DrawGPGlyphMic; break;
        case zkgpbgkMicMute: routine = DrawGPGlyphMicMute; break;
        case zkgpbgkRec: routine = DrawGPGlyphRec; break;
        case zkgpbgkRecOn: routine = DrawGPGlyphRecOn; break;
        case zkgpbgkPhoto: routine = DrawGPGlyphPhoto; break;
        case zkgpbgkVideo: routine = DrawGPGlyphVideo; break;
        case zkgpbgkLock: routine = DrawGPGlyphLock; break;
        case zkgpbgkUnLock: routine = DrawGPGlyphUnLock; break;
        case zkgpbgkUser: routine = DrawGPGlyphUser; break;
        case zkgpbgkTrash: routine = DrawGPGlyphTrash; break;
        case zkgpbgkInBox: routine = DrawGPGlyphInBox; break;
        case zkgpbgkOutBox: routine = DrawGPGlyphOutBox; break;
        case zkgpbgkPin: routine = DrawGPGlyphPin; break;
        case zkgpbgkVolume: routine = DrawGPGlyphVolume; break;
        case zkgpbgkMute: routine = DrawGPGlyphMute; break;
        case zkgpbgkVolumePlus: routine = DrawGPGlyphVolumePlus; break;
        case zkgpbgkVolumeMinus: routine = DrawGPGlyphVolumeMinus; break;
        case zkgpbgkZoomPlus: routine = DrawGPGlyphZoomPlus; break;
        case zkgpbgkZoomMinus: routine = DrawGPGlyphZoomMinus; break;
        case zkgpbgkView: routine = DrawGPGlyphView; break;
        case zkgpbgkFlag: routine = DrawGPGlyphFlag; break;
        case zkgpbgkFilter: routine = DrawGPGlyphFilter; break;
        case zkgpbgkObjects: routine = DrawGPGlyphObjects; break;
        case zkgpbgkReply: routine = DrawGPGlyphReply; break;
        case zkgpbgkUndo: routine = DrawGPGlyphUndo; break;
        case zkgpbgkRedo: routine = DrawGPGlyphRedo; break;
        case zkgpbgkClock: routine = DrawGPGlyphClock; break;
        case zkgpbgkCalendar: routine = DrawGPGlyphCalendar; break;
        case zkgpbgkChart: routine = DrawGPGlyphChart; break;
        case zkgpbgkFont: routine = DrawGPGlyphFont; break;
        case zkgpbgkFontIncSize: routine = DrawGPGlyphFontIncSize; break;
        case zkgpbgkFontDecSize: routine = DrawGPGlyphFontDecSize; break;
        case zkgpbgkFill: routine = DrawGPGlyphFill; break;
        case zkgpbgkMessage: routine = DrawGPGlyphMessage; break;
        case zkgpbgkMessageRead: routine = DrawGPGlyphMessageRead; break;
        case zkgpbgkSend: routine = DrawGPGlyphSend; break;
        case zkgpbgkTextAlignLeft: routine = DrawGPGlyphTextAlignLeft; break;
        case zkgpbgkTextAlignRight: routine = DrawGPGlyphTextAlignRight; break;
        case zkgpbgkTextAlignCenter: routine = DrawGPGlyphTextAlignCenter; break;
        case zkgpbgkTextAlignJustified: routine = DrawGPGlyphTextAlignJustified; break;
        case zkgpbgkCopy: routine = DrawGPGlyphCopy; break;
        case zkgpbgkPaste: routine = DrawGPGlyphPaste; break;
        case zkgpbgkCut: routine = DrawGPGlyphCut; break;
        case zkgpbgkHelp: routine = DrawGPGlyphHelp; break;
        case zkgpbgkReplace: routine = DrawGPGlyphReplace; break;
        case zkgpbgkShare: routine = DrawGPGlyphShare; break;
        case zkgpbgkCall: routine = DrawGPGlyphCall; break;
        case zkgpbgkCallEnd: routine = DrawGPGlyphCallEnd; break;
        case zkgpbgkMap: routine = DrawGPGlyphMap; break;
        case zkgpbgkMapMarker: routine = DrawGPGlyphMapMarker; break;
        case zkgpbgkGear: routine = DrawGPGlyphGear; break;
        case zkgpbgkStar: routine = DrawGPGlyphStar; break;
        case zkgpbgkGlobe: routine = DrawGPGlyphGlobe; break;
        case zkgpbgkNaviTop: routine = DrawGPGlyphNaviTop; break;
        case zkgpbgkNaviBottom: routine = DrawGPGlyphNaviBottom; break;
        case zkgpbgkNaviTopLeft: routine = DrawGPGlyphNaviTopLeft; break;
        case zkgpbgkNaviTopRight: routine = DrawGPGlyphNaviTopRight; break;
        case zkgpbgkNaviBottomLeft: routine = DrawGPGlyphNaviBottomLeft; break;
        case zkgpbgkNaviBottomRight: routine = DrawGPGlyphNaviBottomRight; break;
        case zkgpbgkSizeFull: routine = DrawGPGlyphSizeFull; break;
        case zkgpbgkSizeCompact: routine = DrawGPGlyphSizeCompact; break;
        case zkgpbgkShopBasket: routine = DrawGPGlyphShopBasket; break;
        case zkgpbgkShopBasketIn: routine = DrawGPGlyphShopBasketIn; break;
        case zkgpbgkShopBasketOut: routine = DrawGPGlyphShopBasketOut; break;
        case zkgpbgkMaximizeRounded: routine = DrawGPGlyphMaximizeRounded; break;
        case zkgpbgkRestoreRounded: routine = DrawGPGlyphRestoreRounded; break;
        case zkgpbgkMaximizeRect: routine = DrawGPGlyphMaximizeRect; break;
        case zkgpbgkRestoreRect: routine = DrawGPGlyphRestoreRect; break;
        // The marker routines take ColorValue as an extra argument and do not fit the Routine
        // pointer type, so they are called at once and return.
        case zkgpbgkColorMarker: DrawGPGlyphColorMarker(G, R, Color, Scale, Thickness, ColorValue); return;
        case zkgpbgkFontColorMarker: DrawGPGlyphFontColorMarker(G, R, Color, Scale, Thickness, ColorValue); return;
        case zkgpbgkFillColorMarker: DrawGPGlyphFillColorMarker(G, R, Color, Scale, Thickness, ColorValue); return;
    }
    // clang-format on
    if (routine)
        routine(G, R, Color, Scale, Thickness);
}

bool IsInsetGlyphKind(TzkGPButtonGlyphKind Kind) {
    // clang-format off
    switch (Kind) {
        case zkgpbgkLeftArrow: case zkgpbgkRightArrow: case zkgpbgkUpArrow: case zkgpbgkDownArrow:
        case zkgpbgkSearch: case zkgpbgkOk: case zkgpbgkCancel: case zkgpbgkClear: case zkgpbgkFirst:
        case zkgpbgkLast: case zkgpbgkPlay: case zkgpbgkPause: case zkgpbgkStop: case zkgpbgkExit:
        case zkgpbgkHome: case zkgpbgkShutDown: case zkgpbgkCheckOptions: case zkgpbgkDownload:
        case zkgpbgkUpload: case zkgpbgkClose: case zkgpbgkFileSave: case zkgpbgkFileSaveAs:
        case zkgpbgkFolder: case zkgpbgkPhoto: case zkgpbgkVideo: case zkgpbgkLock: case zkgpbgkUnLock:
        case zkgpbgkUser: case zkgpbgkZoomPlus: case zkgpbgkZoomMinus: case zkgpbgkFlag: case zkgpbgkObjects:
        case zkgpbgkClock: case zkgpbgkCalendar: case zkgpbgkChart: case zkgpbgkFont:
        case zkgpbgkFontColorMarker: case zkgpbgkFontIncSize: case zkgpbgkFontDecSize: case zkgpbgkFill:
        case zkgpbgkFillColorMarker: case zkgpbgkMessage: case zkgpbgkMessageRead: case zkgpbgkSend:
        case zkgpbgkTextAlignLeft: case zkgpbgkTextAlignRight: case zkgpbgkTextAlignCenter:
        case zkgpbgkTextAlignJustified: case zkgpbgkCut: case zkgpbgkHelp: case zkgpbgkShare:
        case zkgpbgkCall: case zkgpbgkCallEnd: case zkgpbgkMap: case zkgpbgkMapMarker: case zkgpbgkGlobe:
        case zkgpbgkNaviTopLeft: case zkgpbgkNaviTopRight: case zkgpbgkNaviBottomLeft:
        case zkgpbgkNaviBottomRight: case zkgpbgkSizeFull: case zkgpbgkSizeCompact:
            return true;
        // A new kind lands here without any warning and counts as not inset, so one that needs the
        // smaller rectangle must be added to the list above. The list goes by kind, not by
        // routine: a kind that shares its drawing with another still needs its own entry.
        default:
            return false;
    }
    // clang-format on
}

} // namespace zk
