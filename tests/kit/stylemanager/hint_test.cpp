/*
 * Drives the hint component and its popup window through real windows, timers and the real cursor,
 * then checks position, size, pixels and alpha. Two fixtures split the work: one calls the
 * component's activation methods directly on a host form, the other hovers panels so that the
 * application raises its own control hints. Expected sizes come from measuring the same text with
 * the screen's hint font, and colours from a painted bitmap of the window. Delays are tested by
 * pumping messages for chosen times, so the pauses set in a test and its pump lengths have to be
 * changed together. Style, theme and high-contrast changes are held by scope objects.
 */
#include "kit/stylemanager/hint.h"
#include <cstdlib>
#include <vector>
#include "tests/support/pixelcount.h"
#include "tests/support/testsupport.h"
#include "vcl/imglist/imglist.h"
#include "vcl/themes/highcontrast.h"

using namespace zk;
using namespace zktest;

namespace {

// Returns an assertion result instead of a bool so that a failure prints both colours in hex. The
// limit is inclusive: with the default, a distance of 8 passes and 9 fails.
testing::AssertionResult NearColor(TColor Actual, TColor Expected, int Tolerance = 8) {
    if (ChannelDistance(Actual, Expected) <= Tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hex << "colour $" << Actual << ", expected $" << Expected;
}

// Anti-aliased hint text: how far a pixel may be from the text colour and still count as text.
constexpr int TextTolerance = 60;

// Selects a style for one scope. The destructor goes back to "Windows" whatever was active before,
// so scopes must not be nested in the hope of getting an outer style back. A style that can't be
// set is recorded as a failure, but the test runs on.
struct TStyleScope {
    explicit TStyleScope(const std::wstring& Name) { EXPECT_TRUE(TStyleManager::TrySetStyle(Name)); }
    ~TStyleScope() { TStyleManager::TrySetStyle(L"Windows"); }
};

// The hint font as the window measures it (the host form's monitor has the screen's DPI here).
TSize Extent(const std::wstring& Text, bool Bold = false) {
    TFont font;
    font.Assign(Screen->HintFont());
    if (Bold)
        font.SetStyle({fsBold});
    TMemoryDC dc;
    // The font has to be selected before measuring, or the DC's default font would give the size.
    TSelectGuard select(dc, font.Handle());
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and only grows the rectangle. As it starts at 0, 0, its right and
    // bottom are the text's width and height. DT_NOPREFIX makes an ampersand count as an ordinary
    // character.
    DrawTextW(dc, Text.c_str(), static_cast<int>(Text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
    return {r.right, r.bottom};
}

// The component is created with the host form as its owner, which is why there is no teardown: it
// is freed with the form.
struct THintFixture : testing::Test {
    THostForm Host{300, 200};
    TzkHint* Hint = nullptr;
    void SetUp() override {
        Host.Show();
        Hint = new TzkHint(Host.Form());
    }
    TzkHintWindow* Window() const { return Hint->HintWindow(); }
    TRect WindowRect() const {
        // GetWindowRect gives screen coordinates, so tests can compare the result directly with
        // the points they pass to the activation methods.
        RECT r{};
        GetWindowRect(Window()->Handle(), &r);
        return r;
    }
    // A 16 x 16 list holding one red square.
    TCustomImageList* RedImages() {
        // Owned by the host form, so callers don't free it. With a single image, 0 is the one
        // valid index.
        auto* list = new TCustomImageList(Host.Form(), 16, 16);
        list->SetColorDepth(cd32Bit);
        TBitmap bmp(16, 16);
        bmp.Canvas()->Brush()->SetColor(clRed);
        bmp.Canvas()->FillRect({0, 0, 16, 16});
        list->Add(&bmp);
        return list;
    }
};

// ---------------------------------------------------------------- size and painting

struct TLook {
    const wchar_t* Style;
    bool Themed;
};

TEST_F(THintFixture, PlainHintFitsItsTextAndPaintsInEachLook) {
    for (TLook look : {TLook{L"Windows", true}, TLook{L"Windows", false}, TLook{L"Tablet Dark", true}}) {
        SCOPED_TRACE(std::string(look.Style, look.Style + wcslen(look.Style)) +
                     (look.Themed ? "" : " classic"));
        TStyleScope style(look.Style);
        // Theming is switched separately from the style, which gives the classic look under the
        // "Windows" style. Both guards are undone at the end of each pass, before the next look is
        // set.
        TThemesGuard themes(look.Themed);
        Hint->ActivateHint(TPoint{40, 50}, L"Plain hint text");
        ASSERT_TRUE(Hint->IsVisible());
        TSize text = Extent(L"Plain hint text");
        TRect r = WindowRect();
        EXPECT_EQ(r.Left, 40);
        EXPECT_EQ(r.Top, 50);
        // The frame takes 6 pixels of width and 4 of height in total: a text of 80 x 13 gives a
        // window of 86 x 17.
        EXPECT_EQ(r.Width(), text.cx + 6);
        EXPECT_EQ(r.Height(), text.cy + 4);
        EXPECT_FALSE(GetWindowLongW(Window()->Handle(), GWL_STYLE) & WS_BORDER);
        EXPECT_TRUE(GetWindowLongW(Window()->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);

        auto bmp = PaintToBitmap(Window());
        int w = r.Width(), h = r.Height();
        TCustomStyleServices* ss = StyleServices(nullptr);
        TColor back, textColor, light, dark;
        if (!look.Themed) {
            back = ColorToRGB(clInfoBk);
            textColor = ColorToRGB(clInfoText);
            light = ColorToRGB(cl3DLight);
            dark = ColorToRGB(cl3DDkShadow);
        } else if (ss->IsSystemStyle()) {
            // The system tooltip's own face, drawn alone.
            TBitmap face(w + 8, h + 8);
            // The face is drawn 4 pixels larger than the hint on each side and sampled with an
            // offset of 4. The sample is thus the hint's own pixel (w - 3, h / 2), but well away
            // from the border of the tooltip face.
            ss->DrawElement(face.Canvas()->Handle(), ss->GetElementDetails(tttStandardNormal),
                            TRect(0, 0, w + 8, h + 8));
            back = PixelAt(&face, w - 3 + 4, h / 2 + 4);
            textColor = ColorToRGB(clInfoText);
            light = ColorToRGB(cl3DLight);
            dark = ColorToRGB(cl3DDkShadow);
        } else {
            back = RGBColor(0x2A, 0x2A, 0x2A);
            textColor = clWhite;
            light = ColorToRGB(ss->GetSystemColor(cl3DLight));
            dark = ColorToRGB(ss->GetSystemColor(cl3DDkShadow));
        }
        // The text ends before column w - 4 (2 + text.cx, where w is text.cx + 6), and the dark
        // edge is column w - 1, so column w - 3 shows bare background.
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), w - 3, h / 2), back));
        // Light on the left and top, dark on the right and bottom: a raised edge one pixel wide,
        // probed at the middle of each side to stay clear of the corners.
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 0, h / 2), light));
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), w / 2, 0), light));
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), w - 1, h / 2), dark));
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), w / 2, h - 1), dark));
        // The text starts 2 pixels in: its colour inside, none left of it.
        EXPECT_GT(CountNear(bmp.get(), TRect(2, 2, 2 + text.cx, 2 + text.cy), textColor, TextTolerance), 10);
        // Only column 1 is searched, between the edge and the text. Rows 0 and h - 1 are left out
        // because they belong to the edge. The limit is tighter than for the text, so that only
        // pixels really close to the text colour count.
        EXPECT_EQ(CountNear(bmp.get(), TRect(1, 1, 2, h - 1), textColor, 30), 0);
        Hint->HideHint();
    }
}

