// TzkStyledForm as a drop-down: its form shown under a control, a caption button or a point, faded in,
// and closed up again; one drop-down is open at a time. The window procedure closes it when the
// form loses activation (styledformwndproc.cpp).

#include "kit/styledform/styledform.h"
#include <algorithm>
#include "kit/drawutils/parentbackground.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/styledform/ncobjects.h"
#include "kit/styledform/styledforminternal.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace detail {
TCustomForm* GDropDownOwnerForm = nullptr;
TCustomForm* GOpenDropDownForm = nullptr;
} // namespace detail

using detail::GDropDownOwnerForm;
using detail::GOpenDropDownForm;

TCustomForm* TzkStyledForm::DropDownOwnerForm() {
    return GDropDownOwnerForm;
}
TCustomForm* TzkStyledForm::OpenDropDownForm() {
    return GOpenDropDownForm;
}

namespace {
void CloseOpenDropDown() {
    if (TCustomForm* open = GOpenDropDownForm)
        for (int i = 0; i < open->ComponentCount(); ++i)
            if (auto* s = dynamic_cast<TzkStyledForm*>(open->Components(i)))
                s->CloseUp(false);
    GOpenDropDownForm = nullptr;
}

TRect WorkAreaAt(TPoint P) {
    return Screen ? Screen->MonitorFromPoint(P).WorkareaRect : TRect{0, 0, 1280, 1024};
}

TPoint KeepInside(TPoint P, int W, int H, const TRect& Work) {
    P.X = std::max(Work.Left, std::min(P.X, Work.Right - W));
    P.Y = std::max(Work.Top, std::min(P.Y, Work.Bottom - H));
    return P;
}
} // namespace

void TzkStyledForm::DropDown(TCustomForm* ADropDownForm, int X, int Y) {
    if (!FormUsable())
        return;
    CloseOpenDropDown();
    GDropDownOwnerForm = ADropDownForm;
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = nullptr;
    TPoint p = KeepInside({X, Y}, FForm->Width(), FForm->Height(), WorkAreaAt({X, Y}));
    DropDownTail(nullptr, p, false);
}

void TzkStyledForm::DropDown(TControl* ADropDownControl, int X, int Y) {
    if (!FormUsable())
        return;
    CloseOpenDropDown();
    GDropDownOwnerForm = ADropDownControl ? GetParentForm(ADropDownControl) : nullptr;
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = nullptr;
    TPoint p = KeepInside({X, Y}, FForm->Width(), FForm->Height(), WorkAreaAt({X, Y}));
    DropDownTail(ADropDownControl, p, false);
}

void TzkStyledForm::DropDown(TControl* ADropDownControl, bool AFromRight, bool AIsRightToLeft) {
    if (!FormUsable() || !ADropDownControl)
        return;
    CloseOpenDropDown();
    GDropDownOwnerForm = GetParentForm(ADropDownControl);
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = nullptr;
    const TRect b = ADropDownControl->BoundsRect();
    TPoint origin = ADropDownControl->Parent() ? ADropDownControl->Parent()->ClientOrigin()
                                               : ADropDownControl->ClientOrigin();
    if (!ADropDownControl->Parent())
        origin = {origin.X - b.Left, origin.Y - b.Top};
    const TRect c{origin.X + b.Left, origin.Y + b.Top, origin.X + b.Right, origin.Y + b.Bottom};
    const int w = FForm->Width(), h = FForm->Height();
    TPoint p;
    if (!AIsRightToLeft)
        p = AFromRight ? TPoint{c.Right, c.Top} : TPoint{c.Left, c.Bottom};
    else
        p = AFromRight ? TPoint{c.Left - w, c.Top} : TPoint{c.Right - w, c.Bottom};
    const TRect work = WorkAreaAt({c.Left, c.Top});
    if (p.Y + h > work.Bottom)
        p.Y = c.Top - h;
    if (p.X + w > work.Right)
        p.X = AFromRight ? c.Left - w : work.Right - w;
    p.X = std::max(p.X, work.Left);
    p.Y = std::max(p.Y, work.Top);
    DropDownTail(ADropDownControl, p, false);
}

