// TzkMainMenuBarStyleHook: the menu loop, drop-downs and system menus, keyboard navigation and the
// message filter that moves between bar entries while a menu is open.
//
// One loop runs per entry into the bar: a drop-down closed without a command, or a move to another
// entry (Left, Right, the mouse over another item), is handled by the same loop, which opens the next
// menu itself. The bar may be destroyed by anything the loop dispatches (a command that empties the
// menu, WM_CLOSE, CM_RELEASE): every such call is followed by a liveness check, and nothing of the
// bar is touched once it is gone.
#include <algorithm>
#include <memory>
#include "kit/styledform/formstylehook.h"
#include "kit/styledform/mainmenubar.h"
#include "kit/drawutils/systemchecks.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

void SetTrackingMenuBar(TzkMainMenuBarStyleHook* Bar);

namespace {
TMenuItem* GTrackingMenuItem = nullptr;
std::unique_ptr<TWindowsHookGuard> GFilterHook;
constexpr UINT WM_POPUPSYSTEMMENU = 0x0313;

TPoint ScreenOfBar(HWND Form, const TRect& Bounds, int X, int Y) {
    RECT wr{};
    GetWindowRect(Form, &wr);
    return {wr.left + Bounds.Left + X, wr.top + Bounds.Top + Y};
}

// The filter hook, installed for the time one menu of a bar is open (first one in wins).
class TMenuFilterGuard {
  public:
    TMenuFilterGuard(TzkMainMenuBarStyleHook* Bar, HOOKPROC Proc) {
        SetTrackingMenuBar(Bar);
        GTrackingMenuItem = nullptr;
        if (!GFilterHook) {
            auto hook = std::make_unique<TWindowsHookGuard>(WH_MSGFILTER, Proc, GetCurrentThreadId());
            FOwns = hook->Get() != nullptr;
            if (FOwns)
                GFilterHook = std::move(hook);
        }
    }
    ~TMenuFilterGuard() {
        SetTrackingMenuBar(nullptr);
        GTrackingMenuItem = nullptr;
        if (FOwns)
            GFilterHook.reset();
    }
    TMenuFilterGuard(const TMenuFilterGuard&) = delete;
    TMenuFilterGuard& operator=(const TMenuFilterGuard&) = delete;

  private:
    bool FOwns = false;
};

// MDIMainMenuTracking for the scope of an MDI form's drop-down.
class TMDITrackingGuard {
  public:
    explicit TMDITrackingGuard(bool On) : FOn(On) {
        if (FOn)
            MDIMainMenuTracking = true;
    }
    ~TMDITrackingGuard() {
        if (FOn)
            MDIMainMenuTracking = false;
    }

  private:
    bool FOn;
};

// Screen readers hear the bar's menu mode start and end (whatever ends the loop, the bar too).
class TMenuModeEvents {
  public:
    explicit TMenuModeEvents(HWND Wnd) : FWnd(Wnd) {
        if (FWnd)
            NotifyWinEvent(EVENT_SYSTEM_MENUSTART, FWnd, OBJID_MENU, CHILDID_SELF);
    }
    ~TMenuModeEvents() {
        if (FWnd)
            NotifyWinEvent(EVENT_SYSTEM_MENUEND, FWnd, OBJID_MENU, CHILDID_SELF);
    }
    TMenuModeEvents(const TMenuModeEvents&) = delete;
    TMenuModeEvents& operator=(const TMenuModeEvents&) = delete;

  private:
    HWND FWnd;
};

// The caret hidden for the time the bar is entered.
class THiddenCaret {
  public:
    THiddenCaret() : FHidden(HideCaret(nullptr) != FALSE) {}
    ~THiddenCaret() {
        if (FHidden)
            ShowCaret(nullptr);
    }

  private:
    bool FHidden;
};
} // namespace

LRESULT CALLBACK MenuBarFilterProc(int Code, WPARAM WParam, LPARAM LParam) {
    if (LRESULT next = CallNextHookEx(GFilterHook ? GFilterHook->Get() : nullptr, Code, WParam, LParam))
        return next;
    TzkMainMenuBarStyleHook* bar = TzkMainMenuBarStyleHook::TrackingMenuBar();
    if (Code != MSGF_MENU || !bar || !bar->Form() || !bar->Form()->Menu())
        return 0;
    return bar->FilterMessage(reinterpret_cast<MSG*>(LParam)) ? 1 : 0;
}

