/*
 * Paints traced strokes, either on the calling thread or, when worker threads exist, as queued
 * jobs with at most 64 in flight. Each job copies the stroke's bristles, its generator state and
 * its footprint. It waits for every earlier unfinished job whose footprint overlaps its own, so
 * strokes that share pixels are painted in queue order while separate ones run at the same time.
 * Ready jobs sit in a min-heap by sequence number, and m_oldest moves past finished jobs. The
 * caller may run jobs itself while it waits in waitForPixel, in finish or on a full queue.
 */
#include "filter/StrokePainter.h"

#include "filter/FilterRandom.h"
#include "filter/FilterSettings.h"
#include "filter/PaintBristles.h"
#include "filter/StrokeContext.h"
#include "filter/TracedStroke.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <system_error>

namespace Pentimor::Filter {

namespace {

// Strokes handed over but not yet painted, at most.
constexpr std::size_t kQueueLength = 64;

} // namespace

StrokePainter::StrokePainter(StrokeContext &context, int workers) : m_context(context)
{
    // With no workers, m_threads stays empty and paint draws each stroke at once.
    if (workers <= 0)
        return;
    m_jobs = std::vector<Job>(kQueueLength);
    m_ready.reserve(kQueueLength);
    m_sharing.reserve(kQueueLength);
    const int tileSide = 1 << StrokeFootprint::kTileShift;
    m_tilesX = (context.width + tileSide - 1) / tileSide;
    const int tilesY = (context.height + tileSide - 1) / tileSide;
    // Each tile's entry is one past the sequence of the newest job that marked it; 0 means no job
    // has.
    m_tileEnd.assign(static_cast<std::size_t>(m_tilesX) * static_cast<std::size_t>(tilesY), 0);
    m_threads.reserve(static_cast<std::size_t>(workers));
    // If thread creation fails, the threads already started are kept.
    try {
        for (int i = 0; i < workers; ++i)
            m_threads.emplace_back(&StrokePainter::work, this);
    } catch (const std::system_error &) {
        // Paints with the threads it got; with none, on the calling thread.
    }
}

StrokePainter::~StrokePainter()
{
    finish();
    stopWorkers();
}

bool StrokePainter::coversPixel(int x, int y) const
{
    const std::uint64_t oldest = m_oldest.load(std::memory_order_acquire);
    // Nothing is pending once m_oldest has caught up with m_next.
    if (oldest == m_next)
        return false;
    // Only the calling thread hands over jobs and writes their areas, so it
    // reads them without the mutex; jobs before m_oldest are painted, and no
    // job from the pixel's tile end on comes near it.
    const std::uint64_t end =
        m_tileEnd[static_cast<std::size_t>(y >> StrokeFootprint::kTileShift)
                      * static_cast<std::size_t>(m_tilesX)
                  + static_cast<std::size_t>(x >> StrokeFootprint::kTileShift)];
    // Only jobs older than the tile's end can have marked this pixel's tile. With m_oldest 5 and
    // tile end 7, only jobs 5 and 6 are checked.
    for (std::uint64_t s = oldest; s < end; ++s) {
        const Job &job = slot(s);
        if (!job.done.load(std::memory_order_acquire) && job.area.contains(x, y))
            return true;
    }
    return false;
}

void StrokePainter::waitForPixel(int x, int y)
{
    if (!coversPixel(x, y))
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // While waiting, the caller helps only with jobs whose footprint holds this pixel.
    helpUntil(
        lock, [&] { return !coversPixel(x, y); },
        [&](std::uint64_t sequence) { return slot(sequence).area.contains(x, y); });
}

void StrokePainter::paint(const TracedStroke &stroke)
{
    StrokeContext &context = m_context;
    const int n = stroke.bristleCount;
    int active = 0;
    for (int i = 0; i < n; ++i)
        active += context.bristles.side[i] != 0;
    context.counts.bristles += active;

    // Without workers the stroke is painted at once with the shared generator.
    if (m_threads.empty()) {
        context.counts.paintUpdates +=
            paintBristles(context.rng, context.width, context.height, context.bristles, n,
                          stroke.forwardReach, stroke.backwardReach, stroke.length, stroke.dx,
                          stroke.dy, context.scaled.hair, context.settings.spread, context.coverage,
                          context.canvas);
        return;
    }

    // The bend takes two draws, each active bristle two more.
    const std::uint32_t rngState = context.rng.state();
    const int draws = 2 + 2 * active;
    for (int i = 0; i < draws; ++i)
        context.rng.step();
    // A stroke with no active bristle paints nothing. markStrokeFootprint also needs at least one
    // active bristle, so no job is queued.
    if (active == 0)
        return;

    // When 64 jobs are in flight, the caller helps only the oldest, since it alone can move
    // m_oldest and free a slot.
    if (m_next - m_oldest.load(std::memory_order_acquire) == m_jobs.size()) {
        std::unique_lock<std::mutex> lock(m_mutex);
        helpUntil(
            lock, [&] { return m_next - m_oldest < m_jobs.size(); },
            [&](std::uint64_t sequence) { return sequence == m_oldest; });
    }
    // The slot lies outside the range the workers look at until it is queued.
    Job &job = slot(m_next);
    // The job gets its own copy of the bristles, so the context's arrays can be refilled for the
    // next stroke while it waits.
    fillJob(job, stroke, rngState);
    queueJob(job);
}

void StrokePainter::fillJob(Job &job, const TracedStroke &stroke, std::uint32_t rngState)
{
    const BristleArrays &bristles = m_context.bristles;
    const int n = stroke.bristleCount;
    job.bristles.resize(n);
    std::copy_n(bristles.side.begin(), n, job.bristles.side.begin());
    std::copy_n(bristles.x.begin(), n, job.bristles.x.begin());
    std::copy_n(bristles.y.begin(), n, job.bristles.y.begin());
    std::copy_n(bristles.paintColour.begin(), 3 * static_cast<std::size_t>(n),
                job.bristles.paintColour.begin());
    job.bristleCount = n;
    job.forwardReach = stroke.forwardReach;
    job.backwardReach = stroke.backwardReach;
    job.length = stroke.length;
    job.dx = stroke.dx;
    job.dy = stroke.dy;
    job.rngState = rngState;
    // A separate generator at the saved state draws the bend for the footprint and leaves
    // job.rngState untouched.
    FilterRandom painting(rngState);
    markStrokeFootprint(m_context, stroke, drawStrokeBend(painting), job.area);
}

void StrokePainter::queueJob(Job &job)
{
    // The area tests run without the mutex; a job found painted here needs no
    // waiting, one that finishes meanwhile is found painted below.
    m_sharing.clear();
    // Collects the earlier pending jobs whose footprints overlap; this is a first pass that the
    // check under the mutex repeats.
    for (std::uint64_t s = m_oldest.load(std::memory_order_acquire); s < m_next; ++s) {
        const Job &earlier = slot(s);
        if (!earlier.done.load(std::memory_order_acquire) && earlier.area.overlaps(job.area))
            m_sharing.push_back(s);
    }
    const std::uint64_t sequence = m_next;
    // Marking the tile ends before m_next is published keeps coversPixel from missing this job.
    job.area.forEachTile([&](int tileX, int tileY) {
        m_tileEnd[static_cast<std::size_t>(tileY) * static_cast<std::size_t>(m_tilesX)
                  + static_cast<std::size_t>(tileX)] = sequence + 1;
    });
    bool ready = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The slot may hold a finished older job, so its done flag and counter are reset under the
        // mutex.
        job.done.store(false, std::memory_order_relaxed);
        job.waitsFor = 0;
        for (const std::uint64_t s : m_sharing) {
            Job &earlier = slot(s);
            // An earlier job that finished since the scan has already released its waiters and is
            // skipped.
            if (earlier.done.load(std::memory_order_relaxed))
                continue;
            earlier.waiters.push_back(sequence);
            ++job.waitsFor;
        }
        ready = job.waitsFor == 0;
        if (ready)
            pushReady(sequence);
        m_next = sequence + 1;
    }
    if (ready)
        m_workQueued.notify_one();
}

