// Start-up and shut-down of the extended controls (the styled list box, the font pickers and the
// frame bar): their style hooks are registered here and removed in reverse order.
#pragma once

namespace zk {

void InitExtControls();
void DoneExtControls();

} // namespace zk
