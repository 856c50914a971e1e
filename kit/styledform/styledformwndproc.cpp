#include "kit/styledform/styledform.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "kit/images/imagecollection.h"
#include "kit/stylemanager/hint.h"
#include "kit/styledform/formstylehook.h"
#include "kit/styledform/ncobjects.h"
#include "kit/styledform/windoweffects.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

namespace {

std::vector<std::wstring>* HookedFormClasses = nullptr;
TCustomForm* GDropDownOwnerForm = nullptr;
TCustomForm* GOpenDropDownForm = nullptr;

bool IsMDIChild(TCustomForm* F) {
    return F->FormStyle() == fsMDIChild;
}

BOOL CALLBACK CollectWindow(HWND Wnd, LPARAM List) {
    reinterpret_cast<std::vector<HWND>*>(List)->push_back(Wnd);
    return TRUE;
}

void RegisterHookFor(TCustomForm* Form) {
    if (!HookedFormClasses)
        InitStyledForm();
    std::wstring name(Form->ClassName());
    for (const std::wstring& n : *HookedFormClasses)
        if (SameText(n, name))
            return;
    HookedFormClasses->push_back(name);
    TStyleManager::RegisterStyleHook(
        name, [](TWinControl* c) { return std::unique_ptr<TStyleHook>(new TzkFormStyleHook(c)); });
    // Forms of the class (and its descendants) that already have windows take the new frame now.
    if (!TStyleManager::IsCustomStyleActive())
        return;
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    for (HWND wnd : windows)
        if (TWinControl* control = FindControl(wnd))
            for (std::wstring_view ancestor : control->ClassAncestry())
                if (SameText(ancestor, name)) {
                    SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
                                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                    break;
                }
}

} // namespace

void InitStyledForm() {
    if (!HookedFormClasses)
        HookedFormClasses = new std::vector<std::wstring>();
}

void DoneStyledForm() {
    if (!HookedFormClasses)
        return;
    for (const std::wstring& n : *HookedFormClasses)
        TStyleManager::UnRegisterStyleHook(n);
    delete HookedFormClasses;
    HookedFormClasses = nullptr;
}

int HookedFormClassCount() {
    return HookedFormClasses ? static_cast<int>(HookedFormClasses->size()) : 0;
}

TzkStyledForm* FindStyledForm(TCustomForm* Form) {
    if (!Form || Form->ComponentState().Contains(csDestroying))
        return nullptr;
    for (int i = 0; i < Form->ComponentCount(); ++i)
        if (auto* s = dynamic_cast<TzkStyledForm*>(Form->Components(i)))
            return s;
    return nullptr;
}

// ---------------------------------------------------------------- items

TzkNCButtonItem::TzkNCButtonItem(TCollection* ACollection)
    : TCollectionItem(ACollection), FNCObject(std::make_unique<TzkNCButtonObject>(this)) {}
TzkNCButtonItem::~TzkNCButtonItem() = default;

TzkStyledForm* TzkNCButtonItem::StyledForm() const {
    auto* c = dynamic_cast<TzkNCButtonItems*>(Collection());
    return c ? c->StyledForm() : nullptr;
}

bool TzkNCButtonItem::Assign(const TPersistent* Source) {
    auto* s = dynamic_cast<const TzkNCButtonItem*>(Source);
    if (!s)
        return TCollectionItem::Assign(Source);
    FImageIndex = s->FImageIndex;
    FHotImageIndex = s->FHotImageIndex;
    FPressedImageIndex = s->FPressedImageIndex;
    FEnabled = s->FEnabled;
    SetPopupMenu(s->FPopupMenu);
    FVisible = s->FVisible;
    FSplitButton = s->FSplitButton;
    FCaption = s->FCaption;
    FStyle = s->FStyle;
    FHeight = s->FHeight;
    FWidth = s->FWidth;
    FMarginLeft = s->FMarginLeft;
    FMarginTop = s->FMarginTop;
    FMarginRight = s->FMarginRight;
    FMarginBottom = s->FMarginBottom;
    FPosition = s->FPosition;
    FSpacing = s->FSpacing;
    FMargin = s->FMargin;
    FHint = s->FHint;
    FCustomDropDown = s->FCustomDropDown;
    Changed(false);
    return true;
}

void TzkNCButtonItem::SetImageIndex(int Value) {
    Store(FImageIndex, Value);
}
void TzkNCButtonItem::SetEnabled(bool Value) {
    Store(FEnabled, Value);
}
void TzkNCButtonItem::SetVisible(bool Value) {
    Store(FVisible, Value);
}
void TzkNCButtonItem::SetCaption(const std::wstring& Value) {
    Store(FCaption, Value);
}
void TzkNCButtonItem::SetSplitButton(bool Value) {
    Store(FSplitButton, Value);
}
void TzkNCButtonItem::SetStyle(TzkNCButtonStyle Value) {
    Store(FStyle, Value);
}
void TzkNCButtonItem::SetWidth(int Value) {
    if (Value >= 0)
        Store(FWidth, Value);
}
void TzkNCButtonItem::SetHeight(int Value) {
    if (Value >= 0)
        Store(FHeight, Value);
}
void TzkNCButtonItem::SetMarginLeft(int Value) {
    Store(FMarginLeft, Value);
}
void TzkNCButtonItem::SetMarginTop(int Value) {
    Store(FMarginTop, Value);
}
void TzkNCButtonItem::SetMarginRight(int Value) {
    Store(FMarginRight, Value);
}
void TzkNCButtonItem::SetMarginBottom(int Value) {
    Store(FMarginBottom, Value);
}
void TzkNCButtonItem::SetPosition(TzkNCButtonPosition Value) {
    Store(FPosition, Value);
}
void TzkNCButtonItem::SetSpacing(int Value) {
    if (Value >= 0)
        Store(FSpacing, Value);
}
void TzkNCButtonItem::SetMargin(int Value) {
    if (Value >= -1)
        Store(FMargin, Value);
}
void TzkNCButtonItem::SetContentMargin(int Value) {
    if (Value >= 0)
        Store(FContentMargin, Value);
}

void TzkNCButtonItem::SetPopupMenu(TPopupMenu* Value) {
    if (FPopupMenu == Value)
        return;
    FPopupMenu = Value;
    if (Value)
        if (TzkStyledForm* s = StyledForm())
            Value->FreeNotification(s);
}

void TzkNCButtonItem::SetDown(bool Value) {
    if (FDown == Value)
        return;
    FDown = Value;
    if (Collection())
        for (int i = 0; i < Collection()->Count(); ++i) {
            auto* other = static_cast<TzkNCButtonItem*>(Collection()->Items(i));
            if (other != this && other->FGroupIndex == FGroupIndex)
                other->FDown = false;
        }
    Changed(false);
}

