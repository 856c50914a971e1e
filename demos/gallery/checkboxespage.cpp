/*
 * Builds a page of live check boxes in five rows and paints a heading above each row. The
 * constructor draws its pictures in code first, a 16-pixel image list and a collection of check
 * marks, then creates the rows that refer to them by index. The boxes are child controls at fixed
 * coordinates, while DrawControl paints the headings from a table, so a heading and its row have
 * to be moved together.
 */
#include "demos/gallery/checkboxespage.h"
#include "demos/gallery/showcase.h"
#include "kit/drawutils/bitmaps.h"

namespace gallery {

namespace {

// The numbers are vertical positions, and each row in the constructor starts 22 pixels further
// down: heading 8 has its row at 30, heading 352 at 374.
const TPageHeading Headings[] = {{8, L"Check states: click to change (the third one passes through grayed)"},
                                 {80, L"The box left or right of the caption"},
                                 {176, L"Glow, images and layouts"},
                                 {280, L"Disabled"},
                                 {352, L"Custom check images (hot images, and a faded disabled fallback)"}};

// A check mark image: a frame, with a tick (checked) or a bar (grayed) in it, in Color.
void AddMark(TzkImageCollection* Marks, TCheckBoxState State, TColor Color, TColor Fill) {
    // The square is filled twice: 18 by 18 in Color, then 2 to 16 in Fill, which leaves a 2-pixel
    // frame. An unchecked mark matches neither branch below and stays an empty frame.
    TBitmap bmp(18, 18);
    bmp.SetPixelFormat(pf32bit);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(Color);
    c->FillRect(TRect(0, 0, 18, 18));
    c->Brush()->SetColor(Fill);
    c->FillRect(TRect(2, 2, 16, 16));
    c->Pen()->SetColor(Color);
    c->Brush()->SetColor(Color);
    if (State == cbChecked) {
        const TPoint tick[] = {{4, 9}, {7, 12}, {13, 5}, {13, 8}, {7, 14}, {4, 11}};
        c->Polygon(tick, 6);
    } else if (State == cbGrayed) {
        c->FillRect(TRect(5, 8, 13, 11));
    }
    // GDI drawing does not maintain the alpha byte of a 32-bit bitmap, so the finished picture is
    // made opaque afterwards. At alpha 255 premultiplied and plain colours are equal, so the
    // pixels need no conversion before the format is declared.
    SetBitmapAlpha(&bmp, 255);
    bmp.SetAlphaFormat(afPremultiplied);
    Marks->Images()->Add()->SetBitmap(&bmp);
}

} // namespace

TCheckBoxesPage::TCheckBoxesPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FImages(new TCustomImageList(this, 16, 16)),
      FMarks(new TzkImageCollection(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    // Fuchsia is the mask colour: the corners outside the disc turn transparent in the list. The
    // green disc gets index 0 and the blue one index 1.
    for (TColor color : {TColor(RGB(46, 160, 67)), TColor(RGB(52, 120, 220))}) {
        TBitmap bmp(16, 16);
        bmp.SetPixelFormat(pf24bit);
        bmp.Canvas()->Brush()->SetColor(clFuchsia);
        bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
        bmp.Canvas()->Brush()->SetColor(color);
        bmp.Canvas()->Pen()->SetColor(color);
        bmp.Canvas()->Ellipse(TRect(1, 1, 15, 15));
        FImages->AddMasked(&bmp, clFuchsia);
    }
    // 0..2 unchecked, checked, grayed; 3..5 the same, hot.
    const TColor normal = RGB(52, 120, 220), hot = RGB(230, 126, 34);
    // The loop order decides the indexes used in the last row: hot adds 3 to the position of the
    // state, so hot and grayed is 3 + 2 = 5.
    for (TColor c : {normal, hot})
        for (TCheckBoxState s : {cbUnchecked, cbChecked, cbGrayed})
            AddMark(FMarks, s, c, RGB(255, 255, 255));

    int y = 30;
    AddCheckBox(L"Unchecked", 12, y);
    AddCheckBox(L"Checked", 232, y)->SetChecked(true);
    TzkCheckBox* grayed = AddCheckBox(L"Grayed (AllowGrayed)", 452, y);
    grayed->SetAllowGrayed(true);
    grayed->SetState(cbGrayed);
    // AddCheckBox turns wrapping off, so it is turned on again here. The box is 40 high and starts
    // 6 higher, which puts its middle at 44, next to 43 for its 26-pixel neighbours.
    TzkCheckBox* wrapped =
        AddCheckBox(L"A longer caption that wraps onto a second line", 672, y - 6, 240, 40);
    wrapped->SetWordWrap(true);

    y = 102;
    AddCheckBox(L"Caption right of the box", 12, y, 220);
    TzkCheckBox* left = AddCheckBox(L"Caption left of the box", 252, y, 220);
    left->SetAlignment(taLeftJustify);
    left->SetChecked(true);
    TzkCheckBox* rtl = AddCheckBox(L"Right-to-left reading", 492, y, 220);
    rtl->SetRightToLeft(true);

    y = 198;
    TzkCheckBox* glow = AddCheckBox(L"Glowing caption", 12, y, 200, 30);
    glow->GlowEffect()->SetEnabled(true);
    glow->GlowEffect()->SetStates(TzksCtrlStates{zksNormal, zksHot, zksPressed, zksFocused});
    glow->SetChecked(true);
    TzkCheckBox* image = AddCheckBox(L"With an image", 232, y, 200, 30);
    image->SetImages(FImages);
    image->SetImageIndex(0);
    TzkCheckBox* top = AddCheckBox(L"Image on top", 452, y, 140, 60);
    top->SetImages(FImages);
    top->SetImageIndex(1);
    top->SetLayout(blGlyphTop);

    y = 302;
    AddCheckBox(L"Disabled, unchecked", 12, y)->SetEnabled(false);
    TzkCheckBox* d2 = AddCheckBox(L"Disabled, checked", 232, y);
    d2->SetChecked(true);
    d2->SetEnabled(false);
    TzkCheckBox* d3 = AddCheckBox(L"Disabled, grayed", 452, y);
    d3->SetState(cbGrayed);
    d3->SetEnabled(false);

    y = 374;
    for (int i = 0; i < 4; ++i) {
        static const wchar_t* const captions[] = {L"Custom, unchecked", L"Custom, checked", L"Custom, grayed",
                                                  L"Custom, disabled"};
        // A step of 220 with a width of 210 leaves 10 pixels between boxes; the fourth starts at
        // 12 + 3 * 220 = 672.
        TzkCheckBox* c = AddCheckBox(captions[i], 12 + i * 220, y, 210);
        c->SetCustomImages(FMarks);
        c->SetCustomUnCheckedImageIndex(0);
        c->SetCustomCheckedImageIndex(1);
        c->SetCustomGrayedImageIndex(2);
        // Only normal and hot images are assigned. The disabled box gets no images of its own and
        // so shows the fallback that the heading mentions.
        c->SetCustomUnCheckedImageHotIndex(3);
        c->SetCustomCheckedImageHotIndex(4);
        c->SetCustomGrayedImageHotIndex(5);
        c->SetAllowGrayed(true);
        if (i == 1 || i == 3)
            c->SetChecked(true);
        if (i == 2)
            c->SetState(cbGrayed);
        if (i == 3)
            c->SetEnabled(false);
    }
}

// The page is both owner and parent, so callers only configure the returned box and must not
// delete it. Wrapping is off by default here; a caption that needs two lines has to turn it on and
// ask for more height.
TzkCheckBox* TCheckBoxesPage::AddCheckBox(const std::wstring& Caption, int X, int Y, int W, int H) {
    auto* c = new TzkCheckBox(this);
    c->SetBounds(X, Y, W, H);
    c->SetCaption(Caption);
    c->SetWordWrap(false);
    c->SetParent(this);
    return c;
}

void TCheckBoxesPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
