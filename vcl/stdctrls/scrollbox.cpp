/*
 * Scrolls a window's child controls by really moving them, with one TControlScrollBar per
 * direction holding range and position. A position change goes from SetPosition to
 * ScrollBarPositionChanged, which shifts the children by the difference and updates the native
 * bar. UpdateScrollBars is the centre for everything else: it recomputes automatic ranges, applies
 * them to the window and then clamps the positions. Resizing, child changes, alignment and window
 * creation lead there. Since children sit at scrolled client coordinates, code that needs content
 * coordinates adds FPosition.
 */
#include "vcl/stdctrls/scrollbox.h"
#include <algorithm>

namespace vcl {

// ---------------------------------------------------------------- TControlScrollBar

void TControlScrollBar::SetRange(int Value) {
    // A range set by hand ends automatic scrolling, even if the value is unchanged; otherwise
    // CalcAutoRange would overwrite it at the next update.
    FControl->FAutoScroll = false;
    Value = std::max(0, Value);
    if (Value == FRange)
        return;
    FRange = Value;
    FControl->UpdateScrollBars();
}

int TControlScrollBar::ControlSize() const {
    TRect r = FControl->ClientRect();
    return FKind == sbHorizontal ? r.Width() : r.Height();
}

bool TControlScrollBar::IsScrollBarVisible() const {
    return FVisible && FRange > ControlSize();
}

void TControlScrollBar::SetPosition(int Value) {
    // The last position shows the end of the content at the far edge: range 500 with a client size
    // of 200 allows 0 to 300. Content smaller than the client area allows just 0.
    Value = std::clamp(Value, 0, std::max(0, FRange - ControlSize()));
    if (Value == FPosition)
        return;
    int old = FPosition;
    // Stored before the call, because ScrollBarPositionChanged works out the movement from the old
    // value and the new FPosition.
    FPosition = Value;
    FControl->ScrollBarPositionChanged(*this, old);
}

void TControlScrollBar::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    FControl->UpdateScrollBars();
}

bool TControlScrollBar::Assign(const TPersistent* Source) {
    auto s = dynamic_cast<const TControlScrollBar*>(Source);
    if (!s)
        return false;
    FIncrement = s->FIncrement;
    FTracking = s->FTracking;
    FVisible = s->FVisible;
    // Copied straight into the field, so FAutoScroll is left as it is, and before SetPosition,
    // which clamps against this range.
    FRange = s->FRange;
    SetPosition(s->FPosition);
    FControl->UpdateScrollBars();
    return true;
}

void TControlScrollBar::ScrollMessage(int Code, int ThumbPos) {
    HWND w = FControl->Handle();
    int bar = FKind == sbHorizontal ? SB_HORZ : SB_VERT;
    SCROLLINFO si{sizeof(si), SIF_TRACKPOS | SIF_POS};
    GetScrollInfo(w, bar, &si);
    // The message's position is the thumb's, unless the range needs more than its 16 bits; a
    // styled bar drags the thumb itself and only the message knows where it is.
    if (FRange <= 0xFFFF)
        si.nTrackPos = ThumbPos;
    switch (Code) {
    case SB_LINEUP:
        SetPosition(FPosition - FIncrement);
        break;
    case SB_LINEDOWN:
        SetPosition(FPosition + FIncrement);
        break;
    case SB_PAGEUP:
        SetPosition(FPosition - ControlSize());
        break;
    case SB_PAGEDOWN:
        SetPosition(FPosition + ControlSize());
        break;
    case SB_THUMBPOSITION:
        SetPosition(si.nTrackPos);
        break;
    case SB_THUMBTRACK:
        // Without tracking the content stays put during the drag and moves once, on
        // SB_THUMBPOSITION.
        if (FTracking)
            SetPosition(si.nTrackPos);
        break;
    case SB_TOP:
        SetPosition(0);
        break;
    case SB_BOTTOM:
        // The full range is past the last position; SetPosition clamps it to the end.
        SetPosition(FRange);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- TScrollingWinControl

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner), FHorzScrollBar(this, sbHorizontal), FVertScrollBar(this, sbVertical) {}

TScrollingWinControl::~TScrollingWinControl() {
    Destroying();
}

void TScrollingWinControl::SetAutoScroll(bool Value) {
    if (Value == FAutoScroll)
        return;
    FAutoScroll = Value;
    if (!Value) {
        // The fields are set directly so that the bars are updated once, below. A range of 0 hides
        // both bars and clamps the positions to 0, which moves the children back to their
        // unscrolled places.
        FHorzScrollBar.FRange = 0;
        FVertScrollBar.FRange = 0;
    }
    UpdateScrollBars();
}

void TScrollingWinControl::EnableAutoRange() {
    // Calls nest: just the one that brings the count to 0 updates the bars, and a surplus call is
    // ignored.
    if (FAutoRangeCount > 0 && --FAutoRangeCount == 0)
        UpdateScrollBars();
}

void TScrollingWinControl::ScrollBy(int DeltaX, int DeltaY) {
    if (DeltaX == 0 && DeltaY == 0)
        return;
    // Alignment is held back so that the parent does not realign after each SetBounds while some
    // children have moved and others have not. The catch block keeps the disable and enable calls
    // paired when a SetBounds throws.
    DisableAlign();
    try {
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            c->SetBounds(c->Left() + DeltaX, c->Top() + DeltaY, c->Width(), c->Height());
        }
    } catch (...) {
        EnableAlign();
        throw;
    }
    EnableAlign();
    Invalidate();
}

