/*
 * Runs the built plug-in in the test host AeHost against scripted render applications that fail in
 * set ways. For each failure it checks what reaches the host: the error code, return_msg, alerts
 * and log lines, and that no child process or channel file is left afterwards. Two tests go
 * through runAeHost, the command-line host, to check files on disk. The last test lists the
 * symbols the plug-in module exports.
 */
#include "SessionFixture.h"

#include "tests/support/FileText.h"
#include "tools/ae-host/RunAeHost.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

using namespace Pentimor::Test;

using namespace Pentimor::HostSupport;
using namespace Pentimor::AeTestHost;

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// The plug-in against render applications that misbehave on purpose.
using PluginFaultTest = SessionFixture;

std::string returnMessage(const AeHost& host)
{
    // return_msg is a char array; building the string stops at its first zero.
    return host.lastOutData().return_msg;
}

TEST_F(PluginFaultTest, AFailedHandshakeFailsEveryCommandWithOneAlert)
{
    AeHost host(options(scriptedBundle("wrong-handshake")), out, errors);
    host.load();
    // Every later command fails with this same text, yet only one alert is counted for each of its
    // two phrases across all five failures.
    const std::string failure = "Exception caught: Re-init connection failed: Handshake failed: the render "
                                "application answered the handshake with message 259";
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Interrupt_CANCEL);
    EXPECT_EQ(returnMessage(host), failure);
    EXPECT_EQ(alerts("Handshake failed"), 1);
    for (const std::int32_t cmd : {PF_Cmd_PARAMS_SETUP, PF_Cmd_UPDATE_PARAMS_UI, PF_Cmd_ABOUT, PF_Cmd_RENDER}) {
        EXPECT_EQ(host.command(cmd), PF_Interrupt_CANCEL) << cmd;
        EXPECT_EQ(returnMessage(host), failure) << cmd;
        // The out flag asks the host to show return_msg as an error.
        EXPECT_TRUE(host.lastOutData().out_flags & PF_OutFlag_DISPLAY_ERROR_MESSAGE) << cmd;
    }
    EXPECT_EQ(alerts("Re-init connection failed"), 1);
    // PARAMS_SETUP, cmd 4, is logged as called while no child runs.
    EXPECT_THAT(pluginLog(), HasSubstr("Called cmd: 4, child is not running."));
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    host.unload();
    EXPECT_EQ(host.suites().liveHandles(), 0);
    EXPECT_EQ(host.unbalancedCommands(), 0);
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
}

TEST_F(PluginFaultTest, AMissingApplicationIsReportedAndTriedAgain)
{
    const std::string bundle = bundleWithoutApplication();
    AeHost host(options(bundle), out, errors);
    host.load();
    // The message names the path under the bundle where the plug-in looks for the application.
    const std::string missing = "Exception caught: Main module '" + bundle
        + "/Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain' "
          "not found!";
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Interrupt_CANCEL);
    EXPECT_EQ(returnMessage(host), missing);
    EXPECT_EQ(host.command(PF_Cmd_ABOUT), PF_Interrupt_CANCEL);
    EXPECT_EQ(returnMessage(host), missing);
    // Unlike the failed handshake, a missing application is looked for again on the next command,
    // so ABOUT raises a second alert.
    EXPECT_EQ(alerts("not found!"), 2) << "each attempt is a new failure";
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    host.unload();
    EXPECT_EQ(host.suites().liveHandles(), 0);
    EXPECT_EQ(channelFiles(), 0);
}

TEST_F(PluginFaultTest, LongExceptionTextsAreCutToTheMessageField)
{
    // Three folder names of 100 characters make the message longer than return_msg. It is cut to
    // 255 characters plus its terminating zero.
    const std::string longFolder = std::string(100, 'a') + "/" + std::string(100, 'b') + "/"
        + std::string(100, 'c');
    const std::string bundle = bundleWithoutApplication(longFolder);
    AeHost host(options(bundle), out, errors);
    host.load();
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Interrupt_CANCEL);
    EXPECT_EQ(std::strlen(host.lastOutData().return_msg), 255u);
    EXPECT_THAT(returnMessage(host), StartsWith("Exception caught: Main module '"));
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
}

