/*
 * Turns the button's state, options and size into painting passes and runs the click ripple.
 * DrawControl picks the passes, and each goes through PaintGPButton, which has BodyOf collect
 * plain values, takes the matching bitmap from the face cache or draws in place under the moving
 * light, and then lets PaintContent fill the remaining rectangle. BodyOf leaves the options set to
 * the state being painted, and the later colour reads depend on that. The mouse handlers, the
 * window timer and the painter share the ripple flag, its step and the mouse position.
 */
#include "kit/gpcontrols/gpbuttonbase.h"
#include "kit/gpcontrols/gpbutton.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include "kit/gpcontrols/gpbuttonbody.h"
#include "kit/gpcontrols/gptext.h"
#include "kit/gputils/facecache.h"
#include "kit/drawutils/highcontrast.h"
#include "vcl/forms/forms.h"

using namespace Gdiplus;

namespace zk {

TzkGPCustomButton::TzkGPCustomButton(TComponent* AOwner, bool AShowCaption)
    : TzkCustomButtonControl(AOwner), FOptions(std::make_unique<TzkGPButtonOptions>(this)),
      FBadge(std::make_unique<TzkGPButtonBadge>()), FShowCaption(AShowCaption),
      FBodyFaces(std::make_unique<TzkFaceCache<TzkGPButtonBody>>(GPButtonKeptFaces)) {
    // A rounded button is kept as wide as it is high, so a change of options may have to resize
    // it. During loading the height may not be final, and Loaded does the same step afterwards.
    FOptions->OnChange = [this](TObject*) {
        if (FOptions->ShapeStyle() == zkgpRounded && Width() != Height() &&
            !ComponentState().Contains(csLoading))
            SetBounds(Left(), Top(), Height(), Height());
        RePaintControl();
    };
    FBadge->OnChange = [this](TObject*) { RePaintControl(); };
}

std::size_t TzkGPCustomButton::KeptFaceCount() const {
    return FBodyFaces->Count();
}

int TzkGPCustomButton::FacesDrawn() const {
    return FBodyFaces->Renders();
}

TzkGPCustomButton::~TzkGPCustomButton() {
    // FMouseLDown is set together with the timer in MouseDown, so it tells whether a timer may be
    // running. HandleAllocated comes first because reading Handle would create a window just to
    // stop a timer in it.
    if (FMouseLDown && HandleAllocated())
        KillTimer(Handle(), FluentRippleTimerId);
}

// The first match wins, so the order is the rule. A down button looks pressed even when disabled,
// an open menu keeps the button hot after the mouse has left, and the default look hides the
// focused one. FPressed counts only with the mouse inside, so dragging out of the button drops the
// pressed look, while FIsDown counts wherever the mouse is.
TzksCtrlState TzkGPCustomButton::GetCtrlState() {
    if (FDown)
        return FMouseIn && FOptions->PressedHotColors() ? zksHot : zksPressed;
    if (!Enabled())
        return zksDisabled;
    if (FMenuDroppedDown)
        return zksHot;
    if ((FMouseIn && FPressed) || FIsDown)
        return zksPressed;
    if (FMouseIn)
        return zksHot;
    if (ShowsDefaultLook())
        return zksHot;
    if (Focused() && CanFocused())
        return zksFocused;
    return zksNormal;
}

// Works out the main part, the split part and the separator strip between them, then paints one to
// three passes. The rectangles are computed for a button without a split part too, but only the
// split branches use them.
void TzkGPCustomButton::DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) {
    const int fw = FOptions->FrameWidth();
    // Without an explicit area size the split part is three arrow sizes less the frame: arrow 8
    // and frame 1 give 23 pixels.
    const int split =
        FOptions->ArrowAreaSize() != 0 ? FOptions->ArrowAreaSize() : 3 * FOptions->ArrowSize() - fw;
    FSplitWidth = split;
    const int w = Width(), h = Height();
    // Half the frame width, but at least 1, so the separator stays visible with a thin frame or
    // none.
    const int strip = std::max(fw / 2, 1);
    TRect stripRect, mainRect, splitRect;
    if (ArrowPosition() == zkapBottom) {
        stripRect = TRect(fw, h - split, w - fw, h - split + strip);
        mainRect = TRect(0, 0, w, h - split);
        splitRect = TRect(0, h - split, w, h);
    } else if (RightToLeft()) {
        stripRect = TRect(split - strip, fw, split, h - fw);
        mainRect = TRect(split, 0, w, h);
        splitRect = TRect(0, 0, split, h);
    } else {
        stripRect = TRect(w - split, fw, w - split + strip, h - fw);
        mainRect = TRect(0, 0, w - split, h);
        splitRect = TRect(w - split, 0, w, h);
    }
    HDC dc = Canvas->Handle();
    // Each pass paints the full button and the clip lets only its part through, so outlines and
    // gradients line up across the parts. The clip has to be undone after each pass: the main and
    // split rectangles do not overlap, and a leftover clip would leave nothing of the next one.
    auto clipped = [&](const TRect& R, auto&& Paint) {
        TClipRegionGuard guard(dc);
        IntersectClipRect(dc, R.Left, R.Top, R.Right, R.Bottom);
        Paint();
    };
    // With the menu open the main part looks hot and the split part pressed. Only the main pass
    // draws the content, and the separator comes last because the body passes would cover it.
    if (SplitButton() && FMenuDroppedDown) {
        clipped(mainRect, [&] { PaintGPButton(Canvas, zksHot, false, true); });
        clipped(splitRect, [&] { PaintGPButton(Canvas, zksPressed, false, false); });
        clipped(stripRect, [&] { PaintGPButton(Canvas, CtrlState, true, false); });
    } else if (SplitButton() && (DropDownMenu() || CustomDropDown()) && CtrlState == zksHot) {
        PaintGPButton(Canvas, CtrlState, false, true);
        clipped(stripRect, [&] { PaintGPButton(Canvas, CtrlState, true, false); });
    } else {
        PaintGPButton(Canvas, CtrlState, false, true);
    }
    // The badge comes after every body pass, since each of them could paint over it.
    if (FBadge->Shown()) {
        Graphics g(Canvas->Handle());
        DrawBadge(Canvas, &g);
    }
}

