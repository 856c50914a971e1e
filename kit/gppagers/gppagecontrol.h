// TzkGPPageControl: a row of tabs drawn with GDI+ over a page area, each tab showing its page (a
// TzkGPPageControlPage, the kit's styled scroll box) while it is selected. Four tab looks, per-state
// colours with alpha, close buttons, separators, scroll buttons when the tabs overflow, keyboard,
// wheel and drag reordering.
//
// gppagecontrol.cpp: the tabs and pages, selection, closing, keyboard, wheel and scaling.
// gppagelayout.cpp: the layout pass (tab widths and rectangles, scrolling, the scroll buttons), and
//                   hit testing and the mouse, which only read its result.
// gppagepaint.cpp: painting, which only reads the layout and the state.
// gptaboptions.h: the option objects.
#pragma once
#include <memory>
#include <vector>
#include "kit/controls/customcontrol.h"
#include "kit/controls/scrollbox.h"
#include "kit/drawutils/gloweffect.h"
#include "kit/gpcontrols/gpglyphbutton.h"
#include "kit/gppagers/gptaboptions.h"
#include "vcl/core/collections.h"
#include "vcl/imglist/imglist.h"

namespace zk {

class TzkGPPageControl;
class TzkGPPageControlTabs;

// The timer of the layout after a change of scale.
constexpr UINT_PTR GPPageControlScaleTimerId = 1;

using TzkGPTabCloseEvent = TEvent<TObject*, TObject* /*page*/, bool& /*CanClose*/>;
using TzkGPGetTabDrawParamsEvent = TEvent<TObject*, int /*tab*/, TzksCtrlState, TCanvas*>;
using TzkGPGetTabImageEvent = TEvent<TObject*, int /*tab*/, TCustomImageList*&, int&>;

// A page of a page control. It always takes its control's page rectangle; it tells its control
// when it is freed, so that no tab keeps it.
class TzkGPPageControlPage : public TzkCustomScrollBox {
    VCL_CLASS(TzkGPPageControlPage, TzkCustomScrollBox)
  public:
    explicit TzkGPPageControlPage(TComponent* AOwner);
    ~TzkGPPageControlPage() override;

    TzkGPPageControl* Pager() const { return FPager; }
    TzkGPPageBGStyle BGStyle() const { return FBGStyle; }
    void SetBGStyle(TzkGPPageBGStyle Value);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;

  private:
    TzkGPPageBGStyle FBGStyle = zkgppsForm;
    TzkGPPageControl* FPager = nullptr;
    friend class TzkGPPageControl;
    friend class TzkGPPageControlTab;
};

class TzkGPPageControlTab : public TCollectionItem {
    VCL_CLASS(TzkGPPageControlTab, TCollectionItem)
  public:
    explicit TzkGPPageControlTab(TCollection* ACollection);
    ~TzkGPPageControlTab() override;
    bool Assign(const TPersistent* Source) override;

    TzkGPPageControl* PageControl() const;
    TzkGPPageControlPage* Page() const { return FPage; }
    // A page of another control is taken over: it is parented to this tab's control when shown.
    void SetPage(TzkGPPageControlPage* Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value);
    bool UseCustomOptions() const { return FUseCustomOptions; }
    void SetUseCustomOptions(bool Value);
    TzkGPTabOptions* CustomOptions() const { return FCustomOptions.get(); }
    TzkButtonGlowEffect* CustomGlowEffect() const { return FCustomGlowEffect.get(); }
    TColor CustomFrameColor() const { return FCustomFrameColor; }
    void SetCustomFrameColor(TColor Value);
    std::uint8_t CustomFrameColorAlpha() const { return FCustomFrameColorAlpha; }
    void SetCustomFrameColorAlpha(std::uint8_t Value);
    bool ShowCloseButton() const { return FShowCloseButton; }
    void SetShowCloseButton(bool Value);
    TNotifyEvent OnClick;

