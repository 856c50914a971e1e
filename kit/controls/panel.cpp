/*
 * Paints a container panel and lets the mouse move its form. DrawControl works in layers: the
 * wallpaper or style background, the images, the border, the OnPanelPaint handler and last the
 * caption. Property setters that change the look store the value and, unless the component is
 * still loading, repaint; a change of margins also realigns the children, and a change of
 * background also updates them. The mouse handlers feed one TzkFormDragger, and Dispatch turns
 * size, text, colour and reading-direction messages into repaints.
 */
#include "kit/controls/panel.h"
#include "kit/drawutils/highcontrast.h"
#include <algorithm>

namespace zk {

namespace {

// Leaves the canvas brush solid and in this colour; DrawCaption therefore clears the brush again
// before it draws text. The right and bottom edges of R are exclusive, so {0, 0, w, 1} fills
// exactly one row.
void FillLine(TCanvas* Canvas, TColor Color, const TRect& R) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(R);
}

// How far a border reaches into each side: what aligned children keep clear of.
TRect BorderShrink(TzkPanelBorderStyle Style) {
    switch (Style) {
    case zkpbsFlat:
    case zkpbsRaised:
    case zkpbsLowered:
        return {1, 1, 1, 1};
    case zkpbsLoweredBevel:
    case zkpbsRaisedBevel:
        return {2, 2, 2, 2};
    case zkpbsTopBevel:
        return {0, 2, 0, 0};
    case zkpbsBottomBevel:
        return {0, 0, 0, 2};
    case zkpbsTopLightLine:
    case zkpbsTopShadowLine:
        return {0, 1, 0, 0};
    case zkpbsBottomLightLine:
    case zkpbsBottomShadowLine:
        return {0, 0, 0, 1};
    case zkpbsLeftBevel:
        return {2, 0, 0, 0};
    case zkpbsRightBevel:
        return {0, 0, 2, 0};
    case zkpbsLeftLightLine:
    case zkpbsLeftShadowLine:
        return {1, 0, 0, 0};
    case zkpbsRightLightLine:
    case zkpbsRightShadowLine:
        return {0, 0, 1, 0};
    // No border and the two centre bevels reserve nothing: the centre lines cross the middle of
    // the panel, where aligned children may cover them.
    default:
        return {};
    }
}

UINT AlignmentFlag(TAlignment A) {
    return A == taRightJustify ? DT_RIGHT : A == taCenter ? DT_CENTER : DT_LEFT;
}

} // namespace

// ---------------------------------------------------------------- TzkFormDragger

void TzkFormDragger::Begin(TControl* Control, bool TopForm) {
    // Ending any earlier drag first means that a start refused below leaves nothing half active.
    End();
    TCustomForm* form = GetParentForm(Control, TopForm);
    // The handle is tested before IsZoomed because reading Handle() on a form without a window
    // would create one.
    if (!form || (form->HandleAllocated() && IsZoomed(form->Handle())))
        return;
    POINT p{};
    GetCursorPos(&p);
    FForm = form;
    FDown = true;
    // The position is kept in screen coordinates. Client coordinates would shift along with the
    // form as it moves and spoil the next difference.
    FLastPos = {p.x, p.y};
}

void TzkFormDragger::Move() {
    if (!FDown || !FForm)
        return;
    POINT p{};
    GetCursorPos(&p);
    // Only the step since the last call counts: a cursor going from (100, 200) to (110, 195) gives
    // dx 10 and dy -5, so a form at Left 50, Top 80 moves to 60, 75.
    const int dx = p.x - FLastPos.X, dy = p.y - FLastPos.Y;
    FLastPos = {p.x, p.y};
    if (dx != 0 || dy != 0)
        FForm->SetBounds(FForm->Left() + dx, FForm->Top() + dy, FForm->Width(), FForm->Height());
}

// ---------------------------------------------------------------- TzkPanel

TzkPanel::TzkPanel(TComponent* AOwner)
    : TzkCustomControl(AOwner), FCaptionGlowEffect(std::make_unique<TzkGlowEffect>()) {
    // csAcceptsControls makes the panel a container, and csOpaque declares that it fills its whole
    // area itself.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                     csReplicatable, csPannable, csGestures});
    FTransparentBackground = false;
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
    FCaptionGlowEffect->SetControl(this);
    FCaptionGlowEffect->SetColor(clBtnShadow);
    // The handler captures this, which holds because the panel owns the effect and so outlives it.
    // Changes to the glow while no caption is shown cost no repaint.
    FCaptionGlowEffect->OnChange = [this](TObject*) {
        if (FShowCaption && !Loading())
            RePaintControl();
    };
}

