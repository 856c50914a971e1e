// TLabel: a windowless control that draws its caption with DrawText.
#pragma once
#include "vcl/controls/controls.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

class TCustomLabel : public TGraphicControl {
    VCL_CLASS(TCustomLabel, TGraphicControl)
  public:
    explicit TCustomLabel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The label takes the size of its text (the width stays with WordWrap).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // The parent shows through around the text.
    bool Transparent() const { return !ControlStyle().Contains(csOpaque); }
    void SetTransparent(bool Value);
    // & marks the accelerator character (&& is one &).
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    // The control that gets the focus when the accelerator is pressed.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    void Dispatch(TMessage& Message) override;

  protected:
    void Paint() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The text to show.
    virtual std::wstring GetLabelText() { return Caption(); }
    virtual void AdjustBounds();
    virtual void DoDrawText(TRect& Rect, UINT Flags);
    UINT DrawTextFlags() const;

  private:
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FAutoSize = true;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
    VCL_CLASS(TLabel, TCustomLabel)
  public:
    using TCustomLabel::TCustomLabel;
};

// True when Key is the accelerator character of Caption (the character after a single &).
bool IsAccel(WPARAM Key, const std::wstring& Caption);

} // namespace vcl
