// The plug-in gives up what the host aborts (PF_ABORT answers with an error):
// a request it waits for ends with the host's code, and a command the host
// has aborted already sends nothing.
#include "SessionFixture.h"

#include "VRPC/Message.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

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

// A host whose application id is "ATve" paints the preset its popup names
// only while the render application knows that host code. Whatever start the
// host gave up after the first application died, the application that paints
// the next frame learns it: the frame shows the popup's preset, here with the
// sliders left at their defaults, as a project saved with the popup set.
TEST_F(HostAbortTest, TheApplicationAfterAGivenUpStartPaintsWithTheHostCode)
{
    const std::string secondStarted = environment.path("second-started");
    const struct {
        const char* name;
        // The second start's lines; the built application runs otherwise.
        std::string secondStart;
        // Where the host gives the frame up, as the fixture sees it.
        std::function<bool()> aborted;
    } cases[] = {
        {"at the start of the command after the application died", ":", [] { return true; }},
        {"during the replacement's handshake", ": >'" + secondStarted + "'\nexec sleep 100000",
         [&] { return std::filesystem::exists(secondStarted); }},
        {"during the replacement's host-code request", peerLines("silent-after-handshake"),
         [&] {
             return transcript().find("request " + std::to_string(Orvel::VRPC::M2S_ParamsSetup) + " ")
                 != std::string::npos;
         }},
    };
    const FrameImage picture = smallPicture();
    int folder = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        AeHostOptions ateve = options(bundleWithSecondStart(row.secondStart, "case" + std::to_string(++folder)));
        ateve.applId = "ATve";
        AeHost host(ateve, out, errors);
        host.load();
        ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
        ASSERT_EQ(host.command(PF_Cmd_PARAMS_SETUP), PF_Err_NONE);
        FrameImage plain;
        ASSERT_EQ(host.render(picture, plain), PF_Err_NONE) << errors.str();
        const std::optional<HostParameters::PopupChoice> abstract = host.parameters().presetChoice("Abstract");
        ASSERT_TRUE(abstract.has_value());
        host.parameters().setPopupValue(abstract->index, abstract->choice);
        FrameImage preset;
        ASSERT_EQ(host.render(picture, preset), PF_Err_NONE) << errors.str();
        ASSERT_FALSE(preset.pixels == plain.pixels);

        ASSERT_TRUE(host.endRenderApplication());
        host.suites().setAbortCondition(row.aborted);
        FrameImage givenUp;
        EXPECT_EQ(host.render(picture, givenUp), PF_Interrupt_CANCEL);
        host.suites().setAbortCondition({});
        FrameImage next;
        EXPECT_EQ(host.render(picture, next), PF_Err_NONE) << errors.str();
        EXPECT_TRUE(next.pixels == preset.pixels) << "painted without the host code";

        EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
        host.unload();
        EXPECT_TRUE(runningChildren().empty());
        EXPECT_EQ(channelFiles(), 0);
    }
    EXPECT_THAT(pluginLog(), Not(HasSubstr("Exception caught")));
}

}  // namespace