void TzkStyledForm::DropDown(TCustomForm* ADropDownForm, TzkNCButtonItem* ANCButton, int X, int Y,
                             bool AIsRightToLeft) {
    if (!FormUsable())
        return;
    if (GOpenDropDownForm == FForm && FDropDownButtonItem && FDropDownButtonItem == ANCButton) {
        CloseUp(false);
        return;
    }
    CloseOpenDropDown();
    GDropDownOwnerForm = ADropDownForm;
    GOpenDropDownForm = FForm;
    FDropDownButtonItem = ANCButton;
    if (AIsRightToLeft && ANCButton)
        X += ANCButton->NCObject()->ObjectRect.Width() - FForm->Width();
    TPoint anchor{X, Y};
    if (ADropDownForm && ADropDownForm->HandleAllocated() && Screen)
        anchor = KeepInside(anchor, FForm->Width(), FForm->Height(),
                            Screen->MonitorFromWindow(ADropDownForm->Handle()).WorkareaRect);
    DropDownTail(nullptr, anchor, true);
}

void TzkStyledForm::DropDownTail(TControl* AControl, TPoint P, bool FocusForm) {
    ReplaceReference(FDropDownControl, AControl);
    OnDropDown(this, GDropDownOwnerForm, AControl);
    HWND h = FForm->Handle();
    const LONG_PTR exStyle = GetWindowLongPtrW(h, GWL_EXSTYLE);
    BYTE oldAlpha = 255;
    DWORD oldFlags = 0;
    const bool wasLayered = exStyle & WS_EX_LAYERED;
    if (wasLayered)
        GetLayeredWindowAttributes(h, nullptr, &oldAlpha, &oldFlags);
    const bool fade = FDropDownAnimation;
    if (fade) {
        SetWindowLongPtrW(h, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        SetLayeredWindowAttributes(h, 0, 0, LWA_ALPHA);
    }
    ApplyScaleRule(false);
    SetWindowPos(h, HWND_TOPMOST, P.X, P.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE);
    FForm->Realign();
    FForm->SetVisible(true);
    if (FocusForm)
        SetForegroundWindow(h);
    if (!fade)
        return;
    // The fade-in: the alpha climbs in steps of a tenth, clamped to the target, and stops when the
    // form is hidden or this component goes while messages are processed in between.
    const int target = wasLayered && (oldFlags & LWA_ALPHA) ? oldAlpha : 255;
    const int step = std::max(1, target / 10);
    std::weak_ptr<bool> alive = FAlive;
    FFading = true;
    int alpha = 0;
    DWORD last = GetTickCount();
    while (alpha < target) {
        if (GetTickCount() - last > 5) {
            alpha = std::min(target, alpha + step);
            SetLayeredWindowAttributes(h, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
            last = GetTickCount();
        }
        if (Application)
            Application->ProcessMessages();
        if (alive.expired() || !*alive.lock() || !FFading || !IsWindow(h) || !IsWindowVisible(h))
            break;
        Sleep(1);
    }
    if (alive.expired() || !*alive.lock())
        return;
    FFading = false;
    if (!IsWindow(h))
        return;
    if (wasLayered)
        SetLayeredWindowAttributes(h, 0, oldAlpha, oldFlags ? oldFlags : LWA_ALPHA);
    else
        SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) & ~WS_EX_LAYERED);
}

void TzkStyledForm::CloseUp(bool AAcceptChanges) {
    if (!FormUsable())
        return;
    FFading = false;
    TCustomForm* owner = GDropDownOwnerForm;
    if (GOpenDropDownForm == FForm) {
        GOpenDropDownForm = nullptr;
        GDropDownOwnerForm = nullptr;
    }
    if (FForm->HandleAllocated())
        SetWindowPos(FForm->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    FForm->SetVisible(false);
    TControl* control = FDropDownControl;
    ReplaceReference(FDropDownControl, static_cast<TControl*>(nullptr));
    if (TzkNCButtonItem* button = FDropDownButtonItem) {
        FDropDownButtonItem = nullptr;
        button->NCObject()->CloseUp(AAcceptChanges);
    }
    OnCloseUp(this, owner, control, AAcceptChanges);
}

void TzkStyledForm::PaintDropDownBorder() {
    HWND h = FForm->Handle();
    vcl::TWholeWindowDC dc(h);
    if (!dc.Get())
        return;
    RECT wr;
    GetWindowRect(h, &wr);
    TRect r{0, 0, wr.right - wr.left, wr.bottom - wr.top};
    TDCCanvas canvas(dc);
    const TColor c = GetStyleSystemColor(FDropDownBorderColor, FForm);
    DrawFrame3D(&canvas, r, c, c);
}

} // namespace zk
