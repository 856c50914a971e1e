// Reloading a style file that changed on disk: the registered style of its name is replaced in
// place, the active one stays active with the new colours and every window restyles once; a file
// that does not load leaves every style as it was.
#include <cstdio>
#include <string>
#include "tests/support/testsupport.h"
#include "vcl/themes/styledata.h"

using namespace vcl;
using namespace zktest;

namespace {

// Only the name and the background vary, so a test controls which style a file addresses and
// whether its palette parses. Both strings go into the JSON unescaped, so a quote or backslash in
// them would change its syntax.
std::string StyleText(const char* Name, const char* Background) {
    return std::string(R"({"format": "zelkova-style/1", "name": ")") + Name + R"(", "palette": {
      "background": ")" + Background + R"(", "surface": "#101010", "control": "#303030", "border": "#505050",
      "text": "#F0F0F0", "textDisabled": "#808080", "accent": "#3080F0", "selection": "#2060C0",
      "selectionText": "#FFFFFF", "caption": "#181818", "captionText": "#FFFFFF"}})";
}

class StyleReload : public ::testing::Test {
  protected:
    // One fixed file in the temp directory, rewritten by each Write, so consecutive reloads read
    // the same path with different contents.
    std::wstring Path;
    void SetUp() override {
        wchar_t dir[MAX_PATH];
        GetTempPathW(MAX_PATH, dir);
        Path = std::wstring(dir) + L"zk-reload-style.json";
    }
    // The style registry is static and outlives the fixture. Switching to Windows first means
    // neither test style is active when it is unregistered.
    void TearDown() override {
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Edited");
        TStyleManager::UnRegisterStyle(L"Renamed");
        DeleteFileW(Path.c_str());
    }
    void Write(const std::string& Text) {
        // The file closes when f leaves scope, so the text is flushed before the caller reloads
        // it. Mode "wb" truncates the previous contents.
        std::unique_ptr<FILE, int (*)(FILE*)> f(_wfopen(Path.c_str(), L"wb"), &std::fclose);
        // A failed assertion here returns from Write only; the calling test carries on.
        ASSERT_TRUE(f);
        std::fwrite(Text.data(), 1, Text.size(), f.get());
    }
};

} // namespace

TEST_F(StyleReload, AChangedFileReplacesTheActiveStyleAndRestylesOnce) {
    Write(StyleText("Edited", "#204060"));
    // The first load registers the style without activating it, hence the separate TrySetStyle.
    EXPECT_EQ(TStyleManager::ReloadFromFile(Path), L"Edited");
    ASSERT_TRUE(TStyleManager::TrySetStyle(L"Edited"));
    EXPECT_EQ(ColorToRGB(TStyleManager::ActiveStyle()->GetSystemColor(clBtnFace)), RGBColor(0x20, 0x40, 0x60));
    // Counted after "Edited" is registered, so a reload that replaces it must leave the number
    // equal.
    const std::size_t styles = TStyleManager::StyleNames().size();

    THostForm host(120, 80, clBtnFace);
    auto* counter = new TCountingControl(host.Form());
    counter->SetBounds(10, 10, 40, 30);
    counter->SetParent(host.Form());
    host.Show();
    // Static because the listener is not removed here and may be called after the test returns;
    // the separate reset covers a repeated run in one process.
    static int notified = 0;
    notified = 0;
    TStyleManager::AddStyleChangeListener([] { ++notified; });
    // Drops the paints counted so far, leaving only those the reload causes.
    counter->PaintCount = 0;

    Write(StyleText("Edited", "#604020"));
    EXPECT_EQ(TStyleManager::ReloadFromFile(Path), L"Edited");
    PumpMessages();
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Edited");
    EXPECT_EQ(ColorToRGB(TStyleManager::ActiveStyle()->GetSystemColor(clBtnFace)), RGBColor(0x60, 0x40, 0x20));
    EXPECT_EQ(TStyleManager::StyleNames().size(), styles) << "replaced, not added";
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(counter->PaintCount, 1) << "the window restyled once";

    // A file that stops parsing keeps the last good style.
    Write(StyleText("Edited", "#60402"));
    // "#60402" has five hex digits instead of six. The exception is caught by hand because its
    // message must name the offending key.
    try {
        TStyleManager::ReloadFromFile(Path);
        ADD_FAILURE() << "a broken file loaded";
    } catch (const EStyleFileError& e) {
        EXPECT_NE(e.Message().find(L"palette.background"), std::wstring::npos);
    }
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Edited");
    EXPECT_EQ(ColorToRGB(TStyleManager::ActiveStyle()->GetSystemColor(clBtnFace)), RGBColor(0x60, 0x40, 0x20));
    EXPECT_EQ(notified, 1);
}

TEST_F(StyleReload, AnotherNameRegistersBesideAndTheSystemNameIsRefused) {
    Write(StyleText("Edited", "#204060"));
    TStyleManager::ReloadFromFile(Path);
    Write(StyleText("Renamed", "#204060"));
    EXPECT_EQ(TStyleManager::ReloadFromFile(Path), L"Renamed");
    EXPECT_NE(TStyleManager::Style(L"Edited"), nullptr);
    EXPECT_NE(TStyleManager::Style(L"Renamed"), nullptr);
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Windows") << "an inactive style stays inactive";
    // Lower case on purpose: the reserved name has to be recognised whatever its case.
    Write(StyleText("windows", "#204060"));
    EXPECT_THROW(TStyleManager::ReloadFromFile(Path), EStyleFileError);
    // Compares pointers, so a replacement object under the same name would fail too.
    EXPECT_EQ(TStyleManager::Style(L"Windows"), TStyleManager::SystemStyle());
}
