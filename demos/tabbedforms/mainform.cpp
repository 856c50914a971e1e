#include "demos/tabbedforms/mainform.h"
#include <commctrl.h>
#include <memory>
#include "kit/drawutils/systemchecks.h"
#include "vcl/forms/titlebar.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/themes/themes.h"

namespace tabbedforms {

namespace {

const wchar_t* const MainCaption = L"TzkFormTabsBar - Demo";
// The smallest window at 100 %: the title strip's menu and tool buttons, the room kept for the
// window's buttons and one tab; the status bar's style chooser; a few lines of the document.
constexpr int MinWindowWidth = 560, MinWindowHeight = 240;

// The system hooks of the style manager switched off for the scope (a common dialog shows in the
// native look) and given back on every path.
class TSystemHooksOff {
  public:
    TSystemHooksOff() : FSaved(TStyleManager::SystemHooks()) { TStyleManager::SetSystemHooks({}); }
    ~TSystemHooksOff() { TStyleManager::SetSystemHooks(FSaved); }
    TSystemHooksOff(const TSystemHooksOff&) = delete;
    TSystemHooksOff& operator=(const TSystemHooksOff&) = delete;

  private:
    TSystemHooks FSaved;
};

HWND OwnerWindow(TCustomForm* Form) {
    return Form->HandleAllocated() ? Form->Handle() : nullptr;
}

} // namespace

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetName(L"MainForm");
    SetCaption(MainCaption);
    SetClientSize(889, 401);
    SetPosition(poScreenCenter);
    Font()->SetName(L"Segoe UI");
    Font()->SetHeight(-12);
    Font()->SetColor(clBlack);
    SetStyleElements({seFont, seClient});
    SetShowHint(true);

    // The kit-wide settings this program asks for: the modern arrows.
    zkStyleManager1 = new TzkStyleManager(this);
    zkStyleManager1->SetName(L"zkStyleManager1");
    zkStyleManager1->SetArrowsType(zksatModern);

    BuildActions();
    BuildMenu();
    BuildTitleBar();

    ClientPanel = new TzkPanel(this);
    ClientPanel->SetName(L"ClientPanel");
    ClientPanel->SetStyleKind(zkpsFormBackground);
    ClientPanel->SetAlign(alClient);

    BuildStatusBar();
    // Alignment follows the order of the controls: the title strip, the status bar, the documents.
    TitleBarPanel1->SetParent(this);
    StatusBar->SetParent(this);
    ClientPanel->SetParent(this);

    OpenDialog = new TOpenDialog(this);
    OpenDialog->SetFilter(L"All files (*.*)|*.*");
    SaveDialog = new TSaveDialog(this);
    SaveDialog->SetFilter(L"Text files (*.txt)|*.txt|All files (*.*)|*.*");
    SaveDialog->SetDefaultExt(L"txt");

    AskSave = [this](TSDIChild* d) { return DefaultAskSave(d); };
    AskFileName = [this](TSDIChild* d, std::wstring& name) { return DefaultAskFileName(d, name); };
    AskOpenFileName = [this](std::wstring& name) { return DefaultAskOpenFileName(name); };
    ShowError = [this](const std::wstring& text) { DefaultShowError(text); };
    AskWriteChangedForm = [this](TSDIChild* d) { return DefaultAskWriteChangedForm(d); };

    OnCreate = TNotifyEvent::Bind(this, &TMainForm::FormCreate);
    OnResize = TNotifyEvent::Bind(this, &TMainForm::FormResize);
    OnCloseQuery = TCloseQueryEvent::Bind(this, &TMainForm::FormCloseQuery);
    SetVisualManager(zkFormTabsBar1);
    ApplyMinimumSize();
    EndLoading();
}

TMainForm::~TMainForm() {
    if (Application) {
        Application->OnHint = nullptr;
        Application->OnIdle = nullptr;
    }
}

