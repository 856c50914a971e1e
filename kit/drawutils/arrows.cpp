/*
 * Draws small arrows and marks with GDI lines and single pixels, placed by integer offsets from
 * the centre of a rectangle. A public routine clamps the scale, takes the centre of R, gets a DC
 * with a pen in the wanted colour, and then calls a shape helper or runs its own loop. The pen is
 * either the canvas's own, which keeps the new colour, or a guard's that lasts for the call. The
 * offsets count on Line leaving its end point unpainted.
 */
#include "kit/drawutils/arrows.h"
#include <algorithm>
#include <cmath>
#include "kit/drawutils/elementsupport.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

using namespace elementpaint;

namespace {

// The canvas pen in Color, selected.
HDC CanvasPen(TCanvas* Canvas, TColor Color) {
    // The colour comes before the handle because the canvas selects its changed pen when the
    // handle is requested, so draw with the returned handle and not with one taken earlier.
    Canvas->Pen()->SetColor(Color);
    return Canvas->Handle();
}

// A 45-degree chevron t pixels thick; the first pass is one pixel shorter on each arm.
void ModernDropDown(HDC dc, int cx, int cy, double s) {
    // At scale 1, a = 5, g = 2 and t = 2. The left arms run from (cx, cy + 1) towards (cx - 4, cy
    // - 3) and from (cx, cy + 2) towards (cx - 5, cy - 3), so both end on row cy - 2.
    int a = RoundEven(5 * s), g = RoundEven(2 * s), t = RoundEven(s + 1);
    for (int i = 0; i < t; ++i) {
        int tipY = cy + g + i - 1;
        if (i == 0) {
            Line(dc, cx, tipY, cx - a + 1, cy + g - a);
            Line(dc, cx, tipY, cx + a - 1, cy + g - a);
        } else {
            Line(dc, cx, tipY, cx - a, tipY - a);
            Line(dc, cx, tipY, cx + a, tipY - a);
        }
    }
}

// Rows shrinking to a one-pixel point at (cx, cy + f). Fractional scales get a little extra so
// the triangle does not look thin next to scaled text.
void ClassicTriangleDown(HDC dc, int cx, int cy, double s) {
    double sp = s == 1.0 ? s : s + 0.1;
    // Scale 1 gives rows of 7, 5, 3 and 1 pixels from cy - 1 down to cy + 2. At 1.5 the extra 0.1
    // makes the top row's half width 5 (from 4.8) instead of 4 (from 4.5).
    int f = RoundEven(2 * sp);
    for (int n = RoundEven(3 * sp); n >= 0; --n)
        HorzRun(dc, cx - n, cx + n, cy + f - n);
}

void Windows8DropDown(HDC dc, int cx, int cy, double s) {
    int f = RoundEven(2 * s), g = RoundEven(4 * s), t = RoundEven(3 * s);
    for (int i = 0; i < t; ++i) {
        int tipY = cy + f + i - 1;
        Line(dc, cx, tipY, cx - g, tipY - g);
        Line(dc, cx, tipY, cx + g, tipY - g);
    }
}

void ChevronDown(HDC dc, int cx, int cy, double s) {
    int b = RoundEven(4 * s), y0 = cy + RoundEven(2 * s) - 1, t = RoundEven(s + 1);
    for (int i = 1; i <= t; ++i) {
        int tipY = y0 + i - 1;
        // The shorter first pass keeps the open ends level: at scale 1 the tips are at cy + 1 and
        // cy + 2, and both arms stop on row cy - 1.
        if (i == 1) {
            Line(dc, cx, tipY, cx - b + 1, tipY - b + 1);
            Line(dc, cx, tipY, cx + b - 1, tipY - b + 1);
        } else {
            Line(dc, cx, tipY, cx - b, tipY - b);
            Line(dc, cx, tipY, cx + b, tipY - b);
        }
    }
}

// Triangles and sub-menu chevrons work on whole scales from one half up (Round, halves to even,
// against Trunc); smaller fractions stay.
double WholeScale(double s) {
    int rounded = RoundEven(s);
    // 1.5 and 1.75 become 2 and 1.25 stays. 2.5 stays too, because it rounds to the even 2, which
    // is also its truncated value.
    return rounded != static_cast<int>(std::trunc(s)) ? rounded : s;
}

void TriangleArrow(HDC dc, int cx, int cy, int Direction, double s) {
    s = WholeScale(s);
    // k is the distance from the tip and half the run's length there. At scale 1, direction 1 has
    // its tip at cx - 2 and its 7-pixel base at cx + 1.
    int h = RoundEven(2 * s), n = RoundEven(2 * s + 1);
    for (int k = 0; k <= n; ++k) {
        switch (Direction) {
        case 1:
            VertRun(dc, cx - h + k, cy - k, cy + k);
            break;
        case 2:
            VertRun(dc, cx + h - k, cy - k, cy + k);
            break;
        case 3:
            HorzRun(dc, cx - k, cx + k, cy - h + k);
            break;
        case 4:
            HorzRun(dc, cx - k, cx + k, cy + h - k);
            break;
        default:
            return;
        }
    }
}

bool ValidTriangleDirection(int Direction) {
    return Direction >= 1 && Direction <= 4;
}

} // namespace

