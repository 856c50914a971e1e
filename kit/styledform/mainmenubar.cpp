// TzkMainMenuBarStyleHook: the item list, the layout pass, painting and the mouse.
#include "kit/styledform/mainmenubar.h"
#include <algorithm>
#include "kit/drawutils/bitmaps.h"
#include "kit/styledform/formstylehook.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/imglist/imglist.h"

namespace zk {

namespace {
// Not owned. SetTrackingMenuBar writes it and the destructor clears it, so it does not point at a
// destroyed bar. MouseMove and FocusedAccessibleItem read it to tell whether a menu is open.
TzkMainMenuBarStyleHook* GTrackingMenuBar = nullptr;

// "&File" -> "File", "A && B" -> "A & B".
std::wstring StripHotkeyPrefix(const std::wstring& S) {
    std::wstring out;
    for (size_t i = 0; i < S.size(); ++i) {
        // An ampersand with a character after it is skipped and that character is copied
        // unexamined, which is how the second one of a pair survives. A lone ampersand at the very
        // end is dropped.
        if (S[i] == L'&' && i + 1 < S.size())
            ++i;
        else if (S[i] == L'&')
            continue;
        out += S[i];
    }
    return out;
}
} // namespace

TzkMainMenuBarStyleHook* TzkMainMenuBarStyleHook::TrackingMenuBar() {
    return GTrackingMenuBar;
}

void SetTrackingMenuBar(TzkMainMenuBarStyleHook* Bar) {
    GTrackingMenuBar = Bar;
}

TzkMainMenuBarStyleHook::TzkMainMenuBarStyleHook(TzkFormStyleHook* FormHook) : FFormHook(FormHook) {}

// Destroying FAlive expires the weak pointers that MouseDown and MouseUp hold on the stack. That
// is how they learn, after running a menu or a command, that the bar was deleted underneath them.
TzkMainMenuBarStyleHook::~TzkMainMenuBarStyleHook() {
    *FAlive = false;
    if (GTrackingMenuBar == this)
        GTrackingMenuBar = nullptr;
    if (FIcon)
        DestroyIcon(FIcon);
}

TCustomForm* TzkMainMenuBarStyleHook::Form() const {
    return FFormHook->Form();
}

HWND TzkMainMenuBarStyleHook::FormHandle() const {
    return FFormHook->Handle();
}

// Null for a form that is not an MDI parent as well as for one without an active child, so callers
// need just the one test.
TCustomForm* TzkMainMenuBarStyleHook::ActiveChild() const {
    TCustomForm* f = Form();
    return f && f->FormStyle() == fsMDIForm ? f->ActiveMDIChild() : nullptr;
}

bool TzkMainMenuBarStyleHook::MDIChildSysMenuAvailable() const {
    TCustomForm* child = ActiveChild();
    return child && child->BorderIcons().Contains(biSystemMenu);
}

bool TzkMainMenuBarStyleHook::FormSysMenuAvailable() const {
    TCustomForm* f = Form();
    return f && f->BorderIcons().Contains(biSystemMenu) && f->BorderStyle() != bsNone;
}

bool TzkMainMenuBarStyleHook::IsRightToLeft() const {
    TCustomForm* f = Form();
    return f && f->BiDiMode() == bdRightToLeft;
}

// Takes any index, -1 included, so callers can pass a hit test result or a child number minus one
// without a range check of their own.
bool TzkMainMenuBarStyleHook::Selectable(int Index) const {
    if (Index < 0 || Index >= ItemCount())
        return false;
    TMenuItem* item = FItems[Index].MenuItem;
    return item->Visible() && item->Enabled();
}

// A negative From means no current item: the search then starts at the first item for a positive
// Step and at the last for a negative one. It does not wrap. With 4 items, From 3 and Step 1 start
// at 4 and give -1, which leaves it to the caller to decide what follows the end of the bar.
int TzkMainMenuBarStyleHook::NextSelectable(int From, int Step) const {
    int i = From < 0 ? (Step > 0 ? 0 : ItemCount() - 1) : From + Step;
    for (; i >= 0 && i < ItemCount(); i += Step)
        if (Selectable(i))
            return i;
    return -1;
}

int TzkMainMenuBarStyleHook::AcceleratorItem(wchar_t Char) const {
    // CharUpperW converts a single character when the pointer's high part is zero, and returns it
    // the same way, hence the casts. Both sides of the comparison go through it, so the case of
    // the typed key does not matter.
    const wchar_t wanted = static_cast<wchar_t>(
        reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(Char)))));
    for (int i = 0; i < ItemCount(); ++i) {
        if (!Selectable(i))
            continue;
        const std::wstring& caption = FItems[i].MenuItem->Caption();
        // The bound k + 1 < size keeps caption[k + 1] valid and ignores an ampersand at the end.
        for (size_t k = 0; k + 1 < caption.size(); ++k) {
            if (caption[k] != L'&')
                continue;
            // A doubled ampersand is a literal one, so both are stepped over. In "A && &B" the
            // accelerator is B, not the second ampersand.
            if (caption[k + 1] == L'&') {
                ++k;
                continue;
            }
            const wchar_t c = static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
                CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(caption[k + 1])))));
            if (c == wanted)
                return i;
            // The first real prefix decides; later ones in the same caption are not considered.
            break;
        }
    }
    return -1;
}

