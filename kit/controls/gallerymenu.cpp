/*
 * Keeps a menu's item list and selection, opens a popup window for them and turns its closing into
 * events. The four popup calls all end in Open, which closes an earlier window, lets OnMenuPopup
 * run and then creates a new window. When that window reports back through PopupClosed, the menu
 * gives it up first and fires its events after. Changes to the items reach ItemsChanged through
 * the collection, and it keeps the selected index on the same item. Handlers may free the menu, so
 * code that goes on after an event holds a copy of FAlive and checks it.
 */
#include "kit/controls/gallerymenu.h"
#include "kit/controls/gallerymenupopup.h"
#include "kit/stylemanager/hint.h"
#include "vcl/controls/deferredrelease.h"

namespace zk {

namespace {
// Fires a copy: a handler that frees the menu also frees the event it runs from.
void Fire(TNotifyEvent Event, TObject* Sender) {
    Event(Sender);
}
} // namespace

// ---------------------------------------------------------------- items

bool TzkGalleryMenuItem::Assign(const TPersistent* Source) {
    auto* other = dynamic_cast<const TzkGalleryMenuItem*>(Source);
    if (!other)
        return TCollectionItem::Assign(Source);
    FImageIndex = other->FImageIndex;
    FCaption = other->FCaption;
    FHint = other->FHint;
    FButton = other->FButton;
    FHeader = other->FHeader;
    // The fields are written directly, not through the setters, so the whole copy causes one
    // notification.
    Changed(false);
    return true;
}

void TzkGalleryMenuItem::SetButton(bool Value) {
    if (Value != FButton) {
        FButton = Value;
        Changed(false);
    }
}

// Turning the selected item into a header also clears the selection, because ItemsChanged gives a
// header the index -1.
void TzkGalleryMenuItem::SetHeader(bool Value) {
    if (Value != FHeader) {
        FHeader = Value;
        Changed(false);
    }
}

// Disabling the selected item leaves it selected: ItemsChanged drops an item only when it is gone
// or a header.
void TzkGalleryMenuItem::SetEnabled(bool Value) {
    if (Value != FEnabled) {
        FEnabled = Value;
        Changed(false);
    }
}

TzkGalleryMenuItems::TzkGalleryMenuItems(TzkGalleryMenu* AMenu)
    : TCollection([](TCollection* c) { return new TzkGalleryMenuItem(c); }), FMenu(AMenu) {}

TPersistent* TzkGalleryMenuItems::GetOwner() const {
    return FMenu;
}

// Which item changed does not matter, since ItemsChanged looks up the selected one by its ID each
// time.
void TzkGalleryMenuItems::Update(TCollectionItem*) {
    if (FMenu)
        FMenu->ItemsChanged();
}

// ---------------------------------------------------------------- the menu

TzkGalleryMenu::TzkGalleryMenu(TComponent* AOwner)
    : TzkGalleryMenuBase(AOwner), FItems(std::make_unique<TzkGalleryMenuItems>(this)),
      FItemFont(std::make_unique<TFont>()), FHeaderFont(std::make_unique<TFont>()) {}

TzkGalleryMenu::~TzkGalleryMenu() {
    Destroying();
    *FAlive = false;
    // Both links are cut before Hide, so this close fires no menu events: PopupClosed would return
    // at its first check because FPopupWindow is already null.
    if (TzkGalleryMenuPopupWindow* popup = std::exchange(FPopupWindow, nullptr)) {
        popup->FMenu = nullptr;
        popup->Hide(false);
        // A menu freed by a handler the popup runs: the popup goes once that message is done.
        if (popup->FDispatchDepth > 0)
            ReleaseComponent(popup);
        else
            delete popup;
    }
    FItems->BeginUpdate(); // the items go without telling a menu that is gone
}

void TzkGalleryMenu::Popup(int X, int Y) {
    Open(TRect(X, Y, X, Y), false, false, false);
}

void TzkGalleryMenu::PopupExt(int X, int Y, bool AFromTop, bool AFromRight) {
    Open(TRect(X, Y, X, Y), true, AFromTop, AFromRight);
}

void TzkGalleryMenu::PopupFromRect(const TRect& R) {
    Open(R, false, false, false);
}

void TzkGalleryMenu::PopupFromRectExt(const TRect& R, bool AFromTop, bool AFromRight) {
    Open(R, true, AFromTop, AFromRight);
}

void TzkGalleryMenu::Open(const TRect& Anchor, bool Ext, bool AFromTop, bool AFromRight) {
    // The copy keeps the flag readable after the menu itself is gone; reading FAlive through a
    // freed menu would not work.
    std::shared_ptr<bool> alive = FAlive;
    if (FPopupWindow)
        FPopupWindow->Hide(false);
    if (!*alive)
        return;
    // This comes before the test for images and items, so a handler can fill the menu just in
    // time.
    Fire(OnMenuPopup, this);
    if (!*alive || FPopupWindow) // a handler freed the menu or opened it itself
        return;
    // Nothing to show: no images, or no items at all (the window would have no defined size).
    if (!FImages || FImages->Count() == 0 || FItems->Count() == 0)
        return;
    // PopupClosed compares with this value. If the index is 2 here and 4 at an accepted close, the
    // change events follow OnItemClick; if it is still 2, only the click events fire.
    FOpenItemIndex = FItemIndex;
    auto* popup = new TzkGalleryMenuPopupWindow(nullptr, this);
    // Stored before the window is shown, because PopupClosed ignores a window that is not the
    // current one.
    FPopupWindow = popup;
    if (auto* owner = dynamic_cast<TWinControl*>(OwnerControl()); owner && owner->HandleAllocated())
        popup->SetParentWindow(GetAncestor(owner->Handle(), GA_ROOT));
    popup->SetMenuScaleFactor(ScaleFactor);
    if (Ext)
        popup->ShowExt(Anchor, AFromTop, AFromRight);
    else
        popup->Show(Anchor);
}

void TzkGalleryMenu::Hide() {
    if (FPopupWindow)
        FPopupWindow->Hide(false);
    SetOwnerControl(nullptr);
}

void TzkGalleryMenu::PopupClosed(TzkGalleryMenuPopupWindow* Popup, bool AProcessEvents) {
    if (Popup != FPopupWindow)
        return;
    // Cleared before any event, so a handler can open the menu again and a second report from the
    // same window does nothing.
    FPopupWindow = nullptr;
    Popup->FMenu = nullptr;
    // Never freed inside its own handlers: the window goes once the current message is done.
    ReleaseComponent(Popup);

    std::shared_ptr<bool> alive = FAlive;
    NotifyClosed();
    if (!*alive)
        return;
    Fire(OnMenuClose, this);
    // OnMenuClose fires for every close that gets this far, but the item events need an accepted
    // close and a selected item.
    if (!*alive || !AProcessEvents || FItemIndex == -1)
        return;
    if (TzkGalleryMenuItem* item = SelectedItem()) {
        Fire(item->OnClick, item);
        if (!*alive)
            return;
    }
    Fire(OnItemClick, this);
    if (*alive && FItemIndex != FOpenItemIndex)
        FireChange();
}

void TzkGalleryMenu::OwnerControlGone() {
    if (FPopupWindow)
        FPopupWindow->Hide(false);
}

// Listeners are told before OnChange, and one of them may free the menu, hence the check in
// between.
void TzkGalleryMenu::FireChange() {
    std::shared_ptr<bool> alive = FAlive;
    NotifyChanged();
    if (*alive)
        Fire(OnChange, this);
}

void TzkGalleryMenu::SetItemIndex(int Value) {
    // With 3 items the accepted values are -1 to 2. Setting the current index again fires nothing.
    if (Value == FItemIndex || Value < -1 || Value >= FItems->Count())
        return;
    if (Value >= 0 && FItems->Items(Value)->Header())
        return;
    FItemIndex = Value;
    FSelectedID = Value >= 0 ? FItems->Items(Value)->ID() : -1;
    if (!ComponentState().Contains(csLoading))
        FireChange();
}

// If the item with ID 7 is selected at index 2 and another is inserted at 0, the search finds ID 7
// at index 3. FItemIndex becomes 3 and only the listeners hear of it, as the selection is still
// the same item.
void TzkGalleryMenu::ItemsChanged() {
    if (FItemIndex >= 0) {
        int found = -1;
        for (int i = 0; i < FItems->Count(); ++i)
            if (FItems->Items(i)->ID() == FSelectedID) {
                found = FItems->Items(i)->Header() ? -1 : i;
                break;
            }
        if (found != FItemIndex) {
            FItemIndex = found;
            if (found == -1) {
                FSelectedID = -1;
                if (!ComponentState().Contains(csLoading))
                    FireChange(); // the selected item went away
            } else {
                NotifyChanged(); // the same item at another index: the buttons show it again
            }
        }
    }
    if (FPopupWindow)
        FPopupWindow->ItemsChanged();
}

TzkGalleryMenuItem* TzkGalleryMenu::SelectedItem() const {
    // The upper bound matters while the collection is being changed: items can already be gone
    // before ItemsChanged has corrected the index.
    return FItemIndex >= 0 && FItemIndex < FItems->Count() ? FItems->Items(FItemIndex) : nullptr;
}

std::wstring TzkGalleryMenu::ItemCaption(int Index) const {
    // An index out of range, including the -1 of no selection, gives an empty text, so callers can
    // pass ItemIndex unchecked.
    return Index >= 0 && Index < FItems->Count() ? FItems->Items(Index)->Caption() : std::wstring();
}

int TzkGalleryMenu::ItemImageIndex(int Index) const {
    return Index >= 0 && Index < FItems->Count() ? FItems->Items(Index)->ImageIndex() : -1;
}

void TzkGalleryMenu::SetColumnsCount(int Value) {
    if (Value >= 1 && Value <= 50)
        FColumnsCount = Value;
}

void TzkGalleryMenu::SetImages(TCustomImageList* Value) {
    ReplaceReference(FImages, Value);
}

void TzkGalleryMenu::SetHintComponent(TzkHint* Value) {
    ReplaceReference(FHintComponent, Value);
}

void TzkGalleryMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TzkGalleryMenuBase::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FImages) {
        // Cleared before Hide, so a close handler that tries to reopen the menu is stopped by the
        // image test in Open.
        FImages = nullptr;
        if (FPopupWindow)
            FPopupWindow->Hide(false); // nothing left to draw
    }
    if (AComponent == FHintComponent)
        FHintComponent = nullptr;
}

} // namespace zk
