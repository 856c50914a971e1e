// A styled form with a main menu under a custom style, the bar its frame hook made, and helpers: the
// widths the bar's rule gives its items (measured here with the menu font), a probe of the bar
// painted into a memory bitmap, and a script of keys fed to the bar's loop by a timer.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "tests/kit/styledform/styledformfixture.h"
#include "vcl/imglist/imglist.h"
#include "vcl/menus/menus.h"

namespace zktest {

class TMenuBarFixture : public TStyledFormFixture {
  protected:
    void SetUp() override { Style = std::make_unique<TStyleGuard>(L"Windows10 Dark"); }
    void TearDown() override {
        TStyledFormFixture::TearDown();
        Style.reset();
    }
    TMenuItem* Add(TMenuItem* Parent, const std::wstring& Caption) {
        auto* item = new TMenuItem(Form);
        item->SetCaption(Caption);
        Parent->Add(item);
        return item;
    }
    // A form with top-level items of these captions; each gets one sub-item unless its caption
    // starts with '!'.
    void MakeMenuForm(const std::vector<std::wstring>& Captions, int Width = 520) {
        MakeForm(Width, 320);
        Menu = new TMainMenu(Form);
        for (const std::wstring& c : Captions) {
            const bool leaf = !c.empty() && c[0] == L'!';
            TMenuItem* item = Add(Menu->Items(), leaf ? c.substr(1) : c);
            if (!leaf)
                Add(item, L"&Sub of " + c);
        }
        Form->SetMenu(Menu);
    }
    TzkMainMenuBarStyleHook* Bar() const { return Hook() ? Hook()->MainMenuBarHook() : nullptr; }
    // The width the bar gives a caption: its text in the screen's menu font (at the form's DPI)
    // plus 14.
    static int ItemWidth(const std::wstring& Caption, int PPI = 96) {
        TBitmap b(1, 1);
        b.Canvas()->Font()->Assign(Screen->MenuFont());
        if (PPI != Screen->PixelsPerInch())
            b.Canvas()->Font()->SetHeight(MulDiv(Screen->MenuFont()->Height(), PPI, Screen->PixelsPerInch()));
        RECT r{0, 0, 0, 0};
        DrawTextW(b.Canvas()->Handle(), Caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
        return r.right - r.left + 14;
    }
    static int Row(int PPI = 96) { return GetSystemMetricsForDpi(SM_CYMENU, PPI); }
    // The bar painted alone into a bitmap of the window's size; the colour at a bar point.
    TColor BarPixel(TPoint BarPoint) {
        RECT wr;
        GetWindowRect(Wnd(), &wr);
        TBitmap b(wr.right - wr.left, wr.bottom - wr.top);
        Bar()->Paint(b.Canvas());
        const TRect r = Bar()->BoundsRect();
        return PixelAt(&b, r.Left + BarPoint.X, r.Top + BarPoint.Y);
    }
    TColor MenuColor(TThemedMenu Element) const {
        TColor c = clNone;
        StyleServices(Form)->GetElementColor(ThemedDetails(Element), ecFillColor, c);
        return c;
    }
    // Runs Body while a thread timer calls Tick every 20 ms (Tick answers false to stop ticking).
    static void WithTicker(const std::function<bool()>& Tick, const std::function<void()>& Body) {
        Ticker() = Tick;
        TickerId() = SetTimer(nullptr, 0, 20, &TickerProc);
        Body();
        KillTimer(nullptr, TickerId());
        Ticker() = nullptr;
    }
    // WithTicker for a Body that opens a drop-down: Tick runs on the ticks while a menu is open; with
    // no menu open for a second something went wrong: the bar is left (Escape) and the ticking stops.
    void WithMenuTicker(const std::function<bool()>& Tick, const std::function<void()>& Body) {
        int idle = 0;
        WithTicker(
            [&] {
                if (!TzkMainMenuBarStyleHook::TrackingMenuBar()) {
                    if (++idle < 50)
                        return true;
                    PostKey(VK_ESCAPE);
                    return false;
                }
                idle = 0;
                return Tick();
            },
            Body);
    }
    static std::function<bool()>& Ticker() {
        static std::function<bool()> current;
        return current;
    }
    static UINT_PTR& TickerId() {
        static UINT_PTR id = 0;
        return id;
    }
    static void CALLBACK TickerProc(HWND, UINT, UINT_PTR, DWORD) {
        if (Ticker() && !Ticker()()) {
            KillTimer(nullptr, TickerId());
            Ticker() = nullptr;
        }
    }
    void PostKey(WORD Key) { PostMessageW(Wnd(), WM_KEYDOWN, Key, 0); }

    std::unique_ptr<TStyleGuard> Style;
    TMainMenu* Menu = nullptr;
};

} // namespace zktest
