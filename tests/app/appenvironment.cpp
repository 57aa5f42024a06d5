// The one application object of the window tests: created before the first
// test, of the program's own kind, so that its handler of unhandled errors
// is tested as it runs.
#include "app/appenvironment.h"

#include <gtest/gtest.h>

namespace mivo::test {

namespace {

int argc = 1;
char programmName[] = "tests_app";
char* argv[] = {programmName, nullptr};
TMivoApplication* application = nullptr;

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!application)
            application = new TMivoApplication(argc, argv);
    }
    void TearDown() override
    {
        delete application;
        application = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace

TMivoApplication& App()
{
    return *application;
}

} // namespace mivo::test
