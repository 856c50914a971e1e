#include "kit/controls/memo.h"
#include "kit/controls/scrollbox.h"
#include "kit/controls/scrollinghooks.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

constexpr TColor ThumbFill = clPurple;

// The state style with the thumb in a colour of its own, so that the thumb and the track differ.
class TThumbStyle : public TStateStyle {
  public:
    using TStateStyle::TStateStyle;
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect* Clip,
                     int Dpi) override {
        if (Details.Part != SBP_THUMBBTNVERT && Details.Part != SBP_THUMBBTNHORZ)
            return TStateStyle::DrawElement(DC, Details, R, Clip, Dpi);
        RECT r = R;
        TBrushHandle brush(CreateSolidBrush(ThumbFill));
        FillRect(DC, &r, brush);
        return true;
    }
};

struct TThumbStyleGuard {
    TThumbStyleGuard() {
        TStyleManager::RegisterStyle(std::make_unique<TThumbStyle>(L"Thumb"));
        TStyleManager::TrySetStyle(L"Thumb");
    }
    ~TThumbStyleGuard() {
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Thumb");
    }
};

// A styled 300 x 200 scroll box at (0, 0) of a form, without border, whose content is 1000 high.
struct TBarWindowFixture : testing::Test {
    TThumbStyleGuard Style;
    THostForm Host{400, 300, clWhite};
    TzkScrollBox* Box = nullptr;

    void SetUp() override {
        Box = new TzkScrollBox(Host.Form());
        Box->SetBorderStyle(bsNone);
        Box->SetBounds(0, 0, 300, 200);
        Box->SetParent(Host.Form());
        Box->VertScrollBar()->SetIncrement(25);
        Content = new TCountingControl(Host.Form());
        Content->SetBounds(10, 0, 200, 1000);
        Content->SetParent(Box);
        Host.Show();
    }
    TzkScrollingStyleHook* Hook() {
        Box->Perform(WM_NULL); // the engine attaches the hook at the box's next message
        return dynamic_cast<TzkScrollingStyleHook*>(TStyleEngine::HookOf(Box));
    }
    // The screen rectangle of a window, relative to the box's window.
    TRect PlaceOf(HWND Wnd) {
        RECT r{}, box{};
        GetWindowRect(Wnd, &r);
        GetWindowRect(Box->Handle(), &box);
        return TRect{r.left - box.left, r.top - box.top, r.right - box.left, r.bottom - box.top};
    }
    // What the user sees at a point of the box's window (the box lies at the form's client origin).
    TColor ScreenPixel(TPoint P) {
        auto shot = CaptureClient(Host.Form());
        return PixelAt(shot.get(), P.X, P.Y);
    }
    // Real mouse input at points of the box's window, all queued at once (the bar's tracking loop
    // runs inside the press and ends with the release), then the messages it causes.
    void Click(TPoint Down, std::vector<TPoint> Moves = {}) {
        RECT box{};
        GetWindowRect(Box->Handle(), &box);
        const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        std::vector<INPUT> inputs;
        auto add = [&](TPoint p, DWORD flags) {
            INPUT in{};
            in.type = INPUT_MOUSE;
            in.mi.dx = MulDiv(box.left + p.X, 65536, w) + 1;
            in.mi.dy = MulDiv(box.top + p.Y, 65536, h) + 1;
            in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
            inputs.push_back(in);
        };
        add(Down, 0);
        add(Down, MOUSEEVENTF_LEFTDOWN);
        for (TPoint m : Moves)
            add(m, 0);
        add(Moves.empty() ? Down : Moves.back(), MOUSEEVENTF_LEFTUP);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        PumpMessages();
    }
    TCountingControl* Content = nullptr;
};

TPoint Centre(const TRect& R) {
    return {R.Left + R.Width() / 2, R.Top + R.Height() / 2};
}

} // namespace

TEST_F(TBarWindowFixture, AWindowCoversEachShownBarAndShowsItInTheStyle) {
    auto* hook = Hook();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->BarWindow(SB_HORZ), nullptr); // no horizontal bar: no window for it
    HWND vert = hook->BarWindow(SB_VERT);
    ASSERT_NE(vert, nullptr);
    EXPECT_TRUE(IsWindowVisible(vert));
    EXPECT_EQ(PlaceOf(vert), hook->Layout(SB_VERT).Bar);
    EXPECT_EQ(GetParent(vert), Host->Handle());
    EXPECT_EQ(GetWindow(Box->Handle(), GW_HWNDPREV), vert); // just above the box
    EXPECT_EQ(SendMessageW(vert, WM_NCHITTEST, 0, 0), HTTRANSPARENT);

    auto l = hook->Layout(SB_VERT);
    EXPECT_EQ(ScreenPixel(Centre(l.Thumb)), ThumbFill);
    const TPoint trackBottom{Centre(l.Track).X, l.Track.Bottom - 3};
    EXPECT_EQ(ScreenPixel(trackBottom), StateFill[1]);

    // The system draws its own bar when the scroll state changes behind the hook's back: the
    // window over the bar keeps that drawing off the screen until the hook paints the bar again.
    SetScrollPos(Box->Handle(), SB_VERT, 800, TRUE);
    EXPECT_EQ(ScreenPixel(Centre(l.Thumb)), ThumbFill);
    EXPECT_EQ(ScreenPixel(trackBottom), StateFill[1]);
    SetScrollPos(Box->Handle(), SB_VERT, 0, TRUE);
}