// Collects the values DrawGPButtonBody needs, which also form the key of the face cache. The state
// itself is not stored, only what it resolves to, so two states with equal values can share a
// face. A new option that changes the drawing must get a field here, or an outdated face would be
// reused.
TzkGPButtonBody TzkGPCustomButton::BodyOf(TzksCtrlState State, bool Separator, TRect& ContentRect) {
    TzkGPButtonOptions& o = *FOptions;
    TzkGPButtonBody B;
    const int W = Width(), H = Height();
    B.Width = W;
    B.Height = H;
    B.Shape = o.ShapeStyle();
    B.FrameWidth = o.FrameWidth();
    B.Radius = o.ShapeCornerRadius();
    B.LineSize = o.ShapeStyleLineSize();
    // A down button under the mouse with the hot colours keeps the pressed frame.
    o.FState = FDown && FMouseIn && o.PressedHotColors() ? zksPressed : State;
    B.FrameColor = o.GetFrameColor();
    B.FrameAlpha = o.GetFrameColorAlpha();
    // The frame colours above may have been read for another state. This must be set before the
    // fill and arrow colours are read, and it stays set for the font colour that PaintGPButton
    // reads after this call.
    o.FState = State;
    // The separator is the same outline filled with the font colour at alpha 50 of 255, about a
    // fifth, of which DrawControl's clip shows only the strip.
    B.FillColor = Separator ? o.GetFontColor() : o.GetColor();
    B.FillAlpha = Separator ? 50 : o.GetColorAlpha();
    // clNone fills nothing, gradient or not (its colour is fully transparent).
    B.Gradient = o.ShapeFillStyle() != zkgpsfColor && !Separator && B.FillColor != clNone &&
                 !SystemColorsOnly(this);
    // Filled in only when a gradient is drawn, so gradient options that have no effect do not lead
    // to separate faces.
    if (B.Gradient) {
        B.Color2 = o.GetColor2();
        B.Color2Alpha = o.GetColor2Alpha();
        B.GradientOffset = o.ShapeFillGradientColorOffset();
        B.GradientAngle =
            State == zksPressed ? o.ShapeFillGradientPressedAngle() : o.ShapeFillGradientAngle();
    }

    // The drop-down arrow and the room it leaves for the content.
    TRect& R = ContentRect;
    R = TRect(0, 0, W, H);
    const int AS = o.ArrowSize(), AA = o.ArrowAreaSize();
    B.ArrowShown = !Separator && ShowMenuArrow() && (DropDownMenu() || GalleryMenu() || CustomDropDown());
    if (B.ArrowShown) {
        int left = 0, top = 0;
        if (ArrowPosition() == zkapRight) {
            top = H / 2 - AS / 2 - 1;
            // With no area size the arrow takes two arrow sizes off the content. For width 100 and
            // arrow 8 the content ends at 84 and the arrow covers 84 to 92, which leaves 8 pixels
            // to the edge.
            if (AA == 0) {
                if (RightToLeft()) {
                    R.Left += 2 * AS;
                    left = R.Left - AS;
                } else {
                    R.Right -= 2 * AS;
                    left = R.Right;
                }
            } else if (RightToLeft()) {
                // With an area size the arrow is centred in it. For width 100, area 20 and arrow 8
                // the content ends at 80 and the arrow starts at 86; read right to left, it starts
                // at 6.
                R.Left += AA;
                left = (AA - AS) / 2;
            } else {
                R.Right -= AA;
                left = R.Right + (AA - AS) / 2;
            }
            if (B.Shape == zkgpTabBottom)
                top -= B.FrameWidth;
        } else {
            left = W / 2 - AS / 2;
            if (AA == 0) {
                R.Bottom -= 2 * AS;
                top = R.Bottom;
                // An ellipse gives the room back, so its content stays centred in the full height
                // and the arrow shares the space with it.
                if (B.Shape == zkgpRounded)
                    R.Bottom += 2 * AS;
            } else {
                R.Bottom -= AA;
                // Places the arrow a little above the middle of its area: area 20 and arrow 8 give
                // 10 - 6 = 4 pixels below the content. A rounded button gets half of the area back
                // for its content.
                top = R.Bottom + AA / 2 - static_cast<int>(std::nearbyint(AS / 1.4));
                if (B.Shape == zkgpRounded)
                    R.Bottom += AA / 2;
            }
        }
        B.ArrowLeft = left;
        B.ArrowTop = top;
        B.ArrowSize = AS;
        B.ArrowModern = o.ArrowType() == zkgpatModern;
        B.ArrowPointsRight = ArrowDirection() == zkadRight;
        B.ArrowThickness = o.ArrowThickness();
        B.ArrowColor = ColorToGPColor(o.GetArrowColor(), o.GetArrowColorAlpha());
    }
    return B;
}

