// Style files that went wrong: every mutant of the shipped files (and of one that sets every kind
// of field) either loads, and then paints every element and restyles a window of kit controls, or
// is refused with an EStyleFileError that names the file. Hostile shapes (numbers past any range,
// deep nesting, huge strings, other encodings) and files too large to be styles are refused alike.
#include <windows.h>
#include <psapi.h>
#include <cctype>
#include <string>
#include <vector>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/panel.h"
#include "tests/fuzz/mutate.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"
#include "vcl/themes/stylecatalog.h"
#include "vcl/themes/styledata.h"
#include "vcl/themes/styleengine.h"

using namespace vcl;
using namespace zktest;

namespace {

// One that sets every kind of field, so that mutants reach every branch of the reader.
const char* const RichStyle = R"({
  "format": "zelkova-style/1", "name": "Rich", "author": "Fuzz", "radius": 4,
  "palette": {"background": "#202020", "surface": "#101010", "control": "#303030", "border": "#505050",
              "text": "#F0F0F0", "textDisabled": "#808080", "accent": "#3080F0", "selection": "#2060C0",
              "selectionText": "#FFFFFF", "caption": "#181818", "captionText": "#FFFFFF", "thumb": "#606060"},
  "systemColors": {"clBtnFace": "#222222", "clWindow": "@surface", "clHighlight": "#0000FF"},
  "styleColors": {"scEdit": "#111111", "scPanel": "@background"},
  "fontColors": {"sfButtonTextNormal": "#FEFEFE", "sfCaptionTextNormal": "@captionText"},
  "elements": {
    "button.push": {"states": {"hot": {"fill": "#404040", "fill2": "#505050", "radius": 6, "borderWidth": 2}}},
    "scrollbar.thumb": {"states": {"normal": {"fill": "@thumb"}}},
    "toggleswitch.trackoff": {"size": [40, 20], "states": {"normal": {"fill": "#333333", "border": "none"}}}
  }
})";

// EnumResourceNamesW calls this once per resource; Data carries the address of the caller's
// vector. A resource that can't be found or loaded is skipped, and TRUE keeps the enumeration
// going to the next one.
BOOL CALLBACK CollectStyleText(HMODULE Module, LPCWSTR Type, LPWSTR Name, LONG_PTR Data) {
    HRSRC res = FindResourceW(Module, Name, Type);
    HGLOBAL mem = res ? LoadResource(Module, res) : nullptr;
    // Resource data has no terminating NUL, so the length comes from SizeofResource. The string
    // holds its own copy of the bytes, which the mutations can then change freely.
    if (const char* bytes = mem ? static_cast<const char*>(LockResource(mem)) : nullptr)
        reinterpret_cast<std::vector<std::string>*>(Data)->emplace_back(bytes, SizeofResource(Module, res));
    return TRUE;
}

// RichStyle is the first seed and the embedded styles follow in enumeration order. A null module
// means the test executable itself, so the styles must be linked into it as VCLSTYLE resources.
std::vector<std::string> SeedStyles() {
    std::vector<std::string> seeds{RichStyle};
    EnumResourceNamesW(nullptr, L"VCLSTYLE", CollectStyleText, reinterpret_cast<LONG_PTR>(&seeds));
    return seeds;
}

// ReplaceTokens takes a start only where the character before it is not one, so "-12" is one token
// but "1.5" offers two, at the 1 and at the 5. Digits inside colours such as "#202020" are
// candidates too.
bool IsDigitStart(char C) { return (C >= '0' && C <= '9') || C == '-'; }
// Greedy and without any check of the syntax: it runs over whatever characters a number may hold,
// so "1e+5" is replaced whole.
std::size_t NumberLength(const std::string& S, std::size_t At) {
    std::size_t e = At;
    while (e < S.size() && (IsDigitStart(S[e]) || S[e] == '.' || S[e] == 'e' || S[e] == 'E' || S[e] == '+'))
        ++e;
    return e - At;
}
bool IsHashStart(char C) { return C == '#'; }
// Counting starts after the '#', which is no hex digit itself: "#202020" gives 7 and a lone "#"
// gives 1. The cast is needed because isxdigit is undefined for negative char values.
std::size_t HexLength(const std::string& S, std::size_t At) {
    std::size_t e = At + 1;
    while (e < S.size() && std::isxdigit(static_cast<unsigned char>(S[e])))
        ++e;
    return e - At;
}
// A closing quote matches as well as an opening one. Picked at the end of "name" in RichStyle, the
// token is the four characters from there to the quote that opens "Rich", so the replacement lands
// on the structure between two strings.
bool IsQuoteStart(char C) { return C == '"'; }
// Escapes are not looked at, so an escaped quote ends the token. With no further quote the token
// runs to the end of the text, which keeps the replaced range inside the string.
std::size_t StringLength(const std::string& S, std::size_t At) {
    const std::size_t e = S.find('"', At + 1);
    return e == std::string::npos ? S.size() - At : e - At + 1;
}

