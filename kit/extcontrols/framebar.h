// TzkFrameBar: a vertical accordion on the styled scroll box. Each item has a header button; under
// an open item's button lies the frame the application creates for it on demand (OnFrameCreate).
// Opening and closing slide a frame in and out, one step per timer tick, while input and painting
// go on. framebar.cpp holds the items, their buttons and the frame adapter, then the bar's layout
// pass, its animation and the header clicks.
#pragma once
#include <memory>
#include <vector>
#include "kit/controls/button.h"
#include "kit/controls/scrollbox.h"
#include "vcl/core/collections.h"
#include "vcl/forms/frames.h"

namespace zk {

enum class TzkFrameState { zkfsFrameClosed, zkfsFrameOpened, zkfsFrameCloseAction, zkfsFrameOpenAction };
using enum TzkFrameState;
enum class TzkbbButtonStyle { zkbbPushButton, zkbbHeaderSection };
using enum TzkbbButtonStyle;

class TzkFrameBar;
class TzkFrameBarItem;
class TzkFrameAdapter;

// The application creates the item's frame and hands it back (null: the item has none).
using TzkFrameCreateEvent = TEvent<TzkFrameBarItem*, TFrame*&>;
// The item lets go of its frame (the item or the bar is being destroyed); the frame is the
// application's to free, here or through its owner.
using TzkFrameDestroyEvent = TEvent<TzkFrameBarItem*, TFrame*>;
using TzkFrameBarItemEvent = TEvent<TzkFrameBar*, TzkFrameBarItem*>;

// The window timer that steps the slide animation.
constexpr UINT_PTR FrameBarAnimationTimerId = 110;
// Milliseconds between two steps of the slide.
constexpr UINT FrameBarAnimationInterval = 15;
// Steps of an animated open or close (seven layout passes).
constexpr int FrameBarAnimationSteps = 6;

// A header button: a styled button of the bar that never takes the focus.
class TzkFrameBarItemButton : public TzkButton {
    VCL_CLASS(TzkFrameBarItemButton, TzkButton)
  public:
    TzkFrameBarItemButton(TzkFrameBar* ABar, TzkFrameBarItem* AItem);
    TzkFrameBarItem* Item() const { return FItem; }

  private:
    TzkFrameBarItem* FItem;
};

class TzkFrameBarItem : public TCollectionItem {
    VCL_CLASS(TzkFrameBarItem, TCollectionItem)
  public:
    explicit TzkFrameBarItem(TCollection* ACollection);
    ~TzkFrameBarItem() override;
    bool Assign(const TPersistent* Source) override;

    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    // Header clicks do not open or close the item (the code still can).
    bool FreezeState() const { return FFreezeState; }
    void SetFreezeState(bool Value) { FFreezeState = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    TzkFrameBarItemButton* Button() const { return FButton; }
    // The item's frame; null until a layout pass needed it and OnFrameCreate gave one.
    TFrame* Frame() const { return FFrame; }
    TzkFrameState FrameState() const { return FFrameState; }
    // The frame's height as it stands now (0 without a frame): the open frame's extent.
    int FullFrameHeight() const;
    TzkFrameBar* FrameBar() const;

    TzkFrameCreateEvent OnFrameCreate;
    TzkFrameDestroyEvent OnFrameDestroy;
    TNotifyEvent OnFrameShow;
    TNotifyEvent OnFrameClose;
    TNotifyEvent OnClick;

  private:
    friend class TzkFrameBar;
    friend class TzkFrameAdapter;
    // The frame, made through OnFrameCreate when there is none yet; true when it was made now.
    bool EnsureFrame();
    // Lets go of the frame: its window procedure is given back and it leaves the bar.
    void ReleaseFrame();
    // The frame is being freed by someone else: forget it.
    void FrameFreed();
    void ApplyButtonSettings();

    std::wstring FCaption;
    int FImageIndex = -1;
    bool FFreezeState = false;
    bool FVisible = true;
    bool FEnabled = true;
    TzkFrameBarItemButton* FButton = nullptr;
    TFrame* FFrame = nullptr;
    std::unique_ptr<TzkFrameAdapter> FAdapter;
    TzkFrameState FFrameState = zkfsFrameClosed;
};

class TzkFrameBarItems : public TCollection {
    VCL_CLASS(TzkFrameBarItems, TCollection)
  public:
    explicit TzkFrameBarItems(TzkFrameBar* ABar);
    ~TzkFrameBarItems() override;
    TzkFrameBarItem* Add() { return static_cast<TzkFrameBarItem*>(TCollection::Add()); }
    TzkFrameBarItem* Items(int Index) const {
        return static_cast<TzkFrameBarItem*>(TCollection::Items(Index));
    }
    TzkFrameBar* FrameBar() const { return FBar; }
    TPersistent* GetOwner() const override;

  protected:
    void Update(TCollectionItem* Item) override;

  private:
    TzkFrameBar* FBar;
};

class TzkFrameBar : public TzkScrollBox {
    VCL_CLASS(TzkFrameBar, TzkScrollBox)
  public:
    explicit TzkFrameBar(TComponent* AOwner);
    ~TzkFrameBar() override;

    TzkFrameBarItems* Items() const { return FItems.get(); }

