#pragma once

#include "filter/MatrixDynamic.h"

namespace Pentimor::Filter {

// Fills the free elements (mask 1) of M in place with a smooth harmonic
// continuation of its fixed elements (mask 0): a start value from the coarser
// levels of a pyramid, then seven multigrid cycles for Laplace's equation.
void smoothPyramid(Orvel::MatrixDynamic<float> &m, const Orvel::MatrixDynamic<unsigned char> &mask);

} // namespace Pentimor::Filter
