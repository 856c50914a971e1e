#include "kit/extcontrols/framebar.h"
#include <string>
#include <vector>
#include "kit/controls/scrollinghooks.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// A 300 x 500 bar without border on a yellow panel background, at the top-left of a host form;
// its items' frames are plain frames of one colour owned by the host form.
struct TFrameBarFixture : testing::Test {
    THostForm Host{400, 600, clWhite};
    TzkFrameBar* Bar = nullptr;
    std::vector<std::wstring> Log;
    int FramesMade = 0;
    // The frames' owner: the host form, or none (the test frees them).
    bool OwnedFrames = true;

    void MakeBar(int PPI = 96) {
        if (PPI != 96)
            Host->ScaleForPPI(PPI);
        Bar = new TzkFrameBar(Host.Form());
        Bar->SetBorderStyle(bsNone);
        Bar->SetBackgroundStyle(zksbsPanel);
        Bar->SetColor(clYellow);
        Bar->SetParent(Host.Form());
        Bar->SetBounds(0, 0, 300, 500);
    }
    void SetUp() override { MakeBar(); }

    // An item whose frame is Height high at 96 dpi (0: no OnFrameCreate, the item has no frame).
    TzkFrameBarItem* AddItem(const std::wstring& Caption, int Height, TColor Color = clBlue) {
        TzkFrameBarItem* item = Bar->Items()->Add();
        item->SetCaption(Caption);
        if (Height > 0)
            item->OnFrameCreate = [this, Height, Color](TzkFrameBarItem*, TFrame*& Frame) {
                auto* frame = new TFrame(OwnedFrames ? Host.Form() : nullptr);
                frame->SetParentBackground(false);
                frame->SetColor(Color);
                frame->SetHeight(Height);
                Frame = frame;
                ++FramesMade;
            };
        item->OnFrameShow = [this, Caption](TObject*) { Log.push_back(L"show " + Caption); };
        item->OnFrameClose = [this, Caption](TObject*) { Log.push_back(L"close " + Caption); };
        item->OnClick = [this, Caption](TObject*) { Log.push_back(L"click " + Caption); };
        return item;
    }
    // The two items most tests need, A (frame 100 high) and B (60), on a shown bar.
    void ShowTwoItems(bool Animation) {
        Bar->SetAnimation(Animation);
        AddItem(L"A", 100);
        AddItem(L"B", 60);
        Host.Show();
    }
    TzkFrameBarItem* Item(int I) { return Bar->Items()->Items(I); }
    int ButtonTop(int I) { return Item(I)->Button()->Top(); }
    void ClickHeader(int I) {
        TzkFrameBarItemButton* b = Item(I)->Button();
        b->Perform(CM_MOUSEENTER);
        SendMouse(b, WM_LBUTTONDOWN, 10, 5, MK_LBUTTON);
        SendMouse(b, WM_LBUTTONUP, 10, 5);
    }
    void WaitForSlide() {
        ASSERT_TRUE(PumpUntil([&] { return !Bar->Animating(); }, 3000));
    }
    // The box of a window's region, empty when it has none.
    static TRect RegionBox(HWND Wnd) {
        RECT r{};
        if (GetWindowRgnBox(Wnd, &r) == ERROR)
            return {};
        return TRect{r.left, r.top, r.right, r.bottom};
    }
};

} // namespace

