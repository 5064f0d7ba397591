/*
 * Plain masked Gauss-Seidel relaxation and a recursive V-cycle, plus a seeded fixture to run them
 * on. Each element whose mask is nonzero is solved for k * m - (sum of neighbours) = r, where k
 * counts its in-frame 4-neighbours; masked-out elements keep their values during sweeps.
 * referenceCycle does one sweep, and then, on frames at least 7 by 7, restricts the residual to a
 * coarser grid shaped by reduceMask, recurses on it, and adds the prolonged correction back. It
 * finishes with four more sweeps.
 */
#include "ReferenceRelaxation.h"

#include "filter/ReduceMask.h"

#include <algorithm>
#include <random>

using Orvel::MatrixDynamic;

namespace RelaxationTest {

MultigridFixture::MultigridFixture(int width, int height, unsigned seed, int fixedPercent)
    : m(width, height), r(width, height), mask(width, height)
{
    // m, r and the mask are drawn from one engine in a fixed order per element, so a seed fixes
    // the whole fixture. A fixedPercent of 0 fixes nothing and 100 or more fixes everything.
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> value(-5.0f, 5.0f);
    for (int p = 0; p < width * height; ++p) {
        m.data()[p] = value(engine);
        r.data()[p] = value(engine);
        mask.data()[p] = static_cast<int>(engine() % 100) < fixedPercent ? 0 : 1;
    }
}

void referenceSweep(MatrixDynamic<float> &m, const MatrixDynamic<float> &r,
                    const MatrixDynamic<unsigned char> &mask)
{
    // The update is in place and row-major, so each element sees its already-updated upper and
    // left neighbours; this order fixes the exact float result.
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            if (mask.at(x, y) == 0)
                continue;
            float sum = 0.0f;
            int k = 0;
            if (y > 0) {
                sum += m.at(x, y - 1);
                ++k;
            }
            if (x > 0) {
                sum += m.at(x - 1, y);
                ++k;
            }
            if (x + 1 < m.width()) {
                sum += m.at(x + 1, y);
                ++k;
            }
            if (y + 1 < m.height()) {
                sum += m.at(x, y + 1);
                ++k;
            }
            const float total = r.at(x, y) + sum;
            // k is 0 only in a 1 by 1 frame, and then no branch runs and the value stays as it
            // was.
            if (k == 4)
                m.at(x, y) = total * 0.25f;
            else if (k == 3)
                m.at(x, y) = total / 3.0f;
            else if (k == 2)
                m.at(x, y) = total * 0.5f;
            else if (k == 1)
                m.at(x, y) = total;
        }
}

void referenceCycle(MatrixDynamic<float> &m, const MatrixDynamic<float> &r,
                    const MatrixDynamic<unsigned char> &mask)
{
    const int w = m.width(), h = m.height();
    referenceSweep(m, r, mask);
    // Smaller frames make no coarse level, which ends the recursion.
    if (w >= 7 && h >= 7) {
        MatrixDynamic<float> e(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (mask.at(x, y) == 0)
                    continue;
                float sum = 0.0f;
                int k = 0;
                const int nx[4] = {x, x - 1, x + 1, x}, ny[4] = {y - 1, y, y, y + 1};
                for (int i = 0; i < 4; ++i)
                    if (nx[i] >= 0 && nx[i] < w && ny[i] >= 0 && ny[i] < h) {
                        sum += m.at(nx[i], ny[i]);
                        ++k;
                    }
                // Residual r + sum - k * m, taken after the first sweep.
                e.at(x, y) = (r.at(x, y) + sum) - static_cast<float>(k) * m.at(x, y);
            }
        MatrixDynamic<unsigned char> coarseMask;
        Pentimor::Filter::reduceMask(coarseMask, mask);
        const int cw = coarseMask.width(), ch = coarseMask.height();
        const float restriction[2][2] = {{1.0f / 16, 1.0f / 8}, {1.0f / 8, 1.0f / 4}};
        const float prolongation[2][2] = {{0.25f, 0.5f}, {0.5f, 1.0f}};
        MatrixDynamic<float> coarseRhs(cw, ch), correction(cw, ch);
        for (int k = 0; k < ch; ++k)
            for (int j = 0; j < cw; ++j) {
                if (coarseMask.at(j, k) == 0)
                    continue;
                float sum = 0.0f, weights = 0.0f;
                // Coarse (j, k) gathers the 3 by 3 fine block starting at (2j, 2k), clipped at the
                // frame, with weights by parity: 1/16 at corners, 1/8 at edge midpoints and 1/4 at
                // the centre. A full block sums to 1, and dividing by the used weights
                // renormalises clipped blocks.
                for (int y = 2 * k; y <= std::min(2 * k + 2, h - 1); ++y)
                    for (int x = 2 * j; x <= std::min(2 * j + 2, w - 1); ++x) {
                        sum += restriction[y & 1][x & 1] * e.at(x, y);
                        weights += restriction[y & 1][x & 1];
                    }
                coarseRhs.at(j, k) = sum / weights;
            }
        referenceCycle(correction, coarseRhs, coarseMask);
        // Each fine element gets the correction times 1 at a block centre, 1/2 at edge midpoints
        // and 1/4 at corners. Even rows and columns shared by neighbouring blocks collect from
        // each block, and the mask is not consulted here.
        for (int k = 0; k < ch; ++k)
            for (int j = 0; j < cw; ++j)
                for (int y = 2 * k; y <= std::min(2 * k + 2, h - 1); ++y)
                    for (int x = 2 * j; x <= std::min(2 * j + 2, w - 1); ++x)
                        m.at(x, y) += correction.at(j, k) * prolongation[y & 1][x & 1];
    }
    // Four post-sweeps follow the single pre-sweep.
    for (int i = 0; i < 4; ++i)
        referenceSweep(m, r, mask);
}

} // namespace RelaxationTest
