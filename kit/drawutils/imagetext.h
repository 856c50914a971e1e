// An image-list image next to a caption: the layout (glyph left, right, top or bottom, margin,
// spacing), and the combined drawing with focus rectangle, colour marker and glow.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include "vcl/stdctrls/stdtypes.h"
#include "kit/drawutils/kitbase.h"
#include "vcl/imglist/imglist.h"

namespace zk {

// Places an image and a text block in R. Margin -1 centres the two together (falling back to
// Margin 0 when they do not fit); Margin >= 0 puts the image that far from its side of R with the
// text Spacing pixels after it, or, with Spacing below -100, centred in the space that remains.
// Halvings truncate. A Margin below -1 counts as -1; without an image there is no spacing.
void CalcImageTextLayout(TButtonLayout Layout, const TRect& R, int ImageWidth, int ImageHeight, int TextWidth,
                         int TextHeight, int Spacing, int Margin, int& TextX, int& TextY, int& ImageX,
                         int& ImageY);

// The caption: text (centred in its box), the image (greyed when not ImageEnabled; an index outside
// the list draws none and removes the spacing), a dotted focus rectangle around the text (or the
// image when there is no text), and a colour marker under the image (or the text, or filling R).
void DrawImageAndText(TCanvas* Canvas, const TRect& R, int Margin, int Spacing, TButtonLayout Layout,
                      std::wstring_view Text, int ImageIndex, TCustomImageList* ImageList, bool ImageEnabled,
                      bool ShowColorMarker, TColor MarkerColor, bool ShowFocus, bool RightToLeft,
                      bool NoPrefix, double Scale, bool WordWrap);
// The same with the text left-aligned in its box; with EndEllipsis and the image left or right, the
// text is kept inside R and 4 pixels clear of the image, and cut with "..." where it does not fit.
void DrawImageAndTextEllipsis(TCanvas* Canvas, const TRect& R, int Margin, int Spacing, TButtonLayout Layout,
                              std::wstring_view Text, int ImageIndex, TCustomImageList* ImageList,
                              bool ImageEnabled, bool ShowColorMarker, TColor MarkerColor, bool ShowFocus,
                              bool RightToLeft, bool NoPrefix, double Scale, bool WordWrap, bool EndEllipsis);
// A caption bar's image and text: image left, the text one pixel higher; no focus, no marker.
void DrawCaptionImageAndText(TCanvas* Canvas, const TRect& R, int Margin, int Spacing, std::wstring_view Text,
                             int ImageIndex, TCustomImageList* ImageList, bool ImageEnabled, bool RightToLeft,
                             bool NoPrefix);

// DrawImageAndText with a glow behind the text and the image (the text only without ImageGlow), kept
// in the two caches (rebuilt when they are empty or Recreate is set).
void DrawImageAndTextGlow(std::unique_ptr<TBitmap>& TextGlowCache, std::unique_ptr<TBitmap>& ImageGlowCache,
                          bool Recreate, TCanvas* Canvas, const TRect& R, int Margin, int Spacing,
                          TButtonLayout Layout, std::wstring_view Text, int ImageIndex,
                          TCustomImageList* ImageList, bool ImageEnabled, bool ShowColorMarker,
                          TColor MarkerColor, bool ShowFocus, bool RightToLeft, bool NoPrefix, double Scale,
                          bool WordWrap, TColor GlowColor, int GlowSize, std::uint8_t GlowAlpha,
                          int GlowOffset, bool Intensive, bool ImageGlow = true);
// The same with the text left-aligned in its box.
void DrawImageAndTextGlowLeft(std::unique_ptr<TBitmap>& TextGlowCache,
                              std::unique_ptr<TBitmap>& ImageGlowCache, bool Recreate, TCanvas* Canvas,
                              const TRect& R, int Margin, int Spacing, TButtonLayout Layout,
                              std::wstring_view Text, int ImageIndex, TCustomImageList* ImageList,
                              bool ImageEnabled, bool ShowColorMarker, TColor MarkerColor, bool ShowFocus,
                              bool RightToLeft, bool NoPrefix, double Scale, bool WordWrap, TColor GlowColor,
                              int GlowSize, std::uint8_t GlowAlpha, int GlowOffset, bool Intensive,
                              bool ImageGlow = true);
// The glow built for this call only.
void DrawImageAndTextGlowNoCache(TCanvas* Canvas, const TRect& R, int Margin, int Spacing,
                                 TButtonLayout Layout, std::wstring_view Text, int ImageIndex,
                                 TCustomImageList* ImageList, bool ImageEnabled, bool ShowColorMarker,
                                 TColor MarkerColor, bool ShowFocus, bool RightToLeft, bool NoPrefix,
                                 double Scale, bool WordWrap, TColor GlowColor, int GlowSize,
                                 std::uint8_t GlowAlpha, int GlowOffset, bool Intensive);

// An image of the list blended Alpha-strong at (X, Y). Lists without 32-bit colour have no alpha:
// every pixel that differs from the first (bottom-left) one is opaque, the rest clear.
void DrawImageListImageAlpha(TCanvas* Canvas, int X, int Y, TCustomImageList* ImageList, int Index,
                             std::uint8_t Alpha);

} // namespace zk
