/*
 * Checks the settings objects behind a glow: their defaults, when they report a change, what
 * Assign copies, and how colour and alpha follow from the theme, the active style and the
 * control's state. The Setters table drives both the change test and the assignment test. Nothing
 * is drawn here; the tests read the getters and the TzkStateGlow that GetStateGlow returns.
 */
#include <functional>
#include "kit/drawutils/gloweffect.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// One property under test. Name labels a failing expectation, and Set has to move the property off
// its default: otherwise the enabled run, which counts one report per entry, would come out short.
struct TSetter {
    const char* Name;
    std::function<void(TzkButtonGlowEffect&)> Set; // sets a value other than the default
};

// The assignment test expects these values as literals, so changing an entry such as AlphaValue
// 100 means changing AssignCopiesThePublishedValuesSilently too.
const TSetter Setters[] = {
    {"Color", [](TzkButtonGlowEffect& e) { e.SetColor(clRed); }},
    {"AlphaValue", [](TzkButtonGlowEffect& e) { e.SetAlphaValue(100); }},
    {"GlowSize", [](TzkButtonGlowEffect& e) { e.SetGlowSize(3); }},
    {"Offset", [](TzkButtonGlowEffect& e) { e.SetOffset(2); }},
    {"Intensive", [](TzkButtonGlowEffect& e) { e.SetIntensive(false); }},
    {"StyleColors", [](TzkButtonGlowEffect& e) { e.SetStyleColors(false); }},
    {"HotColor", [](TzkButtonGlowEffect& e) { e.SetHotColor(clLime); }},
    {"PressedColor", [](TzkButtonGlowEffect& e) { e.SetPressedColor(clBlue); }},
    {"FocusedColor", [](TzkButtonGlowEffect& e) { e.SetFocusedColor(clAqua); }},
    {"PressedAlphaValue", [](TzkButtonGlowEffect& e) { e.SetPressedAlphaValue(9); }},
    {"PressedGlowSize", [](TzkButtonGlowEffect& e) { e.SetPressedGlowSize(4); }},
    {"States", [](TzkButtonGlowEffect& e) { e.SetStates({zksNormal}); }},
};

} // namespace

TEST(GlowEffect, Defaults) {
    TzkButtonGlowEffect e;
    EXPECT_FALSE(e.Enabled());
    EXPECT_EQ(e.Color(), clHighlight);
    EXPECT_EQ(e.AlphaValue(), 255);
    EXPECT_EQ(e.GlowSize(), 7);
    EXPECT_EQ(e.Offset(), 0);
    EXPECT_TRUE(e.Intensive());
    EXPECT_TRUE(e.StyleColors());
    EXPECT_EQ(e.HotColor(), clNone);
    EXPECT_EQ(e.PressedColor(), clNone);
    EXPECT_EQ(e.FocusedColor(), clNone);
    EXPECT_EQ(e.PressedAlphaValue(), 255);
    EXPECT_EQ(e.PressedGlowSize(), 7);
    EXPECT_EQ(e.States(), (TzksCtrlStates{zksHot, zksPressed, zksFocused}));
    EXPECT_EQ(e.Control(), nullptr);
}

TEST(GlowEffect, ChangesAreReportedOnlyWhileEnabledAndEnabledAlways) {
    for (const TSetter& s : Setters) {
        TzkButtonGlowEffect e;
        int changes = 0;
        e.OnChange = [&](TObject* sender) {
            EXPECT_EQ(sender, &e);
            ++changes;
        };
        s.Set(e); // disabled: stored silently
        EXPECT_EQ(changes, 0) << s.Name;
        e.SetEnabled(true);
        EXPECT_EQ(changes, 1) << s.Name;
        // The effect is enabled now, so silence here shows that the value set while disabled was
        // really stored.
        s.Set(e); // the same value again: nothing
        EXPECT_EQ(changes, 1) << s.Name;
        e.SetEnabled(false);
        EXPECT_EQ(changes, 2) << s.Name;
        e.SetEnabled(false);
        EXPECT_EQ(changes, 2) << s.Name;
    }
    // Enabled, every change is reported once.
    TzkButtonGlowEffect e;
    e.SetEnabled(true);
    int changes = 0;
    e.OnChange = [&](TObject*) { ++changes; };
    for (const TSetter& s : Setters)
        s.Set(e);
    EXPECT_EQ(changes, static_cast<int>(std::size(Setters)));
}

TEST(GlowEffect, AssignCopiesThePublishedValuesSilently) {
    TzkButtonGlowEffect source;
    source.SetEnabled(true);
    for (const TSetter& s : Setters)
        s.Set(source);
    TControl owner(nullptr);

    // A plain effect takes a button effect as its source: the settings they share carry over, and
    // Enabled goes from false to true without a call to OnChange.
    TzkGlowEffect plain;
    plain.SetControl(&owner);
    int changes = 0;
    plain.OnChange = [&](TObject*) { ++changes; };
    EXPECT_TRUE(plain.Assign(&source));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(plain.Enabled());
    EXPECT_EQ(plain.Color(), clRed);
    EXPECT_EQ(plain.AlphaValue(), 100);
    EXPECT_EQ(plain.GlowSize(), 3);
    EXPECT_EQ(plain.Offset(), 2);
    EXPECT_FALSE(plain.Intensive());
    EXPECT_FALSE(plain.StyleColors());
    EXPECT_EQ(plain.Control(), &owner); // the owner stays

    TzkButtonGlowEffect button;
    button.OnChange = [&](TObject*) { ++changes; };
    EXPECT_TRUE(button.Assign(&source));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(button.Color(), clRed);
    EXPECT_EQ(button.HotColor(), clLime);
    EXPECT_EQ(button.PressedColor(), clBlue);
    EXPECT_EQ(button.FocusedColor(), clAqua);
    EXPECT_EQ(button.PressedAlphaValue(), 9);
    EXPECT_EQ(button.PressedGlowSize(), 4);
    EXPECT_EQ(button.States(), TzksCtrlStates{zksNormal});

    TFont notAGlow;
    EXPECT_FALSE(plain.Assign(&notAGlow));
}

