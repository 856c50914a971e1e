/*
 * Lets a style paint controls and system windows in place of their own drawing. DispatchToHook
 * gives a control's message to the hook chosen from the registrations by class ancestry, and
 * AfterHook lets that hook look again once the message is done. System windows are subclassed
 * instead: a CBT hook catches new ones, and HookedWndProc runs their hook before the original
 * procedure. Both kinds share the state behind Engine(), and a style, registration or switch
 * change goes through StyleChanged, which drops the hooks so that fitting ones are made. The hook
 * classes below paint scroll bars and form frames through an off-screen bitmap.
 */
#include "vcl/themes/stylehooks.h"
#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>
#include "vcl/controls/appservices.h"
#include "vcl/forms/forms.h"
#include "vcl/graphics/windowguards.h"

namespace vcl {

namespace {

// One class name and the factory for its hooks. Several entries may carry the same name; searches
// run from the back, so the latest one wins.
struct TRegistration {
    std::wstring ClassName;
    TStyleHookFactory Factory;
};
struct TSysRegistration {
    std::wstring WindowClass;
    TSysStyleHookFactory Factory;
};

// A control's hook with what it was made from: the registration chosen and the style. The hook lives
// as long as the control's window and as long as these stay the same.
struct TAttachment {
    // May be null although Registration is set, when the factory returned nothing. Such a control
    // is treated like one without a hook.
    std::unique_ptr<TStyleHook> Hook;
    // Points into the Hooks vector of the engine state. Adding or erasing a registration can move
    // the elements, so both operations end in StyleChanged, which drops the attachments holding
    // these pointers.
    const TRegistration* Registration = nullptr;
    // Kept just for the comparison in Recheck: a different style object means that the hook has to
    // be made anew.
    TCustomStyleServices* Style = nullptr;
};

// The state shared by the free functions here and by TStyleEngine. It has no locking, so the code
// relies on being used from one thread.
struct TEngineState {
    std::vector<TRegistration> Hooks;
    std::vector<TSysRegistration> SysHooks;
    // Controls seen so far and their hook; a null hook means "looked, no hook applies".
    std::unordered_map<TWinControl*, TAttachment> Attached;
    // The last window of each control that went: messages that still reach the control for it (from
    // inside its destruction) make no new hook.
    std::unordered_map<TWinControl*, HWND> Gone;
    // Owns the hooks of system windows. An entry goes when its window gets WM_NCDESTROY or when
    // StyleChanged empties the map.
    std::unordered_map<HWND, std::unique_ptr<TSysStyleHook>> SysAttached;
    // Hooks detached while one of their messages was being handled; freed when it returns.
    std::vector<std::unique_ptr<TStyleHook>> Retired;
    // All three kinds of system window are styled until SetSystemHooks says otherwise.
    TSystemHooks System{shMenus, shDialogs, shToolTips};
    std::unique_ptr<TWindowsHookGuard> Cbt;
    bool Initialized = false;
};

// A function-local static is built on first use, so a registration made from another file's static
// initialiser already finds a complete state.
TEngineState& Engine() {
    static TEngineState state;
    return state;
}

// The window property under which a TSysStyleHook stores its own address. The name is turned into
// an atom once; after that the lookup made for each message works with the integer atom instead of
// a string.
const wchar_t* HookProp() {
    static ATOM atom = GlobalAddAtomW(L"ZelkovaSysStyleHook");
    return MAKEINTATOM(atom);
}

// What a hook for the control would be made from now (no registration: no hook applies).
TAttachment ChooseFor(TWinControl* Control) {
    // Stays empty on the early returns, and an empty attachment is how the callers learn that no
    // hook applies.
    TAttachment a;
    TComponentState state = Control->ComponentState();
    if (state.Contains(csDesigning) || state.Contains(csDestroying) || Control->StyleElements().Empty())
        return a;
    TCustomStyleServices* style = StyleServices(Control);
    if (!style->Enabled() || style->IsSystemStyle())
        return a;
    // The outer loop follows the control's ancestry and the inner one the registrations. A match
    // for a class named earlier in the ancestry therefore beats any match for a later one,
    // whatever the order of registration. Between equal names the newest registration wins.
    auto& hooks = Engine().Hooks;
    for (std::wstring_view name : Control->ClassAncestry())
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
            if (SameText(it->ClassName, name)) {
                a.Registration = &*it;
                a.Style = style;
                return a;
            }
    return a;
}

// Calls the factory only when ChooseFor found a registration. The result is stored even when its
// hook is null, so the search is not repeated for each message.
TAttachment CreateHookFor(TWinControl* Control) {
    TAttachment a = ChooseFor(Control);
    if (a.Registration)
        a.Hook = a.Registration->Factory(Control);
    return a;
}

// Takes a hook off its control. A hook that is not inside a message dies with the parameter when
// this returns; a busy one is parked in Retired, because its own code is still on the call stack.
// It is marked as detached in both cases, so that running code can notice and stop.
void Retire(std::unique_ptr<TStyleHook> Hook) {
    if (Hook)
        Hook->MarkDetached();
    if (Hook && Hook->FBusy > 0)
        Engine().Retired.push_back(std::move(Hook));
}

// Frees the parked hooks whose last message has returned. With nested messages the inner return
// leaves FBusy above zero, so the hook waits for the outer one.
void FreeRetired() {
    auto& retired = Engine().Retired;
    retired.erase(std::remove_if(retired.begin(), retired.end(), [](auto& h) { return h->FBusy == 0; }),
                  retired.end());
}

// After CM_STYLECHANGED the control is looked at again: its hook stays when the same registration and
// style still apply, and goes otherwise (the next message makes the new one).
void Recheck(TEngineState& e, TWinControl* Control, TStyleHook* Hook) {
    // Looked up again, not passed in: handling the message may have changed the map, which can
    // invalidate iterators or put another hook in this place.
    auto it = e.Attached.find(Control);
    if (it == e.Attached.end() || it->second.Hook.get() != Hook)
        return;
    TAttachment now = ChooseFor(Control);
    if (now.Registration == it->second.Registration && now.Style == it->second.Style)
        return;
    Retire(std::move(it->second.Hook));
    e.Attached.erase(it);
}

// The window went: its hook goes with it, and the rest of its destruction makes no new one.
void WindowGone(TEngineState& e, TWinControl* Control, TStyleHook* Hook) {
    // The entry is removed only if it still holds the hook that saw the message. Otherwise it was
    // already replaced or dropped meanwhile.
    auto it = e.Attached.find(Control);
    if (it != e.Attached.end() && it->second.Hook.get() == Hook) {
        Retire(std::move(it->second.Hook));
        e.Attached.erase(it);
    }
    // Remembers which window went, not just that one did. DispatchToHook compares this handle with
    // the current one and so can tell late messages of the old window from the first messages of a
    // new window.
    e.Gone[Control] = Control->HandleAllocated() ? Control->Handle() : nullptr;
}

// Runs before the control handles a message; true means that the hook has dealt with it. The hook
// is made here on the first suitable message, so a control gets one without being told to.
bool DispatchToHook(TWinControl* Control, TMessage& Message) {
    TEngineState& e = Engine();
    if (e.Hooks.empty())
        return false;
    auto it = e.Attached.find(Control);
    if (it == e.Attached.end()) {
        // Nothing to look at again for a style change; nothing to hook on a window that goes.
        if (!Control->HandleAllocated() || Message.Msg == WM_NCDESTROY || Message.Msg == CM_STYLECHANGED)
            return false;
        // The same handle means that the old window is still being destroyed, so no hook is made.
        // A different handle means that the control has a new window: the note is dropped and a
        // hook is made as usual.
        if (auto gone = e.Gone.find(Control); gone != e.Gone.end()) {
            if (gone->second == Control->Handle())
                return false;
            e.Gone.erase(gone);
        }
        // A null hook is recorded too. Later messages then end at the test below without going
        // through the registrations again.
        it = e.Attached.emplace(Control, CreateHookFor(Control)).first;
    }
    // From here on the plain pointer is used, because the iterator may become invalid while the
    // hook handles the message. After that the pointer serves only to compare, unless FBusy keeps
    // the hook alive.
    TStyleHook* hook = it->second.Hook.get();
    // A control under destruction no longer runs its hook, but WM_NCDESTROY still has to clear the
    // entry. A style change erases an entry with a null hook, since the new style may have a hook
    // for the control.
    if (!hook || Control->ComponentState().Contains(csDestroying)) {
        if (Message.Msg == WM_NCDESTROY)
            WindowGone(e, Control, hook);
        else if (Message.Msg == CM_STYLECHANGED && !hook) {
            e.Attached.erase(it); // looked at again with the next message
        }
        return false;
    }
    // While the count is above zero, Retire parks the hook instead of freeing it. Handling a
    // message can lead to a style change or to the window's destruction, and both retire hooks.
    ++hook->FBusy;
    bool handled = false;
    try {
        handled = hook->HandleMessage(Message);
    } catch (...) {
        // The count has to come down on this path as well, or the hook would look busy for good
        // and FreeRetired could not release it.
        --hook->FBusy;
        throw;
    }
    // Lowered before the cleanup below, so that Retire can free the hook at once unless an outer
    // message is still inside it.
    --hook->FBusy;
    if (Message.Msg == WM_NCDESTROY)
        WindowGone(e, Control, hook);
    else if (Message.Msg == CM_STYLECHANGED)
        Recheck(e, Control, hook);
    FreeRetired();
    return handled;
}

// Runs after the control has handled a message. It searches the map afresh, as the message may
// have removed or replaced the hook, and it makes no hook itself.
void AfterHook(TWinControl* Control, TMessage& Message) {
    TEngineState& e = Engine();
    if (e.Hooks.empty())
        return;
    auto it = e.Attached.find(Control);
    if (it == e.Attached.end() || !it->second.Hook || Control->ComponentState().Contains(csDestroying))
        return;
    TStyleHook* hook = it->second.Hook.get();
    // AfterMessage can paint and send messages, so it needs the same protection against being
    // freed as HandleMessage.
    ++hook->FBusy;
    try {
        hook->AfterMessage(Message);
    } catch (...) {
        --hook->FBusy;
        throw;
    }
    --hook->FBusy;
    FreeRetired();
}

// Maps a window class to the switch that governs it. Other classes give nullopt and have no switch
// of their own, though AttachSysHook still ties them to the dialogs' switch when they sit inside a
// dialog.
std::optional<TSystemHook> KindOf(std::wstring_view WindowClass) {
    if (SameText(WindowClass, L"#32768"))
        return shMenus;
    if (SameText(WindowClass, L"#32770"))
        return shDialogs;
    if (SameText(WindowClass, L"tooltips_class32"))
        return shToolTips;
    return std::nullopt;
}

// Hooks one system window if a registration and the switches allow it. A window that already has a
// hook is left alone, so it does no harm when the enumerations below meet a window twice.
void AttachSysHook(HWND Wnd) {
    TEngineState& e = Engine();
    if (e.SysAttached.count(Wnd) || !TStyleManager::IsCustomStyleActive())
        return;
    wchar_t name[256] = {};
    GetClassNameW(Wnd, name, 256);
    if (auto kind = KindOf(name); kind && !e.System.Contains(*kind))
        return;
    // A window inside a dialog (its labels, say) is part of the dialog: it follows the dialogs'
    // switch, so that a dialog is either wholly in the style or wholly native.
    if (!KindOf(name) && !e.System.Contains(shDialogs))
        if (HWND root = GetAncestor(Wnd, GA_ROOT); root && root != Wnd) {
            // Sixteen characters are enough because only the dialog class is of interest here. A
            // longer name arrives cut off and cannot equal it.
            wchar_t rootName[16] = {};
            GetClassNameW(root, rootName, 16);
            if (KindOf(rootName) == shDialogs)
                return;
        }
    // The newest registration for the class decides alone: if its factory declines, the search
    // still ends and older registrations are not asked.
    for (auto it = e.SysHooks.rbegin(); it != e.SysHooks.rend(); ++it)
        if (SameText(it->WindowClass, name)) {
            // A factory may decline a window (no hook for it): nothing is recorded then.
            if (auto hook = it->Factory(Wnd))
                e.SysAttached.emplace(Wnd, std::move(hook));
            return;
        }
}

// Windows reports HCBT_CREATEWND before the new window gets its first messages, so the hook sees
// them from the start. The answer comes from CallNextHookEx, which leaves other CBT hooks their
// say in the creation.
LRESULT CALLBACK CbtProc(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HCBT_CREATEWND)
        AttachSysHook(reinterpret_cast<HWND>(WParam));
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// TRUE keeps the enumeration going. EnumChildWindows also visits children of children, so no
// recursion is needed here.
BOOL CALLBACK AttachToChild(HWND Child, LPARAM) {
    AttachSysHook(Child);
    return TRUE;
}

// EnumThreadWindows reports top-level windows only; the controls inside each of them are reached
// by the second enumeration.
BOOL CALLBACK AttachToExisting(HWND Wnd, LPARAM) {
    AttachSysHook(Wnd);
    EnumChildWindows(Wnd, AttachToChild, 0);
    return TRUE;
}

// The style changed: every hook goes; new ones attach when their windows next hear from us.
void StyleChanged() {
    // The two kinds of hook are replaced differently. Controls get theirs with the next message
    // through DispatchToHook, while system windows have to be enumerated at the end, because the
    // CBT hook reports only windows being created.
    TEngineState& e = Engine();
    for (auto& [control, attachment] : e.Attached)
        Retire(std::move(attachment.Hook));
    e.Attached.clear();
    // The map is emptied before the hooks are detached, so a lookup made during the loop no longer
    // finds them. The hooks themselves live until this local map goes at the end of the function.
    auto sys = std::move(e.SysAttached);
    e.SysAttached.clear();
    for (auto& [wnd, hook] : sys) {
        if (hook)
            hook->Detach();
        // The frame is included because a hook may have painted it; otherwise the old style would
        // stay visible there until something else caused a repaint.
        RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
    if (TStyleManager::IsCustomStyleActive() && !e.SysHooks.empty())
        EnumThreadWindows(GetCurrentThreadId(), AttachToExisting, 0);
}

// Keeps the CBT hook installed exactly as long as there are system registrations. It covers the
// calling thread only, the same thread whose windows StyleChanged enumerates.
void UpdateCbtHook() {
    TEngineState& e = Engine();
    if (!e.SysHooks.empty() && !e.Cbt)
        e.Cbt = std::make_unique<TWindowsHookGuard>(WH_CBT, CbtProc, GetCurrentThreadId());
    else if (e.SysHooks.empty())
        e.Cbt.reset();
}

// Which painting messages a hook takes over.
struct TPaintOverrides {
    bool Paint, EraseBkgnd, PaintNC;
};

// The painting messages of both hook kinds (TStyleHook, TSysStyleHook). WM_PAINT paints on the DC
// the message brings in WParam (a parent painting its child into its own DC), otherwise between
// BeginPaint and EndPaint; WM_ERASEBKGND paints on its DC when there is one and answers 1;
// WM_NCPAINT paints on the whole window's DC and answers 0. True when the message was taken over.
using TPaintPart = std::function<void(TCanvas* Canvas)>;
bool PaintOverridden(HWND Wnd, TMessage& Message, TPaintOverrides Overrides, const TPaintPart& Paint,
                     const TPaintPart& PaintBackground, const TPaintPart& PaintNC) {
    switch (Message.Msg) {
    case WM_PAINT:
        if (!Overrides.Paint)
            return false;
        // A DC in WParam belongs to the sender. It is painted on directly, without BeginPaint,
        // which would supply a DC for this window's own update region instead.
        if (Message.WParam) {
            TDCCanvas canvas(Message.DC());
            Paint(&canvas);
        } else {
            // BeginPaint also marks the update region as painted. Without it Windows would go on
            // producing WM_PAINT for the same area.
            TPaintGuard paint(Wnd);
            TDCCanvas canvas(paint.DC());
            Paint(&canvas);
        }
        return true;
    case WM_ERASEBKGND:
        if (!Overrides.EraseBkgnd)
            return false;
        if (Message.WParam) {
            TDCCanvas canvas(Message.DC());
            PaintBackground(&canvas);
        }
        // One tells Windows that the background is done. It is the answer without a DC as well, so
        // the default erasing does not run in that case either.
        Message.Result = 1;
        return true;
    case WM_NCPAINT: {
        if (!Overrides.PaintNC)
            return false;
        // The whole window's DC: the frame lies outside the client area.
        TWholeWindowDC wdc(Wnd);
        TDCCanvas canvas(wdc);
        PaintNC(&canvas);
        Message.Result = 0;
        return true;
    }
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- TStyleEngine

void TStyleEngine::Initialize() {
    TEngineState& e = Engine();
    if (e.Initialized)
        return;
    // The listener must be added only once, or each style change would drop and remake the hooks
    // several times. The registration methods can therefore call Initialize freely.
    e.Initialized = true;
    SetStyleHookDispatch(&DispatchToHook);
    SetStyleHookAfterDispatch(&AfterHook);
    TStyleManager::AddStyleChangeListener(&StyleChanged);
}

void TStyleEngine::RegisterStyleHook(std::wstring_view ControlClass, TStyleHookFactory Factory) {
    Initialize();
    // This may reallocate the vector and leave the Registration pointers of the attachments
    // dangling. StyleChanged has to follow directly, before a message can make Recheck compare
    // them.
    Engine().Hooks.push_back({std::wstring(ControlClass), std::move(Factory)});
    StyleChanged(); // controls already seen are looked at again
}

void TStyleEngine::UnRegisterStyleHook(std::wstring_view ControlClass) {
    // Removes all registrations of that name, not just the newest. An earlier registration of the
    // same class does not come back into force.
    auto& hooks = Engine().Hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(),
                               [&](const TRegistration& r) { return SameText(r.ClassName, ControlClass); }),
                hooks.end());
    StyleChanged();
}

void TStyleEngine::RegisterSysStyleHook(std::wstring_view WindowClass, TSysStyleHookFactory Factory) {
    Initialize();
    Engine().SysHooks.push_back({std::wstring(WindowClass), std::move(Factory)});
    // The CBT hook is put in place first, for windows created from now on; StyleChanged then
    // covers those that already exist.
    UpdateCbtHook();
    StyleChanged();
}

void TStyleEngine::UnRegisterSysStyleHook(std::wstring_view WindowClass) {
    auto& hooks = Engine().SysHooks;
    hooks.erase(
        std::remove_if(hooks.begin(), hooks.end(),
                       [&](const TSysRegistration& r) { return SameText(r.WindowClass, WindowClass); }),
        hooks.end());
    // Takes the CBT hook away if that was the last system registration. StyleChanged then detaches
    // the hooks and attaches again what the remaining registrations ask for.
    UpdateCbtHook();
    StyleChanged();
}

TSystemHooks TStyleEngine::SystemHooks() {
    return Engine().System;
}

// The registration calls of TStyleManager merely pass on to TStyleEngine, so both classes work on
// the same registrations and switches.
void TStyleManager::RegisterStyleHook(std::wstring_view ControlClass, TStyleHookFactory Factory) {
    TStyleEngine::RegisterStyleHook(ControlClass, std::move(Factory));
}
void TStyleManager::UnRegisterStyleHook(std::wstring_view ControlClass) {
    TStyleEngine::UnRegisterStyleHook(ControlClass);
}
void TStyleManager::RegisterSysStyleHook(std::wstring_view WindowClass, TSysStyleHookFactory Factory) {
    TStyleEngine::RegisterSysStyleHook(WindowClass, std::move(Factory));
}
void TStyleManager::UnRegisterSysStyleHook(std::wstring_view WindowClass) {
    TStyleEngine::UnRegisterSysStyleHook(WindowClass);
}
TSystemHooks TStyleManager::SystemHooks() {
    return TStyleEngine::SystemHooks();
}
void TStyleManager::SetSystemHooks(TSystemHooks Value) {
    TStyleEngine::SetSystemHooks(Value);
}

void TStyleEngine::SetSystemHooks(TSystemHooks Value) {
    Engine().System = Value;
    // Windows already open follow the new switches at once: their hooks are dropped and
    // AttachSysHook judges each window again.
    StyleChanged();
}

// Null both for a control not seen yet and for one without a hook; asking does not make one. The
// engine keeps ownership, and the pointer may die with the next style change or with the control's
// window.
TStyleHook* TStyleEngine::HookOf(TWinControl* Control) {
    auto it = Engine().Attached.find(Control);
    return it == Engine().Attached.end() ? nullptr : it->second.Hook.get();
}

TSysStyleHook* TStyleEngine::SysHookOf(HWND Wnd) {
    auto it = Engine().SysAttached.find(Wnd);
    return it == Engine().SysAttached.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- TStyleHook

TStyleHook::TStyleHook(TWinControl* AControl) : FControl(AControl) {}
// Code that still holds the flag from AttachedFlag learns of the end here too, when the hook did
// not go through Retire.
TStyleHook::~TStyleHook() {
    MarkDetached();
}

// Null while the control has no window. Invalidate, InvalidateNC and the painting helpers below
// test for that before they touch the window.
HWND TStyleHook::Handle() const {
    return FControl->HandleAllocated() ? FControl->Handle() : nullptr;
}

TCustomStyleServices* TStyleHook::StyleServices() const {
    return vcl::StyleServices(FControl);
}

// Returns whether this message was taken over. For example, WM_SETFOCUS is running with Handled
// false and sends WM_NCPAINT, which sets it to true. Putting the outer value back keeps
// WM_SETFOCUS unhandled, so it still reaches the control.
bool TStyleHook::HandleMessage(TMessage& Message) {
    // A message the hook sends while it handles another (InvalidateNC's WM_NCPAINT during WM_SETFOCUS)
    // comes back here: it must not decide whether the outer message was handled.
    const bool outer = Handled;
    Handled = false;
    WndProc(Message);
    const bool handled = Handled;
    Handled = outer;
    return handled;
}

// Goes straight to the control's default handling and leaves the answer in Message. A hook that
// wants to change that answer, as TFormStyleHook does for WM_NCHITTEST, calls this first and edits
// the result.
void TStyleHook::CallDefaultProc(TMessage& Message) {
    FControl->DefaultHandler(Message);
}

void TStyleHook::Invalidate() {
    if (HWND h = Handle())
        InvalidateRect(h, nullptr, FALSE);
}

void TStyleHook::InvalidateNC() {
    // Sent, not posted, so the frame is repainted before this returns, and the message passes
    // through HandleMessage again. A WParam of 1 stands for the whole frame instead of a region.
    if (HWND h = Handle())
        SendMessageW(h, WM_NCPAINT, 1, 0);
}

void TStyleHook::PaintBackground(TCanvas* Canvas) {
    Canvas->Brush()->SetStyle(bsSolid);
    // The control's colour goes through the style, so a system colour turns into the style's
    // version of it.
    Canvas->Brush()->SetColor(StyleServices()->GetSystemColor(FControl->Color()));
    Canvas->FillRect(FControl->ClientRect());
}

// The end of the chain for derived hooks. It only ever sets Handled to true, so a decision made by
// a derived class before calling it is kept.
void TStyleHook::WndProc(TMessage& Message) {
    if (PaintOverridden(
            Handle(), Message, {OverridePaint, OverrideEraseBkgnd, OverridePaintNC},
            [this](TCanvas* C) { Paint(C); }, [this](TCanvas* C) { PaintBackground(C); },
            [this](TCanvas* C) { PaintNC(C); }))
        Handled = true;
}

// ---------------------------------------------------------------- TMouseTrackControlStyleHook

TMouseTrackControlStyleHook::TMouseTrackControlStyleHook(TWinControl* AControl) : TStyleHook(AControl) {}

// Windows sends a leave message once for each request. Tracking must therefore be asked for again
// at each new entry, which is what the two flags in WndProc arrange.
void TMouseTrackControlStyleHook::Track(bool NonClient) {
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | (NonClient ? TME_NONCLIENT : 0u), Handle(), 0};
    TrackMouseEvent(&tme);
}

// Client area and frame are tracked separately, since each has its own move and leave messages.
// Crossing from one to the other can thus bring a MouseEnter before the MouseLeave of the area
// just left. The messages are not marked as handled here, so the control still gets them.
void TMouseTrackControlStyleHook::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
        if (!FMouseInControl) {
            FMouseInControl = true;
            Track(false);
            MouseEnter();
        }
        break;
    case WM_NCMOUSEMOVE:
        if (!FMouseInNCArea) {
            FMouseInNCArea = true;
            Track(true);
            MouseEnter();
        }
        break;
    case WM_MOUSELEAVE:
        if (FMouseInControl) {
            FMouseInControl = false;
            MouseLeave();
        }
        break;
    case WM_NCMOUSELEAVE:
        if (FMouseInNCArea) {
            FMouseInNCArea = false;
            MouseLeave();
        }
        break;
    }
    TStyleHook::WndProc(Message);
}

// ---------------------------------------------------------------- TScrollingStyleHook

namespace {
constexpr UINT_PTR ScrollRepeatTimer = 0x5C01;
// In milliseconds. A held arrow steps at once, again after 400 ms and then about every 50 ms, some
// 20 steps a second.
constexpr UINT ScrollFirstDelay = 400;
constexpr UINT ScrollRepeatDelay = 50;

// Goes by the window style, where Windows records whether a standard bar is shown at the moment.
bool BarShown(HWND Wnd, int Bar) {
    return (GetWindowLongW(Wnd, GWL_STYLE) & (Bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

SCROLLINFO ScrollInfo(HWND Wnd, int Bar) {
    SCROLLINFO si{sizeof(si), SIF_ALL};
    // A failed call leaves a zeroed structure instead of a half-filled one. Layout then gets a
    // range of 1, a page of 0 and nMax equal to nMin, which makes the bar disabled.
    if (!GetScrollInfo(Wnd, Bar, &si))
        si = SCROLLINFO{sizeof(si), SIF_ALL};
    return si;
}
} // namespace

TScrollingStyleHook::TScrollingStyleHook(TWinControl* AControl) : TMouseTrackControlStyleHook(AControl) {
    // Routes WM_NCPAINT to PaintNC, which draws the border and the bars together.
    OverridePaintNC = true;
}

// The client area relative to the window's top left corner, the coordinates of a whole-window DC.
// With the window at 100, 100 and the client origin at 102, 102 on the screen, it starts at 2, 2.
TRect TScrollingStyleHook::ClientInWindow() const {
    HWND h = Handle();
    RECT wr{}, cr{};
    GetWindowRect(h, &wr);
    GetClientRect(h, &cr);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    return Bounds(origin.x - wr.left, origin.y - wr.top, cr.right, cr.bottom);
}

// Computes the parts of one bar from the window's current state; nothing is cached. Painting, hit
// testing and dragging all use it and so agree on where the parts are. A hidden bar gives empty
// rectangles.
TScrollingStyleHook::TBarLayout TScrollingStyleHook::Layout(int Bar) const {
    TBarLayout l;
    HWND h = Handle();
    if (!h || !BarShown(h, Bar))
        return l;
    UINT dpi = GetDpiForWindow(h);
    if (!dpi)
        dpi = 96;
    TRect client = ClientInWindow();
    bool vertical = Bar == SB_VERT;
    int thickness = GetSystemMetricsForDpi(vertical ? SM_CXVSCROLL : SM_CYHSCROLL, dpi);
    // The bar lies just outside the client area, to the right of it or below it, because Windows
    // has already taken its room from the client area.
    l.Bar = vertical ? TRect{client.Right, client.Top, client.Right + thickness, client.Bottom}
                     : TRect{client.Left, client.Bottom, client.Right, client.Bottom + thickness};
    int length = vertical ? l.Bar.Height() : l.Bar.Width();
    // On a short bar the two arrows share the length: with 20 pixels and a 17 pixel arrow each
    // gets 10, and the track is empty.
    int arrow = std::min(GetSystemMetricsForDpi(vertical ? SM_CYVSCROLL : SM_CXHSCROLL, dpi), length / 2);
    auto span = [&](int from, int to) {
        return vertical ? TRect{l.Bar.Left, l.Bar.Top + from, l.Bar.Right, l.Bar.Top + to}
                        : TRect{l.Bar.Left + from, l.Bar.Top, l.Bar.Left + to, l.Bar.Bottom};
    };
    l.LineUp = span(0, arrow);
    l.LineDown = span(length - arrow, length);
    l.Track = span(arrow, length - arrow);

    SCROLLINFO si = ScrollInfo(h, Bar);
    int range = si.nMax - si.nMin + 1;
    int page = static_cast<int>(si.nPage);
    // A range that fits on one page cannot scroll. With nMin 0 and nMax 99 the range is 100: a
    // page of 20 enables the bar, a page of 100 disables it. Without a page, two different
    // positions are enough.
    l.Enabled = IsWindowEnabled(h) && range > 0 && (page == 0 ? si.nMax > si.nMin : range > page);
    int trackLength = length - 2 * arrow;
    // The thumb takes the page's share of the track. With a length of 234 and arrows of 17 the
    // track is 200, so a page of 20 in a range of 100 gives 40. A lower limit of half the system's
    // thumb size keeps it large enough to grab.
    int thumb = page > 0 ? MulDiv(trackLength, page, range) : arrow;
    thumb = std::max(thumb, GetSystemMetricsForDpi(vertical ? SM_CYVTHUMB : SM_CXHTHUMB, dpi) / 2);
    // The thumb rectangle stays empty when the bar is disabled or the track has no room. PartAt
    // then reports no page parts either.
    if (!l.Enabled || thumb >= trackLength)
        return l;
    int positions = page > 0 ? range - page : si.nMax - si.nMin;
    // During a drag the thumb follows the mouse position in FTrackPos, so it also moves for a
    // control that leaves nPos alone until the button is released.
    int pos = (FPressedBar == Bar && FPressedPart == TScrollPart::Thumb) ? FTrackPos : si.nPos;
    // Maps the position to the free part of the track. With track 200, thumb 40, 80 positions and
    // position 40, the offset is 160 * 40 / 80 = 80. The clamp keeps the thumb on the track when
    // the position lies outside the range.
    int offset =
        positions > 0 ? MulDiv(trackLength - thumb, std::clamp(pos - si.nMin, 0, positions), positions) : 0;
    l.Thumb = span(arrow + offset, arrow + offset + thumb);
    return l;
}

// Finds the part under a point given in window coordinates. The track counts as PageUp before the
// thumb and PageDown after it, for both directions; without a thumb it counts as nothing.
TScrollingStyleHook::TScrollPart TScrollingStyleHook::PartAt(int Bar, TPoint P) const {
    TBarLayout l = Layout(Bar);
    if (l.Bar.IsEmpty() || !l.Bar.Contains(P))
        return TScrollPart::None;
    if (l.LineUp.Contains(P))
        return TScrollPart::LineUp;
    if (l.LineDown.Contains(P))
        return TScrollPart::LineDown;
    if (!l.Thumb.IsEmpty()) {
        if (l.Thumb.Contains(P))
            return TScrollPart::Thumb;
        bool before = Bar == SB_VERT ? P.Y < l.Thumb.Top : P.X < l.Thumb.Left;
        return before ? TScrollPart::PageUp : TScrollPart::PageDown;
    }
    return TScrollPart::None;
}

void TScrollingStyleHook::PaintNC(TCanvas* Canvas) {
    HWND h = Handle();
    RECT wr{};
    GetWindowRect(h, &wr);
    TRect window{0, 0, wr.right - wr.left, wr.bottom - wr.top};
    if (window.IsEmpty())
        return;
    TRect client = ClientInWindow();
    TCustomStyleServices* style = StyleServices();
    UINT dpiValue = GetDpiForWindow(h);
    int dpi = dpiValue ? static_cast<int>(dpiValue) : 96;
    // The bitmap is as large as the whole window, so the parts can be drawn at their window
    // coordinates and reach the screen in one copy, without flicker.
    TBitmap buffer(window.Width(), window.Height());
    HDC dc = buffer.Canvas()->Handle();

    // The frame: the edit border in the control's state.
    TThemedEdit frame = !IsWindowEnabled(h)                     ? teEditBorderNoScrollDisabled
                        : GetFocus() == h                       ? teEditBorderNoScrollFocused
                        : (MouseInControl() || MouseInNCArea()) ? teEditBorderNoScrollHot
                                                                : teEditBorderNoScrollNormal;
    style->DrawElement(dc, ThemedDetails(frame), window, nullptr, dpi);

    // Indexed by the bar constants: SB_HORZ is 0 and SB_VERT is 1, so the order of the two entries
    // matters.
    TBarLayout bars[2] = {Layout(SB_HORZ), Layout(SB_VERT)};
    for (int bar : {SB_HORZ, SB_VERT}) {
        const TBarLayout& l = bars[bar];
        if (l.Bar.IsEmpty())
            continue;
        // Remembers the values this picture shows. AfterMessage compares them with the current
        // ones to tell whether the bar has to be drawn again.
        FPainted[bar] = ScrollInfo(h, bar);
        bool vertical = bar == SB_VERT;
        // Gives the offset from a part's normal state: 0 normal, 1 hot, 2 pressed, 3 disabled.
        // This relies on the style elements listing their states in that order. A pressed part
        // falls back to hot while the mouse is off it.
        auto state = [&](TScrollPart part) {
            if (!l.Enabled)
                return 3;
            if (FPressedBar == bar && FPressedPart == part)
                return FPressedOver ? 2 : 1;
            return FHotBar == bar && FHotPart == part ? 1 : 0;
        };
        TThemedElementDetails track =
            ThemedDetails(vertical ? tsUpperTrackVertNormal : tsUpperTrackHorzNormal);
        track.State += l.Enabled ? 0 : 3;
        style->DrawElement(dc, track, l.Track, nullptr, dpi);
        TThemedElementDetails up = ThemedDetails(vertical ? tsArrowBtnUpNormal : tsArrowBtnLeftNormal);
        up.State += state(TScrollPart::LineUp);
        style->DrawElement(dc, up, l.LineUp, nullptr, dpi);
        TThemedElementDetails down = ThemedDetails(vertical ? tsArrowBtnDownNormal : tsArrowBtnRightNormal);
        down.State += state(TScrollPart::LineDown);
        style->DrawElement(dc, down, l.LineDown, nullptr, dpi);
        if (!l.Thumb.IsEmpty()) {
            TThemedElementDetails thumb =
                ThemedDetails(vertical ? tsThumbBtnVertNormal : tsThumbBtnHorzNormal);
            thumb.State += state(TScrollPart::Thumb);
            style->DrawElement(dc, thumb, l.Thumb, nullptr, dpi);
        }
    }
    // With both bars shown, the square where they meet belongs to neither and would keep the frame
    // element's picture, so it is filled separately.
    if (!bars[SB_HORZ].Bar.IsEmpty() && !bars[SB_VERT].Bar.IsEmpty()) {
        TRect corner{bars[SB_VERT].Bar.Left, bars[SB_HORZ].Bar.Top, bars[SB_VERT].Bar.Right,
                     bars[SB_HORZ].Bar.Bottom};
        TBrushHandle brush(
            CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(style->GetSystemColor(clBtnFace)))));
        RECT rc = corner;
        FillRect(dc, &rc, brush);
    }

    HDC target = Canvas->Handle();
    TSaveDCGuard saved(target);
    // The client area belongs to WM_PAINT and has to survive this copy. The guard above restores
    // the clipping of the DC, which the caller goes on owning.
    ExcludeClipRect(target, client.Left, client.Top, client.Right, client.Bottom);
    BitBlt(target, 0, 0, window.Width(), window.Height(), dc, 0, 0, SRCCOPY);
}

// Draws the frame and bars at once, without waiting for a message. It also refreshes FPainted,
// because it goes through PaintNC.
void TScrollingStyleHook::PaintScroll() {
    HWND h = Handle();
    if (!h || !IsWindowVisible(h))
        return;
    TWholeWindowDC dc(h);
    TDCCanvas canvas(dc);
    PaintNC(&canvas);
}

// The scroll messages have 16 bits for the position. It is clamped instead of being cut, so 70000
// arrives as 65535 and not as a small wrong number.
void TScrollingStyleHook::SendScroll(int Bar, int Code, int Position) {
    SendMessageW(Handle(), Bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(Code, static_cast<WORD>(std::clamp(Position, 0, 0xFFFF))), 0);
}

// Runs its own message loop from the press until the button is released, the capture is lost or
// the hook is detached. The press state is kept in the FPressed fields, where Layout and PaintNC
// read it for each redraw.
void TScrollingStyleHook::Track(int Bar, TScrollPart Part, TPoint Start) {
    HWND h = Handle();
    // Indexed by the numeric value of TScrollPart, so the order here has to follow that
    // enumeration. The first entry is a filler for the part None.
    static constexpr int codes[] = {0, SB_LINEUP, SB_PAGEUP, SB_THUMBTRACK, SB_PAGEDOWN, SB_LINEDOWN};
    // Every message this loop dispatches or sends may take the hook off its control (a style change,
    // the window made again) or free the control: then the hook stops at once, touching nothing.
    std::shared_ptr<const bool> attached = AttachedFlag();
    FPressedBar = Bar;
    FPressedPart = Part;
    FPressedOver = true;
    SCROLLINFO si = ScrollInfo(h, Bar);
    FTrackPos = si.nPos;
    TBarLayout start = Layout(Bar);
    // The distance from the thumb's edge to the mouse. Taking it off again during the drag keeps
    // the thumb from jumping to the mouse at the first move.
    int grab = Bar == SB_VERT ? Start.Y - start.Thumb.Top : Start.X - start.Thumb.Left;
    // Capture and timer are held in optionals so that they can be released before the closing
    // scroll messages are sent, not only at the end of the function.
    std::optional<TMouseCaptureGuard> capture(std::in_place, h);
    std::optional<TWindowTimerGuard> repeat;
    PaintScroll();

    // WM_MOUSEMOVE brings client coordinates. The cast to short keeps the sign, as the captured
    // mouse may be left of or above the client area.
    auto toWindow = [&](LPARAM lp) {
        POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        ClientToScreen(h, &p);
        RECT wr;
        GetWindowRect(h, &wr);
        return TPoint{p.x - wr.left, p.y - wr.top};
    };
    // Sends a scroll command and redraws the bar, unless the command took the hook away.
    auto scroll = [&](int Code, int Position) {
        SendScroll(Bar, Code, Position);
        if (*attached)
            PaintScroll();
    };
    auto step = [&] {
        // With the mouse off the part, no command is sent, but the timer keeps running. Scrolling
        // goes on when the mouse comes back.
        if (FPressedOver)
            SendScroll(Bar, codes[static_cast<int>(Part)]);
        if (*attached)
            PaintScroll();
    };
    TPoint mouse = Start;
    if (Part != TScrollPart::Thumb) {
        step();
        repeat.emplace(h, ScrollRepeatTimer, ScrollFirstDelay);
    }
    while (*attached && capture->Held()) {
        MSG msg;
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            // This loop has taken WM_QUIT out of the queue. It is posted again so that the
            // application's own loop sees it and ends.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // The release is consumed here and does not reach the control, which did not get the press
        // as a client click either.
        if (msg.hwnd == h && msg.message == WM_LBUTTONUP)
            break;
        if (msg.hwnd == h && msg.message == WM_MOUSEMOVE) {
            mouse = toWindow(msg.lParam);
            if (Part == TScrollPart::Thumb) {
                TBarLayout l = Layout(Bar);
                int trackLength = Bar == SB_VERT ? l.Track.Height() : l.Track.Width();
                int thumb = Bar == SB_VERT ? l.Thumb.Height() : l.Thumb.Width();
                // The reverse of the mapping in Layout. With the track at 17 and 200 long, a thumb
                // of 40, a grab of 10 and the mouse at 107, the offset is 80; with 80 positions
                // that gives 80 * 80 / 160 = 40.
                int offset = (Bar == SB_VERT ? mouse.Y - l.Track.Top : mouse.X - l.Track.Left) - grab;
                int positions =
                    si.nPage > 0 ? si.nMax - si.nMin + 1 - static_cast<int>(si.nPage) : si.nMax - si.nMin;
                int pos =
                    si.nMin + (trackLength > thumb ? MulDiv(offset, positions, trackLength - thumb) : 0);
                // The mouse may be dragged past either end of the track. The inner max keeps the
                // upper limit from falling below the lower one, which std::clamp requires.
                pos = std::clamp(pos, si.nMin, si.nMin + std::max(positions, 0));
                // Small moves often give the same position, and the control is spared a scroll
                // message for them.
                if (pos != FTrackPos) {
                    FTrackPos = pos;
                    scroll(SB_THUMBTRACK, pos);
                }
            } else {
                bool over = PartAt(Bar, mouse) == Part;
                if (over != FPressedOver) {
                    FPressedOver = over;
                    PaintScroll();
                }
            }
            continue;
        }
        if (msg.hwnd == h && msg.message == WM_TIMER && repeat && msg.wParam == repeat->Id()) {
            // Replaces the long first delay by the short one; repeating this at each tick merely
            // sets the same interval again.
            repeat->Restart(ScrollRepeatDelay);
            // Page steps stop once the thumb has passed the mouse.
            if (Part == TScrollPart::PageUp || Part == TScrollPart::PageDown)
                FPressedOver = PartAt(Bar, mouse) == Part;
            step();
            continue;
        }
        // Other messages go on as usual, so the rest of the program keeps painting and reacting
        // while the button is held.
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Released before the last messages are sent: the control may do anything in reply, such as
    // opening a window that needs the mouse.
    repeat.reset();
    capture.reset();
    if (!*attached)
        return;
    // The final position comes first and SB_ENDSCROLL after it. The pressed state is cleared only
    // afterwards, so the thumb stays at FTrackPos until the control has had the chance to take the
    // position over.
    if (Part == TScrollPart::Thumb)
        SendScroll(Bar, SB_THUMBPOSITION, FTrackPos);
    if (!*attached)
        return;
    SendScroll(Bar, SB_ENDSCROLL);
    if (!*attached)
        return;
    FPressedBar = -1;
    FPressedPart = TScrollPart::None;
    PaintScroll();
}

void TScrollingStyleHook::WndProc(TMessage& Message) {
    HWND h = Handle();
    // The messages that use this carry screen coordinates, so taking off the window's corner is
    // enough.
    auto windowPoint = [&] {
        RECT wr;
        GetWindowRect(h, &wr);
        return TPoint{static_cast<short>(LOWORD(Message.LParam)) - wr.left,
                      static_cast<short>(HIWORD(Message.LParam)) - wr.top};
    };
    switch (Message.Msg) {
    case WM_NCMOUSEMOVE: {
        TPoint p = windowPoint();
        int bar = -1;
        TScrollPart part = TScrollPart::None;
        for (int b : {SB_VERT, SB_HORZ})
            if (TScrollPart at = PartAt(b, p); at != TScrollPart::None) {
                bar = b;
                part = at;
            }
        // Redraws only when another part becomes hot, not on each mouse move.
        if (bar != FHotBar || part != FHotPart) {
            FHotBar = bar;
            FHotPart = part;
            PaintScroll();
        }
        if (bar >= 0) {
            // The base class still has to see the move, to start the tracking that will bring
            // WM_NCMOUSELEAVE. Marking the message as handled keeps the system from drawing its
            // own hot bar over this one.
            TMouseTrackControlStyleHook::WndProc(Message);
            Handled = true;
            return;
        }
        break;
    }
    case WM_NCMOUSELEAVE:
        FHotBar = -1;
        FHotPart = TScrollPart::None;
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // A press on a bar is answered here even when the bar is disabled or no part is hit;
        // otherwise the system would start its own scroll loop and paint its own bar.
        if (Message.WParam == HTVSCROLL || Message.WParam == HTHSCROLL) {
            int bar = Message.WParam == HTVSCROLL ? SB_VERT : SB_HORZ;
            TPoint p = windowPoint();
            TScrollPart part = PartAt(bar, p);
            if (part != TScrollPart::None && Layout(bar).Enabled)
                Track(bar, part, p);
            Message.Result = 0;
            // Track may return with the hook already detached. Writing this field still works,
            // because DispatchToHook holds the hook busy and Retire has only parked it.
            Handled = true;
            return;
        }
        break;
    // The border shows focus and the enabled state, so it is repainted right away. The message
    // then goes on to the control unhandled.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateNC();
        break;
    }
    TMouseTrackControlStyleHook::WndProc(Message);
}

void TScrollingStyleHook::AfterMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_NCPAINT:
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_NCHITTEST:
    case WM_NCDESTROY:
    case WM_DESTROY:
        // After the painting messages another redraw would be wasted or would feed on itself, hit
        // tests come with each mouse move, and a window being destroyed has no frame left to care
        // for.
        return;
    }
    // The system draws its own bar when the control changes its scroll state: draw ours again.
    HWND h = Handle();
    if (!h)
        return;
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (!BarShown(h, bar))
            continue;
        SCROLLINFO now = ScrollInfo(h, bar);
        const SCROLLINFO& was = FPainted[bar];
        if (now.nMin != was.nMin || now.nMax != was.nMax || now.nPage != was.nPage || now.nPos != was.nPos) {
            // One call repaints both bars and updates FPainted for both, so the loop can end at
            // the first difference.
            PaintScroll();
            return;
        }
    }
}

