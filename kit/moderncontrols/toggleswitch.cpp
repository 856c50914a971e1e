/*
 * Draws and runs a two-state switch. Mouse, keys and code meet in ToggleState, which either sets
 * the state at once or starts a timer-driven slide; FState changes only in SetState, so a slide
 * shows its target through VisualState before the state really changes. FThumbMoving tells
 * painting to use the thumb's live position in FThumbRect and is shared by drag and slide, while
 * FSliding is true just while the slide timer runs. Geometry is worked out afresh from the current
 * sizes for painting, hit tests and slide steps, so these agree.
 */
#include "kit/moderncontrols/toggleswitch.h"
#include <algorithm>
#include <cmath>
#include "kit/gpcontrols/gptext.h"
#include "kit/images/gpimagecollection.h"

namespace zk {

namespace {

// In the default rounding mode a half goes to the even neighbour, so 12.5 gives 12 and not 13.
int Rnd(double Value) {
    return static_cast<int>(std::nearbyint(Value));
}

// The mask variant for a scale factor and the factor it was drawn for.
const wchar_t* MaskSuffix(double Scale, double& VariantScale) {
    // The largest variant not above the scale wins, so the masks are stretched up from it: 1.75
    // takes the 1.5 variant. Scales below 1.25, and below 1.0 too, use the plain masks.
    if (Scale >= 2.0) {
        VariantScale = 2.0;
        return L"_200";
    }
    if (Scale >= 1.5) {
        VariantScale = 1.5;
        return L"_150";
    }
    if (Scale >= 1.25) {
        VariantScale = 1.25;
        return L"_125";
    }
    VariantScale = 1.0;
    return L"";
}

// These values index the mask collection, so they must keep the order of the names array in
// LoadSwitchImages.
enum TMask { mkFrameOff, mkFrameOn, mkThumb };

} // namespace

// ---------------------------------------------------------------- geometry

TRect TzkToggleGeometry::RestThumb(bool On) const {
    return ThumbAt(On ? Track.Right - ThumbWidth : Track.Left);
}

TRect TzkToggleGeometry::ThumbAt(int Left) const {
    // The max keeps the upper bound from falling below the lower one, which std::clamp requires.
    // With a track from 2 to 42 and a thumb 20 wide, the left edge stays within 2 to 22.
    const int x = std::clamp(Left, Track.Left, Track.Left + std::max(0, FreeLength()));
    const int y = Track.Top + (Track.Height() - ThumbHeight) / 2;
    return TRect(x, y, x + ThumbWidth, y + ThumbHeight);
}

// Negative sizes count as zero. A 40 x 20 switch in an 80 x 35 control gets its track at x 2 to 42
// and y 7 to 27, as 15 / 2 drops the half; from right to left it starts at 80 - 2 - 40 = 38.
TzkToggleGeometry ToggleGeometry(int ControlWidth, int ControlHeight, int SwitchWidth, int SwitchHeight,
                                 int ThumbWidth, int ThumbHeight, bool RightToLeft) {
    TzkToggleGeometry g;
    const int w = std::max(0, SwitchWidth), h = std::max(0, SwitchHeight);
    const int left = RightToLeft ? ControlWidth - 2 - w : 2;
    const int top = (ControlHeight - h) / 2;
    g.Track = TRect(left, top, left + w, top + h);
    g.ThumbWidth = std::clamp(ThumbWidth, 0, w);
    g.ThumbHeight = std::clamp(ThumbHeight, 0, h);
    return g;
}

// ---------------------------------------------------------------- switch

TzkCustomToggleSwitch::TzkCustomToggleSwitch(TComponent* AOwner) : TzkCustomActiveControl(AOwner) {
    FAnimation = true;
    FTransparentBackground = true;
    SetTabStop(true);
    SetBounds(0, 0, 80, 35);
}

TzkCustomToggleSwitch::~TzkCustomToggleSwitch() {
    Destroying();
    // Freed mid-slide: the timer goes with the control, no event fires.
    StopSlideTimer();
    if (FCustomImages)
        FCustomImages->RemoveFreeNotification(this);
}

void TzkCustomToggleSwitch::RestThumbSize(int& W, int& H) const {
    // A width of 0 follows the track: a 40 pixel track gets a 20 pixel thumb.
    W = FThumbWidth > 0 ? FThumbWidth : FSwitchWidth / 2;
    H = FSwitchHeight;
}

TzkToggleGeometry TzkCustomToggleSwitch::Geometry() const {
    int tw = 0, th = 0;
    RestThumbSize(tw, th);
    return ToggleGeometry(Width(), Height(), FSwitchWidth, FSwitchHeight, tw, th, UseRightToLeftAlignment());
}

TRect TzkCustomToggleSwitch::ThumbRect() const {
    const TzkToggleGeometry g = Geometry();
    // Only the left edge of FThumbRect is used while the thumb moves; size and height come from
    // the current geometry, so a resize in mid-drag still gives a thumb inside the track.
    return FThumbMoving ? g.ThumbAt(FThumbRect.Left) : g.RestThumb(IsOn());
}

TzkSwitchState TzkCustomToggleSwitch::VisualState() const {
    // A slide that will change the state already shows the target's colours. A cancelling slide,
    // or a press held during a slide, keeps those of the real state.
    if (FSliding && !FPressed && !FCancelAction)
        return IsOn() ? zkswOff : zkswOn;
    return FState;
}

bool TzkCustomToggleSwitch::IsAnimationAllowed() {
    // The slide and the drag paint every frame themselves; a cross-fade would paint stale states.
    if (FThumbMoving || FSliding || FMouseDown)
        return false;
    return TzkCustomActiveControl::IsAnimationAllowed();
}

void TzkCustomToggleSwitch::SetState(TzkSwitchState Value) {
    // A state set by code overrides a slide under way, which would otherwise flip it back at its end.
    const bool stopped = FSliding;
    if (stopped) {
        StopSlideTimer();
        FThumbMoving = false;
        FCancelAction = false;
    }
    // Setting the current state fires no event. If a slide was stopped on the way, the thumb still
    // has to be repainted at its resting end.
    if (Value == FState) {
        if (stopped)
            RePaintControl();
        return;
    }
    FState = Value;
    RePaintControl();
    if (!Designing() && !Loading())
        OnChangeState(this);
}

void TzkCustomToggleSwitch::SetAnimation(bool Value) {
    FAnimation = Value;
    if (!Value && FSliding)
        FinishSlide();
}

void TzkCustomToggleSwitch::SetCanFocused(bool Value) {
    if (Value == FCanFocused)
        return;
    FCanFocused = Value;
    SetTabStop(Value);
    RePaintControl();
}

void TzkCustomToggleSwitch::SetCaptionOn(const std::wstring& Value) {
    if (Value == FCaptionOn)
        return;
    FCaptionOn = Value;
    RePaintControl();
}

void TzkCustomToggleSwitch::SetCaptionOff(const std::wstring& Value) {
    if (Value == FCaptionOff)
        return;
    FCaptionOff = Value;
    RePaintControl();
}

void TzkCustomToggleSwitch::SetSwitchWidth(int Value) {
    // A width below the minimum is ignored, not raised to it, so the old width stays.
    if (Value < MinSwitchWidth() || Value == FSwitchWidth)
        return;
    FSwitchWidth = Value;
    RePaintControl();
}

void TzkCustomToggleSwitch::SetSwitchHeight(int Value) {
    if (Value < MinSwitchHeight() || Value == FSwitchHeight)
        return;
    FSwitchHeight = Value;
    RePaintControl();
}

void TzkCustomToggleSwitch::SetThumbWidth(int Value) {
    if (Value < 0 || Value == FThumbWidth)
        return;
    FThumbWidth = Value;
    RePaintControl();
}

void TzkCustomToggleSwitch::SetCustomImages(TzkCustomImageCollection* Value) {
    if (!ReplaceReference(FCustomImages, Value))
        return;
    RePaintControl();
}

void TzkCustomToggleSwitch::SetCustomImageIndex(TCustomImage Which, int Value) {
    // Which is used directly as an index into the array of six, so a value cast from outside the
    // enum is refused here.
    if (Which < ciFrame || Which > ciThumbPressed)
        return;
    SetAndRepaint(FCustomImageIndex[Which], Value);
}

void TzkCustomToggleSwitch::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomActiveControl::Notification(AComponent, Operation);
    // The collection is not owned. Dropping the pointer when it is freed keeps painting and the
    // destructor from using it afterwards.
    if (Operation == opRemove && AComponent == FCustomImages)
        FCustomImages = nullptr;
}

