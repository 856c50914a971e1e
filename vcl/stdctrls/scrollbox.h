// Scrolling containers: TScrollingWinControl (native scroll bars that move the children) and
// TScrollBox.
#pragma once
#include "vcl/controls/controls.h"
#include "vcl/forms/forms.h"

namespace vcl {
using TBorderStyle = TFormBorderStyle;
}

namespace vcl {

enum class TScrollBarKind { sbHorizontal, sbVertical };
using enum TScrollBarKind;

class TScrollingWinControl;

// One scroll bar of a scrolling control. Range is the extent of the content, Position the scrolled
// distance (0 .. Range - client extent).
class TControlScrollBar : public TPersistent {
    VCL_CLASS(TControlScrollBar, TPersistent)
  public:
    TControlScrollBar(TScrollingWinControl* Control, TScrollBarKind Kind) : FControl(Control), FKind(Kind) {}

    TScrollBarKind Kind() const { return FKind; }
    int Range() const { return FRange; }
    // Setting a range switches automatic ranging off (as in the class library).
    void SetRange(int Value);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // Distance of a line step (arrow buttons).
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) {
        if (Value > 0)
            FIncrement = Value;
    }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Dragging the thumb scrolls at once (else at its release).
    bool Tracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    // The bar is shown: visible, and the content is larger than the client area.
    bool IsScrollBarVisible() const;
    // The client extent along the bar.
    int ControlSize() const;
    bool Assign(const TPersistent* Source) override;

  private:
    friend class TScrollingWinControl;
    // A scroll message's code and the 16-bit thumb position it carries.
    void ScrollMessage(int Code, int ThumbPos);

    TScrollingWinControl* FControl;
    TScrollBarKind FKind;
    int FRange = 0;
    int FPosition = 0;
    int FIncrement = 8;
    bool FVisible = true;
    bool FTracking = false;
};

class TScrollingWinControl : public TWinControl {
    VCL_CLASS(TScrollingWinControl, TWinControl)
  public:
    explicit TScrollingWinControl(TComponent* AOwner);
    ~TScrollingWinControl() override;

    TControlScrollBar* HorzScrollBar() { return &FHorzScrollBar; }
    TControlScrollBar* VertScrollBar() { return &FVertScrollBar; }
    // The ranges follow the children (their far edges plus the scrolled distance).
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value);
    // Moves every child by (DeltaX, DeltaY) and scrolls the window's pixels with them.
    void ScrollBy(int DeltaX, int DeltaY);
    // Scrolls so that the control (a child at any depth) lies inside the client area.
    void ScrollInView(TControl* AControl);
    void DisableAutoRange() { ++FAutoRangeCount; }
    void EnableAutoRange();
    // Recomputes the ranges from the children (AutoScroll) and updates the bars. Call it after
    // moving or resizing children by code.
    void UpdateScrollBars();

    void Dispatch(TMessage& Message) override;

  protected:
    void CreateWnd() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    // Brings a focused child into view (AutoScroll).
    virtual void AutoScrollInView(TControl* AControl);

  private:
    friend class TControlScrollBar;
    void CalcAutoRange();
    void ApplyScrollBar(TControlScrollBar& Bar);
    void ScrollBarPositionChanged(TControlScrollBar& Bar, int OldPosition);
    // A pan gesture moves the content with the finger; LRESULT 1 when it was taken.
    LRESULT Pan(const TGestureEventInfo& Info);

    TControlScrollBar FHorzScrollBar;
    TControlScrollBar FVertScrollBar;
    bool FAutoScroll = true;
    int FAutoRangeCount = 0;
    bool FUpdatingScrollBars = false;
    POINT FPanFrom{0, 0}; // the pan's last location (screen)
};

class TScrollBox : public TScrollingWinControl {
    VCL_CLASS(TScrollBox, TScrollingWinControl)
  public:
    explicit TScrollBox(TComponent* AOwner);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

  protected:
    void CreateParams(TCreateParams& Params) override;

  private:
    TBorderStyle FBorderStyle = bsSingle;
};

} // namespace vcl
