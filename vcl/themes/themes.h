// Style services: what a control asks of a style (colours, element painting, sizes), the system
// style "Windows", and the style manager that keeps the registered styles and the active one.
#pragma once
#include <windows.h>
#include <uxtheme.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "vcl/core/sets.h"
#include "vcl/core/types.h"
#include "vcl/graphics/graphics.h"
#include "vcl/themes/elements.h"

namespace vcl {

class TControl;
class TWinControl;
class TStyleHook;
class TSysStyleHook;

// The style's own colours for control kinds.
#define VCL_STYLE_COLORS(X)                                                                                  \
    X(scBorder)                                                                                              \
    X(scButtonDisabled) X(scButtonFocused) X(scButtonHot) X(scButtonNormal) X(scButtonPressed) X(scComboBox) \
        X(scComboBoxDisabled) X(scEdit) X(scEditDisabled) X(scGrid) X(scGenericBackground)                   \
            X(scGenericGradientBase) X(scGenericGradientEnd) X(scHintGradientBase) X(scHintGradientEnd)      \
                X(scListBox) X(scListBoxDisabled) X(scListView) X(scPanel) X(scPanelDisabled) X(scSplitter)  \
                    X(scToolBarGradientBase) X(scToolBarGradientEnd) X(scTreeView) X(scWindow)
#define VCL_ENUM_ITEM(Name) Name,
enum class TStyleColor { VCL_STYLE_COLORS(VCL_ENUM_ITEM) };
#undef VCL_ENUM_ITEM
using enum TStyleColor;
// The style's font colours.
#define VCL_STYLE_FONTS(X)                                                                                   \
    X(sfButtonTextDisabled)                                                                                  \
    X(sfButtonTextFocused) X(sfButtonTextHot) X(sfButtonTextNormal) X(sfButtonTextPressed)                   \
        X(sfCaptionTextInactive) X(sfCaptionTextNormal) X(sfEditBoxTextDisabled) X(sfEditBoxTextFocused)     \
            X(sfEditBoxTextHot) X(sfEditBoxTextNormal) X(sfEditBoxTextSelected) X(sfListItemTextDisabled)    \
                X(sfListItemTextFocused) X(sfListItemTextHot) X(sfListItemTextNormal)                        \
                    X(sfListItemTextSelected) X(sfMenuItemTextDisabled) X(sfMenuItemTextHot)                 \
                        X(sfMenuItemTextNormal) X(sfMenuItemTextSelected) X(sfPanelTextDisabled)             \
                            X(sfPanelTextNormal) X(sfPopupMenuItemTextDisabled) X(sfPopupMenuItemTextHot)    \
                                X(sfPopupMenuItemTextNormal) X(sfPopupMenuItemTextSelected)                  \
                                    X(sfTabTextActiveDisabled) X(sfTabTextActiveHot)                         \
                                        X(sfTabTextActiveNormal) X(sfTabTextInactiveDisabled)                \
                                            X(sfTabTextInactiveHot) X(sfTabTextInactiveNormal)               \
                                                X(sfWindowTextDisabled) X(sfWindowTextNormal)
#define VCL_ENUM_ITEM(Name) Name,
enum class TStyleFont { VCL_STYLE_FONTS(VCL_ENUM_ITEM) };
#undef VCL_ENUM_ITEM
using enum TStyleFont;
// Colours an element can answer.
enum class TElementColor {
    ecBorderColor,
    ecFillColor,
    ecTextColor,
    ecEdgeLightColor,
    ecEdgeHighlightColor,
    ecEdgeShadowColor,
    ecEdgeDkShadowColor,
    ecEdgeFillColor,
    ecTransparentColor,
    ecGradientColor1,
    ecGradientColor2,
    ecGradientColor3,
    ecGradientColor4,
    ecGradientColor5,
    ecShadowColor,
    ecGlowColor,
    ecTextBorderColor,
    ecTextShadowColor,
    ecGlyphTextColor,
    ecGlowColor2,
    ecFillColorHint,
    ecBorderColorHint,
    ecAccentColorHint,
    ecTextColorHint,
    ecHeading1TextColor,
    ecHeading2TextColor,
    ecBodyTextColor
};
using enum TElementColor;

enum class TElementSize { esMinimum, esActual, esStretch };
using enum TElementSize;
enum class TElementMargin { emContent, emSizing, emCaption };
using enum TElementMargin;
struct TElementMargins {
    int cxLeftWidth = 0, cxRightWidth = 0, cyTopHeight = 0, cyBottomHeight = 0;
};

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

    template <class E> TThemedElementDetails GetElementDetails(E Detail) const {
        return ThemedDetails(Detail);
    }

