// The kit's namespace sees the class library's names.
#pragma once
#include "vcl/controls/controls.h"
#include "vcl/forms/forms.h"
#include "vcl/graphics/graphics.h"
#include "vcl/themes/themes.h"

namespace zk {
using namespace vcl;
} // namespace zk
