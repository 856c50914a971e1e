// TTimer: a window timer as a component, ticking on a hidden window of its own.
#pragma once
#include <windows.h>
#include "vcl/core/classes.h"

namespace vcl {

class TTimer : public TComponent {
    VCL_CLASS(TTimer, TComponent)
  public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds between ticks; 0 stops the timer.
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned Value);
    // Changing the handler restarts the count, as the class library does.
    void SetOnTimer(TNotifyEvent Value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }

  private:
    void UpdateTimer();
    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

    HWND FWindow = nullptr;
    bool FEnabled = true;
    unsigned FInterval = 1000;
    TNotifyEvent FOnTimer;
};

} // namespace vcl
