// TzkFormStyleHook: its side of the main menu bar. The bar lives while the form shows a main menu
// with items; the system's own bar is detached meanwhile, and the frame's mouse and menu keys go to
// the bar (the rest of the hook's messages are in formstylehookmsgs.cpp).
#include "kit/styledform/formstylehook.h"

namespace zk {

namespace {
TPoint LParamPoint(LPARAM L) {
    return {static_cast<short>(LOWORD(L)), static_cast<short>(HIWORD(L))};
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
    if (FMainMenuBarHook && f->FormStyle() == fsMDIForm) {
        TCustomForm* child = f->ActiveMDIChild();
        FMainMenuBarHook->SetShowMDIButtons(child && child->HandleAllocated() && IsZoomed(child->Handle()));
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
