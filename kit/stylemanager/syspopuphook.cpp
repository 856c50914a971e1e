#include "kit/stylemanager/syspopuphook.h"
#include <algorithm>
#include <cmath>
#include "kit/drawutils/arrows.h"
#include "kit/drawutils/faces.h"
#include "kit/drawutils/selections.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/images/imagecollection.h"
#include "kit/stylemanager/stylemanager.h"
#include "kit/drawutils/highcontrast.h"
#include "vcl/controls/appservices.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/imglist/imglist.h"

namespace zk {

namespace {

// The menu window's own messages.
constexpr UINT MnGetHMenu = 0x1E1;
constexpr UINT MnSelectItem = 0x1E5;
constexpr UINT MnSelectFirstValidItem = 0x1E7;
constexpr UINT MnButtonDown = 0x1ED;
constexpr UINT MnMouseMove = 0x1EE;
// The frame the menu window keeps around its items.
constexpr int FrameWidth = 3;

// Raw pointers, added by the constructor and removed by the destructor. Loops that can repaint or
// run other code walk a copy of the list and ask IsLive before each use.
std::vector<TzkSysPopupStyleHook*>& LiveHooks() {
    static std::vector<TzkSysPopupStyleHook*> hooks;
    return hooks;
}

// Holds at most one record for each parent window, because SelectionChanged erases the window's
// old record before it adds a new one.
std::vector<TzkSubMenuRecord>& SubMenus() {
    static std::vector<TzkSubMenuRecord> list;
    return list;
}

// Converts in place with a length of 1, so a typed letter and a mnemonic compare equal whatever
// their case.
wchar_t UpperChar(wchar_t C) {
    CharUpperBuffW(&C, 1);
    return C;
}

bool IsLive(TzkSysPopupStyleHook* Hook) {
    auto& hooks = LiveHooks();
    return std::find(hooks.begin(), hooks.end(), Hook) != hooks.end();
}

// The owner of an open popup menu hears WM_MENUSELECT after the menu manager drew its own
// highlight; every open popup then paints its hot item in the style again.
LRESULT CALLBACK MenuSelectWatch(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HC_ACTION) {
        auto* msg = reinterpret_cast<CWPRETSTRUCT*>(LParam);
        if (msg->message == WM_MENUSELECT) {
            // An exception must not travel out through the system's callback, so it ends here in
            // the application's handler.
            try {
                std::vector<TzkSysPopupStyleHook*> hooks = LiveHooks();
                for (TzkSysPopupStyleHook* hook : hooks)
                    if (IsLive(hook))
                        hook->SelectionChanged();
            } catch (...) {
                HandleApplicationException(nullptr);
            }
        }
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

std::unique_ptr<TWindowsHookGuard>& SelectWatch() {
    static std::unique_ptr<TWindowsHookGuard> hook;
    return hook;
}

// Index counts visible children only, as the native menu does: with A, a hidden B and C, index 1
// gives C. A nil parent, a negative index or one past the last visible child gives nil.
TMenuItem* VisibleChild(TMenuItem* Parent, int Index) {
    if (!Parent || Index < 0)
        return nullptr;
    int position = 0;
    for (int i = 0; i < Parent->Count(); ++i) {
        TMenuItem* item = Parent->Items(i);
        if (!item->Visible())
            continue;
        if (position == Index)
            return item;
        ++position;
    }
    return nullptr;
}

// Searches depth first. A menu is asked for the handle and not searched further, as FindItem
// covers its items; any other component is searched through the components it owns, so menus on
// nested containers are found too.
TMenuItem* FindInComponents(TComponent* Owner, HMENU Menu) {
    for (int i = 0; i < Owner->ComponentCount(); ++i) {
        TComponent* c = Owner->Components(i);
        if (auto* menu = dynamic_cast<TMenu*>(c)) {
            if (TMenuItem* found = menu->FindItem(reinterpret_cast<UINT_PTR>(Menu), fkHandle))
                return found;
        } else if (TMenuItem* found = FindInComponents(c, Menu)) {
            return found;
        }
    }
    return nullptr;
}

// Disabled wins over hot, so a disabled item under the highlight keeps its disabled colours.
TzksCtrlState ItemState(bool Hot, bool Disabled) {
    return Disabled ? zksDisabled : Hot ? zksHot : zksNormal;
}

// In the default rounding mode a half goes to the even neighbour: 10 at 1.25 is 12.5 and gives 12,
// 9 at 1.5 is 13.5 and gives 14.
int Scaled(int Value, double Scale) {
    return static_cast<int>(std::nearbyint(Value * Scale));
}

// A 32-bit DIB section with some alpha: its pixels are taken as premultiplied, as menus take them.
bool HasAlpha(HBITMAP Bitmap) {
    DIBSECTION dib{};
    // GetObject fills a whole DIBSECTION only for a DIB section. A device-dependent bitmap returns
    // a smaller size and therefore counts as having no alpha.
    if (GetObjectW(Bitmap, sizeof(dib), &dib) != sizeof(dib) || dib.dsBm.bmBitsPixel != 32 ||
        !dib.dsBm.bmBits)
        return false;
    auto* bits = static_cast<const std::uint8_t*>(dib.dsBm.bmBits);
    // Rows of 32-bit pixels have no padding, so the pixels can be read as one run with alpha in
    // every fourth byte. If all of them are zero the channel is unused, and blending would add the
    // colours to the background instead of covering it.
    for (int i = 0; i < dib.dsBm.bmWidth * dib.dsBm.bmHeight; ++i)
        if (bits[4 * i + 3] != 0)
            return true;
    return false;
}

// A bitmap handle of a menu item, at (X, Y).
void DrawItemBitmap(HDC DC, HBITMAP Bitmap, int X, int Y, const BITMAP& Info) {
    TMemoryDC source(DC);
    // Declared after the memory DC and so destroyed before it, while the DC is still there.
    TSelectGuard select(source, Bitmap);
    if (HasAlpha(Bitmap)) {
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(DC, X, Y, Info.bmWidth, Info.bmHeight, source, 0, 0, Info.bmWidth, Info.bmHeight, blend);
    } else {
        BitBlt(DC, X, Y, Info.bmWidth, Info.bmHeight, source, 0, 0, SRCCOPY);
    }
}

} // namespace

// ---------------------------------------------------------------- helpers

double SubMenuArrowScale(double S, bool Modern) {
    // With the modern look 1.25 becomes 1.1, 1.5 becomes 1.2 and 2.0 becomes 1.7, while 1.4 stays
    // as it is. The comparison allows a small tolerance because the scale is a floating-point
    // value. The result is at least 1.0 in both looks.
    double x = S;
    if (Modern) {
        if (std::abs(x - 1.25) < 0.001)
            x = 1.1;
        else if (x >= 1.5)
            x -= 0.3;
    }
    return std::max(x, 1.0);
}

const std::vector<TzkSubMenuRecord>& OpenSubMenus() {
    return SubMenus();
}

void ClearOpenSubMenus() {
    SubMenus().clear();
}

// The VCL item whose native menu this is, or nil.
TMenuItem* FindVCLMenuParent(HMENU Menu) {
    if (!Menu)
        return nullptr;
    // Popup menus are asked first; the component trees of the forms then cover main menus and
    // menus that nested components own.
    for (TPopupMenu* popup : TPopupMenu::PopupList())
        if (TMenuItem* parent = popup->FindItem(reinterpret_cast<UINT_PTR>(Menu), fkHandle))
            return parent;
    if (Screen)
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (TMenuItem* parent = FindInComponents(Screen->Forms(i), Menu))
                return parent;
    return nullptr;
}

TMenuItem* FindVCLMenuItem(HMENU Menu, int Index) {
    return VisibleChild(FindVCLMenuParent(Menu), Index);
}

// ---------------------------------------------------------------- TzkSysPopupItem

TzkSysPopupItem::TzkSysPopupItem(TzkSysPopupStyleHook* SysParent, HWND Handle, HMENU Menu, int Index)
    : TzkSysPopupItem(SysParent, Handle, Menu, Index, FindVCLMenuItem(Menu, Index)) {}

// Takes a VCL item that is already known. The other constructor looks it up through all menus and
// forms, which painting avoids by finding the items once for the whole pass.
TzkSysPopupItem::TzkSysPopupItem(TzkSysPopupStyleHook* SysParent, HWND Handle, HMENU Menu, int Index,
                                 TMenuItem* VCLItem)
    : FMenu(Menu), FHandle(Handle), FSysParent(SysParent), FIndex(Index), FVCLMenuItem(VCLItem) {
    FInfo.cbSize = sizeof(FInfo);
    FInfo.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_BITMAP | MIIM_STRING;
    wchar_t buffer[512] = {};
    // The text arrives in this local buffer, with one of its 512 characters kept for the
    // terminator, and is copied to FText below.
    FInfo.dwTypeData = buffer;
    FInfo.cch = 511;
    // A failed query leaves the item with no type, state or text, so it behaves as a plain empty
    // item. Separators, bitmap items and owner-drawn items keep FText empty as well.
    if (!GetMenuItemInfoW(Menu, Index, TRUE, &FInfo))
        FInfo = MENUITEMINFOW{sizeof(FInfo)};
    else if (!(FInfo.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)))
        FText.assign(buffer);
    // FInfo outlives the local buffer, so it must not keep a pointer into it.
    FInfo.dwTypeData = nullptr;
}

TRect TzkSysPopupItem::ItemRect() const {
    RECT window{};
    GetWindowRect(FHandle, &window);
    return ItemRect({window.left, window.top});
}

TRect TzkSysPopupItem::ItemRect(POINT WindowOrigin) const {
    RECT item{};
    if (!GetMenuItemRect(FHandle, FMenu, FIndex, &item))
        return {};
    OffsetRect(&item, -WindowOrigin.x, -WindowOrigin.y);
    if (FSysParent)
        item.right = FSysParent->FittedRight(item.right);
    return item;
}

std::wstring TzkSysPopupItem::Text() const {
    // The native text carries the shortcut after a tab, so "Open", a tab and "Ctrl+O" gives
    // "Open". Without a tab, find returns npos and substr keeps everything.
    return FText.substr(0, FText.find(L'\t'));
}

std::wstring TzkSysPopupItem::ShortCutText() const {
    // The VCL item's own shortcut decides when there is such an item, even if it is empty; the
    // part after the tab counts only for purely native items.
    if (FVCLMenuItem)
        return ShortCutToText(FVCLMenuItem->ShortCut());
    size_t tab = FText.find(L'\t');
    return tab == std::wstring::npos ? std::wstring() : FText.substr(tab + 1);
}

// ---------------------------------------------------------------- TzkSysPopupStyleHook

TzkSysPopupStyleHook::TzkSysPopupStyleHook(HWND AHandle) : TSysStyleHook(AHandle) {
    LiveHooks().push_back(this);
    // The first hook installs the message hook for the current thread, and later ones find it in
    // place.
    if (!SelectWatch())
        SelectWatch() =
            std::make_unique<TWindowsHookGuard>(WH_CALLWNDPROCRET, &MenuSelectWatch, GetCurrentThreadId());
    ComputeCanSetRedraw();
}

TzkSysPopupStyleHook::~TzkSysPopupStyleHook() {
    auto& hooks = LiveHooks();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
    auto& subs = SubMenus();
    HWND self = Handle();
    subs.erase(std::remove_if(subs.begin(), subs.end(),
                              [&](const TzkSubMenuRecord& r) {
                                  // Records go in both roles: those this window made as a parent,
                                  // and the one naming its menu as a sub-menu. If the latter
                                  // stayed, CurrentHotIndex could keep the parent's item hot after
                                  // this menu closed. FMenu is read directly, so no message is
                                  // sent to a window on its way out.
                                  return r.ParentWindow == self || (FMenu && r.SubMenu == FMenu);
                              }),
               subs.end());
    if (IsWindow(self))
        KillTimer(self, KeyboardSubMenuTimer);
    // The last popup takes the thread's message hook down with it.
    if (hooks.empty())
        SelectWatch().reset();
}

const std::vector<TzkSysPopupStyleHook*>& TzkSysPopupStyleHook::Hooks() {
    return LiveHooks();
}

// Chooses how the MnSelectItem case hides the menu manager's drawing: true means switching redraw
// off, false means locking window updates. Outside MDI menu tracking, Windows 10 at 96 pixels per
// inch gives true and at 144 gives false. During MDI tracking only more than 120 gives false, and
// even then not on Windows 7 without composition.
void TzkSysPopupStyleHook::ComputeCanSetRedraw() {
    int ppi = Screen ? Screen->PixelsPerInch() : 96;
    if (MDIMainMenuTracking)
        FCanSetRedraw = !(ppi > 120 && (!IsWindows7() || IsDwmCompositionActive()));
    else
        FCanSetRedraw = (IsDwmCompositionActive() || IsWindows8() || IsWindows10OrLater()) && ppi <= 120;
}

HMENU TzkSysPopupStyleHook::Menu() {
    // The handle is asked for once and then kept. A null answer is not kept as final, so the next
    // call asks again.
    if (!FMenu)
        FMenu = reinterpret_cast<HMENU>(SendMessageW(Handle(), MnGetHMenu, 0, 0));
    return FMenu;
}

int TzkSysPopupStyleHook::Count() {
    // A negative FCount means not read yet. GetMenuItemCount returns -1 on failure, which is
    // stored as 0, so loops over the items simply do not run.
    if (FCount < 0 && Menu())
        FCount = std::max(GetMenuItemCount(Menu()), 0);
    return std::max(FCount, 0);
}

TzkSysPopupItem TzkSysPopupStyleHook::Items(int Index) {
    return TzkSysPopupItem(this, Handle(), Menu(), Index);
}

// The type flags of the first item stand for the whole menu; a menu without items counts as left
// to right.
bool TzkSysPopupStyleHook::RightToLeft() {
    if (!Menu() || Count() == 0)
        return false;
    MENUITEMINFOW info{sizeof(info)};
    info.fMask = MIIM_FTYPE;
    return GetMenuItemInfoW(Menu(), 0, TRUE, &info) && (info.fType & (MFT_RIGHTJUSTIFY | MFT_RIGHTORDER));
}

// Only a per-monitor aware window has a DPI of its own that counts here. Others take the screen's
// value, or 96 while there is no Screen.
int TzkSysPopupStyleHook::MenuDPI() const {
    DPI_AWARENESS_CONTEXT context = GetWindowDpiAwarenessContext(Handle());
    if (context && GetAwarenessFromDpiAwarenessContext(context) == DPI_AWARENESS_PER_MONITOR_AWARE)
        if (UINT dpi = GetDpiForWindow(Handle()))
            return static_cast<int>(dpi);
    return Screen ? Screen->PixelsPerInch() : 96;
}

int TzkSysPopupStyleHook::CurrentHotIndex() {
    // A highlight in the native menu is preferred to the sub-menu records, and -1 means that no
    // item is hot.
    int count = Count();
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_STATE;
        if (GetMenuItemInfoW(Menu(), i, TRUE, &info) && (info.fState & MFS_HILITE))
            return i;
    }
    // The parent item of an open sub-menu stays hot.
    for (const TzkSubMenuRecord& r : SubMenus())
        if (r.ParentWindow == Handle())
            return r.ParentIndex;
    return -1;
}

