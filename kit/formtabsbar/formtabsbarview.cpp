// The bar's geometry, layout and scrolling, painting, mouse handling and caption hint.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include "kit/formtabsbar/formtabsbar.h"
#include "vcl/graphics/windowguards.h"
#include "kit/formtabsbar/tabhint.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

namespace {

// Integer halving rounds the centre toward the left: a rect from 10 to 15 is 5 wide and centres on
// 12.
int CenterX(const TRect& R) {
    return R.Left + R.Width() / 2;
}

// Rounds in the current floating-point mode, which by default sends halves to the even neighbour:
// 37.5 gives 38 and 2.5 gives 2. The button, scroll control and glyph sizes go through here, so
// another rounding rule would shift them by a pixel.
int RoundHalfEven(double Value) {
    return static_cast<int>(std::nearbyint(Value));
}

// If the system reports zero for either small-icon metric, both are replaced by the caption button
// size, so width and height come from the same pair. Measuring and painting both call this, which
// keeps the room reserved for an icon equal to the room it is drawn in.
TSize SmallIconSize(int Dpi) {
    const UINT dpi = static_cast<UINT>(Dpi);
    int cx = GetSystemMetricsForDpi(SM_CXSMICON, dpi), cy = GetSystemMetricsForDpi(SM_CYSMICON, dpi);
    if (cx == 0 || cy == 0) {
        cx = GetSystemMetricsForDpi(SM_CXSIZE, dpi);
        cy = GetSystemMetricsForDpi(SM_CYSIZE, dpi);
    }
    return {cx, cy};
}

// Color is written only on success. Callers put their fallback in it first and may ignore the
// result, as the menu button does with clBtnText.
bool ElementTextColor(TCustomStyleServices* Style, const TThemedElementDetails& Details, TColor& Color) {
    TColor c = clNone;
    if (!Style->GetElementColor(Details, ecTextColor, c) || c == clNone)
        return false;
    Color = c;
    return true;
}

// A cross of Side pixels drawn with Thickness adjacent one-pixel diagonals each way, centred on R.
void DrawCross(HDC DC, const TRect& R, int Side, int Thickness, TColor Color) {
    // The extra Thickness - 1 columns come from the diagonals drawn side by side. With Side 8 and
    // Thickness 2 the cross is 9 wide and 8 high; in an 18 pixel wide box starting at 100 it
    // begins at 104.
    const int w = Side + Thickness - 1;
    const int x0 = R.Left + (R.Width() - w) / 2, y0 = R.Top + (R.Height() - Side) / 2;
    TBrushHandle brush(CreateSolidBrush(ColorToRGB(Color)));
    for (int i = 0; i < Side; ++i)
        for (int k = 0; k < Thickness; ++k) {
            // Row i gets one pixel of each diagonal per k. For Side 8 and Thickness 2, row 0 fills
            // columns 0 and 1 from the left stroke and 7 and 8 from the right one.
            RECT a{x0 + i + k, y0 + i, x0 + i + k + 1, y0 + i + 1};
            RECT b{x0 + Side - 1 - i + k, y0 + i, x0 + Side - i + k, y0 + i + 1};
            FillRect(DC, &a, brush);
            FillRect(DC, &b, brush);
        }
}

// One tab's measured result. Truncated travels with the width into the layout input, and says that
// the tab shows less than the form's whole caption.
struct TTabMeasure {
    int Width = 0;
    bool Truncated = false;
};

// The width rules: a fixed width above the floor, else the caption's (measured on DC, which holds
// the bar's font) with its margins, close button and icon, within the limits; never below the floor.
TTabMeasure MeasureTab(TzkCustomFormTabsBar* Bar, TzkFormTabsBarTab* Tab, HDC DC) {
    // The floor is compared with the fixed width by a strict greater-than. With a floor of 80, a
    // TabWidth of 120 is returned unmeasured, while 80 or less (0 included) falls through to
    // measuring the caption.
    const int minimum = Bar->ScaleValue(80);
    if (Bar->TabWidth() > minimum)
        return {Bar->TabWidth(), false};
    const std::wstring caption = Bar->GetTabCaption(Tab->Form());
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and only sizes r. DT_NOPREFIX must match the flags DrawTab paints
    // with: without it an ampersand would be taken as a shortcut mark and the width would not fit
    // the text drawn.
    DrawTextW(DC, caption.c_str(), static_cast<int>(caption.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // A 70 pixel caption at unscaled size takes 70 + 12 for the margins, 20 more for the close
    // button, and 16 + 5 more for a 16 pixel icon: 123 in total. DrawTab takes its text rectangle
    // from the same parts, so a change here needs one there.
    int w = (r.right - r.left) + 2 * Bar->ScaleValue(6);
    if (Bar->TabOptions()->ShowCloseButton())
        w += Bar->ScaleValue(20);
    if (Bar->TabOptions()->ShowFormIcon())
        w += SmallIconSize(Bar->CurrentPPI()).cx + Bar->ScaleValue(5);
    bool truncated = false;
    // A limit of 0 is switched off. The minimum is tested first, so a caption below it gets the
    // minimum even when the maximum is smaller still. Only the maximum marks the caption as cut.
    if (Bar->TabMinWidth() > 0 && w < Bar->TabMinWidth()) {
        w = Bar->TabMinWidth();
    } else if (Bar->TabMaxWidth() > 0 && w > Bar->TabMaxWidth()) {
        w = Bar->TabMaxWidth();
        truncated = true;
    }
    // A caption shortened by the OnGetTabCaption handler also counts as cut although it fits its
    // tab, so the hint can offer the form's full one. Only the lengths are compared, so a
    // different caption of equal length does not count.
    if (Tab->Form() && caption.size() < Tab->Form()->Caption().size())
        truncated = true;
    // The floor is applied last and therefore beats the maximum: with a floor of 80, a TabMaxWidth
    // of 60 still gives a tab of 80.
    return {std::max(w, minimum), truncated};
}

} // namespace

// ---------------------------------------------------------------- geometry

TRect TzkCustomFormTabsBar::GetTabsMenuButtonRect() {
    if (!FShowTabsMenuButton)
        return {};
    // The side is 80% of the bar's height, capped at twice the scroll bar metric for the bar's
    // DPI. A bar 400 wide and 30 high gives 24, so the button spans 375 to 399 and leaves one
    // pixel free at the right.
    const int m = std::min(RoundHalfEven(Height() * 0.8),
                           2 * GetSystemMetricsForDpi(SM_CYVSCROLL, static_cast<UINT>(CurrentPPI())));
    const int bottom = FShowBottomLine ? Height() - 1 : Height();
    return {Width() - m - 1, 0, Width() - 1, bottom};
}

TRect TzkCustomFormTabsBar::GetTabsRect() {
    const TRect button = GetTabsMenuButtonRect();
    // The button's width plus its one pixel margin is taken off, so the tabs end where the button
    // begins: 400 - 25 = 375 for a 24 pixel button. The bottom line's row is left out too, so it
    // belongs to no tab.
    const int right = Width() - (FShowTabsMenuButton ? button.Width() + 1 : 0);
    return {ScaleValue(2), 0, right, FShowBottomLine ? Height() - 1 : Height()};
}

// Without close buttons the result is an empty rect. Otherwise it is a square centred vertically
// and set in from the right edge: at unscaled size a tab from 100 to 220, 29 high, has its button
// from 196 to 214 and from 5 to 23. It works from the rect passed in, so DrawTab can use it for a
// tab drawn away from its slot.
TRect TzkCustomFormTabsBar::GetCloseButtonRect(const TRect& TabRect) {
    if (!FTabOptions->ShowCloseButton())
        return {};
    const int size = ScaleValue(18);
    const int right = TabRect.Right - ScaleValue(6);
    const int top = TabRect.Top + (TabRect.Height() - size) / 2;
    return {right - size, top, right, top + size};
}

// The rect depends on the options and on there being a tab, not on whether that tab has an icon:
// the place is reserved either way.
TRect TzkCustomFormTabsBar::GetIconRect(TzkFormTabsBarTab* Tab, const TRect& TabRect) {
    if (!FTabOptions->ShowFormIcon() || !Tab)
        return {};
    const TSize size = SmallIconSize(CurrentPPI());
    const int left = TabRect.Left + ScaleValue(6);
    const int top = TabRect.Top + (TabRect.Height() - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

// Measures on a memory DC, so it needs no window. The font guard is declared after the DC and is
// therefore destroyed before it; keep that order.
int TzkCustomFormTabsBar::GetTabWidth(TzkFormTabsBarTab* Tab) {
    TMemoryDC dc;
    TSelectGuard font(dc, Font()->Handle());
    return MeasureTab(this, Tab, dc).Width;
}

int TzkCustomFormTabsBar::ScrollControlWidth() const {
    // One and a half bar heights, capped at four scroll bar metrics: a height of 30 asks for 45.
    return std::min(RoundHalfEven(Height() * 1.5),
                    4 * GetSystemMetricsForDpi(SM_CYVSCROLL, static_cast<UINT>(CurrentPPI())));
}

// Takes client coordinates. A point in the left margin, on the bottom line or on the menu button
// is turned away first; after that just the drawn range is searched, so a tab scrolled out of view
// cannot be hit.
int TzkCustomFormTabsBar::TabIndexAtPos(TPoint P) {
    if (!GetTabsRect().Contains(P))
        return -1;
    for (int i = FLayout.FirstDrawIndex; i <= FLayout.LastDrawIndex; ++i)
        if (FLayout.TabRect(i).Contains(P))
            return i;
    return -1;
}

// ---------------------------------------------------------------- the layout pass and scrolling

TzkTabsLayoutInput TzkCustomFormTabsBar::LayoutInput() {
    // Widths and Truncated are parallel to the tabs: entry i belongs to tab i, so both must be
    // pushed for each tab. The captions are asked for again on each call, which runs the program's
    // caption handler for tabs without a fixed width; callers keep the result instead of calling
    // twice.
    TzkTabsLayoutInput input;
    input.Area = GetTabsRect();
    input.ScrollWidth = ScrollControlWidth();
    input.Scaling = FScaling;
    TMemoryDC dc;
    TSelectGuard font(dc, Font()->Handle());
    for (int i = 0; i < FTabs->Count(); ++i) {
        const TTabMeasure m = MeasureTab(this, FTabs->GetItem(i), dc);
        input.Widths.push_back(m.Width);
        input.Truncated.push_back(m.Truncated);
    }
    return input;
}

bool TzkCustomFormTabsBar::FontChangesLayout() {
    // A parent scaled before the bar hands its font down first: the bar's own scale change follows
    // and lays out at the new size.
    if (Parent() && Parent()->CurrentPPI() != CurrentPPI())
        return false;
    // GetObjectW fills both structures, here and at the end of a pass, so they can be compared
    // byte by byte. A new font handle with the same description compares equal and costs no pass.
    LOGFONTW font{};
    GetObjectW(Font()->Handle(), sizeof(font), &font);
    return std::memcmp(&font, &FLayoutFont, sizeof(font)) != 0;
}

// Keeps the scroll position as far as the layout allows. The selected tab is brought into view
// just when this pass makes the scroll control appear.
void TzkCustomFormTabsBar::CalcTabRects() {
    Relayout(false);
}

// Measures, lays out from the wanted first tab, lays out again if the selected tab has to be
// revealed, and only then replaces FLayout as a whole. Painting and hit testing read FLayout, so
// they do not see a half-made layout.
void TzkCustomFormTabsBar::Relayout(bool RevealSelected) {
    // Half-built or going: the pass runs once the bar is whole (the end of a scale change runs it).
    if (!FTabs || !FTabOptions || ComponentState().Contains(csDestroying) || FLayoutHeld)
        return;
    // Read before FLayout is replaced below; afterwards a control that has just appeared could not
    // be told from one that was there already.
    const bool hadScroll = FLayout.ScrollShown;
    // One measurement serves both layout calls and the search for the first index, so they agree
    // on the widths.
    const TzkTabsLayoutInput input = LayoutInput();
    TzkTabsLayout layout = LayoutTabs(input, FFirstDrawIndex);
    // A scroll control that comes, or a tabs area that changed, brings the selected tab into view.
    if (layout.ScrollShown && (RevealSelected || !hadScroll)) {
        const int first = FirstIndexShowing(input, layout, GetActiveTabIndex());
        if (first != layout.FirstDrawIndex)
            layout = LayoutTabs(input, first);
    }
    if (FTabOptions->ShowCloseButton()) {
        // Sized like TabRects so that one index serves both, but filled for the drawn range alone.
        layout.CloseRects.resize(layout.TabRects.size());
        for (int i = layout.FirstDrawIndex; i <= layout.LastDrawIndex; ++i)
            layout.CloseRects[i] = GetCloseButtonRect(layout.TabRects[i]);
    }
    FLayout = std::move(layout);
    // Takes back the position the layout settled on. If the old one were kept, a request beyond
    // the end would linger and the next scroll would start from the wrong tab.
    FFirstDrawIndex = FLayout.FirstDrawIndex;
    // The font and size of this pass are what FontChangesLayout and RelayoutForSize compare with
    // later. Leaving out either would repeat passes, and for the size each repeat would also pull
    // the selected tab back into view and lose the user's scroll.
    GetObjectW(Font()->Handle(), sizeof(FLayoutFont), &FLayoutFont);
    FLayoutSize = {Width(), Height()};
    ++FLayoutPasses;
    // Must follow the move into FLayout, because it reads the scroll rect and range from there.
    SyncScrollControl();
    Invalidate();
}

void TzkCustomFormTabsBar::SyncScrollControl() {
    if (!FLayout.ScrollShown) {
        if (FUpDownPanel) {
            // Both pointers are cleared before the delete, so code that runs during the
            // destruction finds no scroll control instead of a dying one.
            TzkPanel* panel = std::exchange(FUpDownPanel, nullptr);
            FUpDown = nullptr;
            delete panel; // frees the up-down, its child
        }
        return;
    }
    if (!FUpDownPanel) {
        // Created once and reused by later passes, which refresh just its bounds, range and
        // position. The bar owns both objects, while the up-down sits inside the panel as its
        // child.
        FUpDownPanel = new TzkPanel(this);
        FUpDownPanel->SetParent(this);
        FUpDown = new TUpDown(this);
        FUpDown->SetOrientation(udHorizontal);
        FUpDown->SetMin(0);
        FUpDown->SetParent(FUpDownPanel);
        FUpDown->SetAlign(alClient);
        FUpDown->OnClick = TUDClickEvent::Bind(this, &TzkCustomFormTabsBar::UpDownClick);
    }
    const TRect& r = FLayout.ScrollRect;
    FUpDownPanel->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    if (FUpDown) {
        // The range is set before the position so that the position lies within it. The first
        // drawn tab may lie past ScrollMax: with a ScrollMax of 3 and tab 4 drawn first, the range
        // is widened to 4.
        FUpDown->SetMax(std::max(FLayout.ScrollMax, FLayout.FirstDrawIndex));
        FUpDown->SetPosition(FLayout.FirstDrawIndex);
    }
}

void TzkCustomFormTabsBar::ScrollTo(int First) {
    // Only the lower end is clamped here; the upper end is left to the layout. The pass runs
    // without revealing the selected tab, otherwise scrolling away from it would jump straight
    // back.
    FFirstDrawIndex = std::max(0, First);
    Relayout(false);
}

void TzkCustomFormTabsBar::UpDownClick(TObject*, TUDBtnType) {
    if (!FUpDown)
        return;
    HideTabHint();
    // The control's range starts at 0 and counts tabs, so its position is the index of the first
    // tab to draw.
    ScrollTo(FUpDown->Position());
    RePaintControl();
}

// A negative Index stands for the selected tab. The widths are measured afresh, but the search
// starts from the current layout, and a tab that already shows costs no pass.
void TzkCustomFormTabsBar::MakeTabVisible(int Index) {
    if (!FLayout.ScrollShown)
        return;
    if (Index < 0)
        Index = GetActiveTabIndex();
    const int first = FirstIndexShowing(LayoutInput(), FLayout, Index);
    if (first != FLayout.FirstDrawIndex)
        ScrollTo(first);
}

void TzkCustomFormTabsBar::ScrollBy(int Delta) {
    if (!FLayout.ScrollShown)
        return;
    // Steps count in tabs and stop at the ends: with ScrollMax 3, a step of 1 from tab 2 gives 3,
    // and the next one changes nothing and returns before the hint is touched. DragScrollStep
    // recognises the end of the range by that unchanged first index.
    const int position = std::clamp(FLayout.FirstDrawIndex + Delta, 0, FLayout.ScrollMax);
    if (position == FLayout.FirstDrawIndex)
        return;
    HideTabHint();
    ScrollTo(position);
    RePaintControl();
}

void TzkCustomFormTabsBar::SetTabWidth(int Value) {
    // Negative values are ignored. 0 returns to widths measured from the captions, as does a value
    // not above MeasureTab's floor.
    if (Value < 0 || Value == FTabWidth)
        return;
    FTabWidth = Value;
    // The pass comes before the repaint because DrawControl reads the stored layout and does not
    // make one.
    CalcTabRects();
    RePaintControl();
}

void TzkCustomFormTabsBar::SetTabMinWidth(int Value) {
    // 0 is accepted and switches the minimum off; negative values are ignored.
    if (Value < 0 || Value == FTabMinWidth)
        return;
    FTabMinWidth = Value;
    CalcTabRects();
    RePaintControl();
}

void TzkCustomFormTabsBar::SetTabMaxWidth(int Value) {
    // 0 is accepted and means no upper limit; negative values are ignored.
    if (Value < 0 || Value == FTabMaxWidth)
        return;
    FTabMaxWidth = Value;
    CalcTabRects();
    RePaintControl();
}

void TzkCustomFormTabsBar::SetShowBottomLine(bool Value) {
    if (Value == FShowBottomLine)
        return;
    FShowBottomLine = Value;
    // The line takes one row from the tabs area, so this is handled like a new size and reveals
    // the selected tab.
    Relayout(true);
    RePaintControl();
}

void TzkCustomFormTabsBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TzkCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The window's WM_SIZE has laid out already; a bar without a window does it here.
    RelayoutForSize();
}

void TzkCustomFormTabsBar::RelayoutForSize() {
    // Only a new size lays out again (and brings the selected tab back into view): a realign that
    // keeps the size keeps the user's scroll.
    if (Width() != FLayoutSize.cx || Height() != FLayoutSize.cy)
        Relayout(true);
}

void TzkCustomFormTabsBar::ChangeScale(int M, int D, bool isDpiChange) {
    // The bounds, the font and the limits all change: one layout pass at the end, keeping the
    // scroll position.
    FScaling = FLayoutHeld = true;
    // Clears both flags however the method is left, an exception included. A hold left set would
    // make later calls of Relayout return without doing anything.
    struct TReset {
        TzkCustomFormTabsBar* Bar;
        ~TReset() { Bar->FScaling = Bar->FLayoutHeld = false; }
    } reset{this};
    if (M != D && D != 0) {
        // MulDiv rounds to nearest, so 150 scaled from 96 to 144 becomes 225. A 0 stays 0, so a
        // limit that is off remains off.
        FTabWidth = MulDiv(FTabWidth, M, D);
        FTabMinWidth = MulDiv(FTabMinWidth, M, D);
        FTabMaxWidth = MulDiv(FTabMaxWidth, M, D);
        // The icon size follows the bar's DPI, so the icons held for the old size are dropped.
        for (int i = 0; i < FTabs->Count(); ++i)
            FTabs->GetItem(i)->ClearIcon();
    }
    // This changes the bounds and the font, whose notices come back through SetBounds and Dispatch
    // and ask for layouts. FLayoutHeld turns those away.
    TzkCustomControl::ChangeScale(M, D, isDpiChange);
    // The hold has to go before the final pass, which would otherwise return at once. FScaling
    // stays set until the method ends, so LayoutInput still reports a scale change to that pass.
    FLayoutHeld = false;
    Relayout(true);
}

// ---------------------------------------------------------------- painting

void TzkCustomFormTabsBar::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    TCustomStyleServices* style = StyleServices(this);
    const TRect client = ClientRect();
    HDC dc = Canvas->Handle();
    if (!FTransparentBackground) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(GetStyleSystemColor(Color(), this));
        Canvas->FillRect(client);
    }
    if (FShowBottomLine) {
        if (style->Enabled()) {
            // The pane element is drawn larger than the strip needed, and the clip hides the rest.
            // For a height of 30 it covers rows 29 to 39, and just row 29, its top edge, shows as
            // the line. The saved state must be restored before the tabs are painted.
            TSaveDCGuard saved(dc);
            IntersectClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
            style->DrawElement(dc, style->GetElementDetails(ttPane),
                               {-2, Height() - 1, Width() + 2, Height() + 10}, nullptr, CurrentPPI());
        } else {
            Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnShadow, this));
            Canvas->FillRect({0, Height() - 1, Width(), Height()});
        }
    }
    if (FShowTabsMenuButton)
        DrawTabsMenuButton(Canvas, GetTabsMenuButtonRect());

    // The layout was made by the change that caused this paint: read it, never make it here.
    if (FTabs->Count() == 0)
        return;
    TRect area = GetTabsRect();
    // Tabs are clipped at the visible right edge, so one that does not fit is not painted under
    // the scroll control. With a bottom line the clip is one row taller than the tabs area, which
    // lets the selected tab cover the line.
    area.Right = FLayout.VisibleRight;
    if (FShowBottomLine)
        area.Bottom += 1;
    TSaveDCGuard saved(dc);
    IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
    // The count is checked as well because the layout may describe more tabs than exist now. The
    // dragged tab is skipped here and drawn last, so that it lies above its neighbours.
    for (int i = FLayout.FirstDrawIndex; i <= FLayout.LastDrawIndex && i < FTabs->Count(); ++i)
        if (i != FMouseDragTabIndex)
            DrawTab(Canvas, i, FLayout.TabRect(i));
    if (FMouseDragTabIndex >= 0 && FMouseDragTabIndex < FTabs->Count()) {
        TRect slot = FLayout.TabRect(FMouseDragTabIndex);
        if (slot.IsEmpty())
            return;
        int x = FMouseDragTabX;
        // The first tab is not drawn left of its slot, nor the last one right of it: with a slot
        // at 2 and a drag position of -10 the first tab is painted at 2. Just the local x is
        // pinned; FMouseDragTabX keeps following the mouse, so the tab comes loose at the right
        // moment on the way back.
        const bool pinnedFirst = FMouseDragTabIndex == 0 && x < slot.Left;
        const bool pinnedLast = FMouseDragTabIndex == FTabs->Count() - 1 && x > slot.Left;
        if (pinnedFirst || pinnedLast)
            x = slot.Left;
        DrawTab(Canvas, FMouseDragTabIndex, {x, slot.Top, x + slot.Width(), slot.Bottom});
    }
}

