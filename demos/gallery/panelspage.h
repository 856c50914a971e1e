// The gallery page of panels: every background kind, every border, a wallpaper from an image
// collection and a caption with a glow.
#pragma once
#include "kit/controls/panel.h"

namespace gallery {

using namespace zk;

class TPanelsPage : public TzkCustomControl {
    VCL_CLASS(TPanelsPage, TzkCustomControl)
  public:
    explicit TPanelsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkPanel* AddPanel(TWinControl* Parent, const std::wstring& Caption, const TRect& Bounds);
    TzkImageCollection* FWallpapers;
};

} // namespace gallery
