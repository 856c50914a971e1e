// TzkStyledForm, the component: its registration of the form style hook, its life with the owner
// form, the caption objects' lookup and the form's timers. The rest of the class: items in
// styledformitems.cpp, setters in styledformproperties.cpp, the styles submenu in styledformstyles.cpp,
// scaling in styledformscale.cpp, drop-downs in styledformdropdown.cpp, the form's window procedure in
// styledformwndproc.cpp and the window effects in windoweffects.cpp.

#include "kit/styledform/styledform.h"
#include <vector>
#include "kit/images/imagecollection.h"
#include "kit/styledform/captionaccessible.h"
#include "kit/styledform/formstylehook.h"
#include "kit/styledform/ncobjects.h"
#include "kit/styledform/styledforminternal.h"
#include "kit/styledform/windoweffects.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

using detail::GDropDownOwnerForm;
using detail::GOpenDropDownForm;

namespace {

std::vector<std::wstring>* HookedFormClasses = nullptr;

// Gathers the windows first, so that the frame changes made later run outside the enumeration.
// TRUE asks EnumThreadWindows to go on to the next window.
BOOL CALLBACK CollectWindow(HWND Wnd, LPARAM List) {
    reinterpret_cast<std::vector<HWND>*>(List)->push_back(Wnd);
    return TRUE;
}

// Registers the hook once per class name, compared without regard to case. A second form of the
// same class returns early and leaves the windows alone; the component's constructor refreshes
// that form's own frame.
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
                    // Nothing moves, resizes or changes order here. SWP_FRAMECHANGED alone makes
                    // the window recalculate its frame, which is when the new hook's frame sizes
                    // take effect.
                    SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
                                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                    break;
                }
}

} // namespace

// May be called repeatedly: an existing list and its registrations are kept.
void InitStyledForm() {
    if (!HookedFormClasses)
        HookedFormClasses = new std::vector<std::wstring>();
}

// Unregisters what RegisterHookFor added and drops the list. A second call finds null and does
// nothing, and a later registration would start a new list.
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

// Finds the component among those the form owns and returns the first one. Null for no form, for a
// form being destroyed and for a form without the component.
TzkStyledForm* FindStyledForm(TCustomForm* Form) {
    if (!Form || Form->ComponentState().Contains(csDestroying))
        return nullptr;
    for (int i = 0; i < Form->ComponentCount(); ++i)
        if (auto* s = dynamic_cast<TzkStyledForm*>(Form->Components(i)))
            return s;
    return nullptr;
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
    FCaptionAccessible = std::make_unique<TzkCaptionAccessible>(this);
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
    FCaptionAccessible.reset();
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

// The common guard for work on the form: false without a form and once its destruction has begun.
bool TzkStyledForm::FormUsable() const {
    return FForm && !FForm->ComponentState().Contains(csDestroying);
}

// True only for an enabled style other than the system's. Frame repaints, client size scaling and
// the handling of SC_CLOSE depend on it.
bool TzkStyledForm::IsCustomStyleForForm() const {
    TCustomStyleServices* s = StyleServices(FForm);
    return s && s->Enabled() && !s->IsSystemStyle();
}

void TzkStyledForm::Loaded() {
    TComponent::Loaded();
    if (!FForm)
        return;
    // SetShowStylesMenu only stores its value while loading, so the submenu is added here. If no
    // window exists yet, InsertStylesMenu returns and WM_CREATE in AfterMessage adds it.
    if (FShowStylesMenu)
        InsertStylesMenu();
    // Announces a background when what was asked for is not what is in effect: either one is set
    // while the fluent interface is disabled, or it is enabled but the effective background
    // differs from the stored one.
    bool enabled = IsFluentUIEnabled();
    if ((FFluentUIBackground != zkfuibNone && !enabled) ||
        (enabled && EffectiveFluentUIBackground() != FFluentUIBackground))
        OnChangeFluentUIBackground(this);
}

// Clears each stored reference to a component being removed, so that no paint or drop-down uses it
// afterwards. The checks are not exclusive, since one component may be held in several places,
// such as an image list used for both buttons and tabs.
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
    NotifyCaptionAccessible();
    if (!FormUsable() || FUpdating || !FForm->HandleAllocated() || !IsCustomStyleForForm())
        return;
    SendMessageW(FForm->Handle(), WM_NCPAINT, 1, 0);
}

void TzkStyledForm::NotifyCaptionAccessible() {
    if (*FAlive && FCaptionAccessible)
        FCaptionAccessible->NotifyChanges();
}

void TzkStyledForm::EndUpdateItems(bool AUpdate) {
    // Must be cleared before the repaint, because UpDateFormNC returns at once while the flag is
    // set.
    FUpdating = false;
    if (AUpdate)
        UpDateFormNC();
}

// Scales a size by the current factor: 8 at a factor of 1.5 gives 12.
int TzkStyledForm::ScaleInt(int AValue) const {
    return RoundHalfEven(AValue * FScaleFactor);
}

void TzkStyledForm::SetRedraw(bool AValue, bool AUpdate) {
    if (!FormUsable() || !FForm->HandleAllocated())
        return;
    SetWindowRedraw(FForm->Handle(), AValue);
    if (AValue && AUpdate)
        RedrawWindow(FForm->Handle(), nullptr, nullptr,
                     RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

// ---------------------------------------------------------------- caption objects

TzkNCObject* TzkStyledForm::FindNCObject(TPoint P) const {
    // P is in window coordinates, like ObjectRect. Buttons are searched before tabs, so a button
    // wins where the two overlap, and an empty rectangle, such as that of an object not laid out
    // yet, can't be hit.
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

// O is only compared with the current objects and not read, so a pointer remembered from an item
// deleted since can still be asked about. An object of a group that is switched off counts as not
// visible.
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
    // No callback is given, so WM_TIMER arrives at the form's window and is handled in
    // AfterMessage.
    if (FormUsable() && FForm->HandleAllocated())
        SetTimer(FForm->Handle(), Id, Interval, nullptr);
}

void TzkStyledForm::StopTimer(UINT_PTR Id) {
    if (FormUsable() && FForm->HandleAllocated())
        KillTimer(FForm->Handle(), Id);
}

// Holds back frame repaints until the timer fires. WM_TIMER then clears the flag and repaints
// once, so several changes made as a menu closes show up together.
void TzkStyledForm::StartMenuTrackingTimer() {
    FUpdating = true;
    StartTimer(ZK_TIMER_MENUTRACKING, 10);
}

} // namespace zk
