// plugin_bench: frames through the After Effects plug-in's render path, loaded
// by the ae-host test host, against a vrpc-peer Slave that echoes every frame,
// compared in the same run with memcpy of the request and reply bytes; then
// ae-host and render-frame painting a 1920 x 1080 photograph with the real
// render application. Prints figures, asserts nothing.
#include "tools/ae-host/AeHost.h"
#include "tools/ae-host/HostRecords.h"

#include "tools/host-support/FrameImage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

using namespace Pentimor::HostSupport;
using Pentimor::AeTestHost::AeHost;
using Pentimor::AeTestHost::AeHostOptions;
using Pentimor::AeTestHost::hostLayer;

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 20;
// The threads of the second measurement all share one loaded host.
constexpr int kHostThreads = 4;
constexpr std::size_t kValuesText = 3000;  // about the size of the effect's values text

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A copy of the built bundle whose render application echoes every frame.
std::string echoBundle(const fs::path& folder)
{
    const fs::path bundle = folder / "PentimorVideoAE.plugin";
    // No earlier copy is removed first, because the folder is new for each process id.
    fs::copy(PENTIMOR_AE_BUNDLE, bundle, fs::copy_options::recursive);
    const fs::path application = bundle
        / "Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain";
    fs::remove(application);
    std::ofstream(application) << "#!/bin/sh\nexec '" << VRPC_PEER << "' slave \"$1\" echo >/dev/null\n";
    chmod(application.c_str(), 0755);
    return bundle.string();
}

// pixels is declared before def, so it is constructed first and def's pointer refers to live
// memory. Copying a Layer would leave the copy's def pointing at the original's pixels.
struct Layer {
    std::vector<std::uint8_t> pixels;
    PF_LayerDef def;

    Layer()
        : pixels(std::size_t(kWidth) * kHeight * 4)
        , def(hostLayer(kWidth, kHeight, kWidth * 4, pixels.data(), 0))
    {
    }
};

double memcpyPerFrame()
{
    // Request: 40 + 3000 + 8,294,400 = 8,297,440 bytes; reply: 8 + 8,294,400 = 8,294,408 bytes.
    // The reply copy goes back into from, which is large enough to hold it.
    const std::size_t request = 40 + kValuesText + std::size_t(kWidth) * kHeight * 4;
    const std::size_t reply = 8 + std::size_t(kWidth) * kHeight * 4;
    std::vector<char> from(request, 1), to(request);
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        std::memcpy(to.data(), from.data(), request);
        std::memcpy(from.data(), to.data(), reply);
    }
    return secondsSince(start) / kFrames;
}

void echoFrames(const fs::path& folder)
{
    AeHostOptions options;
    options.bundle = echoBundle(folder);
    // The host's normal output is swallowed, and its errors still reach stderr.
    std::ostringstream quiet;
    AeHost host(options, quiet, std::cerr);
    host.load();
    // Global setup comes after loading and before any render; global setdown follows the last
    // render.
    host.command(PF_Cmd_GLOBAL_SETUP);
    Layer input;
    std::mt19937 random(1);
    // A fixed seed gives the same input on every run.
    for (std::uint8_t& byte : input.pixels)
        byte = static_cast<std::uint8_t>(random());
    Layer output;
    host.renderLayers(input.def, output.def);  // the first render also asks for the parameter ids

    Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        host.renderLayers(input.def, output.def);
    // The average per frame over kFrames renders from one thread.
    const double serial = secondsSince(start) / kFrames;

    std::vector<Layer> outputs(kHostThreads);
    std::vector<std::thread> threads;
    start = Clock::now();
    for (Layer& layer : outputs)
        threads.emplace_back([&] {
            for (int frame = 0; frame < kFrames; ++frame)
                host.renderLayers(input.def, layer.def);
        });
    for (std::thread& thread : threads)
        thread.join();
    // The total time is spread over every frame from every thread: 20 x 4 = 80 frames.
    const double threaded = secondsSince(start) / (kFrames * kHostThreads);
    host.command(PF_Cmd_GLOBAL_SETDOWN);

    const double copies = memcpyPerFrame();
    std::cout << "1920x1080 frame through the plug-in to the echo Slave: " << serial * 1e3 << " ms, "
              << serial / copies << " x memcpy of request and reply (" << copies * 1e3 << " ms)\n";
    std::cout << "the same with " << kHostThreads << " host threads at once: " << threaded * 1e3
              << " ms per frame, " << threaded / copies << " x memcpy\n";
}

// The command runs through the shell. A nonzero status is reported, but its time is still
// returned.
double runSeconds(const std::string& command)
{
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0)
        std::cerr << "plugin_bench: failed: " << command << "\n";
    return secondsSince(start);
}

void paintedPhotograph(const fs::path& folder)
{
    const std::string photo = std::string(PENTIMOR_DATA_DIR) + "/coffee.png";
    if (!fs::exists(photo)) {
        std::cout << "no sample photograph: the painting comparison is left out\n";
        return;
    }
    const std::string input = (folder / "coffee-1080p.png").string();
    saveFrameImage(resampleFrame(loadFrameImage(QString::fromStdString(photo)), kWidth, kHeight),
                   QString::fromStdString(input));
    // The paths are single-quoted for the shell, and the tool's output is discarded.
    const std::string aeHost = std::string(AE_HOST) + " '" + PENTIMOR_AE_BUNDLE + "' '" + input + "' '"
        + (folder / "ae.png").string() + "' >/dev/null 2>&1";
    const std::string renderFrame = std::string(RENDER_FRAME) + " '" + input + "' '" + (folder / "rf.png").string()
        + "' >/dev/null 2>&1";
    // The best of three whole runs is kept for each tool.
    double ae = 1e9, rf = 1e9;
    for (int run = 0; run < 3; ++run) {
        ae = std::min(ae, runSeconds(aeHost));
        rf = std::min(rf, runSeconds(renderFrame));
    }
    std::cout << "painting a 1920x1080 photograph, best of 3 whole runs: ae-host " << ae << " s, render-frame "
              << rf << " s (" << (ae / rf - 1) * 100 << " %)\n";
}

}  // namespace

int main()
{
    // The process id in the name keeps concurrent runs from sharing a folder.
    const fs::path folder = fs::temp_directory_path() / ("plugin_bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    setenv("ORVEL_RPC_DIR", folder.c_str(), 1);
    // These variables are set before any child starts, so every child inherits them; XDG_DATA_HOME
    // directs per-user data files into the private folder.
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    // Without a display, Qt's offscreen platform is chosen; an overwrite flag of 0 keeps a value
    // the caller already set.
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    echoFrames(folder);
    paintedPhotograph(folder);
    std::error_code ignored;
    // This form reports errors through the code instead of throwing, so clean-up cannot fail the
    // run.
    fs::remove_all(folder, ignored);
    return 0;
}
