/*
 * Lays out an image-list image beside a caption and paints the two with optional glow, focus
 * rectangle and colour marker. The public drawing functions, apart from DrawImageListImageAlpha,
 * only fill a TCaptionStyle and hand over to DrawCaption, so a change there reaches them all.
 * DrawCaption measures the text, gets both positions from CalcImageTextLayout, then paints the
 * text before the image, and the image's glow before the image itself. Nothing is kept here
 * between calls: cached glow bitmaps belong to the caller and come in by reference.
 */
#include "kit/drawutils/imagetext.h"
#include <algorithm>
#include <cmath>
#include "kit/drawutils/bitmaps.h"
#include "kit/drawutils/highcontrast.h"
#include "kit/drawutils/glow.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

// The axis across the layout is centred first; a switch then sets the two coordinates along the
// layout, so all four outputs are assigned for each of the four layouts.
void CalcImageTextLayout(TButtonLayout Layout, const TRect& R, int ImageWidth, int ImageHeight, int TextWidth,
                         int TextHeight, int Spacing, int Margin, int& TextX, int& TextY, int& ImageX,
                         int& ImageY) {
    // Clearing it also switches off the centred-text mode tested below, so text without an image
    // simply starts at the margin.
    if (ImageWidth == 0)
        Spacing = 0;
    // Any other negative margin would leave the positions unset.
    if (Margin < -1)
        Margin = -1;
    const int totalW = ImageWidth + TextWidth + Spacing;
    const int totalH = ImageHeight + TextHeight + Spacing;
    const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    // Too wide to centre: with R 50 wide, image 16, text 40 and spacing 4 the total is 60, so
    // Margin becomes 0 and a left image sits at R.Left with the text 20 pixels in. An image
    // without text stays centred even when it is larger than R.
    if (Margin == -1 && TextWidth != 0) {
        if (horizontal ? R.Width() < totalW : R.Height() < totalH)
            Margin = 0;
    }
    const int cx = R.Left + R.Width() / 2;
    const int cy = R.Top + R.Height() / 2;
    if (horizontal) {
        ImageY = cy - ImageHeight / 2;
        TextY = cy - TextHeight / 2;
    } else {
        ImageX = cx - ImageWidth / 2;
        TextX = cx - TextWidth / 2;
    }
    // A Spacing this low is a mode switch, not a distance. It is honoured only in the Margin >= 0
    // branch.
    const bool centreText = Spacing < -100;
    // The pair is centred as one block. With R from 0 to 100, image 16, text 40 and spacing 4, the
    // total is 60: image at 20, text at 40. An odd total loses its half pixel in the gap: text 41
    // gives image 20 and text 39, so 3 pixels remain between them.
    if (Margin == -1) {
        switch (Layout) {
        case blGlyphLeft:
            ImageX = cx - totalW / 2;
            TextX = cx + totalW / 2 - TextWidth;
            break;
        case blGlyphRight:
            TextX = cx - totalW / 2;
            ImageX = cx + totalW / 2 - ImageWidth;
            break;
        case blGlyphTop:
            ImageY = cy - totalH / 2;
            TextY = cy + totalH / 2 - TextHeight;
            break;
        case blGlyphBottom:
            TextY = cy - totalH / 2;
            ImageY = cy + totalH / 2 - ImageHeight;
            break;
        }
        return;
    }
    switch (Layout) {
    case blGlyphLeft: {
        ImageX = R.Left + Margin;
        const int e = ImageX + ImageWidth;
        // With R from 0 to 100, Margin 0, image 16 and text 40, e is 16 and the centred text
        // starts at 16 + 42 - 20 = 38.
        TextX = centreText ? e + (R.Right - e) / 2 - TextWidth / 2 : e + Spacing;
        break;
    }
    case blGlyphRight:
        ImageX = R.Right - ImageWidth - Margin;
        // The mirror case with the same numbers: the image starts at 84, the text at 84 - 40 + 20
        // - 42 = 22, which centres it between 0 and 84.
        TextX = centreText ? ImageX - TextWidth + TextWidth / 2 - (R.Width() - ImageWidth) / 2
                           : ImageX - Spacing - TextWidth;
        break;
    case blGlyphTop: {
        ImageY = R.Top + Margin;
        // Centred between the image and R's bottom edge, wherever R starts.
        const int b = ImageY + ImageHeight;
        TextY = centreText ? b + (R.Bottom - b) / 2 - TextHeight / 2 : b + Spacing;
        break;
    }
    case blGlyphBottom:
        ImageY = R.Bottom - ImageHeight - Margin;
        TextY = centreText ? ImageY - TextHeight + TextHeight / 2 - (R.Height() - ImageHeight) / 2
                           : ImageY - Spacing - TextHeight;
        break;
    }
}

