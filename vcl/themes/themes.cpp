#include "vcl/themes/themes.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include "vcl/controls/controls.h"
#include "vcl/forms/forms.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/themes/highcontrast.h"
#include "vcl/themes/styleengine.h"

namespace vcl {

// ---------------------------------------------------------------- shared behaviour

bool TCustomStyleServices::DrawText(HDC DC, const TThemedElementDetails& Details, std::wstring_view Text,
                                    TRect& R, UINT Flags, TColor Color, int) {
    TColor c = Color;
    if (c == clNone && !GetElementColor(Details, ecTextColor, c))
        c = GetSystemColor(clBtnText);
    int oldMode = SetBkMode(DC, TRANSPARENT);
    COLORREF oldColor = SetTextColor(DC, static_cast<COLORREF>(ColorToRGB(c)));
    ::DrawTextW(DC, Text.data(), static_cast<int>(Text.size()), R.AsRECT(), Flags);
    SetTextColor(DC, oldColor);
    SetBkMode(DC, oldMode);
    return true;
}

bool TCustomStyleServices::DrawEdge(HDC DC, const TThemedElementDetails&, const TRect& R, UINT Edge,
                                    UINT Flags, TRect* ContentRect) {
    // The system's edge geometry in the style's colours: an outer and an inner one-pixel border.
    TRect r = R;
    auto line = [&](int x1, int y1, int x2, int y2, TColor c) {
        TBrushHandle brush(CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(GetSystemColor(c)))));
        RECT rc{x1, y1, x2, y2};
        FillRect(DC, &rc, brush);
    };
    auto border = [&](TColor topLeft, TColor bottomRight) {
        if (Flags & BF_LEFT)
            line(r.Left, r.Top, r.Left + 1, r.Bottom, topLeft);
        if (Flags & BF_TOP)
            line(r.Left, r.Top, r.Right, r.Top + 1, topLeft);
        if (Flags & BF_RIGHT)
            line(r.Right - 1, r.Top, r.Right, r.Bottom, bottomRight);
        if (Flags & BF_BOTTOM)
            line(r.Left, r.Bottom - 1, r.Right, r.Bottom, bottomRight);
        if (Flags & BF_LEFT)
            ++r.Left;
        if (Flags & BF_TOP)
            ++r.Top;
        if (Flags & BF_RIGHT)
            --r.Right;
        if (Flags & BF_BOTTOM)
            --r.Bottom;
    };
    if (Edge & BDR_RAISEDOUTER)
        border(cl3DLight, cl3DDkShadow);
    else if (Edge & BDR_SUNKENOUTER)
        border(clBtnShadow, clBtnHighlight);
    if (Edge & BDR_RAISEDINNER)
        border(clBtnHighlight, clBtnShadow);
    else if (Edge & BDR_SUNKENINNER)
        border(cl3DDkShadow, cl3DLight);
    if ((Flags & BF_MIDDLE) && !r.IsEmpty())
        line(r.Left, r.Top, r.Right, r.Bottom, clBtnFace);
    if (ContentRect)
        *ContentRect = (Flags & BF_ADJUST) ? r : R;
    return true;
}

bool TCustomStyleServices::DrawParentBackground(HWND Wnd, HDC DC, const TThemedElementDetails*, bool,
                                                const TRect* Bounds) {
    HWND parent = GetParent(Wnd);
    if (!parent)
        return false;
    POINT offset{0, 0};
    MapWindowPoints(Wnd, parent, &offset, 1);
    TSaveDCGuard saved(DC);
    if (Bounds)
        IntersectClipRect(DC, Bounds->Left, Bounds->Top, Bounds->Right, Bounds->Bottom);
    OffsetViewportOrgEx(DC, -offset.x, -offset.y, nullptr);
    if (TWinControl* control = FindControl(parent)) {
        // The library's own parent paints itself as a copy (its children are not drawn).
        control->IncludeState(csPaintCopy);
        struct TClear {
            TWinControl* c;
            ~TClear() { c->ExcludeState(csPaintCopy); }
        } clear{control};
        control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), 0);
        if (!dynamic_cast<TCustomForm*>(control))
            control->PaintWindow(DC);
    } else {
        SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), 0);
        SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(DC), PRF_CLIENT);
    }
    return true;
}

