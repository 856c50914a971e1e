// The bar keeps one tab per managed form: forms reported by the form framework while their
// windows are created and destroyed, activated, minimised, restored and closed.
#include "tests/kit/formtabsbar/tabsfixture.h"

namespace zktest {
namespace {

using TFormTracking = TTabsFixture;

TEST_F(TFormTracking, FormsGetTabsInCreationOrderAndTheShownOneIsSelected) {
    int changes = 0;
    Bar->OnChanged = [&](TObject*) { ++changes; };
    TForm* a = NewDocument(L"Alpha", false);
    TForm* b = NewDocument(L"Beta", false);
    TForm* c = NewDocument(L"Gamma", true);
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{a, b, c}));
    EXPECT_EQ(SelectedForm(), c);
    EXPECT_EQ(changes, 3);
    // The main form, which carries the bar, is never managed.
    EXPECT_EQ(Bar->Tabs()->IndexOf(Main), -1);

    // A second report of the same form keeps one tab.
    Bar->AddManagedForm(a);
    EXPECT_EQ(Bar->Tabs()->Count(), 3);

    // Activating a top-level form selects its tab; exactly one tab is selected.
    SendMessageW(a->Handle(), WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(SelectedForm(), a);
    int selected = 0;
    for (int i = 0; i < Bar->Tabs()->Count(); ++i)
        selected += Bar->Tabs()->GetItem(i)->State() == zkftdsSelected;
    EXPECT_EQ(selected, 1);

    // Destroying a form removes its tab; a recreated window keeps it.
    b->RecreateWnd();
    PumpMessages();
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{a, b, c}));
    const int before = changes;
    delete b;
    PumpMessages();
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{a, c}));
    EXPECT_EQ(changes, before + 1);
}

TEST_F(TFormTracking, AcceptanceFollowsTheModeTheMainFormAndTheAcceptEvent) {
    struct TCase {
        TzkFormTabsBarAcceptMode Mode;
        TFormStyle MainStyle, FormStyle;
        int EventAnswer; // -1: no handler, else the handler's answer
        bool Expected;
    };
    const TCase cases[] = {
        {zkftbamAuto, fsNormal, fsNormal, -1, true},    {zkftbamAuto, fsMDIForm, fsNormal, -1, false},
        {zkftbamAuto, fsMDIForm, fsMDIChild, -1, true}, {zkftbamAuto, fsNormal, fsMDIChild, -1, false},
        {zkftbamManual, fsNormal, fsNormal, -1, false}, {zkftbamManual, fsNormal, fsNormal, 1, true},
        {zkftbamAuto, fsNormal, fsNormal, 0, false},
    };
    for (const TCase& c : cases) {
        Bar->SetAcceptFormMode(c.Mode);
        Main->SetFormStyle(c.MainStyle);
        Bar->OnAcceptForm = nullptr;
        if (c.EventAnswer >= 0)
            Bar->OnAcceptForm = [&](TForm*, bool& Accept) { Accept = c.EventAnswer == 1; };
        auto form = new TForm(Application);
        form->SetFormStyle(c.FormStyle);
        form->HandleNeeded();
        EXPECT_EQ(Bar->Tabs()->IndexOf(form) >= 0, c.Expected)
            << "mode " << int(c.Mode) << " main " << int(c.MainStyle) << " form " << int(c.FormStyle);
        // A form without a tab is not the bar's: no messages reach it.
        EXPECT_EQ(form->ActiveVisualManager() == Bar, c.Expected);
        delete form;
        EXPECT_TRUE(Bar->IsEmpty());
    }
    Main->SetFormStyle(fsNormal);
}

TEST_F(TFormTracking, ClosingTheSelectedParentedFormSelectsTheTopmostVisibleOne) {
    TForm* a = NewDocument(L"One", true);
    TForm* b = NewDocument(L"Two", true);
    TForm* c = NewDocument(L"Three", true);
    EXPECT_EQ(SelectedForm(), c);
    // Showing a tab's form brings it to the top of its parent and selects it.
    Bar->ShowTabForm(Bar->Tabs()->GetTab(a));
    EXPECT_EQ(SelectedForm(), a);
    EXPECT_EQ(Host->Controls(Host->ControlCount() - 1), a);
    b->SetVisible(false);
    a->Close();
    PumpMessages();
    // b is hidden, so c (the top-most visible form left) takes over.
    EXPECT_EQ(TabForms(), (std::vector<TForm*>{b, c}));
    EXPECT_EQ(SelectedForm(), c);
    EXPECT_EQ(Host->Controls(Host->ControlCount() - 1), c);
}