void DrawDropDownArrow(TCanvas* Canvas, const TRect& R, TColor Color, double Scale, const TControl* Control) {
    double s = ClampScale(Scale);
    HDC dc = CanvasPen(Canvas, Color);
    int cx = CenterX(R), cy = CenterY(R);
    bool styled = IsCustomStyle(Control);
    // Under a custom style the Windows version plays no part. The second test asks for styled
    // again so that a styled control on Windows 8 gets the triangle and not that system's chevron.
    if ((!styled && IsWindows10OrLater()) || (styled && (IsWindowsNamedStyle(Control) || KitModernArrows)))
        ModernDropDown(dc, cx, cy, s);
    else if (!IsWindows8() || styled)
        ClassicTriangleDown(dc, cx, cy, s);
    else
        Windows8DropDown(dc, cx, cy, s);
}

void DrawChevronDown(TCanvas* Canvas, const TRect& R, TColor Color, double Scale) {
    ChevronDown(CanvasPen(Canvas, Color), CenterX(R), CenterY(R), ClampScale(Scale));
}

void DrawChevronDownDC(TCanvas* Canvas, const TRect& R, TColor Color, double Scale) {
    // The DC pen takes a plain RGB value, so system colours are resolved first.
    TDCPenGuard pen(Canvas->Handle(), static_cast<COLORREF>(ColorToRGB(Color)));
    ChevronDown(pen.DC(), CenterX(R), CenterY(R), ClampScale(Scale));
}

void DrawTriangleDownDC(TCanvas* Canvas, const TRect& R, TColor Color, double Scale) {
    TDCPenGuard pen(Canvas->Handle(), static_cast<COLORREF>(ColorToRGB(Color)));
    ClassicTriangleDown(pen.DC(), CenterX(R), CenterY(R), ClampScale(Scale));
}

void DrawTriangleArrow(TCanvas* Canvas, const TRect& R, TColor Color, int Direction, double Scale) {
    if (!ValidTriangleDirection(Direction))
        return;
    TriangleArrow(CanvasPen(Canvas, Color), CenterX(R), CenterY(R), Direction, ClampScale(Scale));
}

void DrawTriangleArrowDC(TCanvas* Canvas, const TRect& R, TColor Color, int Direction, double Scale) {
    if (!ValidTriangleDirection(Direction))
        return;
    TDCPenGuard pen(Canvas->Handle(), static_cast<COLORREF>(ColorToRGB(Color)));
    TriangleArrow(pen.DC(), CenterX(R), CenterY(R), Direction, ClampScale(Scale));
}

void DrawChevronArrowDC(TCanvas* Canvas, const TRect& R, TColor Color, int Direction, double Scale) {
    if (Direction != 1 && Direction != 2)
        return;
    double s = WholeScale(ClampScale(Scale));
    // The thickness is truncated: a scale of 2.5, which WholeScale keeps, gives 3 passes where
    // RoundEven would give 4.
    int f = RoundEven(4 * s), l = RoundEven(2 * s), t = static_cast<int>(std::trunc(s + 1));
    int cx = CenterX(R), cy = CenterY(R);
    TDCPenGuard pen(Canvas->Handle(), static_cast<COLORREF>(ColorToRGB(Color)));
    HDC dc = pen.DC();
    int x = Direction == 1 ? cx + l - 1 : cx - l - 1;
    for (int pass = 0; pass < t; ++pass, --x) {
        int armX = Direction == 1 ? x - f : x + f;
        Line(dc, x, cy, armX, cy - f);
        Line(dc, x, cy, armX, cy + f);
    }
}