TzkPanel::~TzkPanel() {
    // Marks the component as being destroyed while its members still exist.
    Destroying();
}

void TzkPanel::CreateParams(TCreateParams& Params) {
    TzkCustomControl::CreateParams(Params);
    // A resize repaints the panel once, from WM_SIZE, instead of invalidating the whole window.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

// Both conditions must hold, the client element being styled and a custom style being in force;
// otherwise the colour comes back unchanged.
TColor TzkPanel::StyleColor(TColor X) {
    return StyleElements().Contains(seClient) && IsCustomStyle(this) ? GetStyleSystemColor(X, this) : X;
}

void TzkPanel::Paint() {
    // The empty kind puts nothing on the screen: without the base class's Paint there is no
    // background, border, handler call or caption.
    if (FStyleKind == zkpsEmpty)
        return;
    TzkCustomControl::Paint();
}

// The control state is ignored here; the backgrounds are drawn in their normal state. The
// rectangle r starts as the whole panel and may be narrowed by the edit kind, which then moves
// everything drawn after it.
void TzkPanel::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    TRect r(0, 0, Width(), Height());
    const bool customImage = ShowsBackgroundImage(FCustomImages, FCustomImageIndex);
    const bool wallpaper = ShowsBackgroundImage(FWallpapers, FWallpaperIndex);
    const double scale = ScaleFactor();
    HDC dc = Canvas->Handle();

    if (wallpaper && FWallpapers->IsSolidDrawing(FWallpaperIndex)) {
        // The wallpaper covers everything the style would paint.
        FWallpapers->Draw(Canvas, r, FWallpaperIndex, scale);
        // Here the custom image lies over the wallpaper, the reverse of the order in the other
        // branch, since a solid wallpaper drawn last would hide it. The border follows both so
        // that neither covers it.
        if (customImage)
            FCustomImages->Draw(Canvas, r, FCustomImageIndex, scale);
        DrawBorder(Canvas);
    } else {
        switch (FStyleKind) {
        case zkpsPanel:
        // Paint stops early for the empty kind, so this label is reached only when DrawControl is
        // called some other way; the panel then looks like the plain kind.
        case zkpsEmpty:
            FillLine(Canvas, SystemColorsOnly(this) ? clBtnFace : StyleColor(Color()), r);
            DrawBorder(Canvas);
            break;
        case zkpsToolBar:
        case zkpsHeader: {
            {
                // The inner block ends the guard, and with it any change the style drawing made to
                // the device context, before DrawBorder runs.
                TSaveDCGuard saved(dc);
                // Under a custom style the face colour goes down first, beneath whatever the tool
                // bar or header drawing leaves unpainted.
                if (IsCustomStyle(this))
                    FillLine(Canvas, StyleColor(clBtnFace), r);
                if (FStyleKind == zkpsToolBar)
                    DrawToolBarBackground(Canvas, r, this);
                else
                    DrawHeaderSection(Canvas, r, zksNormal, this);
            }
            DrawBorder(Canvas);
            break;
        }
        case zkpsFormBackground: {
            {
                TSaveDCGuard saved(dc);
                DrawFormBackground(Canvas, r, this);
            }
            DrawBorder(Canvas);
            break;
        }
        // Nothing is filled, so what is already on the canvas stays visible inside the border.
        case zkpsTransparent:
            DrawBorder(Canvas);
            break;
        case zkpsEdit: {
            FillLine(Canvas, StyleColor(clBtnFace), r);
            {
                TSaveDCGuard saved(dc);
                DrawEditFrame(Canvas, r, zksNormal, this);
            }
            // From here on r is the inside of the edit frame: a panel of 185 by 41 leaves (2, 2,
            // 183, 39) for the fill, the images, the handler and the caption.
            r.Inflate(-2, -2);
            FillLine(Canvas, GetEditBrushColor(zksNormal, this), r);
            break;
        }
        case zkpsTabSheet: {
            TRect pane = r;
            // Growing the pane by 4 pixels on each side pushes its frame outside the panel, so
            // only the inside shows: 185 by 41 becomes (-4, -4, 189, 45).
            pane.Inflate(4, 4);
            DrawTabPane(Canvas, pane, this);
            break;
        }
        }
        // Header and edit draw their own frame, which the images may cover.
        const bool redrawBorder = FStyleKind != zkpsHeader && FStyleKind != zkpsEdit;
        // The images come after the border that the style branch drew, so each one is followed by
        // a fresh border. With both set, the wallpaper ends up on top of the custom image.
        if (customImage) {
            FCustomImages->Draw(Canvas, r, FCustomImageIndex, scale);
            if (redrawBorder)
                DrawBorder(Canvas);
        }
        if (wallpaper) {
            FWallpapers->Draw(Canvas, r, FWallpaperIndex, scale);
            if (redrawBorder)
                DrawBorder(Canvas);
        }
    }

    TRect content = r;
    // Two pixels is the width of the widest border, and they are taken off every side even when
    // the border runs along one side only.
    if (FBorderStyle != zkpbsNone)
        content.Inflate(-2, -2);
    OnPanelPaint(Canvas, content);

    // The caption is drawn after the handler, so it stays above anything the handler painted. It
    // gets r, not content: its own inset is made in DrawCaption.
    if (FShowCaption && !GetCaptionText().empty())
        DrawCaption(Canvas, r);
}