TMenuItem* TzkMainMenuBarStyleHook::TrackingMenuItem() {
    return GTrackingMenuItem;
}

void TzkMainMenuBarStyleHook::MenuSelect(WPARAM WParam, LPARAM LParam) {
    const UINT flags = HIWORD(WParam);
    if (flags == 0xFFFF && !LParam)
        return; // the menu closed
    TCustomForm* f = Form();
    FLastItemHasSubMenu = (flags & MF_POPUP) != 0;
    GTrackingMenuItem = nullptr;
    if (!f)
        return;
    HMENU menu = reinterpret_cast<HMENU>(LParam);
    const UINT id = LOWORD(WParam);
    // The item behind the selection: a submenu by its handle, a command by its id; in the frame's
    // and in a merged child's menu.
    auto find = [&](TMenu* M) -> TMenuItem* {
        if (!M)
            return nullptr;
        if (FLastItemHasSubMenu) {
            HMENU sub = menu ? GetSubMenu(menu, static_cast<int>(id)) : nullptr;
            return sub ? M->FindItem(reinterpret_cast<UINT_PTR>(sub), fkHandle) : nullptr;
        }
        return M->FindItem(id, fkCommand);
    };
    GTrackingMenuItem = find(f->Menu());
    if (!GTrackingMenuItem)
        if (TCustomForm* child = ActiveChild())
            GTrackingMenuItem = find(child->Menu());
}

// A message of an open drop-down or system menu; true when it was taken (the menu does not see it).
bool TzkMainMenuBarStyleHook::FilterMessage(MSG* Msg) {
    if (Msg->message == WM_MENUSELECT) {
        MenuSelect(Msg->wParam, Msg->lParam);
        return false;
    }
    if (Msg->message == WM_KEYDOWN && (Msg->wParam == VK_LEFT || Msg->wParam == VK_RIGHT)) {
        bool right = Msg->wParam == VK_RIGHT;
        if (IsRightToLeft())
            right = !right;
        TMenuItem* tracked = GTrackingMenuItem;
        if (right) {
            // Right opens a submenu when the selection has one; otherwise it moves along the bar.
            if (tracked ? tracked->Count() > 0 : FLastItemHasSubMenu)
                return false;
        } else {
            // Left closes a submenu first; from a first-level drop-down it moves along the bar.
            // (a bar item's parent is the menu's root, which has none)
            if (tracked && tracked->Parent() && tracked->Parent()->Parent() &&
                tracked->Parent()->Parent()->Parent())
                return false;
        }
        FEnterWithKeyboard = true;
        TOpen next = TOpen::None;
        int item = -1;
        if (right) {
            if (FSystemMenuTracking && MDIChildSysMenuAvailable())
                next = TOpen::MDIChildSysMenu;
            else {
                item = FSystemMenuTracking ? NextSelectable(-1, 1)
                                           : (FMDIChildSystemMenuTracking ? NextSelectable(-1, 1)
                                                                          : NextSelectable(FActiveItem, 1));
                if (item >= 0)
                    next = TOpen::Item;
                else if (!FSystemMenuTracking && FormSysMenuAvailable())
                    next = TOpen::SysMenu;
                else if (!FSystemMenuTracking)
                    item = NextSelectable(-1, 1), next = item >= 0 ? TOpen::Item : TOpen::None;
            }
        } else {
            if (FMDIChildSystemMenuTracking)
                next = FormSysMenuAvailable() ? TOpen::SysMenu : TOpen::None;
            else {
                item = FSystemMenuTracking ? NextSelectable(-1, -1) : NextSelectable(FActiveItem, -1);
                if (item >= 0)
                    next = TOpen::Item;
                else if (MDIChildSysMenuAvailable())
                    next = TOpen::MDIChildSysMenu;
                else if (FormSysMenuAvailable())
                    next = TOpen::SysMenu;
                else
                    item = NextSelectable(-1, -1), next = item >= 0 ? TOpen::Item : TOpen::None;
            }
        }
        if (next == TOpen::None)
            return true;
        if (next == TOpen::Item)
            FActiveItem = item;
        FNextOpen = next;
        EndMenu();
        return true;
    }
    if (Msg->message == WM_SYSKEYDOWN && Msg->wParam == VK_MENU) {
        FNextOpen = TOpen::None;
        FMenuActive = false;
        FInMenuLoop = false;
        EndMenu();
        return false;
    }
    if (Msg->message == WM_MOUSEMOVE) {
        // A move that is no motion (the pointer still where it was, as when a menu window maps
        // under it) must not take the selection from the keyboard.
        if (Msg->pt.x == FMenuCursor.X && Msg->pt.y == FMenuCursor.Y)
            return true;
        FMenuCursor = {Msg->pt.x, Msg->pt.y};
    }
    if (Msg->message == WM_MOUSEMOVE && FNextOpen == TOpen::None && !FSystemMenuTracking &&
        !FMDIChildSystemMenuTracking) {
        // Over another item of the bar: its drop-down replaces the open one.
        POINT p = Msg->pt;
        RECT wr{};
        GetWindowRect(FormHandle(), &wr);
        const int x = p.x - wr.left - FBoundsRect.Left, y = p.y - wr.top - FBoundsRect.Top;
        const int under = FBoundsRect.Contains({p.x - wr.left, p.y - wr.top}) ? ItemAtPos(x, y) : -1;
        if (under >= 0 && under != FActiveItem && FItems[under].MenuItem->Count() > 0) {
            FActiveItem = under;
            FNextOpen = TOpen::Item;
            Invalidate();
            EndMenu();
        }
    }
    return false;
}

