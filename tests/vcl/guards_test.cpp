// The resource guards of vcl/graphics/gdiguards.h and windowguards.h: each gives back what it took at
// the end of its scope, also on an exception's path, and leaves alone what is no longer its own.
#include <stdexcept>
#include "tests/support/testsupport.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

using namespace vcl;
using namespace zktest;

namespace {

// A bitmap like the screen's, selected into a memory DC of its own, white to begin with.
struct TMemorySurface {
    TMemoryDC DC;
    TBitmapHandle Bitmap;
    TSelectGuard Selected;
    explicit TMemorySurface(int Size = 40)
        : Bitmap(CreateCompatibleBitmap(TWindowDC(nullptr), Size, Size)), Selected(DC, Bitmap) {
        RECT r{0, 0, Size, Size};
        FillRect(DC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    COLORREF Pixel(int X, int Y) const { return GetPixel(DC, X, Y) & 0xFFFFFF; }
};

void FillThrough(TCanvas& Canvas, COLORREF Color) {
    Canvas.Brush()->SetColor(static_cast<TColor>(Color));
    Canvas.FillRect({0, 0, 40, 40});
}

} // namespace

TEST(Guards, ALentDCGoesBackToTheCanvasThatLentItsOwn) {
    TMemorySurface outer, inner;
    TCanvas canvas;
    {
        TCanvasDCGuard lentOuter(canvas, outer.DC);
        {
            TCanvasDCGuard lentInner(canvas, inner.DC);
            FillThrough(canvas, RGB(255, 0, 0));
        }
        // The nested paint is over: the canvas draws on the outer DC again.
        EXPECT_EQ(canvas.CurrentHandle(), outer.DC.Get());
        FillThrough(canvas, RGB(0, 0, 255));
    }
    EXPECT_EQ(canvas.CurrentHandle(), nullptr);
    EXPECT_EQ(inner.Pixel(20, 20), RGB(255, 0, 0));
    EXPECT_EQ(outer.Pixel(20, 20), RGB(0, 0, 255));

    // An exception out of the drawing takes the DC back too.
    try {
        TCanvasDCGuard lent(canvas, outer.DC);
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(canvas.CurrentHandle(), nullptr);

    // A canvas of its own on a borrowed DC leaves the DC's objects as it found them.
    HGDIOBJ brush = GetCurrentObject(outer.DC, OBJ_BRUSH);
    {
        TDCCanvas own(outer.DC);
        FillThrough(own, RGB(0, 128, 0));
    }
    EXPECT_EQ(outer.Pixel(20, 20), RGB(0, 128, 0));
    EXPECT_EQ(GetCurrentObject(outer.DC, OBJ_BRUSH), brush);
}

TEST(Guards, TheDCPenDrawsInItsColourAndThePreviousPenComesBack) {
    TMemorySurface s;
    TPenHandle black(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    TSelectGuard selected(s.DC, black);
    {
        TDCPenGuard pen(s.DC, RGB(255, 0, 0));
        MoveToEx(s.DC, 0, 10, nullptr);
        LineTo(s.DC, 40, 10);
        pen.SetColor(RGB(0, 0, 255));
        MoveToEx(s.DC, 0, 30, nullptr);
        LineTo(s.DC, 40, 30);
    }
    EXPECT_EQ(s.Pixel(20, 10), RGB(255, 0, 0));
    EXPECT_EQ(s.Pixel(20, 30), RGB(0, 0, 255));
    EXPECT_EQ(GetCurrentObject(s.DC, OBJ_PEN), black.Get());
}

TEST(Guards, ARegionGoesToTheWindowOrIsFreed) {
    TRegionHandle r = RectRegion(RECT{2, 3, 12, 8});
    EXPECT_TRUE(PtInRegion(r, 2, 3));
    EXPECT_TRUE(PtInRegion(r, 11, 7));
    EXPECT_FALSE(PtInRegion(r, 12, 7));
    EXPECT_FALSE(PtInRegion(r, 11, 8));

    THostForm host(200, 100);
    host.Show();
    HWND wnd = host->Handle();
    ASSERT_TRUE(SetWindowRegion(wnd, RectRegion(0, 0, 50, 40), false));
    TRegionHandle now = RectRegion(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(wnd, now), ERROR);
    RECT box{};
    GetRgnBox(now, &box);
    EXPECT_EQ(box.right, 50);
    EXPECT_EQ(box.bottom, 40);
    // A null region gives the window its whole rectangle back.
    EXPECT_TRUE(SetWindowRegion(wnd, TRegionHandle(), false));
    EXPECT_EQ(GetWindowRgn(wnd, now), ERROR);

    // Refused (no such window): the region is freed rather than leaked.
    TRegionHandle refused = RectRegion(0, 0, 10, 10);
    HRGN raw = refused.Get();
    EXPECT_FALSE(SetWindowRegion(nullptr, std::move(refused), false));
    EXPECT_EQ(GetObjectType(raw), 0u);
}

// Drawing switched off for a scope: a shown window is hidden from drawing meanwhile and drawn again
// as asked at the end; a hidden window stays hidden; a window destroyed meanwhile is left alone.
TEST(Guards, RedrawOffForAScope) {
    THostForm host(200, 100);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(10, 10, 80, 60);
    panel->SetParent(host.Form());
    host.Show();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    HWND wnd = panel->Handle();

    struct TCase {
        const char* What;
        UINT Flags;
        int PaintsAtTheEnd;
    };
    const TCase cases[] = {
        {"left to the next paint", 0, 0},
        {"drawn at once", RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        panel->PaintCount = 0;
        {
            TRedrawOffGuard redrawOff(wnd, c.Flags);
            // Off: the system treats the window as not shown while it changes.
            EXPECT_FALSE(IsWindowVisible(wnd));
            InvalidateRect(wnd, nullptr, TRUE);
            UpdateWindow(wnd);
            EXPECT_EQ(panel->PaintCount, 0);
        }
        EXPECT_TRUE(IsWindowVisible(wnd));
        EXPECT_EQ(panel->PaintCount, c.PaintsAtTheEnd);
    }
    // The guard that redraws the whole window at once paints it before the scope is left.
    panel->PaintCount = 0;
    { TRedrawGuard redraw(wnd); }
    EXPECT_EQ(panel->PaintCount, 1);

    ShowWindow(wnd, SW_HIDE);
    { TRedrawOffGuard redrawOff(wnd, RDW_INVALIDATE | RDW_UPDATENOW); }
    EXPECT_FALSE(GetWindowLongW(wnd, GWL_STYLE) & WS_VISIBLE) << "switching drawing on showed the window";
    ShowWindow(wnd, SW_SHOW);

    {
        TRedrawOffGuard redrawOff(wnd, RDW_INVALIDATE | RDW_UPDATENOW);
        delete panel; // its window goes with it
    }
    EXPECT_FALSE(IsWindow(wnd));
}

TEST(Guards, TheCaptureIsReleasedUnlessAnotherWindowTookIt) {
    THostForm host(200, 100);
    host.Show();
    HWND form = host->Handle();
    ReleaseCapture();
    {
        TMouseCaptureGuard capture(form);
        EXPECT_EQ(GetCapture(), form);
        EXPECT_TRUE(capture.Held());
    }
    EXPECT_EQ(GetCapture(), nullptr);

    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(10, 10, 80, 60);
    panel->SetParent(host.Form());
    HWND other = panel->Handle();
    {
        TMouseCaptureGuard capture(form);
        SetCapture(other); // taken away meanwhile
        EXPECT_FALSE(capture.Held());
    }
    EXPECT_EQ(GetCapture(), other);
    ReleaseCapture();
}

TEST(Guards, AWindowTimerRunsForItsScopeOnly) {
    THostForm host(200, 100);
    host.Show();
    HWND wnd = host->Handle();
    constexpr UINT_PTR id = 0x7A11;
    auto timerArrives = [&] {
        DWORD until = GetTickCount() + 1000;
        MSG msg;
        while (GetTickCount() < until) {
            if (PeekMessageW(&msg, wnd, WM_TIMER, WM_TIMER, PM_REMOVE) && msg.wParam == id)
                return true;
            Sleep(5);
        }
        return false;
    };
    {
        TWindowTimerGuard timer(wnd, id, 10);
        EXPECT_TRUE(timerArrives());
        timer.Restart(20);
        EXPECT_TRUE(timerArrives());
    }
    // Killed: there is no such timer any more.
    EXPECT_FALSE(KillTimer(wnd, id));
}

namespace {
int GBegun = 0;
int GEnded = 0;
BOOL GEndedWithFrames = FALSE;
HDC GFrom = reinterpret_cast<HDC>(0x10);
HDC GTo = reinterpret_cast<HDC>(0x20);
bool GGiveBuffer = true;
HANIMATIONBUFFER WINAPI FakeBegin(HWND, HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*,
                                  BP_ANIMATIONPARAMS*, HDC* From, HDC* To) {
    ++GBegun;
    if (!GGiveBuffer)
        return nullptr;
    *From = GFrom;
    *To = GTo;
    return reinterpret_cast<HANIMATIONBUFFER>(0x1234);
}
HRESULT WINAPI FakeEnd(HANIMATIONBUFFER Buffer, BOOL UpdateTarget) {
    if (Buffer == reinterpret_cast<HANIMATIONBUFFER>(0x1234))
        ++GEnded;
    GEndedWithFrames = UpdateTarget;
    return S_OK;
}
} // namespace

TEST(Guards, ABufferedAnimationEndsOnceWithItsFramesShown) {
    RECT area{0, 0, 10, 10};
    BP_ANIMATIONPARAMS params{sizeof(params), 0, BPAS_LINEAR, 100};
    try {
        TBufferedAnimationGuard animation(FakeBegin, FakeEnd, nullptr, nullptr, area, BPBF_COMPATIBLEBITMAP,
                                          params);
        ASSERT_TRUE(animation);
        EXPECT_EQ(animation.From(), GFrom);
        EXPECT_EQ(animation.To(), GTo);
        EXPECT_EQ(GEnded, 0);
        throw std::runtime_error("drawing a frame failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(GEnded, 1);
    EXPECT_TRUE(GEndedWithFrames);

    // No buffer from the system, or no procedures at all: nothing to end.
    GGiveBuffer = false;
    {
        TBufferedAnimationGuard animation(FakeBegin, FakeEnd, nullptr, nullptr, area, BPBF_COMPATIBLEBITMAP,
                                          params);
        EXPECT_FALSE(animation);
        EXPECT_EQ(animation.From(), nullptr);
    }
    {
        TBufferedAnimationGuard animation(nullptr, nullptr, nullptr, nullptr, area, BPBF_COMPATIBLEBITMAP,
                                          params);
        EXPECT_FALSE(animation);
    }
    EXPECT_EQ(GBegun, 2);
    EXPECT_EQ(GEnded, 1);
}