// Steps from From in the given direction, wrapping at the ends, for at most one full round. With
// item, separator, item, going down from 0 gives 2 and going down again gives 0. A From of -1
// starts at the first item going down and at the last going up. Disabled items are not skipped; an
// empty menu or one of separators alone gives -1.
int TzkSysPopupStyleHook::NextSelectableIndex(const std::vector<bool>& Separators, int From, bool Down) {
    int count = static_cast<int>(Separators.size());
    if (count == 0)
        return -1;
    int i = From;
    for (int step = 0; step < count; ++step) {
        if (Down)
            i = (i < 0 || i >= count - 1) ? 0 : i + 1;
        else
            i = (i <= 0 || i >= count) ? count - 1 : i - 1;
        if (!Separators[i])
            return i;
    }
    return -1;
}

TzkSysPopupStyleHook::TPaintPass TzkSysPopupStyleHook::BeginPaintPass() {
    TPaintPass pass;
    pass.Dpi = MenuDPI();
    pass.RTL = RightToLeft();
    RECT window{};
    GetWindowRect(Handle(), &window);
    pass.WindowOrigin = {window.left, window.top};
    // The native menu holds the VCL item's visible children, in order.
    pass.VCLItems.assign(Count(), nullptr);
    // Without a VCL parent, or beyond its last visible child, the entries stay nil and those items
    // are painted from their native data.
    if (TMenuItem* parent = FindVCLMenuParent(Menu())) {
        size_t position = 0;
        for (int i = 0; i < parent->Count() && position < pass.VCLItems.size(); ++i)
            if (TMenuItem* item = parent->Items(i); item->Visible())
                pass.VCLItems[position++] = item;
    }
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    int ppi = Screen ? Screen->PixelsPerInch() : 96;
    pass.FontName = metrics.lfMenuFont.lfFaceName;
    // The system's font height belongs to the screen's resolution: -12 at 96 becomes -18 for a
    // menu at 144 DPI.
    pass.FontHeight = MulDiv(metrics.lfMenuFont.lfHeight, pass.Dpi, ppi);
    return pass;
}

