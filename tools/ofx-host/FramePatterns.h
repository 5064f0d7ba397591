#pragma once

#include "HostOptions.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Pentimor::OfxTestHost {

// A numbered pattern with one "%d" or "%0<width>d" in its file name, filled
// in; throws std::invalid_argument for any other '%' use.
std::string numberedName(const std::string& pattern, int number);
bool isNumberedPattern(const std::string& name);

// The names of the entries of a folder.
using FolderListing = std::function<std::vector<std::string>(const std::string& folder)>;
std::vector<std::string> namesInFolder(const std::string& folder);

// The pictures of a run: plain pairs as they are; an input pattern becomes
// the inputs whose names it gives, from the lowest number found to the
// highest, each with the output pattern's name of the same number. With a
// range, only the numbers of the range that exist; without one, a number
// missing in between is an error naming that frame. Throws
// std::invalid_argument for a pattern on one side only, one that names no
// existing input, or a gap.
std::vector<std::pair<std::string, std::string>>
expandPictures(const std::vector<std::pair<std::string, std::string>>& pictures,
               const std::optional<FrameRange>& range, const FolderListing& listing = namesInFolder);

}  // namespace Pentimor::OfxTestHost
