// The GDI+ button keeps the bodies it drew: each thing a body depends on is changed here and the
// pixels read back, so that a kept face is never shown for a look it no longer has.
#include "kit/gpcontrols/gpbutton.h"
#include "tests/support/pixelcount.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Paints a button into an off-screen bitmap for a chosen state, then checks single pixels and the
// button's own counters. The pixels show that a face has the right look, and a drawn count read
// before and after a step shows whether a face was reused. Each test starts from the fixture's
// fresh button and fixed colours, changes one or more inputs between renders and reads again.
int Brightness(TColor C) {
    // Adds the three channels, so black gives 0, teal 128 + 128 = 256 and white 765. Pass a colour
    // read from a pixel: a system colour constant is not resolved here.
    return (C & 0xFF) + ((C >> 8) & 0xFF) + ((C >> 16) & 0xFF);
}

struct TFacesFixture : testing::Test {
    THostForm Host{400, 240};
    TzkGPButton* B = nullptr;
    void SetUp() override {
        B = new TzkGPButton(Host.Form());
        B->SetBounds(10, 10, 100, 40);
        B->SetCaption(L"");
        B->SetParent(Host.Form());
        TzkGPButtonOptions* o = B->Options();
        o->SetStyleColors(false);
        // Each state gets a different fill, so one pixel tells which state's face was shown.
        o->SetNormalColor(clRed);
        o->SetHotColor(clLime);
        o->SetPressedColor(clBlue);
        o->SetFocusedColor(clYellow);
        o->SetDisabledColor(clGray);
        o->SetFrameNormalColor(clBlack);
        o->SetFrameHotColor(clBlack);
        o->SetFramePressedColor(clBlack);
        o->SetFrameFocusedColor(clBlack);
        o->SetFrameDisabledColor(clBlack);
        o->SetFontNormalColor(clBlack);
        o->SetFrameWidth(2);
    }
    // The active style outlives the button, so it is put back here for the next test, even when an
    // assertion ended this one early.
    void TearDown() override { TStyleManager::TrySetStyle(L"Windows"); }
    // The button's painting of a state over white.
    std::unique_ptr<TBitmap> Render(TzksCtrlState State = zksNormal) {
        // Sized from the button at each call, so renders after a resize or a DPI change cover the
        // new area.
        auto bmp = std::make_unique<TBitmap>(B->Width(), B->Height());
        bmp->Canvas()->Brush()->SetColor(clWhite);
        bmp->Canvas()->FillRect(TRect(0, 0, B->Width(), B->Height()));
        B->DrawControl(bmp->Canvas(), State);
        return bmp;
    }
    // Point (20, 12) is clear of the 2-pixel frame. The temporary bitmap lives until the pixel has
    // been read.
    TColor Inside(TzksCtrlState State = zksNormal) { return PixelAt(Render(State).get(), 20, 12); }
};

TEST_F(TFacesFixture, EachStateShowsItsOwnFillAfterTheOthers) {
    // Normal and hot come back after other states, so a face filed under the wrong state would
    // show a wrong colour.
    const struct {
        TzksCtrlState State;
        TColor Fill;
    } order[] = {{zksNormal, clRed},     {zksHot, clLime},      {zksPressed, clBlue}, {zksNormal, clRed},
                 {zksFocused, clYellow}, {zksDisabled, clGray}, {zksHot, clLime},     {zksNormal, clRed}};
    for (auto [state, fill] : order)
        EXPECT_EQ(Inside(state), ColorToRGB(fill)) << static_cast<int>(state);
}

TEST_F(TFacesFixture, AFaceIsDrawnOnceAndKeptFacesStayBounded) {
    Render();
    const int drawn = B->FacesDrawn();
    Render();
    Render();
    EXPECT_EQ(B->FacesDrawn(), drawn);
    // Five states with five different fills, one more than the limit of 4 checked below.
    for (TzksCtrlState s : {zksHot, zksPressed, zksFocused, zksDisabled, zksNormal})
        Render(s);
    EXPECT_LE(B->KeptFaceCount(), 4u);
}

