// A styled kit button whose image is one glyph of the icon font: the face of its StyleKind, the
// glyph in a square box inside it, and an optional caption beside, above or below the glyph.
#pragma once
#include <memory>
#include "kit/controls/button.h"
#include "kit/gpcontrols/gpcharglyphoptions.h"
#include "kit/gpcontrols/gpfontawesome.h"

namespace zk {

// Where the glyph and the caption go inside the content rectangle C: the glyph box G (a square)
// and the text box X. Layout is the effective one (right-to-left already applied).
struct TzkCharGlyphBoxes {
    TRect Glyph;
    TRect Text;
};
TzkCharGlyphBoxes CalcCharGlyphBoxes(const TRect& C, bool ShowCaption, TButtonLayout Layout, int GlyphMargin);

class TzkGPThemedCharGlyphButton : public TzkThemedCustomButton {
    VCL_CLASS(TzkGPThemedCharGlyphButton, TzkThemedCustomButton)
  public:
    explicit TzkGPThemedCharGlyphButton(TComponent* AOwner);

    // The button's own options object, made by CreateGlyphOptions on first use so that a derived
    // button's factory is the one called.
    TzkGPCharGlyphOptions* GlyphOptions();
    // Takes the settings of Value (as its Assign copies them); the button keeps its own object.
    void SetGlyphOptions(const TzkGPCharGlyphOptions* Value) { GlyphOptions()->Assign(Value); }
    // Margin of the caption: -1 centres it in its box; 0 and above also leave a square glyph column
    // as wide as the button is high.
    int TextMargin() const { return FTextMargin; }
    void SetTextMargin(int Value) { SetAndRepaint(FTextMargin, Value); }

    void ChangeScale(int M, int D, bool isDpiChange) override;

  protected:
    void DrawContent(TCanvas* Canvas, const TRect& R, TzksCtrlState CtrlState) override;
    bool CanAnimateFocused() override { return CanFocused(); }
    virtual TzkGPFontAwesome* GetGlyphFont() { return GPFontAwesome(); }
    virtual std::unique_ptr<TzkGPCharGlyphOptions> CreateGlyphOptions() {
        return std::make_unique<TzkGPCharGlyphOptions>(this);
    }

  private:
    std::unique_ptr<TzkGPCharGlyphOptions> FGlyphOptions;
    int FTextMargin = -1;
};

} // namespace zk
