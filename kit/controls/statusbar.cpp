/*
 * Provides a status bar that can hold child controls and rescales its own panels, with a style
 * hook that does all of its painting. The hook answers erase and paint messages itself; both lead
 * through PaintBuffered, which has PaintBar draw into a bitmap and copies the result in one step.
 * PaintBar takes panels, rectangles, font and size grip from the control and hands owner-drawn
 * panels back to it. A flag held during WM_PAINT keeps an erase inside it from drawing the bar
 * twice.
 */
#include "kit/controls/statusbar.h"
#include <algorithm>
#include "vcl/graphics/gdiguards.h"

namespace zk {

// ---------------------------------------------------------------- TzkStatusBar

TzkStatusBar::TzkStatusBar(TComponent* AOwner) : TStatusBar(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csOpaque});
    SetUseSystemFont(false);
}

TzkStatusBar::~TzkStatusBar() {
    Destroying();
}

// The canvas borrows the caller's device context, so the panel's drawing lands in the hook's
// bitmap. Font and brush are set anew at each call, so that one panel's changes do not carry over
// to the next.
void TzkStatusBar::DrawOwnerPanel(HDC DC, TStatusPanel* Panel, const TRect& Rect) {
    TSaveDCGuard saved(DC);
    TCanvasDCGuard lent(*Canvas(), DC);
    Canvas()->Font()->Assign(Font());
    Canvas()->Brush()->Assign(Brush());
    DrawPanel(Panel, Rect);
}

// Climbs to the outermost parent, as the bar may sit inside panels, and gives no grip while that
// window is maximised. Without a parent, or before its handle exists, the window counts as not
// maximised.
bool TzkStatusBar::ShowsSizeGrip() {
    if (!SizeGrip() || Align() == alTop || Align() == alLeft)
        return false;
    TWinControl* form = Parent();
    while (form && form->Parent())
        form = form->Parent();
    return !(form && form->HandleAllocated() && IsZoomed(form->Handle()));
}

// The first panel with a positive width serves as a probe, since a width of 0 looks the same
// before and after scaling.
void TzkStatusBar::ChangeScale(int M, int D, bool isDpiChange) {
    int firstWidth = 0;
    int firstIndex = -1;
    for (int i = 0; i < Panels()->Count(); ++i)
        if (Panels()->Items(i)->Width() > 0) {
            firstIndex = i;
            firstWidth = Panels()->Items(i)->Width();
            break;
        }
    const int fontHeight = Font()->Height();
    TStatusBar::ChangeScale(M, D, isDpiChange);
    if (M == D || D == 0)
        return;
    // From 96 to 144, a probe of 100 that now reads 150 was scaled by the inherited call and is
    // left alone. If it still reads 100, every panel is scaled here; doing both would give 225.
    if (firstIndex >= 0 && Panels()->Items(firstIndex)->Width() == firstWidth) {
        // The library left the panels as they were: scale them here, in one update.
        Panels()->BeginUpdate();
        // Ends the update on every way out, including an exception from SetWidth.
        struct TEnd {
            TStatusPanels* Panels;
            ~TEnd() { Panels->EndUpdate(); }
        } end{Panels()};
        for (int i = 0; i < Panels()->Count(); ++i)
            Panels()->Items(i)->SetWidth(MulDiv(Panels()->Items(i)->Width(), M, D));
    }
    if (UseSystemFont() && Font()->Height() == fontHeight && Screen)
        Font()->SetHeight(MulDiv(Screen->HintFont()->Height(), CurrentPPI(), Screen->PixelsPerInch()));
}

// Child controls are realigned only after the inherited handling of WM_SIZE, so they are laid out
// in the bar's new size.
void TzkStatusBar::Dispatch(TMessage& Message) {
    if (AnswerAccessibilityMessage(this, this, Message))
        return;
    TStatusBar::Dispatch(Message);
    if (Message.Msg == WM_SIZE && ControlCount() > 0)
        Realign();
}

// ---------------------------------------------------------------- TzkStatusBarStyleHook

TzkStatusBarStyleHook::TzkStatusBarStyleHook(TWinControl* AControl) : TStyleHook(AControl) {
    OverridePaint = true;
    OverrideEraseBkgnd = true;
}

TzkStatusBar* TzkStatusBarStyleHook::StatusBar() const {
    return dynamic_cast<TzkStatusBar*>(Control());
}

