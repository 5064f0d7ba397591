#include "filter/MultigridFill.h"

#include "filter/FloatLanes.h"
#include "filter/ParallelRows.h"
#include "filter/ReduceMask.h"

#include <algorithm>
#include <type_traits>

namespace Pentimor::Filter {

using Orvel::MatrixDynamic;

namespace {

// The neighbours of one row's elements: up and down rows when present. The
// neighbour sum runs in the order up, left, right, down from 0, absent
// neighbours left out.
template <typename V, bool HasUp, bool HasDown>
struct Neighbours
{
    static constexpr int vertical = int(HasUp) + int(HasDown);

    const V *up;
    const V *down;

    V sum(int x, const V *left, const V *right) const
    {
        V s{};
        if constexpr (HasUp)
            s = s + up[x];
        if (left)
            s = s + *left;
        if (right)
            s = s + *right;
        if constexpr (HasDown)
            s = s + down[x];
        return s;
    }

    // The same sum for an element with both a left and a right neighbour.
    V innerSum(int x, V left, V right) const
    {
        V s{};
        if constexpr (HasUp)
            s = s + up[x];
        s = s + left;
        s = s + right;
        if constexpr (HasDown)
            s = s + down[x];
        return s;
    }

    static int count(const V *left, const V *right) { return vertical + (left ? 1 : 0) + (right ? 1 : 0); }
};

// (R + neighbour sum) / k, the neighbour sum formed on its own before R is
// added: four and two neighbours multiply by 0.25 and 0.5, three divide by 3.
// An element without neighbours keeps its value.
template <typename V>
V divideByCount(V total, int count, V current)
{
    switch (count) {
    case 4:
        return total * 0.25f;
    case 3:
        return total / 3.0f;
    case 2:
        return total * 0.5f;
    case 1:
        return total;
    default:
        return current;
    }
}

// Calls rowFunction(y, hasUp, hasDown) for the rows rowBegin..rowEnd - 1 of a
// matrix of the given height, the flags as types so that the per-row work is
// compiled for each border case.
template <typename F>
void forEachRow(int rowBegin, int rowEnd, int height, F rowFunction)
{
    using Yes = std::true_type;
    using No = std::false_type;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const bool up = y > 0;
        const bool down = y + 1 < height;
        if (up && down)
            rowFunction(y, Yes{}, Yes{});
        else if (up)
            rowFunction(y, Yes{}, No{});
        else if (down)
            rowFunction(y, No{}, Yes{});
        else
            rowFunction(y, No{}, No{});
    }
}

// The rows of a matrix around row y (up and down null where absent), with the
// right-hand side row and the mask row.
template <typename V>
struct RowView
{
    RowView() = default;
    RowView(V *values, const V *rhsValues, std::ptrdiff_t rhsStride, const unsigned char *mask, int width,
            int height, int y)
        : row(values + static_cast<std::ptrdiff_t>(y) * width), up(y > 0 ? row - width : nullptr),
          down(y + 1 < height ? row + width : nullptr), rhs(rhsValues + y * rhsStride),
          free(mask + static_cast<std::ptrdiff_t>(y) * width)
    {
    }

