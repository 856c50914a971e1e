// Group keys: one tab stop per group and the arrow keys within it; also the group's release rule.
#include "kit/controls/buttongroupkeys.h"
#include <vector>
#include "kit/controls/buttoncontrol.h"

namespace zk {

namespace {

bool TakesGroupFocus(TWinControl* Control) {
    if (!Control->Visible() || !Control->Enabled())
        return false;
    auto* button = dynamic_cast<TzkCustomButtonControl*>(Control);
    return !button || button->CanFocused();
}

// The members of From's group in Tab order (the parent's list), From included.
std::vector<TWinControl*> GroupMembers(TWinControl* From, const TzkGroupMember& IsMember) {
    // From goes in without asking IsMember, so the list is never empty and the search for From in
    // NextGroupMember finds it.
    std::vector<TWinControl*> members;
    TWinControl* parent = From->Parent();
    if (!parent)
        return {From};
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent->Controls(i)); w && (w == From || IsMember(w)))
            members.push_back(w);
    return members;
}

// The predicate keeps the bare Button pointer and reads GroupIndex at each call, so it must not
// outlive the button. Index 0 means ungrouped: two buttons that both have 0 do not match.
TzkGroupMember ButtonGroupOf(TzkCustomButtonControl* Button) {
    return [Button](TWinControl* Other) {
        auto* other = dynamic_cast<TzkCustomButtonControl*>(Other);
        return other && Button->GroupIndex() > 0 && other->GroupIndex() == Button->GroupIndex() &&
               other->Parent() == Button->Parent() && Button->IsGroupKind(other);
    };
}

// Arrows move within a group; a button whose arrows open its drop-down keeps them for that.
bool ArrowsMoveInGroup(TzkCustomButtonControl* Button) {
    return Button->GroupIndex() > 0 && Button->CanFocused() && Button->IsGroupKind(Button) &&
           !Button->DropDownMenu() && !Button->GalleryMenu();
}

} // namespace

bool GroupArrowDirection(WPARAM Key, bool& Forward) {
    switch (Key) {
    case VK_LEFT:
    case VK_UP:
        Forward = false;
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        Forward = true;
        return true;
    }
    return false;
}

TWinControl* NextGroupMember(TWinControl* From, bool Forward, const TzkGroupMember& IsMember) {
    const std::vector<TWinControl*> members = GroupMembers(From, IsMember);
    const int count = static_cast<int>(members.size());
    int at = 0;
    while (at < count && members[at] != From)
        ++at;
    // Steps 1 to count - 1 visit each other member once, nearest first; a group of one skips the
    // loop and yields From.
    for (int step = 1; step < count; ++step) {
        // C++ % keeps the sign, so count is added before the second %: going back from member 0 of
        // 4 gives -1, then 3.
        TWinControl* next = members[((Forward ? at + step : at - step) % count + count) % count];
        if (TakesGroupFocus(next))
            return next;
    }
    return From;
}

TWinControl* GroupTabStopHolder(TWinControl* AnyMember, const TzkGroupMember& IsMember,
                                const TzkGroupMember& IsChosen) {
    TWinControl* first = nullptr;
    for (TWinControl* member : GroupMembers(AnyMember, IsMember)) {
        if (!TakesGroupFocus(member))
            continue;
        // A chosen member that cannot take the focus was skipped above, so a group whose down
        // button is disabled keeps a tab stop.
        if (IsChosen(member))
            return member;
        if (!first)
            first = member;
    }
    return first;
}

bool WantsButtonGroupArrow(TzkCustomButtonControl* Button, WPARAM Key) {
    bool forward = false;
    return GroupArrowDirection(Key, forward) && ArrowsMoveInGroup(Button);
}

bool HandleButtonGroupArrow(TzkCustomButtonControl* Button, WPARAM Key) {
    bool forward = false;
    if (!GroupArrowDirection(Key, forward) || !ArrowsMoveInGroup(Button))
        return false;
    // The cast holds because ButtonGroupOf admits only button controls and the fallback is Button
    // itself.
    auto* next =
        static_cast<TzkCustomButtonControl*>(NextGroupMember(Button, forward, ButtonGroupOf(Button)));
    if (next == Button)
        return true;
    // The focus may not arrive, which is why it is tested before the button goes down.
    next->SetFocus();
    // The choice follows the focus, as with auto radio buttons (the new button clicks).
    if (next->Focused() && !next->Down())
        next->SetDown(true);
    return true;
}

// ---------------------------------------------------------------- the button machine's side

void TzkCustomButtonControl::ReleaseGroupButtons() {
    if (!Parent())
        return;
    // The predicate matches this button too, so the loop has to leave it out or it would raise
    // itself.
    const TzkGroupMember inGroup = ButtonGroupOf(this);
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TzkCustomButtonControl*>(Parent()->Controls(i));
            other && other != this && inGroup(other) && other->Down())
            other->SetDown(false);
}

// Outside a group each button is its own tab stop. Within one, at most one button answers true:
// with three buttons and the third down, only the third; with that one disabled, the first that
// can take the focus.
bool TzkCustomButtonControl::HoldsGroupTabStop() {
    if (FGroupIndex <= 0 || !IsGroupKind(this))
        return true;
    return GroupTabStopHolder(this, ButtonGroupOf(this), [](TWinControl* Member) {
               return static_cast<TzkCustomButtonControl*>(Member)->Down();
           }) == this;
}

} // namespace zk
