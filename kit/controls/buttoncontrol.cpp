/*
 * Turns mouse, keyboard and dialog messages into clicks for a button that can also toggle, belong
 * to a group, repeat while held, or open a drop-down. Input handlers set flags such as FPressed,
 * FIsDown, FDown and FMouseIn; GetCtrlState reduces them to one visual state, and ButtonClick
 * delivers the click. Drop-downs start in BeginDropDown, which raises FMenuTracking; mouse
 * handling and press cancelling stand back while it is up, so whichever path closes the drop-down
 * has to lower it again. A release that must wait for the mouse or key to come up is remembered in
 * FMustDoUp between the down and up handlers.
 */
#include "kit/controls/buttoncontrol.h"
#include <cwctype>

namespace zk {

TzkCustomButtonControl::TzkCustomButtonControl(TComponent* AOwner)
    : TzkCustomActiveControl(AOwner), FGlowEffect(std::make_unique<TzkButtonGlowEffect>()) {
    SetControlStyle(ControlStyle() + TControlStyle{csSetCaption});
    SetBounds(0, 0, 100, 35);
    SetTabStop(true);
    FGlowEffect->SetControl(this);
    // Glow properties that change during loading cause no repaint; the csLoading test holds it
    // back.
    FGlowEffect->OnChange = [this](TObject*) {
        if (!ComponentState().Contains(csLoading))
            RePaintControl();
    };
    FImageChangeLink.OnChange = [this](TObject*) { RePaintControl(); };
}

TzkCustomButtonControl::~TzkCustomButtonControl() {
    // Marks the component as being destroyed first, so that code testing csDestroying, such as
    // CancelPress, no longer repaints.
    Destroying();
    StopRepeatClick();
    // The menu's listener entry holds callbacks that capture this button, and the image list holds
    // the address of a member. Both objects can outlive the button, so both links are cut here.
    if (FGalleryMenu)
        FGalleryMenu->RemoveListener(this);
    if (FImages)
        FImages->UnRegisterChanges(&FImageChangeLink);
}

// ---------------------------------------------------------------- state

TzksCtrlState TzkCustomButtonControl::GetCtrlState() {
    // The first match wins, so the order matters. A button that is down shows pressed even when
    // disabled. FPressed counts just while the mouse is inside: drag out with the button held and
    // the state falls back to focused or normal. FIsDown needs no mouse, because the keyboard and
    // the drop-downs set it.
    if (FDown)
        return zksPressed;
    if (!Enabled())
        return zksDisabled;
    if (FMenuDroppedDown)
        return zksHot;
    if ((FMouseIn && FPressed) || FIsDown)
        return zksPressed;
    if (FMouseIn)
        return zksHot;
    if (Focused() && FCanFocused)
        return zksFocused;
    return zksNormal;
}

bool TzkCustomButtonControl::IsAnimationAllowed() {
    // Narrows the base class's answer: no animation runs while the button is held, down or showing
    // a menu.
    return TzkCustomActiveControl::IsAnimationAllowed() && !FPressed && !FDown && !FMenuDroppedDown &&
           !FMenuTracking;
}

TRect TzkCustomButtonControl::SplitArea() const {
    // A default rectangle means there is no separate arrow part. With a 100 x 35 button and
    // FSplitWidth 15 the result is {85, 0, 100, 35}, mirrored to {0, 0, 15, 35} for right-to-left,
    // or {0, 20, 100, 35} with the arrow at the bottom. In that last case FSplitWidth is a height,
    // and reading direction plays no part.
    if (!HasDropDown() || !FSplitButton)
        return {};
    int w = Width(), h = Height(), s = FSplitWidth;
    if (FArrowPosition == zkapBottom)
        return {0, h - s, w, h};
    if (RightToLeft())
        return {0, 0, s, h};
    return {w - s, 0, w, h};
}

// ---------------------------------------------------------------- mouse

void TzkCustomButtonControl::DoMouseEnter() {
    TzkCustomActiveControl::DoMouseEnter();
    if (FPressed && FRepeatClick)
        StartRepeatClick(); // back over the held button: repeat again
}

void TzkCustomButtonControl::DoMouseLeave() {
    // FPressed is left set on purpose of the hold: the repeat pauses outside, and DoMouseEnter can
    // resume it if the mouse comes back still pressed.
    StopRepeatClick();
    TzkCustomActiveControl::DoMouseLeave();
}

void TzkCustomButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomActiveControl::MouseDown(Button, Shift, X, Y);
    if (FMenuTracking) {
        // The press that closed a drop-down over the button does nothing else.
        FMouseIn = true;
        FOldCtrlState = zksHot;
        return;
    }
    FDropDownCall = false;
    if (Button == mbLeft && (FGroupIndex > 0 || FToggleMode)) {
        // A button already down is not released yet; FMustDoUp hands that to MouseUp. In toggle
        // mode this works without FAllowAllUp, while a group button needs it.
        if ((FAllowAllUp || FToggleMode) && FDown)
            FMustDoUp = true;
        // Does nothing if the button is already down. On a first press the click comes from inside
        // SetDown, at mouse down rather than at release.
        SetDown(true);
        return;
    }
    if (Button != mbLeft)
        return;
    FPressed = true;
    // False both for a press on the main part and for a button without a split; BeginDropDown
    // tells those two apart through FSplitButton.
    bool split = FSplitButton && HasDropDown() && SplitArea().Contains({X, Y});
    if (FDropDownMenu)
        DropDownPopupMenu(split);
    else if (FGalleryMenu)
        DropDownGalleryMenu(split);
    else if (FCustomDropDown)
        DropDownCustom(split);
    else
        RePaintControl();
    // A drop-down that opened (and a popup menu that already closed) took the press over.
    if (FRepeatClick && FPressed && !FMenuTracking)
        StartRepeatClick();
}

void TzkCustomButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // While a drop-down is tracked, the release belongs to the press that opened or closed it and
    // must not click.
    if (!FMenuTracking) {
        if (Button == mbLeft && (FGroupIndex > 0 || FToggleMode) && FMustDoUp) {
            // SetDown(false) clicks only while FMustDoUp is set, so the flag is cleared after the
            // call, not before.
            SetDown(false);
            FMustDoUp = false;
        } else if (Button == mbLeft && FPressed) {
            // Cleared before the click, so an OnClick handler that looks at the state or opens a
            // dialog finds the button released.
            FPressed = false;
            RePaintControl();
            if (FRepeatClick && FRepeatTimer && !FDown)
                StopRepeatClick();
            if (FMouseIn && !FDown)
                ButtonClick(); // a release outside the button gives no click
        }
    }
    TzkCustomActiveControl::MouseUp(Button, Shift, X, Y);
}

// ---------------------------------------------------------------- down, groups, clicks

void TzkCustomButtonControl::SetDown(bool Value) {
    // Returning on an equal value keeps a repeated SetDown(true) from clicking again.
    if (Value == FDown)
        return;
    if (FAnimation)
        StopAnimation();
    FDown = Value;
    RePaintControl();
    NotifyAccessible(this, EVENT_OBJECT_STATECHANGE);
    FOldCtrlState = GetCtrlState();
    // The other group buttons are released before the click, so a handler already sees the group's
    // new selection.
    if (FGroupIndex > 0 && Value)
        ReleaseGroupButtons();
    // Going down clicks, also when code sets it. Going up clicks just when the user caused it,
    // which FMustDoUp shows; a plain SetDown(false) is silent. Nothing clicks while designing or
    // loading.
    TComponentState state = ComponentState();
    if ((Value || FMustDoUp) && !state.Contains(csDesigning) && !state.Contains(csLoading))
        ButtonClick();
}

void TzkCustomButtonControl::ButtonClick() {
    TComponentState state = ComponentState();
    if (FDisableClick || state.Contains(csDesigning) || state.Contains(csLoading))
        return;
    TBasicAction* action = Action();
    if (OnClick && action && OnClick == action->OnExecute) {
        OnClick(this);
        return;
    }
    if (ActionLink() && action) {
        ActionLink()->Execute();
        return;
    }
    OnClick(this);
}

void TzkCustomButtonControl::StartRepeatClick() {
    // The first repeat comes after 500 ms, the next ones every RepeatClickInterval.
    FRepeatTimer = std::make_unique<TTimer>(nullptr);
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->SetInterval(500);
    FRepeatTimer->SetOnTimer([this](TObject*) {
        // An interval of 500 marks the first tick. With FRepeatClickInterval 100, clicks come at
        // about 500, 600 and 700 ms; with 500 there is nothing to change, so the test skips the
        // call.
        if (FRepeatTimer->Interval() == 500 && FRepeatClickInterval != 500) {
            FRepeatTimer->SetInterval(static_cast<unsigned>(FRepeatClickInterval));
        }
        ButtonClick();
    });
    FRepeatTimer->SetEnabled(true);
}

