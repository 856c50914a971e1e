/*
 * Draws captions through GDI after turning alignment, reading direction and prefix handling into
 * DrawText flags. Most routines differ only in that flag set and share one call that passes
 * pointer and length, so the text needs no terminating null. Shortening, tab stops and tooltips
 * need more work: they measure with the font selected in the canvas or DC, so the font must be set
 * before the call.
 */
#include "kit/drawutils/text.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include "kit/drawutils/systemchecks.h"

namespace zk {

namespace {

// R is taken by value because DrawTextW expects a writable rectangle; the caller's stays
// untouched.
void DrawTextIn(HDC DC, std::wstring_view Text, TRect R, UINT Flags) {
    ::DrawTextW(DC, Text.data(), static_cast<int>(Text.size()), R.AsRECT(), Flags);
}

UINT AlignmentFlags(TAlignment Alignment) {
    switch (Alignment) {
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

// Code units of the last character: a surrogate pair goes as a whole.
std::size_t LastCharLength(const std::wstring& Text) {
    const std::size_t n = Text.size();
    if (n >= 2 && IS_LOW_SURROGATE(Text[n - 1]) && IS_HIGH_SURROGATE(Text[n - 2]))
        return 2;
    return n ? 1 : 0;
}

} // namespace

// Removes whole characters from the end, measuring with the dots each time. With every character
// and dot 10 wide and MaxWidth 60, "abcdefgh" (80) shrinks until "abc..." measures 60. The first
// removal needs no test, since the full text is already known to be too wide.
void EllipsizeText(TCanvas* Canvas, std::wstring& Text, int MaxWidth) {
    if (Text.empty() || Canvas->TextWidth(Text) <= MaxWidth)
        return;
    do {
        Text.resize(Text.size() - LastCharLength(Text));
    } while (!Text.empty() && Canvas->TextWidth(Text + L"...") > MaxWidth);
    Text += L"...";
}

void DrawSingleLineText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, bool RightToLeft,
                        bool NoPrefix) {
    if (Text.empty())
        return;
    UINT flags = DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | (NoPrefix ? DT_NOPREFIX : 0);
    DrawTextIn(Canvas->Handle(), Text, R, BiDiDrawTextFlags(flags, RightToLeft));
}

// Wrapped lines start at the top of R, because DrawText centres vertically only single-line text.
void DrawWrappedText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, TAlignment Alignment,
                     bool RightToLeft) {
    if (Text.empty())
        return;
    UINT flags = DT_NOPREFIX | DT_NOCLIP | DT_WORDBREAK | DT_VCENTER | AlignmentFlags(Alignment);
    DrawTextIn(Canvas->Handle(), Text, R, BiDiDrawTextFlags(flags, RightToLeft));
}

void DrawAlignedText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, TAlignment Alignment,
                     bool RightToLeft, bool EndEllipsis) {
    if (Text.empty())
        return;
    UINT flags = DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | AlignmentFlags(Alignment) |
                 (EndEllipsis ? DT_END_ELLIPSIS : 0);
    DrawTextIn(Canvas->Handle(), Text, R, BiDiDrawTextFlags(flags, RightToLeft));
}

void DrawSimpleText(TCanvas* Canvas, std::wstring_view Text, const TRect& R, TAlignment Alignment) {
    if (Text.empty())
        return;
    DrawTextIn(Canvas->Handle(), Text, R, DT_SINGLELINE | DT_VCENTER | AlignmentFlags(Alignment));
}

void DrawTabbedText(std::wstring_view Text, const TStrings* TabStops, TCanvas* Canvas, const TRect& R,
                    int Offset) {
    if (Text.empty())
        return;
    INT positions[10] = {};
    // Limited to the ten slots of the array above.
    const int count = TabStops ? std::clamp(TabStops->Count(), 0, 10) : 0;
    for (int i = 0; i < count; ++i)
        positions[i] = StrToIntIfDigits(TabStops->Strings(i));
    // A height of 30 and a text height of 16 put the text 15 - 8 = 7 pixels below R.Top.
    const int y = R.Top + R.Height() / 2 - Canvas->TextHeight(Text) / 2;
    ::TabbedTextOutW(Canvas->Handle(), R.Left + Offset + 2, y, Text.data(), static_cast<int>(Text.size()),
                     count, count ? positions : nullptr, 0);
}

void DrawTooltipText(HDC DC, std::wstring_view Text, const TRect& R) {
    if (Text.empty())
        return;
    auto lineWidth = [DC](std::wstring_view Line, UINT Flags) {
        RECT r{};
        ::DrawTextW(DC, Line.data(), static_cast<int>(Line.size()), &r, DT_CALCRECT | DT_NOPREFIX | Flags);
        return std::pair{r.right - r.left, r.bottom - r.top};
    };
    const int lineHeight = lineWidth(L"Aq", 0).second;
    // With a line height of 16 the limit is 24: anything up to that can't hold two lines, so the
    // text is drawn unbroken.
    if (R.Height() <= static_cast<int>(std::nearbyint(lineHeight * 1.5))) {
        DrawTextIn(DC, Text, R, DT_NOPREFIX);
        return;
    }
    // A copy DrawText can break everywhere: a space goes before each character that would overflow
    // the running line inside a word. A line break ends the running line as a space does.
    std::wstring copy, line;
    // At most one space is added per character, so the copy never outgrows this reservation.
    copy.reserve(Text.size() * 2);
    for (std::size_t i = 0; i < Text.size();) {
        std::size_t n =
            IS_HIGH_SURROGATE(Text[i]) && i + 1 < Text.size() && IS_LOW_SURROGATE(Text[i + 1]) ? 2 : 1;
        std::wstring_view ch = Text.substr(i, n);
        i += n;
        const bool breaks = ch[0] == L' ' || ch[0] == L'\r' || ch[0] == L'\n';
        line += ch;
        // The line is cleared at each break, so this measures the current word alone; DT_WORDBREAK
        // handles the breaks between words. In a width of 50 with characters 10 wide, "abcdefg"
        // becomes "abcde fg".
        if (breaks || R.Width() >= lineWidth(line, DT_SINGLELINE).first) {
            copy += ch;
            if (breaks)
                line.clear();
        } else {
            copy += L' ';
            copy += ch;
            // The character that didn't fit starts the next piece, even if it is itself wider than
            // R.
            line = ch;
        }
    }
    DrawTextIn(DC, copy, R, DT_NOPREFIX | DT_WORDBREAK | DT_CENTER);
}

int StrToIntIfDigits(std::wstring_view Text) {
    if (Text.empty())
        return 0;
    int value = 0;
    for (wchar_t c : Text) {
        if (c < L'0' || c > L'9')
            return 0;
        const int digit = c - L'0';
        // Tests before multiplying, so value never overflows. At 214748364 a digit 7 passes and
        // gives INT_MAX; a digit 8 lowers the limit to 214748363 and the result is 0.
        if (value > (INT_MAX - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace zk