TAction* TMainForm::AddAction(const std::wstring& Caption, const std::wstring& Hint, TShortCut ShortCut,
                              void (TMainForm::*Handler)(TObject*)) {
    auto* action = new TAction(this);
    action->SetCaption(Caption);
    action->SetHint(Hint);
    action->SetShortCut(ShortCut);
    if (Handler)
        action->OnExecute = TNotifyEvent::Bind(this, Handler);
    action->SetActionList(ActionList1);
    return action;
}

void TMainForm::BuildActions() {
    ActionList1 = new TActionList(this);
    FileNew1 = AddAction(L"&New", L"New|Create a new file", scCtrl | 'N', &TMainForm::FileNew1Execute);
    FileOpen1 = AddAction(L"&Open", L"Open|Open a file", scCtrl | 'O', &TMainForm::FileOpen1Execute);
    FileClose1 = AddAction(L"&Close", L"Close|Close current file", 0, &TMainForm::FileClose1Execute);
    FileSave1 = AddAction(L"&Save", L"Save|Save current file", scCtrl | 'S', &TMainForm::FileSave1Execute);
    FileSaveAs1 = AddAction(L"Save &As...", L"Save As|Save current file with different name", 0,
                            &TMainForm::FileSaveAs1Execute);
    FileExit1 = AddAction(L"E&xit", L"Exit|Exit application", 0, &TMainForm::FileExit1Execute);
    auto edit = [this](TEditAction* action, const wchar_t* caption, const wchar_t* hint, TShortCut key) {
        action->SetCaption(caption);
        action->SetHint(hint);
        action->SetShortCut(key);
        action->SetActionList(ActionList1);
    };
    EditCut1 = new TEditCut(this);
    edit(EditCut1, L"Cu&t", L"Cut|Cuts the selection and puts it on the Clipboard", scCtrl | 'X');
    EditCopy1 = new TEditCopy(this);
    edit(EditCopy1, L"&Copy", L"Copy|Copies the selection and puts it on the Clipboard", scCtrl | 'C');
    EditPaste1 = new TEditPaste(this);
    edit(EditPaste1, L"&Paste", L"Paste|Inserts Clipboard contents", scCtrl | 'V');
    HelpAbout1 = AddAction(L"&About...", L"", 0, nullptr);
}

void TMainForm::BuildMenu() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->OnPopup = TNotifyEvent::Bind(this, &TMainForm::PopupMenu1Popup);
    auto item = [this](TBasicAction* action, const wchar_t* caption) {
        auto* i = new TMenuItem(this);
        if (action)
            i->SetAction(action);
        else
            i->SetCaption(caption);
        PopupMenu1->Items()->Add(i);
        return i;
    };
    item(FileNew1, nullptr);
    item(FileOpen1, nullptr);
    item(FileSave1, nullptr);
    item(FileSaveAs1, nullptr);
    item(nullptr, L"-");
    Windows1 = item(nullptr, L"Windows");
    Windows1->SetEnabled(false);
    item(nullptr, L"-");
    item(EditCut1, nullptr);
    item(EditPaste1, nullptr);
    item(EditCopy1, nullptr);
    item(nullptr, L"-");
    item(FileExit1, nullptr);
}

TzkGPThemedCharGlyphButton* TMainForm::AddToolButton(TAction* Action, int Glyph, int Size) {
    auto* b = new TzkGPThemedCharGlyphButton(this);
    b->SetAlign(alLeft);
    b->SetBounds(0, 0, 30, 34);
    b->SetStyleKind(zkbsToolButtonTransparent);
    b->SetCanFocused(false);
    b->GlyphOptions()->SetIndex(Glyph);
    b->GlyphOptions()->SetSize(Size);
    b->SetAction(Action);
    b->SetShowCaption(false);
    b->SetParent(TitleBarPanel1);
    return b;
}

