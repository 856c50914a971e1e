// TzkMainMenuBarStyleHook: the main menu bar a styled form draws in its frame, under the caption,
// in the style's menu bar elements, and the whole menu interaction (mouse, drop-downs, keyboard,
// the ring through the system menus, a maximized MDI child's icon and buttons). The form style hook
// owns it, gives it its rectangle and forwards its messages. Layout, painting and the mouse are in
// mainmenubar.cpp; the menu loop, drop-downs, keyboard and the message filter in mainmenubarloop.cpp.
#pragma once
#include <memory>
#include <vector>
#include "kit/controls/accessible.h"
#include "vcl/forms/forms.h"
#include "vcl/graphics/graphics.h"
#include "vcl/menus/menus.h"
#include "vcl/themes/elements.h"

namespace zk {

using namespace vcl;

class TzkFormStyleHook;

// To screen readers the bar is the form window's menu bar object (OBJID_MENU), its items menu items.
class TzkMainMenuBarStyleHook : public TObject, public IzkAccessible {
    VCL_CLASS(TzkMainMenuBarStyleHook, TObject)
  public:
    explicit TzkMainMenuBarStyleHook(TzkFormStyleHook* FormHook);
    ~TzkMainMenuBarStyleHook() override;

    struct TMenuBarItem {
        int Index = 0;
        TMenuItem* MenuItem = nullptr;
        int Width = 0;
        TRect ItemRect; // bar coordinates; empty when the item is not shown
    };
    enum TMDIButton { mbClose, mbRestore, mbMinimize };

