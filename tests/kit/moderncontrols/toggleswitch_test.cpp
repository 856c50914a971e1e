// Toggle switches driven in real windows: clicks, drags, keys and the slide; geometry in every size;
// the GDI+ and the mask look painted into bitmaps.
#include "kit/controls/button.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"

using namespace zk;
using namespace zktest;

namespace {

// TColor is $00BBGGRR, so a shift of 0 gives red, 8 green and 16 blue: clLime, $00FF00, gives 255
// only for 8.
int Channel(TColor C, int Shift) {
    return (C >> Shift) & 0xFF;
}
// Compares red, green and blue one by one and fails on the first that differs by more than
// Tolerance, so a large error in one channel can't hide behind two good ones. The failure message
// prints both colours in hex.
testing::AssertionResult NearColor(TColor Actual, TColor Expected, int Tolerance = 10) {
    for (int s : {0, 8, 16})
        if (std::abs(Channel(Actual, s) - Channel(Expected, s)) > Tolerance)
            return testing::AssertionFailure()
                   << std::hex << "colour $" << Actual << ", expected $" << Expected;
    return testing::AssertionSuccess();
}

// Besides ordinary sizes, the cases hold thumbs larger than their track, such as 20 x 20 in a 1 x
// 1 track, and a thumb of no width. The track must keep the width asked for, so it is the thumb
// that has to give way.
TEST(ToggleGeometry, ThumbStaysInsideTheTrackInEverySize) {
    const struct {
        int SwitchW, SwitchH, ThumbW, ThumbH;
    } cases[] = {
        {40, 20, 20, 20}, {20, 20, 20, 20}, {20, 40, 40, 40}, {10, 30, 30, 30},
        {1, 1, 1, 1},     {1, 1, 20, 20},   {5, 1, 1, 1},     {30, 10, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.SwitchW << " x " << c.SwitchH << ", thumb " << c.ThumbW);
        const TzkToggleGeometry g = ToggleGeometry(80, 35, c.SwitchW, c.SwitchH, c.ThumbW, c.ThumbH, false);
        EXPECT_EQ(g.Track.Width(), c.SwitchW);
        EXPECT_GE(g.FreeLength(), 0);
        // The offsets of -1000 and 1000 lie far beyond both ends, so ThumbAt has to clamp them for
        // the thumb to stay within the track.
        for (const TRect& t : {g.RestThumb(false), g.RestThumb(true), g.ThumbAt(-1000), g.ThumbAt(1000)}) {
            EXPECT_GE(t.Left, g.Track.Left);
            EXPECT_LE(t.Right, g.Track.Right);
            EXPECT_GE(t.Top, g.Track.Top);
            EXPECT_LE(t.Bottom, g.Track.Bottom);
            EXPECT_GE(t.Width(), 0);
        }
        // At rest the thumb touches the end it belongs to, right for on and left for off, with no
        // gap even when it had to shrink.
        EXPECT_EQ(g.RestThumb(true).Right, g.Track.Right);
        EXPECT_EQ(g.RestThumb(false).Left, g.Track.Left);
    }
    // Right to left, the 40-pixel track sits at the right, 2 pixels short of the control's width
    // of 80. Vertically it is centred, rounded down: (35 - 20) / 2 = 7.
    const TzkToggleGeometry rtl = ToggleGeometry(80, 35, 40, 20, 20, 20, true);
    EXPECT_EQ(rtl.Track.Right, 78);
    EXPECT_EQ(rtl.Track.Top, 7);
}

struct SwitchFixture : testing::Test {
    THostForm Host{300, 120};
    TzkGPToggleSwitch* S = nullptr;
    int Changes = 0;
    void SetUp() override {
        // The real cursor away from the switch: tests say when the mouse is over it.
        SetCursorPos(700, 700);
        S = new TzkGPToggleSwitch(Host.Form());
        S->SetBounds(10, 10, 120, 40);
        S->SetSwitchWidth(60);
        S->SetSwitchHeight(20);
        S->SetParent(Host.Form());
        S->OnChangeState = [this](TObject*) { ++Changes; };
        Host.Show();
        PumpMessages();
    }
    TRect Track() const { return S->Geometry().Track; }
    void Click(int X, int Y) {
        SendMouse(S, WM_LBUTTONDOWN, X, Y, MK_LBUTTON);
        SendMouse(S, WM_LBUTTONUP, X, Y);
    }
    void Drag(int FromX, int ToX) {
        const int y = Track().Top + Track().Height() / 2;
        SendMouse(S, WM_LBUTTONDOWN, FromX, y, MK_LBUTTON);
        for (int x = FromX; x != ToX; x += ToX > FromX ? 2 : -2)
            SendMouse(S, WM_MOUSEMOVE, x, y, MK_LBUTTON);
        SendMouse(S, WM_MOUSEMOVE, ToX, y, MK_LBUTTON);
        SendMouse(S, WM_LBUTTONUP, ToX, y);
    }
    // Pumps until the slide is over (or 2 s).
    void WaitSlide() {
        for (int i = 0; i < 200 && S->Sliding(); ++i)
            PumpFor(10);
    }
    // The painting over white.
    std::unique_ptr<TBitmap> Render() {
        auto bmp = std::make_unique<TBitmap>(S->Width(), S->Height());
        bmp->Canvas()->Brush()->SetColor(clWhite);
        bmp->Canvas()->FillRect(TRect(0, 0, S->Width(), S->Height()));
        S->DrawControl(bmp->Canvas(), S->GetCtrlState());
        return bmp;
    }
};

TEST_F(SwitchFixture, ClickSlidesAndReportsTheChangeAtTheEnd) {
    // The thumb is 20 wide and rests at the left, so 45 pixels in is a click on the bare track.
    Click(Track().Left + 45, Track().Top + 10);
    EXPECT_TRUE(S->Sliding());
    EXPECT_FALSE(S->IsOn());
    EXPECT_EQ(S->VisualState(), zkswOn); // the colours change at the start
    EXPECT_EQ(Changes, 0);
    const int startLeft = S->ThumbRect().Left;
    PumpFor(40);
    EXPECT_GT(S->ThumbRect().Left, startLeft);
    WaitSlide();
    EXPECT_TRUE(S->IsOn());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(S->ThumbRect(), S->Geometry().RestThumb(true));

    S->SetAnimation(false);
    // This point is near the control's corner and isn't taken from the track: the click toggles
    // all the same, and without animation the change is reported at once.
    Click(5, 5);
    EXPECT_FALSE(S->IsOn());
    EXPECT_EQ(Changes, 2);

    // State set by code during a slide wins; the slide does not flip it back at its end.
    S->SetAnimation(true);
    Click(5, 5);
    ASSERT_TRUE(S->Sliding());
    S->SetState(zkswOn);
    EXPECT_FALSE(S->Sliding());
    // Leaves time for a leftover slide to end. It would show as a fourth change; the three
    // expected are the first slide, the click without animation and SetState.
    PumpFor(100);
    EXPECT_TRUE(S->IsOn());
    EXPECT_EQ(Changes, 3);
}

TEST_F(SwitchFixture, DraggedPastTheMiddleTurnsOnElseSlidesBack) {
    const TRect t = Track(); // 60 wide, thumb 20: its centre can travel from 10 to 50
    const int grip = t.Left + 10;
    // The thumb has 60 - 20 = 40 pixels to travel, so 10 is a quarter, short of the middle, and 30
    // below is three quarters.
    Drag(grip, grip + 10); // a quarter of the way
    EXPECT_TRUE(S->Sliding());
    WaitSlide();
    EXPECT_FALSE(S->IsOn());
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(S->ThumbRect(), S->Geometry().RestThumb(false));

    Drag(grip, grip + 30);                       // three quarters
    EXPECT_EQ(S->ThumbRect().Left, t.Left + 30); // slides on from where it was let go
    WaitSlide();
    EXPECT_TRUE(S->IsOn());
    EXPECT_EQ(Changes, 1);
}

TEST_F(SwitchFixture, ReadOnlyIgnoresMouseAndKeys) {
    S->SetReadOnly(true);
    S->SetFocus();
    Click(Track().Left + 5, Track().Top + 10);
    Drag(Track().Left + 10, Track().Right);
    SendKey(S, VK_SPACE, true);
    SendKey(S, VK_SPACE, false);
    // Time for a slide to start or end, in case one of the inputs was taken after all.
    PumpFor(50);
    EXPECT_FALSE(S->IsOn());
    EXPECT_FALSE(S->Sliding());
    EXPECT_EQ(Changes, 0);
}

TEST_F(SwitchFixture, SpaceAndEnterToggleOnKeyUp) {
    S->SetAnimation(false);
    S->SetFocus();
    PumpMessages();
    ASSERT_TRUE(S->Focused());
    SendKey(S, VK_SPACE, true);
    EXPECT_FALSE(S->IsOn());
    SendKey(S, VK_SPACE, false);
    EXPECT_TRUE(S->IsOn());
    SendKey(S, VK_RETURN, true);
    SendKey(S, VK_RETURN, false);
    EXPECT_FALSE(S->IsOn());
    EXPECT_EQ(Changes, 2);
}

// The keyboard leaves a focused switch: Tab moves on, Escape reaches the cancel button and Enter the
// default button; only Space, and an Enter that no button takes, toggle it. Keys go through the
// application's dialog-key routing, as typed keys do.
TEST_F(SwitchFixture, KeysTheFormNeedsPassThrough) {
    S->SetAnimation(false);
    auto* edit = new TEdit(Host.Form());
    edit->SetBounds(150, 10, 100, 24);
    edit->SetParent(Host.Form());
    auto* ok = new TzkButton(Host.Form());
    ok->SetBounds(150, 60, 60, 26);
    ok->SetParent(Host.Form());
    int okClicks = 0, cancelClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    auto* cancel = new TzkButton(Host.Form());
    cancel->SetBounds(220, 60, 60, 26);
    cancel->SetParent(Host.Form());
    cancel->SetCancel(true);
    cancel->OnClick = [&](TObject*) { ++cancelClicks; };
    PumpMessages();
    auto type = [&](WORD Key) {
        S->SetFocus();
        PumpMessages();
        ASSERT_TRUE(S->Focused());
        PostMessageW(S->Handle(), WM_KEYDOWN, Key, 1);
        PostMessageW(S->Handle(), WM_KEYUP, Key, 0xC0000001);
        Application->ProcessMessages();
    };
    const struct {
        WORD Key;
        bool Default;
        int Toggles, OkClicks, CancelClicks;
        bool KeepsFocus;
    } cases[] = {
        {VK_SPACE, true, 1, 0, 0, true},  {VK_RETURN, true, 0, 1, 0, true}, {VK_RETURN, false, 1, 0, 0, true},
        {VK_ESCAPE, true, 0, 0, 1, true}, {VK_TAB, true, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "key " << c.Key << (c.Default ? " with" : " without") << " a default button");
        ok->SetDefault(c.Default);
        Changes = okClicks = cancelClicks = 0;
        type(c.Key);
        EXPECT_EQ(Changes, c.Toggles);
        EXPECT_EQ(okClicks, c.OkClicks);
        EXPECT_EQ(cancelClicks, c.CancelClicks);
        EXPECT_EQ(S->Focused(), c.KeepsFocus);
    }
}

// A focus change while the hover cross-fade runs shows at once: the screen shows the focus cue
// exactly as a plain paint of the focused switch does, and loses it with the focus.
TEST_F(SwitchFixture, FocusChangesShowDuringTheHoverFade) {
    auto* other = new TEdit(Host.Form());
    other->SetBounds(150, 80, 100, 24);
    other->SetParent(Host.Form());
    PumpMessages();
    // Right of the track: the caption and its focus rectangle (the track lightens with the hover).
    const TRect box(Track().Right + 1, 0, S->Width(), S->Height());
    auto differing = [&] {
        auto shown = CaptureClient(S);
        auto plain = Render();
        int n = 0;
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                n += PixelAt(shown.get(), x, y) != PixelAt(plain.get(), x, y);
        return n;
    };
    for (bool focus : {true, false}) {
        SCOPED_TRACE(focus ? "gaining the focus" : "losing the focus");
        // Out and in again: a fade of 150 ms starts each time the hover state changes.
        S->Perform(CM_MOUSELEAVE);
        PumpFor(CrossFadeDuration + 50);
        S->Perform(CM_MOUSEENTER);
        ASSERT_TRUE(S->CrossFading());
        if (focus)
            S->SetFocus();
        else
            other->SetFocus();
        PumpFor(20);
        EXPECT_EQ(S->Focused(), focus);
        EXPECT_EQ(differing(), 0);
    }
}

// A cancel (a menu opening, a dialog, another window taking the capture) ends a drag: the thumb
// goes back to rest and stops following the mouse, and the later release changes nothing.
TEST_F(SwitchFixture, CancelModeAndCaptureLossEndADrag) {
    S->SetAnimation(false);
    auto* thief = new TEdit(Host.Form());
    thief->SetBounds(150, 80, 100, 24);
    thief->SetParent(Host.Form());
    PumpMessages();
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"WM_CANCELMODE", [&] { SendMessageW(S->Handle(), WM_CANCELMODE, 0, 0); }},
        {"capture taken", [&] { SetCapture(thief->Handle()); }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        const TRect t = Track();
        const int y = t.Top + t.Height() / 2, grip = t.Left + 10;
        SendMouse(S, WM_LBUTTONDOWN, grip, y, MK_LBUTTON);
        SendMouse(S, WM_MOUSEMOVE, grip + 20, y, MK_LBUTTON);
        ASSERT_EQ(S->ThumbRect().Left, t.Left + 20);
        cut();
        ReleaseCapture();
        // The mouse goes on moving with the button held: nothing follows it.
        SendMouse(S, WM_MOUSEMOVE, grip + 40, y, MK_LBUTTON);
        EXPECT_FALSE(S->Pressed());
        EXPECT_FALSE(S->ThumbMoving());
        EXPECT_EQ(S->ThumbRect(), S->Geometry().RestThumb(false));
        SendMouse(S, WM_LBUTTONUP, grip + 40, y);
        EXPECT_FALSE(S->IsOn());
        EXPECT_EQ(Changes, 0);
    }
}

