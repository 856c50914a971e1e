/*
 * Paints the faces of buttons, headers, edit frames, tabs, progress bars and check boxes. A
 * routine usually asks LookOf for the control's look: the classic one is drawn with GDI frames,
 * while the other two map the state to a theme element and draw it through DrawStyleElement, which
 * clips to the rectangle it is given. Split faces, and joined ones outside the classic look, are
 * whole faces cut by a TClipScope, with separators painted on top. The element tables share one
 * order: normal, hot, pressed, disabled.
 */
#include "kit/drawutils/faces.h"
#include <algorithm>
#include "kit/drawutils/arrows.h"
#include "kit/drawutils/elementsupport.h"
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

using namespace elementpaint;

namespace {

// Position in the four-state families (normal, hot, pressed, disabled); focused shows as hot.
int FourStateIndex(TzksCtrlState State) {
    switch (State) {
    case zksHot:
    case zksFocused:
        return 1;
    case zksPressed:
        return 2;
    case zksDisabled:
        return 3;
    default:
        return 0;
    }
}

template <class E>
TThemedElementDetails FourState(TzksCtrlState State, E Normal, E Hot, E Pressed, E Disabled) {
    // The order has to match the positions FourStateIndex returns.
    const E byIndex[] = {Normal, Hot, Pressed, Disabled};
    return ThemedDetails(byIndex[FourStateIndex(State)]);
}

TThemedElementDetails PushDetails(TzksCtrlState State, bool FocusedAsHot) {
    // Without FocusedAsHot a focused button gets the defaulted face; with it the state goes on to
    // FourState, which shows it as hot.
    if (State == zksFocused && !FocusedAsHot)
        return ThemedDetails(tbPushButtonDefaulted);
    return FourState(State, tbPushButtonNormal, tbPushButtonHot, tbPushButtonPressed, tbPushButtonDisabled);
}

TThemedElementDetails ToolDetails(TzksCtrlState State) {
    return FourState(State, ttbButtonNormal, ttbButtonHot, ttbButtonPressed, ttbButtonDisabled);
}

void ClassicPushFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State) {
    // DrawFrameControl takes a writable rectangle, hence the copy. Pressed is the one state that
    // looks different here; hot, focused and disabled buttons get the normal raised face.
    RECT r = R;
    DrawFrameControl(Canvas->Handle(), &r, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (State == zksPressed ? DFCS_PUSHED : 0));
}

// The focus rectangle of push-like faces, 3 pixels inside R. A custom style shows the focus in its
// defaulted face instead.
void PushFocus(TCanvas* Canvas, const TRect& R, bool ShowFocus, double Scale, TLook Look) {
    // A 75 by 25 face gets a 69 by 19 focus rectangle, and one that is 6 pixels or less in either
    // direction gets none.
    TRect f = R;
    f.Inflate(-3, -3);
    if (!ShowFocus || f.IsEmpty())
        return;
    // DrawFocusRect inverts pixels, so drawing it twice in the same place would erase it.
    if (Look == TLook::Classic)
        ::DrawFocusRect(Canvas->Handle(), f.AsRECT());
    else if (Look == TLook::Themed)
        DrawFocusRectDotted(Canvas, f, Scale);
}

void ClassicToolFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State) {
    TRect r = R;
    // Normal and disabled paint nothing, so whatever lies behind the button stays visible.
    // Swapping the two colours turns the raised edge into a sunken one.
    if (State == zksPressed)
        DrawFrame3D(Canvas, r, clBtnShadow, clBtnHighlight);
    else if (State == zksHot || State == zksFocused)
        DrawFrame3D(Canvas, r, clBtnHighlight, clBtnShadow);
}

// A joined segment's face reaches 20 pixels past each joined side, so its rounded ends are cut off.
TRect WidenedSegment(const TRect& R, int Segment) {
    TRect r = R;
    // Segment 1 is joined on its right, 2 on both sides and 3 on its left; any other value leaves
    // R as it is. A middle segment from 0 to 50 becomes -20 to 70.
    if (Segment == 1 || Segment == 2)
        r.Right += 20;
    if (Segment == 2 || Segment == 3)
        r.Left -= 20;
    return r;
}