void TzkSysPopupStyleHook::SetupFont(TCanvas* Canvas, const TPaintPass& Pass, bool Bold) {
    // The font's setters keep its handle while nothing changes: items reuse one font.
    TFont* font = Canvas->Font();
    font->SetName(Pass.FontName);
    font->SetHeight(Pass.FontHeight);
    font->SetStyle(Bold ? TFontStyles{fsBold} : TFontStyles{});
}

TSize TzkSysPopupStyleHook::SubMenuArrowSize(HDC DC, int Dpi) {
    TCustomStyleServices* style = StyleServices();
    TSize size{Scaled(9, FScale), Scaled(9, FScale)};
    style->GetElementSize(DC, style->GetElementDetails(tmPopupSubMenuNormal), esActual, size, Dpi);
    return size;
}

int TzkSysPopupStyleHook::TextOffset(const TzkSysPopupItem& Item, int Height) const {
    TMenuItem* vcl = Item.VCLMenuItem();
    TCustomImageList* images = vcl ? vcl->GetImageList() : nullptr;
    return images && images->Width() > 16 ? images->Width() + Scaled(10, FScale)
                                          : static_cast<int>(std::nearbyint(Height * 1.3));
}

int TzkSysPopupStyleHook::NeededItemWidth(TCanvas* Canvas, const TPaintPass& Pass, TzkSysPopupItem& Item) {
    TMenuItem* vcl = Item.VCLMenuItem();
    if (Item.Separator() || (vcl && (vcl->OnDrawItem || vcl->OnAdvancedDrawItem)))
        return 0;
    const TRect R = Item.ItemRect(Pass.WindowOrigin);
    SetupFont(Canvas, Pass, Item.DefaultItem());
    HDC dc = Canvas->Handle();
    const std::wstring text = Item.Text();
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    // A gap after the caption, then what the right side holds (see PaintItem).
    int width = TextOffset(Item, R.Height()) + (r.right - r.left) + Scaled(8, FScale);
    if (Item.HasSubMenu())
        width += SubMenuArrowSize(dc, Pass.Dpi).cx;
    if (std::wstring shortcut = Item.ShortCutText(); !shortcut.empty())
        width += Canvas->TextWidth(shortcut) + Scaled(14, FScale) + Scaled(8, FScale);
    return width;
}

