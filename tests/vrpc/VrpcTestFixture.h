#pragma once

#include "tests/support/ScopedTestEnvironment.h"

#include "VRPC/UserAlert.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Pentimor::Test {

// Own folders, the plug-in log (debug lines on) in the test folder, no
// watched process left from an earlier test, and every alert recorded.
class VrpcTestFixture : public ::testing::Test {
protected:
    VrpcTestFixture();
    ~VrpcTestFixture() override;

    // A shared name inside the test's channel folder.
    std::string basename(const std::string& name = "connection") const;
    std::string logText() const;
    std::vector<std::string> alerts() const;

    ScopedTestEnvironment environment;

private:
    mutable std::mutex alertsMutex_;
    std::vector<std::string> alerts_;
    Orvel::VRPC::AlertCallback previousAlert_;
};

}  // namespace Pentimor::Test
