// ofx-host: a small OpenFX host. It loads an OpenFX bundle, runs the plug-in
// through its actions as a host does and paints pictures as frames of a clip.
// SIGINT or SIGTERM ends the session in order: the renders under way are
// aborted, no frame starts, the instance is destroyed and the plug-in
// unloaded, which ends its connection and its render application; the frames
// written stay. While the plug-in sets itself up (its load action has no
// instance to ask for an abort), the stop ends the render application it
// starts instead, so that its wait for the application ends at once. It ends
// with one line saying so and the exit status 128 + the signal; what fails
// because of the stop is not reported.
#include "FramePatterns.h"
#include "FrameRun.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "ParamListing.h"
#include "PluginLog.h"
#include "RendersAtOnce.h"

#include "tools/host-support/ChoiceNames.h"
#include "tools/host-support/StopDuringStartUp.h"
#include "tools/stop-signals/StopSignals.h"

#include "filter/CoreBudget.h"

#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>

using namespace Pentimor::HostSupport;
using Pentimor::StopSignals;
using namespace Pentimor::OfxTestHost;

namespace {

// Reports a failed action, unless the host was stopped: an action that fails
// then fails because of the stop. The session still ends the instance and
// unloads.
int actionFailed(const std::string& action, OfxStatus status, const std::function<bool()>& stopped)
{
    if (stopped())
        return kExitFailure;
    std::cerr << "ofx-host: " + action + " failed with status " + std::to_string(status) + "\n"
            + pluginLogReport();
    return kExitFailure;
}

// Applies the preset and the settings of the options; a status to exit with
// when one fails.
std::optional<int> applyChoices(HostSession& session, const HostOptions& options,
                                const std::function<bool()>& stopped)
{
    HostEffect& instance = *session.instance();
    if (!options.preset.empty() && !stopped()) {
        OfxStatus status = kOfxStatOK;
        if (!session.choosePreset(options.preset, status)) {
            std::cerr << "ofx-host: " << unknownChoiceMessage("preset", options.preset, presetNames(instance))
                      << " (see --list-presets)\n";
            return kExitUsage;
        }
        if (status != kOfxStatOK)
            return actionFailed("the preset's edit", status, stopped);
    }
    for (const auto& [idOrName, value] : options.settings) {
        if (stopped())
            return kExitFailure;
        std::string name;
        std::vector<double> values;
        try {
            HostParam& param = findParam(instance, idOrName);
            name = param.name();
            values = settingValue(param, value);
        } catch (const std::invalid_argument& mistake) {
            std::cerr << "ofx-host: " << mistake.what() << "\n";
            return kExitUsage;
        }
        const OfxStatus status = session.edit(name, values);
        if (status != kOfxStatOK)
            return actionFailed("the edit of " + name, status, stopped);
    }
    return std::nullopt;
}

int run(const HostOptions& options, const PicturePairs& pictures, int rendersAtOnce, StopSignals& stop)
{
    const auto stopped = [&stop] { return stop.caught() != 0; };
    if (stopped())
        return kExitFailure;
    HostSession session(options.bundle, options.refusedSuites,
                        HostBehaviour {options.reportPluginEdits, false, stopped, options.scanFirst});
    std::string failedAction;
    OfxStatus started = kOfxStatOK;
    {
        const StopDuringStartUp startUp(stop);
        started = session.start(&failedAction);
    }
    if (started != kOfxStatOK)
        return actionFailed(failedAction, started, stopped);
    if (options.listPresets) {
        for (const std::string& name : presetNames(*session.instance()))
            std::cout << name << "\n";
    }
    if (options.listParams)
        std::cout << paramListing(*session.instance());
    if (options.listPresets || options.listParams)
        return kExitSuccess;
    if (const std::optional<int> failed = applyChoices(session, options, stopped))
        return *failed;
    return paintFrames(session, options, rendersAtOnce, pictures, std::cerr, stopped) ? kExitSuccess
                                                                                      : kExitFailure;
}

}  // namespace

int main(int argc, char** argv)
{
    // First, before any thread starts.
    StopSignals stop;
    HostOptions options;
    const CommandLine line = hostCommandLine(options);
    const auto takePositionals = [&options](const std::vector<std::string>& positionals) {
        takeHostPositionals(options, positionals);
    };
    if (const std::optional<int> done = readCommandLine(line, std::vector<std::string>(argv + 1, argv + argc),
                                                        takePositionals, std::cout, std::cerr))
        return *done;
    PicturePairs pictures;
    int rendersAtOnce = options.rendersAtOnce;
    try {
        pictures = expandPictures(options.pictures, options.frames);
        const std::int64_t mostPixels = checkPictures(options, pictures);
        if (rendersAtOnce == 0)
            rendersAtOnce = defaultRendersAtOnce(Pentimor::Filter::usableCores(), mostPixels);
        if (options.skipExisting) {
            const std::size_t all = pictures.size();
            pictures = withoutExistingOutputs(pictures);
            std::cerr << "ofx-host: " << all - pictures.size() << " of " << all << " outputs exist already\n";
        }
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "ofx-host: " << mistake.what() << "\ntry 'ofx-host --help'\n";
        return kExitUsage;
    } catch (const std::exception& failure) {
        std::cerr << "ofx-host: " << failure.what() << "\n";
        return kExitFailure;
    }
    if (pictures.empty() && !options.listPresets && !options.listParams)
        return kExitSuccess;
    int status = kExitFailure;
    try {
        status = run(options, pictures, rendersAtOnce, stop);
    } catch (const std::exception& error) {
        // A stop gives up the frame being written; that is no failure to report.
        if (stop.caught() == 0)
            std::cerr << "ofx-host: " + std::string(error.what()) + "\n";
    }
    std::cerr << stop.interruptionLine("ofx-host");
    return stop.exitStatus(status);
}