namespace {

// Takes the rectangle by value, so the caller's box keeps its size for later steps.
TRect Inflated(TRect R, int D) {
    R.Inflate(D, D);
    return R;
}

// Cached keeps the glow bitmaps in the caller's pointers; Uncached builds them for one call and
// needs no pointers.
enum class TGlowMode { None, Cached, Uncached };

// How the variants differ from DrawImageAndText.
struct TCaptionStyle {
    // The defaults in this struct are exactly DrawImageAndText's behaviour; each variant changes
    // only what differs.
    bool CentreText = true;
    bool EllipsisRules = false; // the ellipsis variant's text box and flag
    bool EndEllipsis = false;
    bool MeasureNoPrefix = false;
    // Added to the text box after the layout is computed, so the image does not move with it.
    int TextShiftY = 0;
    bool FocusAndMarker = true;
    TGlowMode Glow = TGlowMode::None;
    // Both cache pointers must be set when Glow is Cached, as DrawCaption dereferences them
    // without a test; in the other modes they stay unread.
    std::unique_ptr<TBitmap>* TextCache = nullptr;
    std::unique_ptr<TBitmap>* ImageCache = nullptr;
    bool Recreate = false;
    TColor GlowColor = clNone;
    int GlowSize = 0;
    std::uint8_t GlowAlpha = 0;
    int GlowOffset = 0;
    bool Intensive = false;
    bool ImageGlow = true; // the glow surrounds the image too
};

// The image as the list wants it drawn: a shared system list directly, disabled images greyed.
void DrawListImage(TCanvas* Canvas, TCustomImageList* List, int X, int Y, int Index, bool Enabled) {
    // Drawn through the list's handle, bypassing the list's own Draw; a disabled image is blended
    // with a quarter of the highlight colour.
    if (List->ShareImages()) {
        ImageList_Draw(List->Handle(), Index, Canvas->Handle(), X, Y,
                       Enabled ? ILD_NORMAL : ILD_NORMAL | ILD_BLEND25);
    } else if (Enabled) {
        List->Draw(Canvas, X, Y, Index, true);
    } else if (List->ClassNameIs(L"TVirtualImageList")) {
        // Faded to 80 of 255, a little under a third of full strength, in place of the list's own
        // disabled drawing.
        DrawImageListImageAlpha(Canvas, X, Y, List, Index, 80);
    } else {
        List->Draw(Canvas, X, Y, Index, false);
    }
}

// The shared painter. Order matters: measuring must precede the layout, which needs the text size;
// the image goes over its glow; marker and image focus come last so that nothing painted here
// covers them.
void DrawCaption(TCanvas* Canvas, const TRect& R, int Margin, int Spacing, TButtonLayout Layout,
                 std::wstring_view Text, int ImageIndex, TCustomImageList* ImageList, bool ImageEnabled,
                 bool ShowColorMarker, TColor MarkerColor, bool ShowFocus, bool RightToLeft, bool NoPrefix,
                 double Scale, bool WordWrap, const TCaptionStyle& Style) {
    if (!Canvas)
        return;
    // An index outside the list is treated exactly like a missing list: zero size, no spacing, no
    // image glow.
    const bool hasImage = ImageList && ImageIndex >= 0 && ImageIndex < ImageList->Count();
    const int imageW = hasImage ? ImageList->Width() : 0;
    const int imageH = hasImage ? ImageList->Height() : 0;
    if (!hasImage)
        Spacing = 0;
    const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    const UINT textFlags = (NoPrefix ? DT_NOPREFIX : 0) | (WordWrap ? DT_WORDBREAK : 0);

    int textW = 0, textH = 0;
    if (!Text.empty()) {
        // The box is the room left beside or above the image. With R 100 wide, image 16, spacing 4
        // and Margin -1, word wrapping breaks at 80 pixels.
        TRect box(0, 0, R.Width(), R.Height());
        if (horizontal)
            box.Right -= imageW + Spacing + std::max(Margin, 0);
        else
            box.Bottom -= imageH + Spacing;
        // R may be smaller than the image; the clamp keeps DrawTextW from getting an inverted
        // rectangle.
        box.Right = std::max(box.Right, 0);
        box.Bottom = std::max(box.Bottom, 0);
        // DT_CALCRECT only measures and writes the size back into box. Without DT_WORDBREAK the
        // width can grow past the room available, which the layout and the ellipsis rules then
        // deal with.
        const UINT measure =
            DT_CALCRECT | DT_EXPANDTABS | textFlags | (Style.MeasureNoPrefix ? DT_NOPREFIX : 0);
        ::DrawTextW(Canvas->Handle(), Text.data(), static_cast<int>(Text.size()), box.AsRECT(), measure);
        textW = box.Width();
        textH = box.Height();
    } else {
        // With nothing to separate, a leftover spacing would push a centred image off centre.
        Spacing = 0;
    }

    // Keeps the text from painting a filled rectangle over the background already on the canvas.
    Canvas->Brush()->SetStyle(bsClear);
    int textX = 0, textY = 0, imageX = 0, imageY = 0;
    CalcImageTextLayout(Layout, R, imageW, imageH, textW, textH, Spacing, Margin, textX, textY, imageX,
                        imageY);

    TRect textBox(textX, textY + Style.TextShiftY, textX + textW, textY + Style.TextShiftY + textH);
    UINT flags = DT_NOCLIP | DT_EXPANDTABS | DT_VCENTER | (Style.CentreText ? DT_CENTER : 0) | textFlags;
    // Narrowing the box is what makes DT_END_ELLIPSIS cut the text. With R from 0 to 100, Margin
    // 4, image 16, spacing 4 and text 120, the box runs from 24 to 144 and is cut to 24 to 100,
    // leaving 76 pixels for text and dots. Top and bottom layouts skip this.
    if (Style.EllipsisRules && Style.EndEllipsis && horizontal) {
        textBox.Right = std::min(textBox.Right, R.Right);
        // A right layout's text grows leftwards: keep it inside R there, or it never gets its "...".
        if (Layout == blGlyphRight)
            textBox.Left = std::max(textBox.Left, R.Left);
        if (hasImage) {
            if (Layout == blGlyphLeft)
                textBox.Left = std::max(textBox.Left, imageX + imageW + 4);
            else
                textBox.Right = std::min(textBox.Right, imageX - 4);
        }
        flags |= DT_END_ELLIPSIS;
    }

    const bool focus = ShowFocus && Style.FocusAndMarker;
    if (!Text.empty()) {
        switch (Style.Glow) {
        case TGlowMode::None: {
            // DrawTextW takes a writable rectangle; the copy leaves textBox intact for the focus
            // rectangle and the marker.
            TRect box = textBox;
            ::DrawTextW(Canvas->Handle(), Text.data(), static_cast<int>(Text.size()), box.AsRECT(),
                        BiDiDrawTextFlags(flags, RightToLeft));
            break;
        }
        case TGlowMode::Cached:
            DrawTextWithGlow(*Style.TextCache, Style.Recreate, Canvas, textBox, Text, flags, Style.GlowOffset,
                             Style.GlowColor, Style.GlowSize, Style.Intensive, Style.GlowAlpha, RightToLeft,
                             NoPrefix);
            break;
        case TGlowMode::Uncached:
            DrawTextWithGlowNoCache(Canvas, textBox, Text, flags, Style.GlowOffset, Style.GlowColor,
                                    Style.GlowSize, Style.Intensive, Style.GlowAlpha, RightToLeft, NoPrefix);
            break;
        }
        if (focus)
            DrawFocusRectDotted(Canvas, Inflated(textBox, 2), Scale);
    }

    if (hasImage) {
        // The image's glow is dropped under high contrast, while the image itself is still drawn
        // below.
        if (Style.Glow != TGlowMode::None && Style.ImageGlow && KitEffectsShown()) {
            std::unique_ptr<TBitmap> temporary;
            // One reference serves both modes: the caller's cache, or a local that is freed at the
            // end of this block.
            std::unique_ptr<TBitmap>& glow = Style.Glow == TGlowMode::Cached ? *Style.ImageCache : temporary;
            // The cached bitmap carries no record of the image, size or colour it was built from,
            // so the caller must pass Recreate when one of them changes. Alpha and offset are
            // applied at blending and may change without a rebuild.
            if (Style.Glow == TGlowMode::Cached && Style.Recreate)
                glow.reset();
            const int size = std::max(Style.GlowSize, 0);
            if (!glow) {
                glow = std::make_unique<TBitmap>();
                MakeImageListGlow(glow.get(), ImageList, ImageIndex, size, Style.GlowColor);
            }
            // Stepping back by size lets the glow reach out on the left and top as well: an image
            // at 30 with size 7 and offset 2 gets its glow at 25.
            AlphaBlendBitmap(glow.get(), Canvas, imageX + Style.GlowOffset - size,
                             imageY + Style.GlowOffset - size, Style.GlowAlpha);
        }
        DrawListImage(Canvas, ImageList, imageX, imageY, ImageIndex, ImageEnabled);
    }

    if (ShowColorMarker && Style.FocusAndMarker) {
        // Converting a NaN or infinite value to int is undefined behaviour, so such a scale counts
        // as 1.
        const double scale = std::isfinite(Scale) ? Scale : 1.0;
        // The thickness follows the scale: 1.0 gives 3 lines, 1.5 gives 4 and 2.0 gives 5.
        const int lines = static_cast<int>(std::trunc(2 * scale)) + 1;
        auto drawLines = [&](int Left, int Right, int Top) {
            Canvas->Pen()->SetColor(MarkerColor);
            for (int i = 0; i < lines; ++i) {
                Canvas->MoveTo(Left, Top + i);
                // LineTo leaves out its end point, so Right is exclusive, as in a TRect.
                Canvas->LineTo(Right, Top + i);
            }
        };
        // The first that exists carries the marker: the image, then the text, then the area of R.
        if (hasImage) {
            drawLines(imageX, imageX + imageW, imageY + imageH);
        } else if (!Text.empty()) {
            drawLines(textBox.Left, textBox.Right, textBox.Bottom);
        } else {
            Canvas->Brush()->SetStyle(bsSolid);
            Canvas->Brush()->SetColor(MarkerColor);
            Canvas->FillRect(TRect(R.Left + 4, R.Top + 4, R.Right - 2, R.Bottom - 4));
        }
    }

    // With text present the focus rectangle was already drawn around it, so at most one appears.
    if (focus && Text.empty() && hasImage)
        DrawFocusRectDotted(Canvas, Inflated(Bounds(imageX, imageY, imageW, imageH), 2), Scale);
}

// Fills only the glow settings. CentreText and ImageGlow keep their defaults until the caller
// overrides them.
TCaptionStyle GlowStyle(TGlowMode Mode, std::unique_ptr<TBitmap>* TextCache,
                        std::unique_ptr<TBitmap>* ImageCache, bool Recreate, TColor GlowColor, int GlowSize,
                        std::uint8_t GlowAlpha, int GlowOffset, bool Intensive) {
    TCaptionStyle s;
    s.Glow = Mode;
    s.TextCache = TextCache;
    s.ImageCache = ImageCache;
    s.Recreate = Recreate;
    s.GlowColor = GlowColor;
    s.GlowSize = GlowSize;
    s.GlowAlpha = GlowAlpha;
    s.GlowOffset = GlowOffset;
    s.Intensive = Intensive;
    return s;
}

} // namespace

