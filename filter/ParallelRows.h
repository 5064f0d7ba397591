#pragma once

#include <functional>

// Runs work(rowBegin, rowEnd) over blocks of consecutive rows that together
// cover [0, rows), and returns when every block is done. The calling thread
// takes blocks together with the threads of Qt's global thread pool that are
// free, so concurrent calls share the pool's threads instead of starting
// threads of their own. For per-row work whose result does not depend on the
// split.
void parallelRows(int rows, const std::function<void(int, int)> &work);
