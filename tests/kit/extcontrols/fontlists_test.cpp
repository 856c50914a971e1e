/*
 * Exercises two font family pickers, a list box and a combo box, and a font size combo box against
 * the fonts installed on the machine. The family tests compare item names, stored flags and click
 * counts after a filter, device or name change; the drawing tests sample pixels of single items;
 * the size tests send characters to the edit window. The lists are rebuilt in place, so
 * expectations are tied to family names and not to fixed indexes. Click counters are cleared after
 * set-up steps that raise clicks themselves.
 */
#include <algorithm>
#include <cwctype>
#include <set>
#include "kit/extcontrols/fontlists.h"
#include "kit/extcontrols/fontsizecombobox.h"
#include "kit/controls/comboboxstylehook.h"
#include "kit/controls/panel.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/kit/extcontrols/listfixture.h"

using namespace zk;
using namespace zktest;

namespace {

// Families every prefix has (Wine's own fonts): TrueType text, TrueType symbol, raster.
constexpr const wchar_t* TrueTypeText = L"Tahoma";
constexpr const wchar_t* TrueTypeSymbol = L"Marlett";
constexpr const wchar_t* Raster = L"MS Sans Serif";
// A fixed-pitch raster family beside the variable-pitch one above: the pitch filter must keep this
// one and drop the other, while the TrueType and scalable filters drop both.
constexpr const wchar_t* RasterFixed = L"Courier";

// Copies the names out, so a later rebuild of the list does not disturb a caller that is still
// looping over them.
std::vector<std::wstring> ItemsOf(TStrings* Items) {
    std::vector<std::wstring> v;
    for (int i = 0; i < Items->Count(); ++i)
        v.push_back(Items->Strings(i));
    return v;
}

// Compares whole names and minds case, so "tahoma" would not be found where the list holds
// "Tahoma".
bool Lists(TStrings* Items, const wchar_t* Name) {
    const auto v = ItemsOf(Items);
    return std::find(v.begin(), v.end(), Name) != v.end();
}

// The pitch as the system reports it for a font made of the family (an independent reading).
bool IsFixedPitchFamily(const std::wstring& Name) {
    LOGFONTW lf{};
    // A negative height asks GDI for a character height of 12 units, not a cell height.
    lf.lfHeight = -12;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Copies at most 31 characters. The structure was zeroed, so the last place stays null and the
    // name is terminated even when it is cut.
    Name.copy(lf.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&lf);
    HDC dc = CreateCompatibleDC(nullptr);
    // GetTextMetricsW measures whatever font is selected in the DC, so the font must go in first.
    // The old object goes back before the clean-up, because a font still selected in a DC must not
    // be deleted.
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return (tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0; // the bit set means variable pitch
}

using TzkFontListBoxTest = TListFixture<TzkFontListBox>;

TEST_F(TzkFontListBoxTest, EachFamilyOnceSortedWithItsFlags) {
    const auto names = ItemsOf(L->Items());
    // Without a minimum, an empty list would pass the duplicate and order checks below.
    ASSERT_GT(names.size(), 5u);
    std::set<std::wstring> folded;
    for (const auto& n : names) {
        std::wstring f = n;
        // Folding to upper case makes two entries that differ only in case collide in the set,
        // where insert then returns false.
        std::transform(f.begin(), f.end(), f.begin(), [](wchar_t c) { return std::towupper(c); });
        EXPECT_TRUE(folded.insert(f).second) << "listed twice: " << std::string(n.begin(), n.end());
    }
    // The order is that of lstrcmpiW, which follows the user's locale and ignores case; a plain
    // comparison of character codes could reject a correctly sorted list.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return lstrcmpiW(a.c_str(), b.c_str()) < 0;
    }));
    struct Case {
        const wchar_t* Name;
        DWORD Flags;
    } cases[] = {{TrueTypeText, TRUETYPE_FONTTYPE | 0x100},
                 {TrueTypeSymbol, TRUETYPE_FONTTYPE},
                 {Raster, RASTER_FONTTYPE | 0x100}};
    for (const Case& c : cases) {
        const int i = L->Items()->IndexOf(c.Name);
        ASSERT_GE(i, 0);
        // The item's object slot holds the flags themselves as a number. It is not a pointer and
        // must not be dereferenced.
        const auto flags = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(L->Items()->Objects(i)));
        // The mask drops bits the test has no view on. Tahoma must give TrueType plus 0x100,
        // Marlett TrueType without 0x100, and MS Sans Serif raster plus 0x100.
        EXPECT_EQ(flags & (TRUETYPE_FONTTYPE | RASTER_FONTTYPE | 0x100), c.Flags)
            << std::string(c.Name, c.Name + wcslen(c.Name));
    }
}

