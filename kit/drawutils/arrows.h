// Arrows and marks drawn with lines, pixel-exact at every scale: drop-down arrows, chevrons,
// triangles, the tree expand glyph and the menu bullet and check mark. Each is centred on R's
// centre (R.Left + W div 2, R.Top + H div 2) and drawn in Color. Scale is the control's scale
// factor (a scale below 1 counts as 1).
//
// Routines named ...DC draw with the stock DC pen and leave the canvas's pen and the DC state as
// they found them; the others draw with the canvas pen and leave its colour set to Color.
#pragma once
#include "kit/drawutils/kitbase.h"

namespace zk {

// The down arrow of drop-down buttons: a thin chevron (Windows 10 and later, Windows-named styles
// or KitModernArrows under a style), the Windows 8 chevron, or the classic filled triangle.
void DrawDropDownArrow(TCanvas* Canvas, const TRect& R, TColor Color, double Scale, const TControl* Control);
void DrawChevronDown(TCanvas* Canvas, const TRect& R, TColor Color, double Scale);
void DrawChevronDownDC(TCanvas* Canvas, const TRect& R, TColor Color, double Scale);
// The classic filled down triangle of DrawDropDownArrow.
void DrawTriangleDownDC(TCanvas* Canvas, const TRect& R, TColor Color, double Scale);

// Direction: 1 left, 2 right, 3 up, 4 down; any other value draws nothing.
void DrawTriangleArrow(TCanvas* Canvas, const TRect& R, TColor Color, int Direction, double Scale);
void DrawTriangleArrowDC(TCanvas* Canvas, const TRect& R, TColor Color, int Direction, double Scale);
// Sub-menu chevron. Direction: 1 right, 2 left.
void DrawChevronArrowDC(TCanvas* Canvas, const TRect& R, TColor Color, int Direction, double Scale);
// Tree expand glyph. Direction: 1 right (collapsed), 2 down (expanded). Modern (or Windows 10 and
// later) draws a chevron; otherwise a triangle outlined in OutlineColor.
void DrawExpandArrow(TCanvas* Canvas, const TRect& R, TColor Color, TColor OutlineColor, int Direction,
                     double Scale, bool Modern);

void DrawMenuBullet(TCanvas* Canvas, const TRect& R, TColor Color, double Scale);
void DrawMenuCheckMark(TCanvas* Canvas, const TRect& R, TColor Color, double Scale);

} // namespace zk