void DrawImageAndText(TCanvas* Canvas, const TRect& R, int Margin, int Spacing, TButtonLayout Layout,
                      std::wstring_view Text, int ImageIndex, TCustomImageList* ImageList, bool ImageEnabled,
                      bool ShowColorMarker, TColor MarkerColor, bool ShowFocus, bool RightToLeft,
                      bool NoPrefix, double Scale, bool WordWrap) {
    DrawCaption(Canvas, R, Margin, Spacing, Layout, Text, ImageIndex, ImageList, ImageEnabled,
                ShowColorMarker, MarkerColor, ShowFocus, RightToLeft, NoPrefix, Scale, WordWrap,
                TCaptionStyle{});
}

void DrawImageAndTextEllipsis(TCanvas* Canvas, const TRect& R, int Margin, int Spacing, TButtonLayout Layout,
                              std::wstring_view Text, int ImageIndex, TCustomImageList* ImageList,
                              bool ImageEnabled, bool ShowColorMarker, TColor MarkerColor, bool ShowFocus,
                              bool RightToLeft, bool NoPrefix, double Scale, bool WordWrap,
                              bool EndEllipsis) {
    // Left-aligned drawing matters once the box is narrowed, as the box is then no longer as wide
    // as the text.
    TCaptionStyle style;
    style.CentreText = false;
    style.EllipsisRules = true;
    style.EndEllipsis = EndEllipsis;
    DrawCaption(Canvas, R, Margin, Spacing, Layout, Text, ImageIndex, ImageList, ImageEnabled,
                ShowColorMarker, MarkerColor, ShowFocus, RightToLeft, NoPrefix, Scale, WordWrap, style);
}

