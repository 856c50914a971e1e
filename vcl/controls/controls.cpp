#include "vcl/controls/controls.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include "vcl/controls/appservices.h"
#include "vcl/core/sysutils.h"
#include "vcl/themes/themes.h"

namespace vcl {

namespace {

// The control that last got CM_MOUSEENTER. It is not owned: the destructor and RemoveControl clear
// it, so no later leave message goes to a control that is gone.
TControl* g_MouseControl = nullptr;
THintMessageHandler g_HintMessageHandler = nullptr;
// Set while a windowless control has the mouse. Windows gives the capture to a window, so the
// parent's window holds it and this pointer says which child it is meant for.
TControl* g_CaptureControl = nullptr;
// The control whose window is being created: its first messages arrive before the window
// property that maps the handle to the control exists.
thread_local TWinControl* g_CreationControl = nullptr;

const wchar_t* ControlProp() {
    // The atom is added once and then takes the place of the property name in SetPropW, GetPropW
    // and RemovePropW, so all three must get it from here.
    static ATOM atom = GlobalAddAtomW(L"ZelkovaControl");
    return MAKEINTATOM(atom);
}

bool IsWindowed(const TControl* c) {
    return dynamic_cast<const TWinControl*>(c) != nullptr;
}

} // namespace

// ---------------------------------------------------------------- helpers

TShiftState KeysToShiftState(WPARAM Keys) {
    TShiftState s;
    if (Keys & MK_SHIFT)
        s.Include(ssShift);
    if (Keys & MK_CONTROL)
        s.Include(ssCtrl);
    if (Keys & MK_LBUTTON)
        s.Include(ssLeft);
    if (Keys & MK_RBUTTON)
        s.Include(ssRight);
    if (Keys & MK_MBUTTON)
        s.Include(ssMiddle);
    // Mouse messages carry Shift, Ctrl and the buttons in WParam but not Alt, so Alt is read from
    // the keyboard state.
    if (GetKeyState(VK_MENU) < 0)
        s.Include(ssAlt);
    return s;
}

TShiftState KeyboardStateToShiftState() {
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0)
        s.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0)
        s.Include(ssAlt);
    return s;
}

TWinControl* FindControl(HWND Handle) {
    if (!Handle)
        return nullptr;
    // A window that does not carry the property, such as one made outside this library, gives nil.
    // Callers must expect that.
    return static_cast<TWinControl*>(GetPropW(Handle, ControlProp()));
}

TWinControl* FindOwningControl(HWND Handle) {
    for (HWND w = Handle; w; w = GetParent(w))
        if (TWinControl* control = FindControl(w))
            return control;
    return nullptr;
}

TControl* GetCaptureControl() {
    TWinControl* w = FindControl(GetCapture());
    if (!w)
        return nullptr;
    // The recorded child counts only while its parent's window really has the system capture. When
    // the capture has moved to another window, the stale pointer is ignored.
    if (g_CaptureControl && g_CaptureControl->Parent() == w)
        return g_CaptureControl;
    return w;
}

void SetCaptureControl(TControl* Control) {
    // Forget the old windowless child first; a windowed control that takes the capture must not
    // leave it recorded.
    g_CaptureControl = nullptr;
    if (!Control) {
        ReleaseCapture();
        return;
    }
    if (auto w = dynamic_cast<TWinControl*>(Control)) {
        SetCapture(w->Handle());
        return;
    }
    // A windowless control without a parent has no window to capture with, so the request does
    // nothing.
    if (Control->Parent()) {
        SetCapture(Control->Parent()->Handle());
        g_CaptureControl = Control;
    }
}

TControl* GetMouseControl() {
    return g_MouseControl;
}

void SetMouseControl(TControl* Control) {
    if (Control == g_MouseControl)
        return;
    TControl* old = g_MouseControl;
    // The new value is stored before the leave message goes out. A handler that asks for the mouse
    // control, or calls SetMouseControl itself, then sees the current state and not the old
    // control.
    g_MouseControl = Control;
    if (old)
        old->Perform(CM_MOUSELEAVE);
    // The leave handler may have moved the mouse control elsewhere. Enter is sent only if this
    // control still holds the place, so enter and leave stay paired.
    if (Control && g_MouseControl == Control)
        Control->Perform(CM_MOUSEENTER);
    if (!Control && g_HintMessageHandler) {
        TMessage leave{WM_MOUSELEAVE, 0, 0, 0};
        g_HintMessageHandler(nullptr, leave);
    }
}

void SetHintMessageHandler(THintMessageHandler Handler) {
    g_HintMessageHandler = Handler;
}

// ---------------------------------------------------------------- TMargins

bool TMargins::Assign(const TPersistent* Source) {
    auto m = dynamic_cast<const TMargins*>(Source);
    if (!m)
        return false;
    Set(m->FLeft, m->FTop, m->FRight, m->FBottom);
    return true;
}

bool TSizeConstraints::Assign(const TPersistent* Source) {
    auto c = dynamic_cast<const TSizeConstraints*>(Source);
    if (!c)
        return false;
    FMinWidth = c->FMinWidth;
    FMinHeight = c->FMinHeight;
    FMaxWidth = c->FMaxWidth;
    FMaxHeight = c->FMaxHeight;
    return true;
}

void TMargins::Set(int l, int t, int r, int b) {
    // Equal values return early and do not fire OnChange, which in a control can start a realign
    // of the parent.
    if (l == FLeft && t == FTop && r == FRight && b == FBottom)
        return;
    FLeft = l;
    FTop = t;
    FRight = r;
    FBottom = b;
    OnChange(this);
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // Perform and StdWndProc both call WindowProc, so replacing it intercepts a control's
    // messages. The lambda calls the virtual WndProc, so overrides of derived classes are reached.
    WindowProc = [this](TMessage& m) { WndProc(m); };
    // A font changed directly is the control's own from then on and stops following the parent.
    // Code that copies or scales the font internally takes this handler off first, or it would
    // clear FParentFont.
    FFont.OnChange = [this](TObject*) {
        FParentFont = false;
        Perform(CM_FONTCHANGED);
    };
    FMargins.OnChange = [this](TObject*) {
        if (FAlignWithMargins)
            RequestAlign();
    };
}

TControl::~TControl() {
    Destroying();
    if (g_MouseControl == this)
        g_MouseControl = nullptr;
    // This branch is for a windowless holder. The parent's window would otherwise keep the capture
    // for a child that no longer exists.
    if (g_CaptureControl == this) {
        g_CaptureControl = nullptr;
        ReleaseCapture();
    }
    if (FParent)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent)
        return;
    // Only the direct case is refused here: a control as its own parent. The old parent lets go
    // before the new one takes the control, so it is never in two child lists.
    if (AParent == this)
        throw EInvalidOperation(L"A control cannot have itself as its parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::UpdateBoundsFields(int ALeft, int ATop, int AWidth, int AHeight) {
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Asked only when the size changes; a pure move skips OnCanResize and the constraints.
    // CheckNewSize may alter both values, so the comparison with the present bounds comes after
    // it.
    if ((AWidth != FWidth || AHeight != FHeight) && !CheckNewSize(AWidth, AHeight))
        return;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    bool resized = AWidth != FWidth || AHeight != FHeight;
    // Both the old and the new area need repainting, hence one call before and one after the
    // fields change. A windowed control is not affected, as InvalidateControl returns for it.
    InvalidateControl(FVisible);
    UpdateBoundsFields(ALeft, ATop, AWidth, AHeight);
    InvalidateControl(FVisible);
    RequestAlign();
    if (resized && !ComponentState().Contains(csLoading))
        Resize();
}

