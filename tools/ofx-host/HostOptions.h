#pragma once

#include "ImageBuffer.h"

#include "tools/host-support/CommandLine.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Pentimor::OfxTestHost {

// The number of a frame of a numbered pattern.
using FrameNumber = std::int64_t;

// A range of frame numbers, both ends included.
struct FrameRange {
    FrameNumber first = 0;
    FrameNumber last = 0;
};

// What a run of ofx-host does, from its command line.
struct HostOptions {
    std::string bundle;
    std::vector<std::pair<std::string, std::string>> pictures;  // input, output; patterns expanded later
    ImageLayout layout;
    std::optional<OfxRectI> window;  // in the image's coordinates; the whole image when none
    double firstTime = 0.0;
    std::string preset;
    std::vector<std::pair<std::string, std::string>> settings;  // parameter id or name, value as given
    std::set<std::string> refusedSuites;
    int rendersAtOnce = 0;  // 0: chosen from the usable cores and the frame size
    std::optional<FrameRange> frames;
    bool skipExisting = false;
    bool listPresets = false;
    bool listParams = false;
    bool reportPluginEdits = true;  // as real hosts do
    bool scanFirst = false;         // see HostBehaviour::scanFirst
};

// The command-line table of ofx-host, filling `options`.
HostSupport::CommandLine hostCommandLine(HostOptions& options);

// Takes the bundle and the pairs of pictures (the bundle alone for a listing).
// Throws std::invalid_argument.
void takeHostPositionals(HostOptions& options, const std::vector<std::string>& positionals);

// The options of a command line (without the program name). Throws
// std::invalid_argument with a message naming the problem.
HostOptions parseHostOptions(const std::vector<std::string>& arguments);

}  // namespace Pentimor::OfxTestHost
