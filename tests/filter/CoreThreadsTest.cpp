#include "filter/CoreThreads.h"
#include "filter/CoreBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Pentimor::Filter;

namespace {

// Runs count tasks and returns how often each ran.
std::vector<int> runCounts(int count)
{
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
    runOnCoreThreads(count, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
    std::vector<int> counts;
    for (const std::atomic<int> &run : runs)
        counts.push_back(run.load());
    return counts;
}

// Every task runs exactly once, also with more tasks than cores, and the
// shared threads are used again and again.
TEST(CoreThreads, RunsEveryTaskOnce)
{
    for (const int count : {0, 1, 2, usableCores(), usableCores() + 5}) {
        for (int round = 0; round < 3; ++round)
            EXPECT_EQ(runCounts(count), std::vector<int>(static_cast<std::size_t>(count), 1))
                << count << " tasks";
    }
}

// Task 0 runs on the calling thread; with a core free, the tasks of one call
// really run at once: each waits, for a while at most, until all started.
TEST(CoreThreads, TasksOfOneCallRunTogether)
{
    const std::thread::id caller = std::this_thread::get_id();
    bool firstOnCaller = false;
    const int count = std::min(usableCores(), 4);
    std::atomic<int> started{0};
    std::atomic<int> sawAll{0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    runOnCoreThreads(count, [&](int i) {
        if (i == 0)
            firstOnCaller = std::this_thread::get_id() == caller;
        ++started;
        while (started.load() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        sawAll += started.load() == count;
    });
    EXPECT_TRUE(firstOnCaller);
    EXPECT_EQ(sawAll.load(), count);
}

// Calls from several threads at once, and calls from inside a task, all
// finish with every task run once.
TEST(CoreThreads, ConcurrentAndNestedCallsFinish)
{
    std::atomic<int> inner{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back(
            [&] { runOnCoreThreads(3, [&](int) { runOnCoreThreads(3, [&](int) { ++inner; }); }); });
    for (std::thread &caller : callers)
        caller.join();
    EXPECT_EQ(inner.load(), 4 * 3 * 3);
}

// An exception of any task reaches the caller once every task has ended.
TEST(CoreThreads, ExceptionReachesTheCallerAfterEveryTaskEnded)
{
    for (const int thrower : {0, 2}) {
        std::atomic<int> ended{0};
        EXPECT_THROW(runOnCoreThreads(4,
                                      [&](int i) {
                                          if (i == thrower)
                                              throw std::runtime_error("task failed");
                                          ++ended;
                                      }),
                     std::runtime_error);
        EXPECT_EQ(ended.load(), 3) << "thrower " << thrower;
    }
}

} // namespace
