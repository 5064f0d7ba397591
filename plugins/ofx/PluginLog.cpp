/*
 * Sets up the module's log tag and log files, either directly or at most once per process when no
 * log path exists yet.
 */
#include "plugins/ofx/PluginLog.h"

#include "VRPC/ThunkLog.h"

#include <mutex>

namespace Pentimor::OFX {

namespace VRPC = Orvel::VRPC;

void setUpPluginLog()
{
    VRPC::setLogTag('M');
    VRPC::initThunkLog();
}

void ensurePluginLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (VRPC::thunkLogPath().empty())
            setUpPluginLog();
    });
}

}  // namespace Pentimor::OFX
