// Both test hosts as a person runs them, with their render application under
// a host's real concurrency and time bounds: many frames at once are all
// painted, a frame queued behind others is not failed by its bound, a host
// suspended at the terminal goes on when it is resumed, an oversized bound
// is held to the clock, a display that cannot be opened is treated like
// none (also on the terminal), and after every run the channel folder is empty.

#include "tests/plugins/ofx/PluginBundleCopy.h"
#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "tools/ae-host/AeHost.h"
#include "tools/host-support/FrameImage.h"
#include "VRPC/ThunkLog.h"

#include <gtest/gtest.h>

#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 64;

enum class Host { AfterEffects, OpenFx };

std::string hostName(Host host)
{
    return host == Host::AfterEffects ? "AfterEffects" : "OpenFx";
}

// A run of one host; the host is the parameter's, or OpenFx.
class HostRun : public ::testing::Test {
protected:
    explicit HostRun(Host host)
        : host_(host)
    {
        environment_.set("ORVEL_RPC_LOG", "1");
        environment_.set("PEER", binaryDir() + "/tools/vrpc-peer/vrpc-peer");
        environment_.set("PENTIMOR_RENDER_TIMEOUT", std::nullopt);
        fs::create_directories(environment_.path("rpc"));
    }

    Host host() const { return host_; }

    // The plug-in bundle of the host under test; its render application is
    // `application` (the built one when empty).
    std::string bundle(const std::string& application = {})
    {
        const std::string executable =
            application.empty() ? builtAppBundle() + "/Contents/Linux-x86-64/PentimorVideoMain" : application;
        if (host() == Host::OpenFx)
            return copyPluginBundle(environment_.path("ofx"),
                                    appBundleRunning(environment_.path("app"), executable));
        const std::string copy = environment_.path("ae/PentimorVideoAE.plugin");
        fs::create_directories(copy);
        fs::copy(binaryDir() + "/bundles/PentimorVideoAE.plugin", copy, fs::copy_options::recursive);
        const std::string inside = copy
            + "/Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain";
        fs::remove(inside);
        fs::create_symlink(executable, inside);
        return copy;
    }