// Each join gets a separator straddling the edge: within R its shadow column shows at the right
// edge and its highlight column at the left edge, so two neighbours make one two-pixel line.
void SegmentSeparators(TCanvas* Canvas, const TRect& R, int Segment, const TControl* Control) {
    int top = R.Top + 2, bottom = R.Bottom - 2;
    // With a join at x = 50, both neighbours draw the separator in columns 49 and 50; the left
    // one's clip keeps 49 and the right one's keeps 50. This relies on the caller having clipped
    // to R.
    if (Segment == 1 || Segment == 2)
        DrawSeparator(Canvas, {R.Right - 1, top, R.Right + 1, bottom}, false, Control);
    if (Segment == 2 || Segment == 3)
        DrawSeparator(Canvas, {R.Left - 1, top, R.Left + 1, bottom}, false, Control);
}

template <class F>
void SplitFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool DropDownPressed, int PartWidth,
               const TControl* Control, F Face) {
    // The drop-down part is the rightmost PartWidth pixels: with R from 0 to 100 and a width of
    // 20, split is 80.
    int split = R.Right - PartWidth;
    // While the drop-down part is pressed, Face paints the whole face twice, hot and then pressed,
    // and the clips keep one part of each. The outer border therefore runs on across the split
    // instead of closing around each part. State is not used in this case.
    if (DropDownPressed) {
        HDC dc = Canvas->Handle();
        {
            // This scope has to end before the second one begins: the two rectangles do not
            // overlap, so a clip to both would let nothing through.
            TClipScope clip(dc, {R.Left, R.Top, split, R.Bottom});
            Face(zksHot);
        }
        TClipScope clip(dc, {split, R.Top, R.Right, R.Bottom});
        Face(zksPressed);
    } else {
        Face(State);
    }
    // The separator comes last because the faces would cover it.
    DrawSeparator(Canvas, {split, R.Top + 2, split + 2, R.Bottom - 2}, false, Control);
}

struct TSpinKind {
    // Both arrays are indexed with FourStateIndex. FrameControl is the scroll arrow flag that
    // DrawFrameControl gets in the classic look.
    TThemedElementDetails Styled[4];
    TThemedElementDetails Themed[4];
    UINT FrameControl;
};

void SpinButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale, const TControl* Control,
                const TSpinKind& Kind, bool MendTop) {
    TLook look = LookOf(Control);
    if (look == TLook::Classic) {
        RECT r = R;
        // Hot and focused have no flag of their own and look normal.
        DrawFrameControl(Canvas->Handle(), &r, DFC_SCROLL,
                         Kind.FrameControl | (State == zksDisabled ? DFCS_INACTIVE : 0) |
                             (State == zksPressed ? DFCS_PUSHED : 0));
        return;
    }
    int dpi = DpiOf(Scale), i = FourStateIndex(State);
    const TThemedElementDetails& details = look == TLook::Styled ? Kind.Styled[i] : Kind.Themed[i];
    DrawStyleElement(Canvas, Control, details, R, dpi);
    // The system's up button loses its top border when squeezed below 10 pixels: take the top two
    // rows from a 10-pixel button, never below R.
    if (MendTop && look == TLook::Themed && R.Height() >= 1 && R.Height() <= 9) {
        TRect tall{R.Left, R.Top, R.Right, R.Top + 10};
        // At a height of 6 the button is first drawn 6 pixels high, then its top two rows are
        // replaced from the 10-pixel one. DrawStyleElement clips to tall, which reaches below R,
        // so this clip is what holds the repair to R; the minimum matters when R is a single row.
        TRect clip{R.Left, R.Top, R.Right, std::min(R.Top + 2, R.Bottom)};
        DrawStyleElement(Canvas, Control, details, tall, dpi, &clip);
    }
}

int ProgressChunkWidth(int Width, int Min, int Max, int Position) {
    // A track without width, an empty or reversed range and a position at or below Min give 0.
    // This also keeps a zero range out of the division below.
    if (Width <= 0 || Max <= Min || Position <= Min)
        return 0;
    // Capping the position at Max keeps the result within Width. The subtractions are done in
    // doubles because Max - Min can overflow an int when the ends are far apart. A width of 98 at
    // position 50 of 0 to 100 gives 49.
    double done = static_cast<double>(std::min(Position, Max)) - Min;
    double range = static_cast<double>(Max) - Min;
    return RoundEven(Width * done / range);
}

