/*
 * Tracks whether the mouse is over a control and turns the resulting state changes into a short
 * cross-fade. MouseMove, CM_MOUSEENTER and CM_MOUSELEAVE, with a polling timer behind them, set
 * FMouseIn, arm the animation window and ask for a repaint. Paint then continues a running fade,
 * starts one through DrawAnimated or falls back to the inherited painting. FOldCtrlState is the
 * state the next fade starts from; FFadeTo is non-null only while the control runs a fade of its
 * own.
 */
#include "kit/controls/activecontrol.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include "vcl/graphics/windowguards.h"

namespace zk {

TzkCustomActiveControl::TzkCustomActiveControl(TComponent* AOwner) : TzkCustomControl(AOwner) {}

TzkCustomActiveControl::~TzkCustomActiveControl() {
    Destroying();
    FMouseTimer.reset();
    if (HandleAllocated()) {
        KillTimer(Handle(), AnimationWindowTimerId);
        KillTimer(Handle(), CrossFadeTimerId);
    }
}

bool TzkCustomActiveControl::BufferedAnimationAvailable() {
    return WindowsMajorVersion >= 6 && sysapi::BeginBufferedAnimation && sysapi::EndBufferedAnimation;
}

TzksCtrlState TzkCustomActiveControl::GetCtrlState() {
    if (!Enabled())
        return zksDisabled;
    return FMouseIn ? zksHot : zksNormal;
}

bool TzkCustomActiveControl::IsAnimationAllowed() {
    if (ComponentState().Contains(csDesigning) || !Enabled() || !Visible() || !FAnimation)
        return false;
    TzksCtrlState state = GetCtrlState();
    bool stateAllows = state == zksNormal || state == zksHot || (state == zksFocused && CanAnimateFocused());
    return stateAllows && BufferedAnimationAvailable();
}

// Restarts the window if it is already open, so a second change gets the full 350 ms again; a 150
// ms cross-fade fits well inside. Without a handle only the flag is set.
void TzkCustomActiveControl::ArmAnimation() {
    FCanAnimate = true;
    if (!HandleAllocated())
        return;
    KillTimer(Handle(), AnimationWindowTimerId);
    SetTimer(Handle(), AnimationWindowTimerId, AnimationWindow, nullptr);
}

void TzkCustomActiveControl::StopAnimation() {
    FCanAnimate = false;
    if (HandleAllocated() && BufferedAnimationAvailable() && sysapi::BufferedPaintStopAllAnimations)
        sysapi::BufferedPaintStopAllAnimations(Handle());
}

void TzkCustomActiveControl::StopStateFade() {
    StopCrossFade();
    StopAnimation();
}

void TzkCustomActiveControl::MouseEntered() {
    if (FMouseIn)
        return;
    FMouseIn = true;
    // Poll every 100 ms as well, since the mouse can leave without a further message reaching the
    // control.
    FMouseTimer = std::make_unique<TTimer>(nullptr);
    FMouseTimer->SetInterval(100);
    FMouseTimer->SetOnTimer([this](TObject*) { CheckMouseLeave(); });
    DoMouseEnter();
}

void TzkCustomActiveControl::MouseLeft() {
    FMouseTimer.reset();
    FMouseIn = false;
    DoMouseLeave();
}

void TzkCustomActiveControl::CheckMouseLeave() {
    POINT p;
    GetCursorPos(&p);
    if (!HandleAllocated() || WindowFromPoint(p) != Handle())
        MouseLeft();
}

void TzkCustomActiveControl::DoMouseEnter() {
    if (FAnimation && IsAnimationAllowed())
        ArmAnimation();
    RePaintControl();
}

void TzkCustomActiveControl::DoMouseLeave() {
    if (FAnimation && IsAnimationAllowed())
        ArmAnimation();
    RePaintControl();
}

void TzkCustomActiveControl::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseMove(Shift, X, Y);
    bool inside = X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
    if (!FMouseIn && inside)
        MouseEntered();
    else if (FMouseIn && !inside)
        MouseLeft();
}