// Paints one pass: background, body and, when asked, content. The caller sets the clip; this
// method works on the full client area.
void TzkGPCustomButton::PaintGPButton(TCanvas* Canvas, TzksCtrlState State, bool Separator,
                                      bool WithContent) {
    const int W = Width(), H = Height();
    if (W <= 0 || H <= 0)
        return;
    // A separator pass runs over a finished body, so filling the background here would wipe out
    // the strip it is meant to tint.
    if (!FTransparentBackground && !Separator) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnFace, this));
        Canvas->FillRect(TRect(0, 0, W, H));
    }
    TButtonLayout layout = Layout();
    if (RightToLeft()) {
        if (layout == blGlyphLeft)
            layout = blGlyphRight;
        else if (layout == blGlyphRight)
            layout = blGlyphLeft;
    }

    TRect R;
    // Must run before any colour is read from the options below, as it sets their state; it also
    // sets R to the content area.
    const TzkGPButtonBody body = BodyOf(State, Separator, R);
    auto setModes = [](Graphics* g) {
        g->SetSmoothingMode(SmoothingModeHighQuality);
        g->SetPixelOffsetMode(PixelOffsetModeHalf);
    };
    std::optional<Graphics> graphics;
    if (FFluentLightEffect && !Separator && !FMenuTracking && (FMouseLDown || FMouseIn)) {
        // The light moves with the mouse: this body is drawn in place, not kept.
        const TzkGPButtonLight light{FMouseX, FMouseY, FMouseIn, FMouseLDown,
                                     FFluentLightPressedEffectAmount};
        graphics.emplace(Canvas->Handle());
        setModes(&*graphics);
        DrawGPButtonBody(&*graphics, body, &light);
    } else {
        // The lambda runs only when no kept face matches the body and size, and then draws without
        // light. It has to use nothing that is absent from the body, or a kept face could differ
        // from a fresh one.
        const TzkFace* face = FBodyFaces->Get(body, W, H, [&](TBitmap* Face) {
            DrawGPOnPremultiplied(Face, [&](Graphics& g) {
                setModes(&g);
                DrawGPButtonBody(&g, body, nullptr);
            });
        });
        DrawPremultiplied(Canvas->Handle(), 0, 0, face);
    }

    if (!WithContent || Separator)
        return;

    TzkGPButtonOptions& o = *FOptions;
    const int AS = o.ArrowSize(), AA = o.ArrowAreaSize();
    // BodyOf took two arrow sizes off; a third makes room for the whole split part, which is 3 *
    // AS - fw wide. With an explicit area size BodyOf has already removed all of it.
    if (SplitButton() && (DropDownMenu() || CustomDropDown()) && AA == 0) {
        if (ArrowPosition() == zkapBottom)
            R.Bottom -= AS;
        else if (RightToLeft())
            R.Left += AS;
        else
            R.Right -= AS;
    }
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(SystemColorsOnly(this) ? GetPushButtonTextColor(State, this) : o.GetFontColor());
    // A lit pass already has its Graphics, and it is passed on as it is. After a kept face one is
    // created only if the content asks for it.
    if (!graphics && ContentUsesGraphics()) {
        graphics.emplace(Canvas->Handle());
        setModes(&*graphics);
    }
    PaintContent(Canvas, graphics, R, State, layout);
}

