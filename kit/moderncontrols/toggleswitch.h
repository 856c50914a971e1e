// TzkCustomToggleSwitch: a two-state switch, a rounded track with a thumb that slides left (off) or
// right (on), with a caption beside it. This class owns the state, keyboard, mouse, the drag of the
// thumb, the slide and the caption, and paints the track and thumb from the style, tinted masks or
// custom images; gptoggleswitch.h paints them with GDI+ instead.
#pragma once
#include <memory>
#include <string>
#include "kit/controls/activecontrol.h"
#include "kit/images/imagecollection.h"

namespace zk {

enum class TzkSwitchState { zkswOff, zkswOn };
using enum TzkSwitchState;
enum class TzkSwitchStyleKind { zkswsStyled, zkswsColor, zkswsCustomImage };
using enum TzkSwitchStyleKind;

class TzkGPImageCollection;

// The slide's window timer: an id of its own next to the active control's timers 1 and 7.
constexpr UINT_PTR ToggleSlideTimerId = 2;
constexpr UINT ToggleSlideInterval = 15; // ms

// Where track and thumb lie. The thumb never leaves the track, whatever the sizes (a thumb wider
// than the track is narrowed to it, so the free length is never negative).
struct TzkToggleGeometry {
    TRect Track;
    int ThumbWidth = 0;
    int ThumbHeight = 0;
    int FreeLength() const { return Track.Width() - ThumbWidth; }
    // The thumb at rest at the off (left) or on (right) end.
    TRect RestThumb(bool On) const;
    // A thumb whose left edge is at Left, kept inside the track.
    TRect ThumbAt(int Left) const;
};
// Track SwitchWidth x SwitchHeight, vertically centred in a control of ControlWidth x ControlHeight,
// 2 pixels from the left edge (from the right edge when RightToLeft); the thumb is ThumbWidth x
// ThumbHeight (each at most the track's), vertically centred on the track.
TzkToggleGeometry ToggleGeometry(int ControlWidth, int ControlHeight, int SwitchWidth, int SwitchHeight,
                                 int ThumbWidth, int ThumbHeight, bool RightToLeft);

class TzkCustomToggleSwitch : public TzkCustomActiveControl {
    VCL_CLASS(TzkCustomToggleSwitch, TzkCustomActiveControl)
  public:
    explicit TzkCustomToggleSwitch(TComponent* AOwner);
    ~TzkCustomToggleSwitch() override;

    bool IsOn() const { return FState == zkswOn; }
    TzkSwitchState State() const { return FState; }
    virtual void SetState(TzkSwitchState Value);
    // Starts a change of state: at once, or as a slide when Animation is on.
    virtual void ToggleState();
    virtual void DrawSwitch(TCanvas* Canvas);
    // Loads the masks of the switch's own look for the current scale.
    virtual void LoadSwitchImages();

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    bool IsAnimationAllowed() override;
    void Dispatch(TMessage& Message) override;

    void SetAnimation(bool Value);
    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool Value);
    const std::wstring& CaptionOn() const { return FCaptionOn; }
    void SetCaptionOn(const std::wstring& Value);
    const std::wstring& CaptionOff() const { return FCaptionOff; }
    void SetCaptionOff(const std::wstring& Value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value) { SetAndRepaint(FShowCaption, Value); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { SetAndRepaint(FReadOnly, Value); }
    TzkSwitchStyleKind StyleKind() const { return FStyleKind; }
    void SetStyleKind(TzkSwitchStyleKind Value) { SetAndRepaint(FStyleKind, Value); }
    int SwitchWidth() const { return FSwitchWidth; }
    void SetSwitchWidth(int Value);
    int SwitchHeight() const { return FSwitchHeight; }
    void SetSwitchHeight(int Value);
    // 0: half the track.
    int ThumbWidth() const { return FThumbWidth; }
    void SetThumbWidth(int Value);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value) { SetAndRepaint(FFrameColor, Value == clNone ? clBtnText : Value); }
    TColor FrameOnColor() const { return FFrameOnColor; }
    void SetFrameOnColor(TColor Value) { SetAndRepaint(FFrameOnColor, Value == clNone ? clBtnText : Value); }
    // clNone: no pressed look.
    TColor FramePressedColor() const { return FFramePressedColor; }
    void SetFramePressedColor(TColor Value) { SetAndRepaint(FFramePressedColor, Value); }
    TColor ThumbColor() const { return FThumbColor; }
    void SetThumbColor(TColor Value) { SetAndRepaint(FThumbColor, Value == clNone ? clBtnText : Value); }
    TColor ThumbOnColor() const { return FThumbOnColor; }
    void SetThumbOnColor(TColor Value) { SetAndRepaint(FThumbOnColor, Value == clNone ? clBtnText : Value); }
    TColor ThumbPressedColor() const { return FThumbPressedColor; }
    void SetThumbPressedColor(TColor Value) { SetAndRepaint(FThumbPressedColor, Value); }
    bool UseFontColorToStyleColor() const { return FUseFontColorToStyleColor; }
    void SetUseFontColorToStyleColor(bool Value) { SetAndRepaint(FUseFontColorToStyleColor, Value); }

