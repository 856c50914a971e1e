// The window effects of a styled form: TzkHitTestWnd, the invisible ring around a form in DWM
// client mode that gives it resize borders outside its edges, and TzkClientInActivePanel, the
// frozen, blurred and tinted image of the client area shown while the form is inactive. The styled
// form's operations that drive them (and the DWM and composition calls) are in windoweffects.cpp.
#pragma once
#include <memory>
#include "kit/styledform/styledform.h"

namespace zk {

// Accent record of the window composition attribute 19: state, flags, gradient colour, animation.
struct TzkAccentPolicy {
    DWORD AccentState;
    DWORD AccentFlags;
    DWORD GradientColor;
    DWORD AnimationId;
};
constexpr DWORD ZK_WCA_ACCENT_POLICY = 19;
constexpr DWORD ZK_ACCENT_ENABLE_BLURBEHIND = 3;
constexpr DWORD ZK_ACCENT_ENABLE_ACRYLICBLURBEHIND = 4;
constexpr DWORD ZK_ACCENT_DRAW_ALL_BORDERS = 480;
constexpr DWORD ZK_DWMWA_EXCLUDED_FROM_PEEK = 12;
constexpr DWORD ZK_DWMWA_WINDOW_CORNER_PREFERENCE = 33;

class TzkHitTestWnd : public TForm {
    VCL_CLASS(TzkHitTestWnd, TForm)
  public:
    TzkHitTestWnd(TComponent* AOwner, TzkStyledForm* AStyledForm);
    // Follows the form: its bounds inflated by the border, directly behind it.
    void UpdatePosition();
    int BorderSize() const { return FBorderSize; }
    // The hit code of a point in window coordinates (a ring FBorderSize wide).
    int HitTest(TPoint P) const;
    void ChangeScale(int M, int D, bool isDpiChange) override {}
    // Gives the form the bounds the ring was dragged to, less the ring, within the form's track
    // limits; a dragged left or top edge stops at the limit.
    void UpdateFormPosition(int X, int Y, int W, int H);

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void WndProc(TMessage& Message) override;

  private:
    void UpdateRegion();
    TzkStyledForm* FStyledForm;
    bool FIsResizing = false;
    int FBorderSize = 5;
    bool FDragging = false;
};

class TzkClientInActivePanel : public TCustomControl {
    VCL_CLASS(TzkClientInActivePanel, TCustomControl)
  public:
    explicit TzkClientInActivePanel(TComponent* AOwner);
    // Freezes the form's client image, blurs it by ABlurAmount and tints it; nothing for a hidden
    // form or an empty client area.
    void ShowPanel(TCustomForm* AForm, TColor AColor, std::uint8_t AColorAlpha, int ABlurAmount);
    void HidePanel();
    TBitmap* Buffer() const { return FBuffer.get(); }

  protected:
    void Paint() override;
    void WndProc(TMessage& Message) override;

  private:
    std::unique_ptr<TBitmap> FBuffer;
};

} // namespace zk
