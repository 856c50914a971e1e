/*
 * Paints the button body and turns mouse, focus, key and timer messages into repaints and clicks.
 * GetCtrlState reduces the flags to one state, and DrawControl runs PaintGPButton once for a plain
 * button or several times under clips for a split one. Each pass draws background, fill, light,
 * frame and arrow in that order, then hands the remaining rectangle to PaintContent. The mouse
 * handlers and the timer branch of Dispatch share FMouseLDown and a tick counter that drive the
 * press light. Option changes arrive through OnChange, which ScaleBody silences, so its caller has
 * to repaint.
 */
#include "kit/gpcontrols/gpbuttonbase.h"
#include "kit/gpcontrols/gpbutton.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include "kit/gpcontrols/gptext.h"
#include "vcl/forms/forms.h"

using namespace Gdiplus;

namespace zk {

namespace {

// Bits to be combined: cTL | cBL is 9 and rounds the left side, while cAll is the sum 1 + 2 + 4 +
// 8.
enum TCorner : unsigned { cTL = 1, cTR = 2, cBR = 4, cBL = 8, cAll = 15 };

// A rectangle with the given corners rounded to diameter D; the lower arcs use D + 1 when the
// rectangle is taller than D, as the kit's rounded rectangles do.
void AddRect(GraphicsPath& Path, const RectF& R) {
    // A frame wider than the button turns the rectangle inside out: nothing to fill.
    if (R.Width > 0 && R.Height > 0)
        Path.AddRectangle(R);
}

// An empty rectangle adds nothing, and a diameter of zero or less gives square corners, so callers
// may pass computed sizes that have shrunk away.
void AddCornerShape(GraphicsPath& Path, const RectF& R, REAL D, unsigned Corners) {
    if (R.Width <= 0 || R.Height <= 0)
        return;
    if (D <= 0 || Corners == 0) {
        Path.AddRectangle(R);
        return;
    }
    const REAL x = R.X, y = R.Y, w = R.Width, h = R.Height;
    // For a rectangle 100 by 40 with D = 8 this is 9, so the lower right arc has its box at (91,
    // 31).
    const REAL lower = h > D ? D + 1 : D;
    Path.StartFigure();
    // Corners are added clockwise and GDI+ joins each to the next with a straight edge; another
    // order would cross the edges. A square corner is a line of no length that merely places the
    // point.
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

// Depends on the rounded line styles standing next to each other in the enumeration, as the range
// test in IsRectLike does for the plain ones.
bool IsRoundedLine(TzkGPButtonShapeStyle S) {
    return S >= zkgpLeftRoundedLine && S <= zkgpBottomRoundedLine;
}

// Shapes whose light is not clipped: rectangles and the line styles.
bool IsRectLike(TzkGPButtonShapeStyle S) {
    return S == zkgpRect || S == zkgpSegmentedMiddle || S == zkgpSegmentedMiddleVertical ||
           (S >= zkgpLeftLine && S <= zkgpTopBottomLine);
}

// The (start, end) of a line or capsule along a side of the given extent.
std::pair<int, int> LineSpan(int Extent, int Size) {
    // Centres the line: extent 100 and size 40 give 30 to 70. An odd spare pixel falls at the end,
    // and a size above the extent starts below zero and runs past both sides.
    return {(Extent - Size) / 2, (Extent - Size) / 2 + Size};
}

} // namespace

TzkGPCustomButton::TzkGPCustomButton(TComponent* AOwner, bool AShowCaption)
    : TzkCustomButtonControl(AOwner), FOptions(std::make_unique<TzkGPButtonOptions>(this)),
      FBadge(std::make_unique<TzkGPButtonBadge>()), FShowCaption(AShowCaption) {
    // A round button takes its height as its width. This is put off while the form loads, since
    // the bounds may not be final; Loaded catches up.
    FOptions->OnChange = [this](TObject*) {
        if (FOptions->ShapeStyle() == zkgpRounded && Width() != Height() &&
            !ComponentState().Contains(csLoading))
            SetBounds(Left(), Top(), Height(), Height());
        RePaintControl();
    };
    FBadge->OnChange = [this](TObject*) { RePaintControl(); };
}

TzkGPCustomButton::~TzkGPCustomButton() {
    // The timer runs while FMouseLDown is set, and it belongs to the window, so it is stopped
    // while the handle still exists.
    if (FMouseLDown && HandleAllocated())
        KillTimer(Handle(), FluentRippleTimerId);
}

// The order of the tests is the priority. A button that is down shows as such even when disabled,
// and an open menu outranks a mouse press.
TzksCtrlState TzkGPCustomButton::GetCtrlState() {
    if (FDown)
        return FMouseIn && FOptions->PressedHotColors() ? zksHot : zksPressed;
    if (!Enabled())
        return zksDisabled;
    if (FMenuDroppedDown)
        return zksHot;
    if ((FMouseIn && FPressed) || FIsDown)
        return zksPressed;
    if (FMouseIn)
        return zksHot;
    // The default button that would answer Enter looks hot without the mouse, which is why this
    // comes before the plain focus test.
    if (FActive && FDefault && CanFocused())
        return zksHot;
    if (Focused() && CanFocused())
        return zksFocused;
    return zksNormal;
}

void TzkGPCustomButton::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    const int fw = FOptions->FrameWidth();
    // Without a set area the split part is three arrow sizes less the frame: arrow 9 and frame 1
    // give 26. PaintGPButton takes matching space from the content.
    const int split =
        FOptions->ArrowAreaSize() != 0 ? FOptions->ArrowAreaSize() : 3 * FOptions->ArrowSize() - fw;
    FSplitWidth = split;
    const int w = Width(), h = Height();
    // Half the frame width, but at least 1, so that a frame of 1 or 0 still leaves a visible
    // separator.
    const int strip = std::max(fw / 2, 1);
    TRect stripRect, mainRect, splitRect;
    if (ArrowPosition() == zkapBottom) {
        // The strip stops short by the frame width at both ends so that it does not paint over the
        // frame.
        stripRect = TRect(fw, h - split, w - fw, h - split + strip);
        mainRect = TRect(0, 0, w, h - split);
        splitRect = TRect(0, h - split, w, h);
    } else if (RightToLeft()) {
        stripRect = TRect(split - strip, fw, split, h - fw);
        mainRect = TRect(split, 0, w, h);
        splitRect = TRect(0, 0, split, h);
    } else {
        stripRect = TRect(w - split, fw, w - split + strip, h - fw);
        mainRect = TRect(0, 0, w - split, h);
        splitRect = TRect(w - split, 0, w, h);
    }
    HDC dc = Canvas->Handle();
    // Each pass paints the whole button and the clip selects a part, which keeps outline and
    // gradient continuous across the split. The guard gives back the old clip before the next
    // pass.
    auto clipped = [&](const TRect& R, auto&& Paint) {
        TClipRegionGuard guard(dc);
        IntersectClipRect(dc, R.Left, R.Top, R.Right, R.Bottom);
        Paint();
    };
    // With the menu open the two parts differ: the main part is hot and carries the content, the
    // arrow part is pressed. The separator comes last, on top of both.
    if (SplitButton() && FMenuDroppedDown) {
        clipped(mainRect, [&] { PaintGPButton(Canvas, zksHot, false, true); });
        clipped(splitRect, [&] { PaintGPButton(Canvas, zksPressed, false, false); });
        clipped(stripRect, [&] { PaintGPButton(Canvas, CtrlState, true, false); });
    } else if (SplitButton() && (DropDownMenu() || CustomDropDown()) && CtrlState == zksHot) {
        PaintGPButton(Canvas, CtrlState, false, true);
        clipped(stripRect, [&] { PaintGPButton(Canvas, CtrlState, true, false); });
    } else {
        PaintGPButton(Canvas, CtrlState, false, true);
    }
    // Drawn last so that it lies above the content, with its own Graphics because PaintGPButton's
    // has ended by now.
    if (FBadge->Shown()) {
        Graphics g(Canvas->Handle());
        DrawBadge(Canvas, &g);
    }
}

// Separator turns the pass into a faint fill in the font colour, without background, light, arrow
// or content. WithContent lets a split button draw its image and caption in one pass.
void TzkGPCustomButton::PaintGPButton(TCanvas* Canvas, TzksCtrlState State, bool Separator,
                                      bool WithContent) {
    const int W = Width(), H = Height();
    if (W <= 0 || H <= 0)
        return;
    // The separator is laid over a finished face, so filling the background again would wipe that
    // face out under the strip.
    if (!FTransparentBackground && !Separator) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnFace, this));
        Canvas->FillRect(TRect(0, 0, W, H));
    }
    TButtonLayout layout = Layout();
    // Mirrors the side the image is on for right-to-left reading; top and bottom layouts need no
    // change.
    if (RightToLeft()) {
        if (layout == blGlyphLeft)
            layout = blGlyphRight;
        else if (layout == blGlyphRight)
            layout = blGlyphLeft;
    }

    TzkGPButtonOptions& o = *FOptions;
    const TzkGPButtonShapeStyle shape = o.ShapeStyle();
    // Held in an optional so that PaintContent can destroy it before GDI draws on the same device
    // context.
    std::optional<Graphics> graphics(std::in_place, Canvas->Handle());
    Graphics* g = &*graphics;
    g->SetSmoothingMode(SmoothingModeHighQuality);
    // Puts whole coordinates on pixel edges. A pen of 1 centred on 0.5 then fills exactly the
    // pixel from 0 to 1, which is what the half-width inset of KR relies on.
    g->SetPixelOffsetMode(PixelOffsetModeHalf);

    // A down button under the mouse with the hot colours keeps the pressed frame.
    o.FState = FDown && FMouseIn && o.PressedHotColors() ? zksPressed : State;
    const TColor frameColor = o.GetFrameColor();
    const std::uint8_t frameAlpha = o.GetFrameColorAlpha();
    // The colour getters take no state argument, so FState must be back to the painted state
    // before the fill, font and arrow colours are read.
    o.FState = State;
    const TColor fillColor = Separator ? o.GetFontColor() : o.GetColor();
    const std::uint8_t fillAlpha = Separator ? 50 : o.GetColorAlpha();
    const TGPColor arrowColor = ColorToGPColor(o.GetArrowColor(), o.GetArrowColorAlpha());
    const bool hasFrame = frameColor != clNone;
    // A see-through frame must not lie over the fill, or the fill colour would show through it.
    const bool translucent = hasFrame && frameAlpha < 255;
    const REAL fw = static_cast<REAL>(o.FrameWidth());
    const int fwi = o.FrameWidth();
    Pen pen(ColorToGPColor(frameColor, frameAlpha), fw);

    const RectF CR(0, 0, static_cast<REAL>(W), static_cast<REAL>(H));
    // KR is the centre line of the pen. With W = 100 and frame 2 it runs from 1 to 99, and the
    // stroke covers 0 to 2 and 98 to 100. An opaque frame hides the edge of a fill that ends on
    // that line; under a translucent one the fill runs from 2 to 98.
    const RectF KR(fw / 2, fw / 2, W - fw, H - fw);
    RectF FR = !hasFrame ? CR : frameAlpha == 255 ? KR : RectF(fw, fw, W - 2 * fw, H - 2 * fw);
    if (IsRoundedLine(shape))
        FR = CR;
    const REAL radius = static_cast<REAL>(o.ShapeCornerRadius());
    const REAL dK = 2 * radius;
    // Follows the inner edge of the stroke: radius 6 and frame 2 give 12 for the frame and 10 for
    // the fill.
    const REAL dF = translucent ? 2 * radius - fw : 2 * radius;

    // The brush.
    std::unique_ptr<Gdiplus::Brush> brush;
    // clNone fills nothing, gradient or not (its colour is fully transparent).
    if (o.ShapeFillStyle() == zkgpsfColor || Separator || fillColor == clNone) {
        brush = std::make_unique<SolidBrush>(ColorToGPColor(fillColor, fillAlpha));
    } else {
        RectF gr = FR;
        // A linear gradient repeats outside its rectangle, so the rectangle is grown to keep the
        // wrapped colour off the edge. Tabs extend their fill beyond FR and need more room.
        const REAL grow = shape == zkgpTabTop || shape == zkgpTabBottom ? fw : 1;
        InflateGPRectF(gr, grow, grow);
        TGPColor c1, c2;
        const TColor second = o.GetColor2();
        // With no second colour the gradient is made from the first, lighter at one end and darker
        // at the other, by an offset held to 100 at most.
        if (second == clNone) {
            const std::uint8_t offset = std::min<std::uint8_t>(o.ShapeFillGradientColorOffset(), 100);
            c1 = ColorToGPColor(LighterColor(ColorToRGB(fillColor), offset), fillAlpha);
            c2 = ColorToGPColor(DarkerColor(ColorToRGB(fillColor), offset), fillAlpha);
        } else {
            c1 = ColorToGPColor(fillColor, fillAlpha);
            c2 = ColorToGPColor(second, o.GetColor2Alpha());
        }
        const int angle =
            State == zksPressed ? o.ShapeFillGradientPressedAngle() : o.ShapeFillGradientAngle();
        brush = std::make_unique<LinearGradientBrush>(gr, Gdiplus::Color(c1), Gdiplus::Color(c2),
                                                      static_cast<REAL>(angle), FALSE);
    }

    // The outlines.
    GraphicsPath fillPath, framePath;
    bool framePathUsed = true; // false: the frame is drawn below as lines or capsules
    // Each shape builds one path for the fill and one for the pen. On an open side the path is
    // pushed towards or past the control's edge, where the window cuts it off.
    switch (shape) {
    case zkgpRect:
        AddRect(fillPath, FR);
        AddRect(framePath, KR);
        break;
    case zkgpRoundedRect:
        // A wide frame on a small radius can bring dF to zero or below: radius 1 with frame 3
        // gives -1. The floor of 1 keeps a trace of rounding.
        AddCornerShape(fillPath, FR, std::max<REAL>(dF, 1), cAll);
        AddCornerShape(framePath, KR, dK, cAll);
        break;
    case zkgpRoundedLeftRight:
        // A diameter equal to the height turns each short side into a half circle.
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
        // Ends the fill where the visible half of the shared line begins: with W = 100 and frame 2
        // it starts at 2 and is 97 wide, so it stops at 99.
        f.Width = segmented && translucent ? W - 1.5f * fw : static_cast<REAL>(W);
        RectF k = KR;
        // A segment puts its right line exactly on the control's edge, so half of it shows and an
        // adjoining segment can supply the other half. A tab moves it half a frame further, out of
        // sight. With W = 100 and frame 2 the centre lies at 100 or 101.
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
        // Mirrors the left shapes: the left line is centred on 0 for a segment and lies wholly
        // outside for a tab.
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
        // Both side lines lie on the control's edges and are half visible, so that segments in a
        // row share one line.
        AddRect(framePath, RectF(0, KR.Y, static_cast<REAL>(W), KR.Height));
        break;
    }
    case zkgpSegmentedMiddleVertical: {
        RectF f = FR;
        f.Y = translucent ? fw / 2 : 0;
        f.Height = translucent ? H - fw : static_cast<REAL>(H);
        AddRect(fillPath, f);
        // The same sharing for a column: here the top and bottom lines are half visible.
        AddRect(framePath, RectF(KR.X, 0, KR.Width, static_cast<REAL>(H)));
        break;
    }
    case zkgpTabTop: {
        RectF f = FR;
        f.Height += !translucent ? fw : 2 * fw;
        RectF k = KR;
        // Moves the bottom line just below the control, which leaves the tab open at the bottom.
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
        // Makes up for the raised start and keeps the bottom line whole. With H = 40 and frame 2
        // the path goes from -2 to 39 and the stroke covers 38 to 40.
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
        // Brings the bottom line onto the control's edge, half visible, for a segment below to
        // complete.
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
        // Cleared after it has been added to the height, so the lower edge stays put: 2 + 36
        // becomes 0 + 38.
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
        // A frame wider than the button leaves no ellipse, and the path stays empty.
        if (FR.Width > 0 && FR.Height > 0)
            fillPath.AddEllipse(FR);
        if (KR.Width > 0 && KR.Height > 0)
            framePath.AddEllipse(KR);
        break;
    case zkgpLeftRoundedLine:
    case zkgpTopRoundedLine:
    case zkgpRightRoundedLine:
    case zkgpBottomRoundedLine:
        // The fill covers the whole control, and the coloured line is laid along one side later as
        // a capsule.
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
    if (FFluentLightEffect && !Separator && !FMenuTracking && (FMouseLDown || FMouseIn)) {
        // The clip keeps the light inside a curved outline. The guard removes it at the end of
        // this block, so the frame and arrow below are not cut.
        TGPStateGuard state(g);
        if (!IsRectLike(shape))
            g->SetClip(&fillPath, CombineModeIntersect);
        // The press light takes the tick count kept by Dispatch, limited to what a byte can hold.
        // It and the hot light can both be drawn in one pass.
        if (FMouseLDown)
            DrawPressLight(g, FR, FMouseX,
                           static_cast<std::uint8_t>(std::min(FFluentLightPressedEffectAmount, 255)),
                           FMouseY);
        if (FMouseIn)
            DrawHotLight(g, FR, FMouseX);
    }

    // Drawn after fill and light so that the stroke covers their edges.
    if (hasFrame) {
        if (framePathUsed) {
            g->DrawPath(&pen, &framePath);
        } else if (IsRoundedLine(shape)) {
            const int size = o.ShapeStyleLineSize();
            const int r = o.ShapeCornerRadius();
            const TGPColor c = ColorToGPColor(frameColor, frameAlpha);
            const bool vertical = shape == zkgpLeftRoundedLine || shape == zkgpRightRoundedLine;
            const int extent = vertical ? H : W;
            // Size 0 means the straight part between the rounded corners: height 40 and radius 6
            // give 6 to 34. A size of 20 is centred instead, from 10 to 30.
            auto [a, b] = size == 0 ? std::pair<int, int>{r, extent - r} : LineSpan(extent, size);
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
            const int size = o.ShapeStyleLineSize();
            const bool margins = shape >= zkgpLeftLineMargins && shape <= zkgpBottomLineMargins;
            const bool both = shape == zkgpLeftRightLine || shape == zkgpTopBottomLine;
            // Paired lines ignore the size and run the full length. For a single line, size 0
            // means full length too, less the frame width at each end in the margin styles; any
            // other size is centred, margins or not.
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
            // Taken from the pen's centre line, so the full stroke width falls inside the control.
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

    // The drop-down arrow.
    TRect R(0, 0, W, H);
    // From here R is the space left for image and caption, and each branch below takes the arrow's
    // share from it.
    const int AS = o.ArrowSize(), AA = o.ArrowAreaSize();
    if (!Separator && ShowMenuArrow() && (DropDownMenu() || GalleryMenu() || CustomDropDown())) {
        int left = 0, top = 0;
        if (ArrowPosition() == zkapRight) {
            // Centred and then raised by one pixel: height 40 and arrow 9 give 20 - 4 - 1 = 15.
            top = H / 2 - AS / 2 - 1;
            // Without a set area the arrow takes twice its size. With width 100 and arrow 9 the
            // content ends at 82, the arrow fills 82 to 91 and 9 pixels stay free beside it.
            if (AA == 0) {
                if (RightToLeft()) {
                    R.Left += 2 * AS;
                    left = R.Left - AS;
                } else {
                    R.Right -= 2 * AS;
                    left = R.Right;
                }
            } else if (RightToLeft()) {
                R.Left += AA;
                left = (AA - AS) / 2;
            } else {
                R.Right -= AA;
                // Centres the arrow in its area: with width 100, area 20 and arrow 9, the area
                // starts at 80 and the arrow at 85.
                left = R.Right + (AA - AS) / 2;
            }
            if (shape == zkgpTabBottom)
                top -= fwi;
        } else {
            left = W / 2 - AS / 2;
            if (AA == 0) {
                R.Bottom -= 2 * AS;
                top = R.Bottom;
                // The arrow keeps its place, but the space is given back, so the content of a
                // round button stays centred.
                if (shape == zkgpRounded)
                    R.Bottom += 2 * AS;
            } else {
                R.Bottom -= AA;
                // With height 60, area 20 and arrow 9 the area starts at 40, the last term rounds
                // 6.43 to 6, and top is 44.
                top = R.Bottom + AA / 2 - static_cast<int>(std::nearbyint(AS / 1.4));
                if (shape == zkgpRounded)
                    R.Bottom += AA / 2;
            }
        }
        const bool pointsRight = ArrowDirection() == zkadRight;
        if (o.ArrowType() == zkgpatModern) {
            top += pointsRight ? 1 : -1;
            const RectF box(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(AS),
                            static_cast<REAL>(AS));
            if (pointsRight)
                DrawGPButtonGlyph(g, box, zkgpbgkRightArrow, arrowColor, 1.0, o.ArrowThickness());
            else
                DrawGPChevronDown(g, box, arrowColor, o.ArrowThickness());
        } else {
            const REAL l = static_cast<REAL>(left), t = static_cast<REAL>(top);
            const REAL r = l + AS, b = t + AS;
            // Half sizes go to the even neighbour in the default rounding mode: 9 gives 4 and 7
            // also gives 4. An arrow of 9 pointing right from (10, 10) has the corners (14, 10),
            // (19, 14) and (14, 19).
            const REAL hw = static_cast<REAL>(std::nearbyint(AS / 2.0)), hh = hw;
            PointF pts[3];
            if (pointsRight) {
                pts[0] = PointF(l + hw, t);
                pts[1] = PointF(r, t + hh);
                pts[2] = PointF(l + hw, b);
            } else {
                pts[0] = PointF(l, t + hh);
                pts[1] = PointF(l + AS / 2.0f, b);
                pts[2] = PointF(r, t + hh);
            }
            SolidBrush arrowBrush(arrowColor);
            g->FillPolygon(&arrowBrush, pts, 3);
        }
    }

    // Passes for the separator and for the arrow part of an open split button end here.
    if (!WithContent || Separator)
        return;

    // The arrow has taken two arrow sizes, while DrawControl makes the split part three less the
    // frame. One more keeps the content out of it: with width 100, arrow 9 and frame 1 the content
    // ends at 73 and the split part starts at 74.
    if (SplitButton() && (DropDownMenu() || CustomDropDown()) && AA == 0) {
        if (ArrowPosition() == zkapBottom)
            R.Bottom -= AS;
        else if (RightToLeft())
            R.Left += AS;
        else
            R.Right -= AS;
    }
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->Assign(Font());
    // Set after Assign, which would otherwise replace the state colour with the font's own.
    Canvas->Font()->SetColor(o.GetFontColor());
    // PaintContent may destroy the Graphics, so g must not be used after this call.
    PaintContent(Canvas, graphics, R, State, layout);
}

void TzkGPCustomButton::DrawBadge(TCanvas* Canvas, Graphics* G) {
    Canvas->Font()->Assign(FBadge->Font());
    TColor color = FBadge->Color();
    if (FOptions->StyleColors()) {
        color = GetStyleSystemColor(color, this);
        Canvas->Font()->SetColor(GetStyleSystemColor(FBadge->Font()->Color(), this));
    }
    const std::wstring& text = FBadge->Text();
    // Measured on fixed letters, so the badge keeps its height whatever its text. A line height of
    // 16 gives a badge 24 high, and a text 7 wide is widened to 24, which makes a circle.
    const int h = Canvas->TextHeight(L"Qq");
    const int height = h + h / 2;
    const int width = std::max(Canvas->TextWidth(text) + h / 2, height);
    // Sits in the top corner at the reading end: right as a rule, left for right-to-left.
    const TRect r = RightToLeft() ? TRect(0, 0, width, height) : TRect(Width() - width, 0, Width(), height);
    FBadge->ControlRect = r;
    {
        TGPStateGuard state(G);
        G->SetSmoothingMode(SmoothingModeAntiAlias);
        G->SetPixelOffsetMode(PixelOffsetModeHalf);
        GraphicsPath path;
        const REAL x = static_cast<REAL>(r.Left), d = static_cast<REAL>(height);
        path.StartFigure();
        // Two half circles, joined by straight edges as the figure closes. When width equals
        // height they meet and form a full circle.
        path.AddArc(x, 0.0f, d, d, 90.0f, 180.0f);
        path.AddArc(x + width - d, 0.0f, d, d, 270.0f, 180.0f);
        path.CloseFigure();
        SolidBrush brush(ColorToGPColor(color, FBadge->ColorAlpha()));
        G->FillPath(&brush, &path);
    }
    if (FDrawTextMode == zkdtmGDIPlus) {
        TRect tr = r;
        GPDrawText(G, nullptr, Canvas, 255, DT_CENTER | DT_VCENTER, text, tr);
    } else {
        // GDI+ may still hold back drawing, so the fill is forced out before GDI writes the text
        // on top.
        G->Flush();
        const TSize size = Canvas->TextExtent(text);
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->TextOut(r.Left + (width - size.cx) / 2, (height - size.cy) / 2, text);
    }
}

// Ends the press light early, before the timer has run its course, and repaints to remove it.
void TzkGPCustomButton::StopRipple() {
    if (HandleAllocated())
        KillTimer(Handle(), FluentRippleTimerId);
    FMouseLDown = false;
    RePaintControl();
}

void TzkGPCustomButton::DoMouseLeave() {
    TzkCustomButtonControl::DoMouseLeave();
    if (FMouseLDown)
        StopRipple();
}

void TzkGPCustomButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomButtonControl::MouseDown(Button, Shift, X, Y);
    // Tested after the base handler, so a drop-down flagged during that call starts no press
    // light.
    if (Button != mbLeft || !FFluentLightEffect || FDropDownCall || !HandleAllocated())
        return;
    // The counter starts again before the timer does, so a second press gets its full run. Having
    // no callback, the timer reports through WM_TIMER in Dispatch.
    FFluentLightPressedEffectAmount = 0;
    FMouseLDown = true;
    FMouseX = X;
    FMouseY = Y;
    RePaintControl();
    SetTimer(Handle(), FluentRippleTimerId, FluentRippleInterval, nullptr);
}

void TzkGPCustomButton::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomButtonControl::MouseMove(Shift, X, Y);
    FMouseX = X;
    FMouseY = Y;
    // The hot light follows the mouse. Once the press light has passed its last step, the repaint
    // is left to the timer tick that ends it.
    if (FFluentLightEffect && !(FMouseLDown && FFluentLightPressedEffectAmount > 10))
        RePaintControl();
}

