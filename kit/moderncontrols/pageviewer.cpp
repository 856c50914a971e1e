#include "kit/moderncontrols/pageviewer.h"
#include <algorithm>
#include "kit/controls/controlhelpers.h"

namespace zk {

// ---------------------------------------------------------------- page

TzkPageViewerPage::TzkPageViewerPage(TComponent* AOwner) : TzkPageViewerPageBase(AOwner) {
    SetBorderStyle(bsNone);
    SetParentFont(false);
    SetParentColor(false);
    SetAlign(alClient);
}

TzkPageViewerPage::~TzkPageViewerPage() {
    if (FPageViewer)
        FPageViewer->PageDestroyed(this);
}

// A parent that is not a viewer, nil included, leaves FPageViewer as it was, so a page taken out
// of its viewer still reports its destruction there.
void TzkPageViewerPage::SetParent(TWinControl* AParent) {
    TzkPageViewerPageBase::SetParent(AParent);
    if (auto viewer = dynamic_cast<TzkPageViewer*>(AParent))
        FPageViewer = viewer;
}

void TzkPageViewerPage::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (auto viewer = dynamic_cast<TzkPageViewer*>(Parent())) {
        FPageViewer = viewer;
        // With alClient the alignment supplies the right rectangle, so the values pass through
        // below.
        if (Align() != alClient) {
            TzkPageViewerPageBase::SetBounds(0, 0, viewer->Width(), viewer->Height());
            return;
        }
    }
    TzkPageViewerPageBase::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// ---------------------------------------------------------------- items

bool TzkPageViewerItem::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkPageViewerItem*>(Source);
    if (!src)
        return inherited::Assign(Source);
    // An empty source item clears this one; it is not an error.
    if (!src->FPage) {
        FPage = nullptr;
        return true;
    }
    auto items = dynamic_cast<TzkPageViewerItems*>(Collection());
    TzkPageViewer* viewer = items ? items->PageViewer() : nullptr;
    TComponent* owner = viewer ? viewer->Owner() : nullptr;
    // The page is looked up by name, not shared by pointer, so an item copied between two forms
    // refers to its own form's page. Without a viewer, an owner or a match the item ends up with
    // no page.
    FPage = owner ? dynamic_cast<TzkPageViewerPage*>(owner->FindComponent(src->FPage->Name())) : nullptr;
    return true;
}

void TzkPageViewerItem::SetPage(TzkPageViewerPage* Value) {
    if (Value == FPage)
        return;
    // Stored before the activation, because SetActivePage finds the page by searching the items.
    FPage = Value;
    if (Value && Value->PageViewer())
        Value->PageViewer()->SetActivePage(Value);
}

TzkPageViewerItems::TzkPageViewerItems(TzkPageViewer* AViewer)
    : TCollection([](TCollection* c) { return new TzkPageViewerItem(c); }), FPageViewer(AViewer) {}

TPersistent* TzkPageViewerItems::GetOwner() const {
    return FPageViewer;
}

TzkPageViewerItem* TzkPageViewerItems::Add() {
    auto item = static_cast<TzkPageViewerItem*>(TCollection::Add());
    if (!FPageViewer->Loading() && !FPageViewer->Designing()) {
        item->FPage = FPageViewer->NewPage();
        FPageViewer->SetActivePage(item->FPage);
    }
    return item;
}

TzkPageViewerItem* TzkPageViewerItems::Insert(int Index) {
    auto item = static_cast<TzkPageViewerItem*>(TCollection::Insert(Index));
    if (!FPageViewer->Loading() && !FPageViewer->Designing()) {
        item->FPage = FPageViewer->NewPage();
        FPageViewer->SetActivePage(item->FPage);
    }
    return item;
}

void TzkPageViewerItems::Update(TCollectionItem*) {
    FPageViewer->SyncPageIndex();
}

void TzkPageViewerItems::Delete(int Index) {
    TzkPageViewerItem* item = GetItem(Index); // EListError outside the list
    if (!FPageViewer->Loading() && !FPageViewer->Designing() && item->FPage) {
        // The page's destruction deletes the item and moves the selection on.
        delete item->FPage;
        return;
    }
    // An item without a page, or one removed in the designer or while loading, goes alone; its
    // page, if it has one, is not freed.
    TCollection::Delete(Index);
}

// ---------------------------------------------------------------- viewer

TzkPageViewer::TzkPageViewer(TComponent* AOwner)
    : TzkCustomControl(AOwner), FPages(std::make_unique<TzkPageViewerItems>(this)) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    FTransparentBackground = false;
    SetColor(clWindow);
    SetTabStop(false);
    SetBounds(0, 0, 300, 300);
}

TzkPageViewer::~TzkPageViewer() {
    Destroying();
    // The pages go with the viewer's window and must not call back into a viewer half destroyed.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto page = dynamic_cast<TzkPageViewerPage*>(Controls(i)))
            page->FPageViewer = nullptr;
    // An item may hold a page that is not a child of this window, so the items are walked as well.
    for (int i = 0; i < FPages->Count(); ++i)
        if (TzkPageViewerPage* page = FPages->GetItem(i)->FPage)
            page->FPageViewer = nullptr;
}

