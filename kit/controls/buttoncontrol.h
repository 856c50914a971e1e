// TzkCustomButtonControl: the button machine. Pressed and down states, toggle and group behaviour,
// click dispatch to the event or the action, repeat clicks, keyboard operation, drop-downs (a popup
// menu, a gallery menu or the application's own) with an optional split area, and accelerators.
// It draws nothing itself: the buttons derived from it implement DrawControl.
#pragma once
#include <memory>
#include "kit/controls/activecontrol.h"
#include "kit/controls/gallerymenubase.h"
#include "kit/drawutils/gloweffect.h"
#include "vcl/imglist/imglist.h"
#include "vcl/menus/menus.h"
#include "vcl/stdctrls/stdtypes.h"

namespace zk {

enum class TzkArrowPosition { zkapRight, zkapBottom };
using enum TzkArrowPosition;
enum class TzkArrowDirection { zkadDefault, zkadRight };
using enum TzkArrowDirection;
using TzkButtonCloseUpEvent = TEvent<TObject*, bool>;

// The window timer that keeps the press which closed a popup menu from doing anything.
constexpr UINT_PTR MenuGuardTimerId = 21;

class TzkCustomButtonControl : public TzkCustomActiveControl {
    VCL_CLASS(TzkCustomButtonControl, TzkCustomActiveControl)
  public:
    explicit TzkCustomButtonControl(TComponent* AOwner);
    ~TzkCustomButtonControl() override;

    // Virtual operations, in the order derived controls know them.
    // The glow of a state: false when the glow is not drawn in it.
    virtual bool GetGlowParams(TzksCtrlState State, TColor& Color, std::uint8_t& Alpha, int& Size);
    virtual void ReleaseGroupButtons() {}
    virtual void AcceleratorClick() {}
    virtual void ButtonClick();

    // The application's drop-down closed.
    void CloseUp(bool AAcceptChanges);
    // Opens the first drop-down the button has.
    void DoDropDown();

