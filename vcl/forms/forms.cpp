/*
 * Runs the program's windows: a form turns its properties into a native window, the application
 * object pumps the thread's messages, and the screen object answers questions about monitors and
 * fonts. TApplication takes a message from the queue, offers it as a short cut, an MDI key and a
 * dialog key, and then dispatches it to a window, where TCustomForm's WndProc and Dispatch act on
 * it. The globals Application and Screen tie the parts together: TApplication's constructor fills
 * both, so code that can run without them tests for null. Menu bars, modal loops, closing and hint
 * windows are built on this same message flow.
 */
#include "vcl/forms/forms.h"
#include <commctrl.h>
#include <gdiplus.h>
#include <algorithm>
#include <exception>
#include <utility>
#include "vcl/actions/actions.h"
#include "vcl/controls/appservices.h"
#include "vcl/controls/timer.h"
#include "vcl/forms/hintwindow.h"
#include "vcl/themes/highcontrast.h"
#include "vcl/forms/titlebar.h"
#include "vcl/core/sysutils.h"
#include "vcl/menus/menus.h"
#include "vcl/themes/stylehooks.h"

namespace vcl {

// Both are null outside the lifetime of the TApplication object, whose constructor sets them and
// whose destructor clears them.
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

// Control itself counts as a candidate. For a button on form A that is itself placed in form B,
// TopForm false stops at A, and TopForm true walks on and gives B. The result is null when no form
// is found, or when Control is null.
TCustomForm* GetParentForm(TControl* Control, bool TopForm) {
    TCustomForm* found = nullptr;
    for (TControl* c = Control; c; c = c->Parent()) {
        if (auto f = dynamic_cast<TCustomForm*>(c)) {
            found = f;
            if (!TopForm)
                break;
        }
    }
    return found;
}

// ---------------------------------------------------------------- TCustomForm

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {
    // The setters below give the start values: hidden, 640 by 480, with a font of its own. The
    // form is hidden at first so that its window is not shown before Show or ShowModal asks for
    // it.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetVisible(false);
    SetColor(clBtnFace);
    Font()->SetColor(clWindowText);
    SetParentFont(false);
    SetBounds(0, 0, 640, 480);
    // The form enters the screen's list here and leaves it in the destructor; without a Screen it
    // is simply not listed.
    if (Screen)
        Screen->FForms.push_back(this);
}

TCustomForm::~TCustomForm() {
    Destroying();
    // The base destructor destroys the window where this class no longer sees its WM_DESTROY.
    RemoveFromVisualManager();
    // A document window leaves through its MDI client, while this class still sees its messages.
    if (FFormStyle == fsMDIChild && HandleAllocated())
        DestroyHandle();
    // OnDestroy pairs with OnCreate: a form whose AfterConstruction did not get as far as setting
    // FCreated has raised no OnCreate and raises no OnDestroy.
    if (FCreated)
        OnDestroy(this);
    if (FMenu)
        FMenu->RemoveWindow(this);
    // Screen keeps plain pointers, so both the list entry and the active form must be dropped
    // before the object is gone.
    if (Screen) {
        auto& forms = Screen->FForms;
        forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
        if (Screen->FActiveForm == this)
            Screen->FActiveForm = nullptr;
    }
}

// Scaling comes before OnCreate, so the handler sees final sizes: a form laid out at 96 on a
// screen of 144 pixels per inch is already scaled when its handler runs.
void TCustomForm::AfterConstruction() {
    if (FScaled && Screen && Screen->PixelsPerInch() != CurrentPPI())
        ScaleForPPI(Screen->PixelsPerInch());
    FCreated = true;
    OnCreate(this);
    // A document window shows as soon as it is made, inside its frame.
    if (FFormStyle == fsMDIChild && !Visible())
        Show();
}

// Builds the styles in layers: the border style gives the basic set, the border icons take buttons
// away, and then the owner, a parent or an MDI frame adjusts the result. A later layer overrides
// an earlier one, so the order matters.
void TCustomForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style &= ~(WS_CHILD | WS_TABSTOP);
    Params.Style |= WS_CLIPCHILDREN;
    switch (FBorderStyle) {
    case bsNone:
        Params.Style |= WS_POPUP;
        break;
    case bsSingle:
        Params.Style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_BORDER;
        break;
    case bsSizeable:
        Params.Style |= WS_OVERLAPPEDWINDOW;
        break;
    case bsDialog:
        Params.Style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
        Params.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    case bsToolWindow:
        Params.Style |= WS_CAPTION | WS_SYSMENU;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        Params.Style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    // The icons can only remove buttons that the border style gave. Help is the exception, since
    // it adds a style: Windows does not show the help button beside minimize or maximize buttons,
    // so it needs a dialog border or both of those icons absent.
    if (FBorderStyle != bsNone) {
        if (!FBorderIcons.Contains(biSystemMenu))
            Params.Style &= ~WS_SYSMENU;
        if (!FBorderIcons.Contains(biMinimize))
            Params.Style &= ~WS_MINIMIZEBOX;
        if (!FBorderIcons.Contains(biMaximize))
            Params.Style &= ~WS_MAXIMIZEBOX;
        if (FBorderIcons.Contains(biHelp) &&
            (FBorderStyle == bsDialog ||
             (!FBorderIcons.Contains(biMinimize) && !FBorderIcons.Contains(biMaximize))))
            Params.ExStyle |= WS_EX_CONTEXTHELP;
    }
    Params.ExStyle &= ~WS_EX_CONTROLPARENT;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
    // The owner is the given parent window, or else the main form's window if that exists and is
    // not this one. An owned window stays above its owner and gets no taskbar button; a form left
    // without an owner asks for one through WS_EX_APPWINDOW.
    if (!Parent()) {
        Params.WndParent = ParentWindow();
        if (!Params.WndParent && Application && Application->MainForm() && Application->MainForm() != this &&
            Application->MainForm()->HandleAllocated())
            Params.WndParent = Application->MainForm()->Handle();
        if (!Params.WndParent)
            Params.ExStyle |= WS_EX_APPWINDOW;
    } else {
        // A form placed in another control becomes a plain child window, so the frame and caption
        // styles chosen above are taken off again.
        Params.Style = (Params.Style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) | WS_CHILD;
    }
    // Windows picks the place. CreateWnd reads the real bounds back afterwards, since the form's
    // own fields do not know them.
    if (FPosition == poDefault && !Parent())
        Params.X = Params.Y = CW_USEDEFAULT;
    if (TCustomForm* frame = FFormStyle == fsMDIChild && !Parent() ? MDIParentForm() : nullptr;
        frame && frame->ClientHandle()) {
        // Created by the MDI client (WM_MDICREATE), which makes it a child of itself.
        Params.Style &= ~WS_POPUP;
        // A document window belongs to the frame's client window, so the taskbar style that may
        // have been set above is removed.
        Params.ExStyle &= ~WS_EX_APPWINDOW;
        Params.WndParent = frame->ClientHandle();
    }
    Params.WindowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
}

// The manager is asked before the window is made and told about the form at the very end, when the
// icon, MDI client and menu bar are in place. A manager that declines is treated as none.
void TCustomForm::CreateWnd() {
    IFormVisualManager* manager = FindVisualManager();
    if (manager && !manager->AcceptManagedForm(this))
        manager = nullptr;
    TWinControl::CreateWnd();
    // With CW_USEDEFAULT the position is known only now; the fields are updated from the window
    // without moving it.
    if (FPosition == poDefault && !Parent()) {
        RECT r{};
        GetWindowRect(Handle(), &r);
        UpdateBoundsFields(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    // The frame was calculated before the window reached this object: again, with the title bar.
    if (TitleBarActive(this))
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (FIcon) {
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FIcon));
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(FIcon));
    }
    // The MDI client comes before the menu bar, because ApplyMenuBar hands the bar to the client
    // when there is one.
    if (FFormStyle == fsMDIForm)
        CreateMDIClient();
    if (FMenu)
        UpdateMenuBar();
    if (manager) {
        FActiveVisualManager = manager;
        manager->AddManagedForm(this);
    }
}

