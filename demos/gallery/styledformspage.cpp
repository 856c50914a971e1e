/*
 * Makes a button for each of four windows and builds a window when its button asks for it. Each
 * opener gets a plain form from NewWindow, attaches a TzkStyledForm to it, adds the contents and
 * returns the form without showing it. The event handlers hold plain pointers to the form's parts;
 * these parts are owned by the form, directly or through its menu, so they live as long as it
 * does. Closing a window frees it with all of them.
 */
#include "demos/gallery/styledformspage.h"
#include "demos/gallery/windowopeners.h"
#include "vcl/menus/menus.h"

namespace gallery {

namespace {
// The page's windows are of a class of their own: a styled form hooks the frame of every form of
// its form's class, and the gallery's main form keeps its own frame and icon.
class TStyledWindow : public TForm {
    VCL_CLASS(TStyledWindow, TForm)
  public:
    explicit TStyledWindow(TComponent* AOwner) : TForm(AOwner) {}
};

// A caption strip of a borderless DWM-client window: drags the window, a double click maximizes
// or restores it.
class TDragStrip : public TzkPanel {
    VCL_CLASS(TDragStrip, TzkPanel)
  public:
    // The strip keeps the styled form without owning it; both belong to the same window, which has
    // to keep the two alive together.
    TDragStrip(TComponent* AOwner, TzkStyledForm* AStyled) : TzkPanel(AOwner), FStyled(AStyled) {
        SetStyleKind(zkpsFormBackground);
        SetShowCaption(true);
        // A double click toggles between maximized and restored and returns before a drag can
        // start. Other presses begin a drag, whichever button is used.
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState Shift, int, int) {
            if (Shift.Contains(ssDouble)) {
                if (FStyled->IsDWMClientMaximized())
                    FStyled->DWMClientRestore();
                else
                    FStyled->DWMClientMaximize();
                return;
            }
            FStyled->DWMClientStartDrag();
        };
        // Runs on every move over the strip, pressed or not; whether a drag is under way is left
        // for the styled form to know.
        OnMouseMove = [this](TObject*, TShiftState, int, int) { FStyled->DWMClientDrag(); };
        // Also runs after the double click's release, when that press has started no drag.
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { FStyled->DWMClientEndDrag(); };
    }

  private:
    TzkStyledForm* FStyled;
};
} // namespace

TStyledFormsPage::TStyledFormsPage(TComponent* AOwner) : TzkPanel(AOwner) {
    SetStyleKind(zkpsFormBackground);
    auto* heading = new TzkLabel(this);
    heading->SetCaption(
        L"Each button opens a window of its own with a TzkStyledForm: its caption and frame are "
        L"drawn by the kit under a style, with caption buttons, tabs and the styles submenu in "
        L"the system menu.");
    heading->SetWordWrap(true);
    heading->SetBounds(16, 12, 900, 40);
    heading->SetParent(this);
    // The lambdas capture the page, so the openers can be called only while it exists.
    AddWindowOpeners(this, {
                               {L"Caption buttons and tabs", [this] { return OpenCaptionButtonsForm(); }},
                               {L"DWM client mode", [this] { return OpenDWMClientForm(); }},
                               {L"Blur background", [this] { return OpenBlurForm(); }},
                               {L"Inactive overlay", [this] { return OpenInactiveOverlayForm(); }},
                           });
}

// Bounds and contents in 96-dpi units; the opener scales the whole window once it is built.
TForm* TStyledFormsPage::NewWindow(const std::wstring& Caption, int Left, int Top, int Width, int Height) {
    // Owned by the application rather than by the page, so an open window does not depend on the
    // page that made it.
    auto* form = new TStyledWindow(Application);
    // Keeps the window at the bounds given below instead of letting the system place it.
    form->SetPosition(poDesigned);
    form->SetCaption(Caption);
    form->SetColor(clWindow);
    form->SetBounds(Left, Top, Width, Height);
    // Closing would otherwise only hide the form, and each press of an opener button would leave
    // another one in memory.
    form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    return form;
}

