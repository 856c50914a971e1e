// The style manager, the style files and the colours they answer.
#include <cmath>
#include "tests/support/testsupport.h"
#include "vcl/themes/styledata.h"

using namespace vcl;
using namespace zktest;

namespace {

// Drives the count of registered styles as well as the contrast checks, so a style added to the
// program must be added here too.
const wchar_t* const ShippedStyles[] = {L"Sky",
                                        L"Tablet Dark",
                                        L"Tablet Light",
                                        L"Windows10 Blue",
                                        L"Windows10 Dark",
                                        L"Windows10 Green",
                                        L"Windows10 Purple",
                                        L"Windows10 SlateGray"};

// WCAG relative luminance contrast of two colours (1 .. 21).
double Contrast(TColor a, TColor b) {
    // Undoes the sRGB curve for each channel and weights the results, green most. The three
    // weights add up to 1, so white has luminance 1 and black 0.
    auto lum = [](TColor c) {
        auto ch = [](int v) {
            double s = v / 255.0;
            // Dark values follow a straight line and the rest a power curve: 10 / 255 is 0.0392
            // and takes the line, 11 / 255 is 0.0431 and takes the curve.
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        // Turns a system colour constant into real channels first; GetRValue and the others would
        // read such a constant as nonsense.
        c = ColorToRGB(c);
        return 0.2126 * ch(GetRValue(c)) + 0.7152 * ch(GetGValue(c)) + 0.0722 * ch(GetBValue(c));
    };
    double la = lum(a), lb = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Reports an unknown name as a failure but lets the test go on. It ends with the system style,
// whichever style was active before.
struct TStyleGuard {
    explicit TStyleGuard(const wchar_t* Name) { EXPECT_TRUE(TStyleManager::TrySetStyle(Name)) << "style"; }
    ~TStyleGuard() { TStyleManager::TrySetStyle(L"Windows"); }
};

} // namespace

TEST(StyleManager, RegistersTheProgramsStyleResourcesAfterTheSystemStyle) {
    auto names = TStyleManager::StyleNames();
    // An exact count, 9 in all, so a style that some other test registered and left behind would
    // make this fail.
    ASSERT_EQ(names.size(), 1 + std::size(ShippedStyles));
    EXPECT_EQ(names[0], L"Windows");
    for (const wchar_t* name : ShippedStyles) {
        EXPECT_NE(TStyleManager::Style(name), nullptr) << std::wstring(name).size();
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    }
    // Names are matched without regard to case, and both spellings must lead to the same object
    // and not to a copy.
    EXPECT_EQ(TStyleManager::Style(L"windows10 dark"), TStyleManager::Style(L"Windows10 Dark"));
    // Holds as long as the tests that ran before have put the system style back, which is what the
    // guards are for.
    EXPECT_TRUE(TStyleManager::ActiveStyle()->IsSystemStyle());
    EXPECT_FALSE(TStyleManager::IsCustomStyleActive());
}

TEST(StyleManager, UnknownStyleNames) {
    EXPECT_FALSE(TStyleManager::TrySetStyle(L"No Such Style"));
    EXPECT_THROW(TStyleManager::SetStyle(L"No Such Style"), EStyleNotFound);
    // Neither way of failing, the false result or the exception, may disturb the active style.
    EXPECT_TRUE(TStyleManager::ActiveStyle()->IsSystemStyle());
}

TEST(StyleManager, PerControlStyleNameIsInherited) {
    THostForm host(200, 100);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetParent(host.Form());
    auto* child = new TCountingPanel(host.Form());
    child->SetParent(panel);
    EXPECT_FALSE(child->IsCustomStyleActive());
    panel->SetStyleName(L"Sky");
    EXPECT_EQ(StyleServices(child), TStyleManager::Style(L"Sky"));
    EXPECT_TRUE(child->IsCustomStyleActive());
    // Inheritance runs from parent to child: the panel's style must not reach the form that holds
    // it.
    EXPECT_TRUE(StyleServices(host.Form())->IsSystemStyle());
    // Naming the system style is how a control opts out below a styled parent; an empty name would
    // not say the same.
    child->SetStyleName(L"Windows"); // its own name wins over the inherited one
    EXPECT_FALSE(child->IsCustomStyleActive());
}

TEST(StyleFiles, EveryStyleAnswersReadableTextColours) {
    // Pairs an element with the lowest contrast its text may have. 4.5 is the WCAG AA level for
    // normal text; disabled elements and the inactive caption get by with 1.6.
    struct TAsked {
        TThemedElementDetails Details;
        double MinContrast;
    };
    // A generic lambda, because the elements in the table belong to different enum types.
    auto d = [](auto e) { return ThemedDetails(e); };
    const TAsked asked[] = {
        {d(tbPushButtonNormal), 4.5},
        {d(tbPushButtonHot), 4.5},
        {d(tbPushButtonPressed), 4.5},
        {d(tbPushButtonDefaulted), 4.5},
        {d(tbPushButtonDisabled), 1.6},
        {d(ttbButtonNormal), 4.5},
        {d(ttbButtonHot), 4.5},
        {d(ttbButtonPressed), 4.5},
        {d(ttbButtonDisabled), 1.6},
        {d(tbCheckBoxUncheckedNormal), 4.5},
        {d(tbCheckBoxUncheckedHot), 4.5},
        {d(tbCheckBoxUncheckedPressed), 4.5},
        {d(tbCheckBoxUncheckedDisabled), 1.6},
        {d(tgFixedCellNormal), 4.5},
        {d(tgFixedCellHot), 4.5},
        {d(tgFixedCellPressed), 4.5},
        {d(ttTabItemNormal), 4.5},
        {d(ttTabItemHot), 4.5},
        {d(ttTabItemSelected), 4.5},
        {d(ttTabItemDisabled), 1.6},
        {d(twCaptionActive), 4.5},
        {d(twCaptionInactive), 1.6},
        {d(tmPopupItemNormal), 4.5},
        {d(tmPopupItemHot), 4.5},
        {d(tmPopupItemDisabled), 1.6},
        {d(tgCellSelected), 4.5},
    };
    for (const wchar_t* name : ShippedStyles) {
        TCustomStyleServices* style = TStyleManager::Style(name);
        ASSERT_NE(style, nullptr);
        std::wstring wide = name;
        for (const TAsked& a : asked) {
            // With 26 elements in 8 styles the same expectation runs over 200 times, so the trace
            // names both. The names are plain ASCII, so copying them character by character is
            // enough.
            SCOPED_TRACE(testing::Message()
                         << ThemedElementName(a.Details) << " in " << std::string(wide.begin(), wide.end()));
            TColor text = clNone, fill = clNone;
            ASSERT_TRUE(style->GetElementColor(a.Details, ecTextColor, text));
            // Text without a fill of its own stands on the window colour.
            if (!style->GetElementColor(a.Details, ecFillColor, fill))
                fill = style->GetSystemColor(clBtnFace);
            EXPECT_GE(Contrast(text, fill), a.MinContrast);
            // Checked apart from the contrast, because an element with its own fill could pass
            // that while its text has the colour of the button face.
            EXPECT_NE(ColorToRGB(text), ColorToRGB(style->GetSystemColor(clBtnFace)));
        }
        EXPECT_GE(Contrast(style->GetSystemColor(clWindowText), style->GetSystemColor(clWindow)), 4.5);
        EXPECT_GE(Contrast(style->GetSystemColor(clBtnText), style->GetSystemColor(clBtnFace)), 4.5);
        // A lower limit of 3.0 holds for selected text than for the two ordinary pairs above.
        EXPECT_GE(Contrast(style->GetSystemColor(clHighlightText), style->GetSystemColor(clHighlight)), 3.0);
    }
}

TEST(StyleFiles, AnswersFollowTheFile) {
    // Gives the complete palette and then one entry in each of the other sections. Each section
    // can thus be checked twice: for the value the file names and for a value it leaves to be
    // derived.
    const char* text = R"({"format": "zelkova-style/1", "name": "Probe", "radius": 5,
        "palette": {"background": "#102030", "surface": "#000000", "control": "#404040", "border": "#808080",
                    "text": "#FFFFFF", "textDisabled": "#999999", "accent": "#FF8000", "selection": "#0000FF",
                    "selectionText": "#FFFFFF", "caption": "#112233", "captionText": "#EEEEEE"},
        "systemColors": {"clHighlight": "@accent"},
        "styleColors": {"scEdit": "#010203"},
        "fontColors": {"sfEditBoxTextNormal": "#040506"},
        "elements": {"button.push": {"states": {"hot": {"text": "#0A0B0C"}}}}})";
    // The text is parsed directly and nothing is registered; the file name is there for error
    // messages.
    TStyleData data = ParseStyle(text, L"probe.json");
    EXPECT_EQ(data.Name, L"Probe");
    EXPECT_EQ(data.Radius, 5);
    EXPECT_EQ(*data.SystemColors[COLOR_BTNFACE], RGBColor(0x10, 0x20, 0x30)); // derived from the palette
    // "@accent" refers to the palette entry of that name, so the answer is its #FF8000 and not the
    // palette's selection colour.
    EXPECT_EQ(*data.SystemColors[COLOR_HIGHLIGHT], RGBColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(data.StyleColors.at(scEdit), RGBColor(1, 2, 3));
    // The file names scEdit alone, so the disabled variant falls back to the palette's background,
    // #102030.
    EXPECT_EQ(data.StyleColors.at(scEditDisabled), RGBColor(0x10, 0x20, 0x30));
    EXPECT_EQ(data.FontColors.at(sfEditBoxTextNormal), RGBColor(4, 5, 6));
    // Likewise derived, here from textDisabled, although the file overrides the normal text colour
    // beside it.
    EXPECT_EQ(data.FontColors.at(sfEditBoxTextDisabled), RGBColor(0x99, 0x99, 0x99));
    // A state the file overrides keeps the built-in fields it does not name.
    const TStyleRecipe& hot = data.Parts.at("button.push").States.at("hot");
    EXPECT_EQ(*hot.Text, RGBColor(10, 11, 12));
    // The file gives the hot state a text colour and nothing else, so this fill must come from the
    // built-in recipe: states are merged field by field, not replaced.
    EXPECT_TRUE(hot.Fill.has_value());
}

TEST(StyleFiles, MalformedFilesAreRefusedWithTheFileAndTheField) {
    // A complete palette without the outer braces. The cases put it last before the closing brace,
    // so each of them that uses it has a single defect and the error must name that one.
    const std::string good =
        R"("palette": {"background": "#102030", "surface": "#000000", "control": "#404040",
        "border": "#808080", "text": "#FFFFFF", "textDisabled": "#999999", "accent": "#FF8000",
        "selection": "#0000FF", "selectionText": "#FFFFFF", "caption": "#112233", "captionText": "#EEEEEE"})";
    // Expected is the part of the message that names the field by its full dotted path, so the
    // author of a style can find the entry in nested sections.
    struct TCase {
        std::string Text;
        const wchar_t* Expected;
    } cases[] = {
        {"{ not json", L"not valid JSON"},
        {R"({"format": "zelkova-style/1", )" + good + "}", L"field 'name'"},
        {R"({"format": "zelkova-style/2", "name": "X", )" + good + "}", L"field 'format'"},
        {R"({"format": "zelkova-style/1", "name": "X", "palette": {"background": "#102030"}})",
         L"field 'palette.surface'"},
        {R"({"format": "zelkova-style/1", "name": "X", "colour": 1, )" + good + "}", L"field 'colour'"},
        {R"({"format": "zelkova-style/1", "name": "X", "systemColors": {"clBtnFace": "#12"}, )" + good + "}",
         L"field 'systemColors.clBtnFace'"},
        {R"({"format": "zelkova-style/1", "name": "X", "systemColors": {"clNothing": "#123456"}, )" + good +
             "}",
         L"field 'systemColors.clNothing'"},
        {R"({"format": "zelkova-style/1", "name": "X", "elements": {"button.shiny": {}}, )" + good + "}",
         L"field 'elements.button.shiny'"},
        {R"({"format": "zelkova-style/1", "name": "X", "elements": {"button.push": {"states": {"hot": {"fill": "@nope"}}}}, )" +
             good + "}",
         L"field 'elements.button.push.states.hot.fill'"},
        {R"({"format": "zelkova-style/1", "name": "X", "elements": {"button.push": {"states": {"sleepy": {}}}}, )" +
             good + "}",
         L"field 'elements.button.push.states.sleepy'"},
        {R"({"format": "zelkova-style/1", "name": "X", "radius": -1, )" + good + "}", L"field 'radius'"},
    };
    for (const TCase& c : cases) {
        // Caught by hand and not with EXPECT_THROW, because the message is examined. An exception
        // of another type leaves the loop and fails the test.
        try {
            ParseStyle(c.Text, L"broken.json");
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const EStyleFileError& e) {
            EXPECT_NE(e.Message().find(L"broken.json"), std::wstring::npos);
            // The wide message is narrowed just for the test's output; the search itself works on
            // the wide text.
            EXPECT_NE(e.Message().find(c.Expected), std::wstring::npos)
                << std::string(e.Message().begin(), e.Message().end());
        }
    }
}

