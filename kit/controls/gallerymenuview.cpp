// The gallery menu's grid layout, its key navigation over the grid, and the painting of the popup.
#include <algorithm>
#include "kit/controls/gallerymenupopup.h"
#include <cmath>
#include "vcl/graphics/gdiguards.h"

namespace zk {

namespace {
// Lengths for 96 dpi scale with halves rounded to even.
int RoundEven(double Value) {
    return static_cast<int>(std::nearbyint(Value));
}
} // namespace

// ---------------------------------------------------------------- layout

TzkGalleryLayout LayoutGalleryMenu(const std::vector<TzkGalleryCell>& Cells, int ImageWidth, int ImageHeight,
                                   int Columns, int HeaderHeight, double Scale) {
    const int padding = RoundEven(10 * Scale);
    const int a = ImageWidth + padding, b = ImageHeight + padding;
    const int right = Columns * a + 2;
    const int headerHeight = RoundEven(HeaderHeight * Scale);
    TzkGalleryLayout layout;
    int x = 2, y = 2;
    for (const TzkGalleryCell& cell : Cells) {
        if (cell.Header || cell.Button) {
            if (x != 2) // the row has items: a new one
                y += b + 1;
            const int h = cell.Header ? headerHeight : b;
            layout.Rects.emplace_back(2, y, right, y + h);
            y += h + 1;
            x = 2;
        } else {
            layout.Rects.emplace_back(x, y, x + a, y + b);
            x += a;
            if (x + a > right) {
                y += b + 1;
                x = 2;
            }
        }
    }
    layout.Width = Columns * a + 4;
    layout.Height = layout.Rects.empty() ? 4 : layout.Rects.back().Bottom - layout.Rects.front().Top + 4;
    return layout;
}

// ---------------------------------------------------------------- keys

namespace {
int FirstSelectable(const std::vector<TzkGalleryCell>& Cells) {
    for (int i = 0; i < static_cast<int>(Cells.size()); ++i)
        if (Cells[i].Selectable)
            return i;
    return -1;
}
int LastSelectable(const std::vector<TzkGalleryCell>& Cells) {
    for (int i = static_cast<int>(Cells.size()) - 1; i >= 0; --i)
        if (Cells[i].Selectable)
            return i;
    return -1;
}
} // namespace

int NavigateGalleryMenu(WORD Key, int Hot, const std::vector<TzkGalleryCell>& Cells,
                        const std::vector<TRect>& Rects) {
    const int count = static_cast<int>(std::min(Cells.size(), Rects.size()));
    if (Hot < -1 || Hot >= count)
        Hot = -1;
    // The wraps and the first step land on the nearest item that can be chosen, never on a header
    // or a disabled item.
    switch (Key) {
    case VK_LEFT: {
        const bool atStart = Hot <= 0 || (Hot == 1 && Cells[0].Header && count >= 2);
        if (atStart)
            return LastSelectable(Cells);
        for (int i = Hot - 1; i >= 0; --i)
            if (Cells[i].Selectable)
                return i;
        return Hot;
    }
    case VK_RIGHT:
        if (Hot == -1 || Hot == count - 1)
            return FirstSelectable(Cells);
        for (int i = Hot + 1; i < count; ++i)
            if (Cells[i].Selectable)
                return i;
        return Hot;
    case VK_UP:
        if (Hot == -1)
            return LastSelectable(Cells);
        for (int i = Hot - 1; i >= 0; --i)
            if (Cells[i].Selectable && Rects[i].Top < Rects[Hot].Top &&
                (Cells[i].Button || Rects[i].Left == Rects[Hot].Left))
                return i;
        return Hot;
    case VK_DOWN:
        if (Hot == -1)
            return FirstSelectable(Cells);
        for (int i = Hot + 1; i < count; ++i)
            if (Cells[i].Selectable && Rects[i].Top > Rects[Hot].Top &&
                (Cells[i].Button || Rects[i].Left == Rects[Hot].Left))
                return i;
        return Hot;
    default:
        return Hot;
    }
}

// ---------------------------------------------------------------- painting

void TzkGalleryMenuPopupWindow::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    TzkPanel::DrawControl(Canvas, CtrlState);
    if (!FMenu)
        return;
    const TControl* styleControl = FMenu->OwnerControl();
    if (!styleControl && Screen)
        styleControl = Screen->ActiveForm();
    if (!styleControl)
        styleControl = this;
    if (FMenu->BackgroundStyle() == zkgmToolBar)
        DrawStyledFrame(Canvas, TRect(0, 0, Width(), Height()), styleControl);

    const int selected = FMenu->ShowSelectedItem() ? FMenu->ItemIndex() : -1;
    const int count = std::min(FMenu->Items()->Count(), static_cast<int>(FLayout.Rects.size()));
    for (int i = 0; i < count; ++i) {
        TzksCtrlState state = zksNormal;
        if (i == selected && !FItemDown)
            state = zksPressed;
        else if (i == FMouseInItem)
            state = FItemDown ? zksPressed : zksHot;
        TSaveDCGuard saved(Canvas->Handle());
        DrawItem(Canvas, i, state, styleControl);
    }
}

