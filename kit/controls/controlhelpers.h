// Small pieces the kit's windowed controls share: a flag set for a scope, a canvas on a foreign DC,
// the opaque layered-window (Fluent) mode's rules, forgetting image collections that go, and the
// focus leaving a page that goes.
#pragma once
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

// A canvas on a DC it does not own, for the time of one call.
class TDCCanvas : public TCanvas {
  public:
    explicit TDCCanvas(HDC DC) { SetHandle(DC); }
    ~TDCCanvas() override { SetHandle(nullptr); }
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