void TzkCustomToggleSwitch::ChangeScale(int M, int D, bool isDpiChange) {
    TzkCustomActiveControl::ChangeScale(M, D, isDpiChange);
    if (M == D || D == 0)
        return;
    // From 96 to 144 dpi a 40 x 20 track becomes 60 x 30. A thumb width of 0 stays 0 through the
    // scaling, so it goes on meaning half the track.
    FSwitchWidth = MulDiv(FSwitchWidth, M, D);
    FSwitchHeight = MulDiv(FSwitchHeight, M, D);
    // Scaling down could take the track under its minimum, for example 40 to 27 when going from
    // 144 to 96, so it is raised again to 40 x 20.
    if (FFixedMinSize) {
        FSwitchWidth = std::max(FSwitchWidth, 40);
        FSwitchHeight = std::max(FSwitchHeight, 20);
    }
    FThumbWidth = MulDiv(FThumbWidth, M, D);
    LoadSwitchImages();
}

// ---------------------------------------------------------------- changing state

void TzkCustomToggleSwitch::ToggleState() {
    if (FReadOnly && FMouseDown)
        return;
    // Without a visible, enabled window there is nothing to animate, and the timer needs a window
    // handle. The moving flag is cleared here because SetState resets it only when it finds a
    // slide running.
    if (!FAnimation || Designing() || Loading() || !HandleAllocated() || !Visible() || !Enabled()) {
        StopSlideTimer();
        FThumbMoving = false;
        FCancelAction = false;
        SetState(IsOn() ? zkswOff : zkswOn);
        return;
    }
    // FState is still the old one during a slide, so a second call does not turn the slide round;
    // it carries on to the same end. A cancelling slide, however, becomes a changing one.
    StartSlide(false);
}

