/*
 * Lays out and paints a button that shows a vector glyph, with or without a caption, and keeps its
 * pixel sizes right when the scale changes. PaintContent asks CalcGPGlyphLayout for the
 * rectangles, draws the glyph with GDI+ and then the caption with GDI+ or GDI. The glyph options
 * call back into RePaintControl through OnChange, which ChangeScale unhooks while it rewrites
 * them. The glyph's colours depend on FState, so the painter sets that before it reads them.
 */
#include "kit/gpcontrols/gpglyphbutton.h"
#include <algorithm>
#include "kit/drawutils/imagetext.h"
#include "kit/gpcontrols/gptext.h"

using namespace Gdiplus;

namespace zk {

bool TzkGPGlyphOptions::Assign(const TPersistent* Source) {
    auto* src = dynamic_cast<const TzkGPGlyphOptions*>(Source);
    if (!src)
        return TPersistent::Assign(Source);
    // The fields are written without SetValue, so SetGlyphOptions repaints by itself after the
    // copy.
    AssignColors(*src);
    FKind = src->FKind;
    FThickness = src->FThickness;
    return true;
}

TzkGPGlyphLayout CalcGPGlyphLayout(TRect R, int ControlWidth, int ControlHeight, int FrameWidth,
                                   bool ShowCaption, TButtonLayout Layout, int Size, bool InsetKind,
                                   bool MinMargins, int TextMargin) {
    // T keeps the whole content rectangle before R is cut down to the glyph's column; the caption
    // is later trimmed from it on the glyph's side only.
    TRect T = R;
    if (ShowCaption)
        R = GlyphColumnOf(R, Layout);
    // For a 50 x 50 rectangle, frame width 2 and no caption, k is 50 / 6 = 8, each side loses 10,
    // and the box runs from 10 to 40.
    const int k = std::min(R.Width(), R.Height()) / 6;
    R.Inflate(-(k + FrameWidth), -(k + FrameWidth));
    // A square of the shorter side, centred (nothing left of a box smaller than the margins).
    const int square = std::max(std::min(R.Width(), R.Height()), 0);
    R.Left += (R.Width() - square) / 2;
    R.Top += (R.Height() - square) / 2;
    R.Right = R.Left + square;
    R.Bottom = R.Top + square;
    if (ShowCaption) {
        // The caption may reach k / 2 into the glyph box, 4 pixels when k is 8, which narrows the
        // gap between the two.
        switch (Layout) {
        case blGlyphLeft:
            T.Left = R.Right - k / 2;
            break;
        case blGlyphRight:
            T.Right = R.Left + k / 2;
            break;
        case blGlyphTop:
            T.Top = R.Bottom - k / 2;
            break;
        case blGlyphBottom:
            T.Bottom = R.Top + k / 2;
            break;
        }
        if (TextMargin >= 0) {
            if (Layout == blGlyphLeft)
                T.Left = ControlHeight;
            else if (Layout == blGlyphRight)
                T.Right = ControlWidth - ControlHeight;
        }
    }
    TRect G = R;
    if (Size > 0) {
        G.Left = R.Left + (R.Width() - Size) / 2;
        G.Top = R.Top + (R.Height() - Size) / 2;
        G.Right = G.Left + Size;
        G.Bottom = G.Top + Size;
    }
    G.Right = G.Left + G.Height();
    // A glyph on top goes without the inset even when there is no caption, a glyph at the bottom
    // only when there is one.
    const bool noInset =
        Size > 0 || MinMargins || Layout == blGlyphTop || (Layout == blGlyphBottom && ShowCaption);
    TGPRectF glyph = RectToGPRectF(G);
    if (InsetKind && !noInset) {
        // At a control height of 50 this is 2.5 on each side, so a 30-pixel glyph rectangle
        // becomes 25.
        const REAL e = ControlHeight / 20.0f;
        InflateGPRectF(glyph, -e, -e);
    }
    return {R, glyph, T};
}

TzkGPGlyphButton::TzkGPGlyphButton(TComponent* AOwner)
    : TzkGPCustomButton(AOwner, false), FGlyphOptions(std::make_unique<TzkGPGlyphOptions>(this)) {
    SetBounds(Left(), Top(), 50, 50);
    // A glyph button is a light tint of the text colour rather than a face: the focused state keeps
    // the face and highlight frame of the plain GDI+ button.
    TzkGPButtonOptions& o = *Options();
    o.SetFrameWidth(2);
    o.SetNormalColor(clBtnText);
    o.SetHotColor(clBtnText);
    o.SetPressedColor(clBtnText);
    o.SetDisabledColor(clBtnText);
    // Alphas run to 255, so the tint goes from about 4 % at rest to about 12 % when pressed.
    o.SetNormalColorAlpha(10);
    o.SetHotColorAlpha(20);
    o.SetPressedColorAlpha(30);
    o.SetDisabledColorAlpha(5);
    o.SetFrameNormalColor(clBtnText);
    o.SetFrameHotColor(clBtnText);
    o.SetFramePressedColor(clBtnText);
    o.SetFrameDisabledColor(clBtnText);
    o.SetFrameNormalColorAlpha(70);
    o.SetFrameHotColorAlpha(100);
    o.SetFramePressedColorAlpha(150);
    o.SetFrameDisabledColorAlpha(30);
    FGlyphOptions->OnChange = [this](TObject*) { RePaintControl(); };
}

void TzkGPGlyphButton::SetColorValue(TColor Value) {
    // Setting the present value again raises no event, so a handler may write the same value back
    // without looping.
    if (Value == FColorValue)
        return;
    FColorValue = Value;
    const TzkGPButtonGlyphKind kind = FGlyphOptions->Kind();
    // ColorValue counts as visible only for the marker kinds; for the others the event still fires
    // but nothing is repainted.
    if (kind == zkgpbgkFontColorMarker || kind == zkgpbgkFillColorMarker || kind == zkgpbgkColorMarker)
        RePaintControl();
    if (!ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading))
        OnColorValueChange(this);
}

