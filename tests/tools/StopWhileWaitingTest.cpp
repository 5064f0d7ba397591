// The tools stop when asked, whatever they wait for. SIGINT or SIGTERM sent
// to a tool's process group, as a terminal sends Ctrl-C to its job, ends
// ofx-host, ae-host and render-frame with one line saying so and the shell's
// status, keeps the frames written and leaves no render application, no
// channel file, no name file and no partial output behind.

#include "tests/plugins/ofx/PluginBundleCopy.h"
#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tests/tools/StandInApplication.h"

#include "tools/host-support/FrameImage.h"

#include "VRPC/ProcessQueries.h"

#include <gtest/gtest.h>

#include <QString>

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

const std::string kRenderSent = "[M]: BrokerBase::send_message_sync() : type = 5 [M2S_Render]";
const std::string kRenderAnswered = "[M]: BrokerBase::receiver() : type = 260 [S2M_Rendered]";
const std::string kDialogSent = "[M]: BrokerBase::send_message_sync() : type = 4 [M2S_DoDialog]";
const std::string kHandshakeSent = "[M]: BrokerBase::send_message_sync() : type = 1 [M2S_Handshake]";
const std::string kParamsSetupSent = "[M]: BrokerBase::send_message_sync() : type = 3 [M2S_ParamsSetup]";
const std::string kUpdateUiSent = "[M]: BrokerBase::send_message_sync() : type = 7 [M2S_UpdateUI]";

// Far more than a stop takes, far less than the 30 s a plug-in waits for its
// application's handshake and the 20 s it waits for a parameter answer: a
// stop the plug-in did not hear fails the row.
constexpr std::chrono::seconds kBelowTheRequestBounds {15};

// The processes a process started that still run.
std::vector<pid_t> childrenOf(pid_t pid)
{
    std::vector<pid_t> children;
    std::error_code error;
    for (fs::directory_iterator task("/proc/" + std::to_string(pid) + "/task", error), end; !error && task != end;
         task.increment(error)) {
        std::ifstream list(task->path() / "children");
        for (pid_t child = 0; list >> child;)
            children.push_back(child);
    }
    return children;
}

// The tool takes its stop signals itself: its main thread blocks them.
bool blocksStopSignals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigBlk:", 0) != 0)
            continue;
        const unsigned long long blocked = std::stoull(line.substr(7), nullptr, 16);
        const unsigned long long stopSignals = (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1));
        return (blocked & stopSignals) == stopSignals;
    }
    return false;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A picture of the sample photograph.
std::string picture(const ScopedTestEnvironment& environment, const std::string& name, int width, int height)
{
    const FrameImage frame = resampleFrame(loadFrameImage(QString::fromStdString(samplePhotoPath())), width,
                                           height);
    const std::string path = environment.path(name);
    fs::create_directories(fs::path(path).parent_path());
    EXPECT_TRUE(saveFrameImage(frame, QString::fromStdString(path)));
    return path;
}

// An OpenFX bundle whose render application is the stand-in: the frame at
// time 0 comes back, later frames are never answered.
std::string ofxBundleWithStandIn(ScopedTestEnvironment& environment)
{
    environment.set("OFX_FIXTURE_HOLD_LATER_FRAMES", "1");
    return copyPluginBundle(environment.path("plugin"),
                            appBundleRunning(environment.path("fixture"), OFX_FIXTURE_APPLICATION));
}

std::vector<std::string> threeOfxFrames(ScopedTestEnvironment& environment)
{
    for (int number = 0; number <= 2; ++number)
        picture(environment, "in/f" + std::to_string(number) + ".png", 24, 16);
    return {"--renders-at-once", "1", ofxBundleWithStandIn(environment), environment.path("in/f%d.png"),
            environment.path("out/f%d.png")};
}

const std::string kNeverConnects = "exec sleep 100000";

// The built application on its first start; every later start runs
// `later`, which ends with an exec.
std::string builtOnceThen(const ScopedTestEnvironment& environment, const std::string& later)
{
    const std::string started = environment.path("started-once");
    return "if [ -e '" + started + "' ]; then " + later + "; fi\n: > '" + started + "'\nexec '" + AE_PLUGIN_BUNDLE
        + "/Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain' \"$@\"";
}

// The test peer with this behaviour (see tools/vrpc-peer/PeerSlave.h) in
// place of the application.
std::string peerBehaving(const std::string& behaviour)
{
    return std::string("exec '") + VRPC_PEER + "' --log \"$2\" slave \"$1\" " + behaviour;
}