void TzkCustomActiveControl::DrawState(HDC DC, TzksCtrlState State, bool Translucent) {
    if (Width() <= 0 || Height() <= 0)
        return;
    if (!Translucent) {
        TDCCanvas canvas(DC);
        DrawBackground(&canvas);
        DrawControl(&canvas, State);
        return;
    }
    TBitmap image;
    image.SetPixelFormat(pf32bit);
    image.SetSize(Width(), Height());
    DrawBackground(image.Canvas());
    DrawControl(image.Canvas(), State);
    // Every pixel opaque, so that per-pixel blending shows the whole image.
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = static_cast<std::uint8_t*>(image.ScanLine(y));
        for (int x = 0; x < image.Width(); ++x)
            row[4 * x + 3] = 255;
    }
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(DC, 0, 0, Width(), Height(), image.Canvas()->Handle(), 0, 0, Width(), Height(), blend);
}

bool TzkCustomActiveControl::DrawAnimated(HDC DC) {
    if (!BufferedAnimationAvailable())
        return false;
    TzksCtrlState state = GetCtrlState();
    // With no change of state the duration is 0, and the new image shows without a fade.
    int duration = state != FOldCtrlState ? CrossFadeDuration : 0;
    bool result = false;
    RECT client{0, 0, Width(), Height()};
    BP_ANIMATIONPARAMS params{sizeof(params), 0, BPAS_LINEAR, static_cast<DWORD>(duration)};
    TBufferedAnimationGuard animation(sysapi::BeginBufferedAnimation, sysapi::EndBufferedAnimation, Handle(),
                                      DC, client, BPBF_COMPATIBLEBITMAP, params);
    if (animation) {
        if (animation.From())
            DrawState(animation.From(), FOldCtrlState, duration > 0);
        if (animation.To())
            DrawState(animation.To(), state, duration > 0);
        result = true;
    } else if (duration > 0) {
        // No animation buffer from the system (it has none to give): fade in our own bitmaps.
        StartCrossFade(FOldCtrlState, state);
        PaintCrossFadeFrame(DC);
        result = true;
    }
    // This state is now the start of the next fade, so repainting an unchanged state gets duration
    // 0. The result is still false here only when no buffer came and no fade was due, and Paint
    // then draws plainly.
    FOldCtrlState = GetCtrlState();
    return result;
}

void TzkCustomActiveControl::StartCrossFade(TzksCtrlState From, TzksCtrlState To) {
    auto render = [&](TzksCtrlState State) {
        auto image = std::make_unique<TBitmap>();
        image->SetPixelFormat(pf32bit);
        image->SetSize(Width(), Height());
        DrawBackground(image->Canvas());
        DrawControl(image->Canvas(), State);
        return image;
    };
    // A fade interrupted by another starts from what is on the screen now.
    std::unique_ptr<TBitmap> start = FFadeFrame && FFadeTo ? std::move(FFadeFrame) : render(From);
    // The start image was taken out of FFadeFrame first, since that bitmap is replaced below. When
    // a fade is cut off halfway, the new one begins at the half-mixed picture and does not jump.
    FFadeFrom = std::move(start);
    FFadeTo = render(To);
    FFadeFrame = std::make_unique<TBitmap>();
    FFadeFrame->SetPixelFormat(pf32bit);
    FFadeFrame->SetSize(Width(), Height());
    FFadeStart = GetTickCount();
    // One frame about every 15 ms, so ten or so in the 150 ms; WM_TIMER asks for the repaint that
    // draws each.
    SetTimer(Handle(), CrossFadeTimerId, 15, nullptr);
}

