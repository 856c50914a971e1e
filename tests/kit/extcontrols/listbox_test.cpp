/*
 * Checks a list box mostly by its pixels: the fixture's Draw sends one owner-draw message with the
 * item state the test chooses and returns the bitmap, which starts out lime. Item state flags
 * therefore come from the test, while focus, colours, images and columns are set on the real
 * control beforehand. Column 140 is the usual sampling point, since short texts end well before it
 * and only the fill shows there. Other tests read window style bits, item order and selection
 * instead. Tests that depend on focus or on window creation pump messages before they look.
 */
#include <cstdlib>
#include "kit/extcontrols/listbox.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/kit/extcontrols/listfixture.h"

using namespace zk;
using namespace zktest;

namespace {

using TzkListBoxTest = TListFixture<>;

// Compares channel by channel after resolving system colours, so a blended colour may be off by a
// rounding step in each channel and still match.
bool Near(TColor A, TColor B, int Tolerance = 2) {
    const COLORREF a = ColorToRGB(A), b = ColorToRGB(B);
    return std::abs(GetRValue(a) - GetRValue(b)) <= Tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= Tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= Tolerance;
}

// One list goes through every state in turn, so each step relies on the selection style and colour
// left by the steps before it.
TEST_F(TzkListBoxTest, SelectionFillsByLookFocusAndStyle) {
    for (auto s : {L"Zero", L"One"})
        L->Items()->Add(s);
    L->SetSelectionStyle(zkstColor);
    L->SetSelectionColor(clRed);
    // Focused: the plain selection colour; away from the text (right end of the item).
    L->SetFocus();
    // Real focus and the ODS_FOCUS flag are made to agree, and the assertion stops the test if the
    // window did not get the focus, as the colours below would then mean nothing.
    PumpMessages();
    ASSERT_TRUE(L->Focused());
    EXPECT_EQ(PixelAt(Draw(0, ODS_SELECTED | ODS_FOCUS).get(), 140, 10), ColorToRGB(clRed));
    // Not focused and no focus rectangle: red over the list's white at 200 of 255.
    Host->SetFocus();
    PumpMessages();
    ASSERT_FALSE(L->Focused());
    L->SetShowFocusRect(false);
    // Blending red at 200 of 255 over white leaves red at 255 and gives green and blue 255 * 55 /
    // 255 = 55. Near absorbs the rounding.
    EXPECT_TRUE(Near(PixelAt(Draw(0, ODS_SELECTED).get(), 140, 10), TColor(RGB(255, 55, 55))));
    // Not focused with the focus rectangle shown: the plain colour again.
    L->SetShowFocusRect(true);
    EXPECT_EQ(PixelAt(Draw(0, ODS_SELECTED).get(), 140, 10), ColorToRGB(clRed));
    // An unselected item keeps the list's colour.
    EXPECT_EQ(PixelAt(Draw(1, 0).get(), 140, 10), ColorToRGB(clWhite));

    // No selection colour under a style: the style's highlight colours.
    L->SetSelectionColor(clNone);
    // The guard lives to the end of the test, so the draw below runs with the style in force.
    TFakeStyleGuard style(L"List highlight");
    style->SystemColors[clHighlight] = clNavy;
    style->SystemColors[clHighlightText] = clYellow;
    auto styled = Draw(0, ODS_SELECTED, 150, 20);
    EXPECT_EQ(PixelAt(styled.get(), 140, 10), ColorToRGB(clNavy));
    // Counts whatever differs from the highlight fill in the first 60 columns, which shows that
    // something was drawn there but not in which colour.
    EXPECT_GT(InkIn(styled.get(), TRect(0, 0, 60, 20), clNavy).Pixels, 0);
    // Smoothed glyph edges are mixtures of navy and yellow, so the count takes exact yellow only
    // and asks for at least one such pixel.
    int yellow = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            yellow += PixelAt(styled.get(), x, y) == ColorToRGB(clYellow);
    EXPECT_GT(yellow, 0) << "the text takes the style's highlight text colour";
}

// The item is 20 pixels high, so its line lies in row 19, the last one. Row 18 must stay white,
// which pins the line to one pixel. In a selected item the fill takes row 19 as well.
TEST_F(TzkListBoxTest, LinesRunUnderUnselectedItemsOnly) {
    for (auto s : {L"Zero", L"One"})
        L->Items()->Add(s);
    L->SetShowLines(true);
    L->SetLineColor(clRed);
    L->SetSelectionStyle(zkstColor);
    L->SetSelectionColor(clBlue);
    auto plain = Draw(1, 0);
    EXPECT_EQ(PixelAt(plain.get(), 140, 19), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(plain.get(), 140, 18), ColorToRGB(clWhite));
    auto selected = Draw(1, ODS_SELECTED);
    EXPECT_EQ(PixelAt(selected.get(), 140, 19), ColorToRGB(clBlue));
    L->SetShowLines(false);
    EXPECT_EQ(PixelAt(Draw(1, 0).get(), 140, 19), ColorToRGB(clWhite));
}

TEST_F(TzkListBoxTest, ImagesByItemByImageIndexAndByTheEvent) {
    constexpr TColor colors[] = {clRed, clLime, clBlue, clYellow, clFuchsia};
    // The form is passed as owner, so the test does not delete the list.
    auto* images = new TImageList(Host.Form());
    for (TColor c : colors)
        images->Add(SolidBitmap(16, 16, c).get());
    for (int i = 0; i < 5; ++i)
        L->Items()->Add(L"Item");
    L->SetImages(images);
    int eventIndex = -1;
    // The handler overwrites Index on each draw. With eventIndex at -1 it names no image, and the
    // choice falls to ImageIndex and then to the item's own number.
    L->OnGetDrawItemParams = [&](int, TOwnerDrawState, int& Index, TCustomImageList*&, TCanvas*) {
        Index = eventIndex;
    };
    // The order of precedence is event, ImageIndex, item number. {1, 3, 4} gives colors[1], lime,
    // although ImageIndex says 3 and the item is 4. {-1, 9, 1} gives white: 9 is beyond the five
    // images, and the draw does not fall back to item 1's lime.
    struct Case {
        int Event, ImageIndex, Item;
        TColor Expected;
    } cases[] = {{-1, -1, 3, clYellow}, {-1, -1, 0, clRed}, {-1, 3, 0, clYellow},
                 {-1, 3, 4, clYellow},  {1, 3, 4, clLime},  {-1, 9, 1, clWhite}};
    for (const Case& c : cases) {
        eventIndex = c.Event;
        L->SetImageIndex(c.ImageIndex);
        // A 16 pixel image centred in 24 rows covers rows 4 to 19 and, from column 2, columns 2 to
        // 17, so the point (10, 12) is well inside it.
        auto b = Draw(c.Item, 0, 150, 24);
        // 2 pixels in from the left, centred vertically.
        EXPECT_EQ(PixelAt(b.get(), 2 + 8, 12), ColorToRGB(c.Expected))
            << "event " << c.Event << ", ImageIndex " << c.ImageIndex << ", item " << c.Item;
    }
    // Back to images by item number, so item 1 has an image again and its text is pushed to the
    // right.
    eventIndex = -1;
    L->SetImageIndex(-1);
    // The text starts after the image and 5 more pixels.
    TInk text = InkIn(Draw(1, 0, 150, 24).get(), TRect(18, 0, 150, 24), clWhite);
    // The image ends at column 17, so the search starts at 18 and the first ink is expected from
    // 23 to 26. The 3 spare columns allow for the blank space at the left of the first letter.
    EXPECT_GE(text.Left, 2 + 16 + 5);
    EXPECT_LE(text.Left, 2 + 16 + 5 + 3);
}

TEST_F(TzkListBoxTest, At150PercentItemsGrowAndTheContentMovesInOnePixel) {
    auto* images = new TImageList(Host.Form());
    images->Add(SolidBitmap(16, 16, clRed).get());
    // An empty caption leaves the image as the only ink in the item.
    L->Items()->Add(L"");
    L->SetImages(images);
    EXPECT_EQ(PixelAt(Draw(0, 0, 150, 24).get(), 2, 12), ColorToRGB(clRed));
    L->SetItemHeight(20);
    // Scaling by 3/2 takes the item height from 20 to 30 and the left margin from 2 to 3.
    L->ChangeScale(3, 2, true);
    EXPECT_EQ(L->ItemHeight(), 30);
    EXPECT_EQ(L->ItemRect(0).Height(), 30);
    auto scaled = Draw(0, 0, 150, 24);
    // The image moves but keeps its 16 pixels: it now covers columns 3 to 18, with white at 2 and
    // at 19. The rectangle stays 24 high because Draw is given its size and does not ask the list.
    EXPECT_EQ(PixelAt(scaled.get(), 2, 12), ColorToRGB(clWhite));
    EXPECT_EQ(PixelAt(scaled.get(), 3, 12), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(scaled.get(), 3 + 15, 12), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(scaled.get(), 3 + 16, 12), ColorToRGB(clWhite));
}

TEST_F(TzkListBoxTest, TitleLineIsBoldAndTheDetailSitsBelowIt) {
    L->SetItemHeight(40);
    L->Items()->Add(L"WWWW|detail");
    L->Items()->Add(L"WWWW");
    L->SetTitleDivider(L"|");
    TBitmap measure;
    measure.Canvas()->Font()->Assign(L->Font());
    // Height of a line in the list's plain font. It cuts the picture in two: rows above 2 + th
    // belong to the title, the rest to the detail.
    const int th = measure.Canvas()->TextHeight(L"Wq");
    auto titled = Draw(0, 0, 150, 40);
    TInk title = InkIn(titled.get(), TRect(0, 0, 150, 2 + th), clWhite);
    TInk detail = InkIn(titled.get(), TRect(0, 2 + th, 150, 40), clWhite);
    ASSERT_GT(title.Pixels, 0);
    ASSERT_GT(detail.Pixels, 0);
    EXPECT_GE(title.Top, 2);
    // Bold: the same letters in the plain font have less ink.
    auto plain = SolidBitmap(150, 40, clWhite);
    plain->Canvas()->Font()->Assign(L->Font());
    plain->Canvas()->Brush()->SetStyle(bsClear);
    // Reference drawing of the title's letters in the plain font, on white like the item, so that
    // the two ink counts can be compared.
    plain->Canvas()->TextOut(2, 2, L"WWWW");
    EXPECT_GT(title.Pixels, InkIn(plain.get(), TRect(0, 0, 150, 40), clWhite).Pixels);
    // Without the divider: one centred line, nothing near the top.
    TInk line = InkIn(Draw(1, 0, 150, 40).get(), TRect(0, 0, 150, 40), clWhite);
    // With th at 13, a centred line starts at about (40 - 13) / 2 = 13, well past 2 + 6 = 8,
    // whereas a title would start near row 2.
    EXPECT_GT(line.Top, 2 + th / 2);
}

TEST_F(TzkListBoxTest, TabStopsPlaceTheColumnsAndWordBreakWraps) {
    L->Items()->Add(L"A\tB");
    auto* tabs = new TStringList;
    tabs->Add(L"100");
    L->SetTabWidths(tabs);
    // Freed before anything is drawn, so the drawing below passes only if the control keeps its
    // own copy of the widths.
    delete tabs;
    auto tabbed = Draw(0, 0, 200, 20);
    TInk first = InkIn(tabbed.get(), TRect(0, 0, 60, 20), clWhite);
    TInk second = InkIn(tabbed.get(), TRect(60, 0, 200, 20), clWhite);
    ASSERT_GT(first.Pixels, 0);
    ASSERT_GT(second.Pixels, 0);
    // The tab stop is at 100, and the few columns of slack cover a margin and the blank edge of
    // the letter. Splitting the search at column 60 keeps the ink of "A" out of this measurement.
    EXPECT_GE(second.Left, 100);
    EXPECT_LE(second.Left, 106);

    L->TabWidths()->Clear();
    L->Items()->Add(L"word word word word word word word word");
    // Drawn before word breaking is switched on, to give the ink height of one line. Eight words
    // do not fit into 80 pixels, so the second drawing has to wrap.
    auto single = Draw(1, 0, 80, 60);
    L->SetWordBreak(true);
    auto wrapped = Draw(1, 0, 80, 60);
    TInk one = InkIn(single.get(), TRect(0, 0, 80, 60), clWhite);
    TInk block = InkIn(wrapped.get(), TRect(0, 0, 80, 60), clWhite);
    // Bottom is the last inked row and the picture's last row is 59, so 59 - Bottom counts the
    // empty rows below just as Top counts those above. A block from row 10 to row 49 leaves 10 on
    // each side.
    EXPECT_GT(block.Bottom - block.Top, 2 * (one.Bottom - one.Top));
    // Centred: as much room above the block as below it (within a pixel or two).
    EXPECT_LE(std::abs(block.Top - (59 - block.Bottom)), 3);
}

TEST_F(TzkListBoxTest, AnEmptyFocusedListDrawsOnlyItsFocusRectangle) {
    L->SetFocus();
    PumpMessages();
    ASSERT_TRUE(L->Focused());
    // The system asks for item -1 with the focus flag; there is no such item to read.
    std::unique_ptr<TBitmap> b;
    // The -1 travels as the largest UINT in itemID and has to be recognised as no item before any
    // text is fetched.
    EXPECT_NO_THROW(b = Draw(-1, ODS_FOCUS, 150, 20));
    ASSERT_TRUE(b);
    // White instead of the bitmap's lime shows that the background is filled even without an item.
    EXPECT_EQ(PixelAt(b.get(), 75, 10), ColorToRGB(clWhite));
    EXPECT_GT(InkIn(b.get(), TRect(0, 0, 150, 3), clWhite).Pixels, 20) << "the dotted rectangle";
    // And a real paint of the window goes through without an error either.
    L->Invalidate();
    PumpMessages();
}

TEST_F(TzkListBoxTest, APaintCopyShowsTheListsSelection) {
    for (auto s : {L"Zero", L"One", L"Two"})
        L->Items()->Add(s);
    L->SetSelectionStyle(zkstColor);
    L->SetSelectionColor(clRed);
    L->SetItemIndex(1);
    // Item 1 is the list's selected item, yet an ordinary draw goes by the state flags alone, and
    // these are 0 here.
    EXPECT_EQ(PixelAt(Draw(1, 0).get(), 140, 10), ColorToRGB(clWhite));
    // In this state the list's own selection decides. Item 2 is drawn too, to show that the state
    // does not simply turn every item red.
    L->IncludeState(csPaintCopy);
    auto copy1 = Draw(1, 0);
    auto copy2 = Draw(2, 0);
    L->ExcludeState(csPaintCopy);
    EXPECT_EQ(PixelAt(copy1.get(), 140, 10), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(copy2.get(), 140, 10), ColorToRGB(clWhite));
}

TEST_F(TzkListBoxTest, EraseFillsOnlyBelowTheItemsUnlessStyledOrInColumns) {
    L->SetColor(clYellow);
    for (auto s : {L"Zero", L"One"})
        L->Items()->Add(s);
    // Bottom is one past the last row of the last item, so 3 pixels above it is still item area
    // and 3 below is empty list.
    const int itemBottom = L->ItemRect(1).Bottom;
    // Erases into a lime bitmap of the client's size, so lime left over marks what the erase did
    // not touch.
    auto erase = [&] {
        auto b = SolidBitmap(L->ClientWidth(), L->ClientHeight(), clLime);
        L->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(b->Canvas()->Handle()), 0);
        return b;
    };
    auto plain = erase();
    EXPECT_EQ(PixelAt(plain.get(), 50, itemBottom - 3), ColorToRGB(clLime)) << "the items paint themselves";
    EXPECT_EQ(PixelAt(plain.get(), 50, itemBottom + 3), ColorToRGB(clYellow));
    L->SetColumns(2);
    auto columns = erase();
    EXPECT_NE(PixelAt(columns.get(), 50, itemBottom - 3), ColorToRGB(clLime));
    // Columns go back to 0 first, as they alone would make the erase cover the items and hide the
    // effect of the style.
    L->SetColumns(0);
    TStateStyleGuard style;
    style.Style->StyleColors[scListBox] = clNavy;
    // Without the style hook the pixel check below would fail for a reason that has nothing to do
    // with erasing.
    ASSERT_NE(dynamic_cast<TzkListBoxStyleHook*>(TStyleEngine::HookOf(L)), nullptr);
    auto styled = erase();
    EXPECT_EQ(PixelAt(styled.get(), 50, itemBottom - 3), ColorToRGB(clNavy));
}