TEST_F(TzkFontListBoxTest, OptionsFilterTheFamilies) {
    struct Case {
        TzkFontListOptions Options;
        std::vector<const wchar_t*> Present, Absent;
    } cases[] = {
        {{}, {TrueTypeText, TrueTypeSymbol, Raster}, {}},
        {{foTrueTypeOnly}, {TrueTypeText, TrueTypeSymbol}, {Raster, RasterFixed}},
        {{foTrueTypeOnly, foNoSymbolFonts},
         {TrueTypeText},
         {TrueTypeSymbol, L"Wingdings", L"Webdings", Raster}},
        {{foNoSymbolFonts}, {TrueTypeText, Raster}, {TrueTypeSymbol}},
        {{foScalableOnly}, {TrueTypeText}, {Raster, RasterFixed}},
        {{foAnsiOnly}, {TrueTypeText}, {TrueTypeSymbol}},
        {{foFixedPitchOnly}, {RasterFixed}, {TrueTypeText, Raster}},
        {{foNoOEMFonts}, {TrueTypeText}, {}},
    };
    for (const Case& c : cases) {
        // Replaces the whole option set, so nothing carries over between cases: the raster family
        // dropped by foTrueTypeOnly must be back under foNoSymbolFonts alone.
        L->SetOptions(c.Options);
        for (const wchar_t* name : c.Present)
            EXPECT_TRUE(Lists(L->Items(), name))
                << "options " << c.Options.Raw() << " lack " << std::string(name, name + wcslen(name));
        for (const wchar_t* name : c.Absent)
            EXPECT_FALSE(Lists(L->Items(), name))
                << "options " << c.Options.Raw() << " keep " << std::string(name, name + wcslen(name));
    }
    // Only fixed-pitch families, as the system measures them.
    L->SetOptions({foFixedPitchOnly});
    // An empty list would pass this loop, but the table above has already required Courier to be
    // present under the same option.
    for (const auto& name : ItemsOf(L->Items()))
        EXPECT_TRUE(IsFixedPitchFamily(name)) << std::string(name.begin(), name.end());
    L->SetOptions({foOEMFontsOnly});
    // Only names that must be missing are checked, so this also holds on a system where the filter
    // leaves no family at all.
    for (const auto& name : ItemsOf(L->Items()))
        EXPECT_FALSE(name == TrueTypeText || name == Raster);
}

TEST_F(TzkFontListBoxTest, ARebuildKeepsTheFamilyByName) {
    int clicks = 0;
    L->OnClick = [&](TObject*) { ++clicks; };
    L->SetFontName(TrueTypeText);
    EXPECT_EQ(L->FontName(), TrueTypeText);
    EXPECT_EQ(clicks, 1);
    // Families before it go (the raster ones): the same index would name another family.
    L->SetTrueTypeOnly(true);
    EXPECT_TRUE(L->Options().Contains(foTrueTypeOnly));
    EXPECT_FALSE(Lists(L->Items(), Raster));
    EXPECT_EQ(L->FontName(), TrueTypeText);
    EXPECT_EQ(clicks, 1) << "the same family: nothing was chosen";
    // A family that goes with the filter: nothing is selected, and that is a change.
    L->SetTrueTypeOnly(false);
    L->SetFontName(Raster);
    // Selecting the raster family above raised a click of its own; the count restarts so that only
    // the filter's effect is measured.
    clicks = 0;
    L->SetTrueTypeOnly(true);
    EXPECT_EQ(L->FontName(), L"");
    EXPECT_EQ(L->ItemIndex(), -1);
    EXPECT_EQ(clicks, 1);
    // Recreating the window keeps the family too.
    L->SetFontName(TrueTypeText);
    L->RecreateWnd();
    // Makes sure a window exists again before the name is read, so the check covers the new window
    // and not the gap between the two.
    L->HandleNeeded();
    EXPECT_EQ(L->FontName(), TrueTypeText);
}

