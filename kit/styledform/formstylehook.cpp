// TzkFormStyleHook: frame metrics, region, and the painting of caption and frames.
#include "kit/styledform/formstylehook.h"
#include <algorithm>
#include "kit/drawutils/elementsupport.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "kit/drawutils/text.h"
#include "kit/images/imagecollection.h"
#include "kit/styledform/ncobjects.h"
#include "kit/drawutils/highcontrast.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace {
// Sizes used when the style gives its caption and frame elements no natural size (96 DPI).
constexpr int DefaultCaptionHeight = 30;
constexpr int DefaultSmallCaptionHeight = 22;
constexpr int DefaultFrameWidth = 4;

// Relies on a button's states following its normal state in the order hot, pressed, disabled:
// PaintCaption passes 0, 1, 2 or 3, and the sum selects the look to draw.
TThemedElementDetails ButtonDetails(TThemedWindow Normal, int Offset) {
    TThemedElementDetails d = ThemedDetails(Normal);
    d.State += Offset;
    return d;
}

// Measures at 96 DPI, so a caller that wants a scaled height multiplies the result itself. A
// failed query and a reported height of 0 both give Default.
int ElementHeight(TCustomStyleServices* Style, TThemedWindow Element, int Default) {
    TSize s{};
    if (Style->GetElementSize(nullptr, ThemedDetails(Element), esActual, s, 96) && s.cy > 0)
        return s.cy;
    return Default;
}

// The counterpart for widths, likewise in 96 DPI pixels. GetBorderSize uses the result for the
// side frames as it is.
int ElementWidth(TCustomStyleServices* Style, TThemedWindow Element, int Default) {
    TSize s{};
    if (Style->GetElementSize(nullptr, ThemedDetails(Element), esActual, s, 96) && s.cx > 0)
        return s.cx;
    return Default;
}
} // namespace

// The control may have no window yet. The activation state and window rectangle are then left for
// later, and PaintNC reads the rectangle again on each paint that passes its first checks.
TzkFormStyleHook::TzkFormStyleHook(TWinControl* AControl) : TMouseTrackControlStyleHook(AControl) {
    OverrideEraseBkgnd = AControl->StyleElements().Contains(seClient);
    OverridePaintNC = IsStyleBorder();
    if (HWND h = Handle()) {
        FFormActive = GetActiveWindow() == h;
        RECT r;
        GetWindowRect(h, &r);
        FLeft = r.left, FTop = r.top, FWidth = r.right - r.left, FHeight = r.bottom - r.top;
    }
}

// The menu bar hook goes first, so it no longer exists when the form takes its system menu back. A
// form that is itself being destroyed is not asked to restore anything.
TzkFormStyleHook::~TzkFormStyleHook() {
    FMainMenuBarHook.reset();
    // The system's menu bar comes back with the system's frame.
    if (TCustomForm* f = Form(); f && !f->ComponentState().Contains(csDestroying))
        f->SetDetachedMenu(false);
    // FIcon is the copy made by GetIcon and belongs to the hook. FIconHandle belongs to the form,
    // the window class or the system and is not destroyed here.
    if (FIcon)
        DestroyIcon(FIcon);
}

// Null when the hooked control is not a custom form, so callers have to test the result.
TCustomForm* TzkFormStyleHook::Form() const {
    return dynamic_cast<TCustomForm*>(Control());
}

TzkStyledForm* TzkFormStyleHook::StyledForm() const {
    return FindStyledForm(Form());
}

double TzkFormStyleHook::BorderScale() const {
    if (TzkStyledForm* sf = StyledForm())
        return sf->GetBorderScaleFactor();
    // Every form of a hooked class comes here, styled form or not: a plain one follows its DPI.
    HWND h = Handle();
    const UINT dpi = h ? GetDpiForWindow(h) : 0;
    return dpi > 96 ? dpi / 96.0 : 1.0;
}

// True when an enabled custom style is active and the control lets it draw the border. The
// constructor takes this into OverridePaintNC, and PaintNC asks again because the style or the
// control's elements can change afterwards.
bool TzkFormStyleHook::IsStyleBorder() const {
    TCustomStyleServices* s = StyleServices();
    return s && s->Enabled() && !s->IsSystemStyle() && Control()->StyleElements().Contains(seBorder);
}

bool TzkFormStyleHook::IsToolWindow() const {
    TCustomForm* f = Form();
    return f && (f->BorderStyle() == bsToolWindow || f->BorderStyle() == bsSizeToolWin);
}

bool TzkFormStyleHook::HasSysMenu() const {
    HWND h = Handle();
    return h && (GetWindowLongW(h, GWL_STYLE) & WS_SYSMENU);
}

bool TzkFormStyleHook::IsMaximized() const {
    HWND h = Handle();
    return h && IsZoomed(h);
}

bool TzkFormStyleHook::IsMinimized() const {
    HWND h = Handle();
    return h && IsIconic(h);
}

