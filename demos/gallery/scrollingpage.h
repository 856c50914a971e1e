// The gallery page of the scrolling controls: a scroll box with a wallpaper whose transparent kit
// children copy their background from its stored image, memos (prompt text, transparent over a
// wallpaper, disabled) and a status bar with panels and a child combo box.
#pragma once
#include "kit/controls/customcontrol.h"
#include "kit/images/imagecollection.h"

namespace gallery {

using namespace zk;

class TScrollingPage : public TzkCustomControl {
    VCL_CLASS(TScrollingPage, TzkCustomControl)
  public:
    explicit TScrollingPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkImageCollection* FWallpapers;
};

} // namespace gallery
