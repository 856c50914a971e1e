// The gallery page of icon-font buttons: a transparent tool bar, captions in every layout, the
// button kinds with glyphs, glyph sizes and margins, disabled and drop-down buttons.
#pragma once
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "vcl/menus/menus.h"

namespace gallery {

using namespace zk;

class TIconFontPage : public TzkCustomControl {
    VCL_CLASS(TIconFontPage, TzkCustomControl)
  public:
    explicit TIconFontPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkGPThemedCharGlyphButton* AddButton(int Glyph, TzkButtonStyleKind Kind, int X, int Y, int W, int H,
                                          const std::wstring& Caption = {});
    TPopupMenu* FMenu;
};

} // namespace gallery
