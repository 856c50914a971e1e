// Pages of the kit's drawing primitives: the standard faces in every state, arrows and marks at
// several scales, selections, text with ellipsis and glow, image-and-text layouts; and the GDI+
// vector glyphs.
#pragma once
#include <memory>
#include "kit/controls/customcontrol.h"
#include "vcl/imglist/imglist.h"

namespace gallery {

using namespace zk;

class TPrimitivesSheet : public TzkCustomControl {
    VCL_CLASS(TPrimitivesSheet, TzkCustomControl)
  public:
    explicit TPrimitivesSheet(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TImageList* FImages;
};

class TGlyphSheet : public TzkCustomControl {
    VCL_CLASS(TGlyphSheet, TzkCustomControl)
  public:
    explicit TGlyphSheet(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
};

} // namespace gallery
