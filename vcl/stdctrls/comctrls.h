// Common controls: the status bar (STATUSCLASSNAME) with its panels, and the up-down control
// (UPDOWN_CLASS).
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <memory>
#include <string>
#include <vector>
#include "vcl/controls/controls.h"
#include "vcl/stdctrls/stdtypes.h"

namespace vcl {

class TStatusBar;
class TCustomStatusBar;

// The text of a psOwnerDraw panel is not sent to the window; DrawPanel paints the panel instead.
enum class TStatusPanelStyle { psText, psOwnerDraw };
using enum TStatusPanelStyle;
enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
using enum TStatusPanelBevel;

class TStatusPanels;

// One section of the bar. It holds settings and no window state; each setter compares, stores and
// then reports through Changed, so setting an equal value sends nothing.
class TStatusPanel : public TPersistent {
    VCL_CLASS(TStatusPanel, TPersistent)
  public:
    // Does not add the panel to the list: Add and Insert of the collection do that, and Index() is
    // -1 until then.
    explicit TStatusPanel(TStatusPanels* Collection) : FCollection(Collection) {}
    int Index() const;
    const std::wstring& Text() const { return FText; }
    void SetText(const std::wstring& Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle Value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value);
    bool Assign(const TPersistent* Source) override;

  private:
    // True when the edges change too, false when this panel's own text or look is enough.
    void Changed(bool AllPanels);
    // Not owned; the collection owns its panels.
    TStatusPanels* FCollection;
    std::wstring FText;
    // In pixels. Not used for the last panel, which runs to the end of the bar.
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelStyle FStyle = psText;
    TStatusPanelBevel FBevel = pbLowered;
};

// Owns the panels in display order and gathers their changes, so that a batch reaches the bar as
// one refresh.
class TStatusPanels : public TPersistent {
    VCL_CLASS(TStatusPanels, TPersistent)
  public:
    explicit TStatusPanels(TCustomStatusBar* StatusBar) : FStatusBar(StatusBar) {}
    int Count() const { return static_cast<int>(FItems.size()); }
    // A bad index throws std::out_of_range; a negative one turns into a huge unsigned value and
    // throws too.
    TStatusPanel* Items(int Index) const { return FItems.at(Index).get(); }
    TStatusPanel* operator[](int Index) const { return Items(Index); }
    TStatusPanel* Add();
    TStatusPanel* Insert(int Index);
    void Delete(int Index);
    void Clear();
    // Needs a matching EndUpdate: while the count is above 0, changes to the panels are noted in
    // FPending and not sent.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int IndexOf(const TStatusPanel* Panel) const;
    bool Assign(const TPersistent* Source) override;

  private:
    // TStatusPanel::Changed reads FUpdateCount and sets FPending directly.
    friend class TStatusPanel;
    void Changed();
    // Not owned; the bar owns this collection.
    TCustomStatusBar* FStatusBar;
    std::vector<std::unique_ptr<TStatusPanel>> FItems;
    int FUpdateCount = 0;
    bool FPending = false;
};

using TDrawPanelEvent = TEvent<TCustomStatusBar*, TStatusPanel*, TRect>;

// Keeps the panels and the simple text as its own state and mirrors them to the native window. The
// methods that send do nothing without a window, and CreateWnd later sends the whole state.
class TCustomStatusBar : public TWinControl {
    VCL_CLASS(TCustomStatusBar, TWinControl)
  public:
    explicit TCustomStatusBar(TComponent* AOwner);
    ~TCustomStatusBar() override;

    TStatusPanels* Panels() { return FPanels.get(); }
    // One panel over the whole bar showing SimpleText, instead of Panels.
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    const std::wstring& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::wstring& Value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);
    // The system's status bar font instead of Font.
    bool UseSystemFont() const { return FUseSystemFont; }
    void SetUseSystemFont(bool Value);
    TCanvas* Canvas() { return FCanvas.get(); }
    // The rectangle of a panel (client coordinates); empty without a window.
    TRect PanelRect(int Index);

    void Dispatch(TMessage& Message) override;

