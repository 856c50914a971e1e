// The gallery page of the font pickers: a font list, a font combo box and a size box that follow
// each other, a TrueType-only switch, and a preview in the chosen font and size.
#pragma once
#include "kit/controls/checkbox.h"
#include "kit/controls/customcontrol.h"
#include "kit/controls/label.h"
#include "kit/extcontrols/fontlists.h"
#include "kit/extcontrols/fontsizecombobox.h"

namespace gallery {

using namespace zk;

class TFontsPage : public TzkCustomControl {
    VCL_CLASS(TFontsPage, TzkCustomControl)
  public:
    explicit TFontsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    // A family was chosen in one of the pickers: the others and the preview follow.
    void FamilyChosen(const std::wstring& Name);
    void UpdatePreview();

    TzkFontListBox* FList;
    TzkFontComboBox* FCombo;
    TzkFontSizeComboBox* FSizes;
    TzkCheckBox* FTrueTypeOnly;
    TzkLabel* FPreview;
};

} // namespace gallery
