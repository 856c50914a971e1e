/*
 * Checks a status bar's layout, scaling, size grip and painting under a custom style. The fixture
 * puts a 30 pixel high bar on a 400 x 300 form; a test then sets panels, font or alignment, shows
 * the form and reads rectangles or captured pixels. Painting tests activate a style with flat,
 * distinct colours, so that one pixel tells which part was drawn there. That style's guard is a
 * local of the test, so it goes before the fixture's form and bar do.
 */
#include "kit/controls/statusbar.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/labels.h"

using namespace zk;
using namespace zktest;

namespace {

// A style that fills each status bar part with its own colour: the bar (part 0) silver, a pane
// (SP_PANE) white, the grip (SP_GRIPPER) purple; pane texts are red.
class TPartStyle : public TFakeStyle {
  public:
    TPartStyle() : TFakeStyle(L"Status parts") {
        // Red is not among the fills below, so a red pixel in a capture points to text.
        TextColors[{static_cast<int>(teStatus), SP_PANE, 0}] = clRed;
    }
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect*,
                     int) override {
        // The choice looks at the part number alone, not at the element, and any part other than
        // these two comes out silver.
        TColor fill = Details.Part == SP_PANE ? clWhite : Details.Part == SP_GRIPPER ? clPurple : clSilver;
        RECT r = R;
        TBrushHandle brush(CreateSolidBrush(static_cast<COLORREF>(fill)));
        FillRect(DC, &r, brush);
        return true;
    }
};

struct TPartStyleGuard {
    TPartStyleGuard() {
        TStyleManager::RegisterStyle(std::make_unique<TPartStyle>());
        TStyleManager::TrySetStyle(L"Status parts");
    }
    ~TPartStyleGuard() {
        // The system style takes over first, so that the style is no longer the active one when it
        // is unregistered.
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Status parts");
    }
};

struct TStatusBarFixture : testing::Test {
    THostForm Host{400, 300, clWhite};
    TzkStatusBar* Bar = nullptr;

