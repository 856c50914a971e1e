// TzkGPCustomButton: the body every GDI+ button shares. One of 35 outlines filled with a colour or
// gradient per state, a frame, an optional drop-down arrow and split part, a count badge, a fluent
// light that follows the mouse and ripples from a click, the state rule, default and cancel buttons.
// What a button shows inside the body (image and caption, a vector glyph...) is PaintContent's.
#pragma once
#include <memory>
#include <optional>
#include "kit/controls/buttoncontrol.h"
#include "kit/gpcontrols/gpbuttonoptions.h"

namespace zk {

struct TzkGPButtonBody;
template <class Key> class TzkFaceCache;

// The bodies a button keeps drawn (one per state it shows, as a rule): at most this many faces of
// Width x Height x 4 bytes each. A face's key holds the colours the style resolved to, so a style
// switch keeps them: a colour it changes misses, and switching back finds the old style's faces.
constexpr std::size_t GPButtonKeptFaces = 4;

// The window timer of the click ripple.
constexpr UINT_PTR FluentRippleTimerId = 51;
constexpr int FluentRippleInterval = 20; // ms

class TzkGPCustomButton : public TzkCustomButtonControl {
    VCL_CLASS(TzkGPCustomButton, TzkCustomButtonControl)
  public:
    // AShowCaption is the button's ShowCaption default.
    TzkGPCustomButton(TComponent* AOwner, bool AShowCaption);
    ~TzkGPCustomButton() override;

    TzksCtrlState GetCtrlState() override;
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void DoMouseLeave() override;
    bool CanAnimateFocused() override { return CanFocused(); }
    void AcceleratorClick() override { ButtonClick(); }
    void ButtonClick() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;
    void Dispatch(TMessage& Message) override;

    TzkGPButtonOptions* Options() const { return FOptions.get(); }
    void SetOptions(const TzkGPButtonOptions* Value) {
        FOptions->Assign(Value);
        RePaintControl();
    }
    TzkGPButtonBadge* Badge() const { return FBadge.get(); }
    void SetBadge(const TzkGPButtonBadge* Value) { FBadge->Assign(Value); }
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    int WidthWithCaption() const { return FWidthWithCaption; }
    void SetWidthWithCaption(int Value) { FWidthWithCaption = Value; }
    int WidthWithoutCaption() const { return FWidthWithoutCaption; }
    void SetWidthWithoutCaption(int Value) { FWidthWithoutCaption = Value; }
    bool FluentLightEffect() const { return FFluentLightEffect; }
    void SetFluentLightEffect(bool Value) { SetAndRepaint(FFluentLightEffect, Value); }
    bool ScaleFrameWidth() const { return FScaleFrameWidth; }
    void SetScaleFrameWidth(bool Value) { FScaleFrameWidth = Value; }
    using TzkCustomButtonControl::Cancel;
    using TzkCustomButtonControl::Default;
    using TzkCustomButtonControl::SetCancel;
    using TzkCustomButtonControl::SetDefault;
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool ModalSetting() const { return FModalSetting; }
    void SetModalSetting(bool Value) { FModalSetting = Value; }

    // The ripple's state, for the painter and the tests.
    bool FluentRippleRunning() const { return FMouseLDown; }
    int FluentRippleStep() const { return FFluentLightPressedEffectAmount; }
    using TzkCustomButtonControl::Active;
    // The bodies kept drawn and how many were drawn since the button was made.
    std::size_t KeptFaceCount() const;
    int FacesDrawn() const;

  protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    // Only a TzkGPButton that takes the focus takes the default role away: any other control, a glyph
    // button included, leaves the default button active.
    bool DefaultRoleTakenBy(const TControl* Focused) const override;

    // Draws what the button shows inside its body, in a pass with content. R is the client rect less
    // the drop-down arrow and split areas; the canvas brush is clear and its font is the control font
    // in the state's font colour. G is the pass's GDI+ graphics: reset it before drawing with GDI.
    // Layout is the button's layout with left and right exchanged for right-to-left reading.
    virtual void PaintContent(TCanvas* Canvas, std::optional<Gdiplus::Graphics>& G, TRect R,
                              TzksCtrlState State, TButtonLayout Layout) = 0;
    // Scales what every GDI+ button scales: the frame width (with ScaleFrameWidth), the shape and
    // arrow sizes, the arrow thickness (when the options ask), the badge font and the caption widths.
    void ScaleBody(int M, int D);
    // Whether PaintContent draws with G; when not, G is left empty.
    virtual bool ContentUsesGraphics() const { return true; }

  private:
    // The values the body in State is drawn from; ContentRect receives what the arrow leaves.
    TzkGPButtonBody BodyOf(TzksCtrlState State, bool Separator, TRect& ContentRect);
    void PaintGPButton(TCanvas* Canvas, TzksCtrlState State, bool Separator, bool WithContent);
    void DrawBadge(TCanvas* Canvas, Gdiplus::Graphics* G);
    void StopRipple();

    std::unique_ptr<TzkGPButtonOptions> FOptions;
    std::unique_ptr<TzkGPButtonBadge> FBadge;
    bool FShowCaption;
    int FWidthWithCaption = 0;
    int FWidthWithoutCaption = 0;
    bool FFluentLightEffect = false;
    bool FScaleFrameWidth = true;
    TModalResult FModalResult = mrNone;
    bool FModalSetting = false;

    int FMouseX = 0;
    int FMouseY = 0;
    bool FMouseLDown = false;
    int FFluentLightPressedEffectAmount = 0;
    std::unique_ptr<TzkFaceCache<TzkGPButtonBody>> FBodyFaces;
};

} // namespace zk
