/*
 * Lays out one button for each outline style in a grid, then a row of special states and a wide
 * ripple button below it, all in the constructor. The grid relies on the names table running in
 * the same order as the shape enumeration, because one index picks both the caption and the
 * outline. AddButton does the common set-up and returns the button for further settings, and
 * DrawControl only fills the background.
 */
#include "demos/gallery/gpbuttonspage.h"

namespace gallery {

namespace {
// The position in this table is the numeric value of the shape style. The assertion below checks
// the count alone, so a new style's name must also go in at the right place.
const wchar_t* const ShapeNames[] = {L"Rect",
                                     L"RoundedRect",
                                     L"RoundedLeftRight",
                                     L"SegmentedLeft",
                                     L"SegmentedLeftRounded",
                                     L"SegmentedRight",
                                     L"SegmentedRightRounded",
                                     L"SegmentedMiddle",
                                     L"TabLeft",
                                     L"TabLeftRounded",
                                     L"TabRight",
                                     L"TabRightRounded",
                                     L"TabTop",
                                     L"TabBottom",
                                     L"Ellipse",
                                     L"Rounded",
                                     L"LeftLine",
                                     L"RightLine",
                                     L"TopLine",
                                     L"BottomLine",
                                     L"LeftLineMargins",
                                     L"RightLineMargins",
                                     L"TopLineMargins",
                                     L"BottomLineMargins",
                                     L"LeftRightLine",
                                     L"TopBottomLine",
                                     L"LeftRoundedLine",
                                     L"TopRoundedLine",
                                     L"RightRoundedLine",
                                     L"BottomRoundedLine",
                                     L"SegmentedTop",
                                     L"SegmentedBottom",
                                     L"SegmentedTopRounded",
                                     L"SegmentedBottomRounded",
                                     L"SegmentedMiddleVertical"};
static_assert(std::size(ShapeNames) == GPButtonShapeStyleCount);
} // namespace

TGPButtonsPage::TGPButtonsPage(TComponent* AOwner) : TzkCustomControl(AOwner), FMenu(new TPopupMenu(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    for (const wchar_t* caption : {L"First item", L"Second item", L"Third item"}) {
        // Owned by the page; the menu they are added to serves both the split and the menu button.
        auto* item = new TMenuItem(this);
        item->SetCaption(caption);
        FMenu->Items()->Add(item);
    }

    // Every outline, hover them to see the hot light.
    for (int i = 0; i < GPButtonShapeStyleCount; ++i) {
        // Seven to a row: i = 16 is column 2, row 2, which puts LeftLine at 312, 100.
        TzkGPButton* b = AddButton(ShapeNames[i], 12 + (i % 7) * 150, 12 + (i / 7) * 44);
        b->Options()->SetShapeStyle(static_cast<TzkGPButtonShapeStyle>(i));
        b->SetFluentLightEffect(true);
    }
    // Room for five rows, 12 + 220 + 20 = 252, which the 35 styles fill exactly. A 36th would open
    // a row at y = 232 and run into the buttons placed here, so the 5 has to grow with the table.
    int y = 12 + 5 * 44 + 20;
    TzkGPButton* split = AddButton(L"Split button", 12, y, 160, 34);
    split->SetDropDownMenu(FMenu);
    split->SetSplitButton(true);
    // Uses the same menu as the split button, but without the split setting.
    TzkGPButton* menu = AddButton(L"Menu button", 184, y, 160, 34);
    menu->SetDropDownMenu(FMenu);
    TzkGPButton* toggle = AddButton(L"Toggle (down)", 356, y, 140, 34);
    toggle->SetToggleMode(true);
    toggle->SetDown(true);
    TzkGPButton* disabled = AddButton(L"Disabled", 508, y, 140, 34);
    disabled->SetEnabled(false);
    TzkGPButton* badge = AddButton(L"Inbox", 660, y, 140, 34);
    badge->Badge()->SetText(L"3");
    badge->Badge()->SetVisible(true);
    TzkGPButton* gradient = AddButton(L"Gradient", 812, y, 140, 34);
    // Only the second colours for the normal and hot states are given; the first colours and the
    // other states keep their defaults.
    gradient->Options()->SetShapeFillStyle(zkgpsfGradient);
    gradient->Options()->SetNormalColor2(clHighlight);
    gradient->Options()->SetHotColor2(clHighlight);
    y += 50;
    // The width of 332 ends the button at x = 344, in line with the menu button above.
    TzkGPButton* ripple = AddButton(L"Press me: the light ripples", 12, y, 332, 44);
    ripple->Options()->SetShapeStyle(zkgpRoundedLeftRight);
    ripple->SetFluentLightEffect(true);
    ripple->SetAnimation(true);
}

// Sets the parent after bounds and caption, so the button is placed and named when it joins the
// page. The page is its owner as well.
TzkGPButton* TGPButtonsPage::AddButton(const std::wstring& Caption, int X, int Y, int W, int H) {
    auto* b = new TzkGPButton(this);
    b->SetBounds(X, Y, W, H);
    b->SetCaption(Caption);
    b->SetParent(this);
    return b;
}

void TGPButtonsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    // Taken from the style on each paint rather than stored, so the background follows a style
    // change.
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    Canvas->FillRect({0, 0, Width(), Height()});
}

} // namespace gallery
