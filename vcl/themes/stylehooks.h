// Style hooks: objects that take over a window's painting (and some of its behaviour) while a custom
// style is active. A hook attaches to a library control whose class (or an ancestor class) has a
// hook registered, or to a native window by its window class name; hooks detach when the system
// style returns. A control's messages reach its hook first, inside the control's window procedure.
#pragma once
#include <windows.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "vcl/controls/controls.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/themes/themes.h"

namespace vcl {

class TStyleHook : public TObject {
    VCL_CLASS(TStyleHook, TObject)
  public:
    explicit TStyleHook(TWinControl* AControl);
    ~TStyleHook() override;

    TWinControl* Control() const { return FControl; }
    HWND Handle() const;
    // The control's message, first; true when the hook handled it (the control does not see it).
    bool HandleMessage(TMessage& Message);
    // What the control would do with the message without the hook.
    void CallDefaultProc(TMessage& Message);
    // Repaints the client area, or the non-client area.
    virtual void Invalidate();
    virtual void InvalidateNC();
    TCustomStyleServices* StyleServices() const;

    // The control handled a message the hook left to it.
    virtual void AfterMessage(TMessage& Message) {}

    bool Handled = false;
    // Which of the window's painting the hook does itself.
    bool OverridePaint = false;
    bool OverridePaintNC = false;
    bool OverrideEraseBkgnd = false;

  protected:
    // Sets Handled for what it takes over; the base handles painting as the Override flags say.
    virtual void WndProc(TMessage& Message);
    virtual void Paint(TCanvas* Canvas) {}
    // Fills the client area in the style's colour of the control's Color.
    virtual void PaintBackground(TCanvas* Canvas);
    virtual void PaintNC(TCanvas* Canvas) {}

  public:
    // How many of the control's messages the hook is handling now (the engine frees a detached hook
    // only when it is not busy).
    int FBusy = 0;
    // Reads true while the hook is attached to its control, and stays readable after the hook is
    // freed: code that dispatches messages in a loop of its own holds it and stops once it is false.
    std::shared_ptr<const bool> AttachedFlag() const { return FAttached; }
    // The engine took the hook off its control (it may still be finishing one of its messages).
    void MarkDetached() { *FAttached = false; }

  private:
    TWinControl* FControl;
    std::shared_ptr<bool> FAttached = std::make_shared<bool>(true);
};

// Knows whether the mouse is over the control (its client or its frame) and tells the hook when
// that changes.
class TMouseTrackControlStyleHook : public TStyleHook {
    VCL_CLASS(TMouseTrackControlStyleHook, TStyleHook)
  public:
    explicit TMouseTrackControlStyleHook(TWinControl* AControl);
    bool MouseInControl() const { return FMouseInControl; }
    bool MouseInNCArea() const { return FMouseInNCArea; }

  protected:
    void WndProc(TMessage& Message) override;
    virtual void MouseEnter() { Invalidate(); }
    virtual void MouseLeave() { Invalidate(); }

  private:
    void Track(bool NonClient);
    bool FMouseInControl = false;
    bool FMouseInNCArea = false;
};

// A control with the system's scroll bars in its frame (WS_VSCROLL, WS_HSCROLL): the frame and the
// bars are drawn in the style, and the bars are operated by the hook (arrows and page areas repeat
// while held, the thumb follows the mouse), sending the control the usual scroll messages.
class TScrollingStyleHook : public TMouseTrackControlStyleHook {
    VCL_CLASS(TScrollingStyleHook, TMouseTrackControlStyleHook)
  public:
    enum class TScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };
    struct TBarLayout {
        TRect Bar, LineUp, LineDown, Track, Thumb; // window coordinates; empty when absent
        bool Enabled = false;
    };

    explicit TScrollingStyleHook(TWinControl* AControl);
    // SB_VERT or SB_HORZ.
    TBarLayout Layout(int Bar) const;
    TScrollPart PartAt(int Bar, TPoint WindowPoint) const;
    // Redraws the frame and the bars now.
    void PaintScroll();

  protected:
    void WndProc(TMessage& Message) override;
    void AfterMessage(TMessage& Message) override;
    void PaintNC(TCanvas* Canvas) override;
    void MouseEnter() override { PaintScroll(); }
    void MouseLeave() override { PaintScroll(); }

