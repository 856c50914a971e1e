// TCustomFrame / TFrame: a container of controls that a form (or another container) hosts as a
// child window. It has no border, scrolls its content like a scroll box, and shows its parent's
// background through it while themes are on (ParentBackground).
#pragma once
#include "vcl/stdctrls/scrollbox.h"

namespace vcl {

class TCustomFrame : public TScrollingWinControl {
    VCL_CLASS(TCustomFrame, TScrollingWinControl)
  public:
    explicit TCustomFrame(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;
};

class TFrame : public TCustomFrame {
    VCL_CLASS(TFrame, TCustomFrame)
  public:
    using TCustomFrame::TCustomFrame;
};

} // namespace vcl
