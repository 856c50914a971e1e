// The class layer's hooks for the plain native controls that programs put next to the kit's: edit,
// memo, list box and scroll box. Each draws its frame and scroll bars from the style (the scrolling
// hook) and gives the native control the style's client and text colours.
#pragma once
#include "vcl/graphics/gdiguards.h"
#include "vcl/themes/stylehooks.h"

namespace vcl {

// The client and text colours the hook answers a native control's colour request with, and the
// brush it owns for them.
class TColorRequestStyleHook : public TScrollingStyleHook {
    VCL_CLASS(TColorRequestStyleHook, TScrollingStyleHook)
  public:
    using TScrollingStyleHook::TScrollingStyleHook;
    virtual TColor ClientColor() const = 0;
    virtual TColor TextColor() const = 0;

  protected:
    void WndProc(TMessage& Message) override;
    // The CN_CTLCOLOR* messages this control's requests arrive as.
    virtual bool IsColorRequest(UINT Msg) const = 0;

  private:
    TBrushHandle FBrush;
    TColor FBrushColor = clNone;
};

class TEditStyleHook : public TColorRequestStyleHook {
    VCL_CLASS(TEditStyleHook, TColorRequestStyleHook)
  public:
    using TColorRequestStyleHook::TColorRequestStyleHook;
    TColor ClientColor() const override;
    TColor TextColor() const override;

  protected:
    bool IsColorRequest(UINT Msg) const override;
};

class TMemoStyleHook : public TEditStyleHook {
    VCL_CLASS(TMemoStyleHook, TEditStyleHook)
  public:
    using TEditStyleHook::TEditStyleHook;
};

class TListBoxStyleHook : public TColorRequestStyleHook {
    VCL_CLASS(TListBoxStyleHook, TColorRequestStyleHook)
  public:
    using TColorRequestStyleHook::TColorRequestStyleHook;
    TColor ClientColor() const override;
    TColor TextColor() const override;

  protected:
    bool IsColorRequest(UINT Msg) const override;
};

// The scroll box's client is filled in the style's colour of its Color.
class TScrollBoxStyleHook : public TScrollingStyleHook {
    VCL_CLASS(TScrollBoxStyleHook, TScrollingStyleHook)
  public:
    explicit TScrollBoxStyleHook(TWinControl* AControl);
};

// Registers the four hooks; the kit's start-up calls it, its shut-down undoes it.
void RegisterStandardStyleHooks();
void UnRegisterStandardStyleHooks();

} // namespace vcl