void TzkCustomButtonControl::StopRepeatClick() {
    // A null FRepeatTimer doubles as the sign that no repeat is running; MouseUp, KeyUp and
    // RepeatCheck rely on it.
    FRepeatTimer.reset();
}

void TzkCustomButtonControl::RepeatCheck() {
    // An existing timer is left alone so that its delay does not start over.
    if (FRepeatClick && !FRepeatTimer && !FMenuTracking)
        StartRepeatClick();
}

void TzkCustomButtonControl::CancelPress() {
    // The repeat stops in every case, even when the tests below leave the flags alone.
    StopRepeatClick();
    // During a drop-down the flags describe the open menu, and the closing code resets them.
    if (FMenuTracking || (!FPressed && !FIsDown && !FMustDoUp))
        return;
    // Clearing FMustDoUp drops a pending release, so a toggle button that was about to go up stays
    // down. FDown itself is not touched.
    FPressed = FIsDown = FMustDoUp = false;
    if (!ComponentState().Contains(csDestroying))
        RePaintControl();
    FOldCtrlState = GetCtrlState();
}

// ---------------------------------------------------------------- drop-downs

bool TzkCustomButtonControl::BeginDropDown(bool AFromSplitArea) {
    // Sets the look and tells the caller whether to open the menu. A press on the arrow part shows
    // hot through FMenuDroppedDown, and a button without a split shows pressed through FIsDown.
    if (AFromSplitArea)
        FMenuDroppedDown = true;
    if (!FSplitButton)
        FIsDown = true;
    RePaintControl();
    if (!AFromSplitArea && FSplitButton)
        return false; // the main part only shows pressed
    // From here until the drop-down is closed, MouseDown and MouseUp skip their normal work.
    FMenuTracking = true;
    FDropDownCall = true;
    return true;
}

void TzkCustomButtonControl::DropDownPopupMenu(bool AFromSplitArea) {
    if (!FDropDownMenu || !BeginDropDown(AFromSplitArea))
        return;
    TPoint p{0, Height()};
    // The anchor is in client coordinates. For a 100 x 35 button it is (0, 35) by default, (50,
    // 35) centred, (100, 35) right-aligned or right-to-left, and (100, 0) when the arrow points
    // right. Menu alignment is tested before arrow direction.
    if (FDropDownMenu->Alignment() == paCenter)
        p = {Width() / 2, Height()};
    else if (RightToLeft() || FDropDownMenu->Alignment() == paRight)
        p = {Width(), Height()};
    else if (FArrowDirection == zkadRight)
        p = {Width(), 0};
    TPoint s = ClientToScreen(p);
    FDropDownMenu->SetPopupComponent(this);
    FDropDownMenu->Popup(s.X, s.Y); // returns when the menu closes
    FMenuDroppedDown = FIsDown = FPressed = false;
    // FMenuTracking stays up for another 50 ms. The click that closed the menu may still be queued
    // for this button, and MouseDown must swallow it or the menu would open again. The WM_TIMER
    // case lowers the flag.
    if (HandleAllocated())
        SetTimer(Handle(), MenuGuardTimerId, 50, nullptr);
    FOldCtrlState = GetCtrlState();
}

void TzkCustomButtonControl::DropDownGalleryMenu(bool AFromSplitArea) {
    if (!FGalleryMenu || !BeginDropDown(AFromSplitArea))
        return;
    // The menu gets the button's rectangle in screen coordinates. The flags are not reset here;
    // the listener added in SetGalleryMenu calls GalleryMenuClosed for that.
    TPoint topLeft = ClientToScreen({0, 0});
    TRect r = Bounds(topLeft.X, topLeft.Y, Width(), Height());
    FGalleryMenu->ScaleFactor = ScaleFactor();
    FGalleryMenu->SetOwnerControl(this);
    if (FShowGalleryMenuFromTop || FShowGalleryMenuFromRight)
        FGalleryMenu->PopupFromRectExt(r, FShowGalleryMenuFromTop, FShowGalleryMenuFromRight);
    else
        FGalleryMenu->PopupFromRect(r);
}

