#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// Conversions of base sizes to the style's scale. Every result is clamped to
// the int range first, so a huge property value or scale cannot overflow.
namespace Orvel::Style::Scaled {

inline double clampToInt(double value)
{
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return 0.0;
    return value < low ? low : (value > high ? high : value);
}

// v × s truncated towards zero.
inline int trunc(double value, double scale)
{
    return int(clampToInt(value * scale));
}

// A value truncated towards zero.
inline int trunc(double value)
{
    return int(clampToInt(value));
}

// The lowest bit set (odd) or cleared (even).
inline int odd(int value)
{
    return value | 1;
}
inline int even(int value)
{
    return value & ~1;
}

// The nearest integer, halves upwards.
inline int roundHalfUp(double value)
{
    return int(clampToInt(std::floor(value + 0.5)));
}

// The nearest integer, halves away from zero, as qRound does.
inline int roundAway(double value)
{
    return int(clampToInt(std::round(value)));
}

}  // namespace Orvel::Style::Scaled
