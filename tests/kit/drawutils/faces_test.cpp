/*
 * Pins down how the control face painters look in three settings: under a recording custom style,
 * with system themes, and in the classic look. Guard objects choose the setting for the scope they
 * live in, so which guard is alive when a painter runs decides what it draws. Under the recording
 * style, tests read back the element, rectangle and DPI of each request, along with the flat fill
 * colour it leaves. In the other two settings, the painter's bitmap is mostly compared pixel by
 * pixel with one built directly from system calls, or sampled at chosen pixels. Most tests share
 * one face rectangle and one list of states, so expected lists must follow the order of that list.
 */
#include "kit/drawutils/faces.h"
#include <climits>
#include "kit/drawutils/arrows.h"
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/systemchecks.h"
#include "tests/kit/drawutils/elementpaint_fixtures.h"

using namespace zk;
using namespace zktest;

namespace {

// The order is a contract: the expected name lists, SpinIndex and the check box suffixes are
// matched to it by position. Adding or moving a state means changing all of them together.
const TzksCtrlState AllStates[] = {zksNormal, zksHot, zksPressed, zksFocused, zksDisabled};

const char* StateName(TzksCtrlState s) {
    // Indexed by the numeric value of the state, so the names must stand in the order in which the
    // enum declares its values.
    static const char* names[] = {"normal", "hot", "pressed", "focused", "disabled"};
    return names[static_cast<int>(s)];
}

using TPaint = std::function<void(TCanvas*)>;

// The background shows through wherever the painter leaves pixels alone. Tests pass another colour
// when white could be confused with something the painter draws, such as a light edge or a
// window-coloured ring.
std::unique_ptr<TBitmap> Render(int W, int H, const TPaint& Paint, TColor Back = clWhite) {
    auto bmp = Blank(W, H, Back);
    Paint(bmp->Canvas());
    return bmp;
}

// The system style drawing one element directly: what the themed look must show.
std::unique_ptr<TBitmap> SystemElement(int W, int H, const TThemedElementDetails& Details, const TRect& R) {
    return Render(W, H,
                  [&](TCanvas* c) { StyleServices()->DrawElement(c->Handle(), Details, R, nullptr, 96); });
}

std::unique_ptr<TBitmap> FrameControl(int W, int H, const TRect& R, UINT Type, UINT State) {
    return Render(W, H, [&](TCanvas* c) {
        // DrawFrameControl takes a pointer to a mutable RECT, so it gets a copy and the caller's
        // rectangle stays const.
        RECT r = R;
        DrawFrameControl(c->Handle(), &r, Type, State);
    });
}

// The element names a recording style was asked for, one per state.
template <class F> std::vector<std::string> NamesByState(TRecordingStyleGuard& Style, F Draw) {
    std::vector<std::string> names;
    for (TzksCtrlState s : AllStates) {
        // Clearing for each state ties the last recorded call to that state. When a painter makes
        // several requests, the last one gives the name, and a painter that asks for nothing gives
        // an empty string. On return, Calls still holds the requests of the final state,
        // zksDisabled, which some tests go on to inspect.
        Style->Calls.clear();
        auto bmp = Blank(60, 40);
        Draw(bmp->Canvas(), s);
        names.push_back(Style->Calls.empty() ? "" : ThemedElementName(Style->Calls.back().Details));
    }
    return names;
}

// It is 60 pixels wide and 24 high. Right and bottom are exclusive, so the edge pixels sampled
// below are columns 10 and 69 and rows 6 and 29, while column 9 and column 70 lie just outside.
constexpr TRect Face{10, 6, 70, 30};

} // namespace

TEST(DrawPushButtonFace, StyledElementByStateAtTheScaledDPI) {
    TRecordingStyleGuard style;
    EXPECT_EQ(NamesByState(style, [](TCanvas* c,
                                     TzksCtrlState s) { DrawPushButtonFace(c, Face, s, true, 1, nullptr); }),
              (std::vector<std::string>{"tbPushButtonNormal", "tbPushButtonHot", "tbPushButtonPressed",
                                        "tbPushButtonDefaulted", "tbPushButtonDisabled"}));
    // The DPI is 96 times the scale, for example 1.25 x 96 = 120, but it does not fall below 96: a
    // scale of 0.5 still asks for 96.
    for (auto [scale, dpi] : {std::pair{0.5, 96}, {1.0, 96}, {1.25, 120}, {1.5, 144}, {2.0, 192}}) {
        style->Calls.clear();
        auto bmp = Render(80, 40,
                          [&](TCanvas* c) { DrawPushButtonFace(c, Face, zksFocused, true, scale, nullptr); });
        // This has to stop the test on failure, because the next lines index Calls[0].
        ASSERT_EQ(style->Calls.size(), 1u);
        EXPECT_EQ(style->Calls[0].R, Face);
        EXPECT_EQ(style->Calls[0].DPI, dpi) << scale;
        // A custom style shows the focus in its defaulted face: no focus rectangle.
        EXPECT_EQ(
            zktest::BoxOf(bmp.get(), TRecordingStyle::FillOf(ThemedDetails(tbPushButtonDefaulted))).Count,
            Face.Width() * Face.Height());
    }
}

TEST(DrawPushButtonFace, ThemedElementWithDottedFocus) {
    TThemesGuard themed(true);
    // The focused state has no push button element of its own and borrows the defaulted one.
    const std::pair<TzksCtrlState, TThemedButton> cases[] = {{zksNormal, tbPushButtonNormal},
                                                             {zksHot, tbPushButtonHot},
                                                             {zksPressed, tbPushButtonPressed},
                                                             {zksFocused, tbPushButtonDefaulted},
                                                             {zksDisabled, tbPushButtonDisabled}};
    for (auto [state, element] : cases) {
        SCOPED_TRACE(StateName(state));
        // Passing false for the focus argument keeps the dotted rectangle out, so the focused case
        // can be compared with the bare element too.
        auto actual =
            Render(80, 40, [&](TCanvas* c) { DrawPushButtonFace(c, Face, state, false, 1, nullptr); });
        EXPECT_EQ(FirstDifference(actual.get(), SystemElement(80, 40, ThemedDetails(element), Face).get()),
                  "");
    }
    auto focus = Render(80, 40, [&](TCanvas* c) {
        // The dotted rectangle takes its colour from the canvas font. Red makes its dots
        // countable, and the expected canvas needs the same font colour to match.
        c->Font()->SetColor(clRed);
        DrawPushButtonFace(c, Face, zksFocused, true, 1, nullptr);
    });
    auto expected = SystemElement(80, 40, ThemedDetails(tbPushButtonDefaulted), Face);
    expected->Canvas()->Font()->SetColor(clRed);
    TRect inner = Face;
    // The focus rectangle sits 3 pixels inside the face: {10, 6, 70, 30} becomes {13, 9, 67, 27}.
    inner.Inflate(-3, -3);
    DrawFocusRectDotted(expected->Canvas(), inner, 1);
    EXPECT_EQ(FirstDifference(focus.get(), expected.get()), "");
    // The comparison above would also hold if the dotted rectangle came out blank in both bitmaps.
    // Counting red pixels shows that dots were really painted.
    EXPECT_GT(zktest::BoxOf(focus.get(), clRed).Count, 20);
}