void TzkPageViewer::CreateParams(TCreateParams& Params) {
    TzkCustomControl::CreateParams(Params);
    // Without these class styles a resize does not invalidate the whole window, which reduces
    // flicker.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

TzkPageViewerPage* TzkPageViewer::CreatePage() {
    // Every page is in the list: one made here gets an item of its own at the end.
    if (Loading() || Designing())
        return NewPage();
    auto item = static_cast<TzkPageViewerItem*>(FPages->TCollection::Add());
    item->FPage = NewPage();
    SetActivePage(item->FPage);
    return item->FPage;
}

TzkPageViewerPage* TzkPageViewer::NewPage() {
    auto page = new TzkPageViewerPage(Owner());
    std::wstring name;
    MakeUniqueComponentName(L"zkPageViewerPage%d", Owner(), name);
    page->SetName(name);
    page->Font()->Assign(Font());
    page->SetParent(this);
    page->SetBoundsRect(TRect(0, 0, Width(), Height()));
    page->FPageViewer = this;
    return page;
}

// Nil is answered first, as it would otherwise match an item that has no page yet.
int TzkPageViewer::IndexOfPage(const TzkPageViewerPage* Page) const {
    if (!Page)
        return -1;
    for (int i = 0; i < FPages->Count(); ++i)
        if (FPages->GetItem(i)->FPage == Page)
            return i;
    return -1;
}

void TzkPageViewer::SetActivePage(TzkPageViewerPage* Value) {
    const int index = IndexOfPage(Value);
    if (index >= 0)
        SetPageIndex(index);
}

void TzkPageViewer::BoundPage(TzkPageViewerPage* Page) {
    if (Page && Page->Align() != alClient)
        Page->SetBoundsRect(TRect(0, 0, Width(), Height()));
}

void TzkPageViewer::SetPageIndex(int Value) {
    SelectPage(Value, true);
}

void TzkPageViewer::SelectPage(int Value, bool Ask) {
    if (Value < 0 || Value >= FPages->Count())
        return;
    if (Ask && OnCanChangePage && !Loading()) {
        bool canChange = true;
        OnCanChangePage(this, Value, canChange);
        if (!canChange)
            return;
    }
    // Focus inside the page that goes away leaves it first; a form that keeps it stops here.
    if (Value != FPageIndex && !Designing() && !Loading() && !TakeFocusFromPage(this, FActivePage))
        return;
    if (Value == FPageIndex) {
        if (FActivePage && !FActivePage->Visible())
            FActivePage->SetVisible(true);
        return;
    }
    FPageIndex = Value;
    if (!Loading())
        OnChangingPage(this);
    ShowPage(Value);
    if (!Loading())
        OnChangePage(this);
}

void TzkPageViewer::ShowPage(int Index) {
    TzkPageViewerPage* old = FActivePage;
    TzkPageViewerPage* page = FPages->GetItem(Index)->FPage;
    if (page) {
        // The new page comes up in front before the old one goes, so nothing shows in between.
        if (page->Parent() != this)
            page->SetParent(this);
        page->SetVisible(true);
        SetChildOrder(page, ControlCount() - 1);
        BoundPage(page);
    }
    // An item without a page leaves no active page, and the old one is still hidden.
    FActivePage = page;
    if (old && old != page)
        old->SetVisible(false);
}

void TzkPageViewer::PageDestroyed(TzkPageViewerPage* Page) {
    if (Loading() || ComponentState().Contains(csDestroying))
        return;
    if (Page == FActivePage)
        FActivePage = nullptr;
    const int index = IndexOfPage(Page);
    if (index < 0) {
        if (FPages->Count() > 0) {
            const int keep = std::min(FPageIndex, FPages->Count() - 1);
            FPageIndex = -1;
            SelectPage(keep, false);
        }
        return;
    }
    const bool wasSelected = index == FPageIndex;
    FPages->GetItem(index)->FPage = nullptr;
    FPages->TCollection::Delete(index); // a page before the selected one: SyncPageIndex
    if (wasSelected) {
        // The page that followed, or the new last one. Not asked: the shown page is gone, and a
        // refusal would leave no page showing.
        FPageIndex = -1;
        SelectPage(std::min(index, FPages->Count() - 1), false);
    }
}

// With page 2 visible and item 0 deleted the index becomes 1, with no event and no repaint. A
// visible page that no item holds any more gives -1.
void TzkPageViewer::SyncPageIndex() {
    if (FActivePage && !Loading() && !ComponentState().Contains(csDestroying))
        FPageIndex = IndexOfPage(FActivePage);
}

void TzkPageViewer::ShowControl(TControl* AControl) {
    if (auto page = dynamic_cast<TzkPageViewerPage*>(AControl); page && IndexOfPage(page) >= 0)
        SetActivePage(page);
    TzkCustomControl::ShowControl(AControl);
}

void TzkPageViewer::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TzkCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    BoundPage(FActivePage);
}

// Streamed pages get their back pointer here, and just the active one stays visible.
void TzkPageViewer::Loaded() {
    TzkCustomControl::Loaded();
    for (int i = 0; i < FPages->Count(); ++i)
        if (TzkPageViewerPage* page = FPages->GetItem(i)->FPage) {
            page->FPageViewer = this;
            page->SetVisible(page == FActivePage);
        }
}

// Once there are items the pages are expected to cover the area, so the background is filled for
// an empty list alone.
void TzkPageViewer::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    if (FPages->Count() > 0)
        return;
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(StyleElements().Contains(seClient) ? GetStyleSystemColor(Color(), this)
                                                                 : Color());
    Canvas->FillRect(TRect(0, 0, Width(), Height()));
}

} // namespace zk