void TzkPanel::DrawBorder(TCanvas* Canvas) {
    if (FBorderStyle == zkpbsNone)
        return;
    TColor light = FLightBorderColor, shadow = FShadowBorderColor;
    if (StyleElements().Contains(seClient) && IsCustomStyle(this)) {
        light = GetStyleSystemColor(light, this);
        shadow = GetStyleSystemColor(shadow, this);
    }
    // The border follows the full control size, whatever rectangle the caller has narrowed in the
    // meantime.
    const int w = Width(), h = Height();
    TRect r(0, 0, w, h);
    const int cx = w / 2, cy = h / 2;
    switch (FBorderStyle) {
    case zkpbsFlat:
        DrawFrame3D(Canvas, r, shadow, shadow);
        break;
    case zkpbsRaised:
        DrawFrame3D(Canvas, r, light, shadow);
        break;
    case zkpbsLowered:
        DrawFrame3D(Canvas, r, shadow, light);
        break;
    case zkpbsLoweredBevel:
        // A bevel is two one-pixel frames with the colours swapped, the second inside the first,
        // which accounts for the 2 pixels BorderShrink gives it.
        DrawFrame3D(Canvas, r, shadow, light);
        DrawFrame3D(Canvas, r, light, shadow);
        break;
    case zkpbsRaisedBevel:
        DrawFrame3D(Canvas, r, light, shadow);
        DrawFrame3D(Canvas, r, shadow, light);
        break;
    case zkpbsTopBevel:
        FillLine(Canvas, shadow, {0, 0, w, 1});
        FillLine(Canvas, light, {0, 1, w, 2});
        break;
    case zkpbsBottomBevel:
        // The last row is h - 1: with a height of 41 the shadow takes row 39 and the light row 40.
        FillLine(Canvas, shadow, {0, h - 2, w, h - 1});
        FillLine(Canvas, light, {0, h - 1, w, h});
        break;
    case zkpbsTopLightLine:
        FillLine(Canvas, light, {0, 0, w, 1});
        break;
    case zkpbsBottomLightLine:
        FillLine(Canvas, light, {0, h - 1, w, h});
        break;
    case zkpbsTopShadowLine:
        FillLine(Canvas, shadow, {0, 0, w, 1});
        break;
    case zkpbsBottomShadowLine:
        FillLine(Canvas, shadow, {0, h - 1, w, h});
        break;
    case zkpbsLeftBevel:
        FillLine(Canvas, shadow, {0, 0, 1, h});
        FillLine(Canvas, light, {1, 0, 2, h});
        break;
    case zkpbsRightBevel:
        FillLine(Canvas, shadow, {w - 2, 0, w - 1, h});
        FillLine(Canvas, light, {w - 1, 0, w, h});
        break;
    case zkpbsLeftLightLine:
        FillLine(Canvas, light, {0, 0, 1, h});
        break;
    case zkpbsRightLightLine:
        FillLine(Canvas, light, {w - 1, 0, w, h});
        break;
    case zkpbsLeftShadowLine:
        FillLine(Canvas, shadow, {0, 0, 1, h});
        break;
    case zkpbsRightShadowLine:
        FillLine(Canvas, shadow, {w - 1, 0, w, h});
        break;
    case zkpbsHorzCenterBevel:
        // The pair straddles the middle: with a height of 41, cy is 20, so the shadow takes row 19
        // and the light row 20.
        FillLine(Canvas, shadow, {0, cy - 1, w, cy});
        FillLine(Canvas, light, {0, cy, w, cy + 1});
        break;
    case zkpbsVertCenterBevel:
        FillLine(Canvas, shadow, {cx - 1, 0, cx, h});
        FillLine(Canvas, light, {cx, 0, cx + 1, h});
        break;
    default:
        break;
    }
}

