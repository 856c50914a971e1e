// The page control's painting: background, page border, tabs with their captions, close buttons and
// separators. It reads the layout and the state and changes neither.
#include <algorithm>
#include "kit/drawutils/imagetext.h"
#include "kit/gpcontrols/gptext.h"
#include "kit/gppagers/gppagecontrol.h"
#include "kit/gputils/glyphs.h"
#include "kit/drawutils/highcontrast.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

namespace {

Gdiplus::RectF GPRect(const TRect& R) {
    return Gdiplus::RectF(float(R.Left), float(R.Top), float(R.Width()), float(R.Height()));
}

// A rectangle with rounded top corners (arcs of diameter D) and a straight bottom.
void AddTopRoundedPath(Gdiplus::GraphicsPath& Path, const Gdiplus::RectF& R, float D) {
    if (D <= 0 || R.Width <= 0 || R.Height <= 0) {
        Path.AddRectangle(R);
        return;
    }
    D = std::min({D, R.Width, R.Height});
    Path.AddLine(R.X, R.GetBottom(), R.X, R.Y + D / 2);
    Path.AddArc(R.X, R.Y, D, D, 180, 90);
    Path.AddArc(R.GetRight() - D, R.Y, D, D, 270, 90);
    Path.AddLine(R.GetRight(), R.Y + D / 2, R.GetRight(), R.GetBottom());
    Path.CloseFigure();
}

std::uint8_t Halved(std::uint8_t Alpha, bool Disabled) {
    return Disabled ? static_cast<std::uint8_t>(Alpha / 2) : Alpha;
}

} // namespace

void TzkGPPageControl::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    const int w = Width(), h = Height();
    if (!FTransparentBackground) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(StyleElements().Contains(seClient) ? GetStyleSystemColor(Color(), this)
                                                                     : Color());
        Canvas->FillRect(TRect(0, 0, w, h));
    }
    Gdiplus::Graphics g(Canvas->Handle());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);

    const TRect tabsRect(0, 0, w, FTabHeight + FTabsTopOffset);
    if (FTabsBGFillColor != clNone && FTabsBGFillColorAlpha > 0) {
        Gdiplus::SolidBrush brush(Gdiplus::Color(
            ColorToGPColor(GetStyleSystemColor(FTabsBGFillColor, this), FTabsBGFillColorAlpha)));
        g.FillRectangle(&brush, GPRect(tabsRect));
    }
    DrawPageFrame(Canvas, g);
    if (FTabs->Count() == 0)
        return;
    for (int i = 0; i < FTabs->Count(); ++i)
        if (FTabs->GetItem(i)->FVisible)
            DrawTab(Canvas, g, i);
}

void TzkGPPageControl::DrawPageFrame(TCanvas*, Gdiplus::Graphics& G) {
    if (FBorderStyle == zkgpbsNone || FFrameWidth <= 0)
        return;
    TColor color = FFrameColor;
    std::uint8_t alpha = FFrameColorAlpha;
    if (FActiveTab && FActiveTab->FCustomFrameColor != clNone) {
        color = FActiveTab->FCustomFrameColor;
        alpha = FActiveTab->FCustomFrameColorAlpha;
    }
    TGPStateGuard state(&G);
    const int index = TabIndex();
    if (index >= 0 && FActiveTab->FVisible && OptionsOf(index)->TabStyle() == gptsShape) {
        // The border opens under the active tab.
        TRect open = FLayout.TabRects[index];
        open.Bottom += FFrameWidth;
        TRect area = FLayout.TabsArea;
        area.Bottom += FFrameWidth;
        open = TRect(std::max(open.Left, area.Left), open.Top, std::min(open.Right, area.Right), open.Bottom);
        if (open.Right > open.Left)
            G.ExcludeClip(GPRect(open));
    }
    const float half = FFrameWidth / 2.0f;
    const int top = FTabHeight + FTabsTopOffset;
    Gdiplus::RectF r(half, top + half, Width() - float(FFrameWidth), Height() - top - float(FFrameWidth));
    if (FBorderStyle != zkgpbsFrame) {
        r.X = 0;
        r.Width = float(Width());
    }
    const bool rounded = FBorderStyle == zkgpbsFrame && FFrameRadius >= 1;
    if (FFrameBGFillColor != clNone && FFrameBGFillColorAlpha > 0) {
        Gdiplus::SolidBrush brush(Gdiplus::Color(
            ColorToGPColor(GetStyleSystemColor(FFrameBGFillColor, this), FFrameBGFillColorAlpha)));
        if (rounded)
            FillRoundRect(&G, r, &brush, FFrameRadius);
        else
            G.FillRectangle(&brush, r);
    }
    Gdiplus::Pen pen(Gdiplus::Color(ColorToGPColor(GetStyleSystemColor(color, this), alpha)),
                     float(FFrameWidth));
    switch (FBorderStyle) {
    case zkgpbsFrame:
        if (rounded)
            DrawRoundRect(&G, r, &pen, FFrameRadius);
        else
            G.DrawRectangle(&pen, r);
        break;
    case zkgpbsLine:
        G.DrawLine(&pen, r.X, r.Y, r.GetRight(), r.Y);
        break;
    case zkgpbsLineTopBottom:
        G.DrawLine(&pen, r.X, r.Y, r.GetRight(), r.Y);
        G.DrawLine(&pen, r.X, r.GetBottom(), r.GetRight(), r.GetBottom());
        break;
    case zkgpbsNone:
        break;
    }
}

