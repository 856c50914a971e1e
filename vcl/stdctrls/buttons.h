// Native buttons (the system BUTTON class): push button, check box, group box.
#pragma once
#include "vcl/controls/controls.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

// The base of the native buttons: the click comes from the control's BN_CLICKED, not from the
// library's mouse handling.
class TButtonControl : public TWinControl {
    VCL_CLASS(TButtonControl, TWinControl)
  public:
    explicit TButtonControl(TComponent* AOwner);
    // The caption wraps at the button's width.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

  protected:
    void CreateParams(TCreateParams& Params) override;

  private:
    bool FWordWrap = false;
};

class TCustomButton : public TButtonControl {
    VCL_CLASS(TCustomButton, TButtonControl)
  public:
    explicit TCustomButton(TComponent* AOwner);

    // The button Enter clicks (drawn with the default frame).
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    // The button Escape clicks.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }

    void Dispatch(TMessage& Message) override;

  protected:
    void CreateParams(TCreateParams& Params) override;

  private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

class TButton : public TCustomButton {
    VCL_CLASS(TButton, TCustomButton)
  public:
    using TCustomButton::TCustomButton;
};

// Clicks the visible, enabled Default (VK_RETURN) or Cancel (VK_ESCAPE) button inside Container
// (children at any depth); true when one was clicked. A form's key handling calls it.
bool ClickDialogButton(TWinControl* Container, WORD Key);

class TCustomCheckBox : public TButtonControl {
    VCL_CLASS(TCustomCheckBox, TButtonControl)
  public:
    explicit TCustomCheckBox(TComponent* AOwner);

    TCheckBoxState State() const { return FState; }
    // A change fires OnClick, as a click by the user does.
    void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    // A click goes unchecked -> grayed -> checked -> unchecked.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    // taRightJustify: the caption right of the box; taLeftJustify: left of it.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    void Dispatch(TMessage& Message) override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    // The user's click: the next state.
    virtual void Toggle();

  private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
    VCL_CLASS(TCheckBox, TCustomCheckBox)
  public:
    using TCustomCheckBox::TCustomCheckBox;
};

// A frame with a caption that holds other controls.
class TCustomGroupBox : public TWinControl {
    VCL_CLASS(TCustomGroupBox, TWinControl)
  public:
    explicit TCustomGroupBox(TComponent* AOwner);

  protected:
    void CreateParams(TCreateParams& Params) override;
};

class TGroupBox : public TCustomGroupBox {
    VCL_CLASS(TGroupBox, TCustomGroupBox)
  public:
    using TCustomGroupBox::TCustomGroupBox;
};

} // namespace vcl
