#include "kit/controls/combobox.h"
#include "kit/controls/controlhelpers.h"
#include "kit/controls/customcontrol.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace {

bool IsEditStyle(TComboBoxStyle Style) {
    return Style == csDropDown || Style == csSimple;
}

} // namespace

TzkCustomComboBox::TzkCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}

TzkCustomComboBox::~TzkCustomComboBox() {
    // Sets csDestroying first, so that a removal notice arriving from here on clears the pointer
    // in Notification without invalidating a dying control.
    Destroying();
    ReplaceReference(FImages, static_cast<TCustomImageList*>(nullptr));
}

// There are two ways to a true result. An explicit zkscbPushButton works with any non-edit style;
// a plain csDropDownList gets the look even with zkscbDefault, provided the system's themes are
// enabled and the system is not XP. An owner-drawn list style left at zkscbDefault therefore gives
// false.
bool TzkCustomComboBox::IsPushButtonLook() const {
    if (FStyleKind == zkscbPushButton && !IsEditStyle(Style()))
        return true;
    // The system's themes decide, also while a custom style is active.
    return Style() == csDropDownList && !IsWindowsXP() && TStyleManager::SystemStyle()->Enabled();
}

void TzkCustomComboBox::SetStyleKind(TzkComboStyleKind Value) {
    if (IsEditStyle(Style()))
        Value = zkscbDefault;
    SetAndInvalidate(this, FStyleKind, Value);
}

void TzkCustomComboBox::SetImages(TCustomImageList* Value) {
    if (ReplaceReference(FImages, Value))
        Invalidate();
}

void TzkCustomComboBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomComboBox::Notification(AComponent, Operation);
    ForgetRemovedImages(this, FImages, AComponent, Operation);
}

void TzkCustomComboBox::SetStyle(TComboBoxStyle Value) {
    // The inherited call must come first: UpdateItemHeightFromFont reads Style() and returns at
    // once unless it is already csDropDown.
    TCustomComboBox::SetStyle(Value);
    if (Value == csDropDown) {
        UpdateItemHeightFromFont();
        FStyleKind = zkscbDefault;
    } else if (Value == csSimple) {
        FStyleKind = zkscbDefault;
    }
}

void TzkCustomComboBox::SetItemHeight(int Value) {
    TCustomComboBox::SetItemHeight(Value);
}

void TzkCustomComboBox::UpdateItemHeightFromFont() {
    if (Style() != csDropDown)
        return;
    // A one-pixel bitmap supplies a canvas for measuring, so no window handle is needed. A text
    // height of 15 gives an item height of 17.
    TBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas()->Font()->Assign(Font());
    SetItemHeight(measure.Canvas()->TextHeight(L"Wq") + 2);
}

void TzkCustomComboBox::ChangeScale(int M, int D, bool isDpiChange) {
    // Worked out before the inherited call, which may change the height itself. Going from 96 to
    // 144 dpi, an item height of 16 becomes MulDiv(16, 144, 96) = 24.
    const int newItemHeight = MulDiv(ItemHeight(), M, D);
    const int oldHeight = Height();
    TCustomComboBox::ChangeScale(M, D, isDpiChange);
    // List styles take the scaled height every time. Edit styles take it only during loading, and
    // only when the inherited scaling left the control's height as it was.
    if (!IsEditStyle(Style()) || (ComponentState().Contains(csLoading) && Height() == oldHeight))
        SetItemHeight(newItemHeight);
}

void TzkCustomComboBox::SetFluentUIOpaque(bool Value) {
    SetFluentOpaque(this, FFluentUIOpaque, Value);
}

bool TzkCustomComboBox::IsFluentOpaqueActive() const {
    return FluentOpaqueActive(this, FFluentUIOpaque);
}