    // Window coordinates: from the left border to the right border, under the caption.
    TRect BoundsRect() const { return FBoundsRect; }
    void SetBoundsRect(const TRect& Value) { FBoundsRect = Value; }
    // Lays the bar out for a width (the items, their rows and the MDI buttons) and answers its
    // height; painting and hit testing read that layout.
    int GetMenuHeight(int AWidth);
    void Paint(TCanvas* Canvas);
    // Bar coordinates; (-1, -1) when the mouse left the bar.
    void MouseDown(int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    // Enters the bar (from the keyboard without ATrackMenu: the first item is highlighted) and runs
    // the menu loop; ATrackMenu opens the active item's drop-down at once.
    void MenuEnter(bool ATrackMenu);
    void ProcessMenuLoop(bool ATrackMenu);
    // Alt + a key: the first selectable item with that accelerator opens (or runs); false if none.
    bool CheckHotKeyItem(wchar_t ACharCode);
    // Whether a selectable item has this accelerator.
    bool IsHotKey(wchar_t ACharCode) const { return AcceleratorItem(ACharCode) >= 0; }
    void TrackSystemMenu();
    void TrackMDIChildSystemMenu();
    void Invalidate();

    // IzkAccessible: child 0 is the bar, 1..ItemCount() its items (bounds in window coordinates).
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    int AccessibleItemCount() override { return ItemCount(); }
    bool DoAccessibleAction(int Child) override;
    int FocusedAccessibleItem() override;
    // The bar of the form window Wnd while its style draws it (nil otherwise).
    static IzkAccessible* AccessibleBarOf(HWND Wnd);
    // Tells screen readers which item the keyboard is on (EVENT_OBJECT_FOCUS), when it is on one.
    void NotifyFocusItem();
    // WM_MENUSELECT of an open drop-down (it reaches the form's window procedure under Wine, the
    // message filter under Windows).
    void MenuSelect(WPARAM WParam, LPARAM LParam);

    bool InMenuLoop() const { return FInMenuLoop; }
    void SetInMenuLoop(bool Value) { FInMenuLoop = Value; }
    bool EnterWithKeyboard() const { return FEnterWithKeyboard; }
    void SetEnterWithKeyboard(bool Value) { FEnterWithKeyboard = Value; }
    bool MenuActive() const { return FMenuActive; }
    void SetMenuActive(bool Value) { FMenuActive = Value; }
    bool MouseInMainMenu() const { return FMouseInMainMenu; }
    bool MenuPush() const { return FMenuPush; }
    int ActiveItem() const { return FActiveItem; }
    bool SysMenuActive() const { return FSysMenuActive; }
    bool MDIChildSysMenuActive() const { return FMDIChildSysMenuActive; }
    bool ShowMDIButtons() const { return FShowMDIButtons; }
    void SetShowMDIButtons(bool Value);
    int HotMDIButton() const { return FHotMDIButton; }
    int PressedMDIButton() const { return FPressedMDIButton; }

    // The layout last made.
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    const TMenuBarItem& Items(int Index) const { return FItems.at(Index); }
    TRect MDIButtonRect(TMDIButton Button) const { return FMDIButtons[Button]; }
    // The item under a bar point (-1 none); only selectable items when Selectable.
    int ItemAtPos(int X, int Y, bool Selectable = true) const;
    // How many passes the menu loop made (each handles one message or waits for one).
    int LoopPasses() const { return FLoopPasses; }

    // What a tracked drop-down's result means: a command id, or 0 for "nothing chosen" (0, and
    // anything that is no command id: 0xFFFFFFFE came back under Wine once a submenu was open).
    static UINT ChosenCommand(UINT_PTR TrackResult) {
        return TrackResult <= 0xFFFF ? static_cast<UINT>(TrackResult) : 0;
    }
    // Where a drop-down of a size opens for a bar item (screen coordinates) in a monitor's work
    // area: under the item; upwards from its top when there is no room below; beside it when it fits
    // neither way; never past the work area's sides. The point and the TPM_ alignment flags.
    struct TDropDownPlacement {
        TPoint At;
        UINT Flags;
    };
    static TDropDownPlacement PlaceDropDown(const TRect& Item, TSize Menu, const TRect& Work, bool RightToLeft);
    // The bar whose drop-down or system menu is open (nil when none); the item last selected in it.
    static TzkMainMenuBarStyleHook* TrackingMenuBar();
    static TMenuItem* TrackingMenuItem();

  private:
    enum class TOpen { None, Item, SysMenu, MDIChildSysMenu };
    struct TLoopEnd {
        bool Ended = false;
        MSG Msg{};
    };

    TCustomForm* Form() const;
    HWND FormHandle() const;
    TCustomForm* ActiveChild() const;
    bool MDIChildSysMenuAvailable() const;
    bool FormSysMenuAvailable() const;
    bool IsRightToLeft() const;
    bool Selectable(int Index) const;
    int NextSelectable(int From, int Step) const;
    int AcceleratorItem(wchar_t Char) const;
    int RowHeight() const;
    void PrepareFont(TCanvas* Canvas) const;
    void Layout(int Width);
    void DrawItem(TCanvas* Canvas, const TMenuBarItem& Item);
    void DrawMDIButtons(TCanvas* Canvas);
    HICON ChildIcon();
    int MDIButtonAt(int X, int Y) const;

    void SelectNext();
    void SelectPrevious();
    bool HandleLoopMessage(MSG& Msg, TLoopEnd& End);
    // Opens one menu (the active item's drop-down or a system menu); false when the bar went away.
    bool OpenMenu(TOpen What, UINT& Command);
    void LeaveMenuState();
    // Runs a chosen command: the item's menu (a merged child item in its child); false when the bar
    // went away meanwhile.
    bool DispatchChosen(UINT Command);
    bool DispatchItem(int Index);
    // Makes an item the active one and opens its drop-down (from the keyboard), or runs it.
    void OpenItem(int Index);
    friend LRESULT CALLBACK MenuBarFilterProc(int Code, WPARAM WParam, LPARAM LParam);
    bool FilterMessage(MSG* Msg);

    TzkFormStyleHook* FFormHook;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    TRect FBoundsRect;
    std::vector<TMenuBarItem> FItems;
    int FLayoutWidth = -1;
    int FHeight = 0;
    TRect FMDIButtons[3];
    HICON FIcon = nullptr;
    int FActiveItem = -1, FOldActiveItem = -1;
    int FHotMDIButton = -1, FOldMDIHotButton = -1, FPressedMDIButton = -1;
    TPoint FOldCursorPos{-1, -1};
    TPoint FMenuCursor{-1, -1}; // the pointer's last position seen by the open menu
    bool FEnterWithKeyboard = false, FInMenuLoop = false, FMenuActive = false, FMenuPush = false;
    bool FMouseInMainMenu = false, FShowMDIButtons = false;
    bool FSysMenuActive = false, FMDIChildSysMenuActive = false;
    bool FSystemMenuTracking = false, FMDIChildSystemMenuTracking = false;
    bool FLastItemHasSubMenu = false;
    TOpen FNextOpen = TOpen::None;
    int FLoopPasses = 0;
};

} // namespace zk
