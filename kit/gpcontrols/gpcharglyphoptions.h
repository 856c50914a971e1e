// The published glyph settings of an icon-font button: which glyph, its size and margin, and a
// colour and alpha for each control state.
#pragma once
#include "kit/gpcontrols/glyphstatecolors.h"

namespace zk {

class TzkGPCharGlyphOptions : public TzkGlyphStateColors {
    VCL_CLASS(TzkGPCharGlyphOptions, TzkGlyphStateColors)
  public:
    using TzkGlyphStateColors::TzkGlyphStateColors;
    // Copies the colours, alphas, StyleColors and Index, not Size or Margin; fires no OnChange.
    bool Assign(const TPersistent* Source) override;

    // Glyph Index is the character U+F000 + Index.
    int Index() const { return FIndex; }
    void SetIndex(int Value) { SetValue(FIndex, Value); }
    // Glyph height in pixels; 0 is 90 % of the glyph box's shorter side. Negative values are ignored.
    int Size() const { return FSize; }
    void SetSize(int Value) {
        if (Value >= 0)
            SetValue(FSize, Value);
    }
    // How far the glyph box moves away from its side of the button. Negative values are ignored.
    int Margin() const { return FMargin; }
    void SetMargin(int Value) {
        if (Value >= 0)
            SetValue(FMargin, Value);
    }

  private:
    friend class TzkGPThemedCharGlyphButton; // scales Size and Margin without a repaint

    int FIndex = 2;
    int FSize = 0;
    int FMargin = 0;
};

} // namespace zk
