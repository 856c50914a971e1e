// Forms, the custom title bar, the application object and the screen.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "vcl/controls/controls.h"
#include "vcl/core/sets.h"

namespace vcl {

class TCustomForm;
class TMainMenu;
class TMenuItem;
class TTitleBarPanel;
class THintWindow;
class TTimer;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using enum TFormBorderStyle;
enum class TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter };
using enum TPosition;
// fsMDIForm: a frame whose client area is the system's MDI client window; fsMDIChild: a document
// window inside the main form's MDI client (vcl/forms/mdi.cpp).
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
using enum TFormStyle;
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using enum TBorderIcon;
using TBorderIcons = TSet<TBorderIcon>;
enum class TTileMode { tbHorizontal, tbVertical };
using enum TTileMode;

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;

// A component that keeps track of the program's forms (a tabs bar, a window list). The form asks
// its manager while its window is created, reports the window's creation and destruction, and
// forwards the messages that change what the manager shows: WM_SIZE (minimised only),
// WM_SHOWWINDOW, WM_SETFOCUS, WM_MOUSEACTIVATE, WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_SYSCOMMAND
// (after the form handled it), CM_TEXTCHANGED.
class IFormVisualManager {
  public:
    virtual ~IFormVisualManager() = default;
    virtual bool AcceptManagedForm(TCustomForm* AForm) = 0;
    virtual void AddManagedForm(TCustomForm* AForm) = 0;
    virtual void RemoveManagedForm(TCustomForm* AForm) = 0;
    virtual void ManagedFormMessage(TCustomForm* AForm, TMessage& Message) = 0;
};

// The settings of a form's custom title bar: the panel Control takes the caption's place inside
// the client area, and the window's minimize, maximize and close buttons are drawn on it in these
// colours (vcl/forms/titlebar.h does the work). Every change repaints the bar.
class TTitleBar : public TPersistent {
    VCL_CLASS(TTitleBar, TPersistent)
  public:
    explicit TTitleBar(TCustomForm* AForm = nullptr) : FForm(AForm) {}
    TCustomForm* Form() const { return FForm; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor Value) { Set(FBackgroundColor, Value); }
    TColor InactiveBackgroundColor() const { return FInactiveBackgroundColor; }
    void SetInactiveBackgroundColor(TColor Value) { Set(FInactiveBackgroundColor, Value); }
    TColor ForegroundColor() const { return FForegroundColor; }
    void SetForegroundColor(TColor Value) { Set(FForegroundColor, Value); }
    TColor InactiveForegroundColor() const { return FInactiveForegroundColor; }
    void SetInactiveForegroundColor(TColor Value) { Set(FInactiveForegroundColor, Value); }
    TColor ButtonBackgroundColor() const { return FButtonBackgroundColor; }
    void SetButtonBackgroundColor(TColor Value) { Set(FButtonBackgroundColor, Value); }
    TColor ButtonForegroundColor() const { return FButtonForegroundColor; }
    void SetButtonForegroundColor(TColor Value) { Set(FButtonForegroundColor, Value); }
    TColor ButtonInactiveBackgroundColor() const { return FButtonInactiveBackgroundColor; }
    void SetButtonInactiveBackgroundColor(TColor Value) { Set(FButtonInactiveBackgroundColor, Value); }
    TColor ButtonInactiveForegroundColor() const { return FButtonInactiveForegroundColor; }
    void SetButtonInactiveForegroundColor(TColor Value) { Set(FButtonInactiveForegroundColor, Value); }
    TColor ButtonHoverBackgroundColor() const { return FButtonHoverBackgroundColor; }
    void SetButtonHoverBackgroundColor(TColor Value) { Set(FButtonHoverBackgroundColor, Value); }
    TColor ButtonHoverForegroundColor() const { return FButtonHoverForegroundColor; }
    void SetButtonHoverForegroundColor(TColor Value) { Set(FButtonHoverForegroundColor, Value); }
    TColor ButtonPressedBackgroundColor() const { return FButtonPressedBackgroundColor; }
    void SetButtonPressedBackgroundColor(TColor Value) { Set(FButtonPressedBackgroundColor, Value); }
    TColor ButtonPressedForegroundColor() const { return FButtonPressedForegroundColor; }
    void SetButtonPressedForegroundColor(TColor Value) { Set(FButtonPressedForegroundColor, Value); }
    // True: the title bar takes its colours from the system or the active style.
    bool SystemColors() const { return FSystemColors; }
    void SetSystemColors(bool Value) { Set(FSystemColors, Value); }
    // True: while a custom style is active the bar takes its colours from the style.
    bool StyleColors() const { return FStyleColors; }
    void SetStyleColors(bool Value) { Set(FStyleColors, Value); }
    // In pixels at the form's current DPI; the panel follows it.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    TTitleBarPanel* Control() const { return FControl; }
    void SetControl(TTitleBarPanel* Value);

