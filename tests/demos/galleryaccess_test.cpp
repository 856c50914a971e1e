// A keyboard walk over every page of the gallery: Tab reaches every control on the page that a
// screen reader hears as focusable, each once per round, and leaves every control it reaches; a group
// of radio-like buttons is one stop, on its down button, else its first.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include "demos/gallery/galleryform.h"
#include "kit/controls/button.h"
#include "kit/formtabsbar/formtabsbar.h"
#include "tests/kit/controls/accessibleprobe.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

LONG AccessibleState(HWND Wnd) {
    TAcc acc(Wnd);
    return acc ? acc.State() : 0;
}

BOOL CALLBACK AddReachable(HWND Wnd, LPARAM Found) {
    if (dynamic_cast<IzkAccessible*>(FindControl(Wnd)) && IsWindowVisible(Wnd) && IsWindowEnabled(Wnd) &&
        (AccessibleState(Wnd) & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_INVISIBLE)) == STATE_SYSTEM_FOCUSABLE)
        reinterpret_cast<std::set<HWND>*>(Found)->insert(Wnd);
    return TRUE;
}

// The kit's controls on the page a user can reach: shown, enabled and reported focusable.
std::set<HWND> ReachableControls(HWND Page) {
    std::set<HWND> found;
    EnumChildWindows(Page, AddReachable, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The control the focus is in, among Targets (the edit inside a combo box counts as the combo box).
HWND Owner(HWND Focus, const std::set<HWND>& Targets) {
    for (HWND w = Focus; w; w = GetParent(w))
        if (Targets.count(w))
            return w;
    return Focus;
}

std::wstring Describe(HWND Wnd) {
    TWinControl* c = FindControl(Wnd);
    return c ? std::wstring(c->ClassName()) + L" \"" + c->Caption() + L"\"" : L"?";
}

// The group buttons among Targets that Tab passes over: in each group (one kind of button sharing a
// GroupIndex on one parent) all but the down one, else all but the first in the parent's order.
std::set<HWND> PassedOverGroupMembers(const std::set<HWND>& Targets) {
    std::map<std::tuple<TWinControl*, int, std::wstring>, std::vector<TzkCustomButtonControl*>> groups;
    for (HWND target : Targets) {
        auto* b = dynamic_cast<TzkCustomButtonControl*>(FindControl(target));
        if (b && b->GroupIndex() > 0)
            groups[std::make_tuple(b->Parent(), b->GroupIndex(), std::wstring(b->ClassName()))].push_back(b);
    }
    std::set<HWND> passed;
    for (auto& [key, members] : groups) {
        TWinControl* parent = std::get<0>(key);
        auto order = [parent](TzkCustomButtonControl* b) { return parent->IndexOfControl(b); };
        std::sort(members.begin(), members.end(), [&](auto* a, auto* b) { return order(a) < order(b); });
        auto stop = std::find_if(members.begin(), members.end(), [](auto* b) { return b->Down(); });
        if (stop == members.end())
            stop = members.begin();
        for (auto* b : members)
            if (b != *stop)
                passed.insert(b->Handle());
    }
    return passed;
}

void PressTab() { TypeKey(VK_TAB); }

TEST(GalleryKeyboard, TabReachesEveryFocusableControlOfEveryPageOnceAndLeavesIt) {
    auto* form = Application->CreateForm<gallery::TGalleryForm>();
    form->Show();
    PumpMessages();
    for (const auto& [caption, page] : form->Pages()) {
        SCOPED_TRACE(testing::Message() << "page " << std::string(caption.begin(), caption.end()));
        form->ShowPage(caption);
        PumpMessages();
        auto* container = dynamic_cast<TWinControl*>(page);
        if (!container || !container->HandleAllocated())
            continue;
        const std::set<HWND> reachable = ReachableControls(container->Handle());
        const std::set<HWND> passedOver = PassedOverGroupMembers(reachable);
        std::set<HWND> targets;
        for (HWND w : reachable)
            if (!passedOver.count(w))
                targets.insert(w);
        if (targets.empty())
            continue;
        FindControl(*targets.begin())->SetFocus();
        PumpMessages();
        const HWND first = Owner(GetFocus(), targets);
        std::map<HWND, int> visits;
        visits[first] = 1;
        HWND last = GetFocus();
        for (int press = 0; press < 400; ++press) {
            PressTab();
            const HWND now = GetFocus();
            // Only the one tab stop of its form may keep the focus: the round is then one control.
            if (now == last && targets.size() == 1 && Owner(now, targets) == first)
                break;
            ASSERT_NE(now, last) << "Tab stayed in " << testing::PrintToString(Describe(last));
            last = now;
            const HWND owner = Owner(now, targets);
            if (owner == first)
                break;
            EXPECT_FALSE(passedOver.count(owner)) << "Tab stopped on " << testing::PrintToString(Describe(owner))
                                                  << ", not the stop of its group";
            if (targets.count(owner))
                ++visits[owner];
        }
        EXPECT_EQ(Owner(last, targets), first) << "the round never came back to the first control";
        for (HWND target : targets) {
            SCOPED_TRACE(testing::PrintToString(Describe(target)));
            EXPECT_EQ(visits[target], 1);
        }
    }
    delete form;
    PumpMessages();
}

template <class T> T* FindOn(TWinControl* Parent) {
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        if (auto* found = dynamic_cast<T*>(Parent->Controls(i)))
            return found;
        if (auto* w = dynamic_cast<TWinControl*>(Parent->Controls(i)))
            if (T* found = FindOn<T>(w))
                return found;
    }
    return nullptr;
}

// Past "New document" the keyboard reaches the documents: Tab goes on to the tabs bar, the arrows
// move along its tabs and Enter brings the focused tab's form up.
TEST(GalleryKeyboard, OnTheFormTabsPageTabReachesTheTabsBarAndEnterSwitchesDocuments) {
    auto* form = Application->CreateForm<gallery::TGalleryForm>();
    form->Show();
    ASSERT_TRUE(form->ShowPage(L"Form tabs"));
    PumpMessages();
    TWinControl* page = nullptr;
    for (const auto& [caption, p] : form->Pages())
        if (caption == L"Form tabs")
            page = dynamic_cast<TWinControl*>(p);
    ASSERT_TRUE(page);
    auto* bar = FindOn<TzkFormTabsBar>(page);
    auto* add = FindOn<TzkButton>(page);
    ASSERT_TRUE(bar && add);
    ASSERT_GE(bar->Tabs()->Count(), 2);
    add->SetFocus();
    PumpMessages();
    PressTab();
    ASSERT_EQ(GetFocus(), bar->Handle());
    const int active = bar->GetActiveTabIndex();
    // Step along the tabs to one that is not the active one, then choose it.
    if (bar->FocusedTabIndex() == active)
        TypeKey(active + 1 < bar->Tabs()->Count() ? VK_RIGHT : VK_LEFT);
    const int focused = bar->FocusedTabIndex();
    ASSERT_NE(focused, active);
    TypeKey(VK_RETURN);
    EXPECT_EQ(bar->GetActiveTabIndex(), focused);
    PressTab();
    EXPECT_NE(GetFocus(), bar->Handle()) << "Tab leaves the bar";
    delete form;
    PumpMessages();
}

// ---------------------------------------------------------------- the gallery's own chips

gallery::TChip* FocusedChip() { return dynamic_cast<gallery::TChip*>(FindControl(GetFocus())); }

gallery::TChip* FindChip(TWinControl* Parent, const std::wstring& Caption) {
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        if (auto* chip = dynamic_cast<gallery::TChip*>(Parent->Controls(i)); chip && chip->Caption() == Caption)
            return chip;
        if (auto* w = dynamic_cast<TWinControl*>(Parent->Controls(i)))
            if (gallery::TChip* found = FindChip(w, Caption))
                return found;
    }
    return nullptr;
}