void TzkCustomFormTabsBar::DrawTabsMenuButton(TCanvas* Canvas, const TRect& R) {
    if (R.IsEmpty())
        return;
    TCustomStyleServices* style = StyleServices(this);
    // The button is composed off screen in its own coordinates and copied in one step, so its
    // background does not flash before the glyph.
    TBitmap buffer;
    buffer.SetPixelFormat(pf32bit);
    buffer.SetSize(R.Width(), R.Height());
    TCanvas* bc = buffer.Canvas();
    bc->Brush()->SetColor(GetStyleSystemColor(clBtnFace, this));
    bc->FillRect({0, 0, R.Width(), R.Height()});
    const TRect local{0, 0, R.Width(), R.Height()};
    // Indexes both tables below in the order normal, hot, pressed, disabled; keep the three in
    // step. Having no tabs wins over pressed and hot.
    const int state = FTabs->Count() == 0 ? 3 : FTabsMenuButtonDown ? 2 : FTabsMenuButtonMouseIn ? 1 : 0;
    TColor glyph = clBtnText;
    if (style->Enabled()) {
        TThemedElementDetails details;
        if (style->IsSystemStyle()) {
            const TThemedButton kinds[] = {tbPushButtonNormal, tbPushButtonHot, tbPushButtonPressed,
                                           tbPushButtonDisabled};
            details = style->GetElementDetails(kinds[state]);
        } else {
            const TThemedToolBar kinds[] = {ttbButtonNormal, ttbButtonHot, ttbButtonPressed,
                                            ttbButtonDisabled};
            details = style->GetElementDetails(kinds[state]);
        }
        style->DrawElement(bc->Handle(), details, local, nullptr, CurrentPPI());
        ElementTextColor(style, details, glyph);
    } else if (state == 1 || state == 2) {
        RECT r = local;
        DrawFrameControl(bc->Handle(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | (state == 2 ? DFCS_PUSHED : 0));
    }
    // Three bars make the glyph. At scale 1 in a 24 by 29 button they are 9 wide, start at 7 and
    // lie on rows 10, 14 and 18. The thickness truncates: 1.5 still gives one pixel, 2 gives two.
    const int s9 = RoundHalfEven(9 * ScaleFactor());
    const int thick = std::max(1, static_cast<int>(ScaleFactor()));
    const int x = (local.Width() - s9) / 2, cy = local.Height() / 2;
    bc->Brush()->SetColor(glyph);
    for (int y : {cy - s9 / 2, cy, cy + s9 / 2})
        bc->FillRect({x, y, x + s9, y + thick});
    BitBlt(Canvas->Handle(), R.Left, R.Top, R.Width(), R.Height(), bc->Handle(), 0, 0, SRCCOPY);
}

void TzkCustomFormTabsBar::DrawTab(TCanvas* Canvas, int Index, const TRect& TR) {
    // TR is the place to paint, which for a dragged tab is not its slot in the layout. The rects
    // below are therefore worked out from TR and not read from FLayout.
    if (TR.IsEmpty())
        return;
    TzkFormTabsBarTab* tab = FTabs->GetItem(Index);
    TCustomStyleServices* style = StyleServices(this);
    HDC dc = Canvas->Handle();
    const bool custom = !style->IsSystemStyle();
    const bool fonts = StyleElements().Contains(seFont);
    const int cy = TR.Top + TR.Height() / 2;
    TRect textRect{TR.Left + ScaleValue(6), TR.Top + ScaleValue(6), TR.Right - ScaleValue(6),
                   TR.Bottom - ScaleValue(6)};
    TColor textColor = fonts ? GetStyleSystemColor(FForegroundColor, this) : Font()->Color();
    bool separator = FShowSeparator;
    // Sampled before the tab's background is drawn, to find out afterwards whether a custom style
    // painted its own right edge.
    const TColor edgeBefore = custom ? Canvas->Pixel(TR.Right - 1, cy) : clNone;

    // The selection is the tab's, the hover the bar's.
    const bool selected = tab->Selected(), hot = !selected && Index == FTabHotIndex;
    // The pressed look needs both flags, so a button pressed and then left with the mouse no
    // longer looks pressed.
    const bool closeHot = Index == FTabHotIndex && FCloseButtonHot, closeDown = FMouseCaptureTab == tab;
    TThemedElementDetails tabDetails;
    bool tabElement = false;
    if (hot || selected) {
        TRect er = TR;
        // The selected tab reaches past its rect to cover the bottom line, so it looks open toward
        // what lies below. What sticks out further is cut by the clip set in DrawControl.
        if (selected)
            er.Bottom += FShowBottomLine ? 2 : 1;
        if (style->Enabled()) {
            if (selected)
                tabDetails = style->GetElementDetails(ttTabItemSelected);
            else if (!custom && IsWindows10OrLater())
                tabDetails = style->GetElementDetails(ttTabItemLeftEdgeHot);
            else
                tabDetails = style->GetElementDetails(ttTabItemHot);
            style->DrawElement(dc, tabDetails, er, nullptr, CurrentPPI());
            tabElement = true;
            if (fonts && !ElementTextColor(style, tabDetails, textColor))
                textColor = GetStyleSystemColor(clBtnText, this);
            // A hot or selected tab keeps its separator just under a custom style whose element
            // left the right edge pixel unchanged; otherwise a second line would appear beside the
            // style's own edge.
            separator = separator && custom && Canvas->Pixel(TR.Right - 1, cy) == edgeBefore;
        } else if (selected) {
            Canvas->Brush()->SetStyle(bsSolid);
            Canvas->Brush()->SetColor(clBtnFace);
            Canvas->FillRect(er);
            Canvas->Brush()->SetColor(clBtnShadow);
            Canvas->FillRect({er.Left, er.Top, er.Left + 1, er.Bottom});
            Canvas->FillRect({er.Left, er.Top, er.Right, er.Top + 1});
            Canvas->FillRect({er.Right - 1, er.Top, er.Right, er.Bottom});
            separator = false;
        }
    }
    // Sampled after the tab's background and before the icon and caption, so that the focus
    // rectangle at the end can use the background's colour.
    const TColor focusColor = Canvas->Pixel(CenterX(TR), cy);

    if (FTabOptions->ShowCloseButton() &&
        (!FTabOptions->ShowCloseButtonForActiveStateOnly() || hot || selected)) {
        const TRect cr = GetCloseButtonRect(TR);
        // With text ending at 214 and an 18 pixel button starting at 196, the text now ends at
        // 194, two pixels short of it. A tab that shows its cross just while hot or selected gives
        // this room to the caption the rest of the time.
        textRect.Right -= cr.Width() + 2;
        TColor glyph = GetStyleSystemColor(FForegroundColor, this);
        if (style->Enabled()) {
            if (closeHot) {
                auto details = style->GetElementDetails(closeDown ? ttbButtonPressed : ttbButtonHot);
                style->DrawElement(dc, details, cr, nullptr, CurrentPPI());
                ElementTextColor(style, details, glyph);
            } else if (tabElement) {
                ElementTextColor(style, tabDetails, glyph);
            }
        } else {
            RECT r = cr;
            DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (closeHot && closeDown ? DFCS_PUSHED : 0));
        }
        // The scale is held at 1 or more for the stroke alone, so the cross is at least two pixels
        // thick. At 1.5 it is 12 high with a thickness of 3; at 1.25 it is 10 high, and 2.5 rounds
        // to 2.
        const double scale = std::max(1.0, static_cast<double>(ScaleFactor()));
        DrawCross(dc, cr, RoundHalfEven(8 * ScaleFactor()), RoundHalfEven(2 * scale), glyph);
    }
    if (FTabOptions->ShowFormIcon()) {
        const TRect ir = GetIconRect(tab, TR);
        if (HICON icon = tab->Icon())
            DrawIconEx(dc, ir.Left, ir.Top, icon, ir.Width(), ir.Height(), 0, nullptr, DI_NORMAL);
        // The text moves past the icon's place even if the tab has no icon, in line with the width
        // MeasureTab reserved.
        textRect.Left = ir.Right + ScaleValue(5);
    }
    const std::wstring caption = GetTabCaption(tab->Form());
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(textColor);
    Canvas->Brush()->SetStyle(bsClear);
    {
        // The inner block ends the font selection before the canvas is used again for the
        // separator and the focus rectangle.
        TSelectGuard font(dc, Canvas->Font()->Handle());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ColorToRGB(textColor));
        RECT r = textRect;
        // Only a caption cut by the width limits is shortened: one that fits shows whole, the last
        // glyph's overhang included (the measured extent can be a pixel or two short of it).
        const bool cut = tab->TextTruncated() || FTabWidth > ScaleValue(80);
        // MeasureTab reports a fixed width as not truncated, so cut also tests for a fixed width
        // above the floor. Without that test a long caption in a fixed tab would be drawn
        // unclipped over its neighbour.
        const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
                           (!cut                          ? DT_NOCLIP
                            : FTabOptions->PathEllipsis() ? DT_PATH_ELLIPSIS
                                                          : DT_END_ELLIPSIS);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DrawTextBiDiModeFlags(flags));
    }
    Canvas->Brush()->SetStyle(bsSolid);
    if (separator) {
        Canvas->Brush()->SetColor(GetStyleSystemColor(FForegroundColor, this));
        // The separator lies in the column just right of the tab, outside TR, and is drawn
        // translucent.
        FillAlphaRect(Canvas, {TR.Right, TR.Top + ScaleValue(4), TR.Right + 1, TR.Bottom - ScaleValue(4)},
                      50);
    }
    if (Index == FFocusedTabIndex && Focused()) {
        Canvas->Brush()->SetColor(focusColor);
        Canvas->Font()->SetColor(textColor);
        SetTextColor(dc, ColorToRGB(textColor));
        Canvas->DrawFocusRect({TR.Left + 4, TR.Top + 4, TR.Right - 4, TR.Bottom - 4});
    }
}