void TzkGPCustomButton::ButtonClick() {
    if (DisableClick())
        return;
    // The result is set before the inherited click runs, so code called from there already finds
    // it on the form. DisableClick prevents both.
    if (FModalSetting)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    TzkCustomButtonControl::ButtonClick();
}

void TzkGPCustomButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Forces a square on every resize of a round button, whatever width was asked for. Without
    // options the width passes unchanged.
    if (FOptions && FOptions->ShapeStyle() == zkgpRounded)
        AWidth = AHeight;
    TzkCustomButtonControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TzkGPCustomButton::Loaded() {
    TzkCustomButtonControl::Loaded();
    // OnChange leaves the size alone during loading, so the square is made here, once all
    // properties are in.
    if (FOptions->ShapeStyle() == zkgpRounded && Width() != Height())
        SetBounds(Left(), Top(), Height(), Height());
}

void TzkGPCustomButton::SetShowCaption(bool Value) {
    if (Value == FShowCaption)
        return;
    FShowCaption = Value;
    // Each caption setting can have its own stored width. Zero means none: the button keeps its
    // size and is just repainted. During loading the stored bounds are left alone.
    const int width = Value ? FWidthWithCaption : FWidthWithoutCaption;
    if (width > 0 && !ComponentState().Contains(csLoading))
        SetBounds(Left(), Top(), width, Height());
    else
        RePaintControl();
}