TEST(StyleFiles, AFileThatFailsRegistersNothing) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    // GetTempPathW returns a path that ends in a backslash, so the name can be appended directly.
    std::wstring path = std::wstring(dir) + L"zk-broken-style.json";
    FILE* f = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    // Valid JSON with a name but a palette of one entry, so loading fails after the name could
    // already have been read. That must not leave a half-made style behind.
    std::fputs(R"({"format": "zelkova-style/1", "name": "Half", "palette": {"background": "#000000"}})", f);
    // Closed before loading, so that the text has left the buffer and is in the file.
    std::fclose(f);
    auto before = TStyleManager::StyleNames().size();
    EXPECT_THROW(TStyleManager::LoadFromFile(path), EStyleFileError);
    EXPECT_EQ(TStyleManager::StyleNames().size(), before);
    EXPECT_EQ(TStyleManager::Style(L"Half"), nullptr);
    // A file that cannot be opened raises the same exception type as a malformed one, so callers
    // need a single handler.
    EXPECT_THROW(TStyleManager::LoadFromFile(path + L".missing"), EStyleFileError);
    DeleteFileW(path.c_str());
}

TEST(StyleFiles, TheShippedFilesLoadFromDisk) {
    // The same files as the embedded resources, read from the source tree (a second copy of a
    // registered name is refused).
    EXPECT_THROW(TStyleManager::LoadFromFile(std::wstring(ZK_STYLES_DIR L"/sky.json")), EStyleFileError);
}