// Repaints caption and frame at once, for a change such as a hot or pressed button. Screen readers
// are told first, even if the window is hidden and nothing gets painted.
void TzkFormStyleHook::InvalidateNC() {
    if (TzkStyledForm* sf = StyledForm())
        sf->NotifyCaptionAccessible();
    if (HWND h = Handle())
        if (IsWindowVisible(h)) {
            // SendMessage returns after the paint has run, so the flag is up for exactly that
            // paint and lets PaintNC keep the present layout. Clearing it afterwards matters when
            // PaintNC returned early and did not consume it; a later paint would otherwise skip
            // its layout.
            FRepaintOnly = true;
            SendMessageW(h, WM_NCPAINT, 1, 0);
            FRepaintOnly = false;
        }
}

// ---------------------------------------------------------------- metrics

TRect TzkFormStyleHook::GetBorderSize() {
    // Returns the widths of the four borders, with the caption's height as Top. It also sets
    // FXOffset, FYOffset and FStyledCaptionHeight as side effects, so layout and painting depend
    // on a call to it beforehand.
    TCustomForm* f = Form();
    TCustomStyleServices* style = StyleServices();
    // Reset on each call because ComputeOffsets returns without touching them for a window that is
    // not maximized. A restored window would otherwise keep the offsets of its maximized state.
    FXOffset = FYOffset = 0;
    if (!f || f->BorderStyle() == bsNone || !style || !style->Enabled())
        return {};
    const bool tool = IsToolWindow();
    const double scale = BorderScale();
    int caption = tool ? ElementHeight(style, twSmallCaptionActive, DefaultSmallCaptionHeight)
                       : ElementHeight(style, twCaptionActive, DefaultCaptionHeight);
    // Kept before scaling, in the style's own 96 DPI pixels.
    FStyledCaptionHeight = caption;
    // Halves round to the even neighbour: a 30 pixel caption becomes 45 at 1.5, 38 at 1.25 (from
    // 37.5) and 52 at 1.75 (from 52.5).
    if (scale > 1)
        caption = RoundHalfEven(scale * caption);
    // The side and bottom frames keep their 96 DPI width at any scale, and PaintFrames draws them
    // at 96 to match.
    TRect r{ElementWidth(style, tool ? twSmallFrameLeftActive : twFrameLeftActive, DefaultFrameWidth),
            caption,
            ElementWidth(style, tool ? twSmallFrameRightActive : twFrameRightActive, DefaultFrameWidth),
            ElementHeight(style, tool ? twSmallFrameBottomActive : twFrameBottomActive, DefaultFrameWidth)};
    ComputeOffsets(r);
    return r;
}

// A maximized window hangs over the monitor's edges: the borders grow to that overhang and the
// caption's content moves down by it, so that all of it stays visible.
void TzkFormStyleHook::ComputeOffsets(TRect& Border) {
    // Does nothing for a window that is not maximized or for an MDI child, which is maximized
    // inside its parent and not against a monitor.
    HWND h = Handle();
    if (!h || !IsZoomed(h) || Form()->FormStyle() == fsMDIChild)
        return;
    const bool sizeable = Form()->BorderStyle() == bsSizeable || Form()->BorderStyle() == bsSizeToolWin;
    const int ppi = static_cast<int>(GetDpiForWindow(h) ? GetDpiForWindow(h) : 96);
    int a = GetSystemMetrics(sizeable ? SM_CXFRAME : SM_CXDLGFRAME);
    int b = GetSystemMetrics(sizeable ? SM_CYFRAME : SM_CYDLGFRAME);
    // An estimate for when the real overhang can't be read below. At 96 DPI it is 5 + 3 = 8, at
    // 144 DPI 7.5 is cut to 7 and gives 10. The added 0.01 keeps a product just under a whole
    // number from losing a pixel.
    if (TStyleManager::SystemStyle()->Enabled()) {
        b = static_cast<int>(ppi * 5.0 / 96 + 0.01) + 3;
        a = b;
    }
    // Where the window already sits, its real overhang past the work area decides.
    RECT wr;
    GetWindowRect(h, &wr);
    if (Screen) {
        TRect work = Screen->MonitorFromWindow(h).WorkareaRect;
        // A window at -8,-8 on a work area that starts at 0,0 gives 8 and 8, which replace the
        // estimate. Distances outside 0 to 99 mean the window is not yet in its maximized place,
        // and 0,0 shows no overhang, so in both cases the estimate stays.
        const int x = work.Left - wr.left, y = work.Top - wr.top;
        if (x >= 0 && x < 100 && y >= 0 && y < 100 && (x > 0 || y > 0))
            a = x, b = y;
    }
    // The borders can grow but not shrink: a 4 pixel frame with an overhang of 8 becomes 8, while
    // a frame already wider than the overhang keeps its width.
    Border.Left = std::max(Border.Left, a);
    Border.Right = std::max(Border.Right, a);
    Border.Bottom = std::max(Border.Bottom, b);
    // With a caption of 30 and an overhang of 8, grown is 37, FYOffset is 7 and Top becomes 37.
    // The caption's content then lies between 7 and 37 and keeps its height of 30. The max calls
    // cover an overhang of 0, where grown would be one less than Top.
    const int grown = Border.Top + b - 1;
    FYOffset = std::max(0, grown - Border.Top);
    Border.Top = std::max(Border.Top, grown);
    FXOffset = a;
}