TEST_F(TFormTracking, HideInactiveFormOnParentHidesTheOthers) {
    Bar->SetHideInactiveFormOnParent(true);
    TForm* a = NewDocument(L"One", true);
    TForm* b = NewDocument(L"Two", true);
    EXPECT_FALSE(a->Visible());
    Bar->ShowTabForm(Bar->Tabs()->GetTab(a));
    EXPECT_TRUE(a->Visible());
    EXPECT_FALSE(b->Visible());
    EXPECT_EQ(SelectedForm(), a);
}

TEST_F(TFormTracking, AMinimisedFormIsHiddenAndItsTabRestoresIt) {
    TForm* a = NewDocument(L"One", false);
    TForm* b = NewDocument(L"Two", false);
    EXPECT_EQ(SelectedForm(), b);
    ShowWindow(b->Handle(), SW_MINIMIZE);
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(b->Handle()));
    EXPECT_EQ(Bar->Tabs()->GetTab(b)->State(), zkftdsNormal);
    EXPECT_EQ(Bar->Tabs()->Count(), 2);
    Bar->RestoreTabForm(Bar->Tabs()->GetTab(b));
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(b->Handle()));
    EXPECT_FALSE(IsIconic(b->Handle()));
    EXPECT_EQ(SelectedForm(), b);
    (void)a;
}

TEST_F(TFormTracking, TheTabsMenuNestsOverflowingTabsUnderEllipsisItems) {
    for (int i = 1; i <= 30; ++i)
        Bar->Tabs()->AddForm(NewDocument(std::to_wstring(i), false, false));
    Bar->Tabs()->GetItem(4)->SetState(zkftdsSelected);
    TMenuItem root(nullptr);
    Bar->CreateTabsMenuItems(&root, nullptr, 10);
    // Levels of 8, 9, 9 tabs each closed by "...", then the rest.
    const std::vector<std::vector<std::wstring>> expected = {
        {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"..."},
        {L"9", L"10", L"11", L"12", L"13", L"14", L"15", L"16", L"17", L"..."},
        {L"18", L"19", L"20", L"21", L"22", L"23", L"24", L"25", L"26", L"..."},
        {L"27", L"28", L"29", L"30"}};
    TMenuItem* level = &root;
    for (const auto& captions : expected) {
        ASSERT_EQ(level->Count(), static_cast<int>(captions.size()));
        for (int i = 0; i < level->Count(); ++i)
            EXPECT_EQ(level->Items(i)->Caption(), captions[i]);
        level = level->Items(level->Count() - 1);
    }
    EXPECT_TRUE(root.Items(4)->Checked());
    EXPECT_TRUE(root.Items(4)->RadioItem());
    EXPECT_FALSE(root.Items(3)->Checked());

    // An item shows its tab's form; a stale one (its tab gone) shows none and selects nothing.
    TForm* form = Bar->Tabs()->GetItem(1)->Form();
    root.Items(1)->Click();
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    auto visibleForms = [this] {
        std::vector<TForm*> shown;
        for (int i = 0; i < Bar->Tabs()->Count(); ++i)
            if (TForm* f = Bar->Tabs()->GetItem(i)->Form();
                f->HandleAllocated() && IsWindowVisible(f->Handle()))
                shown.push_back(f);
        return shown;
    };
    const std::vector<TForm*> before = visibleForms();
    const TForm* selected = SelectedForm();
    for (int tag : {99, 30, -1}) {
        root.Items(2)->SetTag(tag);
        root.Items(2)->Click();
        PumpMessages();
        EXPECT_EQ(visibleForms(), before) << tag;
        EXPECT_EQ(SelectedForm(), selected) << tag;
    }
}

TEST_F(TFormTracking, ShortenedCaptionsShowInTheMenuAndMarkTheTabTruncated) {
    Bar->OnGetTabCaption = [](TForm*, std::wstring& Caption) { Caption = Caption.substr(0, 3); };
    TForm* a = NewDocument(L"Document number one", false);
    TMenuItem root(nullptr);
    Bar->CreateTabsMenuItems(&root, nullptr, 10);
    ASSERT_EQ(root.Count(), 1);
    EXPECT_EQ(root.Items(0)->Caption(), L"Doc");
    Bar->GetTabWidth(Bar->Tabs()->GetTab(a));
    EXPECT_TRUE(Bar->Tabs()->GetTab(a)->TextTruncated());
}

TEST_F(TFormTracking, FormsOutliveTheirBar) {
    TForm* a = NewDocument(L"One", false);
    delete Bar;
    Bar = nullptr;
    EXPECT_EQ(a->ActiveVisualManager(), nullptr);
    SendMessageW(a->Handle(), WM_NCACTIVATE, TRUE, 0);
    delete a; // no call into the freed bar
}

} // namespace
} // namespace zktest