int TzkMainMenuBarStyleHook::ItemAtPos(int X, int Y, bool OnlySelectable) const {
    // The rectangles are those of the last Layout. Hidden items have an empty one and are passed
    // over even when OnlySelectable is false.
    for (const TMenuBarItem& item : FItems)
        if (!item.ItemRect.IsEmpty() && item.ItemRect.Contains({X, Y}) &&
            (!OnlySelectable || Selectable(item.Index)))
            return item.Index;
    return -1;
}

void TzkMainMenuBarStyleHook::Invalidate() {
    FFormHook->InvalidateNC();
}

void TzkMainMenuBarStyleHook::SetShowMDIButtons(bool Value) {
    if (Value == FShowMDIButtons)
        return;
    TCustomForm* child = ActiveChild();
    // The stored flag can stay false although true was asked for, when there is no active child or
    // it has no border icons. A later call with true then gets past the early return and tries
    // again.
    FShowMDIButtons = Value && child && !child->BorderIcons().Empty();
    // Button indices from before the switch must not survive it, or a release could act on a press
    // made before.
    FHotMDIButton = FPressedMDIButton = FOldMDIHotButton = -1;
    if (!FShowMDIButtons && FIcon) {
        DestroyIcon(FIcon);
        FIcon = nullptr;
    }
    // Layout reads FShowMDIButtons, so the item and button rectangles follow the new value at the
    // next layout pass, not here.
    Invalidate();
}

// ---------------------------------------------------------------- layout

// The form's DPI (it follows its monitor's): rows and font are the system's at that DPI.
int TzkMainMenuBarStyleHook::RowHeight() const {
    TCustomForm* f = Form();
    const int ppi = f ? f->CurrentPPI() : 96;
    return ppi > 0 ? GetSystemMetricsForDpi(SM_CYMENU, static_cast<UINT>(ppi)) : GetSystemMetrics(SM_CYMENU);
}

void TzkMainMenuBarStyleHook::PrepareFont(TCanvas* Canvas) const {
    TFont* menuFont = Screen ? Screen->MenuFont() : nullptr;
    if (!menuFont)
        return;
    Canvas->Font()->Assign(menuFont);
    TCustomForm* f = Form();
    const int ppi = f ? f->CurrentPPI() : Screen->PixelsPerInch();
    // The menu font's height is taken as valid at the screen's DPI and rescaled to the form's. A
    // height of -12 at 96 becomes -18 on a form at 144. Layout and Paint both come through here,
    // so measured widths match the drawn text.
    if (ppi != Screen->PixelsPerInch())
        Canvas->Font()->SetHeight(MulDiv(menuFont->Height(), ppi, Screen->PixelsPerInch()));
}

