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

}  // namespace vcl
