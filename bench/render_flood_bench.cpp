// render_flood_bench: N frames sent at once to the render application, from N
// host threads, over the plug-ins' connection code: the time until every
// frame is back, frames per second, and the application's most threads and
// peak memory. A fresh application for every N. Prints figures, asserts
// nothing.
//
// render_flood_bench [--app BUNDLE] [--size WxH] [--photo FILE] [--at-once N,N,...]
//   --app      the PentimorVideoMain.app to drive (default: the one built here),
//              e.g. the build of another commit for a before/after figure

#include "tools/host-support/FrameImage.h"
#include "tools/host-support/ProcessStatus.h"
#include "tools/render-frame/RenderSession.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace Pentimor::HostSupport;
using namespace Pentimor::RenderFrame;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string app = PENTIMOR_APP_BUNDLE;
    int width = 1920;
    int height = 1080;
    QString photo = QStringLiteral(PENTIMOR_DATA_DIR "/coffee.png");
    std::vector<int> atOnce = {1, 8, 32};
};

bool parseOptions(int argc, char* argv[], Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--app") {
            options.app = value;
        } else if (name == "--size") {
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2 || options.width <= 0
                || options.height <= 0)
                return false;
        } else if (name == "--photo") {
            options.photo = QString::fromLocal8Bit(value);
        } else if (name == "--at-once") {
            options.atOnce.clear();
            for (const QString& part : QString::fromLocal8Bit(value).split(',', Qt::SkipEmptyParts))
                if (part.toInt() > 0)
                    options.atOnce.push_back(part.toInt());
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.atOnce.empty();
}

// A folder of its own for the channel files and logs of one run.
struct RunFolder {
    fs::path path;
    RunFolder()
    {
        std::string name = (fs::temp_directory_path() / "render-flood-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("no temporary folder");
        path = name;
    }
    ~RunFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void measure(const Options& options, const FrameImage& frame, int atOnce)
{
    const RunFolder folder;
    RenderSession session({options.app, (folder.path / "orvel-bench").string(),
                           (folder.path / "OrvelRPC.log").string(), (folder.path / "Orvel.log").string()});
    const pid_t app = pid_t(session.master().applicationPid());
    const long long idleKiB = processStatusField(app, "VmHWM").value_or(0);
    const long long idleThreads = processStatusField(app, "Threads").value_or(0);

    ThreadCountSampler sampler(app);
    int failed = 0;
    std::vector<std::thread> hosts;
    std::vector<int> painted(std::size_t(atOnce), 0);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < atOnce; ++i)
        hosts.emplace_back([&, i] {
            try {
                session.render(frame);
                painted[std::size_t(i)] = 1;
            } catch (const std::exception&) {
            }
        });
    for (std::thread& host : hosts)
        host.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long long mostThreads = sampler.stop();
    for (int ok : painted)
        failed += 1 - ok;
    const long long peakKiB = processStatusField(app, "VmHWM").value_or(0);
    std::printf(
        "%3d at once: %7.2f s, %6.2f frames/s, threads %lld idle, %lld most, peak memory %lld MiB (idle %lld MiB)%s\n",
        atOnce, seconds, atOnce / seconds, idleThreads, mostThreads, peakKiB / 1024, idleKiB / 1024,
        failed ? (", " + std::to_string(failed) + " FAILED").c_str() : "");
    session.master().quit(std::chrono::seconds(30));
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--app BUNDLE] [--size WxH] [--photo FILE] [--at-once N,N,...]\n",
                     argv[0]);
        return 2;
    }
    // The render application is a Qt widgets program; without a display it runs offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        const FrameImage frame = resampleFrame(loadFrameImage(options.photo), options.width, options.height);
        std::printf("render_flood_bench: %dx%d frames, application %s\n", frame.width, frame.height,
                    options.app.c_str());
        for (int atOnce : options.atOnce)
            measure(options, frame, atOnce);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_flood_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
