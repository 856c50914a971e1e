// The kit's hooks for scrolling controls under a custom style: TzkScrollingStyleHook draws the
// frame and the scroll bars from the style and operates them (the class library's scrolling hook
// does the drawing and the mouse); TzkScrollBoxStyleHook adds the scroll box's brush and redraws
// the bars at the end of every scroll. Registered at start-up for the scroll box and the memo.
#pragma once
#include "vcl/themes/stylehooks.h"

namespace zk {

using namespace vcl;

class TzkScrollingStyleHook : public TScrollingStyleHook {
    VCL_CLASS(TzkScrollingStyleHook, TScrollingStyleHook)
  public:
    using TScrollingStyleHook::TScrollingStyleHook;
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