    // The open item (the last one in index order when several are): setting a valid index opens
    // it, any other value gives -1.
    int ActiveFrameIndex() const { return FActiveFrameIndex; }
    void SetActiveFrameIndex(int Value);
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool Value) { FAnimation = Value; }
    TCustomImageList* ButtonImages() const { return FButtonImages; }
    void SetButtonImages(TCustomImageList* Value);
    int ButtonSpacing() const { return FButtonSpacing; }
    void SetButtonSpacing(int Value);
    int ButtonMargin() const { return FButtonMargin; }
    void SetButtonMargin(int Value);
    // The height of every header button, in pixels at the bar's current scale.
    int ButonHeight() const { return FButonHeight; }
    void SetButonHeight(int Value);
    TzkbbButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TzkbbButtonStyle Value);
    bool ButtonTransparentBackground() const { return FButtonTransparentBackground; }
    void SetButtonTransparentBackground(bool Value);
    bool ButtonAnimation() const { return FButtonAnimation; }
    void SetButtonAnimation(bool Value);
    // A click on the open item's header closes it.
    bool CanCloseAll() const { return FCanCloseAll; }
    void SetCanCloseAll(bool Value) { FCanCloseAll = Value; }
    // Several items may be open at once; when false, opening one closes the others.
    bool CanOpenAll() const { return FCanOpenAll; }
    void SetCanOpenAll(bool Value) { FCanOpenAll = Value; }

    // Before a header click opens or closes an item.
    TzkFrameBarItemEvent OnFrameChanging;
    // A frame was created by a layout pass that a header click or OpenFrame started.
    TzkFrameBarItemEvent OnFrameChange;

    // Each starts an animated change (an animation still running is completed first); the items'
    // OnFrameShow and OnFrameClose fire once it is over. An index outside the items does nothing.
    void OpenFrame(int Index);
    void CloseFrame(int Index);
    void OpenAllFrames();
    void CloseAllFrames();
    // The layout pass: places the header buttons and the frames by the items' states. Animated
    // (when allowed, Animation is on and the bar is showing), the first step runs now and the
    // rest from the timer.
    void AdjustControls(bool ACanAnimate);
    // A slide is running.
    bool Animating() const { return FAnimStep >= 0; }
    // Runs the rest of a running slide at once, with its events.
    void FinishAnimation();
    // Layout steps run since the bar was made (an animated change runs seven).
    int LayoutPassCount() const { return FLayoutPassCount; }

    void WndProc(TMessage& Message) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;
    void DestroyWnd() override;

  private:
    friend class TzkFrameBarItem;
    friend class TzkFrameBarItems;
    friend class TzkFrameAdapter;

    // What fires once a change is over: the shown item's OnFrameShow, then the noted items'
    // OnFrameClose in index order. Items are kept by ID: one may be deleted meanwhile.
    struct TPendingEvents {
        int ShownID = -1;
        std::vector<int> ClosedIDs;
    };
    // The window timer of the slide, killed when it goes.
    class TAnimationTimer {
      public:
        ~TAnimationTimer() { Stop(); }
        void Start(HWND Wnd);
        void Stop();
        bool Running() const { return FWnd != nullptr; }

      private:
        HWND FWnd = nullptr;
    };

    bool CanLayout() const;
    // One layout step: step Step of Steps (Steps 0: no animation); true when it ran.
    bool LayoutStep(int Step, int Steps);
    // Puts a frame at full height with its top at Top, in the bar; with Clip only its lowest
    // VisibleHeight rows show (a window region), without it the whole frame does.
    void PlaceFrame(TFrame* Frame, int Top, int VisibleHeight, bool Clip);
    void HideFrame(TFrame* Frame);
    // The end of a change: scroll range, widths, repaint; then the pending events.
    void FinishLayout();
    // Repaints what the last pass moved: everything from the first moving item down.
    void RedrawMoving();
    void FireEvents(TPendingEvents Events);
    // Starts a change: completes a running slide, then runs the layout (animated) with Events to
    // fire when it is over.
    void RunChange(TPendingEvents Events, bool FromUser);
    void AnimationTick();
    void HeaderClick(TzkFrameBarItem* Item);
    // Lays the bar out again without animation (size, items or buttons changed); a running slide
    // goes on from its current step.
    void Relayout();
    void ApplyButtonSettings();
    // A frame's size changed outside a layout pass.
    void FrameResized(TzkFrameBarItem* Item);
    void MarkClosing(TzkFrameBarItem* Item, TPendingEvents& Events);

    std::unique_ptr<TzkFrameBarItems> FItems;
    int FActiveFrameIndex = -1;
    bool FAnimation = true;
    TCustomImageList* FButtonImages = nullptr;
    int FButtonSpacing = 5;
    int FButtonMargin = 10;
    int FButonHeight = 25;
    TzkbbButtonStyle FButtonStyle = zkbbPushButton;
    bool FButtonTransparentBackground = false;
    bool FButtonAnimation = false;
    bool FCanCloseAll = true;
    bool FCanOpenAll = true;

    // Layout state: the pass running now, the slide's step (-1: none), its step count, and
    // whether it started from a header click or OpenFrame (OnFrameChange then fires).
    bool FInLayout = false;
    bool FRelayoutPending = false;
    int FAnimStep = -1;
    int FAnimSteps = 0;
    bool FFromUser = false;
    TPendingEvents FPending;
    TAnimationTimer FTimer;
    int FLayoutPassCount = 0;
    // Where the last pass ended: the scroll range.
    int FContentHeight = 0;
    // The client y from which the last pass moved something (-1: nothing moved).
    int FMovingTop = -1;
};

} // namespace zk
