/*
 * Stacks collapsible items in a scroll box: an item has a header button and, once opened, a frame
 * obtained through OnFrameCreate. Clicks and calls mark items as opening or closing and go through
 * RunChange and AdjustControls to LayoutStep, which places buttons and frames in one pass or in
 * one pass per timer tick of a slide. FinishLayout then sets the scroll range, redraws and fires
 * the show and close events. While FInLayout is set, new requests are noted in FPending and
 * FRelayoutPending instead of starting a nested pass.
 */
#include "kit/extcontrols/framebar.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include "kit/controls/controlhelpers.h"
#include "kit/controls/scrollinghooks.h"
#include "kit/drawutils/parentbackground.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

// ---------------------------------------------------------------- the frame adapter

// Sits in front of an item's frame's window procedure for as long as the item holds the frame, and
// puts the frame's own procedure back when it goes. It paints the bar's background into the frame
// where themes are off (with themes the frame shows its parent itself), and tells the bar when the
// frame's size changes, so that the bar follows the frame's content.
class TzkFrameAdapter {
  public:
    TzkFrameAdapter(TzkFrameBarItem* AItem, TFrame* AFrame)
        : FItem(AItem), FFrame(AFrame), FOwnProc(AFrame->WindowProc) {
        AFrame->WindowProc = [this](TMessage& Message) { WndProc(Message); };
    }
    // A WndProc call may still be on the stack when the adapter goes. It holds its own reference
    // to the flag, so clearing it here tells that call to leave FItem alone.
    ~TzkFrameAdapter() {
        *FAlive = false;
        if (FFrame)
            FFrame->WindowProc = std::move(FOwnProc);
    }
    TzkFrameAdapter(const TzkFrameAdapter&) = delete;
    TzkFrameAdapter& operator=(const TzkFrameAdapter&) = delete;

    // The frame is being freed: there is nothing to give back.
    void Forget() { FFrame = nullptr; }

  private:
    void WndProc(TMessage& Message) {
        TFrame* frame = FFrame;
        if (Message.Msg == WM_ERASEBKGND && Message.DC() && frame->Parent() &&
            !StyleServices(frame)->Enabled()) {
            TDCCanvas canvas(Message.DC());
            PaintParentBackground(frame, &canvas);
            Message.Result = 1;
            return;
        }
        // The frame's own procedure may end the item (and this adapter) before it returns.
        const std::shared_ptr<bool> alive = FAlive;
        // A copy, because the destructor moves FOwnProc back into the frame, possibly while this
        // very call is executing it.
        const TWndMethod own = FOwnProc;
        own(Message);
        if (*alive && Message.Msg == WM_SIZE && !frame->ComponentState().Contains(csDestroying))
            if (TzkFrameBar* bar = FItem->FrameBar())
                bar->FrameResized(FItem);
    }

