/*
 * Checks how the kit's buttons paint and react, largely by probing single pixels. The fixture's
 * button is 100 by 40; painting tests call DrawControl for a chosen state on a white bitmap, so
 * mouse and focus take no part and an untouched pixel reads white. Tests of menus, focus and keys
 * show the host form first, send messages and then look at the state, the click count or the
 * picture. Under the state style a normal face is olive, a hot one lime and a pressed one blue,
 * and the expected colours lean on that. Small subclasses set inherited flags or record what the
 * button asks them to draw.
 */
#include "kit/controls/button.h"
#include "kit/controls/panel.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"

using namespace zk;
using namespace zktest;

namespace {

// Reaches the button machine's flags that tests cannot produce through messages alone.
class TButtonProbe : public TzkButton {
    VCL_CLASS(TButtonProbe, TzkButton)
  public:
    using TzkButton::TzkButton;
    // Overrides what the real cursor did: a button under the pointer would be hot for that reason
    // alone.
    void SetMouseIn(bool V) { FMouseIn = V; }
    // Gives the look of an open menu without opening one, so the painting can be read without a
    // menu loop. No menu closes to reset the flag, so the test does that itself.
    void SetMenuDroppedDown(bool V) { FMenuDroppedDown = V; }
    void MarginAndSpacing(int& M, int& S) const { ContentMarginAndSpacing(Images(), M, S); }
};

// A themed button that records what it is asked to draw.
class TContentProbe : public TzkThemedCustomButton {
    VCL_CLASS(TContentProbe, TzkThemedCustomButton)
  public:
    using TzkThemedCustomButton::TzkThemedCustomButton;
    // Adds up over the renders of a test, so an expected count includes the earlier ones; Rect and
    // State hold the latest call.
    int Calls = 0;
    TRect Rect;
    TzksCtrlState State = zksNormal;
    TColor FontColor = clNone;

  protected:
    void DrawContent(TCanvas* Canvas, const TRect& R, TzksCtrlState CtrlState) override {
        ++Calls;
        Rect = R;
        State = CtrlState;
        FontColor = Canvas->Font()->Color();
    }
};

// A TColor keeps red in the low byte, so shift 0 is red, 8 green and 16 blue: clBlue is $FF0000
// and gives 255 at shift 16 and 0 at the others.
int Channel(TColor C, int Shift) {
    return (C >> Shift) & 0xFF;
}
// Compares channel by channel, so the largest single difference decides, not the sum: with
// tolerance 8, a red of 247 against 255 passes and 246 fails.
testing::AssertionResult NearColor(TColor Actual, TColor Expected, int Tolerance = 8) {
    // System colours are codes rather than RGB values and have to be resolved first; Actual is a
    // pixel read from a bitmap.
    Expected = ColorToRGB(Expected);
    for (int s : {0, 8, 16})
        if (std::abs(Channel(Actual, s) - Channel(Expected, s)) > Tolerance)
            return testing::AssertionFailure()
                   << std::hex << "colour $" << Actual << ", expected $" << Expected;
    return testing::AssertionSuccess();
}

// Ends the menu a test has opened. An open menu runs its own message loop and holds up the caller,
// but that loop still dispatches timers, so control comes back through here.
VOID CALLBACK CloseMenu(HWND, UINT, UINT_PTR Id, DWORD) {
    // The timer has no window, so it is killed by the id the system gave it; left alive it would
    // keep firing and close later menus too.
    KillTimer(nullptr, Id);
    EndMenu();
}

// Gives each test a fresh host with one button and a click counter. The form owns the buttons, so
// the tests keep plain pointers and delete none of them.
struct TzkButtonTest : testing::Test {
    THostForm Host{400, 200};
    TButtonProbe* B = nullptr;
    int Clicks = 0;
    void SetUp() override {
        B = Make(10);
        B->OnClick = [this](TObject*) { ++Clicks; };
    }
    TButtonProbe* Make(int Left) {
        auto* b = new TButtonProbe(Host.Form());
        b->SetBounds(Left, 10, 100, 40);
        b->SetParent(Host.Form());
        // An empty caption keeps text away from the centre, where the probes at (50, 20) read the
        // face.
        b->SetCaption(L"");
        return b;
    }
    // The button's painting of a state over white.
    std::unique_ptr<TBitmap> Render(TzkCustomControl* Control, TzksCtrlState State) {
        auto bmp = std::make_unique<TBitmap>(Control->Width(), Control->Height());
        bmp->Canvas()->Brush()->SetColor(clWhite);
        bmp->Canvas()->FillRect(TRect(0, 0, Control->Width(), Control->Height()));
        Control->DrawControl(bmp->Canvas(), State);
        return bmp;
    }
    std::unique_ptr<TBitmap> Render(TzksCtrlState State = zksNormal) { return Render(B, State); }
};

// Builds 16 by 16 single-colour images, indexed in the order of Colors, so a probed pixel tells
// which index was drawn. The returned pointer destroys the list when the test body ends, before
// the fixture's form goes.
std::unique_ptr<TCustomImageList> SolidImages(TComponent* Owner, std::initializer_list<TColor> Colors) {
    auto list = std::make_unique<TCustomImageList>(Owner, 16, 16);
    for (TColor c : Colors) {
        TBitmap bmp(16, 16);
        bmp.SetPixelFormat(pf24bit);
        bmp.Canvas()->Brush()->SetColor(c);
        bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
        // Fuchsia pixels become transparent, so fuchsia itself cannot serve as an image colour
        // here.
        list->AddMasked(&bmp, clFuchsia);
    }
    return list;
}

} // namespace

