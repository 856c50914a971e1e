// What each family of kit controls tells a screen reader: role, name, states, default action and
// items. The roles follow the native controls each family stands in for (a push button, a check
// box, a tab row); the COM side and the shared states are in accessible.cpp.
#include "kit/controls/accessible.h"
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/controls/statusbar.h"
#include "kit/extcontrols/listbox.h"
#include "kit/controls/gallerymenupopup.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
#include "kit/formtabsbar/formtabsbar.h"
#include "kit/gpcontrols/gpbuttonbase.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/gppagers/gppagecontrol.h"
#include "kit/moderncontrols/pageviewer.h"
#include "kit/moderncontrols/toggleswitch.h"

namespace zk {

namespace {

// "Press" and its kin: the verbs the system's own objects give.
const wchar_t* const ActionPress = L"Press";
// A verb is more than display text: accDoDefaultAction refuses an element whose DefaultAction is
// empty.
const wchar_t* const ActionOpen = L"Open";
const wchar_t* const ActionCheck = L"Check";
const wchar_t* const ActionUncheck = L"Uncheck";
const wchar_t* const ActionToggle = L"Toggle";
const wchar_t* const ActionSwitch = L"Switch";
const wchar_t* const ActionClose = L"Close";
const wchar_t* const ActionFocus = L"Focus";

// A page tab: selectable; selected when it is the shown one.
void DescribeTab(TzkAccessibleItem& Item, const std::wstring& Caption, bool Selected, bool Enabled,
                 const TRect& Bounds, LONG OwnerState) {
    Item.Role = ROLE_SYSTEM_PAGETAB;
    Item.Name = AccessibleCaption(Caption, L"");
    Item.Bounds = Bounds;
    // State is built anew, so of the owner's states only unavailable reaches the tab; its focus or
    // visibility does not. OwnerState is passed by value, which lets callers pass Item.State
    // itself although it is overwritten here.
    Item.State = STATE_SYSTEM_SELECTABLE | (OwnerState & STATE_SYSTEM_UNAVAILABLE);
    if (Selected)
        Item.State |= STATE_SYSTEM_SELECTED;
    if (!Enabled)
        Item.State |= STATE_SYSTEM_UNAVAILABLE;
    // Callers pass an empty rectangle for a tab that doesn't show. Such a tab is reported hidden
    // and gets no action here, and neither does a disabled one.
    if (Bounds.IsEmpty())
        Item.State |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    else if (!(Item.State & STATE_SYSTEM_UNAVAILABLE))
        Item.DefaultAction = ActionSwitch;
}

// Turns an item that DescribeTab has already filled into that tab's close button, so it must be
// called second. The tab's name goes into the button's, as in "Close Notes", because several
// buttons called just "Close" could not be told apart by ear.
void DescribeCloseButton(TzkAccessibleItem& Item, const std::wstring& TabName, const TRect& Bounds) {
    Item.Role = ROLE_SYSTEM_PUSHBUTTON;
    Item.Name = std::wstring(ActionClose) + L" " + TabName;
    Item.Bounds = Bounds;
    if (Bounds.IsEmpty())
        Item.State = STATE_SYSTEM_INVISIBLE;
    else
        Item.DefaultAction = ActionPress;
}

} // namespace

// A control without a caption of its own is named by the label whose FocusControl it is, as a
// native edit is named by the static text before it.
std::wstring AccessibleLabelFor(TWinControl* Control) {
    TWinControl* parent = Control->Parent();
    // Only labels under the same parent are looked at, and the first one pointing at the control
    // wins. A control without a parent gets an empty name.
    for (int i = 0; parent && i < parent->ControlCount(); ++i)
        if (auto* label = dynamic_cast<TzkLabel*>(parent->Controls(i)); label && label->FocusControl() == Control)
            return AccessibleCaption(label->Caption(), L"");
    return L"";
}

// The name is the first of caption, hint and label text that isn't empty. Role and default action
// are left for the caller to set, and the bounds are the client rectangle in client coordinates.
void DescribeWindowControl(TWinControl* Control, TzkAccessibleItem& Item) {
    Item.Name = AccessibleCaption(Control->Caption(), Control->Hint());
    if (Item.Name.empty())
        Item.Name = AccessibleLabelFor(Control);
    Item.State = AccessibleWindowState(Control);
    Item.Bounds = Control->ClientRect();
}

// For any child but 0 the item stays untouched. Controls that build their items on this method
// therefore pass 0 even when describing an item: they start from the window's states and then
// narrow them.
void TzkCustomControl::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    if (Child == 0)
        DescribeWindowControl(this, Item);
}