TEST(DrawPushButtonFace, ClassicFrameControlAndSystemFocusRect) {
    TThemesGuard classic(false);
    // In the classic look the focus argument alone brings the focus rectangle: it is expected in
    // all five states, not just the focused one. Only the pressed state changes the frame, so a
    // disabled button looks like a normal one here.
    for (TzksCtrlState state : AllStates) {
        SCOPED_TRACE(StateName(state));
        auto actual =
            Render(80, 40, [&](TCanvas* c) { DrawPushButtonFace(c, Face, state, true, 2, nullptr); });
        auto expected =
            FrameControl(80, 40, Face, DFC_BUTTON, DFCS_BUTTONPUSH | (state == zksPressed ? DFCS_PUSHED : 0));
        TRect inner = Face;
        // The inset stays at 3 pixels although the face is drawn at scale 2, so it does not grow
        // with the scale.
        inner.Inflate(-3, -3);
        ::DrawFocusRect(expected->Canvas()->Handle(), inner.AsRECT());
        EXPECT_EQ(FirstDifference(actual.get(), expected.get()), "");
    }
}

// A segment with a joined side is drawn 20 pixels too wide on that side and clipped to the button,
// which pushes the element's own border and corners out of sight. Segment 0 stands alone, 1 is
// joined on its right, 2 on both sides and 3 on its left. For segment 2, the left edge moves from
// 10 to -10 and the right edge from 70 to 90.
TEST(DrawSegmentedButtonFace, WidenedFaceClippedToTheButtonWithSeparators) {
    TRecordingStyleGuard style;
    // Two distinct colours show which system colour each separator uses: the shadow colour on the
    // right side and the highlight colour on the left.
    style->SystemColors[clBtnShadow] = clRed;
    style->SystemColors[clBtnHighlight] = clLime;
    const TColor hot = TRecordingStyle::FillOf(ThemedDetails(tbPushButtonHot));
    struct TCase {
        int Segment;
        TRect Drawn;
        bool LeftSeparator, RightSeparator;
    };
    const TCase cases[] = {
        {0, {10, 6, 70, 30}, false, false},
        {1, {10, 6, 90, 30}, false, true},
        {2, {-10, 6, 90, 30}, true, true},
        {3, {-10, 6, 70, 30}, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Segment);
        style->Calls.clear();
        auto bmp = Render(100, 40, [&](TCanvas* cv) {
            DrawSegmentedButtonFace(cv, Face, zksFocused, false, c.Segment, 1, nullptr);
        });
        ASSERT_EQ(style->Calls.size(), 1u);
        EXPECT_EQ(style->Calls[0].Details, ThemedDetails(tbPushButtonHot)); // focused shows as hot
        // The recorded rectangle is the widened one, before clipping. Only the pixel checks below
        // can show that the clipping took place.
        EXPECT_EQ(style->Calls[0].R, c.Drawn);
        // Nothing outside the button.
        EXPECT_EQ(PixelAt(bmp.get(), 9, 15), clWhite);
        // Column 70 is the first one past the button. For segments 1 and 2 the widened element
        // covers it, so it stays white only because of the clip.
        EXPECT_EQ(PixelAt(bmp.get(), 70, 15), clWhite);
        // The face fills the corners of joined and single sides alike; separators span S.Top..S.Bottom.
        EXPECT_EQ(PixelAt(bmp.get(), 40, 6), hot);
        // A separator is laid over the face at alpha 125 rather than painted solid, hence the
        // blend with the hot fill and the tolerant comparison.
        TColor left = c.LeftSeparator ? Blended(clLime, hot, 125) : hot;
        TColor right = c.RightSeparator ? Blended(clRed, hot, 125) : hot;
        for (int y : {8, 18, 27}) {
            EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 10, y), left);
            EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 69, y), right);
        }
        // The separator stops 2 pixels short of the top and bottom: it covers rows 8 to 27 of a
        // face that covers rows 6 to 29, so these four rows keep the plain fill.
        for (int y : {6, 7, 28, 29}) {
            EXPECT_EQ(PixelAt(bmp.get(), 10, y), hot);
            EXPECT_EQ(PixelAt(bmp.get(), 69, y), hot);
        }
        // One column further in, the plain fill is back, which fixes the separator width at a
        // single pixel.
        EXPECT_EQ(PixelAt(bmp.get(), 11, 18), hot);
        EXPECT_EQ(PixelAt(bmp.get(), 68, 18), hot);
    }
}

TEST(DrawSegmentedButtonFace, ClassicIsThePushFace) {
    TThemesGuard classic(false);
    for (TzksCtrlState state : {zksNormal, zksPressed, zksFocused}) {
        // Segment 2 would be widened and separated on both sides under a style. In the classic
        // look the segment number has no effect and the result equals an ordinary push face.
        auto segment =
            Render(80, 40, [&](TCanvas* c) { DrawSegmentedButtonFace(c, Face, state, true, 2, 1, nullptr); });
        auto push = Render(80, 40, [&](TCanvas* c) { DrawPushButtonFace(c, Face, state, true, 1, nullptr); });
        EXPECT_EQ(FirstDifference(segment.get(), push.get()), "") << StateName(state);
    }
}

TEST(DrawSegmentedToolButtonFace, ToolElementWidenedOrClassicFrames) {
    {
        // The inner block ends the recording style before the classic guard below is created. With
        // the style still active, the second half would not exercise the classic frames.
        TRecordingStyleGuard style;
        EXPECT_EQ(
            NamesByState(style, [](TCanvas* c,
                                   TzksCtrlState s) { DrawSegmentedToolButtonFace(c, Face, s, 1, nullptr); }),
            (std::vector<std::string>{"ttbButtonNormal", "ttbButtonHot", "ttbButtonPressed", "ttbButtonHot",
                                      "ttbButtonDisabled"}));
        style->Calls.clear();
        // Segment 3 is joined on its left, so its left edge goes from 10 to 10 - 20 = -10, the
        // same widening as for the push faces. Column 9 staying white shows the clip.
        auto bmp =
            Render(100, 40, [](TCanvas* c) { DrawSegmentedToolButtonFace(c, Face, zksHot, 3, nullptr); });
        EXPECT_EQ(style->Calls.at(0).R, TRect(-10, 6, 70, 30));
        EXPECT_EQ(PixelAt(bmp.get(), 9, 15), clWhite);
        EXPECT_NE(PixelAt(bmp.get(), 10, 15),
                  TRecordingStyle::FillOf(ThemedDetails(ttbButtonHot))); // separator
    }
    TThemesGuard classic(false);
    for (TzksCtrlState state : AllStates) {
        auto segment =
            Render(80, 40, [&](TCanvas* c) { DrawSegmentedToolButtonFace(c, Face, state, 2, nullptr); });
        // The reference is the toolkit's own plain tool button rather than a system call. Its
        // classic frames are checked pixel by pixel in the DrawToolButtonFace tests, so this
        // comparison leans on those.
        auto tool = Render(80, 40, [&](TCanvas* c) { DrawToolButtonFace(c, Face, state, nullptr); });
        EXPECT_EQ(FirstDifference(segment.get(), tool.get()), "") << StateName(state);
    }
}

