#include "kit/controls/gallerymenupopup.h"
#include <algorithm>
#include "kit/stylemanager/hint.h"

namespace zk {

namespace {
// The release of the key that chose an item belongs to the menu, not to the window with the focus
// (a split button would take it for a click of its own): it is discarded, once, unless another key
// or a mouse button comes first.
void DiscardKeyRelease(WORD Key) {
    thread_local std::unique_ptr<TMessageFilter> filter;
    filter = std::make_unique<TMessageFilter>([Key](MSG& Msg) {
        const bool release = Msg.message == WM_KEYUP && Msg.wParam == Key;
        const bool other = Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN ||
                           (Msg.message >= WM_LBUTTONDOWN && Msg.message <= WM_MBUTTONDBLCLK);
        if (release || other)
            filter.reset();
        return release;
    });
}
} // namespace

TzkGalleryMenuPopupWindow::TzkGalleryMenuPopupWindow(TComponent* AOwner, TzkGalleryMenu* AMenu)
    : TzkPanel(AOwner), FMenu(AMenu) {
    SetVisible(false);
    // The window keeps the capture itself for as long as it is open.
    SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse});
    SetTransparentBackground(false);
    FDrawOnBackground = false;
    SetBorderStyle(zkpbsFlat);
    switch (AMenu ? AMenu->BackgroundStyle() : zkgmPanel) {
    case zkgmPanel:
        SetStyleKind(zkpsPanel);
        break;
    case zkgmToolBar:
        SetStyleKind(zkpsToolBar);
        break;
    case zkgmFormBackground:
        SetStyleKind(zkpsFormBackground);
        break;
    }
}

TzkGalleryMenuPopupWindow::~TzkGalleryMenuPopupWindow() {
    Destroying();
    FFilter.reset();
    if (HandleAllocated() && GetCapture() == Handle())
        SetCaptureControl(nullptr);
}

void TzkGalleryMenuPopupWindow::CreateParams(TCreateParams& Params) {
    TzkPanel::CreateParams(Params);
    Params.Style = WS_POPUP | WS_CLIPCHILDREN;
    Params.ExStyle = WS_EX_TOOLWINDOW;
    Params.WndParent = ParentWindow();
    Params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

// ---------------------------------------------------------------- layout and placement

std::vector<TzkGalleryCell> TzkGalleryMenuPopupWindow::Cells() const {
    std::vector<TzkGalleryCell> cells;
    TzkGalleryMenuItems* items = FMenu->Items();
    for (int i = 0; i < items->Count(); ++i) {
        TzkGalleryMenuItem* item = items->Items(i);
        cells.push_back({item->Header(), item->Button(), item->Selectable()});
    }
    return cells;
}

void TzkGalleryMenuPopupWindow::UpdateLayout() {
    if (!FMenu)
        return;
    TzkGalleryMenuItems* items = FMenu->Items();
    TCustomImageList* images = FMenu->Images();
    FLayout = LayoutGalleryMenu(Cells(), images ? images->Width() : 0, images ? images->Height() : 0,
                                FMenu->ColumnsCount(), FMenu->HeaderHeight(), FScale);
    for (int i = 0; i < items->Count(); ++i)
        items->Items(i)->ItemRect = FLayout.Rects[i];
}

TRect TzkGalleryMenuPopupWindow::WorkAreaFor(const TRect& Anchor) const {
    RECT r = Anchor;
    MONITORINFO info{sizeof(info)};
    if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info))
        return TRect(info.rcWork);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return TRect(work);
}

void TzkGalleryMenuPopupWindow::Show(const TRect& PopupRect) {
    ShowExt(PopupRect, false, false);
}

void TzkGalleryMenuPopupWindow::ShowExt(const TRect& PopupRect, bool AFromTop, bool AFromRight) {
    UpdateLayout();
    const TRect work = WorkAreaFor(PopupRect);
    const int w = FLayout.Width, h = FLayout.Height;
    int x = PopupRect.Left, y = PopupRect.Bottom;
    if (AFromTop) {
        y = PopupRect.Top - h;
        if (y < work.Top)
            y = PopupRect.Bottom;
    }
    if (AFromRight) {
        x = PopupRect.Right - w;
        if (x < work.Left)
            x = PopupRect.Left;
    }
    // No room below: above the anchor.
    if (y + h > work.Bottom)
        y = PopupRect.Top - h;
    if (x + w > work.Right)
        x = work.Right - w;
    ShowAt(std::max(x, work.Left), std::max(y, work.Top));
}