    TzkFrameBarItem* FItem;
    TFrame* FFrame;
    TWndMethod FOwnProc;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// ---------------------------------------------------------------- TzkFrameBarItemButton

TzkFrameBarItemButton::TzkFrameBarItemButton(TzkFrameBar* ABar, TzkFrameBarItem* AItem)
    : TzkButton(ABar), FItem(AItem) {
    SetCanFocused(false);
    SetTabStop(false);
    SetVisible(false); // the first layout pass shows it
}

// ---------------------------------------------------------------- TzkFrameBarItem

TzkFrameBarItem::TzkFrameBarItem(TCollection* ACollection) : TCollectionItem(ACollection) {
    // In a collection that is not a bar's, the item gets no button and merely holds its settings,
    // which is why the setters test FButton.
    TzkFrameBar* bar = FrameBar();
    if (!bar)
        return;
    FButton = new TzkFrameBarItemButton(bar, this);
    FButton->OnClick = [this](TObject*) {
        if (TzkFrameBar* b = FrameBar())
            b->HeaderClick(this);
    };
    ApplyButtonSettings();
    FButton->SetParent(bar);
}

TzkFrameBarItem::~TzkFrameBarItem() {
    ReleaseFrame();
    delete FButton;
}

TzkFrameBar* TzkFrameBarItem::FrameBar() const {
    auto* items = dynamic_cast<TzkFrameBarItems*>(Collection());
    return items ? items->FrameBar() : nullptr;
}

// Copies settings and handlers but neither the frame nor the open state, so the target keeps
// showing what it shows. A source of another kind changes nothing and gives false.
bool TzkFrameBarItem::Assign(const TPersistent* Source) {
    auto* s = dynamic_cast<const TzkFrameBarItem*>(Source);
    if (!s)
        return false;
    FCaption = s->FCaption;
    FImageIndex = s->FImageIndex;
    FFreezeState = s->FFreezeState;
    FVisible = s->FVisible;
    FEnabled = s->FEnabled;
    OnFrameCreate = s->OnFrameCreate;
    OnFrameDestroy = s->OnFrameDestroy;
    OnFrameShow = s->OnFrameShow;
    OnFrameClose = s->OnFrameClose;
    OnClick = s->OnClick;
    ApplyButtonSettings();
    Changed(false);
    return true;
}

void TzkFrameBarItem::SetCaption(const std::wstring& Value) {
    if (Value == FCaption)
        return;
    FCaption = Value;
    if (FButton)
        FButton->SetCaption(Value);
}

void TzkFrameBarItem::SetImageIndex(int Value) {
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    if (FButton)
        FButton->SetImageIndex(Value);
}

void TzkFrameBarItem::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    // Visibility alters the geometry, so it goes through Changed and the collection's Update to a
    // new layout. Caption, image and enabled state go straight to the button and need no pass.
    FVisible = Value;
    Changed(false);
}

void TzkFrameBarItem::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    if (FButton)
        FButton->SetEnabled(Value);
}

int TzkFrameBarItem::FullFrameHeight() const {
    return FFrame ? FFrame->Height() : 0;
}

// Brings the button up to date with both the item's own settings and those it takes from the bar,
// so the bar can call it for all items after a change of its own.
void TzkFrameBarItem::ApplyButtonSettings() {
    TzkFrameBar* bar = FrameBar();
    if (!FButton || !bar)
        return;
    FButton->SetCaption(FCaption);
    FButton->SetImages(bar->FButtonImages);
    FButton->SetImageIndex(FImageIndex);
    FButton->SetSpacing(bar->FButtonSpacing);
    FButton->SetMargin(bar->FButtonMargin);
    FButton->SetStyleKind(bar->FButtonStyle == zkbbHeaderSection ? zkbsHeaderSection : zkbsPushButton);
    FButton->SetTransparentBackground(bar->FButtonTransparentBackground);
    FButton->SetAnimation(bar->FButtonAnimation);
    FButton->SetEnabled(FEnabled);
}

// True means that this call obtained a new frame, which lets LayoutStep raise OnFrameChange for
// new frames alone. Without a handler, or when the handler supplies nothing, the item still opens,
// with a height of 0.
bool TzkFrameBarItem::EnsureFrame() {
    TzkFrameBar* bar = FrameBar();
    if (FFrame || !OnFrameCreate || !bar)
        return false;
    TFrame* frame = nullptr;
    OnFrameCreate(this, frame);
    if (!frame || FFrame) // none, or a handler that opened the item again made one already
        return false;
    FFrame = frame;
    // The application may free the frame on its own; Notification then hears of it and calls
    // FrameFreed, so FFrame does not dangle.
    bar->FreeNotification(frame);
    FAdapter = std::make_unique<TzkFrameAdapter>(this, frame);
    frame->SetVisible(false); // placed and shown by the layout pass
    return true;
}

void TzkFrameBarItem::ReleaseFrame() {
    TFrame* frame = FFrame;
    if (!frame)
        return;
    // The item lets go completely before OnFrameDestroy, whose handler may free the frame: by then
    // its window procedure is restored, the notification removed and FFrame null, so freeing it
    // does not lead back into this item.
    FAdapter.reset(); // the frame's own window procedure again
    FFrame = nullptr;
    TzkFrameBar* bar = FrameBar();
    if (bar) {
        bar->RemoveFreeNotification(frame);
        // A frame the application has meanwhile put into another parent is left there, still
        // visible.
        if (frame->Parent() == bar) {
            frame->SetVisible(false);
            frame->SetParent(nullptr);
        }
    }
    OnFrameDestroy(this, frame);
}

