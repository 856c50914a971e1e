// What the styled form's own source files share and nothing else uses: the open drop-down's
// bookkeeping (set in styledformdropdown.cpp, read by the component and its window procedure).
#pragma once
#include "kit/styledform/styledform.h"

namespace zk::detail {

// The form whose control or caption button opened the drop-down, and the drop-down form that is
// open (one at a time in the process); nil when none is open.
extern TCustomForm* GDropDownOwnerForm;
extern TCustomForm* GOpenDropDownForm;

} // namespace zk::detail
