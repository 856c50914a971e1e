// The kit's drawing primitives: colours under the style, system checks, parent background and blur.
#pragma once
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
