#include "vcl/menus/menus.h"
#include <algorithm>
#include "vcl/controls/controls.h"
#include "vcl/actions/actions.h"
#include "vcl/forms/forms.h"
#include "vcl/imglist/imglist.h"

namespace vcl {

namespace {
WORD NextCommand() {
    // Command ids below 0xF000 (the system commands start there); ids are not reused.
    static WORD next = 100;
    if (next >= 0xEFFF)
        next = 100;
    return next++;
}
// As a static inside a function, the list is constructed before its first use, even by a popup
// menu created during program start.
std::vector<TPopupMenu*>& Popups() {
    static std::vector<TPopupMenu*> list;
    return list;
}

} // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FCommand(NextCommand()) {}

TMenuItem::~TMenuItem() {
    Destroying();
    // The loop ends only because each child's destructor removes it from FItems through FParent.
    while (!FItems.empty()) {
        TMenuItem* child = FItems.back();
        delete child; // it leaves the list in its destructor
    }
    if (FParent)
        FParent->Remove(this);
    if (FHandle)
        DestroyMenu(FHandle);
}

void TMenuItem::Changed() {
    TMenuItem* root = this;
    for (TMenuItem* item = this; item; item = item->FParent) {
        item->FDirty = true;
        root = item;
    }
    if (root->FMenu && !root->FMenu->ComponentState().Contains(csDestroying))
        root->FMenu->MenuChanged();
}

TBitmap* TMenuItem::Bitmap() {
    if (!FBitmap)
        FBitmap = std::make_unique<TBitmap>();
    return FBitmap.get();
}

TCustomImageList* TMenuItem::GetImageList() const {
    TMenu* menu = GetParentMenu();
    return menu ? menu->Images() : nullptr;
}

void TMenuItem::SetChecked(bool Value) {
    FChecked = Value;
    // Checking a radio item clears the others of its group under the same parent; unchecking
    // clears nothing. Siblings are set directly, as marking the parent dirty below covers them as
    // well.
    if (Value && FRadioItem && FParent)
        for (TMenuItem* sibling : FParent->FItems)
            if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex)
                sibling->FChecked = false;
    Changed();
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (!Item || Item == this)
        return;
    // Taken out before the index is clamped, because a move within one parent shortens the list:
    // of 3 items, one moved to index 3 ends up at 2.
    if (Item->FParent)
        Item->FParent->Remove(Item);
    Index = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    Changed();
}

// Only detaches the item; it is not deleted.
void TMenuItem::Remove(TMenuItem* Item) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    Item->FParent = nullptr;
    Changed();
}

void TMenuItem::Delete(int Index) {
    delete Items(Index);
}

void TMenuItem::Clear() {
    // Each destructor takes its item off the list, which is what ends the loop.
    while (!FItems.empty())
        delete FItems.back();
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* item = this;
    while (item->FParent)
        item = item->FParent;
    return item->FMenu;
}

void TMenuItem::FillNative(HMENU Menu) {
    for (TMenuItem* item : FItems) {
        if (!item->FVisible)
            continue;
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_DATA;
        info.wID = item->FCommand;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(item);
        info.fType = item->IsLine() ? MFT_SEPARATOR : (item->FRadioItem ? MFT_RADIOCHECK : MFT_STRING);
        if (item->FRightJustify)
            info.fType |= MFT_RIGHTJUSTIFY;
        info.fState = (item->FEnabled ? MFS_ENABLED : MFS_DISABLED) | (item->FChecked ? MFS_CHECKED : 0) |
                      (item->FDefault ? MFS_DEFAULT : 0);
        std::wstring text = item->FCaption;
        if (std::wstring shortcut = ShortCutToText(item->FShortCut); !shortcut.empty() && !item->IsLine())
            text += L"\t" + shortcut;
        info.dwTypeData = text.data();
        if (!item->FItems.empty()) {
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = item->Handle();
        }
        InsertMenuItemW(Menu, GetMenuItemCount(Menu), TRUE, &info);
    }
}

// The result holds until the item or something below it changes; the next call may then destroy it
// and return another.
HMENU TMenuItem::Handle() {
    if (FHandle && !FDirty)
        return FHandle;
    // Sub-menus are owned by their items: detach them before the old menu is destroyed.
    if (FHandle) {
        while (GetMenuItemCount(FHandle) > 0)
            RemoveMenu(FHandle, 0, MF_BYPOSITION);
        DestroyMenu(FHandle);
    }
    FHandle = CreatePopupMenu();
    FillNative(FHandle);
    FDirty = false;
    return FHandle;
}

