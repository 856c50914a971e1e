/*
 * Drives controls through window messages and reads back the pixels they paint. Posted input and
 * pending paints take effect only when the queue is pumped, so the helpers that show a form,
 * capture the screen or type a key pump it themselves, while sent messages reach the window
 * procedure directly. The guards change process-wide settings in their constructors and reset them
 * in their destructors. The counting controls add to public counters as they paint, which tests
 * compare before and after an action.
 */
#include "tests/support/testsupport.h"
#include <chrono>

namespace zktest {

namespace {
// Takes one message for any window of this thread without waiting; false means the queue was
// empty.
bool PumpOne() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}
} // namespace

void PumpMessages(int MaxMilliseconds) {
    // The deadline is checked between messages, so one slow handler can overrun it. It bounds the
    // loop when handlers keep queueing new work.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(MaxMilliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (!PumpOne()) {
            // Paints are generated when the queue is empty; one more round picks them up.
            if (!PumpOne())
                break;
        }
    }
}

void PumpFor(int Milliseconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    while (std::chrono::steady_clock::now() < end)
        if (!PumpOne())
            Sleep(1);
}

bool PumpUntil(const std::function<bool()>& Done, int MaxMilliseconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(MaxMilliseconds);
    // Done is asked before any pumping, so a condition that already holds returns true with no
    // message handled.
    while (!Done()) {
        if (std::chrono::steady_clock::now() >= end)
            return Done();
        if (!PumpOne())
            Sleep(1);
    }
    return true;
}

THostForm::THostForm(int ClientWidth, int ClientHeight, TColor Color) {
    FForm = new TForm(Application);
    FForm->SetPosition(poDesigned);
    // With no border the client area fills the window, so the client size can be passed as the
    // bounds.
    FForm->SetBorderStyle(bsNone);
    FForm->SetBounds(0, 0, ClientWidth, ClientHeight);
    FForm->SetColor(Color);
}

THostForm::~THostForm() {
    delete FForm;
}

void THostForm::Show() {
    FForm->Show();
    PumpMessages();
}

std::unique_ptr<TBitmap> CaptureClient(TWinControl* Control) {
    // Paints still pending must reach the screen before it is copied.
    PumpMessages();
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    TRect r = Control->ClientRect();
    bmp->SetSize(r.Width(), r.Height());
    TWindowDC dc(Control->Handle());
    BitBlt(bmp->Canvas()->Handle(), 0, 0, r.Width(), r.Height(), dc, 0, 0, SRCCOPY);
    return bmp;
}

std::unique_ptr<TBitmap> PaintToBitmap(TWinControl* Control) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(Control->Width(), Control->Height());
    HDC dc = bmp->Canvas()->Handle();
    // Erase goes before paint, as Windows orders them, since the paint may draw over the erased
    // background. Both receive the bitmap's DC in WParam, so the output goes there.
    Control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    Control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    return bmp;
}

TColor PixelAt(TBitmap* Bitmap, int X, int Y) {
    // Pixel bytes lie in the order blue, green, red, hence the reversed indices. At X = 10 the
    // offset is 30 bytes with 24 bits per pixel and 40 with 32. X and Y must lie inside the
    // bitmap, as nothing checks them here.
    auto* p = static_cast<std::uint8_t*>(Bitmap->ScanLine(Y)) + (Bitmap->BitsPerPixel() / 8) * X;
    return RGBColor(p[2], p[1], p[0]);
}

std::uint8_t AlphaAt(TBitmap* Bitmap, int X, int Y) {
    if (Bitmap->BitsPerPixel() != 32) return 255;  // no alpha channel
    return static_cast<std::uint8_t*>(Bitmap->ScanLine(Y))[4 * X + 3];
}

void SendMouse(TWinControl* Control, UINT Msg, int X, int Y, WPARAM Keys) {
    // Returns after the window has handled the message; the real cursor stays where it is.
    SendMessageW(Control->Handle(), Msg, Keys, MAKELPARAM(X, Y));
}

void MouseMoveTo(TWinControl* Control, int X, int Y) {
    SendMouse(Control, WM_MOUSEMOVE, X, Y);
}

