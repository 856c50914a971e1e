// The GDI-painted buttons: TzkButton draws one of the faces of TzkButtonStyleKind through the
// element painters, with an optional bold title line, caption and image (or their glow), a
// drop-down arrow or split area and a focus rectangle; it is also a default or cancel button.
// TzkThemedCustomButton paints the same faces and leaves the content to DrawContent.
#pragma once
#include <cstdint>
#include <memory>
#include "kit/controls/buttoncontrol.h"
#include "kit/images/imagecollection.h"

namespace zk {

enum class TzkButtonStyleKind {
    zkbsPushButton,
    zkbsToolButton,
    zkbsPushButtonTransparent,
    zkbsToolButtonTransparent,
    zkbsTransparent,
    zkbsLink,
    zkbsHeaderSection,
    zkbsUpSpinButton,
    zkbsDownSpinButton,
    zkbsLeftSpinButton,
    zkbsRightSpinButton,
    zkbsDropDownButton,
    zkbsColorButton,
    zkbsCustomImage,
    zkbsCustomImageOverContent,
    zkbsTab,
    zkbsTabTransparent,
    zkbsSegmentedLeft,
    zkbsSegmentedMiddle,
    zkbsSegmentedRight,
    zkbsSegmentedToolLeft,
    zkbsSegmentedToolMiddle,
    zkbsSegmentedToolRight,
    zkbsDropDownCombo
};
using enum TzkButtonStyleKind;
constexpr int ButtonStyleKindCount = static_cast<int>(zkbsDropDownCombo) + 1;

using TzkPaintButtonEvent = TEvent<TCanvas*, const TRect&, TzksCtrlState>;

// The painters of the faces (defined with the table of the style kinds in button.cpp).
enum class TzkFacePainter : std::uint8_t;

// The colours of the colour-button face per state. clNone: that part is not painted.
class TzkButtonColorOptions : public TPersistent {
    VCL_CLASS(TzkButtonColorOptions, TPersistent)
  public:
    TzkButtonColorOptions() = default;
    bool Assign(const TPersistent* Source) override;

    // The control whose style resolves the colours.
    TControl* Control() const { return FControl; }
    void SetControl(TControl* Value) { FControl = Value; }
    // The state the reading operations answer for; the button sets it before it reads.
    TzksCtrlState State() const { return FState; }
    void SetState(TzksCtrlState Value) { FState = Value; }