// D must not be zero; ChangeScale checks that first. The caller repaints, since the option handler
// is silent during the work.
void TzkGPCustomButton::ScaleBody(int M, int D) {
    auto scale = [&](int V) { return MulDiv(V, M, D); };
    TzkGPButtonOptions& o = *FOptions;
    const TNotifyEvent change = o.OnChange;
    o.OnChange = nullptr; // one repaint at the end, not one per option
    if (FScaleFrameWidth)
        o.SetFrameWidth(scale(o.FrameWidth()));
    // Zero stays zero under MulDiv, so the special meaning of size 0 for lines and the arrow area
    // survives.
    o.SetShapeStyleLineSize(scale(o.ShapeStyleLineSize()));
    o.SetShapeCornerRadius(scale(o.ShapeCornerRadius()));
    o.SetArrowSize(scale(o.ArrowSize()));
    o.SetArrowAreaSize(scale(o.ArrowAreaSize()));
    // Held to 1 to 255 before narrowing to a byte: 200 going from 96 to 144 would be 300 and would
    // wrap to 44.
    if (o.ArrowThicknessScaled())
        o.SetArrowThickness(static_cast<std::uint8_t>(std::clamp(scale(o.ArrowThickness()), 1, 255)));
    o.OnChange = change;
    // Works for negative heights as well: -12 going from 96 to 144 becomes -18.
    FBadge->Font()->SetHeight(scale(FBadge->Font()->Height()));
    if (FWidthWithCaption > 0)
        FWidthWithCaption = scale(FWidthWithCaption);
    if (FWidthWithoutCaption > 0)
        FWidthWithoutCaption = scale(FWidthWithoutCaption);
}

