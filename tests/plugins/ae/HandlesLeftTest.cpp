// What the plug-in holds of the host when it ends: the handles it got from
// the host's handle suite. After Effects sends no set-down after a failed
// global set-up, so the plug-in frees what that set-up allocated itself;
// ae-host names the handles a plug-in left at its end.
#include "SessionFixture.h"

#include "tools/ae-host/RunAeHost.h"
#include "tools/host-support/ChildProcesses.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

using namespace Pentimor::Test;

using namespace Pentimor::HostSupport;
using namespace Pentimor::AeTestHost;

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using HandlesLeftTest = SessionFixture;

const std::string kHandlesLeft = "ae-host: the plug-in left";

// Each way a global set-up fails once its handle is allocated, from the
// registration with AEGP to the handshake of its application: the command
// fails, and the plug-in holds no handle, no channel file and no
// application afterwards.
TEST_F(HandlesLeftTest, AFailedGlobalSetUpLeavesNothingAllocated)
{
    const struct {
        const char* name;
        std::function<AeHostOptions()> options;
        bool abortsAtOnce;
    } cases[] = {
        {"the application is missing", [this] { return options(bundleWithoutApplication()); }, false},
        {"the handshake is refused", [this] { return options(scriptedBundle("wrong-handshake", "refused")); },
         false},
        {"the registration suite is refused",
         [this] {
             AeHostOptions refusing = options(scriptedBundle("echo", "unregistered"));
             refusing.refusedSuites = {"AEGP Utility Suite"};
             return refusing;
         },
         false},
        {"the host aborts the start", [this] { return options(scriptedBundle("echo", "aborted")); }, true},
    };
    for (const auto& failure : cases) {
        AeHost host(failure.options(), out, errors);
        if (failure.abortsAtOnce)
            host.suites().setAbortCondition([] { return true; });
        host.load();
        EXPECT_NE(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE) << failure.name;
        EXPECT_EQ(host.suites().liveHandles(), 0) << failure.name;
        EXPECT_FALSE(host.holdsGlobalData()) << failure.name;
        EXPECT_EQ(host.unbalancedCommands(), 0) << failure.name;
        EXPECT_EQ(channelFiles(), 0) << failure.name;
        EXPECT_TRUE(runningChildren().empty()) << failure.name;
        host.unload();
    }
    EXPECT_THAT(errors.str(), Not(HasSubstr(kHandlesLeft)));
}

// ae-host's whole session, as a person runs it: a normal run and one whose
// global set-up fails end without a report of handles left.
TEST_F(HandlesLeftTest, ASessionEndsWithoutHandlesLeft)
{
    const std::string folder = environment.path("pictures");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(saveFrameImage(smallPicture(), QString::fromStdString(folder + "/in.png")));
    EXPECT_EQ(runAeHost({builtBundle(), folder + "/in.png", folder + "/out.png"}, out, errors), 0) << errors.str();
    EXPECT_EQ(runAeHost({bundleWithoutApplication(), folder + "/in.png", folder + "/out.png"}, out, errors), 1);
    EXPECT_THAT(errors.str(), HasSubstr("GLOBAL_SETUP"));
    EXPECT_THAT(errors.str(), Not(HasSubstr(kHandlesLeft)));
}

// A host that hands the set-down no global data: the plug-in cannot free
// it, and ae-host says so when it unloads the plug-in.
TEST_F(HandlesLeftTest, TheHostNamesTheHandlesAPluginLeft)
{
    AeHost host(options(scriptedBundle("echo")), out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    EXPECT_EQ(
        host.commandWithRecords(host.instance(), PF_Cmd_GLOBAL_SETDOWN,
                                [](AeHost::CommandRecords& records) { records.in_data->global_data = nullptr; }),
        PF_Err_NONE);
    host.unload();
    EXPECT_THAT(errors.str(), HasSubstr(kHandlesLeft + " 1 handle allocated at its end\n"));
}

}  // namespace
