// What a screen reader hears from the kit's controls, read the way a reader reads it: through
// AccessibleObjectFromWindow on the control's window. The expected roles and states are the ones
// the platform documents for the native control each kit control stands in for.
#include <functional>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/controls/statusbar.h"
#include "kit/extcontrols/listbox.h"
#include "kit/controls/label.h"
#include "kit/controls/memo.h"
#include "kit/controls/panel.h"
#include "kit/formtabsbar/formtabsbar.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/gppagers/gppagecontrol.h"
#include "kit/moderncontrols/pageviewer.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "tests/kit/formtabsbar/tabsfixture.h"
#include "tests/kit/controls/accessibleprobe.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Base of most tests below: each test gets its own 500 by 300 form. The usual order is to make and
// set up the controls, show the host, pump messages, then wrap a control's window handle in a TAcc
// and ask it questions. The objects answer live, so one TAcc is often kept across several changes
// and asked again.
struct TAccessibleFixture : testing::Test {
    THostForm Host{500, 300};
    // Every control starts at (10, 10), so tests that make several at once move them apart with
    // SetTop or SetBounds. Otherwise they would overlap, which matters for anything found by
    // position.
    template <class T> T* Make(int W = 120, int H = 28) {
        auto* c = new T(Host.Form());
        c->SetBounds(10, 10, W, H);
        c->SetParent(Host.Form());
        return c;
    }
};

// ---------------------------------------------------------------- one table over every kind

struct TKindCase {
    // Becomes the last part of the generated test name, so it must be unique in the table and made
    // only of letters, digits and underscores, as googletest demands.
    const char* Kind;
    // Makes the control on the form and returns it.
    std::function<TWinControl*(TAccessibleFixture&)> Make;
    LONG Role;
    std::wstring Name;
    // Bits that must all be present. A bit named neither here nor in StatesClear is not checked,
    // so a row states only what matters for its kind.
    LONG StatesSet;
    // Bits that must all be absent; 0 asks for nothing.
    LONG StatesClear;
    std::wstring Action;
};

// Lets googletest print the row's Kind when a case fails, instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const TKindCase& c) { return os << c.Kind; }

constexpr LONG Focusable = STATE_SYSTEM_FOCUSABLE;
constexpr LONG Unavailable = STATE_SYSTEM_UNAVAILABLE;

