#include "filter/DeformImage.h"

#include "filter/FilterRandom.h"
#include "filter/ParallelRows.h"
#include "filter/SampleControlGrid.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Pentimor::Filter {

namespace {

// Sample coordinate along one axis: limited to size - 1.01 so that the
// bilinear neighbour stays inside, then raised to 0. The limit is compared and
// taken in double, as written (size - 1.01), and stored back as float.
float limitSample(float position, int size)
{
    const double limit = static_cast<double>(size) - 1.01;
    if (static_cast<double>(position) > limit)
        position = static_cast<float>(limit);
    if (position < 0.0f)
        position = 0.0f;
    return position;
}

// Bilinear value of a channel at (px, py), in float in this order. The
// neighbour index is held inside the rectangle so that a rectangle one pixel
// wide or high reads no element outside it (its weight is then 0 anyway).
float bilinear(const float *t, int rw, int rh, float px, float py)
{
    const int ix = static_cast<int>(px);
    const int iy = static_cast<int>(py);
    const int ix1 = std::min(ix + 1, rw - 1);
    const int iy1 = std::min(iy + 1, rh - 1);
    const float fx = px - static_cast<float>(ix);
    const float fy = py - static_cast<float>(iy);
    const float *row0 = t + static_cast<std::ptrdiff_t>(iy) * rw;
    const float *row1 = t + static_cast<std::ptrdiff_t>(iy1) * rw;
    // Each term multiplies left to right: value * weight x * weight y.
    return ((row0[ix] * (1.0f - fx) * (1.0f - fy) + row0[ix1] * fx * (1.0f - fy))
            + row1[ix] * (1.0f - fx) * fy)
        + row1[ix1] * fx * fy;
}

} // namespace

void deformImage(const std::int32_t dims[2], const std::int32_t topLeft[2],
                 const std::int32_t bottomRight[2], std::int32_t detail, std::int32_t &seed,
                 float *plane, float strength)
{
    // Below two control points per axis, or in a frame without two pixels per
    // axis, there is no grid interval to span.
    if (detail < 2 || dims[0] < 2 || dims[1] < 2)
        return;
    const int e = detail + 3;
    const std::size_t nodes = static_cast<std::size_t>(e) * static_cast<std::size_t>(e);
    std::vector<float> gridX(nodes);
    std::vector<float> gridY(nodes);
    FilterRandom random(static_cast<std::uint32_t>(seed));
    for (std::size_t j = 0; j < nodes; ++j) {
        gridX[j] = random.uniform() * strength;
        gridY[j] = random.uniform() * strength;
    }
    seed = static_cast<std::int32_t>(random.state());

    const int x0 = topLeft[0];
    const int y0 = topLeft[1];
    const int rw = bottomRight[0] - x0;
    const int rh = bottomRight[1] - y0;
    if (rw <= 0 || rh <= 0)
        return;
    const float sx = static_cast<float>(dims[0] - 1) / static_cast<float>(detail - 1);
    const float sy = static_cast<float>(dims[1] - 1) / static_cast<float>(detail - 1);

    // The grid weights of every column and row; the displacement field they
    // give is the same for all four channels.
    std::vector<ControlGridWeights> columnWeights(static_cast<std::size_t>(rw));
    for (int i = 0; i < rw; ++i)
        columnWeights[i] = controlGridWeights(static_cast<float>(x0 + i) / sx + 1.0f);
    std::vector<ControlGridWeights> rowWeights(static_cast<std::size_t>(rh));
    for (int k = 0; k < rh; ++k)
        rowWeights[k] = controlGridWeights(static_cast<float>(y0 + k) / sy + 1.0f);

    const std::size_t pixels = static_cast<std::size_t>(rw) * static_cast<std::size_t>(rh);
    std::vector<float> channel(pixels);
    for (int c = 0; c < 4; ++c) {
        for (std::size_t p = 0; p < pixels; ++p)
            channel[p] = plane[p * 4 + c];
        // Every pixel reads the untouched copy only, so rows can be done apart.
        parallelRows(rh, [&](int rowBegin, int rowEnd) {
            for (int k = rowBegin; k < rowEnd; ++k) {
                float *out = plane + static_cast<std::size_t>(k) * static_cast<std::size_t>(rw) * 4
                    + c;
                for (int i = 0; i < rw; ++i, out += 4) {
                    const float ox = sampleControlGrid(e, gridX.data(), columnWeights[i],
                                                       rowWeights[k]);
                    const float oy = sampleControlGrid(e, gridY.data(), columnWeights[i],
                                                       rowWeights[k]);
                    const float px = limitSample(ox + static_cast<float>(i), rw);
                    const float py = limitSample(oy + static_cast<float>(k), rh);
                    *out = bilinear(channel.data(), rw, rh, px, py);
                }
            }
        });
    }
}

} // namespace Pentimor::Filter
