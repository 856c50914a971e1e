#include "kit/controls/buttoncontrol.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// A button as the kit's own buttons behave: groups release each other, accelerators click.
class TButtonProbe : public TzkCustomButtonControl {
    VCL_CLASS(TButtonProbe, TzkCustomButtonControl)
  public:
    using TzkCustomButtonControl::TzkCustomButtonControl;
    int Clicks = 0;
    void DrawControl(TCanvas* Canvas, TzksCtrlState State) override {
        // The state's numeric value is the index, so the table needs one entry for each
        // TzksCtrlState value, in the order of the enum.
        static constexpr TColor colours[] = {clBlack, clWhite, clRed, clBlue, clGray};
        Canvas->Brush()->SetColor(colours[static_cast<int>(State)]);
        Canvas->FillRect({0, 0, Width(), Height()});
    }
    // Walks the parent's controls and raises the other probes that share this group index and are
    // down. Skipping this button keeps the one just pressed down, and the Down check avoids
    // setting buttons that are already up.
    void ReleaseGroupButtons() override {
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TButtonProbe*>(Parent()->Controls(i));
                other && other != this && other->GroupIndex() == GroupIndex() && other->Down())
                other->SetDown(false);
    }
    // Counts an accelerator as an ordinary click, which the CM_DIALOGCHAR check in the keyboard
    // test relies on.
    void AcceleratorClick() override { ButtonClick(); }
};

// Moves the real cursor and waits until the system reports it there (the X server moves it later).
void MoveCursor(TPoint P) {
    SetCursorPos(P.X, P.Y);
    // Gives up after 100 tries of 10 ms each, about a second, and then returns without reporting a
    // failure.
    for (int i = 0; i < 100; ++i) {
        POINT c;
        GetCursorPos(&c);
        if (c.x == P.X && c.y == P.Y)
            return;
        PumpFor(10);
    }
}

// Timer callback that closes the open menu. A SetTimer timer keeps firing until it is killed, and
// one made without a window is known only by the Id passed in here, so it is killed first.
VOID CALLBACK CloseMenu(HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    EndMenu();
}

// Clicks PressedInMenu from inside a menu's loop.
TButtonProbe* PressedInMenu = nullptr;
VOID CALLBACK ClickPressedInMenu(HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    PressedInMenu->Perform(CM_MOUSEENTER);
    SendMouse(PressedInMenu, WM_LBUTTONDOWN, 50, 17, MK_LBUTTON);
    SendMouse(PressedInMenu, WM_LBUTTONUP, 50, 17);
}

struct TButtonFixture : testing::Test {
    THostForm Host{400, 200};
    // Buttons are 100 by 35, so lefts of 10, 120 and 230 stand side by side with gaps of 10 on the
    // 400 wide form. The default press point 50, 17 is about the middle of a button.
    TButtonProbe* Make(int Left) {
        auto* b = new TButtonProbe(Host.Form());
        b->SetBounds(Left, 10, 100, 35);
        b->SetParent(Host.Form());
        b->OnClick = [b](TObject*) { ++b->Clicks; };
        return b;
    }
    // The enter message goes first because a sent mouse message does not move the real cursor, and
    // the button has to count the mouse as inside when it goes down.
    void Press(TButtonProbe* B, int X = 50, int Y = 17) {
        B->Perform(CM_MOUSEENTER);
        SendMouse(B, WM_LBUTTONDOWN, X, Y, MK_LBUTTON);
    }
    // Coordinates are relative to the button and may lie outside it, which is how a test releases
    // after dragging off.
    void Release(TButtonProbe* B, int X = 50, int Y = 17) { SendMouse(B, WM_LBUTTONUP, X, Y); }
};

} // namespace