// ---------------------------------------------------------------- buttons

void TzkCustomButtonControl::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(Child, Item);
    if (!FCanFocused)
        Item.State &= ~STATE_SYSTEM_FOCUSABLE;
    if (FMouseIn)
        Item.State |= STATE_SYSTEM_HOTTRACKED;
    bool isDefault = false;
    if (auto* styled = dynamic_cast<TzkCustomStyledButton*>(this))
        isDefault = styled->Default();
    else if (auto* gp = dynamic_cast<TzkGPCustomButton*>(this))
        isDefault = gp->Default();
    if (isDefault)
        Item.State |= STATE_SYSTEM_DEFAULT;
    // The order of the tests decides the role. A split button also has a drop-down and must be
    // caught first, or it would pass for a menu button; a group index counts only for a button
    // without a drop-down.
    if (FSplitButton && HasDropDown()) {
        Item.Role = ROLE_SYSTEM_SPLITBUTTON;
        Item.DefaultAction = ActionPress;
    } else if (HasDropDown()) {
        Item.Role = ROLE_SYSTEM_BUTTONMENU;
        Item.State |= STATE_SYSTEM_HASPOPUP;
        Item.DefaultAction = ActionOpen;
    } else if (FGroupIndex > 0) {
        // One of a group of which one is down: a radio button in all but looks.
        Item.Role = ROLE_SYSTEM_RADIOBUTTON;
        Item.DefaultAction = ActionCheck;
        if (FDown)
            Item.State |= STATE_SYSTEM_CHECKED;
    } else {
        Item.Role = ROLE_SYSTEM_PUSHBUTTON;
        Item.DefaultAction = ActionPress;
    }
    // A group button that is down is reported as checked, so only buttons outside a group turn
    // FDown into pressed. FIsDown adds pressed in either case.
    if ((FDown && FGroupIndex <= 0) || FIsDown)
        Item.State |= STATE_SYSTEM_PRESSED;
}

// Outside the group and toggle case, a plain drop-down button opens its menu, while a split button
// runs its main action through ButtonClick. A group button that is down and may not go up changes
// nothing, yet the call counts as handled.
bool TzkCustomButtonControl::DoAccessibleAction(int Child) {
    if (Child != 0)
        return false;
    if (FGroupIndex > 0 || FToggleMode) {
        // As a click: a group button goes down (and up again only where the group allows it).
        if (!FDown)
            SetDown(true);
        else if (FToggleMode || FAllowAllUp) {
            FMustDoUp = true;
            SetDown(false);
            FMustDoUp = false;
        }
    } else if (HasDropDown() && !FSplitButton) {
        DoDropDown();
    } else {
        ButtonClick();
    }
    return true;
}

void TzkCheckBox::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomButtonControl::DescribeAccessible(Child, Item);
    Item.Role = ROLE_SYSTEM_CHECKBUTTON;
    // The button description took these states from the button's own fields. A check box reports
    // FState instead, so they are cleared first and only checked or mixed is set again; a grayed
    // box is mixed, never checked.
    Item.State &= ~(STATE_SYSTEM_PRESSED | STATE_SYSTEM_CHECKED | STATE_SYSTEM_DEFAULT);
    if (FState == cbChecked)
        Item.State |= STATE_SYSTEM_CHECKED;
    else if (FState == cbGrayed)
        Item.State |= STATE_SYSTEM_MIXED;
    Item.DefaultAction = FState == cbChecked ? ActionUncheck : ActionCheck;
}

bool TzkCheckBox::DoAccessibleAction(int Child) {
    if (Child != 0)
        return false;
    ButtonClick();
    return true;
}

void TzkCustomToggleSwitch::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(Child, Item);
    Item.Role = ROLE_SYSTEM_CHECKBUTTON;
    if (!FCanFocused)
        Item.State &= ~STATE_SYSTEM_FOCUSABLE;
    if (FMouseIn)
        Item.State |= STATE_SYSTEM_HOTTRACKED;
    if (FState == zkswOn)
        Item.State |= STATE_SYSTEM_CHECKED;
    // Without a verb accDoDefaultAction refuses a read-only switch. DoAccessibleAction tests
    // FReadOnly again, since a queued action may arrive after it was set.
    if (FReadOnly)
        Item.State |= STATE_SYSTEM_READONLY;
    else
        Item.DefaultAction = ActionToggle;
}

