/*
 * Draws a panel with an optional fill, frame, caption and images, insets its child controls, and
 * lets the user resize it by its frame or drag its form. Setters store a value and, unless the
 * panel is loading, trigger a realign or a repaint; DrawControl then resolves colours into a
 * TzkGPPanelBody, which is both the input of DrawPanelBody and the key of the kept faces.
 * PanelClientRect gives the insets for children and for captions with content margins. On a left
 * press, MouseDown picks either a resize zone or a form drag; MouseMove carries it on, and a
 * button release or loss of capture ends it. The frame width ties these together: it sets the
 * drawn line, the default inset and the depth of the resize zones.
 */
#include "kit/gpcontrols/gppanel.h"
#include <algorithm>
#include <cmath>
#include "kit/gpcontrols/gptext.h"
#include "kit/gputils/gputils.h"
#include "kit/drawutils/highcontrast.h"

namespace zk {

using namespace Gdiplus;

namespace {

UINT AlignmentFlag(TAlignment A) {
    return A == taRightJustify ? DT_RIGHT : A == taCenter ? DT_CENTER : DT_LEFT;
}

// A closed figure over R whose corners in Corners are quarter arcs (diameter D above, DBottom below)
// and whose other corners are square.
void AddPanelPath(GraphicsPath* Path, const RectF& R, REAL D, REAL DBottom, TzkGPCorners Corners) {
    // The corners are added clockwise from the top left, and GDI+ joins each piece to the previous
    // one with a straight line, so the sides need no calls of their own. The order therefore
    // matters. A square corner is a line of zero length that only contributes its point.
    const REAL l = R.X, t = R.Y, r = R.X + R.Width, b = R.Y + R.Height;
    Path->StartFigure();
    if (Corners.Contains(gpcrTopLeft))
        Path->AddArc(l, t, D, D, 180, 90);
    else
        Path->AddLine(l, t, l, t);
    if (Corners.Contains(gpcrTopRight))
        Path->AddArc(r - D, t, D, D, 270, 90);
    else
        Path->AddLine(r, t, r, t);
    if (Corners.Contains(gpcrBottomRight))
        Path->AddArc(r - DBottom, b - DBottom, DBottom, DBottom, 0, 90);
    else
        Path->AddLine(r, b, r, b);
    if (Corners.Contains(gpcrBottomLeft))
        Path->AddArc(l, b - DBottom, DBottom, DBottom, 90, 90);
    else
        Path->AddLine(l, b, l, b);
    Path->CloseFigure();
}

// Opposite corners share a diagonal cursor. The null result stands for no zone, which Dispatch
// rules out before it loads a cursor.
LPCWSTR ZoneCursor(TzkGPPanelZone Zone) {
    switch (Zone) {
    case TzkGPPanelZone::zTopLeft:
    case TzkGPPanelZone::zBottomRight:
        return IDC_SIZENWSE;
    case TzkGPPanelZone::zTopRight:
    case TzkGPPanelZone::zBottomLeft:
        return IDC_SIZENESW;
    case TzkGPPanelZone::zLeft:
    case TzkGPPanelZone::zRight:
        return IDC_SIZEWE;
    case TzkGPPanelZone::zTop:
    case TzkGPPanelZone::zBottom:
        return IDC_SIZENS;
    default:
        return nullptr;
    }
}

// The outline of the body: sides without a frame reach past the control, so no line and no rounding
// shows there.
RectF PanelBodyRect(const TzkGPPanelBody& B) {
    RectF R(0, 0, REAL(B.Width), REAL(B.Height));
    // The push covers both the line and the corner arc. With a width of 100, a frame of 2, a
    // radius of 8 and no left side, X becomes -10 and Width 110, so the right edge stays at 100.
    const REAL push = REAL(B.FrameWidth + B.Radius);
    if (!B.Sides.Contains(gppfsLeft)) {
        R.X -= push;
        R.Width += push;
    }
    if (!B.Sides.Contains(gppfsTop)) {
        R.Y -= push;
        R.Height += push;
    }
    if (!B.Sides.Contains(gppfsRight))
        R.Width += push;
    if (!B.Sides.Contains(gppfsBottom))
        R.Height += push;
    return R;
}

// The fill and the frame, from resolved values.
void DrawPanelBody(Graphics& g, const TzkGPPanelBody& B) {
    const int fw = B.FrameWidth, radius = B.Radius;
    const RectF R = PanelBodyRect(B);
    // KR is the centre line of the frame's pen, half a frame width inside R, so the stroke's outer
    // edge falls on R. FR is the area to fill.
    RectF KR = R, FR = R;
    if (fw > 0)
        InflateGPRectF(KR, -fw / 2.0f, -fw / 2.0f);
    // Under an opaque rounded frame the fill runs to the middle of the stroke, which hides the
    // seam. A translucent frame would show the fill through its inner half, so there the fill
    // stops a full frame width inside. Square bodies keep FR equal to R.
    if (radius > 0 && fw > 0) {
        if (B.FrameAlpha == 255)
            FR = KR;
        else
            InflateGPRectF(FR, -REAL(fw), -REAL(fw));
    }

    {
        g.SetSmoothingMode(SmoothingModeHighQuality);
        g.SetPixelOffsetMode(PixelOffsetModeHalf);

        std::unique_ptr<Gdiplus::Brush> brush;
        if (B.Fill) {
            if (B.Gradient) {
                RectF gr = FR;
                // The gradient's rectangle is one unit larger on each side than the fill, because
                // a linear gradient brush repeats beyond its rectangle and the opposite colour
                // could otherwise show along an edge.
                InflateGPRectF(gr, 1, 1);
                brush = std::make_unique<LinearGradientBrush>(
                    gr, Gdiplus::Color(ColorToGPColor(B.GradientBegin, B.GradientBeginAlpha)),
                    Gdiplus::Color(ColorToGPColor(B.GradientEnd, B.GradientEndAlpha)), REAL(B.GradientAngle),
                    FALSE);
            } else {
                brush = std::make_unique<SolidBrush>(Gdiplus::Color(ColorToGPColor(B.FillColor, B.FillAlpha)));
            }
        }
        const bool frame = fw > 0 && B.FrameColor != clNone && B.FrameAlpha > 0;
        // The pen is built even when no frame is drawn, hence the minimum width of 1; the frame
        // flag decides whether it is used.
        Pen pen(Gdiplus::Color(ColorToGPColor(B.FrameColor, B.FrameAlpha)),
                REAL(std::max(fw, 1)));
        if (radius != 0) {
            if (brush && FR.Width > 0 && FR.Height > 0) {
                REAL d = 2.0f * radius;
                // The fill inside a translucent frame gets tighter corners: a radius of 8 and a
                // frame of 2 give 14 instead of 16. The lower bound of 1 keeps the arcs from
                // losing their size when the frame is wide.
                if (fw > 0 && B.FrameAlpha < 255)
                    d = std::max(1.0f, d - fw);
                GraphicsPath path;
                // The bottom arcs are one unit wider than the top ones when the body is taller
                // than the diameter. The frame below follows the same rule, so change both
                // together.
                AddPanelPath(&path, FR, d, FR.Height > d ? d + 1 : d, B.Corners);
                g.FillPath(brush.get(), &path);
            }
            if (frame && KR.Width > 0 && KR.Height > 0) {
                const REAL d = 2.0f * radius;
                GraphicsPath path;
                AddPanelPath(&path, KR, d, KR.Height > d ? d + 1 : d, B.Corners);
                g.DrawPath(&pen, &path);
            }
        } else {
            if (brush && FR.Width > 0 && FR.Height > 0)
                g.FillRectangle(brush.get(), FR);
            if (frame && KR.Width > 0 && KR.Height > 0) {
                // Square frames stay crisp: a ring of whole pixels FW wide along R, where a pen's
                // half-pixel centre line would round to either side.
                const RectF outer(std::round(R.X), std::round(R.Y), std::round(R.Width),
                                  std::round(R.Height));
                RectF inner = outer;
                InflateGPRectF(inner, -REAL(fw), -REAL(fw));
                // With alternate filling the inner rectangle becomes a hole. If the frame is too
                // thick to leave one, as with a height of 10 and a frame of 5, the outer rectangle
                // is filled whole.
                GraphicsPath ring(FillModeAlternate);
                ring.AddRectangle(outer);
                if (inner.Width > 0 && inner.Height > 0)
                    ring.AddRectangle(inner);
                SolidBrush frameBrush(
                    Gdiplus::Color(ColorToGPColor(B.FrameColor, B.FrameAlpha)));
                // Smoothing and the half-pixel offset are off just for the ring, whose edges lie
                // on whole pixels, and are put back for whatever is drawn next.
                g.SetSmoothingMode(SmoothingModeNone);
                g.SetPixelOffsetMode(PixelOffsetModeNone);
                g.FillPath(&frameBrush, &ring);
                g.SetSmoothingMode(SmoothingModeHighQuality);
                g.SetPixelOffsetMode(PixelOffsetModeHalf);
            }
        }
    }

}

} // namespace

TzkGPPanel::TzkGPPanel(TComponent* AOwner)
    : TzkCustomControl(AOwner), FCaptionGlowEffect(std::make_unique<TzkGlowEffect>()) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                     csReplicatable, csPannable, csGestures});
    FTransparentBackground = true;
    FStorePaintBuffer = true;
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
    FCaptionGlowEffect->SetControl(this);
    FCaptionGlowEffect->SetColor(clBtnShadow);
    // Attached after the two setters above, so setting up the effect cannot call the handler. A
    // later change repaints only when a caption is shown and loading is over.
    FCaptionGlowEffect->OnChange = [this](TObject*) {
        if (FShowCaption && !Loading())
            RePaintControl();
    };
}

