// Small pieces the kit's windowed controls share: a flag set for a scope, a canvas on a foreign DC,
// the opaque layered-window (Fluent) mode's rules, and forgetting image collections that go.
#pragma once
#include "kit/drawutils/systemchecks.h"
#include "kit/images/imagecollection.h"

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

} // namespace zk
