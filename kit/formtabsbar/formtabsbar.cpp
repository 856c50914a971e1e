/*
 * Connects forms to their tabs in both directions. The form framework offers, adds and removes
 * forms and passes on their window messages, from which the bar works out which tab is selected; a
 * menu click or a key goes the other way and shows or restores the form, whose messages then
 * select the tab. ActivateFormTab is where a tab becomes selected and the others lose the
 * selection. Hover, drag, focus and hint state is kept by tab index, so ForgetTab has to run
 * before a tab is deleted.
 */
#include "kit/formtabsbar/formtabsbar.h"
#include <algorithm>
#include "kit/formtabsbar/tabhint.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace {

// The handle test comes first so that asking does not create a window. IsWindowVisible also looks
// at the parents, so a form on a hidden parent counts as not visible.
bool WindowVisible(TCustomForm* Form) {
    return Form->HandleAllocated() && IsWindowVisible(Form->Handle());
}

} // namespace

// Gives the frame's MDI client window only while the active document is maximized, and null in
// every other case, including a null form. ShowTabForm passes the result to its redraw guard, so
// switching between maximized documents is the case that gets a window to guard.
HWND MaximizedMDIClient(TCustomForm* Form) {
    TCustomForm* frame = Form ? Form->MDIParentForm() : nullptr;
    TCustomForm* active = frame ? frame->ActiveMDIChild() : nullptr;
    return active && active->HandleAllocated() && IsZoomed(active->Handle()) ? frame->ClientHandle()
                                                                             : nullptr;
}

TzkCustomFormTabsBar::TzkCustomFormTabsBar(TComponent* AOwner)
    : TzkCustomControl(AOwner), FTabs(std::make_unique<TzkFormTabsBarTabs>(this)),
      FTabOptions(std::make_unique<TzkFormTabsBarTabOptions>(this)),
      FTabHintWindow(std::make_unique<TzkTabHint>()) {
    FTransparentBackground = false;
    SetAlign(alTop);
    SetColor(clBtnFace);
    SetParentColor(true);
    SetTabStop(false);
    SetBounds(Left(), Top(), 300, 30);
}

// Destroying comes first so that Busy is already true if a form calls back while it is being told
// the bar is going; the handlers then neither activate another form nor raise OnChanged.
TzkCustomFormTabsBar::~TzkCustomFormTabsBar() {
    Destroying();
    FTabHintWindow.reset();
    // Forms outlive the bar: they must not call it any more.
    if (Screen)
        for (int i = 0; i < Screen->FormCount(); ++i)
            Screen->Forms(i)->VisualManagerDestroyed(this);
    // The timers belong to the window, so without a handle there are none to stop, and asking for
    // Handle could create one.
    if (HandleAllocated())
        for (UINT_PTR id :
             {TabHintHideTimerId, TabHintShowTimerId, TabMouseLeaveTimerId, TabDragScrollTimerId})
            KillTimer(Handle(), id);
}

void TzkCustomFormTabsBar::CreateParams(TCreateParams& Params) {
    TzkCustomControl::CreateParams(Params);
    // Keeps the bar's own painting out of the area its child windows cover.
    Params.Style |= WS_CLIPCHILDREN;
}

// Clears each pointer to a component that is being freed, whoever frees it. For a form this may
// run before or after RemoveManagedForm: whichever comes second finds no tab and does nothing.
void TzkCustomFormTabsBar::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FTabsMenu)
        FTabsMenu = nullptr;
    if (AComponent == FUpDown)
        FUpDown = nullptr;
    if (AComponent == FUpDownPanel)
        FUpDownPanel = nullptr;
    FFormDragger.Forget(AComponent);
    const int index = FTabs ? FTabs->IndexOfComponent(AComponent) : -1;
    if (index >= 0) {
        // Must precede the deletion, because ForgetTab looks the tab up by this index to compare
        // it with the captured one.
        ForgetTab(index);
        FTabs->Delete(index);
        Invalidate();
    }
}