void TzkCustomActiveControl::PaintCrossFadeFrame(HDC DC) {
    // Time, not the number of frames, sets the mix, so late timer messages do not lengthen the
    // fade: 75 ms gives t = 0.5 and an alpha of 128. The unsigned subtraction stays right when the
    // tick count wraps.
    double t = std::clamp(static_cast<double>(GetTickCount() - FFadeStart) / CrossFadeDuration, 0.0, 1.0);
    HDC frame = FFadeFrame->Canvas()->Handle();
    // Each frame starts again from the unmixed first image; blending over the previous frame would
    // add up the alphas. FFadeFrame keeps the result for a fade that interrupts this one.
    BitBlt(frame, 0, 0, Width(), Height(), FFadeFrom->Canvas()->Handle(), 0, 0, SRCCOPY);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::lround(255 * t)), 0};
    GdiAlphaBlend(frame, 0, 0, Width(), Height(), FFadeTo->Canvas()->Handle(), 0, 0, Width(), Height(),
                  blend);
    BitBlt(DC, 0, 0, Width(), Height(), frame, 0, 0, SRCCOPY);
    if (t >= 1.0)
        StopCrossFade();
}

void TzkCustomActiveControl::StopCrossFade() {
    if (HandleAllocated())
        KillTimer(Handle(), CrossFadeTimerId);
    FFadeFrom.reset();
    FFadeTo.reset();
    FFadeFrame.reset();
}

void TzkCustomActiveControl::Paint() {
    // The fade's bitmaps have the size the control had when it started, so they are of no use
    // after a resize.
    bool fading = FFadeTo && FFadeTo->Width() == Width() && FFadeTo->Height() == Height();
    if (FCanAnimate && IsAnimationAllowed()) {
        HDC dc = Canvas()->Handle();
        // True means the system painted a frame of its own running animation, and drawing over it
        // would spoil the fade.
        if (sysapi::BufferedPaintRenderAnimation && sysapi::BufferedPaintRenderAnimation(Handle(), dc))
            return;
        // DrawAnimated left the fade's target in FOldCtrlState; a different state now means that a
        // new fade has to start from the current frame.
        if (fading && GetCtrlState() == FOldCtrlState) {
            PaintCrossFadeFrame(dc);
            return;
        }
        if (DrawAnimated(dc))
            return;
    }
    // A state the fade does not cover (pressed, disabled) or a new size shows at once.
    if (FFadeTo)
        StopCrossFade();
    TzkCustomControl::Paint();
}

void TzkCustomActiveControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        if (!FromWMPaint)
            FCanAnimate = false;
        TzkCustomControl::Dispatch(Message);
        return;
    case WM_MOVE:
        TzkCustomControl::Dispatch(Message);
        // The parent's background shows through and has shifted, so the next paint must not fade
        // from images holding the old one.
        if (FTransparentBackground)
            FCanAnimate = false;
        return;
    case WM_CHECKPARENTBG:
        TzkCustomControl::Dispatch(Message);
        if (FTransparentBackground)
            FCanAnimate = false;
        return;
    case WM_TIMER:
        TzkCustomControl::Dispatch(Message);
        if (Message.WParam == AnimationWindowTimerId) {
            KillTimer(Handle(), AnimationWindowTimerId);
            StopAnimation();
        } else if (Message.WParam == CrossFadeTimerId) {
            if (FFadeTo)
                RePaintControl();
            else
                KillTimer(Handle(), CrossFadeTimerId);
        }
        return;
    case CM_MOUSEENTER:
        TzkCustomControl::Dispatch(Message);
        MouseEntered();
        return;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // The rule gets the inherited Dispatch as a callback, so this case makes no inherited call
        // of its own.
        if (FPressCut.Dispatch(Message, Handle(), [this](TMessage& M) { TzkCustomControl::Dispatch(M); }))
            CancelPress();
        return;
    case CM_MOUSELEAVE:
        TzkCustomControl::Dispatch(Message);
        if (FMouseIn) {
            MouseLeft();
            // Makes the state after leaving the start of the next fade, so that a later paint
            // finds no change left to fade.
            FOldCtrlState = GetCtrlState();
        }
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

} // namespace zk
