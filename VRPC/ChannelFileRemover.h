#pragma once

#include <string>

namespace Orvel::VRPC {

// Removes a channel file when it goes away, once a path has been handed to it.
// A Pump keeps it as its first member, so the file is removed only after the
// mapping is gone. A file that cannot be removed at once is left to an eraser
// thread.
class ChannelFileRemover {
public:
    ChannelFileRemover() = default;
    ChannelFileRemover(const ChannelFileRemover&) = delete;
    ChannelFileRemover& operator=(const ChannelFileRemover&) = delete;
    ~ChannelFileRemover();

    void removeAtEnd(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

}  // namespace Orvel::VRPC
