// TzkCaptionAccessible: the styled form's caption as a screen reader reads it. The caption items are
// non-client, so they are not windows of their own: they are the children of the form window's title
// bar object, which a reader reaches from the window object as the system's own title bar. Locations
// are the rectangles the form style hook laid out, in window coordinates.
#include "kit/styledform/captionaccessible.h"
#include "kit/styledform/formstylehook.h"
#include "kit/styledform/ncobjects.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

namespace {

const wchar_t* const ActionPress = L"Press";

TPoint Center(const TRect& R) {
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}

} // namespace

IzkAccessible* TzkCaptionAccessible::Find(HWND Wnd) {
    TzkStyledForm* styled = FindStyledForm(dynamic_cast<TCustomForm*>(FindControl(Wnd)));
    return styled && styled->FCaptionAccessible && styled->FCaptionAccessible->FrameHook()
               ? styled->FCaptionAccessible.get()
               : nullptr;
}

TzkFormStyleHook* TzkCaptionAccessible::FrameHook() const {
    TCustomForm* form = FStyledForm->Form();
    // Without a caption of the kit's: no frame, the DWM client mode, a maximized MDI child (whose
    // caption is the main form's menu bar).
    if (!FStyledForm->FormUsable() || !form->HandleAllocated() || form->BorderStyle() == bsNone ||
        FStyledForm->DWMClientShadow() || (form->FormStyle() == fsMDIChild && IsZoomed(form->Handle())))
        return nullptr;
    auto* hook = dynamic_cast<TzkFormStyleHook*>(TStyleEngine::HookOf(form));
    return hook && hook->IsStyleBorder() ? hook : nullptr;
}

int TzkCaptionAccessible::ButtonCount() const {
    return FStyledForm->Buttons()->Count();
}
int TzkCaptionAccessible::TabCount() const {
    return FStyledForm->Tabs()->Count();
}
int TzkCaptionAccessible::TabChild(int Index) const {
    return 1 + ButtonCount() + Index;
}

int TzkCaptionAccessible::AccessibleItemCount() {
    return ButtonCount() + TabCount() + SystemButtonCount;
}

void TzkCaptionAccessible::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkFormStyleHook* hook = FrameHook();
    if (!hook) {
        Item.State = STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
        return;
    }
    if (Child == 0)
        DescribeTitleBar(hook, Item);
    else if (Child <= ButtonCount())
        DescribeButton(Child - 1, Item);
    else if (Child <= ButtonCount() + TabCount())
        DescribeCaptionTab(Child - 1 - ButtonCount(), Item);
    else if (Child <= AccessibleItemCount())
        DescribeSystemButton(hook, static_cast<TSystemButton>(Child - 1 - ButtonCount() - TabCount()), Item);
}

void TzkCaptionAccessible::DescribeTitleBar(TzkFormStyleHook* Hook, TzkAccessibleItem& Item) {
    HWND h = FStyledForm->Form()->Handle();
    Item.Role = ROLE_SYSTEM_TITLEBAR;
    Item.Name = FStyledForm->Form()->Caption();
    RECT wr;
    GetWindowRect(h, &wr);
    Item.Bounds = TRect{0, 0, wr.right - wr.left, Hook->GetBorderSize().Top};
    if (!IsWindowVisible(h))
        Item.State |= STATE_SYSTEM_INVISIBLE;
}