// ---------------------------------------------------------------- TSysStyleHook

TSysStyleHook::TSysStyleHook(HWND AHandle) : FHandle(AHandle) {
    // The property is set before the procedure is replaced, because HookedWndProc finds its hook
    // through it. The other way round, a message arriving in between would bypass the original
    // procedure.
    SetPropW(FHandle, HookProp(), this);
    FOriginal = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookedWndProc)));
}

TSysStyleHook::~TSysStyleHook() {
    Detach();
}

// Can be called more than once: FOriginal is null after the first time. The procedure goes back
// before the property is removed, the reverse of the constructor's order, so HookedWndProc is not
// left without its hook.
void TSysStyleHook::Detach() {
    if (!FOriginal)
        return;
    if (IsWindow(FHandle)) {
        SetWindowLongPtrW(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FOriginal));
        RemovePropW(FHandle, HookProp());
    }
    FOriginal = nullptr;
}

// After Detach there is no original procedure to call. The default window procedure then takes a
// message during which the hook was detached.
void TSysStyleHook::CallDefaultProc(TMessage& Message) {
    Message.Result = CallWindowProcW(FOriginal ? FOriginal : DefWindowProcW, FHandle, Message.Msg,
                                     Message.WParam, Message.LParam);
}

void TSysStyleHook::Invalidate() {
    InvalidateRect(FHandle, nullptr, FALSE);
}
void TSysStyleHook::InvalidateNC() {
    SendMessageW(FHandle, WM_NCPAINT, 1, 0);
}
void TSysStyleHook::SetRedraw(bool Value) {
    SetWindowRedraw(FHandle, Value);
}