// Empty bar counts as transparent to hit testing; a drawn tab or the menu button does not.
bool TzkCustomFormTabsBar::IsHitTestTransparentPoint(TPoint P) {
    return TabIndexAtPos(P) < 0 && !GetTabsMenuButtonRect().Contains(P);
}

// ---------------------------------------------------------------- mouse

void TzkCustomFormTabsBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    HideTabHint();
    const TPoint p{X, Y};
    // The cases below are tried in a fixed order: icon menu, minimized form, menu button, tab,
    // close button, empty bar. Each one returns, so a press has a single effect.
    const int index = TabIndexAtPos(p);
    TzkFormTabsBarTab* tab = index >= 0 ? FTabs->GetItem(index) : nullptr;
    // The icon opens the form's system menu where the form has one; on a form without one (a
    // borderless document) it is part of the tab.
    const bool sysMenu = tab && tab->Form() && tab->Form()->HandleAllocated() &&
                         (GetWindowLongW(tab->Form()->Handle(), GWL_STYLE) & WS_SYSMENU);
    if (sysMenu && FTabOptions->ShowFormIcon() && FTabOptions->ShowFormSystemMenu() &&
        GetIconRect(tab, tab->BoundsRect()).Contains(p)) {
        // Opens at the tab's lower left corner and returns before the press is recorded, so it
        // neither activates the form nor starts a drag.
        ShowFormSystemMenu(tab->Form(), ClientToScreen({tab->BoundsRect().Left, tab->BoundsRect().Bottom}));
        return;
    }
    const bool onClose = tab && tab->CloseButtonMouseIn() && FLayout.CloseRect(index).Contains(p);
    // A minimized form is restored, not just activated, and since FMouseDownX is not set this
    // press cannot turn into a drag. The close button is excluded so that such a form can be
    // closed without being restored first.
    if (tab && !onClose && IsFormMinimized(tab->Form())) {
        RestoreTabForm(tab);
        return;
    }
    if (FShowTabsMenuButton && FTabsMenuButtonMouseIn && GetTabsMenuButtonRect().Contains(p)) {
        FTabsMenuButtonDown = true;
        RePaintControl();
        // Resets the button's look when the menu call returns, whichever way it ends. The hover
        // flag is cleared too, and the next mouse move sets it again if the mouse is still there.
        struct TUp {
            TzkCustomFormTabsBar* Bar;
            ~TUp() {
                Bar->FTabsMenuButtonDown = false;
                Bar->FTabsMenuButtonMouseIn = false;
                Bar->RePaintControl();
            }
        } up{this};
        ShowTabsMenu();
        return;
    }
    if (tab && !onClose) {
        // Records a possible drag, which MouseMove starts once the mouse has gone far enough. This
        // comes before ShowTabForm, so that if showing the form cuts the press short, CancelMouse
        // can still clear it.
        FMouseDownX = X;
        FMouseDragTabX = tab->BoundsRect().Left;
        ShowTabForm(tab);
        return;
    }
    if (tab && onClose) {
        // Pressing the cross just remembers the tab; MouseUp closes the form if the release is on
        // the same button.
        FMouseCaptureTab = tab;
        RePaintControl();
        return;
    }
    if (!tab && FDragForm) {
        if (Shift.Contains(ssDouble)) {
            OnFormDraggingAreaDblClick(this);
        } else {
            FFormDragger.Begin(this, FDragTopForm);
            OnStartFormDragging(this);
        }
    }
}