void TzkGPCustomButton::FocusChanged(TControl* FocusedControl) {
    if (!CanFocused() || !FDefault)
        return;
    // Only a TzkGPButton that takes the focus takes the default role away: any other control, a glyph
    // button included, leaves the default button active.
    const bool active = dynamic_cast<TzkGPButton*>(FocusedControl) ? FocusedControl == this : true;
    // Focus moves often leave the role unchanged, and this saves the repaint.
    if (active == FActive)
        return;
    FActive = active;
    RePaintControl();
}

void TzkGPCustomButton::SetDefault(bool Value) {
    if (Value == FDefault)
        return;
    FDefault = Value;
    // Whether it answers Enter now depends on where the focus is.
    TControl* focused = FindControl(GetFocus());
    // With no control focused the cast yields null, and the new default button is active at once.
    FActive = Value && (dynamic_cast<TzkGPButton*>(focused) ? focused == this : true);
    RePaintControl();
}

bool TzkGPCustomButton::DialogKey(WORD Key, TShiftState Shift) {
    if (!CanFocused())
        return false;
    // Enter needs the active default role and Escape the cancel role, both without Shift, Ctrl or
    // Alt. A true result means the key has been used.
    if (((Key == VK_RETURN && FActive && Enabled()) || (Key == VK_ESCAPE && FCancel)) && Shift.Empty() &&
        CanFocus()) {
        ButtonClick();
        return true;
    }
    return false;
}

