// The gallery page of the frame bar: two bars of five items whose frames, of different heights,
// are made when an item first opens. The left one slides (animation can be switched off) and
// lets several items be open; the right one has header sections, no animation and one open item.
#pragma once
#include "kit/controls/customcontrol.h"

namespace zk {
class TzkFrameBar;
}

namespace gallery {

using namespace zk;

class TFrameBarPage : public TzkCustomControl {
    VCL_CLASS(TFrameBarPage, TzkCustomControl)
  public:
    explicit TFrameBarPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    // Five items on Bar, their frames made by MakeFrame; Marked gives the first two frames a
    // swatch of their own colour (what the end-to-end test looks for).
    void AddItems(TzkFrameBar* Bar, bool Marked);
};

} // namespace gallery
