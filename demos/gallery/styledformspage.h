// The gallery page of the styled form: buttons that open real top-level windows carrying a
// TzkStyledForm: caption buttons of every style and caption tabs (with a drop-down form and the
// styles submenu), the DWM client mode, a blur background, and the inactive-client overlay.
#pragma once
#include "kit/controls/button.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
#include "kit/styledform/styledform.h"

namespace gallery {

using namespace zk;

class TStyledFormsPage : public TzkPanel {
    VCL_CLASS(TStyledFormsPage, TzkPanel)
  public:
    explicit TStyledFormsPage(TComponent* AOwner);

    TForm* OpenCaptionButtonsForm();
    TForm* OpenDWMClientForm();
    TForm* OpenBlurForm();
    TForm* OpenInactiveOverlayForm();

  private:
    TForm* NewWindow(const std::wstring& Caption, int Left, int Top, int Width, int Height);
    TForm* FDropDown = nullptr;
};

} // namespace gallery
