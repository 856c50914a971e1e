// The gallery page of the GDI+ page control: one control per tab look with kit controls on its
// pages, close buttons of both shapes, and forty tabs that overflow (scroll buttons, the wheel,
// Ctrl+Tab) and can be dragged into another order.
#pragma once
#include "kit/gppagers/gppagecontrol.h"

namespace gallery {

using namespace zk;

class TPageControlPage : public TzkCustomControl {
    VCL_CLASS(TPageControlPage, TzkCustomControl)
  public:
    explicit TPageControlPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;

    // The controls, for the end-to-end test and the benchmarks' reading of the page.
    TzkGPPageControl* LookControl(int Index) const { return FLooks[Index]; }
    TzkGPPageControl* CloseControl(int Index) const { return FCloses[Index]; }
    TzkGPPageControl* ManyTabs() const { return FMany; }

  private:
    TzkGPPageControl* AddControl(const TRect& Bounds, int Tabs, const wchar_t* const* Captions);
    void FillPage(TzkGPPageControlPage* Page, int Index);

    TzkGPPageControl* FLooks[4] = {};
    TzkGPPageControl* FCloses[2] = {};
    TzkGPPageControl* FMany = nullptr;
};

} // namespace gallery
