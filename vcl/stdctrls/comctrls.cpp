/*
 * Implements a status bar and an up-down control on top of the native common controls. Panel
 * setters store a value and pass the change through the collection to the bar, which sends edges
 * and texts to its window; an open BeginUpdate holds this back until the matching EndUpdate. The
 * fields hold the state while there is no window, and CreateWnd sends them to a new one. Options
 * that are window styles are applied in CreateParams and need RecreateWnd. The up-down's live
 * position is in its window and is copied back to FPosition before the window goes.
 */
#include "vcl/stdctrls/comctrls.h"
#include <algorithm>

namespace vcl {

// ---------------------------------------------------------------- TStatusPanel

int TStatusPanel::Index() const {
    // A linear search, so the number stays right after panels are inserted or deleted in front of
    // this one.
    return FCollection->IndexOf(this);
}

// AllPanels asks for new edges as well as texts. Otherwise just this panel is sent, unless an
// update is open: then the change is noted and EndUpdate refreshes the whole bar.
void TStatusPanel::Changed(bool AllPanels) {
    if (AllPanels)
        FCollection->Changed();
    else if (FCollection->FUpdateCount == 0)
        FCollection->FStatusBar->UpdatePanel(Index());
    else
        FCollection->FPending = true;
}

void TStatusPanel::SetText(const std::wstring& Value) {
    if (Value == FText)
        return;
    FText = Value;
    Changed(false);
}

void TStatusPanel::SetWidth(int Value) {
    if (Value == FWidth)
        return;
    FWidth = Value;
    // Edges are running sums of the widths, so a new width also moves the panels to the right and
    // the whole layout is sent.
    Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed(false);
}

void TStatusPanel::SetStyle(TStatusPanelStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
    if (Value == FBevel)
        return;
    FBevel = Value;
    Changed(false);
}

// Copies the fields directly and reports once instead of once per setter. A null source or one of
// another type changes nothing and gives false.
bool TStatusPanel::Assign(const TPersistent* Source) {
    auto p = dynamic_cast<const TStatusPanel*>(Source);
    if (!p)
        return false;
    FText = p->FText;
    FWidth = p->FWidth;
    FAlignment = p->FAlignment;
    FStyle = p->FStyle;
    FBevel = p->FBevel;
    Changed(true);
    return true;
}

// ---------------------------------------------------------------- TStatusPanels

TStatusPanel* TStatusPanels::Add() {
    return Insert(Count());
}

TStatusPanel* TStatusPanels::Insert(int Index) {
    // An index outside the list moves to the nearest end: with 3 panels, 10 appends at 3 and -1
    // inserts at 0.
    Index = std::clamp(Index, 0, Count());
    auto* p = new TStatusPanel(this);
    FItems.insert(FItems.begin() + Index, std::unique_ptr<TStatusPanel>(p));
    Changed();
    return p;
}

void TStatusPanels::Delete(int Index) {
    if (Index < 0 || Index >= Count())
        return;
    // Destroys the panel, so pointers to it end here.
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TStatusPanels::Clear() {
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

// Calls nest: after two BeginUpdate calls the first EndUpdate lowers the count to 1 and the second
// refreshes, provided something changed in between. A surplus call is ignored, which keeps the
// count from going below 0.
void TStatusPanels::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FPending)
        Changed();
}

int TStatusPanels::IndexOf(const TStatusPanel* Panel) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].get() == Panel)
            return i;
    return -1;
}

bool TStatusPanels::Assign(const TPersistent* Source) {
    auto s = dynamic_cast<const TStatusPanels*>(Source);
    if (!s)
        return false;
    // Inside an update the Add and Assign calls below set FPending and send nothing, so the bar is
    // refreshed once at the end.
    BeginUpdate();
    FItems.clear();
    for (int i = 0; i < s->Count(); ++i)
        Add()->Assign(s->Items(i));
    // Needed for an empty source: the loop does not run then, yet the removed panels must leave
    // the bar.
    FPending = true;
    EndUpdate();
    return true;
}

void TStatusPanels::Changed() {
    if (FUpdateCount > 0) {
        FPending = true;
        return;
    }
    // Cleared before the refresh, so that a later EndUpdate does not send the same change again.
    FPending = false;
    FStatusBar->UpdatePanels(true, true);
}

// ---------------------------------------------------------------- TCustomStatusBar

TCustomStatusBar::TCustomStatusBar(TComponent* AOwner)
    : TWinControl(AOwner), FPanels(std::make_unique<TStatusPanels>(this)),
      FCanvas(std::make_unique<TCanvas>()) {
    SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    FParentColor = false;
    FColor = clBtnFace;
    Brush()->SetColor(clBtnFace);
    SetBounds(0, 0, 150, 19);
    SetAlign(alBottom);
    ApplySystemFont();
}

