// Controls: the windowless TControl, the windowed TWinControl and the two painting bases
// TCustomControl and TGraphicControl.
//
// Every message a control receives enters WindowProc (replaceable, so a component can chain its
// own procedure before the control's), then the virtual WndProc, then Dispatch (the message
// handlers of each class, most derived first; a handler calls inherited::Dispatch for the
// class library's behaviour), then DefaultHandler (the window class's own procedure).
#pragma once
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "vcl/actions/actions.h"
#include "vcl/controls/messages.h"
#include "vcl/core/classes.h"
#include "vcl/graphics/graphics.h"

namespace vcl {

class TWinControl;
class TCustomForm;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
using enum TAlign;

enum class TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking,
    csDesignerHide,
    csPanning,
    csRecreating,
    csAligning,
    csGlassPaint,
    csPrintClient
};
using TControlState = TSet<TControlStateItem>;
using enum TControlStateItem;

enum class TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents,
    csNeedsBorderPaint,
    csParentBackground,
    csPannable,
    csAlignWithMargins,
    csGestures,
    csNeedsDesignDisabledState,
    csOverrideStylePaint
};
using TControlStyle = TSet<TControlStyleItem>;
using enum TControlStyleItem;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;
enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;
using enum TShiftStateItem;

enum class TStyleElement { seFont, seClient, seBorder };
using TStyleElements = TSet<TStyleElement>;
using enum TStyleElement;

// Reading order and alignment of a control's text.
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
using enum TBiDiMode;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
// A typed character; a handler that sets it to 0 drops it.
using TKeyPressEvent = TEvent<TObject*, wchar_t&>;
// A new size offered to the control: the handler may change it, or refuse it (Resize = false).
using TCanResizeEvent = TEvent<TObject*, int&, int&, bool&>;
using TWndMethod = std::function<void(TMessage&)>;

// Shift state from a mouse message's key flags, or from the keyboard.
TShiftState KeysToShiftState(WPARAM Keys);
TShiftState KeyboardStateToShiftState();

// Space kept around a control that aligns with margins (96-DPI pixels, scaled with the control).
class TMargins : public TPersistent {
    VCL_CLASS(TMargins, TPersistent)
  public:
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Right() const { return FRight; }
    int Bottom() const { return FBottom; }
    void SetLeft(int v) { Set(v, FTop, FRight, FBottom); }
    void SetTop(int v) { Set(FLeft, v, FRight, FBottom); }
    void SetRight(int v) { Set(FLeft, FTop, v, FBottom); }
    void SetBottom(int v) { Set(FLeft, FTop, FRight, v); }
    void SetBounds(int ALeft, int ATop, int ARight, int ABottom) { Set(ALeft, ATop, ARight, ABottom); }
    bool Assign(const TPersistent* Source) override;
    TNotifyEvent OnChange;

  private:
    void Set(int l, int t, int r, int b);
    int FLeft = 3, FTop = 3, FRight = 3, FBottom = 3;
};

// Smallest and largest size a control may take; 0 means no limit.
class TSizeConstraints : public TPersistent {
    VCL_CLASS(TSizeConstraints, TPersistent)
  public:
    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MaxHeight() const { return FMaxHeight; }
    // Negative values are ignored.
    void SetMinWidth(int v) { Set(FMinWidth, v); }
    void SetMinHeight(int v) { Set(FMinHeight, v); }
    void SetMaxWidth(int v) { Set(FMaxWidth, v); }
    void SetMaxHeight(int v) { Set(FMaxHeight, v); }
    // A size brought within the limits (a maximum below the minimum gives way to the minimum).
    int ConstrainWidth(int Width) const { return Constrain(Width, FMinWidth, FMaxWidth); }
    int ConstrainHeight(int Height) const { return Constrain(Height, FMinHeight, FMaxHeight); }
    bool Assign(const TPersistent* Source) override;

