#include "FramePatterns.h"

#include <cctype>
#include <stdexcept>

namespace OfxTestHost {
namespace {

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
        const bool valid = end < pattern.size() && pattern[end] == 'd' &&
                           (digits.empty() || (digits[0] == '0' && digits.size() >= 2 && digits.size() <= 3));
        if (!valid || placeholder.start != std::string::npos)
            throw std::invalid_argument("'" + pattern + "' is not a numbered pattern with one %d or %0<width>d");
        placeholder.start = at;
        placeholder.length = end + 1 - at;
        placeholder.width = digits.empty() ? 0 : std::stoi(digits.substr(1));
    }
    return placeholder;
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

std::vector<std::pair<std::string, std::string>> expandPictures(
    const std::vector<std::pair<std::string, std::string>>& pictures,
    const std::function<bool(const std::string&)>& exists)
{
    std::vector<std::pair<std::string, std::string>> expanded;
    for (const auto& [input, output] : pictures) {
        if (isNumberedPattern(input) != isNumberedPattern(output))
            throw std::invalid_argument("'" + input + "' and '" + output + "': a numbered pattern needs one on both sides");
        if (!isNumberedPattern(input)) {
            expanded.emplace_back(input, output);
            continue;
        }
        numberedName(output, 0);  // checks the output pattern before anything runs
        int number = exists(numberedName(input, 0)) ? 0 : 1;
        const std::size_t before = expanded.size();
        for (; exists(numberedName(input, number)); ++number)
            expanded.emplace_back(numberedName(input, number), numberedName(output, number));
        if (expanded.size() == before)
            throw std::invalid_argument("no input matches '" + input + "'");
    }
    return expanded;
}

}  // namespace OfxTestHost
