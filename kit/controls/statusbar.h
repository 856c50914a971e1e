// TzkStatusBar: the native status bar that hosts child controls (kept in place on every resize) and
// scales its panel widths with the DPI. TzkStatusBarStyleHook paints it from the style while a
// custom style is active: background, panels and their texts, owner-drawn panels, the simple text
// and the size grip, double-buffered.
#pragma once
#include "kit/controls/accessible.h"
#include "kit/drawutils/drawutils.h"
#include "vcl/stdctrls/comctrls.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

class TzkStatusBar : public TStatusBar, public IzkAccessible {
    VCL_CLASS(TzkStatusBar, TStatusBar)
  public:
    explicit TzkStatusBar(TComponent* AOwner);
    ~TzkStatusBar() override;

    // Draws an owner-drawn panel into DC through the bar's draw-panel event.
    void DrawOwnerPanel(HDC DC, TStatusPanel* Panel, const TRect& Rect);
    // The size grip is drawn: SizeGrip, the parent form not maximized, the bar not aligned to the
    // top or the left.
    bool ShowsSizeGrip();

    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;
    // A status bar whose panels are its items.
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    int AccessibleItemCount() override { return SimplePanel() ? 0 : Panels()->Count(); }
};

class TzkStatusBarStyleHook : public TStyleHook {
    VCL_CLASS(TzkStatusBarStyleHook, TStyleHook)
  public:
    explicit TzkStatusBarStyleHook(TWinControl* AControl);
    // The whole bar, into DC at (0, 0).
    void PaintBar(HDC DC);

  protected:
    void WndProc(TMessage& Message) override;

  private:
    TzkStatusBar* StatusBar() const;
    // Paints the whole bar off-screen and copies it to DC once.
    void PaintBuffered(HDC DC);
    bool FInPaint = false;
};

void RegisterStatusBarStyleHooks();
void UnRegisterStatusBarStyleHooks();

} // namespace zk