  private:
    static int Constrain(int Value, int Min, int Max) {
        if (Max > 0 && Value > Max)
            Value = Max;
        return Value < Min ? Min : Value;
    }
    static void Set(int& Field, int Value) {
        if (Value >= 0)
            Field = Value;
    }
    int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

class TControl : public TComponent {
    VCL_CLASS(TControl, TComponent)
  public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    virtual TRect ClientRect();
    int ClientWidth() { return ClientRect().Width(); }
    int ClientHeight() { return ClientRect().Height(); }
    void SetClientSize(int AWidth, int AHeight);
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin();
    TPoint ClientToScreen(TPoint P) {
        TPoint o = ClientOrigin();
        return {P.X + o.X, P.Y + o.Y};
    }
    TPoint ScreenToClient(TPoint P) {
        TPoint o = ClientOrigin();
        return {P.X - o.X, P.Y - o.Y};
    }
    // Client coordinates of this control in the coordinates of another control's client area.
    TPoint ClientToParent(TPoint P, TWinControl* AParent = nullptr);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TMargins* Margins() { return &FMargins; }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool Value);

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Asks the parents to bring this control into view (a page container shows its page), then
    // makes it visible.
    void Show();
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to a top-level window is visible.
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    TFont* Font() { return &FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    const std::wstring& Caption() const { return StoredText(); }
    void SetCaption(const std::wstring& Value) { SetText(Value); }
    const std::wstring& Text() const { return StoredText(); }
    virtual void SetText(const std::wstring& Value);

    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }
    void IncludeState(TControlStateItem Item) { FControlState.Include(Item); }
    void ExcludeState(TControlStateItem Item) { FControlState.Exclude(Item); }
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    // Sends a message through WindowProc and returns its result.
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    TWndMethod WindowProc;
    virtual void WndProc(TMessage& Message);
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }

    // 1.0 until the control is first scaled; multiplied by M/D at every scaling.
    float ScaleFactor() const { return FScaleFactor; }
    int CurrentPPI() const { return FCurrentPPI; }
    virtual void ScaleForPPI(int NewPPI);
    virtual void ChangeScale(int M, int D, bool isDpiChange);
    // Round(Value * ScaleFactor), halves to even.
    int ScaleValue(int Value) const;

    const std::wstring& StyleName() const { return FStyleName; }
    void SetStyleName(const std::wstring& Value);
    // Its own StyleName, else the nearest parent's.
    std::wstring GetStyleName() const;
    bool IsCustomStyleActive() const;
    TStyleElements StyleElements() const { return FStyleElements; }
    void SetStyleElements(TStyleElements Value);

    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    // DrawText flags for the control's reading order: left and right alignment swapped under
    // right-to-left alignment (centring kept), DT_RTLREADING under right-to-left reading.
    UINT DrawTextBiDiModeFlags(UINT Flags) const;

    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    virtual void Click();

    // The action the control shows and runs (caption, enabled, visible, hint, click).
    TBasicAction* Action() const { return FActionLink ? FActionLink->Action() : nullptr; }
    void SetAction(TBasicAction* Value);
    TBasicActionLink* ActionLink() const { return FActionLink.get(); }
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& Value) { FHint = Value; }
    // The application shows the control's hint; while ParentShowHint the parent's setting applies.
    bool ShowHint() const;
    // Also clears ParentShowHint.
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value) { FParentShowHint = Value; }

    // SetBounds offers a new size to CanResize (OnCanResize), then keeps it within the constraints.
    TSizeConstraints* Constraints() { return &FConstraints; }
    // The size a control would take for NewWidth x NewHeight; false when it refuses to resize.
    bool CheckNewSize(int& NewWidth, int& NewHeight);

    TNotifyEvent OnClick;
    TNotifyEvent OnResize;
    TCanResizeEvent OnCanResize;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

  protected:
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void Resize();
    virtual bool CanResize(int& NewWidth, int& NewHeight);
    virtual void UpdateStyleElements() {}
    // A control whose window holds its text (an edit) brings the stored text up to the window's
    // here, when it is read: copying it on every change would cost a large text dearly.
    virtual void UpdateStoredText() const {}
    // Replaces the stored text without reporting a change (it is the window's already).
    void KeepStoredText(std::wstring Value) const { FText = std::move(Value); }
    // The action changed: take over what it shows (CheckDefaults: only what is still unset).
    virtual void ActionChange(TObject* Sender, bool CheckDefaults);
    void Loaded() override;
    // Asks the parent to realign when this control is aligned.
    void RequestAlign();
    void UpdateBoundsFields(int ALeft, int ATop, int AWidth, int AHeight);
    TColor FColor = clWindow;
    bool FParentColor = true;

  private:
    void HandleMouseButton(TMessage& Message, TMouseButton Button, bool Down);
    void InvalidateControl(bool IsVisible);
    const std::wstring& StoredText() const {
        UpdateStoredText();
        return FText;
    }

    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    TMargins FMargins;
    TSizeConstraints FConstraints;
    bool FAlignWithMargins = false;
    bool FVisible = true;
    bool FEnabled = true;
    TFont FFont;
    bool FParentFont = true;
    mutable std::wstring FText;
    TControlState FControlState;
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csGestures};
    float FScaleFactor = 1.0f;
    int FCurrentPPI = 96;
    std::wstring FStyleName;
    TStyleElements FStyleElements{seFont, seClient, seBorder};
    TBiDiMode FBiDiMode = bdLeftToRight;
    std::unique_ptr<TBasicActionLink> FActionLink;
    std::wstring FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;

    friend class TWinControl;
};

struct TCreateParams {
    std::wstring Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
    void* Param = nullptr;
    WNDCLASSW WindowClass{};
    std::wstring WinClassName;
    // The system class a wrapped native control is made from (empty for the library's own).
    std::wstring SubClassOf;
};

