// The option objects of the GDI+ page control (gppagecontrol.h): the tabs' per-state fill, frame,
// separator and caption colours with their look, and the close buttons' per-state colours and
// shape. Painting asks them for the face of a state passed in; they keep no painting state.
#pragma once
#include <array>
#include <cstdint>
#include "kit/drawutils/stylecolors.h"
#include "kit/gpcontrols/gpbuttonoptions.h"

namespace zk {

// Face does not look at the tab style: the same colours and alphas come back for each of these
// values.
enum class TzkGPTabStyle : std::uint8_t { gptsShape, gptsBottomLine, gptsLine, gptsRoundedLine };
using enum TzkGPTabStyle;
enum class TzkGPTabControlBorderStyle : std::uint8_t {
    zkgpbsFrame,
    zkgpbsLine,
    zkgpbsLineTopBottom,
    zkgpbsNone
};
using enum TzkGPTabControlBorderStyle;
enum class TzkGPTabSequence : std::uint8_t { zkgptsDefault, zkgptsReverse };
using enum TzkGPTabSequence;
enum class TzkGPTabCloseButtonShapeKind : std::uint8_t { zkgptcbRounded, zkgptcbRect };
using enum TzkGPTabCloseButtonShapeKind;
enum class TzkGPPageBGStyle : std::uint8_t { zkgppsForm, zkgppsColor };
using enum TzkGPPageBGStyle;

// A getter and a setter for each of four state columns: Prefix<State>Name, kept in Arr[0..3].
#define ZK_FOUR_STATE_PROPS(Prefix, Name, Type, Arr, S0, S1, S2, S3)                                         \
    Type Prefix##S0##Name() const {                                                                          \
        return Arr[0];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##S0##Name(Type V) {                                                                     \
        SetValue(Arr[0], V);                                                                                 \
    }                                                                                                        \
    Type Prefix##S1##Name() const {                                                                          \
        return Arr[1];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##S1##Name(Type V) {                                                                     \
        SetValue(Arr[1], V);                                                                                 \
    }                                                                                                        \
    Type Prefix##S2##Name() const {                                                                          \
        return Arr[2];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##S2##Name(Type V) {                                                                     \
        SetValue(Arr[2], V);                                                                                 \
    }                                                                                                        \
    Type Prefix##S3##Name() const {                                                                          \
        return Arr[3];                                                                                       \
    }                                                                                                        \
    void Set##Prefix##S3##Name(Type V) {                                                                     \
        SetValue(Arr[3], V);                                                                                 \
    }

// What one tab state looks like, colours resolved for the control.
struct TzkGPTabFace {
    // The defaults describe a tab that shows nothing: no colours and zero alphas. Face fills the
    // members by position, so their order must match its return list.
    TColor Fill = clNone;
    std::uint8_t FillAlpha = 0;
    TColor Frame = clNone;
    std::uint8_t FrameAlpha = 0;
    // The caption has no alpha beside it, unlike fill and frame; the options hold no font alphas
    // either.
    TColor Font = clNone;
};

// Tab states map onto four columns of colours: hot reads MouseIn, pressed reads Active, focused
// reads Focused, every other state (a disabled tab too) reads Normal.
class TzkGPTabOptions : public TPersistent {
    // The setters store a value and report it through OnChange, Assign copies the whole set with
    // one report, and Scale changes lengths silently. The painting side calls Face and
    // SeparatorAlpha with the state it wants, so one object serves tabs in different states.
    VCL_CLASS(TzkGPTabOptions, TPersistent)
  public:
    // The control is kept as a plain pointer and used only for the style lookup; this class never
    // deletes it.
    explicit TzkGPTabOptions(TControl* AControl = nullptr) : FControl(AControl) {}
    // Keeps this object's own control and OnChange, so options can be copied between page controls
    // without tying one to the other.
    bool Assign(const TPersistent* Source) override;

    // The face of State; with StyleColors the colours come through the control's style.
    TzkGPTabFace Face(TzksCtrlState State) const;
    // The separator's alpha next to a tab of State (normal, the active or the hot tab).
    std::uint8_t SeparatorAlpha(TzksCtrlState State) const;
    // One colour serves all tab states; only the alpha from SeparatorAlpha varies with the state.
    TColor ResolvedSeparatorColor() const { return Resolve(FSeparatorColor); }

    // The state names must stand in the order TabColumn numbers them: Normal 0, MouseIn 1, Active
    // 2, Focused 3. An empty prefix gives NormalColor and SetNormalColor, the prefix Frame gives
    // FrameNormalColor and SetFrameNormalColor.
    ZK_FOUR_STATE_PROPS(, Color, TColor, FColors, Normal, MouseIn, Active, Focused)
    ZK_FOUR_STATE_PROPS(, ColorAlpha, std::uint8_t, FAlphas, Normal, MouseIn, Active, Focused)
    ZK_FOUR_STATE_PROPS(Frame, Color, TColor, FFrameColors, Normal, MouseIn, Active, Focused)
    ZK_FOUR_STATE_PROPS(Frame, ColorAlpha, std::uint8_t, FFrameAlphas, Normal, MouseIn, Active, Focused)
    ZK_FOUR_STATE_PROPS(Font, Color, TColor, FFontColors, Normal, MouseIn, Active, Focused)

