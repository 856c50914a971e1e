// TzkFormTabsBar: one tab per form of the program, kept in step with the forms by acting as their
// visual manager. The bar activates, shows, restores and closes forms in answer to clicks, keys
// and its list of tabs; it lays its tabs out within width limits, scrolls them when they do not
// fit, and lets them be dragged into another order.
//
// formtabsbar.cpp: form tracking, activation, keyboard and the list of tabs.
// formtabsbarview.cpp: geometry, the layout pass and scrolling, painting, mouse and the caption hint.
// tabslayout.h: the layout value the pass produces, which painting and hit testing read.
#pragma once
#include <memory>
#include "kit/controls/customcontrol.h"
#include "kit/controls/panel.h"
#include "kit/controls/presscut.h"
#include "kit/formtabsbar/formtabs.h"
#include "kit/formtabsbar/tabslayout.h"
#include "vcl/menus/menus.h"
#include "vcl/stdctrls/comctrls.h"

namespace zk {

// Window timers of the bar.
constexpr UINT_PTR TabHintHideTimerId = 96;
constexpr UINT_PTR TabHintShowTimerId = 97;
constexpr UINT_PTR TabMouseLeaveTimerId = 98;
constexpr UINT_PTR TabDragScrollTimerId = 99;

class TzkTabHint;

class TzkCustomFormTabsBar : public TzkCustomControl, public IFormVisualManager {
    VCL_CLASS(TzkCustomFormTabsBar, TzkCustomControl)
  public:
    explicit TzkCustomFormTabsBar(TComponent* AOwner);
    ~TzkCustomFormTabsBar() override;

    // The form framework's calls.
    bool AcceptManagedForm(TCustomForm* AForm) override;
    void AddManagedForm(TCustomForm* AForm) override;
    void RemoveManagedForm(TCustomForm* AForm) override;
    void ManagedFormMessage(TCustomForm* AForm, TMessage& Message) override;

    TzkFormTabsBarTabs* Tabs() const { return FTabs.get(); }
    bool IsEmpty() const { return FTabs->Count() == 0; }
    // Fills AMenuItem with one radio item per tab; levels deeper than AMaxMenuItemCount - 2 tabs
    // go into a "..." submenu (0: as many as fit below the bar on its monitor).
    void CreateTabsMenuItems(TMenuItem* AMenuItem, TWinControl* AControl, int AMaxMenuItemCount);

    void ActivateFormTab(TCustomForm* AForm);
    void ShowTabForm(TzkFormTabsBarTab* Tab);
    void RestoreTabForm(TzkFormTabsBarTab* Tab);
    void HideFormTab(TCustomForm* AForm);
    void ShowTopFormOnParent(TWinControl* AParent, bool OnlyVisible);
    int GetActiveTabIndex() const;
    // The caption a tab shows: the form's, passed through OnGetTabCaption.
    std::wstring GetTabCaption(TForm* AForm);

    // Geometry and layout.
    // The tab's width by the width rules (its caption measured with the bar's font).
    int GetTabWidth(TzkFormTabsBarTab* Tab);
    TRect GetTabsRect();
    TRect GetTabsMenuButtonRect();
    TRect GetCloseButtonRect(const TRect& TabRect);
    TRect GetIconRect(TzkFormTabsBarTab* Tab, const TRect& TabRect);
    // The layout pass: lays the tabs out again and shows or removes the scroll control to match.
    // The bar runs it on every change it sees; a program whose OnGetTabCaption answers differently
    // calls it.
    void CalcTabRects();
    // The last pass's result.
    const TzkTabsLayout& Layout() const { return FLayout; }
    // How many layout passes ran (for diagnostics: a change should cost one).
    unsigned LayoutPasses() const { return FLayoutPasses; }
    // Scrolls so that the tab at Index (-1: the selected one) shows in full.
    void MakeTabVisible(int Index);
    int TabIndexAtPos(TPoint P);
    int FirstDrawIndex() const { return FLayout.FirstDrawIndex; }
    int LastDrawIndex() const { return FLayout.LastDrawIndex; }
    int LastContainsIndex() const { return FLayout.LastContainsIndex; }
    int FocusedTabIndex() const { return FFocusedTabIndex; }
    // The tab under the mouse (-1: none); hover lives here, the selection in the tabs.
    int TabHotIndex() const { return FTabHotIndex; }
    // The scroll control while the tabs do not fit (nil otherwise).
    TUpDown* UpDown() const { return FUpDown; }
    bool TabHintShowing() const;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    int AccessibleItemCount() override;
    bool DoAccessibleAction(int Child) override;
    bool SelectAccessibleItem(int Child) override;
    int FocusedAccessibleItem() override;

