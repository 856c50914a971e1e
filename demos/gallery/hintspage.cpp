/*
 * Sets up three hint components and a row of buttons that show them on hover, and below it
 * controls with ordinary hint texts. HoverHint ties a button's enter and leave events to one hint
 * component, so the components must exist before the buttons are wired. The page owns two of them;
 * the third belongs to the page's owner and waits for a click that turns it on for the whole
 * application.
 */
#include "demos/gallery/hintspage.h"
#include "demos/gallery/showcase.h"
#include "vcl/stdctrls/edits.h"

namespace gallery {

namespace {

// The numbers lie 28 above the control rows, 8 for 36 and 110 for 138, so a moved row needs its
// heading moved too.
const TPageHeading Headings[] = {
    {8, L"Hover a button: its hint follows the active style"},
    {110, L"Ordinary control hints: plain until the hint component serves the application"}};

// A round badge with a check mark: the titled hint's image.
void AddBadge(TCustomImageList* List) {
    TBitmap bmp(32, 32);
    bmp.SetPixelFormat(pf24bit);
    // Fuchsia is the mask colour passed to AddMasked, so these corners become transparent; the
    // badge itself must not use it.
    bmp.Canvas()->Brush()->SetColor(clFuchsia);
    bmp.Canvas()->FillRect(TRect(0, 0, 32, 32));
    TColor green = RGBColor(46, 160, 67);
    bmp.Canvas()->Brush()->SetColor(green);
    bmp.Canvas()->Pen()->SetColor(green);
    bmp.Canvas()->Ellipse(TRect(1, 1, 31, 31));
    bmp.Canvas()->Pen()->SetColor(clWhite);
    bmp.Canvas()->Pen()->SetWidth(3);
    bmp.Canvas()->MoveTo(9, 16);
    bmp.Canvas()->LineTo(14, 21);
    bmp.Canvas()->LineTo(23, 11);
    List->AddMasked(&bmp, clFuchsia);
}

} // namespace

THintsPage::THintsPage(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);

    FHint = new TzkHint(this);
    FFadeHint = new TzkHint(this);
    FFadeHint->SetAlphaBlend(true);
    // About nine tenths opaque, 230 of 255, so the faded hint stays slightly see-through.
    FFadeHint->SetAlphaBlendValue(230);
    FFadeHint->SetAlphaBlendAnimation(true);
    // The application's hint component belongs to the main form, where the hint window looks for it.
    FAppHint = new TzkHint(AOwner);
    FImages = new TCustomImageList(this, 32, 32);
    AddBadge(FImages);

    TzkButton* plain = AddButton(L"Plain hint", 12, 36);
    HoverHint(plain, FHint, [this] { FHint->ActivateHint(L"A plain hint@@on two lines"); });
    TzkButton* titled = AddButton(L"Titled hint with an image", 232, 36);
    HoverHint(titled, FHint, [this] {
        // Image 0 is the badge, the one picture added to the list.
        FHint->ActivateHintEx(L"Saved", L"Every change is kept@@in the document's history.", 0, FImages);
    });
    TzkButton* under = AddButton(L"Hint under this button", 452, 36);
    HoverHint(under, FHint, [this, under] {
        // Worked out at each hover, because the window may have moved since. With the corner at
        // 500, 300 on screen, the 200 x 34 button gives the rectangle 500, 300, 700, 334.
        TPoint o = under->ClientToScreen({0, 0});
        FHint->ActivateHint(TRect(o.X, o.Y, o.X + under->Width(), o.Y + under->Height()),
                            L"Centred under the button", false);
    });
    TzkButton* faded = AddButton(L"Faded hint", 672, 36);
    HoverHint(faded, FFadeHint, [this] { FFadeHint->ActivateHint(L"This hint fades in"); });

    TzkButton* control = AddButton(L"Control with a hint", 12, 138);
    control->SetHint(L"An ordinary control hint");
    control->SetShowHint(true);
    auto* edit = new TEdit(this);
    edit->SetBounds(232, 142, 200, 24);
    edit->SetText(L"Edit box with a hint");
    edit->SetHint(L"Type here|The short part before the bar is shown");
    edit->SetShowHint(true);
    edit->SetParent(this);
    TzkButton* styled = AddButton(L"Use styled hints for controls", 452, 138, 240);
    styled->SetHint(L"Click: every control hint uses the styled hint window");
    styled->SetShowHint(true);
    // Works one way: nothing on this page switches the styled hints off again.
    styled->OnClick = [this](TObject*) { FAppHint->SetActiveForApplication(true); };
}

TzkButton* THintsPage::AddButton(const std::wstring& Caption, int X, int Y, int W) {
    auto* b = new TzkButton(this);
    b->SetBounds(X, Y, W, 34);
    b->SetCaption(Caption);
    b->SetParent(this);
    return b;
}

// Show runs on each entry, so it can use current positions. It has to activate the same component
// that is passed as Hint, since that is the one hidden on leave.
void THintsPage::HoverHint(TzkButton* Button, TzkHint* Hint, std::function<void()> Show) {
    Button->OnMouseEnter = [Show](TObject*) { Show(); };
    Button->OnMouseLeave = [Hint](TObject*) { Hint->HideHint(); };
}

void THintsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