// The order of the tests matters: system-colours-only mode overrides even the panel's own font
// colour, that font colour wins when the style does not govern fonts, and only then does the kind
// choose the styled text colour.
TColor TzkPanel::GetCaptionColor() {
    if (SystemColorsOnly(this))
        return GetCheckBoxTextColor(GetCtrlState(), this);
    if (!(StyleElements().Contains(seFont) && IsCustomStyle(this)))
        return Font()->Color();
    if (FStyleKind == zkpsHeader)
        return GetHeaderTextColor(zksNormal, this);
    if (FStyleKind == zkpsEdit)
        return GetEditTextColor(zksNormal, this);
    return GetCheckBoxTextColor(GetCtrlState(), this);
}

// The canvas must already carry the caption's font, since the inputs are read from it. Ask once
// per paint: a second call with the same inputs answers false, and the rebuild would be lost.
bool TzkPanel::GlowCaptionNeedsUpdate(TCanvas* Canvas) {
    return FGlow.NeedsUpdate(TzkCaptionGlowInputs::Of(Canvas, GetCaptionText(), *FCaptionGlowEffect,
                                                      FWordWrap, BiDiMode() == bdRightToLeft, Width(),
                                                      Height()));
}

void TzkPanel::DrawCaption(TCanvas* Canvas, TRect R) {
    const std::wstring text = GetCaptionText();
    // R is a copy, so the 3-pixel margin stays local: (0, 0, 185, 41) becomes (3, 3, 182, 38).
    R.Inflate(-3, -3);
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(GetCaptionColor());
    Canvas->Brush()->SetStyle(bsClear);
    if (!FCaptionGlowEffect->Enabled()) {
        // DrawText honours DT_VCENTER only together with DT_SINGLELINE; for wrapped text
        // DrawPanelCaptionText works out the vertical position itself.
        const UINT lines = FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
        DrawPanelCaptionText(Canvas, R, text, AlignmentFlag(FAlignment) | DT_NOPREFIX | DT_VCENTER | lines,
                             FWordWrap);
        return;
    }
    // Asked only when the glow is really drawn. While the glow is off the cache keeps the inputs
    // of its last build, so switching it on again rebuilds only if something differs.
    const bool rebuild = GlowCaptionNeedsUpdate(Canvas);
    DrawPanelCaptionGlow(Canvas, R, text, FAlignment, FWordWrap, *FCaptionGlowEffect,
                         BiDiMode() == bdRightToLeft, FGlow.Bitmap(), rebuild);
}

void TzkPanel::AdjustClientRect(TRect& Rect) {
    TzkCustomControl::AdjustClientRect(Rect);
    TRect shrink;
    // The border style counts for three kinds only, and the edit kind always keeps 2 pixels for
    // its frame. The remaining kinds add no margin, whatever border is set. A panel with
    // zkpbsTopBevel, for instance, moves Rect.Top down by 2 and leaves the other sides alone.
    switch (FStyleKind) {
    case zkpsPanel:
    case zkpsFormBackground:
    case zkpsTransparent:
        shrink = BorderShrink(FBorderStyle);
        break;
    case zkpsEdit:
        shrink = {2, 2, 2, 2};
        break;
    default:
        break;
    }
    Rect.Left += shrink.Left;
    Rect.Top += shrink.Top;
    Rect.Right -= shrink.Right;
    Rect.Bottom -= shrink.Bottom;
}

void TzkPanel::SetStyleKind(TzkPanelStyleKind Value) {
    if (Value == FStyleKind)
        return;
    const TzkPanelStyleKind old = FStyleKind;
    FStyleKind = Value;
    // The transparency follows the kind also while loading; only the capture waits for the paint.
    const bool transparencyChanged = old == zkpsTransparent || Value == zkpsTransparent;
    // Only a move into or out of zkpsTransparent touches the flag; going from zkpsPanel to
    // zkpsEdit leaves it as it is.
    if (transparencyChanged)
        SetTransparentBackground(Value == zkpsTransparent);
    if (Loading())
        return;
    if (transparencyChanged)
        GetParentBG(); // captures, or frees the captured image
    // The kinds keep different margins for aligned children.
    Realign();
    RePaintControl();
    UpdateControls();
}

void TzkPanel::SetBorderStyle(TzkPanelBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    if (Loading())
        return;
    RePaintControl();
    // Needed because AdjustClientRect takes the children's margins from the border style.
    Realign();
}

void TzkPanel::SetLightBorderColor(TColor Value) {
    if (Value == FLightBorderColor)
        return;
    // A border colour never changes the margins, so a repaint without Realign is enough.
    FLightBorderColor = Value;
    if (!Loading())
        RePaintControl();
}

