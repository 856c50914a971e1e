/*
 * Pins the colour arithmetic and the text and brush colours chosen for each control state in the
 * plain look, with theming off and under a custom style. Guards set a fake style, a theming state
 * or a Windows version for the length of a scope, and the colour functions read that shared state,
 * so a guard must exist before the call it is to affect. The fake style holds small distinct
 * colours, which show what entry an answer came from; entries left unset bring out the fallbacks.
 */
#include "kit/drawutils/stylecolors.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

TEST(ColorMath, DarkerAndLighter) {
    // TColor keeps red in the low byte, so 0x000080FF is red 255, green 128, blue 0. Darkened by
    // 50 percent, red loses 127.5, rounded to 128, and ends at 127 (0x7F). Lightened, green gains
    // half of the 127 left to white, 63.5 rounded to 64, and ends at 192 (0xC0).
    struct Case {
        TColor Color;
        int Percent;
        TColor Darker, Lighter;
    } cases[] = {
        {0x00336699, 0, 0x00336699, 0x00336699},  // 0 percent: unchanged
        {0x00336699, 100, clBlack, clWhite},      // 100: black and white
        {0x00336699, 250, clBlack, clWhite},      // above 100 acts as 100
        {0x000080FF, 50, 0x0000407F, 0x0080C0FF}, // halves round away from zero
    };
    for (const Case& c : cases) {
        // The percentage travels as one byte, so a new case must stay at or below 255; 300 would
        // arrive as 44.
        EXPECT_EQ(DarkerColor(c.Color, static_cast<std::uint8_t>(c.Percent)), c.Darker) << c.Percent;
        EXPECT_EQ(LighterColor(c.Color, static_cast<std::uint8_t>(c.Percent)), c.Lighter) << c.Percent;
    }
}

TEST(ColorMath, SystemColoursAreResolvedFirst) {
    TColor face = ColorToRGB(clBtnFace);
    // clBtnFace is a symbolic system colour, not an RGB value. Even at 0 percent the result is the
    // resolved RGB, not the constant that was passed in.
    EXPECT_EQ(DarkerColor(clBtnFace, 0), face);
    EXPECT_EQ(MixColors(clBtnFace, clBtnFace), face);
}

TEST(ColorMath, MixNearContrastAndPixel) {
    // The mean of 255 and 0 is rounded down: 127, or 0x7F, in each channel.
    EXPECT_EQ(MixColors(clWhite, clBlack), 0x007F7F7F);
    // Only blue is set here, and it still counts as bright. 3 percent of 255 is 7.65, rounded to
    // 8, which leaves 247 (0xF7).
    EXPECT_EQ(NearContrastColor(0x00FF0000), 0x00F70000); // bright: 3 percent darker
    EXPECT_EQ(NearContrastColor(0x00202020), LighterColor(0x00202020, 3));
    // The pixel is ARGB, so red moves from the low byte to the third. It stays 0xFF at alpha 128:
    // the channels are not multiplied by alpha.
    EXPECT_EQ(ColorToPixel(clRed, 128), 0x80FF0000u);
    EXPECT_EQ(ColorToPixel(0x00563412, 255), 0xFF123456u);
}

// The light and the dark test both include 127, so code must not take one as the negation of the
// other. At 128 the window no longer counts as dark.
TEST(ColorMath, GreyOf127IsBothLightAndDark) {
    TFakeStyleGuard style(L"Grey");
    style->SystemColors[clBtnFace] = 0x007F7F7F;
    style->SystemColors[clWindow] = 0x007F7F7F;
    EXPECT_TRUE(IsLightColor(clBtnFace, nullptr));
    EXPECT_TRUE(IsDarkFaceColor(nullptr));
    EXPECT_TRUE(IsDarkWindowColor(nullptr));
    style->SystemColors[clWindow] = 0x00808080;
    EXPECT_FALSE(IsDarkWindowColor(nullptr));
}

// Without a custom style the answers are the symbolic constants themselves, unresolved, so they
// keep following the system's settings.
TEST(StyleColors, PlainLookKeepsSystemColours) {
    EXPECT_FALSE(IsCustomStyle(nullptr));
    EXPECT_EQ(GetStyleSystemColor(clBtnFace, nullptr), clBtnFace);
    EXPECT_EQ(GetEditBrushColor(zksNormal, nullptr), clWindow);
    EXPECT_EQ(GetEditTextColor(zksHot, nullptr), clWindowText);
    EXPECT_EQ(GetEditTextColor(zksDisabled, nullptr), clGrayText);
    EXPECT_EQ(GetPushButtonTextColor(zksDisabled, nullptr), clGrayText);
    EXPECT_EQ(GetPushButtonTextColor(zksHot, nullptr), clBtnText);
    EXPECT_EQ(GetCaptionTextColor(zksDisabled, nullptr), clInactiveCaptionText);
    EXPECT_EQ(GetCaptionTextColor(zksNormal, nullptr), clCaptionText);
}

