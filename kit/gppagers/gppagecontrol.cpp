#include "kit/gppagers/gppagecontrol.h"
#include <algorithm>
#include "kit/controls/controlhelpers.h"
#include "kit/controls/scrollinghooks.h"
#include "vcl/forms/forms.h"

namespace zk {

// ---------------------------------------------------------------- page

TzkGPPageControlPage::TzkGPPageControlPage(TComponent* AOwner) : TzkCustomScrollBox(AOwner) {
    SetBorderStyle(bsNone);
    SetFullUpdate(false);
    SetAutoScroll(false);
    SetParentColor(false);
}

TzkGPPageControlPage::~TzkGPPageControlPage() {
    if (FPager)
        FPager->PageDestroyed(this);
}

void TzkGPPageControlPage::SetBGStyle(TzkGPPageBGStyle Value) {
    if (Value == FBGStyle)
        return;
    FBGStyle = Value;
    SetBackgroundStyle(Value == zkgppsColor ? zksbsPanel : zksbsFormBackground);
}

void TzkGPPageControlPage::SetParent(TWinControl* AParent) {
    if (auto pager = dynamic_cast<TzkGPPageControl*>(AParent))
        FPager = pager;
    TzkCustomScrollBox::SetParent(AParent);
}

void TzkGPPageControlPage::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (FPager && Parent() == FPager) {
        const TRect r = FPager->PageRect();
        TzkCustomScrollBox::SetBounds(r.Left, r.Top, r.Width(), r.Height());
        return;
    }
    TzkCustomScrollBox::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// ---------------------------------------------------------------- tab

TzkGPPageControlTab::TzkGPPageControlTab(TCollection* ACollection)
    : TCollectionItem(ACollection), FCustomGlowEffect(std::make_unique<TzkButtonGlowEffect>()) {
    TzkGPPageControl* control = PageControl();
    FCustomOptions = std::make_unique<TzkGPTabOptions>(control);
    FCustomOptions->OnChange = [this](TObject*) { Changed(false); };
    FCustomGlowEffect->SetControl(control);
    FCustomGlowEffect->SetStates({zksFocused});
    FCustomGlowEffect->OnChange = [this](TObject*) { Changed(false); };
    FCaption = L"TzkGPPageControlTab" + std::to_wstring(Index() + 1);
}

TzkGPPageControlTab::~TzkGPPageControlTab() {
    if (TzkGPPageControl* control = PageControl())
        control->TabRemoved(this);
}

TzkGPPageControl* TzkGPPageControlTab::PageControl() const {
    auto tabs = dynamic_cast<TzkGPPageControlTabs*>(Collection());
    return tabs ? tabs->PageControl() : nullptr;
}

bool TzkGPPageControlTab::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkGPPageControlTab*>(Source);
    if (!src)
        return inherited::Assign(Source);
    FVisible = src->FVisible;
    FEnabled = src->FEnabled;
    FImageIndex = src->FImageIndex;
    FCaption = src->FCaption;
    FUseCustomOptions = src->FUseCustomOptions;
    FCustomOptions->Assign(src->FCustomOptions.get());
    FCustomGlowEffect->Assign(src->FCustomGlowEffect.get());
    FCustomFrameColor = src->FCustomFrameColor;
    FCustomFrameColorAlpha = src->FCustomFrameColorAlpha;
    FShowCloseButton = src->FShowCloseButton;
    Changed(true);
    return true;
}

void TzkGPPageControlTab::Changed(bool Layout) {
    TzkGPPageControl* control = PageControl();
    if (!control || control->Loading() || control->Destroying())
        return;
    if (Layout)
        control->LayoutChanged();
    else
        control->RePaintControl();
}

void TzkGPPageControlTab::SetPage(TzkGPPageControlPage* Value) {
    if (Value == FPage)
        return;
    TzkGPPageControl* control = PageControl();
    const bool active = control && control->FActiveTab == this;
    if (active && FPage && control->FActivePage == FPage) {
        FPage->SetVisible(false);
        control->FActivePage = nullptr;
    }
    FPage = Value;
    if (!Value || !control)
        return;
    // A page belongs to one tab.
    for (int i = 0; i < control->FTabs->Count(); ++i)
        if (TzkGPPageControlTab* other = control->FTabs->GetItem(i); other != this && other->FPage == Value)
            other->FPage = nullptr;
    if (control->Loading())
        return;
    Value->FPager = control;
    if (active)
        control->ShowTabPage(this);
    else if (Value->Parent() == control)
        Value->SetVisible(false);
}