// Rebuilds everything from the menu and leaves FItems, FMDIButtons, FLayoutWidth and FHeight
// consistent with each other. References into FItems do not outlive a call. Without a form or menu
// the list stays empty, but the height is still one row.
void TzkMainMenuBarStyleHook::Layout(int Width) {
    TCustomForm* f = Form();
    FItems.clear();
    for (TRect& r : FMDIButtons)
        r = {};
    FLayoutWidth = Width;
    const int r = RowHeight();
    FHeight = r;
    if (!f || !f->Menu())
        return;
    // Widths: the caption in the bar font plus 14, and an image with 6 more around it.
    TBitmap scratch(1, 1);
    TCanvas* c = scratch.Canvas();
    PrepareFont(c);
    std::vector<TMenuItem*> items = f->MenuBarItems();
    for (size_t i = 0; i < items.size(); ++i) {
        TMenuBarItem bar;
        bar.Index = static_cast<int>(i);
        bar.MenuItem = items[i];
        // A hidden item keeps Width 0 and an empty rectangle but is still added, so that an item's
        // Index equals its position in FItems. Hit testing, FActiveItem and the accessible child
        // numbers depend on that.
        if (items[i]->Visible() && items[i]->GetParentMenu()) {
            RECT tr{0, 0, 0, 0};
            // Measured without DT_NOPREFIX, so prefix ampersands add nothing to the width.
            DrawTextW(c->Handle(), items[i]->Caption().c_str(), -1, &tr, DT_CALCRECT | DT_SINGLELINE);
            bar.Width = tr.right - tr.left + 14;
            TCustomImageList* images = items[i]->GetImageList();
            if (images && items[i]->ImageIndex() >= 0 && items[i]->ImageIndex() < images->Count())
                bar.Width += images->Width() + 6;
        }
        FItems.push_back(bar);
    }
    const bool buttons = FShowMDIButtons;
    // The three buttons are squares of one row height. With Width 400 and r 20, items that keep
    // clear of them end at 340.
    const int usable = buttons ? Width - 3 * r : Width;
    const bool icon = buttons && MDIChildSysMenuAvailable();
    int y = 0;
    if (!IsRightToLeft()) {
        // The child's icon takes a square at the start of the first row only; later rows start at
        // 0.
        int x = icon ? r : 0;
        for (TMenuBarItem& item : FItems) {
            if (item.Width <= 0)
                continue;
            // The test x != 0 lets an item wider than the whole bar stay on the row it starts,
            // instead of leaving an empty row above it. Wrapping is against the full width,
            // because the buttons sit on the last row only and are dealt with below.
            if (x + item.Width > Width && x != 0) {
                y += r;
                x = 0;
            }
            item.ItemRect = {x, y, x + item.Width, y + r};
            x = item.ItemRect.Right;
        }
        // Right-justified items, from the last: flush right on the row of the one moved before.
        int right = usable, row = -1;
        for (int i = ItemCount() - 1; i >= 0; --i) {
            TMenuBarItem& item = FItems[i];
            if (!item.MenuItem->RightJustify() || item.ItemRect.IsEmpty())
                continue;
            // The last right-justified item fixes the row; those on other rows stay where the
            // first pass put them. With usable 400, a last item 60 wide goes to 340..400 and one
            // 50 wide before it to 290..340.
            if (row >= 0 && item.ItemRect.Top != row)
                continue;
            row = item.ItemRect.Top;
            item.ItemRect = {right - item.Width, item.ItemRect.Top, right, item.ItemRect.Bottom};
            right = item.ItemRect.Left;
        }
        // The buttons need their own row when they do not fit after the last item. With Width 300
        // and r 20, an item ending at 250 needs 250 + 60 = 310, so a row is added.
        if (buttons && x + 3 * r > Width)
            y += r;
    } else {
        // From the right edge leftwards; an item that does not fit starts the next row.
        int x = usable;
        for (TMenuBarItem& item : FItems) {
            if (item.Width <= 0)
                continue;
            if (x - item.Width < 0 && x != usable) {
                y += r;
                x = usable;
            }
            item.ItemRect = {x - item.Width, y, x, y + r};
            x = item.ItemRect.Left;
        }
    }
    FHeight = y + r;
    if (buttons) {
        int right = Width;
        // Filled from the right edge in TMDIButton order: close, restore, minimize. With Width
        // 400, r 20 and height 40, close is 380..400, restore 360..380 and minimize 340..360, all
        // from 20 to 40. The order must match the arrays in DrawMDIButtons.
        for (TRect& b : FMDIButtons) {
            b = {right - r, FHeight - r, right, FHeight};
            right -= r;
        }
    }
}