void TzkGalleryMenuPopupWindow::ShowAt(int X, int Y) {
    FMouseInItem = FOldMouseInItem = -1;
    FDown = FItemDown = false;
    SetBounds(X, Y, FLayout.Width, FLayout.Height);
    HWND wnd = Handle();
    SetWindowPos(wnd, HWND_TOPMOST, X, Y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetVisible(true);
    FShowing = true;
    RePaintControl();
    NotifyAccessible(this, EVENT_SYSTEM_MENUPOPUPSTART);
    FFilter = std::make_unique<TMessageFilter>(
        [this](MSG& Msg) { return FilterPosted(Msg); },
        [this](HWND Wnd, UINT Msg, WPARAM WParam, LPARAM) { ObserveSent(Wnd, Msg, WParam); });
    SetMouseCapture(true);
}

void TzkGalleryMenuPopupWindow::ItemsChanged() {
    if (!FShowing)
        return;
    UpdateLayout();
    const int count = static_cast<int>(FLayout.Rects.size());
    auto selectable = [&](int i) { return i >= 0 && i < count && FMenu->Items()->Items(i)->Selectable(); };
    if (!selectable(FMouseInItem))
        FMouseInItem = -1;
    if (!selectable(FOldMouseInItem))
        FOldMouseInItem = -1;
    SetBounds(Left(), Top(), FLayout.Width, FLayout.Height);
    RePaintControl();
}

void TzkGalleryMenuPopupWindow::Hide(bool AProcessEvents) {
    if (!FShowing)
        return;
    FShowing = false;
    if (HandleAllocated())
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetVisible(false);
    HideHint();
    NotifyAccessible(this, EVENT_SYSTEM_MENUPOPUPEND);
    FFilter.reset();
    if (HandleAllocated() && GetCapture() == Handle())
        SetCaptureControl(nullptr);
    if (FMenu)
        FMenu->PopupClosed(this, AProcessEvents);
}

// ---------------------------------------------------------------- the message filter and keys

bool TzkGalleryMenuPopupWindow::FilterPosted(MSG& Msg) {
    // Handlers run from here may free the menu: the popup must outlive this call.
    ++FDispatchDepth;
    struct TLeave {
        int& Depth;
        ~TLeave() { --Depth; }
    } leave{FDispatchDepth};
    switch (Msg.message) {
    case WM_KEYDOWN:
        KeyAction(static_cast<WORD>(Msg.wParam));
        return true;
    case WM_MOUSEWHEEL:
        return true;
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_PARENTNOTIFY:
        Hide(false);
        return false;
    default:
        return false;
    }
}

// Activation and focus changes are sent, never queued: each one posts the close, so that another
// application taking over always closes the popup, and never from inside the sender's call.
void TzkGalleryMenuPopupWindow::ObserveSent(HWND Wnd, UINT Msg, WPARAM WParam) {
    if (!FShowing || !HandleAllocated() || Wnd == Handle())
        return;
    const bool closes = Msg == WM_ACTIVATE || Msg == WM_KILLFOCUS || Msg == WM_CANCELMODE ||
                        (Msg == WM_ACTIVATEAPP && !WParam);
    if (closes)
        PostMessageW(Handle(), CM_CLOSEGALLERY, 0, 0);
}

void TzkGalleryMenuPopupWindow::KeyAction(WORD Key) {
    if (!FMenu)
        return;
    switch (Key) {
    case VK_RETURN:
    case VK_SPACE:
        DiscardKeyRelease(Key);
        if (FMouseInItem != -1)
            FMenu->SetItemIndex(FMouseInItem);
        if (FShowing) // an OnChange handler may have closed it
            Hide(true);
        return;
    case VK_ESCAPE:
        Hide(false);
        return;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        SetMouseInItem(NavigateGalleryMenu(Key, FMouseInItem, Cells(), FLayout.Rects));
        return;
    default:
        return;
    }
}

void TzkGalleryMenuPopupWindow::SetMouseInItem(int Value) {
    if (Value == FMouseInItem)
        return;
    FMouseInItem = FOldMouseInItem = Value;
    RePaintControl();
    if (Value >= 0)
        NotifyAccessible(this, EVENT_OBJECT_FOCUS, Value + 1);
}

// ---------------------------------------------------------------- mouse

int TzkGalleryMenuPopupWindow::ItemAtPos(TPoint P) const {
    if (!FMenu)
        return -1;
    TzkGalleryMenuItems* items = FMenu->Items();
    const int count = std::min(items->Count(), static_cast<int>(FLayout.Rects.size()));
    for (int i = 0; i < count; ++i)
        if (items->Items(i)->Selectable() && FLayout.Rects[i].Contains(P))
            return i;
    return -1;
}

void TzkGalleryMenuPopupWindow::HideHint() {
    if (FMenu && FMenu->ShowHints() && FMenu->HintComponent())
        FMenu->HintComponent()->HideHint();
}

void TzkGalleryMenuPopupWindow::MouseMove(TShiftState Shift, int X, int Y) {
    TzkPanel::MouseMove(Shift, X, Y);
    if (!FMenu || !FShowing)
        return;
    FMouseInItem = ItemAtPos({X, Y});
    TzkHint* hint = FMenu->HintComponent();
    if (FMouseInItem == -1 && hint)
        hint->HideHint();
    if (FMouseInItem == FOldMouseInItem)
        return;
    FOldMouseInItem = FMouseInItem;
    RePaintControl();
    if (FMenu->ShowHints() && hint && FMouseInItem != -1) {
        hint->HideHint();
        const std::wstring& text = FMenu->Items()->Items(FMouseInItem)->Hint();
        if (!text.empty())
            hint->ActivateHint(text);
    }
}

void TzkGalleryMenuPopupWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkPanel::MouseDown(Button, Shift, X, Y);
    if (!FShowing)
        return;
    FDown = true;
    HideHint();
    FItemDown = ItemAtPos({X, Y}) != -1;
    RePaintControl();
}

void TzkGalleryMenuPopupWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TzkPanel::MouseUp(Button, Shift, X, Y);
    if (!FShowing || !FMenu)
        return;
    const int item = ItemAtPos({X, Y});
    const bool chosen = FDown && item != -1;
    FDown = false;
    if (std::exchange(FItemDown, false) && !chosen)
        RePaintControl();
    if (chosen) {
        FMenu->SetItemIndex(item);
        if (FShowing)
            Hide(true);
        return;
    }
    // Keep the capture, so that a later click outside still comes here.
    if (HandleAllocated() && GetCapture() == Handle())
        SetCaptureControl(nullptr);
    SetMouseCapture(true);
}

void TzkGalleryMenuPopupWindow::Dispatch(TMessage& Message) {
    ++FDispatchDepth;
    struct TLeave {
        int& Depth;
        ~TLeave() { --Depth; }
    } leave{FDispatchDepth};
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        Message.Result = 1;
        return;
    case WM_MOUSEACTIVATE:
        Message.Result = MA_NOACTIVATE;
        return;
    case CM_MOUSEENTER:
        return;
    case CM_MOUSELEAVE:
        if (FMouseInItem != -1 || FOldMouseInItem != -1) {
            FMouseInItem = FOldMouseInItem = -1;
            RePaintControl();
        }
        return;
    case CM_CLOSEGALLERY:
        Hide(false);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        TzkPanel::Dispatch(Message);
        // A press anywhere but on the popup closes it.
        if (FShowing && HandleAllocated()) {
            POINT p{static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))};
            ::ClientToScreen(Handle(), &p);
            if (WindowFromPoint(p) != Handle())
                Hide(false);
        }
        return;
    }
    default:
        TzkPanel::Dispatch(Message);
    }
}

} // namespace zk
