/*
 * Checks the memo as a live window: its prompt, backgrounds, scrolling, redraw state and text
 * colours. Most tests set properties, show the form and then read pixels of the client area with
 * CaptureClient, or send the native control's messages and look at the answer. Where an effect
 * arrives through the message queue, PumpMessages has to run before the check. The last test
 * builds its own form, once with the memo on a title bar panel and once directly on the form.
 */
#include "kit/controls/memo.h"
#include "kit/controls/panel.h"
#include "tests/kit/controls/fillcollection.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// A bordered 220 x 120 memo with a large bold font on a form.
struct TMemoFixture : testing::Test {
    THostForm Host{400, 300, clWhite};
    TzkMemo* Memo = nullptr;

    void SetUp() override {
        Memo = new TzkMemo(Host.Form());
        Memo->SetBounds(10, 10, 220, 120);
        // A negative height asks for the character height without internal leading. Large bold
        // strokes give pixels of the full text colour, which the exact comparison in HasColour
        // needs.
        Memo->Font()->SetHeight(-18);
        Memo->Font()->SetStyle(TFontStyles{fsBold});
        Memo->SetParent(Host.Form());
    }
    // Each line ends with a break, so an empty line follows the last one: 3 gives W0, W1, W2 and
    // an empty fourth line. The short words leave the right side free for background probes.
    void FillLines(int Count) {
        std::wstring text;
        for (int i = 0; i < Count; ++i)
            text += L"W" + std::to_wstring(i) + L"\r\n";
        Memo->SetText(text);
    }
    // The native control counts from 0, so an unscrolled memo answers 0.
    int FirstVisibleLine() {
        return static_cast<int>(SendMessageW(Memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
    }
    bool Redrawing() { return !Memo->RedrawSuspended(); }
    static bool HasColour(TBitmap* Bitmap, TColor Color) {
        // System colours such as clGrayText are indexes and not pixel values; they must be
        // resolved before they can match a pixel.
        const TColor rgb = ColorToRGB(Color);
        for (int y = 0; y < Bitmap->Height(); ++y)
            for (int x = 0; x < Bitmap->Width(); ++x)
                if (PixelAt(Bitmap, x, y) == rgb)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(TMemoFixture, PromptTextShowsWhileEmptyAndUnfocusedAsAsked) {
    Memo->SetPromptText(L"WWW WWW");
    Host.Show();
    EXPECT_TRUE(HasColour(CaptureClient(Memo).get(), clGrayText));

    Memo->SetHidePromptTextIfFocused(true);
    Memo->SetFocus();
    PumpMessages();
    EXPECT_FALSE(HasColour(CaptureClient(Memo).get(), clGrayText));
    // The memo still has the focus here, so the prompt's return is due to this option alone.
    Memo->SetHidePromptTextIfFocused(false);
    EXPECT_TRUE(HasColour(CaptureClient(Memo).get(), clGrayText));

    // Goes in as a typed character and not through SetText, so the prompt must also give way to
    // input that the native control handles itself.
    SendMessageW(Memo->Handle(), WM_CHAR, L'a', 0);
    EXPECT_EQ(Memo->Text(), L"a");
    EXPECT_FALSE(HasColour(CaptureClient(Memo).get(), clGrayText));

    Memo->SetText(L"");
    Memo->SetPromptTextColor(clRed);
    EXPECT_TRUE(HasColour(CaptureClient(Memo).get(), clRed));
}

TEST_F(TMemoFixture, TransparentMemoShowsThePanelsWallpaperAlsoAfterScrolling) {
    auto* panel = new TzkPanel(Host.Form());
    panel->SetBounds(0, 0, 300, 200);
    panel->SetWallpapers(new TFillCollection(Host.Form(), clGreen, true));
    panel->SetWallpaperIndex(0);
    panel->SetParent(Host.Form());
    // Moves the memo from the form to the panel. Its 220 x 120 area at (10, 10) lies wholly inside
    // the 300 x 200 wallpaper, so green is expected behind any part of the text.
    Memo->SetParent(panel);
    Memo->SetScrollBars(ssVertical);
    Memo->SetTransparent(true);
    FillLines(30);
    Host.Show();
    EXPECT_EQ(PixelAt(CaptureClient(Memo).get(), 150, 60), clGreen); // right of the short lines
    EXPECT_TRUE(HasColour(CaptureClient(Memo).get(), clWindowText));

    // Scrolling moves the text while the wallpaper has to stay in place behind it, so both are
    // checked again afterwards.
    SendMessageW(Memo->Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(FirstVisibleLine(), 0);
    EXPECT_TRUE(Redrawing());
    auto shot = CaptureClient(Memo);
    EXPECT_EQ(PixelAt(shot.get(), 150, 60), clGreen);
    EXPECT_TRUE(HasColour(shot.get(), clWindowText));

    Memo->SetTransparent(false);
    // An opaque memo lets go of the parent's background and is filled with its window colour.
    EXPECT_EQ(Memo->ParentBackground(), nullptr);
    EXPECT_EQ(PixelAt(CaptureClient(Memo).get(), 150, 60), ColorToRGB(clWindow));
}

TEST_F(TMemoFixture, OwnWallpaperAndTheBackgroundImageOfTheState) {
    auto* images = new TFillCollection(Host.Form(), clBlue, false);
    Memo->SetCustomImages(images);
    Memo->SetCustomBackgroundImageHotIndex(0); // only while focused
    Host.Show();
    EXPECT_EQ(PixelAt(CaptureClient(Memo).get(), 150, 60), ColorToRGB(clWindow));
    Memo->SetFocus();
    PumpMessages();
    // The hot image appears once the memo is focused; before that the same pixel had the window
    // colour.
    EXPECT_EQ(PixelAt(CaptureClient(Memo).get(), 150, 60), clBlue);

    auto* wallpaper = new TFillCollection(Host.Form(), clGreen, false);
    Memo->SetWallpapers(wallpaper);
    Memo->SetWallpaperIndex(0);
    // The memo is still focused, so the blue state image applies too; green shows that the
    // wallpaper wins over it.
    EXPECT_EQ(PixelAt(CaptureClient(Memo).get(), 150, 60), clGreen);
    delete wallpaper;
    // The memo must forget a freed collection, or its next paint would use a dead object.
    EXPECT_EQ(Memo->Wallpapers(), nullptr);
}

TEST_F(TMemoFixture, OneWheelNotchScrollsOneLine) {
    Memo->SetScrollBars(ssVertical);
    FillLines(40);
    Host.Show();
    for (int delta : {-WHEEL_DELTA, -3 * WHEEL_DELTA, -1}) {
        int before = FirstVisibleLine();
        // The cast keeps the low 16 bits, so -120 travels as 0xFF88 and is read back as a signed
        // value.
        SendMessageW(Memo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        EXPECT_EQ(FirstVisibleLine(), before + 1) << delta;
    }
    SendMessageW(Memo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA * 2), 0);
    EXPECT_EQ(FirstVisibleLine(), 2);
    EXPECT_TRUE(Redrawing());
}

TEST_F(TMemoFixture, RedrawNeverStaysOffAfterTheMemoScrollsItself) {
    Memo->SetScrollBars(ssVertical);
    FillLines(40);
    Host.Show();
    SendMessageW(Memo->Handle(), EM_LINESCROLL, 0, 5);
    EXPECT_EQ(FirstVisibleLine(), 5);
    EXPECT_TRUE(Redrawing());
    Memo->SetSelStart(0);
    SendMessageW(Memo->Handle(), EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(FirstVisibleLine(), 0);
    EXPECT_TRUE(Redrawing());
    // A scroll notification (as the selection drag's auto-scroll sends): redraw goes off for the
    // scroll that follows and on again once it is done.
    Memo->Perform(CN_COMMAND, MAKEWPARAM(0, EN_VSCROLL), reinterpret_cast<LPARAM>(Memo->Handle()));
    // Nothing has pumped messages since the notification, so redraw is still off; the pump below
    // lets it come back on.
    EXPECT_FALSE(Redrawing());
    PumpMessages();
    EXPECT_TRUE(Redrawing());
    // Looks at real pixels too, as a restored flag alone would not prove that the memo paints
    // again.
    EXPECT_TRUE(HasColour(CaptureClient(Memo).get(), clWindowText));
}

TEST_F(TMemoFixture, DisabledMemoDrawsItsLinesInTheDisabledColour) {
    FillLines(3);
    Memo->SetEnabled(false);
    Host.Show();
    auto shot = CaptureClient(Memo);
    EXPECT_TRUE(HasColour(shot.get(), clGrayText));
    EXPECT_FALSE(HasColour(shot.get(), clWindowText));

    // The style comes after the first capture, so the checks above see the system's grey and the
    // one below the style's red.
    TStateStyleGuard style;
    style.Style->FontColors[sfEditBoxTextDisabled] = clRed;
    Memo->FullRepaint();
    EXPECT_TRUE(HasColour(CaptureClient(Memo).get(), clRed));
}

TEST_F(TMemoFixture, TextColourAnswersAndPromptColours) {
    Host.Show();
    Memo->Font()->SetColor(clMaroon);
    HDC dc = GetDC(Memo->Handle());
    // Starts from the opposite mode, so that TRANSPARENT below can only come from the memo's
    // answer.
    SetBkMode(dc, OPAQUE);
    LRESULT brush = Memo->Perform(CN_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), 0);
    // A null brush fills nothing, so the native control leaves the background behind its text
    // alone.
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(dc), static_cast<COLORREF>(clMaroon)); // no style: the font's colour

    // Each style entry gets a colour of its own, so a result tells which entry it was taken from.
    TStateStyleGuard style;
    style.Style->SystemColors[clWindowText] = clNavy;
    style.Style->SystemColors[clMaroon] = clOlive;
    style.Style->FontColors[sfEditBoxTextDisabled] = clTeal;
    style.Style->SetTextColor(ThemedDetails(tbCheckBoxUncheckedNormal), clPurple);
    style.Style->SetTextColor(ThemedDetails(tbCheckBoxUncheckedDisabled), clSilver);
    // Normally the text takes the style's window text (navy) and the prompt its disabled edit text
    // (teal). A transparent memo uses the check box colours instead. With its own font colour,
    // maroon goes through the style and becomes olive. Without seFont the style is left out: plain
    // maroon, and clGrayText for the prompt.
    struct TCase {
        bool Transparent, UseFontColor;
        TStyleElements Elements;
        TColor Text, Prompt;
    } cases[] = {
        {false, false, {seFont, seClient, seBorder}, clNavy, clTeal},
        {true, false, {seFont, seClient, seBorder}, clPurple, clSilver},
        {false, true, {seFont, seClient, seBorder}, clOlive, clTeal},
        {false, false, {seClient, seBorder}, clMaroon, clGrayText},
    };
    for (const TCase& c : cases) {
        Memo->SetTransparent(c.Transparent);
        Memo->SetUseFontColorToStyleColor(c.UseFontColor);
        Memo->SetStyleElements(c.Elements);
        Memo->Perform(CN_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), 0);
        // The device context holds a resolved colour, so the expected one is resolved too;
        // PromptColor below is compared as it is returned, system colour included.
        EXPECT_EQ(GetTextColor(dc), static_cast<COLORREF>(ColorToRGB(c.Text)))
            << c.Transparent << c.UseFontColor;
        EXPECT_EQ(Memo->PromptColor(), c.Prompt) << c.Transparent << c.UseFontColor;
    }
    ReleaseDC(Memo->Handle(), dc);
}

TEST_F(TMemoFixture, OpaqueLayeredModeNeedsWindows10Build17134) {
    for (auto [build, layered] : {std::pair{17133, false}, std::pair{17134, true}}) {
        // The version must be in place before the memo's window is created, since the extended
        // style is read from that window. The two builds lie directly on either side of the limit.
        TWindowsVersionGuard version(10, 0, build);
        auto* memo = new TzkMemo(Host.Form());
        memo->SetFluentUIOpaque(true);
        memo->SetParent(Host.Form());
        bool isLayered = GetWindowLongW(memo->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED;
        EXPECT_EQ(isLayered, layered) << build;
        delete memo;
    }
}

TEST(TzkMemoOnTitleBar, AColourRequestRepaintsTheMemoOnceAfterwards) {
    // The native control's own drawing (here: a red fill standing for it) is followed by one
    // opaque repaint of the whole memo, on a title bar panel only.
    for (bool onTitleBar : {true, false}) {
        THostForm host(300, 100);
        auto* panel = new TTitleBarPanel(host.Form());
        panel->SetBounds(0, 0, 300, 40);
        panel->SetParent(host.Form());
        host->CustomTitleBar()->SetEnabled(true);
        auto* memo = new TzkMemo(host.Form());
        memo->SetBorderStyle(bsNone);
        memo->SetColor(clYellow);
        memo->SetBounds(20, 5, 120, 30);
        memo->SetParent(onTitleBar ? static_cast<TWinControl*>(panel) : host.Form());
        host.Show();
        ASSERT_EQ(IsTitleBarPanelChild(memo), onTitleBar);
        // Draws straight to the window and past the memo's own painting, so the red stays until
        // something repaints the memo.
        auto scribble = [&] {
            TWindowDC dc(memo->Handle());
            RECT r{0, 0, memo->Width(), memo->Height()};
            TBrushHandle red(CreateSolidBrush(clRed));
            FillRect(dc, &r, red);
        };
        scribble();
        {
            // The inner block gives the device context back before the queue is pumped and the
            // posted repaint runs.
            TWindowDC dc(memo->Handle());
            memo->Perform(CN_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()), 0);
        }
        PumpMessages();
        EXPECT_EQ(PixelAt(CaptureClient(memo).get(), 60, 15), onTitleBar ? clYellow : clRed) << onTitleBar;
        // The repaint's own colour requests post nothing more: the memo stays as it is left.
        scribble();
        PumpMessages();
        EXPECT_EQ(PixelAt(CaptureClient(memo).get(), 60, 15), clRed) << onTitleBar;
    }
}
