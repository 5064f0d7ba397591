// Both plug-ins, driven by the libraries of ae-host and ofx-host, against test
// copies of their bundles whose render application misbehaves: it cannot
// start, hangs, dies at a given request or while it holds several frames, or
// breaks the connection protocol.
// Each case fails its command with a message saying why (as soon as the
// application has ended, not after a time-out), the next command works with
// a new application where one can start, and nothing is left behind: no
// process, no channel file, no picture.

#include "tests/plugins/ofx/PluginBundleCopy.h"
#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/LoaderLock.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tools/ae-host/AeHost.h"
#include "tools/ofx-host/FrameRun.h"
#include "tools/ofx-host/HostSession.h"

#include "hostapi/ofx/OfxNames.h"

#include <gtest/gtest.h>

#include <QString>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;
using AeTestHost::AeHost;
using AeTestHost::AeHostOptions;
using Clock = std::chrono::steady_clock;

// Where the fault strikes. FramesAtOnce: the host's own frames painted at
// once (ofx-host's frame run, ae-host's host threads), the application
// killed from outside, as the system's out-of-memory killer does, while it
// holds one and the others wait for it.
enum class Step { Start, Render, Edit, FramesAtOnce, None };

constexpr int kFramesAtOnce = 4;

struct FaultCase {
    const char* name;
    // Shell lines the application runs before the real one takes over.
    const char* fault;
    // The fault strikes on every start (else on the first only).
    bool everyStart;
    bool executable;
    Step step;
    // What the failure's message says.
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& fault)
{
    return out << fault.name;
}

const char* const kPeer = "exec \"$PEER\" slave \"$1\" ";

// A count met with the reply slot free, whatever caused it.
const char* const kCountWithSlotFree =
    "render application broke the connection protocol: it announced an answer it had not written or had written "
    "out of turn, or made room for more than one answer in a channel that holds one";

const FaultCase kCases[] = {
    {"ExitsAtStart", "exit 1", true, true, Step::Start, "render application exited with status 1"},
    {"CrashesAtStart", "ulimit -c 0; kill -SEGV $$", true, true, Step::Start,
     "render application was killed by signal 11"},
    {"IsNotExecutable", "", true, false, Step::Start, "cannot be started: Permission denied"},
    {"SleepsBeforeConnecting", "exec sleep 600", true, true, Step::Start,
     "render application did not answer within 30 s"},
    {"StopsDuringARender", "stop-on-render", false, true, Step::Render,
     "render application did not answer within 5 s"},
    {"IsKilledDuringARender", "kill-on-render", false, true, Step::Render,
     "render application was killed by signal 9"},
    {"IsKilledDuringAnEdit", "kill-on-edit", false, true, Step::Edit, "render application was killed by signal 9"},
    {"IsKilledWhileFramesAreInFlight", "hold-render", false, true, Step::FramesAtOnce,
     "render application was killed by signal 9"},
    {"EndsJustBeforeTheNextCommand", "exit-after-render", false, true, Step::None, ""},
    {"RefusesARender", "refuse-first-render", false, true, Step::Render,
     "did not paint the frame: the render queue is full"},
    {"PostsCountsWithoutAnAnswer", "count-on-render", false, true, Step::Render, kCountWithSlotFree},
    {"PostsCountsAfterAStrayAnswer", "count-held-on-render", false, true, Step::Render, kCountWithSlotFree},
    {"RaisesItsReplySlot", "raise-slot-on-render", false, true, Step::Render,
     "render application broke the connection protocol: it made room for more than one answer in a channel that "
     "holds one"},
    // Its answer is written whole, but meets the plug-in as a count without
    // an answer would: the text names both.
    {"RaisesItsReplySlotByOne", "raise-slot-by-one-on-render", false, true, Step::Render, kCountWithSlotFree},
    {"FloodsMessagesThatAnswerNoRequest", "flood-on-render", false, true, Step::Render,
     "render application broke the connection protocol: it sent 10 messages that answer no request"},
};