  private:
    // Something the layout depends on changed (else only the look).
    void Changed(bool Layout);

    TzkGPPageControlPage* FPage = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    int FImageIndex = -1;
    std::wstring FCaption;
    bool FUseCustomOptions = false;
    std::unique_ptr<TzkGPTabOptions> FCustomOptions;
    std::unique_ptr<TzkButtonGlowEffect> FCustomGlowEffect;
    TColor FCustomFrameColor = clNone;
    std::uint8_t FCustomFrameColorAlpha = 255;
    bool FShowCloseButton = true;
    friend class TzkGPPageControl;
    friend class TzkGPPageControlTabs;
};

class TzkGPPageControlTabs : public TCollection {
    VCL_CLASS(TzkGPPageControlTabs, TCollection)
  public:
    explicit TzkGPPageControlTabs(TzkGPPageControl* AControl);
    TzkGPPageControl* PageControl() const { return FControl; }
    // While the control is designed a new tab gets a page of its own; at run time none.
    TzkGPPageControlTab* Add();
    TzkGPPageControlTab* GetItem(int Index) const { return static_cast<TzkGPPageControlTab*>(Items(Index)); }
    TPersistent* GetOwner() const override;

  protected:
    void Update(TCollectionItem* Item) override;

  private:
    TzkGPPageControl* FControl;
};

// A scroll button of the tab row: a glyph button with the largest glyph its box allows.
class TzkGPTabScrollButton : public TzkGPGlyphButton {
    VCL_CLASS(TzkGPTabScrollButton, TzkGPGlyphButton)
  public:
    explicit TzkGPTabScrollButton(TComponent* AOwner);
    // Colours, transparency and glyph thickness of the control's scroll-button properties.
    void ApplyLook(TColor ButtonColor, TColor ArrowColor, std::uint8_t Thickness, bool Transparent);
};

// A tab held by its identity: it resolves to nothing once the tab is gone, and to the same tab
// wherever it moves in the list.
class TzkGPTabRef {
  public:
    explicit TzkGPTabRef(const std::unique_ptr<TzkGPPageControlTabs>& Tabs) : FTabs(Tabs) {}
    TzkGPTabRef& operator=(const TzkGPPageControlTab* Tab) {
        FID = Tab ? Tab->ID() : -1;
        return *this;
    }
    TzkGPTabRef& operator=(const TzkGPTabRef& Other) {
        FID = Other.FID;
        return *this;
    }
    operator TzkGPPageControlTab*() const {
        return FID >= 0 && FTabs ? static_cast<TzkGPPageControlTab*>(FTabs->FindItemID(FID)) : nullptr;
    }
    TzkGPPageControlTab* operator->() const { return *this; }

  private:
    const std::unique_ptr<TzkGPPageControlTabs>& FTabs;
    int FID = -1;
};

// What the layout pass produces; painting and hit testing only read it.
struct TzkGPPageLayout {
    // One per tab, in the list's order; empty for a hidden tab.
    std::vector<TRect> TabRects;
    // The close button of a tab that shows one (empty otherwise).
    std::vector<TRect> CloseRects;
    // The measured width of each visible tab (before stretching).
    std::vector<int> MeasuredWidths;
    bool Scrolling = false;
    // The part of the tab row where tabs show: between the offsets and the scroll buttons.
    TRect TabsArea;
    // The tabs that the left and right scroll buttons bring in (-1: none).
    int LeftTarget = -1;
    int RightTarget = -1;
    // The first and last tab that show at least in part (-1: none).
    int FirstShown = -1;
    int LastShown = -1;
};

class TzkGPPageControl : public TzkCustomControl {
    VCL_CLASS(TzkGPPageControl, TzkCustomControl)
  public:
    explicit TzkGPPageControl(TComponent* AOwner);
    ~TzkGPPageControl() override;

