// How TzkStyledForm follows the form's DPI: the scale factor of the frame's lengths and the client
// size kept across DPI and style changes. The messages that drive it are in styledformwndproc.cpp.

#include "kit/styledform/styledform.h"
#include <algorithm>

namespace zk {

void TzkStyledForm::ApplyScaleRule(bool DpiChange) {
    if (!FormUsable())
        return;
    const int formPPI = FForm->CurrentPPI();
    const double oldFactor = FScaleFactor;
    // The form was rescaled since the last call, so the percentage follows the ratio: 100 at 96
    // PPI becomes MulDiv(100, 144, 96) = 150 at 144 PPI, factor 1.5. The factor stays at 1.0 or
    // above even if the percentage falls below 100.
    if (FForm->Scaled() && formPPI != FPPI) {
        FScalePercent = MulDiv(FScalePercent, formPPI, FPPI);
        FScaleFactor = std::max(1.0, FScalePercent / 100.0);
        OnChangeScale(this, FScaleFactor);
        FPPI = formPPI;
        return;
    }
    int monitorPPI = formPPI;
    if (FForm->HandleAllocated() && Screen) {
        UINT dpi = GetDpiForWindow(FForm->Handle());
        // GetDpiForWindow returns 0 on failure; the monitor's own value then stands in.
        monitorPPI = dpi ? static_cast<int>(dpi) : Screen->MonitorFromWindow(FForm->Handle()).PixelsPerInch;
    }
    if (FForm->Scaled() && monitorPPI != formPPI) {
        FScaleFactor = std::max(1.0, static_cast<double>(monitorPPI) / formPPI);
    } else if (FForm->Scaled() && (monitorPPI != 96 || DpiChange)) {
        // DpiChange lets the factor return to 1.0 on a move to a 96 PPI monitor; without it that
        // case changes nothing.
        FScaleFactor = std::max(1.0, monitorPPI / 96.0);
    } else {
        return;
    }
    FScalePercent = RoundHalfEven(FScaleFactor * 100);
    if (FScaleFactor != oldFactor)
        OnChangeScale(this, FScaleFactor);
    FPPI = formPPI;
}

void TzkStyledForm::ApplyScaledClientSize(bool RecalcFrame) {
    if (!FormUsable() || (FClientWidth <= 0 && FClientHeight <= 0))
        return;
    // The frame is recalculated first, so that the client size set below is worked out with the
    // current frame.
    if (RecalcFrame && FForm->HandleAllocated())
        SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The stored size is unscaled: 400 at factor 1.5 gives 600. A dimension of 0 keeps the form's
    // current one.
    int w = FClientWidth > 0 ? RoundHalfEven(FClientWidth * FScaleFactor) : FForm->ClientWidth();
    int h = FClientHeight > 0 ? RoundHalfEven(FClientHeight * FScaleFactor) : FForm->ClientHeight();
    FForm->SetClientSize(w, h);
}

void TzkStyledForm::RestoreClientSize() {
    if (!FormUsable() || FClientWidth <= 0 || FClientHeight <= 0)
        return;
    TFormBorderStyle b = FForm->BorderStyle();
    // Forms with other border styles, such as a sizeable one, keep the size they have.
    if (b != bsSingle && b != bsDialog && b != bsToolWindow)
        return;
    const int w = RoundHalfEven(FClientWidth * FScaleFactor), h = RoundHalfEven(FClientHeight * FScaleFactor);
    // The first assignment of each pair makes the platform apply the second one again.
    FForm->SetClientSize(w - 1, FForm->ClientHeight());
    FForm->SetClientSize(w, FForm->ClientHeight());
    FForm->SetClientSize(FForm->ClientWidth(), h - 1);
    FForm->SetClientSize(FForm->ClientWidth(), h + 1);
}

} // namespace zk