// Each kind's face in the normal and the hot state, probed inside the face away from its edges.
// 'N' normal face, 'H' hot face, 'S' a face (the spin elements number their states their own
// way), 'W' no face (the white background).
TEST_F(TzkButtonTest, EveryStyleKindPaintsItsFaceOrNone) {
    TStateStyleGuard style;
    struct TCase {
        TzkButtonStyleKind Kind;
        char Normal, Hot;
    } cases[] = {
        {zkbsPushButton, 'N', 'H'},
        {zkbsToolButton, 'N', 'H'},
        {zkbsPushButtonTransparent, 'W', 'H'},
        {zkbsToolButtonTransparent, 'W', 'H'},
        {zkbsTransparent, 'W', 'W'},
        {zkbsLink, 'W', 'W'},
        {zkbsHeaderSection, 'N', 'H'},
        {zkbsUpSpinButton, 'S', 'S'},
        {zkbsDownSpinButton, 'S', 'S'},
        {zkbsLeftSpinButton, 'S', 'S'},
        {zkbsRightSpinButton, 'S', 'S'},
        {zkbsDropDownButton, 'N', 'H'},
        {zkbsCustomImage, 'W', 'W'}, // no collection
        {zkbsCustomImageOverContent, 'W', 'W'},
        {zkbsTab, 'N', 'H'},
        {zkbsTabTransparent, 'W', 'H'},
        {zkbsSegmentedLeft, 'N', 'H'},
        {zkbsSegmentedMiddle, 'N', 'H'},
        {zkbsSegmentedRight, 'N', 'H'},
        {zkbsSegmentedToolLeft, 'N', 'H'},
        {zkbsSegmentedToolMiddle, 'N', 'H'},
        {zkbsSegmentedToolRight, 'N', 'H'},
        {zkbsDropDownCombo, 'N', 'H'},
    };
    auto check = [&](char What, TzksCtrlState State) {
        const TColor pixel = PixelAt(Render(State).get(), 50, 20);
        // Turns the comparison round: a pixel that differs from white by more than 8 in some
        // channel counts as a face, whatever its colour.
        if (What == 'S')
            return NearColor(pixel, clWhite) ? testing::AssertionFailure() << "no face"
                                             : testing::AssertionSuccess();
        return NearColor(pixel, What == 'N' ? clOlive : What == 'H' ? clLime : clWhite);
    };
    for (const TCase& c : cases) {
        B->SetStyleKind(c.Kind);
        EXPECT_TRUE(check(c.Normal, zksNormal)) << "kind " << static_cast<int>(c.Kind);
        EXPECT_TRUE(check(c.Hot, zksHot)) << "kind " << static_cast<int>(c.Kind);
    }
}

TEST_F(TzkButtonTest, ColorButtonTakesTheOptionColoursOfEachState) {
    B->SetStyleKind(zkbsColorButton);
    TzkButtonColorOptions* o = B->ColorOptions();
    o->SetStyleColors(false);
    o->SetNormalColor(clRed);
    o->SetHotColor(clLime);
    o->SetPressedColor(clBlue);
    o->SetFocusedColor(clYellow);
    o->SetDisabledColor(clSilver);
    o->SetFrameNormalColor(clBlack);
    o->SetFrameHotColor(clNavy);
    o->SetFramePressedColor(clMaroon);
    o->SetFrameFocusedColor(clPurple);
    o->SetFrameDisabledColor(clGray);
    // The frame covers x = 0 and 1, so the probes at x = 1 and x = 2 sit on either side of its
    // inner edge and pin the width: a frame of 1 fails the first, one of 3 the second.
    o->SetFrameWidth(2);
    struct TCase {
        TzksCtrlState State;
        TColor Face, Frame;
    } cases[] = {{zksNormal, clRed, clBlack},
                 {zksHot, clLime, clNavy},
                 {zksPressed, clBlue, clMaroon},
                 {zksFocused, clYellow, clPurple},
                 {zksDisabled, clSilver, clGray}};
    for (const TCase& c : cases) {
        auto bmp = Render(c.State);
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 20), c.Face)) << static_cast<int>(c.State);
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 1, 20), c.Frame)) << static_cast<int>(c.State);
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 2, 20), c.Face)) << static_cast<int>(c.State);
    }
    // clNone paints nothing of that part.
    o->SetNormalColor(clNone);
    o->SetFrameNormalColor(clNone);
    auto bmp = Render(zksNormal);
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 20), clWhite));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 0, 20), clWhite));
}

