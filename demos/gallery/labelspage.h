// The gallery page of labels: alignments both ways, word wrap, ellipses, an accelerator with its
// focus control, glow and auto size.
#pragma once
#include "kit/controls/label.h"

namespace gallery {

using namespace zk;

class TLabelsPage : public TzkCustomControl {
    VCL_CLASS(TLabelsPage, TzkCustomControl)
  public:
    explicit TLabelsPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkLabel* AddLabel(const std::wstring& Caption, const TRect& Bounds, bool AutoSize = false);
    // The fixed-size labels, framed so that their alignment shows.
    std::vector<TzkLabel*> FBoxed;
};

} // namespace gallery
