// The kit's decorations under high contrast: glow, wallpapers and background images, and translucency
// over the parent are drawn only outside it. Every painter that would draw one of them asks here; the
// setting itself, and the repaint when it changes, live in vcl/themes/highcontrast.h.
#pragma once
#include "kit/drawutils/kitbase.h"
#include "vcl/themes/highcontrast.h"

namespace zk {

class TzkCustomImageCollection;

// Glow, wallpapers, background images and translucency over the parent are drawn: false under high
// contrast, whatever the style (a custom style keeps its colours but not these).
bool KitEffectsShown();

// A wallpaper or background image of Collection at Index is drawn: the effects are shown and the
// collection has that image.
bool ShowsBackgroundImage(TzkCustomImageCollection* Collection, int Index);

// The system style under high contrast: painters draw in the system colours only, with no tints,
// shades, shadows or gradients made from them (the system style paints its elements in the classic
// look then).
bool SystemColorsOnly(const TControl* Control);

// What a control shows where its parent would show through, when the effects are not shown: the face
// colour, the style's under a custom style, as RGB.
TColor OpaqueBackgroundColor(const TControl* Control);

} // namespace zk
