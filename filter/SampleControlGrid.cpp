#include "filter/SampleControlGrid.h"

#include <cmath>

namespace Pentimor::Filter {

ControlGridWeights controlGridWeights(float position)
{
    ControlGridWeights w;
    const float floorPosition = std::floor(position);
    w.index = static_cast<int>(floorPosition);
    const float t = position - static_cast<float>(w.index);
    const float a = -t * (t - 1.0f) * (t - 2.0f);
    const float b = (t - 1.0f) * (t + 1.0f) * (t - 2.0f);
    const float c = (2.0f - t) * (t + 1.0f) * t;
    const float d = (1.0f - t) * (t + 1.0f) * t;
    // The weights are formed first (A/6, B/2, C/2, D/6) and then multiply the
    // node values; the D term is subtracted when the nodes are combined.
    w.weights[0] = a / 6.0f;
    w.weights[1] = b * 0.5f;
    w.weights[2] = c * 0.5f;
    w.weights[3] = d / 6.0f;
    return w;
}

namespace {

float combine(const float *values, const float *weights)
{
    return ((values[0] * weights[0] + values[1] * weights[1]) + values[2] * weights[2])
        - values[3] * weights[3];
}

} // namespace

float sampleControlGrid(int e, const float *grid, const ControlGridWeights &wx,
                        const ControlGridWeights &wy)
{
    float rows[4];
    for (int r = 0; r < 4; ++r) {
        const float *nodes = grid + (wy.index - 1 + r) * e + (wx.index - 1);
        rows[r] = combine(nodes, wx.weights);
    }
    return combine(rows, wy.weights);
}

float sampleControlGrid(int e, const float *grid, float gx, float gy)
{
    return sampleControlGrid(e, grid, controlGridWeights(gx), controlGridWeights(gy));
}

} // namespace Pentimor::Filter
