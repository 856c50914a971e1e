/*
 * Implements the ownership tree and the two-way links by which components learn of each other's
 * end. Inserting, removing and destroying a component send Notification down through the owned
 * components, so references can be dropped in time. The state flags for loading, designing and
 * destroying spread along the same tree. BeginLoading and EndLoading bracket the building of a
 * tree, and Loaded ends the loading state for each component.
 */
#include "vcl/core/classes.h"
#include <algorithm>
#include "vcl/core/sysutils.h"

namespace vcl {

bool SameText(std::wstring_view A, std::wstring_view B) {
    // The ordinal comparison ignores case without regard to the user's locale, so identifiers
    // match alike on each system.
    return CompareStringOrdinal(A.data(), static_cast<int>(A.size()), B.data(), static_cast<int>(B.size()),
                                TRUE) == CSTR_EQUAL;
}

bool TObject::ClassNameIs(std::wstring_view name) const {
    return SameText(ClassName(), name);
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    // Tell everyone who asked that this component goes away.
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        // The other side forgets this component before it is notified, so its own destructor will
        // not call back into a dead object.
        other->RemoveNotification(this);
        other->Notification(this, opRemove);
    }
    // Owned components are freed last-in first-out.
    while (!FComponents.empty()) {
        TComponent* child = FComponents.back();
        // Removal clears the child's FOwner, so the child's destructor does not try to remove
        // itself from this list again.
        RemoveComponent(child);
        delete child;
    }
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents)
        c->Destroying();
}

void TComponent::SetName(const std::wstring& Value) {
    if (Value == FName)
        return;
    if (!Value.empty() && FOwner) {
        TComponent* existing = FOwner->FindComponent(Value);
        // Finding the component itself is allowed, so "button1" can be renamed to "Button1"
        // although the search ignores case.
        if (existing && existing != this)
            throw EComponentError(L"A component named " + Value + L" already exists");
    }
    FName = Value;
}

TComponent* TComponent::FindComponent(std::wstring_view AName) const {
    if (AName.empty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName))
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    // A component made while its owner loads is loaded with it.
    if (FComponentState.Contains(csLoading))
        AComponent->FComponentState.Include(csLoading);
    if (FComponentState.Contains(csDesigning))
        AComponent->SetDesigning(true);
    // When the constructor inserts the component, its derived parts do not exist yet: an opInsert
    // handler sees a plain TComponent.
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it == FComponents.end())
        return;
    Notification(AComponent, opRemove);
    // Searched again because a Notification handler may have changed the list and made the earlier
    // iterator invalid.
    FComponents.erase(std::find(FComponents.begin(), FComponents.end(), AComponent));
    AComponent->FOwner = nullptr;
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    SetComponentState(csDesigning, Value);
    if (SetChildren)
        for (TComponent* c : FComponents)
            c->SetDesigning(Value, true);
}

void TComponent::SetComponentState(TComponentStateItem Item, bool On) {
    if (On)
        FComponentState.Include(Item);
    else
        FComponentState.Exclude(Item);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
        // Adding the entry before the call back ends the mutual recursion: A adds B, B adds A, and
        // the next call on A finds B already listed.
        FFreeNotifies.push_back(AComponent);
        AComponent->FreeNotification(this);
    }
    FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    RemoveNotification(AComponent);
    AComponent->RemoveNotification(this);
}

void TComponent::RemoveNotification(TComponent* AComponent) {
    auto it = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent);
    if (it != FFreeNotifies.end())
        FFreeNotifies.erase(it);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent)
        RemoveNotification(AComponent);
    // Owned components hear about each other, as in a streamed form.
    for (TComponent* c : std::vector<TComponent*>(FComponents))
        if (c != AComponent)
            c->Notification(AComponent, Operation);
}

void TComponent::Loaded() {
    FComponentState.Exclude(csLoading);
}

void TComponent::CollectForLoading(std::vector<TComponent*>& Out) {
    Out.push_back(this);
    // Owners come before what they own: a form owning A and B, with A owning C, gives form, A, C,
    // B.
    for (TComponent* c : FComponents)
        c->CollectForLoading(Out);
}

void TComponent::BeginLoading() {
    std::vector<TComponent*> all;
    CollectForLoading(all);
    for (TComponent* c : all)
        c->FComponentState.Include(csLoading);
}

void TComponent::EndLoading() {
    std::vector<TComponent*> all;
    CollectForLoading(all);
    // Components created while loading are loading too.
    for (TComponent* c : all)
        c->FComponentState.Include(csLoading);
    for (TComponent* c : all)
        c->Loaded();
}

} // namespace vcl