TEST_F(TFacesFixture, OptionColoursAndFrameWidthChangeTheKeptFace) {
    EXPECT_EQ(Inside(), ColorToRGB(clRed));
    B->Options()->SetNormalColor(clTeal);
    EXPECT_EQ(Inside(), ColorToRGB(clTeal));
    // A 2-pixel frame leaves column 2 to the fill; a 4-pixel one covers it.
    EXPECT_EQ(PixelAt(Render().get(), 2, 20), ColorToRGB(clTeal));
    B->Options()->SetFrameWidth(4);
    EXPECT_EQ(PixelAt(Render().get(), 2, 20), ColorToRGB(clBlack));
    B->Options()->SetShapeFillStyle(zkgpsfGradient);
    B->Options()->SetNormalColor2(clWhite);
    B->Options()->SetShapeFillGradientAngle(0);
    auto gradient = Render();
    // From teal on the left towards white on the right.
    EXPECT_LT(Brightness(PixelAt(gradient.get(), 10, 20)), Brightness(PixelAt(gradient.get(), 88, 20)));
}

TEST_F(TFacesFixture, ANewSizeDrawsANewFace) {
    Render();
    B->SetBounds(10, 10, 140, 40);
    auto wide = Render();
    // Column 120 lies beyond the old width of 100, where a face of the former size would not
    // reach.
    EXPECT_EQ(PixelAt(wide.get(), 120, 20), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(wide.get(), 139, 20), ColorToRGB(clBlack));
}

TEST_F(TFacesFixture, ADpiChangeScalesTheFrameOfTheKeptFace) {
    EXPECT_EQ(PixelAt(Render().get(), 2, 20), ColorToRGB(clRed));
    Host.Form()->ScaleForPPI(144);
    // 100 x 144 / 96 = 150. The probes below rely on this size, so the test stops if it differs.
    ASSERT_EQ(B->Width(), 150);
    // The frame is 3 pixels wide at 144 dpi: column 2 is frame, column 3 fill.
    auto scaled = Render();
    EXPECT_EQ(PixelAt(scaled.get(), 2, 30), ColorToRGB(clBlack));
    EXPECT_EQ(PixelAt(scaled.get(), 3, 30), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(scaled.get(), 140, 30), ColorToRGB(clRed));
}

TEST_F(TFacesFixture, AStyleSwitchRedrawsStyleColouredFacesAndKeepsTheOldOnesForTheWayBack) {
    Host.Show();
    B->Options()->SetStyleColors(true);
    B->Options()->SetNormalColor(clBtnFace);
    B->Options()->SetHotColor(clBtnFace);
    B->Options()->SetPressedColor(clBtnFace);
    for (TzksCtrlState s : {zksHot, zksPressed, zksNormal})
        Render(s);
    const int light = Brightness(Inside());
    TStyleManager::TrySetStyle(L"Windows10 Dark");
    PumpMessages();
    const int dark = Brightness(Inside());
    EXPECT_GT(light, dark + 150);
    // Taken once the dark face exists, so any later increase means that a face was drawn again.
    const int drawn = B->FacesDrawn();
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
    EXPECT_EQ(Brightness(Inside()), light);
    EXPECT_EQ(B->FacesDrawn(), drawn); // the light face was kept through the dark style
    TStyleManager::TrySetStyle(L"Windows10 Dark");
    PumpMessages();
    EXPECT_EQ(Brightness(Inside()), dark);
    EXPECT_LE(B->KeptFaceCount(), 4u);
}

TEST_F(TFacesFixture, AStyleSwitchDrawsNoNewFaceWhenTheColoursAreTheButtonsOwn) {
    Host.Show();
    EXPECT_EQ(Inside(), ColorToRGB(clRed));
    const int drawn = B->FacesDrawn();
    for (const wchar_t* name : {L"Windows10 Dark", L"Windows"}) {
        TStyleManager::TrySetStyle(name);
        PumpMessages();
        EXPECT_EQ(Inside(), ColorToRGB(clRed)) << name;
    }
    EXPECT_EQ(B->FacesDrawn(), drawn);
}

TEST_F(TFacesFixture, TheCaptionIsDrawnOverTheKeptFaceEveryTime) {
    // This area excludes the black frame, so near-black pixels in it can come only from the
    // caption.
    const TRect middle(20, 8, 80, 32);
    EXPECT_EQ(CountNear(Render().get(), middle, clBlack), 0);
    B->SetCaption(L"MMMM");
    EXPECT_GT(CountNear(Render().get(), middle, clBlack), 10);
    B->SetCaption(L"");
    EXPECT_EQ(CountNear(Render().get(), middle, clBlack), 0);
}

} // namespace
