// paint-image [options] <input> <output> [width height]
// Paints a picture with the filter alone, in this process, with the sliders
// of a preset ("Default" unless told; --list-presets names them), and writes
// the result. With a size, the picture is first resampled to fit it. SIGINT
// or SIGTERM ends it with one line saying so and the exit status 128 + the
// signal, leaving no partial output.

#include "tools/host-support/ChoiceNames.h"
#include "tools/host-support/CommandLine.h"
#include "tools/host-support/FrameImage.h"
#include "tools/host-support/InputsAndOutputs.h"
#include "tools/stop-signals/StopSignals.h"

#include "filter/FilterCore.h"
#include "service/FilterSettingsMapping.h"
#include "service/PresetList.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <new>
#include <stdexcept>

using namespace Pentimor::HostSupport;
using Pentimor::ScopedStopAction;
using Pentimor::StopSignals;

namespace {

// The widest or highest size a resize may ask for; the size as a whole must
// also fit one render message, like every frame the tools paint.
constexpr long long kLargestSide = 1 << 16;

struct Options {
    std::string preset = "Default";
    bool stretch = false;
    bool listPresets = false;
    std::string input;
    std::string output;
    int width = 0;  // 0: the picture's own size
    int height = 0;
};

void silenceFilterLog(QtMsgType, const QMessageLogContext&, const QString&) {}

CommandLine paintImageCommandLine(Options& options)
{
    CommandLine line("paint-image", "<input> <output> [width height]",
                     "Paints a picture with the filter alone, in this process, without the render application\n"
                     "(for checking the filter; ofx-host paints photos and clips as the plug-in does). The input\n"
                     "is PNG, JPEG or TIFF, turned upright by its orientation tag; the output's extension (.png,\n"
                     ".jpg, .jpeg, .tif, .tiff) gives its format, and its folder is created when missing. With\n"
                     "width and height the picture is first resampled to fit inside them, keeping its aspect\n"
                     "ratio (with --stretch, to exactly that size).\n");
    line.option("--preset", "NAME", "the preset whose sliders paint (any case; see --list-presets)", "Default",
                [&](const std::string& value) { options.preset = value; });
    line.flag("--list-presets", "print the presets and exit", [&] { options.listPresets = true; });
    line.flag("--stretch", "resample to exactly width x height, not keeping the aspect ratio",
              [&] { options.stretch = true; });
    return line;
}

void takePositionals(Options& options, const std::vector<std::string>& positionals)
{
    if (options.listPresets) {
        if (!positionals.empty())
            throw std::invalid_argument("--list-presets takes no pictures");
        return;
    }
    if (positionals.size() != 2 && positionals.size() != 4)
        throw std::invalid_argument("needs <input> <output> and optionally width and height");
    options.input = positionals[0];
    options.output = positionals[1];
    if (positionals.size() == 4) {
        options.width = int(wholeNumberOption("width", positionals[2], 1, kLargestSide));
        options.height = int(wholeNumberOption("height", positionals[3], 1, kLargestSide));
    }
}

// The size the picture is painted at: the asked size, or the largest that
// fits inside it with the picture's aspect ratio.
void resize(FrameImage& frame, const Options& options)
{
    if (options.width == 0)
        return;
    int width = options.width;
    int height = options.height;
    if (!options.stretch) {
        const std::int64_t byWidth = std::int64_t(width) * frame.height;
        const std::int64_t byHeight = std::int64_t(height) * frame.width;
        if (byWidth < byHeight)
            height = int(std::max<std::int64_t>(1, (byWidth + frame.width / 2) / frame.width));
        else
            width = int(std::max<std::int64_t>(1, (byHeight + frame.height / 2) / frame.height));
    }
    checkFrameSize(QString::fromStdString(options.input), width, height);
    frame = resampleFrame(frame, width, height);
}

std::vector<std::string> presetNames()
{
    std::vector<std::string> names;
    for (const Pentimor::Preset& preset : Pentimor::presetList())
        names.push_back(preset.name);
    return names;
}

const Pentimor::Preset& presetNamed(const std::string& name)
{
    const std::vector<std::string> names = presetNames();
    const std::optional<std::size_t> found = findChoice(names, name);
    if (!found)
        throw std::invalid_argument(unknownChoiceMessage("preset", name, names) + " (see --list-presets)");
    return Pentimor::presetList()[*found];
}

// Until the output is written nothing needs ending in order: a stop signal
// ends the process at once, with its line. Once the write has begun the write
// gives up when stopped, leaving no partial file, and the tool ends after it.
class StopUntilWriting {
public:
    explicit StopUntilWriting(StopSignals& stop)
        : stop_(stop)
        , action_(stop, [this] { endUnlessWriting(); })
    {
    }

    void beginWriting()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        writing_ = true;
    }

private:
    void endUnlessWriting()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (writing_)
            return;
        const std::string line = stop_.interruptionLine("paint-image");
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::_Exit(stop_.exitStatus(kExitFailure));
    }

    StopSignals& stop_;
    std::mutex mutex_;
    bool writing_ = false;
    // Last: its action uses the members above.
    ScopedStopAction action_;
};

int paint(const Options& options, StopSignals& stop)
{
    if (options.listPresets) {
        for (const std::string& name : presetNames())
            std::cout << name << "\n";
        return kExitSuccess;
    }
    StopUntilWriting stopUntilWriting(stop);
    const Pentimor::Preset& preset = presetNamed(options.preset);
    refuseOutputsThatAreInputs({{options.input, options.output}});
    prepareOutput(options.output);
    FrameImage frame = loadFrameImage(QString::fromStdString(options.input));
    resize(frame, options);
    try {
        const FilterSettings settings = Pentimor::mapFilterSettings(preset.settings);
        const std::int32_t dims[2] = {frame.width, frame.height};
        FilterCore(dims, frame.pixels.data(), frame.width * 4, frame.pixels.data(), frame.width * 4, 0, &settings);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("not enough memory to paint " + std::to_string(frame.width) + " x "
                                 + std::to_string(frame.height) + " pixels");
    }
    stopUntilWriting.beginWriting();
    writeFrameImage(frame, options.output, [&stop] { return stop.caught() != 0; });
    std::cout << options.output << "\n";
    return kExitSuccess;
}

}  // namespace

int main(int argc, char* argv[])
{
    // First, before any thread starts.
    StopSignals stop;
    qInstallMessageHandler(&silenceFilterLog);
    Options options;
    const CommandLine line = paintImageCommandLine(options);
    const auto take = [&options](const std::vector<std::string>& positionals) {
        takePositionals(options, positionals);
    };
    if (const std::optional<int> done = readCommandLine(line, std::vector<std::string>(argv + 1, argv + argc),
                                                        take, std::cout, std::cerr))
        return *done;
    int status = kExitFailure;
    try {
        status = paint(options, stop);
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "paint-image: " << mistake.what() << "\ntry 'paint-image --help'\n";
        status = kExitUsage;
    } catch (const OutputInterrupted&) {
    } catch (const std::exception& failure) {
        std::cerr << "paint-image: " << failure.what() << "\n";
    }
    std::cerr << stop.interruptionLine("paint-image");
    return stop.exitStatus(status);
}
