#include "kit/controls/customcontrol.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// A form with an opaque panel holding a transparent control.
struct TPanelFixture : testing::Test {
    THostForm Host{300, 200, clYellow};
    TCountingPanel* Panel = nullptr;
    TCountingControl* Control = nullptr;

    void SetUp() override {
        Panel = new TCountingPanel(Host.Form());
        Panel->SetBounds(0, 0, 300, 200);
        Panel->SetColor(clGreen);
        Panel->SetParent(Host.Form());
        Control = new TCountingControl(Host.Form());
        Control->SetBounds(50, 40, 100, 80);
        Control->SetParent(Panel);
        Host.Show();
        ResetCounts();
    }
    // Clears both sides, since a capture shows up twice: as a capture in the control and as a
    // paint in the panel.
    void ResetCounts() {
        Control->ResetCounts();
        Panel->PaintCount = Panel->EraseCount = 0;
    }
};

} // namespace

TEST_F(TPanelFixture, TransparentControlShowsItsParent) {
    auto shot = CaptureClient(Control);
    EXPECT_EQ(PixelAt(shot.get(), 0, 0), clRed);     // its own frame
    EXPECT_EQ(PixelAt(shot.get(), 50, 40), clGreen); // the panel behind it
}

TEST_F(TPanelFixture, TransparentControlShowsWindowlessSiblingsBeforeItOnly) {
    auto* before = new TColorBlock(Host.Form(), clBlue);
    before->SetBounds(40, 30, 40, 40);
    auto* after = new TColorBlock(Host.Form(), clFuchsia);
    after->SetBounds(120, 90, 40, 40);
    // List order: the blue block, the control, the fuchsia block.
    before->SetParent(Panel);
    // The control joined the panel in SetUp, so the blue block would come after it in the list.
    // Moving it to the front puts it behind the control.
    Panel->SetChildOrder(before, 0);
    after->SetParent(Panel);
    // The capture held so far dates from before the blocks were added, so a new one is asked for.
    Control->Perform(WM_CHECKPARENTBG);
    auto shot = CaptureClient(Control);
    // The point (10, 10) is (60, 50) in the panel, inside the blue block, which covers (40, 30) to
    // (80, 70).
    EXPECT_EQ(PixelAt(shot.get(), 10, 10), clBlue);
    // The point (85, 65) is (135, 105) in the panel. The fuchsia block covers it, but it comes
    // later in the list and so is not part of the background.
    EXPECT_EQ(PixelAt(shot.get(), 85, 65), clGreen);
}

TEST_F(TPanelFixture, HoverRepaintReusesTheCapturedBackground) {
    Control->RePaintControl();
    EXPECT_EQ(Control->DrawCount, 1);
    // No capture and no paint of the panel: a hover change costs one drawing of the control alone.
    EXPECT_EQ(Control->CaptureCount, 0);
    EXPECT_EQ(Panel->PaintCount, 0);
    EXPECT_EQ(PixelAt(CaptureClient(Control).get(), 50, 40), clGreen);
}

TEST_F(TPanelFixture, MovingByOnePixelRecapturesOnce) {
    Control->SetBounds(51, 40, 100, 80);
    PumpMessages();
    // After a move, even by one pixel, another part of the panel lies behind the control. One
    // capture has to do for the whole move, not one for each message it causes.
    EXPECT_EQ(Control->CaptureCount, 1);
    // Only a lower limit, because the panel may also repaint the strip that the control uncovered.
    EXPECT_GE(Panel->PaintCount, 1);
    EXPECT_EQ(PixelAt(CaptureClient(Control).get(), 50, 40), clGreen);
}

TEST_F(TPanelFixture, EraseOnItsOwnDrawsAtOnceButNotDuringARepaint) {
    HDC dc = GetDC(Control->Handle());
    Control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(Control->DrawCount, 1);
    Control->ResetCounts();
    // Sends an erase from inside the drawing. If it drew at once, as the one above does, it would
    // call this handler again and the drawing would never end.
    Control->OnDraw = [&](TCanvas*) { Control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); };
    Control->RePaintControl();
    EXPECT_EQ(Control->DrawCount, 1); // the erase inside the forced repaint drew nothing
    // The handler uses this context too, so it is released only after the last repaint.
    ReleaseDC(Control->Handle(), dc);
}