// The read-only combo element needs both Windows 11 and no custom style. A style or an older
// Windows leads to the push button face instead.
TEST(DrawComboFace, ReadOnlyComboOnWindows11ElsePushFace) {
    TThemesGuard themed(true);
    const std::pair<TzksCtrlState, TThemedComboBox> cases[] = {{zksNormal, tcReadOnlyNormal},
                                                               {zksHot, tcReadOnlyHot},
                                                               {zksPressed, tcReadOnlyPressed},
                                                               {zksFocused, tcReadOnlyHot},
                                                               {zksDisabled, tcReadOnlyDisabled}};
    {
        // Build 22631 stands for Windows 11 and build 19045, further down, for Windows 10. Both
        // report version 10.0, so only the build number can tell them apart.
        TWindowsVersionGuard win11(10, 0, 22631);
        for (auto [state, element] : cases) {
            auto actual =
                Render(80, 40, [&](TCanvas* c) { DrawComboFace(c, Face, state, false, 1, nullptr); });
            EXPECT_EQ(
                FirstDifference(actual.get(), SystemElement(80, 40, ThemedDetails(element), Face).get()), "")
                << StateName(state);
        }
        // Created after the loop on purpose: the loop compares with the system theme, and an
        // active style would take over its drawing. From here on the style decides, although the
        // version guard still reports Windows 11.
        TRecordingStyleGuard style;
        auto bmp = Render(80, 40, [](TCanvas* c) { DrawComboFace(c, Face, zksFocused, true, 1, nullptr); });
        EXPECT_EQ(style->Names(), std::vector<std::string>{"tbPushButtonDefaulted"});
    }
    TWindowsVersionGuard win10(10, 0, 19045);
    auto combo = Render(80, 40, [](TCanvas* c) { DrawComboFace(c, Face, zksHot, true, 1, nullptr); });
    auto push = Render(80, 40, [](TCanvas* c) { DrawPushButtonFace(c, Face, zksHot, true, 1, nullptr); });
    EXPECT_EQ(FirstDifference(combo.get(), push.get()), "");
}

// The drop-down part is the rightmost 17 pixels, so it starts at column 70 - 17 = 53. When dropped
// down, the face is drawn twice, hot and then pressed, with each drawing limited to its own part.
TEST(DrawSplitButtonFace, DroppedDownShowsMainHotAndDropDownPressed) {
    TRecordingStyleGuard style;
    style->SystemColors[clBtnShadow] = clRed;
    const TColor hot = TRecordingStyle::FillOf(ThemedDetails(tbPushButtonHot));
    const TColor pressed = TRecordingStyle::FillOf(ThemedDetails(tbPushButtonPressed));
    auto bmp =
        Render(80, 40, [](TCanvas* c) { DrawSplitButtonFace(c, Face, zksFocused, true, 17, nullptr); });
    EXPECT_EQ(style->Names(), (std::vector<std::string>{"tbPushButtonHot", "tbPushButtonPressed"}));
    for (const auto& call : style->Calls) {
        // Both requests carry the whole face rectangle, not the two parts. The split comes from
        // clipping, which keeps the element's inner borders from appearing at the seam.
        EXPECT_EQ(call.R, Face);
        EXPECT_EQ(call.DPI, 96);
    }
    // Row 6 lies above the separator, so columns 52 and 53 show the bare fills of the two parts on
    // either side of the seam.
    EXPECT_EQ(PixelAt(bmp.get(), 52, 6), hot);
    EXPECT_EQ(PixelAt(bmp.get(), 53, 6), pressed);
    EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 53, 8), Blended(clRed, pressed, 125)); // separator at Right - 17
    EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 53, 27), Blended(clRed, pressed, 125));
    // The separator covers rows 8 to 27, as it does on segmented buttons, so row 28 already shows
    // the pressed fill.
    EXPECT_EQ(PixelAt(bmp.get(), 53, 28), pressed);
    EXPECT_EQ(PixelAt(bmp.get(), 69, 18), pressed);

    style->Calls.clear();
    auto once =
        Render(80, 40, [](TCanvas* c) { DrawSplitButtonFace(c, Face, zksFocused, false, 17, nullptr); });
    // Without the drop-down open, the button is a single face that keeps its own state: the
    // focused state gives the defaulted element, where the dropped one showed hot.
    EXPECT_EQ(style->Names(), std::vector<std::string>{"tbPushButtonDefaulted"});
    style->Calls.clear();
    // The state passed in is normal, yet the main part is drawn hot: an open drop-down overrides
    // the state of both parts.
    auto tool =
        Render(80, 40, [](TCanvas* c) { DrawSplitToolButtonFace(c, Face, zksNormal, true, 17, nullptr); });
    EXPECT_EQ(style->Names(), (std::vector<std::string>{"ttbButtonHot", "ttbButtonPressed"}));
    EXPECT_EQ(PixelAt(tool.get(), 20, 18), TRecordingStyle::FillOf(ThemedDetails(ttbButtonHot)));
}

TEST(DrawToolButtonFace, ClassicFramesByState) {
    TThemesGuard classic(false);
    const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow),
                 face = ColorToRGB(clBtnFace);
    // Fuchsia differs from the button colours, so a pixel that still shows it was left unpainted.
    const TColor back = clFuchsia;
    struct TCase {
        TzksCtrlState State;
        TColor TopLeft, BottomRight; // clNone: no frame
    };
    // Hot and focused look raised, light at the top left and dark at the bottom right. Pressed
    // swaps the two colours. Normal and disabled have no frame at all.
    const TCase cases[] = {{zksNormal, clNone, clNone},
                           {zksHot, light, dark},
                           {zksPressed, dark, light},
                           {zksFocused, light, dark},
                           {zksDisabled, clNone, clNone}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(StateName(c.State));
        auto plain = Render(
            80, 40, [&](TCanvas* cv) { DrawToolButtonFace(cv, Face, c.State, nullptr); }, back);
        auto framed = Render(
            80, 40, [&](TCanvas* cv) { DrawToolButtonFaceFramed(cv, Face, c.State, nullptr); }, back);
        // Where no frame is expected, the edge pixels must still show the background, so clNone is
        // turned into that colour.
        TColor tl = c.TopLeft == clNone ? back : c.TopLeft,
               br = c.BottomRight == clNone ? back : c.BottomRight;
        EXPECT_EQ(PixelAt(plain.get(), 10, 15), tl);
        EXPECT_EQ(PixelAt(plain.get(), 30, 6), tl);
        EXPECT_EQ(PixelAt(plain.get(), 69, 15), br);
        EXPECT_EQ(PixelAt(plain.get(), 30, 29), br);
        // The classic painter draws edges only. The interior keeps whatever was on the canvas, so
        // a caller that needs a filled face must paint it first.
        EXPECT_EQ(PixelAt(plain.get(), 30, 15), back);
        // Framed: a face-coloured ring, then the same frame one pixel in.
        EXPECT_EQ(PixelAt(framed.get(), 10, 15), face);
        // The outer ring is expected in all five states, including normal and disabled, where the
        // inner frame is absent.
        EXPECT_EQ(PixelAt(framed.get(), 69, 15), face);
        EXPECT_EQ(PixelAt(framed.get(), 11, 15), tl);
        EXPECT_EQ(PixelAt(framed.get(), 68, 15), br);
        EXPECT_EQ(PixelAt(framed.get(), 30, 15), back);
    }
}

