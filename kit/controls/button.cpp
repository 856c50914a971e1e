/*
 * Paints and configures the styled buttons from one table: the style kind picks a row of
 * StyleKindRows, and the row says which painter draws the face and where the text colour comes
 * from. DrawControl of either button class first calls DrawFace, which lays down background, face,
 * title, focus rectangle and drop-down part and hands back the content rectangle and colours in a
 * TzkButtonFacePaint. The content goes into that rectangle, and DrawOverContent comes last. The
 * colour options keep the state they answer for, so SetState has to come before their colours are
 * read.
 */
#include "kit/controls/button.h"
#include "kit/drawutils/highcontrast.h"
#include <cmath>

namespace zk {

// The face painters of the style kinds.
enum class TzkFacePainter : std::uint8_t {
    None,
    Push,          // DrawPushButtonFace, with the focus when the face shows it
    PushNoFocus,   // DrawPushButtonFace without focus
    Tool,          // DrawToolButtonFace
    ToolFramed,    // DrawToolButtonFaceFramed
    Header,        // DrawHeaderSection
    Colors,        // the colour options' face and frame
    CustomImage,   // the custom image of the state, and its content margins
    CustomMargins, // only the custom image's content margins (the image is drawn over the content)
    Tab,           // DrawTab
    Segmented,     // DrawSegmentedButtonFace
    SegmentedTool, // DrawSegmentedToolButtonFace
    // DrawFace treats this painter and those after it as complete by themselves (painter >=
    // SpinUp), so a painter for a face with a caption has to stand above this line.
    SpinUp,        // the spin and drop-down elements, drawn alone (no caption, arrow or focus)
    SpinDown,
    SpinLeft,
    SpinRight,
    ComboButton
};

namespace {

bool IsActiveLook(TzksCtrlState State) {
    return State == zksHot || State == zksPressed || State == zksFocused;
}

// What each style kind paints, one row per kind in the order of TzkButtonStyleKind.
enum class TTextSource { Push, Tool, Header, Tab, Options, Light };

struct TStyleKindRow {
    TzkFacePainter Face;
    TTextSource Text;
    // Transparent kinds: the face only in the hot, pressed and focused looks, the light rule otherwise.
    bool FaceOnlyWhenActive;
    // The light rule takes the button's own font colour only while it is enabled.
    bool OwnLightColorOnlyEnabled;
    // The split area while the drop-down is open: its pressed face (None: not painted) and whether
    // the arrow takes the text colour of the button's state rather than the pressed one.
    TzkFacePainter PressedFace;
    bool ArrowColorOfState;
    // Segmented kinds: 1 first, 2 middle, 3 last.
    int Segment;
};

using enum TzkFacePainter;
constexpr TStyleKindRow StyleKindRows[] = {
    /* zkbsPushButton */ {Push, TTextSource::Push, false, false, PushNoFocus, false, 0},
    /* zkbsToolButton */ {Tool, TTextSource::Tool, false, false, Tool, false, 0},
    /* zkbsPushButtonTransparent */ {Push, TTextSource::Push, true, false, PushNoFocus, false, 0},
    /* zkbsToolButtonTransparent */ {ToolFramed, TTextSource::Tool, true, false, Tool, false, 0},
    /* zkbsTransparent */ {None, TTextSource::Light, false, false, None, false, 0},
    /* zkbsLink */ {None, TTextSource::Light, false, false, None, false, 0},
    /* zkbsHeaderSection */ {Header, TTextSource::Header, false, false, Header, true, 0},
    /* zkbsUpSpinButton */ {SpinUp, TTextSource::Push, false, false, None, false, 0},
    /* zkbsDownSpinButton */ {SpinDown, TTextSource::Push, false, false, None, false, 0},
    /* zkbsLeftSpinButton */ {SpinLeft, TTextSource::Push, false, false, None, false, 0},
    /* zkbsRightSpinButton */ {SpinRight, TTextSource::Push, false, false, None, false, 0},
    /* zkbsDropDownButton */ {ComboButton, TTextSource::Push, false, false, None, false, 0},
    /* zkbsColorButton */ {Colors, TTextSource::Options, false, false, Colors, false, 0},
    /* zkbsCustomImage */ {CustomImage, TTextSource::Options, false, false, CustomImage, false, 0},
    /* zkbsCustomImageOverContent */ {CustomMargins, TTextSource::Options, false, false, None, false, 0},
    /* zkbsTab */ {Tab, TTextSource::Tab, false, false, Tab, true, 0},
    /* zkbsTabTransparent */ {Tab, TTextSource::Tab, true, true, Tab, true, 0},
    /* zkbsSegmentedLeft */ {Segmented, TTextSource::Push, false, false, Segmented, false, 1},
    /* zkbsSegmentedMiddle */ {Segmented, TTextSource::Push, false, false, Segmented, false, 2},
    /* zkbsSegmentedRight */ {Segmented, TTextSource::Push, false, false, Segmented, false, 3},
    /* zkbsSegmentedToolLeft */ {SegmentedTool, TTextSource::Tool, false, false, SegmentedTool, false, 1},
    /* zkbsSegmentedToolMiddle */ {SegmentedTool, TTextSource::Tool, false, false, SegmentedTool, false, 2},
    /* zkbsSegmentedToolRight */ {SegmentedTool, TTextSource::Tool, false, false, SegmentedTool, false, 3},
    /* zkbsDropDownCombo */ {PushNoFocus, TTextSource::Push, false, false, PushNoFocus, false, 0},
};
// Only the number of rows is checked here. Two rows in the wrong order would still compile and
// swap the looks of their kinds, so a new kind needs its row at the same place as in the enum.
static_assert(std::size(StyleKindRows) == ButtonStyleKindCount, "one row per style kind");

const TStyleKindRow& RowOf(TzkButtonStyleKind Kind) {
    return StyleKindRows[static_cast<int>(Kind)];
}

bool IsSegmentedPush(TzkButtonStyleKind Kind) {
    return RowOf(Kind).Face == Segmented;
}

// Leaves the brush solid, so callers that go on to draw text set it back to bsClear; text would
// otherwise get a filled box behind it.
void FillSolid(TCanvas* Canvas, const TRect& R, TColor Color) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(R);
}

// A frame Width pixels wide inside R.
void FrameSolid(TCanvas* Canvas, TRect R, TColor Color, int Width) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    // Each pass draws one ring and moves a pixel inwards, ending early when nothing is left: a
    // rectangle 4 pixels high takes two rings even if Width is 5.
    for (int i = 0; i < Width && !R.IsEmpty(); ++i) {
        Canvas->FrameRect(R);
        R.Inflate(-1, -1);
    }
}

} // namespace

