#include "kit/controls/scrollbox.h"
#include "kit/controls/scrollinghooks.h"
#include "tests/kit/controls/fillcollection.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// A 300 x 200 box on a form, plain panel background in yellow, no border.
struct TScrollBoxFixture : testing::Test {
    THostForm Host{400, 300, clWhite};
    TzkScrollBox* Box = nullptr;

    void SetUp() override {
        Box = new TzkScrollBox(Host.Form());
        Box->SetBorderStyle(bsNone);
        Box->SetBackgroundStyle(zksbsPanel);
        Box->SetColor(clYellow);
        Box->SetBounds(0, 0, 300, 200);
        Box->SetParent(Host.Form());
    }
    // Children that make the content 300 x 1000 (vertical bar only), one every 100 pixels.
    std::vector<TCountingControl*> AddColumn(int Count = 10) {
        std::vector<TCountingControl*> children;
        for (int i = 0; i < Count; ++i) {
            auto* c = new TCountingControl(Host.Form());
            c->SetBounds(10, i * 100, 200, 60);
            c->SetParent(Box);
            children.push_back(c);
        }
        return children;
    }
};

} // namespace

TEST_F(TScrollBoxFixture, TransparentChildCopiesTheStoredBackgroundWithoutAskingTheBoxAgain) {
    auto* wallpaper = new TFillCollection(Host.Form(), clGreen, false);
    Box->SetWallpapers(wallpaper);
    Box->SetWallpaperIndex(0);
    Box->SetStorePaintBuffer(true);
    auto* child = new TCountingControl(Host.Form());
    child->SetBounds(50, 40, 100, 80);
    child->SetParent(Box);
    Host.Show();
    ASSERT_NE(Box->StoredBackground(), nullptr);
    EXPECT_EQ(Box->StoredBackground()->Width(), 300);

    wallpaper->DrawCount = 0;
    child->ResetCounts();
    child->Perform(WM_CHECKPARENTBG);
    EXPECT_EQ(child->CaptureCount, 1);
    EXPECT_EQ(wallpaper->DrawCount, 0); // copied, not painted again
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 50, 40), clGreen);

    // Without a stored buffer the child makes the box paint for it.
    Box->SetStorePaintBuffer(false);
    child->Perform(WM_CHECKPARENTBG);
    EXPECT_EQ(wallpaper->DrawCount, 1);
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 50, 40), clGreen);
}

TEST_F(TScrollBoxFixture, WhenTheWallpaperIsDrawn) {
    struct TCase {
        bool Solid, FullUpdate, Store;
        TColor Expected;
    } cases[] = {
        {false, false, false, clYellow}, // direct: the background only
        {false, true, false, clGreen},   // buffered
        {false, false, true, clGreen},   // buffered into the stored bitmap
        {true, false, false, clGreen},   // a solid wallpaper is drawn straight away
    };
    auto* wallpaper = new TFillCollection(Host.Form(), clGreen, false);
    Box->SetWallpapers(wallpaper);
    Box->SetWallpaperIndex(0);
    Host.Show();
    for (const TCase& c : cases) {
        wallpaper->Solid = c.Solid;
        Box->SetFullUpdate(c.FullUpdate);
        Box->SetStorePaintBuffer(c.Store);
        Box->FullRedraw();
        EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 150, 100), c.Expected)
            << "solid " << c.Solid << " full " << c.FullUpdate << " store " << c.Store;
    }
}

TEST_F(TScrollBoxFixture, APlainBackgroundFillsTheBoxWhetherBufferedOrNot) {
    // One colour: the panel's, or the form background under the system style, scrolled or not.
    // Each case shows another colour than the one before, so that a paint left out shows.
    struct TCase {
        TzksbBackgroundStyle Background;
        bool FullUpdate, Scrolled;
        TColor Color;
    } cases[] = {
        {zksbsPanel, false, false, clYellow},        {zksbsPanel, true, false, clAqua},
        {zksbsPanel, true, true, clLime},            {zksbsFormBackground, false, true, clFuchsia},
        {zksbsPanel, true, true, clAqua},            {zksbsFormBackground, true, true, clFuchsia},
    };
    Host.Show();
    std::vector<TCountingControl*> column;
    for (const TCase& c : cases) {
        Box->SetBackgroundStyle(c.Background);
        Box->SetColor(c.Color);
        Box->SetFullUpdate(c.FullUpdate);
        if (c.Scrolled && column.empty())
            column = AddColumn();
        Box->FullRedraw();
        const TColor expected = c.Background == zksbsPanel ? c.Color : clBtnFace;
        EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 250, 80), ColorToRGB(expected))
            << "background " << int(c.Background) << " full " << c.FullUpdate << " scrolled " << c.Scrolled;
    }
}