TRect TControl::ClientRect() {
    return {0, 0, FWidth, FHeight};
}

void TControl::SetClientSize(int AWidth, int AHeight) {
    TRect r = ClientRect();
    // Adds the difference between outer and client size. With an outer width of 500, a client
    // width of 484 and 600 wanted, the new outer width is 500 - 484 + 600 = 616.
    SetBounds(FLeft, FTop, FWidth - r.Width() + AWidth, FHeight - r.Height() + AHeight);
}

TPoint TControl::ClientOrigin() {
    if (!FParent)
        return {FLeft, FTop};
    // Walks up until a parent with a window answers in screen coordinates. With that parent at
    // (100, 200), a control at (10, 20) gives (110, 220).
    TPoint o = FParent->ClientOrigin();
    return {o.X + FLeft, o.Y + FTop};
}

TPoint TControl::ClientToParent(TPoint P, TWinControl* AParent) {
    if (!AParent)
        AParent = FParent;
    // Goes through screen coordinates, so AParent need not be a direct parent. With neither
    // AParent nor a parent the screen point is returned.
    TPoint s = ClientToScreen(P);
    return AParent ? AParent->ScreenToClient(s) : s;
}

void TControl::SetAlign(TAlign Value) {
    if (Value == FAlign)
        return;
    FAlign = Value;
    RequestAlign();
}

void TControl::SetAlignWithMargins(bool Value) {
    if (Value == FAlignWithMargins)
        return;
    FAlignWithMargins = Value;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (FParent && (FAlign != alNone || FAlignWithMargins))
        FParent->Realign();
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    if (!Value)
        InvalidateControl(true);
    FVisible = Value;
    Perform(CM_VISIBLECHANGED, Value);
    // AlignControls skips hidden controls, so siblings take over the space of one that is hidden
    // and give it back when it shows again.
    if (FParent && FAlign != alNone)
        FParent->Realign();
}

bool TControl::Showing() const {
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetParentFont(bool Value) {
    if (Value == FParentFont)
        return;
    FParentFont = Value;
    // Switching back to the parent's font fetches it at once. Switching off keeps the present font
    // and sends nothing.
    if (Value && FParent)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor Value) {
    if (Value == FColor) {
        // Setting the colour it already has still counts as an explicit choice: the control stops
        // following its parent's colour, though nothing needs repainting.
        FParentColor = false;
        return;
    }
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
    if (Value == FParentColor)
        return;
    FParentColor = Value;
    if (Value && FParent)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetText(const std::wstring& Value) {
    if (Value == FText)
        return;
    FText = Value;
    Perform(CM_TEXTCHANGED);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Runs the handlers directly and returns when they are done. No message queue and no window is
    // involved, so this works for windowless controls and before a handle exists.
    TMessage m{Msg, WParam, LParam, 0};
    WindowProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& Message) {
    // The hint handler sees the message before the control does. A message sent on to a windowless
    // child passes here for the child, because ProcessMessage returns before it reaches this point
    // for the parent.
    if (g_HintMessageHandler && ((Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST) ||
                                 Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN))
        g_HintMessageHandler(this, Message);
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        FControlState.Include(csLButtonDown);
        break;
    case WM_LBUTTONUP:
        FControlState.Exclude(csLButtonDown);
        break;
    }
    Dispatch(Message);
}

void TControl::HandleMouseButton(TMessage& Message, TMouseButton Button, bool Down) {
    // The default handling comes first, so a native control has already moved its caret or
    // selection when the event handlers run.
    DefaultHandler(Message);
    TShiftState shift = KeysToShiftState(Message.WParam);
    if (Message.Msg == WM_LBUTTONDBLCLK || Message.Msg == WM_RBUTTONDBLCLK || Message.Msg == WM_MBUTTONDBLCLK)
        shift.Include(ssDouble);
    if (Down) {
        if (Button == mbLeft) {
            // With the capture the release arrives here even when the mouse has left the control.
            // csClicked remembers that the press began here; a release without it makes no click.
            if (FControlStyle.Contains(csCaptureMouse))
                SetMouseCapture(true);
            if (FControlStyle.Contains(csClickEvents))
                FControlState.Include(csClicked);
        }
        MouseDown(Button, shift, Message.XPos(), Message.YPos());
    } else {
        if (Button == mbLeft) {
            // Capture and csClicked are given up before Click, which runs program code that may
            // open another window or start a new press.
            if (FControlStyle.Contains(csCaptureMouse))
                SetMouseCapture(false);
            if (FControlState.Contains(csClicked)) {
                FControlState.Exclude(csClicked);
                // A release outside the client area ends the press without a click. Inside, Click
                // comes before MouseUp. The right and middle buttons reach MouseUp alone.
                if (ClientRect().Contains({Message.XPos(), Message.YPos()}))
                    Click();
            }
        }
        MouseUp(Button, shift, Message.XPos(), Message.YPos());
    }
}

void TControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        HandleMouseButton(Message, mbLeft, true);
        return;
    case WM_LBUTTONUP:
        HandleMouseButton(Message, mbLeft, false);
        return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        HandleMouseButton(Message, mbRight, true);
        return;
    case WM_RBUTTONUP:
        HandleMouseButton(Message, mbRight, false);
        return;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        HandleMouseButton(Message, mbMiddle, true);
        return;
    case WM_MBUTTONUP:
        HandleMouseButton(Message, mbMiddle, false);
        return;
    case WM_MOUSEMOVE:
        DefaultHandler(Message);
        MouseMove(KeysToShiftState(Message.WParam), Message.XPos(), Message.YPos());
        return;
    case WM_CANCELMODE:
        // The system asks for modal tracking to end, for example when a dialog opens. The capture
        // is released only if this control holds it.
        if (GetCaptureControl() == this)
            SetCaptureControl(nullptr);
        DefaultHandler(Message);
        return;
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
        Invalidate();
        return;
    case CM_VISIBLECHANGED:
        if (!IsWindowed(this))
            InvalidateControl(true);
        return;
    case CM_PARENTFONTCHANGED:
        if (FParentFont && FParent) {
            // The handler is moved out while the parent's font is copied, as it would mark the
            // font as the control's own. The CM_FONTCHANGED it would have sent is performed by
            // hand afterwards.
            auto handler = std::move(FFont.OnChange);
            FFont.OnChange = nullptr;
            FFont.Assign(FParent->Font());
            FFont.OnChange = std::move(handler);
            Perform(CM_FONTCHANGED);
        }
        return;
    case CM_PARENTCOLORCHANGED:
        if (FParentColor && FParent) {
            SetColor(FParent->Color());
            // SetColor clears FParentColor, so the flag is set again to keep following the parent.
            FParentColor = true;
        }
        return;

    case CM_MOUSEENTER:
        if (Message.LParam == 0)
            OnMouseEnter(this);
        return;
    case CM_MOUSELEAVE:
        if (Message.LParam == 0)
            OnMouseLeave(this);
        return;
    case CM_STYLECHANGED:
        UpdateStyleElements();
        return;
    }
    DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage& Message) {}