// A caption button is read as the kit's buttons are: a push button, a menu button when it drops
// something down (a split button when only its arrow does), a radio button in a group.
void TzkCaptionAccessible::DescribeButton(int Index, TzkAccessibleItem& Item) {
    TzkNCButtonItem* item = FStyledForm->Buttons()->Items(Index);
    TzkNCButtonObject* object = item->NCObject();
    TzkAccessibleButtonKind kind;
    kind.DropDown = item->HasDropDown();
    kind.Split = item->SplitButton() && kind.DropDown;
    kind.Grouped = item->GroupIndex() > 0;
    kind.Down = item->Down();
    kind.Pressed = object->IsDown() || object->DroppedDown();
    DescribeAccessibleButton(Item, kind);
    Item.Name = AccessibleCaption(item->Caption(), item->Hint());
    const bool shown = FStyledForm->ShowButtons() && item->Visible() && !object->ObjectRect.IsEmpty() &&
                       !IsIconic(FStyledForm->Form()->Handle());
    if (!item->Enabled())
        Item.State |= STATE_SYSTEM_UNAVAILABLE;
    if (object->MouseIn())
        Item.State |= STATE_SYSTEM_HOTTRACKED;
    if (shown) {
        Item.Bounds = object->ObjectRect;
    } else {
        // Hidden, or left out of a caption too narrow for it: nothing to see or click.
        Item.State |= STATE_SYSTEM_INVISIBLE | (item->Visible() ? STATE_SYSTEM_OFFSCREEN : 0);
        Item.DefaultAction.clear();
    }
}

void TzkCaptionAccessible::DescribeCaptionTab(int Index, TzkAccessibleItem& Item) {
    TzkNCTabItem* item = FStyledForm->Tabs()->Items(Index);
    TzkNCTabObject* object = item->NCObject();
    const bool shown = FStyledForm->ShowTabs() && item->Visible() && !IsIconic(FStyledForm->Form()->Handle());
    DescribeAccessibleTab(Item, item->Caption(), item->Hint(), FStyledForm->TabIndex() == Index,
                          item->Enabled(), shown ? object->ObjectRect : TRect{}, 0);
    if (object->MouseIn())
        Item.State |= STATE_SYSTEM_HOTTRACKED;
}

// The system buttons where the hook draws them (the platform's own title bar would place them by
// the system metrics), named as the platform names them.
void TzkCaptionAccessible::DescribeSystemButton(TzkFormStyleHook* Hook, TSystemButton Button,
                                                TzkAccessibleItem& Item) {
    HWND h = FStyledForm->Form()->Handle();
    int code = HTCLOSE;
    switch (Button) {
    case TSystemButton::Minimize:
        code = HTMINBUTTON;
        Item.Name = IsIconic(h) ? L"Restore" : L"Minimize";
        Item.Bounds = Hook->MinButtonRect();
        break;
    case TSystemButton::Maximize:
        code = HTMAXBUTTON;
        Item.Name = IsZoomed(h) ? L"Restore" : L"Maximize";
        Item.Bounds = Hook->MaxButtonRect();
        break;
    case TSystemButton::Help:
        code = HTHELP;
        Item.Name = L"Context help";
        Item.Bounds = Hook->HelpButtonRect();
        break;
    case TSystemButton::Close:
        Item.Name = L"Close";
        Item.Bounds = Hook->CloseButtonRect();
        break;
    }
    Item.Role = ROLE_SYSTEM_PUSHBUTTON;
    if (Item.Bounds.IsEmpty()) {
        Item.State = STATE_SYSTEM_INVISIBLE;
        return;
    }
    Item.DefaultAction = ActionPress;
    if (Hook->HotButton() == code)
        Item.State |= STATE_SYSTEM_HOTTRACKED;
    if (Hook->HotButton() == code && Hook->PressedButton() == code)
        Item.State |= STATE_SYSTEM_PRESSED;
}

// What a click does: the press and the release on the object, as the hook hands them on (a split
// button is pressed on its main part, left of the arrow).
bool TzkCaptionAccessible::ClickObject(int Child) {
    TzkNCObject* object = nullptr;
    TPoint at;
    if (Child >= 1 && Child <= ButtonCount()) {
        TzkNCButtonItem* item = FStyledForm->Buttons()->Items(Child - 1);
        object = item->NCObject();
        at = Center(object->ObjectRect);
        if (item->SplitButton())
            at.X = object->ObjectRect.Left;
    } else if (Child > ButtonCount() && Child <= ButtonCount() + TabCount()) {
        object = FStyledForm->Tabs()->Items(Child - 1 - ButtonCount())->NCObject();
        at = Center(object->ObjectRect);
    }
    if (!object || !object->Enabled() || object->ObjectRect.IsEmpty())
        return false;
    // The press may run a menu or a handler that frees the form.
    std::weak_ptr<bool> alive = FStyledForm->FAlive;
    object->MouseDown(at.X, at.Y);
    if (alive.expired() || !*alive.lock())
        return true;
    object->MouseUp(at.X, at.Y);
    return true;
}

