#include "filter/MultigridFill.h"

#include "filter/FloatLanes.h"
#include "filter/ReduceMask.h"

#include <algorithm>
#include <type_traits>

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

    static int count(const V *left, const V *right) { return vertical + (left ? 1 : 0) + (right ? 1 : 0); }
};

// (R + neighbour sum) / k: four and two neighbours multiply by 0.25 and 0.5,
// three divide by 3. An element without neighbours keeps its value.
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

// Calls rowFunction(y, hasUp, hasDown) for every row, the flags as types so
// that the per-row work is compiled for each border case.
template <typename F>
void forEachRow(int height, F rowFunction)
{
    using Yes = std::true_type;
    using No = std::false_type;
    for (int y = 0; y < height; ++y) {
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

// One Gauss-Seidel sweep, rows top to bottom, each left to right; the value
// just written to the left is carried along for the next element.
template <typename V>
void sweepRows(V *values, const V *rhs, std::ptrdiff_t rhsStride, const unsigned char *mask, int width,
               int height)
{
    if (width <= 0)
        return;
    forEachRow(height, [&](int y, auto hasUp, auto hasDown) {
        using N = Neighbours<V, decltype(hasUp)::value, decltype(hasDown)::value>;
        V *row = values + static_cast<std::ptrdiff_t>(y) * width;
        const N n{row - width, row + width};
        const V *r = rhs + y * rhsStride;
        const unsigned char *free = mask + static_cast<std::ptrdiff_t>(y) * width;
        const int last = width - 1;

        if (free[0]) {
            const V *right = last > 0 ? row + 1 : nullptr;
            row[0] = divideByCount(r[0] + n.sum(0, nullptr, right), N::count(nullptr, right), row[0]);
        }
        if (last == 0)
            return;
        V left = row[0];
        for (int x = 1; x < last; ++x) {
            if (!free[x]) {
                left = row[x];
                continue;
            }
            const V total = r[x] + n.sum(x, &left, row + x + 1);
            if constexpr (N::vertical == 2)
                left = total * 0.25f;
            else if constexpr (N::vertical == 1)
                left = total / 3.0f;
            else
                left = total * 0.5f;
            row[x] = left;
        }
        if (free[last])
            row[last] = divideByCount(r[last] + n.sum(last, &left, nullptr), N::count(&left, nullptr), row[last]);
    });
}

// E = (R + neighbour sum) - k * M at free elements, 0 at fixed ones.
template <typename V>
void computeResidual(V *residual, const V *values, const V *rhs, std::ptrdiff_t rhsStride,
                     const unsigned char *mask, int width, int height)
{
    forEachRow(height, [&](int y, auto hasUp, auto hasDown) {
        using N = Neighbours<V, decltype(hasUp)::value, decltype(hasDown)::value>;
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * width;
        const V *row = values + offset;
        const N n{row - width, row + width};
        const V *r = rhs + y * rhsStride;
        const unsigned char *free = mask + offset;
        V *out = residual + offset;
        for (int x = 0; x < width; ++x) {
            if (!free[x]) {
                out[x] = V{};
                continue;
            }
            const V *left = x > 0 ? row + x - 1 : nullptr;
            const V *right = x + 1 < width ? row + x + 1 : nullptr;
            out[x] = (r[x] + n.sum(x, left, right)) - static_cast<float>(N::count(left, right)) * row[x];
        }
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

// Weighted mean of the fine values over the window of coarse element (j, k):
// rows 2k..min(2k + 2, h - 1), columns 2j..min(2j + 2, w - 1), row by row.
// With fixedOnly only the fixed elements (mask 0) of the window count.
template <typename V>
V restrictWindow(const V *fine, int width, int height, int j, int k, const unsigned char *fixedOnly)
{
    const int x1 = std::min(2 * j + 2, width - 1);
    const int y1 = std::min(2 * k + 2, height - 1);
    V sum{};
    float weights = 0.0f;
    for (int y = 2 * k; y <= y1; ++y) {
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 2 * j; x <= x1; ++x) {
            if (fixedOnly && fixedOnly[offset + x] != 0)
                continue;
            const float w = restrictionWeight(x, y);
            sum = sum + w * fine[offset + x];
            weights += w;
        }
    }
    return sum / weights;
}

// Adds coarse (j, k) x prolongation weight to every element of its window, the
// coarse elements taken in row-major order (so each fine element receives its
// contributions in that order). With freeOnly only free elements change.
template <typename V>
void prolongAdd(V *fine, int width, int height, const V *coarse, int coarseWidth, int coarseHeight,
                const unsigned char *freeOnly)
{
    for (int y = 0; y < height; ++y) {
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
        const float oddWeight = prolongationWeight(1, y);
        const float evenWeight = prolongationWeight(0, y);
        for (int i = 0; i < rowCount; ++i) {
            const V *c = coarse + static_cast<std::ptrdiff_t>(rows[i]) * coarseWidth;
            for (int x = 0; x < width; ++x) {
                if (free && free[x] == 0)
                    continue;
                if (x % 2 == 1) {
                    out[x] = out[x] + c[(x - 1) / 2] * oddWeight;
                } else {
                    if (x >= 2)
                        out[x] = out[x] + c[x / 2 - 1] * evenWeight;
                    if (x / 2 < coarseWidth)
                        out[x] = out[x] + c[x / 2] * evenWeight;
                }
            }
        }
    }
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
        Level &fine = m_levels.back();
        fine.residual.resize(static_cast<std::size_t>(fine.width) * fine.height);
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
            for (int j = 0; j < coarse.width; ++j) {
                const std::size_t q = static_cast<std::size_t>(k) * coarse.width + j;
                coarse.start[q] =
                    restrictWindow(values, fine.width, fine.height, j, k, coarse.mask[q] ? nullptr : fine.mask);
            }
        }
        smoothLevel(level + 1, coarse.start.data());

        const std::size_t size = static_cast<std::size_t>(fine.width) * fine.height;
        for (std::size_t p = 0; p < size; ++p) {
            if (fine.mask[p] != 0)
                values[p] = V{};
        }
        prolongAdd(values, fine.width, fine.height, coarse.start.data(), coarse.width, coarse.height, fine.mask);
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

    sweepRows(values, r, rStride, fine.mask, fine.width, fine.height);
    if (level + 1 < m_levels.size()) {
        Level &coarse = m_levels[level + 1];
        computeResidual(fine.residual.data(), values, r, rStride, fine.mask, fine.width, fine.height);
        for (int k = 0; k < coarse.height; ++k) {
            for (int j = 0; j < coarse.width; ++j) {
                const std::size_t q = static_cast<std::size_t>(k) * coarse.width + j;
                coarse.rhs[q] = coarse.mask[q]
                    ? restrictWindow(fine.residual.data(), fine.width, fine.height, j, k,
                                     static_cast<const unsigned char *>(nullptr))
                    : V{};
            }
        }
        // A coarse element whose window holds a fixed element is fixed and
        // keeps its correction 0, so the fixed fine elements receive nothing.
        std::fill(coarse.correction.begin(), coarse.correction.end(), V{});
        relaxLevel(level + 1, coarse.correction.data(), coarse.rhs.data());
        prolongAdd(values, fine.width, fine.height, coarse.correction.data(), coarse.width, coarse.height,
                   static_cast<const unsigned char *>(nullptr));
    }
    for (int i = 0; i < sweepsAfterCorrection; ++i)
        sweepRows(values, r, rStride, fine.mask, fine.width, fine.height);
}

template <typename V>
void relaxSweepValues(V *values, const V *rhs, const unsigned char *mask, int width, int height)
{
    sweepRows(values, rhs, width, mask, width, height);
}

template class MultigridFill<float>;
template class MultigridFill<FloatLanes>;
template void relaxSweepValues<float>(float *, const float *, const unsigned char *, int, int);
