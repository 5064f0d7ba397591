#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Pentimor::HostSupport {

// The exit statuses every tool shares; a tool stopped by a signal exits with
// 128 + the signal (StopSignals::exitStatus).
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;  // a failure while painting
constexpr int kExitUsage = 2;    // a mistake on the command line

// The command line of a tool as a table of options. Options may stand before
// or after the positional arguments, as "--name value" or "--name=value";
// "--" ends the options. Every table knows -h/--help and --version. A tool
// adds its own option with one call, so options added later never touch the
// parsing itself.
class CommandLine {
public:
    // Takes an option's value; throws std::invalid_argument naming what is
    // wrong with it.
    using TakeValue = std::function<void(const std::string& value)>;
    // Takes the positional arguments; throws std::invalid_argument.
    using TakePositionals = std::function<void(const std::vector<std::string>& positionals)>;

    // `synopsis` follows "usage: <program> [options] "; `description` is the
    // text printed under it.
    CommandLine(std::string program, std::string synopsis, std::string description);

    // An option with a value, its help line and the default it shows.
    void option(const std::string& name, const std::string& valueName, const std::string& help,
                const std::string& defaultText, TakeValue take);
    // An option without a value.
    void flag(const std::string& name, const std::string& help, std::function<void()> set);

    const std::string& program() const { return program_; }
    std::string usage() const;

    enum class Request { Run, Help, Version };
    // Reads the arguments (without the program name) and hands every option
    // value to its taker and the positionals to `positionals`. Throws
    // std::invalid_argument naming the mistake.
    Request parse(const std::vector<std::string>& arguments, const TakePositionals& positionals) const;

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
        std::string defaultText;
        TakeValue take;
    };
    const Option* find(const std::string& name) const;

    std::string program_;
    std::string synopsis_;
    std::string description_;
    std::vector<Option> options_;
};

// What a tool's main does with its command line: help goes to `out` (exit
// status 0), the version too; a mistake is one line on `errors` naming it and
// a hint to try --help (status 2). None when the tool should run.
std::optional<int> readCommandLine(const CommandLine& line, const std::vector<std::string>& arguments,
                                   const CommandLine::TakePositionals& positionals, std::ostream& out,
                                   std::ostream& errors);

// Option values that feed arithmetic, checked against their range; the
// messages name the option, the text and the range.
long long wholeNumberOption(const std::string& option, const std::string& text, long long minimum,
                            long long maximum);
double numberOption(const std::string& option, const std::string& text, double minimum, double maximum);
// Comma-separated whole numbers, exactly `count` of them, each in the range.
std::vector<long long> wholeNumbersOption(const std::string& option, const std::string& text, std::size_t count,
                                          long long minimum, long long maximum);

// The positional arguments of a host tool: a plug-in bundle, then pairs of
// input and output, or the bundle alone when `bundleAlone` (a listing).
// Throws std::invalid_argument.
struct BundleAndPictures {
    std::string bundle;
    std::vector<std::pair<std::string, std::string>> pictures;
};
BundleAndPictures bundleAndPictures(const std::vector<std::string>& positionals, bool bundleAlone);

// Pairs of input and output from `positionals`, at least one.
std::vector<std::pair<std::string, std::string>> picturePairs(const std::vector<std::string>& positionals);

}  // namespace Pentimor::HostSupport
