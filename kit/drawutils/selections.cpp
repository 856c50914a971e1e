/*
 * Paints selections, focus rectangles, dotted lines and separators straight onto a canvas. The
 * selection painters ask LookOf which look the control has, then use either the system's highlight
 * colour or an element of the theme or style. DrawSelection and DrawSelectionAlpha hand their
 * colour to FillAlphaRect through the canvas brush, so the brush must be set before that call and
 * stays changed afterwards.
 */
#include "kit/drawutils/selections.h"
#include "kit/drawutils/elementsupport.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

using namespace elementpaint;

namespace {

// Inverted rectangles fail too, since their width or height is negative.
bool HasArea(const TRect& R) {
    return R.Width() >= 1 && R.Height() >= 1;
}

// No themes, or Windows XP without a style: the system's highlight colour instead of an element.
bool PlainHighlight(TLook Look) {
    // A custom style keeps its element even on Windows XP.
    return Look == TLook::Classic || (Look == TLook::Themed && IsWindowsXP());
}

// Shadow and highlight as the style shows them (the system's colours without themes).
TColor SeparatorColor(TColor Color, const TControl* Control) {
    TCustomStyleServices* style = StyleServices(Control);
    return style->Enabled() ? style->GetSystemColor(Color) : Color;
}

constexpr std::uint8_t SeparatorAlpha = 125;

} // namespace

void DrawSelectionRect(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control) {
    if (!HasArea(R))
        return;
    TLook look = LookOf(Control);
    if (PlainHighlight(look))
        BlendColor(Canvas, R, clHighlight, Alpha);
    else
        BlendStyleElement(Canvas, R,
                          look == TLook::Styled ? ThemedDetails(tgCellSelected)
                                                : ThemedDetails(tmcGridCellBackgroundSelected),
                          Alpha, Control);
}

void FillAlphaRect(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha) {
    // The caller's brush colour is the input; the brush style plays no part.
    TColor color = Canvas->Brush()->Color();
    if (!HasArea(R) || color == clNone)
        return;
    BlendColor(Canvas, R, color, Alpha);
}

void DrawSelection(TCanvas* Canvas, const TRect& R, bool Focused, bool ForceSolid, const TControl* Control) {
    if (!HasArea(R))
        return;
    TLook look = LookOf(Control);
    bool solid = Focused || ForceSolid;
    if (look == TLook::Styled && !solid) {
        DrawSelectionRect(Canvas, R, 175, Control);
    } else if (PlainHighlight(look)) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(clHighlight);
        if (solid)
            Canvas->FillRect(R);
        else
            FillAlphaRect(Canvas, R, 200);
    } else {
        // A custom style arrives here only when solid, because the first branch took its unfocused
        // case; the not-focused element therefore serves just the Windows theme.
        TThemedElementDetails details = look == TLook::Styled ? ThemedDetails(tgCellSelected)
                                        : solid               ? ThemedDetails(tmcGridCellBackgroundSelected)
                                                : ThemedDetails(tmcGridCellBackgroundSelectedNotFocused);
        DrawStyleElement(Canvas, Control, details, R, ControlDpi(Control));
    }
}

// Empty rectangles need no test here, as both DrawSelectionRect and FillAlphaRect reject them.
void DrawSelectionAlpha(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control) {
    if (!PlainHighlight(LookOf(Control))) {
        DrawSelectionRect(Canvas, R, Alpha, Control);
        return;
    }
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clHighlight);
    FillAlphaRect(Canvas, R, Alpha);
}

void DrawMenuItemSelection(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control) {
    if (!HasArea(R))
        return;
    if (PlainHighlight(LookOf(Control)))
        BlendColor(Canvas, R, clHighlight, Alpha);
    else
        BlendStyleElement(Canvas, R, ThemedDetails(tmPopupItemHot), Alpha, Control);
}