TMenuItem* TMenuItem::FindCommand(WORD Command) {
    // A root has an id as well but no parent, and is not an entry that can be chosen, so it is
    // passed over.
    if (FCommand == Command && FParent)
        return this;
    for (TMenuItem* item : FItems)
        if (TMenuItem* found = item->FindCommand(Command))
            return found;
    return nullptr;
}

// Compares handles that already exist and builds none, so a sub-menu without a native menu is not
// found.
TMenuItem* TMenuItem::FindHandle(HMENU Menu) {
    if (FHandle == Menu)
        return this;
    for (TMenuItem* item : FItems)
        if (TMenuItem* found = item->FindHandle(Menu))
            return found;
    return nullptr;
}

void TMenuItem::SetAction(TBasicAction* Value) {
    if (!Value) {
        FActionLink.reset();
        return;
    }
    if (!FActionLink) {
        FActionLink = std::make_unique<TBasicActionLink>(this);
        FActionLink->OnChange = [this](TObject*) {
            if (auto* action = dynamic_cast<TCustomAction*>(FActionLink->Action())) {
                FCaption = action->Caption();
                FEnabled = action->Enabled();
                FChecked = action->Checked();
                FVisible = action->Visible();
                FImageIndex = action->ImageIndex();
                FHint = action->Hint();
                FShortCut = action->ShortCut();
                Changed();
            }
        };
    }
    FActionLink->SetAction(Value);
}

void TMenuItem::Click() {
    if (!FEnabled)
        return;
    // The check mark flips before the handlers run, so they see the new state.
    if (FAutoCheck)
        SetChecked(!FChecked);
    TBasicAction* action = Action();
    // An OnClick of the item's own wins over its action. If it equals the action's OnExecute, the
    // action is executed instead, so the handler is not called past it.
    if (OnClick && action && !(OnClick == action->OnExecute))
        OnClick(this);
    else if (FActionLink && action)
        FActionLink->Execute();
    else
        OnClick(this);
}

// The root has no owner component, so the destructor deletes it. Its FMenu is how GetParentMenu
// gets from an item to the menu.
TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) {
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    Destroying();
    FItems->FMenu = nullptr; // no change reports while the tree goes
    delete FItems;
}

TMainMenu::~TMainMenu() {
    Destroying();
    FWindows.clear();
}

void TMainMenu::AddWindow(TWinControl* Form) {
    if (Form && std::find(FWindows.begin(), FWindows.end(), Form) == FWindows.end())
        FWindows.push_back(Form);
}

void TMainMenu::RemoveWindow(TWinControl* Form) {
    FWindows.erase(std::remove(FWindows.begin(), FWindows.end(), Form), FWindows.end());
}

void TMainMenu::MenuChanged() {
    if (ComponentState().Contains(csLoading))
        return;
    // A copy: a form may stop showing the menu while it handles the change.
    for (TWinControl* form : std::vector<TWinControl*>(FWindows))
        if (std::find(FWindows.begin(), FWindows.end(), form) != FWindows.end() && form->HandleAllocated())
            form->Perform(CM_MENUCHANGED, 0, reinterpret_cast<LPARAM>(this));
}

void TMainMenu::Loaded() {
    TMenu::Loaded();
    MenuChanged();
}

HMENU BuildMenuBar(const std::vector<TMenuItem*>& Items) {
    HMENU bar = CreateMenu();
    for (TMenuItem* item : Items) {
        if (!item->Visible())
            continue;
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_DATA;
        info.wID = item->Command();
        info.dwItemData = reinterpret_cast<ULONG_PTR>(item);
        info.fType = MFT_STRING | (item->RightJustify() ? MFT_RIGHTJUSTIFY : 0);
        info.fState = item->Enabled() ? MFS_ENABLED : MFS_DISABLED;
        std::wstring text = item->Caption();
        info.dwTypeData = text.data();
        if (item->Count() > 0) {
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = item->Handle();
        }
        InsertMenuItemW(bar, GetMenuItemCount(bar), TRUE, &info);
    }
    return bar;
}