void TMainForm::BuildTitleBar() {
    TitleBarPanel1 = new TTitleBarPanel(this);
    TitleBarPanel1->SetName(L"TitleBarPanel1");
    TitleBarPanel1->SetAlign(alTop);
    TitleBarPanel1->SetHeight(37);

    TTitleBar* bar = CustomTitleBar();
    bar->SetControl(TitleBarPanel1);
    bar->SetHeight(38);
    bar->SetSystemColors(false);
    bar->SetStyleColors(true);
    bar->SetBackgroundColor(static_cast<TColor>(0xFDE8DB));
    bar->SetButtonBackgroundColor(static_cast<TColor>(0xFDE8DB));
    bar->SetInactiveBackgroundColor(static_cast<TColor>(0xFEECE0));
    bar->SetButtonInactiveBackgroundColor(static_cast<TColor>(0xFEECE0));
    bar->SetForegroundColor(static_cast<TColor>(0x010101));
    bar->SetButtonForegroundColor(static_cast<TColor>(0x010101));
    bar->SetButtonHoverForegroundColor(static_cast<TColor>(0x010101));
    bar->SetButtonPressedForegroundColor(static_cast<TColor>(0x010101));
    bar->SetInactiveForegroundColor(static_cast<TColor>(0x999999));
    bar->SetButtonInactiveForegroundColor(clGray);
    bar->SetButtonHoverBackgroundColor(static_cast<TColor>(0xFCDBC7));
    bar->SetButtonPressedBackgroundColor(static_cast<TColor>(0xFCDBC7));
    bar->SetEnabled(true);

    zkGPGlyphButton1 = new TzkGPGlyphButton(this);
    zkGPGlyphButton1->SetName(L"zkGPGlyphButton1");
    zkGPGlyphButton1->SetAlign(alLeft);
    zkGPGlyphButton1->SetAlignWithMargins(true);
    zkGPGlyphButton1->Margins()->SetBounds(2, 2, 2, 2);
    zkGPGlyphButton1->SetBounds(0, 0, 41, 33);
    zkGPGlyphButton1->SetTransparentBackground(true);
    zkGPGlyphButton1->SetCanFocused(false);
    zkGPGlyphButton1->GlyphOptions()->SetKind(zkgpbgkDetails);
    zkGPGlyphButton1->GlyphOptions()->SetSize(17);
    for (auto set : {&TzkGPGlyphOptions::SetNormalColor, &TzkGPGlyphOptions::SetHotColor,
                     &TzkGPGlyphOptions::SetPressedColor, &TzkGPGlyphOptions::SetFocusedColor})
        (zkGPGlyphButton1->GlyphOptions()->*set)(clCaptionText);
    TzkGPButtonOptions* options = zkGPGlyphButton1->Options();
    options->SetShapeStyle(zkgpRect);
    options->SetNormalColor(clCaptionText);
    options->SetHotColor(clCaptionText);
    options->SetPressedColor(clCaptionText);
    options->SetFocusedColor(clCaptionText);
    options->SetNormalColorAlpha(0);
    options->SetHotColorAlpha(40);
    options->SetPressedColorAlpha(70);
    options->SetFocusedColorAlpha(30);
    options->SetFrameNormalColor(clNone);
    options->SetFrameHotColor(clNone);
    options->SetFramePressedColor(clNone);
    options->SetFrameFocusedColor(clNone);
    zkGPGlyphButton1->SetDropDownMenu(PopupMenu1);
    zkGPGlyphButton1->SetShowMenuArrow(false);
    zkGPGlyphButton1->SetParent(TitleBarPanel1);

    // Added left to right; each new one aligns after the previous ones.
    zkGPThemedCharGlyphButton1 = AddToolButton(FileNew1, 22, 17);
    zkGPThemedCharGlyphButton4 = AddToolButton(FileOpen1, 277, 18);
    zkGPThemedCharGlyphButton2 = AddToolButton(FileSave1, 199, 18);
    zkGPThemedCharGlyphButton6 = AddToolButton(EditCopy1, 197, 17);
    zkGPThemedCharGlyphButton5 = AddToolButton(EditCut1, 196, 17);
    zkGPThemedCharGlyphButton7 = AddToolButton(EditPaste1, 234, 16);
    int left = zkGPGlyphButton1->Width() + 4;
    for (auto* b : {zkGPThemedCharGlyphButton1, zkGPThemedCharGlyphButton4, zkGPThemedCharGlyphButton2,
                    zkGPThemedCharGlyphButton6, zkGPThemedCharGlyphButton5, zkGPThemedCharGlyphButton7}) {
        b->SetLeft(left);
        left += b->Width();
    }

    zkFormTabsBar1 = new TzkFormTabsBar(this);
    zkFormTabsBar1->SetName(L"zkFormTabsBar1");
    zkFormTabsBar1->SetAlign(alClient);
    zkFormTabsBar1->SetAlignWithMargins(true);
    // The right margin keeps the window's buttons free.
    zkFormTabsBar1->Margins()->SetBounds(0, 2, 150, 0);
    zkFormTabsBar1->SetColor(static_cast<TColor>(0xFDE8DB));
    zkFormTabsBar1->SetForegroundColor(clCaptionText);
    zkFormTabsBar1->SetDragForm(true);
    zkFormTabsBar1->SetTransparentBackground(true);
    zkFormTabsBar1->SetShowBottomLine(false);
    zkFormTabsBar1->SetHitTestTransparent(true);
    zkFormTabsBar1->SetHideInactiveFormOnParent(true);
    zkFormTabsBar1->SetHideMinimizedForm(false);
    zkFormTabsBar1->SetShowTabsMenuButton(true);
    TzkFormTabsBarTabOptions* tabs = zkFormTabsBar1->TabOptions();
    tabs->SetShowFormIcon(true);
    tabs->SetShowFormSystemMenu(true);
    tabs->SetShowCloseButton(true);
    tabs->SetPathEllipsis(true);
    tabs->SetShowHintForTruncatedCaption(true);
    zkFormTabsBar1->SetTabMaxWidth(250);
    zkFormTabsBar1->OnAcceptForm =
        TzkFormTabsBarAcceptEvent::Bind(this, &TMainForm::zkFormTabsBar1AcceptForm);
    zkFormTabsBar1->OnChanged = TNotifyEvent::Bind(this, &TMainForm::zkFormTabsBar1Changed);
    zkFormTabsBar1->OnGetTabCaption =
        TzkFormTabsBarGetTabCaptionEvent::Bind(this, &TMainForm::zkFormTabsBar1GetTabCaption);
    zkFormTabsBar1->OnGetTabHint =
        TzkFormTabsBarGetTabCaptionEvent::Bind(this, &TMainForm::zkFormTabsBar1GetTabHint);
    zkFormTabsBar1->SetParent(TitleBarPanel1);
}