// A copy of the built After Effects bundle whose render application runs these lines.
std::string aeBundleRunningLines(const ScopedTestEnvironment& environment, const std::string& lines)
{
    return aeBundleRunning(environment, AE_PLUGIN_BUNDLE, applicationScript(environment, lines));
}

// An OpenFX bundle whose render application runs these lines, and one frame.
std::vector<std::string> ofxRunningLines(ScopedTestEnvironment& environment, const std::string& lines)
{
    const std::string application = appBundleRunning(environment.path("app"),
                                                     applicationScript(environment, lines));
    return {copyPluginBundle(environment.path("plugin"), application), picture(environment, "in/f0.png", 24, 16),
            environment.path("out/f0.png")};
}

std::vector<std::string> ofxNeverConnecting(ScopedTestEnvironment& environment)
{
    return ofxRunningLines(environment, kNeverConnects);
}

std::vector<std::string> aeNeverConnecting(ScopedTestEnvironment& environment)
{
    return {aeBundleRunningLines(environment, kNeverConnects), picture(environment, "in/f0.png", 24, 16),
            environment.path("out/f0.png")};
}

// Two frames; the application is ended between them, and its replacement
// runs `replacement`.
std::vector<std::string> aeReplacedBy(ScopedTestEnvironment& environment, const std::string& replacement)
{
    std::vector<std::string> arguments {
        "--end-application-between-frames",
        aeBundleRunningLines(environment, builtOnceThen(environment, replacement))};
    for (const char* name : {"f0.png", "f1.png"}) {
        arguments.push_back(picture(environment, std::string("in/") + name, 24, 16));
        arguments.push_back(environment.path(std::string("out/") + name));
    }
    return arguments;
}

// An After Effects bundle whose application is the test peer with this
// behaviour, and one frame.
std::vector<std::string> aeWithPeer(ScopedTestEnvironment& environment, const std::string& behaviour)
{
    return {aeBundleRunningLines(environment, peerBehaving(behaviour)), picture(environment, "in/f0.png", 24, 16),
            environment.path("out/f0.png")};
}

// True once the plug-in log holds this line `count` times.
std::function<bool(const std::string&, const ScopedTestEnvironment&, pid_t)> logHolds(const std::string& line,
                                                                                      int count = 1)
{
    return [line, count](const std::string& log, const ScopedTestEnvironment&, pid_t) {
        return countLines(log, line) >= count;
    };
}

std::string fifoOutput(const ScopedTestEnvironment& environment)
{
    const std::string output = environment.path("out/f0.png");
    EXPECT_EQ(::mkfifo(output.c_str(), 0600), 0);
    return output;
}

enum class Application { None, Running, Stopped };

struct StopCase {
    std::string name;
    std::string tool;
    int signal;
    // Prepares the case in its environment; the tool's arguments.
    std::function<std::vector<std::string>(ScopedTestEnvironment&)> arguments;
    // True once the tool waits where the case stops it, given the plug-in log.
    std::function<bool(const std::string& log, const ScopedTestEnvironment&, pid_t tool)> waiting;
    // The render application the tool runs, if any; a stopped one is stopped
    // (SIGSTOP) before the tool is signalled.
    Application application;
    // What the output folder holds afterwards; `mayHold` names what it may
    // hold besides (a frame that was painted before the application stopped).
    std::vector<std::string> holds;
    std::vector<std::string> mayHold = {};
    // How long after the signal the tool has ended.
    std::chrono::seconds endsWithin = kProcessDeadline;
};

std::string toolName(const std::string& path)
{
    return fs::path(path).filename().string();
}

