// The catalogue's code, one snippet per control family (see snippets.h). The lines between
// "// catalogue: NAME" and "// end" are what docs/controls.md shows: keep them short and plain, as a
// user would write them in a form's constructor (where Form is this).
#include "tests/catalogue/snippets.h"
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/controls/label.h"
#include "kit/controls/memo.h"
#include "kit/controls/panel.h"
#include "kit/controls/scrollbox.h"
#include "kit/controls/gallerymenu.h"
#include "kit/drawutils/faces.h"
#include "kit/extcontrols/fontlists.h"
#include "kit/extcontrols/fontsizecombobox.h"
#include "kit/extcontrols/framebar.h"
#include "kit/extcontrols/listbox.h"
#include "kit/formtabsbar/formtabsbar.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "kit/gpcontrols/gpglyphbutton.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/gppagers/gppagecontrol.h"
#include "kit/gputils/glyphs.h"
#include "kit/gputils/gputils.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "kit/moderncontrols/pageviewer.h"
#include "kit/styledform/styledform.h"
#include "kit/stylemanager/hint.h"
#include "kit/stylemanager/stylemanager.h"
#include "vcl/forms/frames.h"
#include "vcl/menus/menus.h"
#include "vcl/themes/themes.h"

namespace catalogue {

namespace {

// The form passed to each constructor is the owner, as in VCL, so a snippet never deletes what it
// makes and the pointer it returns is only borrowed. SetParent is what places the control on the
// form. The catalogue test wants the returned control inside a 480 by 320 client area and more
// than a fiftieth of its box unlike the form's colour: this card ends at 316, 136 and needs over
// 300 * 120 / 50 = 720 such pixels.
TControl* Transparency(TForm* Form) {
    // catalogue: transparency
    auto* card = new TzkPanel(Form);
    card->SetStyleKind(zkpsTransparent); // paints its parent's image, then itself
    card->SetBlurBackground(true);       // ... blurred first
    card->SetBlurBackgroundAmount(6);
    card->SetCaption(L"Blurred background");
    card->SetShowCaption(true);
    card->SetBorderStyle(zkpbsFlat);
    card->SetBounds(16, 16, 300, 120);
    card->SetParent(Form);
    // end
    return card;
}

// Paints with the details the style hands out for a button state and a check box state, so both
// follow the style in force for Control. The two boxes share one middle line: the button runs from
// y 8 to 36 and the check box from 14 to 30, both centred on 22. The test's bitmap is 240 by 60,
// and a painting snippet has to leave over 100 changed pixels inside it.
void StyleElements(TCanvas* Canvas, TControl* Control) {
    // catalogue: styleelements
    TCustomStyleServices* style = StyleServices(Control); // the active style (TStyleManager::TrySetStyle)
    style->DrawElement(Canvas->Handle(), style->GetElementDetails(tbPushButtonHot), Bounds(8, 8, 90, 28));
    style->DrawElement(Canvas->Handle(), style->GetElementDetails(tbCheckBoxCheckedNormal),
                       Bounds(110, 14, 16, 16));
    // end
}

// The kit's routines take the rectangle, the state and the control directly, so no element details
// are looked up here. The three boxes stand side by side without overlap, ending at x 98, 130 and
// 220, each centred on y 22, which keeps them inside the test's 240 pixel width.
void Primitives(TCanvas* Canvas, TControl* Control) {
    // catalogue: primitives
    DrawPushButtonFace(Canvas, Bounds(8, 8, 90, 28), zksHot, false, 1.0, Control);
    DrawCheckBox(Canvas, Bounds(108, 8, 22, 28), zksNormal, cbChecked, 1.0, Control);
    DrawProgressBar(Canvas, Bounds(140, 16, 80, 12), 0, 100, 60, Control);
    // end
}

// The caption is switched on separately: SetCaption gives the text and SetShowCaption asks the
// panel to draw it. The same pair appears on the card in Transparency and on the glyph buttons.
TControl* Panels(TForm* Form) {
    // catalogue: panels
    auto* panel = new TzkPanel(Form);
    panel->SetBorderStyle(zkpbsRaised);
    panel->SetCaption(L"A raised panel");
    panel->SetShowCaption(true);
    panel->SetBounds(16, 16, 200, 80);
    panel->SetParent(Form);
    // end
    return panel;
}

// SetParentFont(false) comes before SetParent because a control that follows its parent's font
// takes that font over when it is placed, and the size of 14 would be lost. The box is wider than
// the text; the test needs more than 240 * 32 / 50 = 153 pixels of it to differ from the form.
TControl* Labels(TForm* Form) {
    // catalogue: labels
    auto* label = new TzkLabel(Form);
    label->SetCaption(L"A glowing caption");
    label->Font()->SetSize(14);
    label->SetParentFont(false);
    label->GlowEffect()->SetEnabled(true);
    label->SetBounds(16, 16, 240, 32);
    label->SetParent(Form);
    // end
    return label;
}

// The handler is attached before the button gets its parent, so it is in place by the time the
// button can be clicked. The lambda captures nothing and therefore depends on no local of this
// function.
TControl* Buttons(TForm* Form) {
    // catalogue: buttons
    auto* button = new TzkButton(Form);
    button->SetCaption(L"Save");
    button->SetBounds(16, 16, 110, 30);
    button->OnClick = [](TObject*) { /* ... */ };
    button->SetParent(Form);
    // end
    return button;
}

// The sparsest kind of control in the catalogue, a mark and some text on the form's own face. Its
// box of 140 by 24 has to show more than 67 pixels unlike the form, so a much larger box around
// the same caption could fail the test.
TControl* CheckBoxes(TForm* Form) {
    // catalogue: checkboxes
    auto* check = new TzkCheckBox(Form);
    check->SetCaption(L"Word wrap");
    check->SetChecked(true);
    check->SetBounds(16, 16, 140, 24);
    check->SetParent(Form);
    // end
    return check;
}

// The Graphics object wraps the canvas's device context and is destroyed when the function
// returns, so its drawing is finished before the caller reads the bitmap. Avoid mixing GDI calls
// on the same canvas while it lives. The control is not needed here and stays unnamed; it is in
// the signature because TPaintSnippet asks for it. The glyph squares span x 8 to 40 and 48 to 80.
void GPGlyphs(TCanvas* Canvas, TControl*) {
    // catalogue: gpglyphs
    Gdiplus::Graphics g(Canvas->Handle());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    DrawGPButtonGlyph(&g, TGPRectF(8, 8, 32, 32), zkgpbgkFileOpen, ColorToGPColor(clBlack, 255), 1.0, 2);
    DrawGPButtonGlyph(&g, TGPRectF(48, 8, 32, 32), zkgpbgkDownload, ColorToGPColor(clBlack, 255), 1.0, 2);
    // end
}

// The shape is set through the Options object that belongs to the button, while the light effect
// is a property of the button itself.
TControl* GPButtons(TForm* Form) {
    // catalogue: gpbuttons
    auto* button = new TzkGPButton(Form);
    button->SetCaption(L"Rounded");
    button->Options()->SetShapeStyle(zkgpRoundedRect);
    button->SetFluentLightEffect(true); // a soft light follows the mouse
    button->SetBounds(16, 16, 150, 36);
    button->SetParent(Form);
    // end
    return button;
}

// The glyph comes from a kind the kit draws, so no image list has to be supplied. The layout sets
// the glyph left of the caption, which needs SetShowCaption to appear.
TControl* GlyphButtons(TForm* Form) {
    // catalogue: glyphbuttons
    auto* button = new TzkGPGlyphButton(Form);
    button->GlyphOptions()->SetKind(zkgpbgkFileOpen);
    button->SetCaption(L"Open");
    button->SetShowCaption(true);
    button->SetLayout(blGlyphLeft);
    button->SetBounds(16, 16, 150, 44);
    button->SetParent(Form);
    // end
    return button;
}

// Here the glyph is a character of a font, chosen by index, so the program has to carry that font
// as well as the control's code.
TControl* IconFontButtons(TForm* Form) {
    // catalogue: iconfontbuttons
    auto* button = new TzkGPThemedCharGlyphButton(Form); // needs zk_add_icon_font(program)
    button->GlyphOptions()->SetIndex(0x15);               // the icon font's "home"
    button->SetCaption(L"Home");
    button->SetShowCaption(true);
    button->SetBounds(16, 16, 140, 40);
    button->SetParent(Form);
    // end
    return button;
}

// The items go in before the index, so that 1 names an entry that already exists: counted from
// zero, it is Medium.
TControl* ComboBoxes(TForm* Form) {
    // catalogue: comboboxes
    auto* combo = new TzkComboBox(Form);
    for (const wchar_t* item : {L"Small", L"Medium", L"Large"})
        combo->Items()->Add(item);
    combo->SetItemIndex(1);
    combo->SetBounds(16, 16, 160, 24);
    combo->SetParent(Form);
    // end
    return combo;
}

// The divider splits each string at the bar: "Inbox|12 unread messages" gives the title Inbox and
// the text after it. Three items of 38 pixels take 114 of the 160 pixel height, so the whole list
// fits without scrolling.
TControl* ListBoxes(TForm* Form) {
    // catalogue: listboxes
    auto* list = new TzkListBox(Form);
    for (const wchar_t* item : {L"Inbox|12 unread messages", L"Drafts|2 not sent yet", L"Sent|All that went out"})
        list->Items()->Add(item);
    list->SetTitleDivider(L"|"); // a bold title line over each item's text
    list->SetItemHeight(38);
    list->SetItemIndex(0);
    list->SetBounds(16, 16, 220, 160);
    list->SetParent(Form);
    // end
    return list;
}

// Two linked boxes, of which only the first is returned and so checked by the test. The second
// starts at 264, 8 pixels past the end of the first at 256. The family is set before the handler
// is attached, so the size box gets its first family by a call of its own; later choices reach it
// through OnClick. The lambda copies both pointers, which stay valid because the form owns both
// controls.
TControl* Fonts(TForm* Form) {
    // catalogue: fonts
    auto* families = new TzkFontComboBox(Form);
    families->SetBounds(16, 16, 240, 24);
    families->SetParent(Form);
    auto* sizes = new TzkFontSizeComboBox(Form);
    sizes->SetBounds(264, 16, 70, 24);
    sizes->SetParent(Form);
    families->SetFontName(L"Tahoma");
    sizes->SetFontName(L"Tahoma"); // the sizes that family offers
    families->OnClick = [families, sizes](TObject*) { sizes->SetFontName(families->FontName()); };
    // end
    return families;
}

// The hint component has no place on the form, so the button is what the snippet returns. The
// button needs ShowHint as well as the text, since in VCL a hint string alone displays nothing.
TControl* Hints(TForm* Form) {
    // catalogue: hints
    auto* hints = new TzkHint(Form);
    hints->SetActiveForApplication(true); // every control's hint shows in the style's hint window
    auto* button = new TzkButton(Form);
    button->SetCaption(L"Hover me");
    button->SetHint(L"A hint that follows the active style");
    button->SetShowHint(true);
    button->SetBounds(16, 16, 160, 30);
    button->SetParent(Form);
    // end
    return button;
}

// The memo is owned by the form but has the box as its parent, so its bounds count from the box's
// corner. It reaches to 328 by 248 in a box of 260 by 160, which overflows both ways and gives
// both bars something to scroll.
TControl* ScrollBoxAndMemo(TForm* Form) {
    // catalogue: scrollboxandmemo
    auto* box = new TzkScrollBox(Form);
    box->SetBounds(16, 16, 260, 160);
    box->SetParent(Form);
    auto* memo = new TzkMemo(Form);
    memo->Lines()->Add(L"A memo inside a scroll box");
    memo->SetBounds(8, 8, 320, 240); // larger than the box: its bars show
    memo->SetParent(box);
    // end
    return box;
}

// Popup expects screen coordinates, so the handler converts the button's lower left corner, client
// point 0, 30, before opening the menu there. The handler runs long after this function has
// returned; it holds copies of the two pointers, and the form owns both objects. The shortcut
// joins the modifier with a capital O because that character's code is also the key's virtual
// code.
TControl* MenusAndTooltips(TForm* Form) {
    // catalogue: menusandtooltips
    auto* manager = new TzkStyleManager(Form); // styles popup menus, tooltips and system windows
    manager->SetMenuSelectionStyle(zkmssStyled);
    auto* menu = new TPopupMenu(Form);
    auto* open = new TMenuItem(menu);
    open->SetCaption(L"&Open");
    open->SetShortCut(scCtrl | 'O');
    menu->Items()->Add(open);
    auto* button = new TzkButton(Form);
    button->SetCaption(L"Menu");
    button->SetBounds(16, 16, 110, 30);
    button->OnClick = [menu, button](TObject*) {
        TPoint p = button->ClientToScreen({0, button->Height()});
        menu->Popup(p.X, p.Y);
    };
    button->SetParent(Form);
    // end
    return button;
}

// The bar is placed first, so the document, aligned to the client area, fills what is left under
// it: 288 of the test form's 320 pixels. The document has no border because it is a child inside
// the form, and it is linked to the bar before it is made visible. The bar needs only a height, as
// top alignment gives it the form's width.
TControl* FormTabs(TForm* Form) {
    // catalogue: formtabs
    auto* bar = new TzkFormTabsBar(Form);
    bar->SetAlign(alTop);
    bar->SetHeight(32);
    bar->TabOptions()->SetShowCloseButton(true);
    bar->SetParent(Form);
    auto* document = new TForm(Form); // a tab for as long as the form lives
    document->SetVisualManager(bar);
    document->SetCaption(L"Notes");
    document->SetBorderStyle(bsNone);
    document->SetAlign(alClient);
    document->SetParent(Form);
    document->SetVisible(true);
    // end
    return bar;
}

// The page is tied to the viewer twice, as a child window by SetParent and as an entry in Pages,
// and only then can index 0 select it. The toggle is returned because the page itself is empty; it
// starts at y 150, below the viewer's end at 136.
TControl* PageViewerAndToggles(TForm* Form) {
    // catalogue: pageviewerandtoggles
    auto* viewer = new TzkPageViewer(Form);
    viewer->SetBounds(16, 16, 300, 120);
    viewer->SetParent(Form);
    auto* page = new TzkPageViewerPage(Form);
    page->SetParent(viewer);
    viewer->Pages()->Add()->SetPage(page);
    viewer->SetPageIndex(0);
    auto* toggle = new TzkGPToggleSwitch(Form);
    toggle->SetState(zkswOn);
    toggle->SetBounds(16, 150, 60, 24);
    toggle->SetParent(Form);
    // end
    return toggle;
}

// The fill is a fixed colour, the same under any style, while the frame uses a system colour
// constant.
TControl* GPPanels(TForm* Form) {
    // catalogue: gppanels
    auto* panel = new TzkGPPanel(Form);
    panel->SetFillColor(RGBColor(135, 190, 235));
    panel->SetFrameColor(clHighlight);
    panel->SetFrameRadius(12);
    panel->SetBounds(16, 16, 200, 100);
    panel->SetParent(Form);
    // end
    return panel;
}

// Returns null because it makes a component and a caption button, neither of them a control in the
// client area. The test of shown controls skips such a snippet; another test calls it on a form
// already on screen and compares the top 48 rows of the window before and after.
TControl* StyledForms(TForm* Form) {
    // catalogue: styledforms
    auto* styled = new TzkStyledForm(Form); // the form's caption and frame, drawn in the style
    styled->SetShowStylesMenu(true);
    auto* help = styled->Buttons()->Add(); // a button of its own on the caption
    help->SetCaption(L"Help");
    help->OnClick = [](TObject*) { /* ... */ };
    // end
    return nullptr;
}

// The styled form's pointer is not kept because the form owns the component. The menu is built
// completely, Open under File and File in the bar, before SetMenu attaches it. It returns null,
// like StyledForms, and the same caption test covers it.
TControl* MenuBarAndMDI(TForm* Form) {
    // catalogue: menubarandmdi
    new TzkStyledForm(Form); // the form's main menu is drawn in the style, under the caption
    auto* menu = new TMainMenu(Form);
    auto* file = new TMenuItem(Form);
    file->SetCaption(L"&File");
    menu->Items()->Add(file);
    auto* open = new TMenuItem(Form);
    open->SetCaption(L"&Open...");
    open->SetShortCut(scCtrl | 'O');
    open->OnClick = [](TObject*) { /* ... */ };
    file->Add(open);
    Form->SetMenu(menu);
    // end
    return nullptr;
}

// A tab is reached through its page, with GetPageIndex turning the page just created into the
// index of its tab. The label's parent is the page, so its position counts from the page's corner.
// The explicit wstring is needed because two character pointers cannot be joined with a plus sign.
// The first tab is selected once all three exist.
TControl* PageControl(TForm* Form) {
    // catalogue: pagecontrol
    auto* pages = new TzkGPPageControl(Form);
    pages->SetBounds(16, 16, 360, 160);
    pages->SetParent(Form);
    for (const wchar_t* caption : {L"Home", L"Documents", L"Settings"}) {
        TzkGPPageControlPage* page = pages->CreatePage(); // a new tab, and a styled scroll box under it
        pages->Tabs()->GetItem(pages->GetPageIndex(page))->SetCaption(caption);
        auto* label = new TzkLabel(Form);
        label->SetCaption(std::wstring(L"The page ") + caption);
        label->SetBounds(12, 10, 300, 22);
        label->SetParent(page);
    }
    pages->TabOptions()->SetTabStyle(gptsRoundedLine);
    pages->SetShowCloseButtons(true);
    pages->SetTabIndex(0);
    // end
    return pages;
}

// Each item takes the image at its own position: right after Add the count is one more than the
// new item's index, so Red gets 0 and Grey gets 3. Four columns put the four items in one row.
TControl* GalleryMenu(TForm* Form) {
    // catalogue: gallerymenu
    auto* images = new TCustomImageList(Form, 32, 32); // one image per item
    auto* menu = new TzkGalleryMenu(Form);
    menu->SetImages(images);
    menu->SetColumnsCount(4);
    for (const wchar_t* caption : {L"Red", L"Green", L"Blue", L"Grey"}) {
        TzkGalleryMenuItem* item = menu->Items()->Add();
        item->SetCaption(caption);
        item->SetImageIndex(menu->Items()->Count() - 1);
    }
    menu->OnItemClick = [menu](TObject*) { /* menu->SelectedItem() was chosen */ };
    auto* button = new TzkButton(Form);
    button->SetCaption(L"Colour");
    button->SetGalleryMenu(menu); // a click drops the menu down under the button
    button->SetBounds(16, 16, 150, 34);
    button->SetParent(Form);
    // end
    return button;
}

// Contents are made on demand: the handler gives its new frame back through the reference
// parameter, and the check box goes on that frame. The handlers are attached before
// SetActiveFrameIndex opens the first item, which would otherwise find none. Form is captured by
// value because the handlers outlive this call. The bar ends at y 296, inside the test form's 320.
TControl* FrameBar(TForm* Form) {
    // catalogue: framebar
    auto* bar = new TzkFrameBar(Form);
    bar->SetBounds(16, 16, 300, 280);
    for (const wchar_t* caption : {L"General", L"Appearance", L"Advanced"}) {
        TzkFrameBarItem* item = bar->Items()->Add();
        item->SetCaption(caption);
        item->OnFrameCreate = [Form](TzkFrameBarItem*, TFrame*& Frame) { // when the item first opens
            Frame = new TFrame(Form);
            Frame->SetBounds(0, 0, 280, 80);
            auto* check = new TzkCheckBox(Form);
            check->SetCaption(L"An option");
            check->SetBounds(10, 10, 200, 24);
            check->SetParent(Frame);
        };
    }
    bar->SetParent(Form);
    bar->SetActiveFrameIndex(0);
    // end
    return bar;
}

} // namespace

// The list is built on the first call and never changes, so references and pointers to its entries
// stay valid for the rest of the run; the caption test keeps such a pointer.
const std::vector<TSnippet>& Snippets() {
    // The fields are filled by position, so a painting snippet needs nullptr in the Make place. A
    // new snippet has to be entered here to be tested, under the name in its marker. Of the 22
    // makers two return null, which leaves 20 controls against the test's minimum of 15; the three
    // painters are exactly the minimum.
    static const std::vector<TSnippet> snippets = {
        {"transparency", Transparency},
        {"styleelements", nullptr, StyleElements},
        {"primitives", nullptr, Primitives},
        {"panels", Panels},
        {"labels", Labels},
        {"buttons", Buttons},
        {"checkboxes", CheckBoxes},
        {"gpglyphs", nullptr, GPGlyphs},
        {"gpbuttons", GPButtons},
        {"glyphbuttons", GlyphButtons},
        {"iconfontbuttons", IconFontButtons},
        {"comboboxes", ComboBoxes},
        {"listboxes", ListBoxes},
        {"fonts", Fonts},
        {"hints", Hints},
        {"scrollboxandmemo", ScrollBoxAndMemo},
        {"menusandtooltips", MenusAndTooltips},
        {"formtabs", FormTabs},
        {"pageviewerandtoggles", PageViewerAndToggles},
        {"gppanels", GPPanels},
        {"styledforms", StyledForms},
        {"pagecontrol", PageControl},
        {"gallerymenu", GalleryMenu},
        {"framebar", FrameBar},
        {"menubarandmdi", MenuBarAndMDI},
    };
    return snippets;
}

} // namespace catalogue