    // Called for psOwnerDraw panels while Canvas() draws on the bar's DC; with no handler the
    // panel is just filled.
    TDrawPanelEvent OnDrawPanel;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    virtual void DrawPanel(TStatusPanel* Panel, const TRect& Rect);
    // Sends the panel layout and texts to the window.
    void UpdatePanels(bool UpdateRects, bool UpdateText);
    // The parts' right edges for SB_SETPARTS, the last one -1 (the bar's end).
    std::vector<int> PanelEdges() const;
    void UpdatePanel(int Index);

  private:
    // The panels and their collection call the protected UpdatePanel and UpdatePanels.
    friend class TStatusPanels;
    friend class TStatusPanel;
    void ApplySystemFont();
    std::unique_ptr<TStatusPanels> FPanels;
    std::unique_ptr<TCanvas> FCanvas;
    bool FSimplePanel = false;
    std::wstring FSimpleText;
    bool FSizeGrip = true;
    bool FUseSystemFont = true;
};

class TStatusBar : public TCustomStatusBar {
    VCL_CLASS(TStatusBar, TCustomStatusBar)
  public:
    using TCustomStatusBar::TCustomStatusBar;
};

enum class TUDOrientation { udHorizontal, udVertical };
using enum TUDOrientation;
enum class TUDAlignButton { udLeft, udRight };
using enum TUDAlignButton;
enum class TUDBtnType { btNext, btPrev };
using enum TUDBtnType;
enum class TUpDownDirection { updNone, updUp, updDown };
using enum TUpDownDirection;

using TUDClickEvent = TEvent<TObject*, TUDBtnType>;
using TUDChangingEvent = TEvent<TObject*, bool&>;
using TUDChangingEventEx = TEvent<TObject*, bool&, int, TUpDownDirection>;

// Stores the settings and the last known position and hands them to the window when it is created.
// Steps by the user come in through Dispatch: CanChange is asked first, then Click reports a
// position that has changed.
class TCustomUpDown : public TWinControl {
    VCL_CLASS(TCustomUpDown, TWinControl)
  public:
    explicit TCustomUpDown(TComponent* AOwner);
    ~TCustomUpDown() override;

    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    // The window's position while it exists.
    int Position() const;
    // The value is limited to the range between Min and Max, in whichever order they stand.
    void SetPosition(int Value);
    int Increment() const { return FIncrement; }
    // 0 is ignored.
    void SetIncrement(int Value);
    // The buddy control: the up-down sits at its edge and shows its position in it.
    TWinControl* Associate() const { return FAssociate; }
    // Registers for the associate's removal. Null detaches; the control itself is ignored as its
    // own associate.
    void SetAssociate(TWinControl* Value);
    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton Value);
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation Value);
    // Past the end the position goes round to the other end.
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value);
    // The associate's arrow keys step the position.
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value);
    // Thousands separators in the associate's text.
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);

    void Dispatch(TMessage& Message) override;

    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;
    TUDChangingEventEx OnChangingEx;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Asked before the position moves by a click or key; false keeps it.
    virtual bool CanChange(int NewValue, TUpDownDirection Direction);
    // Called after FPosition has taken the new value, so a handler reads the new position.
    virtual void Click(TUDBtnType Button);

  private:
    // Null without a window, so callers test and fetch in one step. The cast is there because
    // Handle() is not const.
    HWND WindowHandle() const {
        return HandleAllocated() ? const_cast<TCustomUpDown*>(this)->Handle() : nullptr;
    }
    int FMin = 0;
    int FMax = 100;
    // The position while there is no window; with one, the last value seen, which Dispatch
    // compares with the new one.
    int FPosition = 0;
    int FIncrement = 1;
    // Not owned; Notification sets it to null when the associate is removed.
    TWinControl* FAssociate = nullptr;
    TUDAlignButton FAlignButton = udRight;
    TUDOrientation FOrientation = udVertical;
    bool FWrap = false;
    bool FArrowKeys = true;
    bool FThousands = true;
};

class TUpDown : public TCustomUpDown {
    VCL_CLASS(TUpDown, TCustomUpDown)
  public:
    using TCustomUpDown::TCustomUpDown;
};

} // namespace vcl
