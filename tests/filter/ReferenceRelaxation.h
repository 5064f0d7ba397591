#pragma once

#include "filter/MatrixDynamic.h"

namespace RelaxationTest {

// Values, right-hand side and a mask with about fixedPercent fixed elements,
// all drawn from the seed.
struct MultigridFixture
{
    MultigridFixture(int width, int height, unsigned seed, int fixedPercent);

    Orvel::MatrixDynamic<float> m, r;
    Orvel::MatrixDynamic<unsigned char> mask;
};

// One Gauss-Seidel sweep row by row, element by element, straight from the
// definition.
void referenceSweep(Orvel::MatrixDynamic<float> &m, const Orvel::MatrixDynamic<float> &r,
                    const Orvel::MatrixDynamic<unsigned char> &mask);

// One V-cycle written out plainly from referenceSweep and the public mask
// reduction, with matrices made afresh on every level.
void referenceCycle(Orvel::MatrixDynamic<float> &m, const Orvel::MatrixDynamic<float> &r,
                    const Orvel::MatrixDynamic<unsigned char> &mask);

} // namespace RelaxationTest