// The application's executable: a script that runs the fault, then (where
// the fault lets it) the real render application.
std::string faultScript(const ScopedTestEnvironment& environment, const FaultCase& fault)
{
    const std::string marker = environment.path("fault-done");
    const std::string faultLines = std::string(fault.fault).find(' ') == std::string::npos && *fault.fault
        ? kPeer + std::string(fault.fault)
        : std::string(fault.fault);
    std::ostringstream script;
    script << "#!/bin/sh\necho started >> '" << environment.path("starts") << "'\n";
    if (fault.everyStart)
        script << faultLines << "\n";
    else
        script << "if [ ! -e '" << marker << "' ]; then : > '" << marker << "'; " << faultLines << "; fi\n";
    script << "exec '" << builtAppBundle() << "/Contents/Linux-x86-64/PentimorVideoMain' \"$@\"\n";
    const std::string path = environment.path("application.sh");
    writeFile(path, script.str());
    ::chmod(path.c_str(), fault.executable ? 0755 : 0644);
    return path;
}

// How often the application was started.
int applicationStarts(const ScopedTestEnvironment& environment)
{
    return countLines(readFile(environment.path("starts")), "started");
}

// The children of this process that still run (the render applications).
std::vector<pid_t> runningChildren()
{
    std::vector<pid_t> children;
    const std::string parent = "\nPPid:\t" + std::to_string(::getpid()) + "\n";
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string status = readFile(entry.path().string() + "/status");
        if (status.find(parent) != std::string::npos && status.find("State:\tZ") == std::string::npos)
            children.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
    }
    return children;
}

int channelFiles(const std::string& folder)
{
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.file_size() > 0)
            ++count;
    return count;
}

FrameImage testPicture()
{
    FrameImage frame;
    frame.width = 24;
    frame.height = 16;
    for (int byte = 0; byte < frame.width * frame.height * 4; ++byte)
        frame.pixels.push_back(byte % 4 == 0 ? 255 : static_cast<std::uint8_t>(byte * 37));
    return frame;
}

// Kills the render application with SIGKILL once the plug-in has sent
// `renders` renders, all waiting for it; gives up (killing nothing) after
// the deadline of waitUntil.
class KillWhenInFlight {
public:
    explicit KillWhenInFlight(int renders)
        : thread_([this, renders] { run(renders); })
    {
    }
    ~KillWhenInFlight()
    {
        if (thread_.joinable())
            thread_.join();
    }
    KillWhenInFlight(const KillWhenInFlight&) = delete;
    KillWhenInFlight& operator=(const KillWhenInFlight&) = delete;

    // When the application was killed; none before (or when it was not).
    std::optional<Clock::time_point> killedAt()
    {
        if (thread_.joinable())
            thread_.join();
        return killedAt_;
    }

private:
    void run(int renders)
    {
        const auto sent = [renders] {
            return countLines(pluginLogText(), "send_message_sync() : type = 5 [M2S_Render]") >= renders;
        };
        if (!waitUntil(sent))
            return;
        for (const pid_t child : runningChildren())
            ::kill(child, SIGKILL);
        killedAt_ = Clock::now();
    }

    std::optional<Clock::time_point> killedAt_;
    std::thread thread_;
};

// One plug-in under one of its hosts: the steps of the table and what the
// host shows of a failure.
class PluginDriver {
public:
    virtual ~PluginDriver() = default;
    virtual bool start() = 0;
    virtual bool render() = 0;
    virtual bool edit() = 0;
    // kFramesAtOnce frames painted at once as the host's own tool does; what
    // the tool shows of a failure goes to runReport().
    virtual bool paintFramesAtOnce() = 0;
    virtual std::string runReport() = 0;
    // Ends the effect and unloads the plug-in.
    virtual void end() = 0;
    // What the host shows of the last failure.
    virtual std::string shownFailure() = 0;
};

class AfterEffectsDriver final : public PluginDriver {
public:
    // Unloads the plug-in without global set-down when the effect was not ended.
    ~AfterEffectsDriver() override
    {
        if (host_)
            host_->unload();
    }

    AfterEffectsDriver(const ScopedTestEnvironment& environment, const std::string& application, int threads = 1)
    {
        const std::string bundle = environment.path("ae/PentimorVideoAE.plugin");
        fs::create_directories(bundle);
        fs::copy(binaryDir() + "/bundles/PentimorVideoAE.plugin", bundle, fs::copy_options::recursive);
        const std::string executable = bundle
            + "/Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain";
        fs::remove(executable);
        fs::create_symlink(application, executable);
        AeHostOptions options;
        options.bundle = bundle;
        options.threads = threads;
        host_ = std::make_unique<AeHost>(options, out_, errors_);
        host_->load();
    }