TzkGPPanel::~TzkGPPanel() {
    // Runs while this class's members and overrides still exist; once this body returns, virtual
    // calls no longer reach them.
    Destroying();
}

void TzkGPPanel::CreateParams(TCreateParams& Params) {
    TzkCustomControl::CreateParams(Params);
    // With these class styles Windows would invalidate the whole client area at every change of
    // size. The WM_SIZE case in Dispatch decides about repainting instead.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

// ---------------------------------------------------------------- properties

void TzkGPPanel::SetShape(int& Field, int Value) {
    // Negative values are ignored rather than clamped, and while loading the value is only stored.
    // Otherwise the children are realigned before the repaint, since PanelClientRect is computed
    // from the frame's measurements.
    if (Value < 0 || Field == Value)
        return;
    Field = Value;
    if (Loading())
        return;
    Realign();
    FullUpdateControl();
}

void TzkGPPanel::SetFillGradientAngle(int Value) {
    // Both ends of the range are accepted; an angle outside it leaves the old one in place.
    if (Value < -360 || Value > 360)
        return;
    SetGradient(FFillGradientAngle, Value);
}

void TzkGPPanel::SetFillGradientBeginColorOffset(std::uint8_t Value) {
    // Offsets run from 0 to 100. A larger value such as 101 is dropped, not cut down to 100.
    if (Value <= 100)
        SetGradient(FFillGradientBeginColorOffset, Value);
}

void TzkGPPanel::SetFillGradientEndColorOffset(std::uint8_t Value) {
    if (Value <= 100)
        SetGradient(FFillGradientEndColorOffset, Value);
}

void TzkGPPanel::SetFrameSides(TzkGPPanelFrameSides Value) {
    if (Value == FFrameSides)
        return;
    FFrameSides = Value;
    if (Loading())
        return;
    // The set of framed sides decides which edges PanelClientRect insets, so the children have to
    // move as well.
    Realign();
    FullUpdateControl();
}

void TzkGPPanel::SetRoundedCorners(TzkGPCorners Value) {
    if (Value == FRoundedCorners)
        return;
    FRoundedCorners = Value;
    if (Loading())
        return;
    Realign();
    FullUpdateControl();
}

void TzkGPPanel::SetBackgroundStyle(TzkGPPanelBGStyle Value) {
    if (Value == FBackgroundStyle)
        return;
    FBackgroundStyle = Value;
    if (!Loading())
        FullUpdateControl();
}

void TzkGPPanel::SetTransparentBackground(bool Value) {
    if (Value == FTransparentBackground)
        return;
    TzkCustomControl::SetTransparentBackground(Value);
    if (Loading())
        return;
    GetParentBG();
    FullUpdateControl();
}

void TzkGPPanel::SetCaptionGlowEffect(const TzkGlowEffect* Value) {
    FCaptionGlowEffect->Assign(Value);
    if (FShowCaption && !Loading())
        RePaintControl();
}

void TzkGPPanel::SetWallpapers(TzkCustomImageCollection* Value) {
    if (ReplaceReference(FWallpapers, Value) && !Loading())
        FullUpdateControl();
}

void TzkGPPanel::SetCustomImages(TzkCustomImageCollection* Value) {
    if (ReplaceReference(FCustomImages, Value) && !Loading())
        FullUpdateControl();
}

void TzkGPPanel::SetSizeable(bool Value) {
    if (Value == FSizeable)
        return;
    FSizeable = Value;
    // Switching the property either way drops a resize in progress, so a panel that stops being
    // sizeable does not go on following the mouse.
    EndResize();
}

void TzkGPPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // A removed component must not stay referenced, or the next paint would draw from a destroyed
    // collection. The two tests are independent because one collection may serve as both wallpaper
    // and custom image.
    if (AComponent == FWallpapers)
        FWallpapers = nullptr;
    if (AComponent == FCustomImages)
        FCustomImages = nullptr;
    FDragger.Forget(AComponent);
}

