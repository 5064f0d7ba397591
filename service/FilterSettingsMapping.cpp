#include "service/FilterSettingsMapping.h"

#include <cstddef>
#include <cstdint>

namespace Pentimor {

namespace {

// The range map of one slider: its minimum lo, then divisor, multiplier and addend.
struct RangeMap
{
    std::int32_t lo;
    float divisor;
    float multiplier;
    float addend;
};

// One range map per slot of the value block, in block order.
constexpr RangeMap kRangeMaps[kParamSettingsCount] = {
    {1, 14.0f, 14.0f, 1.0f},          // Region -> medianRadius
    {0, 100.0f, 200.0f, 0.0f},        // Gradient level -> gradientThreshold
    {1, 9.0f, 9.0f, 1.0f},            // Factor -> lengthFactor
    {5, 95.0f, 47.5f, 2.5f},          // Tolerance stroke -> tolerance
    {0, 100.0f, 50.0f, 0.0f},         // Finishing -> finishingThreshold
    {0, 100.0f, 0.2f, 0.0f},          // Relief -> relief
    {0, 100.0f, 100.0f, 0.0f},        // Vivid stroke -> vivid
    {0, 9999.0f, 9999.0f, 0.0f},      // Seed -> seed
    {1, 99.0f, 99.0f, 1.0f},          // Thickness stroke -> strokeThickness
    {1, 99.0f, 499.0f, 1.0f},         // Length stroke -> strokeLength
    {1, 99.0f, 99.0f, 1.0f},          // Min length stroke -> minStrokeLength
    {10, 90.0f, 4.5f, 0.5f},          // Thickness hair -> hairThickness
    {1, 99.0f, 9.9f, 0.1f},           // Density hair -> hairDensity
    {1, 99.0f, 24.75f, 0.25f},        // Spread stroke -> spread
    {0, 90.0f, 90.0f, 0.0f},          // Stroke hue -> hueJitter
    {0, 40.0f, 40.0f, 0.0f},          // Stroke saturation -> saturationJitter
    {0, 100.0f, 100.0f, 0.0f},        // Stroke luminance -> luminanceJitter
    {0, 100.0f, 100.0f, 0.0f},        // Deformation amount -> deformAmount
    {2, 23.0f, 23.0f, 2.0f},          // Deformation detail -> deformDetail
    {1, 9998.0f, 9998.0f, 1.0f},      // Deformation random -> deformSeed
};

float mapSlot(const ParamSettings &values, std::size_t slot)
{
    const RangeMap &map = kRangeMaps[slot];
    // The difference is taken in 32-bit integers, wrapping like the vector
    // arithmetic the mapping is defined by, so out-of-range values stay defined.
    const std::int32_t difference = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(values[slot]) - static_cast<std::uint32_t>(map.lo));
    return (static_cast<float>(difference) / map.divisor) * map.multiplier + map.addend;
}

// Truncation toward zero. A result outside the int32 range (only from values
// far outside a slider's range) gives INT32_MIN, the "integer indefinite" of
// the vector conversion the mapping is defined by, instead of being undefined.
std::int32_t truncateToInt(float value)
{
    if (value >= -2147483648.0f && value < 2147483648.0f)
        return static_cast<std::int32_t>(value);
    return INT32_MIN;
}

} // namespace

FilterSettings mapFilterSettings(const ParamSettings &values)
{
    FilterSettings settings;
    settings.medianRadius = mapSlot(values, SlotRegion);
    settings.gradientThreshold = mapSlot(values, SlotGradientLevel);
    settings.lengthFactor = mapSlot(values, SlotFactor);
    settings.tolerance = mapSlot(values, SlotToleranceStroke);
    settings.finishingThreshold = mapSlot(values, SlotFinishing);
    settings.relief = mapSlot(values, SlotRelief);
    settings.vivid = mapSlot(values, SlotVividStroke);
    settings.seed = mapSlot(values, SlotSeed);
    settings.strokeThickness = mapSlot(values, SlotThicknessStroke);
    settings.strokeLength = mapSlot(values, SlotLengthStroke);
    settings.minStrokeLength = mapSlot(values, SlotMinLengthStroke);
    settings.hairThickness = mapSlot(values, SlotThicknessHair);
    settings.hairDensity = mapSlot(values, SlotDensityHair);
    settings.spread = mapSlot(values, SlotSpreadStroke);
    settings.hueJitter = truncateToInt(mapSlot(values, SlotStrokeHue));
    settings.saturationJitter = truncateToInt(mapSlot(values, SlotStrokeSaturation));
    settings.luminanceJitter = truncateToInt(mapSlot(values, SlotStrokeLuminance));
    settings.deformAmount = truncateToInt(mapSlot(values, SlotDeformationAmount));
    settings.deformDetail = truncateToInt(mapSlot(values, SlotDeformationDetail));
    settings.deformSeed = truncateToInt(mapSlot(values, SlotDeformationRandom));
    return settings;
}

} // namespace Pentimor
