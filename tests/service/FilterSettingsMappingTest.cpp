/*
 * Pins down mapFilterSettings, which turns a ParamSettings array of slider values, indexed through
 * slotOf, into a FilterSettings. The tests fix the default results and the exact single-precision
 * results of chosen values. They also fix the few integers that come out one below their slider
 * and the ends of each slider's range from kSliderRows. Values outside those ranges must pass
 * through unclamped.
 */
#include "service/FilterSettingsMapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Pentimor::kDefaultParamSettings;
using Pentimor::mapFilterSettings;
using Pentimor::ParamSettings;

TEST(FilterSettingsMappingTest, DefaultSlidersMapToTheDefaultSettings)
{
    const FilterSettings s = mapFilterSettings(kDefaultParamSettings);
    EXPECT_EQ(s.medianRadius, 3.0f);
    EXPECT_EQ(s.gradientThreshold, 26.0f);
    EXPECT_EQ(s.lengthFactor, 3.0f);
    EXPECT_EQ(s.tolerance, 10.0f);
    EXPECT_EQ(s.finishingThreshold, 1.0f);
    // Comparisons are exact, so each expectation is written as the very float the mapping must
    // yield.
    EXPECT_EQ(s.relief, 0.0400000028f);
    EXPECT_EQ(s.vivid, 0.0f);
    EXPECT_EQ(s.seed, 0.0f);
    EXPECT_EQ(s.strokeThickness, 40.0f);
    // The expectation repeats the formula in float: 39 / 99 × 499 + 1 ≈ 0.3939 × 499 + 1 ≈ 197.58,
    // the value that EXPECT_FLOAT_EQ also checks within a few ulps.
    EXPECT_EQ(s.strokeLength, 39.0f / 99.0f * 499.0f + 1.0f);
    EXPECT_FLOAT_EQ(s.strokeLength, 197.57576f);
    EXPECT_EQ(s.minStrokeLength, 12.0f);
    EXPECT_EQ(s.hairThickness, 1.5f);
    EXPECT_EQ(s.hairDensity, 2.0f);
    EXPECT_EQ(s.spread, 4.0f);
    EXPECT_EQ(s.hueJitter, 0);
    EXPECT_EQ(s.saturationJitter, 0);
    EXPECT_EQ(s.luminanceJitter, 0);
    EXPECT_EQ(s.deformAmount, 0);
    EXPECT_EQ(s.deformDetail, 12);
    EXPECT_EQ(s.deformSeed, 1);
}

TEST(FilterSettingsMappingTest, SinglePrecisionRoundingCases)
{
    ParamSettings v = kDefaultParamSettings;
    v[slotOf(Pentimor::ParamSeed)] = 27;
    v[slotOf(Pentimor::ParamThicknessStroke)] = 8;
    v[slotOf(Pentimor::ParamRelief)] = 100;
    v[slotOf(Pentimor::ParamDeformationDetail)] = 16;
    v[slotOf(Pentimor::ParamDeformationRandom)] = 28;
    v[slotOf(Pentimor::ParamStrokeLuminance)] = 53;
    v[slotOf(Pentimor::ParamDeformationAmount)] = 59;
    const FilterSettings s = mapFilterSettings(v);
    // A seed slider of 27 gives 26.9999981f, just below 27, while a deformation random slider of
    // 28 gives 27, one below its slider.
    EXPECT_EQ(s.seed, 26.9999981f);
    EXPECT_EQ(s.strokeThickness, 7.9999995f);
    EXPECT_EQ(s.relief, 0.2f);
    EXPECT_EQ(s.deformDetail, 15);
    EXPECT_EQ(s.deformSeed, 27);
    EXPECT_EQ(s.luminanceJitter, 52);
    EXPECT_EQ(s.deformAmount, 58);
}