void TzkCustomButtonControl::GalleryMenuClosed() {
    // FMenuTracking drops at once here, without the guard timer that the popup menu uses.
    FPressed = FIsDown = FMenuDroppedDown = FMenuTracking = false;
    RePaintControl();
    FOldCtrlState = GetCtrlState();
}

void TzkCustomButtonControl::DropDownCustom(bool AFromSplitArea) {
    if (!BeginDropDown(AFromSplitArea))
        return;
    RePaintControl();
    // No code here ends the drop-down. Whoever handles OnDropDown has to call CloseUp, otherwise
    // FMenuTracking stays up and later mouse presses are ignored.
    OnDropDown(this);
}

void TzkCustomButtonControl::CloseUp(bool AAcceptChanges) {
    // All flags are reset before OnCloseUp runs, so the handler finds the button idle.
    // AAcceptChanges is passed on and has no effect on the button itself.
    FPressed = FIsDown = FMenuDroppedDown = FMenuTracking = false;
    RePaintControl();
    FOldCtrlState = GetCtrlState();
    OnCloseUp(this, AAcceptChanges);
}

bool TzkCustomButtonControl::OpenFirstDropDown(bool AFromSplitArea) {
    // The result tells whether a drop-down is assigned, not whether it opened: BeginDropDown can
    // still refuse for the main part of a split button.
    if (FDropDownMenu)
        DropDownPopupMenu(AFromSplitArea);
    else if (FGalleryMenu)
        DropDownGalleryMenu(AFromSplitArea);
    else if (FCustomDropDown)
        DropDownCustom(AFromSplitArea);
    else
        return false;
    return true;
}

void TzkCustomButtonControl::DoDropDown() {
    FDropDownCall = false;
    // A split button must be opened as if its arrow part was pressed; with false, BeginDropDown
    // would just show it pressed.
    OpenFirstDropDown(FSplitButton);
}

// ---------------------------------------------------------------- images and glow

bool TzkCustomButtonControl::GetGlowParams(TzksCtrlState State, TColor& Color, std::uint8_t& Alpha,
                                           int& Size) {
    // On false the output parameters are left unset, so callers must test the result first.
    if (!FGlowEffect->States().Contains(State))
        return false;
    switch (State) {
    case zksHot:
        Color = FGlowEffect->GetHotColor();
        break;
    case zksPressed:
        Color = FGlowEffect->GetPressedColor();
        break;
    case zksFocused:
        Color = FGlowEffect->GetFocusedColor();
        break;
    default:
        Color = FGlowEffect->GetColor();
        break;
    }
    // A state without a colour of its own uses the general glow colour.
    if (Color == clNone)
        Color = FGlowEffect->GetColor();
    Size = State == zksPressed ? FGlowEffect->PressedGlowSize() : FGlowEffect->GlowSize();
    // The disabled glow has half the normal alpha, rounded down: 255 gives 127.
    Alpha = State == zksPressed    ? FGlowEffect->GetPressedAlphaValue()
            : State == zksDisabled ? static_cast<std::uint8_t>(FGlowEffect->GetAlphaValue() / 2)
                                   : FGlowEffect->GetAlphaValue();
    return true;
}

bool TzkCustomButtonControl::GlowBufferNeedsUpdate(TCanvas* Canvas, TColor GlowColor,
                                                   TCustomImageList* AImages, int AImageIndex, const TRect& R,
                                                   std::uint8_t GlowAlpha, int GlowSize) {
    // Collects the inputs of the glow and compares them with those of the previous call. A new
    // property that affects the glow has to be added to TGlowInputs and filled in here, or the
    // buffer goes stale.
    TGlowInputs now;
    now.Caption = Caption();
    now.Width = Width();
    now.Height = Height();
    now.GlowColor = GlowColor;
    now.GlowSize = GlowSize;
    now.GlowAlpha = GlowAlpha;
    now.FontName = Canvas->Font()->Name();
    now.FontSize = Canvas->Font()->Size();
    now.FontStyle = Canvas->Font()->Style();
    now.ImageIndex = AImageIndex;
    now.Rect = R;
    now.Spacing = FSpacing;
    now.Margin = FMargin;
    now.Layout = FLayout;
    now.ImageList = AImages;
    now.ImageListWidth = AImages ? AImages->Width() : 0;
    now.ImageListHeight = AImages ? AImages->Height() : 0;
    now.WordWrap = FWordWrap;
    bool changed = FUpdateGlowBuffer || !(now == FStored);
    // Asking also stores the new values and clears the forced update, so a second call with the
    // same inputs returns false. The caller must rebuild the buffer when it gets true.
    FStored = std::move(now);
    FUpdateGlowBuffer = false;
    return changed;
}

