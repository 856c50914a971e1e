/*
 * Answers which colours a control should use under its current style, and does the channel
 * arithmetic for shading and for light or dark tests. Most text colour getters pair a constant
 * table row with a state and leave the choice to ElementTextColor, which asks the style for the
 * element's colour or returns a plain system colour. Results may still be system colour constants,
 * so code here that reads channels resolves them with ColorToRGB first. The code keeps no changing
 * state of its own, so calls can come in any order.
 */
#include "kit/drawutils/stylecolors.h"
#include <algorithm>
#include <cmath>
#include <cwctype>
#include "kit/drawutils/systemchecks.h"

namespace zk {

// A null Control asks about the application's active style instead of a control's own.
bool IsCustomStyle(const TControl* Control) {
    return Control ? Control->IsCustomStyleActive() : TStyleManager::IsCustomStyleActive();
}

// Matches "windows" anywhere in the name and in any letter case, so "Windows10 Dark" qualifies.
// Without a custom style the answer is false before any name is read.
bool IsWindowsNamedStyle(const TControl* Control) {
    if (!IsCustomStyle(Control))
        return false;
    std::wstring name = Control ? Control->GetStyleName() : TStyleManager::ActiveStyle()->Name();
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towlower(c); });
    return name.find(L"windows") != std::wstring::npos;
}

// Without a custom style Color comes back untouched, possibly as an unresolved constant such as
// clBtnFace.
TColor GetStyleSystemColor(TColor Color, const TControl* Control) {
    return IsCustomStyle(Control) ? StyleServices(Control)->GetSystemColor(Color) : Color;
}

// Without a custom style the state plays no part: a disabled edit gets clWindow too.
TColor GetEditBrushColor(TzksCtrlState State, const TControl* Control) {
    if (!IsCustomStyle(Control))
        return clWindow;
    return StyleServices(Control)->GetStyleColor(State == zksNormal ? scEdit : scEditDisabled);
}

// Without a custom style only zksDisabled turns grey; hot, pressed and focused keep clWindowText.
TColor GetEditTextColor(TzksCtrlState State, const TControl* Control) {
    if (!IsCustomStyle(Control))
        return State == zksDisabled ? clGrayText : clWindowText;
    return StyleServices(Control)->GetStyleFontColor(State == zksNormal ? sfEditBoxTextNormal
                                                                        : sfEditBoxTextDisabled);
}

namespace {

// One row of the element text colour table: the element of each state, the fallback and the
// plain colours.
template <class E> struct TElementTextRow {
    // Indexed by the numeric value of the state, so the entries must follow the order of
    // TzksCtrlState.
    E Elements[5]; // zksNormal .. zksDisabled
    // Returned when the style reports no text colour for the element.
    TColor Fallback;
    // The plain colours serve the unstyled case; pressed and focused have no entry of their own
    // and take PlainNormal.
    TColor PlainNormal;
    TColor PlainHot;
    TColor PlainDisabled;
};

// Styled is passed in because the callers differ in what counts as styled. For a hot PopupItemRow,
// false gives clHighlightText, while true gives the text colour of tmPopupItemHot, or clBtnFace if
// the style has none.
template <class E>
TColor ElementTextColor(const TElementTextRow<E>& Row, TzksCtrlState State, const TControl* Control,
                        bool Styled) {
    TColor plain = State == zksDisabled ? Row.PlainDisabled
                   : State == zksHot    ? Row.PlainHot
                                        : Row.PlainNormal;
    if (!Styled)
        return plain;
    TCustomStyleServices* style = StyleServices(Control);
    TThemedElementDetails details = style->GetElementDetails(Row.Elements[static_cast<int>(State)]);
    // A failed lookup returns Row.Fallback, not this starting value.
    TColor color = plain;
    return style->GetElementColor(details, ecTextColor, color) ? color : Row.Fallback;
}

constexpr TElementTextRow<TThemedButton> PushButtonRow{
    {tbPushButtonNormal, tbPushButtonHot, tbPushButtonPressed, tbPushButtonDefaulted, tbPushButtonDisabled},
    clBtnFace,
    clBtnText,
    clBtnText,
    clGrayText};
// The focused slot repeats the hot element.
constexpr TElementTextRow<TThemedToolBar> ToolButtonRow{
    {ttbButtonNormal, ttbButtonHot, ttbButtonPressed, ttbButtonHot, ttbButtonDisabled},
    clBtnFace,
    clBtnText,
    clBtnText,
    clGrayText};
constexpr TElementTextRow<TThemedButton> CheckBoxRow{{tbCheckBoxUncheckedNormal, tbCheckBoxUncheckedHot,
                                                      tbCheckBoxUncheckedPressed, tbCheckBoxUncheckedHot,
                                                      tbCheckBoxUncheckedDisabled},
                                                     clBtnText,
                                                     clBtnText,
                                                     clBtnText,
                                                     clGrayText};
// Pressed repeats the normal tab, and the focused slot holds the selected one;
// GetButtonTabTextColor relies on that.
constexpr TElementTextRow<TThemedTab> TabRow{
    {ttTabItemNormal, ttTabItemHot, ttTabItemNormal, ttTabItemSelected, ttTabItemDisabled},
    clBtnFace,
    clBtnText,
    clBtnText,
    clGrayText};
// Every state except disabled counts as an active caption.
constexpr TElementTextRow<TThemedWindow> CaptionRow{
    {twCaptionActive, twCaptionActive, twCaptionActive, twCaptionActive, twCaptionInactive},
    clBtnText,
    clCaptionText,
    clCaptionText,
    clInactiveCaptionText};
// The only row here whose plain hot colour differs from its plain normal one.
constexpr TElementTextRow<TThemedMenu> PopupItemRow{
    {tmPopupItemNormal, tmPopupItemHot, tmPopupItemNormal, tmPopupItemNormal, tmPopupItemDisabled},
    clBtnFace,
    clBtnText,
    clHighlightText,
    clGrayText};

} // namespace