// A mutant of kind Kind (0..7) of Seed.
std::string Mutant(fuzz::TMutator& M, const std::string& Seed, int Kind) {
    switch (Kind) {
    case 0:
        return M.Truncated(Seed);
    case 1:
        return M.Flipped(Seed, 1 + static_cast<int>(M.Below(6)));
    case 2:
        return M.Spliced(Seed);
    case 3:
        // 2147483648 is one past the largest signed 32-bit value, and 4294967299 is 2^32 + 3,
        // which would turn into a harmless 3 if it were cut to 32 bits before the range check.
        return M.ReplaceTokens(Seed, IsDigitStart, NumberLength,
                               {"-1", "0", "65", "1e308", "-1e308", "2147483648", "4294967299", "3.5", "-0",
                                "18446744073709551615", "99999999999999999999999"});
    case 4:
        return M.ReplaceTokens(Seed, IsHashStart, HexLength,
                               {"#", "#GGGGGG", "#12345", "#1234567", "#ffffff", "@nothing", "@text"});
    case 5:
        // Most of these put a value of another type where a string stood; the others are an
        // escaped NUL, a lone surrogate, bytes that are not UTF-8, and known words in the wrong
        // place.
        return M.ReplaceTokens(Seed, IsQuoteStart, StringLength,
                               {"\"\"", "null", "[]", "{}", "true", "\"\\u0000\"", "\"\\ud800\"", "\"\xC3\x28\"",
                                "[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]", "\"normal\"", "\"elements\""});
    case 6:
        return fuzz::AsUtf16(Seed, M.Below(2) == 1, M.Below(2) == 1);
    default:
        // The mark is added after the flip, so it stays whole and only the text behind it is
        // damaged.
        return "\xEF\xBB\xBF" + M.Flipped(Seed, 1);
    }
}

// Every element part the engine paints, drawn with Style at both DPIs: no part may fail to paint
// for a style that loaded.
void PaintEveryPart(TCustomStyleServices& Style) {
    TBitmap canvas(48, 32);
    // 40 parts and 12 states are ceilings for the search, and FindPartInfo drops the combinations
    // that don't exist. A part numbered 40 or higher, or a state from 12 up, would go unpainted
    // here without any failure.
    for (int e = 0; e < static_cast<int>(teCount); ++e)
        for (int part = 0; part < 40; ++part)
            for (int state = 0; state < 12; ++state) {
                TThemedElementDetails d{static_cast<TThemedElement>(e), part, state};
                if (!FindPartInfo(d))
                    continue;
                // Results are not compared with anything: the check is that neither call throws,
                // since an exception travels up to the handlers of the calling test.
                for (int dpi : {96, 144}) {
                    Style.DrawElement(canvas.Canvas()->Handle(), d, TRect(0, 0, 48, 32), nullptr, dpi);
                    TColor c;
                    Style.GetElementColor(d, ecTextColor, c);
                }
            }
}

// Makes a loaded style the active one over a window of kit controls, repaints, and goes back.
void ActivateOverKitControls(TStyleData Data, int Number) {
    // Mutants of one seed mostly carry the same name, or a damaged one. The running number gives
    // each its own name to register, select and remove.
    Data.Name = L"Fuzz " + std::to_wstring(Number);
    ASSERT_TRUE(TStyleManager::RegisterStyle(std::make_unique<TStyleEngineServices>(std::move(Data))));
    THostForm host(240, 120, clBtnFace);
    // The form owns the controls. They exist before the switch, so the new style has to reach live
    // controls and not just ones created under it.
    auto* button = new zk::TzkButton(host.Form());
    button->SetCaption(L"Button");
    button->SetBounds(8, 8, 90, 28);
    button->SetParent(host.Form());
    auto* check = new zk::TzkCheckBox(host.Form());
    check->SetCaption(L"Check");
    check->SetBounds(8, 44, 90, 24);
    check->SetParent(host.Form());
    auto* panel = new zk::TzkPanel(host.Form());
    panel->SetBounds(110, 8, 120, 100);
    panel->SetParent(host.Form());
    auto* edit = new TEdit(host.Form());
    edit->SetBounds(8, 76, 90, 24);
    edit->SetParent(host.Form());
    host.Show();
    // EXPECT, not ASSERT: a failed switch must still reach the clean-up below.
    EXPECT_TRUE(TStyleManager::TrySetStyle(L"Fuzz " + std::to_wstring(Number)));
    PumpMessages();
    // The host window is still alive here, so the active style has to change back before the
    // fuzzed one is unregistered.
    TStyleManager::TrySetStyle(L"Windows");
    TStyleManager::UnRegisterStyle(L"Fuzz " + std::to_wstring(Number));
}

