// TzkStyledForm: the component that gives its owner form a kit-drawn frame with caption buttons and
// tabs, a styles submenu, drop-down behaviour, DPI tracking and the window effects. The caption
// objects are in ncobjects.h, the frame's layout, painting and messages in formstylehook.h, and the
// window effects (DWM client mode, translucent backgrounds, inactive overlay) in windoweffects.h/.cpp.
// The class's sources: styledform.cpp (the component), styledformitems.cpp, styledformproperties.cpp,
// styledformstyles.cpp, styledformscale.cpp, styledformdropdown.cpp and styledformwndproc.cpp.
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include "kit/drawutils/kitbase.h"
#include "kit/stylemanager/hint.h"
#include "vcl/core/collections.h"
#include "vcl/imglist/imglist.h"
#include "vcl/menus/menus.h"
#include "vcl/stdctrls/stdtypes.h"

namespace zk {

// Forward declarations are enough here because the header uses these types through plain pointers
// and, for the two caption object types, through unique_ptr. A source file that destroys a caption
// item needs the full definition of its object.
class TzkHint;
class TzkCustomImageCollection;
class TzkStyledForm;
class TzkNCObject;
class TzkNCButtonObject;
class TzkNCTabObject;
class TzkHitTestWnd;
class TzkClientInActivePanel;

// Each scoped enum here is followed by a using enum, which puts its enumerators straight into
// namespace zk. The names must therefore be unique across all these enums, which is why left and
// right are zkbpLeft and zkbpRight for buttons but zktpLeft and zktpRight for tabs.
enum class TzkFluentUIBackground { zkfuibNone, zkfuibBlur, zkfuibAcrylic, zkfuibAcrylicBlurAuto };
using enum TzkFluentUIBackground;
enum class TzkDWMRoundedCornersType { zkDWMRoundedCornersDefault, zkDWMRoundedCornersOff };
using enum TzkDWMRoundedCornersType;
enum class TzkNCButtonStyle {
    zkncPushButton,
    zkncToolButton,
    zkncPushButtonTransparent,
    zkncToolButtonTransparent,
    zkncTransparent,
    zkncLink
};
using enum TzkNCButtonStyle;
enum class TzkNCButtonPosition { zkbpLeft, zkbpRight };
using enum TzkNCButtonPosition;
enum class TzkNCTabsPosition { zktpLeft, zktpRight };
using enum TzkNCTabsPosition;

using TzkNCHitTestEvent = TEvent<TObject*, TPoint, int&>;
using TzkOnChangeScaleEvent = TEvent<TObject*, double>;
using TzkOnFormDropDownEvent = TEvent<TObject*, TCustomForm*, TControl*>;
using TzkOnFormCloseUpEvent = TEvent<TObject*, TCustomForm*, TControl*, bool>;
using TzkPaintNCButtonEvent = TEvent<TObject*, int, TCanvas*, TRect, bool, bool, bool>;
using TzkPaintParamsNCButtonEvent = TEvent<TObject*, int, TCanvas*, TRect, bool, bool, bool, bool&>;
using TzkPaintNCTabEvent = TEvent<TObject*, int, TCanvas*, TRect, bool, bool>;
using TzkPaintParamsNCTabEvent = TEvent<TObject*, int, TCanvas*, TRect, bool, bool, bool&>;
using TzkNCMouseEvent = TEvent<TObject*, int>;
using TzkNCMouseXYEvent = TEvent<TObject*, int, int, int>;
using TzkNCButtonCloseUpEvent = TEvent<TObject*, int, bool>;
using TzkNCButtonDropDownEvent = TEvent<TObject*, int, int, int>;

// Nearest integer, halves to even (how the frame scales its 96-DPI lengths).
inline int RoundHalfEven(double Value) {
    // nearbyint follows the current floating-point rounding mode, and half-to-even is the default
    // one. At a scale of 1.5 a length of 3 gives 4.5 and becomes 4, while 5 gives 7.5 and becomes
    // 8. The cast does not clamp, so the value must fit an int.
    return static_cast<int>(std::nearbyint(Value));
}

// Private messages and timers of the form's window procedure.
constexpr UINT WM_ZK_STYLECHANGED = 1518;
// These numbers lie in the range from WM_USER (1024) up to 0x7FFF, which Windows leaves to each
// window class. A new message for the form needs a number that no other message handled by the
// same window uses.
constexpr UINT WM_ZK_ARRANGEMDICHILDREN = 1519;
constexpr UINT WM_ZK_RESTOREBOUNDS = 1522;
constexpr UINT WM_ZK_RESTORECLIENTSIZE = 1523;
constexpr UINT ZK_STYLESMENU_ID = 1524;
// Windows identifies a timer by its window and id, and starting one with an id already in use
// replaces the running timer. The ids must therefore differ from each other and from any other
// timer set on the form's window.
constexpr UINT_PTR ZK_TIMER_ZOOMEDREPAINT = 20;
constexpr UINT_PTR ZK_TIMER_MENUTRACKING = 22;
constexpr UINT_PTR ZK_TIMER_HITTESTWND = 30;

// A caption button. Setters that change the look repaint the frame through the collection.
class TzkNCButtonItem : public TCollectionItem {
    VCL_CLASS(TzkNCButtonItem, TCollectionItem)
  public:
    explicit TzkNCButtonItem(TCollection* ACollection);
    // Declared here and defined in a source file because deleting FNCObject needs the complete
    // TzkNCButtonObject, which this header only forward-declares. Defaulting it inline would fail
    // to compile wherever that type is incomplete.
    ~TzkNCButtonItem() override;
    bool Assign(const TPersistent* Source) override;
    // The item keeps ownership, so the pointer is valid no longer than the item. Don't delete it
    // or hold it across a change that may remove the item.
    TzkNCButtonObject* NCObject() const { return FNCObject.get(); }
    TzkStyledForm* StyledForm() const;

