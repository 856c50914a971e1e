#include "vcl/stdctrls/itemstrings.h"
#include "vcl/core/sysutils.h"

namespace vcl {

// Filled by position, so the order must match the fields of TItemMessages: two swapped entries
// would still compile but send the wrong message.
const TItemMessages TItemMessages::ListBox{
    LB_GETCOUNT,     LB_GETTEXT,      LB_GETTEXTLEN,  LB_ADDSTRING,   LB_INSERTSTRING,
    LB_DELETESTRING, LB_RESETCONTENT, LB_GETITEMDATA, LB_SETITEMDATA, LB_FINDSTRINGEXACT};
const TItemMessages TItemMessages::ComboBox{
    CB_GETCOUNT,     CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_ADDSTRING,   CB_INSERTSTRING,
    CB_DELETESTRING, CB_RESETCONTENT, CB_GETITEMDATA,  CB_SETITEMDATA, CB_FINDSTRINGEXACT};

TNativeItemStrings::TNativeItemStrings(TWinControl* Control, const TItemMessages& Messages)
    : FControl(Control), FMsg(Messages) {
    FSaved.SetDuplicates(dupAccept); // native lists keep duplicates
}

// Valid indexes run from 0 to Count() - 1. Insert has its own check because it also accepts Index
// == Count().
void TNativeItemStrings::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
}

int TNativeItemStrings::Count() const {
    if (HWND w = Wnd())
        return static_cast<int>(SendMessageW(w, FMsg.GetCount, 0, 0));
    return FSaved.Count();
}

std::wstring TNativeItemStrings::Strings(int Index) const {
    HWND w = Wnd();
    if (!w)
        return FSaved.Strings(Index);
    CheckIndex(Index);
    LRESULT len = SendMessageW(w, FMsg.GetTextLen, Index, 0);
    if (len <= 0)
        return {};
    // The reported length leaves out the terminating null that the window writes too, hence one
    // more: for "abc" len is 3, the buffer holds 4 and resize cuts it back to 3.
    std::wstring s(static_cast<size_t>(len) + 1, L'\0');
    len = SendMessageW(w, FMsg.GetText, Index, reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(len > 0 ? len : 0));
    return s;
}

TObject* TNativeItemStrings::Objects(int Index) const {
    HWND w = Wnd();
    if (!w)
        return FSaved.Objects(Index);
    CheckIndex(Index);
    return reinterpret_cast<TObject*>(SendMessageW(w, FMsg.GetItemData, Index, 0));
}

void TNativeItemStrings::SetObjects(int Index, TObject* Value) {
    HWND w = Wnd();
    if (!w)
        return FSaved.SetObjects(Index, Value);
    CheckIndex(Index);
    SendMessageW(w, FMsg.SetItemData, Index, reinterpret_cast<LPARAM>(Value));
}

void TNativeItemStrings::Insert(int Index, const std::wstring& S) {
    HWND w = Wnd();
    if (!w) {
        FSaved.Insert(Index, S);
    } else {
        int count = Count();
        if (Index < 0 || Index > count)
            throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
        // A sorted window puts an added item at its sorted place; an insert goes where it is told.
        LRESULT r = (Index == count && Sorted())
                        ? SendMessageW(w, FMsg.AddString, 0, reinterpret_cast<LPARAM>(S.c_str()))
                        : SendMessageW(w, FMsg.InsertString, Index, reinterpret_cast<LPARAM>(S.c_str()));
        // The window answers with the new index, or with a negative code on failure. Throwing here
        // keeps Changed() from reporting an insert that did not happen.
        if (r < 0)
            throw EOutOfResources(L"Cannot insert a list item");
    }
    Changed();
}

void TNativeItemStrings::Delete(int Index) {
    HWND w = Wnd();
    if (!w) {
        FSaved.Delete(Index);
    } else {
        CheckIndex(Index);
        SendMessageW(w, FMsg.DeleteString, Index, 0);
    }
    Changed();
}

void TNativeItemStrings::Clear() {
    if (HWND w = Wnd())
        SendMessageW(w, FMsg.ResetContent, 0, 0);
    else
        FSaved.Clear();
    Changed();
}

int TNativeItemStrings::IndexOf(const std::wstring& S) const {
    HWND w = Wnd();
    if (!w)
        return FSaved.IndexOf(S);
    // The system's exact search ignores case, as IndexOf does; it is also a prefix-free match.
    LRESULT r =
        SendMessageW(w, FMsg.FindStringExact, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(S.c_str()));
    return r < 0 ? -1 : static_cast<int>(r);
}