bool TzkCustomToggleSwitch::DoAccessibleAction(int Child) {
    if (Child != 0 || FReadOnly)
        return false;
    ToggleState();
    return true;
}

// ---------------------------------------------------------------- labels and panels

void TzkLabel::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(Child, Item);
    Item.Role = ROLE_SYSTEM_STATICTEXT;
    // With FShowAccelChar off an ampersand is ordinary text, so the caption is taken as it is:
    // "R&D" stays "R&D", where the other branch would make it "RD".
    Item.Name = FShowAccelChar ? AccessibleCaption(Caption(), Hint()) : Caption();
    Item.State = (Item.State & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE)) | STATE_SYSTEM_READONLY;
    if (FFocusControl && FFocusControl->CanFocus())
        Item.DefaultAction = ActionFocus;
}

bool TzkLabel::DoAccessibleAction(int Child) {
    // CanFocus is asked again because the action runs from a posted message, and the linked
    // control may have been disabled or hidden since the label was described.
    if (Child != 0 || !FFocusControl || !FFocusControl->CanFocus())
        return false;
    FFocusControl->SetFocus();
    return true;
}

void TzkPanel::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(Child, Item);
    Item.Role = ROLE_SYSTEM_GROUPING;
}

void TzkGPPanel::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(Child, Item);
    Item.Role = ROLE_SYSTEM_GROUPING;
}

// ---------------------------------------------------------------- gallery menus

void TzkGalleryMenuPopupWindow::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(0, Item);
    if (Child == 0 || !FMenu) {
        Item.Role = ROLE_SYSTEM_MENUPOPUP;
        Item.Name = FMenu ? FMenu->Name() : L"";
        return;
    }
    TzkGalleryMenuItem* menuItem = FMenu->Items()->Items(Child - 1);
    Item.Name = AccessibleCaption(menuItem->Caption(), menuItem->Hint());
    // The layout may hold fewer rectangles than the menu has items; an item without one gets an
    // empty rectangle instead of a read past the end.
    Item.Bounds = Child - 1 < static_cast<int>(FLayout.Rects.size()) ? FLayout.Rects[Child - 1] : TRect();
    Item.State &= STATE_SYSTEM_INVISIBLE;
    if (menuItem->Header()) {
        Item.Role = ROLE_SYSTEM_STATICTEXT; // a group title inside the grid
        Item.State |= STATE_SYSTEM_READONLY;
        return;
    }
    Item.Role = menuItem->Button() ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_MENUITEM;
    Item.State |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (!menuItem->Enabled())
        Item.State = (Item.State & ~STATE_SYSTEM_FOCUSABLE) | STATE_SYSTEM_UNAVAILABLE;
    else
        Item.DefaultAction = L"Execute";
    // The item at FMouseInItem is reported as focused as well as hot, so that index serves as the
    // menu's current item.
    if (Child - 1 == FMouseInItem)
        Item.State |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED;
    if (Child - 1 == FMenu->ItemIndex() && !menuItem->Button())
        Item.State |= STATE_SYSTEM_CHECKED;
}

// Headers are counted too, so child n is simply menu item n - 1 and no second numbering is needed.
int TzkGalleryMenuPopupWindow::AccessibleItemCount() { return FMenu ? FMenu->Items()->Count() : 0; }

bool TzkGalleryMenuPopupWindow::DoAccessibleAction(int Child) {
    if (!FMenu || Child < 1 || Child > FMenu->Items()->Count() || !FMenu->Items()->Items(Child - 1)->Selectable())
        return false;
    // As Enter on the item: it becomes the menu's choice and the menu closes.
    FMenu->SetItemIndex(Child - 1);
    if (FShowing)
        Hide(true);
    return true;
}

// ---------------------------------------------------------------- pages and tabs

void TzkPageViewer::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(0, Item);
    if (Child == 0) {
        Item.Role = ROLE_SYSTEM_PAGETABLIST;
        return;
    }
    // The pages have no tabs of their own: a page is named by its caption, else its name.
    TzkPageViewerPage* page = FPages->GetItem(Child - 1)->Page();
    std::wstring name = page ? (page->Caption().empty() ? page->Name() : page->Caption()) : L"";
    // The empty rectangle is there only to reuse DescribeTab, which takes it for a hidden tab. The
    // lines after it undo that: the hidden states go, the shown page gets the client area as its
    // bounds, and each available page gets the Switch action back.
    DescribeTab(Item, name, Child - 1 == FPageIndex, !page || page->Enabled(), TRect(), Item.State);
    Item.State &= ~(STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN);
    Item.Bounds = Child - 1 == FPageIndex ? ClientRect() : TRect();
    if (!(Item.State & STATE_SYSTEM_UNAVAILABLE))
        Item.DefaultAction = ActionSwitch;
}