TEST_F(TzkButtonTest, ColorOptionsReportChangesAndAnswerForTheirState) {
    int changes = 0;
    TzkButtonColorOptions options;
    options.OnChange = [&](TObject*) { ++changes; };
    options.SetHotColor(clRed);
    // The same colour again is no change, so the three setter calls before the check add up to one
    // report.
    options.SetHotColor(clRed);
    options.SetFrameWidth(-1); // ignored
    EXPECT_EQ(changes, 1);
    // The state picks which colour FaceColor answers with, so it has to be set before asking.
    options.SetState(zksHot);
    EXPECT_EQ(options.FaceColor(), ColorToRGB(clRed));
    options.SetState(zksPressed);
    options.SetStyleColors(false);
    // ColorToRGB would have turned this system colour code into a plain RGB value, so equality
    // with the constant shows that nothing was resolved.
    EXPECT_EQ(options.FaceColor(), clBtnShadow); // unresolved without style colours
}

TEST_F(TzkButtonTest, CustomImagesPerStateWithoutFallback) {
    TzkImageCollection images(Host.Form());
    for (TColor c : {clRed, clBlue}) {
        TBitmap bmp(20, 20);
        bmp.SetPixelFormat(pf24bit);
        bmp.Canvas()->Brush()->SetColor(c);
        bmp.Canvas()->FillRect(TRect(0, 0, 20, 20));
        TzkImageCollectionItem* item = images.Images()->Add();
        item->SetBitmap(&bmp);
        // The 20 by 20 bitmap has to stretch over the 100 by 40 button for the probe at (50, 20)
        // to land on it.
        item->SetDrawStyle(idsStretch);
    }
    B->SetStyleKind(zkbsCustomImage);
    B->SetCustomImages(&images);
    B->SetCustomImageNormalIndex(0);
    B->SetCustomImagePressedIndex(1);
    EXPECT_TRUE(NearColor(PixelAt(Render(zksNormal).get(), 50, 20), clRed));
    EXPECT_TRUE(NearColor(PixelAt(Render(zksPressed).get(), 50, 20), clBlue));
    EXPECT_TRUE(NearColor(PixelAt(Render(zksHot).get(), 50, 20), clWhite)); // index -1: no face
    // Over the content: drawn after the caption, so it covers it.
    B->SetStyleKind(zkbsCustomImageOverContent);
    bool contentDrawn = false;
    B->OnPaintContent = [&](TCanvas* Canvas, const TRect&, TzksCtrlState) {
        contentDrawn = true;
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(clLime);
        // Fills the whole button lime, so red at the probe must come from an image drawn
        // afterwards.
        Canvas->FillRect(TRect(0, 0, 100, 40));
    };
    EXPECT_TRUE(NearColor(PixelAt(Render(zksNormal).get(), 50, 20), clRed));
    EXPECT_TRUE(contentDrawn);
    // The button still holds index 0, but no item is behind it now, so the lime content stays
    // uncovered.
    images.Images()->Clear();
    EXPECT_TRUE(NearColor(PixelAt(Render(zksNormal).get(), 50, 20), clLime)); // a missing index draws nothing
}

TEST_F(TzkButtonTest, LinkIsUnderlinedOnlyWhileHotPressedOrFocused) {
    bool underlined = false;
    B->OnPaintContent = [&](TCanvas* Canvas, const TRect&, TzksCtrlState) {
        // The canvas arrives with the font already set up for the state, so the underline can be
        // read here without looking for text pixels.
        underlined = Canvas->Font()->Style().Contains(fsUnderline);
    };
    struct TCase {
        TzkButtonStyleKind Kind;
        TzksCtrlState State;
        bool Underlined;
    } cases[] = {{zkbsLink, zksNormal, false},       {zkbsLink, zksHot, true},
                 {zkbsLink, zksPressed, true},       {zkbsLink, zksFocused, true},
                 {zkbsLink, zksDisabled, false},     {zkbsTransparent, zksHot, false},
                 {zkbsPushButton, zksPressed, false}};
    for (const TCase& c : cases) {
        B->SetStyleKind(c.Kind);
        // The bitmap is thrown away; the call matters for running the handler above with this kind
        // and state.
        Render(c.State);
        EXPECT_EQ(underlined, c.Underlined) << static_cast<int>(c.Kind) << " " << static_cast<int>(c.State);
    }
    EXPECT_FALSE(B->Font()->Style().Contains(fsUnderline)); // the control's own font is untouched
}