TEST(DrawToolButtonFace, StyledElementByState) {
    TRecordingStyleGuard style;
    const std::vector<std::string> expected{"ttbButtonNormal", "ttbButtonHot", "ttbButtonPressed",
                                            "ttbButtonHot", "ttbButtonDisabled"};
    EXPECT_EQ(
        NamesByState(style, [](TCanvas* c, TzksCtrlState s) { DrawToolButtonFace(c, Face, s, nullptr); }),
        expected);
    // Under a style the framed variant asks for the same elements as the plain one. The extra ring
    // is tested in the classic look only.
    EXPECT_EQ(NamesByState(
                  style, [](TCanvas* c, TzksCtrlState s) { DrawToolButtonFaceFramed(c, Face, s, nullptr); }),
              expected);
}

namespace {

using TSpinDraw = void (*)(TCanvas*, const TRect&, TzksCtrlState, double, const TControl*);
// Ties one direction to what each look should draw. Themed has four entries, normal, hot, pressed
// and disabled, and is indexed through SpinIndex because focused has no entry of its own.
struct TSpinCase {
    const char* Name;
    TSpinDraw Draw;
    const char* Styled; // element prefix under a style
    TThemedSpin Themed[4];
    UINT Classic;
};
// The theme has no left or right elements: right uses the horizontal up element and left the
// horizontal down one. The style names and the classic scroll flags do use left and right.
const TSpinCase SpinCases[] = {
    {"up", DrawSpinUpButton, "tsArrowBtnUp", {tsUpNormal, tsUpHot, tsUpPressed, tsUpDisabled}, DFCS_SCROLLUP},
    {"down",
     DrawSpinDownButton,
     "tsArrowBtnDown",
     {tsDownNormal, tsDownHot, tsDownPressed, tsDownDisabled},
     DFCS_SCROLLDOWN},
    {"right",
     DrawSpinRightButton,
     "tsArrowBtnRight",
     {tsUpHorzNormal, tsUpHorzHot, tsUpHorzPressed, tsUpHorzDisabled},
     DFCS_SCROLLRIGHT},
    {"left",
     DrawSpinLeftButton,
     "tsArrowBtnLeft",
     {tsDownHorzNormal, tsDownHorzHot, tsDownHorzPressed, tsDownHorzDisabled},
     DFCS_SCROLLLEFT},
};
// normal, hot, pressed, focused (as hot), disabled
const int SpinIndex[] = {0, 1, 2, 1, 3};
// Shares its index with TSpinCase::Themed, so both must keep the order normal, hot, pressed,
// disabled.
const char* SpinSuffix[] = {"Normal", "Hot", "Pressed", "Disabled"};
constexpr TRect Spin{4, 4, 21, 20};

} // namespace

TEST(SpinButtons, ElementByDirectionStateAndLook) {
    for (const TSpinCase& c : SpinCases) {
        SCOPED_TRACE(c.Name);
        // The loop counts positions rather than states, because s has to index both AllStates and
        // SpinIndex. For s = 3, focused, the index is 1, which selects the hot entries.
        for (int s = 0; s < 5; ++s) {
            TzksCtrlState state = AllStates[s];
            SCOPED_TRACE(StateName(state));
            int i = SpinIndex[s];
            {
                // The style lives only in this block and the themed guard only in the next, so
                // each look is tested without the one before it. The classic guard can stay in the
                // loop body because it ends with the iteration.
                TRecordingStyleGuard style;
                auto bmp = Render(30, 30, [&](TCanvas* cv) { c.Draw(cv, Spin, state, 1.25, nullptr); });
                ASSERT_EQ(style->Calls.size(), 1u);
                EXPECT_EQ(style->Names()[0], std::string(c.Styled) + SpinSuffix[i]);
                EXPECT_EQ(style->Calls[0].R, Spin);
                // The button is drawn at scale 1.25, and 1.25 x 96 = 120.
                EXPECT_EQ(style->Calls[0].DPI, 120);
            }
            {
                TThemesGuard themed(true);
                auto actual = Render(30, 30, [&](TCanvas* cv) { c.Draw(cv, Spin, state, 1, nullptr); });
                EXPECT_EQ(FirstDifference(actual.get(),
                                          SystemElement(30, 30, ThemedDetails(c.Themed[i]), Spin).get()),
                          "");
            }
            TThemesGuard classic(false);
            auto actual = Render(30, 30, [&](TCanvas* cv) { c.Draw(cv, Spin, state, 1, nullptr); });
            // Disabled scroll buttons have a look of their own in the classic setting, through
            // DFCS_INACTIVE, unlike the classic push faces, which draw disabled as normal.
            UINT flags = c.Classic | (state == zksPressed ? DFCS_PUSHED : 0) |
                         (state == zksDisabled ? DFCS_INACTIVE : 0);
            EXPECT_EQ(FirstDifference(actual.get(), FrameControl(30, 30, Spin, DFC_SCROLL, flags).get()), "");
        }
    }
}