TCustomStatusBar::~TCustomStatusBar() {
    Destroying();
}

// Replaces the name and height of Font and leaves its other attributes. If the system call fails,
// Font stays as it was.
void TCustomStatusBar::ApplySystemFont() {
    if (!FUseSystemFont)
        return;
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof(ncm);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        return;
    // The metrics are for the system DPI; the control's font is kept at its own.
    int height =
        MulDiv(ncm.lfStatusFont.lfHeight, CurrentPPI(), GetDeviceCaps(TWindowDC(nullptr), LOGPIXELSY));
    // With lfHeight -12 at a system DPI of 96 and a control at 144, the height is -12 * 144 / 96 =
    // -18; the minus sign, which means character height, is kept.
    Font()->SetName(ncm.lfStatusFont.lfFaceName);
    Font()->SetHeight(height);
}

void TCustomStatusBar::SetSimplePanel(bool Value) {
    if (Value == FSimplePanel)
        return;
    FSimplePanel = Value;
    UpdatePanels(true, true);
}

void TCustomStatusBar::SetSimpleText(const std::wstring& Value) {
    if (Value == FSimpleText)
        return;
    FSimpleText = Value;
    // Sent even while the panels are showing: the native bar keeps the simple text apart from the
    // parts, under SB_SIMPLEID.
    if (HandleAllocated())
        SendMessageW(Handle(), SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(FSimpleText.c_str()));
}

void TCustomStatusBar::SetSizeGrip(bool Value) {
    if (Value == FSizeGrip)
        return;
    FSizeGrip = Value;
    RecreateWnd();
}

void TCustomStatusBar::SetUseSystemFont(bool Value) {
    if (Value == FUseSystemFont)
        return;
    FUseSystemFont = Value;
    // Switching on overwrites Font at once; switching off leaves Font with the values it has.
    ApplySystemFont();
}

TRect TCustomStatusBar::PanelRect(int Index) {
    RECT r{};
    if (HandleAllocated())
        SendMessageW(Handle(), SB_GETRECT, Index, reinterpret_cast<LPARAM>(&r));
    return r;
}

void TCustomStatusBar::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SubClassOf = STATUSCLASSNAMEW;
    // The library's alignment places the bar, not the control itself.
    Params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NOMOVEY;
    if (FSizeGrip)
        Params.Style |= SBARS_SIZEGRIP;
}

void TCustomStatusBar::CreateWnd() {
    TWinControl::CreateWnd();
    // Changes made before this point stopped at the handle test in UpdatePanels; the stored panels
    // or simple text go to the new window here.
    UpdatePanels(true, true);
}

// Does nothing without a window, in simple mode or for an index outside the list, such as the -1
// Index() gives for an unlisted panel. CreateWnd and SetSimplePanel send the panels later.
void TCustomStatusBar::UpdatePanel(int Index) {
    if (!HandleAllocated() || FSimplePanel || Index < 0 || Index >= FPanels->Count())
        return;
    TStatusPanel* p = FPanels->Items(Index);
    // The part number is in the low byte and the drawing flags are above it: panel 2 raised gives
    // 2 | 0x0200 = 0x0202. A lowered panel needs no flag.
    WPARAM flags = static_cast<WPARAM>(Index);
    if (p->Bevel() == pbNone)
        flags |= SBT_NOBORDERS;
    if (p->Bevel() == pbRaised)
        flags |= SBT_POPOUT;
    if (p->Style() == psOwnerDraw) {
        // For an owner-drawn part the LPARAM is a free value instead of text; the painting then
        // arrives in Dispatch as CN_DRAWITEM.
        SendMessageW(Handle(), SB_SETTEXTW, flags | SBT_OWNERDRAW, reinterpret_cast<LPARAM>(p));
        return;
    }
    // A tab before the text centres it, two align it right.
    std::wstring text = p->Text();
    if (p->Alignment() == taCenter)
        text = L"\t" + text;
    if (p->Alignment() == taRightJustify)
        text = L"\t\t" + text;
    SendMessageW(Handle(), SB_SETTEXTW, flags, reinterpret_cast<LPARAM>(text.c_str()));
}

// Widths 50, 80 and 60 give 50, 130 and -1: the last width is not used. Without panels the result
// is a single -1, because the native bar still needs one part.
std::vector<int> TCustomStatusBar::PanelEdges() const {
    // Right edges; the last panel reaches the end of the bar (-1).
    std::vector<int> edges(std::max(1, FPanels->Count()), -1);
    int x = 0;
    for (int i = 0; i + 1 < FPanels->Count(); ++i) {
        x += FPanels->Items(i)->Width();
        edges[i] = x;
    }
    return edges;
}