void TzkSysPopupStyleHook::FitWidth(WINDOWPOS& Pos) {
    // The menu manager sizes the window for its own layout and font; the hook's items need their
    // width at the menu's DPI with the font they are painted with. Items of the last column (the
    // ones reaching the native right edge) grow by what the widest of them lacks.
    if (Pos.cx == FFittedWidth || !Menu())
        return;
    FScale = MenuDPI() / 96.0;
    FExtraWidth = 0;
    const TPaintPass pass = BeginPaintPass();
    RECT window{};
    GetWindowRect(Handle(), &window);
    const POINT origin{window.left, window.top};
    const int count = Count();
    int nativeRight = 0;
    for (int i = 0; i < count; ++i)
        nativeRight = std::max(nativeRight, Items(i).ItemRect(origin).Right);
    TBitmap measure(1, 1);
    int needed = nativeRight;
    for (int i = 0; i < count; ++i) {
        TzkSysPopupItem item(this, Handle(), Menu(), i,
                             i < static_cast<int>(pass.VCLItems.size()) ? pass.VCLItems[i] : nullptr);
        const TRect r = item.ItemRect(origin);
        if (r.Right == nativeRight)
            needed = std::max(needed, r.Left + NeededItemWidth(measure.Canvas(), pass, item));
    }
    FNativeRight = nativeRight;
    FExtraWidth = needed - nativeRight;
    Pos.cx += FExtraWidth;
    FFittedWidth = Pos.cx;
    // Still on the monitor that shows the menu.
    if (FExtraWidth > 0 && !(Pos.flags & SWP_NOMOVE)) {
        MONITORINFO monitor{sizeof(monitor)};
        if (GetMonitorInfoW(MonitorFromPoint({Pos.x, Pos.y}, MONITOR_DEFAULTTONEAREST), &monitor) &&
            Pos.x + Pos.cx > monitor.rcWork.right)
            Pos.x = std::max<int>(monitor.rcWork.left, monitor.rcWork.right - Pos.cx);
    }
}

void TzkSysPopupStyleHook::DrawSubMenuArrow(TCanvas* Canvas, const TPaintPass& Pass, TRect& R, bool Hot,
                                            bool Disabled) {
    const bool RTL = Pass.RTL;
    TCustomStyleServices* style = StyleServices();
    bool modern = KitModernArrows || IsWindowsNamedStyle(nullptr);
    double x = SubMenuArrowScale(FScale, modern);
    const TSize size = SubMenuArrowSize(Canvas->Handle(), Pass.Dpi);
    TRect arrow;
    if (RTL)
        arrow = TRect(R.Left + Scaled(4, FScale), R.Top, R.Left + Scaled(4, FScale) + size.cx, R.Bottom);
    else
        arrow = TRect(R.Right - size.cx, R.Top, R.Right, R.Bottom);
    arrow.Top = R.Top + (R.Height() - size.cy) / 2;
    arrow.Bottom = arrow.Top + size.cy;
    TColor color = GetPopupItemTextColor(ItemState(Hot, Disabled), nullptr);
    if (Hot && !Disabled && KitMenuColorSelection)
        color = style->GetSystemColor(clHighlightText);
    if (modern)
        DrawChevronArrowDC(Canvas, arrow, color, RTL ? 2 : 1, x);
    else
        DrawTriangleArrowDC(Canvas, arrow, color, RTL ? 1 : 2, x);
    if (RTL)
        R.Left = arrow.Right;
    else
        R.Right = arrow.Left;
}