void TzkGPPanel::ChangeScale(int M, int D, bool isDpiChange) {
    // The frame and margins first: the base's scaling realigns the children inside them.
    if (M != D && D != 0) {
        // The fields are written directly, not through the setters, so nothing realigns or
        // repaints until the base scales the bounds. From 96 to 144 dpi a margin of 10 becomes 15.
        // The frame width follows only when FScaleFrameWidth is set, while the radius is scaled
        // regardless.
        FContentMargins = TRect(MulDiv(FContentMargins.Left, M, D), MulDiv(FContentMargins.Top, M, D),
                                MulDiv(FContentMargins.Right, M, D), MulDiv(FContentMargins.Bottom, M, D));
        if (FScaleFrameWidth && FFrameWidth > 0)
            FFrameWidth = MulDiv(FFrameWidth, M, D);
        if (FFrameRadius > 0)
            FFrameRadius = MulDiv(FFrameRadius, M, D);
    }
    TzkCustomControl::ChangeScale(M, D, isDpiChange);
}

// ---------------------------------------------------------------- geometry

bool TzkGPPanel::HasContentMargins() const {
    // One margin other than zero is enough to make PanelClientRect use the margins in place of the
    // frame's inset on all four sides.
    return FContentMargins.Left != 0 || FContentMargins.Top != 0 || FContentMargins.Right != 0 ||
           FContentMargins.Bottom != 0;
}

