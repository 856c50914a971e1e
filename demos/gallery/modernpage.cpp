/*
 * Shows a page viewer and three rows of toggle switches, all set up in the constructor. Each
 * button sets the viewer's page index, so the viewer holds the only record of the current page.
 * AddGPSwitch and AddSwitch place the two kinds of switch, and AddRoundImage draws the pictures
 * for the custom look into a collection that the last switch refers to by index. DrawControl
 * leaves the painting of the page to the shared heading routine.
 */
#include "demos/gallery/modernpage.h"
#include "demos/gallery/showcase.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/images/gpimagecollection.h"

namespace gallery {

namespace {

// The controls of each section start 28 below its number: 8 and 36, 220 and 248, 320 and 348, 420
// and 448. Change them together.
const TPageHeading Headings[] = {
    {8, L"A page viewer switched by buttons"},
    {220, L"GDI+ toggle switches: click, press Space, or drag the thumb"},
    {320, L"The same with the caption on the left, disabled, read-only, no slide"},
    {420, L"The switch's own looks: styled, colours, custom images"}};

const wchar_t* const PageTexts[] = {L"The first page of the viewer.", L"The second page: another panel.",
                                    L"The third page, the last one."};
// Runs parallel to PageTexts; the constructor's loop reads entries 0 to 2 of both.
const TColor PageColors[] = {RGBColor(70, 130, 180), RGBColor(60, 150, 110), RGBColor(170, 90, 120)};

// A rounded image made in code for the custom-image look: Fill inside a 2-pixel Frame.
void AddRoundImage(TzkGPImageCollection* Images, TColor Frame, TColor Fill, int W, int H) {
    TBitmap bmp;
    // The 32-bit format gives the pixels an alpha channel, which the see-through corners need.
    bmp.SetPixelFormat(pf32bit);
    bmp.SetSize(W, H);
    {
        // The inner block destroys the Graphics object, and so finishes its drawing, before the
        // bitmap's alpha format is set and the bitmap is handed on.
        Gdiplus::Graphics g(bmp.Canvas()->Handle());
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        // Starts from fully transparent pixels, so whatever lies outside the shape stays
        // see-through.
        g.Clear(Gdiplus::Color(0, 0, 0, 0));
        Gdiplus::GraphicsPath path;
        // The 2-pixel pen is centred on the path and reaches 1 pixel beyond it. Insetting by 1
        // keeps the whole frame in the bitmap: a 40 x 20 image gets a 38 x 18 path, and the stroke
        // ends exactly at the edges.
        AddRoundRectPath(&path, TGPRectF(1, 1, float(W - 2), float(H - 2)), 0);
        Gdiplus::SolidBrush brush(Gdiplus::Color(ColorToGPColor(Fill, 255)));
        g.FillPath(&brush, &path);
        Gdiplus::Pen pen(Gdiplus::Color(ColorToGPColor(Frame, 255)), 2);
        g.DrawPath(&pen, &path);
    }
    bmp.SetAlphaFormat(afPremultiplied); // GDI+ on a DIB section leaves premultiplied pixels
    TzkGPImageCollectionItem* item = Images->Images()->Add();
    item->SetBitmap(&bmp);
    item->SetDrawStyle(idsStretch);
}

} // namespace

TModernPage::TModernPage(TComponent* AOwner) : TzkCustomControl(AOwner), FViewer(new TzkPageViewer(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);

    FViewer->SetBounds(180, 36, 420, 170);
    FViewer->SetParent(this);
    for (int i = 0; i < 3; ++i) {
        // Built as a streamed form builds it: the page first, then the item that refers to it.
        auto* page = new TzkPageViewerPage(this);
        page->SetName(L"GalleryPage" + std::to_wstring(i + 1));
        page->SetParent(FViewer);
        // A page shows the form background of the style unless asked for its own colour.
        page->SetBackgroundStyle(zksbsPanel);
        page->SetColor(PageColors[i]);
        FViewer->Pages()->Add()->SetPage(page);
        auto* text = new TzkPanel(this);
        text->SetStyleKind(zkpsTransparent);
        text->SetCaption(PageTexts[i]);
        text->SetShowCaption(true);
        text->Font()->SetSize(12);
        text->Font()->SetColor(clWhite);
        text->SetParentFont(false);
        // seFont is left out, so the style does not replace the white font colour chosen above,
        // which has to show on the coloured pages.
        text->SetStyleElements({seClient, seBorder});
        text->SetAlign(alClient);
        text->SetParent(page);
        auto* button = new TzkGPButton(this);
        button->SetBounds(12, 36 + i * 44, 150, 36);
        button->SetCaption(L"Page " + std::to_wstring(i + 1));
        button->Options()->SetShapeStyle(zkgpRoundedRect);
        button->SetFluentLightEffect(true);
        // i is captured by value, so each button keeps its own page index; the captions count from
        // 1, the indices from 0.
        button->OnClick = [this, i](TObject*) { FViewer->SetPageIndex(i); };
        button->SetParent(this);
    }
    // Chosen only after the loop, when the pages exist.
    FViewer->SetPageIndex(0);

    TzkGPToggleSwitch* plain = AddGPSwitch(12, 248, L"On", L"Off");
    plain->SetThumbShadow(true);
    // The same text for on and off keeps the caption unchanged when the switch is toggled.
    TzkGPToggleSwitch* solid = AddGPSwitch(212, 248, L"Solid", L"Solid");
    solid->SetFrameSolid(true);
    solid->SetFrameColorAlpha(120);
    solid->SetThumbColor(clWhite);
    TzkGPToggleSwitch* inside = AddGPSwitch(412, 248, L"Frame inside", L"Frame inside");
    inside->SetFrameInside(true);
    inside->SetThumbMargin(1);
    inside->SetThumbShadow(true);
    inside->SetThumbColor(clWhite);
    inside->SetThumbOnColor(clWhite);
    TzkGPToggleSwitch* margins = AddGPSwitch(612, 248, L"Hover: bigger", L"Hover: bigger");
    // A smaller margin leaves more room for the thumb, so it grows as the margin drops from 5 to 3
    // under the mouse and to 1 while pressed.
    margins->SetThumbMargin(5);
    margins->SetThumbMarginHot(3);
    margins->SetThumbMarginPressed(1);

    TzkGPToggleSwitch* left = AddGPSwitch(12, 348, L"Caption left", L"Caption left");
    // Right-to-left reading order is what moves the caption to the left of the switch.
    left->SetBiDiMode(bdRightToLeft);
    TzkGPToggleSwitch* disabled = AddGPSwitch(212, 348, L"Disabled", L"Disabled");
    // Switched on before it is disabled, so that the page shows a disabled switch in its on state.
    disabled->SetState(zkswOn);
    disabled->SetEnabled(false);
    TzkGPToggleSwitch* readOnly = AddGPSwitch(412, 348, L"Read-only", L"Read-only");
    readOnly->SetReadOnly(true);
    TzkGPToggleSwitch* instant = AddGPSwitch(612, 348, L"No slide", L"No slide");
    instant->SetAnimation(false);

    AddSwitch(12, 448, zkswsStyled);
    AddSwitch(212, 448, zkswsColor)->SetFrameOnColor(RGBColor(60, 150, 110));
    auto* images = new TzkGPImageCollection(this);
    // The order of these three calls fixes the image indices used below: frame 0, frame on 1,
    // thumb 2.
    AddRoundImage(images, RGBColor(120, 120, 120), RGBColor(235, 235, 235), 40, 20); // frame
    AddRoundImage(images, RGBColor(40, 100, 170), RGBColor(70, 130, 200), 40, 20);   // frame on
    AddRoundImage(images, RGBColor(80, 80, 80), RGBColor(255, 255, 255), 20, 20);    // thumb
    TzkCustomToggleSwitch* custom = AddSwitch(412, 448, zkswsCustomImage);
    custom->SetCustomImages(images);
    custom->SetCustomImageIndex(TzkCustomToggleSwitch::ciFrame, 0);
    custom->SetCustomImageIndex(TzkCustomToggleSwitch::ciFrameOn, 1);
    custom->SetCustomImageIndex(TzkCustomToggleSwitch::ciThumb, 2);
    // Both thumb states use image 2, so only the frame changes its picture when the switch is
    // turned on.
    custom->SetCustomImageIndex(TzkCustomToggleSwitch::ciThumbOn, 2);
}

TzkGPToggleSwitch* TModernPage::AddGPSwitch(int X, int Y, const std::wstring& On, const std::wstring& Off) {
    auto* s = new TzkGPToggleSwitch(this);
    // The width of 190 leaves a gap of 10 between the columns, which the callers place 200 apart.
    s->SetBounds(X, Y, 190, 40);
    s->SetSwitchWidth(50);
    s->SetSwitchHeight(24);
    s->SetCaptionOn(On);
    s->SetCaptionOff(Off);
    s->SetParent(this);
    return s;
}

TzkCustomToggleSwitch* TModernPage::AddSwitch(int X, int Y, TzkSwitchStyleKind Kind) {
    // Indexed by the numeric value of Kind, so the order must match the enumeration; a kind beyond
    // the third needs a name here first.
    static const wchar_t* const names[] = {L"Styled", L"Colours", L"Custom images"};
    auto* s = new TzkCustomToggleSwitch(this);
    s->SetBounds(X, Y, 190, 40);
    s->SetStyleKind(Kind);
    s->SetCaptionOn(names[static_cast<int>(Kind)]);
    s->SetCaptionOff(names[static_cast<int>(Kind)]);
    s->SetParent(this);
    return s;
}

void TModernPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