// Tries the VCL item's bitmap, its image-list image, the native bitmap and the predefined bitmaps,
// in that order. The result tells PaintItem whether something was drawn; if so, a checked item
// gets no check mark.
bool TzkSysPopupStyleHook::DrawItemGlyph(TCanvas* Canvas, TzkSysPopupItem& Item, const TRect& R, bool Hot,
                                         bool RTL) {
    TMenuItem* vcl = Item.VCLMenuItem();
    int lead = Scaled(4, FScale);
    if (vcl) {
        TCustomImageList* images = vcl->GetImageList();
        // The item's own bitmap counts only while no image index is set.
        if (vcl->ImageIndex() < 0 && vcl->HasBitmap()) {
            TBitmap* bmp = vcl->Bitmap();
            int x = RTL ? R.Right - lead - bmp->Width() : R.Left + lead;
            Canvas->Draw(x, R.Top + (R.Height() - bmp->Height()) / 2, bmp);
            return true;
        }
        // An index outside the list draws nothing here and falls through to the native bitmap.
        if (images && vcl->ImageIndex() >= 0 && vcl->ImageIndex() < images->Count()) {
            int x = RTL ? R.Right - lead - images->Width() : R.Left + lead;
            images->Draw(Canvas, x, R.Top + (R.Height() - images->Height()) / 2, vcl->ImageIndex(),
                         vcl->Enabled());
            return true;
        }
    }
    HBITMAP handle = Item.Bitmap();
    // Small values are the predefined HBMMENU constants and not GDI handles, so the number is
    // tested before it is used as a bitmap. The signed type keeps HBMMENU_CALLBACK at -1, which
    // matches neither branch below.
    auto value = reinterpret_cast<INT_PTR>(handle);
    if (value > 11) {
        // A bitmap of the program's own: drawn as it is, its alpha respected.
        BITMAP info{};
        if (!GetObjectW(handle, sizeof(info), &info))
            return false;
        int x = RTL ? R.Right - lead - info.bmWidth : R.Left + lead;
        DrawItemBitmap(Canvas->Handle(), handle, x, R.Top + (R.Height() - info.bmHeight) / 2, info);
        return true;
    }
    if (value >= 6) {
        // The predefined close, restore, maximize and minimize bitmaps, as Marlett glyphs.
        static const wchar_t Glyphs[] = {L'r', L'0', L'r', L'2', L'1', L'0'};
        // The value lies between 6 and 11 here, so the index stays within the six glyphs: 9, the
        // restore bitmap, picks entry 3, the character 2.
        wchar_t glyph = Glyphs[value - 6];
        int side = R.Height() / 2;
        TRect box;
        if (RTL)
            box = TRect(R.Right - Scaled(14, FScale), R.Top, R.Right, R.Bottom);
        else
            box = TRect(R.Left + Scaled(10, FScale), R.Top + (R.Height() - side) / 2,
                        R.Left + Scaled(10, FScale) + side, R.Top + (R.Height() - side) / 2 + side);
        TFont saved;
        // The canvas serves the whole menu, so its font, text colour and background mode are put
        // back after the glyph.
        saved.Assign(Canvas->Font());
        Canvas->Font()->SetName(L"Marlett");
        Canvas->Font()->SetHeight(-side);
        Canvas->Font()->SetStyle({});
        TColor color = Item.Disabled() ? clGray : GetPopupItemTextColor(ItemState(Hot, false), nullptr);
        HDC dc = Canvas->Handle();
        int mode = SetBkMode(dc, TRANSPARENT);
        COLORREF old = SetTextColor(dc, ColorToRGB(color));
        RECT r = box;
        DrawTextW(dc, &glyph, 1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        SetTextColor(dc, old);
        SetBkMode(dc, mode);
        Canvas->Font()->Assign(&saved);
        return true;
    }
    return false;
}

void TzkSysPopupStyleHook::PaintItem(TCanvas* Canvas, const TPaintPass& Pass, TzkSysPopupItem& Item,
                                     bool Hot) {
    TCustomStyleServices* style = StyleServices();
    TRect R = Item.ItemRect(Pass.WindowOrigin);
    if (R.IsEmpty())
        return;
    R.Offset(-FrameWidth, -FrameWidth);
    const bool rtl = Pass.RTL;
    bool disabled = Item.Disabled();
    bool separator = Item.Separator();
    TColor textColor = clNone;
    HDC dc = Canvas->Handle();
    const int dpi = Pass.Dpi;

    // 1. The face.
    if (separator) {
        TRect s(R.Left + 2, R.Top, R.Right - 2, R.Bottom);
        style->DrawElement(dc, style->GetElementDetails(tmPopupSeparator), s, nullptr, dpi);
        return;
    }
    if (Hot && disabled) {
        if (KitMenuColorSelection) {
            Canvas->Brush()->SetColor(style->GetSystemColor(clHighlight));
            FillAlphaRect(Canvas, R, 50);
        } else {
            DrawMenuItemSelection(Canvas, R, 50, nullptr);
        }
    } else if (Hot) {
        if (KitMenuColorSelection) {
            Canvas->Brush()->SetColor(style->GetSystemColor(clHighlight));
            Canvas->FillRect(R);
            textColor = style->GetSystemColor(clHighlightText);
        } else {
            style->DrawElement(dc, style->GetElementDetails(tmPopupItemHot), R, nullptr, dpi);
        }
    }
    TThemedElementDetails details = style->GetElementDetails(disabled ? tmPopupItemDisabled
                                                             : Hot    ? tmPopupItemHot
                                                                      : tmPopupItemNormal);
    // 2. The sub-menu arrow.
    if (Item.HasSubMenu())
        DrawSubMenuArrow(Canvas, Pass, R, Hot, disabled);

    TMenuItem* vcl = Item.VCLMenuItem();
    // 3. An item that paints itself.
    if (vcl && vcl->OnDrawItem) {
        vcl->OnDrawItem(vcl, Canvas, R, Hot);
        return;
    }
    // 4. A header: "-Title-", disabled.
    std::wstring caption = vcl ? vcl->Caption() : Item.Text();
    if (vcl && KitMenuHeadersSupport && disabled && caption.size() > 1 && caption.front() == L'-' &&
        caption.back() == L'-') {
        DrawHeaderSection(Canvas, R, zksNormal, nullptr);
        std::wstring title = caption.substr(1, caption.size() - 2);
        if (size_t amp = title.find(L'&'); amp != std::wstring::npos)
            title.erase(amp, 1);
        SetupFont(Canvas, Pass, false);
        HDC hdc = Canvas->Handle();
        int mode = SetBkMode(hdc, TRANSPARENT);
        COLORREF old = SetTextColor(hdc, ColorToRGB(GetHeaderTextColor(zksNormal, nullptr)));
        RECT r = R;
        DrawTextW(hdc, title.c_str(), static_cast<int>(title.size()), &r,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        SetTextColor(hdc, old);
        SetBkMode(hdc, mode);
        return;
    }
    // 5. An item that paints itself with its state.
    if (vcl && vcl->OnAdvancedDrawItem) {
        TOwnerDrawState state;
        if (Hot)
            state.Include(odSelected);
        if (disabled)
            state.Include(odDisabled);
        vcl->OnAdvancedDrawItem(vcl, Canvas, R, state);
        return;
    }
    // 6. The image, or 7. the check mark or bullet.
    bool image = DrawItemGlyph(Canvas, Item, R, Hot, rtl);
    if (!image && Item.Checked()) {
        TSize size{Scaled(13, FScale), Scaled(13, FScale)};
        style->GetElementSize(
            dc, style->GetElementDetails(Item.RadioCheck() ? tmPopupCheckNormal : tmPopupBulletNormal),
            esActual, size, dpi);
        int lead = Scaled(4, FScale);
        TRect mark = rtl ? TRect(R.Right - lead - size.cx, 0, R.Right - lead, 0)
                         : TRect(R.Left + lead, 0, R.Left + lead + size.cx, 0);
        mark.Top = R.Top + (R.Height() - size.cy) / 2;
        mark.Bottom = mark.Top + size.cy;
        TColor color =
            textColor != clNone ? textColor : GetPopupItemTextColor(ItemState(Hot, disabled), nullptr);
        if (Item.RadioCheck())
            DrawMenuBullet(Canvas, mark, color, FScale);
        else
            DrawMenuCheckMark(Canvas, mark, color, FScale);
    }
    // 8. The text.
    const int offset = TextOffset(Item, R.Height());
    TRect textR = R;
    if (rtl)
        textR.Right -= offset;
    else
        textR.Left += offset;
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | (rtl ? DT_RIGHT | DT_RTLREADING : DT_LEFT);
    SetupFont(Canvas, Pass, Item.DefaultItem());
    dc = Canvas->Handle();
    std::wstring text = Item.Text();
    TRect r = textR;
    style->DrawText(dc, details, text, r, flags, textColor, dpi);
    // 9. The shortcut.
    std::wstring shortcut = Item.ShortCutText();
    if (!shortcut.empty()) {
        int width = Canvas->TextWidth(shortcut);
        TRect s =
            rtl ? TRect(R.Left + Scaled(14, FScale), R.Top, R.Left + Scaled(14, FScale) + width, R.Bottom)
                : TRect(R.Right - Scaled(14, FScale) - width, R.Top, R.Right - Scaled(14, FScale), R.Bottom);
        style->DrawText(dc, details, shortcut, s, flags | DT_NOPREFIX, textColor, dpi);
    }
}

void TzkSysPopupStyleHook::PaintMenu(TCanvas* Canvas, const TRect& ClientR, int HotIndex) {
    // What every item needs (DPI, direction, font, the VCL items) is looked up once for them all.
    const TPaintPass pass = BeginPaintPass();
    // The frame element is under everything already (PaintWindow); the images come over it.
    if (ShowsBackgroundImage(KitMenuImages, KitMenuBackgroundIndex))
        KitMenuImages->Draw(Canvas, ClientR, KitMenuBackgroundIndex, FScale);
    if (ShowsBackgroundImage(KitMenuImages, KitMenuWallpaperIndex))
        KitMenuImages->Draw(Canvas, ClientR, KitMenuWallpaperIndex, FScale);
    int count = Count();
    for (int i = 0; i < count; ++i) {
        TzkSysPopupItem item(this, Handle(), Menu(), i,
                             i < static_cast<int>(pass.VCLItems.size()) ? pass.VCLItems[i] : nullptr);
        PaintItem(Canvas, pass, item, i == HotIndex);
    }
    if (ShowsBackgroundImage(KitMenuImages, KitMenuBackgroundOverContentIndex))
        KitMenuImages->Draw(Canvas, ClientR, KitMenuBackgroundOverContentIndex, FScale);
}

// Gives nil for a window without area, and the callers then paint nothing. The bitmap covers the
// whole window with its frame, so window coordinates fit it unchanged.
std::unique_ptr<TBitmap> TzkSysPopupStyleHook::RenderWindow(int HotIndex) {
    RECT window{};
    GetWindowRect(Handle(), &window);
    int w = window.right - window.left, h = window.bottom - window.top;
    if (w <= 0 || h <= 0)
        return nullptr;
    const int dpi = MenuDPI();
    // Every scaled size in the item drawing uses this factor: 144 DPI gives 1.5.
    FScale = dpi / 96.0;
    auto bmp = std::make_unique<TBitmap>(w, h);
    TCanvas* canvas = bmp->Canvas();
    TCustomStyleServices* style = StyleServices();
    // The menu colour and the background element under the frame element: a style whose frame is
    // only a border still shows its menu background.
    canvas->Brush()->SetColor(style->GetSystemColor(clMenu));
    canvas->FillRect(TRect(0, 0, w, h));
    style->DrawElement(canvas->Handle(), style->GetElementDetails(tmPopupBackground), TRect(0, 0, w, h),
                       nullptr, dpi);
    style->DrawElement(canvas->Handle(), style->GetElementDetails(tmPopupBorders), TRect(0, 0, w, h), nullptr,
                       dpi);
    {
        HDC dc = canvas->Handle();
        TClipRegionGuard clip(dc);
        // The clip is given in logical coordinates, so it has to be set before the origin moves,
        // or it would shift by the frame as well. In a window 200 wide it runs from 3 to 197, and
        // PaintMenu then gets a width of 194.
        IntersectClipRect(dc, FrameWidth, FrameWidth, w - FrameWidth, h - FrameWidth);
        TViewportOrgGuard origin(dc, FrameWidth, FrameWidth);
        PaintMenu(canvas, TRect(0, 0, w - 2 * FrameWidth, h - 2 * FrameWidth), HotIndex);
    }
    return bmp;
}

void TzkSysPopupStyleHook::PaintWindow(HDC DC) {
    int hot = CurrentHotIndex();
    std::unique_ptr<TBitmap> bmp = RenderWindow(hot);
    if (!bmp)
        return;
    BitBlt(DC, 0, 0, bmp->Width(), bmp->Height(), bmp->Canvas()->Handle(), 0, 0, SRCCOPY);
    // Remembered so that a later SelectionChanged can tell whether the highlight moved and which
    // item lost it.
    FPreviousHotItemIndex = hot;
    if (!FItemsPainted)
        FirstPaintDone();
}

// An empty list copies the whole window. Rectangles are in window coordinates, which the bitmap
// and the whole-window DC share, so source and target positions are the same.
void TzkSysPopupStyleHook::CopyToScreen(TBitmap* Bitmap, const std::vector<TRect>& Rects) {
    TWholeWindowDC dc(Handle());
    HDC source = Bitmap->Canvas()->Handle();
    if (Rects.empty()) {
        BitBlt(dc, 0, 0, Bitmap->Width(), Bitmap->Height(), source, 0, 0, SRCCOPY);
        return;
    }
    for (const TRect& r : Rects)
        if (!r.IsEmpty())
            BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), source, r.Left, r.Top, SRCCOPY);
}

