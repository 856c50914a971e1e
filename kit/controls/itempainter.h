// The item painter shared by the kit's list box and combo box: the colours of an item (selected in
// a plain colour, under a style, or in the control's own colours) and its content (an image, a
// bold title line, tabbed, wrapped or single-line text). The controls keep their own frames,
// selections and focus rectangles (kit/controls/combobox.cpp, kit/extcontrols/listbox.cpp).
#pragma once
#include <string>
#include "kit/drawutils/drawutils.h"
#include "vcl/imglist/imglist.h"

namespace zk {

enum class TzkSelectionStyle { zkstStyled, zkstColor };
using enum TzkSelectionStyle;

// How a control shows its selected items.
struct TzkItemSelectionLook {
    TzkSelectionStyle Style = zkstStyled;
    TColor Color = clNone;              // clNone: the style's highlight
    TColor TextColor = clHighlightText; // with a Color set
};

struct TzkItemColors {
    TColor Text;
    TColor Fill;
};

// The setters of the item look both controls share: a changed Value is stored and the control's
// window repainted (the native list draws its items on its own paint).
template <class T> void SetAndInvalidate(TWinControl* Control, T& Field, const T& Value) {
    if (Field == Value)
        return;
    Field = Value;
    Control->Invalidate();
}

// The fill and text colour of an item of Control before any selection is drawn over it.
TzkItemColors GetItemColors(TWinControl* Control, bool Selected, const TzkItemSelectionLook& Look);

// What an item shows besides its text.
struct TzkItemContent {
    TCustomImageList* Images = nullptr;
    // The image: ImageIndex when not -1, else DefaultImageIndex when not -1, else the item's index.
    int ImageIndex = -1;
    int DefaultImageIndex = -1;
    std::wstring TitleDivider;
    bool WordBreak = false;
    const TStrings* TabWidths = nullptr; // tabbed text when it holds tab stops
};

// Draws item Index's Text into R (the content rectangle, already inset by the control) in the
// canvas's font and colour, with a clear brush.
void DrawItemContent(TCanvas* Canvas, TRect R, int Index, std::wstring Text, const TzkItemContent& Content,
                     TWinControl* Control);

} // namespace zk
