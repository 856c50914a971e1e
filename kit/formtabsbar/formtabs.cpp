/*
 * Holds the tab data a form tabs bar works from: a collection whose items each point at a form,
 * and an options object, all reaching the bar through a plain pointer that may be null. A tab
 * stores only its form, its selected flag and a cached icon; hover, bounds and truncation are read
 * from the bar's own fields and last layout by the tab's current index. Changes flow the other
 * way: the collection and the options ask the bar to recalculate its tab rectangles, and a
 * selection change invalidates it.
 */
#include "kit/formtabsbar/formtabs.h"
#include "kit/formtabsbar/formtabsbar.h"

namespace zk {

// ---------------------------------------------------------------- TzkFormTabsBarTab

TzkFormTabsBarTab::TzkFormTabsBarTab(TCollection* ACollection) : TCollectionItem(ACollection) {}

TzkFormTabsBarTab::~TzkFormTabsBarTab() {
    ClearIcon();
}

// Null when the tab sits in no collection or in one of another class, so each caller tests the
// result before using it.
TzkCustomFormTabsBar* TzkFormTabsBarTab::Bar() const {
    auto tabs = dynamic_cast<TzkFormTabsBarTabs*>(Collection());
    return tabs ? tabs->FormTabsBar() : nullptr;
}

// The value is reduced to one flag, so passing zkftdsHot to a selected tab deselects it, and to an
// unselected one does nothing. Other tabs are not touched: keeping a single selection is the work
// of the bar's ActivateFormTab.
void TzkFormTabsBarTab::SetState(TzkFormTabsBarTabState Value) {
    const bool selected = Value == zkftdsSelected;
    if (selected == FSelected)
        return;
    FSelected = selected;
    if (TzkCustomFormTabsBar* bar = Bar()) {
        bar->Invalidate();
        // Accessible children count from 1, since 0 stands for the control itself: the tab at
        // index 0 is reported as child 1.
        if (selected)
            NotifyAccessible(bar, EVENT_OBJECT_SELECTION, Index() + 1);
    }
}

TzkFormTabsBarTabState TzkFormTabsBarTab::State() const {
    if (FSelected)
        return zkftdsSelected;
    const TzkCustomFormTabsBar* bar = Bar();
    return bar && bar->FTabHotIndex == Index() ? zkftdsHot : zkftdsNormal;
}

TRect TzkFormTabsBarTab::BoundsRect() const {
    const TzkCustomFormTabsBar* bar = Bar();
    return bar ? bar->FLayout.TabRect(Index()) : TRect();
}

bool TzkFormTabsBarTab::TextTruncated() const {
    const TzkCustomFormTabsBar* bar = Bar();
    return bar && bar->FLayout.IsTruncated(Index());
}

bool TzkFormTabsBarTab::CloseButtonMouseIn() const {
    const TzkCustomFormTabsBar* bar = Bar();
    return bar && bar->FCloseButtonHot && bar->FTabHotIndex == Index();
}

// The pressed tab is held by pointer, not by index, so the answer stays right when tabs change
// places. The bar's ForgetTab clears that pointer before the tab is deleted.
bool TzkFormTabsBarTab::CloseButtonMouseDown() const {
    const TzkCustomFormTabsBar* bar = Bar();
    return bar && bar->FMouseCaptureTab == this;
}

void TzkFormTabsBarTab::ClearIcon() {
    if (FIcon)
        DestroyIcon(FIcon);
    FIcon = nullptr;
}

// The copy is kept until ClearIcon, so a form that changes its icon later still shows the old one
// until then. If copying fails the result is null and the next call tries again.
HICON TzkFormTabsBarTab::Icon() {
    if (FIcon)
        return FIcon;
    TzkCustomFormTabsBar* bar = Bar();
    // A tab without a bar is sized for 96 DPI. The small icon is normally 16 pixels there and 32
    // at 192 DPI.
    const UINT dpi = bar ? static_cast<UINT>(bar->CurrentPPI()) : 96;
    int cx = GetSystemMetricsForDpi(SM_CXSMICON, dpi), cy = GetSystemMetricsForDpi(SM_CYSMICON, dpi);
    if (cx == 0 || cy == 0) {
        cx = GetSystemMetricsForDpi(SM_CXSIZE, dpi);
        cy = GetSystemMetricsForDpi(SM_CYSIZE, dpi);
    }
    HICON source = FForm ? FForm->Icon() : nullptr;
    if (!source)
        source = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    // The system's shared icon is borrowed: the copy below is the tab's own either way.
    if (!source)
        source = LoadIconW(nullptr, IDI_APPLICATION);
    if (source)
        FIcon = static_cast<HICON>(CopyImage(source, IMAGE_ICON, cx, cy, 0));
    return FIcon;
}

// ---------------------------------------------------------------- TzkFormTabsBarTabs

TzkFormTabsBarTabs::TzkFormTabsBarTabs(TzkCustomFormTabsBar* ABar)
    : TCollection([](TCollection* c) { return new TzkFormTabsBarTab(c); }), FBar(ABar) {}

TPersistent* TzkFormTabsBarTabs::GetOwner() const {
    return FBar;
}

int TzkFormTabsBarTabs::IndexOf(const TCustomForm* AForm) const {
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Form() == AForm)
            return i;
    return -1;
}