void TzkSysPopupStyleHook::SelectionChanged(bool OnlyChanged) {
    if (!IsWindowVisible(Handle()) || !Menu())
        return;
    int hot = CurrentHotIndex();
    if (hot >= 0) {
        // Remember which item of this menu opens a sub-menu, for the sub-menu's parent highlight.
        auto& subs = SubMenus();
        subs.erase(std::remove_if(subs.begin(), subs.end(),
                                  [&](const TzkSubMenuRecord& r) { return r.ParentWindow == Handle(); }),
                   subs.end());
        if (HMENU sub = GetSubMenu(Menu(), hot))
            subs.push_back({sub, Handle(), hot});
    }
    // With no item hot the mouse may be on a separator, which the menu manager draws in its own
    // colours when the mouse comes and goes; nor can the hook tell which one: the whole window is
    // copied then. Between two items only their rectangles are.
    const bool onItems = hot >= 0 && FPreviousHotItemIndex >= 0;
    if (OnlyChanged && FItemsPainted && hot == FPreviousHotItemIndex && onItems)
        return;
    std::unique_ptr<TBitmap> bmp = RenderWindow(hot);
    if (!bmp)
        return;
    std::vector<TRect> rects;
    if (OnlyChanged && FItemsPainted && onItems)
        for (int index : {FPreviousHotItemIndex, hot})
            if (index < Count())
                rects.push_back(Items(index).ItemRect());
    CopyToScreen(bmp.get(), rects);
    FPreviousHotItemIndex = hot;
    FActiveItemIndex = hot;
    if (!FItemsPainted)
        FirstPaintDone();
}

