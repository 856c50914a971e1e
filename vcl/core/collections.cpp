/*
 * Keeps an ordered list of owned items and reports changes through Update. Item and collection are
 * linked from both sides: SetCollection on the item calls RemoveItem and InsertItem, which keep
 * FItems and FCollection in step. Destroying an item takes it out of its list, so the collection
 * deletes items without erasing them itself. BeginUpdate and EndUpdate nest and hold reports back
 * until the count returns to 0.
 */
#include "vcl/core/collections.h"
#include <algorithm>

namespace vcl {

TCollectionItem::TCollectionItem(TCollection* ACollection) {
    SetCollection(ACollection);
}

TCollectionItem::~TCollectionItem() {
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value) {
    if (Value == FCollection)
        return;
    if (FCollection)
        FCollection->RemoveItem(this);
    if (Value)
        Value->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (!FCollection)
        return -1;
    auto& items = FCollection->FItems;
    auto it = std::find(items.begin(), items.end(), this);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void TCollectionItem::SetIndex(int Value) {
    int current = Index();
    if (current < 0 || Value == current)
        return;
    auto& items = FCollection->FItems;
    Value = std::clamp(Value, 0, static_cast<int>(items.size()) - 1);
    items.erase(items.begin() + current);
    // Value is the final position, after the removal: moving A from 0 to 2 in A B C D leaves B C
    // D, then gives B C A D.
    items.insert(items.begin() + Value, this);
    Changed(true);
}

std::wstring TCollectionItem::DisplayName() const {
    return std::wstring(ClassName());
}

void TCollectionItem::Changed(bool AllItems) {
    // Inside a batch nothing is recorded about which item changed; the closing EndUpdate reports
    // the collection as a whole.
    if (FCollection && FCollection->FUpdateCount == 0)
        FCollection->Update(AllItems ? nullptr : this);
}

TCollection::TCollection(TItemFactory ItemFactory) : FItemFactory(std::move(ItemFactory)) {}

TCollection::~TCollection() {
    // Clear raises this to 2 and brings it back to 1, so the count does not reach 0.
    FUpdateCount = 1; // no Update calls while tearing down
    Clear();
}

bool TCollection::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TCollection*>(Source);
    if (!src || src->ClassName() != ClassName())
        return false;
    // Must come before Clear, which would otherwise empty the source as well.
    if (src == this)
        return true;
    BeginUpdate();
    try {
        Clear();
        for (TCollectionItem* item : src->FItems)
            Add()->Assign(item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    return true;
}

TCollectionItem* TCollection::Add() {
    TCollectionItem* item = FItemFactory(this);
    // An item whose constructor received the collection is already in the list; this covers a
    // factory that made it unattached.
    if (item->FCollection != this)
        item->SetCollection(this);
    Changed();
    return item;
}

TCollectionItem* TCollection::Insert(int Index) {
    TCollectionItem* item = Add();
    item->SetIndex(Index);
    return item;
}

void TCollection::Delete(int Index) {
    CheckIndex(Index);
    delete FItems[Index]; // the item removes itself
    Changed();
}

void TCollection::Clear() {
    if (FItems.empty())
        return;
    BeginUpdate();
    // Each delete shortens FItems through RemoveItem, which ends the loop.
    while (!FItems.empty())
        delete FItems.back();
    EndUpdate();
}

TCollectionItem* TCollection::Items(int Index) const {
    CheckIndex(Index);
    return FItems[Index];
}

void TCollection::SetItems(int Index, TCollectionItem* Value) {
    Items(Index)->Assign(Value);
}

TCollectionItem* TCollection::FindItemID(int ID) const {
    for (TCollectionItem* item : FItems)
        if (item->FID == ID)
            return item;
    return nullptr;
}

void TCollection::BeginUpdate() {
    ++FUpdateCount;
}

void TCollection::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed();
}

void TCollection::Changed() {
    if (FUpdateCount == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item) {
    FItems.push_back(Item);
    Item->FCollection = this;
    // The counter is not reset by Clear: after items 0, 1 and 2 are deleted, the next one gets 3.
    // An item moved to another collection takes a new ID there.
    Item->FID = FNextID++;
}

void TCollection::RemoveItem(TCollectionItem* Item) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it != FItems.end())
        FItems.erase(it);
    Item->FCollection = nullptr;
    Changed();
}

void TCollection::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
}

} // namespace vcl
