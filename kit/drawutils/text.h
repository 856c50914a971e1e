// Plain text output of captions with the kit's DrawText flag sets. Every routine returns at once for
// an empty text; "RightToLeft" routes the flags through BiDiDrawTextFlags.
#pragma once
#include <string>
#include <string_view>
#include "vcl/stdctrls/stdtypes.h"
#include "kit/drawutils/kitbase.h"
#include "vcl/core/strings.h"

namespace zk {

// Shortens Text that is wider than MaxWidth to the longest start that fits with "..." after it
// ("..." alone when nothing fits).
void EllipsizeText(TCanvas* Canvas, std::wstring& Text, int MaxWidth);

// One line, vertically centred, not clipped.
void DrawSingleLineText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, bool RightToLeft,
                        bool NoPrefix);
// Broken at words, aligned; "&" is shown as it is.
void DrawWrappedText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, TAlignment Alignment,
                     bool RightToLeft);
// One line, aligned, vertically centred; with EndEllipsis cut to R's width with "...".
void DrawAlignedText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, TAlignment Alignment,
                     bool RightToLeft, bool EndEllipsis);
// One line, aligned, vertically centred, clipped to R, "&" marking a shortcut.
void DrawSimpleText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, TAlignment Alignment);
// Tabbed text, vertically centred, starting Offset + 2 pixels into R. The first ten TabStops are the
// tab positions (entries that are not plain digits count as 0); without TabStops the system's.
void DrawTabbedText(std::wstring_view Text, const TStrings* TabStops, TCanvas* Canvas, const TRect& R,
                    int Offset);
// Tooltip text into R on DC (its font selected): on one line from the top-left corner when R holds
// one line only, else centred and broken at words, and inside words that are wider than R.
void DrawTooltipText(HDC DC, std::wstring_view Text, const TRect& R);

// The value of a text made of decimal digits only; 0 for anything else, for an empty text, and
// for a value too large for an int.
int StrToIntIfDigits(std::wstring_view Text);

} // namespace zk
