#include "kit/controls/button.h"
#include <cmath>

namespace zk {

namespace {

bool IsActiveLook(TzksCtrlState State) {
    return State == zksHot || State == zksPressed || State == zksFocused;
}

bool IsSegmentedPush(TzkButtonStyleKind Kind) {
    return Kind >= zkbsSegmentedLeft && Kind <= zkbsSegmentedRight;
}

// 1 first, 2 middle, 3 last.
int SegmentOf(TzkButtonStyleKind Kind) {
    if (IsSegmentedPush(Kind))
        return static_cast<int>(Kind) - static_cast<int>(zkbsSegmentedLeft) + 1;
    return static_cast<int>(Kind) - static_cast<int>(zkbsSegmentedToolLeft) + 1;
}

void FillSolid(TCanvas* Canvas, const TRect& R, TColor Color) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(R);
}

// A frame Width pixels wide inside R.
void FrameSolid(TCanvas* Canvas, TRect R, TColor Color, int Width) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    for (int i = 0; i < Width && !R.IsEmpty(); ++i) {
        Canvas->FrameRect(R);
        R.Inflate(-1, -1);
    }
}

TShiftState CurrentShiftState() {
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0)
        shift.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0)
        shift.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    return shift;
}

} // namespace

// ---------------------------------------------------------------- TzkButtonColorOptions

bool TzkButtonColorOptions::Assign(const TPersistent* Source) {
    auto* s = dynamic_cast<const TzkButtonColorOptions*>(Source);
    if (!s)
        return TPersistent::Assign(Source);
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
    if (c != clNone && FStyleColors)
        c = GetStyleSystemColor(c, FControl);
    return c;
}

TColor TzkButtonColorOptions::FaceColor() const {
    return Pick(FNormalColor, FHotColor, FPressedColor, FFocusedColor, FDisabledColor);
}
TColor TzkButtonColorOptions::FrameColor() const {
    return Pick(FFrameNormalColor, FFrameHotColor, FFramePressedColor, FFrameFocusedColor,
                FFrameDisabledColor);
}
TColor TzkButtonColorOptions::FontColor() const {
    return Pick(FFontNormalColor, FFontHotColor, FFontPressedColor, FFontFocusedColor, FFontDisabledColor);
}
TColor TzkButtonColorOptions::TitleFontColor() const {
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

TzksCtrlState TzkCustomStyledButton::GetCtrlState() {
    TzksCtrlState state = TzkCustomButtonControl::GetCtrlState();
    // The default button looks hot while it would answer Enter.
    if (!FMouseIn && FDefault && FActive && CanFocused() && (state == zksNormal || state == zksFocused))
        return zksHot;
    return state;
}

void TzkCustomStyledButton::ButtonClick() {
    if (DisableClick())
        return;
    if (FModalSetting)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    TzkCustomButtonControl::ButtonClick();
}

void TzkCustomStyledButton::ChangeScale(int M, int D, bool isDpiChange) {
    TzkCustomButtonControl::ChangeScale(M, D, isDpiChange);
    if (M == D || D == 0)
        return;
    auto scale = [&](int V) { return MulDiv(V, M, D); };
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

void TzkCustomStyledButton::FocusChanged(TControl* FocusedControl) {
    if (!CanFocused() || !FDefault)
        return;
    const bool active = dynamic_cast<TzkCustomStyledButton*>(FocusedControl) ? FocusedControl == this : true;
    if (active == FActive)
        return;
    FActive = active;
    RePaintControl();
}

void TzkCustomStyledButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_FOCUSCHANGED:
        FocusChanged(reinterpret_cast<TControl*>(Message.LParam));
        break;
    case CM_DIALOGKEY:
        if (CanFocused()) {
            const WPARAM key = Message.WParam;
            // Like Escape, Enter needs a button that could take the focus: a hidden one (on a page
            // not shown) does not answer.
            const bool enter = key == VK_RETURN && FActive && CanFocus();
            const bool escape = key == VK_ESCAPE && FCancel && CurrentShiftState().Empty() && CanFocus();
            if (enter || escape) {
                ButtonClick();
                Message.Result = 1;
                return;
            }
        }
        break;
    }
    TzkCustomButtonControl::Dispatch(Message);
}