int TzkPageViewer::AccessibleItemCount() { return FPages->Count(); }

bool TzkPageViewer::DoAccessibleAction(int Child) { return SelectAccessibleItem(Child); }

bool TzkPageViewer::SelectAccessibleItem(int Child) {
    if (Child < 1 || Child > FPages->Count())
        return false;
    SetPageIndex(Child - 1);
    // Reading the index back tells whether the change took place, so a refused page comes out as
    // false.
    return FPageIndex == Child - 1;
}

// Items 1..n are the tabs, n+1..2n their close buttons (invisible where a tab shows none).
void TzkGPPageControl::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(0, Item);
    if (Child == 0) {
        Item.Role = ROLE_SYSTEM_PAGETABLIST;
        Item.Name = AccessibleCaption(Caption(), Hint());
        return;
    }
    const int count = FTabs->Count();
    // With three tabs, child 2 and child 5 both give index 1: the tab and its close button. Count
    // isn't zero here, as without tabs AccessibleItemCount is 0 and the callers in accessible.cpp
    // let only child 0 through.
    const int index = (Child - 1) % count;
    TzkGPPageControlTab* tab = TabAt(index);
    // Clipping to the client area leaves a partly scrolled tab its visible part, and a tab
    // scrolled out altogether an empty rectangle, which DescribeTab reports as hidden.
    const TRect bounds = index < static_cast<int>(FLayout.TabRects.size()) && tab->Visible()
                             ? TRect::Intersect(FLayout.TabRects[index], ClientRect())
                             : TRect();
    DescribeTab(Item, tab->Caption(), tab == FActiveTab, tab->Enabled(), bounds, Item.State);
    if (Child > count) {
        TRect close = index < static_cast<int>(FLayout.CloseRects.size()) && TabShowsCloseButton(index)
                          ? TRect::Intersect(FLayout.CloseRects[index], ClientRect())
                          : TRect();
        DescribeCloseButton(Item, AccessibleCaption(tab->Caption(), L""), close);
    }
}

// Close buttons are counted even where none shows, so the numbers don't shift when buttons appear
// or vanish.
int TzkGPPageControl::AccessibleItemCount() { return 2 * FTabs->Count(); }

bool TzkGPPageControl::DoAccessibleAction(int Child) {
    const int count = FTabs->Count();
    // With three tabs, child 5 closes tab 5 - 3 - 1 = 1. Children 1 to 3 are selected, and 0 falls
    // through to SelectAccessibleItem, which refuses it.
    if (Child > count && Child <= 2 * count) {
        CloseTab(Child - count - 1);
        return true;
    }
    return SelectAccessibleItem(Child);
}

bool TzkGPPageControl::SelectAccessibleItem(int Child) {
    if (Child < 1 || Child > FTabs->Count())
        return false;
    SetTabIndex(Child - 1);
    return TabIndex() == Child - 1;
}

// Items 1..n are the tabs, one per form, n+1..2n their close buttons.
void TzkCustomFormTabsBar::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    TzkCustomControl::DescribeAccessible(0, Item);
    if (Child == 0) {
        Item.Role = ROLE_SYSTEM_PAGETABLIST;
        return;
    }
    const int count = FTabs->Count();
    const int index = (Child - 1) % count;
    TzkFormTabsBarTab* tab = FTabs->GetItem(index);
    const TRect bounds = FLayout.TabRect(index);
    const std::wstring caption = tab->Form() ? GetTabCaption(tab->Form()) : L"";
    DescribeTab(Item, caption, tab->State() == zkftdsSelected, true, bounds, Item.State);
    if (index == FFocusedTabIndex && Focused())
        Item.State |= STATE_SYSTEM_FOCUSED;
    if (Child > count) {
        // The button shows only if the option is on, the tab itself is visible and, when close
        // buttons are kept for the active tab, this tab is the selected one.
        const bool shows = FTabOptions->ShowCloseButton() && !bounds.IsEmpty() &&
                           (!FTabOptions->ShowCloseButtonForActiveStateOnly() || tab->State() == zkftdsSelected);
        DescribeCloseButton(Item, AccessibleCaption(caption, L""), shows ? FLayout.CloseRect(index) : TRect());
    }
}

