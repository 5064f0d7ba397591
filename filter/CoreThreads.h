#pragma once

#include <functional>

namespace Pentimor::Filter {

// Runs task(0) on the calling thread and task(1) .. task(count - 1) on the
// filter's shared threads, and returns when every task is done, rethrowing
// the first exception a task threw. The shared threads, one per usable core
// but one, are started when first needed and then kept for the life of the
// process, parked while there is no work: a stage that runs on several cores
// starts and ends no thread, in one frame or in frames painted one after
// another. The tasks of one call run at once where threads are free; those no
// thread has taken when task(0) is done run on the calling thread. Callers
// size count by the cores they lease (CoreLease), so the threads busy at any
// time stay within the cores.
void runOnCoreThreads(int count, const std::function<void(int)> &task);

} // namespace Pentimor::Filter