// One row per kind and variant. The lambdas only run inside the test body, because they need a
// live fixture and its form; building the table creates no window. A new kind of control is
// covered by adding a row.
const TKindCase KindCases[] = {
    {"Button", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         // The ampersand marks the access key and must not be read out: "&Save" is expected as
         // "Save".
         b->SetCaption(L"&Save");
         return b;
     }, ROLE_SYSTEM_PUSHBUTTON, L"Save", Focusable, Unavailable | STATE_SYSTEM_DEFAULT, L"Press"},
    {"DefaultButton", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         b->SetCaption(L"OK");
         // Adds the DEFAULT bit, which the plain button row above requires to be clear.
         b->SetDefault(true);
         return b;
     }, ROLE_SYSTEM_PUSHBUTTON, L"OK", Focusable | STATE_SYSTEM_DEFAULT, 0, L"Press"},
    {"DisabledButton", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         b->SetCaption(L"Apply");
         // Disabling swaps the two bits: UNAVAILABLE appears and FOCUSABLE goes. The action is
         // still named "Press", though carrying it out is refused, as the default action test
         // below shows.
         b->SetEnabled(false);
         return b;
     }, ROLE_SYSTEM_PUSHBUTTON, L"Apply", Unavailable, Focusable, L"Press"},
    {"IconOnlyButtonNamedByItsHint", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkGPButton>(32, 32);
         // With no caption to read, the name has to come from the hint.
         b->SetCaption(L"");
         b->SetHint(L"Settings");
         return b;
     }, ROLE_SYSTEM_PUSHBUTTON, L"Settings", Focusable, 0, L"Press"},
    {"MenuButton", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         b->SetCaption(L"More");
         // A menu without the split makes the whole button open it, so both the role and the
         // action's name change.
         b->SetDropDownMenu(MenuFor(f.Host.Form()));
         return b;
     }, ROLE_SYSTEM_BUTTONMENU, L"More", STATE_SYSTEM_HASPOPUP, 0, L"Open"},
    {"SplitButton", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         b->SetCaption(L"Paste");
         b->SetDropDownMenu(MenuFor(f.Host.Form()));
         // Once split, the button's own action is "Press" again. Opening the menu moves to a child
         // part, which has its own test below.
         b->SetSplitButton(true);
         return b;
     }, ROLE_SYSTEM_SPLITBUTTON, L"Paste", Focusable, 0, L"Press"},
    {"LinkButton", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         b->SetCaption(L"Privacy &policy");
         b->SetStyleKind(zkbsLink);
         return b;
     }, ROLE_SYSTEM_LINK, L"Privacy policy", Focusable | STATE_SYSTEM_LINKED, STATE_SYSTEM_PRESSED, L"Jump"},
    {"MemoNamedByItsLabel", [](TAccessibleFixture& f) {
         auto* m = f.Make<TzkMemo>(200, 80);
         m->SetTop(40);
         auto* l = f.Make<TzkLabel>(80, 20);
         l->SetCaption(L"&Notes:");
         // The link runs from label to memo, and the memo is what gets returned and checked. Its
         // name is the label's caption without the ampersand but with the colon.
         l->SetFocusControl(m);
         return m;
     }, ROLE_SYSTEM_TEXT, L"Notes:", Focusable, STATE_SYSTEM_READONLY, L""},
    {"ReadOnlyMemo", [](TAccessibleFixture& f) {
         auto* m = f.Make<TzkMemo>(200, 80);
         m->SetHint(L"Log");
         // Read-only is not disabled: the memo must stay focusable so that its text can still be
         // reached and read.
         m->SetReadOnly(true);
         return m;
     }, ROLE_SYSTEM_TEXT, L"Log", Focusable | STATE_SYSTEM_READONLY, 0, L""},
    {"GroupButtonDown", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         b->SetCaption(L"Left");
         // A group index turns the button into one choice of several, so being down is reported as
         // CHECKED on a radio button and not as PRESSED. The toggle button in the next row is the
         // reverse.
         b->SetGroupIndex(1);
         b->SetDown(true);
         return b;
     }, ROLE_SYSTEM_RADIOBUTTON, L"Left", STATE_SYSTEM_CHECKED, STATE_SYSTEM_PRESSED, L"Check"},
    {"ToggleButtonDown", [](TAccessibleFixture& f) {
         auto* b = f.Make<TzkButton>();
         b->SetCaption(L"Bold");
         b->SetToggleMode(true);
         b->SetDown(true);
         return b;
     }, ROLE_SYSTEM_PUSHBUTTON, L"Bold", STATE_SYSTEM_PRESSED, STATE_SYSTEM_CHECKED, L"Press"},
    {"CheckBoxChecked", [](TAccessibleFixture& f) {
         auto* c = f.Make<TzkCheckBox>();
         c->SetCaption(L"Wrap");
         // The action names what it would do next, so a checked box offers "Uncheck" while the
         // grayed one below offers "Check".
         c->SetChecked(true);
         return c;
     }, ROLE_SYSTEM_CHECKBUTTON, L"Wrap", STATE_SYSTEM_CHECKED | Focusable, STATE_SYSTEM_MIXED, L"Uncheck"},
    {"CheckBoxGrayed", [](TAccessibleFixture& f) {
         auto* c = f.Make<TzkCheckBox>();
         c->SetCaption(L"Some");
         c->SetAllowGrayed(true);
         // The third state is reported as MIXED alone; CHECKED must not come with it.
         c->SetState(cbGrayed);
         return c;
     }, ROLE_SYSTEM_CHECKBUTTON, L"Some", STATE_SYSTEM_MIXED, STATE_SYSTEM_CHECKED, L"Check"},
    {"ToggleSwitchOn", [](TAccessibleFixture& f) {
         auto* s = f.Make<TzkGPToggleSwitch>();
         s->SetCaption(L"Wi-Fi");
         // Set before the form is shown, and the single pump in the test must be enough for
         // CHECKED to be reported. A switch operated through its action slides instead, and the
         // test for that waits.
         s->SetState(zkswOn);
         return s;
     }, ROLE_SYSTEM_CHECKBUTTON, L"Wi-Fi", STATE_SYSTEM_CHECKED | Focusable, STATE_SYSTEM_READONLY, L"Toggle"},
    {"ToggleSwitchReadOnly", [](TAccessibleFixture& f) {
         auto* s = f.Make<TzkGPToggleSwitch>();
         s->SetCaption(L"Locked");
         // A read-only switch keeps its role but offers no action, unlike the one above with
         // "Toggle".
         s->SetReadOnly(true);
         return s;
     }, ROLE_SYSTEM_CHECKBUTTON, L"Locked", STATE_SYSTEM_READONLY, STATE_SYSTEM_CHECKED, L""},
    {"Label", [](TAccessibleFixture& f) {
         auto* l = f.Make<TzkLabel>();
         // This label names no other control, so it has no action. One with a focus control offers
         // "Focus", as a later test checks.
         l->SetCaption(L"&Name:");
         return l;
     }, ROLE_SYSTEM_STATICTEXT, L"Name:", STATE_SYSTEM_READONLY, Focusable, L""},
    {"Panel", [](TAccessibleFixture& f) {
         auto* p = f.Make<TzkPanel>(200, 100);
         p->SetCaption(L"Options");
         return p;
     }, ROLE_SYSTEM_GROUPING, L"Options", 0, Focusable, L""},
    {"GPPanel", [](TAccessibleFixture& f) {
         auto* p = f.Make<TzkGPPanel>(200, 100);
         p->SetCaption(L"Preview");
         return p;
     }, ROLE_SYSTEM_GROUPING, L"Preview", 0, Focusable, L""},
    {"PageViewer", [](TAccessibleFixture& f) { return f.Make<TzkPageViewer>(200, 100); },
     ROLE_SYSTEM_PAGETABLIST, L"", 0, 0, L""},
    {"PageControl", [](TAccessibleFixture& f) { return f.Make<TzkGPPageControl>(300, 150); },
     ROLE_SYSTEM_PAGETABLIST, L"", Focusable, 0, L""},
    {"FormTabsBar", [](TAccessibleFixture& f) { return f.Make<TzkFormTabsBar>(300, 30); },
     ROLE_SYSTEM_PAGETABLIST, L"", 0, 0, L""},
    {"ComboBoxNamedByItsLabel", [](TAccessibleFixture& f) {
         auto* c = f.Make<TzkComboBox>(150, 24);
         c->SetTop(40);
         auto* l = f.Make<TzkLabel>(80, 20);
         l->SetCaption(L"&Colour:");
         l->SetFocusControl(c);
         return c;
     }, ROLE_SYSTEM_COMBOBOX, L"Colour:", Focusable | STATE_SYSTEM_COLLAPSED, STATE_SYSTEM_EXPANDED, L""},
    {"ListBox", [](TAccessibleFixture& f) {
         auto* l = f.Make<TzkListBox>(150, 100);
         l->SetHint(L"Fruit");
         return l;
     }, ROLE_SYSTEM_LIST, L"Fruit", Focusable, STATE_SYSTEM_MULTISELECTABLE, L""},
    {"StatusBar", [](TAccessibleFixture& f) {
         auto* s = f.Make<TzkStatusBar>(300, 22);
         s->SetSimplePanel(true);
         // The status bar has no caption here; the text of its simple panel serves as the name.
         s->SetSimpleText(L"Ready");
         return s;
     }, ROLE_SYSTEM_STATUSBAR, L"Ready", 0, Focusable, L""},
};

