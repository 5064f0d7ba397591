#include "filter/CoreBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <utility>

using namespace Pentimor::Filter;

namespace {

// Leases share the process's cores: a lease gets what the others leave free,
// a calling thread's core counts even when none is free, and every core comes
// back when its lease ends (a moved lease only once).
TEST(CoreLease, SharesTheCoresBetweenCalls)
{
    const int cores = usableCores();
    ASSERT_GE(cores, 1);
    const CoreLease caller = CoreLease::forCallingThread();
    EXPECT_EQ(caller.count(), 1);
    {
        CoreLease rest(cores + 5);
        EXPECT_EQ(rest.count(), cores - 1);
        EXPECT_EQ(CoreLease(1).count(), 0);
        const CoreLease secondCaller = CoreLease::forCallingThread();
        EXPECT_EQ(secondCaller.count(), 1);
        const CoreLease moved(std::move(rest));
        EXPECT_EQ(moved.count(), cores - 1);
        EXPECT_EQ(rest.count(), 0);
    }
    EXPECT_EQ(CoreLease(cores + 5).count(), cores - 1);
    EXPECT_EQ(CoreLease(0).count(), 0);
    EXPECT_EQ(CoreLease(-3).count(), 0);
}

// A thread that waited for its core holds it once: its filter calls do not
// count it again, leases see it taken, and it is free again at the end.
TEST(CallingThreadCore, CountsTheThreadOnce)
{
    const int cores = usableCores();
    {
        const CallingThreadCore own;
        EXPECT_EQ(CoreLease::forCallingThread().count(), 0);
        EXPECT_EQ(CoreLease(cores + 5).count(), cores - 1);
    }
    EXPECT_EQ(CoreLease::forCallingThread().count(), 1);
    EXPECT_EQ(CoreLease(cores + 5).count(), cores);
}

// With every core leased, a waiting thread starts only once a core is given
// back, and then holds it.
TEST(CallingThreadCore, WaitsUntilACoreIsFree)
{
    const int cores = usableCores();
    std::optional<CoreLease> everyCore;
    everyCore.emplace(cores);
    ASSERT_EQ(everyCore->count(), cores);

    std::atomic<bool> started{false};
    int leasedBeside = -1;
    std::thread waiter([&] {
        const CallingThreadCore own;
        started = true;
        leasedBeside = CoreLease(cores).count();
    });
    EXPECT_FALSE(started);
    everyCore.reset();
    waiter.join();
    EXPECT_TRUE(started);
    EXPECT_EQ(leasedBeside, cores - 1);
    EXPECT_EQ(CoreLease(cores).count(), cores);
}

} // namespace
