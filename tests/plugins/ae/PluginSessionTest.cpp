/*
 * Drives the built effect bundle through a test host, either one command at a time or as a whole
 * session, and checks the frames it paints, the log its plug-in writes and what it leaves behind.
 * Each test builds an AeHost from options(bundle) with the fixture's out and errors streams. Most
 * tests bracket their work with setUpEffect and endEffect: load, global setup and parameter setup
 * before any painted call, then set-down, unload and the leak checks after. Pixels are compared
 * byte for byte against a reference from the render-frame tool, a serial host or a session of its
 * own.
 */
#include "SessionFixture.h"

#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tools/ae-host/RunAeHost.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

using namespace Pentimor::Test;

using namespace Pentimor::HostSupport;
using namespace Pentimor::AeTestHost;

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The whole session through the built bundle and the real render application.
class PluginSessionTest : public SessionFixture {
protected:
    // Sets up the effect as a host does before its first frame.
    void setUpEffect(AeHost& host)
    {
        // load must come before any command, and the two setup commands follow in the order a host
        // sends them. A failed ASSERT returns only from this helper, so the calling test goes on
        // after a failed setup.
        host.load();
        ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
        // The version and flags must equal the exact values the plug-in writes into its out data
        // during global setup.
        EXPECT_EQ(host.lastOutData().my_version, 0x90580u);
        EXPECT_EQ(host.lastOutData().out_flags, 0x20);
        ASSERT_EQ(host.command(PF_Cmd_PARAMS_SETUP), PF_Err_NONE);
        // num_params includes the input layer, so it is compared with kHostParamCount rather than
        // with the table's own count.
        EXPECT_EQ(host.lastOutData().num_params, kHostParamCount);
    }

    void endEffect(AeHost& host)
    {
        // Set-down comes before unload. The checks after unload require every lent handle, lock
        // and suite to be given back, every command to be balanced, no child process still running
        // and no nonempty channel file left.
        EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
        host.unload();
        EXPECT_EQ(host.suites().liveHandles(), 0);
        EXPECT_EQ(host.suites().lockBalance(), 0);
        EXPECT_EQ(host.suites().heldSuites(), 0);
        EXPECT_EQ(host.unbalancedCommands(), 0);
        EXPECT_TRUE(runningChildren().empty());
        EXPECT_EQ(channelFiles(), 0);
    }

    // Renders one frame into a fresh image. A failing status records the host's error text but
    // still returns the frame, so callers go on comparing pixels.
    FrameImage painted(AeHost& host, const FrameImage& picture)
    {
        FrameImage frame;
        EXPECT_EQ(host.render(picture, frame), PF_Err_NONE) << errors.str();
        return frame;
    }
};

// render-frame paints the same picture outside the host, and its PNG is the reference the whole
// session's output must match byte for byte.
TEST_F(PluginSessionTest, PaintsTheFrameRenderFramePaints)
{
    const FrameImage picture = smallPicture();
    const std::string input = environment.path("small.png");
    ASSERT_TRUE(saveFrameImage(picture, QString::fromStdString(input)));
    const std::string expected = environment.path("render-frame.png");
    const std::string renderFrame = Pentimor::Test::binaryDir() + "/tools/render-frame/render-frame";
    const std::string renderFrameErrors = environment.path("render-frame.txt");
    // Each path is wrapped in single quotes so the shell keeps it as one word. A nonzero exit
    // reports the tool's own error text.
    ASSERT_EQ(std::system(("'" + renderFrame + "' '" + input + "' '" + expected + "' >/dev/null 2>'"
                           + renderFrameErrors + "'")
                              .c_str()),
              0)
        << Pentimor::Test::readFile(renderFrameErrors);

    AeHostOptions options = this->options(builtBundle());
    // Each picture pair maps an input file to the file the session writes, which is why ae.png is
    // read back below.
    options.pictures = {{input, environment.path("ae.png")}};
    AeHost host(options, out, errors);
    host.load();
    // A finished session returns 0, and its out stream must hold nothing but the about line.
    EXPECT_EQ(host.runSession({picture}), 0) << errors.str();
    EXPECT_EQ(host.parameters().count(), kHostParamCount);
    EXPECT_EQ(out.str(), "About: ORVEL Pentimor Video v1.2.88.30723\n");

    const FrameImage painted = loadFrameImage(QString::fromStdString(environment.path("ae.png")));
    const FrameImage reference = loadFrameImage(QString::fromStdString(expected));
    ASSERT_FALSE(reference.pixels.empty());
    EXPECT_EQ(painted.width, picture.width);
    // Matching the reference while differing from the input shows the effect changed the picture
    // rather than passing it through.
    EXPECT_TRUE(painted.pixels == reference.pixels);
    EXPECT_FALSE(painted.pixels == picture.pixels);

    // runSession ends the effect itself, so the same leak checks as in endEffect apply here
    // without calling it.
    EXPECT_EQ(host.suites().liveHandles(), 0);
    EXPECT_EQ(host.suites().lockBalance(), 0);
    EXPECT_EQ(host.suites().heldSuites(), 0);
    EXPECT_EQ(host.unbalancedCommands(), 0);
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
    const std::string log = pluginLog();
    // The log must hold the finish line and no report of an unexpected message from the render
    // application.
    EXPECT_THAT(log, HasSubstr("[VMain] Finish\n"));
    EXPECT_THAT(log, Not(HasSubstr("Unexpected message from slave")));
}

