#include "kit/controls/activecontrol.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Black while normal, white while hot: any blend between them is grey.
class TFadeProbe : public TzkCustomActiveControl {
    VCL_CLASS(TFadeProbe, TzkCustomActiveControl)
  public:
    using TzkCustomActiveControl::TzkCustomActiveControl;
    std::vector<TzksCtrlState> Drawn;
    void DrawControl(TCanvas* Canvas, TzksCtrlState State) override {
        Drawn.push_back(State);
        Canvas->Brush()->SetColor(State == zksHot ? clWhite : clBlack);
        Canvas->FillRect({0, 0, Width(), Height()});
    }
};

// Moves the real cursor and waits until the system reports it there (the X server moves it later).
void MoveCursor(TPoint P) {
    SetCursorPos(P.X, P.Y);
    for (int i = 0; i < 100; ++i) {
        POINT c;
        GetCursorPos(&c);
        if (c.x == P.X && c.y == P.Y)
            return;
        PumpFor(10);
    }
}

struct TActiveFixture : testing::Test {
    THostForm Host{200, 100};
    TFadeProbe* Probe = nullptr;
    void SetUp() override {
        MoveCursor({700, 700}); // away from the control: tests decide when the mouse comes in
        Probe = new TFadeProbe(Host.Form());
        Probe->SetBounds(20, 20, 60, 40);
        Probe->SetParent(Host.Form());
        Host.Show();
        Probe->Drawn.clear();
    }
    TColor Shown() { return PixelAt(CaptureClient(Probe).get(), 30, 20); }
};

} // namespace

TEST_F(TActiveFixture, HoverShowsTheHotStateAndLeavingTheNormalOne) {
    Probe->Perform(CM_MOUSEENTER);
    EXPECT_TRUE(Probe->MouseIn());
    EXPECT_EQ(Probe->GetCtrlState(), zksHot);
    EXPECT_EQ(Shown(), clWhite);
    // A move outside the bounds is a leave (the edges count as inside).
    Probe->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(60, 40));
    EXPECT_TRUE(Probe->MouseIn());
    Probe->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(61, 10));
    EXPECT_FALSE(Probe->MouseIn());
    EXPECT_EQ(Shown(), clBlack);
    Probe->SetEnabled(false);
    Probe->Perform(CM_MOUSEENTER);
    EXPECT_EQ(Probe->GetCtrlState(), zksDisabled);
}

TEST_F(TActiveFixture, TheLeavePollCatchesAMissedLeave) {
    Probe->Perform(CM_MOUSEENTER);
    MoveCursor({600, 600}); // somewhere else: no leave message comes
    PumpFor(250);
    EXPECT_FALSE(Probe->MouseIn());
    EXPECT_EQ(Shown(), clBlack);
}

TEST_F(TActiveFixture, AnimationCrossFadesOverItsDuration) {
    ASSERT_NE(sysapi::BeginBufferedAnimation, nullptr); // found, though it gives no buffer here
    // The leave poll must find the mouse over the control.
    MoveCursor(Probe->ClientToScreen({30, 20}));
    Probe->Drawn.clear();
    Probe->SetAnimation(true);
    Probe->Perform(CM_MOUSEENTER);
    EXPECT_TRUE(Probe->CanAnimate());
    EXPECT_TRUE(Probe->CrossFading());
    // Both states were drawn once for the fade.
    EXPECT_NE(std::find(Probe->Drawn.begin(), Probe->Drawn.end(), zksNormal), Probe->Drawn.end());
    EXPECT_NE(std::find(Probe->Drawn.begin(), Probe->Drawn.end(), zksHot), Probe->Drawn.end());
    PumpFor(CrossFadeDuration / 2);
    int grey = GetRValue(Shown());
    EXPECT_GT(grey, 20);
    EXPECT_LT(grey, 235);
    PumpFor(CrossFadeDuration + 50);
    EXPECT_FALSE(Probe->CrossFading());
    EXPECT_EQ(Shown(), clWhite);
    PumpFor(AnimationWindow);
    EXPECT_FALSE(Probe->CanAnimate()); // the window closed
}

TEST_F(TActiveFixture, WithoutBufferedAnimationStatesChangeAtOnce) {
    auto saved = sysapi::BeginBufferedAnimation;
    sysapi::BeginBufferedAnimation = nullptr;
    Probe->SetAnimation(true);
    Probe->Perform(CM_MOUSEENTER);
    EXPECT_FALSE(Probe->IsAnimationAllowed());
    EXPECT_FALSE(Probe->CrossFading());
    EXPECT_EQ(Shown(), clWhite);
    sysapi::BeginBufferedAnimation = saved;
}

TEST_F(TActiveFixture, AnEraseFromOutsideAPaintClosesTheAnimationWindow) {
    Probe->SetAnimation(true);
    Probe->Perform(CM_MOUSEENTER);
    ASSERT_TRUE(Probe->CanAnimate());
    TBitmap scratch(60, 40);
    Probe->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(scratch.Canvas()->Handle()), 0);
    EXPECT_FALSE(Probe->CanAnimate());
}