void TzkCustomFormTabsBar::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseMove(Shift, X, Y);
    const TPoint p{X, Y};
    // While the whole form is being dragged the mouse does nothing else here: no hover, no hint,
    // no tab drag.
    if (FFormDragger.Dragging()) {
        OnFormDragging(this);
        FFormDragger.Move();
        return;
    }
    // Setting a timer with the same id restarts it, so it fires about half a second after the last
    // move. Dispatch then checks whether the cursor is still over the bar, which catches a mouse
    // that left without a leave message.
    if (HandleAllocated())
        SetTimer(Handle(), TabMouseLeaveTimerId, 500, nullptr);
    if (FShowTabsMenuButton && FMouseDragTabIndex < 0) {
        const bool in = GetTabsMenuButtonRect().Contains(p);
        if (in != FTabsMenuButtonMouseIn) {
            FTabsMenuButtonMouseIn = in;
            if (in) {
                HideTabHint();
                // Forgets the last entered tab, so going back to it from the button counts as a
                // new entry and can show its hint again.
                FTabHintTabIndex = -1;
            }
            if (in)
                SetHotTab(-1, false);
            RePaintControl();
        }
        if (in)
            return;
    }
    // A drag needs the left button still down: a release lost to another window ends it here.
    if (FMouseDownX >= 0 && !Shift.Contains(ssLeft))
        EndTabDrag();
    // The distance must exceed the threshold: at unscaled size a press at 100 is still a click at
    // 105 and becomes a drag at 106.
    if (FTabOptions->Draggable() && FMouseDownX >= 0 && FMouseDragTabIndex < 0 &&
        std::abs(X - FMouseDownX) > ScaleValue(5)) {
        // The tab is looked up where the press was, not where the mouse is now, so a quick move
        // into the neighbour still drags the tab that was pressed.
        FMouseDragTabIndex = TabIndexAtPos({FMouseDownX, Height() / 2});
        if (FMouseDragTabIndex >= 0)
            FMouseDragTabX = FTabs->GetItem(FMouseDragTabIndex)->BoundsRect().Left;
    }
    if (FMouseDragTabIndex >= 0 && FMouseDragTabIndex < FTabs->Count()) {
        TzkFormTabsBarTab* dragged = FTabs->GetItem(FMouseDragTabIndex);
        const int w = dragged->BoundsRect().Width();
        // Movement is taken in steps from the previous position, so FMouseDownX moves along and is
        // no longer the place of the press once a drag runs.
        const int step = X - FMouseDownX;
        FMouseDownX = X;
        const int target = TabIndexAtPos({FMouseDragTabX + w / 2, Height() / 2});
        FMouseDragTabX += step;
        if (target >= 0 && target != FMouseDragTabIndex) {
            const int targetCenter = CenterX(FTabs->GetItem(target)->BoundsRect());
            // The tabs change places when the dragged one's leading edge passes the target's
            // centre in the direction of movement. A tab 100 wide at 200 has its centre in a
            // target from 250 to 350; a step of 3 puts its right edge at 303, past the centre at
            // 300, and they swap. Asking for the direction keeps tabs of unequal width from
            // flipping back and forth.
            const bool left = step < 0 && target < FMouseDragTabIndex && FMouseDragTabX < targetCenter;
            const bool right = step > 0 && target > FMouseDragTabIndex && FMouseDragTabX + w > targetCenter;
            if (left || right) {
                // The drag and hover indexes name positions, so they must follow the move at once.
                // The focused tab is set to the selected one.
                dragged->SetIndex(target);
                FFocusedTabIndex = GetActiveTabIndex();
                FMouseDragTabIndex = target;
                FTabHotIndex = target;
            }
        }
        RePaintControl();
        if (FLayout.ScrollShown && HandleAllocated()) {
            const TRect R = GetTabsRect();
            const int direction = FMouseDragTabX < R.Left                     ? -1
                                  : FMouseDragTabX + w > FLayout.VisibleRight ? 1
                                                                              : 0;
            FDragScrollDirection = direction;
            // The timer is started once per stay beyond the edge. Starting it again on each move
            // would reset its interval, and scrolling would stall while the mouse keeps moving.
            if (direction != 0 && !FDragScrolling) {
                FDragScrolling = true;
                SetTimer(Handle(), TabDragScrollTimerId, 100, nullptr);
            } else if (direction == 0 && FDragScrolling) {
                FDragScrolling = false;
                KillTimer(Handle(), TabDragScrollTimerId);
            }
        }
        return;
    }
    // Hover.
    const int index = TabIndexAtPos(p);
    // The hint belongs to one entry into a tab: leaving the tab (for another, for empty bar) hides it,
    // and moving within it neither hides nor shows it again.
    if (index != FTabHintTabIndex) {
        HideTabHint();
        FTabHintTabIndex = index;
        if (index >= 0 && !TabHintText(index).empty())
            StartTabHint(index);
    }
    // Tracked separately from the tab, because moving on or off the cross within one tab also
    // needs a repaint.
    const bool closeHot = index >= 0 && FLayout.CloseRect(index).Contains(p);
    if (index != FTabHotIndex || closeHot != FCloseButtonHot) {
        SetHotTab(index, closeHot);
        RePaintControl();
    }
}