    // Properties.
    TzkFormTabsBarAcceptMode AcceptFormMode() const { return FAcceptFormMode; }
    void SetAcceptFormMode(TzkFormTabsBarAcceptMode Value) { FAcceptFormMode = Value; }
    bool HideMinimizedForm() const { return FHideMinimizedForm; }
    void SetHideMinimizedForm(bool Value) { FHideMinimizedForm = Value; }
    bool HideInactiveFormOnParent() const { return FHideInactiveFormOnParent; }
    void SetHideInactiveFormOnParent(bool Value) { FHideInactiveFormOnParent = Value; }
    TzkFormTabsBarTabOptions* TabOptions() const { return FTabOptions.get(); }
    void SetTabOptions(const TzkFormTabsBarTabOptions* Value) { FTabOptions->Assign(Value); }
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int Value);
    int TabMinWidth() const { return FTabMinWidth; }
    void SetTabMinWidth(int Value);
    int TabMaxWidth() const { return FTabMaxWidth; }
    void SetTabMaxWidth(int Value);
    TColor ForegroundColor() const { return FForegroundColor; }
    void SetForegroundColor(TColor Value) { SetAndRepaint(FForegroundColor, Value); }
    bool ShowBottomLine() const { return FShowBottomLine; }
    void SetShowBottomLine(bool Value);
    bool ShowSeparator() const { return FShowSeparator; }
    void SetShowSeparator(bool Value) { SetAndRepaint(FShowSeparator, Value); }
    bool ShowTabsMenuButton() const { return FShowTabsMenuButton; }
    void SetShowTabsMenuButton(bool Value);
    bool MouseWheelScroll() const { return FMouseWheelScroll; }
    void SetMouseWheelScroll(bool Value) { FMouseWheelScroll = Value; }
    bool DragForm() const { return FDragForm; }
    void SetDragForm(bool Value) { FDragForm = Value; }
    bool DragTopForm() const { return FDragTopForm; }
    void SetDragTopForm(bool Value) { FDragTopForm = Value; }
    TPopupMenu* TabsMenu() const { return FTabsMenu; }

    TzkFormTabsBarAcceptEvent OnAcceptForm;
    TNotifyEvent OnChanged;
    TzkFormTabsBarGetTabCaptionEvent OnGetTabCaption;
    // The hint of a tab under the mouse: the whole caption when it is cut and the tab options ask
    // for it, else empty; the program may change it (any text shows, an empty one none).
    TzkFormTabsBarGetTabCaptionEvent OnGetTabHint;
    TNotifyEvent OnStartFormDragging;
    TNotifyEvent OnStopFormDragging;
    TNotifyEvent OnFormDragging;
    TNotifyEvent OnFormDraggingAreaDblClick;

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    bool IsHitTestTransparentPoint(TPoint P) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(TMessage& Message) override;

  protected:
    friend class TzkFormTabsBarTab;

