#include "plugins/ofx/RenderScale.h"

#include <cmath>

namespace Pentimor::OFX {
namespace {

constexpr double kLargestTerm = 65536.0;

}  // namespace

SampleFraction sampleFractionOfScale(double scale)
{
    if (!std::isfinite(scale) || scale <= 0.0)
        return {};
    if (scale <= 1.0 / kLargestTerm)
        return {1, std::uint32_t(kLargestTerm)};
    if (scale >= kLargestTerm)
        return {std::int32_t(kLargestTerm), 1};
    // The continued fraction's convergents h / k approach the scale from
    // alternate sides; the last one whose terms fit is the closest. A scale
    // below 1 has a first term of at most 65535, so h is at least 1.
    double previousH = 1.0, h = std::floor(scale);
    double previousK = 0.0, k = 1.0;
    double rest = scale - std::floor(scale);
    while (rest > 0.0 && std::fabs(h / k - scale) > 1e-12 * scale) {
        const double inverse = 1.0 / rest;
        const double term = std::floor(inverse);
        const double nextH = term * h + previousH;
        const double nextK = term * k + previousK;
        if (nextK > kLargestTerm || nextH > kLargestTerm)
            break;
        previousH = h;
        previousK = k;
        h = nextH;
        k = nextK;
        rest = inverse - term;
    }
    return {std::int32_t(h), std::uint32_t(k)};
}

}  // namespace Pentimor::OFX
