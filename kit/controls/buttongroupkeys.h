// The keyboard of a group of radio-like controls (buttons sharing a GroupIndex on one parent, a row
// of choice chips): the group is one tab stop, its chosen member (else its first), and the arrow keys
// move the focus to the previous or next member that can take it, wrapping, as in a group of radio
// buttons. The button machine (buttoncontrol.cpp) calls in here for its group buttons.
#pragma once
#include <functional>
#include "vcl/controls/controls.h"

namespace zk {
using namespace vcl;

class TzkCustomButtonControl;

// Membership of a group, asked of Member's siblings (Member itself answers true).
using TzkGroupMember = std::function<bool(TWinControl*)>;

// Up and Left go back, Down and Right forward; false for any other key.
bool GroupArrowDirection(WPARAM Key, bool& Forward);
// The member after (or before) From among its siblings that can take the focus, wrapping; From when
// there is no other.
TWinControl* NextGroupMember(TWinControl* From, bool Forward, const TzkGroupMember& IsMember);
// The group's tab stop: the first member that can take the focus and is chosen, else the first one
// that can (nullptr: none can).
TWinControl* GroupTabStopHolder(TWinControl* AnyMember, const TzkGroupMember& IsMember,
                                const TzkGroupMember& IsChosen);

// A group button's arrow keys: true when Key is one it takes (the dialog keys then leave it alone).
bool WantsButtonGroupArrow(TzkCustomButtonControl* Button, WPARAM Key);
// Moves the focus to the next button of the group and puts it down, as an arrow key in a group of
// auto radio buttons does; false when Key is none of the group's.
bool HandleButtonGroupArrow(TzkCustomButtonControl* Button, WPARAM Key);

} // namespace zk