bool TzkGPPageControl::SeparatorAfter(int Index) const {
    TzkGPPageControlTab* tab = TabAt(Index);
    if (!tab || !tab->FVisible)
        return false;
    int next = -1;
    for (int i = Index + 1; i < FTabs->Count(); ++i)
        if (FTabs->GetItem(i)->FVisible) {
            next = i;
            break;
        }
    if (next < 0)
        return false; // the last tab has none
    TzkGPTabOptions* o = OptionsOf(Index);
    TzkGPPageControlTab* nextTab = FTabs->GetItem(next);
    if (tab == FActiveTab || nextTab == FActiveTab)
        return o->SeparatorColorActiveAlpha() > 0;
    if (nextTab == FHotTab)
        return o->SeparatorColorMouseInAlpha() > 0;
    return true;
}

void TzkGPPageControl::DrawTab(TCanvas* Canvas, Gdiplus::Graphics& G, int Index) {
    TzkGPPageControlTab* tab = FTabs->GetItem(Index);
    const TRect r = FLayout.TabRects[Index];
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    TzkGPTabOptions* o = OptionsOf(Index);
    const bool shapeLook = o->TabStyle() == gptsShape;
    const bool border = FBorderStyle != zkgpbsNone && FFrameWidth > 0;
    const bool active = tab == FActiveTab;

    TRect area = FLayout.TabsArea;
    area.Bottom += std::max(2, FFrameWidth);
    TRect clip = r;
    if (active && shapeLook && border)
        clip.Bottom += FFrameWidth;
    clip = TRect(std::max(clip.Left, area.Left), std::max(clip.Top, area.Top),
                 std::min(clip.Right, area.Right), std::min(clip.Bottom, area.Bottom));
    if (clip.Width() <= 0 || clip.Height() <= 0)
        return;
    TGPStateGuard guard(&G);
    G.SetClip(GPRect(clip));

    const TzksCtrlState state = TabState(Index);
    const bool disabled = state == zksDisabled;
    const TzkGPTabFace face = o->Face(state);
    TColor fontColor = face.Font;
    if (disabled)
        fontColor = IsLightColor(fontColor, this) ? DarkerColor(fontColor, 40) : LighterColor(fontColor, 40);

    const bool shapeShown = state == zksHot || state == zksPressed || state == zksFocused || FShowInActiveTab;
    const float tfw = float(o->FrameWidth());
    if (shapeShown) {
        const std::uint8_t fillAlpha = Halved(face.FillAlpha, disabled);
        const std::uint8_t frameAlpha = Halved(face.FrameAlpha, disabled);
        std::unique_ptr<Gdiplus::Brush> brush;
        if (o->ShapeFillStyle() == zkgpsfGradient && !SystemColorsOnly(this)) {
            Gdiplus::RectF gr = GPRect(r);
            gr.Inflate(tfw, tfw);
            brush = std::make_unique<Gdiplus::LinearGradientBrush>(
                gr,
                Gdiplus::Color(ColorToGPColor(LighterColor(face.Fill, o->GradientColorOffset()), fillAlpha)),
                Gdiplus::Color(ColorToGPColor(face.Fill, fillAlpha)), float(o->ShapeFillGradientAngle()),
                FALSE);
        } else {
            brush =
                std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(ColorToGPColor(face.Fill, fillAlpha)));
        }
        const Gdiplus::Color frameColor(ColorToGPColor(face.Frame, frameAlpha));
        switch (o->TabStyle()) {
        case gptsShape: {
            Gdiplus::RectF shape = GPRect(r);
            if (border)
                shape.Height += 2.0f * FFrameWidth; // the bottom edge lies under the clip
            const float radius = float(o->ShapeCornerRadius());
            Gdiplus::RectF fill = shape;
            fill.Inflate(-(tfw - 0.2f), -(tfw - 0.2f));
            Gdiplus::GraphicsPath fillPath;
            AddTopRoundedPath(fillPath, fill, radius > 0 ? std::max(1.0f, 2 * radius - tfw) : 0);
            G.FillPath(brush.get(), &fillPath);
            if (tfw > 0 && frameAlpha > 0) {
                Gdiplus::RectF frame = shape;
                frame.Inflate(-tfw / 2, -tfw / 2);
                Gdiplus::GraphicsPath framePath;
                AddTopRoundedPath(framePath, frame, 2 * radius);
                Gdiplus::Pen pen(frameColor, tfw);
                G.DrawPath(&pen, &framePath);
            }
            break;
        }
        case gptsBottomLine:
        case gptsLine: {
            G.FillRectangle(brush.get(), GPRect(r));
            if (tfw > 0 && frameAlpha > 0) {
                float left = float(r.Left), right = float(r.Right);
                if (o->LineWidth() > 0 && o->LineWidth() < r.Width()) {
                    left = r.Left + (r.Width() - o->LineWidth()) / 2.0f;
                    right = left + o->LineWidth();
                }
                Gdiplus::Pen pen(frameColor, tfw);
                const float y = r.Bottom - tfw / 2;
                G.DrawLine(&pen, left, y, right, y);
            }
            break;
        }
        case gptsRoundedLine: {
            G.FillRectangle(brush.get(), GPRect(r));
            if (tfw > 0 && frameAlpha > 0) {
                float left = float(r.Left + o->ShapeCornerRadius()),
                      right = float(r.Right - o->ShapeCornerRadius());
                if (o->LineWidth() > 0 && o->LineWidth() < r.Width()) {
                    left = r.Left + (r.Width() - o->LineWidth()) / 2.0f;
                    right = left + o->LineWidth();
                }
                FillCapsuleLTRB(&G, ColorToGPColor(face.Frame, frameAlpha), 1, left, r.Bottom - tfw, right,
                                float(r.Bottom));
            }
            break;
        }
        }
    }

    // The caption's rectangle.
    TRect caption = r;
    caption.Top += FFrameWidth;
    const bool close = TabShowsCloseButton(Index);
    const bool rtl = UseRightToLeftAlignment();
    const bool centred = FTabWidth > 0 || FStretchTabs || FTabTextMargin > 0 || FTabTextActiveBold;
    if (centred) {
        caption.Inflate(-FTabMargin, 0);
        if (close) {
            const int extra = FCloseButtonSize + 15 - FTabMargin;
            if (rtl)
                caption.Left += extra;
            else
                caption.Right -= extra;
        }
    } else if (rtl) {
        caption.Right -= FTabMargin;
    } else {
        caption.Left += FTabMargin;
    }
    {
        TSaveDCGuard saved(Canvas->Handle());
        IntersectClipRect(Canvas->Handle(), clip.Left, clip.Top, clip.Right, clip.Bottom);
        G.Flush(Gdiplus::FlushIntentionSync);
        DrawTabCaption(Canvas, G, Index, state, fontColor, caption);
    }
    if (close)
        DrawCloseButton(G, Index);

    if (FShowTabSeparator && !FShowInActiveTab && SeparatorAfter(Index)) {
        const std::uint8_t alpha = o->SeparatorAlpha(state);
        if (alpha > 0 && tfw > 0) {
            TGPStateGuard noSmoothing(&G);
            G.SetSmoothingMode(Gdiplus::SmoothingModeNone);
            G.SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
            Gdiplus::Pen pen(Gdiplus::Color(ColorToGPColor(o->ResolvedSeparatorColor(), alpha)), tfw);
            const float x = r.Right - tfw / 2;
            G.DrawLine(&pen, x, float(r.Top + r.Height() / 4), x, float(r.Bottom - r.Height() / 4));
        }
    }
}

