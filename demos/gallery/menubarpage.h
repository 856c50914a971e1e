// The gallery page of the main menu bar and multiple-document windows: buttons that open a styled
// form with a main menu (sub-menus, check and radio items, images, a disabled item, short cuts, a
// right-justified Help) and an MDI frame whose documents show in a tabs bar.
#pragma once
#include "kit/controls/button.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"

namespace gallery {

using namespace zk;

class TMenuBarPage : public TzkPanel {
    VCL_CLASS(TMenuBarPage, TzkPanel)
  public:
    explicit TMenuBarPage(TComponent* AOwner);

    TForm* OpenMenuForm();
    TForm* OpenMDIFrame();

  private:
    TForm* NewWindow(const std::wstring& Caption, int Left, int Top, int Width, int Height);
};

} // namespace gallery
