// The tabs of a form tabs bar: one tab per managed form, the collection that keeps them in the
// bar's order, and the options that shape every tab.
#pragma once
#include "kit/drawutils/drawutils.h"
#include "vcl/core/collections.h"

namespace zk {

class TzkCustomFormTabsBar;

enum class TzkFormTabsBarTabState { zkftdsNormal, zkftdsHot, zkftdsSelected };
using enum TzkFormTabsBarTabState;
enum class TzkFormTabsBarAcceptMode { zkftbamAuto, zkftbamManual };
using enum TzkFormTabsBarAcceptMode;

using TzkFormTabsBarAcceptEvent = TEvent<TForm*, bool&>;
using TzkFormTabsBarGetTabCaptionEvent = TEvent<TForm*, std::wstring&>;

class TzkFormTabsBarTab : public TCollectionItem {
    VCL_CLASS(TzkFormTabsBarTab, TCollectionItem)
  public:
    explicit TzkFormTabsBarTab(TCollection* ACollection);
    ~TzkFormTabsBarTab() override;

    TForm* Form() const { return FForm; }
    void SetForm(TForm* Value) { FForm = Value; }
    // A small copy of the form's icon (else the program's, else the system's) at the bar's DPI,
    // built on first use and owned by the tab.
    HICON Icon();
    // Drops the cached icon (a scale change builds it again at the new size).
    void ClearIcon();
    // Where the bar's last layout pass put the tab (empty while it is not drawn).
    TRect BoundsRect() const;
    // Selected, else hot while the mouse is over it (the bar keeps the hover), else normal.
    TzkFormTabsBarTabState State() const;
    bool Selected() const { return FSelected; }
    // Selects the tab for zkftdsSelected, deselects it otherwise (hover is the bar's, not set
    // here); invalidates the bar on a change.
    void SetState(TzkFormTabsBarTabState Value);
    bool CloseButtonMouseIn() const;
    bool CloseButtonMouseDown() const;
    // The caption does not show in full (by the bar's last layout pass).
    bool TextTruncated() const;

  private:
    TzkCustomFormTabsBar* Bar() const;

    TForm* FForm = nullptr;
    HICON FIcon = nullptr;
    bool FSelected = false;
};

class TzkFormTabsBarTabs : public TCollection {
    VCL_CLASS(TzkFormTabsBarTabs, TCollection)
  public:
    explicit TzkFormTabsBarTabs(TzkCustomFormTabsBar* ABar);

    // Index of the first tab of AForm, -1 when none.
    int IndexOf(const TCustomForm* AForm) const;
    TzkFormTabsBarTab* GetTab(const TCustomForm* AForm) const;
    // The same by component identity (safe while the form is being freed).
    int IndexOfComponent(const TComponent* AComponent) const;
    // The tab of AForm; a new one at the end when it has none.
    TzkFormTabsBarTab* AddForm(TForm* AForm);
    void DeleteForm(const TCustomForm* AForm);
    TzkFormTabsBarTab* GetItem(int Index) const { return static_cast<TzkFormTabsBarTab*>(Items(Index)); }
    void SetItem(int Index, TzkFormTabsBarTab* Value) { SetItems(Index, Value); }
    TzkCustomFormTabsBar* FormTabsBar() const { return FBar; }
    TPersistent* GetOwner() const override;

  protected:
    // Tabs added, removed or moved: the bar lays them out again.
    void Update(TCollectionItem* Item) override;

  private:
    TzkCustomFormTabsBar* FBar;
};

class TzkFormTabsBarTabOptions : public TPersistent {
    VCL_CLASS(TzkFormTabsBarTabOptions, TPersistent)
  public:
    explicit TzkFormTabsBarTabOptions(TzkCustomFormTabsBar* ABar) : FBar(ABar) {}
    bool Assign(const TPersistent* Source) override;

    bool Draggable() const { return FDraggable; }
    void SetDraggable(bool Value) { FDraggable = Value; }
    bool PathEllipsis() const { return FPathEllipsis; }
    void SetPathEllipsis(bool Value) { Set(FPathEllipsis, Value); }
    bool ShowFormIcon() const { return FShowFormIcon; }
    void SetShowFormIcon(bool Value) { Set(FShowFormIcon, Value); }
    bool ShowFormSystemMenu() const { return FShowFormSystemMenu; }
    void SetShowFormSystemMenu(bool Value) { FShowFormSystemMenu = Value; }
    bool ShowCloseButton() const { return FShowCloseButton; }
    void SetShowCloseButton(bool Value) { Set(FShowCloseButton, Value); }
    bool ShowCloseButtonForActiveStateOnly() const { return FShowCloseButtonForActiveStateOnly; }
    void SetShowCloseButtonForActiveStateOnly(bool Value) { Set(FShowCloseButtonForActiveStateOnly, Value); }
    bool ShowHintForTruncatedCaption() const { return FShowHintForTruncatedCaption; }
    void SetShowHintForTruncatedCaption(bool Value) { FShowHintForTruncatedCaption = Value; }

  private:
    void Set(bool& Field, bool Value);

    TzkCustomFormTabsBar* FBar;
    bool FDraggable = true;
    bool FPathEllipsis = false;
    bool FShowFormIcon = false;
    bool FShowFormSystemMenu = false;
    bool FShowCloseButton = false;
    bool FShowCloseButtonForActiveStateOnly = false;
    bool FShowHintForTruncatedCaption = false;
};

} // namespace zk