void TzkCustomComboBox::CreateParams(TCreateParams& Params) {
    TCustomComboBox::CreateParams(Params);
    // Every item is drawn here, whatever the style: the variable owner-drawn flag stands beside
    // the style's own, and the strings stay the list's.
    Params.Style = (Params.Style & ~CBS_OWNERDRAWFIXED) | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
    // CreateWnd relies on this flag: SetLayeredWindowAttributes works only on a layered window.
    if (IsFluentOpaqueActive())
        Params.ExStyle |= WS_EX_LAYERED;
}

void TzkCustomComboBox::CreateWnd() {
    TCustomComboBox::CreateWnd();
    FDropDownItemIndex = -1;
    if (!IsFluentOpaqueActive())
        return;
    StartFluentOpaqueWindow(this);
}

// ---------------------------------------------------------------- items

void TzkCustomComboBox::DrawComboItem(TCanvas* Canvas, const TRect& R, bool InEditPart, TOwnerDrawState State,
                                      int Index) {
    TzkItemContent content;
    content.Images = FImages;
    OnGetDrawItemParams(Index, State, Canvas, content.Images, content.ImageIndex);
    content.DefaultImageIndex = FImageIndex;
    content.TitleDivider = FTitleDivider;
    content.WordBreak = FWordBreak;
    TRect r = R;
    r.Left += 2;
    r.Right -= 2;
    std::wstring text = Index >= 0 && Index < Items()->Count() ? Items()->Strings(Index) : std::wstring();
    DrawItemContent(Canvas, r, Index, std::move(text), content, this);
}

void TzkCustomComboBox::CNDrawItem(TMessage& Message) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam);
    Message.Result = 1;
    const TOwnerDrawState state = OwnerDrawStateFromItemState(dis->itemState);
    const int index = static_cast<int>(dis->itemID);
    const TRect itemRect = dis->rcItem;
    const bool styled = IsCustomStyle(this);
    if (index < 0) {
        if (state.Contains(odFocused) && !itemRect.IsEmpty()) {
            TDCCanvas canvas(dis->hDC);
            canvas.Font()->SetColor(StyleElements().Contains(seFont) && styled
                                        ? GetStyleSystemColor(clWindowText, this)
                                        : Font()->Color());
            DrawFocusRectDotted(&canvas, itemRect, ScaleFactor());
        }
        return;
    }
    if (itemRect.IsEmpty())
        return;
    const int w = itemRect.Width(), h = itemRect.Height();
    TBitmap buffer;
    buffer.SetSize(w, h);
    TCanvas* c = buffer.Canvas();
    c->Font()->Assign(Font());
    const TRect r(0, 0, w, h);

    const bool selected = state.Contains(odSelected);
    const auto [text, fill] =
        GetItemColors(this, selected, {FSelectionStyle, FSelectionColor, FSelectionTextColor});
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(fill);
    c->FillRect(r);
    c->Font()->SetColor(text);
    if (selected && FSelectionStyle == zkstStyled) {
        c->Font()->SetColor(GetSelectionTextColor(this));
        DrawSelection(c, r, state.Contains(odFocused) && !DroppedDown(), true, this);
    }
    c->Brush()->SetStyle(bsClear);
    if (OnDrawItem.Assigned())
        OnDrawItem(index, state, c, r);
    else
        DrawComboItem(c, r, false, state, index);
    BitBlt(dis->hDC, itemRect.Left, itemRect.Top, w, h, c->Handle(), 0, 0, SRCCOPY);
}

void TzkCustomComboBox::CNMeasureItem(TMessage& Message) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
    // MeasureItem may change the height; a result of zero or less falls back to ItemHeight(), so a
    // row cannot be given a negative height that wraps to a huge unsigned one.
    int height = ItemHeight();
    MeasureItem(static_cast<int>(mis->itemID), height);
    mis->itemHeight = static_cast<UINT>(height > 0 ? height : ItemHeight());
    Message.Result = 1;
}

// ---------------------------------------------------------------- the push-button face