void TzkGPPageControlTab::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    TzkGPPageControl* control = PageControl();
    if (!Value && control && control->FHotTab == this)
        control->SetHot(nullptr, false);
    Changed(true);
}

void TzkGPPageControlTab::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    TzkGPPageControl* control = PageControl();
    if (!Value && control && control->FHotTab == this)
        control->SetHot(nullptr, false);
    Changed(true); // the measure hears the tab's state
}

void TzkGPPageControlTab::SetImageIndex(int Value) {
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed(true);
}

void TzkGPPageControlTab::SetCaption(const std::wstring& Value) {
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed(true);
}

void TzkGPPageControlTab::SetUseCustomOptions(bool Value) {
    if (Value == FUseCustomOptions)
        return;
    FUseCustomOptions = Value;
    Changed(false);
}

void TzkGPPageControlTab::SetCustomFrameColor(TColor Value) {
    if (Value == FCustomFrameColor)
        return;
    FCustomFrameColor = Value;
    Changed(false);
}

void TzkGPPageControlTab::SetCustomFrameColorAlpha(std::uint8_t Value) {
    if (Value == FCustomFrameColorAlpha)
        return;
    FCustomFrameColorAlpha = Value;
    Changed(false);
}

void TzkGPPageControlTab::SetShowCloseButton(bool Value) {
    if (Value == FShowCloseButton)
        return;
    FShowCloseButton = Value;
    Changed(true);
}

TzkGPPageControlTabs::TzkGPPageControlTabs(TzkGPPageControl* AControl)
    : TCollection([](TCollection* c) { return new TzkGPPageControlTab(c); }), FControl(AControl) {}

TPersistent* TzkGPPageControlTabs::GetOwner() const {
    return FControl;
}

TzkGPPageControlTab* TzkGPPageControlTabs::Add() {
    auto tab = static_cast<TzkGPPageControlTab*>(TCollection::Add());
    if (FControl->ComponentState().Contains(csDesigning) && !FControl->Loading()) {
        tab->FPage = FControl->NewPage();
        FControl->SetTabIndex(tab->Index());
    }
    return tab;
}

void TzkGPPageControlTabs::Update(TCollectionItem*) {
    if (!FControl->Loading() && !FControl->Destroying())
        FControl->LayoutChanged();
}

// ---------------------------------------------------------------- scroll button

TzkGPTabScrollButton::TzkGPTabScrollButton(TComponent* AOwner) : TzkGPGlyphButton(AOwner) {
    FMinMargins = true;
    SetRepeatClick(true);
    SetCanFocused(false);
    SetTabStop(false);
    TzkGPButtonOptions* o = Options();
    o->SetFrameNormalColor(clNone);
    o->SetFrameHotColor(clNone);
    o->SetFramePressedColor(clNone);
    o->SetFrameFocusedColor(clNone);
    o->SetFrameDisabledColor(clNone);
    o->SetFrameNormalColorAlpha(0);
    o->SetFrameHotColorAlpha(0);
    o->SetFramePressedColorAlpha(0);
    o->SetFrameFocusedColorAlpha(0);
    o->SetFrameDisabledColorAlpha(0);
}

void TzkGPTabScrollButton::ApplyLook(TColor ButtonColor, TColor ArrowColor, std::uint8_t Thickness,
                                     bool Transparent) {
    TzkGPButtonOptions* o = Options();
    o->SetNormalColor(ButtonColor);
    o->SetHotColor(ButtonColor);
    o->SetPressedColor(ButtonColor);
    o->SetNormalColorAlpha(Transparent ? 20 : 15);
    o->SetHotColorAlpha(Transparent ? 50 : 40);
    o->SetPressedColorAlpha(Transparent ? 70 : 60);
    TzkGPGlyphOptions* g = GlyphOptions();
    g->SetNormalColor(ArrowColor);
    g->SetHotColor(ArrowColor);
    g->SetPressedColor(ArrowColor);
    g->SetDisabledColor(ArrowColor);
    g->SetThickness(Thickness);
    SetTransparentBackground(Transparent);
    RePaintControl();
}