TEST(DrawSpinUpButton, ThemedTinyButtonTakesItsTopRowsFromATallerOne) {
    TThemesGuard themed(true);
    // Only 6 rows high. The up button at this height is drawn twice: once as it is, then again as
    // if it were 10 rows high, {4, 4, 21, 14}, with only the top two rows let through.
    const TRect tiny{4, 4, 21, 10};
    auto actual = Render(30, 30, [&](TCanvas* c) { DrawSpinUpButton(c, tiny, zksHot, 1, nullptr); });
    auto plain = SystemElement(30, 30, ThemedDetails(tsUpHot), tiny);
    // Over the plain button: a 10-pixel one, limited to the top two rows.
    auto mended = SystemElement(30, 30, ThemedDetails(tsUpHot), tiny);
    const TRect topRows{4, 4, 21, 6};
    // The order matters: the taller element has to land on top of the plain one, and the clip to
    // rows 4 and 5 keeps the rest of it from spilling below the button.
    StyleServices()->DrawElement(mended->Canvas()->Handle(), ThemedDetails(tsUpHot), {4, 4, 21, 14}, &topRows,
                                 96);
    EXPECT_EQ(FirstDifference(actual.get(), mended.get()), "");
    // If the theme drew both heights alike, the comparison above would pass even without the
    // second drawing. This line makes sure that the mending changes something.
    EXPECT_NE(FirstDifference(actual.get(), plain.get()), "");
    // The other directions and taller buttons are drawn once.
    auto down = Render(30, 30, [&](TCanvas* c) { DrawSpinDownButton(c, tiny, zksHot, 1, nullptr); });
    EXPECT_EQ(FirstDifference(down.get(), SystemElement(30, 30, ThemedDetails(tsDownHot), tiny).get()), "");
    // A one-row button gets its one row, never the row below it.
    auto row = Render(30, 30, [&](TCanvas* c) { DrawSpinUpButton(c, {4, 4, 21, 5}, zksNormal, 1, nullptr); });
    // Row 5 is the first row below the one-row button. The two-row clip of the second drawing
    // would reach it if it were not also limited to the button's height.
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(PixelAt(row.get(), x, 5), clWhite) << x;
    // With top equal to bottom the rectangle is empty and nothing may be painted: all 30 x 30 =
    // 900 pixels stay white.
    auto none = Render(30, 30, [&](TCanvas* c) {
        DrawSpinUpButton(c, {4, 4, 21, 4}, zksNormal, 1, nullptr);
    });
    EXPECT_EQ(zktest::BoxOf(none.get(), clWhite).Count, 900);
}

TEST(DrawComboButton, SideButtonsOnlyThemedWithNewLook) {
    // It is 17 wide and 20 high. With the new look, the themed side button grows by one pixel at
    // the top, the bottom and its outer side: {20, 4, 38, 26} on the right and {19, 4, 37, 26} on
    // the left. The inner side stays put.
    const TRect r{20, 5, 37, 25};
    {
        TThemesGuard themed(true);
        struct TCase {
            const char* Name;
            bool NewLook, LeftSide;
            int Major;
            TThemedComboBox Element;
            TRect Drawn;
        };
        // The side elements need both the new look and a Windows newer than XP. The last two rows
        // take away one condition each, and both fall back to the plain drop-down element in the
        // original rectangle.
        const TCase cases[] = {
            {"right", true, false, 10, tcDropDownButtonRightPressed, {20, 4, 38, 26}},
            {"left", true, true, 10, tcDropDownButtonLeftPressed, {19, 4, 37, 26}},
            {"old look", false, false, 10, tcDropDownButtonPressed, r},
            {"Windows XP", true, false, 5, tcDropDownButtonPressed, r},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            TWindowsVersionGuard version(c.Major, c.Major == 5 ? 1 : 0, c.Major >= 10 ? 19045 : 0);
            auto actual = Render(60, 30, [&](TCanvas* cv) {
                DrawComboButton(cv, r, zksPressed, c.NewLook, c.LeftSide, 1, nullptr);
            });
            EXPECT_EQ(
                FirstDifference(actual.get(), SystemElement(60, 30, ThemedDetails(c.Element), c.Drawn).get()),
                "");
        }
    }
    {
        TRecordingStyleGuard style;
        // The new look is requested here, but a custom style ignores it: the plain drop-down
        // element is used and the rectangle does not grow.
        EXPECT_EQ(NamesByState(style,
                               [&](TCanvas* c, TzksCtrlState s) {
                                   DrawComboButton(c, r, s, true, false, 1.5, nullptr);
                               }),
                  (std::vector<std::string>{"tcDropDownButtonNormal", "tcDropDownButtonHot",
                                            "tcDropDownButtonPressed", "tcDropDownButtonHot",
                                            "tcDropDownButtonDisabled"}));
        // Calls still holds the request for the last state, disabled, because NamesByState clears
        // the list before each state and not after the last one.
        EXPECT_EQ(style->Calls.back().R, r);
        EXPECT_EQ(style->Calls.back().DPI, 144);
    }
    TThemesGuard classic(false);
    // The arrow keeps the same colour and place in all three states: a pressed button does not
    // shift it and a disabled one does not grey it. The scale of 2 does not change the expected
    // arrow either.
    for (TzksCtrlState state : {zksNormal, zksPressed, zksDisabled}) {
        auto actual =
            Render(60, 30, [&](TCanvas* c) { DrawComboButton(c, r, state, true, false, 2, nullptr); });
        auto expected =
            FrameControl(60, 30, r, DFC_BUTTON, DFCS_BUTTONPUSH | (state == zksPressed ? DFCS_PUSHED : 0));
        DrawTriangleArrow(expected->Canvas(), r, clBtnText, 4, 1);
        EXPECT_EQ(FirstDifference(actual.get(), expected.get()), "") << StateName(state);
    }
}

TEST(DrawHeaderSection, GridCellStyledHeaderItemThemedFramedClassic) {
    {
        // Neither the style nor the theme gets a disabled header here: that state is drawn as
        // normal, and focused is drawn as hot.
        TRecordingStyleGuard style;
        EXPECT_EQ(
            NamesByState(style, [](TCanvas* c, TzksCtrlState s) { DrawHeaderSection(c, Face, s, nullptr); }),
            (std::vector<std::string>{"tgFixedCellNormal", "tgFixedCellHot", "tgFixedCellPressed",
                                      "tgFixedCellHot", "tgFixedCellNormal"}));
    }
    {
        TThemesGuard themed(true);
        const std::pair<TzksCtrlState, TThemedHeader> cases[] = {{zksNormal, thHeaderItemNormal},
                                                                 {zksHot, thHeaderItemHot},
                                                                 {zksPressed, thHeaderItemPressed},
                                                                 {zksFocused, thHeaderItemHot},
                                                                 {zksDisabled, thHeaderItemNormal}};
        for (auto [state, element] : cases) {
            auto actual = Render(80, 40, [&](TCanvas* c) { DrawHeaderSection(c, Face, state, nullptr); });
            EXPECT_EQ(
                FirstDifference(actual.get(), SystemElement(80, 40, ThemedDetails(element), Face).get()), "")
                << StateName(state);
        }
    }
    TThemesGuard classic(false);
    for (TzksCtrlState state : AllStates) {
        SCOPED_TRACE(StateName(state));
        auto bmp = Render(80, 40, [&](TCanvas* c) { DrawHeaderSection(c, Face, state, nullptr); });
        TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
        bool pressed = state == zksPressed;
        // Pressing swaps the light and dark edges. Unlike the classic tool button, a header has a
        // frame in all five states, and its interior is filled with the face colour.
        EXPECT_EQ(PixelAt(bmp.get(), 10, 15), pressed ? dark : light);
        EXPECT_EQ(PixelAt(bmp.get(), 69, 15), pressed ? light : dark);
        EXPECT_EQ(PixelAt(bmp.get(), 40, 18), ColorToRGB(clBtnFace));
        EXPECT_EQ(PixelAt(bmp.get(), 9, 15), clWhite);
    }
}