TzksCtrlState TzkCustomComboBox::FaceState() {
    if (!Enabled())
        return zksDisabled;
    if (DroppedDown())
        return zksPressed;
    // This is the exact opposite of the focus rectangle's condition in PaintFace, so focus shows
    // either as a face state or as a dotted rectangle, not both.
    if (Focused() && !FShowFocusRect && IsCustomStyle(this))
        return zksFocused;
    if (FMouseInControl && !ComponentState().Contains(csDesigning))
        return zksHot;
    return zksNormal;
}

void TzkCustomComboBox::PaintFace(HDC DC) {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0)
        return;
    TBitmap buffer;
    buffer.SetSize(w, h);
    TCanvas* c = buffer.Canvas();
    {
        auto* zkParent = dynamic_cast<TzkCustomControl*>(Parent());
        const bool old = zkParent && zkParent->GettingControlBG();
        if (zkParent)
            zkParent->SetGettingControlBG(true);
        // The destructor puts back the earlier flag even if painting the background throws, and a
        // nested call leaves an outer caller's true in place. The block ends before the face
        // itself is drawn.
        struct TReset {
            TzkCustomControl* Parent;
            bool Old;
            ~TReset() {
                if (Parent)
                    Parent->SetGettingControlBG(Old);
            }
        } reset{zkParent, old};
        PaintParentBackground(this, c);
    }
    const TzksCtrlState state = FaceState();
    const double scale = ScaleFactor();
    const bool styled = IsCustomStyle(this);
    TRect r(0, 0, w, h);
    DrawComboFace(c, r, state, false, 1.0, this);
    c->Font()->Assign(Font());
    const TColor textColor = GetPushButtonTextColor(state, this);
    c->Font()->SetColor(textColor);

    r.Inflate(-2, -2);
    // For a width of 120 and a 17-pixel button, the inside runs from 2 to 118, the button takes
    // 101 to 118, and the item is left with 4 to 99 after its padding. Right-to-left alignment
    // puts the button at 2 to 19 instead.
    const int b = GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(CurrentPPI()));
    TRect button;
    if (UseRightToLeftAlignment()) {
        button = TRect(2, r.Top, r.Left + b, r.Bottom);
        r.Left += b;
    } else {
        button = TRect(r.Right - b, r.Top, w - 2, r.Bottom);
        r.Right -= b;
    }
    TRect focus = r;
    r.Left += 2;
    r.Right -= 2;

    const bool dropped = DroppedDown();
    const int index = dropped ? FDropDownItemIndex : ItemIndex();
    // The item gets an empty state, so neither a handler nor DrawComboItem sees it as selected;
    // its text keeps the face's colour.
    if (index != -1) {
        c->Brush()->SetStyle(bsClear);
        if (OnDrawItem.Assigned())
            OnDrawItem(index, TOwnerDrawState{}, c, r);
        else
            DrawComboItem(c, r, true, TOwnerDrawState{}, index);
    }
    if (Focused() && !dropped && (FShowFocusRect || !styled)) {
        focus.Inflate(-1, -1);
        c->Font()->SetColor(textColor);
        DrawFocusRectDotted(c, focus, scale);
    }
    if (!styled && StyleServices(this)->Enabled() && !IsWindowsXP())
        DrawComboButton(c, button, Enabled() ? zksNormal : zksDisabled, true, false, scale, this);
    else
        DrawDropDownArrow(c, button, textColor, scale, this);
    BitBlt(DC, 0, 0, w, h, c->Handle(), 0, 0, SRCCOPY);
}

