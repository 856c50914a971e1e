/*
 * Holds glow settings and turns them into the values a control draws with. A setter stores through
 * Store, which reports whether the value differed, and only then leads to OnChange. Assign writes
 * the fields directly, so copying raises no notification. Colours and alpha are kept as given and
 * adapted when read, because the result depends on the style and look of FControl at that moment.
 * GetStateGlow combines these adapted values into one record per button state.
 */
#include "kit/drawutils/gloweffect.h"

namespace zk {

namespace {

// The classic look (no custom style, themes off) shows the highlight glow too strongly.
bool IsClassicLook(const TControl* Control) {
    return !IsCustomStyle(Control) && !StyleServices(Control)->Enabled();
}

// T is deduced from both arguments, so the field and the new value must have the same type.
template <class T> bool Store(T& Field, T Value) {
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

} // namespace

bool TzkGlowEffect::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkGlowEffect*>(Source);
    // A null Source or one of another class ends up here, and the base class decides the result.
    if (!src)
        return inherited::Assign(Source);
    // FControl and OnChange are not copied, so the target stays tied to its own owner.
    FEnabled = src->FEnabled;
    FColor = src->FColor;
    FAlphaValue = src->FAlphaValue;
    FGlowSize = src->FGlowSize;
    FOffset = src->FOffset;
    FIntensive = src->FIntensive;
    FStyleColors = src->FStyleColors;
    return true;
}

void TzkGlowEffect::Changed() {
    if (FEnabled)
        OnChange(this);
}

// Calls OnChange directly: when the glow is switched off FEnabled is already false, and Changed
// would stay silent.
void TzkGlowEffect::SetEnabled(bool Value) {
    if (Store(FEnabled, Value))
        OnChange(this);
}
void TzkGlowEffect::SetColor(TColor Value) {
    if (Store(FColor, Value))
        Changed();
}
void TzkGlowEffect::SetAlphaValue(std::uint8_t Value) {
    if (Store(FAlphaValue, Value))
        Changed();
}
void TzkGlowEffect::SetGlowSize(std::uint8_t Value) {
    if (Store(FGlowSize, Value))
        Changed();
}
void TzkGlowEffect::SetOffset(std::uint8_t Value) {
    if (Store(FOffset, Value))
        Changed();
}
void TzkGlowEffect::SetIntensive(bool Value) {
    if (Store(FIntensive, Value))
        Changed();
}
void TzkGlowEffect::SetStyleColors(bool Value) {
    if (Store(FStyleColors, Value))
        Changed();
}

TColor TzkGlowEffect::ResolveColor(TColor Value) const {
    return FStyleColors && IsCustomStyle(FControl) ? GetStyleSystemColor(Value, FControl) : Value;
}

TColor TzkGlowEffect::GetColor() const {
    return ResolveColor(FColor);
}

std::uint8_t TzkGlowEffect::GetAlphaValue() const {
    // The subtraction cannot wrap because of the threshold: 255 becomes 175 and 171 becomes 91,
    // while 170 stays as it is. The stored colour is tested, not the resolved one.
    if (FColor == clHighlight && FAlphaValue > 170 && IsClassicLook(FControl))
        return static_cast<std::uint8_t>(FAlphaValue - 80);
    return FAlphaValue;
}

bool TzkButtonGlowEffect::Assign(const TPersistent* Source) {
    if (!inherited::Assign(Source))
        return false;
    // A plain TzkGlowEffect is accepted too: the shared values are taken over and the button's own
    // stay unchanged.
    if (auto src = dynamic_cast<const TzkButtonGlowEffect*>(Source)) {
        FHotColor = src->FHotColor;
        FPressedColor = src->FPressedColor;
        FFocusedColor = src->FFocusedColor;
        FPressedAlphaValue = src->FPressedAlphaValue;
        FPressedGlowSize = src->FPressedGlowSize;
        FStates = src->FStates;
    }
    return true;
}

void TzkButtonGlowEffect::SetHotColor(TColor Value) {
    if (Store(FHotColor, Value))
        Changed();
}
void TzkButtonGlowEffect::SetPressedColor(TColor Value) {
    if (Store(FPressedColor, Value))
        Changed();
}
void TzkButtonGlowEffect::SetFocusedColor(TColor Value) {
    if (Store(FFocusedColor, Value))
        Changed();
}
void TzkButtonGlowEffect::SetPressedAlphaValue(std::uint8_t Value) {
    if (Store(FPressedAlphaValue, Value))
        Changed();
}
void TzkButtonGlowEffect::SetPressedGlowSize(std::uint8_t Value) {
    if (Store(FPressedGlowSize, Value))
        Changed();
}
void TzkButtonGlowEffect::SetStates(TzksCtrlStates Value) {
    if (Store(FStates, Value))
        Changed();
}

std::uint8_t TzkButtonGlowEffect::GetPressedAlphaValue() const {
    // Here 255 becomes 205, and 200 or less is returned unchanged.
    if (FPressedColor == clHighlight && FPressedAlphaValue > 200 && IsClassicLook(FControl))
        return static_cast<std::uint8_t>(FPressedAlphaValue - 50);
    return FPressedAlphaValue;
}

TzkStateGlow TzkButtonGlowEffect::GetStateGlow(TzksCtrlState State) const {
    TzkStateGlow glow;
    // The other fields are filled in even when the glow is not visible.
    glow.Visible = Enabled() && FStates.Contains(State);
    switch (State) {
    case zksHot:
        glow.Color = GetHotColor();
        break;
    case zksPressed:
        glow.Color = GetPressedColor();
        break;
    case zksFocused:
        glow.Color = GetFocusedColor();
        break;
    default:
        glow.Color = GetColor();
        break;
    }
    // The test is made on the resolved colour, after any style lookup.
    if (glow.Color == clNone)
        glow.Color = GetColor();
    glow.GlowSize = State == zksPressed ? FPressedGlowSize : GlowSize();
    // The classic reduction comes before the halving: a highlight alpha of 255 gives 127 when
    // disabled, but 87 in the classic look (175 / 2).
    if (State == zksPressed)
        glow.Alpha = GetPressedAlphaValue();
    else if (State == zksDisabled)
        glow.Alpha = static_cast<std::uint8_t>(GetAlphaValue() / 2);
    else
        glow.Alpha = GetAlphaValue();
    return glow;
}

} // namespace zk