TEST(DrawEditFrame, FaceColouredRingsUnderTheBorderElement) {
    {
        TRecordingStyleGuard style;
        // Red stands for the face colour, so the rings can be told apart from the border element's
        // fill.
        style->SystemColors[clBtnFace] = clRed;
        EXPECT_EQ(
            NamesByState(style, [](TCanvas* c, TzksCtrlState s) { DrawEditFrame(c, Face, s, nullptr); }),
            (std::vector<std::string>{"teEditBorderNoScrollNormal", "teEditBorderNoScrollHot",
                                      "teEditBorderNoScrollHot", "teEditBorderNoScrollHot",
                                      "teEditBorderNoScrollDisabled"}));
        // The recording style normally fills the whole rectangle and would hide the rings below.
        // Leaving 2 pixels free on each side exposes them, while the recorded rectangle remains
        // the full face.
        style->Inset = ThemedDetails(teEditBorderNoScrollNormal);
        style->InsetBy = 2;
        auto bmp = Render(80, 40, [](TCanvas* c) { DrawEditFrame(c, Face, zksNormal, nullptr); });
        EXPECT_EQ(style->Calls.back().R, Face);
        // These points lie on the two outermost rings: columns 10, 11, 68 and 69, or row 7. The
        // element's own fill begins at (12, 8).
        for (auto [x, y] : {std::pair{10, 6}, {11, 7}, {69, 29}, {68, 28}, {40, 7}})
            EXPECT_EQ(PixelAt(bmp.get(), x, y), clRed);
        EXPECT_EQ(PixelAt(bmp.get(), 12, 8),
                  TRecordingStyle::FillOf(ThemedDetails(teEditBorderNoScrollNormal)));
    }
    {
        TThemesGuard themed(true);
        // The theme has a separate focused border, whereas under a style the focused state was
        // drawn as hot.
        auto actual = Render(80, 40, [](TCanvas* c) { DrawEditFrame(c, Face, zksFocused, nullptr); });
        auto expected = Blank(80, 40);
        TRect r = Face;
        DrawFrame3D(expected->Canvas(), r, clBtnFace, clBtnFace);
        DrawFrame3D(expected->Canvas(), r, clBtnFace, clBtnFace);
        // Drawn last and over the full face, as the painter does. The rings only show where the
        // themed border leaves pixels uncovered, and reversing the order would paint them over the
        // border.
        StyleServices()->DrawElement(expected->Canvas()->Handle(), ThemedDetails(teEditBorderNoScrollFocused),
                                     Face, nullptr, 96);
        EXPECT_EQ(FirstDifference(actual.get(), expected.get()), "");
    }
    TThemesGuard classic(false);
    auto bmp = Render(80, 40, [](TCanvas* c) { DrawEditFrame(c, Face, zksHot, nullptr); });
    // The classic edit frame is two sunken rings of one pixel each: shadow and highlight outside,
    // then the darker shadow and the light 3D colour inside. From column 12 on, the interior is
    // untouched.
    EXPECT_EQ(PixelAt(bmp.get(), 10, 15), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(bmp.get(), 69, 15), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(bmp.get(), 11, 15), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(PixelAt(bmp.get(), 68, 15), ColorToRGB(cl3DLight));
    EXPECT_EQ(PixelAt(bmp.get(), 12, 15), clWhite);
}

TEST(DrawStyledFrame, ShadowRingThenWindowRingInTheStyleColours) {
    for (bool styled : {false, true}) {
        SCOPED_TRACE(styled);
        // The optional lets one loop body run with and without a style. It belongs to the
        // iteration, so the style is gone again when the iteration ends.
        std::optional<TRecordingStyleGuard> style;
        if (styled) {
            style.emplace();
            style.value()->SystemColors[clBtnShadow] = clRed;
            style.value()->SystemColors[clWindow] = clLime;
        }
        auto bmp = Render(
            80, 40, [](TCanvas* c) { DrawStyledFrame(c, Face, nullptr); }, clBlue);
        TColor shadow = styled ? clRed : ColorToRGB(clBtnShadow),
               window = styled ? clLime : ColorToRGB(clWindow);
        EXPECT_EQ(PixelAt(bmp.get(), 10, 6), shadow);
        EXPECT_EQ(PixelAt(bmp.get(), 69, 29), shadow);
        EXPECT_EQ(PixelAt(bmp.get(), 11, 15), window);
        EXPECT_EQ(PixelAt(bmp.get(), 68, 28), window);
        // Two rings take up columns 10 and 11, so column 12 is the first interior pixel and must
        // keep the blue background.
        EXPECT_EQ(PixelAt(bmp.get(), 12, 15), clBlue);
    }
}

TEST(DrawTab, SelectedReachesDownUnselectedSitsLowerWithoutThemes) {
    {
        TRecordingStyleGuard style;
        struct TCase {
            TzksCtrlState State;
            const char* Element;
            TRect Drawn;
        };
        // Focused and pressed both count as selected. A selected tab reaches 2 pixels further
        // down, from 30 to 32, and so goes beyond the rectangle it was given.
        const TCase cases[] = {{zksNormal, "ttTabItemNormal", Face},
                               {zksHot, "ttTabItemHot", Face},
                               {zksFocused, "ttTabItemSelected", {10, 6, 70, 32}},
                               {zksPressed, "ttTabItemSelected", {10, 6, 70, 32}}};
        for (const TCase& c : cases) {
            style->Calls.clear();
            auto bmp = Render(80, 40, [&](TCanvas* cv) { DrawTab(cv, Face, c.State, nullptr); });
            ASSERT_EQ(style->Calls.size(), 1u) << StateName(c.State);
            EXPECT_EQ(style->Names()[0], c.Element);
            EXPECT_EQ(style->Calls[0].R, c.Drawn);
        }
        // Disabled: the normal tab at alpha 150.
        auto bmp = Render(
            80, 40, [](TCanvas* c) { DrawTab(c, Face, zksDisabled, nullptr); }, clBlue);
        EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 40, 6),
                          Blended(TRecordingStyle::FillOf(ThemedDetails(ttTabItemNormal)), clBlue, 150));
        // Row 30 is the first one below the face. The disabled tab does not reach down as the
        // selected one does.
        EXPECT_EQ(PixelAt(bmp.get(), 40, 30), clBlue);
    }
    TThemesGuard classic(false);
    auto normal = Render(
        80, 40, [](TCanvas* c) { DrawTab(c, Face, zksNormal, nullptr); }, clBlue);
    // Without themes an unselected tab starts 2 pixels lower, at row 8 instead of 6, while its
    // bottom stays at 30.
    auto lowered = Render(
        80, 40,
        [](TCanvas* c) {
            StyleServices()->DrawElement(c->Handle(), ThemedDetails(ttTabItemNormal), {10, 8, 70, 30},
                                         nullptr, 96);
        },
        clBlue);
    EXPECT_EQ(FirstDifference(normal.get(), lowered.get()), "");
    auto disabled = Render(
        80, 40, [](TCanvas* c) { DrawTab(c, Face, zksDisabled, nullptr); }, clBlue);
    // A disabled tab needs the translucent drawing, which does nothing in the classic look, so all
    // 3200 pixels remain blue.
    EXPECT_EQ(zktest::BoxOf(disabled.get(), clBlue).Count, 80 * 40);
}

