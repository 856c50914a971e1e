// tabbedforms' main form in a real window: documents and their names, files that are refused,
// saving, the close questions (tab, program, end of session) and creation that fails midway.
#include <windows.h>
#include <algorithm>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>
#include "demos/tabbedforms/mainform.h"
#include "tests/demos/samplefiles.h"
#include "tests/support/testsupport.h"
#include "vcl/themes/themes.h"

using namespace tabbedforms;
using namespace zktest;

namespace {

std::wstring TempName(const std::wstring& Name) {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    return std::wstring(base) + L"zkmain" + std::to_wstring(GetCurrentProcessId()) + L"_" + Name;
}

void WriteBytes(const std::wstring& Name, const std::string& Bytes) {
    HANDLE f = CreateFileW(Name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD put = 0;
    WriteFile(f, Bytes.data(), static_cast<DWORD>(Bytes.size()), &put, nullptr);
    CloseHandle(f);
}

// The main form, shown, whose questions are answered by the test: the answers given in turn, the
// questions and errors recorded.
class TMainFormFixture : public testing::Test {
  protected:
    void SetUp() override {
        Form = new TMainForm(Application);
        Form->SetPosition(poDesigned);
        Form->AfterConstruction();
        Form->AskSave = [this](TSDIChild* d) {
            Asked.push_back(d->Caption());
            // The answers in turn; the last one again once they run out.
            return Answers.empty() ? saCancel : Answers[std::min(Asked.size(), Answers.size()) - 1];
        };
        Form->AskFileName = [this](TSDIChild*, std::wstring& name) {
            name = SaveName;
            return !SaveName.empty();
        };
        Form->AskOpenFileName = [this](std::wstring& name) {
            name = OpenName;
            return !OpenName.empty();
        };
        Form->ShowError = [this](const std::wstring& text) { Errors.push_back(text); };
        Form->Show();
        PumpMessages();
    }
    void TearDown() override {
        delete Form;
        PumpMessages();
        for (const auto& f : Files)
            DeleteFileW(f.c_str());
    }
    std::wstring File(const std::wstring& Name) {
        Files.push_back(TempName(Name));
        return Files.back();
    }
    std::vector<std::wstring> TabCaptions() {
        std::vector<std::wstring> captions;
        for (int i = 0; i < Form->DocumentCount(); ++i)
            captions.push_back(
                Form->zkFormTabsBar1->GetTabCaption(Form->zkFormTabsBar1->Tabs()->GetItem(i)->Form()));
        return captions;
    }
    // Types text into the document's memo as the keyboard would.
    static void Type(TSDIChild* Document, const std::wstring& Text) {
        for (wchar_t c : Text)
            SendMessageW(Document->Memo1->Handle(), WM_CHAR, c, 1);
        PumpMessages();
    }

    TMainForm* Form = nullptr;
    std::vector<TSaveAnswer> Answers;
    std::vector<std::wstring> Asked, Errors, Files;
    std::wstring SaveName, OpenName;
};

} // namespace

TEST_F(TMainFormFixture, NewDocumentsAreNamedByTheirCountAlsoAfterOneClosed) {
    Form->FileNew1->Execute();
    Form->FileNew1->Execute();
    PumpMessages();
    EXPECT_EQ(TabCaptions(), (std::vector<std::wstring>{L"NoName 1", L"NoName 2"}));
    EXPECT_EQ(Form->Documents(1)->Memo1->Text(), L"NoName 2");
    EXPECT_EQ(Form->ActiveDocument(), Form->Documents(1));
    EXPECT_TRUE(Form->Windows1->Enabled());

    Form->Documents(0)->Close();
    PumpMessages();
    Form->FileNew1->Execute();
    PumpMessages();
    EXPECT_EQ(TabCaptions(), (std::vector<std::wstring>{L"NoName 2", L"NoName 3"}));
    EXPECT_EQ(Form->Count(), 3);
    EXPECT_TRUE(Asked.empty()); // nothing was typed: no question
}

TEST_F(TMainFormFixture, TheWindowsEntryFollowsTheDocuments) {
    EXPECT_FALSE(Form->Windows1->Enabled());
    Form->FileNew1->Execute();
    PumpMessages();
    EXPECT_TRUE(Form->Windows1->Enabled());
    Form->PopupMenu1->OnPopup(Form->PopupMenu1);
    ASSERT_EQ(Form->Windows1->Count(), 1);
    Form->Documents(0)->Close();
    PumpMessages();
    EXPECT_FALSE(Form->Windows1->Enabled());
}

TEST_F(TMainFormFixture, FilesFromOutside) {
    // A name that no longer exists: a document with that caption and the memo's first text.
    const std::wstring gone = File(L"gone.txt");
    TSDIChild* missing = Form->CreateChildForm(Form->ClientPanel, gone);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Caption(), gone);
    EXPECT_EQ(missing->Memo1->Text(), L"Memo1");

