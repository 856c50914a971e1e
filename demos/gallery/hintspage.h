// The gallery page of styled hints: buttons that show a plain hint, a titled hint with an image, a
// hint under a button and a fading hint while the mouse is over them, and ordinary control hints
// that become styled once the hint component serves the application.
#pragma once
#include "kit/controls/button.h"
#include "kit/stylemanager/hint.h"

namespace gallery {

using namespace zk;

class THintsPage : public TzkCustomControl {
    VCL_CLASS(THintsPage, TzkCustomControl)
  public:
    explicit THintsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkButton* AddButton(const std::wstring& Caption, int X, int Y, int W = 200);
    // Shows Show's hint while the mouse is over Button; hides it when the mouse leaves.
    void HoverHint(TzkButton* Button, TzkHint* Hint, std::function<void()> Show);

    TzkHint* FHint;
    TzkHint* FFadeHint;
    TzkHint* FAppHint;
    TCustomImageList* FImages;
};

} // namespace gallery
