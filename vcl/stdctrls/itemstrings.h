// The item list of a native list or combo box as a TStrings: the window's items while the window
// exists, a list of its own before (and while the window is recreated).
#pragma once
#include <windows.h>
#include <functional>
#include "vcl/controls/controls.h"
#include "vcl/core/strings.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

// The item messages of one kind of native list (LB_ or CB_).
struct TItemMessages {
    UINT GetCount, GetText, GetTextLen, AddString, InsertString, DeleteString, ResetContent, GetItemData,
        SetItemData, FindStringExact;
    static const TItemMessages ListBox;
    static const TItemMessages ComboBox;
};

class TNativeItemStrings : public TStrings {
    VCL_CLASS(TNativeItemStrings, TStrings)
  public:
    TNativeItemStrings(TWinControl* Control, const TItemMessages& Messages);

    int Count() const override;
    std::wstring Strings(int Index) const override;
    TObject* Objects(int Index) const override;
    void SetObjects(int Index, TObject* Value) override;
    void Insert(int Index, const std::wstring& S) override;
    void Delete(int Index) override;
    void Clear() override;
    int IndexOf(const std::wstring& S) const override;

    // Sorted lists add at their sorted place (the window's sort when it exists).
    bool Sorted() const { return FSaved.Sorted(); }
    void SetSorted(bool Value) { FSaved.SetSorted(Value); }
    // The control calls these: after its window is created (the items move into it) and before the
    // window is destroyed (they move back here).
    void WindowCreated();
    void WindowDestroying();

  private:
    HWND Wnd() const { return FInWindow && FControl->HandleAllocated() ? FControl->Handle() : nullptr; }
    void CheckIndex(int Index) const;

    TWinControl* FControl;
    TItemMessages FMsg;
    TStringList FSaved;
    bool FInWindow = false;
};

// The owner drawing of the native list and combo boxes (TCustomListBox, TCustomComboBox).
// One owner-drawn item (WM_DRAWITEM reflected): Canvas draws on the item's DC with Control's font
// and brush, in the highlight colours when selected; DrawItem paints a real item, an empty list
// gets a plain fill; then the focus rectangle. The DC and the canvas are left as found.
void DrawNativeItem(TCanvas* Canvas, TWinControl* Control, const DRAWITEMSTRUCT& Item,
                    const std::function<void(int Index, const TRect& Rect, TOwnerDrawState State)>& DrawItem);
// An item's height (WM_MEASUREITEM reflected): FixedHeight, or what MeasureItem makes of it when
// the items vary in height.
void MeasureNativeItem(MEASUREITEMSTRUCT& Item, int FixedHeight, bool VariableHeight,
                       const std::function<void(int Index, int& Height)>& MeasureItem);
// An item as the control draws it by default: OnDrawItem when assigned, otherwise the item's text
// on the canvas brush. Index -1 (the edit part of a combo box with no selection) is only filled.
void DrawDefaultItem(const TDrawItemEvent& OnDrawItem, TWinControl* Sender, TCanvas* Canvas,
                     const TStrings& Items, int Index, const TRect& Rect, TOwnerDrawState State);

} // namespace vcl
