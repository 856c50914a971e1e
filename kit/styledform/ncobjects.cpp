#include "kit/styledform/ncobjects.h"
#include <algorithm>
#include "kit/drawutils/arrows.h"
#include "kit/drawutils/faces.h"
#include "kit/drawutils/imagetext.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "kit/stylemanager/hint.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

namespace {
// Exists only to reach the protected Changed of TCollectionItem; it adds no data and is never
// created.
class TItemAccess : public TCollectionItem {
  public:
    static void Changed(TCollectionItem* Item) {
        // False reports a change of this one item rather than of the whole collection.
        static_cast<TItemAccess*>(Item)->TCollectionItem::Changed(false);
    }
};

int ImageWidth(TCustomImageList* Images, int Index) {
    // An index of -1 means no image, which takes no width.
    return Images && Index != -1 ? Images->Width() : 0;
}

bool RightToLeft(TzkStyledForm* S) {
    return S && S->Form() && S->Form()->BiDiMode() == bdRightToLeft;
}

// Whether the style fills a tool button's face in this state. A style may leave the face empty
// (most leave it so when the button is not hot): the caption then shows through it.
bool ToolFaceFilled(TzksCtrlState State, const TControl* Control) {
    // Without a custom style the face counts as filled, so the button keeps its own text colour.
    if (!IsCustomStyle(Control))
        return true;
    static const TThemedToolBar details[] = {ttbButtonNormal, ttbButtonHot, ttbButtonPressed,
                                             ttbButtonDisabled};
    // A state other than hot, pressed or disabled is looked up as normal.
    const int index = State == zksHot ? 1 : State == zksPressed ? 2 : State == zksDisabled ? 3 : 0;
    TColor fill = clNone;
    // The result of the lookup is the answer: it fails when the style defines no fill colour for
    // the element. The colour itself is not used.
    return StyleServices(Control)->GetElementColor(ThemedDetails(details[index]), ecFillColor, fill);
}
} // namespace

// ---------------------------------------------------------------- base

void TzkNCObject::Invalidate() {
    TItemAccess::Changed(Parent);
}

double TzkNCObject::Scale() const {
    TzkStyledForm* s = GetStyledForm();
    return s ? s->GetBorderScaleFactor() : 1.0;
}

void TzkNCObject::ShowHint(const std::wstring& Hint) {
    TzkStyledForm* s = GetStyledForm();
    if (s && !Hint.empty() && s->HintComponent() && s->ShowHints())
        s->HintComponent()->ActivateHint(Hint);
}

void TzkNCObject::HideHint() {
    TzkStyledForm* s = GetStyledForm();
    // ShowHints is not tested here, unlike in ShowHint, so a hint already on screen still goes
    // away after hints are switched off.
    if (s && s->HintComponent())
        s->HintComponent()->HideHint();
}

// ---------------------------------------------------------------- caption button

int TzkNCButtonObject::GetContentWidth(int ADefault, TCanvas* ACanvas) {
    // Measures with the font currently selected in ACanvas, so the caller must set the drawing
    // font first. At scale 1, a 16 pixel image, 40 pixel text, spacing 5 and a split arrow give 16
    // + 40 + 5 + 6 + 17 = 84, which wins over a smaller ADefault. A button with an image but
    // neither caption nor drop-down adds nothing for the image.
    const TzkNCButtonItem* item = ButtonItem;
    TzkStyledForm* s = GetStyledForm();
    const double f = Scale();
    const int image = s ? ImageWidth(s->ButtonImages(), item->ImageIndex()) : 0;
    int w = 0;
    if (!item->Caption().empty()) {
        const int text = ACanvas->TextWidth(item->Caption());
        w = image > 0 ? image + text + item->Spacing() + 6 : text + 6;
    } else if (image > 0 && item->HasDropDown()) {
        w = image + 6;
    }
    if (item->ContentMargin() > 0)
        w += RoundHalfEven(f * 2 * item->ContentMargin());
    // Rounds half to even: at scale 1.5 the split arrow takes 25.5, so 26, and the plain one 19.5,
    // so 20.
    if (item->HasDropDown())
        w += item->SplitButton() ? RoundHalfEven(f * 17) : RoundHalfEven(f * 13);
    return std::max(ADefault, w);
}

