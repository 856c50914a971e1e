// The test programs' entry: the kit and the application exist for the whole run, and an exception
// that reaches a window procedure fails the running test.
#include <gtest/gtest.h>
#include <string>
#include "kit/kit.h"
#include "vcl/forms/forms.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    zk::TzkKit kit;
    vcl::TApplication application;
    application.OnException = [](vcl::TObject*, const std::wstring& message) {
        ADD_FAILURE() << "exception in a window procedure: " << std::string(message.begin(), message.end());
    };
    return RUN_ALL_TESTS();
}