int TzkCustomFormTabsBar::AccessibleItemCount() { return 2 * FTabs->Count(); }

bool TzkCustomFormTabsBar::DoAccessibleAction(int Child) {
    const int count = FTabs->Count();
    if (Child > count && Child <= 2 * count) {
        CloseTabForm(FTabs->GetItem(Child - count - 1));
        return true;
    }
    return SelectAccessibleItem(Child);
}

bool TzkCustomFormTabsBar::SelectAccessibleItem(int Child) {
    if (Child < 1 || Child > FTabs->Count())
        return false;
    ShowTabForm(FTabs->GetItem(Child - 1));
    return true;
}

int TzkCustomFormTabsBar::FocusedAccessibleItem() {
    // The range test covers an index that fits no present tab. Tab index 2 is child 3, and 0
    // stands for the bar itself. Whether the bar has the focus at all is checked by get_accFocus.
    return FFocusedTabIndex >= 0 && FFocusedTabIndex < FTabs->Count() ? FFocusedTabIndex + 1 : 0;
}

// ---------------------------------------------------------------- wrapped native controls
// The system's own objects give these roles on Windows; under Wine its standard object reports
// every window as a plain client, so the kit says what they are.

void TzkCustomComboBox::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    DescribeWindowControl(this, Item);
    Item.Role = ROLE_SYSTEM_COMBOBOX;
    // The window text is the value, not the name.
    Item.Name = AccessibleLabelFor(this);
    if (Item.Name.empty())
        Item.Name = Hint();
    // HasValue is set even for an empty text, so that get_accValue answers with an empty value and
    // not with none at all.
    Item.HasValue = true;
    Item.Value = Text();
    if (HandleAllocated())
        Item.State |= DroppedDown() ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    if (HandleAllocated() && GetFocus() && IsChild(Handle(), GetFocus()))
        Item.State |= STATE_SYSTEM_FOCUSED; // the edit of an editable combo box holds the focus
}

void TzkCustomListBox::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    DescribeWindowControl(this, Item);
    if (Child == 0) {
        Item.Role = ROLE_SYSTEM_LIST;
        if (Item.Name.empty())
            Item.Name = Hint();
        if (MultiSelect())
            Item.State |= STATE_SYSTEM_MULTISELECTABLE | STATE_SYSTEM_EXTSELECTABLE;
        return;
    }
    const int index = Child - 1;
    // Taken before State is rebuilt below, which drops the window's focused state. An item has the
    // focus only when the list box has it and the item is its ItemIndex.
    const bool focused = (Item.State & STATE_SYSTEM_FOCUSED) && index == ItemIndex();
    Item.Role = ROLE_SYSTEM_LISTITEM;
    Item.Name = Items()->Strings(index);
    Item.State = (Item.State & STATE_SYSTEM_UNAVAILABLE) | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (focused)
        Item.State |= STATE_SYSTEM_FOCUSED;
    if (MultiSelect() ? Selected(index) : index == ItemIndex())
        Item.State |= STATE_SYSTEM_SELECTED;
    Item.Bounds = TRect::Intersect(ItemRect(index), ClientRect());
    if (Item.Bounds.IsEmpty())
        Item.State |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
}

bool TzkCustomListBox::SelectAccessibleItem(int Child) {
    if (Child < 1 || Child > Count())
        return false;
    SetItemIndex(Child - 1);
    return true;
}

void TzkStatusBar::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    DescribeWindowControl(this, Item);
    Item.State &= ~STATE_SYSTEM_FOCUSABLE;
    if (Child == 0) {
        Item.Role = ROLE_SYSTEM_STATUSBAR;
        Item.Name = SimplePanel() ? SimpleText() : L"";
        return;
    }
    Item.Role = ROLE_SYSTEM_STATICTEXT;
    Item.Name = Panels()->Items(Child - 1)->Text();
    Item.State |= STATE_SYSTEM_READONLY;
    RECT r{};
    // The panel's rectangle comes from the native control, which numbers panels from 0. Without a
    // window, or if the message fails, the bounds are empty.
    Item.Bounds = HandleAllocated() && SendMessageW(Handle(), SB_GETRECT, Child - 1, reinterpret_cast<LPARAM>(&r))
                      ? TRect(r.left, r.top, r.right, r.bottom)
                      : TRect();
}

} // namespace zk