// Buttons stack from 2 pixels in, each 25 high; an open frame lies under its button at full height;
// an item without OnFrameCreate opens to its header only; the range ends 2 pixels below the last.
TEST(FrameBar, LaysOutHeadersAndOpenFramesAtEachDpi) {
    struct TCase {
        int PPI;
        int Inset, ButtonHeight, FrameHeight;
    } cases[] = {{96, 2, 25, 100}, {144, 3, 38, 150}};
    for (const TCase& c : cases) {
        struct TLocal : TFrameBarFixture {
            void TestBody() override {}
        } f;
        f.MakeBar(c.PPI);
        f.Bar->SetAnimation(false);
        f.AddItem(L"A", 100);
        f.AddItem(L"B", 60);
        f.AddItem(L"C", 0);
        f.Host.Show();
        f.Bar->OpenFrame(0);
        f.Bar->OpenFrame(2);
        SCOPED_TRACE(c.PPI);
        const int width = 300 - 2 * c.Inset;
        EXPECT_EQ(f.Item(0)->Button()->BoundsRect(), Bounds(c.Inset, c.Inset, width, c.ButtonHeight));
        ASSERT_NE(f.Item(0)->Frame(), nullptr);
        EXPECT_EQ(f.Item(0)->Frame()->BoundsRect(),
                  Bounds(c.Inset, c.Inset + c.ButtonHeight, width, c.FrameHeight));
        EXPECT_TRUE(f.Item(0)->Frame()->Visible());
        EXPECT_EQ(f.ButtonTop(1), c.Inset + c.ButtonHeight + c.FrameHeight);
        EXPECT_EQ(f.Item(1)->Frame(), nullptr); // closed: never made
        EXPECT_EQ(f.ButtonTop(2), c.Inset + 2 * c.ButtonHeight + c.FrameHeight);
        EXPECT_EQ(f.Item(2)->FrameState(), zkfsFrameOpened);
        EXPECT_EQ(f.Item(2)->Frame(), nullptr);
        EXPECT_EQ(f.Bar->ActiveFrameIndex(), 2);
        EXPECT_EQ(f.Bar->VertScrollBar()->Range(), 2 * c.Inset + 3 * c.ButtonHeight + c.FrameHeight);
        EXPECT_EQ(f.FramesMade, 1);
    }
}

// The slide runs from the window timer: OpenFrame returns after the first of seven passes, and
// each later pass comes from a tick while messages go on being handled. The frame shows its
// lowest h pixels, h = Round(100 / 6 * i).
TEST_F(TFrameBarFixture, OpeningSlidesTheFrameInStepByStepFromTheTimer) {
    ShowTwoItems(true);
    const int passes = Bar->LayoutPassCount();
    Bar->OpenFrame(0);
    EXPECT_TRUE(Bar->Animating());
    EXPECT_EQ(Bar->LayoutPassCount(), passes + 1);
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameOpenAction);
    EXPECT_EQ(ButtonTop(1), 27);
    EXPECT_TRUE(Log.empty()); // shown only once it is open

    const int expected[] = {17, 33, 50, 67, 83, 100};
    for (int step = 1; step <= 6; ++step) {
        ASSERT_TRUE(PumpUntil([&] { return Bar->LayoutPassCount() >= passes + 1 + step; }, 2000));
        SCOPED_TRACE(step);
        EXPECT_EQ(ButtonTop(1), 27 + expected[step - 1]);
        EXPECT_EQ(Item(0)->Frame()->Top(), 27 + expected[step - 1] - 100);
        if (step < 6) {
            EXPECT_EQ(RegionBox(Item(0)->Frame()->Handle()), TRect(0, 100 - expected[step - 1], 296, 100));
        }
    }
    EXPECT_FALSE(Bar->Animating());
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameOpened);
    EXPECT_TRUE(RegionBox(Item(0)->Frame()->Handle()).IsEmpty()); // the open frame has no region
    EXPECT_EQ(Log, (std::vector<std::wstring>{L"show A"}));
    PumpFor(100);
    EXPECT_EQ(Bar->LayoutPassCount(), passes + 7);

    // Closing slides it out the same way, and the item ends closed with its frame hidden.
    Bar->CloseFrame(0);
    EXPECT_TRUE(Bar->Animating());
    WaitForSlide();
    EXPECT_EQ(Bar->LayoutPassCount(), passes + 14);
    EXPECT_EQ(ButtonTop(1), 27);
    EXPECT_FALSE(Item(0)->Frame()->Visible());
    EXPECT_EQ(Log.back(), L"close A");
}

