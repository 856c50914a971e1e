// The kit's start-up and shut-down, in one explicit order. A program creates one TzkKit before
// its first form and keeps it until its forms are gone (the programs make it first thing in main).
#pragma once

namespace zk {

void InitializeKit();
void FinalizeKit();

class TzkKit {
  public:
    TzkKit() { InitializeKit(); }
    ~TzkKit() { FinalizeKit(); }
    TzkKit(const TzkKit&) = delete;
    TzkKit& operator=(const TzkKit&) = delete;
};

} // namespace zk
