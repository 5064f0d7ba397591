#pragma once

namespace Pentimor::Filter {

// The smoothing and derivative taps of a sampled Gaussian of deviation sigma.
// Taps are made until a smoothing tap falls below 1e-6 (that one is dropped)
// or ten exist; they are not normalised.
struct GaussianTaps
{
    static constexpr int MaxTaps = 10;

    explicit GaussianTaps(float sigma);

    int count = 0;
    float smooth[MaxTaps] = {};
    float derivative[MaxTaps] = {};
};

} // namespace Pentimor::Filter
