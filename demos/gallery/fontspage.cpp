/*
 * Builds a page of font pickers that stay in step and drive a sample text. A family picked in the
 * list or the combo box goes through FamilyChosen to both of them, to the size box and then to the
 * preview; a new size goes straight to UpdatePreview. The check box filters the two family pickers
 * alike.
 */
#include "demos/gallery/fontspage.h"
#include "demos/gallery/showcase.h"

namespace gallery {

namespace {

const TPageHeading Headings[] = {{8, L"Font families (TrueType ones marked), the same list in a combo box, "
                                     L"and the sizes of the chosen family"},
                                 {150, L"Preview", 292}};

} // namespace

TFontsPage::TFontsPage(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);

    FList = new TzkFontListBox(this);
    FList->SetBounds(12, 30, 260, 440);
    FList->SetItemHeight(22);
    FList->SetParent(this);

    FCombo = new TzkFontComboBox(this);
    FCombo->SetBounds(292, 30, 240, 24);
    FCombo->SetDropDownCount(12);
    FCombo->SetItemHeight(22);
    FCombo->SetParent(this);

    FSizes = new TzkFontSizeComboBox(this);
    FSizes->SetBounds(552, 30, 70, 24);
    FSizes->SetDropDownCount(12);
    FSizes->SetParent(this);

    FTrueTypeOnly = new TzkCheckBox(this);
    FTrueTypeOnly->SetCaption(L"TrueType only");
    FTrueTypeOnly->SetBounds(292, 70, 200, 24);
    FTrueTypeOnly->SetParent(this);

    FPreview = new TzkLabel(this);
    FPreview->SetWordWrap(true);
    FPreview->SetBounds(292, 172, 560, 298);
    FPreview->SetCaption(L"The quick brown fox jumps over the lazy dog. 0123456789");
    FPreview->SetParent(this);

    FList->OnClick = [this](TObject*) { FamilyChosen(FList->FontName()); };
    FCombo->OnClick = [this](TObject*) { FamilyChosen(FCombo->FontName()); };
    FSizes->OnChange = [this](TObject*) { UpdatePreview(); };
    FTrueTypeOnly->OnClick = [this](TObject*) {
        FList->SetTrueTypeOnly(FTrueTypeOnly->Checked());
        FCombo->SetTrueTypeOnly(FTrueTypeOnly->Checked());
    };
    FSizes->SetText(L"20");
    // Kept until the lists exist.
    FList->SetFontName(L"Tahoma");
    FCombo->SetFontName(L"Tahoma");
    FSizes->SetFontName(L"Tahoma");
    // Called outright, so the starting font shows whether or not the setters above fire the
    // handlers.
    UpdatePreview();
}

void TFontsPage::FamilyChosen(const std::wstring& Name) {
    // A picker with nothing selected reports an empty name; returning here keeps the family the
    // others already show.
    if (Name.empty())
        return;
    FList->SetFontName(Name);
    FCombo->SetFontName(Name);
    FSizes->SetFontName(Name);
    UpdatePreview();
}

void TFontsPage::UpdatePreview() {
    // The list's name wins and the combo box stands in when the list has none. If both are empty,
    // the label keeps its family.
    const std::wstring name = FList->FontName().empty() ? FCombo->FontName() : FList->FontName();
    if (!name.empty())
        FPreview->Font()->SetName(name);
    // A size of 0 skips the call, so the preview stays at its last size.
    if (const int size = FSizes->GetSizeValue())
        FPreview->Font()->SetSize(size);
}

void TFontsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
