// The gallery page of the windows the system makes: a button that opens a popup menu with every
// kind of item (shortcut, check mark, radio bullets, image, header, disabled, default, sub-menu),
// switches of the style manager's menu settings, a native control with a system tooltip and native
// static controls, all in the active style.
#pragma once
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/stylemanager/stylemanager.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/menus/menus.h"

namespace gallery {

using namespace zk;

class TMenusPage : public TzkCustomControl {
    VCL_CLASS(TMenusPage, TzkCustomControl)
  public:
    explicit TMenusPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    TPopupMenu* Menu() const { return FMenu; }

  protected:
    void CreateWnd() override;

  private:
    TMenuItem* AddItem(TMenuItem* Parent, const std::wstring& Caption);
    TzkCheckBox* AddSwitch(const std::wstring& Caption, int X, int Y);
    // The system tooltip of the "Hover me" button and the native statics, made with the window.
    void CreateNativeChildren();

    TPopupMenu* FMenu;
    TCustomImageList* FImages;
    TzkStyleManager* FManager;
    TzkButton* FOpen;
    TzkButton* FTipTarget;
    // The native statics' font (they do not own the font they are given).
    TFontHandle FFont;
};

} // namespace gallery
