// TzkGPButton: the anti-aliased push button. One of 35 outlines filled with a colour or gradient per
// state, a frame, an optional drop-down arrow and split part, image and caption (GDI or GDI+ text),
// a count badge, and a fluent light that follows the mouse and ripples from a click.
#pragma once
#include <memory>
#include "kit/controls/buttoncontrol.h"
#include "kit/gpcontrols/gpbuttonoptions.h"

namespace zk {

using TzkPaintContentEvent = TEvent<TCanvas*, const TRect&, TzksCtrlState>;

// The window timer of the click ripple.
constexpr UINT_PTR FluentRippleTimerId = 51;
constexpr int FluentRippleInterval = 20; // ms

class TzkGPButton : public TzkCustomButtonControl {
    VCL_CLASS(TzkGPButton, TzkCustomButtonControl)
  public:
    explicit TzkGPButton(TComponent* AOwner);
    ~TzkGPButton() override;

    TzksCtrlState GetCtrlState() override;
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void DoMouseLeave() override;
    bool CanAnimateFocused() override { return CanFocused(); }
    void ReleaseGroupButtons() override;
    void AcceleratorClick() override { ButtonClick(); }
    void ButtonClick() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;

    // The default-button rule: Focused is the control that just took the focus.
    void FocusChanged(TControl* Focused);
    // Enter and Escape for the default and cancel buttons (CM_DIALOGKEY); true when the key was taken.
    bool DialogKey(WORD Key, TShiftState Shift);

    TzkGPButtonOptions* Options() const { return FOptions.get(); }
    void SetOptions(const TzkGPButtonOptions* Value) {
        FOptions->Assign(Value);
        RePaintControl();
    }
    TzkGPButtonBadge* Badge() const { return FBadge.get(); }
    void SetBadge(const TzkGPButtonBadge* Value) { FBadge->Assign(Value); }
    int HotImageIndex() const { return FHotImageIndex; }
    void SetHotImageIndex(int Value) { SetInt(FHotImageIndex, Value); }
    int PressedImageIndex() const { return FPressedImageIndex; }
    void SetPressedImageIndex(int Value) { SetInt(FPressedImageIndex, Value); }
    int FocusedImageIndex() const { return FFocusedImageIndex; }
    void SetFocusedImageIndex(int Value) { SetInt(FFocusedImageIndex, Value); }
    int ImageMargin() const { return FImageMargin; }
    void SetImageMargin(int Value) {
        if (Value >= 0)
            SetInt(FImageMargin, Value);
    }
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    int WidthWithCaption() const { return FWidthWithCaption; }
    void SetWidthWithCaption(int Value) { FWidthWithCaption = Value; }
    int WidthWithoutCaption() const { return FWidthWithoutCaption; }
    void SetWidthWithoutCaption(int Value) { FWidthWithoutCaption = Value; }
    bool UseGalleryMenuCaption() const { return FUseGalleryMenuCaption; }
    void SetUseGalleryMenuCaption(bool Value) { SetBool(FUseGalleryMenuCaption, Value); }
    bool UseGalleryMenuImage() const { return FUseGalleryMenuImage; }
    void SetUseGalleryMenuImage(bool Value) { SetBool(FUseGalleryMenuImage, Value); }
    bool FluentLightEffect() const { return FFluentLightEffect; }
    void SetFluentLightEffect(bool Value) { SetBool(FFluentLightEffect, Value); }
    bool ScaleMarginAndSpacing() const { return FScaleMarginAndSpacing; }
    void SetScaleMarginAndSpacing(bool Value) { FScaleMarginAndSpacing = Value; }
    bool ScaleFrameWidth() const { return FScaleFrameWidth; }
    void SetScaleFrameWidth(bool Value) { FScaleFrameWidth = Value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { SetBool(FDefault, Value); }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool ModalSetting() const { return FModalSetting; }
    void SetModalSetting(bool Value) { FModalSetting = Value; }

    TzkPaintContentEvent OnPaintContent;

    // The ripple's state, for the painter and the tests.
    bool FluentRippleRunning() const { return FMouseLDown; }
    int FluentRippleStep() const { return FFluentLightPressedEffectAmount; }
    bool Active() const { return FActive; }

  protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

  private:
    void PaintGPButton(TCanvas* Canvas, TzksCtrlState State, bool Separator, bool WithContent);
    void DrawContent(TCanvas* Canvas, Gdiplus::Graphics* G, TRect R, TzksCtrlState State,
                     TButtonLayout Layout);
    void DrawBadge(TCanvas* Canvas, Gdiplus::Graphics* G);
    void FillSeparator(TCanvas* Canvas, TzksCtrlState State);
    int StateImageIndex(TzksCtrlState State) const;
    void StopRipple();
    void NotifyDefaultButtons(TControl* Focused);
    void SetInt(int& Field, int Value) {
        if (Field == Value)
            return;
        Field = Value;
        RePaintControl();
    }
    void SetBool(bool& Field, bool Value) {
        if (Field == Value)
            return;
        Field = Value;
        RePaintControl();
    }

    std::unique_ptr<TzkGPButtonOptions> FOptions;
    std::unique_ptr<TzkGPButtonBadge> FBadge;
    int FHotImageIndex = -1;
    int FPressedImageIndex = -1;
    int FFocusedImageIndex = -1;
    int FImageMargin = 0;
    bool FShowCaption = true;
    int FWidthWithCaption = 0;
    int FWidthWithoutCaption = 0;
    bool FUseGalleryMenuCaption = false;
    bool FUseGalleryMenuImage = false;
    bool FFluentLightEffect = false;
    bool FScaleMarginAndSpacing = false;
    bool FScaleFrameWidth = true;
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
    bool FModalSetting = false;

    int FMouseX = 0;
    int FMouseY = 0;
    bool FMouseLDown = false;
    int FFluentLightPressedEffectAmount = 0;
    bool FActive = false;
};

} // namespace zk
