// TzkGPButton: the anti-aliased push button. The GDI+ body (outline, fill, frame, drop-down arrow,
// split part, badge, fluent light) with an image and a caption drawn by GDI or GDI+ inside it.
#pragma once
#include "kit/gpcontrols/gpbuttonbase.h"

namespace zk {

using TzkPaintContentEvent = TEvent<TCanvas*, const TRect&, TzksCtrlState>;

// Adds image and caption settings to the shared GDI+ body. The base paints the body first and then
// calls PaintContent for what goes inside it.
class TzkGPButton : public TzkGPCustomButton {
    VCL_CLASS(TzkGPButton, TzkGPCustomButton)
  public:
    explicit TzkGPButton(TComponent* AOwner) : TzkGPCustomButton(AOwner, true) {}

    // The cast also accepts classes derived from TzkGPButton, and a null Other gives false.
    bool IsGroupKind(const TzkCustomButtonControl* Other) const override {
        return dynamic_cast<const TzkGPButton*>(Other);
    }
    void ChangeScale(int M, int D, bool isDpiChange) override;

    int HotImageIndex() const { return FHotImageIndex; }
    void SetHotImageIndex(int Value) { SetAndRepaint(FHotImageIndex, Value); }
    int PressedImageIndex() const { return FPressedImageIndex; }
    void SetPressedImageIndex(int Value) { SetAndRepaint(FPressedImageIndex, Value); }
    int FocusedImageIndex() const { return FFocusedImageIndex; }
    void SetFocusedImageIndex(int Value) { SetAndRepaint(FFocusedImageIndex, Value); }
    int ImageMargin() const { return FImageMargin; }
    // A negative margin is ignored and the old one stays, so FImageMargin never drops below 0
    // through this setter.
    void SetImageMargin(int Value) {
        if (Value >= 0)
            SetAndRepaint(FImageMargin, Value);
    }
    bool UseGalleryMenuCaption() const { return FUseGalleryMenuCaption; }
    void SetUseGalleryMenuCaption(bool Value) { SetAndRepaint(FUseGalleryMenuCaption, Value); }
    bool UseGalleryMenuImage() const { return FUseGalleryMenuImage; }
    void SetUseGalleryMenuImage(bool Value) { SetAndRepaint(FUseGalleryMenuImage, Value); }
    bool ScaleMarginAndSpacing() const { return FScaleMarginAndSpacing; }
    // Only stores the flag: unlike the setters above, it asks for no repaint.
    void SetScaleMarginAndSpacing(bool Value) { FScaleMarginAndSpacing = Value; }

    TzkPaintContentEvent OnPaintContent;

  protected:
    void PaintContent(TCanvas* Canvas, std::optional<Gdiplus::Graphics>& G, TRect R, TzksCtrlState State,
                      TButtonLayout Layout) override;
    // Tells PaintGPButton whether to create a Graphics for the content. In the GDI text modes it
    // creates none, but if the fluent light was just drawn in place, G already holds the Graphics
    // of that pass, so PaintContent must be ready for both cases.
    bool ContentUsesGraphics() const override { return FDrawTextMode == zkdtmGDIPlus; }

  private:
    int StateImageIndex(TzksCtrlState State) const;

    int FHotImageIndex = -1;
    int FPressedImageIndex = -1;
    int FFocusedImageIndex = -1;
    int FImageMargin = 0;
    bool FUseGalleryMenuCaption = false;
    bool FUseGalleryMenuImage = false;
    bool FScaleMarginAndSpacing = false;
};

} // namespace zk