TEST_F(TButtonFixture, AClickNeedsTheReleaseOverTheButton) {
    TButtonProbe* b = Make(10);
    Host.Show();
    Press(b);
    EXPECT_EQ(b->GetCtrlState(), zksPressed);
    Release(b);
    EXPECT_EQ(b->Clicks, 1);
    Press(b);
    SendMouse(b, WM_MOUSEMOVE, 300, 17, MK_LBUTTON); // dragged off: shown normal (or focused)
    EXPECT_NE(b->GetCtrlState(), zksPressed);
    Release(b, 300, 17);
    // x 300 is well past the button's width of 100, so the second release adds nothing to the
    // first click.
    EXPECT_EQ(b->Clicks, 1);
    EXPECT_FALSE(b->Pressed());
}

TEST_F(TButtonFixture, RepeatClicksWhileHeldAndOverTheButton) {
    TButtonProbe* b = Make(10);
    b->SetRepeatClick(true);
    b->SetRepeatClickInterval(50);
    Host.Show();
    MoveCursor(b->ClientToScreen({50, 17})); // the leave poll must find the mouse over the button
    Press(b);
    PumpFor(400);
    EXPECT_EQ(b->Clicks, 0); // the first repeat comes after 500 ms
    PumpFor(260);
    // About 660 ms have now been pumped. Repeats at 500, 550, 600 and 650 ms make four clicks, and
    // the range of 3 to 5 allows for timers that run a little early or late.
    EXPECT_GE(b->Clicks, 3);
    EXPECT_LE(b->Clicks, 5);
    b->Perform(CM_MOUSELEAVE); // dragged off: no more
    int atLeave = b->Clicks;
    // 200 ms is four repeat intervals, so a timer still running would show in the count.
    PumpFor(200);
    EXPECT_EQ(b->Clicks, atLeave);
    b->Perform(CM_MOUSEENTER); // back on, still held: repeating again
    // Long enough to get a click even if the full 500 ms delay starts over.
    PumpFor(700);
    EXPECT_GT(b->Clicks, atLeave);
    Release(b);
    // Read after the release, so a click made by the release itself is already included and only
    // later repeats would fail the check.
    int atRelease = b->Clicks;
    PumpFor(200);
    EXPECT_EQ(b->Clicks, atRelease);
}

TEST_F(TButtonFixture, APressEndsWhenTheFocusTheCaptureOrTheEnabledStateGoes) {
    // Each way a press can be cut short while the button repeats: it stops showing pressed and
    // stops clicking, and hovering it later starts nothing.
    enum class TCut { Focus, CancelMode, Capture, Disable };
    struct TCase {
        TCut Cut;
        bool Keyboard;
    } cases[] = {{TCut::Focus, true},    {TCut::Focus, false},   {TCut::CancelMode, false},
                 {TCut::Capture, false}, {TCut::Disable, false}, {TCut::Disable, true}};
    TButtonProbe* other = Make(250);
    Host.Show();
    for (const TCase& c : cases) {
        // The position in the table is printed with each failure to tell which case broke.
        const int at = static_cast<int>(&c - cases);
        // A new button for each case starts with no clicks and no leftover press.
        TButtonProbe* b = Make(10);
        b->SetRepeatClick(true);
        b->SetRepeatClickInterval(20);
        // The space key needs the focus here, and the focus cases need it so that there is
        // something to lose.
        b->SetFocus();
        PumpMessages();
        MoveCursor(b->ClientToScreen({50, 17})); // no leave poll may stop the repeat in its place
        if (c.Keyboard)
            SendKey(b, VK_SPACE);
        else
            Press(b);
        // Both conditions are asserted before the cut, since otherwise the checks after it would
        // pass for a press that never began.
        ASSERT_EQ(b->GetCtrlState(), zksPressed) << at;
        ASSERT_TRUE(b->RepeatTimerRunning()) << at;
        switch (c.Cut) {
        case TCut::Focus:
            other->SetFocus();
            break;
        case TCut::CancelMode:
            SendMessageW(b->Handle(), WM_CANCELMODE, 0, 0);
            break;
        case TCut::Capture:
            // Giving the capture to another window makes the system send WM_CAPTURECHANGED to the
            // one that held it.
            SetCapture(other->Handle());
            break;
        case TCut::Disable:
            // Enabling again at once checks that the press does not come back with the enabled
            // state.
            b->SetEnabled(false);
            b->SetEnabled(true);
            break;
        }
        EXPECT_FALSE(b->Pressed()) << at;
        EXPECT_FALSE(b->IsDown()) << at;
        EXPECT_FALSE(b->RepeatTimerRunning()) << at;
        b->Perform(CM_MOUSEENTER); // hovering with no button held
        EXPECT_FALSE(b->RepeatTimerRunning()) << at;
        // Outlasts the 500 ms first delay by five intervals of 20 ms, so a repeat started by the
        // hover would be counted.
        PumpFor(600);
        EXPECT_EQ(b->Clicks, 0) << at;
        EXPECT_NE(b->GetCtrlState(), zksPressed) << at;
        // The capture case leaves the capture with the other button, and the next round must start
        // without it.
        ReleaseCapture();
        delete b;
    }
}

