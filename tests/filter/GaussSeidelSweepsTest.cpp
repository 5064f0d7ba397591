#include "ReferenceRelaxation.h"

#include "filter/FloatLanes.h"
#include "filter/GaussSeidelSweeps.h"
#include "filter/MultigridFill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Pentimor::Filter;
using namespace RelaxationTest;

namespace {

const int kThreadCounts[] = {1, 2, 3, 5, 8};

// Sweeps on one or several threads (the rows cut into strips, the columns
// into blocks of 32 to 128) give the bytes of plain sweeps, also where a
// block or a strip ends next to the last column or row.
TEST(GaussSeidelSweeps, EqualPlainSweepsOnAnyNumberOfThreads)
{
    const struct
    {
        int width, height, fixedPercent, count;
    } cases[] = {
        {129, 70, 10, 4}, {300, 97, 5, 1}, {300, 97, 5, 4},   {40, 200, 30, 3},
        {257, 35, 0, 2},  {3, 80, 20, 4},  {1000, 41, 50, 4}, {2, 90, 0, 2},
    };
    for (const auto &c : cases) {
        MultigridFixture reference(c.width, c.height, 17, c.fixedPercent);
        for (int i = 0; i < c.count; ++i)
            referenceSweep(reference.m, reference.r, reference.mask);
        for (int threads : kThreadCounts) {
            MultigridFixture swept(c.width, c.height, 17, c.fixedPercent);
            gaussSeidelSweeps(c.count, swept.m.data(), swept.r.data(), c.width, swept.mask.data(),
                              c.width, c.height, threads);
            for (int p = 0; p < c.width * c.height; ++p)
                ASSERT_EQ(swept.m.data()[p], reference.m.data()[p])
                    << c.width << "x" << c.height << " sweeps " << c.count << " threads " << threads
                    << " at " << p;
        }
    }
}

// Each lane of four-float values is swept exactly as a plane of floats alone.
TEST(GaussSeidelSweeps, LanesEqualSingleFloatSweeps)
{
    const int width = 150, height = 60, count = 3;
    MultigridFixture planes[4] = {{width, height, 30, 10},
                                  {width, height, 31, 0},
                                  {width, height, 32, 0},
                                  {width, height, 33, 0}};
    // One mask for all lanes.
    const unsigned char *mask = planes[0].mask.data();
    for (int lane = 1; lane < 4; ++lane)
        std::copy(mask, mask + width * height, planes[lane].mask.data());
    std::vector<FloatLanes> values(width * height), rhs(width * height);
    for (int p = 0; p < width * height; ++p)
        for (int lane = 0; lane < 4; ++lane) {
            values[p][lane] = planes[lane].m.data()[p];
            rhs[p][lane] = planes[lane].r.data()[p];
        }
    gaussSeidelSweeps(count, values.data(), rhs.data(), width, mask, width, height, 4);
    for (int lane = 0; lane < 4; ++lane) {
        MultigridFixture &plane = planes[lane];
        for (int i = 0; i < count; ++i)
            referenceSweep(plane.m, plane.r, plane.mask);
        for (int p = 0; p < width * height; ++p)
            ASSERT_EQ(values[p][lane], plane.m.data()[p]) << "lane " << lane << " at " << p;
    }
}

// A level large enough to run on several threads gives the plain V-cycle.
TEST(MultigridFill, ThreadsGiveThePlainVCycle)
{
    const int width = 400, height = 330;
    MultigridFixture reference(width, height, 5, 3);
    referenceCycle(reference.m, reference.r, reference.mask);
    for (int threads : {2, 5}) {
        MultigridFixture cycled(width, height, 5, 3);
        MultigridFill<float>(cycled.mask, threads).relax(cycled.m.data(), cycled.r.data());
        for (int p = 0; p < width * height; ++p)
            ASSERT_EQ(cycled.m.data()[p], reference.m.data()[p]) << threads << " threads at " << p;
    }
}

} // namespace