// TEST_P needs a class that is both a test fixture and a source of parameters; this joins the two.
struct TAccessibleKinds : TAccessibleFixture, testing::WithParamInterface<TKindCase> {};

TEST_P(TAccessibleKinds, ReportRoleNameStateAndDefaultActionOfTheirOwn) {
    const TKindCase& c = GetParam();
    // The control is made before the form shows, so its row's settings are in place when the
    // window first appears.
    TWinControl* control = c.Make(*this);
    Host.Show();
    PumpMessages();
    TAcc acc(control->Handle());
    ASSERT_TRUE(acc);
    EXPECT_EQ(acc.Role(), c.Role);
    EXPECT_EQ(acc.Name(), c.Name);
    const LONG state = acc.State();
    // Masking first and comparing with the whole mask demands every bit, not just one of them. For
    // the checked box the mask is 0x100010 (FOCUSABLE and CHECKED); a state of 0x10 would leave
    // 0x10 and fail. The state is printed in hex on failure.
    EXPECT_EQ(state & c.StatesSet, c.StatesSet) << std::hex << state;
    EXPECT_EQ(state & c.StatesClear, 0) << std::hex << state;
    // Holds for every row, since the host has been shown by now.
    EXPECT_EQ(state & STATE_SYSTEM_INVISIBLE, 0) << std::hex << state;
    EXPECT_EQ(acc.Action(), c.Action);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TAccessibleKinds, testing::ValuesIn(KindCases),
                         [](const auto& Info) { return std::string(Info.param.Kind); });

