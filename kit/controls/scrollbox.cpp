/*
 * Gives a scroll box a styled background with optional images and keeps it whole while the content
 * scrolls. The background is painted from WM_ERASEBKGND, fixed to the client area. With
 * FFullUpdate set, scrolling operations go through WithFullRedraw, which switches redrawing off,
 * runs the operation and then repaints the box with its children at once. Two short timers,
 * handled in WndProc, repaint once more after a scale change and after an opaque layered window
 * has been created.
 */
#include "kit/controls/scrollbox.h"
#include <algorithm>
#include "kit/controls/controlhelpers.h"
#include "kit/controls/customcontrol.h"
#include "kit/drawutils/elementsupport.h"
#include "kit/drawutils/highcontrast.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

TzkCustomScrollBox::TzkCustomScrollBox(TComponent* AOwner) : TScrollBox(AOwner) {
    // With tracking on, the content follows the thumb while it is being dragged, not only after
    // its release.
    HorzScrollBar()->SetTracking(true);
    VertScrollBar()->SetTracking(true);
}

TzkCustomScrollBox::~TzkCustomScrollBox() {
    Destroying();
}

bool TzkCustomScrollBox::HasWallpaper() const {
    return ShowsBackgroundImage(FWallpapers, FWallpaperIndex);
}

bool TzkCustomScrollBox::HasCustomImage() const {
    return ShowsBackgroundImage(FCustomImages, FCustomBackgroundImageIndex);
}

bool TzkCustomScrollBox::IsFluentOpaqueActive() const {
    return FluentOpaqueActive(this, FFluentUIOpaque);
}

// ---------------------------------------------------------------- properties

void TzkCustomScrollBox::SetBackgroundStyle(TzksbBackgroundStyle Value) {
    if (Value == FBackgroundStyle)
        return;
    FBackgroundStyle = Value;
    FullRedraw();
}

void TzkCustomScrollBox::SetWallpapers(TzkCustomImageCollection* Value) {
    // A false answer means the collection is the same as before, so no redraw is spent on it.
    if (ReplaceReference(FWallpapers, Value))
        FullRedraw();
}

void TzkCustomScrollBox::SetWallpaperIndex(int Value) {
    if (Value == FWallpaperIndex)
        return;
    FWallpaperIndex = Value;
    FullRedraw();
}

void TzkCustomScrollBox::SetCustomImages(TzkCustomImageCollection* Value) {
    if (ReplaceReference(FCustomImages, Value))
        FullRedraw();
}

void TzkCustomScrollBox::SetCustomBackgroundImageIndex(int Value) {
    if (Value == FCustomBackgroundImageIndex)
        return;
    FCustomBackgroundImageIndex = Value;
    FullRedraw();
}

void TzkCustomScrollBox::SetFluentUIOpaque(bool Value) {
    SetFluentOpaque(this, FFluentUIOpaque, Value);
}

void TzkCustomScrollBox::Notification(TComponent* AComponent, TOperation Operation) {
    TScrollBox::Notification(AComponent, Operation);
    // The collections belong to others; a pointer kept after the removal would be used by the next
    // paint.
    if (Operation == opRemove)
        ForgetRemovedCollections(AComponent, FWallpapers, FCustomImages);
}

// ---------------------------------------------------------------- window

void TzkCustomScrollBox::CreateParams(TCreateParams& Params) {
    TScrollBox::CreateParams(Params);
    // The layered style is chosen when the window is created, and CreateWnd tests the same
    // condition to complete it.
    if (IsFluentOpaqueActive())
        Params.ExStyle |= WS_EX_LAYERED;
}

void TzkCustomScrollBox::CreateWnd() {
    TScrollBox::CreateWnd();
    if (!IsFluentOpaqueActive())
        return;
    // Windows does not show a layered window until its attributes are set. An alpha of 255 makes
    // it fully opaque.
    SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    if (Visible())
        SetTimer(Handle(), FluentOpaqueTimerId, 10, nullptr);
}

void TzkCustomScrollBox::ChangeScale(int M, int D, bool isDpiChange) {
    TScrollBox::ChangeScale(M, D, isDpiChange);
    // Setting a timer with the same id replaces the pending one, so several scale changes in quick
    // succession end in one redraw.
    if (!ComponentState().Contains(csLoading) && Visible() && HandleAllocated())
        SetTimer(Handle(), ScrollBoxScaleTimerId, 10, nullptr);
}

// ---------------------------------------------------------------- painting

void TzkCustomScrollBox::DrawStyleBackground(TCanvas* Canvas, const TRect& R) {
    TSaveDCGuard saved(Canvas->Handle());
    switch (FBackgroundStyle) {
    case zksbsFormBackground:
        DrawFormBackground(Canvas, R, this);
        break;
    case zksbsPanel:
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(GetStyleSystemColor(Color(), this));
        Canvas->FillRect(R);
        break;
    case zksbsTabSheet: {
        // The pane's frame lies outside the box.
        TRect pane = R;
        pane.Inflate(4, 4);
        DrawTabPane(Canvas, pane, this);
        break;
    }
    }
}