// Shrinks the proposed window rectangle to the client area by taking off the borders and then the
// menu bar. Where it returns early, Handled is not set here.
void TzkFormStyleHook::WMNCCalcSize(TMessage& Message) {
    TCustomForm* f = Form();
    if (!f || f->BorderStyle() == bsNone || (f->FormStyle() == fsMDIChild && IsMaximized()))
        return; // the platform's
    TRect b = GetBorderSize();
    auto* r = reinterpret_cast<RECT*>(Message.LParam); // the first rectangle of either form
    // Read before the borders come off, since the menu bar's width is worked out from the whole
    // window further down.
    const int windowWidth = r->right - r->left;
    r->left += b.Left;
    r->top += b.Top;
    r->right -= b.Right;
    r->bottom -= b.Bottom;
    // No window has this size, so the next PaintNC lays the caption out again even if it was asked
    // for a mere repaint.
    FLayoutSize = {-1, -1}; // laid out again for the new frame
    UpdateMainMenuBarHook();
    if (FMainMenuBarHook) {
        // The menu height depends on the width, as the items may wrap, so the width is settled
        // first. The bar's bounds are relative to the window's corner, unlike r: a window 800 wide
        // with 4 pixel borders gives a bar from 4 to 796.
        const int width = std::max(0, windowWidth - b.Left - b.Right);
        const int height = FMainMenuBarHook->GetMenuHeight(width);
        FMainMenuBarHook->SetBoundsRect({b.Left, b.Top, b.Left + width, b.Top + height});
        r->top += height;
    }
    // A window smaller than its borders would yield a rectangle turned inside out; it becomes an
    // empty one instead.
    if (r->right < r->left)
        r->right = r->left;
    if (r->bottom < r->top)
        r->bottom = r->top;
    Message.Result = 0;
    Handled = true;
}

// The style's corner shape, or for a maximized window the part that lies on the monitor.
void TzkFormStyleHook::ChangeSize() {
    // Gives the window the region that fits its present size and state, so it has to run again
    // after either of them changes.
    HWND h = Handle();
    TCustomForm* f = Form();
    if (!h || !f)
        return;
    // Marks the time in which the region is being set, because setting a window's region makes the
    // system send position messages to that same window.
    FInChangeSize = true;
    TRegionHandle region;
    RECT wr;
    GetWindowRect(h, &wr);
    const int w = wr.right - wr.left, hgt = wr.bottom - wr.top;
    if (f->BorderStyle() != bsNone) {
        if (IsZoomed(h) && f->FormStyle() != fsMDIChild && Screen) {
            TMonitor m = Screen->MonitorFromWindow(h);
            // Accepts an overhang of 1 to 99 pixels and counts anything else as none, so a window
            // that is not yet in its maximized place does not lose a large part of itself.
            auto over = [](int v) { return v >= 1 && v <= 99 ? v : 0; };
            TRect limit = m.WorkareaRect;
            const int l = over(limit.Left - wr.left), t = over(limit.Top - wr.top);
            // A window from -8,-8 to 1928,1048 over a work area of 1920 by 1040 has 8 pixels too
            // many on each side. The region, counted from the window's corner, then runs from 8,8
            // to 1928,1048.
            const int r = over(wr.right - limit.Right), b = over(wr.bottom - limit.Bottom);
            if (l || t || r || b)
                region = RectRegion(l, t, w - r, hgt - b);
        } else {
            HRGN element = nullptr;
            StyleServices()->GetElementRegion(
                nullptr, ThemedDetails(IsToolWindow() ? twSmallCaptionActive : twCaptionActive),
                TRect{0, 0, w, hgt}, element, 96);
            // The guard takes over the handle the style created. If the style gave none, region
            // stays empty and the window becomes a plain rectangle again below.
            region.Reset(element);
        }
    }
    if (region) {
        // The region is moved into the call, so this method no longer owns it. FRegionSet
        // remembers that it came from the hook; without that mark the branch below leaves a region
        // set by somebody else alone.
        SetWindowRegion(h, std::move(region), true);
        FRegionSet = true;
    } else if (FRegionSet) {
        SetWindowRegion(h, TRegionHandle(), true);
        FRegionSet = false;
    }
    FInChangeSize = false;
}

void TzkFormStyleHook::UpdateForm() {
    TCustomForm* f = Form();
    if (!f || f->BorderStyle() == bsNone)
        return;
    // Windows works out the frame anew when the size changes, so the form is made one pixel
    // smaller each way and then put back. Setting the same bounds again would bring no size
    // change.
    const TRect b = f->BoundsRect();
    f->SetBounds(b.Left, b.Top, b.Width() - 1, b.Height() - 1);
    f->SetBounds(b.Left, b.Top, b.Width(), b.Height());
}

// ---------------------------------------------------------------- icon

