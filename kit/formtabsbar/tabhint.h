// The hint that shows a truncated tab caption in full: TzkTabHintWindow, the kit's hint window in the
// style's colours with a 1-pixel frame in the style's button shadow, behind the small TzkTabHint
// interface the bar calls (formtabsbarview.cpp decides when it shows).
#pragma once
#include <memory>
#include <string>
#include "kit/drawutils/kitbase.h"
#include "vcl/forms/hintwindow.h"

namespace zk {

class TzkTabHintWindow : public THintWindow {
    VCL_CLASS(TzkTabHintWindow, THintWindow)
  public:
    using THintWindow::THintWindow;
    // The control whose style the hint follows (the bar).
    TControl* StyleSource = nullptr;

  protected:
    // The window has no system border: the 1-pixel frame is painted with the rest.
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

  private:
    TCustomStyleServices* Style() const;
};

class TzkTabHint {
  public:
    TzkTabHint();
    ~TzkTabHint();
    TzkTabHint(const TzkTabHint&) = delete;
    TzkTabHint& operator=(const TzkTabHint&) = delete;

    // Shows Text with its top-left corner at a screen point, wrapped at MaxWidth pixels, in the style
    // of StyleSource.
    void Show(TControl* StyleSource, const std::wstring& Text, TPoint ScreenPoint, int MaxWidth);
    void Hide();
    bool Showing() const;
    const std::wstring& Text() const { return FText; }
    TzkTabHintWindow* Window() const { return FWindow.get(); }

  private:
    std::unique_ptr<TzkTabHintWindow> FWindow;
    std::wstring FText;
};

} // namespace zk