TEST_F(TPanelFixture, ZeroSizedControlPaintsNothing) {
    Control->SetBounds(50, 40, 0, 80);
    PumpMessages();
    Control->ResetCounts();
    Control->RePaintControl();
    Control->Perform(WM_CHECKPARENTBG);
    auto bmp = std::make_unique<TBitmap>(4, 4);
    // The third way into painting after the forced repaint and the background check, here into a
    // context passed by the caller. None of them may draw at width 0.
    Control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bmp->Canvas()->Handle()), 0);
    EXPECT_EQ(Control->DrawCount, 0);
}

TEST_F(TPanelFixture, OpaqueControlFreesItsCaptureAndShowsOnlyItsOwnPainting) {
    EXPECT_FALSE(Control->ParentBGBuffer.Empty());
    Control->SetTransparentBackground(false);
    // Without a frame each visible pixel comes from OnDraw.
    Control->FrameWidth = 0;
    Control->OnDraw = [&](TCanvas* c) {
        c->Brush()->SetColor(clNavy);
        c->FillRect({0, 0, Control->Width(), Control->Height()});
    };
    Control->Perform(WM_CHECKPARENTBG); // no capture for an opaque control
    Control->Invalidate();
    PumpMessages();
    EXPECT_EQ(PixelAt(CaptureClient(Control).get(), 50, 40), clNavy);
    // Asking for the background directly must not bring the buffer back for an opaque control; it
    // stays at 0 by 0.
    Control->GetParentBG();
    EXPECT_EQ(Control->ParentBGBuffer.Width(), 0);
    EXPECT_EQ(Control->ParentBGBuffer.Height(), 0);
}

TEST(CustomControl, FullUpdateReachesEveryTransparentDescendant) {
    THostForm host(300, 200);
    auto* container = new TCountingControl(host.Form(), clBlack);
    container->SetTransparentBackground(false);
    container->FrameWidth = 0;
    // The handler holds this variable by reference, so changing it changes the next painting
    // without any control being told.
    TColor fill = clGreen;
    container->OnDraw = [&](TCanvas* c) {
        c->Brush()->SetColor(fill);
        c->FillRect({0, 0, container->Width(), container->Height()});
    };
    container->SetBounds(0, 0, 300, 200);
    container->SetParent(host.Form());
    TWinControl* parent = container;
    std::vector<TCountingControl*> chain;
    for (int depth = 0; depth < 3; ++depth) {
        auto* c = new TCountingControl(host.Form());
        // Each control sits at (10, 10) in the one before and is smaller: 200 by 150, 160 by 120,
        // 120 by 90. The probe at (5, 5) is inside all three.
        c->SetBounds(10, 10, 200 - 40 * depth, 150 - 30 * depth);
        c->SetParent(parent);
        chain.push_back(c);
        parent = c;
    }
    host.Show();
    for (auto* c : chain)
        c->ResetCounts();

    fill = clBlue;
    container->FullUpdateControl();
    for (auto* c : chain) {
        EXPECT_EQ(c->DrawCount, 1); // once on the screen (its children's captures paint it as copies)
        // What lies behind a control includes its parent's own background, so the innermost one
        // turns blue only if those around it were refreshed before it.
        EXPECT_EQ(PixelAt(CaptureClient(c).get(), 5, 5), clBlue) << "depth " << (c - chain[0]);
    }
}

