#include "orvellib/style/complex/SliderRange.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orvel::Style {

int sliderPixelOffset(int minimum, int maximum, int value, int span, bool upsideDown)
{
    if (span <= 0 || maximum <= minimum)
        return 0;
    const int clamped = std::clamp(value, minimum, maximum);
    // Differences of two ints, with maximum > minimum and the value between
    // them, lie in 0 … 2^32 − 1; then 2 × part × span + range stays below
    // (2^32 − 1)^2 < 2^64.
    const std::uint64_t range = std::uint64_t(std::int64_t(maximum) - minimum);
    const std::uint64_t part = std::uint64_t(upsideDown ? std::int64_t(maximum) - clamped
                                                        : std::int64_t(clamped) - minimum);
    if (range > std::uint64_t(std::numeric_limits<int>::max() / 4096)) {
        // Qt's quotient for wide ranges, truncated. Both differences are exact
        // doubles and part ≤ range, so the quotient lies within span (plus a
        // rounding far below one pixel) and its truncation within 0 … span.
        return int(double(part) / (double(range) / span));
    }
    return int((2 * part * std::uint64_t(span) + range) / (2 * range));
}

QStyleOptionSlider qtSafeSliderOption(const QStyleOptionSlider& option)
{
    QStyleOptionSlider safe = option;
    safe.maximum = std::max(safe.maximum, safe.minimum);
    safe.pageStep = std::max(safe.pageStep, 0);
    if (std::int64_t(safe.maximum) - safe.minimum > std::numeric_limits<int>::max()) {
        // Halving (towards zero) keeps the order of the values and brings any
        // int range within INT_MAX.
        for (int* value : {&safe.minimum, &safe.maximum, &safe.sliderPosition, &safe.sliderValue, &safe.singleStep,
                           &safe.pageStep})
            *value /= 2;
    }
    return safe;
}

}  // namespace Orvel::Style