void TNativeItemStrings::WindowCreated() {
    // A second call, or one before the handle exists, does nothing, so the reset below cannot wipe
    // items that already live in the window.
    if (FInWindow || !FControl->HandleAllocated())
        return;
    HWND w = FControl->Handle();
    SendMessageW(w, FMsg.ResetContent, 0, 0);
    for (int i = 0; i < FSaved.Count(); ++i) {
        std::wstring s = FSaved.Strings(i);
        // InsertString keeps FSaved's order even in a window with a sort style, where AddString
        // would place the item itself.
        LRESULT r = SendMessageW(w, FMsg.InsertString, i, reinterpret_cast<LPARAM>(s.c_str()));
        if (r >= 0 && FSaved.Objects(i))
            SendMessageW(w, FMsg.SetItemData, r, reinterpret_cast<LPARAM>(FSaved.Objects(i)));
    }
    FSaved.Clear();
    // From here Wnd() returns the handle and the window is the one store; FSaved keeps no items,
    // just its Sorted flag.
    FInWindow = true;
}

void TNativeItemStrings::WindowDestroying() {
    if (!FInWindow)
        return;
    HWND w = FControl->HandleAllocated() ? FControl->Handle() : nullptr;
    // With the flag down Wnd() returns null and the other methods work on FSaved, so the loop
    // below sends its messages straight to w.
    FInWindow = false;
    FSaved.Clear();
    if (!w)
        return;
    int n = static_cast<int>(SendMessageW(w, FMsg.GetCount, 0, 0));
    bool sorted = FSaved.Sorted();
    FSaved.SetSorted(false); // keep the window's order as it is
    for (int i = 0; i < n; ++i) {
        LRESULT len = SendMessageW(w, FMsg.GetTextLen, i, 0);
        std::wstring s(static_cast<size_t>(len > 0 ? len : 0) + 1, L'\0');
        LRESULT got = SendMessageW(w, FMsg.GetText, i, reinterpret_cast<LPARAM>(s.data()));
        s.resize(static_cast<size_t>(got > 0 ? got : 0));
        FSaved.AddObject(s, reinterpret_cast<TObject*>(SendMessageW(w, FMsg.GetItemData, i, 0)));
    }
    if (sorted)
        FSaved.SetSorted(true);
}

void DrawNativeItem(
    TCanvas* Canvas, TWinControl* Control, const DRAWITEMSTRUCT& Item,
    const std::function<void(int Index, const TRect& Rect, TOwnerDrawState State)>& DrawItem) {
    TOwnerDrawState state = OwnerDrawStateFromItemState(Item.itemState);
    TSaveDCGuard saved(Item.hDC);
    TCanvasDCGuard lent(*Canvas, Item.hDC);
    Canvas->Font()->Assign(Control->Font());
    Canvas->Brush()->Assign(Control->Brush());
    int index = static_cast<int>(Item.itemID);
    if (index >= 0 && state.Contains(odSelected)) {
        Canvas->Brush()->SetColor(clHighlight);
        Canvas->Font()->SetColor(clHighlightText);
    }
    TRect r = Item.rcItem;
    if (index >= 0)
        DrawItem(index, r, state);
    else
        Canvas->FillRect(r);
    if (state.Contains(odFocused))
        ::DrawFocusRect(Item.hDC, r.AsRECT());
}

void MeasureNativeItem(MEASUREITEMSTRUCT& Item, int FixedHeight, bool VariableHeight,
                       const std::function<void(int Index, int& Height)>& MeasureItem) {
    int height = FixedHeight;
    if (VariableHeight)
        MeasureItem(static_cast<int>(Item.itemID), height);
    Item.itemHeight = static_cast<UINT>(height);
}

void DrawDefaultItem(const TDrawItemEvent& OnDrawItem, TWinControl* Sender, TCanvas* Canvas,
                     const TStrings& Items, int Index, const TRect& Rect, TOwnerDrawState State) {
    if (OnDrawItem.Assigned()) {
        OnDrawItem(Sender, Index, Rect, State);
        return;
    }
    Canvas->FillRect(Rect);
    if (Index >= 0 && Index < Items.Count())
        Canvas->TextOut(Rect.Left + 2, Rect.Top, Items.Strings(Index));
}

} // namespace vcl
