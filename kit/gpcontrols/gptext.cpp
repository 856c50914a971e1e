/*
 * Measures and draws GDI+ text on a VCL canvas, either alone under DT_ flags or beside an
 * image-list picture. Both drawing routines borrow the caller's Graphics or make one from the
 * canvas handle, build a StringFormat from their options, and take font and colour from the canvas
 * font. The image routine measures the text first, lets CalcImageTextLayout place text and image,
 * draws the text, and draws the picture through the canvas once the GDI+ work is flushed.
 */
#include "kit/gpcontrols/gptext.h"
#include <cmath>
#include <optional>
#include "kit/drawutils/imagetext.h"

using namespace Gdiplus;

namespace zk {

Gdiplus::FontCollection* GPFontCollection = nullptr;

// With a private collection set, the name and point size come from the canvas font and the style
// bits from Font, so the two arguments may be different fonts.
std::unique_ptr<Gdiplus::Font> CreateGPFont(TCanvas* Canvas, TFont* Font) {
    if (GPFontCollection) {
        TFontStyles s = Font->Style();
        INT style = (s.Contains(fsBold) ? FontStyleBold : 0) | (s.Contains(fsItalic) ? FontStyleItalic : 0) |
                    (s.Contains(fsUnderline) ? FontStyleUnderline : 0) |
                    (s.Contains(fsStrikeOut) ? FontStyleStrikeout : 0);
        FontFamily family(Canvas->Font()->Name().c_str(), GPFontCollection);
        if (family.IsAvailable())
            return std::make_unique<Gdiplus::Font>(&family, static_cast<REAL>(Canvas->Font()->Size()), style,
                                                   UnitPoint);
    }
    // Reached with no collection set, or when the collection lacks the family. Font plays no part
    // here: the canvas font's handle decides everything, style included.
    return std::make_unique<Gdiplus::Font>(Canvas->Handle(), Canvas->Font()->Handle());
}

namespace {

// The caller's graphics with its pixel offset mode put back afterwards, or one of our own.
class TTextGraphics {
  public:
    TTextGraphics(Graphics* G, TCanvas* Canvas) : FGiven(G) {
        if (G) {
            FOldOffset = G->GetPixelOffsetMode();
            G->SetPixelOffsetMode(PixelOffsetModeDefault);
        } else {
            FOwn = std::make_unique<Graphics>(Canvas->Handle());
        }
        Get()->SetTextRenderingHint(TextRenderingHintAntiAlias);
    }
    // Restoring in the destructor also covers the early return GPDrawText makes after measuring.
    ~TTextGraphics() {
        if (FGiven)
            FGiven->SetPixelOffsetMode(FOldOffset);
    }
    Graphics* Get() const { return FGiven ? FGiven : FOwn.get(); }