bool TzkNCButtonObject::InArrowPart(int X) const {
    // Must use the same 17 scaled pixels as arrowWidth in Draw, or clicks would not match the
    // arrow as painted. With Right = 200 at scale 1, the part begins at X = 183. Y and the left
    // edge are not checked, as the point is already known to be in the button.
    return X >= ObjectRect.Right - RoundHalfEven(Scale() * 17);
}

void TzkNCButtonObject::MouseEnter() {
    TzkNCObject::MouseEnter();
    ShowHint(ButtonItem->Hint());
    // While the drop-down is open the button is drawn pressed whatever the mouse does, so a
    // repaint would change nothing.
    if (!FDroppedDown)
        Invalidate();
    ButtonItem->OnMouseEnter(ButtonItem, ItemIndex());
}

void TzkNCButtonObject::MouseLeave() {
    TzkNCObject::MouseLeave();
    PressClosesDropDown = false;
    HideHint();
    FDown = false;
    if (!FDroppedDown)
        Invalidate();
    ButtonItem->OnMouseLeave(ButtonItem, ItemIndex());
}

void TzkNCButtonObject::MouseMove(int X, int Y) {
    TzkNCObject::MouseMove(X, Y);
    ButtonItem->OnMouseMove(ButtonItem, ItemIndex(), X, Y);
}

void TzkNCButtonObject::MouseDown(int X, int Y) {
    TzkNCObject::MouseDown(X, Y);
    TzkStyledForm* s = GetStyledForm();
    if (s && s->MenuTracking()) {
        FDown = FDroppedDown = false;
        FMouseIn = true;
        return;
    }
    // A press that closed the button's own drop-down (its pop-up lost the activation to it) does
    // not open it again, and its release is no click.
    FSwallowClick = PressClosesDropDown;
    PressClosesDropDown = false;
    if (FSwallowClick) {
        FDown = false;
        Invalidate();
        return;
    }
    FAllowAllUpCheck = false;
    TzkNCButtonItem* item = ButtonItem;
    // A press that drops down is told to the program after the drop-down started (or, for a
    // menu, ended); it neither latches a group nor clicks a second time.
    if (item->CustomDropDown() && (!item->SplitButton() || InArrowPart(X))) {
        DropDownCustom();
        item->OnMouseDown(item, ItemIndex(), X, Y);
        return;
    }
    if (item->PopupMenu() && (!item->SplitButton() || InArrowPart(X))) {
        if (DropDownMenu())
            item->OnMouseDown(item, ItemIndex(), X, Y);
        return;
    }
    if (item->GroupIndex() <= 0 || item->Down()) {
        if (item->GroupIndex() > 0 && item->Down() && item->AllowAllUp())
            FAllowAllUpCheck = true;
        if (!FDroppedDown)
            Invalidate();
        item->OnMouseDown(item, ItemIndex(), X, Y);
    } else {
        item->SetDown(true);
        item->OnMouseDown(item, ItemIndex(), X, Y);
        item->OnClick(this);
    }
}

void TzkNCButtonObject::MouseUp(int X, int Y) {
    TzkNCObject::MouseUp(X, Y);
    TzkStyledForm* s = GetStyledForm();
    if (s && s->MenuTracking())
        return;
    if (FSwallowClick) {
        FSwallowClick = false;
        return;
    }
    TzkNCButtonItem* item = ButtonItem;
    if (item->GroupIndex() <= 0) {
        if (!FDroppedDown)
            Invalidate();
        item->OnMouseUp(item, ItemIndex(), X, Y);
        // The release of the press that opened a drop-down is not a click of the button.
        if (!FDroppedDown)
            item->OnClick(this);
    } else if (item->AllowAllUp() && FAllowAllUpCheck) {
        FAllowAllUpCheck = false;
        item->FDown = false;
        Invalidate();
        item->OnClick(this);
    }
}

TPoint TzkNCButtonObject::DropDownPoint() const {
    TzkStyledForm* s = GetStyledForm();
    RECT wr{};
    if (s && s->Form() && s->Form()->HandleAllocated())
        GetWindowRect(s->Form()->Handle(), &wr);
    // The point is the button's lower left corner on screen: a window at (100, 50) with Left 30
    // and Bottom 28 gives (130, 78). Without a window handle the offset is zero.
    return {wr.left + ObjectRect.Left, wr.top + ObjectRect.Bottom};
}