void TzkCustomButtonControl::SetImages(TCustomImageList* Value) {
    if (Value == FImages)
        return;
    // The old list is released before the pointer changes, or it would keep notifying a button
    // that no longer uses it. The free notification lets Notification clear FImages when the list
    // is destroyed first.
    if (FImages) {
        FImages->UnRegisterChanges(&FImageChangeLink);
        FImages->RemoveFreeNotification(this);
    }
    FImages = Value;
    if (FImages) {
        FImages->RegisterChanges(&FImageChangeLink);
        FImages->FreeNotification(this);
    }
    RePaintControl();
}

void TzkCustomButtonControl::SetImageIndex(int Value) {
    if (Value != FImageIndex) {
        FImageIndex = Value;
        RePaintControl();
    }
}

void TzkCustomButtonControl::SetImageGlow(bool Value) {
    if (Value != FImageGlow) {
        FImageGlow = Value;
        FUpdateGlowBuffer = true; // the image's glow cache was not kept up while it was not drawn
        RePaintControl();
    }
}

void TzkCustomButtonControl::ActionChange(TObject* Sender, bool CheckDefaults) {
    TzkCustomActiveControl::ActionChange(Sender, CheckDefaults);
    auto* action = dynamic_cast<TCustomAction*>(Sender);
    TCustomImageList* images = action ? action->Images() : nullptr;
    // An action without a usable image leaves the button's own settings alone. With 10 images the
    // accepted indexes are 0 to 9.
    if (!images || action->ImageIndex() < 0 || action->ImageIndex() >= images->Count())
        return;
    if (FUseImagesFromAction)
        SetImages(images);
    if (FUseImageIndexFromAction)
        SetImageIndex(action->ImageIndex());
    RePaintControl();
}

// ---------------------------------------------------------------- keyboard

void TzkCustomButtonControl::KeyDown(WORD& Key, TShiftState Shift) {
    if (FCanFocused) {
        // Space works in two steps: key down presses and KeyUp releases and clicks. Toggle, group
        // and drop-down buttons differ, since they click at key down.
        if (Key == VK_SPACE) {
            if (FToggleMode) {
                if (FDown)
                    FMustDoUp = true;
                else
                    SetDown(true);
            } else if (FDown && !(FGroupIndex > 0 && FAllowAllUp)) {
                // nothing
            } else if (FGroupIndex > 0) {
                if (FAllowAllUp && FDown)
                    FMustDoUp = true;
                SetDown(true);
                RepeatCheck();
            } else if (FIsDown) {
                RepeatCheck();
            } else if (FCustomDropDown && !FSplitButton) {
                // Lets queued messages, such as pending paints, run before the drop-down takes
                // over.
                Application->ProcessMessages();
                DropDownCustom(false);
                ButtonClick();
                RepeatCheck();
            } else if (FDropDownMenu && !FSplitButton) {
                Application->ProcessMessages();
                DropDownPopupMenu(false);
                // Popup has returned by now, so the click follows the closing of the menu. KeyUp
                // skips its own click for such buttons.
                ButtonClick();
                RepeatCheck();
            } else if (FGalleryMenu && !FSplitButton) {
                Application->ProcessMessages();
                DropDownGalleryMenu(false);
                ButtonClick();
                RepeatCheck();
            } else {
                // FIsDown shows the press without a mouse; KeyUp clears it and clicks.
                FIsDown = true;
                RePaintControl();
                RepeatCheck();
            }
        } else if (Key == VK_RETURN) {
            // Enter acts at key down. A plain button clicks immediately, while a toggle or group
            // button that is already down waits for KeyUp through FMustDoUp.
            if (FGroupIndex > 0) {
                if (FAllowAllUp && FDown)
                    FMustDoUp = true;
                else if (!FDown)
                    SetDown(true);
            } else if (FToggleMode) {
                if (FDown)
                    FMustDoUp = true;
                else
                    SetDown(true);
            } else {
                if (!FMenuTracking && !FSplitButton && (FCustomDropDown || FDropDownMenu || FGalleryMenu)) {
                    Application->ProcessMessages();
                    if (FCustomDropDown)
                        DropDownCustom(false);
                    else if (FDropDownMenu)
                        DropDownPopupMenu(false);
                    else
                        DropDownGalleryMenu(false);
                }
                // Opening a popup menu leaves FMenuTracking up until the guard timer fires, so
                // Enter opens the menu without a click. The same holds for the other drop-downs
                // while they stay open.
                if (!FMenuTracking)
                    ButtonClick();
            }
        }
    }
    TzkCustomActiveControl::KeyDown(Key, Shift);
    // Tested after the base class, which receives Key by reference and may change it. Passing
    // FSplitButton makes a split button open its menu instead of just showing pressed.
    if (FCanFocused && (Key == VK_UP || Key == VK_DOWN)) {
        if (FDropDownMenu)
            DropDownPopupMenu(FSplitButton);
        else if (FGalleryMenu)
            DropDownGalleryMenu(FSplitButton);
    }
}