void TzkGPGlyphButton::PaintContent(TCanvas* Canvas, std::optional<Graphics>& G, TRect R, TzksCtrlState State,
                                    TButtonLayout Layout) {
    TzkGPGlyphOptions& go = *FGlyphOptions;
    const bool showCaption = ShowCaption();
    const TzkGPGlyphLayout layout =
        CalcGPGlyphLayout(R, Width(), Height(), Options()->FrameWidth(), showCaption, Layout, go.Size(),
                          IsInsetGlyphKind(go.Kind()), FMinMargins, FTextMargin);
    if (layout.Glyph.Width > 0 && layout.Glyph.Height > 0) {
        // GetColor and GetColorAlpha answer for FState, so this has to come first.
        go.FState = State;
        // With ThicknessScaled, ChangeScale has already enlarged the stored thickness, and scaling
        // here too would count it twice. At 150 % a thickness of 2 is either stored as 3 and drawn
        // at 1.0, or kept as 2 and drawn at 1.5.
        const double scale = go.ThicknessScaled() ? 1.0 : ScaleFactor();
        DrawGPButtonGlyph(&*G, layout.Glyph, go.Kind(), ColorToGPColor(go.GetColor(), go.GetColorAlpha()),
                          scale, go.Thickness(), FColorValue);
    }
    if (!showCaption)
        return;
    const std::wstring caption = Caption();
    const bool enabled = State != zksDisabled;
    const double scale = ScaleFactor();
    if (FDrawTextMode == zkdtmGDIPlus) {
        GPDrawImageAndText(&*G, Canvas, layout.Caption, CaptionCenterAlignment(), false, WordWrap(), scale,
                           false, RightToLeft(), false, enabled, nullptr, -1, caption, Layout, 0,
                           FTextMargin);
        return;
    }
    G.reset(); // GDI draws the caption: GDI+ is done with the device context
    if (Layout == blGlyphTop || Layout == blGlyphBottom || CaptionCenterAlignment())
        DrawImageAndText(Canvas, layout.Caption, FTextMargin, 0, Layout, caption, -1, nullptr, enabled, false,
                         clNone, false, RightToLeft(), false, scale, WordWrap());
    else
        DrawImageAndTextEllipsis(Canvas, layout.Caption, FTextMargin, 0, Layout, caption, -1, nullptr,
                                 enabled, false, clNone, false, RightToLeft(), false, scale, WordWrap(),
                                 false);
}

void TzkGPGlyphButton::ChangeScale(int M, int D, bool isDpiChange) {
    // MulDiv returns -1 for a zero divisor, so D == 0 must not reach the scaling below.
    if (M != D && D != 0) {
        auto scale = [&](int V) { return MulDiv(V, M, D); };
        TzkGPGlyphOptions& go = *FGlyphOptions;
        const TNotifyEvent change = go.OnChange;
        go.OnChange = nullptr; // one repaint at the end, not one per option
        // The clamp keeps the result within a byte and above 0, which SetThickness would ignore:
        // 200 doubled is 400 and becomes 255.
        if (go.ThicknessScaled())
            go.SetThickness(static_cast<std::uint8_t>(std::clamp(scale(go.Thickness()), 1, 255)));
        if (go.Size() != 0)
            go.SetSize(scale(go.Size()));
        go.OnChange = change;
        // A negative margin means that none is set and 0 needs no scaling, so only positive ones
        // change.
        if (FTextMargin > 0)
            FTextMargin = scale(FTextMargin);
        ScaleBody(M, D);
    }
    TzkGPCustomButton::ChangeScale(M, D, isDpiChange);
    RePaintControl();
}

} // namespace zk