// ---------------------------------------------------------------- TzkButtonColorOptions

bool TzkButtonColorOptions::Assign(const TPersistent* Source) {
    auto* s = dynamic_cast<const TzkButtonColorOptions*>(Source);
    if (!s)
        return TPersistent::Assign(Source);
    // The assignment below copies the whole object, so the control, the state and the change
    // handler are saved here and put back. Without that, these options would report their changes
    // to the source's button.
    TControl* control = FControl;
    TzksCtrlState state = FState;
    TNotifyEvent change = OnChange;
    *this = *s;
    FControl = control;
    FState = state;
    OnChange = change;
    Changed();
    return true;
}

void TzkButtonColorOptions::Set(TColor& Field, TColor Value) {
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

void TzkButtonColorOptions::SetFrameWidth(int Value) {
    if (Value < 0 || Value == FFrameWidth)
        return;
    FFrameWidth = Value;
    Changed();
}

void TzkButtonColorOptions::SetStyleColors(bool Value) {
    if (Value == FStyleColors)
        return;
    FStyleColors = Value;
    Changed();
}

// Chooses by FState, which SetState must have set for the look being drawn; a state without a case
// of its own gets the normal colour.
TColor TzkButtonColorOptions::Pick(TColor Normal, TColor Hot, TColor Pressed, TColor Focused,
                                   TColor Disabled) const {
    TColor c = Normal;
    switch (FState) {
    case zksHot:
        c = Hot;
        break;
    case zksPressed:
        c = Pressed;
        break;
    case zksFocused:
        c = Focused;
        break;
    case zksDisabled:
        c = Disabled;
        break;
    default:
        break;
    }
    // clNone means that the part is not painted and has to come through unmapped, since the
    // callers compare against it.
    if (c != clNone && FStyleColors)
        c = GetStyleSystemColor(c, FControl);
    return c;
}

// With system colours only, the button's own colours are ignored. Hot and pressed use clHighlight
// here and clHighlightText in FontColor; the two go together to keep the caption readable.
TColor TzkButtonColorOptions::FaceColor() const {
    if (SystemColorsOnly(FControl))
        return Pick(clBtnFace, clHighlight, clHighlight, clBtnFace, clBtnFace);
    return Pick(FNormalColor, FHotColor, FPressedColor, FFocusedColor, FDisabledColor);
}
TColor TzkButtonColorOptions::FrameColor() const {
    if (SystemColorsOnly(FControl))
        return Pick(clWindowFrame, clWindowFrame, clWindowFrame, clWindowFrame, clGrayText);
    return Pick(FFrameNormalColor, FFrameHotColor, FFramePressedColor, FFrameFocusedColor,
                FFrameDisabledColor);
}
TColor TzkButtonColorOptions::FontColor() const {
    if (SystemColorsOnly(FControl))
        return Pick(clBtnText, clHighlightText, clHighlightText, clBtnText, clGrayText);
    return Pick(FFontNormalColor, FFontHotColor, FFontPressedColor, FFontFocusedColor, FFontDisabledColor);
}
TColor TzkButtonColorOptions::TitleFontColor() const {
    if (SystemColorsOnly(FControl))
        return FontColor();
    return Pick(FTitleFontNormalColor, FTitleFontHotColor, FTitleFontPressedColor, FTitleFontFocusedColor,
                FTitleFontDisabledColor);
}

// ---------------------------------------------------------------- TzkCustomStyledButton

TzkCustomStyledButton::TzkCustomStyledButton(TComponent* AOwner)
    : TzkCustomButtonControl(AOwner), FColorOptions(std::make_unique<TzkButtonColorOptions>()) {
    FColorOptions->SetControl(this);
    FColorOptions->OnChange = [this](TObject*) {
        if (FStyleKind == zkbsColorButton)
            RePaintControl();
    };
}

TzkCustomStyledButton::~TzkCustomStyledButton() {
    if (FCustomImages)
        FCustomImages->RemoveFreeNotification(this);
}

// Hot stands in only for normal and focused, so a disabled or pressed default button keeps its own
// look, and with the mouse over it the inherited state is used as it is.
TzksCtrlState TzkCustomStyledButton::GetCtrlState() {
    TzksCtrlState state = TzkCustomButtonControl::GetCtrlState();
    // The default button looks hot while it would answer Enter.
    if (!FMouseIn && ShowsDefaultLook() && (state == zksNormal || state == zksFocused))
        return zksHot;
    return state;
}

void TzkCustomStyledButton::ButtonClick() {
    if (DisableClick())
        return;
    // Set before the inherited click, so whatever that runs finds the modal result in place and
    // can still change it.
    if (FModalSetting)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    TzkCustomButtonControl::ButtonClick();
}

void TzkCustomStyledButton::ChangeScale(int M, int D, bool isDpiChange) {
    TzkCustomButtonControl::ChangeScale(M, D, isDpiChange);
    // M / D is the scale ratio: going from 96 to 120, a margin of 10 becomes MulDiv(10, 120, 96) =
    // 13. Equal values change nothing, and a zero D has no ratio.
    if (M == D || D == 0)
        return;
    auto scale = [&](int V) { return MulDiv(V, M, D); };
    // From here on only positive values are scaled. A negative one can stand for a default, and
    // MulDiv(-1, 192, 96) would turn -1 into -2.
    if (FImageMargin > 0)
        FImageMargin = scale(FImageMargin);
    if (FScaleMarginAndSpacing) {
        if (Margin() > 0)
            SetMargin(scale(Margin()));
        if (Spacing() > 0)
            SetSpacing(scale(Spacing()));
    }
    if (FWidthWithCaption > 0)
        FWidthWithCaption = scale(FWidthWithCaption);
    if (FWidthWithoutCaption > 0)
        FWidthWithoutCaption = scale(FWidthWithoutCaption);
}

void TzkCustomStyledButton::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomButtonControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FCustomImages)
        FCustomImages = nullptr;
}

