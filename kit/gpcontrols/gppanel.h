// TzkGPPanel: a container painted with GDI+: a frame on chosen sides with rounded or square corners,
// a solid or gradient fill with alpha, a caption with an optional glow, a wallpaper under the fill
// and a custom image over everything. It can drag its form and be resized by its edges.
// Transparency, the paint buffer and blur are TzkCustomControl's (kit/controls/customcontrol.h).
#pragma once
#include <memory>
#include <string>
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gpbuttonoptions.h"
#include "kit/gputils/facecache.h"
#include "kit/images/imagecollection.h"

namespace zk {

enum class TzkGPPanelBGStyle { gppbsColor, gppbsFormBackground };
using enum TzkGPPanelBGStyle;
enum class TzkGPPanelFrameSide : std::uint8_t { gppfsLeft, gppfsTop, gppfsRight, gppfsBottom };
using enum TzkGPPanelFrameSide;
using TzkGPPanelFrameSides = TSet<TzkGPPanelFrameSide, std::uint8_t>;
enum class TzkGPCorner : std::uint8_t { gpcrTopLeft, gpcrTopRight, gpcrBottomLeft, gpcrBottomRight };
using enum TzkGPCorner;
using TzkGPCorners = TSet<TzkGPCorner, std::uint8_t>;

// Every value the fill and frame are drawn from (colours resolved through the style): the key of
// the faces the panel keeps.
struct TzkGPPanelBody {
    int Width = 0, Height = 0, FrameWidth = 0, Radius = 0;
    TzkGPPanelFrameSides Sides;
    TzkGPCorners Corners;
    bool Fill = false, Gradient = false;
    TColor FillColor = clNone, GradientBegin = clNone, GradientEnd = clNone, FrameColor = clNone;
    std::uint8_t FillAlpha = 0, GradientBeginAlpha = 0, GradientEndAlpha = 0, FrameAlpha = 0;
    int GradientAngle = 0;
    bool operator==(const TzkGPPanelBody&) const = default;
};

// The resize zones along a sizeable panel's edges.
enum class TzkGPPanelZone {
    zNone,
    zTopLeft,
    zTopRight,
    zBottomLeft,
    zBottomRight,
    zLeft,
    zRight,
    zBottom,
    zTop
};

class TzkGPPanel : public TzkCustomControl {
    VCL_CLASS(TzkGPPanel, TzkCustomControl)
  public:
    explicit TzkGPPanel(TComponent* AOwner);
    ~TzkGPPanel() override;

    void DrawBackground(TCanvas* Canvas) override;
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void SetTransparentBackground(bool Value) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;

