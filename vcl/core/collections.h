// Collections of owned items: the list behind a component's repeated sub-objects.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "vcl/core/classes.h"
#include "vcl/core/sysutils.h"

namespace vcl {

// An index outside a list.
class EListError : public Exception {
    using Exception::Exception;
};

class TCollection;

// An item belongs to at most one collection, which owns it; destroying it removes it from there.
class TCollectionItem : public TPersistent {
    VCL_CLASS(TCollectionItem, TPersistent)
  public:
    explicit TCollectionItem(TCollection* ACollection);
    ~TCollectionItem() override;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return FCollection; }
    void SetCollection(TCollection* Value);
    int Index() const;
    void SetIndex(int Value);
    // Unique within the collection for the collection's lifetime.
    int ID() const { return FID; }
    virtual std::wstring DisplayName() const;

  protected:
    // Tells the collection that this item (or, with AllItems, every item) changed.
    void Changed(bool AllItems);

  private:
    TCollection* FCollection = nullptr;
    int FID = 0;
    friend class TCollection;
};

class TCollection : public TPersistent {
    VCL_CLASS(TCollection, TPersistent)
  public:
    // Makes a new item of the collection's item class and adds it to the collection.
    using TItemFactory = std::function<TCollectionItem*(TCollection*)>;

    explicit TCollection(TItemFactory ItemFactory);
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    // Same class of collection: the items are replaced by copies of Source's.
    bool Assign(const TPersistent* Source) override;

    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    // EListError for an index outside 0 .. Count - 1.
    TCollectionItem* Items(int Index) const;
    // Copies Value into the item at Index.
    void SetItems(int Index, TCollectionItem* Value);
    TCollectionItem* FindItemID(int ID) const;

    // Update runs once when the outermost EndUpdate closes.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // The persistent that owns the collection, if any.
    virtual TPersistent* GetOwner() const { return nullptr; }

  protected:
    // Item changed (nil: the collection as a whole). Nothing by default.
    virtual void Update(TCollectionItem* Item) {}
    void Changed();

  private:
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void CheckIndex(int Index) const;

    TItemFactory FItemFactory;
    std::vector<TCollectionItem*> FItems;
    int FUpdateCount = 0;
    int FNextID = 0;
    friend class TCollectionItem;
};

} // namespace vcl