void DrawCaptionImageAndText(TCanvas* Canvas, const TRect& R, int Margin, int Spacing, std::wstring_view Text,
                             int ImageIndex, TCustomImageList* ImageList, bool ImageEnabled, bool RightToLeft,
                             bool NoPrefix) {
    TCaptionStyle style;
    // Measures with every ampersand counted as a visible character, whatever NoPrefix says about
    // the drawing.
    style.MeasureNoPrefix = true;
    style.TextShiftY = -1;
    style.FocusAndMarker = false;
    DrawCaption(Canvas, R, Margin, Spacing, blGlyphLeft, Text, ImageIndex, ImageList, ImageEnabled, false,
                clNone, false, RightToLeft, NoPrefix, 1.0, false, style);
}

void DrawImageAndTextGlow(std::unique_ptr<TBitmap>& TextGlowCache, std::unique_ptr<TBitmap>& ImageGlowCache,
                          bool Recreate, TCanvas* Canvas, const TRect& R, int Margin, int Spacing,
                          TButtonLayout Layout, std::wstring_view Text, int ImageIndex,
                          TCustomImageList* ImageList, bool ImageEnabled, bool ShowColorMarker,
                          TColor MarkerColor, bool ShowFocus, bool RightToLeft, bool NoPrefix, double Scale,
                          bool WordWrap, TColor GlowColor, int GlowSize, std::uint8_t GlowAlpha,
                          int GlowOffset, bool Intensive, bool ImageGlow) {
    // The style holds the addresses of the caller's two pointers, so bitmaps built during the call
    // remain with the caller afterwards.
    TCaptionStyle style = GlowStyle(TGlowMode::Cached, &TextGlowCache, &ImageGlowCache, Recreate, GlowColor,
                                    GlowSize, GlowAlpha, GlowOffset, Intensive);
    style.ImageGlow = ImageGlow;
    DrawCaption(Canvas, R, Margin, Spacing, Layout, Text, ImageIndex, ImageList, ImageEnabled,
                ShowColorMarker, MarkerColor, ShowFocus, RightToLeft, NoPrefix, Scale, WordWrap, style);
}