// Looks for the manager in order: the form's own, the MDI frame's, the main form's (for documents
// and forms owned by Application), and then that of the owning form. The main form gets null: a
// manager set on it serves the other forms, not itself.
IFormVisualManager* TCustomForm::FindVisualManager() {
    TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
    if (mainForm == this)
        return nullptr;
    IFormVisualManager* manager = FVisualManager;
    if (!manager) {
        if (TCustomForm* frame = MDIParentForm())
            manager = frame->FVisualManager;
        else if (FFormStyle == fsMDIChild || (Application && Owner() == Application))
            manager = mainForm ? mainForm->FVisualManager : nullptr;
        else if (auto ownerForm = dynamic_cast<TCustomForm*>(Owner()))
            manager = ownerForm->FVisualManager;
    }
    // A manager that sits on this form never manages it.
    if (auto control = dynamic_cast<TControl*>(manager); control && GetParentForm(control, false) == this)
        return nullptr;
    return manager;
}

// The field is cleared before the call, so a second or nested call finds null and does nothing.
// WM_DESTROY and the destructor can therefore both come here.
void TCustomForm::RemoveFromVisualManager() {
    if (IFormVisualManager* manager = std::exchange(FActiveVisualManager, nullptr))
        manager->RemoveManagedForm(this);
}

// Leaves the active manager first, then joins the new one at once if the window exists and the
// lookup really yields it. Without a window only the choice is stored, and CreateWnd does the
// joining.
void TCustomForm::SetVisualManager(IFormVisualManager* Value) {
    if (Value == FVisualManager)
        return;
    RemoveFromVisualManager();
    FVisualManager = Value;
    if (Value && HandleAllocated() && FindVisualManager() == Value && Value->AcceptManagedForm(this)) {
        FActiveVisualManager = Value;
        Value->AddManagedForm(this);
    }
}

// Called for a manager that is going away: the pointers are cleared without calling back into it.
void TCustomForm::VisualManagerDestroyed(IFormVisualManager* Manager) {
    if (FVisualManager == Manager)
        FVisualManager = nullptr;
    if (FActiveVisualManager == Manager)
        FActiveVisualManager = nullptr;
}

// The handle is stored as given, not copied, and CreateWnd sends it again to a new window. It must
// therefore stay valid while the form uses it.
void TCustomForm::SetIcon(HICON Value) {
    FIcon = Value;
    if (HandleAllocated()) {
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Value));
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Value));
    }
}

void TCustomForm::WndProc(TMessage& Message) {
    if (TitleBarFormMessage(this, Message))
        return;
    // A window destroyed just to be made again keeps its manager; a real destruction signs the
    // form off while its handle still exists.
    if (Message.Msg == WM_DESTROY && !ControlState().Contains(csRecreating))
        RemoveFromVisualManager();
    if (Message.Msg == CM_RELEASE) {
        TWinControl::WndProc(Message); // frees the form: nothing of it may be read afterwards
        return;
    }
    TWinControl::WndProc(Message);
    // The frame's bar shows the active document's items: a change of document rebuilds it.
    // A maximized document's icon and buttons join the bar too: so does a change of that state.
    bool zoomChange = false;
    // WM_SIZE arrives for plain resizing too, so the maximized state is compared with the last
    // one, and the frame's bar is rebuilt on a change alone. The rebuild is posted, which lets the
    // current message finish first.
    if (Message.Msg == WM_SIZE && FFormStyle == fsMDIChild) {
        const bool zoomed = Message.WParam == SIZE_MAXIMIZED;
        zoomChange = zoomed != FMDIZoomed;
        FMDIZoomed = zoomed;
    }
    if ((Message.Msg == WM_MDIACTIVATE || Message.Msg == WM_NCDESTROY || zoomChange) &&
        FFormStyle == fsMDIChild)
        if (TCustomForm* frame = MDIParentForm(); frame && frame->HandleAllocated())
            PostMessageW(frame->Handle(), CM_MENUCHANGED, 0, 0);
    // Read after the base handler has run, since handling the message may itself have changed or
    // removed the manager.
    IFormVisualManager* manager = FActiveVisualManager;
    if (!manager)
        return;
    switch (Message.Msg) {
    case WM_SIZE:
        // Of the size changes the manager hears just the minimizing; the messages in the group
        // below are passed on whatever their parameters.
        if (Message.WParam == SIZE_MINIMIZED)
            manager->ManagedFormMessage(this, Message);
        break;
    case WM_SHOWWINDOW:
    case WM_SETFOCUS:
    case WM_MOUSEACTIVATE:
    case WM_WINDOWPOSCHANGED:
    case WM_NCACTIVATE:
    case WM_SYSCOMMAND:
    case CM_TEXTCHANGED:
        manager->ManagedFormMessage(this, Message);
        break;
    }
}