void TzkCustomToggleSwitch::StartSlide(bool Cancel) {
    // After a drag the thumb is already moving and slides on from where it was dropped; after a
    // click or a key it starts from the current state's end.
    if (!FThumbMoving)
        FThumbRect = Geometry().RestThumb(IsOn());
    FThumbMoving = true;
    FCancelAction = Cancel;
    FSliding = true;
    // Setting a timer again with the same window and id replaces the old one, so starting during a
    // slide leaves a single timer.
    SetTimer(Handle(), ToggleSlideTimerId, ToggleSlideInterval, nullptr);
    RePaintControl();
}

void TzkCustomToggleSwitch::StopSlideTimer() {
    // FSliding has to be still set when this runs, as it tells whether there is a timer to kill.
    // The handle is asked for only if the window exists.
    if (FSliding && HandleAllocated())
        KillTimer(Handle(), ToggleSlideTimerId);
    FSliding = false;
}

void TzkCustomToggleSwitch::FinishSlide() {
    if (!FSliding)
        return;
    // The direction is saved before the flags are reset, and the flags are reset before SetState.
    // An OnChangeState handler may start another slide, and clearing the flags after it would wipe
    // that one out.
    const bool change = !FCancelAction;
    StopSlideTimer();
    FThumbMoving = false;
    FCancelAction = false;
    if (change && !ComponentState().Contains(csDestroying))
        SetState(IsOn() ? zkswOff : zkswOn);
    else
        RePaintControl();
}

