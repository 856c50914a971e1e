#include "kit/controls/scrollinghooks.h"
#include "kit/controls/memo.h"
#include "kit/controls/scrollbox.h"

namespace zk {

TzkScrollBoxStyleHook::TzkScrollBoxStyleHook(TWinControl* AControl) : TzkScrollingStyleHook(AControl) {
    OverrideEraseBkgnd = true;
}

TColor TzkScrollBoxStyleHook::BrushColor() const {
    if (Control()->StyleElements().Contains(seClient))
        return StyleServices()->GetStyleColor(scPanel);
    return StyleServices()->GetSystemColor(Control()->Color());
}

void TzkScrollBoxStyleHook::PaintBackground(TCanvas* Canvas) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(BrushColor());
    Canvas->FillRect(Control()->ClientRect());
}

void TzkScrollBoxStyleHook::AfterMessage(TMessage& Message) {
    TzkScrollingStyleHook::AfterMessage(Message);
    if ((Message.Msg == WM_HSCROLL || Message.Msg == WM_VSCROLL) && LOWORD(Message.WParam) == SB_ENDSCROLL)
        if (HWND h = Handle())
            SetWindowPos(h, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void RegisterScrollingStyleHooks() {
    TStyleEngine::RegisterStyleHook<TzkMemo, TzkScrollingStyleHook>();
    TStyleEngine::RegisterStyleHook<TzkScrollBox, TzkScrollBoxStyleHook>();
}

void UnRegisterScrollingStyleHooks() {
    TStyleEngine::UnRegisterStyleHook(TzkScrollBox::StaticClassName());
    TStyleEngine::UnRegisterStyleHook(TzkMemo::StaticClassName());
}

} // namespace zk
