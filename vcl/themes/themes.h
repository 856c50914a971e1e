// Style services: what a control asks of the active style (colours, element painting).
// The system style "Windows" paints through UxTheme when themes are on and answers "not styled".
#pragma once
#include <windows.h>
#include <uxtheme.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "vcl/core/types.h"
#include "vcl/graphics/graphics.h"

namespace vcl {

class TControl;

enum class TThemedElement { teButton, teComboBox, teEdit, teHeader, teListView, teMenu, tePage, teProgress,
                            teRebar, teScrollBar, teSpin, teStatus, teTab, teToolBar, teToolTip,
                            teTrackBar, teTreeview, teWindow, teGrid, teHint, tePanel, teTextStyle,
                            teCount };
using enum TThemedElement;

// An element of a style: the themed element class, its part and state (UxTheme numbering).
struct TThemedElementDetails {
    TThemedElement Element = teButton;
    int Part = 0;
    int State = 0;
    friend bool operator==(const TThemedElementDetails&, const TThemedElementDetails&) = default;
};

// Element enumerations with the class library's identifiers. Each maps to a themed element,
// a part and a state (GetElementDetails).
enum class TThemedButton { tbButtonDontCare, tbButtonRoot, tbPushButtonNormal, tbPushButtonHot,
                           tbPushButtonPressed, tbPushButtonDisabled, tbPushButtonDefaulted,
                           tbPushButtonDefaultedAnimating, tbRadioButtonUncheckedNormal, tbRadioButtonUncheckedHot,
                           tbRadioButtonUncheckedPressed, tbRadioButtonUncheckedDisabled,
                           tbRadioButtonCheckedNormal, tbRadioButtonCheckedHot, tbRadioButtonCheckedPressed,
                           tbRadioButtonCheckedDisabled, tbCheckBoxUncheckedNormal, tbCheckBoxUncheckedHot,
                           tbCheckBoxUncheckedPressed, tbCheckBoxUncheckedDisabled, tbCheckBoxCheckedNormal,
                           tbCheckBoxCheckedHot, tbCheckBoxCheckedPressed, tbCheckBoxCheckedDisabled,
                           tbCheckBoxMixedNormal, tbCheckBoxMixedHot, tbCheckBoxMixedPressed,
                           tbCheckBoxMixedDisabled };
using enum TThemedButton;
enum class TThemedToolBar { ttbToolBarDontCare, ttbToolBarRoot, ttbButtonNormal, ttbButtonHot, ttbButtonPressed,
                            ttbButtonDisabled, ttbButtonChecked, ttbButtonCheckedHot };
using enum TThemedToolBar;
enum class TThemedTab { ttTabDontCare, ttTabRoot, ttTabItemNormal, ttTabItemHot, ttTabItemSelected,
                        ttTabItemDisabled, ttTabItemFocused, ttPane, ttBody };
using enum TThemedTab;
enum class TThemedWindow { twWindowDontCare, twWindowRoot, twCaptionActive, twCaptionInactive,
                           twCaptionDisabled };
using enum TThemedWindow;
enum class TThemedMenu { tmMenuDontCare, tmMenuRoot, tmPopupItemNormal, tmPopupItemHot, tmPopupItemDisabled,
                         tmPopupItemDisabledHot };
using enum TThemedMenu;
enum class TThemedGrid { tgGridDontCare, tgGridRoot, tgCellNormal, tgCellSelected, tgFixedCellNormal,
                         tgFixedCellHot, tgFixedCellPressed };
using enum TThemedGrid;

// The style's own colours for control kinds.
enum class TStyleColor { scBorder, scButtonDisabled, scButtonFocused, scButtonHot, scButtonNormal,
                         scButtonPressed, scComboBox, scComboBoxDisabled, scEdit, scEditDisabled, scGrid,
                         scGenericBackground, scGenericGradientBase, scGenericGradientEnd, scHintGradientBase,
                         scHintGradientEnd, scListBox, scListBoxDisabled, scListView, scPanel, scPanelDisabled,
                         scSplitter, scToolBarGradientBase, scToolBarGradientEnd, scTreeView, scWindow };
using enum TStyleColor;
// The style's font colours.
enum class TStyleFont { sfButtonTextDisabled, sfButtonTextFocused, sfButtonTextHot, sfButtonTextNormal,
                        sfButtonTextPressed, sfCaptionTextInactive, sfCaptionTextNormal, sfEditBoxTextDisabled,
                        sfEditBoxTextFocused, sfEditBoxTextHot, sfEditBoxTextNormal, sfEditBoxTextSelected,
                        sfListItemTextDisabled, sfListItemTextFocused, sfListItemTextHot, sfListItemTextNormal,
                        sfListItemTextSelected, sfMenuItemTextDisabled, sfMenuItemTextHot, sfMenuItemTextNormal,
                        sfMenuItemTextSelected, sfPanelTextDisabled, sfPanelTextNormal,
                        sfPopupMenuItemTextDisabled, sfPopupMenuItemTextHot, sfPopupMenuItemTextNormal,
                        sfPopupMenuItemTextSelected, sfTabTextActiveDisabled, sfTabTextActiveHot,
                        sfTabTextActiveNormal, sfTabTextInactiveDisabled, sfTabTextInactiveHot,
                        sfTabTextInactiveNormal, sfWindowTextDisabled, sfWindowTextNormal };
using enum TStyleFont;
// Colours an element can answer.
enum class TElementColor { ecBorderColor, ecFillColor, ecTextColor, ecEdgeLightColor, ecEdgeHighlightColor,
                           ecEdgeShadowColor, ecEdgeDkShadowColor, ecEdgeFillColor, ecTransparentColor,
                           ecGradientColor1, ecGradientColor2, ecGradientColor3, ecGradientColor4,
                           ecGradientColor5, ecShadowColor, ecGlowColor, ecTextBorderColor, ecTextShadowColor,
                           ecGlyphTextColor, ecGlowColor2, ecFillColorHint, ecBorderColorHint,
                           ecAccentColorHint, ecTextColorHint, ecHeading1TextColor, ecHeading2TextColor,
                           ecBodyTextColor };
using enum TElementColor;
enum class TThemedStatus { tsStatusDontCare, tsStatusRoot, tsPane, tsGripperPane, tsGripper };
using enum TThemedStatus;

class TCustomStyleServices {
public:
    virtual ~TCustomStyleServices() = default;
    virtual std::wstring Name() const = 0;
    // Theming (or the style) is on.
    virtual bool Enabled() const = 0;
    virtual bool IsSystemStyle() const = 0;
    // A system colour as the style shows it; an RGB colour passes through.
    virtual TColor GetSystemColor(TColor Color) const = 0;

