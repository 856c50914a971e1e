// TMainForm: tabbedforms' window. Its custom title bar holds the menu button, the tool buttons and
// the tabs bar; its client panel holds one TSDIChild per document (childwin.h); the status bar
// shows hints and the style chooser. Saving, the close questions and the refusals of unreadable
// files live here too; the file work itself is document.h's.
#pragma once
#include <functional>
#include <string>
#include "demos/tabbedforms/childwin.h"
#include "kit/controls/combobox.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
#include "kit/controls/statusbar.h"
#include "kit/formtabsbar/formtabsbar.h"
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "kit/gpcontrols/gpglyphbutton.h"
#include "kit/stylemanager/stylemanager.h"
#include "vcl/actions/stdactns.h"
#include "vcl/dialogs/dialogs.h"
#include "vcl/menus/menus.h"

namespace tabbedforms {

using namespace zk;

enum class TSaveAnswer { saSave, saDontSave, saCancel };
using enum TSaveAnswer;

class TMainForm : public TForm {
    VCL_CLASS(TMainForm, TForm)
  public:
    explicit TMainForm(TComponent* AOwner);
    ~TMainForm() override;

    TTitleBarPanel* TitleBarPanel1;
    TzkGPGlyphButton* zkGPGlyphButton1;
    TzkGPThemedCharGlyphButton* zkGPThemedCharGlyphButton1;
    TzkGPThemedCharGlyphButton* zkGPThemedCharGlyphButton4;
    TzkGPThemedCharGlyphButton* zkGPThemedCharGlyphButton2;
    TzkGPThemedCharGlyphButton* zkGPThemedCharGlyphButton6;
    TzkGPThemedCharGlyphButton* zkGPThemedCharGlyphButton5;
    TzkGPThemedCharGlyphButton* zkGPThemedCharGlyphButton7;
    TzkFormTabsBar* zkFormTabsBar1;
    TzkPanel* ClientPanel;
    TzkStatusBar* StatusBar;
    TzkStyleManager* zkStyleManager1;
    TzkLabel* StyleLabel;
    TzkComboBox* zkComboBox1;
    TOpenDialog* OpenDialog;
    TSaveDialog* SaveDialog;
    TActionList* ActionList1;
    TAction* FileNew1;
    TAction* FileOpen1;
    TAction* FileClose1;
    TAction* FileSave1;
    TAction* FileSaveAs1;
    TAction* FileExit1;
    TEditCut* EditCut1;
    TEditCopy* EditCopy1;
    TEditPaste* EditPaste1;
    TAction* HelpAbout1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Windows1;

    // Documents created so far (names of new documents count on).
    int Count() const { return FCount; }
    // The document of the selected tab (nil without documents).
    TSDIChild* ActiveDocument() const;
    int DocumentCount() const;
    TSDIChild* Documents(int Index) const;

    // Creates a document in AParent: a new one without a file name, else the named file's. A file
    // that exists but cannot be read, or is too large, is refused with a message: nil, nothing
    // created. Exceptions leave no document behind and Count as it was. A large file's document
    // comes back while its text still goes in (TSDIChild::LoadingText); should the memo turn out
    // unable to hold it all, the document closes with the same message.
    TSDIChild* CreateChildForm(TzkPanel* AParent, const std::wstring& AFileName);
    // Saves a document to its file, or to a name asked for (AskName, or a new document). False when
    // it was not saved (the user cancelled, or the write failed and was reported).
    bool SaveDocument(TSDIChild* Document, bool AskName);
    // The close question for one document (none when unmodified): true when it may close.
    bool QueryCloseDocument(TSDIChild* Document);
    // The close question for every modified document, in tab order: false when one was cancelled.
    bool QueryCloseAll();
    // Makes the style the application's and selects it in the chooser.
    void ChooseStyle(const std::wstring& Name);

    // The program's conversations with the user, replaceable (tests answer them without windows).
    std::function<TSaveAnswer(TSDIChild*)> AskSave;
    std::function<bool(TSDIChild*, std::wstring&)> AskFileName;
    std::function<bool(std::wstring&)> AskOpenFileName;
    std::function<void(const std::wstring&)> ShowError;
    // Before a changed document whose file the editor cannot keep whole is first written: true
    // lets it be written in the editor's form.
    std::function<bool(TSDIChild*)> AskWriteChangedForm;

    void Dispatch(TMessage& Message) override;

    void ChangeScale(int M, int D, bool isDpiChange) override;

  protected:
    void CreateWnd() override;

  private:
    void BuildTitleBar();
    void BuildActions();
    void BuildMenu();
    void BuildStatusBar();
    // The window's smallest size at its current DPI (its constraints).
    void ApplyMinimumSize();
    TzkGPThemedCharGlyphButton* AddToolButton(TAction* Action, int Glyph, int Size);
    TAction* AddAction(const std::wstring& Caption, const std::wstring& Hint, TShortCut ShortCut,
                       void (TMainForm::*Handler)(TObject*));
    void ActivateTopDocument();
    static std::wstring TooLargeMessage(const std::wstring& FileName);
    void DocumentLoadProgress(TSDIChild* Document);
    void DocumentLoaded(TSDIChild* Document, bool Whole);

    void FormCreate(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FileNew1Execute(TObject* Sender);
    void FileOpen1Execute(TObject* Sender);
    void FileClose1Execute(TObject* Sender);
    void FileSave1Execute(TObject* Sender);
    void FileSaveAs1Execute(TObject* Sender);
    void FileExit1Execute(TObject* Sender);
    void PopupMenu1Popup(TObject* Sender);
    void zkComboBox1Change(TObject* Sender);
    void zkFormTabsBar1AcceptForm(TForm* AForm, bool& Accept);
    void zkFormTabsBar1Changed(TObject* Sender);
    void zkFormTabsBar1GetTabCaption(TForm* AForm, std::wstring& Caption);
    void zkFormTabsBar1GetTabHint(TForm* AForm, std::wstring& Hint);
    void ApplicationHint(TObject* Sender);
    void ApplicationIdle(TObject* Sender, bool& Done);

    TSaveAnswer DefaultAskSave(TSDIChild* Document);
    bool DefaultAskFileName(TSDIChild* Document, std::wstring& FileName);
    bool DefaultAskOpenFileName(std::wstring& FileName);
    void DefaultShowError(const std::wstring& Text);
    bool DefaultAskWriteChangedForm(TSDIChild* Document);

    int FCount = 0;
};

} // namespace tabbedforms