// ---------------------------------------------------------------- focus, names from labels

TEST_F(TAccessibleFixture, FocusAndVisibilityAreReportedAndALabelNamesItsFocusControl) {
    auto* box = Make<TzkCheckBox>();
    // Emptied so that the label is left to supply the name.
    box->SetCaption(L"");
    auto* label = new TzkLabel(Host.Form());
    label->SetBounds(10, 50, 100, 20);
    label->SetParent(Host.Form());
    label->SetCaption(L"&Remember me");
    label->SetFocusControl(box);
    Host.Show();
    PumpMessages();
    TAcc acc(box->Handle());
    ASSERT_TRUE(acc);
    EXPECT_EQ(acc.Name(), L"Remember me");
    EXPECT_EQ(acc.State() & STATE_SYSTEM_FOCUSED, 0);
    box->SetFocus();
    PumpMessages();
    // Asked through the object obtained before the focus moved, so this also checks that the state
    // is read afresh on each call.
    EXPECT_EQ(acc.State() & (STATE_SYSTEM_FOCUSED | Focusable), STATE_SYSTEM_FOCUSED | Focusable);
    box->SetVisible(false);
    PumpMessages();
    EXPECT_NE(acc.State() & STATE_SYSTEM_INVISIBLE, 0);

    // The label's own action moves the focus to the control it names.
    box->SetVisible(true);
    // Takes the focus away from the box, so that finding it on the box at the end can only be the
    // work of the label's action.
    auto* other = Make<TzkButton>();
    other->SetTop(100);
    other->SetFocus();
    PumpMessages();
    TAcc labelAcc(label->Handle());
    EXPECT_EQ(labelAcc.Action(), L"Focus");
    EXPECT_EQ(labelAcc.DoDefault(), S_OK);
    PumpMessages();
    EXPECT_TRUE(box->Focused());
}