void TSysStyleHook::PaintBackground(TCanvas* Canvas) {
    RECT r;
    GetClientRect(FHandle, &r);
    Canvas->Brush()->SetColor(StyleServices()->GetSystemColor(clWindow));
    Canvas->FillRect(r);
}

void TSysStyleHook::WndProc(TMessage& Message) {
    if (PaintOverridden(
            FHandle, Message, {OverridePaint, OverrideEraseBkgnd, OverridePaintNC},
            [this](TCanvas* C) { Paint(C); }, [this](TCanvas* C) { PaintBackground(C); },
            [this](TCanvas* C) { PaintNC(C); }))
        Handled = true;
}

// The window procedure of a hooked system window. The hook sees each message first, and the
// original procedure runs only if the hook leaves Handled false.
LRESULT CALLBACK TSysStyleHook::HookedWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto* hook = static_cast<TSysStyleHook*>(GetPropW(Wnd, HookProp()));
    if (!hook)
        return DefWindowProcW(Wnd, Msg, WParam, LParam);
    TMessage m{Msg, WParam, LParam, 0};
    try {
        hook->Handled = false;
        hook->WndProc(m);
        if (!hook->Handled)
            hook->CallDefaultProc(m);
    } catch (...) {
        // An exception must not leave a window procedure, since the caller is Windows. It is
        // reported here, and the result gathered so far is returned.
        HandleApplicationException(hook);
    }
    // This is the last message a window gets, and the original procedure has already had it unless
    // the hook took it over. Erasing the entry destroys the hook; the result is in a local
    // message, so it can still be returned.
    if (Msg == WM_NCDESTROY) {
        // The window is gone: give it back its procedure and drop the hook.
        auto& attached = Engine().SysAttached;
        auto it = attached.find(Wnd);
        if (it != attached.end())
            attached.erase(it);
        else
            hook->Detach();
    }
    return m.Result;
}

