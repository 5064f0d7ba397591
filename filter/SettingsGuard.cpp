#include "filter/SettingsGuard.h"

#include "filter/FilterSettings.h"

#include <cmath>

namespace Pentimor::Filter {

namespace {

// Largest radius the median accepts; far above the mapped range of 1..15 and
// small enough that its padded copy and window counts stay in range.
constexpr float kMaxMedianRadius = 255.0f;

// The seed range where the stroke generator's start (int)(seed + 10.0f) is
// defined: the largest floats whose sum with 10 stays below 2^31 in magnitude.
constexpr float kMaxSeed = 2147483520.0f;  // 2^31 - 128
constexpr float kMinSeed = -2147483648.0f; // -2^31

void replaceNaN(float &value, float lowEnd)
{
    if (std::isnan(value))
        value = lowEnd;
}

} // namespace

FilterSettings guardFilterSettings(const FilterSettings &settings)
{
    FilterSettings safe = settings;
    replaceNaN(safe.medianRadius, 1.0f);
    replaceNaN(safe.gradientThreshold, 0.0f);
    replaceNaN(safe.lengthFactor, 1.0f);
    replaceNaN(safe.tolerance, 2.5f);
    replaceNaN(safe.finishingThreshold, 0.0f);
    replaceNaN(safe.relief, 0.0f);
    replaceNaN(safe.vivid, 0.0f);
    replaceNaN(safe.seed, 0.0f);
    replaceNaN(safe.strokeThickness, 1.0f);
    replaceNaN(safe.strokeLength, 1.0f);
    replaceNaN(safe.minStrokeLength, 1.0f);
    replaceNaN(safe.hairThickness, 0.5f);
    replaceNaN(safe.hairDensity, 0.1f);
    replaceNaN(safe.spread, 0.25f);

    if (safe.hairThickness <= 0.0f)
        safe.hairThickness = 0.5f;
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
    if (safe.deformAmount != 0 && safe.deformDetail < 2)
        safe.deformDetail = 2;
    return safe;
}

} // namespace Pentimor::Filter
