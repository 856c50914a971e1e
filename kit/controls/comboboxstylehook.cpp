/*
 * Paints a combo box's frame, button and selected item in the active style, and the frame and
 * scroll bar of its dropped-down list. WndProc answers paint, erase and colour messages in the
 * control's place; AfterMessage invalidates the face once the control has handled a change, and
 * attaches the list on drop-down. The list is a window of its own, so it is subclassed with
 * ListProc, which finds its hook through a shared map. FList and the map entry must be set and
 * cleared together. In the push-button look the control paints its own face and the list is not
 * attached.
 */
#include "kit/controls/comboboxstylehook.h"
#include <commctrl.h>
#include <algorithm>
#include <unordered_map>
#include "kit/drawutils/systemchecks.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace {

// Without an edit part nothing else shows the chosen item, so PaintFace has to draw it.
bool HasEditPart(const TCustomComboBox* Combo) {
    return Combo->Style() == csDropDown || Combo->Style() == csSimple;
}

// Set while the hook's own BeginPaint runs: its erase step must not paint the face twice.
bool InHookPaint = false;

} // namespace

TzkComboBoxStyleHook::TzkComboBoxStyleHook(TWinControl* AControl) : TMouseTrackControlStyleHook(AControl) {}

TzkComboBoxStyleHook::~TzkComboBoxStyleHook() {
    // The map holds a bare pointer to this hook; left behind, the list's next message would reach
    // a destroyed object.
    DetachList();
}

TCustomComboBox* TzkComboBoxStyleHook::ComboBox() const {
    return dynamic_cast<TCustomComboBox*>(Control());
}

// WndProc and AfterMessage ask this first. The methods behind them use ComboBox() without a null
// test and depend on that order.
bool TzkComboBoxStyleHook::LeftToControl() const {
    return !Control()->StyleElements().Contains(seBorder) || !ComboBox();
}

// Covers painting only: WndProc still answers the colour messages in this look, while AfterMessage
// does nothing at all.
bool TzkComboBoxStyleHook::PaintLeftToControl() const {
    auto* kit = dynamic_cast<TzkCustomComboBox*>(Control());
    return kit && kit->IsPushButtonLook();
}

// The first match wins: an open list shows as pressed even though the control also has focus, and
// a focused control does not react to the mouse.
TzksCtrlState TzkComboBoxStyleHook::FaceState() const {
    TCustomComboBox* combo = ComboBox();
    if (!combo->Enabled())
        return zksDisabled;
    if (combo->DroppedDown())
        return zksPressed;
    if (combo->Focused())
        return zksFocused;
    if (MouseInControl() || MouseInNCArea())
        return zksHot;
    return zksNormal;
}