TEST_F(PluginFaultTest, ARefusedSuiteIsReturnedWithoutALogLine)
{
    AeHostOptions refusing = options(scriptedBundle("echo"));
    refusing.refusedSuites = {"PF Handle Suite"};
    AeHost host(refusing, out, errors);
    host.load();
    // 516 is the value of PF_Err_BAD_CALLBACK_PARAM, as the host's error line below shows. The
    // refusal is a returned code, not a caught exception.
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_FALSE(host.holdsGlobalData());
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    EXPECT_THAT(pluginLog(), Not(HasSubstr("Exception caught")));
    EXPECT_EQ(host.unbalancedCommands(), 0);
    // The host's line gives no reason the plug-in did not give.
    EXPECT_THAT(errors.str(), HasSubstr("ae-host: GLOBAL_SETUP (cmd 1) failed with error 516\n"));
}

TEST_F(PluginFaultTest, AfterEffectsFromVersionThirteenRegistersWithAEGP)
{
    const struct {
        const char* applId;
        int specMajor;
        bool registers;
    } cases[] = {{"FXTC", 13, true}, {"FXTC", 14, true}, {"FXTC", 12, false}, {"PrMr", 13, false}};
    const std::string bundle = scriptedBundle("echo");
    for (const auto& host : cases) {
        AeHostOptions identity = options(bundle);
        identity.applId = host.applId;
        identity.specMajor = host.specMajor;
        AeHost ae(identity, out, errors);
        ae.load();
        EXPECT_EQ(ae.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE) << host.applId << host.specMajor;
        const std::vector<FakeSuites::Registration> registrations = ae.suites().registrations();
        ASSERT_EQ(registrations.size(), host.registers ? 1u : 0u) << host.applId << host.specMajor;
        if (host.registers) {
            EXPECT_EQ(registrations.front().name, "ORVEL Pentimor Video");
            // The registration carries no refcon.
            EXPECT_EQ(registrations.front().refcon, nullptr);
        }
        EXPECT_EQ(ae.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    }
}

TEST_F(PluginFaultTest, CommandsWithoutAHandlerSucceed)
{
    AeHost host(options(scriptedBundle("echo")), out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    const std::string afterSetUp = transcript();
    // The transcript after set-up is kept, so the commands below can be checked for sending
    // nothing.
    EXPECT_THAT(afterSetUp, HasSubstr("request 1 4\n"));
    // Command numbers without a handler, each of which must return PF_Err_NONE.
    for (const std::int32_t cmd : {2, 5, 6, 7, 8, 10, 12, 15, 40})
        EXPECT_EQ(host.command(cmd), PF_Err_NONE) << cmd;
    EXPECT_EQ(transcript(), afterSetUp) << "nothing was sent";
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    host.unload();
    EXPECT_EQ(host.unbalancedCommands(), 0);
    EXPECT_EQ(host.suites().liveHandles(), 0);
    // A command without a handler must not lead to a stray message either.
    EXPECT_THAT(pluginLog(), Not(HasSubstr("Unexpected message from slave")));
}

TEST_F(PluginFaultTest, RendersTheApplicationFailsLeaveTheOutputUntouched)
{
    // Each failure is 517 with its reason in return_msg, which the host shows.
    const struct {
        const char* behaviour;
        const char* reason;
    } cases[] = {{"short-render", "holds only part of the frame"},
                 {"failed-render", "did not paint the frame: the render queue is full"},
                 {"die-on-render", "render application exited with status 3"}};
    const FrameImage picture = smallPicture();
    for (const auto& fault : cases) {
        // A fresh host per fault keeps one failure's state from reaching the next case.
        AeHost host(options(scriptedBundle(fault.behaviour, fault.behaviour)), out, errors);
        host.load();
        ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE) << fault.behaviour;
        FrameImage painted;
        EXPECT_EQ(host.render(picture, painted), PF_Interrupt_CANCEL) << fault.behaviour;
        EXPECT_THAT(errors.str(), HasSubstr(fault.reason)) << fault.behaviour;
        // painted stays empty, because nothing is copied out of a failed render.
        EXPECT_TRUE(painted.pixels.empty()) << fault.behaviour;
        EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE) << fault.behaviour;
        host.unload();
    }
}

