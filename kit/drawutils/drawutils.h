// The kit's drawing primitives: colours under the style, system checks, parent background and blur,
// element faces, arrows and selections, text, images and glow.
#pragma once
#include "kit/drawutils/arrows.h"
#include "kit/drawutils/bitmaps.h"
#include "kit/drawutils/faces.h"
#include "kit/drawutils/glow.h"
#include "kit/drawutils/gloweffect.h"
#include "kit/drawutils/imagetext.h"
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "kit/drawutils/text.h"
