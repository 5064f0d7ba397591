#include "VRPC/ChannelFileRemover.h"

#include "VRPC/EraserThread.h"
#include "VRPC/ThunkLog.h"

namespace Orvel::VRPC {

ChannelFileRemover::~ChannelFileRemover()
{
    if (path_.empty() || !created_)
        return;
    if (identityAtPath(path_) != created_) {
        thunkLog("%s is no longer the channel file this side created, left in place\n", path_.c_str());
        return;
    }
    if (unlinkRetrying(path_)) {
        thunkLogDebug("Successfully removed %s\n", path_.c_str());
        return;
    }
    thunkLogDebug("Can't remove %s, use eraser thread\n", path_.c_str());
    try {
        startEraserThread(path_, *created_);
    } catch (...) {
        thunkLog("Eraser thread ERROR: can't remove %s after delayed retries\n", path_.c_str());
    }
}

}  // namespace Orvel::VRPC
