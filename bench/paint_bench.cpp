// paint_bench: paints a sample photograph, resampled to a frame size, with the
// "Default" sliders and prints per-stage times, the stroke stages' work
// counts, the filter's peak allocation and the throughput with several frames
// painted at once. With --compare, the painted frame is compared pixel for
// pixel with a picture another build painted.
//
// paint_bench [--size WxH] [--photo FILE] [--out FILE] [--compare FILE]
//             [--at-once N,N,...] [--stroke-workers N]

#include "tools/host-support/FrameImage.h"

#include "filter/CoreBudget.h"
#include "filter/FilterCore.h"
#include "filter/StrokeContext.h"
#include "service/FilterSettingsMapping.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <malloc.h>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Pentimor::HostSupport;

// Allocation accounting: every operator new of the process is counted so the
// filter's own peak can be read around one call.
namespace {
// Live and peak byte totals for the whole process. They are atomic because throughput runs
// allocate from several threads at once.
std::atomic<std::int64_t> g_liveBytes {0};
std::atomic<std::int64_t> g_peakBytes {0};

void* countedAlloc(std::size_t size)
{
    // malloc(0) may return null, so at least one byte is requested, and a null result then always
    // means failure.
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    // The block's usable size, which can exceed size, is counted, so countedFree can subtract
    // exactly the same amount without knowing the requested size.
    const std::int64_t live = g_liveBytes += static_cast<std::int64_t>(malloc_usable_size(block));
    std::int64_t peak = g_peakBytes.load();
    // Raises the peak without a lock: a failed exchange reloads peak, and the loop ends once the
    // stored peak is at least live or the store succeeds.
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void countedFree(void* block)
{
    if (!block)
        return;
    // The same usable size that countedAlloc added is subtracted, so live returns to its earlier
    // value.
    g_liveBytes -= static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
}
}  // namespace

// Replacing the plain and array forms of operator new sends allocations made by the filter, Qt and
// the standard library through the counters.
void* operator new(std::size_t size)
{
    return countedAlloc(size);
}
void* operator new[](std::size_t size)
{
    return countedAlloc(size);
}
void operator delete(void* block) noexcept
{
    countedFree(block);
}
void operator delete[](void* block) noexcept
{
    countedFree(block);
}
// The sized deletes are replaced as well, so no delete bypasses countedFree and live never drifts
// upward.
void operator delete(void* block, std::size_t) noexcept
{
    countedFree(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    countedFree(block);
}

namespace {

using Pentimor::Filter::defaultStrokeWorkers;
using Pentimor::Filter::FilterCoreCounted;
using Pentimor::Filter::StrokeCounts;
using Clock = std::chrono::steady_clock;

struct Options {
    int width = 1920;
    int height = 1080;
    QString photo = QStringLiteral(PENTIMOR_DATA_DIR "/coffee.png");
    QString out = QStringLiteral("paint_bench.png");
    QString compare;  // a picture to compare the painted frame with
    std::vector<int> atOnce = {1, 4, 8};
    // This value is passed unchanged to FilterCoreCounted.
    int strokeWorkers = -1;  // FilterCore's own choice
};

// Time stamps of the filter's log lines during one call.
struct StageClock {
    std::mutex mutex;
    bool recording = false;
    // Each entry is a trimmed log message and the moment it arrived; stage times are the gaps
    // between consecutive entries.
    std::vector<std::pair<std::string, Clock::time_point>> marks;
};
StageClock g_stageClock;

// Installed as the Qt message handler. The time is taken before the lock, so waiting for the mutex
// does not move the mark. While recording is off, messages are dropped rather than printed.
void recordLogLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(g_stageClock.mutex);
    if (g_stageClock.recording)
        g_stageClock.marks.emplace_back(message.trimmed().toStdString(), now);
}

bool parseOptions(int argc, char* argv[], Options& options)
{
    // Arguments are read as name-value pairs; a name with no value after it ends the loop.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--size") {
            // For example, "1280x720" gives a width of 1280 and a height of 720; zero or negative
            // sizes are refused.
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2 || options.width <= 0
                || options.height <= 0)
                return false;
        } else if (name == "--photo") {
            options.photo = QString::fromLocal8Bit(value);
        } else if (name == "--out") {
            options.out = QString::fromLocal8Bit(value);
        } else if (name == "--compare") {
            options.compare = QString::fromLocal8Bit(value);
        } else if (name == "--stroke-workers") {
            // atoi yields 0 for text that is not a number.
            options.strokeWorkers = std::atoi(value);
        } else if (name == "--at-once") {
            options.atOnce.clear();
            for (const QString& part : QString::fromLocal8Bit(value).split(',', Qt::SkipEmptyParts))
                options.atOnce.push_back(part.toInt());
        } else {
            return false;
        }
    }
    // An odd argc means every name had a value: "paint_bench --size" has argc 2 and is refused.
    return argc % 2 == 1;
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// User plus system time of every thread in the process, so with parallel stroke workers it can
// exceed wall time.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// dst must already hold frame.pixels.size() bytes, because the filter writes the painted frame
// into it.
void paintInto(const FrameImage& frame, std::vector<std::uint8_t>& dst, const FilterSettings& settings,
               int strokeWorkers, StrokeCounts& counts)
{
    const std::int32_t dims[2] = {frame.width, frame.height};
    FilterCoreCounted(dims, frame.pixels.data(), dst.data(), &settings, counts, strokeWorkers);
}