TEST_F(TButtonFixture, GroupsReleaseEachOtherAndAllowAllUpLetsTheLastOneGo) {
    TButtonProbe* g[3] = {Make(10), Make(120), Make(230)};
    for (auto* b : g)
        b->SetGroupIndex(1);
    Host.Show();
    Press(g[0]);
    Release(g[0]);
    Press(g[1]);
    Release(g[1]);
    // The probe's ReleaseGroupButtons is what raises the first button when the second goes down.
    EXPECT_FALSE(g[0]->Down());
    EXPECT_TRUE(g[1]->Down());
    EXPECT_EQ(g[1]->Clicks, 1);
    Press(g[1]); // pressing the down button again does nothing
    Release(g[1]);
    EXPECT_TRUE(g[1]->Down());
    EXPECT_EQ(g[1]->Clicks, 1);
    for (auto* b : g)
        b->SetAllowAllUp(true);
    Press(g[1]);
    EXPECT_TRUE(g[1]->Down()); // it goes up on the release
    Release(g[1]);
    EXPECT_FALSE(g[1]->Down());
    // One click from going down and one from going up; the ignored press in between added none.
    EXPECT_EQ(g[1]->Clicks, 2);
}

TEST_F(TButtonFixture, ToggleModeAndDisableClick) {
    TButtonProbe* b = Make(10);
    b->SetToggleMode(true);
    Host.Show();
    Press(b);
    Release(b);
    EXPECT_TRUE(b->Down());
    Press(b);
    Release(b);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(b->Clicks, 2); // a toggle button clicks on every change
    b->SetDisableClick(true);
    Press(b);
    // The third press and release turns Down from false to true, but the count stays at the 2 from
    // before.
    Release(b);
    EXPECT_TRUE(b->Down()); // Down still changes
    EXPECT_EQ(b->Clicks, 2);
}

TEST_F(TButtonFixture, AHeldSpaceTogglesOnceAndClicksOnce) {
    TButtonProbe* toggle = Make(10);
    toggle->SetToggleMode(true);
    TButtonProbe* plain = Make(120);
    Host.Show();
    for (TButtonProbe* b : {toggle, plain}) {
        b->SetFocus();
        SendKey(b, VK_SPACE);
        // Were the repeats taken as new presses, the toggle would change four times, once for the
        // real press and three times here, and end up not down.
        for (int i = 0; i < 3; ++i) // auto-repeat: previous-state bit set
            SendMessageW(b->Handle(), WM_KEYDOWN, VK_SPACE, 0x40000001);
        SendKey(b, VK_SPACE, false);
    }
    EXPECT_TRUE(toggle->Down());
    EXPECT_EQ(toggle->Clicks, 1);
    EXPECT_EQ(plain->Clicks, 1);
    EXPECT_NE(plain->GetCtrlState(), zksPressed);
}

