#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace Pentimor::HostSupport {

// The processes this process started (the render application a plug-in
// starts is one), seen from the host: the host ends them as the system would
// end a crashed application, and leaves reaping them to whoever started them.

// Children of this process that still run (not yet ended or not zombies).
std::vector<pid_t> runningChildren();

// Waits, without reaping it, until the child has ended; false when it still
// runs after `limit`.
bool waitUntilEnded(pid_t pid, std::chrono::milliseconds limit);

// Kills every running child and waits until each has ended; false, naming
// nothing, when one still runs after `limit`.
bool killChildren(std::chrono::milliseconds limit);

}  // namespace Pentimor::HostSupport
