// Menus: items in a tree, the native menus built from them, and popup menus.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "vcl/actions/actions.h"
#include "vcl/core/classes.h"
#include "vcl/graphics/graphics.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

class TMenu;
class TMenuItem;
class TCustomImageList;
class TWinControl;

// An owner-painted item: the item, the canvas and rectangle to paint, and whether it is selected.
using TMenuDrawItemEvent = TEvent<TObject*, TCanvas*, const TRect&, bool>;
using TAdvancedMenuDrawItemEvent = TEvent<TObject*, TCanvas*, const TRect&, TOwnerDrawState>;

class TMenuItem : public TComponent {
    VCL_CLASS(TMenuItem, TComponent)
  public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // "-" makes a separator.
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value) {
        FCaption = Value;
        Changed();
    }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) {
        FEnabled = Value;
        Changed();
    }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) {
        FVisible = Value;
        Changed();
    }
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) {
        FRadioItem = Value;
        Changed();
    }
    // Checking a radio item unchecks the others of its group under the same parent. On a main
    // menu's top level it also orders merging: an MDI child's items replace the frame's items of
    // the same group and go between the groups around theirs.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) {
        FGroupIndex = Value;
        Changed();
    }
    // A top-level item of a menu bar that is pushed to the bar's right end (MFT_RIGHTJUSTIFY).
    bool RightJustify() const { return FRightJustify; }
    void SetRightJustify(bool Value) {
        FRightJustify = Value;
        Changed();
    }
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) {
        FDefault = Value;
        Changed();
    }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) {
        FImageIndex = Value;
        Changed();
    }
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& Value) { FHint = Value; }
    bool IsLine() const { return FCaption == L"-"; }
    // Shown at the item's trailing edge; the native item carries it after a tab.
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value) {
        FShortCut = Value;
        Changed();
    }
    // The item's own image, shown when it has no ImageIndex; made empty on first use.
    TBitmap* Bitmap();
    bool HasBitmap() const { return FBitmap && !FBitmap->Empty(); }
    // The image list of the item's menu (nil when none).
    TCustomImageList* GetImageList() const;

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(Index); }
    void Add(TMenuItem* Item) { Insert(Count(), Item); }
    void Insert(int Index, TMenuItem* Item);
    void Remove(TMenuItem* Item);
    // Removes and frees the item at Index.
    void Delete(int Index);
    // Frees every sub-item.
    void Clear();
    int IndexOf(const TMenuItem* Item) const;
    int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
    TMenuItem* Parent() const { return FParent; }
    TMenu* GetParentMenu() const;

    // The id of the item's command in the native menu.
    WORD Command() const { return FCommand; }
    // The native menu of the item's sub-items, built from them (rebuilt when they changed).
    HMENU Handle();

    TBasicAction* Action() const { return FActionLink ? FActionLink->Action() : nullptr; }
    void SetAction(TBasicAction* Value);

    virtual void Click();
    TNotifyEvent OnClick;
    // Painters of styled menus hand the item to these when assigned.
    TMenuDrawItemEvent OnDrawItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

  private:
    friend class TMenu;
    void Changed();
    void FillNative(HMENU Menu);
    TMenuItem* FindCommand(WORD Command);
    TMenuItem* FindHandle(HMENU Menu);

    std::wstring FCaption, FHint;
    bool FChecked = false, FEnabled = true, FVisible = true, FRadioItem = false, FAutoCheck = false,
         FDefault = false, FRightJustify = false;
    int FGroupIndex = 0;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
    std::unique_ptr<TBitmap> FBitmap;
    WORD FCommand;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on the root item of a menu
    std::vector<TMenuItem*> FItems;
    HMENU FHandle = nullptr;
    bool FDirty = true;
    std::unique_ptr<TBasicActionLink> FActionLink;
};

enum class TFindItemKind { fkCommand, fkHandle };
using enum TFindItemKind;

class TMenu : public TComponent {
    VCL_CLASS(TMenu, TComponent)
  public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    TMenuItem* Items() const { return FItems; }
    HMENU Handle() { return FItems->Handle(); }
    // Runs the click of the item with that command; false when there is none.
    bool DispatchCommand(WORD Command);
    // Runs the click of the enabled, visible item with that short cut; false when there is none.
    bool IsShortCut(TShortCut ShortCut);
    TMenuItem* FindItem(UINT_PTR Value, TFindItemKind Kind);
    // The images of the items' ImageIndex (not owned; cleared when the list is destroyed).
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Something in the tree changed (an item's text, state or sub-items).
    virtual void MenuChanged() {}

  private:
    friend class TMenuItem;
    TMenuItem* FItems;
    TCustomImageList* FImages = nullptr;
};

// A form's menu bar. The forms that show it are told of every change (CM_MENUCHANGED) unless the
// menu is loading; BuildMenuBar makes the native bar of a list of top-level items.
class TMainMenu : public TMenu {
    VCL_CLASS(TMainMenu, TMenu)
  public:
    using TMenu::TMenu;
    ~TMainMenu() override;
    // The form that shows the menu (called by the form); changes are sent to each of them.
    void AddWindow(TWinControl* Form);
    void RemoveWindow(TWinControl* Form);

  protected:
    void MenuChanged() override;
    void Loaded() override;

  private:
    std::vector<TWinControl*> FWindows;
};

// A native menu bar (CreateMenu) of top-level items, in order: the sub-menus stay owned by their
// items. Free it with DestroyMenuBar, which detaches them first.
HMENU BuildMenuBar(const std::vector<TMenuItem*>& Items);
void DestroyMenuBar(HMENU Bar);

enum class TPopupAlignment { paLeft, paRight, paCenter };
using enum TPopupAlignment;

class TPopupMenu : public TMenu {
    VCL_CLASS(TPopupMenu, TMenu)
  public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    // Every popup menu that exists, in creation order.
    static const std::vector<TPopupMenu*>& PopupList();
    // Shows the menu with its corner (by Alignment) at a screen point; returns when it closes,
    // after the chosen item's click.
    virtual void Popup(int X, int Y);
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value) { FPopupComponent = Value; }
    // The window that owns open popup menus and receives their messages.
    static HWND PopupWindow();
    TNotifyEvent OnPopup;

  private:
    TPopupAlignment FAlignment = paLeft;
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
};

} // namespace vcl
