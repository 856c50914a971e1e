// The styled form's caption as a screen reader reads it: the form window's title bar object through
// AccessibleObjectFromWindow, its children the caption buttons, the caption tabs and the system
// buttons. Children are numbered buttons first, then tabs, then minimize, maximize, help and close.
#include <functional>
#include "tests/kit/controls/accessibleprobe.h"
#include "tests/kit/styledform/styledformfixture.h"
#include "tests/support/mdisupport.h"

using namespace zktest;

namespace {

// Each test builds a form with MakeForm, fills its Styled caption with buttons and tabs, shows it,
// and only then takes the accessible object for OBJID_TITLEBAR. What that object reports is
// compared with the items themselves, with the rectangles the frame keeps for them, and with the
// events raised when they change. Child ids are worked out from the current item counts of the
// fixture's form, so they have to be asked for again after an item is added. Default actions take
// effect through the message queue, so their results are checked only after PumpMessages.
constexpr int SystemButtons = 4; // minimize, maximize, help, close

// Puts a dark style in force around the styled form fixture and turns item indexes into accessible
// child ids. No form exists after SetUp; each test makes its own.
class CaptionAccessible : public TStyledFormFixture {
  protected:
    void SetUp() override { Style = std::make_unique<TStyleGuard>(L"Windows10 Dark"); }
    // The base teardown runs while the style is still in force, and the style guard goes last.
    void TearDown() override {
        TStyledFormFixture::TearDown();
        Style.reset();
    }
    // Child ids start at 1 because 0 is CHILDID_SELF, the title bar itself. This one needs no item
    // counts, so it also fits a form other than the fixture's.
    LONG ButtonId(int Index) const { return 1 + Index; }
    // Tabs come after every button: with two buttons the first tab is 3, and adding a third button
    // makes it 4.
    LONG TabId(int Index) const { return 1 + Styled->Buttons()->Count() + Index; }
    // Close is the last child, so its id equals the child count: nine buttons and no tabs give 9 +
    // 0 + 4 = 13.
    LONG CloseId() const { return Styled->Buttons()->Count() + Styled->Tabs()->Count() + SystemButtons; }
    // Help lies between maximize and close even when the form shows no help button, hence two
    // back: 13 gives 11.
    LONG MaximizeId() const { return CloseId() - 2; }
    // The frame's object rectangles count from the window's top left corner, not the client
    // area's, so the window's screen position is all that has to be added. In a window at (100,
    // 50) a left edge of 10 becomes 110.
    TRect OnScreen(const TRect& WindowRect) const {
        RECT wr;
        GetWindowRect(Wnd(), &wr);
        TRect r = WindowRect;
        r.Offset(wr.left, wr.top);
        return r;
    }
    // Held by pointer so that a test can drop the style while its form is still open.
    std::unique_ptr<TStyleGuard> Style;
};

// ---------------------------------------------------------------- what each child says

struct TButtonCase {
    const char* Kind;
    // Gets the item to set up and the form, which serves as owner for anything the row has to
    // create, such as a popup menu.
    std::function<void(TzkNCButtonItem*, TComponent*)> Setup;
    LONG Role;
    std::wstring Name;
    // Bits that must all be present; 0 demands nothing.
    LONG StatesSet;
    // Bits that must all be absent; a bit listed in neither mask is not checked.
    LONG StatesClear;
    std::wstring Action;
};

// The rows go onto one form in this order, so row i is the button with id i + 1. The first row
// also shows that the accelerator mark is left out of the name: "&Save" reads as "Save".
const TButtonCase ButtonCases[] = {
    {"Caption", [](TzkNCButtonItem* b, TComponent*) { b->SetCaption(L"&Save"); }, ROLE_SYSTEM_PUSHBUTTON,
     L"Save", 0, STATE_SYSTEM_PRESSED | STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE, L"Press"},
    {"IconOnlyTakesItsHint", [](TzkNCButtonItem* b, TComponent*) { b->SetHint(L"Search"); },
     ROLE_SYSTEM_PUSHBUTTON, L"Search", 0, STATE_SYSTEM_INVISIBLE, L"Press"},
    {"Menu",
     [](TzkNCButtonItem* b, TComponent* o) {
         b->SetCaption(L"File");
         b->SetPopupMenu(MenuFor(o));
     },
     ROLE_SYSTEM_BUTTONMENU, L"File", STATE_SYSTEM_HASPOPUP, STATE_SYSTEM_PRESSED, L"Open"},
    {"CustomDropDown",
     [](TzkNCButtonItem* b, TComponent*) {
         // No menu is attached here: the drop-down flag alone is enough for the menu role and the
         // popup state.
         b->SetCaption(L"Pick");
         b->SetCustomDropDown(true);
     },
     ROLE_SYSTEM_BUTTONMENU, L"Pick", STATE_SYSTEM_HASPOPUP, 0, L"Open"},
    {"Split",
     [](TzkNCButtonItem* b, TComponent*) {
         b->SetCaption(L"Run");
         b->SetCustomDropDown(true);
         // With the split flag added, the drop-down flag no longer makes it a menu button: the
         // default action is the main part's press, not opening the list.
         b->SetSplitButton(true);
     },
     ROLE_SYSTEM_SPLITBUTTON, L"Run", 0, 0, L"Press"},
    {"GroupDown",
     [](TzkNCButtonItem* b, TComponent*) {
         b->SetCaption(L"Left");
         // A group index makes the button one choice of several, so being down reads as checked
         // and not as pressed. The next row has no group and reads the other way round.
         b->SetGroupIndex(1);
         b->SetDown(true);
     },
     ROLE_SYSTEM_RADIOBUTTON, L"Left", STATE_SYSTEM_CHECKED, STATE_SYSTEM_PRESSED, L"Check"},
    {"LatchedDown",
     [](TzkNCButtonItem* b, TComponent*) {
         b->SetCaption(L"Pin");
         b->SetDown(true);
     },
     ROLE_SYSTEM_PUSHBUTTON, L"Pin", STATE_SYSTEM_PRESSED, STATE_SYSTEM_CHECKED, L"Press"},
    {"Disabled",
     [](TzkNCButtonItem* b, TComponent*) {
         b->SetCaption(L"Off");
         b->SetEnabled(false);
     },
     ROLE_SYSTEM_PUSHBUTTON, L"Off", STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_INVISIBLE, L"Press"},
    {"Hidden",
     [](TzkNCButtonItem* b, TComponent*) {
         b->SetCaption(L"Gone");
         // A hidden button keeps its place among the children and only loses its action, so the
         // ids after it do not shift.
         b->SetVisible(false);
     },
     ROLE_SYSTEM_PUSHBUTTON, L"Gone", STATE_SYSTEM_INVISIBLE, 0, L""},
};

// All rows are added before the form is shown. Nine buttons of 40 take 360 of the form's width of
// 1000.
TEST_F(CaptionAccessible, EachCaptionButtonSaysWhatItIs) {
    MakeForm(1000, 300);
    for (const TButtonCase& c : ButtonCases) {
        TzkNCButtonItem* b = Styled->Buttons()->Add();
        b->SetWidth(40);
        c.Setup(b, Form);
    }
    ShowForm();
    TAcc bar(Wnd(), OBJID_TITLEBAR);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar.Role(), ROLE_SYSTEM_TITLEBAR);
    EXPECT_EQ(bar.Name(), L"Styled");
    EXPECT_EQ(bar.ChildCount(), static_cast<LONG>(std::size(ButtonCases)) + SystemButtons);
    for (int i = 0; i < static_cast<int>(std::size(ButtonCases)); ++i) {
        const TButtonCase& c = ButtonCases[i];
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(bar.Role(ButtonId(i)), c.Role);
        EXPECT_EQ(bar.Name(ButtonId(i)), c.Name);
        // Comparing with the mask itself requires every bit of it; a test for non-zero would pass
        // with just one of them.
        EXPECT_EQ(bar.State(ButtonId(i)) & c.StatesSet, c.StatesSet);
        EXPECT_EQ(bar.State(ButtonId(i)) & c.StatesClear, 0);
        EXPECT_EQ(bar.Action(ButtonId(i)), c.Action);
        // Nothing in the caption takes the keyboard focus.
        EXPECT_EQ(bar.State(ButtonId(i)) & STATE_SYSTEM_FOCUSABLE, 0);
    }
    // The system buttons, named as the system names them; this form has no help button.
    const LONG close = CloseId();
    EXPECT_EQ(bar.Name(close), L"Close");
    EXPECT_EQ(bar.Role(close), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(bar.Action(close), L"Press");
    EXPECT_EQ(bar.Name(close - 3), L"Minimize");
    EXPECT_EQ(bar.Name(close - 2), L"Maximize");
    // The child before close is help. It is still counted and numbered, but marked invisible.
    EXPECT_NE(bar.State(close - 1) & STATE_SYSTEM_INVISIBLE, 0);
}

// There are no buttons here, so the tabs have the ids 1 to 3.
TEST_F(CaptionAccessible, CaptionTabsArePageTabsAndTheSelectedOneIsTheSelection) {
    MakeForm(700, 300);
    for (const wchar_t* caption : {L"One", L"Two", L""}) {
        TzkNCTabItem* t = Styled->Tabs()->Add();
        t->SetCaption(caption);
        t->SetWidth(60);
    }
    // This tab has an empty caption, so its name has to come from the hint.
    Styled->Tabs()->Items(2)->SetHint(L"Third");
    int changes = 0;
    Styled->OnTabChanged = [&](TObject*) { ++changes; };
    ShowForm();
    TAcc bar(Wnd(), OBJID_TITLEBAR);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar.Role(TabId(0)), ROLE_SYSTEM_PAGETAB);
    EXPECT_EQ(bar.Name(TabId(1)), L"Two");
    EXPECT_EQ(bar.Name(TabId(2)), L"Third");
    EXPECT_EQ(bar.Action(TabId(1)), L"Switch");
    EXPECT_NE(bar.State(TabId(0)) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(bar.State(TabId(1)) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_NE(bar.State(TabId(1)) & STATE_SYSTEM_SELECTABLE, 0);
    EXPECT_EQ(bar.Selection(), TabId(0));

    // Selecting a tab is what a click on it does: the form switches and says so.
    ASSERT_EQ(bar->accSelect(SELFLAG_TAKESELECTION, TAcc::Child(TabId(1))), S_OK);
    // Checked without pumping: accSelect switches the tab before it returns, unlike the default
    // action below.
    EXPECT_EQ(Styled->TabIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar.Selection(), TabId(1));
    // The default action does the same, after the reader's call has returned.
    ASSERT_EQ(bar.DoDefault(TabId(2)), S_OK);
    EXPECT_EQ(Styled->TabIndex(), 1);
    PumpMessages();
    EXPECT_EQ(Styled->TabIndex(), 2);
    EXPECT_EQ(changes, 2);
}

// ---------------------------------------------------------------- where they are

TEST_F(CaptionAccessible, LocationsAreWhereTheFrameDrawsThemOnTheScreen) {
    // Each round makes, shows and frees a form of its own, so nothing scaled for one DPI is
    // carried into the next.
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        MakeForm(700, 300);
        Form->ScaleForPPI(ppi);
        TzkNCButtonItem* b = Styled->Buttons()->Add();
        b->SetWidth(40);
        TzkNCTabItem* t = Styled->Tabs()->Add();
        t->SetCaption(L"Tab");
        ShowForm();
        TAcc bar(Wnd(), OBJID_TITLEBAR);
        ASSERT_TRUE(bar);
        // Width 40 at 100 %; the frame scales it by the form's DPI.
        const TRect button = bar.Location(ButtonId(0));
        // 40 * 144 / 96 = 60.
        EXPECT_EQ(button.Width(), ppi == 144 ? 60 : 40);
        EXPECT_EQ(button, OnScreen(b->NCObject()->ObjectRect));
        EXPECT_EQ(bar.Location(TabId(0)), OnScreen(t->NCObject()->ObjectRect));
        // A reader pointing at the middle of each finds it, and so does the frame's own hit test.
        const TPoint middle{(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2};
        EXPECT_EQ(bar.HitTest(middle), ButtonId(0));
        // The middle is a screen point; NormalizePoint converts it to the coordinates in which the
        // frame looks up its objects.
        EXPECT_EQ(Styled->FindNCObject(Hook()->NormalizePoint(middle)), b->NCObject());
        const TRect close = bar.Location(CloseId());
        // An empty rectangle has no meaningful middle, so the hit tests below would prove nothing.
        ASSERT_FALSE(close.IsEmpty());
        const TPoint closeMiddle{(close.Left + close.Right) / 2, (close.Top + close.Bottom) / 2};
        EXPECT_EQ(SendMessageW(Wnd(), WM_NCHITTEST, 0, MAKELPARAM(closeMiddle.X, closeMiddle.Y)), HTCLOSE);
        EXPECT_EQ(bar.HitTest(closeMiddle), CloseId());
        // The title bar spans the window's top, the caption's items inside it.
        RECT wr;
        GetWindowRect(Wnd(), &wr);
        const TRect whole = bar.Location();
        EXPECT_EQ(whole.Left, wr.left);
        EXPECT_EQ(whole.Top, wr.top);
        EXPECT_EQ(whole.Width(), wr.right - wr.left);
        EXPECT_LE(button.Bottom, whole.Bottom);
        EXPECT_LE(close.Bottom, whole.Bottom);
        delete Form;
        // Cleared so that no pointer to the freed form is left for the next round or the teardown.
        Form = nullptr;
        PumpMessages();
    }
}

// ---------------------------------------------------------------- default actions

TEST_F(CaptionAccessible, DefaultActionsDoWhatAClickDoes) {
    MakeForm(700, 300);
    TzkNCButtonItem* plain = Styled->Buttons()->Add();
    plain->SetCaption(L"Plain");
    TzkNCButtonItem* group = Styled->Buttons()->Add();
    group->SetCaption(L"Group");
    group->SetGroupIndex(1);
    TzkNCButtonItem* off = Styled->Buttons()->Add();
    off->SetCaption(L"Off");
    off->SetEnabled(false);
    int plainClicks = 0, offClicks = 0;
    plain->OnClick = [&](TObject*) { ++plainClicks; };
    off->OnClick = [&](TObject*) { ++offClicks; };
    ShowForm();
    TAcc bar(Wnd(), OBJID_TITLEBAR);
    ASSERT_TRUE(bar);

    ASSERT_EQ(bar.DoDefault(ButtonId(0)), S_OK);
    PumpMessages();
    EXPECT_EQ(plainClicks, 1);
    EXPECT_EQ(bar.State(ButtonId(0)) & STATE_SYSTEM_PRESSED, 0); // released again
    ASSERT_EQ(bar.DoDefault(ButtonId(1)), S_OK);
    PumpMessages();
    EXPECT_TRUE(group->Down());
    EXPECT_NE(bar.State(ButtonId(1)) & STATE_SYSTEM_CHECKED, 0);
    // A disabled button refuses in the call itself. The pump that follows shows that no click was
    // queued all the same.
    EXPECT_EQ(bar.DoDefault(ButtonId(2)), DISP_E_MEMBERNOTFOUND);
    PumpMessages();
    EXPECT_EQ(offClicks, 0);

    ASSERT_EQ(bar.DoDefault(MaximizeId()), S_OK);
    PumpMessages();
    EXPECT_TRUE(IsZoomed(Wnd()));
    // The same child id changes its name with the window's state.
    EXPECT_EQ(bar.Name(MaximizeId()), L"Restore");
    ASSERT_EQ(bar.DoDefault(CloseId()), S_OK);
    PumpMessages();
    // Asks only that the window is no longer visible, not that it has been destroyed.
    EXPECT_FALSE(IsWindowVisible(Wnd()));
}

// ---------------------------------------------------------------- WinEvents

TEST_F(CaptionAccessible, StateNameAndSelectionChangesRaiseWinEvents) {
    MakeForm(700, 300);
    TzkNCButtonItem* group = Styled->Buttons()->Add();
    group->SetCaption(L"Group");
    group->SetGroupIndex(1);
    TzkNCButtonItem* hover = Styled->Buttons()->Add();
    hover->SetCaption(L"Hover");
    for (int i = 0; i < 2; ++i)
        Styled->Tabs()->Add()->SetCaption(L"Tab");
    ShowForm();
    // Created after the form is shown and before the first change under test.
    TEventHook events;
    group->SetDown(true);
    // The caption lies outside the client area, so hovering over it takes a non-client mouse
    // message.
    NCMouse(WM_NCMOUSEMOVE, Center(hover->NCObject()->ObjectRect));
    Styled->SetTabIndex(1);
    Styled->Tabs()->Items(0)->SetCaption(L"Renamed");
    PumpMessages();
    // With two buttons and two tabs, the tabs are 3 and 4 and close is 2 + 2 + 4 = 8.
    EXPECT_TRUE(events.Saw(EVENT_OBJECT_NAMECHANGE, Wnd(), TabId(0), OBJID_TITLEBAR));
    EXPECT_TRUE(events.Saw(EVENT_OBJECT_STATECHANGE, Wnd(), ButtonId(0), OBJID_TITLEBAR));
    EXPECT_TRUE(events.Saw(EVENT_OBJECT_STATECHANGE, Wnd(), ButtonId(1), OBJID_TITLEBAR));
    EXPECT_TRUE(events.Saw(EVENT_OBJECT_SELECTION, Wnd(), TabId(1), OBJID_TITLEBAR));
    // A system button turning hot is a state change of its child too.
    NCMouse(WM_NCMOUSEMOVE, Center(Hook()->CloseButtonRect()));
    PumpMessages();
    EXPECT_TRUE(events.Saw(EVENT_OBJECT_STATECHANGE, Wnd(), CloseId(), OBJID_TITLEBAR));
    EXPECT_NE(TAcc(Wnd(), OBJID_TITLEBAR).State(CloseId()) & STATE_SYSTEM_HOTTRACKED, 0);
    // A new item changes the children.
    Styled->Buttons()->Add()->SetCaption(L"New");
    PumpMessages();
    // The new button moves the id of every tab and system button up by one, so the event names the
    // title bar itself and not one child.
    EXPECT_TRUE(events.Saw(EVENT_OBJECT_REORDER, Wnd(), CHILDID_SELF, OBJID_TITLEBAR));
}

// ---------------------------------------------------------------- reaching it

// A reader walking from the window's object reaches its title bar as the window's OBJID_TITLEBAR
// child (the system's window object asks the window with WM_GETOBJECT); from the title bar it walks
// back up to that window.
TEST_F(CaptionAccessible, TheTitleBarIsTheWindowsOwnTitleBarChild) {
    MakeForm(700, 300);
    Styled->Buttons()->Add()->SetCaption(L"Walked");
    ShowForm();
    TAcc bar(Wnd(), OBJID_TITLEBAR);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar.Name(ButtonId(0)), L"Walked");
    IDispatch* parent = nullptr;
    ASSERT_EQ(bar->get_accParent(&parent), S_OK);
    TAcc window(parent);
    ASSERT_TRUE(window);
    HWND reached = nullptr;
    // Resolving the parent to a window handle shows that it stands for this very window, not just
    // for some accessible object.
    EXPECT_EQ(WindowFromAccessibleObject(window.Get(), &reached), S_OK);
    EXPECT_EQ(reached, Wnd());
    // The client stays the system's (or its controls') business.
    EXPECT_EQ(SendMessageW(Wnd(), WM_GETOBJECT, 0, static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT))), 0);
}