    TColor NormalColor() const { return FNormalColor; }
    void SetNormalColor(TColor Value) { Set(FNormalColor, Value); }
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor Value) { Set(FHotColor, Value); }
    TColor PressedColor() const { return FPressedColor; }
    void SetPressedColor(TColor Value) { Set(FPressedColor, Value); }
    TColor FocusedColor() const { return FFocusedColor; }
    void SetFocusedColor(TColor Value) { Set(FFocusedColor, Value); }
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value) { Set(FDisabledColor, Value); }
    TColor FrameNormalColor() const { return FFrameNormalColor; }
    void SetFrameNormalColor(TColor Value) { Set(FFrameNormalColor, Value); }
    TColor FrameHotColor() const { return FFrameHotColor; }
    void SetFrameHotColor(TColor Value) { Set(FFrameHotColor, Value); }
    TColor FramePressedColor() const { return FFramePressedColor; }
    void SetFramePressedColor(TColor Value) { Set(FFramePressedColor, Value); }
    TColor FrameFocusedColor() const { return FFrameFocusedColor; }
    void SetFrameFocusedColor(TColor Value) { Set(FFrameFocusedColor, Value); }
    TColor FrameDisabledColor() const { return FFrameDisabledColor; }
    void SetFrameDisabledColor(TColor Value) { Set(FFrameDisabledColor, Value); }
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Value);
    TColor FontNormalColor() const { return FFontNormalColor; }
    void SetFontNormalColor(TColor Value) { Set(FFontNormalColor, Value); }
    TColor FontHotColor() const { return FFontHotColor; }
    void SetFontHotColor(TColor Value) { Set(FFontHotColor, Value); }
    TColor FontPressedColor() const { return FFontPressedColor; }
    void SetFontPressedColor(TColor Value) { Set(FFontPressedColor, Value); }
    TColor FontFocusedColor() const { return FFontFocusedColor; }
    void SetFontFocusedColor(TColor Value) { Set(FFontFocusedColor, Value); }
    TColor FontDisabledColor() const { return FFontDisabledColor; }
    void SetFontDisabledColor(TColor Value) { Set(FFontDisabledColor, Value); }
    TColor TitleFontNormalColor() const { return FTitleFontNormalColor; }
    void SetTitleFontNormalColor(TColor Value) { Set(FTitleFontNormalColor, Value); }
    TColor TitleFontHotColor() const { return FTitleFontHotColor; }
    void SetTitleFontHotColor(TColor Value) { Set(FTitleFontHotColor, Value); }
    TColor TitleFontPressedColor() const { return FTitleFontPressedColor; }
    void SetTitleFontPressedColor(TColor Value) { Set(FTitleFontPressedColor, Value); }
    TColor TitleFontFocusedColor() const { return FTitleFontFocusedColor; }
    void SetTitleFontFocusedColor(TColor Value) { Set(FTitleFontFocusedColor, Value); }
    TColor TitleFontDisabledColor() const { return FTitleFontDisabledColor; }
    void SetTitleFontDisabledColor(TColor Value) { Set(FTitleFontDisabledColor, Value); }
    // The colours are resolved through the control's style.
    bool StyleColors() const { return FStyleColors; }
    void SetStyleColors(bool Value);

    TNotifyEvent OnChange;

    // The colours of the current state (through the style when StyleColors is set).
    TColor FaceColor() const;
    TColor FrameColor() const;
    TColor FontColor() const;
    TColor TitleFontColor() const;

  private:
    void Set(TColor& Field, TColor Value);
    void Changed() { OnChange(this); }
    TColor Pick(TColor Normal, TColor Hot, TColor Pressed, TColor Focused, TColor Disabled) const;

    TControl* FControl = nullptr;
    TzksCtrlState FState = zksNormal;
    TColor FNormalColor = clBtnFace;
    TColor FHotColor = clBtnFace;
    TColor FPressedColor = clBtnShadow;
    TColor FFocusedColor = clBtnFace;
    TColor FDisabledColor = clBtnFace;
    TColor FFrameNormalColor = clBtnShadow;
    TColor FFrameHotColor = clHighlight;
    TColor FFramePressedColor = clHighlight;
    TColor FFrameFocusedColor = clHighlight;
    TColor FFrameDisabledColor = clBtnShadow;
    int FFrameWidth = 1;
    TColor FFontNormalColor = clBtnText;
    TColor FFontHotColor = clBtnText;
    TColor FFontPressedColor = clBtnText;
    TColor FFontFocusedColor = clBtnText;
    TColor FFontDisabledColor = clBtnShadow;
    TColor FTitleFontNormalColor = clBtnText;
    TColor FTitleFontHotColor = clBtnText;
    TColor FTitleFontPressedColor = clBtnText;
    TColor FTitleFontFocusedColor = clBtnText;
    TColor FTitleFontDisabledColor = clBtnShadow;
    bool FStyleColors = true;
};

// What the face painting hands to the content painting.
struct TzkButtonFacePaint {
    // The content rectangle (after title, drop-down part and margins).
    TRect ContentRect;
    // The custom image's content margins (Left, Top, Right, Bottom fields), zero without them.
    TRect ContentMargins;
    // The face's text colour (before the caption rules).
    TColor TextColor = clNone;
    // The caption colour, also in the canvas font.
    TColor CaptionColor = clNone;
    // Layout with left and right swapped for right-to-left reading.
    TButtonLayout Layout = blGlyphLeft;
};

// The face, keys and property model shared by TzkButton and TzkThemedCustomButton.
class TzkCustomStyledButton : public TzkCustomButtonControl {
    VCL_CLASS(TzkCustomStyledButton, TzkCustomButtonControl)
  public:
    explicit TzkCustomStyledButton(TComponent* AOwner);
    ~TzkCustomStyledButton() override;

    TzksCtrlState GetCtrlState() override;
    bool CanAnimateFocused() override { return CanFocused(); }
    void AcceleratorClick() override { ButtonClick(); }
    void ButtonClick() override;
    void ChangeScale(int M, int D, bool isDpiChange) override;