TEST_F(TButtonFixture, TheSplitAreaOpensTheDropDownTheRestClicks) {
    struct TCase {
        TzkArrowPosition Position;
        bool RightToLeft;
        // Points are relative to the 100 by 35 button: x 90 lies in a split at the right, x 5 in
        // one moved to the left by right-to-left reading, and y 30 in one at the bottom.
        TPoint InSplit, Outside;
    } cases[] = {
        {zkapRight, false, {90, 17}, {70, 17}},
        {zkapRight, true, {5, 17}, {30, 17}},
        {zkapBottom, false, {50, 30}, {50, 10}},
    };
    for (const TCase& c : cases) {
        TButtonProbe* b = Make(10);
        b->SetCustomDropDown(true);
        b->SetSplitButton(true);
        b->SetArrowPosition(c.Position);
        // Right-to-left reading comes from the form, as for the other controls.
        Host->SetBiDiMode(c.RightToLeft ? bdRightToLeft : bdLeftToRight);
        EXPECT_EQ(b->RightToLeft(), c.RightToLeft);
        // Lives for one round only. The handler holds a reference to it, so the button is deleted
        // before the round ends.
        int dropDowns = 0;
        b->OnDropDown = [&](TObject*) { ++dropDowns; };
        Host.Show();
        Press(b, c.InSplit.X, c.InSplit.Y);
        EXPECT_EQ(dropDowns, 1);
        EXPECT_EQ(b->GetCtrlState(), zksHot); // the split drop-down is open
        // The drop-down is closed while the mouse button is still down, so the release that
        // follows is the end of a split press and must not click.
        b->CloseUp(true);
        Release(b, c.InSplit.X, c.InSplit.Y);
        EXPECT_EQ(b->Clicks, 0);
        Press(b, c.Outside.X, c.Outside.Y);
        Release(b, c.Outside.X, c.Outside.Y);
        EXPECT_EQ(dropDowns, 1);
        EXPECT_EQ(b->Clicks, 1);
        delete b;
    }
}

TEST_F(TButtonFixture, AButtonWithAMenuOpensItOnThePressWithoutAClick) {
    TButtonProbe* b = Make(10);
    TPopupMenu menu(nullptr);
    auto* item = new TMenuItem(&menu);
    item->SetCaption(L"Item");
    menu.Items()->Add(item);
    b->SetDropDownMenu(&menu);
    Host.Show();
    int popups = 0;
    PressedInMenu = b;
    menu.OnPopup = [&](TObject*) {
        ++popups;
        EXPECT_TRUE(b->IsDown()); // shown held while the menu is open
        // A press that reaches the button while its menu is open opens no second menu.
        SetTimer(nullptr, 0, 60, ClickPressedInMenu);
        SetTimer(nullptr, 0, 150, CloseMenu);
    };
    Press(b);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(b->Clicks, 0);
    EXPECT_TRUE(b->MenuTracking());
    // On Windows the click that closes the menu over the button reaches the button after the menu's
    // loop ends; under Wine the menu manager keeps that click and the button never sees it. Sent here
    // the way Windows delivers it: the press that closed the menu over the button does nothing.
    Press(b);
    EXPECT_EQ(popups, 1);
    Release(b);
    EXPECT_EQ(b->Clicks, 0);
    PumpFor(100);
    EXPECT_FALSE(b->MenuTracking()); // the 50 ms guard is over
}