TEST(CustomControl, StoredPaintBufferServesTheChildren) {
    THostForm host(300, 200);
    auto* container = new TCountingControl(host.Form(), clBlack);
    container->SetTransparentBackground(false);
    container->SetStorePaintBuffer(true);
    container->FrameWidth = 0;
    container->OnDraw = [&](TCanvas* c) {
        c->Brush()->SetColor(clMaroon);
        c->FillRect({0, 0, 300, 200});
        c->Brush()->SetColor(clTeal);
        c->FillRect({60, 50, 70, 60}); // one marked spot under the child
    };
    container->SetBounds(0, 0, 300, 200);
    container->SetParent(host.Form());
    auto* child = new TCountingControl(host.Form());
    child->SetBounds(50, 40, 100, 80);
    child->SetParent(container);
    host.Show();
    ASSERT_NE(container->PaintBuffer(), nullptr);

    container->ResetCounts();
    child->Perform(WM_CHECKPARENTBG);
    EXPECT_EQ(container->CopyDrawCount, 0); // copied from the stored painting
    // The child starts at (50, 40), so its point (15, 15) is (65, 55) in the container, inside the
    // teal spot from (60, 50) to (70, 60). The next probe, at (90, 80), is outside it. Together
    // they show that the copy is taken at the right offset.
    EXPECT_EQ(PixelAt(&child->ParentBGBuffer, 15, 15), clTeal);
    EXPECT_EQ(PixelAt(&child->ParentBGBuffer, 40, 40), clMaroon);

    child->SetUpdateParentBuffer(true);
    child->Perform(WM_CHECKPARENTBG);
    EXPECT_EQ(container->CopyDrawCount, 1); // made to paint
    // The request holds for one capture and is then reset, so later ones copy the stored painting
    // again.
    EXPECT_FALSE(child->UpdateParentBuffer());

    container->SetStorePaintBuffer(false);
    EXPECT_EQ(container->PaintBuffer(), nullptr); // the stored painting goes with the setting
}

TEST(CustomControl, NestedPaintKeepsTheOuterBuffer) {
    THostForm host(200, 100, clWhite);
    auto* control = new TCountingControl(host.Form(), clRed);
    control->SetBounds(0, 0, 100, 50);
    control->SetParent(host.Form());
    host.Show();
    TBitmap scratch(100, 50);
    // Lets only the first drawing start a nested paint; without it the handler would call itself
    // endlessly.
    bool nested = false;
    control->OnDraw = [&](TCanvas* c) {
        if (!nested) {
            nested = true;
            control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(scratch.Canvas()->Handle()), 0);
        }
        // The outer paint goes on drawing into its own buffer after the nested one ended.
        c->Brush()->SetColor(clBlue);
        c->FillRect({40, 20, 60, 30});
    };
    control->ResetCounts();
    control->RePaintControl();
    // One drawing for the outer paint and one for the nested.
    EXPECT_EQ(control->DrawCount, 2);
    auto shot = CaptureClient(control);
    EXPECT_EQ(PixelAt(shot.get(), 50, 25), clBlue);
    // The frame belongs to the outer painting as well, so red here and blue in the middle mean
    // that its buffer was neither freed nor swapped by the nested paint.
    EXPECT_EQ(PixelAt(shot.get(), 0, 0), clRed);
    EXPECT_EQ(control->PaintBuffer(), nullptr);
}

TEST(CustomControl, BlurSettings) {
    THostForm host(200, 100);
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(0, 0, 50, 50);
    control->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(control->BlurBackgroundAmount(), 5);
    for (int bad : {0, 21, -4}) {
        // A value out of range is ignored, not moved to the nearest limit: 21 leaves 5 in place
        // and does not become 20.
        control->SetBlurBackgroundAmount(bad);
        EXPECT_EQ(control->BlurBackgroundAmount(), 5);
    }
    control->SetBlurBackgroundAmount(20);
    EXPECT_EQ(control->BlurBackgroundAmount(), 20);

    control->ResetCounts();
    control->SetBlurBackground(true);
    EXPECT_EQ(control->CaptureCount, 1);
    EXPECT_EQ(control->ParentBGBuffer.PixelFormat(), pf32bit);
    control->SetBlurBackgroundAmount(3);
    // With the blur on, a new amount needs a new capture, since the buffer holds the background
    // already blurred.
    EXPECT_EQ(control->CaptureCount, 2);
}