TEST_F(TzkButtonTest, CaptionColourFollowsTheStyleTheDisabledRuleAndDisabledFontColor) {
    TColor seen = clNone;
    B->OnPaintContent = [&](TCanvas* Canvas, const TRect&, TzksCtrlState) { seen = Canvas->Font()->Color(); };
    B->Font()->SetColor(clMaroon);
    Render(zksNormal);
    EXPECT_EQ(seen, clMaroon); // the system look keeps the font's colour
    B->Font()->SetColor(clBtnText);
    // With no style elements the style has no say in the font, so a disabled caption falls back to
    // the system's grey. They are switched on again below to get the style's own disabled colour.
    B->SetStyleElements(TStyleElements{});
    Render(zksDisabled);
    EXPECT_EQ(seen, clGrayText); // without the style's font colours
    B->SetStyleElements(TStyleElements{seFont, seClient, seBorder});
    B->Font()->SetColor(clMaroon);
    Render(zksDisabled);
    EXPECT_EQ(ColorToRGB(seen), ColorToRGB(GetPushButtonTextColor(zksDisabled, B)));
    B->SetDisabledFontColor(clRed);
    Render(zksDisabled);
    EXPECT_EQ(seen, clRed);
    // The disabled colour must not leak into other states: hot takes the font's maroon again.
    Render(zksHot);
    EXPECT_EQ(seen, clMaroon);
    // Transparent kinds may take the button's own colour under a style.
    TFakeStyleGuard style(L"Captions");
    B->SetStyleKind(zkbsTransparent);
    B->SetUseFontColorToStyleColor(true);
    Render(zksHot);
    EXPECT_EQ(seen, clMaroon);
    // Without the option the transparent kind takes the check box text colour for the state and
    // passes over the button's maroon.
    B->SetUseFontColorToStyleColor(false);
    Render(zksHot);
    EXPECT_EQ(ColorToRGB(seen), ColorToRGB(GetCheckBoxTextColor(zksHot, B)));
}

TEST_F(TzkButtonTest, ImageMarginMakesAnImageColumn) {
    auto images = SolidImages(Host.Form(), {clGreen});
    B->SetImages(images.get());
    B->SetImageIndex(0);
    // The column is 40 wide, counted from the button's left edge. The content starts at 3 and the
    // image 9 further, so its 16 pixels span 12 to 27 and its middle falls at 20, half the column.
    B->SetImageMargin(40);
    int m = 0, s = 0;
    B->MarginAndSpacing(m, s);
    EXPECT_EQ(m, 9);  // 40 div 2 - 16 div 2 - 3
    EXPECT_EQ(s, 16); // 40 + 1 - 9 - 16
    auto bmp = Render();
    // The probes at 11, 12, 27 and 28 straddle both edges of the image, so a shift of a single
    // pixel fails.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 12, 20), clGreen)); // content rectangle from 3, image from 3 + 9
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 27, 20), clGreen));
    EXPECT_FALSE(NearColor(PixelAt(bmp.get(), 11, 20), clGreen));
    EXPECT_FALSE(NearColor(PixelAt(bmp.get(), 28, 20), clGreen));
    B->GlowEffect()->SetEnabled(true); // glow size 7: both less 3
    B->MarginAndSpacing(m, s);
    EXPECT_EQ(m, 6);
    EXPECT_EQ(s, 13);
    B->GlowEffect()->SetEnabled(false);
    // The formula above would give a margin of 10 div 2 - 16 div 2 - 3 = -6.
    B->SetImageMargin(10); // too narrow for the image: the plain margin and spacing
    B->SetSpacing(4);
    B->MarginAndSpacing(m, s);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 4);
    B->SetImageMargin(-5); // ignored
    EXPECT_EQ(B->ImageMargin(), 10);
}

TEST_F(TzkButtonTest, StateImagesFallBackToImageIndex) {
    auto images = SolidImages(Host.Form(), {clGreen, clYellow, clAqua});
    B->SetImages(images.get());
    B->SetImageIndex(0);
    // Pressed and focused have no image of their own yet and take the hot one; disabled passes
    // over it to ImageIndex.
    B->SetHotImageIndex(1);
    EXPECT_EQ(B->StateImageIndex(zksNormal), 0);
    EXPECT_EQ(B->StateImageIndex(zksHot), 1);
    EXPECT_EQ(B->StateImageIndex(zksPressed), 1);
    EXPECT_EQ(B->StateImageIndex(zksFocused), 1);
    EXPECT_EQ(B->StateImageIndex(zksDisabled), 0);
    B->SetPressedImageIndex(2);
    EXPECT_EQ(B->StateImageIndex(zksPressed), 2);
    // Aqua is image 2 of the list, so the painting makes the same choice as StateImageIndex.
    EXPECT_TRUE(NearColor(PixelAt(Render(zksPressed).get(), 50, 20), clAqua));
}