void TzkSysPopupStyleHook::FirstPaintDone() {
    FItemsPainted = true;
    // Posted and not sent, so the alpha and a waiting first selection are dealt with after the
    // current paint has finished.
    PostMessageW(Handle(), PM_ITEMSPAINTED, 0, 0);
    // Opening a menu may have made the menu manager redraw the opening item of the parent menu.
    std::vector<TzkSysPopupStyleHook*> hooks = LiveHooks();
    // The 1 in WParam asks the other popups to repaint without applying their alpha again.
    for (TzkSysPopupStyleHook* hook : hooks)
        if (hook != this && IsLive(hook) && hook->FItemsPainted)
            PostMessageW(hook->Handle(), PM_REPAINT, 1, 0);
}

void TzkSysPopupStyleHook::ApplyAlpha() {
    HWND h = Handle();
    // Layering is added here only when a value below 255 asks for it and the window is not layered
    // yet. A window that was layered by other means is left alone. Once FAlphaBlend is set, later
    // calls apply the current value, 255 included.
    if (KitMenuAlphaBlendValue != 255 && !(GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_LAYERED)) {
        SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) | WS_EX_LAYERED);
        FAlphaBlend = true;
    }
    if (FAlphaBlend)
        SetLayeredWindowAttributes(h, 0, KitMenuAlphaBlendValue, LWA_ALPHA);
}

