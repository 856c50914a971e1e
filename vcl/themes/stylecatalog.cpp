/*
 * Maps a themed element's part and state numbers to the text keys and state names of a style. A
 * constant table holds one row for each supported part, with its key, its painter and a compact
 * string that lists its states. FindPartInfo picks the row for an element's details, and
 * StateChain then turns that row and a state number into names to try, from the most specific to
 * "normal". PartKeys and StateNamesOf read the same table the other way, listing which keys exist
 * and which state names a key can have. Nothing here changes after initialisation, so results
 * depend on the arguments alone.
 */
#include "vcl/themes/stylecatalog.h"
#include <algorithm>
#include <set>
#include <string_view>

namespace vcl {

namespace {

using P = TPartPainter;

// In this and the other state strings '|' separates the states and '>' the fallbacks within one
// state. Position carries the meaning: the first entry is state 1, so inserting or reordering
// entries shifts every state after them.
constexpr const char* S4 = "normal|hot|pressed|disabled";
// Twelve states in three groups of four: unchecked, checked and mixed. A mixed state falls back
// through the checked one before the plain one, so a style that defines only checked looks still
// covers it. State 10, for example, reads "mixedhot>mixed>checkedhot>checked>hot" and becomes
// those five names followed by "normal".
constexpr const char* CheckStates =
    "normal|hot|pressed|disabled|checked|checkedhot>checked>hot|checkedpressed>checked>pressed|"
    "checkeddisabled>checked>disabled|mixed>checked|mixedhot>mixed>checkedhot>checked>hot|"
    "mixedpressed>mixed>checkedpressed>checked>pressed|mixeddisabled>mixed>checkeddisabled>checked>disabled";
// Four arrow directions with four states each, numbered 1 to 16. The names leave the direction
// out, so state 6, the second entry of the second group, gives plain "hot" just as state 2 does.
constexpr const char* ScrollArrowStates =
    "normal|hot|pressed|disabled|normal|hot|pressed|disabled|normal|hot|pressed|disabled|normal|hot|pressed|"
    "disabled";
// The second group of four serves inactive windows. Only its resting state has a name of its own:
// state 5 gives "inactive" and then "normal", while states 6 to 8 reuse "hot", "pressed" and
// "disabled".
constexpr const char* CaptionButtonStates =
    "normal|hot|pressed|disabled|inactive>normal|hot|pressed|disabled";

// Each pair of element and part stands in one row, because FindPartInfo stops at the first match
// and a second row for the pair would never be found. Keys may repeat, and parts that share a look
// do share one, as the window captions do. Where a row has a second key, that key is itself the
// main key of another row. State strings follow the platform's numbering for that part, not a
// common pattern: MENU_POPUPCHECKBACKGROUND starts with "disabled", so its state 1 is the disabled
// one.
const TPartInfo Catalog[] = {
    {teButton, BP_PUSHBUTTON, "button.push", nullptr, P::Box,
     "normal|hot|pressed|disabled|defaulted|defaulted", 0, 0},
    {teButton, BP_RADIOBUTTON, "button.radio", nullptr, P::Radio, CheckStates, 13, 13},
    {teButton, BP_CHECKBOX, "button.checkbox", nullptr, P::CheckBox, CheckStates, 13, 13},
    {teButton, BP_GROUPBOX, "button.groupbox", nullptr, P::Frame, "normal|disabled", 0, 0},
    {teComboBox, CP_DROPDOWNBUTTON, "combobox.button", nullptr, P::DropDown, S4, 17, 17},
    {teComboBox, CP_DROPDOWNBUTTONRIGHT, "combobox.button", nullptr, P::DropDown, S4, 17, 17},
    {teComboBox, CP_DROPDOWNBUTTONLEFT, "combobox.button", nullptr, P::DropDown, S4, 17, 17},
    {teComboBox, CP_BORDER, "combobox.border", "edit.border", P::Box, "normal|hot|focused>hot|disabled", 0,
     0},
    {teComboBox, CP_READONLY, "combobox.readonly", "button.push", P::Box, S4, 0, 0},
    {teEdit, EP_EDITTEXT, "edit.text", nullptr, P::Box,
     "normal|hot|selected>focused>hot|disabled|focused>hot|readonly>disabled", 0, 0},
    {teEdit, EP_EDITBORDER_NOSCROLL, "edit.border", nullptr, P::Box, "normal|hot|focused>hot|disabled", 0, 0},
    {teHeader, 0, "header.background", nullptr, P::Box, "normal", 0, 0},
    {teHeader, HP_HEADERITEM, "header.item", nullptr, P::Box, "normal|hot|pressed", 0, 0},
    {teHeader, HP_HEADERSORTARROW, "header.sortarrow", nullptr, P::Arrow, "normal|normal", 12, 8},
    {teMenu, MENU_BARBACKGROUND, "menu.bar", nullptr, P::Box, "normal|inactive>normal", 0, 0},
    {teMenu, MENU_BARITEM, "menu.baritem", nullptr, P::Box,
     "normal|hot|pressed|disabled|disabledhot>disabled|disabledpressed>disabled", 0, 0},
    {teMenu, MENU_POPUPBACKGROUND, "menu.popup", nullptr, P::Box, "normal", 0, 0},
    {teMenu, MENU_POPUPBORDERS, "menu.popupborders", nullptr, P::Frame, "normal", 0, 0},
    {teMenu, MENU_POPUPCHECK, "menu.check", nullptr, P::MenuCheck, "normal|disabled|normal|disabled", 16, 16},
    {teMenu, MENU_POPUPCHECKBACKGROUND, "menu.checkbackground", nullptr, P::Box, "disabled|normal|normal", 22,
     22},
    {teMenu, MENU_POPUPGUTTER, "menu.gutter", nullptr, P::VertLine, "normal", 3, 0},
    {teMenu, MENU_POPUPITEM, "menu.item", nullptr, P::Box, "normal|hot|disabled|disabledhot>disabled", 0, 0},
    {teMenu, MENU_POPUPSEPARATOR, "menu.separator", nullptr, P::HorzLine, "normal", 0, 6},
    {teMenu, MENU_POPUPSUBMENU, "menu.submenu", nullptr, P::Arrow, "normal|disabled", 16, 16},
    {teMenu, MENU_SYSTEMCLOSE, "menu.systembutton", nullptr, P::CaptionButton, "normal|disabled", 16, 16},
    {teMenu, MENU_SYSTEMMAXIMIZE, "menu.systembutton", nullptr, P::CaptionButton, "normal|disabled", 16, 16},
    {teMenu, MENU_SYSTEMMINIMIZE, "menu.systembutton", nullptr, P::CaptionButton, "normal|disabled", 16, 16},
    {teMenu, MENU_SYSTEMRESTORE, "menu.systembutton", nullptr, P::CaptionButton, "normal|disabled", 16, 16},
    {teMonthCal, MC_GRIDCELLBACKGROUND, "grid.selection", nullptr, P::Box,
     "normal|hot|selectedhot>normal|notfocused>normal|today>hot", 0, 0},
    {teProgress, PP_BAR, "progress.bar", nullptr, P::Box, "normal", 0, 0},
    {teProgress, PP_BARVERT, "progress.bar", nullptr, P::Box, "normal", 0, 0},
    {teProgress, PP_CHUNK, "progress.chunk", nullptr, P::Box, "normal", 0, 0},
    {teProgress, PP_CHUNKVERT, "progress.chunk", nullptr, P::Box, "normal", 0, 0},
    {teScrollBar, SBP_ARROWBTN, "scrollbar.arrow", nullptr, P::ScrollArrow, ScrollArrowStates, 17, 17},
    {teScrollBar, SBP_THUMBBTNHORZ, "scrollbar.thumb", nullptr, P::Box, "normal|hot|pressed|disabled|hot", 17,
     17},
    {teScrollBar, SBP_THUMBBTNVERT, "scrollbar.thumb", nullptr, P::Box, "normal|hot|pressed|disabled|hot", 17,
     17},
    {teScrollBar, SBP_LOWERTRACKHORZ, "scrollbar.track", nullptr, P::Box,
     "normal|hot|pressed|disabled|normal", 0, 0},
    {teScrollBar, SBP_UPPERTRACKHORZ, "scrollbar.track", nullptr, P::Box,
     "normal|hot|pressed|disabled|normal", 0, 0},
    {teScrollBar, SBP_LOWERTRACKVERT, "scrollbar.track", nullptr, P::Box,
     "normal|hot|pressed|disabled|normal", 0, 0},
    {teScrollBar, SBP_UPPERTRACKVERT, "scrollbar.track", nullptr, P::Box,
     "normal|hot|pressed|disabled|normal", 0, 0},
    {teScrollBar, SBP_SIZEBOX, "scrollbar.sizebox", nullptr, P::SizeGrip, "normal|normal", 17, 17},
    {teSpin, SPNP_UP, "spin.button", "scrollbar.arrow", P::SpinArrow, S4, 15, 11},
    {teSpin, SPNP_DOWN, "spin.button", "scrollbar.arrow", P::SpinArrow, S4, 15, 11},
    {teSpin, SPNP_UPHORZ, "spin.button", "scrollbar.arrow", P::SpinArrow, S4, 11, 15},
    {teSpin, SPNP_DOWNHORZ, "spin.button", "scrollbar.arrow", P::SpinArrow, S4, 11, 15},
    {teStatus, 0, "status.background", nullptr, P::Box, "normal", 0, 0},
    {teStatus, SP_PANE, "status.pane", nullptr, P::Box, "normal", 0, 0},
    {teStatus, SP_GRIPPERPANE, "status.pane", nullptr, P::Box, "normal", 0, 0},
    {teStatus, SP_GRIPPER, "status.gripper", nullptr, P::SizeGrip, "normal", 14, 14},
    {teTab, TABP_TABITEM, "tab.item", nullptr, P::Tab, "normal|hot|selected|disabled|focused>selected", 0, 0},
    {teTab, TABP_TABITEMLEFTEDGE, "tab.item", nullptr, P::Tab,
     "normal|hot|selected|disabled|focused>selected", 0, 0},
    {teTab, TABP_TABITEMRIGHTEDGE, "tab.item", nullptr, P::Tab,
     "normal|hot|selected|disabled|focused>selected", 0, 0},
    {teTab, TABP_TABITEMBOTHEDGE, "tab.item", nullptr, P::Tab,
     "normal|hot|selected|disabled|focused>selected", 0, 0},
    {teTab, TABP_TOPTABITEM, "tab.item", nullptr, P::Tab, "normal|hot|selected|disabled|focused>selected", 0,
     0},
    {teTab, TABP_PANE, "tab.pane", nullptr, P::Box, "normal", 0, 0},
    {teTab, TABP_BODY, "tab.body", nullptr, P::Box, "normal", 0, 0},
    {teToolBar, 0, "toolbar.background", nullptr, P::Box, "normal", 0, 0},
    {teToolBar, TP_BUTTON, "toolbar.button", nullptr, P::Box,
     "normal|hot|pressed|disabled|checked>pressed|checkedhot>checked>hot|hot|hot", 0, 0},
    {teToolBar, TP_DROPDOWNBUTTON, "toolbar.button", nullptr, P::Box, "normal|hot|pressed|disabled", 0, 0},
    {teToolBar, TP_SPLITBUTTON, "toolbar.button", nullptr, P::Box, "normal|hot|pressed|disabled", 0, 0},
    {teToolBar, TP_SPLITBUTTONDROPDOWN, "toolbar.button", nullptr, P::DropDown, "normal|hot|pressed|disabled",
     12, 0},
    {teToolBar, TP_SEPARATOR, "toolbar.separator", nullptr, P::VertLine, "normal", 6, 0},
    {teToolBar, TP_SEPARATORVERT, "toolbar.separator", nullptr, P::HorzLine, "normal", 0, 6},
    {teToolTip, TTP_STANDARD, "tooltip", nullptr, P::Box, "normal|link>normal", 0, 0},
    {teToolTip, TTP_STANDARDTITLE, "tooltip", nullptr, P::Box, "normal|link>normal", 0, 0},
    {teToolTip, TTP_BALLOON, "tooltip", nullptr, P::Box, "normal|link>normal", 0, 0},
    {teToolTip, TTP_CLOSE, "tooltip.close", "window.closebutton", P::CaptionButton, "normal|hot|pressed", 16,
     16},
    {teTreeview, TVP_TREEITEM, "treeview.item", nullptr, P::Box,
     "normal|hot|selected|disabled|notfocused>selected|hotselected>selected", 0, 0},
    {teTreeview, TVP_GLYPH, "treeview.glyph", nullptr, P::Arrow, "normal|normal", 16, 16},
    {teTreeview, TVP_HOTGLYPH, "treeview.glyph", nullptr, P::Arrow, "hot|hot", 16, 16},
    {teWindow, 0, "window.background", nullptr, P::Box, "normal", 0, 0},
    {teWindow, WP_DIALOG, "window.background", nullptr, P::Box, "normal", 0, 0},
    {teWindow, WP_CAPTION, "window.caption", nullptr, P::Box, "normal|inactive>normal|disabled>inactive", 0,
     0},
    {teWindow, WP_SMALLCAPTION, "window.caption", nullptr, P::Box, "normal|inactive>normal|disabled>inactive",
     0, 0},
    {teWindow, WP_MINCAPTION, "window.caption", nullptr, P::Box, "normal|inactive>normal|disabled>inactive",
     0, 0},
    {teWindow, WP_SMALLMINCAPTION, "window.caption", nullptr, P::Box,
     "normal|inactive>normal|disabled>inactive", 0, 0},
    {teWindow, WP_MAXCAPTION, "window.caption", nullptr, P::Box, "normal|inactive>normal|disabled>inactive",
     0, 0},
    {teWindow, WP_SMALLMAXCAPTION, "window.caption", nullptr, P::Box,
     "normal|inactive>normal|disabled>inactive", 0, 0},
    {teWindow, WP_FRAMELEFT, "window.frame", nullptr, P::Box, "normal|inactive>normal", 0, 0},
    {teWindow, WP_FRAMERIGHT, "window.frame", nullptr, P::Box, "normal|inactive>normal", 0, 0},
    {teWindow, WP_FRAMEBOTTOM, "window.frame", nullptr, P::Box, "normal|inactive>normal", 0, 0},
    {teWindow, WP_SMALLFRAMELEFT, "window.frame", nullptr, P::Box, "normal|inactive>normal", 0, 0},
    {teWindow, WP_SMALLFRAMERIGHT, "window.frame", nullptr, P::Box, "normal|inactive>normal", 0, 0},
    {teWindow, WP_SMALLFRAMEBOTTOM, "window.frame", nullptr, P::Box, "normal|inactive>normal", 0, 0},
    {teWindow, WP_SYSBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 30, 22},
    {teWindow, WP_MDISYSBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 18, 16},
    {teWindow, WP_MINBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 30, 22},
    {teWindow, WP_MDIMINBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 18, 16},
    {teWindow, WP_MAXBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 30, 22},
    {teWindow, WP_CLOSEBUTTON, "window.closebutton", "window.button", P::CaptionButton, CaptionButtonStates,
     30, 22},
    {teWindow, WP_SMALLCLOSEBUTTON, "window.closebutton", "window.button", P::CaptionButton,
     CaptionButtonStates, 18, 16},
    {teWindow, WP_MDICLOSEBUTTON, "window.closebutton", "window.button", P::CaptionButton,
     CaptionButtonStates, 18, 16},
    {teWindow, WP_RESTOREBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 30, 22},
    {teWindow, WP_MDIRESTOREBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 18, 16},
    {teWindow, WP_HELPBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 30, 22},
    {teWindow, WP_MDIHELPBUTTON, "window.button", nullptr, P::CaptionButton, CaptionButtonStates, 18, 16},
    {teGrid, 1, "grid.cell", nullptr, P::Box, "normal|selected", 0, 0},
    {teGrid, 2, "grid.fixedcell", "header.item", P::Box, "normal|hot|pressed", 0, 0},
    {teHint, 1, "hint", "tooltip", P::Box, "normal", 0, 0},
    {teHint, 2, "hint", "tooltip", P::Box, "normal", 0, 0},
    {tePanel, 1, "panel.background", nullptr, P::Box, "normal", 0, 0},
    {tePanel, 2, "panel.bevel", nullptr, P::Frame, "normal", 0, 0},
    {teToggleSwitch, 1, "toggleswitch.trackoff", nullptr, P::Capsule, S4, 44, 20},
    {teToggleSwitch, 2, "toggleswitch.trackon", nullptr, P::Capsule, S4, 44, 20},
    {teToggleSwitch, 3, "toggleswitch.thumb", nullptr, P::Circle, S4, 12, 12},
};

// Cuts s at each sep and keeps empty pieces, so n separators give n + 1 parts and an empty s gives
// one empty part. The parts are views into the caller's characters and must not outlive them; the
// table's strings are literals, so their parts stay valid.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = s.find(sep, start);
        // The last piece has no separator after it and runs to the end of s. For "checked>hot" the
        // first pass takes characters 0 to 6, the second starts at 8 and takes "hot".
        parts.push_back(
            s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        // After a trailing separator start equals the length of s, which substr still accepts, so
        // the next pass adds an empty piece and ends.
        start = end + 1;
    }
    return parts;
}

} // namespace

