// The thread's message filter (posted messages pass it first, sent ones are shown to it) and the
// deferred release of components.
#include "vcl/controls/deferredrelease.h"
#include "vcl/controls/messagefilter.h"
#include "tests/support/testsupport.h"

using namespace vcl;
using namespace zktest;

namespace {

// Counts the messages its window procedure receives.
struct TProbeWindow {
    HWND Wnd = nullptr;
    // The window procedure is a plain callback with no object behind it, so the counts are static
    // and belong to whichever probe was made last.
    static inline int Received = 0;
    static inline UINT Last = 0;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        // Messages below WM_APP go uncounted, so window creation and system traffic do not disturb
        // the totals.
        if (m >= WM_APP) {
            ++Received;
            Last = m;
        }
        return DefWindowProcW(h, m, w, l);
    }
    TProbeWindow() {
        // The static's initialiser registers the window class on the first probe, and later probes
        // reuse the name.
        static const wchar_t* cls = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"FilterProbeWindow";
            RegisterClassW(&wc);
            return L"FilterProbeWindow";
        }();
        // A message-only window stays off the screen, yet messages posted to it still go through
        // the thread's queue, where the filter works.
        Wnd = CreateWindowExW(0, cls, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
        Received = 0;
    }
    ~TProbeWindow() { DestroyWindow(Wnd); }
};

TEST(MessageFilter, SeesPostedMessagesAndDiscardsWhatItHandles) {
    TProbeWindow probe;
    std::vector<UINT> seen;
    {
        TMessageFilter filter([&](MSG& m) {
            // The filter is offered the whole thread's messages; returning false for other windows
            // lets theirs through.
            if (m.hwnd != probe.Wnd)
                return false;
            seen.push_back(m.message);
            return m.message == WM_APP + 1;
        });
        EXPECT_EQ(TMessageFilter::Current(), &filter);
        // The first message is recorded and swallowed, the second recorded and delivered, hence
        // two seen but one received.
        PostMessageW(probe.Wnd, WM_APP + 1, 0, 0);
        PostMessageW(probe.Wnd, WM_APP + 2, 0, 0);
        PumpMessages();
        EXPECT_EQ(seen, (std::vector<UINT>{WM_APP + 1, WM_APP + 2}));
        EXPECT_EQ(TProbeWindow::Received, 1) << "the handled message is discarded";
        EXPECT_EQ(TProbeWindow::Last, WM_APP + 2u);
    }
    // Gone with its scope: nothing filters any more.
    EXPECT_EQ(TMessageFilter::Current(), nullptr);
    PostMessageW(probe.Wnd, WM_APP + 1, 0, 0);
    PumpMessages();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(TProbeWindow::Received, 2);
}

TEST(MessageFilter, TheNewestReplacesTheOlderUntilItEndsInAnyOrder) {
    TProbeWindow probe;
    int first = 0, second = 0;
    // Each filter counts into the variable passed by reference and returns false, so it discards
    // nothing.
    auto counter = [&](int& n) {
        return [&n, &probe](MSG& m) {
            if (m.hwnd == probe.Wnd)
                ++n;
            return false;
        };
    };
    auto a = std::make_unique<TMessageFilter>(counter(first));
    auto b = std::make_unique<TMessageFilter>(counter(second));
    PostMessageW(probe.Wnd, WM_APP, 0, 0);
    PumpMessages();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The older one ends first: the newer keeps filtering.
    a.reset();
    PostMessageW(probe.Wnd, WM_APP, 0, 0);
    PumpMessages();
    EXPECT_EQ(second, 2);
    // The older filter is already destroyed, so ending the newer must leave no current filter
    // instead of bringing the older back.
    b.reset();
    EXPECT_EQ(TMessageFilter::Current(), nullptr);
}

TEST(MessageFilter, SeesSentMessagesAndMayEndItselfWhileItRuns) {
    TProbeWindow probe;
    std::unique_ptr<TMessageFilter> filter;
    std::vector<UINT> sent;
    // The first callback decides over posted messages; the second returns nothing, so it can only
    // watch the sent ones.
    filter = std::make_unique<TMessageFilter>(
        [&](MSG& m) {
            if (m.hwnd == probe.Wnd)
                filter.reset(); // ends inside its own call
            return false;
        },
        [&](HWND wnd, UINT msg, WPARAM, LPARAM) {
            if (wnd == probe.Wnd)
                sent.push_back(msg);
        });
    SendMessageW(probe.Wnd, WM_APP + 5, 0, 0);
    EXPECT_EQ(sent, (std::vector<UINT>{WM_APP + 5}));
    PostMessageW(probe.Wnd, WM_APP + 6, 0, 0);
    PumpMessages();
    EXPECT_EQ(filter, nullptr);
    EXPECT_EQ(TProbeWindow::Received, 2) << "the message that ended the filter is still handled";
}

// The count lives outside the object, so it can still be read after the destructor has raised it.
class TCountedComponent : public TComponent {
    VCL_CLASS(TCountedComponent, TComponent)
  public:
    TCountedComponent(TComponent* AOwner, int& Freed) : TComponent(AOwner), FFreed(Freed) {}
    ~TCountedComponent() override { ++FFreed; }

  private:
    int& FFreed;
};

TEST(DeferredRelease, FreesOnceAfterTheCurrentMessage) {
    int freed = 0;
    auto* c = new TCountedComponent(nullptr, freed);
    ReleaseComponent(c);
    ReleaseComponent(c);
    EXPECT_EQ(freed, 0) << "not freed inside the call";
    EXPECT_TRUE(IsReleasePending(c));
    PumpMessages();
    EXPECT_EQ(freed, 1);
    // The pointer dangles by now and may serve only as an address to look up, not be dereferenced.
    EXPECT_FALSE(IsReleasePending(c));
}

TEST(DeferredRelease, AComponentFreedMeanwhileLeavesTheQueue) {
    int freed = 0;
    auto* owner = new TCountedComponent(nullptr, freed);
    auto* child = new TCountedComponent(owner, freed);
    auto* alone = new TCountedComponent(nullptr, freed);
    // The owner frees the child before the queue gets to it; queued in either order.
    ReleaseComponent(owner);
    // Freeing the owner deletes this child too, so its own entry has to go or it would be deleted
    // twice; three objects give exactly three.
    ReleaseComponent(child);
    ReleaseComponent(alone);
    PumpMessages();
    EXPECT_EQ(freed, 3);
    auto* early = new TCountedComponent(nullptr, freed);
    ReleaseComponent(early);
    // The direct delete raises the count to 4, and the pump below must not add a fifth.
    delete early;
    EXPECT_FALSE(IsReleasePending(early));
    PumpMessages();
    EXPECT_EQ(freed, 4);
}

} // namespace
