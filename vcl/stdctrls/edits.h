// Native edit and memo controls (the system EDIT class).
#pragma once
#include <memory>
#include <string>
#include "vcl/controls/controls.h"
#include "vcl/core/strings.h"
#include "vcl/forms/forms.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

using TBorderStyle = TFormBorderStyle;

class TCustomEdit : public TWinControl {
    VCL_CLASS(TCustomEdit, TWinControl)
  public:
    explicit TCustomEdit(TComponent* AOwner);

    // The window's text while it exists (what the user typed), else the stored text.
    std::wstring Text() const;
    void SetText(const std::wstring& Value) override;

    // 0: no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    // 0: the text is shown as it is.
    wchar_t PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(wchar_t Value);
    // Set by every change of the text by the user or by code, cleared by SetModified(false).
    bool Modified() const;
    void SetModified(bool Value);

    // The selection, in characters; 0 while there is no window.
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    std::wstring SelText() const;
    // Replaces the selection (undoable), as typing does.
    void SetSelText(const std::wstring& Value);
    void SelectAll();
    void ClearSelection();
    void Clear() { SetText(L""); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    bool CanUndo() const;
    void Undo();

    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnChange;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    virtual void Change();
    bool IsMultiLine() const;
    // Brings the stored text up to the window's (base-class callers read the stored text).
    void SyncText();
    void UpdateStoredText() const override;
    HWND WindowHandle() const {
        return HandleAllocated() ? const_cast<TCustomEdit*>(this)->Handle() : nullptr;
    }

  private:
    // The window's text changed since the stored text was brought up to it.
    mutable bool FStoredTextStale = false;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TBorderStyle FBorderStyle = bsSingle;
    TAlignment FAlignment = taLeftJustify;
    bool FHideSelection = true;
    wchar_t FPasswordChar = 0;
    bool FModified = false;
    bool FCreating = false;
    unsigned FChangeCount = 0;
};

class TEdit : public TCustomEdit {
    VCL_CLASS(TEdit, TCustomEdit)
  public:
    using TCustomEdit::TCustomEdit;
};

class TCustomMemo;

// The lines of a memo: the window's lines (as the control splits them at CR LF) while it exists,
// the stored text's lines before.
class TMemoStrings : public TStrings {
    VCL_CLASS(TMemoStrings, TStrings)
  public:
    explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}
    int Count() const override;
    std::wstring Strings(int Index) const override;
    void SetStrings(int Index, const std::wstring& Value) override;
    void Insert(int Index, const std::wstring& S) override;
    void Delete(int Index) override;
    void Clear() override;

  private:
    void CheckIndex(int Index) const;
    TCustomMemo* FMemo;
};

class TCustomMemo : public TCustomEdit {
    VCL_CLASS(TCustomMemo, TCustomEdit)
  public:
    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;

    TStrings* Lines() { return FLines.get(); }
    void SetLines(TStrings* Value) { FLines->Assign(Value); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value);
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    // Column (X) and line (Y) of the caret.
    TPoint CaretPos() const;
    void SetCaretPos(TPoint Value);

    void Dispatch(TMessage& Message) override;

  protected:
    void CreateParams(TCreateParams& Params) override;

  private:
    friend class TMemoStrings;
    std::unique_ptr<TMemoStrings> FLines;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
};

class TMemo : public TCustomMemo {
    VCL_CLASS(TMemo, TCustomMemo)
  public:
    using TCustomMemo::TCustomMemo;
};

} // namespace vcl
