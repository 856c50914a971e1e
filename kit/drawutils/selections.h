// Selections, focus rectangles, dotted lines and separators in the look of the control's style.
#pragma once
#include <cstdint>
#include "kit/drawutils/kitbase.h"

namespace zk {

// The style's selected-cell element (the system's highlight without themes or on Windows XP)
// blended onto R with Alpha, each pixel keeping the element's own coverage. Nothing when R has no
// width or no height.
void DrawSelectionRect(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control);
// R filled with Canvas.Brush.Color at a constant Alpha (nothing for clNone).
void FillAlphaRect(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha);
// An item selection: translucent under a style while unfocused, solid or the style's selected
// cell otherwise. ForceSolid draws as if focused.
void DrawSelection(TCanvas* Canvas, const TRect& R, bool Focused, bool ForceSolid, const TControl* Control);
void DrawSelectionAlpha(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control);
// A hot popup menu item blended with Alpha.
void DrawMenuItemSelection(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control);

// A dotted rectangle in Canvas.Font.Color, one pixel on, one off, alternating around the corners;
// two rings from a scale of 1.5.
void DrawFocusRectDotted(TCanvas* Canvas, const TRect& R, double Scale);
// Every other pixel from (X1, Y1) towards (X2, Y2), the end excluded, for vertical (X1 = X2) or
// horizontal (Y1 = Y2) lines; the canvas pen takes the font colour.
void DrawDottedLine(TCanvas* Canvas, int X1, int Y1, int X2, int Y2, TColor Color);
// A two-pixel vertical separator (shadow, then highlight) at R's left edge, or its right edge
// when AtRight, R's height; drawn half transparent.
void DrawSeparator(TCanvas* Canvas, const TRect& R, bool AtRight, const TControl* Control);
// Its horizontal counterpart at R's top, R's width.
void DrawHorzSeparator(TCanvas* Canvas, const TRect& R, const TControl* Control);

} // namespace zk