void TzkGalleryMenuPopupWindow::DrawItem(TCanvas* Canvas, int Index, TzksCtrlState State,
                                         const TControl* StyleControl) {
    TzkGalleryMenuItem* item = FMenu->Items()->Items(Index);
    const TRect r = FLayout.Rects[Index];
    if (item->Header()) {
        DrawHeader(Canvas, item, r, StyleControl);
        return;
    }
    if (item->Button()) {
        DrawButton(Canvas, item, r, item->Enabled() ? State : zksDisabled, StyleControl);
        return;
    }
    if (State == zksHot || State == zksPressed)
        DrawToolButtonFace(Canvas, r, State, StyleControl);
    TCustomImageList* images = FMenu->Images();
    const int index = item->ImageIndex();
    if (!images || index < 0 || index >= images->Count())
        return;
    const int x = r.Left + r.Width() / 2 - images->Width() / 2;
    const int y = r.Top + r.Height() / 2 - images->Height() / 2;
    if (!item->Enabled() && images->ClassNameIs(L"TVirtualImageList"))
        DrawImageListImageAlpha(Canvas, x, y, images, index, 100);
    else
        images->Draw(Canvas, x, y, index, item->Enabled());
}

void TzkGalleryMenuPopupWindow::DrawButton(TCanvas* Canvas, TzkGalleryMenuItem* Item, TRect R,
                                           TzksCtrlState State, const TControl* StyleControl) {
    TColor textColor = GetStyleSystemColor(clBtnText, StyleControl);
    if (State == zksHot || State == zksPressed || State == zksDisabled) {
        textColor = GetToolButtonTextColor(State, StyleControl);
        DrawToolButtonFace(Canvas, R, State, StyleControl);
    }
    Canvas->Font()->Assign(FMenu->ItemFont());
    Canvas->Font()->SetHeight(RoundEven(FMenu->ItemFont()->Height() * FScale));
    Canvas->Font()->SetColor(textColor);
    Canvas->Brush()->SetStyle(bsClear);
    SetBkMode(Canvas->Handle(), TRANSPARENT);
    R.Inflate(-2, -2);
    TCustomImageList* images = FMenu->Images();
    const bool rtl = UseRightToLeftReading();
    if (FMenu->ButtonLeftAlignment() || !FMenu->ButtonGlyphLeftAlignment()) {
        const int margin = FMenu->ButtonLeftAlignment() ? 5 : -1;
        DrawImageAndText(Canvas, R, margin, 5, blGlyphLeft, Item->Caption(), Item->ImageIndex(), images,
                         Item->Enabled(), false, clNone, false, rtl, true, FScale, true);
        return;
    }
    // The image in a square at the left of the row, the caption centred over the whole row.
    const TRect& row = FLayout.Rects[Item->Index()];
    const int side = row.Height();
    const int index = Item->ImageIndex();
    if (images && index >= 0 && index < images->Count())
        images->Draw(Canvas, row.Left + side / 2 - images->Width() / 2,
                     row.Top + side / 2 - images->Height() / 2, index, true);
    DrawAlignedText(Canvas, Item->Caption(), R, taCenter, rtl, false);
}

void TzkGalleryMenuPopupWindow::DrawHeader(TCanvas* Canvas, TzkGalleryMenuItem* Item, const TRect& R,
                                           const TControl* StyleControl) {
    Canvas->Font()->Assign(FMenu->HeaderFont());
    Canvas->Font()->SetHeight(RoundEven(FMenu->HeaderFont()->Height() * FScale));
    TRect text = R;
    if (FMenu->HeaderStyle() == zkmhsDefault) {
        DrawHeaderSection(Canvas, R, zksNormal, StyleControl);
        Canvas->Font()->SetColor(GetHeaderTextColor(zksNormal, StyleControl));
    } else {
        TColor btnText = clBtnText, btnFace = clBtnFace;
        if (IsCustomStyle(StyleControl)) {
            btnText = GetStyleSystemColor(clBtnText, StyleControl);
            btnFace = GetStyleSystemColor(clBtnFace, StyleControl);
        }
        const TColor line = MixColors(btnText, btnFace);
        Canvas->Font()->SetColor(line);
        Canvas->Brush()->SetColor(line);
        Canvas->FillRect(TRect(R.Left + 2, R.Bottom - 2, R.Right - 2, R.Bottom));
        text.Top = R.Bottom - Canvas->TextHeight(L"Wg") - 6;
    }
    text.Left += 5;
    text.Right -= 5;
    Canvas->Brush()->SetStyle(bsClear);
    SetBkMode(Canvas->Handle(), TRANSPARENT);
    RECT rc = text;
    const std::wstring& caption = Item->Caption();
    DrawTextW(Canvas->Handle(), caption.c_str(), static_cast<int>(caption.size()), &rc,
              DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT));
}

} // namespace zk