  private:
    template <class T> void Set(T& Field, T Value) {
        if (Field != Value) {
            Field = Value;
            Changed();
        }
    }
    void Changed();

    TCustomForm* FForm;
    bool FEnabled = false;
    TColor FBackgroundColor = clActiveCaption;
    TColor FInactiveBackgroundColor = clInactiveCaption;
    TColor FForegroundColor = clCaptionText;
    TColor FInactiveForegroundColor = clInactiveCaptionText;
    TColor FButtonBackgroundColor = clActiveCaption;
    TColor FButtonForegroundColor = clCaptionText;
    TColor FButtonInactiveBackgroundColor = clInactiveCaption;
    TColor FButtonInactiveForegroundColor = clInactiveCaptionText;
    TColor FButtonHoverBackgroundColor = clBtnHighlight;
    TColor FButtonHoverForegroundColor = clCaptionText;
    TColor FButtonPressedBackgroundColor = clBtnShadow;
    TColor FButtonPressedForegroundColor = clCaptionText;
    bool FSystemColors = true;
    bool FStyleColors = false;
    int FHeight = 31;
    TTitleBarPanel* FControl = nullptr;
};

class TCustomForm : public TWinControl {
    VCL_CLASS(TCustomForm, TWinControl)
  public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // Runs once the derived constructor has built the form: scales it to the screen's DPI and
    // fires OnCreate. TApplication::CreateForm calls it.
    virtual void AfterConstruction();

