/*
 * Paints and shows a wrapped text hint in a control's style. The first Show creates the window
 * object, which later calls reuse; Hide gives up only its handle, so Showing tests the handle as
 * well as the object.
 */
#include "kit/formtabsbar/tabhint.h"

namespace zk {

// ---------------------------------------------------------------- TzkTabHintWindow

TCustomStyleServices* TzkTabHintWindow::Style() const {
    return StyleServices(StyleSource ? StyleSource : static_cast<const TControl*>(this));
}

void TzkTabHintWindow::CreateParams(TCreateParams& Params) {
    THintWindow::CreateParams(Params);
    // Has to follow the inherited call, which fills in Style.
    Params.Style &= ~static_cast<DWORD>(WS_BORDER);
}

void TzkTabHintWindow::Paint() {
    TCustomStyleServices* style = Style();
    const TRect r = ClientRect();
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(style->GetSystemColor(clInfoBk));
    c->FillRect(r);
    c->Brush()->SetColor(style->GetSystemColor(clBtnShadow));
    c->FrameRect(r);
    c->Font()->Assign(Font());
    HDC dc = c->Handle();
    SetBkMode(dc, TRANSPARENT);
    // DrawTextW bypasses the canvas, so the colour goes straight to the DC, with system colours
    // resolved to RGB first.
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(style->GetSystemColor(clInfoText))));
    TRect t = r;
    t.Left += 3;
    t.Top += 3;
    // DT_NOPREFIX keeps an ampersand in the caption literal.
    DrawTextW(dc, Caption().c_str(), static_cast<int>(Caption().size()), t.AsRECT(),
              DrawTextBiDiModeFlags(DT_LEFT | DT_WORDBREAK | DT_NOPREFIX));
}

// ---------------------------------------------------------------- TzkTabHint

TzkTabHint::TzkTabHint() = default;
TzkTabHint::~TzkTabHint() = default;

void TzkTabHint::Show(TControl* StyleSource, const std::wstring& Text, TPoint ScreenPoint, int MaxWidth) {
    if (!FWindow)
        FWindow = std::make_unique<TzkTabHintWindow>(nullptr);
    FText = Text;
    // Set before ActivateHint, because painting reads it.
    FWindow->StyleSource = StyleSource;
    TRect r = FWindow->CalcHintRect(MaxWidth, Text, nullptr);
    r.Offset(ScreenPoint.X, ScreenPoint.Y);
    FWindow->ActivateHint(r, Text);
}

void TzkTabHint::Hide() {
    if (FWindow && FWindow->HandleAllocated())
        FWindow->ReleaseHandle();
}

bool TzkTabHint::Showing() const {
    // HandleAllocated comes first because Handle() would create a missing window.
    return FWindow && FWindow->HandleAllocated() && IsWindowVisible(FWindow->Handle());
}

} // namespace zk