// ---------------------------------------------------------------- control

TzkGPPageControl::TzkGPPageControl(TComponent* AOwner)
    : TzkCustomControl(AOwner), FTabs(std::make_unique<TzkGPPageControlTabs>(this)),
      FTabOptions(std::make_unique<TzkGPTabOptions>(this)),
      FCloseOptions(std::make_unique<TzkGPTabCloseButtonOptions>(this)),
      FTabGlowEffect(std::make_unique<TzkButtonGlowEffect>()), FMeasureBitmap(std::make_unique<TBitmap>()) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque});
    FTabOptions->OnChange = [this](TObject*) { LayoutChanged(); };
    FCloseOptions->OnChange = [this](TObject*) { RePaintControl(); };
    FTabGlowEffect->SetControl(this);
    FTabGlowEffect->SetStates({zksFocused});
    FTabGlowEffect->OnChange = [this](TObject*) { RePaintControl(); };
    FMeasureBitmap->SetSize(1, 1);
    FTransparentBackground = false;
    SetColor(clBtnFace);
    SetParentColor(false);
    SetTabStop(true);
    SetBounds(0, 0, 300, 150);
}

TzkGPPageControl::~TzkGPPageControl() {
    Destroying();
    // The pages go with the control's window and must not call back into a control half destroyed.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto page = dynamic_cast<TzkGPPageControlPage*>(Controls(i)))
            page->FPager = nullptr;
    for (int i = 0; i < FTabs->Count(); ++i)
        if (TzkGPPageControlPage* page = FTabs->GetItem(i)->FPage)
            page->FPager = nullptr;
    FActiveTab = FHotTab = FCloseHotTab = FClosePressedTab = FDragTab = nullptr;
    FActivePage = nullptr;
    FTabs.reset();
}

