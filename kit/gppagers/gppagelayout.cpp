// The page control's layout pass, scrolling of the tab row, hit testing and the mouse.
#include <algorithm>
#include "kit/gpcontrols/gptext.h"
#include "kit/gppagers/gppagecontrol.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

namespace {

// A drag of a tab starts once the mouse has moved this far with the button held (the system's drag
// detection needs a physical press, which posted messages do not make).
bool BeyondDragThreshold(TPoint Start, TPoint P) {
    return std::abs(P.X - Start.X) > GetSystemMetrics(SM_CXDRAG) ||
           std::abs(P.Y - Start.Y) > GetSystemMetrics(SM_CYDRAG);
}

} // namespace

void TzkGPPageControl::LayoutChanged() {
    if (Loading() || Destroying() || !FTabs)
        return;
    CalcLayout();
    BoundActivePage();
    RePaintControl();
}

void TzkGPPageControl::UpdateTabs() {
    LayoutChanged();
}

int TzkGPPageControl::MeasureTab(int Index, TCanvas* Canvas) {
    TzkGPPageControlTab* tab = FTabs->GetItem(Index);
    if (FTabWidth > 0)
        return FTabWidth;
    Canvas->Font()->Assign(Font());
    const TzksCtrlState state =
        tab == FActiveTab ? (Focused() ? zksFocused : zksPressed) : (tab->FEnabled ? zksNormal : zksDisabled);
    OnGetTabDrawParams(this, Index, state, Canvas);
    if (FTabTextActiveBold)
        Canvas->Font()->SetStyle(Canvas->Font()->Style() + TFontStyles{fsBold});
    int textWidth = 0;
    if (!tab->FCaption.empty()) {
        if (DrawTextMode() == zkdtmGDIPlus) {
            TRect r(0, 0, 0, 0);
            GPDrawText(nullptr, nullptr, Canvas, 255, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX,
                       tab->FCaption, r);
            textWidth = r.Width();
        } else {
            textWidth = Canvas->TextWidth(tab->FCaption);
        }
    }
    int margins = 2 * FTabMargin + 2 * FTabTextMargin;
    if (margins < 10)
        margins = 10;
    int width = textWidth + margins;
    TCustomImageList* images = FTabImages;
    int imageIndex = tab->FImageIndex;
    OnGetTabImage(this, Index, images, imageIndex);
    if (images && imageIndex >= 0 && imageIndex < images->Count())
        width += FTabSpacing + images->Width();
    if (TabShowsCloseButton(Index))
        width += FCloseButtonSize + 6;
    return width;
}

void TzkGPPageControl::CalcLayout() {
    const int count = FTabs->Count();
    TzkGPPageLayout layout;
    layout.TabRects.assign(count, TRect());
    layout.CloseRects.assign(count, TRect());
    layout.MeasuredWidths.assign(count, 0);
    FLayoutWidth = Width();

    std::vector<int> widths(count, 0);
    int visibleCount = 0;
    long long sum = 0;
    {
        TCanvas* canvas = FMeasureBitmap->Canvas();
        for (int i = 0; i < count; ++i) {
            if (!FTabs->GetItem(i)->FVisible)
                continue;
            widths[i] = layout.MeasuredWidths[i] = MeasureTab(i, canvas);
            sum += widths[i];
            ++visibleCount;
        }
    }
    const int available = std::max(0, Width() - FTabsLeftOffset - FTabsRightOffset);
    if (FStretchTabs && visibleCount > 0) {
        // Shares of the room between the offsets: equal when the measured widths do not fit,
        // else in proportion. Nothing to share (no room, nothing measured) gives empty tabs.
        for (int i = 0; i < count; ++i) {
            if (!FTabs->GetItem(i)->FVisible)
                continue;
            if (Width() < sum || sum <= 0)
                widths[i] = available / visibleCount;
            else
                widths[i] =
                    static_cast<int>(static_cast<double>(available) / static_cast<double>(sum) * widths[i]);
        }
        sum = 0;
        for (int i = 0; i < count; ++i)
            sum += widths[i];
    }

    layout.Scrolling = visibleCount > 0 && FTabsLeftOffset + sum > Width() - FTabsRightOffset;
    const int buttonWidth = layout.Scrolling ? FScrollButtonWidth : 0;
    layout.TabsArea = TRect(FTabsLeftOffset + buttonWidth, FTabsTopOffset,
                            std::max(FTabsLeftOffset + buttonWidth, Width() - FTabsRightOffset - buttonWidth),
                            FTabsTopOffset + FTabHeight);
    const TRect& area = layout.TabsArea;
    const bool reversed = Reversed();
    const bool rtl = UseRightToLeftAlignment();
    int x = reversed ? Width() + FScrollOffset - FTabsRightOffset - buttonWidth
                     : FTabsLeftOffset - FScrollOffset + buttonWidth;
    for (int i = 0; i < count; ++i) {
        if (!FTabs->GetItem(i)->FVisible)
            continue;
        TRect r;
        if (reversed) {
            r = TRect(x - widths[i], FTabsTopOffset, x, FTabsTopOffset + FTabHeight);
            x -= widths[i];
        } else {
            r = TRect(x, FTabsTopOffset, x + widths[i], FTabsTopOffset + FTabHeight);
            x += widths[i];
        }
        layout.TabRects[i] = r;
        // The scroll targets: of the tabs cut at a side, the one nearest to the area.
        if (r.Left < area.Left && (layout.LeftTarget < 0 || r.Left > layout.TabRects[layout.LeftTarget].Left))
            layout.LeftTarget = i;
        if (r.Right > area.Right &&
            (layout.RightTarget < 0 || r.Right < layout.TabRects[layout.RightTarget].Right))
            layout.RightTarget = i;
        if (r.Right > area.Left && r.Left < area.Right && r.Width() > 0) {
            if (layout.FirstShown < 0)
                layout.FirstShown = i;
            layout.LastShown = i;
        }
        if (TabShowsCloseButton(i)) {
            const int size = FCloseButtonSize;
            const int room = size + 15;
            const int roomLeft = rtl ? r.Left : r.Right - room;
            const int left = roomLeft + (room - size) / 2;
            const int top = r.Top + (r.Height() - size) / 2 + FFrameWidth;
            layout.CloseRects[i] = TRect(left, top, left + size, top + size);
        }
    }
    FLayout = std::move(layout);
    PlaceScrollButtons();
}

