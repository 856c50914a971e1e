// The message record and the class library's own control messages (CM_*, CN_*).
#pragma once
#include <windows.h>

namespace vcl {

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    int XPos() const { return static_cast<short>(LOWORD(LParam)); }
    int YPos() const { return static_cast<short>(HIWORD(LParam)); }
    HDC DC() const { return reinterpret_cast<HDC>(WParam); }
};

constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 3;
constexpr UINT CM_COLORCHANGED = CM_BASE + 4;
constexpr UINT CM_FONTCHANGED = CM_BASE + 5;
constexpr UINT CM_CURSORCHANGED = CM_BASE + 6;
// A windowed control took the focus (LParam: the TWinControl*); sent to every control of its form.
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr UINT CM_HITTEST = CM_BASE + 10;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr UINT CM_ENTER = CM_BASE + 12;
constexpr UINT CM_EXIT = CM_BASE + 13;
// A main menu shown by the form changed (items, captions, states): the form rebuilds its menu bar.
constexpr UINT CM_MENUCHANGED = CM_BASE + 14;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr UINT CM_CONTROLCHANGE = CM_BASE + 31;
// The application is about to show the control's hint (LParam: the THintInfo*, which the control may
// change); a non-zero result keeps the hint from showing.
constexpr UINT CM_HINTSHOW = CM_BASE + 48;
constexpr UINT CM_RECREATEWND = CM_BASE + 51;
constexpr UINT CM_STYLECHANGED = CM_BASE + 69;
constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 59;
constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 60;
constexpr UINT CM_DIALOGCHAR = CM_BASE + 70;
// A key the focused control did not take (Enter, Escape, Tab, arrows), offered to its form and then
// to every control of the form until one answers 1.
constexpr UINT CM_DIALOGKEY = CM_BASE + 72;
constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 71;
// A touch gesture reached the control (LParam: the TGestureEventInfo*, decoded from WM_GESTURE); a
// non-zero result means the control took it.
constexpr UINT CM_GESTURE = CM_BASE + 83;

// A gesture as CM_GESTURE carries it. Location is in screen coordinates; Flags are the GF_* flags;
// Distance is the gesture's own argument (the pan's finger distance, the zoom's span).
struct TGestureEventInfo {
    DWORD GestureID = 0; // GID_PAN, GID_ZOOM, ...
    DWORD Flags = 0;
    POINT Location{0, 0};
    int Distance = 0;
};

// Notifications a parent reflects to the native child they are about (CN_ = CN_BASE + the WM_ number).
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
constexpr UINT CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
constexpr UINT CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG;
constexpr UINT CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR;
constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;

} // namespace vcl