void TControl::InvalidateControl(bool IsVisible) {
    // Only a windowless control passes this check. Its rectangle is invalidated in the parent's
    // window, and an opaque control asks for no background erase, as it covers its whole area.
    if (!IsVisible || !FParent || IsWindowed(this) || !FParent->HandleAllocated())
        return;
    RECT r = BoundsRect();
    InvalidateRect(FParent->Handle(), &r, !FControlStyle.Contains(csOpaque));
}

void TControl::Invalidate() {
    InvalidateControl(FVisible);
}

void TControl::Update() {
    if (FParent)
        FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

int TControl::ScaleValue(int Value) const {
    // Rounds to the nearest integer and, in the default rounding mode, halves to the even one: at
    // a factor of 1.5, 5 becomes 8 (from 7.5) and 3 becomes 4 (from 4.5).
    return static_cast<int>(std::nearbyint(static_cast<double>(Value) * FScaleFactor));
}

void TControl::ScaleForPPI(int NewPPI) {
    if (NewPPI == FCurrentPPI || NewPPI <= 0 || ComponentState().Contains(csDesigning))
        return;
    ChangeScale(NewPPI, FCurrentPPI, true);
}

void TControl::ChangeScale(int M, int D, bool isDpiChange) {
    if (M == D || D == 0)
        return;
    int x = MulDiv(FLeft, M, D);
    int y = MulDiv(FTop, M, D);
    // The right edge is scaled and the new left subtracted, so neighbours that touched still
    // touch. At 144/96, left 3 and width 5 give x = 5 and a right edge of 12, hence width 7;
    // scaling the width alone would give 8 and overlap a neighbour that starts at 12.
    int w = FControlStyle.Contains(csFixedWidth) ? FWidth : MulDiv(FLeft + FWidth, M, D) - x;
    int h = FControlStyle.Contains(csFixedHeight) ? FHeight : MulDiv(FTop + FHeight, M, D) - y;
    FMargins.SetBounds(MulDiv(FMargins.Left(), M, D), MulDiv(FMargins.Top(), M, D),
                       MulDiv(FMargins.Right(), M, D), MulDiv(FMargins.Bottom(), M, D));
    if (!FParentFont) {
        // The font's handler is off while its height changes, so that CM_FONTCHANGED goes out
        // once, after the bounds are scaled as well. A font taken from the parent is left alone
        // here, since it arrives scaled with the parent's.
        auto handler = std::move(FFont.OnChange);
        FFont.OnChange = nullptr;
        FFont.SetHeight(MulDiv(FFont.Height(), M, D));
        FFont.OnChange = std::move(handler);
    }
    FScaleFactor = FScaleFactor * static_cast<float>(M) / static_cast<float>(D);
    // The factor grows with any scaling, the PPI only with a change of DPI: 96 scaled by 144/96
    // becomes 144.
    if (isDpiChange)
        FCurrentPPI = MulDiv(FCurrentPPI, M, D);
    SetBounds(x, y, w, h);
    if (!FParentFont)
        Perform(CM_FONTCHANGED);
}

void TControl::SetStyleName(const std::wstring& Value) {
    if (Value == FStyleName)
        return;
    FStyleName = Value;
    Perform(CM_STYLECHANGED);
}

std::wstring TControl::GetStyleName() const {
    // The nearest name counts, starting with the control itself, so a name on a form reaches the
    // controls in it that have none. Empty means that nobody in the chain set one.
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FStyleName.empty())
            return c->FStyleName;
    return {};
}

bool TControl::IsCustomStyleActive() const {
    TCustomStyleServices* s = StyleServices(this);
    return s && s->Enabled() && !s->IsSystemStyle();
}

void TControl::SetBiDiMode(TBiDiMode Value) {
    if (Value == FBiDiMode)
        return;
    FBiDiMode = Value;
    Perform(CM_BIDIMODECHANGED);
}

UINT TControl::DrawTextBiDiModeFlags(UINT Flags) const {
    if (UseRightToLeftAlignment()) {
        // Mirrors left and right. DT_LEFT is zero, so text with neither DT_RIGHT nor DT_CENTER is
        // left-aligned and gets DT_RIGHT; centred text stays centred.
        if (Flags & DT_RIGHT)
            Flags &= ~DT_RIGHT;
        else if (!(Flags & DT_CENTER))
            Flags |= DT_RIGHT;
    }
    if (UseRightToLeftReading())
        Flags |= DT_RTLREADING;
    return Flags;
}

void TControl::SetStyleElements(TStyleElements Value) {
    if (Value == FStyleElements)
        return;
    FStyleElements = Value;
    UpdateStyleElements();
}

bool TControl::MouseCapture() const {
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value) {
    // Compares with the real state, so a control that has already lost the capture does not
    // release one that another control has taken since.
    if (Value == MouseCapture())
        return;
    SetCaptureControl(Value ? this : nullptr);
}

// The click runs the control's own handler when it is not the action's, else the action.
void TControl::Click() {
    TBasicAction* action = Action();
    // ActionChange copies OnExecute into OnClick, so equal handlers mean the action's own. Those
    // go through the link, which lets an override of Execute run and also serves an action with no
    // handler at all.
    if (OnClick && action && !(OnClick == action->OnExecute))
        OnClick(this);
    else if (!ComponentState().Contains(csDesigning) && FActionLink)
        FActionLink->Execute();
    else
        OnClick(this);
}

bool TControl::ShowHint() const {
    if (FParentShowHint && FParent)
        return FParent->ShowHint();
    return FShowHint;
}

void TControl::SetShowHint(bool Value) {
    FShowHint = Value;
    FParentShowHint = false;
}

void TControl::SetAction(TBasicAction* Value) {
    if (Value == Action())
        return;
    if (!Value) {
        // Destroying the link unregisters it from the action. Caption, state and the other copied
        // values stay as they were.
        FActionLink.reset();
        return;
    }
    if (!FActionLink) {
        FActionLink = std::make_unique<TBasicActionLink>(this);
        FActionLink->OnChange = [this](TObject*) {
            // When the action itself is destroyed the link reports a change with Action() already
            // nil, and there is nothing to copy.
            if (Action())
                ActionChange(Action(), false);
        };
    }
    FActionLink->SetAction(Value);
    ActionChange(Value, ComponentState().Contains(csLoading));
}

