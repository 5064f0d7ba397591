#pragma once

#include "filter/FloorToInt.h"

#include <cmath>

namespace Pentimor::Filter {

// Reading the four-channel source plane at real positions, shared by the
// bristle layout and the bristle walk.

// True when (x, y) lies where a bilinear sample has all four pixels:
// 0 <= x < width - 1 and 0 <= y < height - 1. NaN positions are outside.
inline bool insideSampleArea(float x, float y, int width, int height)
{
    return x >= 0.0f && x < static_cast<float>(width - 1) && y >= 0.0f
        && y < static_cast<float>(height - 1);
}

// Bilinear sample of the R, G, B channels of the source plane at (x, y), which
// must lie inside the sample area.
inline void sampleSource(float colour[3], const float *source, int width, float x, float y)
{
    const int ix = floorToInt(x);
    const int iy = floorToInt(y);
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    const float w00 = (1.0f - fx) * (1.0f - fy);
    const float w10 = (1.0f - fy) * fx;
    const float w01 = (1.0f - fx) * fy;
    const float w11 = fx * fy;
    const float *p00 = source + 4 * (static_cast<long long>(iy) * width + ix);
    const float *p10 = p00 + 4;
    const float *p01 = p00 + 4 * static_cast<long long>(width);
    const float *p11 = p01 + 4;
    for (int c = 0; c < 3; ++c)
        colour[c] = ((p00[c] * w00 + p10[c] * w10) + p01[c] * w01) + p11[c] * w11;
}

// Luminance-weighted colour difference on the 0..255 scale.
inline float colourDifference(const float *c, const float *c0)
{
    return 0.299f * std::fabs(c[0] - c0[0])
        + (0.114f * std::fabs(c[2] - c0[2]) + 0.587f * std::fabs(c[1] - c0[1]));
}

} // namespace Pentimor::Filter
