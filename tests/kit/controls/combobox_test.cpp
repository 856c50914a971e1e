/*
 * Draws a combo box into bitmaps, or onto the screen, and compares single pixels and counts of
 * differing pixels with known colours. The fixture shows a form with a five-item list control;
 * DrawItem sends that control the owner-draw message directly, while PaintToBitmap renders the
 * whole closed control. InkIn then reduces a band of the result to a pixel count with its first
 * and last row. Tests that depend on a style, a Windows version or the theme setting hold a guard
 * object, which has to exist before the painting it affects.
 */
#include "kit/controls/combobox.h"
#include "kit/controls/comboboxstylehook.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Five images, each one colour, so the probe tells which one was drawn.
constexpr TColor ImageColors[] = {clRed, clLime, clBlue, clYellow, clFuchsia};

// The caller owns the bitmap. It is filled edge to edge, so a pixel that later differs from Color
// was drawn by the code under test, and 32 bits per pixel keep colours exact enough to compare for
// equality.
std::unique_ptr<TBitmap> SolidBitmap(int W, int H, TColor Color) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf32bit);
    b->SetSize(W, H);
    b->Canvas()->Brush()->SetColor(Color);
    b->Canvas()->FillRect(TRect(0, 0, W, H));
    return b;
}

// Background may be a system colour constant such as clHighlight, so it is resolved to RGB first;
// C has to be a pixel value already. There is no tolerance: a slightly tinted edge of a letter
// counts as ink too.
bool IsInk(TColor C, TColor Background) {
    return C != ColorToRGB(Background);
}

// Rows and pixels that differ from the background inside a band.
struct TInk {
    // The start values make the first ink pixel replace both rows. A band without ink keeps
    // INT_MAX and -1, so the rows mean something only when Pixels is above zero.
    int Pixels = 0, Top = INT_MAX, Bottom = -1;
};
// R excludes its right column and bottom row, and the rows returned are those of the bitmap, not
// relative to R. Ink in rows 5 to 9 gives Top 5 and Bottom 9, so Bottom - Top is 4, one less than
// the number of rows.
TInk InkIn(TBitmap* B, const TRect& R, TColor Background) {
    TInk ink;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x)
            if (IsInk(PixelAt(B, x, y), Background)) {
                ++ink.Pixels;
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
    return ink;
}

// Base of the tests below: black text on white in a csDropDownList control. Against clWhite, ink
// is therefore text, and any lime left over from DrawItem marks pixels the control did not touch.
struct TzkComboBoxTest : testing::Test {
    THostForm Host{400, 300};
    TzkComboBox* C = nullptr;
    void SetUp() override {
        C = new TzkComboBox(Host.Form());
        C->SetBounds(10, 10, 200, 24);
        C->SetParent(Host.Form());
        C->SetStyle(csDropDownList);
        for (auto s : {L"Zero", L"One", L"Two", L"Three", L"Four"})
            C->Items()->Add(s);
        C->Font()->SetColor(clBlack);
        C->SetColor(clWhite);
        Host.Show();
    }
    // Draws an item as the list would, into a bitmap pre-filled with clLime; the item's rectangle
    // starts at (Offset, Offset).
    std::unique_ptr<TBitmap> DrawItem(int Index, UINT ItemState, int W, int H, int Offset = 0) {
        // The margin is on the left and top only. With W 150, H 24 and Offset 5 the bitmap is 155
        // by 29 and the item covers (5, 5) to (155, 29), so the lime strip shows whether drawing
        // strays out of the item.
        auto b = SolidBitmap(W + Offset, H + Offset, clLime);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        // An Index of -1 turns into the largest UINT, which is how Windows says that there is no
        // item.
        dis.itemID = static_cast<UINT>(Index);
        dis.itemState = ItemState;
        dis.hwndItem = C->Handle();
        dis.hDC = b->Canvas()->Handle();
        dis.rcItem = RECT{Offset, Offset, Offset + W, Offset + H};
        // The reflected message goes straight to the control, so neither the parent window nor an
        // open list is needed. The result has to be 1, message handled, for each call, including
        // those with an empty rectangle or no item.
        LRESULT r = C->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        EXPECT_EQ(r, 1);
        return b;
    }
};