TEST_F(THintFixture, TitledHintPlacesTitleImageAndText) {
    TCustomImageList* images = RedImages();
    for (const wchar_t* styleName : {L"Windows", L"Tablet Dark"}) {
        SCOPED_TRACE(std::string(styleName, styleName + wcslen(styleName)));
        TStyleScope style(styleName);
        Hint->ActivateHintEx(TPoint{30, 30}, L"Title", L"Body line", 0, images);
        ASSERT_TRUE(Hint->IsVisible());
        EXPECT_TRUE(Window()->Extended());
        TSize text = Extent(L"Body line"), title = Extent(L"Title", true);
        // The image's 16 pixels are added to the wider of text and title, even when the title is
        // the wider one. With a text of 50 and a title of 30 the width is 50 + 16 + 10 + 6 = 82.
        int w = std::max(text.cx, title.cx) + 16 + 10 + 6;
        int h = std::max(text.cy + title.cy + 10, 16 + title.cy + 5) + 4;
        TRect r = WindowRect();
        EXPECT_EQ(r.Width(), w);
        EXPECT_EQ(r.Height(), h);

        auto bmp = PaintToBitmap(Window());
        TColor textColor = StyleServices(nullptr)->IsSystemStyle() ? ColorToRGB(clInfoText) : clWhite;
        // Title at (5, 3) in bold, transparent over the background; the content below it, centred in
        // what is left.
        TRect titleRect(5, 3, 5 + title.cx, 3 + title.cy);
        // The title ends at least 27 pixels before the right side, so this point in the title's
        // row is pure background.
        TColor back = PixelAt(bmp.get(), w - 3, 3 + title.cy / 2);
        EXPECT_GT(CountNear(bmp.get(), titleRect, textColor, TextTolerance), 10);
        // At least a third of the title's box must still be background. A title painted on an
        // opaque box of another colour would fail here.
        EXPECT_GT(CountNear(bmp.get(), titleRect, back, 12), title.cx * title.cy / 3);
        int top = title.cy + 7;
        // Centres the 16-pixel image in the space under the title. With a title of 13 and h = 40,
        // top is 20 and imageY is 20 + 10 - 8 = 22.
        int imageY = top + (h - top) / 2 - 8;
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 5 + 8, imageY + 8), clRed));
        // The centre alone would tolerate a shift of several pixels. This probe, one pixel inside
        // the top left corner, fails as soon as the image sits two pixels too far right or down.
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 5 + 1, imageY + 1), clRed));
        // Follows the same centre line, lifted by 2. For a text height of 13 the halving gives 6,
        // so textY is 20 + 10 - 6 - 2 = 22, level with the image in that case.
        int textY = top + (h - top) / 2 - text.cy / 2 - 2;
        EXPECT_GT(
            CountNear(bmp.get(), TRect(26, textY, 26 + text.cx, textY + text.cy), textColor, TextTolerance),
            10);
        // Nothing of the text between the image and the text's start.
        EXPECT_EQ(CountNear(bmp.get(), TRect(22, top, 26, h - 1), textColor, 30), 0);
        Hint->HideHint();
        // Hiding clears the title and the image list, so each extended hint has to pass them
        // again, as the next pass of this loop does.
        EXPECT_TRUE(Hint->HintTitle().empty());
        EXPECT_EQ(Hint->HintImages(), nullptr);
    }
}

