/*
 * Draws a panel's caption, plain or glowing, and decides when the glow image has to be built
 * again. A caller collects the present inputs with Of, hands them to NeedsUpdate and passes the
 * answer on to DrawPanelCaptionGlow as Rebuild.
 */
#include "kit/controls/panelcaption.h"
#include "kit/drawutils/glow.h"

namespace zk {

TzkCaptionGlowInputs TzkCaptionGlowInputs::Of(TCanvas* Canvas, const std::wstring& Caption,
                                              const TzkGlowEffect& Glow, bool WordWrap, bool RightToLeft,
                                              int Width, int Height, UINT Flags) {
    TzkCaptionGlowInputs in;
    in.Caption = Caption;
    in.GlowColor = Glow.GetColor();
    in.FontName = Canvas->Font()->Name();
    in.FontSize = Canvas->Font()->Size();
    in.FontHeight = Canvas->Font()->Height();
    in.FontStyle = Canvas->Font()->Style();
    in.WordWrap = WordWrap;
    in.GlowSize = Glow.GlowSize();
    in.Offset = Glow.Offset();
    in.Alpha = Glow.GetAlphaValue();
    in.Intensive = Glow.Intensive();
    in.RightToLeft = RightToLeft;
    in.Width = Width;
    in.Height = Height;
    in.Flags = Flags;
    return in;
}

bool TzkCaptionGlowCache::NeedsUpdate(TzkCaptionGlowInputs Now) {
    const bool changed = !FBuilt || !(Now == FInputs);
    // The inputs are remembered before any image exists, so a caller that gets true must build the
    // image now; the next call with equal inputs answers false.
    FInputs = std::move(Now);
    FBuilt = true;
    return changed;
}

void DrawPanelCaptionText(TCanvas* Canvas, const TRect& R, const std::wstring& Text, UINT Flags,
                          bool WordWrap) {
    HDC dc = Canvas->Handle();
    const int length = static_cast<int>(Text.size());
    TRect tr = R;
    if (WordWrap) {
        TRect calc(0, 0, R.Width(), R.Height());
        DrawTextW(dc, Text.c_str(), length, calc.AsRECT(), Flags | DT_CALCRECT);
        // A block 26 high in an R of height 35 starts 4 pixels below R.Top. A block taller than R
        // gives a negative shift and overhangs at the top as well.
        tr.Top = R.Top + (R.Height() - calc.Height()) / 2;
    }
    DrawTextW(dc, Text.c_str(), length, tr.AsRECT(), Flags);
}

void DrawPanelCaptionGlow(TCanvas* Canvas, TRect R, const std::wstring& Text, TAlignment Alignment,
                          bool WordWrap, const TzkGlowEffect& Glow, bool RightToLeft,
                          std::unique_ptr<TBitmap>& Cache, bool Rebuild) {
    HDC dc = Canvas->Handle();
    const int length = static_cast<int>(Text.size());
    const int glowSize = Glow.GlowSize(), offset = Glow.Offset();
    const UINT lines = WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    TRect calc;
    if (WordWrap) {
        R.Top += glowSize;
        calc = TRect(0, 0, R.Width(), R.Height());
    }
    DrawTextW(dc, Text.c_str(), length, calc.AsRECT(), DT_CALCRECT | lines | DT_NOPREFIX);
    // The box makes room for the glow: text of 60 by 15 with glow size 7 and offset 0 gives 67 by
    // 22. Centred in (3, 3, 182, 38), it starts at x = 3 + 89 - 33 = 59 and y = 3 + 17 - 11 = 9.
    const int w = calc.Width() + glowSize + offset, h = calc.Height() + glowSize + offset;
    const int y = R.Top + R.Height() / 2 - h / 2;
    int x = R.Left;
    if (Alignment == taRightJustify)
        x = R.Right - w;
    else if (Alignment == taCenter)
        x = R.Left + R.Width() / 2 - w / 2;
    DrawTextWithGlow(Cache, Rebuild, Canvas, TRect(x, y, x + w, y + h), Text,
                     DT_CENTER | DT_VCENTER | DT_NOPREFIX | lines, offset, Glow.GetColor(), glowSize,
                     Glow.Intensive(), Glow.GetAlphaValue(), RightToLeft, true);
}

} // namespace zk