void TzkSysPopupStyleHook::WndProc(TMessage& Message) {
    HWND h = Handle();
    switch (Message.Msg) {
    case WM_PAINT: {
        {
            TPaintGuard paint(h);
        }
        TWholeWindowDC dc(h);
        PaintWindow(dc);
        Message.Result = 0;
        Handled = true;
        return;
    }
    case WM_NCPAINT: {
        {
            TWholeWindowDC dc(h);
            PaintWindow(dc);
        }
        // The whole window is painted, its items included: the WM_PAINT that would follow has
        // nothing left to do.
        ValidateRect(h, nullptr);
        Message.Result = 0;
        Handled = true;
        return;
    }
    case WM_ERASEBKGND:
        Message.Result = 1;
        Handled = true;
        return;
    case WM_PRINT:
    case WM_PRINTCLIENT: {
        HDC dc = Message.DC();
        std::unique_ptr<TBitmap> bmp = RenderWindow(CurrentHotIndex());
        if (bmp) {
            bool nonClient = Message.Msg == WM_PRINT && (Message.LParam & PRF_NONCLIENT);
            RECT window{}, client{};
            GetWindowRect(h, &window);
            GetClientRect(h, &client);
            POINT origin{0, 0};
            ClientToScreen(h, &origin);
            int dx = nonClient ? 0 : origin.x - window.left, dy = nonClient ? 0 : origin.y - window.top;
            BitBlt(dc, 0, 0, nonClient ? bmp->Width() : client.right,
                   nonClient ? bmp->Height() : client.bottom, bmp->Canvas()->Handle(), dx, dy, SRCCOPY);
            FPreviousHotItemIndex = CurrentHotIndex();
            if (!FItemsPainted)
                FirstPaintDone();
        }
        Message.Result = 0;
        Handled = true;
        return;
    }
    case MnSelectItem: {
        if (FLBDown && FMouseMove && (GetKeyState(VK_LBUTTON) & 0x8000)) {
            POINT p;
            GetCursorPos(&p);
            if (WindowFromPoint(p) == h)
                SendMessageW(h, MnButtonDown, Message.WParam, 0);
        }
        {
            // The menu manager draws its own highlight: not on the screen.
            std::optional<TRedrawOffGuard> redraw;
            std::optional<TWindowUpdateLock> lock;
            if (FAlphaBlend || !FCanSetRedraw)
                lock.emplace(h);
            else
                redraw.emplace(h);
            CallDefaultProc(Message);
        }
        int index = static_cast<int>(Message.WParam);
        if (index < 0 || index >= Count())
            FPreviousHotItemIndex = -2; // forces the repaint with no hot item
        SelectionChanged();
        Handled = true;
        return;
    }
    case MnButtonDown:
    case MnMouseMove:
        FLBDown = true;
        FMouseMove = true;
        return;
    case PM_ITEMSPAINTED:
        ApplyAlpha();
        FItemsPainted = true;
        if (FSelectFirstPending) {
            FSelectFirstPending = false;
            FPreviousHotItemIndex = -1;
            PostMessageW(h, MnSelectFirstValidItem, 0, 0);
        }
        Handled = true;
        return;
    case PM_REPAINT: {
        if (std::unique_ptr<TBitmap> bmp = RenderWindow(CurrentHotIndex()))
            CopyToScreen(bmp.get(), {});
        if (Message.WParam == 0)
            ApplyAlpha();
        Handled = true;
        return;
    }
    case WM_WINDOWPOSCHANGING:
        if (auto* pos = reinterpret_cast<WINDOWPOS*>(Message.LParam); pos && !(pos->flags & SWP_NOSIZE))
            FitWidth(*pos);
        return;
    case WM_WINDOWPOSCHANGED:
        if (FKeySubMenuPending)
            SetTimer(h, KeyboardSubMenuTimer, 10, nullptr);
        return;
    case WM_TIMER:
        if (Message.WParam == KeyboardSubMenuTimer) {
            if (FItemsPainted) {
                FKeySubMenuPending = false;
                KillTimer(h, KeyboardSubMenuTimer);
                PostMessageW(h, WM_KEYDOWN, VK_DOWN, 0);
            }
            Handled = true;
        }
        return;
    case WM_KEYDOWN: {
        FFromKeyboard = true;
        int count = Count();
        int hot = CurrentHotIndex();
        switch (Message.WParam) {
        case VK_RETURN:
        case VK_LEFT:
        case VK_RIGHT:
            if (hot >= 0 && hot < count && Items(hot).HasSubMenu())
                FKeySubMenuPending = true;
            return;
        case VK_UP:
        case VK_DOWN: {
            bool down = Message.WParam == VK_DOWN;
            std::vector<bool> separators(count);
            for (int i = 0; i < count; ++i)
                separators[i] = Items(i).Separator();
            int from = FKeyIndex >= 0 ? FKeyIndex : hot;
            if (hot >= 0)
                from = hot;
            FKeyIndex = NextSelectableIndex(separators, from, down);
            if (count == 1)
                FPreviousHotItemIndex = -1;
            if (down && !FItemsPainted)
                FSelectFirstPending = true;
            if (FKeyIndex >= 0)
                SendMessageW(h, MnSelectItem, FKeyIndex, 0);
            Message.Result = 0;
            Handled = true;
            return;
        }
        }
        return;
    }
    case WM_CHAR: {
        wchar_t ch = UpperChar(static_cast<wchar_t>(Message.WParam));
        int count = Count();
        for (int i = 0; i < count; ++i) {
            TzkSysPopupItem item = Items(i);
            std::wstring text = item.Text();
            if (!item.HasSubMenu() || item.Separator() || text == L"-")
                continue;
            size_t amp = text.find(L'&');
            if (amp == std::wstring::npos || amp + 1 >= text.size())
                continue;
            wchar_t key = UpperChar(text[amp + 1]);
            if (key == ch) {
                SendMessageW(h, MnSelectItem, i, 0);
                SendMessageW(h, WM_KEYDOWN, VK_RETURN, 0);
                Message.Result = 0;
                Handled = true;
                return;
            }
        }
        return;
    }
    }
}

} // namespace zk
