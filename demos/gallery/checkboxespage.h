// The gallery page of styled check boxes: the three check states, the box left or right, glow,
// disabled check boxes and custom check images.
#pragma once
#include "kit/controls/checkbox.h"

namespace gallery {

using namespace zk;

class TCheckBoxesPage : public TzkCustomControl {
    VCL_CLASS(TCheckBoxesPage, TzkCustomControl)
  public:
    explicit TCheckBoxesPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkCheckBox* AddCheckBox(const std::wstring& Caption, int X, int Y, int W = 200, int H = 26);

    TCustomImageList* FImages;
    TzkImageCollection* FMarks;
};

} // namespace gallery
