/*
 * Whitens painted pixels less the more paint they hold, and leaves unpainted pixels unchanged.
 */
#include "filter/VividWhitening.h"

#include <algorithm>
#include <cstddef>

namespace Pentimor::Filter {

void applyVivid(float *colour, const float *coverage, int width, float vivid, int rowBegin,
                int rowEnd)
{
    // The negated test also returns on NaN.
    if (!(vivid > 0.0f))
        return;
    const std::size_t begin = static_cast<std::size_t>(rowBegin) * static_cast<std::size_t>(width);
    const std::size_t end = static_cast<std::size_t>(rowEnd) * static_cast<std::size_t>(width);
    for (std::size_t p = begin; p < end; ++p) {
        const float c = coverage[p];
        if (!(c > 0.0f))
            continue;
        // This is the weight of the painted colour. With vivid 1 and coverage 1 it is 0.5, so a
        // channel of 100 becomes 177.5; alpha stays untouched.
        const float a = c / (vivid + c);
        float *out = colour + 4 * p;
        for (int channel = 0; channel < 3; ++channel)
            out[channel] = std::clamp((1.0f - a) * 255.0f + a * out[channel], 0.0f, 255.0f);
    }
}

} // namespace Pentimor::Filter