    TzkButtonStyleKind StyleKind() const { return FStyleKind; }
    void SetStyleKind(TzkButtonStyleKind Value);
    TzkButtonColorOptions* ColorOptions() const { return FColorOptions.get(); }
    void SetColorOptions(const TzkButtonColorOptions* Value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    int WidthWithCaption() const { return FWidthWithCaption; }
    void SetWidthWithCaption(int Value) { FWidthWithCaption = Value; }
    int WidthWithoutCaption() const { return FWidthWithoutCaption; }
    void SetWidthWithoutCaption(int Value) { FWidthWithoutCaption = Value; }
    int ImageMargin() const { return FImageMargin; }
    void SetImageMargin(int Value);
    bool ScaleMarginAndSpacing() const { return FScaleMarginAndSpacing; }
    void SetScaleMarginAndSpacing(bool Value) { SetAndRepaint(FScaleMarginAndSpacing, Value); }
    TzkCustomImageCollection* CustomImages() const { return FCustomImages; }
    void SetCustomImages(TzkCustomImageCollection* Value);
    int CustomImageNormalIndex() const { return FCustomImageNormalIndex; }
    void SetCustomImageNormalIndex(int Value) { SetAndRepaint(FCustomImageNormalIndex, Value); }
    int CustomImageHotIndex() const { return FCustomImageHotIndex; }
    void SetCustomImageHotIndex(int Value) { SetAndRepaint(FCustomImageHotIndex, Value); }
    int CustomImagePressedIndex() const { return FCustomImagePressedIndex; }
    void SetCustomImagePressedIndex(int Value) { SetAndRepaint(FCustomImagePressedIndex, Value); }
    int CustomImageFocusedIndex() const { return FCustomImageFocusedIndex; }
    void SetCustomImageFocusedIndex(int Value) { SetAndRepaint(FCustomImageFocusedIndex, Value); }
    int CustomImageDisabledIndex() const { return FCustomImageDisabledIndex; }
    void SetCustomImageDisabledIndex(int Value) { SetAndRepaint(FCustomImageDisabledIndex, Value); }
    bool UseFontColorToStyleColor() const { return FUseFontColorToStyleColor; }
    void SetUseFontColorToStyleColor(bool Value) { SetAndRepaint(FUseFontColorToStyleColor, Value); }
    TColor DisabledFontColor() const { return FDisabledFontColor; }
    void SetDisabledFontColor(TColor Value);
    using TzkCustomButtonControl::Cancel;
    using TzkCustomButtonControl::Default;
    using TzkCustomButtonControl::SetCancel;
    using TzkCustomButtonControl::SetDefault;
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool ModalSetting() const { return FModalSetting; }
    void SetModalSetting(bool Value) { FModalSetting = Value; }

    TzkPaintButtonEvent OnPaintContent;

    // This default button answers Enter now (the focus is not on another button of this family).
    using TzkCustomButtonControl::Active;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The styled buttons (TzkButton, TzkThemedCustomButton and what derives from them) share the role.
    bool DefaultRoleTakenBy(const TControl* Focused) const override;

    // The face with everything but the content (title through DrawTitle); false for the spin and
    // drop-down kinds, which draw their element only. State may change (the combo kind shows
    // focused as hot).
    bool DrawFace(TCanvas* Canvas, TzksCtrlState& State, TzkButtonFacePaint& Face);
    // Draws the title line into R's top part and moves R's top below it.
    virtual void DrawTitle(TCanvas* Canvas, TzksCtrlState State, TzkButtonFacePaint& Face, TRect& R) {}
    // The custom image of State over the whole control (zkbsCustomImageOverContent).
    void DrawOverContent(TCanvas* Canvas, TzksCtrlState State);
    // The custom image index of a state, without fallback.
    int CustomImageIndex(TzksCtrlState State) const;
    // Margin and spacing of the content with the image column of ImageMargin.
    void ContentMarginAndSpacing(TCustomImageList* AImages, int& AMargin, int& ASpacing) const;
    bool HasCustomContentMargins(const TzkButtonFacePaint& Face) const;
    bool FaceShowsFocus();

  private:
    // The face of the style kind in State into R, and its text colour; both come from the kind's row.
    TColor DrawKindFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, TzkButtonFacePaint& Face);
    // Paints one face into R; Face (null for the pressed split area) receives the content margins.
    void PaintFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, TzkFacePainter Painter,
                   TzkButtonFacePaint* Face);
    // The text colour of the style kind in State (the light rule for the faceless kinds).
    TColor KindTextColor(TzksCtrlState State);
    TColor LightTextColor(TzksCtrlState State, bool OwnColor);
    void DrawPressedSplitArea(TCanvas* Canvas, TzksCtrlState State, TColor& ArrowColor);
    void DrawArrowAndSplitLine(TCanvas* Canvas, TzksCtrlState State, const TzkButtonFacePaint& Face,
                               TColor ArrowColor);

    TzkButtonStyleKind FStyleKind = zkbsPushButton;
    std::unique_ptr<TzkButtonColorOptions> FColorOptions;
    bool FShowCaption = true;
    int FWidthWithCaption = 0;
    int FWidthWithoutCaption = 0;
    int FImageMargin = 0;
    bool FScaleMarginAndSpacing = false;
    TzkCustomImageCollection* FCustomImages = nullptr;
    int FCustomImageNormalIndex = -1;
    int FCustomImageHotIndex = -1;
    int FCustomImagePressedIndex = -1;
    int FCustomImageFocusedIndex = -1;
    int FCustomImageDisabledIndex = -1;
    bool FUseFontColorToStyleColor = false;
    TColor FDisabledFontColor = clNone;
    TModalResult FModalResult = mrNone;
    bool FModalSetting = false;
};