void TControl::ActionChange(TObject* Sender, bool CheckDefaults) {
    auto* action = dynamic_cast<TCustomAction*>(Sender);
    if (!action)
        return;
    // With CheckDefaults a property is taken over only where the control still has its default. A
    // caption of its own stays, while an empty one is filled from the action.
    if (!CheckDefaults || Caption().empty())
        SetCaption(action->Caption());
    if (!CheckDefaults || Enabled())
        SetEnabled(action->Enabled());
    if (!CheckDefaults || FHint.empty())
        FHint = action->Hint();
    if (!CheckDefaults || Visible())
        SetVisible(action->Visible());
    if (!CheckDefaults || !OnClick)
        OnClick = action->OnExecute;
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    OnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    OnMouseUp(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    OnMouseMove(this, Shift, X, Y);
}
void TControl::Resize() {
    OnResize(this);
}

bool TControl::CanResize(int& NewWidth, int& NewHeight) {
    bool resize = true;
    OnCanResize(this, NewWidth, NewHeight, resize);
    return resize;
}

bool TControl::CheckNewSize(int& NewWidth, int& NewHeight) {
    // Works on copies, so the caller's values stay untouched when the change is refused. The
    // constraints come last and also limit a size that OnCanResize has altered.
    int w = NewWidth, h = NewHeight;
    if (!CanResize(w, h))
        return false;
    NewWidth = FConstraints.ConstrainWidth(w);
    NewHeight = FConstraints.ConstrainHeight(h);
    return true;
}

void TControl::Show() {
    // The request climbs the parents first, so that an override of ShowControl can bring the part
    // holding this control into view.
    if (FParent)
        FParent->ShowControl(this);
    SetVisible(true);
}

void TControl::Loaded() {
    TComponent::Loaded();
    // InsertControl skips these messages when the parent is still loading, so the parent's font,
    // colour and reading order are fetched now.
    if (FParent) {
        if (FParentFont)
            Perform(CM_PARENTFONTCHANGED);
        if (FParentColor)
            Perform(CM_PARENTCOLORCHANGED);
        // Controls that read as their parent does take its reading order (the others ignore this).
        Perform(CM_PARENTBIDIMODECHANGED);
    }
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    FBrush.SetColor(FColor);
}

TWinControl::~TWinControl() {
    Destroying();
    // Children go first, whoever owns them; each one leaves the list as it is destroyed.
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        delete child;
    }
    // With the children gone, the window is destroyed here, before ~TControl takes this control
    // out of its parent.
    DestroyHandle();
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle)
        return;
    if (Parent())
        Parent()->HandleNeeded();
    // Checked again because creating the parent's handle also creates those of its windowed
    // children, this one among them.
    if (!FHandle)
        CreateHandle();
}

void TWinControl::CreateHandle() {
    if (FHandle)
        return;
    CreateWnd();
    // The window is made without WS_VISIBLE and shown last, so that it appears in its place with
    // its children present. A top-level control is not shown here.
    UpdateZOrder();
    CreateChildHandles();
    if (Visible() && (Parent() || FParentWindow))
        SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::CreateChildHandles() {
    // Creating a window can run handlers that change FControls, hence the copy. A child that
    // already has a handle is passed over.
    for (TControl* c : std::vector<TControl*>(FControls))
        if (auto w = dynamic_cast<TWinControl*>(c); w && !w->FHandle)
            w->CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Caption = Text();
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    // A container does not paint over its child windows, and WS_EX_CONTROLPARENT lets dialog
    // keyboard navigation go into it.
    if (ControlStyle().Contains(csAcceptsControls)) {
        Params.Style |= WS_CLIPCHILDREN;
        Params.ExStyle |= WS_EX_CONTROLPARENT;
    }
    if (!Enabled() && !ComponentState().Contains(csDesigning))
        Params.Style |= WS_DISABLED;
    if (FTabStop)
        Params.Style |= WS_TABSTOP;
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    Params.WndParent = Parent() ? Parent()->Handle() : FParentWindow;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    // Windows start with InitWndProc, which binds handle and control and then replaces itself with
    // StdWndProc. An override of CreateParams that changes this breaks that binding.
    Params.WindowClass.lpfnWndProc = InitWndProc;
    Params.WindowClass.hInstance = GetModuleHandleW(nullptr);
    Params.WindowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Params.WinClassName = std::wstring(ClassName());
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    // A window that is not a child, such as a popup, gets its parent control's window as owner,
    // which keeps it above that window.
    if (!(params.Style & WS_CHILD) && !params.WndParent && Parent())
        params.WndParent = Parent()->Handle();
    if ((params.Style & WS_CHILD) && !params.WndParent)
        throw EInvalidOperation(L"Control '" + Name() + L"' has no parent window");

    HINSTANCE inst = params.WindowClass.hInstance;
    WNDCLASSW existing{};
    if (!params.SubClassOf.empty()) {
        // A wrapped native control: our class copies the system class and keeps its procedure.
        WNDCLASSW sys{};
        Win32Check(GetClassInfoW(nullptr, params.SubClassOf.c_str(), &sys), L"GetClassInfo");
        // DefaultHandler sends unhandled messages to this procedure, which is how a wrapped edit
        // or button keeps its native behaviour. Its extra bytes must be copied too, as that
        // procedure stores its data there.
        FDefWndProc = sys.lpfnWndProc;
        params.WindowClass.style = sys.style;
        params.WindowClass.cbClsExtra = sys.cbClsExtra;
        params.WindowClass.cbWndExtra = sys.cbWndExtra;
        params.WindowClass.hCursor = sys.hCursor;
        params.WindowClass.hbrBackground = sys.hbrBackground;
    }
    params.WindowClass.lpszClassName = params.WinClassName.c_str();
    // A class is registered once per name. Later windows of that name use the first registration,
    // so different class styles for single instances need a class name of their own.
    if (!GetClassInfoW(inst, params.WinClassName.c_str(), &existing))
        Win32Check(RegisterClassW(&params.WindowClass) != 0, L"RegisterClass");

    // InitWndProc reads this on the window's first message. It is cleared on both ways out, or the
    // next window created on this thread could be bound to the wrong control.
    g_CreationControl = this;
    HWND wnd = nullptr;
    try {
        CreateWindowHandle(params);
        wnd = FHandle;
    } catch (...) {
        g_CreationControl = nullptr;
        throw;
    }
    g_CreationControl = nullptr;
    Win32Check(wnd != nullptr, L"CreateWindowEx");
    // A native control starts with the system font, so it has to be told the control's font.
    if (!params.SubClassOf.empty())
        SendMessageW(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 0);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
    // Child windows get an id of their own: owner-draw messages name their control by it.
    static UINT_PTR nextChildId = 1000;
    HMENU id = (Params.Style & WS_CHILD) ? reinterpret_cast<HMENU>(nextChildId++) : nullptr;
    // Ids stay within 16 bits, the room WM_COMMAND has for them: after 65535 the count starts at
    // 1000 again.
    if (nextChildId > 0xFFFF)
        nextChildId = 1000;
    HWND wnd = CreateWindowExW(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(),
                               Params.Style, Params.X, Params.Y, Params.Width, Params.Height,
                               Params.WndParent, id, Params.WindowClass.hInstance, Params.Param);
    // InitWndProc has usually stored the handle already, during CreateWindowExW. This covers a
    // window that did not come through it.
    if (wnd && !FHandle)
        FHandle = wnd;
}

LRESULT CALLBACK TWinControl::InitWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* control = g_CreationControl;
    if (!control)
        return DefWindowProcW(Wnd, Msg, WParam, LParam);
    // Cleared before the message is handled, because WM_CREATE and its like may create further
    // windows, and those must not be bound to this control.
    g_CreationControl = nullptr;
    control->FHandle = Wnd;
    SetPropW(Wnd, ControlProp(), control);
    // Later messages go straight to StdWndProc. The first one is passed on by hand, or the control
    // would miss it.
    SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StdWndProc));
    return StdWndProc(Wnd, Msg, WParam, LParam);
}

LRESULT CALLBACK TWinControl::StdWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* control = FindControl(Wnd);
    // Reached once WMNCDestroy has removed the property: what still arrives no longer goes to a
    // control.
    if (!control)
        return DefWindowProcW(Wnd, Msg, WParam, LParam);
    TMessage m{Msg, WParam, LParam, 0};
    try {
        control->WindowProc(m);
    } catch (...) {
        // Exceptions never cross a window procedure.
        HandleApplicationException(control);
    }
    // After an exception the result set so far is returned, which is 0 unless a handler had
    // changed it.
    return m.Result;
}

