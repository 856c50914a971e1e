/*
 * Builds a page of sample buttons at fixed coordinates, all from the constructor. The menu, the
 * disc images and the face images are filled first, because the buttons refer to them by pointer
 * and index. Nearly every control then comes from AddButton, which parents it to the page and
 * gives it a click handler that ends in Report. Report shows its text as the caption of one of the
 * page's own buttons, made partway through the constructor. The headings are not controls:
 * DrawControl paints them from a table whose positions must agree with the rows.
 */
#include "demos/gallery/buttonspage.h"
#include <iterator>
#include "demos/gallery/showcase.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/panel.h"
#include "vcl/stdctrls/edits.h"

namespace gallery {

namespace {

// Indexed by the numeric value of TzkButtonStyleKind, both for the grid of kinds and for the
// disabled row, so the order has to follow the enum. The assertion below checks only the number of
// names: two swapped entries would still compile and label the wrong buttons.
const wchar_t* const KindNames[] = {L"PushButton",
                                    L"ToolButton",
                                    L"PushButtonTransparent",
                                    L"ToolButtonTransparent",
                                    L"Transparent",
                                    L"Link",
                                    L"HeaderSection",
                                    L"UpSpinButton",
                                    L"DownSpinButton",
                                    L"LeftSpinButton",
                                    L"RightSpinButton",
                                    L"DropDownButton",
                                    L"ColorButton",
                                    L"CustomImage",
                                    L"CustomImageOverContent",
                                    L"Tab",
                                    L"TabTransparent",
                                    L"SegmentedLeft",
                                    L"SegmentedMiddle",
                                    L"SegmentedRight",
                                    L"SegmentedToolLeft",
                                    L"SegmentedToolMiddle",
                                    L"SegmentedToolRight",
                                    L"DropDownCombo"};
static_assert(std::size(KindNames) == ButtonStyleKindCount);

// The number is the heading's vertical position. Each row of controls starts 22 pixels lower, for
// example 210 here and y = 232 in the constructor. The two are not linked, so moving a row means
// changing both.
const TPageHeading Headings[] = {
    {8, L"Every face kind: hover, press, and Tab through them for the focus"},
    {210, L"Titles, images, image column and glow"},
    {316, L"Split and drop-down buttons"},
    {400, L"Default and cancel buttons: Enter and Escape in the edit box"},
    {472, L"Groups and toggles"},
    {544, L"Disabled"},
    {616, L"Right to left (the row's BiDiMode), and a button that repeats while held"}};

// Coloured discs on the mask colour.
void AddDiscs(TCustomImageList* List) {
    // The order fixes the image indexes used all over the page: 0 green, 1 orange, 2 blue, 3 red.
    // With four images, an index of i % 4 is in range for any button number.
    for (TColor c : {TColor(RGB(46, 160, 67)), TColor(RGB(230, 126, 34)), TColor(RGB(52, 120, 220)),
                     TColor(RGB(200, 60, 60))}) {
        TBitmap bmp(16, 16);
        bmp.SetPixelFormat(pf24bit);
        // Fuchsia fills the whole bitmap and is named again as the mask in AddMasked, so what the
        // disc leaves uncovered becomes transparent. A disc colour must therefore never be fuchsia
        // itself.
        bmp.Canvas()->Brush()->SetColor(clFuchsia);
        bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
        bmp.Canvas()->Brush()->SetColor(c);
        // The pen takes the fill colour too, otherwise the ellipse would get an outline in the
        // pen's own colour.
        bmp.Canvas()->Pen()->SetColor(c);
        bmp.Canvas()->Ellipse(TRect(1, 1, 15, 15));
        List->AddMasked(&bmp, clFuchsia);
    }
}

// A framed face image, nine-sliced by 4-pixel margins, its content kept 8 pixels from the left.
void AddFace(TzkImageCollection* Faces, TColor Fill, TColor Frame, bool OnlyBorder) {
    TBitmap bmp(24, 24);
    bmp.SetPixelFormat(pf24bit);
    bmp.Canvas()->Brush()->SetColor(Frame);
    // The frame colour covers all 24 x 24 pixels and the fill then covers 3 to 21, which leaves a
    // frame 3 pixels wide. The margins of 4 set below take in that frame and one pixel of fill.
    bmp.Canvas()->FillRect(TRect(0, 0, 24, 24));
    bmp.Canvas()->Brush()->SetColor(Fill);
    bmp.Canvas()->FillRect(TRect(3, 3, 21, 21));
    TzkImageCollectionItem* item = Faces->Images()->Add();
    item->SetBitmap(&bmp);
    item->SetDrawStyle(idsStretch);
    TzkBitmapOptions* o = item->BitmapOptions();
    o->SetLeftMargin(4);
    o->SetTopMargin(4);
    o->SetRightMargin(4);
    o->SetBottomMargin(4);
    o->SetDrawOnlyBorder(OnlyBorder);
    o->SetContentLeftMargin(8);
}

} // namespace

TButtonsPage::TButtonsPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FMenu(new TPopupMenu(this)), FImages(new TCustomImageList(this, 16, 16)),
      FFaces(new TzkImageCollection(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    for (const wchar_t* caption : {L"First item", L"Second item", L"Third item"}) {
        auto* item = new TMenuItem(this);
        item->SetCaption(caption);
        // The caption is captured as a pointer, which stays valid after the loop because it points
        // to a string literal.
        item->OnClick = [this, caption](TObject*) { Report(std::wstring(L"Menu: ") + caption); };
        FMenu->Items()->Add(item);
    }
    AddDiscs(FImages);
    // The order of these four calls gives the faces their indexes, 0 to 3, which the custom image
    // buttons below use.
    AddFace(FFaces, RGB(225, 236, 250), RGB(120, 150, 200), false); // normal
    AddFace(FFaces, RGB(200, 222, 250), RGB(60, 110, 200), false);  // hot
    AddFace(FFaces, RGB(160, 195, 240), RGB(30, 80, 170), false);   // pressed
    AddFace(FFaces, RGB(0, 0, 0), RGB(230, 120, 30), true);         // a frame over the content

    // Every kind, with an image where there is content.
    for (int i = 0; i < ButtonStyleKindCount; ++i) {
        const auto kind = static_cast<TzkButtonStyleKind>(i);
        // Six to a row, 182 pixels apart across and 44 down: kind 13 goes to column 1 of row 2, at
        // 194, 118. The 24 kinds fill four rows and end at 196, just above the heading at 210. A
        // 25th would start a fifth row and run into it.
        TzkButton* b = AddButton(KindNames[i], kind, 12 + (i % 6) * 182, 30 + (i / 6) * 44, 172, 34);
        b->SetImages(FImages);
        b->SetImageIndex(i % 4);
        // The spin and drop-down kinds become squares of 34 in the same cell. The range test
        // relies on these kinds standing next to each other in the enum, so a kind inserted
        // between them would be made square as well.
        if (kind >= zkbsUpSpinButton && kind <= zkbsDropDownButton)
            b->SetBounds(b->Left(), b->Top(), 34, 34);
        if (kind == zkbsColorButton) {
            TzkButtonColorOptions* o = b->ColorOptions();
            o->SetStyleColors(false);
            o->SetNormalColor(RGB(255, 236, 200));
            o->SetHotColor(RGB(255, 220, 160));
            o->SetPressedColor(RGB(240, 180, 90));
            o->SetFocusedColor(RGB(255, 228, 180));
            o->SetFrameNormalColor(RGB(220, 150, 60));
            o->SetFontNormalColor(RGB(120, 60, 0));
            o->SetFontHotColor(RGB(120, 60, 0));
            o->SetFontPressedColor(RGB(80, 30, 0));
            o->SetFontFocusedColor(RGB(120, 60, 0));
        }
        // Both kinds draw from the same collection. The plain one has a face for each state, with
        // focus sharing the hot face. The one over the content is given only face 3, the border
        // without a filling, for hot and pressed.
        if (kind == zkbsCustomImage || kind == zkbsCustomImageOverContent) {
            b->SetCustomImages(FFaces);
            if (kind == zkbsCustomImage) {
                b->SetCustomImageNormalIndex(0);
                b->SetCustomImageHotIndex(1);
                b->SetCustomImagePressedIndex(2);
                b->SetCustomImageFocusedIndex(1);
            } else {
                b->SetCustomImageHotIndex(3);
                b->SetCustomImagePressedIndex(3);
            }
        }
    }

    int y = 232;
    TzkButton* titled = AddButton(L"A caption under a bold title", zkbsPushButton, 12, y, 230, 60);
    titled->SetTitle(L"Title");
    titled->SetImageIndex(2);
    titled->SetImages(FImages);
    TzkButton* column = AddButton(L"Image column of 40", zkbsToolButton, 254, y, 200, 34);
    column->SetImages(FImages);
    column->SetImageIndex(0);
    column->SetHotImageIndex(3);
    column->SetImageMargin(40);
    TzkButton* glow = AddButton(L"Glowing caption", zkbsTransparent, 466, y, 180, 34);
    glow->SetImages(FImages);
    glow->SetImageIndex(1);
    glow->GlowEffect()->SetEnabled(true);
    glow->GlowEffect()->SetStates(TzksCtrlStates{zksNormal, zksHot, zksPressed, zksFocused});
    TzkButton* top = AddButton(L"Image on top", zkbsToolButtonTransparent, 658, y, 120, 60);
    top->SetImages(FImages);
    top->SetImageIndex(2);
    top->SetLayout(blGlyphTop);
    TzkButton* link = AddButton(L"A link, underlined when hot", zkbsLink, 790, y, 220, 34);
    link->Font()->SetColor(RGB(0, 102, 204));
    link->SetUseFontColorToStyleColor(true);

    y = 338;
    TzkButton* split = AddButton(L"Split button", zkbsPushButton, 12, y, 170, 34);
    split->SetDropDownMenu(FMenu);
    split->SetSplitButton(true);
    TzkButton* splitTool = AddButton(L"Split tool button", zkbsToolButton, 194, y, 170, 34);
    splitTool->SetDropDownMenu(FMenu);
    splitTool->SetSplitButton(true);
    splitTool->SetImages(FImages);
    splitTool->SetImageIndex(0);
    TzkButton* menu = AddButton(L"Menu button", zkbsPushButton, 376, y, 150, 34);
    menu->SetDropDownMenu(FMenu);
    // Taller than its neighbours, this button starts 6 pixels higher and spans 332 to 382, still
    // clear of the heading at 400.
    TzkButton* below = AddButton(L"Arrow below", zkbsPushButton, 538, y - 6, 110, 50);
    below->SetDropDownMenu(FMenu);
    below->SetSplitButton(true);
    below->SetArrowPosition(zkapBottom);
    TzkButton* colorSplit = AddButton(L"Colour split", zkbsColorButton, 660, y, 150, 34);
    colorSplit->SetDropDownMenu(FMenu);
    colorSplit->SetSplitButton(true);
    TzkButton* combo = AddButton(L"Drop-down combo", zkbsDropDownCombo, 822, y, 170, 34);
    combo->SetDropDownMenu(FMenu);
    TzkButton* right = AddButton(L"Opens right", zkbsToolButton, 1004, y, 110, 34);
    right->SetDropDownMenu(FMenu);
    right->SetArrowDirection(zkadRight);

    y = 422;
    auto* edit = new TEdit(this);
    // A box of 24 pixels set 5 lower is centred on the buttons of 34 beside it: 5 + 24 + 5.
    edit->SetBounds(12, y + 5, 200, 24);
    edit->SetText(L"Press Enter or Escape here");
    edit->SetParent(this);
    TzkButton* ok = AddButton(L"OK (default)", zkbsPushButton, 224, y, 140, 34);
    ok->SetDefault(true);
    TzkButton* cancel = AddButton(L"Cancel", zkbsPushButton, 376, y, 140, 34);
    cancel->SetCancel(true);
    // A button serves as the status line. AddButton gave it the usual click handler, so clicks are
    // disabled and it takes no focus; otherwise a click would report the status text itself. Text
    // reported before this assignment has nowhere to go.
    FReport = AddButton(L"Nothing clicked yet", zkbsTransparent, 528, y, 400, 34);
    FReport->SetCanFocused(false);
    FReport->SetCaptionCenterAlignment(false);
    FReport->SetMargin(0);
    FReport->SetDisableClick(true);

    y = 494;
    const wchar_t* const segments[] = {L"Day", L"Week", L"Month"};
    // Adding i to the left kind gives left, middle and right, so those three must stay consecutive
    // in the enum, as must the tool kinds in the next loop. The step equals the width, which makes
    // the segments touch: 12, 102, 192.
    for (int i = 0; i < 3; ++i) {
        TzkButton* s =
            AddButton(segments[i], static_cast<TzkButtonStyleKind>(static_cast<int>(zkbsSegmentedLeft) + i),
                      12 + i * 90, y, 90, 34);
        // Each set of three has a group index of its own, 1, 2 and 3, and starts with a single
        // button down: Day, Week and Tab 3.
        s->SetGroupIndex(1);
        s->SetDown(i == 0);
    }
    for (int i = 0; i < 3; ++i) {
        TzkButton* s = AddButton(segments[i],
                                 static_cast<TzkButtonStyleKind>(static_cast<int>(zkbsSegmentedToolLeft) + i),
                                 302 + i * 80, y, 80, 34);
        s->SetGroupIndex(2);
        s->SetDown(i == 1);
    }
    for (int i = 0; i < 3; ++i) {
        TzkButton* t =
            AddButton(std::wstring(L"Tab ") + std::to_wstring(i + 1), zkbsTab, 560 + i * 90, y, 90, 34);
        t->SetGroupIndex(3);
        t->SetDown(i == 2);
    }
    TzkButton* toggle = AddButton(L"Toggle", zkbsToolButton, 850, y, 110, 34);
    toggle->SetToggleMode(true);
    toggle->SetImages(FImages);
    toggle->SetImageIndex(3);

    y = 566;
    const TzkButtonStyleKind disabled[] = {zkbsPushButton,  zkbsToolButton, zkbsLink,
                                           zkbsColorButton, zkbsTab,        zkbsSegmentedMiddle};
    for (int i = 0; i < 6; ++i) {
        // The caption is looked up by the kind's value, not by i, since this list picks kinds from
        // all over the enum.
        TzkButton* d =
            AddButton(KindNames[static_cast<int>(disabled[i])], disabled[i], 12 + i * 182, y, 172, 34);
        d->SetImages(FImages);
        d->SetImageIndex(i % 4);
        if (disabled[i] == zkbsPushButton) {
            d->SetDropDownMenu(FMenu);
            d->SetSplitButton(true);
        }
        d->SetEnabled(false);
    }

    // A right-to-left row: the buttons and the check box take the reading order of their container.
    y = 638;
    auto* rtl = new TzkPanel(this);
    rtl->SetStyleKind(zkpsTransparent);
    rtl->SetShowCaption(false);
    rtl->SetBounds(12, y, 740, 36);
    rtl->SetParent(this);
    rtl->SetBiDiMode(bdRightToLeft);
    // AddButton parents the new button to the page, and SetParent then moves it into the panel. X
    // and the top of 0 therefore count from the panel's corner, not the page's. The click handler
    // is kept, so these buttons report like the others.
    auto addRtl = [&](const std::wstring& Caption, TzkButtonStyleKind Kind, int X, int W) {
        TzkButton* b = AddButton(Caption, Kind, X, 0, W, 34);
        b->SetParent(rtl);
        b->SetImages(FImages);
        return b;
    };
    // Positions are written out from right to left: the first button ends at 740, the panel's full
    // width, and the next ones start at 368 and 246. The check box comes last, at 90.
    TzkButton* rtlSplit = addRtl(L"Split, right to left", zkbsPushButton, 560, 180);
    rtlSplit->SetDropDownMenu(FMenu);
    rtlSplit->SetSplitButton(true);
    rtlSplit->SetImageIndex(0);
    TzkButton* rtlImage = addRtl(L"Image and caption", zkbsToolButton, 368, 180);
    rtlImage->SetImageIndex(1);
    TzkButton* rtlMenu = addRtl(L"Menu", zkbsPushButton, 246, 110);
    rtlMenu->SetDropDownMenu(FMenu);
    auto* check = new TzkCheckBox(this);
    check->SetCaption(L"Check box");
    check->SetBounds(90, 5, 140, 24);
    check->SetParent(rtl);
    check->SetChecked(true);

    TzkButton* repeat = AddButton(L"Repeats while held", zkbsPushButton, 770, y, 180, 34);
    repeat->SetRepeatClick(true);
    // Replaces the handler set by AddButton, so that each repeated click shows a new number
    // instead of the same caption. The count runs on from one press to the next.
    repeat->OnClick = [this](TObject*) {
        ++FRepeats;
        Report(L"Repeat clicks: " + std::to_wstring(FRepeats));
    };
}

// The handler reads the caption when the click comes, so a caption changed later is reported as it
// then stands. Callers may override anything set here, as the square kinds do with the bounds and
// the right-to-left row with the parent.
TzkButton* TButtonsPage::AddButton(const std::wstring& Caption, TzkButtonStyleKind Kind, int X, int Y, int W,
                                   int H) {
    auto* b = new TzkButton(this);
    b->SetBounds(X, Y, W, H);
    b->SetCaption(Caption);
    b->SetStyleKind(Kind);
    b->SetParent(this);
    b->OnClick = [this, b](TObject*) { Report(L"Clicked: " + b->Caption()); };
    return b;
}

// The test lets handlers call this while the status button does not exist yet; the text is then
// dropped.
void TButtonsPage::Report(const std::wstring& Text) {
    if (FReport)
        FReport->SetCaption(Text);
}

// Only the headings are painted here, whatever the control state, as the buttons are child
// controls that draw themselves.
void TButtonsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
