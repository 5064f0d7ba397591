#include "ReferenceRelaxation.h"

#include "filter/CoreBudget.h"
#include "filter/MatrixDynamic.h"
#include "filter/OrientationField.h"
#include "filter/ReduceMask.h"
#include "filter/RelaxMultigrid.h"
#include "filter/SmoothPyramid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace Pentimor::Filter;
using namespace RelaxationTest;

using Orvel::MatrixDynamic;

namespace {

std::vector<float> orientationOf(int width, int height, const std::vector<float> &gx,
                                 const std::vector<float> &gy, float threshold)
{
    std::vector<float> theta(static_cast<std::size_t>(width) * height, 99.0f);
    const std::int32_t rect[4] = {0, 0, width, height};
    orientationField(rect, theta.data(), gx.data(), gy.data(), threshold);
    return theta;
}

// A flat frame has no strong pixel; the twenty planted ones give -pi/4 to the
// whole field, on the full-size path and on the block path for large frames.
TEST(OrientationField, FlatFrameRunsDiagonally)
{
    const struct
    {
        int width, height;
    } sizes[] = {{64, 48}, {10, 10}, {5, 300}, {2048, 1200}};
    for (const auto &size : sizes) {
        const std::vector<float> zero(static_cast<std::size_t>(size.width) * size.height, 0.0f);
        const std::vector<float> theta = orientationOf(size.width, size.height, zero, zero, 0.0f);
        std::size_t wrong = 0;
        for (float t : theta)
            wrong += t != -0.785398185f;
        EXPECT_EQ(wrong, 0u) << size.width << "x" << size.height;
    }
    EXPECT_EQ(std::sin(-0.785398185f), -0.707106769f);
    EXPECT_EQ(-std::cos(-0.785398185f), -0.707106769f);
}

// Luminance changing along x only: gy is 0, so the field is 0 everywhere the
// strong pixels reach; strokes run vertically along the edge.
TEST(OrientationField, VerticalEdgeGivesZeroAngle)
{
    const int width = 40, height = 30;
    std::vector<float> gx(width * height, 0.0f), gy(width * height, 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 18; x < 22; ++x)
            gx[y * width + x] = x < 20 ? 30.0f : -25.0f;
    const std::vector<float> theta = orientationOf(width, height, gx, gy, 10.0f);
    for (float t : theta)
        EXPECT_EQ(t, 0.0f);
}

// The structure tensor sums of pixel (x, y) over its 3 x 3 neighbourhood.
struct TensorSums
{
    float xx = 0, xy = 0, yy = 0;
};

TensorSums tensorSums(int width, int height, const std::vector<float> &gx,
                      const std::vector<float> &gy, int x, int y)
{
    TensorSums sums;
    for (int wy = std::max(y - 1, 0); wy <= std::min(y + 1, height - 1); ++wy)
        for (int wx = std::max(x - 1, 0); wx <= std::min(x + 1, width - 1); ++wx) {
            const int q = wy * width + wx;
            sums.xx += gx[q] * gx[q];
            sums.xy += gx[q] * gy[q];
            sums.yy += gy[q] * gy[q];
        }
    return sums;
}

struct RandomGradients
{
    RandomGradients(int width, int height, unsigned seed) : gx(width * height), gy(width * height)
    {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<float> value(-40.0f, 40.0f);
        for (int p = 0; p < width * height; ++p) {
            gx[p] = value(engine);
            gy[p] = value(engine);
        }
    }
    std::vector<float> gx, gy;
};

TEST(OrientationField, StrongPixelsKeepTheirOwnTensor)
{
    const int width = 20, height = 20;
    const RandomGradients g(width, height, 11);
    // With threshold 0 every pixel with a gradient is strong: the angle comes
    // from the 3 x 3 sums alone.
    const std::vector<float> theta = orientationOf(width, height, g.gx, g.gy, 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const TensorSums j = tensorSums(width, height, g.gx, g.gy, x, y);
            EXPECT_EQ(theta[y * width + x], 0.5f * std::atan2(j.xy + j.xy, j.xx - j.yy));
        }
}

// The three tensor fields are filled together; each must come out exactly as
// filling it alone with smoothPyramid.
TEST(OrientationField, EqualsFillingEachTensorFieldAlone)
{
    // The last case is large enough for the row steps to run on several threads.
    const struct
    {
        int width, height;
        float threshold;
    } cases[] = {{61, 47, 45.0f}, {33, 90, 52.0f}, {520, 260, 50.0f}};
    for (const auto &c : cases) {
        const RandomGradients g(c.width, c.height, 5);
        MatrixDynamic<float> xx(c.width, c.height), xy(c.width, c.height), yy(c.width, c.height);
        MatrixDynamic<unsigned char> mask(c.width, c.height);
        mask.fill(1);
        int reliable = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int p = y * c.width + x;
                if (!(g.gy[p] * g.gy[p] + g.gx[p] * g.gx[p] > c.threshold * c.threshold))
                    continue;
                const TensorSums j = tensorSums(c.width, c.height, g.gx, g.gy, x, y);
                xx.at(x, y) = j.xx;
                xy.at(x, y) = j.xy;
                yy.at(x, y) = j.yy;
                mask.at(x, y) = 0;
                ++reliable;
            }
        ASSERT_GE(reliable, 20);
        ASSERT_LT(reliable, c.width * c.height / 2);
        smoothPyramid(xx, mask);
        smoothPyramid(xy, mask);
        smoothPyramid(yy, mask);

        const std::vector<float> theta = orientationOf(c.width, c.height, g.gx, g.gy, c.threshold);
        for (int p = 0; p < c.width * c.height; ++p) {
            const float expected = 0.5f
                * std::atan2(xy.data()[p] + xy.data()[p], xx.data()[p] - yy.data()[p]);
            ASSERT_EQ(theta[p], expected) << p;
        }
    }
}