    // Binary content opens as text.
    const std::wstring binary = File(L"binary.bin");
    WriteBytes(binary, std::string("\x7F"
                                   "ELF\0\0\x01\xFF\xFE\x00text",
                                   14));
    TSDIChild* bin = Form->CreateChildForm(Form->ClientPanel, binary);
    ASSERT_TRUE(bin);
    EXPECT_NE(bin->Memo1->Text().find(L"\u2400"), std::wstring::npos);
    EXPECT_FALSE(bin->Modified());
    EXPECT_EQ(Form->Count(), 2);

    // A folder, and a file above the size limit (sparse, so it costs no disk): refused, no tab.
    const int tabs = Form->DocumentCount();
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    EXPECT_EQ(Form->CreateChildForm(Form->ClientPanel, folder), nullptr);
    const std::wstring huge = File(L"huge.txt");
    HANDLE f = CreateFileW(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    LARGE_INTEGER size;
    size.QuadPart = static_cast<LONGLONG>(MaxDocumentBytes) + 1;
    SetFilePointerEx(f, size, nullptr, FILE_BEGIN);
    SetEndOfFile(f);
    CloseHandle(f);
    EXPECT_EQ(Form->CreateChildForm(Form->ClientPanel, huge), nullptr);
    PumpMessages();
    EXPECT_EQ(Form->DocumentCount(), tabs);
    EXPECT_EQ(Form->Count(), 2);
    ASSERT_EQ(Errors.size(), 2u);
    EXPECT_NE(Errors[0].find(folder), std::wstring::npos);
    EXPECT_NE(Errors[1].find(huge), std::wstring::npos);
    EXPECT_NE(Errors[1].find(L"MB"), std::wstring::npos);
}

TEST_F(TMainFormFixture, TypingMarksTheTabAndSaveWritesTheFileInItsEncoding) {
    const std::wstring name = File(L"doc.txt");
    WriteBytes(name, std::string("\xFF\xFE"
                                 "a\0\n\0",
                                 6)); // UTF-16 LE with LF
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, name);
    ASSERT_TRUE(doc);
    EXPECT_EQ(TabCaptions(), std::vector<std::wstring>{name});
    SendMessageW(doc->Memo1->Handle(), EM_SETSEL, 1, 1);
    Type(doc, L"\u00E9");
    EXPECT_TRUE(doc->Modified());
    EXPECT_EQ(TabCaptions(), std::vector<std::wstring>{name + L" *"});

    Form->FileSave1->Execute();
    PumpMessages();
    EXPECT_FALSE(doc->Modified());
    EXPECT_EQ(TabCaptions(), std::vector<std::wstring>{name});
    EXPECT_EQ(tabbedforms::ReadFileBytes(name).Bytes, std::string("\xFF\xFE"
                                                                  "a\0\xE9\0\n\0",
                                                                  8));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(TMainFormFixture, SavingAnUnchangedDocumentLeavesItsFileAsItWas) {
    const std::string binary = zktest::BinaryFileBytes();
    struct TCase {
        const wchar_t* Name;
        std::string Bytes;
        bool Told; // the program says on opening that it cannot keep the file whole
    } cases[] = {
        {L"crlf.txt", "one\r\ntwo\r\n", false},
        {L"utf16nomark.txt", std::string("h\0i\0\n\0t\0h\0e\0r\0e\0", 16), false},
        {L"nul.txt", std::string("a\0b\r\nc", 6), true},
        {L"binary.bin", binary, true},
        {L"mixed.txt", "a\nb\r\nc\rd", true},
        {L"lonecr.txt", "a\nb\r", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name, c.Name + std::wcslen(c.Name)));
        const std::wstring name = File(c.Name);
        WriteBytes(name, c.Bytes);
        TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, name);
        ASSERT_TRUE(doc);
        PumpMessages();
        const std::wstring status = Form->StatusBar->SimpleText();
        EXPECT_NE(status.find(name), std::wstring::npos);
        EXPECT_EQ(status.find(L"cannot keep") != std::wstring::npos, c.Told)
            << std::string(status.begin(), status.end());
        std::wstring hint; // the tab's hint says it as well
        Form->zkFormTabsBar1->OnGetTabHint(doc, hint);
        EXPECT_EQ(hint.find(L"cannot keep") != std::wstring::npos, c.Told);
        Form->FileSave1->Execute();
        PumpMessages();
        EXPECT_EQ(tabbedforms::ReadFileBytes(name).Bytes, c.Bytes);
        EXPECT_TRUE(Errors.empty());
        doc->Close();
        PumpMessages();
    }
}

