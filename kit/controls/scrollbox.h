// TzkCustomScrollBox / TzkScrollBox: a scroll box with a background of the style (form, panel or
// tab sheet), a wallpaper and a background image, an optional stored background that transparent
// kit children copy from, and scrolling that repaints the box and its children once, without
// pixel scrolling. Its scroll bars under a custom style: TzkScrollBoxStyleHook (scrollinghooks.h).
#pragma once
#include "kit/drawutils/drawutils.h"
#include "kit/drawutils/storedbackground.h"
#include "kit/images/imagecollection.h"
#include "vcl/stdctrls/scrollbox.h"

namespace zk {

enum class TzksbBackgroundStyle { zksbsFormBackground, zksbsPanel, zksbsTabSheet };
using enum TzksbBackgroundStyle;

// The scale change's redraw, shortly after the new layout settles.
constexpr UINT_PTR ScrollBoxScaleTimerId = 100;

class TzkCustomScrollBox : public TScrollBox, public IzkStoredBackground {
    VCL_CLASS(TzkCustomScrollBox, TScrollBox)
  public:
    explicit TzkCustomScrollBox(TComponent* AOwner);
    ~TzkCustomScrollBox() override;

    // Redraws the box with its children at once, then its frame and scroll bars.
    void FullRedraw();
    // As the library's operations, repainting the whole box once afterwards (FullUpdate).
    void ScrollBy(int DeltaX, int DeltaY);
    void ScrollInView(TControl* AControl);

    TBitmap* StoredBackground() override { return FStorePaintBuffer ? FPaintBuffer.get() : nullptr; }

    TzksbBackgroundStyle BackgroundStyle() const { return FBackgroundStyle; }
    void SetBackgroundStyle(TzksbBackgroundStyle Value);
    TzkCustomImageCollection* Wallpapers() const { return FWallpapers; }
    void SetWallpapers(TzkCustomImageCollection* Value);
    int WallpaperIndex() const { return FWallpaperIndex; }
    void SetWallpaperIndex(int Value);
    TzkCustomImageCollection* CustomImages() const { return FCustomImages; }
    void SetCustomImages(TzkCustomImageCollection* Value);
    int CustomBackgroundImageIndex() const { return FCustomBackgroundImageIndex; }
    void SetCustomBackgroundImageIndex(int Value);
    bool FullUpdate() const { return FFullUpdate; }
    void SetFullUpdate(bool Value) { FFullUpdate = Value; }
    bool StorePaintBuffer() const { return FStorePaintBuffer; }
    void SetStorePaintBuffer(bool Value) { FStorePaintBuffer = Value; }
    bool MouseWheelSupport() const { return FMouseWheelSupport; }
    void SetMouseWheelSupport(bool Value) { FMouseWheelSupport = Value; }
    bool FluentUIOpaque() const { return FFluentUIOpaque; }
    void SetFluentUIOpaque(bool Value);

    void ChangeScale(int M, int D, bool isDpiChange) override;
    void WndProc(TMessage& Message) override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AutoScrollInView(TControl* AControl) override;
    bool IsFluentOpaqueActive() const;
    // Fills the client area: R is the client rectangle, DC the erase message's device context.
    void PaintBackground(HDC DC);
    void DrawStyleBackground(TCanvas* Canvas, const TRect& R);
    // The style's background, the custom image and the wallpaper, in that order.
    void DrawBufferedBackground(TCanvas* Canvas, const TRect& R);
    // Runs Action with the window's redraw off, then redraws everything once.
    template <class F> void WithFullRedraw(F&& Action);

    // Set by a container that scrolls its content by code without AutoScroll, so that the
    // redraw rules of scrolling apply to it too.
    bool FIgnoreAutoScroll = false;
    std::unique_ptr<TBitmap> FPaintBuffer;

  private:
    bool HasWallpaper() const;
    bool HasCustomImage() const;
    bool ScrollRedrawApplies() const;
    void WheelScroll(TMessage& Message);
    // True when the rectangle of AControl lies (partly) outside the client area.
    bool LiesOutside(TControl* AControl);
    template <class F> void ScrollInViewWith(TControl* AControl, F&& Operation);

    TzksbBackgroundStyle FBackgroundStyle = zksbsFormBackground;
    TzkCustomImageCollection* FWallpapers = nullptr;
    int FWallpaperIndex = -1;
    TzkCustomImageCollection* FCustomImages = nullptr;
    int FCustomBackgroundImageIndex = -1;
    bool FFullUpdate = true;
    bool FStorePaintBuffer = false;
    bool FMouseWheelSupport = false;
    bool FFluentUIOpaque = false;
};

class TzkScrollBox : public TzkCustomScrollBox {
    VCL_CLASS(TzkScrollBox, TzkCustomScrollBox)
  public:
    using TzkCustomScrollBox::TzkCustomScrollBox;
};

} // namespace zk