TRect TzkGPPanel::PanelClientRect() const {
    TRect r(0, 0, Width(), Height());
    // The margins replace the frame's inset, they do not add to it: with only Left set to 5, the
    // other three sides get no inset even where a frame is drawn.
    if (HasContentMargins()) {
        r.Left += FContentMargins.Left;
        r.Top += FContentMargins.Top;
        r.Right -= FContentMargins.Right;
        r.Bottom -= FContentMargins.Bottom;
        return r;
    }
    if (FFrameWidth > 0) {
        // Half the radius keeps children mostly clear of the rounding. A frame of 2 with a radius
        // of 9 insets by 2 + 4 = 6. Without a frame width the radius has no effect here.
        const int inset = FFrameWidth + FFrameRadius / 2;
        if (FFrameSides.Contains(gppfsLeft))
            r.Left += inset;
        if (FFrameSides.Contains(gppfsTop))
            r.Top += inset;
        if (FFrameSides.Contains(gppfsRight))
            r.Right -= inset;
        if (FFrameSides.Contains(gppfsBottom))
            r.Bottom -= inset;
    }
    return r;
}

void TzkGPPanel::AdjustClientRect(TRect& Rect) {
    TzkCustomControl::AdjustClientRect(Rect);
    const TRect c = PanelClientRect();
    // The panel's rectangle is turned into an inset for each side, so it adds to whatever the base
    // has already taken off. In a panel 185 wide with c.Right at 179, the right edge moves in by
    // 6.
    Rect.Left += c.Left;
    Rect.Top += c.Top;
    Rect.Right -= Width() - c.Right;
    Rect.Bottom -= Height() - c.Bottom;
}