void TWinControl::DestroyWnd() {
    // Windows destroys the child windows along with this one. Each library window clears its own
    // FHandle in WMNCDestroy.
    if (FHandle)
        DestroyWindow(FHandle);
}

void TWinControl::DestroyHandle() {
    if (!FHandle)
        return;
    // The state is set around the destruction so that handlers can tell a lost handle from a
    // control that is going away for good.
    IncludeState(csDestroyingHandle);
    DestroyWnd();
    ExcludeState(csDestroyingHandle);
    if (FHandle) { // the window was not ours to destroy
        RemovePropW(FHandle, ControlProp());
        FHandle = nullptr;
    }
}

void TWinControl::RecreateWnd() {
    if (FHandle)
        Perform(CM_RECREATEWND);
}

void TWinControl::CMRecreateWnd(TMessage&) {
    if (!FHandle)
        return;
    IncludeState(csRecreating);
    // The child windows go with the old window, and CreateHandle makes them again. csRecreating
    // tells handlers that a new window follows, so they can keep what only the window holds.
    DestroyHandle();
    ExcludeState(csRecreating);
    // A hidden control without any parent gets its window later, when Handle() is next asked for.
    if (Parent() || FParentWindow || Visible())
        HandleNeeded();
}

void TWinControl::SetParentWindow(HWND Value) {
    if (Value == FParentWindow)
        return;
    FParentWindow = Value;
    if (FHandle && !Parent())
        ::SetParent(FHandle, Value);
}

int TWinControl::IndexOfControl(const TControl* AControl) const {
    auto it = std::find(FControls.begin(), FControls.end(), AControl);
    return it == FControls.end() ? -1 : static_cast<int>(it - FControls.begin());
}

void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    // The parent must be set before the messages below, since their handlers read its font and
    // colour from FParent.
    AControl->FParent = this;
    if (!ComponentState().Contains(csLoading)) {
        if (AControl->FParentFont)
            AControl->Perform(CM_PARENTFONTCHANGED);
        if (AControl->FParentColor)
            AControl->Perform(CM_PARENTCOLORCHANGED);
        AControl->Perform(CM_PARENTBIDIMODECHANGED);
        // A control made at 96 PPI and put on a parent at 144 grows by half here, in bounds and in
        // its own font.
        if (AControl->CurrentPPI() != CurrentPPI())
            AControl->ScaleForPPI(CurrentPPI());
    }
    if (auto w = dynamic_cast<TWinControl*>(AControl)) {
        // A live parent needs a live child: an existing window is moved over, a missing one is
        // created. If the parent has no window yet, CreateChildHandles does this later.
        if (FHandle) {
            if (w->FHandle) {
                ::SetParent(w->FHandle, FHandle);
                w->UpdateZOrder();
            } else {
                w->CreateHandle();
            }
        }
    } else {
        AControl->Invalidate();
    }
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), TRUE);
    if (AControl->Align() != alNone || AControl->AlignWithMargins())
        Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
    int index = IndexOfControl(AControl);
    if (index < 0)
        return;
    if (g_MouseControl == AControl)
        g_MouseControl = nullptr;
    // Done while FParent is still set. A windowless control finds the window it has to invalidate
    // through its parent.
    if (auto w = dynamic_cast<TWinControl*>(AControl))
        w->DestroyHandle();
    else
        AControl->Invalidate();
    FControls.erase(FControls.begin() + index);
    AControl->FParent = nullptr;
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), FALSE);
    if (AControl->Align() != alNone && !ComponentState().Contains(csDestroying))
        Realign();
}

void TWinControl::SetChildOrder(TControl* Child, int Order) {
    int index = IndexOfControl(Child);
    if (index < 0)
        return;
    // Order counts after removal, so among three controls the highest place is 2 and a larger
    // request ends there. The place decides drawing, hit-testing and z-order.
    Order = std::clamp(Order, 0, ControlCount() - 1);
    FControls.erase(FControls.begin() + index);
    FControls.insert(FControls.begin() + Order, Child);
    if (auto w = dynamic_cast<TWinControl*>(Child))
        w->UpdateZOrder();
    else
        Child->Invalidate();
}

void TWinControl::Broadcast(TMessage& Message) {
    for (TControl* c : std::vector<TControl*>(FControls)) {
        Message.Result = c->Perform(Message.Msg, Message.WParam, Message.LParam);
        // A nonzero result ends the whole walk, also in the callers further up, so a handler that
        // returns one keeps the message from the controls that follow.
        if (Message.Result != 0)
            return;
        if (auto w = dynamic_cast<TWinControl*>(c)) {
            w->Broadcast(Message);
            if (Message.Result != 0)
                return;
        }
    }
}

namespace {
// The tab stops below Parent in Tab order, with Current in its place even when it is none (a group
// member the arrows reached): Tab goes on from where the focus is.
void CollectTabStops(TWinControl* Parent, TWinControl* Current, std::vector<TWinControl*>& Out) {
    for (int i = 0; i < Parent->ControlCount(); ++i)
        if (auto w = dynamic_cast<TWinControl*>(Parent->Controls(i)); w && w->Visible() && w->Enabled()) {
            if ((w->TabStop() && w->HoldsGroupTabStop()) || w == Current)
                Out.push_back(w);
            CollectTabStops(w, Current, Out);
        }
}
} // namespace

TWinControl* TWinControl::FindNextControl(TWinControl* Current, bool GoForward) {
    std::vector<TWinControl*> stops;
    CollectTabStops(this, Current, stops);
    if (stops.empty())
        return nullptr;
    auto it = std::find(stops.begin(), stops.end(), Current);
    int n = static_cast<int>(stops.size());
    int index = it == stops.end() ? (GoForward ? -1 : n) : static_cast<int>(it - stops.begin());
    index = ((GoForward ? index + 1 : index - 1) % n + n) % n;
    return stops[index];
}

