/*
 * Builds a tool's option table from option and flag calls, prints it as usage text, and parses
 * arguments by looking each dashed argument up in that table and calling its taker.
 * readCommandLine turns parse's result, or the std::invalid_argument it throws, into printed text
 * and an exit status. The number readers and the positional splitters throw std::invalid_argument
 * in the same way, so when a taker calls them, their message reaches readCommandLine too. Options
 * are kept in the order they were added, which is both the order usage lists them and the order
 * find searches them.
 */
#include "tools/host-support/CommandLine.h"

#include "orvellib/base/ProductIdentity.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Pentimor::HostSupport {

namespace {

// parse checks these names before the table, so an option added under one of them would never be
// reached.
constexpr const char* kHelp = "--help";
constexpr const char* kShortHelp = "-h";
constexpr const char* kVersion = "--version";
constexpr const char* kEndOfOptions = "--";

// The left column of usage: "--name VALUE", or the name alone for a flag.
std::string optionColumn(const std::string& name, const std::string& valueName)
{
    return valueName.empty() ? name : name + " " + valueName;
}

// Default stream formatting keeps six significant digits: 0.5 prints as "0.5", 1e7 as "1e+07".
std::string numberText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string synopsis, std::string description)
    : program_(std::move(program))
    , synopsis_(std::move(synopsis))
    , description_(std::move(description))
{
}

void CommandLine::option(const std::string& name, const std::string& valueName, const std::string& help,
                         const std::string& defaultText, TakeValue take)
{
    // Names are not checked for duplicates; find returns the first option with a name, so a later
    // one of the same name is listed by usage but never taken.
    options_.push_back({name, valueName, help, defaultText, std::move(take)});
}

void CommandLine::flag(const std::string& name, const std::string& help, std::function<void()> set)
{
    // The empty valueName is what parse reads to refuse "--flag=x"; the wrapper drops the empty
    // value it is handed.
    options_.push_back({name, {}, help, {}, [set = std::move(set)](const std::string&) { set(); }});
}

const CommandLine::Option* CommandLine::find(const std::string& name) const
{
    const auto found = std::find_if(options_.begin(), options_.end(),
                                    [&name](const Option& option) { return option.name == name; });
    // Points into options_; it stays valid while no option is added, and parse adds none.
    return found == options_.end() ? nullptr : &*found;
}

std::string CommandLine::usage() const
{
    // Starts at the width of the "-h, --help" row, since that row is printed in the same columns.
    std::size_t width = std::string("-h, --help").size();
    for (const Option& option : options_)
        width = std::max(width, optionColumn(option.name, option.valueName).size());
    const auto line = [width](const std::string& column, const std::string& help) {
        return "  " + column + std::string(width - column.size() + 2, ' ') + help + "\n";
    };
    std::string text = "usage: " + program_ + " [options] " + synopsis_ + "\n" + description_ + "\noptions:\n";
    for (const Option& option : options_) {
        const std::string defaultNote = option.defaultText.empty() ? "" : " (default: " + option.defaultText + ")";
        text += line(optionColumn(option.name, option.valueName), option.help + defaultNote);
    }
    text += line("-h, --help", "print this help and exit");
    text += line(kVersion, "print the version and exit");
    return text;
}

CommandLine::Request CommandLine::parse(const std::vector<std::string>& arguments,
                                        const TakePositionals& takePositionals) const
{
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Empty arguments, a lone "-", and everything after "--" are positional.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positionals.push_back(argument);
            continue;
        }
        if (argument == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        // Help and version return at once, before later arguments are read or positionals taken:
        // "--help --bogus" prints help, while "--bogus --help" is a mistake.
        if (argument == kHelp || argument == kShortHelp)
            return Request::Help;
        if (argument == kVersion)
            return Request::Version;
        // The split is at the first '=', so "--out=a=b" gives the name "--out" and the value
        // "a=b"; without '=', substr keeps the whole argument.
        const std::string::size_type equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // A single-dash name other than -h is looked up as typed, so "-x" is found only if it was
        // added as "-x".
        const Option* option = find(name);
        if (!option)
            throw std::invalid_argument("unknown option " + name);
        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                throw std::invalid_argument(name + " takes no value");
            option->take({});
        } else if (equals != std::string::npos) {
            option->take(argument.substr(equals + 1));
        } else if (index + 1 < arguments.size()) {
            // The next argument is the value even when it starts with '-', as in "--offset -3";
            // index moves past it so it is not read again.
            option->take(arguments[++index]);
        } else {
            throw std::invalid_argument(name + " needs a value (" + option->valueName + ")");
        }
    }
    // Called once, after every option has been taken, even when there are no positionals.
    takePositionals(positionals);
    return Request::Run;
}