TEST(FontFamilyChooser, ANameSetEarlyIsKeptAndAMissingOneClicksNothing) {
    // Clicks is the count for one control. An empty Selected means that the earlier selection must
    // stay. The first and last cases differ only in case and must both end on the family's own
    // spelling.
    struct Case {
        const wchar_t* Name;
        const wchar_t* Selected;
        int Clicks;
    } cases[] = {{L"tahoma", TrueTypeText, 1}, {L"No Such Family", L"", 0}, {TrueTypeText, TrueTypeText, 1}};
    for (const Case& c : cases) {
        THostForm host;
        auto* list = new TzkFontListBox(host.Form());
        auto* combo = new TzkFontComboBox(host.Form());
        int clicks = 0;
        list->OnClick = combo->OnClick = [&](TObject*) { ++clicks; };
        // Before the windows exist, and while loading: kept.
        list->SetFontName(L"Tahoma");
        host->BeginLoading();
        combo->SetFontName(L"Tahoma");
        host->EndLoading();
        // No parent has been set yet, so the name has to come back from the control itself and not
        // from a selected item.
        EXPECT_EQ(list->FontName(), L"Tahoma");
        list->SetParent(host.Form());
        combo->SetParent(host.Form());
        host.Show();
        EXPECT_EQ(list->FontName(), TrueTypeText);
        EXPECT_EQ(combo->FontName(), TrueTypeText);
        // Applying the stored name to the new windows is not a choice by the user, so it must
        // raise no click.
        EXPECT_EQ(clicks, 0);
        // Now a change by name: a match clicks once; no match keeps the selection, clicks nothing.
        list->SetFontName(Raster);
        combo->SetFontName(Raster);
        // Starting from the raster family makes Tahoma a real change in the cases below; the
        // clicks raised by that step are dropped here.
        clicks = 0;
        list->SetFontName(c.Name);
        combo->SetFontName(c.Name);
        const std::wstring expected = *c.Selected ? c.Selected : Raster;
        EXPECT_EQ(list->FontName(), expected);
        EXPECT_EQ(combo->FontName(), expected);
        // Both controls share one counter, so a match gives 2 * 1 = 2 clicks and a missing name
        // gives 0.
        EXPECT_EQ(clicks, 2 * c.Clicks) << std::string(c.Name, c.Name + wcslen(c.Name));
    }
}

TEST(FontFamilyChooser, PrinterFamiliesWithoutAPrinterAreNone) {
    THostForm host;
    auto* list = new TzkFontListBox(host.Form());
    list->SetParent(host.Form());
    host.Show();
    const int screen = list->Items()->Count();
    // Assumes a machine without a printer: screen and printer families together then equal the
    // screen families, and the printer's alone are none.
    list->SetDevice(fdBoth);
    EXPECT_EQ(list->Items()->Count(), screen);
    list->SetDevice(fdPrinter);
    EXPECT_EQ(list->Items()->Count(), 0);
}

TEST(FontFamilyChooser, AFontChangeReachesTheListsOnTheForm) {
    THostForm host;
    auto* panel = new TzkPanel(host.Form());
    panel->SetParent(host.Form());
    auto* list = new TzkFontListBox(host.Form());
    list->SetParent(panel);
    auto* combo = new TzkFontComboBox(host.Form());
    combo->SetParent(panel);
    host.Show();
    // A made-up family serves as a marker: it can vanish only if the list is filled again from the
    // system.
    list->Items()->Add(L"Zz Not A Family");
    combo->Items()->Add(L"Zz Not A Family");
    // Sent to the form's window only. The pickers sit one level deeper, on the panel, so the
    // notice has to travel down through it.
    SendMessageW(host->Handle(), WM_FONTCHANGE, 0, 0);
    EXPECT_FALSE(Lists(list->Items(), L"Zz Not A Family"));
    EXPECT_FALSE(Lists(combo->Items(), L"Zz Not A Family"));
    // Shows that the list was refilled and not merely emptied.
    EXPECT_TRUE(Lists(combo->Items(), TrueTypeText));
}

// ---------------------------------------------------------------- drawing