HICON TzkFormStyleHook::GetIconFast() {
    // Looks for the icon in the form, then the window class's small icon, then its large one. The
    // scaled copy is reused while both source handle and size are the same, so painting does not
    // copy an icon each time.
    TCustomForm* f = Form();
    HICON source = f ? f->Icon() : nullptr;
    if (!source && Handle())
        source = reinterpret_cast<HICON>(GetClassLongPtrW(Handle(), GCLP_HICONSM));
    if (!source && Handle())
        source = reinterpret_cast<HICON>(GetClassLongPtrW(Handle(), GCLP_HICON));
    const TSize size = CaptionIconSize();
    if (FIcon && source == FIconHandle && size.cx == FIconSize.cx && size.cy == FIconSize.cy)
        return FIcon;
    // Has to be stored before the call, as GetIcon copies from it. Null is allowed and leads to
    // the system's application icon.
    FIconHandle = source;
    return GetIcon();
}

// Drops the old copy and makes a new one without comparing anything. The result is null if both
// copy attempts fail; the caption is then painted without an icon, and the next GetIconFast tries
// again.
HICON TzkFormStyleHook::GetIcon() {
    if (FIcon)
        DestroyIcon(FIcon);
    FIcon = nullptr;
    FIconSize = CaptionIconSize();
    const int cx = FIconSize.cx, cy = FIconSize.cy;
    HICON source = FIconHandle ? FIconHandle : LoadIconW(nullptr, IDI_APPLICATION);
    // The first attempt lets the system reload the icon from its resource at the wanted size,
    // which looks better than stretching. An icon that has no resource needs the plain copy that
    // follows.
    FIcon = static_cast<HICON>(CopyImage(source, IMAGE_ICON, cx, cy, LR_COPYFROMRESOURCE));
    if (!FIcon)
        FIcon = static_cast<HICON>(CopyImage(source, IMAGE_ICON, cx, cy, 0));
    return FIcon;
}

TSize TzkFormStyleHook::CaptionIconSize() const {
    int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
    if (cx <= 0 || cy <= 0)
        cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    // The small icon's 16 pixels at 100 %; a scaled form's icon grows with the frame.
    const double scale = BorderScale();
    const TCustomForm* f = Form();
    if (!(f && f->Scaled() && scale != 1))
        cx = std::min(cx, 16), cy = std::min(cy, 16);
    // Starts from at most 16 pixels because the system's metric may already have grown with the
    // DPI, and scaling that would enlarge the icon twice. A metric of 24 at scale 1.5 gives 16 *
    // 1.5 = 24, not 36.
    if (scale > 1)
        cx = RoundHalfEven(scale * std::min(cx, 16)), cy = RoundHalfEven(scale * std::min(cy, 16));
    return {cx, cy};
}

// ---------------------------------------------------------------- painting

void TzkFormStyleHook::PaintBackground(TCanvas* Canvas) {
    TCustomStyleServices* style = StyleServices();
    if (!style || !style->Enabled() || !Handle())
        return;
    RECT r;
    GetClientRect(Handle(), &r);
    style->DrawElement(Canvas->Handle(), TThemedElementDetails{teWindow, 0, 0}, TRect(r), nullptr, 96);
}

// Paints the whole non-client area in window coordinates: measure, lay out if needed, then
// caption, menu bar and frames. The layout is kept only when InvalidateNC asked for the paint and
// the window's size is still that of the last layout.
void TzkFormStyleHook::PaintNC(TCanvas* Canvas) {
    TCustomForm* f = Form();
    HWND h = Handle();
    TCustomStyleServices* style = StyleServices();
    if (!f || !h || !style || !style->Enabled() || !IsStyleBorder())
        return;
    ++PaintNCCount;
    RECT wr;
    GetWindowRect(h, &wr);
    FLeft = wr.left, FTop = wr.top, FWidth = wr.right - wr.left, FHeight = wr.bottom - wr.top;
    // A maximized MDI child has no caption of its own to paint, and WMNCCalcSize leaves its frame
    // to the platform too.
    if (f->FormStyle() == fsMDIChild && IsZoomed(h))
        return;
    if (Application && Application->MainForm() == f && IsIconic(h))
        return;
    if (f->BorderStyle() == bsNone)
        return; // a menu bar and the BorderWidth band would be drawn here
    // Must come before layout and caption painting, since both read the FYOffset it sets.
    const TRect border = GetBorderSize();
    // A repaint of the hook's own (a hot or pressed part) keeps the layout; any other paint request
    // may follow a change of what the caption shows.
    if (!std::exchange(FRepaintOnly, false) || FLayoutSize.cx != FWidth || FLayoutSize.cy != FHeight)
        LayoutNC(border);
    PaintCaption(Canvas, border);
    if (FMainMenuBarHook)
        FMainMenuBarHook->Paint(Canvas);
    PaintFrames(Canvas, border);
}

// ---------------------------------------------------------------- layout

