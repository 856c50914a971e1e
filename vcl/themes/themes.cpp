#include "vcl/themes/themes.h"
#include <uxtheme.h>
#include <vssym32.h>
#include "vcl/controls/controls.h"

namespace vcl {

namespace {
std::optional<bool> g_ThemesOverride;

const wchar_t* ThemeClassName(TThemedElement e) {
    switch (e) {
        case teButton: return L"BUTTON";
        case teComboBox: return L"COMBOBOX";
        case teEdit: return L"EDIT";
        case teHeader: return L"HEADER";
        case teListView: return L"LISTVIEW";
        case teMenu: return L"MENU";
        case tePage: return L"PAGE";
        case teProgress: return L"PROGRESS";
        case teRebar: return L"REBAR";
        case teScrollBar: return L"SCROLLBAR";
        case teSpin: return L"SPIN";
        case teStatus: return L"STATUS";
        case teTab: return L"TAB";
        case teToolBar: return L"TOOLBAR";
        case teToolTip: return L"TOOLTIP";
        case teTrackBar: return L"TRACKBAR";
        case teTreeview: return L"TREEVIEW";
        case teWindow: return L"WINDOW";
        default: return nullptr;
    }
}
}  // namespace

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedButton Detail) const {
    int d = static_cast<int>(Detail);
    if (d >= static_cast<int>(tbCheckBoxUncheckedNormal))
        return {teButton, BP_CHECKBOX, d - static_cast<int>(tbCheckBoxUncheckedNormal) + 1};
    if (d >= static_cast<int>(tbRadioButtonUncheckedNormal))
        return {teButton, BP_RADIOBUTTON, d - static_cast<int>(tbRadioButtonUncheckedNormal) + 1};
    if (d >= static_cast<int>(tbPushButtonNormal))
        return {teButton, BP_PUSHBUTTON, d - static_cast<int>(tbPushButtonNormal) + 1};
    return {teButton, 0, 0};
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedWindow Detail) const {
    switch (Detail) {
        case twCaptionActive: return {teWindow, WP_CAPTION, CS_ACTIVE};
        case twCaptionInactive: return {teWindow, WP_CAPTION, CS_INACTIVE};
        case twCaptionDisabled: return {teWindow, WP_CAPTION, CS_DISABLED};
        default: return {teWindow, 0, 0};
    }
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedMenu Detail) const {
    switch (Detail) {
        case tmPopupItemNormal: return {teMenu, MENU_POPUPITEM, MPI_NORMAL};
        case tmPopupItemHot: return {teMenu, MENU_POPUPITEM, MPI_HOT};
        case tmPopupItemDisabled: return {teMenu, MENU_POPUPITEM, MPI_DISABLED};
        case tmPopupItemDisabledHot: return {teMenu, MENU_POPUPITEM, MPI_DISABLEDHOT};
        default: return {teMenu, 0, 0};
    }
}

// The grid has no system theme class: its parts are the library's own numbering.
TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedGrid Detail) const {
    switch (Detail) {
        case tgCellNormal: return {teGrid, 1, 1};
        case tgCellSelected: return {teGrid, 1, 2};
        case tgFixedCellNormal: return {teGrid, 2, 1};
        case tgFixedCellHot: return {teGrid, 2, 2};
        case tgFixedCellPressed: return {teGrid, 2, 3};
        default: return {teGrid, 0, 0};
    }
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedTab Detail) const {
    switch (Detail) {
        case ttTabItemNormal: return {teTab, TABP_TABITEM, TIS_NORMAL};
        case ttTabItemHot: return {teTab, TABP_TABITEM, TIS_HOT};
        case ttTabItemSelected: return {teTab, TABP_TABITEM, TIS_SELECTED};
        case ttTabItemDisabled: return {teTab, TABP_TABITEM, TIS_DISABLED};
        case ttTabItemFocused: return {teTab, TABP_TABITEM, TIS_FOCUSED};
        case ttPane: return {teTab, TABP_PANE, 0};
        case ttBody: return {teTab, TABP_BODY, 0};
        default: return {teTab, 0, 0};
    }
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedStatus Detail) const {
    switch (Detail) {
        case tsPane: return {teStatus, SP_PANE, 0};
        case tsGripperPane: return {teStatus, SP_GRIPPERPANE, 0};
        case tsGripper: return {teStatus, SP_GRIPPER, 0};
        default: return {teStatus, 0, 0};
    }
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedToolBar Detail) const {
    switch (Detail) {
        case ttbButtonNormal: return {teToolBar, TP_BUTTON, TS_NORMAL};
        case ttbButtonHot: return {teToolBar, TP_BUTTON, TS_HOT};
        case ttbButtonPressed: return {teToolBar, TP_BUTTON, TS_PRESSED};
        case ttbButtonDisabled: return {teToolBar, TP_BUTTON, TS_DISABLED};
        case ttbButtonChecked: return {teToolBar, TP_BUTTON, TS_CHECKED};
        case ttbButtonCheckedHot: return {teToolBar, TP_BUTTON, TS_HOTCHECKED};
        default: return {teToolBar, 0, 0};
    }
}

