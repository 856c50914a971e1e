/*
 * Paints a patterned container and translucent cards with GDI+, and supplies the chips, bars, text
 * list and heading painter that the gallery's pages and window are built from. The controls keep
 * small state flags, change them in Dispatch or in a setter, and repaint at once, so the drawing
 * code only reads state. Chips act as one keyboard group: arrows move the focus, while Space and
 * Enter click. In the list, scroll bar and wheel input goes through ScrollTo, which keeps the top
 * line in range and the bar in step.
 */
#include "demos/gallery/showcase.h"
#include <gdiplus.h>
#include <algorithm>
#include <string>
#include "kit/controls/buttongroupkeys.h"
#include "kit/drawutils/highcontrast.h"
#include "kit/drawutils/selections.h"

namespace gallery {

namespace {

// System colours such as clBtnFace are indexes, not RGB values, so they are resolved before the
// channels are taken out.
Gdiplus::Color ToGP(TColor c, BYTE alpha) {
    c = ColorToRGB(c);
    return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

// Adds four corner arcs clockwise from the top left; GDI+ joins them with straight lines. The arc
// diameter is capped by the shorter side, so a radius of 10 in a box 100 by 12 gives 12 instead of
// 20 and opposite corners cannot overlap.
void AddRoundRect(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& r, float radius) {
    float d = std::min({radius * 2, r.Width, r.Height});
    path.AddArc(r.X, r.Y, d, d, 180, 90);
    path.AddArc(r.X + r.Width - d, r.Y, d, d, 270, 90);
    path.AddArc(r.X + r.Width - d, r.Y + r.Height - d, d, d, 0, 90);
    path.AddArc(r.X, r.Y + r.Height - d, d, d, 90, 90);
    path.CloseFigure();
}

} // namespace

TBackdrop::TBackdrop(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    // The cards copy their background from the last painting instead of making it paint again,
    // and a resize brings them the new one.
    SetStorePaintBuffer(true);
}

void TBackdrop::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    const int w = Width(), h = Height();
    Gdiplus::Graphics g(Canvas->Handle());
    Gdiplus::LinearGradientBrush base(Gdiplus::Point(0, 0), Gdiplus::Point(w, h),
                                      Gdiplus::Color(255, 24, 92, 120), Gdiplus::Color(255, 92, 38, 110));
    g.FillRectangle(&base, 0, 0, w, h);
    // Diagonal stripes and a few discs: detail that makes transparency and blur visible.
    Gdiplus::SolidBrush stripe(Gdiplus::Color(70, 255, 214, 102));
    int step = ScaleValue(28);
    // Each band moves right by h on its way down, so the loop starts at -h: that band ends at the
    // bottom left corner, and without it the lower left would stay bare. With a step of 28 a band
    // is 14 wide, followed by a gap of 14.
    for (int x = -h; x < w; x += step) {
        Gdiplus::Point band[] = {{x, 0}, {x + step / 2, 0}, {x + step / 2 + h, h}, {x + h, h}};
        g.FillPolygon(&stripe, band, 4);
    }
    Gdiplus::SolidBrush disc(Gdiplus::Color(150, 250, 250, 250));
    for (int i = 0; i < 7; ++i) {
        int d = ScaleValue(26 + 9 * i);
        // The remainders scatter the discs without random numbers, so each painting gives the same
        // picture. For i = 3 the disc stands at 11% of the width (111 % 100) and 59% of the height
        // (159 % 100).
        g.FillEllipse(&disc, (w * (i * 37 % 100)) / 100, (h * (i * 53 % 100)) / 100, d, d);
    }
}

TCard::TCard(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TCard::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        TzkCustomControl::Dispatch(Message);
        // The flag changes after the base class has handled the message and before the repaint,
        // which picks the fill by it. The early return keeps the message from reaching the base
        // class twice.
        FHot = Message.Msg == CM_MOUSEENTER;
        RePaintControl();
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

void TCard::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    const float inset = static_cast<float>(ScaleValue(1));
    Gdiplus::Graphics g(Canvas->Handle());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::GraphicsPath path;
    // The pen is as wide as the inset and is centred on the path, so pulling the path in keeps the
    // whole frame inside the control.
    AddRoundRect(path, Gdiplus::RectF(inset, inset, Width() - 2 * inset - 1, Height() - 2 * inset - 1),
                 static_cast<float>(ScaleValue(10)));
    // Under high contrast in the system style a card is a plain box in the system colours.
    const bool systemColors = SystemColorsOnly(this);
    const TColor textColor = systemColors ? ColorToRGB(clBtnText) : clWhite;
    // The tint covers more of the backdrop while hot: alpha 150 against 96. In system colours the
    // fill is opaque and hovering changes nothing.
    Gdiplus::SolidBrush fill(systemColors ? ToGP(clBtnFace, 255) : ToGP(FTint, FHot ? 150 : 96));
    g.FillPath(&fill, &path);
    Gdiplus::Pen frame(systemColors ? ToGP(clWindowFrame, 255) : ToGP(clWhite, 200), inset);
    g.DrawPath(&frame, &path);

    Canvas->Font()->Assign(Font());
    Canvas->Brush()->SetStyle(bsClear);
    SetBkMode(Canvas->Handle(), TRANSPARENT);
    TRect text{ScaleValue(12), ScaleValue(8), Width() - ScaleValue(12), Height() - ScaleValue(8)};
    Canvas->Font()->SetStyle({fsBold});
    // The title is a quarter larger than the control's font. Font heights may be negative and the
    // ratio keeps the sign: -12 becomes -15.
    Canvas->Font()->SetHeight(MulDiv(Font()->Height(), 5, 4));
    Canvas->Font()->SetColor(textColor);
    RECT r = text;
    DrawTextW(Canvas->Handle(), Caption().c_str(), -1, &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // Measured while the bold title font is still set; after the next line the height would be
    // that of the detail text.
    int titleHeight = Canvas->TextHeight(L"Ag");
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(textColor);
    r = text;
    r.top += titleHeight + ScaleValue(4);
    DrawTextW(Canvas->Handle(), FDetail.c_str(), -1, &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
}

TChip::TChip(TComponent* AOwner, TKind Kind) : TzkCustomControl(AOwner), FKind(Kind) { SetTabStop(true); }

// Changes this chip only: whoever keeps a single choice must uncheck the others. Setting the same
// value again neither repaints nor notifies accessibility clients.
void TChip::SetChecked(bool Value) {
    if (Value == FChecked)
        return;
    FChecked = Value;
    RePaintControl();
    NotifyAccessible(this, EVENT_OBJECT_STATECHANGE);
}

namespace {
bool IsChip(TWinControl* Control) { return dynamic_cast<TChip*>(Control) != nullptr; }
// The cast is not checked, so this may be asked only about controls that IsChip has accepted.
bool IsCheckedChip(TWinControl* Control) { return static_cast<TChip*>(Control)->Checked(); }
} // namespace

// True for just the one chip that the helper picks from the group, so Tab stops once at the bar
// instead of at every chip.
bool TChip::HoldsGroupTabStop() { return GroupTabStopHolder(this, IsChip, IsCheckedChip) == this; }

void TChip::Dispatch(TMessage& Message) {
    bool forward = false;
    switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        TzkCustomControl::Dispatch(Message);
        FHot = Message.Msg == CM_MOUSEENTER;
        RePaintControl();
        return;
    case CM_WANTSPECIALKEY:
        // The arrows move between the chips, Enter chooses (it presses no default button here).
        Message.Result = GroupArrowDirection(Message.WParam, forward) || Message.WParam == VK_RETURN;
        return;
    case WM_KEYDOWN:
        if (GroupArrowDirection(Message.WParam, forward)) {
            // Moves the focus without clicking, so the arrows alone do not change the choice here.
            NextGroupMember(this, forward, IsChip)->SetFocus();
            return;
        }
        // Bit 30 of LParam is set when the key was already down, so holding Space or Enter clicks
        // once and the repeats go on to the base class.
        if ((Message.WParam == VK_SPACE || Message.WParam == VK_RETURN) && !(Message.LParam & (1 << 30))) {
            Click();
            return;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The base class goes first, so that the repaint finds the new focus state and draws or
        // drops the dotted frame.
        TzkCustomControl::Dispatch(Message);
        RePaintControl();
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

void TChip::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    // The base class fills in the item first; the role and default action are then replaced, while
    // the state bits are added to what it set.
    TzkCustomControl::DescribeAccessible(Child, Item);
    if (FKind == TKind::PageTab) {
        Item.Role = ROLE_SYSTEM_PAGETAB;
        Item.State |= STATE_SYSTEM_SELECTABLE | (FChecked ? STATE_SYSTEM_SELECTED : 0);
        Item.DefaultAction = L"Switch";
    } else {
        Item.Role = ROLE_SYSTEM_RADIOBUTTON;
        Item.State |= FChecked ? STATE_SYSTEM_CHECKED : 0;
        Item.DefaultAction = L"Check";
    }
    // Every chip takes the focus, by Tab (the bar's stop) or by the arrows.
    if (!(Item.State & STATE_SYSTEM_UNAVAILABLE))
        Item.State |= STATE_SYSTEM_FOCUSABLE;
}

bool TChip::DoAccessibleAction(int Child) {
    // Child 0 stands for the chip itself. It has no inner parts, so any other number is refused.
    if (Child != 0)
        return false;
    Click();
    return true;
}

void TChip::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    TCustomStyleServices* style = StyleServices(this);
    TThemedToolBar element =
        FChecked ? (FHot ? ttbButtonCheckedHot : ttbButtonChecked) : (FHot ? ttbButtonHot : ttbButtonNormal);
    TThemedElementDetails details = style->GetElementDetails(element);
    TRect r{0, 0, Width(), Height()};
    // Without an enabled style no face is drawn, and the bold caption is what marks a checked
    // chip.
    if (style->Enabled())
        style->DrawElement(Canvas->Handle(), details, r, nullptr, CurrentPPI());
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(GetToolButtonTextColor(FHot ? zksHot : zksNormal, this));
    if (FChecked)
        Canvas->Font()->SetStyle({fsBold});
    Canvas->Brush()->SetStyle(bsClear);
    RECT rc = r;
    DrawTextW(Canvas->Handle(), Caption().c_str(), -1, &rc,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (Focused()) {
        const int inset = ScaleValue(3);
        Canvas->Font()->SetColor(GetToolButtonTextColor(zksNormal, this));
        DrawFocusRectDotted(Canvas, {inset, inset, Width() - inset, Height() - inset}, ScaleFactor());
    }
}

TBar::TBar(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
}

void TBar::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnFace, this));
    Canvas->FillRect({0, 0, Width(), Height()});
    Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnShadow, this));
    // The dividing line lies on the edge towards the content: the bottom for a bar aligned to the
    // top, the right for any other alignment.
    if (Align() == alTop)
        Canvas->FillRect({0, Height() - 1, Width(), Height()});
    else
        Canvas->FillRect({Width() - 1, 0, Width(), Height()});
}

