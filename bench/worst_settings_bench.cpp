// worst_settings_bench: paints a sample photograph, resampled to a frame size,
// with the slider values inside their ranges that cost the filter most, each
// alone and combined, and prints the time, processor time and peak memory of
// each against the "Default" sliders. Every case runs in a child process of
// its own, so that its peak memory is its own, and is stopped at a time
// limit. Prints figures, asserts nothing.
//
// worst_settings_bench [--size WxH] [--photo FILE] [--limit SECONDS] [--only NAME]

#include "tools/host-support/FrameImage.h"
#include "tools/host-support/ProcessStatus.h"

#include "filter/FilterCore.h"
#include "service/FilterSettingsMapping.h"
#include "service/ParamSettings.h"

#include <QString>
#include <QtGlobal>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Pentimor::HostSupport;

namespace {

using namespace Pentimor;
using Clock = std::chrono::steady_clock;

struct Options {
    int width = 1920;
    int height = 1080;
    QString photo = QStringLiteral(PENTIMOR_DATA_DIR "/coffee.png");
    double limitSeconds = 300;
    std::string only;
};

// One case: the "Default" sliders with some set to the end of their range
// that costs most.
struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, std::int32_t>> sliders;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> table = {
        {"Default", {}},
        {"thinnest hair", {{slotOf(ParamThicknessHair), 10}}},
        {"densest hair", {{slotOf(ParamDensityHair), 100}}},
        {"thickest strokes", {{slotOf(ParamThicknessStroke), 100}}},
        {"longest strokes", {{slotOf(ParamLengthStroke), 100}}},
        {"longest length factor", {{slotOf(ParamFactor), 10}}},
        {"longest minimum length", {{slotOf(ParamMinLengthStroke), 100}}},
        {"widest median region", {{slotOf(ParamRegion), 15}}},
        {"finest finishing", {{slotOf(ParamFinishing), 100}}},
        {"finest tolerance", {{slotOf(ParamToleranceStroke), 5}}},
        {"widest spread", {{slotOf(ParamSpreadStroke), 100}}},
        {"finest deformation", {{slotOf(ParamDeformationAmount), 100}, {slotOf(ParamDeformationDetail), 25}}},
        {"thickest strokes of thinnest, densest hair",
         {{slotOf(ParamThicknessStroke), 100}, {slotOf(ParamThicknessHair), 10}, {slotOf(ParamDensityHair), 100}}},
        {"longest, thickest strokes",
         {{slotOf(ParamThicknessStroke), 100}, {slotOf(ParamLengthStroke), 100}, {slotOf(ParamFactor), 10}}},
        {"combined",
         {{slotOf(ParamThicknessHair), 10},
          {slotOf(ParamDensityHair), 100},
          {slotOf(ParamThicknessStroke), 100},
          {slotOf(ParamLengthStroke), 100},
          {slotOf(ParamFactor), 10},
          {slotOf(ParamRegion), 15},
          {slotOf(ParamFinishing), 100},
          {slotOf(ParamToleranceStroke), 5},
          {slotOf(ParamSpreadStroke), 100},
          {slotOf(ParamDeformationAmount), 100},
          {slotOf(ParamDeformationDetail), 25}}},
    };
    return table;
}

bool parseOptions(int argc, char* argv[], Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--size") {
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2 || options.width <= 0
                || options.height <= 0)
                return false;
        } else if (name == "--photo") {
            options.photo = QString::fromLocal8Bit(value);
        } else if (name == "--limit") {
            options.limitSeconds = std::atof(value);
        } else if (name == "--only") {
            options.only = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.limitSeconds > 0;
}

// What a case cost: wall time of the filter call, the child's processor time
// and peak resident memory (photo and process included).
struct Figures {
    double seconds = 0;
    double processorSeconds = 0;
    long long peakKiB = 0;
};

// The child's part: paints the frame once and writes the call's wall time to `out`.
[[noreturn]] void paintCase(const FrameImage& frame, const Case& paintCase, int out)
{
    ParamSettings sliders = kDefaultParamSettings;
    for (const auto& [slot, value] : paintCase.sliders)
        sliders[slot] = value;
    const FilterSettings settings = mapFilterSettings(sliders);
    std::vector<std::uint8_t> painted(frame.pixels.size());
    const std::int32_t dims[2] = {frame.width, frame.height};

    const Clock::time_point start = Clock::now();
    FilterCore(dims, frame.pixels.data(), 0, painted.data(), 0, 0, &settings);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const bool written = write(out, &seconds, sizeof seconds) == ssize_t(sizeof seconds);
    _exit(written ? 0 : 1);
}

// Runs one case in a child process; its figures, or none when it was stopped
// at the limit (then the peak so far is in `stoppedPeakKiB`).
std::optional<Figures> runCase(const FrameImage& frame, const Case& paintCase, double limitSeconds,
                               long long& stoppedPeakKiB)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        ::paintCase(frame, paintCase, channel[1]);
    }
    close(channel[1]);
    const Clock::time_point start = Clock::now();
    int status = 0;
    rusage usage {};
    while (child > 0 && wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > limitSeconds) {
            stoppedPeakKiB = processStatusField(child, "VmHWM").value_or(0);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(channel[0]);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Figures figures;
    const bool read = ::read(channel[0], &figures.seconds, sizeof figures.seconds)
        == ssize_t(sizeof figures.seconds);
    close(channel[0]);
    if (child <= 0 || !read)
        return std::nullopt;
    figures.processorSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    figures.peakKiB = usage.ru_maxrss;
    return figures;
}

void dropLogLine(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--size WxH] [--photo FILE] [--limit SECONDS] [--only NAME]\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(&dropLogLine);
    FrameImage frame;
    try {
        frame = resampleFrame(loadFrameImage(options.photo), options.width, options.height);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%s resampled to %d x %d, each case stopped after %.0f s\n", qPrintable(options.photo),
                frame.width, frame.height, options.limitSeconds);
    // The ratios to "Default": of the wall time, and of the processor time,
    // which a loaded machine changes less.
    std::printf("%-44s %9s %9s %8s %8s %11s\n", "case", "time (s)", "cpu (s)", "x time", "x cpu", "peak (MiB)");
    std::fflush(stdout);
    std::optional<Figures> defaults;
    for (const Case& paintCase : cases()) {
        if (!options.only.empty() && options.only != paintCase.name && std::string("Default") != paintCase.name)
            continue;
        long long stoppedPeakKiB = 0;
        const std::optional<Figures> figures = runCase(frame, paintCase, options.limitSeconds, stoppedPeakKiB);
        if (!figures) {
            const std::string over = "> " + std::to_string(int(options.limitSeconds));
            const std::string overRatio =
                defaults ? "> " + std::to_string(int(options.limitSeconds / defaults->seconds)) : "-";
            std::printf("%-44s %9s %9s %8s %8s %11.1f (stopped)\n", paintCase.name, over.c_str(), "-",
                        overRatio.c_str(), "-", stoppedPeakKiB / 1024.0);
        } else {
            if (!defaults)
                defaults = figures;
            std::printf("%-44s %9.2f %9.2f %8.1f %8.1f %11.1f\n", paintCase.name, figures->seconds,
                        figures->processorSeconds, figures->seconds / defaults->seconds,
                        figures->processorSeconds / defaults->processorSeconds, figures->peakKiB / 1024.0);
        }
        std::fflush(stdout);
    }
    return 0;
}