void TzkGPPageControl::CreateParams(TCreateParams& Params) {
    TzkCustomControl::CreateParams(Params);
    Params.Style |= WS_CLIPCHILDREN;
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

TzkGPPageControlTab* TzkGPPageControl::TabAt(int Index) const {
    return Index >= 0 && Index < FTabs->Count() ? FTabs->GetItem(Index) : nullptr;
}

TzkGPTabOptions* TzkGPPageControl::OptionsOf(int Index) const {
    TzkGPPageControlTab* tab = TabAt(Index);
    return tab && tab->FUseCustomOptions ? tab->FCustomOptions.get() : FTabOptions.get();
}

bool TzkGPPageControl::TabShowsCloseButton(int Index) const {
    TzkGPPageControlTab* tab = TabAt(Index);
    return tab && FShowCloseButtons && tab->FShowCloseButton &&
           (!FShowCloseButtonOnActiveTabOnly || tab == FActiveTab);
}

TzksCtrlState TzkGPPageControl::TabState(int Index) const {
    TzkGPPageControlTab* tab = TabAt(Index);
    if (!tab)
        return zksNormal;
    if (tab == FActiveTab && tab->FEnabled && tab->FVisible)
        return Focused() ? zksFocused : zksPressed;
    if (tab == FHotTab)
        return zksHot;
    return tab->FEnabled ? zksNormal : zksDisabled;
}

TzksCtrlState TzkGPPageControl::CloseButtonState(int Index) const {
    TzkGPPageControlTab* tab = TabAt(Index);
    if (!tab || !tab->FEnabled)
        return zksDisabled;
    if (tab == FClosePressedTab)
        return zksPressed;
    if (tab == FCloseHotTab)
        return zksHot;
    return zksNormal;
}

TRect TzkGPPageControl::PageRect() const {
    TRect r(0, FTabHeight + FTabsTopOffset, Width(), Height());
    switch (FBorderStyle) {
    case zkgpbsFrame:
        r.Inflate(-FFrameWidth, -FFrameWidth);
        if (FFrameRadius > 0)
            r = Bounds(r.Left + FFrameRadius / 2, r.Top + FFrameRadius / 2,
                       std::max(0, r.Width() - FFrameRadius), std::max(0, r.Height() - FFrameRadius));
        break;
    case zkgpbsLine:
        r.Top += FFrameWidth;
        break;
    case zkgpbsLineTopBottom:
        r.Top += FFrameWidth;
        r.Bottom -= FFrameWidth;
        break;
    case zkgpbsNone:
        break;
    }
    if (r.Bottom < r.Top)
        r.Bottom = r.Top;
    if (r.Right < r.Left)
        r.Right = r.Left;
    return r;
}

// ---------------------------------------------------------------- finding tabs

int TzkGPPageControl::FindNextTab(int Index) const {
    for (int i = std::max(Index + 1, 0); i < FTabs->Count(); ++i)
        if (FTabs->GetItem(i)->FVisible && FTabs->GetItem(i)->FEnabled)
            return i;
    return -1;
}

int TzkGPPageControl::FindPriorTab(int Index) const {
    for (int i = std::min(Index, FTabs->Count()) - 1; i >= 0; --i)
        if (FTabs->GetItem(i)->FVisible && FTabs->GetItem(i)->FEnabled)
            return i;
    return -1;
}

int TzkGPPageControl::FindFirstTab() const {
    return FindNextTab(-1);
}

int TzkGPPageControl::FindLastTab() const {
    return FindPriorTab(FTabs->Count());
}

int TzkGPPageControl::GetPageIndex(const TzkGPPageControlPage* Page) const {
    if (!Page)
        return -1;
    for (int i = 0; i < FTabs->Count(); ++i)
        if (FTabs->GetItem(i)->FPage == Page)
            return i;
    return -1;
}

// ---------------------------------------------------------------- selection

void TzkGPPageControl::SetTabIndex(int Value) {
    if (Value < -1 || Value >= FTabs->Count())
        return;
    if (OnCanChangePage && !Loading()) {
        bool canChange = true;
        OnCanChangePage(this, Value, canChange);
        if (!canChange)
            return;
    }
    TzkGPPageControlTab* tab = TabAt(Value);
    if (tab == FActiveTab) {
        if (tab && !Loading())
            ShowTabPage(tab);
        return;
    }
    if (!Loading() && !TakeFocusFromPage(this, FActivePage))
        return;
    if (tab && !tab->FVisible)
        tab->FVisible = true; // laid out below
    if (!Loading())
        OnChangingPage(this);
    FActiveTab = tab;
    if (Loading()) {
        FActivePage = tab ? tab->FPage : nullptr;
        return;
    }
    ShowTabPage(tab);
    LayoutChanged();
    if (FLayout.Scrolling && tab)
        ScrollTabInView(Value);
    NotifyAccessible(this, EVENT_OBJECT_SELECTION, Value + 1);
    OnChangePage(this);
}

void TzkGPPageControl::ShowTabPage(TzkGPPageControlTab* Tab) {
    TzkGPPageControlPage* old = FActivePage;
    TzkGPPageControlPage* page = Tab ? Tab->FPage : nullptr;
    if (page) {
        // The new page comes up in front before the old one goes, so nothing shows in between.
        page->FPager = this;
        if (page->Parent() != this)
            page->SetParent(this);
        page->SetBoundsRect(PageRect());
        page->SetVisible(true);
        SetChildOrder(page, ControlCount() - 1);
    }
    FActivePage = page;
    if (old && old != page)
        old->SetVisible(false);
}

void TzkGPPageControl::SetActivePage(TzkGPPageControlPage* Value) {
    const int index = GetPageIndex(Value);
    if (index >= 0)
        SetTabIndex(index);
}

void TzkGPPageControl::ShowControl(TControl* AControl) {
    if (auto page = dynamic_cast<TzkGPPageControlPage*>(AControl); page && GetPageIndex(page) >= 0)
        SetActivePage(page);
    TzkCustomControl::ShowControl(AControl);
}

void TzkGPPageControl::BoundActivePage() {
    if (FActivePage && FActivePage->Parent() == this)
        FActivePage->SetBoundsRect(PageRect());
}

void TzkGPPageControl::SelectAdjacent(bool Next) {
    const int current = TabIndex();
    const int target = Next ? FindNextTab(current) : FindPriorTab(current < 0 ? FTabs->Count() : current);
    if (target >= 0)
        SetTabIndex(target);
}

// ---------------------------------------------------------------- tabs and pages going

void TzkGPPageControl::TabRemoved(TzkGPPageControlTab* Tab) {
    if (Destroying())
        return;
    if (FHotTab == Tab)
        FHotTab = nullptr;
    if (FCloseHotTab == Tab)
        FCloseHotTab = nullptr;
    if (FClosePressedTab == Tab)
        FClosePressedTab = nullptr;
    if (FDragTab == Tab) {
        FDragTab = nullptr;
        FDragging = false;
    }
    if (FActiveTab == Tab) {
        FActiveTab = nullptr;
        if (FActivePage && FActivePage == Tab->FPage) {
            FActivePage->SetVisible(false);
            FActivePage = nullptr;
        }
    }
}

void TzkGPPageControl::PageDestroyed(TzkGPPageControlPage* Page) {
    if (Destroying())
        return;
    for (int i = 0; i < FTabs->Count(); ++i)
        if (FTabs->GetItem(i)->FPage == Page)
            FTabs->GetItem(i)->FPage = nullptr;
    if (FActivePage == Page)
        FActivePage = nullptr;
    RePaintControl();
}

void TzkGPPageControl::Notification(TComponent* AComponent, TOperation Operation) {
    TzkCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FTabImages) {
        FTabImages = nullptr;
        LayoutChanged();
    }
}