TEST_F(TzkComboBoxTest, ImagesByItemIndexByImageIndexAndOutOfRange) {
    auto* images = new TImageList(Host.Form());
    for (TColor c : ImageColors)
        images->Add(SolidBitmap(16, 16, c).get());
    C->SetImages(images);
    // With ImageIndex -1 the item's own index picks the image, so item 3 shows the fourth colour,
    // clYellow. From 0 up one image serves whichever item is drawn: items 3 and 4 both show clRed
    // for 0.
    struct Case {
        int ImageIndex, Item;
        TColor Expected;
    } cases[] = {{-1, 3, clYellow}, {-1, 0, clRed}, {0, 3, clRed},
                 {0, 4, clRed},     {2, 1, clBlue}, {7, 1, clWhite}}; // no such image: the item's fill shows
    for (const Case& c : cases) {
        C->SetImageIndex(c.ImageIndex);
        // The item starts at (5, 5), so the 16-pixel image covers x 7 to 22 and, with (24 - 16) /
        // 2 = 4 rows above it, y 9 to 24. The probe at (15, 17) is its middle.
        auto b = DrawItem(c.Item, 0, 150, 24, 5);
        // The image sits 2 pixels in, centred vertically.
        EXPECT_EQ(PixelAt(b.get(), 5 + 2 + 8, 5 + 12), ColorToRGB(c.Expected))
            << "ImageIndex " << c.ImageIndex << ", item " << c.Item;
        EXPECT_EQ(PixelAt(b.get(), 2, 2), ColorToRGB(clLime)) << "nothing outside the item rectangle";
    }
    // The image list goes: the reference is cleared and items draw without images.
    delete images;
    // The control holds a plain pointer to a list it does not own. If the pointer outlived the
    // list, the next DrawItem would read freed memory.
    EXPECT_EQ(C->Images(), nullptr);
    auto b = DrawItem(0, 0, 150, 24);
    EXPECT_EQ(PixelAt(b.get(), 2 + 8, 12), ColorToRGB(clWhite));
}

TEST_F(TzkComboBoxTest, TitleIsBoldAboveTheRestAndTheWholeDividerGoes) {
    C->SetItemHeight(44);
    C->Items()->Clear();
    // Item 0 is the reference with a one-character divider, item 1 has no divider, item 2 splits
    // at two characters, and item 3 keeps a colon after the split.
    for (auto s : {L"WWWW|rest", L"WWWW", L"WWWW::rest", L"WWWW|:rest"})
        C->Items()->Add(s);
    C->SetTitleDivider(L"|");
    auto titled = DrawItem(0, 0, 150, 44);
    TBitmap measure;
    measure.Canvas()->Font()->Assign(C->Font());
    // Height of one text line in the control's font. The title starts 2 pixels down, so its band
    // ends at 2 + th and the remaining text has to lie below that.
    const int th = measure.Canvas()->TextHeight(L"Wq");
    // Title band at the top, the rest below it.
    TInk title = InkIn(titled.get(), TRect(0, 0, 150, 2 + th), clWhite);
    TInk rest = InkIn(titled.get(), TRect(0, 2 + th, 150, 44), clWhite);
    ASSERT_GT(title.Pixels, 0);
    ASSERT_GT(rest.Pixels, 0);
    // Bold: the same letters in the plain font have less ink.
    auto plain = SolidBitmap(150, 44, clWhite);
    plain->Canvas()->Font()->Assign(C->Font());
    plain->Canvas()->Brush()->SetStyle(bsClear);
    plain->Canvas()->TextOut(4, 2, L"WWWW");
    // The title ink comes from the title band alone, so the text below cannot make up the
    // difference.
    EXPECT_GT(title.Pixels, InkIn(plain.get(), TRect(0, 0, 150, 44), clWhite).Pixels);

    // Without the divider the whole text is one line, centred: nothing near the top.
    auto whole = DrawItem(1, 0, 150, 44);
    TInk line = InkIn(whole.get(), TRect(0, 0, 150, 44), clWhite);
    // With a line height of 16, for example, a centred line starts at (44 - 16) / 2 = 14, well
    // below the limit 2 + 8 = 10; a line drawn as a title would start near row 2.
    EXPECT_GT(line.Top, 2 + th / 2);
    EXPECT_LE(line.Bottom - line.Top, th);

    // A divider of two characters leaves nothing of itself in the text.
    C->SetTitleDivider(L"::");
    auto longDivider = DrawItem(2, 0, 150, 44);
    C->SetTitleDivider(L"|");
    auto reference = DrawItem(0, 0, 150, 44);
    auto withColon = DrawItem(3, 0, 150, 44);
    // Both items come down to the title WWWW and the text rest, so their ink has to match to the
    // pixel. Cutting only one character of the divider would leave a colon behind.
    EXPECT_EQ(InkIn(longDivider.get(), TRect(0, 0, 150, 44), clWhite).Pixels,
              InkIn(reference.get(), TRect(0, 0, 150, 44), clWhite).Pixels);
    // Counterpart of the equality above: one colon left in the text does raise the count, so equal
    // counts really mean that nothing of the divider remains.
    EXPECT_GT(InkIn(withColon.get(), TRect(0, 0, 150, 44), clWhite).Pixels,
              InkIn(reference.get(), TRect(0, 0, 150, 44), clWhite).Pixels);
}

