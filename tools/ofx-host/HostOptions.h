#pragma once

#include "ImageBuffer.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace OfxTestHost {

// What a run of ofx-host does, from its command line.
struct HostOptions {
    std::string bundle;
    std::vector<std::pair<std::string, std::string>> pictures;  // input, output; patterns expanded later
    ImageLayout layout;
    std::optional<OfxRectI> window;  // in the image's coordinates; the whole image when none
    double firstTime = 0.0;
    std::string preset;
    std::vector<std::pair<int, double>> settings;  // parameter id, value
    std::set<std::string> refusedSuites;
    int rendersAtOnce = 1;
    bool reportPluginEdits = true;  // as real hosts do
};

// The options of a command line (without the program name). Throws
// std::invalid_argument with a message naming the problem.
HostOptions parseHostOptions(const std::vector<std::string>& arguments);

// The usage text.
std::string hostUsage();

}  // namespace OfxTestHost