// Half way through the slide the screen shows the bottom half of the frame under the header.
TEST_F(TFrameBarFixture, TheSlidingFrameShowsItsBottomFirst) {
    TzkFrameBarItem* a = AddItem(L"A", 100, clBlue);
    AddItem(L"B", 60);
    a->OnFrameCreate = [this, inner = a->OnFrameCreate](TzkFrameBarItem* Item, TFrame*& Frame) {
        inner(Item, Frame);
        auto* bottom = new TColorBlock(Host.Form(), clRed); // the lowest 20 rows of the frame
        bottom->SetBounds(0, 80, 296, 20);
        bottom->SetParent(Frame);
    };
    Host.Show();
    const int passes = Bar->LayoutPassCount();
    Bar->OpenFrame(0);
    ASSERT_TRUE(PumpUntil([&] { return Bar->LayoutPassCount() >= passes + 4; }, 2000)); // step 3: 50 shown
    ASSERT_TRUE(Bar->Animating());
    auto shot = CaptureClient(Bar);
    EXPECT_EQ(PixelAt(shot.get(), 150, 40), clBlue); // frame row 63
    EXPECT_EQ(PixelAt(shot.get(), 150, 67), clRed);  // frame row 90, its bottom strip
    EXPECT_NE(PixelAt(shot.get(), 150, 90), clRed);  // the next header, moved down by 50
    EXPECT_NE(PixelAt(shot.get(), 150, 90), clBlue);
    WaitForSlide();
    shot = CaptureClient(Bar);
    EXPECT_EQ(PixelAt(shot.get(), 150, 90), clBlue); // open: the whole frame, top first
    EXPECT_EQ(PixelAt(shot.get(), 150, 117), clRed);
    EXPECT_EQ(PixelAt(shot.get(), 150, 160), clYellow); // below the last header: the bar
}

// Each step repaints what it moved: the frames below the sliding one repaint, the open frame above
// it does not, to the end of the slide.
TEST_F(TFrameBarFixture, ASlideStepRepaintsOnlyWhatMoves) {
    std::vector<TCountingControl*> counters;
    auto counted = [&](TzkFrameBarItem* Item) {
        Item->OnFrameCreate = [&counters, inner = Item->OnFrameCreate, this](TzkFrameBarItem* I,
                                                                             TFrame*& Frame) {
            inner(I, Frame);
            auto* c = new TCountingControl(Host.Form());
            c->SetBounds(10, 10, 100, 30);
            c->SetParent(Frame);
            counters.push_back(c);
        };
    };
    counted(AddItem(L"A", 100));
    AddItem(L"B", 60);
    counted(AddItem(L"C", 80));
    Host.Show();
    Bar->SetAnimation(false);
    Bar->OpenFrame(0);
    Bar->OpenFrame(2);
    Bar->SetAnimation(true);
    PumpMessages();
    ASSERT_EQ(counters.size(), 2u);
    counters[0]->ResetCounts();
    counters[1]->ResetCounts();
    const int passes = Bar->LayoutPassCount();
    Bar->OpenFrame(1);
    ASSERT_TRUE(PumpUntil([&] { return Bar->LayoutPassCount() >= passes + 6; }, 2000));
    PumpMessages();
    EXPECT_EQ(counters[0]->PaintCount, 0); // above the slide
    EXPECT_GE(counters[1]->PaintCount, 5); // moved down at every step
    WaitForSlide();
    PumpMessages();
    EXPECT_EQ(counters[0]->PaintCount, 0);
    EXPECT_GE(counters[1]->PaintCount, 6);
}

// Without animation an open or a close is one pass: no timer, no steps to divide by.
TEST_F(TFrameBarFixture, WithoutAnimationOpenAndCloseTakeOnePass) {
    ShowTwoItems(false);
    int passes = Bar->LayoutPassCount();
    Bar->OpenFrame(0);
    EXPECT_FALSE(Bar->Animating());
    EXPECT_EQ(Bar->LayoutPassCount(), passes + 1);
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameOpened);
    EXPECT_EQ(Item(0)->Frame()->BoundsRect(), Bounds(2, 27, 296, 100));
    EXPECT_EQ(ButtonTop(1), 127);
    EXPECT_TRUE(RegionBox(Item(0)->Frame()->Handle()).IsEmpty());
    EXPECT_EQ(Log, (std::vector<std::wstring>{L"show A"}));
    passes = Bar->LayoutPassCount();
    Bar->CloseFrame(0);
    EXPECT_EQ(Bar->LayoutPassCount(), passes + 1);
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameClosed);
    EXPECT_FALSE(Item(0)->Frame()->Visible());
    EXPECT_EQ(ButtonTop(1), 27);
    EXPECT_EQ(Log.back(), L"close A");
}