TEST_F(TzkComboBoxTest, WordBreakWrapsIntoACentredBlock) {
    C->SetItemHeight(80);
    C->Items()->Add(L"one two three four five six seven");
    // The fixture has already put in five items, so the long one gets index 5.
    const int item = C->Items()->Count() - 1;
    TBitmap measure;
    measure.Canvas()->Font()->Assign(C->Font());
    const int th = measure.Canvas()->TextHeight(L"Wq");

    auto single = DrawItem(item, 0, 90, 80);
    TInk one = InkIn(single.get(), TRect(0, 0, 90, 80), clWhite);
    // Without word break the text stays on one line, even though it is too long for 90 pixels.
    EXPECT_LE(one.Bottom - one.Top, th);

    C->SetWordBreak(true);
    auto wrapped = DrawItem(item, 0, 90, 80);
    // Rows run from 0 to 79, so Top is the number of empty rows above the block and 79 - Bottom
    // the number below it. Ink from row 16 to row 63 would leave 16 on both sides; a difference of
    // up to one line height is accepted.
    TInk block = InkIn(wrapped.get(), TRect(0, 0, 90, 80), clWhite);
    // Two lines cannot span more than two line heights, so the text has been broken into at least
    // three.
    EXPECT_GT(block.Bottom - block.Top, 2 * th);
    // Centred: about as much room above the block as below it.
    EXPECT_NEAR(block.Top, 79 - block.Bottom, th);
}

TEST_F(TzkComboBoxTest, ColourAndStyledSelection) {
    const UINT selected = ODS_SELECTED | ODS_FOCUS;
    // A colour selection in the given colour.
    C->SetSelectionStyle(zkstColor);
    C->SetSelectionColor(clRed);
    C->SetSelectionTextColor(clYellow);
    auto red = DrawItem(1, selected, 150, 24);
    // The probe is far to the right of the short text and below the outermost rows, so it sees the
    // fill and nothing else.
    EXPECT_EQ(PixelAt(red.get(), 140, 2), ColorToRGB(clRed));
    EXPECT_GT(InkIn(red.get(), TRect(0, 0, 60, 24), clRed).Pixels, 0);
    // Yellow pixels are a part of those that are not red, so equal counts mean that the text area
    // holds these two colours only. A focus outline or a blended letter edge in a third colour
    // would break the equality.
    EXPECT_EQ(InkIn(red.get(), TRect(0, 0, 60, 24), clRed).Pixels, [&] {
        int n = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 60; ++x)
                n += PixelAt(red.get(), x, y) == ColorToRGB(clYellow);
        return n;
    }()) << "the text is in the selection text colour";
    // No colour: the highlight.
    C->SetSelectionColor(clNone);
    auto highlight = DrawItem(1, selected, 150, 24);
    EXPECT_EQ(PixelAt(highlight.get(), 140, 2), ColorToRGB(clHighlight));
    // A styled selection ignores the selection colour; an unselected item has the control's colour.
    C->SetSelectionColor(clRed);
    C->SetSelectionStyle(zkstStyled);
    auto styled = DrawItem(1, selected, 150, 24);
    // The look of a styled selection depends on the system theme, so no exact colour is expected,
    // only that it is neither the selection colour nor the unselected white.
    EXPECT_NE(PixelAt(styled.get(), 140, 12), ColorToRGB(clRed));
    EXPECT_NE(PixelAt(styled.get(), 140, 12), ColorToRGB(clWhite));
    auto plain = DrawItem(1, 0, 150, 24);
    EXPECT_EQ(PixelAt(plain.get(), 140, 12), ColorToRGB(clWhite));
}

