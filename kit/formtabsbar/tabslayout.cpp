/*
 * Places tabs of given widths side by side and works out which of them a scroll control would
 * cover. LayoutTabs repeats a placing pass, each time from an earlier first tab, until no more
 * tabs can come back in. FirstIndexShowing takes such a result and picks a first index, which
 * takes effect once it is passed to LayoutTabs again. Nothing is kept between calls.
 */
#include "kit/formtabsbar/tabslayout.h"
#include <algorithm>

namespace zk {

namespace {

struct TPlacement {
    bool AllFit = true; // every tab from the first one on ends within the tabs area
};

// Places the tabs from Layout.FirstDrawIndex on, left to right, until one starts beyond the area.
TPlacement PlaceTabs(const TzkTabsLayoutInput& In, TzkTabsLayout& Layout) {
    const int count = static_cast<int>(In.Widths.size());
    const TRect& R = In.Area;
    TPlacement placement;
    // A repeated pass starts further left, so rectangles from the pass before must be cleared.
    std::fill(Layout.TabRects.begin(), Layout.TabRects.end(), TRect());
    Layout.LastDrawIndex = Layout.FirstDrawIndex - 1;
    int x = R.Left;
    for (int i = Layout.FirstDrawIndex; i < count; ++i) {
        if (x >= R.Right) {
            placement.AllFit = false;
            break;
        }
        const int w = In.Widths[i];
        Layout.TabRects[i] = {x, R.Top, x + w, R.Bottom};
        if (x + w > R.Right)
            placement.AllFit = false;
        Layout.LastDrawIndex = i;
        x += w;
    }
    return placement;
}

} // namespace

TzkTabsLayout LayoutTabs(const TzkTabsLayoutInput& In, int FirstIndex) {
    TzkTabsLayout layout;
    const int count = static_cast<int>(In.Widths.size());
    layout.TabRects.resize(count);
    layout.Area = In.Area;
    layout.VisibleRight = In.Area.Right;
    layout.Truncated = In.Truncated;
    // Pads or cuts the flags to one per tab, because IsTruncated checks its index against TabRects
    // only.
    layout.Truncated.resize(count, false);
    // Must come before the clamp, whose upper bound would be -1 here.
    if (count == 0)
        return layout; // nothing to scroll
    layout.FirstDrawIndex = std::clamp(FirstIndex, 0, count - 1);
    for (;;) {
        const TPlacement placement = PlaceTabs(In, layout);
        layout.ScrollShown = layout.FirstDrawIndex > 0 || !placement.AllFit;
        layout.VisibleRight = In.Area.Right - (layout.ScrollShown ? In.ScrollWidth : 0);
        const int right = layout.VisibleRight;
        layout.LastContainsIndex = layout.FirstDrawIndex - 1;
        for (int i = layout.FirstDrawIndex; i <= layout.LastDrawIndex; ++i)
            if (layout.TabRects[i].Right <= right)
                layout.LastContainsIndex = i;
        // While scaling, the first tab stays put even if there is room.
        if (layout.FirstDrawIndex == 0 || layout.LastContainsIndex != count - 1 || In.Scaling)
            break;
        // Room at the end: bring earlier tabs back in.
        const int lastRight = layout.TabRects[count - 1].Right;
        int sum = 0, first = layout.FirstDrawIndex;
        for (int i = layout.FirstDrawIndex - 1; i >= 0; --i) {
            sum += In.Widths[i];
            // Strictly less: an earlier tab that would push the last one exactly to the edge stays
            // out.
            if (lastRight + sum < right)
                first = i;
            else
                break;
        }
        if (first == layout.FirstDrawIndex)
            break;
        // Only ever decreases, so the loop ends. The new pass also decides afresh whether the
        // scroll control shows.
        layout.FirstDrawIndex = first;
    }
    // With area 0 to 100, scroll width 20 and three tabs of 40, first index 0 gives 3 + 0 - 1 - 1
    // = 1.
    layout.ScrollMax = std::max(0, count + layout.FirstDrawIndex - layout.LastContainsIndex - 1);
    if (layout.ScrollShown)
        layout.ScrollRect = {In.Area.Right - In.ScrollWidth, 0, In.Area.Right, In.Area.Bottom};
    return layout;
}

int FirstIndexShowing(const TzkTabsLayoutInput& In, const TzkTabsLayout& Current, int Index) {
    const int count = static_cast<int>(In.Widths.size());
    if (!Current.ScrollShown || Index < 0 || Index >= count)
        return Current.FirstDrawIndex;
    if (Index < Current.FirstDrawIndex)
        return Index;
    if (Index <= Current.LastContainsIndex)
        return Current.FirstDrawIndex;
    // From the tab itself leftwards: the first tab that reaches the scroll control stays out.
    const int limit = Current.VisibleRight;
    int sum = In.Area.Left + In.Widths[Index];
    for (int i = Index - 1; i >= 0; --i) {
        sum += In.Widths[i];
        // Returns Index itself when not even its left neighbour fits.
        if (sum >= limit)
            return i + 1;
    }
    return 0;
}

} // namespace zk