// Tries the form's own menu, then the active document's menu, then the action lists among the
// components it owns. The first that takes the key ends the search, so a menu item wins over an
// action with the same short cut.
bool TCustomForm::IsShortCut(unsigned short ShortCut) {
    if (FMenu && FMenu->IsShortCut(ShortCut))
        return true;
    if (TCustomForm* child = FFormStyle == fsMDIForm ? ActiveMDIChild() : nullptr)
        if (child->Menu() && child->Menu()->IsShortCut(ShortCut))
            return true;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto list = dynamic_cast<TCustomActionList*>(Components(i)); list && list->IsShortCut(ShortCut))
            return true;
    return false;
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    if (Value == FBorderIcons)
        return;
    FBorderIcons = Value;
    // The buttons are part of the window style that CreateParams computes, so an existing window
    // is made anew.
    if (HandleAllocated())
        RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    if (Value == FFormStyle)
        return;
    // The MDI client (or the document's place in one) comes with the next window the form makes.
    FFormStyle = Value;
}

// ---------------------------------------------------------------- main menu

void TCustomForm::SetMenu(TMainMenu* Value) {
    // The old menu must forget this form before the reference changes, and the new one learns of
    // it afterwards. The bar itself is rebuilt through CM_MENUCHANGED, and without a window that
    // is left to CreateWnd.
    if (Value == FMenu)
        return;
    if (FMenu)
        FMenu->RemoveWindow(this);
    ReplaceReference(FMenu, Value);
    if (FMenu)
        FMenu->AddWindow(this);
    if (HandleAllocated())
        Perform(CM_MENUCHANGED, 0, reinterpret_cast<LPARAM>(FMenu));
}

// A detached menu is not shown as a bar, yet its short cuts and commands still work, because
// IsShortCut and DispatchMenuCommand do not look at this flag.
void TCustomForm::SetDetachedMenu(bool Value) {
    if (Value == FDetachedMenu)
        return;
    FDetachedMenu = Value;
    if (HandleAllocated())
        ApplyMenuBar();
}

// Merges the frame's and the active document's items by GroupIndex. With frame groups 0, 1, 9 and
// document groups 1, 5, the list starts as 1, 5; frame item 9 goes to the end, frame item 1 is
// replaced by the document's, and frame item 0 goes to the front, giving 0, 1, 5, 9.
std::vector<TMenuItem*> TCustomForm::MenuBarItems() {
    std::vector<TMenuItem*> list;
    TMenuItem* own = FMenu ? FMenu->Items() : nullptr;
    TCustomForm* child = FFormStyle == fsMDIForm ? ActiveMDIChild() : nullptr;
    TMenuItem* merged = child && child->Menu() && !child->ComponentState().Contains(csDestroying)
                            ? child->Menu()->Items()
                            : nullptr;
    // An empty document menu counts as none, which leaves the frame's own items in the bar.
    if (merged && merged->Count() == 0)
        merged = nullptr;
    if (!merged) {
        if (own)
            for (int i = 0; i < own->Count(); ++i)
                list.push_back(own->Items(i));
        return list;
    }
    for (int i = 0; i < merged->Count(); ++i)
        list.push_back(merged->Items(i));
    // Without a menu of its own the frame shows the document's items as they are.
    if (!own)
        return list;
    auto childHasGroup = [&](int Group) {
        for (int i = 0; i < merged->Count(); ++i)
            if (merged->Items(i)->GroupIndex() == Group)
                return true;
        return false;
    };
    // The frame's items, last first, each before the first entry of its group or a later one.
    for (int i = own->Count() - 1; i >= 0; --i) {
        TMenuItem* item = own->Items(i);
        if (childHasGroup(item->GroupIndex()))
            continue;
        auto at = std::find_if(list.begin(), list.end(),
                               [&](TMenuItem* e) { return e->GroupIndex() >= item->GroupIndex(); });
        // Going from last to first and inserting before equal groups keeps frame items of the same
        // group in their original order.
        list.insert(at, item);
    }
    return list;
}

void TCustomForm::UpdateMenuBar() {
    if (!HandleAllocated())
        return;
    ApplyMenuBar();
}

// Builds a new native bar from the current items and swaps it in. The old bar is kept until the
// window has let go of it, because destroying a menu that is still attached would leave the window
// with a dead handle.
void TCustomForm::ApplyMenuBar() {
    if (FFormStyle == fsMDIChild) {
        // A document's menu shows merged into its frame's bar.
        if (TCustomForm* frame = MDIParentForm(); frame && frame->HandleAllocated())
            PostMessageW(frame->Handle(), CM_MENUCHANGED, 0, 0);
        return;
    }
    HWND h = Handle();
    HMENU old = FMenuBar;
    FMenuBar = nullptr;
    // A form inside another control has no bar, since a child window cannot carry a menu.
    const bool show = FMenu && !FDetachedMenu && FFormStyle != fsMDIChild && !Parent();
    if (show)
        FMenuBar = BuildMenuBar(MenuBarItems());
    // An empty window menu is passed as null, so the MDI client does not list its documents there.
    HMENU window = FWindowMenu && FWindowMenu->Count() > 0 ? FWindowMenu->Handle() : nullptr;
    if (FClientHandle && (FMenuBar || window))
        SendMessageW(FClientHandle, WM_MDISETMENU, reinterpret_cast<WPARAM>(FMenuBar),
                     reinterpret_cast<LPARAM>(window));
    // The client keeps its own note of the bar (for a maximized child's buttons); the window takes it here.
    if (GetMenu(h) != FMenuBar)
        ::SetMenu(h, FMenuBar);
    if (FMenuBar)
        DrawMenuBar(h);
    DestroyMenuBar(old);
}

bool TCustomForm::DispatchMenuCommand(WORD Command) {
    // A merged child item belongs to the child's menu: its click runs there.
    if (FFormStyle == fsMDIForm)
        if (TCustomForm* child = ActiveMDIChild(); child && child->Menu())
            if (child->Menu()->DispatchCommand(Command))
                return true;
    return FMenu && FMenu->DispatchCommand(Command);
}

// The high word of WParam is 0 for a menu and 1 for an accelerator; larger values are control
// notifications. A result of false lets Dispatch hand the message on to the base class.
bool TCustomForm::WMCommand(TMessage& Message) {
    // Menu commands and accelerators only (a control's notification carries its window).
    if (Message.LParam != 0 || HIWORD(Message.WParam) > 1)
        return false;
    return DispatchMenuCommand(LOWORD(Message.WParam));
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // The pointer is cleared before the bar is rebuilt, so the vanishing menu is not read again. A
    // form that is itself being destroyed skips the rebuild.
    if (AComponent == FMenu) {
        FMenu = nullptr;
        if (HandleAllocated() && !ComponentState().Contains(csDestroying))
            ApplyMenuBar();
    }
    if (AComponent == FWindowMenu)
        FWindowMenu = nullptr;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    RecreateWnd();
}