// ---------------------------------------------------------------- opening menus

bool TzkMainMenuBarStyleHook::OpenMenu(TOpen What, UINT& Command) {
    std::weak_ptr<bool> alive = FAlive;
    Command = 0;
    HWND h = FormHandle();
    TCustomForm* f = Form();
    if (!h || !f)
        return true;
    POINT cursor{};
    GetCursorPos(&cursor);
    FMenuCursor = {cursor.x, cursor.y};
    FSysMenuActive = FMDIChildSysMenuActive = false;
    if (What == TOpen::SysMenu || What == TOpen::MDIChildSysMenu) {
        HWND target = h;
        TPoint p = ScreenOfBar(h, FBoundsRect, 0, 0);
        if (What == TOpen::MDIChildSysMenu) {
            TCustomForm* child = ActiveChild();
            if (!child || !child->HandleAllocated())
                return true;
            target = child->Handle();
            RECT cr{};
            GetWindowRect(target, &cr);
            p = IsZoomed(target) ? ScreenOfBar(h, FBoundsRect, 0, FBoundsRect.Height())
                                 : TPoint{cr.left, IsIconic(target) ? cr.bottom : cr.top};
            FMDIChildSystemMenuTracking = true;
        } else {
            FSystemMenuTracking = true;
        }
        Invalidate();
        {
            TMenuFilterGuard filter(this, MenuBarFilterProc);
            if (FEnterWithKeyboard)
                PostMessageW(h, WM_KEYDOWN, VK_DOWN, 0);
            SendMessageW(target, WM_POPUPSYSTEMMENU, 0, MAKELPARAM(p.X, p.Y));
        }
        if (alive.expired())
            return false;
        FSystemMenuTracking = FMDIChildSystemMenuTracking = false;
        Invalidate();
        return true;
    }
    if (FActiveItem < 0 || FActiveItem >= ItemCount())
        return true;
    const TMenuBarItem item = FItems[FActiveItem];
    FMenuPush = true;
    Invalidate();
    NotifyFocusItem();
    if (item.MenuItem->Count() == 0)
        return true; // nothing to open
    // Under the item, on the monitor of its right part; upwards or beside it when it does not fit.
    const bool rtl = IsRightToLeft();
    const TPoint topLeft = ScreenOfBar(h, FBoundsRect, item.ItemRect.Left, item.ItemRect.Top);
    TRect itemOnScreen{topLeft.X, topLeft.Y, topLeft.X + item.ItemRect.Width(), topLeft.Y + item.ItemRect.Height()};
    const TMonitor monitor = Screen->MonitorFromPoint({itemOnScreen.Left, itemOnScreen.Bottom});
    const TMonitor rightMonitor = Screen->MonitorFromPoint({itemOnScreen.Right, itemOnScreen.Bottom});
    if (monitor.Handle != rightMonitor.Handle) {
        // Across two monitors: the drop-down opens on one of them.
        const int left = rtl ? monitor.WorkareaRect.Right - itemOnScreen.Width() - 1 : rightMonitor.WorkareaRect.Left;
        itemOnScreen = {left, itemOnScreen.Top, left + itemOnScreen.Width(), itemOnScreen.Bottom};
    }
    HMENU sub = item.MenuItem->Handle();
    // The menu's size, as the system lays it out.
    int menuWidth = 5, menuHeight = 5;
    for (int i = 0, n = GetMenuItemCount(sub); i < n; ++i) {
        RECT r{};
        if (GetMenuItemRect(nullptr, sub, i, &r)) {
            menuWidth = std::max<int>(menuWidth, r.right - r.left);
            menuHeight += r.bottom - r.top;
        } else {
            menuHeight += RowHeight();
        }
    }
    menuWidth += 25;
    const TDropDownPlacement place =
        PlaceDropDown(itemOnScreen, {menuWidth, menuHeight}, rightMonitor.WorkareaRect, rtl);
    const TPoint anchor = place.At;
    const UINT flags = TPM_RETURNCMD | TPM_NOANIMATION | TPM_RIGHTBUTTON | place.Flags;
    UINT_PTR result = 0;
    {
        TMenuFilterGuard filter(this, MenuBarFilterProc);
        TMDITrackingGuard mdi(f->FormStyle() == fsMDIForm);
        // Entered from the keyboard: the drop-down opens with its first entry selected.
        if (FEnterWithKeyboard)
            PostMessageW(h, WM_KEYDOWN, VK_DOWN, 0);
        result = static_cast<UINT_PTR>(
            static_cast<UINT>(TrackPopupMenu(sub, flags, anchor.X, anchor.Y, 0, h, nullptr)));
    }
    if (alive.expired())
        return false;
    FMenuPush = false;
    Command = ChosenCommand(result);
    Invalidate();
    return true;
}