// Only addresses are compared and nothing is read from the form, which may already be partly
// destroyed when a removal notice arrives.
int TzkFormTabsBarTabs::IndexOfComponent(const TComponent* AComponent) const {
    for (int i = 0; i < Count(); ++i)
        if (static_cast<const TComponent*>(GetItem(i)->Form()) == AComponent)
            return i;
    return -1;
}

TzkFormTabsBarTab* TzkFormTabsBarTabs::GetTab(const TCustomForm* AForm) const {
    const int i = IndexOf(AForm);
    return i >= 0 ? GetItem(i) : nullptr;
}

TzkFormTabsBarTab* TzkFormTabsBarTabs::AddForm(TForm* AForm) {
    if (TzkFormTabsBarTab* tab = GetTab(AForm))
        return tab;
    // One layout pass, once the tab has its form.
    BeginUpdate();
    // The destructor ends the update on every way out, including an exception from Add; without it
    // the collection would stay locked and the bar would get no further layouts.
    struct TEnd {
        TzkFormTabsBarTabs* Tabs;
        ~TEnd() { Tabs->EndUpdate(); }
    } end{this};
    auto tab = static_cast<TzkFormTabsBarTab*>(Add());
    tab->SetForm(AForm);
    // A form freed before it ever had a window still takes its tab with it.
    if (FBar && AForm)
        AForm->FreeNotification(FBar);
    return tab;
}

void TzkFormTabsBarTabs::DeleteForm(const TCustomForm* AForm) {
    const int i = IndexOf(AForm);
    if (i >= 0)
        Delete(i);
}

void TzkFormTabsBarTabs::Update(TCollectionItem*) {
    if (FBar)
        FBar->CalcTabRects();
}

// ---------------------------------------------------------------- TzkFormTabsBarTabOptions

bool TzkFormTabsBarTabOptions::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkFormTabsBarTabOptions*>(Source);
    // A source of another class is left to the base class, which decides the result.
    if (!src)
        return TPersistent::Assign(Source);
    FShowFormSystemMenu = src->FShowFormSystemMenu;
    FShowCloseButton = src->FShowCloseButton;
    FShowHintForTruncatedCaption = src->FShowHintForTruncatedCaption;
    FDraggable = src->FDraggable;
    FShowCloseButtonForActiveStateOnly = src->FShowCloseButtonForActiveStateOnly;
    FPathEllipsis = src->FPathEllipsis;
    // The fields above are written directly instead of through Set, so the bar lays out once for
    // the whole assignment.
    if (FBar)
        FBar->CalcTabRects();
    return true;
}

// Used by the setters whose option changes how tabs are laid out or drawn; the others just store
// their value. Layout comes before the repaint so that the new rectangles are the ones painted.
void TzkFormTabsBarTabOptions::Set(bool& Field, bool Value) {
    if (Field == Value)
        return;
    Field = Value;
    if (FBar) {
        FBar->CalcTabRects();
        FBar->RePaintControl();
    }
}

} // namespace zk
