#include "FrameRun.h"

#include "PluginLog.h"

#include <QImageReader>
#include <QString>

#include <chrono>
#include <filesystem>
#include <future>
#include <iomanip>
#include <stdexcept>

namespace OfxTestHost {

const std::uint8_t kOutputMarker[4] = {255, 255, 0, 255};

namespace {

using Clock = std::chrono::steady_clock;

OfxRectI windowFor(const HostOptions& options, int width, int height)
{
    const ImageLayout& l = options.layout;
    return options.window ? *options.window : OfxRectI{l.originX, l.originY, l.originX + width, l.originY + height};
}

std::string temporaryName(const std::string& output)
{
    const std::filesystem::path path(output);
    return (path.parent_path() / ("." + path.filename().string() + ".partial.png")).string();
}

struct Frame {
    std::string input;
    std::string output;
    RenderJob job;
    std::future<OfxStatus> status;
};

Frame prepareFrame(const HostOptions& options, const std::pair<std::string, std::string>& picture, OfxTime time)
{
    const FrameImage source = loadFrameImage(QString::fromStdString(picture.first));
    if (source.pixels.empty())
        throw std::runtime_error("cannot read " + picture.first);
    Frame frame{picture.first, picture.second, {}, {}};
    frame.job.time = time;
    frame.job.source = std::make_shared<ImageBuffer>(ImageBuffer::fromFrame(source, options.layout));
    frame.job.output = std::make_shared<ImageBuffer>(source.width, source.height, options.layout);
    frame.job.output->fill(kOutputMarker);
    frame.job.window = windowFor(options, source.width, source.height);
    return frame;
}

void writeOutput(const Frame& frame)
{
    const std::string temporary = temporaryName(frame.output);
    if (!saveFrameImage(frame.job.output->toFrame(), QString::fromStdString(temporary)))
        throw std::runtime_error("cannot write " + frame.output);
    std::error_code error;
    std::filesystem::rename(temporary, frame.output, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + frame.output);
    }
}

}  // namespace

void checkPictures(const HostOptions& options, const std::vector<std::pair<std::string, std::string>>& pictures)
{
    for (const auto& [input, output] : pictures) {
        const std::filesystem::path folder = std::filesystem::absolute(output).parent_path();
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            throw std::invalid_argument("the folder of " + output + " does not exist");
        QImageReader reader(QString::fromStdString(input));
        const QSize size = reader.size();
        if (!reader.canRead() || !size.isValid())
            throw std::invalid_argument("cannot read the picture " + input);
        const ImageLayout& l = options.layout;
        const OfxRectI bounds{l.originX, l.originY, l.originX + size.width(), l.originY + size.height()};
        const OfxRectI w = windowFor(options, size.width(), size.height());
        if (w.x1 > w.x2 || w.y1 > w.y2 || w.x1 < bounds.x1 || w.y1 < bounds.y1 || w.x2 > bounds.x2 || w.y2 > bounds.y2)
            throw std::invalid_argument("the window " + std::to_string(w.x1) + "," + std::to_string(w.y1) + "," +
                                        std::to_string(w.x2) + "," + std::to_string(w.y2) +
                                        " does not lie inside the image of " + input);
    }
}

bool paintFrames(HostSession& session, const HostOptions& options,
                 const std::vector<std::pair<std::string, std::string>>& pictures, std::ostream& messages,
                 const std::function<bool()>& stopped)
{
    const Clock::time_point start = Clock::now();
    const std::size_t count = pictures.size();
    std::size_t done = 0;
    while (done < count) {
        if (stopped && stopped())
            return false;
        std::vector<Frame> batch;
        for (std::size_t index = done; index < count && batch.size() < std::size_t(options.rendersAtOnce); ++index)
            batch.push_back(prepareFrame(options, pictures[index], options.firstTime + double(index)));
        for (Frame& frame : batch)
            frame.status = std::async(std::launch::async, [&session, &frame] { return session.render(frame.job); });
        for (Frame& frame : batch) {
            const OfxStatus status = frame.status.get();
            if (status != kOfxStatOK) {
                messages << "ofx-host: OfxImageEffectActionRender of " << frame.input << " failed with status "
                         << status << "\nofx-host: plug-in log: " << lastPluginLogLine() << "\n";
                for (Frame& rest : batch) {
                    if (rest.status.valid())
                        rest.status.wait();
                }
                return false;
            }
        }
        for (const Frame& frame : batch) {
            writeOutput(frame);
            ++done;
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            const double rate = seconds > 0 ? double(done) / seconds : 0.0;
            messages << "ofx-host: frame " << done << " of " << count << ", " << std::fixed << std::setprecision(2)
                     << rate << " frames/s, " << std::setprecision(1)
                     << (rate > 0 ? double(count - done) / rate : 0.0) << " s left: " << frame.output << "\n";
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    messages << "ofx-host: painted " << count << " frame" << (count == 1 ? "" : "s") << " in " << std::fixed
             << std::setprecision(1) << seconds << " s (" << std::setprecision(2)
             << (seconds > 0 ? double(count) / seconds : 0.0) << " frames/s)\n";
    return true;
}

}  // namespace OfxTestHost
