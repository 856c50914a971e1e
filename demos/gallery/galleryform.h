// The gallery's main window: a style chooser along the top, the pages along the left, and the
// kit's controls on show.
#pragma once
#include <string>
#include <vector>
#include "demos/gallery/elementsheet.h"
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
    // Makes a style active and marks its chip.
    bool ChooseStyle(const std::wstring& Name);
    // Loads a style file, makes it active, and loads it again whenever it changes on disk, keeping
    // the page shown; a version that does not load leaves the last good one active and its error
    // in the status line.
    void WatchStyleFile(const std::wstring& FileName);
    // Hides the style chooser, the page list, the status line and the frame, so that the page is all
    // the window shows (for screenshots of one page).
    void ShowPageOnly();
    // The status line's text.
    std::wstring StatusText() const { return FStatus->SimpleText(); }

  private:
    void AddPage(const std::wstring& Caption, TControl* Page);
    void FitPageChips();
    void LayoutPageChips();
    TCard* AddCard(TWinControl* Parent, const TRect& Bounds, const std::wstring& Title,
                   const std::wstring& Detail, TColor Tint);
    TControl* BuildTransparencyPage();
    void LoadStyleFile();

    TBar* FStyleBar = nullptr;
    TBar* FPageBar = nullptr;
    TzkStatusBar* FStatus = nullptr;
    TStyleFileWatcher* FStyleFile = nullptr;
    std::vector<TChip*> FStyleChips;
    std::vector<std::pair<TChip*, TControl*>> FPages;
};

} // namespace gallery
