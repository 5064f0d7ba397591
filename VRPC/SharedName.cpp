#include "VRPC/SharedName.h"

#include "VRPC/NameReservation.h"
#include "VRPC/ThunkLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Orvel::VRPC {
namespace {

// The name, its terminating zero included, fits into 1,024 bytes.
constexpr std::size_t kSharedNameCapacity = 1024;
constexpr char kNameTemplate[] = "orvel-XXXXXX";
// The longest folder name that leaves room for a separator, the template and
// the terminating zero: 1,010 bytes (a final separator not counted).
constexpr std::size_t kLongestFolderName = kSharedNameCapacity - 1 - (sizeof kNameTemplate - 1) - 1;

// The folder of the channel files and the variable that named it.
struct ChannelFolder {
    std::string path;
    // Null for the default folder.
    const char* variable;
};

ChannelFolder channelFolder()
{
    for (const char* variable : {"ORVEL_RPC_DIR", "TMPDIR", "TMP", "TEMP"}) {
        const char* value = std::getenv(variable);
        // An empty value would put the channels into the current folder.
        if (value && *value)
            return {value, variable};
    }
    return {"/tmp", nullptr};
}

// What keeps the channel files out of their folder.
enum class FolderFault { Missing, NotAFolder, NoFileCanBeMade, NameTooLong };

// The refusal names the variable to mend and the folder it gives. A folder
// the user chose is not made when it is missing: a misspelt name or a disk
// not mounted would otherwise put the channel files where nobody meant them
// to be. `reason` is the system's word for NoFileCanBeMade.
std::string refusalText(const ChannelFolder& folder, FolderFault fault, const std::string& reason = {})
{
    const std::string& path = folder.path;
    const std::string limit = std::to_string(kLongestFolderName) + " bytes a channel-file folder may have";
    if (folder.variable) {
        const std::string variable = folder.variable;
        switch (fault) {
        case FolderFault::Missing:
            return variable + " names " + path + ", which does not exist";
        case FolderFault::NotAFolder:
            return variable + " names " + path + ", which is not a folder";
        case FolderFault::NoFileCanBeMade:
            return variable + " names " + path + ", a folder in which no files can be made: " + reason;
        case FolderFault::NameTooLong:
            // The reason before the long name, which a host may cut short.
            return variable + " names a folder whose name is longer than the " + limit + ": " + path;
        }
    }
    switch (fault) {
    case FolderFault::Missing:
        return "the folder " + path + " does not exist";
    case FolderFault::NotAFolder:
        return path + " is not a folder";
    case FolderFault::NoFileCanBeMade:
        return "no files can be made in the folder " + path + ": " + reason;
    case FolderFault::NameTooLong:
        break;
    }
    return "the folder name is longer than the " + limit + ": " + path;
}

// Why mkstemp could make no file in the folder, `error` being its errno.
std::string mkstempRefusal(const ChannelFolder& folder, int error)
{
    struct stat status {};
    const bool found = ::stat(folder.path.c_str(), &status) == 0;
    if (!found && (errno == ENOENT || errno == ENOTDIR))
        return refusalText(folder, FolderFault::Missing);
    if (found && !S_ISDIR(status.st_mode))
        return refusalText(folder, FolderFault::NotAFolder);
    return refusalText(folder, FolderFault::NoFileCanBeMade, std::generic_category().message(error));
}

std::string makeSharedName()
{
    const ChannelFolder folder = channelFolder();
    std::string pattern = folder.path;
    if (pattern.back() != '/' && pattern.back() != '\\')
        pattern += '/';
    pattern += kNameTemplate;
    if (pattern.size() >= kSharedNameCapacity) {
        thunkLog("sharedName() : folder name too long: %s\n", pattern.c_str());
        throw std::runtime_error(refusalText(folder, FolderFault::NameTooLong));
    }
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        thunkLog("sharedName() : mkstemp failed for %s: %s\n", pattern.c_str(),
                 std::generic_category().message(error).c_str());
        throw std::runtime_error(mkstempRefusal(folder, error));
    }
    ::close(fd);
    return buffer.data();
}

bool fileExists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

std::string sharedName()
{
    static std::mutex mutex;
    static std::string name;
    std::lock_guard<std::mutex> lock(mutex);
    // A Master broker removes the reservation when it ends; the next
    // connection reserves the same name again, or a new one when another
    // process has taken it meanwhile.
    if (name.empty() || (!fileExists(name) && reserveName(name) != Reservation::Created))
        name = makeSharedName();
    thunkLogDebug("sharedName() == %s\n", name.c_str());
    return name;
}

}  // namespace Orvel::VRPC
