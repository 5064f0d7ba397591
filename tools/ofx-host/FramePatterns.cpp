#include "FramePatterns.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace Pentimor::OfxTestHost {
namespace {

namespace fs = std::filesystem;

// Frame numbers have at most this many digits, so that they fit an int.
constexpr std::size_t kMostDigits = 9;

struct Placeholder {
    std::string::size_type start = std::string::npos;
    std::string::size_type length = 0;
    int width = 0;
};

Placeholder findPlaceholder(const std::string& pattern)
{
    Placeholder placeholder;
    for (std::string::size_type at = pattern.find('%'); at != std::string::npos; at = pattern.find('%', at + 1)) {
        std::string::size_type end = at + 1;
        while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])))
            ++end;
        const std::string digits = pattern.substr(at + 1, end - at - 1);
        const bool valid = end < pattern.size() && pattern[end] == 'd'
            && (digits.empty() || (digits[0] == '0' && digits.size() >= 2 && digits.size() <= 3));
        if (!valid || placeholder.start != std::string::npos)
            throw std::invalid_argument("'" + pattern + "' is not a numbered pattern with one %d or %0<width>d");
        placeholder.start = at;
        placeholder.length = end + 1 - at;
        placeholder.width = digits.empty() ? 0 : std::stoi(digits.substr(1));
    }
    if (placeholder.start != std::string::npos && pattern.find('/', placeholder.start) != std::string::npos)
        throw std::invalid_argument("'" + pattern + "': the frame number belongs in the file name, not a folder");
    return placeholder;
}

// The frame numbers whose names the pattern gives among the folder's names,
// in ascending order.
std::vector<int> numbersFound(const std::string& pattern, const FolderListing& listing)
{
    const Placeholder placeholder = findPlaceholder(pattern);
    const fs::path folder = fs::path(pattern).parent_path();
    const std::string::size_type nameStart = folder.empty() ? 0 : pattern.rfind('/') + 1;
    const std::string prefix = pattern.substr(nameStart, placeholder.start - nameStart);
    const std::string suffix = pattern.substr(placeholder.start + placeholder.length);
    std::vector<int> numbers;
    for (const std::string& name : listing(folder.empty() ? "." : folder.string())) {
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
            || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (digits.size() > kMostDigits
            || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        const int number = std::stoi(digits);
        // Only the one spelling the pattern gives ("0007", not "007" or "00007").
        if (numberedName(pattern, number) == pattern.substr(0, nameStart) + name)
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

bool isNumberedPattern(const std::string& name)
{
    return name.find('%') != std::string::npos;
}

std::string numberedName(const std::string& pattern, int number)
{
    const Placeholder placeholder = findPlaceholder(pattern);
    if (placeholder.start == std::string::npos)
        throw std::invalid_argument("'" + pattern + "' holds no frame number");
    std::string digits = std::to_string(number);
    if (digits.size() < std::size_t(placeholder.width))
        digits.insert(0, std::size_t(placeholder.width) - digits.size(), '0');
    return pattern.substr(0, placeholder.start) + digits + pattern.substr(placeholder.start + placeholder.length);
}

std::vector<std::string> namesInFolder(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    return names;
}

std::vector<std::pair<std::string, std::string>>
expandPictures(const std::vector<std::pair<std::string, std::string>>& pictures,
               const std::optional<FrameRange>& range, const FolderListing& listing)
{
    std::vector<std::pair<std::string, std::string>> expanded;
    bool anyPattern = false;
    for (const auto& [input, output] : pictures) {
        if (isNumberedPattern(input) != isNumberedPattern(output))
            throw std::invalid_argument("'" + input + "' and '" + output
                                        + "': a numbered pattern needs one on both sides");
        if (!isNumberedPattern(input)) {
            expanded.emplace_back(input, output);
            continue;
        }
        anyPattern = true;
        numberedName(output, 0);  // checks the output pattern before anything runs
        const std::vector<int> found = numbersFound(input, listing);
        if (found.empty())
            throw std::invalid_argument("no input matches '" + input + "'");
        std::vector<int> numbers;
        for (std::size_t index = 0; index < found.size(); ++index) {
            const int number = found[index];
            if (range && (number < range->first || number > range->last))
                continue;
            if (!range && index > 0 && number != found[index - 1] + 1)
                throw std::invalid_argument("frame " + std::to_string(found[index - 1] + 1)
                                            + " is missing: " + numberedName(input, found[index - 1] + 1)
                                            + " (--frames FIRST-LAST paints the frames of a range that exist)");
            numbers.push_back(number);
        }
        if (numbers.empty())
            throw std::invalid_argument("no input of '" + input + "' in the frames " + std::to_string(range->first)
                                        + "-" + std::to_string(range->last));
        for (const int number : numbers)
            expanded.emplace_back(numberedName(input, number), numberedName(output, number));
    }
    if (range && !anyPattern)
        throw std::invalid_argument("--frames needs a numbered pattern such as in/frame_%04d.png");
    return expanded;
}

}  // namespace Pentimor::OfxTestHost
