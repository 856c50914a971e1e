/*
 * Shows two drop-down gallery menus, one of colours and one of shapes, opened from several kinds
 * of button and from the screen's edges. The images are drawn at run time into two image lists,
 * where an image's index equals its position in Swatches or its shape number. The menus are shared
 * by the buttons, and a choice goes through Report into FLastChoice, which DrawControl paints
 * under the first row. A scale change redraws the images at the new size.
 */
#include "demos/gallery/gallerymenupage.h"
#include <functional>
#include "demos/gallery/showcase.h"
#include "kit/stylemanager/hint.h"

namespace gallery {

namespace {

const TPageHeading Headings[] = {
    {8, L"Buttons that drop down a gallery menu (click, or Enter / Down)"},
    {120, L"Menus anchored at the edges of the screen's work area"},
    {232, L"A menu that opens above its button (below it when there is no room)"}};

// The position of an entry is also its image index and decides its place in the menu, so
// reordering Swatches means adjusting the indexes used in FillColours.
struct TSwatch {
    const wchar_t* Name;
    COLORREF Color;
};
const TSwatch Swatches[] = {
    {L"Red", RGB(220, 40, 40)},          {L"Orange", RGB(240, 140, 20)},  {L"Yellow", RGB(240, 210, 30)},
    {L"Green", RGB(40, 170, 60)},        {L"Teal", RGB(20, 160, 160)},    {L"Blue", RGB(40, 90, 220)},
    {L"Purple", RGB(140, 60, 200)},      {L"Pink", RGB(230, 90, 170)},    {L"Brown", RGB(130, 80, 40)},
    {L"Black", RGB(20, 20, 20)},         {L"Dark grey", RGB(90, 90, 90)}, {L"Grey", RGB(150, 150, 150)},
    {L"Light grey", RGB(200, 200, 200)}, {L"White", RGB(250, 250, 250)}};
// Must equal the number of entries in Swatches: FillColours loops by this constant, while
// BuildImages walks the array itself.
constexpr int SwatchCount = 14;
constexpr int ShapeCount = 8;
// The names stand in the order of the cases in DrawShape; a shape's number links its name, its
// drawing and its image.
const wchar_t* ShapeNames[ShapeCount] = {L"Square", L"Circle", L"Triangle", L"Diamond",
                                         L"Ring",   L"Bar",    L"Cross",    L"Frame"};

// Adds a Size x Size image drawn by Draw on a fuchsia ground, which stays transparent.
void AddImage(TCustomImageList* List, int Size, const std::function<void(TCanvas*)>& Draw) {
    TBitmap bmp(Size, Size);
    // With 24 bits a pixel the fuchsia is stored exactly, so AddMasked finds it when it builds the
    // mask.
    bmp.SetPixelFormat(pf24bit);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(TRect(0, 0, Size, Size));
    Draw(c);
    List->AddMasked(&bmp, clFuchsia);
}

void AddSwatch(TCustomImageList* List, int Size, COLORREF Color) {
    AddImage(List, Size, [&](TCanvas* c) {
        c->Brush()->SetColor(Color);
        // The outline is the fill at three fifths of its brightness: red 220, 40, 40 gets 132, 24,
        // 24.
        c->Pen()->SetColor(RGB(GetRValue(Color) * 3 / 5, GetGValue(Color) * 3 / 5, GetBValue(Color) * 3 / 5));
        c->Rectangle(TRect(1, 1, Size - 1, Size - 1));
    });
}

void DrawShape(TCanvas* c, int Size, int Kind) {
    const COLORREF colour = RGB(40, 110, 200);
    c->Brush()->SetColor(colour);
    c->Pen()->SetColor(RGB(20, 60, 120));
    // For a 32-pixel image the margin m is 4, the far edge e is 28 and the middle is 16, so the
    // shapes scale with the image.
    const int m = Size / 8, e = Size - m, mid = Size / 2;
    switch (Kind) {
    case 0:
        c->Rectangle(TRect(m, m, e, e));
        break;
    case 1:
        c->Ellipse(TRect(m, m, e, e));
        break;
    case 2: {
        TPoint p[] = {{mid, m}, {e, e}, {m, e}};
        c->Polygon(p, 3);
        break;
    }
    case 3: {
        TPoint p[] = {{mid, m}, {e, mid}, {mid, e}, {m, mid}};
        c->Polygon(p, 4);
        break;
    }
    case 4:
        c->Ellipse(TRect(m, m, e, e));
        // Painting the inner ellipse in the mask colour makes it a see-through hole; at 32 pixels
        // it spans 10 to 22. The frame shape below uses the same means.
        c->Brush()->SetColor(clFuchsia);
        c->Ellipse(TRect(mid - Size / 5, mid - Size / 5, mid + Size / 5, mid + Size / 5));
        break;
    case 5:
        c->Rectangle(TRect(m, mid - Size / 6, e, mid + Size / 6));
        break;
    case 6:
        c->Rectangle(TRect(mid - Size / 8, m, mid + Size / 8, e));
        c->Rectangle(TRect(m, mid - Size / 8, e, mid + Size / 8));
        break;
    default:
        c->Rectangle(TRect(m, m, e, e));
        c->Brush()->SetColor(clFuchsia);
        c->Rectangle(TRect(m + Size / 6, m + Size / 6, e - Size / 6, e - Size / 6));
        break;
    }
}

// Colours: a header, the bright colours, a header, the greys (one disabled), a button row.
void FillColours(TzkGalleryMenu* Menu) {
    auto header = [&](const wchar_t* Caption) {
        TzkGalleryMenuItem* h = Menu->Items()->Add();
        h->SetHeader(true);
        h->SetCaption(Caption);
    };
    header(L"Colours");
    for (int i = 0; i < SwatchCount; ++i) {
        // Entry 9 is Black, the first of the greys. Headers are menu items as well, so from here
        // on an item's position is not its image index, which is why the index is set explicitly.
        if (i == 9)
            header(L"Greys");
        TzkGalleryMenuItem* item = Menu->Items()->Add();
        item->SetImageIndex(i);
        item->SetCaption(Swatches[i].Name);
        item->SetHint(Swatches[i].Name);
        // Entry 12, Light grey, is the disabled one that shows how such an item looks.
        item->SetEnabled(i != 12);
    }
    TzkGalleryMenuItem* none = Menu->Items()->Add();
    none->SetButton(true);
    none->SetCaption(L"No colour");
    // Borrows the image of White, the last swatch.
    none->SetImageIndex(13);
}

void FillShapes(TzkGalleryMenu* Menu) {
    for (int i = 0; i < ShapeCount; ++i) {
        // A header goes in front of shapes 0 and 4, which splits the eight into two groups of
        // four.
        if (i == 0 || i == 4) {
            TzkGalleryMenuItem* h = Menu->Items()->Add();
            h->SetHeader(true);
            h->SetCaption(i == 0 ? L"Solid shapes" : L"Open shapes");
        }
        TzkGalleryMenuItem* item = Menu->Items()->Add();
        item->SetImageIndex(i);
        item->SetCaption(ShapeNames[i]);
        item->SetHint(ShapeNames[i]);
    }
    for (const wchar_t* caption : {L"Draw a shape...", L"Clear the shape"}) {
        TzkGalleryMenuItem* b = Menu->Items()->Add();
        b->SetButton(true);
        b->SetCaption(caption);
        b->SetImageIndex(0);
    }
}

} // namespace

TGalleryMenuPage::TGalleryMenuPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FSwatchImages(new TCustomImageList(this, 32, 32)),
      FShapeImages(new TCustomImageList(this, 32, 32)), FColours(new TzkGalleryMenu(this)),
      FShapes(new TzkGalleryMenu(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    BuildImages(FImageSize);

    auto* hint = new TzkHint(this);
    FColours->SetImages(FSwatchImages);
    FColours->SetColumnsCount(5);
    FColours->SetHintComponent(hint);
    FillColours(FColours);
    FShapes->SetImages(FShapeImages);
    FShapes->SetColumnsCount(4);
    FShapes->SetBackgroundStyle(zkgmToolBar);
    FShapes->SetHeaderStyle(zkmhsBottomLine);
    FShapes->SetButtonLeftAlignment(true);
    FillShapes(FShapes);
    for (TzkGalleryMenu* menu : {FColours, FShapes})
        menu->OnItemClick = [this, menu](TObject*) {
            // The selected item may be null, in which case there is nothing to report.
            if (TzkGalleryMenuItem* item = menu->SelectedItem())
                Report(L"Chosen: " + item->Caption());
        };

    // The styled button shows the chosen colour as its image.
    TzkButton* colour = AddButton(L"Colour", 12, 36, 150);
    // This menu also serves the split button and the edge buttons, so its selection is shared
    // between them.
    colour->SetGalleryMenu(FColours);
    colour->SetUseGalleryMenuImage(true);

    auto* shape = new TzkGPButton(this);
    shape->SetBounds(176, 36, 170, 34);
    shape->SetCaption(L"Shape (GDI+)");
    shape->SetGalleryMenu(FShapes);
    shape->SetUseGalleryMenuCaption(true);
    shape->SetParent(this);

    TzkButton* split = AddButton(L"Fill (split)", 360, 36, 150);
    split->SetGalleryMenu(FColours);
    split->SetSplitButton(true);
    // This handler is for the main part of the split button, which just reports the click; the
    // menu belongs to the arrow part.
    split->OnClick = [this](TObject*) { Report(L"Fill: the main part"); };

    TzkButton* above = AddButton(L"Opens above", 12, 260, 150);
    above->SetGalleryMenu(FShapes);
    above->SetShowGalleryMenuFromTop(true);

    // Anchors at the middle of each edge of the work area of the page's monitor.
    struct TEdge {
        const wchar_t* Caption;
        int Side; // 0 top, 1 bottom, 2 left, 3 right
    } edges[] = {{L"Top edge", 0}, {L"Bottom edge", 1}, {L"Left edge", 2}, {L"Right edge", 3}};
    int x = 12;
    for (const TEdge& e : edges) {
        TzkButton* b = AddButton(e.Caption, x, 148, 150);
        x += 164;
        // Copied to a plain int because edges is a local array that is gone by the time a button
        // is clicked.
        const int side = e.Side;
        b->OnClick = [this, b, side](TObject*) {
            MONITORINFO info{sizeof(info)};
            GetMonitorInfoW(MonitorFromWindow(b->Handle(), MONITOR_DEFAULTTONEAREST), &info);
            const TRect w(info.rcWork);
            const int cx = (w.Left + w.Right) / 2, cy = (w.Top + w.Bottom) / 2;
            // The order has to follow Side. For a work area of 1920 by 1040 at 0,0 the anchors are
            // 900,0 to 1020,0 at the top, 900,1036 to 1020,1040 at the bottom, -30,520 to 0,524 at
            // the left and 1916,520 to 1950,524 at the right. The side anchors reach past the
            // edge, so the menu has to find its own place inside.
            const TRect anchors[] = {{cx - 60, w.Top, cx + 60, w.Top},
                                     {cx - 60, w.Bottom - 4, cx + 60, w.Bottom},
                                     {w.Left - 30, cy, w.Left, cy + 4},
                                     {w.Right - 4, cy, w.Right + 30, cy + 4}};
            // These buttons have no menu attached and open the shared one directly, so its scale
            // and owner are set for the clicked button before it pops up.
            FColours->ScaleFactor = b->ScaleFactor();
            FColours->SetOwnerControl(b);
            FColours->PopupFromRect(anchors[side]);
        };
    }
}

TzkButton* TGalleryMenuPage::AddButton(const std::wstring& Caption, int X, int Y, int W) {
    auto* b = new TzkButton(this);
    b->SetBounds(X, Y, W, 34);
    b->SetCaption(Caption);
    b->SetParent(this);
    return b;
}

void TGalleryMenuPage::BuildImages(int Size) {
    // The drawing below appends images and the menu items refer to them by index, so this relies
    // on the list being empty once its size has been set.
    FSwatchImages->SetSize(Size, Size);
    for (const TSwatch& s : Swatches)
        AddSwatch(FSwatchImages, Size, s.Color);
    FShapeImages->SetSize(Size, Size);
    for (int i = 0; i < ShapeCount; ++i)
        AddImage(FShapeImages, Size, [&](TCanvas* c) { DrawShape(c, Size, i); });
}

void TGalleryMenuPage::ChangeScale(int M, int D, bool isDpiChange) {
    TzkCustomControl::ChangeScale(M, D, isDpiChange);
    // Equal values mean no change of size, and a zero divisor would make MulDiv return -1, which
    // is no image size.
    if (M == D || D == 0)
        return;
    // Scales from the current size, so successive changes build on each other: 32 at 144/96
    // becomes 48, and 96/144 brings it back to 32.
    FImageSize = MulDiv(FImageSize, M, D);
    BuildImages(FImageSize);
}

void TGalleryMenuPage::Report(const std::wstring& Text) {
    // Stored rather than drawn here, so the text survives later repaints; DrawControl reads it.
    FLastChoice = Text;
    RePaintControl();
}

void TGalleryMenuPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
    if (FLastChoice.empty())
        return;
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(GetStyleSystemColor(clWindowText, this));
    // Without a text background the page's own background shows between the letters.
    SetBkMode(Canvas->Handle(), TRANSPARENT);
    // At 84 the line falls between the first row of buttons, which ends at 70, and the heading at
    // 120.
    Canvas->TextOut(ScaleValue(12), ScaleValue(84), FLastChoice);
}

} // namespace gallery