// A reader may keep an object after the control went: it must answer "not connected", not crash.
TEST_F(TAccessibleFixture, AnObjectOutlivingItsControlAnswersDisconnected) {
    auto* b = Make<TzkButton>();
    Host.Show();
    PumpMessages();
    TAcc acc(b->Handle());
    ASSERT_TRUE(acc);
    // The window goes with the control, but the TAcc still holds its object, which has to notice
    // that nothing is behind it any more.
    delete b;
    PumpMessages();
    VARIANT role;
    VariantInit(&role);
    // Goes through the raw interface because the result code itself is under test.
    EXPECT_EQ(acc->get_accRole(TAcc::Child(CHILDID_SELF), &role), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(acc.DoDefault(), CO_E_OBJNOTCONNECTED);
}

// ---------------------------------------------------------------- default actions

TEST_F(TAccessibleFixture, TheDefaultActionDoesWhatAClickDoes) {
    auto* button = Make<TzkButton>();
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    auto* box = Make<TzkCheckBox>();
    box->SetTop(50);
    auto* sw = Make<TzkGPToggleSwitch>();
    sw->SetTop(90);
    auto* left = Make<TzkButton>();
    left->SetBounds(200, 10, 60, 28);
    auto* right = Make<TzkButton>();
    right->SetBounds(270, 10, 60, 28);
    for (TzkButton* b : {left, right})
        b->SetGroupIndex(3);
    // Starts with the left button down, so that acting on the right one must change both.
    left->SetDown(true);
    auto* disabled = Make<TzkButton>();
    disabled->SetTop(130);
    disabled->SetEnabled(false);
    int disabledClicks = 0;
    disabled->OnClick = [&](TObject*) { ++disabledClicks; };
    Host.Show();
    PumpMessages();

    // The action runs after the reader's call returns, as a click queued by the user would.
    EXPECT_EQ(TAcc(button->Handle()).DoDefault(), S_OK);
    // Still zero before the pump. If the handler ran inside the call and opened a modal dialog,
    // the reader would be stuck until the dialog closed.
    EXPECT_EQ(clicks, 0);
    PumpMessages();
    EXPECT_EQ(clicks, 1);

    // The TAcc is a temporary, gone before the pump, so the pending action must not depend on the
    // reader keeping its object.
    EXPECT_EQ(TAcc(box->Handle()).DoDefault(), S_OK);
    PumpMessages();
    EXPECT_TRUE(box->Checked());

    // The switch slides over, as under a click.
    EXPECT_EQ(TAcc(sw->Handle()).DoDefault(), S_OK);
    // One pump may not be enough for the slide to finish, so this keeps pumping until the switch
    // reports on or the limit runs out.
    EXPECT_TRUE(PumpUntil([&] { return sw->IsOn(); }, 3000));

    EXPECT_EQ(TAcc(right->Handle()).DoDefault(), S_OK);
    PumpMessages();
    EXPECT_TRUE(right->Down());
    EXPECT_FALSE(left->Down());
    EXPECT_NE(TAcc(right->Handle()).State() & STATE_SYSTEM_CHECKED, 0);

    // Refused in the call itself, unlike the accepted actions above. The pump that follows shows
    // that no click was queued either.
    EXPECT_EQ(TAcc(disabled->Handle()).DoDefault(), DISP_E_MEMBERNOTFOUND);
    PumpMessages();
    EXPECT_EQ(disabledClicks, 0);
}

// ---------------------------------------------------------------- WinEvents

TEST_F(TAccessibleFixture, StateNameFocusAndSelectionChangesRaiseWinEvents) {
    auto* box = Make<TzkCheckBox>();
    auto* sw = Make<TzkGPToggleSwitch>();
    sw->SetTop(50);
    auto* pager = Make<TzkGPPageControl>(300, 120);
    pager->SetTop(100);
    for (int i = 0; i < 3; ++i)
        pager->CreatePage();
    Host.Show();
    PumpMessages();
    // Hooked only after the form is up, so events raised while the windows were being created and
    // shown cannot satisfy the checks below.
    TEventHook hook;

    box->SetChecked(true);
    sw->SetState(zkswOn);
    box->SetCaption(L"Renamed");
    sw->SetFocus();
    pager->SetTabIndex(1);
    PumpMessages();
    EXPECT_TRUE(hook.Saw(EVENT_OBJECT_STATECHANGE, box->Handle()));
    EXPECT_TRUE(hook.Saw(EVENT_OBJECT_STATECHANGE, sw->Handle()));
    EXPECT_TRUE(hook.Saw(EVENT_OBJECT_NAMECHANGE, box->Handle()));
    EXPECT_TRUE(hook.Saw(EVENT_OBJECT_FOCUS, sw->Handle()));
    // Child ids count from 1 because 0 is the control itself, so tab index 1 is announced as child
    // 2.
    EXPECT_TRUE(hook.Saw(EVENT_OBJECT_SELECTION, pager->Handle(), 2));

    // No change, no event: a reader would otherwise repeat itself.
    hook.Seen.clear();
    box->SetChecked(true);
    PumpMessages();
    EXPECT_FALSE(hook.Saw(EVENT_OBJECT_STATECHANGE, box->Handle()));
}

// ---------------------------------------------------------------- tabs as children

TEST_F(TAccessibleFixture, ThePageControlListsItsTabsAndSelectsAndClosesThem) {
    auto* pager = Make<TzkGPPageControl>(400, 150);
    for (const wchar_t* caption : {L"Mail", L"Calendar", L"Notes"})
        pager->CreatePage(), pager->Tabs()->GetItem(pager->Tabs()->Count() - 1)->SetCaption(caption);
    // Disabled to check two things later: child 3 reports UNAVAILABLE, and its default action is
    // refused.
    pager->Tabs()->GetItem(2)->SetEnabled(false);
    pager->SetTabIndex(0);
    Host.Show();
    PumpMessages();
    TAcc acc(pager->Handle());
    ASSERT_TRUE(acc);
    // Three tabs, then each tab's close button.
    ASSERT_EQ(acc.ChildCount(), 6);
    const wchar_t* names[] = {L"Mail", L"Calendar", L"Notes"};
    for (LONG i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(acc.Role(i), ROLE_SYSTEM_PAGETAB);
        EXPECT_EQ(acc.Name(i), names[i - 1]);
        // Turned into a bool before comparing: only child 1, the tab at index 0, may be selected.
        EXPECT_EQ((acc.State(i) & STATE_SYSTEM_SELECTED) != 0, i == 1);
        EXPECT_EQ((acc.State(i) & STATE_SYSTEM_UNAVAILABLE) != 0, i == 3);
        // The tab lies where the reader's hit test finds it.
        long x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, TAcc::Child(i)), S_OK);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        VARIANT hit;
        // A round trip: the centre of the rectangle just reported, in screen coordinates, must
        // lead back to the same child.
        ASSERT_EQ(acc->accHitTest(x + w / 2, y + h / 2, &hit), S_OK);
        // VT_I4 means a plain child id; a child with an object of its own would come back as
        // VT_DISPATCH.
        EXPECT_EQ(hit.vt, VT_I4);
        EXPECT_EQ(hit.lVal, i);
    }
    // Ids 4 to 6 are the close buttons in tab order, so 4 belongs to "Mail". Its name includes the
    // tab's caption to tell it from the others.
    EXPECT_EQ(acc.Role(4), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(acc.Name(4), L"Close Mail");

    EXPECT_EQ(acc->accSelect(SELFLAG_TAKESELECTION, TAcc::Child(2)), S_OK);
    // Checked without a pump: selecting takes effect within the call, whereas closing a tab below
    // is checked after one.
    EXPECT_EQ(pager->TabIndex(), 1);
    VARIANT selection;
    ASSERT_EQ(acc->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, 2);
    // A disabled tab cannot be switched to.
    EXPECT_EQ(acc.DoDefault(3), DISP_E_MEMBERNOTFOUND);

    // Closing hides the tab (the control keeps it unless FreeOnClose).
    EXPECT_EQ(acc.DoDefault(4), S_OK);
    PumpMessages();
    EXPECT_FALSE(pager->Tabs()->GetItem(0)->Visible());
    // The hidden tab keeps its id, so the ids of the tabs after it do not shift. It reports
    // INVISIBLE and offers no action.
    EXPECT_NE(acc.State(1) & STATE_SYSTEM_INVISIBLE, 0);
    EXPECT_EQ(acc.Action(1), L"");
}

