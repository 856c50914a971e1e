// The thread-wide message filter: while a TMessageFilter lives, every message the thread's loops take
// from the queue (GetMessage, PeekMessage with PM_REMOVE: TApplication's loop, a test's pump, a modal
// loop) passes it first, and the messages sent to the thread's windows are shown to it. A popup that
// must see keys and clicks meant for other windows (a drop-down without the focus) installs one.
#pragma once
#include <windows.h>
#include <functional>

namespace vcl {

class TMessageFilter {
  public:
    // A posted message; true discards it (the loop then sees WM_NULL).
    using TPostedProc = std::function<bool(MSG& Msg)>;
    // A message about to be sent to a window of the thread; it is only looked at.
    using TSentProc = std::function<void(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)>;

    // The newest filter replaces the older ones, which see nothing until it is gone (filters may
    // end in any order).
    explicit TMessageFilter(TPostedProc Posted, TSentProc Sent = {});
    ~TMessageFilter();
    TMessageFilter(const TMessageFilter&) = delete;
    TMessageFilter& operator=(const TMessageFilter&) = delete;

    // The filter that sees the messages now (nil: none is installed on this thread).
    static TMessageFilter* Current();

  private:
    static LRESULT CALLBACK GetMessageProc(int Code, WPARAM WParam, LPARAM LParam);
    static LRESULT CALLBACK CallWndProc(int Code, WPARAM WParam, LPARAM LParam);

    TPostedProc FPosted;
    TSentProc FSent;
};

} // namespace vcl
