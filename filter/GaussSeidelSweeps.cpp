#include "filter/GaussSeidelSweeps.h"

#include "filter/FloatLanes.h"
#include "filter/RelaxStencil.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Pentimor::Filter {

namespace {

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

// The rows of a matrix around row y (up and down null where absent), with the
// right-hand side row and the mask row.
template <typename V>
struct RowView
{
    V *row = nullptr;
    const V *up = nullptr;
    const V *down = nullptr;
    const V *rhs = nullptr;
    const unsigned char *free = nullptr;
};

// The values being swept, their right-hand side and mask.
template <typename V>
struct SweepGrid
{
    V *values;
    const V *rhs;
    std::ptrdiff_t rhsStride;
    const unsigned char *mask;
    int width;
    int height;

    RowView<V> row(int y) const
    {
        RowView<V> view;
        view.row = values + static_cast<std::ptrdiff_t>(y) * width;
        view.up = y > 0 ? view.row - width : nullptr;
        view.down = y + 1 < height ? view.row + width : nullptr;
        view.rhs = rhs + y * rhsStride;
        view.free = mask + static_cast<std::ptrdiff_t>(y) * width;
        return view;
    }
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

// Sweeps columns x0..x1 - 1 of one row; column x0 - 1 is already updated.
template <typename V, bool HasUp, bool HasDown>
void sweepRow(const RowView<V> &view, int x0, int x1, int width)
{
    int x = x0;
    if (x == 0) {
        relaxElement<V, HasUp, HasDown>(view, 0, width);
        ++x;
    }
    if (x >= x1)
        return;
    V left = view.row[x - 1];
    for (const int innerEnd = std::min(x1, width - 1); x < innerEnd; ++x)
        relaxInner<V, HasUp, HasDown>(view, x, left);
    if (x == width - 1 && x < x1)
        relaxElement<V, HasUp, HasDown>(view, x, width);
}

// Sweeps columns x0..x1 - 1 of BandRows inner rows from row y (each with an
// up and a down neighbour) as a wavefront: at step s row i updates column
// s - i. Row i then sees row i - 1 already updated at that column and row
// i + 1 not yet, exactly as in the row-by-row order, while the rows'
// dependency chains overlap in time. left[i] holds row i's newest value;
// within a step the rows go bottom to top so that left[i - 1] is still row
// i - 1's value above row i's element.
template <typename V, int BandRows>
void sweepBand(const SweepGrid<V> &grid, int y, int x0, int x1)
{
    const int width = grid.width;
    RowView<V> views[BandRows];
    V left[BandRows];
    for (int i = 0; i < BandRows; ++i) {
        views[i] = grid.row(y + i);
        left[i] = x0 > 0 ? views[i].row[x0 - 1] : V{};
    }
    // From fastBegin on every row's column is inner and inside the block.
    const int fastBegin = std::max(x0, 1) + BandRows - 1;
    const int fastEnd = std::min(x1, width - 1);
    for (int s = x0; s < x1 + BandRows - 1; ++s) {
        if (s >= fastBegin && s < fastEnd) {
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
            if (x < x0 || x >= x1)
                continue;
            if (x == 0 || x == width - 1)
                relaxElement<V, true, true>(views[i], x, width);
            else
                relaxInner<V, true, true>(views[i], x, left[i]);
            left[i] = views[i].row[x];
        }
    }
}

constexpr int kBandRows = 8;

// Rows swept together: a band of kBandRows inner rows, or a single row.
struct RowUnit
{
    int y;
    bool band;
};

// The units of rows y0..y1 - 1, top to bottom: bands where kBandRows inner
// rows fit, single rows elsewhere.
template <typename V>
std::vector<RowUnit> rowUnits(const SweepGrid<V> &grid, int y0, int y1)
{
    std::vector<RowUnit> units;
    for (int y = y0; y < y1;) {
        const bool band = grid.width >= 3 && y >= 1 && y + kBandRows <= std::min(y1, grid.height - 1);
        units.push_back(RowUnit{y, band});
        y += band ? kBandRows : 1;
    }
    return units;
}

template <typename V>
void sweepUnit(const SweepGrid<V> &grid, RowUnit unit, int x0, int x1)
{
    if (unit.band) {
        sweepBand<V, kBandRows>(grid, unit.y, x0, x1);
        return;
    }
    const RowView<V> view = grid.row(unit.y);
    const bool up = view.up != nullptr;
    const bool down = view.down != nullptr;
    if (up && down)
        sweepRow<V, true, true>(view, x0, x1, grid.width);
    else if (up)
        sweepRow<V, true, false>(view, x0, x1, grid.width);
    else if (down)
        sweepRow<V, false, true>(view, x0, x1, grid.width);
    else
        sweepRow<V, false, false>(view, x0, x1, grid.width);
}

// The sweeps on one thread, pipelined over the units of rows: sweep n + 1
// works on a unit right after sweep n has finished the unit below it, so the
// rows in work stay in the cache.
template <typename V>
void sweepOnOneThread(const SweepGrid<V> &grid, int count)
{
    const std::vector<RowUnit> units = rowUnits(grid, 0, grid.height);
    const int unitCount = static_cast<int>(units.size());
    for (int step = 0; step < unitCount + count - 1; ++step) {
        for (int sweep = 0; sweep < count; ++sweep) {
            const int unit = step - sweep;
            if (unit >= 0 && unit < unitCount)
                sweepUnit(grid, units[static_cast<std::size_t>(unit)], 0, grid.width);
        }
    }
}

// Columns of one block of the wavefront.
constexpr int kBlockColumns = 128;
// A strip holds at least this many bands.
constexpr int kMinBandsPerStrip = 2;

// The sweeps on several threads. The rows are cut into strips (on band
// boundaries), one per thread, and the columns into blocks. A strip takes
// sweep n over block c after sweep n - 1 over block c + 1, and only once the
// strip above has finished sweep n over block c (its last row is then new)
// and the strip below has finished sweep n - 1 over block c (its first row
// then holds the values sweep n must read, and it cannot move on to sweep n
// there before this strip has). Each wait is for work earlier in that order,
// so the strips never wait on each other in a circle.
template <typename V>
class StripWavefront
{
public:
    StripWavefront(const SweepGrid<V> &grid, int count)
        : m_grid(grid), m_count(count), m_blocks((grid.width + kBlockColumns - 1) / kBlockColumns)
    {
    }

