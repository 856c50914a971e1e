/*
 * Runs the check state of a button and paints its box, caption and image. A user's click steps the
 * state and then fires the base click, while a state set from code fires that click itself;
 * FChanging, shared by both paths, keeps one change from firing twice. Painting works on a single
 * rectangle: the box, custom or from the style, takes its strip at one edge first, and the caption
 * and image are then laid out in what is left, with or without a glow.
 */
#include "kit/controls/checkbox.h"

namespace zk {

TzkCheckBox::TzkCheckBox(TComponent* AOwner) : TzkCustomButtonControl(AOwner) {}

// The collection is not owned here; without this call it would go on to notify a destroyed check
// box when it is freed.
TzkCheckBox::~TzkCheckBox() {
    if (FCustomImages)
        FCustomImages->RemoveFreeNotification(this);
}

TzksCtrlState TzkCheckBox::GetCtrlState() {
    if (!Enabled())
        return zksDisabled;
    // A held press shows only while the mouse is over the control, but FIsDown shows pressed
    // wherever the mouse is.
    if ((FMouseIn && FPressed) || FIsDown)
        return zksPressed;
    return FMouseIn ? zksHot : zksNormal;
}

bool TzkCheckBox::GetGlowParams(TzksCtrlState State, TColor& Color, std::uint8_t& Alpha, int& Size) {
    // A check box never paints focused, but its glow shows the focus.
    if (State == zksNormal && CanFocused() && Focused())
        State = zksFocused;
    return TzkCustomButtonControl::GetGlowParams(State, Color, Alpha, Size);
}

void TzkCheckBox::ButtonClick() {
    if (DisableClick())
        return;
    // Clicks go unchecked, checked, unchecked, or with AllowGrayed unchecked, grayed, checked,
    // unchecked. A click arriving while a change is under way leaves the state alone but still
    // reaches the base click.
    if (!FChanging) {
        FChanging = true;
        // Clears the flag at the end of this block, even on an exception, and so before the base
        // click below: a handler that sets the state there causes one more click.
        struct TReset {
            bool& Flag;
            ~TReset() { Flag = false; }
        } reset{FChanging};
        switch (FState) {
        case cbUnchecked:
            SetState(FAllowGrayed ? cbGrayed : cbChecked);
            break;
        case cbChecked:
            SetState(cbUnchecked);
            break;
        case cbGrayed:
            SetState(cbChecked);
            break;
        }
    }
    TzkCustomButtonControl::ButtonClick();
}

void TzkCheckBox::SetState(TCheckBoxState Value) {
    if (Value == FState)
        return;
    FState = Value;
    RePaintControl();
    NotifyAccessible(this, EVENT_OBJECT_STATECHANGE);
    // ButtonClick fires the click itself after its own change. A handler that changes the state
    // during the click below also ends here, which stops the recursion.
    if (FChanging)
        return;
    FChanging = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FChanging};
    TzkCustomButtonControl::ButtonClick();
}

void TzkCheckBox::SetAlignment(TAlignment Value) {
    if (Value != taLeftJustify && Value != taRightJustify)
        return;
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    RePaintControl();
}

void TzkCheckBox::SetCustomImages(TzkCustomImageCollection* Value) {
    if (!ReplaceReference(FCustomImages, Value))
        return;
    RePaintControl();
}

void TzkCheckBox::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomButtonControl::Notification(AComponent, Operation);
    // With the pointer cleared, DrawControl falls back to the style's box.
    if (Operation == opRemove && AComponent == FCustomImages)
        FCustomImages = nullptr;
}

void TzkCheckBox::ChangeScale(int M, int D, bool isDpiChange) {
    TzkCustomButtonControl::ChangeScale(M, D, isDpiChange);
    // MulDiv returns -1 for a zero divisor, which would become the spacing. It rounds to nearest:
    // a spacing of 1 scaled by 144/96 becomes 2.
    if (M == D || D == 0)
        return;
    SetSpacing(MulDiv(Spacing(), M, D));
}

bool TzkCheckBox::BoxAtRight() const {
    // Right-to-left reading flips the side: taLeftJustify puts the box right, taLeftJustify with
    // right-to-left puts it left.
    return (FAlignment == taLeftJustify) != RightToLeft();
}

int TzkCheckBox::CustomImageIndexFor(TCheckBoxState Check, TzksCtrlState Ctrl, std::uint8_t& Alpha) const {
    const int row = Check == cbChecked ? 1 : Check == cbGrayed ? 2 : 0;
    int column = 0;
    switch (Ctrl) {
    case zksHot:
        column = 1;
        break;
    case zksPressed:
        column = 2;
        break;
    case zksDisabled:
        column = 3;
        break;
    default:
        break;
    }
    Alpha = 255;
    int index = FIndex[row][column];
    // Only -1 falls back to the normal column. With a checked row of 5, -1, -1, -1, hot gives 5 at
    // alpha 255 and disabled gives 5 at 120; a row of all -1 still returns -1.
    if (index == -1) {
        index = FIndex[row][0];
        // No image of its own for disabled: the normal one, faded.
        if (Ctrl == zksDisabled)
            Alpha = DisabledCheckImageAlpha;
    }
    return index;
}