TSize CheckBoxSize(TCanvas* Canvas, const TControl* Control, double Scale, TLook Look) {
    double s = ClampScale(Scale);
    if (Look == TLook::Classic) {
        // Scale 1.5 gives 19.5, which rounds to 20.
        int side = RoundEven(13 * s);
        return {side, side};
    }
    TSize size{};
    // A null canvas is accepted; the style is then asked without a DC.
    HDC dc = Canvas ? Canvas->Handle() : nullptr;
    // The checked normal box is measured whatever the real state, so the box does not change size
    // or place as its state changes. If the style gives no size, or an empty one, 13 by 13 is
    // used.
    if (StyleServices(Control)->GetElementSize(dc, ThemedDetails(tbCheckBoxCheckedNormal), esActual, size,
                                               DpiOf(s)) &&
        size.cx > 0 && size.cy > 0)
        return size;
    return {13, 13};
}

TRect CheckBoxAtLeft(TCanvas* Canvas, const TRect& Bounds, double Scale, const TControl* Control,
                     TLook Look) {
    TSize size = CheckBoxSize(Canvas, Control, Scale, Look);
    TRect box{0, 0, size.cx, size.cy};
    return CenterRectVert(box, Bounds);
}

void PaintCheckBox(TCanvas* Canvas, const TRect& Box, TzksCtrlState State, TCheckBoxState CheckState,
                   double Scale, const TControl* Control, TLook Look) {
    if (Look == TLook::Classic) {
        // A focused box looks like a normal one: the focus shows around the caption.
        UINT flags = DFCS_BUTTONCHECK;
        if (CheckState != cbUnchecked)
            flags |= DFCS_CHECKED;
        // A grayed box is shown as checked and inactive, so a disabled one looks the same as an
        // enabled one at rest.
        if (CheckState == cbGrayed || State == zksDisabled)
            flags |= DFCS_INACTIVE;
        if (State == zksPressed)
            flags |= DFCS_PUSHED;
        RECT r = Box;
        DrawFrameControl(Canvas->Handle(), &r, DFC_BUTTON, flags);
        return;
    }
    // Rows are unchecked, checked and mixed, and columns are normal, hot, pressed and disabled;
    // the two indexes below rely on this.
    static constexpr TThemedButton Elements[3][4] = {
        {tbCheckBoxUncheckedNormal, tbCheckBoxUncheckedHot, tbCheckBoxUncheckedPressed,
         tbCheckBoxUncheckedDisabled},
        {tbCheckBoxCheckedNormal, tbCheckBoxCheckedHot, tbCheckBoxCheckedPressed, tbCheckBoxCheckedDisabled},
        {tbCheckBoxMixedNormal, tbCheckBoxMixedHot, tbCheckBoxMixedPressed, tbCheckBoxMixedDisabled}};
    int check = CheckState == cbChecked ? 1 : CheckState == cbGrayed ? 2 : 0;
    // FourStateIndex would show a focused box as hot; here focused falls through to 0, the normal
    // box, as in the classic look.
    int state = State == zksHot ? 1 : State == zksPressed ? 2 : State == zksDisabled ? 3 : 0;
    DrawStyleElement(Canvas, Control, ThemedDetails(Elements[check][state]), Box, DpiOf(Scale));
}

} // namespace

void DrawPushButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool ShowFocus, double Scale,
                        const TControl* Control) {
    double s = ClampScale(Scale);
    TLook look = LookOf(Control);
    if (look == TLook::Classic)
        ClassicPushFace(Canvas, R, State);
    else
        DrawStyleElement(Canvas, Control, PushDetails(State, false), R, DpiOf(s));
    // The focus rectangle goes on after the face, which would otherwise cover it.
    PushFocus(Canvas, R, ShowFocus, s, look);
}

void DrawSegmentedButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool ShowFocus,
                             int Segment, double Scale, const TControl* Control) {
    TLook look = LookOf(Control);
    if (look == TLook::Classic) {
        // In the classic look the segments are separate push buttons: Segment is ignored and each
        // one keeps its full border.
        DrawPushButtonFace(Canvas, R, State, ShowFocus, Scale, Control);
        return;
    }
    double s = ClampScale(Scale);
    {
        // The widened face must not spill onto the neighbours, whatever the canvas's own clip.
        TClipScope clip(Canvas->Handle(), R);
        // DrawStyleElement clips to the rectangle it is given, here the widened one, so it takes
        // the scope above to hold the face to R. Unlike a single push button, a focused segment
        // shows as hot and not as defaulted.
        DrawStyleElement(Canvas, Control, PushDetails(State, true), WidenedSegment(R, Segment), DpiOf(s));
        SegmentSeparators(Canvas, R, Segment, Control);
    }
    PushFocus(Canvas, R, ShowFocus, s, look);
}

void DrawSegmentedToolButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, int Segment,
                                 const TControl* Control) {
    if (LookOf(Control) == TLook::Classic) {
        ClassicToolFace(Canvas, R, State);
        return;
    }
    // The clip lasts until the method returns, so it cuts the separators as well as the widened
    // face.
    TClipScope clip(Canvas->Handle(), R);
    DrawStyleElement(Canvas, Control, ToolDetails(State), WidenedSegment(R, Segment), ControlDpi(Control));
    SegmentSeparators(Canvas, R, Segment, Control);
}

void DrawComboFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool ShowFocus, double Scale,
                   const TControl* Control) {
    // The read-only combo element is used with the system theme on Windows 11; in every other case
    // the combo is drawn as a push button. A focused combo therefore looks hot in the first case,
    // but gets the defaulted face under a custom style or an older system theme.
    if (LookOf(Control) != TLook::Themed || !IsWindows11()) {
        DrawPushButtonFace(Canvas, R, State, ShowFocus, Scale, Control);
        return;
    }
    double s = ClampScale(Scale);
    DrawStyleElement(Canvas, Control,
                     FourState(State, tcReadOnlyNormal, tcReadOnlyHot, tcReadOnlyPressed, tcReadOnlyDisabled),
                     R, DpiOf(s));
    PushFocus(Canvas, R, ShowFocus, s, TLook::Themed);
}

void DrawSplitButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool DropDownPressed,
                         int PartWidth, const TControl* Control) {
    // The callback draws the face over the whole of R and leaves the cutting to SplitFace. It
    // passes false for the focus, so a split button gets no focus rectangle here.
    SplitFace(Canvas, R, State, DropDownPressed, PartWidth, Control,
              [&](TzksCtrlState s) { DrawPushButtonFace(Canvas, R, s, false, 1.0, Control); });
}

void DrawSplitToolButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool DropDownPressed,
                             int PartWidth, const TControl* Control) {
    // In the classic look a normal or disabled tool face paints nothing, so the separator is then
    // all that shows.
    SplitFace(Canvas, R, State, DropDownPressed, PartWidth, Control,
              [&](TzksCtrlState s) { DrawToolButtonFace(Canvas, R, s, Control); });
}

void DrawToolButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control) {
    if (LookOf(Control) == TLook::Classic)
        ClassicToolFace(Canvas, R, State);
    else
        DrawStyleElement(Canvas, Control, ToolDetails(State), R, ControlDpi(Control));
}

void DrawToolButtonFaceFramed(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control) {
    if (LookOf(Control) != TLook::Classic) {
        DrawToolButtonFace(Canvas, R, State, Control);
        return;
    }
    TRect r = R;
    // The classic look gets a ring in the button face colour before the bevel, even in states
    // where the bevel itself draws nothing. With a style or theme the result is the same as
    // DrawToolButtonFace.
    DrawFrame3D(Canvas, r, clBtnFace, clBtnFace);
    ClassicToolFace(Canvas, r, State);
}

void DrawSpinUpButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                      const TControl* Control) {
    const TSpinKind kind{{ThemedDetails(tsArrowBtnUpNormal), ThemedDetails(tsArrowBtnUpHot),
                          ThemedDetails(tsArrowBtnUpPressed), ThemedDetails(tsArrowBtnUpDisabled)},
                         {ThemedDetails(tsUpNormal), ThemedDetails(tsUpHot), ThemedDetails(tsUpPressed),
                          ThemedDetails(tsUpDisabled)},
                         DFCS_SCROLLUP};
    // The up button is the one direction that asks for its top rows to be mended; the other three
    // pass false.
    SpinButton(Canvas, R, State, Scale, Control, kind, true);
}

void DrawSpinDownButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                        const TControl* Control) {
    const TSpinKind kind{{ThemedDetails(tsArrowBtnDownNormal), ThemedDetails(tsArrowBtnDownHot),
                          ThemedDetails(tsArrowBtnDownPressed), ThemedDetails(tsArrowBtnDownDisabled)},
                         {ThemedDetails(tsDownNormal), ThemedDetails(tsDownHot), ThemedDetails(tsDownPressed),
                          ThemedDetails(tsDownDisabled)},
                         DFCS_SCROLLDOWN};
    SpinButton(Canvas, R, State, Scale, Control, kind, false);
}

void DrawSpinRightButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                         const TControl* Control) {
    // In the system theme the right button is the horizontal up element and the left button the
    // horizontal down one, while the elements for custom styles are named by direction.
    const TSpinKind kind{{ThemedDetails(tsArrowBtnRightNormal), ThemedDetails(tsArrowBtnRightHot),
                          ThemedDetails(tsArrowBtnRightPressed), ThemedDetails(tsArrowBtnRightDisabled)},
                         {ThemedDetails(tsUpHorzNormal), ThemedDetails(tsUpHorzHot),
                          ThemedDetails(tsUpHorzPressed), ThemedDetails(tsUpHorzDisabled)},
                         DFCS_SCROLLRIGHT};
    SpinButton(Canvas, R, State, Scale, Control, kind, false);
}

void DrawSpinLeftButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                        const TControl* Control) {
    const TSpinKind kind{{ThemedDetails(tsArrowBtnLeftNormal), ThemedDetails(tsArrowBtnLeftHot),
                          ThemedDetails(tsArrowBtnLeftPressed), ThemedDetails(tsArrowBtnLeftDisabled)},
                         {ThemedDetails(tsDownHorzNormal), ThemedDetails(tsDownHorzHot),
                          ThemedDetails(tsDownHorzPressed), ThemedDetails(tsDownHorzDisabled)},
                         DFCS_SCROLLLEFT};
    SpinButton(Canvas, R, State, Scale, Control, kind, false);
}

void DrawComboButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool NewLook, bool LeftSide,
                     double Scale, const TControl* Control) {
    TLook look = LookOf(Control);
    int dpi = DpiOf(Scale);
    // The system's side buttons (Vista and later) are drawn one pixel into the combo's border.
    bool sideButton = NewLook && look == TLook::Themed && WindowsMajorVersion >= 6;
    // A side button grows by a pixel at the top, at the bottom and on its outer side, but not on
    // its inner side: R from 80 to 100 becomes 80 to 101 on the right, or 79 to 100 on the left.
    // The clip in DrawStyleElement follows the grown rectangle, so the button does paint one pixel
    // outside R.
    if (sideButton && !LeftSide) {
        DrawStyleElement(Canvas, Control,
                         FourState(State, tcDropDownButtonRightNormal, tcDropDownButtonRightHot,
                                   tcDropDownButtonRightPressed, tcDropDownButtonRightDisabled),
                         {R.Left, R.Top - 1, R.Right + 1, R.Bottom + 1}, dpi);
    } else if (sideButton) {
        DrawStyleElement(Canvas, Control,
                         FourState(State, tcDropDownButtonLeftNormal, tcDropDownButtonLeftHot,
                                   tcDropDownButtonLeftPressed, tcDropDownButtonLeftDisabled),
                         {R.Left - 1, R.Top - 1, R.Right, R.Bottom + 1}, dpi);
    } else if (look != TLook::Classic) {
        DrawStyleElement(Canvas, Control,
                         FourState(State, tcDropDownButtonNormal, tcDropDownButtonHot,
                                   tcDropDownButtonPressed, tcDropDownButtonDisabled),
                         R, dpi);
    } else {
        // The classic push face has no glyph, so the down arrow (direction 4) is painted over it.
        // Drawing it leaves the canvas pen in the button text colour.
        ClassicPushFace(Canvas, R, State);
        DrawTriangleArrow(Canvas, R, clBtnText, 4, 1.0);
    }
}

