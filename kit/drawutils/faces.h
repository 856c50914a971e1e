// Faces of standard parts (buttons, tool buttons, combo and spin buttons, headers, edits, tabs,
// progress bars, form backgrounds) and check boxes, in the control's look: drawn by the style
// under a custom style, through the system theme when themes are on, with GDI otherwise.
//
// Routines with a Scale give the style engine Round(Scale x 96) DPI (a scale below 1 counts as 1);
// the others the control's own DPI.
#pragma once
#include <cstdint>
#include "kit/drawutils/kitbase.h"
#include "kit/drawutils/stylecolors.h"
#include "vcl/stdctrls/stdtypes.h"

namespace zk {

// Segment of a button group: 0 single, 1 first (leftmost), 2 middle, 3 last (rightmost).

// Focused draws the defaulted face. ShowFocus adds a focus rectangle 3 pixels inside R, except
// under a custom style (whose defaulted face shows the focus).
void DrawPushButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool ShowFocus, double Scale,
                        const TControl* Control);
// A push face joined to its neighbours: the rounded ends on joined sides fall outside R, and
// separators mark the joins. Focused draws the hot face.
void DrawSegmentedButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool ShowFocus,
                             int Segment, double Scale, const TControl* Control);
void DrawSegmentedToolButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, int Segment,
                                 const TControl* Control);
// Windows 11 draws push-like combo boxes as read-only combo boxes; elsewhere a push face.
void DrawComboFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool ShowFocus, double Scale,
                   const TControl* Control);
// A face with a drop-down part PartWidth wide at the right; DropDownPressed shows the main part hot
// and the drop-down part pressed.
void DrawSplitButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool DropDownPressed,
                         int PartWidth, const TControl* Control);
void DrawSplitToolButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool DropDownPressed,
                             int PartWidth, const TControl* Control);
// Without themes a tool button shows a raised frame when hot or focused, a sunken one when pressed.
void DrawToolButtonFace(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control);
// The same inside a one-pixel border of the face colour when themes are off.
void DrawToolButtonFaceFramed(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control);

void DrawSpinUpButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                      const TControl* Control);
void DrawSpinDownButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                        const TControl* Control);
void DrawSpinRightButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                         const TControl* Control);
void DrawSpinLeftButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, double Scale,
                        const TControl* Control);
// The drop-down button of a combo box; NewLook uses the system's side buttons (at the right, or the
// left with LeftSide) when themed without a custom style.
void DrawComboButton(TCanvas* Canvas, const TRect& R, TzksCtrlState State, bool NewLook, bool LeftSide,
                     double Scale, const TControl* Control);

void DrawHeaderSection(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control);
// State: normal, hot or focused (pressed counts as focused, disabled draws the disabled border).
void DrawEditFrame(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control);
// A shadow line and a window-coloured line inside it, in the style's colours.
void DrawStyledFrame(TCanvas* Canvas, const TRect& R, const TControl* Control);
// A tab; focused (or pressed) is the selected tab and reaches 2 pixels below R.
void DrawTab(TCanvas* Canvas, const TRect& R, TzksCtrlState State, const TControl* Control);
// A normal tab blended with Alpha; nothing without themes, or on Windows XP without a style.
void DrawTabItemAlpha(TCanvas* Canvas, const TRect& R, std::uint8_t Alpha, const TControl* Control);
// The style's window background; the face colour without a custom style.
void DrawFormBackground(TCanvas* Canvas, const TRect& R, const TControl* Control);
// The bar over R and the chunk for Position within [Min, Max] inside it. A position past Max shows a
// full bar; an empty or reversed range shows none.
void DrawProgressBar(TCanvas* Canvas, const TRect& R, int Min, int Max, int Position,
                     const TControl* Control);

// Width of the check box that DrawCheckBox draws at this scale.
int GetCheckBoxSize(TCanvas* Canvas, const TControl* Control, double Scale);
// The box at Bounds' left edge, centred vertically.
void DrawCheckBox(TCanvas* Canvas, const TRect& Bounds, TzksCtrlState State, TCheckBoxState CheckState,
                  double Scale, const TControl* Control);
// As DrawCheckBox, moved left when it would reach past Bounds.Right.
void DrawCheckBoxFitted(TCanvas* Canvas, const TRect& Bounds, TzksCtrlState State, TCheckBoxState CheckState,
                        double Scale, const TControl* Control);
// The box centred in Bounds both ways.
void DrawCheckBoxCentered(TCanvas* Canvas, const TRect& Bounds, TzksCtrlState State,
                          TCheckBoxState CheckState, double Scale, const TControl* Control);

} // namespace zk