    // A render application that is the test peer with this behaviour.
    std::string peerApplication(const std::string& behaviour)
    {
        const std::string path = environment_.path("peer-application.sh");
        writeFile(path, "#!/bin/sh\nexec \"$PEER\" slave \"$1\" " + behaviour + "\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    // A small picture.
    std::string picture(int width = 40, int height = 30)
    {
        const FrameImage frame = resampleFrame(loadFrameImage(QString::fromStdString(samplePhotoPath())), width,
                                               height);
        const std::string path = environment_.path("in/frame_0001.png");
        fs::create_directories(environment_.path("in"));
        EXPECT_TRUE(saveFrameImage(frame, QString::fromStdString(path)));
        return path;
    }

    // The command line that paints `frames` frames at once: ofx-host on a
    // numbered sequence, ae-host with one host thread per frame.
    std::vector<std::string> manyAtOnce(const std::string& bundlePath, int frames)
    {
        const std::string first = picture();
        if (host() == Host::AfterEffects)
            return {AE_HOST_TOOL, "--threads", std::to_string(frames),
                    bundlePath,   first,       environment_.path("out/frame_0001.png")};
        for (int number = 2; number <= frames; ++number) {
            char name[32];
            std::snprintf(name, sizeof name, "in/frame_%04d.png", number);
            fs::copy_file(first, environment_.path(name));
        }
        return {OFX_HOST_TOOL,
                "--renders-at-once",
                std::to_string(frames),
                bundlePath,
                environment_.path("in/frame_%04d.png"),
                environment_.path("out/frame_%04d.png")};
    }

    // Frames the run wrote: one per frame for ofx-host, one for ae-host.
    int writtenFrames() const
    {
        std::error_code error;
        int count = 0;
        for (fs::directory_iterator entry(environment_.path("out"), error), end; !error && entry != end;
             entry.increment(error))
            ++count;
        return count;
    }

    // The text of the application logs ("Orvel_<n>.log") in the test's log folder.
    static std::string applicationLogText()
    {
        std::string text;
        std::error_code error;
        for (fs::directory_iterator entry(Orvel::VRPC::logFolder(), error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().filename().string().rfind("Orvel_", 0) == 0)
                text += readFile(entry->path().string());
        }
        return text;
    }

    int expectedFrames(int frames) const { return host_ == Host::AfterEffects ? 1 : frames; }

    // Starts a tool; its process id. Standard output and error go to files.
    pid_t start(const std::vector<std::string>& command)
    {
        std::vector<char*> argv;
        for (const std::string& argument : command)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, environment_.path("stdout.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, environment_.path("stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(error, 0) << command[0];
        return pid;
    }

    int run(const std::vector<std::string>& command)
    {
        return runToEnd(command[0], std::vector<std::string>(command.begin() + 1, command.end()),
                        environment_.path("stdout.txt"), environment_.path("stderr.txt"));
    }

    std::string errors() const { return readFile(environment_.path("stderr.txt")); }

    // Nothing of the run is left in the channel folder: no channel file and
    // no name reservation.
    std::vector<std::string> leftInChannelFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(environment_.path("rpc")))
            names.push_back(entry.path().filename().string());
        return names;
    }

    const Host host_;
    ScopedTestEnvironment environment_;
};

class RenderBounds : public HostRun, public ::testing::WithParamInterface<Host> {
protected:
    RenderBounds()
        : HostRun(GetParam())
    {
    }
};

TEST_P(RenderBounds, SixtyFourFramesAtOnceAreAllPainted)
{
    EXPECT_EQ(run(manyAtOnce(bundle(), kFrames)), 0) << errors();
    EXPECT_EQ(writtenFrames(), expectedFrames(kFrames));
    EXPECT_EQ(leftInChannelFolder(), std::vector<std::string>());
}

// The application answers one frame every 300 ms, in order; 16 frames wait
// far longer than the 2 s bound altogether, each much less from its turn.
// (The test peer describes no parameters, so the After Effects host runs in
// this process, from its global set-up straight to the render.)
TEST_P(RenderBounds, AFrameQueuedBehindOthersIsNotFailedByItsBound)
{
    constexpr int kQueued = 16;
    environment_.set("PENTIMOR_RENDER_TIMEOUT", "2");
    const std::string bundlePath = bundle(peerApplication("slow-renders"));
    if (host() == Host::OpenFx) {
        EXPECT_EQ(run(manyAtOnce(bundlePath, kQueued)), 0) << errors();
        EXPECT_EQ(writtenFrames(), kQueued);
    } else {
        AeTestHost::AeHostOptions options;
        options.bundle = bundlePath;
        options.threads = kQueued;
        std::ostringstream out;
        std::ostringstream hostErrors;
        AeTestHost::AeHost ae(options, out, hostErrors);
        ae.load();
        ASSERT_EQ(ae.command(PF_Cmd_GLOBAL_SETUP), PF_Err_NONE) << hostErrors.str();
        FrameImage painted;
        EXPECT_EQ(ae.render(loadFrameImage(QString::fromStdString(picture())), painted), PF_Err_NONE)
            << hostErrors.str();
        EXPECT_FALSE(painted.pixels.empty());
        EXPECT_EQ(ae.command(PF_Cmd_GLOBAL_SETDOWN), PF_Err_NONE);
        ae.unload();
    }
    EXPECT_EQ(leftInChannelFolder(), std::vector<std::string>());
}

// A host stopped at the terminal (Ctrl-Z, here SIGSTOP) while its frame is
// being painted, for longer than the render bound, goes on when it is
// resumed and gets its frame. The bound's count is the plug-ins' shared code;
// ofx-host is the host process stopped here (ae-host would need parameters
// the test peer does not describe).
class SuspendedHost : public HostRun {
protected:
    SuspendedHost()
        : HostRun(Host::OpenFx)
    {
    }
};

TEST_F(SuspendedHost, AHostSuspendedLongerThanTheBoundGetsItsFrame)
{
    environment_.set("PENTIMOR_RENDER_TIMEOUT", "4");
    const std::string release = environment_.path("release");
    environment_.set("PEER", binaryDir() + "/tools/vrpc-peer/vrpc-peer");
    environment_.set("PEER_HOLD", release);
    const pid_t tool = start(manyAtOnce(bundle(peerApplication("hold-render")), 1));
    ASSERT_TRUE(waitUntil([&] { return fileExists(release + ".held"); })) << errors();
    ASSERT_EQ(::kill(tool, SIGSTOP), 0);
    // Stopped well beyond the bound.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    ASSERT_EQ(::kill(tool, SIGCONT), 0);
    writeFile(release, "");
    EXPECT_EQ(waitForExit(tool), std::optional<int>(0)) << errors();
    EXPECT_EQ(writtenFrames(), 1);
    EXPECT_EQ(leftInChannelFolder(), std::vector<std::string>());
}

// Bounds beyond what the clock counts are held to its largest; the frame is
// painted (before, it failed at once or had no bound at all).
TEST_P(RenderBounds, ABoundBeyondTheClockIsHeldToItsLargest)
{
    const std::string bundlePath = bundle();
    for (const char* seconds : {"9223372036", "10000000000", "9223372036854775807", "99999999999999999999"}) {
        environment_.set("PENTIMOR_RENDER_TIMEOUT", seconds);
        fs::remove_all(environment_.path("out"));
        EXPECT_EQ(run(manyAtOnce(bundlePath, 1)), 0) << seconds << ": " << errors();
        EXPECT_EQ(writtenFrames(), 1) << seconds;
    }
    EXPECT_EQ(leftInChannelFolder(), std::vector<std::string>());
}

// A display that cannot be opened (a stale DISPLAY of an ssh session) is
// treated like none: the application paints on the offscreen platform and
// says so once in the plug-in log. As without a display, the terminal shows
// nothing of the application's log: its header and Qt's warning about the
// display stay in the application log.
TEST_P(RenderBounds, AStaleDisplayPaintsAndStaysInTheLog)
{
    // A socket path in the test's own folder: no X server can listen there.
    const std::string display = environment_.path("no-x-server");
    environment_.set("QT_QPA_PLATFORM", std::nullopt);
    environment_.set("WAYLAND_DISPLAY", std::nullopt);
    environment_.set("DISPLAY", display);
    EXPECT_EQ(run(manyAtOnce(bundle(), 1)), 0) << errors();
    EXPECT_EQ(writtenFrames(), 1);
    EXPECT_EQ(countLines(pluginLogText(), "[VMain] no display (DISPLAY=" + display + " cannot be opened)"), 1);
    const std::string applicationLog = applicationLogText();
    for (const std::string& line :
         {std::string(40, '*'), std::string("Active Log Rules:"), "could not connect to display " + display}) {
        EXPECT_EQ(errors().find(line), std::string::npos) << line << " in\n" << errors();
        EXPECT_NE(applicationLog.find(line), std::string::npos) << line << " not in\n" << applicationLog;
    }
    EXPECT_EQ(leftInChannelFolder(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Hosts, RenderBounds, ::testing::Values(Host::AfterEffects, Host::OpenFx),
                         [](const auto& info) { return hostName(info.param); });

}  // namespace
}  // namespace Pentimor::Test
