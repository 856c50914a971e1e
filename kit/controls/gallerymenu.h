// TzkGalleryMenu: a drop-down grid of image items, with full-width button and header rows, that the
// kit's buttons show as their drop-down and code opens at a point or under a rectangle. The menu and
// its items live here (gallerymenu.cpp); the window it opens is TzkGalleryMenuPopupWindow
// (gallerymenupopup.h), laid out and painted by gallerymenuview.cpp.
#pragma once
#include <memory>
#include <string>
#include "kit/controls/gallerymenubase.h"
#include "vcl/core/collections.h"

namespace zk {

class TzkHint;
class TzkGalleryMenu;
class TzkGalleryMenuPopupWindow;

enum class TzkGalleryMenuBGStyle { zkgmPanel, zkgmToolBar, zkgmFormBackground };
using enum TzkGalleryMenuBGStyle;
enum class TzkMenuHeaderStyle { zkmhsDefault, zkmhsBottomLine };
using enum TzkMenuHeaderStyle;

class TzkGalleryMenuItem : public TCollectionItem {
    VCL_CLASS(TzkGalleryMenuItem, TCollectionItem)
  public:
    using TCollectionItem::TCollectionItem;
    // Copies ImageIndex, Caption, Button, Header and Hint.
    bool Assign(const TPersistent* Source) override;

    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value) { FCaption = Value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    // A full-width row with image and caption.
    bool Button() const { return FButton; }
    void SetButton(bool Value);
    // A full-width header row: never hot, never selected.
    bool Header() const { return FHeader; }
    void SetHeader(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& Value) { FHint = Value; }
    // Neither a header nor disabled: the mouse and the keys can make it hot.
    bool Selectable() const { return !FHeader && FEnabled; }
    // Where the open popup shows the item (its client coordinates).
    TRect ItemRect;

    // Fired when the menu closes with this item selected.
    TNotifyEvent OnClick;

  private:
    std::wstring FCaption;
    int FImageIndex = -1;
    bool FButton = false;
    bool FHeader = false;
    bool FEnabled = true;
    std::wstring FHint;
};

class TzkGalleryMenuItems : public TCollection {
    VCL_CLASS(TzkGalleryMenuItems, TCollection)
  public:
    explicit TzkGalleryMenuItems(TzkGalleryMenu* AMenu);
    TzkGalleryMenuItem* Add() { return static_cast<TzkGalleryMenuItem*>(TCollection::Add()); }
    TzkGalleryMenuItem* Insert(int Index) {
        return static_cast<TzkGalleryMenuItem*>(TCollection::Insert(Index));
    }
    TzkGalleryMenuItem* Items(int Index) const {
        return static_cast<TzkGalleryMenuItem*>(TCollection::Items(Index));
    }
    TPersistent* GetOwner() const override;
    TzkGalleryMenu* Menu() const { return FMenu; }

  protected:
    void Update(TCollectionItem* Item) override;

  private:
    TzkGalleryMenu* FMenu;
};

class TzkGalleryMenu : public TzkGalleryMenuBase {
    VCL_CLASS(TzkGalleryMenu, TzkGalleryMenuBase)
  public:
    explicit TzkGalleryMenu(TComponent* AOwner);
    ~TzkGalleryMenu() override;

    // The popup's top-left corner at the screen point (X, Y).
    void Popup(int X, int Y);
    // The same; AFromTop opens above the point, AFromRight ends at it.
    void PopupExt(int X, int Y, bool AFromTop, bool AFromRight);
    // Below the screen rectangle R, left-aligned with it.
    void PopupFromRect(const TRect& R) override;
    void PopupFromRectExt(const TRect& R, bool AFromTop, bool AFromRight) override;
    // Closes an open popup without the item events and forgets the owner control.
    void Hide();