std::optional<int> readCommandLine(const CommandLine& line, const std::vector<std::string>& arguments,
                                   const CommandLine::TakePositionals& positionals, std::ostream& out,
                                   std::ostream& errors)
{
    try {
        // Only std::invalid_argument is caught; any other exception from a taker passes through.
        switch (line.parse(arguments, positionals)) {
        case CommandLine::Request::Help:
            out << line.usage();
            return kExitSuccess;
        case CommandLine::Request::Version:
            out << line.program() << " (" << Orvel::productDisplayName().toStdString() << ") "
                << Orvel::productVersionString().toStdString() << "\n";
            return kExitSuccess;
        case CommandLine::Request::Run:
            return std::nullopt;
        }
    } catch (const std::invalid_argument& mistake) {
        errors << line.program() << ": " << mistake.what() << "\ntry '" << line.program() << " --help'\n";
    }
    // Reached only through the catch, since every case returns.
    return kExitUsage;
}

long long wholeNumberOption(const std::string& option, const std::string& text, long long minimum,
                            long long maximum)
{
    char* end = nullptr;
    // strtoll sets errno only on overflow, so it is cleared first; the *end check refuses trailing
    // text such as "12px", and the empty check refuses "", for which strtoll gives 0.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < minimum || value > maximum)
        throw std::invalid_argument(option + ": '" + text + "' is not a whole number from "
                                    + std::to_string(minimum) + " to " + std::to_string(maximum));
    return value;
}

double numberOption(const std::string& option, const std::string& text, double minimum, double maximum)
{
    char* end = nullptr;
    // strtod accepts "nan" and "inf", which isfinite refuses, and overflow gives an infinity,
    // which is refused the same way.
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < minimum || value > maximum)
        throw std::invalid_argument(option + ": '" + text + "' is not a number from " + numberText(minimum)
                                    + " to " + numberText(maximum));
    return value;
}

std::vector<long long> wholeNumbersOption(const std::string& option, const std::string& text, std::size_t count,
                                          long long minimum, long long maximum)
{
    std::vector<long long> values;
    std::string::size_type start = 0;
    while (true) {
        // With no comma left, comma - start wraps so substr takes the rest. An empty piece ("1,,2"
        // or a trailing comma) fails as an empty number, and range errors are reported before the
        // count is checked.
        const std::string::size_type comma = text.find(',', start);
        values.push_back(wholeNumberOption(option, text.substr(start, comma - start), minimum, maximum));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (values.size() != count)
        throw std::invalid_argument(option + ": '" + text + "' needs " + std::to_string(count)
                                    + " whole numbers separated by ','");
    return values;
}

std::vector<std::pair<std::string, std::string>> picturePairs(const std::vector<std::string>& positionals)
{
    // An odd count would leave an input without an output; none at all is refused too.
    if (positionals.empty() || positionals.size() % 2 != 0)
        throw std::invalid_argument("pictures come in pairs: <input> <output>");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t index = 0; index < positionals.size(); index += 2)
        pairs.emplace_back(positionals[index], positionals[index + 1]);
    return pairs;
}

BundleAndPictures bundleAndPictures(const std::vector<std::string>& positionals, bool bundleAlone)
{
    if (positionals.empty())
        throw std::invalid_argument("no bundle given");
    // The listing options are the only users of bundleAlone named in the message.
    if (bundleAlone && positionals.size() > 1)
        throw std::invalid_argument("--list-presets and --list-params take the bundle alone");
    if (bundleAlone)
        return {positionals.front(), {}};
    // The pictures follow the bundle and must come in pairs.
    return {positionals.front(), picturePairs({positionals.begin() + 1, positionals.end()})};
}

}  // namespace Pentimor::HostSupport