void TCustomStatusBar::UpdatePanels(bool UpdateRects, bool UpdateText) {
    if (!HandleAllocated())
        return;
    HWND w = Handle();
    SendMessageW(w, SB_SIMPLE, FSimplePanel, 0);
    // Edges and panel texts are not sent in simple mode; SetSimplePanel calls here again on
    // leaving it and sends them.
    if (FSimplePanel) {
        SendMessageW(w, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(FSimpleText.c_str()));
        return;
    }
    // Parts come before texts, since a text needs an existing part to go to.
    if (UpdateRects) {
        std::vector<int> edges = PanelEdges();
        SendMessageW(w, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    }
    if (UpdateText) {
        // The one part left without panels would otherwise keep the text of a deleted panel.
        if (FPanels->Count() == 0)
            SendMessageW(w, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L""));
        for (int i = 0; i < FPanels->Count(); ++i)
            UpdatePanel(i);
    }
}

// Dispatch has already given the canvas the DC and the bar's font and brush; without a handler the
// panel is filled with that brush.
void TCustomStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
    if (OnDrawPanel.Assigned())
        OnDrawPanel(this, Panel, Rect);
    else
        FCanvas->FillRect(Rect);
}

void TCustomStatusBar::Dispatch(TMessage& Message) {
    if (Message.Msg == CN_DRAWITEM) {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam);
        // For a status bar itemID is the part number, which is also the panel's index.
        int index = static_cast<int>(dis->itemID);
        if (index >= 0 && index < FPanels->Count()) {
            TSaveDCGuard saved(dis->hDC);
            TCanvasDCGuard lent(*FCanvas, dis->hDC);
            // Assigned again for each panel drawn, so a font or brush changed by one OnDrawPanel
            // call does not carry over to the next panel.
            FCanvas->Font()->Assign(Font());
            FCanvas->Brush()->Assign(Brush());
            DrawPanel(FPanels->Items(index), dis->rcItem);
        }
        Message.Result = TRUE;
        return;
    }
    TWinControl::Dispatch(Message);
    // The bar does not size itself (CCS_NORESIZE), and the native control recomputes its parts
    // only when they are set to new edges (the same ones are skipped): the last panel's end is
    // given as the new width, so that it reaches the new end at once.
    if (Message.Msg == WM_SIZE && HandleAllocated() && !FSimplePanel) {
        std::vector<int> edges = PanelEdges();
        // In a bar 400 wide, widths 50, 80 and 60 give 50, 130 and 400 here, where UpdatePanels
        // sends -1 as the last edge.
        edges.back() = ClientWidth();
        SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    }
}

// ---------------------------------------------------------------- TCustomUpDown

TCustomUpDown::TCustomUpDown(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(TControlStyle{csDoubleClicks, csFixedWidth});
    SetBounds(0, 0, GetSystemMetrics(SM_CXVSCROLL), 25);
}

TCustomUpDown::~TCustomUpDown() {
    // Must come first: the csDestroying state keeps SetAssociate from creating the window again.
    // Dropping the associate also takes back the free notification registered with it.
    Destroying();
    SetAssociate(nullptr);
}

// When the associate's text gives no valid position, the last known one in FPosition is returned.
int TCustomUpDown::Position() const {
    if (HWND w = WindowHandle()) {
        BOOL error = FALSE;
        LRESULT r = SendMessageW(w, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error));
        // The error is about the buddy's text; without a buddy (Wine reports one then) the
        // control's own position stands.
        if (!error || !FAssociate)
            return static_cast<int>(r);
    }
    return FPosition;
}

void TCustomUpDown::SetMin(int Value) {
    if (Value == FMin)
        return;
    FMin = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, UDM_SETRANGE32, FMin, FMax);
}

void TCustomUpDown::SetMax(int Value) {
    if (Value == FMax)
        return;
    FMax = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, UDM_SETRANGE32, FMin, FMax);
}

void TCustomUpDown::SetPosition(int Value) {
    // The bounds are put in order first because Min may be above Max, and std::clamp needs a low
    // bound not above the high one: Min 100 and Max 0 accept 0 to 100.
    Value = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
    FPosition = Value;
    // With a buddy the control writes the position into the buddy's text.
    if (HWND w = WindowHandle())
        SendMessageW(w, UDM_SETPOS32, 0, Value);
}