TEST_F(TMainFormFixture, AChangedFileTheEditorCannotKeepAsksBeforeItsFirstSave) {
    const std::wstring name = File(L"mixed.txt");
    const std::string bytes = "a\nb\r\nc";
    WriteBytes(name, bytes);
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, name);
    ASSERT_TRUE(doc);
    PumpMessages();
    int asked = 0;
    bool agree = false;
    Form->AskWriteChangedForm = [&](TSDIChild* d) {
        ++asked;
        EXPECT_EQ(d, doc);
        return agree;
    };
    SendMessageW(doc->Memo1->Handle(), EM_SETSEL, 0, 0);
    Type(doc, L"x");
    Form->FileSave1->Execute(); // refused: the file stays, the document stays changed
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(tabbedforms::ReadFileBytes(name).Bytes, bytes);
    EXPECT_TRUE(doc->Modified());
    agree = true;
    Form->FileSave1->Execute(); // written in the editor's form: the first line break's kind
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(tabbedforms::ReadFileBytes(name).Bytes, "xa\nb\nc");
    EXPECT_FALSE(doc->Modified());
    Type(doc, L"y");
    Form->FileSave1->Execute(); // the file now holds what the editor writes: no more question
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(tabbedforms::ReadFileBytes(name).Bytes, "xya\nb\nc");
}

TEST_F(TMainFormFixture, CharactersTheCodePageLacksAreSavedAsUtf8WithAMark) {
    const std::wstring name = File(L"ansi.txt");
    WriteBytes(name, "caf\xE9");
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, name);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->Encoding(), teAnsi);
    SendMessageW(doc->Memo1->Handle(), EM_SETSEL, 4, 4);
    Type(doc, L" \u0151 \u0142"); // both have look-alikes in the code page
    Form->FileSave1->Execute();
    PumpMessages();
    EXPECT_EQ(tabbedforms::ReadFileBytes(name).Bytes, "\xEF\xBB\xBF"
                                                      "caf\xC3\xA9 \xC5\x91 \xC5\x82");
    EXPECT_EQ(doc->Encoding(), teUtf8Bom);
    EXPECT_NE(Form->StatusBar->SimpleText().find(L"UTF-8"), std::wstring::npos);
}

TEST_F(TMainFormFixture, NewDocumentAsksForANameAndIsSavedAsUtf8) {
    Form->FileNew1->Execute();
    PumpMessages();
    TSDIChild* doc = Form->ActiveDocument();
    SendMessageW(doc->Memo1->Handle(), EM_SETSEL, 0, -1);
    Type(doc, L"\u4E2D\r");
    // Cancelled name: nothing written, still modified.
    Form->FileSave1->Execute();
    EXPECT_TRUE(doc->Modified());

    SaveName = File(L"new.txt");
    Form->FileSave1->Execute();
    PumpMessages();
    EXPECT_EQ(tabbedforms::ReadFileBytes(SaveName).Bytes, "\xE4\xB8\xAD\r\n");
    EXPECT_EQ(doc->Caption(), SaveName);
    EXPECT_FALSE(doc->Modified());
}

TEST_F(TMainFormFixture, FailedSaveIsReportedAndKeepsTheDocumentModified) {
    const std::wstring name = File(L"ro.txt");
    WriteBytes(name, "old");
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, name);
    SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY);
    Type(doc, L"x");
    EXPECT_FALSE(Form->SaveDocument(doc, false));
    SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find(name), std::wstring::npos);
    EXPECT_NE(Errors[0].find(L"read-only"), std::wstring::npos);
    EXPECT_TRUE(doc->Modified());
    EXPECT_EQ(tabbedforms::ReadFileBytes(name).Bytes, "old");
}

