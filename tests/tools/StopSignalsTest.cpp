// SIGINT and SIGTERM taken by the watcher thread instead of ending the
// process. This test program starts no thread before its StopSignals, so the
// signals it sends itself reach only the watcher.
#include "tools/stop-signals/StopSignals.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using Pentimor::ScopedStopAction;
using Pentimor::StopSignals;

namespace {

TEST(StopSignals, SignalRunsTheStopActionOnceAndGivesTheShellStatus)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        StopSignals stop;
        std::atomic<int> runs {0};
        std::thread::id ranOn;
        stop.setStopAction([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
        EXPECT_EQ(stop.caught(), 0);
        EXPECT_EQ(stop.exitStatus(1), 1);

        ASSERT_EQ(::kill(::getpid(), signal), 0);
        stop.waitForStop();

        EXPECT_EQ(stop.caught(), signal);
        EXPECT_EQ(stop.exitStatus(1), 128 + signal);
        stop.clearStopAction();
        EXPECT_EQ(runs, 1);
        EXPECT_NE(ranOn, std::this_thread::get_id());
    }
}

TEST(StopSignals, ActionSetAfterTheSignalRunsAtOnce)
{
    StopSignals stop;
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    stop.waitForStop();
    int runs = 0;
    {
        const ScopedStopAction action(stop, [&runs] { ++runs; });
        EXPECT_EQ(runs, 1);
    }
    // Cleared by the scope: a later action is the only one to run.
    stop.setStopAction([&runs] { runs += 10; });
    EXPECT_EQ(runs, 11);
}

}  // namespace
