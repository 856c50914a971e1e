// What a kit control tells screen readers: the IAccessible a control returns from WM_GETOBJECT.
// A control describes itself and its items (tabs, pages, caption buttons, menu items) through
// IzkAccessible; TzkAccessibleObject (accessible.cpp) turns that into the COM interface and leaves
// what the system knows (the parent, navigation, child windows) to the system's standard object.
#pragma once
#include <string>
#include <windows.h>
#include <oleacc.h>
#include "vcl/controls/controls.h"

namespace zk {
using namespace vcl;

// Posted to a control by accDoDefaultAction so that the action runs after the reader's call
// returned, as a click would; wParam: the child id (0: the control itself); lParam: 0 for the
// client's object, else the id of the window's object it belongs to.
constexpr UINT WM_ZKACCESSIBLEACTION = WM_USER + 0x180;

// One element as a reader sees it: the control itself (child 0) or one of its items.
struct TzkAccessibleItem {
    LONG Role = ROLE_SYSTEM_CLIENT;
    std::wstring Name;
    LONG State = 0;
    std::wstring DefaultAction;
    // What the element holds (a combo box's text), for those that hold a value.
    bool HasValue = false;
    std::wstring Value;
    // In client coordinates; an item that does not show has an empty rectangle.
    TRect Bounds;
};

class IzkAccessible {
  public:
    virtual ~IzkAccessible() = default;
    // Child 0 is the control; 1..AccessibleItemCount() its items.
    virtual void DescribeAccessible(int Child, TzkAccessibleItem& Item) = 0;
    virtual int AccessibleItemCount() { return 0; }
    // The default action of the control or an item; false when it has none.
    virtual bool DoAccessibleAction(int Child) { return false; }
    // Makes an item the selected one; false when it cannot be selected.
    virtual bool SelectAccessibleItem(int Child) { return false; }
    // The item with the keyboard focus inside the control (0: none, the control itself).
    virtual int FocusedAccessibleItem() { return 0; }
};

// The states every control shares: unavailable, invisible, focusable, focused.
LONG AccessibleWindowState(TWinControl* Control);
// A control's accessible name: its caption without the accelerator mark, else its hint.
std::wstring AccessibleCaption(const std::wstring& Caption, const std::wstring& Hint);
// The name a control without a caption takes: the caption of the label whose FocusControl it is,
// as a native edit is named by the static text before it (empty when no label names it).
std::wstring AccessibleLabelFor(TWinControl* Control);
// The control's own part of its description: the caption or hint (else its label), the states.
void DescribeWindowControl(TWinControl* Control, TzkAccessibleItem& Item);

// The answer to WM_GETOBJECT for Control: an object for OBJID_CLIENT, 0 for anything else (the
// caller then passes the message on).
LRESULT AnswerGetObject(TWinControl* Control, IzkAccessible* Source, WPARAM WParam, LPARAM LParam);
// The answer for another object of a window (a part of its frame, such as OBJID_MENU): Resolve
// finds what describes it again on every call (nil once it is gone). Its elements' bounds are in
// window coordinates, and its actions arrive as WM_ZKACCESSIBLEACTION with the object id in lParam.
using TzkAccessibleResolver = IzkAccessible* (*)(HWND Wnd);
LRESULT AnswerGetObject(HWND Wnd, LONG ObjectId, TzkAccessibleResolver Resolve, WPARAM WParam);
// WM_GETOBJECT and WM_ZKACCESSIBLEACTION for a control's Dispatch: true when the message was answered
// (a WM_GETOBJECT for something other than the client goes on to the default handling).
bool AnswerAccessibilityMessage(TWinControl* Control, IzkAccessible* Source, TMessage& Message);
// Runs a posted WM_ZKACCESSIBLEACTION.
void RunAccessibleAction(IzkAccessible* Source, WPARAM WParam);
// Raises a WinEvent (EVENT_OBJECT_STATECHANGE, NAMECHANGE, FOCUS, SELECTION) for the control or
// one of its items; nothing before the window exists.
void NotifyAccessible(TWinControl* Control, DWORD Event, LONG Child = CHILDID_SELF);

// IAccessible spelled out: under Wine, LresultFromObject given the libuuid copy answered E_NOINTERFACE.
extern const IID IID_zkIAccessible;

} // namespace zk