bool TzkCustomStyledButton::DefaultRoleTakenBy(const TControl* Focused) const {
    return dynamic_cast<const TzkCustomStyledButton*>(Focused) != nullptr;
}

// ---------------------------------------------------------------- properties

void TzkCustomStyledButton::SetStyleKind(TzkButtonStyleKind Value) {
    // Out-of-range values are refused because the kind is later used as an unchecked index into
    // StyleKindRows.
    if (Value == FStyleKind || static_cast<int>(Value) < 0 || static_cast<int>(Value) >= ButtonStyleKindCount)
        return;
    FStyleKind = Value;
    RePaintControl();
}

void TzkCustomStyledButton::SetColorOptions(const TzkButtonColorOptions* Value) {
    FColorOptions->Assign(Value);
}

void TzkCustomStyledButton::SetShowCaption(bool Value) {
    if (Value == FShowCaption)
        return;
    FShowCaption = Value;
    // A stored width below 1 means that the width stays. With FWidthWithoutCaption 32 on a button
    // 120 wide, hiding the caption shrinks it to 32; while loading, the bounds are left alone and
    // only a repaint is asked for.
    const int width = Value ? FWidthWithCaption : FWidthWithoutCaption;
    if (width >= 1 && width != Width() && !ComponentState().Contains(csLoading))
        SetBounds(Left(), Top(), width, Height());
    else
        RePaintControl();
}

void TzkCustomStyledButton::SetImageMargin(int Value) {
    if (Value >= 0)
        SetAndRepaint(FImageMargin, Value);
}

void TzkCustomStyledButton::SetCustomImages(TzkCustomImageCollection* Value) {
    if (!ReplaceReference(FCustomImages, Value))
        return;
    RePaintControl();
}

void TzkCustomStyledButton::SetDisabledFontColor(TColor Value) {
    if (Value == FDisabledFontColor)
        return;
    FDisabledFontColor = Value;
    if (!Enabled())
        RePaintControl();
}

// ---------------------------------------------------------------- painting

int TzkCustomStyledButton::CustomImageIndex(TzksCtrlState State) const {
    // There is no fallback from a state without an image to the normal one; callers test the index
    // with IsIndexAvailable and draw nothing when it fails.
    switch (State) {
    case zksHot:
        return FCustomImageHotIndex;
    case zksPressed:
        return FCustomImagePressedIndex;
    case zksFocused:
        return FCustomImageFocusedIndex;
    case zksDisabled:
        return FCustomImageDisabledIndex;
    default:
        return FCustomImageNormalIndex;
    }
}

void TzkCustomStyledButton::ContentMarginAndSpacing(TCustomImageList* AImages, int& AMargin,
                                                    int& ASpacing) const {
    AMargin = Margin();
    ASpacing = Spacing();
    if (FImageMargin <= 0 || !AImages)
        return;
    // FImageMargin is the band in which the image is centred; the 3 is the inset DrawFace gives
    // the content. With a band of 48, an image 16 wide and spacing 4, the margin is 24 - 8 - 3 =
    // 13 and the spacing 48 + 4 - 13 - 16 = 23. Counted from the button's edge, the image starts
    // at 3 + 13 = 16 and its middle lies at 24.
    const int imageWidth = AImages->Width();
    AMargin = FImageMargin / 2 - imageWidth / 2 - 3;
    ASpacing = FImageMargin + Spacing() - AMargin - imageWidth;
    // TzkButton::DrawControl insets the content by the same half glow size, so it is taken off
    // again here: a glow size of 10 turns the 13 above into 8.
    if (GlowEffect()->Enabled()) {
        AMargin -= GlowEffect()->GlowSize() / 2;
        ASpacing -= GlowEffect()->GlowSize() / 2;
    }
    // An image too wide for the band, such as 32 in a band of 20 (10 - 16 - 3 = -9), starts at the
    // edge with the ordinary spacing.
    if (AMargin < 0) {
        AMargin = 0;
        ASpacing = Spacing();
    }
}

