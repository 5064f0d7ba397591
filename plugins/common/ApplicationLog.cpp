#include "plugins/common/ApplicationLog.h"

#include <sys/stat.h>

#include <deque>
#include <fstream>

namespace Pentimor::Plugins {
namespace {

// The level marks of the application's log lines that report a problem.
constexpr const char* kErrorMarks[] = {"[wrn] [", "[crt] [", "[fatal] ["};

// How much of the log's end is read at most.
constexpr std::uint64_t kLargestTail = 64 * 1024;

bool reportsProblem(const std::string& line)
{
    for (const char* mark : kErrorMarks) {
        if (line.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

std::uint64_t logFileSize(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::string lastErrorLines(const std::string& path, std::uint64_t from, int count)
{
    const std::uint64_t size = logFileSize(path);
    if (size <= from || count <= 0)
        return {};
    std::ifstream log(path, std::ios::binary);
    const bool cut = size - from > kLargestTail;
    log.seekg(static_cast<std::streamoff>(cut ? size - kLargestTail : from));
    std::deque<std::string> lines;
    std::string line;
    if (cut)
        std::getline(log, line);  // the first line read may be a part of one
    while (std::getline(log, line)) {
        if (!reportsProblem(line))
            continue;
        lines.push_back(line);
        if (lines.size() > static_cast<std::size_t>(count))
            lines.pop_front();
    }
    std::string text;
    for (const std::string& kept : lines)
        text += (text.empty() ? "" : "\n") + kept;
    return text;
}

}  // namespace Pentimor::Plugins