    // Global set-up alone: the application of a fault case describes no
    // parameters a host could add.
    bool start() override { return succeeded(host_->command(PF_Cmd_GLOBAL_SETUP)); }
    bool render() override
    {
        FrameImage painted;
        const bool ok = succeeded(host_->render(testPicture(), painted));
        EXPECT_EQ(painted.pixels.empty(), !ok) << "a failed render leaves no picture";
        return ok;
    }
    // An edit of the first parameter (the application of a fault case
    // describes none).
    bool edit() override
    {
        PF_UserChangedParamExtra changed {1};
        return succeeded(host_->command(PF_Cmd_USER_CHANGED_PARAM, &changed));
    }
    // One frame on the host threads the driver was made with.
    bool paintFramesAtOnce() override { return render(); }
    std::string runReport() override { return errors_.str(); }
    void end() override
    {
        host_->command(PF_Cmd_GLOBAL_SETDOWN);
        host_->unload();
    }
    std::string shownFailure() override { return failure_; }

private:
    // The host reports a failed command with its error and return_msg.
    bool succeeded(PF_Err error)
    {
        if (error == PF_Err_NONE)
            return true;
        EXPECT_EQ(error, PF_Interrupt_CANCEL);
        // The failing command's out_data (unless a frame set-down came after it).
        const PF_OutData& out = host_->lastOutData();
        if (out.return_msg[0] != '\0') {
            EXPECT_TRUE(out.out_flags & PF_OutFlag_DISPLAY_ERROR_MESSAGE);
        }
        failure_ = errors_.str();
        return false;
    }

    std::ostringstream out_;
    std::ostringstream errors_;
    std::unique_ptr<AeHost> host_;
    std::string failure_;
};

class OpenFxDriver final : public PluginDriver {
public:
    OpenFxDriver(const ScopedTestEnvironment& environment, const std::string& application)
        : environment_(environment)
    {
        const std::string appBundle = appBundleRunning(environment.path("ofx-app"), application);
        session_ = std::make_unique<Pentimor::OfxTestHost::HostSession>(
            copyPluginBundle(environment.path("ofx"), appBundle));
    }

    bool start() override { return session_->start() == kOfxStatOK; }
    bool render() override
    {
        Pentimor::OfxTestHost::RenderJob job;
        job.time = frame_++;
        job.source = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(
            Pentimor::OfxTestHost::ImageBuffer::fromFrame(testPicture(), Pentimor::OfxTestHost::ImageLayout {}));
        job.output = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(24, 16,
                                                                          Pentimor::OfxTestHost::ImageLayout {});
        job.window = job.source->bounds();
        return session_->render(job) == kOfxStatOK;
    }
    // A batch of user edits that names no single parameter (the application
    // of a fault case describes none).
    bool edit() override
    {
        return session_->beginInstanceChanged(kOfxChangeUserEdited) == kOfxStatOK
            && session_->endInstanceChanged(kOfxChangeUserEdited) == kOfxStatOK;
    }
    // A clip of kFramesAtOnce pictures through ofx-host's frame run.
    bool paintFramesAtOnce() override
    {
        Pentimor::OfxTestHost::PicturePairs pictures;
        fs::create_directories(environment_.path("clip"));
        for (int frame = 0; frame < kFramesAtOnce; ++frame) {
            const std::string input = environment_.path("clip/in" + std::to_string(frame) + ".png");
            EXPECT_TRUE(saveFrameImage(testPicture(), QString::fromStdString(input)));
            pictures.emplace_back(input, environment_.path("clip/out" + std::to_string(frame) + ".png"));
        }
        const bool painted = Pentimor::OfxTestHost::paintFrames(*session_, Pentimor::OfxTestHost::HostOptions {},
                                                                kFramesAtOnce, pictures, report_);
        frame_ += kFramesAtOnce;
        return painted;
    }
    std::string runReport() override { return report_.str(); }
    void end() override { session_.reset(); }
    bool pressAbout() { return session_->press("about") == kOfxStatOK; }
    // The plug-in writes what it shows through the message suite to its log too.
    std::string shownFailure() override { return pluginLogText(); }

private:
    const ScopedTestEnvironment& environment_;
    std::unique_ptr<Pentimor::OfxTestHost::HostSession> session_;
    int frame_ = 0;
    std::ostringstream report_;
};