void DrawImageAndTextGlowLeft(std::unique_ptr<TBitmap>& TextGlowCache,
                              std::unique_ptr<TBitmap>& ImageGlowCache, bool Recreate, TCanvas* Canvas,
                              const TRect& R, int Margin, int Spacing, TButtonLayout Layout,
                              std::wstring_view Text, int ImageIndex, TCustomImageList* ImageList,
                              bool ImageEnabled, bool ShowColorMarker, TColor MarkerColor, bool ShowFocus,
                              bool RightToLeft, bool NoPrefix, double Scale, bool WordWrap, TColor GlowColor,
                              int GlowSize, std::uint8_t GlowAlpha, int GlowOffset, bool Intensive,
                              bool ImageGlow) {
    TCaptionStyle style = GlowStyle(TGlowMode::Cached, &TextGlowCache, &ImageGlowCache, Recreate, GlowColor,
                                    GlowSize, GlowAlpha, GlowOffset, Intensive);
    // Applies to the text and its glow alike, since both are drawn from the same flags.
    style.CentreText = false;
    style.ImageGlow = ImageGlow;
    DrawCaption(Canvas, R, Margin, Spacing, Layout, Text, ImageIndex, ImageList, ImageEnabled,
                ShowColorMarker, MarkerColor, ShowFocus, RightToLeft, NoPrefix, Scale, WordWrap, style);
}