    // The custom-image look: six indexes into CustomImages (-1: none).
    TzkCustomImageCollection* CustomImages() const { return FCustomImages; }
    void SetCustomImages(TzkCustomImageCollection* Value);
    enum TCustomImage { ciFrame, ciFrameOn, ciFramePressed, ciThumb, ciThumbOn, ciThumbPressed };
    int CustomImageIndex(TCustomImage Which) const { return FCustomImageIndex[Which]; }
    void SetCustomImageIndex(TCustomImage Which, int Value);

    TNotifyEvent OnChangeState;

    // What the next paint shows: track and thumb, the state whose colours are drawn, the pressed look.
    TzkToggleGeometry Geometry() const;
    TRect ThumbRect() const;
    TzkSwitchState VisualState() const;
    bool Pressed() const { return FPressed; }
    bool ThumbMoving() const { return FThumbMoving; }
    bool Sliding() const { return FSliding; }

  protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    // The press and any drag end; nothing toggles.
    void CancelPress() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The thumb at rest; the GDI+ switch uses a square of the track's height.
    virtual void RestThumbSize(int& W, int& H) const;
    virtual int MinSwitchWidth() const { return 40; }
    virtual int MinSwitchHeight() const { return 20; }
    // The caption's colour for the painted state.
    TColor CaptionColor(TzksCtrlState State);
    // The rectangle the caption may use; empty without a caption.
    TRect CaptionBox() const;
    bool Loading() const { return ComponentState().Contains(csLoading); }
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    bool HoverLight() const { return FMouseIn && !FReadOnly; }

    bool FFixedMinSize = true;
    bool FPressed = false;

  private:
    void StartSlide(bool Cancel);
    void SlideStep();
    // Ends a slide at once: a change arrives at its end (State set), a cancel just stops.
    void FinishSlide();
    void StopSlideTimer();
    void DrawCaptionAndFocus(TCanvas* Canvas, TzksCtrlState State);
    void DrawMaskLook(TCanvas* Canvas, const TzkToggleGeometry& G, const TRect& Thumb);

    TzkSwitchState FState = zkswOff;
    bool FCanFocused = true;
    std::wstring FCaptionOn = L"On";
    std::wstring FCaptionOff = L"Off";
    bool FShowCaption = true;
    bool FReadOnly = false;
    TzkSwitchStyleKind FStyleKind = zkswsStyled;
    int FSwitchWidth = 40;
    int FSwitchHeight = 20;
    int FThumbWidth = 0;
    TColor FFrameColor = clBtnText;
    TColor FFrameOnColor = clHighlight;
    TColor FFramePressedColor = clBtnShadow;
    TColor FThumbColor = clBtnText;
    TColor FThumbOnColor = clHighlightText;
    TColor FThumbPressedColor = clBtnText;
    bool FUseFontColorToStyleColor = false;
    TzkCustomImageCollection* FCustomImages = nullptr;
    int FCustomImageIndex[6] = {-1, -1, -1, -1, -1, -1};

    bool FThumbMoving = false;
    bool FSliding = false;
    bool FCancelAction = false;
    bool FMouseDown = false;
    bool FDraggingThumb = false;
    bool FKeyDown = false;
    TRect FThumbRect;
    int FOldX = 0;
    int FMouseDownX = 0;
    // The masks of the switch's own look and the scale they were loaded for.
    std::unique_ptr<TzkGPImageCollection> FMasks;
    double FMasksScale = 0;
};

} // namespace zk