// ---------------------------------------------------------------- the system style

namespace {
std::optional<bool> g_ThemesOverride;

const wchar_t* ThemeClassName(TThemedElement e) {
    switch (e) {
    case teButton:
        return L"BUTTON";
    case teComboBox:
        return L"COMBOBOX";
    case teEdit:
        return L"EDIT";
    case teHeader:
        return L"HEADER";
    case teListView:
        return L"LISTVIEW";
    case teMenu:
        return L"MENU";
    case teMonthCal:
        return L"MONTHCAL";
    case tePage:
        return L"PAGE";
    case teProgress:
        return L"PROGRESS";
    case teRebar:
        return L"REBAR";
    case teScrollBar:
        return L"SCROLLBAR";
    case teSpin:
        return L"SPIN";
    case teStatus:
        return L"STATUS";
    case teTab:
        return L"TAB";
    case teToolBar:
        return L"TOOLBAR";
    case teToolTip:
        return L"TOOLTIP";
    case teTrackBar:
        return L"TRACKBAR";
    case teTreeview:
        return L"TREEVIEW";
    case teWindow:
        return L"WINDOW";
    default:
        return nullptr;
    }
}

void FillSys(HDC dc, const TRect& r, int index) {
    RECT rc = r;
    FillRect(dc, &rc, GetSysColorBrush(index));
}

} // namespace

TSystemStyleServices::TSystemStyleServices() : FThemes(static_cast<int>(teCount), nullptr) {}

TSystemStyleServices::~TSystemStyleServices() {
    ThemeChanged();
}

void TSystemStyleServices::SetThemesOverride(std::optional<bool> Value) {
    g_ThemesOverride = Value;
}

bool TSystemStyleServices::Enabled() const {
    // High-contrast themes are drawn in the system colours: the classic look.
    if (IsHighContrast())
        return false;
    if (g_ThemesOverride)
        return *g_ThemesOverride;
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
    if (!Enabled())
        return nullptr;
    HTHEME& t = FThemes[static_cast<int>(Element)];
    if (!t)
        if (const wchar_t* name = ThemeClassName(Element))
            t = OpenThemeData(nullptr, name);
    return t;
}

TColor TSystemStyleServices::GetStyleColor(TStyleColor Color) const {
    switch (Color) {
    case scBorder:
        return clWindowFrame;
    case scComboBox:
    case scEdit:
    case scGrid:
    case scListBox:
    case scListView:
    case scTreeView:
        return clWindow;
    case scHintGradientBase:
    case scHintGradientEnd:
        return clInfoBk;
    default:
        return clBtnFace;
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
    case sfWindowTextDisabled:
        return clGrayText;
    case sfCaptionTextInactive:
        return clInactiveCaptionText;
    case sfCaptionTextNormal:
        return clCaptionText;
    case sfEditBoxTextSelected:
    case sfListItemTextSelected:
    case sfMenuItemTextSelected:
    case sfPopupMenuItemTextSelected:
    case sfPopupMenuItemTextHot:
    case sfMenuItemTextHot:
        return clHighlightText;
    case sfButtonTextNormal:
    case sfButtonTextHot:
    case sfButtonTextPressed:
    case sfButtonTextFocused:
    case sfPanelTextNormal:
    case sfTabTextActiveNormal:
    case sfTabTextActiveHot:
    case sfTabTextInactiveNormal:
    case sfTabTextInactiveHot:
        return clBtnText;
    default:
        return clWindowText;
    }
}