// On an inactive form the control is merely remembered; WM_ACTIVATE gives it the focus later. This
// keeps a background form from pulling the focus to itself.
void TCustomForm::SetActiveControl(TWinControl* Value) {
    FActiveControl = Value;
    if (Value && FActive && Value->CanFocus())
        Value->SetFocus();
}

// Reports what Windows shows, which can differ from Visible() when the window was hidden behind
// the form's back. The casts are there because the handle accessors are used on a non-const form.
bool TCustomForm::Showing() const {
    return const_cast<TCustomForm*>(this)->HandleAllocated() &&
           IsWindowVisible(const_cast<TCustomForm*>(this)->Handle());
}

void TCustomForm::Show() {
    SetVisible(true);
    if (!HandleAllocated())
        return;
    // A window hidden behind the form's back (a minimised form a manager hid) comes back too.
    if (!IsWindowVisible(Handle()))
        ShowWindow(Handle(), Parent() ? SW_SHOWNA : SW_SHOW);
    // Coming to the front depends on where the form lives: last in its parent's child order,
    // activated through the MDI client, or made the foreground window.
    if (Parent())
        Parent()->SetChildOrder(this, Parent()->ControlCount() - 1);
    else if (FFormStyle == fsMDIChild && GetParent(Handle()))
        SendMessageW(GetParent(Handle()), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Handle()), 0);
    else
        SetForegroundWindow(Handle());
}

// Does the window's part of a visibility change; Dispatch calls it on CM_VISIBLECHANGED. Showing
// creates the window if needed, while hiding does not create one just to hide it.
void TCustomForm::SetWindowVisible(bool Value) {
    if (Value) {
        HandleNeeded();
        if (FPosition == poScreenCenter && !Parent() && FFormStyle != fsMDIChild) {
            TMonitor m = Screen ? Screen->MonitorFromWindow(Handle()) : TMonitor{};
            TRect work = m.WorkareaRect.IsEmpty()
                             ? TRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}
                             : m.WorkareaRect;
            // In a work area of 1920 by 1040 at 0,0, a form of 640 by 480 lands at 640,280. This
            // runs at each showing, so a centred form that was moved and hidden comes back
            // centred.
            SetBounds(work.Left + (work.Width() - Width()) / 2, work.Top + (work.Height() - Height()) / 2,
                      Width(), Height());
        }
        // A form inside a parent is shown without being activated.
        ShowWindow(Handle(), Parent() ? SW_SHOWNA : SW_SHOWNORMAL);
        OnShow(this);
    } else if (HandleAllocated()) {
        ShowWindow(Handle(), SW_HIDE);
    }
}

namespace {
// Windows already hidden or disabled are left out, so ShowModal does not enable them afterwards.
// With nested modal forms this keeps the windows blocked by the outer form blocked. Returning TRUE
// continues the enumeration.
BOOL CALLBACK CollectEnabledWindows(HWND Wnd, LPARAM Data) {
    if (IsWindowVisible(Wnd) && IsWindowEnabled(Wnd))
        reinterpret_cast<std::vector<HWND>*>(Data)->push_back(Wnd);
    return TRUE;
}
} // namespace

// Disables the thread's other windows, shows the form and runs a message loop of its own until
// FModalResult is set. The form must be hidden at the call, since its own window would otherwise
// be collected and disabled too.
int TCustomForm::ShowModal() {
    if (Visible() || FModal)
        throw EInvalidOperation(L"Cannot make a visible window modal");
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindows, reinterpret_cast<LPARAM>(&disabled));
    for (HWND w : disabled)
        EnableWindow(w, FALSE);
    FModal = true;
    FModalResult = 0;
    // A destructor does the restoring, so it also happens when a handler throws out of the loop.
    struct TRestore {
        TCustomForm* Form;
        std::vector<HWND>& Windows;
        ~TRestore() {
            // The windows are enabled before the form is hidden. In the other order Windows would
            // find no enabled window of the program to activate and could bring another program to
            // the front. A window destroyed during the loop is skipped.
            for (HWND w : Windows)
                if (IsWindow(w))
                    EnableWindow(w, TRUE);
            Form->FModal = false;
            Form->SetVisible(false);
        }
    } restore{this, disabled};
    Show();
    // The loop also ends when the application terminates; the result can then still be 0. A form
    // hidden by other means than Close counts as cancelled.
    while (FModalResult == 0 && Application && !Application->Terminated()) {
        Application->HandleMessage();
        if (FModalResult == 0 && !Visible())
            FModalResult = IDCANCEL;
    }
    return FModalResult;
}

// OnCloseQuery may refuse, then OnClose may change the action. For a modal form and for the main
// form, whatever action remains other than caNone has a fixed effect: ending the modal loop, or
// ending the program.
void TCustomForm::Close() {
    bool canClose = true;
    OnCloseQuery(this, canClose);
    if (!canClose)
        return;
    // A document window minimizes by default (or stays, without a minimize button).
    TCloseAction action = caHide;
    if (FFormStyle == fsMDIChild)
        action = FBorderIcons.Contains(biMinimize) ? caMinimize : caNone;
    OnClose(this, action);
    if (action == caNone)
        return;
    // The form is not hidden or freed here: ShowModal does the hiding once its loop sees the
    // result. A result that was already set is kept.
    if (FModal) {
        // A modal form closes by ending its loop.
        if (FModalResult == 0)
            FModalResult = IDCANCEL;
        return;
    }
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide:
        SetVisible(false);
        break;
    case caMinimize:
        ShowWindow(Handle(), SW_MINIMIZE);
        break;
    case caFree:
        Release();
        break;
    default:
        break;
    }
}

// The deletion is posted, so a form can release itself from one of its own event handlers and the
// handler still returns into a living object. Without a window there is no queue to post to, and
// the object is deleted at once.
void TCustomForm::Release() {
    if (HandleAllocated())
        PostMessageW(Handle(), CM_RELEASE, 0, 0);
    else
        delete this;
}

// M and D are the new and the old scale; D of 0 would divide by zero. From 96 to 144, a client
// area of 600 by 400 becomes 900 by 600.
void TCustomForm::ChangeScale(int M, int D, bool isDpiChange) {
    if (M == D || D == 0)
        return;
    // A form keeps its place and scales its client area; the frame follows the system's metrics.
    int left = Left(), top = Top();
    // Read before the base class scales the form, because afterwards ClientWidth and ClientHeight
    // no longer hold the old size.
    int clientWidth = MulDiv(ClientWidth(), M, D), clientHeight = MulDiv(ClientHeight(), M, D);
    TWinControl::ChangeScale(M, D, isDpiChange);
    SetBounds(left, top, Width(), Height());
    SetClientSize(clientWidth, clientHeight);
}