// The caption's parts for the window's current size and state: icon, system buttons, caption
// buttons and tabs, the text's room. Painting and hit testing read what this leaves.
void TzkFormStyleHook::LayoutNC(const TRect& Border) {
    // Emptied before the checks below, so that a layout that ends early leaves no old rectangles
    // behind for hit testing to find.
    FCaptionRect = FCloseButtonRect = FMaxButtonRect = FMinButtonRect = FHelpButtonRect = FSysMenuButtonRect =
        FIconRect = FTextRect = {};
    FSystemButtons.clear();
    // Recorded even if the method returns early. LayoutStale therefore also looks for empty
    // caption and close button rectangles.
    FLayoutSize = {FWidth, FHeight};
    const int T = Border.Top;
    TCustomForm* f = Form();
    HWND h = Handle();
    TCustomStyleServices* style = StyleServices();
    if (FWidth <= 0 || T <= 0 || !f || !h || !style)
        return;
    TzkStyledForm* sf = StyledForm();
    const double scale = BorderScale();
    // The scale expressed as a DPI value, as the style expects it: 1.25 becomes 120.
    const int q = RoundHalfEven(scale * 96);
    const bool tool = IsToolWindow();
    const bool zoomed = IsZoomed(h), iconic = IsIconic(h);
    const bool sysMenu = HasSysMenu();
    const LONG wstyle = GetWindowLongW(h, GWL_STYLE), exStyle = GetWindowLongW(h, GWL_EXSTYLE);
    const TFormBorderStyle bs = f->BorderStyle();
    // Text and elements are measured on a scratch canvas.
    TBitmap scratch(1, 1);
    TCanvas* c = scratch.Canvas();
    HDC dc = c->Handle();
    const TRect bounding{0, FYOffset, FWidth, T};

    // Icon (the system menu's button).
    int X = bounding.Left;
    bool iconShown = false;
    if (sf && sf->ShowIcon() && sysMenu && bs != bsDialog && bs != bsToolWindow && bs != bsSizeToolWin) {
        // The icon sits in the content of the style's system-button element, at the caption's left.
        TSize button{};
        // Without a size from the style the element is taken as 24 by 22 pixels, scaled. The next
        // step limits its height so that it stays within the visible caption.
        if (!style->GetElementSize(dc, ThemedDetails(twSysButtonNormal), esActual, button, q) || button.cx <= 0)
            button = {RoundHalfEven(scale * 24), RoundHalfEven(scale * 22)};
        button.cy = std::min<int>(button.cy, std::max(1, bounding.Height() - 2));
        const TRect element = Bounds(Border.Left, bounding.Top + (bounding.Height() - button.cy) / 2,
                                     button.cx, button.cy);
        TRect icon = element;
        if (!style->GetElementContentRect(dc, ThemedDetails(twSysButtonNormal), element, icon, q))
            icon = element;
        const TSize size = CaptionIconSize();
        FIconRect = Bounds(icon.Left + (icon.Width() - size.cx) / 2, icon.Top + (icon.Height() - size.cy) / 2,
                           size.cx, size.cy);
        // The area for the system menu is the element's content and not the icon's own rectangle,
        // which is centred in it and can differ in size.
        FSysMenuButtonRect = icon;
        X = icon.Right + 5;
        iconShown = true;
    } else if (bs != bsDialog || !sysMenu) {
        // Without an icon the content starts beside the left border. A maximized window with a
        // system menu stays at 0 here and gets the border added after the system buttons, if it
        // hangs over the monitor's edge.
        if (!zoomed || !sysMenu)
            X += Border.Left;
        if (!sysMenu && zoomed)
            X += 5;
    }

    // System buttons, right to left.
    int right = FWidth - Border.Right;
    // Places one button at the left of the previous one and moves the right limit along. With a
    // width of 800, a right border of 4 and buttons of 30 by 22, close takes 766 to 796 and the
    // next 736 to 766. In a caption 30 high they lie between 4 and 26.
    auto systemButton = [&](int Code, TThemedWindow Normal, TRect& Stored) {
        TSize size{};
        if (!style->GetElementSize(dc, ThemedDetails(tool ? twSmallCloseButtonNormal : Normal), esActual,
                                   size, 96) ||
            size.cx <= 0)
            size = tool ? TSize{18, 16} : TSize{30, 22};
        int w = size.cx, hgt = size.cy;
        // The size was asked for at 96 DPI and is scaled here: at 144, 30 by 22 becomes 45 by 33.
        if (q > 96)
            w = MulDiv(w, q, 96), hgt = MulDiv(hgt, q, 96);
        hgt = std::min(hgt, std::max(1, bounding.Height() - 2));
        TRect r{right - w, bounding.Top + (bounding.Height() - hgt) / 2, right, 0};
        r.Bottom = r.Top + hgt;
        // A button that would reach the window's left edge is still stored, but the limit does not
        // move past that edge.
        if (r.Left > 0)
            right = r.Left;
        Stored = r;
        FSystemButtons.push_back({Code, Normal, r});
    };
    if (sysMenu) {
        systemButton(HTCLOSE, tool ? twSmallCloseButtonNormal : twCloseButtonNormal, FCloseButtonRect);
        const bool plain = bs != bsDialog && !tool;
        if (plain && (wstyle & WS_MAXIMIZEBOX))
            systemButton(HTMAXBUTTON, zoomed ? twRestoreButtonNormal : twMaxButtonNormal, FMaxButtonRect);
        // A minimized window offers restore in place of minimize, except for the application's
        // main form.
        if (plain && (wstyle & WS_MINIMIZEBOX))
            systemButton(HTMINBUTTON,
                         iconic && (f->FormStyle() == fsMDIChild || Application->MainForm() != f)
                             ? twRestoreButtonNormal
                             : twMinButtonNormal,
                         FMinButtonRect);
        // Help appears where neither minimize nor maximize is in the window style, or in a dialog
        // whatever its style says.
        if ((exStyle & WS_EX_CONTEXTHELP) &&
            (!(wstyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) || bs == bsDialog))
            systemButton(HTHELP, twHelpButtonNormal, FHelpButtonRect);
        if (zoomed && FYOffset > 0 && f->FormStyle() != fsMDIChild && !iconShown)
            X += Border.Left;
    }
    // Taken before the caption buttons and tabs use up the space, so it covers them as well as the
    // text.
    FCaptionRect = {X, bounding.Top, right, bounding.Bottom};
    if (iconShown)
        X += 5;

    // X and right are passed by reference and come back narrowed to what the buttons and tabs left
    // free. A minimized window gets no such layout, and PaintCaption does not draw the objects
    // then.
    if (sf && !iconic)
        LayoutObjects(c, X, right, bounding.Top, T);
    else if (sf)
        for (int i = 0; i < sf->Buttons()->Count(); ++i)
            sf->Buttons()->Items(i)->NCObject()->ObjectRect = {};

    if (bs == bsDialog && sysMenu)
        X += 10;
    // What remains may have no width or even a negative one in a narrow window, which is why
    // PaintCaption tests the width before it draws text.
    FTextRect = {X, bounding.Top, right, bounding.Bottom};
}

