/*
 * Lets several controls or menu items share one command. An action keeps the links of its clients,
 * and a changed property travels from the setter through Change to the OnChange of those links,
 * where the client copies what it needs. Execute and Update run the other way, from the link to
 * the action's handlers. Links and actions hold plain pointers to each other, so the destructors
 * on both sides cut the connection. An action list groups actions for their images and finds them
 * by short cut.
 */
#include "vcl/actions/actions.h"
#include <windows.h>
#include <algorithm>
#include "vcl/imglist/imglist.h"

namespace vcl {

TBasicAction::~TBasicAction() {
    Destroying();
    // Clients lose the action before it goes.
    while (!FClients.empty()) {
        // SetAction(nullptr) calls UnRegisterChanges, which takes the link out of FClients; that
        // is what ends this loop.
        TBasicActionLink* link = FClients.back();
        link->SetAction(nullptr);
    }
}

bool TBasicAction::Execute() {
    if (!OnExecute)
        return false;
    OnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate)
        return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* Link) {
    // A link registered twice keeps one entry, so a change reaches it once.
    if (std::find(FClients.begin(), FClients.end(), Link) == FClients.end())
        FClients.push_back(Link);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* Link) {
    FClients.erase(std::remove(FClients.begin(), FClients.end(), Link), FClients.end());
}

void TBasicAction::Change() {
    // Walks a copy: a handler may register or unregister links, which would invalidate iterators
    // of FClients.
    for (TBasicActionLink* link : std::vector<TBasicActionLink*>(FClients))
        link->OnChange(link->FClient);
}

TCustomAction::~TCustomAction() {
    Destroying();
    SetActionList(nullptr);
}

void TCustomAction::SetCaption(const std::wstring& Value) {
    if (Value != FCaption) {
        FCaption = Value;
        Change();
    }
}
void TCustomAction::SetEnabled(bool Value) {
    if (Value != FEnabled) {
        FEnabled = Value;
        Change();
    }
}
void TCustomAction::SetChecked(bool Value) {
    if (Value != FChecked) {
        FChecked = Value;
        Change();
    }
}
void TCustomAction::SetVisible(bool Value) {
    if (Value != FVisible) {
        FVisible = Value;
        Change();
    }
}
void TCustomAction::SetHint(const std::wstring& Value) {
    if (Value != FHint) {
        FHint = Value;
        Change();
    }
}
void TCustomAction::SetImageIndex(int Value) {
    if (Value != FImageIndex) {
        FImageIndex = Value;
        Change();
    }
}

void TCustomAction::SetShortCut(TShortCut Value) {
    if (Value == FShortCut)
        return;
    FShortCut = Value;
    Change();
}

void TCustomAction::SetActionList(TCustomActionList* Value) {
    if (Value == FActionList)
        return;
    if (FActionList) {
        auto& list = FActionList->FActions;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    FActionList = Value;
    if (Value)
        Value->FActions.push_back(this);
    // Images() comes from the list, so clients must look again when an action joins or leaves one.
    // An action being destroyed stays silent.
    if (!ComponentState().Contains(csDestroying))
        Change();
}

TCustomImageList* TCustomAction::Images() const {
    return FActionList ? FActionList->Images() : nullptr;
}

void TCustomActionList::SetImages(TCustomImageList* Value) {
    if (Value == FImages)
        return;
    if (FImages)
        FImages->RemoveFreeNotification(this);
    // The list does not own the images. It asks to be told of their destruction, and Notification
    // then clears the pointer.
    FImages = Value;
    if (FImages)
        FImages->FreeNotification(this);
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages)
        FImages = nullptr;
}

TCustomActionList::~TCustomActionList() {
    Destroying();
    // Detaches the actions without deleting them. The copy is needed because SetActionList erases
    // from FActions.
    for (TCustomAction* a : std::vector<TCustomAction*>(FActions))
        a->SetActionList(nullptr);
}

TBasicActionLink::~TBasicActionLink() {
    if (FAction)
        FAction->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* Value) {
    if (Value == FAction)
        return;
    if (FAction)
        FAction->UnRegisterChanges(this);
    FAction = Value;
    if (FAction)
        FAction->RegisterChanges(this);
    OnChange(FClient);
}

bool TCustomActionList::IsShortCut(TShortCut ShortCut) {
    if (ShortCut == 0)
        return false;
    for (TCustomAction* action : std::vector<TCustomAction*>(FActions)) {
        if (action->ShortCut() != ShortCut)
            continue;
        // OnUpdate gets the chance to set Enabled before it is read. The first action with the
        // short cut decides: if it is disabled, later ones with the same short cut are not tried.
        action->Update();
        if (!action->Enabled())
            return false;
        action->Execute();
        return true;
    }
    return false;
}

TShortCut ShortCutFromKey(unsigned Key) {
    // Ctrl+S gives 0x53 | 0x4000 = 0x4053. GetKeyState is negative while a key is down.
    TShortCut result = static_cast<TShortCut>(Key & 0xFF);
    if (GetKeyState(VK_SHIFT) < 0)
        result |= scShift;
    if (GetKeyState(VK_CONTROL) < 0)
        result |= scCtrl;
    if (GetKeyState(VK_MENU) < 0)
        result |= scAlt;
    return result;
}

namespace {
std::wstring KeyName(unsigned Key) {
    // Virtual-key codes of digits and letters equal their characters, so 0x53 is S. Function keys
    // count from VK_F1: 0x74 - 0x70 + 1 gives F5.
    if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z'))
        return std::wstring(1, static_cast<wchar_t>(Key));
    if (Key >= VK_F1 && Key <= VK_F24)
        return L"F" + std::to_wstring(Key - VK_F1 + 1);
    switch (Key) {
    case VK_BACK:
        return L"BkSp";
    case VK_TAB:
        return L"Tab";
    case VK_RETURN:
        return L"Enter";
    case VK_ESCAPE:
        return L"Esc";
    case VK_SPACE:
        return L"Space";
    case VK_PRIOR:
        return L"PgUp";
    case VK_NEXT:
        return L"PgDn";
    case VK_END:
        return L"End";
    case VK_HOME:
        return L"Home";
    case VK_LEFT:
        return L"Left";
    case VK_UP:
        return L"Up";
    case VK_RIGHT:
        return L"Right";
    case VK_DOWN:
        return L"Down";
    case VK_INSERT:
        return L"Ins";
    case VK_DELETE:
        return L"Del";
    }
    return {};
}
} // namespace

std::wstring ShortCutToText(TShortCut ShortCut) {
    std::wstring key = KeyName(ShortCut & 0xFF);
    // Modifiers without a named key give no text. 0x6053 becomes Ctrl+Shift+S.
    if (key.empty())
        return {};
    std::wstring text;
    if (ShortCut & scCtrl)
        text += L"Ctrl+";
    if (ShortCut & scShift)
        text += L"Shift+";
    if (ShortCut & scAlt)
        text += L"Alt+";
    return text + key;
}

} // namespace vcl
