// A fake style whose elements show their state: each state number of an element fills with its own
// colour, so paint tests can tell the normal, hot and pressed faces apart.
#pragma once
#include <algorithm>
#include "tests/support/fakestyle.h"

namespace zktest {

// By the element's state number: 1 normal, 2 hot, 3 pressed, 4 disabled, 5, 6 and above.
constexpr TColor StateFill[] = {clWhite, clOlive, clLime, clBlue, clGray, clTeal, clMaroon};

class TStateStyle : public TFakeStyle {
  public:
    using TFakeStyle::TFakeStyle;
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect*,
                     int) override {
        RECT r = R;
        HBRUSH b = CreateSolidBrush(StateFill[std::clamp(Details.State, 0, 6)]);
        FillRect(DC, &r, b);
        DeleteObject(b);
        return true;
    }
};

// Registers the state style and makes it the active one for the scope.
class TStateStyleGuard {
  public:
    TStateStyleGuard() {
        auto style = std::make_unique<TStateStyle>(L"Element states");
        Style = style.get();
        TStyleManager::RegisterStyle(std::move(style));
        TStyleManager::TrySetStyle(L"Element states");
    }
    ~TStateStyleGuard() {
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Element states");
    }
    TStateStyleGuard(const TStateStyleGuard&) = delete;
    TStateStyleGuard& operator=(const TStateStyleGuard&) = delete;
    TStateStyle* Style;
};

} // namespace zktest