TEST(CustomControl, BlurredBackgroundIsSmoothedOverTheParentsEdges) {
    THostForm host(200, 100);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(0, 0, 100, 100);
    panel->SetColor(clWhite);
    panel->SetParent(host.Form());
    auto* dark = new TColorBlock(host.Form(), clBlack);
    dark->SetBounds(0, 0, 50, 100);
    dark->SetParent(panel);
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(20, 20, 60, 60);
    control->SetParent(panel);
    host.Show();
    control->SetBlurBackgroundAmount(8);
    control->SetBlurBackground(true);
    // The black-white edge lies at x = 30 in the control: blurred, it is grey there.
    TColor edge = PixelAt(&control->ParentBGBuffer, 30, 30);
    // The range is wide and even on both sides, 40 from black and 40 from white, so it asks for a
    // mix without fixing the exact blur. The red part is enough for a grey.
    EXPECT_GT(GetRValue(edge), 40);
    EXPECT_LT(GetRValue(edge), 215);
    // This point and the next are 25 pixels from the edge, beyond the reach of the blur at amount
    // 8, so they keep their pure colours.
    EXPECT_EQ(PixelAt(&control->ParentBGBuffer, 5, 30), clBlack);
    EXPECT_EQ(PixelAt(&control->ParentBGBuffer, 55, 30), clWhite);
}

TEST(CustomControl, HitTestTransparentAtRunTimeOnly) {
    THostForm host(200, 100);
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(10, 10, 50, 50);
    control->SetParent(host.Form());
    host.Show();
    POINT p{20, 20};
    // Hit-test messages carry screen coordinates. The point (20, 20) of the form lies inside the
    // control, which starts at (10, 10).
    ClientToScreen(host->Handle(), &p);
    LPARAM lp = MAKELPARAM(p.x, p.y);
    EXPECT_NE(SendMessageW(control->Handle(), WM_NCHITTEST, 0, lp), HTTRANSPARENT);
    control->SetHitTestTransparent(true);
    EXPECT_EQ(SendMessageW(control->Handle(), WM_NCHITTEST, 0, lp), HTTRANSPARENT);
    // A click there reaches the window below.
    EXPECT_EQ(ChildWindowFromPointEx(host->Handle(), {20, 20}, CWP_SKIPINVISIBLE), control->Handle());
    // WindowFromPoint asks the windows by hit test and passes over the control, while the call
    // before it goes by position only and still finds it.
    EXPECT_EQ(FindControl(WindowFromPoint(p)), host.Form());
    control->SetDesigning(true);
    // The setting is still on, but while designing the control has to stay reachable by the mouse.
    EXPECT_NE(SendMessageW(control->Handle(), WM_NCHITTEST, 0, lp), HTTRANSPARENT);
}