// Draws the count as a pill in the top corner, on the left for right-to-left reading. The pill is
// sized from the badge font, so the font must be assigned before measuring.
void TzkGPCustomButton::DrawBadge(TCanvas* Canvas, Graphics* G) {
    Canvas->Font()->Assign(FBadge->Font());
    TColor color = FBadge->Color();
    if (FOptions->StyleColors()) {
        color = GetStyleSystemColor(color, this);
        Canvas->Font()->SetColor(GetStyleSystemColor(FBadge->Font()->Color(), this));
    }
    const std::wstring& text = FBadge->Text();
    const int h = Canvas->TextHeight(L"Qq");
    // One and a half text heights high and never narrower than high, so a short text gives a
    // circle. With text height 16 the badge is 24 high; a text 7 wide gives width 24, one 30 wide
    // gives 38.
    const int height = h + h / 2;
    const int width = std::max(Canvas->TextWidth(text) + h / 2, height);
    const TRect r = RightToLeft() ? TRect(0, 0, width, height) : TRect(Width() - width, 0, Width(), height);
    FBadge->ControlRect = r;
    {
        TGPStateGuard state(G);
        G->SetSmoothingMode(SmoothingModeAntiAlias);
        G->SetPixelOffsetMode(PixelOffsetModeHalf);
        GraphicsPath path;
        const REAL x = static_cast<REAL>(r.Left), d = static_cast<REAL>(height);
        path.StartFigure();
        // Two half circles as high as the badge; closing the figure adds the straight edge that is
        // left.
        path.AddArc(x, 0.0f, d, d, 90.0f, 180.0f);
        path.AddArc(x + width - d, 0.0f, d, d, 270.0f, 180.0f);
        path.CloseFigure();
        SolidBrush brush(ColorToGPColor(color, FBadge->ColorAlpha()));
        G->FillPath(&brush, &path);
    }
    if (FDrawTextMode == zkdtmGDIPlus) {
        TRect tr = r;
        GPDrawText(G, nullptr, Canvas, 255, DT_CENTER | DT_VCENTER, text, tr);
    } else {
        // GDI+ may still hold the fill back, and GDI text written before it would end up
        // underneath.
        G->Flush();
        const TSize size = Canvas->TextExtent(text);
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->TextOut(r.Left + (width - size.cx) / 2, (height - size.cy) / 2, text);
    }
}

// Ends a ripple before its time. The step is left as it is, because MouseDown resets it.
void TzkGPCustomButton::StopRipple() {
    if (HandleAllocated())
        KillTimer(Handle(), FluentRippleTimerId);
    FMouseLDown = false;
    RePaintControl();
}

void TzkGPCustomButton::DoMouseLeave() {
    TzkCustomButtonControl::DoMouseLeave();
    if (FMouseLDown)
        StopRipple();
}

void TzkGPCustomButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkCustomButtonControl::MouseDown(Button, Shift, X, Y);
    // Tested after the inherited call, so it sees what that call did to the button. No ripple
    // starts for a press that belongs to the drop-down part, and without a window there is no
    // timer to set.
    if (Button != mbLeft || !FFluentLightEffect || FDropDownCall || !HandleAllocated())
        return;
    FFluentLightPressedEffectAmount = 0;
    FMouseLDown = true;
    FMouseX = X;
    FMouseY = Y;
    RePaintControl();
    // Setting a timer under an id already in use replaces it, so quick clicks restart the ripple
    // and do not pile up timers.
    SetTimer(Handle(), FluentRippleTimerId, FluentRippleInterval, nullptr);
}