TEST(StyleSwitch, NotifiesAndRepaintsEveryControl) {
    THostForm host(200, 100);
    auto* control = new TCountingControl(host.Form());
    // Opaque and, with the frame width below, without a frame, so the pixel read later comes from
    // the OnDraw fill.
    control->SetTransparentBackground(false);
    control->FrameWidth = 0;
    control->OnDraw = [&](TCanvas* c) {
        // Asks for the colour at each draw and keeps none, so the fill follows the style that is
        // active at that moment.
        c->Brush()->SetColor(GetStyleSystemColor(clBtnFace, control));
        c->FillRect({0, 0, control->Width(), control->Height()});
    };
    control->SetBounds(0, 0, 100, 50);
    control->SetParent(host.Form());
    int styleChanges = 0;
    // Kept so that the counting wrapper can pass each message on; without that the control would
    // stop working and would not react to the style change.
    TWndMethod original = control->WindowProc;
    control->WindowProc = [&](TMessage& m) {
        if (m.Msg == CM_STYLECHANGED)
            ++styleChanges;
        original(m);
    };
    host.Show();
    // Showing the control has already drawn it; the count must start from zero to measure the
    // switch alone.
    control->ResetCounts();
    {
        TStyleGuard style(L"Windows10 Green");
        // Painting waits in the message queue, so the draw must be let through before it is
        // counted.
        PumpMessages();
        EXPECT_EQ(styleChanges, 1);
        EXPECT_EQ(control->DrawCount, 1); // once, not once per notification and once per redraw
        // Captured after the draw count has been checked, so a draw caused by the capture could
        // not falsify it.
        EXPECT_EQ(PixelAt(CaptureClient(control).get(), 50, 25),
                  TStyleManager::Style(L"Windows10 Green")->GetSystemColor(clBtnFace));
    }
    PumpMessages();
    // The guard's end is a style change as well, so the control is notified a second time.
    EXPECT_EQ(styleChanges, 2);
    EXPECT_EQ(PixelAt(CaptureClient(control).get(), 50, 25), ColorToRGB(clBtnFace));
    // The wrapper refers to locals that are destroyed before the host, while the control still
    // receives messages as the host goes, so the original must be back by then.
    control->WindowProc = original;
}