void DestroyMenuBar(HMENU Bar) {
    if (!Bar || !IsMenu(Bar))
        return;
    while (GetMenuItemCount(Bar) > 0)
        RemoveMenu(Bar, 0, MF_BYPOSITION);
    DestroyMenu(Bar);
}

void TMenu::SetImages(TCustomImageList* Value) {
    ReplaceReference(FImages, Value);
}

void TMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Forgets an image list that is being destroyed, so Images does not return a dead pointer.
    if (Operation == opRemove && AComponent == FImages)
        FImages = nullptr;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {
    Popups().push_back(this);
}

TPopupMenu::~TPopupMenu() {
    auto& list = Popups();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<TPopupMenu*>& TPopupMenu::PopupList() {
    return Popups();
}

TMenuItem* TMenu::FindItem(UINT_PTR Value, TFindItemKind Kind) {
    return Kind == fkCommand ? FItems->FindCommand(static_cast<WORD>(Value))
                             : FItems->FindHandle(reinterpret_cast<HMENU>(Value));
}

// True means that the id was found, even if the item is disabled and Click did nothing.
bool TMenu::DispatchCommand(WORD Command) {
    TMenuItem* item = FindItem(Command, fkCommand);
    if (!item)
        return false;
    item->Click();
    return true;
}

bool TMenu::IsShortCut(TShortCut ShortCut) {
    if (ShortCut == 0)
        return false;
    TMenuItem* found = nullptr;
    auto walk = [&](auto&& self, TMenuItem* Parent) -> void {
        for (int i = 0; i < Parent->Count() && !found; ++i) {
            TMenuItem* item = Parent->Items(i);
            if (!item->Visible() || !item->Enabled())
                continue;
            if (item->ShortCut() == ShortCut && item->Count() == 0)
                found = item;
            else
                self(self, item);
        }
    };
    walk(walk, FItems);
    if (!found)
        return false;
    found->Click();
    return true;
}

namespace {
// The item a WM_MENUSELECT names: by command, or by position for an item with a sub-menu.
TMenuItem* SelectedItem(WPARAM WParam, LPARAM LParam) {
    const auto menu = reinterpret_cast<HMENU>(LParam);
    for (TPopupMenu* popup : TPopupMenu::PopupList()) {
        if (HIWORD(WParam) & MF_POPUP) {
            TMenuItem* parent = popup->FindItem(reinterpret_cast<UINT_PTR>(menu), fkHandle);
            if (!parent)
                continue;
            for (int i = 0, position = 0; i < parent->Count(); ++i) {
                if (!parent->Items(i)->Visible())
                    continue;
                if (position++ == LOWORD(WParam))
                    return parent->Items(i);
            }
            return nullptr;
        }
        if (TMenuItem* item = popup->FindItem(LOWORD(WParam), fkCommand))
            return item;
    }
    return nullptr;
}

// The popup menus' owner window: the highlighted item's hint becomes the application's, as a
// control's does under the mouse (a status bar shows it), and goes when the menu closes.
LRESULT CALLBACK PopupWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_MENUSELECT && Application) {
        const bool closed = HIWORD(WParam) == 0xFFFF && LParam == 0;
        TMenuItem* item = closed ? nullptr : SelectedItem(WParam, LParam);
        Application->SetHint(item ? GetLongHint(item->Hint()) : std::wstring());
        return 0;
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}
} // namespace

HWND TPopupMenu::PopupWindow() {
    static HWND window = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = PopupWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TPopupList";
        RegisterClassW(&wc);
        return CreateWindowExW(WS_EX_TOOLWINDOW, L"TPopupList", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

void TPopupMenu::Popup(int X, int Y) {
    // Runs before Handle is called, so changes that the handler makes to the items are in the menu
    // shown.
    OnPopup(this);
    UINT align = FAlignment == paRight    ? TPM_RIGHTALIGN
                 : FAlignment == paCenter ? TPM_CENTERALIGN
                                          : TPM_LEFTALIGN;
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a message. Zero means
    // that nothing was chosen, and it cannot be an item, as ids start at 100.
    UINT command = static_cast<UINT>(TrackPopupMenuEx(
        Handle(), align | TPM_RETURNCMD | TPM_LEFTBUTTON | TPM_NONOTIFY, X, Y, PopupWindow(), nullptr));
    if (command)
        DispatchCommand(static_cast<WORD>(command));
}

} // namespace vcl
