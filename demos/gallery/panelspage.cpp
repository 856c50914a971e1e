/*
 * Lays out panels to compare their backgrounds, borders and captions. MakeStripes draws one small
 * tile, which the constructor puts into FWallpapers as item 0; the backdrop and the glowing panel
 * both use it by that index. AddPanel creates every panel with the page as owner, while the parent
 * may be the page or another panel. The page itself paints a plain background, and the panels do
 * the rest.
 */
#include "demos/gallery/panelspage.h"
#include <cstdint>

namespace gallery {

namespace {

// The constructor casts the position to TzkPanelStyleKind, so the names must keep the order of
// that enumeration, and the loop there counts to 8 to match.
const wchar_t* const KindNames[] = {L"Panel",       L"ToolBar", L"Header", L"FormBackground",
                                    L"Transparent", L"Empty",   L"Edit",   L"TabSheet"};

// Here too the position is the numeric value of the style, so a name may not be moved on its own.
const wchar_t* const BorderNames[] = {L"None",
                                      L"Flat",
                                      L"Raised",
                                      L"Lowered",
                                      L"LoweredBevel",
                                      L"RaisedBevel",
                                      L"TopBevel",
                                      L"BottomBevel",
                                      L"TopLightLine",
                                      L"BottomLightLine",
                                      L"TopShadowLine",
                                      L"BottomShadowLine",
                                      L"LeftBevel",
                                      L"RightBevel",
                                      L"LeftLightLine",
                                      L"RightLightLine",
                                      L"LeftShadowLine",
                                      L"RightShadowLine",
                                      L"HorzCenterBevel",
                                      L"VertCenterBevel"};
// A new border style without a name stops the build here, instead of letting the constructor's
// loop read past the end of the array.
static_assert(std::size(BorderNames) == PanelBorderStyleCount);

// A tile of soft diagonal stripes, made in code: the wallpaper of the demo panel.
void MakeStripes(TBitmap* B) {
    const int n = 24;
    B->SetPixelFormat(pf24bit);
    B->SetSize(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The stripes run along the diagonals, 12 pixels dark and 12 light: x + y = 5 is dark,
            // 15 is light. As the period equals the tile size, the tiles join without a seam:
            // column 23 of row 0 is light, and the next tile starts dark, just as a sum of 24
            // would.
            const bool stripe = ((x + y) % n) < n / 2;
            B->Canvas()->SetPixel(x, y, stripe ? RGBColor(70, 110, 170) : RGBColor(95, 140, 200));
        }
}

} // namespace

TPanelsPage::TPanelsPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FWallpapers(new TzkImageCollection(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    TBitmap stripes;
    MakeStripes(&stripes);
    TzkImageCollectionItem* item = FWallpapers->Images()->Add();
    item->SetBitmap(&stripes);
    // Tiling repeats the 24-pixel picture over a whole panel instead of enlarging it.
    item->SetDrawStyle(idsTile);

    // Every background kind, on a patterned backdrop so that the transparent and empty kinds show.
    auto* backdrop = AddPanel(this, L"", Bounds(12, 12, 1060, 96));
    backdrop->SetWallpapers(FWallpapers);
    backdrop->SetWallpaperIndex(0);
    backdrop->SetStorePaintBuffer(true);
    for (int i = 0; i < 8; ++i) {
        // The parent is the backdrop, so positions count from its corner and its stripes lie
        // behind the panel. The step of 131 is a width of 123 and a gap of 8; the last panel ends
        // at 8 + 7 * 131 + 123 = 1048, inside the backdrop's 1060.
        TzkPanel* p = AddPanel(backdrop, KindNames[i], Bounds(8 + i * 131, 12, 123, 72));
        p->SetStyleKind(static_cast<TzkPanelStyleKind>(i));
        p->SetBorderStyle(zkpbsRaised);
    }

    // Every border, with a larger light/shadow contrast than the defaults would give on white.
    for (int i = 0; i < PanelBorderStyleCount; ++i) {
        // Five to a row: i = 7 is column 2 of row 1, at x = 12 + 424 = 436 and y = 124 + 64 = 188.
        // The 20 styles fill four rows that end at 368, above the panels at 392.
        TzkPanel* p = AddPanel(this, BorderNames[i], Bounds(12 + (i % 5) * 212, 124 + (i / 5) * 64, 200, 52));
        p->SetBorderStyle(static_cast<TzkPanelBorderStyle>(i));
        p->SetShadowBorderColor(clBtnShadow);
        p->SetLightBorderColor(clBtnHighlight);
    }

    // A wallpaper behind a glowing caption, and a form-dragging panel with wrapped text.
    TzkPanel* glow =
        AddPanel(this, L"Wallpaper from an image collection, caption with glow", Bounds(12, 392, 520, 120));
    glow->SetWallpapers(FWallpapers);
    glow->SetWallpaperIndex(0);
    glow->SetBorderStyle(zkpbsLoweredBevel);
    glow->Font()->SetSize(12);
    glow->Font()->SetColor(clWhite);
    glow->SetParentFont(false);
    glow->SetStyleElements({seClient, seBorder}); // white text over the stripes in every style
    glow->CaptionGlowEffect()->SetStyleColors(false);
    glow->CaptionGlowEffect()->SetColor(clBlack);
    glow->CaptionGlowEffect()->SetGlowSize(6);
    glow->CaptionGlowEffect()->SetEnabled(true);

    TzkPanel* drag = AddPanel(this,
                              L"Drag this panel to move the window. The caption wraps at the panel's "
                              L"width and keeps to the left.",
                              Bounds(548, 392, 260, 120));
    drag->SetStyleKind(zkpsFormBackground);
    drag->SetBorderStyle(zkpbsFlat);
    drag->SetWordWrap(true);
    drag->SetAlignment(taLeftJustify);
    drag->SetDragForm(true);
}

TzkPanel* TPanelsPage::AddPanel(TWinControl* Parent, const std::wstring& Caption, const TRect& R) {
    auto* p = new TzkPanel(this);
    p->SetBoundsRect(R);
    p->SetCaption(Caption);
    // An empty caption also switches the caption off, as for the backdrop.
    p->SetShowCaption(!Caption.empty());
    // Parent sets the coordinate system and what lies behind; the page given to the constructor
    // above stays the owner that frees the panel.
    p->SetParent(Parent);
    return p;
}

void TPanelsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    Canvas->FillRect({0, 0, Width(), Height()});
}

} // namespace gallery