void TMainForm::BuildStatusBar() {
    StatusBar = new TzkStatusBar(this);
    StatusBar->SetName(L"StatusBar");
    StatusBar->SetAlign(alBottom);
    StatusBar->SetHeight(32);
    StatusBar->SetSimplePanel(true);

    zkComboBox1 = new TzkComboBox(this);
    zkComboBox1->SetName(L"zkComboBox1");
    zkComboBox1->SetStyle(csDropDownList);
    zkComboBox1->SetAlign(alRight);
    zkComboBox1->SetAlignWithMargins(true);
    zkComboBox1->Margins()->SetBounds(0, 5, 30, 0);
    zkComboBox1->SetWidth(200);
    zkComboBox1->OnChange = TNotifyEvent::Bind(this, &TMainForm::zkComboBox1Change);
    zkComboBox1->SetParent(StatusBar);

    StyleLabel = new TzkLabel(this);
    StyleLabel->SetCaption(L"Style:");
    StyleLabel->SetAlign(alRight);
    StyleLabel->SetWidth(40);
    StyleLabel->SetAlignment(taRightJustify);
    StyleLabel->SetVertAlignment(zkvtaCenter);
    StyleLabel->Margins()->SetBounds(0, 0, 6, 0);
    StyleLabel->SetAlignWithMargins(true);
    StyleLabel->SetParent(StatusBar);
}

