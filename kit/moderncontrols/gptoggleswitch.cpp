#include "kit/moderncontrols/gptoggleswitch.h"
#include <algorithm>
#include <cmath>
#include "kit/drawutils/highcontrast.h"
#include "kit/gputils/gputils.h"

namespace zk {

using namespace Gdiplus;

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Rnd(double Value) {
    return static_cast<int>(std::nearbyint(Value));
}

} // namespace

TzkGPToggleSwitch::TzkGPToggleSwitch(TComponent* AOwner) : TzkCustomToggleSwitch(AOwner) {
    FFixedMinSize = false;
}

void TzkGPToggleSwitch::RestThumbSize(int& W, int& H) const {
    // A circle of the track's height; a track narrower than high gets a circle of its width.
    W = H = std::min(SwitchHeight(), SwitchWidth());
}

void TzkGPToggleSwitch::SetFrameWidth(int Value) {
    if (Value > 0)
        SetAndRepaint(FFrameWidth, Value);
}

// Zero is allowed because it means no margin of its own: ThumbInset then falls back to the next
// choice. Negative values are ignored.
void TzkGPToggleSwitch::SetThumbMargin(int Value) {
    if (Value >= 0)
        SetAndRepaint(FThumbMargin, Value);
}

void TzkGPToggleSwitch::SetThumbMarginHot(int Value) {
    if (Value >= 0)
        SetAndRepaint(FThumbMarginHot, Value);
}

void TzkGPToggleSwitch::SetThumbMarginPressed(int Value) {
    if (Value >= 0)
        SetAndRepaint(FThumbMarginPressed, Value);
}

int TzkGPToggleSwitch::ThumbInset() const {
    const double scale = ScaleFactor();
    const int fw = Rnd(FFrameWidth * scale);
    const TRect thumb = ThumbRect();
    int inset;
    // Pressed comes before hot and hot before normal, and a zero margin passes its turn on. With
    // none set, the inset follows the frame: a scaled width of 2 at scale 1 gives 3 * 2 - 1 = 5
    // for a thumb higher than 16, otherwise 3.
    if (FPressed && FThumbMarginPressed > 0)
        inset = Rnd(FThumbMarginPressed * scale);
    else if (MouseIn() && FThumbMarginHot > 0)
        inset = Rnd(FThumbMarginHot * scale);
    else if (FThumbMargin > 0)
        inset = Rnd(FThumbMargin * scale);
    else
        inset = (thumb.Height() > 16 ? 3 * fw : 2 * fw) - Rnd(scale);
    const int side = std::min(thumb.Width(), thumb.Height());
    // The limit leaves at least one pixel of a thumb that has any size: a side of 20 allows 9 from
    // each edge and keeps 2.
    return std::clamp(inset, 0, std::max(0, (side - 1) / 2));
}

void TzkGPToggleSwitch::DrawSwitch(TCanvas* Canvas) {
    const TzkToggleGeometry g = Geometry();
    TRect track = g.Track;
    if (FFrameInside)
        track.Inflate(-(SwitchHeight() / 4), -(SwitchHeight() / 4));
    TRect thumb = ThumbRect();
    const int inset = ThumbInset();
    thumb.Inflate(-inset, -inset);
    const double scale = ScaleFactor();
    const int fw = Rnd(FFrameWidth * scale);

    const bool on = VisualState() == zkswOn;
    const bool pressed = FPressed && FramePressedColor() != clNone;
    TColor frame, thumbColor;
    std::uint8_t frameAlpha, thumbAlpha;
    if (pressed) {
        frame = FramePressedColor();
        thumbColor = ThumbPressedColor();
        frameAlpha = FFramePressedColorAlpha;
        thumbAlpha = FThumbPressedColorAlpha;
    } else {
        frame = on ? FrameOnColor() : FrameColor();
        thumbColor = on ? ThumbOnColor() : ThumbColor();
        frameAlpha = on ? FFrameOnColorAlpha : FFrameColorAlpha;
        thumbAlpha = on ? FThumbOnColorAlpha : FThumbColorAlpha;
    }
    frame = GetStyleSystemColor(frame, this);
    thumbColor = GetStyleSystemColor(thumbColor, this);
    const bool systemColorsOnly = SystemColorsOnly(this);
    if (!pressed && HoverLight() && !systemColorsOnly) {
        frame = LighterColor(frame, 10);
        thumbColor = LighterColor(thumbColor, 10);
    }
    if (!Enabled() && systemColorsOnly) {
        frame = thumbColor = clGrayText;
    } else if (!Enabled()) {
        frameAlpha /= 2;
        thumbAlpha /= 2;
    }

    Graphics gr(Canvas->Handle());
    gr.SetSmoothingMode(SmoothingModeAntiAlias);
    gr.SetPixelOffsetMode(PixelOffsetModeHalf);
    if (track.Width() > 0 && track.Height() > 0) {
        const bool solid = pressed || (on ? FFrameOnSolid : FFrameSolid);
        if (solid) {
            FillCapsuleLTRB(&gr, ColorToGPColor(frame, frameAlpha), 1, REAL(track.Left), REAL(track.Top),
                            REAL(track.Right), REAL(track.Bottom));
        } else if (fw > 0) {
            const REAL half = fw / 2.0f;
            GraphicsPath path;
            AddCapsulePathLTRB(&path, 1, track.Left + half, track.Top + half, track.Right - half,
                               track.Bottom - half);
            Pen pen(Gdiplus::Color(ColorToGPColor(frame, frameAlpha)), REAL(fw));
            gr.DrawPath(&pen, &path);
        }
    }
    if (thumb.Width() <= 0 || thumb.Height() <= 0)
        return;
    if (FThumbShadow && !systemColorsOnly) {
        const int unit = std::max(1, Rnd(20 * scale));
        const int passes = std::max(1, Rnd(double(thumb.Width()) / unit));
        for (int i = 0; i < passes; ++i)
            DrawEllipseShadow(&gr, 2 * fw, 170, REAL(thumb.Left + 1), REAL(thumb.Top + 1),
                              REAL(thumb.Width() - 2), REAL(thumb.Height() - 2));
    }
    SolidBrush brush(Gdiplus::Color(ColorToGPColor(thumbColor, thumbAlpha)));
    gr.FillEllipse(&brush, REAL(thumb.Left), REAL(thumb.Top), REAL(thumb.Width()), REAL(thumb.Height()));
}

} // namespace zk
