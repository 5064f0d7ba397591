/*
 * Creates or opens the fixed-size channel file and maps all kChannelFileSize bytes shared, read
 * and write, so both processes see each other's writes. create() makes a new owner-only file,
 * sizes it and unlinks it again if any later step throws. open() accepts only a regular file of
 * this user, closed to others, of exactly that size. Descriptors are closed once mapped, and the
 * mapping lives until the object is destroyed.
 */
#include "VRPC/MappedChannelFile.h"

#include "VRPC/ChannelLayout.h"
#include "VRPC/FileDescriptor.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Orvel::VRPC {
namespace {

int openRetrying(const std::string& path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path.c_str(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

[[noreturn]] void throwSystemError(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

char* mapWhole(const FileDescriptor& file, const std::string& path)
{
    void* data = ::mmap(nullptr, kChannelFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, file.get(), 0);
    if (data == MAP_FAILED)
        throwSystemError(errno, "Pump: cannot map " + path);
    return static_cast<char*>(data);
}

// Removes a file this process has just created unless the creation completes.
class CreatedFileGuard {
public:
    explicit CreatedFileGuard(const std::string& path)
        : path_(path)
    {
    }
    CreatedFileGuard(const CreatedFileGuard&) = delete;
    CreatedFileGuard& operator=(const CreatedFileGuard&) = delete;
    ~CreatedFileGuard()
    {
        if (!completed_)
            ::unlink(path_.c_str());
    }
    void complete() { completed_ = true; }

private:
    const std::string& path_;
    bool completed_ = false;
};

}  // namespace

MappedChannelFile MappedChannelFile::create(const std::string& path)
{
    // O_EXCL with O_NOFOLLOW fails on anything already at the path, a symbolic link included.
    FileDescriptor file(openRetrying(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.get() < 0)
        throwSystemError(errno, "Pump: cannot create " + path);
    // Declared after file, so on a throw the path is unlinked before the descriptor closes.
    CreatedFileGuard guard(path);
    // The process's umask must not take the owner's own access away.
    if (::fchmod(file.get(), S_IRUSR | S_IWUSR) != 0)
        throwSystemError(errno, "Pump: cannot set the permissions of " + path);
    int error;
    do
        error = ::posix_fallocate(file.get(), 0, static_cast<off_t>(kChannelFileSize));
    while (error == EINTR);
    if (error != 0)
        throwSystemError(error, "Pump: cannot reserve the space of " + path);
    const std::optional<FileIdentity> identity = identityOfDescriptor(file.get());
    if (!identity)
        throwSystemError(errno, "Pump: cannot read the identity of " + path);
    // A created file records its identity twice, as created and as current; open() passes no
    // created identity.
    MappedChannelFile mapped(mapWhole(file, path), identity, identity);
    guard.complete();
    return mapped;
}

MappedChannelFile MappedChannelFile::open(const std::string& path)
{
    // O_NONBLOCK keeps the open from blocking on a special file at the path before the S_ISREG
    // check refuses it.
    FileDescriptor file(openRetrying(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        throwSystemError(errno, "Pump: cannot open " + path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throwSystemError(errno, "Pump: cannot examine " + path);
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("Pump: not a regular file: " + path);
    if (status.st_uid != ::geteuid())
        throw std::runtime_error("Pump: file of another user: " + path);
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw std::runtime_error("Pump: file open to other users: " + path);
    // Touching a mapping past the end of a shorter file faults, so the size must match exactly.
    if (status.st_size != static_cast<off_t>(kChannelFileSize))
        throw std::runtime_error("Pump: size mismatch");
    return MappedChannelFile(mapWhole(file, path), std::nullopt, identityOfDescriptor(file.get()));
}

// The source's pointer is nulled so only one object unmaps the region.
MappedChannelFile::MappedChannelFile(MappedChannelFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr))
    , createdIdentity_(other.createdIdentity_)
    , identity_(other.identity_)
{
}

MappedChannelFile::~MappedChannelFile()
{
    if (data_)
        ::munmap(data_, kChannelFileSize);
}

}  // namespace Orvel::VRPC
