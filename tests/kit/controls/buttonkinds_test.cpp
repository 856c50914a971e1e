// Every style kind of the styled buttons against the face and text colour it must use: a style that
// records the elements drawn and answers a text colour of its own per element tells which painter
// and which colour lookup a kind took, in its normal and hot states and in its pressed split area.
#include <vector>
#include "kit/controls/button.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// The text colour each lookup finds in the style, one per element (and the check box's part).
constexpr TColor PushText = RGB(10, 20, 30);
// Each colour differs from the others, so a caption colour names the one lookup it came from.
constexpr TColor ToolText = RGB(11, 21, 31);
constexpr TColor HeaderText = RGB(12, 22, 32);
constexpr TColor TabText = RGB(13, 23, 33);
constexpr TColor LightText = RGB(14, 24, 34); // the check box's: the light rule
// The colour options' own values, set on the button in SetUp. The three faces differ in green only
// (50, 60, 70), enough to tell normal, hot and pressed apart by one pixel.
constexpr TColor OptionsText = RGB(15, 25, 35);
constexpr TColor OptionsHotText = RGB(16, 26, 36);
constexpr TColor OptionsFace = RGB(100, 50, 0);
constexpr TColor OptionsHotFace = RGB(100, 60, 0);
constexpr TColor OptionsPressedFace = RGB(100, 70, 0);
// Differs from the options' faces and from the white background, so a style element is never taken
// for either.
constexpr TColor ElementFill = RGB(200, 180, 160);

class TRecordingStyle : public TFakeStyle {
  public:
    using TFakeStyle::TFakeStyle;
    // One recorded call: which element was asked for and the rectangle it was to fill, which may
    // reach past the button for segments.
    struct TDrawn {
        TThemedElementDetails Details;
        TRect Rect;
    };
    std::vector<TDrawn> Drawn;

    // Records the call before painting a flat fill, so tests can check the element by its details
    // and order instead of by its looks. The clip rectangle is ignored.
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect*,
                     int) override {
        Drawn.push_back({Details, R});
        RECT r = R;
        HBRUSH b = CreateSolidBrush(ElementFill);
        FillRect(DC, &r, b);
        DeleteObject(b);
        return true;
    }
    // Only text colours are answered; false for the rest says that the style has no colour of its
    // own there.
    bool GetElementColor(const TThemedElementDetails& Details, TElementColor Which, TColor& Color) override {
        if (Which != ecTextColor)
            return false;
        switch (Details.Element) {
        case teButton:
            // Push buttons and check boxes share teButton, so the part decides. Any other part
            // gets fuchsia, which no case expects, so a wrong lookup shows up as a mismatch.
            Color = Details.Part == ThemedDetails(tbPushButtonNormal).Part          ? PushText
                    : Details.Part == ThemedDetails(tbCheckBoxUncheckedNormal).Part ? LightText
                                                                                    : clFuchsia;
            return true;
        case teToolBar:
            Color = ToolText;
            return true;
        case teGrid:
            Color = HeaderText;
            return true;
        case teTab:
            Color = TabText;
            return true;
        default:
            return false;
        }
    }
};

// Keeps the recording style active for the guard's lifetime.
class TRecordingStyleGuard {
  public:
    TRecordingStyleGuard() {
        auto style = std::make_unique<TRecordingStyle>(L"Recording");
        // The raw pointer is taken before the move hands the object to the style manager. It is
        // for reading the record only and must not be deleted here.
        Style = style.get();
        TStyleManager::RegisterStyle(std::move(style));
        TStyleManager::TrySetStyle(L"Recording");
    }
    ~TRecordingStyleGuard() {
        // Another style is made active first, so that the recording one is no longer in use when
        // it is unregistered.
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Recording");
    }
    TRecordingStyle* Style;
};

// A themed button: the caption colour a kind settles on reaches DrawContent in the canvas font.
class TKindProbe : public TzkThemedCustomButton {
    VCL_CLASS(TKindProbe, TzkThemedCustomButton)
  public:
    using TzkThemedCustomButton::TzkThemedCustomButton;
    // Sets the flag directly, so the open drop-down state can be painted without running a menu's
    // modal loop.
    void SetMenuDroppedDown(bool V) { FMenuDroppedDown = V; }
    int Calls = 0;
    TColor CaptionColor = clNone;

