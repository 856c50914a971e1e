// A keyboard walk over every page of the gallery: Tab reaches every control on the page that a
// screen reader hears as focusable, each once per round, and leaves every control it reaches; a group
// of radio-like buttons is one stop, on its down button, else its first.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include "demos/gallery/galleryform.h"
#include "kit/controls/buttoncontrol.h"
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

void PressTab() {
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, VK_TAB, 1);
    PostMessageW(focus, WM_KEYUP, VK_TAB, 0xC0000001);
    Application->ProcessMessages();
    PumpMessages(200);
}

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

} // namespace
