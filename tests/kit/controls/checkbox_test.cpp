/*
 * Checks a check box: how mouse, keyboard and code change its state and fire clicks, which drawing
 * state it reports, where box and caption go and which custom image is drawn. Before each test the
 * fixture makes one check box whose click handler counts and records the state it sees. Input
 * tests show the form and send messages, while drawing tests have the control paint into a white
 * bitmap and compare single pixels with expected colours. A test may replace the handler or change
 * the reading order of the form, but the next one starts with a new fixture.
 */
#include "kit/controls/checkbox.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

class TCheckProbe : public TzkCheckBox {
    VCL_CLASS(TCheckProbe, TzkCheckBox)
  public:
    using TzkCheckBox::TzkCheckBox;
    // Sets the hover flag directly, as SetPressedFlag does for the press, so the state table can
    // combine them freely without mouse messages.
    void SetMouseIn(bool V) { FMouseIn = V; }
    void SetPressedFlag(bool V) { FPressed = V; }
};

// A TColor keeps red in the lowest byte, green at shift 8 and blue at shift 16.
int Channel(TColor C, int Shift) {
    return (C >> Shift) & 0xFF;
}
// Compares channel by channel, so one channel off by 9 fails at the default tolerance even if the
// others match. Expected goes through ColorToRGB because it may be a system colour, while a pixel
// read from a bitmap is already plain RGB.
testing::AssertionResult NearColor(TColor Actual, TColor Expected, int Tolerance = 8) {
    Expected = ColorToRGB(Expected);
    for (int s : {0, 8, 16})
        if (std::abs(Channel(Actual, s) - Channel(Expected, s)) > Tolerance)
            return testing::AssertionFailure()
                   << std::hex << "colour $" << Actual << ", expected $" << Expected;
    return testing::AssertionSuccess();
}

struct TzkCheckBoxTest : testing::Test {
    THostForm Host{400, 200};
    TCheckProbe* C = nullptr;
    int Clicks = 0;
    std::vector<TCheckBoxState> Seen;
    void SetUp() override {
        C = new TCheckProbe(Host.Form());
        C->SetBounds(10, 10, 120, 24);
        C->SetParent(Host.Form());
        // An empty caption keeps text out of the pixels that the drawing tests sample.
        C->SetCaption(L"");
        C->OnClick = [this](TObject*) {
            ++Clicks;
            // The state is read inside the handler, which shows that it has already changed when
            // the click fires.
            Seen.push_back(C->State());
        };
    }
    // Paints the control at its own size without needing the form on screen. The white fill comes
    // first because tests take a white pixel to mean that nothing was drawn there. State goes
    // straight to DrawControl, so a hot or disabled look can be drawn without putting the control
    // in that state.
    std::unique_ptr<TBitmap> Render(TzksCtrlState State = zksNormal) {
        auto bmp = std::make_unique<TBitmap>(C->Width(), C->Height());
        bmp->Canvas()->Brush()->SetColor(clWhite);
        bmp->Canvas()->FillRect(TRect(0, 0, C->Width(), C->Height()));
        C->DrawControl(bmp->Canvas(), State);
        return bmp;
    }
    void ClickWithMouse() {
        C->Perform(CM_MOUSEENTER);
        SendMouse(C, WM_LBUTTONDOWN, 5, 12, MK_LBUTTON);
        SendMouse(C, WM_LBUTTONUP, 5, 12);
    }
};

} // namespace

