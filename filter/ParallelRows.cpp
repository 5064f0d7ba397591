#include "filter/ParallelRows.h"

#include "filter/CoreBudget.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace Pentimor::Filter {

namespace {

constexpr int kMinRowsPerBlock = 16;

// Joins every started thread when the caller's block is done or throws.
struct ThreadJoiner
{
    std::vector<std::thread> threads;
    ~ThreadJoiner()
    {
        for (std::thread &thread : threads)
            thread.join();
    }
};

} // namespace

void parallelRows(int rows, const std::function<void(int, int)> &work)
{
    const CoreLease cores(std::min(usableCores(), rows / kMinRowsPerBlock) - 1);
    parallelRows(rows, 1 + cores.count(), work);
}

void parallelRows(int rows, int threads, const std::function<void(int, int)> &work)
{
    if (rows <= 0)
        return;
    const int blocks = std::clamp(rows / kMinRowsPerBlock, 1, std::max(1, threads));
    if (blocks == 1) {
        work(0, rows);
        return;
    }
    ThreadJoiner joiner;
    joiner.threads.reserve(static_cast<std::size_t>(blocks - 1));
    const auto blockBegin = [rows, blocks](int b) {
        return static_cast<int>(static_cast<long long>(rows) * b / blocks);
    };
    for (int b = 1; b < blocks; ++b) {
        try {
            joiner.threads.emplace_back(work, blockBegin(b), blockBegin(b + 1));
        } catch (const std::system_error &) {
            // No thread to be had: this block runs here.
            work(blockBegin(b), blockBegin(b + 1));
        }
    }
    work(0, blockBegin(1));
}

} // namespace Pentimor::Filter