bool TzkCaptionAccessible::DoAccessibleAction(int Child) {
    if (Child <= ButtonCount() + TabCount())
        return ClickObject(Child);
    TzkFormStyleHook* hook = FrameHook();
    if (!hook)
        return false;
    TzkAccessibleItem item;
    DescribeAccessible(Child, item);
    if (item.DefaultAction.empty())
        return false;
    switch (static_cast<TSystemButton>(Child - 1 - ButtonCount() - TabCount())) {
    case TSystemButton::Minimize:
        hook->Minimize();
        break;
    case TSystemButton::Maximize:
        hook->Maximize();
        break;
    case TSystemButton::Help:
        hook->Help();
        break;
    case TSystemButton::Close:
        hook->Close();
        break;
    }
    return true;
}

bool TzkCaptionAccessible::SelectAccessibleItem(int Child) {
    const int tab = Child - 1 - ButtonCount();
    if (tab < 0 || tab >= TabCount())
        return false;
    if (FStyledForm->TabIndex() == tab)
        return true;
    return ClickObject(Child) && FStyledForm->TabIndex() == tab;
}

bool TzkCaptionAccessible::HandleMessage(TMessage& Message) {
    if (Message.Msg == WM_ZKACCESSIBLEACTION && static_cast<LONG>(Message.LParam) == OBJID_TITLEBAR) {
        RunAccessibleAction(this, Message.WParam);
        return true;
    }
    if (Message.Msg != WM_GETOBJECT ||
        static_cast<LONG>(static_cast<DWORD>(Message.LParam)) != OBJID_TITLEBAR || !FrameHook())
        return false;
    Message.Result = AnswerGetObject(FStyledForm->Form()->Handle(), OBJID_TITLEBAR, Find, Message.WParam);
    return Message.Result != 0;
}

void TzkCaptionAccessible::NotifyChanges() {
    if (!FrameHook())
        return;
    HWND h = FStyledForm->Form()->Handle();
    std::vector<LONG> states(static_cast<std::size_t>(AccessibleItemCount()) + 1);
    std::vector<std::wstring> names(states.size());
    for (int i = 1; i < static_cast<int>(states.size()); ++i) {
        TzkAccessibleItem item;
        DescribeAccessible(i, item);
        states[i] = item.State;
        names[i] = std::move(item.Name);
    }
    if (states.size() != FStates.size()) {
        if (!FStates.empty())
            NotifyAccessibleObject(h, EVENT_OBJECT_REORDER, OBJID_TITLEBAR);
    } else {
        for (std::size_t i = 1; i < states.size(); ++i) {
            if (states[i] != FStates[i])
                NotifyAccessibleObject(h, EVENT_OBJECT_STATECHANGE, OBJID_TITLEBAR, static_cast<LONG>(i));
            if (names[i] != FNames[i])
                NotifyAccessibleObject(h, EVENT_OBJECT_NAMECHANGE, OBJID_TITLEBAR, static_cast<LONG>(i));
        }
    }
    const int tab = FStyledForm->TabIndex();
    if (tab != FTabIndex && FTabIndex != -1 && tab >= 0 && tab < TabCount())
        NotifyAccessibleObject(h, EVENT_OBJECT_SELECTION, OBJID_TITLEBAR, TabChild(tab));
    FStates = std::move(states);
    FNames = std::move(names);
    FTabIndex = tab;
}

} // namespace zk