TEST(ToggleSwitch, MinimumTrackSizeDependsOnTheClass) {
    THostForm host;
    auto* base = new TzkCustomToggleSwitch(host.Form());
    auto* gp = new TzkGPToggleSwitch(host.Form());
    // The base class raises a width of 30 to its minimum of 40, while the GDI+ class accepts it.
    // Its height still has a minimum: 9 becomes 20.
    base->SetSwitchWidth(30);
    gp->SetSwitchWidth(30);
    EXPECT_EQ(base->SwitchWidth(), 40);
    EXPECT_EQ(gp->SwitchWidth(), 30);
    gp->SetSwitchHeight(9);
    EXPECT_EQ(gp->SwitchHeight(), 20);
}

// The slide's timer has an id of its own: the active control's timers do not move the thumb, and
// the slide ends cleanly when the switch is disabled, hidden or freed on the way.
TEST_F(SwitchFixture, SlideTimerIsItsOwnAndEndsCleanly) {
    Click(Track().Left + 45, Track().Top + 10);
    ASSERT_TRUE(S->Sliding());
    const TRect before = S->ThumbRect();
    // The timer messages are sent straight to the window with no pumping in between, so the
    // slide's own timer can't move the thumb between the two readings.
    SendMessageW(S->Handle(), WM_TIMER, AnimationWindowTimerId, 0);
    SendMessageW(S->Handle(), WM_TIMER, CrossFadeTimerId, 0);
    EXPECT_EQ(S->ThumbRect(), before);
    SendMessageW(S->Handle(), WM_TIMER, ToggleSlideTimerId, 0);
    EXPECT_NE(S->ThumbRect(), before);

    // Disabling the switch completes the slide instead of cancelling it: the state becomes on and
    // the change is reported once. Hiding it below does the same on the way back to off.
    S->SetEnabled(false);
    EXPECT_FALSE(S->Sliding());
    EXPECT_TRUE(S->IsOn());
    EXPECT_EQ(Changes, 1);
    S->SetEnabled(true);

    Click(5, 5);
    ASSERT_TRUE(S->Sliding());
    S->SetVisible(false);
    EXPECT_FALSE(S->Sliding());
    EXPECT_FALSE(S->IsOn());
    EXPECT_EQ(Changes, 2);
    S->SetVisible(true);
    PumpMessages();

    Click(5, 5);
    ASSERT_TRUE(S->Sliding());
    delete S;
    S = nullptr;
    // Lets any timer message still waiting arrive after the switch is gone. The unfinished slide
    // is dropped without a report, so the count stays at 2.
    PumpFor(60);
    EXPECT_EQ(Changes, 2);
}

