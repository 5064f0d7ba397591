/*
 * Builds a multigrid fill from the mask and smooths M's storage in place.
 */
#include "filter/SmoothPyramid.h"

#include "filter/MultigridFill.h"

namespace Pentimor::Filter {

void smoothPyramid(Orvel::MatrixDynamic<float> &m, const Orvel::MatrixDynamic<unsigned char> &mask)
{
    MultigridFill<float>(mask).smooth(m.data());
}

} // namespace Pentimor::Filter