void TzkCustomFormTabsBar::SetHotTab(int Index, bool CloseButtonHot) {
    if (Index == FTabHotIndex && CloseButtonHot == FCloseButtonHot)
        return;
    FTabHotIndex = Index;
    // The close button cannot be hot without a hot tab, whatever the caller passes.
    FCloseButtonHot = Index >= 0 && CloseButtonHot;
    Invalidate();
}

void TzkCustomFormTabsBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseUp(Button, Shift, X, Y);
    const TPoint p{X, Y};
    if (Button == mbRight) {
        const int index = TabIndexAtPos(p);
        if (index >= 0 && FTabOptions->ShowFormSystemMenu())
            ShowFormSystemMenu(FTabs->GetItem(index)->Form(), ClientToScreen(p));
        return;
    }
    if (Button != mbLeft)
        return;
    if (FFormDragger.Dragging()) {
        FFormDragger.End();
        OnStopFormDragging(this);
    }
    // Ends a running drag and also drops a plain click's pending press; otherwise a later move
    // could start a drag from it.
    EndTabDrag();
    if (FTabOptions->ShowCloseButton() && FMouseCaptureTab) {
        // The captured tab is cleared before the form closes, since closing may remove the tab.
        // After CloseTabForm the local pointer is not used again.
        TzkFormTabsBarTab* tab = std::exchange(FMouseCaptureTab, nullptr);
        // The release has to be on the button of the tab that was pressed, at its place in the
        // current layout. Letting go elsewhere cancels the close.
        if (FLayout.CloseRect(tab->Index()).Contains(p)) {
            RePaintControl();
            CloseTabForm(tab);
        } else {
            RePaintControl();
        }
    }
    SetMouseCapture(false);
}

