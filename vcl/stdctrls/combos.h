// The native combo box (the system COMBOBOX class).
#pragma once
#include <memory>
#include <string>
#include "vcl/controls/controls.h"
#include "vcl/stdctrls/itemstrings.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
using enum TComboBoxStyle;

class TCustomComboBox : public TWinControl {
    VCL_CLASS(TCustomComboBox, TWinControl)
  public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    TStrings* Items() { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    // -1: nothing selected.
    int ItemIndex() const;
    void SetItemIndex(int Value);
    TComboBoxStyle Style() const { return FStyle; }
    virtual void SetStyle(TComboBoxStyle Value);
    // Items shown at once in the drop-down list.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    // Height of the items: the stored height for owner-drawn styles, the window's otherwise.
    int ItemHeight() const;
    virtual void SetItemHeight(int Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    // 0: no limit on the edit part's text.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool DroppedDown() const;
    void SetDroppedDown(bool Value);
    // The edit part's text; for the list styles the selected item's.
    std::wstring Text() const;
    void SetText(const std::wstring& Value) override;
    TCanvas* Canvas() { return FCanvas.get(); }
    // The edit part of the edit styles (null otherwise or without a window).
    HWND EditHandle() const { return FEdit; }

    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDblClick;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    virtual void Change();
    // After a selection by the user: OnSelect when assigned, else OnChange.
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);
    bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }
    // True when the window draws its items through the owner (then the stored ItemHeight is the
    // items' height); a descendant that always creates an owner-drawn window answers true.
    virtual bool OwnerDrawsItems() const {
        return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable;
    }
    HWND WindowHandle() const {
        return HandleAllocated() ? const_cast<TCustomComboBox*>(this)->Handle() : nullptr;
    }

  private:
    void CNDrawItem(TMessage& Message);
    void CNMeasureItem(TMessage& Message);
    void SyncText();
    // Characters typed into the edit part go through the combo box's KeyPress first.
    void AttachEdit();
    void DetachEdit();
    static LRESULT CALLBACK EditProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                     DWORD_PTR Data);
    HWND FEdit = nullptr;

    std::unique_ptr<TNativeItemStrings> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    TComboBoxStyle FStyle = csDropDown;
    int FItemIndex = -1;
    int FDropDownCount = 8;
    int FItemHeight = 16;
    bool FSorted = false;
    int FMaxLength = 0;
    bool FCreating = false;
};

class TComboBox : public TCustomComboBox {
    VCL_CLASS(TComboBox, TCustomComboBox)
  public:
    using TCustomComboBox::TCustomComboBox;
};

} // namespace vcl
