#include "kit/extcontrols/listbox.h"
#include <algorithm>
#include <vector>
#include "kit/controls/controlhelpers.h"
#include "kit/controls/customcontrol.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

namespace {

// The same GDI font (the colour is not part of it).
bool SameFont(TFont* A, TFont* B) {
    return A->Name() == B->Name() && A->Height() == B->Height() && A->Style() == B->Style() &&
           A->Quality() == B->Quality() && A->Orientation() == B->Orientation();
}

} // namespace

TzkCustomListBox::TzkCustomListBox(TComponent* AOwner)
    : TCustomListBox(AOwner), FTabWidths(std::make_unique<TStringList>()) {
    SetStyle(lbOwnerDrawFixed);
    FTabWidths->OnChange = [this](TObject*) { Invalidate(); };
}

TzkCustomListBox::~TzkCustomListBox() {
    Destroying();
    ReplaceReference(FImages, static_cast<TCustomImageList*>(nullptr));
}

void TzkCustomListBox::SetImages(TCustomImageList* Value) {
    if (ReplaceReference(FImages, Value))
        Invalidate();
}

void TzkCustomListBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomListBox::Notification(AComponent, Operation);
    ForgetRemovedImages(this, FImages, AComponent, Operation);
}

void TzkCustomListBox::SetFluentUIOpaque(bool Value) {
    SetFluentOpaque(this, FFluentUIOpaque, Value);
}

void TzkCustomListBox::CreateParams(TCreateParams& Params) {
    TCustomListBox::CreateParams(Params);
    if (FluentOpaqueActive(this, FFluentUIOpaque))
        Params.ExStyle |= WS_EX_LAYERED;
}

void TzkCustomListBox::CreateWnd() {
    TCustomListBox::CreateWnd();
    if (!FluentOpaqueActive(this, FFluentUIOpaque))
        return;
    StartFluentOpaqueWindow(this);
}

void TzkCustomListBox::ChangeScale(int M, int D, bool isDpiChange) {
    const int itemHeight = MulDiv(ItemHeight(), M, D);
    TCustomListBox::ChangeScale(M, D, isDpiChange);
    SetItemHeight(itemHeight);
}

// ---------------------------------------------------------------- most recently used

void TzkCustomListBox::AddMRUItem(const std::wstring& Value) {
    if (Value.empty())
        return;
    TStrings* items = Items();
    const int found = items->IndexOf(Value);
    if (Sorted()) {
        // The sort decides every place: only a missing entry is added.
        if (found < 0)
            items->Add(Value);
        return;
    }
    if (found == 0)
        return;
    // Where each selected item will be once Value is at the top.
    const int count = items->Count();
    std::vector<int> selected;
    if (MultiSelect()) {
        for (int i = 0; i < count; ++i)
            if (Selected(i))
                selected.push_back(i);
    } else if (ItemIndex() >= 0) {
        selected.push_back(ItemIndex());
    }
    const int caret = ItemIndex();
    auto moved = [found](int Index) {
        if (found < 0 || Index < found)
            return Index + 1;
        return Index == found ? 0 : Index;
    };
    const int top = TopIndex();
    if (found < 0) {
        items->Insert(0, Value);
    } else {
        TObject* object = items->Objects(found);
        // The list's own text keeps its spelling.
        std::wstring text = items->Strings(found);
        items->Delete(found);
        items->Insert(0, text);
        items->SetObjects(0, object);
    }
    if (MultiSelect()) {
        ClearSelection();
        for (int i : selected)
            SetSelected(moved(i), true);
        if (caret >= 0)
            SetItemIndex(moved(caret));
    } else {
        SetItemIndex(selected.empty() ? -1 : moved(selected.front()));
    }
    SetTopIndex(top);
}

// ---------------------------------------------------------------- painting

bool TzkCustomListBox::CountsAsSelected(int Index, TOwnerDrawState State) {
    if (State.Contains(odSelected))
        return true;
    // A copy of the list (a child capturing its background) shows the selection the list holds.
    if (!ControlState().Contains(csPaintCopy) || Index < 0)
        return false;
    return MultiSelect() ? Selected(Index) : Index == ItemIndex();
}

TRect TzkCustomListBox::ContentRect(const TRect& R) const {
    TRect content(R.Left + 2, R.Top, R.Right - 2, R.Bottom - 1);
    if (ScaleFactor() >= 1.5f) {
        content.Left += 1;
        content.Right -= 1;
    }
    return content;
}

void TzkCustomListBox::DrawItemContentTo(TCanvas* Canvas, const TRect& R, int Index, TOwnerDrawState State) {
    TzkItemContent content;
    content.Images = FImages;
    OnGetDrawItemParams(Index, State, content.ImageIndex, content.Images, Canvas);
    content.DefaultImageIndex = FImageIndex;
    content.TitleDivider = FTitleDivider;
    content.WordBreak = FWordBreak;
    content.TabWidths = FTabWidths.get();
    DrawItemContent(Canvas, ContentRect(R), Index, Items()->Strings(Index), content, this);
}