TEST_F(SwitchFixture, GdiPlusLookSolidOnOutlinedOffAndHalfAlphaDisabled) {
    S->SetAnimation(false);
    S->SetShowCaption(false);
    S->SetFrameColor(clBlue);
    S->SetFrameOnColor(clRed);
    S->SetThumbColor(clBlue);
    S->SetThumbOnColor(clLime);
    const TRect t = Track();
    const int cy = t.Top + t.Height() / 2;

    auto off = Render();
    EXPECT_TRUE(NearColor(PixelAt(off.get(), t.Left + 30, cy), clWhite)); // outlined: the middle is empty
    EXPECT_TRUE(NearColor(PixelAt(off.get(), t.Left + 30, t.Top + 1), clBlue));
    EXPECT_TRUE(NearColor(PixelAt(off.get(), t.Left + 10, cy), clBlue)); // the thumb at the left

    S->SetState(zkswOn);
    auto on = Render();
    // The thumb now covers the last 20 of the track's 60 pixels, so 20 from the left is bare track
    // and 10 from the right is the thumb's centre.
    EXPECT_TRUE(NearColor(PixelAt(on.get(), t.Left + 20, cy), clRed));
    EXPECT_TRUE(NearColor(PixelAt(on.get(), t.Right - 10, cy), clLime));

    S->SetEnabled(false);
    auto disabled = Render();
    // Half red over white gives (255, 128, 128). Half lime over that gives (128, 191, 64) where
    // the thumb lies, which is the second check.
    EXPECT_TRUE(NearColor(PixelAt(disabled.get(), t.Left + 20, cy), RGB(255, 128, 128), 12));
    // The thumb at half alpha over the track at half alpha.
    EXPECT_TRUE(NearColor(PixelAt(disabled.get(), t.Right - 10, cy), RGB(128, 191, 64), 12));
}

