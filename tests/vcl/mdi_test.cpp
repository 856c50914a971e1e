// Multiple-document windows in real windows: the frame's client, its children and their commands,
// the window menu, the frame's bar merged with the active child's menu, and command routing.
#include <algorithm>
#include <string>
#include "tests/support/testsupport.h"
#include "tests/support/mdisupport.h"
#include "vcl/menus/menus.h"

using namespace zktest;

namespace {

TMenuItem* AddItem(TMenuItem* Parent, TComponent* Owner, const wchar_t* Caption, int Group = 0) {
    auto* item = new TMenuItem(Owner);
    item->SetCaption(Caption);
    item->SetGroupIndex(Group);
    Parent->Add(item);
    return item;
}

class MDIFrame : public testing::Test {
  protected:
    void SetUp() override {
        Frame = new TForm(Application);
        Frame->SetFormStyle(fsMDIForm);
        Frame->SetPosition(poDesigned);
        Frame->SetBounds(30, 30, 640, 440);
        Frame->SetCaption(L"Frame");
        FrameMenu = new TMainMenu(Frame);
        AddItem(FrameMenu->Items(), Frame, L"&File", 0);
        AddItem(FrameMenu->Items(), Frame, L"&Edit", 1);
        Window = AddItem(FrameMenu->Items(), Frame, L"&Window", 9);
        AddItem(Window, Frame, L"&Cascade");
        AddItem(FrameMenu->Items(), Frame, L"&Help", 10);
        Frame->SetMenu(FrameMenu);
        Frame->SetWindowMenu(Window);
        Frame->Show();
        PumpMessages();
    }
    void TearDown() override {
        delete Frame;
        PumpMessages();
    }
    TForm* NewChild(const wchar_t* Caption) { return NewMDIChild(Frame, Caption); }
    static std::vector<std::wstring> Captions(const std::vector<TMenuItem*>& Items) {
        std::vector<std::wstring> list;
        for (TMenuItem* i : Items)
            list.push_back(i->Caption());
        return list;
    }

