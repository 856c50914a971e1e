// The gallery page of gallery menus: a styled button, a GDI+ button and a split button that drop down
// grids of colour swatches and shapes with header and button rows, four buttons whose menus are
// anchored at the edges of the screen's work area, and a button that opens its menu above itself.
#pragma once
#include "kit/controls/button.h"
#include "kit/controls/gallerymenu.h"
#include "kit/gpcontrols/gpbutton.h"

namespace gallery {

using namespace zk;

class TGalleryMenuPage : public TzkCustomControl {
    VCL_CLASS(TGalleryMenuPage, TzkCustomControl)
  public:
    explicit TGalleryMenuPage(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;

  private:
    // Draws the swatches and shapes at Size x Size pixels.
    void BuildImages(int Size);
    TzkButton* AddButton(const std::wstring& Caption, int X, int Y, int W);
    void Report(const std::wstring& Text);

    TCustomImageList* FSwatchImages;
    TCustomImageList* FShapeImages;
    TzkGalleryMenu* FColours;
    TzkGalleryMenu* FShapes;
    int FImageSize = 32;
    std::wstring FLastChoice;
};

} // namespace gallery
