#include "kit/kit.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

// Each unit of the kit starts here in dependency order and stops in reverse order.
void InitializeKit() {
    InitDrawUtils();
}

void FinalizeKit() {
    DoneDrawUtils();
}

} // namespace zk
