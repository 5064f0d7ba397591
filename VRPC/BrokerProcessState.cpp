/*
 * Keeps the process-wide shutdown flag and watched process id in atomics, so any thread reads and
 * writes them without a lock, and creates the shared recursive mutex on first use.
 */
#include "VRPC/BrokerProcessState.h"

#include <atomic>

namespace Orvel::VRPC {
namespace {

std::atomic<bool> shutdownFlag {false};
std::atomic<std::int64_t> watchedPid {0};

}  // namespace

bool isShutdown()
{
    return shutdownFlag.load();
}

void setShutdown(bool shutdown)
{
    shutdownFlag.store(shutdown);
}

std::int64_t watchedProcessId()
{
    return watchedPid.load();
}

void setWatchedProcessId(std::int64_t pid)
{
    watchedPid.store(pid);
}

std::recursive_mutex& brokerMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace Orvel::VRPC
