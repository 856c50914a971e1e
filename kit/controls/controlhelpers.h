// Small pieces the kit's windowed controls share: a flag set for a scope, the opaque layered-window
// (Fluent) mode's rules, forgetting image collections that go, and the focus leaving a page that
// goes. A canvas on a foreign DC is vcl::TDCCanvas (vcl/graphics/gdiguards.h).
#pragma once
#include "kit/controls/customcontrol.h"
#include "kit/drawutils/systemchecks.h"
#include "kit/images/imagecollection.h"
#include "vcl/forms/forms.h"

namespace zk {

// Sets a flag for the lifetime of the scope and puts the old value back on every path (a nested
// message must not clear the flag of the one it is nested in).
class TFlagScope {
  public:
    explicit TFlagScope(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

  private:
    bool& FFlag;
    bool FOld;
};

// The opaque layered-window mode applies to a control that asks for it, outside the designer, on
// a system that supports it.
inline bool FluentOpaqueActive(const TComponent* Control, bool FluentUIOpaque) {
    return FluentUIOpaque && !Control->ComponentState().Contains(csDesigning) && IsFluentOpaqueSupported();
}

// Stores a changed FluentUIOpaque; the window is made again for it unless the control is being
// designed, loaded or destroyed, or the system cannot show the mode.
inline void SetFluentOpaque(TWinControl* Control, bool& Field, bool Value) {
    if (Value == Field)
        return;
    Field = Value;
    TComponentState state = Control->ComponentState();
    if (state.Contains(csDesigning) || state.Contains(csLoading) || state.Contains(csDestroying))
        return;
    if (IsFluentOpaqueSupported())
        Control->RecreateWnd();
}

// A native control's window made in the opaque layered mode: fully opaque, and redrawn whole
// once it shows (FluentOpaqueTimerId).
inline void StartFluentOpaqueWindow(TWinControl* Control) {
    SetLayeredWindowAttributes(Control->Handle(), 0, 255, LWA_ALPHA);
    if (Control->Visible())
        SetTimer(Control->Handle(), FluentOpaqueTimerId, 10, nullptr);
}

// That redraw, when Message is its timer; true when it was.
inline bool HandleFluentOpaqueTimer(TWinControl* Control, const TMessage& Message) {
    if (Message.Msg != WM_TIMER || Message.WParam != FluentOpaqueTimerId)
        return false;
    KillTimer(Control->Handle(), FluentOpaqueTimerId);
    RedrawWindow(Control->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return true;
}

// Forgets an image list that is being removed when Field refers to it; true when it did (the
// control then repaints unless it is going too).
template <class T>
bool ForgetRemovedImages(TWinControl* Control, T*& Field, TComponent* AComponent, TOperation Operation) {
    if (Operation != opRemove || AComponent != Field)
        return false;
    Field = nullptr;
    if (!Control->ComponentState().Contains(csDestroying))
        Control->Invalidate();
    return true;
}

// Clears every collection reference that names a component being removed.
template <class... TRefs> void ForgetRemovedCollections(TComponent* Removed, TRefs&... Refs) {
    ((Refs == Removed ? void(Refs = nullptr) : void()), ...);
}

// Before a page container hides Page: a focused control on it leaves the focus (the form's active
// control is cleared). False when the control refused to lose it; the page must then stay.
inline bool TakeFocusFromPage(TControl* Container, TWinControl* Page) {
    TCustomForm* form = Page ? GetParentForm(Container, true) : nullptr;
    if (!form)
        return true;
    TWinControl* active = form->ActiveControl();
    for (TWinControl* c = active; c; c = c->Parent())
        if (c == Page) {
            form->SetActiveControl(nullptr);
            return form->ActiveControl() != active;
        }
    return true;
}

} // namespace zk
