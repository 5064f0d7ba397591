#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Pentimor {

// A value rounded to the nearest integer, halves away from zero (12.5 -> 13, -0.5 -> -1).
inline float roundHalfAwayFromZero(float value)
{
    return std::round(value);
}

// A value truncated toward zero into int32. Values from the peer may be any
// float, so values beyond the int32 range saturate and NaN gives 0 instead of
// an undefined conversion.
inline std::int32_t truncateToInt32(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (value < -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace Pentimor