void TzkGPCustomButton::MouseMove(TShiftState Shift, int X, int Y) {
    TzkCustomButtonControl::MouseMove(Shift, X, Y);
    // Followed even with the effect off, so the light starts in the right place when it is
    // switched on. Past step 10 no repaint is needed here, as the next timer tick ends the ripple
    // and repaints.
    FMouseX = X;
    FMouseY = Y;
    if (FFluentLightEffect && !(FMouseLDown && FFluentLightPressedEffectAmount > 10))
        RePaintControl();
}

void TzkGPCustomButton::ButtonClick() {
    if (DisableClick())
        return;
    // The result is set before the inherited click, so code run by the click already sees it on
    // the form and can change it.
    if (FModalSetting)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    TzkCustomButtonControl::ButtonClick();
}

void TzkGPCustomButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The width asked for is dropped for a rounded button; the height decides.
    if (FOptions && FOptions->ShapeStyle() == zkgpRounded)
        AWidth = AHeight;
    TzkCustomButtonControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Makes up for the squaring that the options' change handler skips while the component is loading.
void TzkGPCustomButton::Loaded() {
    TzkCustomButtonControl::Loaded();
    if (FOptions->ShapeStyle() == zkgpRounded && Width() != Height())
        SetBounds(Left(), Top(), Height(), Height());
}

void TzkGPCustomButton::SetShowCaption(bool Value) {
    if (Value == FShowCaption)
        return;
    FShowCaption = Value;
    // A width of 0 or less means none was set, and the button keeps its size. During loading the
    // stored bounds must not be overridden either.
    const int width = Value ? FWidthWithCaption : FWidthWithoutCaption;
    if (width > 0 && !ComponentState().Contains(csLoading))
        SetBounds(Left(), Top(), width, Height());
    else
        RePaintControl();
}

// Multiplies the sizes by M / D, rounded by MulDiv. The kept faces were drawn for the old sizes,
// so they are dropped first to free their bitmaps.
void TzkGPCustomButton::ScaleBody(int M, int D) {
    FBodyFaces->Clear();
    auto scale = [&](int V) { return MulDiv(V, M, D); };
    TzkGPButtonOptions& o = *FOptions;
    const TNotifyEvent change = o.OnChange;
    o.OnChange = nullptr; // one repaint at the end, not one per option
    if (FScaleFrameWidth)
        o.SetFrameWidth(scale(o.FrameWidth()));
    o.SetShapeStyleLineSize(scale(o.ShapeStyleLineSize()));
    o.SetShapeCornerRadius(scale(o.ShapeCornerRadius()));
    o.SetArrowSize(scale(o.ArrowSize()));
    o.SetArrowAreaSize(scale(o.ArrowAreaSize()));
    // The thickness is a byte. The clamp keeps a thin arrow from scaling to 0, and keeps 200 at
    // double scale at 255, where the cast alone would wrap 400 to 144.
    if (o.ArrowThicknessScaled())
        o.SetArrowThickness(static_cast<std::uint8_t>(std::clamp(scale(o.ArrowThickness()), 1, 255)));
    // Every path has to reach this line: a return added above it would leave the options without a
    // handler, and later changes would no longer repaint the button.
    o.OnChange = change;
    FBadge->Font()->SetHeight(scale(FBadge->Font()->Height()));
    if (FWidthWithCaption > 0)
        FWidthWithCaption = scale(FWidthWithCaption);
    if (FWidthWithoutCaption > 0)
        FWidthWithoutCaption = scale(FWidthWithoutCaption);
}

bool TzkGPCustomButton::DefaultRoleTakenBy(const TControl* Focused) const {
    return dynamic_cast<const TzkGPButton*>(Focused) != nullptr;
}

// Runs the ripple. Ticks at steps 0 to 10 repaint and count up, and the twelfth tick finds 11,
// stops the timer and repaints without the ripple, so it lasts about 12 * 20 = 240 ms. The repaint
// asked for after FMouseLDown is cleared is what removes the last ring. Other timers go on to the
// inherited method.
void TzkGPCustomButton::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_TIMER && Message.WParam == FluentRippleTimerId) {
        if (FFluentLightPressedEffectAmount > 10) {
            FMouseLDown = false;
            KillTimer(Handle(), FluentRippleTimerId);
            RePaintControl();
        } else {
            RePaintControl();
            ++FFluentLightPressedEffectAmount;
        }
        return;
    }
    TzkCustomButtonControl::Dispatch(Message);
}

} // namespace zk