TEST(FontItemPainting, TrueTypeMarkAtBothScalesAndTheFamilysOwnFace) {
    struct Case {
        int M, D, Height;
        int SecondBarX, SecondBarY; // a pixel on the second T's bar
    } cases[] = {
        // 96 dpi: first T at (2, 10 - 6), second 4 lower and 4 to the right, bar 7 wide.
        {1, 1, 20, 2 + 4 + 3, 10 - 6 + 4},
        // 144 dpi: middle 15 - 9, step 6, bar Round(10.5) = 10 made odd: 9.
        {3, 2, 30, 2 + 6 + 4, 15 - 9 + 6},
    };
    for (const Case& c : cases) {
        THostForm host;
        auto* list = new TzkFontListBox(host.Form());
        list->SetParent(host.Form());
        list->SetColor(clWhite);
        host.Show();
        if (c.M != c.D)
            list->ChangeScale(c.M, c.D, true);
        const int tt = list->Items()->IndexOf(TrueTypeText);
        const int raster = list->Items()->IndexOf(Raster);
        ASSERT_GE(tt, 0);
        ASSERT_GE(raster, 0);
        auto marked = DrawListItem(list, tt, 0, 200, c.Height);
        auto plain = DrawListItem(list, raster, 0, 200, c.Height);
        // The sampled pixel is (9, 8) at 96 dpi and (12, 12) at 144 dpi. The raster item has no
        // mark, so the same spot there must stay background.
        EXPECT_EQ(PixelAt(marked.get(), c.SecondBarX, c.SecondBarY), ColorToRGB(clWindowText)) << c.M;
        EXPECT_EQ(PixelAt(plain.get(), c.SecondBarX, c.SecondBarY), ColorToRGB(clWhite)) << c.M;
        // The first T in the mix of window and text colours: neither of them.
        const TColor first = PixelAt(marked.get(), 2 + 1, c.Height / 2 - (c.M == 1 ? 6 : 9));
        // Sampled at (3, 4) at 96 dpi and (3, 6) at 144 dpi, on the first T's bar and left of the
        // second T.
        EXPECT_NE(first, ColorToRGB(clWhite));
        EXPECT_NE(first, ColorToRGB(clWindowText));
        // The text starts after the mark: nothing between the mark and 15s + 2.
        const int textStart = c.M == 1 ? 17 : 25; // Round(15 * 1.5) = 22 (half to even), + 2 = 24
        // Measured on the unmarked item, where any ink this far left could only be text that
        // starts too early.
        EXPECT_EQ(InkIn(plain.get(), TRect(0, 0, textStart - 1, c.Height), clWhite).Pixels, 0) << c.M;
    }
    // Each family in its own face: a symbol family's name looks unlike the same text in the list's font.
    THostForm host;
    auto* list = new TzkFontListBox(host.Form());
    list->SetParent(host.Form());
    list->SetColor(clWhite);
    host.Show();
    auto symbol = DrawListItem(list, list->Items()->IndexOf(TrueTypeSymbol), 0, 200, 20);
    auto reference = SolidBitmap(200, 20, clWhite);
    reference->Canvas()->Font()->Assign(list->Font());
    // A clear brush keeps TextOut from filling the text's background, which could otherwise count
    // as ink.
    reference->Canvas()->Brush()->SetStyle(bsClear);
    reference->Canvas()->TextOut(17, 3, TrueTypeSymbol);
    // Compares amounts of ink from x = 17 on, which leaves the TrueType mark out of the count.
    // Equal amounts would suggest that the name was drawn in the list's font.
    EXPECT_NE(InkIn(symbol.get(), TRect(17, 0, 200, 20), clWhite).Pixels,
              InkIn(reference.get(), TRect(17, 0, 200, 20), clWhite).Pixels);
}

TEST(FontPickersUnderAStyle, TheirHooksAreRegistered) {
    THostForm host;
    auto* list = new TzkFontListBox(host.Form());
    list->SetParent(host.Form());
    auto* combo = new TzkFontComboBox(host.Form());
    combo->SetParent(host.Form());
    auto* sizes = new TzkFontSizeComboBox(host.Form());
    sizes->SetParent(host.Form());
    auto* plain = new TzkListBox(host.Form());
    plain->SetParent(host.Form());
    host.Show();
    TStateStyleGuard style;
    // The style is switched on after the windows are shown; handling messages gives the engine the
    // chance to attach its hooks before they are looked up.
    PumpMessages();
    EXPECT_NE(dynamic_cast<TzkListBoxStyleHook*>(TStyleEngine::HookOf(list)), nullptr);
    EXPECT_NE(dynamic_cast<TzkListBoxStyleHook*>(TStyleEngine::HookOf(plain)), nullptr);
    EXPECT_NE(dynamic_cast<TzkComboBoxStyleHook*>(TStyleEngine::HookOf(combo)), nullptr);
    EXPECT_NE(dynamic_cast<TzkComboBoxStyleHook*>(TStyleEngine::HookOf(sizes)), nullptr);
}

// ---------------------------------------------------------------- sizes