// The canvas draws on DC just for the duration of Paint; the guard takes it back at the end, also
// when a handler throws.
void TCustomForm::PaintWindow(HDC DC) {
    TCanvasDCGuard lent(*FCanvas, DC);
    Paint();
}

void TCustomForm::Paint() {
    OnPaint(this);
}

namespace {
// Every control under Parent, at any depth, hears Message (whatever each answers).
void TellEveryControl(TWinControl* Parent, TMessage& Message) {
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* c = Parent->Controls(i);
        // The message is sent as separate values, so one control's answer does not reach the next.
        c->Perform(Message.Msg, Message.WParam, Message.LParam);
        if (auto w = dynamic_cast<TWinControl*>(c))
            TellEveryControl(w, Message);
    }
}
} // namespace

// A case that returns has dealt with the message completely; one that breaks falls through to the
// base class at the end. Cases that call the base class first do so because their own step builds
// on its result.
void TCustomForm::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_FONTCHANGE:
        // The system sends it to top-level windows only; font lists on the form rebuild on it.
        TWinControl::Dispatch(Message);
        TellEveryControl(this, Message);
        return;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        // Top-level windows hear these; the first form that does restyles every window when the
        // high-contrast setting or the system colours changed.
        TWinControl::Dispatch(Message);
        CheckSystemLook();
        return;
    case WM_CLOSE:
        Close();
        return;
    case CM_DIALOGKEY:
        if (Message.WParam == VK_TAB) {
            // Ctrl+Tab belongs first to a page container that holds the focus.
            if (GetKeyState(VK_CONTROL) < 0) {
                Broadcast(Message);
                if (Message.Result)
                    return;
            }
            // Tab and Shift+Tab move the focus through the form's tab stops.
            TWinControl* current = FindOwningControl(GetFocus());
            // A negative key state means the key is down, so the search goes forward while Shift
            // is up and backward while it is held.
            if (TWinControl* next = FindNextControl(current, GetKeyState(VK_SHIFT) >= 0))
                next->SetFocus();
            // Tells IsDialogMessage that the key is used up, even when there was no other control
            // to move to.
            Message.Result = 1;
            return;
        }
        Broadcast(Message);
        return;
    case CM_DIALOGCHAR:
        Broadcast(Message);
        return;
    case CM_RELEASE:
        // The object is gone after this line, so nothing of it may be touched here or in the
        // callers up to WndProc.
        delete this;
        return;
    case CM_MENUCHANGED:
        ApplyMenuBar();
        return;
    case WM_COMMAND:
        if (WMCommand(Message))
            return;
        break;
    case CM_VISIBLECHANGED:
        SetWindowVisible(Visible());
        return;
    case WM_ACTIVATE: {
        bool active = LOWORD(Message.WParam) != WA_INACTIVE;
        TWinControl::Dispatch(Message);
        // Set before the focus moves, so focus handlers that call SetActiveControl find the form
        // active. OnActivate comes last and sees the focus already in place.
        FActive = active;
        if (active) {
            if (Screen)
                Screen->FActiveForm = this;
            if (FActiveControl && FActiveControl->CanFocus())
                FActiveControl->SetFocus();
            OnActivate(this);
        } else {
            OnDeactivate(this);
        }
        return;
    }
    case WM_GETMINMAXINFO: {
        // The system's sizing loop keeps to the form's constraints (0 is no limit).
        TWinControl::Dispatch(Message);
        auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
        const TSizeConstraints* c = Constraints();
        if (c->MinWidth() > 0)
            info->ptMinTrackSize.x = std::max<LONG>(info->ptMinTrackSize.x, c->MinWidth());
        if (c->MinHeight() > 0)
            info->ptMinTrackSize.y = std::max<LONG>(info->ptMinTrackSize.y, c->MinHeight());
        // The maximum gives way to the minimum: with a minimum of 300 and a maximum of 200 the
        // limit becomes 300, so the system does not get a range that contradicts itself.
        if (c->MaxWidth() > 0)
            info->ptMaxTrackSize.x = std::max<LONG>(c->MaxWidth(), info->ptMinTrackSize.x);
        if (c->MaxHeight() > 0)
            info->ptMaxTrackSize.y = std::max<LONG>(c->MaxHeight(), info->ptMinTrackSize.y);
        Message.Result = 0;
        return;
    }
    // The high word of WParam is the new vertical resolution. The content is scaled first; the
    // rectangle suggested by Windows then has the last word on the frame's place and size.
    case WM_DPICHANGED: {
        int newPPI = HIWORD(Message.WParam);
        const RECT* suggested = reinterpret_cast<const RECT*>(Message.LParam);
        ScaleForPPI(newPPI);
        if (suggested)
            SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        Message.Result = 0;
        return;
    }
    }
    TWinControl::Dispatch(Message);
}

// ---------------------------------------------------------------- TScreen

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
    FPixelsPerInch = GetDeviceCaps(TWindowDC(nullptr), LOGPIXELSY);
    FHintFont.SetPixelsPerInch(FPixelsPerInch);
    // The braces fill in the size field and zero the rest. If the query fails, the empty face name
    // makes the test below skip the menu font, which keeps its default name and height.
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        FHintFont.SetName(metrics.lfStatusFont.lfFaceName);
        if (metrics.lfStatusFont.lfHeight != 0)
            FHintFont.SetHeight(metrics.lfStatusFont.lfHeight);
    }
    FMenuFont.SetPixelsPerInch(FPixelsPerInch);
    if (metrics.lfMenuFont.lfFaceName[0]) {
        FMenuFont.SetName(metrics.lfMenuFont.lfFaceName);
        if (metrics.lfMenuFont.lfHeight != 0)
            FMenuFont.SetHeight(metrics.lfMenuFont.lfHeight);
    }
    FMenuFont.SetColor(clMenuText);
    FHintFont.SetColor(clInfoText);
}

