#include "tools/host-support/OutputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Pentimor::HostSupport {

namespace {

namespace fs = std::filesystem;

// Attempts at a fresh temporary name before giving up; each name is new
// random bytes, so a clash means another writer holds that very name.
constexpr int kTemporaryNameAttempts = 16;
constexpr int kRandomBytes = 9;
// Temporary names are short and of a fixed length (19 bytes), whatever the
// output's name: an output whose name is as long as the file system allows
// is written as well as any other.
constexpr const char* kTemporaryPrefix = ".pentimor-";
// How often a write that waits for a FIFO's reader or for room asks whether
// to stop.
constexpr int kStopPollMilliseconds = 100;
constexpr const char* kNameAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

std::runtime_error writeError(const std::string& path, int error)
{
    return std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

std::string lowerExtension(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string randomName()
{
    unsigned char bytes[kRandomBytes];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        const ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "getrandom");
        filled += got > 0 ? std::size_t(got) : 0;
    }
    std::string name;
    for (unsigned char byte : bytes)
        name += kNameAlphabet[byte % 64];
    return name;
}

// A descriptor that is closed when it goes, unless closed before.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // 0, or the errno of a failed close.
    int close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// 0 once every byte is written, else the errno of the failure. A descriptor
// without room (a FIFO, a terminal) is waited for; OutputInterrupted once
// `stopped` holds meanwhile.
int writeAll(int fd, const QByteArray& bytes, const std::string& path, const std::function<bool()>& stopped)
{
    const char* data = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (stopped && stopped())
                throw OutputInterrupted(path);
            pollfd room {fd, POLLOUT, 0};
            ::poll(&room, 1, kStopPollMilliseconds);
            continue;
        }
        if (written <= 0)
            return written < 0 ? errno : EIO;
        data += written;
        left -= std::size_t(written);
    }
    return 0;
}

// Gives the new file the permission bits of the file it replaces and, where
// the process may, its owner and group (a user may still give it a group of
// their own). The mode comes last, as a change of owner clears set-id bits.
void takeModeAndOwner(int fd, const struct stat& replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), replaced.st_gid);
    (void)::fchmod(fd, replaced.st_mode & 07777);
}

// A new file of an unpredictable name beside the output, removed when it
// goes unless it was renamed onto the output. It is made with the usual mode
// under the umask, or with the mode and owner of `replaced`, before any byte
// is written to it.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& output, const struct stat* replaced = nullptr)
        : output_(output)
    {
        const fs::path folder = fs::path(output).parent_path();
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            const fs::path name = folder / (kTemporaryPrefix + randomName());
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                path_ = name.string();
                fd_ = std::make_unique<Descriptor>(fd);
                if (replaced)
                    takeModeAndOwner(fd, *replaced);
                return;
            }
            if (errno != EEXIST)
                throw writeError(output, errno);
        }
        throw writeError(output, EEXIST);
    }
    ~TemporaryFile()
    {
        fd_.reset();
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(const QByteArray& bytes)
    {
        int error = writeAll(fd_->get(), bytes, output_, {});
        const int closeError = fd_->close();
        if (error == 0)
            error = closeError;
        if (error != 0)
            throw writeError(output_, error);
    }

    void renameOntoOutput()
    {
        if (::rename(path_.c_str(), output_.c_str()) != 0)
            throw writeError(output_, errno);
        path_.clear();
    }

private:
    std::string output_;
    std::string path_;
    std::unique_ptr<Descriptor> fd_;
};

// Opens an output that is written in place without blocking: a FIFO opens
// only once it has a reader, which is waited for.
int openInPlace(const std::string& path, bool fifo, const std::function<bool()>& stopped)
{
    for (;;) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0)
            return fd;
        if (errno == EINTR)
            continue;
        if (!fifo || errno != ENXIO)
            throw writeError(path, errno);
        if (stopped && stopped())
            throw OutputInterrupted(path);
        ::poll(nullptr, 0, kStopPollMilliseconds);
    }
}

void writeInPlace(const std::string& path, bool fifo, const QByteArray& bytes,
                  const std::function<bool()>& stopped)
{
    Descriptor fd(openInPlace(path, fifo, stopped));
    int error = writeAll(fd.get(), bytes, path, stopped);
    const int closeError = fd.close();
    if (error == 0)
        error = closeError;
    if (error != 0)
        throw writeError(path, error);
}

// What is at the output's name: none for a missing output. Throws
// std::runtime_error for a name the system refuses (too long, a file where a
// folder should be, a folder that may not be searched) and for a folder.
std::optional<struct stat> existingOutput(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            throw writeError(path, errno);
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode))
        throw writeError(path, EISDIR);
    return status;
}

}  // namespace

PictureFormat outputFormat(const std::string& path)
{
    const std::string extension = lowerExtension(path);
    if (extension.empty() || extension == ".png")
        return PictureFormat::Png;
    if (extension == ".jpg" || extension == ".jpeg")
        return PictureFormat::Jpeg;
    if (extension == ".tif" || extension == ".tiff")
        return PictureFormat::Tiff;
    throw std::invalid_argument("cannot write " + path + ": unknown extension '"
                                + fs::path(path).extension().string()
                                + "' (use .png, .jpg, .jpeg, .tif or .tiff)");
}

void prepareOutput(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        throw writeError(path, EISDIR);
    outputFormat(path);
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw std::runtime_error("cannot create the folder " + folder.string() + " for " + path + ": "
                                     + error.message());
    }
    const std::optional<struct stat> existing = existingOutput(path);
    if (existing && !S_ISREG(existing->st_mode)) {
        // Written in place: it must let this process write to it.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            throw writeError(path, errno);
        return;
    }
    // The writer's own first step, tried once: a temporary file in the folder.
    TemporaryFile trial(path);
}

void writeOutputFile(const std::string& path, const QByteArray& bytes, const std::function<bool()>& stopped)
{
    const std::optional<struct stat> existing = existingOutput(path);
    if (existing && !S_ISREG(existing->st_mode)) {
        writeInPlace(path, S_ISFIFO(existing->st_mode), bytes, stopped);
        return;
    }
    TemporaryFile temporary(path, existing ? &*existing : nullptr);
    temporary.write(bytes);
    temporary.renameOntoOutput();
}

}  // namespace Pentimor::HostSupport
