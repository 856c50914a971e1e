// Types shared by the standard controls: alignment, check state, owner-draw state, modal results.
// Kept free of heavy includes so that drawing code can use them too.
#pragma once
#include <windows.h>
#include <string>
#include "vcl/core/events.h"
#include "vcl/core/sets.h"
#include "vcl/core/types.h"

namespace vcl {

class TObject;
class TWinControl;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

// Where a button's image lies relative to its caption.
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using enum TButtonLayout;

enum class TTextLayout { tlTop, tlCenter, tlBottom };
using enum TTextLayout;

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
using enum TCheckBoxState;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;

// The bit positions are those of the system's ODS_ flags (odComboBoxEdit is ODS_COMBOBOXEDIT).
enum class TOwnerDrawStateItem {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odDefault,
    odHotLight,
    odInactive,
    odNoAccel,
    odNoFocusRect,
    odReserved1,
    odReserved2,
    odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
using enum TOwnerDrawStateItem;

inline TOwnerDrawState OwnerDrawStateFromItemState(UINT ItemState) {
    return TOwnerDrawState::FromBits(ItemState & (0x3FFu | ODS_COMBOBOXEDIT));
}

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = IDOK;
constexpr TModalResult mrCancel = IDCANCEL;
constexpr TModalResult mrAbort = IDABORT;
constexpr TModalResult mrRetry = IDRETRY;
constexpr TModalResult mrIgnore = IDIGNORE;
constexpr TModalResult mrYes = IDYES;
constexpr TModalResult mrNo = IDNO;
constexpr TModalResult mrClose = IDCLOSE;
constexpr TModalResult mrHelp = IDHELP;
constexpr TModalResult mrTryAgain = IDTRYAGAIN;
constexpr TModalResult mrContinue = IDCONTINUE;

// Owner-drawn items of list and combo boxes.
using TDrawItemEvent = TEvent<TWinControl*, int, TRect, TOwnerDrawState>;
using TMeasureItemEvent = TEvent<TWinControl*, int, int&>;

// The text of a window as it is now.
inline std::wstring WindowText(HWND Wnd) {
    int len = GetWindowTextLengthW(Wnd);
    std::wstring s(static_cast<size_t>(len) + 1, L'\0');
    len = GetWindowTextW(Wnd, s.data(), len + 1);
    s.resize(static_cast<size_t>(len > 0 ? len : 0));
    return s;
}

} // namespace vcl
