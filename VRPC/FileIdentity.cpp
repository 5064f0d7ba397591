/*
 * Reads the device and inode of a file through fstat on a descriptor or lstat on a path, so two
 * paths or descriptors can be compared as one file.
 */
#include "VRPC/FileIdentity.h"

#include <sys/stat.h>

namespace Orvel::VRPC {
namespace {

FileIdentity identityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino};
}

}  // namespace

std::optional<FileIdentity> identityOfDescriptor(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

std::optional<FileIdentity> identityAtPath(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

}  // namespace Orvel::VRPC
