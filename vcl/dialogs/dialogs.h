// The system's open and save dialogs (comdlg32), with the class library's names.
#pragma once
#include <string>
#include "vcl/core/classes.h"

namespace vcl {

class TOpenDialog : public TComponent {
    VCL_CLASS(TOpenDialog, TComponent)
  public:
    using TComponent::TComponent;
    // "Text files (*.txt)|*.txt|All files (*.*)|*.*": pairs of caption and pattern.
    const std::wstring& Filter() const { return FFilter; }
    void SetFilter(const std::wstring& Value) { FFilter = Value; }
    const std::wstring& FileName() const { return FFileName; }
    void SetFileName(const std::wstring& Value) { FFileName = Value; }
    const std::wstring& Title() const { return FTitle; }
    void SetTitle(const std::wstring& Value) { FTitle = Value; }
    // Appended to a name typed without an extension ("txt"; empty: nothing).
    const std::wstring& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::wstring& Value) { FDefaultExt = Value; }
    // Shows the dialog, owned by the active window; true when the user chose a file (FileName).
    virtual bool Execute();

  protected:
    virtual bool IsSave() const { return false; }

  private:
    std::wstring FFilter, FFileName, FTitle, FDefaultExt;
};

// Asks before a chosen file is overwritten.
class TSaveDialog : public TOpenDialog {
    VCL_CLASS(TSaveDialog, TOpenDialog)
  public:
    using TOpenDialog::TOpenDialog;

  protected:
    bool IsSave() const override { return true; }
};

// The filter in the system's form: captions and patterns separated by NUL, ending in two NULs.
std::wstring NativeDialogFilter(const std::wstring& Filter);

} // namespace vcl