void TzkCustomButtonControl::KeyUp(WORD& Key, TShiftState Shift) {
    if (FCanFocused) {
        // A button that is down can be released just when it is in a group that allows all buttons
        // up. Toggle buttons are handled by the last branch.
        bool releasable = !FDown || (FGroupIndex > 0 && FAllowAllUp);
        if (Key == VK_RETURN && FDown && FGroupIndex > 0 && FAllowAllUp && FMustDoUp) {
            SetDown(false);
            FMustDoUp = false;
        } else if (Key == VK_SPACE && releasable && FGroupIndex > 0 && FMustDoUp) {
            // As in MouseUp, FMustDoUp has to be still set during SetDown(false), or the release
            // would not click.
            SetDown(false);
            FMustDoUp = false;
        } else if (Key == VK_SPACE && releasable && HasDropDown() && !FSplitButton) {
            // nothing: the drop-down opened, and the click came, at key down
        } else if (Key == VK_SPACE && releasable && !FToggleMode) {
            FIsDown = false;
            RePaintControl();
            if (FRepeatClick && FRepeatTimer)
                StopRepeatClick();
            ButtonClick();
        } else if ((Key == VK_SPACE || Key == VK_RETURN) && FDown && FToggleMode && FMustDoUp) {
            SetDown(false);
            FMustDoUp = false;
        }
    }
    TzkCustomActiveControl::KeyUp(Key, Shift);
}

// ---------------------------------------------------------------- properties