TEST_F(TzkComboBoxTest, UnderAStyleItemsTakeTheEditColours) {
    // The guard puts the test style in place for the rest of the test. The control's own clWhite
    // and clBlack stay set throughout, which is what makes the change of colours below
    // attributable to the style.
    TStateStyleGuard style;
    style.Style->StyleColors[scEdit] = clNavy;
    style.Style->FontColors[sfEditBoxTextNormal] = clYellow;
    auto b = DrawItem(1, 0, 150, 24);
    EXPECT_EQ(PixelAt(b.get(), 140, 12), ColorToRGB(clNavy));
    int yellow = 0;
    // Counts exact yellow instead of ink, because text in any other colour would count as ink on
    // navy as well.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            yellow += PixelAt(b.get(), x, y) == ColorToRGB(clYellow);
    EXPECT_GT(yellow, 0);
    // Without seClient the control's own colour.
    C->SetStyleElements(TStyleElements{seFont, seBorder});
    auto own = DrawItem(1, 0, 150, 24);
    EXPECT_EQ(PixelAt(own.get(), 140, 12), ColorToRGB(clWhite));
}

TEST_F(TzkComboBoxTest, EmptyRectangleNoItemAndOnDrawItem) {
    // A zero-sized rectangle draws nothing.
    auto empty = DrawItem(1, ODS_SELECTED, 0, 24, 4);
    // The item is 0 pixels wide, but Offset 4 makes the bitmap 4 by 28, so there are pixels to
    // look at. All of them have to be lime still.
    EXPECT_EQ(InkIn(empty.get(), TRect(0, 0, 4, 28), clLime).Pixels, 0);
    // No item with the focus: a dotted rectangle only, the inside untouched.
    auto focus = DrawItem(-1, ODS_FOCUS, 100, 20);
    // A dotted line sets about every second pixel, some 50 of the 100 in the top row, so a limit
    // of 20 leaves room for the exact pattern.
    EXPECT_GT(InkIn(focus.get(), TRect(0, 0, 100, 1), clLime).Pixels, 20);
    EXPECT_EQ(InkIn(focus.get(), TRect(2, 2, 98, 18), clLime).Pixels, 0);
    auto nothing = DrawItem(-1, 0, 100, 20);
    EXPECT_EQ(InkIn(nothing.get(), TRect(0, 0, 100, 20), clLime).Pixels, 0);
    // OnDrawItem replaces the default drawing, on the item's own bitmap.
    int seenIndex = -2;
    TRect seenRect;
    C->OnDrawItem = [&](int Index, TOwnerDrawState, TCanvas*, TRect R) {
        seenIndex = Index;
        seenRect = R;
    };
    auto custom = DrawItem(2, 0, 120, 24, 6);
    EXPECT_EQ(seenIndex, 2);
    // The handler sees the item at (0, 0) although it lies at (6, 6) in the target, because it
    // draws on a bitmap of the item's size that is copied into place afterwards.
    EXPECT_EQ(seenRect, TRect(0, 0, 120, 24));
    // This handler draws nothing, so a plain white area shows that the control filled the
    // background itself and left out its default text.
    EXPECT_EQ(InkIn(custom.get(), TRect(6, 6, 126, 30), clWhite).Pixels, 0);
}

TEST_F(TzkComboBoxTest, PushButtonLookAndItsRule) {
    TWindowsVersionGuard win10(10, 0, 19041);
    // Kind is what gets set and ExpectedKind what reads back. By default only csDropDownList has
    // the look, and only with themes on. Asking for zkscbPushButton gives it to both list styles,
    // while the two styles with an edit part refuse the request and read back zkscbDefault.
    struct Case {
        TComboBoxStyle Style;
        TzkComboStyleKind Kind, ExpectedKind;
        bool Themes, Look;
    } cases[] = {
        {csDropDownList, zkscbDefault, zkscbDefault, true, true},
        {csDropDownList, zkscbDefault, zkscbDefault, false, false},
        {csDropDownList, zkscbPushButton, zkscbPushButton, false, true},
        {csOwnerDrawFixed, zkscbPushButton, zkscbPushButton, true, true},
        {csOwnerDrawFixed, zkscbDefault, zkscbDefault, true, false},
        {csDropDown, zkscbPushButton, zkscbDefault, true, false},
        {csSimple, zkscbPushButton, zkscbDefault, true, false},
    };
    for (const Case& c : cases) {
        TThemesGuard themes(c.Themes);
        // The order matters: the kind is reset so that the previous row has no influence, and the
        // style is set before the kind because the style decides whether the kind is accepted.
        C->SetStyleKind(zkscbDefault);
        C->SetStyle(c.Style);
        C->SetStyleKind(c.Kind);
        EXPECT_EQ(C->StyleKind(), c.ExpectedKind) << static_cast<int>(c.Style);
        EXPECT_EQ(C->IsPushButtonLook(), c.Look) << static_cast<int>(c.Style) << " themes " << c.Themes;
    }
    // Turning a push-button list into an edit style takes the look away.
    C->SetStyle(csDropDownList);
    C->SetStyleKind(zkscbPushButton);
    C->SetStyle(csDropDown);
    EXPECT_EQ(C->StyleKind(), zkscbDefault);
}

