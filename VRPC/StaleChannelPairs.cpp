#include "VRPC/StaleChannelPairs.h"

#include "VRPC/ChannelLayout.h"
#include "VRPC/FileDescriptor.h"
#include "VRPC/FileIdentity.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/ThunkLog.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <set>

namespace Orvel::VRPC {
namespace {

constexpr const char* kMasterWrites = "_m2s";
constexpr const char* kSlaveWrites = "_s2m";
constexpr std::size_t kSuffixLength = 4;

// An open directory; closed when it goes.
class Directory {
public:
    explicit Directory(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0 && !(dir_ = ::fdopendir(fd)))
            ::close(fd);
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    ~Directory()
    {
        if (dir_)
            ::closedir(dir_);
    }

    bool isOpen() const { return dir_ != nullptr; }
    int fd() const { return ::dirfd(dir_); }
    // The next entry's name; empty at the end.
    std::string next()
    {
        const dirent* entry = ::readdir(dir_);
        return entry ? entry->d_name : "";
    }

private:
    DIR* dir_ = nullptr;
};

// What one name of a pair holds.
struct Examined {
    enum class Kind { Absent, Channel, NameFile, Other } kind = Kind::Other;
    std::int64_t writerPid = 0;
    FileIdentity identity;
};

// Reads what `name` names in the folder without following a link, and the
// writer id of a channel file. Only a regular file of this user is opened:
// a device or a FIFO under a channel name is left alone unopened.
Examined examine(int folder, const std::string& name)
{
    Examined result;
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            result.kind = Examined::Kind::Absent;
        return result;
    }
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return result;
    result.identity = {status.st_dev, status.st_ino};
    if (status.st_size == 0) {
        result.kind = Examined::Kind::NameFile;
        return result;
    }
    if (status.st_size != static_cast<off_t>(kChannelFileSize))
        return result;
    const FileDescriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    PumpHeader header {};
    if (file.get() < 0 || identityOfDescriptor(file.get()) != result.identity
        || ::pread(file.get(), &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)
        || header.writerPid > static_cast<std::uint64_t>(INT_MAX))
        return result;
    result.kind = Examined::Kind::Channel;
    result.writerPid = static_cast<std::int64_t>(header.writerPid);
    return result;
}

// True only for an id that was written and names no process now.
bool writerGone(const Examined& file)
{
    return file.writerPid > 0 && !processExists(file.writerPid);
}

// Absent or a channel file: anything else under a channel name is not ours to judge.
bool absentOrChannel(const Examined& file)
{
    return file.kind == Examined::Kind::Absent || file.kind == Examined::Kind::Channel;
}

bool isStale(const Examined& masterWrites, const Examined& slaveWrites)
{
    if (!absentOrChannel(masterWrites) || !absentOrChannel(slaveWrites))
        return false;
    const bool slaveWrote = slaveWrites.kind == Examined::Kind::Channel && slaveWrites.writerPid != 0;
    if (slaveWrote && !writerGone(slaveWrites))
        return false;
    if (masterWrites.kind == Examined::Kind::Channel)
        return writerGone(masterWrites);
    return slaveWrote;
}

// Unlinks `name` while it still names the file examined before.
void removeExamined(int folder, const std::string& folderPath, const std::string& name, const Examined& examined)
{
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || FileIdentity {status.st_dev, status.st_ino} != examined.identity)
        return;
    if (::unlinkat(folder, name.c_str(), 0) == 0)
        thunkLog("Removed the stale channel file %s/%s\n", folderPath.c_str(), name.c_str());
}

void removePairIfStale(int folder, const std::string& folderPath, const std::string& base)
{
    const Examined masterWrites = examine(folder, base + kMasterWrites);
    const Examined slaveWrites = examine(folder, base + kSlaveWrites);
    if (!isStale(masterWrites, slaveWrites))
        return;
    if (masterWrites.kind == Examined::Kind::Channel)
        removeExamined(folder, folderPath, base + kMasterWrites, masterWrites);
    if (slaveWrites.kind == Examined::Kind::Channel)
        removeExamined(folder, folderPath, base + kSlaveWrites, slaveWrites);
    // Last: while the name file exists, mkstemp gives its name to no one, so
    // no new pair can appear under the names just removed.
    const Examined nameFile = examine(folder, base);
    if (nameFile.kind == Examined::Kind::NameFile)
        removeExamined(folder, folderPath, base, nameFile);
}

bool hasSuffix(const std::string& name, const char* suffix)
{
    return name.size() > kSuffixLength && name.compare(name.size() - kSuffixLength, kSuffixLength, suffix) == 0;
}

}  // namespace

void removeStaleChannelPairs(const std::string& basename) noexcept
{
    try {
        const auto separator = basename.rfind('/');
        const std::string folderPath = separator == std::string::npos ? "." : basename.substr(0, separator);
        const std::string ownBase = basename.substr(separator == std::string::npos ? 0 : separator + 1);
        Directory folder(folderPath.empty() ? "/" : folderPath);
        if (!folder.isOpen())
            return;
        std::set<std::string> bases;
        for (std::string name = folder.next(); !name.empty(); name = folder.next()) {
            if (hasSuffix(name, kMasterWrites) || hasSuffix(name, kSlaveWrites))
                bases.insert(name.substr(0, name.size() - kSuffixLength));
        }
        bases.erase(ownBase);
        for (const std::string& base : bases)
            removePairIfStale(folder.fd(), folderPath, base);
    } catch (...) {
        // Clean-up is a courtesy: without memory the files simply stay.
    }
}

}  // namespace Orvel::VRPC
