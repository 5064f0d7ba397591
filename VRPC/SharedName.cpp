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

// A folder the user chose is not made when it is missing: a misspelt name or
// a disk not mounted would otherwise put the channel files where nobody
// meant them to be. The refusal names the variable to mend.
std::string missingFolderText(const ChannelFolder& folder)
{
    if (folder.variable)
        return std::string(folder.variable) + " names " + folder.path + ", which does not exist";
    return "the folder " + folder.path + " does not exist";
}

std::string mkstempFailureText(const ChannelFolder& folder, const std::string& pattern)
{
    std::string text = "sharedName() : mkstemp failed for " + pattern;
    if (folder.variable)
        text += ", in the folder " + std::string(folder.variable) + " names";
    return text;
}

std::string makeSharedName()
{
    const ChannelFolder folder = channelFolder();
    std::string pattern = folder.path;
    if (pattern.back() != '/' && pattern.back() != '\\')
        pattern += '/';
    pattern += kNameTemplate;
    if (pattern.size() >= kSharedNameCapacity)
        throw std::runtime_error("sharedName() : folder name too long: " + pattern);
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        throw std::runtime_error(missingFolderText(folder));
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), mkstempFailureText(folder, pattern));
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