// One timer tick: moves the thumb by a third of the free length while it is far from its end, then
// by a sixth of what is left, so it slows down. With a track of 2 to 42 and a 20 pixel thumb, a
// slide to off goes from 22 to 16, 10 and 9, then on pixel by pixel.
void TzkCustomToggleSwitch::SlideStep() {
    const TzkToggleGeometry g = Geometry();
    const TRect track = g.Track;
    const TRect thumb = g.ThumbAt(FThumbRect.Left);
    const int free = g.FreeLength();
    // A change slides towards the other state's end; a cancel back to the current state's end.
    const bool right = FCancelAction ? IsOn() : !IsOn();
    int step;
    if (right) {
        // A change to the right is measured against the whole control. In one 80 wide, the 20
        // pixels left are not above 80 / 3 = 26, so the first step is 20 / 6 = 3.
        const int reach = FCancelAction ? track.Width() : Width();
        const int left = track.Right - thumb.Right;
        step = left > reach / 3 ? free / 3 : left / 6;
    } else {
        const int left = thumb.Left - track.Left;
        step = left > track.Width() / 3 ? free / 3 : left / 6;
    }
    // With fewer than 6 pixels left the division gives 0, and without this minimum the slide would
    // never end.
    step = std::max(step, 1);
    const int next = right ? thumb.Left + step : thumb.Left - step;
    // The slide ends on the tick that would pass the end, not on the one that reaches it. With no
    // free length the first tick ends it.
    if (next < track.Left || next + g.ThumbWidth > track.Right) {
        FinishSlide();
        return;
    }
    FThumbRect = g.ThumbAt(next);
    RePaintControl();
}

// ---------------------------------------------------------------- mouse and keys

void TzkCustomToggleSwitch::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomActiveControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || FReadOnly || !Enabled() || FSliding)
        return;
    // The pressed look needs something to show: custom images, or a pressed frame colour other
    // than clNone. FMouseDown is set either way, as the release depends on it.
    FPressed = FStyleKind == zkswsCustomImage || FFramePressedColor != clNone;
    FMouseDown = true;
    const TRect thumb = ThumbRect();
    // Only a press on the thumb starts a drag. A press elsewhere on the control just waits for the
    // release, which toggles it like a click.
    if (X >= thumb.Left && X < thumb.Right && Y >= thumb.Top && Y < thumb.Bottom) {
        FThumbRect = thumb;
        FThumbMoving = true;
        FDraggingThumb = true;
        FOldX = FMouseDownX = X;
    }
    RePaintControl();
}

void TzkCustomToggleSwitch::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomActiveControl::MouseMove(Shift, X, Y);
    if (!FDraggingThumb || FSliding || FReadOnly)
        return;
    const TzkToggleGeometry g = Geometry();
    // Moves by the distance since the last message, then clamps. With the thumb at 2 grabbed at X
    // 10, moving to 50 stops it at 22, and going back to 45 brings it to 17 at once, without first
    // making up the overshoot.
    FThumbRect = g.ThumbAt(FThumbRect.Left + X - FOldX);
    FOldX = X;
    RePaintControl();
}

void TzkCustomToggleSwitch::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomActiveControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !FMouseDown)
        return;
    // A thumb released at the same X where it was pressed counts as a click, even if it moved in
    // between.
    const bool dragged = FDraggingThumb && X != FMouseDownX;
    FPressed = false;
    FMouseDown = false;
    FDraggingThumb = false;
    if (FReadOnly || FSliding) {
        RePaintControl();
        return;
    }
    if (dragged) {
        const TzkToggleGeometry g = Geometry();
        const TRect thumb = g.ThumbAt(FThumbRect.Left);
        const int centre = thumb.Left + thumb.Width() / 2, middle = g.Track.Left + g.Track.Width() / 2;
        // The thumb's centre decides, and the exact middle counts as across. On a track of 2 to 42
        // the middle is 22, so a 20 pixel thumb switches on from a left edge of 12 and off from 12
        // downwards.
        if ((!IsOn() && centre >= middle) || (IsOn() && centre <= middle)) {
            ToggleState();
        } else if (FAnimation && HandleAllocated()) {
            StartSlide(true);
        } else {
            FThumbMoving = false;
            RePaintControl();
        }
        return;
    }
    // A click must slide from the resting end, so the moving flag set by the press is cleared
    // before ToggleState. Releasing outside the control changes nothing.
    FThumbMoving = false;
    if (X >= 0 && X < Width() && Y >= 0 && Y < Height())
        ToggleState();
    RePaintControl();
}

void TzkCustomToggleSwitch::CancelPress() {
    if (!FMouseDown)
        return;
    // The press ends without a change: a dragged thumb goes back to the current state's end.
    FPressed = FMouseDown = FDraggingThumb = false;
    // A key can start a slide while the mouse button is held; the moving thumb then belongs to
    // that slide, which goes on.
    if (!FSliding)
        FThumbMoving = false;
    RePaintControl();
}