// True if the stored rectangles can't be used for the current size: the size differs, or the last
// layout ended before it placed anything.
bool TzkFormStyleHook::LayoutStale() const {
    return FLayoutSize.cx != FWidth || FLayoutSize.cy != FHeight ||
           (FCaptionRect.IsEmpty() && FCloseButtonRect.IsEmpty());
}

// ---------------------------------------------------------------- painting the caption

void TzkFormStyleHook::PaintCaption(TCanvas* Canvas, const TRect& Border) {
    const int T = Border.Top;
    if (FWidth <= 0 || T <= 0)
        return;
    TCustomForm* f = Form();
    HWND h = Handle();
    TCustomStyleServices* style = StyleServices();
    TzkStyledForm* sf = StyledForm();
    const double scale = BorderScale();
    const int q = RoundHalfEven(scale * 96);
    const bool tool = IsToolWindow();

    // The caption is put together off screen and copied in one step at the end, which avoids
    // flicker. The bitmap starts at the window's corner, so the layout's rectangles apply
    // unchanged.
    TBitmap bitmap(FWidth, T);
    TCanvas* c = bitmap.Canvas();
    HDC dc = c->Handle();
    // The visible part of the caption: below the overhang of a maximized window.
    const TRect bounding{0, FYOffset, FWidth, T};
    TRect element{0, 0, FWidth, T};
    // For a maximized window the element is widened by both side borders, which pushes its left
    // and right edges out of the bitmap. Borders of 8 on a width of 1936 give -8 to 1944.
    if (FYOffset > 0)
        element = {-Border.Left, 0, FWidth + Border.Right, T};
    style->DrawElement(dc,
                       ThemedDetails(tool ? (FFormActive ? twSmallCaptionActive : twSmallCaptionInactive)
                                          : (FFormActive ? twCaptionActive : twCaptionInactive)),
                       element, nullptr, q);

    if (sf && sf->CaptionWallpapers()) {
        int index = sf->CaptionWallpaperIndex();
        // An inactive window has its own wallpaper if that index is 0 or more; otherwise it shares
        // the active one.
        if (!FFormActive && sf->CaptionWallpaperInActiveIndex() >= 0)
            index = sf->CaptionWallpaperInActiveIndex();
        if (index >= 0 && ShowsBackgroundImage(sf->CaptionWallpapers(), index)) {
            TRect target{element.Left + sf->CaptionWallpaperLeftMargin(),
                         element.Top + sf->CaptionWallpaperTopMargin(),
                         element.Right - sf->CaptionWallpaperRightMargin(),
                         element.Bottom - sf->CaptionWallpaperBottomMargin()};
            // The guard restores the device context at the end of this block, so the clipping does
            // not affect the icon, buttons and text drawn later.
            TSaveDCGuard saved(dc);
            IntersectClipRect(dc, target.Left, target.Top, target.Right, target.Bottom);
            sf->CaptionWallpapers()->Draw(c, target, index, scale);
        }
    }

    if (!FIconRect.IsEmpty())
        if (HICON ic = GetIconFast())
            DrawIconEx(dc, FIconRect.Left, FIconRect.Top, ic, FIconRect.Width(), FIconRect.Height(), 0,
                       nullptr, DI_NORMAL);

    const bool enabled = IsWindowEnabled(h);
    for (const TSystemButton& b : FSystemButtons) {
        // The order decides: a disabled window overrides the mouse, and a button looks pressed
        // only while the mouse is also over it. One that is held while the mouse has moved off
        // looks normal or, in an inactive window, disabled. A hot button lights up in an inactive
        // window too.
        const int offset = !enabled                                           ? 3
                           : FHotButton == b.Code && FPressedButton == b.Code ? 2
                           : FHotButton == b.Code                             ? 1
                           : FFormActive                                      ? 0
                                                                              : 3;
        style->DrawElement(dc, ButtonDetails(b.Normal, offset), b.Rect, nullptr, q);
    }

    if (sf && !IsIconic(h))
        DrawObjects(c);

    // Caption text.
    static TFont defaultFont;
    TFont* font = sf ? sf->CaptionFont() : &defaultFont;
    c->Font()->Assign(font);
    // Changes the canvas's copy and not the form's font. The sign is kept, so a height of -12
    // becomes -18 at scale 1.5.
    c->Font()->SetHeight(RoundHalfEven(scale * font->Height()));
    c->Font()->SetColor(GetCaptionTextColor(FFormActive ? zksNormal : zksDisabled, f));
    c->Brush()->SetStyle(bsClear);
    SetBkMode(c->Handle(), TRANSPARENT);
    std::wstring text = f->Caption();
    if (FTextRect.Width() > 0) {
        EllipsizeText(c, text, FTextRect.Width());
        DrawAlignedText(c, text, FTextRect, sf ? sf->CaptionAlignment() : taLeftJustify,
                        f->BiDiMode() == bdRightToLeft, false);
    }

    BitBlt(Canvas->Handle(), 0, 0, FWidth, T, c->Handle(), 0, 0, SRCCOPY);
}

