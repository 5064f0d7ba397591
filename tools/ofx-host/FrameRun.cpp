#include "FrameRun.h"

#include "FrameRate.h"
#include "OtherSuites.h"
#include "PluginLog.h"

#include "tools/host-support/InputsAndOutputs.h"
#include "tools/host-support/OutputFile.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <filesystem>
#include <future>
#include <iomanip>
#include <sstream>
#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::OfxTestHost {

const std::uint8_t kOutputMarker[4] = {255, 255, 0, 255};

namespace {

using Clock = std::chrono::steady_clock;

OfxRectI windowFor(const HostOptions& options, int width, int height)
{
    const ImageLayout& l = options.layout;
    return options.window ? *options.window
                          : OfxRectI {l.originX, l.originY, l.originX + width, l.originY + height};
}

struct Frame {
    std::string input;
    std::string output;
    RenderJob job;
    // What the plug-in said while it painted the frame, as written lines.
    std::string messages;
    std::future<OfxStatus> status;
};

// Renders the frame on the calling thread, keeping what the plug-in says
// meanwhile for the frame's outcome; a failure is noted in `failed`.
OfxStatus renderFrame(HostSession& session, Frame& frame, std::atomic<bool>& failed)
{
    const KeptMessages kept;
    const OfxStatus status = session.render(frame.job);
    frame.messages = kept.text();
    if (status != kOfxStatOK)
        failed = true;
    return status;
}

void prepareFrame(Frame& frame, const HostOptions& options, OfxTime time)
{
    const FrameImage source = loadFrameImage(QString::fromStdString(frame.input));
    frame.job.time = time;
    frame.job.source = std::make_shared<ImageBuffer>(ImageBuffer::fromFrame(source, options.layout));
    frame.job.output = std::make_shared<ImageBuffer>(source.width, source.height, options.layout);
    frame.job.output->fill(kOutputMarker);
    frame.job.window = windowFor(options, source.width, source.height);
}

// "frame 3 of 75, 0.72 frames/s, 100.0 s left: <output>"; the first frame's
// line has no rate yet.
void reportProgress(std::ostream& messages, std::size_t done, std::size_t count, const FrameRate& rate,
                    const std::string& output)
{
    std::ostringstream line;
    line << "ofx-host: frame " << done << " of " << count;
    if (rate.framesPerSecond() > 0)
        line << ", " << std::fixed << std::setprecision(2) << rate.framesPerSecond() << " frames/s, "
             << std::setprecision(1) << rate.secondsLeft(count - done) << " s left";
    line << ": " << output << "\n";
    // One write: the plug-in's messages come from render threads meanwhile.
    messages << line.str();
}

// The renders of a run that has failed are given up, until the run has
// ended: the session may render again after it.
class RunAbort {
public:
    explicit RunAbort(HostSession& session)
        : session_(session)
    {
    }
    ~RunAbort() { session_.setRendersAborted(false); }
    RunAbort(const RunAbort&) = delete;
    RunAbort& operator=(const RunAbort&) = delete;

    void abort() { session_.setRendersAborted(true); }

private:
    HostSession& session_;
};

// What the plug-in said about the failed frame, then the action and its
// status; the plug-in log's last line only when the plug-in said nothing
// (with frames in flight beside it, that line may be another frame's).
std::string failureReport(const Frame& frame, OfxStatus status)
{
    const std::string failed = "ofx-host: OfxImageEffectActionRender of " + frame.input + " failed with status "
        + std::to_string(status) + "\n";
    if (!frame.messages.empty())
        return frame.messages + failed;
    return failed + pluginLogReport();
}

}  // namespace

