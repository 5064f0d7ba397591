// The plug-in gives up what the host aborts (PF_ABORT answers with an error):
// a request it waits for ends with the host's code, and a command the host
// has aborted already sends nothing.
#include "SessionFixture.h"

#include "VRPC/Message.h"

#include <gmock/gmock.h>

using namespace Pentimor::Test;

using namespace Pentimor::HostSupport;
using namespace Pentimor::AeTestHost;

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using HostAbortTest = SessionFixture;

// An application that answers the handshake and nothing after it: each
// parameter command waits for its answer until the host aborts it, which
// happens once the request has reached the application. Without the abort
// the command would fail after the parameter requests' bound, with a
// failure text.
TEST_F(HostAbortTest, AParameterCommandWaitingForItsAnswerEndsWithTheHostsAbort)
{
    const struct {
        const char* name;
        std::int32_t cmd;
        std::int32_t requestType;
    } cases[] = {{"parameter set-up", PF_Cmd_PARAMS_SETUP, Orvel::VRPC::M2S_ParamsSetup},
                 {"edit", PF_Cmd_USER_CHANGED_PARAM, Orvel::VRPC::M2S_ParamChanged},
                 {"user-interface update", PF_Cmd_UPDATE_PARAMS_UI, Orvel::VRPC::M2S_UpdateUI}};
    AeHost host(options(scriptedBundle("silent-after-handshake")), out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    for (const auto& command : cases) {
        const std::string arrived = "request " + std::to_string(command.requestType) + " ";
        host.suites().setAbortCondition(
            [this, &arrived] { return transcript().find(arrived) != std::string::npos; });
        PF_UserChangedParamExtra changed {1};
        void* extra = command.cmd == PF_Cmd_USER_CHANGED_PARAM ? &changed : nullptr;
        EXPECT_EQ(host.command(command.cmd, extra), PF_Interrupt_CANCEL) << command.name;
        EXPECT_EQ(host.lastOutData().return_msg[0], '\0') << command.name;
        EXPECT_THAT(pluginLog(),
                    HasSubstr("request " + std::to_string(command.requestType) + " cancelled by the host"))
            << command.name;
    }
    host.suites().setAbortCondition({});
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    host.unload();
    EXPECT_THAT(pluginLog(), Not(HasSubstr("Exception caught")));
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
}

// A render the host has aborted before it asks: no frame is sent and the
// output stays as it was; the next frame is painted as usual.
TEST_F(HostAbortTest, ARenderAbortedBeforeItIsAskedSendsNothing)
{
    AeHost host(options(scriptedBundle("echo")), out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    const std::string beforeTheFrame = transcript();
    host.suites().setAbortCondition([] { return true; });
    FrameImage painted;
    EXPECT_EQ(host.render(smallPicture(), painted), PF_Interrupt_CANCEL);
    EXPECT_TRUE(painted.pixels.empty());
    EXPECT_EQ(transcript(), beforeTheFrame) << "nothing was sent";
    host.suites().setAbortCondition({});
    EXPECT_EQ(host.render(smallPicture(), painted), PF_Err_NONE);
    EXPECT_THAT(transcript(), HasSubstr("request " + std::to_string(Orvel::VRPC::M2S_Render) + " "));
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    host.unload();
    EXPECT_THAT(pluginLog(), Not(HasSubstr("Exception caught")));
}

}  // namespace
