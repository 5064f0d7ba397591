#pragma once

#include <functional>

namespace Pentimor::Filter {

// Runs work(rowBegin, rowEnd) over blocks of consecutive rows that together
// cover [0, rows), on up to the machine's core count of threads, and returns
// when every block is done. For per-row work whose result does not depend on
// the split.
void parallelRows(int rows, const std::function<void(int, int)> &work);

} // namespace Pentimor::Filter