void TzkGPPageControl::SetTabImages(TCustomImageList* Value) {
    if (ReplaceReference(FTabImages, Value))
        LayoutChanged();
}

TzkGPPageControlPage* TzkGPPageControl::NewPage() {
    auto page = new TzkGPPageControlPage(Owner());
    std::wstring name;
    MakeUniqueComponentName(L"zkGPPageControlPage%d", Owner(), name);
    page->SetName(name);
    page->Font()->Assign(Font());
    page->FPager = this;
    page->SetVisible(false);
    page->SetParent(this);
    page->SetBoundsRect(PageRect());
    return page;
}

TzkGPPageControlPage* TzkGPPageControl::CreatePage() {
    TzkGPPageControlPage* page = NewPage();
    TzkGPPageControlTab* tab = static_cast<TzkGPPageControlTab*>(FTabs->TCollection::Add());
    tab->FPage = page;
    SetTabIndex(tab->Index());
    return page;
}

void TzkGPPageControl::MoveTab(int FromIndex, int ToIndex) {
    TzkGPPageControlTab* tab = TabAt(FromIndex);
    if (!tab || ToIndex < 0 || ToIndex >= FTabs->Count() || FromIndex == ToIndex)
        return;
    tab->SetIndex(ToIndex);
    LayoutChanged();
}

// ---------------------------------------------------------------- closing

void TzkGPPageControl::DoClose() {
    CloseTab(TabIndex());
}

void TzkGPPageControl::CloseTab(int Index) {
    TzkGPPageControlTab* tab = TabAt(Index);
    if (!tab)
        return;
    bool canClose = true;
    OnClose(this, tab->FPage, canClose);
    if (!canClose) {
        POINT p;
        GetCursorPos(&p);
        if (!HandleAllocated() || WindowFromPoint(p) != Handle()) {
            FCloseHotTab = FClosePressedTab = nullptr;
            RePaintControl();
        }
        return;
    }
    // Where the selection goes, chosen while the list is as it was.
    TzkGPPageControlTab* next = nullptr;
    if (tab == FActiveTab) {
        next = TabAt(FindNextTab(Index));
        if (!next)
            next = TabAt(FindPriorTab(Index));
    }
    FScrollOffset = 0;
    if (tab == FCloseHotTab || tab == FClosePressedTab)
        FCloseHotTab = FClosePressedTab = nullptr;
    if (tab == FHotTab)
        FHotTab = nullptr;
    if (FFreeOnClose) {
        TzkGPPageControlPage* page = tab->FPage;
        const bool wasActive = tab == FActiveTab;
        if (wasActive && !TakeFocusFromPage(this, FActivePage))
            return;
        delete tab; // clears every reference to it
        delete page;
        if (wasActive && !next) {
            FActiveTab = nullptr;
            FActivePage = nullptr;
        }
    } else {
        tab->FVisible = false;
        if (tab == FActiveTab && !next) {
            if (!TakeFocusFromPage(this, FActivePage))
                return;
            FActiveTab = nullptr;
            if (FActivePage)
                FActivePage->SetVisible(false);
            FActivePage = nullptr;
        }
    }
    if (next)
        SetTabIndex(IndexOf(next));
    LayoutChanged();
}