// Runs while the frame is being destroyed, so the adapter must forget it first; otherwise its
// destructor would write a window procedure into a dying object. OnFrameDestroy is not raised on
// this path.
void TzkFrameBarItem::FrameFreed() {
    if (FAdapter)
        FAdapter->Forget();
    FAdapter.reset();
    FFrame = nullptr;
    FFrameState = zkfsFrameClosed;
}

// ---------------------------------------------------------------- TzkFrameBarItems

TzkFrameBarItems::TzkFrameBarItems(TzkFrameBar* ABar)
    : TCollection([](TCollection* c) { return new TzkFrameBarItem(c); }), FBar(ABar) {}

TzkFrameBarItems::~TzkFrameBarItems() {
    // The items still see their bar while they go.
    Clear();
}

TPersistent* TzkFrameBarItems::GetOwner() const {
    return FBar;
}

void TzkFrameBarItems::Update(TCollectionItem*) {
    FBar->Relayout();
}

// ---------------------------------------------------------------- TzkFrameBar: properties

void TzkFrameBar::TAnimationTimer::Start(HWND Wnd) {
    // Ending the earlier timer first keeps a restart on another window from leaving the old one
    // running. FWnd is set only after SetTimer succeeded, so Stop never kills a timer that was not
    // started.
    Stop();
    if (Wnd && SetTimer(Wnd, FrameBarAnimationTimerId, FrameBarAnimationInterval, nullptr))
        FWnd = Wnd;
}

void TzkFrameBar::TAnimationTimer::Stop() {
    if (FWnd && IsWindow(FWnd))
        KillTimer(FWnd, FrameBarAnimationTimerId);
    FWnd = nullptr;
}

TzkFrameBar::TzkFrameBar(TComponent* AOwner)
    : TzkScrollBox(AOwner), FItems(std::make_unique<TzkFrameBarItems>(this)) {
    SetAutoScroll(false);
    FIgnoreAutoScroll = true; // the bar sets its own range, and its scrolling redraws as a box's
    HorzScrollBar()->SetVisible(false);
}

TzkFrameBar::~TzkFrameBar() {
    // Sets csDestroying, which makes CanLayout fail, so the removal of the items below starts no
    // layout. The items must go before the base class does, because the bar also owns their
    // buttons as components.
    Destroying();
    FTimer.Stop();
    FAnimStep = -1;
    // Each item gives its frame back to the application and frees its button.
    FItems.reset();
}

void TzkFrameBar::SetActiveFrameIndex(int Value) {
    // An index out of range, such as -1, clears the active index but closes nothing; open frames
    // stay open.
    if (Value >= 0 && Value < FItems->Count())
        OpenFrame(Value);
    else
        FActiveFrameIndex = -1;
}

void TzkFrameBar::SetButtonImages(TCustomImageList* Value) {
    if (ReplaceReference(FButtonImages, Value))
        ApplyButtonSettings();
}

void TzkFrameBar::SetButtonSpacing(int Value) {
    if (Value == FButtonSpacing)
        return;
    FButtonSpacing = Value;
    ApplyButtonSettings();
}

void TzkFrameBar::SetButtonMargin(int Value) {
    if (Value == FButtonMargin)
        return;
    FButtonMargin = Value;
    ApplyButtonSettings();
}

void TzkFrameBar::SetButonHeight(int Value) {
    if (Value <= 0 || Value == FButonHeight)
        return;
    FButonHeight = Value;
    Relayout();
}

void TzkFrameBar::SetButtonStyle(TzkbbButtonStyle Value) {
    if (Value == FButtonStyle)
        return;
    FButtonStyle = Value;
    ApplyButtonSettings();
}

void TzkFrameBar::SetButtonTransparentBackground(bool Value) {
    if (Value == FButtonTransparentBackground)
        return;
    FButtonTransparentBackground = Value;
    ApplyButtonSettings();
}