// ---------------------------------------------------------------- properties

void TzkCustomStyledButton::SetStyleKind(TzkButtonStyleKind Value) {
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

void TzkCustomStyledButton::SetDefault(bool Value) {
    if (Value == FDefault)
        return;
    FDefault = Value;
    // Whether it answers Enter now depends on where the focus is.
    TControl* focused = FindControl(GetFocus());
    FActive = Value && (dynamic_cast<TzkCustomStyledButton*>(focused) ? focused == this : true);
    RePaintControl();
}

// ---------------------------------------------------------------- painting

int TzkCustomStyledButton::CustomImageIndex(TzksCtrlState State) const {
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
    const int imageWidth = AImages->Width();
    AMargin = FImageMargin / 2 - imageWidth / 2 - 3;
    ASpacing = FImageMargin + Spacing() - AMargin - imageWidth;
    if (GlowEffect()->Enabled()) {
        AMargin -= GlowEffect()->GlowSize() / 2;
        ASpacing -= GlowEffect()->GlowSize() / 2;
    }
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
    const bool split = HasDropDown() && SplitButton();
    return CanFocused() && Focused() && !split && (ShowFocusRect() || !StyleServices(this)->Enabled());
}

TColor TzkCustomStyledButton::LightTextColor(TzksCtrlState State, bool OwnColor) {
    if (OwnColor && FUseFontColorToStyleColor && State != zksDisabled)
        return GetStyleSystemColor(Font()->Color(), this);
    return GetCheckBoxTextColor(State, this);
}

TColor TzkCustomStyledButton::DrawKindFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State,
                                           TzkButtonFacePaint& Face) {
    const double scale = ScaleFactor();
    const bool showFocus = FaceShowsFocus();
    switch (FStyleKind) {
    case zkbsPushButton:
        DrawPushButtonFace(Canvas, R, State, showFocus, scale, this);
        return GetPushButtonTextColor(State, this);
    case zkbsToolButton:
        DrawToolButtonFace(Canvas, R, State, this);
        return GetToolButtonTextColor(State, this);
    case zkbsPushButtonTransparent:
        if (!IsActiveLook(State))
            return LightTextColor(State, true);
        DrawPushButtonFace(Canvas, R, State, showFocus, scale, this);
        return GetPushButtonTextColor(State, this);
    case zkbsToolButtonTransparent:
        if (!IsActiveLook(State))
            return LightTextColor(State, true);
        DrawToolButtonFaceFramed(Canvas, R, State, this);
        return GetToolButtonTextColor(State, this);
    case zkbsHeaderSection:
        DrawHeaderSection(Canvas, R, State, this);
        return GetHeaderTextColor(State, this);
    case zkbsColorButton: {
        TzkButtonColorOptions& o = *FColorOptions;
        o.SetState(State);
        if (TColor face = o.FaceColor(); face != clNone)
            FillSolid(Canvas, R, face);
        if (TColor frame = o.FrameColor(); frame != clNone && o.FrameWidth() > 0)
            FrameSolid(Canvas, R, frame, o.FrameWidth());
        return o.FontColor();
    }
    case zkbsCustomImage:
    case zkbsCustomImageOverContent: {
        const int index = CustomImageIndex(State);
        if (FCustomImages && FCustomImages->IsIndexAvailable(index)) {
            Face.ContentMargins = FCustomImages->GetContentMargins(index, scale);
            if (FStyleKind == zkbsCustomImage)
                FCustomImages->Draw(Canvas, R, index, scale);
        }
        FColorOptions->SetState(State);
        return FColorOptions->FontColor();
    }
    case zkbsTab:
        DrawTab(Canvas, R, State, this);
        return GetButtonTabTextColor(State, this);
    case zkbsTabTransparent:
        if (!IsActiveLook(State))
            return LightTextColor(State, Enabled());
        DrawTab(Canvas, R, State, this);
        return GetButtonTabTextColor(State, this);
    case zkbsSegmentedLeft:
    case zkbsSegmentedMiddle:
    case zkbsSegmentedRight:
        DrawSegmentedButtonFace(Canvas, R, State, showFocus, SegmentOf(FStyleKind), scale, this);
        return GetPushButtonTextColor(State, this);
    case zkbsSegmentedToolLeft:
    case zkbsSegmentedToolMiddle:
    case zkbsSegmentedToolRight:
        DrawSegmentedToolButtonFace(Canvas, R, State, SegmentOf(FStyleKind), this);
        return GetToolButtonTextColor(State, this);
    case zkbsDropDownCombo:
        DrawPushButtonFace(Canvas, R, State, false, scale, this);
        return GetPushButtonTextColor(State, this);
    default: // transparent and link: no face
        return LightTextColor(State, true);
    }
}