TEST_F(TzkButtonTest, TitleIsABoldLineAboveTheCaption) {
    TRect content;
    B->OnPaintContent = [&](TCanvas*, const TRect& R, TzksCtrlState) { content = R; };
    Render();
    // The 100 by 40 button less 3 pixels on each side. A title moves the top down by its line
    // height and leaves the other three sides alone.
    EXPECT_EQ(content, TRect(3, 3, 97, 37));
    EXPECT_TRUE(B->TitleFont()->Style().Contains(fsBold));
    B->SetTitle(L"Title");
    B->TitleFont()->SetColor(clRed);
    auto bmp = Render();
    TBitmap probe(10, 10);
    // The line height is measured with the title's own font, because it depends on the fonts and
    // resolution of the machine.
    probe.Canvas()->Font()->Assign(B->TitleFont());
    const int th = probe.Canvas()->TextHeight(L"Wq");
    EXPECT_EQ(content, TRect(3, 3 + th, 97, 37));
    int red = 0;
    // Smoothed letter edges blend red with the face, so a wide tolerance of 60 and a low threshold
    // accept the text without fixing its exact shape.
    for (int y = 5; y < 5 + th; ++y)
        for (int x = 5; x < 95; ++x)
            red += NearColor(PixelAt(bmp.get(), x, y), clRed, 60) ? 1 : 0;
    EXPECT_GT(red, 5);
}

TEST_F(TzkButtonTest, ThemedCustomButtonDrawsTheFaceAndAsksForTheContent) {
    TStateStyleGuard style;
    auto* t = new TContentProbe(Host.Form());
    t->SetBounds(10, 60, 100, 40);
    t->SetParent(Host.Form());
    auto bmp = Render(t, zksHot);
    EXPECT_EQ(t->Calls, 1);
    EXPECT_EQ(t->Rect, TRect(3, 3, 97, 37));
    EXPECT_EQ(t->State, zksHot);
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 50, 20), clLime)); // the hot push face
    TPopupMenu menu(nullptr);
    t->SetDropDownMenu(&menu);
    // Both cases below narrow the content on the right: its right edge is 100 - 17 - 3 = 80 with a
    // split part and 100 - 14 - 3 = 83 with just the arrow.
    t->SetSplitButton(true);
    Render(t, zksNormal);
    EXPECT_EQ(t->Rect, TRect(3, 3, 100 - 17 - 3, 37)); // the split part keeps 19 - 2 pixels
    t->SetSplitButton(false);
    Render(t, zksNormal);
    EXPECT_EQ(t->Rect, TRect(3, 3, 100 - 14 - 3, 37)); // the arrow alone keeps 19 - 5
    t->SetStyleKind(zkbsUpSpinButton);
    Render(t, zksNormal);
    // The three earlier renders made one call each; the spin render must add none.
    EXPECT_EQ(t->Calls, 3); // the spin kinds draw their element only
    t->SetStyleKind(zkbsDropDownCombo);
    Render(t, zksFocused);
    EXPECT_EQ(t->State, zksHot); // the combo kind shows focused as hot
}

TEST_F(TzkButtonTest, SplitButtonShowsItsArrowPartPressedWhileTheMenuIsOpen) {
    TStateStyleGuard style;
    TPopupMenu menu(nullptr);
    auto* item = new TMenuItem(&menu);
    item->SetCaption(L"Item");
    menu.Items()->Add(item);
    B->SetDropDownMenu(&menu);
    B->SetSplitButton(true);
    Host.Show();
    PumpMessages();
    std::unique_ptr<TBitmap> open;
    menu.OnPopup = [&](TObject*) {
        // The button already counts the menu as open when OnPopup runs, so this catches the open
        // look. The timer has to start here too, before the menu's loop takes over and holds up
        // the test.
        open = PaintToBitmap(B);
        SetTimer(nullptr, 0, 100, CloseMenu);
    };
    B->Perform(CM_MOUSEENTER);
    // x = 95 lies in the 19-pixel split part, which begins at 81. The press opens the menu and
    // returns after CloseMenu has ended it, which is why the picture is taken in OnPopup.
    SendMouse(B, WM_LBUTTONDOWN, 95, 5, MK_LBUTTON);
    ASSERT_TRUE(open);
    EXPECT_TRUE(NearColor(PixelAt(open.get(), 20, 20), clLime)); // the main part in its own state: hot
    EXPECT_TRUE(NearColor(PixelAt(open.get(), 97, 3), clBlue));  // the split part pressed
    EXPECT_TRUE(NearColor(PixelAt(open.get(), 97, 37), clBlue));
    SendMouse(B, WM_LBUTTONUP, 95, 5);
    EXPECT_EQ(Clicks, 0);
    // Closed: the whole face in one state again.
    auto closed = Render(zksHot);
    EXPECT_TRUE(NearColor(PixelAt(closed.get(), 97, 3), clLime));
}

