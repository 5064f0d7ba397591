#pragma once

#include "filter/MatrixDynamic.h"

namespace Pentimor::Filter {

// Relaxation of k * M(p) - (sum of the existing up, left, right and down
// neighbours) = R(p) at the free elements of M (mask 1), k being the number of
// those neighbours. Fixed elements (mask 0) keep their values.

// One Gauss-Seidel sweep in place: rows top to bottom, each left to right,
// updated values used at once.
void relaxSweep(Orvel::MatrixDynamic<float> &m, const Orvel::MatrixDynamic<float> &r,
                const Orvel::MatrixDynamic<unsigned char> &mask);

// One multigrid V-cycle: a sweep, a correction from the next coarser level
// (while both sides are at least 7), then four sweeps.
void relaxMultigrid(Orvel::MatrixDynamic<float> &m, const Orvel::MatrixDynamic<float> &r,
                    const Orvel::MatrixDynamic<unsigned char> &mask);

} // namespace Pentimor::Filter
