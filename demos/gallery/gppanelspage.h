// The gallery page of GDI+ panels: frames on chosen sides, rounded corners, gradient fills with
// alpha, a glowing caption, wallpapers from a GDI+ image collection (nine slices, aspect ratio) and a
// panel that drags its form and one sized by its edges.
#pragma once
#include "kit/gpcontrols/gppanel.h"
#include "kit/images/gpimagecollection.h"

namespace gallery {

using namespace zk;

class TGPPanelsPage : public TzkCustomControl {
    VCL_CLASS(TGPPanelsPage, TzkCustomControl)
  public:
    explicit TGPPanelsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkGPPanel* AddPanel(TWinControl* Parent, const std::wstring& Caption, const TRect& Bounds);
    TzkGPImageCollection* FImages;
};

} // namespace gallery