namespace {
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
// The function is looked up at run time because it exists from Windows 8.1 on; a direct import
// would keep the program from starting on older systems. The static makes the lookup happen once,
// and null means it is not available.
GetDpiForMonitorFn DpiForMonitorEntry() {
    static GetDpiForMonitorFn fn = [] {
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return shcore ? reinterpret_cast<GetDpiForMonitorFn>(GetProcAddress(shcore, "GetDpiForMonitor"))
                      : nullptr;
    }();
    return fn;
}

BOOL CALLBACK CollectMonitor(HMONITOR m, HDC, LPRECT, LPARAM data) {
    reinterpret_cast<std::vector<HMONITOR>*>(data)->push_back(m);
    return TRUE;
}

// The monitors are enumerated anew at each call, so plugging one in or out shows at once. An index
// is therefore valid just until the arrangement changes.
std::vector<HMONITOR> AllMonitors() {
    std::vector<HMONITOR> list;
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&list));
    return list;
}
} // namespace

TMonitor TScreen::Describe(HMONITOR Handle, int Index) {
    TMonitor m;
    m.Handle = Handle;
    m.MonitorNum = Index;
    MONITORINFO info{sizeof(info)};
    if (GetMonitorInfoW(Handle, &info)) {
        m.BoundsRect = info.rcMonitor;
        m.WorkareaRect = info.rcWork;
        m.Primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    }
    // Where the per-monitor value cannot be had, the screen's value stands in, and 96 when there
    // is no Screen.
    UINT dx = 0, dy = 0;
    if (auto fn = DpiForMonitorEntry(); fn && SUCCEEDED(fn(Handle, 0 /*MDT_EFFECTIVE_DPI*/, &dx, &dy)) && dy)
        m.PixelsPerInch = static_cast<int>(dy);
    else
        m.PixelsPerInch = Screen ? Screen->PixelsPerInch() : 96;
    return m;
}

int TScreen::MonitorCount() const {
    return static_cast<int>(AllMonitors().size());
}

TMonitor TScreen::Monitors(int Index) const {
    auto list = AllMonitors();
    // An index outside the list throws std::out_of_range through at().
    return Describe(list.at(Index), Index);
}

// A window outside the monitors gets the nearest one, so a monitor is still described for it. If
// the handle is missing from the list, the index equals the number of monitors.
TMonitor TScreen::MonitorFromWindow(HWND Wnd) const {
    HMONITOR h = ::MonitorFromWindow(Wnd, MONITOR_DEFAULTTONEAREST);
    auto list = AllMonitors();
    int index = static_cast<int>(std::find(list.begin(), list.end(), h) - list.begin());
    return Describe(h, index);
}

TMonitor TScreen::MonitorFromPoint(TPoint P) const {
    HMONITOR h = ::MonitorFromPoint(P, MONITOR_DEFAULTTONEAREST);
    auto list = AllMonitors();
    int index = static_cast<int>(std::find(list.begin(), list.end(), h) - list.begin());
    return Describe(h, index);
}

// ---------------------------------------------------------------- TApplication

namespace {
void ApplicationExceptionHandler(TObject* Sender) {
    if (Application)
        Application->HandleException(Sender);
}

// Moving the mouse over a control feeds the hint logic, while leaving, clicking, turning the wheel
// or pressing a key takes the hint away.
void ApplicationHintMessage(TControl* Control, TMessage& Message) {
    if (!Application)
        return;
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
        if (Control)
            Application->HintMouseMessage(Control, Message);
        break;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Application->CancelHint();
        break;
    default:
        break;
    }
}

// Rows of the cursor shape below its hot spot: a hint placed that much lower is not covered by it.
int CursorHeightBelowHotSpot() {
    // The system's cursor height is the fallback. A cursor without a colour bitmap stacks two
    // masks in one bitmap, so its height is halved: a mask of 64 rows with the hot spot at row 0
    // gives 32.
    int result = GetSystemMetrics(SM_CYCURSOR);
    ICONINFO info{};
    if (HCURSOR cursor = GetCursor(); cursor && GetIconInfo(cursor, &info)) {
        BITMAP bm{};
        if (info.hbmMask && GetObjectW(info.hbmMask, sizeof(bm), &bm))
            result = (info.hbmColor ? bm.bmHeight : bm.bmHeight / 2) - static_cast<int>(info.yHotspot);
        // GetIconInfo makes new bitmaps that belong to the caller; leaving them would leak two GDI
        // objects per hint.
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
    }
    return result;
}

// The control whose hint shows for Control: the nearest one up the parents that shows hints.
TControl* HintControlOf(TControl* Control) {
    TControl* c = Control;
    while (c && !c->ShowHint())
        c = c->Parent();
    return c;
}

// The first non-empty hint up the parents.
std::wstring HintOf(TControl* Control) {
    for (TControl* c = Control; c; c = c->Parent())
        if (!c->Hint().empty())
            return c->Hint();
    return {};
}

TRect ScreenRectOf(TControl* Control) {
    TPoint o = Control->ClientToScreen({0, 0});
    TRect r = Control->ClientRect();
    r.Offset(o.X, o.Y);
    return r;
}
} // namespace

// For "Save|Saves the file" this gives "Saves the file". A hint without a bar serves as both the
// long and the short text.
std::wstring GetLongHint(const std::wstring& Hint) {
    std::size_t bar = Hint.find(L'|');
    return bar == std::wstring::npos ? Hint : Hint.substr(bar + 1);
}

// HintMouseMessage calls this at every mouse move, so the comparison keeps OnHint from firing
// while the text stays the same.
void TApplication::SetHint(const std::wstring& Value) {
    if (Value == FHint)
        return;
    FHint = Value;
    OnHint(this);
}

// For "Save|Saves the file" this gives "Save". A hint that starts with the bar has an empty short
// text, and ActivateHint then shows no window for it.
std::wstring GetShortHint(const std::wstring& Hint) {
    std::size_t bar = Hint.find(L'|');
    return bar == std::wstring::npos ? Hint : Hint.substr(0, bar);
}

// The order matters: Application is set before anything that may look for it, and GDI+ and the
// common controls are started before the screen and the styles are set up.
TApplication::TApplication() : TComponent(nullptr) {
    Application = this;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&FGdiplusToken, &input, nullptr);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    Screen = new TScreen(nullptr);
    SetApplicationExceptionHandler(&ApplicationExceptionHandler);
    SetHintMessageHandler(&ApplicationHintMessage);
    // The styles the program carries become available at start-up; forms get their caption and
    // frame in the style.
    TStyleManager::RegisterResourceStyles();
    TStyleEngine::Initialize();
    TStyleEngine::RegisterStyleHook<TCustomForm, TFormStyleHook>();
}

