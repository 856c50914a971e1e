// The test programs' entry: the kit and the application exist for the whole run, and an exception
// that reaches a window procedure fails the running test.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include "kit/kit.h"
#include "vcl/forms/forms.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Each test starts with the pointer in the screen's far corner, away from the windows tests
    // make, whatever the test before it or a fresh display left: a pointer resting over a control
    // would make it hot.
    SetCursorPos(GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1,
                 GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1);
    zk::TzkKit kit;
    vcl::TApplication application;
    application.OnException = [](vcl::TObject*, const std::wstring& message) {
        ADD_FAILURE() << "exception in a window procedure: " << std::string(message.begin(), message.end());
    };
    return RUN_ALL_TESTS();
}
