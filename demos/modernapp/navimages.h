// The images of modernapp's navigation buttons: six named 24 x 24 pictures drawn from the icon font
// at the form's DPI, so they stay sharp at every scale. The form (mainform.h) refills its list
// whenever its DPI changes.
#pragma once
#include "kit/drawutils/kitbase.h"
#include "vcl/imglist/imglist.h"

namespace modernapp {

using namespace zk;

struct TNavImage {
    const wchar_t* Name;
    int Glyph; // icon-font glyph index (character U+F000 + Glyph)
    TColor Color;
};

// In list order: "database", "combo_chart", "conference_call", "settings", "info", "exit".
constexpr int NavImageCount = 6;
extern const TNavImage NavImages[NavImageCount];
// The design size of the images (at 96 DPI).
constexpr int NavImageSize = 24;

// Index of the image of that name, -1 when there is none.
int NavImageIndex(const wchar_t* Name);

// Clears List and fills it with the six images at PPI (NavImageSize scaled). Without the icon font
// the list stays empty and the buttons show their captions only.
void FillNavImages(TCustomImageList* List, int PPI);

} // namespace modernapp
