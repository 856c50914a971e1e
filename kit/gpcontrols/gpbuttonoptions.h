// The GDI+ button's option objects: per-state fill, frame, font and arrow colours with alpha, the
// shape and its gradient (shared with the glyph buttons), and the count badge.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include "kit/drawutils/stylecolors.h"
#include "kit/gputils/glyphs.h"

namespace zk {

// The last enumerator fixes GPButtonShapeStyleCount, so a style added after it must also be put
// into that constant.
enum class TzkGPButtonShapeStyle : std::uint8_t {
    zkgpRect,
    zkgpRoundedRect,
    zkgpRoundedLeftRight,
    zkgpSegmentedLeft,
    zkgpSegmentedLeftRounded,
    zkgpSegmentedRight,
    zkgpSegmentedRightRounded,
    zkgpSegmentedMiddle,
    zkgpTabLeft,
    zkgpTabLeftRounded,
    zkgpTabRight,
    zkgpTabRightRounded,
    zkgpTabTop,
    zkgpTabBottom,
    zkgpEllipse,
    zkgpRounded,
    zkgpLeftLine,
    zkgpRightLine,
    zkgpTopLine,
    zkgpBottomLine,
    zkgpLeftLineMargins,
    zkgpRightLineMargins,
    zkgpTopLineMargins,
    zkgpBottomLineMargins,
    zkgpLeftRightLine,
    zkgpTopBottomLine,
    zkgpLeftRoundedLine,
    zkgpTopRoundedLine,
    zkgpRightRoundedLine,
    zkgpBottomRoundedLine,
    zkgpSegmentedTop,
    zkgpSegmentedBottom,
    zkgpSegmentedTopRounded,
    zkgpSegmentedBottomRounded,
    zkgpSegmentedMiddleVertical
};
using enum TzkGPButtonShapeStyle;
// Enumerators count from 0, so the last one is 34 and the count is 35.
constexpr int GPButtonShapeStyleCount = static_cast<int>(zkgpSegmentedMiddleVertical) + 1;

enum class TzkGPShapeFillStyle : std::uint8_t { zkgpsfColor, zkgpsfGradient };
using enum TzkGPShapeFillStyle;

// Colours and shape of a GDI+ button. The per-state getters answer for FState, which the painter
// sets before it asks; with StyleColors the colours come resolved through the active style.
class TzkGPButtonOptions : public TPersistent {
    VCL_CLASS(TzkGPButtonOptions, TPersistent)
  public:
    // AControl is only kept as a pointer for the style lookup in Resolve; this object does not own
    // it.
    explicit TzkGPButtonOptions(TControl* AControl = nullptr) : FControl(AControl) {}
    // Copies colours, frame, shape and arrow colours; the gradient and arrow-look settings stay.
    bool Assign(const TPersistent* Source) override;
    // Public, so an owner that wrote fields directly can announce the change once. The handler
    // runs inside the call.
    void Changed() { OnChange(this); }

    // Setting it does not notify. It keeps its last value, so a getter called without setting it
    // first answers for the state drawn before.
    TzksCtrlState FState = zksNormal;
    // Receives this object as the sender, after the new value has been stored.
    TNotifyEvent OnChange;

// Makes a getter and a setter for each of the five states over one array. The slots are 0 normal,
// 1 hot, 2 pressed, 3 focused and 4 disabled, and must match the ordinals of TzksCtrlState,
// because Index casts the state to a slot. These getters return the stored value; only the FState
// getters below resolve colours through the style.
#define ZK_GP_STATE_PROPS(Prefix, Suffix, Type, Arr)                                                         \
    Type Prefix##Normal##Suffix() const {                                                                    \
        return Arr[0];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##Normal##Suffix(Type V) {                                                               \
        SetValue(Arr[0], V);                                                                                 \
    }                                                                                                        \
    Type Prefix##Hot##Suffix() const {                                                                       \
        return Arr[1];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##Hot##Suffix(Type V) {                                                                  \
        SetValue(Arr[1], V);                                                                                 \
    }                                                                                                        \
    Type Prefix##Pressed##Suffix() const {                                                                   \
        return Arr[2];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##Pressed##Suffix(Type V) {                                                              \
        SetValue(Arr[2], V);                                                                                 \
    }                                                                                                        \
    Type Prefix##Focused##Suffix() const {                                                                   \
        return Arr[3];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##Focused##Suffix(Type V) {                                                              \
        SetValue(Arr[3], V);                                                                                 \
    }                                                                                                        \
    Type Prefix##Disabled##Suffix() const {                                                                  \
        return Arr[4];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##Disabled##Suffix(Type V) {                                                             \
        SetValue(Arr[4], V);                                                                                 \
    }

    // An empty Prefix gives names such as NormalColor and SetNormalColor, while Frame gives
    // FrameNormalColor and SetFrameNormalColor. Nine rows of ten accessors make 90 methods, and
    // each setter goes through SetValue, so it notifies only on a real change.
    ZK_GP_STATE_PROPS(, Color, TColor, FColors)
    ZK_GP_STATE_PROPS(, Color2, TColor, FColors2)
    ZK_GP_STATE_PROPS(, ColorAlpha, std::uint8_t, FAlphas)
    ZK_GP_STATE_PROPS(, Color2Alpha, std::uint8_t, FAlphas2)
    ZK_GP_STATE_PROPS(Frame, Color, TColor, FFrameColors)
    ZK_GP_STATE_PROPS(Frame, ColorAlpha, std::uint8_t, FFrameAlphas)
    ZK_GP_STATE_PROPS(Font, Color, TColor, FFontColors)
    ZK_GP_STATE_PROPS(Arrow, Color, TColor, FArrowColors)
    ZK_GP_STATE_PROPS(Arrow, ColorAlpha, std::uint8_t, FArrowAlphas)
