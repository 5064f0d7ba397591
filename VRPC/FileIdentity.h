#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace Orvel::VRPC {

// What names one file on this machine whatever path leads to it: its device
// and inode numbers.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity of an open file; nullopt when it cannot be read.
std::optional<FileIdentity> identityOfDescriptor(int fd);

// The identity of what `path` itself names (a link is not followed); nullopt
// when nothing is there.
std::optional<FileIdentity> identityAtPath(const std::string& path);

}  // namespace Orvel::VRPC
