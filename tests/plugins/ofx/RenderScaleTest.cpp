/*
 * Checks sampleFractionOfScale, which turns a render scale into a numerator and a denominator.
 * Scales with an exact small fraction must give that fraction, and other scales must get the
 * closest fraction whose terms stay within 65536. Zero, negative, NaN and infinite scales must
 * fall back to 1 / 1.
 */
#include "plugins/ofx/RenderScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Pentimor::OFX::SampleFraction;
using Pentimor::OFX::sampleFractionOfScale;

TEST(RenderScale, BecomesTheClosestSampleFraction)
{
    struct Case {
        double scale;
        std::int32_t numerator;
        std::uint32_t denominator;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Tiny and huge scales test the limit on the terms: 1e-9 gives 1 / 65536 and 1e9 gives 65536 /
    // 1, so neither term passes 65536.
    const Case cases[] = {
        {1.0, 1, 1},
        {0.5, 1, 2},
        {0.25, 1, 4},
        {1.0 / 3.0, 1, 3},
        {0.125, 1, 8},
        {0.1, 1, 10},
        {0.37, 37, 100},
        {2.0 / 3.0, 2, 3},
        {1.5, 3, 2},
        {2.0, 2, 1},
        {1.0 / 65536.0, 1, 65536},
        {1e-9, 1, 65536},
        {1e9, 65536, 1},
        {0.0, 1, 1},
        {-0.5, 1, 1},
        {nan, 1, 1},
        {infinity, 1, 1},
    };
    for (const Case& c : cases) {
        const SampleFraction fraction = sampleFractionOfScale(c.scale);
        EXPECT_EQ(fraction.numerator, c.numerator) << c.scale;
        EXPECT_EQ(fraction.denominator, c.denominator) << c.scale;
    }
}

// A closest fraction h / k is nearer than 1 / (k × the next denominator),
// which exceeds 65536 / 4 for scales below 4.
TEST(RenderScale, AnyScaleGetsAFractionAsCloseAsItsTermsAllow)
{
    // Growing by 1.37 % per step from 0.001 to just below 4 checks about 610 scales; for k = 100
    // the bound is 4 / 6553600, about 6.1e-7.
    for (double scale = 0.001; scale < 4.0; scale *= 1.0137) {
        const SampleFraction fraction = sampleFractionOfScale(scale);
        ASSERT_GE(fraction.numerator, 1) << scale;
        ASSERT_GE(fraction.denominator, 1u) << scale;
        ASSERT_LE(fraction.denominator, 65536u) << scale;
        const double k = fraction.denominator;
        EXPECT_LT(std::fabs(fraction.numerator / k - scale), 4.0 / (k * 65536.0)) << scale;
    }
}

}  // namespace