  protected:
    // Draws nothing, so the bitmap keeps the bare face for the pixel checks. CaptionColor keeps
    // its last value when this is not called, which is why Calls is checked as well.
    void DrawContent(TCanvas* Canvas, const TRect&, TzksCtrlState) override {
        ++Calls;
        CaptionColor = Canvas->Font()->Color();
    }
};

// The expected face: an element (by its details), the colour options' face, or nothing.
struct TFace {
    // AnyElement asks for exactly one element, whatever its details; Options asks for a plain
    // colour with no style element at all.
    enum { Nothing, Element, AnyElement, Options } What = Nothing;
    TThemedElementDetails Details{};
};
TFace E(TThemedElementDetails D) {
    return {TFace::Element, D};
}
const TFace NoFace{};
const TFace SomeElement{TFace::AnyElement, {}};
const TFace OptionsFaceDrawn{TFace::Options, {}};

// One row of the table. For example, zkbsPushButtonTransparent has no face and LightText when
// normal, the hot push button and PushText when hot, and a pressed push button in its open split
// area.
struct TKindCase {
    TzkButtonStyleKind Kind;
    TFace Normal, Hot;
    // The caption colours in the normal and hot states; clNone: no content is drawn at all.
    TColor NormalText, HotText;
    // 1, 2, 3: the face is a segment (widened past the right, both or the left edge); 0: not.
    int Segment;
    // The face of the split area while the drop-down is open.
    TFace SplitPressed;
};