    TForm* Frame = nullptr;
    TMainMenu* FrameMenu = nullptr;
    TMenuItem* Window = nullptr;
};

TEST_F(MDIFrame, ChildrenLiveInTheClientAndFollowItsCommands) {
    ASSERT_NE(Frame->ClientHandle(), nullptr);
    TForm* a = NewChild(L"A");
    TForm* b = NewChild(L"B");
    TForm* c = NewChild(L"C");
    EXPECT_EQ(GetParent(a->Handle()), Frame->ClientHandle());
    EXPECT_NE(GetWindowLongW(a->Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD, 0);
    ASSERT_EQ(Frame->MDIChildCount(), 3);
    EXPECT_EQ(Frame->ActiveMDIChild(), c);
    EXPECT_EQ(Frame->MDIChildren(0), c); // active first
    // The window menu lists the children after its own items.
    EXPECT_GE(GetMenuItemCount(Window->Handle()), 1 + 3);

    // Activation through the client, and Next.
    b->Show();
    EXPECT_EQ(Frame->ActiveMDIChild(), b);
    Frame->Next();
    EXPECT_NE(Frame->ActiveMDIChild(), b);

    // Tile: no two children overlap and each lies inside the client.
    Frame->Tile();
    RECT client;
    GetClientRect(Frame->ClientHandle(), &client);
    std::vector<TRect> rects;
    for (TForm* f : {a, b, c}) {
        EXPECT_FALSE(IsZoomed(f->Handle()));
        rects.push_back(f->BoundsRect());
        EXPECT_GE(f->Left(), 0);
        EXPECT_LE(f->Left() + f->Width(), client.right);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_TRUE(TRect::Intersect(rects[i], rects[j]).IsEmpty()) << i << " and " << j << " overlap";
        }
    // Cascade: each child further right and down than the one behind it.
    Frame->Cascade();
    std::vector<int> lefts;
    for (int i = 0; i < Frame->MDIChildCount(); ++i)
        lefts.push_back(Frame->MDIChildren(i)->Left());
    EXPECT_TRUE(std::is_sorted(lefts.rbegin(), lefts.rend()));
    EXPECT_GT(lefts.front(), lefts.back());

    // Maximize fills the client; minimize leaves an icon.
    SendMessageW(Frame->ClientHandle(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b->Handle()), 0);
    EXPECT_TRUE(IsZoomed(b->Handle()));
    EXPECT_EQ(Frame->ActiveMDIChild(), b);
    SendMessageW(Frame->ClientHandle(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(b->Handle()), 0);
    ShowWindow(a->Handle(), SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(a->Handle()));
    Frame->ArrangeIcons();

    // Closing: a child minimizes by default; with caFree it is gone once released.
    c->Close();
    EXPECT_TRUE(IsIconic(c->Handle()));
    bool freed = false;
    c->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    c->OnDestroy = [&](TObject*) { freed = true; };
    c->Close();
    PumpMessages();
    EXPECT_TRUE(freed);
    EXPECT_EQ(Frame->MDIChildCount(), 2);
}

TEST_F(MDIFrame, ChildMenuMergesByGroupAndItsCommandsRunInTheChild) {
    TForm* doc = NewChild(L"Doc");
    auto* docMenu = new TMainMenu(doc);
    TMenuItem* edit = AddItem(docMenu->Items(), doc, L"&Edit doc", 1);
    TMenuItem* undo = AddItem(edit, doc, L"&Undo");
    AddItem(docMenu->Items(), doc, L"&Format", 5);
    doc->SetMenu(docMenu);
    PumpMessages();
    // The frame's Edit (group 1) is replaced by the child's; Format (5) goes before Window (9).
    const std::vector<std::wstring> expected{L"&File", L"&Edit doc", L"&Format", L"&Window", L"&Help"};
    EXPECT_EQ(Captions(Frame->MenuBarItems()), expected);
    PumpMessages();
    HMENU bar = GetMenu(Frame->Handle());
    ASSERT_NE(bar, nullptr);
    wchar_t text[64] = {};
    GetMenuStringW(bar, 1, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&Edit doc");

    // The merged item's command runs the child's handler (through the frame's window).
    TObject* sender = nullptr;
    undo->OnClick = [&](TObject* S) { sender = S; };
    SendMessageW(Frame->Handle(), WM_COMMAND, MAKEWPARAM(undo->Command(), 0), 0);
    EXPECT_EQ(sender, undo);

    // A second child without a menu: the frame's own items again.
    TForm* plain = NewChild(L"Plain");
    PumpMessages();
    EXPECT_EQ(Frame->ActiveMDIChild(), plain);
    EXPECT_EQ(Captions(Frame->MenuBarItems()),
              (std::vector<std::wstring>{L"&File", L"&Edit", L"&Window", L"&Help"}));
    // The document active again, then destroyed: the bar drops its items.
    doc->Show();
    PumpMessages();
    EXPECT_EQ(Captions(Frame->MenuBarItems()).size(), 5u);
    delete doc;
    PumpMessages();
    EXPECT_EQ(Captions(Frame->MenuBarItems()).size(), 4u);
    GetMenuStringW(GetMenu(Frame->Handle()), 1, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&Edit");
}

TEST(MDIChild, WithoutAFrameIsAnOrdinaryWindow) {
    TForm child(nullptr);
    child.SetFormStyle(fsMDIChild);
    child.HandleNeeded();
    EXPECT_EQ(GetWindowLongW(child.Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD, 0);
    EXPECT_EQ(GetParent(child.Handle()), nullptr);
    EXPECT_EQ(child.MDIParentForm(), nullptr);
    // It keeps the document's closing rule: minimized, not hidden.
    child.Show();
    child.Close();
    EXPECT_TRUE(IsIconic(child.Handle()));
}

} // namespace
