// The custom title bar at work: with TTitleBar enabled and a TTitleBarPanel as its control, the
// caption area becomes client area (the frame keeps its side and bottom borders), the panel fills
// the strip and draws the window's minimize, maximize/restore and close buttons at its right, and
// the strip's empty places answer the system as caption (drag, double-click, system menu) or as
// the top resize border. The settings themselves are TTitleBar's, in vcl/forms/forms.h.
#pragma once
#include "vcl/forms/forms.h"

namespace vcl {

// The form's share of the title bar: the frame calculation and the hit test. True when the message
// was answered here (TCustomForm::WndProc then stops).
bool TitleBarFormMessage(TCustomForm* Form, TMessage& Message);

// True while Form shows a working custom title bar (enabled, with a panel, a top-level window).
bool TitleBarActive(TCustomForm* Form);

// The colours the bar paints with now, following the active style and the form's activation.
struct TTitleBarColors {
    TColor Background, Foreground;
    TColor ButtonBackground, ButtonForeground;
    TColor HoverBackground, HoverForeground;
    TColor PressedBackground, PressedForeground;
};
TTitleBarColors TitleBarColors(const TTitleBar* Bar, bool Active);

// Thickness of the top resize border kept inside the strip, at a DPI (0 while maximized).
int TitleBarResizeBorder(int Dpi);

} // namespace vcl