// A reader finds a tab where it shows, at any scale: a fixed 80-pixel tab is 120 pixels at 144 dpi.
TEST_F(TAccessibleFixture, TabLocationsFollowTheScale) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        auto* pager = Make<TzkGPPageControl>(400, 150);
        pager->SetTabWidth(80);
        for (int i = 0; i < 3; ++i)
            pager->CreatePage();
        if (ppi != 96)
            pager->ScaleForPPI(ppi);
        Host.Show();
        PumpMessages();
        TAcc acc(pager->Handle());
        ASSERT_TRUE(acc);
        long x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, TAcc::Child(2)), S_OK);
        // At 144 dpi MulDiv(80, 144, 96) gives 120; at 96 it stays 80.
        EXPECT_EQ(w, MulDiv(80, ppi, 96));
        RECT window;
        GetWindowRect(pager->Handle(), &window);
        EXPECT_GE(x, window.left);
        EXPECT_LE(x + w, window.right);
        VARIANT hit;
        ASSERT_EQ(acc->accHitTest(x + w / 2, y + h / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, 2);
        // Removed before the next pass, which puts its own pager at the same place on the same
        // form.
        delete pager;
    }
}

// Adds two documents once the base fixture is ready, so the tests start with a bar of two tabs,
// "Report" and "Budget", the second one active.
struct TTabsBarAccessible : TTabsFixture {
    void SetUp() override {
        TTabsFixture::SetUp();
        NewDocument(L"Report", false);
        NewDocument(L"Budget", false);
    }
};