void TzkCustomScrollBox::PaintBackground(HDC DC) {
    const TRect r = ClientRect();
    const double scale = ScaleFactor();
    TDCCanvas canvas(DC);

    // A solid wallpaper goes first and the custom image over it. DrawBufferedBackground uses the
    // reverse order, where the wallpaper comes last.
    if (!FStorePaintBuffer && HasWallpaper() && FWallpapers->IsSolidDrawing(FWallpaperIndex)) {
        // The wallpaper covers everything the style would paint.
        FWallpapers->Draw(&canvas, r, FWallpaperIndex, scale);
        if (HasCustomImage())
            FCustomImages->Draw(&canvas, r, FCustomBackgroundImageIndex, scale);
        return;
    }
    // The same size as r but starting at zero, as the buffer's own coordinates do.
    const TRect r0(0, 0, r.Width(), r.Height());
    // One fill of one colour cannot flicker: only a background of several layers needs the buffer.
    const bool plainFill = !HasCustomImage() && !HasWallpaper() &&
                           (FBackgroundStyle == zksbsPanel ||
                            (FBackgroundStyle == zksbsFormBackground && elementpaint::LookOf(this) != elementpaint::TLook::Styled));
    // An empty client area counts as buffered only to reach the return below instead of the direct
    // drawing. For example, a zksbsPanel box with a custom image is no plain fill, so with
    // FFullUpdate set it goes through the buffer.
    const bool buffered = r.IsEmpty() || FStorePaintBuffer ||
                          (!plainFill && (FFullUpdate || (FBackgroundStyle != zksbsPanel && AutoScroll())));
    if (!buffered) {
        DrawStyleBackground(&canvas, r0);
        return;
    }
    if (r.IsEmpty())
        return;
    if (!FStorePaintBuffer && GetObjectType(DC) == OBJ_MEMDC) {
        // Drawing off the screen already (a child capturing what lies under it): no flicker to
        // avoid, and the target's own bounds keep the work to the part that is wanted.
        DrawBufferedBackground(&canvas, r0);
        return;
    }
    std::unique_ptr<TBitmap> temporary;
    TBitmap* buffer;
    // A stored buffer is created on first use and kept in FPaintBuffer between paints; otherwise
    // the bitmap lives in temporary and is freed on return. The plain pointer owns neither.
    if (FStorePaintBuffer) {
        if (!FPaintBuffer)
            FPaintBuffer = std::make_unique<TBitmap>();
        buffer = FPaintBuffer.get();
    } else {
        temporary = std::make_unique<TBitmap>();
        buffer = temporary.get();
    }
    buffer->SetSize(r.Width(), r.Height());
    TCanvas* c = buffer->Canvas();
    DrawBufferedBackground(c, r0);
    // The finished picture reaches the screen in one copy, so the separate layers are never seen.
    BitBlt(DC, r.Left, r.Top, r.Width(), r.Height(), c->Handle(), 0, 0, SRCCOPY);
}

void TzkCustomScrollBox::DrawBufferedBackground(TCanvas* Canvas, const TRect& R) {
    const double scale = ScaleFactor();
    DrawStyleBackground(Canvas, R);
    if (HasCustomImage())
        FCustomImages->Draw(Canvas, R, FCustomBackgroundImageIndex, scale);
    if (HasWallpaper())
        FWallpapers->Draw(Canvas, R, FWallpaperIndex, scale);
}

void TzkCustomScrollBox::FullRedraw() {
    // Reading Handle() without this test could create the window just to redraw it.
    if (!Parent() || !HandleAllocated())
        return;
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The RedrawWindow call above has no RDW_FRAME, so the border and scroll bars are repainted by
    // this message.
    Perform(WM_NCPAINT, 0, 0);
}

// ---------------------------------------------------------------- scrolling

template <class F> void TzkCustomScrollBox::WithFullRedraw(F&& Action) {
    {
        // The inner block matters: the guard has to end before FullRedraw, because a window with
        // redrawing switched off would not paint.
        TRedrawOffGuard redrawOff(HandleAllocated() ? Handle() : nullptr);
        Action();
    }
    FullRedraw();
}

bool TzkCustomScrollBox::ScrollRedrawApplies() const {
    return FFullUpdate && (AutoScroll() || FIgnoreAutoScroll) && Visible();
}

void TzkCustomScrollBox::ScrollBy(int DeltaX, int DeltaY) {
    // Scrolling moves pixels already on the screen, which would drag along pieces of a background
    // that should stand still; the full redraw covers that.
    if (FFullUpdate)
        WithFullRedraw([&] { TScrollBox::ScrollBy(DeltaX, DeltaY); });
    else
        TScrollBox::ScrollBy(DeltaX, DeltaY);
}

