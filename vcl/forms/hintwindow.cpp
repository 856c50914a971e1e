/*
 * Measures, places and paints a small pop-up window showing a hint. CalcHintRect sizes the text,
 * ActivateHint stores it as the caption and shows the window, and Paint draws that caption.
 * Measuring and painting use the same font and word-break flags, so change them together or lines
 * may wrap differently from the measured size.
 */
#include "vcl/forms/hintwindow.h"
#include <algorithm>
#include "vcl/forms/forms.h"

namespace vcl {

THintWindowClass HintWindowClass = HintWindowClassOf<THintWindow>();

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
    SetVisible(false);
    SetColor(clInfoBk);
    if (Screen)
        Font()->Assign(Screen->HintFont());
}

void THintWindow::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    // Assigned rather than or-ed, so no child style set by the base survives on this parentless
    // pop-up.
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    Params.WndParent = nullptr;
    // The hint covers what lies under it for a moment only: let the system keep that image.
    Params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::wstring& AHint, void*) {
    TMemoryDC dc;
    TSelectGuard font(dc, Font()->Handle());
    // DT_CALCRECT draws nothing: it sets r to the wrapped text's size, so a 100 by 16 text returns
    // 106 by 20.
    RECT r{0, 0, MaxWidth, 0};
    DrawTextW(dc, AHint.c_str(), static_cast<int>(AHint.size()), &r,
              DrawTextBiDiModeFlags(DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX));
    // Room for the border and the 2-pixel inset of the text.
    return TRect(0, 0, r.right + 6, r.bottom + 4);
}

void THintWindow::ActivateHint(const TRect& Rect, const std::wstring& AHint) {
    SetCaption(AHint);
    TRect r = Rect;
    TMonitor m = Screen ? Screen->MonitorFromPoint({r.Left, r.Top}) : TMonitor{};
    TRect area = m.BoundsRect.IsEmpty()
                     ? TRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))
                     : m.BoundsRect;
    int w = r.Width(), h = r.Height();
    // With an area from 0 to 1920 and a width of 200, a left of 1800 becomes 1720. The outer max
    // wins when the hint is larger than the area, keeping its top-left corner visible.
    r.Left = std::max(area.Left, std::min(r.Left, area.Right - w));
    r.Top = std::max(area.Top, std::min(r.Top, area.Bottom - h));
    HandleNeeded();
    SetBounds(r.Left, r.Top, w, h);
    SetWindowPos(Handle(), HWND_TOPMOST, r.Left, r.Top, w, h, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetVisible(true);
    Invalidate();
    // Paints now instead of waiting for the message loop to reach WM_PAINT.
    Update();
}

void THintWindow::ActivateHintData(const TRect& Rect, const std::wstring& AHint, void*) {
    ActivateHint(Rect, AHint);
}

// The object outlives its window; HandleNeeded in ActivateHint creates another.
void THintWindow::ReleaseHandle() {
    SetVisible(false);
    DestroyHandle();
}

void THintWindow::Paint() {
    TRect r = ClientRect();
    r.Left += 2;
    r.Top += 2;
    TCanvas* c = Canvas();
    c->Font()->Assign(Font());
    HDC dc = c->Handle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
    DrawTextW(dc, Caption().c_str(), static_cast<int>(Caption().size()), r.AsRECT(),
              DrawTextBiDiModeFlags(DT_LEFT | DT_WORDBREAK | DT_NOPREFIX));
}

void THintWindow::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_NCHITTEST) {
        // The mouse goes through a hint to the control under it.
        Message.Result = HTTRANSPARENT;
        return;
    }
    TCustomControl::Dispatch(Message);
}

} // namespace vcl
