// TzkPageViewer: a tab-less stack of pages of which one is visible, switched by code (a navigation
// bar of buttons, typically). Each page is a TzkPageViewerPage that fills the viewer; the list of
// pages is a collection of TzkPageViewerItems, one per page, kept in step when a page is freed.
#pragma once
#include <memory>
#include "kit/controls/customcontrol.h"
#include "kit/controls/scrollbox.h"
#include "vcl/core/collections.h"

namespace zk {

class TzkPageViewer;

// A page is the kit's styled scroll box; it keeps the box's default background, the style's form
// background, so a page sits seamlessly on a form or panel of the same style (its Color shows only
// with BackgroundStyle zksbsPanel). Under a custom style the box's style hook paints its scroll bars.
using TzkPageViewerPageBase = TzkScrollBox;

class TzkPageViewerPage : public TzkPageViewerPageBase {
    VCL_CLASS(TzkPageViewerPage, TzkPageViewerPageBase)
  public:
    explicit TzkPageViewerPage(TComponent* AOwner);
    ~TzkPageViewerPage() override;

    TzkPageViewer* PageViewer() const { return FPageViewer; }
    // A page that is not aligned to the client takes the viewer's client rect whatever it is given.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;

  private:
    TzkPageViewer* FPageViewer = nullptr;
    friend class TzkPageViewer;
};

class TzkPageViewerItem : public TCollectionItem {
    VCL_CLASS(TzkPageViewerItem, TCollectionItem)
  public:
    explicit TzkPageViewerItem(TCollection* ACollection) : TCollectionItem(ACollection) {}
    // From another item: the page of the same name among the components of the viewer's owner.
    bool Assign(const TPersistent* Source) override;

    TzkPageViewerPage* Page() const { return FPage; }
    // A page of a viewer becomes that viewer's active page.
    void SetPage(TzkPageViewerPage* Value);

  private:
    TzkPageViewerPage* FPage = nullptr;
    friend class TzkPageViewer;
    friend class TzkPageViewerItems;
};

class TzkPageViewerItems : public TCollection {
    VCL_CLASS(TzkPageViewerItems, TCollection)
  public:
    explicit TzkPageViewerItems(TzkPageViewer* AViewer);
    TzkPageViewer* PageViewer() const { return FPageViewer; }

    // Outside design and loading, Add and Insert give the new item a page (made active) and Delete
    // frees the item's page first.
    TzkPageViewerItem* Add();
    TzkPageViewerItem* Insert(int Index);
    void Delete(int Index);
    TzkPageViewerItem* GetItem(int Index) const { return static_cast<TzkPageViewerItem*>(Items(Index)); }
    void SetItem(int Index, TzkPageViewerItem* Value) { SetItems(Index, Value); }
    TPersistent* GetOwner() const override;

  protected:
    // Items added, moved or deleted: the selected index follows the visible page.
    void Update(TCollectionItem* Item) override;

  private:
    TzkPageViewer* FPageViewer;
};

class TzkPageViewer : public TzkCustomControl {
    VCL_CLASS(TzkPageViewer, TzkCustomControl)
  public:
    explicit TzkPageViewer(TComponent* AOwner);
    ~TzkPageViewer() override;

    // A new page owned by the viewer's owner, named "zkPageViewerPage<n>" (the first free n), added
    // to Pages with an item of its own and made the active page.
    TzkPageViewerPage* CreatePage();

    TzkPageViewerItems* Pages() const { return FPages.get(); }
    void SetPages(const TzkPageViewerItems* Value) { FPages->Assign(Value); }
    int PageIndex() const { return FPageIndex; }
    // Indexes outside the list are ignored; OnCanChangePage may refuse.
    void SetPageIndex(int Value);
    TzkPageViewerPage* ActivePage() const { return FActivePage; }
    // A page of this viewer selects its index; nil and other pages are ignored.
    void SetActivePage(TzkPageViewerPage* Value);
    // The index of the item holding Page, -1 when none does.
    int IndexOfPage(const TzkPageViewerPage* Page) const;

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;
    // A page of this viewer asked to be shown (a control on it is shown or focused) becomes the
    // active page.
    void ShowControl(TControl* AControl) override;

    TNotifyEvent OnChangePage;
    TNotifyEvent OnChangingPage;
    TzkCanChangePageEvent OnCanChangePage;

  protected:
    void CreateParams(TCreateParams& Params) override;

  private:
    bool Loading() const { return ComponentState().Contains(csLoading); }
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    // A page of the list is being destroyed: its item goes and the selection moves on.
    void PageDestroyed(TzkPageViewerPage* Page);
    void BoundPage(TzkPageViewerPage* Page);
    // A page of the viewer, in no item yet.
    TzkPageViewerPage* NewPage();
    // SetPageIndex; without Ask, OnCanChangePage is not consulted (the selected page is gone).
    void SelectPage(int Index, bool Ask);
    void ShowPage(int Index);
    // The selected index of the visible page, after the list changed order or length.
    void SyncPageIndex();

    std::unique_ptr<TzkPageViewerItems> FPages;
    int FPageIndex = -1;
    TzkPageViewerPage* FActivePage = nullptr;
    friend class TzkPageViewerPage;
    friend class TzkPageViewerItems;
};

} // namespace zk