TEST_F(TMainFormFixture, ClosingAModifiedTabAsksAndCancelKeepsIt) {
    Form->FileNew1->Execute();
    PumpMessages();
    TSDIChild* doc = Form->ActiveDocument();
    Type(doc, L"typed");

    Answers = {saCancel};
    doc->Close();
    PumpMessages();
    EXPECT_EQ(Asked, std::vector<std::wstring>{L"NoName 1"});
    ASSERT_EQ(Form->DocumentCount(), 1);

    // Save, but the name is not given: still open.
    Asked.clear();
    Answers = {saSave};
    doc->Close();
    PumpMessages();
    ASSERT_EQ(Form->DocumentCount(), 1);

    SaveName = File(L"closed.txt");
    doc->Close();
    PumpMessages();
    EXPECT_EQ(Form->DocumentCount(), 0);
    EXPECT_NE(tabbedforms::ReadFileBytes(SaveName).Bytes.find("typed"), std::string::npos);
}

TEST_F(TMainFormFixture, EndOfSessionAsksForEveryModifiedDocument) {
    Form->FileNew1->Execute();
    Form->FileNew1->Execute();
    Form->FileNew1->Execute();
    PumpMessages();
    Type(Form->Documents(0), L"a");
    Type(Form->Documents(2), L"c");

    Answers = {saDontSave, saCancel};
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
    EXPECT_EQ(Asked, (std::vector<std::wstring>{L"NoName 1", L"NoName 3"}));
    EXPECT_EQ(Form->DocumentCount(), 3);

    Asked.clear();
    Answers = {saDontSave, saDontSave};
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_EQ(Asked.size(), 2u);

    // The program's own close asks the same and stops at Cancel.
    Asked.clear();
    Answers = {saCancel};
    bool canClose = true;
    Form->OnCloseQuery(Form, canClose);
    EXPECT_FALSE(canClose);
}

TEST_F(TMainFormFixture, TheCloseQuestionShowsItsDocumentAndCancelLeavesItFocused) {
    Form->FileNew1->Execute();
    Form->FileNew1->Execute();
    Form->FileNew1->Execute();
    PumpMessages();
    TSDIChild* changed = Form->Documents(0);
    Type(changed, L"a");
    Form->zkFormTabsBar1->ActivateFormTab(Form->Documents(2));
    PumpMessages();
    ASSERT_FALSE(IsWindowVisible(changed->Handle()));
    bool shown = false;
    Form->AskSave = [&](TSDIChild* d) {
        Asked.push_back(d->Caption());
        shown = IsWindowVisible(d->Handle()) && Form->ActiveDocument() == d;
        return saCancel;
    };
    SendMessageW(Form->Handle(), WM_CLOSE, 0, 0);
    PumpMessages();
    EXPECT_EQ(Asked, std::vector<std::wstring>{L"NoName 1"});
    EXPECT_TRUE(shown);
    ASSERT_EQ(Form->DocumentCount(), 3);
    EXPECT_EQ(Form->ActiveDocument(), changed);
    EXPECT_TRUE(IsWindowVisible(changed->Handle()));
    EXPECT_EQ(GetFocus(), changed->Memo1->Handle());
    for (int i = 1; i < 3; ++i)
        EXPECT_FALSE(IsWindowVisible(Form->Documents(i)->Handle())) << i;
}

TEST_F(TMainFormFixture, CreationThatFailsLeavesNothingBehind) {
    Form->FileNew1->Execute();
    PumpMessages();
    const int components = Form->ComponentCount();
    auto accept = Form->zkFormTabsBar1->OnAcceptForm;
    Form->zkFormTabsBar1->OnAcceptForm = [](TForm*, bool&) { throw std::runtime_error("no"); };
    EXPECT_THROW(Form->CreateChildForm(Form->ClientPanel, L""), std::runtime_error);
    Form->zkFormTabsBar1->OnAcceptForm = accept;
    PumpMessages();
    EXPECT_EQ(Form->Count(), 1);
    EXPECT_EQ(Form->DocumentCount(), 1);
    EXPECT_EQ(Form->ComponentCount(), components);
    // Drawing of the panel resumed: WM_SETREDRAW 0 hides a window's visible style.
    EXPECT_TRUE(GetWindowLongW(Form->ClientPanel->Handle(), GWL_STYLE) & WS_VISIBLE);

    // The open path gives the style hooks back when the dialog fails.
    const auto hooks = TStyleManager::SystemHooks();
    Form->AskOpenFileName = [](std::wstring&) -> bool { throw std::runtime_error("dialog"); };
    EXPECT_THROW(Form->FileOpen1->Execute(), std::runtime_error);
    EXPECT_EQ(TStyleManager::SystemHooks(), hooks);
}