TEST(CustomControl, FluentOpaqueNeedsWindows10Build17134) {
    THostForm host(200, 100);
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(10, 10, 50, 50);
    control->SetParent(host.Form());
    host.Show();
    {
        // One build below the first that qualifies. The property keeps its value there, but window
        // and transparency stay as they were.
        TWindowsVersionGuard old(10, 0, 17133);
        HWND before = control->Handle();
        control->SetFluentUIOpaque(true);
        EXPECT_TRUE(control->FluentUIOpaque());
        EXPECT_EQ(control->Handle(), before);
        EXPECT_TRUE(control->TransparentBackground());
        control->SetFluentUIOpaque(false);
    }
    TWindowsVersionGuard recent(10, 0, 17134);
    control->SetFluentUIOpaque(true);
    EXPECT_TRUE(GetWindowLongW(control->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_FALSE(control->TransparentBackground());
    PumpFor(60); // timer 101 redraws once and stops
    EXPECT_GE(control->DrawCount, 1);
}

TEST(CustomControl, ScalingFiresOnChangeScaleOnce) {
    THostForm host(200, 100);
    auto* control = new TCountingControl(host.Form());
    control->SetBounds(10, 10, 50, 40);
    control->SetParent(host.Form());
    int fired = 0;
    control->OnChangeScale = [&](TObject*) { ++fired; };
    // 144 over the standard 96 gives the factor 1.5, so the width goes from 50 to 75.
    control->ScaleForPPI(144);
    EXPECT_FLOAT_EQ(control->ScaleFactor(), 1.5f);
    EXPECT_EQ(control->Width(), 75);
    EXPECT_EQ(control->ScaleValue(5), 8); // 7.5 rounds to even
    EXPECT_EQ(control->ScaleValue(3), 4); // 4.5 rounds to even
    EXPECT_EQ(fired, 1);
    control->ScaleForPPI(144);
    // Scaling to the current value changes nothing, so the event does not fire again.
    EXPECT_EQ(fired, 1);
}

TEST(CustomControl, PaintsThroughBufferedPaintOnAGlassTitleBar) {
    THostForm host(300, 100);
    auto* panel = new TTitleBarPanel(host.Form());
    panel->SetBounds(0, 0, 300, 40);
    panel->SetParent(host.Form());
    auto* control = new TCountingControl(host.Form(), clRed);
    control->SetBounds(20, 5, 60, 30);
    control->SetParent(panel);
    host->CustomTitleBar()->SetEnabled(true);
    host->CustomTitleBar()->SetSystemColors(false);
    host->CustomTitleBar()->SetBackgroundColor(clAqua);
    // The title bar has one colour for the active and one for the inactive window. Both are set
    // alike, so the result does not depend on whether the form has the focus.
    host->CustomTitleBar()->SetInactiveBackgroundColor(clAqua);
    host.Show();
    ASSERT_TRUE(IsDwmCompositionActive());
    control->ResetCounts();
    control->Invalidate();
    PumpMessages();
    EXPECT_EQ(control->PaintCount, 0); // not the ordinary pipeline
    EXPECT_EQ(control->DrawCount, 1);
    auto shot = CaptureClient(control);
    EXPECT_EQ(PixelAt(shot.get(), 0, 0), clRed);
    // The middle of the control shows the title bar's colour, so the transparent background works
    // on this path as well.
    EXPECT_EQ(PixelAt(shot.get(), 30, 15), clAqua);
}

TEST(CustomControl, ResizedContainerWithAStoredPaintingRefreshesItsChildren) {
    THostForm host(300, 200);
    auto* container = new TCountingControl(host.Form(), clBlack);
    container->SetTransparentBackground(false);
    container->SetStorePaintBuffer(true);
    container->FrameWidth = 0;
    container->OnDraw = [&](TCanvas* c) {
        // Its colour depends on its width, so a resize changes what the child shows through.
        c->Brush()->SetColor(container->Width() > 250 ? clNavy : clOlive);
        c->FillRect({0, 0, container->Width(), container->Height()});
    };
    container->SetBounds(0, 0, 200, 200);
    container->SetParent(host.Form());
    auto* child = new TCountingControl(host.Form());
    child->SetBounds(20, 20, 60, 60);
    child->SetParent(container);
    host.Show();
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 30, 30), clOlive);
    container->SetBounds(0, 0, 280, 200);
    // The width of 280 is past the limit of 250, so the container now paints navy. The child's
    // buffer is read without pumping messages first: it has to be refreshed by the time SetBounds
    // returns, and from the new painting, not the stored olive one.
    EXPECT_EQ(PixelAt(&child->ParentBGBuffer, 30, 30), clNavy);
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 30, 30), clNavy);
}

namespace {

// What one paint leaves behind in the off-screen bitmap, its canvas or its DC.
struct TLeftover {
    const char* Name;
    std::function<void(TCanvas*)> Leave;
};

// A later paint that relies on the state a new bitmap and canvas start with.
void PaintOnDefaults(TCanvas* C) {
    C->FillRect({0, 0, 20, 20}); // the canvas's default brush
    HDC dc = C->Handle();
    RECT r{20, 0, 40, 20};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, L"", 0, nullptr); // the DC's background colour
    C->TextOut(0, 30, L"MWMW");                             // the default font, text colour and mode
    C->Brush()->SetColor(clBlue);
    C->FillRect({60, 0, 80, 80}); // where a moved origin or a clip would put it elsewhere
}

// One paint of the pipeline into a bitmap (no erase message, which would paint once more).
std::unique_ptr<TBitmap> PaintOnce(TWinControl* Control) {
    auto bmp = std::make_unique<TBitmap>(Control->Width(), Control->Height());
    Control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bmp->Canvas()->Handle()), 0);
    return bmp;
}

} // namespace

