/*
 * Paints onto a control's canvas what lies behind it in its parent, so that the control can look
 * transparent. PaintParentBackground tries the special cases in order and returns at the first
 * match; otherwise the parent, and then the non-windowed siblings behind the control, draw
 * themselves with a shifted origin. CopyStoredParentBackground instead copies from a bitmap the
 * parent holds, and returns false with nothing drawn when it cannot. The element painters use the
 * style's own drawing where possible and classic fills and frames elsewhere.
 */
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/storedbackground.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "vcl/forms/titlebar.h"

namespace zk {

namespace {

void FillWith(TCanvas* Canvas, const TRect& R, TColor Color, const TControl* Control) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(GetStyleSystemColor(Color, Control));
    Canvas->FillRect(R);
}

// Styled or themed: the element; classic: nothing (the caller fills).
template <class E> bool DrawElementFor(TCanvas* Canvas, const TRect& R, TControl* Control, E Element) {
    TCustomStyleServices* style = StyleServices(Control);
    if (!style->Enabled())
        return false;
    return style->DrawElement(Canvas->Handle(), style->GetElementDetails(Element), R, nullptr,
                              Control ? Control->CurrentPPI() : 0);
}

} // namespace

// Shrinks R by one pixel on each side, so a second call draws the next ring inside; callers that
// need the original pass a copy.
void DrawFrame3D(TCanvas* Canvas, TRect& R, TColor TopLeftColor, TColor BottomRightColor) {
    HDC dc = Canvas->Handle();
    {
        TDCPenGuard pen(dc, static_cast<COLORREF>(ColorToRGB(TopLeftColor)));
        int r = R.Right - 1, b = R.Bottom - 1;
        POINT topLeft[] = {{R.Left, b}, {R.Left, R.Top}, {r, R.Top}};
        Polyline(dc, topLeft, 3);
        // Polyline leaves out its last point, hence the end at R.Left - 1. For R from 0 to 10, the
        // first line stops at (8, 0); the second starts at (9, 0), turns at (9, 9) and ends on (0,
        // 9), recolouring the bottom-left corner.
        POINT bottomRight[] = {{r, R.Top}, {r, b}, {R.Left - 1, b}};
        pen.SetColor(static_cast<COLORREF>(ColorToRGB(BottomRightColor)));
        Polyline(dc, bottomRight, 3);
    }
    R.Inflate(-1, -1);
}

void DrawTabPane(TCanvas* Canvas, const TRect& R, TControl* Control) {
    if (DrawElementFor(Canvas, R, Control, ttPane))
        return;
    FillWith(Canvas, R, clBtnFace, Control);
    TRect r = R;
    DrawFrame3D(Canvas, r, GetStyleSystemColor(clBtnHighlight, Control),
                GetStyleSystemColor(cl3DDkShadow, Control));
    DrawFrame3D(Canvas, r, GetStyleSystemColor(cl3DLight, Control),
                GetStyleSystemColor(clBtnShadow, Control));
}

void DrawToolBarBackground(TCanvas* Canvas, const TRect& R, TControl* Control) {
    if (DrawElementFor(Canvas, R, Control, ttbToolBarRoot))
        return;
    FillWith(Canvas, R, clBtnFace, Control);
}

void DrawStatusBarBackground(TCanvas* Canvas, const TRect& R, TControl* Control) {
    if (DrawElementFor(Canvas, R, Control, tsStatusRoot))
        return;
    FillWith(Canvas, R, clBtnFace, Control);
}

void DrawStatusPane(TCanvas* Canvas, const TRect& R, TControl* Control) {
    if (DrawElementFor(Canvas, R, Control, tsPane))
        return;
    FillWith(Canvas, R, clBtnFace, Control);
    TRect r = R;
    DrawFrame3D(Canvas, r, GetStyleSystemColor(clBtnShadow, Control),
                GetStyleSystemColor(clBtnHighlight, Control));
}

namespace {

// Sets a control state for the lifetime of the scope.
class TControlStateScope {
  public:
    TControlStateScope(TControl* c, TControlStateItem item) : FControl(c), FItem(item) {
        c->IncludeState(item);
    }
    // Runs on every way out of the scope, exceptions included, so the control does not stay marked
    // as being copied. The control must outlive the scope.
    ~TControlStateScope() { FControl->ExcludeState(FItem); }
    TControlStateScope(const TControlStateScope&) = delete;
    TControlStateScope& operator=(const TControlStateScope&) = delete;

  private:
    TControl* FControl;
    TControlStateItem FItem;
};

// The parent must not be null. Without a form, or with the custom title bar off at run time, the
// parent's own colour is used.
void FillTitleBarBackground(TControl* Control, TCanvas* Canvas) {
    TWinControl* parent = Control->Parent();
    TCustomForm* form = GetParentForm(parent);
    TColor color = parent->Color();
    if (form) {
        TTitleBar* bar = form->CustomTitleBar();
        bool designing = Control->ComponentState().Contains(csDesigning);
        if (bar->Enabled() || designing) {
            // At design time the active colours are shown whether or not the form has focus.
            bool active = form->Active() || designing;
            color = TitleBarColors(bar, active).Background;
        }
    }
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(color);
    Canvas->FillRect({0, 0, Control->Width(), Control->Height()});
}

// The offset of the control's client origin from the parent's client origin.
TPoint OffsetInParent(TControl* Control, TWinControl* Parent) {
    TPoint c = Control->ClientOrigin(), p = Parent->ClientOrigin();
    return {c.X - p.X, c.Y - p.Y};
}

} // namespace