#undef ZK_GP_STATE_PROPS

    int FrameWidth() const {
        return FFrameWidth;
    }
    // Zero and negative widths are ignored and the old width stays.
    void SetFrameWidth(int Value) {
        if (Value > 0)
            SetValue(FFrameWidth, Value);
    }
    TzkGPButtonShapeStyle ShapeStyle() const {
        return FShapeStyle;
    }
    void SetShapeStyle(TzkGPButtonShapeStyle Value) {
        SetValue(FShapeStyle, Value);
    }
    int ShapeCornerRadius() const {
        return FShapeCornerRadius;
    }
    // A radius below 1 is ignored; square corners come from the choice of ShapeStyle, not from a
    // radius of 0.
    void SetShapeCornerRadius(int Value) {
        if (Value > 0)
            SetValue(FShapeCornerRadius, Value);
    }
    int ShapeStyleLineSize() const {
        return FShapeStyleLineSize;
    }
    // Unlike the frame width and corner radius, 0 is valid here and is the default.
    void SetShapeStyleLineSize(int Value) {
        if (Value >= 0)
            SetValue(FShapeStyleLineSize, Value);
    }
    TzkGPShapeFillStyle ShapeFillStyle() const {
        return FShapeFillStyle;
    }
    void SetShapeFillStyle(TzkGPShapeFillStyle Value) {
        SetValue(FShapeFillStyle, Value);
    }
    int ShapeFillGradientAngle() const {
        return FShapeFillGradientAngle;
    }
    void SetShapeFillGradientAngle(int Value);
    int ShapeFillGradientPressedAngle() const {
        return FShapeFillGradientPressedAngle;
    }
    void SetShapeFillGradientPressedAngle(int Value);
    std::uint8_t ShapeFillGradientColorOffset() const {
        return FShapeFillGradientColorOffset;
    }
    void SetShapeFillGradientColorOffset(std::uint8_t Value);
    int ArrowSize() const {
        return FArrowSize;
    }
    // The smallest size accepted is 7; a call with 6 leaves the field as it was.
    void SetArrowSize(int Value) {
        if (Value > 6)
            SetValue(FArrowSize, Value);
    }
    int ArrowAreaSize() const {
        return FArrowAreaSize;
    }
    // Zero is a legal value and the default; only negative sizes are ignored.
    void SetArrowAreaSize(int Value) {
        if (Value >= 0)
            SetValue(FArrowAreaSize, Value);
    }
    TzkGPArrowType ArrowType() const {
        return FArrowType;
    }
    void SetArrowType(TzkGPArrowType Value) {
        SetValue(FArrowType, Value);
    }
    std::uint8_t ArrowThickness() const {
        return FArrowThickness;
    }
    void SetArrowThickness(std::uint8_t Value);
    bool ArrowThicknessScaled() const {
        return FArrowThicknessScaled;
    }
    // Stored without notifying, because it affects the next scaling of the button and not the
    // current picture.
    void SetArrowThicknessScaled(bool Value) {
        FArrowThicknessScaled = Value;
    }
    bool StyleColors() const {
        return FStyleColors;
    }
    // Notifies like a colour change, since switching it can alter every colour the FState getters
    // return.
    void SetStyleColors(bool Value) {
        SetValue(FStyleColors, Value);
    }
    bool PressedHotColors() const {
        return FPressedHotColors;
    }
    void SetPressedHotColors(bool Value) {
        FPressedHotColors = Value;
    }

    // The values of FState.
    TColor GetColor() const {
        // Index picks the slot for FState, then Resolve maps the colour. The other colour getters
        // follow the same two steps, so a style change reaches them without touching the stored
        // values.
        return Resolve(FColors[Index()]);
    }
    TColor GetColor2() const {
        // The default clNone takes the same path through Resolve as a real colour.
        return Resolve(FColors2[Index()]);
    }
    TColor GetFrameColor() const {
        return Resolve(FFrameColors[Index()]);
    }
    TColor GetFontColor() const {
        return Resolve(FFontColors[Index()]);
    }
    TColor GetArrowColor() const {
        return Resolve(FArrowColors[Index()]);
    }
    std::uint8_t GetColorAlpha() const {
        // Alphas are returned as stored; the active style replaces colours only.
        return FAlphas[Index()];
    }
    std::uint8_t GetColor2Alpha() const {
        return FAlphas2[Index()];
    }
    std::uint8_t GetFrameColorAlpha() const {
        return FFrameAlphas[Index()];
    }
    std::uint8_t GetArrowColorAlpha() const {
        return FArrowAlphas[Index()];
    }

  private:
    // Shared by the setters that have no display condition. The equality test saves a repaint:
    // SetFrameWidth(1) on a fresh object does nothing. The field is written before Changed, so a
    // handler that repaints at once reads the new value. Field and Value must have exactly the
    // same type, or T cannot be deduced.
    template <class T> void SetValue(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }
    int Index() const {
        // Keeps the lookup inside the five-element arrays: a state with ordinal 5 or above uses
        // slot 0, the normal colours.
        return static_cast<int>(FState) <= 4 ? static_cast<int>(FState) : 0;
    }
    TColor Resolve(TColor C) const {
        // With StyleColors off the colour goes out unchanged. With it on, the lookup runs on each
        // call and nothing is cached.
        return FStyleColors ? GetStyleSystemColor(C, FControl) : C;
    }

    // Not owned, and used only as the context for the style lookup.
    TControl* FControl;
    // Slot order in this and the following arrays is normal, hot, pressed, focused, disabled. By
    // default only the pressed fill differs.
    std::array<TColor, 5> FColors{clBtnFace, clBtnFace, clBtnShadow, clBtnFace, clBtnFace};
    std::array<TColor, 5> FColors2{clNone, clNone, clNone, clNone, clNone};
    std::array<std::uint8_t, 5> FAlphas{255, 255, 255, 255, 255};
    std::array<std::uint8_t, 5> FAlphas2{255, 255, 255, 255, 255};
    // The frame is highlighted when hot, pressed or focused; normal and disabled share the shadow
    // colour.
    std::array<TColor, 5> FFrameColors{clBtnShadow, clHighlight, clHighlight, clHighlight, clBtnShadow};
    std::array<std::uint8_t, 5> FFrameAlphas{255, 255, 255, 255, 255};
    // Only the disabled caption differs, greyed with the shadow colour.
    std::array<TColor, 5> FFontColors{clBtnText, clBtnText, clBtnText, clBtnText, clBtnShadow};
    std::array<TColor, 5> FArrowColors{clBtnText, clBtnText, clBtnText, clBtnText, clBtnText};
    // By default the arrow is fully opaque when hot or pressed, about 78% (200 of 255) when normal
    // or focused, and about half (125 of 255) when disabled.
    std::array<std::uint8_t, 5> FArrowAlphas{200, 255, 255, 200, 125};
    int FFrameWidth = 1;
    TzkGPButtonShapeStyle FShapeStyle = zkgpRect;
    int FShapeCornerRadius = 10;
    int FShapeStyleLineSize = 0;
    TzkGPShapeFillStyle FShapeFillStyle = zkgpsfColor;
    int FShapeFillGradientAngle = 90;
    // The two default angles lie 180 degrees apart, so the pressed gradient has the opposite
    // direction to the resting one.
    int FShapeFillGradientPressedAngle = -90;
    // Kept within 0 to 100 by its setter.
    std::uint8_t FShapeFillGradientColorOffset = 25;
    int FArrowSize = 9;
    int FArrowAreaSize = 0;
    TzkGPArrowType FArrowType = zkgpatDefault;
    std::uint8_t FArrowThickness = 2;
    bool FArrowThicknessScaled = false;
    // On by default, so the system colours above are looked up in the active style.
    bool FStyleColors = true;
    bool FPressedHotColors = false;
};

