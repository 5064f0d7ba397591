/*
 * Picks the "OrvelRPC_<n>.log" with the highest n in the log folder and reports its last non-empty
 * line for error messages.
 */
#include "PluginLog.h"

#include "VRPC/ThunkLog.h"

#include <filesystem>
#include <fstream>

namespace Pentimor::OfxTestHost {

namespace {

// The run number of a plug-in log's file name "OrvelRPC_<n>.log"; -1 for other names.
long long logNumber(const std::string& name)
{
    const std::string prefix = "OrvelRPC_";
    const std::string suffix = ".log";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // At most 18 digits stays below the long long maximum, so stoll cannot throw. A name with no
    // digits was already refused above.
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits);
}

}  // namespace

std::string newestPluginLog()
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path newest;
    long long newestNumber = -1;
    // With the error_code form, a missing or unreadable folder ends the loop and the result is "".
    for (fs::directory_iterator entry(Orvel::VRPC::logFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        const long long number = logNumber(entry->path().filename().string());
        // Strict > keeps the first of equal numbers, such as "OrvelRPC_7.log" and
        // "OrvelRPC_07.log".
        if (number > newestNumber) {
            newestNumber = number;
            newest = entry->path();
        }
    }
    return newest.string();
}

std::string lastPluginLogLine()
{
    // An empty path fails to open, so no line is read and "" comes back.
    std::ifstream log(newestPluginLog());
    std::string line, last;
    while (std::getline(log, line)) {
        if (!line.empty())
            last = line;
    }
    return last;
}

std::string pluginLogReport()
{
    const std::string line = lastPluginLogLine();
    return line.empty() ? std::string() : "ofx-host: plug-in log: " + line + "\n";
}

}  // namespace Pentimor::OfxTestHost
