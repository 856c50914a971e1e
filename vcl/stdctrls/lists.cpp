#include "vcl/stdctrls/lists.h"
#include <algorithm>

namespace vcl {

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TNativeItemStrings>(this, TItemMessages::ListBox)),
      FCanvas(std::make_unique<TCanvas>()) {
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks});
    FParentColor = false;
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
}

TCustomListBox::~TCustomListBox() {
    Destroying();
}

int TCustomListBox::ItemIndex() const {
    HWND w = WindowHandle();
    if (!w)
        return FItemIndex;
    if (FMultiSelect)
        return static_cast<int>(SendMessageW(w, LB_GETCARETINDEX, 0, 0));
    // LB_GETCURSEL answers LB_ERR, which is -1, when nothing is selected; that is also this
    // property's value for none.
    return static_cast<int>(SendMessageW(w, LB_GETCURSEL, 0, 0));
}

void TCustomListBox::SetItemIndex(int Value) {
    // An index outside the list is not an error here: it becomes -1, meaning no item.
    if (Value < -1 || Value >= FItems->Count())
        Value = -1;
    FItemIndex = Value;
    HWND w = WindowHandle();
    if (!w)
        return;
    // In a multi-select list this moves the focus rectangle and leaves the selected items alone;
    // SetSelected changes those.
    if (FMultiSelect)
        SendMessageW(w, LB_SETCARETINDEX, Value, FALSE);
    else
        SendMessageW(w, LB_SETCURSEL, Value, 0);
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    RecreateWnd();
}

int TCustomListBox::ItemHeight() const {
    // Owner-drawn lists use the stored height. A standard list takes its height from the window,
    // and the stored value stands in until there is one.
    if (FStyle != lbStandard)
        return FItemHeight;
    if (HWND w = WindowHandle())
        return static_cast<int>(SendMessageW(w, LB_GETITEMHEIGHT, 0, 0));
    return FItemHeight;
}

void TCustomListBox::SetItemHeight(int Value) {
    if (Value <= 0 || Value == FItemHeight)
        return;
    FItemHeight = Value;
    // The height is stored for every style, but just the fixed owner-drawn window has one height
    // to set at once; with variable heights CNMeasureItem supplies them item by item. The list
    // does not repaint by itself after this message, hence the InvalidateRect.
    if (HWND w = WindowHandle(); w && FStyle == lbOwnerDrawFixed) {
        SendMessageW(w, LB_SETITEMHEIGHT, 0, Value);
        InvalidateRect(w, nullptr, TRUE);
    }
}

void TCustomListBox::SetMultiSelect(bool Value) {
    if (Value == FMultiSelect)
        return;
    FMultiSelect = Value;
    RecreateWnd();
}

void TCustomListBox::SetExtendedSelect(bool Value) {
    if (Value == FExtendedSelect)
        return;
    FExtendedSelect = Value;
    RecreateWnd();
}

bool TCustomListBox::Selected(int Index) const {
    HWND w = WindowHandle();
    if (!w) {
        // FSavedSelection may be shorter than the list, since SetSelected grows it on demand; an
        // index past its end counts as not selected.
        if (FMultiSelect)
            return Index >= 0 && Index < static_cast<int>(FSavedSelection.size()) && FSavedSelection[Index];
        return Index == FItemIndex;
    }
    LRESULT r = SendMessageW(w, LB_GETSEL, Index, 0);
    if (r == LB_ERR)
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
    return r > 0;
}

