// TzkFormStyleHook: its side of the main menu bar. The bar lives while the form shows a main menu
// with items; the system's own bar is detached meanwhile, and the frame's mouse and menu keys go to
// the bar, and an MDI frame hears from its documents' hooks when the bar's document buttons change
// (the rest of the hook's messages are in formstylehookmsgs.cpp).
#include "kit/styledform/formstylehook.h"
#include <algorithm>
#include <utility>

namespace zk {

namespace {
TPoint LParamPoint(LPARAM L) {
    return {static_cast<short>(LOWORD(L)), static_cast<short>(HIWORD(L))};
}

// The frame of an MDI child's window: its MDI client's parent.
HWND MDIFrameOf(HWND Child) {
    const HWND client = GetParent(Child);
    return client ? GetParent(client) : nullptr;
}

bool HasMenuItems(TCustomForm* F) {
    if (!F || !F->Menu())
        return false;
    TMenuItem* items = F->Menu()->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->Visible())
            return true;
    return false;
}
} // namespace

void TzkFormStyleHook::SyncNativeMenu(UINT Msg) {
    switch (Msg) {
    case WM_NCCALCSIZE:
    case WM_SHOWWINDOW:
    case WM_INITMENU:
    case CM_MENUCHANGED:
    case CM_STYLECHANGED:
        break;
    default:
        return;
    }
    TCustomForm* f = Form();
    if (!f || f->ComponentState().Contains(csDestroying))
        return;
    // The system's bar shows exactly while the style does not draw the frame.
    const bool detach = IsStyleBorder() && f->Menu() != nullptr;
    if (detach != f->DetachedMenu())
        f->SetDetachedMenu(detach);
}

void TzkFormStyleHook::UpdateMainMenuBarHook() {
    TCustomForm* f = Form();
    const bool wanted = f && f->FormStyle() != fsMDIChild && HasMenuItems(f);
    if (wanted && !FMainMenuBarHook) {
        FMainMenuBarHook = std::make_unique<TzkMainMenuBarStyleHook>(this);
    } else if (!wanted && FMainMenuBarHook) {
        FMainMenuBarHook.reset();
    }
    UpdateMDIButtons(false);
}