bool TzkNCButtonObject::DropDownMenu() {
    TzkStyledForm* s = GetStyledForm();
    TPopupMenu* menu = ButtonItem->PopupMenu();
    if (!s || !menu)
        return true;
    const TPoint p = DropDownPoint();
    FDroppedDown = true;
    Invalidate();
    if (!ButtonItem->SplitButton())
        ButtonItem->OnClick(this);
    s->FMenuTracking = true;
    std::weak_ptr<bool> alive = s->FAlive;
    menu->Popup(p.X, p.Y);
    if (alive.expired() || !*alive.lock())
        return false;
    FDown = FDroppedDown = FMouseIn = false;
    // The caption is repainted once, 10 ms after the menu closed (timer 22 of the form).
    s->StartMenuTrackingTimer();
    return true;
}

void TzkNCButtonObject::DropDownCustom() {
    const TPoint p = DropDownPoint();
    // Nothing here waits for the drop-down: the flag stays set until CloseUp, keeping the button
    // drawn pressed and stopping the release of this press from clicking. Whoever handles
    // OnDropDown must therefore see to it that CloseUp is called.
    FDroppedDown = true;
    Invalidate();
    if (!ButtonItem->SplitButton())
        ButtonItem->OnClick(this);
    ButtonItem->OnDropDown(ButtonItem, ItemIndex(), p.X, p.Y);
}

void TzkNCButtonObject::CloseUp(bool AAcceptChanges) {
    FDown = FDroppedDown = false;
    FMouseIn = false;
    TzkStyledForm* s = GetStyledForm();
    if (s && s->Form() && s->Form()->HandleAllocated()) {
        // The hover state is taken afresh from the cursor, because the mouse may have moved
        // anywhere while the drop-down was open. ObjectRect is shifted to screen coordinates for
        // the comparison.
        POINT c;
        GetCursorPos(&c);
        RECT wr;
        GetWindowRect(s->Form()->Handle(), &wr);
        TRect screen = ObjectRect;
        screen.Offset(wr.left, wr.top);
        FMouseIn = screen.Contains({c.x, c.y});
    }
    Invalidate();
    ButtonItem->OnCloseUp(ButtonItem, ItemIndex(), AAcceptChanges);
}

