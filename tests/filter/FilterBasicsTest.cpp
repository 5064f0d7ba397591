/*
 * Pins down small shared helpers: the random generator's step and its three readings, the size
 * scale factor and the scaling of settings by it, flooring to int, and the colour conversion.
 */
#include "filter/FilterRandom.h"
#include "filter/FilterSettings.h"
#include "filter/FloorToInt.h"
#include "filter/RgbToYCbCr.h"
#include "filter/ScaledValues.h"

#include <gtest/gtest.h>

using namespace Pentimor::Filter;

namespace {

TEST(FilterRandom, StepFromSeedZeroAndItsThreeReadings)
{
    const FilterSettings settings{};
    // The default seed plus 10 gives state 10, which fixes the step value checked below.
    FilterRandom random(static_cast<std::uint32_t>(static_cast<int>(settings.seed + 10.0f)));
    EXPECT_EQ(random.state(), 10u);

    const std::uint32_t s = random.step();
    EXPECT_EQ(s, 4671141u);
    // 4671141 >> 16 is 71, the 15-bit draw; uniform maps draws 0 to 32767 onto -1 to 1, here 2 *
    // 71 / 32767 - 1; and bit 16 is set because 71 is odd.
    EXPECT_EQ(FilterRandom::draw15Of(s), 71);
    EXPECT_EQ(FilterRandom::uniformOf(s), -0.995666385f);
    EXPECT_TRUE(FilterRandom::signBitOf(s));
}

TEST(FilterRandom, DrawsAdvanceOneStepEach)
{
    FilterRandom reference(10);
    FilterRandom random(10);
    const std::uint32_t s1 = reference.step();
    const std::uint32_t s2 = reference.step();
    const std::uint32_t s3 = reference.step();
    // Each draw steps once and reads the new state, so three draws leave the state of three steps.
    EXPECT_EQ(random.draw15(), FilterRandom::draw15Of(s1));
    EXPECT_EQ(random.uniform(), FilterRandom::uniformOf(s2));
    EXPECT_EQ(random.signBit(), FilterRandom::signBitOf(s3));
    EXPECT_EQ(random.state(), s3);
}

TEST(FilterRandom, UniformSpansMinusOneToOne)
{
    EXPECT_EQ(FilterRandom::uniformOf(0x0000FFFFu), -1.0f); // draw 0
    EXPECT_EQ(FilterRandom::uniformOf(0x7FFF0000u), 1.0f);  // draw 32767
    // Bit 31 is dropped from the draw, and bit 16 alone decides the sign bit.
    EXPECT_EQ(FilterRandom::draw15Of(0xFFFF0000u), 32767);
    EXPECT_FALSE(FilterRandom::signBitOf(0xFFFEFFFFu));
}

TEST(ScaledValues, SizeScaleFactor)
{
    EXPECT_EQ(sizeScaleFactor(1920, 1080), 0.699368179f);
    EXPECT_FLOAT_EQ(sizeScaleFactor(3840, 2160), 1.136127f);
    EXPECT_NEAR(sizeScaleFactor(10, 10), 0.021, 0.0005);
}

TEST(ScaledValues, MultipliesTheSizeDependentSettings)
{
    FilterSettings settings{};
    settings.strokeThickness = 10.0f;
    settings.strokeLength = 100.0f;
    settings.minStrokeLength = 5.0f;
    settings.hairThickness = 2.0f;
    settings.relief = 0.1f;
    const ScaledValues scaled = scaledValues(settings, 0.5f);
    EXPECT_EQ(scaled.thickness, 5.0f);
    EXPECT_EQ(scaled.length, 50.0f);
    EXPECT_EQ(scaled.minLength, 2.5f);
    EXPECT_EQ(scaled.hair, 1.0f);
    EXPECT_EQ(scaled.relief, 0.05f);
}

// Flooring goes toward minus infinity: -0.001 gives -1, -1.5 gives -2, and -0.0 gives 0.
TEST(FloorToInt, LargestIntegerNotAbove)
{
    const struct
    {
        float in;
        int out;
    } cases[] = {
        {0.0f, 0},     {-0.0f, 0},  {0.999f, 0}, {1.0f, 1},        {2.5f, 2},
        {-0.001f, -1}, {-1.0f, -1}, {-1.5f, -2}, {1918.99f, 1918}, {-1e6f, -1000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(floorToInt(c.in), c.out) << c.in;
}

TEST(RgbToYCbCr, GreyHasNoChromaAndPrimariesSpanTheRange)
{
    float y, cb, cr;
    rgbToYCbCr(y, cb, cr, 255.0f, 255.0f, 255.0f);
    EXPECT_NEAR(y, 255.0f, 1e-3f);
    EXPECT_NEAR(cb, 0.0f, 1e-3f);
    EXPECT_NEAR(cr, 0.0f, 1e-3f);
    rgbToYCbCr(y, cb, cr, 0.0f, 0.0f, 255.0f);
    // Chroma is centred on zero, so full blue and full red reach +127.5.
    EXPECT_EQ(cb, 127.5f);
    rgbToYCbCr(y, cb, cr, 255.0f, 0.0f, 0.0f);
    EXPECT_EQ(cr, 127.5f);
}

} // namespace