// A wallpaper whose left half is red and right half blue, wherever its rectangle lies.
class THalvesCollection : public TzkCustomImageCollection {
    VCL_CLASS(THalvesCollection, TzkCustomImageCollection)
  public:
    using TzkCustomImageCollection::TzkCustomImageCollection;
    bool IsIndexAvailable(int AIndex) override { return AIndex == 0; }
    void Draw(TCanvas* ACanvas, const TRect& ARect, int, double) override {
        const int middle = (ARect.Left + ARect.Right) / 2;
        ACanvas->Brush()->SetStyle(bsSolid);
        ACanvas->Brush()->SetColor(clRed);
        ACanvas->FillRect(TRect(ARect.Left, ARect.Top, middle, ARect.Bottom));
        ACanvas->Brush()->SetColor(clBlue);
        ACanvas->FillRect(TRect(middle, ARect.Top, ARect.Right, ARect.Bottom));
    }
};

TEST_F(TScrollBoxFixture, ATransparentChildOfABufferedBoxShowsTheBoxesPixelsAtItsPlace) {
    // Buffered on the screen (full update, or a scrolled form background); a child's capture draws
    // straight into the child's bitmap: both must show the same wallpaper at the same place.
    Box->SetWallpapers(new THalvesCollection(Host.Form()));
    Box->SetWallpaperIndex(0);
    for (bool formBackground : {false, true}) {
        Box->SetFullUpdate(!formBackground);
        Box->SetBackgroundStyle(formBackground ? zksbsFormBackground : zksbsPanel);
        auto* child = new TCountingControl(Host.Form());
        child->SetBounds(100, 50, 100, 60); // across the middle of the box, x = 150
        child->SetParent(Box);
        if (formBackground)
            AddColumn(); // taller content: the box scrolls
        Host.Show();
        child->Perform(WM_CHECKPARENTBG);
        ASSERT_EQ(child->ParentBGBuffer.Width(), 100);
        EXPECT_EQ(PixelAt(&child->ParentBGBuffer, 30, 30), clRed) << "form background " << formBackground;
        EXPECT_EQ(PixelAt(&child->ParentBGBuffer, 70, 30), clBlue) << "form background " << formBackground;
        auto screen = CaptureClient(Box);
        EXPECT_EQ(PixelAt(screen.get(), 60, 20), clRed);
        EXPECT_EQ(PixelAt(screen.get(), 240, 20), clBlue);
        delete child;
    }
}

TEST_F(TScrollBoxFixture, BackgroundImageLiesUnderTheWallpaperAndFreedCollectionsAreForgotten) {
    auto* image = new TFillCollection(Host.Form(), clBlue, false);
    Box->SetCustomImages(image);
    Box->SetCustomBackgroundImageIndex(0);
    Host.Show();
    EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 150, 100), clBlue);

    auto* wallpaper = new TFillCollection(Host.Form(), clGreen, false);
    Box->SetWallpapers(wallpaper);
    Box->SetWallpaperIndex(0);
    EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 150, 100), clGreen);
    EXPECT_EQ(image->DrawCount > 0, true);

    delete wallpaper;
    EXPECT_EQ(Box->Wallpapers(), nullptr);
    Box->FullRedraw();
    EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 150, 100), clBlue);
}