class TzkButton : public TzkCustomStyledButton {
    VCL_CLASS(TzkButton, TzkCustomStyledButton)
  public:
    explicit TzkButton(TComponent* AOwner);
    ~TzkButton() override;

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void ReleaseGroupButtons() override;
    void ChangeScale(int M, int D, bool isDpiChange) override;

    const std::wstring& Title() const { return FTitle; }
    void SetTitle(const std::wstring& Value);
    TFont* TitleFont() const { return FTitleFont.get(); }
    void SetTitleFont(const TFont* Value) { FTitleFont->Assign(Value); }
    int HotImageIndex() const { return FHotImageIndex; }
    void SetHotImageIndex(int Value) { SetAndRepaint(FHotImageIndex, Value); }
    int PressedImageIndex() const { return FPressedImageIndex; }
    void SetPressedImageIndex(int Value) { SetAndRepaint(FPressedImageIndex, Value); }
    int FocusedImageIndex() const { return FFocusedImageIndex; }
    void SetFocusedImageIndex(int Value) { SetAndRepaint(FFocusedImageIndex, Value); }
    bool UseGalleryMenuImage() const { return FUseGalleryMenuImage; }
    void SetUseGalleryMenuImage(bool Value) { SetAndRepaint(FUseGalleryMenuImage, Value); }
    bool UseGalleryMenuCaption() const { return FUseGalleryMenuCaption; }
    void SetUseGalleryMenuCaption(bool Value) { SetAndRepaint(FUseGalleryMenuCaption, Value); }

    // The image index shown in a state (state images fall back to ImageIndex).
    int StateImageIndex(TzksCtrlState State) const;

  protected:
    void DrawTitle(TCanvas* Canvas, TzksCtrlState State, TzkButtonFacePaint& Face, TRect& R) override;

  private:
    std::wstring FTitle;
    std::unique_ptr<TFont> FTitleFont;
    int FHotImageIndex = -1;
    int FPressedImageIndex = -1;
    int FFocusedImageIndex = -1;
    bool FUseGalleryMenuImage = false;
    bool FUseGalleryMenuCaption = false;
};

// The faces of TzkButton with the content left to DrawContent.
class TzkThemedCustomButton : public TzkCustomStyledButton {
    VCL_CLASS(TzkThemedCustomButton, TzkCustomStyledButton)
  public:
    explicit TzkThemedCustomButton(TComponent* AOwner);

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void ReleaseGroupButtons() override;

  protected:
    // Draws the content into R, the content rectangle of the face. The canvas font is the
    // control's font in the caption colour of CtrlState.
    virtual void DrawContent(TCanvas* Canvas, const TRect& R, TzksCtrlState CtrlState) {}
};

} // namespace zk
