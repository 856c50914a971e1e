#include "kit/formtabsbar/formtabs.h"
#include "kit/formtabsbar/formtabsbar.h"

namespace zk {

// ---------------------------------------------------------------- TzkFormTabsBarTab

TzkFormTabsBarTab::TzkFormTabsBarTab(TCollection* ACollection) : TCollectionItem(ACollection) {}

TzkFormTabsBarTab::~TzkFormTabsBarTab() {
    ClearIcon();
}

TzkCustomFormTabsBar* TzkFormTabsBarTab::Bar() const {
    auto tabs = dynamic_cast<TzkFormTabsBarTabs*>(Collection());
    return tabs ? tabs->FormTabsBar() : nullptr;
}

void TzkFormTabsBarTab::SetState(TzkFormTabsBarTabState Value) {
    if (Value == FState)
        return;
    FState = Value;
    if (TzkCustomFormTabsBar* bar = Bar()) {
        bar->Invalidate();
        if (Value == zkftdsSelected)
            NotifyAccessible(bar, EVENT_OBJECT_SELECTION, Index() + 1);
    }
}

void TzkFormTabsBarTab::ClearIcon() {
    if (FIcon)
        DestroyIcon(FIcon);
    FIcon = nullptr;
}

HICON TzkFormTabsBarTab::Icon() {
    if (FIcon)
        return FIcon;
    TzkCustomFormTabsBar* bar = Bar();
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
    auto tab = static_cast<TzkFormTabsBarTab*>(Add());
    tab->SetForm(AForm);
    if (FBar) {
        // A form freed before it ever had a window still takes its tab with it.
        if (AForm)
            AForm->FreeNotification(FBar);
        FBar->Invalidate();
    }
    return tab;
}

void TzkFormTabsBarTabs::DeleteForm(const TCustomForm* AForm) {
    const int i = IndexOf(AForm);
    if (i < 0)
        return;
    Delete(i);
    if (FBar)
        FBar->Invalidate();
}

// ---------------------------------------------------------------- TzkFormTabsBarTabOptions

bool TzkFormTabsBarTabOptions::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkFormTabsBarTabOptions*>(Source);
    if (!src)
        return TPersistent::Assign(Source);
    FShowFormSystemMenu = src->FShowFormSystemMenu;
    FShowCloseButton = src->FShowCloseButton;
    FShowHintForTruncatedCaption = src->FShowHintForTruncatedCaption;
    FDraggable = src->FDraggable;
    FShowCloseButtonForActiveStateOnly = src->FShowCloseButtonForActiveStateOnly;
    FPathEllipsis = src->FPathEllipsis;
    if (FBar)
        FBar->Invalidate();
    return true;
}

void TzkFormTabsBarTabOptions::Set(bool& Field, bool Value) {
    if (Field == Value)
        return;
    Field = Value;
    if (FBar)
        FBar->RePaintControl();
}

} // namespace zk
