// The hint that shows a truncated tab caption in full: a plain tracking tooltip for now, kept
// behind this small interface so that the kit's own hint window can take its place.
#pragma once
#include <string>
#include "kit/drawutils/kitbase.h"

namespace zk {

class TzkTabHint {
  public:
    TzkTabHint() = default;
    ~TzkTabHint();
    TzkTabHint(const TzkTabHint&) = delete;
    TzkTabHint& operator=(const TzkTabHint&) = delete;

    // Shows Text with its top-left corner at a screen point, wrapped at MaxWidth pixels.
    void Show(HWND Owner, const std::wstring& Text, TPoint ScreenPoint, int MaxWidth);
    void Hide();
    bool Showing() const { return FShowing; }
    const std::wstring& Text() const { return FText; }

  private:
    HWND FWnd = nullptr;
    HWND FOwner = nullptr;
    bool FShowing = false;
    std::wstring FText;
};

} // namespace zk