  private:
    Graphics* FGiven;
    std::unique_ptr<Graphics> FOwn;
    PixelOffsetMode FOldOffset = PixelOffsetModeDefault;
};

void DrawListImage(TCanvas* Canvas, TCustomImageList* List, int X, int Y, int Index, bool Enabled) {
    // Shared system lists have no disabled look of their own: always drawn normally.
    if (List->ShareImages() || Enabled)
        List->Draw(Canvas, X, Y, Index, true);
    else if (List->ClassNameIs(L"TVirtualImageList"))
        DrawImageListImageAlpha(Canvas, X, Y, List, Index, 80);
    else
        List->Draw(Canvas, X, Y, Index, false);
}

} // namespace

// With DT_CALCRECT nothing is drawn. Rect keeps its Left and Top and gets a new Right and Bottom,
// but empty text zeroes all four sides. Without that flag Rect is left unchanged.
void GPDrawText(Graphics* G, Gdiplus::Font* AFont, TCanvas* Canvas, std::uint8_t Alpha, UINT Flags,
                std::wstring_view Text, TRect& Rect) {
    if (Text.empty()) {
        if (Flags & DT_CALCRECT)
            Rect = TRect(0, 0, 0, 0);
        return;
    }
    TTextGraphics graphics(G, Canvas);
    Graphics* g = graphics.Get();
    // Keeps a font made here alive until the function returns; a font passed in stays the caller's
    // to free.
    std::unique_ptr<Gdiplus::Font> own;
    if (!AFont) {
        own = CreateGPFont(Canvas, Canvas->Font());
        AFont = own.get();
    }
    INT formatFlags = StringFormatFlagsNoClip;
    if (!(Flags & DT_WORDBREAK))
        formatFlags |= StringFormatFlagsNoWrap;
    if (Flags & DT_RTLREADING)
        formatFlags |= StringFormatFlagsDirectionRightToLeft;
    StringFormat format(formatFlags);
    format.SetHotkeyPrefix((Flags & DT_NOPREFIX) ? HotkeyPrefixNone : HotkeyPrefixShow);
    // DT_RIGHT is tested first, so it wins when DT_CENTER is set as well.
    format.SetAlignment((Flags & DT_RIGHT)    ? StringAlignmentFar
                        : (Flags & DT_CENTER) ? StringAlignmentCenter
                                              : StringAlignmentNear);
    // Unlike GDI's DrawText, DT_VCENTER works here for wrapped text too, not just for a single
    // line.
    format.SetLineAlignment((Flags & DT_VCENTER) ? StringAlignmentCenter : StringAlignmentNear);
    format.SetTrimming((Flags & DT_PATH_ELLIPSIS)  ? StringTrimmingEllipsisPath
                       : (Flags & DT_END_ELLIPSIS) ? StringTrimmingEllipsisCharacter
                                                   : StringTrimmingNone);
    const RectF layout = RectToGPRectF(Rect);
    if (Flags & DT_CALCRECT) {
        RectF bounds;
        g->MeasureString(Text.data(), static_cast<INT>(Text.size()), AFont, layout, &format, &bounds);
        // Rounds to the nearest pixel: with Left at 10 and a measured width of 57.6, Right becomes
        // 68.
        Rect.Right = Rect.Left + static_cast<int>(std::nearbyint(bounds.Width));
        Rect.Bottom = Rect.Top + static_cast<int>(std::nearbyint(bounds.Height));
        return;
    }
    SolidBrush brush(ColorToGPColor(Canvas->Font()->Color(), Alpha > 0 ? Alpha : 255));
    g->DrawString(Text.data(), static_cast<INT>(Text.size()), AFont, layout, &format, &brush);
}

void GPDrawImageAndText(Graphics* G, TCanvas* Canvas, const TRect& R, bool CenterText, bool EndEllipsis,
                        bool WordWrap, double Scale, bool NoPrefix, bool RightToLeft, bool ShowFocus,
                        bool ImageEnabled, TCustomImageList* Images, int ImageIndex, std::wstring_view Text,
                        TButtonLayout Layout, int Spacing, int Margin) {
    if (!Canvas)
        return;
    // An index outside the list counts as no image, so the picture takes no room and its spacing
    // is dropped.
    const bool hasImage = Images && ImageIndex >= 0 && ImageIndex < Images->Count();
    const int imageW = hasImage ? Images->Width() : 0;
    const int imageH = hasImage ? Images->Height() : 0;
    if (!hasImage)
        Spacing = 0;
    const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;

    // Declared outside the block because the image position is still needed after the GDI+ objects
    // are gone.
    int textX = 0, textY = 0, imageX = 0, imageY = 0, textW = 0, textH = 0;
    {
        TTextGraphics graphics(G, Canvas);
        Graphics* g = graphics.Get();
        std::unique_ptr<Gdiplus::Font> font = CreateGPFont(Canvas, Canvas->Font());
        INT formatFlags = StringFormatFlagsNoClip;
        if (!WordWrap)
            formatFlags |= StringFormatFlagsNoWrap;
        if (RightToLeft)
            formatFlags |= StringFormatFlagsDirectionRightToLeft;
        StringFormat format(formatFlags);
        format.SetHotkeyPrefix(NoPrefix ? HotkeyPrefixNone : HotkeyPrefixShow);
        // Near follows the reading direction: the left edge normally, the right edge with
        // RightToLeft. Layouts with the image above or below centre the text whatever CenterText
        // says.
        format.SetAlignment(!horizontal || CenterText ? StringAlignmentCenter : StringAlignmentNear);
        format.SetLineAlignment(StringAlignmentCenter);
        format.SetTrimming(EndEllipsis ? StringTrimmingEllipsisCharacter : StringTrimmingNone);

        if (!Text.empty()) {
            // The same measuring box as the GDI routine.
            TRect box(0, 0, R.Width(), R.Height());
            // The text gets what the image leaves. For R 100 wide, a 16 pixel image, Spacing 4 and
            // Margin -1, the box is 80 wide, as a negative Margin counts as 0. Stacked layouts
            // give up height instead and ignore Margin here.
            if (horizontal)
                box.Right -= imageW + Spacing + std::max(Margin, 0);
            else
                box.Bottom -= imageH + Spacing;
            box.Right = std::max(box.Right, 0);
            box.Bottom = std::max(box.Bottom, 0);
            RectF bounds;
            g->MeasureString(Text.data(), static_cast<INT>(Text.size()), font.get(), RectToGPRectF(box),
                             &format, &bounds);
            // The two extra pixels leave room for the one pixel shift applied before drawing: a
            // measured width of 57.6 gives a textW of 60.
            textW = static_cast<int>(std::nearbyint(bounds.Width + 2));
            textH = static_cast<int>(std::nearbyint(bounds.Height + 2));
        } else {
            Spacing = 0;
        }
        CalcImageTextLayout(Layout, R, imageW, imageH, textW, textH, Spacing, Margin, textX, textY, imageX,
                            imageY);

        TRect textBox(textX, textY, textX + textW, textY + textH);
        // Text that is too long must be held inside R and off the image for the ellipsis to show.
        // The gap here is a fixed 4 pixels, not Spacing: a left image at 5, 16 wide, keeps the
        // text from starting before 25, and a right image at 80 ends overlapping text at 76.
        if (EndEllipsis && horizontal) {
            textBox.Right = std::min(textBox.Right, R.Right);
            if (hasImage) {
                if (Layout == blGlyphLeft)
                    textBox.Left = std::max(textBox.Left, imageX + imageW + 4);
                else if (textBox.Right > imageX)
                    textBox.Right = imageX - 4;
            }
        }
        if (!Text.empty()) {
            RectF layout = RectToGPRectF(textBox);
            if (horizontal)
                layout.X += 1;
            SolidBrush brush(ColorToGPColor(Canvas->Font()->Color(), 255));
            g->DrawString(Text.data(), static_cast<INT>(Text.size()), font.get(), layout, &format, &brush);
            // The focus rectangle surrounds the unshifted text box rather than R, and without text
            // none is drawn.
            if (ShowFocus)
                DrawGPFocusRect(g, RectToGPRectF(textBox), ColorToGPColor(Canvas->Font()->Color(), 255),
                                Scale);
        }
        // The picture is drawn next through the canvas, so pending GDI+ output has to reach the
        // device first. A Graphics made here is also released at the end of this block, before
        // that drawing starts.
        g->Flush();
    }
    if (hasImage)
        DrawListImage(Canvas, Images, imageX, imageY, ImageIndex, ImageEnabled);
}

} // namespace zk
