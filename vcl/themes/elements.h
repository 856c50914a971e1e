// The themed elements a style paints, with the class library's identifiers. Each identifier maps to
// an element class, a part and a state; system classes use the UxTheme numbering (so the system
// style draws them through UxTheme), the library's own classes (grid, hint, panel, toggle switch)
// a numbering of their own.
#pragma once
#include <windows.h>
#include <uxtheme.h>
#include <vsstyle.h>
#include <vssym32.h>

namespace vcl {

// Says which numbering a part and a state belong to, so equal numbers under two elements mean
// different things. The values run from 0 without gaps. Nineteen of the elements have a family of
// identifiers in VCL_ELEMENT_FAMILIES, which names the element explicitly, so the order here and
// the order there need not agree.
enum class TThemedElement {
    teButton,
    teComboBox,
    // The identifiers of the edit family begin with te as well: teEditRoot is a TThemedEdit, while
    // teEdit is the element. Both enums are opened into the same namespace, so a new element must
    // not take a name that a family already uses.
    teEdit,
    teHeader,
    // No family lists identifiers for this element, so no ThemedDetails overload yields it and
    // ThemedElementName returns an empty string for its parts. Details for it are made by setting
    // the three fields directly. The same holds for tePage, teRebar, teTrackBar and teTextStyle.
    teListView,
    teMenu,
    teMonthCal,
    tePage,
    teProgress,
    teRebar,
    teScrollBar,
    teSpin,
    teStatus,
    teTab,
    teToolBar,
    teToolTip,
    teTrackBar,
    teTreeview,
    teWindow,
    // From here to teToggleSwitch the lists below give parts and states as literal numbers instead
    // of vsstyle.h constants. Code that draws these elements has to agree with those literals, so
    // renumbering a list entry means changing the drawing code with it.
    teGrid,
    teHint,
    tePanel,
    teToggleSwitch,
    teTextStyle,
    // Equals the number of elements above it, 24, because the values start at 0. It has to stay
    // last: an element added after it would not be counted. It has no family, so it has no
    // identifiers or names.
    teCount
};
using enum TThemedElement;

// The common form to which every family's identifiers are reduced: ThemedDetails fills it from the
// tables, and ThemedElementName searches the tables for it. A default-constructed value is
// teButton with part 0 and state 0, the same as ThemedDetails(tbButtonRoot).
struct TThemedElementDetails {
    // Has to be read before the other two fields. Part 1 with state 1 is tgCellNormal under teGrid
    // but thHintNormal under teHint.
    TThemedElement Element = teButton;
    // 0 stands for the element as a whole, as in the DontCare and Root entries of each family. The
    // listed parts proper have numbers from 1 up.
    int Part = 0;
    // Counted separately within each part, so it has no meaning without one. 0 is used where the
    // list gives a part no states, as for tpChunk or twDialog.
    int State = 0;
    // Compares all three fields. The DontCare and Root identifiers of a family become equal here,
    // since both carry part 0 and state 0; code that must tell them apart has to compare the
    // identifiers before converting them.
    friend bool operator==(const TThemedElementDetails&, const TThemedElementDetails&) = default;
};

// Families of four states in the usual order.
#define VCL_STATES4(X, Name, Part, Prefix)                                                                   \
    X(Name##Normal, Part, Prefix##NORMAL)                                                                    \
    X(Name##Hot, Part, Prefix##HOT)                                                                          \
    X(Name##Pressed, Part, Prefix##PRESSED) X(Name##Disabled, Part, Prefix##DISABLED)
// Same as VCL_STATES4 but for window buttons, whose system constants end in PUSHED instead of
// PRESSED. The suffix is pasted onto Prefix, so the wrong variant would form a constant that does
// not exist and fail to compile. VCL_STATES4P(X, twMinButton, WP_MINBUTTON, MINBS_) gives
// twMinButtonPushed with MINBS_PUSHED.
#define VCL_STATES4P(X, Name, Part, Prefix)                                                                  \
    X(Name##Normal, Part, Prefix##NORMAL)                                                                    \
    X(Name##Hot, Part, Prefix##HOT)                                                                          \
    X(Name##Pushed, Part, Prefix##PUSHED) X(Name##Disabled, Part, Prefix##DISABLED)
// For the library's own parts, which have no system constants to paste together, so the states are
// the literals 1 to 4. The order matches the other two macros. VCL_STATES4N(X, ttsThumb, 3) gives
// ttsThumbHot with part 3 and state 2.
#define VCL_STATES4N(X, Name, Part)                                                                          \
    X(Name##Normal, Part, 1) X(Name##Hot, Part, 2) X(Name##Pressed, Part, 3) X(Name##Disabled, Part, 4)

// Each list calls X(identifier, part, state) once per entry, and the position of the call becomes
// the enumerator's value. Here tbButtonDontCare is 0, tbPushButtonNormal 2,
// tbRadioButtonUncheckedNormal 8 and tbCheckBoxUncheckedNormal 16. Radio buttons and check boxes
// put the check state and the mouse state into one number, in groups of four: unchecked, checked
// and, for check boxes, mixed. So tbCheckBoxCheckedHot is 16 + 4 + 1 = 21. Code that computes
// identifiers this way depends on the order, so insert new entries with care.
#define VCL_THEMED_BUTTON(X)                                                                                 \
    X(tbButtonDontCare, 0, 0)                                                                                \
    X(tbButtonRoot, 0, 0) X(tbPushButtonNormal, BP_PUSHBUTTON, PBS_NORMAL)                                   \
        X(tbPushButtonHot, BP_PUSHBUTTON, PBS_HOT) X(tbPushButtonPressed, BP_PUSHBUTTON, PBS_PRESSED) X(     \
            tbPushButtonDisabled, BP_PUSHBUTTON, PBS_DISABLED) X(tbPushButtonDefaulted, BP_PUSHBUTTON,       \
                                                                 PBS_DEFAULTED)                              \
            X(tbPushButtonDefaultedAnimating, BP_PUSHBUTTON, PBS_DEFAULTED_ANIMATING) X(                     \
                tbRadioButtonUncheckedNormal, BP_RADIOBUTTON,                                                \
                RBS_UNCHECKEDNORMAL) X(tbRadioButtonUncheckedHot, BP_RADIOBUTTON, RBS_UNCHECKEDHOT)          \
                X(tbRadioButtonUncheckedPressed, BP_RADIOBUTTON, RBS_UNCHECKEDPRESSED) X(                    \
                    tbRadioButtonUncheckedDisabled, BP_RADIOBUTTON,                                          \
                    RBS_UNCHECKEDDISABLED) X(tbRadioButtonCheckedNormal, BP_RADIOBUTTON, RBS_CHECKEDNORMAL)  \
                    X(tbRadioButtonCheckedHot, BP_RADIOBUTTON,                                               \
                      RBS_CHECKEDHOT) X(tbRadioButtonCheckedPressed, BP_RADIOBUTTON, RBS_CHECKEDPRESSED)     \
                        X(tbRadioButtonCheckedDisabled, BP_RADIOBUTTON, RBS_CHECKEDDISABLED) X(              \
                            tbCheckBoxUncheckedNormal, BP_CHECKBOX,                                          \
                            CBS_UNCHECKEDNORMAL) X(tbCheckBoxUncheckedHot, BP_CHECKBOX, CBS_UNCHECKEDHOT)    \
                            X(tbCheckBoxUncheckedPressed, BP_CHECKBOX, CBS_UNCHECKEDPRESSED)                 \
                                X(tbCheckBoxUncheckedDisabled, BP_CHECKBOX, CBS_UNCHECKEDDISABLED) X(        \
                                    tbCheckBoxCheckedNormal, BP_CHECKBOX,                                    \
                                    CBS_CHECKEDNORMAL) X(tbCheckBoxCheckedHot, BP_CHECKBOX, CBS_CHECKEDHOT)  \
                                    X(tbCheckBoxCheckedPressed, BP_CHECKBOX, CBS_CHECKEDPRESSED) X(          \
                                        tbCheckBoxCheckedDisabled, BP_CHECKBOX, CBS_CHECKEDDISABLED)         \
                                        X(tbCheckBoxMixedNormal, BP_CHECKBOX,                                \
                                          CBS_MIXEDNORMAL) X(tbCheckBoxMixedHot, BP_CHECKBOX, CBS_MIXEDHOT)  \
                                            X(tbCheckBoxMixedPressed, BP_CHECKBOX, CBS_MIXEDPRESSED)         \
                                                X(tbCheckBoxMixedDisabled, BP_CHECKBOX, CBS_MIXEDDISABLED)   \
                                                    X(tbGroupBoxNormal, BP_GROUPBOX, GBS_NORMAL)             \
                                                        X(tbGroupBoxDisabled, BP_GROUPBOX, GBS_DISABLED)     \
                                                            X(tbUserButton, BP_USERBUTTON, 0)

// The border is written out entry by entry because its third state is focused, not pressed, which
// VCL_STATES4 cannot produce. The drop-down button comes as three parts, plain, right and left,
// each with its own constant prefix (CBXS_, CBXSR_, CBXSL_); part and prefix must be changed
// together. The values run from 2 for tcDropDownButtonNormal through 6 for tcBorderNormal and 10
// for tcReadOnlyNormal to 21 for tcDropDownButtonLeftDisabled.
#define VCL_THEMED_COMBOBOX(X)                                                                               \
    X(tcComboBoxDontCare, 0, 0)                                                                              \
    X(tcComboBoxRoot, 0, 0) VCL_STATES4(X, tcDropDownButton, CP_DROPDOWNBUTTON, CBXS_)                       \
        X(tcBorderNormal, CP_BORDER, CBB_NORMAL) X(tcBorderHot, CP_BORDER, CBB_HOT)                          \
            X(tcBorderFocused, CP_BORDER, CBB_FOCUSED) X(tcBorderDisabled, CP_BORDER, CBB_DISABLED)          \
                VCL_STATES4(X, tcReadOnly, CP_READONLY, CBRO_)                                               \
                    VCL_STATES4(X, tcDropDownButtonRight, CP_DROPDOWNBUTTONRIGHT, CBXSR_)                    \
                        VCL_STATES4(X, tcDropDownButtonLeft, CP_DROPDOWNBUTTONLEFT, CBXSL_)

// Text and border are separate parts with different sets of states: the text has selected and
// read-only states, which the border lacks. The order differs too, as disabled comes before
// focused for the text but after it for the border. An offset taken from one part is therefore
// wrong for the other: teEditTextNormal + 3 is disabled and teEditBorderNoScrollNormal + 3 is
// disabled, but + 2 is selected in the first and focused in the second.
#define VCL_THEMED_EDIT(X)                                                                                   \
    X(teEditDontCare, 0, 0)                                                                                  \
    X(teEditRoot, 0, 0) X(teEditTextNormal, EP_EDITTEXT, ETS_NORMAL) X(teEditTextHot, EP_EDITTEXT, ETS_HOT)  \
        X(teEditTextSelected, EP_EDITTEXT, ETS_SELECTED) X(teEditTextDisabled, EP_EDITTEXT, ETS_DISABLED)    \
            X(teEditTextFocused, EP_EDITTEXT, ETS_FOCUSED) X(teEditTextReadOnly, EP_EDITTEXT, ETS_READONLY)  \
                X(teEditBorderNoScrollNormal, EP_EDITBORDER_NOSCROLL, EPSN_NORMAL)                           \
                    X(teEditBorderNoScrollHot, EP_EDITBORDER_NOSCROLL, EPSN_HOT)                             \
                        X(teEditBorderNoScrollFocused, EP_EDITBORDER_NOSCROLL, EPSN_FOCUSED)                 \
                            X(teEditBorderNoScrollDisabled, EP_EDITBORDER_NOSCROLL, EPSN_DISABLED)

// A header item has no disabled identifier, so a caller must choose among normal, hot and pressed.
// The sort arrow is a part of its own, and its direction is the state: thHeaderSortArrowSortedUp
// is HP_HEADERSORTARROW with HSAS_SORTEDUP. Its prefix th is shared with the hint family, so names
// have to keep the word Header or Hint to stay unique.
#define VCL_THEMED_HEADER(X)                                                                                 \
    X(thHeaderDontCare, 0, 0)                                                                                \
    X(thHeaderRoot, 0, 0) X(thHeaderItemNormal, HP_HEADERITEM, HIS_NORMAL)                                   \
        X(thHeaderItemHot, HP_HEADERITEM, HIS_HOT) X(thHeaderItemPressed, HP_HEADERITEM, HIS_PRESSED)        \
            X(thHeaderSortArrowSortedUp, HP_HEADERSORTARROW, HSAS_SORTEDUP)                                  \
                X(thHeaderSortArrowSortedDown, HP_HEADERSORTARROW, HSAS_SORTEDDOWN)

// Menu bar and popup menu use different parts, and so do an item, its check mark and the
// background behind the mark. Check mark and bullet are one part, MENU_POPUPCHECK, told apart by
// the state alone: tmPopupCheckNormal has MC_CHECKMARKNORMAL and tmPopupBulletNormal has
// MC_BULLETNORMAL. Background, borders, gutter and separator have no states and carry 0. The check
// background lists disabled before normal, unlike the other parts, so offsets from a normal entry
// do not carry over to it.
#define VCL_THEMED_MENU(X)                                                                                   \
    X(tmMenuDontCare, 0, 0)                                                                                  \
    X(tmMenuRoot, 0, 0) X(tmMenuBarBackgroundActive, MENU_BARBACKGROUND,                                     \
                          MB_ACTIVE) X(tmMenuBarBackgroundInactive, MENU_BARBACKGROUND,                      \
                                       MB_INACTIVE) X(tmMenuBarItemNormal, MENU_BARITEM, MBI_NORMAL)         \
        X(tmMenuBarItemHot, MENU_BARITEM, MBI_HOT) X(tmMenuBarItemPushed, MENU_BARITEM, MBI_PUSHED)          \
            X(tmMenuBarItemDisabled, MENU_BARITEM, MBI_DISABLED) X(                                          \
                tmMenuBarItemDisabledHot, MENU_BARITEM, MBI_DISABLEDHOT) X(tmMenuBarItemDisabledPushed,      \
                                                                           MENU_BARITEM, MBI_DISABLEDPUSHED) \
                X(tmPopupBackground, MENU_POPUPBACKGROUND, 0) X(tmPopupBorders, MENU_POPUPBORDERS, 0) X(     \
                    tmPopupCheckNormal, MENU_POPUPCHECK,                                                     \
                    MC_CHECKMARKNORMAL) X(tmPopupCheckDisabled, MENU_POPUPCHECK, MC_CHECKMARKDISABLED)       \
                    X(tmPopupBulletNormal, MENU_POPUPCHECK,                                                  \
                      MC_BULLETNORMAL) X(tmPopupBulletDisabled, MENU_POPUPCHECK, MC_BULLETDISABLED)          \
                        X(tmPopupCheckBackgroundDisabled, MENU_POPUPCHECKBACKGROUND, MCB_DISABLED) X(        \
                            tmPopupCheckBackgroundNormal, MENU_POPUPCHECKBACKGROUND,                         \
                            MCB_NORMAL) X(tmPopupCheckBackgroundBitmap, MENU_POPUPCHECKBACKGROUND,           \
                                          MCB_BITMAP) X(tmPopupGutter, MENU_POPUPGUTTER,                     \
                                                        0) X(tmPopupItemNormal, MENU_POPUPITEM, MPI_NORMAL)  \
                            X(tmPopupItemHot, MENU_POPUPITEM, MPI_HOT) X(tmPopupItemDisabled,                \
                                                                         MENU_POPUPITEM, MPI_DISABLED)       \
                                X(tmPopupItemDisabledHot, MENU_POPUPITEM,                                    \
                                  MPI_DISABLEDHOT) X(tmPopupSeparator, MENU_POPUPSEPARATOR, 0)               \
                                    X(tmPopupSubMenuNormal, MENU_POPUPSUBMENU, MSM_NORMAL)                   \
                                        X(tmPopupSubMenuDisabled, MENU_POPUPSUBMENU, MSM_DISABLED)           \
                                            X(tmSystemCloseNormal, MENU_SYSTEMCLOSE, MSYSC_NORMAL)           \
                                                X(tmSystemCloseDisabled, MENU_SYSTEMCLOSE, MSYSC_DISABLED)   \
                                                    X(tmSystemMaximizeNormal, MENU_SYSTEMMAXIMIZE,           \
                                                      MSYSMX_NORMAL) X(tmSystemMaximizeDisabled,             \
                                                                       MENU_SYSTEMMAXIMIZE, MSYSMX_DISABLED) \
                                                        X(tmSystemMinimizeNormal, MENU_SYSTEMMINIMIZE,       \
                                                          MSYSMN_NORMAL)                                     \
                                                            X(tmSystemMinimizeDisabled, MENU_SYSTEMMINIMIZE, \
                                                              MSYSMN_DISABLED)                               \
                                                                X(tmSystemRestoreNormal, MENU_SYSTEMRESTORE, \
                                                                  MSYSR_NORMAL)                              \
                                                                    X(tmSystemRestoreDisabled,               \
                                                                      MENU_SYSTEMRESTORE, MSYSR_DISABLED)

// All named cells are one part, and its states exclude each other: a selected cell under the mouse
// is the separate state MCGCB_SELECTEDHOT, not two states combined. There is no identifier for a
// plain cell, so a caller has nothing to look up for a day that is neither selected, hot nor
// today. The constants begin with MC_, as do the check mark states of the menu family, but here
// MC_GRIDCELLBACKGROUND is a part.
#define VCL_THEMED_MONTHCAL(X)                                                                               \
    X(tmcMonthCalDontCare, 0, 0)                                                                             \
    X(tmcMonthCalRoot, 0, 0) X(tmcGridCellBackgroundSelected, MC_GRIDCELLBACKGROUND, MCGCB_SELECTED)         \
        X(tmcGridCellBackgroundHot, MC_GRIDCELLBACKGROUND, MCGCB_HOT)                                        \
            X(tmcGridCellBackgroundSelectedHot, MC_GRIDCELLBACKGROUND, MCGCB_SELECTEDHOT)                    \
                X(tmcGridCellBackgroundSelectedNotFocused, MC_GRIDCELLBACKGROUND, MCGCB_SELECTEDNOTFOCUSED)  \
                    X(tmcGridCellBackgroundToday, MC_GRIDCELLBACKGROUND, MCGCB_TODAY)

// No part has states here, so each entry carries state 0 and the part alone identifies it. The
// direction is in the part as well: a vertical bar needs tpBarVert and tpChunkVert, not another
// state of the horizontal ones. ThemedElementName finds these entries only when the state is
// exactly 0.
#define VCL_THEMED_PROGRESS(X)                                                                               \
    X(tpProgressDontCare, 0, 0)                                                                              \
    X(tpProgressRoot, 0, 0) X(tpBar, PP_BAR, 0) X(tpBarVert, PP_BARVERT, 0) X(tpChunk, PP_CHUNK, 0)          \
        X(tpChunkVert, PP_CHUNKVERT, 0)

// The four arrow buttons are a single part whose state holds both direction and mouse state, in
// groups of four: up, down, left, right. tsArrowBtnUpNormal has the value 2, so tsArrowBtnRightHot
// is 2 + 3 * 4 + 1 = 15. Thumbs and tracks work the other way round: direction and side are in the
// part, and the states are the shared SCRBS_ ones. No hover states are listed, so
// ThemedElementName returns an empty string for SCRBS_HOVER.
#define VCL_THEMED_SCROLLBAR(X)                                                                              \
    X(tsScrollBarDontCare, 0, 0)                                                                             \
    X(tsScrollBarRoot, 0, 0) X(tsArrowBtnUpNormal, SBP_ARROWBTN, ABS_UPNORMAL) X(                            \
        tsArrowBtnUpHot, SBP_ARROWBTN, ABS_UPHOT) X(tsArrowBtnUpPressed, SBP_ARROWBTN, ABS_UPPRESSED)        \
        X(tsArrowBtnUpDisabled, SBP_ARROWBTN, ABS_UPDISABLED) X(tsArrowBtnDownNormal, SBP_ARROWBTN,          \
                                                                ABS_DOWNNORMAL) X(tsArrowBtnDownHot,         \
                                                                                  SBP_ARROWBTN, ABS_DOWNHOT) \
            X(tsArrowBtnDownPressed, SBP_ARROWBTN,                                                           \
              ABS_DOWNPRESSED) X(tsArrowBtnDownDisabled, SBP_ARROWBTN,                                       \
                                 ABS_DOWNDISABLED) X(tsArrowBtnLeftNormal, SBP_ARROWBTN, ABS_LEFTNORMAL)     \
                X(tsArrowBtnLeftHot, SBP_ARROWBTN,                                                           \
                  ABS_LEFTHOT) X(tsArrowBtnLeftPressed, SBP_ARROWBTN,                                        \
                                 ABS_LEFTPRESSED) X(tsArrowBtnLeftDisabled, SBP_ARROWBTN, ABS_LEFTDISABLED)  \
                    X(tsArrowBtnRightNormal, SBP_ARROWBTN, ABS_RIGHTNORMAL) X(tsArrowBtnRightHot,            \
                                                                              SBP_ARROWBTN, ABS_RIGHTHOT)    \
                        X(tsArrowBtnRightPressed, SBP_ARROWBTN,                                              \
                          ABS_RIGHTPRESSED) X(tsArrowBtnRightDisabled, SBP_ARROWBTN, ABS_RIGHTDISABLED)      \
                            VCL_STATES4(X, tsThumbBtnHorz, SBP_THUMBBTNHORZ, SCRBS_)                         \
                                VCL_STATES4(X, tsThumbBtnVert, SBP_THUMBBTNVERT, SCRBS_)                     \
                                    VCL_STATES4(X, tsLowerTrackHorz, SBP_LOWERTRACKHORZ, SCRBS_)             \
                                        VCL_STATES4(X, tsUpperTrackHorz, SBP_UPPERTRACKHORZ, SCRBS_)         \
                                            VCL_STATES4(X, tsLowerTrackVert, SBP_LOWERTRACKVERT, SCRBS_)     \
                                                VCL_STATES4(X, tsUpperTrackVert, SBP_UPPERTRACKVERT, SCRBS_) \
                                                    X(tsSizeBoxRightAlign, SBP_SIZEBOX, SZB_RIGHTALIGN)      \
                                                        X(tsSizeBoxLeftAlign, SBP_SIZEBOX, SZB_LEFTALIGN)

// Each of the four directions is a part with its own constant prefix, so a state constant of one
// must not be paired with the part of another. With two entries in front and four per part,
// tsDownNormal has the value 6 and tsDownHorzPressed 2 + 3 * 4 + 2 = 16. The prefix ts is also
// that of the scroll bar and status families.
#define VCL_THEMED_SPIN(X)                                                                                   \
    X(tsSpinDontCare, 0, 0)                                                                                  \
    X(tsSpinRoot, 0, 0) VCL_STATES4(X, tsUp, SPNP_UP, UPS_) VCL_STATES4(X, tsDown, SPNP_DOWN, DNS_)          \
        VCL_STATES4(X, tsUpHorz, SPNP_UPHORZ, UPHZS_) VCL_STATES4(X, tsDownHorz, SPNP_DOWNHORZ, DNHZS_)

// The parts have no states, so all entries carry 0. DontCare and Root also have state 0, but their
// part 0 keeps them apart from the three real parts.
#define VCL_THEMED_STATUS(X)                                                                                 \
    X(tsStatusDontCare, 0, 0)                                                                                \
    X(tsStatusRoot, 0, 0) X(tsPane, SP_PANE, 0) X(tsGripperPane, SP_GRIPPERPANE, 0)                          \
        X(tsGripper, SP_GRIPPER, 0)

// A tab item is a different part when it lies at the left or right edge, and each of the three
// parts has the same five states in the same order. So the position of the tab moves the value by
// 5: ttTabItemNormal is 2, ttTabItemLeftEdgeNormal 7 and ttTabItemRightEdgeNormal 12, which makes
// ttTabItemRightEdgeSelected 14. Keep the three groups parallel when adding a state. Pane and body
// have no states.
#define VCL_THEMED_TAB(X)                                                                                    \
    X(ttTabDontCare, 0, 0)                                                                                   \
    X(ttTabRoot, 0, 0) X(ttTabItemNormal, TABP_TABITEM, TIS_NORMAL) X(ttTabItemHot, TABP_TABITEM, TIS_HOT)   \
        X(ttTabItemSelected, TABP_TABITEM, TIS_SELECTED) X(ttTabItemDisabled, TABP_TABITEM, TIS_DISABLED)    \
            X(ttTabItemFocused, TABP_TABITEM,                                                                \
              TIS_FOCUSED) X(ttTabItemLeftEdgeNormal, TABP_TABITEMLEFTEDGE,                                  \
                             TILES_NORMAL) X(ttTabItemLeftEdgeHot, TABP_TABITEMLEFTEDGE, TILES_HOT)          \
                X(ttTabItemLeftEdgeSelected, TABP_TABITEMLEFTEDGE,                                           \
                  TILES_SELECTED) X(ttTabItemLeftEdgeDisabled, TABP_TABITEMLEFTEDGE, TILES_DISABLED)         \
                    X(ttTabItemLeftEdgeFocused, TABP_TABITEMLEFTEDGE, TILES_FOCUSED)                         \
                        X(ttTabItemRightEdgeNormal, TABP_TABITEMRIGHTEDGE, TIRES_NORMAL)                     \
                            X(ttTabItemRightEdgeHot, TABP_TABITEMRIGHTEDGE, TIRES_HOT)                       \
                                X(ttTabItemRightEdgeSelected, TABP_TABITEMRIGHTEDGE, TIRES_SELECTED)         \
                                    X(ttTabItemRightEdgeDisabled, TABP_TABITEMRIGHTEDGE, TIRES_DISABLED)     \
                                        X(ttTabItemRightEdgeFocused, TABP_TABITEMRIGHTEDGE, TIRES_FOCUSED)   \
                                            X(ttPane, TABP_PANE, 0) X(ttBody, TABP_BODY, 0)

// Only ttbButton has checked states; the drop-down and split buttons stop after the four usual
// ones, so a checked split button has no identifier. All parts take their states from the one TS_
// set. The identifier ttbButtonCheckedHot turns the words of its constant TS_HOTCHECKED around, so
// it cannot be formed by pasting a prefix. The two separators list just the normal state, which is
// TS_NORMAL and not 0.
#define VCL_THEMED_TOOLBAR(X)                                                                                \
    X(ttbToolBarDontCare, 0, 0)                                                                              \
    X(ttbToolBarRoot, 0, 0) X(ttbButtonNormal, TP_BUTTON, TS_NORMAL) X(ttbButtonHot, TP_BUTTON, TS_HOT)      \
        X(ttbButtonPressed, TP_BUTTON, TS_PRESSED) X(ttbButtonDisabled, TP_BUTTON, TS_DISABLED)              \
            X(ttbButtonChecked, TP_BUTTON, TS_CHECKED) X(ttbButtonCheckedHot, TP_BUTTON, TS_HOTCHECKED)      \
                VCL_STATES4(X, ttbDropDownButton, TP_DROPDOWNBUTTON, TS_)                                    \
                    VCL_STATES4(X, ttbSplitButton, TP_SPLITBUTTON, TS_)                                      \
                        VCL_STATES4(X, ttbSplitButtonDropDown, TP_SPLITBUTTONDROPDOWN, TS_)                  \
                            X(ttbSeparatorNormal, TP_SEPARATOR, TS_NORMAL)                                   \
                                X(ttbSeparatorVertNormal, TP_SEPARATORVERT, TS_NORMAL)

// Standard text and title are two parts that share the TTSS_ states, while the balloon has its own
// TTBS_ ones. The close button has no disabled state and so cannot use VCL_STATES4, which would
// need a TTCS_ constant for it. ThemedElementName returns the identifiers exactly as spelled here,
// so the balloon gives "tttBaloonNormal"; text that is compared with the result must use that
// spelling.
#define VCL_THEMED_TOOLTIP(X)                                                                                \
    X(tttToolTipDontCare, 0, 0)                                                                              \
    X(tttToolTipRoot, 0, 0) X(tttStandardNormal, TTP_STANDARD, TTSS_NORMAL)                                  \
        X(tttStandardLink, TTP_STANDARD, TTSS_LINK)                                                          \
            X(tttStandardTitleNormal, TTP_STANDARDTITLE, TTSS_NORMAL)                                        \
                X(tttStandardTitleLink, TTP_STANDARDTITLE, TTSS_LINK)                                        \
                    X(tttBaloonNormal, TTP_BALLOON, TTBS_NORMAL) X(tttBaloonLink, TTP_BALLOON, TTBS_LINK)    \
                        X(tttCloseNormal, TTP_CLOSE, TTCS_NORMAL) X(tttCloseHot, TTP_CLOSE, TTCS_HOT)        \
                            X(tttClosePressed, TTP_CLOSE, TTCS_PRESSED)

// Items express hot as a state, but the expand glyph expresses it as another part: ttGlyphOpened
// is TVP_GLYPH and ttHotGlyphOpened is TVP_HOTGLYPH, both with an opened state. A selected item in
// a tree without the focus has a state of its own, ttItemSelectedNotFocus. The prefix tt is shared
// with the tab family, so a plain name such as ttItemNormal here must not be reused there.
#define VCL_THEMED_TREEVIEW(X)                                                                               \
    X(ttTreeviewDontCare, 0, 0)                                                                              \
    X(ttTreeviewRoot, 0, 0) X(ttItemNormal, TVP_TREEITEM, TREIS_NORMAL)                                      \
        X(ttItemHot, TVP_TREEITEM, TREIS_HOT) X(ttItemSelected, TVP_TREEITEM, TREIS_SELECTED)                \
            X(ttItemDisabled, TVP_TREEITEM, TREIS_DISABLED)                                                  \
                X(ttItemSelectedNotFocus, TVP_TREEITEM, TREIS_SELECTEDNOTFOCUS)                              \
                    X(ttGlyphClosed, TVP_GLYPH, GLPS_CLOSED) X(ttGlyphOpened, TVP_GLYPH, GLPS_OPENED)        \
                        X(ttHotGlyphClosed, TVP_HOTGLYPH, HGLPS_CLOSED)                                      \
                            X(ttHotGlyphOpened, TVP_HOTGLYPH, HGLPS_OPENED)

// Captions have a disabled state in the normal and small form, but only active and inactive when
// minimized or maximized. The frame sides are separate parts that share FS_ACTIVE and FS_INACTIVE.
// The twelve button parts begin at the value 24 and take four values each, so twCloseButtonPushed
// is 24 + 5 * 4 + 2 = 46. CBS_ and RBS_ mean close and restore button here but check box and radio
// button in the button family; the pasted ending keeps the constants apart, as in CBS_PUSHED and
// CBS_CHECKEDPRESSED.
#define VCL_THEMED_WINDOW(X)                                                                                 \
    X(twWindowDontCare, 0, 0)                                                                                \
    X(twWindowRoot, 0, 0) X(twCaptionActive, WP_CAPTION, CS_ACTIVE) X(twCaptionInactive, WP_CAPTION,         \
                                                                      CS_INACTIVE)                           \
        X(twCaptionDisabled, WP_CAPTION, CS_DISABLED) X(twSmallCaptionActive, WP_SMALLCAPTION, CS_ACTIVE) X( \
            twSmallCaptionInactive, WP_SMALLCAPTION,                                                         \
            CS_INACTIVE) X(twSmallCaptionDisabled, WP_SMALLCAPTION,                                          \
                           CS_DISABLED) X(twMinCaptionActive, WP_MINCAPTION,                                 \
                                          MNCS_ACTIVE) X(twMinCaptionInactive, WP_MINCAPTION, MNCS_INACTIVE) \
            X(twMaxCaptionActive, WP_MAXCAPTION,                                                             \
              MXCS_ACTIVE) X(twMaxCaptionInactive, WP_MAXCAPTION,                                            \
                             MXCS_INACTIVE) X(twFrameLeftActive, WP_FRAMELEFT,                               \
                                              FS_ACTIVE) X(twFrameLeftInactive, WP_FRAMELEFT, FS_INACTIVE)   \
                X(twFrameRightActive, WP_FRAMERIGHT, FS_ACTIVE) X(twFrameRightInactive, WP_FRAMERIGHT,       \
                                                                  FS_INACTIVE) X(twFrameBottomActive,        \
                                                                                 WP_FRAMEBOTTOM, FS_ACTIVE)  \
                    X(twFrameBottomInactive, WP_FRAMEBOTTOM,                                                 \
                      FS_INACTIVE) X(twSmallFrameLeftActive, WP_SMALLFRAMELEFT,                              \
                                     FS_ACTIVE) X(twSmallFrameLeftInactive, WP_SMALLFRAMELEFT, FS_INACTIVE)  \
                        X(twSmallFrameRightActive, WP_SMALLFRAMERIGHT,                                       \
                          FS_ACTIVE) X(twSmallFrameRightInactive, WP_SMALLFRAMERIGHT, FS_INACTIVE)           \
                            X(twSmallFrameBottomActive, WP_SMALLFRAMEBOTTOM,                                 \
                              FS_ACTIVE) X(twSmallFrameBottomInactive, WP_SMALLFRAMEBOTTOM,                  \
                                           FS_INACTIVE) VCL_STATES4P(X, twSysButton, WP_SYSBUTTON, SBS_)     \
                                VCL_STATES4P(X, twMDISysButton, WP_MDISYSBUTTON,                             \
                                             SBS_) VCL_STATES4P(X, twMinButton, WP_MINBUTTON, MINBS_)        \
                                    VCL_STATES4P(X, twMDIMinButton, WP_MDIMINBUTTON,                         \
                                                 MINBS_) VCL_STATES4P(X, twMaxButton, WP_MAXBUTTON, MAXBS_)  \
                                        VCL_STATES4P(X, twCloseButton, WP_CLOSEBUTTON, CBS_)                 \
                                            VCL_STATES4P(X, twSmallCloseButton, WP_SMALLCLOSEBUTTON, CBS_)   \
                                                VCL_STATES4P(X, twMDICloseButton, WP_MDICLOSEBUTTON, CBS_)   \
                                                    VCL_STATES4P(X, twRestoreButton, WP_RESTOREBUTTON, RBS_) \
                                                        VCL_STATES4P(X, twMDIRestoreButton,                  \
                                                                     WP_MDIRESTOREBUTTON, RBS_)              \
                                                            VCL_STATES4P(X, twHelpButton, WP_HELPBUTTON,     \
                                                                         HBS_)                               \
                                                                VCL_STATES4P(X, twMDIHelpButton,             \
                                                                             WP_MDIHELPBUTTON, HBS_)         \
                                                                    X(twDialog, WP_DIALOG, 0)

// The library's own element classes.
#define VCL_THEMED_GRID(X)                                                                                   \
    X(tgGridDontCare, 0, 0)                                                                                  \
    X(tgGridRoot, 0, 0) X(tgCellNormal, 1, 1) X(tgCellSelected, 1, 2) X(tgFixedCellNormal, 2, 1)             \
        X(tgFixedCellHot, 2, 2) X(tgFixedCellPressed, 2, 3)

// The kind of hint is the part, and each part has the single state 1. State 0 would not be found
// by ThemedElementName, as it is used here only with part 0.
#define VCL_THEMED_HINT(X)                                                                                   \
    X(thHintDontCare, 0, 0) X(thHintRoot, 0, 0) X(thHintNormal, 1, 1) X(thHintBalloon, 2, 1)

// Background and bevel carry the same numbers as the two hint entries, 1, 1 and 2, 1. Only the
// element in the details tells them apart, so part and state must not be passed on without it.
#define VCL_THEMED_PANEL(X)                                                                                  \
    X(tpPanelDontCare, 0, 0) X(tpPanelRoot, 0, 0) X(tpPanelBackground, 1, 1) X(tpPanelBevel, 2, 1)

// Off and on are two parts of the track, not states, so switching changes the part while the mouse
// state stays: ttsTrackOffHot is part 1, state 2 and ttsTrackOnHot is part 2, state 2. In
// enumerator values that is a step of 4, from 3 to 7. The thumb is a single part for both
// positions.
#define VCL_THEMED_TOGGLESWITCH(X)                                                                           \
    X(ttsToggleSwitchDontCare, 0, 0)                                                                         \
    X(ttsToggleSwitchRoot, 0, 0) VCL_STATES4N(X, ttsTrackOff, 1) VCL_STATES4N(X, ttsTrackOn, 2)              \
        VCL_STATES4N(X, ttsThumb, 3)

// The one place that ties an enum type, its element and its list together. F is called once per
// family and gets the list as a bare macro name, which expands only when F's body calls it with an
// X. The header uses this to declare the enums and overloads, and elements.cpp to build the tables
// and the name search, so a family added here appears in all of them. Each element may occur in
// several rows as far as the compiler is concerned, but the name search returns the first match.
#define VCL_ELEMENT_FAMILIES(F)                                                                              \
    F(TThemedButton, teButton, VCL_THEMED_BUTTON)                                                            \
    F(TThemedComboBox, teComboBox, VCL_THEMED_COMBOBOX) F(TThemedEdit, teEdit, VCL_THEMED_EDIT)              \
        F(TThemedHeader, teHeader, VCL_THEMED_HEADER) F(TThemedMenu, teMenu, VCL_THEMED_MENU)                \
            F(TThemedMonthCal, teMonthCal, VCL_THEMED_MONTHCAL)                                              \
                F(TThemedProgress, teProgress, VCL_THEMED_PROGRESS)                                          \
                    F(TThemedScrollBar, teScrollBar, VCL_THEMED_SCROLLBAR)                                   \
                        F(TThemedSpin, teSpin, VCL_THEMED_SPIN)                                              \
                            F(TThemedStatus, teStatus, VCL_THEMED_STATUS)                                    \
                                F(TThemedTab, teTab, VCL_THEMED_TAB)                                         \
                                    F(TThemedToolBar, teToolBar, VCL_THEMED_TOOLBAR)                         \
                                        F(TThemedToolTip, teToolTip, VCL_THEMED_TOOLTIP)                     \
                                            F(TThemedTreeview, teTreeview, VCL_THEMED_TREEVIEW)              \
                                                F(TThemedWindow, teWindow, VCL_THEMED_WINDOW)                \
                                                    F(TThemedGrid, teGrid, VCL_THEMED_GRID)                  \
                                                        F(TThemedHint, teHint, VCL_THEMED_HINT)              \
                                                            F(TThemedPanel, tePanel, VCL_THEMED_PANEL)       \
                                                                F(TThemedToggleSwitch, teToggleSwitch,       \
                                                                  VCL_THEMED_TOGGLESWITCH)

// Keeps the identifier and drops part and state, so enumerators are numbered by position and not
// by state: tbPushButtonHot is 3 although PBS_HOT is 2. Casting an enumerator to int therefore
// does not give a UxTheme state; ThemedDetails does that conversion. The comma after the last
// entry is allowed in an enum.
#define VCL_ENUM_NAME(Name, Part, State) Name,
// Gives each family its own type and its own ThemedDetails overload, so the identifier's type
// selects the table. The using enum makes the names available without the type in front, which
// also means that no two families may contain the same identifier. Element is not needed for the
// declaration; it is a parameter because VCL_ELEMENT_FAMILIES passes three arguments to each F.
#define VCL_DECLARE_FAMILY(Type, Element, List)                                                              \
    enum class Type { List(VCL_ENUM_NAME) };                                                                 \
    using enum Type;                                                                                         \
    TThemedElementDetails ThemedDetails(Type Detail);
// No semicolon follows, as each expansion ends with its own. The list macros stay defined after
// this point because elements.cpp expands them again; only the declaring macro is removed.
VCL_ELEMENT_FAMILIES(VCL_DECLARE_FAMILY)
#undef VCL_DECLARE_FAMILY

// The identifier of an element as text ("tbPushButtonHot"), or empty when unknown.
const char* ThemedElementName(const TThemedElementDetails& Details);

} // namespace vcl