TzkMainMenuBarStyleHook::TDropDownPlacement TzkMainMenuBarStyleHook::PlaceDropDown(const TRect& Item, TSize Menu,
                                                                                   const TRect& Work,
                                                                                   bool RightToLeft) {
    TDropDownPlacement place{{RightToLeft ? Item.Right : Item.Left, Item.Bottom},
                             static_cast<UINT>(RightToLeft ? TPM_RIGHTALIGN : 0)};
    if (Work.IsEmpty())
        return place;
    if (place.At.Y + Menu.cy > Work.Bottom) {
        if (Item.Top - Menu.cy >= Work.Top) {
            // Upwards, its bottom on the item's top.
            place.At.Y = Item.Top;
            place.Flags |= TPM_BOTTOMALIGN;
        } else if (!RightToLeft && Item.Right + Menu.cx < Work.Right) {
            // Fits neither way: beside the item, as high as the work area lets it.
            place.At = {Item.Right, std::max<int>(Work.Top, Work.Bottom - Menu.cy)};
        } else {
            place.Flags |= TPM_BOTTOMALIGN | TPM_RIGHTALIGN;
            place.At.Y = Work.Bottom;
        }
    }
    // Never past the work area's sides.
    if (place.Flags & TPM_RIGHTALIGN)
        place.At.X = std::clamp<int>(place.At.X, Work.Left + std::min<int>(Menu.cx, Work.Width()), Work.Right);
    else
        place.At.X = std::clamp<int>(place.At.X, Work.Left, std::max<int>(Work.Left, Work.Right - Menu.cx));
    return place;
}

bool TzkMainMenuBarStyleHook::DispatchChosen(UINT Command) {
    std::weak_ptr<bool> alive = FAlive;
    TCustomForm* f = Form();
    HWND h = FormHandle();
    if (!f || !Command)
        return true;
    if (!f->DispatchMenuCommand(static_cast<WORD>(Command)) && Command >= 0xF000 && h) {
        // The MDI client's window list and system commands are the frame's own; other ids have no
        // item behind them and are dropped.
        SendMessageW(h, WM_COMMAND, Command, 0);
    }
    return !alive.expired();
}

bool TzkMainMenuBarStyleHook::DispatchItem(int Index) {
    if (Index < 0 || Index >= ItemCount())
        return true;
    return DispatchChosen(FItems[Index].MenuItem->Command());
}

void TzkMainMenuBarStyleHook::TrackSystemMenu() {
    if (FInMenuLoop) {
        FNextOpen = TOpen::SysMenu;
        return;
    }
    FNextOpen = TOpen::SysMenu;
    ProcessMenuLoop(false);
}

void TzkMainMenuBarStyleHook::TrackMDIChildSystemMenu() {
    if (!ActiveChild())
        return;
    if (FInMenuLoop) {
        FNextOpen = TOpen::MDIChildSysMenu;
        return;
    }
    FNextOpen = TOpen::MDIChildSysMenu;
    ProcessMenuLoop(false);
}