void TzkCustomToggleSwitch::KeyDown(WORD& Key, TShiftState Shift) {
    TzkCustomActiveControl::KeyDown(Key, Shift);
    if ((Key == VK_SPACE || Key == VK_RETURN) && FCanFocused && !FReadOnly && Focused())
        FKeyDown = true;
}

void TzkCustomToggleSwitch::KeyUp(WORD& Key, TShiftState Shift) {
    TzkCustomActiveControl::KeyUp(Key, Shift);
    // The release toggles only if the press arrived here too, so a key pressed in another control
    // and released in this one does nothing. Holding the key toggles once, as repeats only set the
    // flag again.
    if ((Key == VK_SPACE || Key == VK_RETURN) && FKeyDown) {
        FKeyDown = false;
        if (FCanFocused && !FReadOnly && Focused())
            ToggleState();
    }
}

void TzkCustomToggleSwitch::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_TIMER:
        // A timer message can still be waiting in the queue when the slide ends, so without a
        // slide the timer is just killed and no step is taken.
        if (Message.WParam == ToggleSlideTimerId) {
            if (FSliding)
                SlideStep();
            else
                KillTimer(Handle(), ToggleSlideTimerId);
            return;
        }
        break;
    case WM_LBUTTONDOWN:
    // The second press of a quick double click arrives as this message instead of a button down,
    // so both take the focus.
    case WM_LBUTTONDBLCLK:
        if (FCanFocused && !Designing() && !Focused() && CanFocus())
            SetFocus();
        break;
    case WM_GETDLGCODE:
        // Space is no dialog key, so it always arrives. Tab, Escape and Enter go to the form first:
        // Tab moves on, Escape reaches a cancel button, and Enter a default button; an Enter that no
        // button takes comes back here as a key and toggles.
        TzkCustomActiveControl::Dispatch(Message);
        Message.Result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TzkCustomActiveControl::Dispatch(Message);
        if (Message.Msg == WM_KILLFOCUS)
            FKeyDown = false;
        // The focus cue shows at once, whatever a hover cross-fade was showing.
        StopStateFade();
        RePaintControl();
        FOldCtrlState = GetCtrlState();
        return;
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED:
        // Disabled or hidden mid-slide: the slide ends where it was going, at once.
        TzkCustomActiveControl::Dispatch(Message);
        if (!Enabled() || !Visible()) {
            FinishSlide();
            FPressed = FMouseDown = FDraggingThumb = false;
            FThumbMoving = false;
        }
        RePaintControl();
        return;
    case WM_DESTROY:
        // The timer belongs to the window being destroyed. FSliding must not outlive it, or a
        // recreated window would ignore presses while waiting for ticks that never come. The
        // pending change is dropped without an event.
        StopSlideTimer();
        FThumbMoving = false;
        break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        TzkCustomActiveControl::Dispatch(Message);
        RePaintControl();
        return;
    }
    TzkCustomActiveControl::Dispatch(Message);
}

// ---------------------------------------------------------------- painting

void TzkCustomToggleSwitch::LoadSwitchImages() {
    double variant = 1.0;
    const double scale = ScaleFactor();
    const std::wstring suffix = MaskSuffix(scale, variant);
    // Both values come from the same constants in MaskSuffix, so comparing doubles exactly works
    // here. A change of scale from 1.0 to 1.2 keeps the loaded masks.
    if (FMasks && FMasksScale == variant)
        return;
    FMasks = std::make_unique<TzkGPImageCollection>(nullptr);
    FMasksScale = variant;
    static const wchar_t* const names[] = {L"SWITCH_FRAME_MASK_OFF", L"SWITCH_FRAME_MASK_ON",
                                           L"SWITCH_THUMB_MASK"};
    for (int i = 0; i < 3; ++i) {
        TzkGPImageCollectionItem* item = FMasks->Images()->Add();
        try {
            // The item stays in the collection even if loading fails, so the later masks keep
            // their TMask indexes.
            item->LoadPngFromResourceName(GetModuleHandleW(nullptr), std::wstring(names[i]) + suffix);
        } catch (const Exception&) {
            // A program without the masks: the look draws nothing.
        }
        // The margins follow the variant, not the real scale, because they are measured in the
        // loaded picture: 10, 12, 15 or 20 pixels.
        const int margin = Rnd(10 * variant);
        TzkGPBitmapOptions* o = item->Options();
        o->SetLeftMargin(margin);
        o->SetTopMargin(margin);
        o->SetRightMargin(margin);
        o->SetBottomMargin(margin);
        o->SetStretchBorder(true);
        o->SetDrawOnlyBorder(i == mkFrameOff);
        item->SetDrawStyle(idsStretch);
    }
}