void TzkComboBoxStyleHook::PaintFace(HDC DC) {
    TCustomComboBox* combo = ComboBox();
    const int w = combo->Width(), h = combo->Height();
    if (w <= 0 || h <= 0)
        return;
    TCustomStyleServices* style = StyleServices();
    const TzksCtrlState state = FaceState();
    const int dpi = combo->CurrentPPI();
    TBitmap buffer;
    buffer.SetSize(w, h);
    TCanvas* c = buffer.Canvas();
    HDC bufferDC = c->Handle();
    const TRect all(0, 0, w, h);

    // Frame, then the inside in the style's edit colour.
    static constexpr TThemedComboBox borders[] = {tcBorderNormal, tcBorderHot, tcBorderFocused,
                                                  tcBorderFocused, tcBorderDisabled};
    // Both tables in this method are indexed by the numeric value of TzksCtrlState, so their
    // entries must keep that enum's order. Pressed and focused share one frame; a focused button
    // looks normal.
    style->DrawElement(bufferDC, style->GetElementDetails(borders[static_cast<int>(state)]), all, nullptr,
                       dpi);
    TRect inside = all;
    inside.Inflate(-2, -2);
    const TStyleElements elements = combo->StyleElements();
    TColor fill = elements.Contains(seClient)
                      ? style->GetStyleColor(combo->Enabled() ? scEdit : scEditDisabled)
                      : style->GetSystemColor(combo->Color());
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(fill);
    c->FillRect(inside);

    // The drop-down button.
    const int bw = std::min(GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi)), inside.Width());
    const bool left = combo->UseRightToLeftAlignment();
    TRect button = left ? TRect(inside.Left, inside.Top, inside.Left + bw, inside.Bottom)
                        : TRect(inside.Right - bw, inside.Top, inside.Right, inside.Bottom);
    static constexpr TThemedComboBox buttons[] = {tcDropDownButtonNormal, tcDropDownButtonHot,
                                                  tcDropDownButtonPressed, tcDropDownButtonNormal,
                                                  tcDropDownButtonDisabled};
    // The simple style keeps its list in view, so it has no button to draw.
    if (combo->Style() != csSimple)
        style->DrawElement(bufferDC, style->GetElementDetails(buttons[static_cast<int>(state)]), button,
                           nullptr, dpi);

    // The selected item of a list style, drawn by the control as for its closed face.
    TRect item = inside;
    if (left)
        item.Left = button.Right;
    else
        item.Right = button.Left;
    item.Inflate(-1, -1);
    if (!HasEditPart(combo) && !item.IsEmpty()) {
        // Builds the request Windows would send for the closed face, so the control's own
        // CN_DRAWITEM handler draws it just like a row. With nothing selected, the index -1
        // becomes an ID of all ones, which TzkCustomComboBox casts back to -1.
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(Handle()));
        dis.itemID = static_cast<UINT>(combo->ItemIndex());
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_COMBOBOXEDIT;
        // An open list shows the selection itself, so the face is highlighted only while the list
        // is closed.
        if (combo->Focused() && !combo->DroppedDown())
            dis.itemState |= ODS_FOCUS | ODS_SELECTED;
        if (!combo->Enabled())
            dis.itemState |= ODS_DISABLED;
        dis.hwndItem = Handle();
        dis.hDC = bufferDC;
        dis.rcItem = *item.AsRECT();
        dis.itemData = static_cast<ULONG_PTR>(
            combo->ItemIndex() >= 0 ? SendMessageW(Handle(), CB_GETITEMDATA, combo->ItemIndex(), 0) : 0);
        // The handler may change the DC's font, clip or origin; the final copy out of this same DC
        // needs them undone.
        TSaveDCGuard saved(bufferDC);
        combo->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    }

    TSaveDCGuard saved(DC);
    if (HasEditPart(combo)) {
        // The edit window paints itself; it is not painted over.
        COMBOBOXINFO info{sizeof(info)};
        // The edit window's rectangle arrives in screen coordinates and is mapped as two points
        // into the control's own. Excluding it from the clip prevents the copy below from wiping
        // the text, and the guard lifts the exclusion for a DC that belongs to a caller.
        if (GetComboBoxInfo(Handle(), &info) && info.hwndItem) {
            RECT edit{};
            GetWindowRect(info.hwndItem, &edit);
            MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&edit), 2);
            ExcludeClipRect(DC, edit.left, edit.top, edit.right, edit.bottom);
        }
    }
    BitBlt(DC, 0, 0, w, h, bufferDC, 0, 0, SRCCOPY);
}

void TzkComboBoxStyleHook::PaintMessage(TMessage& Message) {
    if (Message.WParam) {
        PaintFace(Message.DC());
        return;
    }
    PAINTSTRUCT ps{};
    // The flag is shared by all hooks and BeginPaint can send messages, so the former value is
    // restored instead of false; an outer paint still under way keeps its protection.
    const bool outer = InHookPaint;
    InHookPaint = true;
    HDC dc = BeginPaint(Handle(), &ps);
    InHookPaint = outer;
    struct TEnd {
        HWND Wnd;
        PAINTSTRUCT* PS;
        ~TEnd() { EndPaint(Wnd, PS); }
    } end{Handle(), &ps};
    TWinControl* control = Control();
    const bool buffered = (control->ControlState().Contains(csGlassPaint) ||
                           (control->CanUseDwmBufferedPaint() && IsDwmCompositionActive())) &&
                          sysapi::BeginBufferedPaint && sysapi::EndBufferedPaint;
    if (buffered) {
        TOpaqueBufferedPaint buffer(dc, RECT{0, 0, control->Width(), control->Height()});
        if (buffer.DC()) {
            PaintFace(buffer.DC());
            return;
        }
    }
    PaintFace(dc);
}