// ---------------------------------------------------------------- the loop

void TzkMainMenuBarStyleHook::MenuEnter(bool ATrackMenu) {
    FSysMenuActive = FMDIChildSysMenuActive = false;
    if (!ATrackMenu) {
        FActiveItem = NextSelectable(-1, 1);
        Invalidate();
    }
    ProcessMenuLoop(ATrackMenu);
}

void TzkMainMenuBarStyleHook::LeaveMenuState() {
    FInMenuLoop = FMenuPush = FMenuActive = FEnterWithKeyboard = false;
    FSysMenuActive = FMDIChildSysMenuActive = false;
    FNextOpen = TOpen::None;
    if (FActiveItem >= 0 || FOldActiveItem >= 0) {
        int under = -1;
        POINT p{};
        GetCursorPos(&p);
        HWND h = FormHandle();
        if (h && WindowFromPoint(p) == h) {
            RECT wr{};
            GetWindowRect(h, &wr);
            under = ItemAtPos(p.x - wr.left - FBoundsRect.Left, p.y - wr.top - FBoundsRect.Top);
        }
        FActiveItem = FOldActiveItem = under;
    }
    Invalidate();
}

void TzkMainMenuBarStyleHook::ProcessMenuLoop(bool ATrackMenu) {
    if (FInMenuLoop)
        return;
    std::weak_ptr<bool> alive = FAlive;
    THiddenCaret caret;
    FInMenuLoop = true;
    TMenuModeEvents events(FormHandle());
    if (!ATrackMenu)
        NotifyFocusItem();
    if (ATrackMenu)
        FNextOpen = TOpen::Item;
    TLoopEnd end;
    while (FInMenuLoop) {
        ++FLoopPasses;
        if (FNextOpen != TOpen::None) {
            const TOpen what = std::exchange(FNextOpen, TOpen::None);
            if (what == TOpen::Item && (FActiveItem < 0 || FItems[FActiveItem].MenuItem->Count() == 0)) {
                // Nothing to open: the loop ends (the press runs the item on release).
                break;
            }
            UINT command = 0;
            if (!OpenMenu(what, command))
                return;
            if (command) {
                LeaveMenuState();
                DispatchChosen(command);
                return;
            }
            if (FNextOpen != TOpen::None)
                continue; // Left, Right or the mouse moved to another entry
            if (!FInMenuLoop || what != TOpen::Item)
                break; // Alt closed it, or a system menu closed (its command went to the window)
            // Closed with Escape or a click elsewhere: the bar stays active for the keyboard.
            FMenuActive = true;
            Invalidate();
            continue;
        }
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // An open bar costs nothing while the user thinks.
            WaitMessage();
            continue;
        }
        if (!HandleLoopMessage(msg, end))
            return; // the bar went away
    }
    if (alive.expired())
        return;
    const bool pendingItem = FNextOpen == TOpen::Item;
    if (!pendingItem) {
        const bool pushedItem = FMenuPush && FActiveItem >= 0 && FItems[FActiveItem].MenuItem->Count() == 0;
        if (!pushedItem)
            LeaveMenuState();
        else
            FInMenuLoop = false;
    }
    if (!end.Ended)
        return;
    if (end.Msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(end.Msg.wParam));
        return;
    }
    if (end.Msg.message == CM_RELEASE) {
        // Freed once the handlers on the stack (this loop's among them) have returned.
        PostMessageW(end.Msg.hwnd, CM_RELEASE, end.Msg.wParam, end.Msg.lParam);
        return;
    }
    // A click on a bar item only ends the keyboard mode.
    if (end.Msg.message == WM_NCLBUTTONDOWN && end.Msg.hwnd == FormHandle() && FActiveItem >= 0)
        return;
    TranslateMessage(&end.Msg);
    DispatchMessageW(&end.Msg);
}

