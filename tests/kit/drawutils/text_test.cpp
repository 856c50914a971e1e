/*
 * Compares the text routines with direct GDI calls and with measured ink. Sheet makes identical
 * white canvases with a fixed font; a routine draws on one, the expected DrawTextW or
 * TabbedTextOutW call on another, and SamePixels compares them. Where there is no single call to
 * compare with, InkBands finds the drawn lines and InkColumns their left and right ends.
 * EllipsizeText and StrToIntIfDigits are checked by their results alone.
 */
#include <climits>
#include <cstring>
#include <functional>
#include <tuple>
#include "kit/drawutils/text.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Two sheets of one size start out identical, so a later difference comes from the drawing alone.
// Changing the font here changes the widths that the rectangles and stops below rely on.
std::unique_ptr<TBitmap> Sheet(int W, int H) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(W, H);
    bmp->Canvas()->Brush()->SetColor(clWhite);
    bmp->Canvas()->FillRect(Rect(0, 0, W, H));
    bmp->Canvas()->Font()->SetColor(clBlack);
    bmp->Canvas()->Font()->SetName(L"Tahoma");
    bmp->Canvas()->Font()->SetHeight(-12);
    // Set after the fill, since a clear brush would paint nothing. From here on text is drawn
    // without a background box of its own.
    bmp->Canvas()->Brush()->SetStyle(bsClear);
    return bmp;
}

// Rows are compared over the size of A, so B must be at least as large.
bool SamePixels(TBitmap* A, TBitmap* B) {
    for (int y = 0; y < A->Height(); ++y)
        if (std::memcmp(A->ScanLine(y), B->ScanLine(y), A->Width() * 4) != 0)
            return false;
    return true;
}

// The text is black on white, so one channel is enough. Pale pixels from font smoothing, 160 and
// above, count as paper.
bool IsInk(TColor C) {
    return GetRValue(C) < 160;
}

// The ink's columns in rows [Y0, Y1): first and last inked column, or {-1, -1}.
std::pair<int, int> InkColumns(TBitmap* Bmp, int Y0, int Y1) {
    int first = -1, last = -1;
    for (int y = Y0; y < Y1; ++y)
        for (int x = 0; x < Bmp->Width(); ++x)
            if (IsInk(PixelAt(Bmp, x, y))) {
                if (first < 0 || x < first)
                    first = x;
                last = std::max(last, x);
            }
    // Both columns are inclusive, unlike the bottom of a band: ink from column 12 to 30 gives {12,
    // 30}.
    return {first, last};
}

// Bands of rows that hold ink, as [top, bottom).
std::vector<std::pair<int, int>> InkBands(TBitmap* Bmp) {
    // Ink in rows 3, 4, 5 and 8 gives {3, 6} and {8, 9}. A single row without ink splits a band,
    // and text lines that touch merge into one.
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < Bmp->Height(); ++y) {
        bool ink = InkColumns(Bmp, y, y + 1).first >= 0;
        if (ink && !inBand)
            bands.push_back({y, y + 1});
        // This also runs for the row that has just opened a band, where it stores the same bottom
        // again.
        if (ink)
            bands.back().second = y + 1;
        inBand = ink;
    }
    return bands;
}

} // namespace

TEST(Text, EllipsizeText) {
    auto bmp = Sheet(10, 10);
    TCanvas* c = bmp->Canvas();
    std::wstring word = L"Fable";
    const int twoAndDots = c->TextWidth(L"Fa...");
    // Guards the first case: only if "Fab..." is wider than the limit is "Fa..." the longest text
    // that fits.
    ASSERT_LT(twoAndDots, c->TextWidth(L"Fab..."));
    // The dots are the shortest result for a text that does not fit, even when they are themselves
    // one pixel too wide. An empty text stays empty and gets no dots.
    struct Case {
        std::wstring Text;
        int MaxWidth;
        std::wstring Expected;
    } cases[] = {
        {word, twoAndDots, L"Fa..."},
        {word, c->TextWidth(word), word}, // fits exactly
        {word, c->TextWidth(L"...") - 1, L"..."},
        {L"", 0, L""},
    };
    for (const Case& k : cases) {
        // EllipsizeText shortens the string in place, so each case works on a copy.
        std::wstring text = k.Text;
        EllipsizeText(c, text, k.MaxWidth);
        EXPECT_EQ(text, k.Expected) << k.MaxWidth;
    }
}