// ---------------------------------------------------------------- look of the scroll buttons

void TzkGPPageControl::SetScrollButtonArrowColor(TColor Value) {
    if (Value == FScrollButtonArrowColor)
        return;
    FScrollButtonArrowColor = Value;
    ApplyScrollButtonLook();
}

void TzkGPPageControl::SetScrollButtonArrowThickness(std::uint8_t Value) {
    if (Value == 0 || Value == FScrollButtonArrowThickness)
        return;
    FScrollButtonArrowThickness = Value;
    ApplyScrollButtonLook();
}

void TzkGPPageControl::SetScrollButtonColor(TColor Value) {
    if (Value == FScrollButtonColor)
        return;
    FScrollButtonColor = Value;
    ApplyScrollButtonLook();
}

void TzkGPPageControl::SetScrollButtonTransparent(bool Value) {
    if (Value == FScrollButtonTransparent)
        return;
    FScrollButtonTransparent = Value;
    ApplyScrollButtonLook();
}

// ---------------------------------------------------------------- base control hooks

void TzkGPPageControl::SetTransparentBackground(bool Value) {
    TzkCustomControl::SetTransparentBackground(Value);
    if (FActivePage)
        FActivePage->FullRedraw();
}

void TzkGPPageControl::UpdateControls() {
    TzkCustomControl::UpdateControls();
    if (FActivePage && FActivePage->Visible())
        FActivePage->FullRedraw();
}

void TzkGPPageControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const int oldWidth = Width();
    const bool wasScrolling = FLayout.Scrolling;
    TzkCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Loading() || !FTabs)
        return;
    if (FLayoutWidth != Width()) {
        FScrollOffset = std::max(0, FScrollOffset - (Width() - oldWidth));
        CalcLayout();
        if (FLayout.Scrolling != wasScrolling) {
            FScrollOffset = 0;
            CalcLayout();
            if (FActiveTab)
                ScrollTabInView(TabIndex());
        }
    }
    BoundActivePage();
}

void TzkGPPageControl::ChangeScale(int M, int D, bool isDpiChange) {
    if (M != D) {
        if (FFrameScaleWidth)
            FFrameWidth = MulDiv(FFrameWidth, M, D);
        if (FFrameRadius > 0)
            FFrameRadius = MulDiv(FFrameRadius, M, D);
        const bool lineLook = FTabOptions->TabStyle() != gptsShape;
        FTabOptions->Scale(M, D, lineLook || FFrameScaleWidth);
        for (int i = 0; i < FTabs->Count(); ++i) {
            TzkGPTabOptions* o = FTabs->GetItem(i)->FCustomOptions.get();
            o->Scale(M, D, o->TabStyle() != gptsShape || FFrameScaleWidth);
        }
        if (FTabWidth > 0)
            FTabWidth = MulDiv(FTabWidth, M, D);
        if (FTabTextMargin > 0)
            FTabTextMargin = MulDiv(FTabTextMargin, M, D);
        FCloseButtonSize = MulDiv(FCloseButtonSize, M, D);
        FTabMargin = MulDiv(FTabMargin, M, D);
        FScrollButtonWidth = MulDiv(FScrollButtonWidth, M, D);
        FTabsLeftOffset = MulDiv(FTabsLeftOffset, M, D);
        FTabsRightOffset = MulDiv(FTabsRightOffset, M, D);
        FTabsTopOffset = MulDiv(FTabsTopOffset, M, D);
        FTabHeight = MulDiv(FTabHeight, M, D);
    }
    TzkCustomControl::ChangeScale(M, D, isDpiChange);
    if (Loading())
        return;
    LayoutChanged();
    // The font settles after the scaling: lay out once more shortly.
    if (HandleAllocated())
        SetTimer(Handle(), GPPageControlScaleTimerId, 100, nullptr);
}

