/*
 * Checks the frame and background painters by drawing into small bitmaps and reading single pixels
 * back. The parent background tests mostly share one pattern: show a host form holding a container
 * and a child, let Capture paint what lies behind the child into a bitmap, then compare pixels in
 * the child's own coordinates. Guards change themes or style for the length of a scope, and the
 * fake style also counts the calls it receives.
 */
#include "kit/drawutils/parentbackground.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {
// A kit status bar stand-in: the routine recognises the container by its class name.
class TzkStatusBar : public TCustomControl {
    VCL_CLASS(TzkStatusBar, TCustomControl)
  public:
    using TCustomControl::TCustomControl;
};

// The bitmap has the control's size and its origin is the control's top-left corner, so a bitmap
// point plus the control's Left and Top gives the point on the container.
std::unique_ptr<TBitmap> Capture(TControl* Control) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(Control->Width(), Control->Height());
    PaintParentBackground(Control, bmp->Canvas());
    return bmp;
}
} // namespace

// The rectangle goes in by reference and comes back one pixel smaller on each side, so two calls
// take {0, 0, 10, 10} to {2, 2, 8, 8} and the second frame lands directly inside the first.
TEST(DrawFrame3D, SuccessiveCallsNest) {
    TBitmap bmp(10, 10);
    bmp.Canvas()->Brush()->SetColor(clWhite);
    bmp.Canvas()->FillRect({0, 0, 10, 10});
    TRect r{0, 0, 10, 10};
    DrawFrame3D(bmp.Canvas(), r, clRed, clBlue);
    DrawFrame3D(bmp.Canvas(), r, clLime, clNavy);
    EXPECT_EQ(r, TRect(2, 2, 8, 8));
    EXPECT_EQ(PixelAt(&bmp, 0, 5), clRed);  // outer left
    EXPECT_EQ(PixelAt(&bmp, 5, 0), clRed);  // outer top
    EXPECT_EQ(PixelAt(&bmp, 9, 5), clBlue); // outer right
    EXPECT_EQ(PixelAt(&bmp, 5, 9), clBlue); // outer bottom
    EXPECT_EQ(PixelAt(&bmp, 0, 9), clBlue); // the bottom line reaches the left edge
    EXPECT_EQ(PixelAt(&bmp, 1, 5), clLime);
    EXPECT_EQ(PixelAt(&bmp, 8, 5), clNavy);
    EXPECT_EQ(PixelAt(&bmp, 5, 5), clWhite);
}

TEST(PaintParentBackground, NoControlOrNoParentDrawsNothing) {
    TBitmap bmp(4, 4);
    PaintParentBackground(nullptr, bmp.Canvas());
    // With no owner and no SetParent call there is nothing behind this control to paint, so the
    // bitmap must keep the black it started with.
    TControl orphan(nullptr);
    PaintParentBackground(&orphan, bmp.Canvas());
    EXPECT_EQ(PixelAt(&bmp, 1, 1), clBlack);
}

TEST(PaintParentBackground, ShowsTheParentAndTheWindowlessSiblingsBeforeTheControl) {
    THostForm host(300, 200, clYellow);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(10, 10, 200, 150);
    panel->SetColor(clGreen);
    panel->SetParent(host.Form());
    // The order of the SetParent calls is the stacking order: this block lies below the control,
    // the red one above it. Reordering them would change what counts as being behind the control.
    auto* before = new TColorBlock(host.Form(), clBlue);
    before->SetBounds(0, 0, 60, 60);
    before->SetParent(panel);
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(40, 40, 100, 80);
    control->SetParent(panel);
    auto* after = new TColorBlock(host.Form(), clRed);
    after->SetBounds(100, 90, 60, 40);
    after->SetParent(panel);
    host.Show();

    auto bmp = Capture(control);
    // Pixel (5, 5) is (45, 45) on the panel, inside the blue block that ends at 60. Pixel (90, 70)
    // is (130, 110), inside the red block, yet green is expected.
    EXPECT_EQ(PixelAt(bmp.get(), 5, 5), clBlue);    // the earlier sibling, where it overlaps
    EXPECT_EQ(PixelAt(bmp.get(), 50, 20), clGreen); // the parent
    EXPECT_EQ(PixelAt(bmp.get(), 90, 70), clGreen); // not the later sibling
    EXPECT_FALSE(panel->ControlState().Contains(csPaintCopy));
    EXPECT_FALSE(before->ControlState().Contains(csPaintCopy));
}

