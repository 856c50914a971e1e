// Control states, colours under the active style, and colour arithmetic.
#pragma once
#include "kit/drawutils/kitbase.h"

namespace zk {

// The state every painter of the kit receives.
enum class TzksCtrlState : std::uint8_t { zksNormal, zksHot, zksPressed, zksFocused, zksDisabled };
using enum TzksCtrlState;
using TzksCtrlStates = TSet<TzksCtrlState, std::uint8_t>;

// A handler may set ACanChange to false to veto a page change.
using TzkCanChangePageEvent = TEvent<TObject*, int, bool&>;

// Styled means a custom style is active for the control (nil: the application's style).
bool IsCustomStyle(const TControl* Control);
bool IsWindowsNamedStyle(const TControl* Control);
TColor GetStyleSystemColor(TColor Color, const TControl* Control);
TColor GetEditBrushColor(TzksCtrlState State, const TControl* Control);
TColor GetEditTextColor(TzksCtrlState State, const TControl* Control);

// Text colours of standard elements, from the style's element colours.
TColor GetPushButtonTextColor(TzksCtrlState State, const TControl* Control);
TColor GetToolButtonTextColor(TzksCtrlState State, const TControl* Control);
TColor GetCheckBoxTextColor(TzksCtrlState State, const TControl* Control);
TColor GetHeaderTextColor(TzksCtrlState State, const TControl* Control);
TColor GetTabTextColor(TzksCtrlState State, const TControl* Control);
TColor GetButtonTabTextColor(TzksCtrlState State, const TControl* Control);
TColor GetCaptionTextColor(TzksCtrlState State, const TControl* Control);
TColor GetPopupItemTextColor(TzksCtrlState State, const TControl* Control);
TColor GetSelectionTextColor(const TControl* Control);

// Colour arithmetic; results are plain RGB with the top byte 0.
TColor DarkerColor(TColor Color, std::uint8_t Percent);
TColor LighterColor(TColor Color, std::uint8_t Percent);
TColor MixColors(TColor Color1, TColor Color2);
TColor NearContrastColor(TColor Color);
bool IsLightColor(TColor Color, const TControl* Control);
bool IsDarkFaceColor(const TControl* Control);
bool IsDarkWindowColor(const TControl* Control);
// $AARRGGBB, as a 32-bit DIB pixel.
std::uint32_t ColorToPixel(TColor Color, std::uint8_t Alpha);

} // namespace zk
