// Glow options that controls publish: the glow of static text, and of a button caption per state.
#pragma once
#include <cstdint>
#include "kit/drawutils/stylecolors.h"

namespace zk {

// Setters store a changed value only. Enabled reports every change; the other properties report
// only while the glow is enabled, as nothing visible changes otherwise.
class TzkGlowEffect : public TPersistent {
    VCL_CLASS(TzkGlowEffect, TPersistent)
  public:
    TzkGlowEffect() = default;
    // Copies the published values from another glow effect without raising OnChange.
    bool Assign(const TPersistent* Source) override;

    // The owning control, for style lookups; set by the owner after creation.
    TControl* Control() const { return FControl; }
    void SetControl(TControl* Value) { FControl = Value; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    std::uint8_t AlphaValue() const { return FAlphaValue; }
    void SetAlphaValue(std::uint8_t Value);
    // Blur radius and margin, in pixels.
    std::uint8_t GlowSize() const { return FGlowSize; }
    void SetGlowSize(std::uint8_t Value);
    // Shift of the glow to the right and down, in pixels.
    std::uint8_t Offset() const { return FOffset; }
    void SetOffset(std::uint8_t Value);
    // The text mask is drawn four times, one pixel to each side: a thicker, brighter halo.
    bool Intensive() const { return FIntensive; }
    void SetIntensive(bool Value);
    // Color is resolved through the active style.
    bool StyleColors() const { return FStyleColors; }
    void SetStyleColors(bool Value);

    TNotifyEvent OnChange;

    // Color, through the style when StyleColors is set and a custom style is active.
    TColor GetColor() const;
    // AlphaValue; the highlight glow is toned down in the classic look, where it is too strong.
    std::uint8_t GetAlphaValue() const;

  protected:
    // Raises OnChange when the glow is enabled.
    void Changed();
    TColor ResolveColor(TColor Value) const;
    TControl* FControl = nullptr;

  private:
    bool FEnabled = false;
    TColor FColor = clHighlight;
    std::uint8_t FAlphaValue = 255;
    std::uint8_t FGlowSize = 7;
    std::uint8_t FOffset = 0;
    bool FIntensive = true;
    bool FStyleColors = true;
};

// What a button draws as its glow in one state.
struct TzkStateGlow {
    bool Visible = false;
    TColor Color = clNone;
    int GlowSize = 0;
    std::uint8_t Alpha = 0;
};

class TzkButtonGlowEffect : public TzkGlowEffect {
    VCL_CLASS(TzkButtonGlowEffect, TzkGlowEffect)
  public:
    TzkButtonGlowEffect() = default;
    // Copies the inherited values and the button's own from another button glow effect.
    bool Assign(const TPersistent* Source) override;

    // clNone uses Color.
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor Value);
    TColor PressedColor() const { return FPressedColor; }
    void SetPressedColor(TColor Value);
    TColor FocusedColor() const { return FFocusedColor; }
    void SetFocusedColor(TColor Value);
    std::uint8_t PressedAlphaValue() const { return FPressedAlphaValue; }
    void SetPressedAlphaValue(std::uint8_t Value);
    std::uint8_t PressedGlowSize() const { return FPressedGlowSize; }
    void SetPressedGlowSize(std::uint8_t Value);
    // The states in which the glow is drawn.
    TzksCtrlStates States() const { return FStates; }
    void SetStates(TzksCtrlStates Value);

    TColor GetHotColor() const { return ResolveColor(FHotColor); }
    TColor GetPressedColor() const { return ResolveColor(FPressedColor); }
    TColor GetFocusedColor() const { return ResolveColor(FFocusedColor); }
    std::uint8_t GetPressedAlphaValue() const;

    // The glow of a button in State: visible when the glow is enabled and State is one of States;
    // the state's colour (clNone falls back to GetColor), size and alpha (halved when disabled).
    TzkStateGlow GetStateGlow(TzksCtrlState State) const;

  private:
    TColor FHotColor = clNone;
    TColor FPressedColor = clNone;
    TColor FFocusedColor = clNone;
    std::uint8_t FPressedAlphaValue = 255;
    std::uint8_t FPressedGlowSize = 7;
    TzksCtrlStates FStates{zksHot, zksPressed, zksFocused};
};

} // namespace zk
