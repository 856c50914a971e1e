// The gallery page of GDI+ buttons: every outline style, the states, the split button, badges and
// the fluent light.
#pragma once
#include "kit/gpcontrols/gpbutton.h"
#include "vcl/menus/menus.h"

namespace gallery {

using namespace zk;

class TGPButtonsPage : public TzkCustomControl {
    VCL_CLASS(TGPButtonsPage, TzkCustomControl)
  public:
    explicit TGPButtonsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkGPButton* AddButton(const std::wstring& Caption, int X, int Y, int W = 140, int H = 34);
    TPopupMenu* FMenu;
};

} // namespace gallery
