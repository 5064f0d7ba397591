#pragma once

#include "VRPC/FileDescriptor.h"

#include <functional>
#include <thread>

namespace Orvel::VRPC {

// Watches a process descriptor on a thread of its own and calls `ended` once,
// on that thread, as soon as the process has ended. No signal handler is
// involved, so a host's own SIGCHLD handling stays untouched. The watch ends
// (and its thread is joined) when the object goes.
class ProcessExitWatch {
public:
    // Takes ownership of `processDescriptor`. Throws std::system_error when
    // the thread cannot be started.
    ProcessExitWatch(int processDescriptor, std::function<void()> ended);
    ~ProcessExitWatch();
    ProcessExitWatch(const ProcessExitWatch&) = delete;
    ProcessExitWatch& operator=(const ProcessExitWatch&) = delete;

private:
    void watch() noexcept;

    FileDescriptor process_;
    FileDescriptor stop_;
    std::function<void()> ended_;
    std::thread thread_;
};

}  // namespace Orvel::VRPC