void TzkCustomFormTabsBar::EndTabDrag() {
    // Cleared before the early return, because a press that has not become a drag yet must be
    // dropped too.
    FMouseDownX = -1;
    if (FMouseDragTabIndex < 0)
        return;
    FMouseDragTabIndex = -1;
    FDragScrolling = false;
    if (HandleAllocated())
        KillTimer(Handle(), TabDragScrollTimerId);
    RePaintControl();
}

// Undoes a press without carrying it out: unlike MouseUp it forgets the pressed close button and
// closes nothing.
void TzkCustomFormTabsBar::CancelMouse() {
    EndTabDrag();
    if (FMouseCaptureTab) {
        FMouseCaptureTab = nullptr;
        RePaintControl();
    }
    if (FFormDragger.Dragging()) {
        FFormDragger.End();
        OnStopFormDragging(this);
    }
}

void TzkCustomFormTabsBar::CloseTabForm(TzkFormTabsBarTab* Tab) {
    TForm* form = Tab->Form();
    if (!form)
        return;
    // Under a style, a document closed behind a maximized one: the client is redrawn once, after
    // the close and what it posted.
    TCustomStyleServices* style = StyleServices(form);
    const bool styled = style && !style->IsSystemStyle();
    // The client window is found before the close, while the form is still there to ask. The guard
    // lives to the end of the method, so it also spans the message processing below.
    TRedrawGuard redraw(styled ? MaximizedMDIClient(form) : nullptr);
    // Closing may free the form and take its tab along, so neither is used after this call.
    form->Close();
    if (styled && Application)
        Application->ProcessMessages();
}

