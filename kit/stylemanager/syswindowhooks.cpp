#include "kit/stylemanager/syswindowhooks.h"
#include <string>
#include "kit/drawutils/text.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace {

constexpr UINT TTM_ADJUSTRECT_ = WM_USER + 31;
constexpr DWORD TTS_BALLOON_ = 0x40;

// The buffer has one place more than the reported length for the terminating NUL. The reported
// length may exceed the real one, so the string is cut to the count actually copied; a window
// without text gives an empty string.
std::wstring WindowText(HWND Wnd) {
    int length = GetWindowTextLengthW(Wnd);
    std::wstring text(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    text.resize(GetWindowTextW(Wnd, text.data(), length + 1));
    return text;
}

void VerticalGradient(HDC DC, const RECT& R, TColor From, TColor To) {
    // GradientFill wants 16-bit channels, so each 8-bit value moves to the high byte: 0x76 becomes
    // 0x7600.
    COLORREF a = ColorToRGB(From), b = ColorToRGB(To);
    TRIVERTEX v[2] = {{R.left, R.top, static_cast<COLOR16>(GetRValue(a) << 8),
                       static_cast<COLOR16>(GetGValue(a) << 8), static_cast<COLOR16>(GetBValue(a) << 8), 0},
                      {R.right, R.bottom, static_cast<COLOR16>(GetRValue(b) << 8),
                       static_cast<COLOR16>(GetGValue(b) << 8), static_cast<COLOR16>(GetBValue(b) << 8), 0}};
    // Vertices 0 and 1 are the top left and bottom right corners; the vertical mode runs From at
    // the top to To at the bottom.
    GRADIENT_RECT g{0, 1};
    GradientFill(DC, v, 2, &g, 1, GRADIENT_FILL_RECT_V);
}

void FillSolid(HDC DC, const RECT& R, TColor Color) {
    TBrushHandle brush(CreateSolidBrush(ColorToRGB(Color)));
    FillRect(DC, &R, brush);
}

void Frame(HDC DC, const RECT& R, TColor Color) {
    TBrushHandle brush(CreateSolidBrush(ColorToRGB(Color)));
    FrameRect(DC, &R, brush);
}

// Paints into a bitmap of the client size and copies it to DC once.
template <class F> void Buffered(HWND Wnd, HDC DC, F&& Paint) {
    RECT client{};
    GetClientRect(Wnd, &client);
    // With an empty client area Paint is not called at all. Otherwise Paint must cover the whole
    // rectangle, because every pixel of the bitmap replaces the one in DC.
    if (client.right <= 0 || client.bottom <= 0)
        return;
    TBitmap bmp(client.right, client.bottom);
    HDC mem = bmp.Canvas()->Handle();
    Paint(mem, client);
    BitBlt(DC, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
}

} // namespace

// ---------------------------------------------------------------- tooltips

TzkTooltipColors GetTooltipColors(TCustomStyleServices* Style) {
    TzkTooltipColors colors;
    // No style, a disabled one or the system style keeps all the defaults.
    if (!Style || !Style->Enabled() || Style->IsSystemStyle())
        return colors;
    TThemedElementDetails details = Style->GetElementDetails(tttStandardLink);
    TColor c;
    // A colour is replaced only when the lookup succeeds and does not yield clNone, so a style may
    // define some of the four and leave the others at their defaults.
    if (Style->GetElementColor(details, ecBorderColor, c) && c != clNone)
        colors.Border = c;
    if (Style->GetElementColor(details, ecGradientColor1, c) && c != clNone)
        colors.Gradient1 = c;
    if (Style->GetElementColor(details, ecGradientColor2, c) && c != clNone)
        colors.Gradient2 = c;
    if (Style->GetElementColor(details, ecTextColor, c) && c != clNone)
        colors.Text = c;
    return colors;
}

TzkSysTooltipsStyleHook::TzkSysTooltipsStyleHook(HWND AHandle) : TSysStyleHook(AHandle) {}

void TzkSysTooltipsStyleHook::PaintTooltip(HDC DC) {
    HWND h = Handle();
    TzkTooltipColors colors = GetTooltipColors(StyleServices());
    RECT window{}, client{};
    GetWindowRect(h, &window);
    GetClientRect(h, &client);
    const int w = window.right - window.left, hgt = window.bottom - window.top;
    if (w <= 0 || hgt <= 0)
        return;
    // Client coordinates in the window: the system's border, if any, is painted over by the frame.
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    const int dx = origin.x - window.left, dy = origin.y - window.top;
    TBitmap bmp(w, hgt);
    HDC mem = bmp.Canvas()->Handle();
    const RECT all{0, 0, w, hgt};
    VerticalGradient(mem, all, colors.Gradient1, colors.Gradient2);
    Frame(mem, all, colors.Border);
    RECT text = client;
    // Where the tooltip cannot say (Wine does not answer), the text keeps clear of the frame.
    if (!SendMessageW(h, TTM_ADJUSTRECT_, FALSE, reinterpret_cast<LPARAM>(&text)) ||
        EqualRect(&text, &client))
        InflateRect(&text, -3, -1);
    OffsetRect(&text, dx, dy);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
    TSelectGuard select(mem, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, ColorToRGB(colors.Text));
    DrawTooltipText(mem, WindowText(h), text);
    BitBlt(DC, 0, 0, w, hgt, mem, 0, 0, SRCCOPY);
}

void TzkSysTooltipsStyleHook::WndProc(TMessage& Message) {
    HWND h = Handle();
    const bool balloon = GetWindowLongPtrW(h, GWL_STYLE) & TTS_BALLOON_;
    switch (Message.Msg) {
    case WM_PAINT: {
        // The tooltip does its own work first (it keeps its state on WM_PAINT); then the style's look.
        CallDefaultProc(Message);
        Handled = true;
        if (balloon)
            return;
        TWholeWindowDC dc(h);
        PaintTooltip(dc);
        return;
    }
    case WM_NCPAINT:
        // One frame, the style's: the system's border would show around it.
        if (balloon)
            return;
        {
            TWholeWindowDC dc(h);
            PaintTooltip(dc);
        }
        Message.Result = 0;
        Handled = true;
        return;
    }
}

// ---------------------------------------------------------------- statics

TzkSysStaticStyleHook::TzkSysStaticStyleHook(HWND AHandle) : TSysStyleHook(AHandle) {}

bool TzkSysStaticStyleHook::Applies(DWORD Style) {
    DWORD type = Style & SS_TYPEMASK;
    return type != SS_ICON && type != SS_BITMAP;
}

bool TzkSysStaticStyleHook::IsTextStyle(DWORD Style) {
    DWORD t = Style & SS_TYPEMASK;
    // SS_LEFT (0), SS_CENTER (1) and SS_RIGHT (2) match none of these tests and count as text,
    // while SS_ICON (3) fails the first. SS_REALSIZEIMAGE lies outside the type mask, so it is
    // tested on the full style.
    if ((t & 3) == 3 || (t & 0xE) == 0xE || (t & 5) == 5 || (t & 8) != 0 || (t & 0xD) == 0xD ||
        (t & 0xA) == 0xA || (t & 0xB) == 0xB || (Style & SS_REALSIZEIMAGE))
        return false;
    return true;
}

bool TzkSysStaticStyleHook::IsFrameOrLineStyle(DWORD Style) {
    DWORD t = Style & SS_TYPEMASK;
    // SS_SUNKEN is also outside the type mask, so a sunken label is both text and frame: its text
    // is drawn on WM_PAINT and its edge on WM_NCPAINT.
    return (t & 0x10) != 0 || t == 0x12 || t == 0x11 || (Style & SS_SUNKEN);
}

UINT TzkSysStaticStyleHook::TextFormatOf(DWORD Style) {
    UINT flags = DT_HIDEPREFIX;
    DWORD t = Style & SS_TYPEMASK;
    if (t == SS_CENTER)
        flags |= DT_CENTER;
    else if (t == SS_RIGHT)
        flags |= DT_RIGHT;
    else
        flags |= DT_LEFT;
    // The ellipsis styles are values of a two-bit field, not separate flags: SS_WORDELLIPSIS
    // contains the bits of the other two, hence the comparison by equality. Only without an
    // ellipsis does the text wrap, so SS_CENTER with SS_ENDELLIPSIS gives one centred line cut
    // with dots.
    DWORD ellipsis = Style & SS_ELLIPSISMASK;
    if (ellipsis == SS_ENDELLIPSIS)
        flags |= DT_END_ELLIPSIS;
    else if (ellipsis == SS_PATHELLIPSIS)
        flags |= DT_PATH_ELLIPSIS;
    else if (ellipsis == SS_WORDELLIPSIS)
        flags |= DT_WORD_ELLIPSIS;
    else
        flags |= DT_WORDBREAK | DT_EDITCONTROL;
    if (Style & SS_NOPREFIX)
        flags |= DT_NOPREFIX;
    return flags;
}

void TzkSysStaticStyleHook::PaintStatic(HDC DC) {
    HWND h = Handle();
    TCustomStyleServices* style = StyleServices();
    bool enabled = IsWindowEnabled(h);
    std::wstring text = WindowText(h);
    UINT format = TextFormat();
    Buffered(h, DC, [&](HDC mem, const RECT& client) {
        // A static shows what it stands on, transparent or not: its parent's colour in the style
        // (a dialog's face where the parent is no control of the library), then whatever the
        // parent paints under it (a page's own background), never a box of another colour.
        TWinControl* parent = FindControl(GetParent(h));
        FillSolid(mem, client, style->GetSystemColor(parent ? parent->Color() : clBtnFace));
        style->DrawParentBackground(h, mem, nullptr, false);
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
        TSelectGuard select(mem, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(mem, TRANSPARENT);
        // The label's text colours: the style's window text, normal or disabled.
        TColor color = style->GetStyleFontColor(enabled ? sfWindowTextNormal : sfWindowTextDisabled);
        SetTextColor(mem, ColorToRGB(color));
        RECT r = client;
        DrawTextW(mem, text.c_str(), static_cast<int>(text.size()), &r, format);
    });
}

void TzkSysStaticStyleHook::WndProc(TMessage& Message) {
    HWND h = Handle();
    if (!Applies(WindowStyle()))
        return;
    switch (Message.Msg) {
    case WM_ENABLE:
    case WM_SETTEXT:
        // The default procedure stores the new text or enabled state first, so the repaint
        // requested below reads current values. No erase is requested because PaintStatic covers
        // the whole client area.
        CallDefaultProc(Message);
        Handled = true;
        if (IsWindowVisible(h))
            InvalidateRect(h, nullptr, FALSE);
        return;
    case WM_PAINT:
        // A static without text, or of a non-text type, is left to its default painting.
        if (IsText() && GetWindowTextLengthW(h) > 0) {
            TPaintGuard paint(h);
            PaintStatic(paint.DC());
            Handled = true;
        }
        return;
    case WM_NCPAINT:
        if (IsFrameOrLine()) {
            CallDefaultProc(Message);
            Handled = true;
            TWholeWindowDC dc(h);
            RECT window{};
            GetWindowRect(h, &window);
            // The window DC has its origin at the window's corner, so a window at
            // (200,100)-(300,120) is framed as (0,0)-(100,20). The frame goes over the default
            // edge, which was drawn just before.
            OffsetRect(&window, -window.left, -window.top);
            Frame(dc, window, StyleServices()->GetSystemColor(clBtnShadow));
        }
        return;
    }
}

} // namespace zk
