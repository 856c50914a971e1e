/*
 * Draws a caption and fits the control's size to it. Setters that affect the look store their
 * value and go through Changed, which resizes where the text's extent may differ and then
 * repaints. While the form loads Changed does nothing, and Loaded sizes the label instead.
 * AdjustLabelBounds measures with DrawLabelText, which DrawControl also uses for text without a
 * glow, so both follow the same text rules. The glow's size and offset enter both calculations,
 * which must be kept in step.
 */
#include "kit/controls/label.h"
#include "kit/drawutils/highcontrast.h"
#include <algorithm>
#include "vcl/stdctrls/labels.h"

namespace zk {

TzkLabel::TzkLabel(TComponent* AOwner)
    : TzkCustomControl(AOwner), FGlowEffect(std::make_unique<TzkGlowEffect>()) {
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks, csReplicatable});
    SetBounds(0, 0, 65, 17);
    FGlowEffect->SetControl(this);
    FGlowEffect->SetColor(clBtnShadow);
    // Installed after SetColor, so the default colour set above does not run it.
    FGlowEffect->OnChange = [this](TObject*) {
        if (Loading())
            return;
        RePaintControl();
        AdjustLabelBounds();
    };
}

TzkLabel::~TzkLabel() {
    // Marks the label as being destroyed while its own members still exist; the base destructors
    // run only after they are gone.
    Destroying();
}

void TzkLabel::Changed(bool Resize) {
    if (Loading())
        return;
    // The bounds are settled before the repaint, so the paint sees the final size.
    if (Resize)
        AdjustLabelBounds();
    RePaintControl();
}

void TzkLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    Changed(true);
}

void TzkLabel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed(false);
}

void TzkLabel::SetVertAlignment(TzkVertAlignment Value) {
    if (Value == FVertAlignment)
        return;
    FVertAlignment = Value;
    Changed(false);
}

void TzkLabel::SetWordWrap(bool Value) {
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    Changed(true);
}

void TzkLabel::SetShowEllipsis(bool Value) {
    if (Value == FShowEllipsis)
        return;
    FShowEllipsis = Value;
    // No resize: TextFlags adds an ellipsis only with AutoSize off, so it cannot affect a size
    // taken from the text.
    Changed(false);
}

void TzkLabel::SetPathEllipsis(bool Value) {
    if (Value == FPathEllipsis)
        return;
    FPathEllipsis = Value;
    Changed(false);
}

void TzkLabel::SetShowAccelChar(bool Value) {
    if (Value == FShowAccelChar)
        return;
    FShowAccelChar = Value;
    // With accelerators off, an & is shown as a character instead of marking the next one, so the
    // text's width can change.
    Changed(true);
}

void TzkLabel::SetUseFontColorToStyleColor(bool Value) {
    if (Value == FUseFontColorToStyleColor)
        return;
    FUseFontColorToStyleColor = Value;
    Changed(false);
}

void TzkLabel::SetGlowEffect(const TzkGlowEffect* Value) {
    FGlowEffect->Assign(Value);
    if (Loading())
        return;
    RePaintControl();
    AdjustLabelBounds();
}

void TzkLabel::SetFocusControl(TWinControl* Value) {
    ReplaceReference(FFocusControl, Value);
}

void TzkLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // The focus control can be freed before the label; a pointer kept here would be used by the
    // next CM_DIALOGCHAR.
    if (AComponent == FFocusControl)
        FFocusControl = nullptr;
    FDragger.Forget(AComponent);
}

void TzkLabel::Loaded() {
    TzkCustomControl::Loaded();
    // Must follow the inherited call, which ends the loading state; until then AdjustLabelBounds
    // returns at once.
    AdjustLabelBounds();
}

UINT TzkLabel::TextFlags() const {
    // Indexed by TAlignment, whose order is left, right, center: taCenter is 2 and picks
    // DT_CENTER.
    static constexpr UINT aligns[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    UINT flags = DT_EXPANDTABS | aligns[static_cast<int>(FAlignment)];
    if (FWordWrap)
        flags |= DT_WORDBREAK;
    if (!FShowAccelChar)
        flags |= DT_NOPREFIX;
    flags = DrawTextBiDiModeFlags(flags);
    // PathEllipsis only chooses the kind of ellipsis; without ShowEllipsis it has no effect.
    if (!FAutoSize && FShowEllipsis)
        flags |= FPathEllipsis ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS;
    return flags;
}

void TzkLabel::DrawLabelText(TCanvas* Canvas, TRect& Rect, UINT Flags) {
    std::wstring text = GetLabelText();
    // Measured, an empty text is still one line high.
    if ((Flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == L"&")))
        text += L' ';
    // AdjustLabelBounds passes flags without DT_NOPREFIX, so it is added here to measure an & as
    // it will be drawn.
    if (!FShowAccelChar)
        Flags |= DT_NOPREFIX;
    DrawTextW(Canvas->Handle(), text.c_str(), static_cast<int>(text.size()), Rect.AsRECT(), Flags);
}

bool TzkLabel::GlowNeedsUpdate(TCanvas* Canvas, const TRect& R, UINT Flags) {
    // The image is built for the text box alone: where the box sits does not change it.
    return FGlow.NeedsUpdate(TzkCaptionGlowInputs::Of(Canvas, GetLabelText(), *FGlowEffect, FWordWrap, false,
                                                      R.Width(), R.Height(), Flags));
}