bool TSystemStyleServices::GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                                           TColor& Color) {
    HTHEME theme = Theme(Details.Element);
    if (!theme)
        return false;
    int property = 0;
    switch (ElementColor) {
    case ecBorderColor:
        property = TMT_BORDERCOLOR;
        break;
    case ecFillColor:
        property = TMT_FILLCOLOR;
        break;
    case ecTextColor:
        property = TMT_TEXTCOLOR;
        break;
    case ecEdgeLightColor:
        property = TMT_EDGELIGHTCOLOR;
        break;
    case ecEdgeHighlightColor:
        property = TMT_EDGEHIGHLIGHTCOLOR;
        break;
    case ecEdgeShadowColor:
        property = TMT_EDGESHADOWCOLOR;
        break;
    case ecEdgeDkShadowColor:
        property = TMT_EDGEDKSHADOWCOLOR;
        break;
    case ecEdgeFillColor:
        property = TMT_EDGEFILLCOLOR;
        break;
    case ecTransparentColor:
        property = TMT_TRANSPARENTCOLOR;
        break;
    case ecGradientColor1:
        property = TMT_GRADIENTCOLOR1;
        break;
    case ecGradientColor2:
        property = TMT_GRADIENTCOLOR2;
        break;
    case ecGradientColor3:
        property = TMT_GRADIENTCOLOR3;
        break;
    case ecGradientColor4:
        property = TMT_GRADIENTCOLOR4;
        break;
    case ecGradientColor5:
        property = TMT_GRADIENTCOLOR5;
        break;
    case ecShadowColor:
        property = TMT_SHADOWCOLOR;
        break;
    case ecGlowColor:
        property = TMT_GLOWCOLOR;
        break;
    case ecTextBorderColor:
        property = TMT_TEXTBORDERCOLOR;
        break;
    case ecTextShadowColor:
        property = TMT_TEXTSHADOWCOLOR;
        break;
    case ecGlyphTextColor:
        property = TMT_GLYPHTEXTCOLOR;
        break;
    default:
        return false;
    }
    COLORREF c = 0;
    if (FAILED(GetThemeColor(theme, Details.Part, Details.State, property, &c)))
        return false;
    Color = static_cast<TColor>(c);
    return true;
}

bool TSystemStyleServices::DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                                       const TRect* ClipRect, int) {
    if (HTHEME theme = Theme(Details.Element)) {
        RECT r = R;
        RECT clip = ClipRect ? static_cast<RECT>(*ClipRect) : RECT{};
        if (SUCCEEDED(
                DrawThemeBackground(theme, DC, Details.Part, Details.State, &r, ClipRect ? &clip : nullptr)))
            return true;
    }
    TSaveDCGuard saved(DC);
    if (ClipRect)
        IntersectClipRect(DC, ClipRect->Left, ClipRect->Top, ClipRect->Right, ClipRect->Bottom);
    return DrawClassic(DC, Details, R);
}

