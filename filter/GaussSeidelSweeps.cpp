#include "filter/GaussSeidelSweeps.h"

#include "filter/CoreThreads.h"
#include "filter/FloatLanes.h"
#include "filter/RelaxStencil.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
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
    view.row[x] = divideByCount(view.rhs[x] + n.sum(x, left, right), n.count(left, right),
                                view.row[x]);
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
    // A step at a block edge or a matrix edge: element by element, each row
    // only inside the block.
    const auto edgeStep = [&](int s) {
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
    };
    // From fastBegin to fastEnd every row's column is inner and inside the
    // block. The column index is a pointer-sized count there, so that all
    // rows address from one index.
    const int end = x1 + BandRows - 1;
    const int fastBegin = std::max(x0, 1) + BandRows - 1;
    const int fastEnd = std::min(x1, width - 1);
    int s = x0;
    if (fastBegin < fastEnd) {
        for (; s < fastBegin; ++s)
            edgeStep(s);
        for (std::ptrdiff_t step = fastBegin; step < fastEnd; ++step) {
#pragma GCC unroll 8
            for (int i = BandRows - 1; i >= 0; --i) {
                const RowView<V> &view = views[i];
                const std::ptrdiff_t x = step - i;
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
        }
        s = fastEnd;
    }
    for (; s < end; ++s)
        edgeStep(s);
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
        const bool band = grid.width >= 3 && y >= 1
            && y + kBandRows <= std::min(y1, grid.height - 1);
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

// Columns of one block of the wavefront: at most this many, and few enough
// that a sweep has about as many blocks as there are strips, so that the
// strips below do not wait long for their first block while a task stays
// long against the cost of handing it out.
constexpr int kMaxBlockColumns = 128;
constexpr int kMinBlockColumns = 32;
// A strip holds at least this many bands.
constexpr int kMinBandsPerStrip = 2;
// Strips per thread: with more strips than threads a thread that finds its
// strip waiting, or whose neighbour lost its core for a while, takes another.
constexpr int kStripsPerThread = 2;

int blockColumns(int width, int strips)
{
    const int perStrip = (width / strips + 15) / 16 * 16;
    return std::clamp(perStrip, kMinBlockColumns, kMaxBlockColumns);
}

// The sweeps on several threads. The rows are cut into strips (on band
// boundaries) and the columns into blocks; a task sweeps one block of one
// strip once. A strip's tasks run in order, sweep n over block c right after
// sweep n - 1 over block c + 1, and a task may start only once the strip
// above has finished sweep n over block c (its last row is then new) and the
// strip below has finished sweep n - 1 over block c (its first row then holds
// the values sweep n must read, and it cannot move on to sweep n there before
// this strip has). Every such wait is for a task earlier in the wave, so some
// task is always ready. Any thread takes any strip whose next task is ready,
// one thread at a time per strip.
template <typename V>
class StripWavefront
{
public:
    StripWavefront(const SweepGrid<V> &grid, int count, int strips)
        : m_grid(grid), m_blockColumns(blockColumns(grid.width, strips))
    {
        const int blocks = (grid.width + m_blockColumns - 1) / m_blockColumns;
        for (int step = 0; step < blocks + count - 1; ++step)
            for (int sweep = 0; sweep < count; ++sweep)
                if (step - sweep >= 0 && step - sweep < blocks)
                    m_order.push_back(Task{sweep, step - sweep});
        const int bands = (grid.height - 2) / kBandRows;
        const auto boundary = [&](int i) {
            if (i == 0)
                return 0;
            if (i == strips)
                return grid.height;
            return 1 + kBandRows * static_cast<int>(static_cast<long long>(bands) * i / strips);
        };
        m_strips.resize(static_cast<std::size_t>(strips));
        for (int k = 0; k < strips; ++k) {
            Strip &strip = m_strips[static_cast<std::size_t>(k)];
            strip.units = rowUnits(grid, boundary(k), boundary(k + 1));
            strip.blocksDone.assign(static_cast<std::size_t>(count), 0);
        }
        m_tasksLeft = strips * static_cast<int>(m_order.size());
    }

    // Sweeps on the calling thread and up to threads - 1 shared threads.
    void run(int threads)
    {
        runOnCoreThreads(threads, [this](int) { work(); });
    }

private:
    struct Task
    {
        int sweep;
        int block;
    };

    struct Strip
    {
        std::vector<RowUnit> units;
        std::vector<int> blocksDone; // per sweep
        std::size_t next = 0;        // index of the next task in m_order
        bool busy = false;           // a thread runs its tasks
    };

    // Whether strip k has a task left whose neighbours are far enough;
    // m_mutex is held.
    bool canRun(int k) const
    {
        const Strip &strip = m_strips[static_cast<std::size_t>(k)];
        if (strip.next == m_order.size())
            return false;
        const Task task = m_order[strip.next];
        const auto done = [&](int other, int sweep) {
            return m_strips[static_cast<std::size_t>(other)]
                .blocksDone[static_cast<std::size_t>(sweep)];
        };
        if (k > 0 && done(k - 1, task.sweep) <= task.block)
            return false;
        const int strips = static_cast<int>(m_strips.size());
        return k + 1 == strips || task.sweep == 0 || done(k + 1, task.sweep - 1) > task.block;
    }

    // Whether a thread may take strip k now; m_mutex is held.
    bool isReady(int k) const { return !m_strips[static_cast<std::size_t>(k)].busy && canRun(k); }

    int readyStrip() const
    {
        for (int k = 0; k < static_cast<int>(m_strips.size()); ++k)
            if (isReady(k))
                return k;
        return -1;
    }

    void sweepTask(const Strip &strip, Task task) const
    {
        const int x0 = task.block * m_blockColumns;
        const int x1 = std::min(m_grid.width, x0 + m_blockColumns);
        for (const RowUnit unit : strip.units)
            sweepUnit(m_grid, unit, x0, x1);
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_tasksLeft > 0) {
            const int k = readyStrip();
            if (k < 0) {
                m_progress.wait(lock);
                continue;
            }
            Strip &strip = m_strips[static_cast<std::size_t>(k)];
            strip.busy = true;
            // The strip's tasks as long as they can run: its rows stay in the
            // cache.
            do {
                const Task task = m_order[strip.next];
                lock.unlock();
                sweepTask(strip, task);
                lock.lock();
                strip.blocksDone[static_cast<std::size_t>(task.sweep)] = task.block + 1;
                ++strip.next;
                --m_tasksLeft;
                for (int neighbour : {k - 1, k + 1})
                    if (neighbour >= 0 && neighbour < static_cast<int>(m_strips.size())
                        && isReady(neighbour))
                        m_progress.notify_one();
            } while (canRun(k));
            strip.busy = false;
        }
        m_progress.notify_all();
    }

    const SweepGrid<V> m_grid;
    const int m_blockColumns;
    std::vector<Task> m_order; // a strip's tasks in the order they run
    std::vector<Strip> m_strips;
    std::mutex m_mutex;
    std::condition_variable m_progress; // a task became ready, or all are done
    int m_tasksLeft = 0;
};

} // namespace

template <typename V>
void gaussSeidelSweeps(int count, V *values, const V *rhs, std::ptrdiff_t rhsStride,
                       const unsigned char *mask, int width, int height, int threads)
{
    if (count <= 0 || width <= 0 || height <= 0)
        return;
    const SweepGrid<V> grid{values, rhs, rhsStride, mask, width, height};
    const int bands = width >= 3 ? (height - 2) / kBandRows : 0;
    const int strips = std::min(kStripsPerThread * threads, bands / kMinBandsPerStrip);
    if (threads < 2 || strips < 2) {
        sweepOnOneThread(grid, count);
        return;
    }
    StripWavefront<V>(grid, count, strips).run(threads);
}

template void gaussSeidelSweeps<float>(int, float *, const float *, std::ptrdiff_t,
                                       const unsigned char *, int, int, int);
template void gaussSeidelSweeps<FloatLanes>(int, FloatLanes *, const FloatLanes *, std::ptrdiff_t,
                                            const unsigned char *, int, int, int);

} // namespace Pentimor::Filter
