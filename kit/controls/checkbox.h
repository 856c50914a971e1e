// TzkCheckBox: a check mark (the style's, or custom images per check state and control state)
// beside the caption and image, with an optional third, grayed state.
#pragma once
#include "kit/controls/buttoncontrol.h"
#include "kit/images/imagecollection.h"

namespace zk {

// The alpha of a disabled custom check mark drawn from the normal image.
constexpr std::uint8_t DisabledCheckImageAlpha = 120;

class TzkCheckBox : public TzkCustomButtonControl {
    VCL_CLASS(TzkCheckBox, TzkCustomButtonControl)
  public:
    explicit TzkCheckBox(TComponent* AOwner);
    ~TzkCheckBox() override;

    TzksCtrlState GetCtrlState() override;
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    bool GetGlowParams(TzksCtrlState State, TColor& Color, std::uint8_t& Alpha, int& Size) override;
    void AcceleratorClick() override { ButtonClick(); }
    // Moves to the next check state, then fires the click.
    void ButtonClick() override;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    bool DoAccessibleAction(int Child) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;

    TCheckBoxState State() const { return FState; }
    // Stores, repaints and, unless a click is changing it, fires the click once.
    virtual void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { SetAndRepaint(FAllowGrayed, Value); }
    // taRightJustify: the caption right of the box; taLeftJustify: left of it (mirrored for
    // right-to-left reading). Other values are ignored.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool UseFontColorToStyleColor() const { return FUseFontColorToStyleColor; }
    void SetUseFontColorToStyleColor(bool Value) { SetAndRepaint(FUseFontColorToStyleColor, Value); }
    TzkCustomImageCollection* CustomImages() const { return FCustomImages; }
    void SetCustomImages(TzkCustomImageCollection* Value);

    // Custom check marks: [check state][control state], control states normal, hot, pressed, disabled.
    int CustomCheckedImageIndex() const { return FIndex[1][0]; }
    void SetCustomCheckedImageIndex(int Value) { SetAndRepaint(FIndex[1][0], Value); }
    int CustomCheckedImageHotIndex() const { return FIndex[1][1]; }
    void SetCustomCheckedImageHotIndex(int Value) { SetAndRepaint(FIndex[1][1], Value); }
    int CustomCheckedImagePressedIndex() const { return FIndex[1][2]; }
    void SetCustomCheckedImagePressedIndex(int Value) { SetAndRepaint(FIndex[1][2], Value); }
    int CustomCheckedImageDisabledIndex() const { return FIndex[1][3]; }
    void SetCustomCheckedImageDisabledIndex(int Value) { SetAndRepaint(FIndex[1][3], Value); }
    int CustomUnCheckedImageIndex() const { return FIndex[0][0]; }
    void SetCustomUnCheckedImageIndex(int Value) { SetAndRepaint(FIndex[0][0], Value); }
    int CustomUnCheckedImageHotIndex() const { return FIndex[0][1]; }
    void SetCustomUnCheckedImageHotIndex(int Value) { SetAndRepaint(FIndex[0][1], Value); }
    int CustomUnCheckedImagePressedIndex() const { return FIndex[0][2]; }
    void SetCustomUnCheckedImagePressedIndex(int Value) { SetAndRepaint(FIndex[0][2], Value); }
    int CustomUnCheckedImageDisabledIndex() const { return FIndex[0][3]; }
    void SetCustomUnCheckedImageDisabledIndex(int Value) { SetAndRepaint(FIndex[0][3], Value); }
    int CustomGrayedImageIndex() const { return FIndex[2][0]; }
    void SetCustomGrayedImageIndex(int Value) { SetAndRepaint(FIndex[2][0], Value); }
    int CustomGrayedImageHotIndex() const { return FIndex[2][1]; }
    void SetCustomGrayedImageHotIndex(int Value) { SetAndRepaint(FIndex[2][1], Value); }
    int CustomGrayedImagePressedIndex() const { return FIndex[2][2]; }
    void SetCustomGrayedImagePressedIndex(int Value) { SetAndRepaint(FIndex[2][2], Value); }
    int CustomGrayedImageDisabledIndex() const { return FIndex[2][3]; }
    void SetCustomGrayedImageDisabledIndex(int Value) { SetAndRepaint(FIndex[2][3], Value); }

    // The custom image drawn for a check state in a control state, and its alpha (-1: none).
    int CustomImageIndexFor(TCheckBoxState Check, TzksCtrlState Ctrl, std::uint8_t& Alpha) const;
    // The box lies right of the caption.
    bool BoxAtRight() const;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
    bool FUseFontColorToStyleColor = false;
    TzkCustomImageCollection* FCustomImages = nullptr;
    int FIndex[3][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    // A click is changing the state: the change fires no click of its own.
    bool FChanging = false;
};

} // namespace zk
