// The gallery page of GDI+ glyph buttons: a grid of glyph kinds on several outlines, captions in
// every layout, colour markers with their colour value, window buttons, a text-alignment group, a
// disabled, a split and a badged button.
#pragma once
#include "kit/gpcontrols/gpglyphbutton.h"
#include "vcl/menus/menus.h"

namespace gallery {

using namespace zk;

class TGlyphButtonsPage : public TzkCustomControl {
    VCL_CLASS(TGlyphButtonsPage, TzkCustomControl)
  public:
    explicit TGlyphButtonsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkGPGlyphButton* AddButton(TzkGPButtonGlyphKind Kind, int X, int Y, int W = 50, int H = 50,
                                const std::wstring& Caption = {});
    TPopupMenu* FMenu;
};

} // namespace gallery