  private:
    void Track(int Bar, TScrollPart Part, TPoint WindowPoint);
    void SendScroll(int Bar, int Code, int Position = 0);
    TRect ClientInWindow() const;
    int FHotBar = -1;
    TScrollPart FHotPart = TScrollPart::None;
    int FPressedBar = -1;
    TScrollPart FPressedPart = TScrollPart::None;
    bool FPressedOver = false;
    int FTrackPos = 0; // the thumb's position while it is dragged
    SCROLLINFO FPainted[2]{};
};

// A native window's hook, attached by subclassing the window.
class TSysStyleHook : public TObject {
    VCL_CLASS(TSysStyleHook, TObject)
  public:
    explicit TSysStyleHook(HWND AHandle);
    ~TSysStyleHook() override;
    HWND Handle() const { return FHandle; }
    void CallDefaultProc(TMessage& Message);
    virtual void Invalidate();
    virtual void InvalidateNC();
    TCustomStyleServices* StyleServices() const { return TStyleManager::ActiveStyle(); }
    // Turns the window's drawing off and on, as a state that lasts until the next call.
    void SetRedraw(bool Value);

    bool Handled = false;
    bool OverridePaint = false;
    bool OverridePaintNC = false;
    bool OverrideEraseBkgnd = false;

  protected:
    virtual void WndProc(TMessage& Message);
    virtual void Paint(TCanvas* Canvas) {}
    virtual void PaintBackground(TCanvas* Canvas);
    virtual void PaintNC(TCanvas* Canvas) {}

  public:
    // Gives the window back its own procedure.
    void Detach();

  private:
    static LRESULT CALLBACK HookedWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    HWND FHandle;
    WNDPROC FOriginal = nullptr;
};

// The caption and frame of a form, in the style: caption, icon, text, and the close, maximize or
// restore, minimize and help buttons, hot and pressed. Moving, sizing and the system menu stay
// the system's.
class TFormStyleHook : public TMouseTrackControlStyleHook {
    VCL_CLASS(TFormStyleHook, TMouseTrackControlStyleHook)
  public:
    explicit TFormStyleHook(TWinControl* AControl);
    // The hit code of the caption button at a point in window coordinates (HTNOWHERE when none).
    int ButtonAt(TPoint WindowPoint) const;
    TRect ButtonRect(int HitCode) const;

  protected:
    void WndProc(TMessage& Message) override;
    void PaintNC(TCanvas* Canvas) override;
    void PaintBackground(TCanvas* Canvas) override;

  private:
    struct TLayout {
        TRect Window; // (0, 0, width, height)
        TRect Client; // in window coordinates
        TRect Caption;
        TRect Close, Max, Min, Help;
    };
    TLayout Layout() const;
    void PaintFrame();
    void ButtonClicked(int HitCode);
    bool FActive = true;
    int FHotButton = HTNOWHERE;
    int FPressedButton = HTNOWHERE;
    std::optional<TMouseCaptureGuard> FCapture; // held while a caption button is pressed
};

using TStyleHookFactory = std::function<std::unique_ptr<TStyleHook>(TWinControl*)>;
using TSysStyleHookFactory = std::function<std::unique_ptr<TSysStyleHook>(HWND)>;

class TStyleEngine {
  public:
    // Registers a hook for a control class and its descendants (a nearer class's hook wins).
    static void RegisterStyleHook(std::wstring_view ControlClass, TStyleHookFactory Factory);
    template <class C, class H> static void RegisterStyleHook() {
        RegisterStyleHook(C::StaticClassName(), [](TWinControl* c) { return std::make_unique<H>(c); });
    }
    static void UnRegisterStyleHook(std::wstring_view ControlClass);
    // Registers a hook for native windows of a window class ("#32768", "tooltips_class32" ...).
    static void RegisterSysStyleHook(std::wstring_view WindowClass, TSysStyleHookFactory Factory);
    template <class H> static void RegisterSysStyleHook(std::wstring_view WindowClass) {
        RegisterSysStyleHook(WindowClass, [](HWND w) { return std::make_unique<H>(w); });
    }
    static void UnRegisterSysStyleHook(std::wstring_view WindowClass);
    // Which kinds of system windows get their hooks (menus, dialogs, tooltips).
    static TSystemHooks SystemHooks();
    static void SetSystemHooks(TSystemHooks Value);

    // The hook attached to a control or a native window, or nil.
    static TStyleHook* HookOf(TWinControl* Control);
    static TSysStyleHook* SysHookOf(HWND Wnd);
    // Sets up the dispatch and the listeners; runs once (TApplication calls it).
    static void Initialize();
};

} // namespace vcl