    int FrameWidth() const { return FFrameWidth; }
    // A negative width is ignored, not clamped: the old width stays and no change is reported.
    // Zero is accepted.
    void SetFrameWidth(int Value) {
        if (Value >= 0)
            SetValue(FFrameWidth, Value);
    }
    TColor SeparatorColor() const { return FSeparatorColor; }
    // Stores the colour as given; the style is applied on reading, by ResolvedSeparatorColor, so
    // this getter returns what was set.
    void SetSeparatorColor(TColor Value) { SetValue(FSeparatorColor, Value); }
    std::uint8_t SeparatorColorNormalAlpha() const { return FSeparatorAlphas[0]; }
    void SetSeparatorColorNormalAlpha(std::uint8_t Value) { SetValue(FSeparatorAlphas[0], Value); }
    std::uint8_t SeparatorColorActiveAlpha() const { return FSeparatorAlphas[1]; }
    // Index 1 is the active tab here, while in the four-column arrays index 1 is the hot one.
    // SeparatorAlpha reads this value for focused tabs too.
    void SetSeparatorColorActiveAlpha(std::uint8_t Value) { SetValue(FSeparatorAlphas[1], Value); }
    std::uint8_t SeparatorColorMouseInAlpha() const { return FSeparatorAlphas[2]; }
    void SetSeparatorColorMouseInAlpha(std::uint8_t Value) { SetValue(FSeparatorAlphas[2], Value); }
    TzkGPTabStyle TabStyle() const { return FTabStyle; }
    void SetTabStyle(TzkGPTabStyle Value) { SetValue(FTabStyle, Value); }
    int LineWidth() const { return FLineWidth; }
    // Zero is a valid width and survives Scale unchanged; negative values are ignored.
    void SetLineWidth(int Value) {
        if (Value >= 0)
            SetValue(FLineWidth, Value);
    }
    TzkGPShapeFillStyle ShapeFillStyle() const { return FShapeFillStyle; }
    void SetShapeFillStyle(TzkGPShapeFillStyle Value) { SetValue(FShapeFillStyle, Value); }
    int ShapeFillGradientAngle() const { return FShapeFillGradientAngle; }
    // Accepts both ends of -360 to 360 and stores the angle unnormalised, so -90 and 270 remain
    // different values and switching between them counts as a change.
    void SetShapeFillGradientAngle(int Value) {
        if (Value >= -360 && Value <= 360)
            SetValue(FShapeFillGradientAngle, Value);
    }
    std::uint8_t GradientColorOffset() const { return FGradientColorOffset; }
    // Only the upper bound needs a test, as the type is unsigned. 100 is stored, 101 leaves the
    // old value.
    void SetGradientColorOffset(std::uint8_t Value) {
        if (Value <= 100)
            SetValue(FGradientColorOffset, Value);
    }
    int ShapeCornerRadius() const { return FShapeCornerRadius; }
    // The radius is in the same unscaled form as the widths: Scale multiplies it in place, so a
    // value set afterwards must already fit the current scale.
    void SetShapeCornerRadius(int Value) {
        if (Value >= 0)
            SetValue(FShapeCornerRadius, Value);
    }
    bool StyleColors() const { return FStyleColors; }
    // Switching this does not touch the stored colours. It only changes whether Face and
    // ResolvedSeparatorColor pass them through the style, so switching back restores the earlier
    // look.
    void SetStyleColors(bool Value) { SetValue(FStyleColors, Value); }

    // The control scales the lengths in place, without a change notification per value.
    void Scale(int M, int D, bool FrameToo);

    // Called by the setters after a real change and by Assign once per copy. It belongs to this
    // object and is not taken over from an assigned source.
    TNotifyEvent OnChange;

  private:
    // T is deduced from both arguments, so field and value must have exactly the same type.
    template <class T> void SetValue(T& Field, T Value) {
        // Setting an equal value stops here, which spares the owner a needless notification.
        if (Field == Value)
            return;
        // The field is written before the call, so a handler that reads the options gets the new
        // value.
        Field = Value;
        OnChange(this);
    }
    // Resolved on each call and never stored, so a face reflects the style in force when it is
    // asked for.
    TColor Resolve(TColor C) const { return FStyleColors ? GetStyleSystemColor(C, FControl) : C; }