TRect TzkGPPanel::ImageRect() const {
    // Images are kept off the framed sides only; neither the radius nor the content margins shrink
    // them.
    TRect r(0, 0, Width(), Height());
    if (FFrameSides.Contains(gppfsLeft))
        r.Left += FFrameWidth;
    if (FFrameSides.Contains(gppfsTop))
        r.Top += FFrameWidth;
    if (FFrameSides.Contains(gppfsRight))
        r.Right -= FFrameWidth;
    if (FFrameSides.Contains(gppfsBottom))
        r.Bottom -= FFrameWidth;
    return r;
}

TColor TzkGPPanel::StyleColor(TColor X) const {
    return GetStyleSystemColor(X, this);
}

// ---------------------------------------------------------------- painting

void TzkGPPanel::DrawBackground(TCanvas* Canvas) {
    if (FTransparentBackground) {
        TzkCustomControl::DrawBackground(Canvas);
        return;
    }
    const TRect r(0, 0, Width(), Height());
    if (FBackgroundStyle == gppbsFormBackground) {
        // Drawing the form's background may change the DC's state; the guard restores it before
        // the rest of the panel is painted on the same canvas.
        TSaveDCGuard saved(Canvas->Handle());
        DrawFormBackground(Canvas, r, this);
        return;
    }
    Canvas->Brush()->SetStyle(bsSolid);
    // The system colour comes first, then the style's version of Color when the style may colour
    // the client area, and otherwise Color as it was set.
    Canvas->Brush()->SetColor(SystemColorsOnly(this)                ? clBtnFace
                              : StyleElements().Contains(seClient) ? StyleColor(Color())
                                                                   : Color());
    Canvas->FillRect(r);
}

void TzkGPPanel::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    // The layers go from back to front: wallpaper, fill and frame, caption, custom image. The
    // custom image therefore covers the caption where they overlap.
    const double scale = ScaleFactor();
    if (ShowsBackgroundImage(FWallpapers, FWallpaperIndex))
        FWallpapers->Draw(Canvas, ImageRect(), FWallpaperIndex, scale);

    // This is also the key of the kept faces, so each value DrawPanelBody depends on has to be a
    // field here; one read from elsewhere would leave an outdated face on screen. Unused gradient
    // fields keep their defaults, so they cause no needless new faces.
    TzkGPPanelBody body;
    body.Width = Width();
    body.Height = Height();
    body.FrameWidth = FFrameWidth;
    body.Radius = FFrameRadius;
    body.Sides = FFrameSides;
    body.Corners = FRoundedCorners;
    // FFillColorAlpha at 0 turns off a gradient fill too, although the gradient is drawn with its
    // own two alphas.
    body.Fill = FFillColor != clNone && FFillColorAlpha > 0;
    if (body.Fill) {
        const TColor base = StyleColor(FFillColor);
        body.Gradient = FFillStyle == zkgpsfGradient && !SystemColorsOnly(this);
        body.FillColor = base;
        body.FillAlpha = FFillColorAlpha;
        if (body.Gradient) {
            // The gradient runs from a lightened fill colour to a darkened second colour. Without
            // a second colour both ends come from the fill colour, so the offsets alone make the
            // difference.
            body.GradientBegin = LighterColor(base, FFillGradientBeginColorOffset);
            body.GradientEnd = DarkerColor(FFillColor2 == clNone ? base : StyleColor(FFillColor2),
                                           FFillGradientEndColorOffset);
            body.GradientBeginAlpha = FFillGradientBeginAlpha;
            body.GradientEndAlpha = FFillGradientEndAlpha;
            body.GradientAngle = FFillGradientAngle;
        }
    }
    body.FrameColor = FFrameColor == clNone ? clNone : StyleColor(FFrameColor);
    body.FrameAlpha = FFrameColorAlpha;
    if (SystemColorsOnly(this)) {
        // The face and the window frame, opaque, whatever colours the panel was given.
        if (body.Fill) {
            // Gradient is already false in this mode, so this plain colour is what gets painted. A
            // panel without a fill or frame colour stays without it.
            body.FillColor = clBtnFace;
            body.FillAlpha = 255;
        }
        if (body.FrameColor != clNone) {
            body.FrameColor = clWindowFrame;
            body.FrameAlpha = 255;
        }
    }
    // Drawn once per look and size, then blended in with one AlphaBlend.
    const TzkFace* face = FBodyFaces.Get(body, body.Width, body.Height, [&](TBitmap* Face) {
        DrawGPOnPremultiplied(Face, [&](Graphics& g) { DrawPanelBody(g, body); });
    });
    DrawPremultiplied(Canvas->Handle(), 0, 0, face);
    const RectF R = PanelBodyRect(body);
    const int fw = FFrameWidth;

    if (FShowCaption && !Caption().empty()) {
        TRect text;
        if (HasContentMargins()) {
            text = PanelClientRect();
        } else {
            text = TRect(int(std::floor(R.X)), int(std::floor(R.Y)), int(std::ceil(R.X + R.Width)),
                         int(std::ceil(R.Y + R.Height)));
            // The text keeps 2 pixels off the frame, then is cut to the control because open sides
            // lie outside it. With a frame of 1, a radius of 4 and no left side, the left edge
            // goes from -5 to -2 and ends at 0.
            text.Inflate(-(fw + 2), -(fw + 2));
            text = TRect(std::max(text.Left, 0), std::max(text.Top, 0), std::min(text.Right, Width()),
                         std::min(text.Bottom, Height()));
        }
        DrawCaption(Canvas, text);
    }

    if (ShowsBackgroundImage(FCustomImages, FCustomImageIndex))
        FCustomImages->Draw(Canvas, ImageRect(), FCustomImageIndex, scale);
}