TEST_F(TTabsBarAccessible, TheTabsBarListsOneTabPerFormAndSwitchesBetweenThem) {
    TAcc acc(Bar->Handle());
    ASSERT_TRUE(acc);
    ASSERT_EQ(Bar->Tabs()->Count(), 2);
    // Twice the number of tabs, in line with the page control, where each tab also has a close
    // button.
    ASSERT_EQ(acc.ChildCount(), 4);
    EXPECT_EQ(acc.Role(1), ROLE_SYSTEM_PAGETAB);
    EXPECT_EQ(acc.Name(1), L"Report");
    EXPECT_EQ(acc.Name(2), L"Budget");
    // The last form shown is the active one.
    EXPECT_EQ(acc.State(1) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_NE(acc.State(2) & STATE_SYSTEM_SELECTED, 0);

    EXPECT_EQ(acc.DoDefault(1), S_OK);
    PumpMessages();
    // Child 1 is tab index 0. The switch is looked for only after the pump, as the action may
    // finish after the call returns.
    EXPECT_EQ(Bar->GetActiveTabIndex(), 0);
    EXPECT_NE(acc.State(1) & STATE_SYSTEM_SELECTED, 0);
}

// ---------------------------------------------------------------- parts of buttons

// A split button is a split button holding its drop-down part, found where the arrow shows.
TEST_F(TAccessibleFixture, ASplitButtonHoldsItsDropDownPartAsAChildThatOpensIt) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        auto* b = Make<TzkButton>(150, 30);
        b->SetCaption(L"Paste");
        // No menu is attached here; the drop-down is seen only through OnDropDown, which counts
        // the openings.
        b->SetCustomDropDown(true);
        b->SetSplitButton(true);
        // Fresh for each pass. The handlers hold them by reference, so the button must be deleted
        // before the pass ends.
        int drops = 0, clicks = 0;
        b->OnDropDown = [&](TObject*) { ++drops; };
        b->OnClick = [&](TObject*) { ++clicks; };
        if (ppi != 96)
            b->ScaleForPPI(ppi);
        Host.Show();
        PumpMessages();
        TAcc acc(b->Handle());
        ASSERT_TRUE(acc);
        EXPECT_EQ(acc.Role(), ROLE_SYSTEM_SPLITBUTTON);
        ASSERT_EQ(acc.ChildCount(), 1);
        EXPECT_EQ(acc.Role(1), ROLE_SYSTEM_BUTTONDROPDOWN);
        EXPECT_EQ(acc.Name(1), L"More options");
        EXPECT_EQ(acc.Action(1), L"Open");
        EXPECT_NE(acc.State(1) & STATE_SYSTEM_HASPOPUP, 0);
        // The part is the arrow's strip at the right end: 19 pixels at 96 dpi, full height.
        long x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, TAcc::Child(1)), S_OK);
        RECT window;
        GetWindowRect(b->Handle(), &window);
        // MulDiv rounds to nearest: 19 * 144 / 96 is 28.5 and gives 29, where plain integer
        // division would give 28.
        EXPECT_EQ(w, MulDiv(19, ppi, 96));
        EXPECT_EQ(h, window.bottom - window.top);
        EXPECT_EQ(x + w, window.right);
        VARIANT hit;
        ASSERT_EQ(acc->accHitTest(x + w / 2, y + h / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, 1);
        // Five pixels in from the left edge is well outside the strip, so the hit belongs to the
        // button itself.
        ASSERT_EQ(acc->accHitTest(window.left + 5, y + h / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, CHILDID_SELF);

        // The part opens the drop-down; the button itself still presses.
        EXPECT_EQ(acc.DoDefault(1), S_OK);
        PumpMessages();
        EXPECT_EQ(drops, 1);
        EXPECT_EQ(clicks, 0);
        // Closes the drop-down first, so that the next action is tried as a press on a button with
        // nothing open.
        b->CloseUp(false);
        PumpMessages();
        EXPECT_EQ(acc.DoDefault(), S_OK);
        PumpMessages();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(drops, 1);

        // Without the split, the button has no parts.
        b->SetSplitButton(false);
        // The same object is asked again, so the number of parts must follow the button's current
        // settings.
        EXPECT_EQ(acc.ChildCount(), 0);
        delete b;
        PumpMessages();
    }
}