void TzkCustomListBox::CNDrawItem(TMessage& Message) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam);
    Message.Result = TRUE;
    const TRect itemRect = dis->rcItem;
    if (itemRect.IsEmpty())
        return;
    const TOwnerDrawState state = OwnerDrawStateFromItemState(dis->itemState);
    // An empty list draws its focus item with index -1; only real items have content.
    const int index = static_cast<int>(dis->itemID);
    const bool isItem = index >= 0 && index < Items()->Count();
    const bool selected = isItem && CountsAsSelected(index, state);
    const bool focused = Focused();
    // The item with the caret shows the focus: also when the whole item is drawn (under Wine that
    // draw never carries the focus flag, and under a custom style no focus-only draw follows).
    const bool focusItem =
        focused && (state.Contains(odFocused) ||
                    (isItem && HandleAllocated() && SendMessageW(Handle(), LB_GETCARETINDEX, 0, 0) == index));
    const int w = itemRect.Width(), h = itemRect.Height();
    if (!FItemBuffer)
        FItemBuffer = std::make_unique<TBitmap>();
    if (FItemBuffer->Width() != w || FItemBuffer->Height() != h)
        FItemBuffer->SetSize(w, h);
    TCanvas* c = FItemBuffer->Canvas();
    // A font made for every item would cost more than the item's drawing: the buffer keeps it.
    if (!SameFont(c->Font(), Font()))
        c->Font()->Assign(Font());
    const TRect r(0, 0, w, h);

    const auto [text, fill] =
        GetItemColors(this, selected, {FSelectionStyle, FSelectionColor, FSelectionTextColor});
    if (selected && FSelectionStyle == zkstColor && !focused && !FShowFocusRect) {
        // Out of focus the selection lets the list's colour show through.
        FillItem(c->Handle(), r, GetStyleSystemColor(Color(), this));
        c->Brush()->SetColor(fill);
        FillAlphaRect(c, r, 200);
    } else {
        FillItem(c->Handle(), r, fill);
    }
    c->Font()->SetColor(text);
    if (FShowLines && !selected) {
        c->Pen()->SetColor(GetStyleSystemColor(FLineColor, this));
        c->MoveTo(0, h - 1);
        c->LineTo(w, h - 1);
    }
    if (selected && FSelectionStyle == zkstStyled) {
        c->Font()->SetColor(GetSelectionTextColor(this));
        DrawSelection(c, r, focusItem, FShowFocusRect, this);
    }
    if (focusItem && (FShowFocusRect || !isItem)) {
        TRect f = r;
        if (StyleServices(this)->Enabled() && !IsWindowsXP() && !IsCustomStyle(this) &&
            FSelectionStyle == zkstStyled)
            f.Inflate(-1, -1);
        DrawFocusRectDotted(c, f, ScaleFactor());
    }
    if (isItem) {
        c->Brush()->SetStyle(bsClear);
        SetBkMode(c->Handle(), TRANSPARENT);
        if (OnDrawItem.Assigned()) {
            // The application's own drawing gets the list's canvas on the bitmap.
            TCanvas* canvas = Canvas();
            TCanvasDCGuard lent(*canvas, c->Handle());
            canvas->Font()->Assign(c->Font());
            canvas->Brush()->SetStyle(bsClear);
            OnDrawItem(this, index, ContentRect(r), state);
        } else {
            DrawItemContentTo(c, r, index, state);
        }
    }
    BitBlt(dis->hDC, itemRect.Left, itemRect.Top, w, h, c->Handle(), 0, 0, SRCCOPY);
}

void TzkCustomListBox::FillItem(HDC DC, const TRect& R, TColor Color) {
    // One brush while the colour stays: a brush made for every item would cost more than the fill.
    if (!FFillBrush || Color != FFillBrushColor) {
        FFillBrush.Reset(CreateSolidBrush(ColorToRGB(Color)));
        FFillBrushColor = Color;
    }
    ::FillRect(DC, R.AsRECT(), FFillBrush);
}

void TzkCustomListBox::WMEraseBkgnd(TMessage& Message) {
    if (IsCustomStyle(this) || Columns() > 0) {
        TCustomListBox::Dispatch(Message);
        return;
    }
    // The items paint themselves whole: only the part below the last one is filled here.
    HDC dc = Message.DC();
    RECT client{};
    GetClientRect(Handle(), &client);
    int bottom = 0;
    if (const int count = Items()->Count(); count > 0) {
        const int last = std::min<int>(count - 1, TopIndex() + client.bottom / std::max(1, ItemHeight()));
        bottom = ItemRect(last).Bottom;
    }
    if (bottom < client.bottom) {
        RECT below{client.left, bottom, client.right, client.bottom};
        TBrushHandle brush(CreateSolidBrush(ColorToRGB(GetStyleSystemColor(Color(), this))));
        FillRect(dc, &below, brush);
    }
    Message.Result = 1;
}

void TzkCustomListBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETOBJECT:
        if (AnswerAccessibilityMessage(this, this, Message))
            return;
        break;
    case CN_DRAWITEM:
        CNDrawItem(Message);
        return;
    case WM_ERASEBKGND:
        WMEraseBkgnd(Message);
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
        // The selection's look and the focus rectangle follow the focus.
        TCustomListBox::Dispatch(Message);
        Invalidate();
        return;
    case WM_TIMER:
        if (HandleFluentOpaqueTimer(this, Message))
            return;
        break;
    }
    TCustomListBox::Dispatch(Message);
}

// ---------------------------------------------------------------- TzkListBoxStyleHook

TzkListBoxStyleHook::TzkListBoxStyleHook(TWinControl* AControl) : TzkScrollingStyleHook(AControl) {
    OverrideEraseBkgnd = true;
}

TColor TzkListBoxStyleHook::BrushColor() const {
    if (Control()->StyleElements().Contains(seClient))
        return StyleServices()->GetStyleColor(Control()->Enabled() ? scListBox : scListBoxDisabled);
    return StyleServices()->GetSystemColor(Control()->Color());
}

void TzkListBoxStyleHook::PaintBackground(TCanvas* Canvas) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(BrushColor());
    Canvas->FillRect(Control()->ClientRect());
}

} // namespace zk
