/*
 * Shows combo boxes in four rows, from the plain look to owner-drawn and disabled ones. The
 * constructor draws five coloured discs into an image list, then creates the boxes through
 * AddComboBox, which fills each with the same five names; two boxes replace those with texts of
 * their own. Headings are painted by DrawControl from a table of positions, separately from the
 * boxes.
 */
#include "demos/gallery/comboboxespage.h"
#include "demos/gallery/showcase.h"

namespace gallery {

namespace {

// Each row of boxes starts 22 pixels below the number given here, for example 84 and 106. Change
// both when a row moves.
const TPageHeading Headings[] = {
    {8, L"Default look: a drop-down list, and a drop-down with an edit part"},
    {84, L"Push-button look (owner-drawn list style), with and without a focus rectangle"},
    {160, L"Owner-drawn items: images, bold titles, wrapped text, a colour selection"},
    {250, L"Disabled"}};

// The discs in the constructor and the entries of TitledItems follow this order, so a name added
// or moved here needs the same change in both.
const wchar_t* const StyleNames[] = {L"Windows", L"Sky", L"Tablet Dark", L"Tablet Light", L"Windows10 Blue"};

// The bar character parts the title from the text after it and has to match the string passed to
// SetTitleDivider.
const wchar_t* const TitledItems[] = {
    L"Windows|The system look, themed by the platform", L"Sky|A light style with blue accents",
    L"Tablet Dark|Dark surfaces and light text", L"Tablet Light|Light surfaces, flat buttons",
    L"Windows10 Blue|Blue chrome and white content"};

} // namespace

TComboBoxesPage::TComboBoxesPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FImages(new TCustomImageList(this, 16, 16)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    // One disc for each style name, added in the same order, so they get indexes 0 to 4. The
    // corners are fuchsia and masked out; the common grey outline gives the pale disc an edge on a
    // light background.
    for (TColor color : {TColor(RGB(0, 120, 215)), TColor(RGB(80, 170, 230)), TColor(RGB(45, 45, 48)),
                         TColor(RGB(200, 200, 200)), TColor(RGB(30, 90, 180))}) {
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
    // An index can be selected right away because AddComboBox has already added the items; 1 is
    // Sky.
    AddComboBox(csDropDownList, 12, y)->SetItemIndex(1);
    TzkComboBox* edit = AddComboBox(csDropDown, 252, y);
    edit->SetItemIndex(2);

    y = 106;
    TzkComboBox* push = AddComboBox(csOwnerDrawFixed, 12, y);
    push->SetStyleKind(zkscbPushButton);
    push->SetItemIndex(0);
    TzkComboBox* pushImages = AddComboBox(csOwnerDrawFixed, 252, y);
    pushImages->SetStyleKind(zkscbPushButton);
    pushImages->SetShowFocusRect(false);
    pushImages->SetImages(FImages);
    pushImages->SetItemIndex(3);

    y = 182;
    // The box arrives filled with the plain names, so it is cleared first; otherwise the titled
    // texts would follow them as items 5 to 9. The item height of 40 makes room for more than one
    // line.
    TzkComboBox* titled = AddComboBox(csOwnerDrawFixed, 12, y, 300);
    titled->Items()->Clear();
    for (const wchar_t* s : TitledItems)
        titled->Items()->Add(s);
    titled->SetTitleDivider(L"|");
    titled->SetImages(FImages);
    titled->SetItemHeight(40);
    titled->SetDropDownCount(4); // more items than rows: the list scrolls
    titled->SetItemIndex(1);
    // This box also swaps its items, for three texts of which two are long, and leaves out the
    // images.
    TzkComboBox* wrapped = AddComboBox(csOwnerDrawFixed, 332, y, 200);
    wrapped->Items()->Clear();
    for (const wchar_t* s :
         {L"A long item text that wraps onto a second line", L"Word break keeps every word whole", L"Short"})
        wrapped->Items()->Add(s);
    wrapped->SetWordBreak(true);
    wrapped->SetItemHeight(40);
    wrapped->SetItemIndex(0);
    // The selection colours are set on a csDropDownList box here, unlike its two owner-drawn
    // neighbours in this row.
    TzkComboBox* colour = AddComboBox(csDropDownList, 552, y, 200);
    colour->SetSelectionStyle(zkstColor);
    colour->SetSelectionColor(RGB(46, 160, 67));
    colour->SetSelectionTextColor(clWhite);
    colour->SetImages(FImages);
    colour->SetItemIndex(4);

    y = 272;
    TzkComboBox* disabled = AddComboBox(csDropDownList, 12, y);
    // The selection is made before the box is disabled, so it shows a value rather than an empty
    // field.
    disabled->SetItemIndex(1);
    disabled->SetEnabled(false);
    TzkComboBox* disabledPush = AddComboBox(csOwnerDrawFixed, 252, y);
    disabledPush->SetStyleKind(zkscbPushButton);
    disabledPush->SetImages(FImages);
    disabledPush->SetItemIndex(2);
    disabledPush->SetEnabled(false);
}

// The style is set first and the parent last, so the box joins the page with its kind, bounds and
// items in place. Each box holds its own item list, and clearing one leaves the others as they
// are. The page owns the box, so callers must not delete it.
TzkComboBox* TComboBoxesPage::AddComboBox(TComboBoxStyle Style, int X, int Y, int W) {
    auto* c = new TzkComboBox(this);
    c->SetStyle(Style);
    c->SetBounds(X, Y, W, 24);
    for (const wchar_t* s : StyleNames)
        c->Items()->Add(s);
    c->SetParent(this);
    return c;
}

void TComboBoxesPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