void DrawImageAndTextGlowNoCache(TCanvas* Canvas, const TRect& R, int Margin, int Spacing,
                                 TButtonLayout Layout, std::wstring_view Text, int ImageIndex,
                                 TCustomImageList* ImageList, bool ImageEnabled, bool ShowColorMarker,
                                 TColor MarkerColor, bool ShowFocus, bool RightToLeft, bool NoPrefix,
                                 double Scale, bool WordWrap, TColor GlowColor, int GlowSize,
                                 std::uint8_t GlowAlpha, int GlowOffset, bool Intensive) {
    // Null caches are allowed here because the Uncached paths never read them.
    DrawCaption(Canvas, R, Margin, Spacing, Layout, Text, ImageIndex, ImageList, ImageEnabled,
                ShowColorMarker, MarkerColor, ShowFocus, RightToLeft, NoPrefix, Scale, WordWrap,
                GlowStyle(TGlowMode::Uncached, nullptr, nullptr, true, GlowColor, GlowSize, GlowAlpha,
                          GlowOffset, Intensive));
}

void DrawImageListImageAlpha(TCanvas* Canvas, int X, int Y, TCustomImageList* ImageList, int Index,
                             std::uint8_t Alpha) {
    if (!Canvas || !ImageList || Index < 0 || Index >= ImageList->Count())
        return;
    TBitmap image;
    // A list that cannot deliver the image leaves the canvas untouched.
    if (!ImageList->GetBitmap(Index, &image))
        return;
    if (ImageList->ColorDepth() != cd32Bit) {
        // In a bottom-up bitmap the last scan line comes first in memory, and 32-bit rows have no
        // padding, so the loop can walk all pixels as one array.
        auto* p = static_cast<std::uint32_t*>(image.ScanLine(image.Height() - 1));
        const std::uint32_t first = p[0] & 0xFFFFFFu;
        // Compares colour only, ignoring the top byte. If the first pixel is 0xFF00FF, each pixel
        // of that colour gets alpha 0, even inside the image, and the others get 255.
        for (std::size_t i = 0, n = static_cast<std::size_t>(image.Width()) * image.Height(); i < n; ++i)
            p[i] = (p[i] & 0xFFFFFFu) == first ? (p[i] & 0xFFFFFFu) : (p[i] | 0xFF000000u);
    }
    // Must follow the loop, which supplies the alpha that the blending relies on.
    image.SetAlphaFormat(afPremultiplied);
    AlphaBlendBitmap(&image, Canvas, X, Y, Alpha);
}

} // namespace zk
