// Deferred release: frees a component once the message being handled is done, as a form's Release
// does for forms. The way to free a window from inside one of its own handlers.
#pragma once
#include "vcl/core/classes.h"

namespace vcl {

// Queues AComponent for freeing at the next pass of the thread's message loop. Releasing it twice
// frees it once; freeing it any other way first takes it off the queue.
void ReleaseComponent(TComponent* AComponent);
// AComponent waits in the queue.
bool IsReleasePending(const TComponent* AComponent);

} // namespace vcl