// Takes things down in the reverse direction. The hint handler goes first, so messages sent while
// windows are destroyed start no new hints; the exception handler stays until the components are
// gone.
TApplication::~TApplication() {
    Destroying();
    SetHintMessageHandler(nullptr);
    // Forms (owned components) go before the screen and GDI+.
    while (ComponentCount() > 0) {
        // The last component goes first and is taken off the list before it is deleted, so the
        // loop moves on. Form destructors still find Screen and use it to sign off.
        TComponent* c = Components(ComponentCount() - 1);
        RemoveComponent(c);
        delete c;
    }
    delete Screen;
    Screen = nullptr;
    SetApplicationExceptionHandler(nullptr);
    if (FGdiplusToken)
        Gdiplus::GdiplusShutdown(FGdiplusToken);
    if (Application == this)
        Application = nullptr;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // Several of these pointers may refer to objects that others destroy; each is cleared here so
    // that it does not outlive its object. The hint timer is stopped too when its control goes,
    // since there is nothing left to show.
    if (AComponent == FMainForm)
        FMainForm = nullptr;
    if (AComponent == FHintControl) {
        FHintControl = nullptr;
        if (FHintTimer)
            FHintTimer->SetEnabled(false);
    }
    if (AComponent == FHintWindow)
        FHintWindow = nullptr;
    if (AComponent == FHintTimer)
        FHintTimer = nullptr;
}

void TApplication::SetShowHint(bool Value) {
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    if (!Value)
        CancelHint();
}

// One timer serves both waits: before a hint appears (Show true) and before it vanishes (Show
// false). Starting one wait therefore ends the other.
void TApplication::StartHintTimer(int Interval, bool Show) {
    if (!FHintTimer) {
        FHintTimer = new TTimer(this);
        FHintTimer->SetEnabled(false);
        FHintTimer->SetOnTimer(TNotifyEvent::Bind(this, &TApplication::HintTimerExpired));
    }
    // Switched off and on again so that the wait counts from now. An interval of 0 or less becomes
    // 1.
    FHintTimer->SetEnabled(false);
    FHintTimerShows = Show;
    FHintTimer->SetInterval(static_cast<unsigned>(std::max(Interval, 1)));
    FHintTimer->SetEnabled(true);
}

void TApplication::HintTimerExpired(TObject*) {
    // Each wait fires once; the timer is stopped before the hint code runs, since that may start
    // the next wait.
    if (FHintTimer)
        FHintTimer->SetEnabled(false);
    if (FHintTimerShows) {
        POINT p{};
        GetCursorPos(&p);
        ActivateHint({p.x, p.y});
    } else {
        HideHint();
    }
}

// Updates the application's long hint even when hint windows are switched off, then decides
// whether a wait for the hint window has to start.
void TApplication::HintMouseMessage(TControl* Control, TMessage& Message) {
    SetHint(GetLongHint(HintOf(Control)));
    TControl* hintControl = FShowHint ? HintControlOf(Control) : nullptr;
    if (!hintControl) {
        CancelHint();
        return;
    }
    TPoint p = Control->ClientToScreen({Message.XPos(), Message.YPos()});
    // Inside the same area nothing restarts, so small movements neither delay the hint nor bring
    // back one that has timed out.
    if (hintControl == FHintControl && FHintCursorRect.Contains(p))
        return;
    // While a hint is showing the next one comes after the short pause, so moving along a row of
    // buttons reads quickly.
    int pause = FHintActive ? FHintShortPause : FHintPause;
    ReplaceReference(FHintControl, hintControl);
    // The whole control counts as the area at first; ActivateHint replaces it with the one the
    // control answers in CursorRect. A control can thus give different hints for its parts, as
    // leaving a part starts a new wait.
    FHintCursorRect = ScreenRectOf(hintControl);
    StartHintTimer(pause, true);
}

// Fills in a proposal, lets the control change or refuse it through CM_HINTSHOW, and shows what is
// left. A nonzero answer refuses.
void TApplication::ActivateHint(TPoint CursorPos) {
    if (FHintTimer)
        FHintTimer->SetEnabled(false);
    if (!FHintControl || !FShowHint)
        return;
    THintInfo info;
    info.HintControl = FHintControl;
    info.HintWindowClass = HintWindowClass;
    info.HintPos = {CursorPos.X, CursorPos.Y + CursorHeightBelowHotSpot()};
    info.HintMaxWidth = Screen ? Screen->Width() : GetSystemMetrics(SM_CXSCREEN);
    info.CursorRect = FHintControl->ClientRect();
    info.CursorPos = FHintControl->ScreenToClient(CursorPos);
    info.HideTimeout = FHintHidePause;
    info.HintStr = GetShortHint(HintOf(FHintControl));
    bool canShow = FHintControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    // FHintControl is tested again because the control's handler may have destroyed it, in which
    // case Notification has cleared the pointer.
    if (!canShow || info.HintStr.empty() || !info.HintWindowClass.Create || !FHintControl) {
        HideHint();
        return;
    }
    // The window is reused between hints and replaced when a different class is asked for. The
    // field is emptied before the deletion, so it does not point to a half-destroyed window.
    if (FHintWindow && FHintWindow->ClassName() != info.HintWindowClass.ClassName) {
        THintWindow* old = FHintWindow;
        FHintWindow = nullptr;
        delete old;
    }
    if (!FHintWindow)
        FHintWindow = info.HintWindowClass.Create(this);
    FHintWindow->SetColor(info.HintColor);
    TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    r.Offset(info.HintPos.X, info.HintPos.Y);
    FHintWindow->ActivateHintData(r, info.HintStr, info.HintData);
    FHintActive = true;
    FHintCursorRect = info.CursorRect;
    // CursorRect is in the control's client coordinates, while mouse positions are compared on the
    // screen, so it is moved by the control's origin.
    TPoint o = FHintControl->ClientToScreen({0, 0});
    FHintCursorRect.Offset(o.X, o.Y);
    // With a timeout of 0 the hint stays until the mouse or a key ends it.
    if (info.HideTimeout > 0)
        StartHintTimer(info.HideTimeout, false);
}

// Keeps FHintControl, so a hint that timed out does not return while the mouse stays in its area.
// CancelHint forgets the control as well, and the next mouse move can start again.
void TApplication::HideHint() {
    if (FHintWindow && FHintWindow->HandleAllocated())
        FHintWindow->ReleaseHandle();
    FHintActive = false;
}

void TApplication::CancelHint() {
    if (FHintTimer)
        FHintTimer->SetEnabled(false);
    HideHint();
    if (FHintControl)
        ReplaceReference(FHintControl, static_cast<TControl*>(nullptr));
}

