/*
 * Builds rows of buttons whose glyphs are characters of an icon font, picked by index. The
 * constructor moves a running x and y across the page and calls AddButton for each sample,
 * chaining or storing the result when more settings are needed. One popup menu, filled at the
 * start, serves both drop-down buttons in the last row. Nothing is rearranged later; DrawControl
 * just paints the background.
 */
#include "demos/gallery/iconfontpage.h"

namespace gallery {

namespace {
// Glyph indices of the icon font (the character is U+F000 + index).
enum : int {
    // Listed by use, not by value. For example, 0x1F8 stands for the character U+F1F8.
    GlyphSearch = 0x02,
    GlyphHome = 0x15,
    GlyphFile = 0x16,
    GlyphRedo = 0x1E,
    GlyphPrint = 0x2F,
    GlyphCog = 0x13,
    GlyphCut = 0xC4,
    GlyphCopy = 0xC5,
    GlyphSave = 0xC7,
    GlyphUndo = 0xE2,
    GlyphPaste = 0xEA,
    GlyphFolderOpen = 0x115,
    GlyphStar = 0x05,
    GlyphHeart = 0x04,
    GlyphBell = 0xF3,
    GlyphTrash = 0x1F8,
};
} // namespace

TIconFontPage::TIconFontPage(TComponent* AOwner) : TzkCustomControl(AOwner), FMenu(new TPopupMenu(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    for (const wchar_t* caption : {L"Open recent", L"Open from folder", L"Open address"}) {
        auto* item = new TMenuItem(this);
        item->SetCaption(caption);
        FMenu->Items()->Add(item);
    }

    // A tool bar of transparent tool buttons: the glyph follows the face's text colour when hot.
    int x = 12;
    for (int glyph : {GlyphFile, GlyphFolderOpen, GlyphSave, GlyphPrint, GlyphCut, GlyphCopy, GlyphPaste,
                      GlyphUndo, GlyphRedo, GlyphSearch}) {
        AddButton(glyph, zkbsToolButtonTransparent, x, 12, 36, 36);
        // Buttons of 36 with a gap of 2; the tenth starts at 12 + 9 * 38 = 354.
        x += 38;
    }

    // Captions in each layout; the last two keep a glyph column as wide as the button is high.
    int y = 64;
    AddButton(GlyphHome, zkbsPushButton, 12, y, 140, 40, L"Glyph left")->SetLayout(blGlyphLeft);
    AddButton(GlyphCog, zkbsPushButton, 164, y, 140, 40, L"Glyph right")->SetLayout(blGlyphRight);
    // These two are 72 high to stack glyph and text, so they end at 136 and set the distance to
    // the next row at 154.
    AddButton(GlyphStar, zkbsPushButton, 316, y, 90, 72, L"Top")->SetLayout(blGlyphTop);
    AddButton(GlyphHeart, zkbsPushButton, 418, y, 90, 72, L"Bottom")->SetLayout(blGlyphBottom);
    TzkGPThemedCharGlyphButton* margin =
        AddButton(GlyphBell, zkbsPushButton, 520, y, 160, 40, L"Text margin 4");
    margin->SetTextMargin(4);
    TzkGPThemedCharGlyphButton* glyphMargin =
        AddButton(GlyphTrash, zkbsPushButton, 692, y, 160, 40, L"Glyph margin 6");
    glyphMargin->GlyphOptions()->SetMargin(6);

    // The button kinds with a glyph and a caption.
    y += 90;
    const struct {
        TzkButtonStyleKind Kind;
        const wchar_t* Caption;
    } kinds[] = {{zkbsPushButton, L"Push"},
                 {zkbsToolButton, L"Tool"},
                 {zkbsPushButtonTransparent, L"Push, bare"},
                 {zkbsTransparent, L"Transparent"},
                 {zkbsLink, L"Link"},
                 {zkbsHeaderSection, L"Header"},
                 {zkbsTab, L"Tab"},
                 {zkbsSegmentedLeft, L"Left"},
                 {zkbsSegmentedMiddle, L"Middle"},
                 {zkbsSegmentedRight, L"Right"}};
    x = 12;
    for (const auto& k : kinds) {
        AddButton(GlyphStar, k.Kind, x, y, 100, 36, k.Caption);
        // A left or middle segment advances by exactly its width of 100, so the next one joins it;
        // the others leave a gap of 6. Seven separate kinds come first, which puts Left at 12 + 7
        // * 106 = 754, Middle at 854 and Right at 954.
        x += (k.Kind == zkbsSegmentedLeft || k.Kind == zkbsSegmentedMiddle) ? 100 : 106;
    }

    // Glyph sizes, coloured glyphs on bare buttons, disabled and drop-down buttons.
    y += 56;
    // From here x runs on through the whole row, so adding a size pushes the later buttons right
    // by 56.
    x = 12;
    for (int size : {12, 16, 24, 32, 0}) {
        TzkGPThemedCharGlyphButton* b = AddButton(GlyphHeart, zkbsToolButton, x, y, 50, 50);
        b->GlyphOptions()->SetSize(size);
        x += 56;
    }
    TzkGPThemedCharGlyphButton* red = AddButton(GlyphHeart, zkbsTransparent, x, y, 50, 50);
    // Style colours have to be off for the two reds to be used in place of the style's own.
    red->GlyphOptions()->SetStyleColors(false);
    red->GlyphOptions()->SetNormalColor(RGB(220, 40, 60));
    red->GlyphOptions()->SetHotColor(RGB(255, 70, 90));
    x += 56;
    TzkGPThemedCharGlyphButton* disabled = AddButton(GlyphSave, zkbsPushButton, x, y, 130, 50, L"Disabled");
    disabled->SetEnabled(false);
    // The button's width of 130 plus a gap of 10; the step of 160 after the split button follows
    // the same rule.
    x += 140;
    TzkGPThemedCharGlyphButton* split = AddButton(GlyphFolderOpen, zkbsPushButton, x, y, 150, 50, L"Open");
    split->SetDropDownMenu(FMenu);
    split->SetSplitButton(true);
    x += 160;
    TzkGPThemedCharGlyphButton* menu = AddButton(GlyphFolderOpen, zkbsToolButton, x, y, 150, 50, L"Menu");
    menu->SetDropDownMenu(FMenu);
}

// Takes the plain index, not the character code. Without a caption the caption settings stay at
// their defaults. The parent is set last, once kind, glyph and bounds are in place, and the page
// owns the button.
TzkGPThemedCharGlyphButton* TIconFontPage::AddButton(int Glyph, TzkButtonStyleKind Kind, int X, int Y, int W,
                                                     int H, const std::wstring& Caption) {
    auto* b = new TzkGPThemedCharGlyphButton(this);
    b->SetBounds(X, Y, W, H);
    b->SetStyleKind(Kind);
    b->GlyphOptions()->SetIndex(Glyph);
    if (!Caption.empty()) {
        b->SetCaption(Caption);
        b->SetShowCaption(true);
    }
    b->SetParent(this);
    return b;
}

void TIconFontPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    // Asks the style for the window colour at every paint, so no colour has to be refreshed when
    // the style changes.
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    Canvas->FillRect({0, 0, Width(), Height()});
}

} // namespace gallery