    // Sweeps on the calling thread and up to threads - 1 more.
    void run(int threads)
    {
        std::vector<std::thread> helpers;
        helpers.reserve(static_cast<std::size_t>(threads - 1));
        for (int k = 1; k < threads; ++k) {
            try {
                helpers.emplace_back([this, k] {
                    if (awaitStart(k))
                        sweepStrip(k);
                });
            } catch (const std::system_error &) {
                break; // the strips are cut for the threads there are
            }
        }
        start(1 + static_cast<int>(helpers.size()));
        sweepStrip(0);
        for (std::thread &helper : helpers)
            helper.join();
    }

private:
    struct Strip
    {
        std::vector<RowUnit> units;
        std::unique_ptr<std::atomic<int>[]> blocksDone; // per sweep
        std::mutex mutex;
        std::condition_variable advanced;
    };

    // Cuts the rows into strips for the threads that were started and lets
    // them begin.
    void start(int strips)
    {
        const int bands = (m_grid.height - 2) / kBandRows;
        {
            std::lock_guard<std::mutex> lock(m_startMutex);
            m_strips = std::make_unique<Strip[]>(static_cast<std::size_t>(strips));
            for (int k = 0; k < strips; ++k) {
                const auto boundary = [&](int i) {
                    if (i == 0)
                        return 0;
                    if (i == strips)
                        return m_grid.height;
                    return 1 + kBandRows * static_cast<int>(static_cast<long long>(bands) * i / strips);
                };
                Strip &strip = m_strips[static_cast<std::size_t>(k)];
                strip.units = rowUnits(m_grid, boundary(k), boundary(k + 1));
                strip.blocksDone = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(m_count));
                for (int n = 0; n < m_count; ++n)
                    strip.blocksDone[static_cast<std::size_t>(n)].store(0, std::memory_order_relaxed);
            }
            m_stripCount = strips;
            m_started = true;
        }
        m_start.notify_all();
    }

    bool awaitStart(int k)
    {
        std::unique_lock<std::mutex> lock(m_startMutex);
        m_start.wait(lock, [this] { return m_started; });
        return k < m_stripCount;
    }

    Strip &strip(int k) { return m_strips[static_cast<std::size_t>(k)]; }

    void waitFor(int k, int sweep, int blocks)
    {
        Strip &other = strip(k);
        std::atomic<int> &done = other.blocksDone[static_cast<std::size_t>(sweep)];
        if (done.load(std::memory_order_acquire) >= blocks)
            return;
        std::unique_lock<std::mutex> lock(other.mutex);
        other.advanced.wait(lock, [&] { return done.load(std::memory_order_acquire) >= blocks; });
    }

    void publish(int k, int sweep, int blocks)
    {
        Strip &own = strip(k);
        {
            std::lock_guard<std::mutex> lock(own.mutex);
            own.blocksDone[static_cast<std::size_t>(sweep)].store(blocks, std::memory_order_release);
        }
        own.advanced.notify_all();
    }

    void sweepStrip(int k)
    {
        const std::vector<RowUnit> &units = strip(k).units;
        for (int step = 0; step < m_blocks + m_count - 1; ++step) {
            for (int sweep = 0; sweep < m_count; ++sweep) {
                const int block = step - sweep;
                if (block < 0 || block >= m_blocks)
                    continue;
                if (k > 0)
                    waitFor(k - 1, sweep, block + 1);
                if (k + 1 < m_stripCount && sweep > 0)
                    waitFor(k + 1, sweep - 1, block + 1);
                const int x0 = block * kBlockColumns;
                const int x1 = std::min(m_grid.width, x0 + kBlockColumns);
                for (const RowUnit unit : units)
                    sweepUnit(m_grid, unit, x0, x1);
                publish(k, sweep, block + 1);
            }
        }
    }

    const SweepGrid<V> m_grid;
    const int m_count;
    const int m_blocks;
    std::mutex m_startMutex;
    std::condition_variable m_start;
    bool m_started = false;
    int m_stripCount = 0;
    std::unique_ptr<Strip[]> m_strips;
};

} // namespace

template <typename V>
void gaussSeidelSweeps(int count, V *values, const V *rhs, std::ptrdiff_t rhsStride, const unsigned char *mask,
                       int width, int height, int threads)
{
    if (count <= 0 || width <= 0 || height <= 0)
        return;
    const SweepGrid<V> grid{values, rhs, rhsStride, mask, width, height};
    const int bands = width >= 3 ? (height - 2) / kBandRows : 0;
    const int strips = std::min(threads, bands / kMinBandsPerStrip);
    if (strips < 2) {
        sweepOnOneThread(grid, count);
        return;
    }
    StripWavefront<V>(grid, count).run(strips);
}

template void gaussSeidelSweeps<float>(int, float *, const float *, std::ptrdiff_t, const unsigned char *, int, int,
                                       int);
template void gaussSeidelSweeps<FloatLanes>(int, FloatLanes *, const FloatLanes *, std::ptrdiff_t,
                                            const unsigned char *, int, int, int);

} // namespace Pentimor::Filter
