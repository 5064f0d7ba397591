#pragma once

#include "filter/MatrixDynamic.h"

#include <algorithm>

// The fine elements under coarse element (j, k) of a pyramid: rows 2k to
// min(2k + 2, h - 1) and columns 2j to min(2j + 2, w - 1). Coarse element
// (j, k) sits on fine element (2j + 1, 2k + 1).
struct PyramidWindow
{
    PyramidWindow(int j, int k, int fineWidth, int fineHeight)
        : x0(2 * j), y0(2 * k), x1(std::min(2 * j + 2, fineWidth - 1)), y1(std::min(2 * k + 2, fineHeight - 1))
    {
    }

    int x0, y0, x1, y1; // inclusive bounds

    // Restriction weight of a fine element by the parity of its row and column.
    static float restrictionWeight(int x, int y)
    {
        static constexpr float weights[2][2] = {{1.0f / 16.0f, 1.0f / 8.0f}, {1.0f / 8.0f, 1.0f / 4.0f}};
        return weights[y & 1][x & 1];
    }

    // Bilinear prolongation weight of a fine element by the parity of its row and column.
    static float prolongationWeight(int x, int y)
    {
        static constexpr float weights[2][2] = {{0.25f, 0.5f}, {0.5f, 1.0f}};
        return weights[y & 1][x & 1];
    }
};

// Weighted mean of the fine matrix over the window (restriction weights):
// over all its elements, or over its fixed elements (mask 0) only when
// fixedOnly is given. Sums run row by row from 0.
float restrictWindow(const Orvel::MatrixDynamic<float> &fine, const PyramidWindow &window,
                     const Orvel::MatrixDynamic<unsigned char> *fixedOnly);

// Adds coarse (j, k) x prolongation weight to the elements of its window, for
// every coarse element in row-major order; with a mask only to its free
// elements (mask 1).
void prolongAdd(Orvel::MatrixDynamic<float> &fine, const Orvel::MatrixDynamic<float> &coarse,
                const Orvel::MatrixDynamic<unsigned char> *freeOnly);