TEST_F(TScrollBoxFixture, WheelScrollsOneIncrementOfTheChosenBar) {
    AddColumn();
    Host.Show();
    auto wheel = [&](int Delta, WPARAM Keys = 0) {
        SendMessageW(Box->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(Keys, static_cast<WORD>(Delta)), 0);
    };
    TControlScrollBar* vert = Box->VertScrollBar();
    vert->SetIncrement(8);

    wheel(-WHEEL_DELTA);
    EXPECT_EQ(vert->Position(), 0); // no wheel support: the box leaves it alone
    Box->SetMouseWheelSupport(true);
    wheel(-WHEEL_DELTA);
    EXPECT_EQ(vert->Position(), 8);
    wheel(-3 * WHEEL_DELTA); // several notches: still one step
    EXPECT_EQ(vert->Position(), 16);
    wheel(WHEEL_DELTA);
    EXPECT_EQ(vert->Position(), 8);
    wheel(-WHEEL_DELTA, MK_SHIFT); // only one bar shown: Shift keeps the vertical one
    EXPECT_EQ(vert->Position(), 16);

    // Both bars: Shift alone scrolls horizontally, Shift with Ctrl does not.
    auto* wide = new TCountingControl(Host.Form());
    wide->SetBounds(0, 0, 900, 50);
    wide->SetParent(Box);
    TControlScrollBar* horz = Box->HorzScrollBar();
    ASSERT_TRUE(horz->IsScrollBarVisible());
    horz->SetIncrement(5);
    wheel(-WHEEL_DELTA, MK_SHIFT);
    EXPECT_EQ(horz->Position(), 5);
    EXPECT_EQ(vert->Position(), 16);
    wheel(-WHEEL_DELTA, MK_SHIFT | MK_CONTROL);
    EXPECT_EQ(horz->Position(), 5);
    EXPECT_EQ(vert->Position(), 24);
}

TEST_F(TScrollBoxFixture, ScrollingRepaintsEachChildOnceAndShowsTheNewPlaces) {
    auto children = AddColumn();
    Host.Show();
    Box->VertScrollBar()->SetIncrement(30);
    for (auto* c : children)
        c->ResetCounts();
    SendMessageW(Box->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 30);
    EXPECT_EQ(children[0]->Top(), -30);
    // The children on view: 0 (top 30 pixels), 1, 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(children[i]->PaintCount, 1) << i;
    auto shot = CaptureClient(Box);
    EXPECT_EQ(PixelAt(shot.get(), 11, 0), clRed);       // child 0's frame, now cut at the top
    EXPECT_EQ(PixelAt(shot.get(), 100, 40), clYellow);  // the gap between 0 and 1
    EXPECT_EQ(PixelAt(shot.get(), 11, 71), clRed);      // child 1's frame at 70
    EXPECT_EQ(PixelAt(shot.get(), 100, 100), clYellow); // inside child 1: the box behind it
}

TEST_F(TScrollBoxFixture, ThumbMessagesScrollToThePositionTheyCarry) {
    // The styled bar drags its thumb itself: only the message says where the thumb is.
    auto children = AddColumn();
    Host.Show();
    SendMessageW(Box->Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 150), 0);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 150);
    EXPECT_EQ(children[2]->Top(), 50);
    SendMessageW(Box->Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), 0);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 40);
}

TEST_F(TScrollBoxFixture, ScrollByAndScrollInViewRedrawOnce) {
    auto children = AddColumn();
    Host.Show();
    for (auto* c : children)
        c->ResetCounts();
    Box->ScrollInView(children[5]); // 500..560 comes into view at the bottom
    EXPECT_EQ(Box->VertScrollBar()->Position(), 360);
    EXPECT_EQ(children[5]->Top(), 140);
    EXPECT_EQ(children[5]->PaintCount, 1);
    EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 11, 141), clRed);

    children[5]->ResetCounts();
    Box->ScrollInView(children[5]); // already in view: nothing moves or repaints
    EXPECT_EQ(Box->VertScrollBar()->Position(), 360);
    EXPECT_EQ(children[5]->PaintCount, 0);

    Box->ScrollBy(0, 10);
    EXPECT_EQ(children[5]->Top(), 150);
    EXPECT_EQ(children[5]->PaintCount, 1);
    EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 11, 151), clRed);
}

