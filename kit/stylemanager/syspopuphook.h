// TzkSysPopupStyleHook: popup menu windows ("#32768") painted in the active style the kit's way
// (faces, check marks, bullets, images, headers, sub-menu arrows, shortcuts, colour or styled
// selection, background images, alpha), with TzkSysPopupItem reading one native item. The hook
// paints the whole window itself on WM_PAINT, WM_NCPAINT and WM_PRINT, and repaints when the hot
// item changes: on MN_SELECTITEM where the menu manager sends it, and on the WM_MENUSELECT that the
// owner receives (seen through a thread hook) where it does not.
#pragma once
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "kit/drawutils/kitbase.h"
#include "vcl/menus/menus.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

class TzkSysPopupStyleHook;

// One item of a native popup menu, by index.
class TzkSysPopupItem {
  public:
    TzkSysPopupItem(TzkSysPopupStyleHook* SysParent, HWND Handle, HMENU Menu, int Index);
    // With the VCL item already looked up (nil: none).
    TzkSysPopupItem(TzkSysPopupStyleHook* SysParent, HWND Handle, HMENU Menu, int Index, TMenuItem* VCLItem);

    int Index() const { return FIndex; }
    // In window coordinates of the menu window (whose screen origin the second form is given).
    TRect ItemRect() const;
    TRect ItemRect(POINT WindowOrigin) const;
    // The item's text up to a tab.
    std::wstring Text() const;
    // The VCL item's shortcut, else the native text after a tab.
    std::wstring ShortCutText() const;
    HBITMAP Bitmap() const { return FInfo.hbmpItem; }
    bool Disabled() const { return FInfo.fState & (MFS_DISABLED | MFS_GRAYED); }
    bool Checked() const { return FInfo.fState & MFS_CHECKED; }
    bool RadioCheck() const { return FInfo.fType & MFT_RADIOCHECK; }
    bool DefaultItem() const { return FInfo.fState & MFS_DEFAULT; }
    bool Separator() const { return FInfo.fType & MFT_SEPARATOR; }
    bool HasSubMenu() const { return FInfo.hSubMenu != nullptr; }
    HMENU SubMenu() const { return FInfo.hSubMenu; }
    // The native state's highlight bit.
    bool Hot() const { return FInfo.fState & MFS_HILITE; }
    // The VCL item behind the native one, or nil.
    TMenuItem* VCLMenuItem() const { return FVCLMenuItem; }

  private:
    HMENU FMenu;
    HWND FHandle;
    TzkSysPopupStyleHook* FSysParent;
    int FIndex;
    TMenuItem* FVCLMenuItem = nullptr;
    MENUITEMINFOW FInfo{};
    std::wstring FText;
};

// The VCL item shown at a position of a native menu: the visible child at that position of the
// VCL item whose native menu it is, looked for in the popup menus, then in every form's
// components. Nil when there is none.
TMenuItem* FindVCLMenuItem(HMENU Menu, int Index);
// The VCL item whose native menu Menu is (its children are the menu's items), or nil.
TMenuItem* FindVCLMenuParent(HMENU Menu);

class TzkSysPopupStyleHook : public TSysStyleHook {
    VCL_CLASS(TzkSysPopupStyleHook, TSysStyleHook)
  public:
    // Private messages: the first complete paint is done; repaint now (wParam 0: also the alpha).
    static constexpr UINT PM_ITEMSPAINTED = WM_USER + 201;
    static constexpr UINT PM_REPAINT = WM_USER + 204;
    static constexpr UINT_PTR KeyboardSubMenuTimer = 147;

    explicit TzkSysPopupStyleHook(HWND AHandle);
    ~TzkSysPopupStyleHook() override;

    HMENU Menu();
    int Count();
    TzkSysPopupItem Items(int Index);
    // The first item has the right-justify or right-order flag.
    bool RightToLeft();
    // The menu's DPI: its window's under per-monitor awareness, else the screen's.
    int MenuDPI() const;
    bool ItemsPainted() const { return FItemsPainted; }
    bool AlphaBlended() const { return FAlphaBlend; }
    // An item's right edge in window coordinates once the window is widened to fit the hook's
    // layout: the native edge of the last column moves by the width added.
    int FittedRight(int NativeRight) const {
        return NativeRight >= FNativeRight ? NativeRight + FExtraWidth : NativeRight;
    }
    // The index painted hot last (-1: none).
    int PaintedHotIndex() const { return FPreviousHotItemIndex; }

