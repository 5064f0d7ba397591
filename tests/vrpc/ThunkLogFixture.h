#pragma once

#include "TestFiles.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "VRPC/ThunkLog.h"

#include <gtest/gtest.h>

// Points the plug-in log at a file of the test's own folder, and forgets the
// paths afterwards.
class ThunkLogFixture : public ::testing::Test {
protected:
    ThunkLogFixture()
    {
        Orvel::VRPC::setLogTag('S');
        Orvel::VRPC::setLogPaths(logFile(), environment.path("app.log"));
    }
    ~ThunkLogFixture() override { Orvel::VRPC::setLogPaths("", ""); }

    std::string logFile() const { return environment.path("thunk.log"); }
    std::string logText() const { return Pentimor::Test::readFile(logFile()); }

    Pentimor::Test::ScopedTestEnvironment environment;
};