// ---------------------------------------------------------------- documents

int TMainForm::DocumentCount() const {
    return zkFormTabsBar1->Tabs()->Count();
}

TSDIChild* TMainForm::Documents(int Index) const {
    return dynamic_cast<TSDIChild*>(zkFormTabsBar1->Tabs()->GetItem(Index)->Form());
}

TSDIChild* TMainForm::ActiveDocument() const {
    const int index = zkFormTabsBar1->GetActiveTabIndex();
    return index >= 0 ? Documents(index) : nullptr;
}

TSDIChild* TMainForm::CreateChildForm(TzkPanel* AParent, const std::wstring& AFileName) {
    // The file is read before anything is made: a refusal leaves no trace.
    TDecodedText text;
    std::string bytes;
    bool fromFile = false;
    if (!AFileName.empty()) {
        TReadResult read = ReadFileBytes(AFileName);
        if (read.Status == rsFailed || read.Status == rsTooLarge) {
            ShowError(L"Cannot open \"" + AFileName + L"\".\n\n" + read.Reason + L".");
            return nullptr;
        }
        if (read.Status == rsOk) {
            text = DecodeText(read.Bytes);
            if (!text.Loss.empty())
                bytes = std::move(read.Bytes);
            fromFile = true;
        }
    }

    const int count = FCount + 1;
    TSDIChild* result = nullptr;
    {
        TRedrawGuard redraw(AParent->HandleAllocated() ? AParent->Handle() : nullptr);
        // Owned here until it is on its panel with its tab; an exception frees it, and with it
        // its tab and its window.
        auto child = std::make_unique<TSDIChild>(this);
        child->ScaleForPPI(CurrentPPI());
        child->OnQueryClose = [this](TSDIChild* d) { return QueryCloseDocument(d); };
        if (!AFileName.empty()) {
            child->SetFileName(AFileName);
        } else {
            child->SetCaption(NewDocumentName(count));
            child->Memo1->SetText(child->Caption());
        }
        child->SetModified(false);
        child->SetParent(AParent);
        // The file's text goes to the memo's window once the document is on its panel (see
        // LoadText); a document that does not show all of its file is not trusted with it.
        if (fromFile) {
            if (!child->LoadText(std::move(text), std::move(bytes))) {
                ShowError(TooLargeMessage(AFileName));
                return nullptr;
            }
            // Set once the document is accepted: the loading that goes on reports to the window.
            child->OnLoadProgress = [this](TSDIChild* d) { DocumentLoadProgress(d); };
            child->OnLoaded = [this](TSDIChild* d, bool Whole) { DocumentLoaded(d, Whole); };
            if (child->LoadingText())
                DocumentLoadProgress(child.get());
            else
                DocumentLoaded(child.get(), true); // a short text went in at once
        }
        child->Show();
        result = child.release();
        FCount = count;
    }
    if (result->Memo1->CanFocus())
        result->Memo1->SetFocus();
    return result;
}

std::wstring TMainForm::TooLargeMessage(const std::wstring& FileName) {
    return L"Cannot open \"" + FileName +
           L"\".\n\nThe file is too large to be shown whole; it was not changed.";
}

void TMainForm::DocumentLoadProgress(TSDIChild* Document) {
    StatusBar->SetSimpleText(L"Loading " + Document->FileName() + L": " +
                             std::to_wstring(Document->LoadedPercent()) + L" %");
}