void TzkGPPanel::DrawCaption(TCanvas* Canvas, const TRect& R) {
    const std::wstring text = Caption();
    Canvas->Font()->Assign(Font());
    // The font was copied to the canvas first, so these colours override it for this drawing only
    // and leave the panel's own Font unchanged.
    if (SystemColorsOnly(this))
        Canvas->Font()->SetColor(GetCheckBoxTextColor(GetCtrlState(), this));
    else if (StyleElements().Contains(seFont) && IsCustomStyle(this))
        Canvas->Font()->SetColor(StyleColor(clBtnText));
    Canvas->Brush()->SetStyle(bsClear);
    const UINT lines = FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    // DT_NOPREFIX draws an ampersand as it is instead of underlining the next character.
    const UINT flags = AlignmentFlag(FAlignment) | DT_NOPREFIX | DT_VCENTER | lines;
    // This mode returns before the glow is considered, so an enabled glow effect has no influence
    // on it.
    if (FDrawTextMode == zkdtmGDIPlus) {
        TRect tr = R;
        GPDrawText(nullptr, nullptr, Canvas, 255, flags, text, tr);
        return;
    }
    if (!FCaptionGlowEffect->Enabled()) {
        DrawPanelCaptionText(Canvas, R, text, flags, FWordWrap);
        return;
    }
    const bool rightToLeft = BiDiMode() == bdRightToLeft;
    // The glow's bitmap is kept between paints and redrawn only when one of these inputs has
    // changed. A new setting that alters the bitmap must be added to them.
    const bool rebuild = FGlow.NeedsUpdate(TzkCaptionGlowInputs::Of(
        Canvas, text, *FCaptionGlowEffect, FWordWrap, rightToLeft, Width(), Height()));
    DrawPanelCaptionGlow(Canvas, R, text, FAlignment, FWordWrap, *FCaptionGlowEffect, rightToLeft,
                         FGlow.Bitmap(), rebuild);
}

// ---------------------------------------------------------------- mouse

