/*
 * Delivers periodic ticks to a handler through WM_TIMER on a message-only window that each TTimer
 * creates for itself. The setters store a value and go through UpdateTimer, which decides whether
 * the system timer runs. A tick finds its object through the window's user data.
 */
#include "vcl/controls/timer.h"
#include "vcl/controls/appservices.h"

namespace vcl {

namespace {
constexpr UINT_PTR TimerId = 1;
const wchar_t* TimerWindowClass() {
    static const wchar_t* name = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ZelkovaTimerWindow";
        RegisterClassW(&wc);
        return L"ZelkovaTimerWindow";
    }();
    return name;
}
} // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    FWindow = CreateWindowExW(0, TimerWindowClass(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The object pointer goes in before WindowProc does, so WindowProc finds it from its first
    // message; until then the class's DefWindowProcW handles messages.
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
}

TTimer::~TTimer() {
    Destroying();
    if (FWindow) {
        KillTimer(FWindow, TimerId);
        DestroyWindow(FWindow);
    }
}

LRESULT CALLBACK TTimer::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_TIMER && WParam == TimerId) {
        auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
        if (timer) {
            try {
                timer->FOnTimer(timer);
            } catch (...) {
                // Caught here because a C++ exception must not unwind through the system's message
                // dispatch.
                HandleApplicationException(timer);
            }
        }
        return 0;
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

void TTimer::UpdateTimer() {
    // Stopping first means any accepted change starts a full new interval: going from 1000 to 200
    // ticks 200 ms after the call.
    KillTimer(FWindow, TimerId);
    if (FEnabled && FInterval > 0 && FOnTimer && !ComponentState().Contains(csDesigning))
        SetTimer(FWindow, TimerId, FInterval, nullptr);
}

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned Value) {
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
    FOnTimer = std::move(Value);
    UpdateTimer();
}

} // namespace vcl