void DrawExpandArrow(TCanvas* Canvas, const TRect& R, TColor Color, TColor OutlineColor, int Direction,
                     double Scale, bool Modern) {
    if (Direction != 1 && Direction != 2)
        return;
    double s = ClampScale(Scale);
    int cx = CenterX(R), cy = CenterY(R);
    bool right = Direction == 1;
    if (Modern || IsWindows10OrLater()) {
        // Tree chevrons grow more slowly than the text at large scales.
        if (s > 1.5)
            s = std::max(s - 0.5, 1.5);
        // Here scale 2 has become 1.5 and 3 has become 2.5. At scale 1, a = 5, g = 1 and t = 3, so
        // the right chevron's tip moves through cx, cx + 1 and cx + 2.
        int a = RoundEven(5 * s), g = RoundEven(s), t = RoundEven(3 * s);
        HDC dc = CanvasPen(Canvas, Color);
        for (int i = 0; i < t; ++i) {
            if (right) {
                int tipX = cx + g + i - 1;
                if (i == 0) {
                    Line(dc, tipX, cy, cx + g - a, cy - a + 1);
                    Line(dc, tipX, cy, cx + g - a, cy + a - 1);
                } else {
                    Line(dc, tipX, cy, tipX - a, cy - a);
                    Line(dc, tipX, cy, tipX - a, cy + a);
                }
            } else {
                int tipY = cy + g + i - 1;
                if (i == 0) {
                    Line(dc, cx, tipY, cx - a + 1, cy + g - a);
                    Line(dc, cx, tipY, cx + a - 1, cy + g - a);
                } else {
                    Line(dc, cx, tipY, cx - a, tipY - a);
                    Line(dc, cx, tipY, cx + a, tipY - a);
                }
            }
        }
        return;
    }
    // Outlined triangle: right points right; down is the expanded glyph, a right-angled triangle
    // in the lower right.
    double sp = s == 1.0 ? s : s + 0.1;
    int f = RoundEven(2 * sp);
    // At scale 1 the right triangle has m = 4, with columns from 9 pixels at cx - 2 to 1 at cx +
    // 2. The down one has m = 6, with rows from 1 pixel at cy - 3 to 7 at cy + 3, each ending at
    // cx.
    int m = right ? RoundEven(3 * sp + 1) : RoundEven(5 * sp + 1);
    for (int i = m; i >= 0; --i) {
        // The base run is all outline. Later runs are drawn in Color and then have their ends
        // overwritten, so the run must come before the pixels. As m is at least 4, the last pass
        // leaves the pen in Color.
        HDC dc = CanvasPen(Canvas, i == m ? OutlineColor : Color);
        if (right) {
            int x = cx + f - i;
            VertRun(dc, x, cy - i, cy + i);
            if (i < m) {
                Canvas->SetPixel(x, cy + i, OutlineColor);
                Canvas->SetPixel(x, cy - i, OutlineColor);
            }
        } else {
            int y = cy + i - f - 1;
            HorzRun(dc, cx - i, cx, y);
            if (i < m) {
                Canvas->SetPixel(cx - i, y, OutlineColor);
                Canvas->SetPixel(cx, y, OutlineColor);
            }
        }
    }
}

void DrawMenuBullet(TCanvas* Canvas, const TRect& R, TColor Color, double Scale) {
    double s = ClampScale(Scale);
    int d = RoundEven((s + 0.1) * 6), n = d / 2;
    int x0 = CenterX(R) - n, y0 = CenterY(R) - n;
    TDCPenGuard pen(Canvas->Handle(), static_cast<COLORREF>(ColorToRGB(Color)));
    HDC dc = pen.DC();
    // Each pass draws one row from the top and its mirror from the bottom. At scale 1, n = 3 gives
    // rows of 4, 6, 6, 6, 6 and 4 pixels; the inset, held at 0 or more, cuts the corners.
    for (int m = 1; m <= n; ++m) {
        int inset = std::max(n - m - 1, 0);
        Line(dc, x0 + inset, y0 + m - 1, x0 + 2 * n - inset, y0 + m - 1);
        Line(dc, x0 + inset, y0 + 2 * n - m, x0 + 2 * n - inset, y0 + 2 * n - m);
    }
}

void DrawMenuCheckMark(TCanvas* Canvas, const TRect& R, TColor Color, double Scale) {
    double s = ClampScale(Scale);
    int b = RoundEven(10 * s), q = b / 2, e = RoundEven(2 * s), g = e / 2;
    int cx = CenterX(R), l = cx + g - 1, y = CenterY(R) + g - 1;
    int passes = 2 * RoundEven(s);
    TDCPenGuard pen(Canvas->Handle(), static_cast<COLORREF>(ColorToRGB(Color)));
    HDC dc = pen.DC();
    for (int p = 0; p < passes; ++p, --y) {
        // At scale 1 the outer stroke runs through (cx - 5, cy), (cx - 2, cy + 3) and (cx + 5, cy
        // - 4), with the inner one a pixel inside it. Each pass moves the pair up a pixel to
        // thicken the mark.
        POINT outer[3] = {{l - q, y}, {l - e, y + q - e}, {l + q, y - 2 * e}};
        Polyline(dc, outer, 3);
        POINT inner[3] = {{cx + g - q, y}, {l - e, y + q - e - 1}, {l + q - 1, y - 2 * e}};
        Polyline(dc, inner, 3);
    }
}

} // namespace zk