LRESULT TzkComboBoxStyleHook::EditColors(HDC DC) {
    TCustomComboBox* combo = ComboBox();
    TCustomStyleServices* style = StyleServices();
    const TStyleElements elements = combo->StyleElements();
    const bool enabled = combo->Enabled();
    TColor text = elements.Contains(seFont)
                      ? style->GetStyleFontColor(enabled ? sfEditBoxTextNormal : sfEditBoxTextDisabled)
                      : combo->Font()->Color();
    TColor back = elements.Contains(seClient) ? style->GetStyleColor(enabled ? scEdit : scEditDisabled)
                                              : combo->Color();
    // Resolved to a plain RGB value before the comparison, so a style switch that gives the same
    // symbolic colour another value still produces a new brush.
    back = ColorToRGB(style->GetSystemColor(back));
    if (!FBrush || back != FBrushColor) {
        FBrush.Reset(CreateSolidBrush(back));
        FBrushColor = back;
    }
    SetTextColor(DC, ColorToRGB(style->GetSystemColor(text)));
    SetBkColor(DC, back);
    // The system fills with this brush after the call returns, so the hook keeps it in FBrush; a
    // local brush would be gone by then.
    return reinterpret_cast<LRESULT>(FBrush.Get());
}

void TzkComboBoxStyleHook::WndProc(TMessage& Message) {
    // Returning with Handled untouched lets the control process the message as usual.
    if (LeftToControl())
        return;
    switch (Message.Msg) {
    case WM_PAINT:
        if (PaintLeftToControl())
            return;
        PaintMessage(Message);
        Message.Result = 0;
        Handled = true;
        return;
    case WM_ERASEBKGND:
        if (PaintLeftToControl())
            return;
        // A kit list box paints its whole face here (the erase of a paint of its own is skipped).
        if (Message.WParam && !InHookPaint && dynamic_cast<TzkCustomComboBox*>(Control()) &&
            !HasEditPart(ComboBox()))
            PaintFace(Message.DC());
        // Erasing is reported as done even when nothing was painted, which avoids a flash of the
        // system's background before WM_PAINT draws the full face.
        Message.Result = 1;
        Handled = true;
        return;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        Message.Result = EditColors(Message.DC());
        Handled = true;
        return;
    }
    TMouseTrackControlStyleHook::WndProc(Message);
}

void TzkComboBoxStyleHook::AfterMessage(TMessage& Message) {
    if (LeftToControl() || PaintLeftToControl())
        return;
    // The control has already processed the message, so the repaint picks up its new focus,
    // enabled state or selection.
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
    case CB_SETCURSEL:
        Invalidate();
        break;
    case CN_COMMAND:
        // The list's handle is looked up on each drop-down, because a recreated combo box brings a
        // new list window.
        if (HIWORD(Message.WParam) == CBN_DROPDOWN)
            AttachList();
        if (HIWORD(Message.WParam) == CBN_DROPDOWN || HIWORD(Message.WParam) == CBN_CLOSEUP ||
            HIWORD(Message.WParam) == CBN_SELCHANGE)
            Invalidate();
        break;
    }
}

// ---------------------------------------------------------------- the dropped-down list

namespace {
// Windows identifies a subclass by procedure and ID together, so attaching and removing must use
// the same pair.
constexpr UINT_PTR ListSubclassId = 0x5A4C;

// The hook that paints each subclassed list window. Looked up on every message: a hook can let its
// list go (a style switch) while one of the list's messages runs.
std::unordered_map<HWND, TzkComboBoxStyleHook*>& ListHooks() {
    static std::unordered_map<HWND, TzkComboBoxStyleHook*> hooks;
    return hooks;
}

TzkComboBoxStyleHook* ListHookOf(HWND Wnd) {
    auto it = ListHooks().find(Wnd);
    return it == ListHooks().end() ? nullptr : it->second;
}

} // namespace

