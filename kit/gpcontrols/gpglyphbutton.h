// TzkGPGlyphButton: a GDI+ button that shows one of the kit's vector glyphs in a square box inside
// its body, optionally with a caption beside, above or below it; and TzkGPGlyphOptions, the glyph's
// kind, per-state colours, stroke and size.
#pragma once
#include <array>
#include <cstdint>
#include "kit/gpcontrols/glyphstatecolors.h"
#include "kit/gpcontrols/gpbuttonbase.h"
#include "kit/gputils/glyphs.h"

namespace zk {

// The glyph of a glyph button. The per-state getters answer for FState, which the painter sets
// before it asks; with StyleColors the colours come resolved through the active style.
class TzkGPGlyphOptions : public TzkGlyphStateColors {
    VCL_CLASS(TzkGPGlyphOptions, TzkGlyphStateColors)
  public:
    using TzkGlyphStateColors::TzkGlyphStateColors;
    // Copies kind, colours, alphas, StyleColors and Thickness; Size and ThicknessScaled stay.
    bool Assign(const TPersistent* Source) override;

    TzkGPButtonGlyphKind Kind() const { return FKind; }
    void SetKind(TzkGPButtonGlyphKind Value) { SetValue(FKind, Value); }
    std::uint8_t Thickness() const { return FThickness; }
    void SetThickness(std::uint8_t Value) {
        if (Value > 0)
            SetValue(FThickness, Value);
    }
    bool ThicknessScaled() const { return FThicknessScaled; }
    void SetThicknessScaled(bool Value) { SetValue(FThicknessScaled, Value); }
    int Size() const { return FSize; }
    void SetSize(int Value) {
        if (Value >= 0)
            SetValue(FSize, Value);
    }

  private:
    TzkGPButtonGlyphKind FKind = zkgpbgkPriorArrow;
    std::uint8_t FThickness = 2;
    bool FThicknessScaled = false;
    int FSize = 0;
};

// Where a glyph button puts its glyph and its caption.
struct TzkGPGlyphLayout {
    TRect Box;      // the square glyph box
    TGPRectF Glyph; // the rectangle the glyph is drawn in (a fixed size and the extra inset applied)
    TRect Caption;  // the caption's rectangle
};

// The glyph box of a content rectangle R (the client rect less the arrow and split areas) in a
// control of ControlWidth x ControlHeight: with a caption the glyph keeps a column (or a row) of the
// layout (right-to-left already applied); a sixth of R's shorter side plus the frame width is left
// around it and the box is made square. Size > 0 fixes the glyph's side. InsetKind kinds are drawn
// ControlHeight / 20 further in, except with a fixed size, MinMargins, a glyph above the caption or
// a glyph below one. TextMargin >= 0 keeps the caption clear of a square column of the control's height.
TzkGPGlyphLayout CalcGPGlyphLayout(TRect R, int ControlWidth, int ControlHeight, int FrameWidth,
                                   bool ShowCaption, TButtonLayout Layout, int Size, bool InsetKind,
                                   bool MinMargins, int TextMargin);

class TzkGPGlyphButton : public TzkGPCustomButton {
    VCL_CLASS(TzkGPGlyphButton, TzkGPCustomButton)
  public:
    explicit TzkGPGlyphButton(TComponent* AOwner);

    bool IsGroupKind(const TzkCustomButtonControl* Other) const override {
        return dynamic_cast<const TzkGPGlyphButton*>(Other);
    }
    void ChangeScale(int M, int D, bool isDpiChange) override;

    TzkGPGlyphOptions* GlyphOptions() const { return FGlyphOptions.get(); }
    void SetGlyphOptions(const TzkGPGlyphOptions* Value) {
        FGlyphOptions->Assign(Value);
        RePaintControl();
    }
    int TextMargin() const { return FTextMargin; }
    void SetTextMargin(int Value) { SetAndRepaint(FTextMargin, Value); }
    TColor ColorValue() const { return FColorValue; }
    void SetColorValue(TColor Value);

    TNotifyEvent OnColorValueChange;

  protected:
    void PaintContent(TCanvas* Canvas, std::optional<Gdiplus::Graphics>& G, TRect R, TzksCtrlState State,
                      TButtonLayout Layout) override;

    // Set by buttons built on this one that want the glyph as large as the box allows.
    bool FMinMargins = false;

  private:
    std::unique_ptr<TzkGPGlyphOptions> FGlyphOptions;
    int FTextMargin = -1;
    TColor FColorValue = clRed;
};

} // namespace zk
