// TzkFormStyleHook: the style hook that lays out and paints the whole frame of a form carrying a
// TzkStyledForm while a custom style is active (caption, wallpaper, icon, system buttons, caption
// buttons and tabs, text, frames), answers its hit tests and runs its caption mouse interaction.
// Layout and painting are in formstylehook.cpp, the messages in formstylehookmsgs.cpp; the main menu
// bar it owns and shows under the caption is TzkMainMenuBarStyleHook (mainmenubar.h).
#pragma once
#include <memory>
#include "kit/styledform/mainmenubar.h"
#include "kit/styledform/styledform.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

// What an MDI child's frame hook tells its frame's hook: a child moved or changed size (or its
// restore ended), a child closes (its handle in wParam), a child starts and ends restoring itself.
// The frame re-arranges its minimized children on its own message.
constexpr UINT WM_ZK_MDICHILDMOVED = 1324;
constexpr UINT WM_ZK_MDICHILDCLOSING = 1325;
constexpr UINT WM_ZK_MDICHILDRESTORING = 1520;
constexpr UINT WM_ZK_MDICHILDRESTORED = 1521;

class TzkFormStyleHook : public TMouseTrackControlStyleHook {
    VCL_CLASS(TzkFormStyleHook, TMouseTrackControlStyleHook)
  public:
    explicit TzkFormStyleHook(TWinControl* AControl);
    ~TzkFormStyleHook() override;

    // The styled form of the hooked form (looked up each time: the component may go first).
    TzkStyledForm* StyledForm() const;
    TCustomForm* Form() const;
    // The style paints the frame: a custom style, seBorder in the form's StyleElements.
    bool IsStyleBorder() const;
    // Left, caption height, right and bottom widths of the frame (empty for bsNone).
    TRect GetBorderSize();
    // The frame's scale: the styled form's, or for a form without one its window's DPI over 96
    // (never below 1).
    double BorderScale() const;
    // A screen point in window coordinates.
    TPoint NormalizePoint(TPoint P) const;
    int GetHitTest(TPoint P);

    TRect CaptionRect() const { return FCaptionRect; }
    TRect CloseButtonRect() const { return FCloseButtonRect; }
    TRect MaxButtonRect() const { return FMaxButtonRect; }
    TRect MinButtonRect() const { return FMinButtonRect; }
    TRect HelpButtonRect() const { return FHelpButtonRect; }
    TRect SysMenuButtonRect() const { return FSysMenuButtonRect; }
    int HotButton() const { return FHotButton; }
    int PressedButton() const { return FPressedButton; }
    bool FormActive() const { return FFormActive; }
    // The menu bar under the caption (nil when the form shows no main menu).
    TzkMainMenuBarStyleHook* MainMenuBarHook() const { return FMainMenuBarHook.get(); }
    // How often the frame was painted (the benchmark counts repaints per hover).
    int PaintNCCount = 0;

    // System actions, as WM_SYSCOMMAND to the window.
    virtual void Close();
    virtual void Help();
    virtual void Maximize();
    virtual void Minimize();
    virtual void Restore();

    void InvalidateNC() override;

  protected:
    void WndProc(TMessage& Message) override;
    void AfterMessage(TMessage& Message) override;
    void PaintNC(TCanvas* Canvas) override;
    void PaintBackground(TCanvas* Canvas) override;
    void MouseEnter() override;
    void MouseLeave() override;

  private:
    bool IsToolWindow() const;
    bool HasSysMenu() const;
    bool IsMaximized() const;
    bool IsMinimized() const;
    void ComputeOffsets(TRect& Border);
    void ChangeSize();
    void UpdateForm();
    HICON GetIconFast();
    HICON GetIcon();
    // The caption icon's size: the small icon at 100 %, scaled with the frame.
    TSize CaptionIconSize() const;
    // The non-client layout: a pass of its own, run when the frame is recalculated, when the window
    // changed size and for every paint request that is not the hook's own repaint of a hot part.
    void LayoutNC(const TRect& Border);
    bool LayoutStale() const;
    void LayoutObjects(TCanvas* Canvas, int& X, int& Right, int Top, int CaptionHeight);
    void PaintCaption(TCanvas* Canvas, const TRect& Border);
    void DrawObjects(TCanvas* Canvas);
    void PaintFrames(TCanvas* Canvas, const TRect& Border);
    void ClearActiveObject();

    void WMNCHitTest(TMessage& Message);
    void WMNCMouseMove(TMessage& Message);
    void WMNCLButtonDown(TMessage& Message);
    void WMNCLButtonUp(TMessage& Message);
    void WMNCLButtonDblClk(TMessage& Message);
    void WMNCActivate(TMessage& Message);
    void WMNCCalcSize(TMessage& Message);
    // The menu bar exists exactly while the form (not an MDI child) has a main menu with items.
    void UpdateMainMenuBarHook();
    // Detaches the system's menu bar while the style draws the frame, and gives it back after.
    void SyncNativeMenu(UINT Msg);
    bool MainMenuBarMessage(TMessage& Message);
    // An MDI child's notifications to its frame, and the frame's answers (formstylehookmenu.cpp).
    bool MDIMessage(TMessage& Message);
    void MDIAfterMessage(TMessage& Message);
    // The bar shows a document's icon and buttons exactly while a document that is not closing is
    // maximized; Recalc lays the frame out again when that changed (not from inside WM_NCCALCSIZE).
    void UpdateMDIButtons(bool Recalc);
    // Minimized documents that lie below the client area (the frame shrank) move up into it.
    void ArrangeMinimizedMDIChildren();

    TRect FCaptionRect, FCloseButtonRect, FMaxButtonRect, FMinButtonRect, FHelpButtonRect, FSysMenuButtonRect;
    int FHotButton = 0;
    int FPressedButton = 0;
    bool FFormActive = false;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    HICON FIcon = nullptr;
    HICON FIconHandle = nullptr;
    TSize FIconSize{}; // the size FIcon was copied at
    bool FRegionSet = false;
    bool FNeedsUpdate = true;
    bool FRestoring = false;
    int FYOffset = 0, FXOffset = 0;
    int FStyledCaptionHeight = 0;
    bool FInChangeSize = false;
    TzkNCObject* FOldNCObject = nullptr;
    TzkNCObject* FActiveNCObject = nullptr;
    TzkNCObject* FCapturedNCObject = nullptr;
    std::unique_ptr<TzkMainMenuBarStyleHook> FMainMenuBarHook;
    HWND FClosingChild = nullptr;  // a frame's document on its way out
    bool FChildRestoring = false;  // a frame's document restores itself
    bool FSelfRestoring = false;   // this document restores itself
    // What the layout pass made: the system buttons in drawing order, the icon and the text's room,
    // and the window size it was made for.
    struct TSystemButton {
        int Code;
        TThemedWindow Normal;
        TRect Rect;
    };
    std::vector<TSystemButton> FSystemButtons;
    TRect FIconRect, FTextRect;
    TSize FLayoutSize{-1, -1};
    bool FRepaintOnly = false;
};

} // namespace zk