void TzkComboBoxStyleHook::AttachList() {
    COMBOBOXINFO info{sizeof(info)};
    // A list that is already attached ends here. A different one is attached only after the old
    // one has been released.
    if (!Handle() || !SendMessageW(Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)) ||
        !info.hwndList || info.hwndList == FList)
        return;
    DetachList();
    // Recorded only on success; otherwise FList would name a window whose destruction ListProc
    // never hears about.
    if (SetWindowSubclass(info.hwndList, ListProc, ListSubclassId, 0)) {
        FList = info.hwndList;
        ListHooks()[FList] = this;
    }
}

void TzkComboBoxStyleHook::DetachList() {
    if (!FList)
        return;
    // The hook is taken out of the message path and the map before the redraw is requested, so the
    // repaint is left to the system. FList is cleared last because the steps above still need it.
    RemoveWindowSubclass(FList, ListProc, ListSubclassId);
    ListHooks().erase(FList);
    // The system paints it again.
    if (IsWindow(FList))
        RedrawWindow(FList, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    FList = nullptr;
}

// The list's own frame painting is the system's; the hook paints over it after every message that can
// change it. Wine sends the list no WM_NCPAINT of its own, so painting the client is one of them.
LRESULT CALLBACK TzkComboBoxStyleHook::ListProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                                DWORD_PTR) {
    // The window's last message. The entry goes now because Windows can reuse the handle for
    // another window, and clearing FList keeps a later DetachList off the dead one.
    if (Msg == WM_NCDESTROY) {
        RemoveWindowSubclass(Wnd, ListProc, ListSubclassId);
        if (TzkComboBoxStyleHook* hook = ListHookOf(Wnd))
            hook->FList = nullptr;
        ListHooks().erase(Wnd);
        return DefSubclassProc(Wnd, Msg, WParam, LParam);
    }
    // The list does its own work first, so its frame is painted over and not the other way round.
    // The hook is looked up only afterwards, since that work may have detached it.
    const LRESULT result = DefSubclassProc(Wnd, Msg, WParam, LParam);
    TzkComboBoxStyleHook* hook = ListHookOf(Wnd);
    if (!hook)
        return result;
    switch (Msg) {
    case WM_NCPAINT:
    case WM_PAINT:
    case WM_SHOWWINDOW:
    case WM_WINDOWPOSCHANGED:
    case WM_NCLBUTTONUP:
        // A zeroed cbSize marks the record as empty, which forces PaintListFrame past its
        // comparison: these messages may have damaged the frame with the scroll state unchanged.
        hook->FListPainted = {};
        hook->PaintListFrame();
        break;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_MOUSEMOVE:
    case WM_TIMER:
    case WM_LBUTTONUP:
    case WM_NCMOUSEMOVE:
    case LB_SETTOPINDEX:
    case LB_SETCURSEL:
        hook->PaintListFrame(); // only when the scroll state changed
        break;
    }
    return result;
}