void TzkFrameBar::SetButtonAnimation(bool Value) {
    if (Value == FButtonAnimation)
        return;
    FButtonAnimation = Value;
    ApplyButtonSettings();
}

void TzkFrameBar::ApplyButtonSettings() {
    // Settings read from a stream arrive one by one; Loaded applies them together at the end.
    if (ComponentState().Contains(csLoading))
        return;
    for (int i = 0; i < FItems->Count(); ++i)
        FItems->Items(i)->ApplyButtonSettings();
}

void TzkFrameBar::Notification(TComponent* AComponent, TOperation Operation) {
    TzkScrollBox::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FButtonImages) {
        FButtonImages = nullptr;
        ApplyButtonSettings();
    }
    // FItems is already null while the destructor's reset deletes the items, and components freed
    // at that time can still send notifications here.
    if (!FItems)
        return;
    for (int i = 0; i < FItems->Count(); ++i) {
        TzkFrameBarItem* item = FItems->Items(i);
        if (item->FFrame && item->FFrame == AComponent) {
            item->FrameFreed();
            if (FActiveFrameIndex == i)
                FActiveFrameIndex = -1;
            Relayout();
        }
    }
}

void TzkFrameBar::Loaded() {
    TzkScrollBox::Loaded();
    ApplyButtonSettings();
    Relayout();
}

void TzkFrameBar::DestroyWnd() {
    // The timer goes with the window: the slide ends now.
    FinishAnimation();
    TzkScrollBox::DestroyWnd();
}

void TzkFrameBar::ChangeScale(int M, int D, bool isDpiChange) {
    // The new sizes are in place before the base class scales the bar, since a WM_SIZE it causes
    // lays the bar out with them. Going from 96 to 144 turns a header height of 30 into 45.
    if (M != D && D != 0) {
        FButonHeight = MulDiv(FButonHeight, M, D);
        FButtonSpacing = MulDiv(FButtonSpacing, M, D);
        FButtonMargin = MulDiv(FButtonMargin, M, D);
    }
    TzkScrollBox::ChangeScale(M, D, isDpiChange);
    ApplyButtonSettings();
    Relayout();
}

void TzkFrameBar::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_TIMER:
        if (Message.WParam == FrameBarAnimationTimerId) {
            AnimationTick();
            Message.Result = 0;
            return;
        }
        break;
    case WM_SIZE:
    case CM_VISIBLECHANGED:
        // The base class goes first, so that Relayout reads the new client size and visibility.
        TzkScrollBox::WndProc(Message);
        Relayout();
        return;
    }
    TzkScrollBox::WndProc(Message);
}

// ---------------------------------------------------------------- layout

bool TzkFrameBar::CanLayout() const {
    // The test of UpdateCount holds passes back during BeginUpdate; the collection's Update asks
    // for one when the updates end.
    const TComponentState state = ComponentState();
    return !state.Contains(csDestroying) && !state.Contains(csLoading) && !state.Contains(csReading) &&
           FItems && FItems->Count() > 0 && Visible() && FItems->UpdateCount() == 0;
}

void TzkFrameBar::HideFrame(TFrame* Frame) {
    Frame->SetVisible(false);
}

void TzkFrameBar::PlaceFrame(TFrame* Frame, int Top, int VisibleHeight, bool Clip) {
    // Top may lie above the header during a slide. The frame keeps its own height, as that height
    // is what FullFrameHeight measures in the next pass; just its width follows the bar.
    if (Frame->Parent() != this)
        Frame->SetParent(this);
    const int inset = ScaleValue(2);
    TRect area = ClientRect();
    area.Inflate(-inset, -inset);
    const int full = Frame->Height();
    Frame->SetBounds(area.Left, Top, std::max(0, area.Width()), full);
    if (Frame->HandleAllocated() || HandleAllocated()) {
        // Only the frame's lowest VisibleHeight pixels show while it slides.
        SetWindowRegion(Frame->Handle(),
                        Clip ? RectRegion(0, full - VisibleHeight, std::max(0, area.Width()), full)
                             : TRegionHandle(),
                        false);
    }
    Frame->SetVisible(true);
}

