#pragma once

#include <cmath>
#include <cstdint>

namespace Pentimor::Filter {

// The largest integer not above x. floorf already gives an integral float; the
// half step away from zero guards the truncating conversion.
inline std::int32_t floorToInt(float x)
{
    const float f = std::floor(x);
    return static_cast<std::int32_t>(f >= 0.0f ? f + 0.5f : f - 0.5f);
}

} // namespace Pentimor::Filter