void TWinControl::UpdateZOrder() {
    if (!FHandle || !Parent())
        return;
    // Later in the parent's list means higher in the z-order: go directly below the next
    // windowed sibling, or to the top when there is none.
    HWND insertAfter = HWND_TOP;
    const auto& list = Parent()->FControls;
    for (int i = Parent()->IndexOfControl(this) + 1; i < static_cast<int>(list.size()); ++i)
        if (auto w = dynamic_cast<TWinControl*>(list[i]); w && w->FHandle) {
            insertAfter = w->FHandle;
            break;
        }
    SetWindowPos(FHandle, insertAfter, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

TControl* TWinControl::ControlAtPos(TPoint P, bool AllowDisabled, bool AllowWinControls) {
    // Searches from the end, because later controls lie on top. P is in this control's client
    // coordinates. A disabled control is passed over unless allowed, so what lies below it can be
    // found.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (!AllowWinControls && IsWindowed(c))
            continue;
        if (!c->Visible() || (!c->Enabled() && !AllowDisabled))
            continue;
        if (c->BoundsRect().Contains(P))
            return c;
    }
    return nullptr;
}

void TWinControl::DisableAlign() {
    ++FAlignLevel;
}

void TWinControl::EnableAlign() {
    // Calls nest: the layout runs when the last one is undone, and only if something asked for it
    // in between.
    if (--FAlignLevel == 0 && FAlignPending)
        Realign();
}

void TWinControl::Realign() {
    if (FAlignLevel > 0 || ComponentState().Contains(csLoading)) {
        FAlignPending = true;
        return;
    }
    // Setting a child's bounds calls RequestAlign, which comes back here. The flag stops that
    // recursion, and it must be cleared on an exception as well, or the layout would never run
    // again.
    if (ControlState().Contains(csAligning))
        return;
    FAlignPending = false;
    IncludeState(csAligning);
    try {
        TRect r = ClientRect();
        AdjustClientRect(r);
        AlignControls(nullptr, r);
    } catch (...) {
        ExcludeState(csAligning);
        throw;
    }
    ExcludeState(csAligning);
}

void TWinControl::AlignControls(TControl*, TRect& Rect) {
    // Order of the class library: top, bottom, left, right, then client; within one kind the
    // list order.
    static constexpr TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign kind : order) {
        for (TControl* c : std::vector<TControl*>(FControls)) {
            if (c->Align() != kind || !c->Visible())
                continue;
            int ml = 0, mt = 0, mr = 0, mb = 0;
            if (c->AlignWithMargins()) {
                ml = c->Margins()->Left();
                mt = c->Margins()->Top();
                mr = c->Margins()->Right();
                mb = c->Margins()->Bottom();
            }
            int w = c->Width() + ml + mr, h = c->Height() + mt + mb;
            // Controls take their strip from Rect and leave the rest. In 500 by 300, a top panel
            // of height 40 gets 0 to 40, a left one of width 100 then spans 40 to 300, and a
            // client control fills 100,40 to 500,300. alClient takes nothing away, so several of
            // them lie over each other.
            TRect slot = Rect;
            switch (kind) {
            case alTop:
                slot.Bottom = slot.Top + h;
                Rect.Top += h;
                break;
            case alBottom:
                slot.Top = slot.Bottom - h;
                Rect.Bottom -= h;
                break;
            case alLeft:
                slot.Right = slot.Left + w;
                Rect.Left += w;
                break;
            case alRight:
                slot.Left = slot.Right - w;
                Rect.Right -= w;
                break;
            default:
                break;
            }
            // The margins are part of the strip but not of the control. In a strip too small for
            // them the size stops at zero.
            c->SetBounds(slot.Left + ml, slot.Top + mt, std::max(0, slot.Width() - ml - mr),
                         std::max(0, slot.Height() - mt - mb));
        }
    }
}

TRect TWinControl::ClientRect() {
    if (FHandle) {
        RECT r{};
        GetClientRect(FHandle, &r);
        return r;
    }
    return TControl::ClientRect();
}

TPoint TWinControl::ClientOrigin() {
    if (FHandle) {
        POINT p{0, 0};
        ::ClientToScreen(FHandle, &p);
        return p;
    }
    return TControl::ClientOrigin();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if ((AWidth != Width() || AHeight != Height()) && !CheckNewSize(AWidth, AHeight))
        return;
    if (ALeft == Left() && ATop == Top() && AWidth == Width() && AHeight == Height())
        return;
    if (FHandle && !IsIconic(FHandle)) {
        // WM_WINDOWPOSCHANGED brings the new bounds into the fields.
        SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        // Without a usable window no WM_SIZE will come, so layout and Resize run here. With one,
        // WMSize does both, and doing it here too would repeat them.
        bool resized = AWidth != Width() || AHeight != Height();
        UpdateBoundsFields(ALeft, ATop, AWidth, AHeight);
        if (resized) {
            Realign();
            if (!ComponentState().Contains(csLoading))
                Resize();
        }
    }
    RequestAlign();
}

