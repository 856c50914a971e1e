#include "vcl/stdctrls/combos.h"
#include <commctrl.h>
#include "vcl/controls/appservices.h"

namespace vcl {

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TNativeItemStrings>(this, TItemMessages::ComboBox)),
      FCanvas(std::make_unique<TCanvas>()) {
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks, csFixedHeight});
    FParentColor = false;
    SetTabStop(true);
    SetBounds(0, 0, 145, 23);
}

TCustomComboBox::~TCustomComboBox() {
    DetachEdit();
    Destroying();
}

int TCustomComboBox::ItemIndex() const {
    if (HWND w = WindowHandle())
        return static_cast<int>(SendMessageW(w, CB_GETCURSEL, 0, 0));
    return FItemIndex;
}

// An index outside the list becomes -1, which clears the selection: with 3 items, 3 gives -1.
// CB_SETCURSEL sends no CBN_SELCHANGE, so OnSelect does not fire from here.
void TCustomComboBox::SetItemIndex(int Value) {
    if (Value < -1 || Value >= FItems->Count())
        Value = -1;
    FItemIndex = Value;
    if (HWND w = WindowHandle()) {
        SendMessageW(w, CB_SETCURSEL, Value, 0);
        SyncText();
    } else {
        TControl::SetText(Value >= 0 ? FItems->Strings(Value) : std::wstring());
    }
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    RecreateWnd();
}

void TCustomComboBox::SetDropDownCount(int Value) {
    if (Value < 1 || Value == FDropDownCount)
        return;
    FDropDownCount = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, CB_SETMINVISIBLE, Value, 0);
}

int TCustomComboBox::ItemHeight() const {
    if (OwnerDrawsItems())
        return FItemHeight;
    if (HWND w = WindowHandle())
        return static_cast<int>(SendMessageW(w, CB_GETITEMHEIGHT, 0, 0));
    return FItemHeight;
}

void TCustomComboBox::SetItemHeight(int Value) {
    if (Value <= 0 || Value == FItemHeight)
        return;
    FItemHeight = Value;
    RecreateWnd();
}

void TCustomComboBox::SetSorted(bool Value) {
    if (Value == FSorted)
        return;
    FSorted = Value;
    FItems->SetSorted(Value);
    RecreateWnd();
}

void TCustomComboBox::SetMaxLength(int Value) {
    if (Value < 0 || Value == FMaxLength)
        return;
    FMaxLength = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, CB_LIMITTEXT, Value, 0);
}

bool TCustomComboBox::DroppedDown() const {
    HWND w = WindowHandle();
    return w && SendMessageW(w, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TCustomComboBox::SetDroppedDown(bool Value) {
    if (HWND w = WindowHandle())
        SendMessageW(w, CB_SHOWDROPDOWN, Value, 0);
}

std::wstring TCustomComboBox::Text() const {
    HWND w = WindowHandle();
    if (!w)
        return TControl::Text();
    if (HasEdit())
        return WindowText(w);
    int index = ItemIndex();
    return index >= 0 ? FItems->Strings(index) : std::wstring();
}

// With an edit part, equal text returns early, and the stored copy is refreshed before Change, so
// handlers read the new text. For list styles a text that no item has clears the selection.
void TCustomComboBox::SetText(const std::wstring& Value) {
    if (!HasEdit()) {
        // A list style shows only its items: the text selects the item that has it.
        int index = FItems->IndexOf(Value);
        SetItemIndex(index);
        return;
    }
    if (HWND w = WindowHandle()) {
        if (Value == WindowText(w))
            return;
        SetWindowTextW(w, Value.c_str());
        SyncText();
        Change();
    } else if (Value != TControl::Text()) {
        TControl::SetText(Value);
        Change();
    }
}

// The qualified call stores the text in the base class only. The overriding SetText would write to
// the window again and could fire Change.
void TCustomComboBox::SyncText() {
    TControl::SetText(Text());
}

void TCustomComboBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SubClassOf = L"COMBOBOX";
    // Indexed by TComboBoxStyle, so the order must follow the enum: csDropDownList is 2 and picks
    // CBS_DROPDOWNLIST. CBS_HASSTRINGS makes an owner-drawn window keep the item texts.
    static constexpr DWORD styles[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST,
                                       CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                       CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS};
    Params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL | styles[static_cast<int>(FStyle)];
    if (FSorted)
        Params.Style |= CBS_SORT;
    // The window's height is the closed height; the list is sized from DropDownCount.
}

void TCustomComboBox::CreateWnd() {
    FCreating = true;
    try {
        TWinControl::CreateWnd();
    } catch (...) {
        FCreating = false;
        throw;
    }
    HWND w = WindowHandle();
    if (OwnerDrawsItems()) {
        // The measure requests of the creation may not reach the control: set the heights here.
        SendMessageW(w, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), FItemHeight);
        SendMessageW(w, CB_SETITEMHEIGHT, 0, FItemHeight);
    }
    FItems->WindowCreated();
    SendMessageW(w, CB_SETMINVISIBLE, FDropDownCount, 0);
    if (FMaxLength)
        SendMessageW(w, CB_LIMITTEXT, FMaxLength, 0);
    std::wstring text = TControl::Text();
    if (FItemIndex >= FItems->Count())
        FItemIndex = -1;
    SendMessageW(w, CB_SETCURSEL, FItemIndex, 0);
    if (HasEdit() && FItemIndex < 0)
        SetWindowTextW(w, text.c_str());
    FCreating = false;
    SyncText();
    AttachEdit();
}