// Judges a face from two sources: the elements the style recorded and the pixel at (50, 20), the
// middle of the 100 by 40 button. OptionsColor matters only when the options' face is expected.
testing::AssertionResult FaceIs(const TFace& Expected, const std::vector<TRecordingStyle::TDrawn>& Drawn,
                                TBitmap* Bmp, TColor OptionsColor) {
    switch (Expected.What) {
    case TFace::Nothing:
        if (!Drawn.empty())
            return testing::AssertionFailure() << "an element was drawn";
        // White is what Render lays down first, so a pixel still white means that the kind painted
        // nothing there.
        if (PixelAt(Bmp, 50, 20) != ColorToRGB(clWhite))
            return testing::AssertionFailure() << "something was painted";
        return testing::AssertionSuccess();
    case TFace::AnyElement:
        return Drawn.size() == 1 ? testing::AssertionSuccess()
                                 : testing::AssertionFailure() << Drawn.size() << " elements drawn";
    case TFace::Element:
        if (Drawn.size() != 1)
            return testing::AssertionFailure() << Drawn.size() << " elements drawn";
        if (!(Drawn[0].Details == Expected.Details))
            return testing::AssertionFailure()
                   << "element " << static_cast<int>(Drawn[0].Details.Element) << " part "
                   << Drawn[0].Details.Part << " state " << Drawn[0].Details.State;
        return testing::AssertionSuccess();
    case TFace::Options:
        // The colour alone is not enough: the options' face must come without the style being
        // asked to draw.
        if (!Drawn.empty())
            return testing::AssertionFailure() << "an element was drawn";
        if (PixelAt(Bmp, 50, 20) != OptionsColor)
            return testing::AssertionFailure() << std::hex << "face $" << PixelAt(Bmp, 50, 20);
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure();
}

// The style guard is declared after the host, so it is built once the form exists and puts the
// Windows style back before the form goes. The host is never shown; the tests paint through
// DrawControl.
struct TButtonKinds : testing::Test {
    THostForm Host{300, 100};
    TRecordingStyleGuard Style;
    TKindProbe* B = nullptr;
    TPopupMenu* Menu = nullptr;

    void SetUp() override {
        B = new TKindProbe(Host.Form());
        B->SetBounds(10, 10, 100, 40);
        B->SetParent(Host.Form());
        TzkButtonColorOptions* o = B->ColorOptions();
        // The button's own option colours are given here so that the faces and captions can be
        // compared with known values.
        o->SetStyleColors(false);
        o->SetNormalColor(OptionsFace);
        o->SetHotColor(OptionsHotFace);
        o->SetPressedColor(OptionsPressedFace);
        o->SetFrameWidth(0);
        o->SetFontNormalColor(OptionsText);
        o->SetFontHotColor(OptionsHotText);
        Menu = new TPopupMenu(Host.Form());
    }
    // Paints one state on a fresh white bitmap. The record and the call count are cleared first,
    // so each check sees this render alone.
    std::unique_ptr<TBitmap> Render(TzksCtrlState State) {
        Style.Style->Drawn.clear();
        B->Calls = 0;
        auto bmp = std::make_unique<TBitmap>(B->Width(), B->Height());
        bmp->Canvas()->Brush()->SetColor(clWhite);
        bmp->Canvas()->FillRect(TRect(0, 0, B->Width(), B->Height()));
        B->DrawControl(bmp->Canvas(), State);
        return bmp;
    }
};

TEST_F(TButtonKinds, EveryKindPaintsItsOwnFaceAndTakesItsOwnTextColour) {
    // Gives the hot element for zksHot and the normal one for any other state; the pressed faces
    // are named separately below.
    const auto push = [](TzksCtrlState S) {
        return E(ThemedDetails(S == zksHot ? tbPushButtonHot : tbPushButtonNormal));
    };
    const auto tool = [](TzksCtrlState S) {
        return E(ThemedDetails(S == zksHot ? ttbButtonHot : ttbButtonNormal));
    };
    const TFace pushPressed = E(ThemedDetails(tbPushButtonPressed));
    const TFace toolPressed = E(ThemedDetails(ttbButtonPressed));
    // Tabs have the selected item, not a pressed one, as the face of their open split area.
    const TFace tabSelected = E(ThemedDetails(ttTabItemSelected));
    const TKindCase cases[] = {
        {zkbsPushButton, push(zksNormal), push(zksHot), PushText, PushText, 0, pushPressed},
        {zkbsToolButton, tool(zksNormal), tool(zksHot), ToolText, ToolText, 0, toolPressed},
        {zkbsPushButtonTransparent, NoFace, push(zksHot), LightText, PushText, 0, pushPressed},
        {zkbsToolButtonTransparent, NoFace, tool(zksHot), LightText, ToolText, 0, toolPressed},
        {zkbsTransparent, NoFace, NoFace, LightText, LightText, 0, NoFace},
        {zkbsLink, NoFace, NoFace, LightText, LightText, 0, NoFace},
        {zkbsHeaderSection, E(ThemedDetails(tgFixedCellNormal)), E(ThemedDetails(tgFixedCellHot)), HeaderText,
         HeaderText, 0, E(ThemedDetails(tgFixedCellPressed))},
        {zkbsUpSpinButton, SomeElement, SomeElement, clNone, clNone, 0, NoFace},
        {zkbsDownSpinButton, SomeElement, SomeElement, clNone, clNone, 0, NoFace},
        {zkbsLeftSpinButton, SomeElement, SomeElement, clNone, clNone, 0, NoFace},
        {zkbsRightSpinButton, SomeElement, SomeElement, clNone, clNone, 0, NoFace},
        {zkbsDropDownButton, SomeElement, SomeElement, clNone, clNone, 0, NoFace},
        {zkbsColorButton, OptionsFaceDrawn, OptionsFaceDrawn, OptionsText, OptionsHotText, 0,
         OptionsFaceDrawn},
        // Without a collection the custom-image kinds draw no face; the colour is the options' still.
        {zkbsCustomImage, NoFace, NoFace, OptionsText, OptionsHotText, 0, NoFace},
        {zkbsCustomImageOverContent, NoFace, NoFace, OptionsText, OptionsHotText, 0, NoFace},
        {zkbsTab, E(ThemedDetails(ttTabItemNormal)), E(ThemedDetails(ttTabItemHot)), TabText, TabText, 0,
         tabSelected},
        {zkbsTabTransparent, NoFace, E(ThemedDetails(ttTabItemHot)), LightText, TabText, 0, tabSelected},
        {zkbsSegmentedLeft, push(zksNormal), push(zksHot), PushText, PushText, 1, pushPressed},
        {zkbsSegmentedMiddle, push(zksNormal), push(zksHot), PushText, PushText, 2, pushPressed},
        {zkbsSegmentedRight, push(zksNormal), push(zksHot), PushText, PushText, 3, pushPressed},
        {zkbsSegmentedToolLeft, tool(zksNormal), tool(zksHot), ToolText, ToolText, 1, toolPressed},
        {zkbsSegmentedToolMiddle, tool(zksNormal), tool(zksHot), ToolText, ToolText, 2, toolPressed},
        {zkbsSegmentedToolRight, tool(zksNormal), tool(zksHot), ToolText, ToolText, 3, toolPressed},
        {zkbsDropDownCombo, push(zksNormal), push(zksHot), PushText, PushText, 0, pushPressed},
    };
    // Kinds count from 0, so the last one's value plus 1 is their number: 24 rows need
    // zkbsDropDownCombo to be 23. Only the count is compared, so a new kind needs a row of its own
    // and no kind may be listed twice.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(zkbsDropDownCombo) + 1) << "a case per kind";
    // A reference, not a copy: each Render clears and refills this same vector, so it must be read
    // before the next one.
    const std::vector<TRecordingStyle::TDrawn>& drawn = Style.Style->Drawn;
    for (const TKindCase& c : cases) {
        const int kind = static_cast<int>(c.Kind);
        B->SetStyleKind(c.Kind);
        // The split part of the previous round leaves a menu, the split and the dropped-down flag
        // set, also when it ends in continue. They are undone here so that the main face is tested
        // alone.
        B->SetDropDownMenu(nullptr);
        B->SetSplitButton(false);
        B->SetMenuDroppedDown(false);
        for (TzksCtrlState state : {zksNormal, zksHot}) {
            const bool hot = state == zksHot;
            auto bmp = Render(state);
            EXPECT_TRUE(FaceIs(hot ? c.Hot : c.Normal, drawn, bmp.get(), hot ? OptionsHotFace : OptionsFace))
                << "kind " << kind << " hot " << hot;
            const TColor text = hot ? c.HotText : c.NormalText;
            if (text == clNone) {
                EXPECT_EQ(B->Calls, 0) << "kind " << kind << ": an element alone, no content";
            } else {
                EXPECT_EQ(B->Calls, 1) << "kind " << kind;
                // ColorToRGB turns a system colour into its RGB value, the form the expected
                // constants have.
                EXPECT_EQ(ColorToRGB(B->CaptionColor), text) << "kind " << kind << " hot " << hot;
            }
            // The size check keeps the index valid when the face check above has already failed
            // without stopping the test.
            if (c.Segment && drawn.size() == 1) {
                const TRect& r = drawn[0].Rect;
                // With a width of 100, segment 1 must end past 100 and start at 0 or later, 2 must
                // pass both edges, and 3 must start below 0 and end by 100.
                EXPECT_EQ(r.Right > B->Width(), c.Segment < 3) << "kind " << kind << ": widened to the right";
                EXPECT_EQ(r.Left<0, c.Segment> 1) << "kind " << kind << ": widened to the left";
            }
        }
        // The split area while the menu is open: the kind's face pressed, over the main face.
        B->SetDropDownMenu(Menu);
        B->SetSplitButton(true);
        B->SetMenuDroppedDown(true);
        auto bmp = Render(zksNormal);
        if (c.NormalText == clNone)
            continue; // the element kinds have no split part
        // What follows the main face: the pressed face (a separator may come after it).
        const std::size_t mainFaces = c.Normal.What == TFace::Element ? 1 : 0;
        std::vector<TRecordingStyle::TDrawn> split;
        // When nothing follows the main face the list stays empty, which is what the Nothing and
        // Options faces require.
        if (drawn.size() > mainFaces)
            split.push_back(drawn[mainFaces]);
        // The split area's pixel (above the arrow), spread over a bitmap for FaceIs to read.
        auto probe = std::make_unique<TBitmap>(B->Width(), B->Height());
        // The pixel is (96, 5), inside the split area at the right edge, while FaceIs reads (50,
        // 20) in the main part. Filling a whole bitmap with that colour lets the same check serve
        // both.
        probe->Canvas()->Brush()->SetColor(PixelAt(bmp.get(), B->Width() - 4, 5));
        probe->Canvas()->FillRect(TRect(0, 0, B->Width(), B->Height()));
        EXPECT_TRUE(FaceIs(c.SplitPressed, split, probe.get(), OptionsPressedFace))
            << "kind " << kind << " split";
    }
}

} // namespace
