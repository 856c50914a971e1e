/*
 * Builds the main window and switches its pages and styles. Chips along the top call ChooseStyle,
 * chips at the left call ShowPage, and both kinds are matched by caption, so a caption serves as
 * the key of its page or style. FPages pairs a chip with its page in the order of the bar; the
 * pages fill the same client area and ShowPage makes one visible. The status bar has two panels,
 * one for the style or a style file's result and one for the focus report. A watched style file
 * comes in through LoadStyleFile, which ends in ChooseStyle like a click does.
 */
#include "demos/gallery/galleryform.h"
#include <algorithm>
#include <cwchar>
#include "demos/gallery/buttonspage.h"
#include "demos/gallery/checkboxespage.h"
#include "demos/gallery/comboboxespage.h"
#include "demos/gallery/fontspage.h"
#include "demos/gallery/listboxespage.h"
#include "demos/gallery/formtabspage.h"
#include "demos/gallery/gallerymenupage.h"
#include "demos/gallery/framebarpage.h"
#include "demos/gallery/glyphbuttonspage.h"
#include "demos/gallery/gppanelspage.h"
#include "demos/gallery/iconfontpage.h"
#include "demos/gallery/modernpage.h"
#include "demos/gallery/hintspage.h"
#include "demos/gallery/scrollingpage.h"
#include "demos/gallery/styledformspage.h"
#include "demos/gallery/menubarpage.h"
#include "demos/gallery/menuspage.h"
#include "demos/gallery/pagecontrolpage.h"
#include "vcl/themes/styledata.h"

namespace gallery {

TGalleryForm::TGalleryForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetName(L"GalleryForm");
    SetCaption(L"Zelkova Gallery");
    SetPosition(poScreenCenter);
    SetClientSize(1260, 800);

    FStyleBar = new TBar(this);
    FStyleBar->SetHeight(40);
    FStyleBar->SetAlign(alTop);
    FStyleBar->SetParent(this);
    int x = 8;
    for (const std::wstring& name : TStyleManager::StyleNames()) {
        auto* chip = new TChip(this, TChip::TKind::Choice);
        chip->SetCaption(name);
        // The width is estimated from the length of the name: six characters give 24 + 42 = 66
        // pixels, so a first chip of that length runs from 8 to 74 and the next one starts at 78.
        int width = 24 + 7 * static_cast<int>(name.size());
        chip->SetBounds(x, 6, width, 28);
        x += width + 4;
        // Name is captured as a copy, since the loop's reference would not outlast the loop.
        chip->OnClick = [this, name](TObject*) { ChooseStyle(name); };
        chip->SetChecked(name == TStyleManager::ActiveStyle()->Name());
        chip->SetParent(FStyleBar);
        FStyleChips.push_back(chip);
    }

    FStatus = new TzkStatusBar(this);
    // Both panels have to exist before the next steps: SetStyleStatus writes to panel 0, and the
    // focus callback writes to panel 1.
    FStatus->Panels()->Add()->SetWidth(560);
    FStatus->Panels()->Add()->SetWidth(2000);
    SetStyleStatus(L"Style: " + TStyleManager::ActiveStyle()->Name());
    FStatus->SetParent(this);
    // Created after FStatus, which its callback uses. As a member it is destroyed before the base
    // part of the form, so the hook is gone before the form's base destructor frees the components
    // it owns.
    FFocusReport = std::make_unique<TFocusReport>(
        [this](const std::wstring& Line) { FStatus->Panels()->Items(1)->SetText(L"Focus: " + Line); });

    FPageBar = new TBar(this);
    FPageBar->SetWidth(150);
    FPageBar->SetAlign(alLeft);
    FPageBar->SetParent(this);