TEST_F(TMainFormFixture, ShortCutsRunTheirActions) {
    Form->FileNew1->Execute();
    PumpMessages();
    // Ctrl+N typed into the memo, through the application's message loop.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostMessageW(Form->ActiveDocument()->Memo1->Handle(), WM_KEYDOWN, 'N', 1);
    Application->ProcessMessages();
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
    EXPECT_EQ(Form->DocumentCount(), 2);
}

TEST_F(TMainFormFixture, EscapeInADocumentLeavesItOpen) {
    Form->FileNew1->Execute();
    Form->FileNew1->Execute();
    PumpMessages();
    Type(Form->ActiveDocument(), L"x");
    Asked.clear();
    // Escape typed into each memo, unchanged and changed, through the application's message loop.
    for (TSDIChild* doc : {Form->Documents(0), Form->ActiveDocument()}) {
        Form->zkFormTabsBar1->ActivateFormTab(doc);
        PumpMessages();
        PostMessageW(doc->Memo1->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(doc->Memo1->Handle(), WM_KEYUP, VK_ESCAPE, 0xC0000001);
        Application->ProcessMessages();
        PumpMessages();
    }
    EXPECT_EQ(Form->DocumentCount(), 2);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(TMainFormFixture, TheSmallestWindowStillShowsItsControls) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        Form->ScaleForPPI(ppi);
        Form->FileNew1->Execute();
        PumpMessages();
        // Asked for less than any window can be: the form stops at its minimum, which the system's
        // sizing loop is told too.
        Form->SetBounds(10, 10, 112, 27);
        PumpMessages();
        MINMAXINFO mmi{};
        SendMessageW(Form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        EXPECT_EQ(mmi.ptMinTrackSize.x, Form->Width());
        EXPECT_EQ(mmi.ptMinTrackSize.y, Form->Height());
        // Every control of the title strip and the status bar stays whole inside the window, and
        // the tab strip, the tab and the document keep some room.
        int index = 0;
        for (TControl* c : std::vector<TControl*>{Form->zkGPGlyphButton1, Form->zkGPThemedCharGlyphButton7,
                                                  Form->StyleLabel, Form->zkComboBox1}) {
            const TRect r = c->BoundsRect();
            EXPECT_GE(r.Left, 0) << index;
            EXPECT_LE(r.Right, c->Parent()->ClientWidth()) << index++;
        }
        EXPECT_GE(Form->StyleLabel->Left(), MulDiv(20, ppi, 96));       // clear of the left edge
        EXPECT_GE(Form->zkFormTabsBar1->Width(), MulDiv(120, ppi, 96)); // a tab's least width
        EXPECT_GE(Form->ActiveDocument()->Memo1->ClientHeight(), MulDiv(60, ppi, 96)); // a few lines
        Form->ActiveDocument()->Close();
        PumpMessages();
    }
}

TEST_F(TMainFormFixture, TitleBarIsHigherWhileMaximized) {
    const int ppi = Form->CurrentPPI();
    EXPECT_EQ(Form->CustomTitleBar()->Height(), MulDiv(34, ppi, 96));
    EXPECT_EQ(Form->TitleBarPanel1->Height(), MulDiv(34, ppi, 96));
    ShowWindow(Form->Handle(), SW_MAXIMIZE);
    PumpMessages();
    EXPECT_EQ(Form->CustomTitleBar()->Height(), MulDiv(40, ppi, 96));
    ShowWindow(Form->Handle(), SW_RESTORE);
    PumpMessages();
    EXPECT_EQ(Form->TitleBarPanel1->Height(), MulDiv(34, ppi, 96));

    // At 150 %: the strip is 34 scaled once, not the scaled height scaled again with the panel.
    Form->ScaleForPPI(144);
    Form->SetWidth(Form->Width() + 10);
    PumpMessages();
    EXPECT_EQ(Form->TitleBarPanel1->Height(), MulDiv(34, Form->CurrentPPI(), 96));
    EXPECT_EQ(Form->CurrentPPI(), 144);
}

TEST_F(TMainFormFixture, StyleChooserListsTheStylesAndSwitches) {
    ASSERT_GE(Form->zkComboBox1->Items()->Count(), 4);
    EXPECT_EQ(Form->zkComboBox1->Items()->Strings(0), L"Windows");
    EXPECT_EQ(Form->zkComboBox1->Items()->Strings(Form->zkComboBox1->ItemIndex()), L"Windows");
    Form->ChooseStyle(L"Tablet Dark");
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Tablet Dark");
    EXPECT_EQ(Form->zkComboBox1->Items()->Strings(Form->zkComboBox1->ItemIndex()), L"Tablet Dark");
    Form->ChooseStyle(L"Windows");
    EXPECT_TRUE(TStyleManager::ActiveStyle()->IsSystemStyle());
}

TEST_F(TMainFormFixture, DocumentsCarryTheirStyledFormAndShowOnlyTheirMemoInEveryStyle) {
    struct TBackToWindows {
        TMainForm* Form;
        ~TBackToWindows() { Form->ChooseStyle(L"Windows"); }
    } backToWindows{Form};
    for (const wchar_t* style : {L"Windows", L"Tablet Dark"}) {
        SCOPED_TRACE(testing::Message() << "style " << std::string(style, style + wcslen(style)));
        Form->ChooseStyle(style);
        TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, L"");
        ASSERT_TRUE(doc);
        PumpMessages();
        ASSERT_TRUE(doc->zkStyledForm1);
        EXPECT_EQ(doc->zkStyledForm1->CaptionFont()->Name(), L"Segoe UI");
        EXPECT_EQ(doc->zkStyledForm1->CaptionFont()->Height(), -12);

        // Docked without a frame: the document's window is the panel's client area, and the memo
        // fills it.
        RECT panel{}, window{}, memo{};
        GetClientRect(Form->ClientPanel->Handle(), &panel);
        MapWindowPoints(Form->ClientPanel->Handle(), nullptr, reinterpret_cast<POINT*>(&panel), 2);
        GetWindowRect(doc->Handle(), &window);
        GetWindowRect(doc->Memo1->Handle(), &memo);
        EXPECT_TRUE(EqualRect(&window, &panel));
        EXPECT_TRUE(EqualRect(&memo, &panel));

        // On the screen the panel shows the memo's background (the style's window colour) at its
        // top as in its middle: no caption or frame drawn over the document.
        auto screen = CaptureClient(Form->ClientPanel);
        const TColor background = ColorToRGB(zk::GetStyleSystemColor(clWindow, doc->Memo1));
        const int x = (panel.right - panel.left) / 2;
        for (int y : {2, static_cast<int>(panel.bottom - panel.top) / 2})
            EXPECT_EQ(PixelAt(screen.get(), x, y), background) << "y " << y;

        // It still takes typing and says so on its tab.
        Type(doc, L"x");
        EXPECT_TRUE(doc->Modified());
        EXPECT_EQ(doc->TabCaption(), doc->Caption() + L" *");
        doc->SetModified(false);
        doc->Close();
        PumpMessages();
    }
}