TColor GetPushButtonTextColor(TzksCtrlState State, const TControl* Control) {
    return ElementTextColor(PushButtonRow, State, Control, IsCustomStyle(Control));
}

TColor GetToolButtonTextColor(TzksCtrlState State, const TControl* Control) {
    return ElementTextColor(ToolButtonRow, State, Control, IsCustomStyle(Control));
}

TColor GetCheckBoxTextColor(TzksCtrlState State, const TControl* Control) {
    return ElementTextColor(CheckBoxRow, State, Control, IsCustomStyle(Control));
}

TColor GetHeaderTextColor(TzksCtrlState State, const TControl* Control) {
    // The header's disabled entry is the disabled check box, as the table has it.
    if (State == zksDisabled) {
        // State is zksDisabled here, so only the last element is read, and without a custom style
        // the result is clGrayText.
        TElementTextRow<TThemedButton> row{{tbCheckBoxUncheckedDisabled, tbCheckBoxUncheckedDisabled,
                                            tbCheckBoxUncheckedDisabled, tbCheckBoxUncheckedDisabled,
                                            tbCheckBoxUncheckedDisabled},
                                           clBtnFace,
                                           clBtnText,
                                           clBtnText,
                                           clGrayText};
        return ElementTextColor(row, State, Control, IsCustomStyle(Control));
    }
    constexpr TElementTextRow<TThemedGrid> row{
        {tgFixedCellNormal, tgFixedCellHot, tgFixedCellPressed, tgFixedCellNormal, tgFixedCellNormal},
        clBtnFace,
        clBtnText,
        clBtnText,
        clGrayText};
    return ElementTextColor(row, State, Control, IsCustomStyle(Control));
}

TColor GetTabTextColor(TzksCtrlState State, const TControl* Control) {
    return ElementTextColor(TabRow, State, Control, IsCustomStyle(Control));
}

// A pressed button tab takes the selected tab's colour through the focused slot; without a custom
// style both states give clBtnText.
TColor GetButtonTabTextColor(TzksCtrlState State, const TControl* Control) {
    return GetTabTextColor(State == zksPressed ? zksFocused : State, Control);
}

TColor GetCaptionTextColor(TzksCtrlState State, const TControl* Control) {
    return ElementTextColor(CaptionRow, State, Control, IsCustomStyle(Control));
}

