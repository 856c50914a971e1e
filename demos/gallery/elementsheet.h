// A page of every element class of the active style in each of its states.
#pragma once
#include "kit/controls/customcontrol.h"

namespace gallery {

using namespace zk;

class TElementSheet : public TzkCustomControl {
    VCL_CLASS(TElementSheet, TzkCustomControl)
  public:
    explicit TElementSheet(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
};

} // namespace gallery