TEST_F(PluginFaultTest, AnOutputLayerSmallerThanTheInputIsRefused)
{
    AeHostOptions shrinking = options(scriptedBundle("echo"));
    // With outputShrink set, the output layer is smaller than the input. The refusal then shows in
    // both the host's error line and the plug-in's log.
    shrinking.outputShrink = 1;
    AeHost host(shrinking, out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    FrameImage painted;
    EXPECT_EQ(host.render(smallPicture(), painted), PF_Interrupt_CANCEL);
    EXPECT_THAT(errors.str(),
                HasSubstr("failed with error 517: Exception caught: the host's layers cannot be "
                          "rendered: output layer smaller than the input"));
    EXPECT_THAT(pluginLog(), HasSubstr("output layer smaller than the input"));
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
}

TEST_F(PluginFaultTest, ANestedEntryOnOneThreadIsLoggedOnce)
{
    AeHost host(options(builtBundle()), out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    // While PARAMS_SETUP (cmd 4) runs, the host calls ABOUT (cmd 0) from inside its add-param
    // callback on the same thread. The state map logs once that it already holds cmd 4, and the
    // outer command still adds all kHostParamCount parameters.
    host.nestCommandInAddParam(PF_Cmd_ABOUT);
    EXPECT_EQ(host.command(PF_Cmd_PARAMS_SETUP), PF_Err_NONE);
    EXPECT_EQ(host.parameters().count(), kHostParamCount);
    const std::string log = pluginLog();
    EXPECT_THAT(log, HasSubstr("[M]: PentimorVideo statemap: already has cmd 4 for thread "));
    EXPECT_THAT(log, HasSubstr(", cmd = 0\n"));
    EXPECT_THAT(log, Not(HasSubstr("but end")));
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
}

TEST_F(PluginFaultTest, DeepLayersAreRefusedBeforeAnythingIsSent)
{
    // The die-on-render application would fail any render it received. The refusal text, with no
    // M2S_Render in the log, shows the deep layer stopped the render before a request went out.
    AeHostOptions deep = options(scriptedBundle("die-on-render"));
    deep.deep = true;
    AeHost host(deep, out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    FrameImage painted;
    EXPECT_EQ(host.render(smallPicture(), painted), PF_Interrupt_CANCEL);
    EXPECT_THAT(errors.str(), HasSubstr("16-bit layers are not supported"));
    EXPECT_THAT(pluginLog(), Not(HasSubstr("M2S_Render")));
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
}

TEST_F(PluginFaultTest, AFailedRenderKeepsTheEarlierPictureAndLeavesNoPartOfANewOne)
{
    const std::string folder = environment.path("pictures");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(saveFrameImage(smallPicture(), QString::fromStdString(folder + "/in.png")));
    // out.png holds an earlier picture that the failed render must not overwrite.
    Pentimor::Test::writeFile(folder + "/out.png", "an earlier picture");
    // The output layer is shrunk, so the render fails and runAeHost exits with 1. out.png keeps
    // its old bytes, and the folder still holds exactly two entries, so no partial or temporary
    // file remains.
    const int status = runAeHost({"--output-shrink", "1", builtBundle(), folder + "/in.png", folder + "/out.png"},
                                 out, errors);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(errors.str(), HasSubstr("RENDER (cmd 11) failed with error 517"));
    EXPECT_THAT(errors.str(), HasSubstr("output layer smaller than the input"));
    EXPECT_EQ(Pentimor::Test::readFile(folder + "/out.png"), "an earlier picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
              2);
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
}

// A stop that comes once a frame is written skips the rest and ends the
// effect in order: its connection and application end. (A stop while a frame
// is painted aborts that frame; the tools' stop tests run that.)
TEST_F(PluginFaultTest, StopEndsTheSessionAfterTheFrameUnderWay)
{
    const std::string folder = environment.path("pictures");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(saveFrameImage(smallPicture(), QString::fromStdString(folder + "/in.png")));
    const std::string first = folder + "/first.png";
    const std::string second = folder + "/second.png";
    // The stop turns true once first.png exists, that is, after the first frame and before the
    // second.
    const auto stopped = [&first] { return std::filesystem::exists(first); };
    const int status = runAeHost({builtBundle(), folder + "/in.png", first, folder + "/in.png", second}, out,
                                 errors, stopped);
    EXPECT_EQ(status, 0) << errors.str();
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
    // No "About:" output appears, since the stop skips the rest of the run.
    EXPECT_THAT(out.str(), Not(HasSubstr("About:")));
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
}

// A host that hands in a null record where the command needs one: the
// command fails with a log line, the plug-in goes on.
TEST_F(PluginFaultTest, NullRecordsFailTheCommand)
{
    using Records = AeHost::CommandRecords;
    // Each row spoils one record passed with the command. A missing in_data or basic suite gives
    // PF_Err_BAD_CALLBACK_PARAM, and a missing out_data or parameter array gives
    // PF_Err_INTERNAL_STRUCT_DAMAGED. A missing input or output layer cancels the render.
    const struct {
        const char* what;
        std::int32_t cmd;
        void (*damage)(Records&);
        PF_Err error;
        const char* logLine;
    } cases[] = {
        {"no basic suite", PF_Cmd_ABOUT, [](Records& r) { r.in_data->pica_basicP = nullptr; },
         PF_Err_BAD_CALLBACK_PARAM, "cmd = 0 refused: the host passed no basic suite (pica_basicP)"},
        {"no in_data", PF_Cmd_PARAMS_SETUP, [](Records& r) { r.in_data = nullptr; }, PF_Err_BAD_CALLBACK_PARAM,
         "cmd = 4 refused: the host passed no in_data"},
        {"no out_data", PF_Cmd_GLOBAL_SETUP, [](Records& r) { r.out_data = nullptr; },
         PF_Err_INTERNAL_STRUCT_DAMAGED, "cmd = 1 refused: the host passed no out_data"},
        {"no parameters", PF_Cmd_USER_CHANGED_PARAM, [](Records& r) { r.params = nullptr; },
         PF_Err_INTERNAL_STRUCT_DAMAGED, "cmd = 13 refused: the host passed no parameter array"},
        {"no parameters to render", PF_Cmd_RENDER, [](Records& r) { r.params = nullptr; },
         PF_Err_INTERNAL_STRUCT_DAMAGED, "cmd = 11 refused: the host passed no parameter array"},
        {"no input world", PF_Cmd_RENDER, [](Records& r) { r.params[0] = nullptr; }, PF_Interrupt_CANCEL,
         "CmdRender(): no input or output layer, nothing rendered"},
        {"no output world", PF_Cmd_RENDER, [](Records& r) { r.output = nullptr; }, PF_Interrupt_CANCEL,
         "CmdRender(): no input or output layer, nothing rendered"},
    };
    AeHost host(options(scriptedBundle("echo")), out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    for (const auto& damaged : cases) {
        EXPECT_EQ(host.commandWithRecords(host.instance(), damaged.cmd, damaged.damage), damaged.error)
            << damaged.what;
        EXPECT_THAT(pluginLog(), HasSubstr(damaged.logLine)) << damaged.what;
    }
    // After all seven refused commands, an undamaged ABOUT still succeeds.
    EXPECT_EQ(host.command(PF_Cmd_ABOUT), PF_Err_NONE) << "the plug-in goes on";
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    host.unload();
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
}

TEST(PluginModuleTest, ExportsTheEntryPointAlone)
{
    const std::string module = SessionFixture::builtBundle() + "/Contents/Linux-x86-64/PentimorVideoAE.so";
    // nm -D --defined-only lists the module's defined dynamic symbols one per line. popen runs it,
    // and the unique_ptr closes the pipe with pclose.
    const std::unique_ptr<FILE, int (*)(FILE*)> symbols(
        popen(("nm -D --defined-only '" + module + "'").c_str(), "r"), pclose);
    ASSERT_TRUE(symbols);
    std::string exported;
    char line[512];
    while (std::fgets(line, sizeof line, symbols.get()))
        exported += line;
    EXPECT_THAT(exported, HasSubstr(" T EntryPointFunc\n"));
    // Exactly one line, so EntryPointFunc, a text-section symbol marked T, is the module's only
    // defined dynamic symbol.
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 1) << exported;
}

}  // namespace
