#pragma once

namespace Pentimor::Filter {

struct FilterSettings;

// Size scale factor L = pow((width + height) * 0.0002, 0.7): the sum in 32-bit
// integers, the power in double, the result as float. About 0.70 for 1920x1080.
float sizeScaleFactor(int width, int height);

// The settings that scale with the frame size, multiplied by L in float.
struct ScaledValues
{
    float thickness; // strokeThickness * L
    float length;    // strokeLength * L
    float minLength; // minStrokeLength * L
    float hair;      // hairThickness * L
    float relief;    // L * relief
};

ScaledValues scaledValues(const FilterSettings &settings, float scale);

} // namespace Pentimor::Filter
