/*
 * Binds MatrixDynamic arguments to the raw-pointer sweep routine and the multigrid routine.
 */
#include "filter/RelaxMultigrid.h"

#include "filter/GaussSeidelSweeps.h"
#include "filter/MultigridFill.h"

namespace Pentimor::Filter {

using Orvel::MatrixDynamic;

void relaxSweep(MatrixDynamic<float> &m, const MatrixDynamic<float> &r,
                const MatrixDynamic<unsigned char> &mask)
{
    // m's width is used as the stride of all three arrays, so r and mask must have m's width and
    // height.
    gaussSeidelSweeps(1, m.data(), r.data(), m.width(), mask.data(), m.width(), m.height(), 1);
}

void relaxMultigrid(MatrixDynamic<float> &m, const MatrixDynamic<float> &r,
                    const MatrixDynamic<unsigned char> &mask)
{
    // A new MultigridFill is built from the mask on every call.
    MultigridFill<float>(mask).relax(m.data(), r.data());
}

} // namespace Pentimor::Filter