TEST_F(THintFixture, ImageIndexOutsideTheListIsIgnored) {
    TCustomImageList* images = RedImages();
    // One index below the range, the first one past the end of the one-image list, and one far
    // beyond it.
    for (int index : {-1, 1, 7}) {
        Hint->ActivateHintEx(TPoint{30, 30}, L"", L"Body", index, images);
        TSize text = Extent(L"Body");
        TRect r = WindowRect();
        // No space is kept for the missing image, but 4 pixels remain on top of the 6 of a plain
        // hint. A text 30 wide gives 40.
        EXPECT_EQ(r.Width(), text.cx + 4 + 6) << index;
        EXPECT_EQ(r.Height(), text.cy + 4) << index;
        auto bmp = PaintToBitmap(Window());
        EXPECT_EQ(CountNear(bmp.get(), TRect(0, 0, r.Width(), r.Height()), clRed, 30), 0) << index;
    }
}

TEST_F(THintFixture, LineSeparatorBreaksTheText) {
    // Each part is measured alone, without the separator, because the separator must not be drawn
    // or take up width.
    TSize one = Extent(L"First part"), two = Extent(L"Second");
    struct TCase {
        const wchar_t* Separator;
        const wchar_t* Text;
        int Lines;
    } cases[] = {
        {L"@@", L"First part@@Second", 2}, {L"|", L"First part|Second", 2}, {L"|", L"First part@@Second", 1}};
    // The third case shows that the separator is replaced, not added to: once "|" is set, "@@" is
    // ordinary text and the hint stays on one line.
    for (const TCase& c : cases) {
        Hint->SetLineSeparator(c.Separator);
        Hint->ActivateHint(TPoint{20, 20}, c.Text);
        TRect r = WindowRect();
        if (c.Lines == 2) {
            EXPECT_EQ(r.Width(), std::max(one.cx, two.cx) + 6) << c.Text;
            EXPECT_EQ(r.Height(), one.cy + two.cy + 4) << c.Text;
            // The second line is drawn: text colour on the lower half.
            auto bmp = PaintToBitmap(Window());
            EXPECT_GT(CountNear(bmp.get(), TRect(2, 2 + one.cy, 2 + two.cx, 2 + one.cy + two.cy),
                                ColorToRGB(clInfoText), TextTolerance),
                      5);
        } else {
            EXPECT_EQ(r.Height(), one.cy + 4) << c.Text;
        }
    }
}