    AddPage(L"Transparency", BuildTransparencyPage());
    auto* sheet = new TElementSheet(this);
    AddPage(L"Style elements", sheet);
    // A scrolling list on the sheet: the style's frame and scroll bar through the scrolling hook.
    auto* list = new TScrollList(this);
    // The form owns the list, but its parent is the sheet, so these coordinates are the sheet's
    // and the list is shown and hidden with that page.
    list->SetBounds(730, 470, 320, 240);
    std::vector<std::wstring> lines;
    for (const std::wstring& name : TStyleManager::StyleNames())
        lines.push_back(L"Style: " + name);
    for (int i = 1; i <= 40; ++i)
        lines.push_back(L"Line " + std::to_wstring(i) + L" of the scrolling list");
    list->SetLines(std::move(lines));
    list->SetParent(sheet);
    AddPage(L"Primitives", new TPrimitivesSheet(this));
    AddPage(L"Panels", new TPanelsPage(this));
    AddPage(L"Labels", new TLabelsPage(this));
    AddPage(L"Buttons", new TButtonsPage(this));
    AddPage(L"Check boxes", new TCheckBoxesPage(this));
    AddPage(L"GDI+ glyphs", new TGlyphSheet(this));
    AddPage(L"GDI+ buttons", new TGPButtonsPage(this));
    AddPage(L"Glyph buttons", new TGlyphButtonsPage(this));
    AddPage(L"Icon-font buttons", new TIconFontPage(this));
    AddPage(L"Combo boxes", new TComboBoxesPage(this));
    AddPage(L"List boxes", new TListBoxesPage(this));
    AddPage(L"Fonts", new TFontsPage(this));
    AddPage(L"Hints", new THintsPage(this));
    AddPage(L"Scroll box and memo", new TScrollingPage(this));
    AddPage(L"Menus and tooltips", new TMenusPage(this));
    AddPage(L"Form tabs", new TFormTabsPage(this));
    AddPage(L"Page viewer and toggles", new TModernPage(this));
    AddPage(L"GDI+ panels", new TGPPanelsPage(this));
    AddPage(L"Styled forms", new TStyledFormsPage(this));
    AddPage(L"Menu bar and MDI", new TMenuBarPage(this));
    AddPage(L"Page control", new TPageControlPage(this));
    AddPage(L"Gallery menu", new TGalleryMenuPage(this));
    AddPage(L"Frame bar", new TFrameBarPage(this));
    // Has to follow the last AddPage, because it measures the captions of the pages in FPages and
    // spaces their chips by count.
    FitPageChips();
    EndLoading();
    // AddPage leaves its page hidden, so one has to be shown here or the window would open without
    // a page.
    ShowPage(L"Transparency");
}

void TGalleryForm::AddPage(const std::wstring& Caption, TControl* Page) {
    auto* chip = new TChip(this, TChip::TKind::PageTab);
    chip->SetCaption(Caption);
    chip->SetBounds(8, 10 + 34 * static_cast<int>(FPages.size()), 134, 28); // placed by LayoutPageChips
    chip->OnClick = [this, Caption](TObject*) { ShowPage(Caption); };
    chip->SetParent(FPageBar);
    Page->SetAlign(alClient);
    Page->SetVisible(false);
    Page->SetParent(this);
    // The order of the AddPage calls is the order of the chips and of Pages(). Two pages with the
    // same caption would be shown together by ShowPage, so captions must differ, and not just in
    // case.
    FPages.emplace_back(chip, Page);
}

// The side bar widens to the longest page caption in bold (a checked chip's font), so no caption
// is cut; the chips keep an 8-pixel margin on each side and 12 pixels around their text.
void TGalleryForm::FitPageChips() {
    // The one-pixel bitmap serves only to lend a canvas for measuring, so no window handle is
    // needed yet.
    TBitmap probe(1, 1);
    TCanvas* canvas = probe.Canvas();
    canvas->Font()->Assign(Font());
    canvas->Font()->SetStyle({fsBold});
    int widest = 0;
    for (auto& [chip, page] : FPages)
        widest = std::max(widest, canvas->TextWidth(chip->Caption()));
    // A widest caption of 100 pixels needs 124, so the minimum of 134 holds and the bar stays at
    // 150; one of 150 pixels gives chips of 174 and a bar of 190.
    const int chipWidth = std::max(134, widest + 2 * 12);
    FPageBar->SetWidth(chipWidth + 2 * 8);
    for (auto& [chip, page] : FPages)
        chip->SetWidth(chipWidth);
    // Set after the width change above, then followed by one direct call, so the first layout does
    // not depend on a resize event.
    FPageBar->OnResize = [this](TObject*) { LayoutPageChips(); };
    LayoutPageChips();
}

// The chips stand 34 pixels apart (at 96 dpi) while they fit the bar's height, closer together when
// they do not (down to 24), so that every page can be reached in a smaller window too.
void TGalleryForm::LayoutPageChips() {
    // Also keeps the division by count below from dividing by zero.
    if (FPages.empty())
        return;
    const int top = FPageBar->ScaleValue(10), gap = FPageBar->ScaleValue(6);
    const int count = static_cast<int>(FPages.size());
    // At 96 dpi with 25 pages, a bar 700 high gives (700 - 10 - 6) / 25 = 27, between the limits
    // of 24 and 34. The chips are then 21 high with gaps of 6, and the last one ends at 10 + 24 *
    // 27 + 21 = 679.
    const int pitch = std::clamp((FPageBar->Height() - top - gap) / count, FPageBar->ScaleValue(24),
                                 FPageBar->ScaleValue(34));
    for (int i = 0; i < count; ++i) {
        TChip* chip = FPages[i].first;
        chip->SetBounds(chip->Left(), top + i * pitch, chip->Width(), pitch - gap);
    }
}

void TGalleryForm::AfterConstruction() {
    TForm::AfterConstruction();
    // The point 0,0 lies on the primary monitor, whose work area leaves out the taskbar.
    TMonitor monitor = Screen->MonitorFromPoint({0, 0});
    TRect work = monitor.WorkareaRect;
    // A window that already fits keeps its position and size. Otherwise it moves to the work
    // area's corner and shrinks just in the direction that is too large; an empty work area
    // changes nothing.
    if (!work.IsEmpty() && (Width() > work.Width() || Height() > work.Height()))
        SetBounds(work.Left, work.Top, std::min(Width(), work.Width()), std::min(Height(), work.Height()));
}