    TControl* FControl;
    // Columns are normal, mouse in, active, focused, here and in the other four-element arrays.
    // With the defaults, Face(zksPressed) takes column 2: clBtnFace at alpha 230, framed in
    // clBtnText at alpha 80.
    std::array<TColor, 4> FColors{clWindow, clWindow, clBtnFace, clBtnFace};
    // The default hot fill is fainter than the normal one, 40 against 70, while active and focused
    // are nearly or fully opaque.
    std::array<std::uint8_t, 4> FAlphas{70, 40, 230, 255};
    std::array<TColor, 4> FFrameColors{clBtnText, clBtnText, clBtnText, clBtnText};
    std::array<std::uint8_t, 4> FFrameAlphas{50, 60, 80, 80};
    std::array<TColor, 4> FFontColors{clBtnText, clBtnText, clBtnText, clBtnText};
    int FFrameWidth = 2;
    TColor FSeparatorColor = clBtnText;
    // With these defaults a separator shows at alpha 40 beside a normal tab and vanishes beside an
    // active, focused or hot one.
    std::array<std::uint8_t, 3> FSeparatorAlphas{40, 0, 0}; // normal, active, mouse in
    TzkGPTabStyle FTabStyle = gptsShape;
    // Scale skips this while it is 0.
    int FLineWidth = 0;
    TzkGPShapeFillStyle FShapeFillStyle = zkgpsfColor;
    int FShapeFillGradientAngle = 90;
    std::uint8_t FGradientColorOffset = 30;
    int FShapeCornerRadius = 5;
    // On by default, so the system colours above follow the control's style until this is cleared.
    bool FStyleColors = true;
};

// What a close button looks like in one state, colours resolved.
struct TzkGPCloseButtonFace {
    // Same member order as the return list of the close button's Face: background first, then the
    // glyph, each followed by its alpha.
    TColor Back = clNone;
    std::uint8_t BackAlpha = 0;
    TColor Glyph = clNone;
    std::uint8_t GlyphAlpha = 0;
};

// Works like the tab options, with its own column order and no lengths to scale. Setters report
// real changes, Assign reports once, and Face combines one column of the four arrays.
class TzkGPTabCloseButtonOptions : public TPersistent {
    VCL_CLASS(TzkGPTabCloseButtonOptions, TPersistent)
  public:
    // The pointer is only passed on to the style lookup; the object does not own the control.
    explicit TzkGPTabCloseButtonOptions(TControl* AControl = nullptr) : FControl(AControl) {}
    bool Assign(const TPersistent* Source) override;

    // Normal, hot and pressed read their own column; disabled reads Disabled (a focused button is
    // drawn as normal).
    TzkGPCloseButtonFace Face(TzksCtrlState State) const;

    // This order must match the switch in Face: hot 1, pressed 2, disabled 3, with 0 for the rest.
    // It differs from the tab columns, where index 3 is focused.
    ZK_FOUR_STATE_PROPS(, Color, TColor, FColors, Normal, Hot, Pressed, Disabled)
    ZK_FOUR_STATE_PROPS(, ColorAlpha, std::uint8_t, FAlphas, Normal, Hot, Pressed, Disabled)
    ZK_FOUR_STATE_PROPS(Glyph, Color, TColor, FGlyphColors, Normal, Hot, Pressed, Disabled)
    ZK_FOUR_STATE_PROPS(Glyph, ColorAlpha, std::uint8_t, FGlyphAlphas, Normal, Hot, Pressed, Disabled)

    TzkGPTabCloseButtonShapeKind ShapeKind() const { return FShapeKind; }
    // The shape is one setting for all states and is not part of the face, so painting has to read
    // it separately.
    void SetShapeKind(TzkGPTabCloseButtonShapeKind Value) { SetValue(FShapeKind, Value); }
    bool StyleColors() const { return FStyleColors; }
    void SetStyleColors(bool Value) { SetValue(FStyleColors, Value); }

    // Must be set on this object itself, since Assign keeps the target's handler.
    TNotifyEvent OnChange;

  private:
    // The same store-then-report rule as for the tabs: equal values end early, and the handler
    // runs after the write.
    template <class T> void SetValue(T& Field, T Value) {
        if (Field == Value)
            return;
        Field = Value;
        OnChange(this);
    }

    TControl* FControl;
    std::array<TColor, 4> FColors{clBtnText, clRed, clRed, clBtnText};
    // Alpha 0 in the first and last columns means that by default a normal or disabled button has
    // no visible background, only its glyph.
    std::array<std::uint8_t, 4> FAlphas{0, 220, 200, 0};
    std::array<TColor, 4> FGlyphColors{clBtnText, clWhite, clWhite, clBtnText};
    // The disabled glyph differs from the normal one only by alpha, 100 against 200; their default
    // colours are equal.
    std::array<std::uint8_t, 4> FGlyphAlphas{200, 255, 200, 100};
    TzkGPTabCloseButtonShapeKind FShapeKind = zkgptcbRounded;
    bool FStyleColors = true;
};

#undef ZK_FOUR_STATE_PROPS

} // namespace zk
