/*
 * Removes a channel file only while its path still names the file this side created; when the
 * first removal fails, an eraser thread takes over, and a failure to start that thread is only
 * logged.
 */
#include "VRPC/ChannelFileRemover.h"

#include "VRPC/EraserThread.h"
#include "VRPC/ThunkLog.h"

namespace Orvel::VRPC {

void removeChannelFile(const std::string& path, const FileIdentity& identity) noexcept
{
    if (identityAtPath(path) != identity) {
        thunkLog("%s is no longer the channel file this side created, left in place\n", path.c_str());
        return;
    }
    if (unlinkRetrying(path)) {
        thunkLogDebug("Successfully removed %s\n", path.c_str());
        return;
    }
    thunkLogDebug("Can't remove %s, use eraser thread\n", path.c_str());
    // The function is noexcept, so an exception from starting the thread is caught and logged.
    try {
        startEraserThread(path, identity);
    } catch (...) {
        thunkLog("Eraser thread ERROR: can't remove %s after delayed retries\n", path.c_str());
    }
}

ChannelFileRemover::~ChannelFileRemover()
{
    if (!path_.empty() && created_)
        removeChannelFile(path_, *created_);
}

}  // namespace Orvel::VRPC
