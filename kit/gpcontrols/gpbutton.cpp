/*
 * Chooses and places what appears inside the button body: the image for the current state, the
 * caption, and the loan of both from a gallery menu. PaintContent works in steps that depend on
 * each other: it shrinks the rectangle, settles caption and image, derives margin and spacing, and
 * then hands over to one of several drawing routines according to text mode, glow and layout. The
 * GDI+ object it is given has to be released before plain GDI touches the same device context.
 * ChangeScale converts the pixel settings held here, lets ScaleBody do the same for the body, and
 * repaints once both are done.
 */
#include "kit/gpcontrols/gpbutton.h"
#include "kit/drawutils/imagetext.h"
#include "kit/gpcontrols/gptext.h"

using namespace Gdiplus;

namespace zk {

// Falls back step by step when an index is negative. With hot 4 and pressed -1 the pressed state
// shows 4; with both at -1 it shows ImageIndex(). Disabled and normal go straight to ImageIndex().
int TzkGPButton::StateImageIndex(TzksCtrlState State) const {
    auto orBase = [this](int I) { return I >= 0 ? I : ImageIndex(); };
    switch (State) {
    case zksHot:
        return orBase(FHotImageIndex);
    case zksPressed:
        return orBase(FPressedImageIndex >= 0 ? FPressedImageIndex : FHotImageIndex);
    case zksFocused:
        return orBase(FFocusedImageIndex >= 0 ? FFocusedImageIndex : FHotImageIndex);
    default:
        return ImageIndex();
    }
}

void TzkGPButton::PaintContent(TCanvas* Canvas, std::optional<Graphics>& G, TRect R, TzksCtrlState State,
                               TButtonLayout Layout) {
    const int fw = Options()->FrameWidth();
    // Keeps content 3 pixels clear of the frame: a frame width of 1 takes 4 pixels off each side.
    R.Inflate(-(fw + 3), -(fw + 3));
    if (Options()->ShapeStyle() == zkgpTabBottom)
        R.Top = 0;
    if (GlowEffect()->Enabled())
        R.Inflate(-(GlowEffect()->GlowSize() / 2), -(GlowEffect()->GlowSize() / 2));
    std::wstring caption = Caption();
    TCustomImageList* images = Images();
    int index = StateImageIndex(State);
    // The gallery menu's selected item can lend the button its caption and image.
    if (TzkGalleryMenuBase* gallery = GalleryMenu()) {
        const int item = gallery->ItemIndex();
        // An item index out of range, such as -1 for no selection, leaves the button's own caption
        // and image in place.
        if (item >= 0 && item < gallery->ItemCount()) {
            if (FUseGalleryMenuCaption)
                caption = gallery->ItemCaption(item);
            if (FUseGalleryMenuImage && gallery->Images()) {
                images = gallery->Images();
                index = gallery->ItemImageIndex(item);
            }
        }
    }
    // Comes after the gallery step so that a hidden caption also hides a borrowed one.
    if (!ShowCaption())
        caption.clear();
    const int glowHalf = GlowEffect()->Enabled() ? GlowEffect()->GlowSize() / 2 : 0;
    int margin = Margin(), spacing = Spacing();
    // Centres the image in a column FImageMargin wide. With 48, an image 16 wide and no glow,
    // margin is 24 - 8 - 3 = 13; Spacing() 4 then gives 48 + 4 - 13 - 16 = 23. An image too wide
    // for the column makes margin negative, and the plain spacing returns with margin 0.
    if (FImageMargin > 0 && images) {
        margin = FImageMargin / 2 - images->Width() / 2 - 3 - glowHalf;
        spacing = Spacing() < 0 ? -101 : FImageMargin + Spacing() - margin - images->Width() - glowHalf;
        if (margin < 0) {
            margin = 0;
            spacing = Spacing();
        }
    }
    const double scale = ScaleFactor();
    const bool enabled = State != zksDisabled;
    const bool centred = Layout == blGlyphTop || Layout == blGlyphBottom || CaptionCenterAlignment();
    if (FDrawTextMode != zkdtmGDIPlus)
        G.reset(); // GDI draws the content: GDI+ is done with the device context
    // A handler replaces the image, caption and glow altogether; it gets the rectangle already
    // reduced for frame and glow.
    if (OnPaintContent) {
        OnPaintContent(Canvas, R, State);
        return;
    }
    if (FDrawTextMode == zkdtmGDIPlus) {
        // G still holds a value here, because the reset above is skipped in this mode; the GDI
        // paths below must not dereference it.
        GPDrawImageAndText(&*G, Canvas, R, CaptionCenterAlignment(), false, WordWrap(), scale, false,
                           RightToLeft(), false, enabled, images, index, caption, Layout, spacing, margin);
        return;
    }
    TColor glowColor = clNone;
    std::uint8_t glowAlpha = 0;
    int glowSize = 0;
    if (GlowEffect()->Enabled() && GetGlowParams(State, glowColor, glowAlpha, glowSize)) {
        // Decided before drawing, from everything that shapes the glow, so that unchanged buffers
        // can be used again.
        const bool recreate = GlowBufferNeedsUpdate(Canvas, glowColor, images, index, R, glowAlpha, glowSize);
        auto draw = centred ? DrawImageAndTextGlow : DrawImageAndTextGlowLeft;
        draw(FGlowBuffer, FGlowImageBuffer, recreate, Canvas, R, margin, spacing, Layout, caption, index,
             images, enabled, false, clNone, false, RightToLeft(), false, scale, WordWrap(), glowColor,
             glowSize, glowAlpha, GlowEffect()->Offset(), GlowEffect()->Intensive(), ImageGlow());
        return;
    }
    if (centred)
        DrawImageAndText(Canvas, R, margin, spacing, Layout, caption, index, images, enabled, false, clNone,
                         false, RightToLeft(), false, scale, WordWrap());
    else
        DrawImageAndTextEllipsis(Canvas, R, margin, spacing, Layout, caption, index, images, enabled, false,
                                 clNone, false, RightToLeft(), false, scale, WordWrap(), false);
}

void TzkGPButton::ChangeScale(int M, int D, bool isDpiChange) {
    TzkGPCustomButton::ChangeScale(M, D, isDpiChange);
    // MulDiv returns -1 for a zero divisor, which would spoil the sizes, so nothing is scaled in
    // that case.
    if (M == D || D == 0)
        return;
    auto scale = [&](int V) { return MulDiv(V, M, D); };
    if (FImageMargin > 0)
        FImageMargin = scale(FImageMargin);
    if (FScaleMarginAndSpacing) {
        // Zero and negative values are settings rather than distances and stay as they are. A
        // margin of 25 going from 96 to 144 becomes 38, as MulDiv rounds 37.5 up.
        if (Margin() > 0)
            SetMargin(scale(Margin()));
        if (Spacing() > 0)
            SetSpacing(scale(Spacing()));
    }
    ScaleBody(M, D);
    RePaintControl();
}

} // namespace zk