TEST(FilterSettingsMappingTest, IntegerFieldsLoseOneOnlyWhereRoundingFallsShort)
{
    int randomLosses = 0;
    std::vector<int> firstLosses;
    for (int value = 1; value <= 9999; ++value) {
        ParamSettings v = kDefaultParamSettings;
        // Only the deformation random slider changes; each of the 9999 values must map to itself
        // or to one less.
        v[slotOf(Pentimor::ParamDeformationRandom)] = value;
        if (mapFilterSettings(v).deformSeed != value) {
            EXPECT_EQ(mapFilterSettings(v).deformSeed, value - 1);
            ++randomLosses;
            if (firstLosses.size() < 6)
                firstLosses.push_back(value);
        }
    }
    // 582 of the 9999 values come out one lower, the first six at 28, 52, 55, 58, 100 and 103.
    EXPECT_EQ(randomLosses, 582);
    EXPECT_EQ(firstLosses, (std::vector<int> {28, 52, 55, 58, 100, 103}));

    for (int value = 0; value <= 100; ++value) {
        ParamSettings v = kDefaultParamSettings;
        v[slotOf(Pentimor::ParamStrokeLuminance)] = value;
        v[slotOf(Pentimor::ParamDeformationAmount)] = value;
        // Hue and saturation only take values inside their ranges of 0 to 90 and 0 to 40, and are
        // set to 0 beyond them; within those ranges they never lose one.
        v[slotOf(Pentimor::ParamStrokeHue)] = value <= 90 ? value : 0;
        v[slotOf(Pentimor::ParamStrokeSaturation)] = value <= 40 ? value : 0;
        const FilterSettings s = mapFilterSettings(v);
        // Of the values 0 to 100, only 53 and 59 lose one, for both luminance and deformation
        // amount.
        const int expected = value == 53 || value == 59 ? value - 1 : value;
        EXPECT_EQ(s.luminanceJitter, expected) << value;
        EXPECT_EQ(s.deformAmount, expected) << value;
        EXPECT_EQ(s.hueJitter, v[slotOf(Pentimor::ParamStrokeHue)]) << value;
        EXPECT_EQ(s.saturationJitter, v[slotOf(Pentimor::ParamStrokeSaturation)]) << value;
    }
    for (int value = 2; value <= 25; ++value) {
        ParamSettings v = kDefaultParamSettings;
        v[slotOf(Pentimor::ParamDeformationDetail)] = value;
        // Deformation detail from 2 to 25 loses one only at 16.
        EXPECT_EQ(mapFilterSettings(v).deformDetail, value == 16 ? 15 : value) << value;
    }
}

// Every slider at the ends of its range, as the parameter table gives them,
// fills its field with the ends of the setting's range.
TEST(FilterSettingsMappingTest, RangeEndsMapToTheEndsOfTheSettingRanges)
{
    ParamSettings minimum {};
    ParamSettings maximum {};
    for (std::size_t slot = 0; slot < Pentimor::kParamSettingsCount; ++slot) {
        // All slots are set at once, so each field's range end is checked with every other slider
        // at the same end.
        minimum[slot] = Pentimor::kSliderRows[slot].min;
        maximum[slot] = Pentimor::kSliderRows[slot].max;
    }
    const FilterSettings low = mapFilterSettings(minimum);
    const FilterSettings high = mapFilterSettings(maximum);

    using S = FilterSettings;
    const struct {
        // Member pointers let one loop check every field; the printed index &f - floats names the
        // failing row.
        float S::*field;
        float low;
        float high;
    } floats[] = {
        {&S::medianRadius, 1, 15},
        {&S::gradientThreshold, 0, 200},
        {&S::lengthFactor, 1, 10},
        {&S::tolerance, 2.5f, 50},
        {&S::finishingThreshold, 0, 50},
        {&S::relief, 0, 0.2f},
        {&S::vivid, 0, 100},
        {&S::seed, 0, 9999},
        {&S::strokeThickness, 1, 100},
        {&S::strokeLength, 1, 500},
        {&S::minStrokeLength, 1, 100},
        {&S::hairThickness, 0.5f, 5},
        {&S::hairDensity, 0.1f, 10},
        {&S::spread, 0.25f, 25},
    };
    for (const auto& f : floats) {
        EXPECT_EQ(low.*f.field, f.low) << "float field " << &f - floats;
        EXPECT_EQ(high.*f.field, f.high) << "float field " << &f - floats;
    }
    const struct {
        std::int32_t S::*field;
        std::int32_t low;
        std::int32_t high;
    } integers[] = {
        {&S::hueJitter, 0, 90},     {&S::saturationJitter, 0, 40}, {&S::luminanceJitter, 0, 100},
        {&S::deformAmount, 0, 100}, {&S::deformDetail, 2, 25},     {&S::deformSeed, 1, 9999},
    };
    for (const auto& i : integers) {
        EXPECT_EQ(low.*i.field, i.low) << "integer field " << &i - integers;
        EXPECT_EQ(high.*i.field, i.high) << "integer field " << &i - integers;
    }
}

TEST(FilterSettingsMappingTest, ValuesOutsideTheRangeAreMappedWithoutClamping)
{
    ParamSettings v = kDefaultParamSettings;
    // A region value of 29 gives a medianRadius of 29, beyond the 15 that the top of the range
    // maps to.
    v[slotOf(Pentimor::ParamRegion)] = 29;
    v[slotOf(Pentimor::ParamDeformationDetail)] = 0;
    v[slotOf(Pentimor::ParamDeformationRandom)] = 2147483647;
    const FilterSettings s = mapFilterSettings(v);
    EXPECT_EQ(s.medianRadius, 29.0f);
    EXPECT_EQ(s.deformDetail, 0);
    // INT32_MAX for deformation random is expected to come out as INT32_MIN, which shows that no
    // clamp is applied.
    EXPECT_EQ(s.deformSeed, INT32_MIN);
}
