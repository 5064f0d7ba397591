#pragma once

namespace Pentimor::Filter {

// Four-point Lagrange (cubic) interpolation on a square grid of e x e floats,
// stored row by row (node (col, row) at row * e + col). Nodes at offsets -1, 0,
// 1 and 2 from the integer part of the position take part.

// The node index and the four weights of one axis position.
struct ControlGridWeights
{
    int index;        // the integer part of the position
    float weights[4]; // of the nodes at index - 1 .. index + 2; the last is subtracted
};

ControlGridWeights controlGridWeights(float position);

// The grid value at (gx, gy) from the weights of both axes.
float sampleControlGrid(int e, const float *grid, const ControlGridWeights &wx,
                        const ControlGridWeights &wy);

float sampleControlGrid(int e, const float *grid, float gx, float gy);

} // namespace Pentimor::Filter