void TzkGPPageControl::Loaded() {
    TzkCustomControl::Loaded();
    FActivePage = FActiveTab ? FActiveTab->FPage : nullptr;
    for (int i = 0; i < FTabs->Count(); ++i)
        if (TzkGPPageControlPage* page = FTabs->GetItem(i)->FPage) {
            page->FPager = this;
            if (page->Parent() != this)
                page->SetParent(this);
            page->SetVisible(page == FActivePage);
        }
    CalcLayout();
    if (FActiveTab)
        ScrollTabInView(TabIndex());
    BoundActivePage();
    RePaintControl();
}

// ---------------------------------------------------------------- keyboard and wheel

void TzkGPPageControl::KeyDown(WORD& Key, TShiftState Shift) {
    TzkCustomControl::KeyDown(Key, Shift);
    const bool reversed = Reversed();
    int target = -2;
    switch (Key) {
    case VK_RETURN:
    case VK_SPACE:
        if (FActiveTab)
            FActiveTab->OnClick(FActiveTab);
        return;
    case VK_LEFT:
    case VK_UP:
        SelectAdjacent(reversed);
        return;
    case VK_RIGHT:
    case VK_DOWN:
        SelectAdjacent(!reversed);
        return;
    case VK_TAB:
        if (Shift.Contains(ssCtrl))
            SelectAdjacent(!Shift.Contains(ssShift));
        return;
    case VK_PRIOR:
        target = reversed ? FindLastTab() : FindFirstTab();
        break;
    case VK_NEXT:
        target = reversed ? FindFirstTab() : FindLastTab();
        break;
    default:
        return;
    }
    if (target >= 0)
        SetTabIndex(target);
}

void TzkGPPageControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS;
        if (GetKeyState(VK_CONTROL) < 0)
            Message.Result |= DLGC_WANTTAB;
        return;
    case CM_DIALOGKEY:
        // Ctrl+Tab and Ctrl+Shift+Tab switch pages while the focus is on the control or its page.
        if (Message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 && HandleAllocated() &&
            (GetFocus() == Handle() || IsChild(Handle(), GetFocus()))) {
            SelectAdjacent(GetKeyState(VK_SHIFT) >= 0);
            Message.Result = 1;
            return;
        }
        break;
    case WM_MOUSEWHEEL:
        if (FMouseWheelSupport) {
            // Down selects the next tab, up the prior one (mirrored in reverse order).
            SelectAdjacent((GET_WHEEL_DELTA_WPARAM(Message.WParam) < 0) != Reversed());
            Message.Result = 1;
            return;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TzkCustomControl::Dispatch(Message);
        LayoutChanged(); // the active tab's state (and with it its measured font) changed
        return;
    case CM_MOUSELEAVE:
        TzkCustomControl::Dispatch(Message);
        if (!FDragging)
            SetHot(nullptr, false);
        return;
    case CM_FONTCHANGED:
        TzkCustomControl::Dispatch(Message);
        LayoutChanged();
        return;
    case CM_BIDIMODECHANGED:
        TzkCustomControl::Dispatch(Message);
        LayoutChanged();
        return;
    case WM_TIMER:
        if (Message.WParam == GPPageControlScaleTimerId) {
            KillTimer(Handle(), GPPageControlScaleTimerId);
            LayoutChanged();
            return;
        }
        break;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        TzkCustomControl::Dispatch(Message);
        // Another window took the mouse (a release frees the capture to no window, then drops).
        if ((Message.Msg == WM_CANCELMODE || Message.LParam) && (FDragging || FDragTab)) {
            FDragTab = nullptr;
            FDragging = false;
            if (HandleAllocated())
                SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            RePaintControl();
        }
        return;
    }
    TzkCustomControl::Dispatch(Message);
}

// ---------------------------------------------------------------- style hook

void RegisterGPPagersStyleHooks() {
    TStyleEngine::RegisterStyleHook<TzkGPPageControlPage, TzkScrollBoxStyleHook>();
}

void UnRegisterGPPagersStyleHooks() {
    TStyleEngine::UnRegisterStyleHook(TzkGPPageControlPage::StaticClassName());
}

} // namespace zk