TzkNCTabItem::TzkNCTabItem(TCollection* ACollection)
    : TCollectionItem(ACollection), FNCObject(std::make_unique<TzkNCTabObject>(this)) {}
TzkNCTabItem::~TzkNCTabItem() = default;

TzkStyledForm* TzkNCTabItem::StyledForm() const {
    auto* c = dynamic_cast<TzkNCTabItems*>(Collection());
    return c ? c->StyledForm() : nullptr;
}

bool TzkNCTabItem::Assign(const TPersistent* Source) {
    auto* s = dynamic_cast<const TzkNCTabItem*>(Source);
    if (!s)
        return TCollectionItem::Assign(Source);
    FImageIndex = s->FImageIndex;
    FCaption = s->FCaption;
    FVisible = s->FVisible;
    FEnabled = s->FEnabled;
    FHeight = s->FHeight;
    FWidth = s->FWidth;
    FMarginTop = s->FMarginTop;
    FSpacing = s->FSpacing;
    FHint = s->FHint;
    Changed(false);
    return true;
}

void TzkNCTabItem::SetImageIndex(int Value) {
    Store(FImageIndex, Value);
}
void TzkNCTabItem::SetCaption(const std::wstring& Value) {
    Store(FCaption, Value);
}
void TzkNCTabItem::SetEnabled(bool Value) {
    Store(FEnabled, Value);
}
void TzkNCTabItem::SetVisible(bool Value) {
    Store(FVisible, Value);
}
void TzkNCTabItem::SetWidth(int Value) {
    Store(FWidth, Value);
}
void TzkNCTabItem::SetHeight(int Value) {
    Store(FHeight, Value);
}
void TzkNCTabItem::SetMarginTop(int Value) {
    Store(FMarginTop, Value);
}
void TzkNCTabItem::SetContentMargin(int Value) {
    Store(FContentMargin, Value);
}
void TzkNCTabItem::SetSpacing(int Value) {
    if (Value >= 0)
        Store(FSpacing, Value);
}

TzkNCButtonItems::TzkNCButtonItems(TzkStyledForm* AStyledForm)
    : TCollection([](TCollection* c) { return new TzkNCButtonItem(c); }), FStyledForm(AStyledForm) {}

void TzkNCButtonItems::Update(TCollectionItem*) {
    auto state = FStyledForm->ComponentState();
    if (!state.Contains(csLoading) && !state.Contains(csDesigning))
        FStyledForm->UpDateFormNC();
}

TzkNCTabItems::TzkNCTabItems(TzkStyledForm* AStyledForm)
    : TCollection([](TCollection* c) { return new TzkNCTabItem(c); }), FStyledForm(AStyledForm) {}

void TzkNCTabItems::Update(TCollectionItem*) {
    auto state = FStyledForm->ComponentState();
    if (!state.Contains(csLoading) && !state.Contains(csDesigning))
        FStyledForm->UpDateFormNC();
}

// ---------------------------------------------------------------- the component

TzkStyledForm::TzkStyledForm(TComponent* AOwner)
    : TComponent(AOwner), FButtons(std::make_unique<TzkNCButtonItems>(this)),
      FButtonFont(std::make_unique<TFont>()), FCaptionFont(std::make_unique<TFont>()),
      FTabFont(std::make_unique<TFont>()), FTabs(std::make_unique<TzkNCTabItems>(this)) {
    FForm = dynamic_cast<TCustomForm*>(AOwner);
    if (!FForm)
        return;
    FPPI = FForm->CurrentPPI();
    if (AOwner->ComponentState().Contains(csLoading))
        SetComponentState(csLoading, true);
    if (Designing())
        return;
    RegisterHookFor(FForm);
    FOldWndProc = FForm->WindowProc;
    FForm->WindowProc = [this](TMessage& m) { FormWndProc(m); };
    // The hook attaches at once: a window that exists recomputes its frame.
    if (FForm->HandleAllocated() && IsCustomStyleForForm())
        SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TzkStyledForm::~TzkStyledForm() {
    Destroying();
    *FAlive = false;
    FFading = false;
    if (GOpenDropDownForm == FForm && FForm)
        GOpenDropDownForm = GDropDownOwnerForm = nullptr;
    if (GDropDownOwnerForm == FForm && FForm)
        GDropDownOwnerForm = nullptr;
    // The form's own destructor has already destroyed the window (and its system menu) when the
    // form is what is going away; only a component removed from a living form cleans up.
    if (FForm && !FForm->ComponentState().Contains(csDestroying)) {
        RemoveStylesMenu();
        if (FForm->HandleAllocated())
            for (UINT_PTR id : {ZK_TIMER_MENUTRACKING, ZK_TIMER_ZOOMEDREPAINT, ZK_TIMER_HITTESTWND})
                KillTimer(FForm->Handle(), id);
        if (FOldWndProc)
            FForm->WindowProc = FOldWndProc;
    }
    delete FDWMHitTestWnd;
    FDWMHitTestWnd = nullptr;
    if (FInActivePanel && FForm && !FForm->ComponentState().Contains(csDestroying))
        delete FInActivePanel;
    FInActivePanel = nullptr;
}

bool TzkStyledForm::FormUsable() const {
    return FForm && !FForm->ComponentState().Contains(csDestroying);
}

bool TzkStyledForm::IsCustomStyleForForm() const {
    TCustomStyleServices* s = StyleServices(FForm);
    return s && s->Enabled() && !s->IsSystemStyle();
}

void TzkStyledForm::Loaded() {
    TComponent::Loaded();
    if (!FForm)
        return;
    if (FShowStylesMenu)
        InsertStylesMenu();
    bool enabled = IsFluentUIEnabled();
    if ((FFluentUIBackground != zkfuibNone && !enabled) ||
        (enabled && EffectiveFluentUIBackground() != FFluentUIBackground))
        OnChangeFluentUIBackground(this);
}

void TzkStyledForm::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FHintComponent)
        FHintComponent = nullptr;
    if (AComponent == FButtonImages)
        FButtonImages = nullptr;
    if (AComponent == FTabImages)
        FTabImages = nullptr;
    if (AComponent == FCaptionWallpapers)
        FCaptionWallpapers = nullptr;
    if (AComponent == FDropDownControl)
        FDropDownControl = nullptr;
    if (AComponent == FInActivePanel)
        FInActivePanel = nullptr;
    for (int i = 0; i < FButtons->Count(); ++i)
        if (FButtons->Items(i)->FPopupMenu == AComponent)
            FButtons->Items(i)->FPopupMenu = nullptr;
}

