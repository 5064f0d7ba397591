#include "AeHostOptions.h"

#include <stdexcept>

namespace {

int positiveNumber(const std::string& option, const std::string& text, int minimum)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || value < minimum)
        throw std::invalid_argument(option + " needs a whole number of at least " + std::to_string(minimum) +
                                    ", not \"" + text + "\"");
    return value;
}

void parseSpecVersion(const std::string& text, AeHostOptions& options)
{
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos)
        throw std::invalid_argument("--spec needs MAJOR.MINOR, not \"" + text + "\"");
    options.specMajor = positiveNumber("--spec", text.substr(0, dot), 0);
    options.specMinor = positiveNumber("--spec", text.substr(dot + 1), 0);
}

}  // namespace

std::string aeHostUsage()
{
    return "usage: ae-host [--preset NAME] [--host ID] [--spec MAJOR.MINOR] [--downsample N] [--row-padding BYTES]\n"
           "               [--output-shrink N] [--threads N] [--dialog] [--deep]\n"
           "               [--refuse-suite NAME]... [--instances N] [--skip-global-setdown]\n"
           "               [--end-application-between-frames]\n"
           "               <plug-in bundle> <picture> <out.png> [<picture> <out.png>]...";
}

AeHostOptions parseAeHostOptions(const std::vector<std::string>& arguments)
{
    AeHostOptions options;
    std::vector<std::string> positional;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument.rfind("--", 0) != 0) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--dialog") {
            options.dialog = true;
            continue;
        }
        if (argument == "--deep") {
            options.deep = true;
            continue;
        }
        if (argument == "--skip-global-setdown") {
            options.globalSetdown = false;
            continue;
        }
        if (argument == "--end-application-between-frames") {
            options.endApplicationBetweenFrames = true;
            continue;
        }
        if (index + 1 >= arguments.size())
            throw std::invalid_argument(argument + " needs a value");
        const std::string& value = arguments[++index];
        if (argument == "--preset")
            options.presets.push_back(value);
        else if (argument == "--host" && value.size() == 4)
            options.applId = value;
        else if (argument == "--host")
            throw std::invalid_argument("--host needs four characters, not \"" + value + "\"");
        else if (argument == "--spec")
            parseSpecVersion(value, options);
        else if (argument == "--downsample")
            options.downsample = positiveNumber(argument, value, 1);
        else if (argument == "--row-padding")
            options.rowPadding = positiveNumber(argument, value, 0);
        else if (argument == "--output-shrink")
            options.outputShrink = positiveNumber(argument, value, 0);
        else if (argument == "--threads")
            options.threads = positiveNumber(argument, value, 1);
        else if (argument == "--refuse-suite")
            options.refusedSuites.push_back(value);
        else if (argument == "--instances")
            options.instances = positiveNumber(argument, value, 1);
        else
            throw std::invalid_argument("unknown option " + argument);
    }
    if (positional.size() < 3 || positional.size() % 2 == 0)
        throw std::invalid_argument("needs a plug-in bundle and pairs of input picture and output file");
    if (options.presets.size() > 1 && options.presets.size() != static_cast<std::size_t>(options.instances))
        throw std::invalid_argument("--preset is given once for every instance or once for all");
    options.bundle = positional[0];
    for (std::size_t index = 1; index + 1 < positional.size(); index += 2)
        options.pictures.emplace_back(positional[index], positional[index + 1]);
    return options;
}
