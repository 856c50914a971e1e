/*
 * Draws a button body with GDI+ from a plain set of values, in a fixed order: fill, light, frame,
 * arrow. The shape decides two outlines, one for the fill and one for the middle line of the
 * frame's pen, while the line styles skip the second and draw separate lines or capsules.
 * Segmented and tab shapes push one side of their outlines to or past the button's edge so that it
 * joins its neighbour. The order matters, since the opaque frame covers the rim of the fill and
 * the light must not tint the frame.
 */
#include "kit/gpcontrols/gpbuttonbody.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include "kit/gputils/glyphs.h"

using namespace Gdiplus;

namespace zk {

namespace {

// Bit flags, so corners are combined with |, as in cTL | cTR for a top tab.
enum TCorner : unsigned { cTL = 1, cTR = 2, cBR = 4, cBL = 8, cAll = 15 };

// A rectangle with the given corners rounded to diameter D; the lower arcs use D + 1 when the
// rectangle is taller than D, as the kit's rounded rectangles do.
void AddRect(GraphicsPath& Path, const RectF& R) {
    // A frame wider than the button turns the rectangle inside out: nothing to fill.
    if (R.Width > 0 && R.Height > 0)
        Path.AddRectangle(R);
}

// D is a diameter, not a radius. A D equal to the height turns the ends into half circles.
void AddCornerShape(GraphicsPath& Path, const RectF& R, REAL D, unsigned Corners) {
    if (R.Width <= 0 || R.Height <= 0)
        return;
    // An arc needs a size, so a zero or negative diameter falls back to square corners. Callers
    // may therefore pass a diameter reduced by the frame width.
    if (D <= 0 || Corners == 0) {
        Path.AddRectangle(R);
        return;
    }
    const REAL x = R.X, y = R.Y, w = R.Width, h = R.Height;
    // With D 10 a rectangle 30 high gets lower arcs of 11. One exactly 10 high keeps 10, as a
    // larger arc would stick out at the top.
    const REAL lower = h > D ? D + 1 : D;
    // The corners are added clockwise, and GDI+ joins each piece to the one before with a straight
    // line, which makes the edges. A square corner is a line of no length that only adds its
    // point.
    Path.StartFigure();
    if (Corners & cTL)
        Path.AddArc(x, y, D, D, 180, 90);
    else
        Path.AddLine(x, y, x, y);
    if (Corners & cTR)
        Path.AddArc(x + w - D, y, D, D, 270, 90);
    else
        Path.AddLine(x + w, y, x + w, y);
    if (Corners & cBR)
        Path.AddArc(x + w - lower, y + h - lower, lower, lower, 0, 90);
    else
        Path.AddLine(x + w, y + h, x + w, y + h);
    if (Corners & cBL)
        Path.AddArc(x, y + h - lower, lower, lower, 90, 90);
    else
        Path.AddLine(x, y + h, x, y + h);
    Path.CloseFigure();
}

// Relies on the four rounded line styles standing together in the enum; a value inserted between
// them would count as one.
bool IsRoundedLine(TzkGPButtonShapeStyle S) {
    return S >= zkgpLeftRoundedLine && S <= zkgpBottomRoundedLine;
}

// Shapes whose light is not clipped: rectangles and the line styles.
bool IsRectLike(TzkGPButtonShapeStyle S) {
    // The second part is also a range over the enum, from the first plain line style to the last.
    return S == zkgpRect || S == zkgpSegmentedMiddle || S == zkgpSegmentedMiddleVertical ||
           (S >= zkgpLeftLine && S <= zkgpTopBottomLine);
}

// The (start, end) of a line or capsule along a side of the given extent.
std::pair<int, int> LineSpan(int Extent, int Size) {
    // Centres a line of the given size: extent 31 and size 10 give 10 to 20. A size larger than
    // the extent gives a negative start and sticks out about equally at both ends.
    return {(Extent - Size) / 2, (Extent - Size) / 2 + Size};
}

} // namespace

// Light is null for a face that is to be kept and set when the body is drawn straight to the
// screen. The caller sets the smoothing and pixel offset modes.
void DrawGPButtonBody(Graphics* g, const TzkGPButtonBody& B, const TzkGPButtonLight* Light) {
    const int W = B.Width, H = B.Height;
    const TzkGPButtonShapeStyle shape = B.Shape;
    const TColor frameColor = B.FrameColor;
    const std::uint8_t frameAlpha = B.FrameAlpha;
    const TColor fillColor = B.FillColor;
    const std::uint8_t fillAlpha = B.FillAlpha;
    const bool hasFrame = frameColor != clNone;
    const bool translucent = hasFrame && frameAlpha < 255;
    const REAL fw = static_cast<REAL>(B.FrameWidth);
    Pen pen(ColorToGPColor(frameColor, frameAlpha), fw);

    const RectF CR(0, 0, static_cast<REAL>(W), static_cast<REAL>(H));
    // A pen draws half its width to each side of the path, so the path lies half a frame inside.
    // With width 100 and frame 2 it runs from 1 to 99 and the line covers 0 to 2 and 98 to 100.
    const RectF KR(fw / 2, fw / 2, W - fw, H - fw);
    // Without a frame the fill takes the full area. Under an opaque frame it reaches the middle of
    // the line, which hides any seam. Under a translucent one it stops at the inner edge, 2 to 98
    // in the same example, or it would show through the frame.
    RectF FR = !hasFrame ? CR : frameAlpha == 255 ? KR : RectF(fw, fw, W - 2 * fw, H - 2 * fw);
    if (IsRoundedLine(shape))
        FR = CR;
    const REAL radius = static_cast<REAL>(B.Radius);
    const REAL dK = 2 * radius;
    // The inner edge lies half a frame inside the pen's path, so its radius is smaller by that
    // half and its diameter by the full width: radius 6 and frame 2 give 10, not 12.
    const REAL dF = translucent ? 2 * radius - fw : 2 * radius;

    // The brush.
    std::unique_ptr<Gdiplus::Brush> brush;
    // clNone fills nothing, gradient or not (its colour is fully transparent).
    if (!B.Gradient) {
        brush = std::make_unique<SolidBrush>(ColorToGPColor(fillColor, fillAlpha));
    } else {
        RectF gr = FR;
        // A linear gradient brush repeats outside its rectangle, so the rectangle is made larger
        // than the fill to keep the opposite colour from showing as a line at the edge. Tabs get a
        // full frame width because their fill reaches further out.
        const REAL grow = shape == zkgpTabTop || shape == zkgpTabBottom ? fw : 1;
        InflateGPRectF(gr, grow, grow);
        TGPColor c1, c2;
        const TColor second = B.Color2;
        // Without a second colour the gradient runs from a lighter to a darker tone of the fill
        // colour, both with the fill's alpha. The offset is capped at 100, and system colours are
        // resolved to RGB before they are shifted.
        if (second == clNone) {
            const std::uint8_t offset = std::min<std::uint8_t>(B.GradientOffset, 100);
            c1 = ColorToGPColor(LighterColor(ColorToRGB(fillColor), offset), fillAlpha);
            c2 = ColorToGPColor(DarkerColor(ColorToRGB(fillColor), offset), fillAlpha);
        } else {
            c1 = ColorToGPColor(fillColor, fillAlpha);
            c2 = ColorToGPColor(second, B.Color2Alpha);
        }
        const int angle = B.GradientAngle;
        brush = std::make_unique<LinearGradientBrush>(gr, Gdiplus::Color(c1), Gdiplus::Color(c2),
                                                      static_cast<REAL>(angle), FALSE);
    }

    // The outlines.
    GraphicsPath fillPath, framePath;
    bool framePathUsed = true; // false: the frame is drawn below as lines or capsules
    switch (shape) {
    case zkgpRect:
        AddRect(fillPath, FR);
        AddRect(framePath, KR);
        break;
    case zkgpRoundedRect:
        // At least 1, because a small radius under a translucent frame can bring dF to 0 or below:
        // radius 0 and frame 2 give -2.
        AddCornerShape(fillPath, FR, std::max<REAL>(dF, 1), cAll);
        AddCornerShape(framePath, KR, dK, cAll);
        break;
    case zkgpRoundedLeftRight:
        // The fill and the frame each use their own height as diameter, so both end in half
        // circles although they differ in size.
        AddCornerShape(fillPath, FR, FR.Height, cAll);
        AddCornerShape(framePath, KR, KR.Height, cAll);
        break;
    case zkgpSegmentedLeft:
    case zkgpSegmentedLeftRounded:
    case zkgpTabLeft:
    case zkgpTabLeftRounded: {
        const bool segmented = shape == zkgpSegmentedLeft || shape == zkgpSegmentedLeftRounded;
        const bool rounded = shape == zkgpSegmentedLeftRounded || shape == zkgpTabLeftRounded;
        RectF f = FR;
        // Under a translucent frame the fill starts at fw, so this width ends it at W - fw / 2,
        // the inner edge of the half-visible line on the right.
        f.Width = segmented && translucent ? W - 1.5f * fw : static_cast<REAL>(W);
        RectF k = KR;
        // The open side is on the right. A segment's line is centred on the edge W, so one half
        // shows and the neighbour can supply the other. A tab's line is centred at W + fw / 2,
        // entirely outside, so that side looks open.
        k.Width += segmented ? fw / 2 : fw;
        AddCornerShape(fillPath, f, rounded ? f.Height : dF, cTL | cBL);
        AddCornerShape(framePath, k, rounded ? k.Height : dK, cTL | cBL);
        break;
    }
    case zkgpSegmentedRight:
    case zkgpSegmentedRightRounded:
    case zkgpTabRight:
    case zkgpTabRightRounded: {
        const bool segmented = shape == zkgpSegmentedRight || shape == zkgpSegmentedRightRounded;
        const bool rounded = shape == zkgpSegmentedRightRounded || shape == zkgpTabRightRounded;
        // The mirror image of the left shapes: the outline moves left by the shift and grows by as
        // much, so its right edge stays in place.
        const REAL shift = segmented ? fw / 2 : fw;
        RectF f = FR;
        f.X = segmented && translucent ? fw / 2 : 0;
        if (translucent)
            f.Width += shift;
        RectF k = KR;
        k.X -= shift;
        k.Width += shift;
        AddCornerShape(fillPath, f, rounded ? f.Height : dF, cTR | cBR);
        AddCornerShape(framePath, k, rounded ? k.Height : dK, cTR | cBR);
        break;
    }
    case zkgpSegmentedMiddle: {
        RectF f = FR;
        f.X = translucent ? fw / 2 : 0;
        f.Width = translucent ? W - fw : static_cast<REAL>(W);
        AddRect(fillPath, f);
        // Runs from 0 to W, so both side lines are centred on the button's edges and half visible,
        // to meet those of the segments on either side.
        AddRect(framePath, RectF(0, KR.Y, static_cast<REAL>(W), KR.Height));
        break;
    }
    case zkgpSegmentedMiddleVertical: {
        RectF f = FR;
        f.Y = translucent ? fw / 2 : 0;
        f.Height = translucent ? H - fw : static_cast<REAL>(H);
        AddRect(fillPath, f);
        AddRect(framePath, RectF(KR.X, 0, KR.Width, static_cast<REAL>(H)));
        break;
    }
    case zkgpTabTop: {
        RectF f = FR;
        f.Height += !translucent ? fw : 2 * fw;
        RectF k = KR;
        // Moves the bottom line to H + fw / 2, just below the button, so the tab is open towards
        // its page.
        k.Height += fw;
        AddCornerShape(fillPath, f, std::max<REAL>(dF, 1), cTL | cTR);
        AddCornerShape(framePath, k, dK, cTL | cTR);
        break;
    }
    case zkgpTabBottom: {
        RectF f = FR;
        f.Y = -fw;
        f.Height += translucent ? 1.5f * fw : fw;
        RectF k = KR;
        k.Y = -fw;
        // Starting at -fw, this height puts the bottom line at H - fw / 2, fully visible, while
        // the top line stays above the button.
        k.Height += 1.5f * fw;
        AddCornerShape(fillPath, f, std::max<REAL>(dF, 1), cBL | cBR);
        AddCornerShape(framePath, k, dK, cBL | cBR);
        break;
    }
    case zkgpSegmentedTop:
    case zkgpSegmentedTopRounded: {
        const bool rounded = shape == zkgpSegmentedTopRounded;
        RectF f = FR;
        f.Height += translucent ? fw : fw / 2;
        RectF k = KR;
        // Brings the bottom line to H, where half of it shows, as at the joined side of the other
        // segments.
        k.Height += fw / 2;
        AddCornerShape(fillPath, f, rounded ? f.Width : dF, cTL | cTR);
        AddCornerShape(framePath, k, rounded ? k.Width : dK, cTL | cTR);
        break;
    }
    case zkgpSegmentedBottom:
    case zkgpSegmentedBottomRounded: {
        const bool rounded = shape == zkgpSegmentedBottomRounded;
        RectF f = FR;
        // The mirror image of the top segment: the shapes start at y = 0 (the top line lies on the
        // top edge, half visible) and end where the frame's bottom line is whole.
        f.Height += f.Y;
        f.Y = 0;
        RectF k = KR;
        k.Height += fw / 2;
        k.Y = 0;
        AddCornerShape(fillPath, f, rounded ? f.Width : dF, cBL | cBR);
        AddCornerShape(framePath, k, rounded ? k.Width : dK, cBL | cBR);
        break;
    }
    case zkgpEllipse:
    case zkgpRounded:
        // A frame as wide as the button leaves no area, and the path then stays empty.
        if (FR.Width > 0 && FR.Height > 0)
            fillPath.AddEllipse(FR);
        if (KR.Width > 0 && KR.Height > 0)
            framePath.AddEllipse(KR);
        break;
    case zkgpLeftRoundedLine:
    case zkgpTopRoundedLine:
    case zkgpRightRoundedLine:
    case zkgpBottomRoundedLine:
        // Fills the full area with rounded corners; the frame follows below as a single capsule
        // along one side.
        AddCornerShape(fillPath, CR, dK, cAll);
        framePathUsed = false;
        break;
    default: // the plain line styles
        AddRect(fillPath, CR);
        framePathUsed = false;
        break;
    }

    g->FillPath(brush.get(), &fillPath);

    // The fluent light, on the fill only.
    if (Light) {
        TGPStateGuard state(g);
        // The light is computed for the rectangle FR, so shapes with curved outlines need the clip
        // to keep it inside the fill. The guard's scope ends before the frame is drawn, so the
        // clip does not cut the frame.
        if (!IsRectLike(shape))
            g->SetClip(&fillPath, CombineModeIntersect);
        // The step is limited before the cast to a byte, as 256 would wrap to 0 and start the
        // ripple again.
        if (Light->RippleRunning)
            DrawPressLight(g, FR, Light->X, static_cast<std::uint8_t>(std::min(Light->RippleStep, 255)),
                           Light->Y);
        if (Light->MouseIn)
            DrawHotLight(g, FR, Light->X);
    }

    if (hasFrame) {
        if (framePathUsed) {
            g->DrawPath(&pen, &framePath);
        } else if (IsRoundedLine(shape)) {
            const int size = B.LineSize;
            const int r = B.Radius;
            const TGPColor c = ColorToGPColor(frameColor, frameAlpha);
            const bool vertical = shape == zkgpLeftRoundedLine || shape == zkgpRightRoundedLine;
            const int extent = vertical ? H : W;
            // Without a line size the capsule runs between the rounded corners: extent 30 and
            // radius 6 give 6 to 24.
            auto [a, b] = size == 0 ? std::pair<int, int>{r, extent - r} : LineSpan(extent, size);
            // From here to the end of this branch B is the end of the span and hides the body
            // parameter, so body fields have to be read above this line.
            const REAL A = static_cast<REAL>(a), B = static_cast<REAL>(b);
            switch (shape) {
            case zkgpLeftRoundedLine:
                FillCapsuleLTRB(g, c, fw, 0, A, fw, B);
                break;
            case zkgpRightRoundedLine:
                FillCapsuleLTRB(g, c, fw, W - fw, A, static_cast<REAL>(W), B);
                break;
            case zkgpTopRoundedLine:
                FillCapsuleLTRB(g, c, fw, A, 0, B, fw);
                break;
            default:
                FillCapsuleLTRB(g, c, fw, A, H - fw, B, static_cast<REAL>(H));
                break;
            }
        } else {
            const int size = B.LineSize;
            // Another range over the enum: the four styles with margins must stay next to each
            // other.
            const bool margins = shape >= zkgpLeftLineMargins && shape <= zkgpBottomLineMargins;
            const bool both = shape == zkgpLeftRightLine || shape == zkgpTopBottomLine;
            // A pair of lines always runs the full length, whatever the line size. A single line
            // with a size is centred, and margins count only without one: extent 40 and frame 2
            // give 2 to 38 with margins and 0 to 40 without.
            auto span = [&](int Extent) -> std::pair<REAL, REAL> {
                if (both || size == 0) {
                    if (margins && !both)
                        return {fw, Extent - fw};
                    return {0, static_cast<REAL>(Extent)};
                }
                auto [a, b] = LineSpan(Extent, size);
                return {static_cast<REAL>(a), static_cast<REAL>(b)};
            };
            auto vertical = [&](REAL X) {
                auto [a, b] = span(H);
                g->DrawLine(&pen, X, a, X, b);
            };
            auto horizontal = [&](REAL Y) {
                auto [a, b] = span(W);
                g->DrawLine(&pen, a, Y, b, Y);
            };
            // The lines follow the pen's path rectangle, half a frame inside, so their full width
            // shows.
            const REAL left = KR.X, right = KR.X + KR.Width, top = KR.Y, bottom = KR.Y + KR.Height;
            switch (shape) {
            case zkgpLeftLine:
            case zkgpLeftLineMargins:
                vertical(left);
                break;
            case zkgpRightLine:
            case zkgpRightLineMargins:
                vertical(right);
                break;
            case zkgpTopLine:
            case zkgpTopLineMargins:
                horizontal(top);
                break;
            case zkgpBottomLine:
            case zkgpBottomLineMargins:
                horizontal(bottom);
                break;
            case zkgpLeftRightLine:
                vertical(left);
                vertical(right);
                break;
            default:
                horizontal(top);
                horizontal(bottom);
                break;
            }
        }
    }

    // Drawn last and in its own colour, so it lies on top of the light and the frame. BodyOf has
    // already placed it for the arrow position and the reading direction.
    if (B.ArrowShown) {
        int left = B.ArrowLeft, top = B.ArrowTop;
        if (B.ArrowModern) {
            // The line glyph is moved by one pixel, down when it points right and up when it
            // points down; the filled triangle is not.
            top += B.ArrowPointsRight ? 1 : -1;
            const RectF box(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(B.ArrowSize),
                            static_cast<REAL>(B.ArrowSize));
            if (B.ArrowPointsRight)
                DrawGPButtonGlyph(g, box, zkgpbgkRightArrow, B.ArrowColor, 1.0, B.ArrowThickness);
            else
                DrawGPChevronDown(g, box, B.ArrowColor, B.ArrowThickness);
        } else {
            const REAL l = static_cast<REAL>(left), t = static_cast<REAL>(top);
            const REAL r = l + B.ArrowSize, b = t + B.ArrowSize;
            // The triangle fills only the half of its box that it points to. With size 8 at (84,
            // 11), pointing down, the corners are (84, 15), (88, 19) and (92, 15). In the default
            // rounding mode halves go to the even number, so size 5 gives 2 and size 7 gives 4.
            const REAL hw = static_cast<REAL>(std::nearbyint(B.ArrowSize / 2.0)), hh = hw;
            PointF pts[3];
            if (B.ArrowPointsRight) {
                pts[0] = PointF(l + hw, t);
                pts[1] = PointF(r, t + hh);
                pts[2] = PointF(l + hw, b);
            } else {
                pts[0] = PointF(l, t + hh);
                pts[1] = PointF(l + B.ArrowSize / 2.0f, b);
                pts[2] = PointF(r, t + hh);
            }
            SolidBrush arrowBrush(B.ArrowColor);
            g->FillPolygon(&arrowBrush, pts, 3);
        }
    }
}

} // namespace zk