// A file of megabytes goes into its document piece by piece while the window keeps working.
class TLargeFileFixture : public TMainFormFixture {
  protected:
    void SetUp() override {
        TMainFormFixture::SetUp();
        // Lines wider than the memo, so that it scrolls sideways too.
        std::string line;
        for (int i = 0; i < 4; ++i)
            line += "The quick brown fox jumps over the lazy dog, again and again. ";
        line += "\r\n";
        while (Bytes.size() < 3u * 1024 * 1024)
            Bytes += line;
        Name = File(L"large.txt");
        WriteBytes(Name, Bytes);
    }
    static bool Loaded(TSDIChild* Document) { return !Document->LoadingText(); }
    int MemoLength(TSDIChild* Document) { return GetWindowTextLengthW(Document->Memo1->Handle()); }

    std::string Bytes;
    std::wstring Name;
};

TEST_F(TLargeFileFixture, OpensWholeWhileTheUsersViewStays) {
    // A window created with megabytes of text holds only part of it under Wine: the document must
    // hold every character, or saving it would cut the file.
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, Name);
    ASSERT_TRUE(doc);
    HWND memo = doc->Memo1->Handle();
    // The first piece shows at once; the rest is on its way, and no typing meanwhile.
    ASSERT_TRUE(doc->LoadingText());
    EXPECT_GT(MemoLength(doc), 0);
    EXPECT_LT(MemoLength(doc), static_cast<int>(Bytes.size()));
    EXPECT_TRUE(doc->Memo1->ReadOnly());
    EXPECT_FALSE(doc->Modified());
    EXPECT_EQ(doc->TabCaption(), Name);
    EXPECT_NE(Form->StatusBar->SimpleText().find(L"Loading " + Name), std::wstring::npos);
    // The user reads on and selects while it loads: the pieces put in at the end leave both alone.
    SendMessageW(memo, EM_SETSEL, 10, 20);
    for (int i = 0; i < 5; ++i) {
        SendMessageW(memo, WM_VSCROLL, SB_LINEDOWN, 0);
        SendMessageW(memo, WM_HSCROLL, SB_LINERIGHT, 0);
    }
    ASSERT_EQ(SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 5);
    // Where the line under the view's top starts: left of the memo once it scrolled right.
    auto lineLeft = [memo] {
        const LRESULT index = SendMessageW(memo, EM_LINEINDEX, 5, 0);
        return static_cast<short>(LOWORD(SendMessageW(memo, EM_POSFROMCHAR, index, 0)));
    };
    const short left = lineLeft();
    ASSERT_LT(left, 0);

    ASSERT_TRUE(PumpUntil([doc] { return Loaded(doc); }, 120000));
    PumpMessages();
    EXPECT_EQ(MemoLength(doc), static_cast<int>(Bytes.size()));
    EXPECT_EQ(doc->EncodedText(), Bytes);
    EXPECT_EQ(SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 5);
    EXPECT_EQ(lineLeft(), left);
    DWORD start = 0, end = 0;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 10u);
    EXPECT_EQ(end, 20u);
    // Loading is no edit: nothing to undo, not modified, and the memo takes typing again.
    EXPECT_FALSE(doc->Memo1->CanUndo());
    EXPECT_FALSE(doc->Memo1->ReadOnly());
    EXPECT_FALSE(doc->Modified());
    EXPECT_EQ(Form->StatusBar->SimpleText(), L"Opened " + Name);
    EXPECT_TRUE(Errors.empty());
    Type(doc, L"x");
    EXPECT_TRUE(doc->Modified());
    doc->SetModified(false);
}

