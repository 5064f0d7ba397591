#pragma once

#include "VRPC/FileIdentity.h"

#include <optional>
#include <string>

namespace Orvel::VRPC {

// One channel file mapped read-write in full. Creating makes a new file that
// only its owner may use and reserves all its space at once, so that a full
// disk is an error here instead of a fault on a later write into the mapping.
// Opening accepts only a regular file of this user, closed to everyone else,
// of exactly the channel file size.
class MappedChannelFile {
public:
    static MappedChannelFile create(const std::string& path);
    static MappedChannelFile open(const std::string& path);

    MappedChannelFile(MappedChannelFile&& other) noexcept;
    MappedChannelFile& operator=(MappedChannelFile&&) = delete;
    MappedChannelFile(const MappedChannelFile&) = delete;
    MappedChannelFile& operator=(const MappedChannelFile&) = delete;
    ~MappedChannelFile();

    char* data() const { return data_; }

    // The device and inode of a file this side created; nullopt for an opened one.
    const std::optional<FileIdentity>& createdIdentity() const { return createdIdentity_; }
    // The device and inode of the mapped file, created or opened.
    const std::optional<FileIdentity>& identity() const { return identity_; }

private:
    MappedChannelFile(char* data, std::optional<FileIdentity> createdIdentity,
                      std::optional<FileIdentity> identity)
        : data_(data)
        , createdIdentity_(createdIdentity)
        , identity_(identity)
    {
    }

    char* data_;
    std::optional<FileIdentity> createdIdentity_;
    std::optional<FileIdentity> identity_;
};

}  // namespace Orvel::VRPC
