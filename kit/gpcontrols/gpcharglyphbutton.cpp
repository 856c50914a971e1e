/*
 * Lays out and paints a button made of one icon-font glyph and an optional caption. DrawContent
 * mirrors the layout for right-to-left reading, gets the glyph and text boxes from
 * CalcCharGlyphBoxes, picks a colour, draws the glyph with GDI+ and then the caption through the
 * canvas. The options object is created on first use and repaints the button when it changes.
 */
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include <algorithm>
#include "kit/drawutils/imagetext.h"

namespace zk {

// Picks the glyph's area, cuts it to a centred square, shifts it by the margin, then gives the
// caption what is left. Without a caption, a 100 by 40 box at 0,0 gives a glyph from 30 to 70, and
// the text box stays the whole of C.
TzkCharGlyphBoxes CalcCharGlyphBoxes(const TRect& C, bool ShowCaption, TButtonLayout Layout,
                                     int GlyphMargin) {
    TRect g = C, x = C;
    if (ShowCaption) {
        g = GlyphColumnOf(C, Layout);
        // A content box narrower than it is high still gets a glyph as high as the box.
        if (g.Width() < g.Height()) {
            // Widens away from the edge the glyph sits on. Top and bottom layouts are not widened;
            // their square shrinks to the width instead.
            if (Layout == blGlyphLeft)
                g.Right = g.Left + g.Height();
            else if (Layout == blGlyphRight)
                g.Left = g.Right - g.Height();
        }
    }
    // Centres a square on the shorter side: 30 wide and 50 high moves Top down by 10 and makes the
    // height 30.
    if (g.Width() < g.Height()) {
        g.Top += g.Height() / 2 - g.Width() / 2;
        g.Bottom = g.Top + g.Width();
    } else {
        g.Left += g.Width() / 2 - g.Height() / 2;
        g.Right = g.Left + g.Height();
    }
    // Moves the square without resizing it, also when there is no caption. Zero and negative
    // margins do nothing.
    if (GlyphMargin > 0) {
        switch (Layout) {
        case blGlyphLeft:
            g.Offset(GlyphMargin, 0);
            break;
        case blGlyphRight:
            g.Offset(-GlyphMargin, 0);
            break;
        case blGlyphTop:
            g.Offset(0, GlyphMargin);
            break;
        case blGlyphBottom:
            g.Offset(0, -GlyphMargin);
            break;
        }
    }
    // Runs after the shift, so the caption starts beyond the glyph's margin too.
    if (ShowCaption) {
        switch (Layout) {
        case blGlyphLeft:
            x.Left = g.Right;
            break;
        case blGlyphRight:
            x.Right = g.Left;
            break;
        case blGlyphTop:
            x.Top = g.Bottom;
            break;
        case blGlyphBottom:
            x.Bottom = g.Top;
            break;
        }
    }
    return {g, x};
}

TzkGPThemedCharGlyphButton::TzkGPThemedCharGlyphButton(TComponent* AOwner) : TzkThemedCustomButton(AOwner) {
    SetShowCaption(false);
    SetBounds(Left(), Top(), 50, 50);
}

TzkGPCharGlyphOptions* TzkGPThemedCharGlyphButton::GlyphOptions() {
    if (!FGlyphOptions) {
        FGlyphOptions = CreateGlyphOptions();
        // Set here and not left to the factory, so options from a derived button's factory are
        // tied to this button as well.
        FGlyphOptions->FControl = this;
        FGlyphOptions->OnChange = [this](TObject*) { RePaintControl(); };
    }
    return FGlyphOptions.get();
}

void TzkGPThemedCharGlyphButton::ChangeScale(int M, int D, bool isDpiChange) {
    // Written straight into the fields: scaling repaints once at the end, not per value.
    TzkGPCharGlyphOptions* options = GlyphOptions();
    if (options->FSize != 0)
        options->FSize = MulDiv(options->FSize, M, D);
    if (options->FMargin != 0)
        options->FMargin = MulDiv(options->FMargin, M, D);
    // Only positive margins scale. The -1 that centres the caption must survive: doubled to -2 it
    // would no longer be that value.
    if (FTextMargin > 0)
        FTextMargin = MulDiv(FTextMargin, M, D);
    TzkThemedCustomButton::ChangeScale(M, D, isDpiChange);
}

void TzkGPThemedCharGlyphButton::DrawContent(TCanvas* Canvas, const TRect& R, TzksCtrlState CtrlState) {
    TButtonLayout layout = Layout();
    if (RightToLeft()) {
        if (layout == blGlyphLeft)
            layout = blGlyphRight;
        else if (layout == blGlyphRight)
            layout = blGlyphLeft;
    }
    TzkGPCharGlyphOptions* options = GlyphOptions();
    TzkCharGlyphBoxes boxes = CalcCharGlyphBoxes(R, ShowCaption(), layout, options->Margin());

    // Where a face is drawn, the glyph takes the face's text colour, which the face painting left in
    // the canvas font; bare kinds use the options' own colours.
    const TzkButtonStyleKind kind = StyleKind();
    const bool transparentKind = kind == zkbsPushButtonTransparent || kind == zkbsToolButtonTransparent;
    const bool faceDrawn = CtrlState == zksHot || CtrlState == zksPressed || CtrlState == zksFocused;
    TGPColor color;
    if (options->StyleColors() && kind != zkbsTransparent && kind != zkbsLink &&
        (!transparentKind || faceDrawn)) {
        color = ColorToGPColor(Canvas->Font()->Color(), 255);
    } else {
        // Set first, because the colour getters take no state argument.
        options->FState = CtrlState;
        color = ColorToGPColor(options->GetColor(), options->GetColorAlpha());
    }
    // Without a font the glyph is skipped but the caption is still drawn. The block also ends the
    // GDI+ graphics before the canvas draws text on the same device context.
    if (TzkGPFontAwesome* font = GetGlyphFont()) {
        Gdiplus::Graphics graphics(Canvas->Handle());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        font->Draw(&graphics, color, RectToGPRectF(boxes.Glyph), options->Size(), options->Index());
    }

    if (!ShowCaption())
        return;
    TRect x = boxes.Text;
    // Replaces the edge next to the glyph with one taken from the button's height, whatever the
    // glyph's size or margin. On a 120 by 30 button the text starts at 30 on the left layout, or
    // ends at 90 on the right one.
    if (FTextMargin >= 0) {
        if (layout == blGlyphLeft)
            x.Left = Height();
        else if (layout == blGlyphRight)
            x.Right = Width() - Height();
    }
    // Keeps the text from filling its background over the face.
    Canvas->Brush()->SetStyle(bsClear);
    const bool enabled = CtrlState != zksDisabled;
    // The -1 and nullptr pass no image, as the glyph is already drawn. Only a side layout without
    // centring uses the ellipsis variant.
    if (layout == blGlyphTop || layout == blGlyphBottom || CaptionCenterAlignment())
        DrawImageAndText(Canvas, x, FTextMargin, 0, layout, Caption(), -1, nullptr, enabled, false, clNone,
                         false, RightToLeft(), false, ScaleFactor(), WordWrap());
    else
        DrawImageAndTextEllipsis(Canvas, x, FTextMargin, 0, layout, Caption(), -1, nullptr, enabled, false,
                                 clNone, false, RightToLeft(), false, ScaleFactor(), WordWrap(), false);
}

} // namespace zk