void TzkNCButtonObject::Draw(TCanvas* ACanvas) {
    TzkNCButtonItem* item = ButtonItem;
    TzkStyledForm* s = GetStyledForm();
    TControl* control = s ? s->Form() : nullptr;
    if (item->OnPaint) {
        // Restores the device context after the user's drawing, so that changed fonts, clipping or
        // modes do not leak into the rest of the caption.
        TSaveDCGuard saved(ACanvas->Handle());
        item->OnPaint(item, ItemIndex(), ACanvas, ObjectRect, FMouseIn, FDown, FDroppedDown);
        return;
    }
    const double f = Scale();
    // FDown is the mouse press, while the item's Down is the lasting state of a group button.
    // Either one, or an open drop-down, wins over hover.
    const bool pressed = FDown || FDroppedDown || item->Down();
    TzksCtrlState state;
    int image = item->ImageIndex();
    if (pressed) {
        state = zksPressed;
        if (item->PressedImageIndex() != -1)
            image = item->PressedImageIndex();
    } else if (FMouseIn) {
        state = zksHot;
        if (item->HotImageIndex() != -1)
            image = item->HotImageIndex();
    } else {
        state = item->Enabled() ? zksNormal : zksDisabled;
    }
    const bool split = item->SplitButton() && item->HasDropDown();
    const int arrowWidth = RoundHalfEven(f * 17);
    const bool active = s ? s->IsFormActive() : true;
    // Text standing directly on the caption follows the caption: on an inactive form it takes the
    // disabled colour even if the button is enabled.
    const TzksCtrlState captionState = active ? (item->Enabled() ? zksNormal : zksDisabled) : zksDisabled;
    TColor textColor, arrowColor;
    bool face = true;
    bool push = false;
    switch (item->Style()) {
    case zkncPushButton:
        push = true;
        break;
    case zkncToolButton:
        break;
    case zkncPushButtonTransparent:
        push = true;
        // The transparent styles show a face only under the mouse or when pressed; otherwise their
        // text is drawn as caption text.
        face = state == zksHot || state == zksPressed;
        break;
    case zkncToolButtonTransparent:
        face = state == zksHot || state == zksPressed;
        break;
    case zkncTransparent:
    case zkncLink:
        face = false;
        break;
    }
    if (face) {
        if (push) {
            if (split)
                DrawSplitButtonFace(ACanvas, ObjectRect, state, FDroppedDown, arrowWidth, control);
            else
                DrawPushButtonFace(ACanvas, ObjectRect, state, false, f, control);
            textColor = GetPushButtonTextColor(state, control);
        } else {
            if (split)
                DrawSplitToolButtonFace(ACanvas, ObjectRect, state, FDroppedDown, arrowWidth, control);
            else
                DrawToolButtonFace(ACanvas, ObjectRect, state, control);
            textColor = GetToolButtonTextColor(state, control);
            // The tool button's text colour is meant for a tool bar: over an empty face the text
            // stands on the caption and takes the caption's colour, as a transparent button's does.
            if (!split && !ToolFaceFilled(state, control))
                textColor = GetCaptionTextColor(captionState, control);
        }
        arrowColor = textColor;
        // With its drop-down open a split button shows two states at once: the main part hot and
        // the arrow pressed, so each gets the matching text colour.
        if (split && FDroppedDown) {
            textColor =
                push ? GetPushButtonTextColor(zksHot, control) : GetToolButtonTextColor(zksHot, control);
            arrowColor = push ? GetPushButtonTextColor(zksPressed, control)
                              : GetToolButtonTextColor(zksPressed, control);
        }
    } else {
        textColor = GetCaptionTextColor(captionState, control);
        arrowColor =
            item->Style() == zkncPushButtonTransparent ? GetStyleSystemColor(clBtnText, control) : textColor;
    }

    TRect content = ObjectRect;
    // Keeps image and text clear of the arrow, by the same widths that GetContentWidth added.
    if (item->HasDropDown())
        content.Right -= split ? arrowWidth : RoundHalfEven(f * 13);
    ACanvas->Brush()->SetStyle(bsClear);
    SetBkMode(ACanvas->Handle(), TRANSPARENT);
    ACanvas->Font()->SetColor(textColor);
    // The canvas is shared with the rest of the caption, so the style is saved here and put back
    // after the text.
    TFontStyles fontStyle = ACanvas->Font()->Style();
    if (item->Style() == zkncLink && FMouseIn)
        ACanvas->Font()->SetStyle(fontStyle + TFontStyles{fsUnderline});
    bool handled = false;
    // A handler may only adjust the canvas, or set handled to replace the image and text. The
    // arrow below is drawn in both cases.
    item->OnGetPaintParams(item, ItemIndex(), ACanvas, ObjectRect, FMouseIn, FDown, FDroppedDown, handled);
    if (!handled)
        DrawCaptionImageAndText(ACanvas, content, item->Margin(), item->Spacing(), item->Caption(), image,
                                s ? s->ButtonImages() : nullptr, item->Enabled(), RightToLeft(s), true);
    ACanvas->Font()->SetStyle(fontStyle);

    if (item->HasDropDown()) {
        TRect arrow{ObjectRect.Right - arrowWidth, ObjectRect.Top, ObjectRect.Right, ObjectRect.Bottom};
        if (KitModernArrows)
            DrawChevronDownDC(ACanvas, arrow, arrowColor, f);
        else
            DrawTriangleDownDC(ACanvas, arrow, arrowColor, f);
        // These styles never draw a face, so nothing else would show where the arrow part begins.
        if (split && (item->Style() == zkncTransparent || item->Style() == zkncLink)) {
            TRect sep = arrow;
            sep.Top += 2;
            sep.Bottom -= 2;
            DrawSeparator(ACanvas, sep, false, control);
        }
    }
}

// ---------------------------------------------------------------- caption tab

