// TzkGalleryMenuPopupWindow: the window a gallery menu opens. A borderless top-most panel that does
// not take activation, holds the mouse capture and the thread's message filter while it is open,
// tracks the hot item with the mouse and the keys, and closes on a choice, Escape, a click outside
// or an activation change. Placement, mouse and keys are in gallerymenupopup.cpp; the grid layout,
// key navigation and painting in gallerymenuview.cpp.
#pragma once
#include <memory>
#include <vector>
#include "kit/controls/gallerymenu.h"
#include "kit/controls/panel.h"
#include "vcl/controls/messagefilter.h"

namespace zk {

// The grid: one rectangle per item (client coordinates) and the window size.
struct TzkGalleryLayout {
    std::vector<TRect> Rects;
    int Width = 0;
    int Height = 0;
};
struct TzkGalleryCell {
    bool Header = false;
    bool Button = false;
    bool Selectable = true;
};
// Cells of ImageWidth x ImageHeight plus a scaled 10-pixel padding, Columns to a row, rows a pixel
// apart; headers (HeaderHeight at 96 dpi) and buttons take whole rows. A 2-pixel frame around it all.
TzkGalleryLayout LayoutGalleryMenu(const std::vector<TzkGalleryCell>& Cells, int ImageWidth, int ImageHeight,
                                   int Columns, int HeaderHeight, double Scale);
// The hot item after Key (an arrow key) from Hot (-1: none); the result is -1 or a selectable cell.
int NavigateGalleryMenu(WORD Key, int Hot, const std::vector<TzkGalleryCell>& Cells,
                        const std::vector<TRect>& Rects);

class TzkGalleryMenuPopupWindow : public TzkPanel {
    VCL_CLASS(TzkGalleryMenuPopupWindow, TzkPanel)
  public:
    // The message the popup posts itself to close after an activation change.
    static constexpr UINT CM_CLOSEGALLERY = WM_USER + 0x217;

    TzkGalleryMenuPopupWindow(TComponent* AOwner, TzkGalleryMenu* AMenu);
    ~TzkGalleryMenuPopupWindow() override;

    // Below PopupRect (a point for the point forms), inside the work area of its monitor.
    void Show(const TRect& PopupRect);
    void ShowExt(const TRect& PopupRect, bool AFromTop, bool AFromRight);
    // Hides the window, gives back the filter and the capture; the menu then releases the window
    // and fires its events (the item's with AProcessEvents).
    void Hide(bool AProcessEvents);

    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void Dispatch(TMessage& Message) override;

    TzkGalleryMenu* Menu() const { return FMenu; }
    bool Showing() const { return FShowing; }
    int MouseInItem() const { return FMouseInItem; }
    int OldMouseInItem() const { return FOldMouseInItem; }
    double MenuScaleFactor() const { return FScale; }
    void SetMenuScaleFactor(double Value) { FScale = Value; }
    // The item under a client point that the mouse may make hot, or -1.
    int ItemAtPos(TPoint P) const;
    const TzkGalleryLayout& Layout() const { return FLayout; }
    // The items changed while the popup is open: lay out again and keep the hot item valid.
    void ItemsChanged();

  protected:
    void CreateParams(TCreateParams& Params) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  private:
    friend class TzkGalleryMenu;
    // What layout and navigation need of each item.
    std::vector<TzkGalleryCell> Cells() const;
    void UpdateLayout();
    // Shows the window at (X, Y), then takes the message filter and the mouse.
    void ShowAt(int X, int Y);
    TRect WorkAreaFor(const TRect& Anchor) const;
    bool FilterPosted(MSG& Msg);
    void ObserveSent(HWND Wnd, UINT Msg, WPARAM WParam);
    void KeyAction(WORD Key);
    void SetMouseInItem(int Value);
    void HideHint();
    void DrawItem(TCanvas* Canvas, int Index, TzksCtrlState State, const TControl* StyleControl);
    void DrawHeader(TCanvas* Canvas, TzkGalleryMenuItem* Item, const TRect& R, const TControl* StyleControl);
    void DrawButton(TCanvas* Canvas, TzkGalleryMenuItem* Item, TRect R, TzksCtrlState State,
                    const TControl* StyleControl);

    TzkGalleryMenu* FMenu;
    TzkGalleryLayout FLayout;
    int FMouseInItem = -1;
    int FOldMouseInItem = -1;
    bool FDown = false;
    bool FItemDown = false;
    bool FShowing = false;
    double FScale = 1.0;
    int FDispatchDepth = 0;
    std::unique_ptr<TMessageFilter> FFilter;
};

} // namespace zk
