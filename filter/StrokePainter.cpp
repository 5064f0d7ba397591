#include "filter/StrokePainter.h"

#include "filter/FilterRandom.h"
#include "filter/FilterSettings.h"
#include "filter/PaintBristles.h"
#include "filter/StrokeContext.h"
#include "filter/TracedStroke.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace Pentimor::Filter {

namespace {

// Strokes handed over but not yet painted, at most.
constexpr std::size_t kQueueLength = 64;

} // namespace

StrokePainter::StrokePainter(StrokeContext &context, int workers) : m_context(context)
{
    if (workers <= 0)
        return;
    m_jobs.resize(kQueueLength);
    m_threads.reserve(static_cast<std::size_t>(workers));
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

void StrokePainter::waitForPixel(int x, int y)
{
    // Only the calling thread hands over jobs and writes their areas, so it
    // reads them without the mutex; jobs before m_oldest are painted.
    bool covered = false;
    for (std::uint64_t s = m_oldest.load(std::memory_order_acquire); s < m_next && !covered; ++s)
        covered = slot(s).area.contains(x, y);
    if (!covered)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    helpUntil(lock, [&] {
        for (std::uint64_t s = m_oldest; s < m_next; ++s) {
            const Job &job = slot(s);
            if (job.state != JobState::Done && job.area.contains(x, y))
                return false;
        }
        return true;
    });
}

void StrokePainter::paint(const TracedStroke &stroke)
{
    StrokeContext &context = m_context;
    const int n = stroke.bristleCount;
    int active = 0;
    for (int i = 0; i < n; ++i)
        active += context.bristles.side[i] != 0;
    context.counts.bristles += active;

    if (m_threads.empty()) {
        context.counts.paintUpdates +=
            paintBristles(context.rng, context.width, context.height, context.bristles, n,
                          stroke.forwardReach, stroke.backwardReach, stroke.length, stroke.dx,
                          stroke.dy, context.scaled.hair, context.settings.spread,
                          context.coverage, context.canvas);
        return;
    }

    // The bend takes two draws, each active bristle two more.
    const std::uint32_t rngState = context.rng.state();
    const int draws = 2 + 2 * active;
    for (int i = 0; i < draws; ++i)
        context.rng.step();
    if (active == 0)
        return;

    std::unique_lock<std::mutex> lock(m_mutex);
    helpUntil(lock, [&] { return m_next - m_oldest < m_jobs.size(); });
    Job &job = slot(m_next);
    lock.unlock();

    // The slot lies outside the range the workers look at until it is queued.
    job.bristles.resize(n);
    std::copy_n(context.bristles.side.begin(), n, job.bristles.side.begin());
    std::copy_n(context.bristles.x.begin(), n, job.bristles.x.begin());
    std::copy_n(context.bristles.y.begin(), n, job.bristles.y.begin());
    std::copy_n(context.bristles.paintColour.begin(), 3 * static_cast<std::size_t>(n),
                job.bristles.paintColour.begin());
    job.bristleCount = n;
    job.forwardReach = stroke.forwardReach;
    job.backwardReach = stroke.backwardReach;
    job.length = stroke.length;
    job.dx = stroke.dx;
    job.dy = stroke.dy;
    job.rngState = rngState;
    markStrokeFootprint(m_context, stroke, job.area);

    lock.lock();
    job.state = JobState::Queued;
    ++m_next;
    ++m_queuedJobs;
    lock.unlock();
    m_workQueued.notify_one();
}

void StrokePainter::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    helpUntil(lock, [&] { return m_oldest == m_next; });
    m_context.counts.paintUpdates += m_paintUpdates;
    m_paintUpdates = 0;
}

void StrokePainter::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_workQueued.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}

bool StrokePainter::isReady(std::uint64_t sequence)
{
    const Job &job = slot(sequence);
    if (job.state != JobState::Queued)
        return false;
    for (std::uint64_t s = m_oldest; s < sequence; ++s) {
        const Job &earlier = slot(s);
        if (earlier.state != JobState::Done && earlier.area.overlaps(job.area))
            return false;
    }
    return true;
}

void StrokePainter::paintJob(Job &job, std::int64_t &updates)
{
    const StrokeContext &context = m_context;
    FilterRandom rng(job.rngState);
    updates += paintBristles(rng, context.width, context.height, job.bristles, job.bristleCount,
                             job.forwardReach, job.backwardReach, job.length, job.dx, job.dy,
                             context.scaled.hair, context.settings.spread, context.coverage,
                             context.canvas);
}

std::uint64_t StrokePainter::firstReadyJob()
{
    for (std::uint64_t s = m_oldest; s < m_next; ++s)
        if (isReady(s))
            return s;
    return m_next;
}

void StrokePainter::runJob(std::unique_lock<std::mutex> &lock, std::uint64_t sequence)
{
    Job &job = slot(sequence);
    job.state = JobState::Running;
    // Another stroke may be ready too: one more worker looks.
    if (--m_queuedJobs > 0)
        m_workQueued.notify_one();
    lock.unlock();
    std::int64_t updates = 0;
    paintJob(job, updates);
    lock.lock();
    job.state = JobState::Done;
    m_paintUpdates += updates;
    std::uint64_t oldest = m_oldest.load(std::memory_order_relaxed);
    while (oldest < m_next && slot(oldest).state == JobState::Done)
        ++oldest;
    m_oldest.store(oldest, std::memory_order_release);
    m_jobDone.notify_all();
    if (m_queuedJobs > 0)
        m_workQueued.notify_one();
}

void StrokePainter::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const std::uint64_t ready = firstReadyJob();
        if (ready != m_next) {
            runJob(lock, ready);
        } else if (m_stopping) {
            return;
        } else {
            m_workQueued.wait(lock);
        }
    }
}

} // namespace Pentimor::Filter
