/*
 * Routes a thread's messages through the most recently created living filter. Constructors and
 * destructors maintain a per-thread list, and two Windows hooks exist just while that list is
 * non-empty. The hook procedures are static, so they find their filter through Current() on the
 * thread they run on. A filter must therefore be destroyed on the thread that created it.
 */
#include "vcl/controls/messagefilter.h"
#include <algorithm>
#include <memory>
#include <vector>
#include "vcl/controls/appservices.h"
#include "vcl/graphics/windowguards.h"

namespace vcl {

namespace {
// The thread's filters, oldest first, and the two hooks that feed them while there is one.
struct TThreadFilters {
    std::vector<TMessageFilter*> Filters;
    std::unique_ptr<TWindowsHookGuard> GetMessageHook;
    std::unique_ptr<TWindowsHookGuard> CallWndHook;
};
thread_local TThreadFilters ThreadFilters;
} // namespace

TMessageFilter::TMessageFilter(TPostedProc Posted, TSentProc Sent)
    : FPosted(std::move(Posted)), FSent(std::move(Sent)) {
    auto& t = ThreadFilters;
    if (t.Filters.empty()) {
        t.GetMessageHook =
            std::make_unique<TWindowsHookGuard>(WH_GETMESSAGE, &GetMessageProc, GetCurrentThreadId());
        t.CallWndHook =
            std::make_unique<TWindowsHookGuard>(WH_CALLWNDPROC, &CallWndProc, GetCurrentThreadId());
    }
    // Comes last, so a hook guard that throws leaves no pointer to a half-built filter in the
    // list.
    t.Filters.push_back(this);
}

TMessageFilter::~TMessageFilter() {
    auto& t = ThreadFilters;
    // Removal is by value, not from the end: with A, B, C, destroying B leaves C current, and
    // destroying C then makes A current.
    std::erase(t.Filters, this);
    if (t.Filters.empty()) {
        t.GetMessageHook.reset();
        t.CallWndHook.reset();
    }
}

TMessageFilter* TMessageFilter::Current() {
    auto& t = ThreadFilters;
    return t.Filters.empty() ? nullptr : t.Filters.back();
}

LRESULT CALLBACK TMessageFilter::GetMessageProc(int Code, WPARAM WParam, LPARAM LParam) {
    // A PM_NOREMOVE peek leaves the message queued, so handling it here would show it to the
    // filter again on removal.
    if (Code == HC_ACTION && WParam == PM_REMOVE) {
        if (TMessageFilter* f = Current(); f && f->FPosted) {
            auto* msg = reinterpret_cast<MSG*>(LParam);
            // A copy: the filter may end itself (the popup closes) while it runs.
            TPostedProc proc = f->FPosted;
            // Exceptions must not unwind into the system code that calls the hook; after one, the
            // message is not discarded.
            try {
                if (proc(*msg))
                    msg->message = WM_NULL;
            } catch (...) {
                HandleApplicationException(nullptr);
            }
        }
    }
    // The hook handle is ignored by CallNextHookEx; the hook may be gone by now.
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

LRESULT CALLBACK TMessageFilter::CallWndProc(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HC_ACTION) {
        if (TMessageFilter* f = Current(); f && f->FSent) {
            auto* msg = reinterpret_cast<CWPSTRUCT*>(LParam);
            // Copied for the same reason as in GetMessageProc.
            TSentProc proc = f->FSent;
            try {
                proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
            } catch (...) {
                HandleApplicationException(nullptr);
            }
        }
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

} // namespace vcl
