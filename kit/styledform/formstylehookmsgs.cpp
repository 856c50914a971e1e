// TzkFormStyleHook: hit testing, the mouse on system buttons and caption objects, activation and
// the window messages that change the frame.
#include <algorithm>
#include "kit/stylemanager/hint.h"
#include "kit/styledform/formstylehook.h"
#include "kit/styledform/ncobjects.h"

namespace zk {

namespace {
// Undocumented messages with which the system's themed drawing asks for its own caption or frame
// to be painted; WndProc answers both with a repaint by the hook.
constexpr UINT WM_NCUAHDRAWCAPTION = 0x00AE;
constexpr UINT WM_NCUAHDRAWFRAME = 0x00AF;

// The four codes whose hover, press and click the hook runs itself. HTSYSMENU is left out, so a
// press on the caption icon stays with the default handling.
bool IsSystemButtonCode(int Code) {
    return Code == HTMINBUTTON || Code == HTMAXBUTTON || Code == HTCLOSE || Code == HTHELP;
}
// Relies on the sizing codes being consecutive, HTLEFT (10) to HTBOTTOMRIGHT (17); HTBORDER (18),
// the edge of a form that cannot be sized, falls outside.
bool IsBorderCode(int Code) {
    return Code >= HTLEFT && Code <= HTBOTTOMRIGHT;
}
// The casts to short keep the sign: on a monitor left of the primary one, a low word of 0xFFF6
// must become -10, not 65526.
TPoint LParamPoint(LPARAM L) {
    return {static_cast<short>(LOWORD(L)), static_cast<short>(HIWORD(L))};
}

// Whether an object still belongs to the styled form (items may be deleted between messages).
bool Owns(TzkStyledForm* S, TzkNCObject* O) {
    // O is only compared, not dereferenced, so a pointer to an object already deleted may be
    // passed. Callers rely on that and ask here before they use a remembered object.
    if (!S || !O)
        return false;
    for (int i = 0; i < S->Buttons()->Count(); ++i)
        if (S->Buttons()->Items(i)->NCObject() == O)
            return true;
    for (int i = 0; i < S->Tabs()->Count(); ++i)
        if (S->Tabs()->Items(i)->NCObject() == O)
            return true;
    return false;
}
} // namespace

// For a window at (100, 50) the screen point (130, 60) becomes (30, 10). Without a window handle
// the rectangle stays zero and the point comes back unchanged.
TPoint TzkFormStyleHook::NormalizePoint(TPoint P) const {
    RECT wr{};
    if (HWND h = Handle())
        GetWindowRect(h, &wr);
    return {P.X - wr.left, P.Y - wr.top};
}

// Takes a point in window coordinates. The tests run from the most specific part to the sizing
// edges and the first match wins, so their order decides wherever rectangles overlap.
int TzkFormStyleHook::GetHitTest(TPoint P) {
    TCustomForm* f = Form();
    if (!f || f->BorderStyle() == bsNone)
        return HTCLIENT;
    HWND h = Handle();
    RECT wr;
    GetWindowRect(h, &wr);
    const int width = wr.right - wr.left, height = wr.bottom - wr.top;
    const TRect b = GetBorderSize();
    const int L = b.Left, R = b.Right, B = b.Bottom;
    if (FMainMenuBarHook && FMainMenuBarHook->BoundsRect().Contains(P))
        return HTMENU;
    // The layout pass, not the last paint, says where the parts are.
    FWidth = width, FHeight = height;
    if (LayoutStale())
        LayoutNC(b);
    TRect caption = FCaptionRect;
    // The top L pixels are cut off the caption so that they can fall through to the top edge and
    // corners below. The left border's width serves as the top edge's thickness because b.Top
    // holds the whole caption height.
    caption.Top = L;
    if (caption.Contains(P))
        return HTCAPTION;
    if (FCloseButtonRect.Contains(P))
        return HTCLOSE;
    if (FMaxButtonRect.Contains(P))
        return HTMAXBUTTON;
    if (FMinButtonRect.Contains(P))
        return HTMINBUTTON;
    if (FHelpButtonRect.Contains(P))
        return HTHELP;
    if (FSysMenuButtonRect.Contains(P))
        return HTSYSMENU;
    // Caption buttons and tabs answer HTCAPTION like the bare caption; the mouse handlers call
    // FindNCObject again to tell the two apart.
    TzkStyledForm* sf = StyledForm();
    if (sf && (sf->ShowButtons() || sf->ShowTabs()) && !IsIconic(h) && sf->FindNCObject(P))
        return HTCAPTION;
    // A maximized or minimized window offers no sizing edges, so what is left counts as client
    // area.
    if (IsZoomed(h) || IsIconic(h))
        return HTCLIENT;
    const TFormBorderStyle bs = f->BorderStyle();
    // Fixed-size borders answer HTBORDER, which the system does not turn into sizing, unlike the
    // edge codes below.
    if (bs == bsSingle || bs == bsDialog || bs == bsToolWindow) {
        TRect inside{L, L, width - R, height - B};
        return inside.Contains(P) ? HTCLIENT : HTBORDER;
    }
    // Corners and edges do not overlap. With L, R and B of 8 in an 800 x 600 window, (3, 3) is
    // HTTOPLEFT, (3, 300) HTLEFT and (400, 3) HTTOP.
    if (TRect{0, 0, L, L}.Contains(P))
        return HTTOPLEFT;
    if (TRect{width - R, 0, width, L}.Contains(P))
        return HTTOPRIGHT;
    if (TRect{0, height - B, L, height}.Contains(P))
        return HTBOTTOMLEFT;
    if (TRect{width - R, height - B, width, height}.Contains(P))
        return HTBOTTOMRIGHT;
    if (TRect{0, L, L, height - B}.Contains(P))
        return HTLEFT;
    if (TRect{width - R, L, width, height - B}.Contains(P))
        return HTRIGHT;
    if (TRect{L, height - B, width - R, height}.Contains(P))
        return HTBOTTOM;
    if (TRect{L, 0, width - R, L}.Contains(P))
        return HTTOP;
    return HTCLIENT;
}

// ---------------------------------------------------------------- system actions

void TzkFormStyleHook::Close() {
    // Sent as a system command rather than closing directly, so that it passes through the form's
    // own handling and, for an MDI child, MDIAfterMessage, which then tells the frame.
    if (HWND h = Handle())
        SendMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0);
}
void TzkFormStyleHook::Help() {
    if (HWND h = Handle())
        SendMessageW(h, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
}
void TzkFormStyleHook::Maximize() {
    HWND h = Handle();
    if (!h)
        return;
    // Cleared before the send, because the command resizes the window and moves the buttons away
    // from the pointer.
    FHotButton = FPressedButton = 0;
    SendMessageW(h, WM_SYSCOMMAND, IsZoomed(h) ? SC_RESTORE : SC_MAXIMIZE, 0);
}
void TzkFormStyleHook::Minimize() {
    HWND h = Handle();
    if (!h)
        return;
    FHotButton = FPressedButton = 0;
    SendMessageW(h, WM_SYSCOMMAND, IsIconic(h) ? SC_RESTORE : SC_MINIMIZE, 0);
}
void TzkFormStyleHook::Restore() {
    HWND h = Handle();
    if (!h)
        return;
    FHotButton = FPressedButton = 0;
    SendMessageW(h, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// ---------------------------------------------------------------- mouse

void TzkFormStyleHook::MouseEnter() {
    // A press may have been released outside the frame, unseen by the hook; forgetting it here
    // keeps a later release from completing an old click.
    FPressedButton = 0;
    FCapturedNCObject = nullptr;
}

void TzkFormStyleHook::MouseLeave() {
    TzkStyledForm* sf = StyledForm();
    // Ownership is checked first, as the object may have been deleted since the last mouse
    // message.
    if (Owns(sf, FActiveNCObject) && sf->IsVisibleNCObject(FActiveNCObject) && FActiveNCObject->Enabled())
        FActiveNCObject->MouseLeave();
    FActiveNCObject = FOldNCObject = FCapturedNCObject = nullptr;
    // (-1, -1) lies outside the bar, which makes it drop its hot item; MainMenuBarMessage uses the
    // same point.
    if (FMainMenuBarHook && FMainMenuBarHook->MouseInMainMenu())
        FMainMenuBarHook->MouseMove(-1, -1);
    if (FHotButton != 0) {
        FHotButton = FPressedButton = 0;
        InvalidateNC();
    }
}

void TzkFormStyleHook::ClearActiveObject() {
    TzkStyledForm* sf = StyledForm();
    if (Owns(sf, FActiveNCObject) && sf->IsVisibleNCObject(FActiveNCObject))
        FActiveNCObject->ResetMouseIn();
}

void TzkFormStyleHook::WMNCHitTest(TMessage& Message) {
    const TPoint p = NormalizePoint(LParamPoint(Message.LParam));
    int result = GetHitTest(p);
    // The handler is called after the hook's own hit test, with the point in window coordinates.
    // What result holds afterwards is returned, and the system passes that code back in WParam of
    // the non-client mouse messages.
    if (TzkStyledForm* sf = StyledForm())
        if (sf->OnHitTest)
            sf->OnHitTest(sf, p, result);
    Message.Result = result;
    Handled = true;
}

void TzkFormStyleHook::WMNCMouseMove(TMessage& Message) {
    const int code = static_cast<int>(Message.WParam);
    if (IsSystemButtonCode(code)) {
        if (code != FHotButton) {
            FHotButton = code;
            InvalidateNC();
        }
        Message.Result = 0;
        Handled = true;
    } else if (FHotButton != 0) {
        FHotButton = 0;
        InvalidateNC();
    }
    // This part runs over system buttons too: when the pointer goes from a caption object to the
    // close button, the object still has to get its MouseLeave.
    TzkStyledForm* sf = StyledForm();
    if (!sf || !(sf->ShowButtons() || sf->ShowTabs()) || IsIconic(Handle()))
        return;
    const TPoint p = NormalizePoint(LParamPoint(Message.LParam));
    TzkNCObject* o = sf->FindNCObject(p);
    FActiveNCObject = o;
    if (!Owns(sf, FOldNCObject))
        FOldNCObject = nullptr;
    // Going from A to B calls A's MouseLeave, then B's MouseEnter and MouseMove; further moves
    // inside B call MouseMove alone. A disabled object gets no calls but is still remembered as
    // the old one.
    if (o != FOldNCObject) {
        if (FOldNCObject && sf->IsVisibleNCObject(FOldNCObject) && FOldNCObject->Enabled())
            FOldNCObject->MouseLeave();
        if (o && o->Enabled()) {
            o->MouseEnter();
            o->MouseMove(p.X, p.Y);
        }
    } else if (o && o->Enabled()) {
        o->MouseMove(p.X, p.Y);
    }
    FOldNCObject = o;
}

void TzkFormStyleHook::WMNCLButtonDown(TMessage& Message) {
    const int code = static_cast<int>(Message.WParam);
    // The press is only recorded, and the action waits for WMNCLButtonUp. Passing the message on
    // would start the system's own button tracking, which draws its own buttons.
    if (IsSystemButtonCode(code)) {
        FPressedButton = code;
        FHotButton = code;
        InvalidateNC();
        Message.Result = 0;
        Handled = true;
        return;
    }
    TzkStyledForm* sf = StyledForm();
    if (!sf || !(sf->ShowButtons() || sf->ShowTabs()) || IsIconic(Handle()))
        return;
    if (sf->ShowHints() && sf->HintComponent())
        sf->HintComponent()->HideHint();
    const TPoint p = NormalizePoint(LParamPoint(Message.LParam));
    TzkNCObject* o = sf->FindNCObject(p);
    FActiveNCObject = o;
    if (!o)
        return; // moving and sizing are the platform's
    if (!Form()->Active() && GetActiveWindow() != Handle())
        SetActiveWindow(Handle());
    // A disabled object is captured as well and its press consumed, so that pressing it does not
    // start dragging the window.
    FCapturedNCObject = o;
    if (o->Enabled())
        o->MouseDown(p.X, p.Y);
    Message.Result = 0;
    Handled = true;
}

void TzkFormStyleHook::WMNCLButtonUp(TMessage& Message) {
    const int code = static_cast<int>(Message.WParam);
    // Kept in a local because the field is cleared and the button repainted as released before the
    // action runs.
    const int pressed = FPressedButton;
    if (FPressedButton != 0) {
        FPressedButton = 0;
        InvalidateNC();
    }
    TzkStyledForm* sf = StyledForm();
    if (sf && (sf->ShowButtons() || sf->ShowTabs()) && !IsIconic(Handle())) {
        const TPoint p = NormalizePoint(LParamPoint(Message.LParam));
        TzkNCObject* o = sf->FindNCObject(p);
        TzkNCObject* captured = Owns(sf, FCapturedNCObject) ? FCapturedNCObject : nullptr;
        FCapturedNCObject = nullptr;
        // A click needs press and release on the same object: pressed on A and released on B,
        // neither gets a MouseUp.
        if (o && o == captured && o->Enabled()) {
            o->MouseUp(p.X, p.Y);
            Message.Result = 0;
            Handled = true;
            return;
        }
    }
    if (code == HTCAPTION || code == HTSYSMENU || IsBorderCode(code))
        return;
    // Press, hover and release must agree. A press on close that slides to maximize leaves pressed
    // at HTCLOSE while code is HTMAXBUTTON, and nothing runs.
    if (pressed != 0 && FHotButton == pressed && code == pressed) {
        HWND h = Handle();
        switch (pressed) {
        case HTCLOSE:
            Close();
            break;
        case HTMAXBUTTON:
            if (IsZoomed(h))
                Restore();
            else
                Maximize();
            break;
        case HTMINBUTTON:
            if (IsIconic(h))
                Restore();
            else
                Minimize();
            break;
        case HTHELP:
            Help();
            break;
        }
    }
    Message.Result = 0;
    Handled = true;
}

void TzkFormStyleHook::WMNCLButtonDblClk(TMessage& Message) {
    const int code = static_cast<int>(Message.WParam);
    TzkStyledForm* sf = StyledForm();
    if (code == HTCAPTION && sf && (sf->ShowButtons() || sf->ShowTabs()) && !IsIconic(Handle())) {
        const TPoint p = NormalizePoint(LParamPoint(Message.LParam));
        // The second press of a quick pair arrives as a double-click instead of a button-down. It
        // is treated as a press and captured, so that the release after it counts as another
        // click.
        if (TzkNCObject* o = sf->FindNCObject(p)) {
            if (o->Enabled())
                o->MouseDown(p.X, p.Y);
            FCapturedNCObject = o;
            Message.Result = 0;
            Handled = true;
            return;
        }
    }
    // On the bare caption and the borders a double-click keeps its system meaning, such as
    // maximizing.
    if (code == HTCAPTION || IsBorderCode(code))
        return;
    Message.Result = 0;
    Handled = true;
}

void TzkFormStyleHook::WMNCActivate(TMessage& Message) {
    FFormActive = Message.WParam != 0;
    ClearActiveObject();
    // Skipping the default handling keeps the system from drawing its own caption, and the result
    // 1 lets a deactivation go ahead. An MDI child's message is left unhandled for the default
    // processing.
    if (Form()->FormStyle() != fsMDIChild) {
        Message.Result = 1;
        Handled = true;
    }
    InvalidateNC();
}

// ---------------------------------------------------------------- dispatch

void TzkFormStyleHook::WndProc(TMessage& Message) {
    // Must come before the border test: when the style stops drawing the frame, this call gives
    // the system its menu back.
    SyncNativeMenu(Message.Msg);
    if (!IsStyleBorder() || !Form()) {
        TMouseTrackControlStyleHook::WndProc(Message);
        return;
    }
    // Both helpers often only observe a message and return false, so it still reaches the switch.
    // Cases that return there bypass the inherited WndProc; those that break go on to it.
    if (MainMenuBarMessage(Message) || MDIMessage(Message)) {
        Handled = true;
        return;
    }
    switch (Message.Msg) {
    case WM_NCCALCSIZE:
        WMNCCalcSize(Message);
        return;
    case WM_NCHITTEST:
        WMNCHitTest(Message);
        return;
    case WM_NCMOUSEMOVE:
        TMouseTrackControlStyleHook::WndProc(Message); // tracking of the frame
        WMNCMouseMove(Message);
        return;
    case WM_NCLBUTTONDOWN:
        WMNCLButtonDown(Message);
        return;
    case WM_NCLBUTTONUP:
        WMNCLButtonUp(Message);
        return;
    case WM_NCLBUTTONDBLCLK:
        WMNCLButtonDblClk(Message);
        return;
    case WM_NCRBUTTONDOWN:
        if (TzkStyledForm* sf = StyledForm())
            if (sf->ShowHints() && sf->HintComponent())
                sf->HintComponent()->HideHint();
        break;
    case WM_MOUSEACTIVATE:
        // A press on a caption button whose pop-up is open: the pop-up closes as it loses the
        // activation, before the press arrives; the button is told the press is that close.
        if (HIWORD(Message.LParam) == WM_NCLBUTTONDOWN)
            if (TzkStyledForm* sf = StyledForm()) {
                // WM_MOUSEACTIVATE carries a hit-test code and the mouse message but no position,
                // so the cursor is asked. The cast gives null for a tab or an empty spot.
                POINT c;
                GetCursorPos(&c);
                if (auto* o = dynamic_cast<TzkNCButtonObject*>(sf->FindNCObject(NormalizePoint({c.x, c.y}))))
                    o->PressClosesDropDown = o->DroppedDown();
            }
        break;
    case WM_NCACTIVATE:
        WMNCActivate(Message);
        return;
    case WM_ACTIVATE:
        // For the form that owns an open drop-down, FFormActive stays as WM_NCACTIVATE left it.
        if (Form() != TzkStyledForm::DropDownOwnerForm())
            FFormActive = LOWORD(Message.WParam) != WA_INACTIVE;
        break;
    case WM_NCUAHDRAWCAPTION:
    case WM_NCUAHDRAWFRAME:
        InvalidateNC();
        Message.Result = 0;
        Handled = true;
        return;
    case WM_SETTEXT:
    case WM_SETICON: {
        // The system repaints its own caption when the text or icon changes; keep it from showing.
        HWND h = Handle();
        // With WS_VISIBLE cleared, the default procedure stores the new text or icon without
        // painting. Changing the bit this way does not itself hide the window, and the style read
        // here is put back afterwards.
        LONG style = GetWindowLongW(h, GWL_STYLE);
        if (style & WS_VISIBLE)
            SetWindowLongW(h, GWL_STYLE, style & ~WS_VISIBLE);
        CallDefaultProc(Message);
        if (style & WS_VISIBLE)
            SetWindowLongW(h, GWL_STYLE, style);
        InvalidateNC();
        Handled = true;
        return;
    }
    case WM_SYSCOMMAND:
        // The system uses the low four bits of the command itself: 0xF122 masked gives 0xF120,
        // SC_RESTORE.
        if ((Message.WParam & 0xFFF0) == SC_RESTORE)
            FRestoring = true;
        break;
    case WM_SHOWWINDOW:
        if (Message.WParam && FNeedsUpdate) {
            // Cleared before the call, so that a show message caused by UpdateForm does not run it
            // again.
            FNeedsUpdate = false;
            UpdateForm();
        }
        break;
    }
    TMouseTrackControlStyleHook::WndProc(Message);
}

void TzkFormStyleHook::AfterMessage(TMessage& Message) {
    if (!IsStyleBorder() || !Form())
        return;
    MDIAfterMessage(Message);
    HWND h = Handle();
    switch (Message.Msg) {
    case WM_WINDOWPOSCHANGED: {
        // Changes that arrive while FInChangeSize is set are skipped, since handling them would
        // call ChangeSize again from within.
        if (FInChangeSize || !h)
            break;
        auto* wp = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
        if ((wp->flags & SWP_SHOWWINDOW) && FNeedsUpdate)
            FNeedsUpdate = false;
        bool resized = false;
        if (!(wp->flags & SWP_NOMOVE))
            FLeft = wp->x, FTop = wp->y;
        if (!(wp->flags & SWP_NOSIZE)) {
            resized = wp->cx != FWidth || wp->cy != FHeight;
            FWidth = wp->cx, FHeight = wp->cy;
        }
        // SWP_FRAMECHANGED counts even when the size is the same; the menu and MDI code uses
        // exactly that to have the frame laid out again.
        if (resized || (wp->flags & SWP_FRAMECHANGED)) {
            ChangeSize();
            InvalidateNC();
        }
        break;
    }
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
        const TRect b = GetBorderSize();
        // Keeps room for the caption and the bottom border: with 31 and 8 the height cannot be
        // dragged below 39, while a larger minimum already set stays. The width is left alone.
        info->ptMinTrackSize.y = std::max<LONG>(info->ptMinTrackSize.y, b.Top + b.Bottom);
        break;
    }
    case WM_SIZE:
        // A minimized window other than the main form can stay visible as a small caption, as MDI
        // children do, and needs its frame painted.
        if (h && IsIconic(h) && (!Application || Application->MainForm() != Form()))
            InvalidateNC();
        break;
    }
}

} // namespace zk
