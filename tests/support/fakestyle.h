// A custom style for tests: answers from tables the test fills, so the styled branches of the kit
// can be checked against known colours.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include "vcl/themes/themes.h"

namespace zktest {

using namespace vcl;

// Every answer is looked up at the time of the call in public tables, so a test can change a
// colour between two paints without registering the style again. What a missing entry gives
// differs: a system colour comes back as itself, a style or font colour as clFuchsia, which stands
// out in a capture, and an element's text colour as a false result.
class TFakeStyle : public TCustomStyleServices {
  public:
    explicit TFakeStyle(std::wstring Name) : FName(std::move(Name)) {}
    std::wstring Name() const override { return FName; }
    bool Enabled() const override { return true; }
    bool IsSystemStyle() const override { return false; }
    TColor GetSystemColor(TColor Color) const override {
        auto it = SystemColors.find(Color);
        return it != SystemColors.end() ? it->second : Color;
    }
    TColor GetStyleColor(TStyleColor Color) const override {
        auto it = StyleColors.find(Color);
        return it != StyleColors.end() ? it->second : clFuchsia;
    }
    TColor GetStyleFontColor(TStyleFont Font) const override {
        auto it = FontColors.find(Font);
        return it != FontColors.end() ? it->second : clFuchsia;
    }
    // Answers for ecTextColor alone. The key is element, part and state together, so a colour set
    // for one state does not serve another. On false, Color keeps the caller's value.
    bool GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                         TColor& Color) override {
        auto it = TextColors.find({static_cast<int>(Details.Element), Details.Part, Details.State});
        if (ElementColor != ecTextColor || it == TextColors.end())
            return false;
        Color = it->second;
        return true;
    }
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect* ClipRect,
                     int DPI) override {
        ++DrawElementCount;
        RECT r = R;
        // ColorToRGB comes first because GDI needs a plain RGB value, while ElementFill may be a
        // system colour. The brush belongs to this call and is deleted below, so repeated paints
        // leak no GDI object.
        HBRUSH b = CreateSolidBrush(ColorToRGB(ElementFill));
        FillRect(DC, &r, b);
        DeleteObject(b);
        return true;
    }
    bool GetElementSize(HDC, const TThemedElementDetails&, TElementSize, TSize& Size, int DPI) override {
        // Thirteen pixels at 96 dpi, scaled and rounded; a DPI of 0 counts as 96. At 144 dpi, 13 *
        // 144 / 96 = 19.5, which MulDiv rounds to 20.
        Size = {MulDiv(13, DPI ? DPI : 96, 96), MulDiv(13, DPI ? DPI : 96, 96)};
        return true;
    }
    bool GetElementContentRect(HDC, const TThemedElementDetails&, const TRect& Bounds, TRect& Content,
                               int) override {
        Content = Bounds;
        return true;
    }
    bool GetElementMargins(HDC, const TThemedElementDetails&, TElementMargin, TElementMargins& Margins,
                           int) override {
        Margins = {};
        return true;
    }
    bool GetElementRegion(HDC, const TThemedElementDetails&, const TRect&, HRGN&, int) override {
        return false;
    }
    // Reports success but leaves the pixels in DC as they were; the counter shows a test that the
    // call was made.
    bool DrawParentBackground(HWND Wnd, HDC DC, const TThemedElementDetails*, bool, const TRect*) override {
        ++ParentBackgroundCount;
        return true;
    }
    void SetTextColor(const TThemedElementDetails& Details, TColor Color) {
        TextColors[{static_cast<int>(Details.Element), Details.Part, Details.State}] = Color;
    }

    std::map<TColor, TColor> SystemColors;
    std::map<TStyleColor, TColor> StyleColors;
    std::map<TStyleFont, TColor> FontColors;
    std::map<std::tuple<int, int, int>, TColor> TextColors;
    TColor ElementFill = clOlive;
    int DrawElementCount = 0;
    int ParentBackgroundCount = 0;

  private:
    std::wstring FName;
};

// Registers a fake style, makes it the active one (unless Activate is false), and removes it again.
class TFakeStyleGuard {
  public:
    explicit TFakeStyleGuard(const std::wstring& Name, bool Activate = true) {
        auto style = std::make_unique<TFakeStyle>(Name);
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        FStyle = style.get();
        TStyleManager::RegisterStyle(std::move(style));
        if (Activate)
            TStyleManager::TrySetStyle(Name);
    }
    ~TFakeStyleGuard() {
        // The active style changes first, so the fake one is not in use when it is unregistered.
        // This goes to "Windows" whichever style was active before the guard.
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(FStyle->Name());
    }
    TFakeStyle* operator->() const { return FStyle; }
    TFakeStyle* Style() const { return FStyle; }

  private:
    TFakeStyle* FStyle;
};

} // namespace zktest