enum class Plugin { AfterEffects, OpenFx };

// The test's folders and the variables the fault scripts and the plug-ins read.
class FaultEnvironment : public ScopedTestEnvironment {
public:
    FaultEnvironment()
    {
        set("ORVEL_RPC_LOG", "1");
        set("PEER", binaryDir() + "/tools/vrpc-peer/vrpc-peer");
        // A stopped application is taken for hung after 5 s.
        set("PENTIMOR_RENDER_TIMEOUT", "5");
        // A held render is never released.
        set("PEER_HOLD", path("never"));
    }
};

std::unique_ptr<PluginDriver> makeDriver(Plugin plugin, const ScopedTestEnvironment& environment,
                                         const std::string& application, int threads = 1)
{
    if (plugin == Plugin::AfterEffects)
        return std::make_unique<AfterEffectsDriver>(environment, application, threads);
    return std::make_unique<OpenFxDriver>(environment, application);
}

std::string pluginName(Plugin plugin)
{
    return plugin == Plugin::AfterEffects ? "AfterEffects" : "OpenFx";
}

class ApplicationFault : public ::testing::TestWithParam<std::tuple<Plugin, FaultCase>> {
protected:
    std::unique_ptr<PluginDriver> driver(const std::string& application, int threads)
    {
        return makeDriver(std::get<Plugin>(GetParam()), environment_, application, threads);
    }

    FaultEnvironment environment_;
};

TEST_P(ApplicationFault, FailsWithItsReasonRecoversAndLeavesNothing)
{
    const FaultCase& fault = std::get<FaultCase>(GetParam());
    std::unique_ptr<PluginDriver> plugin = driver(faultScript(environment_, fault),
                                                  fault.step == Step::FramesAtOnce ? kFramesAtOnce : 1);

    const Clock::time_point begin = Clock::now();
    bool failed = false;
    switch (fault.step) {
    case Step::Start:
        failed = !plugin->start();
        break;
    case Step::Render:
        ASSERT_TRUE(plugin->start());
        failed = !plugin->render();
        break;
    case Step::Edit:
        ASSERT_TRUE(plugin->start());
        failed = !plugin->edit();
        break;
    case Step::FramesAtOnce: {
        ASSERT_TRUE(plugin->start());
        KillWhenInFlight killer(kFramesAtOnce);
        failed = !plugin->paintFramesAtOnce();
        const Clock::time_point end = Clock::now();
        const std::optional<Clock::time_point> killed = killer.killedAt();
        ASSERT_TRUE(killed) << "the frames were not all sent: " << pluginLogText();
        // The run ends soon after the application's death, without a new
        // application: it does not wait for one's start or handshake (30 s).
        EXPECT_LT(end - *killed, std::chrono::seconds(15));
        EXPECT_EQ(applicationStarts(environment_), 1);
        // Every frame failed with that death; the tool says so once.
        EXPECT_EQ(countLines(plugin->runReport(), fault.message), 1) << plugin->runReport();
        break;
    }
    case Step::None:
        ASSERT_TRUE(plugin->start());
        ASSERT_TRUE(plugin->render());
        break;
    }
    RecordProperty("seconds_until_failure",
                   std::to_string(std::chrono::duration<double>(Clock::now() - begin).count()));
    EXPECT_EQ(failed, fault.step != Step::None);
    if (failed) {
        EXPECT_NE(plugin->shownFailure().find(fault.message), std::string::npos) << plugin->shownFailure();
    }

    if (fault.step != Step::Start) {
        EXPECT_TRUE(plugin->render()) << "the next command works with a new application: "
                                      << plugin->shownFailure();
    }
    plugin->end();
    EXPECT_TRUE(waitUntil([] { return runningChildren().empty(); }));
    EXPECT_EQ(channelFiles(environment_.path("rpc")), 0);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Plugin, FaultCase>>& info)
{
    return pluginName(std::get<Plugin>(info.param)) + std::get<FaultCase>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationFault,
                         ::testing::Combine(::testing::Values(Plugin::AfterEffects, Plugin::OpenFx),
                                            ::testing::ValuesIn(kCases)),
                         caseName);