TEST(GalleryKeyboard, PageAndStyleChipsAreOneTabStopPerBarMovedByArrowsAndChosenBySpaceOrEnter) {
    auto* form = Application->CreateForm<gallery::TGalleryForm>();
    form->Show();
    PumpMessages();
    const auto pages = form->Pages();
    ASSERT_GE(pages.size(), 3u);
    auto visiblePage = [&] {
        for (const auto& [caption, page] : pages)
            if (page->Visible())
                return caption;
        return std::wstring();
    };
    gallery::TChip* current = FindChip(form, pages[0].first);
    ASSERT_TRUE(current);
    current->SetFocus();
    PumpMessages();

    // The arrows move the focus only; the page changes when the user chooses.
    TypeKey(VK_DOWN);
    ASSERT_TRUE(FocusedChip());
    EXPECT_EQ(FocusedChip()->Caption(), pages[1].first);
    EXPECT_EQ(visiblePage(), pages[0].first);
    TypeKey(VK_SPACE);
    EXPECT_EQ(visiblePage(), pages[1].first);
    EXPECT_TRUE(FocusedChip()->Checked());
    // Up from the second goes to the first, then wraps to the last; Enter chooses it.
    TypeKey(VK_UP);
    TypeKey(VK_LEFT);
    ASSERT_TRUE(FocusedChip());
    EXPECT_EQ(FocusedChip()->Caption(), pages.back().first);
    TypeKey(VK_RETURN);
    EXPECT_EQ(visiblePage(), pages.back().first);

    // The bar is one stop: Tab leaves it, Shift+Tab comes back to the chosen chip; the style bar
    // before it is one stop too, on the active style.
    TypeKey(VK_TAB);
    EXPECT_FALSE(FocusedChip() && FocusedChip()->Parent() == current->Parent());
    TypeKey(VK_TAB, true);
    ASSERT_TRUE(FocusedChip());
    EXPECT_EQ(FocusedChip()->Caption(), pages.back().first);
    TypeKey(VK_TAB, true);
    ASSERT_TRUE(FocusedChip());
    EXPECT_NE(FocusedChip()->Parent(), current->Parent());
    EXPECT_EQ(FocusedChip()->Caption(), TStyleManager::ActiveStyle()->Name());
    TypeKey(VK_RIGHT);
    ASSERT_TRUE(FocusedChip());
    const std::wstring style = FocusedChip()->Caption();
    EXPECT_NE(style, TStyleManager::ActiveStyle()->Name());
    TypeKey(VK_SPACE);
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), style);

    // A reader hears a page chip as a page tab, selected when its page shows, and a style chip as a
    // radio button, checked when its style is active.
    TAcc page(FindChip(form, pages.back().first)->Handle());
    ASSERT_TRUE(page);
    EXPECT_EQ(page.Role(), ROLE_SYSTEM_PAGETAB);
    EXPECT_EQ(page.Name(), pages.back().first);
    EXPECT_NE(page.State() & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(TAcc(FindChip(form, pages[0].first)->Handle()).State() & STATE_SYSTEM_SELECTED, 0);
    TAcc chosen(FocusedChip()->Handle());
    EXPECT_EQ(chosen.Role(), ROLE_SYSTEM_RADIOBUTTON);
    EXPECT_EQ(chosen.State() & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE),
              STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(chosen.Action(), L"Check");
    TStyleManager::TrySetStyle(L"Windows");
    delete form;
    PumpMessages();
}