int TzkNCTabObject::GetContentWidth(int ADefault, TCanvas* ACanvas) {
    const TzkNCTabItem* item = TabItem;
    TzkStyledForm* s = GetStyledForm();
    const int image = s ? ImageWidth(s->TabImages(), item->ImageIndex()) : 0;
    int w;
    // At scale 1, 50 pixel text with margin 5 gives 50 + 10 + 14 = 74; a 16 pixel image with
    // spacing 4 raises it to 94. Without a caption only the image counts, and ADefault remains the
    // minimum.
    if (!item->Caption().empty()) {
        const int text = ACanvas->TextWidth(item->Caption());
        w = image > 0 ? image + text + item->Spacing() + 2 * item->ContentMargin() + 14
                      : text + RoundHalfEven(Scale() * 2 * item->ContentMargin()) + 14;
    } else {
        w = image;
    }
    return std::max(ADefault, w);
}

void TzkNCTabObject::MouseDown(int X, int Y) {
    TzkNCObject::MouseDown(X, Y);
    TzkStyledForm* s = GetStyledForm();
    // A tab is selected on the press, not the release. The index is changed before the events, so
    // handlers already see the new tab; pressing the current tab raises only OnMouseDown.
    if (s && s->TabIndex() != ItemIndex()) {
        s->SetTabIndex(ItemIndex());
        TabItem->OnClick(this);
        s->OnTabChanged(TabItem);
    }
    TabItem->OnMouseDown(TabItem, ItemIndex(), X, Y);
}

void TzkNCTabObject::MouseUp(int X, int Y) {
    TzkNCObject::MouseUp(X, Y);
    TabItem->OnMouseUp(TabItem, ItemIndex(), X, Y);
}

void TzkNCTabObject::MouseMove(int X, int Y) {
    TzkNCObject::MouseMove(X, Y);
    TabItem->OnMouseMove(TabItem, ItemIndex(), X, Y);
}

void TzkNCTabObject::MouseEnter() {
    TzkNCObject::MouseEnter();
    ShowHint(TabItem->Hint());
    Invalidate();
    TabItem->OnMouseEnter(TabItem, ItemIndex());
}

void TzkNCTabObject::MouseLeave() {
    TzkNCObject::MouseLeave();
    HideHint();
    Invalidate();
    TabItem->OnMouseLeave(TabItem, ItemIndex());
}

void TzkNCTabObject::Draw(TCanvas* ACanvas) {
    TzkNCTabItem* item = TabItem;
    TzkStyledForm* s = GetStyledForm();
    TControl* control = s ? s->Form() : nullptr;
    // Without a styled form no tab counts as active, and the scale and colours fall back to
    // defaults.
    const bool active = s && s->TabIndex() == ItemIndex();
    if (item->OnPaint) {
        TSaveDCGuard saved(ACanvas->Handle());
        item->OnPaint(item, ItemIndex(), ACanvas, ObjectRect, FMouseIn, active);
        return;
    }
    // The order matters: the active tab keeps its look under the mouse, and the focused state
    // stands for "selected" here.
    const TzksCtrlState state = active            ? zksFocused
                                : FMouseIn        ? zksHot
                                : item->Enabled() ? zksNormal
                                                  : zksDisabled;
    TColor textColor;
    // An inactive tab that is not hovered is bare text on the caption unless ShowInactiveTab is
    // set, so it takes the caption's colour, dimmed when the form is inactive.
    if (active || FMouseIn || (s && s->ShowInactiveTab())) {
        DrawTab(ACanvas, ObjectRect, state, control);
        textColor = GetTabTextColor(state, control);
    } else {
        textColor = GetCaptionTextColor(s && s->IsFormActive() ? zksNormal : zksDisabled, control);
    }
    ACanvas->Brush()->SetStyle(bsClear);
    SetBkMode(ACanvas->Handle(), TRANSPARENT);
    ACanvas->Font()->SetColor(textColor);
    bool handled = false;
    item->OnGetPaintParams(item, ItemIndex(), ACanvas, ObjectRect, FMouseIn, active, handled);
    // Unlike in the button's Draw, nothing follows the text, so a handler that took over ends the
    // drawing.
    if (handled)
        return;
    TRect r = ObjectRect;
    // Only the image and text get the extra pixel; the tab itself was drawn in ObjectRect.
    r.Bottom += 1;
    DrawCaptionImageAndText(ACanvas, r, -1, item->Spacing(), item->Caption(), item->ImageIndex(),
                            s ? s->TabImages() : nullptr, item->Enabled(), RightToLeft(s), true);
}

} // namespace zk
