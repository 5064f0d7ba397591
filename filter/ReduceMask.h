#pragma once

#include "filter/MatrixDynamic.h"

namespace Pentimor::Filter {

// Mask of the next coarser pyramid level, (fine width / 2) x (fine height / 2):
// coarse (j, k) is 1 (free) only when every element of its fine window, rows
// 2k..min(2k + 2, h - 1) and columns 2j..min(2j + 2, w - 1), is free.
void reduceMask(Orvel::MatrixDynamic<unsigned char> &coarse,
                const Orvel::MatrixDynamic<unsigned char> &fine);

} // namespace Pentimor::Filter
