// TzkStyledForm's hook on its form's window procedure: what it does before and after the form
// handles a message (activation, frame, sizing, system commands, DPI, style changes, its timers).
// The frame's own painting and mouse handling are in the form style hook (formstylehook*.cpp).

#include "kit/styledform/styledform.h"
#include <vector>
#include "kit/drawutils/selections.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "kit/styledform/captionaccessible.h"
#include "kit/styledform/styledforminternal.h"
#include "kit/styledform/windoweffects.h"

namespace zk {

using detail::GDropDownOwnerForm;
using detail::GOpenDropDownForm;

namespace {

bool IsMDIChild(TCustomForm* F) {
    return F->FormStyle() == fsMDIChild;
}

} // namespace

void TzkStyledForm::FormWndProc(TMessage& Message) {
    // While the form's own classes are being torn down only the saved procedure runs.
    if (!FormUsable()) {
        if (FOldWndProc)
            FOldWndProc(Message);
        return;
    }
    if (Message.Msg == WM_SIZE && FDWMClientShadow && FForm->HandleAllocated() && IsIconic(FForm->Handle()))
        return;
    std::weak_ptr<bool> alive = FAlive;
    if (BeforeMessage(Message))
        return;
    FOldWndProc(Message);
    if (!alive.expired() && *alive.lock() && FormUsable())
        AfterMessage(Message);
}

bool TzkStyledForm::BeforeMessage(TMessage& Message) {
    HWND h = FForm->HandleAllocated() ? FForm->Handle() : nullptr;
    switch (Message.Msg) {
    case WM_CREATE:
        FMenuTracking = false;
        FUpdating = false;
        break;
    case WM_DESTROY:
        // The system menu goes with the window; a new window gets a new submenu.
        FStylesMenu = nullptr;
        FSubMenuIndex = -1;
        FStyleCount = 0;
        break;
    case WM_ACTIVATE:
        if (FStopActivateEvents && LOWORD(Message.WParam) == WA_INACTIVE && FForm->Visible()) {
            Message.WParam = WA_ACTIVE;
            FStopActivateEvents = false;
            return true;
        }
        FStopActivateEvents = false;
        // The owner of an open drop-down keeps an active caption (WM_NCACTIVATE below); its
        // WM_ACTIVATE passes unchanged, since an "active" one would take the focus back from the
        // pop-up and close it at once.
        break;
    case WM_SHOWWINDOW:
        if (FStartUp || Message.WParam) {
            const bool first = FStartUp;
            FStartUp = false;
            if (Message.WParam && first) {
                ApplyScaleRule(false);
                if (IsCustomStyleForForm() && KitScaleFormBorder)
                    ApplyScaledClientSize(true);
            }
        }
        break;
    case WM_WINDOWPOSCHANGING:
        if (FDWMClientMaximized && h) {
            auto* wp = reinterpret_cast<WINDOWPOS*>(Message.LParam);
            RECT r;
            GetWindowRect(h, &r);
            wp->x = r.left;
            wp->y = r.top;
            wp->cx = r.right - r.left;
            wp->cy = r.bottom - r.top;
        }
        break;
    case WM_WINDOWPOSCHANGED:
        if (h) {
            const bool zoomed = IsZoomed(h), iconic = IsIconic(h);
            if ((zoomed || iconic) && FStartUp) {
                FStartUp = false;
                ApplyScaleRule(false);
                if (iconic || (IsCustomStyleForForm() && KitScaleFormBorder))
                    ApplyScaledClientSize(false);
            }
            // Normal bounds kept across style changes (which may recreate the window).
            if (zoomed && !FMaximized && !FSizeStored)
                FMaximized = true;
            else if (!zoomed && !iconic && FSizeStored && FMaximized && FStyleChanged && !FMinimized) {
                FStyleChanged = FSizeStored = FMaximized = false;
                PostMessageW(h, WM_ZK_RESTOREBOUNDS, 0, 0);
            }
        }
        break;
    case WM_NCCALCSIZE:
        if (FDWMClientShadow) {
            Message.Result = 0;
            return true;
        }
        if (FDropDownForm && FForm->BorderStyle() == bsNone) {
            auto* r = reinterpret_cast<RECT*>(Message.LParam);
            InflateRect(r, -1, -1);
            Message.Result = 0;
            return true;
        }
        break;
    case WM_NCPAINT:
        if (FDropDownForm && FForm->BorderStyle() == bsNone && h) {
            PaintDropDownBorder();
            Message.Result = 0;
            return true;
        }
        break;
    case WM_NCACTIVATE: {
        bool handled = false;
        if (FStopActivateEvents && !Message.WParam && FForm->Visible()) {
            Message.WParam = TRUE;
            FStopActivateEvents = false;
        }
        if (FHitTestWndDown) {
            FHitTestWndDown = false;
            handled = true;
            Message.Result = TRUE;
        }
        if (FForm == GDropDownOwnerForm)
            Message.WParam = TRUE;
        if (FDropDownForm && !Message.WParam && FForm->Visible() && GOpenDropDownForm == FForm)
            CloseUp(false);
        if (handled)
            return true;
        // The hook repaints the caption inside this message: its objects read the new state.
        FFormActive = Message.WParam != 0;
        break;
    }
    case WM_NCLBUTTONDOWN:
        FNCDrag = true;
        break;
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
        FNCDrag = false;
        break;
    case WM_ENTERMENULOOP:
        FStylesMenuTracked = false;
        break;
    case WM_MENUSELECT:
        // Which menu the user was last in (the closing notice, 0xFFFF with no menu, leaves it): a
        // choice from the styles submenu may come as WM_COMMAND once the menu has closed.
        if (!(HIWORD(Message.WParam) == 0xFFFF && Message.LParam == 0))
            FStylesMenuTracked = FStylesMenu && reinterpret_cast<HMENU>(Message.LParam) == FStylesMenu;
        break;
    case WM_COMMAND:
        // Wine's menu loop sends the items of a system menu's submenu as WM_COMMAND, not as
        // WM_SYSCOMMAND: taken only when the styles submenu was the menu in use.
        if (FStylesMenuTracked && HIWORD(Message.WParam) == 0 && Message.LParam == 0) {
            FStylesMenuTracked = false;
            if (StylesMenuCommand(LOWORD(Message.WParam)))
                return true;
        }
        break;
    case WM_SYSCOMMAND: {
        const UINT cmd = static_cast<UINT>(Message.WParam);
        if (StylesMenuCommand(cmd))
            return true;
        const UINT sc = cmd & 0xFFF0;
        if (sc == SC_CLOSE && IsCustomStyleForForm()) {
            if (FDropDownForm)
                return true;
            // A child (or MDI) form is not hidden here ahead of its close: the close that the
            // command leads to asks OnCloseQuery once, and only an accepted close hides it (caHide
            // by the form, caFree through CM_RELEASE below), so a refused one stays on screen.
        }
        if (h && sc == SC_MINIMIZE && !FSizeStored && !IsZoomed(h)) {
            FFormLeft = FForm->Left(), FFormTop = FForm->Top();
            FFormWidth = FForm->Width(), FFormHeight = FForm->Height();
            FSizeStored = true;
        }
        if (h && sc == SC_MAXIMIZE && !FSizeStored && !IsZoomed(h)) {
            FFormLeft = FForm->Left(), FFormTop = FForm->Top();
            FFormWidth = FForm->Width(), FFormHeight = FForm->Height();
            FSizeStored = true;
        }
        break;
    }
    case WM_DPICHANGED:
        OnBeforeChangeScale(this);
        break;
    case WM_DWMNCRENDERINGCHANGED:
        if (FDWMClientShadow)
            return true;
        break;
    case CM_RELEASE:
        if (IsMDIChild(FForm) && IsCustomStyleForForm() && h)
            ShowWindow(h, SW_HIDE);
        break;
    case CM_RECREATEWND:
        // The styles submenu is rebuilt by the new window's WM_CREATE.
        FStyleChanging = true;
        break;
    case WM_GETOBJECT:
    case WM_ZKACCESSIBLEACTION:
        // The caption's items for screen readers: the title bar object and its default actions.
        if (FCaptionAccessible && FCaptionAccessible->HandleMessage(Message))
            return true;
        break;
    }
    return false;
}

void TzkStyledForm::AfterMessage(TMessage& Message) {
    HWND h = FForm->HandleAllocated() ? FForm->Handle() : nullptr;
    switch (Message.Msg) {
    case WM_CREATE:
        // What was set before the window existed is applied to it now.
        if (Message.Result != -1 && h) {
            if (FDropDownForm)
                SetClassLongPtrW(h, GCL_STYLE, GetClassLongPtrW(h, GCL_STYLE) | CS_DROPSHADOW);
            if (FShowStylesMenu && !Loading() && !Designing())
                InsertStylesMenu();
            if (FDWMClientShadow && !IsWindowsXP() && !Designing())
                UpdateDWMClient();
        }
        break;
    case WM_SIZE:
        if (FDropDownForm && h) {
            SendMessageW(h, WM_NCPAINT, 1, 0);
            InvalidateRect(h, nullptr, TRUE);
        }
        [[fallthrough]];
    case WM_MOVE:
        if (IsFluentUIEnabled() && EffectiveFluentUIBackground() == zkfuibAcrylic &&
            GetWindowsBuildNumber() >= 18362 && GetWindowsBuildNumber() <= 21999)
            ResetDWMFrame();
        break;
    case WM_ACTIVATE: {
        if (FForm != GDropDownOwnerForm)
            FFormActive = LOWORD(Message.WParam) != WA_INACTIVE;
        const bool destroying = FForm->ComponentState().Contains(csDestroying);
        if (IsFluentUIAcrylicBackground() && FFluentUIInactiveAcrylicColorOpaque && !FStopActivateEvents &&
            !FHitTestWndShowing && !destroying && !FStopUpdateFluentColor)
            UpdateFluentAcrylicColor();
        if (!FStopActivateEvents && !FStyleChanging && !FHitTestWndShowing && !destroying)
            OnChangeActive(this);
        FStopActivateEvents = false;
        if (FDWMClientShadowHitTest && FDWMClientShadow && FDWMHitTestWnd &&
            IsWindowVisible(FDWMHitTestWnd->Handle()))
            FDWMHitTestWnd->UpdatePosition();
        break;
    }
    case WM_ERASEBKGND:
        if (IsWindows10() && FDWMClientShadow && !IsFluentUIEnabled() && !FDWMClientMaximized &&
            (!IsCustomStyleForForm() || !FForm->StyleElements().Contains(seClient)) && Message.WParam) {
            // The top row under the one-pixel DWM frame keeps the form's colour.
            TDCCanvas canvas(reinterpret_cast<HDC>(Message.WParam));
            canvas.Brush()->SetColor(GetStyleSystemColor(FForm->Color(), FForm));
            canvas.FillRect(TRect{0, 0, FForm->ClientWidth(), 1});
            FillAlphaRect(&canvas, TRect{0, 0, FForm->ClientWidth(), 1}, 255);
        }
        break;
    case WM_SETTINGCHANGE:
        if (!IsWindowsXP()) {
            if (FDWMClientShadow && !IsDwmCompositionActive()) {
                FWasDWMClientShadow = true;
                FDWMClientShadow = false;
                if (h)
                    SetWindowLongW(h, GWL_STYLE,
                                   GetWindowLongW(h, GWL_STYLE) &
                                       ~(WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX));
                HideHitTestWindow();
            } else if (FWasDWMClientShadow && IsDwmCompositionActive()) {
                FWasDWMClientShadow = false;
                FDWMClientShadow = true;
                UpdateDWMClient();
                if (FDWMClientShadowHitTest && FForm->Visible())
                    ShowHitTestWindow();
            }
        }
        break;
    case WM_WINDOWPOSCHANGED:
        if (FDWMClientShadowHitTest && FDWMClientShadow && h) {
            if (IsIconic(h) || !IsWindowVisible(h) || FDWMClientMaximized)
                HideHitTestWindow();
            else if (!FDWMHitTestWnd || !IsWindowVisible(FDWMHitTestWnd->Handle()))
                ShowHitTestWindow();
            if (FDWMHitTestWnd && IsWindowVisible(FDWMHitTestWnd->Handle()))
                FDWMHitTestWnd->UpdatePosition();
        }
        break;
    case WM_STYLECHANGED:
        // The style hook hides the window around WM_SETTEXT and WM_SETICON by switching
        // WS_VISIBLE alone: that is no change of the window's style.
        if (Message.WParam == static_cast<WPARAM>(GWL_STYLE)) {
            const auto* change = reinterpret_cast<const STYLESTRUCT*>(Message.LParam);
            if ((change->styleOld ^ change->styleNew) == WS_VISIBLE)
                break;
        }
        [[fallthrough]];
    case CM_STYLECHANGED:
        FStyleChanged = true;
        if (!FMaximized && !FMinimized) {
            FStyleChanged = false;
            RestoreClientSize();
        }
        if (h) {
            PostMessageW(h, WM_ZK_STYLECHANGED, 0, 0);
            if (IsCustomStyleForForm() && IsZoomed(h) && IsWindowVisible(h) && !IsMDIChild(FForm))
                StartTimer(ZK_TIMER_ZOOMEDREPAINT, 100);
        }
        // Only a change of the window style bits re-applies the DWM frame (our own SetWindowLong
        // calls change the bits only when they differ, so this cannot loop).
        if (Message.Msg == WM_STYLECHANGED && FDWMClientShadow && !IsWindowsXP())
            UpdateDWMClient();
        if (FShowStylesMenu && Message.Msg == CM_STYLECHANGED && FStylesMenu) {
            // The check mark follows the active style.
            std::wstring active = TStyleManager::ActiveStyle()->Name();
            std::vector<std::wstring> names = TStyleManager::StyleNames();
            for (int i = 0; i < static_cast<int>(names.size()); ++i)
                CheckMenuItem(FStylesMenu, ZK_STYLESMENU_ID + 1 + i,
                              MF_BYCOMMAND | (SameText(names[i], active) ? MF_CHECKED : MF_UNCHECKED));
        }
        break;
    case WM_NCACTIVATE:
        FFormActive = Message.WParam != 0;
        break;
    case WM_SYSCOMMAND: {
        const UINT sc = static_cast<UINT>(Message.WParam) & 0xFFF0;
        if (sc == SC_MINIMIZE)
            FMinimized = true;
        else if (sc == SC_MAXIMIZE)
            FMaximized = true;
        else if (sc == SC_RESTORE && h) {
            FMaximized = false;
            const bool normal = !IsZoomed(h) && !IsIconic(h);
            if (normal && FSizeStored && FStyleChanged) {
                FMaximized = FMinimized = FStyleChanged = FSizeStored = false;
                SendMessageW(h, WM_ZK_RESTOREBOUNDS, 0, 0);
            } else if (normal) {
                FMinimized = false;
                FSizeStored = false;
            }
        }
        break;
    }
    case WM_TIMER:
        if (Message.WParam == ZK_TIMER_MENUTRACKING) {
            // Killed whenever it fires: its work is a single repaint after the menu closed.
            StopTimer(ZK_TIMER_MENUTRACKING);
            if (FMenuTracking || FUpdating) {
                FMenuTracking = false;
                FUpdating = false;
                UpDateFormNC();
            }
        } else if (Message.WParam == ZK_TIMER_ZOOMEDREPAINT) {
            StopTimer(ZK_TIMER_ZOOMEDREPAINT);
            if (h)
                SendMessageW(h, WM_NCPAINT, 1, 0);
        } else if (Message.WParam == ZK_TIMER_HITTESTWND) {
            HitTestTimerExpired();
        }
        break;
    case WM_DPICHANGED:
        FStartUp = false;
        ApplyScaleRule(true);
        FDPIChanged = true;
        OnChangeScale(this, FScaleFactor);
        if (IsCustomStyleForForm() && KitScaleFormBorder)
            ApplyScaledClientSize(true);
        UpdateFluentForm();
        break;
    case WM_ZK_STYLECHANGED:
        OnStyleChanged(this);
        break;
    case WM_ZK_RESTOREBOUNDS:
        if (h && !FNCDrag) {
            const bool sizeable = FForm->BorderStyle() == bsSizeable || FForm->BorderStyle() == bsSizeToolWin;
            if (sizeable && FFormWidth > 0 && FFormHeight > 0) {
                if (!IsZoomed(h) && !IsIconic(h))
                    FForm->SetBounds(FFormLeft, FFormTop, FFormWidth, FFormHeight);
                FSizeStored = false;
                break;
            }
            FForm->SetBounds(FFormLeft, FFormTop, FForm->Width(), FForm->Height());
        }
        FFormWidth = FFormHeight = 0;
        FSizeStored = false;
        if ((FClientWidth > 0 || FClientHeight > 0) && h)
            PostMessageW(h, WM_ZK_RESTORECLIENTSIZE, 0, 0);
        break;
    case WM_ZK_RESTORECLIENTSIZE:
        RestoreClientSize();
        FSizeStored = false;
        break;
    case CM_RECREATEWND:
        FStyleChanging = false;
        FMenuTracking = false;
        FUpdating = false;
        if (FDWMClientShadow && IsWindows11() && IsDwmCompositionActive() &&
            FDWMClientRoundedCornersType == zkDWMRoundedCornersOff)
            SetCornerPreference(1);
        break;
    }
}

} // namespace zk