void TCustomUpDown::SetIncrement(int Value) {
    if (Value == FIncrement || Value == 0)
        return;
    FIncrement = Value;
    if (HWND w = WindowHandle()) {
        // The window gets the amount without its sign, as a single acceleration step that applies
        // from 0 seconds on.
        UDACCEL accel{0, static_cast<UINT>(std::abs(Value))};
        SendMessageW(w, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    }
}

void TCustomUpDown::SetAssociate(TWinControl* Value) {
    if (Value == FAssociate)
        return;
    if (Value == this)
        return;
    if (FAssociate)
        FAssociate->RemoveFreeNotification(this);
    FAssociate = Value;
    // Asks for the opRemove call by which Notification drops the pointer when the associate goes.
    if (Value)
        Value->FreeNotification(this);
    // CreateParams sets an alignment style just when there is an associate, so gaining or losing
    // one needs a new window.
    if (HandleAllocated() && !ComponentState().Contains(csDestroying))
        RecreateWnd();
}

// This setter and the next four change window styles, hence the new window. The position survives
// through DestroyWnd and CreateWnd.
void TCustomUpDown::SetAlignButton(TUDAlignButton Value) {
    if (Value == FAlignButton)
        return;
    FAlignButton = Value;
    RecreateWnd();
}

void TCustomUpDown::SetOrientation(TUDOrientation Value) {
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    RecreateWnd();
}

void TCustomUpDown::SetWrap(bool Value) {
    if (Value == FWrap)
        return;
    FWrap = Value;
    RecreateWnd();
}

void TCustomUpDown::SetArrowKeys(bool Value) {
    if (Value == FArrowKeys)
        return;
    FArrowKeys = Value;
    RecreateWnd();
}

void TCustomUpDown::SetThousands(bool Value) {
    if (Value == FThousands)
        return;
    FThousands = Value;
    RecreateWnd();
}

void TCustomUpDown::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FAssociate) {
        FAssociate = nullptr;
        // The native control must forget the buddy's window too, not just this object its pointer.
        if (HWND w = WindowHandle())
            SendMessageW(w, UDM_SETBUDDY, 0, 0);
    }
}

void TCustomUpDown::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SubClassOf = UPDOWN_CLASSW;
    Params.Style |= UDS_SETBUDDYINT;
    if (FArrowKeys)
        Params.Style |= UDS_ARROWKEYS;
    if (FWrap)
        Params.Style |= UDS_WRAP;
    if (FOrientation == udHorizontal)
        Params.Style |= UDS_HORZ;
    // The native style is the reverse of the property.
    if (!FThousands)
        Params.Style |= UDS_NOTHOUSANDS;
    if (FAssociate)
        Params.Style |= FAlignButton == udLeft ? UDS_ALIGNLEFT : UDS_ALIGNRIGHT;
}

void TCustomUpDown::CreateWnd() {
    TWinControl::CreateWnd();
    HWND w = WindowHandle();
    // The range goes in before the position, which the control would otherwise limit to its
    // default range.
    SendMessageW(w, UDM_SETRANGE32, FMin, FMax);
    UDACCEL accel{0, static_cast<UINT>(std::abs(FIncrement))};
    SendMessageW(w, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    // The buddy first: the position then shows in its text.
    if (FAssociate)
        SendMessageW(w, UDM_SETBUDDY, reinterpret_cast<WPARAM>(FAssociate->Handle()), 0);
    SendMessageW(w, UDM_SETPOS32, 0, FPosition);
}

void TCustomUpDown::DestroyWnd() {
    if (WindowHandle())
        FPosition = Position();
    TWinControl::DestroyWnd();
}

// Either handler can refuse. OnChangingEx is not asked once OnChanging has refused.
bool TCustomUpDown::CanChange(int NewValue, TUpDownDirection Direction) {
    bool allow = true;
    OnChanging(this, allow);
    if (allow)
        OnChangingEx(this, allow, NewValue, Direction);
    return allow;
}

void TCustomUpDown::Click(TUDBtnType Button) {
    OnClick(this, Button);
}

void TCustomUpDown::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CN_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(Message.LParam);
        if (hdr->code == UDN_DELTAPOS) {
            // The new value passed on is the plain sum iPos + iDelta, not limited to the range:
            // 100 + 1 is passed as 101 even if Max is 100.
            auto* nm = reinterpret_cast<NMUPDOWN*>(Message.LParam);
            TUpDownDirection dir = nm->iDelta > 0 ? updUp : nm->iDelta < 0 ? updDown : updNone;
            // Non-zero keeps the position.
            Message.Result = CanChange(nm->iPos + nm->iDelta, dir) ? 0 : 1;
            return;
        }
        break;
    }
    case CN_HSCROLL:
    case CN_VSCROLL:
        if (LOWORD(Message.WParam) == SB_THUMBPOSITION) {
            // FPosition still has the last value set or reported, so comparing gives the button: 5
            // to 6 is btNext, 6 to 5 is btPrev, and an equal value gives no click.
            int old = FPosition;
            FPosition = Position();
            if (FPosition != old)
                Click(FPosition > old ? btNext : btPrev);
        }
        Message.Result = 0;
        return;
    }
    TWinControl::Dispatch(Message);
}

} // namespace vcl