void StrokePainter::pushReady(std::uint64_t sequence)
{
    m_ready.push_back(sequence);
    // std::greater makes this a min-heap, so popReady returns the lowest, oldest ready sequence.
    std::push_heap(m_ready.begin(), m_ready.end(), std::greater<>());
}

std::uint64_t StrokePainter::popReady()
{
    std::pop_heap(m_ready.begin(), m_ready.end(), std::greater<>());
    const std::uint64_t sequence = m_ready.back();
    m_ready.pop_back();
    return sequence;
}

std::uint64_t StrokePainter::takeReady(std::vector<std::uint64_t>::iterator ready)
{
    // Removes an entry from the middle by moving the last one into its place and rebuilding the
    // heap, which holds at most 64 entries.
    const std::uint64_t sequence = *ready;
    *ready = m_ready.back();
    m_ready.pop_back();
    std::make_heap(m_ready.begin(), m_ready.end(), std::greater<>());
    return sequence;
}

void StrokePainter::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The caller helps with any job until none is left in flight.
    helpUntil(
        lock, [&] { return m_oldest == m_next; }, [](std::uint64_t) { return true; });
    // Workers add their update counts into m_paintUpdates under the mutex; they reach the context
    // only here.
    m_context.counts.paintUpdates += m_paintUpdates;
    m_paintUpdates = 0;
}

