// The caption of the kit's panels (TzkPanel in panel.h, TzkGPPanel in kit/gpcontrols/gppanel.h):
// plain text with a word-wrapped block centred vertically, or a glowing box placed by the
// alignment whose glow image is kept until something it is built from changes. The glow cache
// (TzkCaptionGlowCache) also keeps the glow of TzkLabel's text.
#pragma once
#include <memory>
#include <string>
#include "kit/drawutils/gloweffect.h"
#include "vcl/stdctrls/stdtypes.h"

namespace zk {

// Everything a caption's glow image is built from.
struct TzkCaptionGlowInputs {
    std::wstring Caption;
    TColor GlowColor = clNone;
    std::wstring FontName;
    int FontSize = 0;
    // In pixels: it follows a DPI change whatever the font's size in points.
    int FontHeight = 0;
    TFontStyles FontStyle;
    bool WordWrap = false;
    int GlowSize = 0;
    int Offset = 0;
    int Alpha = 0;
    bool Intensive = false;
    bool RightToLeft = false;
    int Width = 0, Height = 0;
    // The DrawText flags the text is laid out with, where the caller's placement depends on them.
    UINT Flags = 0;
    friend bool operator==(const TzkCaptionGlowInputs&, const TzkCaptionGlowInputs&) = default;

    // The inputs of a caption drawn with the canvas's font in a box (or control) of that size.
    static TzkCaptionGlowInputs Of(TCanvas* Canvas, const std::wstring& Caption, const TzkGlowEffect& Glow,
                                   bool WordWrap, bool RightToLeft, int Width, int Height, UINT Flags = 0);
};

// A caption's glow image and what it was built from.
class TzkCaptionGlowCache {
  public:
    // True, remembering Now, when the image must be built (again): the first time, or when Now
    // differs from the inputs of the last build.
    bool NeedsUpdate(TzkCaptionGlowInputs Now);
    std::unique_ptr<TBitmap>& Bitmap() { return FBitmap; }

  private:
    std::unique_ptr<TBitmap> FBitmap;
    TzkCaptionGlowInputs FInputs;
    bool FBuilt = false;
};

// Text in R with the canvas's font and colour; Flags carry the alignment, DT_NOPREFIX, DT_VCENTER
// and DT_SINGLELINE, or DT_WORDBREAK with WordWrap, whose block is measured and centred vertically.
void DrawPanelCaptionText(TCanvas* Canvas, const TRect& R, const std::wstring& Text, UINT Flags,
                          bool WordWrap);
// Text over its glow: the measured text (wrapped to R's width, below a glow-sized top gap, with
// WordWrap) grown by the glow's size and offset, placed in R by Alignment and centred vertically.
// Rebuild asks for a new glow image in Cache.
void DrawPanelCaptionGlow(TCanvas* Canvas, TRect R, const std::wstring& Text, TAlignment Alignment,
                          bool WordWrap, const TzkGlowEffect& Glow, bool RightToLeft,
                          std::unique_ptr<TBitmap>& Cache, bool Rebuild);

} // namespace zk
