// TzkGPToggleSwitch: the toggle switch painted with GDI+: a solid or outlined capsule track and a
// round thumb, per-state colours with alphas, thumb margins per state and a thumb shadow. State,
// mouse, keys, slide and caption are TzkCustomToggleSwitch's (toggleswitch.h).
#pragma once
#include <cstdint>
#include "kit/moderncontrols/toggleswitch.h"

namespace zk {

class TzkGPToggleSwitch : public TzkCustomToggleSwitch {
    VCL_CLASS(TzkGPToggleSwitch, TzkCustomToggleSwitch)
  public:
    explicit TzkGPToggleSwitch(TComponent* AOwner);

    void DrawSwitch(TCanvas* Canvas) override;

    // Outline width at 96 DPI; only values > 0 are taken.
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Value);
    bool FrameSolid() const { return FFrameSolid; }
    void SetFrameSolid(bool Value) { SetAndRepaint(FFrameSolid, Value); }
    bool FrameOnSolid() const { return FFrameOnSolid; }
    void SetFrameOnSolid(bool Value) { SetAndRepaint(FFrameOnSolid, Value); }
    // The track inset by SwitchHeight div 4 on every side: a thumb larger than the track.
    bool FrameInside() const { return FFrameInside; }
    void SetFrameInside(bool Value) { SetAndRepaint(FFrameInside, Value); }
    std::uint8_t FrameColorAlpha() const { return FFrameColorAlpha; }
    void SetFrameColorAlpha(std::uint8_t Value) { SetAndRepaint(FFrameColorAlpha, Value); }
    std::uint8_t FrameOnColorAlpha() const { return FFrameOnColorAlpha; }
    void SetFrameOnColorAlpha(std::uint8_t Value) { SetAndRepaint(FFrameOnColorAlpha, Value); }
    std::uint8_t FramePressedColorAlpha() const { return FFramePressedColorAlpha; }
    void SetFramePressedColorAlpha(std::uint8_t Value) { SetAndRepaint(FFramePressedColorAlpha, Value); }
    std::uint8_t ThumbColorAlpha() const { return FThumbColorAlpha; }
    void SetThumbColorAlpha(std::uint8_t Value) { SetAndRepaint(FThumbColorAlpha, Value); }
    std::uint8_t ThumbOnColorAlpha() const { return FThumbOnColorAlpha; }
    void SetThumbOnColorAlpha(std::uint8_t Value) { SetAndRepaint(FThumbOnColorAlpha, Value); }
    std::uint8_t ThumbPressedColorAlpha() const { return FThumbPressedColorAlpha; }
    void SetThumbPressedColorAlpha(std::uint8_t Value) { SetAndRepaint(FThumbPressedColorAlpha, Value); }
    // Insets of the thumb at 96 DPI: 0 = automatic (from the frame width); hot and pressed when > 0.
    int ThumbMargin() const { return FThumbMargin; }
    void SetThumbMargin(int Value);
    int ThumbMarginHot() const { return FThumbMarginHot; }
    void SetThumbMarginHot(int Value);
    int ThumbMarginPressed() const { return FThumbMarginPressed; }
    void SetThumbMarginPressed(int Value);
    bool ThumbShadow() const { return FThumbShadow; }
    void SetThumbShadow(bool Value) { SetAndRepaint(FThumbShadow, Value); }

    // The thumb's inset for the current state, in pixels (never more than leaves a 1-pixel thumb).
    int ThumbInset() const;

  protected:
    void RestThumbSize(int& W, int& H) const override;
    int MinSwitchWidth() const override { return 20; }
    int MinSwitchHeight() const override { return 10; }

  private:
    int FFrameWidth = 2;
    bool FFrameSolid = false;
    bool FFrameOnSolid = true;
    bool FFrameInside = false;
    std::uint8_t FFrameColorAlpha = 255, FFrameOnColorAlpha = 255, FFramePressedColorAlpha = 255;
    std::uint8_t FThumbColorAlpha = 255, FThumbOnColorAlpha = 255, FThumbPressedColorAlpha = 255;
    int FThumbMargin = 0, FThumbMarginHot = 0, FThumbMarginPressed = 0;
    bool FThumbShadow = false;
};

} // namespace zk