    TzksCtrlState GetCtrlState() override;
    bool IsAnimationAllowed() override;
    void DoMouseEnter() override;
    void DoMouseLeave() override;
    void Click() override {}
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    bool DoAccessibleAction(int Child) override;

    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    TzkButtonGlowEffect* GlowEffect() const { return FGlowEffect.get(); }
    void SetGlowEffect(const TzkButtonGlowEffect* Value) { FGlowEffect->Assign(Value); }
    bool ImageGlow() const { return FImageGlow; }
    void SetImageGlow(bool Value);
    bool UseImagesFromAction() const { return FUseImagesFromAction; }
    void SetUseImagesFromAction(bool Value) { FUseImagesFromAction = Value; }
    bool UseImageIndexFromAction() const { return FUseImageIndexFromAction; }
    void SetUseImageIndexFromAction(bool Value) { FUseImageIndexFromAction = Value; }
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    bool RepeatClick() const { return FRepeatClick; }
    void SetRepeatClick(bool Value) { FRepeatClick = Value; }
    int RepeatClickInterval() const { return FRepeatClickInterval; }
    void SetRepeatClickInterval(int Value) { FRepeatClickInterval = Value; }
    TPopupMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(TPopupMenu* Value);
    TzkGalleryMenuBase* GalleryMenu() const { return FGalleryMenu; }
    void SetGalleryMenu(TzkGalleryMenuBase* Value);
    bool CustomDropDown() const { return FCustomDropDown; }
    void SetCustomDropDown(bool Value);
    bool SplitButton() const { return FSplitButton; }
    void SetSplitButton(bool Value);
    bool ShowMenuArrow() const { return FShowMenuArrow; }
    void SetShowMenuArrow(bool Value);
    bool ShowGalleryMenuFromTop() const { return FShowGalleryMenuFromTop; }
    void SetShowGalleryMenuFromTop(bool Value) { FShowGalleryMenuFromTop = Value; }
    bool ShowGalleryMenuFromRight() const { return FShowGalleryMenuFromRight; }
    void SetShowGalleryMenuFromRight(bool Value) { FShowGalleryMenuFromRight = Value; }
    TzkArrowPosition ArrowPosition() const { return FArrowPosition; }
    void SetArrowPosition(TzkArrowPosition Value);
    TzkArrowDirection ArrowDirection() const { return FArrowDirection; }
    void SetArrowDirection(TzkArrowDirection Value);
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool Value) { FShowFocusRect = Value; }
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) { FGroupIndex = Value; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    bool ToggleMode() const { return FToggleMode; }
    void SetToggleMode(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool CaptionCenterAlignment() const { return FCaptionCenterAlignment; }
    void SetCaptionCenterAlignment(bool Value);
    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool Value);
    bool DisableClick() const { return FDisableClick; }
    void SetDisableClick(bool Value) { FDisableClick = Value; }
    // Right-to-left alignment (BiDiMode) puts the split area at the left edge and mirrors the painters'
    // layout. While ParentBiDiMode, BiDiMode is the parent's; setting BiDiMode clears ParentBiDiMode.
    bool RightToLeft() const { return UseRightToLeftAlignment(); }
    void SetRightToLeft(bool Value) { SetBiDiMode(Value ? bdRightToLeft : bdLeftToRight); }
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    int SplitWidth() const { return FSplitWidth; }
    // The split area in client coordinates (empty without a split drop-down).
    TRect SplitArea() const;

    TNotifyEvent OnDropDown;
    TzkButtonCloseUpEvent OnCloseUp;

    // State the derived painters read.
    bool Pressed() const { return FPressed; }
    bool IsDown() const { return FIsDown; }
    bool MenuDroppedDown() const { return FMenuDroppedDown; }
    bool MenuTracking() const { return FMenuTracking; }
    bool DropDownCall() const { return FDropDownCall; }
    bool RepeatTimerRunning() const { return FRepeatTimer != nullptr; }

    // The default and cancel button rule (see Default below), run on CM_FOCUSCHANGED: Focused is the
    // control that just took the focus.
    void FocusChanged(TControl* Focused);
    // Enter and Escape for the default and cancel buttons (CM_DIALOGKEY), Shift being the keys held
    // with it; true when the key clicked the button.
    bool DialogKey(WORD Key, TShiftState Shift);

  protected:
    // The default and cancel buttons of the push-button families, which publish these with a using
    // declaration. A default button is active (answers Enter and looks hot) while the focus is on
    // itself or on a control that is not a button of its family (DefaultRoleTakenBy); Enter clicks
    // an active default button whatever shift keys are held, as a dialog's default push button does;
    // Escape clicks a cancel button only while no Shift, Ctrl or Alt is held. Either needs a button
    // that could take the focus (shown and enabled) and CanFocused; without CanFocused the platform
    // handles the key.
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    // This default button answers Enter now.
    bool Active() const { return FActive; }
    // The default button shows hot while the mouse is elsewhere.
    bool ShowsDefaultLook() const { return FDefault && FActive && CanFocused(); }
    // Whether Focused, having taken the focus, takes the default role away from this button: true
    // for the other buttons of the family. A class that has no default role answers false.
    virtual bool DefaultRoleTakenBy(const TControl* Focused) const { return false; }

    // Raises the other buttons of class T on the same parent that share this button's group.
    template <class T> void ReleaseGroupSiblings() {
        if (!Parent())
            return;
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<T*>(Parent()->Controls(i));
                other && other != this && other->GroupIndex() == GroupIndex() && other->Down())
                other->SetDown(false);
    }
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    // True when the glow caches must be rebuilt: an input differs from the one they were built from
    // (or FUpdateGlowBuffer is set); it then remembers the inputs.
    bool GlowBufferNeedsUpdate(TCanvas* Canvas, TColor GlowColor, TCustomImageList* AImages, int AImageIndex,
                               const TRect& R, std::uint8_t GlowAlpha, int GlowSize);

    void DropDownPopupMenu(bool AFromSplitArea);
    void DropDownGalleryMenu(bool AFromSplitArea);
    void DropDownCustom(bool AFromSplitArea);
    void StartRepeatClick();
    void StopRepeatClick();
    // Ends a mouse or keyboard press that lost its focus, its capture or its enabled state: the button
    // stops showing pressed and stops repeating. An open drop-down ends the press itself when it closes.
    void CancelPress() override;
    bool HasDropDown() const { return FDropDownMenu || FGalleryMenu || FCustomDropDown; }

    int FSplitWidth = 19;
    bool FDown = false;
    bool FPressed = false;
    bool FIsDown = false;
    bool FMenuDroppedDown = false;
    bool FMenuTracking = false;
    bool FDisableClick = false;
    bool FMustDoUp = false;
    bool FDropDownCall = false;
    // The glow images of caption and image, built by the derived painters.
    std::unique_ptr<TBitmap> FGlowBuffer;
    std::unique_ptr<TBitmap> FGlowImageBuffer;
    bool FUpdateGlowBuffer = true;

  private:
    // Opens what the button has, in the order the keyboard and DoDropDown use.
    bool OpenFirstDropDown(bool AFromSplitArea);
    // Shared first steps of the drop-downs; false when the main part of a split button only shows pressed.
    bool BeginDropDown(bool AFromSplitArea);
    void RepeatCheck();
    void GalleryMenuClosed();

    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 1;
    bool FRepeatClick = false;
    int FRepeatClickInterval = 100;
    TPopupMenu* FDropDownMenu = nullptr;
    TzkGalleryMenuBase* FGalleryMenu = nullptr;
    bool FCustomDropDown = false;
    bool FSplitButton = false;
    bool FShowMenuArrow = true;
    bool FShowGalleryMenuFromTop = false;
    bool FShowGalleryMenuFromRight = false;
    TzkArrowPosition FArrowPosition = zkapRight;
    TzkArrowDirection FArrowDirection = zkadDefault;
    bool FShowFocusRect = true;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FToggleMode = false;
    bool FWordWrap = true;
    bool FCaptionCenterAlignment = false;
    bool FCanFocused = true;
    bool FParentBiDiMode = true;
    // Set while BiDiMode is taken from the parent (that change keeps ParentBiDiMode).
    bool FTakingParentBiDiMode = false;
    std::unique_ptr<TTimer> FRepeatTimer;
    TCustomImageList* FImages = nullptr;
    int FImageIndex = -1;
    TChangeLink FImageChangeLink;
    std::unique_ptr<TzkButtonGlowEffect> FGlowEffect;
    bool FImageGlow = true;
    bool FUseImagesFromAction = true;
    bool FUseImageIndexFromAction = true;
    bool FDefault = false;
    bool FCancel = false;
    bool FActive = false;

    // The inputs the glow caches were built from.
    struct TGlowInputs {
        std::wstring Caption;
        int Width = 0, Height = 0;
        TColor GlowColor = clNone;
        int GlowSize = 0;
        int GlowAlpha = 0;
        std::wstring FontName;
        int FontSize = 0;
        TFontStyles FontStyle;
        int ImageIndex = -1;
        TRect Rect;
        int Spacing = -1;
        int Margin = -2;
        TButtonLayout Layout = blGlyphLeft;
        const TCustomImageList* ImageList = nullptr;
        int ImageListWidth = 0, ImageListHeight = 0;
        bool WordWrap = false;
        friend bool operator==(const TGlowInputs&, const TGlowInputs&) = default;
    } FStored;
};

} // namespace zk
