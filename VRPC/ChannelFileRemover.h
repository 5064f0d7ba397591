#pragma once

#include "VRPC/FileIdentity.h"

#include <optional>
#include <string>

namespace Orvel::VRPC {

// Removes the channel file at `path` now, while the path still names the file
// of this identity; a file that cannot be removed at once is left to an eraser
// thread. Logs what it does.
void removeChannelFile(const std::string& path, const FileIdentity& identity) noexcept;

// Removes a channel file when it goes away, once a path has been handed to it.
// A Pump keeps it as its first member, so the file is removed only after the
// mapping is gone. A file that cannot be removed at once is left to an eraser
// thread. The file is removed only while the path still names the file this
// side created (same device and inode): a file another process has put under
// the name since is left alone.
class ChannelFileRemover {
public:
    ChannelFileRemover() = default;
    ChannelFileRemover(const ChannelFileRemover&) = delete;
    ChannelFileRemover& operator=(const ChannelFileRemover&) = delete;
    ~ChannelFileRemover();

    void removeAtEnd(std::string path, std::optional<FileIdentity> created)
    {
        path_ = std::move(path);
        created_ = created;
    }

private:
    std::string path_;
    std::optional<FileIdentity> created_;
};

}  // namespace Orvel::VRPC