TColor TSystemStyleServices::GetStyleColor(TStyleColor Color) const {
    switch (Color) {
        case scBorder: return clWindowFrame;
        case scButtonDisabled:
        case scButtonFocused:
        case scButtonHot:
        case scButtonNormal:
        case scButtonPressed:
        case scGenericBackground:
        case scGenericGradientBase:
        case scGenericGradientEnd:
        case scPanel:
        case scPanelDisabled:
        case scSplitter:
        case scToolBarGradientBase:
        case scToolBarGradientEnd:
        case scComboBoxDisabled:
        case scEditDisabled:
        case scListBoxDisabled: return clBtnFace;
        case scHintGradientBase:
        case scHintGradientEnd: return clInfoBk;
        default: return clWindow;
    }
}

TColor TSystemStyleServices::GetStyleFontColor(TStyleFont Font) const {
    switch (Font) {
        case sfButtonTextDisabled:
        case sfEditBoxTextDisabled:
        case sfListItemTextDisabled:
        case sfMenuItemTextDisabled:
        case sfPanelTextDisabled:
        case sfPopupMenuItemTextDisabled:
        case sfTabTextActiveDisabled:
        case sfTabTextInactiveDisabled:
        case sfWindowTextDisabled: return clGrayText;
        case sfCaptionTextInactive: return clInactiveCaptionText;
        case sfCaptionTextNormal: return clCaptionText;
        case sfEditBoxTextSelected:
        case sfListItemTextSelected:
        case sfMenuItemTextSelected:
        case sfPopupMenuItemTextSelected:
        case sfPopupMenuItemTextHot:
        case sfMenuItemTextHot: return clHighlightText;
        case sfButtonTextNormal:
        case sfButtonTextHot:
        case sfButtonTextPressed:
        case sfButtonTextFocused:
        case sfPanelTextNormal:
        case sfTabTextActiveNormal:
        case sfTabTextActiveHot:
        case sfTabTextInactiveNormal:
        case sfTabTextInactiveHot: return clBtnText;
        default: return clWindowText;
    }
}

bool TSystemStyleServices::GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                                           TColor& Color) {
    if (!Enabled()) return false;
    HTHEME theme = Theme(Details.Element);
    if (!theme) return false;
    int property = 0;
    switch (ElementColor) {
        case ecBorderColor: property = TMT_BORDERCOLOR; break;
        case ecFillColor: property = TMT_FILLCOLOR; break;
        case ecTextColor: property = TMT_TEXTCOLOR; break;
        case ecEdgeLightColor: property = TMT_EDGELIGHTCOLOR; break;
        case ecEdgeHighlightColor: property = TMT_EDGEHIGHLIGHTCOLOR; break;
        case ecEdgeShadowColor: property = TMT_EDGESHADOWCOLOR; break;
        case ecEdgeDkShadowColor: property = TMT_EDGEDKSHADOWCOLOR; break;
        case ecEdgeFillColor: property = TMT_EDGEFILLCOLOR; break;
        case ecTransparentColor: property = TMT_TRANSPARENTCOLOR; break;
        case ecGradientColor1: property = TMT_GRADIENTCOLOR1; break;
        case ecGradientColor2: property = TMT_GRADIENTCOLOR2; break;
        case ecGradientColor3: property = TMT_GRADIENTCOLOR3; break;
        case ecGradientColor4: property = TMT_GRADIENTCOLOR4; break;
        case ecGradientColor5: property = TMT_GRADIENTCOLOR5; break;
        case ecShadowColor: property = TMT_SHADOWCOLOR; break;
        case ecGlowColor: property = TMT_GLOWCOLOR; break;
        case ecTextBorderColor: property = TMT_TEXTBORDERCOLOR; break;
        case ecTextShadowColor: property = TMT_TEXTSHADOWCOLOR; break;
        case ecGlyphTextColor: property = TMT_GLYPHTEXTCOLOR; break;
        default: return false;
    }
    COLORREF c = 0;
    if (FAILED(GetThemeColor(theme, Details.Part, Details.State, property, &c))) return false;
    Color = static_cast<TColor>(c);
    return true;
}