void printStageTimes(Clock::time_point start, Clock::time_point end)
{
    static const std::pair<const char*, const char*> stages[] = {
        {"FO.1", "median pre-filter"},    {"FO.2", "alpha, deformation, gradients, orientation field"},
        {"FO.4", "stroke loop"},          {"FO.5", "finishing pass"},
        {"FO.8", "relief and whitening"}, {"FO.11", "compositing"},
    };
    std::printf("stage times:\n");
    // Set-up runs from the call's start to the first FO.1 mark, or to the call's end if there is
    // no such mark.
    Clock::time_point setup = end;
    for (const auto& mark : g_stageClock.marks) {
        if (mark.first == "FO.1") {
            setup = mark.second;
            break;
        }
    }
    std::printf("  %-50s %8.3f s\n", "set-up", seconds(setup - start));
    const auto& marks = g_stageClock.marks;
    for (const auto& stage : stages) {
        // A stage lasts from its first mark to the next mark of any kind. A stage whose mark is
        // the last one has no successor and is not printed.
        for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
            if (marks[i].first == stage.first) {
                std::printf("  %-50s %8.3f s\n", stage.second, seconds(marks[i + 1].second - marks[i].second));
                break;
            }
        }
    }
}

// Prints whether the painted frame has the pixels of the picture in file.
void compareWith(const FrameImage& painted, const QString& file)
{
    try {
        const FrameImage other = loadFrameImage(file);
        // The pictures count as the same only if their sizes and every byte match.
        const bool same = other.width == painted.width && other.height == painted.height
            && other.pixels == painted.pixels;
        std::printf("painted frame: %s %s\n", same ? "the same pixels as" : "DIFFERENT from", qPrintable(file));
    } catch (const std::exception& error) {
        std::printf("cannot compare: %s\n", error.what());
    }
}

