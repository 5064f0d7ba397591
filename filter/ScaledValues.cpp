/*
 * Derives one size factor from the frame's width plus height and multiplies the settings that
 * depend on frame size by it.
 */
#include "filter/ScaledValues.h"

#include "filter/FilterSettings.h"

#include <cmath>

namespace Pentimor::Filter {

float sizeScaleFactor(int width, int height)
{
    const int sum = width + height;
    // A sum of 5000 gives a base of 1 and so L = 1, leaving the settings unscaled; a sum of 0
    // gives L = 0.
    return static_cast<float>(std::pow(static_cast<double>(sum) * 0.0002, 0.7));
}

ScaledValues scaledValues(const FilterSettings &settings, float scale)
{
    ScaledValues values;
    values.thickness = settings.strokeThickness * scale;
    values.length = settings.strokeLength * scale;
    values.minLength = settings.minStrokeLength * scale;
    values.hair = settings.hairThickness * scale;
    values.relief = scale * settings.relief;
    return values;
}

} // namespace Pentimor::Filter
