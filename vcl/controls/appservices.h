// What the control layer asks of the application: exception handling and mouse tracking.
#pragma once

namespace vcl {

class TObject;
class TControl;

// Hands an exception caught at a window procedure to the application (or logs it).
void HandleApplicationException(TObject* Sender);
using TExceptionHandlerProc = void (*)(TObject* Sender);
void SetApplicationExceptionHandler(TExceptionHandlerProc Handler);

// The control under the mouse: it received CM_MOUSEENTER and will receive CM_MOUSELEAVE.
TControl* GetMouseControl();
void SetMouseControl(TControl* Control);

class TWinControl;
struct TMessage;

// The application's hint handling sees the mouse and key messages of every control, and a
// WM_MOUSELEAVE with a nil control when the mouse has left the last one.
using THintMessageHandler = void (*)(TControl* Control, TMessage& Message);
void SetHintMessageHandler(THintMessageHandler Handler);

// Gives an attached style hook the first turn at a control's message; true when the hook handled
// it. The style engine installs it.
using TStyleHookDispatch = bool (*)(TWinControl* Control, TMessage& Message);
void SetStyleHookDispatch(TStyleHookDispatch Dispatch);
TStyleHookDispatch GetStyleHookDispatch();
// Shows the hook a message after the control handled it (the hook did not).
using TStyleHookAfterDispatch = void (*)(TWinControl* Control, TMessage& Message);
void SetStyleHookAfterDispatch(TStyleHookAfterDispatch Dispatch);
TStyleHookAfterDispatch GetStyleHookAfterDispatch();

} // namespace vcl
