// The kit pieces tabbedforms builds on that are still on their way: each is named once here, so
// that taking the kit's own version is a one-line change.
#pragma once
#include "vcl/stdctrls/comctrls.h"
#include "vcl/stdctrls/edits.h"

namespace tabbedforms {

// The document's editor (the kit's styled memo once it is there).
using TDocumentMemo = vcl::TMemo;
// The bar at the bottom with the hints and the style chooser (the kit's styled status bar).
using TDocumentStatusBar = vcl::TStatusBar;

} // namespace tabbedforms
