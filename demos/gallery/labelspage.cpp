/*
 * Builds a page of sample labels in the constructor and paints the backdrop behind them. AddLabel
 * makes each label as a child owned by the page, and also stores those without auto size in
 * FBoxed. DrawControl fills the page and then walks FBoxed to frame those labels at their current
 * bounds, so a moved label takes its frame along at the next paint.
 */
#include "demos/gallery/labelspage.h"
#include "vcl/stdctrls/edits.h"

namespace gallery {

TLabelsPage::TLabelsPage(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);

    // Three alignments across, three vertical alignments down.
    const wchar_t* const across[] = {L"Left", L"Centre", L"Right"};
    const wchar_t* const down[] = {L"top", L"middle", L"bottom"};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            TzkLabel* l = AddLabel(std::wstring(across[col]) + L", " + down[row],
                                   Bounds(12 + col * 172, 12 + row * 62, 160, 54));
            // TAlignment runs left, right, centre, so the cast needs a swap: column 1 (Centre)
            // becomes 2 and column 2 (Right) becomes 1. The row number is cast to the vertical
            // alignment as it stands.
            l->SetAlignment(static_cast<TAlignment>(col == 0 ? 0 : col == 1 ? 2 : 1));
            l->SetVertAlignment(static_cast<TzkVertAlignment>(row));
        }

    // Word wrap and the two ellipses.
    TzkLabel* wrap = AddLabel(L"Word wrap: this text breaks between its words at the label's width, "
                              L"line after line.",
                              Bounds(540, 12, 220, 80));
    wrap->SetWordWrap(true);
    TzkLabel* end = AddLabel(L"End ellipsis: a line much too long for its label", Bounds(540, 104, 220, 20));
    end->SetShowEllipsis(true);
    TzkLabel* path = AddLabel(L"C:\\Program Files\\Zelkova\\Gallery\\Pages\\Labels\\labelspage.cpp",
                              Bounds(540, 136, 220, 20));
    path->SetShowEllipsis(true);
    path->SetPathEllipsis(true);

    // An accelerator: Alt+N focuses the edit box.
    TzkLabel* accel = AddLabel(L"&Name (Alt+N):", Bounds(12, 212, 0, 0), true);
    auto* edit = new TEdit(this);
    edit->SetBounds(130, 208, 200, 24);
    edit->SetParent(this);
    accel->SetFocusControl(edit);

    // Glow, and auto size with and without it.
    TzkLabel* glow = AddLabel(L"Glowing label", Bounds(12, 256, 0, 0), true);
    glow->Font()->SetSize(14);
    // With the parent font off, the label keeps its size of 14 when the page's font changes.
    glow->SetParentFont(false);
    glow->GlowEffect()->SetEnabled(true);
    TzkLabel* glowBlue = AddLabel(L"Blue glow, offset 2", Bounds(240, 256, 0, 0), true);
    glowBlue->Font()->SetSize(14);
    glowBlue->SetParentFont(false);
    glowBlue->GlowEffect()->SetStyleColors(false);
    glowBlue->GlowEffect()->SetColor(RGBColor(80, 160, 255));
    glowBlue->GlowEffect()->SetOffset(2);
    glowBlue->GlowEffect()->SetEnabled(true);
    TzkLabel* autoLeft = AddLabel(L"Auto size keeps the left edge", Bounds(12, 320, 0, 0), true);
    (void)autoLeft;
    TzkLabel* autoRight =
        AddLabel(L"Auto size, right aligned, keeps the right edge", Bounds(300, 350, 460, 0), true);
    // The alignment is set before the caption is replaced, so that the resize for the new text
    // already happens right aligned.
    autoRight->SetAlignment(taRightJustify);
    autoRight->SetCaption(L"Right aligned: the right edge stays");
    TzkLabel* drag = AddLabel(L"Drag this label to move the window", Bounds(12, 390, 0, 0), true);
    drag->SetDragForm(true);
}

TzkLabel* TLabelsPage::AddLabel(const std::wstring& Caption, const TRect& R, bool AutoSize) {
    auto* l = new TzkLabel(this);
    l->SetAutoSize(AutoSize);
    // Auto-sized labels are passed a rectangle that mainly gives their position, often with a
    // width and height of 0.
    l->SetBoundsRect(R);
    l->SetParent(this);
    l->SetCaption(Caption);
    if (!AutoSize)
        FBoxed.push_back(l);
    return l;
}

void TLabelsPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    Canvas->FillRect({0, 0, Width(), Height()});
    Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnShadow, this));
    for (TzkLabel* l : FBoxed) {
        TRect r = l->BoundsRect();
        // The frame goes one pixel outside the label, where the label's own painting cannot cover
        // it: bounds of (12, 12, 172, 66) give a frame of (11, 11, 173, 67).
        r.Inflate(1, 1);
        Canvas->FrameRect(r);
    }
}

} // namespace gallery