TEST_F(TzkButtonTest, DefaultButtonAnswersEnterWhileTheFocusIsOffOtherButtons) {
    TStateStyleGuard style;
    auto* edit = new TEdit(Host.Form());
    edit->SetBounds(10, 150, 100, 24);
    edit->SetParent(Host.Form());
    TButtonProbe* other = Make(150);
    B->SetDefault(true);
    Host.Show();
    PumpMessages();
    edit->SetFocus();
    PumpMessages();
    // The real pointer may rest on the button; with the mouse flag cleared, the hot state has to
    // come from being the active default button.
    B->SetMouseIn(false);
    EXPECT_TRUE(B->Active());
    EXPECT_EQ(B->GetCtrlState(), zksHot);
    EXPECT_TRUE(NearColor(PixelAt(PaintToBitmap(B).get(), 50, 20), clLime));
    // Enter in the edit reaches the form as a dialog key.
    PostMessageW(edit->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    // The key was posted, not sent: dialog keys are recognised while the message loop handles a
    // message, and a direct send would go past that.
    Application->ProcessMessages();
    EXPECT_EQ(Clicks, 1);
    // Another button of the kit takes the focus: it answers Enter itself.
    other->SetFocus();
    PumpMessages();
    // Default is still set; the button just stops being the active one while another kit button
    // has the focus, and its look drops to normal.
    EXPECT_FALSE(B->Active());
    EXPECT_EQ(B->GetCtrlState(), zksNormal);
    int otherClicks = 0;
    other->OnClick = [&](TObject*) { ++otherClicks; };
    PostMessageW(other->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    Application->ProcessMessages();
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(Clicks, 1);
    // Back to itself: active, and it shows hot rather than focused.
    B->SetFocus();
    PumpMessages();
    EXPECT_TRUE(B->Active());
    EXPECT_EQ(B->GetCtrlState(), zksHot);
    // Disabled: it does not answer.
    edit->SetFocus();
    PumpMessages();
    B->SetEnabled(false);
    // 0 means the key was not taken, although the button is still the default one and the focus is
    // in the edit.
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TzkButtonTest, AHiddenDefaultButtonLetsEnterThrough) {
    // The default button sits on a page that is not shown; the focus is in an edit of another page.
    auto* page = new TzkPanel(Host.Form());
    page->SetBounds(0, 0, 200, 100);
    page->SetParent(Host.Form());
    // Changes the parent but not the owner: the button is now hidden along with the page, while
    // the form still owns it.
    B->SetParent(page);
    auto* edit = new TEdit(Host.Form());
    edit->SetBounds(10, 150, 100, 24);
    edit->SetParent(Host.Form());
    B->SetDefault(true);
    Host.Show();
    edit->SetFocus();
    PumpMessages();
    // If the button were not active here, the 0 below would say nothing about hiding.
    ASSERT_TRUE(B->Active());
    page->SetVisible(false);
    EXPECT_EQ(Host->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0); // not taken: the edit keeps the key
    EXPECT_EQ(Clicks, 0);
    page->SetVisible(true);
    EXPECT_EQ(Host->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TzkButtonTest, EscapeClicksTheCancelButtonOnlyWithoutShift) {
    B->SetCancel(true);
    B->SetModalSetting(true);
    B->SetModalResult(mrCancel);
    Host.Show();
    PumpMessages();
    BYTE keys[256];
    GetKeyboardState(keys);
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        BYTE held[256];
        std::copy(std::begin(keys), std::end(keys), held);
        // The high bit means the key is down. Each round marks Shift, Ctrl or Alt in a fresh copy,
        // so they are tried one at a time.
        held[key] = 0x80;
        SetKeyboardState(held);
        EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 0) << key;
        // A modifier left down would make the plain Escape below be refused as well.
        SetKeyboardState(keys);
    }
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Host.Form()->ModalResult(), mrNone);
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 1);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Host.Form()->ModalResult(), mrCancel);
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0); // not a default button
    B->SetCanFocused(false);
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 0); // the platform's then
    B->SetCanFocused(true);
    B->SetDisableClick(true);
    // The accepted Escape left mrCancel in the form; with that cleared, mrNone at the end shows
    // that the blocked click set nothing.
    Host.Form()->SetModalResult(mrNone);
    B->Perform(CM_DIALOGKEY, VK_ESCAPE, 0);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Host.Form()->ModalResult(), mrNone); // a disabled click sets no result either
}

