#include "demos/gallery/showcase.h"
#include <gdiplus.h>
#include <algorithm>
#include <string>

namespace gallery {

namespace {

Gdiplus::Color ToGP(TColor c, BYTE alpha) {
    c = ColorToRGB(c);
    return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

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
    for (int x = -h; x < w; x += step) {
        Gdiplus::Point band[] = {{x, 0}, {x + step / 2, 0}, {x + step / 2 + h, h}, {x + h, h}};
        g.FillPolygon(&stripe, band, 4);
    }
    Gdiplus::SolidBrush disc(Gdiplus::Color(150, 250, 250, 250));
    for (int i = 0; i < 7; ++i) {
        int d = ScaleValue(26 + 9 * i);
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
    AddRoundRect(path, Gdiplus::RectF(inset, inset, Width() - 2 * inset - 1, Height() - 2 * inset - 1),
                 static_cast<float>(ScaleValue(10)));
    Gdiplus::SolidBrush fill(ToGP(FTint, FHot ? 150 : 96));
    g.FillPath(&fill, &path);
    Gdiplus::Pen frame(ToGP(clWhite, 200), inset);
    g.DrawPath(&frame, &path);

    Canvas->Font()->Assign(Font());
    Canvas->Brush()->SetStyle(bsClear);
    SetBkMode(Canvas->Handle(), TRANSPARENT);
    TRect text{ScaleValue(12), ScaleValue(8), Width() - ScaleValue(12), Height() - ScaleValue(8)};
    Canvas->Font()->SetStyle({fsBold});
    Canvas->Font()->SetHeight(MulDiv(Font()->Height(), 5, 4));
    Canvas->Font()->SetColor(clWhite);
    RECT r = text;
    DrawTextW(Canvas->Handle(), Caption().c_str(), -1, &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    int titleHeight = Canvas->TextHeight(L"Ag");
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(clWhite);
    r = text;
    r.top += titleHeight + ScaleValue(4);
    DrawTextW(Canvas->Handle(), FDetail.c_str(), -1, &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
}

TChip::TChip(TComponent* AOwner) : TzkCustomControl(AOwner) {}

void TChip::SetChecked(bool Value) {
    if (Value == FChecked)
        return;
    FChecked = Value;
    RePaintControl();
}

void TChip::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        TzkCustomControl::Dispatch(Message);
        FHot = Message.Msg == CM_MOUSEENTER;
        RePaintControl();
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

void TChip::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    TCustomStyleServices* style = StyleServices(this);
    TThemedToolBar element =
        FChecked ? (FHot ? ttbButtonCheckedHot : ttbButtonChecked) : (FHot ? ttbButtonHot : ttbButtonNormal);
    TThemedElementDetails details = style->GetElementDetails(element);
    TRect r{0, 0, Width(), Height()};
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
        ScrollTo(FTop - GET_WHEEL_DELTA_WPARAM(Message.WParam) / WHEEL_DELTA * 3);
        return;
    case WM_SIZE:
        TCustomControl::Dispatch(Message);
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
    for (int i = FTop, y = 0; i < static_cast<int>(FLines.size()) && y < ClientHeight();
         ++i, y += LineHeight())
        c->TextOut(ScaleValue(6), y + (LineHeight() - c->TextHeight(FLines[i])) / 2, FLines[i]);
}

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