void TScrollingWinControl::ScrollBarPositionChanged(TControlScrollBar& Bar, int OldPosition) {
    // Scrolling from 0 to 30 gives -30, so the children move up or left by 30. Until they have
    // moved, their coordinates belong to the old position while FPosition is already new, and a
    // range computed from both would be wrong.
    int delta = OldPosition - Bar.FPosition;
    // The ranges stay as they are while the children move.
    DisableAutoRange();
    if (Bar.FKind == sbHorizontal)
        ScrollBy(delta, 0);
    else
        ScrollBy(0, delta);
    // Lowered by hand instead of through EnableAutoRange, which would start a full
    // UpdateScrollBars after each scroll step.
    --FAutoRangeCount;
    if (HandleAllocated())
        SetScrollPos(Handle(), Bar.FKind == sbHorizontal ? SB_HORZ : SB_VERT, Bar.FPosition, TRUE);
}

void TScrollingWinControl::ScrollInView(TControl* AControl) {
    if (!AControl || AControl == this)
        return;
    TRect r = AControl->BoundsRect();
    if (AControl->Parent() != this) {
        if (!AControl->Parent() || !HandleAllocated())
            return;
        // A control nested deeper has coordinates relative to its own parent, so its corner is
        // converted through the screen into this window's client coordinates.
        TPoint p = ScreenToClient(AControl->Parent()->ClientToScreen({AControl->Left(), AControl->Top()}));
        r = Bounds(p.X, p.Y, AControl->Width(), AControl->Height());
    }
    TRect client = ClientRect();
    // At position 100, a control with Left -20 scrolls to 80. In a client area 200 wide, one
    // reaching from 210 to 270 adds 70, just enough to show its right edge. A control wider than
    // the client area is brought to its left edge instead, so its beginning shows. The vertical
    // part works the same way.
    if (r.Left < 0)
        FHorzScrollBar.SetPosition(FHorzScrollBar.FPosition + r.Left);
    else if (r.Right > client.Right)
        FHorzScrollBar.SetPosition(FHorzScrollBar.FPosition +
                                   (r.Width() > client.Width() ? r.Left : r.Right - client.Right));
    if (r.Top < 0)
        FVertScrollBar.SetPosition(FVertScrollBar.FPosition + r.Top);
    else if (r.Bottom > client.Bottom)
        FVertScrollBar.SetPosition(FVertScrollBar.FPosition +
                                   (r.Height() > client.Height() ? r.Top : r.Bottom - client.Bottom));
}

void TScrollingWinControl::AutoScrollInView(TControl* AControl) {
    if (FAutoScroll && AControl && !ComponentState().Contains(csLoading))
        ScrollInView(AControl);
}

void TScrollingWinControl::CalcAutoRange() {
    if (!FAutoScroll || FAutoRangeCount > 0)
        return;
    // Content coordinates are client coordinates plus the scrolled distance.
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible())
            continue;
        TAlign a = c->Align();
        // Children aligned in other ways take their extent in this direction from the area itself,
        // so counting them would make the range depend on its own result. Example: Left 150, Width
        // 100 and position 50 give a right edge of 300.
        if (a == alNone || a == alLeft)
            right = std::max(right, c->Left() + c->Width() + FHorzScrollBar.FPosition);
        if (a == alNone || a == alTop)
            bottom = std::max(bottom, c->Top() + c->Height() + FVertScrollBar.FPosition);
    }
    FHorzScrollBar.FRange = right;
    FVertScrollBar.FRange = bottom;
}

