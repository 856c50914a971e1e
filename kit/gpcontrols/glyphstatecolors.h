// What the two glyph buttons' option objects share: a glyph colour and alpha for each control
// state, resolved through the active style when StyleColors is on, and the glyph column that a
// caption leaves the glyph.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include "kit/drawutils/stylecolors.h"
#include "vcl/stdctrls/stdtypes.h"

namespace zk {

class TzkGlyphStateColors : public TPersistent {
    VCL_CLASS(TzkGlyphStateColors, TPersistent)
  public:
    explicit TzkGlyphStateColors(TControl* AControl = nullptr) : FControl(AControl) {}
    void Changed() { OnChange(this); }

#define ZK_GLYPH_STATE_PROPS(Suffix, Type, Arr)                                                              \
    Type Normal##Suffix() const {                                                                            \
        return Arr[0];                                                                                       \
    }                                                                                                        \
    void SetNormal##Suffix(Type V) {                                                                         \
        SetValue(Arr[0], V);                                                                                 \
    }                                                                                                        \
    Type Hot##Suffix() const {                                                                               \
        return Arr[1];                                                                                       \
    }                                                                                                        \
    void SetHot##Suffix(Type V) {                                                                            \
        SetValue(Arr[1], V);                                                                                 \
    }                                                                                                        \
    Type Pressed##Suffix() const {                                                                           \
        return Arr[2];                                                                                       \
    }                                                                                                        \
    void SetPressed##Suffix(Type V) {                                                                        \
        SetValue(Arr[2], V);                                                                                 \
    }                                                                                                        \
    Type Focused##Suffix() const {                                                                           \
        return Arr[3];                                                                                       \
    }                                                                                                        \
    void SetFocused##Suffix(Type V) {                                                                        \
        SetValue(Arr[3], V);                                                                                 \
    }                                                                                                        \
    Type Disabled##Suffix() const {                                                                          \
        return Arr[4];                                                                                       \
    }                                                                                                        \
    void SetDisabled##Suffix(Type V) {                                                                       \
        SetValue(Arr[4], V);                                                                                 \
    }

    ZK_GLYPH_STATE_PROPS(Color, TColor, FColors)
    ZK_GLYPH_STATE_PROPS(ColorAlpha, std::uint8_t, FAlphas)
#undef ZK_GLYPH_STATE_PROPS

    bool StyleColors() const {
        return FStyleColors;
    }
    void SetStyleColors(bool Value) {
        SetValue(FStyleColors, Value);
    }

    // The colour and alpha of FState.
    TColor GetColor() const {
        return FStyleColors ? GetStyleSystemColor(FColors[StateSlot()], FControl) : FColors[StateSlot()];
    }
    std::uint8_t GetColorAlpha() const {
        return FAlphas[StateSlot()];
    }

    // The state the getters answer for; the button sets it while it paints.
    TzksCtrlState FState = zksNormal;
    // The owning button, for whose style the colours are resolved.
    TControl* FControl;
    TNotifyEvent OnChange;

  protected:
    // Copies the colours, the alphas and StyleColors.
    void AssignColors(const TzkGlyphStateColors& Source) {
        FColors = Source.FColors;
        FAlphas = Source.FAlphas;
        FStyleColors = Source.FStyleColors;
    }
    template <class T> void SetValue(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }

  private:
    int StateSlot() const {
        return static_cast<int>(FState) <= 4 ? static_cast<int>(FState) : 0;
    }

    std::array<TColor, 5> FColors{clBtnText, clBtnText, clBtnText, clBtnText, clBtnText};
    std::array<std::uint8_t, 5> FAlphas{200, 255, 255, 255, 100};
    bool FStyleColors = true;
};

// The part of a content rectangle R that a caption leaves the glyph: a column of R's shorter side
// at the left or right, or a row of two thirds of it at the top or bottom.
inline TRect GlyphColumnOf(TRect R, TButtonLayout Layout) {
    const int side = std::min(R.Width(), R.Height());
    switch (Layout) {
    case blGlyphLeft:
        R.Right = R.Left + side;
        break;
    case blGlyphRight:
        R.Left = R.Right - side;
        break;
    case blGlyphTop:
        R.Bottom = R.Top + side - side / 3;
        break;
    case blGlyphBottom:
        R.Top = R.Bottom - side + side / 3;
        break;
    }
    return R;
}

} // namespace zk
