/*
 * Shows a tabs bar above a host panel that holds small borderless forms as documents. The
 * constructor builds the bar and the host; CreateWnd adds the first four documents, and the button
 * adds more through AddDocument. A document joins the bar by naming it as its visual manager and
 * is parented into the host, which it fills.
 */
#include "demos/gallery/formtabspage.h"

namespace gallery {

TFormTabsPage::TFormTabsPage(TComponent* AOwner) : TzkPanel(AOwner) {
    SetStyleKind(zkpsFormBackground);

    auto* heading = new TzkLabel(this);
    heading->SetCaption(L"A tabs bar tracking the document forms below it: click a tab to bring its form up, "
                        L"drag tabs to reorder them, close them with their button, hover a cut caption.");
    heading->SetWordWrap(true);
    heading->SetBounds(16, 12, 900, 40);
    heading->SetParent(this);

    auto* add = new TzkButton(this);
    add->SetCaption(L"New document");
    add->SetBounds(16, 56, 140, 30);
    add->SetParent(this);
    add->OnClick = [this](TObject*) {
        TForm* form = AddDocument(L"Document " + std::to_wstring(FNextDocument));
        form->Show();
    };

    auto* frame = new TzkPanel(this);
    frame->SetBounds(16, 100, 900, 420);
    frame->SetBorderStyle(zkpbsFlat);
    frame->SetParent(this);

    FBar = new TzkFormTabsBar(this);
    FBar->SetHeight(32);
    FBar->SetTabMaxWidth(180);
    FBar->SetShowTabsMenuButton(true);
    FBar->TabOptions()->SetShowCloseButton(true);
    FBar->TabOptions()->SetShowFormIcon(true);
    FBar->TabOptions()->SetShowHintForTruncatedCaption(true);
    // A tab stop here, so that the keyboard reaches the documents: the arrows move between the
    // tabs, Enter or Space brings the focused tab's form up.
    FBar->SetTabStop(true);
    FBar->SetParent(frame);

    FHost = new TzkPanel(this);
    FHost->SetAlign(alClient);
    FHost->SetParent(frame);
}

void TFormTabsPage::CreateWnd() {
    TzkPanel::CreateWnd();
    // A control's window can be destroyed and made again, which runs CreateWnd again; the flag
    // keeps the four starting documents from being added twice.
    if (FDocumentsMade)
        return;
    FDocumentsMade = true;
    AddDocument(L"Notes")->SetVisible(true);
    AddDocument(L"Report for the second quarter of the year, final version")->SetVisible(true);
    AddDocument(L"Ideas")->SetVisible(true);
    AddDocument(L"Letter")->SetVisible(true);
}

TForm* TFormTabsPage::AddDocument(const std::wstring& Caption) {
    // The four starting documents count too, so FNextDocument is 5 afterwards and the button's
    // first form is "Document 5": its caption is composed before this increment.
    ++FNextDocument;
    auto* form = new TForm(this);
    form->SetVisualManager(FBar);
    form->SetCaption(Caption);
    form->SetBorderStyle(bsNone);
    // The style's window colour, so the document's text reads in every style.
    form->SetColor(clWindow);
    // The default close action only hides a form; caFree destroys it, so closed documents do not
    // pile up under the page.
    form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    auto* text = new TzkLabel(form);
    text->SetCaption(Caption);
    text->SetBounds(20, 20, 600, 60);
    text->SetWordWrap(true);
    text->SetParent(form);
    form->SetParent(FHost);
    form->SetAlign(alClient);
    // The bounds above are 96 dpi values, and a form made after the page was scaled has to be
    // brought to the page's current PPI itself.
    form->ScaleForPPI(CurrentPPI());
    return form;
}

} // namespace gallery