TEST_F(TButtonFixture, ARepeatButtonWithAMenuStopsWhenTheMenuCloses) {
    TButtonProbe* b = Make(10);
    b->SetRepeatClick(true);
    b->SetRepeatClickInterval(20);
    TPopupMenu menu(nullptr);
    auto* item = new TMenuItem(&menu);
    item->SetCaption(L"Item");
    menu.Items()->Add(item);
    b->SetDropDownMenu(&menu);
    menu.OnPopup = [&](TObject*) { SetTimer(nullptr, 0, 100, CloseMenu); };
    Host.Show();
    MoveCursor(b->ClientToScreen({50, 17}));
    Press(b); // returns when the menu has closed; the release went to the menu
    EXPECT_FALSE(b->RepeatTimerRunning());
    // Covers the 500 ms first delay and ten more intervals of 20 ms, so a repeat that survived the
    // menu would click.
    PumpFor(700);
    EXPECT_EQ(b->Clicks, 0);
}

TEST_F(TButtonFixture, SpaceOnACustomDropDownOpensItAndClicksOnce) {
    TButtonProbe* b = Make(10);
    b->SetCustomDropDown(true);
    int dropDowns = 0;
    b->OnDropDown = [&](TObject*) { ++dropDowns; };
    Host.Show();
    b->SetFocus();
    PumpMessages();
    SendKey(b, VK_SPACE);
    SendKey(b, VK_SPACE, false);
    EXPECT_EQ(dropDowns, 1);
    EXPECT_EQ(b->Clicks, 1);
    EXPECT_TRUE(b->IsDown()); // held while its drop-down is open
    b->CloseUp(true);
    EXPECT_FALSE(b->IsDown());
    // Closing the drop-down lets the button up without a click of its own; the single click came
    // from the space key.
    EXPECT_EQ(b->Clicks, 1);
}

TEST_F(TButtonFixture, KeyboardClicksEnterAtKeyDownSpaceAtKeyUp) {
    TButtonProbe* b = Make(10);
    Host.Show();
    b->SetFocus();
    PumpMessages();
    SendKey(b, VK_RETURN);
    EXPECT_EQ(b->Clicks, 1);
    SendKey(b, VK_RETURN, false);
    SendKey(b, VK_SPACE);
    // Still 1 after both the release of Enter and the press of Space, so neither of them clicks.
    EXPECT_EQ(b->Clicks, 1);
    EXPECT_EQ(b->GetCtrlState(), zksPressed);
    SendKey(b, VK_SPACE, false);
    EXPECT_EQ(b->Clicks, 2);
    b->SetCaption(L"&Run");
    // The ampersand makes R the accelerator. The lower case letter matches too and the message
    // returns 1 for handled, while the x below returns 0.
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, L'r'), 1);
    EXPECT_EQ(b->Clicks, 3);
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, L'x'), 0);
}

TEST_F(TButtonFixture, ALinkedActionRunsInsteadOfAnotherHandler) {
    TButtonProbe* b = Make(10);
    auto* action = new TAction(Host.Form());
    int executed = 0;
    action->OnExecute = [&](TObject*) { ++executed; };
    // Clears the counting handler set by Make, so the button has none of its own when the action
    // is linked.
    b->OnClick = nullptr;
    b->SetAction(action); // the button takes the action's handler as its own
    Host.Show();
    Press(b);
    Release(b);
    EXPECT_EQ(executed, 1);
    // A handler that is not the action's does not run while the action is linked.
    b->OnClick = [b](TObject*) { ++b->Clicks; };
    Press(b);
    Release(b);
    EXPECT_EQ(executed, 2);
    EXPECT_EQ(b->Clicks, 0);
    // Unlinking the action leaves the button's own handler in place, so the next click counts in
    // Clicks.
    b->SetAction(nullptr);
    Press(b);
    Release(b);
    EXPECT_EQ(b->Clicks, 1);
}

TEST_F(TButtonFixture, SplitWidthFollowsTheScale) {
    TButtonProbe* b = Make(10);
    b->ScaleForPPI(192);
    // 192 is twice the usual 96 pixels per inch, so 38 stands for a width of 19 at normal scale.
    EXPECT_EQ(b->SplitWidth(), 38);
}

