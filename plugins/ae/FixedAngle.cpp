#include "plugins/ae/FixedAngle.h"

#include <cmath>
#include <limits>

namespace Pentimor::AE {

std::optional<std::int32_t> fixedFromDegrees(float degrees)
{
    // Scaling by a power of two is exact, so the double product is the float one.
    const double fixed = std::trunc(static_cast<double>(degrees) * kFixedOne);
    if (!(fixed >= std::numeric_limits<std::int32_t>::min() && fixed <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(fixed);
}

}  // namespace Pentimor::AE
