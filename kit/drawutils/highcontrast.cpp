/*
 * Answers drawing questions from IsHighContrast and the control's style, keeping nothing between
 * calls; a null collection counts as having no image to draw.
 */
#include "kit/drawutils/highcontrast.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/images/imagecollection.h"

namespace zk {

bool KitEffectsShown() {
    return !IsHighContrast();
}

bool ShowsBackgroundImage(TzkCustomImageCollection* Collection, int Index) {
    return KitEffectsShown() && Collection && Collection->IsIndexAvailable(Index);
}

bool SystemColorsOnly(const TControl* Control) {
    return IsHighContrast() && !IsCustomStyle(Control);
}

TColor OpaqueBackgroundColor(const TControl* Control) {
    return ColorToRGB(GetStyleSystemColor(clBtnFace, Control));
}

} // namespace zk
