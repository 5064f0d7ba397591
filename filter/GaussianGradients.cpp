/*
 * Computes derivative-of-Gaussian gradients with separable passes over one scratch plane. Rows are
 * smoothed horizontally into the plane, which is then differentiated horizontally into gx. The
 * plane is then overwritten with the vertically smoothed luminance and differentiated vertically
 * into gy. Every helper sums a pixel's taps in ascending order, centre first, so the two
 * directions round alike.
 */
#include "filter/GaussianGradients.h"

#include "filter/GaussianTaps.h"
#include "filter/ParallelRows.h"
#include "filter/PlaneAllocator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Pentimor::Filter {

namespace {

// Horizontal smoothing of one row: out = sm0 * in + sum of sm[m] * (left + right).
void smoothRow(const float *in, float *out, int width, const GaussianTaps &taps)
{
    // Reads past an edge are clamped: with width 5, x = 0 and m = 2 the pair read is in[0] and
    // in[2].
    for (int x = 0; x < width; ++x) {
        float sum = taps.smooth[0] * in[x];
        for (int m = 1; m < taps.count; ++m)
            sum += taps.smooth[m] * (in[std::max(x - m, 0)] + in[std::min(x + m, width - 1)]);
        out[x] = sum;
    }
}

// Horizontal derivative of one row: out = sum of dv[m] * (left - right), from 0.
void deriveRow(const float *in, float *out, int width, const GaussianTaps &taps)
{
    for (int x = 0; x < width; ++x) {
        // Derivative tap 0 is zero, so the sum starts from 0 and m from 1. Luminance rising to the
        // right makes left - right negative, and with negative taps the result is positive.
        float sum = 0.0f;
        for (int m = 1; m < taps.count; ++m)
            sum += taps.derivative[m] * (in[std::max(x - m, 0)] - in[std::min(x + m, width - 1)]);
        out[x] = sum;
    }
}

// The vertical passes run row by row over whole rows; every pixel still sums
// its taps in ascending order, as the horizontal passes do.
void smoothColumns(const float *in, float *out, int width, int height, int rowBegin, int rowEnd,
                   const GaussianTaps &taps)
{
    const std::size_t w = static_cast<std::size_t>(width);
    for (int y = rowBegin; y < rowEnd; ++y) {
        float *row = out + y * w;
        const float *centre = in + y * w;
        for (std::size_t x = 0; x < w; ++x)
            row[x] = taps.smooth[0] * centre[x];
        // Looping over taps outside the columns keeps each pixel's additions in smoothRow's order
        // while walking whole rows.
        for (int m = 1; m < taps.count; ++m) {
            const float *up = in + std::max(y - m, 0) * w;
            const float *down = in + std::min(y + m, height - 1) * w;
            const float tap = taps.smooth[m];
            for (std::size_t x = 0; x < w; ++x)
                row[x] += tap * (up[x] + down[x]);
        }
    }
}

void deriveColumns(const float *in, float *out, int width, int height, int rowBegin, int rowEnd,
                   const GaussianTaps &taps)
{
    const std::size_t w = static_cast<std::size_t>(width);
    for (int y = rowBegin; y < rowEnd; ++y) {
        float *row = out + y * w;
        // The row is zeroed because taps are added into it, which matches deriveRow's start from
        // 0.
        std::fill(row, row + w, 0.0f);
        for (int m = 1; m < taps.count; ++m) {
            const float *up = in + std::max(y - m, 0) * w;
            const float *down = in + std::min(y + m, height - 1) * w;
            const float tap = taps.derivative[m];
            for (std::size_t x = 0; x < w; ++x)
                row[x] += tap * (up[x] - down[x]);
        }
    }
}

} // namespace

void gaussianGradients(int width, int height, const float *luminance, float *gx, float *gy,
                       float *magnitude, float sigma)
{
    // An empty frame returns before any allocation or row work.
    if (width <= 0 || height <= 0)
        return;
    const GaussianTaps taps(sigma);
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t pixels = w * static_cast<std::size_t>(height);
    PlaneVector<float> smoothed(pixels);

    // Every output row depends on input rows only, so blocks of rows run apart.
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y)
            smoothRow(luminance + y * w, smoothed.data() + y * w, width, taps);
    });
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y)
            deriveRow(smoothed.data() + y * w, gx + y * w, width, taps);
    });
    // This pass overwrites the plane the gx pass read, so it must come after that pass.
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        smoothColumns(luminance, smoothed.data(), width, height, rowBegin, rowEnd, taps);
    });
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        deriveColumns(smoothed.data(), gy, width, height, rowBegin, rowEnd, taps);
        // gx is complete from the second pass and gy was just written for these rows, so each row
        // of the block gets its magnitude here.
        if (magnitude) {
            for (std::size_t p = rowBegin * w; p < rowEnd * w; ++p)
                magnitude[p] = std::sqrt(gy[p] * gy[p] + gx[p] * gx[p]);
        }
    });
}

} // namespace Pentimor::Filter
