// The gallery page of combo boxes: drop-down lists in the default and the push-button look,
// owner-drawn items with images, bold titles and wrapped text, colour selections, and disabled ones.
#pragma once
#include "kit/controls/combobox.h"
#include "kit/controls/customcontrol.h"

namespace gallery {

using namespace zk;

class TComboBoxesPage : public TzkCustomControl {
    VCL_CLASS(TComboBoxesPage, TzkCustomControl)
  public:
    explicit TComboBoxesPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkComboBox* AddComboBox(TComboBoxStyle Style, int X, int Y, int W = 220);

    TCustomImageList* FImages;
};

} // namespace gallery