// A count or text badge in the button's top-right corner (top-left right-to-left).
class TzkGPButtonBadge : public TPersistent {
    // Holds settings only; the button draws the badge. Changes made while it is hidden are stored
    // without notifying.
    VCL_CLASS(TzkGPButtonBadge, TPersistent)
  public:
    TzkGPButtonBadge();
    bool Assign(const TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    std::uint8_t ColorAlpha() const { return FColorAlpha; }
    void SetColorAlpha(std::uint8_t Value);
    // The font may be edited in place through this pointer: its own OnChange reports the edit
    // while the badge is visible.
    TFont* Font() { return &FFont; }
    // Copies into the badge's font, so the caller keeps its own object and the change handler
    // stays connected.
    void SetFont(const TFont* Value) { FFont.Assign(Value); }
    const std::wstring& Text() const { return FText; }
    void SetText(const std::wstring& Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Both conditions count: a visible badge with empty text is not shown, while the text "0" is,
    // since the text is not read as a number.
    bool Shown() const { return FVisible && !FText.empty(); }

    // Where the badge was last drawn, in client coordinates.
    TRect ControlRect;
    TNotifyEvent OnChange;

  private:
    // Private, unlike the one in the options: notification comes only from the badge's setters,
    // Assign and its font.
    void Changed() { OnChange(this); }

    TColor FColor = clRed;
    std::uint8_t FColorAlpha = 255;
    TFont FFont;
    std::wstring FText;
    // A new badge starts hidden, so it can be filled in first and announced once by
    // SetVisible(true).
    bool FVisible = false;
};

} // namespace zk