// Header clicks by the bar's options: which items end open, and the events in order.
TEST_F(TFrameBarFixture, HeaderClicksFollowTheBarsOptions) {
    struct TCase {
        const char* Name;
        bool CanOpenAll, CanCloseAll, Freeze;
        std::vector<int> Clicks;
        std::vector<TzkFrameState> States;
        std::vector<std::wstring> Events;
    } cases[] = {
        // clang-format off
        {"several open", true, true, false, {0, 1},
         {zkfsFrameOpened, zkfsFrameOpened, zkfsFrameClosed},
         {L"click A", L"changing A", L"show A", L"click B", L"changing B", L"show B"}},
        {"one at a time", false, true, false, {0, 1},
         {zkfsFrameClosed, zkfsFrameOpened, zkfsFrameClosed},
         {L"click A", L"changing A", L"show A", L"click B", L"changing B", L"show B", L"close A"}},
        {"open one closes", true, true, false, {0, 0},
         {zkfsFrameClosed, zkfsFrameClosed, zkfsFrameClosed},
         {L"click A", L"changing A", L"show A", L"click A", L"changing A", L"close A"}},
        {"cannot close", true, false, false, {0, 0},
         {zkfsFrameOpened, zkfsFrameClosed, zkfsFrameClosed},
         {L"click A", L"changing A", L"show A", L"click A", L"changing A"}},
        {"frozen", true, true, true, {0},
         {zkfsFrameClosed, zkfsFrameClosed, zkfsFrameClosed},
         {L"click A"}},
        // clang-format on
    };
    AddItem(L"A", 100);
    AddItem(L"B", 60);
    AddItem(L"C", 40);
    Bar->OnFrameChanging = [this](TzkFrameBar*, TzkFrameBarItem* I) {
        Log.push_back(L"changing " + I->Caption());
    };
    Host.Show();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Bar->SetAnimation(false);
        Bar->CloseAllFrames();
        Log.clear();
        Bar->SetAnimation(true);
        Bar->SetCanOpenAll(c.CanOpenAll);
        Bar->SetCanCloseAll(c.CanCloseAll);
        Item(0)->SetFreezeState(c.Freeze);
        for (int i : c.Clicks) {
            ClickHeader(i);
            WaitForSlide();
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Item(i)->FrameState(), c.States[i]) << i;
        EXPECT_EQ(Log, c.Events);
    }
}

// A click while a slide runs ends that slide first (its events included), then starts its own.
TEST_F(TFrameBarFixture, AClickDuringASlideCompletesItFirst) {
    ShowTwoItems(true);
    Bar->OpenFrame(0);
    ASSERT_TRUE(Bar->Animating());
    ClickHeader(1);
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameOpened);
    EXPECT_EQ(Item(1)->FrameState(), zkfsFrameOpenAction);
    EXPECT_EQ(ButtonTop(1), 127);
    WaitForSlide();
    EXPECT_EQ(Log, (std::vector<std::wstring>{L"show A", L"click B", L"show B"}));
}

