// Whether Windows runs a high-contrast theme, known in this one place: read once, then read again when
// a top-level form hears that a system setting or the system colours changed (TCustomForm::Dispatch).
// Under high contrast the system style paints the classic look (themes.cpp), which uses the system
// colours only, and the kit drops its glow, wallpapers and translucency (kit/drawutils/highcontrast.h).
#pragma once
#include <optional>

namespace vcl {

// SPI_GETHIGHCONTRAST reports HCF_HIGHCONTRASTON (or a test forces it).
bool IsHighContrast();

// Reads the setting and the system colours again. When either changed since the last reading, every
// control of the process is told (CM_STYLECHANGED) and true comes back; a change of the setting also
// repaints every window once (new colours alone are repainted by the system that set them). When
// nothing changed nothing happens, however many windows pass the same notification on.
bool CheckSystemLook();

// For tests and previews: the high-contrast setting as the system reports it while the guard lives. Like a
// real change, it is seen at the next check (a WM_SETTINGCHANGE or WM_SYSCOLORCHANGE that reaches a form, or
// CheckSystemLook); the end of the guard brings the system's own setting back and checks again.
class THighContrastOverride {
  public:
    explicit THighContrastOverride(bool On);
    ~THighContrastOverride();
    THighContrastOverride(const THighContrastOverride&) = delete;
    THighContrastOverride& operator=(const THighContrastOverride&) = delete;

  private:
    std::optional<bool> FPrevious;
};

} // namespace vcl
