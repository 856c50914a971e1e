/*
 * Publishes menu settings from a component to kit-wide variables and swaps the class library's
 * system window hooks for the kit's own. Each menu setter stores its value in the component first
 * and copies it to the variable only outside design time, so a form open in the designer leaves
 * the variables alone. The variables are shared by all managers, so the last setter called wins.
 * The start-up and shut-down functions form a pair around one flag and need no component.
 */
#include "kit/stylemanager/stylemanager.h"
#include "kit/images/imagecollection.h"
#include "kit/stylemanager/syspopuphook.h"
#include "kit/stylemanager/syswindowhooks.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

bool KitMenuHeadersSupport = true;
std::uint8_t KitMenuAlphaBlendValue = 255;
TzkCustomImageCollection* KitMenuImages = nullptr;
int KitMenuWallpaperIndex = -1;
int KitMenuBackgroundIndex = -1;
int KitMenuBackgroundOverContentIndex = -1;

TzkStyleManager::TzkStyleManager(TComponent* AOwner) : TComponent(AOwner) {}

TzkStyleManager::~TzkStyleManager() {
    // Puts csDestroying into the state, so that SetMenuImages at the end drops the reference
    // without writing KitMenuImages again.
    Destroying();
    if (RunTime()) {
        KitMenuImages = nullptr;
        KitMenuWallpaperIndex = -1;
        KitMenuBackgroundIndex = -1;
        KitMenuBackgroundOverContentIndex = -1;
        KitMenuHeadersSupport = true;
    }
    SetMenuImages(nullptr);
}

void TzkStyleManager::SetMenuAlphaBlendValue(std::uint8_t Value) {
    FMenuAlphaBlendValue = Value;
    if (RunTime())
        KitMenuAlphaBlendValue = Value;
}

void TzkStyleManager::SetMenuImages(TzkCustomImageCollection* Value) {
    ReplaceReference(FMenuImages, Value);
    if (RunTime() && !ComponentState().Contains(csDestroying))
        KitMenuImages = Value;
}

void TzkStyleManager::SetMenuWallpaperIndex(int Value) {
    FMenuWallpaperIndex = Value;
    if (RunTime())
        KitMenuWallpaperIndex = Value;
}

void TzkStyleManager::SetMenuBackgroundIndex(int Value) {
    FMenuBackgroundIndex = Value;
    if (RunTime())
        KitMenuBackgroundIndex = Value;
}

void TzkStyleManager::SetMenuBackgroundOverContentIndex(int Value) {
    FMenuBackgroundOverContentIndex = Value;
    if (RunTime())
        KitMenuBackgroundOverContentIndex = Value;
}

void TzkStyleManager::SetMenuHeadersSupport(bool Value) {
    FMenuHeadersSupport = Value;
    if (RunTime())
        KitMenuHeadersSupport = Value;
}

void TzkStyleManager::SetMenuSelectionStyle(TzkMenuSelectionStyle Value) {
    FMenuSelectionStyle = Value;
    if (RunTime())
        KitMenuColorSelection = Value == zkmssColor;
}

void TzkStyleManager::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // When the collection is freed before the manager, the setter clears KitMenuImages too at run
    // time, so painting is not left with a dangling pointer.
    if (Operation == opRemove && AComponent == FMenuImages)
        SetMenuImages(nullptr);
}

// ---------------------------------------------------------------- start-up and shut-down

namespace {
bool Registered = false;
const wchar_t* const HookedClasses[] = {L"#32768", L"tooltips_class32", L"Static"};
} // namespace

void InitStyleManager() {
    if (Registered)
        return;
    // Makes repeated calls return at once; DoneStyleManager clears it, after which the hooks can
    // be registered anew.
    Registered = true;
    for (const wchar_t* name : HookedClasses)
        TStyleEngine::UnRegisterSysStyleHook(name);
    TStyleEngine::RegisterSysStyleHook<TzkSysPopupStyleHook>(L"#32768");
    TStyleEngine::RegisterSysStyleHook<TzkSysTooltipsStyleHook>(L"tooltips_class32");
    TStyleEngine::RegisterSysStyleHook<TzkSysStaticStyleHook>(L"Static");
}

void DoneStyleManager() {
    if (!Registered)
        return;
    Registered = false;
    for (const wchar_t* name : HookedClasses)
        TStyleEngine::UnRegisterSysStyleHook(name);
    // The records hold raw window and menu handles, which mean nothing once the hooks are gone.
    ClearOpenSubMenus();
}

} // namespace zk