// OnFrameChange names the frames that a click or OpenFrame made, not those of OpenAllFrames; a
// hidden item takes no room and its frame hides with it.
TEST_F(TFrameBarFixture, FrameChangeEventsAndHiddenItems) {
    Bar->SetAnimation(false);
    AddItem(L"A", 100);
    AddItem(L"B", 60);
    AddItem(L"C", 40);
    AddItem(L"D", 30);
    std::vector<std::wstring> changes;
    Bar->OnFrameChange = [&](TzkFrameBar*, TzkFrameBarItem* I) { changes.push_back(I->Caption()); };
    Host.Show();
    Bar->OpenFrame(0);
    ClickHeader(1);
    Bar->CloseFrame(1);
    ClickHeader(1); // its frame exists already
    Bar->OpenAllFrames();
    EXPECT_EQ(changes, (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(FramesMade, 4);

    Item(1)->SetVisible(false);
    EXPECT_FALSE(Item(1)->Button()->Visible());
    EXPECT_FALSE(Item(1)->Frame()->Visible());
    EXPECT_EQ(ButtonTop(2), 2 + 25 + 100);
    Item(1)->SetVisible(true);
    EXPECT_EQ(ButtonTop(2), 2 + 2 * 25 + 100 + 60);
}

// With one open item at a time, OpenFrame shows the new item at once and slides the old one shut;
// the new item's OnFrameShow comes before the old one's OnFrameClose.
TEST_F(TFrameBarFixture, OpenFrameWithOneAtATimeClosesTheOtherInTheSameSlide) {
    ShowTwoItems(true);
    Bar->SetCanOpenAll(false);
    Bar->OpenFrame(0);
    WaitForSlide();
    Log.clear();
    Bar->OpenFrame(1);
    EXPECT_TRUE(Bar->Animating());
    EXPECT_EQ(Item(1)->FrameState(), zkfsFrameOpened);
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameCloseAction);
    EXPECT_EQ(Bar->ActiveFrameIndex(), 1);
    WaitForSlide();
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameClosed);
    EXPECT_EQ(ButtonTop(1), 27);
    EXPECT_EQ(Item(1)->Frame()->Top(), 52);
    EXPECT_EQ(Log, (std::vector<std::wstring>{L"show B", L"close A"}));
}

// Built while loading, as a form's unit builds it, the bar lays itself out once loading ends: an
// index set meanwhile is open then, without a slide.
TEST_F(TFrameBarFixture, ABarBuiltWhileLoadingOpensItsActiveItemWhenLoaded) {
    delete Bar;
    Host->BeginLoading();
    MakeBar();
    AddItem(L"A", 100);
    AddItem(L"B", 60);
    Bar->SetActiveFrameIndex(1);
    EXPECT_EQ(FramesMade, 0); // nothing is laid out while loading
    Host->EndLoading();
    Host.Show();
    EXPECT_FALSE(Bar->Animating());
    EXPECT_EQ(Item(1)->FrameState(), zkfsFrameOpened);
    EXPECT_EQ(Bar->ActiveFrameIndex(), 1);
    ASSERT_NE(Item(1)->Frame(), nullptr);
    EXPECT_EQ(Item(1)->Frame()->Top(), 52);
    EXPECT_TRUE(Item(1)->Frame()->Visible());
}

// ActiveFrameIndex opens a valid index through OpenFrame; any other value reads back -1 and
// leaves the items alone. A handler that opens an item from inside a pass keeps the state.
TEST_F(TFrameBarFixture, ActiveFrameIndexOpensWithoutLoopingAndKeepsTheState) {
    Bar->SetAnimation(false);
    AddItem(L"A", 100);
    AddItem(L"B", 60);
    TzkFrameBarItem* c = AddItem(L"C", 40);
    Host.Show();
    Bar->SetActiveFrameIndex(1);
    EXPECT_EQ(Bar->ActiveFrameIndex(), 1);
    EXPECT_EQ(Item(1)->FrameState(), zkfsFrameOpened);

    Bar->SetActiveFrameIndex(99);
    EXPECT_EQ(Bar->ActiveFrameIndex(), -1);
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameClosed);
    EXPECT_EQ(Item(1)->FrameState(), zkfsFrameOpened);
    EXPECT_EQ(Item(2)->FrameState(), zkfsFrameClosed);

    // C's frame is made inside a pass, and its handler opens A from there.
    c->OnFrameCreate = [this, inner = c->OnFrameCreate](TzkFrameBarItem* I, TFrame*& Frame) {
        inner(I, Frame);
        Bar->SetActiveFrameIndex(0);
    };
    Bar->SetActiveFrameIndex(2);
    PumpMessages();
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameOpened);
    EXPECT_EQ(Item(2)->FrameState(), zkfsFrameOpened);
    EXPECT_EQ(Bar->ActiveFrameIndex(), 2); // the last open item, not -1
    EXPECT_EQ(ButtonTop(1), 2 + 25 + 100);
}

