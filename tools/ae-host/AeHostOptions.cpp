/*
 * Builds the ae-host command-line table and turns an argument list into an AeHostOptions.
 * aeHostCommandLine registers each option and flag with a callback that writes into the options
 * object it captures by reference, so that object must outlive the table's parse call.
 * parseAeHostOptions builds the table over a fresh options value and passes takeAeHostPositionals
 * as the handler for positional arguments. Numeric options go through wholeNumberOption with the
 * bounds defined here, so each value fits in an int before the cast.
 */
#include "AeHostOptions.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

using namespace Pentimor::HostSupport;

namespace Pentimor::AeTestHost {

namespace {

// Upper bounds handed to wholeNumberOption; all of them are small enough that the int casts below
// keep the value.
constexpr long long kMostThreads = 64;
constexpr long long kLargestDownsample = 256;
constexpr long long kLargestRowPadding = 4096;
// Far beyond any picture one render message carries, far below overflow.
constexpr long long kLargestShrink = 1LL << 28;
// Each part of --spec is capped at INT16_MAX, so 13.0 passes and 40000.0 does not.
constexpr long long kLargestVersionPart = INT16_MAX;
constexpr long long kMostInstances = 64;

// Splits at the first dot only: '13.0' gives 13 and 0, while '13.0.1' leaves '0.1' as the minor
// text for wholeNumberOption to judge. A text without a dot throws before either field changes.
void parseSpecVersion(const std::string& text, AeHostOptions& options)
{
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos)
        throw std::invalid_argument("--spec: '" + text + "' is not MAJOR.MINOR");
    options.specMajor = int(wholeNumberOption("--spec", text.substr(0, dot), 0, kLargestVersionPart));
    options.specMinor = int(wholeNumberOption("--spec", text.substr(dot + 1), 0, kLargestVersionPart));
}

}  // namespace

CommandLine aeHostCommandLine(AeHostOptions& options)
{
    CommandLine line(
        "ae-host", "<bundle.plugin> <input> <output> [<input> <output>]...",
        "Runs an After Effects effect plug-in over pictures as a host session does (for checking the\n"
        "plug-in; ofx-host paints photos and clips). Inputs are PNG, JPEG or TIFF, turned upright by\n"
        "their orientation tag; the output's extension (.png, .jpg, .jpeg, .tif, .tiff) gives its\n"
        "format, and its folder is created when missing.\n");
    // Each --preset appends instead of replacing, so repeating it builds the per-instance list
    // that takeAeHostPositionals checks.
    line.option("--preset", "NAME",
                "choose a preset by name (any case; see --list-presets); once for all instances or once per "
                "instance",
                "Default", [&](const std::string& value) { options.presets.push_back(value); });
    line.flag("--list-presets", "print the presets the plug-in offers and exit",
              [&] { options.listPresets = true; });
    line.flag("--list-params", "print the plug-in's parameters (index, id, name, kind, range, default) and exit",
              [&] { options.listParams = true; });
    // Only the length is checked; any four characters are kept as the id.
    line.option("--host", "ID", "the host's four-character id", "FXTC", [&](const std::string& value) {
        if (value.size() != 4)
            throw std::invalid_argument("--host: '" + value + "' is not four characters");
        options.applId = value;
    });
    line.option("--spec", "MAJOR.MINOR", "the interface version the host states", "13.0",
                [&](const std::string& value) { parseSpecVersion(value, options); });
    line.option("--downsample", "N", "render at 1/N in both directions (1 to 256)", "1",
                [&](const std::string& value) {
                    options.downsample = int(wholeNumberOption("--downsample", value, 1, kLargestDownsample));
                });
    line.option("--row-padding", "BYTES", "gap after every layer row (0 to 4096)", "0",
                [&](const std::string& value) {
                    options.rowPadding = int(wholeNumberOption("--row-padding", value, 0, kLargestRowPadding));
                });
    // Capped only by kLargestShrink; renderOnce clamps the shrunken size at zero, so a shrink
    // larger than the picture gives an empty output layer.
    line.option("--output-shrink", "N", "output layer N pixels narrower and shorter", "0",
                [&](const std::string& value) {
                    options.outputShrink = int(wholeNumberOption("--output-shrink", value, 0, kLargestShrink));
                });
    line.option("--threads", "N", "host threads rendering every frame at once (1 to 64)", "1",
                [&](const std::string& value) {
                    options.threads = int(wholeNumberOption("--threads", value, 1, kMostThreads));
                });
    line.flag("--dialog", "run the plug-in's dialog command", [&] { options.dialog = true; });
    line.flag("--deep", "flag the input layers as 16 bits per channel", [&] { options.deep = true; });
    line.option("--refuse-suite", "NAME", "answer no such host suite (repeatable)", "",
                [&](const std::string& value) { options.refusedSuites.push_back(value); });
    line.option("--instances", "N",
                "apply the effect to N layers in one session (1 to 64); instance n from 2 writes <name>-n<ext>",
                "1", [&](const std::string& value) {
                    options.instances = int(wholeNumberOption("--instances", value, 1, kMostInstances));
                });
    // Clears globalSetdown, which starts true; runSession then skips GLOBAL_SETDOWN but still
    // unloads the plug-in.
    line.flag("--skip-global-setdown", "unload the plug-in without its global set-down, as a quitting host may",
              [&] { options.globalSetdown = false; });
    line.flag("--end-application-between-frames", "end the render application between two frames, as a crash does",
              [&] { options.endApplicationBetweenFrames = true; });
    return line;
}

void takeAeHostPositionals(AeHostOptions& options, const std::vector<std::string>& positionals)
{
    // During a listing, bundleAndPictures is told that picture pairs are not needed.
    BundleAndPictures taken = bundleAndPictures(positionals, options.listPresets || options.listParams);
    options.bundle = std::move(taken.bundle);
    options.pictures = std::move(taken.pictures);
    // No preset or one preset fits any instance count. Otherwise the count must match exactly, so
    // two presets with --instances 3 throws.
    if (options.presets.size() > 1 && options.presets.size() != static_cast<std::size_t>(options.instances))
        throw std::invalid_argument("--preset is given once for every instance or once for all");
}

AeHostOptions parseAeHostOptions(const std::vector<std::string>& arguments)
{
    AeHostOptions options;
    // The table's callbacks hold a reference to options, so both must stay in this frame until
    // parse returns.
    const CommandLine line = aeHostCommandLine(options);
    line.parse(arguments, [&options](const std::vector<std::string>& positionals) {
        takeAeHostPositionals(options, positionals);
    });
    return options;
}

}  // namespace Pentimor::AeTestHost