TEST(StyleColors, StyledAnswersComeFromTheStyle) {
    TFakeStyleGuard style(L"Fake");
    style->SystemColors[clBtnFace] = 0x00112233;
    style->StyleColors[scEdit] = 0x00010101;
    style->StyleColors[scEditDisabled] = 0x00020202;
    style->FontColors[sfEditBoxTextNormal] = 0x00030303;
    style->FontColors[sfEditBoxTextDisabled] = 0x00040404;
    EXPECT_TRUE(IsCustomStyle(nullptr));
    EXPECT_EQ(GetStyleSystemColor(clBtnFace, nullptr), 0x00112233);
    // A plain RGB value is no system colour and passes through the style unchanged.
    EXPECT_EQ(GetStyleSystemColor(0x00445566, nullptr), 0x00445566);
    EXPECT_EQ(GetEditBrushColor(zksNormal, nullptr), 0x00010101);
    // Hot shares the disabled entry, for the brush here and for the text below.
    EXPECT_EQ(GetEditBrushColor(zksHot, nullptr), 0x00020202);
    // Only zksNormal maps to the normal entry.
    EXPECT_EQ(GetEditTextColor(zksNormal, nullptr), 0x00030303);
    EXPECT_EQ(GetEditTextColor(zksHot, nullptr), 0x00040404);
}

TEST(StyleColors, ElementTextColoursAndTheirFallbacks) {
    TFakeStyleGuard style(L"Fake");
    TCustomStyleServices* s = style.Style();
    // Just four elements get a colour. The states asked for below either map to one of them or
    // have to fall back.
    style->SetTextColor(s->GetElementDetails(tbPushButtonHot), 0x00000A0A);
    style->SetTextColor(s->GetElementDetails(ttTabItemSelected), 0x00000B0B);
    style->SetTextColor(s->GetElementDetails(twCaptionInactive), 0x00000C0C);
    style->SetTextColor(s->GetElementDetails(tbCheckBoxUncheckedDisabled), 0x00000D0D);
    EXPECT_EQ(GetPushButtonTextColor(zksHot, nullptr), 0x00000A0A);
    EXPECT_EQ(GetPushButtonTextColor(zksNormal, nullptr), clBtnFace); // no colour: the fallback
    // The check box falls back to clBtnText, unlike the push button above with clBtnFace.
    EXPECT_EQ(GetCheckBoxTextColor(zksNormal, nullptr), clBtnText);
    EXPECT_EQ(GetTabTextColor(zksFocused, nullptr), 0x00000B0B);
    // A pressed button tab takes the selected tab's colour, which the line above has fixed at
    // 0x00000B0B.
    EXPECT_EQ(GetButtonTabTextColor(zksPressed, nullptr), GetTabTextColor(zksFocused, nullptr));
    EXPECT_EQ(GetCaptionTextColor(zksDisabled, nullptr), 0x00000C0C);
    EXPECT_EQ(GetHeaderTextColor(zksDisabled, nullptr), 0x00000D0D); // the disabled check box's
    EXPECT_EQ(GetToolButtonTextColor(zksFocused, nullptr), clBtnFace);
}

TEST(StyleColors, PopupItemFollowsThemingNotTheCustomStyle) {
    {
        // The inner block ends this guard before the fake style is set up, so the two states never
        // mix.
        TThemesGuard classic(false);
        EXPECT_EQ(GetPopupItemTextColor(zksHot, nullptr), clHighlightText);
        EXPECT_EQ(GetPopupItemTextColor(zksNormal, nullptr), clBtnText);
    }
    TFakeStyleGuard style(L"Fake");
    style->SetTextColor(style->GetElementDetails(tmPopupItemHot), 0x00000E0E);
    EXPECT_EQ(GetPopupItemTextColor(zksHot, nullptr), 0x00000E0E);
    EXPECT_EQ(GetPopupItemTextColor(zksDisabled, nullptr), clBtnFace);
}

TEST(StyleColors, SelectionTextColour) {
    {
        TThemesGuard classic(false);
        EXPECT_EQ(GetSelectionTextColor(nullptr), clHighlightText);
    }
    {
        TThemesGuard themed(true);
        // Build 22000 is the first that counts as Windows 11, where the themed selection text is
        // clWindowText instead of clHighlightText.
        TWindowsVersionGuard win11(10, 0, 22000);
        EXPECT_EQ(GetSelectionTextColor(nullptr), clWindowText);
    }
    TFakeStyleGuard style(L"Fake");
    // With no colour stored for the selected cell the style falls back to clHighlightText; the
    // same call answers differently once the entry is set.
    EXPECT_EQ(GetSelectionTextColor(nullptr), clHighlightText);
    style->SetTextColor(style->GetElementDetails(tgCellSelected), 0x00000F0F);
    EXPECT_EQ(GetSelectionTextColor(nullptr), 0x00000F0F);
}

TEST(StyleColors, WindowsNamedStyleUsesTheControlsOwnStyleName) {
    TFakeStyleGuard style(L"Windows10 Dark");
    TControl control(nullptr);
    EXPECT_TRUE(IsWindowsNamedStyle(nullptr));
    // A null control asks about the active style, while a control is judged by its style name, so
    // the two answers differ under the same style.
    EXPECT_FALSE(IsWindowsNamedStyle(&control)); // no StyleName of its own or inherited
    TFakeStyleGuard other(L"Carbon", false);
    control.SetStyleName(L"Carbon");
    EXPECT_TRUE(IsCustomStyle(&control));
    EXPECT_FALSE(IsWindowsNamedStyle(&control));
    control.SetStyleName(L"Windows10 Dark");
    EXPECT_TRUE(IsWindowsNamedStyle(&control));
}
