// The native list box (the system LISTBOX class).
#pragma once
#include <memory>
#include <vector>
#include "vcl/controls/controls.h"
#include "vcl/forms/forms.h"

namespace vcl {
using TBorderStyle = TFormBorderStyle;
}
#include "vcl/stdctrls/itemstrings.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
using enum TListBoxStyle;

class TCustomListBox : public TWinControl {
    VCL_CLASS(TCustomListBox, TWinControl)
  public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;

    TStrings* Items() { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    int Count() const { return FItems->Count(); }
    // The selected item; in a multi-select list the item with the focus rectangle. -1: none.
    int ItemIndex() const;
    void SetItemIndex(int Value);
    TListBoxStyle Style() const { return FStyle; }
    virtual void SetStyle(TListBoxStyle Value);
    int ItemHeight() const;
    virtual void SetItemHeight(int Value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    // With MultiSelect: Shift and Ctrl extend the selection (else every click toggles an item).
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value);
    bool Selected(int Index) const;
    void SetSelected(int Index, bool Value);
    // Selected items; -1 in a single-select list.
    int SelCount() const;
    void ClearSelection();
    void SelectAll();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // Items in columns of Width / Columns each, scrolled sideways; 0: one column, scrolled down.
    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    int TopIndex() const;
    void SetTopIndex(int Value);
    // The item at a client point: -1 when there is none there (Existing) or else the nearest one.
    int ItemAtPos(TPoint Pos, bool Existing) const;
    TRect ItemRect(int Index) const;
    TCanvas* Canvas() { return FCanvas.get(); }

    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnDblClick;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);
    HWND WindowHandle() const {
        return HandleAllocated() ? const_cast<TCustomListBox*>(this)->Handle() : nullptr;
    }

  private:
    void CNDrawItem(TMessage& Message);
    void CNMeasureItem(TMessage& Message);
    void UpdateColumnWidth();

    std::unique_ptr<TNativeItemStrings> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    TListBoxStyle FStyle = lbStandard;
    int FItemIndex = -1;
    int FItemHeight = 16;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    bool FSorted = false;
    bool FIntegralHeight = false;
    int FColumns = 0;
    TBorderStyle FBorderStyle = bsSingle;
    std::vector<bool> FSavedSelection;
    int FSavedTopIndex = 0;
};

class TListBox : public TCustomListBox {
    VCL_CLASS(TListBox, TCustomListBox)
  public:
    using TCustomListBox::TCustomListBox;
};

} // namespace vcl
