#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace OfxTestHost {

// A numbered pattern with one "%d" or "%0<width>d" in it, filled in; throws
// std::invalid_argument for any other '%' use.
std::string numberedName(const std::string& pattern, int number);
bool isNumberedPattern(const std::string& name);

// The pictures of a run: plain pairs as they are; an input pattern becomes the
// existing inputs from number 0 (or 1, when 0 is missing) up to the first
// missing number, each with the output pattern's name of the same number.
// Throws std::invalid_argument for a pattern on one side only or one that
// names no existing input.
std::vector<std::pair<std::string, std::string>> expandPictures(
    const std::vector<std::pair<std::string, std::string>>& pictures,
    const std::function<bool(const std::string&)>& exists);

}  // namespace OfxTestHost