    // A new page owned by the control's owner, named "zkGPPageControlPage<n>" (the first free n), with a
    // new tab that is then selected.
    TzkGPPageControlPage* CreatePage();
    // The next or prior visible, enabled tab from Index (-1 when there is none); no wrapping.
    int FindNextTab(int Index) const;
    int FindPriorTab(int Index) const;
    int FindFirstTab() const;
    int FindLastTab() const;
    int GetPageIndex(const TzkGPPageControlPage* Page) const;
    // The visible tab at P inside the tab area (-1: none).
    int TabFromPoint(TPoint P) const;
    // Lays out again and repaints.
    void UpdateTabs();
    // Closes the active page's tab: OnClose may refuse; hidden, or deleted with its page with FreeOnClose.
    void DoClose();
    // The same for any tab.
    void CloseTab(int Index);
    // Moves a tab to another place of the list; it keeps its page and its selection.
    void MoveTab(int FromIndex, int ToIndex);
    // Scrolls the row so that the tab shows in full.
    void ScrollTabInView(int Index);
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    int AccessibleItemCount() override;
    bool DoAccessibleAction(int Child) override;
    bool SelectAccessibleItem(int Child) override;

    const TzkGPPageLayout& Layout() const { return FLayout; }
    int ScrollOffset() const { return FScrollOffset; }
    TzkGPTabScrollButton* LeftScrollButton() const { return FScrollButtons[0]; }
    TzkGPTabScrollButton* RightScrollButton() const { return FScrollButtons[1]; }
    // The page rectangle in client coordinates.
    TRect PageRect() const;
    // The state a tab is drawn in.
    TzksCtrlState TabState(int Index) const;
    // The state of a tab's close button (meaningful when it shows one).
    TzksCtrlState CloseButtonState(int Index) const;
    int HotTabIndex() const { return IndexOf(FHotTab); }
    int CloseHotTabIndex() const { return IndexOf(FCloseHotTab); }
    int ClosePressedTabIndex() const { return IndexOf(FClosePressedTab); }
    int DraggedTabIndex() const { return FDragging ? IndexOf(FDragTab) : -1; }
    // The tab's options (its own with UseCustomOptions).
    TzkGPTabOptions* OptionsOf(int Index) const;
    bool TabShowsCloseButton(int Index) const;

