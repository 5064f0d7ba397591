// ofx-host: a small OpenFX host. It loads an OpenFX bundle, runs the plug-in
// through its actions as a host does and paints pictures as frames of a clip.
// SIGINT or SIGTERM ends the session in order (the instance is destroyed and
// the plug-in unloaded, which ends its connection); the exit status is then
// 128 + the signal.
#include "FramePatterns.h"
#include "FrameRun.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "PluginLog.h"

#include "tools/stop-signals/StopSignals.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

using namespace OfxTestHost;

namespace {

// Reports a failed action; the session still ends the instance and unloads.
int actionFailed(const std::string& action, OfxStatus status)
{
    std::cerr << "ofx-host: " << action << " failed with status " << status << "\nofx-host: plug-in log: "
              << lastPluginLogLine() << "\n";
    return 1;
}

int run(const HostOptions& options, const std::vector<std::pair<std::string, std::string>>& pictures,
        const StopSignals& stop)
{
    const auto stopped = [&stop] { return stop.caught() != 0; };
    HostSession session(options.bundle, options.refusedSuites, HostBehaviour {options.reportPluginEdits});
    std::string failedAction;
    const OfxStatus started = session.start(&failedAction);
    if (started != kOfxStatOK)
        return actionFailed(failedAction, started);
    if (!options.preset.empty() && !stopped()) {
        OfxStatus status = kOfxStatOK;
        if (!session.choosePreset(options.preset, status)) {
            std::cerr << "ofx-host: unknown preset '" << options.preset << "'\n";
            return 1;
        }
        if (status != kOfxStatOK)
            return actionFailed("the preset's edit", status);
    }
    for (const auto& [id, value] : options.settings) {
        if (stopped())
            return 1;
        const std::string name = "P_" + std::to_string(id);
        if (!session.instance()->params().find(name)) {
            std::cerr << "ofx-host: the plug-in has no parameter " << name << "\n";
            return 1;
        }
        const OfxStatus status = session.edit(name, {value});
        if (status != kOfxStatOK)
            return actionFailed("the edit of " + name, status);
    }
    return paintFrames(session, options, pictures, std::cerr, stopped) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // First, before any thread starts.
    StopSignals stop;
    HostOptions options;
    std::vector<std::pair<std::string, std::string>> pictures;
    try {
        options = parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
        pictures = expandPictures(options.pictures, [](const std::string& path) {
            std::error_code error;
            return std::filesystem::exists(path, error);
        });
        checkPictures(options, pictures);
        PluginBundle::binaryPath(options.bundle);
    } catch (const std::exception& error) {
        std::cerr << "ofx-host: " << error.what() << "\n" << hostUsage();
        return 2;
    }
    try {
        return stop.exitStatus(run(options, pictures, stop));
    } catch (const std::exception& error) {
        std::cerr << "ofx-host: " << error.what() << "\n";
        return stop.exitStatus(1);
    }
}