void TzkCustomToggleSwitch::DrawMaskLook(TCanvas* Canvas, const TzkToggleGeometry& G, const TRect& Thumb) {
    LoadSwitchImages();
    const bool on = VisualState() == zkswOn;
    const bool pressed = FPressed && FFramePressedColor != clNone;
    // The pressed colour wins over the on colour, and the disabled grey below replaces both. A
    // pressed colour of clNone for the thumb falls back to the colour of the state.
    TColor frame = pressed ? FFramePressedColor : on ? FFrameOnColor : FFrameColor;
    TColor thumb = pressed && FThumbPressedColor != clNone ? FThumbPressedColor
                   : on                                    ? FThumbOnColor
                                                           : FThumbColor;
    if (!Enabled())
        frame = thumb = clGrayText;
    frame = GetStyleSystemColor(frame, this);
    thumb = GetStyleSystemColor(thumb, this);
    // Drawn at the variant's own size, stretched by what the scale adds to it.
    const double ratio = ScaleFactor() / FMasksScale;
    const int frameMask = on || pressed ? mkFrameOn : mkFrameOff;
    FMasks->Images()->Items(frameMask)->SetColor(frame);
    FMasks->Images()->Items(mkThumb)->SetColor(thumb);
    FMasks->Draw(Canvas, G.Track, frameMask, ratio);
    FMasks->Draw(Canvas, Thumb, mkThumb, ratio);
}

void TzkCustomToggleSwitch::DrawSwitch(TCanvas* Canvas) {
    const TzkToggleGeometry g = Geometry();
    const TRect thumb = ThumbRect();
    if (g.Track.IsEmpty())
        return;
    const bool on = VisualState() == zkswOn;
    if (FStyleKind == zkswsCustomImage) {
        if (!FCustomImages)
            return;
        const double scale = ScaleFactor();
        int frame = FPressed && FCustomImageIndex[ciFramePressed] >= 0 ? FCustomImageIndex[ciFramePressed]
                    : on                                               ? FCustomImageIndex[ciFrameOn]
                                                                       : FCustomImageIndex[ciFrame];
        // The pressed thumb image shows only while the thumb itself is held; a press beside it
        // changes just the frame. A negative pressed index falls back to the image of the state.
        int thumbIndex = FPressed && FThumbMoving && FCustomImageIndex[ciThumbPressed] >= 0
                             ? FCustomImageIndex[ciThumbPressed]
                         : on ? FCustomImageIndex[ciThumbOn]
                              : FCustomImageIndex[ciThumb];
        if (FCustomImages->IsIndexAvailable(frame))
            FCustomImages->Draw(Canvas, g.Track, frame, scale);
        if (FCustomImages->IsIndexAvailable(thumbIndex))
            FCustomImages->Draw(Canvas, thumb, thumbIndex, scale);
        return;
    }
    // Without a custom style this kind falls through to the tinted masks, as the colour kind does.
    if (FStyleKind == zkswsStyled && IsCustomStyle(this)) {
        TCustomStyleServices* style = StyleServices(this);
        const bool enabled = Enabled();
        HDC dc = Canvas->Handle();
        TSaveDCGuard saved(dc);
        const int dpi = CurrentPPI();
        style->DrawElement(dc,
                           style->GetElementDetails(on ? (enabled ? ttsTrackOnNormal : ttsTrackOnDisabled)
                                                       : (enabled ? ttsTrackOffNormal : ttsTrackOffDisabled)),
                           g.Track, nullptr, dpi);
        style->DrawElement(dc, style->GetElementDetails(enabled ? ttsThumbNormal : ttsThumbDisabled), thumb,
                           nullptr, dpi);
        return;
    }
    DrawMaskLook(Canvas, g, thumb);
}

