// A real top-level form with a TzkStyledForm on it, under a custom style, and helpers that talk to
// its frame in window coordinates (hit tests, non-client mouse messages, pixels of the frame).
#pragma once
#include <string>
#include "kit/styledform/formstylehook.h"
#include "kit/styledform/ncobjects.h"
#include "kit/styledform/styledform.h"
#include "tests/support/testsupport.h"

namespace zktest {

struct TStyleGuard {
    explicit TStyleGuard(const wchar_t* Name) { TStyleManager::TrySetStyle(Name); }
    ~TStyleGuard() { TStyleManager::TrySetStyle(L"Windows"); }
};

class TStyledFormFixture : public testing::Test {
  protected:
    void TearDown() override {
        delete Form;
        Form = nullptr;
        PumpMessages();
    }

    // A form at (40, 40) of Width x Height with a styled form (not shown yet).
    void MakeForm(int Width = 520, int Height = 320, TFormBorderStyle Border = bsSizeable) {
        Form = new TForm(Application);
        Form->SetPosition(poDesigned);
        Form->SetBorderStyle(Border);
        Form->SetBounds(40, 40, Width, Height);
        Form->SetCaption(L"Styled");
        Form->SetColor(clWhite);
        Styled = new TzkStyledForm(Form);
    }
    void ShowForm() {
        Form->Show();
        SetForegroundWindow(Form->Handle());
        SetActiveWindow(Form->Handle());
        PumpMessages();
    }
    HWND Wnd() const { return Form->Handle(); }
    TzkFormStyleHook* Hook() const { return dynamic_cast<TzkFormStyleHook*>(TStyleEngine::HookOf(Form)); }

    TPoint ScreenPoint(TPoint WindowPoint) const {
        RECT wr;
        GetWindowRect(Form->Handle(), &wr);
        return {wr.left + WindowPoint.X, wr.top + WindowPoint.Y};
    }
    static TPoint Center(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
    LRESULT HitAt(TPoint WindowPoint) const {
        TPoint s = ScreenPoint(WindowPoint);
        return SendMessageW(Form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(s.X, s.Y));
    }
    // A non-client mouse message at a window point, with the hit code the system would pass.
    LRESULT NCMouse(UINT Msg, TPoint WindowPoint) const {
        TPoint s = ScreenPoint(WindowPoint);
        WPARAM code = static_cast<WPARAM>(HitAt(WindowPoint));
        return SendMessageW(Form->Handle(), Msg, code, MAKELPARAM(s.X, s.Y));
    }
    void Click(TPoint WindowPoint) const {
        NCMouse(WM_NCMOUSEMOVE, WindowPoint);
        NCMouse(WM_NCLBUTTONDOWN, WindowPoint);
        NCMouse(WM_NCLBUTTONUP, WindowPoint);
    }
    // What the frame shows at a window point (read back from the window's DC).
    TColor FramePixel(TPoint WindowPoint) const {
        HDC dc = GetWindowDC(Form->Handle());
        COLORREF c = GetPixel(dc, WindowPoint.X, WindowPoint.Y);
        ReleaseDC(Form->Handle(), dc);
        return static_cast<TColor>(c);
    }
    // The frame painted into a bitmap of the window's size (WM_NCPAINT's painter on a memory DC).
    TColor StyleColor(TThemedWindow Element, TElementColor Which = ecFillColor) const {
        TColor c = clNone;
        StyleServices(Form)->GetElementColor(ThemedDetails(Element), Which, c);
        return c;
    }

    TForm* Form = nullptr;
    TzkStyledForm* Styled = nullptr;
};

} // namespace zktest