void TzkGPCustomButton::Dispatch(TMessage& Message) {
    // The message still goes on to the inherited handler below, unlike the timer and key messages
    // that are used up here.
    if (Message.Msg == CM_FOCUSCHANGED)
        FocusChanged(reinterpret_cast<TControl*>(Message.LParam));
    if (Message.Msg == WM_TIMER && Message.WParam == FluentRippleTimerId) {
        // Ticks that find 0 to 10 repaint and count up, so the twelfth finds 11, stops the timer
        // and repaints once without the press light.
        if (FFluentLightPressedEffectAmount > 10) {
            FMouseLDown = false;
            KillTimer(Handle(), FluentRippleTimerId);
            RePaintControl();
        } else {
            RePaintControl();
            ++FFluentLightPressedEffectAmount;
        }
        return;
    }
    if (Message.Msg == CM_DIALOGKEY && CanFocused()) {
        TShiftState shift;
        // GetKeyState is negative while the key is held down.
        if (GetKeyState(VK_SHIFT) < 0)
            shift.Include(ssShift);
        if (GetKeyState(VK_CONTROL) < 0)
            shift.Include(ssCtrl);
        // Bit 29 of the key data is set while Alt is held.
        if (Message.LParam & (1 << 29))
            shift.Include(ssAlt);
        if (DialogKey(static_cast<WORD>(Message.WParam), shift)) {
            // Reports the key as handled; otherwise the message continues to the inherited
            // handler.
            Message.Result = 1;
            return;
        }
    }
    TzkCustomButtonControl::Dispatch(Message);
}

} // namespace zk