void TzkGPPageControl::PlaceScrollButtons() {
    if (!FLayout.Scrolling) {
        for (auto& button : FScrollButtons) {
            delete button;
            button = nullptr;
        }
        return;
    }
    for (int side = 0; side < 2; ++side) {
        TzkGPTabScrollButton*& button = FScrollButtons[side];
        if (!button) {
            button = new TzkGPTabScrollButton(this);
            button->GlyphOptions()->SetKind(side == 0 ? zkgpbgkLeftArrow : zkgpbgkRightArrow);
            button->OnClick = TNotifyEvent::Bind(this, &TzkGPPageControl::ScrollButtonClick);
            button->ApplyLook(FScrollButtonColor, FScrollButtonArrowColor, FScrollButtonArrowThickness,
                              FScrollButtonTransparent);
            button->SetParent(this);
        }
        const int left = side == 0 ? FTabsLeftOffset : Width() - FTabsRightOffset - FScrollButtonWidth;
        button->SetBounds(left, FTabsTopOffset, FScrollButtonWidth, FTabHeight);
        button->SetEnabled(side == 0 ? FLayout.LeftTarget >= 0 : FLayout.RightTarget >= 0);
    }
}

void TzkGPPageControl::ApplyScrollButtonLook() {
    for (TzkGPTabScrollButton* button : FScrollButtons)
        if (button)
            button->ApplyLook(FScrollButtonColor, FScrollButtonArrowColor, FScrollButtonArrowThickness,
                              FScrollButtonTransparent);
}

void TzkGPPageControl::ScrollButtonClick(TObject* Sender) {
    const int target = Sender == FScrollButtons[0] ? FLayout.LeftTarget : FLayout.RightTarget;
    if (target >= 0)
        ScrollTabInView(target);
}

void TzkGPPageControl::ScrollTabInView(int Index) {
    if (Index < 0 || Index >= FTabs->Count() || Index >= static_cast<int>(FLayout.TabRects.size()))
        return;
    const TRect r = FLayout.TabRects[Index];
    const TRect& area = FLayout.TabsArea;
    // How far the tabs move right on the screen for the tab to show.
    int shift = 0;
    if (r.Left < area.Left)
        shift = area.Left - r.Left;
    else if (r.Right > area.Right)
        shift = std::max(area.Right - r.Right, area.Left - r.Left);
    if (shift == 0)
        return;
    // Laid out from the left, a larger offset moves the tabs left; from the right, it moves them right.
    const int offset = std::max(0, Reversed() ? FScrollOffset + shift : FScrollOffset - shift);
    if (offset == FScrollOffset)
        return;
    FScrollOffset = offset;
    CalcLayout();
    RePaintControl();
}