// The bar reads a frame's height when it lays it out: a frame that grows pushes the headers below.
TEST_F(TFrameBarFixture, AFrameThatChangesItsHeightMovesTheHeadersBelow) {
    ShowTwoItems(false);
    Bar->OpenFrame(0);
    EXPECT_EQ(ButtonTop(1), 127);
    Item(0)->Frame()->SetHeight(150);
    EXPECT_EQ(ButtonTop(1), 177);
    EXPECT_EQ(Bar->VertScrollBar()->Range(), 177 + 25 + 2);
    Bar->CloseFrame(0);
    Item(0)->Frame()->SetHeight(40); // closed: read again at the next open
    Bar->OpenFrame(0);
    EXPECT_EQ(ButtonTop(1), 67);
}

// A scale change at run time (the window moved to a 144 dpi monitor) scales the header height and
// the frames and lays the bar out again.
TEST_F(TFrameBarFixture, AScaleChangeLaysTheBarOutAgain) {
    ShowTwoItems(false);
    Bar->OpenFrame(0);
    Bar->ChangeScale(144, 96, true);
    EXPECT_EQ(Bar->ButonHeight(), 38);
    EXPECT_EQ(Item(0)->Button()->BoundsRect(), Bounds(3, 3, Bar->ClientWidth() - 6, 38));
    EXPECT_EQ(Item(0)->Frame()->Height(), 150);
    EXPECT_EQ(ButtonTop(1), 3 + 38 + 150);
}

// With themes off the frame shows the bar's background through the adapter; once the bar is gone the
// frame is the application's again: out of the bar, with its own window procedure.
TEST_F(TFrameBarFixture, TheBarGivesTheFrameBackWhenItGoes) {
    Bar->SetAnimation(false);
    TzkFrameBarItem* a = AddItem(L"A", 100, clBlue);
    TFrame* released = nullptr;
    a->OnFrameDestroy = [&](TzkFrameBarItem*, TFrame* F) { released = F; };
    Host.Show();
    Bar->OpenFrame(0);
    TFrame* frame = a->Frame();
    ASSERT_NE(frame, nullptr);
    auto eraseColor = [&] {
        TBitmap b;
        b.SetPixelFormat(pf32bit);
        b.SetSize(frame->Width(), frame->Height());
        frame->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(b.Canvas()->Handle()));
        return PixelAt(&b, 20, 20);
    };
    {
        TThemesGuard classic(false);
        EXPECT_EQ(eraseColor(), clYellow); // the bar's background, not the frame's colour
    }
    delete Bar;
    Bar = nullptr;
    EXPECT_EQ(released, frame);
    EXPECT_EQ(frame->Parent(), nullptr);
    frame->SetParent(Host.Form());
    TThemesGuard classic(false);
    EXPECT_EQ(eraseColor(), clBlue); // its own procedure fills with its colour
    delete frame;
}

// A frame freed first leaves the item closed and frameless; the next open makes a new one. The
// frames have no owner the bar shares, so only the bar's own notice of their end can tell it.
TEST_F(TFrameBarFixture, AFrameFreedFirstIsForgotten) {
    OwnedFrames = false;
    ShowTwoItems(false);
    Bar->OpenFrame(0);
    delete Item(0)->Frame();
    EXPECT_EQ(Item(0)->Frame(), nullptr);
    EXPECT_EQ(Item(0)->FrameState(), zkfsFrameClosed);
    EXPECT_EQ(Bar->ActiveFrameIndex(), -1);
    EXPECT_EQ(ButtonTop(1), 27);
    Bar->OpenFrame(0);
    ASSERT_NE(Item(0)->Frame(), nullptr);
    EXPECT_EQ(FramesMade, 2);
    EXPECT_EQ(ButtonTop(1), 127);
    // Deleting the item gives its frame back; the bar stacks the rest again.
    TFrame* frame = Item(0)->Frame();
    Bar->Items()->Delete(0);
    EXPECT_EQ(frame->Parent(), nullptr);
    EXPECT_EQ(ButtonTop(0), 2);
    delete frame;
}