// Lays out again even for an unchanged width, which is how changes to the menu or the button flag
// get in; Paint repeats the pass just when the width differs.
int TzkMainMenuBarStyleHook::GetMenuHeight(int AWidth) {
    Layout(AWidth);
    return FHeight;
}

// ---------------------------------------------------------------- painting

HICON TzkMainMenuBarStyleHook::ChildIcon() {
    TCustomForm* child = ActiveChild();
    if (!child)
        return nullptr;
    // The child's own icon comes first, then the small icon of its window class, then the system's
    // application icon. None of these belongs to the bar, which is why a copy is made below.
    HICON source = child->Icon();
    if (!source && child->HandleAllocated())
        source = reinterpret_cast<HICON>(GetClassLongPtrW(child->Handle(), GCLP_HICONSM));
    if (!source)
        source = LoadIconW(nullptr, IDI_APPLICATION);
    int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
    if (cx <= 0 || cy <= 0)
        cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    // A styled form that does not scale gets an icon of at most 16 by 16, whatever size the system
    // reports.
    if (FFormHook->StyledForm() && !Form()->Scaled())
        cx = std::min(cx, 16), cy = std::min(cy, 16);
    // The copy of the previous paint goes first: one icon handle at a time.
    if (FIcon)
        DestroyIcon(FIcon);
    // CopyImage without flags leaves the source intact. The copy belongs to the bar and is freed
    // by the next paint, by SetShowMDIButtons or by the destructor. If copying fails, FIcon is
    // null and Paint draws no icon.
    FIcon = static_cast<HICON>(CopyImage(source, IMAGE_ICON, cx, cy, 0));
    return FIcon;
}

void TzkMainMenuBarStyleHook::Paint(TCanvas* Canvas) {
    TCustomStyleServices* style = FFormHook->StyleServices();
    TCustomForm* f = Form();
    if (FBoundsRect.IsEmpty() || !style || !style->Enabled() || !f || !f->Menu())
        return;
    const int width = FBoundsRect.Width(), height = FBoundsRect.Height();
    if (width != FLayoutWidth)
        Layout(width);
    // Everything is drawn in bar coordinates on a bitmap and copied to FBoundsRect at the end, so
    // the item rectangles need no offset and half-drawn states do not show.
    TBitmap bitmap(width, height);
    TCanvas* c = bitmap.Canvas();
    style->DrawElement(c->Handle(), ThemedDetails(tmMenuBarBackgroundActive), TRect{0, 0, width, height},
                       nullptr, 96);
    PrepareFont(c);
    c->Brush()->SetStyle(bsClear);
    SetBkMode(c->Handle(), TRANSPARENT);
    if (FShowMDIButtons && MDIChildSysMenuAvailable())
        if (HICON icon = ChildIcon())
            DrawIconEx(c->Handle(), 2, 2, icon, 0, 0, 0, nullptr, DI_NORMAL);
    for (const TMenuBarItem& item : FItems)
        if (!item.ItemRect.IsEmpty())
            DrawItem(c, item);
    if (FShowMDIButtons)
        DrawMDIButtons(c);
    BitBlt(Canvas->Handle(), FBoundsRect.Left, FBoundsRect.Top, width, height, c->Handle(), 0, 0, SRCCOPY);
}

