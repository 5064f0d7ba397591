/*
 * Builds the next coarser mask. A coarse element is free only when every fine element in its
 * window, clipped at the border, is free. A single fixed fine element makes its whole window's
 * coarse elements fixed.
 */
#include "filter/ReduceMask.h"

#include <algorithm>

namespace Pentimor::Filter {

void reduceMask(Orvel::MatrixDynamic<unsigned char> &coarse,
                const Orvel::MatrixDynamic<unsigned char> &fine)
{
    const int width = fine.width();
    const int height = fine.height();
    // Odd sizes drop their last fine row or column from the coarse grid. For example, a width of 7
    // gives 3.
    coarse.resize(width / 2, height / 2);
    for (int k = 0; k < coarse.height(); ++k) {
        const int y1 = std::min(2 * k + 2, height - 1);
        for (int j = 0; j < coarse.width(); ++j) {
            const int x1 = std::min(2 * j + 2, width - 1);
            unsigned char allFree = 1;
            // break only leaves the column loop, so allFree in this condition is what stops the
            // row loop after the first fixed element.
            for (int y = 2 * k; y <= y1 && allFree; ++y) {
                for (int x = 2 * j; x <= x1; ++x) {
                    if (fine.at(x, y) == 0) {
                        allFree = 0;
                        break;
                    }
                }
            }
            coarse.at(j, k) = allFree;
        }
    }
}

} // namespace Pentimor::Filter
