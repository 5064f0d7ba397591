#include "VRPC/ProcessExitWatch.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace Orvel::VRPC {

ProcessExitWatch::ProcessExitWatch(int processDescriptor, std::function<void()> ended)
    : process_(processDescriptor)
    , stop_(::eventfd(0, EFD_CLOEXEC))
    , ended_(std::move(ended))
{
    if (stop_.get() < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    thread_ = std::thread(&ProcessExitWatch::watch, this);
}

ProcessExitWatch::~ProcessExitWatch()
{
    const std::uint64_t one = 1;
    // An eventfd write of 8 bytes cannot fail short of a counter overflow.
    [[maybe_unused]] const ssize_t written = ::write(stop_.get(), &one, sizeof one);
    thread_.join();
}

void ProcessExitWatch::watch() noexcept
{
    pollfd watched[2] = {{process_.get(), POLLIN, 0}, {stop_.get(), POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(watched, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        // A failing poll cannot watch any more; the broker's own checks remain.
        if (ready < 0 || watched[1].revents != 0)
            return;
        if (watched[0].revents != 0)
            break;
    }
    try {
        ended_();
    } catch (...) {
        // The callback ends a connection; nothing is left to do when it fails.
    }
}

}  // namespace Orvel::VRPC