TForm* TStyledFormsPage::OpenCaptionButtonsForm() {
    TForm* form = NewWindow(L"Caption buttons and tabs", 420, 60, 760, 380);
    auto* styled = new TzkStyledForm(form);
    styled->SetShowStylesMenu(true);
    // The form owns the menu and the menu owns its items, so closing the window frees them all.
    auto* menu = new TPopupMenu(form);
    for (const wchar_t* text : {L"New", L"Open", L"Save"}) {
        auto* item = new TMenuItem(menu);
        item->SetCaption(text);
        menu->Items()->Add(item);
    }
    auto* log = new TzkLabel(form);
    log->SetBounds(16, 16, 700, 24);
    log->SetCaption(L"Press a caption button or a tab.");
    log->SetParent(form);
    // This lambda runs only inside the method and may capture by reference. The OnClick it sets
    // lives on, so that one copies its two pointers; Caption must therefore be a string literal or
    // other lasting text.
    auto add = [&](const wchar_t* Caption, TzkNCButtonStyle Style, TzkNCButtonPosition Position) {
        TzkNCButtonItem* item = styled->Buttons()->Add();
        item->SetCaption(Caption);
        item->SetStyle(Style);
        item->SetPosition(Position);
        item->OnClick = [log, Caption](TObject*) { log->SetCaption(std::wstring(L"Clicked: ") + Caption); };
        return item;
    };
    add(L"Menu", zkncToolButtonTransparent, zkbpLeft)->SetPopupMenu(menu);
    add(L"Push", zkncPushButton, zkbpLeft);
    add(L"Tool", zkncToolButton, zkbpRight);
    add(L"Plain", zkncTransparent, zkbpRight);
    add(L"Link", zkncLink, zkbpRight);
    TzkNCButtonItem* drop = add(L"Drop", zkncPushButtonTransparent, zkbpRight);
    drop->SetCustomDropDown(true);
    drop->SetSplitButton(true);
    for (const wchar_t* caption : {L"Home", L"Edit", L"View"})
        styled->Tabs()->Add()->SetCaption(caption);
    // Set after the tabs are added, so adding them does not write to the label. The caption is
    // looked up at each change from the current tab index.
    styled->OnTabChanged = [log, styled](TObject*) {
        log->SetCaption(L"Tab: " + styled->Tabs()->Items(styled->TabIndex())->Caption());
    };

    // The drop-down form shown under "Drop".
    auto* popup = new TStyledWindow(form);
    // Made directly, not by NewWindow, so it has no handler that frees it on closing: the same
    // popup can drop down again and goes when its owner, the main form, is freed.
    popup->SetPosition(poDesigned);
    popup->SetBounds(0, 0, 220, 140);
    popup->SetColor(clWindow);
    auto* popupStyled = new TzkStyledForm(popup);
    popupStyled->SetDropDownForm(true);
    popupStyled->SetDropDownAnimation(true);
    auto* text = new TzkLabel(popup);
    text->SetCaption(L"A drop-down form: it closes when it loses activation.");
    text->SetWordWrap(true);
    text->SetBounds(10, 10, 200, 100);
    text->SetParent(popup);
    popup->ScaleForPPI(CurrentPPI()); // shown on its own, not as a child of the window
    // The event supplies the position, which is passed on with the owning form and the button that
    // the popup belongs to.
    drop->OnDropDown = [form, popupStyled, drop](TObject*, int, int X, int Y) {
        popupStyled->DropDown(form, drop, X, Y, false);
    };
    return form;
}

TForm* TStyledFormsPage::OpenDWMClientForm() {
    TForm* form = NewWindow(L"DWM client mode", 460, 470, 520, 300);
    auto* styled = new TzkStyledForm(form);
    styled->SetDWMClientShadow(true);
    styled->SetDWMClientShadowHitTest(true);
    auto* strip = new TDragStrip(form, styled);
    strip->SetHeight(36);
    // Aligned to the top, the strip keeps the window's full width when it is maximized. It is 36
    // high, so the button at 60 stays clear of it.
    strip->SetAlign(alTop);
    strip->SetCaption(L"  Drag here; double-click to maximize or restore");
    strip->SetParent(form);
    auto* close = new TzkButton(form);
    close->SetCaption(L"Close");
    close->SetBounds(16, 60, 100, 30);
    // Goes through the OnClose handler from NewWindow, so this button frees the window just as any
    // other way of closing does.
    close->OnClick = [form](TObject*) { form->Close(); };
    close->SetParent(form);
    return form;
}

TForm* TStyledFormsPage::OpenBlurForm() {
    TForm* form = NewWindow(L"Blur background", 20, 560, 420, 260);
    auto* styled = new TzkStyledForm(form);
    styled->SetDWMClientShadow(true);
    styled->SetFluentUIBackground(zkfuibBlur);
    auto* strip = new TDragStrip(form, styled);
    strip->SetHeight(36);
    strip->SetAlign(alTop);
    strip->SetCaption(L"  Blur background");
    strip->SetParent(form);
    auto* state = new TzkLabel(form);
    state->SetAutoSize(false); // its text comes later, when the form is shown
    state->SetBounds(16, 60, 380, 60);
    state->SetWordWrap(true);
    state->SetParent(form);
    // Whether the blur took effect is asked when the form is shown; asked while the window is
    // still being built, the answer could come too early.
    form->OnShow = [styled, state](TObject*) {
        state->SetCaption(styled->FluentUIApplied()
                              ? L"The compositor blurs what lies behind this window."
                              : L"The composition call failed here: the window stays opaque.");
    };
    auto* close = new TzkButton(form);
    close->SetCaption(L"Close");
    close->SetBounds(16, 130, 100, 30);
    close->OnClick = [form](TObject*) { form->Close(); };
    close->SetParent(form);
    return form;
}

TForm* TStyledFormsPage::OpenInactiveOverlayForm() {
    TForm* form = NewWindow(L"Inactive overlay", 820, 620, 440, 280);
    auto* styled = new TzkStyledForm(form);
    styled->SetInActiveClientColorAlpha(90);
    auto* text = new TzkLabel(form);
    text->SetCaption(L"Activate another window: this client area freezes, blurs and takes a tint.");
    text->SetWordWrap(true);
    text->SetBounds(16, 16, 440, 60);
    text->SetParent(form);
    auto* button = new TzkButton(form);
    button->SetCaption(L"A button");
    button->SetBounds(16, 90, 120, 30);
    button->SetParent(form);
    // Runs on both gaining and losing activation, so the two calls stay paired: the effect put
    // over the client area on leaving is taken away on return.
    styled->OnChangeActive = [styled](TObject*) {
        if (styled->IsFormActive())
            styled->HideClientInActiveEffect();
        else
            styled->ShowClientInActiveEffect();
    };
    return form;
}

} // namespace gallery
