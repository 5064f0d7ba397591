#pragma once

#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "VRPC/ThunkLog.h"

#include <gtest/gtest.h>

#include <string>

namespace Pentimor::Test {

// Points the plug-in log at a file of the test's own folder and forgets the
// paths afterwards, so a test can read the lines the plug-in wrote.
class PluginLogFixture : public ::testing::Test {
protected:
    PluginLogFixture() { Orvel::VRPC::setLogPaths(environment.path("thunk.log"), environment.path("app.log")); }
    ~PluginLogFixture() override { Orvel::VRPC::setLogPaths("", ""); }

    std::string logText() const { return Pentimor::Test::readFile(environment.path("thunk.log")); }

    Pentimor::Test::ScopedTestEnvironment environment;
};

}  // namespace Pentimor::Test
