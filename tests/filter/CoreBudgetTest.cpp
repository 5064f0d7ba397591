#include "filter/CoreBudget.h"

#include <gtest/gtest.h>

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

} // namespace
