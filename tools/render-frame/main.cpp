// render-frame [options] <input> <output> [<input> <output>]...
// Paints picture files through the render application, as a host does: it
// starts the application, shakes hands, asks for the parameter description,
// optionally selects a preset by name, sends every picture as one frame and
// writes the painted frame. SIGINT or SIGTERM ends the connection and the
// application in order, whatever the tool waits for (an answer, a FIFO's
// reader); the pictures written stay, one line says so, and the exit status
// is then 128 + the signal.

#include "RenderSession.h"

#include "tools/host-support/CommandLine.h"
#include "tools/host-support/InputsAndOutputs.h"
#include "tools/stop-signals/StopSignals.h"

#include <QString>

#include <chrono>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Pentimor::HostSupport;
using namespace Pentimor::RenderFrame;
using Pentimor::StopSignals;

namespace {

struct Options {
    std::string preset;
    std::string appBundle = PENTIMOR_RENDER_APP_BUNDLE;
    bool listPresets = false;
    std::vector<std::pair<std::string, std::string>> pictures;
};

CommandLine renderFrameCommandLine(Options& options)
{
    CommandLine line("render-frame", "<input> <output> [<input> <output>]...",
                     "Paints pictures through the render application directly over VRPC, without a plug-in\n"
                     "(for checking the application; ofx-host paints photos and clips). Inputs are PNG, JPEG or\n"
                     "TIFF, turned upright by their orientation tag; the output's extension (.png, .jpg, .jpeg,\n"
                     ".tif, .tiff) gives its format, and its folder is created when missing.\n");
    line.option("--preset", "NAME", "choose a preset by name (any case; see --list-presets)", "Default",
                [&](const std::string& value) { options.preset = value; });
    line.flag("--list-presets", "print the presets the render application offers and exit",
              [&] { options.listPresets = true; });
    line.option("--app", "PentimorVideoMain.app", "the render application's bundle", "the one built",
                [&](const std::string& value) { options.appBundle = value; });
    return line;
}

// Refuses an output that is an input, a picture that cannot be read, or
// that is too large for one render message, and an output that cannot be
// written, before the render application is started for nothing; paint
// still reports a file that fails later.
void checkFiles(const Options& options)
{
    refuseOutputsThatAreInputs(options.pictures);
    for (const auto& picture : options.pictures)
        checkPictureSize(QString::fromStdString(picture.first));
    for (const auto& picture : options.pictures)
        prepareOutput(picture.second);
}

void paint(RenderSession& session, const std::string& input, const std::string& output, const StopSignals& stop)
{
    const FrameImage frame = loadFrameImage(QString::fromStdString(input));
    writeFrameImage(session.render(frame), output, [&stop] { return stop.caught() != 0; });
    std::cout << output << std::endl;
}

int run(const Options& options, StopSignals& stop)
{
    RenderSession session(RenderMasterOptions {options.appBundle, {}, {}, {}}, &stop);
    if (options.listPresets) {
        for (const std::string& name : session.presetNames())
            std::cout << name << "\n";
    }
    if (!options.preset.empty())
        session.selectPreset(options.preset);
    for (const auto& [input, output] : options.pictures) {
        if (stop.caught() != 0)
            break;
        paint(session, input, output, stop);
    }
    const int status = session.master().quit(std::chrono::seconds(10));
    // A stop ends the connection, and a stopped application is ended.
    if (status != 0 && stop.caught() == 0) {
        std::cerr << "render-frame: the render application ended with status " << status << "\n";
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace

int main(int argc, char** argv)
{
    // First, before any thread starts.
    StopSignals stop;
    Options options;
    const CommandLine line = renderFrameCommandLine(options);
    const auto takePositionals = [&options](const std::vector<std::string>& positionals) {
        if (options.listPresets && !positionals.empty())
            throw std::invalid_argument("--list-presets takes no pictures");
        if (!options.listPresets)
            options.pictures = picturePairs(positionals);
    };
    if (const std::optional<int> done = readCommandLine(line, std::vector<std::string>(argv + 1, argv + argc),
                                                        takePositionals, std::cout, std::cerr))
        return *done;
    int status = kExitFailure;
    try {
        checkFiles(options);
        status = run(options, stop);
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "render-frame: " << mistake.what() << "\ntry 'render-frame --help'\n";
        status = kExitUsage;
    } catch (const std::exception& error) {
        // A stop ends the request or write under way; that is no error to report.
        if (stop.caught() == 0)
            std::cerr << "render-frame: " + std::string(error.what()) + "\n";
    }
    std::cerr << stop.interruptionLine("render-frame");
    return stop.exitStatus(status);
}