void TzkMainMenuBarStyleHook::DrawItem(TCanvas* Canvas, const TMenuBarItem& Item) {
    TCustomStyleServices* style = FFormHook->StyleServices();
    TMenuItem* mi = Item.MenuItem;
    const bool active = Item.Index == FActiveItem;
    TThemedMenu kind = tmMenuBarItemNormal;
    if (active)
        kind = FMenuPush
                   ? tmMenuBarItemPushed
                   : (FSysMenuActive || FMDIChildSysMenuActive ? tmMenuBarItemNormal : tmMenuBarItemHot);
    else if (!mi->Enabled())
        kind = tmMenuBarItemDisabled;
    // Overrides the choice above for disabled items: an active one is shown as disabled-hot,
    // others as disabled. One that is active and pushed keeps the pushed look.
    if (!mi->Enabled() && !(active && FMenuPush))
        kind = active ? tmMenuBarItemDisabledHot : tmMenuBarItemDisabled;
    // Owner-draw handlers are told the item is selected only for these two looks, so an active
    // item is not reported as selected while a system menu is open and nothing is pushed.
    const bool selected = kind == tmMenuBarItemHot || kind == tmMenuBarItemPushed;
    const bool keyboard = FEnterWithKeyboard && (FMenuPush || FMenuActive);
    HDC dc = Canvas->Handle();
    // Owner-drawn items get neither background, image nor caption from the style. When both
    // handlers are set both run, the advanced one last and so on top.
    if (mi->OnDrawItem || mi->OnAdvancedDrawItem) {
        TSaveDCGuard saved(dc);
        if (mi->OnDrawItem)
            mi->OnDrawItem(mi, Canvas, Item.ItemRect, selected);
        if (mi->OnAdvancedDrawItem) {
            TOwnerDrawState state;
            if (selected)
                state.Include(odSelected);
            if (!mi->Enabled())
                state.Include(odDisabled);
            if (!keyboard)
                state.Include(odNoAccel);
            mi->OnAdvancedDrawItem(mi, Canvas, Item.ItemRect, state);
        }
        return;
    }
    const TThemedElementDetails details = ThemedDetails(kind);
    style->DrawElement(dc, details, Item.ItemRect, nullptr, 96);
    const bool rtl = IsRightToLeft();
    TRect text = Item.ItemRect;
    if (rtl)
        text.Right -= 5;
    else
        text.Left += 5;
    TCustomImageList* images = mi->GetImageList();
    if (images && mi->ImageIndex() >= 0 && mi->ImageIndex() < images->Count()) {
        // Centres the image on the row: in a row from 0 to 20, an image 16 high starts at 10 - 8 =
        // 2.
        const int top = (text.Top + text.Bottom) / 2 - images->Height() / 2;
        if (rtl) {
            images->Draw(Canvas, text.Right - images->Width(), top, mi->ImageIndex(), mi->Enabled());
            text.Right -= images->Width() + 3;
        } else {
            images->Draw(Canvas, text.Left, top, mi->ImageIndex(), mi->Enabled());
            text.Left += images->Width() + 3;
        }
    }
    TColor color = clNone;
    if (style->GetElementColor(details, ecTextColor, color) && color != clNone)
        SetTextColor(dc, ColorToRGB(color));
    RECT tr = text;
    UINT flags = DT_SINGLELINE | DT_VCENTER | (rtl ? DT_RIGHT | DT_RTLREADING : DT_LEFT);
    // Underlines only from the keyboard. The prefixes are taken out here: DT_HIDEPREFIX is not
    // honoured everywhere (Wine draws them).
    const std::wstring caption = keyboard ? mi->Caption() : StripHotkeyPrefix(mi->Caption());
    // The stripped caption may still hold a literal ampersand, as in "A & B". Without DT_NOPREFIX,
    // DrawTextW would take it for a prefix and swallow it.
    DrawTextW(dc, caption.c_str(), -1, &tr, flags | (keyboard ? 0 : DT_NOPREFIX));
}