void TWinControl::UpdateBoundsFromWindow() {
    // A minimized window reports a placeholder position. The fields keep the bounds it had before.
    if (!FHandle || IsIconic(FHandle))
        return;
    RECT r{};
    GetWindowRect(FHandle, &r);
    if (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) {
        HWND parent = GetParent(FHandle);
        // GetWindowRect gives screen coordinates, while a child's bounds are relative to its
        // parent's client area. Left-top and right-bottom are converted as two points.
        if (parent)
            MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    }
    UpdateBoundsFields(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TWinControl::SetEnabled(bool Value) {
    TControl::SetEnabled(Value);
}

void TWinControl::SetText(const std::wstring& Value) {
    if (Value == Text())
        return;
    TControl::SetText(Value);
    if (FHandle)
        SetWindowTextW(FHandle, Value.c_str());
}

bool TWinControl::Showing() const {
    // IsWindowVisible also looks at the parent windows, so a visible control on a hidden form is
    // not showing.
    return FHandle && IsWindowVisible(FHandle);
}

void TWinControl::Invalidate() {
    if (FHandle)
        InvalidateRect(FHandle, nullptr, !ControlStyle().Contains(csOpaque));
}

void TWinControl::Update() {
    if (FHandle)
        UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

void TWinControl::ChangeScale(int M, int D, bool isDpiChange) {
    if (M == D || D == 0)
        return;
    // All parts are scaled before one common layout. Aligning in between would mix scaled and
    // unscaled sizes.
    DisableAlign();
    try {
        TControl::ChangeScale(M, D, isDpiChange);
        for (TControl* c : std::vector<TControl*>(FControls))
            c->ChangeScale(M, D, isDpiChange);
        // Fonts follow after the scaling: children that use the parent's font fetch it now, in its
        // new height.
        for (TControl* c : FControls)
            if (c->ParentFont())
                c->Perform(CM_PARENTFONTCHANGED);
    } catch (...) {
        EnableAlign();
        throw;
    }
    EnableAlign();
}

void TWinControl::ScaleForPPI(int NewPPI) {
    if (NewPPI == CurrentPPI() || NewPPI <= 0 || ComponentState().Contains(csDesigning))
        return;
    ChangeScale(NewPPI, CurrentPPI(), true);
}

void TWinControl::SetParentBackground(bool Value) {
    if (Value == ParentBackground())
        return;
    TControlStyle s = ControlStyle();
    if (Value)
        s.Include(csParentBackground);
    else
        s.Exclude(csParentBackground);
    SetControlStyle(s);
    Invalidate();
}

void TWinControl::SetTabStop(bool Value) {
    if (Value == FTabStop)
        return;
    FTabStop = Value;
    if (FHandle) {
        LONG style = GetWindowLongW(FHandle, GWL_STYLE);
        SetWindowLongW(FHandle, GWL_STYLE, Value ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
    }
}

bool TWinControl::Focused() const {
    return FHandle && GetFocus() == FHandle;
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus() {
    if (Parent())
        Parent()->ShowControl(this);
    // The parents have had their chance to show the control, so this is tested afterwards. If it
    // still cannot take the focus, nothing happens and nothing is reported.
    if (CanFocus())
        ::SetFocus(Handle());
}

void TWinControl::ShowControl(TControl*) {
    if (Parent())
        Parent()->ShowControl(this);
}

void TWinControl::PaintWindow(HDC DC) {
    // A native control paints itself; the library's own windows draw nothing here (their
    // background is the erase step's).
    if (FDefWndProc != DefWindowProcW) {
        TMessage m{WM_PAINT, reinterpret_cast<WPARAM>(DC), 0, 0};
        DefaultHandler(m);
    }
}

void TWinControl::PaintControls(HDC DC, TControl* First) {
    bool started = First == nullptr;
    for (TControl* c : std::vector<TControl*>(FControls)) {
        if (!started) {
            if (c != First)
                continue;
            started = true;
        }
        if (IsWindowed(c) || !c->Visible())
            continue;
        RECT r = c->BoundsRect();
        if (!RectVisible(DC, &r))
            continue;
        TSaveDCGuard saved(DC);
        // The child draws with (0, 0) as its own corner and is clipped to its size. The guard
        // restores origin and clipping before the next child. List order puts later controls on
        // top, as in ControlAtPos.
        OffsetViewportOrgEx(DC, c->Left(), c->Top(), nullptr);
        IntersectClipRect(DC, 0, 0, c->Width(), c->Height());
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
    }
}

bool TWinControl::CanUseDwmBufferedPaint() {
    return Parent() && Parent()->ProvidesDwmBufferedPaint();
}

void TWinControl::PaintHandler(TMessage& Message) {
    HDC dc = Message.DC();
    std::optional<TPaintGuard> paint;
    // A DC in the message means painting into that one, for instance a bitmap. Otherwise the guard
    // opens the paint and lives to the end of the method, so that the windowless children use its
    // DC too.
    if (!dc) {
        paint.emplace(FHandle);
        dc = paint->DC();
    }
    bool hasWindowless = std::any_of(FControls.begin(), FControls.end(),
                                     [](TControl* c) { return !IsWindowed(c) && c->Visible(); });
    if (hasWindowless) {
        // Opaque windowless children cover their area: the window does not paint under them.
        TSaveDCGuard saved(dc);
        for (TControl* c : FControls)
            if (!IsWindowed(c) && c->Visible() && c->ControlStyle().Contains(csOpaque))
                ExcludeClipRect(dc, c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height());
        PaintWindow(dc);
    } else {
        PaintWindow(dc);
    }
    PaintControls(dc, nullptr);
}

void TWinControl::WndProc(TMessage& Message) {
    // A style hook that handles the message ends it here: the control does not see it, nor does
    // the after-hook.
    if (TStyleHookDispatch hook = GetStyleHookDispatch(); hook && hook(this, Message))
        return;
    ProcessMessage(Message);
    if (TStyleHookAfterDispatch after = GetStyleHookAfterDispatch())
        after(this, Message);
}

void TWinControl::ProcessMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
        // Runs before the move is delivered, so a control gets its enter message ahead of the
        // first move.
        TrackMouse(Message);
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        if (IsControlMouseMsg(Message))
            return;
        break;
    }
    TControl::WndProc(Message);
}

bool TWinControl::IsControlMouseMsg(TMessage& Message) {
    TControl* target = nullptr;
    TControl* capture = GetCaptureControl();
    TPoint p{Message.XPos(), Message.YPos()};
    // A child with the capture gets the message wherever the mouse is. If a control elsewhere
    // holds it, no child is looked for and the window handles the message itself.
    if (capture && capture != this && capture->Parent() == this && !IsWindowed(capture))
        target = capture;
    else if (!capture || capture == this)
        target = ControlAtPos(p, false);
    if (!target || IsWindowed(target))
        return false;
    // Coordinates become the child's own: (130, 50) over a child at (100, 40) arrives as (30, 10).
    // The casts keep negative values, which occur when a captured mouse is left of or above the
    // child.
    LPARAM lp = MAKELPARAM(static_cast<short>(p.X - target->Left()), static_cast<short>(p.Y - target->Top()));
    Message.Result = target->Perform(Message.Msg, Message.WParam, lp);
    return true;
}

void TWinControl::TrackMouse(TMessage& Message) {
    TControl* target = this;
    TControl* capture = GetCaptureControl();
    if (capture && capture->Parent() == this && !IsWindowed(capture)) {
        // While a windowless child holds the capture it keeps the mouse, inside or not.
        target = capture;
    } else if (TControl* c = ControlAtPos({Message.XPos(), Message.YPos()}, false)) {
        target = c;
    }
    if (!FTrackingMouse) {
        // Windows reports one leave per request, so the tracking is asked for again on the first
        // move after WMMouseLeave has cleared the flag.
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, FHandle, 0};
        FTrackingMouse = TrackMouseEvent(&tme) != FALSE;
    }
    SetMouseControl(target);
}

void TWinControl::WMMouseLeave(TMessage& Message) {
    FTrackingMouse = false;
    TControl* current = g_MouseControl;
    // A windowed child the mouse went into keeps it: entering a child window is a leave for its
    // parent, and the child tracks its own leave.
    if (current && (current == this || (current->Parent() == this && !IsWindowed(current)))) {
        POINT p;
        GetCursorPos(&p);
        // If the mouse is in fact still over this visible window, the leave is ignored and the
        // control under it keeps its state.
        if (WindowFromPoint(p) != FHandle || !IsWindowVisible(FHandle))
            SetMouseControl(nullptr);
    }
    DefaultHandler(Message);
}

// The native child a notification of the parent is about, or nil.
static TWinControl* NotificationTarget(HWND Parent, const TMessage& Message) {
    switch (Message.Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // Menu commands and the window's own scroll bars come with LParam 0. FindControl then
        // gives nil and the window handles the message itself.
        return FindControl(reinterpret_cast<HWND>(Message.LParam));
    case WM_NOTIFY:
        return FindControl(reinterpret_cast<NMHDR*>(Message.LParam)->hwndFrom);
    case WM_DRAWITEM:
        return FindControl(reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam)->hwndItem);
    case WM_MEASUREITEM: {
        // The item names its control by id only (the child may not know its handle yet).
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
        return item->CtlType == ODT_MENU ? nullptr
                                         : FindControl(GetDlgItem(Parent, static_cast<int>(item->CtlID)));
    }
    default:
        return nullptr;
    }
}

void TWinControl::Dispatch(TMessage& Message) {
    // Notifications go to the control they are about, as CN_ messages.
    if (TWinControl* target = NotificationTarget(FHandle, Message); target && target != this) {
        Message.Result = target->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    switch (Message.Msg) {
    case CN_CTLCOLORMSGBOX:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORDLG:
    case CN_CTLCOLORSCROLLBAR:
    case CN_CTLCOLORSTATIC: {
        // A native control paints its text and background in the control's font colour and colour.
        HDC dc = reinterpret_cast<HDC>(Message.WParam);
        SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
        SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(Color())));
        Message.Result = reinterpret_cast<LRESULT>(FBrush.Handle());
        return;
    }
    case WM_PAINT:
        WMPaint(Message);
        return;
    case WM_ERASEBKGND:
        WMEraseBkgnd(Message);
        return;
    case WM_WINDOWPOSCHANGED:
        WMWindowPosChanged(Message);
        return;
    case WM_SIZE:
        WMSize(Message);
        return;
    case WM_NCDESTROY:
        WMNCDestroy(Message);
        return;
    case WM_MOUSELEAVE:
        WMMouseLeave(Message);
        return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        WORD key = static_cast<WORD>(Message.WParam);
        KeyDown(key, KeyboardStateToShiftState());
        if (key == 0)
            return;
        Message.WParam = key;
        break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        WORD key = static_cast<WORD>(Message.WParam);
        KeyUp(key, KeyboardStateToShiftState());
        if (key == 0)
            return;
        Message.WParam = key;
        break;
    }
    case WM_CHAR: {
        wchar_t key = static_cast<wchar_t>(Message.WParam);
        KeyPress(key);
        if (key == 0)
            return;
        Message.WParam = key;
        break;
    }
    case WM_SETFOCUS: {
        DefaultHandler(Message);
        // Every control of the top-level parent hears which control has the focus now (default
        // buttons follow it), the form itself included when it takes the focus.
        TWinControl* root = this;
        while (root->Parent())
            root = root->Parent();
        if (!root->ComponentState().Contains(csDestroying)) {
            TMessage changed{CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(this), 0};
            root->Broadcast(changed);
        }
        OnEnter(this);
        return;
    }
    case WM_KILLFOCUS:
        DefaultHandler(Message);
        OnExit(this);
        return;
    case WM_GESTURE: {
        // Offered to the control as CM_GESTURE; one it leaves goes to the window's own handling.
        auto gesture = reinterpret_cast<HGESTUREINFO>(Message.LParam);
        GESTUREINFO gi{};
        gi.cbSize = sizeof(gi);
        if (GetGestureInfo(gesture, &gi)) {
            TGestureEventInfo info{gi.dwID, gi.dwFlags, {gi.ptsLocation.x, gi.ptsLocation.y},
                                   static_cast<int>(gi.ullArguments)};
            if (Perform(CM_GESTURE, 0, reinterpret_cast<LPARAM>(&info)) != 0) {
                CloseGestureInfoHandle(gesture);
                Message.Result = 0;
                return;
            }
        }
        DefaultHandler(Message);
        return;
    }
    case CM_ENABLEDCHANGED:
        CMEnabledChanged(Message);
        return;
    case CM_BIDIMODECHANGED:
        // The children that follow the parent's reading order hear of the change.
        TControl::Dispatch(Message);
        for (TControl* c : std::vector<TControl*>(FControls))
            c->Perform(CM_PARENTBIDIMODECHANGED);
        return;
    case CM_COLORCHANGED:
        CMColorChanged(Message);
        return;
    case CM_FONTCHANGED:
        CMFontChanged(Message);
        return;
    case CM_VISIBLECHANGED:
        CMVisibleChanged(Message);
        return;
    case CM_RECREATEWND:
        CMRecreateWnd(Message);
        return;
    }
    TControl::Dispatch(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
    // Ends in the copied system procedure or in DefWindowProcW. Without a window there is nobody
    // to ask, and Result stays as it is.
    if (FHandle)
        Message.Result = CallWindowProcW(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::WMPaint(TMessage& Message) {
    PaintHandler(Message);
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
    HDC dc = Message.DC();
    if (dc) {
        RECT r = ClientRect();
        ::FillRect(dc, &r, FBrush.Handle());
    }
    // Nonzero tells Windows that the background is done, so it is not erased again with the class
    // brush.
    Message.Result = 1;
}

void TWinControl::WMWindowPosChanged(TMessage& Message) {
    int oldWidth = Width(), oldHeight = Height();
    UpdateBoundsFromWindow();
    DefaultHandler(Message); // sends WM_SIZE and WM_MOVE
    if ((oldWidth != Width() || oldHeight != Height()) && !ComponentState().Contains(csLoading)) {
        // WM_SIZE came with the new size already; nothing else to do.
    }
}

void TWinControl::WMSize(TMessage& Message) {
    // The fields come first, because the layout and the Resize handlers read the new size from
    // them.
    UpdateBoundsFromWindow();
    DefaultHandler(Message);
    Realign();
    if (!ComponentState().Contains(csLoading))
        Resize();
}

void TWinControl::WMNCDestroy(TMessage& Message) {
    // The last message of a window. The default handling still needs FHandle; after it the
    // property and the handle are cleared, so that a later Handle() creates a new window.
    DefaultHandler(Message);
    if (FHandle)
        RemovePropW(FHandle, ControlProp());
    FHandle = nullptr;
    FTrackingMouse = false;
}

void TWinControl::WMDpiChangedAfterParent(TMessage& Message) {
    DefaultHandler(Message);
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
    if (FHandle)
        EnableWindow(FHandle, Enabled());
    TControl::Dispatch(Message);
}

void TWinControl::CMColorChanged(TMessage& Message) {
    // The brush changes before Invalidate, since the next erase and the colour answers to native
    // controls use it. Children are told as well, and those with ParentColor follow.
    FBrush.SetColor(Color());
    for (TControl* c : std::vector<TControl*>(FControls))
        c->Perform(CM_PARENTCOLORCHANGED);
    Invalidate();
}

void TWinControl::CMFontChanged(TMessage& Message) {
    // A native control draws with the font it was given, so it gets the new one. The library's own
    // windows read Font() when they paint.
    if (FHandle && FDefWndProc != DefWindowProcW)
        SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
    for (TControl* c : std::vector<TControl*>(FControls))
        c->Perform(CM_PARENTFONTCHANGED);
    Invalidate();
}

void TWinControl::CMVisibleChanged(TMessage& Message) {
    if (FHandle) {
        SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                     (Visible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                         SWP_NOACTIVATE);
    } else if (Visible() && Parent() && Parent()->HandleAllocated()) {
        CreateHandle();
    }
}

void TWinControl::KeyPress(wchar_t& Key) {
    OnKeyPress(this, Key);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
    OnKeyDown(this, Key, Shift);
}
void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
    OnKeyUp(this, Key, Shift);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Realign only notes requests during loading; they are carried out here, once for all of them.
    if (FAlignPending && FAlignLevel == 0)
        Realign();
}

// ---------------------------------------------------------------- TCustomControl, TGraphicControl

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}
TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(HDC DC) {
    // A paint nested in another (a control painting itself into another DC while it paints)
    // gives the canvas back to the outer paint's DC.
    TCanvasDCGuard lent(*FCanvas, DC);
    Paint();
}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}
TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_PAINT && Message.WParam) {
        TCanvasDCGuard lent(*FCanvas, Message.DC());
        Paint();
        return;
    }
    TControl::Dispatch(Message);
}

} // namespace vcl

