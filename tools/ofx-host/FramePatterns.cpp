/*
 * Turns numbered patterns into the concrete input and output names of a run. parsePattern splits a
 * name into the text before and after its one frame number, plus the padding width, and
 * Pattern::name fills a number back in. numbersFound lists the pattern's folder through the given
 * FolderListing and keeps only the names the pattern spells exactly. expandPictures then pairs
 * each kept input number with the output pattern's name of the same number, checking for gaps or
 * applying the frame range. namesInFolder is the default listing.
 */
#include "FramePatterns.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Pentimor::OfxTestHost {
namespace {

namespace fs = std::filesystem;

// A width is written with at most this many digits, so widths run from 0 to 99, and "%0100d" is no
// frame number but ordinary text.
constexpr std::size_t kMostWidthDigits = 2;

bool isDigit(char c)
{
    // The cast keeps a char with the high bit set from reaching std::isdigit as a negative value,
    // which it does not accept.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A pattern taken apart: the text before and after its frame number, with
// "%%" read as '%', and the width the number is padded to.
struct Pattern {
    std::string before;
    std::string after;
    std::size_t width = 0;

    // Pads up to the width and never cuts: with width 4, 7 gives "0007" but 12345 stays "12345".
    std::string name(FrameNumber number) const
    {
        std::string digits = std::to_string(number);
        if (digits.size() < width)
            digits.insert(0, width - digits.size(), '0');
        return before + digits + after;
    }
};

// The length of the frame number at `at` ("%d", "%0Nd") and its width; none
// when the '%' there starts no frame number.
std::optional<std::pair<std::size_t, std::size_t>> frameNumberAt(const std::string& text, std::size_t at)
{
    // "%d" is two characters long and has no padding width.
    if (at + 1 < text.size() && text[at + 1] == 'd')
        return std::make_pair(std::size_t(2), std::size_t(0));
    // Besides "%d", only "%0" can start a frame number; a '%' at the very end starts none.
    if (at + 1 >= text.size() || text[at + 1] != '0')
        return std::nullopt;
    std::size_t end = at + 2;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    // For "%04d" at 0, the scan stops at the 'd' with end 3, so there is 1 width digit, the length
    // is 4 and the width is 4. "%0d" has no width digits and is no frame number.
    const std::size_t digits = end - (at + 2);
    if (digits == 0 || digits > kMostWidthDigits || end >= text.size() || text[end] != 'd')
        return std::nullopt;
    // With at most two digits, std::stoul cannot overflow here.
    return std::make_pair(end + 1 - at, std::size_t(std::stoul(text.substr(at + 2, digits))));
}

// The pattern of a name with a frame number; none for a name without one.
std::optional<Pattern> parsePattern(const std::string& text)
{
    Pattern pattern;
    bool found = false;
    for (std::size_t at = 0; at < text.size();) {
        // Text goes into `before` until the frame number is seen, then into `after`.
        std::string& part = found ? pattern.after : pattern.before;
        if (text[at] != '%') {
            part += text[at++];
        } else if (at + 1 < text.size() && text[at + 1] == '%') {
            part += '%';
            at += 2;
        } else if (const auto number = frameNumberAt(text, at)) {
            // A second frame number throws rather than being kept as text. This means
            // isNumberedPattern and numberedName throw for such a name too.
            if (found)
                throw std::invalid_argument("'" + text + "' holds more than one frame number");
            found = true;
            pattern.width = number->second;
            at += number->first;
        } else {
            // Any '%' that starts neither "%%" nor a frame number is kept as it is.
            part += text[at++];
        }
    }
    if (!found)
        return std::nullopt;
    // numbersFound lists only the folder taken from `before`, so a slash after the number would
    // put the number in a folder name.
    if (pattern.after.find('/') != std::string::npos)
        throw std::invalid_argument("'" + text + "': the frame number belongs in the file name, not a folder");
    return pattern;
}

// Unlike parsePattern, a name without a frame number is an error here.
Pattern patternOf(const std::string& text)
{
    const std::optional<Pattern> pattern = parsePattern(text);
    if (!pattern)
        throw std::invalid_argument("'" + text + "' holds no frame number");
    return *pattern;
}

// The frame numbers whose names the pattern gives among the folder's names,
// in ascending order.
std::vector<FrameNumber> numbersFound(const std::string& text, const FolderListing& listing)
{
    const Pattern pattern = patternOf(text);
    // The last slash before the number splits the folder from the name's prefix.
    const std::string::size_type slash = pattern.before.rfind('/');
    // The folder as it starts every name, and as it is listed.
    const std::string folder = slash == std::string::npos ? "" : pattern.before.substr(0, slash + 1);
    // For "in/frame_%04d.png" this gives folder "in/", listed "in", prefix "frame_" and suffix
    // ".png". For "/f%d" it gives folder and listed "/", and with no slash it gives listed ".".
    const std::string listed = folder.empty() ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    const std::string prefix = pattern.before.substr(folder.size());
    const std::string& suffix = pattern.after;
    std::vector<FrameNumber> numbers;
    for (const std::string& name : listing(listed)) {
        // The name must be longer than prefix and suffix together, so at least one character is
        // left for the number.
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
            || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Only digits are accepted, so a sign or any other text between prefix and suffix skips
        // the name.
        if (!std::all_of(digits.begin(), digits.end(), isDigit))
            continue;
        FrameNumber number = 0;
        // The text is all digits and not empty, so from_chars fails only when the number is too
        // large.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
            throw std::invalid_argument("the frame number of " + folder + name + " is larger than "
                                        + std::to_string(std::numeric_limits<FrameNumber>::max()));
        // Only the one spelling the pattern gives ("0007", not "007" or "00007").
        if (pattern.name(number) == folder + name)
            numbers.push_back(number);
    }
    // The listing's order is not relied on.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

// Throws, rather than answering false, for a name with two frame numbers or a number in a folder
// name.
bool isNumberedPattern(const std::string& name)
{
    return parsePattern(name).has_value();
}

std::string numberedName(const std::string& pattern, FrameNumber number)
{
    return patternOf(pattern).name(number);
}

// The error_code form never throws. A folder that cannot be opened gives no names, and a failed
// step ends the list with the names read so far.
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
    // Records whether any pair was a pattern, because --frames without one is refused at the end.
    bool anyPattern = false;
    for (const auto& [input, output] : pictures) {
        // A pattern must be on both sides, or on neither.
        if (isNumberedPattern(input) != isNumberedPattern(output))
            throw std::invalid_argument("'" + input + "' and '" + output
                                        + "': a numbered pattern needs one on both sides");
        if (!isNumberedPattern(input)) {
            expanded.emplace_back(input, output);
            continue;
        }
        anyPattern = true;
        // Each number appears once, because a folder's names are distinct and each number has only
        // one accepted spelling.
        const std::vector<FrameNumber> found = numbersFound(input, listing);
        if (found.empty())
            throw std::invalid_argument("no input matches '" + input + "'");
        std::vector<FrameNumber> numbers;
        for (std::size_t index = 0; index < found.size(); ++index) {
            const FrameNumber number = found[index];
            // With a range, numbers outside it are skipped and gaps inside it are allowed.
            if (range && (number < range->first || number > range->last))
                continue;
            // Without a range the numbers must be consecutive: found 1, 2, 4 throws at 4 and names
            // frame 3.
            if (!range && index > 0 && number != found[index - 1] + 1)
                throw std::invalid_argument("frame " + std::to_string(found[index - 1] + 1)
                                            + " is missing: " + numberedName(input, found[index - 1] + 1)
                                            + " (--frames FIRST-LAST paints the frames of a range that exist)");
            numbers.push_back(number);
        }
        // This is reachable only with a range, because without one every found number is kept and
        // found is not empty; that is why range is dereferenced here.
        if (numbers.empty())
            throw std::invalid_argument("no input of '" + input + "' in the frames " + std::to_string(range->first)
                                        + "-" + std::to_string(range->last));
        for (const FrameNumber number : numbers)
            expanded.emplace_back(numberedName(input, number), numberedName(output, number));
    }
    if (range && !anyPattern)
        throw std::invalid_argument("--frames needs a numbered pattern such as in/frame_%04d.png");
    return expanded;
}

}  // namespace Pentimor::OfxTestHost
