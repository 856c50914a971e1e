// The code of the control catalogue (docs/controls.md): each snippet in snippets.cpp makes one family's
// controls on a form, or paints with the kit's drawing routines. tools/make-catalogue copies the lines
// between a snippet's markers into the catalogue; catalogue_test.cpp runs every snippet.
#pragma once
#include <vector>
#include "kit/controls/customcontrol.h"

namespace catalogue {

using namespace zk;

// A snippet that puts controls on Form and answers the one that should show.
using TMakeSnippet = TControl* (*)(TForm* Form);
// A snippet that paints on Canvas for Control (in a kit control's DrawControl: this).
using TPaintSnippet = void (*)(TCanvas* Canvas, TControl* Control);

struct TSnippet {
    const char* Name; // the name after "catalogue:" in the marker
    TMakeSnippet Make = nullptr;
    TPaintSnippet Paint = nullptr;
};

// Every snippet, in the order of the source.
const std::vector<TSnippet>& Snippets();

} // namespace catalogue