void TzkMainMenuBarStyleHook::DrawMDIButtons(TCanvas* Canvas) {
    TCustomStyleServices* style = FFormHook->StyleServices();
    // The three arrays are indexed by TMDIButton, like FMDIButtons.
    static constexpr TThemedWindow normal[3] = {twMDICloseButtonNormal, twMDIRestoreButtonNormal,
                                                twMDIMinButtonNormal};
    static constexpr TThemedWindow hot[3] = {twMDICloseButtonHot, twMDIRestoreButtonHot, twMDIMinButtonHot};
    static constexpr TThemedWindow pushed[3] = {twMDICloseButtonPushed, twMDIRestoreButtonPushed,
                                                twMDIMinButtonPushed};
    TzkStyledForm* sf = FFormHook->StyledForm();
    const double scale = sf ? sf->GetBorderScaleFactor() : 1.0;
    for (int i = 0; i < 3; ++i) {
        const TRect& r = FMDIButtons[i];
        if (r.IsEmpty())
            continue;
        // A pressed button looks pushed only while the pointer is on it.
        const TThemedWindow kind = FHotMDIButton != i       ? normal[i]
                                   : FPressedMDIButton == i ? pushed[i]
                                                            : hot[i];
        if (scale > 1 && r.Height() > 22) {
            // Drawn at its natural size and scaled, so that the glyph keeps its proportions.
            TBitmap face(20, 20);
            face.SetPixelFormat(pf32bit);
            SetBitmapAlpha(&face, 0);
            face.SetAlphaFormat(afPremultiplied);
            style->DrawElement(face.Canvas()->Handle(), ThemedDetails(kind), TRect{1, 1, 19, 19}, nullptr,
                               96);
            // The element fills 1..19 of the 20 pixel face, so the face is placed one pixel up and
            // left to make up for that margin.
            DrawBitmapScaled(&face, Canvas, r.Left - 1, r.Top - 1, 255, scale);
        } else {
            style->DrawElement(Canvas->Handle(), ThemedDetails(kind), r, nullptr, 96);
        }
    }
}

// ---------------------------------------------------------------- mouse

int TzkMainMenuBarStyleHook::MDIButtonAt(int X, int Y) const {
    // Tested before the rectangles, which can still hold the last layout after the buttons were
    // switched off.
    if (!FShowMDIButtons)
        return -1;
    for (int i = 0; i < 3; ++i)
        if (FMDIButtons[i].Contains({X, Y}))
            return i;
    return -1;
}

void TzkMainMenuBarStyleHook::MouseDown(int X, int Y) {
    std::weak_ptr<bool> alive = FAlive;
    // Set before MenuEnter, which opens the drop-down of the active item.
    FActiveItem = ItemAtPos(X, Y);
    if (FActiveItem >= 0) {
        if (FItems[FActiveItem].MenuItem->Count() > 0) {
            MenuEnter(true);
            // The menu loop handles messages and may end with the form destroyed, so no member may
            // be touched before this check.
            if (alive.expired())
                return;
        } else {
            // Runs on release; pressed until then.
            FMenuPush = true;
            Invalidate();
        }
    } else if (FShowMDIButtons && MDIChildSysMenuAvailable() &&
               TRect{0, 0, RowHeight(), RowHeight()}.Contains({X, Y})) {
        TrackMDIChildSystemMenu();
        if (alive.expired())
            return;
    }
    if (FShowMDIButtons) {
        const int b = MDIButtonAt(X, Y);
        // A press beside the buttons stores -1 in both and thereby drops an earlier press.
        FHotMDIButton = FPressedMDIButton = b;
        if (b >= 0)
            Invalidate();
    }
}

