/*
 * Puts the system BUTTON class behind push buttons, check boxes and group boxes. The window
 * reports a user's click as BN_CLICKED inside CN_COMMAND; a push button answers with Click, a
 * check box with Toggle, which reaches Click through SetState. Styles gathered in CreateParams,
 * base class first, take effect when a window is created, so setters either recreate it or send it
 * a message. ClickDialogButton goes round the window and calls Click on a button found by
 * searching the control tree.
 */
#include "vcl/stdctrls/buttons.h"

namespace vcl {

// ---------------------------------------------------------------- TButtonControl

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
    // No csClickEvents/csCaptureMouse: the native button tracks the mouse and reports the click.
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks});
    SetTabStop(true);
}

void TButtonControl::SetWordWrap(bool Value) {
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    RecreateWnd();
}

void TButtonControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SubClassOf = L"BUTTON";
    if (FWordWrap)
        Params.Style |= BS_MULTILINE;
}

// ---------------------------------------------------------------- TCustomButton

TCustomButton::TCustomButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 75, 25);
}

void TCustomButton::SetDefault(bool Value) {
    if (Value == FDefault)
        return;
    FDefault = Value;
    if (HandleAllocated())
        SendMessageW(Handle(), BM_SETSTYLE, Value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TCustomButton::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TCustomButton::Dispatch(TMessage& Message) {
    if (Message.Msg == CN_COMMAND && HIWORD(Message.WParam) == BN_CLICKED) {
        Click();
        return;
    }
    TButtonControl::Dispatch(Message);
}

namespace {

// Searches depth first in Controls order, so of two Default buttons the earlier one wins. A hidden
// or disabled container is skipped with everything in it, even if the button inside is itself
// visible and enabled.
TCustomButton* FindDialogButton(TWinControl* Container, WORD Key) {
    for (int i = 0; i < Container->ControlCount(); ++i) {
        auto* w = dynamic_cast<TWinControl*>(Container->Controls(i));
        if (!w || !w->Visible() || !w->Enabled())
            continue;
        if (auto* b = dynamic_cast<TCustomButton*>(w)) {
            if ((Key == VK_RETURN && b->Default()) || (Key == VK_ESCAPE && b->Cancel()))
                return b;
        } else if (TCustomButton* inner = FindDialogButton(w, Key)) {
            return inner;
        }
    }
    return nullptr;
}

} // namespace

bool ClickDialogButton(TWinControl* Container, WORD Key) {
    if (!Container || (Key != VK_RETURN && Key != VK_ESCAPE))
        return false;
    TCustomButton* b = FindDialogButton(Container, Key);
    if (!b)
        return false;
    b->Click();
    return true;
}

// ---------------------------------------------------------------- TCustomCheckBox

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 97, 17);
}

// FState is stored before Click runs, so handlers read the new state; an equal value returns early
// and fires nothing. BM_SETCHECK sends no BN_CLICKED, so this does not loop back through Dispatch.
// The cast needs the enumerators to match BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE (0, 1,
// 2).
void TCustomCheckBox::SetState(TCheckBoxState Value) {
    if (Value == FState)
        return;
    FState = Value;
    if (HandleAllocated())
        SendMessageW(Handle(), BM_SETCHECK, static_cast<WPARAM>(Value), 0);
    Click();
}

void TCustomCheckBox::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    RecreateWnd();
}

// Grayed leads to checked even when AllowGrayed is off, so a box grayed by code can be clicked out
// of that state. Without AllowGrayed, clicks alternate between unchecked and checked.
void TCustomCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked:
        SetState(FAllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

void TCustomCheckBox::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    // BS_3STATE: the control shows the state it is given; the control's own toggling is ours.
    Params.Style |= BS_3STATE;
    if (FAlignment == taLeftJustify)
        Params.Style |= BS_LEFTTEXT;
}

void TCustomCheckBox::CreateWnd() {
    TButtonControl::CreateWnd();
    // A new native box starts unchecked; this sends the stored state directly, without the Click
    // that SetState would run.
    SendMessageW(Handle(), BM_SETCHECK, static_cast<WPARAM>(FState), 0);
}

void TCustomCheckBox::Dispatch(TMessage& Message) {
    if (Message.Msg == CN_COMMAND && HIWORD(Message.WParam) == BN_CLICKED) {
        Toggle();
        return;
    }
    TButtonControl::Dispatch(Message);
}

// ---------------------------------------------------------------- TCustomGroupBox

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(TControlStyle{csAcceptsControls, csSetCaption, csDoubleClicks, csParentBackground});
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SubClassOf = L"BUTTON";
    Params.Style |= BS_GROUPBOX;
}

} // namespace vcl
