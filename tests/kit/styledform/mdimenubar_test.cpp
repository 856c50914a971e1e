// An MDI frame's bar and its documents in real windows: the document's icon and buttons show in the
// bar exactly while a document that is not closing is maximized (maximized, restored, closed with
// another one behind it, a refused close), and minimized documents left below the client area
// when the frame shrinks move up into it.
#include "tests/kit/styledform/menubarfixture.h"
#include "tests/support/mdisupport.h"
#include "vcl/stdctrls/edits.h"

using namespace zktest;

namespace {

class MDIFrameBar : public TMenuBarFixture {
  protected:
    void MakeFrame(int Height = 320) {
        MakeMenuForm({L"&File", L"&Window"}, 640);
        Form->SetHeight(Height);
        Form->SetFormStyle(fsMDIForm);
        Form->SetWindowMenu(Menu->Items()->Items(1));
        ShowForm();
    }
    TForm* NewChild(const wchar_t* Caption) {
        TForm* child = NewMDIChild(Form, Caption);
        child->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
        return child;
    }
    void Command(TForm* Child, WPARAM Command) {
        SendMessageW(Child->Handle(), WM_SYSCOMMAND, Command, 0);
        PumpMessages();
    }
    bool Zoomed(TForm* Child) const { return IsZoomed(Child->Handle()) != FALSE; }
};

TEST_F(MDIFrameBar, DocumentButtonsShowExactlyWhileADocumentIsMaximized) {
    MakeFrame();
    TForm* back = NewChild(L"Back");
    TForm* front = NewChild(L"Front");
    ASSERT_NE(Bar(), nullptr);
    EXPECT_FALSE(Bar()->ShowMDIButtons());
    Command(front, SC_MAXIMIZE);
    ASSERT_TRUE(Zoomed(front));
    EXPECT_TRUE(Bar()->ShowMDIButtons());
    Command(front, SC_RESTORE);
    ASSERT_FALSE(Zoomed(front));
    EXPECT_FALSE(Bar()->ShowMDIButtons());

    // A refused close keeps the maximized document, and its buttons.
    Command(front, SC_MAXIMIZE);
    bool refuse = true;
    front->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = !refuse; };
    Command(front, SC_CLOSE);
    ASSERT_EQ(Form->MDIChildCount(), 2);
    EXPECT_TRUE(Bar()->ShowMDIButtons());

    // Closed while maximized: the document behind it becomes the active one, maximized in its turn,
    // and the bar shows its buttons; its icon is the bar's first square.
    refuse = false;
    Command(front, SC_CLOSE);
    ASSERT_EQ(Form->MDIChildCount(), 1);
    ASSERT_EQ(Form->ActiveMDIChild(), back);
    EXPECT_EQ(Bar()->ShowMDIButtons(), Zoomed(back));
    if (!Zoomed(back))
        Command(back, SC_MAXIMIZE);
    EXPECT_TRUE(Bar()->ShowMDIButtons());
    EXPECT_EQ(Bar()->Items(0).ItemRect.Left, Row());
    // The last one closed while maximized: no buttons, and the items start at the left again.
    Command(back, SC_CLOSE);
    ASSERT_EQ(Form->MDIChildCount(), 0);
    EXPECT_FALSE(Bar()->ShowMDIButtons());
    EXPECT_EQ(Bar()->Items(0).ItemRect.Left, 0);
}

TEST_F(MDIFrameBar, MinimizedDocumentsBelowTheClientMoveUpWhenTheFrameShrinks) {
    MakeFrame(520);
    TForm* doc = NewChild(L"Doc");
    NewChild(L"Other");
    Command(doc, SC_MINIMIZE);
    ASSERT_TRUE(IsIconic(doc->Handle()));
    auto inClient = [&] {
        RECT r{};
        GetWindowRect(doc->Handle(), &r);
        MapWindowPoints(nullptr, Form->ClientHandle(), reinterpret_cast<POINT*>(&r), 2);
        return TRect(r);
    };
    const TRect before = inClient();
    Form->SetHeight(Form->Height() - 200);
    PumpMessages();
    RECT area{};
    GetClientRect(Form->ClientHandle(), &area);
    ASSERT_LT(area.bottom, before.Bottom); // it was left below
    const TRect after = inClient();
    EXPECT_EQ(after.Bottom, area.bottom);
    EXPECT_EQ(after.Left, before.Left);
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.Height(), before.Height());
    EXPECT_TRUE(IsIconic(doc->Handle()));
}

} // namespace

namespace {

// Alt + a letter typed in a document's control reaches the frame's bar: the frame's own items and
// the document's merged ones open; a letter no item has is left alone.
TEST_F(MDIFrameBar, AltKeysFromADocumentsControlOpenTheFramesBar) {
    MakeFrame();
    TForm* doc = NewChild(L"Doc");
    auto* memo = new TMemo(doc);
    memo->SetAlign(alClient);
    memo->SetParent(doc);
    auto* menu = new TMainMenu(doc);
    auto* format = new TMenuItem(doc);
    format->SetCaption(L"F&ormat");
    format->SetGroupIndex(5);
    menu->Items()->Add(format);
    auto* wrap = new TMenuItem(doc);
    wrap->SetCaption(L"&Wrap");
    format->Add(wrap);
    doc->SetMenu(menu);
    PumpMessages();
    ASSERT_NE(Bar(), nullptr);
    memo->SetFocus();
    PumpMessages();
    ASSERT_EQ(GetFocus(), memo->Handle());
    struct TCase {
        wchar_t Key;
        TMenuItem* Opens; // nil: nothing opens
    } cases[] = {{L'f', Menu->Items()->Items(0)}, {L'o', format}, {L'w', Menu->Items()->Items(1)}, {L'q', nullptr}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.Key)));
        TMenuItem* opened = nullptr;
        WithTicker(
            [&] {
                if (!TzkMainMenuBarStyleHook::TrackingMenuBar())
                    return true;
                const int active = Bar()->ActiveItem();
                opened = active >= 0 ? Bar()->Items(active).MenuItem : nullptr;
                EndMenu();
                PostKey(VK_ESCAPE);
                return false;
            },
            [&] {
                PostMessageW(memo->Handle(), WM_SYSCHAR, static_cast<WPARAM>(c.Key), 1 << 29);
                Application->ProcessMessages();
            });
        PumpMessages(100);
        EXPECT_EQ(opened, c.Opens);
        EXPECT_FALSE(Bar()->InMenuLoop());
    }
}

} // namespace