// In the classic look a clHighlight glow above alpha 170 loses 80: 255 gives 175 and 171 gives 91,
// while 170 stays 170. The result drops at that threshold, so there is a row on each side of it.
TEST(GlowEffect, HighlightGlowIsToneddownInTheClassicLookOnly) {
    struct Case {
        bool Themed;
        TColor Color;
        int Alpha;
        int Expected;
    } cases[] = {
        {false, clHighlight, 255, 175}, {false, clHighlight, 171, 91}, {false, clHighlight, 170, 170},
        {false, clRed, 255, 255},       {true, clHighlight, 255, 255},
    };
    for (const Case& c : cases) {
        TThemesGuard themes(c.Themed);
        TzkGlowEffect e;
        e.SetColor(c.Color);
        e.SetAlphaValue(static_cast<std::uint8_t>(c.Alpha));
        EXPECT_EQ(e.GetAlphaValue(), c.Expected) << c.Themed << " " << c.Alpha;
    }
    // The pressed alpha has its own numbers: above 200 it loses 50, so 201 gives 151. The clNone
    // row shows that PressedColor itself decides, not the clHighlight still held by Color.
    struct PressedCase {
        bool Themed;
        TColor Color;
        int Alpha;
        int Expected;
    } pressed[] = {
        {false, clHighlight, 255, 205}, {false, clHighlight, 201, 151}, {false, clHighlight, 200, 200},
        {false, clNone, 255, 255},      {true, clHighlight, 255, 255},
    };
    for (const PressedCase& c : pressed) {
        TThemesGuard themes(c.Themed);
        TzkButtonGlowEffect e;
        e.SetPressedColor(c.Color);
        e.SetPressedAlphaValue(static_cast<std::uint8_t>(c.Alpha));
        EXPECT_EQ(e.GetPressedAlphaValue(), c.Expected) << c.Themed << " " << c.Alpha;
    }
    // A custom style is never the classic look.
    TThemesGuard themes(false);
    TFakeStyleGuard style(L"Glowing");
    // The defaults are clHighlight and alpha 255, which would come out as 175 if the style were
    // not active.
    TzkGlowEffect e;
    EXPECT_EQ(e.GetAlphaValue(), 255);
}

TEST(GlowEffect, ColoursAreResolvedThroughTheStyleWhenAsked) {
    TzkButtonGlowEffect e;
    e.SetHotColor(clBtnFace);
    EXPECT_EQ(e.GetColor(), clHighlight); // no style: symbolic
    TFakeStyleGuard style(L"Glowing");
    style->SystemColors[clHighlight] = 0x00112233;
    style->SystemColors[clBtnFace] = 0x00445566;
    EXPECT_EQ(e.GetColor(), 0x00112233);
    EXPECT_EQ(e.GetHotColor(), 0x00445566);
    // An unset colour stays clNone under a style too, so it can still be told apart from a real
    // one.
    EXPECT_EQ(e.GetPressedColor(), clNone);
    e.SetStyleColors(false);
    EXPECT_EQ(e.GetColor(), clHighlight);
    EXPECT_EQ(e.GetHotColor(), clBtnFace);
}

TEST(GlowEffect, ButtonGlowPerState) {
    TThemesGuard themes(true);
    TzkButtonGlowEffect e;
    e.SetEnabled(true);
    e.SetColor(clRed);
    e.SetHotColor(clLime);
    e.SetPressedColor(clBlue); // the focused colour stays clNone: falls back to Color
    e.SetAlphaValue(255);
    e.SetPressedAlphaValue(200);
    e.SetGlowSize(5);
    e.SetPressedGlowSize(9);
    // All five states are let in first: the default set leaves out zksNormal and zksDisabled,
    // whose glow would not be visible.
    e.SetStates({zksNormal, zksHot, zksPressed, zksFocused, zksDisabled});
    // The pressed state takes the pressed size and alpha, 9 and 200. The disabled one halves the
    // normal alpha: 255 / 2 is 127 in whole numbers.
    struct Case {
        TzksCtrlState State;
        TColor Color;
        int Size, Alpha;
    } cases[] = {
        {zksNormal, clRed, 5, 255},  {zksHot, clLime, 5, 255},     {zksPressed, clBlue, 9, 200},
        {zksFocused, clRed, 5, 255}, {zksDisabled, clRed, 5, 127},
    };
    for (const Case& c : cases) {
        TzkStateGlow g = e.GetStateGlow(c.State);
        EXPECT_TRUE(g.Visible);
        EXPECT_EQ(g.Color, c.Color) << static_cast<int>(c.State);
        EXPECT_EQ(g.GlowSize, c.Size) << static_cast<int>(c.State);
        EXPECT_EQ(g.Alpha, c.Alpha) << static_cast<int>(c.State);
    }
    // Visibility needs both conditions: the state is in States and the effect is enabled.
    e.SetStates({zksHot});
    EXPECT_TRUE(e.GetStateGlow(zksHot).Visible);
    EXPECT_FALSE(e.GetStateGlow(zksNormal).Visible);
    e.SetEnabled(false);
    EXPECT_FALSE(e.GetStateGlow(zksHot).Visible);
}
