#include "filter/ReduceMask.h"

#include "filter/PyramidWindow.h"

void reduceMask(Orvel::MatrixDynamic<unsigned char> &coarse, const Orvel::MatrixDynamic<unsigned char> &fine)
{
    coarse.resize(fine.width() / 2, fine.height() / 2);
    for (int k = 0; k < coarse.height(); ++k) {
        for (int j = 0; j < coarse.width(); ++j) {
            const PyramidWindow window(j, k, fine.width(), fine.height());
            unsigned char allFree = 1;
            for (int y = window.y0; y <= window.y1 && allFree; ++y) {
                for (int x = window.x0; x <= window.x1; ++x) {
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
