// Test support: a visible host form, rendering into 32-bit bitmaps, message pumping, mouse and key
// messages, a Windows version override, and controls that count their paints.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include "kit/controls/customcontrol.h"

namespace zktest {

using namespace zk;

// Handles every queued message and pending paint until nothing is left (or the time is up).
void PumpMessages(int MaxMilliseconds = 2000);
// Pumps for a while, so that timers can fire.
void PumpFor(int Milliseconds);
// Pumps (timers too) until Done answers true or the time is up; Done's last answer.
bool PumpUntil(const std::function<bool()>& Done, int MaxMilliseconds = 10000);

// A visible top-level form at the screen's top-left corner, destroyed with the fixture.
class THostForm {
  public:
    explicit THostForm(int ClientWidth = 400, int ClientHeight = 300, TColor Color = clWhite);
    ~THostForm();
    TForm* Form() const { return FForm; }
    TForm* operator->() const { return FForm; }
    void Show();

  private:
    TForm* FForm;
};

// Reads the screen image of a window's client area (what the user sees, children included).
std::unique_ptr<TBitmap> CaptureClient(TWinControl* Control);
// Paints a control alone into a new 32-bit bitmap of its size: its erase step and its paint.
std::unique_ptr<TBitmap> PaintToBitmap(TWinControl* Control);
// The colour of a pixel as RGB ($00BBGGRR).
TColor PixelAt(TBitmap* Bitmap, int X, int Y);
std::uint8_t AlphaAt(TBitmap* Bitmap, int X, int Y);

// Mouse and keyboard messages, sent to the window at a client point of the control.
void SendMouse(TWinControl* Control, UINT Msg, int X, int Y, WPARAM Keys = 0);
void MouseMoveTo(TWinControl* Control, int X, int Y);
void SendKey(TWinControl* Control, WORD Key, bool Down = true);
// A key as the user types it (Shift held or not): posted to the focused window and taken through
// the application's message loop, so that its dialog-key routing (Tab, arrows, Enter) runs.
void TypeKey(WORD Key, bool Shift = false);
// Moves the real cursor to a screen point and waits (a second at most) until the system reports
// it there: the X server moves it a little later. False when it never got there.
bool MoveRealCursor(TPoint ScreenPoint);

// Overrides the detected Windows version for the scope, so Windows 10 and 11 branches can be tested.
class TWindowsVersionGuard {
  public:
    TWindowsVersionGuard(int Major, int Minor, int Build);
    ~TWindowsVersionGuard();

  private:
    int FMajor, FMinor, FBuild;
};

// Forces the system style's themed (true) or classic (false) look for the scope.
class TThemesGuard {
  public:
    explicit TThemesGuard(bool Themed);
    ~TThemesGuard();
};

// A transparent kit control that fills a frame of its own colour and counts what it does.
class TCountingControl : public TzkCustomControl {
    VCL_CLASS(TCountingControl, TzkCustomControl)
  public:
    explicit TCountingControl(TComponent* AOwner, TColor FrameColor = clRed);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void GetParentBG() override;
    void Paint() override;

    // DrawControl calls for the screen, and for a child's capture of this control (csPaintCopy).
    int DrawCount = 0;
    int CopyDrawCount = 0;
    int CaptureCount = 0;
    // Paints of the pipeline for the screen: each ends in one copy of the off-screen bitmap.
    int PaintCount = 0;
    TColor FrameColor;
    // Width of the frame it draws; the inside stays the background.
    int FrameWidth = 2;
    // Runs inside DrawControl (tests use it to nest paints or read state).
    std::function<void(TCanvas*)> OnDraw;
    void ResetCounts() { DrawCount = CopyDrawCount = CaptureCount = PaintCount = 0; }
};

// An opaque container (not a kit control) that fills itself with its colour and counts its paints.
class TCountingPanel : public TCustomControl {
    VCL_CLASS(TCountingPanel, TCustomControl)
  public:
    explicit TCountingPanel(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;
    int PaintCount = 0;
    int EraseCount = 0;

  protected:
    void Paint() override;
};

// A windowless control that fills itself with one colour.
class TColorBlock : public TGraphicControl {
    VCL_CLASS(TColorBlock, TGraphicControl)
  public:
    TColorBlock(TComponent* AOwner, TColor Color);
    int PaintCount = 0;

  protected:
    void Paint() override;
};

} // namespace zktest