void TzkPanel::SetShadowBorderColor(TColor Value) {
    if (Value == FShadowBorderColor)
        return;
    FShadowBorderColor = Value;
    if (!Loading())
        RePaintControl();
}

void TzkPanel::ImagesChanged() {
    if (Loading())
        return;
    RePaintControl();
    // The children may show the panel's images through, so they are brought up to date after the
    // panel itself.
    UpdateControls();
}

// Field is a reference to the member, which lets both collections share this code; when
// ReplaceReference reports no change, nothing is repainted.
void TzkPanel::SetCollection(TzkCustomImageCollection*& Field, TzkCustomImageCollection* Value) {
    if (!ReplaceReference(Field, Value))
        return;
    ImagesChanged();
}

void TzkPanel::SetWallpapers(TzkCustomImageCollection* Value) {
    SetCollection(FWallpapers, Value);
}

void TzkPanel::SetWallpaperIndex(int Value) {
    if (Value == FWallpaperIndex)
        return;
    // The index is not checked against the collection here. DrawControl asks ShowsBackgroundImage
    // at each paint, so index and collection can be set in either order.
    FWallpaperIndex = Value;
    ImagesChanged();
}

void TzkPanel::SetCustomImages(TzkCustomImageCollection* Value) {
    SetCollection(FCustomImages, Value);
}

void TzkPanel::SetCustomImageIndex(int Value) {
    if (Value == FCustomImageIndex)
        return;
    FCustomImageIndex = Value;
    ImagesChanged();
}

void TzkPanel::SetShowCaption(bool Value) {
    if (Value == FShowCaption)
        return;
    FShowCaption = Value;
    if (!Loading())
        RePaintControl();
}

void TzkPanel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    if (!Loading())
        RePaintControl();
}

void TzkPanel::SetWordWrap(bool Value) {
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    if (!Loading())
        RePaintControl();
}

void TzkPanel::SetCaptionGlowEffect(const TzkGlowEffect* Value) {
    // The panel keeps its own effect object and takes over the settings, so Value stays with the
    // caller and pointers from CaptionGlowEffect() remain valid.
    FCaptionGlowEffect->Assign(Value);
    if (FShowCaption && !Loading())
        RePaintControl();
}

void TzkPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // The panel does not own the collections and must drop its pointers before they dangle. The
    // tests are independent because one collection may serve as both.
    if (AComponent == FWallpapers)
        FWallpapers = nullptr;
    if (AComponent == FCustomImages)
        FCustomImages = nullptr;
    // A form destroyed in the middle of a drag would otherwise be moved through a dead pointer by
    // the next MouseMove.
    FDragger.Forget(AComponent);
}

void TzkPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseDown(Button, Shift, X, Y);
    // The second press of a double-click starts no drag. FDragForm is read after the base class
    // has run, so a mouse handler can still change it for this very press.
    if (Button == mbLeft && !Shift.Contains(ssDouble) && FDragForm)
        FDragger.Begin(this, FDragTopForm);
}

void TzkPanel::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseMove(Shift, X, Y);
    FDragger.Move();
}

void TzkPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomControl::MouseUp(Button, Shift, X, Y);
    // Releasing any button ends the drag, not only the left one.
    FDragger.End();
}

void TzkPanel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_SIZE: {
        // The base class handles the message first, so that the repaint below works with the new
        // size.
        TzkCustomControl::Dispatch(Message);
        if (!HandleAllocated())
            return;
        // CreateParams removed the class styles that redraw on a resize, so this call does that
        // work when no paint buffer is kept.
        if (!FStorePaintBuffer)
            Repaint();
        // The children need updating only when an image behind them changes as a whole with the
        // size, which NeedFullUpdate tells for the current index.
        if (!FTransparentBackground && !FStorePaintBuffer) {
            const bool wallpaperResizes = FWallpapers && FWallpapers->NeedFullUpdate(FWallpaperIndex);
            const bool imageResizes = FCustomImages && FCustomImages->NeedFullUpdate(FCustomImageIndex);
            if (wallpaperResizes || imageResizes)
                UpdateControls();
        }
        return;
    }
    case CM_TEXTCHANGED:
        TzkCustomControl::Dispatch(Message);
        if (FShowCaption)
            RePaintControl();
        return;
    case CM_COLORCHANGED:
        // The children show the colour through.
        TzkCustomControl::Dispatch(Message);
        if (!Loading())
            FullUpdateControl();
        return;
    // The reading direction is one of the glow's inputs, so this repaint also rebuilds a glowing
    // caption.
    case CM_BIDIMODECHANGED:
        TzkCustomControl::Dispatch(Message);
        if (FShowCaption)
            RePaintControl();
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

} // namespace zk