TzkGPPanelZone TzkGPPanel::ZoneAt(int X, int Y) const {
    using enum TzkGPPanelZone;
    // The zones are as deep as the frame is wide, so a panel without a frame cannot be resized
    // with the mouse.
    if (!FSizeable || FFrameWidth <= 0)
        return zNone;
    const int w = Width(), h = Height(), t = FFrameWidth;
    if (X < 0 || Y < 0 || X >= w || Y >= h)
        return zNone;
    const bool left = X < t, right = X >= w - t, top = Y < t, bottom = Y >= h - t;
    bool allowLeft = true, allowRight = true, allowTop = true, allowBottom = true;
    // On a docked panel only the edge facing away from its dock can move. A client-aligned panel
    // keeps all its edges, because ResizeTarget then hands the resize to the parent.
    switch (Align()) {
    case alLeft:
        allowLeft = allowTop = allowBottom = false;
        break;
    case alRight:
        allowRight = allowTop = allowBottom = false;
        break;
    case alTop:
        allowLeft = allowRight = allowTop = false;
        break;
    case alBottom:
        allowLeft = allowRight = allowBottom = false;
        break;
    default:
        break;
    }
    // Corners come first and need both edges to be allowed; otherwise the point falls through to a
    // single edge. At (2, 39) in a 185 x 41 panel with a frame of 4, an undocked panel gives the
    // bottom left corner, a top-docked one the bottom edge and a left-docked one nothing.
    if (top && left && allowTop && allowLeft)
        return zTopLeft;
    if (top && right && allowTop && allowRight)
        return zTopRight;
    if (bottom && left && allowBottom && allowLeft)
        return zBottomLeft;
    if (bottom && right && allowBottom && allowRight)
        return zBottomRight;
    if (left && allowLeft)
        return zLeft;
    if (right && allowRight)
        return zRight;
    if (bottom && allowBottom)
        return zBottom;
    if (top && allowTop)
        return zTop;
    return zNone;
}

void TzkGPPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseDown(Button, Shift, X, Y);
    // The second press of a double click starts neither a resize nor a drag.
    if (Button != mbLeft || Shift.Contains(ssDouble))
        return;
    const TzkGPPanelZone zone = ZoneAt(X, Y);
    if (zone != TzkGPPanelZone::zNone) {
        FResizeZone = zone;
        POINT p{X, Y};
        ::ClientToScreen(Handle(), &p);
        const TRect r = ScreenBounds(ResizeTarget());
        // The distances from the cursor to all four edges, in screen coordinates, since client
        // coordinates shift as the left or top edge moves. For a target from 100 to 300 and a
        // cursor at 298, Left is 198 and Right is 2.
        FResizeGrab = {p.x - r.Left, p.y - r.Top, r.Right - p.x, r.Bottom - p.y};
        return;
    }
    if (FDragForm)
        FDragger.Begin(this, FDragTopForm);
}

void TzkGPPanel::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseMove(Shift, X, Y);
    // A running resize takes the move for itself, so the form is not dragged at the same time.
    if (Resizing()) {
        POINT p{X, Y};
        ::ClientToScreen(Handle(), &p);
        ResizeTo({p.x, p.y});
        return;
    }
    FDragger.Move();
}

void TzkGPPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseUp(Button, Shift, X, Y);
    // Releasing any mouse button ends both a resize and a drag, not just the left one that started
    // them.
    EndResize();
    FDragger.End();
}

TControl* TzkGPPanel::ResizeTarget() {
    // A client-aligned panel gets its size from its parent, so the parent is resized in its place.
    return Align() == alClient && Parent() ? static_cast<TControl*>(Parent()) : this;
}

TRect TzkGPPanel::ScreenBounds(TControl* Control) {
    TRect r = Control->BoundsRect();
    // Bounds are relative to the parent's client area. A control without a parent, such as a
    // top-level form, already has them in screen coordinates.
    if (TWinControl* parent = Control->Parent()) {
        const TPoint o = parent->ClientOrigin();
        r.Offset(o.X, o.Y);
    }
    return r;
}

// Moves the dragged end of the span Lo..Hi (on one axis) to the cursor less its grab distance, then
// brings the length within Limit, keeping the other end where it is.
namespace {
template <class F>
void DragSpan(int& Lo, int& Hi, bool DragLo, bool DragHi, int Cursor, int GrabLo, int GrabHi, F&& Limit) {
    if (!DragLo && !DragHi)
        return;
    // Take a span from 100 to 300 with its upper end gripped 2 from the edge. A cursor at 358 asks
    // for a length of 260; if Limit allows 240, Hi becomes 340 and Lo stays. A cursor dragged past
    // the fixed end gives a negative length, which Limit has to raise. Callers drag one end at
    // most.
    const int length = Limit((DragHi ? Cursor + GrabHi : Hi) - (DragLo ? Cursor - GrabLo : Lo));
    if (DragLo)
        Lo = Hi - length;
    else
        Hi = Lo + length;
}
} // namespace

