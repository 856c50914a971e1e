/*
 * Turns WinEvents about keyboard focus into a line of text and hands it to a callback. The
 * constructor installs a hook for this process; OnEvent remembers the window and child that have
 * the focus, and Describe asks that window's IAccessible for its role, name and states. A hook
 * callback carries no user pointer, so OnEvent finds its object through the static FActive, which
 * the last constructed report owns.
 */
#include "demos/gallery/focusreport.h"
#include <oleacc.h>
#include "kit/controls/accessible.h"

namespace gallery {

TFocusReport* TFocusReport::FActive = nullptr;

namespace {

// The system's localised text for a role or one state bit.
std::wstring RoleText(LONG Role) {
    wchar_t text[128] = {};
    return GetRoleTextW(static_cast<DWORD>(Role), text, 128) ? text : L"";
}
std::wstring StateText(DWORD Bit) {
    wchar_t text[128] = {};
    return GetStateTextW(Bit, text, 128) ? text : L"";
}

} // namespace

TFocusReport::TFocusReport(std::function<void(const std::wstring&)> OnReport) : FOnReport(std::move(OnReport)) {
    FActive = this;
    // The range from focus to name change also takes in selection and state changes. Out of
    // context, the events arrive through this thread's message loop, so the thread has to pump
    // messages.
    FHook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, OnEvent, GetCurrentProcessId(),
                            0, WINEVENT_OUTOFCONTEXT);
}

TFocusReport::~TFocusReport() {
    if (FHook)
        UnhookWinEvent(FHook);
    if (FActive == this)
        FActive = nullptr;
}

std::wstring TFocusReport::Describe(HWND Wnd, LONG Child) {
    IAccessible* acc = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Wnd, static_cast<DWORD>(OBJID_CLIENT), zk::IID_zkIAccessible,
                                          reinterpret_cast<void**>(&acc))) ||
        !acc)
        return L"";
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = Child;
    std::wstring line;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(acc->get_accRole(child, &role)) && role.vt == VT_I4)
        line = RoleText(role.lVal);
    BSTR name = nullptr;
    if (acc->get_accName(child, &name) == S_OK && name)
        line += L" \"" + std::wstring(name, SysStringLen(name)) + L"\"";
    SysFreeString(name);
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(acc->get_accState(child, &state)) && state.vt == VT_I4) {
        std::wstring states;
        // State bits 0x4 and 0x100000 give "focused, focusable", lowest bit first. The test on bit
        // itself ends the loop should the shift run out of the 32 bits.
        for (DWORD bit = 1; bit && bit <= STATE_SYSTEM_VALID; bit <<= 1)
            if (static_cast<DWORD>(state.lVal) & bit)
                states += (states.empty() ? L"" : L", ") + StateText(bit);
        if (!states.empty())
            line += L": " + states;
    }
    acc->Release();
    return line;
}

void CALLBACK TFocusReport::OnEvent(HWINEVENTHOOK, DWORD Event, HWND Wnd, LONG Object, LONG Child, DWORD, DWORD) {
    TFocusReport* self = FActive;
    if (!self || Object != OBJID_CLIENT || !Wnd)
        return;
    if (Event == EVENT_OBJECT_FOCUS) {
        self->FFocusWnd = Wnd;
        self->FFocusChild = Child;
    } else if (Wnd != self->FFocusWnd) {
        return; // a change elsewhere: the reader stays with the focus
    } else if (Event == EVENT_OBJECT_SELECTION) {
        // A selection inside the focused window, such as another list item, moves the description
        // to that child; state and name changes describe the remembered child again.
        self->FFocusChild = Child;
    }
    if (self->FOnReport)
        self->FOnReport(Describe(self->FFocusWnd, self->FFocusChild));
}

} // namespace gallery
