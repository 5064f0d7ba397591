#include "HostOptions.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace OfxTestHost {
namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    while (std::getline(stream, piece, separator))
        pieces.push_back(piece);
    if (!text.empty() && text.back() == separator)
        pieces.emplace_back();
    return pieces;
}

long long integerOf(const std::string& text, const std::string& option)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        throw std::invalid_argument(option + ": '" + text + "' is not an integer");
    return value;
}

double numberOf(const std::string& text, const std::string& option)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        throw std::invalid_argument(option + ": '" + text + "' is not a number");
    return value;
}

std::vector<int> integersOf(const std::string& text, std::size_t count, const std::string& option)
{
    const std::vector<std::string> pieces = split(text, ',');
    if (pieces.size() != count)
        throw std::invalid_argument(option + ": '" + text + "' needs " + std::to_string(count) +
                                    " integers separated by ','");
    std::vector<int> values;
    for (const std::string& piece : pieces)
        values.push_back(static_cast<int>(integerOf(piece, option)));
    return values;
}

void applyOption(HostOptions& options, const std::string& option, const std::string& value)
{
    if (option == "--depth") {
        if (value == "byte")
            options.layout.bytesPerChannel = 1;
        else if (value == "short")
            options.layout.bytesPerChannel = 2;
        else if (value == "float")
            options.layout.bytesPerChannel = 4;
        else
            throw std::invalid_argument("--depth: unknown depth '" + value + "' (byte, short or float)");
    } else if (option == "--components") {
        if (value == "rgb")
            options.layout.components = 3;
        else if (value == "rgba")
            options.layout.components = 4;
        else
            throw std::invalid_argument("--components: unknown components '" + value + "' (rgb or rgba)");
    } else if (option == "--origin") {
        const std::vector<int> origin = integersOf(value, 2, option);
        options.layout.originX = origin[0];
        options.layout.originY = origin[1];
    } else if (option == "--row-padding") {
        const long long padding = integerOf(value, option);
        if (padding < 0 || padding > 4096)
            throw std::invalid_argument("--row-padding: " + value + " is not between 0 and 4096");
        options.layout.rowPadding = static_cast<int>(padding);
    } else if (option == "--window") {
        const std::vector<int> w = integersOf(value, 4, option);
        options.window = OfxRectI{w[0], w[1], w[2], w[3]};
    } else if (option == "--time") {
        options.firstTime = numberOf(value, option);
    } else if (option == "--preset") {
        options.preset = value;
    } else if (option == "--set") {
        const std::string::size_type equals = value.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("--set: '" + value + "' is not <id>=<value>");
        options.settings.emplace_back(static_cast<int>(integerOf(value.substr(0, equals), option)),
                                      numberOf(value.substr(equals + 1), option));
    } else if (option == "--refuse-suite") {
        options.refusedSuites.insert(value);
    } else if (option == "--renders-at-once") {
        const long long count = integerOf(value, option);
        if (count < 1 || count > 64)
            throw std::invalid_argument("--renders-at-once: " + value + " is not between 1 and 64");
        options.rendersAtOnce = static_cast<int>(count);
    } else {
        throw std::invalid_argument("unknown option " + option);
    }
}

}  // namespace

HostOptions parseHostOptions(const std::vector<std::string>& arguments)
{
    HostOptions options;
    std::size_t index = 0;
    for (; index < arguments.size() && arguments[index].compare(0, 2, "--") == 0; ++index) {
        const std::string& option = arguments[index];
        if (option == "--negative-row-bytes") {
            options.layout.negativeRowBytes = true;
            continue;
        }
        if (index + 1 >= arguments.size())
            throw std::invalid_argument(option + " needs a value");
        applyOption(options, option, arguments[++index]);
    }
    if (index >= arguments.size())
        throw std::invalid_argument("no bundle given");
    options.bundle = arguments[index++];
    if (index >= arguments.size() || (arguments.size() - index) % 2 != 0)
        throw std::invalid_argument("pictures come in pairs: <input> <output.png>");
    for (; index < arguments.size(); index += 2)
        options.pictures.emplace_back(arguments[index], arguments[index + 1]);
    return options;
}

std::string hostUsage()
{
    return "usage: ofx-host [options] <bundle.ofx.bundle> <input> <output.png> [<input> <output.png>]...\n"
           "  An input and output may be numbered patterns such as in/frame_%04d.png out/frame_%04d.png:\n"
           "  the existing inputs from number 0 or 1 on are painted as successive frames.\n"
           "options:\n"
           "  --depth byte|short|float       channel depth of the images (byte)\n"
           "  --components rgb|rgba          components of the images (rgba)\n"
           "  --origin X,Y                   lower-left corner of the images' bounds (0,0)\n"
           "  --row-padding BYTES            bytes after every row (0)\n"
           "  --negative-row-bytes           rows bottom-up with negative row bytes\n"
           "  --window X1,Y1,X2,Y2           render window in image coordinates (the whole image)\n"
           "  --time T                       time of the first frame (0)\n"
           "  --preset NAME                  choose a preset by name\n"
           "  --set ID=VALUE                 set the parameter P_<ID> (repeatable)\n"
           "  --refuse-suite NAME            answer no such host suite (repeatable)\n"
           "  --renders-at-once N            render N frames at once (1)\n";
}

}  // namespace OfxTestHost