TEST(CustomControl, KeptPaintBufferShowsNothingOfTheLastPaint) {
    const TLeftover cases[] = {
        {"pixels", [](TCanvas* C) {
             C->Brush()->SetColor(clTeal);
             C->FillRect({0, 0, 100, 80});
         }},
        {"brush", [](TCanvas* C) { C->Brush()->SetColor(clMaroon); }},
        {"font", [](TCanvas* C) {
             C->Font()->SetHeight(-30);
             C->Font()->SetColor(clLime);
         }},
        {"text alignment", [](TCanvas* C) { SetTextAlign(C->Handle(), TA_RIGHT | TA_BOTTOM); }},
        {"origin", [](TCanvas* C) { SetViewportOrgEx(C->Handle(), 30, 10, nullptr); }},
        {"clip", [](TCanvas* C) { IntersectClipRect(C->Handle(), 0, 0, 5, 5); }},
    };
    THostForm host(300, 200, clWhite);
    for (const auto& leftover : cases) {
        SCOPED_TRACE(leftover.Name);
        // The reference: the same paint on a new control, whose bitmap and canvas are new.
        auto* fresh = new TCountingControl(host.Form());
        auto* reused = new TCountingControl(host.Form());
        for (auto* c : {fresh, reused}) {
            c->SetTransparentBackground(false);
            c->FrameWidth = 0;
            c->SetBounds(0, 0, 100, 80);
            c->SetParent(host.Form());
        }
        host.Show();
        reused->OnDraw = leftover.Leave;
        PaintOnce(reused);
        reused->OnDraw = fresh->OnDraw = PaintOnDefaults;
        auto expected = PaintOnce(fresh);
        auto shot = PaintOnce(reused);
        int differing = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                differing += PixelAt(shot.get(), x, y) != PixelAt(expected.get(), x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(PixelAt(shot.get(), 70, 40), clBlue);
        delete fresh;
        delete reused;
    }
}

TEST(CustomControl, OneOffScreenBitmapIsKeptUntilTheSizeOrTheDpiChanges) {
    THostForm host(300, 200, clWhite);
    auto* control = new TCountingControl(host.Form(), clBlue);
    control->SetTransparentBackground(false);
    control->SetBounds(0, 0, 100, 80);
    control->SetParent(host.Form());
    TColor fill = clTeal;
    HBITMAP bitmap = nullptr;
    control->OnDraw = [&](TCanvas* C) {
        bitmap = control->PaintBuffer()->Handle();
        C->Brush()->SetColor(fill);
        C->FillRect({2, 2, control->Width() - 2, control->Height() - 2});
    };
    host.Show();
    PaintToBitmap(control);
    const HBITMAP first = bitmap;
    PaintToBitmap(control);
    EXPECT_EQ(bitmap, first);
    EXPECT_EQ(control->PaintBuffer(), nullptr); // outside a paint

    // Larger, then smaller: every pixel of the new size is this paint's.
    for (auto [w, h, colour] : {std::tuple{160, 120, clOlive}, std::tuple{60, 40, clPurple}}) {
        SCOPED_TRACE(w);
        fill = colour;
        control->SetBounds(0, 0, w, h);
        auto shot = PaintToBitmap(control);
        EXPECT_EQ(PixelAt(shot.get(), 0, 0), clBlue);
        EXPECT_EQ(PixelAt(shot.get(), w - 1, h - 1), clBlue);
        EXPECT_EQ(PixelAt(shot.get(), w - 4, h - 4), colour);
        EXPECT_EQ(PixelAt(shot.get(), w / 2, h / 2), colour);
    }

    // A DPI change lets the bitmap go even when the size comes back to what it was.
    PaintToBitmap(control);
    const HBITMAP beforeDpi = bitmap;
    control->ChangeScale(144, 96, true);
    control->SetBounds(0, 0, 60, 40);
    auto shot = PaintToBitmap(control);
    EXPECT_NE(bitmap, beforeDpi);
    EXPECT_EQ(PixelAt(shot.get(), 30, 20), clPurple);
}
