// Multiple-document windows: the frame's MDI client, the children it creates and destroys, the
// frame's and children's default procedures, and the arrangement commands. The rest of the form is
// in forms.cpp.
#include <algorithm>
#include "vcl/forms/forms.h"
#include "vcl/core/sysutils.h"
#include "vcl/menus/menus.h"

namespace vcl {

namespace {
// Ids of the window menu's child list (the MDI client numbers its entries from here).
constexpr UINT FirstMDIChildId = 0xFF00;
} // namespace

TCustomForm* TCustomForm::MDIParentForm() const {
    if (FFormStyle != fsMDIChild)
        return nullptr;
    // The frame that owns the child, else the program's main form.
    auto frame = dynamic_cast<TCustomForm*>(Owner());
    if (!frame || frame->FFormStyle != fsMDIForm)
        frame = Application ? Application->MainForm() : nullptr;
    return frame && frame != this && frame->FFormStyle == fsMDIForm ? frame : nullptr;
}

void TCustomForm::CreateMDIClient() {
    CLIENTCREATESTRUCT ccs{};
    ccs.hWindowMenu = FWindowMenu && FWindowMenu->Count() > 0 ? FWindowMenu->Handle() : nullptr;
    ccs.idFirstChild = FirstMDIChildId;
    RECT r;
    GetClientRect(Handle(), &r);
    FClientHandle =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL,
                        0, 0, r.right, r.bottom, Handle(), nullptr, GetModuleHandleW(nullptr), &ccs);
    Win32Check(FClientHandle != nullptr, L"CreateWindowEx(MDICLIENT)");
    // Below the frame's own controls (a tabs bar, a status bar).
    SetWindowPos(FClientHandle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Realign();
}

void TCustomForm::CreateWindowHandle(const TCreateParams& Params) {
    if (FFormStyle != fsMDIChild || Parent()) {
        TWinControl::CreateWindowHandle(Params);
        return;
    }
    TCustomForm* frame = MDIParentForm();
    if (!frame || !frame->ClientHandle()) {
        // No frame to live in: an ordinary window that keeps the document kind (what it does on
        // closing, its caption's rules).
        TWinControl::CreateWindowHandle(Params);
        return;
    }
    MDICREATESTRUCTW mcs{};
    mcs.szClass = Params.WinClassName.c_str();
    mcs.szTitle = Params.Caption.c_str();
    mcs.hOwner = Params.WindowClass.hInstance;
    mcs.x = Params.X, mcs.y = Params.Y, mcs.cx = Params.Width, mcs.cy = Params.Height;
    mcs.style = Params.Style & ~(WS_VISIBLE | WS_CHILD | WS_POPUP);
    // The first message reaches InitWndProc, which binds the window to this form.
    SendMessageW(frame->ClientHandle(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
}

void TCustomForm::DestroyWnd() {
    if (FFormStyle == fsMDIChild && HandleAllocated()) {
        HWND client = GetParent(Handle());
        if (client && IsWindow(client)) {
            SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(Handle()), 0);
            return;
        }
    }
    if (FFormStyle == fsMDIForm)
        FClientHandle = nullptr; // goes with the frame
    TWinControl::DestroyWnd();
}

void TCustomForm::DefaultHandler(TMessage& Message) {
    if (!HandleAllocated()) {
        TWinControl::DefaultHandler(Message);
        return;
    }
    if (FFormStyle == fsMDIForm && FClientHandle && IsWindow(FClientHandle)) {
        // The frame sizes its client itself (AlignControls), around its aligned controls.
        if (Message.Msg == WM_SIZE) {
            TWinControl::DefaultHandler(Message);
            return;
        }
        Message.Result = DefFrameProcW(Handle(), FClientHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    if (FFormStyle == fsMDIChild && !Parent() && (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD)) {
        Message.Result = DefMDIChildProcW(Handle(), Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    TWinControl::DefaultHandler(Message);
}

void TCustomForm::AlignControls(TControl* AControl, TRect& Rect) {
    TWinControl::AlignControls(AControl, Rect);
    if (FClientHandle && IsWindow(FClientHandle))
        SetWindowPos(FClientHandle, nullptr, Rect.Left, Rect.Top, std::max(0, Rect.Width()),
                     std::max(0, Rect.Height()), SWP_NOZORDER | SWP_NOACTIVATE);
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
    if (FFormStyle != fsMDIForm || !FClientHandle)
        return nullptr;
    HWND active = reinterpret_cast<HWND>(SendMessageW(FClientHandle, WM_MDIGETACTIVE, 0, 0));
    return active ? dynamic_cast<TCustomForm*>(FindControl(active)) : nullptr;
}

namespace {
// The client's child forms in z-order (the active one first).
std::vector<TCustomForm*> ChildForms(HWND Client) {
    std::vector<TCustomForm*> list;
    if (!Client)
        return list;
    for (HWND w = GetWindow(Client, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (auto form = dynamic_cast<TCustomForm*>(FindControl(w)); form && form->FormStyle() == fsMDIChild)
            list.push_back(form);
    return list;
}
} // namespace

int TCustomForm::MDIChildCount() const {
    return static_cast<int>(ChildForms(FClientHandle).size());
}

TCustomForm* TCustomForm::MDIChildren(int Index) const {
    return ChildForms(FClientHandle).at(Index);
}

void TCustomForm::SetWindowMenu(TMenuItem* Value) {
    if (Value == FWindowMenu)
        return;
    ReplaceReference(FWindowMenu, Value);
    if (HandleAllocated())
        ApplyMenuBar();
}

void TCustomForm::Cascade() {
    if (FClientHandle)
        SendMessageW(FClientHandle, WM_MDICASCADE, 0, 0);
}

void TCustomForm::Tile() {
    if (FClientHandle)
        SendMessageW(FClientHandle, WM_MDITILE,
                     FTileMode == tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
}

void TCustomForm::ArrangeIcons() {
    if (FClientHandle)
        SendMessageW(FClientHandle, WM_MDIICONARRANGE, 0, 0);
}

void TCustomForm::Next() {
    if (FClientHandle)
        SendMessageW(FClientHandle, WM_MDINEXT, 0, 0);
}

void TCustomForm::Previous() {
    if (FClientHandle)
        SendMessageW(FClientHandle, WM_MDINEXT, 0, 1);
}

} // namespace vcl
