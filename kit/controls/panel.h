// TzkPanel: the kit's container. A background that follows the active style (plain colour, tool bar,
// header, form background, the parent showing through, nothing at all, edit box or tab sheet), a
// wallpaper and a custom image from image collections, one of twenty light-and-shadow borders, and a
// caption with an optional glow. Dragging it can move its form.
#pragma once
#include <memory>
#include <string>
#include "kit/controls/customcontrol.h"
#include "kit/controls/panelcaption.h"
#include "kit/images/imagecollection.h"
#include "vcl/stdctrls/stdtypes.h"

namespace zk {

enum class TzkPanelStyleKind {
    zkpsPanel,
    zkpsToolBar,
    zkpsHeader,
    zkpsFormBackground,
    zkpsTransparent,
    zkpsEmpty,
    zkpsEdit,
    zkpsTabSheet
};
using enum TzkPanelStyleKind;

enum class TzkPanelBorderStyle {
    zkpbsNone,
    zkpbsFlat,
    zkpbsRaised,
    zkpbsLowered,
    zkpbsLoweredBevel,
    zkpbsRaisedBevel,
    zkpbsTopBevel,
    zkpbsBottomBevel,
    zkpbsTopLightLine,
    zkpbsBottomLightLine,
    zkpbsTopShadowLine,
    zkpbsBottomShadowLine,
    zkpbsLeftBevel,
    zkpbsRightBevel,
    zkpbsLeftLightLine,
    zkpbsRightLightLine,
    zkpbsLeftShadowLine,
    zkpbsRightShadowLine,
    zkpbsHorzCenterBevel,
    zkpbsVertCenterBevel
};
using enum TzkPanelBorderStyle;
constexpr int PanelBorderStyleCount = 20;

using TzkPanelPaintEvent = TEvent<TCanvas*, const TRect&>;

// Moves a form while the left button is held on a control: the panel's and the label's DragForm.
class TzkFormDragger {
  public:
    // Starts a drag of Control's form (the top-level one when TopForm); nothing without a form or
    // on a maximized one.
    void Begin(TControl* Control, bool TopForm);
    // Moves the form by the cursor's movement since the last call.
    void Move();
    void End() {
        FDown = false;
        FForm = nullptr;
    }
    bool Dragging() const { return FDown; }
    // The form being dragged is going away.
    void Forget(TComponent* AComponent) {
        if (AComponent == FForm)
            End();
    }

  private:
    bool FDown = false;
    TCustomForm* FForm = nullptr;
    TPoint FLastPos;
};

class TzkPanel : public TzkCustomControl {
    VCL_CLASS(TzkPanel, TzkCustomControl)
  public:
    explicit TzkPanel(TComponent* AOwner);
    ~TzkPanel() override;

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;

    TzkPanelStyleKind StyleKind() const { return FStyleKind; }
    void SetStyleKind(TzkPanelStyleKind Value);
    TzkPanelBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TzkPanelBorderStyle Value);
    TColor LightBorderColor() const { return FLightBorderColor; }
    void SetLightBorderColor(TColor Value);
    TColor ShadowBorderColor() const { return FShadowBorderColor; }
    void SetShadowBorderColor(TColor Value);
    TzkCustomImageCollection* Wallpapers() const { return FWallpapers; }
    void SetWallpapers(TzkCustomImageCollection* Value);
    int WallpaperIndex() const { return FWallpaperIndex; }
    void SetWallpaperIndex(int Value);
    TzkCustomImageCollection* CustomImages() const { return FCustomImages; }
    void SetCustomImages(TzkCustomImageCollection* Value);
    int CustomImageIndex() const { return FCustomImageIndex; }
    void SetCustomImageIndex(int Value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TzkGlowEffect* CaptionGlowEffect() const { return FCaptionGlowEffect.get(); }
    void SetCaptionGlowEffect(const TzkGlowEffect* Value);
    bool DragForm() const { return FDragForm; }
    void SetDragForm(bool Value) { FDragForm = Value; }
    bool DragTopForm() const { return FDragTopForm; }
    void SetDragTopForm(bool Value) { FDragTopForm = Value; }

    TzkPanelPaintEvent OnPanelPaint;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void AdjustClientRect(TRect& Rect) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    virtual std::wstring GetCaptionText() { return Caption(); }
    virtual TColor GetCaptionColor();
    // True when the cached glow of the caption no longer matches what is drawn; it then remembers
    // what it is built from.
    virtual bool GlowCaptionNeedsUpdate(TCanvas* Canvas);

  private:
    // X through the style when the client area follows a custom style.
    TColor StyleColor(TColor X);
    void DrawBorder(TCanvas* Canvas);
    void DrawCaption(TCanvas* Canvas, TRect R);
    bool Loading() const { return ComponentState().Contains(csLoading); }
    void ImagesChanged();
    void SetCollection(TzkCustomImageCollection*& Field, TzkCustomImageCollection* Value);

    TzkPanelStyleKind FStyleKind = zkpsPanel;
    TzkPanelBorderStyle FBorderStyle = zkpbsNone;
    TColor FLightBorderColor = clBtnHighlight;
    TColor FShadowBorderColor = clBtnShadow;
    TzkCustomImageCollection* FWallpapers = nullptr;
    int FWallpaperIndex = -1;
    TzkCustomImageCollection* FCustomImages = nullptr;
    int FCustomImageIndex = -1;
    bool FShowCaption = false;
    TAlignment FAlignment = taCenter;
    bool FWordWrap = false;
    std::unique_ptr<TzkGlowEffect> FCaptionGlowEffect;
    bool FDragForm = false;
    bool FDragTopForm = true;
    TzkFormDragger FDragger;

    // The caption's glow image and what it was built from.
    TzkCaptionGlowCache FGlow;
};

} // namespace zk
