/*
 * Drives real forms, controls and menus and checks what they show, report and pass on, from
 * alignment and mouse tracking to menu loops, focus and modal dialogs. Most tests put probe
 * controls on a host form and then change properties or feed in messages; the probes count what
 * reaches them. Calls that block, such as a popup menu or a modal dialog, are ended by a timer
 * started just before them, whose procedure sends keys or works through a global.
 */
#include "vcl/controls/appservices.h"
#include "vcl/controls/timer.h"
#include "vcl/menus/menus.h"
#include "vcl/core/sysutils.h"
#include "tests/support/testsupport.h"

using namespace vcl;
using namespace zktest;

namespace {
// A windowed container that records the messages that reach its handlers.
class TRecorder : public TCustomControl {
    VCL_CLASS(TRecorder, TCustomControl)
  public:
    explicit TRecorder(TComponent* AOwner) : TCustomControl(AOwner) {
        // Added to the style the base class has set, so that a recorder can be the parent of other
        // controls, as the panels below are.
        SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    }
    // Only counts, then passes the message on, so the inherited handling is the same as without
    // the recorder.
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CM_MOUSEENTER)
            ++Enters;
        if (Message.Msg == CM_MOUSELEAVE)
            ++Leaves;
        if (Message.Msg == CM_ENABLEDCHANGED)
            ++EnabledChanges;
        TCustomControl::Dispatch(Message);
    }
    int Enters = 0, Leaves = 0, EnabledChanges = 0;
};
} // namespace

TEST(Controls, AlignWithMarginsInTheLibrarysOrder) {
    THostForm host(300, 200);
    auto* top = new TRecorder(host.Form());
    top->SetHeight(30);
    top->SetAlign(alTop);
    top->SetParent(host.Form());
    auto* left = new TRecorder(host.Form());
    left->SetWidth(50);
    left->SetAlign(alLeft);
    left->SetAlignWithMargins(true);
    left->Margins()->SetBounds(5, 6, 7, 8);
    left->SetParent(host.Form());
    auto* client = new TRecorder(host.Form());
    client->SetAlign(alClient);
    client->SetParent(host.Form());
    // Added last, yet it gets the full width ahead of the left control: the order goes by the kind
    // of alignment and not by insertion.
    auto* bottom = new TRecorder(host.Form());
    bottom->SetHeight(20);
    bottom->SetAlign(alBottom);
    bottom->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(top->BoundsRect(), TRect(0, 0, 300, 30));
    EXPECT_EQ(bottom->BoundsRect(), TRect(0, 180, 300, 200));
    // Top and bottom leave y 30 to 180. The margins 5, 6, 7, 8 cut that to 30 + 6 = 36 and 180 - 8
    // = 172, with x from 5 to 55. The client starts after the right margin, at 5 + 50 + 7 = 62.
    EXPECT_EQ(left->BoundsRect(), TRect(5, 36, 55, 172));
    EXPECT_EQ(client->BoundsRect(), TRect(62, 30, 300, 180));
    // The client takes up the whole growth: its right edge goes to 400 and its bottom to 250 - 20
    // = 230, while the left control keeps its width.
    host->SetClientSize(400, 250);
    EXPECT_EQ(client->BoundsRect(), TRect(62, 30, 400, 230));
}

TEST(Controls, ZOrderFollowsTheControlList) {
    THostForm host(200, 100);
    auto* a = new TRecorder(host.Form());
    a->SetBounds(0, 0, 100, 100);
    a->SetParent(host.Form());
    auto* b = new TRecorder(host.Form());
    b->SetBounds(50, 0, 100, 100);
    b->SetParent(host.Form());
    host.Show();
    // The later control is on top where they overlap.
    EXPECT_EQ(ChildWindowFromPoint(host->Handle(), {75, 50}), b->Handle());
    // Index 0 is the back of the order, so b goes beneath a. The point at x 75 lies in the overlap
    // from 50 to 100.
    host->SetChildOrder(b, 0);
    EXPECT_EQ(ChildWindowFromPoint(host->Handle(), {75, 50}), a->Handle());
}

