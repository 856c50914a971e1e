#include "kit/controls/comboboxstylehook.h"
#include <algorithm>

namespace zk {

namespace {

bool HasEditPart(const TCustomComboBox* Combo) {
    return Combo->Style() == csDropDown || Combo->Style() == csSimple;
}

// Set while the hook's own BeginPaint runs: its erase step must not paint the face twice.
bool InHookPaint = false;

} // namespace

TzkComboBoxStyleHook::TzkComboBoxStyleHook(TWinControl* AControl) : TMouseTrackControlStyleHook(AControl) {}

TzkComboBoxStyleHook::~TzkComboBoxStyleHook() = default;

TCustomComboBox* TzkComboBoxStyleHook::ComboBox() const {
    return dynamic_cast<TCustomComboBox*>(Control());
}

bool TzkComboBoxStyleHook::LeftToControl() const {
    return !Control()->StyleElements().Contains(seBorder) || !ComboBox();
}

bool TzkComboBoxStyleHook::PaintLeftToControl() const {
    auto* kit = dynamic_cast<TzkCustomComboBox*>(Control());
    return kit && kit->IsPushButtonLook();
}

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
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(Handle()));
        dis.itemID = static_cast<UINT>(combo->ItemIndex());
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_COMBOBOXEDIT;
        if (combo->Focused() && !combo->DroppedDown())
            dis.itemState |= ODS_FOCUS | ODS_SELECTED;
        if (!combo->Enabled())
            dis.itemState |= ODS_DISABLED;
        dis.hwndItem = Handle();
        dis.hDC = bufferDC;
        dis.rcItem = *item.AsRECT();
        dis.itemData = static_cast<ULONG_PTR>(
            combo->ItemIndex() >= 0 ? SendMessageW(Handle(), CB_GETITEMDATA, combo->ItemIndex(), 0) : 0);
        TSaveDCGuard saved(bufferDC);
        combo->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    }

    TSaveDCGuard saved(DC);
    if (HasEditPart(combo)) {
        // The edit window paints itself; it is not painted over.
        COMBOBOXINFO info{sizeof(info)};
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
        RECT client{0, 0, control->Width(), control->Height()};
        HDC bufferDC = nullptr;
        if (HPAINTBUFFER pb = sysapi::BeginBufferedPaint(dc, &client, BPBF_TOPDOWNDIB, nullptr, &bufferDC)) {
            PaintFace(bufferDC);
            if (sysapi::BufferedPaintSetAlpha)
                sysapi::BufferedPaintSetAlpha(pb, &client, 255);
            sysapi::EndBufferedPaint(pb, TRUE);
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
    back = ColorToRGB(style->GetSystemColor(back));
    if (!FBrush || back != FBrushColor) {
        FBrush.Reset(CreateSolidBrush(back));
        FBrushColor = back;
    }
    SetTextColor(DC, ColorToRGB(style->GetSystemColor(text)));
    SetBkColor(DC, back);
    return reinterpret_cast<LRESULT>(FBrush.Get());
}

void TzkComboBoxStyleHook::WndProc(TMessage& Message) {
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
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
    case CB_SETCURSEL:
        Invalidate();
        break;
    case CN_COMMAND:
        if (HIWORD(Message.WParam) == CBN_DROPDOWN || HIWORD(Message.WParam) == CBN_CLOSEUP ||
            HIWORD(Message.WParam) == CBN_SELCHANGE)
            Invalidate();
        break;
    }
}

void RegisterComboBoxStyleHooks() {
    TStyleEngine::RegisterStyleHook<TzkCustomComboBox, TzkComboBoxStyleHook>();
}

void UnRegisterComboBoxStyleHooks() {
    TStyleEngine::UnRegisterStyleHook(TzkCustomComboBox::StaticClassName());
}

} // namespace zk