// ---------------------------------------------------------------- TFormStyleHook

namespace {
constexpr UINT WM_NCUAHDRAWCAPTION = 0x00AE;
constexpr UINT WM_NCUAHDRAWFRAME = 0x00AF;

// A DPI of 0 means that the call failed for this window; 96 is the base value that sizes are
// scaled from.
int WindowDpi(HWND Wnd) {
    UINT dpi = GetDpiForWindow(Wnd);
    return dpi ? static_cast<int>(dpi) : 96;
}
} // namespace

TFormStyleHook::TFormStyleHook(TWinControl* AControl) : TMouseTrackControlStyleHook(AControl) {
    OverridePaintNC = true;
    OverrideEraseBkgnd = true;
    // The hook may be attached to a form that is already active and will get no WM_NCACTIVATE for
    // that, so the starting value is asked for here.
    FActive = GetActiveWindow() == Handle();
}

// Works out the caption and its buttons from the window and client rectangles. Painting and hit
// testing share it, so a button is hit exactly where it is drawn.
TFormStyleHook::TLayout TFormStyleHook::Layout() const {
    TLayout l;
    HWND h = Handle();
    RECT wr{}, cr{};
    GetWindowRect(h, &wr);
    GetClientRect(h, &cr);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    l.Window = {0, 0, wr.right - wr.left, wr.bottom - wr.top};
    l.Client = Bounds(origin.x - wr.left, origin.y - wr.top, cr.right, cr.bottom);
    // The left border's width is also used as the height of the top border. With a left border of
    // 8 and the client area starting at 31, the caption runs from 8 to 31; if the client area
    // starts at 8 or less, there is none.
    int border = l.Client.Left;
    if (l.Client.Top <= border)
        return l; // no caption
    l.Caption = {border, border, l.Window.Right - border, l.Client.Top};
    LONG style = GetWindowLongW(h, GWL_STYLE), exStyle = GetWindowLongW(h, GWL_EXSTYLE);
    if (!(style & WS_SYSMENU))
        return l;
    bool tool = exStyle & WS_EX_TOOLWINDOW;
    // The starting size counts if the style reports none. Only its proportions matter in the end,
    // so it is asked for at 96 DPI whatever the window uses.
    TSize natural{30, 22};
    {
        TWindowDC screen(nullptr);
        StyleServices()->GetElementSize(screen,
                                        ThemedDetails(tool ? twSmallCloseButtonNormal : twCloseButtonNormal),
                                        esActual, natural, 96);
    }
    // Buttons are 2 pixels lower than the caption and keep their proportions. A caption of 23
    // gives a height of 21, and 30 by 22 then becomes 29 wide. The width is at least the height,
    // and the max calls guard against a zero divisor.
    int height = std::max(1, l.Caption.Height() - 2);
    int width = std::max(height, MulDiv(natural.cx, height, std::max(1, natural.cy)));
    int top = l.Caption.Top + (l.Caption.Height() - height) / 2;
    int right = l.Caption.Right;
    // Hands out places from the right edge leftwards, so the order of the calls is the order on
    // screen. A missing button takes no room: without a maximise box, the minimise button stands
    // next to the close button.
    auto take = [&](TRect& r) {
        r = {right - width, top, right, top + height};
        right -= width;
    };
    take(l.Close);
    // Tool windows get only the close button.
    if (!tool) {
        if (style & WS_MAXIMIZEBOX)
            take(l.Max);
        if (style & WS_MINIMIZEBOX)
            take(l.Min);
        if (exStyle & WS_EX_CONTEXTHELP)
            take(l.Help);
    }
    return l;
}