int TzkGPPageControl::TabFromPoint(TPoint P) const {
    if (!FLayout.TabsArea.Contains(P))
        return -1;
    for (int i = 0; i < static_cast<int>(FLayout.TabRects.size()); ++i)
        if (FTabs->GetItem(i)->FVisible && FLayout.TabRects[i].Contains(P))
            return i;
    return -1;
}

// ---------------------------------------------------------------- mouse

void TzkGPPageControl::InvalidateTabs() {
    if (!HandleAllocated())
        return;
    RECT r{0, 0, Width(), FTabsTopOffset + FTabHeight + 2};
    InvalidateRect(Handle(), &r, FALSE);
}

void TzkGPPageControl::SetHot(TzkGPPageControlTab* Tab, bool CloseHot) {
    TzkGPPageControlTab* closeHot = CloseHot ? Tab : nullptr;
    if (Tab == FHotTab && closeHot == FCloseHotTab)
        return;
    FHotTab = Tab;
    FCloseHotTab = closeHot;
    InvalidateTabs();
}

void TzkGPPageControl::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseMove(Shift, X, Y);
    const TPoint p{X, Y};
    if (FDragTab && !Shift.Contains(ssLeft)) {
        FDragTab = nullptr; // the button went up somewhere else
        FDragging = false;
    }
    if (FDragTab) {
        if (!FDragging && BeyondDragThreshold(FDragStart, p)) {
            FDragging = true;
            FClosePressedTab = nullptr;
        }
        if (FDragging) {
            const int over = TabFromPoint(p);
            SetCursor(LoadCursorW(nullptr, over >= 0 ? IDC_SIZEWE : IDC_NO));
            SetHot(TabAt(over), false);
            return;
        }
    }
    const int index = TabFromPoint(p);
    TzkGPPageControlTab* tab = TabAt(index);
    if (tab && !tab->FEnabled)
        tab = nullptr;
    const bool closeHot = tab && TabShowsCloseButton(index) && FLayout.CloseRects[index].Contains(p);
    SetHot(tab, closeHot);
}

void TzkGPPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    const TPoint p{X, Y};
    int index = TabFromPoint(p);
    TzkGPPageControlTab* tab = TabAt(index);
    if (tab && !tab->FEnabled)
        tab = nullptr;
    // Only what shows now counts: a close button that appears with the selection is not pressed.
    const bool onClose = tab && TabShowsCloseButton(index) && FLayout.CloseRects[index].Contains(p);
    SetHot(tab, onClose);
    // The page events may change the list: the tab is found again by its identity.
    const int id = tab ? tab->ID() : -1;
    if (tab && tab != FActiveTab)
        SetTabIndex(index);
    if (FCanFocused && !Focused() && CanFocus())
        SetFocus();
    tab = tab ? static_cast<TzkGPPageControlTab*>(FTabs->FindItemID(id)) : nullptr;
    if (!tab)
        return;
    index = IndexOf(tab);
    if (onClose && TabShowsCloseButton(index)) {
        FClosePressedTab = tab;
        InvalidateTabs();
    } else if (FEnableDragReorderTabs && tab == FActiveTab) {
        FDragTab = tab;
        FDragStart = p;
    }
}

void TzkGPPageControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    const TPoint p{X, Y};
    const TRect tabsRow(0, 0, Width(), FTabsTopOffset + FTabHeight);
    TzkGPPageControlTab* pressedClose = FClosePressedTab;
    TzkGPPageControlTab* dragged = FDragging ? static_cast<TzkGPPageControlTab*>(FDragTab) : nullptr;
    FClosePressedTab = nullptr;
    FDragTab = nullptr;
    FDragging = false;
    if (dragged) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        const int target = TabFromPoint(p);
        if (target >= 0 && target != IndexOf(dragged)) {
            MoveTab(IndexOf(dragged), target);
            SetTabIndex(IndexOf(dragged));
        } else {
            RePaintControl();
        }
        return;
    }
    if (tabsRow.Contains(p))
        OnTabsAreaClick(this);
    const int index = TabFromPoint(p);
    TzkGPPageControlTab* tab = TabAt(index);
    if (pressedClose) {
        InvalidateTabs();
        // Only the tab whose button was pressed closes, and only on a release over that button.
        if (tab == pressedClose && TabShowsCloseButton(index) && FLayout.CloseRects[index].Contains(p))
            CloseTab(index); // may free the tab: nothing below reads it
        return;
    }
    if (tab && tab == FActiveTab)
        tab->OnClick(tab);
}

} // namespace zk