    void SetUp() override {
        Bar = new TzkStatusBar(Host.Form());
        Bar->SetParent(Host.Form());
        Bar->SetHeight(30);
    }
    // Right and Bottom are exclusive and the match is exact: a blended edge pixel of a glyph does
    // not count. An empty rectangle gives false.
    bool HasColour(TBitmap* Bitmap, const TRect& R, TColor Color) {
        for (int y = R.Top; y < R.Bottom; ++y)
            for (int x = R.Left; x < R.Right; ++x)
                if (PixelAt(Bitmap, x, y) == Color)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(TStatusBarFixture, ChildAlignedRightStaysAtTheRightEdge) {
    EXPECT_FALSE(Bar->UseSystemFont());
    auto* label = new TLabel(Host.Form());
    label->SetCaption(L"Style");
    label->SetAutoSize(false);
    label->SetWidth(60);
    label->SetAlign(alRight);
    label->SetParent(Bar);
    Host.Show();
    EXPECT_EQ(label->Left() + label->Width(), Bar->ClientWidth());
    Host->SetBounds(0, 0, 300, 300);
    PumpMessages();
    // Shows that the bar really shrank with the form, so that the label check after it cannot pass
    // on the old layout.
    EXPECT_EQ(Bar->Width(), 300);
    EXPECT_EQ(label->Left() + label->Width(), Bar->ClientWidth());
}

TEST_F(TStatusBarFixture, ScalingScalesThePanelWidths) {
    Bar->Panels()->Add()->SetWidth(100);
    Bar->Panels()->Add()->SetWidth(0);
    Bar->Panels()->Add()->SetWidth(41);
    Host.Show();
    // The factor is 144 / 96 = 1.5: 100 becomes 150, 0 stays 0, and 41 is a width that lands on a
    // half.
    Bar->ChangeScale(144, 96, true);
    EXPECT_EQ(Bar->Panels()->Items(0)->Width(), 150);
    EXPECT_EQ(Bar->Panels()->Items(1)->Width(), 0);
    EXPECT_EQ(Bar->Panels()->Items(2)->Width(), 62); // 61.5 rounds away from zero
    EXPECT_EQ(Bar->PanelRect(0).Right, 150);
}

TEST_F(TStatusBarFixture, HookPaintsPanesTextsOwnerDrawnPanelsAndTheGrip) {
    TPartStyleGuard style;
    // Large bold strokes leave pixels of the pure text colour, which the exact match in HasColour
    // needs.
    Bar->Font()->SetHeight(-20);
    Bar->Font()->SetStyle(TFontStyles{fsBold});
    Bar->Panels()->Add()->SetWidth(120);
    Bar->Panels()->Items(0)->SetText(L"WWW");
    Bar->Panels()->Add()->SetWidth(100);
    Bar->Panels()->Items(1)->SetStyle(psOwnerDraw);
    Bar->Panels()->Add()->SetWidth(100);
    TRect drawn;
    // Lime is used by no part of the style, so it marks what this handler painted; the rectangle
    // is kept to compare with PanelRect.
    Bar->OnDrawPanel = [&](TCustomStatusBar* Sender, TStatusPanel* Panel, TRect R) {
        drawn = R;
        Sender->Canvas()->Brush()->SetColor(clLime);
        Sender->Canvas()->FillRect(R);
    };
    Host.Show();
    // Without the hook the pixel checks below would say nothing about its painting, so the test
    // stops here.
    ASSERT_NE(dynamic_cast<TzkStatusBarStyleHook*>(TStyleEngine::HookOf(Bar)), nullptr);

    auto shot = CaptureClient(Bar);
    TRect text = Bar->PanelRect(0), owner = Bar->PanelRect(1), plain = Bar->PanelRect(2);
    EXPECT_EQ(drawn, owner);
    EXPECT_TRUE(HasColour(shot.get(), text, clRed));
    // The panel without text is the counter-check: red comes with a text, not with a pane.
    EXPECT_FALSE(HasColour(shot.get(), plain, clRed));
    EXPECT_EQ(PixelAt(shot.get(), owner.Left + 20, owner.Top + 5), clLime);
    EXPECT_EQ(PixelAt(shot.get(), plain.Left + 20, plain.Top + 5), clWhite);
    EXPECT_EQ(PixelAt(shot.get(), Bar->ClientWidth() - 3, Bar->ClientHeight() - 3), clPurple);

    // An erase of its own paints the whole bar, and always reports it erased.
    TBitmap erased(Bar->ClientWidth(), Bar->ClientHeight());
    EXPECT_EQ(Bar->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(erased.Canvas()->Handle()), 0), 1);
    // The handler paints on the bar's own canvas, yet its lime has to arrive in the bitmap whose
    // DC came with the message.
    EXPECT_EQ(PixelAt(&erased, owner.Left + 20, owner.Top + 5), clLime);
    EXPECT_TRUE(HasColour(&erased, text, clRed));
}

// The last panel stretches to the bar's end whatever width the bar gets after its panels were set:
// widened, narrowed and widened again, its rectangle follows and the hook paints its text there.
TEST_F(TStatusBarFixture, TheLastPanelFollowsEveryResize) {
    TPartStyleGuard style;
    Bar->Font()->SetHeight(-20);
    Bar->Font()->SetStyle(TFontStyles{fsBold});
    Bar->Panels()->Add()->SetWidth(100);
    Bar->Panels()->Add()->SetWidth(50);
    Bar->Panels()->Add()->SetText(L"WWW");
    // At 150 the first two panels (100 + 50) use up the whole bar, so the third has no room until
    // the first widening.
    Host->SetBounds(0, 0, 150, 300);
    Host.Show();
    for (int width : {600, 300, 500}) {
        SCOPED_TRACE(testing::Message() << "bar " << width << " wide");
        Host->SetBounds(0, 0, width, 300);
        PumpMessages();
        ASSERT_EQ(Bar->ClientWidth(), width);
        const TRect last = Bar->PanelRect(2);
        // It starts after the other two (and the native bar's gap between parts) and reaches the
        // end, but for the size grip (no wider than a scroll bar and its borders).
        EXPECT_GE(last.Left, 150);
        EXPECT_LE(last.Left, 154);
        // With a scroll bar 17 pixels wide, for example, a bar of 300 lets the panel end anywhere
        // from 279 to 300.
        EXPECT_GE(last.Right, width - GetSystemMetrics(SM_CXVSCROLL) - 4);
        EXPECT_LE(last.Right, width);
        auto shot = CaptureClient(Bar);
        EXPECT_TRUE(HasColour(shot.get(), TRect(150, 0, width, Bar->ClientHeight()), clRed));
    }
}

TEST_F(TStatusBarFixture, SimpleTextAndWhenTheGripShows) {
    TPartStyleGuard style;
    Bar->Font()->SetHeight(-20);
    Bar->Font()->SetStyle(TFontStyles{fsBold});
    Bar->SetSimplePanel(true);
    Bar->SetSimpleText(L"WWWW");
    Host.Show();
    auto shot = CaptureClient(Bar);
    EXPECT_TRUE(HasColour(shot.get(), TRect(0, 0, 100, Bar->ClientHeight()), clRed));

    // The first case is the one that shows the grip; the next four change one condition each: grip
    // off, aligned to the top, aligned to the left, form maximized. The last shows that an
    // unaligned bar keeps its grip.
    struct TCase {
        bool Grip;
        TAlign Align;
        bool Maximized, Shows;
    } cases[] = {
        {true, alBottom, false, true}, {false, alBottom, false, false}, {true, alTop, false, false},
        {true, alLeft, false, false},  {true, alBottom, true, false},   {true, alNone, false, true},
    };
    for (const TCase& c : cases) {
        Bar->SetSizeGrip(c.Grip);
        Bar->SetAlign(c.Align);
        // Runs in every pass, so that the maximized form of the fifth case is restored before the
        // sixth.
        ShowWindow(Host->Handle(), c.Maximized ? SW_MAXIMIZE : SW_RESTORE);
        EXPECT_EQ(Bar->ShowsSizeGrip(), c.Shows)
            << c.Grip << " align " << static_cast<int>(c.Align) << " max " << c.Maximized;
    }
}