TRect TFormStyleHook::ButtonRect(int HitCode) const {
    TLayout l = Layout();
    switch (HitCode) {
    case HTCLOSE:
        return l.Close;
    case HTMAXBUTTON:
        return l.Max;
    case HTMINBUTTON:
        return l.Min;
    case HTHELP:
        return l.Help;
    default:
        return {};
    }
}

// Returns the hit-test code of the button under the point. HTNOWHERE also stands for "no button"
// in FHotButton and FPressedButton, so the result can be compared with them directly.
int TFormStyleHook::ButtonAt(TPoint P) const {
    TLayout l = Layout();
    for (auto [code, r] : {std::pair{HTCLOSE, l.Close}, std::pair{HTMAXBUTTON, l.Max},
                           std::pair{HTMINBUTTON, l.Min}, std::pair{HTHELP, l.Help}})
        if (!r.IsEmpty() && r.Contains(P))
            return code;
    return HTNOWHERE;
}

void TFormStyleHook::PaintBackground(TCanvas* Canvas) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(StyleServices()->GetSystemColor(Control()->Color()));
    RECT r;
    GetClientRect(Handle(), &r);
    Canvas->FillRect(r);
}

void TFormStyleHook::PaintNC(TCanvas* Canvas) {
    HWND h = Handle();
    TLayout l = Layout();
    if (l.Window.IsEmpty())
        return;
    TCustomStyleServices* style = StyleServices();
    const int dpi = WindowDpi(h);
    bool tool = GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW;
    // Everything goes through one bitmap of the window's size; only the frame reaches the screen.
    TBitmap buffer(l.Window.Width(), l.Window.Height());
    HDC dc = buffer.Canvas()->Handle();
    auto frame = [&](TThemedWindow active, TThemedWindow inactive, const TRect& r) {
        if (!r.IsEmpty())
            style->DrawElement(dc, ThemedDetails(FActive ? active : inactive), r, nullptr, dpi);
    };
    // The whole strip above the client area, wider than the caption rectangle. Without a caption
    // it is drawn with the side frame's element.
    TRect top{0, 0, l.Window.Right, l.Client.Top};
    if (l.Caption.IsEmpty()) {
        frame(twFrameLeftActive, twFrameLeftInactive, top);
    } else {
        TThemedWindow caption = tool ? (FActive ? twSmallCaptionActive : twSmallCaptionInactive)
                                     : (FActive ? twCaptionActive : twCaptionInactive);
        style->DrawElement(dc, ThemedDetails(caption), top, nullptr, dpi);
    }
    frame(twFrameLeftActive, twFrameLeftInactive, {0, l.Client.Top, l.Client.Left, l.Window.Bottom});
    frame(twFrameRightActive, twFrameRightInactive,
          {l.Client.Right, l.Client.Top, l.Window.Right, l.Window.Bottom});
    frame(twFrameBottomActive, twFrameBottomInactive,
          {l.Client.Left, l.Client.Bottom, l.Client.Right, l.Window.Bottom});

    if (!l.Caption.IsEmpty()) {
        // Distances are given for 96 DPI and scaled: 6 becomes 9 at 144.
        int x = l.Caption.Left + MulDiv(6, dpi, 96);
        if (!tool) {
            // The window's own icon comes first, then the small and the large icon of its class.
            // They are only borrowed, so none is destroyed here.
            auto icon = reinterpret_cast<HICON>(SendMessageW(h, WM_GETICON, ICON_SMALL2, 0));
            if (!icon)
                icon = reinterpret_cast<HICON>(GetClassLongPtrW(h, GCLP_HICONSM));
            if (!icon)
                icon = reinterpret_cast<HICON>(GetClassLongPtrW(h, GCLP_HICON));
            int size = GetSystemMetricsForDpi(SM_CXSMICON, dpi);
            if (icon) {
                DrawIconEx(dc, x, l.Caption.Top + (l.Caption.Height() - size) / 2, icon, size, size, 0,
                           nullptr, DI_NORMAL);
                x += size + MulDiv(6, dpi, 96);
            }
        }
        NONCLIENTMETRICSW metrics{sizeof(metrics)};
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
        TFontHandle font(CreateFontIndirectW(tool ? &metrics.lfSmCaptionFont : &metrics.lfCaptionFont));
        // Declared after the font, so it is destroyed first and the font is no longer selected
        // when it is deleted.
        TSelectGuard selectFont(dc, font.Get());
        int textLength = GetWindowTextLengthW(h);
        // One character more than the text, for the terminator that GetWindowTextW writes; the
        // resize below drops it again.
        std::wstring text(static_cast<std::size_t>(textLength) + 1, L'\0');
        GetWindowTextW(h, text.data(), textLength + 1);
        text.resize(textLength);
        int right = l.Caption.Right;
        // The text ends before the leftmost button present. Missing buttons have empty rectangles
        // and are skipped, as their left edge of 0 would leave no room for the text.
        for (const TRect* b : {&l.Close, &l.Max, &l.Min, &l.Help})
            if (!b->IsEmpty())
                right = std::min(right, b->Left);
        TRect textRect{x, l.Caption.Top, right - MulDiv(4, dpi, 96), l.Caption.Bottom};
        style->DrawText(dc, ThemedDetails(FActive ? twCaptionActive : twCaptionInactive), text, textRect,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, clNone, dpi);

        bool enabled = IsWindowEnabled(h);
        bool zoomed = IsZoomed(h);
        auto button = [&](int code, const TRect& r, TThemedWindow normal) {
            if (r.IsEmpty())
                return;
            // Pressed shows only while the mouse is on the pressed button. A hot button on an
            // inactive form gets 1 + 4 = 5, while the disabled state 3 is the same for active and
            // inactive forms.
            int state = !enabled                                       ? 3
                        : FPressedButton == code && FHotButton == code ? 2
                        : FHotButton == code                           ? 1
                                                                       : 0;
            if (!FActive && state != 3)
                state += 4; // the inactive states follow
            TThemedElementDetails d = ThemedDetails(normal);
            d.State += state;
            style->DrawElement(dc, d, r, nullptr, dpi);
        };
        button(HTCLOSE, l.Close, tool ? twSmallCloseButtonNormal : twCloseButtonNormal);
        button(HTMAXBUTTON, l.Max, zoomed ? twRestoreButtonNormal : twMaxButtonNormal);
        button(HTMINBUTTON, l.Min, twMinButtonNormal);
        button(HTHELP, l.Help, twHelpButtonNormal);
    }

    HDC target = Canvas->Handle();
    TSaveDCGuard saved(target);
    // Only the frame may be copied, since the bitmap holds nothing drawn for the client area.
    ExcludeClipRect(target, l.Client.Left, l.Client.Top, l.Client.Right, l.Client.Bottom);
    BitBlt(target, 0, 0, l.Window.Width(), l.Window.Height(), dc, 0, 0, SRCCOPY);
}