TEST(Controls, ParentFontAndColourFollowTheParent) {
    THostForm host(200, 100);
    auto* panel = new TRecorder(host.Form());
    panel->SetParent(host.Form());
    auto* child = new TRecorder(host.Form());
    child->SetParent(panel);
    host->Font()->SetHeight(-20);
    EXPECT_EQ(child->Font()->Height(), -20);
    EXPECT_TRUE(child->ParentFont());
    // Setting a value of its own cuts the child's font loose from the parent, so the later change
    // to -25 must not reach it.
    child->Font()->SetHeight(-11);
    EXPECT_FALSE(child->ParentFont());
    host->Font()->SetHeight(-25);
    EXPECT_EQ(child->Font()->Height(), -11);

    // Colour is inherited separately from the font: the child has its own font by now and still
    // follows the panel's colour.
    panel->SetColor(clTeal);
    EXPECT_EQ(child->Color(), clTeal);
    EXPECT_TRUE(child->ParentColor());
}

TEST(Controls, WindowlessChildrenArePaintedInListOrder) {
    THostForm host(200, 100, clWhite);
    auto* first = new TColorBlock(host.Form(), clRed);
    first->SetBounds(10, 10, 60, 60);
    first->SetParent(host.Form());
    auto* second = new TColorBlock(host.Form(), clBlue);
    second->SetBounds(40, 40, 60, 50);
    second->SetParent(host.Form());
    host.Show();
    auto shot = CaptureClient(host.Form());
    // The first block covers 10 to 70 both ways and the second starts at 40, 40, so 20, 20 is in
    // the first alone, 50, 50 is in both and 150, 20 is in neither.
    EXPECT_EQ(PixelAt(shot.get(), 20, 20), clRed);
    EXPECT_EQ(PixelAt(shot.get(), 50, 50), clBlue);
    EXPECT_EQ(PixelAt(shot.get(), 150, 20), clWhite);
    second->SetVisible(false);
    shot = CaptureClient(host.Form());
    EXPECT_EQ(PixelAt(shot.get(), 50, 50), clRed);
}

TEST(Controls, MouseEnterAndLeaveForWindowedAndWindowlessControls) {
    THostForm host(300, 100);
    auto* panel = new TRecorder(host.Form());
    panel->SetBounds(0, 0, 200, 100);
    panel->SetParent(host.Form());
    auto* block = new TColorBlock(host.Form(), clRed);
    block->SetBounds(100, 0, 50, 50);
    block->SetParent(panel);
    int blockEnters = 0, blockLeaves = 0;
    block->OnMouseEnter = [&](TObject*) { ++blockEnters; };
    block->OnMouseLeave = [&](TObject*) { ++blockLeaves; };
    host.Show();

    MouseMoveTo(panel, 10, 10);
    // A second move within the same control must not count as another enter.
    MouseMoveTo(panel, 12, 10);
    EXPECT_EQ(panel->Enters, 1);
    EXPECT_EQ(GetMouseControl(), panel);
    MouseMoveTo(panel, 110, 10); // onto the windowless child
    EXPECT_EQ(panel->Leaves, 1);
    EXPECT_EQ(blockEnters, 1);
    // Below the block, which ends at y 50, so the mouse is over the panel's own area again.
    MouseMoveTo(panel, 10, 80);
    EXPECT_EQ(blockLeaves, 1);
    EXPECT_EQ(panel->Enters, 2);
}

