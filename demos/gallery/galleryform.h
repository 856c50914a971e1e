// The gallery's main window: a style chooser along the top, the pages along the left, and the
// kit's controls on show.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "demos/gallery/elementsheet.h"
#include "demos/gallery/focusreport.h"
#include "demos/gallery/gpbuttonspage.h"
#include "demos/gallery/labelspage.h"
#include "demos/gallery/panelspage.h"
#include "demos/gallery/primitivessheet.h"
#include "demos/gallery/showcase.h"
#include "demos/gallery/stylefilewatcher.h"
#include "kit/controls/statusbar.h"

namespace gallery {

class TGalleryForm : public TForm {
    VCL_CLASS(TGalleryForm, TForm)
  public:
    explicit TGalleryForm(TComponent* AOwner);
    // Scaled to the screen, the window still fits its monitor.
    void AfterConstruction() override;
    // Shows the page of that caption (case-insensitive); false when there is none.
    bool ShowPage(const std::wstring& Caption);
    // The pages in the order of the page bar, with their captions.
    std::vector<std::pair<std::wstring, TControl*>> Pages() const {
        std::vector<std::pair<std::wstring, TControl*>> pages;
        for (auto& [chip, page] : FPages)
            pages.emplace_back(chip->Caption(), page);
        return pages;
    }
    // Makes a style active and marks its chip.
    bool ChooseStyle(const std::wstring& Name);
    // Loads a style file, makes it active, and loads it again whenever it changes on disk, keeping
    // the page shown; a version that does not load leaves the last good one active and its error
    // in the status line.
    void WatchStyleFile(const std::wstring& FileName);
    // Hides the style chooser, the page list, the status line and the frame, so that the page is all
    // the window shows (for screenshots of one page).
    void ShowPageOnly();
    // The status line's text: the style, then what the focused control reports to screen readers.
    std::wstring StatusText() const { return FStatus->Panels()->Items(0)->Text(); }
    std::wstring FocusText() const { return FStatus->Panels()->Items(1)->Text(); }

  private:
    void AddPage(const std::wstring& Caption, TControl* Page);
    void FitPageChips();
    void LayoutPageChips();
    TCard* AddCard(TWinControl* Parent, const TRect& Bounds, const std::wstring& Title,
                   const std::wstring& Detail, TColor Tint);
    TControl* BuildTransparencyPage();
    void LoadStyleFile();
    void SetStyleStatus(const std::wstring& Text) { FStatus->Panels()->Items(0)->SetText(Text); }

    TBar* FStyleBar = nullptr;
    TBar* FPageBar = nullptr;
    TzkStatusBar* FStatus = nullptr;
    TStyleFileWatcher* FStyleFile = nullptr;
    std::unique_ptr<TFocusReport> FFocusReport;
    std::vector<TChip*> FStyleChips;
    std::vector<std::pair<TChip*, TControl*>> FPages;
};

} // namespace gallery