// Paints the frame at once, for state changes that bring no WM_NCPAINT, such as a button becoming
// hot.
void TFormStyleHook::PaintFrame() {
    HWND h = Handle();
    if (!h || !IsWindowVisible(h))
        return;
    TWholeWindowDC dc(h);
    TDCCanvas canvas(dc);
    PaintNC(&canvas);
}

// The commands are posted, not sent, so the mouse message is finished before the form closes or
// changes size. They go as WM_SYSCOMMAND, the way the system's own buttons report a click.
void TFormStyleHook::ButtonClicked(int HitCode) {
    HWND h = Handle();
    switch (HitCode) {
    case HTCLOSE:
        PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case HTMAXBUTTON:
        PostMessageW(h, WM_SYSCOMMAND, IsZoomed(h) ? SC_RESTORE : SC_MAXIMIZE, 0);
        break;
    case HTMINBUTTON:
        PostMessageW(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case HTHELP:
        PostMessageW(h, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        break;
    }
}

void TFormStyleHook::WndProc(TMessage& Message) {
    HWND h = Handle();
    // Frame messages carry screen coordinates and client mouse messages client ones; the argument
    // says which. The result is relative to the window's corner, as in Layout.
    auto windowPoint = [&](bool Screen) {
        POINT p{static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))};
        if (!Screen)
            ClientToScreen(h, &p);
        RECT wr;
        GetWindowRect(h, &wr);
        return TPoint{p.x - wr.left, p.y - wr.top};
    };
    switch (Message.Msg) {
    case WM_NCACTIVATE:
        // Stored before painting, because PaintNC chooses the active or inactive look from it.
        FActive = Message.WParam != 0;
        PaintFrame();
        Message.Result = TRUE; // the system must not paint its own caption over ours
        Handled = true;
        return;
    // Answered without doing anything, so the default handling cannot draw its own caption or
    // frame over this one.
    case WM_NCUAHDRAWCAPTION:
    case WM_NCUAHDRAWFRAME:
        Message.Result = 0;
        Handled = true;
        return;
    case WM_SETTEXT:
    case WM_SETICON: {
        // The system repaints its caption when the text or icon changes; keep it from showing.
        LONG style = GetWindowLongW(h, GWL_STYLE);
        if (style & WS_VISIBLE)
            SetWindowLongW(h, GWL_STYLE, style & ~WS_VISIBLE);
        // The control still stores the new text or icon. While the visible bit is off, the system
        // draws nothing; the saved style is written back afterwards, and PaintFrame shows the new
        // caption.
        CallDefaultProc(Message);
        if (style & WS_VISIBLE)
            SetWindowLongW(h, GWL_STYLE, style);
        PaintFrame();
        Handled = true;
        return;
    }
    case WM_NCHITTEST: {
        // The default answer covers borders, client area and caption. Only the buttons need
        // correcting, because the style may place them elsewhere than the system does.
        CallDefaultProc(Message);
        int button = ButtonAt(windowPoint(true));
        if (button != HTNOWHERE)
            Message.Result = button;
        else if (Message.Result == HTCLOSE || Message.Result == HTMAXBUTTON ||
                 Message.Result == HTMINBUTTON || Message.Result == HTHELP)
            Message.Result = HTCAPTION; // where the system has a button and we have none
        Handled = true;
        return;
    }
    case WM_NCMOUSEMOVE: {
        int hot = ButtonAt(windowPoint(true));
        if (hot != FHotButton) {
            FHotButton = hot;
            PaintFrame();
        }
        break;
    }
    case WM_NCMOUSELEAVE:
        // While a button is pressed, the captured mouse moves decide whether it is hot, so a leave
        // message must not clear it.
        if (FHotButton != HTNOWHERE && FPressedButton == HTNOWHERE) {
            FHotButton = HTNOWHERE;
            PaintFrame();
        }
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // The code in the message and this hook's own layout must both name the button. Any other
        // press, such as one that drags the caption, goes on to the default handling.
        if (int code = static_cast<int>(Message.WParam);
            (code == HTCLOSE || code == HTMAXBUTTON || code == HTMINBUTTON || code == HTHELP) &&
            ButtonAt(windowPoint(true)) == code) {
            FPressedButton = FHotButton = code;
            // With the capture held, moves and the release arrive as WM_MOUSEMOVE and WM_LBUTTONUP
            // wherever the mouse is, and the cases below finish the click.
            FCapture.emplace(h);
            PaintFrame();
            Message.Result = 0;
            Handled = true;
            return;
        }
        break;
    case WM_MOUSEMOVE:
        if (FPressedButton != HTNOWHERE) {
            // Only the pressed button can be hot now. Sliding onto another one shows neither as
            // hot, and coming back shows the first as pressed again.
            int hot = ButtonAt(windowPoint(false)) == FPressedButton ? FPressedButton : HTNOWHERE;
            if (hot != FHotButton) {
                FHotButton = hot;
                PaintFrame();
            }
            Handled = true;
            return;
        }
        break;
    case WM_LBUTTONUP:
        if (FPressedButton != HTNOWHERE) {
            int code = FPressedButton;
            bool over = ButtonAt(windowPoint(false)) == code;
            // Cleared before the capture is released: that release brings WM_CAPTURECHANGED, which
            // would otherwise take the click for a cancelled one and repaint.
            FPressedButton = HTNOWHERE;
            FHotButton = over ? code : HTNOWHERE;
            FCapture.reset();
            PaintFrame();
            // A release away from the button cancels the click.
            if (over)
                ButtonClicked(code);
            Handled = true;
            return;
        }
        break;
    case WM_CAPTURECHANGED:
        // Another window took the mouse, so the press is given up without a command.
        if (FPressedButton != HTNOWHERE && reinterpret_cast<HWND>(Message.LParam) != h) {
            FPressedButton = FHotButton = HTNOWHERE;
            FCapture.reset();
            PaintFrame();
        }
        break;
    }
    // Reached by the messages not answered above. The base classes follow the mouse and hand the
    // painting messages to PaintNC and PaintBackground.
    TMouseTrackControlStyleHook::WndProc(Message);
}

} // namespace vcl