TEST_F(TzkCheckBoxTest, ClicksCycleThroughTheStatesAndFireOncePerChange) {
    Host.Show();
    PumpMessages();
    ClickWithMouse();
    ClickWithMouse();
    EXPECT_EQ(Seen, (std::vector<TCheckBoxState>{cbChecked, cbUnchecked}));
    C->SetAllowGrayed(true);
    Seen.clear();
    for (int i = 0; i < 3; ++i)
        ClickWithMouse();
    EXPECT_EQ(Seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    // Seen was cleared but Clicks was not, so this is the 2 clicks from before plus 3.
    EXPECT_EQ(Clicks, 5);
    // Space at key up, as for every button.
    C->SetFocus();
    PumpMessages();
    SendKey(C, VK_SPACE);
    SendKey(C, VK_SPACE, false);
    // The last mouse click left it unchecked, and with grayed allowed the next state in the cycle
    // is grayed.
    EXPECT_EQ(C->State(), cbGrayed);
    EXPECT_EQ(Clicks, 6);
}

TEST_F(TzkCheckBoxTest, ChangesFromCodeFireTheClickOnceWithoutCycling) {
    C->SetChecked(true);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(C->Checked());
    C->SetChecked(true); // no change, no click
    EXPECT_EQ(Clicks, 1);
    C->SetState(cbGrayed);
    EXPECT_EQ(C->State(), cbGrayed); // not cycled on to checked
    EXPECT_FALSE(C->Checked());
    C->SetChecked(false);
    // Three entries for three real changes; the repeated SetChecked(true) left none.
    EXPECT_EQ(Seen, (std::vector<TCheckBoxState>{cbChecked, cbGrayed, cbUnchecked}));
    // A handler that changes the state again fires no second click from inside the first.
    C->OnClick = [this](TObject*) {
        ++Clicks;
        C->SetState(cbUnchecked);
    };
    Clicks = 0;
    C->SetChecked(true);
    // The handler's own SetState changes the state back while the first click is still running.
    // That inner change adds no click, so the count is 1 and the handler does not call itself
    // again.
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(C->State(), cbUnchecked);
    C->SetDisableClick(true);
    C->ButtonClick();
    EXPECT_EQ(C->State(), cbUnchecked); // a disabled click changes nothing
}

TEST_F(TzkCheckBoxTest, StateIsNeverFocused) {
    Host.Show();
    C->SetFocus();
    PumpMessages();
    // Disabled wins over everything, and a press shows only while the mouse is inside: with both
    // flags the state is pressed, with the press alone it is normal.
    struct TCase {
        bool Enabled, MouseIn, Pressed;
        TzksCtrlState Expected;
    } cases[] = {{false, true, true, zksDisabled},
                 {true, true, true, zksPressed},
                 {true, false, true, zksNormal},
                 {true, true, false, zksHot},
                 {true, false, false, zksNormal}};
    for (const TCase& c : cases) {
        C->SetEnabled(c.Enabled);
        C->SetMouseIn(c.MouseIn);
        C->SetPressedFlag(c.Pressed);
        EXPECT_EQ(C->GetCtrlState(), c.Expected) << (&c - cases);
    }
    C->SetPressedFlag(false);
    // The glow shows the focus though.
    C->SetEnabled(true);
    // The disabled row may have cost the control its focus, so it is asked for again before the
    // glow is read.
    C->SetFocus();
    PumpMessages();
    C->GlowEffect()->SetStyleColors(false);
    C->GlowEffect()->SetFocusedColor(clRed);
    C->GlowEffect()->SetColor(clBlue);
    TColor color = clNone;
    std::uint8_t alpha = 0;
    int size = 0;
    ASSERT_TRUE(C->GetGlowParams(zksNormal, color, alpha, size));
    // Asked for the normal state, the check box still answers with the focused colour red and not
    // the general blue, because it has the focus.
    EXPECT_EQ(color, clRed);
}

TEST_F(TzkCheckBoxTest, TheBoxGoesLeftOrRightByAlignmentAndReading) {
    TStateStyleGuard style;
    // The alignment names the side of the text, so taRightJustify puts the box at the left.
    // Right-to-left reading swaps the side for either alignment.
    struct TCase {
        TAlignment Alignment;
        bool RightToLeft;
        bool AtRight;
    } cases[] = {{taRightJustify, false, false},
                 {taLeftJustify, false, true},
                 {taRightJustify, true, true},
                 {taLeftJustify, true, false}};
    for (const TCase& c : cases) {
        C->SetAlignment(c.Alignment);
        // The reading order is the form's: the check box follows it as the other controls do.
        Host->SetBiDiMode(c.RightToLeft ? bdRightToLeft : bdLeftToRight);
        EXPECT_EQ(C->BoxAtRight(), c.AtRight);
        auto bmp = Render();
        // Samples 6 pixels in from each edge of the 120 wide control, at x 6 and x 114. One must
        // show the box and the other the untouched background.
        const int boxX = c.AtRight ? 120 - 6 : 6;
        const int otherX = c.AtRight ? 6 : 120 - 6;
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), boxX, 13), clOlive)) << (&c - cases);
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), otherX, 13), clWhite)) << (&c - cases);
    }
    C->SetAlignment(taCenter); // not a side: ignored
    EXPECT_EQ(C->Alignment(), taLeftJustify);
    // Each check state draws its own element.
    C->SetAlignment(taRightJustify);
    Host->SetBiDiMode(bdLeftToRight);
    C->SetState(cbChecked);
    EXPECT_FALSE(NearColor(PixelAt(Render().get(), 6, 13), clOlive));
}

