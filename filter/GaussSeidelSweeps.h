#pragma once

#include <cstddef>

namespace Pentimor::Filter {

// Runs count Gauss-Seidel sweeps of the relaxation k * M(p) - (sum of the
// existing up, left, right and down neighbours) = R(p) over width x height
// values laid out row by row: every sweep takes the rows top to bottom and
// each row left to right, updated values used at once; fixed elements (mask
// 0) keep their values. Row y of the right-hand side starts at
// rhs + y * rhsStride (stride 0: one row for every row).
//
// With threads above 1 the rows are split into strips, one per thread, that
// advance as a wavefront over blocks of columns, the sweeps trailing one
// another a block apart. Every element is computed from exactly the
// neighbour values of the plain order, in the same operations, so the values
// are the same bytes on any number of threads.
template <typename V>
void gaussSeidelSweeps(int count, V *values, const V *rhs, std::ptrdiff_t rhsStride,
                       const unsigned char *mask, int width, int height, int threads);

} // namespace Pentimor::Filter