// A host that unloads the plug-in holds the dynamic loader's lock while the
// plug-in's destructors end its connection and join the receiver thread. The
// first message that answers no request raises an alert on that thread, with
// the product lines of the plug-in's bundle: it is shown while the lock is
// held, so such an unload never waits for it. The plug-in's module was
// loaded before; its application floods at the render, which is sent only
// once the lock is held.
class AlertWhileUnloading : public ::testing::TestWithParam<Plugin> {
protected:
    FaultEnvironment environment_;
};

TEST_P(AlertWhileUnloading, TheReceiverShowsItsAlertWithoutTheLoaderLock)
{
    const FaultCase flood {"Floods", "flood-on-render", false, true, Step::Render, ""};
    std::unique_ptr<PluginDriver> plugin = makeDriver(GetParam(), environment_, faultScript(environment_, flood));
    ASSERT_TRUE(plugin->start());

    std::promise<void> unloading;
    std::future<bool> rendered = std::async(std::launch::async, [&plugin, unloadingNow = unloading.get_future()] {
        unloadingNow.wait();
        return plugin->render();
    });
    const auto shown = [] { return countLines(pluginLogText(), "Unexpected message from slave, id:") > 0; };
    bool shownDuringTheUnload = false;
    whileUnloadingAModule([&] {
        unloading.set_value();
        // Bounded: without the mend the alert waits until this returns.
        shownDuringTheUnload = waitUntil(shown);
    });
    EXPECT_TRUE(shownDuringTheUnload) << "the alert waited for the loader's lock held by the unload: "
                                      << pluginLogText();
    // The flood then ends the connection as a breach; the alert carries
    // the plug-in's product lines.
    EXPECT_FALSE(rendered.get());
    const std::string log = pluginLogText();
    EXPECT_NE(log.find(GetParam() == Plugin::AfterEffects ? "Product: \tPentimorVideoAE"
                                                          : "Product: \tPentimorVideoOFX"),
              std::string::npos)
        << log;

    plugin->end();
    EXPECT_TRUE(waitUntil([] { return runningChildren().empty(); }));
    EXPECT_EQ(channelFiles(environment_.path("rpc")), 0);
}

INSTANTIATE_TEST_SUITE_P(Plugins, AlertWhileUnloading, ::testing::Values(Plugin::AfterEffects, Plugin::OpenFx),
                         [](const ::testing::TestParamInfo<Plugin>& info) { return pluginName(info.param); });

// The real application, with the test's folders.
class HealthyApplication : public ::testing::Test {
protected:
    HealthyApplication() { environment_.set("ORVEL_RPC_LOG", "1"); }

    std::string application() const { return builtAppBundle() + "/Contents/Linux-x86-64/PentimorVideoMain"; }

    ScopedTestEnvironment environment_;
};

// A host that unloads the plug-in without global set-down (or exits so):
// the application is told to quit and ends by itself, without the grace
// period of a stop, and nothing is left behind.
TEST_F(HealthyApplication, UnloadWithoutSetDownQuitsTheApplication)
{
    {
        AfterEffectsDriver plugin(environment_, application());
        ASSERT_TRUE(plugin.start());
        ASSERT_TRUE(plugin.render());
    }  // unloaded without PF_Cmd_GLOBAL_SETDOWN
    EXPECT_TRUE(runningChildren().empty());
    EXPECT_EQ(channelFiles(environment_.path("rpc")), 0);
    const std::string log = pluginLogText();
    EXPECT_NE(log.find("M2S_Quit"), std::string::npos) << log;
    EXPECT_NE(log.find("[S]: [VMain] Finish"), std::string::npos) << log;
}

// On a machine without a display the application starts on the offscreen
// platform and paints; its About box answers at once that it cannot be shown.
TEST_F(HealthyApplication, WithoutADisplayPaintsAndRefusesItsAboutBox)
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment_.set(name, std::nullopt);
    OpenFxDriver plugin(environment_, application());
    ASSERT_TRUE(plugin.start());
    EXPECT_TRUE(plugin.render());
    EXPECT_FALSE(plugin.pressAbout());
    EXPECT_NE(plugin.shownFailure().find("no display"), std::string::npos) << plugin.shownFailure();
    EXPECT_NE(plugin.shownFailure().find("[S]: [VMain] no display"), std::string::npos);
    plugin.end();
    EXPECT_TRUE(waitUntil([] { return runningChildren().empty(); }));
}

}  // namespace
}  // namespace Pentimor::Test