bool TzkCustomStyledButton::HasCustomContentMargins(const TzkButtonFacePaint& Face) const {
    const TRect& m = Face.ContentMargins;
    return m.Left > 0 || m.Top > 0 || m.Right > 0 || m.Bottom > 0;
}

bool TzkCustomStyledButton::FaceShowsFocus() {
    // A split button is left out because the focus must not run across its arrow area; DrawFace
    // has a smaller rectangle for that case. Without themes the face shows the focus even when
    // ShowFocusRect is off.
    const bool split = HasDropDown() && SplitButton();
    return CanFocused() && Focused() && !split && (ShowFocusRect() || !StyleServices(this)->Enabled());
}

TColor TzkCustomStyledButton::LightTextColor(TzksCtrlState State, bool OwnColor) {
    if (OwnColor && FUseFontColorToStyleColor && State != zksDisabled)
        return GetStyleSystemColor(Font()->Color(), this);
    return GetCheckBoxTextColor(State, this);
}

// Face tells the two uses apart. DrawFace passes it for the whole button; DrawPressedSplitArea
// passes null, and then no content margins are stored, segments show no focus and some painters
// change their size or scale.
void TzkCustomStyledButton::PaintFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State,
                                      TzkFacePainter Painter, TzkButtonFacePaint* Face) {
    const double scale = ScaleFactor();
    const TStyleKindRow& row = RowOf(FStyleKind);
    switch (Painter) {
    case None:
        break;
    case Push:
        DrawPushButtonFace(Canvas, R, State, FaceShowsFocus(), scale, this);
        break;
    case PushNoFocus:
        // The pressed split area is drawn at scale 1, as the face of the whole button would be.
        DrawPushButtonFace(Canvas, R, State, false, Face ? scale : 1.0, this);
        break;
    case Tool: {
        TRect r = R;
        if (!Face && !StyleServices(this)->Enabled())
            r.Inflate(-1, -1); // the classic pressed split area keeps the frame's edge
        DrawToolButtonFace(Canvas, r, State, this);
        break;
    }
    case ToolFramed:
        DrawToolButtonFaceFramed(Canvas, R, State, this);
        break;
    case Header:
        DrawHeaderSection(Canvas, R, State, this);
        break;
    case Colors: {
        TzkButtonColorOptions& o = *FColorOptions;
        o.SetState(State);
        if (TColor face = o.FaceColor(); face != clNone)
            FillSolid(Canvas, R, face);
        if (TColor frame = o.FrameColor(); frame != clNone && o.FrameWidth() > 0)
            FrameSolid(Canvas, R, frame, o.FrameWidth());
        break;
    }
    case CustomImage:
    case CustomMargins: {
        // Both kinds take the margins from the image, but only CustomImage draws it here;
        // DrawOverContent draws the other after the caption. Without an available image the
        // margins stay 0 and nothing is painted.
        const int index = CustomImageIndex(State);
        if (FCustomImages && FCustomImages->IsIndexAvailable(index)) {
            if (Face)
                Face->ContentMargins = FCustomImages->GetContentMargins(index, scale);
            if (Painter == CustomImage)
                FCustomImages->Draw(Canvas, R, index, scale);
        }
        break;
    }
    case Tab:
        DrawTab(Canvas, R, State, this);
        break;
    case Segmented:
        DrawSegmentedButtonFace(Canvas, R, State, Face && FaceShowsFocus(), row.Segment, scale, this);
        break;
    case SegmentedTool:
        DrawSegmentedToolButtonFace(Canvas, R, State, row.Segment, this);
        break;
    case SpinUp:
        DrawSpinUpButton(Canvas, R, State, scale, this);
        break;
    case SpinDown:
        DrawSpinDownButton(Canvas, R, State, scale, this);
        break;
    case SpinLeft:
        DrawSpinLeftButton(Canvas, R, State, scale, this);
        break;
    case SpinRight:
        DrawSpinRightButton(Canvas, R, State, scale, this);
        break;
    case ComboButton:
        DrawComboButton(Canvas, R, State, false, false, scale, this);
        break;
    }
}

TColor TzkCustomStyledButton::KindTextColor(TzksCtrlState State) {
    const TStyleKindRow& row = RowOf(FStyleKind);
    switch (row.Text) {
    case TTextSource::Push:
        return GetPushButtonTextColor(State, this);
    case TTextSource::Tool:
        return GetToolButtonTextColor(State, this);
    case TTextSource::Header:
        return GetHeaderTextColor(State, this);
    case TTextSource::Tab:
        return GetButtonTabTextColor(State, this);
    case TTextSource::Options:
        FColorOptions->SetState(State);
        return FColorOptions->FontColor();
    case TTextSource::Light:
        break;
    }
    return LightTextColor(State, !row.OwnLightColorOnlyEnabled || Enabled());
}