    void Show();
    // Shows the form with the program's other windows disabled, until ModalResult is set (or the
    // form closes: mrCancel); returns ModalResult.
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    bool Modal() const { return FModal; }
    void Close();
    // Frees the form once the messages already queued for it are handled.
    void Release();
    bool Active() const { return FActive; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    // The DPI the form was designed for (96): the form is scaled from it to its monitor's.
    int PixelsPerInch() const { return FPixelsPerInch; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    TTitleBar* CustomTitleBar() { return &FCustomTitleBar; }
    TCanvas* Canvas() { return FCanvas.get(); }
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    // The MDI kind takes effect with the window the form makes next: set it before the window exists
    // (a frame creates its MDI client, a document is created inside its frame's).
    void SetFormStyle(TFormStyle Value);
    // The system menu and the minimize, maximize and context-help buttons the window has.
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);

    // The form's menu bar (not owned; cleared when the menu is destroyed). Its changes rebuild the
    // native bar; an MDI frame shows the active child's items merged into its own.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // The top-level items the bar shows: the form's menu, on an MDI frame with the active child's
    // menu merged in by GroupIndex (the child's items replace the frame's of the same groups).
    std::vector<TMenuItem*> MenuBarItems();
    // The native bar attached to the window (nil without a menu or while a style hook draws the
    // bar itself).
    HMENU MenuBarHandle() const { return FMenuBar; }
    // Rebuilds the native bar from MenuBarItems and attaches it unless DetachedMenu says otherwise.
    void UpdateMenuBar();
    // True while something else draws the bar (a style hook): the native bar stays off the window.
    bool DetachedMenu() const { return FDetachedMenu; }
    void SetDetachedMenu(bool Value);
    // Runs the click of the menu item with that command: an MDI frame asks the active child's menu
    // first; false when no item has the command.
    bool DispatchMenuCommand(WORD Command);

    // MDI frame (fsMDIForm): the MDI client window, its children, the window menu (the list of
    // children is appended to it), and the arrangement commands.
    HWND ClientHandle() const { return FClientHandle; }
    TCustomForm* ActiveMDIChild() const;
    int MDIChildCount() const;
    TCustomForm* MDIChildren(int Index) const;
    TMenuItem* WindowMenu() const { return FWindowMenu; }
    void SetWindowMenu(TMenuItem* Value);
    TTileMode TileMode() const { return FTileMode; }
    void SetTileMode(TTileMode Value) { FTileMode = Value; }
    void Cascade();
    void Tile();
    void ArrangeIcons();
    void Next();
    void Previous();
    // The frame of an MDI child (the main form), nil for other forms.
    TCustomForm* MDIParentForm() const;
    // The form's own icon (not owned; nil: the program's icon). Sent to the window as its icon.
    HICON Icon() const { return FIcon; }
    void SetIcon(HICON Value);

    // The manager the form asks first. Assigning one reports the form to it at once when the
    // window exists (and removes it from the manager it had).
    IFormVisualManager* VisualManager() const { return FVisualManager; }
    void SetVisualManager(IFormVisualManager* Value);
    // The manager that took the form (nil when none did).
    IFormVisualManager* ActiveVisualManager() const { return FActiveVisualManager; }
    // A manager going away: the form forgets it without calling it again.
    void VisualManagerDestroyed(IFormVisualManager* Manager);

    // Runs the action of one of the form's action lists that has this short cut (WM_KEYDOWN and
    // WM_SYSKEYDOWN anywhere in the form come here first); false when none has it.
    virtual bool IsShortCut(unsigned short ShortCut);

    void ChangeScale(int M, int D, bool isDpiChange) override;
    void PaintWindow(HDC DC) override;
    bool Showing() const override;
    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CreateWindowHandle(const TCreateParams& Params) override;
    void DestroyWnd() override;
    virtual void Paint();
    void WndProc(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    void CreateMDIClient();
    void ApplyMenuBar();
    bool WMCommand(TMessage& Message);
    void SetWindowVisible(bool Value);
    // The manager the form framework picks for this form (not yet asked whether it accepts).
    IFormVisualManager* FindVisualManager();
    void RemoveFromVisualManager();

    bool FActive = false;
    bool FCreated = false;
    bool FModal = false;
    int FModalResult = 0;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDefault;
    int FPixelsPerInch = 96;
    bool FScaled = true;
    TTitleBar FCustomTitleBar{this};
    std::unique_ptr<TCanvas> FCanvas;
    TWinControl* FActiveControl = nullptr;
    TFormStyle FFormStyle = fsNormal;
    HICON FIcon = nullptr;
    IFormVisualManager* FVisualManager = nullptr;
    IFormVisualManager* FActiveVisualManager = nullptr;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TMainMenu* FMenu = nullptr;
    HMENU FMenuBar = nullptr;
    bool FDetachedMenu = false;
    HWND FClientHandle = nullptr;
    TMenuItem* FWindowMenu = nullptr;
    TTileMode FTileMode = tbHorizontal;
    bool FMDIZoomed = false;
};

class TForm : public TCustomForm {
    VCL_CLASS(TForm, TCustomForm)
  public:
    using TCustomForm::TCustomForm;
};

// The panel that a custom title bar shows in the caption area, with the window's buttons at its
// right (vcl/forms/titlebar.cpp).
class TTitleBarPanel : public TCustomControl {
    VCL_CLASS(TTitleBarPanel, TCustomControl)
  public:
    explicit TTitleBarPanel(TComponent* AOwner);
    ~TTitleBarPanel() override;
    bool ProvidesDwmBufferedPaint() override;
    void Dispatch(TMessage& Message) override;
    // The window button at a client point: HTMINBUTTON, HTMAXBUTTON, HTCLOSE or HTNOWHERE.
    int ButtonAt(TPoint P) const;
    TRect ButtonRect(int HitCode) const;
    int HotButton() const { return FHotButton; }
    int PressedButton() const { return FPressedButton; }

  protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  private:
    void SetHotButton(int Value);
    int FHotButton = HTNOWHERE;
    int FPressedButton = HTNOWHERE;
};

struct TMonitor {
    HMONITOR Handle = nullptr;
    int MonitorNum = 0;
    bool Primary = false;
    TRect BoundsRect;
    TRect WorkareaRect;
    int PixelsPerInch = 96;
};

class TScreen : public TComponent {
    VCL_CLASS(TScreen, TComponent)
  public:
    explicit TScreen(TComponent* AOwner);
    // The system DPI (the DPI of the primary monitor when the program started).
    int PixelsPerInch() const { return FPixelsPerInch; }
    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    int MonitorCount() const;
    TMonitor Monitors(int Index) const;
    TMonitor MonitorFromWindow(HWND Wnd) const;
    TMonitor MonitorFromPoint(TPoint P) const;
    TCustomForm* ActiveForm() const { return FActiveForm; }
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int Index) const { return FForms.at(Index); }
    // The system's tooltip font (at PixelsPerInch) in the tooltip text colour.
    TFont* HintFont() { return &FHintFont; }
    // The system's menu font (at PixelsPerInch).
    TFont* MenuFont() { return &FMenuFont; }

  private:
    friend class TCustomForm;
    static TMonitor Describe(HMONITOR Handle, int Index);
    int FPixelsPerInch = 96;
    TFont FHintFont;
    TFont FMenuFont;
    TCustomForm* FActiveForm = nullptr;
    std::vector<TCustomForm*> FForms;
};

using TExceptionEvent = TEvent<TObject*, const std::wstring&>;
using TIdleEvent = TEvent<TObject*, bool&>;

class TApplication : public TComponent {
    VCL_CLASS(TApplication, TComponent)
  public:
    TApplication();
    ~TApplication() override;