TEST_F(TScrollBoxFixture, OpaqueLayeredModeNeedsWindows10Build17134) {
    Host.Show();
    for (auto [build, layered] : {std::pair{17133, false}, std::pair{17134, true}}) {
        TWindowsVersionGuard version(10, 0, build);
        Box->SetFluentUIOpaque(false);
        Box->SetFluentUIOpaque(true);
        EXPECT_TRUE(Box->FluentUIOpaque());
        bool isLayered = GetWindowLongW(Box->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED;
        EXPECT_EQ(isLayered, layered) << build;
    }
}

TEST_F(TScrollBoxFixture, UnderAStyleTheHookTakesThePanelColourOrTheBoxColour) {
    AddColumn();
    TStateStyleGuard style;
    style.Style->StyleColors[scPanel] = clNavy;
    style.Style->SystemColors[clYellow] = clOlive;
    Host.Show();
    Box->Perform(WM_NCPAINT, 1, 0); // the engine attaches the hook at the box's next message
    auto* hook = dynamic_cast<TzkScrollBoxStyleHook*>(TStyleEngine::HookOf(Box));
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->BrushColor(), clNavy);
    Box->SetStyleElements(TStyleElements{seFont, seBorder});
    Box->Perform(WM_NCPAINT, 1, 0);
    hook = dynamic_cast<TzkScrollBoxStyleHook*>(TStyleEngine::HookOf(Box));
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->BrushColor(), clOlive);
    // The box still paints its own background (here: the panel colour through the style).
    EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 250, 90), clOlive);
}

// A resize of a scrolled box redraws it whole (window redraw off around the resize, then on) when
// its own style is a custom one; a box kept in the system style under an active custom style is
// resized as usual.
TEST_F(TScrollBoxFixture, AResizeOfAScrolledBoxRedrawsWholeOnlyUnderItsOwnCustomStyle) {
    AddColumn();
    TStateStyleGuard style;
    Box->SetBackgroundStyle(zksbsFormBackground);
    Host.Show();
    int redrawOffs = 0;
    const TWndMethod original = Box->WindowProc;
    Box->WindowProc = [&](TMessage& M) {
        if (M.Msg == WM_SETREDRAW && M.WParam == 0)
            ++redrawOffs;
        original(M);
    };
    for (const auto& [name, redraws] : {std::pair{L"", true}, std::pair{L"Windows", false}}) {
        SCOPED_TRACE(name[0] ? "the box in the system style" : "the box in the active style");
        Box->SetStyleName(name);
        ASSERT_EQ(Box->IsCustomStyleActive(), redraws);
        Box->SetBounds(0, 0, 300, 200);
        Box->VertScrollBar()->SetPosition(100);
        PumpMessages();
        redrawOffs = 0;
        Box->SetBounds(0, 0, 300, 210);
        PumpMessages();
        EXPECT_EQ(redrawOffs > 0, redraws);
    }
    Box->WindowProc = original;
}

TEST_F(TScrollBoxFixture, APanGestureScrollsWithTheFingerAndRedrawsOnce) {
    auto children = AddColumn();
    Host.Show();
    auto pan = [&](DWORD Flags, int Y) {
        TGestureEventInfo info{GID_PAN, Flags, {100, Y}, 0};
        return Box->Perform(CM_GESTURE, 0, reinterpret_cast<LPARAM>(&info));
    };
    EXPECT_NE(pan(GF_BEGIN, 300), 0);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 0);
    for (auto* c : children)
        c->ResetCounts();
    pan(0, 240); // the finger moves up 60 pixels: the content follows it
    EXPECT_EQ(Box->VertScrollBar()->Position(), 60);
    EXPECT_EQ(children[1]->Top(), 40);
    // On view now: children 1 and 2, each painted once; 0 went out of view.
    EXPECT_EQ(children[0]->PaintCount, 0);
    for (int i : {1, 2})
        EXPECT_EQ(children[i]->PaintCount, 1) << i;
    EXPECT_EQ(PixelAt(CaptureClient(Box).get(), 11, 41), clRed); // child 1's frame in its new place
    pan(GF_END, 250);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 50);

    TGestureEventInfo zoom{GID_ZOOM, GF_BEGIN, {100, 100}, 50};
    EXPECT_EQ(Box->Perform(CM_GESTURE, 0, reinterpret_cast<LPARAM>(&zoom)), 0); // not the box's
}