void SendKey(TWinControl* Control, WORD Key, bool Down) {
    SendMessageW(Control->Handle(), Down ? WM_KEYDOWN : WM_KEYUP, Key, Down ? 1 : 0xC0000001);
}

void TypeKey(WORD Key, bool Shift) {
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE shift = keys[VK_SHIFT];
    // Posted key messages do not change the thread's key state, so Shift is set here for handlers
    // that ask for it.
    keys[VK_SHIFT] = Shift ? 0x80 : 0;
    SetKeyboardState(keys);
    // Both messages go to the window focused now, even if the key press moves the focus.
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, Key, 1);
    PostMessageW(focus, WM_KEYUP, Key, 0xC0000001);
    // This must run before PumpMessages, whose plain dispatch would bypass the application's
    // dialog-key routing. The old Shift state returns only after both, when the key has been
    // handled.
    Application->ProcessMessages();
    PumpMessages(200);
    keys[VK_SHIFT] = shift;
    SetKeyboardState(keys);
}

bool MoveRealCursor(TPoint P) {
    SetCursorPos(P.X, P.Y);
    return PumpUntil(
        [&] {
            POINT now;
            GetCursorPos(&now);
            return now.x == P.X && now.y == P.Y;
        },
        1000);
}

// The old values are saved before the body overwrites the globals, so nested guards unwind
// correctly.
TWindowsVersionGuard::TWindowsVersionGuard(int Major, int Minor, int Build)
    : FMajor(WindowsMajorVersion), FMinor(WindowsMinorVersion), FBuild(WindowsBuildNumber) {
    WindowsMajorVersion = Major;
    WindowsMinorVersion = Minor;
    WindowsBuildNumber = Build;
}

TWindowsVersionGuard::~TWindowsVersionGuard() {
    WindowsMajorVersion = FMajor;
    WindowsMinorVersion = FMinor;
    WindowsBuildNumber = FBuild;
}

TThemesGuard::TThemesGuard(bool Themed) {
    TSystemStyleServices::SetThemesOverride(Themed);
}
TThemesGuard::~TThemesGuard() {
    // Clears the override instead of putting back an earlier one, so an inner guard also ends the
    // effect of an outer one.
    TSystemStyleServices::SetThemesOverride(std::nullopt);
}

TCountingControl::TCountingControl(TComponent* AOwner, TColor AFrameColor)
    : TzkCustomControl(AOwner), FrameColor(AFrameColor) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TCountingControl::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    // The conditional picks the counter itself, so the increment lands on one of the two.
    ++(ControlState().Contains(csPaintCopy) ? CopyDrawCount : DrawCount);
    if (FrameWidth > 0) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(FrameColor);
        // Draws one-pixel outlines, each a pixel further in: a width of 2 on a 100 by 50 control
        // gives {0, 0, 100, 50} and {1, 1, 99, 49}.
        for (int i = 0; i < FrameWidth; ++i)
            Canvas->FrameRect({i, i, Width() - i, Height() - i});
    }
    if (OnDraw)
        OnDraw(Canvas);
}

void TCountingControl::GetParentBG() {
    ++CaptureCount;
    TzkCustomControl::GetParentBG();
}

void TCountingControl::Paint() {
    // A paint into a child's capture still runs in full below but is left out of the count.
    if (!ControlState().Contains(csPaintCopy))
        ++PaintCount;
    TzkCustomControl::Paint();
}

TCountingPanel::TCountingPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TCountingPanel::Dispatch(TMessage& Message) {
    // The erase is only counted here; the base class still handles the message.
    if (Message.Msg == WM_ERASEBKGND)
        ++EraseCount;
    TCustomControl::Dispatch(Message);
}

void TCountingPanel::Paint() {
    ++PaintCount;
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

TColorBlock::TColorBlock(TComponent* AOwner, TColor Color) : TGraphicControl(AOwner) {
    SetColor(Color);
}

void TColorBlock::Paint() {
    ++PaintCount;
    // The colour is read at each paint, so a later SetColor shows in the next one.
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

} // namespace zktest