TEST_F(TzkCheckBoxTest, CustomCheckImagesByStateWithAFadedDisabledFallback) {
    TzkImageCollection images(Host.Form());
    // The order of the colours gives the image indexes used below: red 0, blue 1, lime 2, yellow
    // 3.
    for (TColor c : {clRed, clBlue, clLime, clYellow}) {
        // Opaque 32-bit images: the constant alpha applies to images with an alpha channel.
        TBitmap bmp(16, 16);
        bmp.SetPixelFormat(pf32bit);
        bmp.Canvas()->Brush()->SetColor(c);
        bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
        // Done after the fill because GDI drawing does not set a usable alpha byte. At alpha 255
        // premultiplied and plain colours are the same, so the pixels need no conversion.
        SetBitmapAlpha(&bmp, 255);
        bmp.SetAlphaFormat(afPremultiplied);
        images.Images()->Add()->SetBitmap(&bmp);
    }
    C->SetCustomImages(&images);
    C->SetCustomUnCheckedImageIndex(0);
    C->SetCustomCheckedImageIndex(1);
    C->SetCustomCheckedImageHotIndex(2);
    C->SetCustomUnCheckedImageDisabledIndex(3);
    std::uint8_t alpha = 0;
    // A state without its own image falls back to the normal one, so unchecked hot gives 0.
    // Unchecked disabled has image 3 and stays at alpha 255, while checked disabled borrows image
    // 1 and is faded to 120. Grayed has no image at all and gives -1.
    struct TCase {
        TCheckBoxState Check;
        TzksCtrlState Ctrl;
        int Index;
        std::uint8_t Alpha;
    } cases[] = {{cbUnchecked, zksNormal, 0, 255},   {cbUnchecked, zksHot, 0, 255},
                 {cbUnchecked, zksDisabled, 3, 255}, {cbChecked, zksNormal, 1, 255},
                 {cbChecked, zksHot, 2, 255},        {cbChecked, zksFocused, 1, 255},
                 {cbChecked, zksDisabled, 1, 120},   {cbGrayed, zksNormal, -1, 255}};
    for (const TCase& c : cases) {
        EXPECT_EQ(C->CustomImageIndexFor(c.Check, c.Ctrl, alpha), c.Index) << (&c - cases);
        EXPECT_EQ(alpha, c.Alpha) << (&c - cases);
    }
    C->SetChecked(true);
    // The faded blue checked below works out per channel: red and green keep 255 - 120 = 135 of
    // the white, and blue is 255 in both layers.
    EXPECT_TRUE(NearColor(PixelAt(Render(zksNormal).get(), 8, 12), clBlue));
    EXPECT_TRUE(NearColor(PixelAt(Render(zksHot).get(), 8, 12), clLime));
    // The normal image at alpha 120 over white.
    EXPECT_TRUE(NearColor(PixelAt(Render(zksDisabled).get(), 8, 12), RGB(135, 135, 255), 4));
    EXPECT_TRUE(NearColor(PixelAt(Render(zksNormal).get(), 20, 12), clWhite)); // beside the image
    C->SetAlignment(taLeftJustify);
    EXPECT_TRUE(NearColor(PixelAt(Render(zksNormal).get(), 120 - 8, 12), clBlue));
    // Without the checked image the style's box is drawn.
    C->SetCustomCheckedImageIndex(9);
    EXPECT_FALSE(NearColor(PixelAt(Render(zksNormal).get(), 120 - 8, 12), clBlue));
}

TEST_F(TzkCheckBoxTest, ScalingScalesTheSpacing) {
    C->SetSpacing(4);
    C->ChangeScale(3, 2, true);
    EXPECT_EQ(C->Spacing(), 6);
    // The button test gets 38 at double scale, so the unscaled width is 19; times 3/2 that is
    // 28.5, rounded up to 29.
    EXPECT_EQ(C->SplitWidth(), 29);
}

TEST_F(TzkCheckBoxTest, TheCaptionIsDrawnBesideTheBox) {
    C->SetCaption(L"MMMM");
    // The focus rectangle is switched off so that its lines cannot be counted as text.
    C->SetShowFocusRect(false);
    // Counts dark pixels, not columns, from From up to but not including To. A pixel is dark when
    // its green channel is below 80.
    auto darkColumns = [this](int From, int To) {
        auto bmp = Render();
        int n = 0;
        for (int x = From; x < To; ++x)
            for (int y = 0; y < C->Height(); ++y)
                n += Channel(PixelAt(bmp.get(), x, y), 8) < 80 ? 1 : 0;
        return n;
    };
    TBitmap probe(4, 4);
    // The small bitmap only lends a canvas for measuring. The extra 5 pixels keep the edge of the
    // box out of the caption's range.
    const int box = GetCheckBoxSize(probe.Canvas(), C, 1.0) + 5;
    EXPECT_GT(darkColumns(box, 120), 10);
    C->SetAlignment(taLeftJustify); // the caption from the left edge, the box at the right
    EXPECT_GT(darkColumns(0, 60), 10);
    // The strip between the end of the caption and the box must be empty, which shows that the
    // text starts at the left edge and is not pushed against the box.
    EXPECT_EQ(darkColumns(70, 120 - box), 0);
}