// A sign, a space or a letter anywhere makes the result 0, as does a value above INT_MAX. Callers
// therefore cannot tell a rejected text from a real "0".
TEST(Text, StrToIntIfDigits) {
    struct Case {
        const wchar_t* Text;
        int Expected;
    } cases[] = {
        {L"12a", 0},
        {L"", 0},
        {L"007", 7},
        {L"80", 80},
        {L"-5", 0},
        {L" 5", 0},
        {L"2147483647", INT_MAX},
        {L"2147483648", 0},
        {L"99999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToIntIfDigits(c.Text), c.Expected) << c.Text;
}

// Each routine against DrawText with the flags it must pass, on a rectangle where every listed flag
// shows: the text is wider than R (clipping, ellipsis), R is taller than a line (vertical centring),
// it holds "&" (prefix) and R sits in the middle (alignment).
TEST(Text, RoutinesPassTheirDrawTextFlags) {
    const std::wstring text = L"&Wide caption text";
    const TRect r(40, 10, 90, 50);
    // Visible also names flags that are missing from Flags, such as DT_NOPREFIX for "single".
    // Flags without a visible effect here are left out: DT_VCENTER works only with DT_SINGLELINE,
    // so the wrapped cases pass it but do not list it.
    struct Case {
        const char* Name;
        std::function<void(TCanvas*)> Draw;
        UINT Flags;
        std::vector<UINT> Visible; // flags whose absence or presence would change the picture
    } cases[] = {
        {"single",
         [&](TCanvas* c) { DrawSingleLineText(c, text, r, false, false); },
         DT_NOCLIP | DT_SINGLELINE | DT_VCENTER,
         {DT_NOCLIP, DT_VCENTER, DT_NOPREFIX}},
        {"single no prefix",
         [&](TCanvas* c) { DrawSingleLineText(c, text, r, false, true); },
         DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
         {DT_NOPREFIX}},
        {"single rtl",
         [&](TCanvas* c) { DrawSingleLineText(c, text, r, true, false); },
         DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_RTLREADING,
         {DT_RIGHT}},
        {"wrapped",
         [&](TCanvas* c) { DrawWrappedText(c, text, r, taCenter, false); },
         DT_NOPREFIX | DT_NOCLIP | DT_WORDBREAK | DT_VCENTER | DT_CENTER,
         {DT_NOPREFIX, DT_WORDBREAK, DT_CENTER}},
        {"wrapped right",
         [&](TCanvas* c) { DrawWrappedText(c, text, r, taRightJustify, false); },
         DT_NOPREFIX | DT_NOCLIP | DT_WORDBREAK | DT_VCENTER | DT_RIGHT,
         {DT_RIGHT}},
        {"aligned",
         [&](TCanvas* c) { DrawAlignedText(c, text, r, taRightJustify, false, false); },
         DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | DT_RIGHT,
         {DT_NOPREFIX, DT_NOCLIP, DT_VCENTER, DT_RIGHT, DT_END_ELLIPSIS}},
        {"aligned ellipsis",
         [&](TCanvas* c) { DrawAlignedText(c, text, r, taLeftJustify, false, true); },
         DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
         {DT_END_ELLIPSIS}},
        {"aligned rtl centre",
         [&](TCanvas* c) { DrawAlignedText(c, text, r, taCenter, true, false); },
         DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_RTLREADING,
         {DT_CENTER}},
        {"simple",
         [&](TCanvas* c) { DrawSimpleText(c, text, r, taCenter); },
         DT_SINGLELINE | DT_VCENTER | DT_CENTER,
         {DT_NOCLIP, DT_VCENTER, DT_CENTER, DT_NOPREFIX}},
    };
    for (const Case& k : cases) {
        auto drawn = Sheet(130, 60);
        k.Draw(drawn->Canvas());
        auto render = [&](UINT flags) {
            auto expected = Sheet(130, 60);
            // DrawTextW takes a writable rectangle, so it gets a copy and r stays the same for all
            // cases.
            TRect box = r;
            DrawTextW(expected->Canvas()->Handle(), text.c_str(), -1, box.AsRECT(), flags);
            return expected;
        };
        EXPECT_TRUE(SamePixels(drawn.get(), render(k.Flags).get())) << k.Name;
        // The XOR removes a flag the routine has to pass and adds one it must not pass. Either way
        // the picture has to change; otherwise the equality above would prove nothing about that
        // flag.
        for (UINT flag : k.Visible)
            EXPECT_FALSE(SamePixels(drawn.get(), render(k.Flags ^ flag).get())) << k.Name << " flag " << flag;
    }
    // An empty text draws nothing.
    auto blank = Sheet(130, 60);
    DrawSingleLineText(blank->Canvas(), L"", r, false, false);
    EXPECT_TRUE(SamePixels(blank.get(), Sheet(130, 60).get()));
}

TEST(Text, DrawTabbedTextUsesTheFirstTenNumericStops) {
    // Eleven tabs, enough to run past a tenth stop.
    const std::wstring text = L"a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl";
    const TRect r(5, 4, 300, 34);
    auto render = [&](const std::vector<int>& stops) {
        auto bmp = Sheet(800, 40);
        TCanvas* c = bmp->Canvas();
        // Centres the line in r: the middle is 4 + 30 / 2 = 19, less half the text height.
        int y = r.Top + r.Height() / 2 - c->TextHeight(text) / 2;
        // The text starts at 5 + 3 + 2 = 10: the left edge, the margin passed to DrawTabbedText
        // and a fixed 2. The tab origin is 0, so the stops are measured from the canvas edge and
        // not from the text.
        TabbedTextOutW(c->Handle(), r.Left + 3 + 2, y, text.c_str(), static_cast<int>(text.size()),
                       static_cast<int>(stops.size()), stops.empty() ? nullptr : stops.data(), 0);
        return bmp;
    };
    TStringList stops;
    for (const wchar_t* s :
         {L"40", L"x", L"120", L"160", L"200", L"240", L"280", L"320", L"360", L"400", L"700", L"750"})
        stops.Add(s);
    // Much wider than r, which ends at 300, so the comparison also covers text that runs on beyond
    // the rectangle.
    auto drawn = Sheet(800, 40);
    DrawTabbedText(text, &stops, drawn->Canvas(), r, 3);
    // "x" becomes a stop at 0 and keeps its place among the ten; it is not dropped to let 700 move
    // up.
    EXPECT_TRUE(SamePixels(drawn.get(), render({40, 0, 120, 160, 200, 240, 280, 320, 360, 400}).get()));
    // An eleventh stop would show, so 700 was not used. The next check moves the tenth by one
    // pixel to show that it was.
    EXPECT_FALSE(SamePixels(drawn.get(), render({40, 0, 120, 160, 200, 240, 280, 320, 360, 400, 700}).get()));
    EXPECT_FALSE(SamePixels(drawn.get(), render({40, 0, 120, 160, 200, 240, 280, 320, 360, 401}).get()));

    // A digit string too long for an int counts as 0 instead of failing the paint.
    TStringList huge, zeroStops;
    huge.Add(L"99999999999999999999");
    huge.Add(L"60");
    zeroStops.Add(L"0");
    zeroStops.Add(L"60");
    auto hugeDrawn = Sheet(800, 40);
    EXPECT_NO_THROW(DrawTabbedText(L"a\tb\tc", &huge, hugeDrawn->Canvas(), r, 3));
    auto zero = Sheet(800, 40);
    DrawTabbedText(L"a\tb\tc", &zeroStops, zero->Canvas(), r, 3);
    EXPECT_TRUE(SamePixels(hugeDrawn.get(), zero.get()));

    // No list: the system's stops.
    auto none = Sheet(800, 40);
    DrawTabbedText(text, nullptr, none->Canvas(), r, 3);
    EXPECT_TRUE(SamePixels(none.get(), render({}).get()));
}

TEST(Text, DrawTooltipTextBreaksLongWordsOnlyWhenThereIsRoom) {
    const std::wstring word = L"Incomprehensibilities";
    auto probe = Sheet(10, 10);
    const int lineHeight = probe->Canvas()->TextHeight(L"Aq");
    // More than twice the 50 pixel width of r, so the broken word needs at least three lines.
    ASSERT_GT(probe->Canvas()->TextWidth(word), 2 * 50);

    // Three lines high: broken inside the word, each line centred in R.
    const TRect r(20, 5, 70, 5 + 3 * lineHeight + 2);
    auto tall = Sheet(100, 80);
    DrawTooltipText(tall->Canvas()->Handle(), word, r);
    auto bands = InkBands(tall.get());
    // Has to stop the test on failure, because bands.back() below needs a band to exist.
    ASSERT_GE(bands.size(), 3u);
    for (auto [top, bottom] : bands) {
        auto [first, last] = InkColumns(tall.get(), top, bottom);
        EXPECT_GE(first, r.Left);
        // Right is exclusive: the last inked column may be 69 at most.
        EXPECT_LT(last, r.Right);
        // Centred up to the glyphs' side bearings.
        EXPECT_NEAR(first - r.Left, r.Right - 1 - last, 6) << "line at " << top;
    }
    // The last piece of the word is short: centring shows.
    auto [first, last] = InkColumns(tall.get(), bands.back().first, bands.back().second);
    // The wider lines nearly fill r and would pass the check above even if left-aligned; a short
    // last line that starts more than 8 pixels in would not.
    EXPECT_GT(first - r.Left, 8);

    // One line high: drawn unbroken from the left edge (and clipped at the right).
    const TRect one(20, 5, 70, 5 + lineHeight);
    auto flat = Sheet(100, 80);
    DrawTooltipText(flat->Canvas()->Handle(), word, one);
    bands = InkBands(flat.get());
    ASSERT_EQ(bands.size(), 1u);
    std::tie(first, last) = InkColumns(flat.get(), 0, flat->Height());
    // Ink has to begin by column 21 and reach at least column 67; the small slack allows for side
    // bearings and for a gap between letters at the cut.
    EXPECT_LE(first, one.Left + 1);
    EXPECT_GE(last, one.Right - 3);
}