void TzkFormStyleHook::UpdateMDIButtons(bool Recalc) {
    TCustomForm* f = Form();
    if (!FMainMenuBarHook || !f || f->FormStyle() != fsMDIForm)
        return;
    if (FClosingChild && !IsWindow(FClosingChild))
        FClosingChild = nullptr;
    // Only one document shows maximized at a time: the active one, or while it closes, the one
    // the client activates after it.
    bool show = false;
    for (int i = 0; i < f->MDIChildCount() && !show; ++i) {
        TCustomForm* child = f->MDIChildren(i);
        const HWND w = child->HandleAllocated() ? child->Handle() : nullptr;
        show = w && w != FClosingChild && IsWindowVisible(w) && IsZoomed(w);
    }
    const bool was = FMainMenuBarHook->ShowMDIButtons();
    FMainMenuBarHook->SetShowMDIButtons(show);
    // The buttons may take a row of the bar's own.
    if (Recalc && was != FMainMenuBarHook->ShowMDIButtons())
        if (HWND h = Handle())
            SetWindowPos(h, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TzkFormStyleHook::ArrangeMinimizedMDIChildren() {
    TCustomForm* f = Form();
    const HWND client = f ? f->ClientHandle() : nullptr;
    if (!client)
        return;
    RECT area{};
    GetClientRect(client, &area);
    for (int i = 0; i < f->MDIChildCount(); ++i) {
        TCustomForm* child = f->MDIChildren(i);
        const HWND w = child->HandleAllocated() ? child->Handle() : nullptr;
        if (!w || !IsWindowVisible(w) || !IsIconic(w))
            continue;
        RECT r{};
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
        if (r.bottom <= area.bottom)
            continue;
        // Up by the overhang, never out through the top.
        const int top = std::max<int>(0, r.top - (r.bottom - area.bottom));
        SetWindowPos(w, nullptr, r.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (HWND h = Handle(); h && IsZoomed(h))
        SetWindowPos(client, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TzkFormStyleHook::MDIMessage(TMessage& Message) {
    TCustomForm* f = Form();
    const HWND h = Handle();
    if (!f || !h)
        return false;
    if (f->FormStyle() == fsMDIChild) {
        const HWND frame = MDIFrameOf(h);
        if (Message.Msg == WM_SYSCOMMAND && (Message.WParam & 0xFFF0) == SC_RESTORE && frame) {
            FSelfRestoring = true;
            SendMessageW(frame, WM_ZK_MDICHILDRESTORING, reinterpret_cast<WPARAM>(h), 0);
        } else if (Message.Msg == WM_DESTROY && frame && !f->ControlState().Contains(csRecreating)) {
            PostMessageW(frame, WM_ZK_MDICHILDCLOSING, reinterpret_cast<WPARAM>(h), 0);
        }
        return false;
    }
    if (f->FormStyle() != fsMDIForm)
        return false;
    switch (Message.Msg) {
    case WM_ZK_MDICHILDMOVED:
        UpdateMDIButtons(true);
        break;
    case WM_ZK_MDICHILDCLOSING: {
        // A document still shown after its close was handled stays (the close was refused).
        const HWND child = reinterpret_cast<HWND>(Message.WParam);
        TCustomForm* form = dynamic_cast<TCustomForm*>(FindControl(child));
        const bool stays = IsWindow(child) && IsWindowVisible(child) && form &&
                           !form->ComponentState().Contains(csDestroying);
        if (!stays)
            FClosingChild = child;
        UpdateMDIButtons(true);
        InvalidateNC();
        break;
    }
    case WM_ZK_MDICHILDRESTORING:
        FChildRestoring = true;
        break;
    case WM_ZK_MDICHILDRESTORED:
        if (std::exchange(FChildRestoring, false))
            SendMessageW(h, WM_ZK_MDICHILDMOVED, 0, 0);
        break;
    case WM_ZK_ARRANGEMDICHILDREN:
        ArrangeMinimizedMDIChildren();
        break;
    default:
        return false;
    }
    Message.Result = 0;
    return true;
}

void TzkFormStyleHook::MDIAfterMessage(TMessage& Message) {
    TCustomForm* f = Form();
    const HWND h = Handle();
    if (!f || !h)
        return;
    if (f->FormStyle() == fsMDIForm) {
        // The client area may have left minimized documents below it.
        if (Message.Msg == WM_SIZE || Message.Msg == WM_STYLECHANGED)
            PostMessageW(h, WM_ZK_ARRANGEMDICHILDREN, 0, 0);
        return;
    }
    if (f->FormStyle() != fsMDIChild)
        return;
    const HWND frame = MDIFrameOf(h);
    if (!frame)
        return;
    switch (Message.Msg) {
    case WM_MOVE:
    case WM_SIZE:
        SendMessageW(frame, WM_ZK_MDICHILDMOVED, 0, 0);
        break;
    case WM_WINDOWPOSCHANGED:
        if (std::exchange(FSelfRestoring, false))
            PostMessageW(frame, WM_ZK_MDICHILDRESTORED, reinterpret_cast<WPARAM>(h), 0);
        break;
    case CM_DIALOGCHAR:
        // Alt + a letter no control of the document took: when it is the accelerator of an item
        // of the frame's bar (the frame's own items or the document's merged ones), the frame's bar
        // opens that item.
        if (Message.Result == 0 && (Message.LParam & (1 << 29)))
            if (auto* frameForm = dynamic_cast<TCustomForm*>(FindControl(frame)))
                if (auto* frameHook = dynamic_cast<TzkFormStyleHook*>(TStyleEngine::HookOf(frameForm)))
                    if (frameHook->FMainMenuBarHook &&
                        frameHook->FMainMenuBarHook->IsHotKey(static_cast<wchar_t>(Message.WParam)))
                        Message.Result = frameForm->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam);
        break;
    case WM_SYSCOMMAND:
        // After the close ran: the document is gone, hidden, or stays because it was refused.
        if ((Message.WParam & 0xFFF0) == SC_CLOSE)
            PostMessageW(frame, WM_ZK_MDICHILDCLOSING, reinterpret_cast<WPARAM>(h), 0);
        break;
    }
}

bool TzkFormStyleHook::MainMenuBarMessage(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MENUCHANGED:
    case WM_INITMENU:
        // Only the bar drawn here shows (SyncNativeMenu); the form still keeps its window menu.
        if (HWND h = Handle())
            SetWindowPos(h, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateNC();
        return false;
    case WM_MENUSELECT:
        if (FMainMenuBarHook && TzkMainMenuBarStyleHook::TrackingMenuBar() == FMainMenuBarHook.get())
            FMainMenuBarHook->MenuSelect(Message.WParam, Message.LParam);
        return false;
    case WM_NCACTIVATE:
        if (FMainMenuBarHook && FMainMenuBarHook->InMenuLoop())
            FMainMenuBarHook->SetInMenuLoop(false);
        return false;
    }
    TzkMainMenuBarStyleHook* bar = FMainMenuBarHook.get();
    if (!bar)
        return false;
    // To screen readers the bar drawn here is the window's menu bar.
    if (Message.Msg == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(Message.LParam)) == OBJID_MENU) {
        if (HWND h = Handle()) {
            Message.Result = AnswerGetObject(h, OBJID_MENU, &TzkMainMenuBarStyleHook::AccessibleBarOf, Message.WParam);
            return Message.Result != 0;
        }
        return false;
    }
    if (Message.Msg == WM_ZKACCESSIBLEACTION && static_cast<LONG>(Message.LParam) == OBJID_MENU) {
        RunAccessibleAction(bar, Message.WParam);
        Message.Result = 0;
        return true;
    }
    auto barPoint = [&] {
        const TPoint p = NormalizePoint(LParamPoint(Message.LParam));
        return TPoint{p.X - bar->BoundsRect().Left, p.Y - bar->BoundsRect().Top};
    };
    const bool overBar = Message.WParam == HTMENU;
    switch (Message.Msg) {
    case WM_NCMOUSEMOVE:
        // The frame's own handling follows (mouse tracking, system buttons).
        if (overBar) {
            const TPoint p = barPoint();
            bar->MouseMove(p.X, p.Y);
        } else if (bar->MouseInMainMenu()) {
            bar->MouseMove(-1, -1);
        }
        return false;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (!overBar)
            return false;
        if (!Form()->Active() && GetActiveWindow() != Handle())
            SetActiveWindow(Handle());
        {
            const TPoint p = barPoint();
            bar->MouseDown(p.X, p.Y);
        }
        Message.Result = 0;
        return true;
    case WM_NCLBUTTONUP:
        if (!overBar)
            return false;
        {
            const TPoint p = barPoint();
            bar->MouseUp(p.X, p.Y);
        }
        Message.Result = 0;
        return true;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
        if (!overBar)
            return false;
        Message.Result = 0;
        return true;
    case WM_SYSCOMMAND:
        if ((Message.WParam & 0xFFF0) != SC_KEYMENU)
            return false;
        if (Message.LParam == L' ') {
            bar->TrackSystemMenu();
        } else if (Message.LParam == 0) {
            bar->SetMenuActive(true);
            bar->SetEnterWithKeyboard(true);
            bar->MenuEnter(false);
        } else if (!bar->CheckHotKeyItem(static_cast<wchar_t>(Message.LParam))) {
            MessageBeep(0);
        }
        Message.Result = 0;
        return true;
    case CM_DIALOGCHAR:
        // Alt + an item's accelerator opens it.
        if ((Message.LParam & (1 << 29)) && bar->CheckHotKeyItem(static_cast<wchar_t>(Message.WParam))) {
            Message.Result = 1;
            return true;
        }
        return false;
    }
    return false;
}

} // namespace zk