TSystemStyleServices::TSystemStyleServices() : FThemes(static_cast<int>(teCount), nullptr) {}

TSystemStyleServices::~TSystemStyleServices() { ThemeChanged(); }

void TSystemStyleServices::SetThemesOverride(std::optional<bool> Value) { g_ThemesOverride = Value; }

bool TSystemStyleServices::Enabled() const {
    if (g_ThemesOverride) return *g_ThemesOverride;
    return IsAppThemed() && IsThemeActive();
}

void TSystemStyleServices::ThemeChanged() {
    for (HTHEME& t : FThemes)
        if (t) {
            CloseThemeData(t);
            t = nullptr;
        }
}

HTHEME TSystemStyleServices::Theme(TThemedElement Element) {
    HTHEME& t = FThemes[static_cast<int>(Element)];
    if (!t)
        if (const wchar_t* name = ThemeClassName(Element)) t = OpenThemeData(nullptr, name);
    return t;
}

bool TSystemStyleServices::DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                                       const TRect* ClipRect, int) {
    if (!Enabled()) return false;
    HTHEME theme = Theme(Details.Element);
    if (!theme) return false;
    RECT r = R;
    RECT clip = ClipRect ? static_cast<RECT>(*ClipRect) : RECT{};
    return SUCCEEDED(DrawThemeBackground(theme, DC, Details.Part, Details.State, &r, ClipRect ? &clip : nullptr));
}

bool TSystemStyleServices::DrawParentBackground(HWND Wnd, HDC DC, const TThemedElementDetails*, bool,
                                                const TRect* Bounds) {
    RECT r = Bounds ? static_cast<RECT>(*Bounds) : RECT{};
    return SUCCEEDED(DrawThemeParentBackground(Wnd, DC, Bounds ? &r : nullptr));
}

TCustomStyleServices* TStyleManager::SystemStyle() {
    static TSystemStyleServices system;
    return &system;
}

namespace {
std::vector<std::unique_ptr<TCustomStyleServices>>& RegisteredStyles() {
    static std::vector<std::unique_ptr<TCustomStyleServices>> styles;
    return styles;
}
TCustomStyleServices* g_ActiveStyle = nullptr;
}  // namespace

TCustomStyleServices* TStyleManager::ActiveStyle() { return g_ActiveStyle ? g_ActiveStyle : SystemStyle(); }

bool TStyleManager::RegisterStyle(std::unique_ptr<TCustomStyleServices> Style) {
    if (!Style || TStyleManager::Style(Style->Name())) return false;
    RegisteredStyles().push_back(std::move(Style));
    return true;
}

void TStyleManager::UnRegisterStyle(const std::wstring& Name) {
    auto& styles = RegisteredStyles();
    for (auto it = styles.begin(); it != styles.end(); ++it)
        if (SameText((*it)->Name(), Name)) {
            if (g_ActiveStyle == it->get()) g_ActiveStyle = nullptr;
            styles.erase(it);
            return;
        }
}

bool TStyleManager::IsCustomStyleActive() {
    TCustomStyleServices* s = ActiveStyle();
    return s->Enabled() && !s->IsSystemStyle();
}

std::vector<std::wstring> TStyleManager::StyleNames() {
    std::vector<std::wstring> names{SystemStyle()->Name()};
    for (auto& s : RegisteredStyles()) names.push_back(s->Name());
    return names;
}

TCustomStyleServices* TStyleManager::Style(const std::wstring& Name) {
    if (SameText(Name, SystemStyle()->Name())) return SystemStyle();
    for (auto& s : RegisteredStyles())
        if (SameText(s->Name(), Name)) return s.get();
    return nullptr;
}

bool TStyleManager::TrySetStyle(const std::wstring& Name) {
    TCustomStyleServices* s = Style(Name);
    if (!s) return false;
    g_ActiveStyle = s == SystemStyle() ? nullptr : s;
    return true;
}

TCustomStyleServices* StyleServices(const TControl* Control) {
    if (Control) {
        std::wstring name = Control->GetStyleName();
        if (!name.empty())
            if (TCustomStyleServices* s = TStyleManager::Style(name)) return s;
    }
    return TStyleManager::ActiveStyle();
}

}  // namespace vcl