void TzkStyledForm::UpDateFormNC() {
    if (!FormUsable() || FUpdating || !FForm->HandleAllocated() || !IsCustomStyleForForm())
        return;
    SendMessageW(FForm->Handle(), WM_NCPAINT, 1, 0);
}

void TzkStyledForm::EndUpdateItems(bool AUpdate) {
    FUpdating = false;
    if (AUpdate)
        UpDateFormNC();
}

int TzkStyledForm::ScaleInt(int AValue) const {
    return RoundHalfEven(AValue * FScaleFactor);
}

void TzkStyledForm::SetRedraw(bool AValue, bool AUpdate) {
    if (!FormUsable() || !FForm->HandleAllocated())
        return;
    SendMessageW(FForm->Handle(), WM_SETREDRAW, AValue ? TRUE : FALSE, 0);
    if (AValue && AUpdate)
        RedrawWindow(FForm->Handle(), nullptr, nullptr,
                     RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

// ---------------------------------------------------------------- property setters

void TzkStyledForm::SetButtons(const TzkNCButtonItems* Value) {
    FButtons->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetTabs(const TzkNCTabItems* Value) {
    FTabs->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetButtonImages(TCustomImageList* Value) {
    if (ReplaceReference(FButtonImages, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetTabImages(TCustomImageList* Value) {
    if (ReplaceReference(FTabImages, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetButtonFont(const TFont* Value) {
    FButtonFont->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetCaptionFont(const TFont* Value) {
    FCaptionFont->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetTabFont(const TFont* Value) {
    FTabFont->Assign(Value);
    UpDateFormNC();
}

namespace {
template <class T> bool Change(T& Field, const T& Value) {
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}
} // namespace

void TzkStyledForm::SetCaptionAlignment(TAlignment Value) {
    if (Change(FCaptionAlignment, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowIcon(bool Value) {
    if (Change(FShowIcon, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowButtons(bool Value) {
    if (Change(FShowButtons, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowTabs(bool Value) {
    if (Change(FShowTabs, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowInactiveTab(bool Value) {
    if (Change(FShowInactiveTab, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetTabIndex(int Value) {
    if (Change(FTabIndex, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetTabsPosition(TzkNCTabsPosition Value) {
    if (Change(FTabsPosition, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetInActiveClientBlurAmount(int Value) {
    if (Value >= 0 && Value <= 20)
        FInActiveClientBlurAmount = Value;
}

void TzkStyledForm::SetCaptionWallpapers(TzkCustomImageCollection* Value) {
    if (ReplaceReference(FCaptionWallpapers, Value) && !Designing() && !Loading())
        UpDateFormNC();
}

namespace {
void WallpaperChanged(TzkStyledForm* S, bool Changed) {
    if (Changed && S->CaptionWallpapers() && !S->ComponentState().Contains(csDesigning) &&
        !S->ComponentState().Contains(csLoading))
        S->UpDateFormNC();
}
} // namespace

void TzkStyledForm::SetCaptionWallpaperIndex(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperIndex, Value));
}
void TzkStyledForm::SetCaptionWallpaperInActiveIndex(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperInActiveIndex, Value));
}
void TzkStyledForm::SetCaptionWallpaperLeftMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Left, Value));
}
void TzkStyledForm::SetCaptionWallpaperTopMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Top, Value));
}
void TzkStyledForm::SetCaptionWallpaperRightMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Right, Value));
}
void TzkStyledForm::SetCaptionWallpaperBottomMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Bottom, Value));
}

void TzkStyledForm::SetClientWidth(int Value) {
    if (Value < 0 || Value == FClientWidth)
        return;
    FClientWidth = Value;
    if (Value > 0 && FForm)
        FForm->SetClientSize(Value, FForm->ClientHeight());
}

void TzkStyledForm::SetClientHeight(int Value) {
    if (Value < 0 || Value == FClientHeight)
        return;
    FClientHeight = Value;
    if (Value > 0 && FForm)
        FForm->SetClientSize(FForm->ClientWidth(), Value);
}

void TzkStyledForm::SetDropDownForm(bool Value) {
    FDropDownForm = Value;
    if (!Value || !FForm)
        return;
    FForm->SetBorderStyle(bsNone);
    if (FForm->HandleAllocated()) {
        HWND h = FForm->Handle();
        SetClassLongPtrW(h, GCL_STYLE, GetClassLongPtrW(h, GCL_STYLE) | CS_DROPSHADOW);
    }
}

void TzkStyledForm::SetShowStylesMenu(bool Value) {
    if (FShowStylesMenu == Value)
        return;
    FShowStylesMenu = Value;
    if (Designing() || Loading())
        return;
    if (Value && !FStylesMenu)
        InsertStylesMenu();
    else if (!Value && FStylesMenu)
        RemoveStylesMenu();
}

void TzkStyledForm::SetStylesMenuCaption(const std::wstring& Value) {
    if (FStylesMenuCaption == Value)
        return;
    FStylesMenuCaption = Value;
    if (!FStylesMenu || !FormUsable() || !FForm->HandleAllocated())
        return;
    HMENU sys = GetSystemMenu(FForm->Handle(), FALSE);
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_STRING;
    mii.dwTypeData = const_cast<wchar_t*>(FStylesMenuCaption.c_str());
    SetMenuItemInfoW(sys, ZK_STYLESMENU_ID, FALSE, &mii);
}

// ---------------------------------------------------------------- styles submenu

void TzkStyledForm::CreateStyleMenu(TMenuItem* AMenuItem) {
    if (!AMenuItem)
        return;
    AMenuItem->Clear();
    std::wstring active = TStyleManager::ActiveStyle()->Name();
    for (const std::wstring& name : TStyleManager::StyleNames()) {
        auto* item = new TMenuItem(AMenuItem);
        item->SetCaption(name);
        item->SetRadioItem(true);
        item->SetChecked(SameText(name, active));
        item->OnClick = [name](TObject*) { TStyleManager::TrySetStyle(name); };
        AMenuItem->Add(item);
    }
}

void TzkStyledForm::InsertStylesMenu() {
    if (!FormUsable() || FStylesMenu || Designing() || !FForm->HandleAllocated())
        return;
    HMENU sys = GetSystemMenu(FForm->Handle(), FALSE);
    if (!sys)
        return;
    const int count = GetMenuItemCount(sys);
    if (count < 0)
        return;
    // Before the last two entries (the separator and "Close" of a plain system menu), or at the end.
    const int position = count > 2 ? count - 2 : count;
    if (!InsertMenuW(sys, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr))
        return;
    FSubMenuIndex = position;
    FStylesMenu = CreatePopupMenu();
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    mii.wID = ZK_STYLESMENU_ID;
    mii.hSubMenu = FStylesMenu;
    mii.dwTypeData = const_cast<wchar_t*>(FStylesMenuCaption.c_str());
    InsertMenuItemW(sys, position + 1, TRUE, &mii);

    std::vector<std::wstring> names = TStyleManager::StyleNames();
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        order[i] = static_cast<int>(i);
    if (FStylesMenuSorted)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, names[a].c_str(), -1,
                                  names[b].c_str(), -1) == CSTR_LESS_THAN;
        });
    std::wstring active = TStyleManager::ActiveStyle()->Name();
    for (int index : order) {
        UINT flags = MF_STRING | (SameText(names[index], active) ? MF_CHECKED : 0u);
        AppendMenuW(FStylesMenu, flags, ZK_STYLESMENU_ID + 1 + index, names[index].c_str());
    }
    FStyleCount = static_cast<int>(names.size());
}

void TzkStyledForm::ClearStylesMenu() {
    if (FStylesMenu)
        while (GetMenuItemCount(FStylesMenu) > 0)
            if (!DeleteMenu(FStylesMenu, 0, MF_BYPOSITION))
                break;
    FStyleCount = 0;
}

// Deletes exactly the two entries InsertStylesMenu added. The recorded positions are checked
// against the menu (the program may have changed it since): the submenu is found by its handle and
// the separator must stand right before it.
void TzkStyledForm::RemoveStylesMenu() {
    if (!FStylesMenu) {
        FSubMenuIndex = -1;
        return;
    }
    ClearStylesMenu();
    if (FormUsable() && FForm->HandleAllocated())
        if (HMENU sys = GetSystemMenu(FForm->Handle(), FALSE)) {
            int at = -1;
            if (FSubMenuIndex >= 0 && GetSubMenu(sys, FSubMenuIndex + 1) == FStylesMenu)
                at = FSubMenuIndex + 1;
            for (int i = 0, n = GetMenuItemCount(sys); at < 0 && i < n; ++i)
                if (GetSubMenu(sys, i) == FStylesMenu)
                    at = i;
            if (at >= 0) {
                // DeleteMenu also destroys the submenu.
                DeleteMenu(sys, at, MF_BYPOSITION);
                if (at > 0 && (GetMenuState(sys, at - 1, MF_BYPOSITION) & MF_SEPARATOR))
                    DeleteMenu(sys, at - 1, MF_BYPOSITION);
                FStylesMenu = nullptr;
            }
        }
    if (FStylesMenu)
        DestroyMenu(FStylesMenu);
    FStylesMenu = nullptr;
    FSubMenuIndex = -1;
}

void TzkStyledForm::SelectStyleByIndex(int Index) {
    std::vector<std::wstring> names = TStyleManager::StyleNames();
    if (Index < 0 || Index >= static_cast<int>(names.size()))
        return;
    TStyleManager::TrySetStyle(names[Index]);
}

// ---------------------------------------------------------------- scale

void TzkStyledForm::ApplyScaleRule(bool DpiChange) {
    if (!FormUsable())
        return;
    const int formPPI = FForm->CurrentPPI();
    const double oldFactor = FScaleFactor;
    if (FForm->Scaled() && formPPI != FPPI) {
        FScalePercent = MulDiv(FScalePercent, formPPI, FPPI);
        FScaleFactor = std::max(1.0, FScalePercent / 100.0);
        OnChangeScale(this, FScaleFactor);
        FPPI = formPPI;
        return;
    }
    int monitorPPI = formPPI;
    if (FForm->HandleAllocated() && Screen) {
        UINT dpi = GetDpiForWindow(FForm->Handle());
        monitorPPI = dpi ? static_cast<int>(dpi) : Screen->MonitorFromWindow(FForm->Handle()).PixelsPerInch;
    }
    if (FForm->Scaled() && monitorPPI != formPPI) {
        FScaleFactor = std::max(1.0, static_cast<double>(monitorPPI) / formPPI);
    } else if (FForm->Scaled() && (monitorPPI != 96 || DpiChange)) {
        FScaleFactor = std::max(1.0, monitorPPI / 96.0);
    } else {
        return;
    }
    FScalePercent = RoundHalfEven(FScaleFactor * 100);
    if (FScaleFactor != oldFactor)
        OnChangeScale(this, FScaleFactor);
    FPPI = formPPI;
}

void TzkStyledForm::ApplyScaledClientSize(bool RecalcFrame) {
    if (!FormUsable() || (FClientWidth <= 0 && FClientHeight <= 0))
        return;
    if (RecalcFrame && FForm->HandleAllocated())
        SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    int w = FClientWidth > 0 ? RoundHalfEven(FClientWidth * FScaleFactor) : FForm->ClientWidth();
    int h = FClientHeight > 0 ? RoundHalfEven(FClientHeight * FScaleFactor) : FForm->ClientHeight();
    FForm->SetClientSize(w, h);
}

void TzkStyledForm::RestoreClientSize() {
    if (!FormUsable() || FClientWidth <= 0 || FClientHeight <= 0)
        return;
    TFormBorderStyle b = FForm->BorderStyle();
    if (b != bsSingle && b != bsDialog && b != bsToolWindow)
        return;
    const int w = RoundHalfEven(FClientWidth * FScaleFactor), h = RoundHalfEven(FClientHeight * FScaleFactor);
    // The first assignment of each pair makes the platform apply the second one again.
    FForm->SetClientSize(w - 1, FForm->ClientHeight());
    FForm->SetClientSize(w, FForm->ClientHeight());
    FForm->SetClientSize(FForm->ClientWidth(), h - 1);
    FForm->SetClientSize(FForm->ClientWidth(), h + 1);
}

// ---------------------------------------------------------------- caption objects

TzkNCObject* TzkStyledForm::FindNCObject(TPoint P) const {
    if (FShowButtons)
        for (int i = 0; i < FButtons->Count(); ++i) {
            TzkNCButtonItem* item = FButtons->Items(i);
            if (item->Visible() && !item->NCObject()->ObjectRect.IsEmpty() &&
                item->NCObject()->ObjectRect.Contains(P))
                return item->NCObject();
        }
    if (FShowTabs)
        for (int i = 0; i < FTabs->Count(); ++i) {
            TzkNCTabItem* item = FTabs->Items(i);
            if (item->Visible() && !item->NCObject()->ObjectRect.IsEmpty() &&
                item->NCObject()->ObjectRect.Contains(P))
                return item->NCObject();
        }
    return nullptr;
}

bool TzkStyledForm::IsVisibleNCObject(const TzkNCObject* O) const {
    if (!O)
        return false;
    if (FShowButtons)
        for (int i = 0; i < FButtons->Count(); ++i)
            if (FButtons->Items(i)->NCObject() == O)
                return FButtons->Items(i)->Visible();
    if (FShowTabs)
        for (int i = 0; i < FTabs->Count(); ++i)
            if (FTabs->Items(i)->NCObject() == O)
                return FTabs->Items(i)->Visible();
    return false;
}

// ---------------------------------------------------------------- timers

void TzkStyledForm::StartTimer(UINT_PTR Id, UINT Interval) {
    if (FormUsable() && FForm->HandleAllocated())
        SetTimer(FForm->Handle(), Id, Interval, nullptr);
}

void TzkStyledForm::StopTimer(UINT_PTR Id) {
    if (FormUsable() && FForm->HandleAllocated())
        KillTimer(FForm->Handle(), Id);
}

void TzkStyledForm::StartMenuTrackingTimer() {
    FUpdating = true;
    StartTimer(ZK_TIMER_MENUTRACKING, 10);
}

// ---------------------------------------------------------------- drop-down forms

TCustomForm* TzkStyledForm::DropDownOwnerForm() {
    return GDropDownOwnerForm;
}
TCustomForm* TzkStyledForm::OpenDropDownForm() {
    return GOpenDropDownForm;
}

namespace {
void CloseOpenDropDown() {
    if (TCustomForm* open = GOpenDropDownForm)
        for (int i = 0; i < open->ComponentCount(); ++i)
            if (auto* s = dynamic_cast<TzkStyledForm*>(open->Components(i)))
                s->CloseUp(false);
    GOpenDropDownForm = nullptr;
}

TRect WorkAreaAt(TPoint P) {
    return Screen ? Screen->MonitorFromPoint(P).WorkareaRect : TRect{0, 0, 1280, 1024};
}

TPoint KeepInside(TPoint P, int W, int H, const TRect& Work) {
    P.X = std::max(Work.Left, std::min(P.X, Work.Right - W));
    P.Y = std::max(Work.Top, std::min(P.Y, Work.Bottom - H));
    return P;
}
} // namespace

void TzkStyledForm::DropDown(TCustomForm* ADropDownForm, int X, int Y) {
    if (!FormUsable())
        return;
    CloseOpenDropDown();
    GDropDownOwnerForm = ADropDownForm;
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = nullptr;
    TPoint p = KeepInside({X, Y}, FForm->Width(), FForm->Height(), WorkAreaAt({X, Y}));
    DropDownTail(nullptr, p, false);
}

void TzkStyledForm::DropDown(TControl* ADropDownControl, int X, int Y) {
    if (!FormUsable())
        return;
    CloseOpenDropDown();
    GDropDownOwnerForm = ADropDownControl ? GetParentForm(ADropDownControl) : nullptr;
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = nullptr;
    TPoint p = KeepInside({X, Y}, FForm->Width(), FForm->Height(), WorkAreaAt({X, Y}));
    DropDownTail(ADropDownControl, p, false);
}

void TzkStyledForm::DropDown(TControl* ADropDownControl, bool AFromRight, bool AIsRightToLeft) {
    if (!FormUsable() || !ADropDownControl)
        return;
    CloseOpenDropDown();
    GDropDownOwnerForm = GetParentForm(ADropDownControl);
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = nullptr;
    const TRect b = ADropDownControl->BoundsRect();
    TPoint origin = ADropDownControl->Parent() ? ADropDownControl->Parent()->ClientOrigin()
                                               : ADropDownControl->ClientOrigin();
    if (!ADropDownControl->Parent())
        origin = {origin.X - b.Left, origin.Y - b.Top};
    const TRect c{origin.X + b.Left, origin.Y + b.Top, origin.X + b.Right, origin.Y + b.Bottom};
    const int w = FForm->Width(), h = FForm->Height();
    TPoint p;
    if (!AIsRightToLeft)
        p = AFromRight ? TPoint{c.Right, c.Top} : TPoint{c.Left, c.Bottom};
    else
        p = AFromRight ? TPoint{c.Left - w, c.Top} : TPoint{c.Right - w, c.Bottom};
    const TRect work = WorkAreaAt({c.Left, c.Top});
    if (p.Y + h > work.Bottom)
        p.Y = c.Top - h;
    if (p.X + w > work.Right)
        p.X = AFromRight ? c.Left - w : work.Right - w;
    p.X = std::max(p.X, work.Left);
    p.Y = std::max(p.Y, work.Top);
    DropDownTail(ADropDownControl, p, false);
}

void TzkStyledForm::DropDown(TCustomForm* ADropDownForm, TzkNCButtonItem* ANCButton, int X, int Y,
                             bool AIsRightToLeft) {
    if (!FormUsable())
        return;
    if (GOpenDropDownForm == FForm && FDropDownButtonItem && FDropDownButtonItem == ANCButton) {
        CloseUp(false);
        return;
    }
    CloseOpenDropDown();
    GDropDownOwnerForm = ADropDownForm;
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = ANCButton;
    if (AIsRightToLeft && ANCButton)
        X += ANCButton->NCObject()->ObjectRect.Width() - FForm->Width();
    TPoint anchor{X, Y};
    if (ADropDownForm && ADropDownForm->HandleAllocated() && Screen)
        anchor = KeepInside(anchor, FForm->Width(), FForm->Height(),
                            Screen->MonitorFromWindow(ADropDownForm->Handle()).WorkareaRect);
    DropDownTail(nullptr, anchor, true);
}

void TzkStyledForm::DropDownTail(TControl* AControl, TPoint P, bool FocusForm) {
    ReplaceReference(FDropDownControl, AControl);
    OnDropDown(this, GDropDownOwnerForm, AControl);
    HWND h = FForm->Handle();
    const LONG_PTR exStyle = GetWindowLongPtrW(h, GWL_EXSTYLE);
    BYTE oldAlpha = 255;
    DWORD oldFlags = 0;
    const bool wasLayered = exStyle & WS_EX_LAYERED;
    if (wasLayered)
        GetLayeredWindowAttributes(h, nullptr, &oldAlpha, &oldFlags);
    const bool fade = FDropDownAnimation;
    if (fade) {
        SetWindowLongPtrW(h, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        SetLayeredWindowAttributes(h, 0, 0, LWA_ALPHA);
    }
    ApplyScaleRule(false);
    SetWindowPos(h, HWND_TOPMOST, P.X, P.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE);
    FForm->Realign();
    FForm->SetVisible(true);
    if (FocusForm)
        SetForegroundWindow(h);
    if (!fade)
        return;
    // The fade-in: the alpha climbs in steps of a tenth, clamped to the target, and stops when the
    // form is hidden or this component goes while messages are processed in between.
    const int target = wasLayered && (oldFlags & LWA_ALPHA) ? oldAlpha : 255;
    const int step = std::max(1, target / 10);
    std::weak_ptr<bool> alive = FAlive;
    FFading = true;
    int alpha = 0;
    DWORD last = GetTickCount();
    while (alpha < target) {
        if (GetTickCount() - last > 5) {
            alpha = std::min(target, alpha + step);
            SetLayeredWindowAttributes(h, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
            last = GetTickCount();
        }
        if (Application)
            Application->ProcessMessages();
        if (alive.expired() || !*alive.lock() || !FFading || !IsWindow(h) || !IsWindowVisible(h))
            break;
        Sleep(1);
    }
    if (alive.expired() || !*alive.lock())
        return;
    FFading = false;
    if (!IsWindow(h))
        return;
    if (wasLayered)
        SetLayeredWindowAttributes(h, 0, oldAlpha, oldFlags ? oldFlags : LWA_ALPHA);
    else
        SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) & ~WS_EX_LAYERED);
}

void TzkStyledForm::CloseUp(bool AAcceptChanges) {
    if (!FormUsable())
        return;
    FFading = false;
    TCustomForm* owner = GDropDownOwnerForm;
    if (GOpenDropDownForm == FForm) {
        GOpenDropDownForm = nullptr;
        GDropDownOwnerForm = nullptr;
    }
    if (FForm->HandleAllocated())
        SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    FForm->SetVisible(false);
    TControl* control = FDropDownControl;
    ReplaceReference(FDropDownControl, static_cast<TControl*>(nullptr));
    if (TzkNCButtonItem* button = FDropDownButtonItem) {
        FDropDownButtonItem = nullptr;
        button->NCObject()->CloseUp(AAcceptChanges);
    }
    OnCloseUp(this, owner, control, AAcceptChanges);
}

void TzkStyledForm::PaintDropDownBorder() {
    HWND h = FForm->Handle();
    vcl::TWholeWindowDC dc(h);
    if (!dc.Get())
        return;
    RECT wr;
    GetWindowRect(h, &wr);
    TRect r{0, 0, wr.right - wr.left, wr.bottom - wr.top};
    TCanvas canvas;
    canvas.SetHandle(dc);
    const TColor c = GetStyleSystemColor(FDropDownBorderColor, FForm);
    DrawFrame3D(&canvas, r, c, c);
}

// ---------------------------------------------------------------- the form's window procedure

void TzkStyledForm::FormWndProc(TMessage& Message) {
    // While the form's own classes are being torn down only the saved procedure runs.
    if (!FormUsable()) {
        if (FOldWndProc)
            FOldWndProc(Message);
        return;
    }
    if (Message.Msg == WM_SIZE && FDWMClientShadow && FForm->HandleAllocated() && IsIconic(FForm->Handle()))
        return;
    std::weak_ptr<bool> alive = FAlive;
    if (BeforeMessage(Message))
        return;
    FOldWndProc(Message);
    if (!alive.expired() && *alive.lock() && FormUsable())
        AfterMessage(Message);
}

bool TzkStyledForm::StylesMenuCommand(UINT Command) {
    if (!FShowStylesMenu || FStyleCount <= 0 || Command < ZK_STYLESMENU_ID ||
        Command > ZK_STYLESMENU_ID + static_cast<UINT>(FStyleCount))
        return false;
    int index =
        std::clamp(static_cast<int>(Command) - static_cast<int>(ZK_STYLESMENU_ID) - 1, 0, FStyleCount - 1);
    SelectStyleByIndex(index);
    return true;
}

bool TzkStyledForm::BeforeMessage(TMessage& Message) {
    HWND h = FForm->HandleAllocated() ? FForm->Handle() : nullptr;
    switch (Message.Msg) {
    case WM_CREATE:
        FMenuTracking = false;
        FUpdating = false;
        break;
    case WM_DESTROY:
        // The system menu goes with the window; a new window gets a new submenu.
        FStylesMenu = nullptr;
        FSubMenuIndex = -1;
        FStyleCount = 0;
        break;
    case WM_ACTIVATE:
        if (FStopActivateEvents && LOWORD(Message.WParam) == WA_INACTIVE && FForm->Visible()) {
            Message.WParam = WA_ACTIVE;
            FStopActivateEvents = false;
            return true;
        }
        FStopActivateEvents = false;
        // The owner of an open drop-down keeps an active caption (WM_NCACTIVATE below); its
        // WM_ACTIVATE passes unchanged, since an "active" one would take the focus back from the
        // pop-up and close it at once.
        break;
    case WM_SHOWWINDOW:
        if (FStartUp || Message.WParam) {
            const bool first = FStartUp;
            FStartUp = false;
            if (Message.WParam && first) {
                ApplyScaleRule(false);
                if (IsCustomStyleForForm() && KitScaleFormBorder)
                    ApplyScaledClientSize(true);
            }
        }
        break;
    case WM_WINDOWPOSCHANGING:
        if (FDWMClientMaximized && h) {
            auto* wp = reinterpret_cast<WINDOWPOS*>(Message.LParam);
            RECT r;
            GetWindowRect(h, &r);
            wp->x = r.left;
            wp->y = r.top;
            wp->cx = r.right - r.left;
            wp->cy = r.bottom - r.top;
        }
        break;
    case WM_WINDOWPOSCHANGED:
        if (h) {
            const bool zoomed = IsZoomed(h), iconic = IsIconic(h);
            if ((zoomed || iconic) && FStartUp) {
                FStartUp = false;
                ApplyScaleRule(false);
                if (iconic || (IsCustomStyleForForm() && KitScaleFormBorder))
                    ApplyScaledClientSize(false);
            }
            // Normal bounds kept across style changes (which may recreate the window).
            if (zoomed && !FMaximized && !FSizeStored)
                FMaximized = true;
            else if (!zoomed && !iconic && FSizeStored && FMaximized && FStyleChanged && !FMinimized) {
                FStyleChanged = FSizeStored = FMaximized = false;
                PostMessageW(h, WM_ZK_RESTOREBOUNDS, 0, 0);
            }
        }
        break;
    case WM_NCCALCSIZE:
        if (FDWMClientShadow) {
            Message.Result = 0;
            return true;
        }
        if (FDropDownForm && FForm->BorderStyle() == bsNone) {
            auto* r = reinterpret_cast<RECT*>(Message.LParam);
            InflateRect(r, -1, -1);
            Message.Result = 0;
            return true;
        }
        break;
    case WM_NCPAINT:
        if (FDropDownForm && FForm->BorderStyle() == bsNone && h) {
            PaintDropDownBorder();
            Message.Result = 0;
            return true;
        }
        break;
    case WM_NCACTIVATE: {
        bool handled = false;
        if (FStopActivateEvents && !Message.WParam && FForm->Visible()) {
            Message.WParam = TRUE;
            FStopActivateEvents = false;
        }
        if (FHitTestWndDown) {
            FHitTestWndDown = false;
            handled = true;
            Message.Result = TRUE;
        }
        if (FForm == GDropDownOwnerForm)
            Message.WParam = TRUE;
        if (FDropDownForm && !Message.WParam && FForm->Visible() && GOpenDropDownForm == FForm)
            CloseUp(false);
        if (handled)
            return true;
        // The hook repaints the caption inside this message: its objects read the new state.
        FFormActive = Message.WParam != 0;
        break;
    }
    case WM_NCLBUTTONDOWN:
        FNCDrag = true;
        break;
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
        FNCDrag = false;
        break;
    case WM_ENTERMENULOOP:
        FStylesMenuTracked = false;
        break;
    case WM_MENUSELECT:
        // Which menu the user was last in (the closing notice, 0xFFFF with no menu, leaves it): a
        // choice from the styles submenu may come as WM_COMMAND once the menu has closed.
        if (!(HIWORD(Message.WParam) == 0xFFFF && Message.LParam == 0))
            FStylesMenuTracked = FStylesMenu && reinterpret_cast<HMENU>(Message.LParam) == FStylesMenu;
        break;
    case WM_COMMAND:
        // Wine's menu loop sends the items of a system menu's submenu as WM_COMMAND, not as
        // WM_SYSCOMMAND: taken only when the styles submenu was the menu in use.
        if (FStylesMenuTracked && HIWORD(Message.WParam) == 0 && Message.LParam == 0) {
            FStylesMenuTracked = false;
            if (StylesMenuCommand(LOWORD(Message.WParam)))
                return true;
        }
        break;
    case WM_SYSCOMMAND: {
        const UINT cmd = static_cast<UINT>(Message.WParam);
        if (StylesMenuCommand(cmd))
            return true;
        const UINT sc = cmd & 0xFFF0;
        if (sc == SC_CLOSE && IsCustomStyleForForm()) {
            if (FDropDownForm)
                return true;
            // A child (or MDI) form is not hidden here ahead of its close: the close that the
            // command leads to asks OnCloseQuery once, and only an accepted close hides it (caHide
            // by the form, caFree through CM_RELEASE below), so a refused one stays on screen.
        }
        if (h && sc == SC_MINIMIZE && !FSizeStored && !IsZoomed(h)) {
            FFormLeft = FForm->Left(), FFormTop = FForm->Top();
            FFormWidth = FForm->Width(), FFormHeight = FForm->Height();
            FSizeStored = true;
        }
        if (h && sc == SC_MAXIMIZE && !FSizeStored && !IsZoomed(h)) {
            FFormLeft = FForm->Left(), FFormTop = FForm->Top();
            FFormWidth = FForm->Width(), FFormHeight = FForm->Height();
            FSizeStored = true;
        }
        break;
    }
    case WM_DPICHANGED:
        OnBeforeChangeScale(this);
        break;
    case WM_DWMNCRENDERINGCHANGED:
        if (FDWMClientShadow)
            return true;
        break;
    case CM_RELEASE:
        if (IsMDIChild(FForm) && IsCustomStyleForForm() && h)
            ShowWindow(h, SW_HIDE);
        break;
    case CM_RECREATEWND:
        // The styles submenu is rebuilt by the new window's WM_CREATE.
        FStyleChanging = true;
        break;
    }
    return false;
}

void TzkStyledForm::AfterMessage(TMessage& Message) {
    HWND h = FForm->HandleAllocated() ? FForm->Handle() : nullptr;
    switch (Message.Msg) {
    case WM_CREATE:
        // What was set before the window existed is applied to it now.
        if (Message.Result != -1 && h) {
            if (FDropDownForm)
                SetClassLongPtrW(h, GCL_STYLE, GetClassLongPtrW(h, GCL_STYLE) | CS_DROPSHADOW);
            if (FShowStylesMenu && !Loading() && !Designing())
                InsertStylesMenu();
            if (FDWMClientShadow && !IsWindowsXP() && !Designing())
                UpdateDWMClient();
        }
        break;
    case WM_SIZE:
        if (FDropDownForm && h) {
            SendMessageW(h, WM_NCPAINT, 1, 0);
            InvalidateRect(h, nullptr, TRUE);
        }
        [[fallthrough]];
    case WM_MOVE:
        if (IsFluentUIEnabled() && EffectiveFluentUIBackground() == zkfuibAcrylic &&
            GetWindowsBuildNumber() >= 18362 && GetWindowsBuildNumber() <= 21999)
            ResetDWMFrame();
        break;
    case WM_ACTIVATE: {
        if (FForm != GDropDownOwnerForm)
            FFormActive = LOWORD(Message.WParam) != WA_INACTIVE;
        const bool destroying = FForm->ComponentState().Contains(csDestroying);
        if (IsFluentUIAcrylicBackground() && FFluentUIInactiveAcrylicColorOpaque && !FStopActivateEvents &&
            !FHitTestWndShowing && !destroying && !FStopUpdateFluentColor)
            UpdateFluentAcrylicColor();
        if (!FStopActivateEvents && !FStyleChanging && !FHitTestWndShowing && !destroying)
            OnChangeActive(this);
        FStopActivateEvents = false;
        if (FDWMClientShadowHitTest && FDWMClientShadow && FDWMHitTestWnd &&
            IsWindowVisible(FDWMHitTestWnd->Handle()))
            FDWMHitTestWnd->UpdatePosition();
        break;
    }
    case WM_ERASEBKGND:
        if (IsWindows10() && FDWMClientShadow && !IsFluentUIEnabled() && !FDWMClientMaximized &&
            (!IsCustomStyleForForm() || !FForm->StyleElements().Contains(seClient)) && Message.WParam) {
            // The top row under the one-pixel DWM frame keeps the form's colour.
            TCanvas canvas;
            canvas.SetHandle(reinterpret_cast<HDC>(Message.WParam));
            canvas.Brush()->SetColor(GetStyleSystemColor(FForm->Color(), FForm));
            canvas.FillRect(TRect{0, 0, FForm->ClientWidth(), 1});
            FillAlphaRect(&canvas, TRect{0, 0, FForm->ClientWidth(), 1}, 255);
            canvas.SetHandle(nullptr);
        }
        break;
    case WM_SETTINGCHANGE:
        if (!IsWindowsXP()) {
            if (FDWMClientShadow && !IsDwmCompositionActive()) {
                FWasDWMClientShadow = true;
                FDWMClientShadow = false;
                if (h)
                    SetWindowLongW(h, GWL_STYLE,
                                   GetWindowLongW(h, GWL_STYLE) &
                                       ~(WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX));
                HideHitTestWindow();
            } else if (FWasDWMClientShadow && IsDwmCompositionActive()) {
                FWasDWMClientShadow = false;
                FDWMClientShadow = true;
                UpdateDWMClient();
                if (FDWMClientShadowHitTest && FForm->Visible())
                    ShowHitTestWindow();
            }
        }
        break;
    case WM_WINDOWPOSCHANGED:
        if (FDWMClientShadowHitTest && FDWMClientShadow && h) {
            if (IsIconic(h) || !IsWindowVisible(h) || FDWMClientMaximized)
                HideHitTestWindow();
            else if (!FDWMHitTestWnd || !IsWindowVisible(FDWMHitTestWnd->Handle()))
                ShowHitTestWindow();
            if (FDWMHitTestWnd && IsWindowVisible(FDWMHitTestWnd->Handle()))
                FDWMHitTestWnd->UpdatePosition();
        }
        break;
    case WM_STYLECHANGED:
        // The style hook hides the window around WM_SETTEXT and WM_SETICON by switching
        // WS_VISIBLE alone: that is no change of the window's style.
        if (Message.WParam == static_cast<WPARAM>(GWL_STYLE)) {
            const auto* change = reinterpret_cast<const STYLESTRUCT*>(Message.LParam);
            if ((change->styleOld ^ change->styleNew) == WS_VISIBLE)
                break;
        }
        [[fallthrough]];
    case CM_STYLECHANGED:
        FStyleChanged = true;
        if (!FMaximized && !FMinimized) {
            FStyleChanged = false;
            RestoreClientSize();
        }
        if (h) {
            PostMessageW(h, WM_ZK_STYLECHANGED, 0, 0);
            if (IsCustomStyleForForm() && IsZoomed(h) && IsWindowVisible(h) && !IsMDIChild(FForm))
                StartTimer(ZK_TIMER_ZOOMEDREPAINT, 100);
        }
        // Only a change of the window style bits re-applies the DWM frame (our own SetWindowLong
        // calls change the bits only when they differ, so this cannot loop).
        if (Message.Msg == WM_STYLECHANGED && FDWMClientShadow && !IsWindowsXP())
            UpdateDWMClient();
        if (FShowStylesMenu && Message.Msg == CM_STYLECHANGED && FStylesMenu) {
            // The check mark follows the active style.
            std::wstring active = TStyleManager::ActiveStyle()->Name();
            std::vector<std::wstring> names = TStyleManager::StyleNames();
            for (int i = 0; i < static_cast<int>(names.size()); ++i)
                CheckMenuItem(FStylesMenu, ZK_STYLESMENU_ID + 1 + i,
                              MF_BYCOMMAND | (SameText(names[i], active) ? MF_CHECKED : MF_UNCHECKED));
        }
        break;
    case WM_NCACTIVATE:
        FFormActive = Message.WParam != 0;
        break;
    case WM_SYSCOMMAND: {
        const UINT sc = static_cast<UINT>(Message.WParam) & 0xFFF0;
        if (sc == SC_MINIMIZE)
            FMinimized = true;
        else if (sc == SC_MAXIMIZE)
            FMaximized = true;
        else if (sc == SC_RESTORE && h) {
            FMaximized = false;
            const bool normal = !IsZoomed(h) && !IsIconic(h);
            if (normal && FSizeStored && FStyleChanged) {
                FMaximized = FMinimized = FStyleChanged = FSizeStored = false;
                SendMessageW(h, WM_ZK_RESTOREBOUNDS, 0, 0);
            } else if (normal) {
                FMinimized = false;
                FSizeStored = false;
            }
        }
        break;
    }
    case WM_TIMER:
        if (Message.WParam == ZK_TIMER_MENUTRACKING) {
            // Killed whenever it fires: its work is a single repaint after the menu closed.
            StopTimer(ZK_TIMER_MENUTRACKING);
            if (FMenuTracking || FUpdating) {
                FMenuTracking = false;
                FUpdating = false;
                UpDateFormNC();
            }
        } else if (Message.WParam == ZK_TIMER_ZOOMEDREPAINT) {
            StopTimer(ZK_TIMER_ZOOMEDREPAINT);
            if (h)
                SendMessageW(h, WM_NCPAINT, 1, 0);
        } else if (Message.WParam == ZK_TIMER_HITTESTWND) {
            HitTestTimerExpired();
        }
        break;
    case WM_DPICHANGED:
        FStartUp = false;
        ApplyScaleRule(true);
        FDPIChanged = true;
        OnChangeScale(this, FScaleFactor);
        if (IsCustomStyleForForm() && KitScaleFormBorder)
            ApplyScaledClientSize(true);
        UpdateFluentForm();
        break;
    case WM_ZK_STYLECHANGED:
        OnStyleChanged(this);
        break;
    case WM_ZK_RESTOREBOUNDS:
        if (h && !FNCDrag) {
            const bool sizeable = FForm->BorderStyle() == bsSizeable || FForm->BorderStyle() == bsSizeToolWin;
            if (sizeable && FFormWidth > 0 && FFormHeight > 0) {
                if (!IsZoomed(h) && !IsIconic(h))
                    FForm->SetBounds(FFormLeft, FFormTop, FFormWidth, FFormHeight);
                FSizeStored = false;
                break;
            }
            FForm->SetBounds(FFormLeft, FFormTop, FForm->Width(), FForm->Height());
        }
        FFormWidth = FFormHeight = 0;
        FSizeStored = false;
        if ((FClientWidth > 0 || FClientHeight > 0) && h)
            PostMessageW(h, WM_ZK_RESTORECLIENTSIZE, 0, 0);
        break;
    case WM_ZK_RESTORECLIENTSIZE:
        RestoreClientSize();
        FSizeStored = false;
        break;
    case CM_RECREATEWND:
        FStyleChanging = false;
        FMenuTracking = false;
        FUpdating = false;
        if (FDWMClientShadow && IsWindows11() && IsDwmCompositionActive() &&
            FDWMClientRoundedCornersType == zkDWMRoundedCornersOff)
            SetCornerPreference(1);
        break;
    }
}

} // namespace zk