void TScrollingWinControl::ApplyScrollBar(TControlScrollBar& Bar) {
    // Handle() is used without a test here; UpdateScrollBars calls this only when the handle is
    // allocated.
    HWND w = Handle();
    int bar = Bar.FKind == sbHorizontal ? SB_HORZ : SB_VERT;
    if (!Bar.FVisible || Bar.FRange <= 0) {
        SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        SetScrollInfo(w, bar, &si, TRUE);
        ShowScrollBar(w, bar, FALSE);
        return;
    }
    // A page as large as the range hides the bar.
    SCROLLINFO si{sizeof(si),
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  Bar.FRange - 1,
                  static_cast<UINT>(std::max(0, Bar.ControlSize())),
                  Bar.FPosition,
                  0};
    SetScrollInfo(w, bar, &si, TRUE);
}

void TScrollingWinControl::UpdateScrollBars() {
    // Showing or hiding a bar changes the client area, and the WM_SIZE this causes comes back here
    // through Dispatch. The flag ends such nested calls at once, and the catch block resets it so
    // that an exception does not block later updates.
    if (FUpdatingScrollBars)
        return;
    FUpdatingScrollBars = true;
    try {
        CalcAutoRange();
        if (HandleAllocated()) {
            // Showing one bar narrows the client area along the other: settle in two rounds.
            for (int round = 0; round < 2; ++round) {
                ApplyScrollBar(FHorzScrollBar);
                ApplyScrollBar(FVertScrollBar);
            }
        }
        // A larger client area (or a smaller range) may leave the content scrolled too far.
        FHorzScrollBar.SetPosition(FHorzScrollBar.FPosition);
        FVertScrollBar.SetPosition(FVertScrollBar.FPosition);
    } catch (...) {
        FUpdatingScrollBars = false;
        throw;
    }
    FUpdatingScrollBars = false;
}

void TScrollingWinControl::CreateWnd() {
    TWinControl::CreateWnd();
    // Ranges set before the window existed could not reach a native bar; they are applied now.
    UpdateScrollBars();
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    // Aligned children fill the scrolled content, not only the visible part.
    TRect content =
        Bounds(-FHorzScrollBar.FPosition, -FVertScrollBar.FPosition,
               std::max(FHorzScrollBar.FRange, Rect.Width()), std::max(FVertScrollBar.FRange, Rect.Height()));
    // The inherited alignment gets the content rectangle in place of Rect. Scrolled down 50 with
    // range 500 and a visible height of 200, it starts at -50 and is 500 high, so a child aligned
    // to the top scrolls away with the rest.
    TWinControl::AlignControls(AControl, content);
    UpdateScrollBars();
}

void TScrollingWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (Message.LParam == 0) { // the window's own bar (a scroll bar control's is reflected)
            (Message.Msg == WM_HSCROLL ? FHorzScrollBar : FVertScrollBar)
                .ScrollMessage(LOWORD(Message.WParam), HIWORD(Message.WParam));
            Message.Result = 0;
            return;
        }
        break;
    case WM_SIZE:
        // The inherited handling runs first, so the bars are worked out from the state it leaves
        // behind.
        TWinControl::Dispatch(Message);
        UpdateScrollBars();
        return;
    case CM_CONTROLCHANGE:
        TWinControl::Dispatch(Message);
        UpdateScrollBars();
        return;
    case CM_GESTURE:
        Message.Result = Pan(*reinterpret_cast<const TGestureEventInfo*>(Message.LParam));
        return;
    }
    TWinControl::Dispatch(Message);
}

LRESULT TScrollingWinControl::Pan(const TGestureEventInfo& Info) {
    if (Info.GestureID != GID_PAN)
        return 0;
    // The first message of a pan just records where the finger is. Each later one scrolls by the
    // distance since the previous message: from y 300 to 280 the position grows by 20.
    if (!(Info.Flags & GF_BEGIN)) {
        // The content follows the finger: moving it up scrolls down.
        FHorzScrollBar.SetPosition(FHorzScrollBar.FPosition - (Info.Location.x - FPanFrom.x));
        FVertScrollBar.SetPosition(FVertScrollBar.FPosition - (Info.Location.y - FPanFrom.y));
    }
    FPanFrom = Info.Location;
    // Nonzero reports the gesture as handled; gestures other than a pan returned 0 above.
    return 1;
}

// ---------------------------------------------------------------- TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    // The border is an extended window style set in CreateParams, so the window is recreated to
    // show the change.
    RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& Params) {
    TScrollingWinControl::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

} // namespace vcl
