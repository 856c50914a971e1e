// TzkPressCutRule: when a left press ends without its release, the one rule that the active
// controls (activecontrol.cpp) and the tabs bar (formtabsbarview.cpp) share.
#pragma once
#include <utility>
#include <windows.h>
#include "vcl/controls/messages.h"

namespace zk {

// A press is cut short by WM_CANCELMODE, or by another window taking the capture; the capture
// change that the release itself causes is not a cut. A control runs its default dispatch through
// Dispatch for the three messages concerned and ends its press when Dispatch answers true.
class TzkPressCutRule {
  public:
    static bool Concerns(UINT Msg) {
        return Msg == WM_LBUTTONUP || Msg == WM_CANCELMODE || Msg == WM_CAPTURECHANGED;
    }
    template <class TDefault> bool Dispatch(vcl::TMessage& Message, HWND Self, TDefault&& Default) {
        switch (Message.Msg) {
        case WM_LBUTTONUP: {
            const bool releasing = std::exchange(FReleasing, true);
            Default(Message);
            FReleasing = releasing;
            return false;
        }
        case WM_CANCELMODE:
            Default(Message);
            return true;
        case WM_CAPTURECHANGED:
            Default(Message);
            return !FReleasing && reinterpret_cast<HWND>(Message.LParam) != Self;
        }
        Default(Message);
        return false;
    }

  private:
    // Inside WM_LBUTTONUP, whose own capture release is no cut.
    bool FReleasing = false;
};

} // namespace zk