// Covers both an object the reader already holds when the style goes and one it asks for
// afterwards.
TEST_F(CaptionAccessible, TheSystemsTitleBarStandsWhereTheKitDoesNotDrawTheFrame) {
    MakeForm(700, 300);
    Styled->Buttons()->Add()->SetCaption(L"Styled only");
    ShowForm();
    TAcc kept(Wnd(), OBJID_TITLEBAR);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept.Name(ButtonId(0)), L"Styled only");
    Style.reset(); // back to the system style: the platform draws the caption, without the items
    PumpMessages();
    VARIANT role;
    VariantInit(&role);
    // The object held from before reports that it is disconnected instead of answering from items
    // that are no longer drawn.
    EXPECT_EQ(kept->get_accRole(TAcc::Child(CHILDID_SELF), &role), CO_E_OBJNOTCONNECTED);
    TAcc now(Wnd(), OBJID_TITLEBAR);
    // Getting no object is accepted too; what must not happen is that the kit's button is still
    // found.
    if (now) {
        EXPECT_NE(now.Name(ButtonId(0)), L"Styled only");
    }
}

// A maximized document's caption is the frame's menu bar: its own caption items are not there to
// be found, and come back with its caption.
TEST_F(CaptionAccessible, AMaximizedDocumentHasNoCaptionOfItsOwn) {
    MakeForm(700, 500);
    Form->SetFormStyle(fsMDIForm);
    ShowForm();
    TForm* child = NewMDIChild(Form, L"Doc");
    auto* styled = new TzkStyledForm(child);
    styled->Buttons()->Add()->SetCaption(L"In the document");
    // The document's window already exists when its styled form is attached. SWP_FRAMECHANGED
    // makes Windows recalculate the frame, while the other flags leave position, size, order and
    // activation alone.
    SetWindowPos(child->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    // Only ButtonId fits here: TabId and CloseId count the items of the fixture's form, not the
    // document's.
    EXPECT_EQ(TAcc(child->Handle(), OBJID_TITLEBAR).Name(ButtonId(0)), L"In the document");
    // MDI maximize and restore are requests to the client window, which takes the document's
    // handle in wParam.
    SendMessageW(Form->ClientHandle(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child->Handle()), 0);
    PumpMessages();
    ASSERT_TRUE(IsZoomed(child->Handle()));
    TAcc maximized(child->Handle(), OBJID_TITLEBAR);
    if (maximized) {
        EXPECT_NE(maximized.Name(ButtonId(0)), L"In the document");
    }
    SendMessageW(Form->ClientHandle(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(child->Handle()), 0);
    PumpMessages();
    // Asks for a new object after the restore instead of using the one taken while maximized.
    EXPECT_EQ(TAcc(child->Handle(), OBJID_TITLEBAR).Name(ButtonId(0)), L"In the document");
}

} // namespace