TColor TzkCustomStyledButton::DrawKindFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State,
                                           TzkButtonFacePaint& Face) {
    const TStyleKindRow& row = RowOf(FStyleKind);
    // Transparent kinds outside hot, pressed and focused paint nothing and yield only a text
    // colour, so the background laid down earlier stays visible.
    if (row.FaceOnlyWhenActive && !IsActiveLook(State))
        return LightTextColor(State, !row.OwnLightColorOnlyEnabled || Enabled());
    PaintFace(Canvas, R, State, row.Face, &Face);
    return KindTextColor(State);
}

// Runs after the face while the menu is open. ArrowColor is changed only when the kind has a
// pressed face; otherwise the arrow keeps the caption colour DrawFace put in.
void TzkCustomStyledButton::DrawPressedSplitArea(TCanvas* Canvas, TzksCtrlState State, TColor& ArrowColor) {
    const TStyleKindRow& row = RowOf(FStyleKind);
    if (row.PressedFace == None)
        return;
    const int W = Width(), H = Height(), S = FSplitWidth;
    const bool themed = StyleServices(this)->Enabled();
    // For W 100, H 24 and S 15 this is the strip from x = 85 to 100, or from 0 to 15 in
    // right-to-left reading; at the bottom it is y = 9 to 24.
    const TRect area = ArrowPosition() == zkapBottom ? TRect(0, H - S, W, H)
                       : RightToLeft()               ? TRect(0, 0, S, H)
                                                     : TRect(W - S, 0, W, H);
    HDC dc = Canvas->Handle();
    TClipRegionGuard clip(dc);
    TRect target = area;
    if (themed && row.PressedFace != Colors) {
        // The whole face pressed, seen through the split area only: its edges stay the face's.
        IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
        target = TRect(0, 0, W, H);
    }
    PaintFace(Canvas, target, zksPressed, row.PressedFace, nullptr);
    ArrowColor = KindTextColor(row.ArrowColorOfState ? State : zksPressed);
    // PaintFace and KindTextColor may have left the colour options on pressed; put them back to
    // the button's own state.
    FColorOptions->SetState(State);
}

void TzkCustomStyledButton::DrawArrowAndSplitLine(TCanvas* Canvas, TzksCtrlState State,
                                                  const TzkButtonFacePaint& Face, TColor ArrowColor) {
    const int W = Width(), H = Height(), S = FSplitWidth;
    const bool bottom = ArrowPosition() == zkapBottom;
    const bool rtl = RightToLeft();
    const bool styled = IsCustomStyle(this);
    const bool themed = StyleServices(this)->Enabled();
    const double scale = ScaleFactor();
    // The arrow's cell is the split strip kept 2 pixels off the two edges it runs between: from
    // 85, 2 to 100, 22 for W 100, H 24 and S 15.
    TRect a = bottom ? TRect(2, H - S, W - 2, H) : rtl ? TRect(0, 2, S, H - 2) : TRect(W - S, 2, W, H - 2);
    // The arrow keeps to the part of the custom image that holds content.
    if (!bottom && Face.ContentMargins.Right > 0) {
        // Taking half the margin off the outer side moves the middle of the cell inwards: a margin
        // of 8 cuts 4 pixels and shifts the middle by 2.
        if (rtl)
            a.Left += Face.ContentMargins.Right / 2;
        else
            a.Right -= Face.ContentMargins.Right / 2;
    }
    if (bottom && Face.ContentMargins.Bottom > 0)
        a.Bottom -= Face.ContentMargins.Bottom / 2;

    if (ShowMenuArrow() || SplitButton()) {
        if (FStyleKind == zkbsDropDownCombo) {
            a.Right -= 2;
            // The combo element is used only with themes on, no custom style and not on Windows
            // XP; elsewhere a plain arrow does. It gets just the normal or disabled state, as the
            // face underneath already shows the others.
            if (styled || !themed || IsWindowsXP())
                DrawDropDownArrow(Canvas, a, ArrowColor, scale, this);
            else
                DrawComboButton(Canvas, a, State == zksDisabled ? zksDisabled : zksNormal, true, false, scale,
                                this);
        } else if (KitModernArrows && styled) {
            if (ArrowDirection() == zkadRight)
                DrawChevronArrowDC(Canvas, a, ArrowColor, 1, scale);
            else
                DrawChevronDown(Canvas, a, ArrowColor, scale);
        } else {
            DrawTriangleArrow(Canvas, a, ArrowColor, ArrowDirection() == zkadRight ? 2 : 4, scale);
        }
    }

    if (!SplitButton())
        return;
    // The colour kind draws its own line, one pixel wide on the side of the cell facing the
    // caption. It takes the frame colour, or the pressed colour when the frame has none; with
    // neither, no line is drawn.
    if (FStyleKind == zkbsColorButton) {
        TzkButtonColorOptions& o = *FColorOptions;
        o.SetState(State);
        TColor line = o.FrameColor();
        if (line == clNone) {
            line = o.PressedColor();
            if (line != clNone && o.StyleColors())
                line = GetStyleSystemColor(line, this);
        }
        if (line == clNone)
            return;
        TRect r = bottom ? TRect(a.Left, a.Top, a.Right, a.Top + 1)
                  : rtl  ? TRect(a.Right - 1, a.Top, a.Right, a.Bottom)
                         : TRect(a.Left, a.Top, a.Left + 1, a.Bottom);
        FillSolid(Canvas, r, line);
        Canvas->Brush()->SetStyle(bsClear);
    } else if (FStyleKind == zkbsPushButton || IsActiveLook(State)) {
        if (bottom)
            DrawHorzSeparator(Canvas, a, this);
        else
            DrawSeparator(Canvas, a, rtl, this);
    }
}