TEST_F(TBarWindowFixture, ScrollingRepaintsTheBarInItsWindow) {
    auto* hook = Hook();
    ASSERT_NE(hook, nullptr);
    const TRect before = hook->Layout(SB_VERT).Thumb;
    SendMessageW(Box->Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 400), 0);
    SendMessageW(Box->Handle(), WM_VSCROLL, SB_ENDSCROLL, 0);
    const TRect after = hook->Layout(SB_VERT).Thumb;
    ASSERT_GT(after.Top, before.Bottom);
    EXPECT_EQ(ScreenPixel(Centre(after)), ThumbFill);
    EXPECT_EQ(ScreenPixel(Centre(before)), StateFill[1]); // the track where the thumb was
}

TEST_F(TBarWindowFixture, TheMouseGoesThroughTheWindowToTheBarsParts) {
    auto* hook = Hook();
    ASSERT_NE(hook, nullptr);
    auto l = hook->Layout(SB_VERT);
    Click(Centre(l.LineDown));
    EXPECT_TRUE(hook->MouseInScrollBars());
    EXPECT_EQ(Box->VertScrollBar()->Position(), 25); // one line

    Click({Centre(l.Track).X, l.Track.Bottom - 2}); // the page below the thumb
    EXPECT_EQ(Box->VertScrollBar()->Position(), 225);

    // The thumb dragged half its travel: half the range (1000 - 200).
    l = hook->Layout(SB_VERT);
    const TPoint grab = Centre(l.Thumb);
    const int travel = l.Track.Height() - l.Thumb.Height();
    const int startPos = Box->VertScrollBar()->Position();
    const int target = startPos + 800 / 4;
    const int dy = MulDiv(travel, 200, 800);
    Click(grab, {{grab.X, grab.Y + dy / 2}, {grab.X, grab.Y + dy}});
    EXPECT_NEAR(Box->VertScrollBar()->Position(), target, 8);
    EXPECT_EQ(ScreenPixel(Centre(hook->Layout(SB_VERT).Thumb)), ThumbFill);
}

TEST_F(TBarWindowFixture, TheWindowsFollowTheBoxAndItsBars) {
    auto* hook = Hook();
    ASSERT_NE(hook, nullptr);
    HWND vert = hook->BarWindow(SB_VERT);

    Box->SetBounds(20, 10, 250, 150);
    PumpMessages();
    EXPECT_EQ(PlaceOf(vert), hook->Layout(SB_VERT).Bar);
    EXPECT_EQ(hook->Layout(SB_VERT).Bar.Height(), 150);

    // Both bars: the vertical window also covers the corner between them.
    Content->SetWidth(600);
    Box->UpdateScrollBars();
    PumpMessages();
    ASSERT_TRUE(Box->HorzScrollBar()->IsScrollBarVisible());
    HWND horz = hook->BarWindow(SB_HORZ);
    ASSERT_NE(horz, nullptr);
    EXPECT_TRUE(IsWindowVisible(horz));
    EXPECT_EQ(PlaceOf(horz), hook->Layout(SB_HORZ).Bar);
    TRect corner = hook->Layout(SB_VERT).Bar;
    corner.Bottom = hook->Layout(SB_HORZ).Bar.Bottom;
    EXPECT_EQ(PlaceOf(vert), corner);
    // Both lie just above the box, whichever comes first.
    HWND above = GetWindow(Box->Handle(), GW_HWNDPREV);
    HWND aboveThat = GetWindow(above, GW_HWNDPREV);
    EXPECT_TRUE((above == vert && aboveThat == horz) || (above == horz && aboveThat == vert));

    Box->SetVisible(false);
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(vert));
    EXPECT_FALSE(IsWindowVisible(horz));
    Box->SetVisible(true);
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(vert));

    // The content fits: no bars, no windows on view.
    Content->SetBounds(0, 0, 50, 50);
    Box->UpdateScrollBars();
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(vert));
    EXPECT_FALSE(IsWindowVisible(horz));
}

TEST_F(TBarWindowFixture, TheWindowsGoWithTheHook) {
    auto* hook = Hook();
    ASSERT_NE(hook, nullptr);
    HWND vert = hook->BarWindow(SB_VERT);
    ASSERT_TRUE(IsWindow(vert));
    TStyleManager::TrySetStyle(L"Windows"); // the system style: the hook goes
    PumpMessages();
    EXPECT_FALSE(IsWindow(vert));

    TStyleManager::TrySetStyle(L"Thumb");
    hook = Hook();
    ASSERT_NE(hook, nullptr);
    vert = hook->BarWindow(SB_VERT);
    ASSERT_TRUE(IsWindow(vert));
    delete Box;
    EXPECT_FALSE(IsWindow(vert));
}

TEST(ScrollingStyleHook, AMemosBarWindowLiesInItsParentAndGoesWithThePanel) {
    TThumbStyleGuard style;
    THostForm host{300, 200};
    auto* panel = new TzkScrollBox(host.Form());
    panel->SetBounds(10, 10, 250, 170);
    panel->SetParent(host.Form());
    auto* memo = new TzkMemo(host.Form());
    memo->SetBounds(5, 5, 200, 100);
    memo->SetScrollBars(ssVertical);
    memo->SetParent(panel);
    std::wstring text;
    for (int i = 0; i < 40; ++i)
        text += L"line\r\n";
    memo->SetText(text);
    host.Show();
    memo->Perform(WM_NULL);
    auto* hook = dynamic_cast<TzkScrollingStyleHook*>(TStyleEngine::HookOf(memo));
    ASSERT_NE(hook, nullptr);
    HWND vert = hook->BarWindow(SB_VERT);
    ASSERT_NE(vert, nullptr);
    EXPECT_EQ(GetParent(vert), panel->Handle());
    EXPECT_TRUE(IsWindowVisible(vert));
    delete panel; // the parent's destruction takes the window first; the hook must not trip over it
    EXPECT_FALSE(IsWindow(vert));
}