bool TGalleryForm::ShowPage(const std::wstring& Caption) {
    // The caption is looked up before anything is changed, so an unknown one leaves the current
    // page on show.
    bool found = false;
    for (auto& [chip, page] : FPages)
        found |= SameText(chip->Caption(), Caption);
    if (!found)
        return false;
    for (auto& [chip, page] : FPages) {
        bool current = SameText(chip->Caption(), Caption);
        chip->SetChecked(current);
        page->SetVisible(current);
    }
    return true;
}

void TGalleryForm::ShowPageOnly() {
    FStyleBar->SetVisible(false);
    FPageBar->SetVisible(false);
    FStatus->SetVisible(false);
    SetBorderStyle(bsNone);
}

bool TGalleryForm::ChooseStyle(const std::wstring& Name) {
    // When the style is refused, the chips and the status text keep describing the one still
    // active.
    if (!TStyleManager::TrySetStyle(Name))
        return false;
    // Chips are made once, in the constructor, so a style first loaded from a file later has none,
    // and choosing it leaves the chips unchecked.
    for (TChip* chip : FStyleChips)
        chip->SetChecked(SameText(chip->Caption(), Name));
    SetStyleStatus(L"Style: " + TStyleManager::ActiveStyle()->Name());
    return true;
}

void TGalleryForm::WatchStyleFile(const std::wstring& FileName) {
    // One watcher serves repeated calls; a later call points it at another file and keeps the
    // handler.
    if (!FStyleFile) {
        FStyleFile = new TStyleFileWatcher(this);
        FStyleFile->OnChange = [this](TObject*) { LoadStyleFile(); };
    }
    FStyleFile->Watch(FileName);
    // Loads at once instead of waiting for the first change on disk. It follows Watch because
    // LoadStyleFile takes the file name from the watcher.
    LoadStyleFile();
}

void TGalleryForm::LoadStyleFile() {
    const std::wstring& file = FStyleFile->FileName();
    try {
        const std::wstring name = TStyleManager::ReloadFromFile(file);
        // Marks the chips and writes the short status text, which the longer one with file and
        // time below then replaces.
        ChooseStyle(name);
        SYSTEMTIME t;
        GetLocalTime(&t);
        // A time such as 09:05:07 takes 8 characters and the terminator, well inside the 16.
        wchar_t at[16];
        swprintf(at, 16, L"%02u:%02u:%02u", t.wHour, t.wMinute, t.wSecond);
        SetStyleStatus(L"Style: " + name + L", loaded from " + file + L" at " + at);
    } catch (const EStyleFileError& e) {
        // The active style is read again for the message, so it names the one really in use after
        // the failed load.
        SetStyleStatus(L"Style file not loaded (\"" + TStyleManager::ActiveStyle()->Name() +
                               L"\" stays): " + e.Message());
    }
}

TControl* TGalleryForm::BuildTransparencyPage() {
    auto* backdrop = new TBackdrop(this);
    backdrop->SetName(L"Backdrop");
    // Positions are relative to the card's parent. The innermost card's offsets add up to 24 + 16
    // + 16 = 56 across and 140 + 84 + 80 = 304 down on the backdrop, so it lies over two other
    // cards and the stripes.
    AddCard(backdrop, Bounds(24, 24, 300, 96), L"Transparent",
            L"Paints the captured image of its parent, then itself.", clWhite);
    TCard* outer = AddCard(backdrop, Bounds(24, 140, 300, 290), L"Nested",
                           L"Transparent controls inside a transparent control.", clNavy);
    TCard* inner =
        AddCard(outer, Bounds(16, 84, 268, 190), L"Inner card", L"Shows both cards and the stripes.", clTeal);
    AddCard(inner, Bounds(16, 80, 236, 90), L"Innermost", L"Three levels deep.", clWhite);
    TCard* blurred =
        AddCard(backdrop, Bounds(356, 24, 340, 200), L"Blurred background",
                L"BlurBackground: the parent's image is blurred before the card paints on it.", clWhite);
    blurred->SetBlurBackground(true);
    blurred->SetBlurBackgroundAmount(6);
    AddCard(backdrop, Bounds(356, 244, 340, 186), L"Hover me",
            L"A hover repaints the card alone, with the background it captured before.", clPurple);
    return backdrop;
}

TCard* TGalleryForm::AddCard(TWinControl* Parent, const TRect& R, const std::wstring& Title,
                             const std::wstring& Detail, TColor Tint) {
    // The form owns the card whatever its parent is, and the parent is set last, once the card has
    // its content.
    auto* card = new TCard(this);
    card->SetBoundsRect(R);
    card->SetCaption(Title);
    card->SetDetail(Detail);
    card->SetTint(Tint);
    card->SetParent(Parent);
    return card;
}

} // namespace gallery
