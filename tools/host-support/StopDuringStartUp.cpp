#include "tools/host-support/StopDuringStartUp.h"

#include "tools/host-support/ChildProcesses.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace Pentimor::HostSupport {

namespace {

// How long one round waits for a killed child to end; how often the children
// are looked for again, for one the plug-in starts after the stop.
constexpr std::chrono::seconds kEndLimit {2};
constexpr std::chrono::milliseconds kLookAgain {50};

}  // namespace

StopDuringStartUp::StopDuringStartUp(StopSignals& stop)
{
    // The action runs at once on this thread when the stop came already.
    action_.emplace(stop, [this] { stopped(); });
}

StopDuringStartUp::~StopDuringStartUp()
{
    // No action runs or starts the thread after this.
    action_.reset();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    released_.notify_all();
    if (ender_.joinable())
        ender_.join();
    if (savedError_)
        ::dup2(savedError_->get(), STDERR_FILENO);
}

void StopDuringStartUp::stopped()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (ender_.joinable())
        return;
    const Orvel::VRPC::FileDescriptor nothing(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    const int saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (nothing.get() >= 0 && saved >= 0) {
        savedError_.emplace(saved);
        ::dup2(nothing.get(), STDERR_FILENO);
    } else if (saved >= 0) {
        ::close(saved);
    }
    ender_ = std::thread(&StopDuringStartUp::endChildrenUntilReleased, this);
}

void StopDuringStartUp::endChildrenUntilReleased()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
        lock.unlock();
        killChildren(kEndLimit);
        lock.lock();
        released_.wait_for(lock, kLookAgain, [this] { return done_; });
    }
}

}  // namespace Pentimor::HostSupport
