/*
 * Picks a state's column out of the option arrays and returns it as a face for painting, scales
 * the stored lengths, and copies one options object onto another. Both Assign methods go through
 * AssignValues, so the target keeps its control and handler. Both Face methods send colours
 * through the style lookup only while FStyleColors is set, and change nothing.
 */
#include "kit/gppagers/gptaboptions.h"
#include <windows.h>

namespace zk {

namespace {

// The column of a tab state: normal, mouse in, active, focused.
int TabColumn(TzksCtrlState State) {
    switch (State) {
    case zksHot:
        return 1;
    case zksPressed:
        return 2;
    case zksFocused:
        return 3;
    default:
        return 0;
    }
}

// Copies every value of Source; the owning control and the change handler stay, and the change is
// reported once.
template <class T> bool AssignValues(T& Target, const T& Source, TControl*& ControlField) {
    // Both members are saved first because the whole-object copy below overwrites them with the
    // source's.
    TControl* control = ControlField;
    TNotifyEvent onChange = Target.OnChange;
    Target = Source;
    ControlField = control;
    Target.OnChange = onChange;
    // Runs last, so the handler sees the new values; it is called even when nothing differed.
    Target.OnChange(&Target);
    return true;
}

} // namespace

bool TzkGPTabOptions::Assign(const TPersistent* Source) {
    // A null or foreign Source gives null here and goes on to the inherited Assign.
    auto src = dynamic_cast<const TzkGPTabOptions*>(Source);
    return src ? AssignValues(*this, *src, FControl) : inherited::Assign(Source);
}

TzkGPTabFace TzkGPTabOptions::Face(TzksCtrlState State) const {
    const int c = TabColumn(State);
    return {Resolve(FColors[c]), FAlphas[c], Resolve(FFrameColors[c]), FFrameAlphas[c],
            Resolve(FFontColors[c])};
}

std::uint8_t TzkGPTabOptions::SeparatorAlpha(TzksCtrlState State) const {
    // Separator alphas run normal, active, mouse in, so hot reads index 2 here but column 1 in
    // TabColumn.
    switch (State) {
    case zksPressed:
    case zksFocused:
        return FSeparatorAlphas[1];
    case zksHot:
        return FSeparatorAlphas[2];
    default:
        return FSeparatorAlphas[0];
    }
}

void TzkGPTabOptions::Scale(int M, int D, bool FrameToo) {
    if (FrameToo)
        FFrameWidth = MulDiv(FFrameWidth, M, D);
    // MulDiv rounds to nearest: radius 5 at 144/96 is 7.5 and becomes 8, so repeated scaling can
    // drift.
    FShapeCornerRadius = MulDiv(FShapeCornerRadius, M, D);
    if (FLineWidth > 0)
        FLineWidth = MulDiv(FLineWidth, M, D);
}

bool TzkGPTabCloseButtonOptions::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkGPTabCloseButtonOptions*>(Source);
    return src ? AssignValues(*this, *src, FControl) : inherited::Assign(Source);
}

TzkGPCloseButtonFace TzkGPTabCloseButtonOptions::Face(TzksCtrlState State) const {
    int c = 0;
    switch (State) {
    case zksHot:
        c = 1;
        break;
    case zksPressed:
        c = 2;
        break;
    case zksDisabled:
        c = 3;
        break;
    default:
        break;
    }
    auto resolve = [this](TColor C) { return FStyleColors ? GetStyleSystemColor(C, FControl) : C; };
    return {resolve(FColors[c]), FAlphas[c], resolve(FGlyphColors[c]), FGlyphAlphas[c]};
}

} // namespace zk