// ---------------------------------------------------------------- wrapped native controls

// The memo's text is its value, as a reader reads an edit's.
TEST_F(TAccessibleFixture, AMemoReportsItsTextAsItsValue) {
    auto* memo = Make<TzkMemo>(200, 80);
    memo->SetText(L"First line\r\nSecond line");
    Host.Show();
    PumpMessages();
    TAcc acc(memo->Handle());
    ASSERT_TRUE(acc);
    BSTR value = nullptr;
    ASSERT_EQ(acc->get_accValue(TAcc::Child(CHILDID_SELF), &value), S_OK);
    EXPECT_STREQ(value, L"First line\r\nSecond line");
    // The string returned by get_accValue belongs to the caller, who must free it.
    SysFreeString(value);
    memo->SetFocus();
    PumpMessages();
    EXPECT_NE(acc.State() & STATE_SYSTEM_FOCUSED, 0);

    // A reader may set the text, unless the memo is read-only.
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    BSTR text = SysAllocString(L"Typed by a reader");
    EXPECT_EQ(acc->put_accValue(TAcc::Child(CHILDID_SELF), text), S_OK);
    // The new text is there as soon as the call returns, with no pump in between.
    EXPECT_EQ(memo->Text(), L"Typed by a reader");
    // At least one notification is required; the exact number is left open.
    EXPECT_GE(changes, 1);
    memo->SetReadOnly(true);
    BSTR other = SysAllocString(L"Refused");
    // The refusal must be an error the reader can see, and the text must stay as it was.
    EXPECT_EQ(acc->put_accValue(TAcc::Child(CHILDID_SELF), other), E_ACCESSDENIED);
    EXPECT_EQ(memo->Text(), L"Typed by a reader");
    SysFreeString(text);
    SysFreeString(other);
}


TEST_F(TAccessibleFixture, AComboBoxReportsItsTextAsValueAndAListBoxItsItems) {
    auto* combo = Make<TzkComboBox>(150, 24);
    combo->SetStyle(csDropDownList);
    for (const wchar_t* s : {L"Red", L"Green"})
        combo->Items()->Add(s);
    auto* list = Make<TzkListBox>(150, 100);
    list->SetTop(50);
    for (const wchar_t* s : {L"Apple", L"Pear", L"Plum"})
        list->Items()->Add(s);
    Host.Show();
    // Index 1 in both lists picks "Green" and "Pear". For the list box that is child 2, since its
    // children count from 1.
    combo->SetItemIndex(1);
    list->SetItemIndex(1);
    PumpMessages();

    TAcc comboAcc(combo->Handle());
    ASSERT_TRUE(comboAcc);
    BSTR value = nullptr;
    ASSERT_EQ(comboAcc->get_accValue(TAcc::Child(CHILDID_SELF), &value), S_OK);
    EXPECT_STREQ(value, L"Green");
    SysFreeString(value);

    TAcc listAcc(list->Handle());
    ASSERT_TRUE(listAcc);
    ASSERT_EQ(listAcc.ChildCount(), 3);
    EXPECT_EQ(listAcc.Role(3), ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ(listAcc.Name(3), L"Plum");
    EXPECT_NE(listAcc.State(2) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(listAcc.State(1) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(listAcc->accSelect(SELFLAG_TAKESELECTION, TAcc::Child(3)), S_OK);
    // Child 3 is item index 2, "Plum", selected by the time the call returns.
    EXPECT_EQ(list->ItemIndex(), 2);
}

} // namespace
