// The gallery's main window: the kit's controls on show.
#pragma once
#include "demos/gallery/showcase.h"

namespace gallery {

class TGalleryForm : public TForm {
    VCL_CLASS(TGalleryForm, TForm)
public:
    explicit TGalleryForm(TComponent* AOwner);

private:
    TCard* AddCard(TWinControl* Parent, const TRect& Bounds, const std::wstring& Title, const std::wstring& Detail,
                   TColor Tint);
};

}  // namespace gallery
