#include "filter/RelaxMultigrid.h"

#include "filter/MultigridFill.h"

namespace Pentimor::Filter {

using Orvel::MatrixDynamic;

void relaxSweep(MatrixDynamic<float> &m, const MatrixDynamic<float> &r, const MatrixDynamic<unsigned char> &mask)
{
    relaxSweepValues(m.data(), r.data(), mask.data(), m.width(), m.height());
}

void relaxMultigrid(MatrixDynamic<float> &m, const MatrixDynamic<float> &r, const MatrixDynamic<unsigned char> &mask)
{
    MultigridFill<float>(mask).relax(m.data(), r.data());
}

} // namespace Pentimor::Filter
