// TzkLabel: a windowed label over the parent's captured image. Sizes itself to its text, aligns it
// both ways, wraps, ends it in an ellipsis, marks an accelerator that focuses another control, draws
// an optional glow around the text, and can move its form when dragged.
#pragma once
#include <memory>
#include <string>
#include "kit/controls/panel.h"

namespace zk {

enum class TzkVertAlignment { zkvtaTop, zkvtaCenter, zkvtaBottom };
using enum TzkVertAlignment;

class TzkLabel : public TzkCustomControl {
    VCL_CLASS(TzkLabel, TzkCustomControl)
  public:
    explicit TzkLabel(TComponent* AOwner);
    ~TzkLabel() override;

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void Dispatch(TMessage& Message) override;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    bool DoAccessibleAction(int Child) override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TzkVertAlignment VertAlignment() const { return FVertAlignment; }
    void SetVertAlignment(TzkVertAlignment Value);
    // Kept with the form only: VertAlignment places the text.
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value) { FLayout = Value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool ShowEllipsis() const { return FShowEllipsis; }
    void SetShowEllipsis(bool Value);
    bool PathEllipsis() const { return FPathEllipsis; }
    void SetPathEllipsis(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    TzkGlowEffect* GlowEffect() const { return FGlowEffect.get(); }
    void SetGlowEffect(const TzkGlowEffect* Value);
    bool UseFontColorToStyleColor() const { return FUseFontColorToStyleColor; }
    void SetUseFontColorToStyleColor(bool Value);
    bool DragForm() const { return FDragForm; }
    void SetDragForm(bool Value) { FDragForm = Value; }
    bool DragTopForm() const { return FDragTopForm; }
    void SetDragTopForm(bool Value) { FDragTopForm = Value; }

  protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    virtual std::wstring GetLabelText() { return Caption(); }
    // Sizes the label to its text (AutoSize).
    virtual void AdjustLabelBounds();
    // Draws, or with DT_CALCRECT measures, the text into Rect.
    virtual void DrawLabelText(TCanvas* Canvas, TRect& Rect, UINT Flags);
    // True when the cached glow no longer matches the text drawn with Flags into the box R; it then
    // remembers the inputs.
    virtual bool GlowNeedsUpdate(TCanvas* Canvas, const TRect& R, UINT Flags);

  private:
    bool Loading() const { return ComponentState().Contains(csLoading); }
    void Changed(bool Resize);
    UINT TextFlags() const;

    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TzkVertAlignment FVertAlignment = zkvtaTop;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FShowEllipsis = false;
    bool FPathEllipsis = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
    std::unique_ptr<TzkGlowEffect> FGlowEffect;
    bool FUseFontColorToStyleColor = false;
    bool FDragForm = false;
    bool FDragTopForm = true;
    TzkFormDragger FDragger;

    // The glow image, kept until the text, its box, flags, font or glow change.
    TzkCaptionGlowCache FGlow;
};

} // namespace zk