void TzkCustomFormTabsBar::DragScrollStep() {
    // The timer ends itself once there is nothing left to scroll: the tabs fit, the drag is over,
    // or the tab is back inside the edges.
    if (!FLayout.ScrollShown || FMouseDragTabIndex < 0 || FDragScrollDirection == 0) {
        FDragScrolling = false;
        if (HandleAllocated())
            KillTimer(Handle(), TabDragScrollTimerId);
        return;
    }
    // ScrollBy reports nothing, so the first index is compared before and after. No change means
    // the end was reached, and the dragged tab stays where it is.
    const int before = FLayout.FirstDrawIndex;
    ScrollBy(FDragScrollDirection);
    if (FLayout.FirstDrawIndex == before)
        return;
    // The dragged tab moves to the newly drawn end.
    TzkFormTabsBarTab* dragged = FTabs->GetItem(FMouseDragTabIndex);
    // Scrolling left puts the dragged tab at the first drawn place, scrolling right at
    // LastContainsIndex. The lower bound keeps that target from falling before the first drawn
    // tab.
    const int target = FDragScrollDirection < 0 ? FLayout.FirstDrawIndex
                                                : std::max(FLayout.FirstDrawIndex, FLayout.LastContainsIndex);
    if (target != FMouseDragTabIndex) {
        dragged->SetIndex(target);
        FMouseDragTabIndex = target;
        FTabHotIndex = target;
        FFocusedTabIndex = GetActiveTabIndex();
    }
    RePaintControl();
}