void TMainForm::DocumentLoaded(TSDIChild* Document, bool Whole) {
    if (Whole) {
        StatusBar->SetSimpleText(Document->Loss().empty()
                                     ? L"Opened " + Document->FileName()
                                     : L"Opened " + Document->FileName() + L". It holds " + Document->Loss() +
                                           L", which the editor cannot keep: saved unchanged, the file "
                                           L"stays as it is.");
        return;
    }
    // Read-only until now, so nothing of the user's goes with it.
    StatusBar->SetSimpleText(L"");
    Document->OnQueryClose = nullptr;
    Document->Close();
    ShowError(TooLargeMessage(Document->FileName()));
}

void TMainForm::ActivateTopDocument() {
    if (TSDIChild* document = ActiveDocument(); document && document->Memo1->CanFocus())
        document->Memo1->SetFocus();
}

bool TMainForm::SaveDocument(TSDIChild* Document, bool AskName) {
    if (!Document)
        return false;
    std::wstring name = Document->FileName();
    if (AskName || name.empty()) {
        if (!AskFileName(Document, name) || name.empty())
            return false;
    }
    // An unchanged document writes its file's bytes back as they were read; a changed one whose
    // file the editor cannot keep whole is written in the editor's form only once the user agrees.
    const bool asRead = !Document->Modified() && !Document->Loss().empty();
    if (!asRead && !Document->Loss().empty() && !AskWriteChangedForm(Document))
        return false;
    bool lossless = true;
    std::string bytes = asRead ? Document->FileBytes() : Document->EncodedText(&lossless);
    TTextEncoding encoding = Document->Encoding();
    if (!lossless) {
        // The code page cannot hold what was typed: UTF-8 (marked) keeps every character.
        encoding = teUtf8Bom;
        bytes = EncodeText(Document->DocumentText(), encoding, Document->LineBreak());
    }
    TWriteResult written = WriteFileAtomic(name, bytes);
    if (!written.Ok) {
        ShowError(L"Cannot save \"" + name + L"\".\n\n" + written.Reason +
                  L".\n\nThe file on disk was not changed.");
        return false;
    }
    Document->SetEncoding(encoding);
    if (!asRead)
        Document->ForgetFileBytes();
    if (name != Document->FileName())
        Document->SetFileName(name);
    Document->SetModified(false);
    StatusBar->SetSimpleText(lossless ? L"Saved " + name
                                      : L"Saved " + name +
                                            L" as UTF-8 with a byte order mark: the system code page "
                                            L"cannot hold every character of it.");
    return true;
}

bool TMainForm::QueryCloseDocument(TSDIChild* Document) {
    if (!Document || !Document->Modified())
        return true;
    // The document in question is shown while it is asked about (its tab selected, the others'
    // documents hidden), and stays the one the user works in when the close is called off.
    Document->Show();
    zkFormTabsBar1->ActivateFormTab(Document);
    switch (AskSave(Document)) {
    case saSave:
        if (SaveDocument(Document, false))
            return true;
        break;
    case saDontSave:
        return true;
    case saCancel:
        break;
    }
    if (Document->Memo1->CanFocus())
        Document->Memo1->SetFocus();
    return false;
}

bool TMainForm::QueryCloseAll() {
    for (int i = 0; i < DocumentCount(); ++i)
        if (!QueryCloseDocument(Documents(i)))
            return false;
    return true;
}

void TMainForm::ChooseStyle(const std::wstring& Name) {
    if (!TStyleManager::TrySetStyle(Name))
        return;
    const int index = zkComboBox1->Items()->IndexOf(Name);
    if (index >= 0 && index != zkComboBox1->ItemIndex())
        zkComboBox1->SetItemIndex(index);
}

// ---------------------------------------------------------------- conversations

