#include "vcl/forms/frames.h"
#include "vcl/themes/themes.h"

namespace vcl {

TCustomFrame::TCustomFrame(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetParentBackground(true);
    SetBounds(0, 0, 320, 240);
}

void TCustomFrame::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND && ParentBackground() && Parent() && Message.DC()) {
        // Under themes the parent's image shows through; the classic look fills with the colour.
        TCustomStyleServices* style = StyleServices(this);
        if (style->Enabled() && style->DrawParentBackground(Handle(), Message.DC(), nullptr, false)) {
            Message.Result = 1;
            return;
        }
    }
    TScrollingWinControl::Dispatch(Message);
}

} // namespace vcl