    // The whole window (frame, background, items) into DC at window coordinates.
    void PaintWindow(HDC DC);
    // Repaints the window when its hot item is not the one painted (OnlyChanged: only the rectangles
    // of the old and the new hot item are copied to the screen).
    void SelectionChanged(bool OnlyChanged = true);
    // The index after (or before) From for the arrow keys: wraps around, skips separators; -1 when
    // nothing can be selected.
    static int NextSelectableIndex(const std::vector<bool>& Separators, int From, bool Down);

    // The popup hooks that exist, oldest first.
    static const std::vector<TzkSysPopupStyleHook*>& Hooks();

  protected:
    void WndProc(TMessage& Message) override;

  private:
    // What one paint of the menu reads once for all its items.
    struct TPaintPass {
        int Dpi = 96;
        bool RTL = false;
        POINT WindowOrigin{};
        std::vector<TMenuItem*> VCLItems; // by native index; nil where none
        std::wstring FontName;
        int FontHeight = 0;
    };
    TPaintPass BeginPaintPass();
    void PaintMenu(TCanvas* Canvas, const TRect& ClientR, int HotIndex);
    void PaintItem(TCanvas* Canvas, const TPaintPass& Pass, TzkSysPopupItem& Item, bool Hot);
    void DrawSubMenuArrow(TCanvas* Canvas, const TPaintPass& Pass, TRect& R, bool Hot, bool Disabled);
    bool DrawItemGlyph(TCanvas* Canvas, TzkSysPopupItem& Item, const TRect& R, bool Hot, bool RTL);
    void SetupFont(TCanvas* Canvas, const TPaintPass& Pass, bool Bold);
    TSize SubMenuArrowSize(HDC DC, int Dpi);
    // Where an item's caption starts, from its left edge.
    int TextOffset(const TzkSysPopupItem& Item, int Height) const;
    // The width an item needs for its lead, caption, arrow and shortcut as PaintItem lays them out.
    int NeededItemWidth(TCanvas* Canvas, const TPaintPass& Pass, TzkSysPopupItem& Item);
    // Widens a size the menu manager gives the window to what the items need.
    void FitWidth(WINDOWPOS& Pos);
    int CurrentHotIndex();
    void ApplyAlpha();
    void FirstPaintDone();
    void CopyToScreen(TBitmap* Bitmap, const std::vector<TRect>& Rects);
    std::unique_ptr<TBitmap> RenderWindow(int HotIndex);
    void ComputeCanSetRedraw();

    int FPreviousHotItemIndex = -1;
    int FActiveItemIndex = -1;
    int FKeyIndex = -1;
    bool FItemsPainted = false;
    bool FCanSetRedraw = true;
    bool FAlphaBlend = false;
    bool FParentSubItemPainted = false;
    bool FFromKeyboard = false;
    bool FLBDown = false;
    bool FMouseMove = false;
    bool FSelectFirstPending = false;
    bool FKeySubMenuPending = false;
    HMENU FMenu = nullptr;
    int FCount = -1;
    double FScale = 1.0;
    int FNativeRight = INT_MAX; // the native right edge of the last column, window coordinates
    int FExtraWidth = 0;
    int FFittedWidth = -1;
};

// The open sub-menus: which popup window and item opened each one.
struct TzkSubMenuRecord {
    HMENU SubMenu;
    HWND ParentWindow;
    int ParentIndex;
};
const std::vector<TzkSubMenuRecord>& OpenSubMenus();
void ClearOpenSubMenus();

// The sub-menu arrow's scale for the menu scale S: modern arrows shrink large scales (1.25 becomes
// 1.1, 1.5 and more lose 0.3); never below 1.
double SubMenuArrowScale(double S, bool Modern);

} // namespace zk
