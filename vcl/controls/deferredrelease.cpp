#include "vcl/controls/deferredrelease.h"
#include <windows.h>
#include <algorithm>
#include <vector>
#include "vcl/controls/appservices.h"

namespace vcl {

namespace {

constexpr UINT WM_RELEASEQUEUED = WM_APP + 0x321;

// The components waiting to be freed, and the message-only window whose posted message frees them.
// It watches each one, so that a component freed by its owner meanwhile simply leaves the queue.
class TReleaseQueue : public TComponent {
    VCL_CLASS(TReleaseQueue, TComponent)
  public:
    TReleaseQueue() : TComponent(nullptr) {}
    ~TReleaseQueue() override {
        Destroying();
        for (TComponent* c : FPending)
            RemoveFreeNotification(c);
        if (FWindow)
            DestroyWindow(FWindow);
    }

    void Add(TComponent* AComponent) {
        if (!AComponent || Contains(AComponent))
            return;
        FreeNotification(AComponent);
        FPending.push_back(AComponent);
        if (!FWindow)
            CreateQueueWindow();
        if (!FPosted && FWindow)
            FPosted = PostMessageW(FWindow, WM_RELEASEQUEUED, 0, 0) != FALSE;
    }
    bool Contains(const TComponent* AComponent) const {
        return std::find(FPending.begin(), FPending.end(), AComponent) != FPending.end();
    }

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            std::erase(FPending, AComponent);
    }

  private:
    void CreateQueueWindow() {
        static const wchar_t* className = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &WindowProc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"ZelkovaReleaseQueue";
            RegisterClassW(&wc);
            return L"ZelkovaReleaseQueue";
        }();
        FWindow = CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    // Frees what was queued when the message came; what those destructors queue waits for the next
    // message. One at a time, watched until its turn: freeing one may free another (its owner).
    void FreePending() {
        FPosted = false;
        const std::vector<TComponent*> batch = FPending;
        for (TComponent* c : batch) {
            auto it = std::find(FPending.begin(), FPending.end(), c);
            if (it == FPending.end())
                continue; // already freed with an earlier one
            FPending.erase(it);
            RemoveFreeNotification(c);
            try {
                delete c;
            } catch (...) {
                HandleApplicationException(nullptr);
            }
        }
        if (!FPending.empty() && FWindow && !FPosted)
            FPosted = PostMessageW(FWindow, WM_RELEASEQUEUED, 0, 0) != FALSE;
    }

    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
        if (Msg == WM_RELEASEQUEUED) {
            if (auto* q = reinterpret_cast<TReleaseQueue*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA)))
                q->FreePending();
            return 0;
        }
        return DefWindowProcW(Wnd, Msg, WParam, LParam);
    }

    std::vector<TComponent*> FPending;
    HWND FWindow = nullptr;
    bool FPosted = false;
};

TReleaseQueue& Queue() {
    thread_local TReleaseQueue queue;
    return queue;
}

} // namespace

void ReleaseComponent(TComponent* AComponent) {
    Queue().Add(AComponent);
}

bool IsReleasePending(const TComponent* AComponent) {
    return Queue().Contains(AComponent);
}

} // namespace vcl