void TzkLabel::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    Canvas->Font()->Assign(Font());
    // System colours come first, then the style's. If neither applies, the colour of the assigned
    // font stays.
    if (SystemColorsOnly(this)) {
        Canvas->Font()->SetColor(GetCheckBoxTextColor(CtrlState, this));
    } else if (StyleElements().Contains(seFont) && IsCustomStyle(this)) {
        if (!Enabled() || !FUseFontColorToStyleColor)
            Canvas->Font()->SetColor(GetCheckBoxTextColor(CtrlState, this));
        else
            Canvas->Font()->SetColor(GetStyleSystemColor(Font()->Color(), this));
    }
    Canvas->Brush()->SetStyle(bsClear);

    const bool glow = FGlowEffect->Enabled();
    const int g = FGlowEffect->GlowSize(), o = FGlowEffect->Offset();
    // With glow size 4 and offset 2, a text 50 wide gets a label 60 wide from AdjustLabelBounds,
    // and this box runs from 2 to 54, enough for the text. An offset larger than the glow size
    // would make Left and Top negative, hence the clamps.
    TRect r = glow ? TRect(g - o, g - o, Width() - g - o, Height() - g - o) : TRect(0, 0, Width(), Height());
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    const UINT flags = TextFlags();

    if (FVertAlignment != zkvtaTop) {
        // Measured on a copy, because DT_CALCRECT overwrites the rectangle it is given.
        TRect calc = r;
        DrawLabelText(Canvas, calc, flags | DT_CALCRECT);
        const int textHeight = calc.Height();
        if (FVertAlignment == zkvtaCenter) {
            // Height 40 and text height 16 give 12 to 28. Text taller than the label gets a
            // negative Top and overflows both edges.
            r.Top = (Height() - textHeight) / 2;
            r.Bottom = r.Top + textHeight;
        } else {
            r.Top = Height() - textHeight;
            r.Bottom = r.Top + textHeight;
            // Lifts the text to leave room for the glow below it: with height 40, text 16, glow 4
            // and offset 2, the box 24 to 40 becomes 18 to 34.
            if (glow)
                r.Offset(0, -(g + o));
        }
    }

    if (glow) {
        // Ask once per paint and use the answer: the check remembers the new inputs, so a second
        // call would report the old image as current.
        const bool rebuild = GlowNeedsUpdate(Canvas, r, flags);
        DrawTextWithGlow(FGlow.Bitmap(), rebuild, Canvas, r, GetLabelText(), flags, o,
                         FGlowEffect->GetColor(), g, FGlowEffect->Intensive(), FGlowEffect->GetAlphaValue(),
                         false, !FShowAccelChar);
    } else {
        DrawLabelText(Canvas, r, flags);
    }
}

void TzkLabel::AdjustLabelBounds() {
    if (Loading() || !FAutoSize)
        return;
    // Under these alignments the parent dictates the width, so sizing to the text would work
    // against it. Labels aligned left or right are still sized.
    if (Align() == alTop || Align() == alBottom || Align() == alClient)
        return;
    const bool glow = FGlowEffect->Enabled();
    const int margin = glow ? FGlowEffect->Offset() + 2 * FGlowEffect->GlowSize() : 0;
    TBitmap scratch(1, 1);
    TCanvas* canvas = scratch.Canvas();
    canvas->Font()->Assign(Font());
    // Wrapped text is measured in the width left for it; the whole width (glow margin included)
    // would let the label grow by the margin at every adjustment.
    TRect r(0, 0, std::max(Width() - margin, 0), Height());
    UINT flags = DT_EXPANDTABS | DT_CALCRECT;
    if (FWordWrap)
        flags |= DT_WORDBREAK;
    DrawLabelText(canvas, r, flags);
    // The rectangle starts at 0, so its Right and Bottom are the measured width and height.
    const int w = r.Right + margin, h = r.Bottom + margin;
    TAlignment anchor = FAlignment;
    // Right-to-left layout mirrors the sides, so a left-justified label there keeps its right
    // edge.
    if (UseRightToLeftAlignment()) {
        if (anchor == taLeftJustify)
            anchor = taRightJustify;
        else if (anchor == taRightJustify)
            anchor = taLeftJustify;
    }
    // A right anchor keeps the right edge in place: Left 100 and width 50 growing to 70 gives Left
    // 80, still ending at 150. Centered labels keep their left edge.
    const int left = anchor == taRightJustify ? Left() + Width() - w : Left();
    SetBounds(left, Top(), w, h);
}

void TzkLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseDown(Button, Shift, X, Y);
    // The second press of a double click carries ssDouble and starts no drag.
    if (Button == mbLeft && !Shift.Contains(ssDouble) && FDragForm)
        FDragger.Begin(this, FDragTopForm);
}

void TzkLabel::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseMove(Shift, X, Y);
    FDragger.Move();
}

void TzkLabel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseUp(Button, Shift, X, Y);
    // Releasing any button ends the drag, not just the left one.
    FDragger.End();
}

void TzkLabel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_BIDIMODECHANGED:
        TzkCustomControl::Dispatch(Message);
        Changed(true);
        return;
    case CM_DIALOGCHAR:
        TzkCustomControl::Dispatch(Message);
        // Focus moves only if the target can take it; otherwise the result is left as the
        // inherited handler set it. Result 1 reports the key as handled.
        if (FFocusControl && Enabled() && FShowAccelChar && IsAccel(Message.WParam, GetLabelText()) &&
            FFocusControl->CanFocus()) {
            FFocusControl->SetFocus();
            Message.Result = 1;
        }
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

} // namespace zk