TEST(DrawTabItemAlpha, NothingWithoutThemesOrOnXPWithoutAStyle) {
    struct TCase {
        const char* Name;
        bool Themed;
        int Major, Minor;
        bool Drawn;
    };
    const TCase cases[] = {
        {"classic", false, 10, 0, false}, {"Windows XP", true, 5, 1, false}, {"themed", true, 10, 0, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TThemesGuard themes(c.Themed);
        TWindowsVersionGuard version(c.Major, c.Minor, 0);
        auto bmp = Render(
            80, 40, [](TCanvas* cv) { DrawTabItemAlpha(cv, Face, 150, nullptr); }, clBlue);
        // Any pixel that is no longer blue counts as drawn, so this checks whether the tab appears
        // and not how it looks.
        EXPECT_EQ(zktest::BoxOf(bmp.get(), clBlue).Count < 80 * 40, c.Drawn);
    }
    TThemesGuard themed(true);
    TWindowsVersionGuard xp(5, 1, 0);
    // The version guard still reports XP, which blocked the drawing in the loop above. An active
    // style lifts that restriction, and the given alpha of 40 is applied.
    TRecordingStyleGuard style;
    auto bmp = Render(
        80, 40, [](TCanvas* cv) { DrawTabItemAlpha(cv, Face, 40, nullptr); }, clBlue);
    EXPECT_COLOR_NEAR(PixelAt(bmp.get(), 40, 20),
                      Blended(TRecordingStyle::FillOf(ThemedDetails(ttTabItemNormal)), clBlue, 40));
}

TEST(DrawFormBackground, WindowRootUnderAStyleFaceColourOtherwise) {
    {
        TRecordingStyleGuard style;
        auto bmp = Render(80, 40, [](TCanvas* c) { DrawFormBackground(c, Face, nullptr); });
        EXPECT_EQ(style->Names(), std::vector<std::string>{"twWindowRoot"});
        EXPECT_EQ(style->Calls[0].R, Face);
    }
    // Without a custom style, themed and classic agree: a plain fill with the face colour, limited
    // to the given rectangle, so column 9 stays white.
    for (bool themed : {true, false}) {
        TThemesGuard themes(themed);
        auto bmp = Render(80, 40, [](TCanvas* c) { DrawFormBackground(c, Face, nullptr); });
        EXPECT_EQ(PixelAt(bmp.get(), 40, 20), ColorToRGB(clBtnFace));
        EXPECT_EQ(PixelAt(bmp.get(), 9, 20), clWhite);
    }
}

TEST(DrawProgressBar, ChunkProportionalClampedToTheBar) {
    TRecordingStyleGuard style;
    struct TCase {
        const char* Name;
        int Width, Min, Max, Position;
        int Chunk; // -1: no chunk
    };
    // The chunk width is the filled fraction of the bar width less a one-pixel border on each
    // side. For "offset range" that is (15 - 10) / (30 - 10) = 0.25 of 42 - 2 = 40, so 10 pixels.
    // The rounding cases give 5 x 0.5 = 2.5 and 3 x 0.5 = 1.5, both rounded to 2. The whole int
    // range overflows if the limits are subtracted as int, so wider arithmetic is needed to reach
    // 20.
    const TCase cases[] = {
        {"half", 42, 0, 100, 50, 20},
        {"offset range", 42, 10, 30, 15, 10},
        {"below the range", 42, 0, 100, -5, -1},
        {"at the minimum", 42, 0, 100, 0, -1},
        {"empty range", 42, 5, 5, 5, -1},
        {"past the maximum", 42, 0, 100, 150, 40},
        {"reversed range", 42, 100, 0, 50, -1},
        {"half a pixel rounds to even", 7, 0, 2, 1, 2},
        {"one and a half rounds to even", 5, 0, 2, 1, 2},
        {"whole int range", 42, INT_MIN, INT_MAX, 0, 20},
        {"too narrow", 2, 0, 100, 100, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        style->Calls.clear();
        TRect r{10, 6, 10 + c.Width, 30};
        auto bmp =
            Render(80, 40, [&](TCanvas* cv) { DrawProgressBar(cv, r, c.Min, c.Max, c.Position, nullptr); });
        ASSERT_GE(style->Calls.size(), 1u);
        EXPECT_EQ(style->Names()[0], "tpBar");
        EXPECT_EQ(style->Calls[0].R, r);
        if (c.Chunk < 0) {
            // An empty chunk must not be requested at all, not even with a zero-width rectangle.
            // This covers empty and reversed ranges, positions at or below the minimum, and a bar
            // with no room inside its border.
            EXPECT_EQ(style->Calls.size(), 1u);
        } else {
            ASSERT_EQ(style->Calls.size(), 2u);
            EXPECT_EQ(style->Names()[1], "tpChunk");
            // The chunk starts one pixel inside the bar at (11, 7) and ends at row 29, exclusive.
            // Only its right edge depends on the position.
            EXPECT_EQ(style->Calls[1].R, TRect(11, 7, 11 + c.Chunk, 29));
        }
    }
}

TEST(DrawProgressBar, ClassicBorderWhiteTroughGreenChunk) {
    TThemesGuard classic(false);
    auto bmp = Blank(80, 40, clBlue);
    // A pen colour that the bar itself does not use, so a change left behind by the painter shows
    // up in the last two checks.
    bmp->Canvas()->Pen()->SetColor(clRed);
    DrawProgressBar(bmp->Canvas(), {10, 6, 52, 30}, 0, 100, 25, nullptr);
    EXPECT_EQ(PixelAt(bmp.get(), 10, 15), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(bmp.get(), 51, 29), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(bmp.get(), 11, 7), clGreen);
    EXPECT_EQ(PixelAt(bmp.get(), 20, 28), clGreen);
    EXPECT_EQ(PixelAt(bmp.get(), 21, 15), clWhite); // chunk: Round(40 x 0.25) = 10 pixels
    EXPECT_EQ(PixelAt(bmp.get(), 50, 15), clWhite);
    EXPECT_EQ(PixelAt(bmp.get(), 52, 15), clBlue);
    // The border needs a pen of its own. Afterwards the canvas pen must be selected in the device
    // context again and keep its colour, or later drawing on this canvas would use the wrong pen.
    EXPECT_EQ(GetCurrentObject(bmp->Canvas()->Handle(), OBJ_PEN), bmp->Canvas()->Pen()->Handle());
    EXPECT_EQ(bmp->Canvas()->Pen()->Color(), clRed);
}

TEST(GetCheckBoxSize, StyleSizeAtTheScaledDPIAndTheClassicBoxScaled) {
    auto bmp = Blank(10, 10);
    {
        TRecordingStyleGuard style; // answers 13 at 96 DPI, MulDiv-scaled
        // A scale below 1 counts as 96 DPI, so the size stays 13 instead of shrinking to about 7.
        EXPECT_EQ(GetCheckBoxSize(bmp->Canvas(), nullptr, 0.5), 13);
        // 13 x 144 / 96 = 19.5, which MulDiv rounds up to 20.
        EXPECT_EQ(GetCheckBoxSize(bmp->Canvas(), nullptr, 1.5), 20);
        // Under a style the size can be asked for without a canvas.
        EXPECT_EQ(GetCheckBoxSize(nullptr, nullptr, 2), 26);
    }
    {
        TThemesGuard themed(true);
        TSize size{};
        // The size depends on the theme of the machine that runs the test, so it is queried and
        // not written down. The test stops if the query fails, because the comparison below would
        // then mean nothing.
        ASSERT_TRUE(StyleServices()->GetElementSize(
            bmp->Canvas()->Handle(), ThemedDetails(tbCheckBoxCheckedNormal), esActual, size, 96));
        EXPECT_EQ(GetCheckBoxSize(bmp->Canvas(), nullptr, 1), size.cx);
    }
    TThemesGuard classic(false);
    // The classic box is Round(13 x Scale): the size must match what DrawCheckBox draws.
    for (auto [scale, side] : {std::pair{1.0, 13}, {1.25, 16}, {1.5, 20}, {2.0, 26}}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(GetCheckBoxSize(bmp->Canvas(), nullptr, scale), side);
        auto drawn = Render(40, 40, [&](TCanvas* c) {
            DrawCheckBox(c, {5, 0, 40, 40}, zksNormal, cbUnchecked, scale, nullptr);
        });
        // The box is centred vertically in the 40-pixel height. For a side of 13, (40 - 13) / 2 =
        // 13.5 is cut to 13; for 20 it is exactly 10.
        int top = (40 - side) / 2;
        auto expected = FrameControl(40, 40, {5, top, 5 + side, top + side}, DFC_BUTTON, DFCS_BUTTONCHECK);
        EXPECT_EQ(FirstDifference(drawn.get(), expected.get()), "");
    }
}

TEST(DrawCheckBox, StyledElementByCheckAndStatePlacedAtTheLeftEdge) {
    TRecordingStyleGuard style;
    const char* checks[] = {"Unchecked", "Checked", "Mixed"};
    const TCheckBoxState states[] = {cbUnchecked, cbChecked, cbGrayed};
    const char* suffix[] = {"Normal", "Hot", "Pressed", "Normal", "Disabled"}; // focused shows as normal
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 5; ++s) {
            style->Calls.clear();
            auto bmp = Render(60, 40, [&](TCanvas* c) {
                DrawCheckBox(c, {10, 5, 50, 35}, AllStates[s], states[k], 1, nullptr);
            });
            ASSERT_EQ(style->Calls.size(), 1u);
            EXPECT_EQ(style->Names()[0], std::string("tbCheckBox") + checks[k] + suffix[s]);
        }
    // This is the request left by the last pass of the loops. A 13-pixel box in bounds 30 high
    // starts at 5 + (30 - 13) / 2 = 5 + 8 = 13, and its left edge is that of the bounds.
    EXPECT_EQ(style->Calls[0].R, TRect(10, 13, 23, 26));
    style->Calls.clear();
    auto bmp = Render(60, 40, [&](TCanvas* c) {
        DrawCheckBox(c, {10, 5, 50, 35}, zksNormal, cbChecked, 2, nullptr);
    });
    // At scale 2 the side is 26, so the top is 5 + (30 - 26) / 2 = 7 and the box ends at 36 and
    // 33.
    EXPECT_EQ(style->Calls[0].R, TRect(10, 7, 36, 33));
    EXPECT_EQ(style->Calls[0].DPI, 192);
}

TEST(DrawCheckBox, FittedMovesLeftCenteredCentresBothWays) {
    TRecordingStyleGuard style;
    // Runs one of the placement variants and returns the rectangle it asked the style for. Using
    // at() makes a painter that drew nothing fail with an exception and not read past the end of
    // the list.
    auto boxOf = [&](auto Draw, const TRect& Bounds) {
        style->Calls.clear();
        auto bmp = Render(60, 40, [&](TCanvas* c) { Draw(c, Bounds, zksNormal, cbChecked, 1, nullptr); });
        return style->Calls.at(0).R;
    };
    EXPECT_EQ(boxOf(DrawCheckBoxFitted, {10, 5, 50, 35}), TRect(10, 13, 23, 26));
    // The bounds are 8 wide and the box 13, so the box is moved left until its right edge meets
    // the bounds at 18: 18 - 13 = 5. In the wider bounds above, it stays at the left edge.
    EXPECT_EQ(boxOf(DrawCheckBoxFitted, {10, 5, 18, 35}), TRect(5, 13, 18, 26));
    // Centred across as well: 10 + (40 - 13) / 2 = 10 + 13 = 23.
    EXPECT_EQ(boxOf(DrawCheckBoxCentered, {10, 5, 50, 35}), TRect(23, 13, 36, 26));
    EXPECT_EQ(boxOf(DrawCheckBoxCentered, {10, 5, 20, 10}), TRect(9, 1, 22, 14)); // div truncates
}

TEST(DrawCheckBox, ClassicFrameControlFlags) {
    TThemesGuard classic(false);
    struct TCase {
        TzksCtrlState State;
        TCheckBoxState Check;
        UINT Flags;
    };
    // The grayed state is drawn as checked plus inactive, the same flags as a disabled checked
    // box, so those two cannot be told apart in the classic look. Hot and focused add no flags.
    const TCase cases[] = {
        {zksNormal, cbUnchecked, 0},
        {zksHot, cbChecked, DFCS_CHECKED},
        {zksNormal, cbGrayed, DFCS_CHECKED | DFCS_INACTIVE},
        {zksPressed, cbUnchecked, DFCS_PUSHED},
        {zksPressed, cbChecked, DFCS_CHECKED | DFCS_PUSHED},
        {zksDisabled, cbUnchecked, DFCS_INACTIVE},
        {zksDisabled, cbChecked, DFCS_CHECKED | DFCS_INACTIVE},
        {zksDisabled, cbGrayed, DFCS_CHECKED | DFCS_INACTIVE},
        {zksFocused, cbChecked, DFCS_CHECKED}, // as normal
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(StateName(c.State)) + " " + std::to_string(static_cast<int>(c.Check)));
        auto actual = Render(60, 40, [&](TCanvas* cv) {
            DrawCheckBox(cv, {10, 5, 50, 35}, c.State, c.Check, 1.5, nullptr);
        });
        // At scale 1.5 the side is 13 x 1.5 = 19.5, rounded to 20, and the top is 5 + (30 - 20) /
        // 2 = 10, which gives {10, 10, 30, 30}.
        auto expected = FrameControl(60, 40, {10, 10, 30, 30}, DFC_BUTTON, DFCS_BUTTONCHECK | c.Flags);
        EXPECT_EQ(FirstDifference(actual.get(), expected.get()), "");
    }
}
