#pragma once

#include "filter/BristleArrays.h"
#include "filter/StrokeFootprint.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Pentimor::Filter {

struct StrokeContext;
struct TracedStroke;

// Paints traced strokes onto the canvas and the coverage in the order they are
// handed over. With workers, strokes are painted on worker threads: a stroke
// starts only once every earlier stroke whose area it shares is painted, so
// every pixel sees its updates in stroke order and the picture is the one
// painting stroke after stroke gives. The caller, which picks and traces the
// strokes, waits with waitForPixel before it reads a pixel of the canvas or
// the coverage. Without workers every stroke is painted at once on the
// calling thread.
//
// Each stroke counts the earlier strokes it still waits for and lists the
// later strokes that wait for it. The caller works the first count out when
// it hands a stroke over; a stroke whose count is zero is ready, and the
// thread that finishes a stroke counts its waiters down, so finding work takes
// no search.
class StrokePainter
{
public:
    StrokePainter(StrokeContext &context, int workers);
    ~StrokePainter();
    StrokePainter(const StrokePainter &) = delete;
    StrokePainter &operator=(const StrokePainter &) = delete;

    // Returns once no stroke handed over can still change pixel (x, y).
    void waitForPixel(int x, int y);

    // Hands over the stroke laid out in the context's bristle arrays. The
    // context's generator moves on by the stroke's draws at once.
    void paint(const TracedStroke &stroke);

    // Returns once every stroke handed over is painted.
    void finish();

private:
    struct Job
    {
        // Written by the caller before the job is handed over, read-only
        // until it is painted.
        StrokeFootprint area;
        BristleArrays bristles;
        int bristleCount = 0;
        float forwardReach = 0, backwardReach = 0, length = 0, dx = 0, dy = 0;
        std::uint32_t rngState = 0;
        // Set, under the mutex, once the job is painted; also read without it.
        std::atomic<bool> done{true};
        // Under the mutex: earlier jobs not yet painted that share its area,
        // and the later jobs that wait for it.
        int waitsFor = 0;
        std::vector<std::uint64_t> waiters;
    };

    Job &slot(std::uint64_t sequence) { return m_jobs[sequence % m_jobs.size()]; }
    const Job &slot(std::uint64_t sequence) const { return m_jobs[sequence % m_jobs.size()]; }
    bool coversPixel(int x, int y) const;
    void fillJob(Job &job, const TracedStroke &stroke, std::uint32_t rngState);
    void queueJob(Job &job);
    void pushReady(std::uint64_t sequence);
    std::uint64_t popReady();
    std::uint64_t takeReady(std::vector<std::uint64_t>::iterator ready);
    void runJob(std::unique_lock<std::mutex> &lock, std::uint64_t sequence);
    void paintJob(Job &job, std::int64_t &updates);
    void work();

    // Paints, on the calling thread, the ready strokes that helps(sequence)
    // accepts, or waits, until done() holds; lock holds the mutex. The
    // caller paints only strokes it waits for: the workers take the others,
    // and a stroke the caller paints delays the strokes it picks next.
    template <typename Done, typename Helps>
    void helpUntil(std::unique_lock<std::mutex> &lock, const Done &done, const Helps &helps)
    {
        while (!done()) {
            const auto ready = std::find_if(m_ready.begin(), m_ready.end(), helps);
            if (ready != m_ready.end())
                runJob(lock, takeReady(ready));
            else
                m_jobDone.wait(lock);
        }
    }
    void stopWorkers();

    StrokeContext &m_context;
    std::vector<Job> m_jobs;
    std::mutex m_mutex;
    std::condition_variable m_workQueued; // workers wait here for a stroke to paint
    std::condition_variable m_jobDone;    // the caller waits here for strokes to finish
    // Ready jobs, a heap with the earliest on top: the caller usually waits
    // for the earliest ones. Under the mutex.
    std::vector<std::uint64_t> m_ready;
    // Earlier jobs the job being handed over shares its area with; the
    // caller's own list.
    std::vector<std::uint64_t> m_sharing;
    // Per footprint tile, one past the sequence of the last job handed over
    // whose area comes near it: the caller's own index that skips the search
    // for pixels no job in flight comes near.
    std::vector<std::uint64_t> m_tileEnd;
    int m_tilesX = 0;
    // First job not yet done. Changed under the mutex; the caller's thread
    // also reads it without the mutex.
    std::atomic<std::uint64_t> m_oldest{0};
    std::uint64_t m_next = 0; // sequence of the next job handed over
    std::int64_t m_paintUpdates = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace Pentimor::Filter