// Ends when ProcessMessage has met WM_QUIT. Without a main form the loop still runs, showing
// nothing by itself.
void TApplication::Run() {
    if (FMainForm)
        FMainForm->Show();
    while (!FTerminated)
        HandleMessage();
}

// Enter, Escape, Tab and the arrows go to the form when the focused control does not take them;
// Alt+letter goes to the form as an accelerator.
bool TApplication::IsDialogMessage(MSG& Msg) {
    if (Msg.message != WM_KEYDOWN && Msg.message != WM_SYSCHAR)
        return false;
    TWinControl* target = FindOwningControl(Msg.hwnd);
    TCustomForm* form = target ? GetParentForm(target) : nullptr;
    if (!form)
        return false;
    if (Msg.message == WM_SYSCHAR)
        return form->Perform(CM_DIALOGCHAR, Msg.wParam, Msg.lParam) != 0;
    WPARAM key = Msg.wParam;
    // The four arrow codes follow one another (left, up, right, down), so one range covers them.
    bool arrow = key >= VK_LEFT && key <= VK_DOWN;
    if (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB && !arrow)
        return false;
    // The focused window says which keys it wants for itself. A result of false from here on lets
    // ProcessMessage deliver the key to it in the normal way.
    LRESULT code = SendMessageW(Msg.hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&Msg));
    // Tab answers to DLGC_WANTTAB alone: a memo that wants Enter (all keys) still lets Tab leave.
    if ((code & DLGC_WANTALLKEYS) && key != VK_TAB)
        return false;
    if (key == VK_TAB && (code & DLGC_WANTTAB))
        return false;
    if (arrow && (code & DLGC_WANTARROWS))
        return false;
    if (target->Perform(CM_WANTSPECIALKEY, key, 0))
        return false;
    return form->Perform(CM_DIALOGKEY, key, Msg.lParam) != 0;
}

namespace {
// The wheel goes to the control under the mouse, as on Windows 10, not to the focused one: a bar that
// takes no focus still scrolls. Only windows of the library's own controls are retargeted.
void RouteMouseWheel(MSG& Msg) {
    if (Msg.message != WM_MOUSEWHEEL && Msg.message != WM_MOUSEHWHEEL)
        return;
    // The coordinates are signed, since a monitor to the left of the primary one has negative
    // positions: the word 65436 must be read as -100.
    const POINT p{static_cast<short>(LOWORD(Msg.lParam)), static_cast<short>(HIWORD(Msg.lParam))};
    HWND under = WindowFromPoint(p);
    if (under && under != Msg.hwnd && GetWindowThreadProcessId(under, nullptr) == GetCurrentThreadId() &&
        FindControl(under))
        Msg.hwnd = under;
}
} // namespace
// The keys of a frame's documents (Ctrl+F4 closes, Ctrl+F6 moves to the next).
bool TApplication::IsMDIMessage(MSG& Msg) {
    if (Msg.message != WM_KEYDOWN && Msg.message != WM_SYSKEYDOWN)
        return false;
    TWinControl* target = FindControl(Msg.hwnd);
    TCustomForm* form = target ? GetParentForm(target) : nullptr;
    // A key typed in a document counts for its frame, and one typed in the frame counts for the
    // frame itself.
    TCustomForm* frame = form ? (form->FormStyle() == fsMDIForm ? form : form->MDIParentForm()) : nullptr;
    return frame && frame->ClientHandle() && TranslateMDISysAccel(frame->ClientHandle(), &Msg);
}

// A key that is a short cut of the form it was typed in (or of the main form) runs its action.
bool TApplication::IsShortCutMessage(MSG& Msg) {
    TWinControl* target = FindControl(Msg.hwnd);
    TCustomForm* form = target ? GetParentForm(target) : nullptr;
    if (!form)
        form = FMainForm;
    // A form disabled by a modal form runs no short cuts. A form without a window is refused as
    // well, because IsWindowEnabled fails for null.
    if (!form || !IsWindowEnabled(form->HandleAllocated() ? form->Handle() : nullptr))
        return false;
    // The action runs outside any window procedure: its exception is reported here.
    try {
        return form->IsShortCut(ShortCutFromKey(static_cast<unsigned>(Msg.wParam)));
    } catch (...) {
        HandleException(form);
        // A short cut whose action threw still counts as used, so the key is not delivered a
        // second time as ordinary input.
        return true;
    }
}

// Handles at most one message and returns false when the queue is empty. Short cuts come before
// MDI and dialog keys, and a message taken by one step is neither translated nor dispatched, so it
// produces no character either.
bool TApplication::ProcessMessage() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && IsShortCutMessage(msg))
        return true;
    if (IsMDIMessage(msg))
        return true;
    if (IsDialogMessage(msg))
        return true;
    RouteMouseWheel(msg);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

// Empties the queue without waiting, for use during long work. Handlers run inside this call, so
// the caller's state may have changed when it returns.
void TApplication::ProcessMessages() {
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage() {
    if (!ProcessMessage())
        Idle();
}

// The handler sets done to false to be called again without a pause; otherwise the thread sleeps
// until the next message. FTerminated is tested because the handler may have pumped messages
// itself and taken WM_QUIT, after which a wait might not end.
void TApplication::Idle() {
    bool done = true;
    OnIdle(this, done);
    if (done && !FTerminated)
        WaitMessage();
}

// Only asks for the end: FTerminated becomes true when the loop takes WM_QUIT from the queue, so
// messages posted before it are still handled.
void TApplication::Terminate() {
    if (!FTerminated)
        PostQuitMessage(0);
}

// Must be called while an exception is being handled, because the text comes from rethrowing the
// current one; otherwise it stays "Unknown error". An assigned OnException replaces the message
// box.
void TApplication::HandleException(TObject* Sender) {
    std::wstring text = L"Unknown error";
    try {
        if (auto e = std::current_exception())
            std::rethrow_exception(e);
    } catch (const Exception& e) {
        // Caught ahead of std::exception, since what() of this class is a fixed text and the real
        // message is in Message().
        text = e.Message();
    } catch (const std::exception& e) {
        std::string s = e.what();
        // Widens the text one char at a time, which is exact for ASCII.
        text.assign(s.begin(), s.end());
    } catch (...) {
    }
    if (OnException) {
        OnException(Sender, text);
        return;
    }
    MessageBoxW(FMainForm && FMainForm->HandleAllocated() ? FMainForm->Handle() : nullptr, text.c_str(),
                FTitle.c_str(), MB_OK | MB_ICONSTOP);
}

} // namespace vcl