// Drops all state that refers to a tab about to be deleted. Removal shifts the indexes of later
// tabs, so hover, hint and any running drag are reset even when they concern another tab.
void TzkCustomFormTabsBar::ForgetTab(int Index) {
    HideTabHint();
    if (FMouseCaptureTab == FTabs->GetItem(Index))
        FMouseCaptureTab = nullptr;
    if (FMouseDragTabIndex >= 0)
        EndTabDrag();
    FTabHotIndex = -1;
    FCloseButtonHot = false;
    FTabHintTabIndex = -1;
    // Keeps the focus on the same tab when an earlier one goes: with focus 3, removing tab 1 gives
    // 2. Removing the focused tab moves the focus to the one before it, and removing tab 0 while
    // it has the focus gives -1, no focus.
    if (FFocusedTabIndex >= Index)
        FFocusedTabIndex = std::max(-1, FFocusedTabIndex - 1);
}

// While this is true tabs are still added and removed, but forms are not activated or shown in
// response and OnChanged is not raised.
bool TzkCustomFormTabsBar::Busy() const {
    const auto state = ComponentState();
    return state.Contains(csDesigning) || state.Contains(csLoading) || state.Contains(csDestroying);
}

bool TzkCustomFormTabsBar::IsFormMinimized(TCustomForm* AForm) const {
    return AForm && AForm->HandleAllocated() && IsIconic(AForm->Handle());
}

// The event receives the caption by reference, so a handler can replace the text shown for the
// form without changing the form's own caption. A null form gives an empty text and raises no
// event.
std::wstring TzkCustomFormTabsBar::GetTabCaption(TForm* AForm) {
    std::wstring caption = AForm ? AForm->Caption() : std::wstring();
    if (AForm)
        OnGetTabCaption(AForm, caption);
    return caption;
}

// ---------------------------------------------------------------- the form framework's calls

bool TzkCustomFormTabsBar::AcceptManagedForm(TCustomForm* AForm) {
    auto form = dynamic_cast<TForm*>(AForm);
    if (!form)
        return false;
    bool accept = false;
    // In automatic mode a form is accepted if it names this bar as its manager. Otherwise the main
    // form must name it: an MDI main form then brings in only its MDI children, and any other main
    // form brings in every form that is not an MDI child.
    if (FAcceptFormMode == zkftbamAuto) {
        if (form->VisualManager() == this) {
            accept = true;
        } else if (TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
                   mainForm && mainForm->VisualManager() == this) {
            if (mainForm->FormStyle() == fsMDIForm)
                accept = form->FormStyle() == fsMDIChild;
            else
                accept = form->FormStyle() != fsMDIChild;
        }
    }
    // The handler has the last word in both modes. In manual mode accept arrives as false, so a
    // form gets a tab only if the handler sets it to true.
    OnAcceptForm(form, accept);
    return accept;
}

void TzkCustomFormTabsBar::AddManagedForm(TCustomForm* AForm) {
    auto form = dynamic_cast<TForm*>(AForm);
    if (!form)
        return;
    FTabs->AddForm(form);
    if (Busy())
        return;
    // A form that is already on screen may have sent its activation messages before it had a tab,
    // so it is selected here.
    if (WindowVisible(form))
        ActivateFormTab(form);
    OnChanged(this);
}

void TzkCustomFormTabsBar::RemoveManagedForm(TCustomForm* AForm) {
    const int index = FTabs->IndexOf(AForm);
    if (index < 0)
        return;
    // Read before the tab is removed and used afterwards to choose a successor. MDI children leave
    // it null, so no successor is shown here for them.
    TWinControl* parent = AForm->FormStyle() == fsMDIChild ? nullptr : AForm->Parent();
    ForgetTab(index);
    FTabs->DeleteForm(AForm);
    if (Busy())
        return;
    // When inactive forms are kept hidden, the next form on this parent is itself hidden, so
    // visibility must not be demanded of it; otherwise only a visible form qualifies.
    if (parent && !parent->ComponentState().Contains(csDestroying))
        ShowTopFormOnParent(parent, !FHideInactiveFormOnParent);
    OnChanged(this);
}