// The switch's own look tints the masks from the program's resources.
TEST(ToggleSwitch, MaskLookTintsTrackAndThumb) {
    THostForm host(300, 100);
    auto* s = new TzkCustomToggleSwitch(host.Form());
    s->SetBounds(10, 10, 100, 40);
    s->SetParent(host.Form());
    s->SetAnimation(false);
    s->SetShowCaption(false);
    s->SetFrameOnColor(clRed);
    s->SetThumbOnColor(clLime);
    s->SetState(zkswOn);
    auto bmp = std::make_unique<TBitmap>(100, 40);
    bmp->Canvas()->Brush()->SetColor(clWhite);
    bmp->Canvas()->FillRect(TRect(0, 0, 100, 40));
    s->DrawControl(bmp->Canvas(), zksNormal);
    const TRect track = s->Geometry().Track; // 40 x 20, thumb the right half
    // Unlike the GDI+ test, these compare exactly: well inside the track and the thumb the tint
    // must come out as the full colour, and 6 pixels beyond the track the white must be untouched.
    EXPECT_EQ(PixelAt(bmp.get(), track.Left + 6, track.Top + 10), clRed);
    EXPECT_EQ(PixelAt(bmp.get(), track.Right - 10, track.Top + 10), clLime);
    EXPECT_EQ(PixelAt(bmp.get(), track.Right + 6, track.Top + 10), clWhite);
}

} // namespace