void measureOneFrame(const FrameImage& frame, const FilterSettings& settings, const Options& options)
{
    std::vector<std::uint8_t> dst(frame.pixels.size());
    StrokeCounts counts;
    {
        // Marks from earlier log lines are cleared, and recording starts under the lock before the
        // filter runs.
        std::lock_guard<std::mutex> lock(g_stageClock.mutex);
        g_stageClock.marks.clear();
        g_stageClock.recording = true;
    }
    const std::int64_t baseline = g_liveBytes.load();
    // The peak is reset to the current live total, so peak minus baseline is the highest extra
    // memory held during the call.
    g_peakBytes = baseline;
    const double cpuStart = cpuSeconds();
    const Clock::time_point start = Clock::now();
    paintInto(frame, dst, settings, options.strokeWorkers, counts);
    const Clock::time_point end = Clock::now();
    const double cpu = cpuSeconds() - cpuStart;
    const std::int64_t peak = g_peakBytes.load() - baseline;
    {
        std::lock_guard<std::mutex> lock(g_stageClock.mutex);
        // Recording stops before the marks are read; printStageTimes reads them without the lock,
        // and no log line can append to them meanwhile.
        g_stageClock.recording = false;
    }

    // For example, 1920 x 1080 = 2,073,600 pixels, so a peak of 100 MiB prints about 50.6 bytes
    // per pixel.
    const double pixels = double(frame.width) * frame.height;
    std::printf("one frame: %.3f s wall, %.3f s processor time\n", seconds(end - start), cpu);
    printStageTimes(start, end);
    std::printf("strokes: %lld accepted, %lld rejected, %lld finishing\n", static_cast<long long>(counts.strokes),
                static_cast<long long>(counts.rejectedStrokes), static_cast<long long>(counts.finishingStrokes));
    std::printf("bristles painted: %lld, paint updates: %lld\n", static_cast<long long>(counts.bristles),
                static_cast<long long>(counts.paintUpdates));
    std::printf("filter peak allocation: %.1f MiB, %.1f bytes per pixel\n", peak / 1048576.0, peak / pixels);

    // dst is moved into the picture and is not used afterward.
    FrameImage painted {frame.width, frame.height, std::move(dst)};
    try {
        // A failure to write the picture is printed and does not stop the run.
        writeFrameImage(painted, options.out.toStdString());
        std::printf("painted frame: %s\n", qPrintable(options.out));
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
    }
    if (!options.compare.isEmpty())
        compareWith(painted, options.compare);
}

void measureThroughput(const FrameImage& frame, const FilterSettings& settings, int atOnce, int strokeWorkers)
{
    // The outputs are allocated before the clock starts, so the timing leaves out their
    // allocation.
    std::vector<std::vector<std::uint8_t>> outputs(static_cast<std::size_t>(atOnce),
                                                   std::vector<std::uint8_t>(frame.pixels.size()));
    std::vector<std::thread> threads;
    // A frame that fails (out of memory) is reported here, not by ending the
    // process from its thread.
    std::atomic<int> failed {0};
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < atOnce; ++i) {
        // i is captured by value, so each thread keeps its own index while the loop goes on.
        threads.emplace_back([&, i] {
            // Each thread keeps its own counts, so threads never write to a shared counter.
            StrokeCounts counts;
            try {
                paintInto(frame, outputs[static_cast<std::size_t>(i)], settings, strokeWorkers, counts);
            } catch (const std::exception&) {
                ++failed;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Wall time covers creating, running and joining all the threads; 4 frames in 2 s print 2.00
    // frames per second.
    const double wall = seconds(Clock::now() - start);
    if (failed > 0) {
        std::printf("%d at once: %d frames failed\n", atOnce, failed.load());
        return;
    }
    bool same = true;
    // Every output is compared with the first; any difference between frames painted from the same
    // input is flagged in the printed line.
    for (const auto& out : outputs)
        same = same && out == outputs.front();
    std::printf("%d at once: %.3f s, %.2f frames per second%s\n", atOnce, wall, atOnce / wall,
                same ? "" : " (outputs differ!)");
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--size WxH] [--photo FILE] [--out FILE] [--compare FILE] "
                     "[--at-once N,N,...] [--stroke-workers N]\n",
                     argv[0]);
        // Exit code 2 means bad usage, and 1 means the photograph could not be loaded.
        return 2;
    }
    // Installed before anything logs, so the filter's lines reach recordLogLine. The handler
    // replaces Qt's default output, so log messages are not printed.
    qInstallMessageHandler(&recordLogLine);
    FrameImage photo;
    try {
        photo = loadFrameImage(options.photo);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const FrameImage frame = resampleFrame(photo, options.width, options.height);
    const FilterSettings settings = Pentimor::mapFilterSettings(Pentimor::kDefaultParamSettings);
    // The cores this process may run on, as the filter counts them: under
    // taskset fewer than the machine has.
    const int cores = Pentimor::Filter::usableCores();
    std::printf("%s resampled to %d x %d, \"Default\" sliders, %d %s\n", qPrintable(options.photo), frame.width,
                frame.height, cores, cores == 1 ? "core" : "cores");
    measureOneFrame(frame, settings, options);
    // Counts of zero or less, including ones that failed to parse, are skipped.
    for (int atOnce : options.atOnce)
        if (atOnce > 0)
            measureThroughput(frame, settings, atOnce, options.strokeWorkers);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in KiB, so dividing by 1024 gives MiB.
    std::printf("process peak resident memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
