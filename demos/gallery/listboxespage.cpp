/*
 * Fills a page with eight list boxes in three rows, each set up for a different feature, and
 * paints just the headings itself. The constructor first draws a small image list that three of
 * the boxes share, then creates each box through AddList and adds its items before selecting among
 * them. After that the boxes run on their own; the one handler here reorders the long list on a
 * double click.
 */
#include "demos/gallery/listboxespage.h"
#include "demos/gallery/showcase.h"

namespace gallery {

namespace {

// The positions lie 22 pixels above the rows, which start at 30, 230 and 430 through y in the
// constructor; the two sets of numbers have to move together.
const TPageHeading Headings[] = {
    {8, L"Styled selection with lines and images; a colour selection (several items, no focus rectangle)"},
    {208, L"Bold title lines, word wrap, tab stops"},
    {408, L"Columns, 10,000 items, disabled; a double click moves an entry to the top"}};

// Shared by the styled, the colour and the disabled list; the item indices selected there count
// from 0 in this order.
const wchar_t* const Colours[] = {L"Red",    L"Orange", L"Yellow", L"Green", L"Teal",  L"Blue",
                                  L"Indigo", L"Violet", L"Brown",  L"Grey",  L"Black", L"White"};

} // namespace

TListBoxesPage::TListBoxesPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FImages(new TCustomImageList(this, 16, 16)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    for (TColor color : {TColor(RGB(220, 50, 47)), TColor(RGB(240, 140, 30)), TColor(RGB(235, 200, 40)),
                         TColor(RGB(60, 170, 70)), TColor(RGB(40, 160, 160)), TColor(RGB(40, 100, 210))}) {
        // Fuchsia marks the background: AddMasked makes pixels of that colour transparent, leaving
        // the disc with its grey rim. An image colour added to the loop must therefore not be
        // fuchsia itself.
        TBitmap bmp(16, 16);
        bmp.SetPixelFormat(pf24bit);
        bmp.Canvas()->Brush()->SetColor(clFuchsia);
        bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
        bmp.Canvas()->Brush()->SetColor(color);
        bmp.Canvas()->Pen()->SetColor(RGB(90, 90, 90));
        bmp.Canvas()->Ellipse(TRect(1, 1, 15, 15));
        FImages->AddMasked(&bmp, clFuchsia);
    }

    int y = 30;
    TzkListBox* styled = AddList(12, y, 220, 166);
    for (const wchar_t* s : Colours)
        styled->Items()->Add(s);
    styled->SetImages(FImages);
    styled->SetImageIndex(-1);
    styled->SetShowLines(true);
    styled->SetItemHeight(22);
    styled->SetItemIndex(2);
    TzkListBox* colour = AddList(252, y, 220, 166);
    for (const wchar_t* s : Colours)
        colour->Items()->Add(s);
    // Several items can be selected only in multi-select mode, so it is switched on before the
    // SetSelected calls, which pick Orange, Green and Teal (1, 3 and 4).
    colour->SetMultiSelect(true);
    colour->SetSelectionStyle(zkstColor);
    colour->SetSelectionColor(RGB(46, 160, 67));
    colour->SetSelectionTextColor(clWhite);
    colour->SetShowFocusRect(false);
    colour->SetSelected(1, true);
    colour->SetSelected(3, true);
    colour->SetSelected(4, true);

    y = 230;
    TzkListBox* titled = AddList(12, y, 220, 166);
    for (const wchar_t* s : {L"Inbox|12 unread messages", L"Drafts|2 messages not sent yet",
                             L"Sent|Everything that went out", L"Archive|Kept for later", L"Junk|Filtered"})
        titled->Items()->Add(s);
    // The divider splits each text: "Inbox|12 unread messages" gives the title "Inbox" with the
    // rest beneath it, hence the item height of 38 instead of 22.
    titled->SetTitleDivider(L"|");
    titled->SetImages(FImages);
    titled->SetItemHeight(38);
    titled->SetItemIndex(0);
    TzkListBox* wrapped = AddList(252, y, 220, 166);
    for (const wchar_t* s :
         {L"A long item text that wraps onto a second line of its own", L"Word wrap keeps every word whole",
          L"Short", L"Another text long enough to wrap"})
        wrapped->Items()->Add(s);
    wrapped->SetWordBreak(true);
    wrapped->SetItemHeight(38);
    wrapped->SetItemIndex(1);
    TzkListBox* tabbed = AddList(492, y, 300, 166);
    for (const wchar_t* s : {L"Name\tSize\tKind", L"readme.txt\t2 KB\tText", L"photo.png\t840 KB\tImage",
                             L"setup.exe\t12 MB\tProgram", L"notes.md\t5 KB\tText"})
        tabbed->Items()->Add(s);
    // One stop for each of the two tabs in a row: the second column starts at 120 and the third at
    // 200. The widths are passed as text.
    tabbed->TabWidths()->Add(L"120");
    tabbed->TabWidths()->Add(L"200");
    tabbed->SetItemIndex(2);

    y = 430;
    TzkListBox* columns = AddList(12, y, 300, 166);
    for (int i = 1; i <= 40; ++i)
        columns->Items()->Add(L"Entry " + std::to_wstring(i));
    columns->SetColumns(3);
    // Indices start at 0 but the names at 1, so this selects "Entry 5".
    columns->SetItemIndex(4);
    TzkListBox* many = AddList(332, y, 220, 166);
    // Holds back change notifications while 10,000 items go in, which would otherwise cost an
    // update for each. It must be paired with EndUpdate.
    many->Items()->BeginUpdate();
    for (int i = 1; i <= 10000; ++i)
        many->Items()->Add(L"Item " + std::to_wstring(i) + L" of 10,000");
    many->Items()->EndUpdate();
    many->SetShowLines(true);
    many->SetItemIndex(0);
    // ItemIndex is -1 when nothing is selected, hence the test. The entry is passed on by its
    // text, not its index. The captured pointer stays valid because the handler belongs to the
    // list itself.
    many->OnDblClick = [many](TObject*) {
        if (const int i = many->ItemIndex(); i >= 0)
            many->AddMRUItem(many->Items()->Strings(i));
    };
    TzkListBox* disabled = AddList(572, y, 220, 166);
    for (const wchar_t* s : Colours)
        disabled->Items()->Add(s);
    disabled->SetImages(FImages);
    disabled->SetItemIndex(1);
    disabled->SetEnabled(false);
}

// The page owns the list and frees it. The parent is set here, so callers add items and options to
// a list that already has its place on the page.
TzkListBox* TListBoxesPage::AddList(int X, int Y, int W, int H) {
    auto* list = new TzkListBox(this);
    list->SetBounds(X, Y, W, H);
    list->SetParent(this);
    return list;
}

void TListBoxesPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
