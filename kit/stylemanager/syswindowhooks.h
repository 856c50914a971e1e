// The kit's hooks for two kinds of windows the system creates: tooltips ("tooltips_class32"), drawn
// with a vertical gradient, a frame and the tooltip text in the style's tooltip colours, and
// static controls ("Static"), whose text, frames and lines follow the style and whose background
// is the face they stand on. Popup menus have
// their own unit (syspopuphook.h).
#pragma once
#include "kit/drawutils/kitbase.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

// The colours of a tooltip: the defaults, each replaced by the style's tooltip colour when it has
// one.
struct TzkTooltipColors {
    TColor Border = static_cast<TColor>(0x767676);
    TColor Gradient1 = static_cast<TColor>(0xFFFFFF);
    TColor Gradient2 = static_cast<TColor>(0xEFE4E3);
    TColor Text = static_cast<TColor>(0x575757);
};
TzkTooltipColors GetTooltipColors(TCustomStyleServices* Style);

class TzkSysTooltipsStyleHook : public TSysStyleHook {
    VCL_CLASS(TzkSysTooltipsStyleHook, TSysStyleHook)
  public:
    explicit TzkSysTooltipsStyleHook(HWND AHandle);
    // The whole tooltip window, its one frame at the outer edge, into DC at window coordinates.
    void PaintTooltip(HDC DC);

  protected:
    void WndProc(TMessage& Message) override;
};

class TzkSysStaticStyleHook : public TSysStyleHook {
    VCL_CLASS(TzkSysStaticStyleHook, TSysStyleHook)
  public:
    explicit TzkSysStaticStyleHook(HWND AHandle);
    // Whether the hook paints a static of these styles (not icons nor bitmaps: they pass through).
    static bool Applies(DWORD Style);
    static bool IsTextStyle(DWORD Style);
    static bool IsFrameOrLineStyle(DWORD Style);
    static UINT TextFormatOf(DWORD Style);

    bool IsText() const { return IsTextStyle(WindowStyle()); }
    bool IsFrameOrLine() const { return IsFrameOrLineStyle(WindowStyle()); }
    UINT TextFormat() const { return TextFormatOf(WindowStyle()); }
    // The static into DC at client coordinates.
    void PaintStatic(HDC DC);

  protected:
    void WndProc(TMessage& Message) override;

  private:
    DWORD WindowStyle() const { return static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)); }
};

} // namespace zk