// Turns a form's window messages into tab changes. Several messages can report the same
// activation, which does no harm because ActivateFormTab returns early for a selected tab.
void TzkCustomFormTabsBar::ManagedFormMessage(TCustomForm* AForm, TMessage& Message) {
    if (FTabs->IndexOf(AForm) < 0 || Busy())
        return;
    const bool mdiChild = AForm->FormStyle() == fsMDIChild;
    switch (Message.Msg) {
    case WM_SIZE:
        if (Message.WParam == SIZE_MINIMIZED && FHideMinimizedForm)
            HideFormTab(AForm);
        break;
    case WM_SHOWWINDOW:
        // Only borderless forms placed on a parent are handled. Moving the form to the end of the
        // child order brings it to the front and also makes it the first one ShowTopFormOnParent
        // looks at.
        if (Message.WParam && AForm->Parent() && AForm->BorderStyle() == bsNone) {
            TWinControl* parent = AForm->Parent();
            parent->SetChildOrder(AForm, parent->ControlCount() - 1);
            ActivateFormTab(AForm);
        }
        break;
    case WM_SETFOCUS:
    case WM_MOUSEACTIVATE:
        ActivateFormTab(AForm);
        break;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of the command itself, so they are masked off: 0xF032,
        // sent by a double click on the caption, becomes 0xF030, which is SC_MAXIMIZE.
        if (mdiChild && (Message.WParam & 0xFFF0) == SC_MAXIMIZE)
            ActivateFormTab(AForm);
        break;
    case WM_WINDOWPOSCHANGED: {
        auto pos = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
        if (FHideMinimizedForm && IsFormMinimized(AForm))
            HideFormTab(AForm);
        else if (mdiChild && pos && (pos->flags & SWP_SHOWWINDOW))
            ActivateFormTab(AForm);
        break;
    }
    case WM_NCACTIVATE:
        // The minimized test comes before activation, so a minimized form that is to be hidden
        // does not get its tab selected.
        if (FHideMinimizedForm && IsFormMinimized(AForm))
            HideFormTab(AForm);
        else if (Message.WParam)
            ActivateFormTab(AForm);
        break;
    case CM_TEXTCHANGED:
        // A new caption, a new width.
        CalcTabRects();
        break;
    }
}

// ---------------------------------------------------------------- activation

void TzkCustomFormTabsBar::ActivateFormTab(TCustomForm* AForm) {
    const int index = FTabs->IndexOf(AForm);
    if (index < 0)
        return;
    HideTabHint();
    TzkFormTabsBarTab* tab = FTabs->GetItem(index);
    // Stops repeated activation messages here, before any form is hidden or the bar is scrolled
    // again.
    if (tab->Selected())
        return;
    tab->SetState(zkftdsSelected);
    FFocusedTabIndex = index;
    TWinControl* parent = AForm->Parent();
    for (int i = 0; i < FTabs->Count(); ++i) {
        if (i == index)
            continue;
        TzkFormTabsBarTab* other = FTabs->GetItem(i);
        other->SetState(zkftdsNormal);
        // Only forms on the same parent are hidden. A form without a parent hides nothing, though
        // its tab still takes the selection from all the others.
        if (FHideInactiveFormOnParent && parent && other->Form() && other->Form()->Parent() == parent)
            other->Form()->SetVisible(false);
    }
    MakeTabVisible(index);
    Invalidate();
}