    V *row = nullptr;
    const V *up = nullptr;
    const V *down = nullptr;
    const V *rhs = nullptr;
    const unsigned char *free = nullptr;
};

// Relaxes element x of a row from the values in memory (the left neighbour
// already updated), for the first and last columns and narrow matrices.
template <typename V, bool HasUp, bool HasDown>
void relaxElement(const RowView<V> &view, int x, int width)
{
    if (!view.free[x])
        return;
    const Neighbours<V, HasUp, HasDown> n{view.up, view.down};
    const V *left = x > 0 ? view.row + x - 1 : nullptr;
    const V *right = x + 1 < width ? view.row + x + 1 : nullptr;
    view.row[x] = divideByCount(view.rhs[x] + n.sum(x, left, right), n.count(left, right), view.row[x]);
}

// Relaxes inner element x (it has a left and a right neighbour), the left
// one's new value given in a register; leaves element x's value in left.
template <typename V, bool HasUp, bool HasDown>
inline void relaxInner(const RowView<V> &view, int x, V &left)
{
    using N = Neighbours<V, HasUp, HasDown>;
    if (!view.free[x]) {
        left = view.row[x];
        return;
    }
    const V total = view.rhs[x] + N{view.up, view.down}.innerSum(x, left, view.row[x + 1]);
    if constexpr (N::vertical == 2)
        left = total * 0.25f;
    else if constexpr (N::vertical == 1)
        left = total / 3.0f;
    else
        left = total * 0.5f;
    view.row[x] = left;
}

template <typename V, bool HasUp, bool HasDown>
void sweepRow(const RowView<V> &view, int width)
{
    relaxElement<V, HasUp, HasDown>(view, 0, width);
    if (width == 1)
        return;
    V left = view.row[0];
    for (int x = 1; x < width - 1; ++x)
        relaxInner<V, HasUp, HasDown>(view, x, left);
    relaxElement<V, HasUp, HasDown>(view, width - 1, width);
}

// Sweeps BandRows inner rows (each with an up and a down neighbour) as a
// wavefront: at step s row i updates column s - i. Row i then sees row i - 1
// already updated at that column and row i + 1 not yet, exactly as in the
// row-by-row order, while the rows' dependency chains overlap in time.
// left[i] holds row i's newest value; within a step the rows go bottom to top
// so that left[i - 1] is still row i - 1's value above row i's element.
template <typename V, int BandRows>
void sweepBand(V *values, const V *rhs, std::ptrdiff_t rhsStride, const unsigned char *mask, int width, int height,
               int y)
{
    RowView<V> views[BandRows];
    for (int i = 0; i < BandRows; ++i)
        views[i] = RowView<V>(values, rhs, rhsStride, mask, width, height, y + i);
    V left[BandRows] = {};
    for (int s = 0; s < width + BandRows - 1; ++s) {
        if (s >= BandRows && s <= width - 2) {
#pragma GCC unroll 8
            for (int i = BandRows - 1; i >= 0; --i) {
                const RowView<V> &view = views[i];
                const int x = s - i;
                if (!view.free[x]) {
                    left[i] = view.row[x];
                    continue;
                }
                V sum{};
                sum = sum + (i == 0 ? view.up[x] : left[i - 1]);
                sum = sum + left[i];
                sum = sum + view.row[x + 1];
                sum = sum + view.down[x];
                left[i] = (view.rhs[x] + sum) * 0.25f;
                view.row[x] = left[i];
            }
            continue;
        }
        for (int i = 0; i < BandRows; ++i) {
            const int x = s - i;
            if (x < 0 || x >= width)
                continue;
            if (x == 0 || x == width - 1)
                relaxElement<V, true, true>(views[i], x, width);
            else
                relaxInner<V, true, true>(views[i], x, left[i]);
            left[i] = views[i].row[x];
        }
    }
}

// Runs `count` Gauss-Seidel sweeps, each rows top to bottom and each row left
// to right with updated values used at once. The rows are taken in units (the
// first row, bands of inner rows, then single rows) and the sweeps are
// pipelined over the units: sweep n + 1 works on a unit right after sweep n
// has finished the unit below it. Every element therefore sees exactly the
// neighbour values of running the sweeps one after another, while the rows in
// work stay in the cache.
template <typename V>
class SweepSchedule
{
public:
    static constexpr int bandRows = 8;

    SweepSchedule(V *values, const V *rhs, std::ptrdiff_t rhsStride, const unsigned char *mask, int width,
                  int height)
        : m_values(values), m_rhs(rhs), m_rhsStride(rhsStride), m_mask(mask), m_width(width), m_height(height),
          m_bands(width >= 3 && height >= 2 ? (height - 2) / bandRows : 0),
          m_units(height <= 1 ? height : height - bandRows * m_bands + m_bands)
    {
    }

