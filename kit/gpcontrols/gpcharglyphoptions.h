// The published glyph settings of an icon-font button: which glyph, its size and margin, and a
// colour and alpha for each control state.
#pragma once
#include <array>
#include <cstdint>
#include "kit/drawutils/stylecolors.h"

namespace zk {

class TzkGPCharGlyphOptions : public TPersistent {
    VCL_CLASS(TzkGPCharGlyphOptions, TPersistent)
  public:
    explicit TzkGPCharGlyphOptions(TControl* AControl = nullptr) : FControl(AControl) {}
    // Copies the colours, alphas, StyleColors and Index, not Size or Margin; fires no OnChange.
    bool Assign(const TPersistent* Source) override;

#define ZK_CHAR_GLYPH_STATE_PROPS(Suffix, Type, Arr)                                                         \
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

    ZK_CHAR_GLYPH_STATE_PROPS(Color, TColor, FColors)
    ZK_CHAR_GLYPH_STATE_PROPS(ColorAlpha, std::uint8_t, FAlphas)
#undef ZK_CHAR_GLYPH_STATE_PROPS

    // Glyph Index is the character U+F000 + Index.
    int Index() const {
        return FIndex;
    }
    void SetIndex(int Value) {
        SetValue(FIndex, Value);
    }
    // Glyph height in pixels; 0 is 90 % of the glyph box's shorter side. Negative values are ignored.
    int Size() const {
        return FSize;
    }
    void SetSize(int Value) {
        if (Value >= 0)
            SetValue(FSize, Value);
    }
    // How far the glyph box moves away from its side of the button. Negative values are ignored.
    int Margin() const {
        return FMargin;
    }
    void SetMargin(int Value) {
        if (Value >= 0)
            SetValue(FMargin, Value);
    }
    bool StyleColors() const {
        return FStyleColors;
    }
    void SetStyleColors(bool Value) {
        SetValue(FStyleColors, Value);
    }

    // The colour and alpha of FState; with StyleColors the colour comes resolved through the style.
    TColor GetColor() const {
        return FStyleColors ? GetStyleSystemColor(FColors[StateSlot(FState)], FControl)
                            : FColors[StateSlot(FState)];
    }
    std::uint8_t GetColorAlpha() const {
        return FAlphas[StateSlot(FState)];
    }

    TNotifyEvent OnChange;
    // The state the getters answer for; the button sets it while it paints.
    TzksCtrlState FState = zksNormal;
    // The owning button, for whose style the colours are resolved.
    TControl* FControl;

  private:
    friend class TzkGPThemedCharGlyphButton; // scales Size and Margin without a repaint

    template <class T> void SetValue(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        OnChange(this);
    }
    static int StateSlot(TzksCtrlState State) {
        switch (State) {
        case zksHot:
            return 1;
        case zksPressed:
            return 2;
        case zksFocused:
            return 3;
        case zksDisabled:
            return 4;
        default:
            return 0;
        }
    }

    std::array<TColor, 5> FColors{clBtnText, clBtnText, clBtnText, clBtnText, clBtnText};
    std::array<std::uint8_t, 5> FAlphas{200, 255, 255, 255, 100};
    int FIndex = 2;
    int FSize = 0;
    int FMargin = 0;
    bool FStyleColors = true;
};

} // namespace zk