void TzkMainMenuBarStyleHook::MouseMove(int X, int Y) {
    // An item's drop-down is already due to open; a mouse move must not change the active item
    // before that happens.
    if (FNextOpen == TOpen::Item)
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    // Windows also sends move messages when the pointer has not moved, for example after a window
    // opens or closes. Taking them would pull the selection back from the keyboard to the item
    // under a resting mouse. A negative X, the mouse leaving, gets through.
    if ((FMenuActive || FMenuPush) && cursor.x == FOldCursorPos.X && cursor.y == FOldCursorPos.Y && X >= 0)
        return;
    FOldCursorPos = {cursor.x, cursor.y};
    FMouseInMainMenu = X >= 0 && Y >= 0;
    const int under = X >= 0 && Y >= 0 ? ItemAtPos(X, Y) : -1;
    // While an item is pushed, moving off the items keeps it active; otherwise the highlight goes
    // with the pointer.
    if (!(FMenuPush && under < 0))
        FActiveItem = under;
    if (FActiveItem != FOldActiveItem) {
        FOldActiveItem = FActiveItem;
        Invalidate();
        if (FMenuPush && !GTrackingMenuBar && FActiveItem >= 0 && FItems[FActiveItem].MenuItem->Count() > 0)
            MenuEnter(true);
    }
    if (FShowMDIButtons) {
        const int b = MDIButtonAt(X, Y);
        if (b != FHotMDIButton) {
            FHotMDIButton = b;
            Invalidate();
        }
        // Leaving the buttons gives up the press, so coming back and releasing does nothing.
        // Sliding straight onto a neighbouring button keeps it, and MouseUp then finds that the
        // two differ.
        if (b < 0)
            FPressedMDIButton = -1;
    }
}

void TzkMainMenuBarStyleHook::MouseUp(int X, int Y) {
    std::weak_ptr<bool> alive = FAlive;
    const bool wasPushed = FMenuPush;
    FActiveItem = ItemAtPos(X, Y);
    if (FActiveItem >= 0 && FItems[FActiveItem].MenuItem->Count() == 0) {
        FMenuPush = false;
        Invalidate();
        // Running the item can destroy the bar; a false answer ends the handler before it reads
        // another member.
        if (!DispatchItem(FActiveItem))
            return;
    } else if (wasPushed && !FInMenuLoop) {
        FMenuPush = false;
        Invalidate();
    }
    // The expiry test has to come first, since FShowMDIButtons is a member of a bar that may be
    // gone.
    if (alive.expired() || !FShowMDIButtons)
        return;
    FHotMDIButton = MDIButtonAt(X, Y);
    // Cleared while being read, so whichever return follows, a press is used once.
    const int pressed = std::exchange(FPressedMDIButton, -1);
    if (pressed < 0 || pressed != FHotMDIButton)
        return;
    Invalidate();
    TCustomForm* child = ActiveChild();
    if (!child || !child->HandleAllocated())
        return;
    WPARAM command = 0;
    if (pressed == mbClose)
        command = SC_CLOSE;
    else if (pressed == mbRestore && child->BorderIcons().Contains(biMaximize))
        command = SC_RESTORE;
    else if (pressed == mbMinimize && child->BorderIcons().Contains(biMinimize))
        command = SC_MINIMIZE;
    // Kept last because the child handles the command before this returns, and closing can take
    // windows down with it.
    if (command)
        SendMessageW(child->Handle(), WM_SYSCOMMAND, command, 0);
}

// ---------------------------------------------------------------- accessibility