// Returns false when the kind is finished after its face and the caller must draw no content.
// State comes back changed for a focused drop-down combo, so callers go on with the returned value
// and not the one they passed.
bool TzkCustomStyledButton::DrawFace(TCanvas* Canvas, TzksCtrlState& State, TzkButtonFacePaint& Face) {
    const int W = Width(), H = Height(), S = FSplitWidth;
    const double scale = ScaleFactor();
    const bool themed = StyleServices(this)->Enabled();
    const bool styled = IsCustomStyle(this);
    const bool split = HasDropDown() && SplitButton();
    const bool bottom = ArrowPosition() == zkapBottom;
    const bool rtl = RightToLeft();
    TRect R(0, 0, W, H);

    if (!FTransparentBackground)
        FillSolid(Canvas, R, GetStyleSystemColor(clBtnFace, this));
    Face = TzkButtonFacePaint{};
    Face.Layout = Layout();
    if (rtl && Face.Layout == blGlyphLeft)
        Face.Layout = blGlyphRight;
    else if (rtl && Face.Layout == blGlyphRight)
        Face.Layout = blGlyphLeft;

    // The spin and drop-down kinds draw their element and nothing else.
    if (const TzkFacePainter painter = RowOf(FStyleKind).Face; painter >= SpinUp) {
        PaintFace(Canvas, R, State, painter, &Face);
        return false;
    }

    if (FStyleKind == zkbsDropDownCombo && State == zksFocused)
        State = zksHot;
    {
        HDC dc = Canvas->Handle();
        TClipRegionGuard clip(dc);
        // While the split drop-down is open the split area is painted pressed afterwards.
        if (themed && FMenuDroppedDown && FStyleKind != zkbsTransparent && FStyleKind != zkbsColorButton &&
            FStyleKind != zkbsLink) {
            // Leaving the strip out keeps the normal face from showing under the pressed one. The
            // kinds exempted above have no pressed face to fill the gap or, for the colour kind,
            // paint it straight over the face.
            const TRect area = SplitArea();
            ExcludeClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
        }
        Face.TextColor = DrawKindFace(Canvas, R, State, Face);
    }
    Canvas->Brush()->SetStyle(bsClear);

    // Comes before the caption font is set, because it puts the title font on the canvas, and it
    // moves R.Top down so that the content starts below the title.
    DrawTitle(Canvas, State, Face, R);

    // Caption font and colour.
    Canvas->Font()->Assign(Font());
    // The colour is settled in order: the colour options for their kind, the style's text colour
    // when seFont allows it, grey for disabled, else the control's font. FDisabledFontColor,
    // unless clNone, then overrides any of these for a disabled button.
    TColor caption = Font()->Color();
    if (FStyleKind == zkbsColorButton) {
        FColorOptions->SetState(State);
        caption = FColorOptions->FontColor();
    } else if (StyleElements().Contains(seFont) && (styled || State == zksDisabled)) {
        caption = Face.TextColor;
    } else if (State == zksDisabled) {
        caption = clGrayText;
    }
    if (State == zksDisabled && FDisabledFontColor != clNone)
        caption = FDisabledFontColor;
    Canvas->Font()->SetColor(caption);
    Face.CaptionColor = caption;
    if (FStyleKind == zkbsLink && IsActiveLook(State))
        Canvas->Font()->SetStyle(Canvas->Font()->Style() + TFontStyles{fsUnderline});

    // Focus rectangles the face does not draw itself.
    if (CanFocused() && Focused() && ShowFocusRect()) {
        TRect f;
        bool draw = false;
        if (FStyleKind == zkbsPushButton || IsSegmentedPush(FStyleKind) ||
            (FStyleKind == zkbsPushButtonTransparent && IsActiveLook(State))) {
            if (!styled && split) {
                draw = true;
                f = bottom ? TRect(3, 3, W - 3, H - S - 1)
                    : rtl  ? TRect(S + 1, 3, W - 3, H - 3)
                           : TRect(3, 3, W - S - 1, H - 3);
            }
        } else if (FStyleKind == zkbsTransparent || FStyleKind == zkbsLink) {
            draw = true;
            f = !split   ? TRect(0, 0, W, H)
                : bottom ? TRect(0, 0, W, H - S - 1)
                : rtl    ? TRect(S + 1, 0, W, H)
                         : TRect(0, 0, W - S - 1, H);
        } else if (FStyleKind == zkbsDropDownCombo) {
            draw = true;
            f = rtl ? TRect(S + 1, 4, W - 4, H - 4) : TRect(4, 4, W - S - 1, H - 4);
        }
        if (draw)
            DrawFocusRectDotted(Canvas, f, scale);
    }

    // The drop-down part.
    if (HasDropDown()) {
        // How far the content may reach into the strip: with W 100 and S 15 read left to right, a
        // split button's content ends at 87 and one with only an arrow at 90, before the insets
        // below. At -1 nothing is reserved.
        const int keep = split ? 2 : ShowMenuArrow() ? 5 : -1;
        if (keep >= 0) {
            if (bottom)
                R.Bottom -= S - keep;
            else if (rtl)
                R.Left += S + keep;
            else
                R.Right -= S - keep;
        }
        TColor arrow = caption;
        if (FMenuDroppedDown)
            DrawPressedSplitArea(Canvas, State, arrow);
        DrawArrowAndSplitLine(Canvas, State, Face, arrow);
        Canvas->Brush()->SetStyle(bsClear);
    }

    // The content rectangle.
    if (HasCustomContentMargins(Face)) {
        // Custom margins replace the 3-pixel inset. With a menu, the side of the arrow gives up
        // just half its margin, the same half that DrawArrowAndSplitLine took off the arrow's
        // cell.
        const TRect& m = Face.ContentMargins;
        R.Left += m.Left;
        R.Top += m.Top;
        if (DropDownMenu() || GalleryMenu()) {
            if (bottom) {
                R.Bottom -= m.Bottom / 2;
                R.Right -= m.Right;
            } else if (rtl) {
                R.Left += m.Right / 2;
                R.Bottom -= m.Bottom;
            } else {
                R.Right -= m.Right / 2;
                R.Bottom -= m.Bottom;
            }
        } else {
            R.Right -= m.Right;
            R.Bottom -= m.Bottom;
        }
    } else {
        R.Inflate(-3, -3);
    }
    Face.ContentRect = R;
    return true;
}

