#include "vcl/themes/highcontrast.h"
#include <windows.h>
#include <array>
#include "vcl/themes/themes.h"

namespace vcl {

namespace {

// The system colours COLOR_SCROLLBAR (0) to COLOR_MENUBAR (30): every one the looks draw with.
using TSysColors = std::array<COLORREF, COLOR_MENUBAR + 1>;

struct TSystemLook {
    bool HighContrast = false;
    TSysColors Colors{};
    bool operator==(const TSystemLook&) const = default;
};

std::optional<bool> g_Forced;      // what a test says the system reports
std::optional<TSystemLook> g_Seen; // the last reading

TSystemLook ReadSystemLook() {
    TSystemLook look;
    if (g_Forced) {
        look.HighContrast = *g_Forced;
    } else {
        HIGHCONTRASTW hc{};
        hc.cbSize = sizeof(hc);
        look.HighContrast = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0) &&
                            (hc.dwFlags & HCF_HIGHCONTRASTON);
    }
    for (int i = 0; i < static_cast<int>(look.Colors.size()); ++i)
        look.Colors[i] = GetSysColor(i);
    return look;
}

const TSystemLook& SystemLook() {
    if (!g_Seen)
        g_Seen = ReadSystemLook();
    return *g_Seen;
}

} // namespace

bool IsHighContrast() {
    return SystemLook().HighContrast;
}

bool CheckSystemLook() {
    const TSystemLook now = ReadSystemLook();
    if (g_Seen && *g_Seen == now)
        return false;
    if (!g_Seen) {
        g_Seen = now; // nothing was drawn with an earlier reading
        return false;
    }
    // New system colours alone: the system repaints every window after telling it, so the windows
    // need only hear of it (kit controls drop what they keep of the old colours).
    const bool repaint = g_Seen->HighContrast != now.HighContrast;
    g_Seen = now;
    TStyleManager::RestyleAll(repaint);
    return true;
}

THighContrastOverride::THighContrastOverride(bool On) : FPrevious(g_Forced) {
    SystemLook(); // the reading before the guard, so that the next check compares with it
    g_Forced = On;
}

THighContrastOverride::~THighContrastOverride() {
    g_Forced = FPrevious;
    CheckSystemLook();
}

} // namespace vcl