TSaveAnswer TMainForm::DefaultAskSave(TSDIChild* Document) {
    TSystemHooksOff nativeLook; // the question wholly in the system's look, as the other dialogs
    const std::wstring question = L"Save the changes to \"" + Document->Caption() + L"\"?";
    using TaskDialogIndirectFn = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
    static auto taskDialog = reinterpret_cast<TaskDialogIndirectFn>(
        GetProcAddress(GetModuleHandleW(L"comctl32.dll"), "TaskDialogIndirect"));
    if (taskDialog) {
        const TASKDIALOG_BUTTON buttons[] = {{IDYES, L"&Save"}, {IDNO, L"Do&n't save"}};
        TASKDIALOGCONFIG config{};
        config.cbSize = sizeof(config);
        config.hwndParent = OwnerWindow(this);
        config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
        config.pszWindowTitle = MainCaption;
        config.pszMainInstruction = question.c_str();
        config.pszContent = L"Your changes are lost if you don't save them.";
        config.pButtons = buttons;
        config.cButtons = 2;
        config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
        config.nDefaultButton = IDYES;
        int button = IDCANCEL;
        if (SUCCEEDED(taskDialog(&config, &button, nullptr, nullptr)))
            return button == IDYES ? saSave : button == IDNO ? saDontSave : saCancel;
    }
    const int answer = MessageBoxW(OwnerWindow(this), (question + L"\n\nYes: save, No: don't save.").c_str(),
                                   MainCaption, MB_YESNOCANCEL | MB_ICONWARNING);
    return answer == IDYES ? saSave : answer == IDNO ? saDontSave : saCancel;
}

bool TMainForm::DefaultAskFileName(TSDIChild* Document, std::wstring& FileName) {
    TSystemHooksOff nativeLook;
    SaveDialog->SetFileName(Document->FileName().empty() ? Document->Caption() + L".txt"
                                                         : Document->FileName());
    if (!SaveDialog->Execute())
        return false;
    FileName = SaveDialog->FileName();
    return true;
}

bool TMainForm::DefaultAskOpenFileName(std::wstring& FileName) {
    OpenDialog->SetFileName(L"");
    if (!OpenDialog->Execute())
        return false;
    FileName = OpenDialog->FileName();
    return true;
}

void TMainForm::DefaultShowError(const std::wstring& Text) {
    TSystemHooksOff nativeLook;
    MessageBoxW(OwnerWindow(this), Text.c_str(), MainCaption, MB_OK | MB_ICONERROR);
}