TScrollList::TScrollList(TComponent* AOwner) : TCustomControl(AOwner) {}

void TScrollList::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.Style |= WS_VSCROLL;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TScrollList::CreateWnd() {
    TCustomControl::CreateWnd();
    // Lines may be set before the window exists, when UpdateScrollBar does nothing; this call
    // brings the bar up to date.
    UpdateScrollBar();
}

void TScrollList::SetLines(std::vector<std::wstring> Lines) {
    FLines = std::move(Lines);
    FTop = 0;
    UpdateScrollBar();
    Invalidate();
}

int TScrollList::LineHeight() {
    return ScaleValue(20);
}

// The range is in lines and the page counts whole visible lines, at least one. Windows stops the
// thumb at nMax - nPage + 1, which agrees with ScrollTo: 100 lines with a page of 10 give 99 - 10
// + 1 = 90.
void TScrollList::UpdateScrollBar() {
    if (!HandleAllocated())
        return;
    SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS};
    si.nMin = 0;
    si.nMax = std::max(0, static_cast<int>(FLines.size()) - 1);
    si.nPage = static_cast<UINT>(std::max(1, ClientHeight() / LineHeight()));
    si.nPos = FTop;
    SetScrollInfo(Handle(), SB_VERT, &si, TRUE);
}