void TzkStatusBarStyleHook::PaintBar(HDC DC) {
    TzkStatusBar* bar = StatusBar();
    if (!bar)
        return;
    TCustomStyleServices* style = StyleServices();
    const int dpi = bar->CurrentPPI();
    const TRect all = bar->ClientRect();
    style->DrawElement(DC, ThemedDetails(tsStatusRoot), all, nullptr, dpi);

    TSelectGuard selectFont(DC, bar->Font()->Handle());
    SetBkMode(DC, TRANSPARENT);
    const TThemedElementDetails pane = ThemedDetails(tsPane);
    auto text = [&](std::wstring_view Text, TRect R, TAlignment Alignment) {
        // Indexed by TAlignment, so the order must stay left, right, centre.
        static constexpr UINT aligns[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
        R.Inflate(-3, 0);
        UINT flags = bar->DrawTextBiDiModeFlags(aligns[static_cast<int>(Alignment)] | DT_VCENTER |
                                                DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        // The pane's text colour, or the bar's own font colour without seFont.
        TColor color = bar->StyleElements().Contains(seFont) ? clNone : bar->Font()->Color();
        style->DrawText(DC, pane, Text, R, flags, color, dpi);
    };

    if (bar->SimplePanel()) {
        style->DrawElement(DC, pane, all, nullptr, dpi);
        text(bar->SimpleText(), all, taLeftJustify);
    } else {
        for (int i = 0; i < bar->Panels()->Count(); ++i) {
            TStatusPanel* panel = bar->Panels()->Items(i);
            // A panel with no visible area is skipped entirely, owner-drawn ones included.
            TRect r = bar->PanelRect(i);
            if (r.IsEmpty())
                continue;
            if (panel->Bevel() != pbNone)
                style->DrawElement(DC, pane, r, nullptr, dpi);
            if (panel->Style() == psOwnerDraw)
                bar->DrawOwnerPanel(DC, panel, r);
            else
                text(panel->Text(), r, panel->Alignment());
        }
    }
    // Drawn last, so that it lies over the last panel. In a client area of 400 by 22 with a size
    // of 17, it covers 383, 5 to 400, 22.
    if (bar->ShowsSizeGrip()) {
        const int size = GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi));
        TRect grip{all.Right - size, all.Bottom - size, all.Right, all.Bottom};
        style->DrawElement(DC, ThemedDetails(tsGripper), grip, nullptr, dpi);
    }
}

void TzkStatusBarStyleHook::PaintBuffered(HDC DC) {
    const TRect all = Control()->ClientRect();
    if (all.IsEmpty())
        return;
    TBitmap buffer(all.Width(), all.Height());
    PaintBar(buffer.Canvas()->Handle());
    BitBlt(DC, 0, 0, all.Width(), all.Height(), buffer.Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TzkStatusBarStyleHook::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        // An erase of its own paints the whole bar at once; inside WM_PAINT the paint does it.
        if (!FInPaint && Message.WParam)
            PaintBuffered(Message.DC());
        Message.Result = 1;
        Handled = true;
        return;
    case WM_PAINT: {
        // Beginning a paint can send WM_ERASEBKGND from within. With the flag set, that erase is
        // answered without drawing, and the flag is cleared on every way out.
        FInPaint = true;
        struct TClear {
            bool& Flag;
            ~TClear() { Flag = false; }
        } clear{FInPaint};
        // A device context passed in WParam is the caller's own, so it is drawn into directly,
        // with no paint begun on the window.
        if (Message.WParam) {
            PaintBuffered(Message.DC());
        } else {
            TPaintGuard paint(Handle());
            PaintBuffered(paint.DC());
        }
        Message.Result = 0;
        Handled = true;
        return;
    }
    // The grip and the pane edges depend on the bar's size, so the whole bar is repainted, not
    // just the strip newly uncovered.
    case WM_SIZE:
        Invalidate();
        break;
    }
    TStyleHook::WndProc(Message);
}

void RegisterStatusBarStyleHooks() {
    TStyleEngine::RegisterStyleHook<TzkStatusBar, TzkStatusBarStyleHook>();
}

void UnRegisterStatusBarStyleHooks() {
    TStyleEngine::UnRegisterStyleHook(TzkStatusBar::StaticClassName());
}

} // namespace zk
