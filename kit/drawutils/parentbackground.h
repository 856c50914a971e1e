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
// From this many pixels on, StackBlur shares the work with a second thread (when there are two cores).
// Measured under Wine (bench_paint, two threads against one in turns) a second thread cost more than
// it saved up to 4 megapixels, starting it included: only larger images are split.
constexpr long long StackBlurThreadPixels = 16ll * 1024 * 1024;
// StackBlur on one thread, or on two for Threads >= 2, whatever the size; with AllowAvx2 false it
// keeps to the SSE2 path even where the CPU has AVX2 (tests and benchmarks).
void StackBlurWithThreads(TBitmap* Bitmap, int Radius, int Threads, bool AllowAvx2 = true);
// Whether this CPU runs StackBlur's AVX2 path (asked once).
bool StackBlurHasAvx2();

} // namespace zk