void TzkComboBoxStyleHook::PaintListFrame() {
    HWND list = FList;
    if (!list || !IsWindowVisible(list))
        return;
    const LONG style = GetWindowLongW(list, GWL_STYLE);
    const bool hasBar = (style & WS_VSCROLL) != 0;
    SCROLLINFO si{sizeof(si), SIF_ALL};
    // Without a bar, or when the query fails, the values are all set to zero. They then compare
    // equal on the next call, and a list without a bar is not repainted on each mouse move.
    if (!hasBar || !GetScrollInfo(list, SB_VERT, &si))
        si = SCROLLINFO{sizeof(si), SIF_ALL};
    if (FListPainted.cbSize && FListPainted.nPos == si.nPos && FListPainted.nPage == si.nPage &&
        FListPainted.nMax == si.nMax && FListPainted.nMin == si.nMin)
        return;

    RECT wr{}, cr{};
    GetWindowRect(list, &wr);
    GetClientRect(list, &cr);
    const TRect window(0, 0, wr.right - wr.left, wr.bottom - wr.top);
    if (window.IsEmpty())
        return;
    // Stored only once the early exits are past, so a list that was hidden or empty is not taken
    // as painted.
    FListPainted = si;
    POINT origin{0, 0};
    ClientToScreen(list, &origin);
    // The client area in window coordinates: with the window at (100, 200) and the client origin
    // at (101, 201) it starts at (1, 1). The scroll bar lies just to the right of it.
    const TRect client = Bounds(origin.x - wr.left, origin.y - wr.top, cr.right, cr.bottom);
    TCustomStyleServices* ss = StyleServices();
    UINT dpiValue = GetDpiForWindow(list);
    const int dpi = dpiValue ? static_cast<int>(dpiValue) : 96;

    TBitmap buffer(window.Width(), window.Height());
    HDC dc = buffer.Canvas()->Handle();
    {
        TBrushHandle border(CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(ss->GetStyleColor(scBorder)))));
        RECT r = window;
        FillRect(dc, &r, border);
    }
    if (hasBar) {
        const int thickness = GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi));
        const TRect bar(client.Right, client.Top, client.Right + thickness, client.Bottom);
        const int length = bar.Height();
        // A short bar splits evenly: at a length of 20, two 17-pixel arrows shrink to 10 each and
        // leave no track.
        const int arrow = std::min(GetSystemMetricsForDpi(SM_CYVSCROLL, static_cast<UINT>(dpi)), length / 2);
        const TRect up(bar.Left, bar.Top, bar.Right, bar.Top + arrow);
        const TRect down(bar.Left, bar.Bottom - arrow, bar.Right, bar.Bottom);
        const TRect track(bar.Left, up.Bottom, bar.Right, down.Top);
        // Both ends count, so 0 to 99 is a range of 100. A page that covers the whole range leaves
        // nothing to scroll and disables the bar.
        const int range = si.nMax - si.nMin + 1, page = static_cast<int>(si.nPage);
        const bool enabled = IsWindowEnabled(list) && range > 0 && page > 0 && range > page;
        // Added to the normal state's number; a step of 3 leads to the disabled variant of the
        // track and the arrows.
        const int state = enabled ? 0 : 3;
        auto draw = [&](TThemedScrollBar Part, int State, const TRect& R) {
            TThemedElementDetails d = ss->GetElementDetails(Part);
            d.State += State;
            ss->DrawElement(dc, d, R, nullptr, dpi);
        };
        draw(tsUpperTrackVertNormal, state, track);
        draw(tsArrowBtnUpNormal, state, up);
        draw(tsArrowBtnDownNormal, state, down);
        if (enabled) {
            const int trackLength = track.Height();
            // With a track of 200, a range of 100 and a page of 10 the thumb is 20 high and has 90
            // positions. Position 45 puts it at MulDiv(180, 45, 90) = 90, and position 90 at 180,
            // flush with the track's end. The lower limit keeps it visible in very long lists.
            const int thumb = std::max(MulDiv(trackLength, page, range),
                                       GetSystemMetricsForDpi(SM_CYVTHUMB, static_cast<UINT>(dpi)) / 2);
            const int positions = range - page;
            // Also keeps the division below from a zero divisor, and skips a thumb that would not
            // fit the track.
            if (thumb < trackLength && positions > 0) {
                const int offset =
                    MulDiv(trackLength - thumb, std::clamp(si.nPos - si.nMin, 0, positions), positions);
                draw(tsThumbBtnVertNormal, 0,
                     TRect(bar.Left, track.Top + offset, bar.Right, track.Top + offset + thumb));
            }
        }
    }
    TWholeWindowDC target(list);
    if (!target)
        return;
    TSaveDCGuard saved(target);
    // The target DC spans the whole window. Cutting out the client area limits the copy to the
    // frame and the bar, so the items already drawn there survive.
    ExcludeClipRect(target, client.Left, client.Top, client.Right, client.Bottom);
    BitBlt(target, 0, 0, window.Width(), window.Height(), dc, 0, 0, SRCCOPY);
}

void RegisterComboBoxStyleHooks() {
    TStyleEngine::RegisterStyleHook<TzkCustomComboBox, TzkComboBoxStyleHook>();
}

void UnRegisterComboBoxStyleHooks() {
    TStyleEngine::UnRegisterStyleHook(TzkCustomComboBox::StaticClassName());
}

} // namespace zk