struct TzkFontSizeComboBoxTest : testing::Test {
    THostForm Host{400, 300};
    TzkFontSizeComboBox* C = nullptr;
    void SetUp() override {
        // The form is the owner, so the fixture does not delete the combo box itself.
        C = new TzkFontSizeComboBox(Host.Form());
        C->SetParent(Host.Form());
        C->SetBounds(10, 10, 100, 24);
        Host.Show();
    }
    // Sends characters to the inner edit window, where real typing arrives. SendMessageW returns
    // after the character is handled, so the text can be read at once. Backspace and Enter go the
    // same way, as \b and \r.
    void Type(const std::wstring& Keys) {
        for (wchar_t k : Keys)
            SendMessageW(C->EditHandle(), WM_CHAR, k, 0);
    }
};

TEST_F(TzkFontSizeComboBoxTest, TrueTypeGetsTheStandardSizesARasterFamilyItsOwn) {
    EXPECT_EQ(C->Text(), L"") << "the caption does not come from the name";
    C->SetFontName(TrueTypeText);
    EXPECT_EQ(ItemsOf(C->Items()),
              (std::vector<std::wstring>{L"8", L"9", L"10", L"11", L"12", L"14", L"16", L"18", L"20", L"22",
                                         L"24", L"26", L"28", L"36", L"48", L"72"}));
    C->SetText(L"12");
    int clicks = 0;
    // Attached after the text is set, so the one click expected below comes from the change of
    // family.
    C->OnClick = [&](TObject*) { ++clicks; };
    C->SetFontName(Raster);
    EXPECT_EQ(clicks, 1);
    const auto sizes = ItemsOf(C->Items());
    ASSERT_FALSE(sizes.empty());
    // The standard list has 16 entries; a shorter one shows that it was replaced by the raster
    // family's own sizes.
    EXPECT_LT(sizes.size(), 16u);
    std::vector<int> values;
    for (const auto& s : sizes)
        values.push_back(std::stoi(s));
    // Compared as numbers, since as text "10" would sort before "8".
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // Looking at neighbours is enough to find repeats because the values are already known to be
    // sorted.
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "no size twice";
}

TEST_F(TzkFontSizeComboBoxTest, TypingTakesDigitsOnly) {
    ASSERT_NE(C->EditHandle(), nullptr);
    // A zero is refused as the first digit but taken after another, as in "10". Other characters
    // are skipped without ending the entry, so "1-2.5" gives "125", while Backspace still works.
    struct Case {
        const wchar_t* Keys;
        const wchar_t* Text;
    } cases[] = {{L"0", L""}, {L"a1", L"1"}, {L"10", L"10"}, {L"1-2.5", L"125"}, {L"9\b", L""}};
    for (const Case& c : cases) {
        C->SetText(L"");
        Type(c.Keys);
        EXPECT_EQ(C->Text(), c.Text) << std::string(c.Keys, c.Keys + wcslen(c.Keys));
    }
}

TEST_F(TzkFontSizeComboBoxTest, AnInvalidSizeKeepsTheLastValidOne) {
    // The order of the cases matters, because each rejected text must leave the value of the last
    // accepted one: "0", "-5" and "2000" still read 72. The 20-digit text does not fit an int and
    // must neither throw nor replace 1638.
    struct Case {
        const wchar_t* Text;
        int Value;
    } cases[] = {{L"12", 12}, {L"", 12},   {L"-", 12},    {L"12a", 12},    {L"72", 72},
                 {L"0", 72},  {L"-5", 72}, {L"2000", 72}, {L"1638", 1638}, {L"99999999999999999999", 1638},
                 {L"9", 9}};
    for (const Case& c : cases) {
        EXPECT_NO_THROW(C->SetText(c.Text));
        EXPECT_EQ(C->GetSizeValue(), c.Value) << std::string(c.Text, c.Text + wcslen(c.Text));
    }
}

TEST_F(TzkFontSizeComboBoxTest, EnterAppliesTheTypedSize) {
    C->SetFontName(TrueTypeText);
    int selects = 0;
    C->OnSelect = [&](TObject*) { ++selects; };
    C->SetText(L"");
    Type(L"14\r");
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(C->Text(), L"14") << "Enter is not typed";
    // With the standard sizes 14 is at index 5, so Enter must also move the selection there and
    // not just keep the text.
    EXPECT_EQ(C->ItemIndex(), C->Items()->IndexOf(L"14"));
    EXPECT_EQ(C->GetSizeValue(), 14);
    // A size off the list applies too; the list keeps it as the text.
    C->SetText(L"");
    Type(L"13\r");
    // The counter is not reset, so 2 means that this Enter raised exactly one more OnSelect.
    EXPECT_EQ(selects, 2);
    EXPECT_EQ(C->GetSizeValue(), 13);
    EXPECT_EQ(C->Text(), L"13");
}

} // namespace