namespace {
constexpr UINT_PTR EditSubclassId = 0x5A4B; // the combo box's own subclass of its edit part
} // namespace

void TCustomComboBox::AttachEdit() {
    COMBOBOXINFO info{sizeof(info)};
    HWND w = WindowHandle();
    if (!w || !HasEdit() || !GetComboBoxInfo(w, &info) || !info.hwndItem)
        return;
    if (SetWindowSubclass(info.hwndItem, EditProc, EditSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        FEdit = info.hwndItem;
}

void TCustomComboBox::DetachEdit() {
    if (FEdit)
        RemoveWindowSubclass(FEdit, EditProc, EditSubclassId);
    FEdit = nullptr;
}

LRESULT CALLBACK TCustomComboBox::EditProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                           DWORD_PTR Data) {
    auto* self = reinterpret_cast<TCustomComboBox*>(Data);
    if (Msg == WM_NCDESTROY) {
        RemoveWindowSubclass(Wnd, EditProc, EditSubclassId);
        if (self->FEdit == Wnd)
            self->FEdit = nullptr;
    } else if (Msg == WM_CHAR) {
        wchar_t key = static_cast<wchar_t>(WParam);
        try {
            self->KeyPress(key);
        } catch (...) {
            // Exceptions never cross a window procedure.
            HandleApplicationException(self);
            return 0;
        }
        if (key == 0)
            return 0;
        WParam = key;
    }
    return DefSubclassProc(Wnd, Msg, WParam, LParam);
}

void TCustomComboBox::DestroyWnd() {
    DetachEdit();
    if (WindowHandle()) {
        FItemIndex = ItemIndex();
        SyncText();
        FItems->WindowDestroying();
    }
    TWinControl::DestroyWnd();
}

void TCustomComboBox::Change() {
    OnChange(this);
}

void TCustomComboBox::Select() {
    if (OnSelect.Assigned())
        OnSelect(this);
    else
        Change();
}

void TCustomComboBox::DropDown() {
    OnDropDown(this);
}
void TCustomComboBox::CloseUp() {
    OnCloseUp(this);
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    DrawDefaultItem(OnDrawItem, this, FCanvas.get(), *FItems, Index, Rect, State);
}

void TCustomComboBox::MeasureItem(int Index, int& Height) {
    OnMeasureItem(this, Index, Height);
}

void TCustomComboBox::CNDrawItem(TMessage& Message) {
    DrawNativeItem(
        FCanvas.get(), this, *reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam),
        [this](int Index, const TRect& Rect, TOwnerDrawState State) { DrawItem(Index, Rect, State); });
    Message.Result = TRUE;
}

void TCustomComboBox::CNMeasureItem(TMessage& Message) {
    MeasureNativeItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam), FItemHeight,
                      FStyle == csOwnerDrawVariable,
                      [this](int Index, int& Height) { MeasureItem(Index, Height); });
    Message.Result = TRUE;
}

void TCustomComboBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CN_COMMAND:
        switch (HIWORD(Message.WParam)) {
        case CBN_EDITCHANGE:
            SyncText();
            if (!FCreating)
                Change();
            return;
        case CBN_SELCHANGE: {
            // The edit part shows the new item only after this notification: show it now, so
            // that handlers read the new text.
            int index = ItemIndex();
            // Picking item 2 stores index 2, puts Strings(2) into the edit part and the stored
            // text, then calls Click and last Select. List styles need no window text, since Text
            // looks the item up by index.
            FItemIndex = index;
            if (HasEdit() && index >= 0)
                SetWindowTextW(WindowHandle(), FItems->Strings(index).c_str());
            SyncText();
            Click();
            Select();
            return;
        }
        case CBN_DBLCLK:
            OnDblClick(this);
            return;
        case CBN_DROPDOWN:
            DropDown();
            return;
        case CBN_CLOSEUP:
            CloseUp();
            return;
        }
        break;
    case CN_DRAWITEM:
        CNDrawItem(Message);
        return;
    case CN_MEASUREITEM:
        CNMeasureItem(Message);
        return;
    }
    TWinControl::Dispatch(Message);
}

} // namespace vcl