TEST_F(TzkComboBoxTest, PushButtonFaceShowsStateItemAndArrow) {
    TStateStyleGuard style;
    C->SetItemIndex(1);
    // StateFill is indexed by the state number of the drawn element, with 1 for normal, 2 for hot
    // and 4 for disabled. The probes in row 1 at half width stay clear of the text and the arrow.
    auto normal = PaintToBitmap(C);
    // The face element fills the control (state 1: normal).
    EXPECT_EQ(PixelAt(normal.get(), C->Width() / 2, 1), ColorToRGB(StateFill[1]));
    // Item text in the text area, the arrow in the button part.
    const int b = GetSystemMetricsForDpi(SM_CXVSCROLL, 96);
    EXPECT_GT(InkIn(normal.get(), TRect(4, 3, C->Width() - b - 4, C->Height() - 3), StateFill[1]).Pixels, 0);
    EXPECT_GT(
        InkIn(normal.get(), TRect(C->Width() - b, 3, C->Width() - 3, C->Height() - 3), StateFill[1]).Pixels,
        0);
    // Hot while the mouse is in.
    C->Perform(CM_MOUSEENTER);
    auto hot = PaintToBitmap(C);
    EXPECT_EQ(PixelAt(hot.get(), C->Width() / 2, 1), ColorToRGB(StateFill[2]));
    // Leaving comes before disabling, so that the hot state is over when the next state is tested.
    C->Perform(CM_MOUSELEAVE);
    // Disabled.
    C->SetEnabled(false);
    auto disabled = PaintToBitmap(C);
    EXPECT_EQ(PixelAt(disabled.get(), C->Width() / 2, 1), ColorToRGB(StateFill[4]));
    // Nothing selected: no text.
    C->SetEnabled(true);
    // The control is enabled again first, so the face is back to the normal fill that the ink
    // count takes as background.
    C->SetItemIndex(-1);
    auto none = PaintToBitmap(C);
    EXPECT_EQ(InkIn(none.get(), TRect(4, 3, C->Width() - b - 4, C->Height() - 3), StateFill[1]).Pixels, 0);
}

TEST_F(TzkComboBoxTest, OpenListKeepsShowingTheRememberedItem) {
    C->SetItemIndex(0);
    std::vector<int> faces;
    // Calls with a state flag are left out of the record. Unselected list rows may still get in,
    // so the tests clear it right before painting the control and read the last entry.
    C->OnDrawItem = [&](int Index, TOwnerDrawState State, TCanvas*, TRect) {
        if (State.Empty())
            faces.push_back(Index);
    };
    C->SetDroppedDown(true);
    PumpMessages(300);
    ASSERT_TRUE(C->DroppedDown());
    EXPECT_EQ(C->DropDownItemIndex(), 0);
    // The committed index changes underneath; the face keeps the item taken at the drop-down.
    C->SetItemIndex(2);
    faces.clear();
    PaintToBitmap(C);
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces.back(), 0);
    // A selection change in the list is taken at once.
    SendMessageW(C->Handle(), CB_SETCURSEL, 3, 0);
    // CB_SETCURSEL sends no notification of its own, so the one a user's choice would cause is
    // delivered by hand, with the code in the high word of the first parameter.
    C->Perform(CN_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), reinterpret_cast<LPARAM>(C->Handle()));
    EXPECT_EQ(C->DropDownItemIndex(), 3);
    C->SetDroppedDown(false);
    PumpMessages(300);
    faces.clear();
    PaintToBitmap(C);
    ASSERT_FALSE(faces.empty());
    // Once the list is closed the remembered index no longer counts, and the face follows
    // ItemIndex again.
    EXPECT_EQ(faces.back(), C->ItemIndex());
}

