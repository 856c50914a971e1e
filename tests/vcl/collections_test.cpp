/*
 * Checks that a collection keeps its items in index order, copies them by value and folds
 * bracketed changes into one update. TNamedItem carries the text a copy has to bring across;
 * TNamedItems counts its updates, so the test can tell one notification from several.
 */
#include <gtest/gtest.h>
#include "vcl/core/collections.h"

using namespace vcl;

namespace {

class TNamedItem : public TCollectionItem {
    VCL_CLASS(TNamedItem, TCollectionItem)
  public:
    using TCollectionItem::TCollectionItem;
    bool Assign(const TPersistent* Source) override {
        // A null source or one of another class fails the cast: Text stays as it was and the
        // caller gets false.
        auto src = dynamic_cast<const TNamedItem*>(Source);
        if (!src)
            return false;
        Text = src->Text;
        return true;
    }
    std::wstring Text;
};

class TNamedItems : public TCollection {
    VCL_CLASS(TNamedItems, TCollection)
  public:
    // The factory has to make TNamedItem objects, because Item casts to that class without a
    // check.
    TNamedItems() : TCollection([](TCollection* c) { return new TNamedItem(c); }) {}
    TNamedItem* Item(int Index) const { return static_cast<TNamedItem*>(Items(Index)); }
    int Updates = 0;

  protected:
    void Update(TCollectionItem*) override { ++Updates; }
};

} // namespace

TEST(Collection, OwnsOrdersAndCopiesItems) {
    TNamedItems list;
    auto* a = static_cast<TNamedItem*>(list.Add());
    auto* b = static_cast<TNamedItem*>(list.Add());
    a->Text = L"a";
    b->Text = L"b";
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(b->Index(), 1);
    EXPECT_EQ(b->Collection(), &list);
    EXPECT_NE(a->ID(), b->ID());
    EXPECT_THROW(list.Items(2), EListError);
    EXPECT_THROW(list.Items(-1), EListError);

    // From a, b this gives b, a; the insertion at 1 then gives b, c, a.
    b->SetIndex(0);
    EXPECT_EQ(list.Item(0), b);
    auto* c = static_cast<TNamedItem*>(list.Insert(1));
    EXPECT_EQ(list.Item(1), c);
    EXPECT_EQ(list.Item(2), a);

    list.SetItems(1, a); // copies, the item stays where it is
    EXPECT_EQ(list.Item(1), c);
    EXPECT_EQ(c->Text, L"a");

    delete c; // an item removes itself from its collection
    EXPECT_EQ(list.Count(), 2);
    list.Delete(0);
    EXPECT_EQ(list.Item(0), a);

    // Three items against the single one in list show that Assign replaces what was there instead
    // of adding to it.
    TNamedItems copy;
    copy.Add();
    copy.Add();
    copy.Add();
    copy.Updates = 0;
    EXPECT_TRUE(copy.Assign(&list));
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Item(0)->Text, L"a");
    EXPECT_NE(copy.Item(0), a);
    EXPECT_EQ(copy.Updates, 1); // one update for the whole copy

    list.BeginUpdate();
    list.Updates = 0;
    list.Add();
    list.Clear();
    EXPECT_EQ(list.Updates, 0);
    list.EndUpdate();
    EXPECT_EQ(list.Updates, 1);
    EXPECT_EQ(list.Count(), 0);
}
