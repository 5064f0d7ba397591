/*
 * Parses run numbers out of log file names, prunes the log folder and reserves a new run number.
 * reserveLogRunNumber scans the folder into a set ordered by number, deletes from the low end,
 * then tries O_EXCL creates from the highest number plus one.
 */
#include "VRPC/LogRunNumber.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

namespace Orvel::VRPC {
namespace {

// Pruning stops below this count, so at most 49 old files stay beside the new one.
constexpr std::size_t filesKeptBelow = 50;
constexpr std::size_t charactersAfterNumber = 4;

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

using LogFiles = std::set<std::pair<int, std::string>>;

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

std::optional<LogFiles> scanLogFiles(const std::string& folder)
{
    std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(folder.c_str()));
    if (!directory)
        return std::nullopt;
    LogFiles files;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string name = entry->d_name;
        if (const auto number = logRunNumberOf(name))
            files.emplace(*number, name);
    }
    return files;
}

void pruneOldest(const std::string& folder, LogFiles& files)
{
    // Unlink failures are not checked; the entry leaves the set either way, so the loop always
    // ends.
    while (files.size() >= filesKeptBelow) {
        ::unlink((folder + "/" + files.begin()->second).c_str());
        files.erase(files.begin());
    }
}

}  // namespace

std::optional<int> logRunNumberOf(const std::string& fileName)
{
    // The shortest accepted name, "Orvel_1.log", has 11 characters.
    if (fileName.size() <= 10)
        return std::nullopt;
    std::size_t position;
    if (startsWith(fileName, appLogPrefix))
        position = std::strlen(appLogPrefix);
    else if (startsWith(fileName, thunkLogPrefix))
        position = std::strlen(thunkLogPrefix);
    else
        return std::nullopt;

    const std::size_t numberStart = position;
    long long number = 0;
    for (; position < fileName.size() && fileName[position] >= '0' && fileName[position] <= '9'; ++position) {
        number = number * 10 + (fileName[position] - '0');
        // Stopping at INT_MAX leaves room for number + 1 in reserveLogRunNumber.
        if (number >= INT_MAX)
            return std::nullopt;
    }
    // "Orvel_12.log": the digits end at 8, and 12 − 8 = 4, giving 12. "Orvel_.log" has no digits
    // and is rejected.
    if (position == numberStart || fileName.size() - position != charactersAfterNumber)
        return std::nullopt;
    return static_cast<int>(number);
}

std::string logFilePath(const std::string& folder, const char* prefix, int runNumber)
{
    return folder + "/" + prefix + std::to_string(runNumber) + ".log";
}

int reserveLogRunNumber(const std::string& folder)
{
    std::optional<LogFiles> files = scanLogFiles(folder);
    if (!files)
        return -1;
    pruneOldest(folder, *files);

    for (int number = files->empty() ? 1 : files->rbegin()->first + 1; number > 0 && number < INT_MAX; ++number) {
        const int descriptor = ::open(logFilePath(folder, thunkLogPrefix, number).c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // The empty file is the reservation, so the descriptor is closed at once.
        if (descriptor >= 0) {
            ::close(descriptor);
            return number;
        }
        if (errno != EEXIST)
            return number;
    }
    return -1;
}

}  // namespace Orvel::VRPC