void TzkCustomStyledButton::DrawPressedSplitArea(TCanvas* Canvas, TzksCtrlState State, TColor& ArrowColor) {
    const int W = Width(), H = Height(), S = FSplitWidth;
    const bool themed = StyleServices(this)->Enabled();
    const TRect area = ArrowPosition() == zkapBottom ? TRect(0, H - S, W, H)
                       : RightToLeft()               ? TRect(0, 0, S, H)
                                                     : TRect(W - S, 0, W, H);
    HDC dc = Canvas->Handle();
    TClipRegionGuard clip(dc);
    TRect target = area;
    if (themed && FStyleKind != zkbsColorButton) {
        // The whole face pressed, seen through the split area only: its edges stay the face's.
        IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
        target = TRect(0, 0, W, H);
    }
    const double scale = ScaleFactor();
    switch (FStyleKind) {
    case zkbsPushButton:
    case zkbsPushButtonTransparent:
    case zkbsDropDownCombo:
        DrawPushButtonFace(Canvas, target, zksPressed, false, 1.0, this);
        ArrowColor = GetPushButtonTextColor(zksPressed, this);
        break;
    case zkbsToolButton:
    case zkbsToolButtonTransparent: {
        TRect r = target;
        if (!themed)
            r.Inflate(-1, -1);
        DrawToolButtonFace(Canvas, r, zksPressed, this);
        ArrowColor = GetToolButtonTextColor(zksPressed, this);
        break;
    }
    case zkbsHeaderSection:
        DrawHeaderSection(Canvas, target, zksPressed, this);
        ArrowColor = GetHeaderTextColor(State, this);
        break;
    case zkbsColorButton: {
        TzkButtonColorOptions& o = *FColorOptions;
        o.SetState(zksPressed);
        if (TColor face = o.FaceColor(); face != clNone)
            FillSolid(Canvas, target, face);
        if (TColor frame = o.FrameColor(); frame != clNone && o.FrameWidth() > 0)
            FrameSolid(Canvas, target, frame, o.FrameWidth());
        ArrowColor = o.FontColor();
        o.SetState(State);
        break;
    }
    case zkbsCustomImage: {
        if (FCustomImages && FCustomImages->IsIndexAvailable(FCustomImagePressedIndex))
            FCustomImages->Draw(Canvas, target, FCustomImagePressedIndex, scale);
        FColorOptions->SetState(zksPressed);
        ArrowColor = FColorOptions->FontColor();
        FColorOptions->SetState(State);
        break;
    }
    case zkbsTab:
    case zkbsTabTransparent:
        DrawTab(Canvas, target, zksPressed, this);
        ArrowColor = GetButtonTabTextColor(State, this);
        break;
    case zkbsSegmentedLeft:
    case zkbsSegmentedMiddle:
    case zkbsSegmentedRight:
        DrawSegmentedButtonFace(Canvas, target, zksPressed, false, SegmentOf(FStyleKind), scale, this);
        ArrowColor = GetPushButtonTextColor(zksPressed, this);
        break;
    case zkbsSegmentedToolLeft:
    case zkbsSegmentedToolMiddle:
    case zkbsSegmentedToolRight:
        DrawSegmentedToolButtonFace(Canvas, target, zksPressed, SegmentOf(FStyleKind), this);
        ArrowColor = GetToolButtonTextColor(zksPressed, this);
        break;
    default:
        break;
    }
}

