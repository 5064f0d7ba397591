#pragma once

#include "PluginBundleCopy.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tools/ofx-host/HostSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Pentimor::Test {

// A test with its own folders, debug lines in the plug-in log, and a fresh
// copy of the plug-in bundle holding the real render application.
class PluginSessionTest : public ::testing::Test {
protected:
    PluginSessionTest()
    {
        environment_.set("ORVEL_RPC_LOG", "1");
        bundle_ = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    }

    // A host session that has run load, describe, describe in context and
    // create instance, each with status 0.
    std::unique_ptr<Pentimor::OfxTestHost::HostSession> startedSession()
    {
        auto session = std::make_unique<Pentimor::OfxTestHost::HostSession>(bundle_);
        std::string failed;
        const OfxStatus status = session->start(&failed);
        EXPECT_EQ(status, kOfxStatOK) << failed;
        return session;
    }

    ScopedTestEnvironment environment_;
    std::string bundle_;
};

}  // namespace Pentimor::Test
