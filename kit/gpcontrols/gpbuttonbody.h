// The GDI+ button's body drawn from resolved values: outline, fill (colour or gradient), frame,
// fluent light and drop-down arrow. TzkGPButtonBody holds every value a body is drawn from, so it is
// also the key under which TzkGPCustomButton (gpbuttonbase.h) keeps the faces it drew.
#pragma once
#include <cstdint>
#include "kit/gpcontrols/gpbuttonoptions.h"
#include "kit/gputils/gputils.h"

namespace zk {

struct TzkGPButtonBody {
    int Width = 0, Height = 0;
    TzkGPButtonShapeStyle Shape = zkgpRect;
    int FrameWidth = 1, Radius = 0, LineSize = 0;
    TColor FrameColor = clNone;
    std::uint8_t FrameAlpha = 255;
    TColor FillColor = clNone;
    std::uint8_t FillAlpha = 255;
    // A gradient from the fill colour to Color2 (or lighter to darker by GradientOffset, when
    // Color2 is clNone) at GradientAngle.
    bool Gradient = false;
    TColor Color2 = clNone;
    std::uint8_t Color2Alpha = 255;
    std::uint8_t GradientOffset = 0;
    int GradientAngle = 0;
    bool ArrowShown = false;
    int ArrowLeft = 0, ArrowTop = 0, ArrowSize = 0;
    bool ArrowModern = false;
    bool ArrowPointsRight = false;
    std::uint8_t ArrowThickness = 1;
    TGPColor ArrowColor = 0;
    bool operator==(const TzkGPButtonBody&) const = default;
};

// The light that follows the mouse and ripples from a click; it changes with every mouse move,
// so a body with light is drawn directly, never kept.
struct TzkGPButtonLight {
    int X = 0, Y = 0;
    bool MouseIn = false;
    bool RippleRunning = false;
    int RippleStep = 0;
};

// Draws the body into G, whose smoothing and pixel offset the caller has set; Light may be nil.
void DrawGPButtonBody(Gdiplus::Graphics* G, const TzkGPButtonBody& B, const TzkGPButtonLight* Light);

} // namespace zk
