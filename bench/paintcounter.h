// Counting the paints of every window of this thread, queued (dispatched from the queue) and sent
// (UpdateWindow, RedrawWindow), while a counter lives.
#pragma once
#include <windows.h>
#include <map>
#include "vcl/graphics/windowguards.h"

namespace zkbench {

// Handed out by reference so that the counter can set the pointer the hook procedures read; null
// means nothing is counted.
inline std::map<HWND, int>*& PaintCounts() {
    static std::map<HWND, int>* counts = nullptr;
    return counts;
}

inline LRESULT CALLBACK CountQueuedPaints(int Code, WPARAM WParam, LPARAM LParam) {
    auto* msg = reinterpret_cast<MSG*>(LParam);
    // A message may be peeked at several times but is removed once, so PM_REMOVE avoids counting
    // it twice.
    if (Code >= 0 && WParam == PM_REMOVE && msg->message == WM_PAINT && PaintCounts())
        ++(*PaintCounts())[msg->hwnd];
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

inline LRESULT CALLBACK CountSentPaints(int Code, WPARAM WParam, LPARAM LParam) {
    auto* msg = reinterpret_cast<CWPSTRUCT*>(LParam);
    // Dispatched messages do not pass through this hook, so no paint is counted by both.
    if (Code >= 0 && msg->message == WM_PAINT && PaintCounts())
        ++(*PaintCounts())[msg->hwnd];
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

class TPaintCounter {
  public:
    TPaintCounter()
        : FQueued(WH_GETMESSAGE, CountQueuedPaints, GetCurrentThreadId()),
          FSent(WH_CALLWNDPROC, CountSentPaints, GetCurrentThreadId()) {
        PaintCounts() = &Counts;
    }
    // Runs before the members are destroyed, so a hook called during their teardown finds null,
    // not a dying map.
    ~TPaintCounter() { PaintCounts() = nullptr; }
    TPaintCounter(const TPaintCounter&) = delete;
    TPaintCounter& operator=(const TPaintCounter&) = delete;
    std::map<HWND, int> Counts;

  private:
    vcl::TWindowsHookGuard FQueued, FSent;
};

} // namespace zkbench