TEST_F(TzkButtonTest, ShowCaptionSwitchesToTheConfiguredWidths) {
    B->SetWidthWithoutCaption(40);
    B->SetShowCaption(false);
    EXPECT_EQ(B->Width(), 40);
    B->SetShowCaption(true); // WidthWithCaption 0: the width stays
    EXPECT_EQ(B->Width(), 40);
    B->SetWidthWithCaption(120);
    B->SetShowCaption(false);
    B->SetShowCaption(true);
    EXPECT_EQ(B->Width(), 120);
    // Without the caption the content gets no text.
    B->SetCaption(L"MMMM");
    // Counts text by its dark pixels: a green value below 80 tells the letters from the light
    // face, and 5 pixels at each edge are skipped to keep the frame from counting.
    auto dark = [this] {
        auto bmp = Render();
        int n = 0;
        for (int x = 5; x < B->Width() - 5; ++x)
            for (int y = 5; y < 35; ++y)
                n += Channel(PixelAt(bmp.get(), x, y), 8) < 80 ? 1 : 0;
        return n;
    };
    EXPECT_GT(dark(), 10);
    B->SetShowCaption(false);
    EXPECT_EQ(dark(), 0);
    // A width to switch to that equals the current one: the button still loses its caption on screen.
    B->SetShowCaption(true);
    // Both widths are equal now, so hiding the caption brings no resize that would repaint the
    // button anyway.
    B->SetWidthWithoutCaption(B->Width());
    Host.Show();
    PumpMessages();
    // Reads the window as it stands on the screen. Render paints afresh, so it would show the
    // right picture even if the button had not asked for a repaint.
    auto screenDark = [this] {
        auto bmp = CaptureClient(B);
        int n = 0;
        for (int x = 5; x < B->Width() - 5; ++x)
            for (int y = 5; y < 35; ++y)
                n += Channel(PixelAt(bmp.get(), x, y), 8) < 80 ? 1 : 0;
        return n;
    };
    ASSERT_GT(screenDark(), 10);
    B->SetShowCaption(false);
    PumpMessages();
    EXPECT_EQ(screenDark(), 0);
}

TEST_F(TzkButtonTest, GroupsReleaseOnlyOtherTzkButtons) {
    TButtonProbe* other = Make(150);
    auto* themed = new TContentProbe(Host.Form());
    themed->SetParent(Host.Form());
    // The list type is spelled out because the pointers are of two different classes, from which
    // the compiler cannot deduce a common one.
    for (TzkCustomButtonControl* b : std::initializer_list<TzkCustomButtonControl*>{B, other, themed})
        b->SetGroupIndex(1);
    other->SetDown(true);
    themed->SetDown(true);
    // The three share a group index, yet B going down leaves themed down: it derives from
    // TzkThemedCustomButton, not from TzkButton as other does.
    B->SetDown(true);
    EXPECT_FALSE(other->Down());
    EXPECT_TRUE(themed->Down());
    EXPECT_TRUE(B->Down());
}

TEST_F(TzkButtonTest, ScalingUsesMulDiv) {
    B->SetWidthWithCaption(100);
    B->SetImageMargin(25);
    B->SetMargin(3);
    B->SetSpacing(5);
    const int title = B->TitleFont()->Height();
    // Products that end in a half show the rounding: 25 * 3 / 2 = 37.5 becomes 38 and a split
    // width of 19 * 3 / 2 = 28.5 becomes 29, where integer division would give 37 and 28.
    B->ChangeScale(3, 2, true);
    EXPECT_EQ(B->WidthWithCaption(), 150);
    EXPECT_EQ(B->WidthWithoutCaption(), 0);
    EXPECT_EQ(B->ImageMargin(), 38); // 37.5 away from zero
    EXPECT_EQ(B->Margin(), 3);       // ScaleMarginAndSpacing is off
    EXPECT_EQ(B->Spacing(), 5);
    EXPECT_EQ(B->TitleFont()->Height(), MulDiv(title, 3, 2));
    EXPECT_EQ(B->SplitWidth(), 29); // 28.5 away from zero
    B->SetScaleMarginAndSpacing(true);
    // Scaling works on the current values. Margin and spacing kept their 3 and 5 through the first
    // call, so a factor of 2 gives 6 and 10.
    B->ChangeScale(2, 1, true);
    EXPECT_EQ(B->Margin(), 6);
    EXPECT_EQ(B->Spacing(), 10);
}

TEST_F(TzkButtonTest, ColorSplitButtonPaintsItsOpenSplitAreaPressedBehindAFrameColouredLine) {
    B->SetStyleKind(zkbsColorButton);
    TzkButtonColorOptions* o = B->ColorOptions();
    o->SetStyleColors(false);
    o->SetHotColor(clLime);
    o->SetPressedColor(clBlue);
    o->SetFrameHotColor(clRed);
    o->SetFramePressedColor(clRed);
    TPopupMenu menu(nullptr);
    B->SetDropDownMenu(&menu);
    B->SetSplitButton(true);
    // The flag alone makes the split part, x = 81 to 99, take the pressed colours, while the main
    // part keeps the state passed to Render.
    B->SetMenuDroppedDown(true);
    auto bmp = Render(zksHot);
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 20, 20), clLime));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 97, 5), clBlue));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 100 - 19, 20), clRed)); // the split line at the area's edge
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 100 - 19, 1), clRed));  // the pressed frame
    // Right-to-left reading mirrors the split area.
    B->SetRightToLeft(true);
    // Mirroring maps x to 99 - x: the split part now spans 0 to 18 and its line moves from 81 to
    // 18.
    bmp = Render(zksHot);
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 2, 5), clBlue));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 80, 20), clLime));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 18, 20), clRed));
    B->SetMenuDroppedDown(false);
}