// The plain colours appear only while theming is off.
TColor GetPopupItemTextColor(TzksCtrlState State, const TControl* Control) {
    // Decided by theming, not by a custom style: the plain Windows theme answers too.
    return ElementTextColor(PopupItemRow, State, Control, StyleServices(Control)->Enabled());
}

// The order of the tests matters: the Windows version decides only for controls without a custom
// style, and a custom style goes on to its own selected-cell colour on any version.
TColor GetSelectionTextColor(const TControl* Control) {
    TCustomStyleServices* style = StyleServices(Control);
    if (!style->Enabled())
        return clHighlightText;
    bool styled = IsCustomStyle(Control);
    if (IsWindowsXP() && !styled)
        return clHighlightText;
    if (IsWindows11() && !styled)
        return clWindowText;
    TColor color = clHighlightText;
    return style->GetElementColor(style->GetElementDetails(tgCellSelected), ecTextColor, color)
               ? color
               : clHighlightText;
}

// ---------------------------------------------------------------- colour arithmetic

namespace {
// System colour constants carry no usable channels, so the colour is resolved before f sees each
// channel with p.
TColor MapChannels(TColor Color, int (*f)(int, int), int p) {
    TColor c = ColorToRGB(Color);
    return RGBColor(f(GetRValue(c), p), f(GetGValue(c), p), f(GetBValue(c), p));
}
// Expects a colour already resolved by ColorToRGB; the division drops the remainder.
int AverageOf(TColor c) {
    return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
}
} // namespace

// At 25 percent a channel of 200 loses 50 and becomes 150. The cap at 100 keeps channels from
// going below 0, so larger values also give black.
TColor DarkerColor(TColor Color, std::uint8_t Percent) {
    return MapChannels(
        Color, [](int v, int p) { return v - MulDiv(v, p, 100); }, std::min<int>(Percent, 100));
}

// Moves each channel towards 255 by a share of the distance left: 200 at 25 percent gains
// MulDiv(55, 25, 100) = 14 and becomes 214. From 100 upwards the result is white.
TColor LighterColor(TColor Color, std::uint8_t Percent) {
    return MapChannels(
        Color, [](int v, int p) { return v + MulDiv(255 - v, p, 100); }, std::min<int>(Percent, 100));
}

// Halves are rounded down: channels 255 and 0 give 127.
TColor MixColors(TColor Color1, TColor Color2) {
    TColor a = ColorToRGB(Color1), b = ColorToRGB(Color2);
    return RGBColor((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
                    (GetBValue(a) + GetBValue(b)) / 2);
}

TColor NearContrastColor(TColor Color) {
    TColor c = ColorToRGB(Color);
    int maxChannel = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
    // Brightness is the largest channel in percent, rounded: 126 gives 49 and is lightened, 127
    // gives 50 and is darkened. The 3 percent step turns white's 255 into 247 and black's 0 into
    // 8.
    int brightness = static_cast<int>(std::nearbyint(maxChannel / 255.0 * 100.0));
    return brightness >= 50 ? DarkerColor(c, 3) : LighterColor(c, 3);
}

// An average of exactly 127 is light here and dark in the two tests below, so they are not strict
// opposites.
bool IsLightColor(TColor Color, const TControl* Control) {
    return AverageOf(ColorToRGB(GetStyleSystemColor(Color, Control))) >= 127;
}

bool IsDarkFaceColor(const TControl* Control) {
    return AverageOf(ColorToRGB(GetStyleSystemColor(clBtnFace, Control))) <= 127;
}

bool IsDarkWindowColor(const TControl* Control) {
    return AverageOf(ColorToRGB(GetStyleSystemColor(clWindow, Control))) <= 127;
}

// TColor keeps red in the lowest byte while the pixel keeps blue there, so red and blue trade
// places: 0x0000FF with Alpha 255 becomes 0xFFFF0000. The channels are not multiplied by Alpha.
std::uint32_t ColorToPixel(TColor Color, std::uint8_t Alpha) {
    TColor c = ColorToRGB(Color);
    return (std::uint32_t(Alpha) << 24) | (std::uint32_t(GetRValue(c)) << 16) |
           (std::uint32_t(GetGValue(c)) << 8) | std::uint32_t(GetBValue(c));
}

} // namespace zk
