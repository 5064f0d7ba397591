#pragma once

#include <cstdint>
#include <mutex>

// State that every broker of a process shares with the process itself; the
// render application's main loop and message handler read and write it.
namespace Orvel::VRPC {

// True once a connection of this process has ended; cleared when a broker is
// constructed. Each broker also keeps its own state, so the end of one
// connection never stops another broker of the same process.
bool isShutdown();
void setShutdown(bool shutdown);

// The Master's process id that the Slave's watchdog and the render
// application's main loop watch; 0 until known. An id of 0 or below is never
// watched.
std::int64_t watchedProcessId();
void setWatchedProcessId(std::int64_t pid);

// The recursive mutex under which the render application stores, reads and
// clears its one broker.
std::recursive_mutex& brokerMutex();

}  // namespace Orvel::VRPC