// Open frames that do not fit scroll: the range covers them, the bar shows its vertical bar, the
// headers narrow to the client area and move with the scroll position.
TEST_F(TFrameBarFixture, FramesThatDoNotFitScroll) {
    Bar->SetAnimation(false);
    for (int i = 0; i < 4; ++i)
        AddItem(std::wstring(1, L'A' + i), 200);
    Host.Show();
    Bar->OpenAllFrames();
    const int range = 2 + 4 * (25 + 200) + 2;
    EXPECT_EQ(Bar->VertScrollBar()->Range(), range);
    EXPECT_TRUE(Bar->VertScrollBar()->IsScrollBarVisible());
    const int client = Bar->ClientWidth();
    EXPECT_LT(client, 300);
    EXPECT_EQ(Item(3)->Button()->Width(), client - 4);
    EXPECT_EQ(Item(3)->Frame()->Width(), client - 4);
    Bar->VertScrollBar()->SetPosition(300);
    EXPECT_EQ(ButtonTop(1), 2 + 225 - 300);
    // A wheel turn over a header or a frame scrolls the bar one step, whatever its size.
    Bar->SetMouseWheelSupport(true);
    Bar->VertScrollBar()->SetIncrement(20);
    SendMessageW(Item(1)->Button()->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -360), 0);
    EXPECT_EQ(Bar->VertScrollBar()->Position(), 320);
    SendMessageW(Item(1)->Frame()->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(Bar->VertScrollBar()->Position(), 300);
    Bar->CloseAllFrames();
    EXPECT_EQ(Bar->VertScrollBar()->Range(), 2 + 4 * 25 + 2);
    EXPECT_EQ(ButtonTop(0), 2);
    EXPECT_EQ(Item(0)->Button()->Width(), 296);
}

// Under a custom style the bar gets the scroll box's hook, and the header buttons take the bar's
// button settings.
TEST_F(TFrameBarFixture, TheStyleHookAndTheButtonSettings) {
    AddItem(L"A", 100);
    Bar->SetButtonStyle(zkbbHeaderSection);
    Bar->SetButtonMargin(4);
    Bar->SetButtonSpacing(7);
    Bar->SetButtonTransparentBackground(true);
    AddItem(L"B", 60);
    Host.Show();
    for (int i = 0; i < 2; ++i) {
        TzkFrameBarItemButton* b = Item(i)->Button();
        EXPECT_EQ(b->StyleKind(), zkbsHeaderSection);
        EXPECT_EQ(b->Margin(), 4);
        EXPECT_EQ(b->Spacing(), 7);
        EXPECT_TRUE(b->TransparentBackground());
        EXPECT_FALSE(b->CanFocused());
        EXPECT_EQ(b->Caption(), i ? L"B" : L"A");
    }
    // The images go to every header, and away from them when the list goes.
    auto* images = new TCustomImageList(Host.Form(), 16, 16);
    Bar->SetButtonImages(images);
    Item(1)->SetImageIndex(0);
    EXPECT_EQ(Item(0)->Button()->Images(), images);
    EXPECT_EQ(Item(1)->Button()->ImageIndex(), 0);
    delete images;
    EXPECT_EQ(Bar->ButtonImages(), nullptr);
    EXPECT_EQ(Item(1)->Button()->Images(), nullptr);

    TStateStyleGuard style;
    Bar->Perform(WM_NULL); // the engine attaches the hook at the next message
    EXPECT_NE(dynamic_cast<TzkScrollBoxStyleHook*>(TStyleEngine::HookOf(Bar)), nullptr);
}
