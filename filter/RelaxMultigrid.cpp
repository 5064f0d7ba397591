#include "filter/RelaxMultigrid.h"

#include "filter/PyramidWindow.h"
#include "filter/ReduceMask.h"

#include <cstddef>

using Orvel::MatrixDynamic;

namespace {

// Neighbour sum of element (x, y) in the order up, left, right, down, with the
// absent ones left out; count receives their number. The sum starts from 0.
inline float neighbourSum(const float *row, const float *up, const float *down, int x, int width, int &count)
{
    float sum = 0.0f;
    count = 0;
    if (up) {
        sum += up[x];
        ++count;
    }
    if (x > 0) {
        sum += row[x - 1];
        ++count;
    }
    if (x + 1 < width) {
        sum += row[x + 1];
        ++count;
    }
    if (down) {
        sum += down[x];
        ++count;
    }
    return sum;
}

// (R + neighbour sum) / k, the neighbour sum formed first. Four and two
// neighbours divide by multiplying with 0.25 and 0.5, three by dividing by 3.
inline float relaxedValue(float rhs, float sum, int count, float current)
{
    switch (count) {
    case 4:
        return (rhs + sum) * 0.25f;
    case 3:
        return (rhs + sum) / 3.0f;
    case 2:
        return (rhs + sum) * 0.5f;
    case 1:
        return rhs + sum;
    default:
        return current; // an element without neighbours cannot be relaxed
    }
}

// E = R + neighbour sum - k * M at free elements, 0 at fixed ones.
void computeResidual(MatrixDynamic<float> &e, const MatrixDynamic<float> &m, const MatrixDynamic<float> &r,
                     const MatrixDynamic<unsigned char> &mask)
{
    const int width = m.width();
    const int height = m.height();
    for (int y = 0; y < height; ++y) {
        const float *row = &m.at(0, y);
        const float *up = y > 0 ? &m.at(0, y - 1) : nullptr;
        const float *down = y + 1 < height ? &m.at(0, y + 1) : nullptr;
        const unsigned char *free = &mask.at(0, y);
        const float *rhs = &r.at(0, y);
        float *out = &e.at(0, y);
        for (int x = 0; x < width; ++x) {
            if (free[x] == 0) {
                out[x] = 0.0f;
                continue;
            }
            int count;
            const float sum = neighbourSum(row, up, down, x, width, count);
            out[x] = (rhs[x] + sum) - static_cast<float>(count) * row[x];
        }
    }
}

} // namespace

void relaxSweep(MatrixDynamic<float> &m, const MatrixDynamic<float> &r, const MatrixDynamic<unsigned char> &mask)
{
    const int width = m.width();
    const int height = m.height();
    for (int y = 0; y < height; ++y) {
        float *row = &m.at(0, y);
        const float *up = y > 0 ? &m.at(0, y - 1) : nullptr;
        const float *down = y + 1 < height ? &m.at(0, y + 1) : nullptr;
        const unsigned char *free = &mask.at(0, y);
        const float *rhs = &r.at(0, y);
        for (int x = 0; x < width; ++x) {
            if (free[x] == 0)
                continue;
            int count;
            const float sum = neighbourSum(row, up, down, x, width, count);
            row[x] = relaxedValue(rhs[x], sum, count, row[x]);
        }
    }
}

void relaxMultigrid(MatrixDynamic<float> &m, const MatrixDynamic<float> &r, const MatrixDynamic<unsigned char> &mask)
{
    relaxSweep(m, r, mask);
    const int width = m.width();
    const int height = m.height();
    if (width >= 7 && height >= 7) {
        MatrixDynamic<float> residual(width, height);
        computeResidual(residual, m, r, mask);

        MatrixDynamic<unsigned char> coarseMask;
        reduceMask(coarseMask, mask);
        MatrixDynamic<float> coarseRhs(coarseMask.width(), coarseMask.height());
        for (int k = 0; k < coarseMask.height(); ++k) {
            for (int j = 0; j < coarseMask.width(); ++j) {
                if (coarseMask.at(j, k) != 0)
                    coarseRhs.at(j, k) = restrictWindow(residual, PyramidWindow(j, k, width, height), nullptr);
            }
        }

        // A coarse element whose window holds a fixed element is fixed and
        // keeps its correction 0, so the fixed fine elements receive nothing.
        MatrixDynamic<float> correction(coarseMask.width(), coarseMask.height());
        relaxMultigrid(correction, coarseRhs, coarseMask);
        prolongAdd(m, correction, nullptr);
    }
    for (int i = 0; i < 4; ++i)
        relaxSweep(m, r, mask);
}