IzkAccessible* TzkMainMenuBarStyleHook::AccessibleBarOf(HWND Wnd) {
    // dynamic_cast passes null through, so a window without a form, or a form without this kind of
    // hook, ends as null.
    auto* form = dynamic_cast<TCustomForm*>(FindControl(Wnd));
    auto* hook = form ? dynamic_cast<TzkFormStyleHook*>(TStyleEngine::HookOf(form)) : nullptr;
    return hook && hook->IsStyleBorder() ? hook->MainMenuBarHook() : nullptr;
}

void TzkMainMenuBarStyleHook::DescribeAccessible(int Child, TzkAccessibleItem& Item) {
    if (Child == 0) {
        Item.Role = ROLE_SYSTEM_MENUBAR;
        Item.Bounds = FBoundsRect;
        return;
    }
    // A number outside the list leaves Item as the caller filled it.
    if (Child < 1 || Child > ItemCount())
        return;
    const TMenuBarItem& bar = FItems[Child - 1];
    TMenuItem* mi = bar.MenuItem;
    Item.Role = ROLE_SYSTEM_MENUITEM;
    Item.Name = AccessibleCaption(mi->Caption(), L"");
    Item.DefaultAction = mi->Count() > 0 ? L"Open" : L"Execute";
    // Item rectangles are relative to the bar and are shifted to window coordinates. With the bar
    // at 8, 31, an item at 20..70 by 0..20 is reported as 28..78 by 31..51.
    Item.Bounds = bar.ItemRect.IsEmpty() ? TRect{}
                                         : TRect{FBoundsRect.Left + bar.ItemRect.Left, FBoundsRect.Top + bar.ItemRect.Top,
                                                 FBoundsRect.Left + bar.ItemRect.Right,
                                                 FBoundsRect.Top + bar.ItemRect.Bottom};
    LONG state = 0;
    if (mi->Count() > 0)
        state |= STATE_SYSTEM_HASPOPUP;
    if (!mi->Visible() || bar.ItemRect.IsEmpty())
        state |= STATE_SYSTEM_INVISIBLE;
    if (!mi->Enabled())
        state |= STATE_SYSTEM_UNAVAILABLE;
    else
        state |= STATE_SYSTEM_FOCUSABLE;
    // While a system menu is open no item is reported as hot, focused or pressed, although
    // FActiveItem may still hold an index.
    if (Child - 1 == FActiveItem && !FSysMenuActive && !FMDIChildSysMenuActive) {
        state |= STATE_SYSTEM_HOTTRACKED;
        if (FocusedAccessibleItem() == Child)
            state |= STATE_SYSTEM_FOCUSED;
        if (FMenuPush)
            state |= STATE_SYSTEM_PRESSED;
    }
    Item.State = state;
}

// The keyboard is on the bar while its loop runs or an item's drop-down is open.
int TzkMainMenuBarStyleHook::FocusedAccessibleItem() {
    const bool keyboard = FInMenuLoop || FMenuActive || GTrackingMenuBar == this;
    // One-based like the other child numbers; 0 says that no item has the focus. The tracking test
    // also covers a drop-down opened with the mouse.
    return keyboard && FActiveItem >= 0 && !FSysMenuActive && !FMDIChildSysMenuActive ? FActiveItem + 1 : 0;
}

void TzkMainMenuBarStyleHook::NotifyFocusItem() {
    const HWND h = FormHandle();
    if (const int item = FocusedAccessibleItem(); h && item > 0)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, h, OBJID_MENU, item);
}

bool TzkMainMenuBarStyleHook::DoAccessibleAction(int Child) {
    // Child 0, the bar itself, has no action. Selectable covers the upper bound as well as hidden
    // and disabled items.
    if (Child < 1 || !Selectable(Child - 1))
        return false;
    OpenItem(Child - 1);
    return true;
}

} // namespace zk