// Performs one pass at stage Step of Steps and returns false when it cannot run. Step >= Steps is
// the final stage, so LayoutStep(0, 0) takes every visible item that is moving straight to its end
// state. The running y counts from the top of the content, and the scroll position is taken off
// when something is placed.
bool TzkFrameBar::LayoutStep(int Step, int Steps) {
    if (FInLayout || !CanLayout())
        return false;
    TFlagScope inLayout(FInLayout);
    ++FLayoutPassCount;
    TRedrawOffGuard redrawOff(HandleAllocated() ? Handle() : nullptr);
    const int inset = ScaleValue(2);
    TRect area = ClientRect();
    area.Inflate(-inset, -inset);
    const int pos = VertScrollBar()->Position();
    const bool last = Step >= Steps;
    int y = inset;
    FMovingTop = -1;
    for (int i = 0; i < FItems->Count(); ++i) {
        TzkFrameBarItem* item = FItems->Items(i);
        if (!item->FVisible) {
            item->FButton->SetVisible(false);
            if (item->FFrame)
                HideFrame(item->FFrame);
            continue;
        }
        item->FButton->SetBounds(area.Left, y - pos, std::max(0, area.Width()), FButonHeight);
        item->FButton->SetVisible(true);
        y += FButonHeight;
        // A frame is made the first time a pass needs it.
        auto needFrame = [&] {
            // EnsureFrame runs application code in the middle of the pass. FInLayout is set, so
            // what that code asks of the bar is put off until afterwards. OnFrameChange is raised
            // just for changes begun by HeaderClick or OpenFrame, which set FFromUser.
            if (item->EnsureFrame() && FFromUser)
                OnFrameChange(this, item);
        };
        int h = 0;
        const bool moving =
            item->FFrameState == zkfsFrameOpenAction || item->FFrameState == zkfsFrameCloseAction;
        // Top of the area RedrawMoving repaints: the lower edge of the first moving item's header,
        // or 0 when that is scrolled out above. It stays -1 when nothing moves.
        if (moving && FMovingTop < 0)
            FMovingTop = std::max(0, y - pos);
        switch (item->FFrameState) {
        case zkfsFrameClosed:
            if (item->FFrame)
                HideFrame(item->FFrame);
            if (FActiveFrameIndex == i)
                FActiveFrameIndex = -1;
            break;
        case zkfsFrameOpened:
            // With several frames open, the last one in item order ends up as the active index.
            FActiveFrameIndex = i;
            needFrame();
            if (item->FFrame) {
                h = item->FullFrameHeight();
                PlaceFrame(item->FFrame, y - pos, h, false);
            }
            break;
        case zkfsFrameOpenAction: {
            needFrame();
            const int full = item->FullFrameHeight();
            // With a full height of 205 and 8 steps, step 3 gives 205 / 8 * 3 = 76.875, so 77
            // pixels show. The last step takes the full height itself, so rounding leaves no
            // remainder.
            h = last ? full : static_cast<int>(std::nearbyint(static_cast<double>(full) / Steps * Step));
            // The frame slides out from under its header: with a full height of 200 and h = 50,
            // its top lies 150 pixels above the header's lower edge, and the region lets just rows
            // 150 to 200 show, directly below the header.
            if (item->FFrame)
                PlaceFrame(item->FFrame, y - pos + h - full, h, !last);
            if (last) {
                item->FFrameState = zkfsFrameOpened;
                FActiveFrameIndex = i;
            }
            break;
        }
        case zkfsFrameCloseAction: {
            const int full = item->FullFrameHeight();
            // The mirror image of opening: with a full height of 200 and 8 steps, step 3 leaves
            // 200 / 8 * 5 = 125 pixels.
            h = last ? 0
                     : static_cast<int>(std::nearbyint(static_cast<double>(full) / Steps * (Steps - Step)));
            if (last) {
                item->FFrameState = zkfsFrameClosed;
                if (item->FFrame)
                    HideFrame(item->FFrame);
                if (FActiveFrameIndex == i)
                    FActiveFrameIndex = -1;
            } else if (item->FFrame) {
                PlaceFrame(item->FFrame, y - pos + h - full, h, true);
            }
            break;
        }
        }
        y += h;
    }
    FContentHeight = y + inset;
    return true;
}

