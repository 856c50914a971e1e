// What lies behind a control: the parent's painting captured into the control's canvas, the
// background painters of the kit's own containers, and an in-place blur.
#pragma once
#include "kit/drawutils/kitbase.h"

namespace zk {

void DrawTabPane(TCanvas* Canvas, const TRect& R, TControl* Control);
void DrawToolBarBackground(TCanvas* Canvas, const TRect& R, TControl* Control);
void DrawStatusBarBackground(TCanvas* Canvas, const TRect& R, TControl* Control);
void DrawStatusPane(TCanvas* Canvas, const TRect& R, TControl* Control);

// A one-pixel frame; R then shrinks by 1 on every side, so calls nest.
void DrawFrame3D(TCanvas* Canvas, TRect& R, TColor TopLeftColor, TColor BottomRightColor);

// Draws into Canvas (origin at the control's client origin) what the parent shows at the control's
// place when the control is absent, with the windowless siblings before it in the list.
void PaintParentBackground(TControl* Control, TCanvas* Canvas);

// Stack blur over the blue, green and red bytes of a 32-bit bitmap; every alpha becomes 255.
// Nothing happens for Radius <= 0 or a bitmap that is not 32 bits per pixel.
void StackBlur(TBitmap* Bitmap, int Radius);

} // namespace zk
