/*
 * Tests a label's sizing, painting, accelerator and form dragging on a real host form. Painting
 * tests render the label into a white bitmap and look at its dark or exactly coloured pixels, so
 * they compare positions and counts instead of stored images. The fixture makes the font black
 * because the dark-pixel helpers would not see a light text. Auto size is on in a new label, so
 * tests that need fixed bounds turn it off before they set them. The last test builds its own
 * label under a fake style whose colours tell where the text colour came from.
 */
#include "kit/controls/label.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"

using namespace zk;
using namespace zktest;

namespace {

// Opens AdjustLabelBounds to the tests and counts the glow checks that answered true. The base
// class's answer is passed on unchanged, so the probe paints as a plain label does.
class TProbeLabel : public TzkLabel {
    VCL_CLASS(TProbeLabel, TzkLabel)
  public:
    using TzkLabel::AdjustLabelBounds;
    using TzkLabel::TzkLabel;
    int GlowRebuilds = 0;
    bool GlowNeedsUpdate(TCanvas* Canvas, const TRect& R, UINT Flags) override {
        bool rebuild = TzkLabel::GlowNeedsUpdate(Canvas, R, Flags);
        GlowRebuilds += rebuild;
        return rebuild;
    }
};

// The label's painting over white.
std::unique_ptr<TBitmap> Draw(TzkLabel* L) {
    // The bitmap takes the label's size at this moment, so caption, bounds and glow must be set
    // before the call. DrawControl is called directly, so the form need not be shown.
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(L->Width(), L->Height());
    bmp->Canvas()->Brush()->SetColor(clWhite);
    bmp->Canvas()->FillRect(TRect(0, 0, L->Width(), L->Height()));
    L->DrawControl(bmp->Canvas(), zksNormal);
    return bmp;
}

bool IsDark(TColor C) {
    // Black sums to 0, white to 765 and pure red to 255, so a red glow is not dark. A grey edge
    // pixel of a glyph counts up to 66 per channel (198).
    return GetRValue(C) + GetGValue(C) + GetBValue(C) < 200;
}

// The rows (or columns) that hold dark pixels: first and last, -1 when none.
std::pair<int, int> DarkRows(TBitmap* B) {
    int first = -1, last = -1;
    for (int y = 0; y < B->Height(); ++y)
        for (int x = 0; x < B->Width(); ++x)
            if (IsDark(PixelAt(B, x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                // One dark pixel settles the row; last still moves on with each later dark row.
                break;
            }
    return {first, last};
}

int DarkCount(TBitmap* B) {
    int n = 0;
    for (int y = 0; y < B->Height(); ++y)
        for (int x = 0; x < B->Width(); ++x)
            n += IsDark(PixelAt(B, x, y));
    return n;
}

struct TzkLabelFixture : testing::Test {
    THostForm Host{400, 300};
    TProbeLabel* L = nullptr;
    void SetUp() override {
        // The form owns the label and frees it, so the fixture has no delete.
        L = new TProbeLabel(Host.Form());
        L->SetParent(Host.Form());
        L->Font()->SetColor(clBlack);
    }
};

TEST_F(TzkLabelFixture, NewLabelIsTransparentAndSmall) {
    TzkLabel fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 65);
    EXPECT_EQ(fresh.Height(), 17);
    EXPECT_TRUE(fresh.TransparentBackground());
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_FALSE(fresh.ControlStyle().Contains(csAcceptsControls));
}

TEST_F(TzkLabelFixture, AutoSizeFollowsTheTextAndARightAlignedLabelKeepsItsRightEdge) {
    L->SetBounds(200, 10, 65, 17);
    L->SetCaption(L"Hi");
    const int shortWidth = L->Width();
    EXPECT_GT(shortWidth, 0);
    EXPECT_LT(shortWidth, 40);
    EXPECT_EQ(L->Left(), 200); // left aligned: the left edge stays

    L->SetAlignment(taRightJustify);
    // Taken after the alignment change, so only the caption changes that follow are measured
    // against it.
    const int right = L->Left() + L->Width();
    L->SetCaption(L"Hello, a much longer text");
    EXPECT_GT(L->Width(), shortWidth + 40);
    EXPECT_EQ(L->Left() + L->Width(), right);
    L->SetCaption(L"");
    EXPECT_GT(L->Height(), 5); // an empty text still measures one line
    EXPECT_EQ(L->Left() + L->Width(), right);

    // Right-to-left alignment mirrors the anchor: a left-aligned label keeps its right edge.
    L->SetAlignment(taLeftJustify);
    L->SetBiDiMode(bdRightToLeft);
    L->SetCaption(L"Right to left");
    const int rtlRight = L->Left() + L->Width();
    L->SetCaption(L"Right to left, and longer");
    EXPECT_EQ(L->Left() + L->Width(), rtlRight);
    L->SetBiDiMode(bdLeftToRight);

    // No auto size: nothing moves.
    L->SetAutoSize(false);
    L->SetBounds(10, 10, 50, 17);
    L->SetCaption(L"A long text that does not fit");
    EXPECT_EQ(L->Width(), 50);
}

TEST_F(TzkLabelFixture, GlowMakesTheLabelTwiceTheGlowSizeLargerBothWays) {
    L->SetCaption(L"Glowing");
    const int w = L->Width(), h = L->Height();
    L->GlowEffect()->SetGlowSize(7);
    L->GlowEffect()->SetOffset(0);
    L->GlowEffect()->SetEnabled(true);
    EXPECT_EQ(L->Width(), w + 14);
    EXPECT_EQ(L->Height(), h + 14);
    L->GlowEffect()->SetOffset(3);
    // The glow size counts on both sides but the offset only once: 2 * 7 + 3 = 17.
    EXPECT_EQ(L->Width(), w + 17);
    EXPECT_EQ(L->Height(), h + 17);
}

TEST_F(TzkLabelFixture, WrappedGlowingLabelKeepsItsWidthWhenSizedAgain) {
    L->SetBounds(0, 0, 100, 17);
    L->SetCaption(L"i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i");
    L->SetWordWrap(true);
    L->GlowEffect()->SetEnabled(true);
    // Measured with the glow already on. If each sizing added the glow margin to the width again,
    // the three calls below would widen the label and wrap the text differently.
    const int w = L->Width(), h = L->Height();
    EXPECT_GT(h, 30); // several lines
    for (int i = 0; i < 3; ++i)
        L->AdjustLabelBounds();
    EXPECT_EQ(L->Width(), w);
    EXPECT_EQ(L->Height(), h);
}

TEST_F(TzkLabelFixture, VerticalAlignmentPlacesTheTextBlock) {
    L->SetAutoSize(false);
    L->SetBounds(0, 0, 100, 90);
    L->SetCaption(L"Text");
    auto [topFirst, topLast] = DarkRows(Draw(L).get());
    // With no text drawn both rows would be -1, and the check on topLast would pass for nothing.
    ASSERT_GE(topFirst, 0);
    EXPECT_LT(topLast, 25);
    L->SetVertAlignment(zkvtaCenter);
    auto [midFirst, midLast] = DarkRows(Draw(L).get());
    EXPECT_GT(midFirst, 30);
    EXPECT_LT(midLast, 60);
    L->SetVertAlignment(zkvtaBottom);
    auto [bottomFirst, bottomLast] = DarkRows(Draw(L).get());
    EXPECT_GT(bottomFirst, 65);
    EXPECT_LE(bottomLast, 89);
}

TEST_F(TzkLabelFixture, AcceleratorIsUnderlinedWithAndWithoutGlowAndNotShown) {
    L->SetCaption(L"File");
    auto plain = Draw(L);
    const int plainWidth = L->Width();
    L->SetCaption(L"&File");
    EXPECT_EQ(L->Width(), plainWidth); // the & takes no room
    auto marked = Draw(L);
    EXPECT_GT(DarkCount(marked.get()), DarkCount(plain.get()));
    // "File" has no descenders, so a lower last dark row can only come from the underline.
    EXPECT_GT(DarkRows(marked.get()).second, DarkRows(plain.get()).second); // the underline
    L->SetShowAccelChar(false);
    EXPECT_GT(L->Width(), plainWidth); // now the & shows

    L->SetShowAccelChar(true);
    L->GlowEffect()->SetEnabled(true);
    L->GlowEffect()->SetStyleColors(false);
    L->GlowEffect()->SetColor(clWhite); // the glow is invisible on white: only the text shows
    auto glowMarked = Draw(L);
    L->SetCaption(L"File");
    auto glowPlain = Draw(L);
    EXPECT_GT(DarkCount(glowMarked.get()), DarkCount(glowPlain.get()));
}

TEST_F(TzkLabelFixture, AcceleratorFocusesTheFocusControl) {
    auto* edit = new TEdit(Host.Form());
    edit->SetBounds(100, 100, 100, 24);
    edit->SetParent(Host.Form());
    auto* other = new TEdit(Host.Form());
    other->SetBounds(100, 150, 100, 24);
    other->SetParent(Host.Form());
    L->SetCaption(L"&File");
    // The form must be on screen before an edit can take the focus.
    Host.Show();
    other->SetFocus();
    // A result of 0 means that no control took the character, 1 that the label did.
    EXPECT_EQ(Host->Perform(CM_DIALOGCHAR, L'f'), 0); // no focus control yet
    L->SetFocusControl(edit);
    EXPECT_EQ(Host->Perform(CM_DIALOGCHAR, L'x'), 0);
    EXPECT_TRUE(other->Focused());
    L->SetEnabled(false);
    EXPECT_EQ(Host->Perform(CM_DIALOGCHAR, L'f'), 0);
    L->SetEnabled(true);
    EXPECT_EQ(Host->Perform(CM_DIALOGCHAR, L'F'), 1);
    EXPECT_TRUE(edit->Focused());
    delete edit;
    // The label must drop its pointer when the edit is freed, or the next accelerator would focus
    // a dead control.
    EXPECT_EQ(L->FocusControl(), nullptr);
}

TEST_F(TzkLabelFixture, GlowCacheIsRebuiltWhenTheTextPlacementChanges) {
    L->SetAutoSize(false);
    L->SetBounds(0, 0, 120, 60);
    L->SetCaption(L"Glow");
    L->GlowEffect()->SetEnabled(true);
    L->GlowEffect()->SetStyleColors(false);
    L->GlowEffect()->SetColor(clRed);
    Draw(L);
    Draw(L);
    // The first drawing builds the glow and the second, with nothing changed, reuses it.
    EXPECT_EQ(L->GlowRebuilds, 1);
    L->SetVertAlignment(zkvtaCenter);
    auto moved = Draw(L);
    EXPECT_EQ(L->GlowRebuilds, 2);
    // This label has no cached glow from another placement, so its picture is the reference: a
    // stale glow in the moved label would differ in some pixel.
    TProbeLabel fresh(nullptr);
    fresh.SetAutoSize(false);
    fresh.Font()->SetColor(clBlack);
    fresh.SetBounds(0, 0, 120, 60);
    fresh.SetCaption(L"Glow");
    fresh.SetVertAlignment(zkvtaCenter);
    fresh.GlowEffect()->Assign(L->GlowEffect());
    auto expected = Draw(&fresh);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(PixelAt(moved.get(), x, y), PixelAt(expected.get(), x, y)) << x << "," << y;
}

TEST_F(TzkLabelFixture, DraggingTheLabelMovesTheForm) {
    L->SetCaption(L"Drag me around");
    L->SetBounds(10, 10, L->Width(), L->Height());
    Host->SetBounds(100, 100, 400, 300);
    L->SetDragForm(true);
    Host.Show();
    POINT start{5, 5};
    ClientToScreen(L->Handle(), &start);
    SetCursorPos(start.x, start.y);
    SendMouse(L, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // The cursor and the message move together by (-20, +10): 5 - 20 = -15 and 5 + 10 = 15 in the
    // label's coordinates. The form goes from (100, 100) to (80, 110).
    SetCursorPos(start.x - 20, start.y + 10);
    SendMouse(L, WM_MOUSEMOVE, -15, 15, MK_LBUTTON);
    SendMouse(L, WM_LBUTTONUP, -15, 15);
    EXPECT_EQ(Host->Left(), 80);
    EXPECT_EQ(Host->Top(), 110);
}

} // namespace

namespace {

// Counts exact matches only; blended pixels at the edges of glyphs are left out.
int CountExactly(TBitmap* B, TColor C) {
    int n = 0;
    for (int y = 0; y < B->Height(); ++y)
        for (int x = 0; x < B->Width(); ++x)
            n += PixelAt(B, x, y) == C;
    return n;
}

TEST(TzkLabelStyled, TextTakesTheStyleColourUnlessTheLabelKeepsItsOwn) {
    THostForm host;
    TFakeStyleGuard style(L"Labels");
    // Red can only be the style's text colour, and blue only the label's navy font colour mapped
    // by the style, so each pixel colour names its source.
    style->SetTextColor(style.Style()->GetElementDetails(tbCheckBoxUncheckedNormal), clRed);
    style->SetTextColor(style.Style()->GetElementDetails(tbCheckBoxUncheckedDisabled), clRed);
    style->SystemColors[clNavy] = clBlue;
    auto* l = new TzkLabel(host.Form());
    l->SetParent(host.Form());
    l->Font()->SetColor(clNavy);
    // Letters with straight strokes leave pixels in the pure text colour, which the exact count
    // needs.
    l->SetCaption(L"HHHH IIII");
    EXPECT_GT(CountExactly(Draw(l).get(), clRed), 0);
    l->SetUseFontColorToStyleColor(true);
    auto own = Draw(l);
    EXPECT_EQ(CountExactly(own.get(), clRed), 0);
    EXPECT_GT(CountExactly(own.get(), clBlue), 0); // its own colour, through the style
    // A disabled label takes the style's disabled colour even while it keeps its own font colour.
    // Draw still passes zksNormal, so the label has to go by its own Enabled.
    l->SetEnabled(false);
    EXPECT_GT(CountExactly(Draw(l).get(), clRed), 0);
}

} // namespace
