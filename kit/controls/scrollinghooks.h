// The kit's hooks for scrolling controls under a custom style: TzkScrollingStyleHook draws the
// frame and the scroll bars from the style and operates them (the class library's scrolling hook
// does the drawing and the mouse); two small windows of its own lie over the bar areas and show
// the bars, so that the system's own drawing of a bar never reaches the screen. TzkScrollBoxStyleHook
// adds the scroll box's brush and redraws the bars at the end of every scroll. Registered at
// start-up for the scroll box and the memo.
#pragma once
#include <memory>
#include "vcl/themes/stylehooks.h"

namespace zk {

using namespace vcl;

class TzkScrollingStyleHook;

// One of the two windows over a hooked control's scroll-bar areas: it shows its bar as the hook
// paints it and lets the mouse through to the control beneath (HTTRANSPARENT), whose frame then
// sees the arrows, the track and the thumb. The window goes with this object.
class TzkScrollBarWindow {
  public:
    TzkScrollBarWindow(TzkScrollingStyleHook* Hook, int Bar);
    ~TzkScrollBarWindow();
    TzkScrollBarWindow(const TzkScrollBarWindow&) = delete;
    TzkScrollBarWindow& operator=(const TzkScrollBarWindow&) = delete;

    HWND Handle() const { return FHandle; }
    int Bar() const { return FBar; }
    // Puts the window over Area (the control's window coordinates), just above the control, and
    // shows it; an empty area or a hidden control hides it.
    void Place(const TRect& Area, bool Show);
    // Where it lies, in the control's window coordinates (empty while hidden).
    const TRect& Area() const { return FArea; }

  private:
    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    TzkScrollingStyleHook* FHook;
    int FBar;
    HWND FHandle = nullptr;
    TRect FArea;
};

class TzkScrollingStyleHook : public TScrollingStyleHook {
    VCL_CLASS(TzkScrollingStyleHook, TScrollingStyleHook)
  public:
    explicit TzkScrollingStyleHook(TWinControl* AControl);
    ~TzkScrollingStyleHook() override;

    // The window over a bar (SB_HORZ or SB_VERT); null while the control has no such bar.
    HWND BarWindow(int Bar) const;
    // The area a bar's window covers, in window coordinates: the bar, and for the vertical bar
    // also the corner between the two bars. Empty when the bar is not shown.
    TRect BarArea(int Bar) const;
    // The mouse went over a bar window since it last left the control's frame.
    bool MouseInScrollBars() const { return FMouseInScrollBars; }
    // Creates, moves, shows or hides the bar windows to match the control.
    void UpdateBarWindows();
    // Paints the part of the frame under a bar window into DC (the window's own coordinates).
    void PaintBarWindow(const TzkScrollBarWindow& Window, HDC DC);
    // A bar window was hit by the mouse.
    void BarWindowHit();

  protected:
    void WndProc(TMessage& Message) override;
    void AfterMessage(TMessage& Message) override;
    // Draws the frame once into memory and hands it to the control's frame and to the bar windows.
    void PaintNC(TCanvas* Canvas) override;

  private:
    // The whole window's frame and bars as the class library's hook draws them.
    std::unique_ptr<TBitmap> RenderFrame();
    std::unique_ptr<TzkScrollBarWindow> FBarWindows[2];
    bool FMouseInScrollBars = false;
    bool FBarWindowsPlaced = false; // placed once since the hook came
};

class TzkScrollBoxStyleHook : public TzkScrollingStyleHook {
    VCL_CLASS(TzkScrollBoxStyleHook, TzkScrollingStyleHook)
  public:
    explicit TzkScrollBoxStyleHook(TWinControl* AControl);
    // The colour the client area is filled with: the style's panel colour with seClient, else the
    // box's own colour.
    TColor BrushColor() const;

  protected:
    void PaintBackground(TCanvas* Canvas) override;
    void AfterMessage(TMessage& Message) override;
};

// The hooks for the kit's scrolling classes; undone in reverse order at shut-down.
void RegisterScrollingStyleHooks();
void UnRegisterScrollingStyleHooks();

} // namespace zk
