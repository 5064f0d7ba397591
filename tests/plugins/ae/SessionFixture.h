#pragma once

#include "tests/support/ScopedTestEnvironment.h"
#include "tools/ae-host/AeHost.h"
#include "tools/host-support/ChildProcesses.h"

#include "service/ParamSettings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Pentimor::Test {

// The parameters of the effect in the host: the input layer, then one per row
// of the parameter table.
constexpr int kHostParamCount = 1 + int(Pentimor::kParameterCount);

// A test's own folders for one host session: the built plug-in bundle or a
// copy of it whose render application is replaced, a small photograph, and
// the plug-in log and channel folder to look at afterwards.
class SessionFixture : public ::testing::Test {
public:
    static std::string builtBundle();

protected:
    SessionFixture();

    // A copy of the built bundle whose render application is
    // "vrpc-peer slave <shared name> <behaviour>", its lines ("request <type>
    // <size>" per request) going to transcript().
    std::string scriptedBundle(const std::string& behaviour, const std::string& folder = "scripted");
    std::string transcript() const;
    // A copy of the built bundle whose render application is a shell script
    // of these lines.
    std::string bundleRunning(const std::string& lines, const std::string& folder);
    // The shell lines that run "vrpc-peer slave <shared name> <behaviour>" as
    // the render application, its lines going to transcript().
    std::string peerLines(const std::string& behaviour) const;
    // A copy of the built bundle whose render application is the built one
    // at every start but the second, which runs `secondStart` (shell lines
    // ending with an exec; "$1" is the shared name).
    std::string bundleWithSecondStart(const std::string& secondStart, const std::string& folder);
    // A copy of the built bundle whose render application is this executable.
    std::string bundleWithApplication(const std::string& executable, const std::string& folder);
    // A copy of the built bundle without its render application.
    std::string bundleWithoutApplication(const std::string& folder = "no-application");

    // The sample photograph, scaled down.
    Pentimor::HostSupport::FrameImage smallPicture() const;

    Pentimor::AeTestHost::AeHostOptions options(const std::string& bundle) const;

    // The text of the plug-in log of this test's run.
    std::string pluginLog() const;
    // How often the plug-in showed an alert with this text.
    int alerts(const std::string& text) const;
    // The channel files left in the channel folder.
    int channelFiles() const;

    Pentimor::Test::ScopedTestEnvironment environment;
    std::ostringstream out;
    std::ostringstream errors;
};

}  // namespace Pentimor::Test
