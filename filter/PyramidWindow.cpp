/*
 * Moves values between pyramid levels over PyramidWindow's windows of fine elements, which can be
 * clipped at the border. Restriction takes a weighted mean under a coarse element. Prolongation
 * adds each coarse value back onto its window. Each direction can be limited by a mask.
 */
#include "filter/PyramidWindow.h"

using Orvel::MatrixDynamic;

float restrictWindow(const MatrixDynamic<float> &fine, const PyramidWindow &window,
                     const MatrixDynamic<unsigned char> *fixedOnly)
{
    float sum = 0.0f;
    float weights = 0.0f;
    for (int y = window.y0; y <= window.y1; ++y) {
        for (int x = window.x0; x <= window.x1; ++x) {
            if (fixedOnly && fixedOnly->at(x, y) != 0)
                continue;
            const float w = PyramidWindow::restrictionWeight(x, y);
            sum += w * fine.at(x, y);
            weights += w;
        }
    }
    // Dividing by the weights actually used makes a clipped or masked window still give a mean. A
    // full window sums to 4 * 1/16 + 4 * 1/8 + 1/4 = 1.
    return sum / weights;
}

void prolongAdd(MatrixDynamic<float> &fine, const MatrixDynamic<float> &coarse,
                const MatrixDynamic<unsigned char> *freeOnly)
{
    for (int k = 0; k < coarse.height(); ++k) {
        for (int j = 0; j < coarse.width(); ++j) {
            const float value = coarse.at(j, k);
            const PyramidWindow window(j, k, fine.width(), fine.height());
            for (int y = window.y0; y <= window.y1; ++y) {
                for (int x = window.x0; x <= window.x1; ++x) {
                    if (freeOnly && freeOnly->at(x, y) == 0)
                        continue;
                    // Neighbouring windows overlap on their shared even rows and columns, so such
                    // fine elements add up contributions from several coarse elements. An element
                    // at even x and even y takes 0.25 from each of up to four coarse elements.
                    fine.at(x, y) += value * PyramidWindow::prolongationWeight(x, y);
                }
            }
        }
    }
}