    // Creates a form owned by the application; the first one becomes the main form.
    template <class T, class... Args> T* CreateForm(Args&&... args) {
        T* form = new T(this, std::forward<Args>(args)...);
        if (!FMainForm)
            FMainForm = form;
        form->AfterConstruction();
        return form;
    }

    // Shows the main form and runs the message loop until Terminate.
    void Run();
    // Handles every message in the queue, then returns.
    void ProcessMessages();
    // Handles one message, or waits for one after the idle work.
    void HandleMessage();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Reports the exception being handled (call from a catch block).
    void HandleException(TObject* Sender);

    TCustomForm* MainForm() const { return FMainForm; }
    const std::wstring& Title() const { return FTitle; }
    void SetTitle(const std::wstring& Value) { FTitle = Value; }

    // Control hints: shown when the mouse rests HintPause ms over a control with ShowHint and a
    // hint (HintShortPause while a hint is already up), hidden after HintHidePause ms, a click, a
    // key or when the mouse leaves the control.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    int HintPause() const { return FHintPause; }
    void SetHintPause(int Value) { FHintPause = Value; }
    int HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int Value) { FHintShortPause = Value; }
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int Value) { FHintHidePause = Value; }
    // Shows the hint of the control the mouse rests on now, for the cursor at CursorPos.
    void ActivateHint(TPoint CursorPos);
    // Hides the hint window; the control keeps its turn until the mouse leaves it.
    void HideHint();
    // Hides the hint and forgets its control.
    void CancelHint();
    // The mouse moved over Control: a new hint control (or leaving the last one's rectangle) starts
    // the hint pause.
    void HintMouseMessage(TControl* Control, TMessage& Message);

    // The long part of the hint of the control under the mouse (after "|"), kept up to date as
    // the mouse moves; OnHint reports each change (a status bar shows it).
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& Value);

    TExceptionEvent OnException;
    TIdleEvent OnIdle;
    TNotifyEvent OnHint;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    bool ProcessMessage();
    bool IsShortCutMessage(MSG& Msg);
    bool IsDialogMessage(MSG& Msg);
    bool IsMDIMessage(MSG& Msg);
    void Idle();
    void StartHintTimer(int Interval, bool Show);
    void HintTimerExpired(TObject* Sender);

    ULONG_PTR FGdiplusToken = 0;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    std::wstring FTitle;
    bool FShowHint = true;
    int FHintPause = 500;
    int FHintShortPause = 50;
    int FHintHidePause = 2500;
    TControl* FHintControl = nullptr;
    THintWindow* FHintWindow = nullptr;
    TTimer* FHintTimer = nullptr;
    bool FHintTimerShows = true;
    bool FHintActive = false;
    TRect FHintCursorRect;
    std::wstring FHint;
};

extern TApplication* Application;
extern TScreen* Screen;

// The part of a hint after "|" (the whole hint when it has none).
std::wstring GetLongHint(const std::wstring& Hint);

// The message a form posts itself to be freed (Release).
constexpr UINT CM_RELEASE = CM_BASE + 33;

} // namespace vcl