// Has to run after the content, so that opaque parts of the image cover it; PaintFace took only
// the margins from this image.
void TzkCustomStyledButton::DrawOverContent(TCanvas* Canvas, TzksCtrlState State) {
    if (FStyleKind != zkbsCustomImageOverContent)
        return;
    const int index = CustomImageIndex(State);
    if (FCustomImages && FCustomImages->IsIndexAvailable(index))
        FCustomImages->Draw(Canvas, TRect(0, 0, Width(), Height()), index, ScaleFactor());
}

// ---------------------------------------------------------------- TzkButton

TzkButton::TzkButton(TComponent* AOwner)
    : TzkCustomStyledButton(AOwner), FTitleFont(std::make_unique<TFont>()) {
    // The title starts as a bold copy of the button's font. The handler is attached last, so this
    // setup asks for no repaint.
    FTitleFont->Assign(Font());
    FTitleFont->SetStyle(FTitleFont->Style() + TFontStyles{fsBold});
    FTitleFont->OnChange = [this](TObject*) { RePaintControl(); };
}

TzkButton::~TzkButton() = default;

void TzkButton::SetTitle(const std::wstring& Value) {
    if (Value == FTitle)
        return;
    FTitle = Value;
    RePaintControl();
}

void TzkButton::ReleaseGroupButtons() {
    ReleaseGroupSiblings<TzkButton>();
}

void TzkButton::ChangeScale(int M, int D, bool isDpiChange) {
    TzkCustomStyledButton::ChangeScale(M, D, isDpiChange);
    if (M == D || D == 0)
        return;
    TNotifyEvent change = FTitleFont->OnChange;
    FTitleFont->OnChange = nullptr;
    FTitleFont->SetHeight(MulDiv(FTitleFont->Height(), M, D));
    FTitleFont->OnChange = change;
    RePaintControl();
}

int TzkButton::StateImageIndex(TzksCtrlState State) const {
    // An unset index is negative. Pressed and focused try their own image, then the hot one, then
    // ImageIndex: with ImageIndex 3, hot 5 and pressed -1, the pressed look uses 5. Normal and
    // disabled go straight to ImageIndex.
    auto orBase = [this](int I) { return I >= 0 ? I : ImageIndex(); };
    switch (State) {
    case zksHot:
        return orBase(FHotImageIndex);
    case zksPressed:
        return orBase(FPressedImageIndex >= 0 ? FPressedImageIndex : FHotImageIndex);
    case zksFocused:
        return orBase(FFocusedImageIndex >= 0 ? FFocusedImageIndex : FHotImageIndex);
    default:
        return ImageIndex();
    }
}

// May leave the title font on the canvas, since DrawFace assigns the caption font afterwards. An
// empty title leaves R untouched, so the content gets the full height.
void TzkButton::DrawTitle(TCanvas* Canvas, TzksCtrlState State, TzkButtonFacePaint& Face, TRect& R) {
    if (FTitle.empty())
        return;
    Canvas->Font()->Assign(FTitleFont.get());
    if (StyleKind() == zkbsColorButton) {
        ColorOptions()->SetState(State);
        Canvas->Font()->SetColor(ColorOptions()->TitleFontColor());
    } else if (StyleElements().Contains(seFont) && (IsCustomStyle(this) || State == zksDisabled)) {
        Canvas->Font()->SetColor(Face.TextColor);
    }
    const int W = Width(), S = FSplitWidth;
    const double scale = ScaleFactor();
    // The left margin of a custom image, or 5 where there is none. With ScaleMarginAndSpacing a 5
    // at scale 1.5 becomes 7.5 and rounds to 8.
    int indent = Face.ContentMargins.Left;
    if (indent < 1)
        indent = 5;
    if (ScaleMarginAndSpacing())
        indent = static_cast<int>(std::nearbyint(indent * scale));
    const int th = Canvas->TextHeight(L"Wq");
    TRect t;
    // The title shares its row with the arrow strip unless the arrow is at the bottom, so read
    // left to right it ends before the strip: at 84 for W 100 and S 15.
    if (HasDropDown() && ArrowPosition() == zkapBottom)
        t = TRect(indent, 5, W - 5, 5 + th);
    else if (HasDropDown() && RightToLeft())
        t = TRect(S + 1, 5, W - indent, 5 + th);
    else if (HasDropDown())
        t = TRect(indent, 5, W - S - 1, 5 + th);
    else
        t = TRect(indent, 5, W - 5, 5 + th);
    if (scale > 1.25) {
        t.Left += 2;
        t.Right -= 2;
    }
    DrawSingleLineText(Canvas, FTitle, t, RightToLeft(), false);
    R.Top += t.Height();
}

