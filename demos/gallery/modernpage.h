// The gallery page of the modern controls: a page viewer switched by buttons, and toggle switches of
// every look, caption side, disabled, read-only and without a slide.
#pragma once
#include "kit/moderncontrols/gptoggleswitch.h"
#include "kit/moderncontrols/pageviewer.h"

namespace gallery {

using namespace zk;

class TModernPage : public TzkCustomControl {
    VCL_CLASS(TModernPage, TzkCustomControl)
  public:
    explicit TModernPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

  private:
    TzkGPToggleSwitch* AddGPSwitch(int X, int Y, const std::wstring& On, const std::wstring& Off);
    TzkCustomToggleSwitch* AddSwitch(int X, int Y, TzkSwitchStyleKind Kind);
    TzkPageViewer* FViewer;
};

} // namespace gallery