// Caption buttons and tabs: right buttons from the first item outward, right tabs from the last,
// then the left buttons and tabs in collection order. What does not fit gets an empty rectangle.
void TzkFormStyleHook::LayoutObjects(TCanvas* Canvas, int& X, int& Right, int Top, int CaptionHeight) {
    // Requires a styled form, which LayoutNC checks before the call. X and Right are the free
    // space's two ends and move towards each other as items are placed, so the order of the four
    // passes decides who gets room in a narrow window.
    TzkStyledForm* sf = StyledForm();
    const double scale = sf->GetBorderScaleFactor();
    TzkNCButtonItems* buttons = sf->Buttons();
    TzkNCTabItems* tabs = sf->Tabs();
    // Rectangles are emptied first, and an item that is hidden or finds no room simply keeps the
    // empty one. A hidden button also forgets the mouse, as it can no longer see it leave.
    for (int i = 0; i < buttons->Count(); ++i) {
        buttons->Items(i)->NCObject()->ObjectRect = {};
        if (!buttons->Items(i)->Visible())
            buttons->Items(i)->NCObject()->ResetMouseIn();
    }
    for (int i = 0; i < tabs->Count(); ++i)
        tabs->Items(i)->NCObject()->ObjectRect = {};
    const int visibleHeight = CaptionHeight - FYOffset;
    // Has to be called before a group is measured, because the content widths are taken with the
    // canvas's current font.
    auto useFont = [&](TFont* F) {
        Canvas->Font()->Assign(F);
        Canvas->Font()->SetHeight(RoundHalfEven(scale * F->Height()));
    };
    auto buttonSize = [&](TzkNCButtonItem* item, int& w, int& h) {
        // Without a height of its own a button fills the visible caption less its margins: 30 with
        // margins of 2 and 2 gives 26. Without a width that height is also the starting width, so
        // the button begins square before its content is considered.
        h = item->Height() >= 1 ? item->Height() : visibleHeight - item->MarginTop() - item->MarginBottom();
        const int def = item->Width() >= 1 ? RoundHalfEven(scale * item->Width()) : h;
        w = item->NCObject()->GetContentWidth(def, Canvas);
    };
    auto tabSize = [&](TzkNCTabItem* item, int& w, int& h) {
        // Just the top margin comes off, so a tab without its own height reaches down to the
        // caption's lower edge.
        h = item->Height() >= 1 ? item->Height() : visibleHeight - item->MarginTop();
        w = item->NCObject()->GetContentWidth(item->Width() >= 1 ? RoundHalfEven(scale * item->Width()) : h,
                                              Canvas);
    };
    const bool showButtons = sf->ShowButtons() && buttons->Count() > 0;
    const bool showTabs = sf->ShowTabs() && tabs->Count() > 0;

    if (showButtons) {
        useFont(sf->ButtonFont());
        for (int i = 0; i < buttons->Count(); ++i) {
            TzkNCButtonItem* item = buttons->Items(i);
            if (!item->Visible() || item->Position() != zkbpRight)
                continue;
            int w, h;
            buttonSize(item, w, h);
            // With Right at 700, a width of 26 and margins of 2, the button takes 672 to 698 and
            // Right moves to 670.
            TRect r{Right - w - item->MarginRight(), Top + item->MarginTop(), Right - item->MarginRight(),
                    Top + item->MarginTop() + h};
            // Skips this item and goes on, so a narrower one after it can still use the space.
            if (r.Left < X)
                continue;
            Right = r.Left - item->MarginLeft();
            item->NCObject()->ObjectRect = r;
        }
        Right -= 5;
    }
    if (showTabs && sf->TabsPosition() == zktpRight) {
        Right -= 5;
        useFont(sf->TabFont());
        // Runs backwards because the tabs are placed from the right; on screen they then read from
        // left to right in collection order.
        for (int i = tabs->Count() - 1; i >= 0; --i) {
            TzkNCTabItem* item = tabs->Items(i);
            if (!item->Visible())
                continue;
            int w, h;
            tabSize(item, w, h);
            TRect r{Right - w, Top + item->MarginTop(), Right, Top + item->MarginTop() + h};
            if (r.Left < X)
                continue;
            Right = r.Left;
            item->NCObject()->ObjectRect = r;
        }
        Right -= 5;
    }
    if (showButtons) {
        useFont(sf->ButtonFont());
        for (int i = 0; i < buttons->Count(); ++i) {
            TzkNCButtonItem* item = buttons->Items(i);
            if (!item->Visible() || item->Position() != zkbpLeft)
                continue;
            int w, h;
            buttonSize(item, w, h);
            TRect r{X + item->MarginLeft(), Top + item->MarginTop(), X + item->MarginLeft() + w,
                    Top + item->MarginTop() + h};
            // Right has already been moved by the passes for the right side, so items on the left
            // are the first to lose their place.
            if (r.Right > Right)
                continue;
            X = r.Right + item->MarginRight();
            item->NCObject()->ObjectRect = r;
        }
        X += 5;
    }
    if (showTabs && sf->TabsPosition() == zktpLeft) {
        X += 5;
        useFont(sf->TabFont());
        for (int i = 0; i < tabs->Count(); ++i) {
            TzkNCTabItem* item = tabs->Items(i);
            if (!item->Visible())
                continue;
            int w, h;
            tabSize(item, w, h);
            // Tabs join without a gap, as the next one starts at this one's right edge.
            TRect r{X, Top + item->MarginTop(), X + w, Top + item->MarginTop() + h};
            if (r.Right > Right)
                continue;
            X = r.Right;
            item->NCObject()->ObjectRect = r;
        }
        X += 5;
    }
}

