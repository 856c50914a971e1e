/*
 * Checks component ownership, free notifications, names, loading and design states, event
 * comparison and string lists. Small probe components record what the library tells them: one
 * keeps a reference that has to be cleared when its target goes, the other counts destructions in
 * a variable of the test. Most tests put the owner on the stack, so whatever it still owns is
 * freed at the end of the scope.
 */
#include "vcl/core/classes.h"
#include "vcl/core/sysutils.h"
#include "vcl/core/strings.h"
#include "tests/support/testsupport.h"

using namespace vcl;

namespace {
// Records what it is told and clears its reference when the referenced component goes.
class TWatcher : public TComponent {
    VCL_CLASS(TWatcher, TComponent)
  public:
    using TComponent::TComponent;
    TComponent* Ref = nullptr;
    int LoadedCalls = 0;
    bool LoadingSeenInLoaded = false;
    // Asks c to report its removal to this watcher, which matters when c belongs to another owner.
    // Passing null only drops the reference.
    void SetRef(TComponent* c) {
        Ref = c;
        if (c)
            c->FreeNotification(this);
    }

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // Removals of other components arrive here too, so only the one referred to may clear Ref.
        if (Operation == opRemove && AComponent == Ref)
            Ref = nullptr;
    }
    void Loaded() override {
        // Read before the inherited call, so that it holds the state in which Loaded was entered.
        LoadingSeenInLoaded = ComponentState().Contains(csLoading);
        TComponent::Loaded();
        ++LoadedCalls;
    }
};

class TCounted : public TComponent {
    VCL_CLASS(TCounted, TComponent)
  public:
    TCounted(TComponent* AOwner, int& Counter) : TComponent(AOwner), FCounter(Counter) {}
    ~TCounted() override { ++FCounter; }

  private:
    // The destructor writes through this reference, so the counter has to outlive the component.
    int& FCounter;
};
} // namespace

TEST(Components, OwnerFreesWhatItOwns) {
    int freed = 0;
    {
        TComponent owner(nullptr);
        auto* a = new TCounted(&owner, freed);
        new TCounted(a, freed); // owned by a: freed with it
        new TCounted(&owner, freed);
        // Only direct children count: a and the last one. The one owned by a is not among them,
        // yet it is freed as well, which makes three.
        EXPECT_EQ(owner.ComponentCount(), 2);
    }
    EXPECT_EQ(freed, 3);
}

TEST(Components, FreeNotificationClearsReferences) {
    TComponent owner(nullptr);
    TComponent unrelated(nullptr);
    auto* watcher = new TWatcher(&owner);
    // Another owner than the watcher's, so the news of the removal has to come through
    // FreeNotification.
    auto* target = new TComponent(&unrelated);
    watcher->SetRef(target);
    delete target;
    EXPECT_EQ(watcher->Ref, nullptr);
    EXPECT_EQ(unrelated.ComponentCount(), 0);
}

TEST(Components, NamesAreUniqueAndFoundWithoutCase) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName(L"Button1");
    EXPECT_EQ(owner.FindComponent(L"BUTTON1"), a);
    EXPECT_EQ(owner.FindComponent(L"Button2"), nullptr);
    auto* b = new TComponent(&owner);
    EXPECT_THROW(b->SetName(L"button1"), EComponentError);
    // The refused name is not kept, not even in part.
    EXPECT_TRUE(b->Name().empty());
}

TEST(Components, LoadingStateAndLoaded) {
    TComponent owner(nullptr);
    owner.BeginLoading();
    auto* w = new TWatcher(&owner);
    EXPECT_TRUE(w->ComponentState().Contains(csLoading));
    owner.EndLoading();
    EXPECT_EQ(w->LoadedCalls, 1);
    EXPECT_TRUE(w->LoadingSeenInLoaded);
    EXPECT_FALSE(w->ComponentState().Contains(csLoading));
    EXPECT_FALSE(owner.ComponentState().Contains(csLoading));
}

TEST(Components, DesigningAndDestroyingStates) {
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    owner.SetDesigning(true);
    EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
    // Created after the switch, so it has to take the state over from its owner.
    auto* later = new TComponent(&owner);
    EXPECT_TRUE(later->ComponentState().Contains(csDesigning));
    owner.Destroying();
    EXPECT_TRUE(child->ComponentState().Contains(csDestroying));
}

TEST(Components, EventsCompareByObjectAndMethod) {
    struct THandler {
        int Calls = 0;
        void A(TObject*) { ++Calls; }
        void B(TObject*) { ++Calls; }
    } h1, h2;
    TNotifyEvent a1 = TNotifyEvent::Bind(&h1, &THandler::A);
    EXPECT_TRUE(a1 == TNotifyEvent::Bind(&h1, &THandler::A));
    EXPECT_FALSE(a1 == TNotifyEvent::Bind(&h1, &THandler::B));
    EXPECT_FALSE(a1 == TNotifyEvent::Bind(&h2, &THandler::A));
    TNotifyEvent none;
    EXPECT_FALSE(none.Assigned());
    none(nullptr); // calling an unassigned event does nothing
    a1(nullptr);
    EXPECT_EQ(h1.Calls, 1);
}

TEST(StringLists, SortedListsPlaceAndFindWithoutCase) {
    TStringList list;
    list.SetSorted(true);
    // The second apple is dropped as a duplicate of Apple, which leaves Apple, banana, pear:
    // banana is at 1 and pear at 2.
    for (const wchar_t* s : {L"pear", L"Apple", L"banana", L"apple"})
        list.Add(s);
    EXPECT_EQ(list.Count(), 3); // duplicates ignored, case-insensitively
    EXPECT_EQ(list.Strings(0), L"Apple");
    EXPECT_EQ(list.Strings(2), L"pear");
    EXPECT_EQ(list.IndexOf(L"BANANA"), 1);
    EXPECT_EQ(list.IndexOf(L"cherry"), -1);
    list.SetDuplicates(dupError);
    EXPECT_THROW(list.Add(L"PEAR"), EStringListError);
    EXPECT_THROW(list.Strings(5), EStringListError);
}

TEST(StringLists, TextSplitsAndJoinsLinesAndNotifiesOnce) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    // CR LF, a lone LF and a lone CR each end a line. Text joins with CR LF and closes the last
    // line as well, so the result differs from what was set.
    list.SetText(L"one\r\ntwo\nthree\rfour");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Strings(3), L"four");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.Text(), L"one\r\ntwo\r\nthree\r\nfour\r\n");
    TStringList copy;
    copy.Assign(&list);
    EXPECT_EQ(copy.Text(), list.Text());
}