    bool AllowAllUp() const { return FAllowAllUp; }
    // Stores the value without going through Store, so no change notification is sent. The same
    // goes for the other setters written inline in this class, and the new value counts from the
    // next time it is read.
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    int HotImageIndex() const { return FHotImageIndex; }
    void SetHotImageIndex(int Value) { FHotImageIndex = Value; }
    int PressedImageIndex() const { return FPressedImageIndex; }
    void SetPressedImageIndex(int Value) { FPressedImageIndex = Value; }
    bool Down() const { return FDown; }
    // Releases every other item of the same group (group 0 too).
    void SetDown(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    // Changes the number alone: FDown stays as it was, both here and on the items of the old and
    // the new group. Grouping is enforced when SetDown runs, not when an item moves to another
    // group.
    void SetGroupIndex(int Value) { FGroupIndex = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value);
    bool SplitButton() const { return FSplitButton; }
    void SetSplitButton(bool Value);
    TzkNCButtonStyle Style() const { return FStyle; }
    void SetStyle(TzkNCButtonStyle Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(int Value);
    int MarginTop() const { return FMarginTop; }
    void SetMarginTop(int Value);
    int MarginRight() const { return FMarginRight; }
    void SetMarginRight(int Value);
    int MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(int Value);
    TzkNCButtonPosition Position() const { return FPosition; }
    void SetPosition(TzkNCButtonPosition Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    int ContentMargin() const { return FContentMargin; }
    void SetContentMargin(int Value);
    bool CustomDropDown() const { return FCustomDropDown; }
    void SetCustomDropDown(bool Value) { FCustomDropDown = Value; }
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& Value) { FHint = Value; }
    // A popup menu or a custom drop-down: the button shows an arrow part.
    bool HasDropDown() const { return FPopupMenu || FCustomDropDown; }

    TzkPaintNCButtonEvent OnPaint;
    // The last argument is a bool reference, so the handler can pass an answer back to the caller.
    // The flags given to OnPaint are all by value and carry nothing back.
    TzkPaintParamsNCButtonEvent OnGetPaintParams;
    TNotifyEvent OnClick;
    TzkNCMouseEvent OnMouseEnter;
    TzkNCMouseEvent OnMouseLeave;
    TzkNCMouseXYEvent OnMouseUp;
    TzkNCMouseXYEvent OnMouseDown;
    TzkNCMouseXYEvent OnMouseMove;
    TzkNCButtonCloseUpEvent OnCloseUp;
    TzkNCButtonDropDownEvent OnDropDown;

  private:
    // Both friends can write the fields directly. Such a write skips Store and its change
    // notification, so the code doing it has to see to any repaint itself.
    friend class TzkNCButtonObject;
    friend class TzkStyledForm;
    // Both parameters share one T, so the value must have exactly the field's type. An equal value
    // returns before anything is written, which saves a repaint: on a new item Store(FSpacing, 5)
    // does nothing, since FSpacing starts at 5, while Store(FSpacing, 8) writes and notifies.
    template <class T> void Store(T& Field, const T& Value) {
        if (Field == Value)
            return;
        // The field is written before Changed is called, so whatever reacts to the notification
        // already reads the new value. False reports this one item as changed, not the whole
        // collection.
        Field = Value;
        Changed(false);
    }
    // Owned by the item. As the first field declared it is destroyed last, after the strings and
    // other fields of the item.
    std::unique_ptr<TzkNCButtonObject> FNCObject;
    bool FAllowAllUp = false;
    // All three start at -1, the usual VCL index for no image, because 0 is a valid index for the
    // first picture of an image list.
    int FImageIndex = -1, FHotImageIndex = -1, FPressedImageIndex = -1;
    bool FDown = false;
    bool FEnabled = true;
    int FGroupIndex = 0;
    bool FVisible = true;
    // Not owned. Free notifications go to components and a collection item is not one, so the item
    // cannot learn by itself that the menu was destroyed. The pointer has to be cleared from
    // outside, or HasDropDown would keep answering true for a dead menu.
    TPopupMenu* FPopupMenu = nullptr;
    std::wstring FCaption;
    bool FSplitButton = false;
    TzkNCButtonStyle FStyle = zkncToolButtonTransparent;
    int FWidth = 0, FHeight = 0;
    int FMarginLeft = 0, FMarginTop = 2, FMarginRight = 0, FMarginBottom = 2;
    TzkNCButtonPosition FPosition = zkbpLeft;
    int FSpacing = 5;
    // Starts at -1 and not at 0, so that an explicit margin of 0 can be told from the default.
    int FMargin = -1;
    int FContentMargin = 0;
    bool FCustomDropDown = false;
    std::wstring FHint;
};

// A caption tab.
class TzkNCTabItem : public TCollectionItem {
    VCL_CLASS(TzkNCTabItem, TCollectionItem)
  public:
    explicit TzkNCTabItem(TCollection* ACollection);
    ~TzkNCTabItem() override;
    bool Assign(const TPersistent* Source) override;
    TzkNCTabObject* NCObject() const { return FNCObject.get(); }
    TzkStyledForm* StyledForm() const;

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int MarginTop() const { return FMarginTop; }
    void SetMarginTop(int Value);
    int ContentMargin() const { return FContentMargin; }
    void SetContentMargin(int Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& Value) { FHint = Value; }

    TzkPaintNCTabEvent OnPaint;
    TzkPaintParamsNCTabEvent OnGetPaintParams;
    TNotifyEvent OnClick;
    TzkNCMouseEvent OnMouseEnter;
    TzkNCMouseEvent OnMouseLeave;
    TzkNCMouseXYEvent OnMouseUp;
    TzkNCMouseXYEvent OnMouseDown;
    TzkNCMouseXYEvent OnMouseMove;

  private:
    // Works like the button's Store: equal values return early, others are written first and then
    // announced. This class declares no friends, so code outside it must change a tab through the
    // public setters.
    template <class T> void Store(T& Field, const T& Value) {
        if (Field == Value)
            return;
        Field = Value;
        Changed(false);
    }
    // Owned by the tab. As with the button, the destructor has to be defined where the complete
    // TzkNCTabObject is known.
    std::unique_ptr<TzkNCTabObject> FNCObject;
    int FImageIndex = -1;
    std::wstring FCaption;
    bool FEnabled = true, FVisible = true;
    int FWidth = 0, FHeight = 0;
    int FMarginTop = 3;
    int FContentMargin = 0;
    int FSpacing = 5;
    std::wstring FHint;
};

// The collections repaint the frame when an item changes (not while the form is loading).
class TzkNCButtonItems : public TCollection {
    VCL_CLASS(TzkNCButtonItems, TCollection)
  public:
    explicit TzkNCButtonItems(TzkStyledForm* AStyledForm);
    // The downcast is unchecked, here and in Items. It holds as long as the collection contains
    // nothing but TzkNCButtonItem objects, so no other item class may be added to it.
    TzkNCButtonItem* Add() { return static_cast<TzkNCButtonItem*>(TCollection::Add()); }
    TzkNCButtonItem* Items(int Index) const {
        return static_cast<TzkNCButtonItem*>(TCollection::Items(Index));
    }
    TzkStyledForm* StyledForm() const { return FStyledForm; }

  protected:
    void Update(TCollectionItem* Item) override;

  private:
    TzkStyledForm* FStyledForm;
};

// The tab counterpart of TzkNCButtonItems, with the same unchecked downcasts and the same unowned
// back pointer. A change to the notification rules of one collection usually belongs in the other
// as well.
class TzkNCTabItems : public TCollection {
    VCL_CLASS(TzkNCTabItems, TCollection)
  public:
    explicit TzkNCTabItems(TzkStyledForm* AStyledForm);
    TzkNCTabItem* Add() { return static_cast<TzkNCTabItem*>(TCollection::Add()); }
    TzkNCTabItem* Items(int Index) const { return static_cast<TzkNCTabItem*>(TCollection::Items(Index)); }
    TzkStyledForm* StyledForm() const { return FStyledForm; }

  protected:
    void Update(TCollectionItem* Item) override;

  private:
    TzkStyledForm* FStyledForm;
};

// The component owns the button and tab collections and the three fonts, and merely refers to the
// form, image lists, hint component and wallpapers. Messages of the form come in through
// FormWndProc, the scale is kept in FPPI, FScaleFactor and FScalePercent, and the drop-down, menu
// and window effect code share the flags at the end of the class.
class TzkStyledForm : public TComponent {
    VCL_CLASS(TzkStyledForm, TComponent)
  public:
    explicit TzkStyledForm(TComponent* AOwner);
    ~TzkStyledForm() override;

    // The owner form (nil when the owner is not a form: the component then does nothing).
    TCustomForm* Form() const { return FForm; }

    // Repaints the frame (WM_NCPAINT) when a custom style paints it and no update is pending.
    void UpDateFormNC();
    // A flag and not a counter, so nested calls are not counted. Each block needs its
    // EndUpdateItems on every path out, or frame repaints stay suppressed.
    void BeginUpdateItems() { FUpdating = true; }
    void EndUpdateItems(bool AUpdate);
    bool Updating() const { return FUpdating; }
    bool MenuTracking() const { return FMenuTracking; }
    void RestoreClientSize();

    // Drop-down pop-ups: this component's form is shown under a control, a caption button of
    // another styled form, or at a screen point.
    void DropDown(TCustomForm* ADropDownForm, int X, int Y);
    // A TCustomForm is also a TControl, so with two int arguments a form pointer picks the
    // overload above and other controls come here.
    void DropDown(TControl* ADropDownControl, int X, int Y);
    // Told from the overload above by the argument types alone. Both flags must really be bool: a
    // call with one bool and one int, such as true and 0, matches neither overload better and does
    // not compile.
    void DropDown(TControl* ADropDownControl, bool AFromRight, bool AIsRightToLeft);
    void DropDown(TCustomForm* ADropDownForm, TzkNCButtonItem* ANCButton, int X, int Y, bool AIsRightToLeft);
    void CloseUp(bool AAcceptChanges);
    // Static, like OpenDropDownForm, so the caller needs no TzkStyledForm of its own to ask. The
    // answer cannot come from the instance fields below without going through state shared by all
    // components.
    static TCustomForm* DropDownOwnerForm();
    static TCustomForm* OpenDropDownForm();

    int ScaleInt(int AValue) const;
    // Keeps the fraction, so 5 at a scale of 1.25 gives 6.25. Use it when further arithmetic
    // follows, so that rounding happens once at the end.
    double ScaleDouble(double AValue) const { return AValue * FScaleFactor; }
    // Returns the same field as ScaleFactor, so border and content cannot be scaled differently by
    // choosing one getter over the other.
    double GetBorderScaleFactor() const { return FScaleFactor; }
    double ScaleFactor() const { return FScaleFactor; }
    int ScalePercent() const { return FScalePercent; }
    void SetRedraw(bool AValue, bool AUpdate);
    bool IsFormActive() const { return FFormActive; }

    // The styles submenu: one radio item per registered style, the active one checked.
    void CreateStyleMenu(TMenuItem* AMenuItem);
    HMENU StylesMenuHandle() const { return FStylesMenu; }
    int StylesSubMenuIndex() const { return FSubMenuIndex; }

    // The caption object (button first, then tab) at a point in window coordinates, or nil.
    TzkNCObject* FindNCObject(TPoint P) const;
    bool IsVisibleNCObject(const TzkNCObject* O) const;

    // Window effects (windoweffects.cpp).
    bool IsFluentUIAvailable() const;
    bool IsFluentUIEnabled() const;
    bool IsFluentUIAcrylicBackground() const;
    // False after a composition call failed: the form then stays opaque.
    bool FluentUIApplied() const { return FFluentUIApplied; }
    void UpdateFluentAcrylicColor();
    void UpdateFluentForm();
    void ShowClientInActiveEffect();
    void HideClientInActiveEffect();
    TzkClientInActivePanel* InActivePanel() const { return FInActivePanel; }
    void DWMClientMaximize();
    void DWMClientRestore();
    bool IsDWMClientMaximized() const { return FDWMClientMaximized; }
    void DWMClientStartDrag();
    void DWMClientDrag();
    // Clears the flag but leaves FDWMClientDownPoint as it was. That point therefore means
    // something only while IsDWMClientDragging is true.
    void DWMClientEndDrag() { FDWMClientDown = false; }
    bool IsDWMClientDragging() const { return FDWMClientDown; }
    TRect GetMaximizeBounds() const;
    TzkHitTestWnd* HitTestWnd() const { return FDWMHitTestWnd; }

    // Properties.
    TzkFluentUIBackground FluentUIBackground() const { return FFluentUIBackground; }
    void SetFluentUIBackground(TzkFluentUIBackground Value);
    TColor FluentUIAcrylicColor() const { return FFluentUIAcrylicColor; }
    void SetFluentUIAcrylicColor(TColor Value);
    std::uint8_t FluentUIAcrylicColorAlpha() const { return FFluentUIAcrylicColorAlpha; }
    // The parameter is an unsigned byte, so a larger number wraps before the setter sees it: 300
    // arrives as 44. Callers must limit the value themselves.
    void SetFluentUIAcrylicColorAlpha(std::uint8_t Value);
    bool FluentUIBorder() const { return FFluentUIBorder; }
    // Only stores the flag. This call applies nothing to a window that is already showing, and the
    // same is true of the other one-line setters among these properties.
    void SetFluentUIBorder(bool Value) { FFluentUIBorder = Value; }
    bool FluentUIInactiveAcrylicColorOpaque() const { return FFluentUIInactiveAcrylicColorOpaque; }
    void SetFluentUIInactiveAcrylicColorOpaque(bool Value) { FFluentUIInactiveAcrylicColorOpaque = Value; }
    TzkDWMRoundedCornersType DWMClientRoundedCornersType() const { return FDWMClientRoundedCornersType; }
    void SetDWMClientRoundedCornersType(TzkDWMRoundedCornersType Value);
    bool DWMClientShadow() const { return FDWMClientShadow; }
    void SetDWMClientShadow(bool Value);
    bool DWMClientShadowHitTest() const { return FDWMClientShadowHitTest; }
    void SetDWMClientShadowHitTest(bool Value);
    bool DropDownForm() const { return FDropDownForm; }
    void SetDropDownForm(bool Value);
    bool DropDownAnimation() const { return FDropDownAnimation; }
    void SetDropDownAnimation(bool Value) { FDropDownAnimation = Value; }
    TColor DropDownBorderColor() const { return FDropDownBorderColor; }
    void SetDropDownBorderColor(TColor Value) { FDropDownBorderColor = Value; }
    bool StylesMenuSorted() const { return FStylesMenuSorted; }
    // Affects how a submenu is built later. One that already exists keeps its order, because
    // nothing is rebuilt here.
    void SetStylesMenuSorted(bool Value) { FStylesMenuSorted = Value; }
    bool ShowStylesMenu() const { return FShowStylesMenu; }
    void SetShowStylesMenu(bool Value);
    const std::wstring& StylesMenuCaption() const { return FStylesMenuCaption; }
    void SetStylesMenuCaption(const std::wstring& Value);
    // Returns the stored property, which starts at 0, and does not ask the window for its present
    // size.
    int ClientWidth() const { return FClientWidth; }
    void SetClientWidth(int Value);
    int ClientHeight() const { return FClientHeight; }
    void SetClientHeight(int Value);
    TzkHint* HintComponent() const { return FHintComponent; }
    // The hint is another component that this one does not own. Change the reference through this
    // setter, not by assigning FHintComponent, so that ReplaceReference handles both the old and
    // the new component.
    void SetHintComponent(TzkHint* Value) { ReplaceReference(FHintComponent, Value); }
    bool ShowHints() const { return FShowHints; }
    void SetShowHints(bool Value) { FShowHints = Value; }
    TzkNCButtonItems* Buttons() const { return FButtons.get(); }
    // The argument is const and stays the caller's property: FButtons is not replaced by it.
    // SetTabs and the font setters take their arguments on the same terms.
    void SetButtons(const TzkNCButtonItems* Value);
    TCustomImageList* ButtonImages() const { return FButtonImages; }
    void SetButtonImages(TCustomImageList* Value);
    TFont* ButtonFont() const { return FButtonFont.get(); }
    void SetButtonFont(const TFont* Value);
    TFont* CaptionFont() const { return FCaptionFont.get(); }
    void SetCaptionFont(const TFont* Value);
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment Value);
    TColor InActiveClientColor() const { return FInActiveClientColor; }
    void SetInActiveClientColor(TColor Value) { FInActiveClientColor = Value; }
    std::uint8_t InActiveClientColorAlpha() const { return FInActiveClientColorAlpha; }
    void SetInActiveClientColorAlpha(std::uint8_t Value) { FInActiveClientColorAlpha = Value; }
    int InActiveClientBlurAmount() const { return FInActiveClientBlurAmount; }
    void SetInActiveClientBlurAmount(int Value);
    TzkNCTabItems* Tabs() const { return FTabs.get(); }
    void SetTabs(const TzkNCTabItems* Value);
    TCustomImageList* TabImages() const { return FTabImages; }
    void SetTabImages(TCustomImageList* Value);
    TFont* TabFont() const { return FTabFont.get(); }
    void SetTabFont(const TFont* Value);
    bool ShowIcon() const { return FShowIcon; }
    void SetShowIcon(bool Value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    bool ShowTabs() const { return FShowTabs; }
    void SetShowTabs(bool Value);
    // Starts at 0 even when there are no tabs, so a value of 0 does not prove that a tab exists.
    // Compare it with the number of tabs before passing it to Items.
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int Value);
    TzkNCTabsPosition TabsPosition() const { return FTabsPosition; }
    void SetTabsPosition(TzkNCTabsPosition Value);
    bool ShowInactiveTab() const { return FShowInactiveTab; }
    void SetShowInactiveTab(bool Value);
    TzkCustomImageCollection* CaptionWallpapers() const { return FCaptionWallpapers; }
    void SetCaptionWallpapers(TzkCustomImageCollection* Value);
    int CaptionWallpaperIndex() const { return FCaptionWallpaperIndex; }
    void SetCaptionWallpaperIndex(int Value);
    int CaptionWallpaperInActiveIndex() const { return FCaptionWallpaperInActiveIndex; }
    void SetCaptionWallpaperInActiveIndex(int Value);
    // The four margins share one TRect that serves as four separate widths, not as a rectangle.
    // With the default of 1 on every side its width, Right minus Left, would be 0, so rectangle
    // operations on it make no sense.
    int CaptionWallpaperLeftMargin() const { return FCaptionWallpaperMargins.Left; }
    void SetCaptionWallpaperLeftMargin(int Value);
    int CaptionWallpaperTopMargin() const { return FCaptionWallpaperMargins.Top; }
    void SetCaptionWallpaperTopMargin(int Value);
    int CaptionWallpaperRightMargin() const { return FCaptionWallpaperMargins.Right; }
    void SetCaptionWallpaperRightMargin(int Value);
    int CaptionWallpaperBottomMargin() const { return FCaptionWallpaperMargins.Bottom; }
    void SetCaptionWallpaperBottomMargin(int Value);

    TNotifyEvent OnTabChanged;
    TNotifyEvent OnStyleChanged;
    // The int is passed by reference, so a handler can replace the hit-test code and not just
    // observe it.
    TzkNCHitTestEvent OnHitTest;
    TNotifyEvent OnChangeActive;
    TNotifyEvent OnBeforeChangeScale;
    TzkOnChangeScaleEvent OnChangeScale;
    TzkOnFormDropDownEvent OnDropDown;
    TzkOnFormCloseUpEvent OnCloseUp;
    TNotifyEvent OnDWMClientMaximize;
    TNotifyEvent OnDWMClientRestore;
    TNotifyEvent OnChangeFluentUIBackground;

  protected:
    void Loaded() override;
    // The VCL calls this with opRemove when a component is being destroyed. The image lists,
    // wallpapers, hint component and the buttons' popup menus are held as plain pointers, so any
    // that refers to the departing component must be set to nil here, or a later paint would use
    // freed memory.
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    // These classes work on the private state directly. Before changing the meaning of a field or
    // flag, check their code as well as this component's own.
    friend class TzkNCButtonObject;
    friend class TzkNCTabObject;
    friend class TzkFormStyleHook;
    friend class TzkHitTestWnd;

    // True while properties are being streamed in. They arrive one at a time, so a setter running
    // then may find related properties still at their defaults.
    bool Loading() const { return ComponentState().Contains(csLoading); }
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    bool FormUsable() const;
    bool IsCustomStyleForForm() const;
    void FormWndProc(TMessage& Message);
    // The message is passed by reference, as it is to AfterMessage, so a change to its parameters
    // or result is seen by the steps that follow.
    bool BeforeMessage(TMessage& Message);
    // A command of the styles submenu selects its style (True); any other command is not ours.
    bool StylesMenuCommand(UINT Command);
    void AfterMessage(TMessage& Message);
    void InsertStylesMenu();
    void ClearStylesMenu();
    void RemoveStylesMenu();
    void SelectStyleByIndex(int Index);
    void ApplyScaleRule(bool DpiChange);
    void ApplyScaledClientSize(bool RecalcFrame);
    void DropDownTail(TControl* AControl, TPoint P, bool FocusForm);
    void PaintDropDownBorder();
    void StartMenuTrackingTimer();
    void StopTimer(UINT_PTR Id);
    void StartTimer(UINT_PTR Id, UINT Interval);

    // Window effects (windoweffects.cpp).
    TzkFluentUIBackground EffectiveFluentUIBackground() const;
    bool ApplyAccent(TzkFluentUIBackground Kind, bool OpaqueTint);
    void UpdateDWMClient();
    void ResetDWMFrame();
    void ShowHitTestWindow();
    void HideHitTestWindow();
    void HitTestTimerExpired();
    void SetCornerPreference(int Value);

    // Not owned. It stays nil when the owner is not a form, so code that reaches the form has to
    // test it first.
    TCustomForm* FForm = nullptr;
    // The form's earlier window procedure, a method bound to its object. FormWndProc is a method
    // of this component, so the form must have stopped calling it before the component is gone.
    TWndMethod FOldWndProc;

    TzkFluentUIBackground FFluentUIBackground = zkfuibNone;
    TColor FFluentUIAcrylicColor = clBtnFace;
    // An opacity on the byte scale, not a percentage: 100 out of 255 is about 39 percent.
    std::uint8_t FFluentUIAcrylicColorAlpha = 100;
    bool FFluentUIBorder = true;
    bool FFluentUIInactiveAcrylicColorOpaque = false;
    TzkDWMRoundedCornersType FDWMClientRoundedCornersType = zkDWMRoundedCornersDefault;
    bool FDWMClientShadow = false;
    bool FDWMClientShadowHitTest = false;
    bool FDropDownForm = false;
    bool FDropDownAnimation = false;
    TColor FDropDownBorderColor = clBtnShadow;
    bool FStylesMenuSorted = false;
    bool FShowStylesMenu = false;
    std::wstring FStylesMenuCaption = L"Styles";
    int FClientWidth = 0, FClientHeight = 0;
    TzkHint* FHintComponent = nullptr;
    bool FShowHints = true;
    std::unique_ptr<TzkNCButtonItems> FButtons;
    TCustomImageList* FButtonImages = nullptr;
    std::unique_ptr<TFont> FButtonFont, FCaptionFont, FTabFont;
    TAlignment FCaptionAlignment = taLeftJustify;
    TColor FInActiveClientColor = clWindow;
    std::uint8_t FInActiveClientColorAlpha = 100;
    int FInActiveClientBlurAmount = 5;
    std::unique_ptr<TzkNCTabItems> FTabs;
    TCustomImageList* FTabImages = nullptr;
    bool FShowIcon = true, FShowButtons = true, FShowTabs = true;
    int FTabIndex = 0;
    TzkNCTabsPosition FTabsPosition = zktpLeft;
    bool FShowInactiveTab = true;
    TzkCustomImageCollection* FCaptionWallpapers = nullptr;
    int FCaptionWallpaperIndex = -1, FCaptionWallpaperInActiveIndex = -1;
    TRect FCaptionWallpaperMargins{1, 1, 1, 1};

    // Three forms of one scale that must agree: 96 goes with 1.0 and 100, and 120 DPI would give
    // 1.25 and 125. Updating one without the others would make the frame's measurements disagree.
    int FPPI = 96;
    double FScaleFactor = 1.0;
    int FScalePercent = 100;
    bool FUpdating = false;
    bool FMenuTracking = false;
    bool FFormActive = false;
    bool FDWMClientMaximized = false;
    TRect FDWMClientNormalRect;
    bool FDWMClientDown = false;
    TPoint FDWMClientDownPoint;
    TzkHitTestWnd* FDWMHitTestWnd = nullptr;
    TzkClientInActivePanel* FInActivePanel = nullptr;
    TControl* FDropDownControl = nullptr;
    // Points to an item that belongs to another form's button collection. No free notification
    // covers a collection item, so this must not be used after that item has been deleted.
    TzkNCButtonItem* FDropDownButtonItem = nullptr;
    // Windows destroys a submenu together with the menu it is attached to. It must be detached
    // before being destroyed separately, and the handle must not be used once the parent menu has
    // gone.
    HMENU FStylesMenu = nullptr;
    // Where the separator before the submenu was inserted in the system menu (-1: not inserted).
    int FSubMenuIndex = -1;
    int FStyleCount = 0;
    bool FStylesMenuTracked = false; // the last WM_MENUSELECT was in the styles submenu
    int FFormLeft = 0, FFormTop = 0, FFormWidth = 0, FFormHeight = 0;
    bool FSizeStored = false;
    bool FMaximized = false, FMinimized = false;
    bool FStyleChanged = false, FStyleChanging = false;
    bool FNCDrag = false;
    bool FStartUp = true;
    bool FDPIChanged = false;
    bool FStopActivateEvents = false;
    bool FHitTestWndShowing = false;
    bool FHitTestWndDown = false;
    bool FStopUpdateFluentColor = false;
    // Starts true while FMinimized starts false, so the two differ before any message has been
    // handled. Check the code that reads it before changing this initial value.
    bool FWasMinimized = true;
    bool FWasDWMClientShadow = false;
    // Starts true, so before the first attempt it means that nothing has failed yet, not that an
    // effect is showing.
    bool FFluentUIApplied = true;
    // The form's colour before a translucent background turned it black.
    TColor FColorBeforeFluent = clNone;
    // The fade-in of a drop-down is running; cleared when the form is hidden or goes.
    bool FFading = false;
    // A copy of this pointer outlives the component. Code that runs handlers or pumps messages can
    // take a local copy first and check it afterwards, without touching members of an object that
    // may have been destroyed meanwhile. Test the copy, never the member, which goes with the
    // component.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// The first styled form among a form's components (nil when it has none).
TzkStyledForm* FindStyledForm(TCustomForm* Form);

// Unit start-up: the list of form classes the form style hook is registered for; shut-down
// unregisters them.
void InitStyledForm();
// Works from the list that InitStyledForm sets up, so it must be called after it.
void DoneStyledForm();
// The form class names registered so far (for tests and diagnostics).
int HookedFormClassCount();

} // namespace zk
