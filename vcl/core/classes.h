// The object and component model: class names, ownership, free notification, loading state.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "vcl/core/events.h"
#include "vcl/core/sets.h"
#include "vcl/core/types.h"

// Declares a class's name (the window class name of a control), its base as `inherited`, and its
// line of ancestors by name (what style hooks are registered for).
#define VCL_CLASS(Name, Base)                                                                                \
  public:                                                                                                    \
    using inherited = Base;                                                                                  \
    static constexpr std::wstring_view StaticClassName() {                                                   \
        return L## #Name;                                                                                    \
    }                                                                                                        \
    std::wstring_view ClassName() const override {                                                           \
        return L## #Name;                                                                                    \
    }                                                                                                        \
    static void StaticAncestry(std::vector<std::wstring_view>& Names) {                                      \
        Names.push_back(StaticClassName());                                                                  \
        Base::StaticAncestry(Names);                                                                         \
    }                                                                                                        \
    std::vector<std::wstring_view> ClassAncestry() const override {                                          \
        std::vector<std::wstring_view> names;                                                                \
        StaticAncestry(names);                                                                               \
        return names;                                                                                        \
    }                                                                                                        \
                                                                                                             \
  private:

namespace vcl {

class TObject;
using TNotifyEvent = TEvent<TObject*>;

class TObject {
  public:
    virtual ~TObject() = default;
    virtual std::wstring_view ClassName() const { return L"TObject"; }
    static constexpr std::wstring_view StaticClassName() { return L"TObject"; }
    static void StaticAncestry(std::vector<std::wstring_view>& Names) { Names.push_back(L"TObject"); }
    // The class's name and its ancestors' names, most derived first.
    virtual std::vector<std::wstring_view> ClassAncestry() const { return {L"TObject"}; }
    bool ClassNameIs(std::wstring_view name) const;

    template <class T> bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }
};

class TPersistent : public TObject {
    VCL_CLASS(TPersistent, TObject)
  public:
    // Copies the published state of Source; the base refuses (returns false).
    virtual bool Assign(const TPersistent* Source) { return false; }
};

enum class TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance
};
using TComponentState = TSet<TComponentStateItem>;
using enum TComponentStateItem;

enum class TOperation { opInsert, opRemove };
using enum TOperation;

class TComponent : public TPersistent {
    VCL_CLASS(TComponent, TPersistent)
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::wstring& Name() const { return FName; }
    void SetName(const std::wstring& Value);
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const { return FComponents.at(Index); }
    // Case-insensitive, among the owned components.
    TComponent* FindComponent(std::wstring_view AName) const;
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    TComponentState ComponentState() const { return FComponentState; }
    void SetDesigning(bool Value, bool SetChildren = true);

    // AComponent will be told by Notification(opRemove) when this component is destroyed, and
    // the reverse.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);
    // Points Field, a reference to a component this one does not own, at Value and moves the free
    // notification along; false when Field already pointed there.
    template <class T> bool ReplaceReference(T*& Field, T* Value) {
        if (Field == Value)
            return false;
        if (Field)
            RemoveFreeNotification(Field);
        Field = Value;
        if (Value)
            FreeNotification(Value);
        return true;
    }

    // Loading: a form's unit builds its components between BeginLoading and EndLoading, so setters
    // see csLoading exactly as while a form resource is streamed; EndLoading calls Loaded on each.
    void BeginLoading();
    void EndLoading();

    // Marks the component and its owned components as being destroyed. Destructors of derived
    // classes call it first so that everything they trigger already sees csDestroying.
    void Destroying();

    intptr_t Tag() const { return FTag; }
    void SetTag(intptr_t Value) { FTag = Value; }

  protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    virtual void Loaded();
    void SetComponentState(TComponentStateItem Item, bool On);

  private:
    void RemoveNotification(TComponent* AComponent);
    void CollectForLoading(std::vector<TComponent*>& Out);

    TComponent* FOwner = nullptr;
    std::wstring FName;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
    intptr_t FTag = 0;

    friend class TComponentAccess;
};

// Calls Notification/Loaded from outside the class hierarchy (the loading and ownership code).
class TComponentAccess {
  public:
    static void Notify(TComponent* Target, TComponent* AComponent, TOperation Op) {
        Target->Notification(AComponent, Op);
    }
};

// Deletes the object and clears the pointer.
template <class T> void FreeAndNil(T*& Obj) {
    T* tmp = Obj;
    Obj = nullptr;
    delete tmp;
}

// Case-insensitive comparison of identifiers (component names, class names).
bool SameText(std::wstring_view A, std::wstring_view B);

} // namespace vcl