bool TMainForm::DefaultAskWriteChangedForm(TSDIChild* Document) {
    TSystemHooksOff nativeLook;
    const std::wstring text = L"\"" + Document->Caption() + L"\" holds " + Document->Loss() +
                              L", which the editor cannot keep.\n\nSave it anyway, with those written as the "
                              L"editor shows them?";
    return MessageBoxW(OwnerWindow(this), text.c_str(), MainCaption, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

// ---------------------------------------------------------------- handlers

void TMainForm::FormCreate(TObject*) {
    if (IsWindows7()) {
        CustomTitleBar()->SetEnabled(false);
        TitleBarPanel1->SetHeight(CustomTitleBar()->Height());
        zkFormTabsBar1->SetAlignWithMargins(false);
        zkFormTabsBar1->SetTransparentBackground(false);
    } else if (IsWindows11()) {
        zkGPGlyphButton1->Options()->SetShapeStyle(zkgpRoundedRect);
    }
    zkComboBox1->Items()->Clear();
    for (const std::wstring& name : TStyleManager::StyleNames())
        zkComboBox1->Items()->Add(name);
    zkComboBox1->SetItemIndex(zkComboBox1->Items()->IndexOf(TStyleManager::ActiveStyle()->Name()));
    if (Application) {
        Application->OnHint = TNotifyEvent::Bind(this, &TMainForm::ApplicationHint);
        Application->OnIdle = TIdleEvent::Bind(this, &TMainForm::ApplicationIdle);
    }
    FormResize(this);
}

void TMainForm::FormResize(TObject*) {
    const bool zoomed = HandleAllocated() && IsZoomed(Handle());
    CustomTitleBar()->SetHeight(MulDiv(zoomed ? 40 : 34, CurrentPPI(), 96));
}

void TMainForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = QueryCloseAll();
}

void TMainForm::FileNew1Execute(TObject*) {
    CreateChildForm(ClientPanel, L"");
}

void TMainForm::FileOpen1Execute(TObject*) {
    // The dialog in the native look; menus, dialogs and tooltips styled again afterwards, on every path.
    TSystemHooksOff nativeLook;
    std::wstring name;
    if (AskOpenFileName(name) && !name.empty())
        CreateChildForm(ClientPanel, name);
}

void TMainForm::FileClose1Execute(TObject*) {
    if (TSDIChild* document = ActiveDocument())
        document->Close();
}

void TMainForm::FileSave1Execute(TObject*) {
    SaveDocument(ActiveDocument(), false);
}

void TMainForm::FileSaveAs1Execute(TObject*) {
    SaveDocument(ActiveDocument(), true);
}

void TMainForm::FileExit1Execute(TObject*) {
    Close();
}

void TMainForm::PopupMenu1Popup(TObject*) {
    zkFormTabsBar1->CreateTabsMenuItems(Windows1, nullptr, 20);
}

void TMainForm::zkComboBox1Change(TObject*) {
    const int index = zkComboBox1->ItemIndex();
    if (index >= 0)
        TStyleManager::TrySetStyle(zkComboBox1->Items()->Strings(index));
}

void TMainForm::zkFormTabsBar1AcceptForm(TForm* AForm, bool& Accept) {
    Accept = dynamic_cast<TSDIChild*>(AForm) != nullptr;
}

void TMainForm::zkFormTabsBar1Changed(TObject*) {
    Windows1->SetEnabled(!zkFormTabsBar1->IsEmpty());
}

void TMainForm::zkFormTabsBar1GetTabCaption(TForm* AForm, std::wstring& Caption) {
    if (auto* document = dynamic_cast<TSDIChild*>(AForm))
        Caption = document->TabCaption();
}

void TMainForm::zkFormTabsBar1GetTabHint(TForm* AForm, std::wstring& Hint) {
    // A document whose file the editor cannot keep whole says so on its tab too.
    auto* document = dynamic_cast<TSDIChild*>(AForm);
    if (!document || document->Loss().empty())
        return;
    Hint = (Hint.empty() ? document->Caption() : Hint) + L"\nIt holds " + document->Loss() +
           L", which the editor cannot keep.";
}

void TMainForm::ApplicationHint(TObject*) {
    StatusBar->SetSimpleText(Application->Hint());
}

void TMainForm::ApplicationIdle(TObject*, bool& Done) {
    const bool document = ActiveDocument() != nullptr;
    FileClose1->SetEnabled(document);
    FileSave1->SetEnabled(document);
    FileSaveAs1->SetEnabled(document);
    EditCut1->Update();
    EditCopy1->Update();
    EditPaste1->Update();
    Done = true;
}

void TMainForm::ChangeScale(int M, int D, bool isDpiChange) {
    TForm::ChangeScale(M, D, isDpiChange);
    ApplyMinimumSize();
}

void TMainForm::ApplyMinimumSize() {
    Constraints()->SetMinWidth(MulDiv(MinWindowWidth, CurrentPPI(), 96));
    Constraints()->SetMinHeight(MulDiv(MinWindowHeight, CurrentPPI(), 96));
}

void TMainForm::CreateWnd() {
    TForm::CreateWnd();
    // Only the window knows its frame: the client area gets its size now.
    SetClientSize(MulDiv(889, CurrentPPI(), 96), MulDiv(401, CurrentPPI(), 96));
}

void TMainForm::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_QUERYENDSESSION:
        // Logging off or shutting down asks the same questions as closing; Cancel keeps it all.
        Message.Result = QueryCloseAll() ? TRUE : FALSE;
        return;
    case WM_ENDSESSION:
        if (Message.WParam && Application)
            Application->Terminate();
        Message.Result = 0;
        return;
    }
    TForm::Dispatch(Message);
}

} // namespace tabbedforms