TEST_F(TzkButtonTest, GlowSurroundsTheImageOnlyWithImageGlow) {
    // A 32-bit image with a clear corner: the glow follows the opaque pixels.
    auto images = std::make_unique<TCustomImageList>(Host.Form(), 16, 16);
    TBitmap icon;
    icon.SetPixelFormat(pf32bit);
    icon.SetSize(16, 16);
    FillBitmapPixels(&icon, 0xFF008000);
    // Pixel 15 of the top row, the right corner, gets alpha 0. The cast makes the index count
    // whole pixels of four bytes, which fits pf32bit.
    static_cast<std::uint32_t*>(icon.ScanLine(0))[15] = 0;
    images->Add(&icon);
    // This kind paints no face, so the glow lies on plain white and nothing else can look blue.
    B->SetStyleKind(zkbsTransparent);
    B->SetImages(images.get());
    B->SetImageIndex(0);
    B->GlowEffect()->SetStyleColors(false);
    B->GlowEffect()->SetColor(clBlue);
    B->GlowEffect()->SetEnabled(true);
    auto bluish = [this] {
        auto bmp = Render(zksHot);
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) {
                const TColor c = PixelAt(bmp.get(), x, y);
                // White and the green image have equal red and blue and do not count; a
                // half-strength blue glow over white has about 128 red against 255 blue and does.
                n += Channel(c, 16) > Channel(c, 0) + 30 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(bluish(), 30);
    B->SetImageGlow(false);
    EXPECT_EQ(bluish(), 0);
    B->SetImageGlow(true);
    EXPECT_GT(bluish(), 30);
    // Render draws the hot state, which the set no longer contains, so the glow goes although it
    // is still enabled.
    B->GlowEffect()->SetStates(TzksCtrlStates{zksPressed});
    EXPECT_EQ(bluish(), 0); // not a glow state
}

namespace {
// A gallery menu that only answers for its selected item.
class TFakeGallery : public TzkGalleryMenuBase {
    VCL_CLASS(TFakeGallery, TzkGalleryMenuBase)
  public:
    using TzkGalleryMenuBase::TzkGalleryMenuBase;
    void PopupFromRect(const TRect&) override {}
    void PopupFromRectExt(const TRect&, bool, bool) override {}
    // -1 stands for no selection, the case in which the button keeps its own image.
    int ItemIndex() const override { return Selected; }
    int ItemCount() const override { return 2; }
    std::wstring ItemCaption(int Index) const override { return Index == 0 ? L"First" : L"Second"; }
    // Image and item index are the same, so item 1 leads to the second picture of List.
    int ItemImageIndex(int Index) const override { return Index; }
    TCustomImageList* Images() const override { return List; }
    int Selected = -1;
    // Not owned: the test creates the list before the menu, so the list outlives it.
    TCustomImageList* List = nullptr;
};
} // namespace

TEST_F(TzkButtonTest, GalleryMenuLendsItsSelectedItemsCaptionAndImage) {
    auto own = SolidImages(Host.Form(), {clGreen});
    // Three colours tell the sources apart: green is the button's own image, yellow belongs to
    // gallery item 0 and aqua to item 1.
    auto gallery = SolidImages(Host.Form(), {clYellow, clAqua});
    TFakeGallery menu(Host.Form());
    menu.List = gallery.get();
    B->SetImages(own.get());
    B->SetImageIndex(0);
    B->SetCaption(L"Own");
    B->SetGalleryMenu(&menu);
    B->SetShowMenuArrow(false);
    B->SetCaptionCenterAlignment(true);
    // Walks along the middle row, because the image's place can shift with the caption beside it,
    // and returns the first pixel that exactly matches one of the image colours; clNone means that
    // no image was found.
    auto imageColour = [this] {
        auto bmp = Render();
        for (int x = 3; x < 97; ++x)
            if (PixelAt(bmp.get(), x, 20) == ColorToRGB(clGreen) ||
                PixelAt(bmp.get(), x, 20) == ColorToRGB(clAqua) ||
                PixelAt(bmp.get(), x, 20) == ColorToRGB(clYellow))
                return PixelAt(bmp.get(), x, 20);
        return TColor(clNone);
    };
    B->SetUseGalleryMenuImage(true);
    B->SetUseGalleryMenuCaption(true);
    EXPECT_EQ(imageColour(), ColorToRGB(clGreen)); // no item selected: its own
    menu.Selected = 1;
    EXPECT_EQ(imageColour(), ColorToRGB(clAqua));
    // Item 1 stays selected; switching the option off is enough to bring back the button's own
    // image.
    B->SetUseGalleryMenuImage(false);
    EXPECT_EQ(imageColour(), ColorToRGB(clGreen));
}