void DrawFocusRectDotted(TCanvas* Canvas, const TRect& R, double Scale) {
    if (!HasArea(R))
        return;
    HDC dc = Canvas->Handle();
    COLORREF color = static_cast<COLORREF>(ColorToRGB(Canvas->Font()->Color()));
    // Right and Bottom are exclusive, so the last column and row lie one pixel inside.
    int left = R.Left, top = R.Top, right = R.Right - 1, bottom = R.Bottom - 1;
    // Both sides even: every corner falls on a painted dot.
    bool paint = !((right - left) % 2 == 0 && (bottom - top) % 2 == 0);
    // The phase flips on skipped pixels as well, which keeps the dots alternating.
    auto dot = [&](int x, int y) {
        if (paint)
            SetPixelV(dc, x, y, color);
        paint = !paint;
    };
    int rings = Scale >= 1.5 ? 2 : 1;
    for (int ring = 0; ring < rings && left <= right && top <= bottom; ++ring) {
        // Each edge starts with the phase flipped once more, so the corner pixel shared by two
        // edges gets the same answer from both.
        paint = !paint;
        // With left 0, right 4, top 0 and bottom 2, paint starts false and is flipped to true: x =
        // 0, 2 and 4 are painted and paint ends false. The flip before the right edge makes it
        // true again, so (4, 0) is a dot for that edge too.
        for (int x = left; x <= right; ++x)
            dot(x, top);
        paint = !paint;
        for (int y = top; y <= bottom; ++y)
            dot(right, y);
        paint = !paint;
        for (int x = right; x >= left; --x)
            dot(x, bottom);
        paint = !paint;
        for (int y = bottom; y >= top; --y)
            dot(left, y);
        // The inner ring's first corner gets the same phase as the outer one's, so two rings form
        // a checkerboard. The loop condition drops the second ring when R is too thin, as at a
        // width of 2.
        ++left, ++top, --right, --bottom;
    }
}

void DrawDottedLine(TCanvas* Canvas, int X1, int Y1, int X2, int Y2, TColor Color) {
    Canvas->Pen()->SetColor(Canvas->Font()->Color());
    HDC dc = Canvas->Handle();
    COLORREF color = static_cast<COLORREF>(ColorToRGB(Color));
    if (X1 == X2) {
        // From Y1 = 10 to Y2 = 5 the dots fall on 10, 8 and 6; equal ends draw nothing.
        int step = Y2 >= Y1 ? 2 : -2;
        for (int y = Y1; step > 0 ? y < Y2 : y > Y2; y += step)
            SetPixelV(dc, X1, y, color);
    } else if (Y1 == Y2) {
        int step = X2 >= X1 ? 2 : -2;
        for (int x = X1; step > 0 ? x < X2 : x > X2; x += step)
            SetPixelV(dc, x, Y1, color);
    }
}

void DrawSeparator(TCanvas* Canvas, const TRect& R, bool AtRight, const TControl* Control) {
    if (R.Height() < 1)
        return;
    TAlphaLayer layer(2, R.Height());
    layer.FillColumn(0, SeparatorColor(clBtnShadow, Control));
    layer.FillColumn(1, SeparatorColor(clBtnHighlight, Control));
    // With AtRight and R.Right = 100 the two columns land on 98 and 99.
    layer.Blend(Canvas->Handle(), AtRight ? R.Right - 2 : R.Left, R.Top, SeparatorAlpha);
}

void DrawHorzSeparator(TCanvas* Canvas, const TRect& R, const TControl* Control) {
    if (R.Width() < 1)
        return;
    // The layer is two rows high whatever R's height is, so only the width is checked.
    TAlphaLayer layer(R.Width(), 2);
    layer.FillRow(0, SeparatorColor(clBtnShadow, Control));
    layer.FillRow(1, SeparatorColor(clBtnHighlight, Control));
    layer.Blend(Canvas->Handle(), R.Left, R.Top, SeparatorAlpha);
}

} // namespace zk
