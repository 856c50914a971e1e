// The gallery page of styled buttons: every face kind, titles, images and glow, split and drop-down
// buttons, a default and a cancel button, groups, disabled buttons, a right-to-left row and a
// repeating button.
#pragma once
#include <memory>
#include "kit/controls/button.h"
#include "vcl/menus/menus.h"

namespace gallery {

using namespace zk;

class TButtonsPage : public TzkCustomControl {
    VCL_CLASS(TButtonsPage, TzkCustomControl)
  public:
    explicit TButtonsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkButton* AddButton(const std::wstring& Caption, TzkButtonStyleKind Kind, int X, int Y, int W = 150,
                         int H = 34);
    void Report(const std::wstring& Text);

    TPopupMenu* FMenu;
    TCustomImageList* FImages;
    TzkImageCollection* FFaces;
    TzkButton* FReport = nullptr;
    int FRepeats = 0;
};

} // namespace gallery
