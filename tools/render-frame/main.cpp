// render-frame [--preset <name>] [--app <PentimorVideoMain.app>] <input> <output.png> [<input> <output.png>]...
// Paints picture files through the render application, as a host does: it
// starts the application, shakes hands, asks for the parameter description,
// optionally selects a preset by name, sends every picture as one frame and
// writes the painted frame as PNG. SIGINT or SIGTERM ends the connection and
// the application in order; the exit status is then 128 + the signal.

#include "RenderSession.h"

#include "tools/stop-signals/StopSignals.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CommandLine {
    std::string preset;
    std::string appBundle = PENTIMOR_RENDER_APP_BUNDLE;
    std::vector<std::pair<std::string, std::string>> pictures;
};

bool parseCommandLine(int argc, char** argv, CommandLine& line)
{
    int index = 1;
    for (; index + 1 < argc && argv[index][0] == '-'; index += 2) {
        if (std::strcmp(argv[index], "--preset") == 0)
            line.preset = argv[index + 1];
        else if (std::strcmp(argv[index], "--app") == 0)
            line.appBundle = argv[index + 1];
        else
            return false;
    }
    if (index >= argc || (argc - index) % 2 != 0)
        return false;
    for (; index < argc; index += 2)
        line.pictures.emplace_back(argv[index], argv[index + 1]);
    return true;
}

// Refuses a picture that cannot be read, or that is too large for one render
// message, before the render application is started for nothing; paint still
// reports a file that fails to load later.
void checkInputs(const CommandLine& line)
{
    for (const auto& picture : line.pictures)
        checkPictureSize(QString::fromLocal8Bit(picture.first.c_str()));
}

void paint(RenderSession& session, const std::string& input, const std::string& output)
{
    const FrameImage frame = loadFrameImage(QString::fromLocal8Bit(input.c_str()));
    if (!saveFrameImage(session.render(frame), QString::fromLocal8Bit(output.c_str())))
        throw std::runtime_error("cannot write " + output);
    std::printf("%s\n", output.c_str());
}

int run(const CommandLine& line, StopSignals& stop)
{
    try {
        checkInputs(line);
        RenderSession session(RenderMasterOptions {line.appBundle, {}, {}, {}}, &stop);
        if (!line.preset.empty())
            session.selectPreset(line.preset);
        for (const auto& [input, output] : line.pictures) {
            if (stop.caught() != 0)
                break;
            paint(session, input, output);
        }
        const int status = session.master().quit(std::chrono::seconds(10));
        if (status != 0) {
            std::fprintf(stderr, "the render application ended with status %d\n", status);
            return 1;
        }
    } catch (const std::exception& error) {
        // A stop ends the request under way; that is no error to report.
        if (stop.caught() == 0)
            std::fprintf(stderr, "render-frame: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // First, before any thread starts.
    StopSignals stop;
    CommandLine line;
    if (!parseCommandLine(argc, argv, line)) {
        std::fprintf(stderr,
                     "usage: %s [--preset <name>] [--app <PentimorVideoMain.app>] <input> <output.png> "
                     "[<input> <output.png>]...\n",
                     argv[0]);
        return 2;
    }
    return stop.exitStatus(run(line, stop));
}