    // Properties.
    TzkGPPageControlTabs* Tabs() const { return FTabs.get(); }
    int TabIndex() const { return IndexOf(FActiveTab); }
    void SetTabIndex(int Value);
    TzkGPPageControlPage* ActivePage() const { return FActivePage; }
    void SetActivePage(TzkGPPageControlPage* Value);
    void SetTabs(const TzkGPPageControlTabs* Value) { FTabs->Assign(Value); }
    TzkGPTabOptions* TabOptions() const { return FTabOptions.get(); }
    void SetTabOptions(const TzkGPTabOptions* Value) { FTabOptions->Assign(Value); }
    TzkGPTabCloseButtonOptions* TabCloseButtonOptions() const { return FCloseOptions.get(); }
    void SetTabCloseButtonOptions(const TzkGPTabCloseButtonOptions* Value) { FCloseOptions->Assign(Value); }
    TzkButtonGlowEffect* TabGlowEffect() const { return FTabGlowEffect.get(); }
    void SetTabGlowEffect(const TzkButtonGlowEffect* Value) {
        FTabGlowEffect->Assign(Value);
        RePaintControl();
    }

    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int Value) { SetLayoutValue(FTabHeight, Value, 1); }
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int Value) { SetLayoutValue(FTabWidth, Value, 0); }
    int TabMargin() const { return FTabMargin; }
    void SetTabMargin(int Value) { SetLayoutValue(FTabMargin, Value, 0); }
    int TabSpacing() const { return FTabSpacing; }
    void SetTabSpacing(int Value) { SetLayoutValue(FTabSpacing, Value, 0); }
    int TabTextMargin() const { return FTabTextMargin; }
    void SetTabTextMargin(int Value) { SetLayoutValue(FTabTextMargin, Value, 0); }
    bool TabTextActiveBold() const { return FTabTextActiveBold; }
    void SetTabTextActiveBold(bool Value) { SetLayoutValue(FTabTextActiveBold, Value); }
    bool StretchTabs() const { return FStretchTabs; }
    void SetStretchTabs(bool Value) { SetLayoutValue(FStretchTabs, Value); }
    TzkGPTabSequence TabSequence() const { return FTabSequence; }
    void SetTabSequence(TzkGPTabSequence Value) { SetLayoutValue(FTabSequence, Value); }
    int TabsLeftOffset() const { return FTabsLeftOffset; }
    void SetTabsLeftOffset(int Value) { SetLayoutValue(FTabsLeftOffset, Value, 0); }
    int TabsRightOffset() const { return FTabsRightOffset; }
    void SetTabsRightOffset(int Value) { SetLayoutValue(FTabsRightOffset, Value, 0); }
    int TabsTopOffset() const { return FTabsTopOffset; }
    void SetTabsTopOffset(int Value) { SetLayoutValue(FTabsTopOffset, Value, 0); }
    TColor TabsBGFillColor() const { return FTabsBGFillColor; }
    void SetTabsBGFillColor(TColor Value) { SetAndRepaint(FTabsBGFillColor, Value); }
    std::uint8_t TabsBGFillColorAlpha() const { return FTabsBGFillColorAlpha; }
    void SetTabsBGFillColorAlpha(std::uint8_t Value) { SetAndRepaint(FTabsBGFillColorAlpha, Value); }
    TzkGPTabControlBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TzkGPTabControlBorderStyle Value) { SetLayoutValue(FBorderStyle, Value); }
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Value) { SetLayoutValue(FFrameWidth, Value, 0); }
    int FrameRadius() const { return FFrameRadius; }
    void SetFrameRadius(int Value) { SetLayoutValue(FFrameRadius, Value, 0); }
    bool FrameScaleWidth() const { return FFrameScaleWidth; }
    void SetFrameScaleWidth(bool Value) { FFrameScaleWidth = Value; }
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value) { SetAndRepaint(FFrameColor, Value); }
    std::uint8_t FrameColorAlpha() const { return FFrameColorAlpha; }
    void SetFrameColorAlpha(std::uint8_t Value) { SetAndRepaint(FFrameColorAlpha, Value); }
    TColor FrameBGFillColor() const { return FFrameBGFillColor; }
    void SetFrameBGFillColor(TColor Value) { SetAndRepaint(FFrameBGFillColor, Value); }
    std::uint8_t FrameBGFillColorAlpha() const { return FFrameBGFillColorAlpha; }
    void SetFrameBGFillColorAlpha(std::uint8_t Value) { SetAndRepaint(FFrameBGFillColorAlpha, Value); }
    bool ShowInActiveTab() const { return FShowInActiveTab; }
    void SetShowInActiveTab(bool Value) { SetAndRepaint(FShowInActiveTab, Value); }
    bool ShowTabSeparator() const { return FShowTabSeparator; }
    void SetShowTabSeparator(bool Value) { SetAndRepaint(FShowTabSeparator, Value); }
    bool ShowCloseButtons() const { return FShowCloseButtons; }
    void SetShowCloseButtons(bool Value) { SetLayoutValue(FShowCloseButtons, Value); }
    bool ShowCloseButtonOnActiveTabOnly() const { return FShowCloseButtonOnActiveTabOnly; }
    void SetShowCloseButtonOnActiveTabOnly(bool Value) {
        SetLayoutValue(FShowCloseButtonOnActiveTabOnly, Value);
    }
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool Value) { SetAndRepaint(FShowFocusRect, Value); }
    int ScrollButtonWidth() const { return FScrollButtonWidth; }
    void SetScrollButtonWidth(int Value) { SetLayoutValue(FScrollButtonWidth, Value, 1); }
    TColor ScrollButtonArrowColor() const { return FScrollButtonArrowColor; }
    void SetScrollButtonArrowColor(TColor Value);
    std::uint8_t ScrollButtonArrowThickness() const { return FScrollButtonArrowThickness; }
    void SetScrollButtonArrowThickness(std::uint8_t Value);
    TColor ScrollButtonColor() const { return FScrollButtonColor; }
    void SetScrollButtonColor(TColor Value);
    bool ScrollButtonTransparent() const { return FScrollButtonTransparent; }
    void SetScrollButtonTransparent(bool Value);
    bool MouseWheelSupport() const { return FMouseWheelSupport; }
    void SetMouseWheelSupport(bool Value) { FMouseWheelSupport = Value; }
    bool EnableDragReorderTabs() const { return FEnableDragReorderTabs; }
    void SetEnableDragReorderTabs(bool Value) { FEnableDragReorderTabs = Value; }
    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool Value) { FCanFocused = Value; }
    bool FreeOnClose() const { return FFreeOnClose; }
    void SetFreeOnClose(bool Value) { FFreeOnClose = Value; }
    TCustomImageList* TabImages() const { return FTabImages; }
    void SetTabImages(TCustomImageList* Value);
    int CloseButtonSize() const { return FCloseButtonSize; }

    TNotifyEvent OnChangingPage;
    TNotifyEvent OnChangePage;
    TzkCanChangePageEvent OnCanChangePage;
    TzkGPTabCloseEvent OnClose;
    TzkGPGetTabDrawParamsEvent OnGetTabDrawParams;
    TzkGPGetTabImageEvent OnGetTabImage;
    TNotifyEvent OnTabsAreaClick;

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void SetTransparentBackground(bool Value) override;
    void UpdateControls() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    // A page of this control asked to be shown (a control on it is focused) is selected.
    void ShowControl(TControl* AControl) override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;

  private:
    bool Loading() const { return ComponentState().Contains(csLoading); }
    bool Destroying() const { return ComponentState().Contains(csDestroying); }
    bool Reversed() const { return FTabSequence == zkgptsReverse || UseRightToLeftAlignment(); }
    int IndexOf(const TzkGPPageControlTab* Tab) const {
        return Tab && Tab->Collection() == FTabs.get() ? Tab->Index() : -1;
    }
    TzkGPPageControlTab* TabAt(int Index) const;
    template <class T> void SetLayoutValue(T& Field, T Value, int Minimum) {
        if (Value < Minimum || Field == Value)
            return;
        Field = Value;
        LayoutChanged();
    }
    template <class T> void SetLayoutValue(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        LayoutChanged();
    }

    // A new hidden page of this control, owned by the control's owner and named uniquely.
    TzkGPPageControlPage* NewPage();
    // The tabs, the options or the sizes changed: lay out again, repaint, re-bound the page.
    void LayoutChanged();
    // The layout pass (gppagelayout.cpp).
    void CalcLayout();
    int MeasureTab(int Index, TCanvas* Canvas);
    // Creates, places and enables the scroll buttons, or frees them, as the layout says.
    void PlaceScrollButtons();
    // The four scroll-button properties, given to the buttons there are.
    void ApplyScrollButtonLook();
    void ScrollButtonClick(TObject* Sender);
    // The next or prior visible, enabled tab in list order becomes the selected one (none: no change).
    void SelectAdjacent(bool Next);
    void BoundActivePage();
    void ShowTabPage(TzkGPPageControlTab* Tab);
    // A tab leaves the list or a page goes: no state keeps it.
    void TabRemoved(TzkGPPageControlTab* Tab);
    void PageDestroyed(TzkGPPageControlPage* Page);
    void SetHot(TzkGPPageControlTab* Tab, bool CloseHot);
    // The tab row alone needs painting again.
    void InvalidateTabs();

    // Painting (gppagepaint.cpp).
    void DrawPageFrame(TCanvas* Canvas, Gdiplus::Graphics& G);
    void DrawTab(TCanvas* Canvas, Gdiplus::Graphics& G, int Index);
    void DrawTabCaption(TCanvas* Canvas, Gdiplus::Graphics& G, int Index, TzksCtrlState State,
                        TColor FontColor, const TRect& R);
    void DrawCloseButton(Gdiplus::Graphics& G, int Index);
    bool SeparatorAfter(int Index) const;

    std::unique_ptr<TzkGPPageControlTabs> FTabs;
    std::unique_ptr<TzkGPTabOptions> FTabOptions;
    std::unique_ptr<TzkGPTabCloseButtonOptions> FCloseOptions;
    std::unique_ptr<TzkButtonGlowEffect> FTabGlowEffect;
    TzkGPPageControlTab* FActiveTab = nullptr;
    TzkGPPageControlPage* FActivePage = nullptr;
    TCustomImageList* FTabImages = nullptr;

    int FTabHeight = 30;
    int FTabWidth = 0;
    int FTabMargin = 10;
    int FTabSpacing = 10;
    int FTabTextMargin = 0;
    bool FTabTextActiveBold = false;
    bool FStretchTabs = false;
    TzkGPTabSequence FTabSequence = zkgptsDefault;
    int FTabsLeftOffset = 15;
    int FTabsRightOffset = 15;
    int FTabsTopOffset = 0;
    TColor FTabsBGFillColor = clNone;
    std::uint8_t FTabsBGFillColorAlpha = 255;
    TzkGPTabControlBorderStyle FBorderStyle = zkgpbsFrame;
    int FFrameWidth = 2;
    int FFrameRadius = 0;
    bool FFrameScaleWidth = false;
    TColor FFrameColor = clBtnText;
    std::uint8_t FFrameColorAlpha = 80;
    TColor FFrameBGFillColor = clNone;
    std::uint8_t FFrameBGFillColorAlpha = 255;
    bool FShowInActiveTab = true;
    bool FShowTabSeparator = false;
    bool FShowCloseButtons = false;
    bool FShowCloseButtonOnActiveTabOnly = false;
    bool FShowFocusRect = true;
    int FScrollButtonWidth = 20;
    TColor FScrollButtonArrowColor = clBtnText;
    std::uint8_t FScrollButtonArrowThickness = 2;
    TColor FScrollButtonColor = clBtnText;
    bool FScrollButtonTransparent = false;
    bool FMouseWheelSupport = true;
    bool FEnableDragReorderTabs = false;
    bool FCanFocused = true;
    bool FFreeOnClose = false;
    int FCloseButtonSize = 16;

    // State. The tabs in these states are held by identity, so that no move or deletion of tabs leaves
    // one pointing at the wrong tab.
    TzkGPPageLayout FLayout;
    int FScrollOffset = 0;
    TzkGPTabScrollButton* FScrollButtons[2] = {nullptr, nullptr};
    TzkGPTabRef FHotTab{FTabs};
    TzkGPTabRef FCloseHotTab{FTabs};
    TzkGPTabRef FClosePressedTab{FTabs};
    TzkGPTabRef FDragTab{FTabs};
    TPoint FDragStart;
    bool FDragging = false;
    int FLayoutWidth = -1;
    // A 1 x 1 bitmap whose canvas measures captions outside painting.
    std::unique_ptr<TBitmap> FMeasureBitmap;
    friend class TzkGPPageControlTab;
    friend class TzkGPPageControlTabs;
    friend class TzkGPPageControlPage;
};

// The page control's scroll box style hook; undone at shut-down.
void RegisterGPPagersStyleHooks();
void UnRegisterGPPagersStyleHooks();

} // namespace zk
