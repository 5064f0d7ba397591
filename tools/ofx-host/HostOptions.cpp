/*
 * Builds the ofx-host command line. hostCommandLine registers each option with a handler that
 * writes straight into the HostOptions it holds by reference, so those options must outlive any
 * parse of the returned line. parseHostOptions creates both, parses, and hands the positionals to
 * takeHostPositionals, which splits them into the bundle and the picture pairs. Numeric options go
 * through HostSupport's number parsers with the bounds below. A malformed --set, --frames, --depth
 * or --components value throws std::invalid_argument naming the option.
 */
#include "HostOptions.h"

#include <climits>
#include <limits>
#include <stdexcept>
#include <utility>

using namespace Pentimor::HostSupport;

namespace Pentimor::OfxTestHost {
namespace {

// Origins and window corners stay far enough from the ends of a 32-bit
// coordinate that adding a picture's size (which one render message
// limits to fewer than 2^28 pixels a side) never overflows.
constexpr long long kLargestCoordinate = 1LL << 30;
// --renders-at-once accepts 1 to this many.
constexpr int kMostRendersAtOnce = 64;
// The largest --row-padding, in bytes.
constexpr int kLargestRowPadding = 4096;
// --time accepts values between minus and plus this.
constexpr double kLargestTime = 1e9;
// Frame numbers of --frames reach up to the largest FrameNumber, so every number a pattern can
// find can be given.
constexpr long long kLargestFrameNumber = std::numeric_limits<FrameNumber>::max();

FrameRange frameRangeOf(const std::string& text)
{
    // The search for '-' starts at index 1, so a leading '-' is not taken as the separator: "-3-5"
    // splits into "-3" and "5", and "-3" is then checked against the bound 0.
    const std::string::size_type dash = text.find('-', 1);
    if (dash == std::string::npos)
        throw std::invalid_argument("--frames: '" + text + "' is not FIRST-LAST");
    // "10-20" gives first 10 and last 20; "5-5" is a range of one frame.
    const long long first = wholeNumberOption("--frames", text.substr(0, dash), 0, kLargestFrameNumber);
    const long long last = wholeNumberOption("--frames", text.substr(dash + 1), 0, kLargestFrameNumber);
    if (last < first)
        throw std::invalid_argument("--frames: the range " + text + " ends before it starts");
    return {first, last};
}

}  // namespace

void takeHostPositionals(HostOptions& options, const std::vector<std::string>& positionals)
{
    // Reads listPresets and listParams, so those flags need to be set before this runs.
    BundleAndPictures taken = bundleAndPictures(positionals, options.listPresets || options.listParams);
    options.bundle = std::move(taken.bundle);
    options.pictures = std::move(taken.pictures);
}

CommandLine hostCommandLine(HostOptions& options)
{
    // The usage line and description printed for the tool; the text matches the patterns
    // FramePatterns reads.
    CommandLine line("ofx-host", "<bundle.ofx.bundle> <input> <output> [<input> <output>]...",
                     "Paints pictures with an OpenFX plug-in, as an OpenFX host does: every input is a frame\n"
                     "of a clip. Inputs are PNG, JPEG or TIFF, turned upright by their orientation tag; the\n"
                     "output's extension (.png, .jpg, .jpeg, .tif, .tiff) gives its format, and its folder is\n"
                     "created when missing. An input and output may be numbered patterns such as\n"
                     "in/frame_%04d.png out/frame_%04d.png: the inputs from the lowest number found on are\n"
                     "painted in order; a missing number in between is an error unless --frames is given.\n"
                     "In a pattern %% stands for %; any other % that starts no %d or %0Nd is a character.\n");
    ImageLayout& layout = options.layout;
    line.option("--preset", "NAME", "choose a preset by name (any case; see --list-presets)", "Default",
                [&](const std::string& value) { options.preset = value; });
    line.option("--set", "PARAM=VALUE",
                "set a parameter by id or name to a number, or a choice to one of its names (see --list-params; "
                "repeatable)",
                "", [&](const std::string& value) {
                    // The last '=' splits name from value, so "a=b=3" sets parameter "a=b" to "3".
                    // An empty name or an empty value is refused.
                    const std::string::size_type equals = value.rfind('=');
                    if (equals == std::string::npos || equals == 0 || equals + 1 == value.size())
                        throw std::invalid_argument("--set: '" + value + "' is not PARAM=VALUE");
                    // Settings are kept in the order given, and repeats are kept too.
                    options.settings.emplace_back(value.substr(0, equals), value.substr(equals + 1));
                });
    line.flag("--list-presets", "print the presets the plug-in offers and exit",
              [&] { options.listPresets = true; });
    line.flag("--list-params", "print the plug-in's parameters (id, name, kind, range, default) and exit",
              [&] { options.listParams = true; });
    line.option("--renders-at-once", "N", "frames of a sequence painted at once (1 to 64)",
                "from the usable cores and the frame size", [&](const std::string& value) {
                    // The bound of 1 to 64 makes the cast to int exact.
                    options.rendersAtOnce =
                        int(wholeNumberOption("--renders-at-once", value, 1, kMostRendersAtOnce));
                });
    line.option("--frames", "FIRST-LAST", "paint only the numbered frames of this range that exist", "all",
                [&](const std::string& value) { options.frames = frameRangeOf(value); });
    line.flag("--skip-existing", "leave outputs that exist and paint the rest (resume a run)",
              [&] { options.skipExisting = true; });
    line.option(
        "--depth", "byte|short|float", "channel depth of the images", "byte", [&](const std::string& value) {
            // Each depth name maps to the bytes of one channel: 1, 2 or 4.
            if (value == "byte")
                layout.bytesPerChannel = 1;
            else if (value == "short")
                layout.bytesPerChannel = 2;
            else if (value == "float")
                layout.bytesPerChannel = 4;
            else
                throw std::invalid_argument("--depth: unknown depth '" + value + "' (byte, short or float)");
        });
    line.option("--components", "rgb|rgba", "components of the images", "rgba", [&](const std::string& value) {
        // The component count is 3 for RGB and 4 for RGBA.
        if (value == "rgb")
            layout.components = 3;
        else if (value == "rgba")
            layout.components = 4;
        else
            throw std::invalid_argument("--components: unknown components '" + value + "' (rgb or rgba)");
    });
    line.option("--origin", "X,Y", "lower-left corner of the images' bounds", "0,0",
                [&](const std::string& value) {
                    // Exactly two numbers, each within plus or minus 2^30, so both fit an int.
                    const std::vector<long long> origin =
                        wholeNumbersOption("--origin", value, 2, -kLargestCoordinate, kLargestCoordinate);
                    layout.originX = int(origin[0]);
                    layout.originY = int(origin[1]);
                });
    line.option("--row-padding", "BYTES", "bytes after every row (0 to 4096)", "0", [&](const std::string& value) {
        layout.rowPadding = int(wholeNumberOption("--row-padding", value, 0, kLargestRowPadding));
    });
    line.flag("--negative-row-bytes", "rows bottom-up with negative row bytes",
              [&] { layout.negativeRowBytes = true; });
    line.flag("--no-plugin-edit-reports", "do not report the plug-in's own parameter edits back to it",
              [&] { options.reportPluginEdits = false; });
    line.flag("--scan-first", "load, describe and unload the plug-in before the session, as HostSupport hosts do",
              [&] { options.scanFirst = true; });
    line.option("--window", "X1,Y1,X2,Y2", "render window in image coordinates", "the whole image",
                [&](const std::string& value) {
                    // Only the count and the size of the numbers are checked here. Whether the
                    // corners are in order and inside the image is checked for each picture by
                    // checkPictures.
                    const std::vector<long long> w = wholeNumbersOption("--window", value, 4, -kLargestCoordinate,
                                                                        kLargestCoordinate);
                    options.window = OfxRectI {int(w[0]), int(w[1]), int(w[2]), int(w[3])};
                });
    line.option("--time", "T", "time of the first frame", "0", [&](const std::string& value) {
        // Unlike the other numbers, the time need not be whole.
        options.firstTime = numberOption("--time", value, -kLargestTime, kLargestTime);
    });
    line.option("--refuse-suite", "NAME", "answer no such host suite (repeatable)", "",
                [&](const std::string& value) { options.refusedSuites.insert(value); });
    // The returned line's handlers still refer to `options` and its layout.
    return line;
}

HostOptions parseHostOptions(const std::vector<std::string>& arguments)
{
    HostOptions options;
    // The line is built over this local `options`, which the positionals callback also fills
    // before it is returned.
    const CommandLine line = hostCommandLine(options);
    line.parse(arguments, [&options](const std::vector<std::string>& positionals) {
        takeHostPositionals(options, positionals);
    });
    return options;
}

}  // namespace Pentimor::OfxTestHost