TEST_F(TzkComboBoxTest, ItemHeightRecreatesTheWindowAndFollowsTheFontForDropDown) {
    HWND before = C->Handle();
    C->SetItemHeight(16); // unchanged: the window stays
    EXPECT_EQ(C->Handle(), before);
    C->SetItemHeight(30);
    HWND after = C->Handle();
    EXPECT_NE(after, before);
    EXPECT_EQ(C->ItemHeight(), 30);
    // Asks the window itself, so that the property and the height Windows works with cannot drift
    // apart.
    EXPECT_EQ(SendMessageW(after, CB_GETITEMHEIGHT, 0, 0), 30);
    // The items have to survive the change of window, since a new combo box window starts out
    // empty.
    EXPECT_EQ(C->Items()->Count(), 5);
    // Every window is owner-drawn with variable heights.
    EXPECT_TRUE(GetWindowLongW(after, GWL_STYLE) & CBS_OWNERDRAWVARIABLE);

    C->SetStyle(csDropDown);
    // A negative height gives the size of the characters without the internal leading, so the line
    // height has to be measured and is not simply 24.
    C->Font()->SetHeight(-24);
    TBitmap measure;
    measure.Canvas()->Font()->Assign(C->Font());
    // With an edit part the height comes from the font, one line plus 2 pixels, and the 30 set
    // earlier no longer applies.
    EXPECT_EQ(C->ItemHeight(), measure.Canvas()->TextHeight(L"Wq") + 2);
    EXPECT_TRUE(GetWindowLongW(C->Handle(), GWL_STYLE) & CBS_OWNERDRAWVARIABLE);
}

TEST_F(TzkComboBoxTest, ScalingScalesTheItemHeightOfListStyles) {
    C->SetItemHeight(20);
    // The scale is a fraction, 3 over 2, so 20 becomes 20 * 3 / 2 = 30.
    C->ChangeScale(3, 2, true);
    EXPECT_EQ(C->ItemHeight(), 30);
}

