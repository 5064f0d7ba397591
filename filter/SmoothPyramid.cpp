#include "filter/SmoothPyramid.h"

#include "filter/PyramidWindow.h"
#include "filter/ReduceMask.h"
#include "filter/RelaxMultigrid.h"

#include <cstddef>

using Orvel::MatrixDynamic;

void smoothPyramid(MatrixDynamic<float> &m, const MatrixDynamic<unsigned char> &mask)
{
    const int width = m.width();
    const int height = m.height();
    const MatrixDynamic<float> rhs(width, height);
    if (width >= 7 && height >= 7) {
        MatrixDynamic<unsigned char> coarseMask;
        reduceMask(coarseMask, mask);

        // A free coarse element averages its whole window; one touching fixed
        // elements averages only those, so fixed values carry down the pyramid.
        MatrixDynamic<float> coarse(coarseMask.width(), coarseMask.height());
        for (int k = 0; k < coarse.height(); ++k) {
            for (int j = 0; j < coarse.width(); ++j) {
                const PyramidWindow window(j, k, width, height);
                coarse.at(j, k) = restrictWindow(m, window, coarseMask.at(j, k) != 0 ? nullptr : &mask);
            }
        }
        smoothPyramid(coarse, coarseMask);

        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        float *values = m.data();
        const unsigned char *free = mask.data();
        for (std::size_t p = 0; p < count; ++p) {
            if (free[p] != 0)
                values[p] = 0.0f;
        }
        prolongAdd(m, coarse, &mask);
    }
    for (int i = 0; i < 7; ++i)
        relaxMultigrid(m, rhs, mask);
}