TEST_F(TzkListBoxTest, ColumnsShareTheWidth) {
    for (int i = 0; i < 60; ++i)
        L->Items()->Add(L"Item " + std::to_wstring(i));
    L->SetColumns(2);
    EXPECT_TRUE(GetWindowLongW(L->Handle(), GWL_STYLE) & LBS_MULTICOLUMN);
    // Index of the first item in the second column: a client height of 156 with items of 13 gives
    // 12, and items 0 to 11 fill the first column. Sixty items are enough to reach it.
    const int perColumn = L->ClientHeight() / L->ItemHeight();
    EXPECT_EQ(L->ItemRect(perColumn).Left, L->ClientWidth() / 2);
    L->SetColumns(3);
    EXPECT_EQ(L->ItemRect(perColumn).Left, L->ClientWidth() / 3);
    L->SetColumns(0);
    EXPECT_FALSE(GetWindowLongW(L->Handle(), GWL_STYLE) & LBS_MULTICOLUMN);
    EXPECT_EQ(L->Items()->Count(), 60);
}

TEST_F(TzkListBoxTest, OpaqueModeMakesALayeredWindowKeepingItemsOnWindows10Only) {
    for (auto s : {L"Zero", L"One", L"Two"})
        L->Items()->Add(s);
    L->SetItemIndex(2);
    struct Case {
        int Major, Minor, Build;
        bool Layered;
    } cases[] = {{6, 1, 7601, false}, {10, 0, 19041, true}};
    for (const Case& c : cases) {
        // The pretended version has to be in place before the property is set, and it ends with
        // each pass of the loop.
        TWindowsVersionGuard version(c.Major, c.Minor, c.Build);
        L->SetFluentUIOpaque(true);
        EXPECT_EQ((GetWindowLongW(L->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0, c.Layered) << c.Major;
        if (c.Layered) {
            // Opaque, or the layered window would show nothing.
            BYTE alpha = 0;
            DWORD flags = 0;
            ASSERT_TRUE(GetLayeredWindowAttributes(L->Handle(), nullptr, &alpha, &flags));
            EXPECT_TRUE(flags & LWA_ALPHA);
            EXPECT_EQ(alpha, 255);
        }
        // Holds for both versions: neither the items nor the selection may be lost when the
        // window's extended style changes.
        EXPECT_EQ(L->Items()->Count(), 3);
        EXPECT_EQ(L->ItemIndex(), 2);
        L->SetFluentUIOpaque(false);
        EXPECT_FALSE(GetWindowLongW(L->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    }
}

// ---------------------------------------------------------------- most recently used

struct TMRUCase {
    // The text handed to AddMRUItem, followed by the whole list expected afterwards, top item
    // first.
    const wchar_t* Add;
    std::vector<std::wstring> Expected;
};

TEST_F(TzkListBoxTest, AddMRUItemMovesKeepsObjectsAndSelection) {
    // Only the addresses of these objects matter. They show whether an entry keeps its object when
    // it moves.
    TObject tagA, tagC;
    auto fill = [&] {
        L->Items()->Clear();
        L->Items()->AddObject(L"a", &tagA);
        L->Items()->Add(L"b");
        L->Items()->AddObject(L"c", &tagC);
        L->Items()->Add(L"d");
    };
    auto items = [&] {
        std::vector<std::wstring> v;
        for (int i = 0; i < L->Items()->Count(); ++i)
            v.push_back(L->Items()->Strings(i));
        return v;
    };
    // The list starts as a, b, c, d. A known text moves to the top, a new one is inserted there,
    // and an empty one changes nothing.
    const TMRUCase cases[] = {
        {L"c", {L"c", L"a", L"b", L"d"}},
        {L"C", {L"c", L"a", L"b", L"d"}}, // found without case, keeps its own spelling
        {L"a", {L"a", L"b", L"c", L"d"}},
        {L"e", {L"e", L"a", L"b", L"c", L"d"}},
        {L"", {L"a", L"b", L"c", L"d"}},
    };
    for (const TMRUCase& c : cases) {
        fill();
        L->SetItemIndex(1); // "b"
        L->AddMRUItem(c.Add);
        EXPECT_EQ(items(), c.Expected) << "adding " << std::wstring(c.Add).size();
        // Stops here if the selection was lost, since the next line uses the index to read an
        // item.
        ASSERT_GE(L->ItemIndex(), 0);
        // Adding "c" or "e" pushes "b" from 1 to 2, while "a" and the empty text leave it at 1, so
        // the check compares the text and not the index.
        EXPECT_EQ(L->Items()->Strings(L->ItemIndex()), L"b") << "the selection stays on its item";
        EXPECT_EQ(L->Items()->Objects(L->Items()->IndexOf(L"c")), &tagC);
        EXPECT_EQ(L->Items()->Objects(L->Items()->IndexOf(L"a")), &tagA);
    }
    // The selected entry itself moves up selected.
    fill();
    L->SetItemIndex(2);
    L->AddMRUItem(L"c");
    EXPECT_EQ(L->ItemIndex(), 0);

    // A multi-select list keeps every selected item selected.
    L->SetMultiSelect(true);
    // Filled again after the switch to multiple selection, so the test starts from known items
    // with nothing selected.
    fill();
    L->SetSelected(1, true);
    L->SetSelected(3, true);
    // "c" leaves place 2 and enters at 0, giving c, a, b, d: "b" goes from 1 to 2 and "d" is at 3
    // again.
    L->AddMRUItem(L"c");
    EXPECT_TRUE(L->Selected(2) && L->Selected(3)) << "b and d, one place down";
    EXPECT_FALSE(L->Selected(0) || L->Selected(1));
    EXPECT_EQ(L->Items()->Objects(0), &tagC);
}

// Sorting wins over recency: "b" is present and stays where it is, "c" goes to its sorted place
// and not to the top, and adding it again makes no duplicate.
TEST_F(TzkListBoxTest, AddMRUItemOnASortedListKeepsTheSortedOrder) {
    L->SetSorted(true);
    for (auto s : {L"d", L"b", L"a"})
        L->Items()->Add(s);
    L->AddMRUItem(L"b");
    L->AddMRUItem(L"c");
    L->AddMRUItem(L"c");
    std::vector<std::wstring> v;
    for (int i = 0; i < L->Items()->Count(); ++i)
        v.push_back(L->Items()->Strings(i));
    EXPECT_EQ(v, (std::vector<std::wstring>{L"a", L"b", L"c", L"d"}));
}

TEST(ListBoxClassLayer, KeyPressChangesOrDropsTypedCharacters) {
    THostForm host;
    auto* list = new TzkListBox(host.Form());
    list->SetParent(host.Form());
    host.Show();
    std::wstring seen;
    // Key is a reference, so setting it to 0 drops the character. It is recorded before that,
    // which is why "x" still appears in seen.
    list->OnKeyPress = [&](TObject*, wchar_t& Key) {
        seen += Key;
        if (Key == L'x')
            Key = 0;
    };
    // The list's own type-ahead search shows whether a character went on to the window.
    for (auto s : {L"apple", L"banana", L"xylophone"})
        list->Items()->Add(s);
    // SendMessageW returns only after the character is handled, so no pumping is needed. "b" finds
    // "banana" at 1; had "x" gone through, the search would have moved to "xylophone" at 2.
    SendMessageW(list->Handle(), WM_CHAR, L'b', 0);
    EXPECT_EQ(list->ItemIndex(), 1);
    SendMessageW(list->Handle(), WM_CHAR, L'x', 0);
    EXPECT_EQ(list->ItemIndex(), 1) << "a dropped character never reaches the window";
    EXPECT_EQ(seen, L"bx");
}

TEST(ListBoxUnderAStyle, AListWhoseItemsFitShowsNoBarWindow) {
    // The list is made under the style before its form shows; its bar goes once the items fit.
    TStateStyleGuard style;
    THostForm host;
    auto* list = new TzkListBox(host.Form());
    list->SetBounds(10, 10, 220, 166);
    for (auto s : {L"a", L"b"})
        list->Items()->Add(s);
    list->SetParent(host.Form());
    host.Show();
    PumpMessages();
    auto* hook = dynamic_cast<TzkListBoxStyleHook*>(TStyleEngine::HookOf(list));
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(hook->BarArea(SB_VERT).IsEmpty());
    // With nothing to scroll, the bar window may be missing or merely hidden, and both are
    // accepted.
    if (HWND bar = hook->BarWindow(SB_VERT)) {
        EXPECT_FALSE(IsWindowVisible(bar));
    }
    // Enough items for a bar: its window shows over it.
    for (int i = 0; i < 30; ++i)
        list->Items()->Add(L"more");
    PumpMessages();
    // The 32 items no longer fit into the 166 pixel high list. Both assertions come before
    // IsWindowVisible, so that it is asked about a window that exists.
    ASSERT_FALSE(hook->BarArea(SB_VERT).IsEmpty());
    ASSERT_NE(hook->BarWindow(SB_VERT), nullptr);
    EXPECT_TRUE(IsWindowVisible(hook->BarWindow(SB_VERT)));
}

} // namespace
