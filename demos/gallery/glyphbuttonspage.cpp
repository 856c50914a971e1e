/*
 * Builds a page of sample glyph buttons once, in the constructor, and afterwards only paints a
 * plain background behind them. AddButton creates, places and parents a button; the constructor
 * then sets what makes that sample different. Positions are absolute pixels counted from a running
 * y, so a block that grows taller needs the offsets below it changed too. The popup menu is filled
 * first and later attached to the split button.
 */
#include "demos/gallery/glyphbuttonspage.h"

namespace gallery {

namespace {

// Glyph kinds of the grid, one row per outline.
constexpr TzkGPButtonGlyphKind GridKinds[] = {
    zkgpbgkPriorArrow, zkgpbgkNextArrow,  zkgpbgkLeftArrow, zkgpbgkRightArrow, zkgpbgkUpArrow,
    zkgpbgkDownArrow,  zkgpbgkSearch,     zkgpbgkPlus,      zkgpbgkMinus,      zkgpbgkOk,
    zkgpbgkCancel,     zkgpbgkRefresh,    zkgpbgkPlay,      zkgpbgkPause,      zkgpbgkStop,
    zkgpbgkHome,       zkgpbgkShutDown,   zkgpbgkDownload,  zkgpbgkFileNew,    zkgpbgkFileOpen,
    zkgpbgkFileSave,   zkgpbgkFolder,     zkgpbgkPrint,     zkgpbgkMic,        zkgpbgkPhoto,
    zkgpbgkLock,       zkgpbgkUser,       zkgpbgkTrash,     zkgpbgkPin,        zkgpbgkVolume,
    zkgpbgkZoomPlus,   zkgpbgkFlag,       zkgpbgkFilter,    zkgpbgkUndo,       zkgpbgkClock,
    zkgpbgkCalendar,   zkgpbgkChart,      zkgpbgkCopy,      zkgpbgkCut,        zkgpbgkHelp,
    zkgpbgkShare,      zkgpbgkCall,       zkgpbgkMapMarker, zkgpbgkGear,       zkgpbgkGlobe,
    zkgpbgkSizeFull,   zkgpbgkShopBasket, zkgpbgkMore};
// The number of kinds has to fill four whole rows, 48 = 4 * 12; the assertion stops the build when
// a kind is added or removed without that.
constexpr int GridColumns = 12;
static_assert(std::size(GridKinds) == 4 * GridColumns);
// Indexed by grid row. The row count of 4 is also written out in the assertion above and in the y
// offset below the grid.
constexpr TzkGPButtonShapeStyle GridShapes[] = {zkgpRect, zkgpRoundedRect, zkgpEllipse,
                                                zkgpBottomRoundedLine};

// The first three entries are also the starting colours of the three markers, so the table needs
// at least three.
const TColor MarkerColors[] = {clRed, clBlue, clGreen, clFuchsia, clOlive};

} // namespace

TGlyphButtonsPage::TGlyphButtonsPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FMenu(new TPopupMenu(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    // DrawControl covers the whole page itself, so nothing of the parent has to show through.
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    for (const wchar_t* caption : {L"First item", L"Second item", L"Third item"}) {
        // The page owns the items while the menu only lists them.
        auto* item = new TMenuItem(this);
        item->SetCaption(caption);
        FMenu->Items()->Add(item);
    }

    // The grid: every row another outline; hover them for the light.
    for (int i = 0; i < static_cast<int>(std::size(GridKinds)); ++i) {
        // Cells are 54 pixels apart, a 50-pixel button and a 4-pixel gap: i = 27 gives row 2,
        // column 3 and the position 174, 120.
        const int row = i / GridColumns, column = i % GridColumns;
        TzkGPGlyphButton* b = AddButton(GridKinds[i], 12 + column * 54, 12 + row * 54);
        b->Options()->SetShapeStyle(GridShapes[row % std::size(GridShapes)]);
        b->SetFluentLightEffect(true);
    }
    // Four grid rows and a gap: 12 + 216 + 14 = 242.
    int y = 12 + 4 * 54 + 14;

    // Captions in each layout, in both text renderers.
    TzkGPGlyphButton* left = AddButton(zkgpbgkFileOpen, 12, y, 150, 44, L"Glyph left");
    left->SetLayout(blGlyphLeft);
    TzkGPGlyphButton* margin = AddButton(zkgpbgkFileSave, 174, y, 150, 44, L"Text margin 6");
    margin->SetTextMargin(6);
    TzkGPGlyphButton* right = AddButton(zkgpbgkNextArrow, 336, y, 150, 44, L"Glyph right");
    right->SetLayout(blGlyphRight);
    right->Options()->SetShapeStyle(zkgpRoundedLeftRight);
    // The two 96-pixel squares reach down beside the row at y + 52 as well, so that row must end
    // before x = 498; its last button ends at 492.
    TzkGPGlyphButton* top = AddButton(zkgpbgkDownload, 498, y, 96, 96, L"Glyph top");
    top->SetLayout(blGlyphTop);
    top->Options()->SetShapeStyle(zkgpRoundedRect);
    TzkGPGlyphButton* bottom = AddButton(zkgpbgkUpload, 606, y, 96, 96, L"Glyph bottom");
    bottom->SetLayout(blGlyphBottom);
    bottom->Options()->SetShapeStyle(zkgpRoundedRect);

    // Colour markers: a click moves on to the next colour.
    const TzkGPButtonGlyphKind markers[] = {zkgpbgkFontColorMarker, zkgpbgkFillColorMarker,
                                            zkgpbgkColorMarker};
    for (int i = 0; i < 3; ++i) {
        TzkGPGlyphButton* b = AddButton(markers[i], 12 + i * 56, y + 52);
        b->SetColorValue(MarkerColors[i]);
        b->OnClick = [b](TObject*) {
            // A colour missing from the table leaves next at 0 and restarts the cycle at red. A
            // match takes the following entry and wraps: clBlue at 1 gives clGreen at 2, clOlive
            // at 4 gives 5 % 5 = 0.
            int next = 0;
            for (int c = 0; c < static_cast<int>(std::size(MarkerColors)); ++c)
                if (MarkerColors[c] == b->ColorValue())
                    next = (c + 1) % static_cast<int>(std::size(MarkerColors));
            b->SetColorValue(MarkerColors[next]);
        };
    }
    // Disabled, split and badged.
    TzkGPGlyphButton* disabled = AddButton(zkgpbgkTrash, 180, y + 52, 150, 44, L"Disabled");
    disabled->SetEnabled(false);
    TzkGPGlyphButton* split = AddButton(zkgpbgkPrint, 342, y + 52, 150, 44, L"Split");
    split->SetDropDownMenu(FMenu);
    split->SetSplitButton(true);
    split->Options()->SetShapeStyle(zkgpRoundedRect);

    // Moves to 354, ten pixels below the markers, which end at 294 + 50 = 344.
    y += 112;
    // Window buttons, glyphs of a fixed 16 pixels, frameless until hovered.
    const TzkGPButtonGlyphKind window[] = {zkgpbgkMinimize, zkgpbgkMaximize, zkgpbgkRestore, zkgpbgkClose};
    for (int i = 0; i < 4; ++i) {
        // Step and width are both 46, so the four buttons touch like those of a title bar.
        TzkGPGlyphButton* b = AddButton(window[i], 12 + i * 46, y, 46, 32);
        b->GlyphOptions()->SetSize(16);
        b->GlyphOptions()->SetThickness(1);
        b->Options()->SetFrameNormalColor(clNone);
        b->Options()->SetNormalColorAlpha(0);
    }
    // A text-alignment group of segments: one down at a time.
    const TzkGPButtonGlyphKind align[] = {zkgpbgkTextAlignLeft, zkgpbgkTextAlignCenter, zkgpbgkTextAlignRight,
                                          zkgpbgkTextAlignJustified};
    // Matched to align by index: the end pieces go first and last, and a step equal to the width
    // of 44 joins them into one bar.
    const TzkGPButtonShapeStyle segments[] = {zkgpSegmentedLeft, zkgpSegmentedMiddle, zkgpSegmentedMiddle,
                                              zkgpSegmentedRight};
    for (int i = 0; i < 4; ++i) {
        TzkGPGlyphButton* b = AddButton(align[i], 220 + i * 44, y - 4, 44, 40);
        b->Options()->SetShapeStyle(segments[i]);
        b->SetGroupIndex(1);
        b->SetToggleMode(true);
        b->SetDown(i == 0);
    }
    // The offsets from y centre buttons of different heights on one line: 354 + 16, 350 + 20 and
    // 345 + 25 are all 370.
    TzkGPGlyphButton* badge = AddButton(zkgpbgkMessage, 420, y - 9, 50, 50);
    badge->Badge()->SetText(L"3");
    badge->Badge()->SetVisible(true);
    // GDI+ text, and the light that follows the mouse and ripples from a press.
    TzkGPGlyphButton* ripple = AddButton(zkgpbgkStar, 482, y - 4, 200, 40, L"GDI+ text, ripple");
    ripple->SetDrawTextMode(zkdtmGDIPlus);
    ripple->Options()->SetShapeStyle(zkgpRoundedLeftRight);
    ripple->SetFluentLightEffect(true);
}

// The page becomes both owner and parent. The parent comes last, so the button joins the page with
// its bounds, kind and caption in place. An empty caption leaves the caption settings at their
// defaults.
TzkGPGlyphButton* TGlyphButtonsPage::AddButton(TzkGPButtonGlyphKind Kind, int X, int Y, int W, int H,
                                               const std::wstring& Caption) {
    auto* b = new TzkGPGlyphButton(this);
    b->SetBounds(X, Y, W, H);
    b->GlyphOptions()->SetKind(Kind);
    if (!Caption.empty()) {
        b->SetCaption(Caption);
        b->SetShowCaption(true);
    }
    b->SetParent(this);
    return b;
}

// The colour is looked up at each paint, so a change of style shows at the next repaint.
void TGlyphButtonsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    Canvas->FillRect({0, 0, Width(), Height()});
}

} // namespace gallery
