#include "filter/ParallelRows.h"

#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace {

constexpr int kMinRowsPerBlock = 16;
// Blocks per pool thread: a few more blocks than threads keep every thread
// busy to the end when some run slower (other frames painting at once).
constexpr int kBlocksPerThread = 4;

// The blocks of one call. Pool threads and the caller take blocks in turn
// until none is left; the caller returns once every block taken is done.
class RowBlocks
{
public:
    RowBlocks(int rows, int blocks, const std::function<void(int, int)> &work)
        : m_rows(rows), m_blocks(blocks), m_work(work)
    {
        // Pairs with the acquiring take below: what the caller wrote before
        // the call is seen by every thread that takes a block, also by tools
        // that do not see inside the pool's own locks.
        m_taken.store(0, std::memory_order_release);
    }

    // Runs blocks until none is left to take. The work is touched only after
    // a block is taken, and the caller waits for every taken block, so a pool
    // thread that starts after the call has returned finds nothing to do.
    void runBlocks()
    {
        for (;;) {
            const int block = m_taken.fetch_add(1, std::memory_order_acquire);
            if (block >= m_blocks)
                return;
            try {
                m_work(blockBegin(block), blockBegin(block + 1));
            } catch (...) {
                keepFirstError(std::current_exception());
            }
            finishBlock();
        }
    }

    // Waits for the blocks taken by pool threads, then rethrows the first
    // error any block threw (the other blocks still run).
    void waitForAll()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_allDone.wait(lock, [&] { return m_done == m_blocks; });
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    int blockBegin(int block) const
    {
        return static_cast<int>(static_cast<long long>(m_rows) * block / m_blocks);
    }

    void keepFirstError(std::exception_ptr error)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_error)
            m_error = error;
    }

    void finishBlock()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_done;
        m_allDone.notify_one();
    }

    const int m_rows;
    const int m_blocks;
    const std::function<void(int, int)> &m_work;
    std::atomic<int> m_taken{0};
    std::mutex m_mutex;
    std::condition_variable m_allDone;
    int m_done = 0;
    std::exception_ptr m_error;
};

// A pool thread's share of a call: it takes blocks like the caller does.
class RowBlockRunner : public QRunnable
{
public:
    explicit RowBlockRunner(std::shared_ptr<RowBlocks> blocks) : m_blocks(std::move(blocks)) {}
    void run() override { m_blocks->runBlocks(); }

private:
    std::shared_ptr<RowBlocks> m_blocks;
};

} // namespace

void parallelRows(int rows, const std::function<void(int, int)> &work)
{
    if (rows <= 0)
        return;
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = std::max(1, pool->maxThreadCount());
    const int blocks = std::clamp(rows / kMinRowsPerBlock, 1, kBlocksPerThread * threads);
    if (blocks == 1) {
        work(0, rows);
        return;
    }
    const auto shared = std::make_shared<RowBlocks>(rows, blocks, work);
    // The caller takes blocks too, so the call ends even when the pool has
    // no thread to spare; helpers that start late find nothing left.
    const int helpers = std::min(threads, blocks) - 1;
    for (int i = 0; i < helpers; ++i)
        pool->start(new RowBlockRunner(shared));
    shared->runBlocks();
    shared->waitForAll();
}