TEST(PaintParentBackground, ControlOnAKitStatusBarGetsAWiderPane) {
    TThemesGuard classic(false);
    THostForm host(300, 100);
    auto* bar = new TzkStatusBar(host.Form());
    bar->SetBounds(0, 70, 300, 30);
    bar->SetParent(host.Form());
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(50, 0, 40, 30); // the bar's full height
    control->SetParent(bar);
    host.Show();

    // The control spans 50 to 90 on the bar, so the pane runs from 45 to 95 and columns 0 and 39
    // show plain face colour.
    auto bmp = Capture(control);
    // The pane is 5 pixels wider on each side: its side lines lie outside the control, its top and
    // bottom lines on the control's first and last rows.
    EXPECT_EQ(PixelAt(bmp.get(), 0, 10), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(bmp.get(), 39, 10), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(bmp.get(), 20, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(bmp.get(), 20, 29), ColorToRGB(clBtnHighlight));
}

TEST(PaintParentBackground, TitleBarPanelChildFillsWithTheTitleBarColour) {
    THostForm host(300, 100);
    auto* panel = new TTitleBarPanel(host.Form());
    panel->SetBounds(0, 0, 300, 30);
    panel->SetColor(clRed);
    panel->SetParent(host.Form());
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(10, 5, 40, 20);
    control->SetParent(panel);
    host.Show();
    TTitleBar* bar = host->CustomTitleBar();
    // Both bar colours are set while the bar is still disabled, so the first check proves that
    // they have no effect until SetEnabled.
    bar->SetBackgroundColor(clLime);
    bar->SetInactiveBackgroundColor(clMaroon);

    // Title bar disabled: the panel's own colour, whether the form is active or not.
    EXPECT_EQ(PixelAt(Capture(control).get(), 20, 10), clRed);
    bar->SetEnabled(true);
    SendMessageW(host->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(PixelAt(Capture(control).get(), 20, 10), clMaroon);
    SendMessageW(host->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(PixelAt(Capture(control).get(), 20, 10), clLime);
}

TEST(PaintParentBackground, StyledParentIsPaintedByTheStyle) {
    THostForm host(200, 100);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(0, 0, 200, 100);
    panel->SetParent(host.Form());
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(10, 10, 40, 20);
    control->SetParent(panel);
    host.Show();
    TFakeStyleGuard style(L"Fake");
    // Repaints queued by the style switch have to run before the counters are cleared, or they
    // could be added to the single call expected below.
    PumpMessages();
    panel->PaintCount = 0;
    style->ParentBackgroundCount = 0; // the switch itself repainted the control
    Capture(control);
    EXPECT_EQ(style->ParentBackgroundCount, 1);
    EXPECT_EQ(panel->PaintCount, 0);
}

TEST(BackgroundPainters, ClassicAndStyledLooks) {
    TBitmap bmp(20, 20);
    {
        TThemesGuard classic(false);
        DrawTabPane(bmp.Canvas(), {0, 0, 20, 20}, nullptr);
        EXPECT_EQ(PixelAt(&bmp, 0, 10), ColorToRGB(clBtnHighlight));
        EXPECT_EQ(PixelAt(&bmp, 1, 10), ColorToRGB(cl3DLight));
        EXPECT_EQ(PixelAt(&bmp, 19, 10), ColorToRGB(cl3DDkShadow));
        EXPECT_EQ(PixelAt(&bmp, 18, 10), ColorToRGB(clBtnShadow));
        EXPECT_EQ(PixelAt(&bmp, 10, 10), ColorToRGB(clBtnFace));
        DrawStatusBarBackground(bmp.Canvas(), {0, 0, 20, 20}, nullptr);
        // The bitmap is reused: this corner held the tab pane's border, so face colour here shows
        // that the status bar fill replaced it.
        EXPECT_EQ(PixelAt(&bmp, 0, 0), ColorToRGB(clBtnFace));
    }
    TFakeStyleGuard style(L"Fake");
    style->ElementFill = clPurple;
    DrawToolBarBackground(bmp.Canvas(), {0, 0, 20, 20}, nullptr);
    EXPECT_EQ(PixelAt(&bmp, 10, 10), clPurple);
    EXPECT_EQ(style->DrawElementCount, 1);
}
