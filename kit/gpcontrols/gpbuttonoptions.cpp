/*
 * Setters here skip an unchanged value, store a new one, and call Changed only if the setting can
 * show now: gradient settings under a gradient fill, arrow thickness with the modern arrow, badge
 * settings on a visible badge. A value stored silently appears later, because changing the fill
 * style, arrow type or visibility notifies by itself.
 */
#include "kit/gpcontrols/gpbuttonoptions.h"

namespace zk {

// Does not call Changed, so the caller has to repaint, as the button's SetOptions does. FState,
// OnChange and FControl stay the target's own.
bool TzkGPButtonOptions::Assign(const TPersistent* Source) {
    auto* src = dynamic_cast<const TzkGPButtonOptions*>(Source);
    if (!src)
        return TPersistent::Assign(Source);
    FColors = src->FColors;
    FFrameColors = src->FFrameColors;
    FFrameWidth = src->FFrameWidth;
    FFontColors = src->FFontColors;
    FAlphas = src->FAlphas;
    FFrameAlphas = src->FFrameAlphas;
    FShapeStyle = src->FShapeStyle;
    FShapeCornerRadius = src->FShapeCornerRadius;
    FArrowSize = src->FArrowSize;
    FArrowAreaSize = src->FArrowAreaSize;
    FShapeFillStyle = src->FShapeFillStyle;
    FStyleColors = src->FStyleColors;
    FArrowColors = src->FArrowColors;
    FArrowAlphas = src->FArrowAlphas;
    FShapeStyleLineSize = src->FShapeStyleLineSize;
    return true;
}

// The gradient settings only show while the fill is a gradient.
void TzkGPButtonOptions::SetShapeFillGradientAngle(int Value) {
    // An angle out of range is refused, not clamped: 400 leaves the default 90, while -360 and 360
    // are accepted.
    if (Value == FShapeFillGradientAngle || Value < -360 || Value > 360)
        return;
    FShapeFillGradientAngle = Value;
    if (FShapeFillStyle == zkgpsfGradient)
        Changed();
}

void TzkGPButtonOptions::SetShapeFillGradientPressedAngle(int Value) {
    if (Value == FShapeFillGradientPressedAngle || Value < -360 || Value > 360)
        return;
    FShapeFillGradientPressedAngle = Value;
    if (FShapeFillStyle == zkgpsfGradient)
        Changed();
}

void TzkGPButtonOptions::SetShapeFillGradientColorOffset(std::uint8_t Value) {
    // Clamped before the comparison, so 250 counts as 100 and does nothing when the field already
    // holds 100.
    Value = std::min<std::uint8_t>(Value, 100);
    if (Value == FShapeFillGradientColorOffset)
        return;
    FShapeFillGradientColorOffset = Value;
    if (FShapeFillStyle == zkgpsfGradient)
        Changed();
}

void TzkGPButtonOptions::SetArrowThickness(std::uint8_t Value) {
    if (Value == 0 || Value == FArrowThickness)
        return;
    FArrowThickness = Value;
    if (FArrowType == zkgpatModern)
        Changed();
}

TzkGPButtonBadge::TzkGPButtonBadge() {
    FFont.SetName(L"Tahoma");
    FFont.SetStyle(TFontStyles{fsBold});
    FFont.SetColor(clWhite);
    FFont.SetHeight(-11);
    // Hooked up after the defaults are set, so they do not notify. The lambda holds this, which
    // ties the font to this badge object.
    FFont.OnChange = [this](TObject*) {
        if (FVisible)
            Changed();
    };
}

bool TzkGPButtonBadge::Assign(const TPersistent* Source) {
    auto* src = dynamic_cast<const TzkGPButtonBadge*>(Source);
    if (!src)
        return TPersistent::Assign(Source);
    FColor = src->FColor;
    FColorAlpha = src->FColorAlpha;
    FText = src->FText;
    FVisible = src->FVisible;
    FFont.Assign(&src->FFont);
    // Needed even when the copied state is hidden: a badge that was visible has to be painted
    // away.
    Changed();
    return true;
}

void TzkGPButtonBadge::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    if (FVisible)
        Changed();
}

void TzkGPButtonBadge::SetColorAlpha(std::uint8_t Value) {
    if (Value == FColorAlpha)
        return;
    FColorAlpha = Value;
    if (FVisible)
        Changed();
}

void TzkGPButtonBadge::SetText(const std::wstring& Value) {
    if (Value == FText)
        return;
    FText = Value;
    if (FVisible)
        Changed();
}

void TzkGPButtonBadge::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed();
}

} // namespace zk