TEST_F(PluginSessionTest, APresetChangesThePictureAndItsSliders)
{
    AeHost host(options(builtBundle()), out, errors);
    setUpEffect(host);
    // The first update may change the UI. Once the recorded updates are cleared, a second
    // identical command must record none.
    EXPECT_EQ(host.command(PF_Cmd_UPDATE_PARAMS_UI), PF_Err_NONE);
    host.suites().clearParamUiUpdates();
    EXPECT_EQ(host.command(PF_Cmd_UPDATE_PARAMS_UI), PF_Err_NONE);
    EXPECT_TRUE(host.suites().paramUiUpdates().empty()) << "a second update changes nothing";

    const FrameImage picture = smallPicture();
    const FrameImage before = painted(host, picture);
    const std::vector<std::string> items = host.parameters().presetItems();
    // The choices are "Custom", "Default" and the presets: take the first preset.
    ASSERT_GE(items.size(), 3u);
    const std::string preset = items[2];
    ASSERT_EQ(host.choosePreset(preset), PF_Err_NONE) << preset;
    // A preset sets every slider; the selector itself is the host's own change.
    std::vector<std::int32_t> sliders;
    // Index 0 is the input layer, so the scan starts at 1. The changed list must equal exactly the
    // float sliders, in ascending order, with nothing else.
    HostParameters::CommandParams params = host.parameters().commandParams(PF_LayerDef {});
    for (std::int32_t index = 1; index < params.count(); ++index)
        if (params[std::size_t(index)].param_type == PF_Param_FLOAT_SLIDER)
            sliders.push_back(index);
    EXPECT_EQ(sliders.size(), Pentimor::kParamSettingsCount);
    EXPECT_EQ(host.lastChangedParams(), sliders);
    const FrameImage after = painted(host, picture);
    // The same picture is painted before and after the preset, so a preset that changed nothing
    // visible would fail here.
    EXPECT_FALSE(before.pixels == after.pixels) << preset;
    // The test host refuses an unknown preset name by throwing, not by returning an error code.
    EXPECT_THROW(host.choosePreset("No Such Preset"), std::invalid_argument);
    endEffect(host);
}

// The serial host gives the expected bytes. A host with four threads and 12 padding bytes per row
// must paint the same bytes, so neither concurrency nor row padding may change the packed pixels.
TEST_F(PluginSessionTest, HostThreadsRenderingAtOncePaintTheSerialBytes)
{
    const FrameImage picture = smallPicture();
    AeHost serial(options(builtBundle()), out, errors);
    setUpEffect(serial);
    const FrameImage expected = painted(serial, picture);
    endEffect(serial);

    AeHostOptions threaded = options(builtBundle());
    threaded.threads = 4;
    threaded.rowPadding = 12;
    AeHost host(threaded, out, errors);
    setUpEffect(host);
    EXPECT_TRUE(painted(host, picture).pixels == expected.pixels);
    endEffect(host);
}

TEST_F(PluginSessionTest, AKilledApplicationIsReplacedByANewOne)
{
    const FrameImage picture = smallPicture();
    AeHost host(options(builtBundle()), out, errors);
    setUpEffect(host);
    const FrameImage first = painted(host, picture);
    // Exactly one render application runs after the first frame. Once endRenderApplication ends
    // it, the next frame must start a new one, paint identical bytes and log that the child was
    // not running.
    ASSERT_EQ(runningChildren().size(), 1u);
    ASSERT_TRUE(host.endRenderApplication()) << errors.str();
    EXPECT_TRUE(painted(host, picture).pixels == first.pixels);
    EXPECT_THAT(pluginLog(), HasSubstr("child is not running."));
    endEffect(host);
}

TEST_F(PluginSessionTest, QuarterResolutionSendsTheFractionAndTheReducedFrame)
{
    AeHostOptions quarter = options(builtBundle());
    // With downsample 4 the 64 x 48 picture reaches the plug-in as 64/4 by 48/4, that is 16 x 12.
    // The log must show this size and the 1/4 fraction on each axis.
    quarter.downsample = 4;
    AeHost host(quarter, out, errors);
    setUpEffect(host);
    // The host renders the 64 x 48 picture at a quarter of its size.
    const FrameImage frame = painted(host, smallPicture());
    EXPECT_EQ(frame.width, 16);
    EXPECT_EQ(frame.height, 12);
    EXPECT_THAT(pluginLog(), HasSubstr("CmdRender(): 16x12 (1), sample (1/4,1/4)"));
    endEffect(host);
}