    void run(int count)
    {
        if (m_width <= 0)
            return;
        for (int step = 0; step < m_units + count - 1; ++step) {
            for (int sweep = 0; sweep < count; ++sweep) {
                const int unit = step - sweep;
                if (unit >= 0 && unit < m_units)
                    sweepUnit(unit);
            }
        }
    }

private:
    void sweepUnit(int unit)
    {
        if (unit >= 1 && unit <= m_bands) {
            sweepBand<V, bandRows>(m_values, m_rhs, m_rhsStride, m_mask, m_width, m_height,
                                   1 + bandRows * (unit - 1));
            return;
        }
        const int row = unit == 0 ? 0 : 1 + bandRows * m_bands + (unit - 1 - m_bands);
        const RowView<V> view(m_values, m_rhs, m_rhsStride, m_mask, m_width, m_height, row);
        const bool up = view.up != nullptr;
        const bool down = view.down != nullptr;
        if (up && down)
            sweepRow<V, true, true>(view, m_width);
        else if (up)
            sweepRow<V, true, false>(view, m_width);
        else if (down)
            sweepRow<V, false, true>(view, m_width);
        else
            sweepRow<V, false, false>(view, m_width);
    }

    V *m_values;
    const V *m_rhs;
    std::ptrdiff_t m_rhsStride;
    const unsigned char *m_mask;
    int m_width;
    int m_height;
    int m_bands; // bands of inner rows, from row 1
    int m_units;
};

template <typename V>
void sweepRepeatedly(int count, V *values, const V *rhs, std::ptrdiff_t rhsStride, const unsigned char *mask,
                     int width, int height)
{
    SweepSchedule<V>(values, rhs, rhsStride, mask, width, height).run(count);
}

// Row y of the residual E = (R + neighbour sum) - k * M: at free elements,
// 0 at fixed ones.
template <typename V>
void residualRow(V *out, const V *values, const V *rhs, std::ptrdiff_t rhsStride, const unsigned char *mask,
                 int width, int height, int y)
{
    forEachRow(y, y + 1, height, [&](int, auto hasUp, auto hasDown) {
        using N = Neighbours<V, decltype(hasUp)::value, decltype(hasDown)::value>;
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * width;
        const V *row = values + offset;
        const N n{y > 0 ? row - width : nullptr, y + 1 < height ? row + width : nullptr};
        const V *r = rhs + y * rhsStride;
        const unsigned char *free = mask + offset;
        auto element = [&](int x, const V *left, const V *right) {
            out[x] = free[x] ? (r[x] + n.sum(x, left, right)) - static_cast<float>(N::count(left, right)) * row[x]
                             : V{};
        };
        if (width == 1) {
            element(0, nullptr, nullptr);
            return;
        }
        element(0, nullptr, row + 1);
        const float innerCount = static_cast<float>(N::vertical + 2);
        for (int x = 1; x < width - 1; ++x)
            out[x] = free[x] ? (r[x] + n.innerSum(x, row[x - 1], row[x + 1])) - innerCount * row[x] : V{};
        element(width - 1, row + width - 2, nullptr);
    });
}

// Restriction weight of a fine element by the parity of its row and column.
inline float restrictionWeight(int x, int y)
{
    static constexpr float weights[2][2] = {{1.0f / 16.0f, 1.0f / 8.0f}, {1.0f / 8.0f, 1.0f / 4.0f}};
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
void restrictResidual(const V *values, const V *rhs, std::ptrdiff_t rhsStride, const unsigned char *mask,
                      int width, int height, V *coarse, const unsigned char *coarseMask, int coarseWidth,
                      int coarseRowBegin, int coarseRowEnd)
{
    std::vector<V> residualRows(3 * static_cast<std::size_t>(width));
    auto slot = [&](int y) { return residualRows.data() + (y % 3) * static_cast<std::ptrdiff_t>(width); };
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
void prolongAdd(V *fine, int width, int rowBegin, int rowEnd, const V *coarse, int coarseWidth, int coarseHeight,
                const unsigned char *freeOnly)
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

// Levels of at least this many elements spread their row-wise steps (those
// whose rows do not depend on each other) over several threads.
constexpr std::size_t parallelLevelSize = std::size_t{1} << 17;

// Runs work(rowBegin, rowEnd) over all rows, in blocks on several threads for
// a large level.
template <typename F>
void inRowBlocks(int rows, std::size_t levelSize, F work)
{
    if (levelSize >= parallelLevelSize)
        parallelRows(rows, work);
    else
        work(0, rows);
}

constexpr int smoothingCycles = 7;
constexpr int sweepsAfterCorrection = 4;

bool hasCoarserLevel(int width, int height)
{
    return width >= 7 && height >= 7;
}

} // namespace

template <typename V>
MultigridFill<V>::MultigridFill(const MatrixDynamic<unsigned char> &mask)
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
    smoothLevel(0, values);
}

template <typename V>
void MultigridFill<V>::relax(V *values, const V *rhs)
{
    relaxLevel(0, values, rhs);
}

template <typename V>
void MultigridFill<V>::smoothLevel(std::size_t level, V *values)
{
    Level &fine = m_levels[level];
    if (level + 1 < m_levels.size()) {
        // A free coarse element averages its whole window; one touching fixed
        // elements averages only those, so fixed values carry down the pyramid.
        Level &coarse = m_levels[level + 1];
        for (int k = 0; k < coarse.height; ++k) {
            WindowRows<V> window{};
            window.count = std::min(2 * k + 2, fine.height - 1) - 2 * k + 1;
            for (int i = 0; i < window.count; ++i) {
                window.rows[i] = values + static_cast<std::ptrdiff_t>(2 * k + i) * fine.width;
                window.masks[i] = fine.mask + static_cast<std::ptrdiff_t>(2 * k + i) * fine.width;
            }
            for (int j = 0; j < coarse.width; ++j) {
                const std::size_t q = static_cast<std::size_t>(k) * coarse.width + j;
                coarse.start[q] = restrictWindow(window, fine.width, j, coarse.mask[q] == 0);
            }
        }
        smoothLevel(level + 1, coarse.start.data());

        const std::size_t size = static_cast<std::size_t>(fine.width) * fine.height;
        for (std::size_t p = 0; p < size; ++p) {
            if (fine.mask[p] != 0)
                values[p] = V{};
        }
        inRowBlocks(fine.height, size, [&](int rowBegin, int rowEnd) {
            prolongAdd(values, fine.width, rowBegin, rowEnd, coarse.start.data(), coarse.width, coarse.height,
                       fine.mask);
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

    sweepRepeatedly(1, values, r, rStride, fine.mask, fine.width, fine.height);
    if (level + 1 < m_levels.size()) {
        Level &coarse = m_levels[level + 1];
        const std::size_t size = static_cast<std::size_t>(fine.width) * fine.height;
        inRowBlocks(coarse.height, size, [&](int rowBegin, int rowEnd) {
            restrictResidual(values, r, rStride, fine.mask, fine.width, fine.height, coarse.rhs.data(), coarse.mask,
                             coarse.width, rowBegin, rowEnd);
        });
        // A coarse element whose window holds a fixed element is fixed and
        // keeps its correction 0, so the fixed fine elements receive nothing.
        std::fill(coarse.correction.begin(), coarse.correction.end(), V{});
        relaxLevel(level + 1, coarse.correction.data(), coarse.rhs.data());
        inRowBlocks(fine.height, size, [&](int rowBegin, int rowEnd) {
            prolongAdd(values, fine.width, rowBegin, rowEnd, coarse.correction.data(), coarse.width, coarse.height,
                       static_cast<const unsigned char *>(nullptr));
        });
    }
    sweepRepeatedly(sweepsAfterCorrection, values, r, rStride, fine.mask, fine.width, fine.height);
}

template <typename V>
void relaxSweepValues(V *values, const V *rhs, const unsigned char *mask, int width, int height)
{
    sweepRepeatedly(1, values, rhs, width, mask, width, height);
}

template class MultigridFill<float>;
template class MultigridFill<FloatLanes>;
template void relaxSweepValues<float>(float *, const float *, const unsigned char *, int, int);

} // namespace Pentimor::Filter