void TzkFrameBar::RedrawMoving() {
    if (FMovingTop < 0 || !HandleAllocated() || !Showing())
        return;
    // Everything from the first moving item down: its frame, the headers and frames below it, and
    // the bar's background they uncover. What lies above did not change.
    const TRect client = ClientRect();
    const RECT r{client.Left, FMovingTop, client.Right, client.Bottom};
    // RDW_UPDATENOW paints before the call returns, so a step of the slide is on the screen before
    // the next one moves things again.
    RedrawWindow(Handle(), &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TzkFrameBar::FinishLayout() {
    if (FInLayout || !CanLayout()) {
        // Without a pass the events are still handed on; FireEvents raises those whose items have
        // reached their end state.
        FFromUser = false;
        FireEvents(std::exchange(FPending, {}));
        return;
    }
    // Kept to notice whether SetRange showed or hid the scroll bar. If the client width changed,
    // the headers and frames above the moving part changed too, and the partial redraw would miss
    // them.
    const int oldWidth = ClientWidth();
    {
        TFlagScope inLayout(FInLayout);
        // Showing or hiding the scroll bar changes the width: the buttons and frames follow.
        VertScrollBar()->SetRange(FContentHeight);
        const int inset = ScaleValue(2);
        const int width = std::max(0, ClientWidth() - 2 * inset);
        for (int i = 0; i < FItems->Count(); ++i) {
            TzkFrameBarItem* item = FItems->Items(i);
            if (!item->FVisible)
                continue;
            item->FButton->SetWidth(width);
            // A hidden frame needs no width now, because PlaceFrame sets it when the frame is
            // shown.
            if (item->FFrame && item->FFrame->Visible())
                item->FFrame->SetWidth(width);
        }
    }
    if (Showing()) {
        if (FMovingTop >= 0 && ClientWidth() == oldWidth) {
            // What moved, and the scroll bar's new range.
            RedrawMoving();
            Perform(WM_NCPAINT, 0, 0);
        } else {
            FullRedraw();
        }
    }
    FFromUser = false;
    // The exchange empties FPending before a handler runs, so a change started in a handler begins
    // with a fresh set instead of firing these events again.
    FireEvents(std::exchange(FPending, {}));
    // Comes after the events and clears the flag first, so the extra pass is not requested again
    // by its own FinishLayout.
    if (std::exchange(FRelayoutPending, false))
        Relayout();
}

void TzkFrameBar::AdjustControls(bool ACanAnimate) {
    if (FInLayout) {
        // A pass asked for from inside a pass runs after it; the state stays as it is.
        FRelayoutPending = true;
        return;
    }
    if (Animating())
        FinishAnimation();
    if (!CanLayout()) {
        FireEvents(std::exchange(FPending, {}));
        return;
    }
    bool moving = false;
    for (int i = 0; i < FItems->Count(); ++i) {
        const TzkFrameState s = FItems->Items(i)->FFrameState;
        moving = moving || s == zkfsFrameOpenAction || s == zkfsFrameCloseAction;
    }
    // A slide needs something that moves and a window that shows it. In all other cases a single
    // final pass settles the items.
    const bool animate = ACanAnimate && FAnimation && moving && !ComponentState().Contains(csDesigning) &&
                         HandleAllocated() && Showing();
    if (!animate) {
        LayoutStep(0, 0);
        FinishLayout();
        return;
    }
    FAnimSteps = FrameBarAnimationSteps;
    FAnimStep = 0;
    // Stage 0 leaves closing frames at full height and gives opening ones a height of 0. It also
    // obtains missing frames, so that this work is done before the first tick.
    LayoutStep(0, FAnimSteps);
    RedrawMoving();
    FTimer.Start(Handle());
    // Without a timer no tick would come and the items would stay in their action states, so the
    // slide is run to its end at once.
    if (!FTimer.Running())
        FinishAnimation();
}

void TzkFrameBar::AnimationTick() {
    // A tick that arrives inside a pass is dropped and the timer runs on; one that arrives when no
    // slide is running stops the timer.
    if (!Animating() || FInLayout) {
        if (!Animating())
            FTimer.Stop();
        return;
    }
    ++FAnimStep;
    const bool ran = LayoutStep(FAnimStep, FAnimSteps);
    if (FAnimStep < FAnimSteps) {
        if (ran)
            RedrawMoving();
        return;
    }
    // The slide must count as over before FinishLayout, whose handlers may start a new one and
    // whose Relayout would otherwise continue this one.
    FTimer.Stop();
    FAnimStep = -1;
    if (!ran) {
        // The pass could not run (the bar went away meanwhile): the items still reach their end.
        for (int i = 0; i < FItems->Count(); ++i) {
            TzkFrameBarItem* item = FItems->Items(i);
            if (item->FFrameState == zkfsFrameOpenAction)
                item->FFrameState = zkfsFrameOpened;
            else if (item->FFrameState == zkfsFrameCloseAction)
                item->FFrameState = zkfsFrameClosed;
        }
    }
    FinishLayout();
}

void TzkFrameBar::FinishAnimation() {
    // Runs the remaining steps in a row, the last of which fires the events. Inside a pass
    // AnimationTick does nothing, so without the FInLayout test this loop would not end.
    while (Animating() && !FInLayout)
        AnimationTick();
}

void TzkFrameBar::Relayout() {
    if (FInLayout) {
        FRelayoutPending = true;
        return;
    }
    if (Animating()) {
        // The slide goes on from where it is, with the new geometry.
        if (LayoutStep(FAnimStep, FAnimSteps))
            FullRedraw();
        return;
    }
    if (!CanLayout())
        return;
    LayoutStep(0, 0);
    FinishLayout();
}

void TzkFrameBar::FrameResized(TzkFrameBarItem*) {
    // The bar's own placing of a frame is part of the pass; anything else is the frame's content.
    if (!FInLayout)
        Relayout();
}

// ---------------------------------------------------------------- changes and events

void TzkFrameBar::FireEvents(TPendingEvents Events) {
    if (!FItems)
        return;
    // Items are looked up by ID, because handlers may delete or move items between the marking of
    // a change and its events. An item that has left the expected state meanwhile, such as one
    // closed again before its show event, stays silent.
    auto find = [&](int ID) { return static_cast<TzkFrameBarItem*>(FItems->FindItemID(ID)); };
    if (TzkFrameBarItem* shown = find(Events.ShownID); shown && shown->FFrameState == zkfsFrameOpened)
        shown->OnFrameShow(shown);
    std::vector<TzkFrameBarItem*> closed;
    for (int id : Events.ClosedIDs)
        if (TzkFrameBarItem* item = find(id); item && item->FFrameState == zkfsFrameClosed)
            closed.push_back(item);
    // The IDs lie in the order of marking, while the handlers are called in item order.
    std::sort(closed.begin(), closed.end(),
              [](TzkFrameBarItem* a, TzkFrameBarItem* b) { return a->Index() < b->Index(); });
    for (TzkFrameBarItem* item : closed)
        if (FItems->FindItemID(item->ID()) == item) // a handler may have deleted the next one
            item->OnFrameClose(item);
}

void TzkFrameBar::MarkClosing(TzkFrameBarItem* Item, TPendingEvents& Events) {
    Item->FFrameState = zkfsFrameCloseAction;
    Events.ClosedIDs.push_back(Item->ID());
}

void TzkFrameBar::RunChange(TPendingEvents Events, bool FromUser) {
    if (FInLayout) {
        // Asked for by a handler inside a pass: the states are set; one more pass follows.
        if (FPending.ShownID < 0)
            FPending.ShownID = Events.ShownID;
        FPending.ClosedIDs.insert(FPending.ClosedIDs.end(), Events.ClosedIDs.begin(), Events.ClosedIDs.end());
        FRelayoutPending = true;
        return;
    }
    // A running slide has to end before FPending is replaced, since its last tick fires the events
    // stored there.
    FinishAnimation();
    FPending = std::move(Events);
    FFromUser = FromUser;
    AdjustControls(true);
}

void TzkFrameBar::HeaderClick(TzkFrameBarItem* Item) {
    if (ComponentState().Contains(csDesigning))
        return;
    // With the slide ended, the items are at rest, and the tests below need to tell just closed
    // from opened.
    FinishAnimation();
    const int id = Item->ID();
    Item->OnClick(Item);
    // The click handler may have deleted the item, so it is looked up by the ID taken beforehand
    // and compared without being dereferenced. A frozen item gets its OnClick, but its frame
    // neither opens nor closes.
    if (FItems->FindItemID(id) != Item || Item->FFreezeState)
        return;
    TPendingEvents events;
    if (Item->FFrameState == zkfsFrameClosed) {
        Item->FFrameState = zkfsFrameOpenAction;
        events.ShownID = id;
        OnFrameChanging(this, Item);
        if (!FCanOpenAll)
            for (int i = 0; i < FItems->Count(); ++i)
                if (TzkFrameBarItem* other = FItems->Items(i);
                    other != Item && other->FFrameState == zkfsFrameOpened)
                    MarkClosing(other, events);
    } else {
        // Raised for an open item even when FCanCloseAll is off and the item therefore stays open.
        OnFrameChanging(this, Item);
        if (FCanCloseAll)
            MarkClosing(Item, events);
    }
    RunChange(std::move(events), true);
}

void TzkFrameBar::OpenFrame(int Index) {
    if (Index < 0 || Index >= FItems->Count())
        return;
    FinishAnimation();
    TzkFrameBarItem* item = FItems->Items(Index);
    // Set before the pass, so that handlers running during the change already see the new index.
    FActiveFrameIndex = Index;
    TPendingEvents events;
    if (item->FFrameState == zkfsFrameClosed) {
        item->FFrameState = zkfsFrameOpenAction;
        events.ShownID = item->ID();
    }
    if (!FCanOpenAll) {
        for (int i = 0; i < FItems->Count(); ++i)
            if (TzkFrameBarItem* other = FItems->Items(i);
                other != item && other->FFrameState == zkfsFrameOpened)
                MarkClosing(other, events);
        // With one open frame at a time, the new frame stands at full height from the first pass
        // while the others slide shut. Its show event still waits for the end of the slide.
        if (item->FFrameState == zkfsFrameOpenAction)
            item->FFrameState = zkfsFrameOpened;
    }
    RunChange(std::move(events), true);
}

// Closes the item whatever FCanCloseAll and FFreezeState say; those two bind header clicks. An
// item that is already closed yields no event, though a layout pass still runs.
void TzkFrameBar::CloseFrame(int Index) {
    if (Index < 0 || Index >= FItems->Count())
        return;
    FinishAnimation();
    TzkFrameBarItem* item = FItems->Items(Index);
    TPendingEvents events;
    if (item->FFrameState == zkfsFrameOpened)
        MarkClosing(item, events);
    RunChange(std::move(events), false);
}

// Opens the closed items without asking FCanOpenAll. No IDs are handed on and FromUser is false,
// so neither OnFrameShow nor OnFrameChange is raised for them.
void TzkFrameBar::OpenAllFrames() {
    FinishAnimation();
    for (int i = 0; i < FItems->Count(); ++i)
        if (TzkFrameBarItem* item = FItems->Items(i); item->FFrameState == zkfsFrameClosed)
            item->FFrameState = zkfsFrameOpenAction;
    RunChange({}, false);
}

// The counterpart of OpenAllFrames: the open items slide shut together, regardless of
// FCanCloseAll, and no OnFrameClose follows because no IDs are recorded.
void TzkFrameBar::CloseAllFrames() {
    FinishAnimation();
    for (int i = 0; i < FItems->Count(); ++i)
        if (TzkFrameBarItem* item = FItems->Items(i); item->FFrameState == zkfsFrameOpened)
            item->FFrameState = zkfsFrameCloseAction;
    RunChange({}, false);
}

} // namespace zk