// The focused chip shows the dotted focus rectangle 3 pixels inside its edge (scaled); the text in
// the middle does not change.
TEST(GalleryChip, AFocusedChipShowsAFocusRectangleInsideItsEdge) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        THostForm host(400, 200);
        auto* chip = new gallery::TChip(host.Form(), gallery::TChip::TKind::PageTab);
        chip->SetCaption(L"Fonts");
        chip->SetBounds(20, 20, 140, 28);
        chip->SetParent(host.Form());
        auto* other = new gallery::TChip(host.Form(), gallery::TChip::TKind::PageTab);
        other->SetBounds(20, 60, 140, 28);
        other->SetParent(host.Form());
        if (ppi != 96)
            host.Form()->ScaleForPPI(ppi);
        host.Show();
        other->SetFocus();
        PumpMessages();
        auto plain = PaintToBitmap(chip);
        chip->SetFocus();
        PumpMessages();
        auto focused = PaintToBitmap(chip);
        const int inset = MulDiv(3, ppi, 96), w = chip->Width(), h = chip->Height();
        auto differs = [&](int y, int x0, int x1) {
            int n = 0;
            for (int x = x0; x < x1; ++x)
                n += PixelAt(plain.get(), x, y) != PixelAt(focused.get(), x, y);
            return n;
        };
        // Dotted: about every other pixel of the top and bottom lines.
        EXPECT_GE(differs(inset, inset + 2, w - inset - 2), (w - 2 * inset - 4) / 3);
        EXPECT_GE(differs(h - inset - 1, inset + 2, w - inset - 2), (w - 2 * inset - 4) / 3);
        EXPECT_EQ(differs(h / 2, inset + 2, w - inset - 2), 0);
        EXPECT_EQ(differs(inset - 2, 0, w), 0) << "nothing outside the rectangle";
    }
}

} // namespace