// The caption buttons and tabs where the layout put them, each group in its font.
void TzkFormStyleHook::DrawObjects(TCanvas* Canvas) {
    // Needs the rectangles from LayoutObjects and the same scaled fonts it measured with; another
    // font here could make the text outgrow its rectangle. Like there, the caller makes sure that
    // a styled form exists.
    TzkStyledForm* sf = StyledForm();
    const double scale = sf->GetBorderScaleFactor();
    auto useFont = [&](TFont* F) {
        Canvas->Font()->Assign(F);
        Canvas->Font()->SetHeight(RoundHalfEven(scale * F->Height()));
    };
    TzkNCButtonItems* buttons = sf->Buttons();
    TzkNCTabItems* tabs = sf->Tabs();
    if (sf->ShowButtons()) {
        useFont(sf->ButtonFont());
        for (int i = 0; i < buttons->Count(); ++i)
            if (buttons->Items(i)->Visible() && !buttons->Items(i)->NCObject()->ObjectRect.IsEmpty())
                buttons->Items(i)->NCObject()->Draw(Canvas);
    }
    if (sf->ShowTabs()) {
        useFont(sf->TabFont());
        for (int i = 0; i < tabs->Count(); ++i)
            if (tabs->Items(i)->Visible() && !tabs->Items(i)->NCObject()->ObjectRect.IsEmpty())
                tabs->Items(i)->NCObject()->Draw(Canvas);
    }
}

// Draws the left, right and bottom frames around the client area straight onto the canvas; the
// caption is already there.
void TzkFormStyleHook::PaintFrames(TCanvas* Canvas, const TRect& Border) {
    TCustomStyleServices* style = StyleServices();
    HDC dc = Canvas->Handle();
    const bool tool = IsToolWindow();
    const int L = Border.Left, T = Border.Top, R = Border.Right, B = Border.Bottom;
    // A window lower than its caption and bottom frame together has no room for side frames, and
    // nothing is drawn.
    if (FHeight - B - T < 0)
        return;
    auto frame = [&](TThemedWindow Active, TThemedWindow Inactive, const TRect& r) {
        if (!r.IsEmpty())
            style->DrawElement(dc, ThemedDetails(FFormActive ? Active : Inactive), r, nullptr, 96);
    };
    // The sides run from below the caption to above the bottom frame, which takes both lower
    // corners. At 800 by 600 with a caption of 30 and frames of 4, the left one is 0,30 to 4,596
    // and the bottom one 0,596 to 800,600.
    frame(tool ? twSmallFrameLeftActive : twFrameLeftActive,
          tool ? twSmallFrameLeftInactive : twFrameLeftInactive, {0, T, L, FHeight - B});
    frame(tool ? twSmallFrameRightActive : twFrameRightActive,
          tool ? twSmallFrameRightInactive : twFrameRightInactive, {FWidth - R, T, FWidth, FHeight - B});
    frame(tool ? twSmallFrameBottomActive : twFrameBottomActive,
          tool ? twSmallFrameBottomInactive : twFrameBottomInactive, {0, FHeight - B, FWidth, FHeight});
}

} // namespace zk