// The look without themes: frame controls for buttons and arrows, system colours for the rest.
bool TSystemStyleServices::DrawClassic(HDC DC, const TThemedElementDetails& Details, const TRect& R) {
    RECT r = R;
    int part = Details.Part, state = Details.State;
    switch (Details.Element) {
    case teButton:
        if (part == BP_PUSHBUTTON) {
            UINT s = DFCS_BUTTONPUSH | (state == PBS_PRESSED ? DFCS_PUSHED : 0) |
                     (state == PBS_DISABLED ? DFCS_INACTIVE : 0);
            return DrawFrameControl(DC, &r, DFC_BUTTON, s);
        }
        if (part == BP_CHECKBOX || part == BP_RADIOBUTTON) {
            int index = state - 1; // 0..11: unchecked, checked, mixed x normal, hot, pressed, disabled
            UINT s = (part == BP_CHECKBOX ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO) |
                     (index >= 4 ? DFCS_CHECKED : 0) | (index >= 8 || index % 4 == 3 ? DFCS_INACTIVE : 0) |
                     (index % 4 == 2 ? DFCS_PUSHED : 0);
            return DrawFrameControl(DC, &r, DFC_BUTTON, s);
        }
        break;
    case teScrollBar:
        if (part == SBP_ARROWBTN) {
            static constexpr UINT dirs[] = {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT,
                                            DFCS_SCROLLRIGHT};
            int sub = (state - 1) % 4;
            UINT s = dirs[std::clamp((state - 1) / 4, 0, 3)] | (sub == 2 ? DFCS_PUSHED : 0) |
                     (sub == 3 ? DFCS_INACTIVE : 0);
            return DrawFrameControl(DC, &r, DFC_SCROLL, s);
        }
        if (part == SBP_THUMBBTNHORZ || part == SBP_THUMBBTNVERT) {
            FillSys(DC, R, COLOR_BTNFACE);
            return ::DrawEdge(DC, &r, EDGE_RAISED, BF_RECT);
        }
        if (part == SBP_SIZEBOX)
            return DrawFrameControl(DC, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        FillSys(DC, R, COLOR_SCROLLBAR);
        return true;
    case teSpin: {
        UINT dir = part == SPNP_UP       ? DFCS_SCROLLUP
                   : part == SPNP_DOWN   ? DFCS_SCROLLDOWN
                   : part == SPNP_UPHORZ ? DFCS_SCROLLRIGHT
                                         : DFCS_SCROLLLEFT;
        return DrawFrameControl(DC, &r, DFC_SCROLL,
                                dir | (state == 3 ? DFCS_PUSHED : 0) | (state == 4 ? DFCS_INACTIVE : 0));
    }
    case teComboBox:
        if (part == CP_DROPDOWNBUTTON || part == CP_DROPDOWNBUTTONRIGHT || part == CP_DROPDOWNBUTTONLEFT)
            return DrawFrameControl(DC, &r, DFC_SCROLL,
                                    DFCS_SCROLLCOMBOBOX | (state == 3 ? DFCS_PUSHED : 0) |
                                        (state == 4 ? DFCS_INACTIVE : 0));
        if (part == CP_READONLY)
            return DrawFrameControl(DC, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
        FillSys(DC, R, COLOR_WINDOW);
        return ::DrawEdge(DC, &r, EDGE_SUNKEN, BF_RECT);
    case teEdit:
        FillSys(DC, R, state == ETS_DISABLED ? COLOR_BTNFACE : COLOR_WINDOW);
        return part == EP_EDITBORDER_NOSCROLL ? ::DrawEdge(DC, &r, EDGE_SUNKEN, BF_RECT) : true;
    case teWindow: {
        if (part >= WP_MINBUTTON && part <= WP_MDIHELPBUTTON) {
            UINT kind = DFCS_CAPTIONCLOSE;
            if (part == WP_MINBUTTON || part == WP_MDIMINBUTTON)
                kind = DFCS_CAPTIONMIN;
            if (part == WP_MAXBUTTON)
                kind = DFCS_CAPTIONMAX;
            if (part == WP_RESTOREBUTTON || part == WP_MDIRESTOREBUTTON)
                kind = DFCS_CAPTIONRESTORE;
            if (part == WP_HELPBUTTON || part == WP_MDIHELPBUTTON)
                kind = DFCS_CAPTIONHELP;
            int sub = (state - 1) % 4;
            return DrawFrameControl(DC, &r, DFC_CAPTION,
                                    kind | (sub == 2 ? DFCS_PUSHED : 0) | (sub == 3 ? DFCS_INACTIVE : 0));
        }
        if (part >= WP_CAPTION && part <= WP_SMALLMAXCAPTION) {
            FillSys(DC, R, state == CS_ACTIVE ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
            return true;
        }
        if (part >= WP_FRAMELEFT && part <= WP_SMALLFRAMEBOTTOM) {
            FillSys(DC, R, state == FS_ACTIVE ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
            return true;
        }
        FillSys(DC, R, COLOR_BTNFACE);
        return true;
    }
    case teMenu:
        if (part == MENU_POPUPITEM && state == MPI_HOT) {
            FillSys(DC, R, COLOR_HIGHLIGHT);
            return true;
        }
        if (part == MENU_POPUPSEPARATOR) {
            RECT line{R.Left, R.Top + R.Height() / 2 - 1, R.Right, R.Top + R.Height() / 2 + 1};
            return ::DrawEdge(DC, &line, EDGE_ETCHED, BF_TOP);
        }
        if (part == MENU_POPUPBACKGROUND || part == MENU_BARBACKGROUND) {
            FillSys(DC, R, COLOR_MENU);
            return true;
        }
        return false;
    case teMonthCal:
    case teGrid:
        if ((Details.Element == teGrid && part == 1 && state == 2) || Details.Element == teMonthCal) {
            FillSys(DC, R, COLOR_HIGHLIGHT);
            return true;
        }
        FillSys(DC, R, part == 2 ? COLOR_BTNFACE : COLOR_WINDOW);
        if (part == 2)
            ::DrawEdge(DC, &r, state == 3 ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
        return true;
    case teHeader:
        FillSys(DC, R, COLOR_BTNFACE);
        return ::DrawEdge(DC, &r, state == HIS_PRESSED ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
    case teTab:
        FillSys(DC, R, COLOR_BTNFACE);
        return ::DrawEdge(DC, &r, EDGE_RAISED, part == TABP_PANE ? BF_RECT : (BF_LEFT | BF_TOP | BF_RIGHT));
    case teProgress:
        FillSys(DC, R, part == PP_CHUNK || part == PP_CHUNKVERT ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        return true;
    case teToolTip:
    case teHint:
        FillSys(DC, R, COLOR_INFOBK);
        FrameRect(DC, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        return true;
    case teStatus:
        FillSys(DC, R, COLOR_BTNFACE);
        if (part == SP_PANE)
            ::DrawEdge(DC, &r, BDR_SUNKENOUTER, BF_RECT);
        if (part == SP_GRIPPER)
            DrawFrameControl(DC, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        return true;
    case teToolBar:
        if (part == 0) {
            FillSys(DC, R, COLOR_BTNFACE);
            return true;
        }
        if (state == TS_HOT || state == TS_PRESSED || state == TS_CHECKED)
            return ::DrawEdge(DC, &r, state == TS_HOT ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        return true;
    default:
        break;
    }
    FillSys(DC, R, COLOR_BTNFACE);
    return true;
}

bool TSystemStyleServices::DrawText(HDC DC, const TThemedElementDetails& Details, std::wstring_view Text,
                                    TRect& R, UINT Flags, TColor Color, int DPI) {
    HTHEME theme = Color == clNone ? Theme(Details.Element) : nullptr;
    if (theme && SUCCEEDED(DrawThemeText(theme, DC, Details.Part, Details.State, Text.data(),
                                         static_cast<int>(Text.size()), Flags, 0, R.AsRECT())))
        return true;
    return TCustomStyleServices::DrawText(DC, Details, Text, R, Flags, Color, DPI);
}

bool TSystemStyleServices::GetElementSize(HDC DC, const TThemedElementDetails& Details,
                                          TElementSize ElementSize, TSize& Size, int DPI) {
    int dpi = DPI > 0 ? DPI : 96;
    if (HTHEME theme = Theme(Details.Element)) {
        SIZE s{};
        THEMESIZE kind = ElementSize == esMinimum ? TS_MIN : ElementSize == esActual ? TS_TRUE : TS_DRAW;
        if (SUCCEEDED(GetThemePartSize(theme, DC, Details.Part, Details.State, nullptr, kind, &s)) &&
            s.cx > 0) {
            // Theme sizes come at the screen's DPI; bring them to the one asked for.
            int screenDpi = GetDeviceCaps(TWindowDC(nullptr), LOGPIXELSY);
            Size = {MulDiv(s.cx, dpi, screenDpi), MulDiv(s.cy, dpi, screenDpi)};
            return true;
        }
    }
    if (Details.Element == teButton && (Details.Part == BP_CHECKBOX || Details.Part == BP_RADIOBUTTON)) {
        Size = {MulDiv(13, dpi, 96), MulDiv(13, dpi, 96)};
        return true;
    }
    return false;
}

bool TSystemStyleServices::GetElementContentRect(HDC DC, const TThemedElementDetails& Details,
                                                 const TRect& Bounds, TRect& ContentRect, int) {
    if (HTHEME theme = Theme(Details.Element)) {
        RECT b = Bounds, c{};
        if (SUCCEEDED(GetThemeBackgroundContentRect(theme, DC, Details.Part, Details.State, &b, &c))) {
            ContentRect = c;
            return true;
        }
    }
    ContentRect = Bounds;
    ContentRect.Inflate(-2, -2);
    return true;
}

bool TSystemStyleServices::GetElementMargins(HDC DC, const TThemedElementDetails& Details,
                                             TElementMargin Margin, TElementMargins& Margins, int) {
    if (HTHEME theme = Theme(Details.Element)) {
        MARGINS m{};
        int property = Margin == emContent  ? TMT_CONTENTMARGINS
                       : Margin == emSizing ? TMT_SIZINGMARGINS
                                            : TMT_CAPTIONMARGINS;
        if (SUCCEEDED(GetThemeMargins(theme, DC, Details.Part, Details.State, property, nullptr, &m))) {
            Margins = {m.cxLeftWidth, m.cxRightWidth, m.cyTopHeight, m.cyBottomHeight};
            return true;
        }
    }
    return false;
}

bool TSystemStyleServices::GetElementRegion(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                                            HRGN& Region, int) {
    if (HTHEME theme = Theme(Details.Element)) {
        RECT r = R;
        return SUCCEEDED(GetThemeBackgroundRegion(theme, DC, Details.Part, Details.State, &r, &Region)) &&
               Region;
    }
    return false;
}

// ---------------------------------------------------------------- the style manager

namespace {

std::vector<std::unique_ptr<TCustomStyleServices>>& RegisteredStyles() {
    static std::vector<std::unique_ptr<TCustomStyleServices>> styles;
    return styles;
}
TCustomStyleServices* g_ActiveStyle = nullptr;
std::vector<TStyleChangeEvent>& Listeners() {
    static std::vector<TStyleChangeEvent> listeners;
    return listeners;
}

void NotifyStyleChanged(TControl* Control) {
    Control->Perform(CM_STYLECHANGED);
    if (auto w = dynamic_cast<TWinControl*>(Control))
        for (int i = 0; i < w->ControlCount(); ++i)
            NotifyStyleChanged(w->Controls(i));
}

// Windows with a frame, a caption or scroll bars recompute their non-client area: the style may
// draw it differently. Windows without one (most controls) have nothing to recompute.
BOOL CALLBACK FrameChanged(HWND Wnd, LPARAM) {
    LONG style = GetWindowLongW(Wnd, GWL_STYLE), exStyle = GetWindowLongW(Wnd, GWL_EXSTYLE);
    bool hasFrame =
        (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL)) ||
        (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME));
    if (hasFrame)
        SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                         SWP_NOREDRAW);
    return TRUE;
}

BOOL CALLBACK CollectTopLevel(HWND Wnd, LPARAM Data) {
    reinterpret_cast<std::vector<HWND>*>(Data)->push_back(Wnd);
    return TRUE;
}

// Tells every control of the process, then lets every window recompute its frame and repaint once
// (unless the system repaints them itself).
void RestyleAllWindows(bool Repaint = true) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
    std::vector<HWND> drawn;
    for (HWND wnd : windows) {
        bool visible = IsWindowVisible(wnd);
        {
            // Controls repaint when told; with the window's redraw off those paints cost nothing,
            // and the one redraw below paints each window once with its new background.
            TRedrawOffGuard redrawOff(visible ? wnd : nullptr);
            if (TWinControl* control = FindControl(wnd))
                NotifyStyleChanged(control);
            FrameChanged(wnd, 0);
            EnumChildWindows(wnd, FrameChanged, 0);
        }
        if (visible && Repaint)
            drawn.push_back(wnd);
    }
    for (HWND wnd : drawn)
        RedrawWindow(wnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

[[maybe_unused]] std::wstring Widen(const std::string& s) {
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

} // namespace

TCustomStyleServices* TStyleManager::SystemStyle() {
    static TSystemStyleServices system;
    return &system;
}

TCustomStyleServices* TStyleManager::ActiveStyle() {
    return g_ActiveStyle ? g_ActiveStyle : SystemStyle();
}

bool TStyleManager::IsCustomStyleActive() {
    TCustomStyleServices* s = ActiveStyle();
    return s->Enabled() && !s->IsSystemStyle();
}

std::vector<std::wstring> TStyleManager::StyleNames() {
    std::vector<std::wstring> names{SystemStyle()->Name()};
    for (auto& s : RegisteredStyles())
        names.push_back(s->Name());
    return names;
}

TCustomStyleServices* TStyleManager::Style(const std::wstring& Name) {
    if (SameText(Name, SystemStyle()->Name()))
        return SystemStyle();
    for (auto& s : RegisteredStyles())
        if (SameText(s->Name(), Name))
            return s.get();
    return nullptr;
}

bool TStyleManager::RegisterStyle(std::unique_ptr<TCustomStyleServices> Style) {
    if (!Style || TStyleManager::Style(Style->Name()))
        return false;
    RegisteredStyles().push_back(std::move(Style));
    return true;
}

void TStyleManager::UnRegisterStyle(const std::wstring& Name) {
    auto& styles = RegisteredStyles();
    for (auto it = styles.begin(); it != styles.end(); ++it)
        if (SameText((*it)->Name(), Name)) {
            bool wasActive = g_ActiveStyle == it->get();
            if (wasActive)
                g_ActiveStyle = nullptr;
            styles.erase(it);
            if (wasActive) {
                for (auto& listener : Listeners())
                    listener();
                RestyleAllWindows();
            }
            return;
        }
}

bool TStyleManager::TrySetStyle(const std::wstring& Name, bool ShowErrorDialog) {
    TCustomStyleServices* s = Style(Name);
    if (!s) {
        if (ShowErrorDialog)
            MessageBoxW(nullptr, (L"Style '" + Name + L"' not found").c_str(), L"Style",
                        MB_OK | MB_ICONWARNING);
        return false;
    }
    TCustomStyleServices* next = s == SystemStyle() ? nullptr : s;
    if (next == g_ActiveStyle)
        return true;
    g_ActiveStyle = next;
    for (auto& listener : Listeners())
        listener();
    RestyleAllWindows();
    return true;
}

void TStyleManager::SetStyle(const std::wstring& Name) {
    if (!TrySetStyle(Name))
        throw EStyleNotFound(L"Style '" + Name + L"' not found");
}

void TStyleManager::RestyleAll(bool Repaint) {
    RestyleAllWindows(Repaint);
}

void TStyleManager::AddStyleChangeListener(TStyleChangeEvent Listener) {
    Listeners().push_back(std::move(Listener));
}

namespace {
struct TResourceScan {
    std::vector<std::wstring> Names;
};
BOOL CALLBACK CollectStyleResource(HMODULE, LPCWSTR, LPWSTR Name, LONG_PTR Data) {
    auto* scan = reinterpret_cast<TResourceScan*>(Data);
    scan->Names.push_back(IS_INTRESOURCE(Name) ? L"#" + std::to_wstring(reinterpret_cast<UINT_PTR>(Name))
                                               : Name);
    return TRUE;
}
} // namespace

int TStyleManager::RegisterResourceStyles(HMODULE Module, std::vector<std::wstring>* Errors) {
    if (!Module)
        Module = GetModuleHandleW(nullptr);
    TResourceScan scan;
    EnumResourceNamesW(Module, L"VCLSTYLE", CollectStyleResource, reinterpret_cast<LONG_PTR>(&scan));
    int count = 0;
    for (const std::wstring& name : scan.Names) {
        const wchar_t* id = name[0] == L'#' ? MAKEINTRESOURCEW(std::stoi(name.substr(1))) : name.c_str();
        HRSRC info = FindResourceW(Module, id, L"VCLSTYLE");
        HGLOBAL data = info ? LoadResource(Module, info) : nullptr;
        const char* bytes = data ? static_cast<const char*>(LockResource(data)) : nullptr;
        if (!bytes) {
            if (Errors)
                Errors->push_back(L"resource " + name + L": cannot be loaded");
            continue;
        }
        try {
            TStyleData style =
                ParseStyle(std::string_view(bytes, SizeofResource(Module, info)), L"resource " + name);
            if (RegisterStyle(std::make_unique<TStyleEngineServices>(std::move(style))))
                ++count;
        } catch (const EStyleFileError& e) {
            if (Errors)
                Errors->push_back(e.Message());
        }
    }
    return count;
}

std::string ReadStyleFile(const std::wstring& FileName) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(_wfopen(FileName.c_str(), L"rb"), &std::fclose);
    if (!f)
        throw EStyleFileError(FileName + L": cannot be opened");
    // Style files are a few dozen kilobytes; a larger file is no style and is not read into memory.
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
        if (text.size() + n > MaxStyleFileSize)
            throw EStyleFileError(FileName + L": too large for a style file (at most " +
                                  std::to_wstring(MaxStyleFileSize / (1024 * 1024)) + L" MB)");
        text.append(buffer, n);
    }
    if (std::ferror(f.get()))
        throw EStyleFileError(FileName + L": cannot be read");
    return text;
}

std::wstring TStyleManager::LoadFromFile(const std::wstring& FileName) {
    TStyleData style = ParseStyle(ReadStyleFile(FileName), FileName);
    std::wstring name = style.Name;
    if (!RegisterStyle(std::make_unique<TStyleEngineServices>(std::move(style))))
        throw EStyleFileError(FileName + L": a style named '" + name + L"' is already registered");
    return name;
}

std::wstring TStyleManager::ReloadFromFile(const std::wstring& FileName) {
    TStyleData style = ParseStyle(ReadStyleFile(FileName), FileName);
    std::wstring name = style.Name;
    auto fresh = std::make_unique<TStyleEngineServices>(std::move(style));
    auto& styles = RegisteredStyles();
    auto it = std::find_if(styles.begin(), styles.end(), [&](const auto& s) { return SameText(s->Name(), name); });
    if (it == styles.end()) {
        if (SameText(name, SystemStyle()->Name()))
            throw EStyleFileError(FileName + L": '" + name + L"' is the system style's name");
        styles.push_back(std::move(fresh));
        return name;
    }
    // The old style is freed only once every window has been restyled with the new one.
    std::unique_ptr<TCustomStyleServices> old = std::move(*it);
    *it = std::move(fresh);
    if (g_ActiveStyle == old.get()) {
        g_ActiveStyle = it->get();
        for (auto& listener : Listeners())
            listener();
        RestyleAllWindows();
    }
    return name;
}

TCustomStyleServices* StyleServices(const TControl* Control) {
    if (Control) {
        std::wstring name = Control->GetStyleName();
        if (!name.empty())
            if (TCustomStyleServices* s = TStyleManager::Style(name))
                return s;
    }
    return TStyleManager::ActiveStyle();
}

} // namespace vcl
