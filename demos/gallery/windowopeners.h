// What the gallery pages that open real top-level windows share: a column of buttons, one per
// window, and the presenting of a window built in 96-dpi units at the page's DPI (used by the
// "Styled forms" and "Menu bar and MDI" pages).
#pragma once
#include <functional>
#include <vector>
#include "kit/controls/panel.h"
#include "vcl/forms/forms.h"

namespace gallery {

using namespace zk;

struct TWindowOpener {
    const wchar_t* Caption;
    // Builds the window in 96-dpi units, not shown yet.
    std::function<TForm*()> Build;
};

// Buttons down the page from Top (96-dpi units, before the page is scaled); each builds its
// window and presents it at the page's DPI.
void AddWindowOpeners(TzkPanel* Page, const std::vector<TWindowOpener>& Openers, int Top = 60);

// Scales a window built in 96-dpi units to PPI as a whole (its place on the screen, its size and
// contents, an MDI frame's documents) and shows it inside its monitor's work area.
void PresentWindow(TForm* Form, int PPI);

} // namespace gallery