TEST(Controls, AParentsLeaveKeepsTheMouseInTheWindowedChildItWentTo) {
    THostForm host(300, 100);
    auto* panel = new TRecorder(host.Form());
    panel->SetBounds(0, 0, 200, 100);
    panel->SetParent(host.Form());
    auto* child = new TRecorder(host.Form());
    child->SetBounds(100, 0, 50, 50);
    child->SetParent(panel);
    host.Show();
    PumpMessages();
    // The real cursor, which the leave handling reads (the X server moves it a little later).
    auto moveCursor = [](TPoint P) {
        // Looks at most 100 times, pumping messages in between. If the cursor never arrives it
        // returns without a word, and the checks that follow have to show it.
        SetCursorPos(P.X, P.Y);
        for (int i = 0; i < 100; ++i) {
            POINT c;
            GetCursorPos(&c);
            if (c.x == P.X && c.y == P.Y)
                return;
            PumpFor(10);
        }
    };
    // The mouse crosses the panel into the child and rests there; the system then tells the
    // panel that the mouse left it.
    MouseMoveTo(panel, 10, 80);
    moveCursor(child->ClientToScreen({10, 10}));
    MouseMoveTo(child, 10, 10);
    ASSERT_EQ(GetMouseControl(), child);
    // Sent by hand to fix the order being tested: the child already has the mouse when the panel's
    // leave arrives.
    SendMessageW(panel->Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(GetMouseControl(), child);
    EXPECT_EQ(child->Leaves, 0);
    // Leaving the panel itself for the form still ends its turn.
    MouseMoveTo(panel, 10, 80);
    // x 250 lies to the right of the panel, which ends at 200, so the cursor is over the bare
    // form.
    moveCursor(host.Form()->ClientToScreen({250, 50}));
    SendMessageW(panel->Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(GetMouseControl(), nullptr);
}

TEST(Controls, ClickNeedsPressAndReleaseInside) {
    THostForm host(200, 100);
    auto* c = new TRecorder(host.Form());
    c->SetBounds(0, 0, 100, 100);
    c->SetParent(host.Form());
    int clicks = 0;
    c->OnClick = [&](TObject*) { ++clicks; };
    host.Show();
    SendMouse(c, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    EXPECT_TRUE(c->MouseCapture());
    SendMouse(c, WM_LBUTTONUP, 20, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(c->MouseCapture());
    SendMouse(c, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    // x 150 is outside the control's width of 100. The message still goes to the control, as it
    // would under mouse capture, but it must not count as a click.
    SendMouse(c, WM_LBUTTONUP, 150, 20); // released outside
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, WindowProcCanBeChained) {
    THostForm host(100, 100);
    auto* c = new TRecorder(host.Form());
    c->SetParent(host.Form());
    std::vector<UINT> seen;
    // Copied before the replacement is set, because the new procedure hands each message on to it.
    // Without that call the control would no longer handle its own messages.
    TWndMethod original = c->WindowProc;
    c->WindowProc = [&](TMessage& m) {
        if (m.Msg == CM_ENABLEDCHANGED)
            seen.push_back(m.Msg);
        original(m);
    };
    c->SetEnabled(false);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(c->EnabledChanges, 1);
    host.Show();
    // The control was disabled before the form was shown, and its window has to have that state
    // too.
    EXPECT_FALSE(IsWindowEnabled(c->Handle()));
    // The replacement refers to seen and original, which are destroyed before the host and its
    // controls. Left in place, it would run on dead variables for messages that come while the
    // host is torn down.
    c->WindowProc = original;
}

TEST(Controls, ScalingMultipliesBoundsFontsAndScaleFactor) {
    THostForm host(200, 100);
    auto* c = new TRecorder(host.Form());
    c->SetBounds(10, 20, 30, 40);
    c->SetParent(host.Form());
    c->Font()->SetHeight(-14);
    c->ScaleForPPI(144);
    // 144 / 96 = 1.5, applied to position and size: 10, 20, 30, 40 becomes 15, 30, 45, 60, so the
    // right edge is 15 + 45 = 60 and the bottom 30 + 60 = 90. The font goes from -14 to -21.
    EXPECT_EQ(c->BoundsRect(), TRect(15, 30, 60, 90));
    EXPECT_EQ(c->Font()->Height(), -21);
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 1.5f);
    EXPECT_EQ(c->CurrentPPI(), 144);
    c->ScaleForPPI(96);
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 1.0f);
}

TEST(Controls, FormsScaleTheirClientArea) {
    auto* form = Application->CreateForm<TForm>();
    form->SetClientSize(200, 100);
    auto* c = new TRecorder(form);
    c->SetBounds(10, 10, 50, 20);
    c->SetParent(form);
    form->ScaleForPPI(192);
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 200);
    // The factor is 192 / 96 = 2: the size 50 by 20 becomes 100 by 40, placed at 20, 20.
    EXPECT_EQ(c->BoundsRect(), TRect(20, 20, 120, 60));
    delete form;
}

TEST(Controls, ExceptionsStopAtTheWindowProcedure) {
    THostForm host(100, 100);
    auto* c = new TRecorder(host.Form());
    c->SetParent(host.Form());
    host.Show();
    std::wstring reported;
    // Application is shared with the other tests and the new handler refers to a local string, so
    // the old handler has to be back before this test ends.
    auto saved = Application->OnException;
    Application->OnException = [&](TObject*, const std::wstring& text) { reported = text; };
    // Drops every message except the one it throws for. It captures nothing, so it may stay in
    // place until the control is gone.
    c->WindowProc = [](TMessage& m) {
        if (m.Msg == WM_USER + 1)
            throw EInvalidOperation(L"broken handler");
    };
    // SendMessageW returns only after the window procedure has run, so the report is there for the
    // check. An exception must not travel through the system's code that lies in between.
    SendMessageW(c->Handle(), WM_USER + 1, 0, 0);
    Application->OnException = saved;
    EXPECT_EQ(reported, L"broken handler");
}

TEST(Controls, TimerTicksWhileEnabled) {
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(10);
    timer.SetOnTimer([&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        // Switched off from inside its own handler: the count has to stay at 3 while the pumping
        // goes on.
        if (++ticks == 3)
            timer.SetEnabled(false);
    });
    PumpFor(200);
    EXPECT_EQ(ticks, 3);
}

TEST(Controls, FormFollowsAMonitorDpiChange) {
    THostForm host(200, 100);
    auto* c = new TRecorder(host.Form());
    c->SetBounds(10, 10, 40, 20);
    c->SetParent(host.Form());
    host.Show();
    RECT suggested{0, 0, 300, 150};
    // Both halves of the first parameter carry the new DPI. At 144 / 96 = 1.5 the child's 10, 10,
    // 40, 20 becomes 15, 15, 60, 30, which ends at 75, 45.
    SendMessageW(host->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(host->CurrentPPI(), 144);
    EXPECT_EQ(c->BoundsRect(), TRect(15, 15, 75, 45));
    EXPECT_EQ(host->BoundsRect(), TRect(0, 0, 300, 150)); // the system's suggestion wins for the window
}

TEST(Controls, ActionsDriveCaptionStateAndClick) {
    THostForm host(100, 100);
    auto* action = new TAction(host.Form());
    int executed = 0;
    action->OnExecute = [&](TObject*) { ++executed; };
    action->SetCaption(L"Run");
    auto* c = new TRecorder(host.Form());
    c->SetParent(host.Form());
    c->SetAction(action);
    EXPECT_EQ(c->Caption(), L"Run");
    c->Click();
    EXPECT_EQ(executed, 1);
    // The action passes its changes on to the control it is linked to, so the control itself is
    // not touched here.
    action->SetEnabled(false);
    EXPECT_FALSE(c->Enabled());
    action->SetCaption(L"Stop");
    EXPECT_EQ(c->Caption(), L"Stop");
    // A handler of its own wins over the action's.
    int own = 0;
    c->OnClick = [&](TObject*) { ++own; };
    c->Click();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(executed, 1);
    // Deleted ahead of the host that owns it, while the control still refers to it.
    delete action; // the control lets go of it
    EXPECT_EQ(c->Action(), nullptr);
}

namespace {
VOID CALLBACK CloseMenuLater(HWND, UINT, UINT_PTR Id, DWORD) {
    // A timer repeats until it is killed, and this one belongs to no window, so the id passed in
    // is the only means of stopping it. The keys are thus sent once.
    KillTimer(nullptr, Id);
    // Choose the first item, as a user pressing Enter would.
    keybd_event(VK_DOWN, 0, 0, 0);
    keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_RETURN, 0, 0, 0);
    keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
}
} // namespace

TEST(Menus, ItemsBuildTheNativeMenuAndDispatchTheirCommands) {
    TPopupMenu menu(nullptr);
    auto* open = new TMenuItem(&menu);
    open->SetCaption(L"Open");
    auto* line = new TMenuItem(&menu);
    line->SetCaption(L"-");
    auto* recent = new TMenuItem(&menu);
    recent->SetCaption(L"Recent");
    auto* first = new TMenuItem(&menu);
    first->SetCaption(L"first.txt");
    recent->Add(first);
    menu.Items()->Add(open);
    menu.Items()->Add(line);
    menu.Items()->Add(recent);
    HMENU h = menu.Handle();
    ASSERT_EQ(GetMenuItemCount(h), 3);
    EXPECT_EQ(GetMenuItemID(h, 0), open->Command());
    EXPECT_EQ(GetSubMenu(h, 2), recent->Handle());
    // The search goes down into the submenu: first is under recent and not among the menu's own
    // three items.
    EXPECT_EQ(menu.FindItem(first->Command(), fkCommand), first);
    int clicks = 0;
    first->OnClick = [&](TObject*) { ++clicks; };
    EXPECT_TRUE(menu.DispatchCommand(first->Command()));
    EXPECT_EQ(clicks, 1);
    open->SetVisible(false);
    // Handle is asked for again and h is not used any more, because the change may have replaced
    // the native menu.
    EXPECT_EQ(GetMenuItemCount(menu.Handle()), 2); // rebuilt without the hidden item
}

TEST(Menus, RadioItemsAndAutoCheck) {
    TMenuItem root(nullptr);
    auto* a = new TMenuItem(&root);
    auto* b = new TMenuItem(&root);
    // Both go under the same parent with no group set, so checking one has to clear the other.
    for (TMenuItem* i : {a, b}) {
        i->SetRadioItem(true);
        i->SetAutoCheck(true);
        root.Add(i);
    }
    a->Click();
    EXPECT_TRUE(a->Checked());
    b->Click();
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
}

TEST(Menus, PopupReturnsAfterTheChosenItemsClick) {
    THostForm host(200, 100);
    host.Show();
    // keybd_event feeds the keyboard input of the whole system, which goes to the foreground
    // window, so the host has to be in front.
    SetForegroundWindow(host->Handle());
    TPopupMenu menu(nullptr);
    auto* item = new TMenuItem(&menu);
    item->SetCaption(L"Choose me");
    int clicks = 0;
    item->OnClick = [&](TObject*) { ++clicks; };
    menu.Items()->Add(item);
    // Started before Popup, which does not return until the menu is closed; the menu's own loop
    // delivers the timer.
    SetTimer(nullptr, 0, 200, CloseMenuLater);
    menu.Popup(20, 20);
    EXPECT_EQ(clicks, 1);
}

namespace {
// HighlightStep writes through this without a null check, so it is set before the timer starts and
// cleared only after Popup has returned.
std::vector<std::wstring>* SeenHints = nullptr;
// Runs inside the menu's loop, once per tick: the highlight moves down one item, and on the next
// tick the application's hint is noted; after two items the menu closes.
VOID CALLBACK HighlightStep(HWND, UINT, UINT_PTR Id, DWORD) {
    static int step = 0;
    // The step outlives a run of the test. A normal run has noted a hint by step 2, so an empty
    // list at 2 or 3 means the count was left over from a run that was cut short.
    if (SeenHints->empty() && step > 1)
        step = 0;
    // The steps go 0 down, 1 note, 2 down, 3 note and close. The tick between key and note gives
    // the menu's loop time to handle the key and set the hint.
    if (step == 1 || step == 3)
        SeenHints->push_back(Application->Hint());
    if (step == 0 || step == 2) {
        keybd_event(VK_DOWN, 0, 0, 0);
        keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    }
    if (++step == 4) {
        step = 0;
        KillTimer(nullptr, Id);
        EndMenu();
    }
}
} // namespace

TEST(Menus, ItemsShowTheirActionsShortCutAndTellTheirHintWhileHighlighted) {
    THostForm host(200, 100);
    host.Show();
    SetForegroundWindow(host->Handle());
    TPopupMenu menu(nullptr);
    // Declared after the menu, so they are destroyed before it, while its items still refer to
    // them.
    TAction open(nullptr), save(nullptr);
    open.SetCaption(L"&Open");
    open.SetHint(L"Open|Open a file");
    open.SetShortCut(scCtrl | 'O');
    save.SetCaption(L"&Save");
    save.SetHint(L"Save|Save current file");
    for (TAction* action : {&open, &save}) {
        auto* item = new TMenuItem(&menu);
        item->SetAction(action);
        menu.Items()->Add(item);
    }
    wchar_t text[64] = {};
    GetMenuStringW(menu.Handle(), 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&Open\tCtrl+O");
    GetMenuStringW(menu.Handle(), 1, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&Save"); // no short cut, no tab

    std::vector<std::wstring> hints;
    SeenHints = &hints;
    SetTimer(nullptr, 0, 150, HighlightStep);
    menu.Popup(20, 20);
    SeenHints = nullptr;
    // Only the part after the bar is the application's hint; the short part before it does not
    // appear here.
    EXPECT_EQ(hints, (std::vector<std::wstring>{L"Open a file", L"Save current file"}));
    EXPECT_EQ(Application->Hint(), L""); // the menu closed: the hint goes
}

namespace {
// Takes the focus by Tab and answers Enter as a default button would.
class TDialogProbe : public TCustomControl {
    VCL_CLASS(TDialogProbe, TCustomControl)
  public:
    explicit TDialogProbe(TComponent* AOwner) : TCustomControl(AOwner) { SetTabStop(true); }
    bool AnswersEnter = false;
    int Enters = 0;
    void Dispatch(TMessage& Message) override {
        // A result of 1 marks the key as taken, and the early return keeps it from the inherited
        // handling. With AnswersEnter off, the key goes on like any other.
        if (Message.Msg == CM_DIALOGKEY && Message.WParam == VK_RETURN && AnswersEnter) {
            ++Enters;
            Message.Result = 1;
            return;
        }
        TCustomControl::Dispatch(Message);
    }
};

void PostKey(HWND Wnd, WPARAM Key) {
    // Posted and not sent, so that the key passes through the application's message loop, where
    // Tab and Enter get their dialog meaning. The pumping afterwards lets the caller check the
    // result at once.
    PostMessageW(Wnd, WM_KEYDOWN, Key, 1);
    Application->ProcessMessages();
}
} // namespace

TEST(Forms, TabMovesTheFocusAndEnterReachesTheDefaultControl) {
    THostForm host(300, 100);
    TDialogProbe* probes[3];
    for (int i = 0; i < 3; ++i) {
        probes[i] = new TDialogProbe(host.Form());
        probes[i]->SetBounds(10 + 90 * i, 10, 80, 30);
        probes[i]->SetParent(host.Form());
    }
    probes[1]->SetTabStop(false);
    probes[2]->AnswersEnter = true;
    host.Show();
    SetForegroundWindow(host->Handle());
    probes[0]->SetFocus();
    Application->ProcessMessages();
    PostKey(probes[0]->Handle(), VK_TAB);
    EXPECT_TRUE(probes[2]->Focused()); // the one without a tab stop is skipped
    PostKey(probes[2]->Handle(), VK_TAB);
    EXPECT_TRUE(probes[0]->Focused()); // and round again
    // The focused probe does not answer Enter, so the key has to travel on to the one that does.
    PostKey(probes[0]->Handle(), VK_RETURN);
    EXPECT_EQ(probes[2]->Enters, 1);
}

namespace {
// A tab stop that can hand its stop to another control of its group.
class TGroupProbe : public TDialogProbe {
    VCL_CLASS(TGroupProbe, TDialogProbe)
  public:
    using TDialogProbe::TDialogProbe;
    // False says that the group's stop is with another control. Tab then passes this one by,
    // though SetFocus can still put the focus on it.
    bool Holds = true;
    bool HoldsGroupTabStop() override { return Holds; }
};
} // namespace

// Tab passes over a control whose group's stop is elsewhere, and goes on from where the focus is
// when the focus is on a control that is no stop (as Windows goes on from it).
TEST(Forms, TabPassesOverGroupMembersWithoutTheStopAndGoesOnFromTheFocusedControl) {
    THostForm host(400, 100);
    TGroupProbe* probes[4];
    for (int i = 0; i < 4; ++i) {
        probes[i] = new TGroupProbe(host.Form());
        probes[i]->SetBounds(10 + 90 * i, 10, 80, 30);
        probes[i]->SetParent(host.Form());
    }
    probes[1]->Holds = false;
    host.Show();
    SetForegroundWindow(host->Handle());
    probes[0]->SetFocus();
    Application->ProcessMessages();
    PostKey(probes[0]->Handle(), VK_TAB);
    EXPECT_TRUE(probes[2]->Focused());
    // The arrows of a group reach a member without the stop: Tab then goes to the control after it.
    probes[1]->SetFocus();
    Application->ProcessMessages();
    PostKey(probes[1]->Handle(), VK_TAB);
    EXPECT_TRUE(probes[2]->Focused());
    // Probe 3 is the last and no longer a stop, so the search starts behind it and wraps round to
    // probe 0.
    probes[3]->SetTabStop(false);
    probes[3]->SetFocus();
    Application->ProcessMessages();
    PostKey(probes[3]->Handle(), VK_TAB);
    EXPECT_TRUE(probes[0]->Focused()) << "round again from the last";
}

namespace {
// A timer procedure gets no data of the caller's, so the dialog is handed over here, before the
// timer is started.
TForm* g_ModalForm = nullptr;
VOID CALLBACK EndModal(HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    g_ModalForm->SetModalResult(IDOK);
}
} // namespace

TEST(Forms, ShowModalRunsUntilAResultAndDisablesTheOtherWindows) {
    THostForm host(200, 100);
    host.Show();
    auto* dialog = new TForm(Application);
    dialog->SetBounds(50, 50, 200, 120);
    g_ModalForm = dialog;
    // Starts as true, so the check below also fails if OnShow is never called.
    bool hostEnabledDuring = true;
    dialog->OnShow = [&](TObject*) { hostEnabledDuring = IsWindowEnabled(host->Handle()); };
    // Has to be running before ShowModal, which blocks; the dialog's modal loop delivers it, and
    // the result it sets ends that loop.
    SetTimer(nullptr, 0, 100, EndModal);
    EXPECT_EQ(dialog->ShowModal(), IDOK);
    EXPECT_FALSE(hostEnabledDuring);
    EXPECT_TRUE(IsWindowEnabled(host->Handle()));
    EXPECT_FALSE(dialog->Visible());
    delete dialog;
}

namespace {

TEST(Controls, DrawTextFlagsFollowTheReadingOrder) {
    TControl c(nullptr);
    struct {
        TBiDiMode Mode;
        UINT In, Out;
    } cases[] = {
        {bdLeftToRight, DT_LEFT, DT_LEFT},
        {bdLeftToRight, DT_RIGHT, DT_RIGHT},
        {bdRightToLeft, DT_LEFT, DT_RIGHT | DT_RTLREADING},
        {bdRightToLeft, DT_RIGHT, DT_LEFT | DT_RTLREADING},
        {bdRightToLeft, DT_CENTER | DT_WORDBREAK, DT_CENTER | DT_WORDBREAK | DT_RTLREADING},
        {bdRightToLeftNoAlign, DT_LEFT, DT_LEFT | DT_RTLREADING},
        {bdRightToLeftReadingOnly, DT_RIGHT, DT_RIGHT | DT_RTLREADING},
    };
    // Plain right-to-left swaps left and right, leaves centred text alone and adds the reading
    // flag; the other two right-to-left modes add only the flag. DT_LEFT is zero, so a left result
    // shows only in the absence of DT_RIGHT and DT_CENTER.
    for (auto k : cases) {
        c.SetBiDiMode(k.Mode);
        EXPECT_EQ(c.DrawTextBiDiModeFlags(k.In), k.Out) << static_cast<int>(k.Mode) << " " << k.In;
    }
}

} // namespace
