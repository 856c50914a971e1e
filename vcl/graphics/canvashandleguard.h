// A canvas pointed at another DC for a scope: the canvas gets back the DC it had before on every
// path out (a measure on the screen DC inside a paint, an owner-drawn item's DC).
#pragma once
#include "vcl/graphics/graphics.h"

namespace vcl {

class TCanvasHandleGuard {
  public:
    TCanvasHandleGuard(TCanvas* Canvas, HDC DC) : FCanvas(Canvas), FOuter(Canvas->CurrentHandle()) {
        Canvas->SetHandle(DC);
    }
    ~TCanvasHandleGuard() { FCanvas->SetHandle(FOuter); }
    TCanvasHandleGuard(const TCanvasHandleGuard&) = delete;
    TCanvasHandleGuard& operator=(const TCanvasHandleGuard&) = delete;

  private:
    TCanvas* FCanvas;
    HDC FOuter;
};

} // namespace vcl
