#include "PluginLog.h"

#include "VRPC/ThunkLog.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace OfxTestHost {

std::string newestPluginLog()
{
    namespace fs = std::filesystem;
    const std::regex logName("OrvelRPC_([0-9]+)\\.log");
    std::error_code error;
    fs::path newest;
    long long newestNumber = -1;
    for (fs::directory_iterator entry(Orvel::VRPC::logFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::smatch match;
        const std::string name = entry->path().filename().string();
        if (std::regex_match(name, match, logName) && std::stoll(match[1]) > newestNumber) {
            newestNumber = std::stoll(match[1]);
            newest = entry->path();
        }
    }
    return newest.string();
}

std::string lastPluginLogLine()
{
    std::ifstream log(newestPluginLog());
    std::string line, last;
    while (std::getline(log, line)) {
        if (!line.empty())
            last = line;
    }
    return last;
}

}  // namespace OfxTestHost
