#include "filter/MultigridFill.h"

#include "filter/CoreBudget.h"
#include "filter/FloatLanes.h"
#include "filter/GaussSeidelSweeps.h"
#include "filter/ParallelRows.h"
#include "filter/ReduceMask.h"
#include "filter/RelaxStencil.h"

#include <algorithm>

namespace Pentimor::Filter {

using Orvel::MatrixDynamic;

namespace {

// Row y of the residual E = (R + neighbour sum) - k * M: at free elements,
// 0 at fixed ones.
template <typename V>
void residualRow(V *out, const V *values, const V *rhs, std::ptrdiff_t rhsStride,
                 const unsigned char *mask, int width, int height, int y)
{
    forEachRow(y, y + 1, height, [&](int, auto hasUp, auto hasDown) {
        using N = Neighbours<V, decltype(hasUp)::value, decltype(hasDown)::value>;
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * width;
        const V *row = values + offset;
        const N n{y > 0 ? row - width : nullptr, y + 1 < height ? row + width : nullptr};
        const V *r = rhs + y * rhsStride;
        const unsigned char *free = mask + offset;
        auto element = [&](int x, const V *left, const V *right) {
            out[x] = free[x] ? (r[x] + n.sum(x, left, right))
                    - static_cast<float>(N::count(left, right)) * row[x]
                             : V{};
        };
        if (width == 1) {
            element(0, nullptr, nullptr);
            return;
        }
        element(0, nullptr, row + 1);
        const float innerCount = static_cast<float>(N::vertical + 2);
        for (int x = 1; x < width - 1; ++x)
            out[x] = free[x] ? (r[x] + n.innerSum(x, row[x - 1], row[x + 1])) - innerCount * row[x]
                             : V{};
        element(width - 1, row + width - 2, nullptr);
    });
}

// Restriction weight of a fine element by the parity of its row and column.
inline float restrictionWeight(int x, int y)
{
    static constexpr float weights[2][2] = {{1.0f / 16.0f, 1.0f / 8.0f},
                                            {1.0f / 8.0f, 1.0f / 4.0f}};
    return weights[y & 1][x & 1];
}

// Bilinear prolongation weight of a fine element by the parity of its row and column.
inline float prolongationWeight(int x, int y)
{
    static constexpr float weights[2][2] = {{0.25f, 0.5f}, {0.5f, 1.0f}};
    return weights[y & 1][x & 1];
}

// The fine rows of the windows of one coarse row k: rows 2k to
// min(2k + 2, h - 1); the first one is even.
template <typename V>
struct WindowRows
{
    const V *rows[3];
    const unsigned char *masks[3];
    int count;
};

// Weighted mean of the fine values over the window of coarse column j:
// columns 2j..min(2j + 2, w - 1) of the window rows, summed row by row from 0
// (weight times value), then divided by the sum of the weights. With
// fixedOnly only the fixed elements (mask 0) of the window count.
template <typename V>
V restrictWindow(const WindowRows<V> &window, int width, int j, bool fixedOnly)
{
    const int x1 = std::min(2 * j + 2, width - 1);
    V sum{};
    float weights = 0.0f;
    for (int i = 0; i < window.count; ++i) {
        for (int x = 2 * j; x <= x1; ++x) {
            if (fixedOnly && window.masks[i][x] != 0)
                continue;
            const float w = restrictionWeight(x, i);
            sum = sum + w * window.rows[i][x];
            weights += w;
        }
    }
    return sum / weights;
}

// restrictWindow over a whole 3 x 3 window: the same sum in the same order;
// its weights add up to exactly 1.
template <typename V>
inline V restrictInnerWindow(const WindowRows<V> &window, int x)
{
    constexpr float corner = 1.0f / 16.0f;
    constexpr float edge = 1.0f / 8.0f;
    constexpr float centre = 1.0f / 4.0f;
    const V *top = window.rows[0] + x;
    const V *middle = window.rows[1] + x;
    const V *bottom = window.rows[2] + x;
    V sum{};
    sum = sum + corner * top[0];
    sum = sum + edge * top[1];
    sum = sum + corner * top[2];
    sum = sum + edge * middle[0];
    sum = sum + centre * middle[1];
    sum = sum + edge * middle[2];
    sum = sum + corner * bottom[0];
    sum = sum + edge * bottom[1];
    sum = sum + corner * bottom[2];
    return sum;
}

// Right-hand side of the coarse rows coarseRowBegin..coarseRowEnd - 1: the
// restricted residual at free coarse elements, 0 at fixed ones. The residual
// rows are made as the windows reach them and kept only while a window needs
// them (three rows; consecutive windows share one).
template <typename V>
void restrictResidual(const V *values, const V *rhs, std::ptrdiff_t rhsStride,
                      const unsigned char *mask, int width, int height, V *coarse,
                      const unsigned char *coarseMask, int coarseWidth, int coarseRowBegin,
                      int coarseRowEnd)
{
    std::vector<V> residualRows(3 * static_cast<std::size_t>(width));
    auto slot = [&](int y) {
        return residualRows.data() + (y % 3) * static_cast<std::ptrdiff_t>(width);
    };
    int made = 2 * coarseRowBegin - 1; // the last residual row made
    for (int k = coarseRowBegin; k < coarseRowEnd; ++k) {
        WindowRows<V> window{};
        window.count = std::min(2 * k + 2, height - 1) - 2 * k + 1;
        for (int i = 0; i < window.count; ++i) {
            const int y = 2 * k + i;
            if (y > made) {
                residualRow(slot(y), values, rhs, rhsStride, mask, width, height, y);
                made = y;
            }
            window.rows[i] = slot(y);
        }
        V *out = coarse + static_cast<std::ptrdiff_t>(k) * coarseWidth;
        const unsigned char *free = coarseMask + static_cast<std::ptrdiff_t>(k) * coarseWidth;
        for (int j = 0; j < coarseWidth; ++j) {
            if (!free[j])
                out[j] = V{};
            else if (window.count == 3 && 2 * j + 2 <= width - 1)
                out[j] = restrictInnerWindow(window, 2 * j);
            else
                out[j] = restrictWindow(window, width, j, false);
        }
    }
}

// Adds coarse (j, k) x prolongation weight to every element of its window, the
// coarse elements taken in row-major order (so each fine element receives its
// contributions in that order). With freeOnly only free elements change.
// Odd fine columns lie in one window, even ones in up to two (j - 1 and j).
template <typename V>
void prolongAdd(V *fine, int width, int rowBegin, int rowEnd, const V *coarse, int coarseWidth,
                int coarseHeight, const unsigned char *freeOnly)
{
    for (int y = rowBegin; y < rowEnd; ++y) {
        // The coarse rows whose windows hold fine row y, in ascending order.
        int rows[2];
        int rowCount = 0;
        if (y % 2 == 1) {
            rows[rowCount++] = (y - 1) / 2;
        } else {
            if (y >= 2)
                rows[rowCount++] = y / 2 - 1;
            if (y / 2 < coarseHeight)
                rows[rowCount++] = y / 2;
        }
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * width;
        V *out = fine + offset;
        const unsigned char *free = freeOnly ? freeOnly + offset : nullptr;
        auto changes = [free](int x) { return !free || free[x] != 0; };
        const float oddWeight = prolongationWeight(1, y);
        const float evenWeight = prolongationWeight(0, y);
        for (int i = 0; i < rowCount; ++i) {
            const V *c = coarse + static_cast<std::ptrdiff_t>(rows[i]) * coarseWidth;
            if (changes(0))
                out[0] = out[0] + c[0] * evenWeight;
            for (int j = 0; 2 * j + 1 < width; ++j) {
                const int odd = 2 * j + 1;
                if (changes(odd))
                    out[odd] = out[odd] + c[j] * oddWeight;
                const int even = odd + 1;
                if (even < width && changes(even)) {
                    out[even] = out[even] + c[j] * evenWeight;
                    if (j + 1 < coarseWidth)
                        out[even] = out[even] + c[j + 1] * evenWeight;
                }
            }
        }
    }
}

// Levels of at least this many elements run on several threads: the sweeps
// as a wavefront, the row-wise steps (whose rows do not depend on each other)
// in blocks of rows.
constexpr std::size_t parallelLevelSize = std::size_t{1} << 17;

constexpr int smoothingCycles = 7;
constexpr int sweepsAfterCorrection = 4;

bool hasCoarserLevel(int width, int height)
{
    return width >= 7 && height >= 7;
}

} // namespace

template <typename V>
MultigridFill<V>::MultigridFill(const MatrixDynamic<unsigned char> &mask, int threads)
    : m_threads(threads)
{
    Level &finest = m_levels.emplace_back();
    finest.width = mask.width();
    finest.height = mask.height();
    finest.mask = mask.data();
    const MatrixDynamic<unsigned char> *fineMask = &mask;
    while (hasCoarserLevel(m_levels.back().width, m_levels.back().height)) {
        Level &coarse = m_levels.emplace_back();
        reduceMask(coarse.ownMask, *fineMask);
        fineMask = &coarse.ownMask;
        coarse.width = coarse.ownMask.width();
        coarse.height = coarse.ownMask.height();
        coarse.mask = coarse.ownMask.data();
        const std::size_t size = static_cast<std::size_t>(coarse.width) * coarse.height;
        coarse.rhs.resize(size);
        coarse.correction.resize(size);
        coarse.start.resize(size);
    }
    m_zeroRow.resize(static_cast<std::size_t>(std::max(finest.width, 0)));
}

template <typename V>
void MultigridFill<V>::smooth(V *values)
{
    const CoreLease cores(m_threads > 0 ? 0 : usableCores() - 1);
    m_levelThreads = m_threads > 0 ? m_threads : 1 + cores.count();
    smoothLevel(0, values);
}

template <typename V>
void MultigridFill<V>::relax(V *values, const V *rhs)
{
    const CoreLease cores(m_threads > 0 ? 0 : usableCores() - 1);
    m_levelThreads = m_threads > 0 ? m_threads : 1 + cores.count();
    relaxLevel(0, values, rhs);
}

template <typename V>
int MultigridFill<V>::threadsFor(const Level &level) const
{
    const std::size_t size = static_cast<std::size_t>(level.width)
        * static_cast<std::size_t>(level.height);
    return size >= parallelLevelSize ? m_levelThreads : 1;
}

template <typename V>
template <typename F>
void MultigridFill<V>::inRowBlocks(int rows, const Level &level, F work) const
{
    parallelRows(rows, threadsFor(level), work);
}

template <typename V>
void MultigridFill<V>::smoothLevel(std::size_t level, V *values)
{
    Level &fine = m_levels[level];
    if (level + 1 < m_levels.size()) {
        // A free coarse element averages its whole window; one touching fixed
        // elements averages only those, so fixed values carry down the pyramid.
        Level &coarse = m_levels[level + 1];
        inRowBlocks(coarse.height, fine, [&](int rowBegin, int rowEnd) {
            for (int k = rowBegin; k < rowEnd; ++k) {
                WindowRows<V> window{};
                window.count = std::min(2 * k + 2, fine.height - 1) - 2 * k + 1;
                for (int i = 0; i < window.count; ++i) {
                    window.rows[i] = values + static_cast<std::ptrdiff_t>(2 * k + i) * fine.width;
                    window.masks[i] = fine.mask
                        + static_cast<std::ptrdiff_t>(2 * k + i) * fine.width;
                }
                for (int j = 0; j < coarse.width; ++j) {
                    const std::size_t q = static_cast<std::size_t>(k) * coarse.width + j;
                    coarse.start[q] = restrictWindow(window, fine.width, j, coarse.mask[q] == 0);
                }
            }
        });
        smoothLevel(level + 1, coarse.start.data());

        // The free elements start from 0 plus the prolonged coarse values.
        inRowBlocks(fine.height, fine, [&](int rowBegin, int rowEnd) {
            const std::size_t end = static_cast<std::size_t>(rowEnd)
                * static_cast<std::size_t>(fine.width);
            for (std::size_t p =
                     static_cast<std::size_t>(rowBegin) * static_cast<std::size_t>(fine.width);
                 p < end; ++p) {
                if (fine.mask[p] != 0)
                    values[p] = V{};
            }
            prolongAdd(values, fine.width, rowBegin, rowEnd, coarse.start.data(), coarse.width,
                       coarse.height, fine.mask);
        });
    }
    for (int i = 0; i < smoothingCycles; ++i)
        relaxLevel(level, values, nullptr);
}

template <typename V>
void MultigridFill<V>::relaxLevel(std::size_t level, V *values, const V *rhs)
{
    Level &fine = m_levels[level];
    // A missing right-hand side is a zero row repeated for every row.
    const V *r = rhs ? rhs : m_zeroRow.data();
    const std::ptrdiff_t rStride = rhs ? fine.width : 0;

    gaussSeidelSweeps(1, values, r, rStride, fine.mask, fine.width, fine.height, threadsFor(fine));
    if (level + 1 < m_levels.size()) {
        Level &coarse = m_levels[level + 1];
        inRowBlocks(coarse.height, fine, [&](int rowBegin, int rowEnd) {
            restrictResidual(values, r, rStride, fine.mask, fine.width, fine.height,
                             coarse.rhs.data(), coarse.mask, coarse.width, rowBegin, rowEnd);
        });
        // A coarse element whose window holds a fixed element is fixed and
        // keeps its correction 0, so the fixed fine elements receive nothing.
        std::fill(coarse.correction.begin(), coarse.correction.end(), V{});
        relaxLevel(level + 1, coarse.correction.data(), coarse.rhs.data());
        inRowBlocks(fine.height, fine, [&](int rowBegin, int rowEnd) {
            prolongAdd(values, fine.width, rowBegin, rowEnd, coarse.correction.data(), coarse.width,
                       coarse.height, static_cast<const unsigned char *>(nullptr));
        });
    }
    gaussSeidelSweeps(sweepsAfterCorrection, values, r, rStride, fine.mask, fine.width, fine.height,
                      threadsFor(fine));
}

template class MultigridFill<float>;
template class MultigridFill<FloatLanes>;

} // namespace Pentimor::Filter
