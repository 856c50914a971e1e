// The gallery page of styled list boxes: both selection looks, separator lines, images, bold title
// lines, word wrap, tab stops, columns, a list of 10,000 items, a disabled one, and the most
// recently used entry moving to the top.
#pragma once
#include "kit/controls/customcontrol.h"
#include "kit/extcontrols/listbox.h"

namespace gallery {

using namespace zk;

class TListBoxesPage : public TzkCustomControl {
    VCL_CLASS(TListBoxesPage, TzkCustomControl)
  public:
    explicit TListBoxesPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkListBox* AddList(int X, int Y, int W, int H);

    TCustomImageList* FImages;
};

} // namespace gallery
