#include "filter/SettingsGuard.h"

#include "filter/FilterSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Pentimor::Filter {

namespace {

// Largest radius the median accepts; far above the mapped range of 1..15 and
// small enough that its padded copy and window counts stay in range.
constexpr float kMaxMedianRadius = 255.0f;

// The seed range where the stroke generator's start (int)(seed + 10.0f) is
// defined: the largest floats whose sum with 10 stays below 2^31 in magnitude.
constexpr float kMaxSeed = 2147483520.0f;  // 2^31 - 128
constexpr float kMinSeed = -2147483648.0f; // -2^31

// Bounds of the fields whose size sets the work of a call: the lengths and
// widths of the strokes and the fineness of the hair and of the deformation.
// Each lies far beyond what any slider reaches (length factor 10, thickness
// 100, length 500, hair 0.5 to 5, density 10, detail 25).
constexpr float kMaxLengthFactor = 100.0f;
constexpr float kMaxStrokeThickness = 1000.0f;
constexpr float kMaxStrokeLength = 5000.0f;
constexpr float kMinHairThickness = 0.05f;
constexpr float kMaxHairThickness = 1000.0f;
constexpr float kMaxHairDensity = 100.0f;
constexpr std::int32_t kMaxDeformDetail = 1024;

void replaceNonFinite(float &value, float lowEnd)
{
    if (!std::isfinite(value))
        value = lowEnd;
}

void holdBetween(float &value, float low, float high)
{
    value = std::clamp(value, low, high);
}

} // namespace

FilterSettings guardFilterSettings(const FilterSettings &settings)
{
    FilterSettings safe = settings;
    replaceNonFinite(safe.medianRadius, 1.0f);
    replaceNonFinite(safe.gradientThreshold, 0.0f);
    replaceNonFinite(safe.lengthFactor, 1.0f);
    replaceNonFinite(safe.tolerance, 2.5f);
    replaceNonFinite(safe.finishingThreshold, 0.0f);
    replaceNonFinite(safe.relief, 0.0f);
    replaceNonFinite(safe.vivid, 0.0f);
    replaceNonFinite(safe.seed, 0.0f);
    replaceNonFinite(safe.strokeThickness, 1.0f);
    replaceNonFinite(safe.strokeLength, 1.0f);
    replaceNonFinite(safe.minStrokeLength, 1.0f);
    replaceNonFinite(safe.hairThickness, 0.5f);
    replaceNonFinite(safe.hairDensity, 0.1f);
    replaceNonFinite(safe.spread, 0.25f);

    if (safe.hairThickness <= 0.0f)
        safe.hairThickness = 0.5f;
    holdBetween(safe.hairThickness, kMinHairThickness, kMaxHairThickness);
    holdBetween(safe.hairDensity, 0.0f, kMaxHairDensity);
    holdBetween(safe.lengthFactor, 0.0f, kMaxLengthFactor);
    holdBetween(safe.strokeThickness, 0.0f, kMaxStrokeThickness);
    holdBetween(safe.strokeLength, 0.0f, kMaxStrokeLength);
    if (safe.minStrokeLength < 0.0f)
        safe.minStrokeLength = 0.0f;
    if (safe.spread <= 0.0f)
        safe.spread = 0.25f;
    if (safe.medianRadius < 0.0f)
        safe.medianRadius = 0.0f;
    else if (safe.medianRadius > kMaxMedianRadius)
        safe.medianRadius = kMaxMedianRadius;
    if (safe.seed > kMaxSeed)
        safe.seed = kMaxSeed;
    else if (safe.seed < kMinSeed)
        safe.seed = kMinSeed;
    if (safe.deformAmount != 0)
        safe.deformDetail = std::clamp(safe.deformDetail, 2, kMaxDeformDetail);
    return safe;
}

} // namespace Pentimor::Filter
