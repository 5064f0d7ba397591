#pragma once

#include <functional>

namespace Pentimor::Filter {

// Runs work(rowBegin, rowEnd) over blocks of consecutive rows that together
// cover [0, rows), on the calling thread and, for the cores free at the start
// (CoreLease), on the filter's shared threads (runOnCoreThreads), and returns when every block is done. For per-row work whose
// result does not depend on the split.
void parallelRows(int rows, const std::function<void(int, int)> &work);

// The same on up to threads threads, the calling thread included.
void parallelRows(int rows, int threads, const std::function<void(int, int)> &work);

} // namespace Pentimor::Filter