// Compares the control's client area, brought from screen to box coordinates, with the visible
// area plus a tolerance of 2 pixels. In a client area 100 high, a control at 90 with height 10
// ends at row 99 and lies inside; with height 20 it ends at row 109 and lies outside. Without a
// parent or a window there is no position to compare, so the answer is false.
bool TzkCustomScrollBox::LiesOutside(TControl* AControl) {
    if (!AControl->Parent() || !HandleAllocated())
        return false;
    TPoint topLeft = ScreenToClient(AControl->ClientOrigin());
    TRect r = Bounds(topLeft.X, topLeft.Y, AControl->ClientWidth(), AControl->ClientHeight());
    TRect client = ClientRect();
    client.Inflate(2, 2);
    return !client.Contains(r.TopLeft()) || !client.Contains(TPoint{r.Right - 1, r.Bottom - 1});
}

// Operation runs exactly once on every path; the tests only decide whether a full redraw goes with
// it. A null control is passed on to it untouched, and a control already in view needs no redraw
// because nothing should move.
template <class F> void TzkCustomScrollBox::ScrollInViewWith(TControl* AControl, F&& Operation) {
    if (!AControl || !(AutoScroll() || FIgnoreAutoScroll) || !FFullUpdate || !LiesOutside(AControl)) {
        Operation();
        return;
    }
    // While either side is loading, or the box is being destroyed, the operation runs without the
    // forced painting.
    const bool quiet = !AControl->ComponentState().Contains(csLoading) &&
                       !ComponentState().Contains(csLoading) && !ComponentState().Contains(csDestroying);
    if (!quiet) {
        Operation();
        return;
    }
    WithFullRedraw(Operation);
}

void TzkCustomScrollBox::ScrollInView(TControl* AControl) {
    ScrollInViewWith(AControl, [&] { TScrollBox::ScrollInView(AControl); });
}

void TzkCustomScrollBox::AutoScrollInView(TControl* AControl) {
    ScrollInViewWith(AControl, [&] { TScrollBox::AutoScrollInView(AControl); });
}

void TzkCustomScrollBox::WheelScroll(TMessage& Message) {
    TControlScrollBar* horz = HorzScrollBar();
    TControlScrollBar* vert = VertScrollBar();
    const bool horzShown = horz->IsScrollBarVisible(), vertShown = vert->IsScrollBarVisible();
    TControlScrollBar* bar = nullptr;
    // The comparison is exact: Shift together with Ctrl or a mouse button does not select the
    // horizontal bar. Shift matters only when both bars are shown, since a single bar takes the
    // wheel anyway.
    if (GET_KEYSTATE_WPARAM(Message.WParam) == MK_SHIFT && horzShown && vertShown)
        bar = horz;
    else if (vertShown)
        bar = vert;
    else if (horzShown)
        bar = horz;
    Message.Result = 0;
    if (!bar)
        return;
    // One step per message, whatever the delta.
    const int delta = GET_WHEEL_DELTA_WPARAM(Message.WParam);
    // A positive delta, the wheel turned away from the user, scrolls back: from position 40 with
    // an increment of 8, a delta of 120 leads to 32, and a delta of -240 leads to 48, not 56.
    bar->SetPosition(bar->Position() + (delta > 0 ? -bar->Increment() : bar->Increment()));
}

void TzkCustomScrollBox::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        // Before the style hook's turn: the hook never paints the box's background.
        PaintBackground(Message.DC());
        // Tells Windows that the background is done, so it does no erasing of its own.
        Message.Result = 1;
        return;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case CM_GESTURE:
        if (ScrollRedrawApplies()) {
            WithFullRedraw([&] { TScrollBox::WndProc(Message); });
            return;
        }
        break;
    case WM_MOUSEWHEEL:
        // With wheel support on, the message ends here even when no scroll bar is shown; the base
        // class sees it only with the support off.
        if (FMouseWheelSupport) {
            if (ScrollRedrawApplies())
                WithFullRedraw([&] { WheelScroll(Message); });
            else
                WheelScroll(Message);
            return;
        }
        break;
    case WM_SIZE: {
        const bool images = HasWallpaper() || HasCustomImage();
        // The box's own style (its StyleName, else its parents'), not whatever style is active.
        const bool scrolledStyle = FBackgroundStyle != zksbsPanel && TControl::IsCustomStyleActive() &&
                                   (HorzScrollBar()->Position() > 0 || VertScrollBar()->Position() > 0);
        // A resize needs the full redraw when images are shown, or when a styled background other
        // than the plain panel lies behind scrolled content.
        if (FFullUpdate && Visible() && (images || scrolledStyle)) {
            WithFullRedraw([&] { TScrollBox::WndProc(Message); });
            return;
        }
        break;
    }
    case WM_TIMER:
        if (Message.WParam == ScrollBoxScaleTimerId) {
            // Windows timers repeat until they are killed, so this one is stopped at its first
            // tick.
            KillTimer(Handle(), ScrollBoxScaleTimerId);
            FullRedraw();
            return;
        }
        if (Message.WParam == FluentOpaqueTimerId && IsFluentOpaqueActive()) {
            TScrollBox::WndProc(Message);
            KillTimer(Handle(), FluentOpaqueTimerId);
            // RDW_FRAME includes the border and scroll bars, so no separate WM_NCPAINT is needed
            // as in FullRedraw.
            RedrawWindow(Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return;
        }
        break;
    }
    TScrollBox::WndProc(Message);
}

} // namespace zk