    virtual TColor GetStyleColor(TStyleColor Color) const = 0;
    virtual TColor GetStyleFontColor(TStyleFont Font) const = 0;
    // False when the element has no such colour.
    virtual bool GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                                 TColor& Color) = 0;

    TThemedElementDetails GetElementDetails(TThemedButton Detail) const;
    TThemedElementDetails GetElementDetails(TThemedWindow Detail) const;
    TThemedElementDetails GetElementDetails(TThemedMenu Detail) const;
    TThemedElementDetails GetElementDetails(TThemedGrid Detail) const;
    TThemedElementDetails GetElementDetails(TThemedTab Detail) const;
    TThemedElementDetails GetElementDetails(TThemedStatus Detail) const;
    TThemedElementDetails GetElementDetails(TThemedToolBar Detail) const;

    virtual bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                             const TRect* ClipRect = nullptr, int DPI = 0) = 0;
    // Paints what the parent shows under Wnd into DC.
    virtual bool DrawParentBackground(HWND Wnd, HDC DC, const TThemedElementDetails* Details,
                                      bool OnlyIfTransparent, const TRect* Bounds = nullptr) = 0;
};

// The operating system's look: UxTheme when themes are on, the classic look otherwise.
class TSystemStyleServices : public TCustomStyleServices {
public:
    TSystemStyleServices();
    ~TSystemStyleServices() override;
    std::wstring Name() const override { return L"Windows"; }
    bool Enabled() const override;
    bool IsSystemStyle() const override { return true; }
    TColor GetSystemColor(TColor Color) const override { return Color; }
    TColor GetStyleColor(TStyleColor Color) const override;
    TColor GetStyleFontColor(TStyleFont Font) const override;
    bool GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                         TColor& Color) override;
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect* ClipRect,
                     int DPI) override;
    bool DrawParentBackground(HWND Wnd, HDC DC, const TThemedElementDetails* Details, bool OnlyIfTransparent,
                              const TRect* Bounds) override;
    // Tests force the themed or the classic branch; nullopt follows the system.
    static void SetThemesOverride(std::optional<bool> Value);
    void ThemeChanged();

private:
    HTHEME Theme(TThemedElement Element);
    std::vector<HTHEME> FThemes;
};

class TStyleManager {
public:
    static TCustomStyleServices* ActiveStyle();
    static TCustomStyleServices* SystemStyle();
    static bool IsCustomStyleActive();
    static std::vector<std::wstring> StyleNames();
    // The registered style of that name, or nil.
    static TCustomStyleServices* Style(const std::wstring& Name);
    static bool TrySetStyle(const std::wstring& Name);
    // Registers a style (the manager owns it); false when a style of that name exists.
    static bool RegisterStyle(std::unique_ptr<TCustomStyleServices> Style);
    // Removes a registered style; the system style stays. The active one falls back to it.
    static void UnRegisterStyle(const std::wstring& Name);
};

// The style that applies to a control: its own or inherited StyleName, else the active style.
TCustomStyleServices* StyleServices(const TControl* Control = nullptr);

}  // namespace vcl