class TWinControl : public TControl {
    VCL_CLASS(TWinControl, TControl)
  public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    void DestroyHandle();
    void RecreateWnd();
    // A window outside the library that hosts this control (used when there is no Parent).
    HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND Value);

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(Index); }
    int IndexOfControl(const TControl* AControl) const;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // The topmost visible child at P (client coordinates), windowless or windowed.
    TControl* ControlAtPos(TPoint P, bool AllowDisabled, bool AllowWinControls = false);
    // Moves a child to a new position of the list (and the z-order).
    void SetChildOrder(TControl* Child, int Order);
    // Sends a message to every control below this one, depth first in list order, until one
    // answers with a non-zero result (which Message then carries).
    void Broadcast(TMessage& Message);
    // The next (or previous) control below this one that takes the focus by Tab, after Current.
    TWinControl* FindNextControl(TWinControl* Current, bool GoForward);

    void DisableAlign();
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel > 0; }
    void Realign();

    TRect ClientRect() override;
    TPoint ClientOrigin() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetEnabled(bool Value) override;
    void SetText(const std::wstring& Value) override;
    bool Showing() const override;
    void Invalidate() override;
    void Update() override;
    void Repaint() override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void ScaleForPPI(int NewPPI) override;

    TBrush* Brush() { return &FBrush; }
    bool ParentBackground() const { return ControlStyle().Contains(csParentBackground); }
    void SetParentBackground(bool Value);

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // False while another control of this one's group holds the group's single tab stop (as in a
    // group of radio buttons): Tab then passes over this control; the arrow keys still reach it.
    virtual bool HoldsGroupTabStop() { return true; }
    bool Focused() const;
    virtual bool CanFocus() const;
    // Asks the parents to show this control first (a control on a hidden page brings its page up).
    virtual void SetFocus();
    // A child asks to be shown; a container of pages brings that child's page up. By default the
    // request goes on up, for this control.
    virtual void ShowControl(TControl* AControl);

    // Paints the control's own client area into DC (the background is the erase step's).
    virtual void PaintWindow(HDC DC);
    // Paints the windowless children, in list order, from First on (all when First is nil).
    void PaintControls(HDC DC, TControl* First);
    // True when the control sits where desktop composition paints a glass title bar.
    virtual bool CanUseDwmBufferedPaint();
    // A parent that provides a glass title bar area answers True.
    virtual bool ProvidesDwmBufferedPaint() { return false; }

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

  protected:
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& Params);
    virtual void DestroyWnd();
    virtual void CreateHandle();
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    // The part of the client area that aligned children fill (the whole client area here).
    virtual void AdjustClientRect(TRect& Rect) {}
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
    // WM_CHAR: Key may be changed, or set to 0 to drop the character.
    virtual void KeyPress(wchar_t& Key);
    void Loaded() override;
    // Places the window in the sibling z-order that matches its place in the parent's list.
    void UpdateZOrder();
    void PaintHandler(TMessage& Message);

    // Message handlers.
    void WMPaint(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void WMWindowPosChanged(TMessage& Message);
    void WMSize(TMessage& Message);
    void WMNCDestroy(TMessage& Message);
    void WMMouseLeave(TMessage& Message);
    void WMDpiChangedAfterParent(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMRecreateWnd(TMessage& Message);

    WNDPROC FDefWndProc = DefWindowProcW;

  private:
    // The control's own handling of a message, after the style hook's turn.
    void ProcessMessage(TMessage& Message);
    // Forwards a mouse message to the windowless child under the mouse or holding the capture.
    bool IsControlMouseMsg(TMessage& Message);
    void TrackMouse(TMessage& Message);
    void UpdateBoundsFromWindow();
    void CreateChildHandles();
    static LRESULT CALLBACK InitWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    static LRESULT CALLBACK StdWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

    HWND FHandle = nullptr;
    HWND FParentWindow = nullptr;
    std::vector<TControl*> FControls;
    int FAlignLevel = 0;
    bool FAlignPending = false;
    TBrush FBrush;
    bool FTabStop = false;
    bool FTrackingMouse = false;

    friend class TControl;
};

// The windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
    VCL_CLASS(TCustomControl, TWinControl)
  public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas* Canvas() { return FCanvas.get(); }
    void PaintWindow(HDC DC) override;

  protected:
    virtual void Paint() {}

  private:
    std::unique_ptr<TCanvas> FCanvas;
};

// The windowless control: painted by its parent's WM_PAINT, in list order.
class TGraphicControl : public TControl {
    VCL_CLASS(TGraphicControl, TControl)
  public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* Canvas() { return FCanvas.get(); }
    void Dispatch(TMessage& Message) override;

  protected:
    virtual void Paint() {}

  private:
    std::unique_ptr<TCanvas> FCanvas;
};

// The form that contains a control (nil when it is not on a form).
TCustomForm* GetParentForm(TControl* Control, bool TopForm = true);
// The library control that owns a window, or nil.
TWinControl* FindControl(HWND Handle);
// The control of the window or of its nearest ancestor that has one (the edit inside a native combo
// box belongs to the combo box).
TWinControl* FindOwningControl(HWND Handle);
// The control that has the mouse captured.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);

} // namespace vcl
