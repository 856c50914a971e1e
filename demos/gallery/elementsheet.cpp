/*
 * Paints a two-column table of themed elements with the style in force for the sheet. Rows
 * describes the table as plain data, a label and a list of cells for each row, and DrawControl
 * walks through it, scales the sizes to the current DPI and draws each element with its text on
 * top. Both the table and the style are fetched anew on each paint, so nothing has to be refreshed
 * after a style change except the picture itself.
 */
#include "demos/gallery/elementsheet.h"
#include <vector>

namespace gallery {

namespace {

// One element to draw. Text is only a pointer, so it has to outlive the table; the string literals
// used here do. A cell without text is drawn as the bare element.
struct TCell {
    TThemedElementDetails Details;
    int Width, Height;             // at 96 DPI; 0 takes the element's own size
    const wchar_t* Text = nullptr; // drawn in the element's text colour
};

// One labelled line of the sheet. OnCaption comes last and has a default, so most rows leave it
// out of their braces and only the window button rows pass true.
struct TRow {
    const wchar_t* Label;
    std::vector<TCell> Cells;
    bool OnCaption = false; // window buttons are shown on the caption they belong to
};

// The type of the enumerator selects the ThemedDetails call, so values of different element enums
// end up as the same TCell and can share a row.
template <class E> TCell Cell(E e, int w, int h, const wchar_t* text = nullptr) {
    return {ThemedDetails(e), w, h, text};
}

// Builds the table in display order. DrawControl splits it by position alone: with the present 20
// rows the first ten go left and the rest, from the spin buttons on, go right. Adding a row can
// therefore move others to the other column.
std::vector<TRow> Rows() {
    std::vector<TRow> rows;
    rows.push_back(
        {L"Push button",
         {Cell(tbPushButtonNormal, 78, 26, L"Normal"), Cell(tbPushButtonHot, 78, 26, L"Hot"),
          Cell(tbPushButtonPressed, 78, 26, L"Pressed"), Cell(tbPushButtonDisabled, 78, 26, L"Disabled"),
          Cell(tbPushButtonDefaulted, 78, 26, L"Default")}});
    // The loop walks through neighbouring enumerators, both ends included, and so relies on the
    // enum listing the check box states without a gap. The zero sizes make DrawControl ask the
    // style for the size of the box.
    TRow check{L"Check box", {}};
    for (int i = static_cast<int>(tbCheckBoxUncheckedNormal); i <= static_cast<int>(tbCheckBoxMixedDisabled);
         ++i)
        check.Cells.push_back(Cell(static_cast<TThemedButton>(i), 0, 0));
    rows.push_back(check);
    // Built like the check box row: a run of enumerators drawn in the element's own size.
    TRow radio{L"Radio button", {}};
    for (int i = static_cast<int>(tbRadioButtonUncheckedNormal);
         i <= static_cast<int>(tbRadioButtonCheckedDisabled); ++i)
        radio.Cells.push_back(Cell(static_cast<TThemedButton>(i), 0, 0));
    rows.push_back(radio);
    // The wide cells are the face of a read-only combo box, the 17-pixel ones its drop-down button
    // as a separate element.
    rows.push_back(
        {L"Combo box",
         {Cell(tcReadOnlyNormal, 78, 24, L"Normal"), Cell(tcReadOnlyHot, 78, 24, L"Hot"),
          Cell(tcReadOnlyPressed, 78, 24, L"Pressed"), Cell(tcReadOnlyDisabled, 78, 24, L"Disabled"),
          Cell(tcDropDownButtonNormal, 17, 22), Cell(tcDropDownButtonHot, 17, 22),
          Cell(tcDropDownButtonPressed, 17, 22), Cell(tcDropDownButtonDisabled, 17, 22)}});
    rows.push_back(
        {L"Edit",
         {Cell(teEditBorderNoScrollNormal, 78, 24, L"Normal"), Cell(teEditBorderNoScrollHot, 78, 24, L"Hot"),
          Cell(teEditBorderNoScrollFocused, 78, 24, L"Focused"),
          Cell(teEditBorderNoScrollDisabled, 78, 24, L"Disabled")}});
    // Three enums meet in this row: header items, grid cells, and a selected cell of a grid that
    // lacks the focus.
    rows.push_back({L"Header, grid",
                    {Cell(thHeaderItemNormal, 70, 22, L"Header"), Cell(thHeaderItemHot, 70, 22, L"Hot"),
                     Cell(thHeaderItemPressed, 70, 22, L"Pressed"), Cell(tgCellNormal, 60, 22, L"Cell"),
                     Cell(tgCellSelected, 60, 22, L"Selected"),
                     Cell(tmcGridCellBackgroundSelectedNotFocused, 60, 22, L"Inactive")}});
    rows.push_back({L"Tabs",
                    {Cell(ttTabItemNormal, 70, 24, L"Normal"), Cell(ttTabItemHot, 70, 24, L"Hot"),
                     Cell(ttTabItemSelected, 70, 24, L"Selected"),
                     Cell(ttTabItemDisabled, 70, 24, L"Disabled"), Cell(ttPane, 70, 24)}});
    rows.push_back({L"Tool button",
                    {Cell(ttbButtonNormal, 56, 26, L"Normal"), Cell(ttbButtonHot, 56, 26, L"Hot"),
                     Cell(ttbButtonPressed, 56, 26, L"Pressed"), Cell(ttbButtonDisabled, 56, 26, L"Off"),
                     Cell(ttbButtonChecked, 56, 26, L"Checked"), Cell(ttbSplitButtonDropDownHot, 14, 26)}});
    // The run from the up arrow to the right arrow covers the directions and their states in enum
    // order.
    TRow arrows{L"Scroll arrows", {}};
    for (int i = static_cast<int>(tsArrowBtnUpNormal); i <= static_cast<int>(tsArrowBtnRightDisabled); ++i)
        arrows.Cells.push_back(Cell(static_cast<TThemedScrollBar>(i), 17, 17));
    rows.push_back(arrows);
    // These thumbs are taller than the 28-pixel band of a row. Centred, they reach from y - 6 to y
    // + 34 at 96 DPI, which still fits the row step of 36; much taller cells would touch the next
    // row.
    rows.push_back({L"Scroll thumb",
                    {Cell(tsThumbBtnVertNormal, 17, 40), Cell(tsThumbBtnVertHot, 17, 40),
                     Cell(tsThumbBtnVertPressed, 17, 40), Cell(tsThumbBtnVertDisabled, 17, 40),
                     Cell(tsUpperTrackVertNormal, 17, 40), Cell(tsThumbBtnHorzNormal, 60, 17),
                     Cell(tsSizeBoxRightAlign, 17, 17)}});
    TRow spin{L"Spin buttons", {}};
    for (int i = static_cast<int>(tsUpNormal); i <= static_cast<int>(tsDownDisabled); ++i)
        spin.Cells.push_back(Cell(static_cast<TThemedSpin>(i), 17, 11));
    rows.push_back(spin);
    rows.push_back({L"Caption",
                    {Cell(twCaptionActive, 150, 26, L"Active caption"),
                     Cell(twCaptionInactive, 150, 26, L"Inactive caption"),
                     Cell(twSmallCaptionActive, 110, 20, L"Small caption")}});
    // The closing true sets OnCaption, so a caption strip is drawn behind these buttons.
    rows.push_back({L"Close button",
                    {Cell(twCloseButtonNormal, 30, 22), Cell(twCloseButtonHot, 30, 22),
                     Cell(twCloseButtonPushed, 30, 22), Cell(twCloseButtonDisabled, 30, 22),
                     Cell(twSmallCloseButtonNormal, 18, 16), Cell(twSmallCloseButtonHot, 18, 16),
                     Cell(twMDICloseButtonNormal, 18, 16)},
                    true});
    rows.push_back(
        {L"Window buttons",
         {Cell(twMinButtonNormal, 30, 22), Cell(twMinButtonHot, 30, 22), Cell(twMaxButtonNormal, 30, 22),
          Cell(twMaxButtonHot, 30, 22), Cell(twRestoreButtonNormal, 30, 22),
          Cell(twRestoreButtonPushed, 30, 22), Cell(twHelpButtonNormal, 30, 22),
          Cell(twMDIMinButtonNormal, 18, 16), Cell(twMDIRestoreButtonNormal, 18, 16)},
         true});
    rows.push_back(
        {L"Menu bar",
         {Cell(tmMenuBarBackgroundActive, 60, 22, L"Bar"), Cell(tmMenuBarItemNormal, 60, 22, L"File"),
          Cell(tmMenuBarItemHot, 60, 22, L"Edit"), Cell(tmMenuBarItemPushed, 60, 22, L"View"),
          Cell(tmMenuBarItemDisabled, 60, 22, L"Off")}});
    rows.push_back({L"Popup menu",
                    {Cell(tmPopupItemNormal, 80, 22, L"Item"), Cell(tmPopupItemHot, 80, 22, L"Hot item"),
                     Cell(tmPopupItemDisabled, 80, 22, L"Disabled"), Cell(tmPopupCheckNormal, 16, 16),
                     Cell(tmPopupBulletNormal, 16, 16), Cell(tmPopupSubMenuNormal, 16, 16),
                     Cell(tmPopupSeparator, 60, 8)}});
    rows.push_back({L"Tooltip, hint",
                    {Cell(tttStandardNormal, 90, 24, L"Tooltip"), Cell(thHintNormal, 90, 24, L"Hint")}});
    rows.push_back({L"Progress, status",
                    {Cell(tpBar, 90, 16), Cell(tpChunk, 50, 14), Cell(tsStatusRoot, 90, 22, L"Status"),
                     Cell(tsPane, 70, 22, L"Pane"), Cell(tsGripper, 14, 14)}});
    // Track and thumb are separate elements and appear side by side here, not put together as a
    // working switch.
    rows.push_back(
        {L"Toggle switch",
         {Cell(ttsTrackOffNormal, 44, 20), Cell(ttsTrackOffHot, 44, 20), Cell(ttsTrackOffDisabled, 44, 20),
          Cell(ttsTrackOnNormal, 44, 20), Cell(ttsTrackOnHot, 44, 20), Cell(ttsTrackOnDisabled, 44, 20),
          Cell(ttsThumbNormal, 12, 12), Cell(ttsThumbDisabled, 12, 12)}});
    rows.push_back({L"Tree, panel",
                    {Cell(ttGlyphClosed, 16, 16), Cell(ttGlyphOpened, 16, 16),
                     Cell(ttItemSelected, 70, 20, L"Selected"), Cell(tpPanelBackground, 60, 22, L"Panel"),
                     Cell(tpPanelBevel, 60, 22), Cell(tbGroupBoxNormal, 60, 22)}});
    return rows;
}

} // namespace

// The background is declared opaque because DrawControl fills the whole area itself.
TElementSheet::TElementSheet(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
}

// Draws from back to front: window colour, label, caption strip where a row wants one, then each
// cell and its text. Positions are computed from the row index, so no layout is stored.
void TElementSheet::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    TCustomStyleServices* style = StyleServices(this);
    const int dpi = CurrentPPI();
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    Canvas->FillRect({0, 0, Width(), Height()});
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(GetStyleSystemColor(clWindowText, this));
    // With a clear brush the label text is drawn without a box of background colour behind it.
    Canvas->Brush()->SetStyle(bsClear);
    HDC dc = Canvas->Handle(); // after the font is set: the handle brings its colour