void TzkCheckBox::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    const int W = Width(), H = Height();
    const double scale = ScaleFactor();
    const bool rtl = RightToLeft();
    const bool disabled = CtrlState == zksDisabled;
    TRect R(0, 0, W, H);

    TColor textColor = !disabled && FUseFontColorToStyleColor ? GetStyleSystemColor(Font()->Color(), this)
                                                              : GetCheckBoxTextColor(CtrlState, this);
    Canvas->Font()->Assign(Font());
    if (StyleElements().Contains(seFont) && (IsCustomStyle(this) || disabled))
        Canvas->Font()->SetColor(textColor);

    const bool atRight = BoxAtRight();
    // The normal checked image decides whether custom marks are used at all, and its width serves
    // every state, so the caption does not shift when the state changes.
    if (FCustomImages && FCustomImages->IsIndexAvailable(CustomCheckedImageIndex())) {
        const int w = FCustomImages->GetWidth(CustomCheckedImageIndex(), scale);
        const int h = FCustomImages->GetHeight(CustomUnCheckedImageIndex(), scale);
        const int top = (H - h) / 2;
        // The image at the outer edge, 5 pixels of the box's width between it and the caption.
        const TRect image =
            atRight ? TRect(R.Right - w, top, R.Right, top + h) : TRect(R.Left, top, R.Left + w, top + h);
        if (atRight)
            R.Right -= w + 7;
        else
            R.Left += w + 7;
        std::uint8_t alpha = 255;
        const int index = CustomImageIndexFor(FState, CtrlState, alpha);
        // An index the collection lacks draws nothing, though its space stays reserved. The alpha
        // reaches only DrawBitmap, not Draw.
        if (FCustomImages->IsIndexAvailable(index)) {
            auto* plain = dynamic_cast<TzkImageCollection*>(FCustomImages);
            TBitmap* bitmap = plain ? plain->Images()->Items(index)->Bitmap() : nullptr;
            if (bitmap && !bitmap->Empty())
                plain->DrawBitmap(Canvas, image, index, alpha);
            else
                FCustomImages->Draw(Canvas, image, index, scale);
        }
    } else {
        // The width includes a gap of 5. In a control 100 wide with a box size of 13, a box at the
        // right spans 87 to 100 and the caption ends at 82.
        const int w = GetCheckBoxSize(Canvas, this, scale) + 5;
        TRect box = atRight ? TRect(R.Right - w + 5, R.Top, R.Right, R.Bottom)
                            : TRect(R.Left, R.Top, R.Left + w, R.Bottom);
        if (atRight)
            R.Right -= w;
        else
            R.Left += w;
        box.Top += 1;
        DrawCheckBox(Canvas, box, CtrlState, FState, scale, this);
    }
    Canvas->Brush()->SetStyle(bsClear);

    TButtonLayout layout = Layout();
    // The room is taken whenever the glow is enabled, even in a state that draws none, so the
    // layout area is the same in all states.
    if (GlowEffect()->Enabled()) {
        const int g = GlowEffect()->GlowSize() / 2;
        R.Inflate(-g, -g);
    } else if (ShowFocusRect()) {
        // Room for the focus rectangle on the side away from the box.
        if (layout == blGlyphLeft && atRight)
            R.Offset(2, 0);
        else if (layout == blGlyphRight && !atRight)
            R.Offset(-2, 0);
    }
    const int margin = layout == blGlyphTop || layout == blGlyphBottom ? -1 : 0;
    const bool centred = layout == blGlyphTop || layout == blGlyphBottom;
    // Mirroring comes after the focus offset, which tests the layout as set. The else matters: two
    // separate tests would swap the layout and swap it straight back.
    if (rtl && layout == blGlyphLeft)
        layout = blGlyphRight;
    else if (rtl && layout == blGlyphRight)
        layout = blGlyphLeft;
    const bool focus = CanFocused() && Focused() && ShowFocusRect();
    const std::wstring& text = Caption();
    TCustomImageList* images = Images();
    const int index = ImageIndex();

    TColor glowColor = clNone;
    std::uint8_t glowAlpha = 0;
    int glowSize = 0;
    if (GlowEffect()->Enabled() && GetGlowParams(CtrlState, glowColor, glowAlpha, glowSize)) {
        // The check also remembers the new inputs, so its answer has to reach the painter in this
        // same paint; a second call would report no change and leave old buffers in use.
        const bool recreate = GlowBufferNeedsUpdate(Canvas, glowColor, images, index, R, glowAlpha, glowSize);
        auto draw = centred ? DrawImageAndTextGlow : DrawImageAndTextGlowLeft;
        draw(FGlowBuffer, FGlowImageBuffer, recreate, Canvas, R, margin, Spacing(), layout, text, index,
             images, !disabled, false, clNone, focus, rtl, false, scale, WordWrap(), glowColor, glowSize,
             glowAlpha, GlowEffect()->Offset(), GlowEffect()->Intensive(), ImageGlow());
    } else if (centred) {
        DrawImageAndText(Canvas, R, margin, Spacing(), layout, text, index, images, !disabled, false, clNone,
                         focus, rtl, false, scale, WordWrap());
    } else {
        DrawImageAndTextEllipsis(Canvas, R, margin, Spacing(), layout, text, index, images, !disabled, false,
                                 clNone, focus, rtl, false, scale, WordWrap(), false);
    }
}

} // namespace zk