bool CopyStoredParentBackground(TControl* Control, TCanvas* Canvas) {
    TWinControl* parent = Control ? Control->Parent() : nullptr;
    // Casting a null parent simply gives null, so a control without a parent ends at the test
    // below.
    auto* owner = dynamic_cast<IzkStoredBackground*>(parent);
    TBitmap* stored = owner ? owner->StoredBackground() : nullptr;
    if (!stored)
        return false;
    TRect client = parent->ClientRect();
    // A bitmap of another size was taken before the parent was resized, and its pixels would no
    // longer line up.
    if (stored->Width() != client.Width() || stored->Height() != client.Height())
        return false;
    // From the control's client origin: a bordered window's client area lies inside its bounds.
    TPoint origin = Control->BoundsRect().TopLeft();
    // Asked only when the window exists, so that this query does not need one; otherwise the
    // bounds serve as origin.
    if (auto* windowed = dynamic_cast<TWinControl*>(Control); windowed && windowed->HandleAllocated())
        origin = Control->ClientToParent({0, 0}, parent);
    BitBlt(Canvas->Handle(), 0, 0, Control->Width(), Control->Height(), stored->Canvas()->Handle(), origin.X,
           origin.Y, SRCCOPY);
    return true;
}

void PaintParentBackground(TControl* Control, TCanvas* Canvas) {
    if (!Control || !Control->Parent())
        return;
    TWinControl* parent = Control->Parent();
    auto* winControl = dynamic_cast<TWinControl*>(Control);

    if (winControl && IsTitleBarPanelChild(winControl)) {
        FillTitleBarBackground(Control, Canvas);
        return;
    }
    if (parent->ClassNameIs(L"TzkStatusBar")) {
        // The bar's area in the control's coordinates. A control 3 pixels down in a bar 20 high
        // gets -3 to 17. The extra 5 pixels left and right push the pane's side edges out of view.
        TRect r{-5, -Control->Top(), Control->Width() + 5, parent->Height() - Control->Top()};
        DrawStatusBarBackground(Canvas, r, parent);
        DrawStatusPane(Canvas, r, parent);
        return;
    }
    TWinControl* grandParent = parent->Parent();
    if (parent->ClassNameIs(L"TTabPage") && grandParent && grandParent->ClassNameIs(L"TTabbedNotebook")) {
        // The page is skipped and the notebook's pane is drawn at full size, placed so that the
        // part behind the control lands at its origin.
        TPoint offset = OffsetInParent(Control, grandParent);
        DrawTabPane(Canvas, Bounds(-offset.X, -offset.Y, grandParent->Width(), grandParent->Height()),
                    grandParent);
        return;
    }
    if (IsCustomStyle(parent) && !parent->ClassNameIs(L"TzkToolBar")) {
        // A non-windowed control has no window of its own, so the parent's stands in. This path
        // returns before the sibling loop.
        HWND wnd = winControl ? winControl->Handle() : parent->Handle();
        StyleServices(parent)->DrawParentBackground(wnd, Canvas->Handle(), nullptr, false, nullptr);
        return;
    }

    HDC dc = Canvas->Handle();
    // Set for the rest of the function, so the parent can tell this copy from normal painting.
    TControlStateScope parentCopy(parent, csPaintCopy);
    TPoint offset = OffsetInParent(Control, parent);
    {
        TSaveDCGuard saved(dc);
        // Moves the parent's client origin: for a control at (20, 10), the parent's pixel (20, 10)
        // lands on the control's (0, 0). The guard restores both origin and clipping before the
        // siblings are drawn.
        OffsetViewportOrgEx(dc, -offset.X, -offset.Y, nullptr);
        TRect client = parent->ClientRect();
        IntersectClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
        if (parent->ClassNameIs(L"TzkToolBar")) {
            DrawToolBarBackground(Canvas, client, parent);
        } else if (parent->ClassNameIs(L"TzkTabSheet")) {
            parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        } else if (parent->ClassNameIs(L"TTabPage") && StyleServices(parent)->Enabled()) {
            DrawTabPane(Canvas, client, parent);
        } else if (parent->ClassNameIs(L"TFrame") && parent->ParentBackground() && grandParent) {
            TSaveDCGuard frameSaved(dc);
            // A frame showing its own parent's background has the grandparent erase directly. The
            // further shift by the frame's position puts the grandparent's origin in place, while
            // the clip set above still limits the result to the frame.
            OffsetViewportOrgEx(dc, -parent->Left(), -parent->Top(), nullptr);
            grandParent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        } else {
            parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
            // Other parents also paint their content after erasing; a form is only erased.
            if (!dynamic_cast<TCustomForm*>(parent))
                parent->PaintWindow(dc);
        }
    }
    TRect controlBounds = Control->BoundsRect();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* sibling = parent->Controls(i);
        // Controls are listed from back to front, so those from here on lie above the control and
        // do not belong in its background.
        if (sibling == Control)
            break;
        // Windowed siblings paint in their own windows, and those that do not touch the control
        // would add nothing.
        if (dynamic_cast<TWinControl*>(sibling) || !sibling->Visible() ||
            !sibling->BoundsRect().IntersectsWith(controlBounds))
            continue;
        TControlStateScope siblingCopy(sibling, csPaintCopy);
        TSaveDCGuard saved(dc);
        // Relative to the control: a sibling at Left 30 with the control at 20 is drawn from x =
        // 10.
        OffsetViewportOrgEx(dc, sibling->Left() - offset.X, sibling->Top() - offset.Y, nullptr);
        IntersectClipRect(dc, 0, 0, sibling->Width(), sibling->Height());
        sibling->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    }
}

} // namespace zk