namespace {
// Exposes the glow cache check to the test.
class TGlowProbe : public TButtonProbe {
    VCL_CLASS(TGlowProbe, TButtonProbe)
  public:
    using TButtonProbe::TButtonProbe;
    using TzkCustomButtonControl::GlowBufferNeedsUpdate;
};
} // namespace

TEST_F(TButtonFixture, GlowParametersPerState) {
    TButtonProbe* b = Make(10);
    TzkButtonGlowEffect* glow = b->GlowEffect();
    glow->SetColor(clRed);
    glow->SetHotColor(clLime);
    glow->SetPressedGlowSize(9);
    glow->SetPressedAlphaValue(100);
    glow->SetAlphaValue(200);
    TColor color = clNone;
    std::uint8_t alpha = 0;
    int size = 0;
    EXPECT_FALSE(b->GetGlowParams(zksNormal, color, alpha, size)); // not one of the glow's states
    ASSERT_TRUE(b->GetGlowParams(zksHot, color, alpha, size));
    EXPECT_EQ(color, clLime);
    // No size was set for the hot state, so 7 is the glow's default.
    EXPECT_EQ(size, 7);
    EXPECT_EQ(alpha, 200);
    ASSERT_TRUE(b->GetGlowParams(zksFocused, color, alpha, size));
    EXPECT_EQ(color, clRed); // no focused colour: the glow's colour
    ASSERT_TRUE(b->GetGlowParams(zksPressed, color, alpha, size));
    EXPECT_EQ(size, 9);
    EXPECT_EQ(alpha, 100);
    // A state outside the glow's set gives no parameters, as zksNormal showed, so disabled is put
    // in before it is asked for. The 100 that follows is half of 200, not the pressed alpha.
    glow->SetStates({zksDisabled});
    ASSERT_TRUE(b->GetGlowParams(zksDisabled, color, alpha, size));
    EXPECT_EQ(alpha, 100); // half the alpha value
}

TEST_F(TButtonFixture, GlowCachesAreRebuiltOnlyWhenAnInputChanged) {
    // Built without Make, which returns a plain TButtonProbe without the exposed cache check.
    auto* b = new TGlowProbe(Host.Form());
    b->SetParent(Host.Form());
    TBitmap canvas(10, 10);
    // Passes the same arguments each time, so a true result can come only from the caption or the
    // canvas font. A call that returns true also remembers the inputs, which is why the next one
    // returns false.
    auto check = [&] {
        return b->GlowBufferNeedsUpdate(canvas.Canvas(), clRed, nullptr, -1, {0, 0, 50, 20}, 255, 7);
    };
    EXPECT_TRUE(check()); // the first time
    EXPECT_FALSE(check());
    b->SetCaption(L"Other");
    EXPECT_TRUE(check());
    EXPECT_FALSE(check());
    canvas.Canvas()->Font()->SetStyle({fsBold});
    EXPECT_TRUE(check());
    // Only the rectangle's height differs here, 21 instead of 20.
    EXPECT_TRUE(b->GlowBufferNeedsUpdate(canvas.Canvas(), clRed, nullptr, -1, {0, 0, 50, 21}, 255, 7));
}

TEST_F(TButtonFixture, TheActionsImageComesWithIt) {
    TButtonProbe* b = Make(10);
    auto* images = new TImageList(Host.Form());
    TBitmap picture(16, 16);
    images->Add(&picture);
    // Added twice so that image index 1 exists.
    images->Add(&picture);
    auto* list = new TActionList(Host.Form());
    list->SetImages(images);
    auto* action = new TAction(Host.Form());
    action->SetActionList(list);
    action->SetImageIndex(1);
    b->SetAction(action);
    EXPECT_EQ(b->Images(), images);
    EXPECT_EQ(b->ImageIndex(), 1);
    delete images; // the button lets go of a list that goes away
    EXPECT_EQ(b->Images(), nullptr);
}