namespace vcl {

namespace {
// Plain function pointers that the application and the style engine fill in. While they are nil,
// controls work without hooks, and exceptions end in the debug output.
TExceptionHandlerProc g_ExceptionHandler = nullptr;
TStyleHookDispatch g_StyleHookDispatch = nullptr;
TStyleHookAfterDispatch g_StyleHookAfterDispatch = nullptr;
} // namespace

void SetStyleHookAfterDispatch(TStyleHookAfterDispatch Dispatch) {
    g_StyleHookAfterDispatch = Dispatch;
}
TStyleHookAfterDispatch GetStyleHookAfterDispatch() {
    return g_StyleHookAfterDispatch;
}

void SetStyleHookDispatch(TStyleHookDispatch Dispatch) {
    g_StyleHookDispatch = Dispatch;
}
TStyleHookDispatch GetStyleHookDispatch() {
    return g_StyleHookDispatch;
}

void SetApplicationExceptionHandler(TExceptionHandlerProc Handler) {
    g_ExceptionHandler = Handler;
}

void HandleApplicationException(TObject* Sender) {
    // StdWndProc calls this from inside its catch block, so the handler can rethrow the current
    // exception to find out what it is.
    if (g_ExceptionHandler) {
        g_ExceptionHandler(Sender);
        return;
    }
    OutputDebugStringW(L"Unhandled exception in a window procedure\n");
}

} // namespace vcl