    // Paints the element into R (DPI 0 means 96), limited to ClipRect when given.
    virtual bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                             const TRect* ClipRect = nullptr, int DPI = 0) = 0;
    // Text in the element's text colour (or Color when it is not clNone), with DrawText flags.
    virtual bool DrawText(HDC DC, const TThemedElementDetails& Details, std::wstring_view Text, TRect& R,
                          UINT Flags, TColor Color = clNone, int DPI = 0);
    // An edge (EDGE_*, BF_*) in the style's colours; ContentRect receives what lies inside it.
    virtual bool DrawEdge(HDC DC, const TThemedElementDetails& Details, const TRect& R, UINT Edge, UINT Flags,
                          TRect* ContentRect = nullptr);
    virtual bool GetElementSize(HDC DC, const TThemedElementDetails& Details, TElementSize ElementSize,
                                TSize& Size, int DPI = 0) = 0;
    virtual bool GetElementContentRect(HDC DC, const TThemedElementDetails& Details, const TRect& Bounds,
                                       TRect& ContentRect, int DPI = 0) = 0;
    virtual bool GetElementMargins(HDC DC, const TThemedElementDetails& Details, TElementMargin Margin,
                                   TElementMargins& Margins, int DPI = 0) = 0;
    // A region of the element's shape in R (the caller deletes it); false when it is a plain rectangle.
    virtual bool GetElementRegion(HDC DC, const TThemedElementDetails& Details, const TRect& R, HRGN& Region,
                                  int DPI = 0) = 0;
    virtual bool HasElementFixedPosition(const TThemedElementDetails& Details) { return false; }
    // Paints what the parent shows under Wnd into DC (origin at Wnd's client origin).
    virtual bool DrawParentBackground(HWND Wnd, HDC DC, const TThemedElementDetails* Details,
                                      bool OnlyIfTransparent, const TRect* Bounds = nullptr);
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
    bool DrawText(HDC DC, const TThemedElementDetails& Details, std::wstring_view Text, TRect& R, UINT Flags,
                  TColor Color, int DPI) override;
    bool GetElementSize(HDC DC, const TThemedElementDetails& Details, TElementSize ElementSize, TSize& Size,
                        int DPI) override;
    bool GetElementContentRect(HDC DC, const TThemedElementDetails& Details, const TRect& Bounds,
                               TRect& ContentRect, int DPI) override;
    bool GetElementMargins(HDC DC, const TThemedElementDetails& Details, TElementMargin Margin,
                           TElementMargins& Margins, int DPI) override;
    bool GetElementRegion(HDC DC, const TThemedElementDetails& Details, const TRect& R, HRGN& Region,
                          int DPI) override;

    // Tests force the themed or the classic branch; nullopt follows the system.
    static void SetThemesOverride(std::optional<bool> Value);
    // Drops the cached theme handles (after WM_THEMECHANGED).
    void ThemeChanged();

  private:
    HTHEME Theme(TThemedElement Element);
    bool DrawClassic(HDC DC, const TThemedElementDetails& Details, const TRect& R);
    std::vector<HTHEME> FThemes;
};

using TStyleChangeEvent = std::function<void()>;

// Kinds of system windows whose registered hooks attach (popup menus, dialogs, tooltips).
enum class TSystemHook { shMenus, shDialogs, shToolTips };
using TSystemHooks = TSet<TSystemHook>;
using enum TSystemHook;

class TStyleManager {
  public:
    static TCustomStyleServices* ActiveStyle();
    static TCustomStyleServices* SystemStyle();
    static bool IsCustomStyleActive();
    // The system style first, then the registered styles in registration order.
    static std::vector<std::wstring> StyleNames();
    // The registered style of that name (case-insensitive), or nil.
    static TCustomStyleServices* Style(const std::wstring& Name);
    // Makes the named style active and restyles every window of the process; false when unknown.
    static bool TrySetStyle(const std::wstring& Name, bool ShowErrorDialog = false);
    // The same, but an unknown name throws EStyleNotFound.
    static void SetStyle(const std::wstring& Name);
    // Registers a style (the manager owns it); false when a style of that name exists.
    static bool RegisterStyle(std::unique_ptr<TCustomStyleServices> Style);
    // Removes a registered style; the system style stays. The active one falls back to it.
    static void UnRegisterStyle(const std::wstring& Name);
    // Registers every VCLSTYLE resource of a module (the program's when nil); returns how many.
    // A resource that does not load is skipped and reported through the returned errors.
    static int RegisterResourceStyles(HMODULE Module = nullptr, std::vector<std::wstring>* Errors = nullptr);
    // Loads a style file and registers it; throws EStyleFileError naming the file and the field.
    static std::wstring LoadFromFile(const std::wstring& FileName);
    // The same for a file that changed: a registered style of the file's name is replaced, and when
    // it was the active one the new one is active and every window is restyled once. When the file
    // does not load, EStyleFileError is thrown and every style stays as it was.
    static std::wstring ReloadFromFile(const std::wstring& FileName);
    // Called after every change of the active style (the hook framework and the kit listen).
    static void AddStyleChangeListener(TStyleChangeEvent Listener);
    // Tells every control of the process that the look changed and repaints every window once (as
    // after a style switch); the system's look changing (high contrast, system colours) calls it,
    // without the repaint when the system repaints every window itself (new system colours).
    static void RestyleAll(bool Repaint = true);

    // The style engine's hook registrations (see TStyleEngine in stylehooks.h).
    static void RegisterStyleHook(std::wstring_view ControlClass,
                                  std::function<std::unique_ptr<TStyleHook>(TWinControl*)> Factory);
    template <class C, class H> static void RegisterStyleHook() {
        RegisterStyleHook(C::StaticClassName(),
                          [](TWinControl* c) { return std::unique_ptr<TStyleHook>(new H(c)); });
    }
    static void UnRegisterStyleHook(std::wstring_view ControlClass);
    static void RegisterSysStyleHook(std::wstring_view WindowClass,
                                     std::function<std::unique_ptr<TSysStyleHook>(HWND)> Factory);
    static void UnRegisterSysStyleHook(std::wstring_view WindowClass);
    static TSystemHooks SystemHooks();
    static void SetSystemHooks(TSystemHooks Value);
};

// The style that applies to a control: its own or inherited StyleName, else the active style.
TCustomStyleServices* StyleServices(const TControl* Control = nullptr);

} // namespace vcl