// The dragged edges keep their distance to the cursor from the press, so an edge held back by a
// limit waits where it stopped until the cursor comes back to it. The edge opposite a dragged one
// stays put; the new size goes through the target's constraints, then SetBounds offers it to
// OnCanResize.
void TzkGPPanel::ResizeTo(TPoint Cursor) {
    using enum TzkGPPanelZone;
    TControl* target = ResizeTarget();
    TRect r = ScreenBounds(target);
    const TzkGPPanelZone z = FResizeZone;
    const bool left = z == zLeft || z == zTopLeft || z == zBottomLeft;
    const bool right = z == zRight || z == zTopRight || z == zBottomRight;
    const bool top = z == zTop || z == zTopLeft || z == zTopRight;
    const bool bottom = z == zBottom || z == zBottomLeft || z == zBottomRight;
    // Small enough to keep the resize zones apart.
    const int minSize = 2 * std::max(FFrameWidth, 1) + 1;
    TSizeConstraints* limits = target->Constraints();
    // The minimum is applied after the constraints, so it wins even over a smaller maximum width.
    // A frame of 4 gives 9: the zones cover pixels 0 to 3 and 5 to 8, with one pixel between them.
    DragSpan(r.Left, r.Right, left, right, Cursor.X, FResizeGrab.Left, FResizeGrab.Right,
             [&](int w) { return std::max(minSize, limits->ConstrainWidth(w)); });
    DragSpan(r.Top, r.Bottom, top, bottom, Cursor.Y, FResizeGrab.Top, FResizeGrab.Bottom,
             [&](int h) { return std::max(minSize, limits->ConstrainHeight(h)); });
    if (TWinControl* parent = target->Parent()) {
        const TPoint o = parent->ClientOrigin();
        // Back to the parent's client coordinates, which SetBounds expects; this undoes the offset
        // added by ScreenBounds.
        r.Offset(-o.X, -o.Y);
    }
    target->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TzkGPPanel::EndResize() {
    // The grab distances can stay, as the next press on a zone overwrites them. Calling this with
    // no resize running changes nothing.
    FResizeZone = TzkGPPanelZone::zNone;
}

void TzkGPPanel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_SETCURSOR: {
        // The zone under the cursor now: the cursor is set before the move that brought it here.
        TzkGPPanelZone zone = FResizeZone;
        // During a resize the zone from the press is kept, so the cursor's shape holds even when a
        // limit stops the edge and the mouse moves off it.
        if (!Resizing()) {
            POINT p;
            GetCursorPos(&p);
            ::ScreenToClient(Handle(), &p);
            zone = ZoneAt(p.x, p.y);
        }
        if (FSizeable && zone != TzkGPPanelZone::zNone && LOWORD(Message.LParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, ZoneCursor(zone)));
            // TRUE tells Windows that the cursor is set; passing the message on could replace it
            // with the control's ordinary cursor.
            Message.Result = TRUE;
            return;
        }
        break;
    }
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // Once capture is gone the button's release may go to another window, so both actions end
        // here. The message still reaches the base class.
        EndResize();
        FDragger.End();
        break;
    case WM_SIZE: {
        // The base handles the message first, so this case must return rather than break, or the
        // message would be dispatched twice. The text and colour cases below work the same way.
        TzkCustomControl::Dispatch(Message);
        if (!HandleAllocated())
            return;
        if (!FStorePaintBuffer)
            Repaint();
        if (!FTransparentBackground && !FStorePaintBuffer) {
            // Only images that report needing a full update at a new size lead to UpdateControls,
            // and only for an opaque panel without a stored paint buffer.
            const bool wallpaperResizes = FWallpapers && FWallpapers->NeedFullUpdate(FWallpaperIndex);
            const bool imageResizes = FCustomImages && FCustomImages->NeedFullUpdate(FCustomImageIndex);
            if (wallpaperResizes || imageResizes)
                UpdateControls();
        }
        return;
    }
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_BIDIMODECHANGED:
        TzkCustomControl::Dispatch(Message);
        if (FShowCaption)
            RePaintControl();
        return;
    case CM_COLORCHANGED:
        TzkCustomControl::Dispatch(Message);
        if (!Loading())
            FullUpdateControl();
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

} // namespace zk
