// ofx_plugin_bench: the OpenFX plug-in's pixel conversions on a 1920 x 1080
// window at every depth against memcpy of the bytes each reads and writes; one
// 1080p frame through the plug-in (loaded by ofx-host's host) to a vrpc-peer
// Slave that echoes it, against memcpy of the request and reply bytes; then
// ofx-host and render-frame painting the same 1080p photograph with the real
// render application. Prints figures, asserts nothing.
#include "tools/ofx-host/HostSession.h"

#include "plugins/ofx/PixelConversion.h"

#include "tools/host-support/FrameImage.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace Pentimor::HostSupport;

// posix_spawn takes the environment explicitly, so runMs hands each child this process's own
// environment through this declaration.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Every figure in this file uses this window: the conversions, the echoed frame and the photograph
// both tools paint.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// kRuns is the best-of count for timings inside this process; kToolRuns counts whole tool runs, of
// which the median is printed.
constexpr int kRuns = 15;
constexpr int kToolRuns = 3;

using Clock = std::chrono::steady_clock;

// The best of several runs, in milliseconds.
double bestMs(int runs, const std::function<void()>& work)
{
    // Starting this high means the first run always replaces it; with runs of zero or less the
    // function returns 1e300.
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        // Keeping the minimum drops the runs that were slowed by cold caches or by the scheduler.
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

double memcpyMs(std::size_t bytes)
{
    // Constructing both vectors writes every byte, so the timed copies do not pay for first-touch
    // page faults.
    std::vector<char> from(bytes, 1), to(bytes);
    return bestMs(kRuns, [&] { std::memcpy(to.data(), from.data(), bytes); });
}

void conversions()
{
    std::printf("pixel conversions, %d x %d RGBA window (best of %d)\n", kWidth, kHeight, kRuns);
    FrameImage frame;
    frame.width = kWidth;
    frame.height = kHeight;
    // Four bytes per pixel, so 1920 x 1080 x 4 = 8,294,400 bytes.
    frame.pixels.resize(std::size_t(kWidth) * kHeight * 4);
    for (std::size_t index = 0; index < frame.pixels.size(); ++index)
        frame.pixels[index] = std::uint8_t(index * 2654435761u >> 24);
    // Holds the packed result, one byte per channel, so it is as large as the 8-bit frame.
    std::vector<std::uint8_t> argb(frame.pixels.size());
    for (int depth : {1, 2, 4}) {
        Pentimor::OfxTestHost::ImageBuffer buffer =
            Pentimor::OfxTestHost::ImageBuffer::fromFrame(frame, Pentimor::OfxTestHost::ImageLayout {depth, 4});
        // The HostImage points at the buffer's memory and row stride, so the buffer must outlive
        // it; both live only within this pass of the loop.
        Pentimor::OFX::HostImage image {depth, 4, buffer.bounds(), buffer.rowBytes(), buffer.data()};
        const OfxRectI window = buffer.bounds();
        const std::size_t hostBytes = std::size_t(kWidth) * kHeight * 4 * depth;
        // The baseline copies as many bytes as one conversion touches, host image plus packed
        // buffer: at depth 2 that is 16,588,800 + 8,294,400 = 24,883,200 bytes.
        const double copy = memcpyMs(hostBytes + argb.size());
        const double in = bestMs(kRuns, [&] { Pentimor::OFX::hostImageToArgb(image, window, argb.data()); });
        const double out = bestMs(kRuns, [&] { Pentimor::OFX::argbToHostImage(argb.data(), image, window); });
        std::printf("  %d byte(s)/channel: hostImageToArgb %.2f ms (%.2fx memcpy), argbToHostImage %.2f ms "
                    "(%.2fx memcpy); memcpy of %zu bytes %.2f ms\n",
                    depth, in, in / copy, out, out / copy, hostBytes + argb.size(), copy);
    }
}

// A copy of the built bundle whose render application echoes every frame.
std::string echoBundle(const fs::path& folder)
{
    const fs::path bundle = folder / "PentimorVideoOFX.ofx.bundle";
    // A bundle left behind by an earlier run is removed first, because fs::copy fails on files
    // that already exist when it is not told to overwrite them.
    fs::remove_all(bundle);
    fs::copy(OFX_BUNDLE, bundle, fs::copy_options::recursive);
    const fs::path application = bundle
        / "Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain";
    // The built application is deleted and a shell script is written in its place, under the same
    // name.
    fs::remove(application);
    // The script execs vrpc-peer as an echoing slave on the first argument it is given and
    // discards its output. The temporary stream closes at the end of this statement, so the file
    // is complete before chmod.
    std::ofstream(application) << "#!/bin/sh\nexec '" << VRPC_PEER << "' slave \"$1\" echo >/dev/null\n";
    // Without the execute bits the plug-in could not launch the script.
    chmod(application.c_str(), 0755);
    return bundle.string();
}

void echoFrame(const fs::path& folder)
{
    Pentimor::OfxTestHost::HostSession session(echoBundle(folder));
    // Rendering is only attempted after the plug-in has started.
    if (session.start() != kOfxStatOK) {
        std::printf("echo frame: the plug-in did not start\n");
        return;
    }
    FrameImage frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.pixels.assign(std::size_t(kWidth) * kHeight * 4, 200);
    Pentimor::OfxTestHost::RenderJob job;
    job.source = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(
        Pentimor::OfxTestHost::ImageBuffer::fromFrame(frame, {}));
    job.output = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(kWidth, kHeight,
                                                                      Pentimor::OfxTestHost::ImageLayout {});
    job.window = job.source->bounds();
    // The render's result is not checked; only its time is kept.
    const double render = bestMs(kRuns, [&] { session.render(job); });
    // This is the frame's byte count (8,294,400), not a count of rows.
    const std::size_t rows = frame.pixels.size();
    // The pixels go out in the request and come back in the reply, plus 40 and 8 bytes: 2 x
    // 8,294,400 + 48 = 16,588,848.
    const double copy = memcpyMs(2 * rows + 40 + 8);
    std::printf("one %d x %d 8-bit frame through the plug-in to an echoing Slave: %.2f ms, %.2fx memcpy of the "
                "request and reply bytes (%.2f ms)\n",
                kWidth, kHeight, render, render / copy, copy);
}

// Wall time of one whole child process, from spawn to exit, in milliseconds, or -1 if it cannot be
// spawned.
double runMs(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The tools' standard output and error go to /dev/null, so they do not mix with the printed
    // figures.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so process creation and start-up are counted.
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return -1;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Timing ends when the child exits; its exit status is not examined.
    waitpid(pid, &status, 0);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void paintPhoto(const fs::path& folder)
{
    const FrameImage photo =
        loadFrameImage(QString::fromStdString(std::string(PENTIMOR_DATA_DIR) + "/coffee.png"));
    // An empty pixel buffer is taken to mean the photograph could not be read.
    if (photo.pixels.empty()) {
        std::printf("no sample photograph in %s\n", PENTIMOR_DATA_DIR);
        return;
    }
    const std::string in = (folder / "photo-1080p.png").string();
    // The resampled photograph is saved once, so every run of both tools reads the same file.
    saveFrameImage(resampleFrame(photo, kWidth, kHeight), QString::fromStdString(in));
    std::vector<double> host, master;
    for (int run = 0; run < kToolRuns; ++run) {
        // The two tools alternate run by run, so a shift in machine load falls on both.
        host.push_back(runMs({OFX_HOST, OFX_BUNDLE, in, (folder / "ofx-host.png").string()}));
        master.push_back(runMs({RENDER_FRAME, in, (folder / "render-frame.png").string()}));
    }
    std::sort(host.begin(), host.end());
    std::sort(master.begin(), master.end());
    // The median of the sorted times; with three runs this is index 1. A failed spawn's -1 sorts
    // first.
    const double h = host[host.size() / 2], m = master[master.size() / 2];
    std::printf("painting a %d x %d photograph (median of %d whole runs): ofx-host %.0f ms, render-frame %.0f ms, "
                "ofx-host %+.1f %%\n",
                kWidth, kHeight, kToolRuns, h, m, (h / m - 1.0) * 100.0);
}

}  // namespace

int main()
{
    // Line buffering makes each figure appear as soon as it is printed, even when the output is
    // piped.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const fs::path folder = fs::temp_directory_path() / "ofx_plugin_bench";
    fs::create_directories(folder);
    conversions();
    echoFrame(folder);
    paintPhoto(folder);
    // The copied bundle, photograph and painted outputs are all removed together.
    fs::remove_all(folder);
    return 0;
}