// Cuts each wide character to one byte, which is good enough for failure messages; the checks
// themselves compare the wide text.
std::string Narrow(const std::wstring& W) { return std::string(W.begin(), W.end()); }

} // namespace

TEST(StyleFuzz, MutantsLoadAndPaintOrAreRefusedNamingTheFile) {
    const std::vector<std::string> seeds = SeedStyles();
    // Nine is RichStyle plus at least eight embedded styles.
    ASSERT_GE(seeds.size(), 9u) << "the shipped styles are embedded";
    EXPECT_NO_THROW(ParseStyle(RichStyle, L"rich.json")) << "the seed that sets every kind of field loads";
    // One generator serves all seeds in turn, so a mutant depends on every draw before it.
    // Repeating a failure takes the same seed and the same iteration count.
    fuzz::TMutator mutator(fuzz::Seed());
    // The default of 48 gives each seed six rounds of the eight kinds.
    const unsigned long perSeed = fuzz::Iterations(48);
    int loaded = 0, refused = 0, activated = 0, number = 0;
    for (const std::string& seed : seeds)
        for (unsigned long i = 0; i < perSeed; ++i, ++number) {
            const std::string text = Mutant(mutator, seed, static_cast<int>(i % 8));
            const std::wstring source = L"fuzz-" + std::to_wstring(number) + L".json";
            SCOPED_TRACE(testing::Message() << "mutant " << number << " (seed " << fuzz::Seed() << ")");
            try {
                TStyleData data = ParseStyle(text, source);
                ++loaded;
                // Built from data without a move, because the activation below still needs it.
                TStyleEngineServices services(data);
                PaintEveryPart(services);
                // Picks the 1st, 13th, 25th and so on of the loaded styles, as a window for each
                // would be slow. More than 20 loaded therefore means at least two activations,
                // which the check at the end relies on.
                if (loaded % 12 == 1) {
                    ActivateOverKitControls(std::move(data), number);
                    ++activated;
                }
            } catch (const EStyleFileError& e) {
                ++refused;
                // rfind with position 0 finds only a match at the very start, so this asks whether
                // the message begins with the file name.
                EXPECT_EQ(e.Message().rfind(source + L": ", 0), 0u) << Narrow(e.Message());
            } catch (const Exception& e) {
                ADD_FAILURE() << "not a style file error: " << Narrow(e.Message());
            } catch (const std::exception& e) {
                ADD_FAILURE() << "not a style file error: " << e.what();
            }
        }
    // Both outcomes must really be reached, or the mutations test nothing.
    EXPECT_GT(loaded, 20);
    // These floors are absolute, so a very small ZK_FUZZ_ITERATIONS fails the test even when each
    // mutant behaves.
    EXPECT_GT(refused, 20);
    EXPECT_GT(activated, 1);
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Windows");
}