void TCustomListBox::SetSelected(int Index, bool Value) {
    // Checked before the branch, so a bad index throws with or without a window.
    if (Index < 0 || Index >= FItems->Count())
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
    HWND w = WindowHandle();
    if (!w) {
        if (FMultiSelect) {
            if (FSavedSelection.size() <= static_cast<size_t>(Index))
                FSavedSelection.resize(Index + 1);
            FSavedSelection[Index] = Value;
        } else if (Value) {
            FItemIndex = Index;
        } else if (FItemIndex == Index) {
            // In single-select mode, deselecting an item that is not the selected one must leave
            // the real selection in place.
            FItemIndex = -1;
        }
        return;
    }
    // LB_SETSEL takes the flag first and the index second, the reverse of what the other calls
    // here suggest.
    if (FMultiSelect)
        SendMessageW(w, LB_SETSEL, Value, Index);
    else if (Value)
        SendMessageW(w, LB_SETCURSEL, Index, 0);
    else if (ItemIndex() == Index)
        SendMessageW(w, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

int TCustomListBox::SelCount() const {
    if (!FMultiSelect)
        return -1;
    if (HWND w = WindowHandle())
        return static_cast<int>(SendMessageW(w, LB_GETSELCOUNT, 0, 0));
    return static_cast<int>(std::count(FSavedSelection.begin(), FSavedSelection.end(), true));
}

void TCustomListBox::ClearSelection() {
    HWND w = WindowHandle();
    if (!w) {
        FSavedSelection.clear();
        FItemIndex = -1;
    } else if (FMultiSelect) {
        // An index of -1 makes LB_SETSEL apply to every item, which SelectAll uses too.
        SendMessageW(w, LB_SETSEL, FALSE, -1);
    } else {
        SendMessageW(w, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

void TCustomListBox::SelectAll() {
    if (!FMultiSelect)
        return;
    if (HWND w = WindowHandle())
        SendMessageW(w, LB_SETSEL, TRUE, -1);
    else
        FSavedSelection.assign(FItems->Count(), true);
}

void TCustomListBox::SetSorted(bool Value) {
    if (Value == FSorted)
        return;
    FSorted = Value;
    // While the window holds the items this sets the flag on an empty FSaved. WindowDestroying
    // sees the flag after reading the items back and switches sorting on again, so the new window
    // is filled from a sorted list.
    FItems->SetSorted(Value);
    RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool Value) {
    if (Value == FIntegralHeight)
        return;
    FIntegralHeight = Value;
    RecreateWnd();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    RecreateWnd();
}

void TCustomListBox::SetColumns(int Value) {
    if (Value < 0 || Value == FColumns)
        return;
    // The multi-column style is fixed when the window is made; only the width follows later.
    const bool recreate = (Value == 0) != (FColumns == 0);
    FColumns = Value;
    if (recreate)
        RecreateWnd();
    else
        UpdateColumnWidth();
}

void TCustomListBox::UpdateColumnWidth() {
    HWND w = WindowHandle();
    if (!w || FColumns <= 0)
        return;
    RECT r{};
    GetClientRect(w, &r);
    SendMessageW(w, LB_SETCOLUMNWIDTH, std::max<LONG>(1, (r.right - r.left) / FColumns), 0);
}

int TCustomListBox::TopIndex() const {
    if (HWND w = WindowHandle())
        return static_cast<int>(SendMessageW(w, LB_GETTOPINDEX, 0, 0));
    return FSavedTopIndex;
}

void TCustomListBox::SetTopIndex(int Value) {
    FSavedTopIndex = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, LB_SETTOPINDEX, Value, 0);
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) const {
    HWND w = WindowHandle();
    if (!w)
        return -1;
    LRESULT r = SendMessageW(w, LB_ITEMFROMPOINT, 0, MAKELPARAM(Pos.X, Pos.Y));
    // The low word is the nearest item and the high word is nonzero when the point lies outside
    // the client area. For 0x00010004 the index is 4 and outside is true: -1 with Existing,
    // otherwise 4.
    int index = LOWORD(r);
    bool outside = HIWORD(r) != 0;
    if (Existing && outside)
        return -1;
    if (FItems->Count() == 0)
        return -1;
    return index;
}

TRect TCustomListBox::ItemRect(int Index) const {
    // Stays all zero when there is no window to ask.
    RECT r{};
    if (HWND w = WindowHandle())
        SendMessageW(w, LB_GETITEMRECT, Index, reinterpret_cast<LPARAM>(&r));
    return r;
}

void TCustomListBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SubClassOf = L"LISTBOX";
    Params.Style |= WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
    if (FStyle == lbOwnerDrawFixed)
        Params.Style |= LBS_OWNERDRAWFIXED;
    if (FStyle == lbOwnerDrawVariable)
        Params.Style |= LBS_OWNERDRAWVARIABLE;
    if (FMultiSelect)
        Params.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    if (FSorted)
        Params.Style |= LBS_SORT;
    if (FColumns > 0)
        Params.Style = (Params.Style & ~WS_VSCROLL) | LBS_MULTICOLUMN | WS_HSCROLL;
    if (!FIntegralHeight)
        Params.Style |= LBS_NOINTEGRALHEIGHT;
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd() {
    TWinControl::CreateWnd();
    HWND w = WindowHandle();
    // The measure request of the creation may not reach the control: set the height here.
    if (FStyle == lbOwnerDrawFixed)
        SendMessageW(w, LB_SETITEMHEIGHT, 0, FItemHeight);
    FItems->WindowCreated();
    if (FMultiSelect) {
        for (size_t i = 0; i < FSavedSelection.size() && i < static_cast<size_t>(FItems->Count()); ++i)
            if (FSavedSelection[i])
                SendMessageW(w, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
        if (FItemIndex >= 0)
            SendMessageW(w, LB_SETCARETINDEX, FItemIndex, FALSE);
    } else if (FItemIndex < FItems->Count()) {
        SendMessageW(w, LB_SETCURSEL, FItemIndex, 0);
    }
    FSavedSelection.clear();
    SendMessageW(w, LB_SETTOPINDEX, FSavedTopIndex, 0);
    UpdateColumnWidth();
}

// Everything is read while the window still answers: ItemIndex, TopIndex and Count go to it by
// message. WindowDestroying then moves the items out, and the inherited call destroys the window.
void TCustomListBox::DestroyWnd() {
    if (HWND w = WindowHandle()) {
        FItemIndex = ItemIndex();
        FSavedTopIndex = TopIndex();
        FSavedSelection.clear();
        if (FMultiSelect) {
            int n = FItems->Count();
            FSavedSelection.resize(n);
            for (int i = 0; i < n; ++i)
                FSavedSelection[i] = SendMessageW(w, LB_GETSEL, i, 0) > 0;
        }
        FItems->WindowDestroying();
    }
    TWinControl::DestroyWnd();
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    DrawDefaultItem(OnDrawItem, this, FCanvas.get(), *FItems, Index, Rect, State);
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
    OnMeasureItem(this, Index, Height);
}

void TCustomListBox::CNDrawItem(TMessage& Message) {
    // The lambda goes through the virtual DrawItem, so an override in a derived class is used for
    // painting.
    DrawNativeItem(
        FCanvas.get(), this, *reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam),
        [this](int Index, const TRect& Rect, TOwnerDrawState State) { DrawItem(Index, Rect, State); });
    Message.Result = TRUE;
}

void TCustomListBox::CNMeasureItem(TMessage& Message) {
    MeasureNativeItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam), FItemHeight,
                      FStyle == lbOwnerDrawVariable,
                      [this](int Index, int& Height) { MeasureItem(Index, Height); });
    Message.Result = TRUE;
}

void TCustomListBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CN_COMMAND:
        switch (HIWORD(Message.WParam)) {
        case LBN_SELCHANGE:
            Click();
            return;
        case LBN_DBLCLK:
            OnDblClick(this);
            return;
        }
        break;
    case CN_DRAWITEM:
        CNDrawItem(Message);
        return;
    case CN_MEASUREITEM:
        CNMeasureItem(Message);
        return;
    case WM_SIZE:
        TWinControl::Dispatch(Message);
        UpdateColumnWidth();
        return;
    }
    TWinControl::Dispatch(Message);
}

} // namespace vcl