std::int64_t checkPictures(const HostOptions& options, const PicturePairs& pictures)
{
    refuseOutputsThatAreInputs(pictures);
    std::int64_t mostPixels = 0;
    for (const auto& picture : pictures) {
        const std::string& input = picture.first;
        const QSize size = checkPictureSize(QString::fromStdString(input));
        mostPixels = std::max(mostPixels, std::int64_t(size.width()) * size.height());
        const ImageLayout& l = options.layout;
        const OfxRectI bounds {l.originX, l.originY, l.originX + size.width(), l.originY + size.height()};
        const OfxRectI w = windowFor(options, size.width(), size.height());
        if (w.x1 > w.x2 || w.y1 > w.y2 || w.x1 < bounds.x1 || w.y1 < bounds.y1 || w.x2 > bounds.x2
            || w.y2 > bounds.y2)
            throw std::invalid_argument("the window " + std::to_string(w.x1) + "," + std::to_string(w.y1) + ","
                                        + std::to_string(w.x2) + "," + std::to_string(w.y2)
                                        + " does not lie inside the image of " + input);
    }
    for (const auto& picture : pictures)
        prepareOutput(picture.second);
    return mostPixels;
}

PicturePairs withoutExistingOutputs(const PicturePairs& pictures)
{
    PicturePairs left;
    for (const auto& picture : pictures) {
        std::error_code error;
        if (!std::filesystem::exists(picture.second, error))
            left.push_back(picture);
    }
    return left;
}

bool paintFrames(HostSession& session, const HostOptions& options, int rendersAtOnce, const PicturePairs& pictures,
                 std::ostream& messages, const std::function<bool()>& stopped)
{
    const Clock::time_point start = Clock::now();
    const std::size_t count = pictures.size();
    // Declared before the frames, whose renders note their failures here
    // and are aborted until the last of them has ended.
    std::atomic<bool> failed {false};
    RunAbort runAbort(session);
    // std::deque keeps its elements in place as others come and go, so a
    // render may hold on to its frame.
    std::deque<Frame> running;
    FrameRate rate;
    std::size_t next = 0;
    // The failure of the first frame that could not be read. No frame starts
    // after it; the frames under way, all before it, are finished and written
    // first, then it ends the run.
    std::exception_ptr unreadable;
    for (std::size_t done = 0; done < count; ++done) {
        // No frame starts once one has failed or could not be read: the run ends with it.
        while (!unreadable && !failed && next < count && running.size() < std::size_t(rendersAtOnce)
               && !(stopped && stopped())) {
            Frame& frame = running.emplace_back();
            frame.input = pictures[next].first;
            frame.output = pictures[next].second;
            try {
                prepareFrame(frame, options, options.firstTime + double(next));
            } catch (...) {
                unreadable = std::current_exception();
                running.pop_back();
                break;
            }
            frame.status = std::async(std::launch::async,
                                      [&session, &frame, &failed] { return renderFrame(session, frame, failed); });
            ++next;
        }
        if (running.empty()) {
            if (unreadable)
                std::rethrow_exception(unreadable);
            return false;
        }
        Frame& frame = running.front();
        const OfxStatus status = frame.status.get();
        if (status != kOfxStatOK) {
            // The frames after it are given up; whatever they failed with
            // (the same end of the render application, say) is not shown again.
            runAbort.abort();
            // A frame the host aborted because it was stopped is no failure.
            if (!(stopped && stopped()))
                messages << failureReport(frame, status);
            return false;
        }
        messages << frame.messages;
        writeFrameImage(frame.job.output->toFrame(), frame.output, stopped);
        rate.written(std::chrono::duration<double>(Clock::now() - start).count());
        reportProgress(messages, done + 1, count, rate, frame.output);
        running.pop_front();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::ostringstream summary;
    summary << "ofx-host: painted " << count << " frame" << (count == 1 ? "" : "s") << " in " << std::fixed
            << std::setprecision(1) << seconds << " s (" << std::setprecision(2)
            << (seconds > 0 ? double(count) / seconds : 0.0) << " frames/s)\n";
    messages << summary.str();
    return true;
}

}  // namespace Pentimor::OfxTestHost