    auto rows = Rows();
    const int columnWidth = ScaleValue(560), labelWidth = ScaleValue(110), gap = ScaleValue(6);
    // Rounds up, so an odd row goes to the left column: 20 rows give 10 and 21 give 11. It also
    // keeps the column number below at 0 or 1.
    const int perColumn = static_cast<int>((rows.size() + 1) / 2);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // The quotient is the column and the remainder the place in it. At 96 DPI row 13 lands in
        // column 1, place 3, so x0 is 12 + 560 = 572 and y is 10 + 3 * 36 = 118.
        int x0 = ScaleValue(12) + (i / perColumn) * columnWidth;
        int y = ScaleValue(10) + (i % perColumn) * ScaleValue(36);
        RECT label{x0, y, x0 + labelWidth, y + ScaleValue(28)};
        DrawTextW(dc, rows[i].Label, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        int x = x0 + labelWidth;
        // The strip has to be drawn before the cells, which lie on it. It starts one gap left of
        // the first cell and ends 20 scaled pixels before the next column.
        if (rows[i].OnCaption)
            style->DrawElement(dc, style->GetElementDetails(twCaptionActive),
                               {x - gap, y, x0 + columnWidth - ScaleValue(20), y + ScaleValue(28)}, nullptr,
                               dpi);
        for (const TCell& cell : rows[i].Cells) {
            TSize size{ScaleValue(cell.Width), ScaleValue(cell.Height)};
            // Only the width is tested, so a width of 0 replaces the height too. The call is given
            // the DPI, and its result is not scaled again.
            if (cell.Width == 0)
                style->GetElementSize(dc, cell.Details, esActual, size, dpi);
            // Centres the cell in the 28-pixel band: a 22-pixel button starts 3 pixels below y at
            // 96 DPI.
            TRect r = Bounds(x, y + (ScaleValue(28) - size.cy) / 2, size.cx, size.cy);
            style->DrawElement(dc, cell.Details, r, nullptr, dpi);
            if (cell.Text) {
                TRect text = r;
                // clNone names no colour of its own, which leaves the choice to the element and
                // its state.
                style->DrawText(dc, cell.Details, cell.Text, text,
                                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, clNone, dpi);
            }
            // Advances by the size really drawn, so cells measured by the style are spaced like
            // those with a given width.
            x += size.cx + gap;
        }
    }
}

} // namespace gallery