// The field is the same whether its stages find the cores free or every core
// taken (then each runs on the calling thread alone).
TEST(OrientationField, SameWithFreeAndWithTakenCores)
{
    const struct
    {
        int width, height;
    } sizes[] = {{700, 400}, {130, 1100}};
    for (const auto &size : sizes) {
        const RandomGradients g(size.width, size.height, 8);
        const std::vector<float> free = orientationOf(size.width, size.height, g.gx, g.gy, 50.0f);
        const CoreLease everyCore(usableCores());
        const std::vector<float> alone = orientationOf(size.width, size.height, g.gx, g.gy, 50.0f);
        ASSERT_EQ(std::memcmp(free.data(), alone.data(), free.size() * sizeof(float)), 0)
            << size.width << "x" << size.height;
    }
}

TEST(RelaxMultigrid, FixedElementsStayAndNegationIsSymmetric)
{
    const struct
    {
        int width, height, fixedPercent;
    } cases[] = {{37, 29, 10}, {8, 7, 30}, {6, 40, 5}, {64, 64, 1}};
    for (const auto &c : cases) {
        MultigridFixture plain(c.width, c.height, 21, c.fixedPercent);
        MultigridFixture negated(c.width, c.height, 21, c.fixedPercent);
        for (int p = 0; p < c.width * c.height; ++p) {
            negated.m.data()[p] = -negated.m.data()[p];
            negated.r.data()[p] = -negated.r.data()[p];
        }
        const MultigridFixture original(c.width, c.height, 21, c.fixedPercent);
        relaxMultigrid(plain.m, plain.r, plain.mask);
        relaxMultigrid(negated.m, negated.r, negated.mask);
        for (int p = 0; p < c.width * c.height; ++p) {
            if (plain.mask.data()[p] == 0) {
                EXPECT_EQ(plain.m.data()[p], original.m.data()[p]);
            }
            EXPECT_EQ(negated.m.data()[p], -plain.m.data()[p]); // by value: -0 equals +0
        }
    }
}

TEST(RelaxSweep, EqualsElementByElementSweep)
{
    const struct
    {
        int width, height, fixedPercent;
    } cases[] = {
        {37, 29, 10}, {3, 12, 20}, {12, 3, 0},   {1, 9, 0},
        {9, 1, 30},   {2, 2, 0},   {50, 11, 50}, {5, 10, 5},
    };
    for (const auto &c : cases) {
        MultigridFixture swept(c.width, c.height, 3, c.fixedPercent);
        MultigridFixture reference(c.width, c.height, 3, c.fixedPercent);
        for (int i = 0; i < 3; ++i) {
            relaxSweep(swept.m, swept.r, swept.mask);
            referenceSweep(reference.m, reference.r, reference.mask);
        }
        for (int p = 0; p < c.width * c.height; ++p)
            ASSERT_EQ(swept.m.data()[p], reference.m.data()[p])
                << c.width << "x" << c.height << " at " << p;
    }
}