void TScrollList::ScrollTo(int Line) {
    int page = std::max(1, ClientHeight() / LineHeight());
    // The last full page is the limit: with 25 lines and a page of 10, a request for 22 becomes
    // 15. A list shorter than a page stays at 0.
    Line = std::clamp(Line, 0, std::max(0, static_cast<int>(FLines.size()) - page));
    if (Line == FTop)
        return;
    FTop = Line;
    UpdateScrollBar();
    Invalidate();
}

void TScrollList::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_VSCROLL: {
        int page = std::max(1, ClientHeight() / LineHeight());
        switch (LOWORD(Message.WParam)) {
        case SB_LINEUP:
            ScrollTo(FTop - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(FTop + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(FTop - page);
            break;
        case SB_PAGEDOWN:
            ScrollTo(FTop + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            ScrollTo(HIWORD(Message.WParam));
            break;
        }
        return;
    }
    case WM_MOUSEWHEEL:
        // A notch away from the user is +120, so the top line goes back by three.
        ScrollTo(FTop - GET_WHEEL_DELTA_WPARAM(Message.WParam) / WHEEL_DELTA * 3);
        return;
    case WM_SIZE:
        TCustomControl::Dispatch(Message);
        // A new height changes how many lines make a page, so the bar's page size is set again.
        UpdateScrollBar();
        return;
    case CM_STYLECHANGED:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TScrollList::Paint() {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    c->FillRect(ClientRect());
    c->Font()->Assign(Font());
    c->Font()->SetColor(GetStyleSystemColor(clWindowText, this));
    c->Brush()->SetStyle(bsClear);
    // Starts at the top line and ends at the window's bottom, so long lists cost no more to paint
    // than short ones. A partly visible last line is still drawn.
    for (int i = FTop, y = 0; i < static_cast<int>(FLines.size()) && y < ClientHeight();
         ++i, y += LineHeight())
        c->TextOut(ScaleValue(6), y + (LineHeight() - c->TextHeight(FLines[i])) / 2, FLines[i]);
}

// Works on the canvas's copy of the page's font, so the bold stays out of the page's own. Heading
// positions are scaled here: at 150% a Y of 8 becomes 12.
void DrawPageWithHeadings(TzkCustomControl* Page, TCanvas* Canvas, std::span<const TPageHeading> Headings) {
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, Page));
    Canvas->FillRect({0, 0, Page->Width(), Page->Height()});
    Canvas->Font()->Assign(Page->Font());
    Canvas->Font()->SetStyle(TFontStyles{fsBold});
    Canvas->Font()->SetColor(GetStyleSystemColor(clWindowText, Page));
    Canvas->Brush()->SetStyle(bsClear);
    for (const TPageHeading& h : Headings)
        Canvas->TextOut(Page->ScaleValue(h.X), Page->ScaleValue(h.Y), h.Text);
}

} // namespace gallery