    TColor FillColor() const { return FFillColor; }
    void SetFillColor(TColor Value) { SetLook(FFillColor, Value); }
    std::uint8_t FillColorAlpha() const { return FFillColorAlpha; }
    void SetFillColorAlpha(std::uint8_t Value) { SetLook(FFillColorAlpha, Value); }
    TColor FillColor2() const { return FFillColor2; }
    void SetFillColor2(TColor Value) { SetGradient(FFillColor2, Value); }
    TzkGPShapeFillStyle FillStyle() const { return FFillStyle; }
    void SetFillStyle(TzkGPShapeFillStyle Value) { SetLook(FFillStyle, Value); }
    int FillGradientAngle() const { return FFillGradientAngle; }
    void SetFillGradientAngle(int Value);
    std::uint8_t FillGradientBeginAlpha() const { return FFillGradientBeginAlpha; }
    void SetFillGradientBeginAlpha(std::uint8_t Value) { SetGradient(FFillGradientBeginAlpha, Value); }
    std::uint8_t FillGradientEndAlpha() const { return FFillGradientEndAlpha; }
    void SetFillGradientEndAlpha(std::uint8_t Value) { SetGradient(FFillGradientEndAlpha, Value); }
    std::uint8_t FillGradientBeginColorOffset() const { return FFillGradientBeginColorOffset; }
    void SetFillGradientBeginColorOffset(std::uint8_t Value);
    std::uint8_t FillGradientEndColorOffset() const { return FFillGradientEndColorOffset; }
    void SetFillGradientEndColorOffset(std::uint8_t Value);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value) { SetLook(FFrameColor, Value); }
    std::uint8_t FrameColorAlpha() const { return FFrameColorAlpha; }
    void SetFrameColorAlpha(std::uint8_t Value) { SetLook(FFrameColorAlpha, Value); }
    // Negative values are ignored; a change realigns the children.
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Value) { SetShape(FFrameWidth, Value); }
    int FrameRadius() const { return FFrameRadius; }
    void SetFrameRadius(int Value) { SetShape(FFrameRadius, Value); }
    TzkGPPanelFrameSides FrameSides() const { return FFrameSides; }
    void SetFrameSides(TzkGPPanelFrameSides Value);
    TzkGPCorners RoundedCorners() const { return FRoundedCorners; }
    void SetRoundedCorners(TzkGPCorners Value);
    bool ScaleFrameWidth() const { return FScaleFrameWidth; }
    void SetScaleFrameWidth(bool Value) { FScaleFrameWidth = Value; }
    TzkGPPanelBGStyle BackgroundStyle() const { return FBackgroundStyle; }
    void SetBackgroundStyle(TzkGPPanelBGStyle Value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value) { SetAndRepaint(FShowCaption, Value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { SetAndRepaint(FAlignment, Value); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { SetAndRepaint(FWordWrap, Value); }
    TzkGlowEffect* CaptionGlowEffect() const { return FCaptionGlowEffect.get(); }
    void SetCaptionGlowEffect(const TzkGlowEffect* Value);
    int ContentMarginLeft() const { return FContentMargins.Left; }
    void SetContentMarginLeft(int Value) { SetShape(FContentMargins.Left, Value); }
    int ContentMarginTop() const { return FContentMargins.Top; }
    void SetContentMarginTop(int Value) { SetShape(FContentMargins.Top, Value); }
    int ContentMarginRight() const { return FContentMargins.Right; }
    void SetContentMarginRight(int Value) { SetShape(FContentMargins.Right, Value); }
    int ContentMarginBottom() const { return FContentMargins.Bottom; }
    void SetContentMarginBottom(int Value) { SetShape(FContentMargins.Bottom, Value); }
    TzkCustomImageCollection* Wallpapers() const { return FWallpapers; }
    void SetWallpapers(TzkCustomImageCollection* Value);
    int WallpaperIndex() const { return FWallpaperIndex; }
    void SetWallpaperIndex(int Value) { SetLook(FWallpaperIndex, Value); }
    TzkCustomImageCollection* CustomImages() const { return FCustomImages; }
    void SetCustomImages(TzkCustomImageCollection* Value);
    int CustomImageIndex() const { return FCustomImageIndex; }
    void SetCustomImageIndex(int Value) { SetLook(FCustomImageIndex, Value); }
    // The edges resize the panel (or its parent, when the panel fills it) with the mouse.
    bool Sizeable() const { return FSizeable; }
    void SetSizeable(bool Value);
    bool DragForm() const { return FDragForm; }
    void SetDragForm(bool Value) { FDragForm = Value; }
    bool DragTopForm() const { return FDragTopForm; }
    void SetDragTopForm(bool Value) { FDragTopForm = Value; }

    // The resize zone under a client point (zNone outside the zones or when not sizeable).
    TzkGPPanelZone ZoneAt(int X, int Y) const;
    bool Resizing() const { return FResizeZone != TzkGPPanelZone::zNone; }

  protected:
    void CreateParams(TCreateParams& Params) override;
    void AdjustClientRect(TRect& Rect) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  private:
    bool Loading() const { return ComponentState().Contains(csLoading); }
    bool HasContentMargins() const;
    // The control rect less the content margins, or less the frame on its sides.
    TRect PanelClientRect() const;
    // The client rect less FrameWidth on each framed side: where the images go.
    TRect ImageRect() const;
    TColor StyleColor(TColor X) const;
    void DrawCaption(TCanvas* Canvas, const TRect& R);
    // What the edges resize: the panel, or its parent when the panel fills it.
    TControl* ResizeTarget();
    static TRect ScreenBounds(TControl* Control);
    void ResizeTo(TPoint Cursor);
    void EndResize();

    // A change of the look: repaint and let the children refresh what shows through.
    template <class T> void SetLook(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        if (!Loading())
            FullUpdateControl();
    }
    template <class T> void SetGradient(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        if (!Loading() && FFillStyle == zkgpsfGradient)
            FullUpdateControl();
    }
    // A change of the shape: realign the children, repaint.
    void SetShape(int& Field, int Value);

    TColor FFillColor = clBtnFace;
    std::uint8_t FFillColorAlpha = 150;
    TColor FFillColor2 = clNone;
    TzkGPShapeFillStyle FFillStyle = zkgpsfColor;
    int FFillGradientAngle = 90;
    std::uint8_t FFillGradientBeginAlpha = 255, FFillGradientEndAlpha = 255;
    std::uint8_t FFillGradientBeginColorOffset = 25, FFillGradientEndColorOffset = 25;
    TColor FFrameColor = clBtnShadow;
    std::uint8_t FFrameColorAlpha = 255;
    int FFrameWidth = 2;
    int FFrameRadius = 0;
    TzkGPPanelFrameSides FFrameSides{gppfsLeft, gppfsTop, gppfsRight, gppfsBottom};
    TzkGPCorners FRoundedCorners{gpcrTopLeft, gpcrTopRight, gpcrBottomLeft, gpcrBottomRight};
    bool FScaleFrameWidth = true;
    TzkGPPanelBGStyle FBackgroundStyle = gppbsColor;
    bool FShowCaption = false;
    TAlignment FAlignment = taCenter;
    bool FWordWrap = false;
    std::unique_ptr<TzkGlowEffect> FCaptionGlowEffect;
    TRect FContentMargins;
    TzkCustomImageCollection* FWallpapers = nullptr;
    int FWallpaperIndex = -1;
    TzkCustomImageCollection* FCustomImages = nullptr;
    int FCustomImageIndex = -1;
    bool FSizeable = false;
    bool FDragForm = false;
    bool FDragTopForm = true;
    TzkFormDragger FDragger;

    TzkGPPanelZone FResizeZone = TzkGPPanelZone::zNone;
    // The cursor's distance from the target's edges at the press (left, top, right, bottom).
    TRect FResizeGrab;

    // The caption's glow image and what it was built from.
    TzkCaptionGlowCache FGlow;
    // The fill and frame as premultiplied faces (two sizes or looks, 4 bytes a pixel each).
    TzkFaceCache<TzkGPPanelBody> FBodyFaces{2};
};

} // namespace zk