void DrawHeaderSection(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control) {
    // Disabled sections look normal; the text shows the state.
    TzksCtrlState state = State == zksDisabled ? zksNormal : State;
    switch (LookOf(Control)) {
    case TLook::Styled:
        // The fourth element just completes the set, since disabled has already become normal. A
        // focused section shows as hot.
        DrawStyleElement(
            Canvas, Control,
            FourState(state, tgFixedCellNormal, tgFixedCellHot, tgFixedCellPressed, tgFixedCellNormal), R,
            ControlDpi(Control));
        break;
    case TLook::Themed:
        // The system theme has no grid cells; its header items are what users know as headers.
        DrawStyleElement(
            Canvas, Control,
            FourState(state, thHeaderItemNormal, thHeaderItemHot, thHeaderItemPressed, thHeaderItemNormal), R,
            ControlDpi(Control));
        break;
    case TLook::Classic: {
        // The frame below draws edges, so the section is filled first. The canvas brush is left
        // solid and in the button face colour.
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(clBtnFace);
        Canvas->FillRect(R);
        TRect r = R;
        // Hot and focused sections are raised like normal ones in the classic look.
        if (state == zksPressed)
            DrawFrame3D(Canvas, r, clBtnShadow, clBtnHighlight);
        else
            DrawFrame3D(Canvas, r, clBtnHighlight, clBtnShadow);
        break;
    }
    }
}

void DrawEditFrame(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control) {
    TLook look = LookOf(Control);
    TRect r = R;
    if (look == TLook::Classic) {
        // The classic border is two sunken frames drawn one after the other on the same r, and it
        // is the same for every state.
        DrawFrame3D(Canvas, r, clBtnShadow, clBtnHighlight);
        DrawFrame3D(Canvas, r, cl3DDkShadow, cl3DLight);
        return;
    }
    // The face colour under the border's rounded corners.
    TColor face = GetStyleSystemColor(clBtnFace, Control);
    DrawFrame3D(Canvas, r, face, face);
    DrawFrame3D(Canvas, r, face, face);
    // Normal is the starting value, so a state not listed below keeps the normal border.
    TThemedEdit element = teEditBorderNoScrollNormal;
    switch (State) {
    case zksHot:
        element = teEditBorderNoScrollHot;
        break;
    case zksFocused:
    case zksPressed:
        // A pressed edit counts as focused. A custom style shows both with its hot border, the
        // system theme with its focused one.
        element = look == TLook::Styled ? teEditBorderNoScrollHot : teEditBorderNoScrollFocused;
        break;
    case zksDisabled:
        element = teEditBorderNoScrollDisabled;
        break;
    default:
        break;
    }
    // The border goes over the rings and takes the full R, not the r that was handed to
    // DrawFrame3D.
    DrawStyleElement(Canvas, Control, ThemedDetails(element), R, ControlDpi(Control));
}

void DrawStyledFrame(TCanvas* Canvas, const TRect& R, const TControl* Control) {
    TColor shadow = GetStyleSystemColor(clBtnShadow, Control),
           window = GetStyleSystemColor(clWindow, Control);
    TRect r = R;
    // The same colour on both sides makes each frame flat instead of raised or sunken.
    DrawFrame3D(Canvas, r, shadow, shadow);
    DrawFrame3D(Canvas, r, window, window);
}

void DrawTab(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control) {
    // Focused stands for the selected tab here, and a pressed tab is drawn as selected at once. A
    // selected tab with R from 0 to 20 in height is drawn from 0 to 22, so the caller has to leave
    // those two rows free to paint.
    TzksCtrlState state = State == zksPressed ? zksFocused : State;
    TRect r = R;
    // The selected tab reaches over the pane's border; without themes the others sit lower.
    if (state == zksFocused)
        r.Bottom += 2;
    else if (!StyleServices(Control)->Enabled())
        r.Top += 2;
    // A disabled tab is the normal item blended at 150 of 255, about 59 percent, so the background
    // shows through it.
    if (state == zksDisabled) {
        DrawTabItemAlpha(Canvas, r, 150, Control);
        return;
    }
    TThemedTab element = state == zksFocused ? ttTabItemSelected
                         : state == zksHot   ? ttTabItemHot
                                             : ttTabItemNormal;
    DrawStyleElement(Canvas, Control, ThemedDetails(element), r, ControlDpi(Control));
}

void DrawTabItemAlpha(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control) {
    TLook look = LookOf(Control);
    // An empty R, the classic look and the system theme on Windows XP draw nothing. The size test
    // also spares building a layer without pixels.
    if (R.Width() < 1 || R.Height() < 1 || look == TLook::Classic || (look == TLook::Themed && IsWindowsXP()))
        return;
    BlendStyleElement(Canvas, R, ThemedDetails(ttTabItemNormal), Alpha, Control);
}

