// The element parts a style file describes: for each themed element part its key in the file, how
// the style engine paints it, the names of its states and its size at 96 DPI.
#pragma once
#include <string>
#include <vector>
#include "vcl/themes/elements.h"

namespace vcl {

enum class TPartPainter {
    None,
    Box,           // fill (or vertical gradient), border, rounded corners
    Frame,         // border only
    CheckBox,      // box with a check mark (checked) or a square (mixed)
    Radio,         // circle with a dot when checked
    ScrollArrow,   // box with a chevron; the direction comes from the state
    SpinArrow,     // box with a chevron; the direction comes from the part
    DropDown,      // box with a down chevron
    Arrow,         // a chevron alone; direction from the part and state
    Tab,           // box rounded at the top only
    Capsule,       // fully rounded ends
    Circle,        // a disc inset in the rectangle
    HorzLine,      // one line across the middle
    VertLine,      // one line down the middle
    CaptionButton, // box with a window-button glyph from the part
    SizeGrip,      // dots in the bottom-right corner
    MenuCheck,     // a check mark or a bullet (from the state)
};

struct TPartInfo {
    TThemedElement Element;
    int Part;
    const char* Key;
    const char* FallbackKey; // recipes missing under Key are looked up here (may be nullptr)
    TPartPainter Painter;
    // State names by state number 1..n, separated by '|'; a name may carry its fallbacks after
    // '>' ("checkedhot>checked>hot"). Every chain ends in "normal". Part-level elements (state 0)
    // use "normal".
    const char* States;
    int Width, Height; // 0 when the part has no natural size
};

// The part of an element, or nullptr when the engine does not know it.
const TPartInfo* FindPartInfo(const TThemedElementDetails& Details);
// The names to try for a state, most specific first, "normal" last.
std::vector<std::string> StateChain(const TPartInfo& Info, int State);
// Every key, for validating style files.
const std::vector<std::string>& PartKeys();
// The state names a key accepts (all states of all parts that use the key).
std::vector<std::string> StateNamesOf(const std::string& Key);

} // namespace vcl