void TzkCustomButtonControl::SetLayout(TButtonLayout Value) {
    if (Value != FLayout) {
        FLayout = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetMargin(int Value) {
    if (Value != FMargin) {
        FMargin = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetSpacing(int Value) {
    if (Value != FSpacing) {
        FSpacing = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetDropDownMenu(TPopupMenu* Value) {
    if (!ReplaceReference(FDropDownMenu, Value))
        return;
    RePaintControl();
}
void TzkCustomButtonControl::SetGalleryMenu(TzkGalleryMenuBase* Value) {
    if (Value == FGalleryMenu)
        return;
    if (FGalleryMenu) {
        // RemoveListener finds the entry by this button's address, the first value given to
        // AddListener below.
        FGalleryMenu->RemoveListener(this);
        FGalleryMenu->RemoveFreeNotification(this);
    }
    FGalleryMenu = Value;
    if (Value) {
        Value->FreeNotification(this);
        Value->AddListener({this, [this] { RePaintControl(); }, [this] { GalleryMenuClosed(); }});
    }
    RePaintControl();
}
void TzkCustomButtonControl::SetCustomDropDown(bool Value) {
    if (Value != FCustomDropDown) {
        FCustomDropDown = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetSplitButton(bool Value) {
    if (Value != FSplitButton) {
        FSplitButton = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetShowMenuArrow(bool Value) {
    if (Value != FShowMenuArrow) {
        FShowMenuArrow = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetArrowPosition(TzkArrowPosition Value) {
    if (Value != FArrowPosition) {
        FArrowPosition = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetArrowDirection(TzkArrowDirection Value) {
    if (Value != FArrowDirection) {
        FArrowDirection = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetToggleMode(bool Value) {
    if (Value != FToggleMode) {
        FToggleMode = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetWordWrap(bool Value) {
    if (Value != FWordWrap) {
        FWordWrap = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetCaptionCenterAlignment(bool Value) {
    if (Value != FCaptionCenterAlignment) {
        FCaptionCenterAlignment = Value;
        RePaintControl();
    }
}
void TzkCustomButtonControl::SetParentBiDiMode(bool Value) {
    if (Value == FParentBiDiMode)
        return;
    FParentBiDiMode = Value;
    // Turning the option on takes over the parent's mode at once, through the message case in
    // Dispatch.
    if (Value)
        Perform(CM_PARENTBIDIMODECHANGED);
}

void TzkCustomButtonControl::SetCanFocused(bool Value) {
    // Also overwrites the tab stop, so a TabStop value set earlier is lost.
    FCanFocused = Value;
    SetTabStop(Value);
}

void TzkCustomButtonControl::ChangeScale(int M, int D, bool isDpiChange) {
    TzkCustomActiveControl::ChangeScale(M, D, isDpiChange);
    // The split width is in pixels and has to follow the scale: 20 at M 144 and D 96 becomes 30.
    FSplitWidth = MulDiv(FSplitWidth, M, D);
}

void TzkCustomButtonControl::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomActiveControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // The object is going away, so the pointers are just cleared; unregistering from it is not
    // needed.
    if (AComponent == FDropDownMenu)
        FDropDownMenu = nullptr;
    if (AComponent == FGalleryMenu)
        FGalleryMenu = nullptr;
    if (AComponent == FImages)
        FImages = nullptr;
}

// ---------------------------------------------------------------- messages

namespace {
// The character after the first single '&' of a caption, lower-cased (0 when there is none).
wchar_t AcceleratorOf(const std::wstring& Caption) {
    // Writing i + 1 < size() keeps an empty caption from wrapping around and ignores a trailing
    // '&'. In "Save && E&xit" the pair is skipped and the result is 'x'.
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i)
        if (Caption[i] == L'&') {
            if (Caption[i + 1] == L'&') {
                ++i;
                continue;
            }
            return static_cast<wchar_t>(std::towlower(Caption[i + 1]));
        }
    return 0;
}
} // namespace

void TzkCustomButtonControl::Dispatch(TMessage& Message) {
    // Cases that return have finished with the message, some after calling the base class
    // themselves. Those that break go on to the base class at the end.
    switch (Message.Msg) {
    case WM_KEYDOWN:
        // A held Space sends auto-repeated key downs; only the first one presses the
        // button, otherwise a held toggle button would go down and up again.
        if (Message.WParam == VK_SPACE && (Message.LParam & (1 << 30))) {
            Message.Result = 0;
            return;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // SetFocus runs the WM_SETFOCUS case at once, which stops any repeat. Taking the focus
        // before the press is handled keeps it from stopping a repeat that this press starts.
        if (FCanFocused && !ComponentState().Contains(csDesigning) && !Focused() && CanFocus())
            SetFocus();
        break;
    case WM_SETFOCUS:
        TzkCustomActiveControl::Dispatch(Message);
        if (FCanFocused) {
            FUpdateParentBuffer = true;
            if (FDrawTextMode == zkdtmGDIPlus)
                Invalidate();
            else
                RePaintControl();
            StopRepeatClick();
            FOldCtrlState = GetCtrlState();
        }
        return;
    case WM_KILLFOCUS:
        TzkCustomActiveControl::Dispatch(Message);
        // After losing the focus the key up goes to another window, so a press left in place would
        // never end.
        CancelPress();
        if (FCanFocused)
            RePaintControl();
        FOldCtrlState = GetCtrlState();
        return;
    case WM_CREATE:
        TzkCustomActiveControl::Dispatch(Message);
        // A new window does not have the old one's guard timer, so a flag still raised would have
        // nothing to lower it.
        FMenuTracking = false;
        return;
    case WM_TIMER:
        if (Message.WParam == MenuGuardTimerId) {
            // Window timers keep firing until killed; this makes the guard fire once.
            KillTimer(Handle(), MenuGuardTimerId);
            if (FMenuTracking) {
                FMenuTracking = false;
                if (!ComponentState().Contains(csDestroying))
                    RePaintControl();
                FOldCtrlState = GetCtrlState();
            }
            return;
        }
        break;
    case CM_ENABLEDCHANGED:
        // A disabled window gets no mouse or key up, so a press under way is ended here.
        if (!Enabled())
            CancelPress();
        TzkCustomActiveControl::Dispatch(Message);
        FMouseIn = false;
        return;
    case CM_TEXTCHANGED:
        TzkCustomActiveControl::Dispatch(Message);
        RePaintControl();
        return;
    case CM_BIDIMODECHANGED:
        // A mode set directly on the button ends its link to the parent; one copied from the
        // parent does not.
        if (!FTakingParentBiDiMode)
            FParentBiDiMode = false;
        TzkCustomActiveControl::Dispatch(Message);
        RePaintControl();
        return;
    case CM_PARENTBIDIMODECHANGED:
        if (FParentBiDiMode && Parent()) {
            // SetBiDiMode leads to CM_BIDIMODECHANGED, which would clear FParentBiDiMode if this
            // flag were not raised around the call.
            FTakingParentBiDiMode = true;
            SetBiDiMode(Parent()->BiDiMode());
            FTakingParentBiDiMode = false;
        }
        return;
    case CM_DIALOGCHAR: {
        wchar_t key = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(Message.WParam)));
        // The test for a non-zero key matters because AcceleratorOf returns 0 for a caption
        // without a mark. Both sides are lower-cased, so case does not count.
        if (key && key == AcceleratorOf(Caption()) && CanFocus()) {
            if (FCanFocused)
                SetFocus();
            AcceleratorClick();
            Message.Result = 1;
            return;
        }
        break;
    }
    case CM_WANTSPECIALKEY:
        TzkCustomActiveControl::Dispatch(Message);
        // Claims Up and Down so that they reach KeyDown and open the menu instead of moving the
        // focus in the dialog.
        if (FCanFocused && (FDropDownMenu || FGalleryMenu) &&
            (Message.WParam == VK_UP || Message.WParam == VK_DOWN))
            Message.Result = 1;
        return;
    case CM_FOCUSCHANGED:
        FocusChanged(reinterpret_cast<TControl*>(Message.LParam));
        break;
    case CM_DIALOGKEY: {
        // Shift and Ctrl from the keyboard state; Alt also from the key data (bit 29, the context code).
        TShiftState shift = KeyboardStateToShiftState();
        if (Message.LParam & (1 << 29))
            shift.Include(ssAlt);
        if (DialogKey(static_cast<WORD>(Message.WParam), shift)) {
            Message.Result = 1;
            return;
        }
        break;
    }
    }
    TzkCustomActiveControl::Dispatch(Message);
}

// ---------------------------------------------------------------- default and cancel buttons

void TzkCustomButtonControl::SetDefault(bool Value) {
    if (Value == FDefault)
        return;
    FDefault = Value;
    // Whether it answers Enter now depends on where the focus is.
    const TControl* focused = FindControl(GetFocus());
    // If DefaultRoleTakenBy accepts the focused control, that control answers Enter, and this
    // button is active just when it is that control. Otherwise the default button is active.
    FActive = Value && (DefaultRoleTakenBy(focused) ? focused == this : true);
    RePaintControl();
}

void TzkCustomButtonControl::FocusChanged(TControl* Focused) {
    if (!FCanFocused || !FDefault)
        return;
    const bool active = DefaultRoleTakenBy(Focused) ? Focused == this : true;
    // Focus moves that do not change the role cause no repaint.
    if (active == FActive)
        return;
    FActive = active;
    RePaintControl();
}

bool TzkCustomButtonControl::DialogKey(WORD Key, TShiftState Shift) {
    if (!FCanFocused)
        return false;
    // CanFocus: shown and enabled up the parent chain (a default button on a hidden page does not
    // answer).
    const bool enter = Key == VK_RETURN && FActive && CanFocus();
    // Escape counts only without modifier keys; for Enter the shift state is not tested.
    const bool escape = Key == VK_ESCAPE && FCancel && Shift.Empty() && CanFocus();
    if (!enter && !escape)
        return false;
    // Clicks directly, without a pressed look and without opening a drop-down. Returning true
    // makes Dispatch mark the key as handled.
    ButtonClick();
    return true;
}

} // namespace zk
