// Text through GDI+ for the kit controls whose DrawTextMode is zkdtmGDIPlus: fonts, a DrawText
// counterpart driven by the same DT_ flags, and an image next to a caption.
#pragma once
#include <memory>
#include <string_view>
#include "kit/gputils/gputils.h"
#include "vcl/imglist/imglist.h"
#include "vcl/stdctrls/stdtypes.h"

namespace zk {

// The application's private fonts; when set, GDI+ fonts are looked up in it by name.
extern Gdiplus::FontCollection* GPFontCollection;

// A new GDI+ font for the canvas font (Font gives the style bits when taken from GPFontCollection).
std::unique_ptr<Gdiplus::Font> CreateGPFont(TCanvas* Canvas, TFont* Font);

// DrawText through GDI+: alignment, word break, right-to-left, prefixes, ellipses and DT_CALCRECT.
// G and AFont may be null (made for the call); the brush takes the canvas font colour at Alpha
// (0 counts as opaque).
void GPDrawText(Gdiplus::Graphics* G, Gdiplus::Font* AFont, TCanvas* Canvas, std::uint8_t Alpha, UINT Flags,
                std::wstring_view Text, TRect& Rect);

// DrawImageAndText through GDI+: the same layout, the text measured and drawn by GDI+.
void GPDrawImageAndText(Gdiplus::Graphics* G, TCanvas* Canvas, const TRect& R, bool CenterText,
                        bool EndEllipsis, bool WordWrap, double Scale, bool NoPrefix, bool RightToLeft,
                        bool ShowFocus, bool ImageEnabled, TCustomImageList* Images, int ImageIndex,
                        std::wstring_view Text, TButtonLayout Layout, int Spacing, int Margin);

} // namespace zk
