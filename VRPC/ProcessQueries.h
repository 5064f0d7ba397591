#pragma once

#include <cstdint>

// Process-id queries of the platform layer. Process ids travel between the
// plug-in and the render application as 64-bit values; anything that is not a
// positive id of this system (0, negative, too large) never names a process.
namespace Orvel::VRPC {

// True when a process with this id exists and is not a zombie.
bool processExists(std::int64_t pid);

// True when a process with this id exists and is stopped by a signal
// (SIGSTOP, a terminal's Ctrl-Z). A process a tracer holds (a debugger, the
// leak checker of a sanitizer build) does not count: it goes on by itself.
bool processIsStopped(std::int64_t pid);

// The process handle for a pid: on this platform the pid itself.
std::int64_t processFromNumber(std::int64_t pid);

// The own process id.
std::int64_t currentPid();

}  // namespace Orvel::VRPC