void TzkButton::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    TzksCtrlState state = CtrlState;
    TzkButtonFacePaint face;
    if (!DrawFace(Canvas, state, face))
        return;
    TRect r = face.ContentRect;
    if (ScaleFactor() > 1.25)
        r.Inflate(-2, -2);
    // A glow spreads around the text, so half its size is kept free on each side.
    // ContentMarginAndSpacing counts on this inset.
    if (GlowEffect()->Enabled())
        r.Inflate(-(GlowEffect()->GlowSize() / 2), -(GlowEffect()->GlowSize() / 2));

    std::wstring text = Caption();
    TCustomImageList* images = Images();
    int index = StateImageIndex(state);
    // A selected gallery item can stand in for the caption, the image or both. An index outside
    // the list, such as -1, leaves the button's own. This comes before the ShowCaption test, so a
    // hidden caption hides the item's text too.
    if (TzkGalleryMenuBase* gallery = GalleryMenu()) {
        const int item = gallery->ItemIndex();
        if (item >= 0 && item < gallery->ItemCount()) {
            if (FUseGalleryMenuCaption)
                text = gallery->ItemCaption(item);
            if (FUseGalleryMenuImage && gallery->Images()) {
                images = gallery->Images();
                index = gallery->ItemImageIndex(item);
            }
        }
    }
    if (!ShowCaption())
        text.clear();
    if (StyleKind() == zkbsTab && state != zksPressed && state != zksFocused &&
        !StyleServices(this)->Enabled())
        r.Top += 2;
    int margin = 0, spacing = 0;
    ContentMarginAndSpacing(images, margin, spacing);

    // The handler replaces only image and text; face and title are drawn already, and
    // DrawOverContent still follows.
    if (OnPaintContent) {
        OnPaintContent(Canvas, r, state);
    } else {
        const double scale = ScaleFactor();
        const bool enabled = state != zksDisabled;
        const TButtonLayout layout = face.Layout;
        const bool centred = layout == blGlyphTop || layout == blGlyphBottom || CaptionCenterAlignment();
        TColor glowColor = clNone;
        std::uint8_t glowAlpha = 0;
        int glowSize = 0;
        if (GlowEffect()->Enabled() && GetGlowParams(state, glowColor, glowAlpha, glowSize)) {
            // The glow bitmaps are kept between paints and rebuilt only when GlowBufferNeedsUpdate
            // asks for it. GetGlowParams can refuse a state, which then gets the plain drawing
            // below.
            const bool recreate =
                GlowBufferNeedsUpdate(Canvas, glowColor, images, index, r, glowAlpha, glowSize);
            auto draw = centred ? DrawImageAndTextGlow : DrawImageAndTextGlowLeft;
            draw(FGlowBuffer, FGlowImageBuffer, recreate, Canvas, r, margin, spacing, layout, text, index,
                 images, enabled, false, clNone, false, RightToLeft(), false, scale, WordWrap(), glowColor,
                 glowSize, glowAlpha, GlowEffect()->Offset(), GlowEffect()->Intensive(), ImageGlow());
        } else if (centred) {
            DrawImageAndText(Canvas, r, margin, spacing, layout, text, index, images, enabled, false, clNone,
                             false, RightToLeft(), false, scale, WordWrap());
        } else {
            DrawImageAndTextEllipsis(Canvas, r, margin, spacing, layout, text, index, images, enabled, false,
                                     clNone, false, RightToLeft(), false, scale, WordWrap(), false);
        }
    }
    DrawOverContent(Canvas, state);
}

// ---------------------------------------------------------------- TzkThemedCustomButton

TzkThemedCustomButton::TzkThemedCustomButton(TComponent* AOwner) : TzkCustomStyledButton(AOwner) {}

void TzkThemedCustomButton::ReleaseGroupButtons() {
    ReleaseGroupSiblings<TzkThemedCustomButton>();
}

// Unlike TzkButton, this class passes the content rectangle on as it is, with no extra inset for
// scale or glow, and leaves everything inside it to DrawContent, which gets the state as DrawFace
// returned it.
void TzkThemedCustomButton::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    TzksCtrlState state = CtrlState;
    TzkButtonFacePaint face;
    if (!DrawFace(Canvas, state, face))
        return;
    DrawContent(Canvas, face.ContentRect, state);
    DrawOverContent(Canvas, state);
}

} // namespace zk