    TCustomImageList* Images() const override { return FImages; }
    void SetImages(TCustomImageList* Value);
    TzkGalleryMenuItems* Items() const { return FItems.get(); }
    int ColumnsCount() const { return FColumnsCount; }
    // 1 .. 50; other values are ignored.
    void SetColumnsCount(int Value);
    int ItemIndex() const override { return FItemIndex; }
    // -1 or an item that is no header; other values are ignored.
    void SetItemIndex(int Value);
    bool ShowSelectedItem() const { return FShowSelectedItem; }
    void SetShowSelectedItem(bool Value) { FShowSelectedItem = Value; }
    TzkGalleryMenuBGStyle BackgroundStyle() const { return FBackgroundStyle; }
    void SetBackgroundStyle(TzkGalleryMenuBGStyle Value) { FBackgroundStyle = Value; }
    TzkMenuHeaderStyle HeaderStyle() const { return FHeaderStyle; }
    void SetHeaderStyle(TzkMenuHeaderStyle Value) { FHeaderStyle = Value; }
    // At 96 dpi.
    int HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int Value) { FHeaderHeight = Value; }
    TFont* ItemFont() const { return FItemFont.get(); }
    void SetItemFont(const TFont* Value) { FItemFont->Assign(Value); }
    TFont* HeaderFont() const { return FHeaderFont.get(); }
    void SetHeaderFont(const TFont* Value) { FHeaderFont->Assign(Value); }
    TzkHint* HintComponent() const { return FHintComponent; }
    void SetHintComponent(TzkHint* Value);
    bool ShowHints() const { return FShowHints; }
    void SetShowHints(bool Value) { FShowHints = Value; }
    bool ButtonLeftAlignment() const { return FButtonLeftAlignment; }
    void SetButtonLeftAlignment(bool Value) { FButtonLeftAlignment = Value; }
    bool ButtonGlyphLeftAlignment() const { return FButtonGlyphLeftAlignment; }
    void SetButtonGlyphLeftAlignment(bool Value) { FButtonGlyphLeftAlignment = Value; }

    // The item at ItemIndex, or nil.
    TzkGalleryMenuItem* SelectedItem() const;
    // The open popup, or nil.
    TzkGalleryMenuPopupWindow* PopupWindow() const { return FPopupWindow; }
    // ItemIndex when the popup opened.
    int OpenItemIndex() const { return FOpenItemIndex; }

    int ItemCount() const override { return FItems->Count(); }
    std::wstring ItemCaption(int Index) const override;
    int ItemImageIndex(int Index) const override;

    TNotifyEvent OnItemClick;
    TNotifyEvent OnChange;
    TNotifyEvent OnMenuPopup;
    TNotifyEvent OnMenuClose;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void OwnerControlGone() override;

  private:
    friend class TzkGalleryMenuItems;
    friend class TzkGalleryMenuPopupWindow;
    void Open(const TRect& Anchor, bool Ext, bool AFromTop, bool AFromRight);
    // The popup closed (hidden, its filter and capture given back): release it, then the events.
    void PopupClosed(TzkGalleryMenuPopupWindow* Popup, bool AProcessEvents);
    // Items were added, removed or changed kind: ItemIndex follows its item (or becomes -1).
    void ItemsChanged();
    void FireChange();

    std::unique_ptr<TzkGalleryMenuItems> FItems;
    TCustomImageList* FImages = nullptr;
    int FColumnsCount = 1;
    int FItemIndex = -1;
    // The collection ID of the selected item, to find it again after the items change.
    int FSelectedID = -1;
    int FOpenItemIndex = -1;
    bool FShowSelectedItem = true;
    TzkGalleryMenuBGStyle FBackgroundStyle = zkgmPanel;
    TzkMenuHeaderStyle FHeaderStyle = zkmhsDefault;
    int FHeaderHeight = 25;
    std::unique_ptr<TFont> FItemFont;
    std::unique_ptr<TFont> FHeaderFont;
    TzkHint* FHintComponent = nullptr;
    bool FShowHints = true;
    bool FButtonLeftAlignment = false;
    bool FButtonGlyphLeftAlignment = false;
    TzkGalleryMenuPopupWindow* FPopupWindow = nullptr;
    // Cleared by the destructor: event handlers may free the menu.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

} // namespace zk