// Looks at element and part only; the state is left to StateChain. The result points into the
// constant table, so the caller must not free it, and it is null for a part the table lacks.
const TPartInfo* FindPartInfo(const TThemedElementDetails& Details) {
    for (const TPartInfo& p : Catalog)
        if (p.Element == Details.Element && p.Part == Details.Part)
            return &p;
    return nullptr;
}

// Builds the names to try for a state, most specific first. The chain is never empty and ends in
// "normal", so a caller can walk it without a special case for unknown states.
std::vector<std::string> StateChain(const TPartInfo& Info, int State) {
    std::vector<std::string> chain;
    auto states = Split(Info.States, '|');
    // State numbers start at 1, hence the - 1 for the index. Zero, a negative number or one past
    // the list skips the lookup and leaves just "normal". For EP_EDITTEXT, state 3 picks
    // "selected>focused>hot".
    if (State >= 1 && State <= static_cast<int>(states.size()))
        for (auto name : Split(states[State - 1], '>'))
            chain.emplace_back(name);
    // Adds the final fallback only where the string does not already end in it: "inactive>normal"
    // stays at two names, while "selected>focused>hot" grows to four.
    if (chain.empty() || chain.back() != "normal")
        chain.emplace_back("normal");
    return chain;
}

const std::vector<std::string>& PartKeys() {
    // Built on the first call and kept, which lets the function return a reference. The set drops
    // the repeats of shared keys and leaves the rest in alphabetical order.
    static const std::vector<std::string> keys = [] {
        std::set<std::string> unique;
        for (const TPartInfo& p : Catalog)
            unique.insert(p.Key);
        return std::vector<std::string>(unique.begin(), unique.end());
    }();
    return keys;
}

// Joins the state names of every row with this key, fallbacks included, sorted and without
// repeats. For "treeview.glyph" one row brings "normal" and the other "hot", so the result is
// "hot", "normal". A row's second key is not considered.
std::vector<std::string> StateNamesOf(const std::string& Key) {
    // Seeded because StateChain can end in "normal" even where a row never lists it, as with
    // TVP_HOTGLYPH. An unknown key therefore returns this one name, not an empty list.
    std::set<std::string> names{"normal"};
    for (const TPartInfo& p : Catalog)
        if (Key == p.Key)
            for (auto state : Split(p.States, '|'))
                for (auto name : Split(state, '>'))
                    names.emplace(name);
    return std::vector<std::string>(names.begin(), names.end());
}

} // namespace vcl