// Hides the window but leaves the tab in the bar, so the user can still bring the form back from
// there.
void TzkCustomFormTabsBar::HideFormTab(TCustomForm* AForm) {
    TzkFormTabsBarTab* tab = FTabs->GetTab(AForm);
    if (!tab)
        return;
    if (AForm->HandleAllocated()) {
        ShowWindow(AForm->Handle(), SW_HIDE);
        // A hidden document waits at the client's origin (no icon left where it was minimized).
        if (AForm->FormStyle() == fsMDIChild)
            SetWindowPos(AForm->Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    tab->SetState(zkftdsNormal);
    // The form was hidden above, so asking for visible forms only keeps it from being chosen again
    // as its own successor.
    if (AForm->Parent() && AForm->FormStyle() != fsMDIChild)
        ShowTopFormOnParent(AForm->Parent(), true);
}

// Searches from the end of the child order, where the frontmost form is, and shows the first form
// that has a tab here. Children that are not forms, or are not managed by this bar, are skipped.
void TzkCustomFormTabsBar::ShowTopFormOnParent(TWinControl* AParent, bool OnlyVisible) {
    if (!AParent || AParent->ComponentState().Contains(csDestroying))
        return;
    for (int i = AParent->ControlCount() - 1; i >= 0; --i) {
        auto form = dynamic_cast<TForm*>(AParent->Controls(i));
        if (!form)
            continue;
        TzkFormTabsBarTab* tab = FTabs->GetTab(form);
        if (!tab || (OnlyVisible && !WindowVisible(form)))
            continue;
        ShowTabForm(tab);
        return;
    }
}

void TzkCustomFormTabsBar::ShowTabForm(TzkFormTabsBarTab* Tab) {
    TForm* form = Tab ? Tab->Form() : nullptr;
    if (!form)
        return;
    TWinControl* parent = form->Parent();
    if (!parent) {
        TRedrawGuard redraw(MaximizedMDIClient(form));
        form->Show();
        return;
    }
    if (form->Align() == alClient) {
        // The parent draws once, when the form is in front (left to its next paint).
        TRedrawGuard redrawOff(parent->HandleAllocated() ? parent->Handle() : nullptr,
                               RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
        if (FHideInactiveFormOnParent)
            form->SetVisible(true);
        // Sent explicitly because a form that is already visible but covered would get no such
        // message from being shown. ManagedFormMessage answers it by bringing a borderless form to
        // the front and selecting its tab.
        form->Perform(WM_SHOWWINDOW, TRUE, 0);
        return;
    }
    if (FHideInactiveFormOnParent)
        form->SetVisible(true);
    form->Perform(WM_SHOWWINDOW, TRUE, 0);
}

void TzkCustomFormTabsBar::RestoreTabForm(TzkFormTabsBarTab* Tab) {
    TForm* form = Tab ? Tab->Form() : nullptr;
    if (!form)
        return;
    // Restoring must come first: WM_NCACTIVATE on a form that is still minimized would make
    // ManagedFormMessage hide it again when FHideMinimizedForm is set. Show then brings back a
    // window that HideFormTab had hidden, and the last message selects the tab.
    form->Perform(WM_SYSCOMMAND, SC_RESTORE, 0);
    form->Show();
    form->Perform(WM_NCACTIVATE, TRUE, 0);
}

int TzkCustomFormTabsBar::GetActiveTabIndex() const {
    for (int i = 0; i < FTabs->Count(); ++i)
        if (FTabs->GetItem(i)->Selected())
            return i;
    return -1;
}

// ---------------------------------------------------------------- the list of tabs

void TzkCustomFormTabsBar::CreateTabsMenuItems(TMenuItem* AMenuItem, TWinControl* AControl,
                                               int AMaxMenuItemCount) {
    if (!AMenuItem)
        return;
    AMenuItem->Clear();
    if (AMaxMenuItemCount <= 0) {
        TWinControl* origin = AControl ? AControl : this;
        const TPoint top = origin->ClientToScreen({0, Height()});
        TRect work;
        if (Screen && HandleAllocated())
            work = Screen->MonitorFromWindow(Handle()).WorkareaRect;
        if (work.IsEmpty())
            work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        const int check = GetSystemMetricsForDpi(SM_CYMENUCHECK, static_cast<UINT>(CurrentPPI()));
        // Estimates how many rows fit between the bar and the bottom of the work area. With the
        // bottom at 1040, the top at 100 and a check mark 15 high, (1040 - 100 - 6) / 21 is 44,
        // less one gives 43. Results below 10 are raised to 10.
        AMaxMenuItemCount = (work.Bottom - top.Y - 6) / (check + 6) - 1;
        if (AMaxMenuItemCount <= 10)
            AMaxMenuItemCount = 10;
    }
    int count = 0;
    TMenuItem* current = AMenuItem;
    for (int i = 0; i < FTabs->Count(); ++i) {
        TzkFormTabsBarTab* tab = FTabs->GetItem(i);
        // Once a level is full the remaining tabs go into a nested "..." item. With a limit of 43
        // the first level takes 41 tabs and the 42nd opens the submenu; the count restarts after
        // that tab, so each further level takes 42 before nesting again.
        if (++count > AMaxMenuItemCount - 2) {
            auto more = new TMenuItem(AMenuItem->Owner());
            more->SetCaption(L"...");
            current->Add(more);
            current = more;
            count = 0;
        }
        auto item = new TMenuItem(AMenuItem->Owner());
        item->SetRadioItem(true);
        item->SetCaption(GetTabCaption(tab->Form()));
        // The tag is the tab's index when the menu was filled, and TabsMenuItemClick uses it to
        // find the tab.
        item->SetTag(i);
        item->SetChecked(tab->Selected());
        item->OnClick = TNotifyEvent::Bind(this, &TzkCustomFormTabsBar::TabsMenuItemClick);
        current->Add(item);
    }
}

void TzkCustomFormTabsBar::TabsMenuItemClick(TObject* Sender) {
    auto item = dynamic_cast<TMenuItem*>(Sender);
    // Tabs may have been removed since the menu was filled, so the stored index is checked against
    // the current count.
    if (!item || item->Tag() < 0 || item->Tag() >= FTabs->Count())
        return;
    TzkFormTabsBarTab* tab = FTabs->GetItem(static_cast<int>(item->Tag()));
    if (IsFormMinimized(tab->Form()))
        RestoreTabForm(tab);
    else
        ShowTabForm(tab);
}

void TzkCustomFormTabsBar::ShowTabsMenu() {
    if (!FTabsMenu) {
        FTabsMenu = new TPopupMenu(this);
        FTabsMenu->SetAlignment(paRight);
    }
    // Filled anew for each popup, so captions, check marks and indexes match the current tabs. The
    // 0 asks for a limit worked out from the screen height.
    CreateTabsMenuItems(FTabsMenu->Items(), nullptr, 0);
    const TRect r = GetTabsMenuButtonRect();
    const TPoint p = ClientToScreen({r.Right, r.Bottom});
    FTabsMenu->Popup(p.X, p.Y);
}

void TzkCustomFormTabsBar::SetShowTabsMenuButton(bool Value) {
    if (Value == FShowTabsMenuButton)
        return;
    FShowTabsMenuButton = Value;
    // The menu is created on demand by ShowTabsMenu, so it can be freed here and made again if the
    // button returns.
    if (!Value && FTabsMenu) {
        delete FTabsMenu;
        FTabsMenu = nullptr;
    }
    // The tabs area changed its right end: the scroll control moves with it.
    Relayout(true);
    RePaintControl();
}

void TzkCustomFormTabsBar::ShowFormSystemMenu(TCustomForm* AForm, TPoint ScreenPoint) {
    if (AForm && AForm->HandleAllocated())
        SendMessageW(AForm->Handle(), 0x0313, 0, MAKELPARAM(ScreenPoint.X, ScreenPoint.Y));
}

// ---------------------------------------------------------------- keyboard

void TzkCustomFormTabsBar::KeyDown(WORD& Key, TShiftState Shift) {
    TzkCustomControl::KeyDown(Key, Shift);
    const int count = FTabs->Count();
    if (count == 0)
        return;
    int focused = FFocusedTabIndex;
    switch (Key) {
    case VK_LEFT:
    case VK_UP:
        // Also covers having no focus yet: from -1 both directions land on tab 0.
        focused = std::max(0, focused - 1);
        if (focused < FLayout.FirstDrawIndex) {
            ScrollTo(FLayout.FirstDrawIndex - 1);
            // Read back after scrolling instead of assuming the target, so the focus lands on the
            // tab the layout now starts with. With first tab 3 focused, Left asks to scroll to 2
            // and takes whatever index is then first.
            focused = FLayout.FirstDrawIndex;
        }
        break;
    case VK_RIGHT:
    case VK_DOWN:
        focused = std::min(count - 1, focused + 1);
        if (focused > FLayout.LastContainsIndex) {
            if (FLayout.ScrollShown)
                ScrollTo(FLayout.FirstDrawIndex + 1);
            // The lower bound keeps the focus from falling before the first drawn tab when the
            // layout reports a smaller last index, as it may when no tab fits in full.
            focused = std::max(FLayout.FirstDrawIndex, FLayout.LastContainsIndex);
        }
        break;
    case VK_HOME:
        if (FLayout.FirstDrawIndex > 0)
            ScrollTo(0);
        focused = FLayout.FirstDrawIndex;
        break;
    case VK_END:
        if (FLayout.LastContainsIndex < count - 1)
            MakeTabVisible(count - 1);
        focused = FLayout.LastDrawIndex;
        break;
    default:
        return;
    }
    // Scrolling alone does not count as a change here; this repaint is for moving the focus mark.
    if (focused != FFocusedTabIndex) {
        FFocusedTabIndex = focused;
        RePaintControl();
    }
}

void TzkCustomFormTabsBar::KeyUp(WORD& Key, TShiftState Shift) {
    TzkCustomControl::KeyUp(Key, Shift);
    // The focus index can be -1 or lie beyond the last tab, so both ends are checked before the
    // lookup.
    if ((Key != VK_RETURN && Key != VK_SPACE) || FFocusedTabIndex < 0 || FFocusedTabIndex >= FTabs->Count())
        return;
    TzkFormTabsBarTab* tab = FTabs->GetItem(FFocusedTabIndex);
    if (tab->Selected())
        return;
    if (IsFormMinimized(tab->Form()))
        RestoreTabForm(tab);
    else
        ShowTabForm(tab);
}

} // namespace zk
