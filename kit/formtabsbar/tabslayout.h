// The tabs bar's layout as a value: where each tab lies, which tabs show, which captions are cut and
// whether the scroll control shows. LayoutTabs computes it from measured widths alone; the bar
// (formtabsbarview.cpp) runs it on every change and paints and hit-tests from the result.
#pragma once
#include <vector>
#include "vcl/core/types.h"

namespace zk {

using vcl::TRect;

// What the layout depends on, measured by the bar.
struct TzkTabsLayoutInput {
    TRect Area;          // the tabs area
    int ScrollWidth = 0; // the scroll control's width while it shows
    std::vector<int> Widths;
    std::vector<bool> Truncated;
    bool Scaling = false; // a scale change keeps the scroll position (no scrolling back)
};

struct TzkTabsLayout {
    TRect Area;                    // the tabs area laid out
    std::vector<TRect> TabRects;   // one per tab; empty for a tab that is not drawn
    std::vector<TRect> CloseRects; // one per drawn tab with a close button, else empty
    std::vector<bool> Truncated;   // one per tab: its caption does not show in full
    int FirstDrawIndex = 0;
    int LastDrawIndex = -1;
    int LastContainsIndex = -1; // the last tab not covered by the scroll control
    int VisibleRight = 0;       // where the tabs show up to: the tabs area less the scroll control
    bool ScrollShown = false;
    TRect ScrollRect; // the scroll control's place while it shows
    int ScrollMax = 0;

    bool Drawn(int Index) const { return Index >= FirstDrawIndex && Index <= LastDrawIndex; }
    TRect TabRect(int Index) const { return Valid(Index) ? TabRects[Index] : TRect(); }
    TRect CloseRect(int Index) const {
        return Index >= 0 && Index < static_cast<int>(CloseRects.size()) ? CloseRects[Index] : TRect();
    }
    bool IsTruncated(int Index) const { return Valid(Index) && Truncated[Index]; }

  private:
    bool Valid(int Index) const { return Index >= 0 && Index < static_cast<int>(TabRects.size()); }
};

// Lays the tabs out from FirstIndex (clamped) on. The scroll control shows unless every tab fits
// from the first one; while the last tab shows whole, earlier tabs that fit come back in.
TzkTabsLayout LayoutTabs(const TzkTabsLayoutInput& In, int FirstIndex);

// The first tab to draw so that the tab at Index shows whole: Current's first when it already does
// or when nothing scrolls.
int FirstIndexShowing(const TzkTabsLayoutInput& In, const TzkTabsLayout& Current, int Index);

} // namespace zk