// One message of the bar's own loop; false when the bar was destroyed while it was handled.
bool TzkMainMenuBarStyleHook::HandleLoopMessage(MSG& Msg, TLoopEnd& End) {
    std::weak_ptr<bool> alive = FAlive;
    switch (Msg.message) {
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CLOSE:
    case WM_CANCELMODE:
    case WM_NCACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_QUIT:
    case CM_RELEASE:
        End = {true, Msg};
        FInMenuLoop = false;
        return true;
    case WM_SYSKEYDOWN:
        if (Msg.wParam == VK_MENU || Msg.wParam == VK_F10) {
            End = {true, Msg};
            FInMenuLoop = false;
        }
        return true;
    case WM_MOUSEMOVE:
        return true;
    case WM_KEYDOWN:
        break;
    default:
        TranslateMessage(&Msg);
        DispatchMessageW(&Msg);
        return !alive.expired();
    }
    // Keys: the bar is in keyboard mode.
    if (!FEnterWithKeyboard) {
        FEnterWithKeyboard = true;
        Invalidate();
    }
    const WPARAM key = Msg.wParam;
    wchar_t ch = static_cast<wchar_t>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_CHAR));
    if (int i = ch ? AcceleratorItem(ch) : -1; i >= 0 && key != VK_LEFT && key != VK_RIGHT && key != VK_UP &&
                                               key != VK_DOWN && key != VK_RETURN && key != VK_ESCAPE) {
        FActiveItem = i;
        FSysMenuActive = FMDIChildSysMenuActive = false;
        if (FItems[i].MenuItem->Count() > 0) {
            FNextOpen = TOpen::Item;
        } else {
            LeaveMenuState();
            End = {};
            DispatchItem(i);
            return false; // the loop is over; the bar may be gone
        }
        return true;
    }
    const bool rtl = IsRightToLeft();
    switch (key) {
    case VK_RETURN:
    case VK_DOWN:
        if (FMDIChildSysMenuActive)
            FNextOpen = TOpen::MDIChildSysMenu;
        else if (FSysMenuActive)
            FNextOpen = TOpen::SysMenu;
        else if (FActiveItem >= 0 && FItems[FActiveItem].MenuItem->Count() > 0)
            FNextOpen = TOpen::Item;
        else if (FActiveItem >= 0) {
            const int i = FActiveItem;
            LeaveMenuState();
            DispatchItem(i);
            return false;
        }
        break;
    case VK_ESCAPE:
        FInMenuLoop = false;
        break;
    case VK_LEFT:
        rtl ? SelectNext() : SelectPrevious();
        break;
    case VK_RIGHT:
        rtl ? SelectPrevious() : SelectNext();
        break;
    }
    return true;
}

// The ring forwards: form system menu, MDI child system menu (when available), first … last item.
void TzkMainMenuBarStyleHook::SelectNext() {
    if (FSysMenuActive || FMDIChildSysMenuActive) {
        if (FSysMenuActive && MDIChildSysMenuAvailable()) {
            FSysMenuActive = false;
            FMDIChildSysMenuActive = true;
        } else {
            FSysMenuActive = FMDIChildSysMenuActive = false;
            FActiveItem = NextSelectable(-1, 1);
        }
    } else if (int i = NextSelectable(FActiveItem, 1); i >= 0) {
        FActiveItem = i;
    } else if (FormSysMenuAvailable()) {
        FSysMenuActive = true;
    } else {
        FActiveItem = NextSelectable(-1, 1);
    }
    Invalidate();
    NotifyFocusItem();
}

void TzkMainMenuBarStyleHook::SelectPrevious() {
    if (FMDIChildSysMenuActive) {
        FMDIChildSysMenuActive = false;
        if (FormSysMenuAvailable())
            FSysMenuActive = true;
        else
            FActiveItem = NextSelectable(-1, -1);
    } else if (FSysMenuActive) {
        FSysMenuActive = false;
        FActiveItem = NextSelectable(-1, -1);
    } else if (int i = NextSelectable(FActiveItem, -1); i >= 0) {
        FActiveItem = i;
    } else if (!FormSysMenuAvailable()) {
        FActiveItem = NextSelectable(-1, -1);
    } else if (MDIChildSysMenuAvailable()) {
        FMDIChildSysMenuActive = true;
    } else {
        FSysMenuActive = true;
    }
    Invalidate();
    NotifyFocusItem();
}

bool TzkMainMenuBarStyleHook::CheckHotKeyItem(wchar_t ACharCode) {
    const int i = AcceleratorItem(ACharCode);
    if (i < 0)
        return false;
    OpenItem(i);
    return true;
}

void TzkMainMenuBarStyleHook::OpenItem(int i) {
    FActiveItem = i;
    if (FItems[i].MenuItem->Count() > 0) {
        FEnterWithKeyboard = true;
        FMenuActive = true;
        if (FInMenuLoop)
            FNextOpen = TOpen::Item;
        else
            ProcessMenuLoop(true);
    } else {
        LeaveMenuState();
        DispatchItem(i);
    }
}

} // namespace zk