void TzkGPPageControl::DrawTabCaption(TCanvas* Canvas, Gdiplus::Graphics& G, int Index, TzksCtrlState State,
                                      TColor FontColor, const TRect& R) {
    TzkGPPageControlTab* tab = FTabs->GetItem(Index);
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(FontColor);
    if (FTabTextActiveBold && tab == FActiveTab)
        Canvas->Font()->SetStyle(Canvas->Font()->Style() + TFontStyles{fsBold});
    OnGetTabDrawParams(this, Index, State, Canvas);
    TCustomImageList* images = FTabImages;
    int imageIndex = tab->FImageIndex;
    OnGetTabImage(this, Index, images, imageIndex);
    if (!images || imageIndex < 0 || imageIndex >= images->Count())
        imageIndex = -1;
    Canvas->Brush()->SetStyle(bsClear);

    const bool centred = FTabWidth > 0 || FStretchTabs || FTabTextMargin > 0 || FTabTextActiveBold;
    const bool ellipsis = FTabWidth > 0 || FStretchTabs || (FTabTextMargin > 0 && !FTabTextActiveBold);
    const bool rtl = UseRightToLeftReading();
    const bool showFocus = FShowFocusRect && State == zksFocused;
    const bool enabled = tab->FEnabled;
    const double scale = ScaleFactor();
    TRect text = R;

    if (DrawTextMode() == zkdtmGDIPlus) {
        text.Offset(0, 2);
        GPDrawImageAndText(&G, Canvas, text, centred, ellipsis, false, scale, true, rtl, showFocus, enabled,
                           images, imageIndex, tab->FCaption, blGlyphLeft, FTabSpacing, centred ? -1 : 0);
        return;
    }
    text.Offset(0, 1);
    // A centred caption that does not fit is cut at its end instead.
    bool fits = true;
    if (centred && ellipsis) {
        const int need =
            Canvas->TextWidth(tab->FCaption) + (imageIndex >= 0 ? images->Width() + FTabSpacing : 0);
        fits = need <= text.Width();
    }
    const bool leftAligned = !centred || !fits;
    const TButtonLayout layout = rtl ? blGlyphRight : blGlyphLeft;
    TzkButtonGlowEffect* glow =
        tab->FCustomGlowEffect->Enabled() ? tab->FCustomGlowEffect.get() : FTabGlowEffect.get();
    const TzkStateGlow sg = glow->GetStateGlow(State);
    if (sg.Visible) {
        std::unique_ptr<TBitmap> textCache, imageCache;
        if (leftAligned)
            DrawImageAndTextGlowLeft(textCache, imageCache, true, Canvas, text, 0, FTabSpacing, layout,
                                     tab->FCaption, imageIndex, images, enabled, false, clNone, showFocus,
                                     rtl, true, scale, false, sg.Color, sg.GlowSize, sg.Alpha, glow->Offset(),
                                     glow->Intensive());
        else
            DrawImageAndTextGlowNoCache(Canvas, text, -1, FTabSpacing, layout, tab->FCaption, imageIndex,
                                        images, enabled, false, clNone, showFocus, rtl, true, scale, false,
                                        sg.Color, sg.GlowSize, sg.Alpha, glow->Offset(), glow->Intensive());
        return;
    }
    if (leftAligned)
        DrawImageAndTextEllipsis(Canvas, text, 0, FTabSpacing, layout, tab->FCaption, imageIndex, images,
                                 enabled, false, clNone, showFocus, rtl, true, scale, false, ellipsis);
    else
        DrawImageAndText(Canvas, text, -1, FTabSpacing, layout, tab->FCaption, imageIndex, images, enabled,
                         false, clNone, showFocus, rtl, true, scale, false);
}

void TzkGPPageControl::DrawCloseButton(Gdiplus::Graphics& G, int Index) {
    const TRect cr = FLayout.CloseRects[Index];
    if (cr.IsEmpty())
        return;
    const TzkGPCloseButtonFace face = FCloseOptions->Face(CloseButtonState(Index));
    const Gdiplus::RectF r = GPRect(cr);
    if (face.BackAlpha > 0) {
        Gdiplus::SolidBrush brush(Gdiplus::Color(ColorToGPColor(face.Back, face.BackAlpha)));
        if (FCloseOptions->ShapeKind() == zkgptcbRounded)
            G.FillEllipse(&brush, r);
        else
            G.FillRectangle(&brush, r);
    }
    Gdiplus::RectF cross = r;
    cross.Inflate(-r.Width / 4, -r.Height / 4);
    DrawGPButtonGlyph(&G, cross, zkgpbgkClose, ColorToGPColor(face.Glyph, face.GlyphAlpha), ScaleFactor(), 2);
}

} // namespace zk