TEST(TzkHintWindowAlone, WithoutAHintComponentShowsAPlainHint) {
    TzkHintWindow window(nullptr);
    // The rectangle supplies the position only. Its width of 90 gives way to the text's width plus
    // 6, as checked below.
    window.ActivateHint(TRect(10, 10, 100, 30), L"Nobody's hint");
    ASSERT_TRUE(window.HandleAllocated() && IsWindowVisible(window.Handle()));
    EXPECT_EQ(window.HintComponent(), nullptr);
    EXPECT_FALSE(window.Extended());
    RECT r{};
    GetWindowRect(window.Handle(), &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right - r.left, Extent(L"Nobody's hint").cx + 6);
}

// ---------------------------------------------------------------- activation and timing

TEST_F(THintFixture, DelayedHintWaitsForTheHintPauseAndHidesAfterTheHidePause) {
    Application->SetHintPause(150);
    Application->SetHintHidePause(300);
    SetCursorPos(120, 90);
    Hint->ActivateHint(L"Delayed");
    EXPECT_FALSE(Hint->IsVisible());
    // The checks fall at about 60 and 260 ms, on either side of the 150 ms pause. The hint is then
    // due to hide 300 ms after it appeared, at about 450, and the last check comes at about 710.
    PumpFor(60);
    EXPECT_FALSE(Hint->IsVisible());
    PumpFor(200);
    ASSERT_TRUE(Hint->IsVisible());
    TRect r = WindowRect();
    POINT cursor{};
    // Reads the real cursor position rather than relying on the one set above, since the pointer
    // may have been moved meanwhile.
    GetCursorPos(&cursor);
    EXPECT_EQ(r.Left, cursor.x);
    EXPECT_EQ(r.Top, cursor.y + CursorHeightMargin());
    PumpFor(450);
    EXPECT_FALSE(Hint->IsVisible());
    EXPECT_FALSE(Hint->Pending());
}