TEST(RelaxMultigrid, EqualsPlainVCycle)
{
    const struct
    {
        int width, height, fixedPercent;
    } cases[] = {
        {37, 29, 10}, {64, 64, 2}, {7, 7, 0}, {50, 15, 30}, {15, 50, 1}, {6, 40, 5},
    };
    for (const auto &c : cases) {
        MultigridFixture cycled(c.width, c.height, 9, c.fixedPercent);
        MultigridFixture reference(c.width, c.height, 9, c.fixedPercent);
        relaxMultigrid(cycled.m, cycled.r, cycled.mask);
        referenceCycle(reference.m, reference.r, reference.mask);
        for (int p = 0; p < c.width * c.height; ++p)
            ASSERT_EQ(cycled.m.data()[p], reference.m.data()[p])
                << c.width << "x" << c.height << " at " << p;
    }
}

TEST(RelaxSweep, UsesUpdatedValuesAtOnce)
{
    // One row: fixed 8, two free elements, fixed 0. The second free element
    // already sees the first one's new value 4.
    MatrixDynamic<float> m(4, 1), r(4, 1);
    MatrixDynamic<unsigned char> mask(4, 1);
    m.at(0, 0) = 8.0f;
    mask.at(1, 0) = mask.at(2, 0) = 1;
    relaxSweep(m, r, mask);
    EXPECT_EQ(m.at(1, 0), 4.0f);
    EXPECT_EQ(m.at(2, 0), 2.0f);
    EXPECT_EQ(m.at(0, 0), 8.0f);

    // An edge element has three neighbours and adds the right-hand side.
    MatrixDynamic<float> e(3, 3), rhs(3, 3);
    MatrixDynamic<unsigned char> edgeMask(3, 3);
    e.at(0, 0) = 1.0f;
    e.at(2, 0) = 2.0f;
    e.at(1, 1) = 4.0f;
    rhs.at(1, 0) = 0.5f;
    edgeMask.at(1, 0) = 1;
    relaxSweep(e, rhs, edgeMask);
    EXPECT_EQ(e.at(1, 0), (0.5f + 7.0f) / 3.0f);
}

TEST(ReduceMask, CoarseIsFreeOnlyWhenItsWholeWindowIs)
{
    MatrixDynamic<unsigned char> fine(7, 5), coarse(1, 1);
    fine.fill(1);
    fine.at(2, 2) = 0; // shared by the windows of (0, 0), (1, 0), (0, 1), (1, 1)
    fine.at(6, 0) = 0; // only in the last column's window, which reaches the edge
    reduceMask(coarse, fine);
    ASSERT_EQ(coarse.width(), 3);
    ASSERT_EQ(coarse.height(), 2);
    const unsigned char expected[2][3] = {{0, 0, 0}, {0, 0, 1}};
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(coarse.at(j, k), expected[k][j]) << j << "," << k;
}

// Fixed left column 0 and right column 30: the fill rises from one to the
// other along every row and stays between them (towards the linear ramp of the
// harmonic solution, which seven cycles approach but do not reach).
TEST(SmoothPyramid, FillsBetweenFixedColumnsMonotonically)
{
    const int width = 31, height = 23;
    MatrixDynamic<float> m(width, height);
    MatrixDynamic<unsigned char> mask(width, height);
    mask.fill(1);
    for (int y = 0; y < height; ++y) {
        mask.at(0, y) = 0;
        mask.at(width - 1, y) = 0;
        m.at(width - 1, y) = 30.0f;
    }
    smoothPyramid(m, mask);
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(m.at(0, y), 0.0f);
        EXPECT_EQ(m.at(width - 1, y), 30.0f);
        for (int x = 1; x < width; ++x)
            EXPECT_GT(m.at(x, y), m.at(x - 1, y)) << x << "," << y;
        EXPECT_NEAR(m.at(width / 2, y), 15.0f, 1.5f);
    }
}

} // namespace
