// TzkCustomControl: the base of every custom-drawn control of the kit.
//
// Every paint goes through one off-screen bitmap: the captured parent background (or nothing
// when the control is opaque), then DrawControl, then one copy to the screen. State changes
// repaint with the cached background (RePaintControl); moves, resizes and container changes
// re-capture it and cascade to transparent children with WM_CHECKPARENTBG.
#pragma once
#include <memory>
#include "kit/drawutils/drawutils.h"

namespace zk {

enum class TzkDrawTextMode { zkdtmGDI, zkdtmGDIPlus };
using enum TzkDrawTextMode;

// Sent to a child when what lies under it changed; no parameters, no result.
constexpr UINT WM_CHECKPARENTBG = WM_USER + 0x104;
// The timer of the opaque layered mode: one full redraw shortly after the window appears.
constexpr UINT_PTR FluentOpaqueTimerId = 101;

class TzkCustomControl : public TCustomControl {
    VCL_CLASS(TzkCustomControl, TCustomControl)
  public:
    explicit TzkCustomControl(TComponent* AOwner);
    ~TzkCustomControl() override;

    // Virtual operations, in the order derived controls know them.
    virtual void SetTransparentBackground(bool Value);
    virtual bool CanDrawOnBackground();
    virtual void GetParentBG();
    virtual TzksCtrlState GetCtrlState();
    virtual void DrawBackground(TCanvas* Canvas);
    virtual void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {}
    virtual bool IsHitTestTransparentPoint(TPoint P) { return true; }
    // Repaints now with the cached background.
    virtual void RePaintControl();
    // Sends WM_CHECKPARENTBG to every visible child.
    virtual void UpdateControls();

    // Repaints and updates the children: for a change that the children show through.
    void FullUpdateControl();
    void SetRedraw(bool AValue, bool AUpdate);
    void Paint() override;
    void ScaleForPPI(int NewPPI) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;

    bool TransparentBackground() const { return FTransparentBackground; }
    bool StorePaintBuffer() const { return FStorePaintBuffer; }
    void SetStorePaintBuffer(bool Value);
    bool HitTestTransparent() const { return FHitTestTransparent; }
    void SetHitTestTransparent(bool Value) { FHitTestTransparent = Value; }
    TzkDrawTextMode DrawTextMode() const { return FDrawTextMode; }
    void SetDrawTextMode(TzkDrawTextMode Value);
    bool BlurBackground() const { return FBlurBackground; }
    void SetBlurBackground(bool Value);
    int BlurBackgroundAmount() const { return FBlurBackgroundAmount; }
    void SetBlurBackgroundAmount(int Value);
    bool FluentUIOpaque() const { return FFluentUIOpaque; }
    void SetFluentUIOpaque(bool Value);
    TNotifyEvent OnChangeScale;

    // The last painting, kept while StorePaintBuffer is on (nil otherwise, outside a paint).
    TBitmap* PaintBuffer() const { return FPaintBuffer.get(); }
    // The next capture makes the parent paint even if it keeps a stored paint buffer.
    bool UpdateParentBuffer() const { return FUpdateParentBuffer; }
    void SetUpdateParentBuffer(bool Value) { FUpdateParentBuffer = Value; }
    bool GettingControlBG() const { return FGetControlBG; }
    // Set by a child that is not a kit control while it captures this control's image.
    void SetGettingControlBG(bool Value) { FGetControlBG = Value; }
    bool FullUpdating() const { return FFullUpdating; }

    // The captured parent background, the size of the control.
    TBitmap ParentBGBuffer;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    // A control that cannot be seen now (a style switch turns its window's redraw off) is painted
    // whole by the redraw that shows it again: a repaint here would only cost.
    void UpdateStyleElements() override {
        if (HandleAllocated() && IsWindowVisible(Handle()))
            RePaintControl();
    }
    bool IsFluentOpaqueActive() const;
    // The setter of a property that only changes the look: stores a new value and repaints.
    template <class T> void SetAndRepaint(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        RePaintControl();
    }

    bool FHitTestTransparent = false;
    bool FStopEraseBackground = false;
    bool FromWMPaint = false;
    bool FFullUpdating = false;
    bool FBlurBackground = false;
    int FBlurBackgroundAmount = 5;
    bool FStorePaintBuffer = false;
    bool FDrawOnBackground = true;
    bool FTransparentBackground = true;
    bool FUpdateParentBuffer = false;
    bool FFluentUIOpaque = false;
    TzkDrawTextMode FDrawTextMode = zkdtmGDI;
    bool FForceDraw = false;
    bool FGetControlBG = false;
    std::shared_ptr<TBitmap> FPaintBuffer;
    // The off-screen bitmap kept between paints while StorePaintBuffer is off (one DC and a
    // 32-bit bitmap of the control's size), freed with the control and on a DPI change.
    std::shared_ptr<TBitmap> FSpareBuffer;
    void FreePaintBuffers();

  private:
    class TPaintBufferScope;
    void WMPaint(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void PaintBuffered(TMessage& Message);
    // Re-capture, repaint, and pass the change on to the children.
    void RefreshBackground();
};

} // namespace zk