TEST_F(PluginSessionTest, AnUnknownPresetNamesTheChoices)
{
    AeHostOptions unknown = options(builtBundle());
    unknown.presets = {"No Such Preset"};
    AeHost host(unknown, out, errors);
    host.load();
    // An unknown preset makes runSession return 2, and the error text lists the closest names. The
    // failed session must still leave no child and no nonempty channel file.
    EXPECT_EQ(host.runSession({smallPicture()}), 2);
    EXPECT_THAT(errors.str(), HasSubstr("unknown preset 'No Such Preset'; the closest are '"));
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
}

TEST_F(PluginSessionTest, TheDialogCommandReturnsOnceTheAboutBoxIsClosed)
{
    // The render application is replaced by the about-closer executable, so DO_DIALOG returning at
    // all shows that the command waits until the about box is closed.
    AeHost host(options(bundleWithApplication(AE_ABOUT_CLOSER, "about-closer")), out, errors);
    host.load();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE);
    EXPECT_EQ(host.command(PF_Cmd_DO_DIALOG), PF_Err_NONE);
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
    host.unload();
    EXPECT_TRUE(runningChildren().empty());
}

// Two instances in one process, each with its own preset, across a render
// application ended between the frames: each paints what a session of its
// own paints.
TEST_F(PluginSessionTest, InstancesKeepTheirOwnPresetsAcrossARestartedApplication)
{
    const std::string input = environment.path("small.png");
    ASSERT_TRUE(saveFrameImage(smallPicture(), QString::fromStdString(input)));
    const auto picture = [this](const std::string& name) {
        return loadFrameImage(QString::fromStdString(environment.path(name))).pixels;
    };
    // Two single-instance sessions first write the reference pictures Default.png and
    // Abstract.png.
    for (const char* preset : {"Default", "Abstract"})
        ASSERT_EQ(
            runAeHost({"--preset", preset, builtBundle(), input, environment.path(std::string(preset) + ".png")},
                      out, errors),
            0)
            << errors.str();

    // The second instance's outputs carry a -2 suffix. So first.png and second.png come from the
    // Default instance, and first-2.png and second-2.png from the Abstract one.
    ASSERT_EQ(runAeHost({"--instances", "2", "--preset", "Default", "--preset", "Abstract",
                         "--end-application-between-frames", builtBundle(), input, environment.path("first.png"),
                         input, environment.path("second.png")},
                        out, errors),
              0)
        << errors.str();
    EXPECT_TRUE(picture("first.png") == picture("Default.png"));
    EXPECT_TRUE(picture("second.png") == picture("Default.png"));
    EXPECT_TRUE(picture("first-2.png") == picture("Abstract.png"));
    EXPECT_TRUE(picture("second-2.png") == picture("Abstract.png"));
    // The references must differ, or the checks above could not tell the two presets apart.
    EXPECT_FALSE(picture("Default.png") == picture("Abstract.png"));
    // The log must show a command arriving while the ended application was not running.
    EXPECT_THAT(pluginLog(), HasSubstr("Called cmd: 10, child is not running."));
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
}

// A host that quits without global set-down: as the plug-in is unloaded its
// render application is told to quit and ends in order, and its channel
// files go.
TEST_F(PluginSessionTest, UnloadingWithoutSetDownEndsTheApplication)
{
    AeHost host(options(builtBundle()), out, errors);
    setUpEffect(host);
    painted(host, smallPicture());
    // Unloading without GLOBAL_SETDOWN must still send the quit message, end the application in
    // order and leave no nonempty channel file.
    host.unload();
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(), 0);
    const std::string log = pluginLog();
    EXPECT_THAT(log, HasSubstr("[M2S_Quit]"));
    EXPECT_THAT(log, HasSubstr("[VMain] Finish\n"));
}

TEST_F(PluginSessionTest, GlobalSetUpAndSetDownCycleThreeTimes)
{
    AeHost host(options(builtBundle()), out, errors);
    host.load();
    // Each of three cycles must end with no child, no nonempty channel file and no live handle, so
    // set-down leaves nothing for the next setup to trip over.
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE) << cycle;
        EXPECT_EQ(host.command(PF_Cmd_ABOUT), PF_Err_NONE) << cycle;
        EXPECT_STREQ(host.lastOutData().return_msg, "ORVEL Pentimor Video\rv1.2.88.30723") << cycle;
        EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE) << cycle;
        EXPECT_TRUE(runningChildren().empty()) << cycle;
        EXPECT_EQ(channelFiles(), 0) << cycle;
        EXPECT_EQ(host.suites().liveHandles(), 0) << cycle;
    }
    // Across all cycles the log must never report a null pointer.
    EXPECT_THAT(pluginLog(), Not(HasSubstr("p is NULL")));
}

}  // namespace
