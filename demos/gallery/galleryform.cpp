#include "demos/gallery/galleryform.h"

namespace gallery {

TGalleryForm::TGalleryForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetName(L"GalleryForm");
    SetCaption(L"Zelkova Gallery");
    SetPosition(poScreenCenter);
    SetClientSize(720, 460);

    auto* backdrop = new TBackdrop(this);
    backdrop->SetName(L"Backdrop");
    backdrop->SetAlign(alClient);
    backdrop->SetParent(this);

    AddCard(backdrop, Bounds(24, 24, 300, 96), L"Transparent",
            L"Paints the captured image of its parent, then itself.", clWhite);
    TCard* outer = AddCard(backdrop, Bounds(24, 140, 300, 290), L"Nested",
                           L"Transparent controls inside a transparent control.", clNavy);
    TCard* inner = AddCard(outer, Bounds(16, 84, 268, 190), L"Inner card", L"Shows both cards and the stripes.",
                           clTeal);
    AddCard(inner, Bounds(16, 80, 236, 90), L"Innermost", L"Three levels deep.", clWhite);

    TCard* blurred = AddCard(backdrop, Bounds(356, 24, 340, 200), L"Blurred background",
                             L"BlurBackground: the parent's image is blurred before the card paints on it.",
                             clWhite);
    blurred->SetBlurBackground(true);
    blurred->SetBlurBackgroundAmount(6);

    AddCard(backdrop, Bounds(356, 244, 340, 186), L"Hover me",
            L"A hover repaints the card alone, with the background it captured before.", clPurple);
    EndLoading();
}

TCard* TGalleryForm::AddCard(TWinControl* Parent, const TRect& R, const std::wstring& Title,
                             const std::wstring& Detail, TColor Tint) {
    auto* card = new TCard(this);
    card->SetBoundsRect(R);
    card->SetCaption(Title);
    card->SetDetail(Detail);
    card->SetTint(Tint);
    card->SetParent(Parent);
    return card;
}

}  // namespace gallery