void StrokePainter::stopWorkers()
{
    {
        // Setting the flag under the mutex stops a worker from checking it and then missing the
        // notify. Workers still drain the ready jobs before they return.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_workQueued.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}

void StrokePainter::paintJob(Job &job, std::int64_t &updates)
{
    const StrokeContext &context = m_context;
    // A fresh generator from the saved state makes the painting draw the same numbers on whatever
    // thread runs it.
    FilterRandom rng(job.rngState);
    updates += paintBristles(rng, context.width, context.height, job.bristles, job.bristleCount,
                             job.forwardReach, job.backwardReach, job.length, job.dx, job.dy,
                             context.scaled.hair, context.settings.spread, context.coverage,
                             context.canvas);
}

void StrokePainter::runJob(std::unique_lock<std::mutex> &lock, std::uint64_t sequence)
{
    Job &job = slot(sequence);
    // Another stroke may be ready too: one more worker takes it.
    if (!m_ready.empty())
        m_workQueued.notify_one();
    // Painting runs unlocked. Every overlapping earlier job is done and overlapping later ones
    // wait, so jobs painting at the same time touch disjoint footprints.
    lock.unlock();
    std::int64_t updates = 0;
    paintJob(job, updates);
    lock.lock();
    m_paintUpdates += updates;
    job.done.store(true, std::memory_order_release);
    bool released = false;
    // Each waiter whose last dependency this was becomes ready.
    for (const std::uint64_t waiter : job.waiters) {
        if (--slot(waiter).waitsFor == 0) {
            pushReady(waiter);
            released = true;
        }
    }
    job.waiters.clear();
    // m_oldest moves past every consecutive finished job. With jobs 3 and 5 pending and 4 done,
    // finishing 3 moves it to 5.
    std::uint64_t oldest = m_oldest.load(std::memory_order_relaxed);
    while (oldest < m_next && slot(oldest).done.load(std::memory_order_relaxed))
        ++oldest;
    m_oldest.store(oldest, std::memory_order_release);
    m_jobDone.notify_all();
    // The caller, helping, may return before it takes the strokes this one
    // released: a worker starts on them.
    if (released)
        m_workQueued.notify_one();
}

void StrokePainter::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Ready jobs go first, so stopping waits until the queue is drained.
        if (!m_ready.empty()) {
            runJob(lock, popReady());
        } else if (m_stopping) {
            return;
        } else {
            m_workQueued.wait(lock);
        }
    }
}

} // namespace Pentimor::Filter
