#pragma once

#include "HostOptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Pentimor::OfxTestHost {

// Numbered patterns, as image sequences name their frames: a file name with
// one frame number, "%d" or "%0<width>d" (a width of 1 or 2 digits, the
// number padded with zeros to it). In a pattern "%%" stands for one '%'.
// Any other '%' is an ordinary character, and a name without a frame number
// is no pattern: it names its file as it is written ("cat 50%.png").

// Whether the name holds a frame number.
bool isNumberedPattern(const std::string& name);

// The pattern with its frame number filled in; throws std::invalid_argument
// for a name that holds no frame number or more than one, or one in a folder
// name.
std::string numberedName(const std::string& pattern, FrameNumber number);

// The names of the entries of a folder.
using FolderListing = std::function<std::vector<std::string>(const std::string& folder)>;
std::vector<std::string> namesInFolder(const std::string& folder);

// The pictures of a run: plain pairs as they are; an input pattern becomes
// the inputs whose names it gives, from the lowest number found to the
// highest, each with the output pattern's name of the same number. A frame
// number may have any count of digits that fits a FrameNumber; a name whose
// number does not fit is named in an error, never skipped. With a range,
// only the numbers of the range that exist; without one, a number missing in
// between is an error naming that frame. Throws std::invalid_argument for a
// pattern on one side only, one that names no existing input, or a gap.
std::vector<std::pair<std::string, std::string>>
expandPictures(const std::vector<std::pair<std::string, std::string>>& pictures,
               const std::optional<FrameRange>& range, const FolderListing& listing = namesInFolder);

}  // namespace Pentimor::OfxTestHost