TEST_F(THintFixture, HintAtAPointShowsAtOnceAndStaysUntilHidden) {
    Application->SetHintHidePause(100);
    Hint->ActivateHint(TPoint{60, 70}, L"At once");
    EXPECT_TRUE(Hint->IsVisible());
    EXPECT_FALSE(Hint->Pending());
    // Pumps well beyond the hide pause of 100 ms: that pause applies to delayed hints and not to
    // one placed at a point.
    PumpFor(250);
    EXPECT_TRUE(Hint->IsVisible());
    Hint->HideHint();
    EXPECT_FALSE(Hint->IsVisible());
    // Still top-most while hidden.
    EXPECT_TRUE(GetWindowLongW(Window()->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(THintFixture, SecondRequestDuringThePauseReplacesTheFirst) {
    Application->SetHintPause(100);
    Hint->ActivateHint(L"First");
    PumpFor(50);
    Hint->ActivateHintEx(L"Title", L"Second", 0, nullptr);
    // At about 120 ms the first request would already have shown, at 100, while the second, made
    // at 50, is due at 150. The next check, at about 240, finds the second.
    PumpFor(70);
    EXPECT_FALSE(Hint->IsVisible()); // the pause started again
    PumpFor(120);
    ASSERT_TRUE(Hint->IsVisible());
    // The window's caption holds the body text; the title is kept apart from it.
    EXPECT_EQ(Window()->Caption(), L"Second");
    EXPECT_TRUE(Window()->Extended());
}

TEST_F(THintFixture, HideHintDuringThePauseCancelsIt) {
    Application->SetHintPause(80);
    Hint->ActivateHint(L"Never");
    Hint->HideHint();
    PumpFor(200);
    EXPECT_FALSE(Hint->IsVisible());
}

TEST_F(THintFixture, RectangleHintCentresBelowOrAbove) {
    // The rectangle form waits for the hint pause like the cursor form, so the pause is cut short
    // and then pumped past in each round.
    Application->SetHintPause(30);
    TRect from(100, 100, 180, 130);
    for (bool top : {false, true}) {
        Hint->ActivateHint(from, L"Around the rectangle", top);
        PumpFor(120);
        ASSERT_TRUE(Hint->IsVisible());
        TRect r = WindowRect();
        TSize text = Extent(L"Around the rectangle");
        int w = text.cx + 6, h = text.cy + 4;
        // Centred with integer halves: the rectangle's middle is 100 + 40 = 140, so a hint 90 wide
        // starts at 95. It touches the rectangle without a gap, with its top at 130 or its bottom
        // at 100.
        EXPECT_EQ(r.Left, from.Left + from.Width() / 2 - w / 2);
        EXPECT_EQ(top ? r.Bottom : r.Top, top ? from.Top : from.Bottom);
        EXPECT_EQ(r.Height(), h);
        Hint->HideHint();
    }
}

TEST_F(THintFixture, HintCrossingTheWorkAreaMovesToTheOtherSide) {
    TRect work = Screen->MonitorFromWindow(Host->Handle()).WorkareaRect;
    TSize text = Extent(L"Edge");
    int w = text.cx + 6, h = text.cy + 4;
    Hint->ActivateHint(TPoint{work.Right - 5, 40}, L"Edge");
    // The hint flips to the left of the point instead of just sliding back, leaving 2 pixels
    // between. With a right border of 1920 and w = 36, the point is 1915 and the left side 1877.
    // The other coordinate is left alone.
    EXPECT_EQ(WindowRect().Left, work.Right - 5 - (w + 2));
    EXPECT_EQ(WindowRect().Top, 40);
    Hint->ActivateHint(TPoint{40, work.Bottom - 3}, L"Edge");
    EXPECT_EQ(WindowRect().Left, 40);
    EXPECT_EQ(WindowRect().Top, work.Bottom - 3 - (h + 2));
    // Exactly fitting stays.
    Hint->ActivateHint(TPoint{work.Right - w, 40}, L"Edge");
    EXPECT_EQ(WindowRect().Left, work.Right - w);
}

TEST_F(THintFixture, HintsStayInsideTheWorkAreaOnAllFourSides) {
    TRect work = Screen->MonitorFromWindow(Host->Handle()).WorkareaRect;
    // Reads the window again on each call, so it judges the latest showing. Equality counts as
    // inside because right and bottom are exclusive borders.
    auto inside = [&] {
        TRect r = WindowRect();
        return r.Left >= work.Left && r.Top >= work.Top && r.Right <= work.Right && r.Bottom <= work.Bottom;
    };
    Application->SetHintPause(30);
    // Above a rectangle at the top of the screen.
    Hint->ActivateHint(TRect(100, work.Top + 2, 180, work.Top + 20), L"Above the top", true);
    PumpFor(120);
    ASSERT_TRUE(Hint->IsVisible());
    EXPECT_TRUE(inside());
    // Only 2 pixels are free above the rectangle, so the hint is pushed down to the border and
    // covers part of the rectangle.
    EXPECT_EQ(WindowRect().Top, work.Top);
    // Left of the screen.
    Hint->ActivateHint(TPoint{work.Left - 50, 40}, L"Left of it");
    EXPECT_TRUE(inside());
    EXPECT_EQ(WindowRect().Left, work.Left);
    // Wider than the work area: as wide as it, wrapped, and whole.
    std::wstring wide;
    // Grows the text until one line would need twice the work area's width. Wrapping then gives at
    // least two lines, and two lines plus the frame's 4 pixels already exceed the height checked
    // below.
    while (Extent(wide).cx < work.Width() * 2)
        wide += L"words that do not fit on one line ";
    Hint->ActivateHint(TPoint{40, 40}, wide);
    EXPECT_TRUE(inside());
    EXPECT_EQ(WindowRect().Width(), work.Width());
    EXPECT_GT(WindowRect().Height(), Extent(L"W").cy * 2);
}

// ---------------------------------------------------------------- alpha

BYTE LayeredAlpha(HWND Wnd) {
    BYTE alpha = 0;
    DWORD flags = 0;
    // 255 stands for opaque and is also returned when the attributes can't be read. The value
    // alone therefore doesn't tell a plain window from a layered one at full alpha; tests that
    // need the difference look at WS_EX_LAYERED as well.
    if (!(GetWindowLongW(Wnd, GWL_EXSTYLE) & WS_EX_LAYERED) ||
        !GetLayeredWindowAttributes(Wnd, nullptr, &alpha, &flags))
        return 255;
    return alpha;
}

TEST_F(THintFixture, AlphaBlendMakesALayeredWindowWithTheValue) {
    Hint->SetAlphaBlend(true);
    Hint->SetAlphaBlendValue(128);
    Hint->ActivateHint(TPoint{20, 20}, L"Translucent");
    EXPECT_TRUE(GetWindowLongW(Window()->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(LayeredAlpha(Window()->Handle()), 128);
    // Off again: the next showing is an ordinary window.
    Hint->SetAlphaBlend(false);
    // The translucent hint is still up here, so the layered style has to go without a HideHint in
    // between.
    Hint->ActivateHint(TPoint{20, 20}, L"Opaque");
    EXPECT_FALSE(GetWindowLongW(Window()->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(THintFixture, UnderHighContrastATranslucentHintIsOpaque) {
    Hint->SetAlphaBlend(true);
    Hint->SetAlphaBlendValue(128);
    // The alpha settings above stay on, so the override alone accounts for the missing layered
    // style. It ends with the test's scope.
    THighContrastOverride on(true);
    CheckSystemLook();
    Hint->ActivateHint(TPoint{20, 20}, L"Translucent");
    EXPECT_FALSE(GetWindowLongW(Window()->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(LayeredAlpha(Window()->Handle()), 255);
}

TEST_F(THintFixture, FadeStepsUpToTheAlphaBlendValue) {
    struct TCase {
        int Value;
        std::vector<int> Steps;
    } cases[] = {{210, {30, 60, 90, 120, 150, 180, 210}},
                 {5, {1, 2, 3, 4, 5}},
                 {255, {36, 72, 108, 144, 180, 216, 252, 255}}};
    // The expected values fit a step of value / 7 in whole numbers, at least 1, with the last step
    // cut to the value: 210 steps by 30, 5 by 1, and 255 by 36 up to 252 and then to 255.
    for (const TCase& c : cases) {
        Hint->SetAlphaBlend(true);
        Hint->SetAlphaBlendAnimation(true);
        Hint->SetAlphaBlendValue(static_cast<BYTE>(c.Value));
        Hint->ActivateHint(TPoint{20, 20}, L"Fading");
        HWND wnd = Window()->Handle();
        // The fade starts fully transparent, and activation itself takes no step.
        EXPECT_EQ(LayeredAlpha(wnd), 0) << c.Value;
        EXPECT_EQ(Window()->CurrentAlpha(), 0);
        // Ticks delivered by hand, so each step is seen.
        for (int expected : c.Steps) {
            // Perform calls the window directly. Real timer messages need a message loop, and none
            // is pumped here, so no extra tick can slip in between the steps.
            Window()->Perform(WM_TIMER, TzkHintWindow::FadeTimerId, 0);
            EXPECT_EQ(Window()->CurrentAlpha(), expected) << c.Value;
            EXPECT_EQ(LayeredAlpha(wnd), expected) << c.Value;
        }
        // The timer is gone once the value is reached.
        EXPECT_FALSE(KillTimer(wnd, TzkHintWindow::FadeTimerId)) << c.Value;
        Hint->HideHint();
    }
}

TEST_F(THintFixture, FadeReachesTheValueOnItsOwnTimer) {
    Hint->SetAlphaBlend(true);
    Hint->SetAlphaBlendAnimation(true);
    Hint->SetAlphaBlendValue(210);
    Hint->ActivateHint(TPoint{20, 20}, L"Fading");
    // The exact number of ticks by now depends on the system's timing, so the test accepts any
    // point part way, provided it is a whole number of 30-unit steps (210 / 7).
    PumpFor(90);
    int midway = LayeredAlpha(Window()->Handle());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 210);
    EXPECT_EQ(midway % 30, 0);
    PumpFor(400);
    EXPECT_EQ(LayeredAlpha(Window()->Handle()), 210);
}

// ---------------------------------------------------------------- application hints

BOOL CALLBACK FindShownHintWindow(HWND Wnd, LPARAM Data) {
    auto* w = dynamic_cast<THintWindow*>(FindControl(Wnd));
    // The owner check leaves out windows that a hint component shows for itself; the application's
    // control hints are owned by Application. Windows that aren't hint windows give null in the
    // cast and are passed over.
    if (w && IsWindowVisible(Wnd) && w->Owner() == Application) {
        *reinterpret_cast<THintWindow**>(Data) = w;
        // Returning FALSE ends the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

// The visible window of the application's control hints, or nil.
THintWindow* ShownHintWindow() {
    THintWindow* found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindShownHintWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Sets up a main form with two panels side by side, one showing its hint and one not. Deleting the
// form in TearDown also frees the panels and the hint components that tests create with it as
// owner.
struct TAppHintFixture : testing::Test {
    TForm* Main = nullptr;
    TCountingPanel* Panel = nullptr;
    TCountingPanel* Quiet = nullptr;
    void SetUp() override {
        Main = Application->CreateForm<TForm>();
        Main->SetPosition(poDesigned);
        Main->SetBorderStyle(bsNone);
        Main->SetBounds(0, 0, 300, 200);
        // The bar splits the hint into a short and a long part; the popup shows the short one,
        // "Panel hint".
        Panel = AddPanel(10, L"Panel hint|Its long part");
        Panel->SetShowHint(true);
        // ShowHint is not set here, so this panel follows its form, which shows no hints until a
        // test turns them on.
        Quiet = AddPanel(150, L"Not shown");
        // Before the form shows: the pointer may already rest on a panel.
        Application->SetHintPause(60);
        // Far longer than the tests pump, so a hint that vanishes was hidden by a click or a move
        // and not by timing out.
        Application->SetHintHidePause(5000);
        Main->Show();
        PumpMessages();
    }
    void TearDown() override { delete Main; }
    TCountingPanel* AddPanel(int X, const std::wstring& HintText) {
        auto* p = new TCountingPanel(Main);
        p->SetBounds(X, 10, 120, 80);
        p->SetHint(HintText);
        p->SetParent(Main);
        return p;
    }
    // Puts the cursor on the control and tells it the mouse moved there.
    void Hover(TWinControl* Control) {
        TPoint p = Control->ClientToScreen({30, 30});
        SetCursorPos(p.X, p.Y);
        // The pointer reaches the window first: a move reported before would be followed by a leave.
        PumpFor(40);
        MouseMoveTo(Control, 30, 30);
    }
};

TEST_F(TAppHintFixture, ControlHintShowsInThePlainHintWindowAfterThePause) {
    Hover(Panel);
    // Hover pumps for 40 ms, less than the 60 ms pause from SetUp, so the hint can't be up yet
    // even if the pause began with the cursor's move.
    EXPECT_EQ(ShownHintWindow(), nullptr);
    PumpFor(200);
    THintWindow* w = ShownHintWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::wstring(w->ClassName()), L"THintWindow");
    EXPECT_EQ(w->Caption(), L"Panel hint");
    // A click hides it.
    SendMouse(Panel, WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
    SendMouse(Panel, WM_LBUTTONUP, 30, 30);
    EXPECT_EQ(ShownHintWindow(), nullptr);
}

TEST_F(TAppHintFixture, ControlWithoutShowHintShowsNone) {
    Hover(Quiet);
    PumpFor(200);
    EXPECT_EQ(ShownHintWindow(), nullptr);
}

// Answers CM_HINTSHOW: refuses the hint, or rewrites its text.
class THintShowPanel : public TCountingPanel {
    VCL_CLASS(THintShowPanel, TCountingPanel)
  public:
    using TCountingPanel::TCountingPanel;
    bool Refuse = false;
    void Dispatch(TMessage& Message) override {
        // The message carries a THintInfo that the receiver may edit. A result of 0 lets the hint
        // show and 1 refuses it. The text is rewritten in both cases, so the result alone decides
        // whether it appears.
        if (Message.Msg == CM_HINTSHOW) {
            auto* info = reinterpret_cast<THintInfo*>(Message.LParam);
            EXPECT_EQ(info->HintControl, this);
            info->HintStr = L"Rewritten";
            Message.Result = Refuse ? 1 : 0;
            return;
        }
        TCountingPanel::Dispatch(Message);
    }
};

TEST_F(TAppHintFixture, ParentShowHintAndHintShowDecideWhatShows) {
    // The form shows hints: a child that follows its parent shows its own.
    Main->SetShowHint(true);
    Hover(Quiet);
    PumpFor(200);
    ASSERT_NE(ShownHintWindow(), nullptr);
    EXPECT_EQ(ShownHintWindow()->Caption(), L"Not shown");
    // CM_HINTSHOW may change the text or refuse the hint.
    for (bool refuse : {false, true}) {
        auto* p = new THintShowPanel(Main);
        p->SetBounds(10, 100, 120, 80);
        p->SetHint(L"Original");
        // Set before the panel gets its parent, so the answer is already fixed when the first
        // mouse message can reach it.
        p->Refuse = refuse;
        p->SetParent(Main);
        PumpMessages();
        Hover(p);
        PumpFor(200);
        THintWindow* w = ShownHintWindow();
        if (refuse) {
            EXPECT_EQ(w, nullptr);
        } else {
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->Caption(), L"Rewritten");
        }
        // Moves the pointer off the panel first, so that the application isn't still hovering a
        // control that is about to be deleted.
        Hover(Quiet);
        delete p;
    }
}

TEST_F(TAppHintFixture, ActiveForApplicationMakesControlHintsStyled) {
    auto* hint = new TzkHint(Main);
    // Creating the component changes nothing yet; activating it swaps the global hint window
    // class.
    EXPECT_EQ(std::wstring(HintWindowClass.ClassName), L"THintWindow");
    hint->SetActiveForApplication(true);
    EXPECT_EQ(std::wstring(HintWindowClass.ClassName), L"TzkHintWindow");
    Hover(Panel);
    PumpFor(200);
    auto* w = dynamic_cast<TzkHintWindow*>(ShownHintWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->AppHint());
    EXPECT_EQ(w->HintComponent(), hint);
    EXPECT_FALSE(w->Extended());
    EXPECT_EQ(w->Caption(), L"Panel hint");
    // Below the cursor by the visible cursor height, plain size.
    RECT r{};
    GetWindowRect(w->Handle(), &r);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(r.top, cursor.y + CursorHeightMargin());
    EXPECT_EQ(r.bottom - r.top, Extent(L"Panel hint").cy + 4);
    // The component's settings apply to the application's hints too.
    hint->SetActiveForApplication(false);
    // Switching the setting off leaves the class in place. Freeing the component is what brings
    // THintWindow back, and TearDown does that here by deleting the form that owns it.
    EXPECT_EQ(std::wstring(HintWindowClass.ClassName), L"TzkHintWindow");
}

TEST_F(TAppHintFixture, AHintComponentOffTheMainFormOrFreedLeavesControlHintsShowing) {
    // Active for the application but owned by another form: the main form has no such component.
    TForm other(nullptr);
    // Deleted by hand below although the local form owns it. A VCL component takes itself off its
    // owner's list when destroyed, so the form doesn't free it again.
    auto* hint = new TzkHint(&other);
    hint->SetActiveForApplication(true);
    Hover(Panel);
    PumpFor(200);
    auto* w = dynamic_cast<TzkHintWindow*>(ShownHintWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), L"Panel hint");
    EXPECT_FALSE(w->Extended());
    // Takes the shown hint down before its component is freed.
    Hover(Quiet);
    PumpFor(50);
    // Freed: the application's hints go back to the plain window class and keep showing.
    delete hint;
    EXPECT_EQ(std::wstring(HintWindowClass.ClassName), L"THintWindow");
    Hover(Panel);
    PumpFor(200);
    THintWindow* plain = ShownHintWindow();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(std::wstring(plain->ClassName()), L"THintWindow");
    EXPECT_EQ(plain->Caption(), L"Panel hint");
}

TEST_F(TAppHintFixture, LeavingTheControlHidesTheApplicationHint) {
    new TzkHint(Main);
    // A new component is appended to its owner's list, so it is the last one. The panels are in
    // that list too, so the lookup must come before anything else is created on the form.
    static_cast<TzkHint*>(Main->Components(Main->ComponentCount() - 1))->SetActiveForApplication(true);
    Hover(Panel);
    PumpFor(200);
    ASSERT_NE(ShownHintWindow(), nullptr);
    // Onto the control without a hint: the hint goes.
    Hover(Quiet);
    // With the 40 ms inside Hover this passes the 60 ms pause, so the check also proves that no
    // new hint appeared for the second panel.
    PumpFor(50);
    EXPECT_EQ(ShownHintWindow(), nullptr);
}

} // namespace