    void CreateParams(TCreateParams& Params) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  private:
    bool Busy() const;
    // Drops every reference to the tab at Index before it goes.
    void ForgetTab(int Index);
    bool IsFormMinimized(TCustomForm* AForm) const;
    void TabsMenuItemClick(TObject* Sender);
    void ShowTabsMenu();
    void ShowFormSystemMenu(TCustomForm* AForm, TPoint ScreenPoint);
    void CloseTabForm(TzkFormTabsBarTab* Tab);
    void DrawTab(TCanvas* Canvas, int Index, const TRect& TR);
    void DrawTabsMenuButton(TCanvas* Canvas, const TRect& R);
    // What the layout depends on, measured now.
    TzkTabsLayoutInput LayoutInput();
    // The pass itself; RevealSelected scrolls the selected tab into view (a new size, a moved end).
    void Relayout(bool RevealSelected);
    // The pass when the size differs from the one last laid out for.
    void RelayoutForSize();
    // The scroll control made to match the layout: created, placed or destroyed (never in a paint).
    void SyncScrollControl();
    int ScrollControlWidth() const;
    // Whether a font notice brings a font other than the one the last pass measured with.
    bool FontChangesLayout();
    // Scrolls to First (clamped) and lays out again.
    void ScrollTo(int First);
    // The tab under the mouse and whether the mouse is on its close button.
    void SetHotTab(int Index, bool CloseButtonHot);
    void UpDownClick(TObject* Sender, TUDBtnType Button);
    void ScrollBy(int Delta);
    void DragScrollStep();
    void MouseLeft();
    // Ends a tab drag (and a pending one): the press it started from is gone.
    void EndTabDrag();
    // The left button's press ended without a release here (capture lost, mode cancelled).
    void CancelMouse();
    void HideTabHint();
    void ShowTabHint();
    std::wstring TabHintText(int Index);
    void StartTabHint(int Index);

    std::unique_ptr<TzkFormTabsBarTabs> FTabs;
    std::unique_ptr<TzkFormTabsBarTabOptions> FTabOptions;
    TzkFormTabsBarAcceptMode FAcceptFormMode = zkftbamAuto;
    bool FHideMinimizedForm = true;
    bool FHideInactiveFormOnParent = false;
    int FTabWidth = 0, FTabMinWidth = 0, FTabMaxWidth = 0;
    TColor FForegroundColor = clBtnText;
    bool FShowBottomLine = true;
    bool FShowSeparator = true;
    bool FShowTabsMenuButton = false;
    bool FMouseWheelScroll = true;
    bool FDragForm = false;
    bool FDragTopForm = true;

    TzkTabsLayout FLayout;
    unsigned FLayoutPasses = 0;
    LOGFONTW FLayoutFont{}; // the font the last pass measured the captions with
    SIZE FLayoutSize{};     // the size the last pass laid out for
    // The scroll position: the first tab the user asks to see (the layout may clamp it).
    int FFirstDrawIndex = 0;
    int FTabHotIndex = -1;
    bool FCloseButtonHot = false; // the mouse is on the hot tab's close button
    int FFocusedTabIndex = -1;
    // The tab whose close button is pressed.
    TzkFormTabsBarTab* FMouseCaptureTab = nullptr;
    int FMouseDragTabIndex = -1;
    int FMouseDragTabX = 0;
    int FMouseDownX = -1;
    bool FDragScrolling = false;
    int FDragScrollDirection = 0;
    bool FScaling = false;
    bool FLayoutHeld = false; // a scale change runs one pass at its end
    TUpDown* FUpDown = nullptr;
    TzkPanel* FUpDownPanel = nullptr;
    TPopupMenu* FTabsMenu = nullptr;
    bool FTabsMenuButtonMouseIn = false;
    bool FTabsMenuButtonDown = false;
    std::unique_ptr<TzkTabHint> FTabHintWindow;
    int FTabHintActivatingIndex = -1;
    int FTabHintActiveIndex = -1;
    // The tab the mouse last entered: its hint shows once per entry.
    int FTabHintTabIndex = -1;
    TzkPressCutRule FPressCut; // a press cut short ends the drag and the close button's press
    TzkFormDragger FFormDragger;
};

// The MDI client of a document's frame while the frame's active document is maximized (showing or
// closing another document then switches the client's redraw off meanwhile), else nil.
HWND MaximizedMDIClient(TCustomForm* Form);

class TzkFormTabsBar : public TzkCustomFormTabsBar {
    VCL_CLASS(TzkFormTabsBar, TzkCustomFormTabsBar)
  public:
    using TzkCustomFormTabsBar::TzkCustomFormTabsBar;
};

} // namespace zk
