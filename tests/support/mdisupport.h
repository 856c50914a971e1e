// A document of an MDI frame for tests: made, shown inside the frame and settled.
#pragma once
#include "tests/support/testsupport.h"

namespace zktest {

inline TForm* NewMDIChild(TForm* Frame, const wchar_t* Caption) {
    auto* child = new TForm(Frame);
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(Caption);
    child->SetBounds(0, 0, 240, 160);
    child->AfterConstruction(); // shows it inside the frame
    PumpMessages();
    return child;
}

} // namespace zktest
