#pragma once

#include <sys/types.h>

namespace Orvel::VRPC {

// Reaps a child process this process no longer watches once it ends, on a
// background thread, so that it leaves no zombie; the caller does not wait.
// The thread polls the released children and ends when none is left; it is
// stopped and joined when the module is unloaded or the process exits (a
// child still running then is left to the system).
void reapWhenEnded(pid_t pid);

}  // namespace Orvel::VRPC
