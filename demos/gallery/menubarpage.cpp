/*
 * Offers two sample windows that show main menus: a plain form and an MDI frame with documents.
 * The page itself holds a text and the openers; each opener calls a method that builds a new
 * window through NewWindow, attaches the styling component and the menu, and returns the form.
 * Menus are put together with AddItem, and documents with NewDocument, both when the frame opens
 * and from its New command. The windows belong to the application rather than the page and free
 * themselves on closing.
 */
#include "demos/gallery/menubarpage.h"
#include <string>
#include "demos/gallery/windowopeners.h"
#include "kit/formtabsbar/formtabsbar.h"
#include "kit/styledform/styledform.h"
#include "vcl/imglist/imglist.h"
#include "vcl/menus/menus.h"
#include "vcl/stdctrls/edits.h"

namespace gallery {

namespace {
// Owner decides who frees the item, Parent where it appears; the two are independent. Items are
// appended, so the order of the calls is the order in the menu, and a caption of "-" makes a
// separator. The item is returned so that callers can attach a handler directly.
TMenuItem* AddItem(TMenuItem* Parent, TComponent* Owner, const wchar_t* Caption, TShortCut ShortCut = 0) {
    auto* item = new TMenuItem(Owner);
    item->SetCaption(Caption);
    item->SetShortCut(ShortCut);
    Parent->Add(item);
    return item;
}

// Four 16 x 16 images: filled squares with a darker rim.
TImageList* MakeImages(TComponent* Owner) {
    auto* images = new TImageList(Owner);
    images->SetSize(16, 16);
    for (TColor c : {TColor(0x3C8CE0), TColor(0x40A040), TColor(0x3050D0), TColor(0xB07030)}) {
        TBitmap b(16, 16);
        b.Canvas()->Brush()->SetColor(clFuchsia);
        b.Canvas()->FillRect({0, 0, 16, 16});
        b.Canvas()->Brush()->SetColor(c);
        // Halves the three colour channels in one step. The mask drops the bit that an odd channel
        // would shift into its neighbour: 0x3C8CE0 becomes 0x1E4670.
        b.Canvas()->Pen()->SetColor(TColor((c >> 1) & 0x7F7F7F));
        b.Canvas()->Rectangle(2, 2, 14, 14);
        images->AddMasked(&b, clFuchsia);
    }
    return images;
}

// A document of the MDI frame: a memo whose changes make closing ask first.
TForm* NewDocument(TForm* Frame, TzkFormTabsBar* Bar, const std::wstring& Caption) {
    // The frame owns the document, and the document owns its memo and menu, so closing either
    // releases all that lies below it.
    auto* doc = new TForm(Frame);
    doc->SetFormStyle(fsMDIChild);
    doc->SetVisualManager(Bar);
    doc->SetCaption(Caption);
    doc->SetBounds(0, 0, 320, 200);
    doc->SetColor(clWindow);
    new TzkStyledForm(doc);
    auto* memo = new TMemo(doc);
    memo->SetAlign(alClient);
    memo->SetParent(doc);
    memo->Lines()->Add(L"Type here: closing a changed document asks first.");
    // Clears the flag after the first line is added, so that an untouched document closes without
    // a question.
    memo->SetModified(false);
    auto* menu = new TMainMenu(doc);
    TMenuItem* format = AddItem(menu->Items(), doc, L"F&ormat");
    // Group indices order the merged menu bar: 5 places Format after the frame's File, which keeps
    // the default 0, and before Window (9) and Help (10).
    format->SetGroupIndex(5);
    TMenuItem* wrap = AddItem(format, doc, L"&Word wrap");
    wrap->SetAutoCheck(true);
    wrap->SetChecked(true);
    wrap->OnClick = [memo, wrap](TObject*) { memo->SetWordWrap(wrap->Checked()); };
    doc->SetMenu(menu);
    // An unmodified memo leaves CanClose as it came in. Otherwise Cancel keeps the document open,
    // and either other answer lets it close.
    doc->OnCloseQuery = [doc, memo](TObject*, bool& CanClose) {
        if (!memo->Modified())
            return;
        const std::wstring text = L"Save the changes to " + doc->Caption() + L"?";
        const int answer =
            MessageBoxW(doc->Handle(), text.c_str(), L"Close document", MB_YESNOCANCEL | MB_ICONQUESTION);
        CanClose = answer != IDCANCEL;
    };
    // An MDI child would by default be minimized on closing; caFree destroys it instead.
    doc->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    // The sizes above are in 96-dpi units. Scaling comes after the controls are in place, and uses
    // the frame's current value so that documents added later match it too.
    doc->ScaleForPPI(Frame->CurrentPPI());
    doc->AfterConstruction();
    return doc;
}
} // namespace

TMenuBarPage::TMenuBarPage(TComponent* AOwner) : TzkPanel(AOwner) {
    SetStyleKind(zkpsFormBackground);
    auto* heading = new TzkLabel(this);
    heading->SetCaption(
        L"Windows with a main menu: under a style the kit draws the menu bar in the frame and "
        L"runs it (mouse, Alt and F10, the arrows across the bar and into the system menu). "
        L"The MDI frame shows its documents as tabs; a maximized document puts its icon and "
        L"buttons into the bar.");
    heading->SetWordWrap(true);
    heading->SetBounds(16, 12, 900, 40);
    heading->SetParent(this);
    AddWindowOpeners(this, {
                               {L"Form with a main menu", [this] { return OpenMenuForm(); }},
                               {L"MDI frame", [this] { return OpenMDIFrame(); }},
                           });
}

// Bounds and contents in 96-dpi units; the opener scales the whole window once it is built.
TForm* TMenuBarPage::NewWindow(const std::wstring& Caption, int Left, int Top, int Width, int Height) {
    // Owned by the application, so the window does not depend on the page. Closing a form normally
    // just hides it; the OnClose handler below frees it, as otherwise each opening would leave a
    // hidden form behind.
    auto* form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetCaption(Caption);
    form->SetColor(clWindow);
    form->SetBounds(Left, Top, Width, Height);
    form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    return form;
}

TForm* TMenuBarPage::OpenMenuForm() {
    TForm* form = NewWindow(L"Main menu", 380, 80, 620, 360);
    new TzkStyledForm(form);
    auto* status = new TzkLabel(form);
    status->SetCaption(L"Choose a command.");
    status->SetBounds(16, 16, 560, 24);
    status->SetParent(form);
    // Each OnClick gets its own copy of this handler. It holds the label's pointer, which is valid
    // as long as the items are, since the form owns both.
    auto report = [status](TObject* Sender) {
        if (auto* item = dynamic_cast<TMenuItem*>(Sender))
            status->SetCaption(L"Chose " + item->Caption());
    };
    auto* menu = new TMainMenu(form);
    menu->SetImages(MakeImages(form));
    TMenuItem* file = AddItem(menu->Items(), form, L"&File");
    TMenuItem* item = AddItem(file, form, L"&New", static_cast<TShortCut>('N' | scCtrl));
    item->SetImageIndex(0);
    item->OnClick = report;
    item = AddItem(file, form, L"&Open...", static_cast<TShortCut>('O' | scCtrl));
    item->SetImageIndex(1);
    item->OnClick = report;
    item = AddItem(file, form, L"&Save", static_cast<TShortCut>('S' | scCtrl));
    item->SetEnabled(false);
    AddItem(file, form, L"-");
    TMenuItem* recent = AddItem(file, form, L"&Recent");
    for (const wchar_t* name : {L"&1 notes.txt", L"&2 report.txt", L"&3 letter.txt"})
        AddItem(recent, form, name)->OnClick = report;
    AddItem(file, form, L"-");
    // Goes through Close, so the form's OnClose handler decides what happens and frees it.
    AddItem(file, form, L"E&xit")->OnClick = [form](TObject*) { form->Close(); };
    TMenuItem* edit = AddItem(menu->Items(), form, L"&Edit");
    for (const wchar_t* name : {L"&Undo", L"Cu&t", L"&Copy", L"&Paste"})
        AddItem(edit, form, name)->OnClick = report;
    TMenuItem* view = AddItem(menu->Items(), form, L"&View");
    for (const wchar_t* name : {L"&Toolbar", L"&Status bar"}) {
        item = AddItem(view, form, name);
        item->SetAutoCheck(true);
        item->SetChecked(true);
        item->OnClick = report;
    }
    AddItem(view, form, L"-");
    for (const wchar_t* name : {L"S&mall icons", L"&Large icons"}) {
        item = AddItem(view, form, name);
        // Radio items with the same group index exclude one another within their menu: checking
        // one clears the other. This index is separate from those that order an MDI menu bar.
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
        item->SetAutoCheck(true);
        item->OnClick = report;
    }
    // Index 3 is "Small icons": the toolbar, the status bar and the separator take 0 to 2. An item
    // inserted above it shifts this number.
    view->Items(3)->SetChecked(true);
    TMenuItem* disabled = AddItem(menu->Items(), form, L"&Tools");
    disabled->SetEnabled(false);
    AddItem(disabled, form, L"&Options");
    TMenuItem* help = AddItem(menu->Items(), form, L"&Help");
    help->SetRightJustify(true);
    help->SetImageIndex(3);
    AddItem(help, form, L"&About")->OnClick = report;
    form->SetMenu(menu);
    return form;
}

TForm* TMenuBarPage::OpenMDIFrame() {
    TForm* frame = NewWindow(L"Documents", 360, 60, 760, 520);
    frame->SetFormStyle(fsMDIForm);
    new TzkStyledForm(frame);
    auto* bar = new TzkFormTabsBar(frame);
    bar->SetAlign(alTop);
    bar->SetHeight(32);
    bar->TabOptions()->SetShowCloseButton(true);
    bar->SetParent(frame);
    frame->SetVisualManager(bar);
    auto* menu = new TMainMenu(frame);
    TMenuItem* file = AddItem(menu->Items(), frame, L"&File");
    // Starts at 3 for the documents opened at the end, so the first new one is "Document 4". The
    // handler outlives this method and may be copied, which is why the counter is shared and not a
    // local int. Numbers are not reused after a document closes.
    auto count = std::make_shared<int>(3);
    AddItem(file, frame, L"&New document", static_cast<TShortCut>('N' | scCtrl))->OnClick =
        [frame, bar, count](TObject*) { NewDocument(frame, bar, L"Document " + std::to_wstring(++*count)); };
    AddItem(file, frame, L"&Close document")->OnClick = [frame](TObject*) {
        // ActiveMDIChild is null when no document is open. Close, unlike deleting the child, still
        // lets a changed document ask first.
        if (TCustomForm* child = frame->ActiveMDIChild())
            child->Close();
    };
    AddItem(file, frame, L"-");
    AddItem(file, frame, L"E&xit")->OnClick = [frame](TObject*) { frame->Close(); };
    TMenuItem* window = AddItem(menu->Items(), frame, L"&Window");
    // Leaves a gap above File's 0 for the documents' own menus, such as Format with 5; Help takes
    // 10 to stay last.
    window->SetGroupIndex(9);
    AddItem(window, frame, L"&Cascade")->OnClick = [frame](TObject*) { frame->Cascade(); };
    AddItem(window, frame, L"&Tile")->OnClick = [frame](TObject*) { frame->Tile(); };
    AddItem(window, frame, L"&Arrange icons")->OnClick = [frame](TObject*) { frame->ArrangeIcons(); };
    TMenuItem* help = AddItem(menu->Items(), frame, L"&Help");
    help->SetGroupIndex(10);
    help->SetRightJustify(true);
    AddItem(help, frame, L"&About");
    frame->SetMenu(menu);
    // Names the menu in which the open documents are listed for switching between them.
    frame->SetWindowMenu(window);
    // MDI children are windows inside the frame's client window, so the frame's handle must exist
    // before the first document is made.
    frame->HandleNeeded();
    for (const wchar_t* name : {L"Document 1", L"Document 2", L"Document 3"})
        NewDocument(frame, bar, name);
    return frame;
}

} // namespace gallery