TEST(StopWhileWaiting, AStopSignalEndsTheToolAtOnceAndLeavesOnlyTheFramesWritten)
{
    const std::vector<StopCase> cases = {
        {"ofx-host, a render under way",
         OFX_HOST_TOOL,
         SIGINT,
         threeOfxFrames,
         [](const std::string& log, const ScopedTestEnvironment& environment, pid_t) {
             return fileExists(environment.path("out/f0.png")) && countLines(log, kRenderSent) >= 2;
         },
         Application::Running,
         {"f0.png"}},
        {"ofx-host, the application stopped",
         OFX_HOST_TOOL,
         SIGTERM,
         threeOfxFrames,
         [](const std::string& log, const ScopedTestEnvironment& environment, pid_t) {
             return fileExists(environment.path("out/f0.png")) && countLines(log, kRenderSent) >= 2;
         },
         Application::Stopped,
         {"f0.png"}},
        {"ofx-host, a FIFO output without a reader",
         OFX_HOST_TOOL,
         SIGINT,
         [](ScopedTestEnvironment& environment) -> std::vector<std::string> {
             const std::string input = picture(environment, "in/f0.png", 24, 16);
             const std::string bundle = ofxBundleWithStandIn(environment);
             return {bundle, input, fifoOutput(environment)};
         },
         [](const std::string& log, const ScopedTestEnvironment&, pid_t) {
             return countLines(log, kRenderAnswered) >= 1;
         },
         Application::Running,
         {"f0.png"}},
        {"render-frame, a FIFO output without a reader",
         RENDER_FRAME_TOOL,
         SIGTERM,
         [](ScopedTestEnvironment& environment) -> std::vector<std::string> {
             return {picture(environment, "in/f0.png", 24, 16), fifoOutput(environment)};
         },
         [](const std::string& log, const ScopedTestEnvironment&, pid_t) {
             return countLines(log, kRenderAnswered) >= 1;
         },
         Application::Running,
         {"f0.png"}},
        {"ae-host, the dialog on the offscreen platform",
         AE_HOST_TOOL,
         SIGINT,
         [](ScopedTestEnvironment& environment) -> std::vector<std::string> {
             return {"--dialog", AE_PLUGIN_BUNDLE, picture(environment, "in/f0.png", 24, 16),
                     environment.path("out/f0.png")};
         },
         [](const std::string& log, const ScopedTestEnvironment&, pid_t) {
             return countLines(log, kDialogSent) >= 1;
         },
         Application::Running,
         {"f0.png"}},
        {"ae-host, the application stopped",
         AE_HOST_TOOL,
         SIGTERM,
         [](ScopedTestEnvironment& environment) -> std::vector<std::string> {
             std::vector<std::string> arguments {AE_PLUGIN_BUNDLE};
             for (const char* name : {"f0.png", "f1.png", "f2.png"}) {
                 arguments.push_back(picture(environment, std::string("in/") + name, 400, 400));
                 arguments.push_back(environment.path(std::string("out/") + name));
             }
             return arguments;
         },
         [](const std::string& log, const ScopedTestEnvironment& environment, pid_t) {
             return fileExists(environment.path("out/f0.png")) && countLines(log, kRenderSent) >= 2;
         },
         Application::Stopped,
         {"f0.png"},
         {"f1.png"}},
        // The plug-in's load action offers no abort: the host ends the application.
        {"ofx-host, the handshake of an application that never connects",
         OFX_HOST_TOOL,
         SIGINT,
         ofxNeverConnecting,
         logHolds(kHandshakeSent),
         Application::Running,
         {},
         {},
         kBelowTheRequestBounds},
        // The global set-up asks the host's abort while it waits.
        {"ae-host, the handshake of an application that never connects",
         AE_HOST_TOOL,
         SIGTERM,
         aeNeverConnecting,
         logHolds(kHandshakeSent),
         Application::Running,
         {},
         {},
         kBelowTheRequestBounds},
        // A render command sets the connection up anew and asks the host's abort.
        {"ae-host, the handshake of a replacement that never connects",
         AE_HOST_TOOL,
         SIGINT,
         [](ScopedTestEnvironment& environment) { return aeReplacedBy(environment, kNeverConnects); },
         logHolds(kHandshakeSent, 2),
         Application::Running,
         {"f0.png"},
         {},
         kBelowTheRequestBounds},
        // The replacement learns the host code, and that request asks the host's abort too.
        {"ae-host, the host code of a replacement that answers only the handshake",
         AE_HOST_TOOL,
         SIGTERM,
         [](ScopedTestEnvironment& environment) {
             return aeReplacedBy(environment, peerBehaving("silent-after-handshake"));
         },
         logHolds(kParamsSetupSent, 2),
         Application::Running,
         {"f0.png"},
         {},
         kBelowTheRequestBounds},
        // The parameter commands ask the host's abort while they wait, as a
        // render does; the application is one that hangs once it is set up.
        {"ae-host, the parameter set-up of an application that answers only the handshake",
         AE_HOST_TOOL,
         SIGINT,
         [](ScopedTestEnvironment& environment) { return aeWithPeer(environment, "silent-after-handshake"); },
         logHolds(kParamsSetupSent),
         Application::Running,
         {},
         {},
         kBelowTheRequestBounds},
        {"ae-host, the user-interface update of an application that answers only its set-up",
         AE_HOST_TOOL,
         SIGTERM,
         [](ScopedTestEnvironment& environment) { return aeWithPeer(environment, "silent-after-params-setup"); },
         logHolds(kUpdateUiSent),
         Application::Running,
         {},
         {},
         kBelowTheRequestBounds},
        // An application that answers its handshake and then reads nothing
        // keeps its channel taken: the set-up's request waits for it, the
        // set-down's quit message cannot reach it, and it cannot end by
        // itself. The host's abort ends the wait; the application is ended
        // without the quit message's wait for the channel or its grace.
        {"ae-host, the parameter set-up of an application that reads nothing after its handshake",
         AE_HOST_TOOL,
         SIGTERM,
         [](ScopedTestEnvironment& environment) { return aeWithPeer(environment, "deaf-after-handshake"); },
         logHolds(kParamsSetupSent),
         Application::Running,
         {},
         {},
         kBelowTheRequestBounds},
        // The same application beside it in the OpenFX host, whose load and
        // describe offer no abort: the host ends the application.
        {"ofx-host, the parameter description of an application that reads nothing after its handshake",
         OFX_HOST_TOOL,
         SIGINT,
         [](ScopedTestEnvironment& environment) {
             return ofxRunningLines(environment, peerBehaving("deaf-after-handshake"));
         },
         logHolds(kParamsSetupSent),
         Application::Running,
         {},
         {},
         kBelowTheRequestBounds},
        // Painting or waiting for the FIFO's reader: either way it ends alike.
        {"paint-image, a FIFO output without a reader",
         PAINT_IMAGE_TOOL,
         SIGINT,
         [](ScopedTestEnvironment& environment) -> std::vector<std::string> {
             return {picture(environment, "in/f0.png", 24, 16), fifoOutput(environment)};
         },
         [](const std::string&, const ScopedTestEnvironment&, pid_t tool) { return blocksStopSignals(tool); },
         Application::None,
         {"f0.png"}},
    };
    for (const StopCase& stopCase : cases) {
        SCOPED_TRACE(stopCase.name);
        ScopedTestEnvironment environment;
        environment.set("ORVEL_RPC_LOG", "1");
        environment.set("QT_QPA_PLATFORM", "offscreen");
        fs::create_directories(environment.path("out"));
        const std::vector<std::string> arguments = stopCase.arguments(environment);
        const pid_t tool = startJob(stopCase.tool, arguments, environment.path("stdout.txt"),
                                    environment.path("stderr.txt"));
        ASSERT_TRUE(waitUntil([&] { return stopCase.waiting(pluginLogText(), environment, tool); }))
            << readFile(environment.path("stderr.txt"));
        const std::vector<pid_t> applications = childrenOf(tool);
        ASSERT_EQ(applications.size(), stopCase.application == Application::None ? 0u : 1u);
        if (stopCase.application == Application::Stopped) {
            ASSERT_EQ(::kill(applications.front(), SIGSTOP), 0);
        }

        ASSERT_EQ(::kill(-tool, stopCase.signal), 0);
        const std::optional<int> status = waitForExit(tool, stopCase.endsWithin);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, 128 + stopCase.signal);

        const std::vector<std::string> errors = linesOf(readFile(environment.path("stderr.txt")));
        ASSERT_FALSE(errors.empty());
        const std::string interrupted = toolName(stopCase.tool) + ": interrupted by "
            + (stopCase.signal == SIGINT ? "SIGINT" : "SIGTERM");
        EXPECT_EQ(errors.back(), interrupted);
        for (const std::string& line : errors) {
            EXPECT_EQ(line.find("failed"), std::string::npos) << line;
            EXPECT_EQ(line.find("killed by signal"), std::string::npos) << line;
        }
        for (const pid_t application : applications)
            EXPECT_FALSE(Orvel::VRPC::processExists(application));
        // Channel files and the name file that reserves their name.
        EXPECT_EQ(namesIn(environment.path("rpc")), std::vector<std::string>());
        std::vector<std::string> outputs = namesIn(environment.path("out"));
        for (const std::string& optional : stopCase.mayHold)
            outputs.erase(std::remove(outputs.begin(), outputs.end(), optional), outputs.end());
        EXPECT_EQ(outputs, stopCase.holds);
    }
}

}  // namespace
}  // namespace Pentimor::Test