void TzkCustomStyledButton::DrawArrowAndSplitLine(TCanvas* Canvas, TzksCtrlState State,
                                                  const TzkButtonFacePaint& Face, TColor ArrowColor) {
    const int W = Width(), H = Height(), S = FSplitWidth;
    const bool bottom = ArrowPosition() == zkapBottom;
    const bool rtl = RightToLeft();
    const bool styled = IsCustomStyle(this);
    const bool themed = StyleServices(this)->Enabled();
    const double scale = ScaleFactor();
    TRect a = bottom ? TRect(2, H - S, W - 2, H) : rtl ? TRect(0, 2, S, H - 2) : TRect(W - S, 2, W, H - 2);
    // The arrow keeps to the part of the custom image that holds content.
    if (!bottom && Face.ContentMargins.Right > 0) {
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

    switch (FStyleKind) {
    case zkbsUpSpinButton:
        DrawSpinUpButton(Canvas, R, State, scale, this);
        return false;
    case zkbsDownSpinButton:
        DrawSpinDownButton(Canvas, R, State, scale, this);
        return false;
    case zkbsLeftSpinButton:
        DrawSpinLeftButton(Canvas, R, State, scale, this);
        return false;
    case zkbsRightSpinButton:
        DrawSpinRightButton(Canvas, R, State, scale, this);
        return false;
    case zkbsDropDownButton:
        DrawComboButton(Canvas, R, State, false, false, scale, this);
        return false;
    default:
        break;
    }

    if (FStyleKind == zkbsDropDownCombo && State == zksFocused)
        State = zksHot;
    {
        HDC dc = Canvas->Handle();
        TClipRegionGuard clip(dc);
        // While the split drop-down is open the split area is painted pressed afterwards.
        if (themed && FMenuDroppedDown && FStyleKind != zkbsTransparent && FStyleKind != zkbsColorButton &&
            FStyleKind != zkbsLink) {
            const TRect area = SplitArea();
            ExcludeClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
        }
        Face.TextColor = DrawKindFace(Canvas, R, State, Face);
    }
    Canvas->Brush()->SetStyle(bsClear);

    DrawTitle(Canvas, State, Face, R);

    // Caption font and colour.
    Canvas->Font()->Assign(Font());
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
        if (FMenuDroppedDown && FStyleKind != zkbsTransparent && FStyleKind != zkbsLink)
            DrawPressedSplitArea(Canvas, State, arrow);
        DrawArrowAndSplitLine(Canvas, State, Face, arrow);
        Canvas->Brush()->SetStyle(bsClear);
    }

    // The content rectangle.
    if (HasCustomContentMargins(Face)) {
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
    int indent = Face.ContentMargins.Left;
    if (indent < 1)
        indent = 5;
    if (ScaleMarginAndSpacing())
        indent = static_cast<int>(std::nearbyint(indent * scale));
    const int th = Canvas->TextHeight(L"Wq");
    TRect t;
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
    if (GlowEffect()->Enabled())
        r.Inflate(-(GlowEffect()->GlowSize() / 2), -(GlowEffect()->GlowSize() / 2));

    std::wstring text = Caption();
    TCustomImageList* images = Images();
    int index = StateImageIndex(state);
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

void TzkThemedCustomButton::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    TzksCtrlState state = CtrlState;
    TzkButtonFacePaint face;
    if (!DrawFace(Canvas, state, face))
        return;
    DrawContent(Canvas, face.ContentRect, state);
    DrawOverContent(Canvas, state);
}

} // namespace zk