void TzkCustomComboBox::WMPaint(TMessage& Message) {
    // A DC in WParam comes from a caller such as PaintToDC. BeginPaint must not run then, since it
    // would validate the window without anything reaching the screen.
    if (Message.WParam) {
        PaintFace(Message.DC());
        Message.Result = 0;
        return;
    }
    PAINTSTRUCT ps{};
    // The erase step inside BeginPaint would paint the face a second time.
    FInPaint = true;
    HDC dc = BeginPaint(Handle(), &ps);
    FInPaint = false;
    // Declared before the buffered paint, so it is destroyed after it: the buffer is finished
    // while the DC is still valid, also on the early return.
    struct TEnd {
        HWND Wnd;
        PAINTSTRUCT* PS;
        ~TEnd() { EndPaint(Wnd, PS); }
    } end{Handle(), &ps};
    const bool buffered =
        (ControlState().Contains(csGlassPaint) || (CanUseDwmBufferedPaint() && IsDwmCompositionActive())) &&
        sysapi::BeginBufferedPaint && sysapi::EndBufferedPaint;
    if (buffered) {
        TOpaqueBufferedPaint buffer(dc, RECT{0, 0, Width(), Height()});
        if (buffer.DC()) {
            PaintFace(buffer.DC());
            Message.Result = 0;
            return;
        }
    }
    PaintFace(dc);
    Message.Result = 0;
}

void TzkCustomComboBox::PaintToDC(HDC DC, int X, int Y) {
    if (!DC)
        return;
    TSaveDCGuard saved(DC);
    POINT old{};
    // PaintFace draws from (0, 0), so the origin moves instead. The clip is set afterwards and is
    // relative to the new origin; the guard undoes both.
    OffsetViewportOrgEx(DC, X, Y, &old);
    IntersectClipRect(DC, 0, 0, Width(), Height());
    IncludeState(csPaintCopy);
    struct TExclude {
        TzkCustomComboBox* Self;
        ~TExclude() { Self->ExcludeState(csPaintCopy); }
    } exclude{this};
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
}

void TzkCustomComboBox::RepaintNow() {
    if (HandleAllocated())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void TzkCustomComboBox::WithoutRedraw(TMessage& Message) {
    if (!HandleAllocated() || !IsPushButtonLook() || !IsWindowVisible(Handle())) {
        TCustomComboBox::Dispatch(Message);
        return;
    }
    {
        TRedrawOffGuard redrawOff(Handle());
        TCustomComboBox::Dispatch(Message);
    }
    if (HandleAllocated())
        RepaintNow();
}

void TzkCustomComboBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETOBJECT:
        if (AnswerAccessibilityMessage(this, this, Message))
            return;
        break;
    case CN_DRAWITEM:
        CNDrawItem(Message);
        return;
    case CN_MEASUREITEM:
        CNMeasureItem(Message);
        return;
    case CN_COMMAND:
        switch (HIWORD(Message.WParam)) {
        case CBN_DROPDOWN:
        case CBN_SELCHANGE:
            FDropDownItemIndex = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
            TCustomComboBox::Dispatch(Message);
            if (IsPushButtonLook())
                RepaintNow();
            if (HIWORD(Message.WParam) == CBN_SELCHANGE)
                NotifyAccessible(this, EVENT_OBJECT_VALUECHANGE);
            return;
        case CBN_CLOSEUP:
            TCustomComboBox::Dispatch(Message);
            if (IsPushButtonLook())
                Invalidate();
            return;
        }
        break;
    case CM_FONTCHANGED:
        TCustomComboBox::Dispatch(Message);
        UpdateItemHeightFromFont();
        Invalidate();
        return;
    case CM_ENABLEDCHANGED:
        TCustomComboBox::Dispatch(Message);
        Invalidate();
        return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        FMouseInControl = Message.Msg == CM_MOUSEENTER;
        TCustomComboBox::Dispatch(Message);
        if (IsPushButtonLook())
            Invalidate();
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CB_SETCURSEL:
        WithoutRedraw(Message);
        return;
    case WM_PAINT:
        if (IsPushButtonLook()) {
            WMPaint(Message);
            return;
        }
        break;
    case WM_ERASEBKGND:
        if (IsPushButtonLook()) {
            if (Message.WParam && !FInPaint)
                PaintFace(Message.DC());
            Message.Result = 1;
            return;
        }
        break;
    case WM_TIMER:
        if (HandleFluentOpaqueTimer(this, Message))
            return;
        break;
    case WM_CHECKPARENTBG:
        if (IsPushButtonLook())
            RepaintNow();
        return;
    }
    TCustomComboBox::Dispatch(Message);
}

} // namespace zk