TEST_F(TLargeFileFixture, SavingWhileItLoadsWritesTheWholeText) {
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, Name);
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->LoadingText());
    SaveName = File(L"copy.txt");
    ASSERT_TRUE(Form->SaveDocument(doc, true));
    EXPECT_EQ(tabbedforms::ReadFileBytes(SaveName).Bytes, Bytes);
    // Saving under the same name keeps the file as it is.
    ASSERT_TRUE(Form->SaveDocument(doc, false));
    EXPECT_EQ(tabbedforms::ReadFileBytes(SaveName).Bytes, Bytes);
    ASSERT_TRUE(PumpUntil([doc] { return Loaded(doc); }, 120000));
    EXPECT_EQ(MemoLength(doc), static_cast<int>(Bytes.size()));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(TLargeFileFixture, ClosingWhileItLoadsAsksNothing) {
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, Name);
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->LoadingText());
    doc->Close();
    PumpFor(200);
    EXPECT_EQ(Form->DocumentCount(), 0);
    EXPECT_TRUE(Asked.empty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(TLargeFileFixture, AMemoThatCannotHoldItAllClosesTheDocumentWithAMessage) {
    TSDIChild* doc = Form->CreateChildForm(Form->ClientPanel, Name);
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->LoadingText());
    // The edit control's limit stands in for a memo that runs out of room halfway.
    doc->Memo1->SetMaxLength(1024 * 1024);
    ASSERT_TRUE(PumpUntil([this] { return Form->DocumentCount() == 0; }, 120000));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find(L"too large to be shown whole"), std::wstring::npos);
    EXPECT_TRUE(Asked.empty());
    // The file is as it was.
    EXPECT_EQ(tabbedforms::ReadFileBytes(Name).Bytes, Bytes);
}
