/*
 * Builds the page once, in the constructor, and afterwards paints nothing but the background and
 * the headings, since the panels are child controls. Two bitmaps are drawn in code and stored as
 * three items of the image collection, which the wallpaper panels then pick by index. The panels
 * stand in four rows, created through AddPanel, with the second row sitting on a backdrop of its
 * own. Row positions are fixed numbers that have to agree with the heading table.
 */
#include "demos/gallery/gppanelspage.h"
#include "demos/gallery/showcase.h"

namespace gallery {

namespace {

// Each number is a vertical position 28 pixels above the row it belongs to: 8 for the panels at
// 36, 136 for 164, 288 for 316 and 440 for 468. Moving a row means changing its entry here as
// well.
const TPageHeading Headings[] = {
    {8, L"Frames on chosen sides and rounded corners"},
    {136, L"Solid and gradient fills with alpha over a patterned backdrop"},
    {288, L"Wallpapers from a GDI+ image collection: nine slices, aspect ratio"},
    {440, L"Caption with glow; a panel that drags the window; a sizeable panel"}};

// A frame image for nine-slice drawing: a 48 x 48 rounded card with a 6-pixel border, made in code.
void MakeCard(TBitmap* B) {
    // The 32-bit format gives the card an alpha channel, and clearing to alpha 0 keeps the area
    // outside the rounded corners transparent.
    B->SetPixelFormat(pf32bit);
    B->SetSize(48, 48);
    Gdiplus::Graphics g(B->Canvas()->Handle());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.Clear(Gdiplus::Color(0, 0, 0, 0));
    Gdiplus::GraphicsPath path;
    AddRoundRectPath(&path, TGPRectF(1, 1, 46, 46), 10);
    Gdiplus::SolidBrush fill(Gdiplus::Color(200, 230, 240, 250));
    g.FillPath(&fill, &path);
    Gdiplus::Pen pen(Gdiplus::Color(255, 40, 100, 170), 6);
    g.DrawPath(&pen, &path);
}

// A 120 x 60 picture (a sky over a hill) for the aspect-ratio examples.
void MakeLandscape(TBitmap* B) {
    B->SetPixelFormat(pf24bit);
    B->SetSize(120, 60);
    TCanvas* c = B->Canvas();
    c->Brush()->SetColor(RGBColor(135, 190, 235));
    c->FillRect(TRect(0, 0, 120, 60));
    c->Brush()->SetColor(RGBColor(80, 150, 70));
    c->Pen()->SetColor(RGBColor(80, 150, 70));
    // The ellipse is wider than the picture and reaches below it, so just its upper arc shows, as
    // a hill whose top is at y = 35. The pen has the brush's colour to avoid a dark outline.
    c->Ellipse(TRect(-30, 35, 150, 110));
    c->Brush()->SetColor(RGBColor(250, 210, 60));
    c->Pen()->SetColor(RGBColor(250, 210, 60));
    c->Ellipse(TRect(86, 8, 104, 26));
}

} // namespace

TGPPanelsPage::TGPPanelsPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FImages(new TzkGPImageCollection(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);

    TBitmap card;
    MakeCard(&card);
    // Set after the drawing and before the card is handed over, so that the collection receives a
    // bitmap already marked as carrying alpha.
    card.SetAlphaFormat(afPremultiplied);
    // The order of the Add calls fixes the indices used for the wallpapers below: 0 is the
    // nine-slice card, 1 the proportional landscape, 2 the one at the bottom centre.
    TzkGPImageCollectionItem* nine = FImages->Images()->Add();
    nine->SetBitmap(&card);
    TzkGPBitmapOptions* o = nine->Options();
    // The margins must enclose the whole corner curve, or stretching would distort it. The curve
    // starts at 1 and measures 10, so it ends by 11, inside 14; of the 48 pixels, 48 - 2 * 14 = 20
    // remain in the middle to stretch.
    o->SetLeftMargin(14);
    o->SetTopMargin(14);
    o->SetRightMargin(14);
    o->SetBottomMargin(14);
    TBitmap land;
    MakeLandscape(&land);
    TzkGPImageCollectionItem* fit = FImages->Images()->Add();
    fit->SetBitmap(&land);
    fit->SetDrawStyle(idsStretch);
    // Keeps the picture's 2:1 shape. In the 300 x 110 panel the height is the limit, so the
    // picture becomes at most 220 x 110 and leaves room at the sides.
    fit->SetProportional(true);
    TzkGPImageCollectionItem* bottom = FImages->Images()->Add();
    bottom->SetBitmap(&land);
    bottom->SetDrawStyle(idsBottomCenter);

    // Frames and corners.
    const struct {
        const wchar_t* Caption;
        TzkGPPanelFrameSides Sides;
        int Radius;
        TzkGPCorners Corners;
    } frames[] = {
        {L"All sides, square", {gppfsLeft, gppfsTop, gppfsRight, gppfsBottom}, 0, {}},
        {L"Right side only", {gppfsRight}, 0, {}},
        {L"Top and bottom", {gppfsTop, gppfsBottom}, 0, {}},
        {L"Rounded, radius 12",
         {gppfsLeft, gppfsTop, gppfsRight, gppfsBottom},
         12,
         {gpcrTopLeft, gpcrTopRight, gpcrBottomLeft, gpcrBottomRight}},
        {L"Rounded top only",
         {gppfsLeft, gppfsTop, gppfsRight, gppfsBottom},
         12,
         {gpcrTopLeft, gpcrTopRight}},
    };
    // The bound repeats the number of entries in frames and must change with it. A step of 200
    // with a width of 188 leaves gaps of 12; the last panel runs from 812 to 1000, the same right
    // edge as the backdrop below.
    for (int i = 0; i < 5; ++i) {
        TzkGPPanel* p = AddPanel(this, frames[i].Caption, Bounds(12 + i * 200, 36, 188, 84));
        p->SetFrameSides(frames[i].Sides);
        p->SetFrameRadius(frames[i].Radius);
        p->SetRoundedCorners(frames[i].Corners);
        p->SetFrameColor(clHighlight);
    }

    // Fills with alpha over stripes.
    auto* backdrop = new TBackdrop(this);
    backdrop->SetBounds(12, 164, 988, 110);
    backdrop->SetParent(this);
    // The backdrop is the parent of this row, so the positions count from its corner and the
    // translucent fills blend with its pattern. The last panel ends at 738 + 230 = 968 of the 988
    // pixels.
    TzkGPPanel* solid = AddPanel(backdrop, L"Solid, alpha 150", Bounds(12, 12, 230, 86));
    solid->SetFrameRadius(8);
    TzkGPPanel* gradient = AddPanel(backdrop, L"Gradient 90, alpha 255 to 60", Bounds(254, 12, 230, 86));
    gradient->SetFillStyle(zkgpsfGradient);
    gradient->SetFillColor(clHighlight);
    gradient->SetFillGradientEndAlpha(60);
    gradient->SetFrameRadius(8);
    TzkGPPanel* diagonal = AddPanel(backdrop, L"Gradient 45, two colours", Bounds(496, 12, 230, 86));
    diagonal->SetFillStyle(zkgpsfGradient);
    diagonal->SetFillColor(RGBColor(240, 120, 60));
    diagonal->SetFillColor2(RGBColor(60, 80, 200));
    diagonal->SetFillGradientAngle(45);
    diagonal->SetFillGradientBeginAlpha(200);
    diagonal->SetFillGradientEndAlpha(200);
    TzkGPPanel* frameOnly = AddPanel(backdrop, L"Translucent frame, no fill", Bounds(738, 12, 230, 86));
    // Fill and frame have separate alpha values: 0 removes the fill altogether while the frame
    // stays half visible at 120.
    frameOnly->SetFillColorAlpha(0);
    frameOnly->SetFrameWidth(6);
    frameOnly->SetFrameRadius(14);
    frameOnly->SetFrameColorAlpha(120);
    frameOnly->SetFrameColor(clHighlight);

    // Wallpapers.
    TzkGPPanel* nineSlice = AddPanel(this, L"Nine slices", Bounds(12, 316, 300, 110));
    // With neither fill nor frame, what shows is the card itself, its border included.
    nineSlice->SetFillColorAlpha(0);
    nineSlice->SetFrameWidth(0);
    nineSlice->SetWallpapers(FImages);
    nineSlice->SetWallpaperIndex(0);
    TzkGPPanel* fitted = AddPanel(this, L"", Bounds(324, 316, 300, 110));
    fitted->SetWallpapers(FImages);
    fitted->SetWallpaperIndex(1);
    fitted->SetFillColorAlpha(0);
    TzkGPPanel* bottomCenter = AddPanel(this, L"", Bounds(636, 316, 300, 110));
    bottomCenter->SetWallpapers(FImages);
    bottomCenter->SetWallpaperIndex(2);
    bottomCenter->SetFillColorAlpha(40);

    // Caption with glow, and dragging the form.
    TzkGPPanel* glow = AddPanel(this, L"Caption with glow", Bounds(12, 468, 400, 80));
    glow->SetFillStyle(zkgpsfGradient);
    glow->SetFillColor(RGBColor(40, 90, 160));
    glow->SetFrameRadius(10);
    glow->Font()->SetSize(14);
    glow->Font()->SetColor(clWhite);
    glow->SetParentFont(false);
    // seFont is left out so that the active style does not replace the white caption colour set
    // above.
    glow->SetStyleElements({seClient, seBorder});
    glow->CaptionGlowEffect()->SetStyleColors(false);
    glow->CaptionGlowEffect()->SetColor(clBlack);
    glow->CaptionGlowEffect()->SetGlowSize(6);
    glow->CaptionGlowEffect()->SetEnabled(true);
    TzkGPPanel* drag = AddPanel(this, L"Drag me: I move the window", Bounds(424, 468, 300, 80));
    drag->SetDragForm(true);
    drag->SetFrameRadius(10);
    drag->SetFillColor(clHighlight);
    drag->SetFillColorAlpha(90);
    // Its 4-pixel frame is the resize zone: the size cursor shows over it.
    TzkGPPanel* sizeable = AddPanel(this, L"Sizeable: drag an edge or a corner", Bounds(736, 468, 252, 80));
    sizeable->SetSizeable(true);
    sizeable->SetFrameWidth(4);
    sizeable->SetFrameColor(clHighlight);
    sizeable->SetFillColorAlpha(40);
    // The limits apply while the user drags: from 252 x 80 the panel can shrink to 160 x 50 and
    // grow to 400 x 160.
    sizeable->Constraints()->SetMinWidth(160);
    sizeable->Constraints()->SetMinHeight(50);
    sizeable->Constraints()->SetMaxWidth(400);
    sizeable->Constraints()->SetMaxHeight(160);
}

// The page owns the panel whatever its Parent is, so panels on the backdrop are freed with the
// page too. R is relative to Parent. An empty caption also switches the caption off, as for the
// two landscape panels.
TzkGPPanel* TGPPanelsPage::AddPanel(TWinControl* Parent, const std::wstring& Caption, const TRect& R) {
    auto* p = new TzkGPPanel(this);
    p->SetBoundsRect(R);
    p->SetCaption(Caption);
    p->SetShowCaption(!Caption.empty());
    p->SetParent(Parent);
    return p;
}

void TGPPanelsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