void DrawFormBackground(TCanvas* Canvas, const TRect& R, const TControl* Control) {
    // The window element is tried under a custom style, and if the style reports that it drew
    // nothing, the plain fill below takes over. The themed and classic looks go straight to that
    // fill.
    if (LookOf(Control) == TLook::Styled &&
        DrawStyleElement(Canvas, Control, ThemedDetails(twWindowRoot), R, ControlDpi(Control)))
        return;
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnFace, Control));
    Canvas->FillRect(R);
}

void DrawProgressBar(TCanvas* Canvas, const TRect& R, int Min, int Max, int Position,
                     const TControl* Control) {
    // The chunk lies one pixel inside R. With R 100 wide and position 50 of 0 to 100, the track is
    // 98 pixels and the chunk 49, from column 1 up to but not including column 50.
    int width = ProgressChunkWidth(R.Width() - 2, Min, Max, Position);
    TRect chunk{R.Left + 1, R.Top + 1, R.Left + 1 + width, R.Bottom - 1};
    if (LookOf(Control) != TLook::Classic) {
        int dpi = ControlDpi(Control);
        DrawStyleElement(Canvas, Control, ThemedDetails(tpBar), R, dpi);
        if (width > 0)
            DrawStyleElement(Canvas, Control, ThemedDetails(tpChunk), chunk, dpi);
        return;
    }
    TDCPenGuard pen(Canvas->Handle(), static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
    HDC dc = pen.DC();
    // The stock DC brush takes its colour from the DC at the time of painting, so this one brush
    // serves both the white track and the green chunk, with just the DC's brush colour changed in
    // between.
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    SelectObject(dc, brush);
    SetDCBrushColor(dc, RGB(255, 255, 255));
    // Rectangle fills its inside as well as drawing the border with the DC pen, so it has to come
    // before the chunk.
    Rectangle(dc, R.Left, R.Top, R.Right, R.Bottom);
    if (width > 0) {
        SetDCBrushColor(dc, static_cast<COLORREF>(ColorToRGB(clGreen)));
        FillRect(dc, chunk.AsRECT(), brush);
    }
}

int GetCheckBoxSize(TCanvas* Canvas, const TControl* Control, double Scale) {
    // This is the width alone; a style may report a box whose height differs.
    return CheckBoxSize(Canvas, Control, Scale, LookOf(Control)).cx;
}

void DrawCheckBox(TCanvas* Canvas, const TRect& Bounds, TzksCtrlState State, TCheckBoxState CheckState,
                  double Scale, const TControl* Control) {
    // The look is found once and passed to both steps, so the box is measured and painted by the
    // same rules.
    TLook look = LookOf(Control);
    PaintCheckBox(Canvas, CheckBoxAtLeft(Canvas, Bounds, Scale, Control, look), State, CheckState, Scale,
                  Control, look);
}

void DrawCheckBoxFitted(TCanvas* Canvas, const TRect& Bounds, TzksCtrlState State, TCheckBoxState CheckState,
                        double Scale, const TControl* Control) {
    TLook look = LookOf(Control);
    TRect box = CheckBoxAtLeft(Canvas, Bounds, Scale, Control, look);
    // A box that reaches 3 pixels past the right edge moves 3 pixels left. If Bounds is narrower
    // than the box, it then sticks out on the left instead, as nothing here shrinks it.
    if (box.Right > Bounds.Right)
        box.Offset(Bounds.Right - box.Right, 0);
    PaintCheckBox(Canvas, box, State, CheckState, Scale, Control, look);
}

void DrawCheckBoxCentered(TCanvas* Canvas, const TRect& Bounds, TzksCtrlState State,
                          TCheckBoxState CheckState, double Scale, const TControl* Control) {
    TLook look = LookOf(Control);
    TSize size = CheckBoxSize(Canvas, Control, Scale, look);
    // In a width of 20 a 13-pixel box starts at 3 and leaves 4 pixels on the right, because the
    // division drops the half. A box larger than Bounds is not cut to fit.
    int left = Bounds.Left + (Bounds.Width() - size.cx) / 2,
        top = Bounds.Top + (Bounds.Height() - size.cy) / 2;
    TRect box{left, top, left + size.cx, top + size.cy};
    PaintCheckBox(Canvas, box, State, CheckState, Scale, Control, look);
}

} // namespace zk
