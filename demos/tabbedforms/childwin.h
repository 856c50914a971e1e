// TSDIChild: one document of tabbedforms, a borderless form filled by its memo and carrying a
// styled form, docked into the main form's client panel. It knows its file, the encoding and line breaks to
// write it back with, and whether the user changed it since. Reading and writing files: document.h.
#pragma once
#include <functional>
#include <string>
#include "demos/tabbedforms/document.h"
#include "kit/controls/memo.h"
#include "kit/styledform/styledform.h"
#include "vcl/forms/forms.h"

namespace tabbedforms {

using namespace vcl;

// Posted by a document to itself when its tab brings it up: the memo takes the focus.
constexpr UINT CM_FOCUSDOCUMENT = WM_APP + 0x101;

class TSDIChild : public TForm {
    VCL_CLASS(TSDIChild, TForm)
  public:
    explicit TSDIChild(TComponent* AOwner);

    zk::TzkMemo* Memo1;
    // The kit's frame and caption for this form under a custom style; docked without a border, the
    // document shows none of it.
    zk::TzkStyledForm* zkStyledForm1;

    // Empty for a new document that was never saved.
    const std::wstring& FileName() const { return FFileName; }
    // The caption becomes the file's full path.
    void SetFileName(const std::wstring& Value);
    TTextEncoding Encoding() const { return FEncoding; }
    void SetEncoding(TTextEncoding Value) { FEncoding = Value; }
    TLineBreak LineBreak() const { return FLineBreak; }
    // Puts text read from a file into the memo's window (made now), unmodified: the first piece at
    // once, the rest a piece at a time from a timer, so that the window keeps answering while a
    // file of megabytes goes in (an edit control measures every line it takes). Meanwhile the memo
    // is read-only and LoadingText() is true; OnLoaded tells when all of it is in, or that the memo
    // could not hold it. Not into the text the window is created with: under Wine a window created
    // with megabytes of text holds only part of it, or is not made at all. False when the memo did
    // not take even a short text whole (the loading has ended then, OnLoaded already called).
    bool LoadText(TDecodedText Text, std::string FileBytes = {});
    bool LoadingText() const { return FLoading; }
    // How much of the text is in the memo, 0 to 100.
    int LoadedPercent() const;
    // Called after each piece but the last.
    std::function<void(TSDIChild*)> OnLoadProgress;
    // Called once the loading ends (also from LoadText itself for a short text); Whole is false
    // when the memo holds less than the text. The memo is writable again by then.
    std::function<void(TSDIChild*, bool Whole)> OnLoaded;
    // The document's whole text: while it loads, the text being put in (the memo holds part of it).
    std::wstring DocumentText() const;

    // The user changed the text since it was loaded or saved (never while it loads).
    bool Modified() const;
    void SetModified(bool Value);
    // What the tab shows: the caption, with a mark while modified.
    std::wstring TabCaption() const;

    // The memo's text in the file's form (see EncodeText).
    std::string EncodedText(bool* Lossless = nullptr) const;
    // What of its file the text cannot give back as it was (TDecodedText::Loss); empty when the
    // text, encoded again, is the file. The file's bytes are kept meanwhile: an unchanged document
    // saves them as they were read.
    const std::wstring& Loss() const { return FLoss; }
    const std::string& FileBytes() const { return FFileBytes; }
    // The file now holds the text as the editor writes it.
    void ForgetFileBytes();

    // The close question: true lets the form close. Without it, it always closes.
    std::function<bool(TSDIChild*)> OnQueryClose;

    void Dispatch(TMessage& Message) override;

  private:
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void MemoChange(TObject* Sender);
    // Appends the next piece of the text being loaded; the last one ends the loading.
    void LoadNextPiece();
    void FinishLoading(bool Whole);
    // The memo's window holds exactly what was put in so far.
    bool MemoHoldsLoadedText() const;

    std::wstring FFileName;
    std::wstring FLoss;
    std::string FFileBytes;
    TTextEncoding FEncoding = teUtf8;
    TLineBreak FLineBreak = lbCRLF;
    bool FShownModified = false;

    // The text being loaded, how much of it is in the memo, and the size of the next piece (in
    // characters, adjusted to the time the last piece took).
    std::wstring FLoadText;
    std::size_t FLoadedChars = 0;
    std::size_t FPieceChars = 0;
    bool FLoading = false;
    // Set while a piece goes in: the memo's notifications are not passed on (it would repaint
    // and report a change for every piece).
    bool FAppending = false;
};

} // namespace tabbedforms
