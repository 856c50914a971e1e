#include "vcl/stdctrls/labels.h"
#include <cwctype>
#include "vcl/graphics/gdiguards.h"

namespace vcl {

// Only the first single & counts. In "Save && E&xit" the pair is skipped as a literal &, then x is
// compared with Key, ignoring case. A & at the very end marks nothing, because the loop stops one
// character early.
bool IsAccel(WPARAM Key, const std::wstring& Caption) {
    for (size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != L'&')
            continue;
        if (Caption[i + 1] == L'&') {
            ++i;
            continue;
        }
        return std::towupper(Caption[i + 1]) == std::towupper(static_cast<wint_t>(Key));
    }
    return false;
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csOpaque, csReplicatable});
    SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout Value) {
    if (Value == FLayout)
        return;
    FLayout = Value;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value) {
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

void TCustomLabel::SetTransparent(bool Value) {
    // There is no field for this: the state is the absence of csOpaque in the control style.
    if (Value == Transparent())
        return;
    TControlStyle s = ControlStyle();
    if (Value)
        s.Exclude(csOpaque);
    else
        s.Include(csOpaque);
    SetControlStyle(s);
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
    if (Value == FShowAccelChar)
        return;
    FShowAccelChar = Value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value) {
    if (Value == FFocusControl)
        return;
    // The label does not own the control it points to. The free notification lets Notification
    // clear the pointer when that control goes away, and the old target is released first so that
    // it stops reporting here.
    if (FFocusControl)
        FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

void TCustomLabel::Loaded() {
    TGraphicControl::Loaded();
    // AdjustBounds does nothing while csLoading is set, so the sizing held back during loading
    // happens here, after the inherited call.
    AdjustBounds();
}

UINT TCustomLabel::DrawTextFlags() const {
    // Indexed by the value of FAlignment, so the order has to follow TAlignment: left, right,
    // centre.
    static constexpr UINT aligns[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    UINT flags = DT_EXPANDTABS | aligns[static_cast<int>(FAlignment)];
    if (FWordWrap)
        flags |= DT_WORDBREAK;
    if (!FShowAccelChar)
        flags |= DT_NOPREFIX;
    return flags;
}

void TCustomLabel::DoDrawText(TRect& Rect, UINT Flags) {
    std::wstring text = GetLabelText();
    // An empty line still has a height (DrawText measures nothing for an empty string).
    if ((Flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == L"&")))
        text = L" ";
    HDC dc = Canvas()->Handle();
    if (Enabled() || (Flags & DT_CALCRECT)) {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), Rect.AsRECT(), Flags);
        return;
    }
    // Disabled: the text engraved, as the system draws disabled static text.
    TRect r = Rect;
    // The light copy goes one pixel down and right and is drawn first, so the shadow-coloured text
    // lies on top of it. Measuring has returned above, which means a disabled label gets the same
    // size as an enabled one.
    r.Offset(1, 1);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnHighlight)));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), r.AsRECT(), Flags);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), Rect.AsRECT(), Flags);
}

void TCustomLabel::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    if (!Transparent()) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->FillRect(r);
    }
    c->Brush()->SetStyle(bsClear);
    c->Font()->Assign(Font());
    UINT flags = DrawTextFlags();
    if (FLayout != tlTop) {
        // Measure, then move the text block down to the middle or the bottom.
        TRect calc = r;
        DoDrawText(calc, flags | DT_CALCRECT);
        // With a client height of 40 and text 16 high, dy is 24 for the bottom and 12 for the
        // middle. Text higher than the label gives a negative dy and starts above the top edge.
        int dy = FLayout == tlBottom ? r.Height() - calc.Height() : (r.Height() - calc.Height()) / 2;
        r.Top += dy;
    }
    SetBkMode(c->Handle(), TRANSPARENT);
    DoDrawText(r, flags);
}

void TCustomLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csLoading))
        return;
    if (Align() == alTop || Align() == alBottom || Align() == alClient)
        return;
    TRect r = ClientRect();
    {
        // Measured on the screen's DC; the canvas keeps the DC it had (a paint may be running).
        TWindowDC screen(nullptr);
        TCanvasDCGuard measuring(*Canvas(), screen);
        Canvas()->Font()->Assign(Font());
        if (!FWordWrap)
            r.Right = r.Left + 32767;
        DoDrawText(r, DrawTextFlags() | DT_CALCRECT);
    }
    // The edge the alignment keeps stays where it is.
    int left = Left();
    if (FAlignment == taRightJustify)
        left += Width() - r.Width();
    else if (FAlignment == taCenter)
        left += (Width() - r.Width()) / 2;
    SetBounds(left, Top(), r.Width(), r.Height());
}

void TCustomLabel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        AdjustBounds();
        Invalidate();
        return;
    case CM_DIALOGCHAR:
        if (FFocusControl && Enabled() && FShowAccelChar && IsAccel(Message.WParam, GetLabelText()) &&
            FFocusControl->CanFocus()) {
            FFocusControl->SetFocus();
            // A result of 1 marks the character as handled. If a condition above fails, the
            // message goes on to the inherited Dispatch.
            Message.Result = 1;
            return;
        }
        break;
    }
    TGraphicControl::Dispatch(Message);
}

} // namespace vcl