void TzkCustomFormTabsBar::MouseLeft() {
    // Reached from both the leave message and the timer. Stopping the timer here ends the polling,
    // and a second call just finds the state already reset.
    if (HandleAllocated())
        KillTimer(Handle(), TabMouseLeaveTimerId);
    HideTabHint();
    // Entering the same tab again then counts as a new entry for the hint.
    FTabHintTabIndex = -1;
    SetHotTab(-1, false);
    if (FTabsMenuButtonMouseIn) {
        FTabsMenuButtonMouseIn = false;
        Invalidate();
    }
}

// ---------------------------------------------------------------- hint

bool TzkCustomFormTabsBar::TabHintShowing() const {
    return FTabHintWindow && FTabHintWindow->Showing();
}

std::wstring TzkCustomFormTabsBar::TabHintText(int Index) {
    TzkFormTabsBarTab* tab = FTabs->GetItem(Index);
    TForm* form = tab ? tab->Form() : nullptr;
    if (!form)
        return {};
    std::wstring text =
        FTabOptions->ShowHintForTruncatedCaption() && tab->TextTruncated() ? form->Caption() : std::wstring();
    // The handler runs even when the text is empty, so a program can give a hint to a tab whose
    // caption fits. It runs on entry to the tab and again when the hint is about to show, so its
    // answer may change in between.
    OnGetTabHint(form, text);
    return text;
}

void TzkCustomFormTabsBar::StartTabHint(int Index) {
    if (!HandleAllocated())
        return;
    FTabHintActivatingIndex = Index;
    // The pause is raised to at least 1 ms, and 500 is used without an application object. A call
    // for another tab replaces the pending timer, so one hint at most is waiting.
    SetTimer(Handle(), TabHintShowTimerId,
             static_cast<UINT>(std::max(Application ? Application->HintPause() : 500, 1)), nullptr);
}

void TzkCustomFormTabsBar::ShowTabHint() {
    // Window timers repeat, so this one is stopped first to make it fire once.
    if (HandleAllocated())
        KillTimer(Handle(), TabHintShowTimerId);
    const int index = std::exchange(FTabHintActivatingIndex, -1);
    // Tabs may have gone during the pause, so the remembered index is checked again before it is
    // used.
    if (index < 0 || index >= FTabs->Count() || !FTabHintWindow)
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    // The cursor is asked for anew: if it moved on, or the tabs moved beneath it, the hint would
    // describe the wrong tab.
    if (TabIndexAtPos(ScreenToClient({cursor.x, cursor.y})) != index)
        return;
    TzkFormTabsBarTab* tab = FTabs->GetItem(index);
    const std::wstring text = TabHintText(index);
    if (text.empty())
        return;
    TRect work = Screen ? Screen->MonitorFromWindow(Handle()).WorkareaRect : TRect{};
    // Half the work area's width, but at least 100: 1920 gives 960, and without a screen object
    // the empty rect gives 100.
    const int maxWidth = std::max(100, work.Width() / 2);
    FTabHintWindow->Show(this, text, ClientToScreen({tab->BoundsRect().Left, tab->BoundsRect().Bottom}),
                         maxWidth);
    FTabHintActiveIndex = index;
    SetTimer(Handle(), TabHintHideTimerId,
             static_cast<UINT>(std::max(Application ? Application->HintHidePause() : 2500, 1)), nullptr);
}

void TzkCustomFormTabsBar::HideTabHint() {
    if (HandleAllocated()) {
        // Stops a hint that is waiting as well as one that shows. FTabHintTabIndex is left alone,
        // so a hint that timed out does not come back until the mouse enters a tab anew.
        KillTimer(Handle(), TabHintShowTimerId);
        KillTimer(Handle(), TabHintHideTimerId);
    }
    FTabHintActivatingIndex = -1;
    FTabHintActiveIndex = -1;
    if (FTabHintWindow)
        FTabHintWindow->Hide();
}

// ---------------------------------------------------------------- messages

void TzkCustomFormTabsBar::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Asks for the arrow keys, which a dialog would otherwise use to move between controls.
        Message.Result = DLGC_WANTARROWS;
        return;
    case WM_ERASEBKGND:
        // Reports the background as erased, so there is no separate erase to flicker before
        // DrawControl paints.
        Message.Result = 1;
        return;
    case WM_SIZE:
        // Laid out before the control's own handling, which may paint at the new size at once.
        RelayoutForSize();
        break;
    case WM_TIMER:
        switch (Message.WParam) {
        case TabHintHideTimerId:
            HideTabHint();
            return;
        case TabHintShowTimerId:
            ShowTabHint();
            return;
        case TabMouseLeaveTimerId: {
            POINT cursor{};
            GetCursorPos(&cursor);
            // The timer keeps repeating while the cursor is over the bar; MouseLeft stops it.
            if (WindowFromPoint(cursor) != Handle())
                MouseLeft();
            return;
        }
        case TabDragScrollTimerId:
            DragScrollStep();
            return;
        }
        break;
    case CM_MOUSELEAVE:
        TzkCustomControl::Dispatch(Message);
        MouseLeft();
        return;
    // What the tabs' widths depend on changed.
    case CM_FONTCHANGED:
        // The inherited handling runs first so that the comparison sees the control after the
        // change.
        TzkCustomControl::Dispatch(Message);
        if (FontChangesLayout())
            CalcTabRects();
        return;
    case CM_STYLECHANGED:
        TzkCustomControl::Dispatch(Message);
        CalcTabRects();
        return;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // The rule object passes the message on to the inherited handling through the lambda, so
        // the case must return and not reach the call at the bottom, which would handle it twice.
        if (FPressCut.Dispatch(Message, Handle(), [this](TMessage& M) { TzkCustomControl::Dispatch(M); }))
            CancelMouse();
        return;
    case WM_MOUSEWHEEL:
        if (FMouseWheelScroll && FLayout.ScrollShown) {
            // One tab per message whatever the wheel's distance: a delta of 240 moves as far as
            // 120. A positive delta moves toward the last tab.
            ScrollBy(GET_WHEEL_DELTA_WPARAM(Message.WParam) > 0 ? 1 : -1);
            Message.Result = 0;
            return;
        }
        break;
    case WM_SETFOCUS:
        TzkCustomControl::Dispatch(Message);
        // The keyboard focus must be on a tab that can be seen, so a focused tab scrolled out of
        // view, or none, is replaced by the first drawn one, or by -1 when there are no tabs.
        if (!FLayout.Drawn(FFocusedTabIndex))
            FFocusedTabIndex = FTabs->Count() > 0 ? FLayout.FirstDrawIndex : -1;
        RePaintControl();
        return;
    case WM_KILLFOCUS:
        TzkCustomControl::Dispatch(Message);
        // Repaints to take away the focus rectangle, which an empty bar does not have.
        if (FTabs->Count() > 0)
            RePaintControl();
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

} // namespace zk