TEST_F(TzkComboBoxTest, FluentOpaqueModeMakesALayeredWindowOnWindows10Only) {
    {
        // The inner block ends this guard before the Windows 10 one begins, so the two version
        // settings do not overlap.
        TWindowsVersionGuard win7(6, 1, 7601);
        HWND before = C->Handle();
        C->SetFluentUIOpaque(true);
        EXPECT_EQ(C->Handle(), before);
        EXPECT_FALSE(GetWindowLongW(C->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
        // Switched back so that setting it to true below is a real change and not a repeat of the
        // current value.
        C->SetFluentUIOpaque(false);
    }
    TWindowsVersionGuard win10(10, 0, 19041);
    HWND before = C->Handle();
    C->SetFluentUIOpaque(true);
    // The window is made anew to become layered, so handles kept from before the call are no
    // longer valid.
    EXPECT_NE(C->Handle(), before);
    EXPECT_TRUE(GetWindowLongW(C->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    C->SetFluentUIOpaque(false);
    EXPECT_FALSE(GetWindowLongW(C->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(TzkComboBoxTest, StyleHookPaintsTheClosedListBoxFromTheStyle) {
    TStateStyleGuard style;
    style.Style->StyleColors[scEdit] = clNavy;
    style.Style->StyleColors[scEditDisabled] = clMaroon;
    style.Style->FontColors[sfEditBoxTextNormal] = clYellow;
    C->SetStyle(csOwnerDrawFixed);
    C->SetItemIndex(1);
    PumpMessages();
    const int w = C->Width(), h = C->Height();
    // Width of the drop-down button. The button ends 2 pixels before the right edge, so w - 2 - bw
    // / 2 is its middle: 200 - 2 - 8 = 190 for a width of 17.
    const int bw = GetSystemMetricsForDpi(SM_CXVSCROLL, 96);
    auto normal = PaintToBitmap(C);
    ASSERT_NE(dynamic_cast<TzkComboBoxStyleHook*>(TStyleEngine::HookOf(C)), nullptr);
    EXPECT_EQ(PixelAt(normal.get(), 0, 0), ColorToRGB(StateFill[1])) << "border, normal";
    EXPECT_EQ(PixelAt(normal.get(), 2, h / 2), ColorToRGB(clNavy)) << "inside, edit colour";
    EXPECT_EQ(PixelAt(normal.get(), w - 2 - bw / 2, 3), ColorToRGB(StateFill[1])) << "button, normal";
    int yellow = 0;
    // The margins of 3 pixels and the button width keep frame and button out of the count, so
    // yellow can only come from the item's text.
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - bw - 3; ++x)
            yellow += PixelAt(normal.get(), x, y) == ColorToRGB(clYellow);
    EXPECT_GT(yellow, 0) << "the selected item in the style's edit text colour";
    // The mouse in: hot frame and button.
    MouseMoveTo(C, 5, 5);
    auto hot = PaintToBitmap(C);
    EXPECT_EQ(PixelAt(hot.get(), 0, 0), ColorToRGB(StateFill[2]));
    EXPECT_EQ(PixelAt(hot.get(), w - 2 - bw / 2, 3), ColorToRGB(StateFill[2]));
    SendMessageW(C->Handle(), WM_MOUSELEAVE, 0, 0);
    C->SetEnabled(false);
    auto disabled = PaintToBitmap(C);
    EXPECT_EQ(PixelAt(disabled.get(), 0, 0), ColorToRGB(StateFill[4]));
    EXPECT_EQ(PixelAt(disabled.get(), 2, h / 2), ColorToRGB(clMaroon));
    C->SetEnabled(true);

    // The edit part and the list ask for their colours: the style's.
    {
        // The bitmap only supplies a device context. The control answers the colour message by
        // setting text and background colours in that context and returning a brush, so they can
        // be read back without opening a list.
        TBitmap dcHolder;
        dcHolder.SetSize(1, 1);
        HDC dc = dcHolder.Canvas()->Handle();
        LRESULT brush = SendMessageW(C->Handle(), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), 0);
        EXPECT_NE(brush, 0);
        EXPECT_EQ(GetTextColor(dc), ColorToRGB(clYellow));
        EXPECT_EQ(GetBkColor(dc), ColorToRGB(clNavy));
    }

    // The push-button look paints itself: its face element covers the inside. Its list still gets
    // the style's colours.
    C->SetStyle(csDropDownList);
    ASSERT_TRUE(C->IsPushButtonLook());
    auto push = PaintToBitmap(C);
    EXPECT_EQ(PixelAt(push.get(), 2, h / 2), ColorToRGB(StateFill[1]));
    {
        TBitmap dcHolder;
        dcHolder.SetSize(1, 1);
        HDC dc = dcHolder.Canvas()->Handle();
        SendMessageW(C->Handle(), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), 0);
        EXPECT_EQ(GetTextColor(dc), ColorToRGB(clYellow));
    }

    // Without seBorder the hook leaves the control alone.
    C->SetStyle(csOwnerDrawFixed);
    C->SetStyleElements(TStyleElements{seFont, seClient});
    PumpMessages();
    auto unhooked = PaintToBitmap(C);
    // The same point read clNavy while the hook was painting.
    EXPECT_NE(PixelAt(unhooked.get(), 2, h / 2), ColorToRGB(clNavy));
}

TEST_F(TzkComboBoxTest, StyleHookPaintsFrameAndButtonAroundTheEditPart) {
    TStateStyleGuard style;
    style.Style->StyleColors[scEdit] = clNavy;
    C->SetStyle(csDropDown);
    C->SetItemIndex(2);
    PumpMessages();
    const int w = C->Width();
    const int bw = GetSystemMetricsForDpi(SM_CXVSCROLL, 96);
    // The edit part is a child window that takes the mouse over its own area, so the pointer goes
    // to the button, which belongs to the combo box. The frame has to turn hot along with it.
    MouseMoveTo(C, w - 5, 5);
    auto b = PaintToBitmap(C);
    EXPECT_EQ(PixelAt(b.get(), 0, 0), ColorToRGB(StateFill[2]));
    EXPECT_EQ(PixelAt(b.get(), w - 2 - bw / 2, 3), ColorToRGB(StateFill[2]));
    EXPECT_EQ(C->Text(), L"Two");
}

TEST_F(TzkComboBoxTest, StyleHookPaintsTheDroppedListsBorderAndScrollBar) {
    TStateStyleGuard style;
    style.Style->StyleColors[scBorder] = clRed;
    C->SetStyle(csOwnerDrawFixed);
    // Makes 35 items with the fixture's five. Only 6 fit into the open list, so it needs a scroll
    // bar.
    for (int i = 0; i < 30; ++i)
        C->Items()->Add(L"More " + std::to_wstring(i));
    C->SetDropDownCount(6);
    PumpMessages();
    auto* hook = dynamic_cast<TzkComboBoxStyleHook*>(TStyleEngine::HookOf(C));
    ASSERT_NE(hook, nullptr);
    C->SetFocus();
    C->SetDroppedDown(true);
    PumpMessages();
    COMBOBOXINFO info{sizeof(info)};
    ASSERT_TRUE(GetComboBoxInfo(C->Handle(), &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    EXPECT_EQ(hook->ListWindow(), info.hwndList);
    // The same hook the whole time: what it keeps (the list it paints) lasts.
    EXPECT_EQ(TStyleEngine::HookOf(C), hook);
    // The window rectangle includes border and scroll bar, the client rectangle neither; the
    // probes lie in the difference between them. The client origin is converted because the screen
    // is read in screen coordinates.
    RECT wr{}, cr{};
    GetWindowRect(info.hwndList, &wr);
    GetClientRect(info.hwndList, &cr);
    POINT origin{0, 0};
    ClientToScreen(info.hwndList, &origin);
    // A context for the whole screen: the open list is a window of its own, so a painting of the
    // control would not contain it.
    TWindowDC screen(nullptr);
    auto at = [&](int X, int Y) { return static_cast<TColor>(GetPixel(screen, X, Y)); };
    const int midY = (wr.top + wr.bottom) / 2;
    EXPECT_EQ(at(wr.left, midY), ColorToRGB(clRed)) << "left border";
    EXPECT_EQ(at((wr.left + wr.right) / 2, wr.bottom - 1), ColorToRGB(clRed)) << "bottom border";
    // The bar right of the client area: arrows, track and thumb of the style, each in its normal
    // state (the down arrow's normal state is its fifth).
    const int barX = origin.x + cr.right + GetSystemMetricsForDpi(SM_CXVSCROLL, 96) / 2;
    EXPECT_EQ(at(barX, origin.y + 3), ColorToRGB(StateFill[1])) << "up arrow";
    // Track and thumb share a fill in their normal state, so it does not matter where the thumb
    // stands, before or after paging down.
    EXPECT_EQ(at(barX, midY), ColorToRGB(StateFill[1])) << "track or thumb";
    EXPECT_EQ(at(barX, origin.y + cr.bottom - 3), ColorToRGB(StateFill[5])) << "down arrow";
    // Scrolled by the keyboard: still the style's bar.
    SendMessageW(info.hwndList, WM_KEYDOWN, VK_NEXT, 0);
    PumpMessages();
    EXPECT_EQ(at(barX, midY), ColorToRGB(StateFill[1]));
    C->SetDroppedDown(false);
    PumpMessages();
    EXPECT_EQ(TStyleEngine::HookOf(C), hook);
}

TEST_F(TzkComboBoxTest, SystemLookHasNoHookAndTheControlDrawsItsItem) {
    C->SetStyle(csOwnerDrawFixed);
    C->SetItemIndex(1);
    PumpMessages();
    auto b = PaintToBitmap(C);
    EXPECT_EQ(TStyleEngine::HookOf(C), nullptr);
    const int bw = GetSystemMetricsForDpi(SM_CXVSCROLL, 96);
    int black = 0;
    for (int y = 3; y < C->Height() - 3; ++y)
        for (int x = 3; x < C->Width() - bw - 3; ++x)
            black += PixelAt(b.get(), x, y) == ColorToRGB(clBlack);
    EXPECT_GT(black, 0) << "the item's text, drawn through the owner-draw path";
    // The push-button look in the system style: text and the themed button.
    C->SetStyle(csDropDownList);
    ASSERT_TRUE(C->IsPushButtonLook());
    auto push = PaintToBitmap(C);
    // The system's face colour is not known in advance, so a pixel of the face itself serves as
    // background. What differs from it in the button part is the arrow.
    EXPECT_GT(InkIn(push.get(), TRect(C->Width() - bw - 2, 3, C->Width() - 3, C->Height() - 3),
                    PixelAt(push.get(), C->Width() / 2, 3))
                  .Pixels,
              0);
}

} // namespace
