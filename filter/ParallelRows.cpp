/*
 * Splits a range of rows into consecutive blocks and runs them on the filter's core threads. The
 * first overload picks the thread count from a lease on the cores that are free. The second
 * overload does the split, so callers that already know their thread count can use it directly.
 */
#include "filter/ParallelRows.h"

#include "filter/CoreBudget.h"
#include "filter/CoreThreads.h"

#include <algorithm>

namespace Pentimor::Filter {

namespace {

constexpr int kMinRowsPerBlock = 16;

} // namespace

void parallelRows(int rows, const std::function<void(int, int)> &work)
{
    // Extra threads are min(usable cores, rows / 16) - 1, and the calling thread makes one more.
    // For example, 100 rows on 8 cores gives min(8, 6) - 1 = 5 leased cores, so 6 threads. The
    // lease is held until this call returns.
    const CoreLease cores(std::min(usableCores(), rows / kMinRowsPerBlock) - 1);
    parallelRows(rows, 1 + cores.count(), work);
}

void parallelRows(int rows, int threads, const std::function<void(int, int)> &work)
{
    if (rows <= 0)
        return;
    // There is at least one block. There are never more blocks than threads, and never more than
    // one per 16 rows.
    const int blocks = std::clamp(rows / kMinRowsPerBlock, 1, std::max(1, threads));
    const auto blockBegin = [rows, blocks](int b) {
        // Widened to long long so that rows * b cannot overflow int. Block b ends where block b +
        // 1 begins, so the blocks tile [0, rows). For example, 100 rows in 3 blocks gives 0, 33,
        // 66, 100.
        return static_cast<int>(static_cast<long long>(rows) * b / blocks);
    };
    runOnCoreThreads(blocks, [&](int b) { work(blockBegin(b), blockBegin(b + 1)); });
}

} // namespace Pentimor::Filter