TEST(StyleFuzz, HostileShapesAreRefusedByFieldOrLoad) {
    // Wraps Field in an otherwise complete style, so that a refusal can be put down to that field
    // alone.
    auto with = [](const std::string& Field) {
        return std::string(R"({"format": "zelkova-style/1", "name": "Hostile", )") + Field +
               R"(, "palette": {"background": "#000000", "surface": "#000000", "control": "#000000",
               "border": "#000000", "text": "#FFFFFF", "textDisabled": "#888888", "accent": "#0000FF",
               "selection": "#0000FF", "selectionText": "#FFFFFF", "caption": "#000000", "captionText": "#FFFFFF"}})";
    };
    // The brackets balance, so this is well-formed JSON: it has to be refused for its type,
    // without exhausting the stack on the way.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct TCase {
        const char* What;
        std::string Text;
        const wchar_t* Says; // nullptr: loads
    } cases[] = {
        {"a radius past 32 bits", with(R"("radius": 4294967299)"), L"field 'radius'"},
        {"an unsigned 64-bit radius", with(R"("radius": 18446744073709551615)"), L"field 'radius'"},
        {"a negative radius", with(R"("radius": -1)"), L"field 'radius'"},
        {"a fractional radius", with(R"("radius": 2.5)"), L"whole number"},
        {"a radius of 1e308", with(R"("radius": 1e308)"), L"whole number"},
        {"a huge border width",
         with(R"("elements": {"button.push": {"states": {"normal": {"borderWidth": 4294967297}}}})"),
         L"borderWidth"},
        {"a zero element size", with(R"("elements": {"toggleswitch.trackoff": {"size": [0, 0]}})"), L"size"},
        {"a three-number size", with(R"("elements": {"toggleswitch.trackoff": {"size": [1, 2, 3]}})"), L"size"},
        {"deep nesting in a field", with(R"("author": )" + deep), L"field 'author'"},
        {"deep nesting at the top", deep, L"must be an object"},
        {"an unclosed deep nesting", std::string(200000, '{'), L"not valid JSON"},
        {"a 3 MB name", R"({"format": "zelkova-style/1", "name": ")" + std::string(3 << 20, 'x') + R"(", "palette": {}})",
         L"palette.background"},
        {"invalid UTF-8 in the name", with(R"("author": "\xC3\x28")"), L"not valid JSON"},
        {"a lone surrogate escape", with(R"("author": "\ud800")"), L"not valid JSON"},
        {"UTF-16 with a byte order mark", fuzz::AsUtf16(with(R"("radius": 2)"), false, true), L"not valid JSON"},
        {"UTF-16 without one", fuzz::AsUtf16(with(R"("radius": 2)"), true, false), L"not valid JSON"},
        {"a NUL inside", with(R"("radius": 2)").insert(10, 1, '\0'), L"not valid JSON"},
        {"an empty file", "", L"not valid JSON"},
        {"a palette that is a list", R"({"format": "zelkova-style/1", "name": "L", "palette": []})", L"palette"},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + with(R"("radius": 2)"), nullptr},
        {"a key given twice", with(R"("radius": 40, "radius": 2)"), nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            ParseStyle(c.Text, L"hostile.json");
            EXPECT_EQ(c.Says, nullptr) << "loaded";
        } catch (const EStyleFileError& e) {
            // Must be an ASSERT: the find below would otherwise be handed a null pointer.
            ASSERT_NE(c.Says, nullptr) << "refused: " << Narrow(e.Message());
            EXPECT_EQ(e.Message().rfind(L"hostile.json: ", 0), 0u) << Narrow(e.Message());
            EXPECT_NE(e.Message().find(c.Says), std::wstring::npos) << Narrow(e.Message());
        }
    }
}

TEST(StyleFuzz, AFileTooLargeForAStyleIsRefusedBeforeItIsRead) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    const std::wstring path = std::wstring(dir) + L"zk-fuzz-huge-style.json";
    {
        // The inner block closes the file, and so flushes it, before LoadFromFile opens it.
        std::unique_ptr<FILE, int (*)(FILE*)> f(_wfopen(path.c_str(), L"wb"), &std::fclose);
        ASSERT_TRUE(f);
        // 64 blocks of 1 MB of spaces.
        const std::string block(1 << 20, ' ');
        for (int i = 0; i < 64; ++i)
            std::fwrite(block.data(), 1, block.size(), f.get());
    }
    // The peak working set never falls during a process's life, so the unsigned subtraction below
    // can't wrap.
    PROCESS_MEMORY_COUNTERS before{};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
    try {
        TStyleManager::LoadFromFile(path);
        ADD_FAILURE() << "a 64 MB file loaded";
    } catch (const EStyleFileError& e) {
        EXPECT_EQ(e.Message().rfind(path + L": ", 0), 0u) << Narrow(e.Message());
        EXPECT_NE(e.Message().find(L"too large"), std::wstring::npos) << Narrow(e.Message());
    }
    PROCESS_MEMORY_COUNTERS after{};
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    // Refused before the whole file came into memory: the peak grew by far less than the file.
    ASSERT_GT(after.PeakWorkingSetSize, 0u);
    // The limit is 32 MB, half the file's size, so reading the whole file into fresh memory would
    // pass it.
    EXPECT_LT(after.PeakWorkingSetSize - before.PeakWorkingSetSize, std::size_t(32) << 20);
    DeleteFileW(path.c_str());
}