TColor TzkCustomToggleSwitch::CaptionColor(TzksCtrlState State) {
    if (FUseFontColorToStyleColor && Enabled())
        return GetStyleSystemColor(Font()->Color(), this);
    return GetCheckBoxTextColor(State, this);
}

TRect TzkCustomToggleSwitch::CaptionBox() const {
    const TRect track = Geometry().Track;
    // At scale 1 in an 80 x 35 control with the track at 2 to 42, the caption gets x 52 to 78 and
    // y 2 to 33.
    const int gap = Rnd(10 * ScaleFactor());
    if (UseRightToLeftAlignment())
        return TRect(2, 2, track.Left - gap, Height() - 2);
    return TRect(track.Right + gap, 2, Width() - 2, Height() - 2);
}

void TzkCustomToggleSwitch::DrawCaptionAndFocus(TCanvas* Canvas, TzksCtrlState State) {
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(CaptionColor(State));
    Canvas->Brush()->SetStyle(bsClear);
    // Follows the real state, not VisualState, so during a slide the text changes only once the
    // slide has ended.
    const std::wstring& caption = IsOn() ? FCaptionOn : FCaptionOff;
    const bool focused = FCanFocused && Focused();
    if (!FShowCaption || caption.empty()) {
        if (focused) {
            TRect r = Geometry().Track;
            // The 2 pixels that ToggleGeometry leaves beside the track give this frame its room at
            // that edge.
            r.Inflate(2, 2);
            DrawFocusRectDotted(Canvas, r, ScaleFactor());
        }
        return;
    }
    const TRect box = CaptionBox();
    HDC dc = Canvas->Handle();
    if (FDrawTextMode == zkdtmGDIPlus) {
        TRect calc(0, 0, std::max(0, box.Width()), std::max(0, box.Height()));
        GPDrawText(nullptr, nullptr, Canvas, 255, DT_CALCRECT | DT_NOPREFIX, caption, calc);
        const int x = UseRightToLeftAlignment() ? box.Right - calc.Width() : box.Left;
        const int y = box.Top + box.Height() / 2 - calc.Height() / 2;
        TRect text(x, y, x + calc.Width(), y + calc.Height());
        // The draw call gets a copy, so the focus frame below keeps the measured rectangle
        // whatever the call does to its own.
        TRect drawn = text;
        GPDrawText(nullptr, nullptr, Canvas, 255, DT_NOPREFIX | DT_VCENTER, caption, drawn);
        if (focused) {
            Gdiplus::Graphics g(dc);
            DrawGPFocusRect(&g, RectToGPRectF(text), ColorToGPColor(Canvas->Font()->Color(), 255),
                            ScaleFactor());
        }
        return;
    }
    TRect calc(0, 0, 0, 0);
    const int length = static_cast<int>(caption.size());
    DrawTextW(dc, caption.c_str(), length, calc.AsRECT(), DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const int x = UseRightToLeftAlignment() ? box.Right - calc.Width() : box.Left;
    const int y = box.Top + (box.Height() - calc.Height()) / 2 - 1;
    TRect text(x, y, x + calc.Width(), y + calc.Height());
    {
        TClipRegionGuard clip(dc);
        // A caption wider than its box is cut off at the box. The clip has a scope of its own so
        // that the focus frame, which reaches 3 pixels beyond the text, is drawn after it.
        IntersectClipRect(dc, box.Left, box.Top, box.Right, box.Bottom);
        DrawTextW(dc, caption.c_str(), length, text.AsRECT(), DT_SINGLELINE | DT_NOPREFIX);
    }
    if (focused) {
        text.Inflate(3, 3);
        DrawFocusRectDotted(Canvas, text, ScaleFactor());
    }
}

void TzkCustomToggleSwitch::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    DrawSwitch(Canvas);
    DrawCaptionAndFocus(Canvas, CtrlState);
}

} // namespace zk
