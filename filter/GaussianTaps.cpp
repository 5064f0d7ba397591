/*
 * Builds smoothing tap i as the mean of the Gaussian at i - 0.5, i and i + 0.5. Derivative tap i
 * is -i * g(i) / sigma^2, taken from the centre alone, so derivative tap 0 is zero.
 */
#include "filter/GaussianTaps.h"

#include <cmath>

namespace Pentimor::Filter {

GaussianTaps::GaussianTaps(float sigma)
{
    const float s2 = 2.0f * sigma * sigma;
    const float sigmaSquared = sigma * sigma;
    auto gauss = [s2](float t) { return std::exp(-(t * t) / s2); };
    for (int i = 0; i < MaxTaps; ++i) {
        const float t = static_cast<float>(i);
        const float centre = gauss(t);
        const float sm = ((centre + gauss(t + 0.5f)) + gauss(t - 0.5f)) / 3.0f;
        // The cut-off is compared in double against the float tap.
        if (sm < 1e-6)
            break;
        smooth[i] = sm;
        derivative[i] = -t * centre / sigmaSquared;
        count = i + 1;
    }
}

} // namespace Pentimor::Filter
