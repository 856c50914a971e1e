// TzkCustomActiveControl: a kit control that knows whether the mouse is over it and shows state
// changes (normal to hot and back) as a short cross-fade.
#pragma once
#include <memory>
#include "kit/controls/customcontrol.h"
#include "kit/controls/presscut.h"
#include "vcl/controls/timer.h"

namespace zk {

// Window timers of the active control: the animation window and the frames of its own cross-fade.
constexpr UINT_PTR AnimationWindowTimerId = 1;
constexpr UINT_PTR CrossFadeTimerId = 7;
constexpr int CrossFadeDuration = 150; // ms
constexpr int AnimationWindow = 350;   // ms

class TzkCustomActiveControl : public TzkCustomControl {
    VCL_CLASS(TzkCustomActiveControl, TzkCustomControl)
  public:
    explicit TzkCustomActiveControl(TComponent* AOwner);
    ~TzkCustomActiveControl() override;

    // Virtual operations, in the order derived controls know them.
    virtual void CheckMouseLeave();
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual bool IsAnimationAllowed();
    virtual bool CanAnimateFocused() { return false; }
    // Starts a cross-fade from the last painted state to the current one into DC.
    virtual bool DrawAnimated(HDC DC);

    TzksCtrlState GetCtrlState() override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;

    bool Animation() const { return FAnimation; }
    void SetAnimation(bool Value) { FAnimation = Value; }
    bool MouseIn() const { return FMouseIn; }
    bool CanAnimate() const { return FCanAnimate; }
    bool CrossFading() const { return FFadeTo != nullptr; }

  protected:
    void MouseMove(TShiftState Shift, int X, int Y) override;
    // Opens the animation window; StopAnimation closes it and stops running animations.
    void ArmAnimation();
    void StopAnimation();
    // Ends any cross-fade under way, so that the next paint shows the current state at once.
    void StopStateFade();
    // A left press ended without its release: WM_CANCELMODE, or another window took the capture
    // (the release's own capture change is not one). Controls that track a press end it here.
    virtual void CancelPress() {}
    static bool BufferedAnimationAvailable();
    // Paints one state, with the background, into DC; translucent: through an opaque 32-bit
    // bitmap blended with per-pixel alpha (what the system's animation buffers expect).
    void DrawState(HDC DC, TzksCtrlState State, bool Translucent);

    std::unique_ptr<TTimer> FMouseTimer;
    bool FCanAnimate = false;
    bool FAnimation = false;
    bool FMouseIn = false;
    TzksCtrlState FOldCtrlState = zksNormal;

  private:
    void MouseEntered();
    void MouseLeft();
    // The cross-fade the control runs itself where the system gives no animation buffer.
    void StartCrossFade(TzksCtrlState From, TzksCtrlState To);
    void PaintCrossFadeFrame(HDC DC);
    void StopCrossFade();
    std::unique_ptr<TBitmap> FFadeFrom, FFadeTo, FFadeFrame;
    DWORD FFadeStart = 0;
    TzkPressCutRule FPressCut;
};

} // namespace zk
